/*
 * Draws one day and turns a press into a call on the calendar. `sync` derives all that is
 * displayed, and `isPlayable` with it, from `day`, so whoever assigns `day` must call `sync` for
 * the next press to act on it.
 */
#include "daily/calendar/CalendarDayItem.h"

#include "core/util/Ext.h"
#include "daily/DailyServices.h"
#include "daily/calendar/Calendar.h"
#include "engine/base/Unicode.h"

CalendarDayItem::CalendarDayItem(Calendar& calendar, DBParse::OverviewSpec day)
    : day(std::move(day)), calendar_(calendar) {
    // The bare name `day` means the parameter here, which has been moved from; the field needs
    // `this->`.
    node().setName(this->day.date());
    Ext::onClickAdd(
        node().require<Button>(), [this] { press(); }, true, true);
}

std::string CalendarDayItem::weekdayText(engine::DateTime date) {
    return engine::unicode::toUpper(daily::dateText(date, "EEE"), Ext::languageCode());
}

void CalendarDayItem::sync(Color ladderColor, Color modeColor) {
    txtDay.setText(std::to_string(day.dt().day()));
    txtWeekday.setText(weekdayText(day.dt()));
    txtPlayers.setText(Ext::grouped(day.count));
    day.played() ? setPlayed() : setPlayable();
    imgPlay.setColor(modeColor);
    imgRank.setColor(modeColor);
    layRank.require<Image>().setColor(ladderColor);
    imgToday.setColor(modeColor);
    imgToday.setActive(day.isToday());
}

void CalendarDayItem::setPlayed() {
    isPlayable = false;
    txtRank.setText(Ext::withOrdinal(static_cast<int>(day.rank)));
    layRank.setActive(true);
    imgPlay.setActive(false);
}

void CalendarDayItem::setPlayable() {
    isPlayable = true;
    layRank.setActive(false);
    imgPlay.setActive(true);
}

// Until the first `sync` the flag is false and a press would lead to the ranking.
void CalendarDayItem::press() {
    isPlayable ? calendar_.PlayDailyPuzzle(*this) : calendar_.ladder(*this);
}
