// A game in a process of its own: lumigrid-drive. For tests with more than one player, or that kill the game.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

/// Its clock moves only while it runs a command. An error that the game logs throws `std::runtime_error`.
class GameProcess {
public:
    enum class Pace { realtime, stepped };

    /// `launcher` goes before the command, to run it elsewhere (`Machines::onHost`).
    explicit GameProcess(std::vector<std::string> options, Pace pace = Pace::realtime,
                         const std::vector<std::string>& launcher = {});
    void kill() { process_.stop(SIGKILL); }

    /// Lets the same time pass in all of them at once.
    static void wait(const std::vector<GameProcess*>& games, double seconds);

    engine::Json run(const engine::Json& command);
    /// Does not wait for the answer.
    void send(const engine::Json& command) const;
    /// The class name of the dialog on show, else of the top frame.
    std::string top();
    /// Of the visible labels whose path contains `part`, in drawing order.
    std::vector<std::string> texts(const std::string& part = {});
    bool seesText(const std::string& part);
    /// Taps the node whose path ends in `name` and contains `within`. False when none can be tapped now.
    bool tryTap(const std::string& name, const std::string& within = {});

    /// The driver's description of the round; null when there is none.
    engine::Json round();
    bool isPlaying();
    /// Traces the word of that index in the round's list.
    void trace(int wordIndex);

    std::string log() const;

private:
    engine::Json receive();

    TempDir folder_;
    ChildProcess process_;
};
