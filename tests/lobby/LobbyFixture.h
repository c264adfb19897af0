// What the tests of the lobby's screens look at in the running game.
#pragma once

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "lobby/newLobby.h"
#include "puzzle/I18n.h"
#include "puzzle/Logic.h"
#include "puzzle/Puzzle.h"
#include "support/GameTest.h"

class LobbyFixture : public GameTest {
protected:
    // Adds to the overrides already set, so several keys can be combined. The list belongs to the
    // launch options and has to be filled before the game starts.
    void remote(std::string key, std::string value) {
        options.platform.remoteOverrides.emplace_back(std::move(key), std::move(value));
    }
    // Assigns the whole list instead of adding to it, so anything set earlier through remote is
    // lost. A test that needs both calls this one first.
    void layoutGroup(std::string name) { options.platform.remoteOverrides = {{"UILayoutTestv1", std::move(name)}}; }

    static FatUser& me() { return *MonoBehave::main().me; }
    static Stats2::ByGameType& statsOf(PuzzleMode mode) { return me().stats2.byCurrentLanguage().find(mode); }
    static LangItem& language() { return *MonoBehave::main().i18n->now; }
    static newLobby& lobby() { return *MonoBehave::hierarchy().newLobby; }
    static std::shared_ptr<Puzzle> round() { return MonoBehave::hierarchy().board->puzzle; }
    static PuzzleOption& option(PuzzleMode mode) { return *MonoBehave::hierarchy().logic->puzzleSpecByMode(mode); }
    // An open dialog hides the frame below it from this answer, and with neither present the name
    // is empty.
    static std::string top() { return drive::dialogName().value_or(drive::frameName().value_or("")); }

    /// Checks that a notice is up, and taps it away.
    void dismissNotice(const std::string& key) {
        // The key goes through Ext::tr, so the notice is looked for in the language now shown.
        waitUntil([&] { return seesText(Ext::tr(key)); }, key);
        wait(1);
        tap("btnDismiss");
        wait(1);
    }
};
