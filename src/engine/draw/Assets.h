// Fonts and pictures by name, drawn into the atlas at the size they are shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw/DrawList.h"

namespace engine {

class Atlas;
class Font;
class Picture;

class Assets {
public:
    Assets();
    ~Assets();

    /// Throws `SceneError` when the font is missing.
    Font& font(const std::string& name);

    bool hasPicture(const std::string& name);
    /// Makes PNG or JPEG bytes a picture of that name. False when they are no picture, or an unreasonably large one.
    bool addPicture(const std::string& name, std::string_view bytes);
    /// The picture as PNG bytes at its own size; empty when there is none.
    std::string pictureAsPng(const std::string& name);
    /// Null for a missing picture, which is logged once as an error.
    Picture* picture(const std::string& name);

    Atlas& atlas() const { return *atlas_; }
    /// Counts up whenever a graphic that has not changed may draw differently: a picture came or was replaced under
    /// its name, or the atlas let go of something.
    std::uint64_t revision() const;
    /// Puts the pictures that workers have finished into the atlas.
    void collectDrawnPictures();

private:
    std::unique_ptr<Picture> loadPicture(const std::string& name);

    std::unique_ptr<Atlas> atlas_;
    std::unordered_map<std::string, std::unique_ptr<Font>> fonts_;
    std::unordered_map<std::string, std::unique_ptr<Picture>> pictures_;
    std::uint64_t picturesAdded_ = 0;
};

}  // namespace engine
