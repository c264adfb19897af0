// Writes the content files that the readers of ContentFiles.h read.
#pragma once

#include <string>

#include "puzzle/rules/content/ContentFiles.h"

namespace pack {

std::string writeWords(const SpecMain& words);
std::string writeStories(const SpecStory& stories);
std::string writeLevels(const LevelList& levels);
std::string writeAdventure(const SpecAdventure& adventure);
std::string writeTutorialBoards(const CustomPuzzleDB& boards);

}  // namespace pack
