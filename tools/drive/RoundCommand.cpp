#include "drive/RoundCommand.h"

#include <nlohmann/json.hpp>

namespace drive {

nlohmann::ordered_json roundCommand() {
    return nullptr;  // PENDING: the board's round
}

}  // namespace drive
