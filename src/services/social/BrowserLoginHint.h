// Tells the player, under the busy indicator, that the login goes on in the browser, and lets them give it up.
#pragma once

#include "core/MonoBehave.h"

class BrowserLoginHint : public MonoBehave {
public:
    /// Call it after starting a login with the busy indicator up. It removes itself when the wait is over.
    static void show();

private:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override { node().destroy(); }

    Button& btnCancel = find<Button>("btnCancel");
};
