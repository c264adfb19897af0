// How the game asks Mesa's software OpenGL to draw, shared with the bare window that the benchmarks measure it beside.
#pragma once

#include <cstdlib>
#include <string>

namespace engine {

/// Mesa's software OpenGL wakes a thread for every core at each frame, which for a window the size of a phone or a
/// tablet costs far more than it saves. It draws in the calling thread up to a million pixels (one thread of its own
/// would only add the hand-over), and beyond that with a thread for each half million. Mesa reads this when it first
/// starts, as the window is made; a setting of the player's holds.
inline void limitSoftwareRasterThreads(double pixels) {
    constexpr double kPixelsAThread = 500'000;
    const int threads = static_cast<int>(pixels / kPixelsAThread);
    setenv("LP_NUM_THREADS", std::to_string(threads < 2 ? 0 : threads).c_str(), 0);
}

}  // namespace engine
