/*
 * Keeps round statistics as a tree of language, puzzle mode, subcategory and difficulty, with
 * separate trees for phones and tablets. Each `find` searches one list and appends a node for an
 * unknown key, so even a lookup can grow the tree. `countRound` walks down one path and adds the
 * round to the levels its `counted` flags select; totals are not summed from the children.
 */
#include "core/records/Stats2.h"

#include <bit>

#include "core/util/Ext.h"
#include "core/util/Util.h"

namespace {

// Appending to a deque leaves references to its other elements valid, so nodes returned earlier
// can still be used.
template <class Node, class Key>
Node& findOrAppend(std::deque<Node>& nodes, const Key& key) {
    for (Node& node : nodes) {
        if (node.key == key) return node;
    }
    nodes.emplace_back().key = key;
    return nodes.back();
}

void countOn(Stats2::Slot& slot, const Stats2::Round& round) {
    // A daily round touches this one counter: wins, times and the difficulty mask stay as they
    // are.
    if (round.isDaily) {
        ++slot.numPlayedDailies;
        return;
    }
    ++slot.numPlayed;
    // One bit per difficulty, so repeats change nothing: rounds at values 0 and 2 give mask 5,
    // which `numDifficultyModes` counts as 2.
    slot.maskDifficulty |= 1U << static_cast<unsigned>(round.difficulty);
    if (round.isWin) {
        ++slot.numWins;
        slot.evaluateBestTime(round.millis);
    } else {
        // Only for lost rounds, because `evaluateBestTime` has already added the time of a won
        // one.
        slot.totalMillis += round.millis;
    }
}

}  // namespace

bool Stats2::Slot::evaluateBestTime(std::uint32_t candidate) {
    // Every finished round counts towards the total, a record round too.
    totalMillis += candidate;
    // Equalling the best time is not a record and does not raise `bestTimeBeatCount`.
    if (candidate >= bestTimeMillis) return false;
    bestTimeMillis = candidate;
    ++bestTimeBeatCount;
    return true;
}

bool Stats2::Slot::evaluateBestDailyRank(std::uint32_t candidate) {
    if (candidate >= bestDailyRank) return false;
    bestDailyRank = candidate;
    return true;
}

std::uint32_t Stats2::Slot::numDifficultyModes() const {
    // Masks off bits beyond the known difficulties, so they are not counted.
    constexpr std::uint32_t kAllDifficulties = (1U << kEnumCount<Difficulty>)-1;
    return static_cast<std::uint32_t>(std::popcount(maskDifficulty & kAllDifficulties));
}

Stats2::ByDifficulty& Stats2::BySubCat::find(Difficulty difficulty) {
    return findOrAppend(list, difficulty);
}

Stats2::BySubCat& Stats2::ByGameType::find(std::string_view subCategory) {
    return findOrAppend(list, subCategory);
}

Stats2::ByGameType& Stats2::ByLanguage::find(PuzzleMode mode) {
    return findOrAppend(list, mode);
}

Stats2::ByLanguage& Stats2::byLanguage(std::string_view code, bool tablet) {
    return findOrAppend(tablet ? languagesTablet : languages, code);
}

Stats2::ByLanguage& Stats2::byLanguage(std::string_view code) {
    return byLanguage(code, Util::isTablet());
}

Stats2::ByLanguage& Stats2::byCurrentLanguage() {
    return byLanguage(Ext::languageCode());
}

void Stats2::countRound(ByLanguage& language, const Round& round) {
    // The whole path is created even when `counted` leaves some of its levels out.
    ByGameType& gameType = language.find(round.mode);
    BySubCat& subCategory = gameType.find(round.subCategory);
    ByDifficulty& difficulty = subCategory.find(round.difficulty);

    // The language has had its words already, one by one as they were found.
    if (round.counted.language) countOn(language, round);
    const auto countWithWords = [&round](Slot& slot) {
        // Added outside `countOn`, which returns early for a daily round, so the words of a daily
        // still count.
        slot.numWordsFound += round.numWords;
        countOn(slot, round);
    };
    if (round.counted.gameType) countWithWords(gameType);
    if (round.counted.subCategory) countWithWords(subCategory);
    if (round.counted.difficulty) countWithWords(difficulty);
}
