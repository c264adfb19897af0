/*
 * Calls the generate command directly with JSON requests: one sound base request, in which each
 * check changes a single member, shows the saved form, the null answer and the refusals.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/GenerateCommand.h"

namespace {

using Json = nlohmann::ordered_json;

Json requestWith(const char* member, const Json& value) {
    Json request =
        Json::parse(R"({"seed": -5, "mode": 0, "columns": 4, "rows": 3, "alphabet": "Ж", "words": ["OWL"]})");
    request[member] = value;
    return request;
}

TEST(GenerateCommand, AnswersWithTheSavedFormOrNull) {
    const Json cache = generateCommand(requestWith("isDaily", true));
    EXPECT_EQ(cache["dims"].dump(), R"({"x":4,"y":3})");
    EXPECT_EQ(cache["solutions"][0]["word"], "OWL");
    // The grid has 4 x 3 = 12 cells and OWL takes three, which leaves nine for the one-letter
    // alphabet.
    EXPECT_EQ(std::count(cache["cells"].begin(), cache["cells"].end(), "Ж"), 9);
    // ELEPHANT has eight letters and no line of this grid holds more than four: a sound request
    // without a solution gives null, not an exception.
    EXPECT_TRUE(generateCommand(requestWith("words", Json::array({"ELEPHANT"}))).is_null());
}

TEST(GenerateCommand, RefusesABadRequest) {
    const std::pair<const char*, Json> faults[] = {{"seed", nullptr}, {"mode", 12},     {"columns", 0},
                                                   {"rows", 100000},  {"alphabet", ""}, {"words", "OWL"}};
    for (const auto& [member, value] : faults) {
        EXPECT_THROW(generateCommand(requestWith(member, value)), std::invalid_argument) << member;
    }
}

}  // namespace
