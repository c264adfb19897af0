// The button that logs the player in to the social network, or out of it. Its template is "services/FacebookBtn".
#pragma once

#include <functional>

#include "core/MonoBehave.h"

class FacebookBtn : public MonoBehave {
public:
    // Its owner's follow-ups; either may be empty.
    std::function<void(bool success)> fnLogin;
    std::function<void()> fnLogout;

    FacebookBtn();

    void click();
    void refresh();

private:
    void onCreate() override;
    void onEnable() override { refresh(); }
    void onUpdate() override;

    void loggedIn(bool success);
    void loggedOut();

    Button& btn = find<Button>("btnSocial");
    Node& logo = find("icon");
    /// The settings name a network.
    const bool offered_;
    bool shownAsLoggedIn_ = false;
};
