#include "engine/platform/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/Disk.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class StoreTest : public testing::Test {
protected:
    TempDir folder;
    std::string file = folder.path("preferences.db");
    LogCapture captured;
};

/// While it exists no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit nothing{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit limit_{};
};

TEST_F(StoreTest, KeepsTypedValuesAndRemovals) {
    const Store::Values expected{{"int", -3}, {"float", 2.f}, {"'; --", std::string("12\0Ё", 5)}, {"empty", ""}};
    {
        Store store(file);
        store.setInt("wiped", 1);
        store.save();
        store.deleteAll();
        store.setInt("removed", 1);
        store.save();
        store.remove("removed");
        store.setInt("int", -3);
        store.setFloat("float", 2);
        store.setString("'; --", std::string("12\0Ё", 5));
        store.setString("empty", "");
    }
    const Store store(file);
    EXPECT_EQ(store.all(), expected);
    EXPECT_EQ(store.getString("int", "other type"), "other type");
}

TEST_F(StoreTest, AKilledProcessLeavesAWholeSave) {
    for (int saves = 1; saves < 40; saves += 7) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Store store(file);
            for (int round = store.getInt("round") + 1;; ++round) {
                store.setInt("round", round);
                store.setString("record", std::string(20000, 'x') + std::to_string(round));
                if (!store.save() || write(reports[1], &round, sizeof round) < 0) _exit(1);
            }
        }
        close(reports[1]);
        int saved = 0;
        for (int i = 0; i < saves; ++i) EXPECT_GT(read(reports[0], &saved, sizeof saved), 0);
        usleep(saves * 20);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(reports[0]);

        const Store store(file);
        EXPECT_GE(store.getInt("round"), saved);
        EXPECT_TRUE(store.getString("record").ends_with('x' + std::to_string(store.getInt("round"))));
    }
    EXPECT_THAT(captured.errors, testing::IsEmpty());
}

TEST_F(StoreTest, AFullDiskIsLoggedOnceAndCostsNothing) {
    Store(file).setInt("coins", 10);
    std::optional<Store> store;
    bool saved = false;
    {
        const FullDisk full;
        store.emplace(file);
        store->setInt("coins", store->getInt("coins") + 5);
        saved = store->save() || store->save();
    }
    EXPECT_FALSE(saved);
    EXPECT_THAT(captured.errors, testing::ElementsAre(testing::HasSubstr("Cannot save the preferences")));

    EXPECT_TRUE(store->save());
    store.reset();
    EXPECT_EQ(Store(file).getInt("coins"), 15);
}

TEST_F(StoreTest, DamagedFilesAreSetAsideUnchanged) {
    Store(file).setString("record", std::string(20000, 'x'));
    const std::string sound = disk::read(file).value();
    const std::pair<const char*, std::string> cases[] = {{".damaged", std::string(5000, '?')},
                                                         {".damaged-2", sound.substr(0, sound.size() / 2)}};
    for (const auto& [suffix, bytes] : cases) {
        folder.write("preferences.db", bytes);
        Store store(file);
        EXPECT_TRUE(store.all().empty());
        store.setInt("fresh", 1);
        EXPECT_TRUE(store.save());
        EXPECT_TRUE(disk::read(file + suffix) == bytes) << suffix;
    }
    EXPECT_EQ(captured.errors.size(), 2u);
}

}  // namespace
}  // namespace engine
