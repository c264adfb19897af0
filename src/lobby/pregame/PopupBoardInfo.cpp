/*
 * Fills a card with a round's rules, category and level, and runs a stored action after the card
 * has gone. load keeps the action and shows the card, next marks that play was pressed and hides
 * it, and postHide then decides whether the action runs.
 */
#include "lobby/pregame/PopupBoardInfo.h"

#include "core/Main.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "puzzle/I18n.h"
#include "puzzle/Puzzle.h"

namespace {

std::string categoryName(const Puzzle& puzzle) {
    // A round without a grid has an empty type. If the language knows no category of that type,
    // the type itself is shown.
    const std::string type = puzzle.state.cache ? puzzle.state.cache->subCatType : "";
    const PuzzleSourcePtr category = MonoBehave::main().i18n->now->subCatByType(type);
    return category ? category->nameCapital : type;
}

}  // namespace

PopupBoardInfo::PopupBoardInfo() {
    Ext::onClickAdd(btnPlay, [this] { next(); });
}

void PopupBoardInfo::load(const Puzzle& puzzle, const PuzzleTheme& theme, int level, std::function<void()> action) {
    fnNext = std::move(action);
    // Reset at each load, because the card is reused and may still hold the last press.
    goNext = false;

    Ext::withGradientVertical(imgGradientBG, theme.colorGradientLower, theme.colorGradientUpper);
    imgIcon.setPicture(theme.spriteIconBoardInfo);
    btnPlay.image().setColor(theme.color);

    const PuzzleOption& rules = puzzle.spec->subSpec ? *puzzle.spec->subSpec : *puzzle.spec;
    txtInfoUpper.setText(rules.trNameCapital());
    Text& txtCategory = find<Text>("txtCategory");
    txtCategory.setText(categoryName(puzzle));
    txtCategory.setColor(theme.color);
    txtInfoLower.setText(rules.trDesc());
    txtLevel.setText(Ext::tr("NOS#Map Level {0}", level + 1));
    showAnimated();
}

void PopupBoardInfo::next() {
    goNext = true;
    hideAnimated();
}

void PopupBoardInfo::postHide() {
    // Emptied before the call, so the action runs at most once and may itself load this card
    // again. Hiding without play drops it.
    const std::function<void()> action = std::exchange(fnNext, nullptr);
    if (goNext && action) action();
}
