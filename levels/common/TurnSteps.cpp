#include "levels/common/TurnSteps.h"

namespace tolvane::turnSteps {

void setNext(Element* piece, LevelBase::HotspotSpan stops) {
    const int nearest = LevelBase::pickHotspotIndex(piece, stops);
    piece->target = nearest + 1 < std::ssize(stops) - 1 ? stops[std::size_t(nearest + 1)].position : 1;
}

bool tap(Element* piece, LevelBase::HotspotSpan stops) {
    if (!piece->focused || !piece->usable || piece->current != piece->target) return false;
    setNext(piece, stops);
    return true;
}

void move(Element* piece, float step) {
    if (piece->current < piece->target) piece->current += step;
    // A steady step can land on the stop exactly, and that is arriving too: a piece that waited for a step beyond it
    // would keep its old committed stop, and every later tap would send it to the same one.
    if (piece->current < piece->target) return;
    if (piece->target == 1) piece->target = 0;
    piece->current = piece->target;
    piece->commited = piece->current;
}

} // namespace tolvane::turnSteps
