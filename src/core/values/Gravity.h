// Direction flags of words and swipes on the board. The conversions are in Util.
#pragma once

enum class Gravity {
    center = 0,
    none = 0,
    top = 1,
    bottom = 2,
    left = 4,
    right = 8,
    topLeft = 5,
    bottomLeft = 6,
    topRight = 9,
    bottomRight = 10,
    mask = 15,
};

constexpr Gravity operator|(Gravity a, Gravity b) {
    return static_cast<Gravity>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr Gravity operator&(Gravity a, Gravity b) {
    return static_cast<Gravity>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr bool hasFlag(Gravity gravity, Gravity flag) {
    return (gravity & flag) != Gravity::none;
}
