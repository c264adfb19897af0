// The longest frame of opening each screen for the first time, from the tap on; the budget is 30 ms.
#include "OwnWork.h"
#include "Timings.h"
#include "support/Player.h"

namespace {

constexpr int kOpeningFrames = 120;

/// Taps along `way`, and times the frames that follow its last tap.
void openScreen(benchmark::State& state, const char* layoutGroup, const std::vector<std::string>& way) {
    Timings frames;
    for ([[maybe_unused]] auto run : state) {
        Player player;
        player.options.platform.remoteOverrides = {{"UILayoutTestv1", layoutGroup}};
        player.enterLobby();
        OwnWork work;
        // Draws what is on screen already, as the game would have.
        const auto settle = [&] {
            player.wait(1);
            work.frame();
        };
        settle();
        for (std::size_t step = 0; step + 1 < way.size(); ++step) {
            player.tap(way[step]);
            settle();
        }
        const drive::Vec2 button = player.see(way.back()).value().rect.center();
        player.driver().press(button);
        frames.measure([&] {
            player.driver().release(button);
            work.frame();
        });
        for (int i = 0; i < kOpeningFrames; ++i) frames.measure([&] { work.frame(); });
    }
    frames.report(state);
}

#define OPEN_SCREEN(name, group, ...) \
    BENCHMARK_CAPTURE(openScreen, name, group, {__VA_ARGS__})->Iterations(3)->Unit(benchmark::kMillisecond)

OPEN_SCREEN(Games, "Baseline", "Games_Baseline");
OPEN_SCREEN(SubCatScreen, "Baseline", "btnPlay");
OPEN_SCREEN(Stories, "Baseline", "Games_Baseline", "story");
OPEN_SCREEN(PopupDifficulty, "Baseline", "btnPlay", "ANIMALS");
OPEN_SCREEN(Board, "Baseline", "btnPlay", "ANIMALS", "advanced");
OPEN_SCREEN(StoryBoard, "Baseline", "Games_Baseline", "story", "FABLES", "easy");
OPEN_SCREEN(RevealBoard, "Baseline", "Games_Baseline", "reveal", "ANIMALS", "easy");
OPEN_SCREEN(PopupAdventureNew, "Baseline", "zen");
OPEN_SCREEN(PopupPreGameForProgress, "GroupA", "adventure");
OPEN_SCREEN(AdventureBoard, "GroupA", "adventure", "btnConfirm");
OPEN_SCREEN(PopupBoardInfo, "GroupA", "arcade", "btnConfirm");
OPEN_SCREEN(PopUpMosaicGame, "Baseline", "mosaic");
OPEN_SCREEN(SubCatScreenMosaic, "Baseline", "mosaic", "btnChooseCategory");
OPEN_SCREEN(MosaicBoard, "Baseline", "mosaic", "btnChooseCategory", "ANIMALS");
OPEN_SCREEN(MultiplayerScreen, "Baseline", "Games_Baseline", "multiplayer");
OPEN_SCREEN(StatsScreen, "Baseline", "Stats");
OPEN_SCREEN(MainMenu, "Baseline", "btnSideMenu");
OPEN_SCREEN(MainProfile, "Baseline", "btnSideMenu", "btnProfile");
OPEN_SCREEN(MainSettings, "Baseline", "btnSideMenu", "btnSettings");
OPEN_SCREEN(PopupLanguages, "Baseline", "btnSideMenu", "btnSettings", "optLanguage");
OPEN_SCREEN(PopupFonts, "Baseline", "btnSideMenu", "btnSettings", "optFont");
OPEN_SCREEN(MmHelp, "Baseline", "btnSideMenu", "btnHelp");
OPEN_SCREEN(HelpTopic, "Baseline", "btnSideMenu", "btnHelp", "btnBlitz");

}  // namespace
