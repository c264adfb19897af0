// The lists of words that rounds are made from: word categories, stories and adventure lists.
// They are read-only once loaded, and shared, so a round keeps its own alive across a language switch.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"

struct PuzzleSourceStory;
struct StoryCategory;

/// A word category.
struct PuzzleSource {
    /// The type of the category that mixes all topics.
    static constexpr const char* kMixedType = "MISCELLANEOUS";

    bool isPro = false;
    /// Stories only: the character of the text at which each word starts.
    std::vector<int> offsets;
    /// In capitals, as they lie in the grid.
    std::vector<std::string> words;
    /// Stories only: the same words as the text writes them.
    std::vector<std::string> wordsCaseSensitive;
    /// The category's key; a story's title.
    std::string type;
    std::string nameCaps;
    std::string nameCapital;

    PuzzleSource() = default;
    PuzzleSource(const PuzzleSource&) = default;
    PuzzleSource& operator=(const PuzzleSource&) = default;
    virtual ~PuzzleSource() = default;

    /// The first of the shortest words; -1 when there are no words.
    int shortestWordIndex() const;
    std::string shortestWord() const;

    virtual const std::string& categoryType() const { return type; }
    virtual const std::string& categoryName() const { return nameCapital; }
    /// Null for a plain category.
    virtual const PuzzleSourceStory* asStory() const { return nullptr; }

    /// The picture's name. It depends on the layout group, so only the running game can ask.
    std::string icon() const;
};

using PuzzleSourcePtr = std::shared_ptr<const PuzzleSource>;

struct PuzzleSourceStory : PuzzleSource {
    int uniqueId = 0;
    std::string content;
    /// The category that holds this story. Never null in loaded content.
    const StoryCategory* category = nullptr;

    const std::string& title() const { return type; }
    const std::string& categoryType() const override;
    const std::string& categoryName() const override;
    const PuzzleSourceStory* asStory() const override { return this; }

    engine::Color color() const;
    std::string portraitUpper() const;
    std::string landscapeUpper() const;
    std::string landscapeLower() const;
};

struct StoryCategory : std::enable_shared_from_this<StoryCategory> {
    bool isPro = false;
    /// In the order of play.
    std::vector<PuzzleSourceStory> stories;
    std::string type;
    std::string nameCaps;
    std::string nameCapital;
    engine::Color color{1, 0, 0, 1};

    /// A story to start a round with, which keeps its category alive. Null past the last one.
    std::shared_ptr<const PuzzleSourceStory> story(std::size_t index) const;

    // Names of pictures.
    std::string icon() const;
    std::string portraitUpper() const;
    std::string landscapeUpper() const;
    std::string landscapeLower() const;
};

using StoryCategoryPtr = std::shared_ptr<const StoryCategory>;

struct PuzzleSourceAdventure {
    std::vector<std::string> words;
    /// The list's name, and its key in the statistics.
    std::string nameCaps;
    int wordCounts = 0;
};

using PuzzleSourceAdventurePtr = std::shared_ptr<const PuzzleSourceAdventure>;
