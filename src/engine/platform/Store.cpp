#include "engine/platform/Store.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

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

bool Store::save() {
    saveWaiting_ = batching_;
    if (batching_ || changed_.empty()) return true;
    int result = execute(database_.get(), "BEGIN IMMEDIATE");
    if (result == SQLITE_OK) result = writeChanges();
    if (result == SQLITE_OK) result = execute(database_.get(), "COMMIT");

    if (result == SQLITE_OK) {
        changed_.clear();
    } else {
        execute(database_.get(), "ROLLBACK");
        if (!failing_) log::error("Cannot save the preferences {}: {}", file_, sqlite3_errstr(result));
    }
    failing_ = result != SQLITE_OK;
    return !failing_;
}

int Store::writeChanges() {
    Statement put(database_.get(), "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
    Statement drop(database_.get(), "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : changed_) {
        const auto found = values_.find(key);
        Statement& statement = found == values_.end() ? drop : put;
        statement.bind(1, key);
        if (found != values_.end()) std::visit([&put](const auto& value) { put.bind(2, value); }, found->second);
        statement.step();
        if (statement.result() != SQLITE_OK) return statement.result();
    }
    return SQLITE_OK;
}

}  // namespace engine
