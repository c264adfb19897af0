// One typeface. Its measures are in font sizes and do not depend on the screen, so layout is the same everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/draw/Atlas.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

class Font {
public:
    /// Throws `SceneError` when the file is missing or no font.
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool has(char32_t character) { return advance(character) >= 0; }
    /// Negative for a character that the font lacks.
    float advance(char32_t character);
    float kerning(char32_t left, char32_t right);
    float capHeight() const { return capHeight_; }

    /// Its offset is from the pen's place on the baseline, in pixels.
    const Atlas::Entry& glyph(Atlas& atlas, char32_t character, int pixelSize);

    /// Whether the font draws this whole word as one sign, as an icon font does.
    bool hasLigature(const std::string& word);
    Bitmap drawLigature(const std::string& word, int pixelSize);

private:
    int measure(const std::string& text);
    void drawAt(int pixelSize);

    _TTF_Font* measuring_ = nullptr;
    _TTF_Font* drawing_ = nullptr;
    int drawingSize_ = 0;
    float capHeight_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace engine
