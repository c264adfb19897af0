/*
 * Holds the profile operations that need more than a plain setter: renaming, choosing a picture,
 * shortening a name and picking the id for chat. The changes made here raise `shouldSyncDB`,
 * directly or through `change`.
 */
#include "core/records/SlimUser.h"

#include "core/records/RecordServices.h"
#include "core/util/BLOB.h"
#include "core/util/Util.h"
#include "engine/base/Utf8.h"

namespace utf8 = engine::utf8;

void SlimUser::name(std::string value) {
    // Filled once: renaming A to B and then to C leaves A here. While the old name is empty,
    // nothing is recorded yet.
    if (wtf._namePrevious.empty()) wtf._namePrevious = wtf._name;
    change(wtf._name, std::move(value));
}

void SlimUser::avatarIdx(int value) {
    wtf._avatar.idx(value);
    shouldSyncDB = true;
}

std::string SlimUser::nameForMultiplayer(int maxChars) const {
    const std::string& full = name();
    // A name with the generated prefix counts as one word even if it has blanks: `blank` is then
    // `npos`, and so is `second`.
    const std::size_t blank = full.starts_with(BLOB::playerNamePrefix) ? full.npos : full.find(' ');
    const std::size_t second = full.find_first_not_of(' ', blank);
    const std::string first = full.substr(0, blank);
    const int length = utf8::length(first);
    // The dot takes one place of the limit: 15 letters with a limit of 13 become 12 and a dot.
    if (second == full.npos) return length > maxChars ? utf8::substr(first, 0, std::max(maxChars - 1, 0)) + "." : first;

    constexpr int kInitialLength = 3;  // " E."
    const int kept = length + kInitialLength > maxChars ? std::max(length - kInitialLength, 0) : length;
    return Util::format("{0} {1}.", utf8::substr(first, 0, kept), utf8::substr(full.substr(second), 0, 1));
}

void SlimUser::setFacebookUser(const std::string& fid, const std::string& fname, const std::string& fmail) {
    name(fname);
    mail(fmail);
    wtf._avatar.setAvatarByFacebookId(fid);
    Util::debug("facebook user set: {0} => {1}", fname, fid);
}

std::string SlimUser::photonAuthId() const {
    const RecordServices* services = RecordServices::current();
    const bool socialLogin = services && services->socialLoggedIn();
    // Without services, a live session or a Facebook id, the backend id is used.
    return socialLogin && !facebookId().empty() ? facebookId() : id();
}
