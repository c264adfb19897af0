/*
 * Decides what the again button does when the dialog opens, and carries it out on the press.
 * presentRound sets story_ and nextLevel_, and both the caption and tryAgain go by them, so text
 * and action agree. A story leads to the next story after a win or a loss, a won reveal round to
 * the next level, and other rounds are replayed.
 */
#include "board/results/RoundResult.h"

#include <algorithm>

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "lobby/newLobby.h"
#include "puzzle/I18n.h"
#include "puzzle/Puzzle.h"

namespace {

// Takes the highest count among the difficulties, not their sum: counts of 3, 5 and 0 give 5. An
// empty list gives 0.
std::uint32_t storiesPlayed(const Stats2::BySubCat& category) {
    std::uint32_t played = 0;
    for (const auto& difficulty : category.list) played = std::max(played, difficulty.numPlayed.get());
    return played;
}

}  // namespace

RoundResult::RoundResult(std::string_view againButton, std::string_view menuButton, std::string againKey)
    : btnAgain_(find<Button>(againButton)), againKey_(std::move(againKey)) {
    Ext::onClickAdd(btnAgain_, [this] { tryAgain(); });
    Ext::onClickAdd(find<Button>(menuButton), [this] { leave(); });
}

void RoundResult::presentRound(const Puzzle& puzzle, bool win, bool showTryAgain) {
    // Both are set anew for each round, or a dialog used again would keep the last round's choice.
    story_ = puzzle.spec->mode == PuzzleMode::story ? puzzle.subCat : nullptr;
    nextLevel_ = win && puzzle.spec->mode == PuzzleMode::reveal;
    txtInfoUpper.setText(Ext::tr(win ? "RESULT#You Win" : "RESULT#You Lose"));
    txtInfoUpper.setColor(modeColor(puzzle));
    btnAgain_.setActive(showTryAgain);
    btnAgain_.image().setColor(modeColor(puzzle));
    btnAgain_.label().setText(Ext::tr(story_ ? "RESULT#Next Story" : (nextLevel_ ? "RESULT#Next Level" : againKey_)));
    present(win);
}

void RoundResult::tryAgain() {
    // Stories and replays wait until the dialog has hidden, while the next level opens under a
    // closed wipe.
    if (!nextLevel_) return hideThen([this] { restart(); });
    coverThen([] { hierarchy().newLobby->goToDirectlyNextLevelForProgressGame(); });
}

void RoundResult::restart() {
    if (story_) return toNextStory();
    replay();
}

void RoundResult::toNextStory() {
    auto& stats = main().me->stats2.byCurrentLanguage().find(PuzzleMode::story);
    for (const StoryCategoryPtr& category : main().i18n->now->storyCats()) {
        // The categories are matched by name, so nameCapital and categoryName() must be spelled
        // alike.
        if (category->nameCapital != story_->categoryName()) continue;
        // The number already played picks the next story: after 5, story(5) is asked for.
        if (auto next = category->story(storiesPlayed(stats.find(category->type)))) hierarchy().newLobby->toBoard(next);
        return;
    }
}
