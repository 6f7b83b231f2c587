#include "levels/episode4/117/Level117.h"

#include "engine/math/Scalar.h"

namespace tolvane {

bool Level117::boatTilesSolved() {
    const auto inOrder = [](const std::array<int, 10>& order) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (squarePuzzleValues[i] != 0 && squarePuzzleCurrent[i] != order[i]) return false;
        return true;
    };
    return inOrder(squarePuzzleCorrect) || inOrder(squarePuzzleCorrectAlt);
}

// A tile on the fixed panel stays as the flip panel turns; any other turns with it. Both keep where they stand.
void Level117::setParentOf(Element* tile, int slot) {
    const bool fixed = slot == FixedSlotA || slot == FixedSlotB;
    tile->gameObject->setParent((fixed ? BoatPanel : BoatPuzzleFlipPanel)->gameObject);
}

void Level117::parentTilesBySlot() {
    if (!setupPuzzleParents) return;
    setupPuzzleParents = false;
    for (std::size_t i = 0; i < BoatTile_List.size(); ++i) setParentOf(BoatTile_List[i], squarePuzzleCurrent[i]);
}

void Level117::dragBoatLevers(InteractionEventType type) {
    const bool ended = type == InteractionEventType::DragEnd;
    if (BoatCtrlLever->focused && !wasStamped(Empty))
        stateOffset(BoatCtrlLever, CameraControls::difference.y * -0.5f, ended);
    if (BoatFlipLever->focused) stateOffset(BoatFlipLever, CameraControls::difference.x * -0.5f, ended);
}

// The control lever pushed down sends the boat and the view that rides with it along their ways, for good.
void Level117::departWithTheBoat() {
    if (BoatCtrlLever->focused || wasStamped(Empty)) return;
    moveTowardsHotspot(BoatCtrlLever, pickHotspot(BoatCtrlLever, hotspots1), LevelTime::deltaTime);
    if (!closeEnough(BoatCtrlLever->current, 0)) return;
    stampNow(Empty, 0.1f);
    stampNow(EmptyCinema, 0.1f);
    CameraControls::pushCamera(camBoatCinema);
    CameraControls::limitCameraStackFromHere();
}

// The flip lever pulled over turns the panel, unless two tiles are on their way, which the flip waits for.
void Level117::pullTheFlipLever() {
    if (BoatFlipLever->focused || wasStamped(BoatPanel)) return;
    if (!BoatFlipLever->usable) {
        stateTowards(BoatFlipLever, 0, 1, true, false);
        return;
    }
    moveTowardsHotspot(BoatFlipLever, pickHotspot(BoatFlipLever, hotspots1), LevelTime::deltaTime);
    if (!closeEnough(BoatFlipLever->current, 1) || swap.isExchanging()) return;
    boatFlipTime = LevelTime::time;
    BoatFlipLever->usable = false;
    swap.dropPick();
    setUsable(BoatTile_List, false);
}

// The panel turns over in a second; then the tiles of the face that looks out, and those of the fixed panel, answer.
void Level117::flipThePanel() {
    if (boatFlipTime == 0) return;
    const float elapsed = LevelTime::time - boatFlipTime;
    SceneObject& panel = *BoatPuzzleFlipPanel->gameObject;
    panel.setRotation(nlerp(boatFlipStartRotation, boatFlipFinalRotation, clamp01(elapsed)));
    if (elapsed <= 1) return;
    const bool frontOut = angleBetween(boatFlipRotationAtStart, panel.rotation()) <= 10;
    for (int slot = 0; slot < 10; ++slot) {
        const bool fixed = slot == FixedSlotA || slot == FixedSlotB;
        BoatTile_List[std::size_t(PieceSwap::pieceOn(squarePuzzleCurrent, slot))]->usable =
            fixed || (slot < FixedSlotA ? frontOut : !frontOut);
    }
    boatFlipTime = 0;
    std::swap(boatFlipStartRotation, boatFlipFinalRotation);
    BoatFlipLever->usable = true;
}

void Level117::checkBoatTiles() {
    if (!boatTilesSolved() || wasStamped(BoatPanel) || swap.isPicked()) return;
    solveQuest(Quest::SolveBoatPuzzle);
    stampNow(BoatPanel, 1, 0.5f);
    BoatCtrlLever->usable = true;
}

// A marked tile is picked first; any tile may be its partner, and the two trade places and parents.
void Level117::tapBoatTiles() {
    if (Elements(BoatTile_List).focusedIndex() < 0 || wasStamped(BoatPanel)) return;
    if (!closeEnough(BoatFlipLever->current, 0) || boatFlipTime != 0) return;
    const PieceSwap::Rules rules{.mayPick = [](int tile) { return squarePuzzleValues[std::size_t(tile)] != 0; }};
    if (!swap.tap(BoatTile_List, squarePuzzleCurrent, rules)) return;
    for (Element* tile : {swap.swap1, swap.swap2})
        setParentOf(tile, squarePuzzleCurrent[std::size_t(Elements(BoatTile_List).indexOf(tile))]);
}

} // namespace tolvane
