/*
 * Runs scripts/serve as a child process on a temporary folder and reaches its services through the
 * files it leaves there. Construction blocks until the settings file exists. After that, settings,
 * keys and the database port are read from their JSON files at each call, and SQL goes through
 * psql. When something fails, the ends of the service logs are added to the message.
 */
#include "support/LiveServices.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/platform/Content.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "support/TestPlatform.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPoll = 10ms;
// 500 polls of 10 ms, so about five seconds at most.
constexpr int kRedirectPolls = 500;

}  // namespace

LiveServices& LiveServices::shared() {
    static LiveServices services;
    return services;
}

// Each insertion goes to the front, so the command is put together from its end: the launcher,
// then env with LUMIGRID_BIN, scripts/serve and --data, then --today when asked for, then the
// caller's options.
LiveServices::LiveServices(std::vector<std::string> options, const std::vector<std::string>& launcher, Today today) {
    if (today == Today::testPlatform) options.insert(options.begin(), {"--today", TestPlatform::kToday});
    options.insert(options.begin(), {"env", "LUMIGRID_BIN=" + ChildProcess::program(""),
                                     sourceRoot() + "/scripts/serve", "--data", folder_.path()});
    options.insert(options.begin(), launcher.begin(), launcher.end());
    process_.emplace(std::move(options));
    // The settings file is the sign that the services are up. There is no time limit: the loop
    // ends when the file appears or the process ends.
    while (!std::filesystem::exists(settingsFile())) {
        if (!process_->running()) throw std::runtime_error("scripts/serve did not start" + logTails());
        std::this_thread::sleep_for(kPoll);
    }
}

LiveServices::~LiveServices() {
    // This runs before the members are destroyed, so the log folder can still be read.
    if (process_ && !process_->running())
        fmt::print(stderr, "scripts/serve ended before the tests did{}\n", logTails());
}

std::string LiveServices::logTails() const {
    constexpr std::size_t kTailBytes = 2000;
    std::string tails;
    std::error_code error;
    // With the error code, a log folder that cannot be opened gives no tails instead of an
    // exception that would hide the failure being reported.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path("logs"), error)) {
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // The minimum keeps the unsigned subtraction from wrapping: 5000 bytes are cut from 3000
        // on, 500 bytes from 0.
        tails += fmt::format("\n--- the end of {}:\n{}", entry.path().filename().string(),
                             text.substr(text.size() - std::min(text.size(), kTailBytes)));
    }
    return tails;
}

std::string LiveServices::setting(std::string_view name) const {
    return engine::Settings(settingsFile()).get(name);
}

std::string LiveServices::key(std::string_view name) const {
    return engine::Settings(folder_.path("keys.json")).get(name);
}

engine::PlatformOptions LiveServices::options() const {
    engine::PlatformOptions options;
    options.settingsFile = settingsFile();
    return options;
}

std::string LiveServices::sql(const std::string& statements, const std::string& database) const {
    const std::string url = fmt::format("postgres://lumigrid:{}@127.0.0.1:{}/{}", key("databasePassword"),
                                        engine::Settings(folder_.path("ports.json")).get("database"), database);
    try {
        // -X keeps a personal psqlrc out, and -qAt leaves bare rows, which callers can compare as
        // they are.
        return ChildProcess::run({"psql", "-XqAt", "-v", "ON_ERROR_STOP=1", "-c", statements, url});
    } catch (const std::runtime_error& error) {
        // The database's log tells a refused connection from a restart or a stop, and says what caused either. A
        // scripts/serve that was killed stops every service and says nothing itself.
        const std::string ended = process_->running() ? "" : "; scripts/serve has ended, which stops every service";
        throw std::runtime_error(error.what() + ended + logTails());
    }
}

void LiveServices::clearScores() const {
    sql("TRUNCATE daily_scores, daily_counts, leader_points, monthly_points");
}

void LiveServices::endMonth() const {
    sql(engine::Content(sourceRoot()).read("server/backend/test/endMonth.sql").value_or(""));
}

void LiveServices::addRivals(const std::string& table, const std::string& language, const std::string& day, int count,
                             int fastestMillis, int stepMillis) const {
    // Rival n gets the time {4} + (n - 1) * {5}: with the defaults 30000, 31000, 32000 and so on.
    // The users are shared by all tables and days, so a later call meets them again, and ON
    // CONFLICT lets it pass over them.
    sql(fmt::format(
        R"(INSERT INTO "_User" ("objectId", username) SELECT 'rival' || n, 'rival' || n FROM generate_series(1, {3}) n
           ON CONFLICT DO NOTHING;
           INSERT INTO daily_scores
           SELECT '{0}', '{1}', '{2}', 'rival' || n, {4} + (n - 1) * {5}, 'rival' || n, 'r' || n, 'Mira ' || n, 1 + n % 40, '0'
           FROM generate_series(1, {3}) n ON CONFLICT DO NOTHING)",
        table, language, day, count, fastestMillis, stepMillis));
}

void LiveServices::pickSocialAccount(const std::string& account) {
    const auto& pages = engine::platform().device().openedUrls();
    if (pages.empty()) throw std::runtime_error("the game has opened no login page");
    pickSocialAccount(pages.back(), account);
    // The click is answered before the game has taken up the redirect, so this waits for the
    // platform to become busy with it. Running out of polls is no error here.
    for (int i = 0; i < kRedirectPolls && !engine::platform().busy(); ++i) std::this_thread::sleep_for(kPoll);
}

void LiveServices::pickSocialAccount(const std::string& page, const std::string& account) {
    engine::HttpRequest click;
    // The page's address must already have a query, since the account is appended with "&".
    click.url = page + "&account=" + account;
    click.followRedirects = true;
    if (!engine::Http::sendBlocking(click).ok())
        throw std::runtime_error("the login page did not lead back to the game");
}
