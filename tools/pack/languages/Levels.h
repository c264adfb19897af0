// The ready-made levels of the arcade and challenge modes, generated from fixed seeds.
#pragma once

#include "puzzle/rules/content/ContentFiles.h"

namespace pack {

LevelList makeLevels(const SpecMain& words, PuzzleMode mode);

}  // namespace pack
