/*
 * Finds, stores and downloads pictures, which are passed around by name while the scene's assets
 * hold the images. loadCacheSprite maps a key to such a name and serves both packaged and
 * downloaded pictures; the downloaded ones use their prefixed name as key and value alike.
 */
#include "core/util/ImageExt.h"

#include "core/Main.h"
#include "core/util/IOExt.h"
#include "core/util/Util.h"
#include "engine/draw/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"

std::string IOExt::importResourceSpriteWithName(const std::string& name, bool silent) {
    if (!silent) Util::debug("import resource sprite: [{0}]", name);
    if (engine::scene().assets().hasPicture(name)) return name;
    Util::warn("unable to import resource sprite: [{0}]", name);
    return {};
}

std::string ImageExt::loadSpriteFromResources(const std::string& name, const std::string& key, bool cache) {
    // The key alone decides: once it is cached, a call with another `name` still gets the first
    // picture.
    if (const auto known = loadCacheSprite.find(key); known != loadCacheSprite.end()) return known->second;
    std::string picture = IOExt::importResourceSpriteWithName(name);
    // The empty name of a missing picture is cached too, so later calls return it without a new
    // search or warning.
    if (cache) loadCacheSprite[key] = picture;
    return picture;
}

bool ImageExt::isTextureCached(const std::string& file) {
    return engine::platform().files().exists(file);
}

bool ImageExt::loadTexture(const std::string& file, const std::string& name) {
    const auto bytes = engine::platform().files().read(file);
    return bytes && engine::scene().assets().addPicture(name, *bytes);
}

void ImageExt::saveTexture(const std::string& file, const std::string& name) {
    engine::Files& files = engine::platform().files();
    Util::debug("caching texture at {0}", files.path(file));
    const std::string png = engine::scene().assets().pictureAsPng(name);
    // When no PNG comes back nothing is written, and a file stored earlier stays as it was.
    if (!png.empty()) files.write(file, png);
}

void ImageExt::downloadSprite(const engine::Lifetime& owner, const std::string& url,
                              std::function<void(const std::string& picture)> callback, const std::string& key) {
    // Keys come from outside, so they must not be able to name a packaged picture.
    const std::string name = "download/" + key;
    if (loadCacheSprite.contains(name)) {
        // For a known picture the callback runs before this function returns, otherwise only once
        // the body is there. Callers must be ready for both orders.
        callback(name);
        return;
    }
    Main& main = MonoBehave::main();
    main.webCoru(main, url, [name, url, answer = owner.guard(std::move(callback))](const std::string& body) mutable {
        if (!engine::scene().assets().addPicture(name, body)) {
            Util::warn("www error [{0}] for url[{1}]", "not a picture", url);
            // The callback is not called for a body that is no picture, and nothing is cached, so
            // the next call requests it again.
            return;
        }
        // Stored before the answer, so a callback that asks for the same key again finds the
        // picture.
        loadCacheSprite[name] = name;
        answer(name);
    });
}
