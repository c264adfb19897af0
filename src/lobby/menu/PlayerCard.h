// The local player's picture, name and level, as the side menu and the profile both show them.
#pragma once

#include "core/MonoBehave.h"

class Progress;
class SideMenuLevelBar;

class PlayerCard : public MonoBehave {
public:
    /// The names of the nodes that the two templates call differently.
    PlayerCard(std::string_view name, std::string_view location, std::string_view bar);

    void showAvatar();
    /// Name, location, level and experience.
    void showLevel();

protected:
    void onLanguageChanged() override {
        if (shown_) showTexts();
    }

private:
    void showTexts();

    bool shown_ = false;
    Image& imgAvatar = find<Image>("imgAvatar");
    Text& txtLevel = find<Text>("txtLevel");
    Text& txtXP = find<Text>("txtXP");
    Text& txtName;
    Text& txtLocation;
    Progress& progressXP;
    SideMenuLevelBar& levelByGameCount;
};
