/*
 * Checks the services that Main offers the rest of the game, from startup and saving to timed
 * calls, downloads and round statistics. A second launch within a test acts as a restart: what was
 * stored survives it, and main() and me() then give the newly started game's objects. Many tests
 * step single frames through frames(), so they can state by which frame something must have
 * happened.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/ImageExt.h"
#include "engine/draw/Assets.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "puzzle/I18n.h"
#include "puzzle/Logic.h"
#include "puzzle/Puzzle.h"
#include "support/GameTest.h"
#include "support/HttpListener.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;

class MainTest : public GameTest {
protected:
    static Main& main() { return MonoBehave::main(); }
    // Fetched anew on each call, so that it gives the current player after another launch too.
    static FatUser& me() { return *main().me; }

    void frames(int count) {
        for (int i = 0; i < count; ++i) driver().frame();
    }
};

TEST_F(MainTest, StartsInTheSystemLanguageAndOpensTheGateAtOnce) {
    const LogCapture log;
    options.platform.systemLanguage = "Spanish";
    options.platform.remoteOverrides = {{"UILayoutTestv1", "GroupG"}};
    launch();
    frames(2);
    EXPECT_FALSE(log.contains("######## exception"));
    EXPECT_TRUE(main().isGameStarted());
    EXPECT_TRUE(main().AbTest->isGroupG());
    EXPECT_EQ(me().lang(), "es");

    // The first launch has stored its language, so a different system language no longer has a say
    // and Spanish stays.
    options.platform.systemLanguage = "German";
    launch();
    EXPECT_EQ(main().i18n->now->spec.code, "es");
    EXPECT_EQ(me().stats2.numLaunches, 2U);
}

TEST_F(MainTest, AChangeToThePlayerIsOnDiskByTheEndOfItsFrame) {
    launch();
    frames(2);
    // The change is made from a delayed call so that it happens within a frame. The one frame that
    // follows has to both run it and save the result.
    main().addDelayed(main(), [] {
        me().addCoins(70);
        ++me().stats2.byCurrentLanguage().find(PuzzleMode::adventure).numPlayed;
    });
    frames(1);
    EXPECT_EQ(Prefs::user(), me().toJson());
    launch();
    EXPECT_EQ(me().numCoins(), 70U);
    EXPECT_EQ(me().stats2.byCurrentLanguage().find(PuzzleMode::adventure).numPlayed, 1U);
}

TEST_F(MainTest, RepairsAnImpossibleBalanceAndLanguage) {
    launch();
    // This still fits into 32 unsigned bits, whose maximum is 4,294,967,295, so it is stored
    // unwrapped and it is the next launch that replaces it with 5000.
    me().numCoins(4'000'000'000);
    me().lang("xx");
    // Writes the bad values out directly, so that the next launch is the one to meet them.
    me().toPrefs();
    launch();
    EXPECT_EQ(me().numCoins(), 5000U);
    EXPECT_EQ(me().lang(), "en");
}

TEST_F(MainTest, StartsOverWhenInitRunsOnAnEmptiedStore) {
    launch();
    me().addCoins(70);
    frames(1);
    // The player in memory still holds 70 coins here. init() must start from the emptied store and
    // not write that balance back.
    Prefs::deleteAll();
    main().init();
    frames(2);
    EXPECT_EQ(FatUser::parse(Prefs::user())->numCoins(), 0U);
}

TEST_F(MainTest, ImportsTheEarlierVersionsSettingsOnce) {
    launch();
    engine::platform().files().write("settings", R"(return {
-- Table: {1}
{
   ["username"]="Ada",
   ["sound"]="OFF",
   ["game_played_count"]=6,
   ["selected_language"]="tr",
},
})");
    launch();
    // The earlier launch has already settled the question of old settings, so a file that turns up
    // later is ignored.
    EXPECT_FALSE(me().giderosUser());

    // Clearing the flag allows the import again, and the frame after it saves the change before
    // the restart.
    me().giderosRecovered(false);
    frames(1);
    launch();
    EXPECT_TRUE(me().giderosUser() && me().giderosRecovered());
    // A game_played_count of 6 comes out as level 2 with 50 points of experience.
    EXPECT_EQ(std::tuple(me().nameGideros(), me().level(), me().xp()), std::tuple("Ada", 2U, 50U));
    EXPECT_EQ(main().i18n->now->spec.code, "tr");
    EXPECT_FALSE(Prefs::soundMode());
}

TEST_F(MainTest, APictureIsDownloadedOnceAndAFailureNeverAnswers) {
    launch();
    std::string png;
    // The game's own screenshot supplies a genuine PNG for the host to serve.
    main().screenshot(main(), [&png](std::string bytes) { png = std::move(bytes); });
    frames(2);
    ASSERT_TRUE(png.starts_with("\x89PNG"));

    // One path fails with 404, one succeeds with a body that is no picture, and the others return
    // the PNG.
    HttpListener host([&png](const HttpListener::Request& request) {
        return HttpListener::Reply{request.path == "/missing" ? 404 : 200, request.path == "/text" ? "hello" : png};
    });
    std::vector<std::string> pictures;
    const auto download = [&](const std::string& key) {
        const auto keep = [&pictures](const std::string& picture) { pictures.push_back(picture); };
        ImageExt::downloadSprite(main(), host.url("/" + key), keep, key);
        engine::platform().settle(5);
    };
    for (const char* key : {"missing", "text", "face", "face"}) download(key);
    // Four downloads make three requests, for missing, text and the first face, as the second face
    // comes from the stored picture. Only the two calls for face answer, which gives two pictures.
    EXPECT_EQ(host.requests().size(), 3U);
    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_TRUE(engine::scene().assets().hasPicture(pictures[1]));
}

TEST_F(MainTest, AnActionEndsAtExactlyOneAndNeverOutlivesItsOwner) {
    launch();
    std::vector<float> steps;
    int ends = 0;
    // Held by pointer so that the owner can be ended in the middle of the test.
    auto owner = std::make_unique<engine::Lifetime>();
    const auto record = [&steps](float k, QuorAct&) { steps.push_back(k); };
    // With 0.1 for both the delay and the length, five frames pass without a step and ten more are
    // enough to finish.
    const QuorAct& first = main().addAction(*owner, record, 0.1f, 0.1f, [&ends](QuorAct&) { ++ends; });
    frames(5);
    EXPECT_TRUE(steps.empty());
    frames(10);
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    // The final step must be exactly 1 and come once, so that whatever the action moves lands on
    // its end value.
    EXPECT_EQ(std::ranges::count(steps, 1.f), 1);
    EXPECT_EQ(ends, 1);

    steps.clear();
    // A finished action's object is used again for the next one, so a reference kept from
    // addAction may later stand for a different action.
    EXPECT_EQ(&main().addAction(*owner, record, 1), &first);
    // The owner goes before the new action has had a frame, and the action must then be dropped
    // without a single step.
    owner.reset();
    frames(2);
    EXPECT_TRUE(steps.empty());
}

TEST_F(MainTest, DelayedCallsRunOneAFrameAndSurviveAFailure) {
    launch();
    frames(2);
    std::vector<int> order;
    main().addDelayed(main(), [&order] { order.push_back(1); });
    main().addDelayed(main(), [] { throw std::runtime_error("boom"); });
    main().addDelayed(main(), [&order] { order.push_back(3); });
    // The first frame runs the first call and the second frame is used up by the one that throws.
    // The last call follows on the third frame, so a failure costs its own turn but does not hold
    // up the queue.
    frames(2);
    EXPECT_THAT(order, ElementsAre(1));
    frames(1);
    EXPECT_THAT(order, ElementsAre(1, 3));
    EXPECT_THAT(driver().takeErrors(), ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(MainTest, ALostRoundSetsNoBestTimeAndAStoryCountsUnderItsCategory) {
    launch();
    const auto& category = main().i18n->now->storyCats().at(0);
    PuzzleOption& option = *MonoBehave::hierarchy().logic->puzzleSpecByMode(PuzzleMode::story);
    // Makes story rounds count by category, which is why the slot below is looked up by the
    // category's type.
    option.hasStatBySubCategory = true;
    const auto round = std::make_shared<Puzzle>(Difficulty::easy, category->story(1), option, 1);
    // The lost round is the shorter one, so it would take the best time if losses counted. Words
    // and time still add up over both: 3 + 15 = 18 and 4,000 + 90,000 = 94,000.
    main().onPuzzleEnd(*round, 3, 0, false, 4'000);
    main().onPuzzleEnd(*round, 15, 0, true, 90'000);

    FatUser saved = FatUser::parse(Prefs::user()).value();
    const Stats2::Slot& slot = saved.stats2.byLanguage("en").find(PuzzleMode::story).find(category->type);
    EXPECT_EQ(std::tuple(slot.numPlayed, slot.numWins, slot.numWordsFound), std::tuple(2U, 1U, 18U));
    EXPECT_EQ(std::tuple(slot.bestTimeMillis, slot.totalMillis), std::tuple(90'000U, 94'000U));
}

TEST_F(MainTest, AcceptingAnUpdateOpensTheStore) {
    // A minimum version leads to a dialog with a confirm button, a latest version to a yes or no
    // question. The 7.0 below must be above the game's own version for either to appear.
    for (const auto& [key, dialog, button] : {std::tuple{"min_version_android", "PopupConfirm", "btnConfirm"},
                                              {"last_version_android", "PopupYesNo", "btnYes"}}) {
        options.platform.remoteOverrides = {{key, "7.0"}};
        launch();
        wait(5);
        waitFor(dialog);
        tap(button);
        EXPECT_THAT(engine::platform().device().openedUrls(), ElementsAre("market://details?id=com.corvell.lumigrid"));
    }
}

TEST_F(MainTest, SignsUpOnceTheNetworkComesBack) {
    HttpListener backend;
    // The reply's content does not matter here, only that a request arrives.
    backend.reply(500, "{}");
    launch();
    engine::platform().settings().set("prefixRoot", backend.url());
    // Cut before a frame has run, so that no sign-up can slip out beforehand.
    engine::platform().device().forceReachable(false);
    wait(11);
    EXPECT_TRUE(backend.requests().empty());

    engine::platform().device().forceReachable(true);
    wait(10);
    waitUntil([&backend] { return !backend.requests().empty(); }, "a sign-up");
    EXPECT_EQ(backend.requests()[0].path, "/users");
}

}  // namespace
