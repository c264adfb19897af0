/*
 * Gets each social picture once and hands it to the images that wait for it. fetch takes it from
 * the cache file or starts a download, and both ways end in arrive, which records the result,
 * updates the waiting images and forgets them. entries_ holds results by id, and targetImages
 * holds at most one wait per image.
 */
#include "core/look/SocialPictures.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/settings/Conf.h"
#include "core/util/ImageExt.h"
#include "core/util/Util.h"
#include "engine/draw/Assets.h"
#include "engine/scene/Scene.h"
#include "services/social/FacebookUtil.h"

namespace {

std::string pictureName(const std::string& id) {
    return "social/" + id;
}

std::string cacheFile(const std::string& id) {
    return id + ".png";
}

}  // namespace

void SocialPictures::fetch(const std::string& id, bool checkCache) {
    // The id is checked first because it becomes a file name, and because entries_[id] creates an
    // entry.
    if (!Avatar::isSafeSocialId(id) || entries_[id].downloading) return;
    const auto& social = MonoBehave::main().fu;
    if (!entries_[id].spriteCustom.empty()) {
        Util::debug("using custom avatar");
    } else if (checkCache && ImageExt::isTextureCached(cacheFile(id))) {
        Util::debug("trying cache for facebook avatar");
        arrive(id, ImageExt::loadTexture(cacheFile(id), pictureName(id)));
    } else if (!social || !social->loggedIn()) {
        // Nothing is recorded, so waiting images go on waiting and a later fetch tries again.
        Util::debug("unable to download avatar [not loggedin]");
    } else {
        download(id);
    }
}

void SocialPictures::download(const std::string& id) {
    Util::debug("downloading facebook avatar");
    // Set before the request, since arrive clears it and would otherwise be overruled if the
    // answer came at once.
    entries_[id].downloading = true;
    const auto downloaded = [this, id](const std::optional<std::string>& bytes) {
        // False when no bytes came or they could not be added as a picture. The picture has to be
        // added before saveTexture, which refers to it by name.
        const bool isPicture = bytes && engine::scene().assets().addPicture(pictureName(id), *bytes);
        Util::debug("facebook avatar downloaded: {0}", isPicture);
        if (isPicture) ImageExt::saveTexture(cacheFile(id), pictureName(id));
        arrive(id, isPicture);
    };
    MonoBehave::main().fu->downloadPic(*this, id, downloaded, Conf::wImgFacebook, Conf::hImgFacebook);
}

void SocialPictures::arrive(const std::string& id, bool isPicture) {
    Util::debug("facebook avatar from cache: {0}", isPicture);
    const std::string picture = isPicture ? pictureName(id) : MonoBehave::hierarchy().colors->defaultAvatar;
    // Also clears the downloading flag. A failure is recorded as the default avatar, so later
    // fetches see a known picture and do not try again.
    entries_[id] = {picture, false};
    for (const auto& [key, target] : targetImages) {
        if (target.id == id && target.image) target.image->setPicture(picture);
    }
    std::erase_if(targetImages, [&id](const auto& entry) { return entry.second.id == id; });
}

std::string SocialPictures::find(const std::string& id) const {
    const auto entry = entries_.find(id);
    return entry == entries_.end() ? std::string() : entry->second.spriteCustom;
}

void SocialPictures::await(Image& image, const std::string& id) {
    // Clears out waits whose image is gone, so the map does not keep them until their id arrives.
    std::erase_if(targetImages, [](const auto& entry) { return !entry.second.image; });
    targetImages[&image] = {&image, id};
}

void SocialPictures::stopAwaiting(const Image& image) {
    targetImages.erase(&image);
}
