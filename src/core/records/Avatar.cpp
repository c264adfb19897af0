#include "core/records/Avatar.h"

#include <algorithm>

void Avatar::idx(int index) {
    _idx = index;
    prepareAvatar();
}

void Avatar::setAvatarByFacebookId(std::string fbId) {
    facebookId = std::move(fbId);
    idx(customAvatarIndex);
}

bool Avatar::isSafeSocialId(std::string_view id) {
    const auto isSafe = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    return !id.empty() && std::ranges::all_of(id, isSafe);
}

std::string Avatar::toDBInfo(int idx, const std::string& facebookId) {
    return isCustomAvatar(idx, facebookId) ? std::string(DBAvatarFacebookPrefix) + facebookId : std::to_string(idx);
}
