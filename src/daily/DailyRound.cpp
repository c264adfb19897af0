/*
 * Plays one day's puzzle and gets its time ranked. `start` generates the puzzle, asks for the
 * server's clock and opens the board; a win asks for the clock again, settles on a time and posts
 * it, trying again while no standing comes back. The callbacks share ownership of the round, which
 * keeps it alive while they are pending, though it holds its puzzle only weakly. A standing
 * updates the day, the player's records and points, and the result screen if that puzzle is still
 * on the board.
 */
#include "daily/DailyRound.h"

#include <set>

#include "board/Board.h"
#include "board/results/DailyResult.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/dialogs/ScrollingText.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "daily/DailyServices.h"
#include "daily/LeaderboardOverview.h"
#include "daily/rankings/CategoryLeaderboard.h"
#include "daily/rules/DailyRules.h"
#include "lobby/newLobby.h"
#include "puzzle/I18n.h"
#include "puzzle/Puzzle.h"
#include "puzzle/rules/PuzzleGen.h"
#include "services/Analytics.h"

namespace {

constexpr int kGeneratorTries = 100;
// As the login is tried again: for an hour at most.
constexpr double kRetrySeconds = 10;
constexpr int kMaxTries = 360;

void readServerClock(std::function<void(int)> callback) {
    Main& main = MonoBehave::main();
    main.db->getServerTime(main, std::move(callback));
}

}  // namespace

// The language code is read once, so the key and the posted time stay with it even if the player
// changes language during the round.
DailyRound::DailyRound(PuzzleOption& option, DBParse::OverviewSpec day, OnRanked onRanked)
    : option_(option),
      day_(std::move(day)),
      onRanked_(std::move(onRanked)),
      language_(Ext::languageCode()),
      key_(daily::makeDailyPrefsKey(option.key, language_, day_.dt())) {}

void DailyRound::play(PuzzleOption& option, const DBParse::OverviewSpec& day, OnRanked onRanked) {
    // The shared pointer must exist before `start` runs, because `shared_from_this` throws without
    // an owner.
    std::shared_ptr<DailyRound>(new DailyRound(option, day, std::move(onRanked)))->start();
}

void DailyRound::start() {
    Hierarchy& registry = MonoBehave::hierarchy();
    registry.busyIndicator().show();
    Util::debug("Calendar Play now Day  : {0}", day_.date());
    const std::shared_ptr<Puzzle> puzzle = generate();
    if (!puzzle) {
        registry.busyIndicator().hideChecked();
        return registry.scrollingText().ShowTryAgainLaterPopUp();
    }
    puzzle_ = puzzle;
    puzzle->dailyRound = shared_from_this();
    readServerClock([self = shared_from_this()](int reading) {
        // A failed reading leaves `startReading_` empty, and `evalScore` then counts the local
        // time.
        if (reading == DBParse::invalidEpochTime) return;
        checkScore(self->key_, reading);
        self->startReading_ = reading;
    });
    puzzle->onEnded = Main::roundOwner(
        [self = shared_from_this()](const RoundOutcome& result) { self->finish(result.millisElapsed, result.isWin); });
    registry.newLobby->toBoard(nullptr, puzzle);
}

std::shared_ptr<Puzzle> DailyRound::generate() const {
    const LangSpec* spec = I18n::langSpecByCode(MonoBehave::main().me->lang());
    const auto language = spec ? I18n::loadWithSpec(*spec) : nullptr;
    if (!language || !language->mixSubCat) return nullptr;
    // The seed is made from the date and the mode; the language comes in through its alphabet and
    // words. A null result, from a missing language or a failed generation, makes `start` show the
    // try-again message.
    const int side = daily::boardSide(option_.mode);
    auto grid = PuzzleGen::gen(true, daily::dailyPuzzleSeed(day_.date(), option_.mode), language->mixSubCat->type,
                               language->alphabet(), language->mixSubCat->words, {side, side}, option_.mode,
                               kGeneratorTries, true);
    return grid ? std::make_shared<Puzzle>(std::move(*grid), option_, true) : nullptr;
}

void DailyRound::checkScore(const std::string& key, int serverTime) {
    // Keeps the first reading for a key; later attempts leave it as it is.
    if (Prefs::hasKey(key)) return;
    Prefs::setInt(key, serverTime);
    Util::debug("checkScore key = {0}  ", serverTime);
}

// Each round is measured from its own start: an earlier attempt at the same day must not count against a replay.
int DailyRound::evalScore(std::optional<int> startReading, int localMillis, int serverTime) {
    if (!startReading || serverTime == DBParse::invalidEpochTime) {
        Util::warn("no server clock for the daily time: the local one counts");
        return localMillis;
    }
    // The server's span runs from this attempt's start reading to the one taken after the win.
    const int remoteMillis = daily::serverSpan(*startReading, serverTime);
    const int finalMillis = daily::checkedTime(localMillis, remoteMillis);
    Util::debug("score dt-remote:{0} dt-local:{1} final:{2}", remoteMillis, localMillis, finalMillis);
    return finalMillis;
}

void DailyRound::finish(int localMillis, bool isWin) {
    // A lost round posts nothing.
    if (!isWin) return;
    // An invalid reading is passed on too, so the win is still posted, with its local time.
    readServerClock([self = shared_from_this(), localMillis](int reading) { self->post(localMillis, reading); });
}

void DailyRound::post(int localMillis, int serverTime) {
    submit(evalScore(startReading_, localMillis, serverTime));
}

namespace {

/// The days and modes that each account has been ranked in during this run, so that a kept time posts no second time
/// once one has, and leader points come once.
bool isRanked(const std::string& key, bool mark = false) {
    static std::set<std::string> ranked;
    const std::string accountKey = MonoBehave::main().me->id() + '/' + key;
    // With `mark` the key is recorded and the result tells whether it was there before: the first
    // such call gives false, a second one true.
    return mark ? !ranked.insert(accountKey).second : ranked.contains(accountKey);
}

}  // namespace

void DailyRound::submit(int millis) {
    // Checked on each try, so the retries end once another attempt at the same day and mode has
    // been ranked.
    if (isRanked(key_)) return;
    const auto answered = [self = shared_from_this(), millis](std::optional<DBParse::Standing> standing) {
        if (!standing) {
            self->unranked();
            // The 360th failure is the last: there are at most 359 waits of 10 s, just under an
            // hour. The result screen hears of each failure, not just the last.
            if (++self->tries_ < kMaxTries)
                MonoBehave::main().after(kRetrySeconds, [self, millis] { self->submit(millis); });
            return;
        }
        Util::warn("rank for score({0}) => {1}/{2}", millis, standing->rank, standing->count);
        self->ranked(*standing, daily::calculateGlobalLeaderPointForDaily(millis));
    };
    daily::postTime(MonoBehave::main(), Conf::dailyTableByPuzzleMode(option_.mode).value(), language_, day_.dt(),
                    millis, answered);
}

void DailyRound::ranked(DBParse::Standing standing, int points) {
    // Marking comes before the points are added, so if two posts are answered, the second adds
    // nothing.
    if (isRanked(key_, true)) return;
    day_.rank = standing.rank;
    day_.count = standing.count;
    if (isOnBoard()) DailyResult::current().onRank(static_cast<int>(day_.count), static_cast<int>(day_.rank), points);
    // The reply holds the day's rank and count: the calendar's days download again only when it next opens.
    if (option_.dailyOverview) {
        option_.dailyOverview->record(day_);
        option_.dailyOverview->delOnDownloadDone.emit(option_.dailyOverview->hasData());
    }

    FatUser& me = *MonoBehave::main().me;
    // The played check comes first, so an unplayed day's rank does not reach the statistics.
    if (day_.played() && me.stats2.byCurrentLanguage().evaluateBestDailyRank(static_cast<std::uint32_t>(day_.rank))) {
        me.checkAchievementsByCategory(Milestone::Category::rankUnder);
    }
    Analytics::evGlobalClaim(std::string("DailyPuzzle_") + nameOf(option_.mode));
    Prefs::globalLDPoint(Prefs::globalLDPoint() + points);
    Prefs::globalLanguagePoint(Prefs::globalLanguagePoint() + points);
    onRanked_(day_);
}

void DailyRound::unranked() const {
    if (isOnBoard()) DailyResult::current().onRankFailed();
}

// A slow answer must not show in the result of the next puzzle.
bool DailyRound::isOnBoard() const {
    // The expiry check matters when the puzzle is gone and the board has none: two null pointers
    // would compare equal and pass for a match.
    return !puzzle_.expired() && MonoBehave::hierarchy().board->puzzle == puzzle_.lock();
}

void DailyRound::openRanking() const {
    if (!daily::requireNetwork()) return;
    // A mode without a leaderboard type only skips the analytics event; its ranking still opens.
    if (const std::optional<LeaderboardTypes> type = daily::leaderboardTypeOf(option_.mode)) {
        Analytics::DetailedEventForDailyTab("open_category_leaderboard", day_, *type);
    }
    CategoryLeaderboard& ranking = MonoBehave::hierarchy().categoryLeaderboard();
    ranking.load(option_, Conf::dailyTableByPuzzleMode(option_.mode).value(), day_.dt());
    ranking.asFramePush();
}
