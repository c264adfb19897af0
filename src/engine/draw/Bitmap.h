// Pixels in memory: four bytes each, RGBA, not premultiplied, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int width, int height);

    /// Copies and frees the surface. A null one gives an empty bitmap.
    static Bitmap take(SDL_Surface* surface);

    bool empty() const { return bytes.empty(); }
    std::uint8_t* at(int x, int y) { return &bytes[offset(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &bytes[offset(x, y)]; }

    /// What lies outside this bitmap repeats its edge.
    Bitmap part(int x, int y, int partWidth, int partHeight) const;
    /// Averages the pixels that each new one covers.
    Bitmap shrunk(int newWidth, int newHeight) const;
    void makeGrayscale();
    /// Keeps only the coverage, so that a tint gives exactly its colour, also at the edges.
    void makeWhite();

    std::string toPng(bool withAlpha) const;

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
};

}  // namespace engine
