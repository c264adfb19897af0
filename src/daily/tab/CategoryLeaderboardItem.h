// A card of the daily tab: one mode on one day, to play or to look up in its ranking. Its node is named by its type.
#pragma once

#include <memory>

#include "backend/DBParse.h"
#include "core/MonoBehave.h"
#include "puzzle/rules/PuzzleMode.h"

class DailyTabHandler;
class LeaderboardOverview;
class PuzzleOption;
class TotalPlayerFakeCountAnimator;

class CategoryLeaderboardItem : public MonoBehave {
public:
    enum class ItemState { None = 0, Playable = 1, Played = 2 };

    CategoryLeaderboardItem(DailyTabHandler& handler, LeaderboardTypes type,
                            std::shared_ptr<LeaderboardOverview> overview, int dayIndex);

    PuzzleOption& spec;
    DBParse::OverviewSpec day;

    /// Its day has become the page on show.
    void OnCalendarDaySelected();
    bool IsCompleted(engine::DateTime date) const;
    void InvokeActionButton();

private:
    void UpdateData();
    void UpdateStatus();
    void SyncData();
    void showState();

    void OpenDailyGame();
    void PlayDailyPuzzle();
    void ranked(const DBParse::OverviewSpec& played);
    void OpenLeaderboardTable();

    Image& backgroundImage = find<Image>("backgroundImage");
    Text& completionStatusText = find<Text>("completionStatusText");
    Node& gameStatusIcon = find("gameStatusIcon");
    Node& playerRankObject = find("playerRankObject");
    Text& playerRank = find<Text>("playerRank");
    Image& totalPlayerCountImage = find<Image>("totalPlayerCountImage");
    Button& actionButton = find<Button>("actionButton");
    TotalPlayerFakeCountAnimator& totalPlayerFakeCountAnimator;

    DailyTabHandler& _dailyTabHandler;
    const LeaderboardTypes _leaderboardType;
    const std::shared_ptr<LeaderboardOverview> _leaderboard;
    const int _dayIndex;
    ItemState _currentState = ItemState::Playable;
};
