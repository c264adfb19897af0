// Sound and haptics. Clips are named as their files in the content's sound folder, without ".wav".
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Signal.h"
#include "engine/platform/MusicStream.h"

struct Mix_Chunk;

namespace engine {

class Clock;
class Content;

enum class Haptic { Selection, Warning, Failure, LightImpact };

/// Without a sound device everything behaves the same, in silence. Effects and music play on devices of their own,
/// each open only while it has something to be heard: an open device wakes its thread many times a second.
class Audio : public Lifetime {
public:
    Audio(const Content& content, const Clock& clock);
    ~Audio();

    /// Until this is called, before any clip is used, there is no device.
    void openDevices();
    /// Once a frame: closes the devices that have had nothing to play for a while.
    void update();

    /// In seconds; 0 for a clip that does not exist, which is logged once.
    float length(const std::string& clip) { return find(clip).seconds(); }
    /// Silences every source while the game is in the background.
    void pause(bool paused);

    bool hapticsSupported() const { return rumble_ != nullptr; }
    void haptic(Haptic kind);

    /// A clip was started, with its volume: 0 on a muted source.
    Signal<const std::string&, float> played;
    Signal<Haptic> hapticPlayed;

    /// What the devices are doing, for checks.
    bool effectsDeviceOpen() const { return effectsOpen_; }
    bool musicDeviceOpen() const { return music_.deviceOpen(); }
    /// Effects that are playing and not paused.
    int effectsHeard() const;
    /// Where the music is in its piece.
    double musicSeconds();

private:
    friend class SoundSource;

    struct Clip {
        std::string path;
        std::optional<WavFormat> format;
        /// Loaded when it first plays.
        Mix_Chunk* samples = nullptr;
        /// Instead of the samples, for a long clip: it is read from disk as it plays, and only one plays at a time.
        bool streamed = false;
        float seconds() const { return format ? format->seconds() : 0; }
    };

    Clip& find(const std::string& name);
    /// Returns the mixer channel, or -1 when nothing can be heard.
    int start(const std::string& name, float volume, bool loop, const void* source);
    bool owns(int channel, const void* source) const;
    void setVolume(int channel, float volume);
    void stop(int channel);
    bool openEffects();
    void closeEffects();
    /// Waits for the effects device to have closed.
    void finishClosing();

    const Content& content_;
    const Clock& clock_;
    /// There is sound at all: the first effects device could be opened.
    bool open_ = false;
    bool effectsOpen_ = false;
    bool paused_ = false;
    /// Real time since which no effect has played, while the effects device is open.
    std::optional<double> quietSince_;
    /// The format the effects device first had, which loaded samples are in.
    int effectsRate_ = 0;
    std::uint16_t effectsFormat_ = 0;
    int effectsChannels_ = 0;
    MusicStream music_;
    /// Closes the effects device: that waits for it to drain, which would hold up a frame.
    std::thread closer_;
    std::atomic<bool> closed_ = false;
    void* rumble_ = nullptr;
    std::map<std::string, Clip> clips_;
    /// The source that last started each channel.
    std::vector<const void*> channelOwners_;
};

/// Plays one clip at a time, effects or music: a new clip replaces the one that is playing.
class SoundSource {
public:
    /// On the live platform.
    SoundSource();
    ~SoundSource() { stop(); }
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    void play(const std::string& clip);
    void play(const std::string& clip, float volume);
    void stop();
    bool isPlaying() const;
    const std::string& clip() const { return clip_; }

    float volume() const { return volume_; }
    void volume(float value);
    /// A muted source plays on, unheard.
    bool mute() const { return mute_; }
    void mute(bool value);
    /// Holds from the next `play`.
    bool loop() const { return loop_; }
    void loop(bool value) { loop_ = value; }

private:
    float audibleVolume() const { return mute_ ? 0 : volume_; }
    bool hasChannel() const { return audio_ && audio_->owns(channel_, this); }

    Handle<Audio> audio_;
    std::string clip_;
    double endTime_ = 0;
    int channel_ = -1;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
};

}  // namespace engine
