/*
 * Loads one JSON file of the content and hands out its members as checked C++ values. The public
 * constructor reads and parses the file once, and objects() then makes further SceneValues that
 * look at nested objects of that same parsed document. The typed getters look a member up, give
 * the result of a type test to require(), which throws on a mismatch, and only then convert the
 * value.
 */
#include "core/settings/SceneValues.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"

using engine::Json;
using engine::json::member;

SceneValues::SceneValues(const std::string& name) : file_("scene/" + name + ".json") {
    const auto text = engine::platform().content().read(file_);
    if (!text) throw std::runtime_error(file_ + " is missing from the content");
    std::string error;
    object_ = std::make_shared<const Json>(engine::json::parse(*text, &error));
    // A valid document whose top is a list or a plain value is refused here too, since the getters
    // look members up by key.
    if (!object_->is_object()) throw std::runtime_error(file_ + " is not a JSON object. " + error);
}

// The aliasing constructor of shared_ptr points at the nested object but shares ownership of the
// whole document, so a nested SceneValues outlives its parent. `object` must lie inside the
// parent's document.
SceneValues::SceneValues(const SceneValues& parent, const Json& object)
    : file_(parent.file_), object_(parent.object_, &object) {}

// `kind` ends the message, as in: scene/menu.json: "speed" must be a number. For a nested object
// the message has its own key, without the path to it.
void SceneValues::require(bool holds, std::string_view key, std::string_view kind) const {
    if (!holds) throw std::runtime_error(fmt::format("{}: \"{}\" must be {}", file_, key, kind));
}

// A member written as null counts as absent.
bool SceneValues::has(std::string_view key) const {
    return !member(*object_, key).is_null();
}

std::string SceneValues::text(std::string_view key) const {
    require(member(*object_, key).is_string(), key, "a text");
    return engine::json::getString(*object_, key);
}

float SceneValues::number(std::string_view key) const {
    require(member(*object_, key).is_number(), key, "a number");
    return static_cast<float>(engine::json::getDouble(*object_, key));
}

int SceneValues::integer(std::string_view key) const {
    // A value written 3.0 is parsed as floating point and is refused here, while number() takes
    // both 3 and 3.0.
    require(member(*object_, key).is_number_integer(), key, "a whole number");
    return engine::json::getInt(*object_, key);
}

bool SceneValues::flag(std::string_view key) const {
    require(member(*object_, key).is_boolean(), key, "true or false");
    return engine::json::getBool(*object_, key);
}

engine::Color SceneValues::parseColor(std::string_view key, std::string_view text) const {
    const auto color = engine::Color::parse(text);
    require(color.has_value(), key, "written #RRGGBB or #RRGGBBAA");
    // require() has already thrown when the parse failed, so the fallback colour is never handed
    // out.
    return color.value_or(engine::Color());
}

engine::Color SceneValues::color(std::string_view key) const {
    return parseColor(key, text(key));
}

// The reference points into the shared document, so it is valid only while some SceneValues of
// that document lives.
const Json& SceneValues::list(std::string_view key) const {
    const Json& value = member(*object_, key);
    require(value.is_array(), key, "a list");
    return value;
}

std::vector<std::string> SceneValues::texts(std::string_view key) const {
    std::vector<std::string> result;
    for (const Json& item : list(key)) {
        require(item.is_string(), key, "a list of texts");
        result.push_back(item.get<std::string>());
    }
    return result;
}

std::vector<engine::Color> SceneValues::colors(std::string_view key) const {
    std::vector<engine::Color> result;
    for (const std::string& item : texts(key)) result.push_back(parseColor(key, item));
    return result;
}

std::vector<SceneValues> SceneValues::objects(std::string_view key) const {
    std::vector<SceneValues> result;
    for (const Json& item : list(key)) {
        require(item.is_object(), key, "a list of objects");
        // The constructor is private, so the object is made here and moved in; emplace_back could
        // not reach it.
        result.push_back(SceneValues(*this, item));
    }
    return result;
}
