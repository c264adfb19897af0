// The last 30 days of one daily table: how many played each, and where the player stands.
#pragma once

#include <functional>
#include <memory>

#include "backend/DBParse.h"
#include "engine/base/Signal.h"
#include "puzzle/rules/PuzzleMode.h"

class PuzzleOption;

/// Always held by a `shared_ptr`: a download keeps it alive until the reply.
class LeaderboardOverview : public std::enable_shared_from_this<LeaderboardOverview> {
public:
    using DelOnDownloadDone = engine::Signal<bool>;
    /// Told whether any days are held, from this download or an earlier one. Guard it with its owner.
    using End = std::function<void(bool)>;

    /// After every reply, with `hasData`.
    DelOnDownloadDone delOnDownloadDone;
    /// Today first. None before the first good reply.
    DBParse::Overview days;
    /// 1 while today's puzzle is still to be played.
    int numPlayable = 0;

    bool hasData() const { return days && !days->empty(); }
    /// Null when the date is not among the days held.
    const DBParse::OverviewSpec* day(engine::DateTime date) const;

    /// For a mode without a daily table it loads nothing and calls `end` at once.
    void download(const PuzzleOption& po, End end = {});
    void downloadDailyTabPuzzle(LeaderboardTypes type, End end = {});
    /// Takes in a day's new standing ahead of the next download.
    void record(const DBParse::OverviewSpec& played);

private:
    void downloadTable(const std::string& table, End end);
    void process();
};
