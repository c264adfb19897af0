// The language registry, and the holder of the current language's texts, words and stories.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/rules/content/ContentFiles.h"
#include "puzzle/rules/content/LangItem.h"
#include "puzzle/rules/content/LangSpec.h"

class I18n {
public:
    using LangItem = ::LangItem;
    using PuzzleSource = ::PuzzleSource;
    using PuzzleSourceStory = ::PuzzleSourceStory;
    using PuzzleSourceAdventure = ::PuzzleSourceAdventure;
    using StoryCategory = ::StoryCategory;
    using SpecMain = ::SpecMain;
    using SpecStory = ::SpecStory;
    using SpecAdventure = ::SpecAdventure;
    using SpecTranslation = ::SpecTranslation;
    using AfterTranslation = std::function<void(const std::shared_ptr<LangItem>&)>;

    /// Marks a template's text as a key.
    static constexpr std::string_view magic = "TR ";
    /// The section of keys written without one.
    static constexpr std::string_view noScreen = "NOS#";
    static constexpr std::string_view separator = "#";

    /// The current language; null until the first switch.
    std::shared_ptr<LangItem> now;
    CustomPuzzleDB tutorialPuzzleDB;

    static const LangList& langSpecs() { return supportedLanguages(); }
    static const LangSpec* langSpecByCode(std::string_view code);
    static const LangSpec* langSpecByName(std::string_view name);

    /// Switches language. The callback runs as soon as `now` has the new texts, before it has words and stories.
    /// An unknown or unreadable language falls back to English; throws `ContentError` if that is unreadable too.
    std::shared_ptr<LangItem> setLanguage(std::string_view code, const std::function<void()>& fnAfterTranslation = {});

    /// The current language's text for a full key, with {0}, {1}, ... filled from `args`. Each plural field takes the
    /// form for the count of its argument in `counts`: "{0, plural, one {...} other {...}}".
    std::string translate(const std::string& key, const std::vector<std::string>& args = {},
                          std::span<const std::optional<double>> counts = {}) const;
    /// The full key of a template's text: "TR Back" gives "NOS#Back".
    static std::string keyFromSceneText(std::string_view text);

    /// Reads a language afresh. Null, after a log line that names the file, when a part cannot be read.
    static std::shared_ptr<LangItem> loadWithSpec(const LangSpec& spec, const AfterTranslation& fnAfterTranslation = {},
                                                  bool loadMain = true, bool loadStory = false,
                                                  bool loadTranslation = false);
    /// An item with only the adventure lists, of which it has none when they cannot be read.
    static std::shared_ptr<LangItem> loadWithSpecAdventure(const LangSpec& spec);
    /// A list that cannot be read is logged and comes back empty.
    static LevelsArcade loadLevelsArcade(const std::string& code);
    static LevelsChallange loadLevelsChallange(const std::string& code);

    /// The language's tutorial board for this device, or null.
    const CustomBoardItem* tutorialBoard(std::string_view code) const;
    bool CanPlayCustomTutorial(std::string_view code) const { return tutorialBoard(code) != nullptr; }
    std::vector<PuzzleGen::Item> GetTutorialWordsByCode(std::string_view code) const;
    std::vector<std::string> GetTutorialWords(std::string_view code) const;
    std::vector<std::string> GetTutorialBoardLettersByCode(std::string_view code) const;

private:
    bool setLanguageMP(const LangSpec& spec, const std::function<void()>& fnAfterTranslation);

    static bool fastLoadTranslation(LangItem& item);
    static bool fastLoadWords(LangItem& item);
    static bool fastLoadStory(LangItem& item);
    static bool fastLoadAdventure(LangItem& item);
};
