#pragma once

#include "tools/synth/Recipes.h"

namespace tolvane::synth::gestures {

// Things that are struck, moved or broken once.
extern const Gesture knock, click, drop, scrape, windUp, shatter, crackle, crash, topple, domino, creak, twang, rustle,
    splash, fill, whoosh, thrust;
// Things that go on, as seamless loops.
extern const Gesture slide, ratchet, sawing, walk, run, rumble, flow, torrent, drips, gusts, motor, sparkle;
// Light and magic, in the key of the music.
extern const Gesture beep, bell, chimeUp, chimeDown, shimmer, powerUp, powerDown, hum, drone;

} // namespace tolvane::synth::gestures
