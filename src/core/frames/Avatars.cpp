/*
 * Fills a grid with one tile for each picture on offer and stores the index of the one tapped. The
 * list is rebuilt when the other set is chosen, and tiles are told apart by a name made from their
 * index. That name is how the current choice is found and marked. A tap stores the index first,
 * then updates the views and pops the frame.
 */
#include "core/frames/Avatars.h"

#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/look/Colors.h"
#include "core/records/FatUser.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "engine/ui/LayoutGroup.h"
#include "lobby/menu/MainMenu.h"
#include "lobby/newLobby.h"
#include "multiplayer/screens/MultiplayerScreen.h"
#include "multiplayer/screens/ProfileItems.h"

namespace {

constexpr int kPhoneColumns = 3;
constexpr int kTabletColumns = 4;
constexpr float kGridShareOfWidth = 0.9f;

std::string tileName(int idx) {
    return "avatar" + std::to_string(idx);
}

/// Puts the picture wherever the player's own is on show.
void showEverywhere([[maybe_unused]] const Avatar& avatar) {
    // The profile catches up as it returns to the top.
    MonoBehave::hierarchy().newLobby->mainMenu.syncAvatar();

    avatar.setImage(MonoBehave::hierarchy().multiplayerScreen->slot.avatar.imgAvatar);
}

}  // namespace

void Avatars::onCreate() {
    // The grid gets nine tenths of the safe width, so 1000 units give it 900.
    Util::makeFlexibleGrid(scrollGrid.content().require<engine::GridLayout>(),
                           Util::isTablet() ? kTabletColumns : kPhoneColumns, true, false,
                           kGridShareOfWidth * hierarchy().safeArea.xsize());
    Ext::onClickAdd(btnClose, asFramePop);
    Ext::onClickAdd(btnMale, [this] { gender(true); });
    Ext::onClickAdd(btnFemale, [this] { gender(false); });
    Ext::withGradientVertical(imgHeaderBG);
}

void Avatars::onAsFramePush(bool byPop) {
    // A fresh push starts on the first set, while a return by a pop keeps the set that was listed.
    if (!byPop) gender(true);
    // Needed even after the call above, which returns without marking when that set is already
    // listed.
    markChosenTile();
}

void Avatars::gender(bool male) {
    // An empty genderNow equals neither value, so the first call always builds the list.
    if (std::exchange(genderNow, male) == male) return;
    Ext::destroyChildren(scrollGrid.content());
    imgActiveMale.setActive(male);
    imgActiveFemale.setActive(!male);

    const Colors& colors = *hierarchy().colors;
    addTile(Colors::defaultAvatarIndex, colors.defaultAvatar);
    if (const std::string social = main().me->avatar().customAvatar(); !social.empty()) {
        addTile(Colors::customAvatarIndex, social);
    }
    // A picture's index is its set's offset plus its place in the list, so the third one gets the
    // offset plus 2. Inserting a picture earlier in the list shifts the indexes after it, and a
    // stored index would then mean another picture.
    int idx = male ? Colors::maleAvatarOffset : Colors::femaleAvatarOffset;
    for (const std::string& picture : male ? colors.avatarsMale : colors.avatarsFemale) addTile(idx++, picture);
    markChosenTile();
    scrollGrid.setNormalizedPosition(1);
}

void Avatars::addTile(int idx, const std::string& picture) {
    Node& tile = scrollGrid.content().instantiate("core/Avatars#Tile");
    tile.setName(tileName(idx));
    tile.find<Image>("picture").setPicture(picture);
    Ext::onClickAdd(tile.require<Button>(), [this, idx] { selectAvatar(idx); });
}

void Avatars::markChosenTile() {
    const std::string chosen = tileName(main().me->avatarIdx());
    // No tile is marked when the player's picture belongs to the set that is not listed.
    for (const Node* tile : scrollGrid.content().children()) tile->find("chosen").setActive(tile->name() == chosen);
}

void Avatars::selectAvatar(int idx) {
    // Stored before the pop, so that the frame that comes back to the top shows the new face.
    FatUser& me = *main().me;
    me.avatarIdx(idx);
    me.toPrefs();
    markChosenTile();
    // Fetches the avatar again after the index has changed, so the new picture is passed on.
    showEverywhere(me.avatar());
    asFramePop();
}
