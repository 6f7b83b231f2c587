#include "levels/episode5/157/Level157.h"

#include "core/SaveBlock.h"
#include "levels/common/Mechanics.h"

namespace tolvane {

PortalEnding Level157::portalEnding() {
    return PortalEnding::lagoonOf<Level157>();
}

void Level157::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = portalEnding();
    portal.init();
    initTemple();
}

void Level157::onDrag(InteractionEventType type) {
    dragI1(type);
    dragI2(type);
    dragValve(type);
    dragI4(type);
    dragCounterweight(type);
}

void Level157::onUpdate() {
    swap.update();
    updateI1();
    updateI2();
    updateI3();
    updateI4();
    updateCounterweight();
    updateBPuzzles();
    updateKeyPanels();
}

void Level157::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    takePortalKey();
    takeCannonball();
    takeValve();
    takeKeys();
    placeValve();
    placeKeys();
    tapI2Button();
    tapI3Button();
    tapBPuzzles();
    tapKeyPanels();
}

void Level157::fields(SaveBlock& block) {
    swap.fields(block, {A2TileList, A3TileList});
    block.permutation(A2PuzzleCurrent);
    block.permutation(A3PuzzleCurrent);
    templeFields(block);
}

} // namespace tolvane
