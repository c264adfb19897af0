// From nothing to the first frame on screen. The aim is twice the time of a bare window.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/GameScene.h"
#include "engine/app/Window.h"
#include "engine/scene/Scene.h"
#include "support/TestPlatform.h"

namespace {

// Times two ways of getting a first frame, a plain SDL window and the whole game, from before any
// set-up until the frame is drawn. Both use an offscreen window of 540 by 960 and report their own
// time through stopTiming, so that taking everything down again is not counted.
constexpr engine::Vec2 kPhone{1080, 1920};
constexpr engine::Vec2 kWindow = kPhone / 2;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kStarts = 10;

using Clock = std::chrono::steady_clock;

// Must be called once in each iteration, since the benchmarks are registered with UseManualTime
// and have no other source for their time.
void stopTiming(benchmark::State& state, Clock::time_point start) {
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

void firstFrameOfABareWindow(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");  // As the game's window does.
    for ([[maybe_unused]] auto iteration : state) {
        const Clock::time_point start = Clock::now();
        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
            SDL_CreateWindowAndRenderer(static_cast<int>(kWindow.x), static_cast<int>(kWindow.y), 0, &window,
                                        &renderer) != 0) {
            return state.SkipWithError(SDL_GetError());
        }
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        // Reading a pixel waits until the frame has really been drawn.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        stopTiming(state, start);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        // Shuts video down so that the next start has to initialise it again; otherwise only the
        // first of the ten would pay for that.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
BENCHMARK(firstFrameOfABareWindow)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A first run: the data folder is empty.
void firstFrameOfTheGame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Clock::time_point start = Clock::now();
        const TestPlatform platform;
        engine::Window window(engine::Window::Offscreen{kWindow});
        engine::Scene scene(kPhone);
        // Needs the scene above it to exist, and fills it before the first frame is run.
        loadGameScene();
        scene.runFrame(kFrameSeconds);
        window.present(scene);
        window.finish();
        // Stops the clock while scene, window and platform are still alive; they are destroyed at
        // the end of the iteration, untimed.
        stopTiming(state, start);
    }
}
BENCHMARK(firstFrameOfTheGame)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
