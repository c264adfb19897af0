// A fixture that plays the real game through the driver. Any error that the game logs fails the test.
#pragma once

#include <gtest/gtest.h>

#include "support/Player.h"

class GameTest : public ::testing::Test, public Player {
protected:
    void TearDown() override {
        if (running()) EXPECT_EQ(driver().takeErrors(), std::vector<std::string>());
    }
};
