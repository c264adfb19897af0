// The ranking that the calendar opens: everyone who won a day's puzzle, or the player's friends among them.
#pragma once

#include "daily/rankings/RankingFrame.h"

class PuzzleOption;

class Leaderboard : public RankingFrame {
public:
    Leaderboard();

    void load(const PuzzleOption& po, const std::string& table, engine::DateTime day, const std::string& dateText);

private:
    void reload() override;
    void selectAll(bool all);
    void listRows(const std::vector<DBParse::RankSpec>& rows);

    Image& imgHeaderBG = find<Image>("imgHeaderBG");
    Text& txtPlayerTimeLabel = find<Text>("txtPlayerTimeLabel");
    Button& btnAll = find<Button>("btnAll");
    Button& btnFriends = find<Button>("btnFriends");
};
