#include "daily/rankings/CategoryLeaderboard.h"

#include "core/util/Ext.h"
#include "daily/DailyServices.h"
#include "daily/rankings/CategoryLeaderboardLadderItem.h"
#include "puzzle/PuzzleOption.h"

namespace {

using Item = CategoryLeaderboardLadderItem;

constexpr std::size_t kFewestPlayers = 5;

}  // namespace

CategoryLeaderboard::CategoryLeaderboard()
    : RankingFrame("btnBack"),
      firstThreeUserInLadder{&attach<Item>("place1"), &attach<Item>("place2"), &attach<Item>("place3")} {
    ladderScroll.scrolled.connect(*this, [this](float /*position*/) { OnScrollValueChanged(); });
}

void CategoryLeaderboard::load(const PuzzleOption& po, const std::string& table, engine::DateTime day) {
    beginLoading();
    userSelfItem = nullptr;
    podium.setActive(false);
    imgMaskPanel.setActive(false);
    imgBackground.setColor(po.theme->colorGradientLower);
    imgMaskPanel.setColor(po.theme->colorDailyLeaderboardPanel);
    txtHeaderDate.setText(daily::dateText(day, "dMMMM"));
    modeName.setText(Ext::tr("DAILY#" + po.key + " Leaderboard"));
    requestRanks(table, day);
}

void CategoryLeaderboard::reload() {
    reloadSelf();
    // With too few players the podium stands empty, and the panel of the list says why.
    const bool enough = rankOverall.size() >= kFewestPlayers;
    emptyPanel.setActive(!enough);
    podium.setActive(true);
    imgMaskPanel.setActive(true);
    if (!enough) {
        for (Item* place : firstThreeUserInLadder) place->vacate();
        return;
    }

    for (std::size_t i = 0; i < rankOverall.size(); ++i) {
        const bool isMe = RankRow::isSamePlayer(rankOverall[i], rankSelf);
        Item& item = addRow(i, isMe);
        if (isMe) userSelfItem = &item.node();
    }
    node().layoutNow();
    OnScrollValueChanged();
}

Item& CategoryLeaderboard::addRow(std::size_t index, bool isMe) {
    const bool onPodium = index < firstThreeUserInLadder.size();
    Item& item = onPodium ? *firstThreeUserInLadder.at(index) : layLadder.make<Item>(Item::kListRow);
    item.load(rankOverall[index], static_cast<std::int64_t>(index) + 1, isMe,
              onPodium ? imgMaskPanel.color() : Color::white());
    return item;
}

bool CategoryLeaderboard::IsContentItemVisible(const Node& item) const {
    return item.canvasRect().min.y >= ladderScroll.node().canvasRect().min.y;
}

void CategoryLeaderboard::OnScrollValueChanged() {
    if (userSelfItem) userSelf.setActive(!IsContentItemVisible(*userSelfItem));
}
