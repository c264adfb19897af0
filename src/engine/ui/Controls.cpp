#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kFaintestVisible = 0.01f;
/// How far apart the places are that a band tries.
constexpr float kStep = 8;

bool inside(const Node& node, const Node* ancestor) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

}  // namespace

std::vector<Rect> controlsOnScreen(const Node* except) {
    std::vector<std::pair<const Button*, Rect>> shown;
    walkScene(scene().canvas(), [&](const Placed& placed) {
        const Button* button = placed.node->get<Button>();
        if (!button || !button->interactable() || placed.alpha < kFaintestVisible || inside(*placed.node, except)) {
            return;
        }
        const Rect bounds = placed.transform.bounds(placed.rect).intersection(placed.clip);
        if (!bounds.empty()) shown.emplace_back(button, bounds);
    });
    std::vector<Rect> reachable;
    for (const auto& [button, bounds] : shown) {
        const Node* target = scene().input().pressTarget(bounds.center());
        if (target && target->get<Button>() == button) reachable.push_back(bounds);
    }
    return reachable;
}

std::optional<float> freeBandTop(const std::vector<Rect>& controls, float x, Vec2 size, float from) {
    const Rect screen = scene().canvas().rect();
    for (float top = from; top + size.y <= screen.height(); top += kStep) {
        const float upper = screen.max.y - top;
        const Rect band{{x - size.x / 2, upper - size.y}, {x + size.x / 2, upper}};
        const bool clear =
            std::ranges::none_of(controls, [&](const Rect& control) { return !band.intersection(control).empty(); });
        if (clear) return top;
    }
    return std::nullopt;
}

}  // namespace engine
