// The interface registry: the scene's containers and services, the screens made on first use, and the safe area.
#pragma once

#include <memory>
#include <string_view>

#include "core/Singleton.h"
#include "core/frames/KeptScreens.h"
#include "core/values/MinMax2.h"

class AnimGameEnd;
class Avatars;
class Board;
class BusyIndicator;
class Calendar;
class CategoryLeaderboard;
class CircularAnim;
class Colors;
class ControlPanel;
class DailyLeaderboard;
class EarnCoin;
class FrameBase;
class GlobalBoardInfoScreen;
class GlobalLeaderBoard;
class GlobalPrizes;
class Intro;
class IntroExistingUsers;
class Leaderboard;
class LevelUp;
class LevelUpGroupG;
class Loading;
class Logic;
class MainProfile;
class MainSettings;
class MmHelp;
class Multiplayer;
class MultiplayerScreen;
class PopUpMosaicGame;
class Popup;
class PopupAchievement;
class PopupDailyQuest;
class PopupWhatsNewMosaic;
class PuzzleOption;
class ScrollingText;
class Sfx;
class StatsScreen;
class SubCatScreen;
class SubCatScreenMosaic;
class Tutorial;
class newLobby;

class Hierarchy : public Singleton<Hierarchy> {
public:
    /// `canvas` is the built scene template.
    explicit Hierarchy(Node& canvas);
    ~Hierarchy() override;

    Node& canvas;
    Node& trFullscreen;
    Node& trSafeArea;
    Node& trFrameContainer;
    Button& btnControlPanel;

    // The scene's objects. `loadGameScene` sets them before any scene-load work runs.
    std::unique_ptr<Logic> logic;
    Popup* popup = nullptr;
    Colors* colors = nullptr;
    Sfx* sfx = nullptr;
    ::newLobby* newLobby = nullptr;
    Board* board = nullptr;
    Loading* loading = nullptr;
    CircularAnim* circularAnim = nullptr;
    /// Null in release builds.
    ControlPanel* controlPanel = nullptr;
    Multiplayer* multiplayer = nullptr;
    MultiplayerScreen* multiplayerScreen = nullptr;

    // Measured at the end of the first frame, in canvas units.
    bool isNotchUpperActive = false;
    bool isNotchLowerActive = false;
    float notchUpperSize = 0;
    float notchLowerSize = 0;
    MinMax2 safeArea;
    /// Canvas units per screen pixel.
    Vec2 scaleFactor{1, 1};

    float safeAreaAspectRatio() const { return safeArea.aspectRatio(); }
    /// Makes a child of the safe area reach over both notch bands.
    void coverNotches(Node& overlay) const;

    /// The mode of the lobby's active tile; null until the lobby has started.
    const PuzzleOption* activeCategory() const;
    /// The mode of the round on the board (a daily or a match may be of another mode than the tile), else the tile's.
    const PuzzleOption* modeOfRound() const;
    bool isBoard(const FrameBase& frame) const;
    void toggleControlPanel();

    // Screens in the frame container. Each is made, inactive, when it is first asked for.
    Tutorial& tutorial();
    SubCatScreen& subCatScreen();
    SubCatScreenMosaic& subCatScreenMosaic();
    Calendar& calendar();
    Avatars& avatars();
    Leaderboard& leaderboard();
    MainProfile& profile();
    MainSettings& settings();
    StatsScreen& stats();
    MmHelp& help();
    ScrollingText& scrollingText();
    PopupDailyQuest& dailyQuest();
    PopUpMosaicGame& popUpMosaicGame();
    PopupWhatsNewMosaic& popupWhatsNewMosaic();
    GlobalLeaderBoard& globalBoard();
    GlobalBoardInfoScreen& globalInfo();
    GlobalPrizes& globalPrizes();
    CategoryLeaderboard& categoryLeaderboard();
    DailyLeaderboard& dailyLeaderboard();

    // Overlays above the frames and the dialogs.
    BusyIndicator& busyIndicator();
    AnimGameEnd& animGameEnd();
    PopupAchievement& popupAchievement();

    // Overlays that come to the front whenever they are asked for.
    LevelUp& levelUp();
    LevelUpGroupG& levelUpGroupG();
    EarnCoin& earnCoin();

    // A new pager on every call.
    Intro& onceIntro();
    IntroExistingUsers& onceIntroOld();

    /// A screen of the frame container that needs no getter of its own: made, inactive, from its class's template
    /// (`static constexpr const char* kTemplate`) when first asked for, and kept.
    template <class T>
    T& frame() {
        return frame<T>(T::kTemplate);
    }

private:
    void onCreate() override;
    void pushLobby();
    Routine measureSafeArea();

    template <class T>
    T& frame(std::string_view templateName) {
        return kept_.get<T>(trFrameContainer, templateName);
    }
    template <class T>
    T& overlay(std::string_view templateName) {
        return kept_.get<T>(trSafeArea, templateName);
    }
    template <class T>
    T& frontOverlay(std::string_view templateName) {
        T& screen = overlay<T>(templateName);
        screen.node().moveToFront();
        return screen;
    }

    KeptScreens kept_;
};
