// A fixture for the daily screens: the real game against the real backend, with empty score tables.
#pragma once

#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "engine/platform/Platform.h"
#include "support/BackendProxy.h"
#include "support/LiveServices.h"
#include "support/RoundTest.h"

class DailyLive : public RoundTest {
protected:
    static constexpr const char* kToday = "2024-06-12";

    DailyLive() {
        live.clearScores();
        options.platform.settingsFile = proxy.settingsFile();
    }

    /// Starts the game on that player's own device. Group A has the daily tab, and no lock on it.
    void arrive(const std::string& player, const std::string& layoutGroup = "GroupA") {
        if (running()) EXPECT_EQ(driver().takeErrors(), std::vector<std::string>());
        options.platform.dataDir = folder().path(player);
        options.platform.remoteOverrides = {{"UILayoutTestv1", layoutGroup}};
        // A high level, so that no level-up comes between a round and its result.
        enterLobby([] { me().level(90); });
        settle();
        me().name(player);
    }

    void settle() {
        waitUntil([] { return !engine::platform().busy(); }, "the server's answers");
    }

    /// Plays the round that is starting, and waits for its result with whatever the server answers. It takes as long
    /// as finding the words takes, and `thinkingSeconds` more.
    void win(double thinkingSeconds = 0) {
        waitForRound();
        wait(kDailyFindingSeconds + thinkingSeconds);
        finishRound();
        waitFor("PopupGameResultDaily");
        wait(1);
        settle();
    }

    /// Waits for the toast or the message dialog with that key's text, and closes it.
    void dismiss(const char* key) {
        waitUntil([&] { return seesText(Ext::tr(key)); }, key);
        tap(drive::dialogName() == "PopupMsg" ? "PopupMsg/btn" : "btnDismiss");
    }

    /// The texts of all visible labels of that name, in drawing order.
    static std::vector<std::string> textsOf(const std::string& name) {
        std::vector<std::string> texts;
        for (const drive::SeenNode& seen : drive::look()) {
            if (seen.path.ends_with("/" + name) && !seen.text.empty()) texts.push_back(seen.text);
        }
        return texts;
    }

    LiveServices& live = LiveServices::shared();
    BackendProxy proxy;
};
