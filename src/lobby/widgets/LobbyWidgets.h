// The small parts of the lobby's pages. Each works by itself once it sits on its node.
#pragma once

#include <cstdint>
#include <optional>

#include "core/MonoBehave.h"

/// Opens the side menu.
class SideMenuButton : public MonoBehave {
public:
    void ShowSideMenu();

private:
    void onStart() override;
};

/// Opens the leader-points board, or on the first visit its explanation.
class GlobalLeaderboardButton : public MonoBehave {
public:
    void ShowGlobalBoard();

private:
    void onStart() override;
};

/// The player's coins. It follows the balance, since rewards also land while the lobby shows.
class CoinCounter : public MonoBehave {
private:
    void onEnable() override { sync(); }
    void onUpdate() override { sync(); }
    void sync();

    Text& coinAmount = find<Text>("coinAmount");
    std::optional<std::uint32_t> shown_;
};

/// The date `data-day-index` days from today.
class DynamicDateText : public MonoBehave {
private:
    void onEnable() override;

    Text& text = node().require<Text>();
    const float dayIndex = node().dataNumber("day-index");
};

/// Announces that there is more to come.
class ComingSoon : public MonoBehave {
private:
    void onEnable() override;

    Text& info = find<Text>("info");
};
