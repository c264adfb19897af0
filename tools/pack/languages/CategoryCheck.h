// Checks that every language has the categories of every other, and that each category has its pictures.
#pragma once

#include <map>
#include <set>
#include <string>

#include "pack/Job.h"
#include "puzzle/rules/content/ContentFiles.h"

namespace pack {

class CategoryCheck {
public:
    /// Reads the picture names of content/art/pictures.txt.
    explicit CategoryCheck(Job& job);

    void add(const std::string& code, const SpecMain& words, const SpecStory& stories);
    /// Refuses, through the job, what is missing.
    void finish();

private:
    /// The category keys of one language, word and story categories apart.
    struct Categories {
        std::set<std::string> words;
        std::set<std::string> stories;
    };

    void requireAll(const std::string& code, const char* file, const std::set<std::string>& all,
                    const std::set<std::string>& found);
    void requirePicture(const std::string& name);

    Job& job_;
    std::set<std::string> pictures_;
    std::map<std::string, Categories> languages_;
};

}  // namespace pack
