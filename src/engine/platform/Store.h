// The preference store: integers, floats and texts by key. Read from memory, saved to SQLite in whole transactions.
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
    /// Saves.
    ~Store();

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

    /// Writes every change or none. After a failure, which is logged, the next save tries them again.
    bool save();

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

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    // These return SQLite's result code.
    int open(const char* lockingMode);
    int load();
    int writeChanges();

    void setAside();

    std::string file_;
    std::unique_ptr<sqlite3, Closer> database_;
    Values values_;
    std::set<std::string> changed_;
    bool failing_ = false;
    bool batching_ = false;
    bool saveWaiting_ = false;
};

}  // namespace engine
