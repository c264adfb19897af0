/*
 * Opens empty through load() and is filled by reload() once RankingFrame has stored the ranks that
 * were requested. The two tabs then only switch between lists already held in memory, so changing
 * tabs fetches nothing. The friends tab is offered separately, when its own request has been
 * answered.
 */
#include "daily/rankings/Leaderboard.h"

#include "core/Main.h"
#include "core/util/Ext.h"
#include "daily/rankings/LeaderboardItem.h"
#include "engine/templates/Templates.h"
#include "puzzle/PuzzleOption.h"
#include "services/social/FacebookUtil.h"

namespace {

void markTab(Button& tab, bool chosen) {
    tab.label().setColor(engine::namedColor(tab.node().data(chosen ? "active-ink" : "inactive-ink")));
    tab.image().setVisible(chosen);
    tab.setInteractable(!chosen);
}

}  // namespace

Leaderboard::Leaderboard() : RankingFrame("btnClose") {
    Ext::onClickAdd(btnAll, [this] { selectAll(true); });
    Ext::onClickAdd(btnFriends, [this] { selectAll(false); });
}

void Leaderboard::load(const PuzzleOption& po, const std::string& table, engine::DateTime day,
                       const std::string& dateText) {
    beginLoading();
    btnAll.setActive(false);
    btnFriends.setActive(false);
    txtHeaderDate.setText(dateText);
    txtHeaderDate.node().parent()->setActive(!dateText.empty());
    const Color color = po.themeForLobby->color;
    imgHeaderBG.setColor(color);
    userSelf.txtScore.setColor(color);
    txtPlayerTimeLabel.setColor(color);
    requestRanks(table, day);
}

void Leaderboard::reload() {
    const auto offerFriends = [this](const FacebookUtil::Friends& friends) {
        btnFriends.setActive(friends != nullptr);
    };
    // Without the service, or with a null answer, the tab stays hidden as load() left it. The
    // request belongs to `opening`, so revoking that on closing or reopening also drops this
    // answer.
    if (main().fu) main().fu->requestFriends(opening, offerFriends, false);
    btnAll.setActive(true);
    btnAll.label().setText(Ext::tr("LEADERBOARD#All({0})", rankOverall.size()));
    reloadSelf();
    selectAll(true);
}

void Leaderboard::selectAll(bool all) {
    markTab(btnAll, all);
    markTab(btnFriends, !all);
    listRows(all ? rankOverall : rankFriends);
}

void Leaderboard::listRows(const std::vector<DBParse::RankSpec>& rows) {
    layLadder.destroyChildren();
    ladderScroll.setOffset(0);
    emptyPanel.setActive(rows.empty());
    int place = 0;
    for (const DBParse::RankSpec& row : rows) {
        const bool isMe = RankRow::isSamePlayer(row, rankSelf);
        auto& item = layLadder.make<LeaderboardItem>("daily/Leaderboard#Item");
        // The number is the position in the list shown, while the honours follow the row's own
        // rank: a friend listed first whose rank is 17 reads "1." but wears no crown.
        item.showTime(row, ++place, isMe);
        item.loadState(isMe, row.rank);
    }
}
