// A stretch of stereo sound that notes are mixed into.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "synth/Instruments.h"

namespace synth {

inline constexpr int kSampleRate = 44100;

struct Note {
    /// In seconds, as is `length`. The instrument's release follows the length.
    double start;
    double pitch;
    double length;
    double level = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
    /// Semitones that the pitch moves in a second.
    double glide = 0;
};

class Track {
public:
    void play(const Instrument& instrument, const Note& note);
    /// Adds the echo of a room, which dies away over `seconds`.
    void reverberate(double seconds, float amount);
    /// Scales the loudest sample to `peak` and fades the end to nothing.
    void finish(float peak);

    const std::array<std::vector<float>, 2>& channels() const { return channels_; }
    std::size_t frames() const { return channels_[0].size(); }
    /// 16-bit PCM with the plain 44-byte header.
    std::string toWav() const;

private:
    void extendTo(std::size_t count);

    std::array<std::vector<float>, 2> channels_;
};

struct Clip {
    std::string name;
    Track track;
};

}  // namespace synth
