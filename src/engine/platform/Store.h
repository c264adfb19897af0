// The preference store: integers, floats and texts by key. Read from memory; a writer thread of its own saves the
// changes to SQLite in whole transactions, so that a frame never waits for the disk.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A damaged file is set aside and the store starts empty. Throws `std::runtime_error` when the file may be sound
    /// but cannot be opened, since playing on would look like lost progress.
    explicit Store(std::string file);
    /// Saves, and waits until everything is on disk.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A key that is missing, or holds another type, gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    bool has(std::string_view key) const { return values_.contains(key); }
    void remove(std::string_view key);
    void deleteAll();
    const Values& all() const { return values_; }

    /// Hands every change to the writer, which puts them on disk soon after, all or none. Saves handed over while it
    /// writes go to disk together in its next transaction, the latest value of a key winning. After a failure, which
    /// is logged once until a write succeeds again, the writer keeps the changes and tries them again with the next
    /// save.
    void save();
    /// Saves and waits until the writer has tried everything handed over. Tells whether all of it is on disk.
    bool flush();

    /// While it exists, saves wait and then go to disk as one, so that a kill never finds a step half stored.
    class Batch {
    public:
        explicit Batch(Store& store) : store_(store) { store_.batching_ = true; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Store& store_;
    };

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;
    class Writer;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    // These return SQLite's result code.
    int open(const char* lockingMode);
    int load();

    void setAside();

    std::string file_;
    /// Owned by the writer once the file is open.
    Connection database_;
    Values values_;
    std::set<std::string> changed_;
    std::unique_ptr<Writer> writer_;
    bool batching_ = false;
    bool saveWaiting_ = false;
};

}  // namespace engine
