// The profile of any player the game shows: the local one, an opponent, a bot or a friend.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/records/Avatar.h"

class SlimUser {
public:
    /// The stored profile fields.
    struct WTF {
        Avatar _avatar;
        /// The backend's user name.
        std::string _id;
        std::string _name;
        /// The name in the earlier version's settings file.
        std::string _nameGideros;
        /// The first name that was replaced.
        std::string _namePrevious;
        std::string _lang;
        std::string _location;
        std::string _mail;
        std::string _createdTime;
        std::uint32_t _numCoins = 0;
        /// Experience inside the current level.
        std::uint32_t _xp = 0;
        std::uint32_t _level = 1;
        std::uint32_t _statCountGame = 0;
        std::uint32_t _lastVotedAtLevel = 0;
        std::uint32_t _gameCount = 0;
    };

    /// The length of a name in matches, rankings and results.
    static constexpr int kShortNameLength = 13;

    /// Shown as online in the friend list. Not stored.
    bool online = false;
    WTF wtf;
    std::uint32_t numMultiplayerPlayed = 0;
    std::uint32_t numMultiplayerWins = 0;
    /// The lobby should ask for a store rating.
    bool shouldPopVote = false;
    bool shouldSyncDB = true;

    SlimUser() = default;
    SlimUser(const SlimUser&) = default;
    SlimUser(SlimUser&&) = default;
    SlimUser& operator=(const SlimUser&) = default;
    SlimUser& operator=(SlimUser&&) = default;
    virtual ~SlimUser() = default;

    virtual void onLevelUpGroupG() {}
    virtual void onLevelUp() {}
    virtual void syncMultiplayerStats() {}

    /// Chosen by a player: show it as plain text, never as markup.
    const std::string& name() const { return wtf._name; }
    void name(std::string value);
    const std::string& namePrevious() const { return wtf._namePrevious; }
    void namePrevious(std::string value) { change(wtf._namePrevious, std::move(value)); }
    const std::string& nameGideros() const { return wtf._nameGideros; }
    void nameGideros(std::string value) { change(wtf._nameGideros, std::move(value)); }
    const std::string& id() const { return wtf._id; }
    void id(std::string value) { change(wtf._id, std::move(value)); }
    const std::string& lang() const { return wtf._lang; }
    void lang(std::string value) { change(wtf._lang, std::move(value)); }
    const std::string& location() const { return wtf._location; }
    void location(std::string value) { change(wtf._location, std::move(value)); }
    const std::string& mail() const { return wtf._mail; }
    void mail(std::string value) { change(wtf._mail, std::move(value)); }
    const std::string& createdTime() const { return wtf._createdTime; }
    void createdTime(std::string value) { change(wtf._createdTime, std::move(value)); }

    Avatar& avatar() { return wtf._avatar; }
    const Avatar& avatar() const { return wtf._avatar; }
    void avatar(Avatar value) { change(wtf._avatar, std::move(value)); }
    const std::string& facebookId() const { return wtf._avatar.facebookId; }
    void facebookId(std::string value) { change(wtf._avatar.facebookId, std::move(value)); }
    int avatarIdx() const { return wtf._avatar.idx(); }
    void avatarIdx(int value);

    std::uint32_t xp() const { return wtf._xp; }
    void xp(std::uint32_t value) { change(wtf._xp, value); }
    std::uint32_t numCoins() const { return wtf._numCoins; }
    void numCoins(std::uint32_t value) { change(wtf._numCoins, value); }
    std::uint32_t gameCount() const { return wtf._gameCount; }
    void gameCount(std::uint32_t value) { change(wtf._gameCount, value); }
    std::uint32_t level() const { return wtf._level; }
    void level(std::uint32_t value) { change(wtf._level, value < 1 ? 1 : value); }

    /// "Abcd Efgh" becomes "Abcd E."; a single long word is cut.
    std::string nameForMultiplayer(int maxChars = kShortNameLength) const;
    void setFacebookUser(const std::string& fid, const std::string& fname, const std::string& fmail);
    bool isPhotonAuthId(std::string_view pid) const { return pid == facebookId() || pid == id(); }
    /// The id under which the chat service knows the player.
    std::string photonAuthId() const;

    // The experience level.
    std::uint32_t xpMax() const;
    float xpNormalized() const;
    /// True when the level changed. With `beCool` nobody is told: no `onLevelUp`, no rating request.
    bool addXP(std::uint32_t amount, bool beCool = false);
    /// Rebuilds the level from a total of experience, quietly.
    void setLevelProgress(std::uint32_t totalXp);
    void resetScore();

    // The game level of layout group G, from the count of finished rounds. The fraction is the progress within it.
    static float gameLevelOf(std::uint32_t rounds);
    float GetGameLevel() const { return gameLevelOf(gameCount()); }
    float GetPreviousGameLevel() const { return gameLevelOf(gameCount() == 0 ? 0 : gameCount() - 1); }
    void increasePlayedGameCount();

protected:
    template <class T>
    void change(T& field, T value) {
        field = std::move(value);
        shouldSyncDB = true;
    }
};
