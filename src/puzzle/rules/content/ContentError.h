// Thrown for a content file or a saved round that does not follow its format.
#pragma once

#include <stdexcept>

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
