// A label. It wraps at blanks and shrinks until it fits its box.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class TextLayout;

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The text without its markup.
    std::string plainText() const;

    /// The name of a packaged font: "regular", "bold", ...
    const std::string& font() const { return font_; }
    void setFont(const std::string& name);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    /// It shrinks no further than this; what is still too long ends in an ellipsis.
    void setMinFontSize(float size);
    /// Without best fit the text keeps its size and may reach out of its box.
    void setBestFit(bool bestFit);
    void setWraps(bool wraps);
    /// In font sizes.
    void setLineHeight(float lineHeight);
    /// Turns on <color=#rrggbbaa>, <size=40> and <b>. Never for texts that come from outside.
    void setMarkup(bool markup);
    /// (0, 0) is bottom left, (0.5, 0.5) the centre, (1, 1) top right.
    Vec2 align() const { return align_; }
    void setAlign(Vec2 align) { update(align_, align); }

    /// The font size in use after shrinking.
    float fittedSize() const;
    /// The size of the text as drawn.
    Vec2 textSize() const;
    bool overflows() const;
    bool lacksGlyphs() const;

    /// The largest font size at which `text` fits into `box` on one line.
    static float bestFitSize(const std::string& font, const std::string& text, Vec2 box);

    void draw(Painter& painter, const Rect& rect) override;
    float preferredWidth() const override;
    float preferredHeight(float width) const override;

private:
    template <class T>
    void restyle(T& field, const T& value);
    TextLayout& shaped() const;
    const TextLayout& fitted(Vec2 box) const;

    std::string text_;
    std::string font_ = "regular";
    Vec2 align_{0.5f, 0.5f};
    float fontSize_ = 44;
    float minFontSize_ = 24;
    float lineHeight_ = 1.28f;
    bool bestFit_ = true;
    bool wraps_ = true;
    bool markup_ = false;
    mutable std::unique_ptr<TextLayout> layout_;  ///< Null until needed, and after every change.
};

}  // namespace engine
