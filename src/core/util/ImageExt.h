// Loads category pictures, and loads, caches and downloads the pictures of players.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Lifetime.h"

/// A picture is a name, as `Image::setPicture` takes it; the empty name is no picture.
class ImageExt {
public:
    ImageExt() = delete;

    /// A packaged picture. With `cache`, a missing one is looked for and warned of only once.
    static std::string loadSpriteFromResources(const std::string& name, bool cache = true) {
        return loadSpriteFromResources(name, name, cache);
    }
    static std::string loadSpriteFromResources(const std::string& name, const std::string& key, bool cache);

    // Files are named from the data folder.
    static bool isTextureCached(const std::string& file);
    /// Makes the file a picture called `name`; false when it holds none.
    static bool loadTexture(const std::string& file, const std::string& name);
    /// Writes a picture as PNG.
    static void saveTexture(const std::string& file, const std::string& name);

    /// Answers at once for a `key` that was downloaded before, and never when the download fails.
    static void downloadSprite(const engine::Lifetime& owner, const std::string& url,
                               std::function<void(const std::string& picture)> callback, const std::string& key);

    /// The pictures go with their scene, so the controller calls this when a game starts.
    static void clearCache() { loadCacheSprite.clear(); }

private:
    static inline std::map<std::string, std::string> loadCacheSprite;
};
