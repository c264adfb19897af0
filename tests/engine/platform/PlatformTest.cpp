/*
 * Checks the platform layer through a TestPlatform that each test builds for itself. The clock
 * moves and posted work runs when a test says so, by `advance`, `skip`, `setDate` and `pump`, so
 * exact times and counts can be expected. The other tests cover what is kept across a restart,
 * which names and addresses are refused, and how settings are read.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "support/TestPlatform.h"

namespace engine {
namespace {

TEST(PlatformTest, HeadlessTimeMovesOnlyWithTheFrames) {
    TestPlatform host({.tickSeed = INT32_MAX, .now = DateTime(2024, 12, 31, 23, 59, 59)});
    EXPECT_EQ(host->clock().tickCount(), INT32_MAX);
    for (int frame = 0; frame < 60; ++frame) host->clock().advance(1.0 / 60);
    EXPECT_EQ(host->clock().utcNow(), DateTime(2025, 1, 1));
    // Sixty frames of 1/60 s make 1000 ticks: the first wraps INT32_MAX to INT32_MIN, the other
    // 999 are added to that.
    EXPECT_EQ(host->clock().tickCount(), INT32_MIN + 999);

    // The date set back and forth, as the network does: the times that the game measures go on as before.
    host->clock().setDate(DateTime(2024, 6, 1));
    host->clock().advance(1);
    host->clock().skip(60);
    EXPECT_EQ(host->clock().utcNow(), DateTime(2024, 6, 1, 0, 1, 1));
    EXPECT_EQ(host->clock().tickCount(), INT32_MIN + 61999);
    // `skip` moves the date and the ticks but not this time: 1 s from the sixty frames and 1 s
    // from `advance(1)` make 2, without the 60 skipped.
    EXPECT_FLOAT_EQ(host->clock().time(), 2);
}

TEST(PlatformTest, PostedWorkRunsInThePumpUnlessItsOwnerIsGone) {
    TestPlatform host;
    const Lifetime owner;
    int runs = 0;
    std::thread([&] {
        // This temporary owner dies at the end of the statement, before the pump, so its 10 must
        // not show in `runs`.
        host->post(Lifetime(), [&] { runs += 10; });
        host->post(owner, [] { throw std::runtime_error("does not stop the rest"); });
        host->post(owner, [&] { ++runs; });
    }).join();
    EXPECT_TRUE(host->busy());
    host->pump();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(host->busy());
}

TEST(PlatformTest, SecretsAndTheDeviceIdSurviveARestartAndStayPrivate) {
    namespace fs = std::filesystem;
    TestPlatform host;
    const std::string id = host->device().uniqueId();
    host->credentials().set("password", "sesame");
    host.restart();
    EXPECT_EQ(host->device().uniqueId(), id);
    EXPECT_EQ(host->credentials().get("password"), "sesame");
    // Compared for equality, so a single extra bit for group or others fails too.
    EXPECT_EQ(fs::status(host.folder().path("credentials.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(PlatformTest, NamesAndAddressesFromOutsideCannotReachFurther) {
    TestPlatform host;
    for (const char* name : {"../x", "a/../../x", "/tmp/x", ""}) EXPECT_FALSE(host->files().write(name, "x")) << name;
    EXPECT_FALSE(host->content().read("../source-root.txt"));
    EXPECT_TRUE(host->files().write("avatars/1.png", "x"));
    EXPECT_FALSE(host->device().openUrl("file:///etc/passwd"));
    EXPECT_TRUE(host->device().openUrl("https://example.org/"));
}

TEST(PlatformTest, TheSettingsFileDecidesReachabilityAndMustBeReadable) {
    const TempDir folder;
    EXPECT_FALSE(TestPlatform()->device().reachable());
    const std::string good = folder.write("good.json", R"({"prefixRoot": "http://127.0.0.1:9/api/"})");
    EXPECT_TRUE(TestPlatform({.settingsFile = good})->device().reachable());

    // Broken JSON, a missing file and a folder in place of a file: the message must name the path
    // in each case.
    for (const std::string& bad : {folder.write("bad.json", "[1"), folder.path("absent.json"), folder.path()}) {
        EXPECT_THAT([&] { TestPlatform({.settingsFile = bad}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad)));
    }
}

TEST(PlatformTest, WithoutADeviceAClipStillLastsItsLength) {
    TestPlatform host;
    SoundSource source;
    source.play("sfxHint");
    const float length = host->audio().length("sfxHint");
    EXPECT_NEAR(length, 1.5, 0.5);
    // Stops 0.01 s short of the end; the next step of 0.02 s goes 0.01 s past it.
    host->clock().advance(length - 0.01);
    EXPECT_TRUE(source.isPlaying());
    host->clock().advance(0.02);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine
