// A card with two faces, "tr0" and "tr1", that turns over when its button "btn" is tapped.
#pragma once

#include "core/MonoBehave.h"

class Flip : public MonoBehave {
public:
    void flip() { start(turn()); }

private:
    void onCreate() override;
    void onEnable() override { rest(); }

    Routine turn();
    void rest();
    void showAt(float halfTurns);

    Button& btn = find<Button>("btn");
    Node& tr0 = find("tr0");
    Node& tr1 = find("tr1");
    bool faceDown_ = false;
};
