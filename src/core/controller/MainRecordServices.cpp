/*
 * Resolves an avatar to a picture, either a social one from `socialPictures` or a stock one chosen
 * by index. `setImage` shows what is available now and leaves the image waiting for a missing
 * social picture. `fromDBInfo` does the same job for an avatar stored as text and answers through
 * a callback.
 */
#include "core/controller/MainRecordServices.h"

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

bool MainRecordServices::socialLoggedIn() const {
    const Main* main = Main::Instance();
    // Both the controller and its social client can still be null, which counts as logged out.
    return main && main->fu && main->fu->loggedIn();
}

void MainRecordServices::prepareAvatar(const Avatar& avatar) {
    if (avatar.isCustom()) {
        socialPictures().fetch(avatar.facebookId, avatar.checkCache);
    } else {
        Util::debug("using avatar {0}", avatar._idx);
    }
}

std::string MainRecordServices::customAvatar(const Avatar& avatar) {
    return socialPictures().find(avatar.facebookId);
}

std::string MainRecordServices::sprite(const Avatar& avatar) {
    const std::string custom = avatar.isCustom() ? customAvatar(avatar) : std::string();
    // A custom avatar whose picture has not been found falls back to the stock picture of its
    // index.
    return custom.empty() ? colors().avatarByIdx(avatar._idx) : custom;
}

void MainRecordServices::setImage(const Avatar& avatar, engine::Image& image) {
    // An image may be reused for another avatar, and a picture awaited for the earlier one must
    // not replace the new one.
    socialPictures().stopAwaiting(image);
    if (avatar.isCustom() && customAvatar(avatar).empty()) {
        // Registered before the fetch is requested, so the image is already waiting when the
        // picture arrives.
        socialPictures().await(image, avatar.facebookId);
        prepareAvatar(avatar);
    }
    image.setPicture(sprite(avatar));
}

void MainRecordServices::fromDBInfo(const engine::Lifetime& owner,
                                    std::function<void(const std::string& picture)> callback, std::string_view info) {
    if (!info.starts_with(Avatar::DBAvatarFacebookPrefix)) {
        // Text without the prefix is read as an index, with the default index as fallback, and
        // answered before this method returns.
        callback(colors().avatarByIdx(Ext::asInt(info, Avatar::defaultAvatarIndex)));
        return;
    }
    const std::string id(info.substr(Avatar::DBAvatarFacebookPrefix.size()));
    // The id is checked before it goes into a URL; a rejected one yields the default picture
    // without a download.
    const std::string url = Avatar::isSafeSocialId(id) ? FacebookUtil::pictureUrl(id) : std::string();
    if (url.empty()) {
        callback(colors().defaultAvatar);
    } else {
        ImageExt::downloadSprite(owner, url, std::move(callback), id);
    }
}
