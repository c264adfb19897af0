/*
 * Fetches the days of one table, holds them in `days`, and recounts `numPlayable` after a good
 * reply or a recorded result. Both public downloads only resolve a table name and meet in
 * `downloadTable`, whose reply stores the days, then emits the signal, then calls `end`. A failed
 * or short reply leaves the earlier days in place.
 */
#include "daily/LeaderboardOverview.h"

#include <algorithm>

#include "core/Main.h"
#include "core/settings/Conf.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "puzzle/PuzzleOption.h"

// The pointer leads into `days`, so it dies with the next good reply or a reset.
const DBParse::OverviewSpec* LeaderboardOverview::day(engine::DateTime date) const {
    if (!days) return nullptr;
    const auto found = std::ranges::find_if(*days, [date](const auto& each) { return each.dt() == date.date(); });
    return found == days->end() ? nullptr : &*found;
}

void LeaderboardOverview::download(const PuzzleOption& po, End end) {
    if (const auto table = Conf::dailyTableByPuzzleMode(po.mode)) return downloadTable(*table, std::move(end));
    // Nothing to load is an end too: whoever waits must hear of it.
    if (end) end(hasData());
}

void LeaderboardOverview::downloadDailyTabPuzzle(LeaderboardTypes type, End end) {
    downloadTable(Conf::GetLeaderboardNameByType(type).value(), std::move(end));
}

void LeaderboardOverview::downloadTable(const std::string& table, End end) {
    Util::debug("get daily played counts request");
    const auto arrived = [this, keepAlive = shared_from_this(), end = std::move(end)](DBParse::Overview reply) {
        if (reply && std::ssize(*reply) >= Conf::dailyTabDayCount) {
            days = std::move(reply);
            process();
        } else if (reply) {
            Util::warn("daily overview has only {0} days", reply->size());
        }
        delOnDownloadDone.emit(hasData());
        if (end) end(days.has_value());
    };
    Main& main = MonoBehave::main();
    main.db->getOverview30Days(main, arrived, table, Ext::languageCode());
}

void LeaderboardOverview::record(const DBParse::OverviewSpec& played) {
    if (!days) return;
    // Matches by date, so a day that is not held changes nothing and none is added.
    std::ranges::replace_if(
        *days, [&](const auto& each) { return each.dt() == played.dt(); }, played);
    process();
}

// Dereferences `days`, so callers make sure first that they are held.
void LeaderboardOverview::process() {
    const auto playable = [](const auto& each) { return each.isValid() && each.isToday() && !each.played(); };
    numPlayable = static_cast<int>(std::ranges::count_if(*days, playable));
}
