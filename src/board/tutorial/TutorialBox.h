// The tutorial's speech box: it pops in with a picture, types a sentence letter by letter and pops out again.
#pragma once

#include <string>
#include <vector>

#include "core/MonoBehave.h"

class TutorialBox : public MonoBehave {
public:
    /// The box's height above the middle of the screen.
    enum class Place { top = 550, center = 0, bottom = -550 };

    void setColor(Color color) { node().require<Image>().setColor(color); }
    /// Grows, empty, with room for `sentence`. A `loud` one is written larger.
    void popIn(const std::string& icon, Place place, std::string sentence, bool loud);
    /// What it should leave in view, first to last: it covers as little as it can of the first rank, then of the next.
    struct Subject {
        enum class Rank { mustStay, text, control, letter, panel, count };
        engine::Rect rect;
        Rank rank = Rank::mustStay;
    };

    /// Stands within `room` where it covers the least of `subjects`, none of them when it can, and of the places that
    /// cover as little, at the one nearest its own height centred over `x` on the canvas.
    void keepClearOf(const engine::Rect& room, float x, const std::vector<Subject>& subjects);
    void popOut(float duration);
    /// Hides it at once.
    void clear();

    int sentenceLength() const;
    /// Shows the first `count` characters of the sentence.
    void showLetters(int count);

private:
    Image& iconImage = find<Image>("imgTutorialBoxIcon");
    Text& txtTutorialTexts = find<Text>("txtTutorialBox");
    Text& midtext = find<Text>("txtTutorialBoxMid");
    Node& iconDisc = find("iconDisc");
    const float maxTextHeight_ = midtext.node().sizeDelta().y;
    const float fullHeight_ = node().sizeDelta().y;
    Text* typedInto_ = &txtTutorialTexts;
    std::string sentence_;
};
