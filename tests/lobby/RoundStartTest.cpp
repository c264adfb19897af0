// The ways from a mode's tile to its round.
#include <gmock/gmock.h>

#include "lobby/LobbyFixture.h"

using testing::ElementsAre;

namespace {

// Tests set up records or remote switches before or through enterLobby, then go by taps to a round
// and compare it with the option, category or level that was chosen.
class RoundStartTest : public LobbyFixture {
protected:
    // The screen with the categories must be the top frame and hold at least count tiles, since
    // the children are read by index.
    static std::vector<std::string> firstTiles(int count) {
        const Node& grid = FrameBase::frameTop()->find("scrollCat/content");
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(grid.child(i).name());
        return names;
    }

    /// Leaves a classic round with one word found, by killing the game.
    void abandonRound() {
        enterLobby();
        startRound(PuzzleMode::classic);
        findWord();
        enterLobby();
    }
};

TEST_F(RoundStartTest, EverySinglePlayerModeReachesItsBoard) {
    for (const PuzzleMode mode : kPuzzleModes) {
        if (mode == PuzzleMode::multiplayer) continue;
        SCOPED_TRACE(nameOf(mode));
        enterLobby();
        startRound(mode, Difficulty::easy);
        // Compares addresses: the round must point to the mode's own option, not to an equal copy.
        EXPECT_EQ(round()->spec, &option(mode));
        EXPECT_TRUE(findWord());
        EXPECT_EQ(round()->numWordsFound(), 1);
    }
}

TEST_F(RoundStartTest, ALevelTakesItsNumberAndSizeFromTheRoundsPlayed) {
    // Levels count from 0 inside and from 1 on screen: 15 rounds played show as "Level 16", and 16
    // rounds played give mapLevel 16 further down.
    enterLobby([] { statsOf(PuzzleMode::arcade).numPlayed = 15; });
    openMode(PuzzleMode::arcade);
    EXPECT_EQ(textOf("txtlwl"), "Level 16");
    tap("btnConfirm");
    waitFor("PopupBoardInfo");
    wait(1);
    const PuzzleOption& rules = *round()->spec->subSpec;
    EXPECT_EQ(round()->state.cache->dims, Ivec2(8, 8));
    EXPECT_EQ(round()->spec->themeForBoard, rules.theme);
    EXPECT_EQ(textOf("PopupBoardInfo/txtLevel"), "Level 16");
    EXPECT_EQ(textOf("txtInfoLower"), rules.trDesc());
    // The back key closes the card at most; only btnPlay is to release the board.
    back();
    EXPECT_TRUE(round()->ignoreInputs) << "the round waits for the card's button";
    tap("PopupBoardInfo/btnPlay");

    // An unchanged number of frames shows that the next level takes the place of the current one
    // instead of piling another board on top.
    const int frames = FrameBase::numFrames;
    statsOf(PuzzleMode::arcade).numPlayed = 16;
    lobby().goToDirectlyNextLevelForProgressGame();
    waitFor("PopupBoardInfo");
    EXPECT_EQ(round()->mapLevel, 16);
    EXPECT_EQ(FrameBase::numFrames, frames);
}

TEST_F(RoundStartTest, ALevelWithoutAFittingCategoryLeavesTheLobbyUsable) {
    layoutGroup("GroupA");
    enterLobby();
    // Empties the language's categories but keeps them aside, because the second half needs one
    // round that does start.
    const auto categories = std::exchange(language().specMain.categories, {});
    for (const char* tile : {"btnZen", "mosaic"}) {
        tap(tile);
        dismissNotice("WARN#Something-went-wrong");
        EXPECT_EQ(top(), "newLobby");
    }

    language().specMain.categories = categories;
    tap("btnZen");
    waitFor("Board");
    wait(2);
    // Now the categories vanish while a board is open, so the failure must lead from the round
    // back to the lobby, not just keep the player there.
    language().specMain.categories.clear();
    lobby().goToDirectlyNextLevelForProgressGame();
    dismissNotice("WARN#Something-went-wrong");
    EXPECT_EQ(top(), "newLobby");
}

TEST_F(RoundStartTest, AnUnfinishedRoundIsContinuedOrDiscarded) {
    abandonRound();
    tap("btnPlay");
    tap("btnYes");
    waitUntil([] { return round() && round()->numWordsFound() == 1; }, "the saved round");
    wait(2);

    // The continued round was not finished either, so a fresh start offers it again, and this time
    // it is declined.
    enterLobby();
    tap("btnPlay");
    tap("btnNo");
    EXPECT_EQ(top(), "SubCatScreen");
    EXPECT_EQ(option(PuzzleMode::classic).datPersistent(), "");
}

TEST_F(RoundStartTest, ADamagedSavedRoundGivesWayToTheCategories) {
    // The JSON breaks off after its first key and cannot be parsed. Agreeing to continue must then
    // lead to the same screen as declining.
    enterLobby([] { option(PuzzleMode::classic).datPersistent("{\"cache\":"); });
    tap("btnPlay");
    tap("btnYes");
    EXPECT_EQ(top(), "SubCatScreen");
}

TEST_F(RoundStartTest, TheLobbyTakesNoTapWhileAScreenSlidesOverIt) {
    enterLobby();
    // The tile's place is noted while the lobby is still at rest, as the second tap has to hit
    // that point during the slide. Had it opened a second screen, the single back() would not
    // reach the lobby.
    const Vec2 otherMode = see("popularModes/mosaic")->rect.center();
    tapAt(see("btnPlay")->rect.center());
    EXPECT_FALSE(see("btnSideMenu")->tappable);
    tapAt(otherMode);
    back();
    waitFor("newLobby");
    EXPECT_TRUE(see("btnSideMenu")->tappable);
}

TEST_F(RoundStartTest, TwoQuickDifficultyPressesStartOneRound) {
    enterLobby([] {
        // 754,000 ms are 12:34 and 61,000 ms are 01:01. The tile shows the better of the two,
        // whereas the dialog shows the time of the difficulty pressed, so 12:34 there proves that
        // easy was taken.
        Stats2::BySubCat& animals = statsOf(PuzzleMode::classic).find("ANIMALS");
        animals.find(Difficulty::easy).bestTimeMillis = 754'000;
        animals.find(Difficulty::medium).bestTimeMillis = 61'000;
    });
    openMode(PuzzleMode::classic);
    EXPECT_EQ(textOf("ANIMALS/txtScore"), "01:01");
    EXPECT_FALSE(see("MOVIES/txtScore"));
    tap("ANIMALS");
    tapAt(see("easy")->rect.center());
    tapAt(see("advanced")->rect.center());
    wait(0.3);
    EXPECT_EQ(textOf("txtBestScore"), "Best time 12:34");
    // The start is delayed: after 0.3 seconds there is no round yet, which leaves room for the
    // second press.
    EXPECT_EQ(round(), nullptr);

    wait(3);
    EXPECT_EQ(FrameBase::numFrames, 3);
    EXPECT_EQ(round()->difficultySpec->mode, Difficulty::easy);
    EXPECT_EQ(round()->subCat->type, "ANIMALS");
}

TEST_F(RoundStartTest, ClosingTheDifficultyDialogTakesTheChoiceBack) {
    enterLobby();
    openMode(PuzzleMode::classic);
    tap("ANIMALS");
    tapAt(see("easy")->rect.center());
    // Closes the dialog within the delay between the press and the start; the two seconds that
    // follow would be enough for a round to appear if the choice still held.
    wait(0.35);
    tap("btnClose");
    wait(2);
    EXPECT_EQ(top(), "SubCatScreen");
}

TEST_F(RoundStartTest, OnlyDifficultiesWhoseBoardHoldsAWordAreOffered) {
    enterLobby([] {
        auto longWords = std::make_shared<PuzzleSource>();
        longWords->type = "ANIMALS";
        // The words have 9 and 12 letters, so a board must have room for at least 9 in a line.
        longWords->words = {"CROCODILE", "HIPPOPOTAMUS"};
        language().specMain.categories = {longWords};
    });
    openMode(PuzzleMode::classic);
    tap("ANIMALS");
    EXPECT_FALSE(see("beginner") || see("easy"));
    EXPECT_TRUE(see("medium") && see("advanced"));
}

TEST_F(RoundStartTest, AModeWithItsTutorialAheadStartsAtBeginnerAtOnce) {
    enterLobby([] {
        Prefs::setInt("tutorial-completed-blitz", 0);
        // The stored preference is advanced on purpose: the tutorial has to override it, and
        // without showing the difficulty dialog.
        Prefs::difficulty(Difficulty::advanced);
    });
    openMode(PuzzleMode::blitz);
    tap("ANIMALS");
    EXPECT_EQ(top(), "Board");
    EXPECT_EQ(round()->difficultySpec->mode, Difficulty::beginner);
}

TEST_F(RoundStartTest, AStoryCardStartsTheNextStoryUntilThereIsNone) {
    enterLobby([] {
        // The 99 rounds stand for more than the category has stories, and the progress must stop
        // at the total instead of showing 99.
        statsOf(PuzzleMode::story).find("FABLES").find(Difficulty::easy).numPlayed = 99;
        statsOf(PuzzleMode::story).find("MYSTERY").find(Difficulty::easy).numPlayed = 2;
    });
    openMode(PuzzleMode::story);
    wait(0.5);
    const std::string total = std::to_string(language().storyCats().front()->stories.size());
    EXPECT_EQ(textOf("FABLES/txtProgress"), total + "/" + total);
    EXPECT_EQ(textOf("FABLES/txtProgressHint"), Ext::tr("NOS#Congratulations"));
    tapAt(see("FABLES/txtName")->rect.center());
    EXPECT_EQ(top(), "SubCatScreen");

    tap("MYSTERY");
    tap("medium");
    waitFor("Board");
    // Two stories were played at easy, yet medium goes on with index 2, the third story: the count
    // runs across the difficulties.
    EXPECT_EQ(round()->subCat->type, language().storyCats().at(1)->stories.at(2).title());
}

TEST_F(RoundStartTest, RemoteSwitchesOrderTheCategories) {
    remote("isSubCategoriesShuffled", "true");
    enterLobby();
    openMode(PuzzleMode::classic);
    const std::vector<std::string> today = firstTiles(8);
    EXPECT_EQ(today.front(), "MISCELLANEOUS");
    tap("btnHeaderBack");
    openMode(PuzzleMode::blitz);
    EXPECT_EQ(firstTiles(8), today);

    // A day later the order must differ, while within one day two modes share it.
    options.platform.now = options.platform.now->addDays(1);
    enterLobby();
    openMode(PuzzleMode::classic);
    EXPECT_NE(firstTiles(8), today);

    // The shuffle is not switched off here, so the fixed order has to win over it.
    remote("isSubCategoryCustomLayoutEnabled", "true");
    enterLobby();
    openMode(PuzzleMode::classic);
    EXPECT_THAT(firstTiles(5), ElementsAre("MISCELLANEOUS", "CAPITALS", "MOVIES", "ANIMALS", "FOOD"));
}

TEST_F(RoundStartTest, TheWheelPlaysTheCategoryUnderItsPointer) {
    enterLobby();
    openMode(PuzzleMode::mosaic);
    EXPECT_FALSE(see("PopUpMosaicGame/btnPlay"));
    tap("btnSpin");
    back();
    EXPECT_EQ(top(), "PopUpMosaicGame") << "there is no leaving while it spins";
    tap("PopUpMosaicGame/btnPlay");
    waitFor("Board");

    // The pointer is at the top of the wheel, so the slot whose icon has the greatest y is the
    // chosen one. The wheel's popup is still in the frame stack beneath the board.
    const auto height = [](const Node* slot) { return slot->find("categoryIcon").canvasPosition().y; };
    const Node* highest = std::ranges::max(FrameBase::frameStack[1]->find("slots").children(), {}, height);
    EXPECT_EQ(highest->find<Image>("categoryIcon").picture(), round()->subCat->icon());
}

TEST_F(RoundStartTest, TheWheelKeepsItsResultUntilTheLanguageChanges) {
    enterLobby();
    openMode(PuzzleMode::mosaic);
    tap("btnSpin");
    wait(6);
    const std::string result = textOf("selectedCategoryText");
    tap("btnClose");
    openMode(PuzzleMode::mosaic);
    EXPECT_EQ(textOf("selectedCategoryText"), result);
    tap("btnClose");

    // A category belongs to its language, so the old result must be dropped and the next one must
    // come from the new language's list.
    MonoBehave::main().setLanguage("ru", false);
    openMode(PuzzleMode::mosaic);
    EXPECT_FALSE(see("PopUpMosaicGame/btnPlay") || see("selectedCategoryText"));
    tap("btnSpin");
    wait(6);
    EXPECT_THAT(language().subCats(), testing::Contains(lobby()._mosaicModeSubCat));
}

TEST_F(RoundStartTest, EveryLanguageHasALevelAtEveryBoardSize) {
    enterLobby();
    for (const LangSpec& spec : I18n::langSpecs()) {
        MonoBehave::main().setLanguage(spec.code, false);
        for (const int level : {0, 10, 30, 1000}) {
            SCOPED_TRACE(spec.code + " " + std::to_string(level));
            for (const PuzzleMode rules : {PuzzleMode::classic, PuzzleMode::freeDraw, PuzzleMode::challange}) {
                EXPECT_TRUE(lobby().genProgressiveGamePuzzle(option(PuzzleMode::arcade), level, rules));
            }
            EXPECT_TRUE(newLobby::GenerateZenMode(option(PuzzleMode::zen), level, PuzzleMode::zen));
            EXPECT_TRUE(newLobby::GenerateRevealMode(option(PuzzleMode::reveal), level, PuzzleMode::reveal));

            // mosaicCategories takes no level as an argument, so the number of rounds played has
            // to be set before the call.
            statsOf(PuzzleMode::mosaic).numPlayed = static_cast<std::uint32_t>(level);
            const std::vector<PuzzleSourcePtr> eligible = lobby().mosaicCategories();
            // Has to end the test when the list is empty, because back() on an empty vector is
            // undefined. The last category then takes the place of a spin's result.
            ASSERT_FALSE(eligible.empty());
            lobby()._mosaicModeSubCat = eligible.back();
            EXPECT_TRUE(lobby().genProgressiveGamePuzzle(option(PuzzleMode::mosaic), level, PuzzleMode::mosaic));
        }
    }
}

}  // namespace
