/*
 * Renders two pieces that are written as tables of bars. Each piece gives its tempo, harp pattern
 * and lead voice, and for every bar a chord and a melody. perform() walks the bars with a running
 * clock, has accompany() lay bass, pad and harp, and plays the melody over them. Echo and scaling
 * follow once all the notes are in.
 */
#include <cmath>

#include "synth/Sounds.h"

namespace synth {
namespace {

/// Well under the effects.
constexpr float kPeak = 0.17f;
constexpr double kHallSeconds = 3;
constexpr float kHallAmount = 0.55f;
// Takes the place of a pitch in a melody: time passes and nothing is played.
constexpr double kRest = 0;

struct Chord {
    double bass;
    // Lowest first. The pad holds the outer two, and the harp picks by index, so a picking entry
    // must stay below 4.
    std::array<double, 4> tones;
};

constexpr Chord kC{48, {55, 60, 62, 64}};
constexpr Chord kDm{50, {57, 60, 62, 65}};
constexpr Chord kEm{40, {55, 59, 62, 64}};
constexpr Chord kF{41, {53, 57, 60, 64}};
constexpr Chord kG{43, {55, 59, 62, 67}};
constexpr Chord kAm{45, {57, 60, 64, 67}};

struct Step {
    double pitch;
    double beats;
};

struct Bar {
    Chord chord;
    // The beats should add up to the bar: too many would sound on into the next bar, too few leave
    // a silence.
    std::vector<Step> melody;
};

struct Piece {
    double beatsPerMinute;
    /// For each half beat of a bar, the chord tone that the harp plucks, or -1.
    std::vector<int> picking;
    Instrument lead;
    std::vector<Bar> bars;

    double beat() const { return 60 / beatsPerMinute; }
    // The picking sets the metre. Eight half beats make 4 beats, 3.33 seconds at 72 a minute; six
    // make 3 beats, 2.73 seconds at 66.
    double barSeconds() const { return beat() * static_cast<double>(picking.size()) / 2; }
};

// The first bar has no melody, so the accompaniment opens alone.
Piece morning() {
    return {72,
            {0, 1, 2, 3, -1, 2, 1, -1},
            kFeltPiano,
            {{kC, {}},
             {kF, {{kRest, 3}, {72, 0.5}, {74, 0.5}}},
             {kC, {{76, 1.5}, {79, 0.5}, {76, 1}, {74, 1}}},
             {kAm, {{72, 3}, {69, 0.5}, {72, 0.5}}},
             {kF, {{69, 1.5}, {72, 0.5}, {76, 1}, {72, 1}}},
             {kG, {{74, 3}, {72, 0.5}, {74, 0.5}}},
             {kC, {{76, 1.5}, {79, 0.5}, {84, 1}, {79, 1}}},
             {kAm, {{81, 2}, {76, 2}}},
             {kDm, {{77, 1.5}, {76, 0.5}, {74, 1}, {69, 1}}},
             {kG, {{71, 2}, {74, 2}}},
             {kF, {{kRest, 1}, {81, 1}, {79, 1}, {76, 1}}},
             {kEm, {{79, 3}, {74, 1}}},
             {kDm, {{kRest, 1}, {77, 1}, {76, 1}, {74, 1}}},
             {kAm, {{76, 4}}},
             {kF, {{kRest, 1}, {69, 1}, {72, 1}, {76, 1}}},
             {kEm, {{79, 1.5}, {76, 0.5}, {74, 2}}},
             {kF, {{72, 1.5}, {69, 0.5}, {72, 1}, {76, 1}}},
             {kG, {{74, 3}, {71, 1}}},
             {kC, {{72, 4}}}}};
}

/// A slow waltz for a music box.
Piece lanterns() {
    return {66,
            {0, -1, 2, 1, 3, -1},
            kBell,
            {{kAm, {}},
             {kF, {{kRest, 2}, {76, 1}}},
             {kAm, {{81, 2}, {79, 1}}},
             {kEm, {{76, 2}, {74, 1}}},
             {kF, {{72, 1}, {76, 1}, {81, 1}}},
             {kC, {{79, 3}}},
             {kDm, {{77, 1.5}, {76, 0.5}, {74, 1}}},
             {kAm, {{76, 2}, {72, 1}}},
             {kF, {{69, 1}, {72, 1}, {76, 1}}},
             {kG, {{74, 2}, {79, 1}}},
             {kF, {{84, 2}, {81, 1}}},
             {kG, {{83, 1.5}, {81, 0.5}, {79, 1}}},
             {kEm, {{79, 1}, {76, 1}, {83, 1}}},
             {kAm, {{81, 3}}},
             {kDm, {{81, 1.5}, {79, 0.5}, {77, 1}}},
             {kC, {{76, 2}, {79, 1}}},
             {kF, {{76, 1}, {72, 1}, {69, 1}}},
             {kEm, {{71, 2}, {74, 1}}},
             {kF, {{72, 3}}},
             {kG, {{74, 2}, {71, 1}}},
             {kAm, {{69, 3}}}}};
}

/// A little more or less weight from note to note, as a player's hand would give.
double touch(double time) {
    // Swings between 0.88 and 1.12. It depends on the time alone, so every run of the program
    // gives the same music.
    return 1 + 0.12 * std::sin(time * 2.3);
}

void accompany(Track& track, const Piece& piece, const Chord& chord, double start) {
    // The release follows the length, so taking off half of it lets the bass fade 0.3 seconds into
    // the next bar and the pad 0.8, which joins the chords without a gap.
    track.play(kBass, {start, chord.bass, piece.barSeconds() - kBass.release / 2, 0.42});
    track.play(kPad, {start, chord.tones.front(), piece.barSeconds() - kPad.release / 2, 0.07, -0.5});
    track.play(kPad, {start, chord.tones.back(), piece.barSeconds() - kPad.release / 2, 0.07, 0.5});
    for (const int tone : piece.picking) {
        // Tones 0 to 3 spread from -0.45 on the left to 0.45 on the right. A -1 plays nothing but
        // still takes its half beat.
        if (tone >= 0)
            track.play(kHarp, {start, chord.tones.at(tone), piece.beat(), 0.24 * touch(start), tone * 0.3 - 0.45});
        start += piece.beat() / 2;
    }
}

Track perform(const Piece& piece) {
    Track track;
    double barStart = 0;
    for (const Bar& bar : piece.bars) {
        accompany(track, piece, bar.chord, barStart);
        // The melody keeps its own clock, so its beats cannot shift the start of the next bar.
        double time = barStart;
        for (const Step& step : bar.melody) {
            const double seconds = step.beats * piece.beat();
            if (step.pitch != kRest) track.play(piece.lead, {time, step.pitch, seconds, 0.46 * touch(time), 0.1});
            time += seconds;
        }
        barStart += piece.barSeconds();
    }
    // The echo lengthens the track, so finish() must come after it to fade the true end.
    track.reverberate(kHallSeconds, kHallAmount);
    track.finish(kPeak);
    return track;
}

}  // namespace

std::vector<Clip> music() {
    return {{"music1", perform(morning())}, {"music2", perform(lanterns())}};
}

}  // namespace synth
