// What a graphic draws with: smooth-edged shapes, sprites and meshes in its node's own space.
#pragma once

#include <optional>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Image.h"

namespace engine {

/// What a shape is filled with. The gradient and the sprite are spread over `area`.
struct Paint {
    Color color;
    std::optional<Gradient> gradient;
    std::optional<Sprite> sprite;
    Rect area;
};

struct MeshVertex {
    Vec2 position;
    Color color;
};

class Painter {
public:
    /// Empties `list`. `white` is a sprite of one white texel.
    Painter(DrawList& list, Sprite white, float pixelsPerUnit);

    void box(const Rect& rect, Corners corners, const Paint& paint);
    void outline(const Rect& rect, Corners corners, float width, const Paint& paint);
    /// Under an opaque box only the rim is drawn.
    void shadow(const Rect& rect, Corners corners, const Shadow& shadow, bool underOpaqueBox);
    /// A line with round ends.
    void capsule(Vec2 from, Vec2 to, float radius, Color color);
    /// A part of a ring, or with no inner radius of a disc, clockwise from the top; 1 is the full turn.
    void arc(Vec2 center, float innerRadius, float outerRadius, float turns, const Paint& paint);
    /// An upright rectangle with hard edges.
    void quad(const Rect& rect, const Paint& paint);
    void sprite(const Rect& rect, const Sprite& sprite, Color color);
    /// Any triangles, three indices each.
    void mesh(std::span<const MeshVertex> vertices, std::span<const int> indices);

    /// Screen pixels per canvas unit, whatever the node's scale.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Moves a point by less than a pixel onto the pixel grid, when the node is neither turned nor scaled.
    Vec2 snap(Vec2 point) const;

    /// From the space drawn in to screen pixels.
    const Transform& transform() const { return transform_; }
    void setTransform(const Transform& transform);
    void setAlpha(float alpha) { alpha_ = alpha; }
    /// In screen pixels.
    void setClip(const Rect& clip) { clip_ = clip; }

    /// What is drawn from now on is `source`'s, until the next piece.
    void beginPiece(const void* source);

    /// Draws again what `from` holds from `first` on, `count` of it, as it was: its pieces, covers and batches.
    void append(const DrawList& from, const ListPlace& first, const ListPlace& count);
    /// Empties the list: what comes next hides all that was drawn.
    void clear();
    /// How often the list was emptied, by `clear` or by a shape that hides all that was drawn before it.
    int clears() const { return clears_; }

    /// Whether a large picture may be blurred until a worker has drawn it.
    bool allowsDrafts = false;

private:
    /// One of the concentric outlines that a rounded shape is made of.
    struct Ring {
        float inset;
        float alpha;
    };

    void clearList();
    void dropHiddenBy(const Rect& opaque);
    /// Whether `paint` leaves no pixel of a shape see-through, inside its soft edge.
    bool paintsOpaque(const Paint& paint) const;
    /// Tells the list that the shape about to be drawn paints `rect` opaque.
    void cover(const Rect& rect);
    void coverRounded(const Rect& rect, Corners corners);
    void rings(const Rect& rect, Corners corners, std::span<const Ring> rings, bool solid, const Paint& paint);
    /// Joins the batch in progress or opens another; returns the index that the next vertex will have.
    int begin(TextureId texture);
    int begin(const Paint& paint) { return begin(paint.sprite.value_or(white_).texture); }
    void vertex(Vec2 point, Color color, Vec2 uv);
    void vertex(Vec2 point, const Paint& paint, float alpha);
    void quadIndices(int a, int b, int c, int d);

    DrawList& list_;
    Sprite white_;
    float pixelsPerUnit_;
    Transform transform_;
    float pixel_ = 1;  ///< The size of a screen pixel in the space drawn in.
    float alpha_ = 1;
    Rect clip_;
    int clears_ = 0;
};

}  // namespace engine
