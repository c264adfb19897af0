// Reads and checks the sources in content/languages/<code>/. What is wrong with them is refused through the job.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "pack/languages/SourceFile.h"
#include "puzzle/rules/content/ContentFiles.h"

namespace pack {

class LanguageSource {
public:
    LanguageSource(Job& job, std::string code);

    SpecMain words();
    SpecStory stories();
    SpecAdventure adventure();
    std::vector<CustomBoardItem> tutorialBoards();

private:
    SourceFile file(const std::string& name) const;
    std::string capitals(const std::string& text) const;

    void checkLetters(const SourceFile& source, int line, const std::string& text) const;
    void addWord(const SourceFile& source, int line, const std::string& word, std::vector<std::string>& list) const;
    std::vector<std::string> wordsOf(const SourceFile& source, const Section& section) const;
    template <class Category>
    void nameCategory(const SourceFile& source, const Section& section, Category& category) const;

    std::vector<PuzzleSourceStory> storiesOf(const SourceFile& source, const Section& section);
    void addStoryLine(const SourceFile& source, const Line& line, PuzzleSourceStory& story) const;
    CustomBoardItem tutorialBoard(const SourceFile& source, const Section& section) const;

    Job& job_;
    std::string code_;
    /// The alphabet and the bot names.
    SpecMain language_;
    std::u32string alphabet_;
    /// A saved round names its category or story by key or title, so no two may be alike.
    std::set<std::string> types_;
    int numStories_ = 0;
};

}  // namespace pack
