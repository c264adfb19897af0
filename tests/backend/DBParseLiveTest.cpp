/*
 * Runs the account backend's client against live services, from the first sign-in to deletion.
 * Each test gets its own signed-in TestDevice, while the services are shared, so tests clear the
 * scores or linked rows that would disturb them. await starts a call and returns its answer;
 * settle lets calls finish before their collected answers are checked. Direct SQL removes rows
 * behind the client's back and shows what reached the database.
 */
#include <gmock/gmock.h>

#include "backend/TestDevice.h"
#include "core/settings/Prefs.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Http.h"
#include "services/social/FacebookUtil.h"
#include "support/LiveServices.h"
#include "support/LogCapture.h"

using engine::DateTime;
using Text = std::optional<std::string>;

namespace {

class DBParseLive : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.signIn()); }

    std::string rowsOf(const std::string& username) {
        return services.sql("SELECT count(*) FROM \"_User\" WHERE username = '" + username + "'");
    }

    static void linkSocialAccount(TestDevice& on, const std::string& account) {
        // An empty OnLogin keeps this login away from the running game, which the default
        // constructor would tell.
        FacebookUtil network(FacebookUtil::OnLogin{});
        EXPECT_TRUE(on.await<bool>([&](auto done) {
            // The login comes first, since it opens the page on which the account is then picked.
            network.login(on, done);
            LiveServices::pickSocialAccount(account);
        })) << "the social login";
        // network ends with this function, so the device itself has to keep the proof and the id
        // for later calls.
        on.social = network.accessToken();
        on.me.facebookId(account);
    }

    static bool save(TestDevice& on) {
        return on.await<bool>([&](auto done) { on.db->setPrefs(on, on.me.toJson(), done); });
    }

    // Empty when no other account has this id: the device's own row does not count.
    static std::optional<DBParse::UserRow> findOtherAccount(TestDevice& on) {
        return on
            .await<DBParse::UserSearch>(
                [&](auto done) { on.db->queryUserWithFacebookId(on, done, on.me.facebookId()); })
            .found;
    }

    // Keep this order: device is built from services, and log has to exist before the device says
    // anything.
    LiveServices& services = LiveServices::shared();
    LogCapture log;
    TestDevice device{services.options()};
};

TEST_F(DBParseLive, TheAccountOutlivesARestartAndItsSessionOutlivesTheRowUpdate) {
    EXPECT_THAT(device.db->fieldName, testing::MatchesRegex("Player [0-9a-zA-Z]{5}"));
    EXPECT_TRUE(log.contains("db-parse: installation [pass]"));
    const std::string objectId = device.db->userObjectId;

    device.platform.restart();
    // No save follows this change; the 12 found in the row below got there through the sign-in.
    device.me.stats2.numHintsUsed = 12;
    device.newClient();
    ASSERT_TRUE(device.signIn());
    EXPECT_EQ(device.db->userObjectId, objectId);
    EXPECT_FALSE(device.me.createdTime().empty());
    EXPECT_EQ(services.sql("SELECT hints FROM \"_User\" WHERE \"objectId\" = '" + objectId + "'"), "12");
    EXPECT_TRUE(device.postTime(60000, DateTime(2024, 6, 11)));
}

TEST_F(DBParseLive, ATakenNameIsRetriedAndALostAccountIsReplaced) {
    // The same options lead to the same first random id, which the fixture's device has already
    // taken.
    TestDevice sameSeed(services.options());
    ASSERT_TRUE(sameSeed.signIn());
    EXPECT_TRUE(log.contains("random id exists, retry: "));
    const std::string lost = sameSeed.me.id();
    EXPECT_NE(lost, device.me.id());

    // The row vanishes while the device still holds its login, so the next sign-in has to make a
    // new account.
    services.sql("DELETE FROM \"_User\" WHERE username = '" + lost + "'");
    sameSeed.newClient();
    ASSERT_TRUE(sameSeed.signIn());
    EXPECT_NE(sameSeed.me.id(), lost);
}

TEST_F(DBParseLive, DailyScoresComeBackAsPostedAndACallWaitsForTheLogin) {
    const DateTime today(2024, 6, 12);
    services.clearScores();
    services.addRivals(TestDevice::kTable, "en", "2024-06-12", 3, 30000, 10000);
    device.friends = {"r3"};
    device.newClient();
    // This login is not awaited, so postTime is called while it may still be running.
    device.db->login(device, {}, false);
    const auto standing = device.postTime(35000, today);
    ASSERT_TRUE(standing);
    // With rivals at 30000, 40000 and 50000, a time of 35000 is second of four; lower is better.
    EXPECT_EQ(std::pair(standing->rank, standing->count), std::pair(2L, 4L));

    const auto days = device.await<DBParse::Overview>(
        [&](auto done) { device.db->getOverview30Days(device, done, TestDevice::kTable, "en"); });
    ASSERT_THAT(days, testing::Optional(testing::SizeIs(30)));
    EXPECT_TRUE(days->front().isToday() && days->front().played());
    // Thirty days with today included reach back 29: 12 from 12 June to 31 May, and 17 more to 14
    // May.
    EXPECT_EQ(days->back().date(), "2024-05-14");

    DBParse::RankSpec own;
    DBParse::Ranks all;
    DBParse::Ranks friends;
    device.db->getFriendsRank(
        device, [&](auto user, auto rows, auto friendRows) { own = user, all = rows, friends = friendRows; },
        TestDevice::kTable, "en", today);
    device.platform.settle();
    // Quotes and backslashes travel as they are; the backend shows no control character of a name.
    EXPECT_EQ(own.info.name, "Zoë \"Z\"\\");
    EXPECT_EQ(own.score, 35000);
    ASSERT_THAT(all, testing::Optional(testing::SizeIs(4)));
    EXPECT_EQ(all->at(1).info.id, device.me.id());
    // r3 keeps the rank among all four and is not ranked anew among the friends.
    EXPECT_THAT(friends, testing::Optional(testing::ElementsAre(testing::Field(&DBParse::RankSpec::rank, 4))));
    EXPECT_TRUE(device.await<Text>([&](auto done) { device.db->chatTicket(device, device.me.id(), done); }));
}

TEST_F(DBParseLive, TheMonthsWinnerClaimsOnce) {
    services.clearScores();
    EXPECT_TRUE(device.await<bool>(
        [&](auto done) { device.db->setScoreGlobalLeaderBoard(device, done, "en", "Ada", "0", 450, 400, 3); }));
    services.endMonth();

    std::vector<std::string> answers;
    device.db->getGlobalBoardRank(
        device,
        [&](auto user, auto, auto monthly, auto) {
            answers.push_back(fmt::format("{} {} {}", user.score, user.rank, monthly->size()));
        },
        [&](auto gift) { answers.push_back(fmt::format("{} {} {}", gift.gift, gift.isClaimed, gift.rank)); }, "en",
        [&](auto date) { answers.push_back(date); });
    device.platform.settle();
    // Score 450 at rank 1 with an empty monthly list, then gift 1, unclaimed, at rank 1, then a
    // date of a year and five pairs of digits. The order of the three callbacks is checked as
    // well.
    EXPECT_THAT(answers, testing::ElementsAre("450 1 0", "1 0 1", testing::MatchesRegex("[0-9]{4}(-[0-9]{2}){5}")));
    for (const bool expected : {true, false})
        EXPECT_EQ(device.await<bool>([&](auto done) { device.db->setClaim(device, done); }), expected);
}

TEST_F(DBParseLive, ASecondDeviceTakesOverTheOnlineAccountOnlyWithItsProgress) {
    // A row left by an earlier run would turn up as another account in the search below.
    services.sql("DELETE FROM \"_User\" WHERE \"fbID\" = '1004'");
    linkSocialAccount(device, "1004");
    device.me.numCoins(900);
    device.me.stats2.byLanguage("en").numWins = 40;
    ASSERT_TRUE(save(device));
    EXPECT_FALSE(findOtherAccount(device));

    TestDevice second(services.options());
    ASSERT_TRUE(second.signIn());
    linkSocialAccount(second, "1004");
    second.me.syncEpoch();
    const std::string ownName = second.me.id();
    const auto online = findOtherAccount(second);
    ASSERT_TRUE(online);
    const auto switchTo = [&](const DBParse::UserRow& row) {
        return second.await<bool>([&](auto done) { second.db->replaceUserWithInternal(second, done, row, false); });
    };

    // A screenshot gives an address that does exist but holds no save; the other bad address leads
    // nowhere. Neither may replace the account.
    const Text picture = second.await<Text>([&](auto done) { second.db->uploadScreenshot(second, "\x89PNG", done); });
    ASSERT_TRUE(picture);
    for (const std::string& badSave : {online->prefs + "-missing", *picture}) {
        EXPECT_FALSE(switchTo({online->objectId, online->username, badSave}));
    }
    // The row is right this time and only the proof is wrong. After this and the bad saves the
    // device must still have its own account and remember no save address.
    const std::string proof = std::exchange(second.social, "forged");
    EXPECT_FALSE(switchTo(*online));
    EXPECT_EQ(second.me.id(), ownName);
    EXPECT_FALSE(Prefs::hasKey(DBParse::prefsFileUrlKey));

    second.social = proof;
    ASSERT_TRUE(switchTo(*online));
    EXPECT_EQ(second.me.id(), device.me.id());
    EXPECT_EQ(second.me.numCoins(), 900U);
    EXPECT_EQ(second.me.stats2.byLanguage("en").numWins, 40U);
    EXPECT_EQ(rowsOf(ownName), "0");
    // Saving and reading back shows that the second device can write to the account it took over.
    ASSERT_TRUE(save(second));
    EXPECT_EQ(second.await<Text>([&](auto done) { second.db->getPrefs(second, done); }), second.me.toJson());

    const std::string saveName = online->prefs.substr(online->prefs.rfind('/'));
    for (const std::string& secret : {services.setting("prefixRoot"), services.setting("restApiKey"), saveName, proof,
                                      *second.platform->credentials().get(DBParse::prefsParseDBPassword)}) {
        EXPECT_FALSE(log.contains(secret)) << secret;
    }
}

TEST_F(DBParseLive, DeletionLogsInIfNeedBeAndLeavesNothing) {
    ASSERT_TRUE(save(device));
    // The new client has not logged in yet, so deleteAccount has to do that first.
    device.newClient();
    EXPECT_TRUE(device.await<bool>([&](auto done) { device.db->deleteAccount(device, done); }));
    EXPECT_EQ(rowsOf(device.me.id()), "0");
    EXPECT_FALSE(device.platform->credentials().get(DBParse::prefsParseDBPassword));
    EXPECT_FALSE(device.await<Text>([&](auto done) { device.db->getPrefs(device, done); }));
}

}  // namespace
