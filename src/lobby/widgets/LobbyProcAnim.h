// Lets its children drift upwards behind the home page, for ever.
#pragma once

#include <vector>

#include "core/MonoBehave.h"

class LobbyProcAnim : public MonoBehave {
private:
    void onCreate() override;
    void onUpdate() override;

    const std::vector<Node*> trImages = node().children();
    std::vector<Vec2> velocities;
};
