// One installation of the game without its screens: a platform, a player record and a backend client.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/BackendHost.h"
#include "backend/DBParse.h"
#include "core/records/FatUser.h"
#include "engine/platform/Settings.h"
#include "support/TestPlatform.h"

/// The newest device is the live one, so tests with two of them use one after the other.
class TestDevice : public BackendHost, public engine::Lifetime {
public:
    TestPlatform platform;
    FatUser me;
    std::string social;
    std::vector<std::string> friends;
    bool busy = false;
    std::unique_ptr<DBParse> db;

    explicit TestDevice(engine::PlatformOptions options = {}) : platform(std::move(options)) { newClient(); }

    /// As at a start of the game.
    void newClient() {
        db = std::make_unique<DBParse>(*this);
        db->fieldUsername = me.id();
    }

    void useBackend(const std::string& root) {
        platform->settings().set("prefixRoot", root);
        platform->settings().set("restApiKey", "TheRestKey");
        newClient();
    }

    /// Runs `call` with a callback, waits for its answer and every other reply, and gives the one answer that it got.
    /// The answers are shared with the callback, so that one that comes after this returns has somewhere to go.
    template <class Answer, class Call>
    Answer await(Call call) {
        const auto answers = std::make_shared<std::vector<Answer>>();
        call([answers](Answer answer) { answers->push_back(std::move(answer)); });
        EXPECT_TRUE(platform.settleUntil([&answers] { return !answers->empty(); })) << "no answer came";
        EXPECT_EQ(answers->size(), 1U);
        return answers->empty() ? Answer() : answers->front();
    }

    bool signIn() {
        const bool pass = await<bool>([this](auto done) {
            db->isAuthorized() ? db->login(*this, done, false) : db->auth(*this, done, "Player ", 3);
        });
        if (pass) me.id(db->fieldUsername);
        return pass;
    }

    std::optional<DBParse::Standing> postTime(int millis, engine::DateTime day) {
        return await<std::optional<DBParse::Standing>>([&](auto done) {
            db->setScore(*this, done, kTable, "en", "Zoë \"Z\"\\\n", "10003", false, millis, 7, day);
        });
    }

    static constexpr const char* kTable = "DailyPuzzleClassic";

    FatUser& player() override { return me; }
    std::string socialToken() override { return social; }
    std::vector<std::string> friendIds() override { return friends; }
    void forgetSocialLogin() override { social.clear(); }
    void hideBusyIndicator() override { busy = false; }
};
