/*
 * Takes one command line from JSON text to JSON answer: the line is parsed, its verb picks a query
 * or an action on the driver, and errors are gathered at the end. Queries return a field of their
 * own and run no frame through the driver, while actions return an empty object. A failed check
 * throws, and `answer` turns the exception into an entry of `errors`.
 */
#include "drive/Protocol.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/GenerateCommand.h"
#include "drive/RoundCommand.h"
#include "engine/base/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"

namespace drive {
namespace {

using engine::Json;
namespace json = engine::json;

// At 60 frames a second the longest wait comes to 5,184,000 frames.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kFarthestPoint = 1e6;

Vec2 point(const Json& command) {
    const Json& at = json::member(command, "at");
    // The type is tested first, because get<double>() on a value that is no number would throw the
    // JSON library's own message instead of the one below.
    const auto usable = [](const Json& value) {
        return value.is_number() && std::abs(value.get<double>()) < kFarthestPoint;
    };
    if (!at.is_array() || at.size() != 2 || !usable(at[0]) || !usable(at[1]))
        throw std::invalid_argument("\"at\" must be [x, y]");
    return {at[0].get<float>(), at[1].get<float>()};
}

double duration(const Json& command) {
    // The default of -1 lies outside the range, so a command without seconds is refused rather
    // than taken as a wait of zero.
    const double seconds = json::getDouble(command, "seconds", -1);
    if (seconds < 0 || seconds > kLongestWait) throw std::invalid_argument("\"seconds\" must be from 0 to a day");
    return seconds;
}

std::string text(const Json& command, const std::string& name) {
    std::string value = json::getString(command, name);
    // An empty value is refused just as a missing one is.
    if (value.empty()) throw std::invalid_argument("\"" + name + "\" must be a text");
    return value;
}

Json orNull(const std::optional<std::string>& name) {
    return name ? Json(*name) : Json();
}

Json screen() {
    // Rounds to a tenth, so 12.34 becomes 12.3. The result is a double, since a float's 12.3 would
    // be written out with a tail of stray digits.
    const auto tidy = [](float value) { return std::round(static_cast<double>(value) * 10) / 10; };
    Json nodes = Json::array();
    for (const SeenNode& seen : look()) {
        const engine::Rect& rect = seen.rect;
        nodes.push_back({{"path", seen.path},
                         {"rect", {tidy(rect.min.x), tidy(rect.min.y), tidy(rect.width()), tidy(rect.height())}},
                         {"text", seen.text},
                         {"tappable", seen.tappable},
                         {"overflow", seen.overflow},
                         {"cut", seen.cut}});
    }
    Json shown = Json::array();
    for (const SeenNotice& notice : notices()) {
        const engine::Rect& rect = notice.rect;
        shown.push_back({{"path", notice.path},
                         {"rect", {tidy(rect.min.x), tidy(rect.min.y), tidy(rect.width()), tidy(rect.height())}}});
    }
    return {{"frame", orNull(frameName())},
            {"dialog", orNull(dialogName())},
            {"nodes", std::move(nodes)},
            {"notices", std::move(shown)}};
}

/// What is on disk: the store's writer has caught up first.
Json preferences() {
    engine::Store& store = engine::platform().store();
    store.flush();
    Json all = Json::object();
    for (const auto& entry : store.all()) {
        // The visitor stores each value under its key with the type it has in the store, so
        // numbers stay numbers and texts stay texts.
        std::visit([&](const auto& value) { all[entry.first] = value; }, entry.second);
    }
    return all;
}

// The verbs that return at once are the queries. The chain after them acts on the driver and falls
// through to the empty object at the end, so a new action belongs there and a new query above it.
Json run(Driver& driver, const Json& command) {
    const std::string verb = text(command, "do");
    if (verb == "look") return screen();
    if (verb == "round") return {{"round", roundCommand()}};
    if (verb == "prefs") return {{"prefs", preferences()}};
    if (verb == "pages") return {{"pages", engine::platform().device().openedUrls()}};
    if (verb == "generate") return {{"cache", generateCommand(command)}};

    if (verb == "wait") {
        driver.wait(duration(command));
    } else if (verb == "press") {
        driver.press(point(command));
    } else if (verb == "move") {
        driver.move(point(command));
    } else if (verb == "release") {
        driver.release(point(command));
    } else if (verb == "back") {
        driver.back();
    } else if (verb == "type") {
        driver.type(text(command, "text"));
    } else if (verb == "shot") {
        driver.shot(text(command, "file"));
    } else if (verb == "quit") {
        driver.quit();
    } else {
        throw std::invalid_argument("unknown command \"" + verb + "\"");
    }
    return Json::object();
}

}  // namespace

std::string answer(Driver& driver, std::string_view line) {
    // Starts as an object and stays one when the command throws, so `errors` can be added below in
    // either case.
    Json result = Json::object();
    std::vector<std::string> errors;
    try {
        const Json command = json::parse(line);
        if (!command.is_object()) throw std::invalid_argument("a command is one JSON object on a line");
        result = run(driver, command);
    } catch (const std::exception& error) {
        errors.emplace_back(error.what());
    }
    // The game may ask to end during any frame. Its quit work runs before the logged errors are
    // taken, so that what it logs still reaches this answer.
    if (driver.quitRequested()) driver.quit();
    // The command's own error comes first, then the logged ones in the order they were logged.
    for (std::string& logged : driver.takeErrors()) errors.push_back(std::move(logged));
    result["errors"] = errors;
    return json::dump(result);
}

}  // namespace drive
