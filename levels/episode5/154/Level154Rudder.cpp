#include "levels/episode5/154/Level154.h"

#include "levels/common/Elements.h"

namespace tolvane {

void Level154::dragRudder(InteractionEventType type) {
    carryRing(dragRotate(type, Rudder, true, -1, 20));
}

// Turned back, the wheel carries its ring along by as much; turned onward, it leaves the ring where it stands.
void Level154::carryRing(float wheelChange) {
    if (wheelChange < 0) stateOffset(RudderRing, -wheelChange, true);
}

// Let go, the wheel and the ring settle on their quarters, and a lamp whose mark both then stand at lights for good.
// The three lamps lit, the gate swings open, and the way to the barrel is open while its left wing stands wide.
void Level154::runRudder() {
    if (!Rudder->focused) {
        moveTowardsHotspot(Rudder, pickHotspot(Rudder, hotspots4), LevelTime::deltaTime);
        moveTowardsHotspot(RudderRing, pickHotspot(RudderRing, hotspots4), LevelTime::deltaTime);
        for (const Lamp& row : lamps) {
            if (!closeEnough(Rudder->current, row.wheel) || !closeEnough(RudderRing->current, row.ring)) continue;
            if (wasStamped(row.lamp)) continue;
            stampAll({row.lamp, row.base}, 3);
            break;
        }
    }
    if (closeEnough(RudderHint_0->current, 1) && closeEnough(RudderHint_1->current, 1) &&
        closeEnough(RudderHint_2->current, 1) && !wasStamped(GateDoorL))
        stampAll({GateDoorL, GateDoorR}, 1, 0.5f);
    zoomBarrel->usable = closeEnough(GateDoorL->current, 1);
}

} // namespace tolvane
