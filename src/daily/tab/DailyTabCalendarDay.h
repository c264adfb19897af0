// One day of the daily tab's strip, with how many of its puzzles are won. Its node is named by its date.
#pragma once

#include "core/MonoBehave.h"
#include "engine/base/DateTime.h"

class DailyTabHandler;

class DailyTabCalendarDay : public MonoBehave {
public:
    enum class ItemState { None = 0, Completed = 1, Incomplete = 2, NextDay = 3 };

    DailyTabCalendarDay(DailyTabHandler& handler, engine::DateTime date);

    void OnClicked();

private:
    void UpdateSelf();
    void SetState();
    void SetItem();

    DailyTabHandler& handler_;
    const engine::DateTime _dateTime;
    ItemState _itemState = ItemState::None;

    Button& button = node().require<Button>();
    Node& backgroundImage = find("backgroundImage");
    Node& nextDayFrame = find("nextDayFrame");
    Node& selectionFrame = find("selectionFrame");
    Node& completedImage = find("completedImage");
    Image& progressBackground = find<Image>("progressBackground");
    Image& progressFill = find<Image>("progressFill");
    Text& dateText = find<Text>("dateText");
    Text& weekdayText = find<Text>("weekdayText");
};
