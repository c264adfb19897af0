// The operations of Avatar that find and show its picture.
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/look/SocialPictures.h"
#include "core/records/Avatar.h"
#include "core/util/Ext.h"
#include "core/util/ImageExt.h"
#include "core/util/Util.h"
#include "services/social/FacebookUtil.h"

namespace {

const Colors& colors() {
    return *MonoBehave::hierarchy().colors;
}

SocialPictures& socialPictures() {
    return *MonoBehave::main().socialPictures;
}

}  // namespace

void Avatar::prepareAvatar(bool /*forceDownload*/) const {
    // Records are also read where there is no scene to show them in.
    if (!Main::Instance()) return;
    // A built-in avatar has nothing to fetch. For a social one, fetch returns early when the
    // picture is known or on its way, so repeated calls are cheap.
    if (isCustom()) {
        socialPictures().fetch(facebookId, checkCache);
    } else {
        Util::log("using avatar {0}", _idx);
    }
}

std::string Avatar::customAvatar() const {
    return socialPictures().find(facebookId);
}

std::string Avatar::sprite() const {
    const std::string custom = isCustom() ? customAvatar() : std::string();
    // While the social picture is missing, _idx is -1, which avatarByIdx answers with the default
    // avatar.
    return custom.empty() ? colors().avatarByIdx(_idx) : custom;
}

void Avatar::setImage(Image& image) const {
    // Drops any earlier wait first, or a late social picture would replace what is shown below.
    socialPictures().stopAwaiting(image);
    if (isCustom() && customAvatar().empty()) {
        // Must come before prepareAvatar: a picture in the cache file arrives during that call,
        // and only images already waiting are given it.
        socialPictures().await(image, facebookId);
        prepareAvatar();
    }
    image.setPicture(sprite());
}

void Avatar::fromDBInfo(const engine::Lifetime& owner, std::function<void(const std::string& picture)> callback,
                        std::string_view info) {
    if (!info.starts_with(DBAvatarFacebookPrefix)) {
        // "10003" gives the fourth male avatar, at once.
        callback(colors().avatarByIdx(Ext::asInt(info, defaultAvatarIndex)));
        return;
    }
    const std::string id(info.substr(DBAvatarFacebookPrefix.size()));
    // The id becomes part of an address, so one with other characters, or a bare "fb:", gets the
    // default avatar instead of a download.
    const std::string url = isSafeSocialId(id) ? FacebookUtil::pictureUrl(id) : std::string();
    if (url.empty()) {
        callback(colors().defaultAvatar);
    } else {
        ImageExt::downloadSprite(owner, url, std::move(callback), id);
    }
}
