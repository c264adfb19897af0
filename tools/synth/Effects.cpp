/*
 * Builds short clips by layering notes on a Track. single() and phrase() begin a track, run() lays
 * further notes over it, and dry() or inRoom() completes it with a name and a peak. As the whole
 * track is scaled to that peak, the levels of the notes only set the balance among them.
 */
#include <initializer_list>

#include "synth/Sounds.h"

namespace synth {
namespace {

// The game plays some effects at full volume and others at about a fifth, so those are made louder.
constexpr float kPeakAtFullVolume = 0.36f;
constexpr float kPeakWhenTurnedDown = 0.88f;

// The echo also lengthens the clip by this much.
constexpr double kRoomSeconds = 0.7;
constexpr float kRoomAmount = 0.3f;

/// Notes one after another, `gap` seconds apart, each otherwise like `first`.
void run(Track& track, const Instrument& instrument, std::initializer_list<double> pitches, double gap, Note first) {
    // `first` is the function's own copy, so moving its start from note to note leaves the
    // caller's note alone.
    for (const double pitch : pitches) {
        first.pitch = pitch;
        track.play(instrument, first);
        first.start += gap;
    }
}

Track single(const Instrument& instrument, const Note& note) {
    Track track;
    track.play(instrument, note);
    return track;
}

// The notes begin at 0, centred and at full level. A gap shorter than the length lets them
// overlap.
Track phrase(const Instrument& instrument, std::initializer_list<double> pitches, double gap, double length) {
    Track track;
    run(track, instrument, pitches, gap, {.length = length});
    return track;
}

Clip dry(std::string name, Track track, float peak) {
    track.finish(peak);
    return {std::move(name), std::move(track)};
}

// The echo has to come before dry(), which scales and fades the finished sum, echo included.
Clip inRoom(std::string name, Track track, float peak) {
    track.reverberate(kRoomSeconds, kRoomAmount);
    return dry(std::move(name), std::move(track), peak);
}

// Four rising bells, two more at 0.52 and 0.64, then a piano chord rolled from 0.76 to 0.82 with a
// bell on its top note.
Track fanfare() {
    Track track = phrase(kBell, {67, 72, 76, 79}, 0.11, 0.3);
    run(track, kBell, {76, 79}, 0.12, {.start = 0.52, .length = 0.2, .level = 0.8});
    run(track, kFeltPiano, {48, 60, 67, 76, 84}, 0.015, {.start = 0.76, .length = 1.1, .level = 0.55});
    track.play(kBell, {.start = 0.8, .pitch = 84, .length = 1.1});
    return track;
}

/// Two corks, then a shower of sparks from either side.
Track confetti() {
    // Length and release make 0.13 seconds, in which a glide of 130 rises about 17 semitones.
    Track track = single(kBubble, {.pitch = 55, .length = 0.08, .pan = -0.4, .glide = 130});
    track.play(kBubble, {.start = 0.09, .pitch = 60, .length = 0.08, .pan = 0.4, .glide = 130});
    // The two showers have different gaps, 0.13 and 0.15, so their notes do not fall together.
    run(track, kMarimba, {96, 91, 93, 88, 91, 84}, 0.13, {.start = 0.16, .length = 0.2, .level = 0.16, .pan = -0.7});
    run(track, kMarimba, {93, 96, 88, 91, 86, 88}, 0.15, {.start = 0.22, .length = 0.2, .level = 0.13, .pan = 0.7});
    return track;
}

Track coins() {
    Track track = phrase(kMarimba, {91, 96}, 0.06, 0.12);
    run(track, kBell, {88, 91, 96}, 0.05, {.start = 0.13, .length = 0.15, .level = 0.4, .pan = 0.3});
    return track;
}

Track countIn() {
    Track track = phrase(kMarimba, {67, 67}, 0.13, 0.08);
    // With no gap both bells sound at once, at 0.26, one beat of 0.13 after the second tap.
    run(track, kBell, {72, 79}, 0, {.start = 0.26, .length = 0.4, .level = 0.6});
    return track;
}

Track tickTock() {
    Track track = phrase(kWoodBlock, {84, 79, 84, 79, 84, 79, 84, 79}, 0.25, 0.06);
    // The bells join only the first two of the eight ticks.
    run(track, kBell, {81, 76}, 0.25, {.length = 0.4, .level = 0.5});
    return track;
}

Track sigh() {
    Track track = phrase(kFeltPiano, {76, 72, 71}, 0.24, 0.2);
    // The chord enters at 0.72, where a fourth note of the falling phrase would stand.
    run(track, kFeltPiano, {45, 57, 64, 69}, 0.02, {.start = 0.72, .length = 0.9, .level = 0.55});
    return track;
}

}  // namespace

std::vector<Clip> effects() {
    return {
        dry("sfxClick", single(kWoodBlock, {.pitch = 79, .length = 0.09}), kPeakWhenTurnedDown),
        dry("sfxPopupOpen", single(kBubble, {.pitch = 67, .length = 0.13, .glide = 80}), kPeakWhenTurnedDown),
        dry("sfxPopupClose", single(kBubble, {.pitch = 74, .length = 0.13, .glide = -70}), kPeakWhenTurnedDown),
        dry("sfxWordNotFound", phrase(kMarimba, {60, 57}, 0.11, 0.14), kPeakWhenTurnedDown),
        inRoom("sfxWinAll", fanfare(), kPeakWhenTurnedDown),
        inRoom("sfxMultiplayerLose", sigh(), kPeakWhenTurnedDown),
        inRoom("sfxConfetti", confetti(), kPeakAtFullVolume),
        inRoom("sfxHint", phrase(kBell, {79, 84, 86, 88, 91}, 0.055, 0.35), kPeakAtFullVolume),
        inRoom("sfxCoins", coins(), kPeakAtFullVolume * 0.7f),
        inRoom("sfxTimerStart", countIn(), kPeakAtFullVolume),
        inRoom("sfxTimerWarn", tickTock(), kPeakAtFullVolume),
    };
}

std::vector<Clip> wordFoundTones() {
    std::vector<Clip> clips;
    for (const double pitch : {64, 67, 69, 72, 74, 76, 79, 81, 84, 86}) {
        Track track = single(kMarimba, {.pitch = pitch, .length = 0.5});
        track.play(kBell, {.start = 0.06, .pitch = pitch + 12, .length = 0.35, .level = 0.2, .pan = 0.2});
        // The number is taken before the clip is added, so the names run from sfxWordFound1 to
        // sfxWordFound10.
        clips.push_back(inRoom("sfxWordFound" + std::to_string(clips.size() + 1), track, kPeakAtFullVolume));
    }
    return clips;
}

}  // namespace synth
