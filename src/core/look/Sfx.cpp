/*
 * Loads the names of the sounds, then plays effects, music and confetti on separate sources, so
 * that each can sound over the others. init applies the current settings and starts the endless
 * music routine; interceptPrefs passes on later changes. Muting silences a source but does not end
 * the music routine. The word tones share wordFoundIndex, which rises with found words and returns
 * to the lowest tone on a miss.
 */
#include "core/look/Sfx.h"

#include "core/settings/Prefs.h"
#include "core/settings/SceneValues.h"
#include "engine/platform/Platform.h"
#include "puzzle/rules/GlobalRandom.h"

using engine::Haptic;

namespace {

// Seconds.
constexpr float kShortestMusicPause = 3;
constexpr float kLongestMusicPause = 10;
constexpr float kConfettiHapticGap = 0.2f;

}  // namespace

Sfx::Sfx() {
    const SceneValues values("sounds");
    sfxWinAll = values.text("sfxWinAll");
    sfxConfetti = values.text("sfxConfetti");
    sfxHint = values.text("sfxHint");
    sfxClick = values.text("sfxClick");
    sfxPopupOpen = values.text("sfxPopupOpen");
    sfxPopupClose = values.text("sfxPopupClose");
    sfxTimerStart = values.text("sfxTimerStart");
    sfxTimerWarn = values.text("sfxTimerWarn");
    sfxWordNotFound = values.text("sfxWordNotFound");
    sfxCoins = values.text("sfxCoins");
    sfxMultiplayerLose = values.text("sfxMultiplayerLose");
    sfxWordFound = values.texts("sfxWordFound");
    musics = values.texts("musics");
    timerWarnDuration = values.number("timerWarnDuration");
}

void Sfx::init() {
    // Until this is set, triggerHaptic does nothing.
    hapticSupported = engine::platform().audio().hapticsSupported();
    setActive(true);
    // Muted first, so that music that is switched off is not heard for a moment.
    setSfx(Prefs::soundMode());
    setMus(Prefs::musicMode());
    // Needs at least two pieces, and leaves a running routine alone, so a second init does not
    // start another.
    if (musics.size() > 1 && !music_.running()) music_ = start(playMusic());
}

void Sfx::interceptPrefs(const engine::Lifetime& owner) {
    Prefs::onChangedSoundMode.add(owner, guard([this](bool on) { setSfx(on); }));
    Prefs::onChangedMusicMode.add(owner, guard([this](bool on) { setMus(on); }));
}

void Sfx::setSfx(bool on) {
    audioSfx.mute(!on);
    // Confetti has its own sources, which must follow the effects setting as well.
    for (engine::SoundSource& source : audioConfetti) source.mute(!on);
}

Routine Sfx::playMusic() {
    while (true) {
        const std::string piece = GlobalRandom::pick(musics);
        audioMus.play(piece, kFull);
        const float pause = GlobalRandom::drawFloat(kShortestMusicPause, kLongestMusicPause);
        // Waits out the piece and the pause: after a piece of 120 seconds the next one starts 123
        // to 130 seconds after it began.
        co_await engine::seconds(engine::platform().audio().length(piece) + pause);
    }
}

void Sfx::confetti(bool withHaptic) {
    audioConfetti[0].play(sfxConfetti, kFull);
    // A second source, because on the first the jingle would replace the confetti sound.
    audioConfetti[1].play(sfxWinAll, kJingle);
    if (!withHaptic) return;
    hapticFailure();
    // With the one above, this makes three pulses, at 0, 0.2 and 0.4 seconds.
    after(kConfettiHapticGap, [this] { hapticFailure(); });
    after(2 * kConfettiHapticGap, [this] { hapticFailure(); });
}

void Sfx::wordFound(bool withHaptic) {
    audioSfx.play(sfxWordFound.at(wordFoundIndex), kFull);
    // Steps after playing and stops at the last tone: three tones play as 0, 1, 2, 2. The list
    // must not be empty, as at() throws.
    if (wordFoundIndex + 1 < sfxWordFound.size()) ++wordFoundIndex;
    if (withHaptic) triggerHaptic(Haptic::Selection);
}

void Sfx::WrongWordFound(bool withHaptic) {
    // The index already points at the tone for the next found word and is left there, so that word
    // will sound the same tone.
    audioSfx.play(sfxWordFound.at(wordFoundIndex), kFull);
    if (withHaptic) triggerHaptic(Haptic::Warning);
}

void Sfx::wordNotFound(bool withHaptic) {
    audioSfx.play(sfxWordNotFound, kSoft);
    wordFoundReset();
    if (withHaptic) triggerHaptic(Haptic::Warning);
}

void Sfx::triggerHaptic(Haptic kind) const {
    // The preference is read on each call, so a change needs no listener.
    if (hapticSupported && Prefs::haptic()) engine::platform().audio().haptic(kind);
}
