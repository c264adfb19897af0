/*
 * Gathers the category keys of each language and compares them once all are known. The constructor
 * loads the picture names, add() is called once per language, and finish() then reports the gaps
 * through the job. Calling finish() earlier would miss keys that only a later language brings.
 */
#include "pack/languages/CategoryCheck.h"

#include <fmt/core.h>

#include "engine/base/Unicode.h"

namespace pack {
namespace {

constexpr const char* kPictureNames = "content/art/pictures.txt";

}  // namespace

CategoryCheck::CategoryCheck(Job& job) : job_(job) {
    for (const Line& line : job_.readLines(kPictureNames)) {
        const std::size_t equals = line.text.find('=');
        // Only the name before the first equals sign counts; a line without one is passed over.
        if (equals != std::string::npos) pictures_.insert(engine::unicode::trim(line.text.substr(0, equals)));
    }
}

void CategoryCheck::add(const std::string& code, const SpecMain& words, const SpecStory& stories) {
    Categories& found = languages_[code];
    for (const PuzzleSourcePtr& category : words.categories) found.words.insert(category->type);
    for (const StoryCategoryPtr& category : stories.data) found.stories.insert(category->type);
}

void CategoryCheck::finish() {
    // No language serves as the model. If one has [animals] and another lacks it, the fault goes
    // to the one that lacks it.
    Categories all;
    for (const auto& [code, found] : languages_) {
        all.words.insert(found.words.begin(), found.words.end());
        all.stories.insert(found.stories.begin(), found.stories.end());
    }
    for (const auto& [code, found] : languages_) {
        requireAll(code, "words.txt", all.words, found.words);
        requireAll(code, "stories.txt", all.stories, found.stories);
    }
    // Runs over the joined keys, so a missing picture is reported once and not once per language.
    // A word category needs two pictures, a story category one.
    for (const std::string& key : all.words) {
        requirePicture("wc-" + key + "-icon");
        requirePicture("wordCategory-" + key + "-icon");
    }
    for (const std::string& key : all.stories) requirePicture("sc-" + key + "-icon");
}

void CategoryCheck::requireAll(const std::string& code, const char* file, const std::set<std::string>& all,
                               const std::set<std::string>& found) {
    for (const std::string& key : all) {
        if (!found.contains(key)) {
            job_.refuse("content/languages/" + code + "/" + file, 0,
                        fmt::format("there is no [{}], which other languages have", key));
        }
    }
}

void CategoryCheck::requirePicture(const std::string& name) {
    if (!pictures_.contains(name)) job_.refuse(kPictureNames, 0, fmt::format("there is no line for {}", name));
}

}  // namespace pack
