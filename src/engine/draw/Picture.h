// A picture that can be drawn at any size: an SVG, an icon or a photograph.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Atlas.h"

namespace engine {

class Font;

class Picture {
public:
    /// Each gives null for what it cannot read.
    static std::unique_ptr<Picture> fromSvg(std::string svg);
    static std::unique_ptr<Picture> fromPngOrJpeg(std::string_view bytes);
    static std::unique_ptr<Picture> fromIcon(Font& font, const std::string& name);

    using Draw = std::function<Bitmap(int width, int height)>;
    Picture(Vec2 naturalSize, Draw draw) : naturalSize_(naturalSize), draw_(std::move(draw)) {}

    Vec2 naturalSize() const { return naturalSize_; }
    Bitmap bitmap(Vec2 pixelSize) const;
    /// Sharp at `pixelSize`.
    Sprite sprite(Atlas& atlas, Vec2 pixelSize, bool grayscale) const;

private:
    Vec2 naturalSize_;
    Draw draw_;
};

}  // namespace engine
