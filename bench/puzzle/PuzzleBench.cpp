// A round is generated within one frame (16 ms at the 99th percentile), and a language's words load in 5 ms.
#include <benchmark/benchmark.h>

#include "Timings.h"
#include "engine/base/Log.h"
#include "puzzle/I18n.h"
#include "support/TestPlatform.h"

namespace {

constexpr int kSeeds = 200;
constexpr std::size_t kWords = 1000;

void generatePuzzle(benchmark::State& state, PuzzleMode mode, Ivec2 dims, bool isDaily) {
    const TestPlatform platform;
    engine::log::consoleLevel(engine::log::Level::Warning);
    const auto language = I18n::loadWithSpec(I18n::langSpecs().front());
    std::vector<std::string> words = language->mixSubCat->words;
    words.resize(kWords);

    Timings timings;
    int seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        timings.measure([&] {
            benchmark::DoNotOptimize(
                PuzzleGen::gen(isDaily, ++seed, "", language->alphabet(), words, dims, mode, PuzzleGen::kTries, true));
        });
    }
    timings.report(state);
}

void overAllSeeds(benchmark::internal::Benchmark* run) {
    run->Iterations(kSeeds)->Unit(benchmark::kMillisecond);
}

// The largest board of each placer: those that follow the screen, as a tablet shows them.
BENCHMARK_CAPTURE(generatePuzzle, straight, PuzzleMode::classic, Ivec2(17, 26), false)->Apply(overAllSeeds);
BENCHMARK_CAPTURE(generatePuzzle, daily, PuzzleMode::classic, Ivec2(9, 9), true)->Apply(overAllSeeds);
BENCHMARK_CAPTURE(generatePuzzle, bending, PuzzleMode::freeDraw, Ivec2(13, 15), false)->Apply(overAllSeeds);
BENCHMARK_CAPTURE(generatePuzzle, mosaic, PuzzleMode::mosaic, Ivec2(8, 8), false)->Apply(overAllSeeds);
BENCHMARK_CAPTURE(generatePuzzle, zen, PuzzleMode::zen, Ivec2(12, 18), false)->Apply(overAllSeeds);
BENCHMARK_CAPTURE(generatePuzzle, reveal, PuzzleMode::reveal, Ivec2(16, 18), false)->Apply(overAllSeeds);

void loadWords(benchmark::State& state) {
    const TestPlatform platform;
    const LangSpec& spec = I18n::langSpecs().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(spec.code);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(I18n::loadWithSpec(spec));
}
BENCHMARK(loadWords)->DenseRange(0, std::ssize(I18n::langSpecs()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
