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
    Picture(Vec2 naturalSize, Draw draw);
    ~Picture();

    Vec2 naturalSize() const { return naturalSize_; }
    Bitmap bitmap(Vec2 pixelSize) const;
    /// Sharp at `pixelSize`.
    Sprite sprite(Atlas& atlas, Vec2 pixelSize, bool grayscale) const;
    /// False while a worker draws the sprite, which a large SVG is given to because it would hold up the frame.
    bool prepare(Atlas& atlas, Vec2 pixelSize, bool grayscale);
    /// Puts what the worker has finished into the atlas.
    void collect(Atlas& atlas);

private:
    struct Job;

    int sideFor(Vec2 pixelSize) const;
    Vec2 sizeAt(int side) const;
    Atlas::Key keyOf(int side, bool grayscale) const;
    Sprite add(Atlas& atlas, int side, bool grayscale, Bitmap drawn) const;

    Vec2 naturalSize_;
    Draw draw_;
    bool drawsOnAnyThread_ = false;
    /// The last member, so that its end waits for the worker while the others still exist.
    std::unique_ptr<Job> job_;
};

}  // namespace engine
