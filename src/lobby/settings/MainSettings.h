// The settings screen: switches that take effect at once, the language and font rows, and the account's buttons.
#pragma once

#include "core/frames/SimplePanel.h"

class MainSettings : public SimplePanel {
public:
    void onAsFramePush(bool byPop) override;

    void onChangeLang();
    void onChangeFont();

    // Each asks first.
    void resetScore();
    void deleteAccountPopup();

private:
    void onCreate() override;

    void pickLanguage();
    void pickFont();
    static void doResetScore(bool yes);
    void doDeleteAccount(bool yes);
    void deleteOnlineAccount();
    void startAsNewPlayer(bool deletedOnline);

    Text& txtPickedLanguage = find<Text>("txtPickedLanguage");
    Text& txtPickedFont = find<Text>("txtPickedFont");
};
