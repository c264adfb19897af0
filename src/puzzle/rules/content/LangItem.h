// One loaded language. The parts that were not asked for are empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/rules/content/ContentFiles.h"
#include "puzzle/rules/content/LangSpec.h"

struct LangItem {
    LangSpec spec;
    /// The category that mixes all topics; null when there is none.
    PuzzleSourcePtr mixSubCat;
    SpecMain specMain;
    SpecStory specStory;
    SpecTranslation specTranslation;
    SpecAdventure specAdventure;

    const std::vector<PuzzleSourcePtr>& subCats() const { return specMain.categories; }
    const std::vector<StoryCategoryPtr>& storyCats() const { return specStory.data; }
    const std::vector<PuzzleSourceAdventurePtr>& adventureCats() const { return specAdventure.categories; }
    const std::string& alphabet() const { return specMain.alphabet; }
    int modified() const { return specMain.modified; }
    const auto& dict() const { return specTranslation.data; }
    const std::vector<std::string>& botNamesMale() const { return specMain.botNamesMale; }
    const std::vector<std::string>& botNamesFemale() const { return specMain.botNamesFemale; }
    const std::vector<std::string>& botSurnames() const { return specMain.botSurnames; }

    PuzzleSourcePtr subCatByType(std::string_view key) const;
    /// A word category by its key, else a story by its title.
    PuzzleSourcePtr subCatByTypeOrTitle(std::string_view key) const;

    // Random names for a bot; none when a list they need is empty.
    std::optional<std::string> botMale() const { return botName(botNamesMale()); }
    std::optional<std::string> botFemale() const { return botName(botNamesFemale()); }
    std::optional<std::string> withSurname(const std::string& name) const;

private:
    std::optional<std::string> botName(const std::vector<std::string>& firstNames) const;
};
