#include "engine/platform/Store.h"

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Disk.h"

namespace engine {
namespace {

constexpr int kBusyMilliseconds = 1000;

/// A prepared statement. After a failure every further call does nothing and `result` keeps the cause.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : result_(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)) {}
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int result() const { return result_; }

    void bind(int index, int value) { sqlite3_bind_int(handle_, index, value); }
    void bind(int index, float value) { sqlite3_bind_double(handle_, index, value); }
    void bind(int index, const std::string& value) {
        sqlite3_bind_text64(handle_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// Tells whether there is a row to read. At the end the statement is ready to run again.
    bool step() {
        if (result_ != SQLITE_OK) return false;
        if (sqlite3_step(handle_) == SQLITE_ROW) return true;
        result_ = sqlite3_reset(handle_);
        return false;
    }

    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : std::string();
    }

    Store::Value value(int column) const {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle_, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle_, column));
            default: return text(column);
        }
    }

private:
    sqlite3_stmt* handle_ = nullptr;
    int result_;
};

int execute(sqlite3* database, const std::string& sql) {
    return sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
}

int checkIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.step()) return check.result();
    return check.text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

/// SQLITE_ERROR stands for a database with other tables than ours.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

}  // namespace

void Store::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

/// Owns the connection and writes on a thread of its own what the store hands over. Everything but the connection is
/// shared with the game's thread under `mutex_`.
class Store::Writer {
public:
    Writer(Connection database, std::string file)
        : database_(std::move(database)), file_(std::move(file)), thread_([this] { run(); }) {}

    /// Writes what was handed over before it stops.
    ~Writer() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        asked_.notify_one();
        thread_.join();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Takes the changed keys' values from the store and empties `changed`.
    void handOver(const Values& values, std::set<std::string>& changed) {
        const std::lock_guard lock(mutex_);
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            Change& change = pending_[key];
            if (found == values.end()) {
                change.reset();
            } else {
                change = found->second;
            }
        }
        changed.clear();
        // Changes kept from a failed write are tried again with every save.
        if (pending_.empty()) return;
        ++requested_;
        asked_.notify_one();
    }

    bool flush() {
        std::unique_lock lock(mutex_);
        const std::uint64_t target = requested_;
        answered_.wait(lock, [&] { return attempted_ >= target; });
        return !failing_;
    }

private:
    /// A key's new value, or none for a removed key.
    using Change = std::optional<Value>;
    using Changes = std::map<std::string, Change, std::less<>>;

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            asked_.wait(lock, [this] { return stopping_ || attempted_ != requested_; });
            if (attempted_ == requested_) return;
            const std::uint64_t covered = requested_;
            Changes changes = std::exchange(pending_, {});
            lock.unlock();
            const int result = write(changes);
            lock.lock();
            if (result != SQLITE_OK) {
                if (!failing_) log::error("Cannot save the preferences {}: {}", file_, sqlite3_errstr(result));
                // What was handed over meanwhile is newer and stays.
                pending_.merge(changes);
            }
            failing_ = result != SQLITE_OK;
            attempted_ = covered;
            answered_.notify_all();
        }
    }

    int write(const Changes& changes) {
        sqlite3* database = database_.get();
        int result = execute(database, "BEGIN IMMEDIATE");
        if (result == SQLITE_OK) result = writeChanges(changes);
        if (result == SQLITE_OK) result = execute(database, "COMMIT");
        if (result != SQLITE_OK) execute(database, "ROLLBACK");
        return result;
    }

    int writeChanges(const Changes& changes) {
        Statement put(database_.get(), "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
        Statement drop(database_.get(), "DELETE FROM preferences WHERE key = ?");
        for (const auto& [key, change] : changes) {
            Statement& statement = change ? put : drop;
            statement.bind(1, key);
            if (change) std::visit([&put](const auto& value) { put.bind(2, value); }, *change);
            statement.step();
            if (statement.result() != SQLITE_OK) return statement.result();
        }
        return SQLITE_OK;
    }

    Connection database_;
    const std::string file_;
    std::mutex mutex_;
    std::condition_variable asked_;
    std::condition_variable answered_;
    Changes pending_;
    /// Counts the saves that handed something over, and those that the writer has tried.
    std::uint64_t requested_ = 0;
    std::uint64_t attempted_ = 0;
    bool failing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Store::Store(std::string file) : file_(std::move(file)) {
    int result = open("NORMAL");
    // A full disk has no room for the shared index of the journal. Exclusive locking does without it.
    if (result == SQLITE_IOERR || result == SQLITE_FULL) result = open("EXCLUSIVE");
    if (meansDamage(result)) {
        setAside();
        result = open("NORMAL");
    }
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("Cannot open the preferences {}: {}", file_, sqlite3_errstr(result)));
    }
    writer_ = std::make_unique<Writer>(std::move(database_), file_);
}

Store::~Store() {
    save();
}

int Store::open(const char* lockingMode) {
    database_.reset();
    sqlite3* database = nullptr;
    int result = sqlite3_open(file_.c_str(), &database);
    database_.reset(database);
    if (result != SQLITE_OK) return result;

    // Until the file has proved sound, closing it must not write the journal back into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    result = execute(database, fmt::format("PRAGMA locking_mode = {}", lockingMode));
    if (result == SQLITE_OK) result = checkIntegrity(database);
    if (result == SQLITE_OK) result = load();
    if (result == SQLITE_OK) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return result;
}

int Store::load() {
    // With a write-ahead journal, NORMAL never damages the file and spares each save a wait for the disk. A cache of
    // 16 MB holds a save of a long-played record whole (some MB), which the default one spills page by page.
    const int result = execute(database_.get(),
                               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -16384;"
                               "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    if (result != SQLITE_OK) return result;
    values_.clear();
    Statement rows(database_.get(), "SELECT key, value FROM preferences");
    while (rows.step()) values_.emplace(rows.text(0), rows.value(1));
    return rows.result();
}

void Store::setAside() {
    database_.reset();
    const std::string aside = disk::asideName(file_);
    if (std::rename(file_.c_str(), aside.c_str()) != 0) {
        throw std::runtime_error(fmt::format("The preferences {} are damaged and cannot be set aside", file_));
    }
    for (const char* suffix : {"-wal", "-shm"}) std::rename((file_ + suffix).c_str(), (aside + suffix).c_str());
    log::error("The preferences could not be read and were set aside as {}", aside);
}

template <class T>
const T* Store::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Store::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_.insert(entry->first);
}

void Store::remove(std::string_view key) {
    std::string name(key);
    if (values_.erase(name) > 0) changed_.insert(std::move(name));
}

void Store::deleteAll() {
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
}

Store::Batch::~Batch() {
    store_.batching_ = false;
    if (store_.saveWaiting_) store_.save();
}

void Store::save() {
    saveWaiting_ = batching_;
    if (!batching_) writer_->handOver(values_, changed_);
}

bool Store::flush() {
    save();
    return writer_->flush();
}

}  // namespace engine
