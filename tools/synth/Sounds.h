// Every sound of the game. All keep to the notes of C major, so that effects agree with the music under them.
#pragma once

#include <vector>

#include "synth/Track.h"

namespace synth {

std::vector<Clip> effects();
/// Lowest first.
std::vector<Clip> wordFoundTones();
/// Each piece rises out of silence and returns to it, so any piece can follow any other.
std::vector<Clip> music();

}  // namespace synth
