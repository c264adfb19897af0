#include "core/widgets/WordPicture.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "core/Main.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "puzzle/I18n.h"

namespace {

using Cells = std::vector<std::size_t>;

std::vector<Cells> slotsOf(std::string_view written) {
    std::vector<Cells> slots;
    std::stringstream all{std::string(written)};
    for (std::string word; std::getline(all, word, ';');) {
        std::stringstream cells(word);
        Cells slot;
        for (std::size_t cell = 0; cells >> cell;) slot.push_back(cell);
        if (!slot.empty()) slots.push_back(std::move(slot));
    }
    return slots;
}

void collectLetters(Node& node, std::vector<Text*>& letters, Text*& sign) {
    if (Text* text = node.get<Text>()) {
        if (node.name() == "sign") {
            sign = text;
        } else if (!node.dataFlag("name")) {
            letters.push_back(text);
        }
    }
    for (Node* child : node.children()) collectLetters(*child, letters, sign);
}

struct Words {
    std::vector<std::u32string> all;
    /// The first of them, the mixed category's: the everyday ones, where a picture begins its search.
    std::size_t everyday = 0;
};

Words wordsOf(const LangItem& language) {
    Words words;
    std::set<std::u32string> seen;
    const auto add = [&](const PuzzleSourcePtr& category) {
        if (!category) return;
        for (const std::string& word : category->words) {
            std::u32string letters = engine::utf8::decode(word);
            if (seen.insert(letters).second) words.all.push_back(std::move(letters));
        }
    };
    add(language.mixSubCat);
    words.everyday = words.all.size();
    for (const PuzzleSourcePtr& category : language.subCats()) add(category);
    if (words.everyday == 0) words.everyday = words.all.size();
    return words;
}

/// Which picture this is, as a number: the same each time it is shown, and another for each picture.
std::uint32_t identityOf(const Node& node) {
    // FNV-1a, so that it is the same on every machine.
    std::uint32_t hash = 2166136261U;
    const std::string path = node.path();
    for (const std::string_view part : {std::string_view(path), node.data("words"), node.data("sign")}) {
        for (const char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
        hash = (hash ^ '|') * 16777619U;
    }
    return hash;
}

/// Every word of these languages has a vowel, so a row of filling letters with none reads as no word in any of them.
bool isVowel(char32_t letter) {
    static const std::u32string kVowels =
        U"AEIOUYÀÁÂÃÄÅÆÈÉÊËÌÍÎÏÒÓÔÕÖØÙÚÛÜÝŸİIŒАЕЁИОУЫЭЮЯaeiouyàáâãäåæèéêëìíîïòóôõöøùúûüýÿıœаеёиоуыэюя";
    return kVowels.find(letter) != std::u32string::npos;
}

/// The alphabet's consonants in its order, each a letter of its own.
std::vector<std::u32string> consonantsOf(const std::string& alphabet) {
    std::vector<std::u32string> consonants;
    for (const char32_t letter : engine::utf8::decode(alphabet)) {
        if (engine::unicode::isLetter(letter) && !isVowel(letter)) consonants.emplace_back(1, letter);
    }
    return consonants;
}

/// A step through `count` letters that visits each of them before it comes back, so that no letter stands twice in a
/// row.
std::size_t strideThrough(std::size_t count) {
    for (const std::size_t stride : {7U, 11U, 13U, 5U, 3U}) {
        if (std::gcd(stride, count) == 1) return stride;
    }
    return 1;
}

/// A sign of numbers, each written as the language writes them: "count 5 8" reads "5 / 8", "score 12 9" "12 : 9",
/// "steps 1 2 3" "1 › 2 › 3" and "size 8 10" "8 × 10"; "time 35" reads as a clock, "00:35", and "bonus 10" "+00:10".
/// Nothing when the form is none of these.
std::optional<std::string> numberSign(std::string_view form) {
    static const std::map<std::string, std::string, std::less<>> kBetween{
        {"count", " / "}, {"score", " : "}, {"steps", " › "}, {"size", " × "}};
    std::stringstream words{std::string(form)};
    std::string kind;
    words >> kind;
    std::vector<std::int64_t> numbers;
    for (std::int64_t number = 0; words >> number;) numbers.push_back(number);
    if (numbers.empty() || !words.eof()) return std::nullopt;
    const auto clock = [](std::int64_t seconds) {
        return Util::fmtDurShort(static_cast<int>(seconds * engine::TimeSpan::kSecond));
    };
    if (kind == "time" && numbers.size() == 1) return clock(numbers.front());
    if (kind == "bonus" && numbers.size() == 1) return "+" + clock(numbers.front());
    const auto between = kBetween.find(kind);
    if (between == kBetween.end()) return std::nullopt;
    std::string sign;
    for (const std::int64_t number : numbers) sign += (sign.empty() ? "" : between->second) + Ext::grouped(number);
    return sign;
}

std::string signText(std::string_view form, const std::u32string& word) {
    const std::string written = engine::utf8::encode(word);
    if (form == "word") return written;
    if (form == "quote") return "… " + Ext::uppercaseFirst(Ext::lowercase(written)) + " …";
    if (form == "clue") {
        std::string clue = engine::utf8::encode(word.substr(0, 1));
        for (std::size_t i = 1; i < word.size(); ++i) clue += " _";
        return clue;
    }
    return {};
}

}  // namespace

void WordPicture::attachAll(Node& root) {
    if (!root.data("words").empty() && !root.get<WordPicture>()) root.add<WordPicture>();
    for (Node* child : root.children()) attachAll(*child);
}

void WordPicture::onLanguageChanged() {
    filledIn_.clear();
    if (activeInHierarchy()) fill();
}

void WordPicture::fill() {
    const Main& game = main();
    if (!game.i18n || !game.i18n->now || filledIn_ == game.i18n->now->spec.code) return;
    const LangItem& language = *game.i18n->now;
    std::vector<Text*> letters;
    Text* sign = nullptr;
    collectLetters(node(), letters, sign);

    std::vector<std::u32string> cells(letters.size());
    std::vector<std::u32string> placed;
    const Words vocabulary = wordsOf(language);
    const std::vector<std::u32string>& words = vocabulary.all;
    const std::uint32_t identity = identityOf(node());
    for (const Cells& slot : slotsOf(node().data("words"))) {
        const bool inside =
            std::all_of(slot.begin(), slot.end(), [&](std::size_t cell) { return cell < cells.size(); });
        // A word that fits its cells and the letters that other words have put there; each picture, and each slot
        // of it, starts its search somewhere else among the everyday words, so that two pictures differ.
        const auto fits = [&](const std::u32string& word) {
            if (word.size() != slot.size() || std::find(placed.begin(), placed.end(), word) != placed.end())
                return false;
            for (std::size_t i = 0; i < slot.size(); ++i) {
                const std::u32string& there = cells[slot[i]];
                if (!there.empty() && there != word.substr(i, 1)) return false;
            }
            return true;
        };
        const std::size_t start = words.empty() ? 0 : (identity + placed.size() * 7) % vocabulary.everyday;
        const std::u32string* chosen = nullptr;
        for (std::size_t i = 0; inside && !chosen && i < words.size(); ++i) {
            const std::u32string& word = words[(start + i) % words.size()];
            if (fits(word)) chosen = &word;
        }
        if (!chosen) {
            engine::log::warning("{}: no word of {} letters for its picture", node().name(), slot.size());
            continue;
        }
        for (std::size_t i = 0; i < slot.size(); ++i) cells[slot[i]] = chosen->substr(i, 1);
        placed.push_back(*chosen);
    }

    // The filling letters are consonants, so that they spell no chance word of this language or another, spread
    // over the alphabet from a place of the picture's own, so that it looks the same each time it is shown.
    const std::vector<std::u32string> filling = consonantsOf(language.alphabet());
    const std::size_t stride = strideThrough(filling.size());
    for (std::size_t i = 0, next = identity; i < cells.size(); ++i) {
        if (cells[i].empty() && !filling.empty()) cells[i] = filling[(next += stride) % filling.size()];
        letters[i]->setText(engine::utf8::encode(cells[i]));
    }
    const std::string form(node().data("sign"));
    if (sign && !form.empty()) {
        if (const std::optional<std::string> numbers = numberSign(form)) {
            sign->setText(*numbers);
        } else if (const std::string text = placed.empty() ? "" : signText(form, placed.front()); !text.empty()) {
            sign->setText(text);
        } else {
            engine::log::warning("{}: no sign of the form \"{}\"", node().name(), form);
        }
    }
    filledIn_ = language.spec.code;
}
