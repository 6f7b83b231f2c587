#pragma once

#include "core/LevelBase.h"

// Pieces that a tap turns on by one stop, and that the level itself turns there at one full turn a second. The last
// stop, a whole turn, is the first again.
namespace tolvane::turnSteps {

/// On a tap: a piece at rest is given the stop after the one nearest to its committed value, and the whole turn after
/// the last but one. True when it was.
bool tap(Element* piece, LevelBase::HotspotSpan stops);
/// The piece's next stop, as a tap gives it.
void setNext(Element* piece, LevelBase::HotspotSpan stops);
/// One step of the motion. Arriving on the stop, exactly or beyond it, puts the piece on it and commits it; a whole
/// turn rests at 0.
void move(Element* piece, float step);

} // namespace tolvane::turnSteps
