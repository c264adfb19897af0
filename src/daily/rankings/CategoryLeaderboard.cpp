#include "daily/rankings/CategoryLeaderboard.h"

#include <algorithm>

#include "core/util/Ext.h"
#include "daily/DailyServices.h"
#include "daily/rankings/CategoryLeaderboardLadderItem.h"
#include "puzzle/PuzzleOption.h"

namespace {

using Item = CategoryLeaderboardLadderItem;

constexpr std::size_t kFewestPlayers = 5;
/// The most that a step of the podium grows by; of the rest of the way, the podium grows by half, as far as the
/// screen's width allows, and comes down the other half.
constexpr float kLongestGrowth = 240;
/// What the podium keeps free of the screen's edges when it grows.
constexpr float kPodiumMargin = 48;

std::array<float, 3> stepHeights(const std::array<Item*, 3>& places) {
    std::array<float, 3> heights{};
    for (std::size_t i = 0; i < places.size(); ++i) heights[i] = *places[i]->find("imgBG").hints().height;
    return heights;
}

}  // namespace

CategoryLeaderboard::CategoryLeaderboard()
    : RankingFrame("btnBack"),
      firstThreeUserInLadder{&attach<Item>("place1"), &attach<Item>("place2"), &attach<Item>("place3")},
      atRest_{{{&podium, podium.offsetMin(), podium.offsetMax()},
               {&imgMaskPanel.node(), imgMaskPanel.node().offsetMin(), imgMaskPanel.node().offsetMax()},
               {&ladderScroll.node(), ladderScroll.node().offsetMin(), ladderScroll.node().offsetMax()}}},
      stepHeights_(stepHeights(firstThreeUserInLadder)) {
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
        fitPanel();
        return;
    }

    for (std::size_t i = 0; i < rankOverall.size(); ++i) {
        const bool isMe = RankRow::isSamePlayer(rankOverall[i], rankSelf);
        Item& item = addRow(i, isMe);
        if (isMe) userSelfItem = &item.node();
    }
    fitPanel();
    OnScrollValueChanged();
}

void CategoryLeaderboard::fitPanel() {
    for (const Placed& each : atRest_) each.node->setOffsets(each.offsetMin, each.offsetMax);
    podium.setScale(1);
    for (std::size_t i = 0; i < stepHeights_.size(); ++i) {
        firstThreeUserInLadder.at(i)->find("imgBG").editHints().height = stepHeights_.at(i);
    }
    node().layoutNow();
    if (layLadder.childCount() == 0) return;
    // A list that holds the player's row shows it whole, so the pinned row is away; else it covers the list's foot.
    const float pinned = userSelfItem ? 0 : userSelf.node().size().y;
    const float room = ladderScroll.node().size().y - pinned - layLadder.preferredHeight(layLadder.size().x);
    if (room <= 0) return;
    const float growth = std::min(room, kLongestGrowth);
    // y is up: the podium's foot comes down all the way, its head as far as its steps do not grow; the list's view
    // ends where the pinned row begins.
    const auto [atPodium, atPanel, atList] = atRest_;
    podium.setOffsets(atPodium.offsetMin - Vec2{0, room}, atPodium.offsetMax - Vec2{0, room - growth});
    imgMaskPanel.node().setOffsets(atPanel.offsetMin, atPanel.offsetMax - Vec2{0, room});
    ladderScroll.node().setOffsets(atList.offsetMin + Vec2{0, pinned}, atList.offsetMax - Vec2{0, room});
    for (std::size_t i = 0; i < stepHeights_.size(); ++i) {
        firstThreeUserInLadder.at(i)->find("imgBG").editHints().height = stepHeights_.at(i) + growth;
    }
    node().layoutNow();
    const float width = podium.preferredWidth();
    const float widest = width > 0 ? (node().size().x - 2 * kPodiumMargin) / width : 1;
    podium.setScale(std::clamp(1 + (room - growth) / (2 * podium.size().y), 1.f, std::max(widest, 1.f)));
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
