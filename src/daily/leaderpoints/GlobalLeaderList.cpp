/*
 * Fills one ranking list from rows that arrive in rank order: the first three go to fixed podium
 * places, the others become new rows under layRows. Building only adds rows, so a list that has
 * been built needs clear() before it is built again.
 */
#include "daily/leaderpoints/GlobalLeaderList.h"

#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "daily/leaderpoints/GlobalLeaderItem.h"
#include "daily/leaderpoints/GlobalTopUser.h"
#include "engine/ui/ScrollView.h"

GlobalLeaderList::GlobalLeaderList()
    : podium_{&attach<GlobalTopUser>("place1"), &attach<GlobalTopUser>("place2"), &attach<GlobalTopUser>("place3")} {}

void GlobalLeaderList::build(const std::vector<DBParse::RankSpecForGlobal>& rows,
                             const DBParse::RankSpecForGlobal& self, bool isGlobal) {
    built_ = true;
    // Three rows or fewer fill no more than the podium, so the list below has nothing to show; a
    // fourth row hides the notice.
    empty.setActive(rows.size() <= podium_.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DBParse::RankSpecForGlobal& row = rows[i];
        const bool isMe = RankRow::isSamePlayer(row, self);
        const std::string points = Ext::grouped(row.score) + " LP";
        if (i < podium_.size()) {
            podium_.at(i)->load(row.info, isMe, points);
            continue;
        }
        auto& item = layRows.make<GlobalLeaderItem>("daily/GlobalLeaderBoard#Item");
        item.show(row.info, isMe, Util::format("{0}.", row.rank), isGlobal ? points : Ext::grouped(row.score));
        item.loadState(isMe);
    }
}

void GlobalLeaderList::clear() {
    built_ = false;
    empty.setActive(false);
    layRows.destroyChildren();
    // The podium places are kept and only emptied, as build() reuses them.
    for (GlobalTopUser* place : podium_) place->vacate();
    node().require<engine::ScrollView>().setOffset(0);
}
