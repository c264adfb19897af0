// Writes, reads and fingerprints the stored records.
#include <algorithm>
#include <charconv>
#include <deque>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/records/StoredMembers.h"
#include "engine/base/Json.h"

using engine::Json;

namespace {

template <class T>
concept List = requires(T& list) { list.emplace_back(); };

/// Writes straight to text: a long-played record has thousands of nodes, and is saved in the middle of a round.
class Writer {
public:
    template <class Record>
    static std::string text(const Record& record, FatUser::SavedTrees* trees = nullptr, std::size_t reserve = 0) {
        Writer writer;
        writer.trees_ = trees;
        writer.out_.reserve(reserve);
        writer.write(record);
        if (trees) trees->valid = true;
        return std::move(writer.out_);
    }

    template <class T>
    void operator()(std::string_view name, const T& member) {
        separate();
        out_ += '"';
        out_ += name;
        out_ += "\":";
        write(member);
    }

private:
    void separate() {
        if (out_.back() != '{' && out_.back() != '[') out_ += ',';
    }

    /// The phone's tree comes first, then the tablet's.
    void write(const std::deque<Stats2::ByLanguage>& tree) {
        if (!trees_) return writeList(tree);
        const std::size_t index = tree_++;
        const std::uint64_t revision = Stats2::Counter::revision();
        if (trees_->valid && trees_->revision == revision && trees_->sizes[index] == tree.size()) {
            out_ += trees_->text[index];
            return;
        }
        if (index == 0) trees_->valid = false;
        const std::size_t start = out_.size();
        writeList(tree);
        trees_->revision = revision;
        trees_->sizes[index] = tree.size();
        trees_->text[index].assign(out_, start);
    }

    template <class T>
    void writeList(const T& value) {
        out_ += '[';
        for (const auto& item : value) {
            separate();
            write(item);
        }
        out_ += ']';
    }

    template <class T>
    void write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            out_ += value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, Stats2::Counter>) {
            write(value.get());
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            char digits[sizeof "-9223372036854775808"];
            const char* end = std::to_chars(digits, std::end(digits), static_cast<std::int64_t>(value)).ptr;
            out_.append(digits, static_cast<std::size_t>(end - digits));
        } else if constexpr (std::is_same_v<T, std::string>) {
            out_ += engine::json::dump(Json(value));
        } else if constexpr (List<T>) {
            writeList(value);
        } else {
            out_ += '{';
            stored::members(value, *this);
            out_ += '}';
        }
    }

    std::string out_;
    FatUser::SavedTrees* trees_ = nullptr;
    std::size_t tree_ = 0;
};

/// A value of the wrong type or out of range leaves its member as it is, and the rest of the record is still read.
struct Reader {
    const Json& object;

    template <class T>
    void operator()(std::string_view name, T& member) const {
        read(engine::json::member(object, name), member);
    }

    template <class T>
    static void read(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (json.is_boolean()) value = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            const bool fits = json.is_number_unsigned()
                                  ? std::in_range<T>(json.get<std::uint64_t>())
                                  : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
            if (fits) value = json.get<T>();
        } else if constexpr (std::is_same_v<T, Stats2::Counter>) {
            std::uint32_t number = value;
            read(json, number);
            value = number;
        } else if constexpr (std::is_enum_v<T>) {
            // An unknown mode is kept as it is: a later version of the game may have written it.
            int number = static_cast<int>(value);
            read(json, number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_string()) value = json.get<std::string>();
        } else if constexpr (List<T>) {
            readList(json, value);
        } else {
            Reader reader{json};
            stored::members(value, reader);
        }
    }

    template <class T>
    static void readList(const Json& json, T& list) {
        if (!json.is_array()) return;
        for (const Json& entry : json) {
            typename T::value_type item{};
            if (std::is_class_v<decltype(item)> && !entry.is_object()) continue;
            read(entry, item);
            list.push_back(std::move(item));
        }
    }
};

/// FNV-1a over whole values, cheap enough for every frame. Any change of a single value changes it. The statistics
/// trees are not read: their counters report every change through `Stats2::Counter::revision`, which `fingerprint`
/// takes in.
struct Fingerprint {
    static constexpr std::uint64_t kBasis = 14695981039346656037ULL;
    static constexpr std::uint64_t kPrime = 1099511628211ULL;

    std::uint64_t hash = kBasis;

    template <class T>
    void operator()(const char* name, const T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            hash = (hash ^ static_cast<std::uint64_t>(value)) * kPrime;
        } else if constexpr (std::is_same_v<T, std::deque<Stats2::ByLanguage>>) {
            (*this)(name, value.size());
        } else if constexpr (std::is_same_v<T, std::string> || List<T>) {
            (*this)(name, value.size());
            for (const auto& item : value) (*this)(name, item);
        } else {
            stored::members(value, *this);
        }
    }
};

}  // namespace

std::string FatUser::toJson() const {
    return Writer::text(*this);
}

std::string FatUser::toJsonReusingTrees() {
    const std::size_t last = savedTrees_.text[0].size() + savedTrees_.text[1].size();
    return Writer::text(*this, &savedTrees_, last + last / 16 + 4096);
}

std::optional<FatUser> FatUser::parse(std::string_view json) {
    const Json object = engine::json::parse(json);
    if (!object.is_object()) return std::nullopt;
    FatUser user;
    Reader::read(object, user);
    // Levels start at 1, so a lower one is out of range and reads as the default, like any other.
    user.wtf._level = std::max(user.wtf._level, SlimUser::WTF{}._level);
    return user;
}

std::uint64_t FatUser::fingerprint() const {
    Fingerprint fingerprint;
    stored::members(*this, fingerprint);
    fingerprint("revision", Stats2::Counter::revision());
    return fingerprint.hash;
}

std::string CachedState::toJson() const {
    return Writer::text(*this);
}

CachedState CachedState::fromJson(std::string_view json) {
    CachedState cache;
    Reader::read(engine::json::parse(json), cache);
    return cache;
}
