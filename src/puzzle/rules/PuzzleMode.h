// The play modes, difficulties and daily tables. Their numbers are stored and sent, so they never change.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

enum class PuzzleMode {
    classic = 0,
    story = 1,
    marathon = 2,
    multiplayer = 3,
    freeDraw = 4,
    blitz = 5,
    challange = 6,
    arcade = 7,
    adventure = 8,
    mosaic = 9,
    zen = 10,
    reveal = 11,
};

enum class Difficulty { beginner = 0, easy = 1, medium = 2, advanced = 3 };

/// `timer` rounds are lost when the clock runs out; `progress` modes are played level by level.
enum class PuzzleMetaMode { standard = 0, timer = 1, progress = 2 };

enum class LeaderboardTypes { classic = 0, blitz = 1, freedraw = 2, marathon = 3, cumulative = 4 };

/// The names of an enumeration's values, in the order of their numbers.
template <class Enum>
struct EnumNames;

template <>
struct EnumNames<PuzzleMode> {
    static constexpr std::array names{"classic",   "story",  "marathon",  "multiplayer", "freeDraw", "blitz",
                                      "challange", "arcade", "adventure", "mosaic",      "zen",      "reveal"};
};
template <>
struct EnumNames<Difficulty> {
    static constexpr std::array names{"beginner", "easy", "medium", "advanced"};
};
template <>
struct EnumNames<PuzzleMetaMode> {
    static constexpr std::array names{"standard", "timer", "progress"};
};
template <>
struct EnumNames<LeaderboardTypes> {
    static constexpr std::array names{"classic", "blitz", "freedraw", "marathon", "cumulative"};
};

template <class Enum>
concept NamedEnum = requires { EnumNames<Enum>::names; };

template <NamedEnum Enum>
inline constexpr std::size_t kEnumCount = EnumNames<Enum>::names.size();

/// The value with this number, if there is one: for numbers read from a file or a peer.
template <NamedEnum Enum>
constexpr std::optional<Enum> enumFromInt(long long number) {
    if (number < 0 || number >= static_cast<long long>(kEnumCount<Enum>)) {
        return std::nullopt;
    }
    return static_cast<Enum>(number);
}

template <NamedEnum Enum>
constexpr std::optional<Enum> enumFromName(std::string_view name) {
    for (std::size_t i = 0; i < kEnumCount<Enum>; ++i) {
        if (name == EnumNames<Enum>::names[i]) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

/// The name as it is spelt in code: "freeDraw", "beginner".
template <NamedEnum Enum>
constexpr const char* nameOf(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumCount<Enum> ? EnumNames<Enum>::names[index] : "";
}

template <NamedEnum Enum>
constexpr std::array<Enum, kEnumCount<Enum>> enumValues() {
    std::array<Enum, kEnumCount<Enum>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<Enum>(i);
    }
    return values;
}

inline constexpr auto kPuzzleModes = enumValues<PuzzleMode>();
inline constexpr auto kDifficulties = enumValues<Difficulty>();
