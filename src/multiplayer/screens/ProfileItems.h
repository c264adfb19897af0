// The two blocks that show the local player on the multiplayer screen.
#pragma once

#include "core/MonoBehave.h"

class FacebookBtn;
class Progress;
class SlimUser;

/// Picture, name and the social login.
class MPAvatarItem : public MonoBehave {
public:
    MPAvatarItem();

    Image& imgAvatar = find<Image>("imgAvatar");
    Text& txtName = find<Text>("txtName");
    Button& btnAvatar = find<Button>("btnAvatar");
    FacebookBtn& btnFacebook;

    void show(const SlimUser& player);
};

/// Level and experience.
class MPXpItem : public MonoBehave {
public:
    MPXpItem();

    void show(const SlimUser& player);

private:
    Progress& progressXP;
    Text& txtLevel = find<Text>("txtLevel");
    Text& txtXP = find<Text>("txtXP");
};
