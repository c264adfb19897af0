// The dialog that shows both players while a match is arranged, and in the seconds before its board.
#pragma once

#include <functional>
#include <string>

#include "core/dialogs/PopupBase.h"

class SlimUser;

class PopupWaiting : public PopupBase {
public:
    std::function<void()> onCancel;

    /// `opponent` is null while there is none.
    void load(const SlimUser& player, const SlimUser* opponent, bool canQuit);
    void setOpponent(const SlimUser& opponent);
    /// An empty text hides the line.
    void setState(const std::string& text);
    void setCanQuit(bool canQuit) { btnClose.setActive(canQuit); }
    /// The match will not come: says so, and leaves the close button.
    void showCancelled();

    void postShow() override;
    // These cancel where the close button is on offer, and leave the dialog open.
    void pressedBackKey() override { cancel(); }
    void pressedBackground() override { cancel(); }

private:
    struct Peer {
        Node& root;
        Image& imgAvatar = root.find<Image>("imgAvatar");
        Text& txtName = root.find<Text>("txtName");
        Text& txtLocation = root.find<Text>("txtLocation");
        Text& txtWins = root.find<Text>("txtWins");
        Node& trWins = root.find("trWins");

        void show(const SlimUser& player) const;
        void showNobody() const;
    };

    void onCreate() override;
    void onUpdate() override;

    void cancel();
    void cancelAnQuit();
    Routine corSpin();

    const Peer local{find("local")};
    const Peer other{find("other")};
    Button& btnClose = find<Button>("btnClose");
    Text& txtState = find<Text>("txtState");
    bool opponentFound = false;
    bool cancelled_ = false;
};
