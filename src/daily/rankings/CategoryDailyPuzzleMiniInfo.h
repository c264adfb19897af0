// One of the four modes above the cumulative ranking: the player's time, or the way to its puzzle.
#pragma once

#include <functional>

#include "core/MonoBehave.h"
#include "engine/base/DateTime.h"
#include "puzzle/rules/PuzzleMode.h"

class DailyTabHandler;

/// Its node is named by its table's type.
class CategoryDailyPuzzleMiniInfo : public MonoBehave {
public:
    /// `opening` owns the request for the time.
    void Load(const engine::Lifetime& opening, engine::DateTime date, DailyTabHandler& handler,
              std::function<void()> actionAfterClick);

private:
    void showOwnTime(const engine::Lifetime& opening, engine::DateTime date);

    const LeaderboardTypes leaderboardType = enumFromName<LeaderboardTypes>(node().name()).value();
    Button& actionButton = node().require<Button>();
    Text& infoText = find<Text>("infoText");
    Text& txtMode = find<Text>("txtMode");
    Image& imgMode = find<Image>("imgMode");
    Image& bg = find<Image>("bg");
};
