/*
 * Checks the request field by field, runs the puzzle generator on it and gives the cached puzzle
 * back as JSON. Problems with a field travel as ContentError up to the entry point, which rethrows
 * them as std::invalid_argument, so callers need to know only that one type.
 */
#include "drive/GenerateCommand.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "puzzle/rules/content/Field.h"
#include "puzzle/rules/round/RoundState.h"

namespace {

Field required(Field request, std::string_view name) {
    if (request[name].absent()) throw ContentError(fmt::format("\"{}\" is missing", name));
    return request[name];
}

// Both ends are allowed: 1 passes, and so does PuzzleGen::kMaxSide.
int side(Field field) {
    const int cells = field.integer();
    if (cells < 1 || cells > PuzzleGen::kMaxSide) field.refuse(fmt::format("1 to {}", PuzzleGen::kMaxSide));
    return cells;
}

std::optional<PuzzleGen::Cache> generate(Field request) {
    const int seed = required(request, "seed").integer();
    const auto mode = required(request, "mode").numbered<PuzzleMode>();
    const Ivec2 dims{side(required(request, "columns")), side(required(request, "rows"))};
    const std::string alphabet = required(request, "alphabet").text();
    if (alphabet.empty()) request["alphabet"].refuse("at least one letter");
    // These settings and isDaily are read without `required`, so a request that leaves them out is
    // not refused as incomplete.
    const PuzzleGenSettings settings{.remoteBoardSize = request["remoteBoardSize"].flag(),
                                     .zenPlayed = request["zenPlayed"].integer()};
    return PuzzleGen::gen(request["isDaily"].flag(), seed, "", alphabet, required(request, "words").texts(), dims, mode,
                          PuzzleGen::kTries, true, settings);
}

}  // namespace

nlohmann::ordered_json generateCommand(const nlohmann::ordered_json& request) {
    try {
        const std::optional<PuzzleGen::Cache> cache = generate(Field(request));
        return cache ? cacheToJson(*cache) : nlohmann::ordered_json();
    } catch (const ContentError& error) {
        // The prefix tells the reader of an answer's errors which command the message belongs to.
        throw std::invalid_argument(std::string("generate: ") + error.what());
    }
}
