/*
 * Walks through the screens around the game proper, from loading and onboarding to the avatar
 * chooser and the developer panel. Onboarding and avatars are pushed as frames over the stage, so
 * the stage being on top again shows that such a screen has closed. Choices are read back from
 * Prefs as well as from memory, to tell a saved change from a merely visible one.
 */
#include "core/Main.h"
#include "core/frames/Avatars.h"
#include "core/onboarding/Intro.h"
#include "core/onboarding/Loading.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "support/StageTest.h"

namespace {

class CoreScreensTest : public StageTest {
protected:
    // Drags sideways from the middle in two equal steps, so -100 goes from 540 over 490 to 440 and
    // turns to the next page. The wait lets the page come to rest.
    void swipe(float by) {
        drag({{540, 600}, {540 + by / 2, 600}, {540 + by, 600}});
        wait(0.7);
    }
    static FatUser& me() { return *MonoBehave::main().me; }
};

TEST_F(CoreScreensTest, TheLoadingScreenTypesItsTitleAndRunsForItsClip) {
    Loading& loading = *hierarchy().loading;
    loading.load();
    wait(0.15);
    // The title is typed letter by letter: four of its eight letters stand after 0.15, and all of
    // them by 0.55, when the clip is over as well.
    EXPECT_EQ(textOf("Loading/txtMain"), "LUMI");
    EXPECT_TRUE(loading.inProgress());
    wait(0.4);
    EXPECT_EQ(textOf("Loading/txtMain"), "LUMIGRID");
    EXPECT_FALSE(loading.inProgress());
    loading.DestroySelf();
    EXPECT_EQ(loading.find<Image>("glass").picture(), "");
}

TEST_F(CoreScreensTest, TheOnboardingTurnsBySwipesAndStartsOnlyFromItsLastPage) {
    Intro& intro = hierarchy().onceIntro();
    FrameBase::framePush(intro, true);
    // One page forward and one back, so the loop below starts at page 0 again.
    swipe(-100);
    swipe(100);
    for (int page = 0; page < 5; ++page) {
        // Taps the place of the lower button on pages 0 to 4, where it must do nothing. Taps count
        // downwards and the canvas upwards, so a canvas height of 200 becomes 1920 - 200 = 1720.
        tapAt(intro.find("btnLower").canvasPosition() * Vec2{1, -1} + Vec2{0, 1920});
        wait(0.7);
        ASSERT_EQ(intro.pageIndex, page);
        ASSERT_TRUE(intro.isFrameTop());
        EXPECT_TRUE(see("btnSkip"));
        swipe(-100);
    }
    EXPECT_EQ(textOf("txtUpper"), "In nine languages");
    EXPECT_FALSE(see("btnSkip"));
    tap("btnLower");
    EXPECT_TRUE(stage->isFrameTop());

    FrameBase::framePush(hierarchy().onceIntroOld(), true);
    tap("btnSkip");
    EXPECT_TRUE(stage->isFrameTop());
}

TEST_F(CoreScreensTest, EveryOnboardingTextFitsInEveryLanguage) {
    for (const std::string& code : Conf::supportedLanguages()) {
        MonoBehave::main().setLanguage(code, false);
        for (Pager* pager : std::initializer_list<Pager*>{&hierarchy().onceIntro(), &hierarchy().onceIntroOld()}) {
            FrameBase::framePush(*pager, true);
            for (int page = 0; page < pager->pageCount; ++page) {
                // Positions are given in normalized scroll units, so page 3 lies at three times
                // the advance of one page.
                pager->snapTo(static_cast<float>(page) * pager->pageAdvNormalized(), 0.01f);
                wait(0.05);
                EXPECT_THAT(overflowing(), testing::IsEmpty()) << code << page;
                // Text keys have the form INTRO#Skip, so a visible # means that a translation was
                // not found.
                EXPECT_FALSE(seesText("#")) << code << page;
            }
        }
    }
}

TEST_F(CoreScreensTest, AChosenAvatarIsSavedAndClosingChangesNothing) {
    hierarchy().avatars().asFramePush();
    wait(0.7);
    EXPECT_TRUE(see("avatar0") && see("avatar10000") && !see("avatar-1"));
    tap("btnFemale");
    EXPECT_FALSE(see("avatar10000"));
    tap("avatar20003");
    EXPECT_TRUE(stage->isFrameTop());
    // Read from the store, not from the player in memory, to prove that the choice was saved.
    EXPECT_EQ(FatUser::fromPrefs().avatarIdx(), 20003);

    hierarchy().avatars().asFramePush();
    wait(0.7);
    tap("btnClose");
    EXPECT_TRUE(stage->isFrameTop());
    EXPECT_EQ(me().avatarIdx(), 20003);
}

TEST_F(CoreScreensTest, ATextOnScreenFollowsALanguageSwitch) {
    // Built from a key instead of fixed words, which is what lets the text change with the
    // language.
    build(stage->node(), "<text name='word' key='INTRO#Skip'/>");
    EXPECT_EQ(textOf("word"), "Skip");
    MonoBehave::main().setLanguage("de", false);
    EXPECT_EQ(textOf("word"), "Überspringen");
}

TEST_F(CoreScreensTest, TheDeveloperPanelIsInDebugBuildsOnly) {
#ifdef NDEBUG
    EXPECT_FALSE(see("btnControlPanel"));
#else
    const auto press = [this](const std::string& option) {
        tap("btnControlPanel");
        tap(option);
        // This text belongs to the open panel, so its absence shows that choosing an option has
        // closed it.
        EXPECT_FALSE(see("txtFPS"));
    };
    const std::uint32_t coins = me().numCoins();
    press("AddCoins");
    EXPECT_EQ(FatUser::fromPrefs().numCoins(), coins + 5000);

    Stats2::Counter& played = me().stats2.byLanguage("en").find(PuzzleMode::zen).numPlayed;
    played = 3;
    press("DecreaseZenModeLevelBy10");
    // Taking 10 from 3 stops at 0 and does not wrap round as a plain unsigned subtraction would.
    EXPECT_EQ(played, 0U);

    press("DeleteAccount");
    // The new account starts with the balance from before the 5000 coins were added.
    EXPECT_EQ(me().numCoins(), coins);
#endif
}

}  // namespace
