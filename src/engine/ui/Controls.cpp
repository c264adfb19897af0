/*
 * Walks the placed nodes of the canvas to collect the visible rectangles of buttons and texts,
 * then drops those that cannot be reached or seen. A button is checked by asking the input what a
 * press at its centre would hit, a text by testing its centre against the shapes drawn after it.
 * `freeBandTop` then searches for a gap between such rectangles.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kFaintestVisible = 0.01f;
/// How far apart the places are that a band tries.
constexpr float kStep = 8;

// A node counts as inside itself. A null `ancestor` contains nothing, because the loop ends before
// it compares with null, so the default `except` leaves nothing out.
bool inside(const Node& node, const Node* ancestor) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

/// A shade over the screen below a dialog is this opaque, or more; so is a card or a panel. A shield that only takes
/// touches draws nothing and hides nothing.
constexpr float kShade = 0.5f;

bool draws(const Node& node, float alpha) {
    const Graphic* graphic = node.get<Graphic>();
    // Both alphas count: a colour of 0.8 on a node shown at 0.5 gives 0.4, too faint to hide a
    // text.
    return graphic && graphic->visible() && graphic->color().a * alpha >= kShade;
}

bool isDecoration(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (at->dataFlag("decor")) return true;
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
        // Only the centre of the clipped rectangle is tried, so a button that is partly covered
        // still counts while its centre is free.
        const Node* target = scene().input().pressTarget(bounds.center());
        if (target && target->get<Button>() == button) reachable.push_back(bounds);
    }
    return reachable;
}

std::vector<ShownText> textsOnScreen(const Node* except) {
    std::vector<ShownText> texts;
    // Each text with the number of shapes drawn before it: only those drawn after can hide it.
    std::vector<std::size_t> blockersBefore;
    std::vector<ShownText> blockers;
    walkScene(scene().canvas(), [&](const Placed& placed) {
        const Node& node = *placed.node;
        const Rect bounds = placed.transform.bounds(placed.rect).intersection(placed.clip);
        if (bounds.empty() || placed.alpha < kFaintestVisible) return;
        const Text* text = node.get<Text>();
        // Shapes inside `except` are not recorded as blockers, which is how texts beneath it are
        // still reported.
        if (!text && !inside(node, except) && draws(node, placed.alpha)) blockers.push_back({&node, bounds});
        if (!text || !text->visible() || text->color().a * placed.alpha < kFaintestVisible) return;
        if (text->text().empty() || inside(node, except) || isDecoration(node)) return;
        texts.push_back({&node, bounds});
        blockersBefore.push_back(blockers.size());
    });
    std::vector<ShownText> shown;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto [node, bounds] = texts[i];
        // A text recorded after two blockers is tested from index 2 on. Shapes in the text's own
        // subtree and its ancestors are passed over, so a card does not hide its own caption.
        const bool hidden = std::any_of(blockers.begin() + static_cast<std::ptrdiff_t>(blockersBefore[i]),
                                        blockers.end(), [&](const ShownText& blocker) {
                                            return !inside(*blocker.node, node) && !inside(*node, blocker.node) &&
                                                   blocker.rect.contains(bounds.center());
                                        });
        if (!hidden) shown.push_back(texts[i]);
    }
    return shown;
}

std::vector<Rect> contentOnScreen(const Node* except) {
    std::vector<Rect> content = controlsOnScreen(except);
    for (const ShownText& text : textsOnScreen(except)) content.push_back(text.rect);
    return content;
}

std::optional<float> freeBandTop(const std::vector<Rect>& controls, float x, Vec2 size, float from) {
    const Rect screen = scene().canvas().rect();
    for (float top = from; top + size.y <= screen.height(); top += kStep) {
        // `top` counts downwards while y runs upwards: with the screen's upper edge at 800, a band
        // 50 high at `top` 100 spans 700 to 750.
        const float upper = screen.max.y - top;
        const Rect band{{x - size.x / 2, upper - size.y}, {x + size.x / 2, upper}};
        const bool clear =
            std::ranges::none_of(controls, [&](const Rect& control) { return !band.intersection(control).empty(); });
        if (clear) return top;
    }
    return std::nullopt;
}

}  // namespace engine
