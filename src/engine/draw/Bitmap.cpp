/*
 * Turns SDL surfaces into tightly packed RGBA bytes, and those bytes into PNG data. part() and
 * shrunk() return new bitmaps, while the two make methods change the colours in place and keep
 * alpha. at() checks no range, so the loops here clamp or stay within the size.
 */
#include "engine/draw/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * kChannels) {}

Bitmap Bitmap::take(SDL_Surface* surface) {
    // Owns the caller's surface from here on, so that it is freed on each way out, also when the
    // conversion fails.
    const Surface source(surface, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    // Row by row, since a surface's pitch may be larger than width * 4.
    for (int y = 0; y < bitmap.height; ++y, row += rgba->pitch) {
        std::memcpy(bitmap.at(0, y), row, static_cast<std::size_t>(bitmap.width) * kChannels);
    }
    return bitmap;
}

Bitmap Bitmap::part(int x, int y, int partWidth, int partHeight) const {
    Bitmap result(partWidth, partHeight);
    for (int row = 0; row < partHeight; ++row) {
        // Needs a bitmap that is not empty, or the upper bound would be -1. With height 3, rows -1
        // to 3 read 0, 0, 1, 2, 2.
        const int sourceRow = std::clamp(y + row, 0, height - 1);
        for (int column = 0; column < partWidth; ++column) {
            std::memcpy(result.at(column, row), at(std::clamp(x + column, 0, width - 1), sourceRow), kChannels);
        }
    }
    return result;
}

Bitmap Bitmap::shrunk(int newWidth, int newHeight) const {
    Bitmap result(std::clamp(newWidth, 1, width), std::clamp(newHeight, 1, height));
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            std::array<std::uint64_t, kChannels> sums{};
            std::uint64_t count = 0;
            // Shrinking 5 rows to 2 averages rows 0 to 1, then 2 to 4: neighbouring ranges share
            // an end, so no source row is skipped or counted twice.
            for (int row = y * height / result.height; row < (y + 1) * height / result.height; ++row) {
                for (int column = x * width / result.width; column < (x + 1) * width / result.width;
                     ++column, ++count) {
                    for (int channel = 0; channel < kChannels; ++channel) sums[channel] += at(column, row)[channel];
                }
            }
            for (int channel = 0; count > 0 && channel < kChannels; ++channel) {
                result.at(x, y)[channel] = static_cast<std::uint8_t>(sums[channel] / count);
            }
        }
    }
    return result;
}

void Bitmap::makeGrayscale() {
    for (std::size_t i = 0; i < bytes.size(); i += kChannels) {
        // The weights add up to 256, so white stays 255; pure red gives 77 * 255 >> 8 = 76.
        const int luminance = (77 * bytes[i] + 150 * bytes[i + 1] + 29 * bytes[i + 2]) >> 8;
        std::memset(&bytes[i], luminance, 3);
    }
}

void Bitmap::makeWhite() {
    for (std::size_t i = 0; i < bytes.size(); i += kChannels) std::memset(&bytes[i], 0xFF, 3);
}

std::string Bitmap::toPng(bool withAlpha) const {
    if (empty()) return {};
    // Borrows the pixels without copying them; the conversion below only reads them.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height, 32,
                                                          width * kChannels, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    const Surface converted(
        SDL_ConvertSurfaceFormat(view.get(), withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0),
        SDL_FreeSurface);

    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 keeps SDL_image from closing the sink, which lives on the stack. A failed save
    // discards the bytes gathered so far.
    return converted && IMG_SavePNG_RW(converted.get(), &sink, 0) == 0 ? png : std::string();
}

}  // namespace engine
