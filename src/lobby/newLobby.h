// The home frame: it decides what the player sees first, knows the active mode, and starts every single-player round.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/frames/FrameBase.h"
#include "lobby/rules/LevelRules.h"
#include "puzzle/rules/content/PuzzleSource.h"

class CategoryItem;
class DailyTabHandler;
class DailyTabWarningIndicator;
class MainMenu;
class MainScreenLevelBar;
class Puzzle;
class PuzzleOption;
class TabGroup;

class newLobby : public FrameBase {
public:
    newLobby();

    /// One tile for each mode, in the order of `PuzzleMode`.
    std::vector<CategoryItem*> gameTypes;
    /// The mode that the lobby acts on. Never null.
    CategoryItem* activeCategoryItem = nullptr;
    MainMenu& mainMenu;
    TabGroup& tabGroup;
    DailyTabWarningIndicator& dailyTabIndicator;
    DailyTabHandler& dailyTabHandler;
    /// The word category of the next mosaic round.
    PuzzleSourcePtr _mosaicModeSubCat;

    /// The option of the active tile: the mode being played. Never null.
    PuzzleOption* activeCategory() const;

    // Start-up and the pages (newLobby.cpp)
    /// Starts the lobby; again after the account has been deleted.
    void manuelAwake();
    void showLoading();
    void hideLoading();
    void syncTranslationLobby();
    void SetWelcomeText();
    /// Shows the number of unclaimed quests on the lobby's badges.
    void syncQuestBadges();
    void ShowSideMenu();
    /// Draws the player's eye to the level bar.
    void punchLevelBar();
    /// Shows or hides the filler under an upper notch.
    void showNotchFiller(bool shown) { notchUpperimg.setActive(shown); }
    void onAsFramePush(bool byPop) override;

    // Choosing a mode (newLobbyRouting.cpp)
    void SetClassicCategoryAsDefault();
    void ChangeActiveCategoryItem(PuzzleMode mode);
    void setCategorysToClick();
    void selectCategoryLate(CategoryItem& item);
    void OpenSubCategoryForActiveCategory() { toSubCat(*activeCategory()); }
    void toSubCatSelected();
    void toSubCat(PuzzleOption& category);
    /// Continues the saved round (`cached`), or opens the active mode's next screen.
    void postInterstitial(bool cached);
    /// Without a `puzzle` it makes a new round of `subCat`. Either way the round plays as the active mode.
    void toBoard(PuzzleSourcePtr subCat, std::shared_ptr<Puzzle> puzzle = nullptr);
    void toBoardAdventure(PuzzleSourceAdventurePtr subCat);

    // The level modes (newLobbyLevels.cpp). When no round can be made they show the try-again notice.
    /// Rounds finished in the current language; the level on show is one more.
    static int levelOf(PuzzleMode mode);
    void toProgressGames();
    void loadInspectMode();
    void loadArcadeBoard();
    void loadAdventureBoard();
    void LoadMosaicMode();
    void LoadZenMode();
    void LoadRevealMode();
    void goToDirectlyNextLevelForAdventure();
    void goToDirectlyNextLevelForProgressGame();
    /// The level that `lost` played, again: its number, size, words and rules, on a new grid.
    void replayLevel(const Puzzle& lost);
    int genBoardSizesForProgressiveModes(int level) const;
    int genBoardSizesMosaicMode(int level) const;
    int genBoardSizesForProgressiveModesAdventure(int level) const;
    /// The word categories that the next mosaic level can be played with.
    std::vector<PuzzleSourcePtr> mosaicCategories() const;

    // Rounds with a ready grid; null when there is none.
    static std::shared_ptr<Puzzle> GenerateClassicGameTutorial(PuzzleOption& po);
    std::shared_ptr<Puzzle> genProgressiveGamePuzzle(PuzzleOption& po, int level, PuzzleMode poMode) const;
    static std::shared_ptr<Puzzle> GenerateZenMode(PuzzleOption& po, int level, PuzzleMode poMode);
    static std::shared_ptr<Puzzle> GenerateRevealMode(PuzzleOption& po, int level, PuzzleMode poMode);

private:
    void onEnable() override;
    void onUpdate() override;

    void makeTiles();
    void makeWidgets();
    Routine startRoutine();
    void InitElements();
    void calculateLayout();
    void showIntro();
    void introShown(Node& pager);
    void OpenLobby();
    void OpenClassicGameTutorial();
    void StoreReview();
    static void ShowExitPopUp();
    static void ask(std::string_view headerKey, std::string_view questionKey, std::function<void(bool)> answer);

    void showActiveMode();
    void showPreGameDialog();
    void showMosaicWheel();
    static void playOnBoard(std::shared_ptr<Puzzle> round);
    void loadLevelTables();
    void startLevel(std::shared_ptr<Puzzle> round, PuzzleMode rules, std::optional<int> level = {});
    static void failToStart();
    void openWipe();

    MainScreenLevelBar& levelBar;
    // One on each home page.
    std::vector<Text*> txtHello;
    std::vector<Node*> dailyQuestObjects;
    Text& txtName = find<Text>("leConType/txtName");
    Text& txtDesc = find<Text>("leConType/txtDesc");
    Button& btnPlay = find<Button>("leConPlay/btnPlay");
    Node& notchUpperimg = find("notchUpperimg");
    /// The first push comes before there is a language to greet in.
    bool refreshWelcome = false;
    RoutineHandle startRun_;

    std::vector<ArcadeModeRatio> arcadeModeRatios;
    LevelTable arcadeLevelsForDif;
    LevelTable mosaicLevelsForDif;
    LevelTable adventureLevelsForDif;
};
