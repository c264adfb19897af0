// A real window draws again only where a frame differs from the last one shown, each place from the last opaque shape
// that covers it, plain colours untextured. On the game's own screens, moving and dragged on, that must come to what
// drawing the whole frame shows.
#include <SDL.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "drive/RoundCommand.h"
#include "engine/app/Window.h"
#include "engine/draw/Bitmap.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "support/RealWindow.h"
#include "support/VirtualDisplay.h"

using namespace std::chrono_literals;
using engine::Bitmap;

namespace {

/// A corner of the screen that changes colour at every frame.
class Flicker : public engine::Behaviour {
protected:
    void onUpdate() override {
        dark_ = !dark_;
        image_.setColor(dark_ ? engine::Color::black() : engine::Color::white());
    }

private:
    engine::Image& image_ = node().require<engine::Image>();
    bool dark_ = false;
};

}  // namespace

class RedrawTest : public GameTest {
protected:
    void openWindow() {
        setenv("DISPLAY", display.name().c_str(), 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        window.emplace("Lumigrid", engine::scene().screenSize());
        unsetenv("DISPLAY");
        window->present(engine::scene());
    }

    /// What the display shows once the server has caught up.
    Bitmap settled() const {
        Bitmap last = display.grab();
        for (int i = 0; i < 50; ++i) {
            std::this_thread::sleep_for(20ms);
            Bitmap now = display.grab();
            if (now.bytes == last.bytes) break;
            last = std::move(now);
        }
        return last;
    }

    /// The share of the display's pixels that clearly differ.
    static double differing(const Bitmap& a, const Bitmap& b) {
        constexpr int kClearDifference = 24;
        int count = 0;
        for (std::size_t i = 0; i + 3 < a.bytes.size(); i += 4) {
            const int distance = std::abs(a.bytes[i] - b.bytes[i]) + std::abs(a.bytes[i + 1] - b.bytes[i + 1]) +
                                 std::abs(a.bytes[i + 2] - b.bytes[i + 2]);
            count += distance > kClearDifference;
        }
        return static_cast<double>(count) / static_cast<double>(a.width * a.height);
    }

    /// Shows what changed since the last frame shown, then the whole of the same frame.
    void expectTheSameAsWhole(const std::string& where) {
        window->present(engine::scene());
        const Bitmap partly = settled();
        window->invalidate();
        window->present(engine::scene());
        EXPECT_LT(differing(partly, settled()), 0.0001) << where;
    }

    const VirtualDisplay display;
    std::optional<engine::Window> window;
};

TEST_F(RedrawTest, WhatTheWindowDrawsAgainComesToTheWholeFrame) {
    enterLobby();
    openWindow();
    for (int frame = 1; frame <= 3; ++frame) {
        wait(0.3);
        expectTheSameAsWhole("the home screen, its letters drifting, " + std::to_string(frame));
    }

    startRound(PuzzleMode::classic, Difficulty::advanced);
    wait(0.5);
    expectTheSameAsWhole("the board");
    std::vector<drive::Vec2> path;
    const auto round = drive::roundCommand();
    for (const auto& word : round["words"]) {
        if (word["available"] == false) continue;
        for (const auto& at : word["path"]) path.push_back({at[0].get<float>(), at[1].get<float>()});
        break;
    }
    ASSERT_GE(path.size(), 3u);
    driver().press(path.front());
    wait(0.1);
    expectTheSameAsWhole("a drag begun");
    for (std::size_t i = 1; i < path.size(); ++i) {
        driver().move(path[i]);
        wait(0.05);
        expectTheSameAsWhole("a drag over letter " + std::to_string(i));
    }
    driver().release(path.back());
    for (int frame = 1; frame <= 3; ++frame) {
        wait(0.15);
        expectTheSameAsWhole("a word found, " + std::to_string(frame));
    }

    back();
    wait(0.5);
    expectTheSameAsWhole("the pause over the board");
}

// While the pointer moves, a frame is shown for a move and no more often: what changes between moves waits for the
// next one, as it would when a loaded machine delays them. Here something changes at every frame and the moves come
// three frames apart.
TEST_F(RedrawTest, WhileThePointerMovesAFrameIsShownOnlyForAMove) {
    constexpr int kMoves = 40;
    /// Frames around the drag, while the pointer rests: the press, the release and the time that xdotool ends in.
    constexpr long kBesides = 10;
    enterLobby();
    startRound(PuzzleMode::classic, Difficulty::beginner);
    engine::Node& corner = engine::scene().canvas().addChild("flicker");
    corner.setAnchors({0, 0}, {0.1f, 0.05f});
    corner.add<engine::Image>();
    corner.add<Flicker>();
    RealWindow real(*this);
    real.run(0.5);

    const drive::Vec2 middle = real.onDisplay(engine::scene().screenSize() / 2);
    const auto at = [](float value) { return std::to_string(std::lround(value)); };
    std::vector<std::string> steps{"mousemove", at(middle.x), at(middle.y), "mousedown", "1"};
    for (int move = 1; move <= kMoves; ++move) {
        const float angle = 0.3f * static_cast<float>(move);
        const drive::Vec2 to = middle + drive::Vec2{std::cos(angle), std::sin(angle)} * 60.f;
        steps.insert(steps.end(), {"sleep", "0.05", "mousemove", at(to.x), at(to.y)});
    }
    steps.insert(steps.end(), {"mouseup", "1"});
    const long before = real.window().shown().frames;
    real.xdotool(steps);
    EXPECT_LE(real.window().shown().frames - before, kMoves + kBesides);
}
