// The picture names of categories and stories. They ask the running game, so they stand apart from the records.

#include "core/settings/Conf.h"
#include "puzzle/rules/content/PuzzleSource.h"

// A story has no icon of its own and takes its category's; other sources build the name from their
// own type.
std::string PuzzleSource::icon() const {
    const PuzzleSourceStory* story = asStory();
    return story ? story->category->icon() : Conf::mkWordsSubCat(type + "-icon");
}

// The three picture names of a story come from its category, so stories of one category share them
// and `category` must be set first.
std::string PuzzleSourceStory::portraitUpper() const {
    return category->portraitUpper();
}

std::string PuzzleSourceStory::landscapeUpper() const {
    return category->landscapeUpper();
}

std::string PuzzleSourceStory::landscapeLower() const {
    return category->landscapeLower();
}

// The category's type is the stem of each name: a type "x" asks for "x-icon" here and
// "x-portrait-upper" below.
std::string StoryCategory::icon() const {
    return Conf::mkStorySubCat(type + "-icon");
}

std::string StoryCategory::portraitUpper() const {
    return Conf::mkStorySubCat(type + "-portrait-upper");
}

std::string StoryCategory::landscapeUpper() const {
    return Conf::mkStorySubCat(type + "-landscape-upper");
}

std::string StoryCategory::landscapeLower() const {
    return Conf::mkStorySubCat(type + "-landscape-lower");
}
