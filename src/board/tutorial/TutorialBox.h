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
    /// What it should leave in view, and how much covering it would cost, for each unit of area.
    struct Subject {
        engine::Rect rect;
        float weight = 1;
    };

    /// Stands centred over `x` on the canvas as far as the screen allows, and at the height nearest its place where it
    /// covers the least of `subjects`: none of them when it can.
    void keepClearOf(float x, const std::vector<Subject>& subjects);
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
    const float maxTextHeight_ = midtext.node().sizeDelta().y;
    Text* typedInto_ = &txtTutorialTexts;
    std::string sentence_;
};
