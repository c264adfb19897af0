// The stored records: the player (which also comes as a cloud save), the cache, and the earlier version's settings.
#include "backend/legacy/GiderosDataParser.h"
#include "core/records/CachedState.h"
#include "core/records/FatUser.h"
#include "engine/base/Utf8.h"
#include "fuzz/Target.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

namespace fuzz {
namespace {

// Compares written forms. The input may differ from them, but what the game itself writes must
// come back unchanged.
void requireRoundTrip(const FatUser& user) {
    const std::string text = user.toJson();
    const std::optional<FatUser> again = FatUser::parse(text);
    require(again && again->toJson() == text, "a record reads back as it was written");
}

class PlayerRecord : public Target {
    bool run(std::string_view input) override {
        const LogCapture log;
        std::optional<FatUser> user = FatUser::tryFromJson(input, true, true);
        // Refused input leaves before the log is checked, so it may log errors.
        if (!user) return false;
        requireRoundTrip(*user);
        require(user->level() >= 1 && user->GetGameLevel() >= 1, "levels start at 1");
        require(user->xpNormalized() >= 0 && user->xpNormalized() <= 1, "the level bar is between empty and full");
        // Shortening by bytes could cut a character of several bytes in two, which would no longer
        // be valid UTF-8.
        require(engine::utf8::isValid(user->nameForMultiplayer()), "a short name is whole characters");

        FatUser local;
        local.numCoins(kLocalCoins);
        // The input plays the cloud save here. Even one with 0 coins must leave the local 500.
        local.pickMostRecentButRespectLocal(*user, true);
        require(local.numCoins() >= kLocalCoins, "a cloud save takes no coins away");

        const std::uint32_t level = user->level();
        const std::uint32_t coins = user->numCoins();
        user->addXP(kXpOfARound, true);
        user->addCoins(kLocalCoins);
        // A plain 32-bit sum would wrap: 4294967295 coins and 500 more would give 499, and fail
        // here.
        require(user->level() >= level && user->numCoins() >= coins, "winning takes nothing away");
        Stats2::countRound(user->stats2.byLanguage("en"), {.subCategory = "ANIMALS", .millis = 1, .isWin = true});
        // Again, now that play has changed experience, coins and statistics.
        requireRoundTrip(*user);
        require(log.errors.empty(), "no error is logged");
        return true;
    }

    static constexpr std::uint32_t kLocalCoins = 500;
    static constexpr std::uint32_t kXpOfARound = 300;
    TestPlatform platform_;
};

class Cache : public Target {
    bool run(std::string_view input) override {
        // There is no refusal here: any input gives some cache, which must then be fit to write.
        CachedState cached = CachedState::fromJson(input);
        const std::string text = cached.toJson();
        require(CachedState::fromJson(text).toJson() == text, "a cache reads back as it was written");
        // The input may have brought a list of any length, so adding one match must also bring an
        // overlong list within the bound.
        cached.addLastPlayed({});
        require(cached.lastPlayed.size() <= CachedState::kMaxLastPlayed, "the list of matches is bounded");
        // Input that reads as an empty cache counts as unsound, since it cannot be told from input
        // of which nothing was kept.
        return text != CachedState().toJson();
    }

    TestPlatform platform_;
};

class OldSettings : public Target {
    bool run(std::string_view input) override {
        FatUser user;
        // The parser writes straight into the user's statistics. A failure halfway could leave
        // some behind, which the comparison with a new user below would show.
        const auto old = GiderosDataParser::parse(input, user.stats2, "ANIMALS\nFRUIT\nSPORTS\n");
        if (!old) {
            require(user.toJson() == FatUser().toJson(), "a broken file imports nothing");
            return false;
        }
        // Name and language come in the result instead, and are set before the record as a whole
        // is checked.
        user.nameGideros(old->UserName);
        user.lang(old->SelectedLanguage);
        requireRoundTrip(user);
        return true;
    }

    TestPlatform platform_;
};

}  // namespace

std::unique_ptr<Target> playerRecord() {
    return std::make_unique<PlayerRecord>();
}

std::unique_ptr<Target> cache() {
    return std::make_unique<Cache>();
}

std::unique_ptr<Target> oldSettings() {
    return std::make_unique<OldSettings>();
}

}  // namespace fuzz
