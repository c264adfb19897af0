/*
 * Loads, saves and merges the local player's record. Stored text goes through `parse` and then
 * `prepare`, which binds achievements and readies the picture, before a caller gets the record.
 * Each save remembers a fingerprint of the state, and `saveIfChanged` compares against it, so the
 * coin methods can change the balance in memory and leave the writing to that check.
 */
#include "core/records/FatUser.h"

#include <algorithm>

#include "core/settings/Prefs.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "services/Analytics.h"

void FatUser::prepare(bool includeMilestones, bool useCachedImage) {
    avatar().checkCache = useCachedImage;
    // Damaged content must not keep the record from loading: a new one would be saved over it.
    engine::log::guarded("preparing the player record", [&] {
        if (includeMilestones) evaluateMilestones();
        avatar().prepareAvatar();
    });
}

std::optional<FatUser> FatUser::tryFromJson(std::string_view json, bool includeMilestones, bool useCachedImage) {
    auto user = parse(json);
    if (user) user->prepare(includeMilestones, useCachedImage);
    return user;
}

FatUser FatUser::fromJson(std::string_view json, bool includeMilestones, bool useCachedImage) {
    // `prepare` also runs on the default record, so a new player gets achievements bound as well.
    FatUser user = parse(json).value_or(FatUser());
    user.prepare(includeMilestones, useCachedImage);
    return user;
}

FatUser FatUser::fromPrefs() {
    const std::string stored = Prefs::user();
    auto user = tryFromJson(stored, true, true);
    // Empty text gives no record either, but that is only a first start, so nothing is set aside
    // for it.
    if (!user && !stored.empty()) {
        Util::err("the player record cannot be read: it is kept as \"{0}\" and a new one starts",
                  Prefs::key_user_unreadable);
        Prefs::setStr(Prefs::key_user_unreadable, stored);
    }
    if (!user) user = fromJson({}, true, true);
    ++user->stats2.numLaunches;
    return std::move(*user);
}

std::string FatUser::toPrefs() {
    // Refreshed by every save, so the next `saveIfChanged` does not write the same state again.
    savedFingerprint_ = fingerprint();
    std::string text = toJsonReusingTrees();
    Prefs::user(text);
    Prefs::save();
    return text;
}

void FatUser::saveIfChanged() {
    if (fingerprint() != savedFingerprint_) toPrefs();
}

void FatUser::syncEpoch() {
    epoch = Ext::toEpoch(engine::platform().clock().utcNow());
}

void FatUser::pickMostRecentButRespectLocal(const FatUser& cand, bool forced) {
    // Equal epochs keep the local record. Statistics and achievements are then taken whole from
    // the copy, while the balance keeps the larger value: 50 local coins and 80 in the copy give
    // 80.
    if (epoch < cand.epoch || forced) {
        Util::warn("remote is most recent");
        stats2 = cand.stats2;
        milestones2 = cand.milestones2;
        // The copy may have been read without its achievements bound.
        evaluateMilestones();
        xp(std::max(xp(), cand.xp()));
        numCoins(std::max(numCoins(), cand.numCoins()));
        level(std::max(level(), cand.level()));
        numMultiplayerPlayed = std::max(numMultiplayerPlayed, cand.numMultiplayerPlayed);
        numMultiplayerWins = std::max(numMultiplayerWins, cand.numMultiplayerWins);
        epoch = std::max(epoch, cand.epoch);
        shouldPopVote = cand.shouldPopVote;
        if (mail().empty()) mail(cand.mail());
    } else {
        Util::warn("local is most recent");
    }
    // Needed when the local record wins too, since no setter has run on that branch to raise the
    // flag.
    shouldSyncDB = true;
    toPrefs();
}

std::uint32_t FatUser::addCoins(std::uint32_t amount, std::string_view /*reason*/, std::string_view /*itemid*/) {
    numCoins(numCoins() + amount);
    return numCoins();
}

std::uint32_t FatUser::useCoins(std::uint32_t amount, std::string_view /*reason*/, std::string_view /*gametype*/) {
    Util::debug("usecoin");
    // Limits the spending to the balance, as the unsigned subtraction would otherwise wrap. With
    // 30 coins, a price of 50 spends 30, leaves 0 and reports 30 to analytics.
    const std::uint32_t spent = std::min(amount, numCoins());
    numCoins(numCoins() - spent);
    Analytics::evSpendCurrency(spent);
    return numCoins();
}

void FatUser::syncMultiplayerWins() {
    // Covers the current language and device kind only, and replaces both fields instead of adding
    // to them.
    const Stats2::Slot& matches = stats2.byCurrentLanguage().find(PuzzleMode::multiplayer);
    numMultiplayerPlayed = matches.numPlayed;
    numMultiplayerWins = matches.numWins;
}
