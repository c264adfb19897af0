/*
 * Arranges what surrounds the board for the kind of round: the match header, the time bar, the
 * category banner, the picture backdrop and the word list with its scroll bar. `scroll` points to
 * the list in use and may be null. showWholeLines trims that list, each time starting from the
 * edges that restoreListView remembers, and onUpdate places the bar by the size that results.
 * uncoverPicture hides and resizes parts of the backdrop, and showBackdrop puts the picture back
 * for another round.
 */
#include "board/BoardScreen.h"

#include <algorithm>
#include <cmath>

#include "board/screen/RevealPictures.h"
#include "core/Hierarchy.h"
#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "engine/ui/ScrollView.h"
#include "multiplayer/BoardMultiplayer.h"
#include "puzzle/Puzzle.h"

namespace {

/// A safe area wider than this, for its height, has room for the word list inside the match header.
constexpr float kWideAspect = 0.7f;
constexpr float kScrollBarAlpha = 0.5f;
constexpr float kScrollBarInset = 14;
constexpr float kScrollBarGap = 6;
constexpr float kUncoverSeconds = 0.6f;
constexpr float kUncoveredMargin = 48;

}  // namespace

BoardScreen::BoardScreen()
    : scrollWordsAny(find<engine::ScrollView>("scrollWordsAny")),
      scrollWordsStory(find<engine::ScrollView>("scrollWordsStory")),
      scrollWordListLeft(find<engine::ScrollView>("scrollWordListLeft")) {
    imgEventBackground.add<RevealModeBackground>();
    imgEventBackgroundCells.add<RevealModeBackground>();
    attach<EventNameImageAdjuster>("imgEventName");
}

void BoardScreen::setMultiplayer(bool yes) {
    trConMultiplayer.setActive(yes);
    // Null is how other code, such as syncNightModeCells, knows that there is no match.
    multiplayer = nullptr;
    if (!yes) return;
    // A header made for an earlier match is used again.
    multiplayer = trConMultiplayer.getInChildren<BoardMultiplayer>();
    if (!multiplayer) multiplayer = &trConMultiplayer.make<BoardMultiplayer>("multiplayer/BoardMultiplayer");
    // A safe area of 3 by 4 has a ratio of 0.75 and counts as wide; a tall phone at about 0.46
    // does not.
    const bool wide = hierarchy().safeAreaAspectRatio() > kWideAspect;
    multiplayer->setLayout(wide, wide);
}

void BoardScreen::setProgressTab(const Puzzle& puzzle) {
    const PuzzleMode rules = puzzle.spec->logicMode();
    header.setProgressMode(rules == PuzzleMode::marathon || rules == PuzzleMode::blitz);
}

void BoardScreen::showBanner(const Puzzle* puzzle) {
    Image& banner = find<Image>("SubCategoryHeader");
    banner.setActive(puzzle && puzzle->subCat);
    // Past this point both the puzzle and its category are known to exist.
    if (!banner.activeSelf()) return;
    banner.setColor(puzzle->spec->theme->color);
    banner.find<Image>("SubCategoryImage").setPicture(puzzle->subCat->icon());
    banner.find<Text>("SubCategoryText").setText(puzzle->subCat->nameCaps);
}

void BoardScreen::showBackdrop(bool reveal) {
    hierarchy().coverNotches(find("backdrop"));
    // Being shown again makes each picture choose itself afresh.
    for (Node* part : {&imgEventBackground, &imgEventBackgroundCells, &imgWordListBackground, &find("imgEventName")}) {
        part->setActive(false);
        part->setActive(reveal);
    }
    // The tween from uncoverPicture may still be running and would overwrite the scale set next.
    engine::tween::kill(imgEventBackgroundCells);
    imgEventBackgroundCells.setScale(1);
    imgEventBackgroundCells.setSizeDelta({});
}

void BoardScreen::uncoverPicture() {
    for (Node* cover : {&scrollWordsAny.node(), &imgWordListBackground, cells.trCells.parent()})
        cover->setActive(false);
    // The grid shows the picture cropped to its own shape; the picture itself is square.
    Node& picture = imgEventBackgroundCells;
    const float before = picture.size().y;
    // Read before the size changes. On a screen 390 wide with a picture 420 high, the side is the
    // smaller of 294 and 420.
    const float side = std::min(node().size().x - 2 * kUncoveredMargin, before);
    picture.setSize({side, side});
    picture.setScale(0.9f);
    engine::tween::scale(picture, 1.f, kUncoverSeconds).ease(engine::Curve::outBack);
}

BoardScreen::Insets& BoardScreen::restoreListView() {
    Node& view = scroll->node();
    auto insets = std::ranges::find_if(listInsets_, [&](const Insets& known) { return known.view.get() == &view; });
    if (insets == listInsets_.end()) {
        // A view's first visit records its untrimmed edges, so nothing may trim a list before it
        // has come through here.
        listInsets_.push_back({&view, view.offsetMin().y, view.offsetMax().y});
        // push_back may move the storage, which makes the old iterator invalid.
        insets = listInsets_.end() - 1;
    }
    view.setOffsets({view.offsetMin().x, insets->bottom}, {view.offsetMax().x, insets->top});
    // The size read next has to reflect the offsets just set.
    view.layoutNow();
    maxScrollSize = view.size();
    return *insets;
}

void BoardScreen::showWholeLines(float pitch, float contentHeight) {
    // restoreListView uses `scroll` without a test, and the pitch is a divisor below.
    if (!scroll || pitch <= 0) return;
    Node& view = scroll->node();
    const Insets& insets = restoreListView();
    const float room = view.size().y;
    if (contentHeight > room + 0.5f) {
        // Trims the view so that no line is cut in half. With room for 430, a pitch of 50 and more
        // content than fits, 8 lines take 400 and 15 is cut from the top and the bottom. The half
        // unit absorbs rounding, and a line taller than the room still counts as one, with nothing
        // to spare. A list that fits keeps its full view.
        const float lines = std::max(1.f, std::floor((room + 0.5f) / pitch));
        const float spare = std::max(0.f, room - lines * pitch) / 2;
        view.setOffsets({view.offsetMin().x, insets.bottom + spare}, {view.offsetMax().x, insets.top - spare});
        view.layoutNow();
    }
    maxScrollSize = view.size();
}

void BoardScreen::setColors(Color card, Color ink) {
    for (Node* panel :
         {&imgWordListBackground, &find("imgStoryCard"), &scrollWordsAdventure, &find("imgMarathonCard")}) {
        panel->require<Image>().setColor(card);
    }
    Ext::withGradientVertical(find<Image>("imgStoryFade"), card, card.withAlpha(0));
    txtStoryTitle.setColor(ink);
    txtStoryContent.setColor(ink);
    scroolBar.setColor(ink.withAlpha(kScrollBarAlpha));
}

// The bar tells the player that the list goes on, so it is there whenever the list can scroll.
void BoardScreen::onUpdate() {
    // Less than one unit of travel does not count as scrolling. This also keeps the division by
    // maxOffset below away from zero.
    const bool scrolls = scroll && scroll->activeInHierarchy() && scroll->maxOffset() >= 1;
    scroolBar.setActive(scrolls);
    if (!scrolls) return;
    const engine::Rect view = scroll->node().canvasRect();
    const float track = view.height() - 2 * kScrollBarInset;
    // The bar's share of its track equals the visible share of the content. A view 400 high with
    // 400 more to scroll has a track of 372 and a bar of 186; at offset 200 the bar has travelled
    // 93.
    const float length = track * view.height() / (view.height() + scroll->maxOffset());
    // The clamp holds the bar inside its track when the list is pulled past either end.
    const float travelled = (track - length) * engine::clamp01(scroll->offset() / scroll->maxOffset());
    // Beside the list it belongs to; for the column at the left, in the gap between its words and the board.
    const float x = scroll == &scrollWordListLeft ? view.max.x + kScrollBarGap : view.max.x - kScrollBarInset;
    const Vec2 centre{x, view.max.y - kScrollBarInset - travelled - length / 2};
    scroolBar.node().setSizeDelta({scroolBar.node().sizeDelta().x, length});
    // The centre is in canvas coordinates, while the bar is placed relative to the middle of this
    // screen.
    scroolBar.node().setPosition(centre - node().canvasRect().center());
}
