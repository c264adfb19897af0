/*
 * Builds the developer panel's buttons and keeps its frame-time readout going. onCreate fills two
 * containers through addOption, which joins each label to an operation and hides the panel once
 * the operation has run. The operations act on the running game directly, through the board, the
 * player record, the preferences and the test groups.
 */
#include "core/dev/ControlPanel.h"

#include <fmt/core.h>

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "services/Analytics.h"

namespace {

using Group = FirebaseAbTest::ABTestGroups;

constexpr std::uint32_t kTestCoins = 5000;
constexpr int kLevelStep = 10;
// Each frame moves the readout a tenth of the way to the latest frame time. From 0, a frame of
// 0.02 s gives 0.002 s, so the figure takes some frames to settle.
constexpr float kSmoothing = 0.1f;

void completeTheGame() {
    Board& board = *MonoBehave::hierarchy().board;
    // Acts only while the board itself is switched on, as there is no game to complete otherwise.
    if (board.activeSelf()) board.devOnlyAutocomplete(0);
}

void highlightWords() {
    Board& board = *MonoBehave::hierarchy().board;
    if (board.activeSelf()) board.devOnlyToggleWords();
}

void addCoins() {
    FatUser& me = *MonoBehave::main().me;
    me.addCoins(kTestCoins);
    MonoBehave::main().syncCoinDisplay();
    me.toPrefs();
}

void forceMainMenuGroup(Group group) {
    Prefs::setInt("MainMenuGroup", static_cast<int>(group));
    engine::scene().requestQuit();
}

void deleteAccount() {
    // Both stores are emptied before init() runs, because init() loads the player from the
    // preferences again and would bring the old one back.
    Prefs::deleteAll();
    engine::platform().credentials().deleteAll();
    MonoBehave::main().init();
}

}  // namespace

void ControlPanel::onCreate() {
    Ext::onClickAdd(btnInputField, [this] { EditName(); });
    addTestOptions();
    addFurtherOptions();
    langCode = Ext::languageCode();
}

void ControlPanel::EditName() {
    main().me->name(inputFieldName.text());
    setActive(false);
}

void ControlPanel::addTestOptions() {
    // std::ref is needed because bind_front stores copies of its arguments, and the buttons must
    // go into the panel's own container.
    const auto add = std::bind_front(&ControlPanel::addOption, this, std::ref(testOptionsPanel));
    add("CompleteTheGame", completeTheGame);
    add("HighlightWords", highlightWords);
    add("AddCoins", addCoins);
    add("MainMenuGroupBaseline", [] { forceMainMenuGroup(Group::Baseline); });
    add("MainMenuGroupF", [] { forceMainMenuGroup(Group::GroupF); });
    add("MainMenuGroupG", [] { forceMainMenuGroup(Group::GroupG); });
    add("DeleteAccount", deleteAccount);
    add("SpinButtonGroupBaseline", [] { main().AbTest->mosaicSpinGroup(Group::Baseline); });
    add("SpinButtonGroupA", [] { main().AbTest->mosaicSpinGroup(Group::GroupA); });
}

void ControlPanel::addFurtherOptions() {
    const auto add = std::bind_front(&ControlPanel::addOption, this, std::ref(furtherOptionsPanel));
    add("CopyFirebaseID", Analytics::CopyFirebaseUserTokenToClipboard);
    add("CopyFirebaseMessagingID", Analytics::CopyFirebaseMessagingTokenToClipboard);
    add("EnableCategoryShuffle", [] { main().AbTest->isSubCategoriesShuffled(true); });
    add("DisableCategoryShuffle", [] { main().AbTest->isSubCategoriesShuffled(false); });
    add("EnableSubCategoryCustomLayout", [] { main().AbTest->isSubCategoryCustomLayoutEnabled(true); });
    add("DisableSubCategoryCustomLayout", [] { main().AbTest->isSubCategoryCustomLayoutEnabled(false); });
    // Adds two buttons for a mode: "Zen" gives IncreaseZenModeLevelBy10 and
    // DecreaseZenModeLevelBy10. The click handlers outlive this call, so they copy the mode.
    const auto addLevelPair = [&](const std::string& name, PuzzleMode mode) {
        add("Increase" + name + "ModeLevelBy10", [this, mode] { changeLevel(mode, kLevelStep); });
        add("Decrease" + name + "ModeLevelBy10", [this, mode] { changeLevel(mode, -kLevelStep); });
    };
    addLevelPair("Zen", PuzzleMode::zen);
    addLevelPair("Mosaic", PuzzleMode::mosaic);
    addLevelPair("Reveal", PuzzleMode::reveal);
}

void ControlPanel::addOption(Node& container, const std::string& label, std::function<void()> operation) {
    auto& button = container.instantiate("core/ControlPanel#Option").require<Button>();
    button.node().setName(label);
    button.label().setText(label);
    // The handler owns the operation, which therefore lasts as long as the handler does.
    Ext::onClickAdd(button, [this, operation = std::move(operation)] {
        operation();
        setActive(false);
    });
}

void ControlPanel::changeLevel(PuzzleMode mode, int by) const {
    // Uses the language noted in onCreate, so a later switch of language does not change which
    // counters the buttons alter.
    Stats2::Counter& played = main().me->stats2.byLanguage(langCode).find(mode).numPlayed;
    // The sum is made in signed 64 bits, since an unsigned counter would wrap below zero. With 3
    // played, a step of -10 gives -7, which is stored as 0, and 25 with +10 gives 35.
    played = static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::int64_t{played} + by));
}

void ControlPanel::onUpdate() {
    deltaTime += (engine::deltaTime() - deltaTime) * kSmoothing;
    // Nothing is written while the smoothed time is 0, which would divide by zero. A value of 0.02
    // reads "20.0 ms (50 fps)".
    if (deltaTime > 0) txtFPS.setText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}
