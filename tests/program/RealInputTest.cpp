// Rounds played in a real window with real X input, one after another: every tap and every drag must be taken. The
// driver hands its events to the game frame by frame; here they come through the X server and SDL's own queue, as
// fast as a player's do, and frames run in real time.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "drive/RoundCommand.h"
#include "support/GameTest.h"
#include "support/RealWindow.h"

namespace {

constexpr int kRounds = 20;
/// Long enough for a slow frame on a loaded machine; a tap or drag that was taken shows within a fraction of this.
constexpr double kTaken = 10;

struct Device {
    const char* name;
    engine::DeviceClass deviceClass;
    Difficulty difficulty;
};

class RealInputTest : public GameTest, public ::testing::WithParamInterface<Device> {
protected:
    /// Of the round on the board; asked of the board itself, which is cheap enough to ask at every look.
    static std::size_t wordsFound() {
        const Hierarchy* registry = Hierarchy::Instance();
        const Board* board = registry ? registry->board : nullptr;
        if (!board || !board->puzzle) return 0;
        return static_cast<std::size_t>(
            std::ranges::count_if(board->words, [&](const Board::Word& word) { return board->isFound(word); }));
    }
    static std::size_t wordsLeft() {
        const Hierarchy* registry = Hierarchy::Instance();
        const Board* board = registry ? registry->board : nullptr;
        return board && board->puzzle ? board->words.size() - wordsFound() : 0;
    }

    /// Drags over each word that is left but `keep`, and expects each to be found.
    void findAllBut(std::size_t keep) {
        while (wordsLeft() > keep) {
            const std::size_t before = wordsFound();
            std::string word;
            waitUntil(
                [&] {
                    const nlohmann::ordered_json round = drive::roundCommand();
                    return !round.is_null() && round["accepting"] == true;
                },
                "the board to take touches");
            const nlohmann::ordered_json round = drive::roundCommand();
            std::vector<drive::Vec2> path;
            for (const auto& candidate : round["words"]) {
                if (candidate["found"] == true || candidate["available"] == false) continue;
                word = candidate["word"];
                for (const auto& at : candidate["path"]) path.push_back({at[0].get<float>(), at[1].get<float>()});
                break;
            }
            ASSERT_FALSE(path.empty()) << "no word can be found now";
            drag(path);
            waitUntil([&] { return wordsFound() > before || drive::dialogName(); },
                      "the drag over " + word + " to be taken", kTaken);
        }
    }

    /// Taps the button of the dialog that says this.
    void tapLabelled(const std::string& text) {
        std::string button;
        waitUntil(
            [&] {
                for (const char* name : {"btnLowerL", "btnLowerR"}) {
                    if (see(name) && textOf(name) == text) button = name;
                }
                return !button.empty();
            },
            "a button that says " + text);
        tap(button);
    }

    /// Main Menu leads to the mode's categories, or to the lobby.
    void leaveFor(const std::string& tapped) {
        waitUntil(
            [] {
                const auto frame = drive::frameName();
                return (frame == "newLobby" || frame == "SubCatScreen") && !drive::dialogName();
            },
            "the lobby after the tap on " + tapped, kTaken);
    }

    /// From the lobby or the mode's categories.
    void startClassicRound() {
        if (drive::frameName() != "SubCatScreen") return startRound(PuzzleMode::classic, GetParam().difficulty);
        tap("MISCELLANEOUS");
        if (drive::dialogName() == "PopupYesNo") tap("btnNo");
        if (drive::dialogName() == "PopupDifficulty") tap(nameOf(GetParam().difficulty));
        waitUntil(
            [] {
                const nlohmann::ordered_json round = drive::roundCommand();
                return !round.is_null() && round["accepting"] == true;
            },
            "the round to start", kTaken);
    }
};

TEST_P(RealInputTest, EveryTapAndDragOfTwentyRoundsIsTaken) {
    options.platform.deviceClass = GetParam().deviceClass;
    enterLobby();
    const RealWindow window(*this);
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        startClassicRound();
        // Every other round is left from the pause menu before its last word, the others from their result.
        const bool leaveEarly = round % 2 == 0;
        ASSERT_NO_FATAL_FAILURE(findAllBut(leaveEarly ? 1 : 0));
        if (leaveEarly) {
            tap("Board/btnMenu");
            tap("btnMainMenu");
            if (drive::dialogName() == "PopupYesNo") tap("btnYes");
            leaveFor("the pause menu's Main Menu");
        } else {
            waitFor("PopupGameResult");
            tapLabelled("Main Menu");
            leaveFor("the result's Main Menu");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, RealInputTest,
                         ::testing::Values(Device{"phone", engine::DeviceClass::Phone, Difficulty::beginner},
                                           Device{"tablet", engine::DeviceClass::Tablet, Difficulty::beginner}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
