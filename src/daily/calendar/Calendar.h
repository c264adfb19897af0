// The last 30 daily puzzles of one mode, in the layout that has no daily tab.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/DBParse.h"
#include "core/frames/FrameBase.h"
#include "engine/ui/ScrollView.h"

class CalendarDayItem;
class LeaderboardOverview;
class PuzzleOption;

class Calendar : public FrameBase {
public:
    Calendar();

    /// Downloads the mode's days. From the lobby's button it goes straight on to today's puzzle or ranking.
    void load(PuzzleOption& po, bool isFromTodaysDailyPuzzleButton);
    /// Builds the grid from the days that are held.
    void postLoad();
    /// Opens the ranking of the puzzle that was last started here.
    void loadCurrentLadder();

    void PlayDailyPuzzle(const CalendarDayItem& item);
    void ladder(const CalendarDayItem& item);

private:
    void onUpdate() override;

    void downloaded(bool ok);
    void buildGrid();
    void showRanked(const DBParse::OverviewSpec& day);
    void openRanking(engine::DateTime day);
    void back();

    static constexpr int columns = 3;

    Image& imgHeaderBG = find<Image>("imgHeaderBG");
    engine::ScrollView& scrollDays = find<engine::ScrollView>("scrollDays");
    const Color ladderBtnColor;

    PuzzleOption* _po = nullptr;
    std::shared_ptr<LeaderboardOverview> overview_;
    std::vector<CalendarDayItem*> cells_;
    std::optional<engine::DateTime> lastPlayed;
    /// Owns the download, so that only the latest `load` is answered.
    engine::Lifetime loading_;
    bool _isFromTodaysDailyPuzzleButton = false;
    bool leaveWhenOnTop_ = false;
};
