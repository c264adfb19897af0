// Turns the scene into a draw list. It needs no graphics device.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/draw/DrawList.h"

namespace engine {

class Scene;

/// A frame may show a draft of a large picture for a moment; a screenshot waits for the real one.
enum class Drafts { allowed, never };

/// `viewport` is where the canvas goes, in pixels from the top left of the target; it has the canvas's shape.
void paintScene(Scene& scene, const Rect& viewport, DrawList& list, Drafts drafts = Drafts::allowed);

/// The first piece at which two lists stop drawing the same thing the same way: where their pieces, or the batches
/// or covers that begin within a piece, part. When one list only goes on past the other, the first piece it has
/// more. None when they are alike.
std::optional<std::size_t> firstDifference(const DrawList& a, const DrawList& b);

/// Paints one scene frame after frame. A subtree in which nothing has changed (`Node::needsRepaint`) and that lies
/// where it lay is neither walked nor drawn again: what it drew is copied from the list before, and the list says so
/// (`DrawList::reused`). The list comes out as `paintScene` would paint it.
class ScenePainter {
public:
    const DrawList& paint(Scene& scene, const Rect& viewport, Drafts drafts = Drafts::allowed);
    const DrawList& list() const { return lists_[current_]; }

    /// What the last `paint` did: graphics drawn, and subtrees copied whole.
    struct Work {
        int drawn = 0;
        int reused = 0;
    };
    Work work() const { return work_; }

    /// Another painter has painted since this one last did. The nodes keep the records of one painter only, so each
    /// painting by one makes the other's next painting start afresh.
    bool othersPaintedSince() const { return stampAfterLast_ != 0 && stampAfterLast_ != latestStamp(); }

    /// The stamp last given out, by any painter.
    static std::uint64_t latestStamp();

private:
    DrawList lists_[2];
    int current_ = 0;
    /// Records of paintings before this one are not to be trusted.
    std::uint64_t trustedFrom_ = 0;
    std::uint64_t stampAfterLast_ = 0;
    std::uint64_t assetsRevision_ = 0;
    Rect viewport_;
    Drafts drafts_ = Drafts::allowed;
    Work work_;
};

}  // namespace engine
