// The lobby's level badge in layout group G: the side menu's, with the player's picture and a way to the profile.
#pragma once

#include "backend/progression/SideMenuLevelBar.h"

class MainScreenLevelBar : public SideMenuLevelBar {
public:
    Image& imgAvatar = find<Image>("imgAvatar");

    /// Hides the badge in the other layout groups.
    void UpdateData() override;
    /// Draws the eye to the level, when a locked mode is tapped.
    void Animate();
    void OpenProfileMenu();

private:
    void onCreate() override;
};
