/*
 * Runs the scene-bound helpers of Util in a launched game, where waiting lets frames pass.
 */
#include <gtest/gtest.h>

#include "core/Main.h"
#include "core/util/Util.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace {

using UtilScene = GameTest;

TEST_F(UtilScene, TheBackKeyIsHandledAtMostEveryTwoSeconds) {
    options.load = [] {};
    launch();
    Util::backKeyLastTime = 0;
    int handled = 0;
    const engine::Lifetime owner;
    engine::scene().frameEnded.connect(owner, [&handled] {
        // Two callers ask in each frame, yet one press may be handled only once.
        for (int caller = 0; caller < 2; ++caller) Util::injectBackButton([&handled] { ++handled; });
    });
    // Presses fall at 1.0, 2.5, 4.0 and 4.6 seconds. The last is handled because it is 2.1 seconds
    // after the handled one at 2.5; the ignored press at 4.0 does not restart the time.
    for (const auto& [pause, total] : {std::pair{1.0, 0}, {1.5, 1}, {1.5, 1}, {0.6, 2}}) {
        driver().wait(pause);
        driver().back();
        EXPECT_EQ(handled, total);
    }
}

TEST_F(UtilScene, AFadeTakesPressesOnlyOnceShownAndStopsWithItsNode) {
    launch();
    Node& panel = engine::scene().canvas().addChild("panel", Born::inactive);
    int ends = 0;
    Util::showFrame(panel, true, 0.2f, 0.2f, {}, [&ends] { ++ends; });
    EXPECT_TRUE(panel.activeSelf() && !panel.interactable());
    wait(0.3);
    EXPECT_TRUE(panel.interactable() && panel.alpha() == 1);

    Util::showFrame(panel, false, 0.2f, 0.2f, {}, [&ends] { ++ends; });
    // Destroying the node during the fade must drop the end callback too, so the count stays at 1.
    panel.destroy();
    wait(0.3);
    EXPECT_EQ(ends, 1);
}

}  // namespace
