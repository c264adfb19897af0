/*
 * Holds the rules for what an avatar is and how it is written, and passes the work of finding and
 * showing pictures to the current RecordServices. Without such services the record still works as
 * a plain value: pictures come back empty and requests do nothing.
 */
#include "core/records/Avatar.h"

#include <algorithm>

#include "core/records/RecordServices.h"

void Avatar::idx(int index) {
    _idx = index;
    prepareAvatar();
}

void Avatar::setAvatarByFacebookId(std::string fbId) {
    // The id must be set before idx, which prepares the avatar at once and needs the id to see it
    // as custom.
    facebookId = std::move(fbId);
    idx(customAvatarIndex);
}

bool Avatar::isSafeSocialId(std::string_view id) {
    const auto isSafe = [](char c) {
        // Explicit ranges do not depend on the locale, and they rule out dots and slashes.
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    return !id.empty() && std::ranges::all_of(id, isSafe);
}

std::string Avatar::toDBInfo(int idx, const std::string& facebookId) {
    // Custom with id "123" gives "fb:123"; index -1 without an id is written as "-1".
    return isCustomAvatar(idx, facebookId) ? std::string(DBAvatarFacebookPrefix) + facebookId : std::to_string(idx);
}

void Avatar::prepareAvatar(bool /*forceDownload*/) const {
    if (RecordServices* services = RecordServices::current()) services->prepareAvatar(*this);
}

std::string Avatar::customAvatar() const {
    RecordServices* services = RecordServices::current();
    return services ? services->customAvatar(*this) : std::string();
}

std::string Avatar::sprite() const {
    RecordServices* services = RecordServices::current();
    return services ? services->sprite(*this) : std::string();
}

void Avatar::setImage(engine::Image& image) const {
    if (RecordServices* services = RecordServices::current()) services->setImage(*this, image);
}

void Avatar::fromDBInfo(const engine::Lifetime& owner, std::function<void(const std::string& picture)> callback,
                        std::string_view info) {
    // Without services the callback is never called.
    if (RecordServices* services = RecordServices::current()) services->fromDBInfo(owner, std::move(callback), info);
}
