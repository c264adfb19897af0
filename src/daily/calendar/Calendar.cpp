/*
 * Shows the held days as a grid under month headings and sends a pressed cell to its puzzle or its
 * ranking. `load` empties the overview it shares with the puzzle option and downloads it again;
 * the reply passes through `downloaded` to `postLoad`, which rebuilds the grid. A finished round
 * returns through the callback given to `DailyRound::play`, which updates first the overview and
 * then the matching cell.
 */
#include "daily/calendar/Calendar.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/ScrollingText.h"
#include "core/settings/Conf.h"
#include "core/util/Ext.h"
#include "core/widgets/BusyIndicator.h"
#include "daily/DailyRound.h"
#include "daily/LeaderboardOverview.h"
#include "daily/calendar/CalendarDayItem.h"
#include "daily/rankings/Leaderboard.h"
#include "engine/base/Unicode.h"
#include "engine/templates/Templates.h"
#include "puzzle/PuzzleOption.h"
#include "services/Analytics.h"

Calendar::Calendar() : ladderBtnColor(engine::namedColor(node().data("ladder-color"))) {
    Ext::onClickAdd(find<Button>("btnBack"), [this] { back(); });
}

void Calendar::load(PuzzleOption& po, bool isFromTodaysDailyPuzzleButton) {
    _po = &po;
    _isFromTodaysDailyPuzzleButton = isFromTodaysDailyPuzzleButton;
    leaveWhenOnTop_ = false;
    loading_.revoke();
    overview_ = po.dailyOverview;
    // With the old days gone, a failed download reports false instead of passing them off as its
    // own, and the grid built next is empty until the reply.
    if (overview_) overview_->days.reset();
    buildGrid();
    // A mode without a daily table has nothing to load.
    if (!overview_ || !Conf::dailyTableByPuzzleMode(po.mode)) return;

    hierarchy().busyIndicator().show();
    main().retryFailedLogin();
    overview_->download(po, loading_.guard([this](bool ok) { downloaded(ok); }));
}

void Calendar::downloaded(bool ok) {
    if (ok) return postLoad();
    hierarchy().busyIndicator().hideChecked();
    hierarchy().scrollingText().ShowTryAgainLaterPopUp();
    // The reply may arrive while another frame covers this one, so leaving is left to `onUpdate`.
    leaveWhenOnTop_ = true;
}

void Calendar::onUpdate() {
    FrameBase::onUpdate();
    // The frame test comes first: the flag is used up only when the pop really happens.
    if (isFrameTop() && std::exchange(leaveWhenOnTop_, false)) asFramePop();
}

void Calendar::postLoad() {
    if (!_po) return hierarchy().busyIndicator().hideChecked();
    buildGrid();
    // Clearing the flag here lets later calls rebuild the grid without pressing a day again. The
    // front cell is today's, as the days are held newest first.
    if (!cells_.empty() && std::exchange(_isFromTodaysDailyPuzzleButton, false)) {
        // The puzzle or the ranking takes the busy indicator over.
        cells_.front()->press();
    } else {
        hierarchy().busyIndicator().hideChecked();
    }
}

void Calendar::buildGrid() {
    // The header keeps its calendar: a mode's picture at the top right reads as a button.
    const PuzzleTheme& theme = *_po->themeForLobby;
    imgHeaderBG.setColor(theme.color);
    Node& grid = scrollDays.content();
    // `cells_` points at nodes destroyed here, so the two are emptied together.
    grid.destroyChildren();
    cells_.clear();
    if (!overview_ || !overview_->hasData()) return;

    Node* row = nullptr;
    // Pads an open row with dummies up to full width. Seven days of a month fill two rows and
    // leave one cell in the third, which gets two dummies.
    const auto closeRow = [&row] {
        while (row && row->childCount() < columns) row->instantiate("daily/Calendar#DayDummy");
        row = nullptr;
    };
    for (const DBParse::OverviewSpec& day : *overview_->days) {
        // Every month has its heading, the current one too.
        if (cells_.empty() || cells_.back()->day.dt().month() != day.dt().month()) {
            closeRow();
            grid.instantiate("daily/Calendar#MonthSeparator")
                .find<Text>("txtMonth")
                .setText(engine::unicode::toTitle(engine::DateTime::monthName(day.dt().month(), Ext::languageCode()),
                                                  Ext::languageCode()));
        }
        // After a month change `closeRow` has cleared `row`, so the new month starts a row of its
        // own even if the last one had room.
        if (!row || row->childCount() == columns) row = &grid.instantiate("daily/Calendar#Row");
        auto& cell = row->make<CalendarDayItem>("daily/Calendar#Day", Born::active, *this, day);
        cell.sync(ladderBtnColor, theme.color);
        cells_.push_back(&cell);
    }
    closeRow();
    scrollDays.setOffset(0);
}

void Calendar::PlayDailyPuzzle(const CalendarDayItem& item) {
    lastPlayed = item.day.dt();
    // The round may end after `load` has switched to another overview. Its result is recorded in
    // the one it was started from, and the cells change only if that one is still displayed.
    DailyRound::play(*_po, item.day, guard([this, overview = overview_](const DBParse::OverviewSpec& day) {
        overview->record(day);
        if (overview == overview_) showRanked(day);
    }));
}

void Calendar::showRanked(const DBParse::OverviewSpec& day) {
    for (CalendarDayItem* cell : cells_) {
        if (cell->day.dt() != day.dt()) continue;
        // Each cell holds its own copy of the day, so recording in the overview does not reach it.
        // After `sync` a press opens the ranking instead of the puzzle.
        cell->day = day;
        cell->sync(ladderBtnColor, _po->themeForLobby->color);
    }
}

void Calendar::ladder(const CalendarDayItem& item) {
    openRanking(item.day.dt());
}

void Calendar::loadCurrentLadder() {
    if (!lastPlayed) return;
    buildGrid();
    openRanking(*lastPlayed);
}

void Calendar::openRanking(engine::DateTime day) {
    Leaderboard& ranking = hierarchy().leaderboard();
    // `value` throws for a mode without a daily table, so a ranking may be opened only for a mode
    // that has one. The title puts the day over the weekday, such as 7 above WED.
    ranking.load(*_po, Conf::dailyTableByPuzzleMode(_po->mode).value(), day,
                 std::to_string(day.day()) + "\n" + CalendarDayItem::weekdayText(day));
    ranking.asFramePush();
}

void Calendar::back() {
    asFramePop();
    Analytics::evBackButton(nameOf(hierarchy().activeCategory()->mode), "calendar");
}
