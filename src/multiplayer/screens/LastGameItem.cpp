/*
 * Fills one row of the finished matches from a stored entry.
 */
#include "multiplayer/screens/LastGameItem.h"

#include <string>

#include "core/records/LastPlayed.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"

void LastGameItem::load(const LastPlayed& entry, int number) {
    txtIndex.setText(std::to_string(number));
    txtName.setText(Ext::shownName(entry.name));
    txtLevel.setText(Ext::tr("NOS#Level {0}", entry.level));
    // The entry describes the opponent, so winsThisGame being true means the local player lost.
    imgResult.setPicture(std::string(node().data(entry.winsThisGame ? "lost" : "won")));
    entry.avatar.setImage(imgAvatar);
}
