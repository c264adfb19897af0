// One object of a file in content/scene. A value that is missing or of the wrong kind throws, naming file and key.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "puzzle/rules/PuzzleMode.h"

class SceneValues {
public:
    /// The top object of scene/`name`.json.
    explicit SceneValues(const std::string& name);

    bool has(std::string_view key) const;
    std::string text(std::string_view key) const;
    float number(std::string_view key) const;
    int integer(std::string_view key) const;
    bool flag(std::string_view key) const;
    /// "#RRGGBB" or "#RRGGBBAA".
    engine::Color color(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;
    std::vector<engine::Color> colors(std::string_view key) const;
    std::vector<SceneValues> objects(std::string_view key) const;
    /// A value of an enumeration, by its name.
    template <NamedEnum Enum>
    Enum named(std::string_view key) const {
        const std::optional<Enum> value = enumFromName<Enum>(text(key));
        require(value.has_value(), key, "one of the known names");
        return value.value_or(Enum{});
    }

private:
    SceneValues(const SceneValues& parent, const engine::Json& object);

    const engine::Json& list(std::string_view key) const;
    engine::Color parseColor(std::string_view key, std::string_view text) const;
    void require(bool holds, std::string_view key, std::string_view kind) const;

    std::string file_;
    /// Keeps the whole document alive.
    std::shared_ptr<const engine::Json> object_;
};
