#include "levels/episode5/157/Level157.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

// Five rotators across the track of a tile: each that is off its zero blocks the track, and they turn only while the
// tile is back at its start.

float Level157::I4TrackLimit() {
    float limit = 1;
    // The blocker nearest the start of the track decides, and a rotator of higher number stands nearer it.
    for (std::size_t i = 0; i < I4RotatorList.size(); ++i)
        if (!closeEnough(I4RotatorList[i]->current, 0)) limit = I4BlockedAt(int(i));
    return limit;
}

void Level157::dragI4(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 d = CameraControls::difference;
    for (Element* rotator : I4RotatorList)
        if (rotator->focused && closeEnough(I4Tile->current, 0)) stateOffset(rotator, d.x * 0.4f, commit);
    if (I4Tile->focused) stateOffset(I4Tile, d.y * -0.4f, commit);
}

void Level157::updateI4() {
    snapReleased(I4RotatorList, hotspots5, 1);
    I4Tile->max = I4TrackLimit();
    if (!I4Tile->focused) {
        if (I4Tile->max != 1) {
            moveTowardsHotspot(I4Tile, hotspots1[0], 2 * LevelTime::deltaTime);
            I4Tile->commited = I4Tile->current;
        } else {
            snapToHotspot(I4Tile, hotspots1, 3);
        }
    }
    if (closeEnough(I4Tile->current, 1) && !wasStamped(waterfallDoor)) {
        stampNow(waterfallDoor, 1, 1);
        reward({.camera = camI4Cinema, .delay = 0.5f, .quest = Quest::SolvePuzzleI4, .opens = {zoomBcross}});
    }
}

} // namespace tolvane
