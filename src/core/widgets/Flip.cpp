#include "core/widgets/Flip.h"

#include <cmath>

#include "core/util/Ext.h"

namespace {

constexpr float kTurnDur = 1;

}  // namespace

void Flip::onCreate() {
    Ext::onClickAdd(btn, [this] { flip(); });
}

Routine Flip::turn() {
    btn.setInteractable(false);
    const float from = std::exchange(faceDown_, !faceDown_) ? 1 : 0;
    co_await engine::over(kTurnDur, [this, from](float k) { showAt(from + k); });
    rest();
}

void Flip::rest() {
    showAt(faceDown_ ? 1 : 0);
    btn.setInteractable(true);
}

// On a flat canvas a turn about the vertical axis is a change of width.
void Flip::showAt(float halfTurns) {
    const float facing = std::cos(halfTurns * engine::kPi);
    tr0.setActive(facing > 0);
    tr1.setActive(facing < 0);
    for (Node* face : {&tr0, &tr1}) face->setScale({std::abs(facing), 1});
}
