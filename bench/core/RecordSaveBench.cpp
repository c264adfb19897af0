// Saving the player record. The aim is under 5 ms of the game's thread with every mode and language played.
#include <benchmark/benchmark.h>

#include "core/records/FatUser.h"
#include "core/settings/Conf.h"
#include "engine/platform/Store.h"
#include "support/TestPlatform.h"

namespace {

/// Has played `categories` categories of every mode in every language, at every difficulty.
FatUser seasonedPlayer(std::int64_t categories) {
    FatUser user;
    for (const std::string& code : Conf::supportedLanguages()) {
        for (const PuzzleMode mode : kPuzzleModes) {
            for (std::int64_t i = 0; i < categories; ++i) {
                for (const Difficulty difficulty : kDifficulties) {
                    Stats2::countRound(user.stats2.byLanguage(code), {.mode = mode,
                                                                      .subCategory = "CATEGORY" + std::to_string(i),
                                                                      .difficulty = difficulty,
                                                                      .numWords = 12,
                                                                      .millis = 61'250,
                                                                      .isWin = true});
                }
            }
        }
    }
    return user;
}

/// What the frame that saves pays: the store's writer takes the disk work over, and a save handed over while it is
/// busy goes with its next write.
void SavePlayerRecord(benchmark::State& state) {
    TestPlatform platform;
    FatUser user = seasonedPlayer(state.range(0));
    for (auto _ : state) {
        user.addCoins(1);
        user.saveIfChanged();
    }
    state.counters["bytes"] = static_cast<double>(user.toJson().size());
    platform->store().flush();
}
BENCHMARK(SavePlayerRecord)->ArgName("categories")->Arg(1)->Arg(26)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From the change until the record is on disk, which a kill then cannot undo.
void SavePlayerRecordToDisk(benchmark::State& state) {
    TestPlatform platform;
    FatUser user = seasonedPlayer(state.range(0));
    for (auto _ : state) {
        user.addCoins(1);
        user.saveIfChanged();
        if (!platform->store().flush()) return state.SkipWithError("The save failed");
    }
}
BENCHMARK(SavePlayerRecordToDisk)->ArgName("categories")->Arg(1)->Arg(26)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What every frame pays to find out that there is nothing to save.
void CheckUnchangedPlayerRecord(benchmark::State& state) {
    const TestPlatform platform;
    FatUser user = seasonedPlayer(state.range(0));
    user.toPrefs();
    for (auto _ : state) user.saveIfChanged();
}
BENCHMARK(CheckUnchangedPlayerRecord)->ArgName("categories")->Arg(1)->Arg(26)->Unit(benchmark::kMicrosecond);

}  // namespace
