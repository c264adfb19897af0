#include <ctime>

#include "OwnWork.h"
#include "Timings.h"
#include "engine/anim/Tween.h"
#include "engine/app/MainLoop.h"
#include "engine/app/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "support/TestPlatform.h"

namespace {

using namespace engine;

constexpr Vec2 kPhone{1080, 1920};

void addTexts(Node& canvas) {
    Node& grid = canvas.addChild("texts");
    grid.add<GridLayout>().setColumns(6);
    for (int i = 0; i < 300; ++i) {
        Text& text = grid.addChild("text").add<Text>();
        text.setFontSize(30);
        text.setText("Label " + std::to_string(i));
    }
}

void addMovingShapes(Node& canvas) {
    for (int i = 0; i < 60; ++i) {
        Node& shape = canvas.addChild("shape");
        shape.setAnchors({}, {});
        shape.setSizeDelta({200, 100});
        shape.setPosition({0, 32.f * static_cast<float>(i)});
        Image& image = shape.add<Image>();
        image.setCorners(Corners::all(44));
        image.setShadow({Color::black().withAlpha(0.1f), 8, 20});
        tween::move(shape, {kPhone.x, kPhone.y - shape.position().y}, 2).yoyo();
    }
}

/// 300 texts and 60 moving shapes. The aim is 2 ms at the 99th percentile and under 20 draw calls.
void busyScreen(benchmark::State& state) {
    const TestPlatform platform;
    Scene scene(kPhone);
    addTexts(scene.canvas());
    addMovingShapes(scene.canvas());
    OwnWork work;
    Timings timings;
    for ([[maybe_unused]] auto iteration : state) timings.measure([&] { work.frame(); });
    timings.report(state);
    state.counters["draw_calls"] = work.drawCalls();
}
BENCHMARK(busyScreen)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The real main loop on 300 texts that do not change. The aim is under 2% of a core.
void stillScreen(benchmark::State& state) {
    constexpr double kWarmUp = 1;
    constexpr double kSeconds = 5;
    const TestPlatform platform;
    Window window(Window::Offscreen{kPhone / 2});
    Scene scene(kPhone);
    addTexts(scene.canvas());
    std::clock_t start = 0;
    Behaviour& timer = scene.canvas().add<Image>();
    timer.after(kWarmUp, [&] { start = std::clock(); });
    timer.after(kWarmUp + kSeconds, [&] { scene.requestQuit(); });
    for ([[maybe_unused]] auto iteration : state) runMainLoop(scene, window);
    state.counters["percent_of_a_core"] = 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kSeconds;
}
BENCHMARK(stillScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
