// One day of the calendar: a puzzle to play, or the rank that it earned. Its node is named by its date.
#pragma once

#include "backend/DBParse.h"
#include "core/MonoBehave.h"

class Calendar;

class CalendarDayItem : public MonoBehave {
public:
    CalendarDayItem(Calendar& calendar, DBParse::OverviewSpec day);

    DBParse::OverviewSpec day;

    void sync(Color ladderColor, Color modeColor);
    /// Starts the puzzle, or opens the ranking of a day that has been played.
    void press();

    /// "WED".
    static std::string weekdayText(engine::DateTime date);

private:
    void setPlayed();
    void setPlayable();

    Calendar& calendar_;
    Text& txtDay = find<Text>("txtDay");
    Text& txtWeekday = find<Text>("txtWeekday");
    Text& txtRank = find<Text>("txtRank");
    Text& txtPlayers = find<Text>("txtPlayers");
    Node& layRank = find("layRank");
    Image& imgPlay = find<Image>("imgPlay");
    Image& imgRank = find<Image>("imgRank");
    Image& imgToday = find<Image>("imgToday");
    bool isPlayable = false;
};
