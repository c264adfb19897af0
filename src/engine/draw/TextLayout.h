// A text measured once, which can then be broken into lines, shrunk into a box and drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Assets;
class Atlas;
class Font;
class Painter;

struct TextStyle {
    std::string font;
    float size = 44;
    float minSize = 24;
    float lineHeight = 1.28f;
    bool bestFit = true;
    bool wraps = true;
    bool markup = false;
};

class TextLayout {
public:
    TextLayout(Assets& assets, std::string_view text, TextStyle style);

    /// At full size, with only the text's own line breaks.
    float naturalWidth() const;
    /// Shrinks only as far as it must to keep words whole.
    float heightFor(float width) const;
    std::string plainText() const;
    bool lacksGlyphs() const { return lacksGlyphs_; }

    /// What follows speaks of the last box fitted.
    void fit(Vec2 box);
    float size() const { return size_; }
    Vec2 extent() const;
    bool overflows() const { return overflows_; }
    /// A colour in the markup replaces `color` but keeps its alpha.
    void draw(Painter& painter, Atlas& atlas, const Rect& box, Vec2 align, Color color) const;

private:
    /// Measures are in font sizes of the whole text.
    struct Glyph {
        char32_t character = 0;
        Font* font = nullptr;
        float scale = 1;
        float kerning = 0;  ///< Towards the glyph before it.
        float advance = 0;
        std::optional<Color> color;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float scale = 1;  ///< Of its largest glyph.
        bool cutShort = false;
    };

    std::vector<Line> breakLines(float width, bool splitWords) const;
    Line makeLine(std::size_t begin, std::size_t end) const;
    float widthOf(const std::vector<Line>& lines) const;
    float heightOf(const std::vector<Line>& lines) const;
    bool fits(const std::vector<Line>& lines, Vec2 room) const;
    float largestSizeFor(Vec2 box) const;
    void cutToFit(Vec2 room);

    TextStyle style_;
    std::vector<Glyph> glyphs_;
    Glyph ellipsis_;
    bool lacksGlyphs_ = false;

    std::optional<Vec2> box_;
    std::vector<Line> lines_;
    float size_ = 0;
    bool overflows_ = false;
};

}  // namespace engine
