#include "support/LiveServices.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/platform/Content.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPoll = 10ms;
constexpr int kRedirectPolls = 500;

pid_t spawn(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t process = 0;
    if (posix_spawnp(&process, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        throw std::runtime_error("cannot run " + arguments[0]);
    }
    return process;
}

}  // namespace

LiveServices& LiveServices::shared() {
    static LiveServices services;
    return services;
}

LiveServices::LiveServices(std::vector<std::string> options) {
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The death signal ends the services also when a test crashes.
    options.insert(options.begin(), {"setpriv", "--pdeathsig=TERM", "env", "LUMIGRID_BIN=" + programs,
                                     sourceRoot() + "/scripts/serve", "--data", folder_.path()});
    process_ = spawn(std::move(options));
    while (!std::filesystem::exists(settingsFile())) {
        if (waitpid(process_, nullptr, WNOHANG) != 0) throw std::runtime_error("scripts/serve did not start");
        std::this_thread::sleep_for(kPoll);
    }
}

LiveServices::~LiveServices() {
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
}

std::string LiveServices::setting(std::string_view name) const {
    return engine::Settings(settingsFile()).get(name);
}

engine::PlatformOptions LiveServices::options() const {
    engine::PlatformOptions options;
    options.settingsFile = settingsFile();
    return options;
}

std::string LiveServices::sql(const std::string& statements, const std::string& database) const {
    const std::string url = fmt::format("postgres://lumigrid:{}@127.0.0.1:{}/{}",
                                        engine::Settings(folder_.path("keys.json")).get("databasePassword"),
                                        engine::Settings(folder_.path("ports.json")).get("database"), database);
    int status = 0;
    waitpid(spawn({"psql", "-XqAt", "-v", "ON_ERROR_STOP=1", "-o", folder_.path("rows.txt"), "-c", statements, url}),
            &status, 0);
    if (status != 0) throw std::runtime_error("the database refused: " + statements);
    std::string rows = engine::Content(folder_.path()).read("rows.txt").value_or("");
    if (rows.ends_with('\n')) rows.pop_back();
    return rows;
}

void LiveServices::clearScores() const {
    sql("TRUNCATE daily_scores, daily_counts, leader_points, monthly_points");
}

void LiveServices::endMonth() const {
    sql(engine::Content(sourceRoot()).read("server/backend/test/endMonth.sql").value_or(""));
}

void LiveServices::addRivals(const std::string& table, const std::string& language, const std::string& day, int count,
                             int fastestMillis, int stepMillis) const {
    sql(fmt::format(
        R"(INSERT INTO "_User" ("objectId", username) SELECT 'rival' || n, 'rival' || n FROM generate_series(1, {3}) n
           ON CONFLICT DO NOTHING;
           INSERT INTO daily_scores
           SELECT '{0}', '{1}', '{2}', 'rival' || n, {4} + (n - 1) * {5}, 'rival' || n, 'r' || n, 'Rival ' || n, 1 + n % 40, '0'
           FROM generate_series(1, {3}) n ON CONFLICT DO NOTHING)",
        table, language, day, count, fastestMillis, stepMillis));
}

void LiveServices::pickSocialAccount(const std::string& account) {
    const auto& pages = engine::platform().device().openedUrls();
    if (pages.empty()) throw std::runtime_error("the game has opened no login page");
    engine::HttpRequest click;
    click.url = pages.back() + "&account=" + account;
    click.followRedirects = true;
    if (!engine::Http::sendBlocking(click).ok())
        throw std::runtime_error("the login page did not lead back to the game");
    for (int i = 0; i < kRedirectPolls && !engine::platform().busy(); ++i) std::this_thread::sleep_for(kPoll);
}
