// The two blocks that show the local player on the multiplayer screen.
#pragma once

#include <cstdint>
#include <utility>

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
    /// Shows the player again when the level or the experience is no longer what is shown: the record can change
    /// under the screen, by a restore after a social login or a reward that lands late.
    void follow(const SlimUser& player);

private:
    Progress& progressXP;
    Text& txtLevel = find<Text>("txtLevel");
    Text& txtXP = find<Text>("txtXP");
    std::pair<std::uint32_t, std::uint32_t> shown_;
};
