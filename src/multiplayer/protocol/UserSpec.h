// A player's profile, as it is sent to the opponent.
#pragma once

#include <string>
#include <string_view>

class SlimUser;

struct UserSpec {
    /// Longer texts are cut, so that a profile always fits one message.
    static constexpr int kMaxTextLength = 64;

    std::string name;
    std::string id;
    std::string facebookId;
    int xp = 0;
    int level = 0;
    int numMultiplayerWins = 0;
    int numMultiplayerPlayed = 0;
    int avatarIdx = 0;
    // These two never travel.
    std::string appVersion;
    int wins = 0;

    static UserSpec fromSlim(const SlimUser& user);
    /// With its picture prepared. Negative counts become 0.
    SlimUser toSlim() const;

    std::string toStr() const;
    /// Texts come out as valid UTF-8 on one line, and a social id that is no plain token is left out.
    static UserSpec fromStr(std::string_view text);
};
