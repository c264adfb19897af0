// The driver's `generate` command: the puzzle generator alone, apart from any running game.
#pragma once

#include <nlohmann/json_fwd.hpp>

/// The puzzle in its saved JSON form, or null when no word fits. Throws `std::invalid_argument` for a bad request.
nlohmann::ordered_json generateCommand(const nlohmann::ordered_json& request);
