// What the two layouts of a won daily puzzle's result share: the rank, which comes from the server before or after the
// dialog opens, and the ways to the ranking and the calendar.
#pragma once

#include <string>
#include <vector>

#include "board/results/ResultDialog.h"

class DailyResult : public ResultDialog {
public:
    /// The dialog of the player's layout group.
    static DailyResult& current();

    /// Forgets the last round's rank. The board calls it when a daily round starts.
    void clearRank();
    /// The score was posted: `count` players have solved the puzzle, and it earned `globalPoint` leader points.
    void onRank(int count, int rank, int globalPoint);
    /// No rank will come for this round.
    void onRankFailed();

protected:
    DailyResult();

    /// Puts spinners in the place of a rank that is still to come.
    void presentDaily(const Puzzle& puzzle);
    void leave() override { calendar(); }

private:
    void showRank(const std::string& count, const std::string& rank, const std::string& points);
    void leaderboard();
    void calendar();

    Text& txtInfoUpper = find<Text>("txtInfoUpper");
    Text& txtPlayersTotal = find<Text>("txtPlayersTotal");
    Text& txtYourRank = find<Text>("txtYourRank");
    /// Null in the layout that shows no points.
    Text* txtGlobalPoint = findOptional<Text>("txtGlobalPoint");
    Node& txtRankFailed = find("txtRankFailed");
    Button& btnLowerL = find<Button>("btnLowerL");
    /// The round's rank has arrived, or has failed to.
    bool hasRank = false;
    std::vector<Handle<Node>> spinners_;
};
