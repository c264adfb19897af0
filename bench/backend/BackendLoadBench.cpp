// Request rates and latencies of the daily functions with 100,000 rows in the day's table and 32 connections.
// The aim: at least half the rate of an empty signed-in function (`vs_empty`), and under 100 ms at the 99th percentile.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "backend/rest/ParseRest.h"
#include "support/LiveServices.h"
#include "support/TestPlatform.h"

using engine::Json;
using Steady = std::chrono::steady_clock;

namespace {

// Fills one day's table, signs up a player for each connection, and measures three server
// functions in turn, each after a warm-up whose result is dropped. Load keeps a chain of requests
// going for each player: a reply records its latency and sends the next request, until the shared
// count of unsent ones runs out. The order of the functions matters, because the rate of the first
// is what each rate is divided by.
constexpr int kRows = 100'000;
constexpr int kConnections = 32;
constexpr int kRequests = 6000;
constexpr int kWarmUpRequests = 1500;
constexpr int kFriends = 10;
constexpr int kFastestMillis = 20'000;
constexpr int kStepMillis = 5;
constexpr int kImprovementMillis = 60;
constexpr int kPlayerGapMillis = 2500;
constexpr const char* kTable = "DailyPuzzleClassic";
constexpr const char* kDay = "2026-03-05";

double secondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

struct Measurement {
    double requestsPerSecond = 0;
    double p99Millis = 0;
    int failures = 0;
};

/// Signed-in players, one for each connection, each of whom calls again as soon as the answer is there.
class Load : engine::Lifetime {
public:
    Load() {
        services_.addRivals(kTable, "en", kDay, kRows, kFastestMillis, kStepMillis);
        // Filling the day in one transaction leaves dead rows that single posts would not.
        services_.sql("VACUUM FULL daily_counts");
        // Refreshes the planner's statistics after the bulk load, so that queries are planned for
        // the full table.
        services_.sql("VACUUM ANALYZE");
        for (int player = 0; player < kConnections; ++player) {
            const Json account{{"username", fmt::format("load{}", player)}, {"password", "for one benchmark run"}};
            // Tokens are stored in the order the replies come, so sessions_[3] need not belong to
            // load3. What counts is that an index keeps its session from then on.
            rest_.send({.path = "users", .body = account.dump()}, [this](const ParseReply& reply) {
                sessions_.push_back(engine::json::getString(reply.json(), "sessionToken"));
            });
        }
        platform_.settle();
    }

    Measurement run(const std::string& function, int requests) {
        function_ = function;
        unsent_ = requests;
        failures_ = 0;
        latencies_.clear();
        const auto start = Steady::now();
        for (int player = 0; player < std::ssize(sessions_); ++player) call(player);
        while (platform_->busy()) platform_.settle();
        const double seconds = secondsSince(start);
        std::ranges::sort(latencies_);
        // With 6,000 latencies the index is 5940, which leaves 59 values above it. at() throws if
        // no reply came at all.
        return {requests / seconds, latencies_.at(latencies_.size() * 99 / 100) * 1000, failures_};
    }

private:
    /// One body serves every function. Each time posted is a new best, so that every post writes.
    std::string arguments(int player) {
        Json friends = Json::array();
        // Spreads the friends evenly over the rows: r9999, r19998 and so on to r99990.
        for (int i = 1; i <= kFriends; ++i) friends.push_back(fmt::format("r{}", i * kRows / kFriends - i));
        // Falls by 60 ms with each post of any player, while a player's own offset stays fixed, so
        // a player's next time is lower than the last. Warm-up and measured run together make
        // 7,500 posts, which take it from 520,000 down to 70,000.
        if (function_ == "setDailyScore") nextTime_ -= kImprovementMillis;
        return Json{{"puzzleClassName", kTable},
                    {"language", "en"},
                    {"date", kDay},
                    {"score", nextTime_ + player * kPlayerGapMillis},
                    {"friends", friends},
                    {"userDetail", {{"name", "Load"}, {"level", 1}, {"profile_pic", "0"}}}}
            .dump();
    }

    void call(int player) {
        // The players share this count, so one with quick replies sends more than one with slow
        // ones. A chain ends on the call that finds nothing left, which leaves the count below
        // zero until run() sets it again.
        if (unsent_-- <= 0) return;
        rest_.send({.path = "functions/" + function_, .body = arguments(player), .sessionToken = sessions_[player]},
                   guard([this, player, start = Steady::now()](const ParseReply& reply) {
                       latencies_.push_back(secondsSince(start));
                       if (reply.status() != ParseReply::kOk) ++failures_;
                       call(player);
                   }));
    }

    LiveServices services_;
    TestPlatform platform_;
    ParseRest rest_{services_.setting("prefixRoot"), services_.setting("parseAppId"), "X-Parse-REST-API-Key",
                    services_.setting("restApiKey")};
    std::vector<std::string> sessions_;
    std::string function_;
    std::vector<double> latencies_;
    int unsent_ = 0;
    int failures_ = 0;
    int nextTime_ = kFastestMillis + kRows * kStepMillis;
};

void BackendLoad(benchmark::State& state) {
    Load load;
    for ([[maybe_unused]] auto iteration : state) {
        double emptyRate = 0;
        for (const std::string function : {"getServerTime", "setDailyScore", "getDailyScoresForFriends"}) {
            load.run(function, kWarmUpRequests);
            const Measurement measured = load.run(function, kRequests);
            if (measured.failures > 0) return state.SkipWithError("the server refused requests");
            if (emptyRate == 0) emptyRate = measured.requestsPerSecond;
            state.counters[function + ".per_second"] = measured.requestsPerSecond;
            state.counters[function + ".vs_empty"] = measured.requestsPerSecond / emptyRate;
            state.counters[function + ".p99_ms"] = measured.p99Millis;
        }
    }
}
// One iteration only: a second would go on from 70,000 ms and take the posted times below zero.
BENCHMARK(BackendLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
