// Where the things a player can tap or read are, so that what floats over a screen can keep clear of them.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

/// The canvas rectangles of the buttons on show that a tap at their centre would click, outside `except`.
std::vector<Rect> controlsOnScreen(const Node* except = nullptr);

struct ShownText {
    const Node* node;
    Rect rect;
};

/// The texts on show that no shade, card or panel drawn above them hides, outside `except` and seen past it, with their
/// canvas rectangles.
/// Decoration (`data-decor`) is left out: nobody reads it.
std::vector<ShownText> textsOnScreen(const Node* except = nullptr);

/// `controlsOnScreen` and `textsOnScreen`: what a player taps or reads.
std::vector<Rect> contentOnScreen(const Node* except = nullptr);

/// The first distance from the top of the screen, from `from` downwards, at which a band of `size` centred at `x`
/// keeps clear of `controls` and stays on the screen.
std::optional<float> freeBandTop(const std::vector<Rect>& controls, float x, Vec2 size, float from);

}  // namespace engine
