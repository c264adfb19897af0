// The stored members of each record, in their stored order. Writing, reading and change detection all walk these lists.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "core/records/CachedState.h"
#include "core/records/FatUser.h"

namespace stored {

/// `Record`, const or not.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each `members` calls `visit(name, member)` for every stored member.

void members(Is<Avatar> auto& avatar, auto& visit) {
    visit("_idx", avatar._idx);
    visit("facebookId", avatar.facebookId);
}

void members(Is<SlimUser::WTF> auto& wtf, auto& visit) {
    visit("_avatar", wtf._avatar);
    visit("_id", wtf._id);
    visit("_name", wtf._name);
    visit("_nameGideros", wtf._nameGideros);
    visit("_namePrevious", wtf._namePrevious);
    visit("_lang", wtf._lang);
    visit("_location", wtf._location);
    visit("_mail", wtf._mail);
    visit("_createdTime", wtf._createdTime);
    visit("_numCoins", wtf._numCoins);
    visit("_xp", wtf._xp);
    visit("_level", wtf._level);
    visit("_statCountGame", wtf._statCountGame);
    visit("_lastVotedAtLevel", wtf._lastVotedAtLevel);
    visit("_gameCount", wtf._gameCount);
}

void members(std::derived_from<Stats2::Slot> auto& node, auto& visit) {
    visit("numHintsUsed", node.numHintsUsed);
    visit("numWins", node.numWins);
    visit("numWordsFound", node.numWordsFound);
    visit("numPlayed", node.numPlayed);
    visit("numPlayedDailies", node.numPlayedDailies);
    visit("totalMillis", node.totalMillis);
    visit("bestDailyRank", node.bestDailyRank);
    visit("bestTimeMillis", node.bestTimeMillis);
    visit("bestTimeBeatCount", node.bestTimeBeatCount);
    visit("maskDifficulty", node.maskDifficulty);
    visit("key", node.key);
    if constexpr (requires { node.list; }) visit("list", node.list);
}

void members(Is<Stats2> auto& stats, auto& visit) {
    visit("numLaunches", stats.numLaunches);
    visit("numHintsUsed", stats.numHintsUsed);
    visit("numFriendsInvited", stats.numFriendsInvited);
    visit("numVideosWatched", stats.numVideosWatched);
    visit("connectedFacebook", stats.connectedFacebook);
    visit("languages", stats.languages);
    visit("languagesTablet", stats.languagesTablet);
}

void members(Is<Milestone> auto& milestone, auto& visit) {
    visit("now", milestone.now);
    visit("key", milestone.key);
}

void members(Is<FatUser> auto& user, auto& visit) {
    visit("wtf", user.wtf);
    visit("numMultiplayerPlayed", user.numMultiplayerPlayed);
    visit("numMultiplayerWins", user.numMultiplayerWins);
    visit("shouldPopVote", user.shouldPopVote);
    visit("shouldSyncDB", user.shouldSyncDB);
    visit("_giderosRecovered", user._giderosRecovered);
    visit("_giderosUser", user._giderosUser);
    visit("_introShown", user._introShown);
    visit("_isClassicTutorialCompleted", user._isClassicTutorialCompleted);
    visit("stats2", user.stats2);
    visit("milestones2", user.milestones2);
    visit("epoch", user.epoch);
}

void members(Is<LastPlayed> auto& game, auto& visit) {
    visit("avatar", game.avatar);
    visit("id", game.id);
    visit("name", game.name);
    visit("location", game.location);
    visit("winsThisGame", game.winsThisGame);
    visit("level", game.level);
    visit("wins", game.wins);
    visit("time", game.time);
}

void members(Is<CachedState> auto& cache, auto& visit) {
    visit("lineColors", cache.lineColors);
    visit("lineColorsCBFriendly", cache.lineColorsCBFriendly);
    visit("lastPlayed", cache.lastPlayed);
}

}  // namespace stored
