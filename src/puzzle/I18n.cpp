/*
 * Loads the packaged content of a language and answers lookups in it. Reads go through the `load`
 * template, which turns a missing or damaged file into a log line and `false`, and the callers
 * decide how much that matters. A language switch fills a fresh `LangItem` in a fixed order:
 * texts, callback, words, stories. `now` is replaced at the callback step, so the caller's code
 * can already translate into the new language. Level lists and adventure items go straight to the
 * caller and leave `now` alone.
 */
#include "puzzle/I18n.h"

#include "core/settings/Conf.h"
#include "core/util/TextFormat.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"

namespace {

constexpr const char* kTutorialBoardsPath = "CustomBoardDB/TutorialDBJson";
constexpr const char* kBinary = ".bytes";
constexpr const char* kJson = ".json";

/// Reads a packaged file into `target`. A missing or damaged one is logged by name and leaves the target alone.
template <class Target, class Read>
bool load(std::string_view kind, const std::string& path, const char* extension, Read read, Target& target) {
    const std::optional<std::string> bytes = engine::platform().content().read(path + extension);
    if (!bytes) {
        engine::log::warning("<{}> empty input: {}", kind, path);
        return false;
    }
    try {
        // `read` has to return before the assignment starts, so when it throws the target still
        // holds its former value. Exceptions other than `ContentError` pass through to the caller.
        target = read(*bytes);
        return true;
    } catch (const ContentError& error) {
        engine::log::error("{}{} is damaged: {}", path, extension, error.what());
        return false;
    }
}

LevelList loadLevels(const std::string& path) {
    LevelList levels;
    load("levels", path, kBinary, readLevels, levels);
    return levels;
}

// Takes a pointer to the member to compare, so one loop serves both codes and names. The match is
// exact, including letter case, and the first entry wins.
const LangSpec* findLanguage(std::string LangSpec::*field, std::string_view value) {
    for (const LangSpec& spec : I18n::langSpecs()) {
        if (spec.*field == value) return &spec;
    }
    return nullptr;
}

}  // namespace

const LangSpec* I18n::langSpecByCode(std::string_view code) {
    return findLanguage(&LangSpec::code, code);
}

const LangSpec* I18n::langSpecByName(std::string_view name) {
    return findLanguage(&LangSpec::name, name);
}

std::shared_ptr<LangItem> I18n::setLanguage(std::string_view code, const std::function<void()>& fnAfterTranslation) {
    // Read again on each switch, and the result is not checked: if it fails, the boards from an
    // earlier switch stay and the switch goes on.
    load("tutorial", kTutorialBoardsPath, kJson, readTutorialBoards, tutorialPuzzleDB);
    // The fallback is the first entry of the registry, so English has to stay at the front of that
    // list.
    const LangSpec& english = langSpecs().front();
    if (code != english.code) {
        const std::string wanted(code);  // The callback may overwrite the text that `code` views.
        const LangSpec* spec = langSpecByCode(wanted);
        // When the texts load but the words or stories do not, `now` and the callback have already
        // seen the wanted language. The fallback below then replaces `now` and runs the callback a
        // second time.
        if (spec && setLanguageMP(*spec, fnAfterTranslation)) return now;
        engine::log::warning("the language \"{}\" is not available: falling back to English", wanted);
    }
    if (!setLanguageMP(english, fnAfterTranslation)) throw ContentError("the English content cannot be read");
    return now;
}

bool I18n::setLanguageMP(const LangSpec& spec, const std::function<void()>& fnAfterTranslation) {
    const auto makeCurrent = [&](const std::shared_ptr<LangItem>& item) {
        now = item;
        // Calling an empty `std::function` throws, and the callback is optional.
        if (fnAfterTranslation) fnAfterTranslation();
    };
    return loadWithSpec(spec, makeCurrent, true, true, true) != nullptr;
}

std::string I18n::translate(const std::string& key, const std::vector<std::string>& args,
                            std::span<const std::optional<double>> counts) const {
    // A missing key shows up on the screen as, for example, "(NOS#Back nokey)" instead of raising
    // an error. The same happens for any key before a language has loaded.
    if (!now || !now->dict().contains(key)) return "(" + key + " nokey)";
    const std::string& stored = now->dict().at(key);
    const bool hasPlurals = stored.find("plural") != std::string::npos;
    // Plural forms are chosen before the arguments go in, so text that comes from an argument is
    // not itself parsed as a plural field.
    const std::string text = hasPlurals ? engine::numbers::choosePlurals(stored, counts, now->spec.culture) : stored;
    // Without arguments the text skips `fill`, and only then does an empty text get its visible
    // marker.
    if (!args.empty()) return TextFormat::fill(text, args);
    return text.empty() ? "(" + key + " empty)" : text;
}

// "TR Back" loses its prefix, has no "#", and becomes "NOS#Back". "TR Menu#Back" already names a
// section and becomes "Menu#Back". A full key passes through unchanged, so converting twice does
// no harm.
std::string I18n::keyFromSceneText(std::string_view text) {
    if (text.starts_with(magic)) text.remove_prefix(magic.size());
    const bool hasSection = text.find(separator) != std::string_view::npos;
    return std::string(hasSection ? "" : noScreen).append(text);
}

std::shared_ptr<LangItem> I18n::loadWithSpec(const LangSpec& spec, const AfterTranslation& fnAfterTranslation,
                                             bool loadMain, bool loadStory, bool loadTranslation) {
    auto item = std::make_shared<LangItem>();
    item->spec = spec;
    // The texts come first because the callback depends on them; if they fail, the callback does
    // not run at all.
    if (loadTranslation && !fastLoadTranslation(*item)) return nullptr;
    // The callback receives the same object that the next steps go on filling. Whoever keeps the
    // pointer sees words and stories appear in it later, and still holds it if one of those steps
    // fails and null is returned.
    if (fnAfterTranslation) fnAfterTranslation(item);
    if (loadMain && !fastLoadWords(*item)) return nullptr;
    if (loadStory && !fastLoadStory(*item)) return nullptr;
    return item;
}

std::shared_ptr<LangItem> I18n::loadWithSpecAdventure(const LangSpec& spec) {
    auto item = std::make_shared<LangItem>();
    item->spec = spec;
    fastLoadAdventure(*item);
    return item;
}

LevelsArcade I18n::loadLevelsArcade(const std::string& code) {
    return {loadLevels(Conf::dbLocalPathArcade(code))};
}

LevelsChallange I18n::loadLevelsChallange(const std::string& code) {
    return {loadLevels(Conf::dbLocalPathChallange(code))};
}

// `setLanguage` assigns `tutorialPuzzleDB` anew, so do not keep the returned pointer across a
// language switch.
const CustomBoardItem* I18n::tutorialBoard(std::string_view code) const {
    return tutorialPuzzleDB.GetCustomBoardItemByLanguageCode(code, Util::isTablet());
}

std::vector<PuzzleGen::Item> I18n::GetTutorialWordsByCode(std::string_view code) const {
    return tutorialPuzzleDB.GetWordItemsByLanguageCode(code, Util::isTablet());
}

std::vector<std::string> I18n::GetTutorialWords(std::string_view code) const {
    return tutorialPuzzleDB.GetCustomBoardWords(code, Util::isTablet());
}

std::vector<std::string> I18n::GetTutorialBoardLettersByCode(std::string_view code) const {
    return tutorialPuzzleDB.GetCustomBoardLettersByCode(code, Util::isTablet());
}

bool I18n::fastLoadTranslation(LangItem& item) {
    // For the code "de" this ends in "de-translation", and `load` appends ".json".
    const std::string path = Conf::dbTranslationsResourcePath + item.spec.code + "-translation";
    return load("translation", path, kJson, readTranslation, item.specTranslation);
}

bool I18n::fastLoadWords(LangItem& item) {
    if (!load("words", Conf::dbLocalWordsPath(item.spec.code), kBinary, readWords, item.specMain)) return false;
    // Looked up once the words are in place; when they cannot be read, the early return leaves
    // this member as it was.
    item.mixSubCat = item.subCatByType(PuzzleSource::kMixedType);
    return true;
}

bool I18n::fastLoadStory(LangItem& item) {
    return load("story", Conf::dbLocalStoryPath(item.spec.code), kBinary, readStories, item.specStory);
}

bool I18n::fastLoadAdventure(LangItem& item) {
    return load("adventure", Conf::dbLocalAdventurePath(item.spec.code), kJson, readAdventure, item.specAdventure);
}
