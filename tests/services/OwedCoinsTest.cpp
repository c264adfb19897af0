/*
 * Pays 300 owed coins out in two calls, 120 and then the 180 that are left of the 500 asked for,
 * and checks both the player's coins and the remaining debt on disk.
 */
#include "services/OwedCoins.h"

#include <gtest/gtest.h>

#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"
#include "engine/platform/Store.h"
#include "support/TestPlatform.h"

namespace {

TEST(OwedCoins, APaymentOutsideAFrameReachesTheDiskInOneStep) {
    TestPlatform platform;
    FatUser player;
    OwedCoins::add(300);
    OwedCoins::pay(player, 120);
    OwedCoins::pay(player, 500);

    // What a kill would leave once the store's writer has caught up.
    ASSERT_TRUE(platform->store().flush());
    // A second store reads the file, so values that the first one merely holds in memory cannot
    // pass for saved.
    const engine::Store disk(platform.folder().path("preferences.db"));
    const FatUser saved = FatUser::parse(disk.getString(Prefs::key_user)).value();
    EXPECT_EQ(saved.numCoins(), 300U);
    EXPECT_EQ(disk.getInt(OwedCoins::kKey), 0);
}

}  // namespace
