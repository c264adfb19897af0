/*
 * Opens one typeface twice through SDL_ttf. One handle stays at 512 pixels, so its measures
 * divided by 512 come out in font sizes; the other is resized for whatever is drawn. Advances and
 * kernings are worked out on first request and kept. A glyph is looked for in the caller's atlas
 * first, and rendered, trimmed and added only when it is not there.
 */
#include "engine/draw/Font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/base/Utf8.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Large enough for whole pixels to be a fine measure.
constexpr int kMeasuringSize = 512;
constexpr float kPerMeasuredPixel = 1.f / kMeasuringSize;
constexpr SDL_Color kWhite{255, 255, 255, 255};

/// Cuts the empty margin down to one pixel, which leaves room for a smooth edge at any position.
Atlas::Stamp trimmed(const Bitmap& bitmap, Vec2 offset) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};

    // Both ends are inclusive, so 3 is one for the count and two for the margin: ink in columns 4
    // to 9 gives 8 columns, and the offset moves by 3 to keep the ink in place.
    Bitmap result(right - left + 3, bottom - top + 3);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) result.at(x - left + 1, y - top + 1)[3] = bitmap.at(x, y)[3];
    }
    result.makeWhite();
    return {std::move(result), offset + Vec2{static_cast<float>(left - 1), static_cast<float>(top - 1)}};
}

}  // namespace

Font::Font(const std::string& path) {
    if (TTF_Init() == 0) measuring_ = TTF_OpenFont(path.c_str(), kMeasuringSize);
    if (measuring_) drawing_ = TTF_OpenFont(path.c_str(), kMeasuringSize);
    if (!drawing_) {
        // Built before the cleanup, which could replace the library's error text. The destructor
        // does not run when a constructor throws.
        const std::string message = fmt::format("cannot open the font {}: {}", path, TTF_GetError());
        TTF_CloseFont(measuring_);
        TTF_Quit();
        throw SceneError(message);
    }
    TTF_SetFontHinting(measuring_, TTF_HINTING_NONE);
    TTF_SetFontHinting(drawing_, TTF_HINTING_NONE);
    int top = 0;
    TTF_GlyphMetrics32(measuring_, U'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight_ = static_cast<float>(top) * kPerMeasuredPixel;
}

Font::~Font() {
    TTF_CloseFont(drawing_);
    TTF_CloseFont(measuring_);
    TTF_Quit();
}

float Font::advance(char32_t character) {
    // -1 goes in first, so a character that the font lacks is also looked up only once.
    const auto [entry, isNew] = advances_.try_emplace(character, -1.f);
    int pixels = 0;
    if (isNew && TTF_GlyphIsProvided32(measuring_, character) &&
        TTF_GlyphMetrics32(measuring_, character, nullptr, nullptr, nullptr, nullptr, &pixels) == 0) {
        entry->second = static_cast<float>(pixels) * kPerMeasuredPixel;
    }
    return entry->second;
}

int Font::measure(const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(measuring_, text.c_str(), &width, nullptr);
    return width;
}

// The library gives a modern font's kerning only through shaping, so the pair is measured as a text. The blanks
// keep overhanging strokes out of the measure.
float Font::kerning(char32_t left, char32_t right) {
    if (left == U' ' || right == U' ') return 0;
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right, 0.f);
    if (isNew) {
        const float shaped = static_cast<float>(measure(utf8::encode(std::u32string{U' ', left, right, U' '})));
        const float difference = shaped * kPerMeasuredPixel - advance(left) - advance(right) - 2 * advance(U' ');
        // Four advances and the whole width are each off by up to half a pixel, 2.5 together. A
        // difference of -2 pixels thus counts as none, while -20 gives about -0.039.
        constexpr float kRoundingError = 2.5f * kPerMeasuredPixel;
        entry->second = std::abs(difference) > kRoundingError ? difference : 0;
    }
    return entry->second;
}

void Font::drawAt(int pixelSize) {
    if (std::exchange(drawingSize_, pixelSize) != pixelSize) TTF_SetFontSize(drawing_, pixelSize);
}

const Atlas::Entry& Font::glyph(Atlas& atlas, char32_t character, int pixelSize) {
    // The low 16 bits hold the size: 'A', 0x41, at 32 pixels gives 0x410020.
    const Atlas::Key key{this, std::uint64_t{character} << 16 | static_cast<std::uint16_t>(pixelSize)};
    if (const Atlas::Entry* entry = atlas.find(key)) return *entry;

    drawAt(pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(drawing_, character, &left, nullptr, nullptr, &top, nullptr);
    // The surface is a line high, and grows to the left and upwards for a glyph that sticks out.
    const Vec2 corner{static_cast<float>(std::min(left, 0)),
                      -static_cast<float>(std::max(top, TTF_FontAscent(drawing_)))};
    // Offsets grow downwards from the baseline: with an ascent of 40 and ink from row 10, the
    // corner's -40 becomes -31, one pixel above the ink.
    return atlas.add(key, trimmed(Bitmap::take(TTF_RenderGlyph32_Blended(drawing_, character, kWhite)), corner));
}

bool Font::hasLigature(const std::string& word) {
    // The limit is 768 pixels, one and a half font sizes: a sign 512 wide passes, five separate
    // letters of 250 each do not.
    return word.size() > 1 && measure(word) < kMeasuringSize * 3 / 2;
}

Bitmap Font::drawLigature(const std::string& word, int pixelSize) {
    drawAt(pixelSize);
    Bitmap bitmap = Bitmap::take(TTF_RenderUTF8_Blended(drawing_, word.c_str(), kWhite));
    bitmap.makeWhite();
    return bitmap;
}

}  // namespace engine
