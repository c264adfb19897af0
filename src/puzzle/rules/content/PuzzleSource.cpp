/*
 * Finds the shortest word of a source and lets a story answer for the category that holds it.
 */
#include "puzzle/rules/content/PuzzleSource.h"

#include <algorithm>

#include "engine/base/Utf8.h"

int PuzzleSource::shortestWordIndex() const {
    const auto shortest = std::min_element(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        // Counts characters, not bytes, so accented letters do not make a word longer.
        return engine::utf8::length(a) < engine::utf8::length(b);
    });
    // Without the check an empty list would give 0, which looks like a valid index.
    return words.empty() ? -1 : static_cast<int>(shortest - words.begin());
}

std::string PuzzleSource::shortestWord() const {
    return words.empty() ? std::string() : words[static_cast<std::size_t>(shortestWordIndex())];
}

const std::string& PuzzleSourceStory::categoryType() const {
    // Follows the raw back pointer unchecked, so the category must be set and still alive.
    return category->type;
}

const std::string& PuzzleSourceStory::categoryName() const {
    return category->nameCapital;
}

engine::Color PuzzleSourceStory::color() const {
    return category->color;
}

std::shared_ptr<const PuzzleSourceStory> StoryCategory::story(std::size_t index) const {
    if (index >= stories.size()) return nullptr;
    // Points to the story but shares ownership of the category. This needs a category that a
    // `shared_ptr` already owns.
    return {shared_from_this(), &stories[index]};
}
