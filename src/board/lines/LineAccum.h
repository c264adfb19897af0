// A pool of capsules on one layer of the board. The first `numApplied` are there to stay; those from there up to
// `numEnabled` follow the finger. None is ever destroyed, so dragging makes no nodes.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class Image3Slices;

/// Points are on the canvas.
class LineAccum {
public:
    using Color = engine::Color;
    using Vec2 = engine::Vec2;

    static constexpr int reserveAmount = 64;

    explicit LineAccum(engine::Node& layer) : layer_(layer) {}

    /// Of each capsule that is taken into use.
    Color color{0, 0, 1, 1};

    int numEnabled() const { return numEnabled_; }
    int numApplied() const { return numApplied_; }
    bool inProgress() const { return numApplied_ < numEnabled_; }
    Image3Slices& line(int index) const { return *lines.at(static_cast<std::size_t>(index)); }
    Image3Slices& current() const { return line(numEnabled_ - 1); }

    /// `limits` is where the layer lies on the canvas.
    void setGeometry(const engine::Rect& limits, float radius);
    /// See `Image3Slices::setDarkBoard`.
    void setDarkBoard(std::optional<Color> board);

    /// Starts a selection with a dot.
    void pushInitial(Color lineColor, Vec2 point);
    /// Moves the capsule in progress, taking one when there is none.
    void pushTemporary(Vec2 p0, Vec2 p1);
    /// Fixes a stretch and, unless it is the last, starts the next at its end.
    void pushCheckpoint(Vec2 p0, Vec2 p1, bool theEnd);
    /// Commits the capsules in progress and returns them.
    std::vector<Image3Slices*> apply();
    /// Commits one capsule below those in progress, which go on undisturbed.
    Image3Slices& applyOutOfOrder(Vec2 p0, Vec2 p1);
    /// The same for each stretch between neighbouring points.
    void applyLines(const std::vector<Vec2>& points);
    void popOne();
    void popAll();
    void clear();

    void realign(Image3Slices& capsule, Vec2 p0, Vec2 p1) const;

private:
    void pushInstance();

    engine::Node& layer_;
    std::vector<Image3Slices*> lines;
    engine::Rect mmLimits;
    float radius_ = 0;
    std::optional<Color> darkBoard_;
    int numEnabled_ = 0;
    int numApplied_ = 0;
};
