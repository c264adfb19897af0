/*
 * Synthesises notes, mixes them into two channels, adds an echo and writes the result as WAV
 * bytes. Notes may be played in any order, since play() adds to what is there and lengthens the
 * track as needed. reverberate() and then finish() belong after the last note: the one echoes only
 * what is already there, the other fades the end as it then stands. toWav() needs samples within
 * -1 to 1, which finish() ensures for a peak of up to 1.
 */
#include "synth/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace synth {
namespace {

constexpr double kPi = std::numbers::pi;
/// Partials above this sound sharp and are left out.
constexpr double kHighestHertz = 5500;
constexpr double kFinalFadeSeconds = 0.04;

// Delays in samples, without common factors so that their echoes do not pile up.
constexpr std::array<std::size_t, 6> kEchoDelays{1217, 1361, 1493, 1619, 1777, 1949};
constexpr std::array<std::size_t, 3> kDiffusionDelays{557, 331, 127};
// Added to the delays of the right channel, so that the two sides echo differently.
constexpr std::size_t kStereoSpread = 29;
constexpr float kDamping = 0.45f;
constexpr float kDiffusion = 0.5f;

std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

double hertz(double pitch) {
    // Pitch 69 is 440 Hz and 12 more doubles it; 60 gives about 261.6 Hz.
    return 440 * std::exp2((pitch - 69) / 12);
}

double fade(double k) {
    // Rises from 0 to 1 with level ends, so a fade has no corner. `k` must not be negative.
    return k >= 1 ? 1 : k * k * (3 - 2 * k);
}

void addPartial(std::vector<double>& samples, const Partial& partial, const Note& note) {
    const double frequency = hertz(note.pitch) * partial.ratio;
    // Instruments with fewer than four partials leave the others zero, decay included, so these
    // must go before the division below. The limit looks at the starting pitch, not at where a
    // glide leads.
    if (partial.level == 0 || frequency > kHighestHertz) return;
    const double decay = std::exp(-1 / (partial.decay * kSampleRate));
    const double glide = std::exp2(note.glide / 12 / kSampleRate);
    double step = 2 * kPi * frequency / kSampleRate;
    double level = partial.level * note.level;
    double phase = 0;
    for (double& sample : samples) {
        sample += level * std::sin(phase);
        // Adding up the phase keeps the wave unbroken while a glide changes the step.
        phase += step;
        step *= glide;
        level *= decay;
    }
}

/// Adds a train of ever duller echoes that has lost 60 dB after `seconds`.
void addEchoes(const std::vector<float>& dry, std::vector<float>& wet, std::size_t delay, double seconds) {
    // The sound loses this factor on each trip through the line. A delay of 1217 samples over 3
    // seconds gives about 0.94, which reaches 0.001, or -60 dB, when the time is up.
    const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / (seconds * kSampleRate)));
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // The line is a ring: the slot holds what was stored `delay` samples ago and must be read
        // before it is overwritten.
        float& slot = line[i % delay];
        wet[i] += slot / kEchoDelays.size();
        // A low-pass filter in the loop, which takes more of the treble away on every trip.
        dulled += (slot - dulled) * (1 - kDamping);
        slot = dry[i] + dulled * feedback;
    }
}

/// An all-pass filter: smears echoes in time without colouring them.
void diffuse(std::vector<float>& samples, std::size_t delay) {
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = samples[i] + slot * kDiffusion;
        samples[i] = slot - fed * kDiffusion;
        slot = fed;
    }
}

void append(std::string& bytes, std::size_t value, int size) {
    // Lowest byte first, as WAV requires: 44100 in four bytes is 44 AC 00 00 in hexadecimal.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

void Track::extendTo(std::size_t count) {
    // Never shortens, and keeps both channels equally long, as frames() looks only at the first.
    for (auto& channel : channels_) channel.resize(std::max(channel.size(), count));
}

void Track::play(const Instrument& instrument, const Note& note) {
    const double seconds = note.length + instrument.release;
    std::vector<double> samples(toFrames(seconds));
    for (const Partial& partial : instrument.partials) addPartial(samples, partial, note);

    const std::size_t first = toFrames(note.start);
    extendTo(first + samples.size());
    // Keeps the power equal across the stereo field: the centre gives each side 0.707, and -1
    // gives the left everything.
    const double angle = (note.pan + 1) * kPi / 4;
    const double left = std::cos(angle);
    const double right = std::sin(angle);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double sample = samples[i] * fade(time / instrument.attack) * fade((seconds - time) / instrument.release);
        channels_[0][first + i] += static_cast<float>(sample * left);
        channels_[1][first + i] += static_cast<float>(sample * right);
    }
}

void Track::reverberate(double seconds, float amount) {
    // Echoes are written only within the track's length, so room for their tail must be made
    // first.
    extendTo(frames() + toFrames(seconds));
    std::size_t spread = 0;
    for (auto& dry : channels_) {
        std::vector<float> wet(dry.size());
        for (const std::size_t delay : kEchoDelays) addEchoes(dry, wet, delay + spread, seconds);
        for (const std::size_t delay : kDiffusionDelays) diffuse(wet, delay + spread);
        // The dry sound may change only now, as all the echo trains read it.
        for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += wet[i] * amount;
        spread += kStereoSpread;
    }
}

void Track::finish(float peak) {
    float loudest = 0;
    for (const auto& channel : channels_) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    // A silent track has nothing to scale, and would divide by zero.
    if (loudest == 0) return;
    for (auto& channel : channels_) {
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double remaining = static_cast<double>(channel.size() - 1 - i) / kSampleRate;
            // One factor for both channels keeps the stereo balance; the last sample becomes
            // exactly 0.
            channel[i] *= peak / loudest * static_cast<float>(fade(remaining / kFinalFadeSeconds));
        }
    }
}

std::string Track::toWav() const {
    // "WAVE" takes 4 bytes, the format chunk 24 and the head of the data chunk 8.
    constexpr std::size_t kHeaderBytesAfterSize = 36;
    constexpr std::size_t kFormatBytes = 16;
    constexpr std::size_t kPcm = 1;
    constexpr std::size_t kBitsPerSample = 16;
    const std::size_t frameBytes = channels_.size() * kBitsPerSample / 8;

    std::string bytes = "RIFF";
    append(bytes, kHeaderBytesAfterSize + frames() * frameBytes, 4);
    bytes += "WAVEfmt ";
    append(bytes, kFormatBytes, 4);
    append(bytes, kPcm, 2);
    append(bytes, channels_.size(), 2);
    append(bytes, kSampleRate, 4);
    append(bytes, kSampleRate * frameBytes, 4);
    append(bytes, frameBytes, 2);
    append(bytes, kBitsPerSample, 2);
    bytes += "data";
    append(bytes, frames() * frameBytes, 4);
    for (std::size_t i = 0; i < frames(); ++i) {
        for (const auto& channel : channels_) {
            // The unsigned cast keeps the two's complement bits, so -1 is written as FF FF.
            append(bytes, static_cast<std::uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
        }
    }
    return bytes;
}

}  // namespace synth
