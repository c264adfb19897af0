// Passwords: drawing new ones, and finding stored ones.
#pragma once

#include <string>
#include <string_view>

namespace secrets {

/// `length` characters from the system's secure generator, each of `alphabet` with equal chance.
std::string draw(std::string_view alphabet, int length);

/// The secret `name`, or empty. One that an earlier version left in the preferences moves to the secure store.
std::string load(const std::string& name);

}  // namespace secrets
