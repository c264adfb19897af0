// Base of the game's behaviours: it reaches the controller and the registry, and knows when its texts are stale.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Hierarchy;
class Main;

// The engine's everyday words.
using engine::Born;
using engine::Button;
using engine::Color;
using engine::Handle;
using engine::Image;
using engine::Node;
using engine::Routine;
using engine::RoutineHandle;
using engine::Text;
using engine::Vec2;

class MonoBehave : public engine::Behaviour {
public:
    static Main& main();
    static Hierarchy& hierarchy();

    /// True once after construction and once after each language switch.
    bool dirtyLanguageChecked() { return std::exchange(dirtyLanguage, false); }
    /// After a language switch, on every behaviour, shown or kept hidden: one that wrote texts of its own in code
    /// writes them again, so that a screen shown again without being built afresh speaks the new language.
    virtual void onLanguageChanged() {}

    /// Destroys a screen that the registry keeps; it is made afresh when next asked for.
    void purge() {
        if (purgeFn) purgeFn();
    }

    bool dirtyLanguage = true;
    std::function<void()> purgeFn;
};
