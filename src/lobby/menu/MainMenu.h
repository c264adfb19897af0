// The side menu, a drawer over the lobby.
#pragma once

#include "core/MonoBehave.h"

class MainMenu : public MonoBehave {
public:
    void load(Color /*color*/) {}  // PENDING: open the drawer
};
