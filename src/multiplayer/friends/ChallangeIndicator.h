// The banner that announces friends' challenges on the multiplayer screen, one after another.
#pragma once

#include <deque>
#include <string_view>

#include "core/MonoBehave.h"
#include "core/records/SlimUser.h"

class ChallangeIndicator : public MonoBehave {
public:
    /// A sender who is not a friend is not shown.
    void load(std::string_view sender);

private:
    void onDisable() override;

    void loadUser(const SlimUser& user);
    Routine launch();
    Routine open();
    Routine turnToNext();
    Routine shut();
    void showLines(bool yes);
    void nameChallenger();

    Node& mainobje = find("mainobje");
    Text& txtInfo = find<Text>("txtInfo");
    Text& txtChallangeInvitation = find<Text>("txtChallangeInvitation");
    Image& imgAvatar = find<Image>("imgAvatar");
    const Vec2 infoPlace_ = txtInfo.node().position();
    /// The first is on show.
    std::deque<SlimUser> slimUsers;
    RoutineHandle cor;
};
