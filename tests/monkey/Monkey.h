// A seeded random player. It plays the real game and stops at the first logged error, or screen that it cannot leave.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drive/Driver.h"

class Player;

class Monkey {
public:
    struct Options {
        /// Without servers, the same options give the same moves.
        std::uint32_t seed = 1;
        int moves = 1000;
        bool tablet = false;
        std::string layoutGroup = "Baseline";
        /// Empty: no servers.
        std::string settingsFile;
        /// Where to write the screen after a fault.
        std::string screenshotFile;
        /// A file that two instances on one server share. Each then waits in the search for a random opponent long
        /// enough to meet the other, and writes down there how each match with a person ended; two accounts of one
        /// match that disagree are a fault.
        std::string ledgerFile;
    };

    explicit Monkey(Options options);
    ~Monkey();

    /// Makes the moves. Returns the fault, or nothing when there was none.
    std::optional<std::string> run();

    std::string lastMoves() const;
    /// The moves made, and the screens that they reached.
    std::string summary() const;
    bool reached(const std::string& screen) const { return reached_.contains(screen); }

private:
    /// The weights of a move among the others: in menus, on a board that takes touches, and on the way to the lobby.
    struct Move {
        void (Monkey::*make)();
        double inMenus;
        double onBoard;
        double goingHome;
    };
    static const std::vector<Move>& moves();

    void install();
    void launch();
    void prepareVeteran();
    void step();
    void observe();
    void checkWayHome();
    void checkOpponent();
    bool inLobby() const;
    // Two instances on one server (Monkey.cpp).
    bool paired() const { return online() && !options_.ledgerFile.empty(); }
    bool lookForTheOther();
    void waitInSearch();
    void bookMatch();
    void compareMatches() const;

    // The moves (MonkeyMoves.cpp).
    void tapButton();
    void tapTwice();
    void tapAnywhere();
    void holdButton();
    void swipe();
    void scribble();
    void pressBack();
    void type();
    void idle();
    void findWord();
    void finishRound();
    void changeLanguage();
    /// Through the side menu, which the lobby shows.
    void switchLanguage(const std::string& code);
    void suspend();
    void switchNetwork();
    void restart();
    void answerLoginPage();

    std::vector<drive::SeenNode> buttons() const;
    const drive::SeenNode& favourite(const std::vector<drive::SeenNode>& buttons);
    bool tapNamed(const std::string& name);
    bool traceWord();
    void pass(double seconds);
    void note(const std::string& move);

    int below(std::size_t count) { return static_cast<int>(random_() % count); }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    bool chance(double probability) { return between(0, 1) < probability; }
    drive::Vec2 anywhere();
    bool online() const { return !options_.settingsFile.empty(); }

    const Options options_;
    std::mt19937 random_;
    std::unique_ptr<Player> player_;

    int made_ = 0;
    int installedAt_ = 0;
    int homeAt_ = 0;
    int screenChangedAt_ = 0;
    bool goingHome_ = false;
    std::string screen_;
    std::string language_;
    std::size_t pagesSeen_ = 0;
    std::uint32_t gameCount_ = 0;
    /// Game time since a match's board has taken moves with nobody to play against; below 0 while there is someone.
    float aloneSince_ = -1;
    /// The search found a person, whose match is to be written down when it ends.
    bool personMatch_ = false;
    /// The match whose end has been written down.
    const void* bookedMatch_ = nullptr;

    std::deque<std::string> journal_;
    std::map<std::string, int> taps_;
    std::map<std::string, int> reached_;
    std::map<std::string, int> events_;
};
