/*
 * Switches a row between held and vacant. Podium places are reused from one ranking to the next,
 * so load() undoes whatever vacate() has hidden or dimmed.
 */
#include "daily/rankings/CategoryLeaderboardLadderItem.h"

#include "core/Hierarchy.h"
#include "core/look/Colors.h"
#include "engine/templates/Templates.h"

namespace {

constexpr float kVacantAlpha = 0.45f;

}  // namespace

void CategoryLeaderboardLadderItem::load(const DBParse::RankSpec& row, std::int64_t place, bool isMe,
                                         Color background) {
    node().setAlpha(1);
    // Either part is null when the template has no such node.
    for (Node* part : {face_, crown_}) {
        if (part) part->setActive(true);
    }
    showTime(row, place, isMe);
    imgBG.setColor(isMe ? hierarchy().colors->leaderboardLadderColorForPlayer : background);
    // ink_ was read at construction, so a place that last showed the player gets its template
    // colour back.
    setInk(isMe ? engine::namedColor("ink") : ink_);
}

void CategoryLeaderboardLadderItem::vacate() {
    node().setAlpha(kVacantAlpha);
    for (Node* part : {face_, crown_}) {
        if (part) part->setActive(false);
    }
    txtName.setText("");
    txtScore.setText("");
}
