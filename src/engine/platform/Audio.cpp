/*
 * Plays short clips on the mixer's channels and long ones through the music stream, and drives the
 * rumble motor. A `SoundSource` starts its clip through `Audio::start` and keeps the channel it
 * gets; `channelOwners_` tells whether that channel is still its own, so it cannot stop a clip
 * that another source has since started there. The effects device closes after a quiet time, on a
 * thread of its own, and opens again for the next effect. That thread has to be joined by
 * `finishClosing` before the mixer is used again.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
/// Short, so that a tap is heard at once.
constexpr int kBufferSamples = 512;
constexpr int kChannels = 16;
/// Stands for the one music stream.
constexpr int kStreamChannel = kChannels;
constexpr float kLongestInMemory = 10;  ///< Seconds.
/// A replaced clip fades out on its own channel: cutting it off would click.
constexpr int kFadeOutMilliseconds = 60;
/// Real seconds without an effect after which the effects device closes.
constexpr double kQuietSeconds = 2;

struct Rumble {
    float strength;
    Uint32 milliseconds;
};
/// In the order of `Haptic`.
constexpr std::array<Rumble, 4> kRumbles{{{0.3f, 15}, {0.6f, 60}, {0.9f, 90}, {0.4f, 25}}};

std::string fileOf(const std::string& clip) {
    return "sound/" + clip + ".wav";
}

int mixerVolume(float volume) {
    // Half volume gives 64 of the mixer's 128.
    return static_cast<int>(std::lround(clamp01(volume) * MIX_MAX_VOLUME));
}

// On failure the haptic subsystem is shut down again; on success it stays up, as the open device
// needs it.
SDL_Haptic* openRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    SDL_Haptic* device = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (device && SDL_HapticRumbleInit(device) == 0) return device;
    if (device) SDL_HapticClose(device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

}  // namespace

Audio::Audio(const Content& content, const Clock& clock) : content_(content), clock_(clock) {}

Audio::~Audio() {
    // Whoever owns the window may have shut SDL down already.
    if (rumble_ && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(static_cast<SDL_Haptic*>(rumble_));
    if (!open_) return;
    music_.close();
    closeEffects();
    // The mixer must be done with the samples before they are freed, and a thread not joined would
    // end the program when destroyed.
    finishClosing();
    for (const auto& [name, clip] : clips_) Mix_FreeChunk(clip.samples);
    music_.releaseDevice(clock_.realTime());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::openDevices() {
    rumble_ = openRumble();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("No sound device, playing in silence: {}", SDL_GetError());
        return;
    }
    // One place more than the mixer has channels, for the music.
    channelOwners_.resize(kStreamChannel + 1);
    open_ = openEffects();
    if (!open_) {
        log::info("No sound device, playing in silence: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::openEffects() {
    if (effectsOpen_) return true;
    // Waits while the old device still closes, since the thread is using the mixer.
    finishClosing();
    const double now = clock_.realTime();
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        // Some drivers open one device only: the music then plays through the mixer.
        if (!music_.hasDevice()) return false;
        music_.releaseDevice(now);
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
            music_.mixer(false, 0, 0, now);
            return false;
        }
    }
    effectsOpen_ = true;
    Mix_AllocateChannels(kChannels);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    music_.mixer(format == AUDIO_S16SYS, rate, channels, now);
    if (std::tie(rate, format, channels) != std::tie(effectsRate_, effectsFormat_, effectsChannels_)) {
        // Samples are loaded in the device's format: after a change they load again.
        for (auto& [name, clip] : clips_) {
            // The null left here makes `start` load the clip at its next play.
            Mix_FreeChunk(std::exchange(clip.samples, nullptr));
        }
        std::tie(effectsRate_, effectsFormat_, effectsChannels_) = std::tie(rate, format, channels);
    }
    // A device just opened gets the full quiet time before `update` closes it.
    quietSince_ = clock_.realTime();
    return true;
}

void Audio::closeEffects() {
    if (!effectsOpen_) return;
    music_.leaveMixer(clock_.realTime());
    // Cleared before the thread starts: the other methods check it and so keep off the mixer while
    // it closes.
    effectsOpen_ = false;
    quietSince_.reset();
    // The music's place lies behind these and keeps its owner.
    std::fill(channelOwners_.begin(), channelOwners_.begin() + kChannels, nullptr);
    // Loaded samples are plain buffers that outlive the device; only the channels go. Nothing else touches the
    // mixer until this is done.
    closed_ = false;
    closer_ = std::thread([this] {
        Mix_CloseAudio();
        closed_ = true;
    });
}

// `closed_` stays true after the join, so `update` calls this each frame until the next closing;
// without a thread to join it returns at once.
void Audio::finishClosing() {
    if (!closer_.joinable()) return;
    closer_.join();
    music_.mixer(false, 0, 0, clock_.realTime());
}

void Audio::update() {
    if (!open_) return;
    const double now = clock_.realTime();
    if (closed_) finishClosing();
    music_.update(now);
    if (!effectsOpen_) return;
    // Paused channels count as playing, so the device stays open for effects that are to go on.
    if (Mix_Playing(-1) > 0) {
        quietSince_ = now;
    } else if (now - quietSince_.value_or(now) >= kQuietSeconds) {
        closeEffects();
    }
}

void Audio::pause(bool paused) {
    if (!open_) return;
    paused_ = paused;
    if (effectsOpen_) paused ? Mix_Pause(-1) : Mix_Resume(-1);
    music_.pause(paused, clock_.realTime());
}

int Audio::effectsHeard() const {
    if (!effectsOpen_) return 0;
    int heard = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) && !Mix_Paused(channel)) ++heard;
    }
    return heard;
}

double Audio::musicSeconds() {
    return music_.seconds(clock_.realTime());
}

void Audio::haptic(Haptic kind) {
    const Rumble& rumble = kRumbles.at(static_cast<std::size_t>(kind));
    if (rumble_) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(rumble_), rumble.strength, rumble.milliseconds);
    // Listeners are told even where nothing can rumble.
    hapticPlayed.emit(kind);
}

// An entry is made even for a missing file, so its header is looked for only once and its length
// stays 0. The reference outlasts later additions, as a map does not move its entries.
Audio::Clip& Audio::find(const std::string& name) {
    const auto [entry, added] = clips_.try_emplace(name);
    Clip& clip = entry->second;
    if (!added) return clip;
    clip.path = content_.path(fileOf(name));
    clip.format = readWavFormat(clip.path, fileOf(name));
    clip.streamed = clip.seconds() > kLongestInMemory;
    return clip;
}

int Audio::start(const std::string& name, float volume, bool loop, const void* source) {
    Clip& clip = find(name);
    if (!open_ || !clip.format) return -1;
    // Music that starts while paused waits to be heard; an effect of that moment is never heard.
    if (clip.streamed) {
        if (!music_.play(clip.path, *clip.format, clamp01(volume), loop, clock_.realTime())) return -1;
        channelOwners_[kStreamChannel] = source;
        return kStreamChannel;
    }
    if (paused_) return -1;
    if (!openEffects()) {
        log::warning("The sound device did not open again: {}", Mix_GetError());
        return -1;
    }
    if (!clip.samples) clip.samples = Mix_LoadWAV(clip.path.c_str());
    // Gives -1 when all 16 channels are taken: a further effect is dropped and none is cut off.
    const int channel = clip.samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return -1;
    // Set before the clip starts, as the channel still has the volume of its last one.
    setVolume(channel, volume);
    channelOwners_[channel] = source;
    quietSince_ = clock_.realTime();
    return Mix_PlayChannel(channel, clip.samples, loop ? -1 : 0);
}

void Audio::setVolume(int channel, float volume) {
    if (channel == kStreamChannel) return music_.volume(clamp01(volume), clock_.realTime());
    if (effectsOpen_) Mix_Volume(channel, mixerVolume(volume));
}

void Audio::stop(int channel) {
    if (channel == kStreamChannel) {
        music_.stop(clock_.realTime());
    } else if (effectsOpen_ && Mix_FadeOutChannel(channel, kFadeOutMilliseconds) == 0) {
        Mix_HaltChannel(channel);  // The mixer does not fade a silent channel, and would let it play on.
    }
}
// A channel stays with its source after the clip has ended, until another source starts there. -1
// is sorted out first, since it is no index.
bool Audio::owns(int channel, const void* source) const {
    return channel >= 0 && channelOwners_[channel] == source;
}

SoundSource::SoundSource() : audio_(&platform().audio()) {}

void SoundSource::play(const std::string& clip) {
    if (!audio_) return;
    stop();
    clip_ = clip;
    // Reckoned by the clock, not the mixer, so that a clip nobody hears lasts as long: 3 seconds
    // started at 10 end at 13. A missing clip that does not loop has length 0 and ends at once.
    endTime_ = loop_ ? std::numeric_limits<double>::infinity() : audio_->clock_.realTime() + audio_->length(clip_);
    channel_ = audio_->start(clip_, audibleVolume(), loop_, this);
    audio_->played.emit(clip_, audibleVolume());
}

void SoundSource::play(const std::string& clip, float volume) {
    stop();  // First, so that the old clip fades out at its own volume.
    volume_ = volume;
    play(clip);
}

// The source counts as silent at once, while the channel may still be fading out.
void SoundSource::stop() {
    if (hasChannel()) audio_->stop(channel_);
    channel_ = -1;
    endTime_ = 0;
}

bool SoundSource::isPlaying() const {
    return audio_ && audio_->clock_.realTime() < endTime_;
}

void SoundSource::volume(float value) {
    volume_ = value;
    if (hasChannel()) audio_->setVolume(channel_, audibleVolume());
}

void SoundSource::mute(bool value) {
    mute_ = value;
    volume(volume_);
}

}  // namespace engine
