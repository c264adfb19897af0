#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/platform/Store.h"
#include "support/TempDir.h"

namespace {

/// Saves a changed record of the given size in a store that holds 200 other keys, until it is on disk. The aim is
/// under 2 ms.
void preferenceSave(benchmark::State& state) {
    const TempDir folder;
    engine::Store store(folder.path("preferences.db"));
    for (int key = 0; key < 200; ++key) store.setInt("key-" + std::to_string(key), key);
    store.flush();

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        store.setString("record", std::string(state.range(0), static_cast<char>('a' + milliseconds.size() % 26)));
        if (!store.flush()) return state.SkipWithError("The save failed");
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(taken.count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(preferenceSave)->Arg(1000)->Arg(20000)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
