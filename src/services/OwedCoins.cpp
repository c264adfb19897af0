/*
 * Keeps the debt as one stored integer, read anew on each call: add raises it, while handOver and
 * pay lower it to zero at the least.
 */
#include "services/OwedCoins.h"

#include <algorithm>

#include "core/records/FatUser.h"
#include "core/settings/Prefs.h"

int OwedCoins::amount() {
    return std::max(Prefs::getInt(kKey), 0);
}

void OwedCoins::add(int coins) {
    if (coins <= 0) return;
    Prefs::setInt(kKey, amount() + coins);
    Prefs::save();
}

void OwedCoins::handOver(int coins) {
    Prefs::setInt(kKey, std::max(amount() - coins, 0));
}

void OwedCoins::pay(FatUser& player, int coins) {
    // With 50 owed, a call for 80 pays 50.
    const int paid = std::min(coins, amount());
    if (paid <= 0) return;
    Prefs::setInt(kKey, amount() - paid);
    player.addCoins(static_cast<std::uint32_t>(paid));
    player.toPrefs();
}
