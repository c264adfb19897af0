// Congratulates one of last month's first three on the leader-points board, and pays the prize.
#pragma once

#include <cstdint>

#include "core/dialogs/PopupBase.h"

class PopupClaimGift : public PopupBase {
public:
    PopupClaimGift();

    /// A place outside 1 to 3 opens nothing.
    void load(std::int64_t rank);
    /// Does nothing while a claim is under way, or once the prize is paid.
    void claimGift();

private:
    static constexpr int kNoPrize = -1;

    void pay(int coins);

    Text& txtDesc = find<Text>("txtDesc");
    Text& txtCoin = find<Text>("txtCoin");
    Image& imgMid = find<Image>("imgMid");
    /// The place less one.
    int rankClaim = kNoPrize;
    bool claiming_ = false;
};
