// One daily puzzle from its start to the answer to its posted time. The calendar and the daily tab both play it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/DBParse.h"

class Puzzle;
class PuzzleOption;

/// It lives for as long as its round or one of its requests does.
class DailyRound : public std::enable_shared_from_this<DailyRound> {
public:
    /// Given the day with its new rank and count. Guard it with its owner.
    using OnRanked = std::function<void(const DBParse::OverviewSpec&)>;

    /// Opens the board on the day's puzzle. `option` must be that of the lobby's active tile.
    static void play(PuzzleOption& option, const DBParse::OverviewSpec& day, OnRanked onRanked);

    /// Keeps the server's clock at the first start of a puzzle, and at no later one.
    static void checkScore(const std::string& key, int serverTime);
    /// The time that counts, given the server's clock at this round's start and at its win, where it answered.
    static int evalScore(std::optional<int> startReading, int localMillis, int serverTime);

    /// Opens the ranking of the day's puzzle.
    void openRanking() const;

private:
    DailyRound(PuzzleOption& option, DBParse::OverviewSpec day, OnRanked onRanked);

    void start();
    std::shared_ptr<Puzzle> generate() const;
    void finish(int localMillis, bool isWin);
    void post(int localMillis, int serverTime);
    /// A won time that finds the backend away is kept, and tried again while the game runs.
    void submit(int millis);
    void ranked(DBParse::Standing standing, int points);
    void unranked() const;
    bool isOnBoard() const;

    PuzzleOption& option_;
    DBParse::OverviewSpec day_;
    const OnRanked onRanked_;
    const std::string language_;
    const std::string key_;
    std::weak_ptr<Puzzle> puzzle_;
    std::optional<int> startReading_;
    int tries_ = 0;
};
