// Collects how long each of many runs took, for figures such as the 99th percentile.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

class Timings {
public:
    template <class Work>
    void measure(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        milliseconds_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// Adds the counters PREFIXp50_ms, PREFIXp99_ms and PREFIXmax_ms.
    void report(benchmark::State& state, const std::string& prefix = "") {
        if (milliseconds_.empty()) return;
        std::ranges::sort(milliseconds_);
        state.counters[prefix + "p50_ms"] = milliseconds_[milliseconds_.size() / 2];
        state.counters[prefix + "p99_ms"] = milliseconds_[milliseconds_.size() * 99 / 100];
        state.counters[prefix + "max_ms"] = milliseconds_.back();
    }

private:
    std::vector<double> milliseconds_;
};
