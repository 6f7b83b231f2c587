#pragma once

#include "tools/synth/Tape.h"

#include <array>

namespace tolvane::synth {

/// The left and the right channel of a track, by its place in the sound table.
std::array<Tape, 2> composeTrack(std::size_t track);

} // namespace tolvane::synth
