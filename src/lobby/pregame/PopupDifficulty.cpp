/*
 * Offers the difficulties that suit a mode and word category, and starts the round shortly after
 * one is chosen. load stores the callback and shows only the buttons that fit. setDifficulty
 * accepts one choice, marks it, shows the best time and starts a routine that waits before calling
 * play. Until the wait is over, closing the dialog stops that routine and so cancels the start.
 */
#include "lobby/pregame/PopupDifficulty.h"

#include "backend/DBParse.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/records/FatUser.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/base/Utf8.h"
#include "puzzle/PuzzleOption.h"
#include "puzzle/rules/DifficultySpec.h"
#include "puzzle/rules/content/PuzzleSource.h"
#include "services/Analytics.h"

namespace {

/// The player sees the choice and its best time for this long.
constexpr float kPauseSeconds = 0.5f;
constexpr float kNotChosenAlpha = 0.3f;

}  // namespace

PopupDifficulty::PopupDifficulty() {
    // The buttons are found by the names of the difficulties, so the layout has to use exactly
    // those names.
    for (const Difficulty difficulty : kDifficulties) {
        auto& button = find<Button>(nameOf(difficulty));
        slots.push_back({&button, difficulty});
        Ext::onClickAdd(button, [this, difficulty] { setDifficulty(difficulty, true); });
    }
    Ext::onClickAdd(find<Button>("btnClose"), [this] { close(); });
}

void PopupDifficulty::load(const PuzzleOption& po, const PuzzleSource& subCat, const std::string& desc,
                           const std::string& spr, std::function<void()> fnPlay) {
    onPlay = std::move(fnPlay);
    mode_ = po.mode;
    categoryType_ = subCat.categoryType();
    colorActive = po.themeForLobby->color;
    // The dialog is reused, so the lock left by an earlier choice is opened again.
    decided_ = false;

    txtDesc.setText(desc);
    if (spr.empty()) {
        Util::log("sub cat null");
    } else {
        imgDesc.setPicture(spr);
    }
    txtPrompt.setActive(true);
    txtBestScore.setActive(false);

    // Counted in characters and not in bytes, as letters outside ASCII take several bytes in
    // UTF-8.
    const int shortest = engine::utf8::length(subCat.shortestWord());
    for (const Slot& slot : slots) {
        const DifficultySpec* spec = main().specByDifficulty(slot.mode);
        const Color own = hierarchy().colors->difficultyColor.at(static_cast<std::size_t>(slot.mode));
        slot.btn->image().setColor(main().AbTest->isGroupG() ? own : colorActive);
        // An earlier choice may have left this button dimmed at 0.3.
        slot.btn->node().setAlpha(1);
        // Being active is also what offeredSlot takes as "offered", so this line decides both what
        // is seen and what can be chosen.
        slot.btn->setActive(spec && spec->validForModeCategory(po, shortest));
    }
    showAnimated();
}

const PopupDifficulty::Slot* PopupDifficulty::offeredSlot(Difficulty difficulty) const {
    const Slot* first = nullptr;
    for (const Slot& slot : slots) {
        if (!slot.btn->activeSelf()) continue;
        if (slot.mode == difficulty) return &slot;
        if (!first) first = &slot;
    }
    return first;
}

void PopupDifficulty::setDifficulty(Difficulty difficulty, bool save) {
    if (decided_) return;
    Analytics::evPopupDif(nameOf(mode_), nameOf(difficulty));
    if (main().db) main().db->difficultyToAnalytic(nameOf(mode_), nameOf(difficulty), main().me->lang());

    // May differ from the difficulty asked for if that one is not offered. From here on only
    // `chosen` counts, also for the saved preference.
    const Slot* chosen = offeredSlot(difficulty);
    // Nothing is offered, so the dialog stays undecided and no round starts.
    if (!chosen) return;
    decided_ = true;
    for (const Slot& slot : slots) slot.btn->node().setAlpha(&slot == chosen ? 1 : kNotChosenAlpha);
    showBestTime(chosen->mode);
    if (save) Prefs::difficulty(chosen->mode);
    start(playAfterPause());
}

void PopupDifficulty::showBestTime(Difficulty difficulty) {
    const Stats2::Slot& stats = main().me->stats2.byCurrentLanguage().find(mode_).find(categoryType_).find(difficulty);
    // Without a best time the prompt simply stays, as load left it.
    if (!stats.hasBestTime()) return;
    txtBestScore.setText(
        Ext::tr("DIFFICULTY#BEST SCORE {0}", Util::fmtDurShort(static_cast<int>(stats.bestTimeMillis))));
    txtBestScore.setColor(colorActive);
    txtBestScore.setActive(true);
    txtPrompt.setActive(false);
}

Routine PopupDifficulty::playAfterPause() {
    co_await engine::seconds(kPauseSeconds);
    play();
}

void PopupDifficulty::play() {
    // Taken out before the call, so a second play finds nothing to run and the action may load
    // this dialog again.
    const std::function<void()> action = std::exchange(onPlay, nullptr);
    hideAnimated();
    if (action) action();
}

void PopupDifficulty::close() {
    // Ends a pause that is still running; otherwise the round would start after the dialog was
    // closed.
    stopRoutines();
    hideAnimated();
}
