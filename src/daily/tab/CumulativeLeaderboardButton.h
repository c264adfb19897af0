// The daily tab's way to the cumulative ranking of the chosen day. A dot marks an entry that the player has not seen.
#pragma once

#include <memory>

#include "backend/DBParse.h"
#include "core/MonoBehave.h"

class DailyTabHandler;
class LeaderboardOverview;

class CumulativeLeaderboardButton : public MonoBehave {
public:
    explicit CumulativeLeaderboardButton(DailyTabHandler& handler);

    void Init(std::shared_ptr<LeaderboardOverview> overview);
    void UpdateDate(engine::DateTime date);

private:
    void SyncData();
    void OpenLeaderboardTable();
    std::string notificationKey() const { return "CumulativeLeaderboardNotificationShowed" + _dailyDay.date(); }

    Image& background = node().require<Image>();
    Node& notification = find("notification");
    DailyTabHandler& _dailyTabHandler;
    DBParse::OverviewSpec _dailyDay;
    std::shared_ptr<LeaderboardOverview> _leaderboardOverview;
};
