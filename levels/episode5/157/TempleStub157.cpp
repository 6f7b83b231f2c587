/*
 * Gives the temple's methods empty bodies, so the level links and runs with its machines inert;
 * Temple157.cpp, TempleDoor157.cpp and TileSums157.cpp define some of the same members, so one
 * program can't link both.
 */
#include "levels/episode5/157/Level157.h"

namespace tolvane {

void Level157::initTemple() {}
void Level157::templeFields(SaveBlock&) {}
void Level157::dragI1(InteractionEventType) {}
void Level157::dragI2(InteractionEventType) {}
// Zero is what note3OnValveTurn takes as no turn.
float Level157::dragValve(InteractionEventType) {
    return 0;
}
void Level157::dragI4(InteractionEventType) {}
void Level157::dragCounterweight(InteractionEventType) {}
void Level157::updateI1() {}
void Level157::updateI2() {}
void Level157::updateI3() {}
void Level157::updateI4() {}
void Level157::updateCounterweight() {}
void Level157::updateBPuzzles() {}
void Level157::updateKeyPanels() {}
// On false, takeItems leaves PortalKeyTilePickup neither usable nor stamped.
bool Level157::takePortalKey() {
    return false;
}
bool Level157::takeCannonball() {
    return false;
}
void Level157::takeValve() {}
void Level157::takeKeys() {}
void Level157::placeValve() {}
void Level157::placeKeys() {}
void Level157::tapI2Button() {}
void Level157::tapI3Button() {}
void Level157::tapBPuzzles() {}
void Level157::tapKeyPanels() {}

} // namespace tolvane
