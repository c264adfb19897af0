// The saved round: read by itself, and continued in the running game.
#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "drive/RoundCommand.h"
#include "engine/scene/Scene.h"
#include "fuzz/Target.h"
#include "lobby/newLobby.h"
#include "puzzle/Puzzle.h"
#include "puzzle/rules/content/ContentError.h"
#include "support/Player.h"

namespace fuzz {
namespace {

// Only a ContentError is a refusal. Any other exception passes through and is a finding.
std::optional<RoundState> read(std::string_view text) {
    try {
        return RoundState::fromJson(text);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

class SavedRound : public Target {
    bool run(std::string_view input) override {
        const std::optional<RoundState> state = read(input);
        if (!state) return false;
        const std::string text = state->toJson();
        require(RoundState::fromJson(text).toJson() == text, "a round reads back as it was written");
        return true;
    }
};

class ResumedRound : public Target {
    bool run(std::string_view input) override {
        const std::optional<RoundState> state = read(input);
        // Leans on the order of PuzzleMode: a round of a mode after blitz is refused before the
        // game is touched.
        if (!state || state->cache->mode > PuzzleMode::blitz) return false;
        // The game is kept between runs, and the lobby is entered anew only if the last run did
        // not end there or left a dialog open.
        if (!player_.running() || drive::frameName() != "newLobby" || drive::dialogName()) enterLobby();

        newLobby& lobby = *MonoBehave::hierarchy().newLobby;
        lobby.ChangeActiveCategoryItem(state->cache->mode);
        // Stores the input itself, not the state written out again, so that the game has to read
        // the raw text. The mode must be chosen first, as it decides which category is active.
        lobby.activeCategory()->datPersistent(std::string(input));
        lobby.postInterstitial(true);
        letScreensSettle();
        const bool resumed = drive::frameName() == "Board";
        if (resumed) playOn(*lobby.activeCategory());
        // With a dialog open the frame stays, and the next run enters the lobby afresh.
        if (!drive::dialogName()) FrameBase::framePop();
        letScreensSettle();

        const std::vector<std::string> errors = player_.driver().takeErrors();
        // The message is built even when all is well, so front() needs the guard against an empty
        // list.
        require(errors.empty(), "no error is logged: " + (errors.empty() ? "" : errors.front()));
        return resumed;
    }

    void enterLobby() {
        constexpr std::uint32_t kCoinsForManyHints = 1'000'000;
        player_.enterLobby([] { MonoBehave::main().me->numCoins(kCoinsForManyHints); });
    }

    static void letScreensSettle() {
        // 8 frames of 0.25 make 2 seconds of game time.
        for (int frame = 0; frame < 8; ++frame) engine::scene().runFrame(0.25);
    }

    /// A hint and a find.
    void playOn(const PuzzleOption& option) {
        if (const auto hint = player_.see("btnHint")) player_.tapAt(hint->rect.center());
        const nlohmann::ordered_json round = drive::roundCommand();
        // Iterating a JSON null takes no steps, so without a round nothing is dragged, and "words"
        // is never looked up in it.
        for (const auto& word : round.is_null() ? round : round["words"]) {
            if (word["found"] == true || word["available"] == false) continue;
            std::vector<drive::Vec2> path;
            for (const auto& at : word["path"]) path.push_back({at[0].get<float>(), at[1].get<float>()});
            player_.drag(path);
            // One find is enough; words already found or not available were passed over.
            break;
        }
        // No saved round is fine, but one that is there must be readable after the hint and the
        // find.
        const std::string saved = option.datPersistent().value_or("");
        require(saved.empty() || read(saved), "what the game saves, it can read");
    }

    Player player_;
};

}  // namespace

std::unique_ptr<Target> savedRound() {
    return std::make_unique<SavedRound>();
}

std::unique_ptr<Target> resumedRound() {
    return std::make_unique<ResumedRound>();
}

}  // namespace fuzz
