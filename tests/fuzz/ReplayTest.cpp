// Runs every fuzz target over its seeds, so that the targets keep working and what they once found stays mended.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Disk.h"
#include "fuzz/Target.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& target : fuzz::targets()) names.push_back(target.first);
    return names;
}

class FuzzReplay : public testing::TestWithParam<std::string> {};

// One target takes all the files of its folder in turn, so whatever state it keeps is carried from
// one seed to the next.
TEST_P(FuzzReplay, TakesRealDataAndSurvivesPastFindings) {
    const std::unique_ptr<fuzz::Target> target = fuzz::targets().at(GetParam())();
    const std::string folder = sourceRoot() + "/tests/fuzz/seeds/" + GetParam() + '/';
    const std::vector<std::string> files = engine::disk::list(folder);
    // With no files the loop below would run nothing and the test would pass.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string input = engine::disk::read(folder + file).value();
        // A file named "found-" may be refused; it only has to run without an exception, which
        // GoogleTest reports as a failure.
        const bool sound = target->run(input);
        EXPECT_TRUE(sound || file.starts_with("found-")) << "this seed no longer has the form that the game reads";
        // Cut-off input may be refused as well, so the result is dropped.
        target->run(std::string_view(input).substr(0, input.size() / 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FuzzReplay, testing::ValuesIn(targetNames()), [](const auto& test) {
    std::string name = test.param;
    // GoogleTest allows no hyphen in these names: "player-record" becomes "player_record".
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
