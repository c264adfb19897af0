// The process clock, the seed of generated rounds and the prefix of generated names.
#pragma once

#include <cstdint>

class BLOB {
public:
    BLOB() = delete;

    static constexpr const char* playerNamePrefix = "Player ";

    /// Real time since the game started.
    static float seconds();
    /// The low 32 bits of the local time, in 100 ns since the year 1.
    static std::int32_t ticks();
    /// The system's tick count in milliseconds. It may be negative.
    static std::int32_t randomSeed();
};
