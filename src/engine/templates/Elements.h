// Gives one node what its template element asks for: a place, a look and behaviours.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Color.h"

namespace engine {

class Attributes;
class Node;

using ColorLookup = std::function<Color(std::string_view)>;

/// Returns the node that the element's children go into. Throws `std::invalid_argument`.
Node& applyElement(Node& node, std::string_view tag, const Attributes& attributes, const ColorLookup& colors);

/// The part of `applyElement` that sets anchors, size, position and layout hints.
void applyPlacement(Node& node, const Attributes& attributes);

}  // namespace engine
