// Long clips read from disk as they play. The music has a device of its own with a long buffer, since it may start
// late but must not cost a wake-up every few milliseconds; the device is paused while nothing is heard. With a driver
// that opens one device only, the music plays through the effects mixer while that is open.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

/// What a plain 16-bit PCM WAV file holds, from its header.
struct WavFormat {
    int rate = 0;
    int channels = 0;
    /// Where the samples start in the file, and how many frames (one sample of each channel) there are.
    std::int64_t dataOffset = 0;
    std::int64_t frames = 0;

    float seconds() const { return rate > 0 ? static_cast<float>(frames) / static_cast<float>(rate) : 0; }
};

/// Reads the header of a WAV file of 16-bit PCM samples. Anything else, or a file cut short, is refused with a log
/// line that names `name`.
std::optional<WavFormat> readWavFormat(const std::string& path, const std::string& name);

/// One piece at a time. Its place moves on with `now` (real seconds) while it is unheard, so that it is where it
/// would have been when it is heard again; while paused it stands still.
class MusicStream {
public:
    MusicStream() = default;
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// Replaces whatever plays, from the start. False when the file cannot be read.
    bool play(const std::string& path, const WavFormat& format, float volume, bool loop, double now);
    /// Fades out, as a replaced clip does.
    void stop(double now);
    void volume(float value, double now);
    void pause(bool paused, double now);
    /// Once a frame: closes the device once the piece is over.
    void update(double now);
    /// Ends the piece at once.
    void close();

    bool hasDevice() const { return device_ != 0; }
    /// Closes the music's own device, for a driver that opens one device only. Closing waits for the device to
    /// drain, up to three of its buffers.
    void releaseDevice(double now);
    /// Whether the effects mixer is open and in which format: without a device of its own, the music plays through
    /// it when the rate and the channels are the clip's.
    void mixer(bool open, int rate, int channels, double now);
    /// Before the mixer closes: until `mixer` tells that it has, no device is opened.
    void leaveMixer(double now);

    /// Being mixed, on its own device or through the mixer.
    bool deviceOpen() const { return running_ || hooked_; }
    /// Where the piece is, in seconds from its start; 0 when nothing plays.
    double seconds(double now);

private:
    static void fill(void* self, std::uint8_t* out, int bytes);
    void fill(std::int16_t* out, std::int64_t frames);
    /// Moves the place on by the time it was not connected.
    void advance(double now);
    void sync(double now);
    bool seek();
    void openDevice();
    void disconnect(double now);
    void closeDevice();

    std::FILE* file_ = nullptr;
    WavFormat format_;
    std::string path_;
    std::uint32_t device_ = 0;
    bool running_ = false;
    bool hooked_ = false;
    bool mixerOpen_ = false;
    bool mixerClosing_ = false;
    int mixerRate_ = 0;
    int mixerChannels_ = 0;
    /// What the audio thread reads and changes, while connected.
    std::mutex mutex_;
    std::int64_t frame_ = 0;
    float volume_ = 1;
    bool loop_ = false;
    bool paused_ = false;
    /// The piece reached its end or faded out.
    bool over_ = true;
    bool readFailed_ = false;
    std::int64_t fadeFrames_ = 0;
    std::int64_t fadeLeft_ = 0;
    /// While not connected: when the place was last moved on.
    double since_ = 0;
    bool deviceFailed_ = false;
};

}  // namespace engine
