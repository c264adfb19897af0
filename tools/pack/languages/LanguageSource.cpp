/*
 * Parses the source files of one language into content structures and checks them on the way. The
 * constructor reads language.txt first, because the alphabet it finds is what later words and
 * board rows are checked against. Category keys and story titles share one set, and story ids one
 * counter, so both carry over from call to call and words() belongs before stories(). Faults are
 * refused through the source file while parsing goes on, so a result may hold refused content.
 */
#include "pack/languages/LanguageSource.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "pack/languages/Typesetting.h"
#include "puzzle/rules/generator/Grid.h"

namespace pack {
namespace {

namespace utf8 = engine::utf8;

// Both limits are inclusive and count characters, not bytes: "été" has three letters in five bytes
// and is long enough.
constexpr int kShortestWord = 3;
constexpr int kLongestWord = 12;
constexpr char kWordMark = '*';
constexpr char kTitleMark = '#';

// Tries each cell as the start and each direction from it, and returns the first match in that
// order. The grid is stored row by row: with a width of 10, cell 14 is x = 4, y = 1.
std::optional<PuzzleGen::Item> locate(const PuzzleGen::Cache& grid, const std::string& word) {
    for (int i = 0; i < std::ssize(grid.cells); ++i) {
        const Ivec2 start(i % grid.dims.x, i / grid.dims.x);
        for (const Ivec2 direction : generator::dirs) {
            // The end is length - 1 steps away, as the start cell holds the first letter: four
            // letters take three steps. The end may fall outside the grid; it is not checked here
            // but handed to spells() as it is.
            const PuzzleGen::Item item(word, start, start + direction * (utf8::length(word) - 1));
            if (grid.spells(item)) return item;
        }
    }
    return std::nullopt;
}

}  // namespace

LanguageSource::LanguageSource(Job& job, std::string code) : job_(job), code_(std::move(code)) {
    const SourceFile source = file("language.txt");
    const auto append = [](std::vector<std::string>& names, const std::string& text) {
        for (std::string& name : splitAtBlanks(text)) names.push_back(std::move(name));
    };
    for (const Line& line : source.lines()) {
        // A second alphabet line replaces the first, while repeated lines of names add to the
        // lists.
        if (const auto letters = valueOf("alphabet", line)) {
            language_.alphabet = *letters;
        } else if (const auto male = valueOf("male", line)) {
            append(language_.botNamesMale, *male);
        } else if (const auto female = valueOf("female", line)) {
            append(language_.botNamesFemale, *female);
        } else if (const auto surnames = valueOf("surnames", line)) {
            append(language_.botSurnames, *surnames);
        } else {
            source.refuse(line.number, "expected alphabet, male, female or surnames");
        }
    }
    // Decoded so that checkLetters() compares whole characters and not single UTF-8 bytes.
    alphabet_ = utf8::decode(language_.alphabet);
    if (alphabet_.empty()) source.refuse(0, "there is no alphabet");
    if (language_.botNamesMale.empty() || language_.botNamesFemale.empty() || language_.botSurnames.empty()) {
        source.refuse(0, "bots need male and female names and surnames");
    }
}

SourceFile LanguageSource::file(const std::string& name) const {
    return {job_, "content/languages/" + code_ + "/" + name};
}

// Capitals depend on the language: Turkish i becomes İ where English has I, so the language code
// goes along.
std::string LanguageSource::capitals(const std::string& text) const {
    return engine::unicode::toUpper(text, code_);
}

void LanguageSource::checkLetters(const SourceFile& source, int line, const std::string& text) const {
    const std::u32string letters = utf8::decode(text);
    // Only the first foreign letter of a text is reported.
    if (const std::size_t at = letters.find_first_not_of(alphabet_); at != std::u32string::npos) {
        source.refuse(line, fmt::format("{} in {} is not in the alphabet", utf8::encode(letters[at]), text));
    }
}

// A refused word is still added. For stories this keeps the list in step with the offsets and the
// written forms, which are matched by index. Repeats are looked for in the given list only, so the
// same word may stand in two categories or two stories.
void LanguageSource::addWord(const SourceFile& source, int line, const std::string& word,
                             std::vector<std::string>& list) const {
    checkLetters(source, line, word);
    if (const int length = utf8::length(word); length < kShortestWord || length > kLongestWord) {
        source.refuse(line, fmt::format("{} must have {} to {} letters", word, kShortestWord, kLongestWord));
    }
    if (std::find(list.begin(), list.end(), word) != list.end()) source.refuse(line, word + " is repeated");
    list.push_back(word);
}

std::vector<std::string> LanguageSource::wordsOf(const SourceFile& source, const Section& section) const {
    std::vector<std::string> words;
    for (const Line& line : section.lines) {
        for (const std::string& word : splitAtBlanks(line.text)) addWord(source, line.number, word, words);
    }
    return words;
}

template <class Category>
void LanguageSource::nameCategory(const SourceFile& source, const Section& section, Category& category) const {
    if (section.name.empty()) source.refuse(section.line, "expected a name after the key");
    category.type = section.key;
    category.nameCapital = section.name;
    category.nameCaps = capitals(section.name);
}

SpecMain LanguageSource::words() {
    const SourceFile source = file("words.txt");
    // Starts as a copy of what language.txt gave, so the alphabet and the bot names travel with
    // the categories.
    SpecMain result = language_;
    for (const Section& section : source.sections()) {
        auto category = std::make_shared<PuzzleSource>();
        nameCategory(source, section, *category);
        category->words = wordsOf(source, section);
        types_.insert(section.key);
        result.categories.push_back(std::move(category));
    }
    // This looks at the shared set, so a story title could satisfy it if stories() had run before.
    if (!types_.contains(PuzzleSource::kMixedType)) {
        source.refuse(0, fmt::format("there is no [{}]", PuzzleSource::kMixedType));
    }
    return result;
}

SpecAdventure LanguageSource::adventure() {
    const SourceFile source = file("adventure.txt");
    SpecAdventure result;
    for (const Section& section : source.sections()) {
        auto list = std::make_shared<PuzzleSourceAdventure>();
        // An adventure list has no separate name: its key, in capitals, is what it is called.
        list->nameCaps = capitals(section.key);
        list->words = wordsOf(source, section);
        list->wordCounts = static_cast<int>(list->words.size());
        result.categories.push_back(std::move(list));
    }
    return result;
}

SpecStory LanguageSource::stories() {
    const SourceFile source = file("stories.txt");
    SpecStory result;
    for (const Section& section : source.sections()) {
        auto category = std::make_shared<StoryCategory>();
        nameCategory(source, section, *category);
        category->stories = storiesOf(source, section);
        result.data.push_back(std::move(category));
    }
    return result;
}

// A title line opens a story, and the lines after it belong to that story until the next title.
// The title lines are kept beside the stories, index by index, so that a story without words can
// be reported where it starts.
std::vector<PuzzleSourceStory> LanguageSource::storiesOf(const SourceFile& source, const Section& section) {
    std::vector<PuzzleSourceStory> stories;
    std::vector<int> titleLines;
    for (const Line& line : section.lines) {
        if (line.text.starts_with(kTitleMark)) {
            PuzzleSourceStory& story = stories.emplace_back();
            // The counter runs on across categories: if one category ends with id 7, the next one
            // begins with 8.
            story.uniqueId = ++numStories_;
            story.type = story.nameCapital = engine::unicode::trim(line.text.substr(1));
            story.nameCaps = capitals(story.type);
            titleLines.push_back(line.number);
            // Titles share the set with the word category keys, so a title must differ from those
            // as well as from other titles.
            if (!types_.insert(story.type).second) source.refuse(line.number, story.type + " is repeated");
        } else if (stories.empty()) {
            source.refuse(line.number, "expected a # title first");
        } else {
            addStoryLine(source, line, stories.back());
        }
    }
    for (std::size_t i = 0; i < stories.size(); ++i) {
        if (stories[i].words.empty()) source.refuse(titleLines[i], "the story has no *marked* words");
        // The offsets were counted before this step, so they hold only if typesetting keeps the
        // number of characters.
        stories[i].content = typeset(stories[i].content, code_);
    }
    return stories;
}

// Copies a line into the story without its marks and records where each marked word starts. For
// "The *cat* sat" in an empty story, "The " is copied first, so the offset is 4; the content
// becomes "The cat sat", the written form is "cat" and the word "CAT".
void LanguageSource::addStoryLine(const SourceFile& source, const Line& line, PuzzleSourceStory& story) const {
    // The format counts offsets in UTF-16 units and the game in characters; up to here the two agree.
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    const std::u32string characters = utf8::decode(line.text);
    // The line must not be empty, since the largest element of nothing cannot be read. An emoji
    // such as U+1F600 is one character but two UTF-16 units, which is where the two counts part.
    if (*std::max_element(characters.begin(), characters.end()) > kLastSingleUnit) {
        source.refuse(line.number, "an emoji or the like would move the words after it off their offsets");
    }

    // Added before any offset is counted, so words on later lines are measured from the start of
    // the whole story.
    if (!story.content.empty()) story.content += ' ';
    std::string_view rest = line.text;
    for (std::size_t open = rest.find(kWordMark); open != std::string_view::npos; open = rest.find(kWordMark)) {
        const std::size_t close = rest.find(kWordMark, open + 1);
        if (close == std::string_view::npos) {
            source.refuse(line.number, "a marked word is not closed on its line");
            // The words found so far on the line stay, but the rest of its text is left out of the
            // content.
            return;
        }
        const std::string written(rest.substr(open + 1, close - open - 1));
        story.content += rest.substr(0, open);
        // Taken after the text before the word is added and before the word itself, so it points
        // at the word's first letter.
        story.offsets.push_back(utf8::length(story.content));
        story.content += written;
        story.wordsCaseSensitive.push_back(written);
        // Ordinary capitals can lengthen a word, as ß becomes SS, and then it would no longer
        // cover the same characters as in the content.
        addWord(source, line.number, engine::unicode::toUpperKeepingLength(written, code_), story.words);
        rest.remove_prefix(close + 1);
    }
    story.content += rest;
}

std::vector<CustomBoardItem> LanguageSource::tutorialBoards() {
    const SourceFile source = file("tutorial.txt");
    std::vector<CustomBoardItem> boards;
    for (const Section& section : source.sections()) {
        if (section.key == "phone" || section.key == "tablet") {
            boards.push_back(tutorialBoard(source, section));
        } else {
            source.refuse(section.line, "expected [phone] or [tablet]");
        }
    }
    if (boards.size() < 2) source.refuse(0, "expected a [phone] and a [tablet] board");
    return boards;
}

CustomBoardItem LanguageSource::tutorialBoard(const SourceFile& source, const Section& section) const {
    CustomBoardItem board{.langCode = code_, .isForTablet = section.key == "tablet"};
    std::vector<std::string> words;
    // Faults about words point at the section's heading until a words line is found.
    int wordsLine = section.line;
    for (const Line& line : section.lines) {
        if (const auto listed = valueOf("words", line)) {
            wordsLine = line.number;
            for (const std::string& word : splitAtBlanks(*listed)) addWord(source, line.number, word, words);
            continue;
        }
        std::string row = line.text;
        // Blanks between letters are only for the eye: "A B C" and "ABC" are the same row.
        std::erase(row, ' ');
        checkLetters(source, line.number, row);
        if (utf8::length(row) != board.dims().x) {
            source.refuse(line.number, fmt::format("expected a row of {} letters", board.dims().x));
        }
        // With the rows ABC and then DEF the letters become DEFABC, so cell 0 is the D.
        board.boardLetters.insert(0, row);  // The source starts at the top, the board at the bottom.
    }

    const PuzzleGen::Cache grid{.dims = board.dims(), .cells = board.letters()};
    // locate() turns cell numbers into columns and rows, which needs a grid of full rows, so an
    // incomplete board goes back before the search.
    if (words.empty() || std::ssize(grid.cells) != grid.dims.x * grid.dims.y) {
        source.refuse(section.line, fmt::format("expected words and {} full rows", grid.dims.y));
        return board;
    }
    // Searched only now because a words line may stand above the rows, and a cell's place is
    // settled only when the last row is in.
    for (const std::string& word : words) {
        if (const std::optional<PuzzleGen::Item> item = locate(grid, word)) {
            board.wordItems.push_back(*item);
        } else {
            source.refuse(wordsLine, word + " is not on the board");
        }
    }
    return board;
}

}  // namespace pack
