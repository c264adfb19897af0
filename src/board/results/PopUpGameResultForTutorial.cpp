/*
 * Leads from the tutorial's result to the lobby or to another round, which is a zen round in group
 * G and the same puzzle's replay otherwise.
 */
#include "board/results/PopUpGameResultForTutorial.h"

#include "core/Hierarchy.h"
#include "core/settings/FirebaseAbTest.h"
#include "core/util/Ext.h"
#include "lobby/newLobby.h"
#include "puzzle/rules/PuzzleMode.h"

PopUpGameResultForTutorial::PopUpGameResultForTutorial() {
    Ext::onClickAdd(find<Button>("btnLowerL"), [this] { leave(); });
    Ext::onClickAdd(find<Button>("btnLowerR"), [this] { hideThen([this] { Restart(); }); });
}

void PopUpGameResultForTutorial::Restart() {
    if (!FirebaseAbTest::current().isGroupG()) return replay();
    // Stays outside the action: underWipe reads the mode's colour at the call, and the action runs
    // later.
    hierarchy().newLobby->ChangeActiveCategoryItem(PuzzleMode::zen);
    underWipe([] { hierarchy().newLobby->LoadZenMode(); });
}
