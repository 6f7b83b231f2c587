#include "levels/episode4/129/Level129.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"
#include "levels/common/TeleportFade.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>

namespace tolvane {
namespace {

using islands::Near, islands::Far;

/// The portal leads out this long after it was last touched.
constexpr float PortalWait = 2;
/// The stand rises this long after the last of what it waits for.
constexpr float StandWait = 2, StandDelay = 0.5f;
/// The teleporters hum further than a machine.
constexpr float TeleportFar = 110;

} // namespace

void Level129::init() {
    initLevel();
    initQuests(quests, quests);
    camMain->cameraType = CameraType::LookX50;
    camFloor0->cameraType = CameraType::LookX100;
    setCameraType({camFloor1, camFloor2, camFloor3, camFloorB}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    arrange();
    initSounds();
}

void Level129::initState() {
    // The portal is the temple's stairs' ring, entered by its own touch; its stand and its key's socket wait below it.
    ending = PortalEnding::islands(zoomPortal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortalEnd,
                                   Items::PortalKey);
    for (std::span<int> values : {std::span<int>(A1PuzzleCurrentWhite), std::span<int>(A1PuzzleCurrentBlack),
                                  std::span<int>(A2PuzzleCurrentWhite), std::span<int>(A2PuzzleCurrentBlack),
                                  std::span<int>(A3PuzzleCurrentWhite), std::span<int>(A3PuzzleCurrentBlack),
                                  std::span<int>(A3PuzzleCurrentWhiteMoving), std::span<int>(A4PuzzleCurrentWhite),
                                  std::span<int>(A4PuzzleCurrentBlack), std::span<int>(A4PuzzleCurrentWhiteMoving)})
        std::ranges::fill(values, OutOfPlay);
    teleportTime = 0;
    teleportBacktrack = false;
    teleportBacktrackCamera = nullptr;
    note3Phase = 0;
    lastSphereMoveTime = 0;
    hotspots2 = regularHotspots(2);
}

void Level129::arrange() {
    portalKeyPickUp->usable = false;
    setUsable({zoomFloor0, portalKeyTarget, note2, note3}, false);

    // The wall's triangles darken while they are out, its wires and the slider's lamp likewise; its buttons glow as
    // they go down, as do the boards' drop buttons and the tower's button.
    setHighlight(puzleBigTriangleList, -0.6f);
    setHighlight(puzzleBigButtonList, 0.8f);
    setHighlight(puzleBigWireList, -0.8f);
    puzzleBigSliderActive->animateMaterialTo = -0.8f;
    miniTowerButton->animateMaterialTo = 0.8f;
    for (const Board& board : boards) setHighlight(board.buttons, 0.8f);

    // The spheres turn in the world about z alone, from 45 and 180 degrees.
    sphereRot1 = miniTowerSphere1->gameObject->eulerAngles();
    sphereRot2 = miniTowerSphere2->gameObject->eulerAngles();
    sphereRot1.z = 45;
    sphereRot2.z = 180;
    setUsable({miniTowerSphere2, miniTowerButton}, false);

    // The second board's stones wait on its slider in the scene, and fall with the board once in play.
    for (const ElementList* stones : {&A2BlackList, &A2YellowList})
        for (Element* stone : *stones) stone->gameObject->setParent(A2->gameObject);
    // The top board has no anchor for its cell 7, which no stone reaches; the one before it stands in, so that the
    // last four anchors keep their cells.
    A4PosList = {A4Pos00, A4Pos01, A4Pos02, A4Pos03, A4Pos04, A4Pos05,
                 A4Pos06, A4Pos06, A4Pos08, A4Pos09, A4Pos10, A4Pos11};
}

void Level129::initSounds() {
    for (Element* teleport : TeleportList)
        teleport->soundLoop = loopingSound(AudioLib::portalAmbience, Near, TeleportFar);
    for (Element* stand : {portalStandPlatform, portalStandFake, portalStand})
        stand->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    doorTriM->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Everywhere, 0.6f);
    stairsDebris0->soundActivate = soundOnce(AudioLib::stonePillarDrop, Near, Far);
    stairsDebris1->soundActivate = soundOnce(AudioLib::hitStonesDrop, Near, Far);
    stairsDebris2->soundActivate = soundOnce(AudioLib::stonePillarDrop, Near, Far);
    puzzleBigPanelNote->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.3f);
    miniTowerButton->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    bigSphere1->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Everywhere, Everywhere);
    // One grinding sound for both spheres, heard while either turns.
    miniTowerSphere1->soundLoop = loopingSound(AudioLib::stoneSlide, Near, Far, 0.4f);
    initBoardSounds();
    initWireSounds();

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),
        leaves(camMain, camMiniTower),
        leaves(camMain, camTeleporter),
        leaves(camRidge, camTempleEntrance),
        leaves(camTempleEntrance, camFloor0),
        stone(camFloor0, camFloorB),
        stone(camFloorB, camPuzzleBig),
        stone(camFloor0, camFloor1),
        stone(camFloor1, camA1),
        stone(camFloor1, camFloor2),
        stone(camFloor2, camA2),
        stone(camFloor2, camFloor3),
        stone(camFloor3, camA3),
        stone(camFloor3, camFloorTop),
        stone(camFloorTop, camA4),
        stone(camFloorTop, camPortalStairs),
    });
}

// Taps

void Level129::onTap() {
    followZooms(zooms);
    tapTeleportAndKey();
    tapMiniTowerButton();
    tapWireButtons();
    tapNotes();
    for (const Board& board : boards) tapBoard(board);
}

// The key can be taken as soon as the top board frees it, and goes in once the stand has risen. The jump to the ridge
// is hidden by a fade.
void Level129::tapTeleportAndKey() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::SolvePuzzle4_GetPortalKey);
    ending.placeKey(Quest::PlacePortalKey);
    if (zoomRidge->focused) teleportTime = LevelTime::time;
}

// Three taps on the stairs' rubble knock its three stones down, the last uncovering the second note. The third note
// lies behind the wall's panel, which opens to the first, third and fourth triangles tapped in turn; any other tap
// starts the order again, lit or not.
void Level129::tapNotes() {
    if (note2Target->focused) {
        if (!wasStamped(stairsDebris0)) {
            stampNow(stairsDebris0, 2);
        } else if (!wasStamped(stairsDebris1)) {
            stampNow(stairsDebris1, 2);
        } else if (!wasStamped(stairsDebris2)) {
            stampNow(stairsDebris2, 2);
            note2->usable = true;
            note2Target->usable = false;
        }
    }
    const int tapped = Elements(puzleBigTriangleList).focusedIndex();
    if (tapped < 0) return;
    if (tapped == 0 && note3Phase == 0) {
        note3Phase = 1;
    } else if (tapped == 2 && note3Phase == 1) {
        note3Phase = 2;
    } else if (tapped == 3 && note3Phase == 2) {
        if (!wasStamped(puzzleBigPanelNote)) {
            stampNow(puzzleBigPanelNote);
            note3->usable = true;
        }
    } else {
        note3Phase = 0;
    }
}

// Drags

void Level129::onDrag(InteractionEventType type) {
    dragDoor(type);
    dragSpheres();
    dragWireSlider(type);
    dragSliders(type);
}

// The door follows the handle up while it is held; let go beyond the mark, it runs open by itself and the way in
// opens. Let go short of it, it stays where it was let go.
void Level129::dragDoor(InteractionEventType type) {
    if (!sliderHandle->focused) return;
    stateOffset(doorTriM, CameraControls::difference.y * DoorGain, type == InteractionEventType::DragEnd);
    if (doorTriM->commited > DoorOpensFrom && stampNow(doorTriM)) {
        sliderHandle->usable = false;
        zoomFloor0->usable = true;
        solveQuest(Quest::OpenDoor);
    }
}

// Frames

void Level129::onUpdate() {
    updatePortal();
    raisePortalStand();
    updateTeleport();
    updateSpheres();
    updateWires();
    updateSliders();
    for (const Board& board : boards) updateBoard(board);
    updateLaserHum();
}

// The portal leads out two seconds after it was last touched, whether the touch was a tap or became a drag; the
// touch's time is kept in its own stamp.
void Level129::updatePortal() {
    ending.update();
    if (zoomPortal->focused) zoomPortal->stamp = LevelTime::time;
    if (!wasStamped(zoomPortal) || LevelTime::time <= zoomPortal->stamp + PortalWait) return;
    zoomPortal->stamp = -1;
    ending.leave();
}

// The stand rises on the stairs two seconds after the hatches and the three blockers have all started to open and
// the big sphere to roll, once no cinema is showing; its socket then takes the key.
void Level129::raisePortalStand() {
    const std::array<const Element*, 4> openings{laserHatchL, A1Blocker, A2Blocker, A3Blocker};
    const auto [first, last] = std::ranges::minmax(openings, {}, [](const Element* e) { return e->stamp; });
    const SceneObject* frame = InGameUI::actionCameraFrame;
    if (first->stamp == -1 || LevelTime::time <= last->stamp + StandWait) return;
    if (!wasStamped(bigSphere1) || LevelTime::time <= bigSphere1->stamp + StandWait) return;
    if ((frame && frame->activeInHierarchy()) || portalKeyTarget->usable || wasStamped(portalKeyPlaced)) return;
    portalKeyTarget->usable = true;
    for (Element* part : {portalStandFake, portalStandPlatform, portalStand}) stampNow(part, 1, StandDelay);
}

// The jump to the ridge, and the way back from the ridge to the teleporter, are hidden by a fade to black. Leaving the
// ridge for the temple fades nothing.
void Level129::updateTeleport() {
    TeleportFade::update(teleportTime);
    Element* view = CameraControls::getCurrentCamera();
    if (view == camRidge) {
        teleportBacktrack = true;
        teleportBacktrackCamera = view;
        return;
    }
    if (teleportBacktrack && view == camTeleporter) teleportTime = LevelTime::time;
    teleportBacktrack = false;
}

// Save

void Level129::fields(SaveBlock& block) {
    block.field(teleportTime);
    block.require(teleportTime >= 0, "a fade that began before the level");
    block.field(teleportBacktrack);
    elementAmong(block, teleportBacktrackCamera, {camRidge});
    block.fields(sphereRot1, sphereRot2);
    // A sphere is wrapped back a turn a frame and rests on a whole angle; no drag turns it a million degrees.
    constexpr float MostTurned = 1e6f;
    for (const Vec3& angles : {sphereRot1, sphereRot2})
        block.require(std::abs(angles.z) < MostTurned, "a sphere turned past all turning");
    for (const Board& board : boards) {
        // A stone stands on a cell, is out of play, or leaves through one of the exits.
        const int cells = int(board.paths.size()), lowest = -2 - std::ranges::max(board.resetPaths);
        block.ranged(board.yellowValues, lowest, cells - 1);
        block.ranged(board.blackValues, lowest, cells - 1);
        if (!board.sliding.empty()) block.ranged(board.sliding, -1, 0);
    }
    block.ranged(note3Phase, 0, 2);
}

} // namespace tolvane
