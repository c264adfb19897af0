/*
 * Checks the WAV header reader on files built byte by byte, then the opening and closing of the
 * sound devices. The device tests run on two clocks: the host's, which advance steps at once, and
 * real time, in which the dummy driver plays. Quiet spells and the place of muted music are tested
 * by stepping the first, playing sound by waiting on the second. Device changes are acted on in
 * update, so waits for them call it again and again.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MusicStream.h"
#include "support/TestPlatform.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Lowest byte first, as RIFF stores numbers: le(22050, 4) gives the bytes 22 56 00 00 in
// hexadecimal.
std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFFU);
    return out;
}

// A block is one sample for each channel: 2 channels of 16 bits make 4 bytes, and at 22050 a
// second that is 88200 bytes a second.
std::string formatChunk(int tag, int channels, int rate, int bits) {
    const int block = channels * bits / 8;
    return "fmt " + le(16, 4) + le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) +
           le(bits, 2);
}

// The size counts what follows it, so the four letters of WAVE are added to the chunks.
std::string wav(const std::string& chunks) {
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// The claimed size and the bytes present are given apart, so that a header can promise more than
// the file holds.
std::string dataChunk(std::uint32_t claimed, std::size_t present) {
    return "data" + le(claimed, 4) + std::string(present, '\0');
}

TEST(AudioTest, OnlyPlain16BitPcmWavFilesAreRead) {
    const TempDir folder;
    // Other chunks before the samples are skipped, an odd-sized one with its pad byte.
    const std::string good =
        wav(formatChunk(1, 2, 22050, 16) + "LIST" + le(3, 4) + "abc" + '\0' + dataChunk(22050 * 4, 22050 * 4));
    const std::optional<WavFormat> format = readWavFormat(folder.write("good.wav", good), "good");
    ASSERT_TRUE(format);
    EXPECT_EQ(format->rate, 22050);
    EXPECT_EQ(format->channels, 2);
    EXPECT_EQ(format->frames, 22050);
    // The samples are the last 88200 bytes, so their offset is the file's size less that, whatever
    // chunks come before.
    EXPECT_EQ(format->dataOffset, static_cast<std::int64_t>(good.size()) - 22050 * 4);
    EXPECT_FLOAT_EQ(format->seconds(), 1);

    // Besides wrong tags and formats, these have 4000 bytes claimed with 40 present, no samples,
    // samples before their format, a format chunk cut to 8 bytes, and a size so large that adding
    // 16 to it wraps to 0 in 32 bits.
    const std::string refused[] = {
        "",
        "RIFF",
        "RIFX" + le(36, 4) + "WAVE" + formatChunk(1, 2, 44100, 16) + dataChunk(4, 4),
        "RIFF" + le(36, 4) + "AVI " + formatChunk(1, 2, 44100, 16) + dataChunk(4, 4),
        wav(formatChunk(1, 2, 44100, 8) + dataChunk(4, 4)),
        wav(formatChunk(3, 2, 44100, 32) + dataChunk(8, 8)),
        wav(formatChunk(1, 6, 44100, 16) + dataChunk(12, 12)),
        wav(formatChunk(1, 2, 0, 16) + dataChunk(4, 4)),
        wav(formatChunk(1, 2, 44100, 16) + dataChunk(4000, 40)),
        wav(formatChunk(1, 2, 44100, 16) + dataChunk(0, 0)),
        wav(dataChunk(4, 4) + formatChunk(1, 2, 44100, 16)),
        wav(formatChunk(1, 2, 44100, 16)),
        wav("fmt " + le(8, 4) + le(1, 2) + le(2, 2) + le(44100, 4)),
        wav("data" + le(0xFFFFFFF0U, 4)),
    };
    for (const std::string& bytes : refused) {
        EXPECT_FALSE(readWavFormat(folder.write("bad.wav", bytes), "bad")) << testing::PrintToString(bytes);
    }
    EXPECT_FALSE(readWavFormat(folder.path("absent.wav"), "absent"));
}

/// With SDL's dummy driver, which plays in real time without hardware.
class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL takes its driver from the environment, so this must come before the devices open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // NOLINT(concurrency-mt-unsafe): before any thread of SDL's
        audio().openDevices();
        ASSERT_TRUE(audio().effectsDeviceOpen());
    }

    Audio& audio() { return host->audio(); }
    void advance(double seconds) {
        host->clock().advance(seconds);
        audio().update();
    }
    /// The devices play in real time.
    template <class Condition>
    static bool within(std::chrono::seconds patience, Condition condition) {
        // The condition is tried before the deadline is looked at, so it is tested at least once.
        for (const auto deadline = std::chrono::steady_clock::now() + patience; !condition();) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    /// The effects device closes in the background; the music may have to wait for that.
    bool opens() {
        return within(10s, [&] {
            audio().update();
            return audio().musicDeviceOpen();
        });
    }

    TestPlatform host;
};

TEST_F(AudioDeviceTest, MutedMusicIsNotMixedAndKeepsItsPlace) {
    SoundSource music;
    music.mute(true);
    music.play("music1");
    EXPECT_FALSE(audio().musicDeviceOpen());
    // With no device open, the music's place follows the host's clock: two seconds stepped are two
    // seconds into the piece.
    advance(2);
    EXPECT_NEAR(audio().musicSeconds(), 2, 0.01);

    music.mute(false);
    EXPECT_TRUE(opens());
    EXPECT_TRUE(within(10s, [&] { return audio().musicSeconds() > 2.1; }));  // Played on by the device.
    music.mute(true);
    EXPECT_FALSE(audio().musicDeviceOpen());
    const double before = audio().musicSeconds();
    advance(5);
    music.mute(false);
    // The tolerance leaves room for what a device may play in real time around the change.
    EXPECT_NEAR(audio().musicSeconds(), before + 5, 0.5);

    music.stop();  // Fades out, and then the device closes.
    EXPECT_TRUE(within(10s, [&] {
        audio().update();
        return !audio().musicDeviceOpen();
    }));
    EXPECT_EQ(audio().musicSeconds(), 0);
}

TEST_F(AudioDeviceTest, TheEffectsDeviceClosesWhenQuietAndOpensForTheNextEffect) {
    SoundSource music;
    music.play("music1");
    advance(1);
    EXPECT_TRUE(audio().effectsDeviceOpen());
    // The device is still open after 1 second of quiet and closed after 2.5.
    advance(1.5);
    EXPECT_FALSE(audio().effectsDeviceOpen());

    // The music goes on through each change of device.
    const auto playsOn = [&] {
        const double at = audio().musicSeconds();
        return opens() && within(10s, [&] { return audio().musicSeconds() > at + 0.2; });
    };
    EXPECT_TRUE(playsOn());
    SoundSource source;
    source.play("sfxHint");
    EXPECT_TRUE(audio().effectsDeviceOpen());
    EXPECT_EQ(audio().effectsHeard(), 1);
    // Longer than the quiet spell that closed the device above, but the effect plays in real time
    // and has not ended.
    advance(3);
    EXPECT_TRUE(audio().effectsDeviceOpen()) << "closed under a playing effect";
    EXPECT_TRUE(playsOn());
    EXPECT_TRUE(within(10s, [&] { return audio().effectsHeard() == 0; }));
    // The short step lets an update find no effect playing before the 2.5 seconds of quiet are
    // stepped.
    advance(0.1);
    advance(2.5);
    EXPECT_FALSE(audio().effectsDeviceOpen());

    // The samples loaded before still play after the device opened again.
    source.play("sfxClick");
    EXPECT_EQ(audio().effectsHeard(), 1);
}

TEST_F(AudioDeviceTest, NothingIsHeardWhilePaused) {
    SoundSource effect;
    SoundSource music;
    effect.play("sfxHint");
    music.play("music1");
    audio().pause(true);
    EXPECT_EQ(audio().effectsHeard(), 0);
    EXPECT_FALSE(audio().musicDeviceOpen());

    SoundSource later;
    later.play("sfxCoins");
    // An effect started in the pause counts as playing for its source, though nothing is heard of
    // it.
    EXPECT_TRUE(later.isPlaying());
    music.play("music2");
    advance(5);
    EXPECT_EQ(audio().effectsHeard(), 0);
    EXPECT_FALSE(audio().musicDeviceOpen());
    // The pause holds the music at its start even as the clock moves on 5 seconds, unlike muting,
    // which lets its place run on.
    EXPECT_EQ(audio().musicSeconds(), 0);

    audio().pause(false);
    // The hint goes on; the effect that started in the pause is never heard, the music is, from its start.
    EXPECT_EQ(audio().effectsHeard(), 1);
    EXPECT_TRUE(audio().musicDeviceOpen());
    EXPECT_LT(audio().musicSeconds(), 0.5);
}

}  // namespace
}  // namespace engine
