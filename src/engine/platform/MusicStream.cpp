/*
 * Reads the layout of WAV files and plays their samples from disk inside the audio callback. While
 * a callback is connected, through an own SDL device or the mixer's music hook, `fill` moves
 * `frame_` forward; otherwise `advance` moves it by the caller's clock, so that silent music keeps
 * its place. `sync` chooses between the two after a change of volume, pause or mixer. `mutex_`
 * covers what the callback shares, and the file is closed or repositioned from outside only once
 * the callback is disconnected. The callback just sets flags, and `update` acts on them.
 */
#include "engine/platform/MusicStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// About 0.19 s at 44.1 kHz: the device's thread wakes about five times a second.
constexpr Uint16 kBufferFrames = 8192;
// At 44.1 kHz this makes 2646 frames.
constexpr double kFadeOutSeconds = 0.06;
constexpr std::int64_t kBytesPerSample = 2;
constexpr std::uint16_t kPcm = 1;
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;

std::uint32_t le32(const std::uint8_t* bytes) {
    // The top byte is widened first, since as an int a value from 0x80 up would be shifted into
    // the sign bit. The bytes 44 AC 00 00 give 44100.
    return bytes[0] | (bytes[1] << 8U) | (bytes[2] << 16U) | (static_cast<std::uint32_t>(bytes[3]) << 24U);
}

std::uint16_t le16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8U));
}

}  // namespace

std::optional<WavFormat> readWavFormat(const std::string& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("Missing sound {}", name);
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::int64_t size = in.tellg();
    in.seekg(0);
    const auto refuse = [&name](std::string_view why) {
        log::error("Sound {} is not a 16-bit PCM WAV file: {}", name, why);
        return std::nullopt;
    };
    std::array<std::uint8_t, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return refuse("no RIFF WAVE header");
    }
    WavFormat format;
    bool haveFormat = false;
    // Chunks follow one another, each an id and a little-endian size, padded to an even length.
    for (std::int64_t at = riff.size(); at + 8 <= size;) {
        std::array<std::uint8_t, 8> chunk{};
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) break;
        const std::int64_t length = le32(chunk.data() + 4);
        const std::int64_t body = at + 8;
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<std::uint8_t, 16> fmt{};
            if (length < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                return refuse("short format");
            }
            const int channels = le16(fmt.data() + 2);
            // Held in 64 bits, so that a huge value fails the range check instead of turning
            // negative.
            const auto rate = static_cast<std::int64_t>(le32(fmt.data() + 4));
            const int blockAlign = le16(fmt.data() + 12);
            const int bits = le16(fmt.data() + 14);
            if (le16(fmt.data()) != kPcm || bits != 16) return refuse("not 16-bit PCM");
            if (channels < 1 || channels > 2 || blockAlign != channels * kBytesPerSample) {
                return refuse("unsupported channels");
            }
            if (rate < kLowestRate || rate > kHighestRate) return refuse("unsupported rate");
            format.channels = channels;
            format.rate = static_cast<int>(rate);
            haveFormat = true;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!haveFormat) return refuse("samples before the format");
            // The sum is in 64 bits and cannot wrap, even for the largest length a chunk can
            // state.
            if (body + length > size) return refuse("cut short");
            format.dataOffset = body;
            // A stereo frame has 4 bytes, so 176400 bytes make 44100 frames; an incomplete frame
            // at the end is dropped.
            format.frames = length / (format.channels * kBytesPerSample);
            // `advance` takes a remainder by this count when looping, so zero must not get
            // through.
            if (format.frames == 0) return refuse("no samples");
            return format;
        }
        at = body + length + (length & 1);
    }
    return refuse(haveFormat ? "no samples" : "no format");
}

MusicStream::~MusicStream() {
    close();
    closeDevice();
}

bool MusicStream::play(const std::string& path, const WavFormat& format, float volume, bool loop, double now) {
    close();
    // Compares with the previous clip, so it has to come before `format_` is replaced. A device of
    // the same format stays open and is used again.
    if (format.rate != format_.rate || format.channels != format_.channels) closeDevice();
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        log::error("Cannot read the music {}", path);
        return false;
    }
    path_ = path;
    format_ = format;
    frame_ = 0;
    volume_ = volume;
    loop_ = loop;
    over_ = false;
    readFailed_ = false;
    fadeFrames_ = fadeLeft_ = 0;
    deviceFailed_ = false;
    // Set before `sync`, whose `advance` would otherwise count the time since the previous clip.
    since_ = now;
    sync(now);
    return true;
}

void MusicStream::stop(double now) {
    // Without a callback nothing is heard, so there is nothing to fade.
    if (!deviceOpen()) return close();
    {
        const std::lock_guard lock(mutex_);
        // A second stop during the fade does not start it over. At least one frame is needed,
        // because 0 stands for no fade. The clip closes in a later `update`, once `fill` has
        // played the fade out.
        if (fadeFrames_ == 0) {
            fadeFrames_ = fadeLeft_ = std::max<std::int64_t>(1, std::llround(kFadeOutSeconds * format_.rate));
        }
    }
    update(now);
}

void MusicStream::volume(float value, double now) {
    {
        const std::lock_guard lock(mutex_);
        volume_ = value;
    }
    // Outside the lock on purpose: disconnecting waits for the callback, and the callback may be
    // waiting for `mutex_`.
    sync(now);
}

void MusicStream::pause(bool paused, double now) {
    // Time up to now is counted under the old state before the flag changes.
    advance(now);
    paused_ = paused;
    sync(now);
}

void MusicStream::update(double now) {
    if (deviceOpen()) {
        std::unique_lock lock(mutex_);
        const bool over = over_;
        // Taken and cleared in one step, so a failure is logged once.
        const bool failed = std::exchange(readFailed_, false);
        // Released before `close`, which waits for a callback that may want this mutex.
        lock.unlock();
        if (failed) log::error("Stopped reading the music {}", path_);
        if (over) close();
    } else {
        advance(now);
        if (file_ && over_) close();
    }
}

void MusicStream::close() {
    // The callback must be gone before the file is closed under it. The device itself stays open
    // for the next clip.
    disconnect(since_);
    if (file_) std::fclose(file_);
    file_ = nullptr;
    over_ = true;
    frame_ = 0;
}

void MusicStream::releaseDevice(double now) {
    // The clip stays loaded and its position runs on by the clock; a later `sync` may open a
    // device again.
    disconnect(now);
    closeDevice();
}

void MusicStream::leaveMixer(double now) {
    if (hooked_) disconnect(now);
    mixerOpen_ = false;
    // Keeps `sync` from opening an own device until `mixer` reports the new state.
    mixerClosing_ = true;
}

void MusicStream::mixer(bool open, int rate, int channels, double now) {
    if (!open && hooked_) disconnect(now);
    mixerOpen_ = open;
    mixerClosing_ = false;
    mixerRate_ = rate;
    mixerChannels_ = channels;
    // A change of the mixer is a reason to try the device again after an earlier failure.
    deviceFailed_ = false;
    sync(now);
}

double MusicStream::seconds(double now) {
    if (!file_) return 0;
    advance(now);
    const std::lock_guard lock(mutex_);
    // With a callback connected this counts frames handed over, which run ahead of what is heard
    // by the buffered sound.
    return static_cast<double>(frame_) / format_.rate;
}

void MusicStream::advance(double now) {
    if (!deviceOpen() && file_ && !over_ && !paused_) {
        // A clock that steps back counts as no time passed.
        frame_ += std::max<std::int64_t>(0, std::llround((now - since_) * format_.rate));
        // In a looped clip of 100 frames, position 250 becomes 50; without a loop the clip is
        // over.
        if (frame_ >= format_.frames) loop_ ? frame_ %= format_.frames : (over_ = true);
    }
    // Moved on even when nothing was counted, so that paused time is not added later.
    since_ = now;
}

void MusicStream::sync(double now) {
    // Silence needs no callback. With the volume at 0 the clock carries the position on, and
    // raising it resumes from there.
    if (!file_ || over_ || paused_ || volume_ <= 0) return disconnect(now);
    if (deviceOpen()) return;
    advance(now);
    // The clock moved `frame_` but not the file, so the file has to catch up before the callback
    // reads it.
    if (over_ || !seek()) return;
    if (device_) {
        running_ = true;
        SDL_PauseAudioDevice(device_, 0);
    } else if (mixerOpen_ && mixerRate_ == format_.rate && mixerChannels_ == format_.channels) {
        // The hook does not convert, so the mixer is used only if its rate and channels match the
        // clip's.
        hooked_ = true;
        Mix_HookMusic(&MusicStream::fill, this);
    } else if (!deviceFailed_ && !mixerClosing_) {
        openDevice();
    }
}

bool MusicStream::seek() {
    // Stereo frame 1000 with samples from byte 44 on lies at 44 + 1000 * 4 = 4044.
    const auto at = format_.dataOffset + frame_ * format_.channels * kBytesPerSample;
    if (std::fseek(file_, static_cast<long>(at), SEEK_SET) == 0) return true;
    log::error("Stopped reading the music {}", path_);
    over_ = true;
    return false;
}

void MusicStream::openDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = format_.rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(format_.channels);
    wanted.samples = kBufferFrames;
    wanted.callback = &MusicStream::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // SDL converts to whatever the hardware takes, so that the callback only ever sees the clip's own format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!device_) {
        // Stops further attempts until the next `play` or `mixer`; the clock takes over meanwhile.
        deviceFailed_ = true;
        log::info("No music device, playing in silence: {}", SDL_GetError());
        return;
    }
    running_ = true;
    // SDL opens a device paused, so this starts the callback.
    SDL_PauseAudioDevice(device_, 0);
}

void MusicStream::disconnect(double now) {
    // Leaves `since_` alone when nothing was connected, or silent time not yet counted would be
    // lost.
    if (!deviceOpen()) return;
    // Both under the device's lock: once they return, the callback has finished and is not called again.
    if (running_) SDL_PauseAudioDevice(device_, 1);
    if (hooked_) Mix_HookMusic(nullptr, nullptr);
    running_ = hooked_ = false;
    since_ = now;
}

void MusicStream::closeDevice() {
    if (!device_) return;
    running_ = false;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void MusicStream::fill(void* self, std::uint8_t* out, int bytes) {
    auto* stream = static_cast<MusicStream*>(self);
    // 32768 bytes of stereo are 8192 frames.
    stream->fill(reinterpret_cast<std::int16_t*>(out), bytes / (stream->format_.channels * kBytesPerSample));
}

void MusicStream::fill(std::int16_t* out, std::int64_t frames) {
    const std::lock_guard lock(mutex_);
    const int channels = format_.channels;
    std::int64_t done = 0;
    while (done < frames && !over_) {
        if (frame_ >= format_.frames) {
            // The end is handled when more frames are wanted, so a loop goes on within the same
            // buffer without a gap.
            if (!loop_ || std::fseek(file_, static_cast<long>(format_.dataOffset), SEEK_SET) != 0) {
                over_ = true;
                break;
            }
            frame_ = 0;
        }
        const std::int64_t wanted = std::min(frames - done, format_.frames - frame_);
        const auto got = static_cast<std::int64_t>(
            std::fread(out + done * channels, kBytesPerSample * channels, static_cast<std::size_t>(wanted), file_));
        // A short read is simply continued by the next pass; only a read of nothing counts as a
        // failure. It is logged later by `update`, not on the audio thread.
        if (got == 0) {
            readFailed_ = true;
            over_ = true;
            break;
        }
        // At full volume without a fade the file's bytes are already what the device wants, unless
        // the machine is big-endian.
        const bool asStored = volume_ == 1 && fadeFrames_ == 0 && SDL_BYTEORDER == SDL_LIL_ENDIAN;
        for (std::int64_t i = done; i < done + got && !asStored; ++i) {
            float gain = volume_;
            if (fadeFrames_ > 0) {
                // Applied once per frame, so both channels fade alike: with 1323 of 2646 frames
                // left the gain is halved. Frames after the fade's end get 0.
                gain *= static_cast<float>(fadeLeft_) / static_cast<float>(fadeFrames_);
                if (fadeLeft_ > 0) --fadeLeft_;
            }
            for (int c = 0; c < channels; ++c) {
                std::int16_t& sample = out[i * channels + c];
                const auto value = static_cast<std::int16_t>(SDL_SwapLE16(static_cast<Uint16>(sample)));
                sample = static_cast<std::int16_t>(std::lround(value * gain));
            }
        }
        frame_ += got;
        done += got;
        if (fadeFrames_ > 0 && fadeLeft_ == 0) over_ = true;
    }
    // The device plays the whole buffer, so whatever the clip did not fill has to be made silent.
    std::fill(out + done * channels, out + frames * channels, std::int16_t{0});
}

}  // namespace engine
