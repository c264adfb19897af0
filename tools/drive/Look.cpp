#include "drive/Driver.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace drive {
namespace {

constexpr float kFaintestVisible = 0.01f;

/// A label is tappable when the tap reaches the button around it.
bool tapWouldClick(const engine::Node& node, Vec2 point) {
    const engine::Node* target = engine::scene().input().pressTarget(point);
    const engine::Button* button = target ? target->get<engine::Button>() : nullptr;
    const engine::Button* own = node.get<engine::Button>();
    return button && button->interactable() && button == (own ? own : node.getInParents<engine::Button>());
}

std::string shownText(const engine::Placed& placed) {
    const engine::Text* text = placed.node->get<engine::Text>();
    return text && text->visible() && text->color().a * placed.alpha >= kFaintestVisible ? text->plainText() : "";
}

}  // namespace

std::vector<SeenNode> look() {
    engine::scene().settleLayout();
    std::vector<SeenNode> seen;
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        engine::Node& node = *placed.node;
        const engine::Rect bounds = placed.transform.bounds(placed.rect);
        if (placed.alpha < kFaintestVisible || bounds.grown(0.01f).intersection(placed.clip).empty()) return;
        const std::string text = shownText(placed);
        if (text.empty() && !node.get<engine::Button>()) return;
        seen.push_back({
            .node = &node,
            .path = node.path(),
            .rect = {toPixels({bounds.min.x, bounds.max.y}), toPixels({bounds.max.x, bounds.min.y})},
            .text = text,
            .tappable = tapWouldClick(node, bounds.center()),
            .overflow = !text.empty() && node.require<engine::Text>().overflows(),
        });
    });
    return seen;
}

}  // namespace drive
