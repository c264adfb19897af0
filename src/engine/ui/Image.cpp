/*
 * Draws a picture once `setPicture` has been called, and a box or a radial shape until then.
 * `draw` puts colour, gradient and the full rectangle into one `Paint`, which the chosen path
 * hands to the painter; the picture path works on its own copy, since it sets the area and the
 * sprite. A picture that is not ready is drawn from a small draft, and the node is marked to be
 * painted again.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/draw/Assets.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Pixels along the longer side of a picture that stands in for a large one.
constexpr float kDraftSide = 160;

/// The part of `whole` given in fractions from its minimum corner.
Rect partOf(const Rect& whole, const Rect& fractions) {
    return {whole.min + whole.size() * fractions.min, whole.min + whole.size() * fractions.max};
}

/// Texture rows run downwards, the fractions upwards.
Sprite partOf(const Sprite& sprite, const Rect& fractions) {
    // The bottom quarter, 0 to 0.25 upwards, becomes the texture rows from 0.75 to 1.
    const Rect flipped{{fractions.min.x, 1 - fractions.max.y}, {fractions.max.x, 1 - fractions.min.y}};
    return {sprite.texture, partOf(sprite.uv, flipped)};
}

Rect fitted(const Rect& box, Vec2 natural, Image::Fit fit) {
    if (fit == Image::Fit::stretch) return box;
    // For a square picture of 100 in a box of 200 by 100 the scales are 2 and 1: `contain` gives
    // 100 by 100, `cover` 200 by 200, which sticks out of the box until the caller cuts it.
    const float across = box.width() / natural.x;
    const float up = box.height() / natural.y;
    return Rect::around(box.center(),
                        natural * (fit == Image::Fit::cover ? std::max(across, up) : std::min(across, up)));
}

void drawSliced(Painter& painter, const Rect& rect, const Sprite& sprite, Vec2 natural, float slice, Color color) {
    // Opposite borders may meet but not overlap. With a slice of 20 in a rectangle 30 high the
    // border is 15, while `inset` still takes all 20 picture pixels, so corners shrink rather than
    // lose their edge.
    const float border = std::min({slice, rect.width() / 2, rect.height() / 2});
    const Vec2 inset{slice / natural.x, slice / natural.y};
    const std::array<Vec2, 4> places{rect.min, rect.grown(-border).min, rect.grown(-border).max, rect.max};
    const std::array<Vec2, 4> parts{Vec2{}, inset, Vec2{1, 1} - inset, Vec2{1, 1}};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            };
            painter.sprite(cell(places), partOf(sprite, cell(parts)), color);
        }
    }
}

}  // namespace

void Image::setPicture(std::string name) {
    update(showsPictures_, true);
    update(picture_, name);
}

void Image::draw(Painter& painter, const Rect& rect) {
    if (rect.empty() || fillAmount_ <= 0 || color().a <= 0) return;
    const Paint paint{color(), gradient_, std::nullopt, rect};
    if (showsPictures_) {
        drawPicture(painter, rect, paint);
    } else if (fill_ == Fill::radial) {
        drawRadial(painter, rect, paint);
    } else {
        drawBox(painter, rect, paint);
    }
}

bool Image::isOpaque() const {
    // A picture is never reported as opaque, nor is a box with rounded corners, a stroke or a
    // partial fill, as each can leave part of the rectangle bare.
    const bool wholeBox =
        !showsPictures_ && corners_ == Corners{} && stroke_ <= 0 && fill_ == Fill::horizontal && fillAmount_ >= 1;
    return wholeBox && color().a >= 1 && (!gradient_ || (gradient_->from.a >= 1 && gradient_->to.a >= 1));
}

void Image::drawBox(Painter& painter, const Rect& rect, const Paint& paint) const {
    // The fill narrows the box itself, so corners and shadow follow the filled part: 0.25 of a
    // width of 200 is a box 50 wide. `paint.area` stays the full rectangle.
    const Rect filled = partOf(rect, {{0, 0}, {fillAmount_, 1}});
    if (shadow_.color.a > 0) {
        painter.shadow(filled, corners_,
                       {shadow_.color.withAlpha(shadow_.color.a * color().a), shadow_.drop, shadow_.blur},
                       color().a >= 1 && stroke_ <= 0 && !gradient_);
    }
    if (stroke_ > 0) {
        painter.outline(filled, corners_, stroke_, paint);
    } else {
        painter.box(filled, corners_, paint);
    }
}

void Image::drawRadial(Painter& painter, const Rect& rect, const Paint& paint) const {
    const float radius = std::min(rect.width(), rect.height()) / 2;
    // Without a stroke the inner radius is 0 and the shape is a solid pie. In 100 by 60 a stroke
    // of 10 gives a ring from 20 to 30.
    painter.arc(rect.center(), stroke_ > 0 ? radius - stroke_ : 0, radius, fillAmount_, paint);
}

void Image::drawPicture(Painter& painter, const Rect& rect, Paint paint) const {
    Picture* picture = picture_.empty() ? nullptr : scene().assets().picture(picture_);
    if (!picture || crop_.empty()) return;
    const Vec2 natural = picture->naturalSize();
    paint.area = slice_ > 0 ? Rect{{}, natural} : fitted(rect, natural * crop_.size(), fit_);

    const Vec2 shown = paint.area.size() * painter.pixelsPerUnit();
    // The sprite holds the whole picture and is cropped afterwards, so it must be larger than what
    // shows: half the width shown at 100 pixels needs a picture 200 wide.
    const Vec2 whole{shown.x / crop_.width(), shown.y / crop_.height()};
    Atlas& atlas = scene().assets().atlas();
    // Where drafts are not allowed, `prepare` is not called and the sprite is requested at full
    // size straight away.
    const bool isDraft = painter.allowsDrafts && !picture->prepare(atlas, whole, grayscale_);
    if (isDraft) {
        // Drawn again once the picture is ready.
        node().markRepaint();
        scene().markChanged();
    }
    // Keeps the proportions: 640 by 320 is drafted at 160 by 80.
    const Vec2 drawn = isDraft ? whole * (kDraftSide / std::max(whole.x, whole.y)) : whole;
    const Sprite sprite = picture->sprite(atlas, drawn, grayscale_);
    if (slice_ > 0) return drawSliced(painter, rect, sprite, natural, slice_, color());

    paint.sprite = partOf(sprite, crop_);
    // Cuts off what `cover` lets stick out; `paint.area` keeps the uncut size.
    const Rect visible = paint.area.intersection(rect);
    if (fill_ == Fill::radial) return drawRadial(painter, visible, paint);
    painter.box(partOf(visible, {{0, 0}, {fillAmount_, 1}}), corners_, paint);
}

}  // namespace engine
