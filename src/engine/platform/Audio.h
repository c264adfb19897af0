// Sound and haptics. Clips are named as their files in the content's sound folder, without ".wav".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Signal.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

class Clock;
class Content;

enum class Haptic { Selection, Warning, Failure, LightImpact };

/// Without a sound device everything behaves the same, in silence.
class Audio : public Lifetime {
public:
    Audio(const Content& content, const Clock& clock);
    ~Audio();

    /// Until this is called, before any clip is used, there is no device.
    void openDevices();

    /// In seconds; 0 for a clip that does not exist, which is logged once.
    float length(const std::string& clip) { return find(clip).seconds; }
    /// Silences every source while the game is in the background.
    void pause(bool paused);

    bool hapticsSupported() const { return rumble_ != nullptr; }
    void haptic(Haptic kind);

    /// A clip was started, with its volume: 0 on a muted source.
    Signal<const std::string&, float> played;
    Signal<Haptic> hapticPlayed;

private:
    friend class SoundSource;

    struct Clip {
        float seconds = 0;
        Mix_Chunk* samples = nullptr;
        /// Instead of the samples, for a long clip: it is read from disk as it plays, and only one plays at a time.
        _Mix_Music* stream = nullptr;
    };

    Clip& find(const std::string& name);
    /// Returns the mixer channel, or -1 when nothing can be heard.
    int start(const std::string& name, float volume, bool loop, const void* source);
    bool owns(int channel, const void* source) const;
    static void setVolume(int channel, float volume);
    static void stop(int channel);

    const Content& content_;
    const Clock& clock_;
    bool open_ = false;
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
