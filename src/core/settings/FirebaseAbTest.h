// The values that remote configuration and A/B tests may change. Read them when they are needed: they can arrive late.
#pragma once

#include <array>
#include <string>

#include "engine/base/Color.h"
#include "puzzle/rules/PuzzleMode.h"

/// Read and written on the main thread only.
class FirebaseAbTest {
public:
    enum class ABTestGroups { Baseline = 0, GroupA, GroupB, GroupC, GroupD, GroupE, GroupF, GroupG };

    FirebaseAbTest() = default;
    FirebaseAbTest(const FirebaseAbTest&) = delete;
    FirebaseAbTest& operator=(const FirebaseAbTest&) = delete;
    ~FirebaseAbTest();

    /// The running game's record, for code that knows no controller; the compiled-in defaults when there is none.
    static const FirebaseAbTest& current();
    /// Makes this record `current` for as long as it lives.
    void makeCurrent() const;
    /// Takes the board's colours from the scene values.
    void loadSceneValues();

    bool isGroupG() const { return _UILayoutTestv1 == ABTestGroups::GroupG; }
    bool isBaseline() const { return _UILayoutTestv1 == ABTestGroups::Baseline; }

    ABTestGroups checkUILayoutTestv1() const { return _UILayoutTestv1; }
    void checkUILayoutTestv1(ABTestGroups value) { _UILayoutTestv1 = value; }
    int checkHintCost() const { return costForHintSystem; }
    void checkHintCost(int value) { costForHintSystem = value; }
    bool checkHintSystem() const { return checkNewHintSystem; }
    void checkHintSystem(bool value) { checkNewHintSystem = value; }
    bool checkDailyQuest() const { return isActiveDailyQuest; }
    void checkDailyQuest(bool value) { isActiveDailyQuest = value; }
    bool checkStopTimer() const { return checkStopTimerforSet; }
    void checkStopTimer(bool value) { checkStopTimerforSet = value; }
    bool checkSBoardSize() const { return checkRemoteBoardSize; }
    void checkSBoardSize(bool value) { checkRemoteBoardSize = value; }
    bool checkRemoteList() const { return checkRemoteNewList; }
    void checkRemoteList(bool value) { checkRemoteNewList = value; }
    bool checkRemoteFindWords() const { return checkRemoteFindWord; }
    void checkRemoteFindWords(bool value) { checkRemoteFindWord = value; }
    bool checkGlobalButton() const { return checkGlobalBtn; }
    void checkGlobalButton(bool value) { checkGlobalBtn = value; }
    bool isSubCategoriesShuffled() const { return _isSubCategoriesShuffled; }
    void isSubCategoriesShuffled(bool value) { _isSubCategoriesShuffled = value; }
    bool isSubCategoryCustomLayoutEnabled() const { return _isSubCategoryCustomLayoutEnabled; }
    void isSubCategoryCustomLayoutEnabled(bool value) { _isSubCategoryCustomLayoutEnabled = value; }
    int mosaicHintInitialCost() const { return _mosaicHintInitialCost; }
    void mosaicHintInitialCost(int value) { _mosaicHintInitialCost = value; }
    int mosaicHintIncrementalCost() const { return _mosaicHintIncrementalCost; }
    void mosaicHintIncrementalCost(int value) { _mosaicHintIncrementalCost = value; }
    ABTestGroups mosaicSpinGroup() const { return _mosaicSpinGroup; }
    void mosaicSpinGroup(ABTestGroups value) { _mosaicSpinGroup = value; }

    /// Selects the interface layout.
    ABTestGroups _UILayoutTestv1 = ABTestGroups::Baseline;
    /// Coins.
    int costForHintSystem = 100;
    bool checkNewHintSystem = false;
    bool isActiveDailyQuest = true;
    /// The round clock stops while the board is paused.
    bool checkStopTimerforSet = false;
    bool checkRemoteBoardSize = false;
    bool checkRemoteNewList = false;
    bool checkRemoteFindWord = false;
    bool checkGlobalBtn = false;
    bool _isSubCategoriesShuffled = false;
    bool _isSubCategoryCustomLayoutEnabled = false;
    int _mosaicHintInitialCost = 0;
    int _mosaicHintIncrementalCost = 20;
    ABTestGroups _mosaicSpinGroup = ABTestGroups::Baseline;

    // Behind the board, and behind its cells and word list, by night and by day.
    engine::Color colorDarkBgAbTest = engine::Color::rgb(0x464646);
    engine::Color colorLightBgAbTest = engine::Color::rgb(0x06E8E9);
    engine::Color colorDarkFgAbTest = engine::Color::rgb(0x464646);
    engine::Color colorLightFgAbTest = engine::Color::rgb(0x06E8E9);

    // Markup colours of the word list, as "#rrggbbaa".
    std::string colorFmtTextDark;
    std::string colorFmtTextFoundDark;
    std::string colorFmtBonusDark;
    std::string colorFmtBonusFoundDark;
    std::string colorFmtTextLight;
    std::string colorFmtTextFoundLight;
    std::string colorFmtBonusLight;
    std::string colorFmtBonusFoundLight;
};

template <>
struct EnumNames<FirebaseAbTest::ABTestGroups> {
    static constexpr std::array names{"Baseline", "GroupA", "GroupB", "GroupC", "GroupD", "GroupE", "GroupF", "GroupG"};
};
