// Builds the word list that the round's mode asks for.
#include <algorithm>
#include <tuple>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/words/WordLayout.h"
#include "board/words/WordListWord.h"
#include "board/words/WordListWordByLetter.h"
#include "core/Main.h"
#include "core/settings/FirebaseAbTest.h"
#include "engine/ui/ScrollView.h"
#include "puzzle/Puzzle.h"

namespace {

constexpr float wordListHalfMarginHorizontal = 40;
constexpr float challangeWordSpace = 40;
constexpr float challangeLetterSpace = 6;
constexpr float kLineGap = 10;
constexpr float kWordHeight = 60;
constexpr Vec2 kLetterBox{60, 80};
/// How often a list beside a fixed grid asks it for room again after its lines were broken for the narrower board.
constexpr int kListRoomPasses = 3;

constexpr float kColumnGap = 16;
constexpr float kSqueezable = 1.15f;
constexpr float kLeftColumnMargin = 28;
/// The scroll bar runs in the gap beside the board, outside the column; the words keep clear of its edge.
constexpr float kLeftColumnEdge = 8;

void setContentHeight(engine::ScrollView& view, float height) {
    view.content().setSizeDelta({view.content().sizeDelta().x, height});
    view.setOffset(0);
}

}  // namespace

void Board::makeWords(bool longestFirst) {
    for (PuzzleGen::Item& item : cache_->solutions) {
        // A saved round names capsules of the board that it was played on.
        item.wordDrawLine = false;
        item.wordLineIndex = -1;
        item.wordLineList.clear();

        Word word;
        word.item = &item;
        word.indexBeforeShuffle = wordCount();
        word.content = item.word;
        words.push_back(std::move(word));
    }
    if (longestFirst) std::ranges::stable_sort(words, std::greater(), [](const Word& w) { return w.item->length(); });
}

void Board::makeEntries(Node& parent) {
    parent.destroyChildren();
    for (Word& word : words) {
        word.listed = &parent.make<WordListWord>("board/Words#Word");
        syncWordText(word);
    }
}

void Board::fitClassic() {
    puzzle->state.numWordListed = 0;
    if (puzzle->wordListPosition == Puzzle::WordListPosition::left) return fitLeftColumn();

    if (mode() == PuzzleMode::adventure) {
        // The word card is as wide as the board's, and no wider.
        Node& card = bs.scrollWordsAdventure;
        const float inset = std::max(0.f, (card.parent()->size().x - boardCardWidth()) / 2);
        card.setOffsets({inset, card.offsetMin().y}, {-inset, card.offsetMax().y});
        card.layoutNow();
        bs.txtAdventureCap.setText(puzzle->subAdventure ? puzzle->subAdventure->nameCaps : cache_->subCatType);
        return fitGenericRemote(bs.scrollWordsAdventure.find("entries"));
    }
    if (main().AbTest->checkRemoteList() && puzzle->spec->logic->isHaveRemoteList) {
        bs.remoteWordList.setActive(true);
        return fitGenericRemote(bs.remoteWordList.find("entries"));
    }
    makeEntries(bs.scroll->content());
    fitGeneric(calculateWordWidth, kWordHeight, [](Word& word, const MinMax2& place) { word.listed->make(place); });
}

void Board::fitChallange() {
    Node& content = bs.scroll->content();
    content.destroyChildren();
    const auto width = [](const Word& word) {
        return calculateWordWidthFixedWith(word, kLetterBox.x, challangeLetterSpace);
    };
    fitGeneric(width, kLetterBox.y, [&](Word& word, const MinMax2& place) {
        word.listedFixedWidth = &content.addChild("word").add<WordListWordByLetter>();
        word.listedFixedWidth->make(word.upper(), place, challangeLetterSpace);
        if (mode() == PuzzleMode::mosaic) word.listedFixedWidth->markHint(0);
    });
}

float Board::calculateWordWidth(const Word& word) {
    return word.listed->width();
}

float Board::calculateWordWidthFixedWith(const Word& word, float wLetter, float wLetterSpace) {
    const auto letters = static_cast<float>(word.item->length());
    return letters * wLetter + (letters - 1) * wLetterSpace;
}

// A list keeps its size however long it is, and scrolls.
void Board::fitGeneric(const std::function<float(const Word&)>& size, float lineHeight,
                       const std::function<void(Word&, const MinMax2&)>& place) {
    std::vector<float> widths;
    widths.reserve(words.size());
    for (const Word& word : words) widths.push_back(size(word));
    // The list of a reveal round lies on a card, which has a margin of its own. Rows of letter tiles keep to the
    // board's card, which is narrower once the grid gives the list room, so the lines are broken again for it.
    const bool tiles = mode() == PuzzleMode::challange || mode() == PuzzleMode::mosaic;
    Vec2 margin;
    const auto fit = [&] {
        float side = wordListHalfMarginHorizontal * (mode() == PuzzleMode::reveal ? 2 : 1);
        if (tiles) side = std::max(side, (bs.maxScrollSize.x - boardCardWidth()) / 2);
        margin = {side, 0};
        return wordLayout::fitWordsByLines(widths, bs.maxScrollSize - margin * 2,
                                           {challangeWordSpace, lineHeight, kLineGap});
    };
    wordLayout::Lines lines = fit();
    // Narrower lines may need one more of them, which the grid gives as long as its cells keep a phone's size.
    for (int pass = 0; pass < kListRoomPasses && bs.fitListRoom(lines.height, lineHeight + kLineGap); ++pass) {
        lines = fit();
    }
    bs.showWholeLines(lineHeight + kLineGap, lines.height);
    for (std::size_t i = 0; i < words.size(); ++i) {
        place(words[i], {lines.places[i].min + margin, lines.places[i].max + margin});
    }
    setContentHeight(*bs.scroll, lines.height);
}

float Board::boardCardWidth() const {
    return bs.cells.imgBoardCellsBackground.node().size().x;
}

// A list that fits beside the grid stands in the middle of it; a longer one runs on down beside the hint.
void Board::fitLeftColumn() {
    makeEntries(bs.scroll->content());
    if (fitLeftColumn(false)) return;
    bs.lengthenColumn();
    fitLeftColumn(true);
}

bool Board::fitLeftColumn(bool scrolls) {
    const float height = bs.maxScrollSize.y;
    const float width = bs.maxScrollSize.x - kLeftColumnMargin - kLeftColumnEdge;
    const auto layOut = [&](std::size_t columns) {
        // Entries as wide as a column get a line each; the first column is filled first.
        const std::size_t perColumn = (words.size() + columns - 1) / columns;
        const float columnWidth = (width - kColumnGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        const wordLayout::Lines lines = wordLayout::fitWordsByLines(std::vector(perColumn, columnWidth),
                                                                    {columnWidth, height}, {0, kWordHeight, kLineGap});
        // An entry a little too wide still shrinks into its column.
        const bool fits = std::ranges::all_of(
            words, [&](const Word& word) { return word.listed->width() <= columnWidth * kSqueezable; });
        return std::tuple(lines, perColumn, columnWidth, fits);
    };
    // A list too long for one column goes into two, so that the player sees more of it without scrolling, as long as
    // its longest word fits half the room. Failing that, short words share lines, where the whole list is then in
    // view or more of it than one word a line shows.
    auto [lines, perColumn, columnWidth, fits] = layOut(1);
    if (lines.height > height && words.size() > 1) {
        if (auto two = layOut(2); std::get<3>(two)) std::tie(lines, perColumn, columnWidth, fits) = two;
    }
    if (lines.height > height) {
        // Until the list scrolls anyway, lines count only where they show it all.
        const std::size_t shownInColumn = scrolls ? wordLayout::wordsInView(std::vector(words.size(), width),
                                                                            {width, height}, {0, kWordHeight, kLineGap})
                                                  : words.size();
        if (fitLeftLines(width, height, shownInColumn)) return true;
        if (!scrolls) return false;
    }
    bs.showWholeLines(kWordHeight + kLineGap, lines.height);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const MinMax2& line = lines.places[i % perColumn];
        const float left = kLeftColumnMargin + static_cast<float>(i / perColumn) * (columnWidth + kColumnGap);
        words[i].listed->make({left, line.min.y, left + columnWidth, line.max.y}, 1);
    }
    setContentHeight(*bs.scroll, lines.height);
    return true;
}

// Words of any length, side by side in centred lines across the column, as the list above a board has them. Only
// taken when every word is then in view, or more words than `shownInColumn`, which one word a line shows.
bool Board::fitLeftLines(float width, float height, std::size_t shownInColumn) {
    std::vector<float> widths;
    widths.reserve(words.size());
    for (const Word& word : words) widths.push_back(word.listed->width());
    const wordLayout::LineStyle style{challangeWordSpace, kWordHeight, kLineGap};
    const wordLayout::Lines lines = wordLayout::fitWordsByLines(widths, {width, height}, style);
    if (lines.height > height && wordLayout::wordsInView(widths, {width, height}, style) <= shownInColumn) return false;
    bs.showWholeLines(kWordHeight + kLineGap, lines.height);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const MinMax2& place = lines.places[i];
        words[i].listed->make(
            {place.min.x + kLeftColumnMargin, place.min.y, place.max.x + kLeftColumnMargin, place.max.y}, 0.5f);
    }
    setContentHeight(*bs.scroll, lines.height);
    return true;
}

void Board::fitGenericRemote(Node& panel) {
    limitedList_ = true;
    bs.scrollWordsAny.setActive(false);
    makeEntries(panel);
    std::vector<MinMax2> slots = wordLayout::fitWordsByLinesLimited(wordCount(), panel.size(), kWordHeight);
    puzzle->state.numWordListed = static_cast<int>(slots.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        Word& word = words[i];
        word.hidden = i >= slots.size();
        word.listed->setActive(!word.hidden);
        if (word.hidden) continue;
        slots[i].grow({-kColumnGap / 2, 0});
        word.slot = slots[i];
        word.listed->make(slots[i]);
    }
}
