// The overlay that pays a reward: coins fly to a counter, and each is credited as it lands. Whoever hands it a reward
// must not add the coins as well.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/frames/FrameBase.h"

class EarnCoin : public FrameBase {
public:
    /// The coins start at `tr`. `layoutToHide` (may be null) is hidden meanwhile, and `fnSync` (may be empty) runs
    /// after each credit. `dq` gives the counter the look and place of the quests screen. Rewards may overlap.
    void managedLoad(Node& tr, Node* layoutToHide, int numCoinsRewarded, std::function<void()> fnSync, bool dq);
    /// Pays at once what is not in the air yet; the rest still lands. False when no reward was being shown.
    bool managedInterrupt();

    /// Tells the analytics tool of coins that the player has won.
    static void report(int coins, const std::string& reason);

private:
    struct Reward {
        Handle<Node> source;
        Handle<Node> layoutToHide;
        /// The part that no coin carries yet.
        int unlaunched = 0;
        std::function<void()> fnSync;
        RoutineHandle presentation;
    };
    using RewardPtr = std::shared_ptr<Reward>;

    static constexpr float accScaleDef = 2;
    static constexpr float maxScale = 1.1f;

    /// The counter's pulse.
    void onUpdate() override;

    Routine present(RewardPtr reward);
    /// A coin's way: where it starts, from the destination, and how wide the pictures that it leaves and lands on are.
    struct Path {
        Vec2 from;
        float leaving = 0;
        float landing = 0;
    };
    void launchCoins(const RewardPtr& reward, const Path& path);
    Routine fly(RewardPtr reward, int share, Path path, float duration, float delay);
    void credit(const Reward& reward, int coins);
    void finish(const RewardPtr& reward);
    void closeWhenIdle();
    /// Keeps this frame's own counter where it covers nothing until the coins leave.
    Routine keepCounterClear();
    void placeCounter();
    void showBalance();
    /// A coin counter of the screen below, which the coins then fly to instead of a counter of their own.
    Node* counterOnScreen() const;

    Image& imgCounter = find<Image>("imgCounter");
    Text& txtCoinCount = find<Text>("txtCoinCount");
    /// The coins are its children and land on its origin.
    Node& trDestination = find("trDestination");
    Node& trCounterIcon = find("trCounterIcon");
    Handle<Node> dock_;

    RoutineHandle placing_;
    std::vector<RewardPtr> rewards_;
    int _numCoinsActive = 0;
    float accScale = 0;
    float totalScale = 1;
};
