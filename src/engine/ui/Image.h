// A picture or, without one, a rounded box; either can be tinted, shaded, given a shadow and partly filled.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

struct Paint;

struct Gradient {
    Color from;
    Color to;
    Vec2 direction{0, 1};  ///< (0, 1) runs from the bottom to the top, (1, 0) from left to right.

    bool operator==(const Gradient&) const = default;
};

struct Shadow {
    Color color = Color::clear();
    float drop = 0;  ///< Downwards.
    float blur = 0;

    bool operator==(const Shadow&) const = default;
};

/// Corner radii. One larger than half the shorter side gives a pill or a circle.
struct Corners {
    float topLeft = 0;
    float topRight = 0;
    float bottomRight = 0;
    float bottomLeft = 0;

    static constexpr Corners all(float radius) { return {radius, radius, radius, radius}; }
    static constexpr Corners round() { return all(1e6f); }
    bool operator==(const Corners&) const = default;
};

class Image : public Graphic {
public:
    enum class Fit { contain, cover, stretch };
    /// A radial fill runs clockwise from the top.
    enum class Fill { horizontal, radial };

    /// "emoji/trophy", "icon/home", another packaged picture, or one given to `Assets::addPicture`.
    /// An image that has had a picture draws nothing, not a box, while its picture is "".
    const std::string& picture() const { return picture_; }
    void setPicture(std::string name);
    void setFit(Fit fit) { update(fit_, fit); }
    /// Shows only this part of the picture, in fractions from its lower left corner.
    void setCrop(Rect part) { update(crop_, part); }
    /// Keeps a border of this many picture pixels unstretched.
    void setSlice(float border) { update(slice_, border); }
    void setGrayscale(bool grayscale) { update(grayscale_, grayscale); }

    void setCorners(Corners corners) { update(corners_, corners); }
    /// Above 0 a box is only its outline, this thick.
    void setStroke(float width) { update(stroke_, width); }
    /// Multiplies the colour.
    void setGradient(std::optional<Gradient> gradient) { update(gradient_, gradient); }
    const Shadow& shadow() const { return shadow_; }
    void setShadow(Shadow shadow) { update(shadow_, shadow); }

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { update(fillAmount_, clamp01(amount)); }
    void setFill(Fill fill) { update(fill_, fill); }

    void draw(Painter& painter, const Rect& rect) override;
    bool isOpaque() const override;

private:
    void drawBox(Painter& painter, const Rect& rect, const Paint& paint) const;
    void drawPicture(Painter& painter, const Rect& rect, Paint paint) const;
    void drawRadial(Painter& painter, const Rect& rect, const Paint& paint) const;

    std::string picture_;
    Rect crop_{{0, 0}, {1, 1}};
    Corners corners_;
    std::optional<Gradient> gradient_;
    Shadow shadow_;
    Fit fit_ = Fit::contain;
    Fill fill_ = Fill::horizontal;
    float slice_ = 0;
    float stroke_ = 0;
    float fillAmount_ = 1;
    bool showsPictures_ = false;
    bool grayscale_ = false;
};

}  // namespace engine
