/*
 * Keeps a text with its style and builds a `TextLayout` from them when a question or a drawing
 * first needs it. The style setters go through `restyle`, which drops that layout, so several
 * changes in a row cost one rebuild. Questions about the drawn text first fit the layout to the
 * node's box, while the preferred sizes ask it without fitting.
 */
#include "engine/ui/Text.h"

#include "engine/draw/Assets.h"
#include "engine/draw/TextLayout.h"
#include "engine/scene/Scene.h"

namespace engine {

Text::Text() = default;
// Defined here because `unique_ptr` needs the complete `TextLayout` to delete it.
Text::~Text() = default;

template <class T>
void Text::restyle(T& field, const T& value) {
    if (!update(field, value)) return;
    layout_.reset();
    node().markLayoutDirty();
}

void Text::setText(std::string text) {
    restyle(text_, text);
}

void Text::setFont(const std::string& name) {
    restyle(font_, name);
}

void Text::setFontSize(float size) {
    restyle(fontSize_, std::max(size, 1.f));
}

void Text::setMinFontSize(float size) {
    restyle(minFontSize_, std::max(size, 1.f));
}

void Text::setBestFit(bool bestFit) {
    restyle(bestFit_, bestFit);
}

void Text::setWraps(bool wraps) {
    restyle(wraps_, wraps);
}

void Text::setLineHeight(float lineHeight) {
    restyle(lineHeight_, lineHeight);
}

void Text::setMarkup(bool markup) {
    restyle(markup_, markup);
}

TextLayout& Text::shaped() const {
    if (!layout_) {
        // A font size of 20 with the default minimum of 24 gives a minimum of 20, so the lower
        // bound stays within the size.
        const TextStyle style{font_,  fontSize_, std::min(minFontSize_, fontSize_), lineHeight_, bestFit_,
                              wraps_, markup_};
        layout_ = std::make_unique<TextLayout>(scene().assets(), text_, style);
    }
    return *layout_;
}

// The result holds for this box until another call fits the same layout anew or a setter drops it.
const TextLayout& Text::fitted(Vec2 box) const {
    shaped().fit(box);
    return *layout_;
}

std::string Text::plainText() const {
    return markup_ ? shaped().plainText() : text_;
}

float Text::fittedSize() const {
    return fitted(node().size()).size();
}

Vec2 Text::textSize() const {
    return fitted(node().size()).extent();
}

bool Text::overflows() const {
    return fitted(node().size()).overflows();
}

bool Text::lacksGlyphs() const {
    return shaped().lacksGlyphs();
}

float Text::bestFitSize(const std::string& font, const std::string& text, Vec2 box) {
    // The upper bound of the answer: a box with room for more still gets 1000.
    constexpr float kLargest = 1000;
    TextLayout layout(scene().assets(), text, {.font = font, .size = kLargest, .minSize = 1, .wraps = false});
    layout.fit(box);
    return layout.size();
}

void Text::draw(Painter& painter, const Rect& rect) {
    if (text_.empty() || color().a <= 0) return;
    fitted(rect.size()).draw(painter, scene().assets().atlas(), rect, align_, color());
}

float Text::preferredWidth() const {
    return shaped().naturalWidth();
}

float Text::preferredHeight(float width) const {
    return shaped().heightFor(width);
}

}  // namespace engine
