/*
 * Walks the active nodes from a root, parents before children, and works out each one's rectangle,
 * transform, clip, opacity and ghost state from its parent's. A node with a positive sorting order
 * is set aside and walked after the main tree, lowest order first. A `WalkGuide` is told of nodes
 * entered, left and passed over.
 */
#include "engine/scene/Walk.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// How far a list item's shadow or badge may reach out of it.
constexpr float kCullMargin = 160;

class Walker {
public:
    explicit Walker(WalkGuide& guide) : guide_(guide) {}

    void run(Node& root) {
        const Rect screen = root.rect();
        descend({&root, screen, {}, screen});
        while (!layers_.empty()) {
            // Takes the first of equals, so they keep the order of the tree. Layers found inside a
            // layer join the same list: with 2 and 5 waiting, a 1 found inside the 2 comes before
            // the 5.
            const auto lowest = std::ranges::min_element(layers_, {}, [](auto& p) { return p.node->sortingOrder(); });
            const Placed layer = *lowest;
            layers_.erase(lowest);
            descend(layer);
        }
    }

private:
    void descend(const Placed& placed) {
        // A refusal skips the whole subtree, with no `leave` and no `passOver` for its children.
        if (!guide_.enter(placed)) return;
        const Node& node = *placed.node;
        // Narrows the clip for the children only; the node itself was entered with its parent's.
        const Rect clip = node.clips() ? placed.clip.intersection(placed.transform.bounds(placed.rect)) : placed.clip;
        for (Node* child : node.children()) {
            if (!child->activeSelf() || clip.empty()) {
                guide_.passOver(*child, false);
                continue;
            }
            const Placed inner{child,
                               child->rectOfSize(child->sizeIn(placed.rect.size())),
                               placed.transform * child->transformIn(placed.rect),
                               clip,
                               placed.alpha * child->alpha(),
                               placed.ghost || child->ghost()};
            if (inner.transform.collapsed() || (node.layoutGroup() && outOfView(inner))) {
                guide_.passOver(*child, false);
            } else if (child->sortingOrder() > 0) {
                // True means that the node is only postponed. It keeps the clip and opacity of its
                // place in the tree.
                guide_.passOver(*child, true);
                layers_.push_back(inner);
            } else {
                descend(inner);
            }
        }
        guide_.leave(placed);
    }

    static bool outOfView(const Placed& item) {
        // An item 100 units outside the clip is still walked, one 200 units outside is not.
        return item.transform.bounds(item.rect).grown(kCullMargin).intersection(item.clip).empty();
    }

    WalkGuide& guide_;
    std::vector<Placed> layers_;
};

class Visits final : public WalkGuide {
public:
    explicit Visits(const std::function<void(const Placed&)>& visit) : visit_(visit) {}

    bool enter(const Placed& placed) override {
        visit_(placed);
        return true;
    }
    void leave(const Placed&) override {}
    void passOver(Node&, bool) override {}

private:
    const std::function<void(const Placed&)>& visit_;
};

}  // namespace

void walkScene(Node& root, const std::function<void(const Placed&)>& visit) {
    Visits visits(visit);
    Walker(visits).run(root);
}

void walkScene(Node& root, WalkGuide& guide) {
    Walker(guide).run(root);
}

}  // namespace engine
