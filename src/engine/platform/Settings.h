// The addresses and keys of settings.json, under the names that the code uses.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    Settings() = default;
    /// Throws `std::runtime_error`, naming the file, unless it holds a JSON object.
    explicit Settings(const std::string& file);

    /// Numbers and booleans read as their JSON text. A service whose address is empty is off.
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    /// Whether the setting is there and not empty.
    bool has(std::string_view name) const { return !get(name).empty(); }
    /// For this run only.
    void set(std::string_view name, std::string value) { values_[std::string(name)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
