/*
 * Lays out a row of letter boxes from a template and later recolours them in three ways: the ink,
 * a hint, the find. The boxes made first are kept in `letters`, which the other methods walk or
 * index. The ink's faint background is stored as well, because the fill animation starts from it.
 * Once the word is marked as found, a change of ink no longer touches the boxes.
 */
#include "board/words/WordListWordByLetter.h"

#include "core/util/Ext.h"
#include "engine/anim/Tween.h"
#include "engine/base/Utf8.h"
#include "engine/templates/Templates.h"

namespace {

constexpr float kEmptyBoxAlpha = 0.13f;
constexpr float kLetterToBox = 0.76f;
constexpr float kFoundSeconds = 0.6f;

}  // namespace

void WordListWordByLetter::make(const std::string& word, const MinMax2& mm, float space) {
    node().setAnchors({0, 1}, {0, 1});
    node().setOffsets(mm.min, mm.max);

    const std::vector<std::string> characters = engine::utf8::characters(word);
    const auto count = static_cast<float>(characters.size());
    // The box is as wide as the row allows but never wider than the row is high. With a width of
    // 200, a height of 40, five letters and a space of 5, it is (200 - 20) / 5 = 36.
    const float box = std::min((mm.xsize() - (count - 1) * space) / count, mm.ysize());
    // Centre of the first box, chosen so that the row is symmetric around 0. In the same example
    // it is (36 - 20 - 180) / 2 = -82, and steps of 41 lead to 82.
    float x = (box - (count - 1) * space - box * count) / 2;
    for (const std::string& character : characters) {
        Node& letter = node().instantiate("board/Words#Letter");
        letter.setSizeDelta({box, mm.ysize()});
        letter.setPosition({x, 0});
        x += box + space;

        Text& txt = letter.find<Text>("txt");
        txt.setText(character);
        txt.setFontSize(std::floor(box * kLetterToBox));
        letters.push_back({&letter.require<Image>(), &txt});
    }
}

void WordListWordByLetter::setInk(Color ink) {
    if (found_) return;
    colorBG = ink.withAlpha(kEmptyBoxAlpha);
    for (const WordListLetter& letter : letters) {
        letter.imgBG->setColor(colorBG);
        letter.txt->setColor(ink);
    }
}

// `nth` counts from 0. A negative or too large index makes `at` throw.
void WordListWordByLetter::markHint(int nth) {
    letters.at(static_cast<std::size_t>(nth)).txt->setActive(true);
}

void WordListWordByLetter::markFound(Color color) {
    found_ = true;
    const Color ink = engine::namedColor("ink");
    // The letters share the total time, so a long word takes no longer than a short one: four
    // letters get 0.15 s each, with delays of 0, 0.15, 0.3 and 0.45.
    const float each = kFoundSeconds / static_cast<float>(letters.size());
    float delay = 0;
    for (const WordListLetter& letter : letters) {
        // Captures by value, because the loop variable and the locals are gone by the time the
        // tween runs.
        const auto fill = [letter, ink, from = colorBG, to = color.withAlpha(1)](float k) {
            letter.txt->setActive(true);
            letter.txt->setColor(ink);
            letter.imgBG->setColor(engine::lerp(from, to, Ext::fifth(k)));
        };
        engine::tween::run(letter.imgBG->node(), each, fill).ease(engine::Curve::linear).delay(delay);
        delay += each;
    }
}
