// Plays the real game through the driver as a person would: by what is on screen. For tests and benchmarks.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "puzzle/rules/PuzzleMode.h"
#include "support/TempDir.h"

/// What cannot be done throws `std::runtime_error`, saying what is on screen instead.
class Player {
public:
    /// What runs the frames and carries the taps, drags and back key to the game, other than the driver's stepped
    /// clock and its own input path.
    class Hands {
    public:
        virtual ~Hands() = default;
        virtual void run(double seconds) = 0;
        /// Presses at the first point, moves through the others and releases at the last.
        virtual void gesture(const std::vector<drive::Vec2>& points) = 0;
        virtual void back() = 0;
    };

    Player();

    /// Set these before `launch`. The tick count starts at 1 and the date at noon on 12 June 2024.
    drive::Driver::Options options;

    /// Starts the game; when one is running, closes it first (which saves what is unsaved) and starts again on the
    /// same data.
    void launch();
    /// From now on, until it is reset; it must outlive its use.
    void useHands(Hands* hands) { hands_ = hands; }
    /// Ends the game as a killed process ends once the store's writer has caught up: it saves nothing more, so the
    /// data keeps what the frames that it has completed saved, and only that.
    void kill();
    bool running() const { return driver_ != nullptr; }
    drive::Driver& driver() { return *driver_; }
    const TempDir& folder() const { return folder_; }

    /// Game time. Frames slow down to real time while the game waits for a server.
    void wait(double seconds);
    /// Runs after each frame that `wait` runs, to look at what moves between the stops.
    std::function<void()> everyFrame;
    void waitUntil(const std::function<bool()>& condition, const std::string& what, double limit = 30);
    /// Until this frame (with no dialog over it) or dialog is on top.
    void waitFor(const std::string& className);

    /// The top visible node whose path ends in `name` ("btnYes", "PopupYesNo/btnYes": steps may be left out).
    std::optional<drive::SeenNode> see(const std::string& name) const;
    /// The text of that node, or of the first label in it.
    std::string textOf(const std::string& name) const;
    bool seesText(const std::string& part) const;
    /// The paths of the labels whose text does not fit.
    std::vector<std::string> overflowing() const;

    /// Waits until the node can be tapped, scrolling it into view if need be; then taps it and waits half a second.
    void tap(const std::string& name);
    void tapAt(drive::Vec2 point);
    void drag(const std::vector<drive::Vec2>& points);
    /// Waits out the back key's debounce first.
    void back();

    /// Traces one word that would count now; false when there is none.
    bool findWord();
    /// Finds words until none is left.
    void finishRound();

    // The ways through the lobby (PlayerLobby.cpp)
    /// Launches as a player who is past the onboarding, every tutorial and the announcement, and waits for the lobby.
    /// `prepare` may change the record and the preferences before the lobby opens.
    void enterLobby(const std::function<void()>& prepare = {});
    /// From the lobby: taps the mode's tile.
    void openMode(PuzzleMode mode);
    /// From the lobby to a board that takes touches, in any single-player mode. Without a `category` (a key such as
    /// "ANIMALS") it takes a fitting one.
    void startRound(PuzzleMode mode, Difficulty difficulty = Difficulty::beginner, std::string category = {});
    /// The same, without waiting for the board.
    void chooseRound(PuzzleMode mode, Difficulty difficulty = Difficulty::beginner, std::string category = {});

private:
    std::optional<drive::SeenNode> tappable(const std::string& name) const;

    TempDir folder_;
    std::unique_ptr<drive::Driver> driver_;
    std::string runningOn_;
    Hands* hands_ = nullptr;
};
