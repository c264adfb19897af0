/*
 * Shows one date of the strip with its progress and passes a tap on to the handler. The selection
 * frame is not set by the tap itself but by the handler's signal, which the other days hear too,
 * so choosing one day clears the frame of the last. A refresh derives the state first and then
 * draws from it.
 */
#include "daily/tab/DailyTabCalendarDay.h"

#include "core/util/Ext.h"
#include "daily/DailyServices.h"
#include "daily/tab/DailyTabHandler.h"
#include "engine/templates/Templates.h"

DailyTabCalendarDay::DailyTabCalendarDay(DailyTabHandler& handler, engine::DateTime date)
    : handler_(handler), _dateTime(date) {
    node().setName(DBParse::toDateInternal(date));
    dateText.setText(date == handler.newestDay() ? Ext::tr("NOS#Today") : daily::dateText(date, "dMMM"));
    weekdayText.setText(daily::dateText(date, "EEEE"));
    Ext::onClickAdd(
        button, [this] { OnClicked(); }, true, true);
    handler.onCalendarDayItemClicked.connect(
        *this, [this](engine::DateTime chosen) { selectionFrame.setActive(chosen == _dateTime); });
    handler.onLeaderboardsRefreshed.connect(*this, [this] { UpdateSelf(); });
    UpdateSelf();
}

void DailyTabCalendarDay::OnClicked() {
    handler_.OnCalendarDaySelected(_dateTime);
}

void DailyTabCalendarDay::UpdateSelf() {
    SetState();
    SetItem();
}

void DailyTabCalendarDay::SetState() {
    // Measured against the newest downloaded day, not against the clock.
    if (_dateTime > handler_.newestDay()) {
        _itemState = ItemState::NextDay;
    } else {
        const bool allWon = handler_.GetDailyPuzzleProgressCount(_dateTime) == DailyTabHandler::_gameModeCount;
        _itemState = allWon ? ItemState::Completed : ItemState::Incomplete;
    }
}

void DailyTabCalendarDay::SetItem() {
    const bool isNextDay = _itemState == ItemState::NextDay;
    button.setInteractable(!isNextDay);
    backgroundImage.setActive(!isNextDay);
    nextDayFrame.setActive(isNextDay);
    completedImage.setActive(_itemState == ItemState::Completed);
    // The cast keeps the fraction: three of four played gives 0.75, where integers would give 0.
    progressFill.setFillAmount(static_cast<float>(handler_.GetDailyPuzzleProgressCount(_dateTime)) /
                               DailyTabHandler::_gameModeCount);
    // The colours below are not put back here, so they suit a state that lasts until the strip is
    // built anew.
    if (!isNextDay) return;
    progressBackground.setColor(engine::namedColor(node().data("next-day-progress")));
    for (Text* text : {&dateText, &weekdayText}) text->setColor(engine::namedColor(node().data("next-day-ink")));
}
