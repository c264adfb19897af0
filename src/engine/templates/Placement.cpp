/*
 * Works out where a node sits in its parent, one axis at a time. `readSpan` turns a size, two edge
 * distances and a shift into anchors, which are shares of the parent, and offsets in canvas units.
 * `applyPlacement` runs it for both axes and joins the results on the node, together with its
 * scale, rotation and layout hints.
 */
#include "engine/scene/Node.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Elements.h"

namespace engine {
namespace {

using Length = Attributes::Length;

struct AxisNames {
    std::string_view size;
    std::string_view low;
    std::string_view high;
    std::string_view shift;
};

/// A node's place along one axis.
struct Span {
    // These defaults stretch the node over the whole parent.
    float anchorMin = 0;
    float anchorMax = 1;
    float offsetMin = 0;
    float offsetMax = 0;
    float pivot = 0.5f;
    std::optional<float> setSize;
    bool fits = false;
};

Span readSpan(const Attributes& attributes, const AxisNames& names) {
    // Asked first, so that "size" counts as read even when both axes have a size of their own,
    // which wins.
    const bool hasSquareSize = attributes.has("size");
    const std::string_view sizeName = attributes.has(names.size) || !hasSquareSize ? names.size : "size";
    // "fit" is no length and would be rejected, so it is caught here and starts from a size of
    // zero.
    Span span{.fits = attributes.text(sizeName) == "fit"};
    const std::optional<Length> size = span.fits ? Length{} : attributes.length(sizeName);
    const std::optional<Length> low = attributes.length(names.low);
    const std::optional<Length> high = attributes.length(names.high);

    if (!size) {
        // Without a size the edges stretch the node: left="10" right="20" gives anchors 0 and 1
        // with offsets 10 and -20.
        span.anchorMin = low.value_or(Length{}).share;
        span.offsetMin = low.value_or(Length{}).units;
        span.anchorMax = 1 - high.value_or(Length{}).share;
        span.offsetMax = -high.value_or(Length{}).units;
    } else {
        if (!span.fits && size->share == 0) span.setSize = size->units;
        span.pivot = low ? 0 : high ? 1 : 0.5f;
        // The point of the parent that the node is held by; the low edge wins if both are given.
        // With right="10" w="100" it is 10 units before the end, so both anchors are 1 and the
        // offsets are -110 and -10. A centred w="50%" gets anchors 0.25 and 0.75.
        const Length held = low ? *low : high ? Length{-high->units, 1 - high->share} : Length{0, 0.5f};
        span.anchorMin = held.share - size->share * span.pivot;
        span.anchorMax = span.anchorMin + size->share;
        span.offsetMin = held.units - size->units * span.pivot;
        span.offsetMax = span.offsetMin + size->units;
        // Only a node that grows needs its pivot on the edge; the others scale and turn about their middle.
        if (!span.fits) span.pivot = 0.5f;
    }
    const float shift = attributes.number(names.shift, 0);
    span.offsetMin += shift;
    span.offsetMax += shift;
    return span;
}

}  // namespace

void applyPlacement(Node& node, const Attributes& attributes) {
    const Span x = readSpan(attributes, {"w", "left", "right", "x"});
    const Span y = readSpan(attributes, {"h", "bottom", "top", "y"});
    node.setAnchors({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax});
    // An explicit pivot replaces the computed one but leaves the anchors and offsets as they are.
    node.setPivot(attributes.pair("pivot", {x.pivot, y.pivot}));
    node.setOffsets({x.offsetMin, y.offsetMin}, {x.offsetMax, y.offsetMax});
    node.setScale(attributes.pair("scale", {1, 1}));
    node.setRotation(attributes.number("rotation", 0));
    node.editHints() = {
        .width = x.setSize,
        .height = y.setSize,
        .flex = attributes.number("flex", 0),
        .floating = attributes.flag("float", false),
        .fitWidth = x.fits,
        .fitHeight = y.fits,
        .maxWidth = attributes.has("max-w") ? std::optional(attributes.number("max-w", 0)) : std::nullopt,
    };
}

}  // namespace engine
