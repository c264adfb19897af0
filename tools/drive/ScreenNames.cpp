#include "drive/Driver.h"

namespace drive {

std::optional<std::string> frameName() {
    return std::nullopt;  // PENDING: the top frame
}

std::optional<std::string> dialogName() {
    return std::nullopt;  // PENDING: the current dialog
}

}  // namespace drive
