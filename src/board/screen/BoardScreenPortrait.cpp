#include "board/screen/BoardScreenPortrait.h"

#include <algorithm>
#include <cmath>

#include "core/util/Ext.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "multiplayer/BoardMultiplayer.h"
#include "puzzle/Puzzle.h"

using Position = Puzzle::WordListPosition;

namespace {

/// An adventure's list stands higher, at the cost of the board, and a gap parts the two.
constexpr float kAdventureBoardCut = 100;
constexpr float kAdventureListHeight = 365;
constexpr float kAdventureGap = 30;
/// Room above and below the words of a compact list.
constexpr float kListBreathing = 56;
constexpr float minHeightCompact = 200;
/// From the screen's edge to the count of found words beside the hint.
constexpr float kWordCountInset = 28;

}  // namespace

Ivec2 BoardScreenPortrait::setBoardSize(const Puzzle& puzzle, Ivec2 boardSizeSuggested) {
    using enum PuzzleMode;
    const PuzzleMode mode = puzzle.spec->mode;
    showBanner(mode == challange || mode == mosaic || mode == zen ? &puzzle : nullptr);
    const Vec2 room = layOut(puzzle, puzzle.fixedBoardDims());

    // These three get a new grid at every start; any other round that has one keeps it, on whatever screen.
    const bool keepsGrid = puzzle.state.cache && mode != zen && mode != reveal && mode != adventure;
    Ivec2 dims = boardSizeSuggested;
    if (!(puzzle.fixedBoardDims() || keepsGrid) || dims.y == 0) {
        dims.y = static_cast<int>(std::ceil(room.y / room.x * static_cast<float>(dims.x)));
    }
    cells.init(dims, room, mode == reveal);
    return dims;
}

void BoardScreenPortrait::SetForcedBoardSize(const Puzzle& puzzle, Ivec2 boardSize) {
    showBanner(nullptr);
    cells.init(boardSize, layOut(puzzle, false), false);
}

Vec2 BoardScreenPortrait::layOut(const Puzzle& puzzle, bool squareBoard) {
    squareBoard_ = squareBoard;
    centring_ = 0;
    showBars(puzzle);
    Node* list = showWordList(puzzle);
    Vec2 room{node().size().x, remainingVerticalSpace()};
    if (list == &trConMultiplayer) room.y += minHeightMultiplayer;
    if (list) {
        const float height = std::max(minHeightOf(*list, puzzle), squareBoard ? room.y - room.x : 0);
        Ext::setSizeDeltaY(*list, height);
        room.y -= height;
    } else {
        room.x -= trConWordListLeft.size().x;
    }
    const bool adventure = puzzle.spec->mode == PuzzleMode::adventure;
    if (adventure) room.y -= kAdventureBoardCut;
    Ext::setSizeDeltaY(trConBoard, room.y);
    // The hint stands under the middle of the board, also where the list takes the left of the screen.
    const float boardShift = list ? 0 : trConWordListLeft.size().x / 2;
    for (Node* bar : {&trConLowerHelp, &trConLowerHelpEvent}) Ext::setAnchoredPositionX(*bar, boardShift);
    adventure ? repositionAdventure() : reposition();
    besideTheGrid(list == nullptr, boardShift);
    showBackdrop(puzzle.spec->mode == PuzzleMode::reveal);
    node().layoutNow();
    if (scroll) {
        restoreListView();
    } else {
        maxScrollSize = {};
    }
    return room;
}

void BoardScreenPortrait::showBars(const Puzzle& puzzle) {
    Ext::setSizeDeltaY(trConMultiplayer, minHeightMultiplayer);

    const PuzzleOption& option = *puzzle.spec;
    const bool reveal = option.mode == PuzzleMode::reveal;
    const bool hints = option.showCoins || puzzle.isMultiplayer() || puzzle.isDaily;
    trConLowerHelp.setActive(hints && !reveal);
    trConLowerHelpEvent.setActive(reveal);
    trConLowerSpace.setActive(puzzle.wordListPosition == Position::left);
    for (const char* button : {"btnHint", "btnHintEvent"}) find<Image>(button).setColor(option.theme->color);
}

// The column beside the grid may run on past it, down beside the hint, so the count of found words goes to the other
// side of the hint, under the grid.
void BoardScreenPortrait::besideTheGrid(bool column, float boardShift) {
    columnReach_ = 0;
    for (const Node* bar : {&trConLowerSpace, &trConLowerHelp, &trConLowerHelpEvent}) {
        if (column && bar->activeSelf()) columnReach_ += bar->size().y;
    }
    trConWordListLeft.setOffsets({trConWordListLeft.offsetMin().x, 0}, {trConWordListLeft.offsetMax().x, 0});

    const float side = column ? 1 : 0;
    wordCount.setAnchors({side, wordCount.anchorMin().y}, {side, wordCount.anchorMax().y});
    wordCount.setPivot({side, wordCount.pivot().y});
    wordCount.setPosition({column ? -kWordCountInset - boardShift : kWordCountInset, wordCount.position().y});
}

void BoardScreenPortrait::lengthenColumn() {
    if (scroll != &scrollWordListLeft || columnReach_ < 1) return;
    trConWordListLeft.setOffsets({trConWordListLeft.offsetMin().x, -columnReach_},
                                 {trConWordListLeft.offsetMax().x, 0});
    trConWordListLeft.layoutNow();
    restoreListView();
}

bool BoardScreenPortrait::listInMatchHeader() const {
    return multiplayer && multiplayer->wide;
}

// Returns the container above the grid that holds the list; null for the column beside it.
Node* BoardScreenPortrait::showWordList(const Puzzle& puzzle) {
    const Position position = puzzle.wordListPosition;
    const bool adventure = puzzle.spec->mode == PuzzleMode::adventure;
    trConWordListLeft.setActive(position == Position::left);
    trConMarathon.setActive(position == Position::single);
    trConWordList.setActive(position == Position::top && !listInMatchHeader());
    scrollWordsAdventure.setActive(adventure);
    scrollWordsAny.setActive(!puzzle.isStory() && !adventure);
    scrollWordsStory.setActive(puzzle.isStory());
    find("imgStoryCard").setActive(puzzle.isStory());

    if (position == Position::single) {
        scroll = nullptr;
        return &trConMarathon;
    }
    if (position == Position::left) {
        scroll = &scrollWordListLeft;
        return nullptr;
    }
    if (listInMatchHeader()) {
        scroll = &multiplayer->scrollWordList;
        return &trConMultiplayer;
    }
    scroll = puzzle.isStory() ? &scrollWordsStory : &scrollWordsAny;
    return &trConWordList;
}

float BoardScreenPortrait::minHeightOf(const Node& list, const Puzzle& puzzle) const {
    if (&list == &trConMarathon) return minHeightMaraton;
    if (puzzle.isStory()) return minHeightStory;
    return minHeightWordList;
}

float BoardScreenPortrait::remainingVerticalSpace() const {
    float space = node().size().y;
    for (const Node* bar : {&trConHeader, &trConMultiplayer, &trConLowerSpace, &trConLowerHelp, &trConLowerHelpEvent}) {
        if (bar->activeSelf()) space -= bar->size().y;
    }
    return space;
}

void BoardScreenPortrait::reposition() {
    float y = 0;
    for (Node* container : {&trConHeader, &trConMultiplayer, &trConMarathon, &trConWordList, &trConBoard,
                            &trConLowerSpace, &trConLowerHelp, &trConLowerHelpEvent}) {
        Ext::setAnchoredPositionY(*container, -y);
        if (container->activeSelf()) y += container->size().y;
        if (container == &trConMultiplayer) y += centring_;
    }
}

// Every part takes its place here, shown or not.
void BoardScreenPortrait::repositionAdventure() {
    Ext::setSizeDeltaY(trConWordList, kAdventureListHeight);
    float y = 0;
    for (Node* container : {&trConHeader, &trConWordList, &trConBoard, &trConLowerHelp, &trConLowerHelpEvent}) {
        Ext::setAnchoredPositionY(*container, -y);
        y += container->size().y;
        if (container == &trConWordList) y += kAdventureGap;
    }
}

bool BoardScreenPortrait::fitListRoom(float contentHeight, float pitch) {
    if (!squareBoard_ || !scroll || !scroll->node().activeSelf()) return false;
    Node* list = scroll == &scrollWordsAny ? &trConWordList : nullptr;
    if (listInMatchHeader() && scroll == &multiplayer->scrollWordList) list = &trConMultiplayer;
    // The board is not on show yet while the round that it is pushed for is laid out.
    if (!list || !list->activeSelf()) return false;
    if (contentHeight > scroll->node().size().y + 0.5f) return growList(*list, contentHeight, pitch);
    return list == &trConWordList && compactList(contentHeight);
}

// The grid keeps the cells that it has on a phone, which has no room to spare beside a square grid. Lines are taken
// whole, since the view shows only whole lines.
bool BoardScreenPortrait::growList(Node& list, float contentHeight, float pitch) {
    const Vec2 grid = cells.node().size();
    const float phoneCell = cells.cellIn({engine::Scene::kDesignSize.x, engine::Scene::kDesignSize.x});
    const float keptCell = std::min(cells.cellIn(grid), phoneCell);
    const float keptHeight = keptCell * static_cast<float>(cells.dims().y) + 2 * cells.margins().y;
    const float spare = std::max(0.f, grid.y - keptHeight);
    const float view = scroll->node().size().y;
    const float lines = std::min(std::ceil(contentHeight / pitch - 0.01f), std::floor((view + spare) / pitch));
    const float growth = lines * pitch - view;
    if (growth < 1) return false;
    Ext::setSizeDeltaY(list, list.size().y + growth);
    Ext::setSizeDeltaY(trConBoard, trConBoard.size().y - growth);
    cells.resize({grid.x, grid.y - growth});
    reposition();
    node().layoutNow();
    maxScrollSize = scroll->node().size();
    return true;
}

bool BoardScreenPortrait::compactList(float contentHeight) {
    const float frame = trConWordList.size().y - scroll->node().size().y;
    const float height = std::max(contentHeight + frame + kListBreathing, minHeightCompact);
    const float spare = trConWordList.size().y - height;
    if (spare < 1) return false;
    Ext::setSizeDeltaY(trConWordList, height);
    centring_ = spare / 2;
    reposition();
    node().layoutNow();
    maxScrollSize = scroll->node().size();
    return true;
}
