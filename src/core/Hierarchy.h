// The interface registry.
#pragma once

#include <memory>

#include "core/Singleton.h"

class Colors;
class Logic;
class Sfx;

// PENDING: the containers, the screens and their getters
class Hierarchy : public Singleton<Hierarchy> {
public:
    Colors* colors = nullptr;
    Logic* logic = nullptr;
    Sfx* sfx = nullptr;
};
