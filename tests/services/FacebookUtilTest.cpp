#include "services/social/FacebookUtil.h"

#include <gmock/gmock.h>

#include "backend/TestDevice.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "services/social/LoopbackRedirect.h"
#include "support/HttpListener.h"
#include "support/LiveServices.h"

using testing::ElementsAre;

namespace {

class FacebookUtilLive : public testing::Test {
protected:
    void startWrapper() {
        network = std::make_unique<FacebookUtil>(
            [this](const std::string& id, const std::string& name, const std::string& mail) {
                logins.push_back(id + "|" + name + "|" + mail);
            });
    }

    bool logIn(const std::string& account) {
        return device.await<bool>([&](auto done) {
            network->loginFetchName(device, done);
            LiveServices::pickSocialAccount(account);
        });
    }

    std::vector<std::string> friendNames() {
        std::vector<std::string> names;
        for (const SlimUser& person : *network->cachedFriends) names.push_back(person.name());
        return names;
    }

    void SetUp() override { startWrapper(); }

    TestDevice device{LiveServices::shared().options()};
    std::unique_ptr<FacebookUtil> network;
    std::vector<std::string> logins;
};

TEST_F(FacebookUtilLive, ALoginLastsAcrossRunsAndALogoutForgetsThePerson) {
    ASSERT_TRUE(logIn("1001"));
    EXPECT_TRUE(network->hasFriendsPermission());
    startWrapper();
    device.platform.settle();
    ASSERT_TRUE(network->hasFriends());
    EXPECT_THAT(friendNames(), ElementsAre("Ben Okafor", "Çiğdem Yıldız"));

    const auto picture = device.await<std::optional<std::string>>(
        [&](auto done) { network->downloadPic(device, "1002", done, 64, 64); });
    EXPECT_THAT(picture, testing::Optional(testing::StartsWith("\x89PNG")));
    EXPECT_TRUE(device.await<bool>([&](auto done) { network->shareScreenshot(device, *picture, done); }));

    network->requestFriends(device, {}, true);
    network->logout();
    EXPECT_FALSE(device.await<bool>([&](auto done) { network->shareScreenshot(device, *picture, done); }));
    EXPECT_FALSE(network->hasFriends());
    ASSERT_TRUE(logIn("1003"));
    EXPECT_THAT(friendNames(), ElementsAre("Ada Marsh", "Ben Okafor"));
    EXPECT_THAT(logins,
                ElementsAre("1001|Ada Marsh|ada@example.com", "1001|Ada Marsh|ada@example.com", "1003|Çiğdem Yıldız|"));
}

TEST_F(FacebookUtilLive, ARefusedForgedOrAbandonedLoginFails) {
    EXPECT_FALSE(logIn("none"));
    EXPECT_FALSE(device.await<bool>([&](auto done) {
        network->login(device, done);
        engine::HttpRequest forged;
        forged.url = LoopbackRedirect::parseQuery(device.platform->device().openedUrls().back())["redirect_uri"] +
                     "?code=1&state=guess";
        EXPECT_EQ(engine::Http::sendBlocking(forged).status, 404);
        network.reset();
    }));

    device.platform->credentials().set("social-login", R"({"access_token":"expired","user_id":"1001"})");
    startWrapper();
    device.platform.settle();
    EXPECT_FALSE(network->loggedIn());
    EXPECT_THAT(logins, testing::IsEmpty());
}

TEST(FacebookUtil, StrangeFriendListsAreNotCachedAndEventsNeedAnAddress) {
    TestDevice device;
    FacebookUtil(FacebookUtil::OnLogin{}).sendSelectMode("zen", "en");
    EXPECT_EQ(device.platform->http().pending(), 0);

    HttpListener graph;
    device.platform->settings().set("socialAddress", graph.url());
    device.platform->credentials().set("social-login", R"({"access_token":"token","user_id":"1"})");
    FacebookUtil network(FacebookUtil::OnLogin{});
    device.platform.settle();
    for (const char* body : {R"({"error":{},"data":[]})", R"({"data":5})", "", "[1]"}) {
        graph.reply(200, body);
        EXPECT_FALSE(device.await<FacebookUtil::Friends>([&](auto done) {
            network.requestFriends(device, done, false);
        })) << body;
    }
    network.sendAdventureLog(3, "en");
    device.platform.settle();
    const auto event = LoopbackRedirect::parseQuery("?" + graph.requests().back().body);
    EXPECT_THAT(event, ElementsAre(testing::Pair("event", "Level Completed"),
                                   testing::Pair("parameters", R"({"Level":3,"lang":"en"})")));
}

}  // namespace
