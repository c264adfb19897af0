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
    explicit Walker(const std::function<void(const Placed&)>& visit) : visit_(visit) {}

    void run(Node& root) {
        const Rect screen = root.rect();
        descend({&root, screen, {}, screen});
        while (!layers_.empty()) {
            const auto lowest = std::ranges::min_element(layers_, {}, [](auto& p) { return p.node->sortingOrder(); });
            const Placed layer = *lowest;
            layers_.erase(lowest);
            descend(layer);
        }
    }

private:
    void descend(const Placed& placed) {
        visit_(placed);
        const Node& node = *placed.node;
        const Rect clip = node.clips() ? placed.clip.intersection(placed.transform.bounds(placed.rect)) : placed.clip;
        if (clip.empty()) return;
        for (Node* child : node.children()) {
            if (!child->activeSelf()) continue;
            const Placed inner{child,
                               child->rectOfSize(child->sizeIn(placed.rect.size())),
                               placed.transform * child->transformIn(placed.rect),
                               clip,
                               placed.alpha * child->alpha(),
                               placed.ghost || child->ghost()};
            if (inner.transform.collapsed() || (node.layoutGroup() && outOfView(inner))) continue;
            if (child->sortingOrder() > 0) {
                layers_.push_back(inner);
            } else {
                descend(inner);
            }
        }
    }

    static bool outOfView(const Placed& item) {
        return item.transform.bounds(item.rect).grown(kCullMargin).intersection(item.clip).empty();
    }

    const std::function<void(const Placed&)>& visit_;
    std::vector<Placed> layers_;
};

}  // namespace

void walkScene(Node& root, const std::function<void(const Placed&)>& visit) {
    Walker(visit).run(root);
}

}  // namespace engine
