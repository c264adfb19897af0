/*
 * Turns shapes into triangles in screen pixels and appends them to a draw list. A shape first
 * calls `begin`, which joins or opens a batch by texture and clip, and then adds vertices and the
 * indices that count from that batch's first vertex. Transform, alpha and clip are state that
 * applies to whatever is drawn after they are set. Soft edges come from concentric rings whose
 * alpha falls to 0 just outside the shape. Opaque boxes also record covers, and a flat one that
 * hides every batch so far empties the list.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kMaxCornerSegments = 32;

// Adding a half before the cast cuts off the fraction rounds to the nearest: 0.5 becomes 127.5 +
// 0.5, so 128. Clamping comes first, as a float outside the byte's range has no defined
// conversion.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

/// Enough for a quarter circle of this radius to stray less than a quarter of a pixel, which its soft edge hides: with
/// k√r chords, each falls short of the arc by π²/32k² of a pixel at most, whatever the radius. Every segment is two
/// thin triangles more, and a software renderer pays for each.
int cornerSegments(float radiusInPixels) {
    // A radius of 16 pixels gives 4 × 1.12 = 4.48, so 5 segments. The lower limit of 1 keeps a
    // square corner from dividing by zero segments, and the upper one is the size of the table
    // below.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusInPixels, 0.f)) * 1.12f)), 1,
                      kMaxCornerSegments);
}

// `segments` must lie in 1 to kMaxCornerSegments and `step` in 0 to `segments`, since the table is
// indexed unchecked. `cornerSegments` keeps to that range.
Vec2 quarterCirclePoint(int step, int segments) {
    static const auto table = [] {
        std::array<std::array<Vec2, kMaxCornerSegments + 1>, kMaxCornerSegments + 1> points{};
        for (int count = 1; count <= kMaxCornerSegments; ++count) {
            for (int i = 0; i <= count; ++i) {
                const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(count);
                points[count][i] = {std::cos(angle), std::sin(angle)};
            }
        }
        return points;
    }();
    return table[segments][step];
}

}  // namespace

// The pieces go first, so that `clearList` finds none in progress and does not carry over one from
// the list's last use. This clearing is counted too: `clears` is 1 on a new painter.
Painter::Painter(DrawList& list, Sprite white, float pixelsPerUnit)
    : list_(list), white_(white), pixelsPerUnit_(pixelsPerUnit) {
    list_.pieces.clear();
    clearList();
}

// The source must be read before `clear` throws the pieces away. Without the piece put back, what
// is drawn next would belong to none.
void Painter::clearList() {
    const void* source = list_.pieces.empty() ? nullptr : list_.pieces.back().source;
    clear();
    // The piece in progress goes on from the start.
    if (source) list_.pieces.push_back({source, 0, 0});
}

void Painter::clear() {
    list_.vertices.clear();
    list_.indices.clear();
    list_.batches.clear();
    list_.pieces.clear();
    list_.covers.clear();
    list_.reused.clear();
    ++clears_;
}

// `from` must be another list than the one painted to, as its vertices are inserted straight from
// its own storage. Positions are moved by the difference between `first` and the end of this list.
// The vertices are already transformed and faded, so the current transform and alpha do not touch
// them.
void Painter::append(const DrawList& from, const ListPlace& first, const ListPlace& count) {
    const ListPlace at = list_.end();
    const ListPlace end = first + count;
    for (int p = first.pieces; p < end.pieces; ++p) {
        const Piece& piece = from.pieces[static_cast<std::size_t>(p)];
        list_.pieces.push_back({piece.source, piece.firstVertex - first.vertices + at.vertices,
                                piece.firstIndex - first.indices + at.indices});
    }
    for (int c = first.covers; c < end.covers; ++c) {
        const Cover& cover = from.covers[static_cast<std::size_t>(c)];
        list_.covers.push_back({cover.rect, cover.firstIndex - first.indices + at.indices});
    }
    if (count.vertices == 0 && count.indices == 0) return;
    // Batch by batch, joined to the one in progress where a shape drawn afresh would be.
    const Rect clip = clip_;
    const auto batchCount = static_cast<int>(from.batches.size());
    // The last batch that begins at or before the first vertex wanted, for the range may start in
    // the middle of a batch. With batches at 0, 40 and 90 and a range from 50, the upper bound is
    // the third, so this gives 1.
    int b = static_cast<int>(std::ranges::upper_bound(from.batches, first.vertices, {}, &Batch::firstVertex) -
                             from.batches.begin()) -
            1;
    for (b = std::max(b, 0); b < batchCount; ++b) {
        const Batch& batch = from.batches[static_cast<std::size_t>(b)];
        if (batch.firstVertex >= end.vertices && batch.firstIndex >= end.indices) break;
        const bool last = b + 1 == batchCount;
        const int batchEndVertex = last ? static_cast<int>(from.vertices.size()) : from.batches[b + 1].firstVertex;
        const int batchEndIndex = last ? static_cast<int>(from.indices.size()) : from.batches[b + 1].firstIndex;
        const int fromVertex = std::max(batch.firstVertex, first.vertices);
        const int toVertex = std::min(batchEndVertex, end.vertices);
        const int fromIndex = std::max(batch.firstIndex, first.indices);
        const int toIndex = std::min(batchEndIndex, end.indices);
        if (fromVertex >= toVertex && fromIndex >= toIndex) continue;
        // `begin` compares and records `clip_`, so it has to be the copied batch's clip for the
        // moment. The painter's own comes back after the loop.
        clip_ = batch.clip;
        // An index counts from its batch's first vertex, there and here.
        const int shift = begin(batch.texture) + batch.firstVertex - fromVertex;
        // A batch may have only indices within the range; the `max` then makes the vertex range
        // empty instead of reversed.
        list_.vertices.insert(list_.vertices.end(), from.vertices.begin() + fromVertex,
                              from.vertices.begin() + std::max(toVertex, fromVertex));
        for (int i = fromIndex; i < toIndex; ++i)
            list_.indices.push_back(from.indices[static_cast<std::size_t>(i)] + shift);
    }
    clip_ = clip;
}

void Painter::beginPiece(const void* source) {
    list_.pieces.push_back({source, static_cast<int>(list_.vertices.size()), static_cast<int>(list_.indices.size())});
}

void Painter::setTransform(const Transform& transform) {
    transform_ = transform;
    // The square root of the area scale, so a stretch counts by its geometric mean: four times
    // wide and once high gives a determinant of 4 and a pixel of 0.5. A collapsed transform has no
    // useful quotient and takes 1.
    pixel_ = transform.collapsed() ? 1 : 1 / std::sqrt(std::abs(transform.determinant()));
}

// The axes are compared exactly, with y up in the canvas and down on the screen. Under any other
// transform the point comes back as it was. Otherwise it is rounded on the screen and brought
// back, so the caller can go on in its own space.
Vec2 Painter::snap(Vec2 point) const {
    if (transform_.xAxis != Vec2{pixelsPerUnit_, 0} || transform_.yAxis != Vec2{0, -pixelsPerUnit_}) return point;
    const Vec2 onScreen = transform_.apply(point);
    return transform_.applyInverse({std::round(onScreen.x), std::round(onScreen.y)});
}

// Call it before adding the shape's vertices: the result is how many vertices the batch already
// holds, and every index of the shape is offset by it. A change of clip opens a batch just as a
// change of texture does.
int Painter::begin(TextureId texture) {
    const int vertexCount = static_cast<int>(list_.vertices.size());
    if (list_.batches.empty() || list_.batches.back().texture != texture || list_.batches.back().clip != clip_) {
        list_.batches.push_back({texture, clip_, vertexCount, static_cast<int>(list_.indices.size())});
    }
    return vertexCount - list_.batches.back().firstVertex;
}

// The painter's alpha is applied here and nowhere later, so callers pass colours without it.
void Painter::vertex(Vec2 point, Color color, Vec2 uv) {
    list_.vertices.push_back(
        {transform_.apply(point), {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a * alpha_)}, uv});
}

// Without a gradient or sprite `area` is not read and may stay unset. Points beyond it, such as a
// soft edge's outer ring, are clamped to its border and take the colour or texel there.
void Painter::vertex(Vec2 point, const Paint& paint, float alpha) {
    Color color = paint.color;
    Vec2 uv = white_.uv.min;
    if (paint.gradient || paint.sprite) {
        const Vec2 inside = point - paint.area.min;
        const Vec2 at{clamp01(inside.x / paint.area.width()), clamp01(inside.y / paint.area.height())};
        if (const auto& gradient = paint.gradient) {
            const Vec2 d = gradient->direction;
            // Dividing by this sum makes the gradient end exactly at the corners: for direction
            // (1, 1), the corner at (1, 1) gives 0.5 + (0.5 + 0.5) / 2 = 1 and the one at (0, 0)
            // gives 0. The lower limit lets a zero direction give the middle colour.
            const float span = std::max(std::abs(d.x) + std::abs(d.y), 1e-6f);
            color =
                color * lerp(gradient->from, gradient->to, 0.5f + ((at.x - 0.5f) * d.x + (at.y - 0.5f) * d.y) / span);
        }
        // The flip is needed because y goes up in the shape and down in the texture.
        if (paint.sprite) uv = paint.sprite->uv.min + paint.sprite->uv.size() * Vec2{at.x, 1 - at.y};
    }
    vertex(point, color.withAlpha(color.a * alpha), uv);
}

void Painter::quadIndices(int a, int b, int c, int d) {
    for (const int index : {a, b, c, a, c, d}) list_.indices.push_back(index);
}

// `rings` must not be empty and runs from the outermost inwards; a negative inset lies outside
// `rect`. Each ring gets the same number of points, so point i of one ring joins point i of the
// next, and the innermost is filled if `solid`.
void Painter::rings(const Rect& rect, Corners corners, std::span<const Ring> rings, bool solid, const Paint& paint) {
    // Counter-clockwise from the top right.
    constexpr std::array<Vec2, 4> kOutwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const float half = std::min(rect.width(), rect.height()) / 2;
    std::array radii{corners.topRight, corners.topLeft, corners.bottomLeft, corners.bottomRight};
    std::array<int, 4> segments{};
    int count = 0;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        radii[corner] = std::min(radii[corner], half);
        // A shadow's outer rings lie far out but are too faint to need many segments.
        segments[corner] = cornerSegments(std::max(radii[corner], -rings.front().inset / 4) / pixel_);
        count += segments[corner] + 1;
    }

    const int first = begin(paint);
    for (const Ring& ring : rings) {
        const float inset = std::min(ring.inset, half);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            // Up to the corner's radius, inset and radius add up to the same sum, so the arcs
            // share a centre. Past it the radius stays 0 and the corner moves inwards as a sharp
            // one.
            const float radius = std::max(radii[corner] - inset, 0.f);
            const Vec2 center = rect.center() + (rect.size() / 2 - Vec2{1, 1} * (inset + radius)) * kOutwards[corner];
            for (int step = 0; step <= segments[corner]; ++step) {
                // `kOutwards` mirrors the odd corners on one axis, which turns their direction
                // round. Stepping backwards there keeps the whole outline counter-clockwise.
                const Vec2 point =
                    quarterCirclePoint(corner % 2 == 0 ? step : segments[corner] - step, segments[corner]);
                vertex(center + point * kOutwards[corner] * radius, paint, ring.alpha);
            }
        }
    }

    const int innermost = first + count * (static_cast<int>(rings.size()) - 1);
    for (int outer = first; outer < innermost; outer += count) {
        for (int i = 0; i < count; ++i) {
            const int next = (i + 1) % count;
            quadIndices(outer + i, outer + next, outer + count + next, outer + count + i);
        }
    }
    // In level strips rather than a fan, whose slivers are slow on a software renderer, and along the longer side:
    // strips across a wide shape from its top make every triangle as long as the shape, and a slanted one, such as a
    // drag's line, crosses many bands of rows, in each of which all of them are cut and set up again.
    const int start = rect.width() > rect.height() ? segments[0] + 1 + segments[1] : segments[0];
    // `start` and the point after it are the two ends of one short side, and the strip zigzags
    // from there to the other side. With 8 points on a wide shape `start` is 3, and the triangles
    // are 4 3 5, then 5 3 2, then 5 2 6, six in all.
    for (int i = 0; solid && i < count - 2; ++i) {
        const int left = start + 1 + (i + 1) / 2;
        // Adding `count` keeps the number from going below zero, where the remainder would be
        // negative too.
        const int right = start - i / 2 + count;
        for (const int index : {left, right, i % 2 == 0 ? left + 1 : right - 1})
            list_.indices.push_back(innermost + index % count);
    }
}

// A software renderer pays for every pixel, and a screen's ground hides all that was drawn before it.
void Painter::dropHiddenBy(const Rect& opaque) {
    constexpr float kRounding = 0.01f;
    // Only what lies within the current clip is painted, so only that can hide anything. The small
    // margin keeps rounding in the transform from spoiling an exact fit.
    const Rect covered = transform_.bounds(opaque).intersection(clip_).grown(kRounding);
    // The test uses each batch's clip, not its vertices: cheap, and on the careful side, as a
    // small shape in a large clip keeps the list from being emptied.
    for (const Batch& batch : list_.batches) {
        if (!covered.contains(batch.clip.min) || !covered.contains(batch.clip.max)) return;
    }
    clearList();
}

// A sprite counts as see-through because its texels are not looked at. Paint alpha and painter
// alpha multiply, so an opaque colour at alpha 0.5 fails.
bool Painter::paintsOpaque(const Paint& paint) const {
    if (paint.sprite || paint.color.a * alpha_ < 1) return false;
    return !paint.gradient || (paint.gradient->from.a >= 1 && paint.gradient->to.a >= 1);
}

// To be called before the shape adds its indices, as the cover is recorded at the index where the
// shape begins. Empty rectangles are dropped because `coverRounded` can pass a band turned inside
// out.
void Painter::cover(const Rect& rect) {
    if (rect.empty()) return;
    const Rect onScreen = transform_.bounds(rect).intersection(clip_);
    if (!onScreen.empty()) list_.covers.push_back({onScreen, static_cast<int>(list_.indices.size())});
}

void Painter::coverRounded(const Rect& rect, Corners corners) {
    // Within the soft edge, the two bands that pass between the corners.
    const float half = std::min(rect.width(), rect.height()) / 2;
    // With a pixel of 1, a 100 by 20 box with round ends gives 10.5 on every side. The band
    // between top and bottom then runs from 10.5 to 9.5 and is dropped, while the other covers 79
    // by 19.
    const auto radius = [&](float a, float b) { return std::min(std::max(a, b), half) + pixel_ / 2; };
    const float top = radius(corners.topLeft, corners.topRight);
    const float bottom = radius(corners.bottomLeft, corners.bottomRight);
    const float left = radius(corners.topLeft, corners.bottomLeft);
    const float right = radius(corners.topRight, corners.bottomRight);
    const float edge = pixel_ / 2;
    cover({{rect.min.x + edge, rect.min.y + bottom}, {rect.max.x - edge, rect.max.y - top}});
    cover({{rect.min.x + left, rect.min.y + edge}, {rect.max.x - right, rect.max.y - edge}});
}

// Square, upright boxes at least a pixel thick become a plain quad; all others go through `rings`.
// Clearing must come before `cover`, which it would otherwise wipe out, and `cover` before the
// drawing.
void Painter::box(const Rect& rect, Corners corners, const Paint& paint) {
    if (rect.empty()) return;
    // Hard edges let neighbouring boxes meet without a seam; a hairline needs the soft ones to show at all.
    const bool upright = transform_.xAxis.y == 0 && transform_.yAxis.x == 0;
    const float thickness = std::min(rect.width(), rect.height());
    const bool opaque = upright && thickness >= pixel_ && paintsOpaque(paint);
    if (corners == Corners{} && upright && thickness >= pixel_) {
        if (opaque && !paint.gradient) dropHiddenBy(rect);
        if (opaque) cover(rect);
        return quad(rect, paint);
    }
    if (opaque) coverRounded(rect, corners);
    // A box thinner than a pixel fades instead of vanishing: at a quarter of a pixel its middle
    // has alpha 0.25.
    const std::array edge{Ring{-pixel_ / 2, 0}, Ring{pixel_ / 2, std::min(thickness / pixel_, 1.f)}};
    rings(rect, corners, edge, true, paint);
}

void Painter::outline(const Rect& rect, Corners corners, float width, const Paint& paint) {
    if (rect.empty()) return;
    const float edge = pixel_ / 2;
    const std::array band{Ring{-edge, 0}, Ring{edge, 1}, Ring{std::max(width - edge, edge), 1}, Ring{width + edge, 0}};
    rings(rect, corners, band, false, paint);
}

void Painter::shadow(const Rect& rect, Corners corners, const Shadow& shadow, bool underOpaqueBox) {
    const Rect cast{rect.min - Vec2{0, shadow.drop}, rect.max - Vec2{0, shadow.drop}};
    if (shadow.blur <= pixel_) return box(cast, corners, {shadow.color});
    const float blur = shadow.blur;
    const std::array falloff{Ring{-blur, 0}, Ring{-blur / 2, 0.13f}, Ring{blur / 2, 0.87f}, Ring{blur, 1}};
    // The unfilled middle begins `blur` inside the cast, which is shifted by the drop. With a blur
    // of 8, a drop of 4 and a pixel of 1, 5 ≤ 8 and the box hides the gap; with a blur of 4 it
    // would show, so the middle is filled.
    const bool middleHidden = underOpaqueBox && std::abs(shadow.drop) + pixel_ <= blur;
    rings(cast, corners, falloff, !middleHidden, {shadow.color});
}

// Drawn as a level box around the origin of a turned space. `transform_` is set directly since
// turning and moving leave `pixel_` as it is. Equal ends give an angle of 0 and a disc.
void Painter::capsule(Vec2 from, Vec2 to, float radius, Color color) {
    const Transform saved = transform_;
    const Vec2 line = to - from;
    transform_ = saved * Transform::make((from + to) / 2, toDegrees(std::atan2(line.y, line.x)), {1, 1});
    box(Rect::around({}, {line.length() + 2 * radius, 2 * radius}), Corners::round(), {color});
    transform_ = saved;
}

// In `band` the insets are used as distances from the centre. Each spoke has four vertices, one
// per ring, and three quads join it to the spoke before.
void Painter::arc(Vec2 center, float innerRadius, float outerRadius, float turns, const Paint& paint) {
    if (turns <= 0 || outerRadius <= innerRadius) return;
    const float edge = pixel_ / 2;
    // Without a hole the two inner rings both collapse onto the centre at full alpha, which keeps
    // four vertices to a spoke.
    const bool hollow = innerRadius > edge;
    const std::array band{Ring{hollow ? innerRadius - edge : 0, hollow ? 0.f : 1.f},
                          Ring{hollow ? innerRadius + edge : 0, 1}, Ring{outerRadius - edge, 1},
                          Ring{outerRadius + edge, 0}};
    const int steps = static_cast<int>(std::ceil(4 * turns * static_cast<float>(cornerSegments(outerRadius / pixel_))));
    const int first = begin(paint);
    int spokes = 0;
    const auto spoke = [&](int step, float sideways, float alpha) {
        const float angle = 2 * kPi * turns * static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 out{std::sin(angle), std::cos(angle)};
        for (const Ring& ring : band)
            vertex(center + out * ring.inset + Vec2{out.y, -out.x} * sideways, paint, ring.alpha * alpha);
        for (int i = 0, at = first + 4 * spokes; spokes > 0 && i < 3; ++i)
            quadIndices(at - 4 + i, at - 3 + i, at + i + 1, at + i);
        ++spokes;
    };
    // An open arc gets an extra spoke of alpha 0 one pixel beyond each end to soften it. A full
    // turn needs none, as its last spoke lies on its first.
    if (turns < 1) spoke(0, -pixel_, 0);
    for (int step = 0; step <= steps; ++step) spoke(step, 0, 1);
    if (turns < 1) spoke(steps, pixel_, 0);
}

void Painter::quad(const Rect& rect, const Paint& paint) {
    const int first = begin(paint);
    for (const Vec2 corner : {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}}) {
        vertex(corner, paint, 1);
    }
    quadIndices(first, first + 1, first + 2, first + 3);
}

void Painter::sprite(const Rect& rect, const Sprite& sprite, Color color) {
    const int first = begin(sprite.texture);
    const Rect& uv = sprite.uv;
    vertex(rect.min, color, {uv.min.x, uv.max.y});
    vertex({rect.max.x, rect.min.y}, color, uv.max);
    vertex(rect.max, color, {uv.max.x, uv.min.y});
    vertex({rect.min.x, rect.max.y}, color, uv.min);
    quadIndices(first, first + 1, first + 2, first + 3);
}

// `indices` count from the start of `vertices`; `first` shifts them past what the batch already
// holds.
void Painter::mesh(std::span<const MeshVertex> vertices, std::span<const int> indices) {
    const int first = begin(white_.texture);
    for (const MeshVertex& corner : vertices) vertex(corner.position, corner.color, white_.uv.min);
    for (const int index : indices) list_.indices.push_back(first + index);
}

}  // namespace engine
