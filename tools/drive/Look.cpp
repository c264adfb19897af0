/*
 * Reads the scene as a player would see it: both walks settle the layout, pass over what is too
 * faint or clipped away, and report the rest in screen pixels. No frame is run, so looking does
 * not move the game's clock. The canvas has y pointing up and pixels have it pointing down, so a
 * rect's top left corner is built from min.x and max.y.
 */
#include "drive/Driver.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Walk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace drive {
namespace {

constexpr float kFaintestVisible = 0.01f;

/// A label is tappable when the tap reaches the button around it.
bool tapWouldClick(const engine::Node& node, Vec2 point) {
    // This asks the input's own hit test, so a button with something else on top of it does not
    // count as tappable.
    const engine::Node* target = engine::scene().input().pressTarget(point);
    const engine::Button* button = target ? target->get<engine::Button>() : nullptr;
    const engine::Button* own = node.get<engine::Button>();
    // A node with a button of its own must be the one hit; only a node without one may count
    // through a button further up.
    return button && button->interactable() && button == (own ? own : node.getInParents<engine::Button>());
}

/// A line's height holds room above and below its letters, which a mask may take.
constexpr float kLeading = 0.12f;

/// Whether the text as drawn reaches out of what its masks, scroll views and the screen show.
bool isCut(const engine::Placed& placed, const engine::Text& text) {
    // The text is placed within its box by its alignment. In a box from x 10 to 110, a text 60
    // wide with align.x 0.5 starts at 10 + 40 * 0.5 = 30. An align.y of 1 puts its top at the top
    // of the box, and 0 puts its bottom at the bottom.
    const engine::Rect& box = placed.rect;
    const Vec2 extent = text.textSize();
    const Vec2 align = text.align();
    const float left = box.min.x + (box.width() - extent.x) * align.x;
    const float top = box.max.y - (box.height() - extent.y) * (1 - align.y);
    const float leading = kLeading * text.fittedSize();
    // One unit is taken off either side and the leading off top and bottom, so that a mask
    // touching only empty margin is no cut. At a fitted size of 50 the leading is 6 units.
    const engine::Rect ink =
        placed.transform.bounds({{left + 1, top - extent.y + leading}, {left + extent.x - 1, top - leading}});
    return !ink.empty() && ink.intersection(placed.clip) != ink;
}

// The search starts at the node itself and stops at the first flagged one, so with nested notices
// the inner one wins.
engine::Node* noticeAround(engine::Node& node) {
    for (engine::Node* at = &node; at; at = at->parent()) {
        if (at->dataFlag("notice")) return at;
    }
    return nullptr;
}

std::string shownText(const engine::Placed& placed) {
    const engine::Text* text = placed.node->get<engine::Text>();
    // The text's own alpha and the inherited one multiply: 0.1 in a group at 0.05 gives 0.005,
    // which is under the limit and reads as no text.
    return text && text->visible() && text->color().a * placed.alpha >= kFaintestVisible ? text->plainText() : "";
}

}  // namespace

std::vector<SeenNode> look() {
    engine::scene().settleLayout();
    std::vector<SeenNode> seen;
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        engine::Node& node = *placed.node;
        const engine::Rect bounds = placed.transform.bounds(placed.rect);
        // Grown a little, so that a node whose rect has no width or height can still meet the
        // clip.
        if (placed.alpha < kFaintestVisible || bounds.grown(0.01f).intersection(placed.clip).empty()) return;
        const std::string text = shownText(placed);
        // A button without a text stays in, since it can take taps.
        if (text.empty() && !node.get<engine::Button>()) return;
        seen.push_back({
            .node = &node,
            .path = node.path(),
            .rect = {toPixels({bounds.min.x, bounds.max.y}), toPixels({bounds.max.x, bounds.min.y})},
            .text = text,
            .tappable = tapWouldClick(node, bounds.center()),
            .overflow = !text.empty() && node.require<engine::Text>().overflows(),
            .cut = !text.empty() && isCut(placed, node.require<engine::Text>()),
        });
    });
    return seen;
}

std::vector<SeenNotice> notices() {
    engine::scene().settleLayout();
    std::vector<SeenNotice> seen;
    engine::walkScene(engine::scene().canvas(), [&](const engine::Placed& placed) {
        const engine::Graphic* graphic = placed.node->get<engine::Graphic>();
        engine::Node* notice = noticeAround(*placed.node);
        if (!notice || !graphic || !graphic->visible() || graphic->color().a * placed.alpha < kFaintestVisible) return;
        const engine::Rect drawn = placed.transform.bounds(placed.rect).intersection(placed.clip);
        if (drawn.empty()) return;
        const engine::Rect rect{toPixels({drawn.min.x, drawn.max.y}), toPixels({drawn.max.x, drawn.min.y})};
        // A notice may be drawn by several graphics. They share one entry whose rect grows to hold
        // them all: parts from x 10 to 50 and 40 to 90 give 10 to 90.
        const auto same =
            std::ranges::find_if(seen, [&](const SeenNotice& known) { return known.node.get() == notice; });
        if (same == seen.end()) {
            seen.push_back({.node = notice, .path = notice->path(), .rect = rect});
        } else {
            same->rect = {{std::min(same->rect.min.x, rect.min.x), std::min(same->rect.min.y, rect.min.y)},
                          {std::max(same->rect.max.x, rect.max.x), std::max(same->rect.max.y, rect.max.y)}};
        }
    });
    return seen;
}

}  // namespace drive
