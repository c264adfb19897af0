#include "daily/rankings/CategoryLeaderboardLadderItem.h"

#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "engine/templates/Templates.h"

void CategoryLeaderboardLadderItem::load(const DBParse::RankSpec& row, std::int64_t place, bool isMe,
                                         Color background) {
    showTime(row, place, isMe);
    imgBG.setColor(isMe ? hierarchy().colors->leaderboardLadderColorForPlayer : background);
    setInk(isMe ? engine::namedColor("ink") : ink_);
}
