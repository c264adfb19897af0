// The synthesiser's voices, each a few decaying sine partials. Pitches are MIDI numbers: 60 is middle C.
#pragma once

#include <array>

namespace synth {

struct Partial {
    /// Of the note's frequency.
    double ratio;
    double level;
    /// Seconds in which it falls to 1/e.
    double decay;
};

struct Instrument {
    /// Seconds of the fade in and of the fade out, which keep every note from clicking.
    double attack;
    double release;
    std::array<Partial, 4> partials;
};

inline constexpr Instrument kMarimba{0.004, 0.10, {{{1, 1, 0.22}, {2, 0.12, 0.12}, {4, 0.16, 0.05}}}};
inline constexpr Instrument kBell{0.004, 0.25, {{{1, 1, 0.45}, {2, 0.28, 0.28}, {3, 0.09, 0.15}, {4.2, 0.04, 0.08}}}};
inline constexpr Instrument kWoodBlock{0.002, 0.02, {{{1, 1, 0.018}, {2.3, 0.25, 0.008}}}};
inline constexpr Instrument kBubble{0.008, 0.05, {{{1, 1, 0.06}, {2, 0.1, 0.03}}}};
inline constexpr Instrument kFeltPiano{
    0.010, 0.60, {{{1, 1, 1.3}, {2.001, 0.3, 0.7}, {3.003, 0.1, 0.4}, {4.006, 0.03, 0.25}}}};
inline constexpr Instrument kHarp{0.007, 0.50, {{{1, 1, 0.8}, {2, 0.22, 0.35}, {3, 0.08, 0.2}}}};
/// Its two slightly detuned pairs beat slowly against each other.
inline constexpr Instrument kPad{1.2, 1.6, {{{0.999, 1, 12}, {1.002, 0.6, 12}, {1.998, 0.16, 8}, {2.003, 0.12, 8}}}};
inline constexpr Instrument kBass{0.04, 0.60, {{{1, 1, 2.2}, {2, 0.3, 1.2}}}};

}  // namespace synth
