/*
 * Checks that a Store brings its values back from disk after a normal close, a kill in mid-save, a
 * full disk and a damaged file. Changes are made in memory, handed to a writer by `save`, and
 * known to be on disk once `flush` returns true; closing the store writes what is left. Most
 * checks therefore open the file again and compare what a new Store reads. KillAtWrite and
 * FullDisk cause the failures below SQLite, so the store itself runs unaltered, and `captured`
 * shows which errors it logged.
 */
#include "engine/platform/Store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>

#include "engine/platform/Disk.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class StoreTest : public testing::Test {
protected:
    TempDir folder;
    // Built from `folder`, so it must stay declared after it: members are initialized in the order
    // of declaration.
    std::string file = folder.path("preferences.db");
    LogCapture captured;
};

/// The database and its journal each have methods of their own.
struct CountedMethods {
    // The table that the real `xOpen` gave to the file; null marks a free slot.
    const sqlite3_io_methods* real = nullptr;
    // A copy of that table in which only `xWrite` differs. Opened files point here, so it must
    // stay at a fixed address.
    sqlite3_io_methods counted{};
};

/// In a child process: kills it just before its nth write to any file of the store, once armed.
class KillAtWrite {
public:
    // Copies the default VFS, replaces its name and `xOpen`, and registers the copy as the new
    // default. Only files opened afterwards are counted, so this must come before the Store is
    // made.
    static void install() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "kill-at-write";
        vfs_.xOpen = open;
        sqlite3_vfs_register(&vfs_, 1);
    }

    // With 1 the very next write kills the process; with 3 two writes go through and the third
    // does not. At 0, the initial value, nothing is killed.
    static void arm(int writes) { writesLeft_ = writes; }

private:
    // Lets the real VFS open the file, then swaps the file's method table for the counting copy.
    // The first file of a kind claims a free slot; later files with the same table find that slot
    // again.
    static int open(sqlite3_vfs* /*self*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        const int result = real_->xOpen(real_, name, file, flags, outFlags);
        // Without a method table there is nothing to swap, so the result goes back as it came.
        if (result != SQLITE_OK || file->pMethods == nullptr) return result;
        for (CountedMethods& methods : methods_) {
            if (methods.real == nullptr) {
                methods.real = file->pMethods;
                methods.counted = *file->pMethods;
                methods.counted.xWrite = write;
            }
            if (methods.real == file->pMethods) {
                file->pMethods = &methods.counted;
                return result;
            }
        }
        ADD_FAILURE() << "too many kinds of file";
        return result;
    }

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (writesLeft_ > 0 && --writesLeft_ == 0) raise(SIGKILL);
        // A file gets here only through a `counted` table that `open` gave it, so the search finds
        // its slot, and with it the real method to pass the write on to.
        const auto* methods =
            std::ranges::find(methods_, file->pMethods, [](const CountedMethods& m) { return &m.counted; });
        return methods->real->xWrite(file, data, amount, offset);
    }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline std::array<CountedMethods, 4> methods_{};
    static inline int writesLeft_ = 0;
};

/// While it exists no file can grow, as on a full disk.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // leaves the write to fail with an error that the store can handle, so the signal is dealt
    // with before the limit is set.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit goes to 0. The hard limit stays, since an ordinary process could not
        // raise it again in the destructor.
        const rlimit nothing{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit goes back first: with the old handler in place and the limit still 0, a write
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit limit_{};
};

TEST_F(StoreTest, KeepsTypedValuesAndRemovals) {
    // The explicit 5 keeps the zero byte: two digits, the zero and the two bytes of Ё. Without it
    // the string would end after "12". The quote in the key would break a statement put together
    // from text.
    const Store::Values expected{{"int", -3}, {"float", 2.f}, {"'; --", std::string("12\0Ё", 5)}, {"empty", ""}};
    {
        Store store(file);
        store.setInt("wiped", 1);
        store.save();
        store.deleteAll();
        store.setInt("removed", 1);
        store.save();
        // Both "wiped" and "removed" had been saved, so their removal has to reach the file too.
        // What follows the last `save` is written when the store closes at the end of this block.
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
    // A record of several pages, and the number of the round that wrote it.
    const auto record = [](int round) { return std::string(20000, 'x') + std::to_string(round); };
    const auto write = [&](Store& store, int round) {
        store.setInt("round", round);
        store.setString("record", record(round));
    };
    {
        Store first(file);
        write(first, 0);
    }
    int round = 0;
    int writes = 1;
    // Each child is killed one write later into its save, until one finishes it.
    for (;; ++writes) {
        // No Store is open in the parent here: a SQLite connection must not be carried across a
        // fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillAtWrite::install();
            Store store(file);
            write(store, round + 1);
            // Armed only now, so writes made while the store was opened do not count.
            KillAtWrite::arm(writes);
            // `_exit` runs no destructors, so the child neither closes the store, which would
            // write again, nor removes the folder that the parent still uses.
            _exit(store.flush() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "write " << writes;

        const Store store(file);
        const int saved = store.getInt("round");
        // A kill before the commit leaves the old round, one after it the new. Either will do, as
        // long as the record carries the same number.
        EXPECT_TRUE(saved == round || saved == round + 1) << "write " << writes;
        EXPECT_TRUE(store.getString("record") == record(saved)) << "write " << writes;
        round = saved;
        if (!killed) break;
    }
    // The loop ends at the first child that is not killed, so more than 3 means that at least
    // three kills fell within the save.
    EXPECT_GT(writes, 3) << "the kills came before the save";
    EXPECT_THAT(captured.errors, testing::IsEmpty());
}

TEST_F(StoreTest, AFullDiskIsLoggedOnceAndCostsNothing) {
    // The temporary store closes at the end of the statement, which puts the 10 on disk.
    Store(file).setInt("coins", 10);
    std::optional<Store> store;
    bool saved = false;
    {
        const FullDisk full;
        // Opened with the limit in force, yet kept in the optional, so that the same store can
        // save once the limit is lifted.
        store.emplace(file);
        store->setInt("coins", store->getInt("coins") + 5);
        store->setInt("lives", 3);
        saved = store->flush();
        // Handed over after a failure, and while the writer fails again: the kept changes go with these, the newer
        // values winning.
        for (int level = 1; level <= 20; ++level) {
            store->setInt("coins", store->getInt("coins") + 1);
            store->setString("record", std::string(100000, 'x') + std::to_string(level));
            store->setInt("level", level);
            store->save();
        }
        saved = saved || store->flush();
    }
    EXPECT_FALSE(saved);
    EXPECT_THAT(captured.errors, testing::ElementsAre(testing::HasSubstr("Cannot save the preferences")));

    EXPECT_TRUE(store->flush());
    store.reset();
    const Store onDisk(file);
    EXPECT_EQ(onDisk.all().size(), 4U);
    // 10 on disk, 5 from the first failed save and 1 from each of the 20 levels. "lives" was set
    // only before the first failure, so it shows that the changes of a failed save are kept.
    EXPECT_EQ(onDisk.getInt("coins"), 35);
    EXPECT_EQ(onDisk.getInt("lives"), 3);
    EXPECT_EQ(onDisk.getInt("level"), 20);
    EXPECT_TRUE(onDisk.getString("record") == std::string(100000, 'x') + "20");
}

TEST_F(StoreTest, WhatIsHandedOverReachesTheDiskInOrder) {
    // Saves in quick succession meet a writer still busy with a large value, so some go to disk together.
    const auto record = [](int round) { return std::string(300000, 'x') + std::to_string(round); };
    Store store(file);
    for (int round = 0; round < 40; ++round) {
        store.setInt("round", round);
        store.setString("record", record(round));
        store.setInt("passing", round);
        store.save();
        store.remove("passing");
        store.save();
    }
    EXPECT_TRUE(store.flush());
    {
        // A second connection reads what a kill would leave now.
        const Store onDisk(file);
        // Only "round" and "record" may be left: were a removal of "passing" overtaken by the save
        // before it, there would be a third.
        EXPECT_EQ(onDisk.all().size(), 2U);
        EXPECT_EQ(onDisk.getInt("round"), 39);
        EXPECT_TRUE(onDisk.getString("record") == record(39));
    }

    // Checkpoints keep the journal from growing with each save: without them it would hold every record written.
    for (int round = 40; round < 80; ++round) {
        store.setString("record", record(round));
        EXPECT_TRUE(store.flush());
    }
    // The 40 flushed records of 300,000 bytes come to 12 MB, well over this limit. The size is
    // taken with the store open, since SQLite removes this file when the last connection closes.
    EXPECT_LT(std::filesystem::file_size(file + "-wal"), 8'000'000U);
    EXPECT_THAT(captured.errors, testing::IsEmpty());
}

TEST_F(StoreTest, DamagedFilesAreSetAsideUnchanged) {
    Store(file).setString("record", std::string(20000, 'x'));
    const std::string sound = disk::read(file).value();
    // The first case has no database header at all, the second is a database cut in half. Their
    // order matters: the second finds the name ".damaged" taken and gets a number.
    const std::pair<const char*, std::string> cases[] = {{".damaged", std::string(5000, '?')},
                                                         {".damaged-2", sound.substr(0, sound.size() / 2)}};
    for (const auto& [suffix, bytes] : cases) {
        folder.write("preferences.db", bytes);
        Store store(file);
        EXPECT_TRUE(store.all().empty());
        store.setInt("fresh", 1);
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(disk::read(file + suffix) == bytes) << suffix;
    }
    EXPECT_EQ(captured.errors.size(), 2u);
}

}  // namespace
}  // namespace engine
