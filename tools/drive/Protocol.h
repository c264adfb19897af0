// The driver's commands: one JSON object in, one out. docs/driver.md lists them.
#pragma once

#include <string>
#include <string_view>

namespace drive {

class Driver;

/// Never throws: what is wrong with a command is among the answer's `errors`.
std::string answer(Driver& driver, std::string_view line);

}  // namespace drive
