/*
 * Measures the synthesized clips sample by sample: loudness by the peak, clicks by repeated
 * differences, pitch by counting sign changes. A tone cut off on purpose proves that the click
 * measure can fail.
 */
#include "synth/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr float kAudibleClick = 0.05f;

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Repeated differences all but cancel tones and magnify jumps, those from and to silence included.
float clickOf(std::vector<float> samples) {
    constexpr int kOrder = 8;
    // The zeros added at the end turn a clip that stops abruptly into a jump; at the start,
    // adjacent_difference keeps the first sample, which acts as a jump from silence.
    samples.resize(samples.size() + kOrder);
    // A lone jump of height h grows to 35h, the largest binomial coefficient of order 7, so one of
    // 0.01 already gives 0.35.
    for (int i = 0; i < kOrder; ++i) std::adjacent_difference(samples.begin(), samples.end(), samples.begin());
    return peakOf(samples);
}

TEST(SoundsTest, NoClipClicksOrDistorts) {
    for (const auto group : {synth::effects, synth::wordFoundTones, synth::music}) {
        for (const synth::Clip& clip : group()) {
            for (const auto& channel : clip.track.channels()) {
                EXPECT_LT(clickOf(channel), kAudibleClick) << clip.name;
                EXPECT_GT(peakOf(channel), 0.1f) << clip.name;
                EXPECT_LT(peakOf(channel), 0.9f) << clip.name;
            }
        }
    }
}

TEST(SoundsTest, ACutOffToneCountsAsAClick) {
    std::vector<float> tone = synth::wordFoundTones().front().track.channels()[0];
    tone.erase(std::find_if(tone.begin(), tone.end(), [](float sample) { return sample > 0.02f; }), tone.end());
    EXPECT_GT(clickOf(tone), kAudibleClick);
}

TEST(SoundsTest, WordFoundTonesRise) {
    int previous = 0;
    for (const synth::Clip& clip : synth::wordFoundTones()) {
        const auto& samples = clip.track.channels()[0];
        int crossings = 0;
        // Over the first twentieth of a second, more sign changes mean a higher pitch.
        for (int i = 1; i < synth::kSampleRate / 20; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
        EXPECT_GT(crossings, previous) << clip.name;
        previous = crossings;
    }
}

}  // namespace
