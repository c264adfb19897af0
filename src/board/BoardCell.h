// One cell of the letter grid.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct BoardCell {
    /// Bits. `Test` is a cell of the selection; with `Mark` too it has had its pop. `Found` is uncovered in reveal.
    enum State : std::uint32_t { None = 0, Mark = 1, Test = 2, Animation = Mark | Test, Found = 4 };

    std::uint32_t state = None;
    /// `Mark` when a mosaic word has claimed the cell, so that no other path may pass.
    State mosaicState = None;
    std::string ch;
    engine::Text* txt = nullptr;
    /// The tile behind the letter, in mosaic and reveal rounds.
    engine::Image* tile = nullptr;
    engine::Tween pop;

    bool uncovered() const { return (state & Found) != 0; }
};
