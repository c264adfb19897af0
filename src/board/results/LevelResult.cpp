/*
 * Shows the verdict on a level and leads on from it. presentLevel and presentAdventure build the
 * text and pass it to presentVerdict, which stores the mode and the outcome before the dialog
 * shows. The next button reads both when it is pressed, so it can serve for the next level and for
 * another try. Those two ways run under coverThen's wipe, while leave() pops frames.
 */
#include "board/results/LevelResult.h"

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/anim/CircularAnim.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "lobby/mosaic/SubCatScreenMosaic.h"
#include "lobby/newLobby.h"
#include "puzzle/Puzzle.h"
#include "services/EarnCoin.h"
#include "services/social/FacebookUtil.h"

LevelResult::LevelResult(std::string_view nextButton) : btnNext_(find<Button>(nextButton)) {
    Ext::onClickAdd(btnNext_, [this] { toNextLevel(); });
}

Button& LevelResult::bindTryAgain(std::string_view name) {
    auto& button = find<Button>(name);
    Ext::onClickAdd(button, [this] { tryAgain(); });
    return button;
}

Button& LevelResult::bindClose(std::string_view name) {
    auto& button = find<Button>(name);
    Ext::onClickAdd(button, [this] { leave(); });
    return button;
}

// mapLevel counts from zero, so a win with mapLevel 4 names level 5. The text of a loss has no
// number.
void LevelResult::presentLevel(const Puzzle& puzzle, bool win) {
    presentVerdict(
        puzzle, win,
        win ? Ext::tr(kCompletedKey, puzzle.mapLevel + 1) : Ext::tr("POPUP RESULT-CHALLANGE#Level You Lost"));
}

void LevelResult::presentAdventure(const Puzzle& puzzle, std::string_view completedKey) {
    // The postfix increment gives the count before this level, while the stats already include it.
    // With 4 played before, the stats hold 5, the log is sent 4 and the verdict names level 5.
    const std::uint32_t level = main().me->stats2.byCurrentLanguage().find(PuzzleMode::adventure).numPlayed++;
    // The checks at the round's end ran before this level counted.
    main().me->checkAchievementsByCategory(Milestone::Category::reachMapLevelType);
    if (Util::hasNet() && main().fu) main().fu->sendAdventureLog(static_cast<int>(level), Ext::languageCode());
    presentVerdict(puzzle, true, Ext::tr(completedKey, level + 1));
}

void LevelResult::presentVerdict(const Puzzle& puzzle, bool win, const std::string& verdict) {
    isAdventure_ = puzzle.spec->mode == PuzzleMode::adventure;
    won_ = win;
    txtComplete.setText(verdict);
    txtComplete.setColor(modeColor(puzzle));
    btnNext_.image().setColor(modeColor(puzzle));
    present(win);
}

void LevelResult::leave() {
    hierarchy().earnCoin().managedInterrupt();
    // A mosaic leads back to the wheel, also when its category was picked from the list.
    if (hierarchy().subCatScreenMosaic().isFrameParent()) FrameBase::framePopParent();
    ResultDialog::leave();
}

void LevelResult::toNextLevel() {
    if (!won_) return tryAgain();
    // The mode is copied into the lambda because the action runs later, after the wipe has closed
    // and the dialog has hidden.
    coverThen([adventure = isAdventure_] {
        newLobby& lobby = *hierarchy().newLobby;
        adventure ? lobby.goToDirectlyNextLevelForAdventure() : lobby.goToDirectlyNextLevelForProgressGame();
    });
}

void LevelResult::tryAgain() {
    coverThen([] {
        const Board& board = *hierarchy().board;
        if (board.puzzle) hierarchy().newLobby->replayLevel(*board.puzzle);
    });
}
