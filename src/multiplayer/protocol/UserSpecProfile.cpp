// The way between a `UserSpec` and a profile, apart from the wire form so that the latter links alone.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/records/SlimUser.h"
#include "multiplayer/protocol/UserSpec.h"

namespace {

// Caps the count at 2147483647, since a larger one would come out negative as an int.
int toWire(std::uint32_t count) {
    return static_cast<int>(std::min<std::uint32_t>(count, std::numeric_limits<int>::max()));
}

// Without the floor at 0, a peer's -1 would wrap around to 4294967295.
std::uint32_t toCount(int number) {
    return static_cast<std::uint32_t>(std::max(number, 0));
}

}  // namespace

// appVersion and wins are not filled in and keep their defaults. Only the unsigned counts need
// toWire(); avatarIdx is an int already.
UserSpec UserSpec::fromSlim(const SlimUser& user) {
    return {.name = user.name(),
            .id = user.id(),
            .facebookId = user.facebookId(),
            .xp = toWire(user.xp()),
            .level = toWire(user.level()),
            .numMultiplayerWins = toWire(user.numMultiplayerWins),
            .numMultiplayerPlayed = toWire(user.numMultiplayerPlayed),
            .avatarIdx = user.avatarIdx()};
}

SlimUser UserSpec::toSlim() const {
    SlimUser user;
    user.name(name);
    user.id(id);
    user.facebookId(facebookId);
    user.xp(toCount(xp));
    user.level(toCount(level));
    user.numMultiplayerWins = toCount(numMultiplayerWins);
    user.numMultiplayerPlayed = toCount(numMultiplayerPlayed);
    user.avatarIdx(avatarIdx);
    // Comes last, once the ids and avatarIdx are in place.
    user.avatar().prepareAvatar();
    return user;
}
