// The running game in a real window on a virtual display, played through the X server: taps and drags are X input
// events made by xdotool, which reach the game through SDL's own queue, and frames run through the game's main loop in
// real time, as a player's do.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/app/MainLoop.h"
#include "engine/app/Window.h"
#include "support/Player.h"
#include "support/VirtualDisplay.h"

class RealWindow : public Player::Hands {
public:
    static constexpr drive::Vec2 kDisplay{1280, 1024};

    /// Opens the window for the scene that the player runs, and plays it until the window goes. On a display 1024
    /// high a phone's window is 518 × 922.
    explicit RealWindow(Player& player, drive::Vec2 display = kDisplay);
    ~RealWindow() override;

    void run(double seconds) override;
    /// With a move every frame, about a third of a cell apart.
    void gesture(const std::vector<drive::Vec2>& points) override;
    void back() override;

    /// Moves of the pointer in a gesture through these points.
    static std::size_t movesThrough(std::size_t points);
    /// From the screen's pixels to the display's.
    drive::Vec2 onDisplay(drive::Vec2 point) const;
    /// Runs the game while xdotool does this.
    void xdotool(const std::vector<std::string>& arguments);

    const VirtualDisplay& display() const { return display_; }
    const engine::Window& window() const { return *window_; }
    engine::MainLoop& loop() const { return *loop_; }

private:
    Player& player_;
    VirtualDisplay display_;
    std::optional<engine::Window> window_;
    std::unique_ptr<engine::MainLoop> loop_;
};
