#include "levels/episode5/143/Level143.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Openings.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <numeric>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;

CameraPairSound steps(Element* from, Element* to, const SoundEffect& ground) {
    return {from, to, loopingSound(ground, Near, Far)};
}

} // namespace

PortalEnding Level143::portalEnding() {
    return PortalEnding::lagoon(Portal, PortalEnergy, PortalKeyTarget, PortalKeyPlaced, camThroughPortal,
                                Items::PortalKey);
}

Level143::Panel Level143::doorPanel() {
    return {PuzzlePlate_List,
            doorPuzzleValues,
            doorPuzzleCorrect,
            doorPuzzleCurrent,
            Door2B,
            zoomTempleIn,
            Quest::PlaceKey_SolveDoorPuzzle};
}

Level143::Panel Level143::shapePanel() {
    return {ShapePlate_List,  hiddenDoorPuzzleValues, hiddenDoorPuzzleCorrect,     ropeDoorPuzzleCurrent,
            TempleHiddenDoor, RopeBaseTarget,         Quest::SolveHiddenDoorPuzzle};
}

bool Level143::Panel::solved() const {
    for (std::size_t plate = 0; plate < plates.size(); ++plate)
        if (correct[std::size_t(current[plate])] != values[plate]) return false;
    return true;
}

void Level143::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camCross1, camCross2, camTempleIn}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until its key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level143::initState() {
    startCameraMovementDone = false;
    swap.reset();
    std::iota(doorPuzzleCurrent.begin(), doorPuzzleCurrent.end(), 0);
    std::iota(ropeDoorPuzzleCurrent.begin(), ropeDoorPuzzleCurrent.end(), 0);
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
}

void Level143::arrange() {
    setUsable({zoomTempleIn, RopeBaseTarget, zoomSecretBeach, keyPickup, RopePickUp}, false);
    setVisible({keyPlaced, RopePlaced}, false);
    // A marked plate darkens while it is picked; a blank has nothing to show.
    for (const Panel& panel : {doorPanel(), shapePanel()})
        for (std::size_t plate = 0; plate < panel.plates.size(); ++plate)
            if (panel.values[plate] != 0) panel.plates[plate]->animateMaterialTo = TileShade;
    // The door's plates sleep until the key has opened the outer leaf.
    setUsable(PuzzlePlate_List, false);
    setUsable({ChestHandle, note3}, false);
}

void Level143::initSounds() {
    keyPlaced->soundActivate = soundOnce(AudioLib::woodPlace, Near, Far);
    for (Element* slid : {ChestLock1, ChestLock2, Column_0, Column_1, Column_2, Column_3, keyPickupBase})
        slid->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    ChestTop->soundSlide = soundOnce(AudioLib::treasureChest, Near, Far);
    keyPickupLock0->soundSlide = soundOnce(AudioLib::dragS, Near, Far);
    Door2A->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    Door2B->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    TempleHiddenDoor->soundSlide = soundOnce(AudioLib::dragXL, Near, Far);
    for (Element* plate : PuzzlePlate_List) plate->soundActivate = soundOnce(AudioLib::press, Near, Far);
    for (Element* plate : ShapePlate_List) plate->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);
    for (Element* leaf : {PalmStoneLeaf1, PalmStoneLeaf2}) leaf->soundActivate = soundOnce(AudioLib::leaf, Near, Far);

    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camBeach1, AudioLib::sandW),
        steps(camBeach1, camBeach2, AudioLib::sandW),
        steps(camBeach2, camChest, AudioLib::sandW),
        steps(camBeach2, camCross1, AudioLib::sandW),
        steps(camCross1, camColumns, AudioLib::sandW),
        steps(camCross1, camCross2, AudioLib::sandW),
        steps(camCross2, camPortal, AudioLib::sandW),
        steps(camCross2, camTemple, AudioLib::sandW),
        steps(camTemple, camTempleDoor, AudioLib::sandW),
        steps(camTempleDoor, camTempleIn, AudioLib::woodW),
        steps(camTempleIn, camShapes, AudioLib::woodW),
        steps(camShapes, camSecretBeach, AudioLib::ropeClimb),
        steps(camSecretBeach, camPortalKey, AudioLib::sandW),
        steps(camPortal, camThroughPortal, AudioLib::sandW),
    });
}

void Level143::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    // A lock that has passed its catch runs open by itself and is no longer the finger's.
    if (ChestLock1->focused && !wasStamped(ChestLock1))
        stateOffset(ChestLock1, CameraControls::difference.x * LockGain, commit);
    if (ChestLock2->focused && !wasStamped(ChestLock2))
        stateOffset(ChestLock2, CameraControls::difference.x * -LockGain, commit);
    dragHandle(type, ChestHandle, ChestTop, {0, LidGain});
    for (Element* column : Column_List) dragHandle(type, column, {0, ColumnGain});
}

void Level143::onUpdate() {
    portalEnding().update();
    makeTheOpeningMove();
    holdTheWayBackAboveTheOpening(startCameraMovementDone, camMain, camBeach1);
    openTheChest();
    readTheColumns();
    swap.update();
    // A swap that solves a panel changes its places at the partner's tap, so the door knows while the plates still
    // glide; its delay outlasts their glide.
    for (const Panel& panel : {doorPanel(), shapePanel()}) {
        if (wasStamped(panel.door) || !panel.solved()) continue;
        reward({.door = panel.door, .doorDelay = PanelDoorDelay, .quest = panel.quest, .opens = {panel.opens}});
    }
}

// The level opens on a look over the bay, and half a second later walks down to the beach, from which going back
// leads no further: the first view has no way on. A player who has already left it keeps the way they took.
void Level143::makeTheOpeningMove() {
    if (startCameraMovementDone || LevelTime::time <= OpeningMoveAt) return;
    startCameraMovementDone = true;
    if (CameraControls::getCurrentCamera() != camMain) return;
    CameraControls::pushCamera(camBeach1, nullptr, OpeningMoveSpeed);
    CameraControls::limitCameraStackFromHere();
}

void Level143::openTheChest() {
    for (Element* lock : {ChestLock1, ChestLock2}) {
        if (!lock->focused && !wasStamped(lock)) snapToHotspot(lock, hotspots1, SettleSpeed);
        if (lock->current > LockCatch && !wasStamped(lock)) stampNow(lock, 1, 0);
    }
    ChestHandle->usable = ChestLock1->current > OpenEnough && ChestLock2->current > OpenEnough;
    if (!ChestHandle->focused) snapToHotspot(ChestTop, hotspots1, SettleSpeed);
    RopePickUp->usable = ChestTop->current > OpenEnough;
}

bool Level143::columnsShow(std::span<const int> code) {
    const float stops = float(hotspots4.size() - 1);
    for (std::size_t i = 0; i < Column_List.size(); ++i)
        if (!closeEnough(Column_List[i]->current * stops, float(code[i]))) return false;
    return true;
}

// The codes are read from the columns as they stand in every frame, so a column dragged through its stop can set one.
void Level143::readTheColumns() {
    snapReleased(Column_List, hotspots4, SettleSpeed);
    if (columnsShow(keyPuzzleCorrect) && !wasStamped(keyPickupLock0)) {
        stampAll({keyPickupLock0, keyPickupLock1});
        CameraControls::showActionCamera(CameraControls::getCurrentCamera(), KeyShownFor, 0, 0.5f);
        keyPickup->usable = true;
        solveQuest(Quest::SeeKeyPuzzleHint);
    }
    if (columnsShow(Note3PuzzleCorrect) && stampOnce(keyPickupBase)) note3->usable = true;
}

void Level143::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickUp, Items::PortalKey, Quest::PlaceRope_GetPortalKey);
    pickUp(keyPickup, Items::Key, Quest::SolveKeyPuzzle_GetKey);
    pickUp(RopePickUp, Items::Rope, Quest::SolveChest_GetRope);
    portalEnding().placeKey(Quest::PlacePortalKey);
    placeTheKey();
    fastenTheRope();
    turnAPalmLeaf();
    tapAPlate();
}

// The key opens the outer leaf and wakes the door's panel; the panel, not the key, closes the quest.
void Level143::placeTheKey() {
    if (!itemUsedOn(Items::Key, keyBase) || !stampOnce(keyPlaced)) return;
    CameraControls::removeUsedItem();
    keyPlaced->visible = true;
    stampNow(Door2A, 1, OuterDoorDelay);
    setUsable(PuzzlePlate_List, true);
}

void Level143::fastenTheRope() {
    if (!itemUsedOn(Items::Rope, RopeBaseTarget) || !stampOnce(RopePlaced)) return;
    CameraControls::removeUsedItem();
    RopePlaced->visible = true;
    zoomSecretBeach->usable = true;
    RopeBaseTarget->usable = false;
}

// Each leaf turns once, in any order; the third also moves the stone's rope.
void Level143::turnAPalmLeaf() {
    for (Element* leaf : PalmStoneLeafList) {
        if (!leaf->focused || !stampOnce(leaf)) continue;
        if (std::ranges::all_of(PalmStoneLeafList, [](const Element* turned) { return wasStamped(turned); }) &&
            stampOnce(PalmStoneRope))
            solveQuest(Quest::SeeKeyPuzzleHint);
    }
}

// Only a marked plate can be picked; any other plate of its panel can be its partner. A panel whose door is open
// takes no more swaps.
void Level143::tapAPlate() {
    for (const Panel& panel : {doorPanel(), shapePanel()}) {
        if (wasStamped(panel.door)) continue;
        swap.tap(panel.plates, panel.current,
                 {.mayPick = [&panel](int plate) { return panel.values[std::size_t(plate)] != 0; }});
    }
}

void Level143::fields(SaveBlock& block) {
    block.field(startCameraMovementDone);
    swap.fields(block, {PuzzlePlate_List, ShapePlate_List});
    block.permutation(doorPuzzleCurrent);
    block.permutation(ropeDoorPuzzleCurrent);
}

} // namespace tolvane
