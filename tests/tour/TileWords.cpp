#include "tour/TileWords.h"

#include <algorithm>
#include <map>

#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace {

/// Shorter runs of letters turn up by chance among the filling ones.
constexpr std::size_t kShortestWord = 4;
/// A word of the language this long that shares a letter with an English one makes it chance: "AIR" and a filling
/// letter are "AIRY".
constexpr std::size_t kShortestOwnWord = 3;

bool isTile(const drive::SeenNode& seen) {
    if (engine::utf8::decode(seen.text).size() != 1 || !seen.node) return false;
    // A board's cells are the round's, random but for its words.
    const engine::Node* parent = seen.node->parent();
    return seen.node->name() != "cell" && !(parent && parent->name() == "cell");
}

/// The picture that a letter belongs to: its parent, or the parent of the tile that holds it alone.
const engine::Node* groupOf(const drive::SeenNode& seen) {
    const engine::Node* parent = seen.node->parent();
    if (!parent) return nullptr;
    int texts = 0;
    for (const engine::Node* child : parent->children()) texts += child->get<engine::Text>() ? 1 : 0;
    return texts > 1 || !parent->parent() ? parent : parent->parent();
}

}  // namespace

TileWords::TileWords(const std::set<std::string>& english, const std::set<std::string>& language,
                     const std::string& alphabet)
    : alphabet_(engine::utf8::decode(engine::unicode::toUpper(alphabet))) {
    for (const std::string& word : english) {
        const std::string upper = engine::unicode::toUpper(word, "en");
        if (engine::utf8::decode(upper).size() >= kShortestWord && !language.contains(word)) englishOnly_.insert(upper);
    }
    for (const std::string& word : language) {
        const std::string upper = engine::unicode::toUpper(word);
        if (engine::utf8::decode(upper).size() >= kShortestOwnWord) own_.insert(upper);
    }
}

std::vector<std::string> TileWords::rows(const std::vector<drive::SeenNode>& seen) {
    std::map<const engine::Node*, std::vector<const drive::SeenNode*>> groups;
    for (const drive::SeenNode& node : seen) {
        if (isTile(node)) groups[groupOf(node)].push_back(&node);
    }
    std::vector<std::string> found;
    for (auto& [group, letters] : groups) {
        // Rows from the top; a picture may lean a little, so a row is what lies within half a letter of its first.
        std::sort(letters.begin(), letters.end(),
                  [](const auto* a, const auto* b) { return a->rect.center().y < b->rect.center().y; });
        for (std::size_t first = 0; first < letters.size();) {
            const float tolerance = letters[first]->rect.height() / 2;
            std::size_t end = first;
            while (end < letters.size() &&
                   letters[end]->rect.center().y - letters[first]->rect.center().y <= tolerance) {
                ++end;
            }
            std::vector<const drive::SeenNode*> row(letters.begin() + static_cast<std::ptrdiff_t>(first),
                                                    letters.begin() + static_cast<std::ptrdiff_t>(end));
            std::sort(row.begin(), row.end(),
                      [](const auto* a, const auto* b) { return a->rect.center().x < b->rect.center().x; });
            std::string text;
            for (const auto* letter : row) text += letter->text;
            found.push_back(std::move(text));
            first = end;
        }
    }
    return found;
}

std::vector<std::string> TileWords::find(const std::vector<drive::SeenNode>& seen) const {
    std::vector<std::string> found;
    // A letter of another script is there whether or not it spells a word: "LUMIGRID" drifting up a Russian screen.
    for (const drive::SeenNode& node : seen) {
        if (!isTile(node) || node.node->dataFlag("name")) continue;
        const std::u32string letter = engine::utf8::decode(engine::unicode::toUpper(node.text));
        if (!alphabet_.empty() && engine::unicode::isLetter(letter.front()) &&
            alphabet_.find(letter) == std::u32string::npos) {
            found.push_back("the letter " + node.text + ", which the alphabet lacks");
        }
    }
    for (const std::string& row : rows(seen)) {
        // Where the language's own words lie in the row.
        std::vector<std::pair<std::size_t, std::size_t>> owned;
        for (const std::string& word : own_) {
            for (std::size_t at = row.find(word); at != std::string::npos; at = row.find(word, at + 1)) {
                owned.emplace_back(at, at + word.size());
            }
        }
        for (const std::string& word : englishOnly_) {
            for (std::size_t at = row.find(word); at != std::string::npos; at = row.find(word, at + 1)) {
                const bool theirs = std::any_of(owned.begin(), owned.end(), [&](const auto& span) {
                    return span.first < at + word.size() && at < span.second;
                });
                if (!theirs) found.push_back("the English word " + word + " in the row " + row);
            }
        }
    }
    return found;
}
