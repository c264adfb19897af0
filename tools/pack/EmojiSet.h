// The colour pictures of an Iconify icon set, as SVG files that the game's loader can draw.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pack {

class EmojiSet {
public:
    /// From the text of the set's icons.json.
    explicit EmojiSet(std::string_view json);

    std::optional<std::string> svg(const std::string& name) const;

private:
    struct Icon {
        std::string body;
        int width;
        int height;
    };

    std::map<std::string, Icon> icons_;
};

}  // namespace pack
