// Keeps the word list up to date as words are hinted and found: entries, the story's text and the one-word line.
#include <algorithm>

#include "board/Board.h"
#include "board/BoardScreen.h"
#include "board/words/WordListWord.h"
#include "board/words/WordListWordByLetter.h"
#include "engine/base/Utf8.h"
#include "engine/templates/Templates.h"
#include "engine/ui/ScrollView.h"
#include "puzzle/Puzzle.h"
#include "puzzle/rules/GlobalRandom.h"

namespace utf8 = engine::utf8;

namespace {

constexpr float kReplaceSeconds = 1;
constexpr float kArriveSeconds = 0.35f;

std::string coloured(const std::string& text, std::string_view color) {
    return "<color=" + engine::namedColor(color).toHex() + ">" + text + "</color>";
}

void arrive(Node& node) {
    node.setScale(0.6f);
    engine::tween::scale(node, 1.f, kArriveSeconds).ease(engine::Curve::outBack);
}

}  // namespace

std::string Board::listText(const Word& word) const {
    std::string text = word.content;
    if (!isFound(word) && word.hintedLetters > 0) {
        text = coloured(utf8::substr(text, 0, word.hintedLetters), nightModeOn ? "gold" : "hintInk") +
               utf8::substr(text, word.hintedLetters);
    }
    // The column beside the grid is written in the board's ink, and greys its found words out.
    if (puzzle->wordListPosition == Puzzle::WordListPosition::left) {
        return PuzzleTheme::fmtNoColor({text, word.item->bonus, isFound(word)});
    }
    if (!wallOfText) return theme().fmt({text, word.item->bonus, isFound(word)}, nightModeOn);
    if (nightModeOn && !isFound(word)) text = coloured(text, "storyNightInk");
    // Only the words that are still to be found stand out.
    text = theme().fmtstory({text, word.item->bonus, isFound(word)});
    return isFound(word) ? text : "<b>" + text + "</b>";
}

void Board::syncWordText(const Word& word) {
    if (word.listed) {
        word.listed->txt.setText(listText(word));
        if (puzzle->wordListPosition == Puzzle::WordListPosition::left) {
            word.listed->txt.setColor(isFound(word) ? colorLeftListWordFound : cellClearColor);
        }
    }
    if (wallOfText) syncStoryText();
    if (idxWordMarathon != -1 && &word == &wordAt(idxWordMarathon)) bs.txtMarathonLine.setText(listText(word));
}

void Board::wordFoundUpdateText(Word& word) {
    if (word.listedFixedWidth) return word.listedFixedWidth->markFound(lineAccum.color);
    syncWordText(word);
    if (word.listed && !corNextWord(word)) word.listed->markFound();
}

// The next word is given the place at once and shown a moment later, so finds in quick succession never share one.
bool Board::corNextWord(Word& word) {
    if (!word.slot) return false;
    const auto next = std::ranges::find_if(words, [this](const Word& other) { return !other.slot && !isFound(other); });
    if (next == words.end()) return false;

    word.listed->markFoundRemote();
    next->slot = word.slot;
    puzzle->state.numWordListed = static_cast<int>(next - words.begin()) + 1;
    after(kReplaceSeconds, [&successor = *next] {
        // Found in the meantime, as the words of a resumed round are, and replaced in its turn.
        if (successor.listed->node().alpha() < 1) return;
        successor.hidden = false;
        successor.listed->make(*successor.slot);
        successor.listed->setActive(true);
        arrive(successor.listed->node());
    });
    return true;
}

void Board::pickMarathonWordIndex() {
    const auto remaining =
        static_cast<int>(std::ranges::count_if(words, [this](const Word& word) { return !isFound(word); }));
    if (remaining == 0) return syncWordText(wordAt(idxWordMarathon));
    int skipped = GlobalRandom::draw(0, remaining);
    const auto picked = std::ranges::find_if(words, [&](const Word& word) { return !isFound(word) && skipped-- == 0; });
    idxWordMarathon = static_cast<int>(picked - words.begin());
    hintForMarathonNext = true;
    syncWordText(*picked);
    arrive(bs.txtMarathonLine.node());
}

void Board::fitStory(const PuzzleSourceStory* story) {
    wallOfText = story ? story->content : "";
    const std::vector<std::string> none;
    const std::vector<std::string>& told = story ? story->words : none;
    for (Word& word : words) {
        const auto k = static_cast<std::size_t>(std::ranges::find(told, word.upper()) - told.begin());
        if (k < told.size()) {
            word.content = story->wordsCaseSensitive.at(k);
            word.offset = story->offsets.at(k);
        } else {
            // A round saved before its story was reworded still has to show every word.
            word.offset = utf8::length(*wallOfText) + 1;
            *wallOfText += " " + word.content;
        }
    }
    std::ranges::stable_sort(words, {}, &Word::offset);
    syncStoryText();
    bs.txtStoryTitle.setText(story ? story->title() : cache_->subCatType);
    bs.scrollWordsStory.setOffset(0);
}

void Board::syncStoryText() {
    std::string text;
    int done = 0;
    for (const Word& word : words) {
        text += utf8::substr(*wallOfText, done, std::max(0, word.offset - done)) + listText(word);
        done = word.offset + utf8::length(word.content);
    }
    bs.txtStoryContent.setText(text + utf8::substr(*wallOfText, done));
}
