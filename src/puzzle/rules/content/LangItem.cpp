/*
 * Searches one language's categories and stories, and draws bot names from its lists. Lookups are
 * linear and return the first match, or null.
 */
#include "puzzle/rules/content/LangItem.h"

#include "puzzle/rules/GlobalRandom.h"

PuzzleSourcePtr LangItem::subCatByType(std::string_view key) const {
    for (const PuzzleSourcePtr& category : subCats()) {
        if (category->type == key) return category;
    }
    return nullptr;
}

PuzzleSourcePtr LangItem::subCatByTypeOrTitle(std::string_view key) const {
    // Categories come first, so a story whose title equals a category's key is not reachable here.
    if (PuzzleSourcePtr category = subCatByType(key)) return category;
    for (const StoryCategoryPtr& category : storyCats()) {
        for (std::size_t i = 0; i < category->stories.size(); ++i) {
            // The pointer from `story` keeps the whole category alive, not just the story.
            if (category->stories[i].title() == key) return category->story(i);
        }
    }
    return nullptr;
}

std::optional<std::string> LangItem::withSurname(const std::string& name) const {
    // Checked first, so that nothing is drawn from an empty list.
    if (name.empty() || botSurnames().empty()) return std::nullopt;
    return name + " " + GlobalRandom::pick(botSurnames());
}

std::optional<std::string> LangItem::botName(const std::vector<std::string>& firstNames) const {
    if (firstNames.empty()) return std::nullopt;
    return withSurname(GlobalRandom::pick(firstNames));
}
