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
    /// Moves it from its place as little as it takes to cover none of `subjects`, if there is such a place.
    void keepClearOf(const std::vector<engine::Rect>& subjects);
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
