// The profile pictures of social accounts: read from their cache files or downloaded, and handed to waiting images.
#pragma once

#include <map>
#include <string>

#include "engine/base/Lifetime.h"

namespace engine {
class Image;
}

class SocialPictures : public engine::Lifetime {
public:
    /// Starts to get the picture, unless it is known or on its way.
    void fetch(const std::string& id, bool checkCache);
    /// Empty until the picture has arrived; the default avatar when it could not be had.
    std::string find(const std::string& id) const;
    /// Shows the picture in `image` when it arrives.
    void await(engine::Image& image, const std::string& id);
    /// `image` has been given something else to show.
    void stopAwaiting(const engine::Image& image);

private:
    struct Entry {
        std::string spriteCustom;
        bool downloading = false;
    };
    struct Target {
        engine::Handle<engine::Image> image;
        std::string id;
    };

    void download(const std::string& id);
    void arrive(const std::string& id, bool isPicture);

    std::map<std::string, Entry> entries_;
    std::map<const engine::Image*, Target> targetImages;
};
