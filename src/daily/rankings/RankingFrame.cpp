/*
 * Carries a ranking from the request to the screen. beginLoading() empties the frame, and
 * requestRanks() fills the rank fields before it calls the derived reload(). They must run in that
 * order, since beginLoading() revokes `opening`, which owns the request. Close() revokes it too,
 * so that a late answer does not reopen the work.
 */
#include "daily/rankings/RankingFrame.h"

#include "board/Board.h"
#include "core/Hierarchy.h"
#include "core/Main.h"
#include "core/util/Ext.h"
#include "core/util/Util.h"
#include "core/widgets/BusyIndicator.h"
#include "daily/DailyServices.h"
#include "daily/rankings/RankRow.h"

RankingFrame::RankingFrame(std::string_view closeButton)
    : emptyPanel(find(node().data("empty"))), userSelf(attach<RankRow>("userSelf", "Time", "Player")) {
    Ext::onClickAdd(find<Button>(closeButton), [this] { Close(); });
}

void RankingFrame::beginLoading() {
    opening.revoke();
    hierarchy().busyIndicator().show();
    rankOverall.clear();
    rankFriends.clear();
    rankSelf = {};
    layLadder.destroyChildren();
    ladderScroll.setOffset(0);
    emptyPanel.setActive(false);
    userSelf.setActive(false);
}

void RankingFrame::requestRanks(const std::string& table, engine::DateTime day) {
    const auto arrived = [this](DBParse::RankSpec self, DBParse::Ranks overall, DBParse::Ranks friends) {
        // Only a missing overall list counts as a failure, and the player's own row then stays
        // hidden. Without a friends list, rankFriends remains empty from beginLoading().
        if (!overall) return failLoading();
        hierarchy().busyIndicator().hideChecked();
        rankSelf = std::move(self);
        rankOverall = std::move(*overall);
        if (friends) rankFriends = std::move(*friends);
        userSelf.setActive(true);
        reload();
    };
    main().db->getFriendsRank(opening, arrived, table, Ext::languageCode(), day);
}

void RankingFrame::failLoading() {
    hierarchy().busyIndicator().hideChecked();
    daily::showUnableToLoad();
}

void RankingFrame::reloadSelf() {
    userSelf.showOwnTime(rankSelf);
}

void RankingFrame::onUpdate() {
    if (hasBackKey()) Util::injectBackButton([this] { Close(); });
}

void RankingFrame::Close() {
    if (!isFrameTop()) return;
    opening.revoke();
    hierarchy().busyIndicator().hideChecked();
    // When the board is the parent frame, both go: the parent first, then this one.
    if (hierarchy().board->isFrameParent()) framePopParent();
    asFramePop();
}
