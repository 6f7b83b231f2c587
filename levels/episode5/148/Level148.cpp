#include "levels/episode5/148/Level148.h"

#include "core/SaveBlock.h"
#include "levels/common/Boards.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <numeric>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the crane and the portal's island are heard from
/// anywhere in the harbour, and the plank over the second page far across it.
constexpr float Near = 50, Far = 70, PlankFar = 1000;

/// The boat's lever follows the finger by this much of its travel for each unit, and springs back at this speed.
constexpr float LeverGain = 0.8f, LeverReturn = 1.5f;
/// The boat covers this much of its path in a second, and its paddle turns this often over the whole path.
constexpr float BoatSpeed = 0.045f, PaddleTurns = 7;
/// Buttons go down and come up in a third of a second.
constexpr float ButtonSpeed = 3;
/// A tile is selected and let go in a tenth of a second; a cell lights in a third, half a second after the tap.
constexpr float TileSpeed = 10, HighlightSpeed = 3, HighlightDelay = 0.5f;
/// The poles follow the finger by this much for each unit upward, and settle at this share of a second.
constexpr float PoleGain = -0.3f, PoleSettle = 0.6f;
/// The fishing handle follows the finger by this much; the aim moves a whole axis in a second.
constexpr float HandleGain = 0.8f;
/// The claws open and close in half a second; the grabber goes down and up its whole rope in a second.
constexpr float ClawSpeed = 2;
/// The rope stretches to this length at the grabber's deepest.
constexpr Vec3 RopeLongest{1, 1, 9.5f};
/// The fishing line's length in its own scale, for each unit between the rod's tip and the float.
constexpr float LineScale = 0.029f;
/// The rod turns sideways and tilts up by these many degrees across the aim.
constexpr float RodSwing = 40, RodSwingFrom = -75, RodTilt = -30, RodTiltFrom = -30;
/// The float's offsets are measured from this aim on both axes.
constexpr float FloatAimOrigin = 0.2f;

/// Each direction button of the house doors, by number: the row and column that it moves the marker by.
struct Move {
    int rows, columns;
};
constexpr Move moves[] = {{0, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 0}};

/// Where the trip from a dock leads: the raised bridge lets the boat past the houses, the crane's dock sails straight
/// on to the portal's, and the way back from there straight to the crane's.
int tripStep(int dock, bool forward, bool bridgeDown) {
    if (dock == Level148::HousesDock && forward && bridgeDown) return 0;
    if (dock == Level148::CraneDock && forward) return 2;
    if (dock == Level148::PortalDock && !forward) return -2;
    return forward ? 1 : -1;
}

/// The trolley's column for its place along the beam.
int columnAt(float x) {
    return x == 0.5f ? 1 : x == 1 ? 2 : 0;
}

bool atRest(Elements elements) {
    return std::ranges::all_of(elements,
                               [](const Element* element) { return LevelBase::closeEnough(element->current, 0); });
}

void releaseAtBottom(Element* button) {
    if (LevelBase::closeEnough(button->current, 1)) LevelBase::stampNow(button, -ButtonSpeed);
}

/// Whether every cube stands on one slot at most, and on none only while the crane holds it; and whether no cube of a
/// column floats over an empty slot, onto which the next cube would be put over it.
bool cubesAccountedFor(std::span<const int> slots, int held) {
    for (int cube = 0; cube < Level148::CubeCount; ++cube) {
        const auto count = std::ranges::count(slots, cube);
        if (count > 1 || (count == 0 && cube != held)) return false;
    }
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (slot % Level148::LevelsPerColumn != 0 && slots[slot] != Level148::NoCube &&
            slots[slot - 1] == Level148::NoCube)
            return false;
    return true;
}

} // namespace

Vec3 Level148::floatAt(Vec2 aim, Vec3 right, Vec3 up) {
    return FloatRest + (-right) * ((aim.x - FloatAimOrigin) * FloatReachAcross) +
           up * ((aim.y - FloatAimOrigin) * FloatReachOut);
}

PortalEnding Level148::portalEnding() {
    return PortalEnding::lagoonOf<Level148>();
}

Level148::HouseDoor Level148::houseDoor1() {
    return {DoorP1,
            P1TileList,
            P1HighlightList,
            P1ButtonList,
            doorPuzzleCurrent1,
            houseDoorPuzzleValues1,
            houseDoorPuzzleCorrect1,
            3,
            6,
            -1,
            zoomP2Room,
            {}};
}

Level148::HouseDoor Level148::houseDoor2() {
    return {DoorP2,
            P2TileList,
            P2HighlightList,
            P2ButtonList,
            doorPuzzleCurrent2,
            houseDoorPuzzleValues2,
            houseDoorPuzzleCorrect2,
            3,
            6,
            -1,
            zoomP3,
            Quest::SolveHousePuzzle2};
}

Level148::HouseDoor Level148::houseDoor3() {
    return {DoorP3,
            P3TileList,
            P3HighlightList,
            P3ButtonList,
            doorPuzzleCurrent3,
            houseDoorPuzzleValues3,
            houseDoorPuzzleCorrect3,
            4,
            3,
            12,
            zoomSpinner,
            {}};
}

int Level148::HouseDoor::selectedTile() const {
    for (int tile = int(tiles.size()) - 1; tile >= 0; --tile)
        if (closeEnough(tiles[std::size_t(tile)]->current, 1)) return tile;
    return -1;
}

bool Level148::HouseDoor::solved() const {
    for (std::size_t cell = 0; cell < highlights.size(); ++cell)
        if (!closeEnough(highlights[cell]->current, float(correct[cell]))) return false;
    return true;
}

bool Level148::HouseDoor::ready() const {
    return atRest(buttons) && !swap.isExchanging() && !wasStamped(door);
}

void Level148::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camBoat, camI2Dock}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level148::initState() {
    hotspots1 = regularHotspots(1);
    boatCurrentIndex = BoatDock;
    portalPuzzleCurrent = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    swap.reset();
    std::iota(doorPuzzleCurrent1.begin(), doorPuzzleCurrent1.end(), 0);
    std::iota(doorPuzzleCurrent2.begin(), doorPuzzleCurrent2.end(), 0);
    std::iota(doorPuzzleCurrent3.begin(), doorPuzzleCurrent3.end(), 0);
    grabberXCurrent = 0;
    boxesPuzzleCurrent = {1, 0, NoCube, NoCube, 2, NoCube, NoCube, NoCube, 3, NoCube, NoCube, NoCube};
    boxesPuzzlePickedCubeIndex = NoCube;
    fishingRodXCurrent = StartAim.x;
    fishingRodYCurrent = StartAim.y;
}

void Level148::arrange() {
    setUsable(
        {zoomPortal, zoomBoat, zoomI1Dock, zoomI2Dock, zoomP1Dock, zoomP2Room, zoomP3, zoomP4Dock, zoomP5, zoomSpinner},
        false);
    setVisible({PortalKeyPlaced, BoatPaddlePlaced, fish0Placed, fish1Placed, fish2Placed, fishingRodPlaced}, false);
    // The four coins start on the first pole.
    setVisible(I2CoinPlacedList, false);
    setVisible({I2CoinPlaced00, I2CoinPlaced01, I2CoinPlaced02, I2CoinPlaced03}, true);
    PortalKeyPickup->usable = false;
    // What the hand takes of the coins and the fish is never seen where it lies; a fish still usable is still in the
    // water.
    setVisible(I2CoinPickupList, false);
    setVisible({fish0Pickup, fish1Pickup, fish2Pickup}, false);
    setHighlight({P1Tile6, P2Tile6, P3Tile03, P3Tile12}, TileShade);
    for (const ElementList* buttons : {&P1ButtonList, &P2ButtonList, &P3ButtonList}) setHighlight(*buttons, 1);
    setHighlight(
        {P5Grab, P5Left, P5Right, boatBackward, boatForward, fishingRight, fishingLeft, fishingUp, fishingDown}, 1);
    // One turn of the spinner raises the bridge.
    CameraControls::setElementAxis(SpinnerHandle, Vec3::up, RepeatMode::Clamp);
    BoatPaddlePlaced->repeatMode = RepeatMode::Repeat;
    for (const ElementList* cells : {&P1HighlightList, &P2HighlightList, &P3HighlightList})
        setHighlight(*cells, TileShade);
    // The lever is pulled on the boat, where the view looks round.
    boatSliderHandle->dragPriority = true;
    setUsable({note2, note3}, false);
    stackTheCubes();
    for (std::size_t fish = 0; fish < fishRippleObjects.size(); ++fish)
        fishRippleObjects[fish] = SceneObject::find(fishRipples[fish]);
}

void Level148::initSounds() {
    setActivateSound(I2CoinPlacedList, AudioLib::woodPlace);
    setActivateSound({BoatPaddlePlaced, fishingRodPlaced, fish0Placed, fish1Placed, fish2Placed}, AudioLib::woodPlace);
    Boat->soundSlide = soundOnce(AudioLib::waterLoop, Near, Far);
    for (Element* handle : {boatSliderHandle, fishingHandle})
        handle->soundSlide = soundOnce(AudioLib::dragS, Near, Far);
    SpinnerHandle->soundSlide = soundOnce(AudioLib::rotS, Near, Far);
    drawbridge->soundSlide = soundOnce(AudioLib::dragXL, Near, Far);
    for (Element* door : {DoorP1, DoorP2, DoorP3, DoorP4}) door->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    P5Grabber->soundSlide = soundOnce(AudioLib::dragM, Near, Everywhere);
    P5GrabberL->soundSlide = soundOnce(AudioLib::dragS, Near, Everywhere);
    P5Door->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    for (Element* pole : I2PoleList) pole->soundSlide = soundOnce(AudioLib::dragM, Near, Far);
    portalPlatform->soundSlide = soundOnce(AudioLib::dragXL, Near, Everywhere);
    for (const ElementList* buttons : {&P1ButtonList, &P2ButtonList, &P3ButtonList})
        setActivateSound(*buttons, AudioLib::press);
    setActivateSound({boatBackward, boatForward, fishingDown, fishingUp, fishingLeft, fishingRight, P1Tile6, P2Tile6,
                      P3Tile03, P3Tile12, P5Left, P5Right, P5Grab},
                     AudioLib::press);
    fishingRodPlaced->soundLoop = loopingSound(AudioLib::rotS, Near, Far);
    note2Plank->soundActivate = soundOnce(AudioLib::plank, Near, PlankFar);

    const auto steps = &CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camCave, AudioLib::sandW),
        steps(camCave, camPaddles, AudioLib::sandW),
        steps(camCave, camDock, AudioLib::sandW),
        steps(camDock, camBoat, AudioLib::woodW),
        steps(camBoat, camI1Dock, AudioLib::woodW),
        steps(camI1Dock, camI1, AudioLib::woodW),
        steps(camBoat, camP1Dock, AudioLib::woodW),
        steps(camP1Dock, camP1, AudioLib::woodW),
        steps(camP1, camP2Room, AudioLib::woodW),
        steps(camP2Room, camP2Fishing, AudioLib::woodW),
        steps(camP2Room, camP2, AudioLib::woodW),
        steps(camP2, camP3, AudioLib::woodW),
        steps(camP3, camSpinner, AudioLib::woodW),
        steps(camBoat, camP4Dock, AudioLib::woodW),
        steps(camP4Dock, camP4, AudioLib::woodW),
        steps(camP4, camP5, AudioLib::woodW),
        steps(camBoat, camI2Dock, AudioLib::woodW),
        steps(camI2Dock, camI2Left, AudioLib::woodW),
        steps(camI2Dock, camI2Right, AudioLib::woodW),
        steps(camI2Dock, camPortal, AudioLib::woodW),
        steps(camPortal, camThroughPortal, AudioLib::woodW),
    });
}

// Drags

void Level148::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    if (boatSliderHandle->focused) stateOffset(boatSliderHandle, CameraControls::difference.y * LeverGain, commit);
    // The handle casts once it is pulled home, and then is no longer the finger's until it is back.
    if (fishingHandle->focused && fishingHandle->usable)
        stateOffset(fishingHandle, CameraControls::differenceFrame.y * HandleGain, true);
    if (SpinnerHandle->focused) dragRotate(type, SpinnerHandle, true, -1, 20);
    const Element* handles[] = {I2Pole0Handle, I2Pole1Handle, I2Pole2Handle, I2Pole3Handle};
    for (std::size_t pole = 0; pole < I2PoleList.size(); ++pole)
        if (handles[pole]->focused) stateOffset(I2PoleList[pole], CameraControls::difference.y * PoleGain, commit);
}

// Frames

void Level148::onUpdate() {
    portalEnding().update();
    // The boat starts out sailing forward, and the crane's claws open.
    if (!wasStamped(boatForward)) stampAll({boatForward, P5GrabberL, P5GrabberR});
    sail();
    swap.update();
    releaseHouseButtons();
    openHouseDoors();
    runPoles();
    raiseTheBridge();
    runCrane();
    fish();
    uncoverNote2();
}

// The boat sets off when its lever is pulled home at a dock with the paddle on board, and only then may the view not
// go back: the dock that it left lies behind. Home at its own dock, the way back is free again.
void Level148::sail() {
    Element* lever = boatSliderHandle;
    if (!lever->focused) {
        moveTowardsHotspot(lever, hotspots1.front(), LevelTime::deltaTime * LeverReturn);
        lever->commited = lever->current;
    }
    const bool docked = closeEnough(Boat->current, boatDockCurrents[boatCurrentIndex]);
    // The hint of the first trip would play for the rest of the level if the trip never counted as made.
    if (docked && boatCurrentIndex == HousesDock && isQuestOpen(Quest::SailToDock2)) solveQuest(Quest::SailToDock2);
    if (docked && closeEnough(lever->current, 1) && BoatPaddlePlaced->visible) {
        const bool forward = closeEnough(boatForward->current, 1);
        const int step = tripStep(boatCurrentIndex, forward, closeEnough(drawbridge->current, 0));
        const int next = std::clamp(boatCurrentIndex + step, 0, LastDock);
        if (next != boatCurrentIndex) {
            boatCurrentIndex = next;
            CameraControls::limitCameraStackFromHere();
        }
    }
    stateTowards(Boat, boatDockCurrents[boatCurrentIndex], BoatSpeed, true, true);
    setUsable({lever, boatForward, boatBackward}, docked);
    const std::pair<Element*, int> dockZooms[] = {
        {zoomBoat, BoatDock},    {zoomI1Dock, IslandDock}, {zoomP1Dock, HousesDock},
        {zoomP4Dock, CraneDock}, {zoomI2Dock, PortalDock},
    };
    for (const auto& [zoom, dock] : dockZooms) zoom->usable = docked && boatCurrentIndex == dock;
    if (docked && boatCurrentIndex == BoatDock) CameraControls::unlockCameraStackLimit();
    stateSet(BoatPaddlePlaced, Boat->current * PaddleTurns, false);
}

// A button of a house door comes up on its own; the reset of the third door stays down until both of its markers are
// home, bringing the second one home once the first has arrived.
void Level148::releaseHouseButtons() {
    for (const HouseDoor& house : {houseDoor1(), houseDoor2(), houseDoor3()}) {
        for (std::size_t button = 1; button < house.buttons.size(); ++button) releaseAtBottom(house.buttons[button]);
        Element* reset = house.buttons[0];
        if (!closeEnough(reset->current, 1)) continue;
        const int marker = house.secondMarker;
        if (marker < 0 || house.cells[std::size_t(marker)] == marker)
            stampNow(reset, -ButtonSpeed);
        else if (!swap.isExchanging())
            bringHome(house, marker);
    }
}

void Level148::openHouseDoors() {
    for (const HouseDoor& house : {houseDoor1(), houseDoor2(), houseDoor3()}) {
        if (wasStamped(house.door) || !house.solved()) continue;
        stampNow(house.door, 1);
        house.opens->usable = true;
        if (!house.quest.empty()) solveQuest(house.quest);
    }
}

// A pole let go glides to the nearer end; only at the far end can its slots be reached. One coin on each wanted slot
// brings the portal's island in, shown from the dock.
void Level148::runPoles() {
    const Element* handles[] = {I2Pole0Handle, I2Pole1Handle, I2Pole2Handle, I2Pole3Handle};
    for (std::size_t pole = 0; pole < I2PoleList.size(); ++pole) {
        Element* moved = I2PoleList[pole];
        if (!handles[pole]->focused)
            moveTowardsHotspot(moved, pickHotspot(moved, hotspots1), LevelTime::deltaTime * PoleSettle);
        const bool reached = closeEnough(moved->current, 1);
        for (std::size_t slot = 0; slot < SlotsPerPole; ++slot)
            I2SlotList[pole * SlotsPerPole + slot]->usable = reached;
    }
    if (!std::ranges::equal(portalPuzzleCurrent, portalPuzzleCorrect) || wasStamped(portalPlatform)) return;
    stampNow(portalPlatform, 1, 1);
    CameraControls::showActionCamera(camI2Dock, 1.5f, 0.5f, 0.5f);
    zoomPortal->usable = true;
    solveQuest(Quest::SailToDock4_SolvePortalPuzzle);
}

// The bridge follows the spinner, which settles at the nearer end when let go.
void Level148::raiseTheBridge() {
    if (!SpinnerHandle->focused)
        moveTowardsHotspot(SpinnerHandle, pickHotspot(SpinnerHandle, hotspots1), LevelTime::deltaTime);
    stateSet(drawbridge, SpinnerHandle->current, true);
    if (closeEnough(SpinnerHandle->current, 1) && isQuestOpen(Quest::SolveHousePuzzle3_RaiseBridge))
        solveQuest(Quest::SolveHousePuzzle3_RaiseBridge);
}

// The grabber goes down to its depth, closes its claws on a cube or opens them to let one go, and comes up again; the
// cube it has closed on rides with it.
void Level148::runCrane() {
    for (Element* button : {P5Left, P5Right, P5Grab}) releaseAtBottom(button);
    stateTowards(P5Top, grabberXCurrent, 1, true, false);
    const int held = boxesPuzzlePickedCubeIndex;
    if (held != NoCube && closeEnough(P5GrabberL->current, 0))
        P5CubeList[std::size_t(held)]->gameObject->setPosition(P5Grabber->gameObject->position());
    P5Rope->gameObject->setLocalScale(lerp(Vec3::one, RopeLongest, P5Grabber->current));

    if (closeEnough(P5Grabber->current, P5Grabber->max) && P5Grabber->direction > 0) {
        const bool clawsOpen = closeEnough(P5GrabberL->current, 1), clawsShut = closeEnough(P5GrabberL->current, 0);
        if (wasStamped(P5Grabber)) {
            unstamp(P5Grabber);
            if (clawsOpen && held != NoCube) {
                stampAll({P5GrabberL, P5GrabberR}, -ClawSpeed);
            } else {
                boxesPuzzlePickedCubeIndex = NoCube;
                stampAll({P5GrabberL, P5GrabberR}, ClawSpeed);
            }
        } else if ((held == NoCube && clawsOpen) || (held != NoCube && clawsShut)) {
            stampNow(P5Grabber, -1);
            P5Grabber->max = 1;
        }
    }
    checkTheStacks();
}

// A column is finished when it holds the wanted stack and the others stand empty; the crane holding the top cube over
// that very column counts as having put it there.
void Level148::checkTheStacks() {
    const std::span<const int> wanted[] = {boxesPuzzleCorrect1, boxesPuzzleCorrect2, boxesPuzzleCorrect3};
    const auto finished = [&wanted](int column) {
        const std::size_t top = std::size_t(column * LevelsPerColumn + LevelsPerColumn - 1);
        for (std::size_t slot = 0; slot < boxesPuzzleCurrent.size(); ++slot) {
            const int want = wanted[column][slot];
            if (boxesPuzzleCurrent[slot] == want) continue;
            const bool held =
                slot == top && grabberXCurrent == 0.5f * float(column) && boxesPuzzlePickedCubeIndex == want;
            if (!held) return false;
        }
        return true;
    };
    if (wasStamped(P5Door) || !(finished(0) || finished(1) || finished(2))) return;
    stampNow(P5Door, 1, 0.5f);
    PortalKeyPickup->usable = true;
}

void Level148::stackTheCubes() {
    for (std::size_t slot = 0; slot < boxesPuzzleCurrent.size(); ++slot)
        if (const int cube = boxesPuzzleCurrent[slot]; cube != NoCube)
            P5CubeList[std::size_t(cube)]->gameObject->setPosition(P5PosList[slot]->gameObject->position());
    // A cube taken off its column stands there until the claws have closed on it: on the lowest empty slot under the
    // trolley, which it left.
    const int held = boxesPuzzlePickedCubeIndex;
    if (held == NoCube || std::ranges::find(boxesPuzzleCurrent, held) != boxesPuzzleCurrent.end()) return;
    const std::size_t base = std::size_t(columnAt(grabberXCurrent) * LevelsPerColumn);
    std::size_t slot = base;
    while (slot < base + LevelsPerColumn - 1 && boxesPuzzleCurrent[slot] != NoCube) ++slot;
    P5CubeList[std::size_t(held)]->gameObject->setPosition(P5PosList[slot]->gameObject->position());
}

void Level148::fish() {
    if (!fishingHandle->focused || !fishingHandle->usable)
        moveTowardsHotspot(fishingHandle, hotspots1.front(), LevelTime::deltaTime);
    aimTheRod();
    FishingRodRotate->gameObject->setLocalEulerAngles({-90, 0, fishingRodXCurrent * RodSwing + RodSwingFrom});
    fishingRodTarget->gameObject->setLocalEulerAngles({fishingRodYCurrent * RodTilt + RodTiltFrom, 0, 0});
    SceneObject& bob = *Circle->gameObject;
    bob.setLocalPosition(floatAt({fishingRodXCurrent, fishingRodYCurrent}, bob.right(), bob.up()));
    // The line runs from the rod's tip to the float.
    SceneObject& line = *fishingRope->gameObject;
    line.setRotation(Quat::lookRotation(bob.position() - line.position()) * Quat::angleAxis(180, Vec3::right));
    line.setLocalScale({1, 1, distance(line.position(), bob.position()) * LineScale});
    cast();
    if (closeEnough(fishingHandle->current, 0)) {
        fishingHandle->commited = 0;
        fishingHandle->usable = true;
    }
    if (const auto& creak = fishingRodPlaced->soundLoop; creak && creak->source)
        creak->source->mute =
            !(fishingLeft->focused || fishingRight->focused || fishingUp->focused || fishingDown->focused);
    // A caught fish's water goes still, also in a level restored after the catch.
    const Element* pickups[] = {fish0Pickup, fish1Pickup, fish2Pickup};
    for (std::size_t fish = 0; fish < fishRippleObjects.size(); ++fish)
        if (SceneObject* ripple = fishRippleObjects[fish]; ripple && !pickups[fish]->usable && ripple->active())
            ripple->setActive(false);
}

// Held down, a direction button moves the aim of the rod, once it is on its stand.
void Level148::aimTheRod() {
    struct Aim {
        Element* button;
        float& value;
        float sign;
    };
    for (const Aim& aim : {Aim{fishingLeft, fishingRodXCurrent, -1}, Aim{fishingRight, fishingRodXCurrent, 1},
                           Aim{fishingUp, fishingRodYCurrent, 1}, Aim{fishingDown, fishingRodYCurrent, -1}}) {
        if (!aim.button->focused) {
            stampNow(aim.button, -ButtonSpeed);
            continue;
        }
        stampNow(aim.button, ButtonSpeed);
        if (fishingRodPlaced->visible) aim.value = clamp01(aim.value + aim.sign * LevelTime::deltaTime);
    }
}

// The handle pulled home casts the float where the rod aims: onto a fish still in the water, it catches it, and
// elsewhere onto the third page, it fishes that out.
void Level148::cast() {
    if (!fishingHandle->usable || !closeEnough(fishingHandle->current, 1) || !fishingRodPlaced->visible ||
        !closeEnough(fishingRodPlaced->current, 0))
        return;
    fishingHandle->usable = false;
    unstamp(Circle);
    stateSet(Circle, 0, true);
    stampNow(Circle, 1);
    const auto aimedAt = [](float x, float y) {
        return closeEnough(fishingRodXCurrent, x, CatchReach) && closeEnough(fishingRodYCurrent, y, CatchReach);
    };
    Element* pickups[] = {fish0Pickup, fish1Pickup, fish2Pickup};
    bool matched = false;
    for (std::size_t fish = 0; fish < std::size(pickups) && !matched; ++fish) {
        if (!pickups[fish]->usable || !aimedAt(fishCorrectValues[2 * fish], fishCorrectValues[2 * fish + 1])) continue;
        matched = true;
        // With no room in the hand the fish stays in the water.
        if (CameraControls::takeItem(Items(int(Items::Fish0) + int(fish)))) pickups[fish]->usable = false;
    }
    if (!matched && note3->visible && aimedAt(note3CorrectValues[0], note3CorrectValues[1]))
        CameraControls::takeNote(note3);
    if (std::ranges::none_of(pickups, [](const Element* pickup) { return pickup->usable; }) &&
        isQuestOpen(Quest::GetAllFishParts))
        solveQuest(Quest::GetAllFishParts);
}

void Level148::uncoverNote2() {
    if (!note2Plank->focused) return;
    stampNow(note2Plank, 2);
    note2Plank->usable = false;
    note2->usable = true;
}

// Taps

void Level148::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolveBoxesPuzzle_GetPortalKey);
    pickUp(BoatPaddlePickup, Items::BoatPaddle);
    pickUp(fishingRodPickup, Items::Rod, Quest::SolveHousePuzzle1_GetFishingRod);
    portalEnding().placeKey(Quest::PlacePortalKey);
    if (placeItem(Items::BoatPaddle, PaddleTarget, BoatPaddlePlaced)) solveQuest(Quest::GetBoatPaddle_PlaceBoatPaddle);
    if (placeItem(Items::Rod, fishingRodTarget, fishingRodPlaced)) solveQuest(Quest::SailToDock1_PlaceFishingRod);
    placeFish();
    moveCoins();
    chooseBoatDirection();
    for (const HouseDoor& house : {houseDoor1(), houseDoor2(), houseDoor3()}) tapHouseDoor(house);
    pressCraneButtons();
}

// The fish go onto the fourth house's door in any order; the third opens it, and the way to the crane.
void Level148::placeFish() {
    const std::pair<Items, Element*> fish[] = {
        {Items::Fish0, fish0Placed}, {Items::Fish1, fish1Placed}, {Items::Fish2, fish2Placed}};
    for (const auto& [item, placed] : fish) {
        if (!itemUsedOn(item, P4Frame)) continue;
        CameraControls::removeUsedItem();
        placed->visible = true;
        if (!allVisible({fish0Placed, fish1Placed, fish2Placed})) continue;
        stampNow(DoorP4, 1);
        zoomP5->usable = true;
        solveQuest(Quest::SailToDock3_PlaceFishParts);
    }
}

// A tap on a slot at the pole's far end takes its coin, or lays the coin in hand there.
void Level148::moveCoins() {
    for (std::size_t slot = 0; slot < I2SlotList.size(); ++slot) {
        if (!I2SlotList[slot]->focused) continue;
        if (portalPuzzleCurrent[slot] == 1) {
            // The hand's coin flies in from the slot.
            SceneObject& coin = *I2CoinPickup0->gameObject;
            const SceneObject& at = *I2SlotList[slot]->gameObject;
            coin.setPosition(at.position());
            coin.setRotation(at.rotation());
            if (!CameraControls::takeItem(Items::Coin)) continue;
            I2CoinPlacedList[slot]->visible = false;
            portalPuzzleCurrent[slot] = 0;
        } else if (usingItem(Items::Coin)) {
            CameraControls::removeUsedItem();
            I2CoinPlacedList[slot]->visible = true;
            portalPuzzleCurrent[slot] = 1;
        }
    }
}

// Of the two direction buttons one is always down; pressing the other raises it.
void Level148::chooseBoatDirection() {
    if (boatForward->focused && boatForward->current < 0.5f) {
        stampNow(boatForward, ButtonSpeed);
        stampNow(boatBackward, -ButtonSpeed);
    }
    if (boatBackward->focused && boatBackward->current < 0.5f) {
        stampNow(boatForward, -ButtonSpeed);
        stampNow(boatBackward, ButtonSpeed);
    }
}

// A tap on a marker selects it and on a plain tile lets it go; an arrow moves the selected marker by trading places
// with the plain tile beside it, unless that cell is lit, and lights the cell beside its new one; the reset puts out
// every cell and brings the markers home. Once the door opens, its panel is spent.
void Level148::tapHouseDoor(const HouseDoor& house) {
    if (wasStamped(house.door)) return;
    const Elements tiles = house.tiles;
    if (const int tapped = tiles.focusedIndex(); tapped >= 0) {
        stampAll(tiles, -TileSpeed);
        if (house.values[std::size_t(tapped)] != Plain) stampNow(tiles[std::size_t(tapped)], TileSpeed);
    }
    const int button = Elements(house.buttons).focusedIndex();
    if (button < 0 || !house.ready()) return;
    stampNow(house.buttons[std::size_t(button)], ButtonSpeed);
    if (button == 0) {
        stampAll(house.highlights, -HighlightSpeed);
        bringHome(house, house.firstMarker);
        return;
    }
    const int tile = house.selectedTile();
    if (tile < 0) return;
    const int count = int(house.tiles.size()), width = house.width;
    const Move move = moves[button];
    const int target = cellBeside(house.cells[std::size_t(tile)], move.columns, move.rows, width, count / width);
    if (target < 0) return;
    const int other = PieceSwap::pieceOn(house.cells, target);
    if (house.values[std::size_t(other)] != Plain || !closeEnough(house.highlights[std::size_t(target)]->current, 0))
        return;
    swap.exchange(house.tiles, house.cells, tile, other);
    const int arrived = house.cells[std::size_t(tile)];
    const int kind = house.values[std::size_t(tile)];
    const int lit = kind == LightsNextRow ? arrived + width : arrived - width;
    if (lit >= 0 && lit < count) stampNow(house.highlights[std::size_t(lit)], HighlightSpeed, HighlightDelay);
}

void Level148::bringHome(const HouseDoor& house, int marker) {
    if (house.cells[std::size_t(marker)] == marker) return;
    swap.exchange(house.tiles, house.cells, marker, PieceSwap::pieceOn(house.cells, marker));
}

// The crane answers only while it is idle: its grabber up and none of its buttons down.
void Level148::pressCraneButtons() {
    if (!atRest({P5Right, P5Left, P5Grab, P5Grabber})) return;
    if (P5Left->focused) {
        stampNow(P5Left, ButtonSpeed);
        grabberXCurrent = std::max(0.0f, grabberXCurrent - 0.5f);
    }
    if (P5Right->focused) {
        stampNow(P5Right, ButtonSpeed);
        grabberXCurrent = std::min(1.0f, grabberXCurrent + 0.5f);
    }
    if (P5Grab->focused) {
        stampNow(P5Grab, ButtonSpeed);
        grab();
    }
}

// With empty claws the grabber takes the top cube of the column under it; with a cube it puts it on top, where it
// counts at once. It goes down as deep as that slot lies.
void Level148::grab() {
    const std::span<int> column(boxesPuzzleCurrent.data() + columnAt(grabberXCurrent) * LevelsPerColumn,
                                std::size_t(LevelsPerColumn));
    int level = 0;
    if (boxesPuzzlePickedCubeIndex == NoCube) {
        for (int k = LevelsPerColumn - 1; k > 0 && level == 0; --k)
            if (column[std::size_t(k)] != NoCube) level = k;
        boxesPuzzlePickedCubeIndex = column[std::size_t(level)];
        column[std::size_t(level)] = NoCube;
    } else {
        for (int k = LevelsPerColumn - 1; k > 0 && level == 0; --k)
            if (column[std::size_t(k - 1)] != NoCube) level = k;
        column[std::size_t(level)] = boxesPuzzlePickedCubeIndex;
    }
    P5Grabber->max = grabberDepths[level];
    stampNow(P5Grabber, 1);
}

void Level148::fields(SaveBlock& block) {
    block.index(boatCurrentIndex, int(std::size(boatDockCurrents)));
    block.ranged(portalPuzzleCurrent, 0, 1);
    swap.fields(block, {P1TileList, P2TileList, P3TileList});
    block.permutation(doorPuzzleCurrent1);
    block.permutation(doorPuzzleCurrent2);
    block.permutation(doorPuzzleCurrent3);
    block.field(grabberXCurrent);
    block.require(grabberXCurrent == 0 || grabberXCurrent == 0.5f || grabberXCurrent == 1, "the crane between columns");
    block.ranged(boxesPuzzleCurrent, NoCube, CubeCount - 1);
    block.ranged(boxesPuzzlePickedCubeIndex, NoCube, CubeCount - 1);
    block.require(cubesAccountedFor(boxesPuzzleCurrent, boxesPuzzlePickedCubeIndex), "the crane's cubes do not add up");
    block.fields(fishingRodXCurrent, fishingRodYCurrent);
    block.require(fishingRodXCurrent == clamp01(fishingRodXCurrent) &&
                      fishingRodYCurrent == clamp01(fishingRodYCurrent),
                  "the rod aims off the water");
    cameraLockField(block);
    // The cubes are no elements, so the save holds where they stand only as the slots that hold them.
    if (block.loading()) stackTheCubes();
}

} // namespace tolvane
