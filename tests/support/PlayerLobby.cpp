// The player's ways through the lobby.
#include <nlohmann/json.hpp>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/onboarding/Loading.h"
#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "core/settings/Prefs.h"
#include "drive/RoundCommand.h"
#include "puzzle/Logic.h"
#include "support/Player.h"

void Player::enterLobby(const std::function<void()>& prepare) {
    launch();
    MonoBehave::main().me->introShown(true);
    MonoBehave::main().me->isClassicTutorialCompleted(true);
    Prefs::setInt(Conf::whatsNewPopUpShown, 1);
    for (const PuzzleOption& option : MonoBehave::hierarchy().logic->puzzleModes) {
        Prefs::setInt(Prefs::tutorialCompletedPrefix + option.key, 1);
    }
    if (prepare) prepare();
    waitUntil([] { return MonoBehave::main().isGameStarted() && !MonoBehave::hierarchy().loading->activeSelf(); },
              "the lobby");
    wait(drive::Driver::kFrameSeconds);
}

void Player::openMode(PuzzleMode mode) {
    waitFor("newLobby");
    const bool baseline = see("Games_Baseline").has_value();
    const std::string grid = baseline ? "gameTypes/" : "lockableModes/";
    if (!see(grid + "classic")) tap(baseline ? "Games_Baseline" : "Home_GroupG");
    tap(grid + nameOf(mode));
}

void Player::chooseRound(PuzzleMode mode, Difficulty difficulty, std::string category) {
    if (category.empty()) {
        category = mode == PuzzleMode::story ? "FABLES" : mode == PuzzleMode::mosaic ? "ANIMALS" : "MISCELLANEOUS";
    }
    openMode(mode);
    if (drive::dialogName() == "PopupYesNo") tap("btnNo");
    if (mode == PuzzleMode::mosaic) {
        tap("btnChooseCategory");
        tap(category);
    } else if (drive::frameName() == "SubCatScreen") {
        tap(category);
        if (drive::dialogName() == "PopupDifficulty") tap(nameOf(difficulty));
    } else {
        tap("btnConfirm");
    }
}

void Player::startRound(PuzzleMode mode, Difficulty difficulty, std::string category) {
    chooseRound(mode, difficulty, std::move(category));
    waitUntil(
        [this] {
            if (drive::dialogName() == "PopupBoardInfo") tap("PopupBoardInfo/btnPlay");
            const nlohmann::ordered_json round = drive::roundCommand();
            return !round.is_null() && round["accepting"] == true;
        },
        "the round to start");
}
