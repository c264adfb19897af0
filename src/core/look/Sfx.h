// Plays the sound effects, the rising word-found tones, the music and haptics, as the player's settings allow.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/MonoBehave.h"
#include "engine/platform/Audio.h"

class Sfx : public MonoBehave {
public:
    /// Reads scene/sounds.json.
    Sfx();

    /// Seconds before the end of a timed round at which the warning sounds.
    float timerWarnDuration = 10;
    bool hapticSupported = false;

    /// Starts the music and applies the settings.
    void init();
    /// Follows the sound and music settings while `owner` lives.
    void interceptPrefs(const engine::Lifetime& owner);
    void setSfx(bool on);
    void setMus(bool on) { audioMus.mute(!on); }

    // A new effect replaces the one that is playing.
    void coins() { audioSfx.play(sfxCoins, kFull); }
    void hint() { audioSfx.play(sfxHint, kFull); }
    void click() { audioSfx.play(sfxClick, kClick); }
    void popupOpen() { audioSfx.play(sfxPopupOpen, kSoft); }
    void popupClose() { audioSfx.play(sfxPopupClose, kSoft); }
    void timerStart() { audioSfx.play(sfxTimerStart, kFull); }
    void timerWarn() { audioSfx.play(sfxTimerWarn, kFull); }
    void lose() { audioSfx.play(sfxMultiplayerLose, kJingle); }
    /// Plays on sources of its own, so that a click does not cut it off.
    void confetti(bool withHaptic = true);

    /// Each word sounds a tone higher, up to the highest.
    void wordFound(bool withHaptic = true);
    /// The current tone again.
    void WrongWordFound(bool withHaptic = true);
    /// Starts the tones over.
    void wordNotFound(bool withHaptic = true);
    void wordFoundReset() { wordFoundIndex = 0; }

    void triggerHaptic(engine::Haptic kind) const;
    void hapticFailure() const { triggerHaptic(engine::Haptic::Failure); }
    void selectPageHaptic() const { triggerHaptic(engine::Haptic::LightImpact); }

private:
    // Volumes.
    static constexpr float kFull = 1;
    static constexpr float kClick = 0.25f;
    static constexpr float kSoft = 0.2f;
    static constexpr float kJingle = 0.18f;

    Routine playMusic();

    std::string sfxWinAll;
    std::string sfxConfetti;
    std::string sfxHint;
    std::string sfxClick;
    std::string sfxPopupOpen;
    std::string sfxPopupClose;
    std::string sfxTimerStart;
    std::string sfxTimerWarn;
    std::string sfxWordNotFound;
    std::string sfxCoins;
    std::string sfxMultiplayerLose;
    /// Lowest first.
    std::vector<std::string> sfxWordFound;
    std::vector<std::string> musics;

    engine::SoundSource audioSfx;
    engine::SoundSource audioMus;
    std::array<engine::SoundSource, 2> audioConfetti;
    std::size_t wordFoundIndex = 0;
    RoutineHandle music_;
};
