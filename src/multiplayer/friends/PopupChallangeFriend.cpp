/*
 * Lists the cached friends as rows and finds a row by chat id to update it. Each show() destroys
 * the old rows and builds new ones, so a pointer from itemByPhotonId() must not be kept across it.
 * Rows start in their default look, whatever they showed before.
 */
#include "multiplayer/friends/PopupChallangeFriend.h"

#include "core/Main.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "multiplayer/friends/ChallangeItem.h"
#include "services/social/FacebookUtil.h"

void PopupChallangeFriend::onCreate() {
    Ext::onClickAdd(find<Button>("btnClose"), hideAnimated);
    Ext::onClickAdd(find<Button>("btnCloseCurrent"), hideAnimated);
}

void PopupChallangeFriend::show() {
    populateFriendList();
    showAnimated();
    scroll.setOffset(0);
}

void PopupChallangeFriend::populateFriendList() {
    grid.destroyChildren();
    const FacebookUtil::Friends friends = main().fu ? main().fu->cachedFriends : nullptr;
    const bool none = !friends || friends->empty();
    find("empty").setActive(none);
    if (none) return Util::log("facebook no friends found");
    for (const SlimUser& buddy : *friends) {
        // The row shares the list, in which the session marks who is online.
        const std::shared_ptr<const SlimUser> shared(friends, &buddy);
        // Each row keeps the whole list alive, even if the cache moves on to another list; the
        // rows then read the old one until the next show().
        grid.make<ChallangeItem>("multiplayer/PopupChallangeFriend#ChallangeItem", Born::active, shared).setDefault();
    }
}

ChallangeItem* PopupChallangeFriend::itemByPhotonId(std::string_view id) const {
    // A closed dialog may still hold the rows of its last opening.
    if (!activeSelf()) return nullptr;
    for (const Node* row : grid.children()) {
        if (auto& item = row->require<ChallangeItem>(); item.buddy().isPhotonAuthId(id)) return &item;
    }
    return nullptr;
}

void PopupChallangeFriend::syncFriend(std::string_view id) {
    if (ChallangeItem* row = itemByPhotonId(id)) row->syncOnlineStatus(false);
}
