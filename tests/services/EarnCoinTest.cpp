#include "services/EarnCoin.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/records/FatUser.h"
#include "support/GameTest.h"

namespace {

class EarnCoinTest : public GameTest {
protected:
    static constexpr double kWholeShow = 5.5;

    void SetUp() override {
        launch();
        wait(0.1);
        start_ = MonoBehave::main().me->numCoins();
    }

    static EarnCoin& frame() { return MonoBehave::hierarchy().earnCoin(); }
    int gained() const { return static_cast<int>(MonoBehave::main().me->numCoins() - start_); }

    /// Returns the node that is hidden meanwhile.
    Node& reward(int coins) {
        Node& buttons = MonoBehave::hierarchy().trSafeArea.addChild("buttons");
        frame().managedLoad(
            buttons, &buttons, coins, [this] { balances.push_back(gained()); }, false);
        return buttons;
    }

    std::vector<int> balances;

private:
    std::uint32_t start_ = 0;
};

TEST_F(EarnCoinTest, CreditsEqualSharesAsTheyLandAndThenTheRemainder) {
    EXPECT_FALSE(frame().managedInterrupt());
    const Node& buttons = reward(200);
    wait(2);
    EXPECT_EQ(gained(), 0);
    EXPECT_FALSE(buttons.activeSelf());
    wait(kWholeShow - 2);
    EXPECT_EQ(balances, (std::vector{33, 66, 99, 132, 165, 198, 200}));
    EXPECT_TRUE(buttons.activeSelf());
    EXPECT_FALSE(frame().activeSelf());
    EXPECT_FALSE(frame().managedInterrupt());
}

TEST_F(EarnCoinTest, AnInterruptionOrASecondRewardLosesAndDoublesNothing) {
    int expected = 0;
    for (const double moment : {0.2, 1.6, 3.0, 4.0}) {
        const Node& buttons = reward(200);
        wait(moment);
        reward(40).destroy();
        wait(0.1);
        EXPECT_TRUE(frame().managedInterrupt());
        EXPECT_TRUE(buttons.activeSelf());
        reward(1001).destroy();
        wait(kWholeShow);
        EXPECT_EQ(gained(), expected += 1241) << moment;
        EXPECT_FALSE(frame().activeSelf());
    }
}

TEST_F(EarnCoinTest, ClosingOrKillingTheGameLosesAndDoublesNothing) {
    reward(200);
    waitUntil([this] { return gained() > 0; }, "the first coin");
    kill();
    launch();
    wait(0.1);
    EXPECT_EQ(gained(), 200);

    reward(50);
    driver().quit();
    EXPECT_EQ(gained(), 250);
    launch();
    wait(0.1);
    EXPECT_EQ(gained(), 250);
}

}  // namespace
