// The real local services (database, backend, stand-in social network, relay), run by scripts/serve for the tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PlatformOptions.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

class LiveServices {
public:
    /// Started at the first call and stopped when the program ends. Its tables keep what earlier tests posted, so give
    /// each test a day or a language of its own, or call `clearScores`.
    static LiveServices& shared();

    /// Whose today the daily tables take: that of `TestPlatform`, or the machine's, for games on its clock.
    enum class Today { testPlatform, machine };

    /// Services of one's own, which take some seconds to start. Throws `std::runtime_error` when they do not.
    /// `launcher` goes before the command, to run it elsewhere (`Machines::onHost`).
    explicit LiveServices(std::vector<std::string> options = {}, const std::vector<std::string>& launcher = {},
                          Today today = Today::testPlatform);
    /// Says why, should the services have given up before.
    ~LiveServices();
    LiveServices(const LiveServices&) = delete;
    LiveServices& operator=(const LiveServices&) = delete;

    std::string settingsFile() const { return folder_.path("settings.json"); }
    std::string setting(std::string_view name) const;
    /// One of the keys that the services made at their first start.
    std::string key(std::string_view name) const;
    /// Options for a platform or a game that uses these services.
    engine::PlatformOptions options() const;

    /// Runs statements on the backend's database and answers the rows, one a line with "|" between the columns.
    std::string sql(const std::string& statements, const std::string& database = "postgres") const;
    void clearScores() const;
    /// Turns the current month of the leader-points boards into last month.
    void endMonth() const;
    /// Fills a day with `count` players named "Mira 1" and so on, `stepMillis` apart from `fastestMillis` on.
    void addRivals(const std::string& table, const std::string& language, const std::string& day, int count,
                   int fastestMillis = 30000, int stepMillis = 1000) const;

    /// Does what a person would on the login page that the game last opened: picks a test account ("1001" to "1004",
    /// of which the first three are friends) or "none". The game hears of it on a later frame, which on a busy machine
    /// may come after every reply has been delivered, so wait for the login's own answer.
    static void pickSocialAccount(const std::string& account);
    /// The same on a login page that a game in another process opened, which hears of it by itself.
    static void pickSocialAccount(const std::string& page, const std::string& account);

private:
    /// The last lines of each service's log, to say why one did not start.
    std::string logTails() const;

    TempDir folder_;
    /// Asking whether it still runs reaps it once it has ended.
    mutable std::optional<ChildProcess> process_;
};
