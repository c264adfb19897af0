// The tutorial's speech box: it pops in with a picture, types a sentence letter by letter and pops out again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/MonoBehave.h"

class TutorialBox : public MonoBehave {
public:
    /// The box's height above the middle of the screen.
    enum class Place { top = 550, center = 0, bottom = -550 };

    void setColor(Color color) { node().require<Image>().setColor(color); }
    /// Grows, empty, with room for `sentence`, in its wide form. A `loud` one is written larger.
    void popIn(const std::string& icon, Place place, std::string sentence, bool loud);
    /// What it should leave in view, first to last: it covers as little as it can of the first rank, then of the next.
    struct Subject {
        enum class Rank { mustStay, text, control, letter, panel, count };
        engine::Rect rect;
        Rank rank = Rank::mustStay;
    };

    /// Stands within `room` where it covers the least of `subjects`, none of them when it can, and of the places that
    /// cover as little, at the one nearest its own height centred over `x` on the canvas. Where the wide form has no
    /// clear place, it takes the narrow one, its picture above its sentence, when that covers less.
    void keepClearOf(const engine::Rect& room, float x, const std::vector<Subject>& subjects);
    void popOut(float duration);
    /// Hides it at once.
    void clear();

    /// The sizes of its wide and its narrow form for the sentence on show.
    std::array<Vec2, 2> formSizes() const { return {wideSize_, narrowSize_}; }

    int sentenceLength() const;
    /// Shows the first `count` characters of the sentence.
    void showLetters(int count);

private:
    /// Where a part of the box stands in relation to the box.
    struct Frame {
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    };
    static Frame frameOf(const Node& part);
    static void apply(Node& part, const Frame& frame);
    /// Lays out the wide or the narrow form at its size for the sentence.
    void shape(bool narrow);

    Image& iconImage = find<Image>("imgTutorialBoxIcon");
    Text& txtTutorialTexts = find<Text>("txtTutorialBox");
    Text& midtext = find<Text>("txtTutorialBoxMid");
    Node& iconDisc = find("iconDisc");
    const float maxTextHeight_ = midtext.node().sizeDelta().y;
    const float fullHeight_ = node().sizeDelta().y;
    const Frame wideIcon_ = frameOf(iconDisc);
    const Frame wideText_ = frameOf(txtTutorialTexts.node());
    const Frame wideMid_ = frameOf(midtext.node());
    const Vec2 wideAlign_ = txtTutorialTexts.align();
    const float wideWidth_ = node().sizeDelta().x;
    Vec2 wideSize_;
    float wideTextHeight_ = 0;
    Vec2 narrowSize_;
    float narrowTextHeight_ = 0;
    Text* typedInto_ = &txtTutorialTexts;
    std::string sentence_;
};
