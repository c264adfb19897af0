/*
 * Turns a text into glyphs once, in the constructor, measuring them in units of the text's own
 * size, so that trying another size only takes dividing the box by it and breaking the lines
 * again. `fit` chooses the size, breaks the lines and cuts a best-fit text that still overflows
 * with an ellipsis. `extent` and `draw` use the size and lines it left, so it comes before them.
 */
#include "engine/draw/TextLayout.h"

#include <limits>

#include "engine/base/Utf8.h"
#include "engine/draw/Assets.h"
#include "engine/draw/Font.h"
#include "engine/draw/Markup.h"
#include "engine/draw/Painter.h"

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::max();
/// In font sizes. A box that was made exactly as large as its text must not miss it by a rounding error.
constexpr float kSlack = 0.01f;
constexpr int kLargestGlyphPixels = 600;

/// The wanted font, or another that has the character; null when none has.
Font* fontFor(Assets& assets, Font& wanted, char32_t character) {
    if (wanted.has(character)) return &wanted;
    for (const char* name : {"bold", "lato", "andika"}) {
        if (Font& other = assets.font(name); other.has(character)) return &other;
    }
    return nullptr;
}

}  // namespace

TextLayout::TextLayout(Assets& assets, std::string_view text, TextStyle style) : style_(std::move(style)) {
    Font& plain = assets.font(style_.font);
    ellipsis_ = {.character = U'…', .font = &plain, .advance = std::max(plain.advance(U'…'), 0.f)};
    for (const StyledCharacter& styled : readStyledText(text, style_.markup)) {
        // The scale is relative to the whole text: a run of size 22 in a text of 44 gets 0.5.
        Glyph glyph{styled.character, &plain, styled.size.value_or(style_.size) / style_.size, 0, 0, styled.color};
        if (glyph.character != U'\n') {
            if (glyph.character < U' ') glyph.character = U' ';
            glyph.font = fontFor(assets, styled.bold ? assets.font("bold") : plain, glyph.character);
            if (!glyph.font) {
                lacksGlyphs_ = true;
                glyph.font = &plain;
                glyph.character = U'?';
            }
            glyph.advance = glyph.font->advance(glyph.character) * glyph.scale;
            // Pairs are kerned only within one font and not across a line break.
            if (!glyphs_.empty() && glyphs_.back().font == glyph.font && glyphs_.back().character != U'\n') {
                glyph.kerning = glyph.font->kerning(glyphs_.back().character, glyph.character) * glyph.scale;
            }
        }
        glyphs_.push_back(glyph);
    }
}

std::string TextLayout::plainText() const {
    std::u32string characters;
    for (const Glyph& glyph : glyphs_) characters += glyph.character;
    return utf8::encode(characters);
}

TextLayout::Line TextLayout::makeLine(std::size_t begin, std::size_t end) const {
    while (end > begin && glyphs_[end - 1].character == U' ') --end;
    // An empty line keeps scale 1 and so the height of a plain one. Otherwise the largest glyph
    // decides, from 0 up, so that a line of small print gets lower.
    Line line{.begin = begin, .end = end, .scale = end > begin ? 0.f : 1.f};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += glyphs_[i].advance + (i > begin ? glyphs_[i].kerning : 0);
        line.scale = std::max(line.scale, glyphs_[i].scale);
    }
    return line;
}

// Fills each line greedily. `pen` is the width since `begin`, and `wordStart` the place after the
// last space or hyphen to break at. With advances of 0.5 and a width of 2, "ab cd" reaches 2.5 at
// the d: the first line ends at `wordStart` 3, loses its space in `makeLine`, and the second
// starts with a pen of 1.
std::vector<TextLayout::Line> TextLayout::breakLines(float width, bool splitWords) const {
    if (!style_.wraps) width = kEndless;
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t wordStart = 0;
    float pen = 0;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const Glyph& glyph = glyphs_[i];
        pen += glyph.advance + (i > begin ? glyph.kerning : 0);
        // A space may hang over the edge, since `makeLine` drops it from the end of the line.
        const bool tooLong = glyph.character != U' ' && pen > width + kSlack;
        if (glyph.character == U'\n') {
            lines.push_back(makeLine(begin, i));
            begin = wordStart = i + 1;
            pen = 0;
        } else if (tooLong && (wordStart > begin || (splitWords && i > begin))) {
            // A word that fills the line alone is split before this glyph. `i > begin` leaves such
            // a line at least one glyph, so even a width below one glyph makes progress.
            const std::size_t end = wordStart > begin ? wordStart : i;
            lines.push_back(makeLine(begin, end));
            begin = wordStart = end;
            pen = makeLine(begin, i + 1).width;
        }
        // A hyphen counts only after three glyphs or more: "well-known" may break, "x-ray" stays
        // whole.
        if (glyph.character == U' ' || (glyph.character == U'-' && i > wordStart + 2)) wordStart = i + 1;
    }
    lines.push_back(makeLine(begin, glyphs_.size()));
    return lines;
}

float TextLayout::widthOf(const std::vector<Line>& lines) const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

float TextLayout::heightOf(const std::vector<Line>& lines) const {
    float height = 0;
    for (const Line& line : lines) height += line.scale * style_.lineHeight;
    return height;
}

// The leading above the first line and below the last may stick out of the box.
bool TextLayout::fits(const std::vector<Line>& lines, Vec2 room) const {
    // A line height of 1.28 lets 0.28 go, so a single line fits a box 1 font size high.
    const float leading = std::max(style_.lineHeight - 1, 0.f);
    return widthOf(lines) <= room.x + kSlack && heightOf(lines) - leading <= room.y + kSlack;
}

float TextLayout::naturalWidth() const {
    return std::ceil(widthOf(breakLines(kEndless, false)) * style_.size);
}

float TextLayout::heightFor(float width) const {
    const float size = largestSizeFor({width, kEndless});
    return std::ceil(heightOf(breakLines(width / size, true)) * (style_.wraps ? size : style_.size));
}

// Halves the range between a size taken as fitting and one known to be too large: from 24 and 44
// it tries 34, then 39 or 29. The smallest size is returned untried when nothing larger fits, so
// `fit` checks again.
float TextLayout::largestSizeFor(Vec2 box) const {
    const auto fitsAt = [&](float size) { return fits(breakLines(box.x / size, false), box / size); };
    if (!style_.bestFit || fitsAt(style_.size)) return style_.size;
    float fitting = style_.minSize;
    for (float tooLarge = style_.size; tooLarge - fitting > 1;) {
        const float middle = std::ceil((fitting + tooLarge - 1) / 2);
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextLayout::fit(Vec2 box) {
    if (std::exchange(box_, box) == box) return;
    size_ = largestSizeFor(box);
    const Vec2 room = box / size_;
    lines_ = breakLines(room.x, false);
    overflows_ = style_.bestFit && !glyphs_.empty() && !fits(lines_, room);
    if (overflows_) cutToFit(room);
}

void TextLayout::cutToFit(Vec2 room) {
    lines_ = breakLines(room.x, true);
    // Only the height counts here, and one line stays however low the box; the width is seen to
    // below.
    while (lines_.size() > 1 && !fits(lines_, {kEndless, room.y})) {
        lines_.pop_back();
        lines_.back().cutShort = true;
    }
    for (Line& line : lines_) {
        if (!line.cutShort && line.width <= room.x + kSlack) continue;
        while (line.end > line.begin && line.width + ellipsis_.advance > room.x)
            line.width -= glyphs_[--line.end].advance;
        // Measured again because the loop took off advances without their kerning. This also drops
        // spaces before the ellipsis and clears `cutShort`.
        line = makeLine(line.begin, line.end);
        line.width += ellipsis_.advance;
        line.cutShort = true;
    }
}

Vec2 TextLayout::extent() const {
    return Vec2{widthOf(lines_), heightOf(lines_)} * size_;
}

void TextLayout::draw(Painter& painter, Atlas& atlas, const Rect& box, Vec2 align, Color color) const {
    Vec2 pen;
    const auto put = [&](const Glyph& glyph) {
        const float wanted = size_ * glyph.scale * painter.pixelsPerUnit();
        const int pixels = std::clamp(static_cast<int>(std::lround(wanted)), 1, kLargestGlyphPixels);
        if (glyph.character != U' ') {
            const Atlas::Entry& entry = glyph.font->glyph(atlas, glyph.character, pixels);
            // Above the largest size a glyph is stretched: 900 wanted pixels take the one of 600
            // at 1.5.
            const float unit = std::max(wanted / kLargestGlyphPixels, 1.f) / painter.pixelsPerUnit();
            const Vec2 corner = pen + Vec2{entry.offset.x, -entry.offset.y - entry.size.y} * unit;
            const Color tint = glyph.color ? glyph.color->withAlpha(glyph.color->a * color.a) : color;
            painter.sprite({corner, corner + entry.size * unit}, entry.sprite, tint);
        }
        pen.x += glyph.advance * size_;
    };

    // Heights grow upwards: an `align.y` of 1 puts the text at the top of the box, 0 at the
    // bottom.
    float top = box.max.y - (box.height() - extent().y) * (1 - align.y);
    for (const Line& line : lines_) {
        // Capitals sit in the middle of their line, so that a centred label looks centred.
        const float height = line.scale * style_.lineHeight * size_;
        const float baseline = top - (height + ellipsis_.font->capHeight() * line.scale * size_) / 2;
        pen = painter.snap({box.min.x + (box.width() - line.width * size_) * align.x, baseline});
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen.x += glyphs_[i].kerning * size_;
            put(glyphs_[i]);
        }
        if (line.cutShort) put(ellipsis_);
        top -= height;
    }
}

}  // namespace engine
