// Picks from lists with the game's random sequence.
#pragma once

#include "puzzle/rules/GlobalRandom.h"

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    /// Exactly one draw. The list must not be empty.
    template <class List>
    static auto GetRandom(const List& list) {
        return GlobalRandom::pick(list);
    }
};
