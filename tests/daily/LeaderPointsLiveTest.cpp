/*
 * Plays the global leaderboard and its monthly prize through the game's own screens, with a server
 * behind them that a test can cut off. A test arrives as a player, stores points in Prefs and
 * opens the board; after live.endMonth() the next visit offers the prize or restarts the monthly
 * total. The checks read the screen, the player's coins and the stored points.
 */
#include <gmock/gmock.h>

#include "core/Hierarchy.h"
#include "core/dialogs/Popup.h"
#include "core/settings/Prefs.h"
#include "daily/DailyLive.h"
#include "lobby/prizes/PopupClaimGift.h"

namespace {

class LeaderPointsLive : public DailyLive {
protected:
    void openBoard() {
        // With this set the button leads straight to the board; on a first visit the explanation
        // comes before it, and the points are not seen yet.
        Prefs::globalFirstLogin(true);
        tap("btnGlobalBoard");
        waitUntil([this] { return see("txtPlayerPoint").has_value(); }, "the board");
    }

    void joinWith(const std::string& player, int points) {
        arrive(player);
        Prefs::globalLDPoint(points);
        Prefs::globalLanguagePoint(points);
        openBoard();
    }

    static PopupClaimGift& prizeDialog() { return MonoBehave::hierarchy().popup->popupClaimGift(); }
};

TEST_F(LeaderPointsLive, TheFirstVisitLeadsThroughTheExplanation) {
    arrive("Ada");
    tap("btnGlobalBoard");
    tap("btnPrizes");
    EXPECT_THAT(textsOf("txtPrize"),
                testing::ElementsAre("50,000 gold coins", "25,000 gold coins", "10,000 gold coins"));
    tap("GlobalPrizes/btnClose");
    back();
    waitUntil([this] { return see("txtPlayerPoint").has_value(); }, "the board");
    EXPECT_EQ(textOf("txtPlayerPoint"), "50 LP");

    tap("btnMonthly");
    const std::string countdown = textOf("txtTimer");
    tap("btnInfo");
    tap("GlobalBoardInfoScreen/btnClose");
    wait(1);
    EXPECT_NE(textOf("txtTimer"), countdown) << "it runs on after the board has been covered";
    tap("GlobalLeaderBoard/btnClose");
    waitFor("newLobby");
}

TEST_F(LeaderPointsLive, TheOwnRowIsFoundByIdThoughItsNameIsShortenedAndShared) {
    joinWith("Wilhelmina the First", 900);
    joinWith("Wilhelmina the Second", 400);
    tap("btnMonthly");
    // Both names shorten to the same text, so the other player's row equals the own short name.
    // The own row, second with 400 points against 900, shows the full name.
    EXPECT_EQ(textOf("place1/txtName"), me().nameForMultiplayer());
    EXPECT_EQ(textOf("place2/txtName"), "Wilhelmina the Second");
    EXPECT_EQ(textOf("txtPlayerPosition"), "2");
}

TEST_F(LeaderPointsLive, TheWinnerClaimsThePrizeOnce) {
    joinWith("Ada", 900);
    live.endMonth();
    arrive("Ada");
    const std::uint32_t coins = me().numCoins();

    openBoard();
    proxy.fail();
    tap("btnClaim");
    waitFor("PopupMsg");
    EXPECT_EQ(me().numCoins(), coins);
    EXPECT_EQ(Prefs::globalLanguagePoint(), 900);

    proxy.restore();
    arrive("Ada");
    openBoard();
    const int earlier = proxy.count("userGiftClaimed");
    // Called directly, three times before the game settles and once after, and still only one
    // request may count.
    for (int press = 0; press < 3; ++press) prizeDialog().claimGift();
    settle();
    prizeDialog().claimGift();
    waitFor("GlobalLeaderBoard");
    EXPECT_EQ(proxy.count("userGiftClaimed"), earlier + 1);
    EXPECT_EQ(me().numCoins(), coins + 50000);
    EXPECT_EQ(Prefs::globalLanguagePoint(), 0);

    // Even a dialog that is opened again gets nothing from the server.
    prizeDialog().load(1);
    tap("btnClaim");
    waitFor("PopupMsg");
    arrive("Ada");
    openBoard();
    // The prizes go to places 1 to 3, so 0 and 4 on either side open no dialog.
    prizeDialog().load(0);
    prizeDialog().load(4);
    EXPECT_FALSE(drive::dialogName());
    EXPECT_EQ(me().numCoins(), coins + 50000);
}

TEST_F(LeaderPointsLive, AMonthWithoutAPrizeRestartsTheMonthlyTotalOnly) {
    joinWith("Ada", 0);
    live.endMonth();
    joinWith("Ada", 700);
    EXPECT_FALSE(drive::dialogName());
    // The 700 points were stored before the board opened, and opening it clears the monthly total
    // alone.
    EXPECT_EQ(Prefs::globalLanguagePoint(), 0);
    EXPECT_EQ(Prefs::globalLDPoint(), 700);
}

TEST_F(LeaderPointsLive, WithoutAServerTheBoardGivesUpAndCanBeLeft) {
    arrive("Ada");
    Prefs::globalFirstLogin(true);
    proxy.fail();
    tap("btnGlobalBoard");
    dismiss("NOS#Unable To Load Leaderboard");
    tap("btnMonthly");
    tap("btnClose");
    waitFor("newLobby");
}

}  // namespace
