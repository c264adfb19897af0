// The data folder: files that the game keeps between runs, by names such as "avatars/me.png".
#pragma once

#include "engine/platform/Content.h"

namespace engine {

/// Reads like `Content`, and writes too. Names that would leave the folder are refused.
class Files : public Content {
public:
    /// Creates the folder, or throws `std::runtime_error`.
    explicit Files(const std::string& root);

    /// All or nothing: a failure is logged and leaves the earlier file.
    bool write(std::string_view name, std::string_view bytes);
    /// Tells whether there was such a file.
    bool remove(std::string_view name);
};

}  // namespace engine
