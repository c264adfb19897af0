// Shortcuts that every screen uses: translation, buttons, JSON members, numbers and texts, cells, layout, dates.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/TextFormat.h"
#include "core/values/Ivec2.h"
#include "core/values/MinMax2.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
}  // namespace engine

class BusyIndicator;

class Ext {
public:
    Ext() = delete;

    /// The current language's text of a key such as "MAIN#Hello {0}.", with the arguments filled in. A number is
    /// written as the language writes it ("2.550" in German), and picks the form of each plural field that it counts.
    template <class... Args>
    static std::string tr(std::string_view key, const Args&... args) {
        return translate(key, {FormatArg(args)...});
    }

    /// Gives a button its one action, in place of any earlier one. The action lives as long as the button.
    static void onClickAdd(engine::Button& button, std::function<void()> action, bool withAnim = true,
                           bool hasParentScroll = false, bool hasSound = true);
    /// Runs the button's action, whether or not it takes presses.
    static void invokeClick(engine::Button& button);
    /// The busy indicator on that node, made and shown when it has none.
    static BusyIndicator& addBusyIndicator(engine::Node& node);

    /// None unless the text is a JSON object.
    static std::optional<engine::Json> toJsonDict(std::string_view text);
    static std::string toJson(const engine::Json& dict);
    // A member converted to the default's type (numbers round to the nearest, ties to even), or the default when it is
    // missing, null or cannot be converted.
    static bool tryOrDef(const engine::Json& dict, std::string_view key, bool def);
    static int tryOrDef(const engine::Json& dict, std::string_view key, int def);
    static std::int64_t tryOrDef(const engine::Json& dict, std::string_view key, std::int64_t def);
    static float tryOrDef(const engine::Json& dict, std::string_view key, float def);
    static std::string tryOrDef(const engine::Json& dict, std::string_view key, const std::string& def);
    static std::string tryOrDef(const engine::Json& dict, std::string_view key, const char* def);
    static int asInt(std::string_view text, int def = 0);

    static constexpr float sqr(float k) { return k * k; }
    static constexpr float cube(float k) { return k * k * k; }
    static constexpr float fourth(float k) { return sqr(sqr(k)); }
    static constexpr float fifth(float k) { return fourth(k) * k; }
    static constexpr float sixth(float k) { return sqr(cube(k)); }
    static int toPercent(float k);
    // Numbers as the current language writes them.
    /// "50%" in English, "50 %" in German, "%50" in Turkish.
    static std::string toPercentStr(float k);
    /// "1st", "12th" in English, "1." in German.
    static std::string withOrdinal(int n);
    /// A player's name as the current language shows it: a generated name ("Player " and letters, as it is stored and
    /// sent) takes the language's word for a player.
    static std::string shownName(std::string_view name);
    /// "50,000" in English, "50.000" in German.
    static std::string grouped(std::int64_t n);
    /// The day in the current language, for an ICU skeleton such as "dMMM": "Jun 9" in English, "9. Juni" in German.
    static std::string dateText(engine::DateTime date, std::string_view skeleton);
    static std::string reverse(std::string_view text);
    // By the rules of the current language.
    static std::string lowercase(std::string_view text);
    static std::string uppercaseFirst(std::string_view text);
    /// Scales the values to a sum of 1, unless they sum to 0.
    static void normalize(std::vector<float>& values);
    /// Counter-clockwise.
    static engine::Vec2 rotate(engine::Vec2 v, float degrees);

    static constexpr bool inRangeExcludeRight(int k, int min, int max) { return min <= k && k < max; }
    static constexpr bool inRangeExcludeRight(Ivec2 k, Ivec2 min, Ivec2 max) { return min <= k && k < max; }
    static constexpr int rowColumnToLinearIndex(Ivec2 size, Ivec2 cell) { return cell.y * size.x + cell.x; }
    /// The cells of [start, end). A negative end counts from the back.
    static std::vector<Ivec2> slice(const std::vector<Ivec2>& cells, int start, int end);

    static void setAnchoredPosition(engine::Node& r, float x, float y);
    static void setAnchoredPositionX(engine::Node& r, float x);
    static void setAnchoredPositionY(engine::Node& r, float y);
    static void setSizeDelta(engine::Node& r, float extent);
    static void setSizeDeltaX(engine::Node& r, float width);
    static void setSizeDeltaY(engine::Node& r, float height);
    static float getWidth(const engine::Node& r);
    static float getHeight(const engine::Node& r);
    /// Resizes about the pivot.
    static void setSize(engine::Node& r, engine::Vec2 size);
    static void setHeight(engine::Node& r, float height);
    static void setPivotAndAnchors(engine::Node& r, engine::Vec2 point);
    static MinMax2 extractWorldBounds(const engine::Node& r);
    static void destroyChildren(engine::Node& node);

    /// In the theme's gradient colours.
    static void withGradientVertical(engine::Image& image);
    static void withGradientVertical(engine::Image& image, engine::Color lower, engine::Color upper);
    /// From `color0` to `color1` along (kx, ky).
    static void withGradient(engine::Image& image, engine::Color color0, engine::Color color1, float kx = 1,
                             float ky = 0);

    static float lengthFirst(const engine::Animator& animator);
    /// Plays the clip from its start and returns its length.
    static float playFirst(engine::Animator& animator);

    static std::int64_t toEpoch(engine::DateTime date) { return date.epochMilliseconds() / engine::TimeSpan::kSecond; }
    static engine::DateTime MillisecondToUtcTime(double millis);
    static double UtcDateTimeToMillisecond(engine::DateTime date) {
        return static_cast<double>(date.epochMilliseconds());
    }

    /// The code of the current language; "en" while there is none.
    static std::string languageCode();
    /// Its locale for dates and numbers, such as "de-DE".
    static std::string culture();

private:
    static std::string translate(std::string_view key, const std::vector<FormatArg>& args);
};
