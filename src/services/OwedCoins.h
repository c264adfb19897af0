// Coins that the player has won but that are still on their way to the counter. The sum is stored, so that closing the
// game in the middle of a reward loses none of it.
#pragma once

class FatUser;

class OwedCoins {
public:
    OwedCoins() = delete;

    static constexpr const char* kKey = "coins-owed";

    static int amount();
    static void add(int coins);
    /// Takes a promise back, for a screen that is about to pay the same coins itself. Saved with that payment.
    static void handOver(int coins);
    /// Moves coins into the balance, never more than are owed, and saves both in one step.
    static void pay(FatUser& player, int coins);
    static void payAll(FatUser& player) { pay(player, amount()); }
};
