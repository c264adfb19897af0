/*
 * Covers the player's record from its JSON text to its rules for coins, experience, names and
 * merging with a cloud copy, and then the cache of the interface. Many tests compare texts, since
 * toJson() of a parsed record must give back the same members in the same order. Others go through
 * Prefs, where a record is saved and read again, so the test platform has to exist before any of
 * them runs. The counting user replaces the level hooks to show how often they are called.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/records/CachedState.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "support/TestPlatform.h"

namespace {

/// Every member has a value of its own, so that a mix-up of two shows.
const std::string kRecord =
    R"({"wtf":{"_avatar":{"_idx":-1,"facebookId":"f1"},"_id":"i","_name":"Ş \"n\"","_nameGideros":"g",)"
    R"("_namePrevious":"p","_lang":"tr","_location":"l","_mail":"m","_createdTime":"c","_numCoins":1,"_xp":2,)"
    R"("_level":3,"_statCountGame":4,"_lastVotedAtLevel":5,"_gameCount":6},"numMultiplayerPlayed":7,)"
    R"("numMultiplayerWins":8,"shouldPopVote":true,"shouldSyncDB":false,"_giderosRecovered":true,)"
    R"("_giderosUser":false,"_introShown":true,"_isClassicTutorialCompleted":true,"stats2":{"numLaunches":9,)"
    R"("numHintsUsed":10,"numFriendsInvited":11,"numVideosWatched":12,"connectedFacebook":true,"languages":[)"
    R"({"numHintsUsed":13,"numWins":14,"numWordsFound":15,"numPlayed":16,"numPlayedDailies":17,"totalMillis":18,)"
    R"("bestDailyRank":4294967295,"bestTimeMillis":19,"bestTimeBeatCount":20,"maskDifficulty":21,"key":"tr",)"
    R"("list":[]}],"languagesTablet":[]},"milestones2":[{"now":22,"key":"k"}],"epoch":5000000000})";

class PlayerRecord : public testing::Test {
protected:
    TestPlatform platform;
};

// Counts the hook calls, since the level alone cannot tell whether a rise was announced once,
// twice or not at all.
struct CountingUser : SlimUser {
    void onLevelUp() override { ++levelUps; }
    void onLevelUpGroupG() override { ++gameLevelUps; }

    int levelUps = 0;
    int gameLevelUps = 0;
};

TEST_F(PlayerRecord, IsStoredWithExactlyItsMembersInOrder) {
    FatUser user = FatUser::parse(kRecord).value();
    EXPECT_EQ(user.name(), "Ş \"n\"");
    // Equal texts also show that large numbers keep their width: 5000000000 does not fit into 32
    // bits, and 4294967295 fits only without a sign.
    EXPECT_EQ(user.toJson(), kRecord);

    // The chained find() calls create the missing nodes on the way down. In the text below, blitz
    // is stored as key 5 and easy as key 1, and the lowest node has no list.
    user.stats2.languages[0].find(PuzzleMode::blitz).find("FOOD").find(Difficulty::easy).numWins = 1;
    EXPECT_THAT(user.toJson(), testing::HasSubstr(R"("maskDifficulty":0,"key":5,"list":[{"numHintsUsed")"));
    EXPECT_THAT(user.toJson(), testing::HasSubstr(R"("maskDifficulty":0,"key":1}]}]}]}],)"));
    EXPECT_EQ(FatUser::parse(user.toJson())->toJson(), user.toJson());
}

TEST_F(PlayerRecord, ADamagedMemberCostsOnlyItself) {
    const auto user = FatUser::parse(R"({"wtf":{"_numCoins":-5,"_level":"x","_xp":7,"_name":3},"new":1,)"
                                     R"("stats2":{"languages":[4,{"key":"en","numWins":99999999999}]}})");
    ASSERT_TRUE(user);
    // A negative count and a level of the wrong type fall back to 0 and 1, while the intact
    // experience of 7 is kept.
    EXPECT_EQ(std::tuple(user->numCoins(), user->level(), user->xp()), std::tuple(0U, 1U, 7U));
    // The 4 in the list is no language and is dropped; its neighbour stays, and only its win
    // count, too large for 32 bits, is reset.
    ASSERT_EQ(user->stats2.languages.size(), 1U);
    EXPECT_EQ(user->stats2.languages[0].numWins, 0U);
    EXPECT_FALSE(user->stats2.languages[0].hasBestTime());
}

TEST_F(PlayerRecord, WhateverIsReadFromAMangledTextCanBeWrittenAndReadAgain) {
    // The fixed seed makes each run damage the same characters, so a failure can be repeated.
    std::minstd_rand random(1);
    for (int i = 0; i < 500; ++i) {
        std::string text = kRecord;
        text[random() % text.size()] = text[random() % text.size()];
        // Texts that no longer parse are passed over. For the rest, the first written form is
        // compared with the second, not with the damaged text, because lost members come back as
        // defaults.
        if (const auto user = FatUser::parse(text)) EXPECT_EQ(FatUser::parse(user->toJson())->toJson(), user->toJson());
    }
}

TEST_F(PlayerRecord, AnUnreadableOneIsSetAsideBeforeANewOneStarts) {
    const std::string cut = kRecord.substr(0, 200);
    Prefs::user(cut);
    // Reading the cut text starts a new record, and saving that would overwrite the only copy of
    // the old one, so the old text must have been moved to its own key before.
    FatUser::fromPrefs().toPrefs();
    platform.restart();
    EXPECT_EQ(Prefs::getStr(Prefs::key_user_unreadable), cut);
    // Each fromPrefs() counts as a launch: the first made 1, which was saved, and this one makes
    // 2.
    EXPECT_EQ(FatUser::fromPrefs().stats2.numLaunches, 2U);
}

TEST_F(PlayerRecord, IsSavedAfterAnyChangeAndOnlyThen) {
    FatUser user;
    // The reference is kept across several saves, so a change made through it has to be noticed
    // without any call on the user.
    auto& leaf = user.stats2.byLanguage("en").find(PuzzleMode::zen).find("FOOD").find(Difficulty::easy);
    Stats2 spare;
    spare.byLanguage("en", false).numWins = 3;
    // Saved before the hook is added, so that the first counted save belongs to the first change.
    user.toPrefs();
    int saves = 0;
    const engine::Lifetime owner;
    Prefs::onChangedUser.add(owner, [&saves](const std::string&) { ++saves; });

    // The statistics are written directly, through references kept for a while, and by whole trees.
    const std::function<void()> changes[] = {[&] { user.addCoins(5); },
                                             [&] { ++user.wtf._xp; },
                                             [&] { ++leaf.numPlayed; },
                                             [&] { leaf.bestTimeMillis = 61'000; },
                                             [&] { leaf.maskDifficulty |= 4; },
                                             [&] { user.stats2.byLanguage("en").find(PuzzleMode::zen).find("TOYS"); },
                                             [&] { user.stats2.byLanguage("de", true); },
                                             [&] { user.stats2 = FatUser::parse(kRecord)->stats2; },
                                             [&] { user.stats2 = std::move(spare); },
                                             [&] { user.name("N"); },
                                             [&] { user.milestones2.emplace_back(); }};
    // The order of the changes matters: leaf points into the tree that the later assignments to
    // stats2 replace, so nothing may use it after them. The move from spare also works only once.
    for (const auto& change : changes) {
        saves = 0;
        change();
        user.saveIfChanged();
        // The second call finds nothing new, so the count stays at one save for each change.
        user.saveIfChanged();
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(Prefs::user(), user.toJson());
    }

    // Reading, and looking up nodes that exist, changes nothing.
    saves = 0;
    const Stats2::ByLanguage& english = user.stats2.byLanguage("en");
    const Stats2 copy = user.stats2;
    // The tree moved in from spare holds 3 wins for English, and so does its copy, which makes 6.
    EXPECT_EQ(english.numWins + Stats2::Slot(copy.languages[0]).numWins, 6U);
    user.saveIfChanged();
    EXPECT_EQ(saves, 0);
}

TEST_F(PlayerRecord, CoinsStopAtZero) {
    FatUser user;
    user.addCoins(150);
    EXPECT_EQ(user.useCoins(100), 50U);
    // Only 50 coins are left for a price of 100. The unsigned count must stop at 0, as a plain
    // subtraction would wrap to a huge number.
    EXPECT_EQ(user.useCoins(100), 0U);
}

TEST_F(PlayerRecord, TakesANewerCloudCopyButKeepsTheLargerNumbersAndItsIdentity) {
    const FatUser cloud = FatUser::parse(kRecord).value();
    FatUser user;
    user.name("Local");
    user.numCoins(500);
    user.epoch = cloud.epoch;
    // With equal epochs the cloud copy is not newer, so the local level of 1 stays.
    user.pickMostRecentButRespectLocal(cloud, false);
    EXPECT_EQ(user.level(), 1U);

    --user.epoch;
    user.pickMostRecentButRespectLocal(cloud, false);
    // The merge saves by itself, so the result is read from Prefs and not from the user.
    const FatUser saved = FatUser::parse(Prefs::user()).value();
    // Level 3 comes from the cloud, the coins are the larger of 500 and 1, and the launches are
    // the cloud's 9.
    EXPECT_EQ(std::tuple(saved.level(), saved.numCoins(), saved.stats2.numLaunches), std::tuple(3U, 500U, 9U));
    // The local name survives, while the mail, which was not set locally, and the epoch come from
    // the cloud.
    EXPECT_EQ(std::tuple(saved.name(), saved.mail(), saved.epoch), std::tuple("Local", "m", cloud.epoch));
}

TEST_F(PlayerRecord, ShortensNamesByCharacters) {
    const std::pair<const char*, const char*> cases[] = {{"Abcd Efgh", "Abcd E."},
                                                         {"Abcdefghijkl Mnop", "Abcdefghi M."},
                                                         {"Player 123456789", "Player 12345."},
                                                         {"Александрович", "Александрович"},
                                                         {"Ана  Юн", "Ана Ю."},
                                                         {"Abcd ", "Abcd"},
                                                         {"", ""}};
    // The limit counts characters, not bytes: the Cyrillic name has 13 letters in 26 bytes and
    // stays whole. A second word shrinks to its initial even where the full name would fit, as in
    // "Abcd Efgh", but digits are kept up to the limit.
    for (const auto& [name, shortName] : cases) {
        SlimUser user;
        user.name(name);
        EXPECT_EQ(user.nameForMultiplayer(13), shortName);
    }
}

TEST_F(PlayerRecord, ExperienceRestsAtAFullBarAndCarriesOverLevels) {
    CountingUser user;
    // Level 1 holds 250 points. Filling it exactly does not raise the level; that takes a further
    // point.
    EXPECT_FALSE(user.addXP(250, false));
    EXPECT_TRUE(user.addXP(750, false));
    // The total of 1000 pays 250 for level 1 and 350 for level 2, which leaves 400 at level 3 and
    // calls the hook twice.
    EXPECT_EQ(std::tuple(user.level(), user.xp(), user.levelUps), std::tuple(3U, 400U, 2));
    // Reads the flag and clears it, so that the next check shows whether addXP() raises it again.
    EXPECT_TRUE(std::exchange(user.shouldPopVote, false));

    user.addXP(51, false);
    EXPECT_FALSE(user.shouldPopVote);
    // Sets the whole progress instead of adding to it: 500 points are 250 for level 1 and 250 into
    // level 2, so the level can also fall.
    user.setLevelProgress(500);
    EXPECT_EQ(std::tuple(user.level(), user.xp(), user.levelUps), std::tuple(2U, 250U, 3));
}

TEST_F(PlayerRecord, GameLevelsAreAnnouncedOnlyInGroupG) {
    CountingUser user;
    // These three games are counted before the group is chosen, and the four after it in group G;
    // all seven together bring one announcement.
    for (int i = 0; i < 3; ++i) user.increasePlayedGameCount();
    FirebaseAbTest values;
    values.makeCurrent();
    values.checkUILayoutTestv1(FirebaseAbTest::ABTestGroups::GroupG);
    for (int i = 0; i < 4; ++i) user.increasePlayedGameCount();
    EXPECT_EQ(user.gameLevelUps, 1);
    EXPECT_EQ(user.GetGameLevel(), 3);
    EXPECT_EQ(user.GetPreviousGameLevel(), 2.75f);
}

TEST_F(PlayerRecord, TheInterfaceCacheKeepsItsFormAndTheLatestMatches) {
    const std::string text = R"({"lineColors":[true,false],"lineColorsCBFriendly":[],"lastPlayed":[{"avatar":)"
                             R"({"_idx":10001,"facebookId":""},"id":"i","name":"n","location":"l",)"
                             R"("winsThisGame":true,"level":2,"wins":3,"time":-4}]})";
    CachedState cache = CachedState::fromJson(text);
    EXPECT_EQ(cache.toJson(), text);
    EXPECT_TRUE(CachedState::fromJson("{broken").lastPlayed.empty());

    // With the match already in the cache this makes 101 entries. The limit of 100 drops the
    // oldest, so the first one left has time 0.
    for (int i = 0; i < 100; ++i) cache.addLastPlayed({.time = i});
    // addLastPlayed() stores the cache itself, so the saved text already holds the last match.
    const CachedState saved = CachedState::fromJson(Prefs::cachedState());
    ASSERT_EQ(saved.lastPlayed.size(), 100U);
    EXPECT_EQ(saved.lastPlayed.front().time, 0);
}

}  // namespace
