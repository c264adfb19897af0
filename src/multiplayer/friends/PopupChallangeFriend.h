// The dialog that lists the player's friends, to challenge them and to answer their challenges.
#pragma once

#include <string_view>

#include "core/dialogs/PopupBase.h"
#include "engine/ui/ScrollView.h"

class ChallangeItem;

class PopupChallangeFriend : public PopupBase {
public:
    void show();
    /// Null for a player without a row, and for everyone while the dialog is closed.
    ChallangeItem* itemByPhotonId(std::string_view id) const;
    void syncFriend(std::string_view id);

private:
    void onCreate() override;
    void populateFriendList();

    engine::ScrollView& scroll = find<engine::ScrollView>("scroll");
    Node& grid = scroll.content();
};
