// A place on the podium of the leader-points board. Its step stays when no one stands on it.
#pragma once

#include "daily/rankings/RankRow.h"

class GlobalTopUser : public RankRow {
public:
    GlobalTopUser() : RankRow("Point") {}

    void load(const DBParse::UserDetailSpec& player, bool isMe, const std::string& points) {
        show(player, isMe, {}, points);
        imgBgUser.setActive(true);
    }

    void vacate() {
        txtName.setText({});
        txtScore.setText({});
        imgBgUser.setActive(false);
    }

private:
    Node& imgBgUser = find("imgBgUser");
};
