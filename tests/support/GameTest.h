// A fixture that plays the real game through the driver. Any error that the game logs fails the test, and so does a
// frame that the window, copying what did not change, would paint differently from a fresh painting.
#pragma once

#include <gtest/gtest.h>

#include "support/Player.h"

class GameTest : public ::testing::Test, public Player {
protected:
    GameTest() { options.checksPainting = true; }

    void TearDown() override {
        if (running()) EXPECT_EQ(driver().takeErrors(), std::vector<std::string>());
    }
};
