// The game's own program, as a player gets it.
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "drive/RoundCommand.h"
#include "engine/platform/Content.h"
#include "support/GameTest.h"
#include "support/VirtualDisplay.h"

using namespace std::chrono_literals;
using engine::Bitmap;
using engine::Vec2;
using testing::HasSubstr;

// Plays a saved round twice: first in-process, where each step keeps a screenshot and the points
// pressed, then in the installed program, where the same points are dragged on a virtual display
// once the picture matches. Both passes start from the same save, because the data is copied
// before the rehearsal. The copy is finally reopened in-process to count the words found. A
// separate test starts the program with bad arguments or no display and checks its exit code and
// log.
class ProgramTest : public GameTest {
protected:
    struct Step {
        Bitmap screen;
        std::vector<Vec2> drag;
    };

    // Every shot goes to the same path, so it is loaded into memory before the next is taken.
    Bitmap screen() {
        driver().shot(folder().path("screen.png"));
        return Bitmap::take(IMG_Load(folder().path("screen.png").c_str()));
    }

    /// Notes what is on screen and where to press, then does it.
    void rehearse(const std::vector<Vec2>& points) {
        // The screenshot must precede the drag: taken afterwards, it would show the result, and
        // the replay would wait for a picture that only its own drag can bring.
        steps.push_back({screen(), points});
        drag(points);
        wait(5);
    }

    // Takes the first word that is available and not yet found; the path is empty if there is
    // none.
    static std::vector<Vec2> pathOfAWord() {
        std::vector<Vec2> path;
        for (const auto& word : drive::roundCommand()["words"].get<std::vector<nlohmann::ordered_json>>()) {
            if (word["available"] == false || word["found"] == true) continue;
            for (const auto& at : word["path"]) path.push_back({at[0].get<float>(), at[1].get<float>()});
            break;
        }
        return path;
    }

    /// Some of the lobby is always moving, and the round's clock runs.
    static bool comesToShow(const VirtualDisplay& display, const Bitmap& screen) {
        constexpr double kMovingShare = 0.12;
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        // Six matching looks in a row are needed, half a second apart. Five matches and then a
        // miss put the count back to 0, so a screen that only passes by is not taken for the
        // step's.
        for (int inARow = 0; inARow < 6; std::this_thread::sleep_for(500ms)) {
            inARow = display.differenceFrom(screen) < kMovingShare ? inARow + 1 : 0;
            if (std::chrono::steady_clock::now() > deadline) return false;
        }
        return true;
    }

    int wordsFoundInTheSavedRound() {
        enterLobby();
        tap("btnPlay");
        tap("btnYes");
        wait(5);
        return static_cast<int>(std::ranges::count_if(drive::roundCommand()["words"],
                                                      [](const auto& word) { return word["found"] == true; }));
    }

    std::vector<Step> steps;
};

// A saved round has a known grid, so the driver can rehearse the way to a word on a copy of the data.
TEST_F(ProgramTest, TheInstalledGameOpensAWindowInWhichTheMouseFindsAWord) {
    options.platform.now.reset();
    enterLobby();
    startRound(PuzzleMode::classic);
    findWord();
    // The game is ended before its data is copied, so the copy holds a settled save with one word
    // found.
    kill();
    const std::string data = folder().path("window-data");
    std::filesystem::copy(options.platform.dataDir, data, std::filesystem::copy_options::recursive);

    enterLobby();
    wait(3);
    rehearse({see("btnPlay")->rect.center()});
    rehearse({see("btnYes")->rect.center()});
    rehearse(pathOfAWord());
    kill();

    const std::string prefix = folder().path("prefix");
    ChildProcess::run({"cmake", "--install", ChildProcess::program(".."), "--prefix", prefix});
    const VirtualDisplay display;
    ChildProcess game({"env", "--chdir=/", "DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", prefix + "/bin/lumigrid",
                       "--data", data, "--settings", folder().write("offline.json", "{}")},
                      folder().path("log"));
    const auto log = [this] { return engine::Content(folder().path()).read("log").value_or(""); };
    for (const Step& step : steps) {
        ASSERT_TRUE(comesToShow(display, step.screen)) << "step " << &step - steps.data() << "\n" << log();
        display.drag(step.drag);
    }
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(game.stop(), 0) << log();

    options.platform.dataDir = data;
    // One word was found before the copy and one by the replayed drag.
    EXPECT_EQ(wordsFoundInTheSavedRound(), 2);
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--device", "watch"}, "watch"},
        {{"--colour"}, "--colour"},
        {{"--settings", folder().path("missing.json")}, "missing.json"},
        {{"--settings", folder().write("broken.json", "{")}, "broken.json"},
        {{}, "display"},
    };
    // Each case is copied because the common arguments are inserted in front of its own.
    for (auto [arguments, named] : cases) {
        // With the display variables removed and the Wayland one naming no real socket, the case
        // without arguments has no display to open, even on a desktop.
        arguments.insert(arguments.begin(), {"env", "-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none",
                                             "XDG_RUNTIME_DIR=" + folder().path(), ChildProcess::program("lumigrid"),
                                             "--data", folder().path("data")});
        EXPECT_THAT(ChildProcess(arguments, folder().path("log")).stop(0), testing::AnyOf(1, 2)) << named;
        const std::string log = engine::Content(folder().path()).read("log").value();
        EXPECT_THAT(log, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
}
