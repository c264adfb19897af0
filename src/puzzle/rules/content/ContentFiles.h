// The root record of each content file, and its reader. The layouts are written down in docs/content-formats.md.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "puzzle/rules/PuzzleGen.h"
#include "puzzle/rules/content/ContentError.h"
#include "puzzle/rules/content/CustomPuzzleDB.h"
#include "puzzle/rules/content/PuzzleSource.h"

struct SpecMain {
    std::vector<PuzzleSourcePtr> categories;
    std::vector<std::string> botNamesMale;
    std::vector<std::string> botNamesFemale;
    std::vector<std::string> botSurnames;
    /// The letters that fill empty cells.
    std::string alphabet;
    int modified = 0;
};

struct SpecStory {
    std::vector<StoryCategoryPtr> data;
};

struct SpecAdventure {
    std::vector<PuzzleSourceAdventurePtr> categories;
    int modified = 0;
};

struct SpecTranslation {
    std::unordered_map<std::string, std::string> data;
};

/// The ready-made levels of a mode, in order.
struct LevelList {
    std::vector<PuzzleGen::Cache> caches;

    int count() const { return static_cast<int>(caches.size()); }
};
struct LevelsArcade : LevelList {};
struct LevelsChallange : LevelList {};

// The readers throw `ContentError` for a file that does not follow its layout.

// From MessagePack.
SpecMain readWords(std::string_view bytes);
SpecStory readStories(std::string_view bytes);
LevelList readLevels(std::string_view bytes);

// From JSON.
SpecAdventure readAdventure(std::string_view text);
SpecTranslation readTranslation(std::string_view text);
CustomPuzzleDB readTutorialBoards(std::string_view text);
