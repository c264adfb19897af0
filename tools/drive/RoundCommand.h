// The driver's view of the round on the board.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace drive {

/// The value of the answer's `round`: null without a round.
nlohmann::ordered_json roundCommand();

}  // namespace drive
