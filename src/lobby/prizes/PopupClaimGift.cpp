/*
 * Shows the prize for a place on last month's board and pays it once the database has confirmed
 * the claim. load keeps the place as an index from 0, which picks the text and the coins;
 * claimGift reads the same index, and pay clears it so that a later press finds nothing to pay.
 */
#include "lobby/prizes/PopupClaimGift.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/DailyServices.h"
#include "daily/leaderpoints/GlobalLeaderBoard.h"
#include "daily/rules/MonthlyContest.h"

namespace {

constexpr const char* fmtCoin = "CLAIM#Gift coin {0} earned";
constexpr const char* fmtHeaderDescFirst = "CLAIM#you have fnisih last month first place";
constexpr const char* fmtHeaderDescSecond = "CLAIM#you have fnisih last month Second place";
constexpr const char* fmtHeaderDescThirth = "CLAIM#you have fnisih last month thirth place";
constexpr std::array kDescriptions{fmtHeaderDescFirst, fmtHeaderDescSecond, fmtHeaderDescThirth};

}  // namespace

PopupClaimGift::PopupClaimGift() {
    Ext::onClickAdd(find<Button>("btnClaim"), [this] { claimGift(); });
}

void PopupClaimGift::load(std::int64_t rank) {
    if (!daily::isPrizePlace(rank)) return Util::warn("no prize for place {0}", rank);
    rankClaim = static_cast<int>(rank) - 1;
    const auto index = static_cast<std::size_t>(rankClaim);
    txtDesc.setText(Ext::tr(kDescriptions.at(index)));
    txtCoin.setText(Ext::tr(fmtCoin, daily::kMonthlyPrizes.at(index)));
    imgMid.setPicture(Util::format("daily/trophy-{0}", rank));
    showAnimated();
}

void PopupClaimGift::claimGift() {
    // exchange sets the flag and tells whether it was set already, so a double press sends one
    // request. Without a prize the flag stays untouched.
    if (rankClaim == kNoPrize || std::exchange(claiming_, true)) return;
    // Read before the request goes out, so a later load cannot change what this claim pays.
    const int coins = daily::kMonthlyPrizes.at(static_cast<std::size_t>(rankClaim));
    main().db->setClaim(*this, [this, coins](bool passed) {
        // Cleared on failure too, so the player can try again.
        claiming_ = false;
        passed ? pay(coins) : daily::showClaimFailed();
    });
}

void PopupClaimGift::pay(int coins) {
    Util::debug("setClaim succes");
    rankClaim = kNoPrize;
    main().me->addCoins(static_cast<std::uint32_t>(coins), "leaderboard", "global");
    main().me->toPrefs();
    Main::syncCoinDisplay();
    hierarchy().globalBoard().beginMonth();
    if (activeInHierarchy()) hideAnimated();
}
