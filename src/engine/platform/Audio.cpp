#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kChannels = 16;
/// Stands for the mixer's one music stream.
constexpr int kStreamChannel = kChannels;
constexpr float kLongestInMemory = 10;  ///< Seconds.
/// A replaced clip fades out on its own channel: cutting it off would click.
constexpr int kFadeOutMilliseconds = 60;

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
    return static_cast<int>(std::lround(clamp01(volume) * MIX_MAX_VOLUME));
}

/// From the plain 44-byte header that our clips have, so that silent runs need not load them.
float wavSeconds(const std::string& path) {
    constexpr std::size_t kBytesPerSecondField = 7;
    constexpr std::size_t kDataBytesField = 10;
    std::array<Uint32, 11> header{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header.data()), sizeof header);
    const auto field = [&header](std::size_t index) { return static_cast<float>(SDL_SwapLE32(header[index])); };
    return field(kBytesPerSecondField) > 0 ? field(kDataBytesField) / field(kBytesPerSecondField) : 0;
}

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
    Mix_HaltMusic();
    for (const auto& [name, clip] : clips_) {
        Mix_FreeChunk(clip.samples);
        Mix_FreeMusic(clip.stream);
    }
    Mix_CloseAudio();
}

void Audio::openDevices() {
    rumble_ = openRumble();
    open_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (open_) {
        channelOwners_.resize(kStreamChannel + 1);
        Mix_AllocateChannels(kChannels);
    } else {
        log::info("No sound device, playing in silence: {}", Mix_GetError());
    }
}

void Audio::pause(bool paused) {
    if (!open_) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Audio::haptic(Haptic kind) {
    const Rumble& rumble = kRumbles.at(static_cast<std::size_t>(kind));
    if (rumble_) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(rumble_), rumble.strength, rumble.milliseconds);
    hapticPlayed.emit(kind);
}

Audio::Clip& Audio::find(const std::string& name) {
    const auto [entry, added] = clips_.try_emplace(name);
    Clip& clip = entry->second;
    if (!added) return clip;
    const std::string path = content_.path(fileOf(name));
    clip.seconds = wavSeconds(path);
    if (clip.seconds <= 0) {
        log::error("Missing sound {}", fileOf(name));
    } else if (open_ && clip.seconds > kLongestInMemory) {
        clip.stream = Mix_LoadMUS(path.c_str());
    } else if (open_) {
        clip.samples = Mix_LoadWAV(path.c_str());
    }
    return clip;
}

int Audio::start(const std::string& name, float volume, bool loop, const void* source) {
    const Clip& clip = find(name);
    const int channel = clip.stream ? kStreamChannel : clip.samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return -1;
    setVolume(channel, volume);
    channelOwners_[channel] = source;
    if (!clip.stream) return Mix_PlayChannel(channel, clip.samples, loop ? -1 : 0);
    Mix_HaltMusic();  // Starting would wait for a fade to end.
    return Mix_PlayMusic(clip.stream, loop ? -1 : 1) == 0 ? channel : -1;
}

void Audio::setVolume(int channel, float volume) {
    channel == kStreamChannel ? Mix_VolumeMusic(mixerVolume(volume)) : Mix_Volume(channel, mixerVolume(volume));
}

void Audio::stop(int channel) {
    if (channel == kStreamChannel) {
        Mix_FadeOutMusic(kFadeOutMilliseconds);
    } else if (Mix_FadeOutChannel(channel, kFadeOutMilliseconds) == 0) {
        Mix_HaltChannel(channel);  // The mixer does not fade a silent channel, and would let it play on.
    }
}

bool Audio::owns(int channel, const void* source) const {
    return channel >= 0 && channelOwners_[channel] == source;
}

SoundSource::SoundSource() : audio_(&platform().audio()) {}

void SoundSource::play(const std::string& clip) {
    if (!audio_) return;
    stop();
    clip_ = clip;
    endTime_ = loop_ ? std::numeric_limits<double>::infinity() : audio_->clock_.realTime() + audio_->length(clip_);
    channel_ = audio_->start(clip_, audibleVolume(), loop_, this);
    audio_->played.emit(clip_, audibleVolume());
}

void SoundSource::play(const std::string& clip, float volume) {
    stop();  // First, so that the old clip fades out at its own volume.
    volume_ = volume;
    play(clip);
}

void SoundSource::stop() {
    if (hasChannel()) Audio::stop(channel_);
    channel_ = -1;
    endTime_ = 0;
}

bool SoundSource::isPlaying() const {
    return audio_ && audio_->clock_.realTime() < endTime_;
}

void SoundSource::volume(float value) {
    volume_ = value;
    if (hasChannel()) Audio::setVolume(channel_, audibleVolume());
}

void SoundSource::mute(bool value) {
    mute_ = value;
    volume(volume_);
}

}  // namespace engine
