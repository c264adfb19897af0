#include "pack/languages/InterfaceTexts.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf8.h"
#include "pack/Job.h"
#include "pack/languages/Typesetting.h"

namespace pack {
namespace {

/// Trims, then turns \n into a line break and \s into a blank, which is how a key or a text can end in one.
std::string unescape(std::string_view raw) {
    std::string text = engine::unicode::trim(raw);
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
        if (text[at + 1] == 'n') {
            text.replace(at, 2, "\n");
        } else if (text[at + 1] == 's') {
            text.replace(at, 2, " ");
        }
    }
    return text;
}

/// Whether a straight apostrophe stands between two letters, as in "n'a", where a typeset text has ’.
bool hasStraightApostrophe(std::string_view text) {
    const std::u32string characters = engine::utf8::decode(text);
    for (std::size_t i = 1; i + 1 < characters.size(); ++i) {
        if (characters[i] == U'\'' && engine::unicode::isLetter(characters[i - 1]) &&
            engine::unicode::isLetter(characters[i + 1])) {
            return true;
        }
    }
    return false;
}

/// The arguments that a text uses. A plural field counts as its "other" form, so that a language may count in a plural
/// field where English writes a plain number ("{0} coins"), or has no plural where English has one.
std::set<std::string> placeholders(std::string_view written) {
    const std::string text = engine::numbers::choosePlurals(written, {}, "en");
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        found.emplace(text.substr(open, close == std::string::npos ? close : close - open + 1));
    }
    return found;
}

}  // namespace

InterfaceTexts::InterfaceTexts(Job& job, std::string code) : code_(std::move(code)) {
    constexpr std::string_view kSeparator = " = ";
    for (const std::string& file : job.list("content/languages/" + code_ + "/interface", ".txt")) {
        for (const Line& line : job.readLines(file)) {
            const std::size_t at = line.text.find(kSeparator);
            if (at == std::string::npos) {
                job.refuse(file, line.number, "expected KEY = text");
                continue;
            }
            add(job, unescape(line.text.substr(0, at)),
                {typeset(unescape(line.text.substr(at + kSeparator.size())), code_), file, line.number});
        }
    }
}

void InterfaceTexts::add(Job& job, const std::string& key, Entry entry) {
    const auto [first, isNew] = entries_.try_emplace(key, entry);
    if (isNew) return;
    if (first->second.file == entry.file) {
        job.refuse(entry.file, entry.line, fmt::format("the key {} is repeated", key));
    } else {
        // Two screens may well want the same key.
        engine::log::warning("{}:{}: {} already has the key {}", entry.file, entry.line, first->second.file, key);
    }
}

void InterfaceTexts::checkAgainst(Job& job, const InterfaceTexts& english, const std::string& culture) const {
    // A language writes its apostrophe one way: where one text has the typeset ’, none has the typewriter's '.
    const bool typesetApostrophe = std::ranges::any_of(
        entries_, [](const auto& entry) { return entry.second.text.find("’") != std::string::npos; });
    for (const auto& [key, entry] : entries_) {
        if (typesetApostrophe && hasStraightApostrophe(entry.text)) {
            job.refuse(entry.file, entry.line,
                       fmt::format("{}: an apostrophe ' where the language's texts write ’", key));
        }
        if (const std::string problem = engine::numbers::pluralProblem(entry.text, culture); !problem.empty()) {
            job.refuse(entry.file, entry.line, fmt::format("{}: {}", key, problem));
        }
        const auto original = english.entries_.find(key);
        if (original == english.entries_.end()) {
            job.refuse(entry.file, entry.line, fmt::format("English has no key {}", key));
        } else if (placeholders(entry.text) != placeholders(original->second.text)) {
            job.refuse(entry.file, entry.line, fmt::format("the placeholders of {} differ from English", key));
        }
    }
    for (const auto& [key, entry] : english.entries_) {
        if (!entries_.contains(key)) {
            job.refuse(entry.file, entry.line, fmt::format("the key {} is missing in \"{}\"", key, code_));
        }
    }
}

std::string InterfaceTexts::toJson() const {
    engine::Json table = engine::Json::object();
    for (const auto& [key, entry] : entries_) table[key] = entry.text;
    return engine::json::dump(table, 1);
}

}  // namespace pack
