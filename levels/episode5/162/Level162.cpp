#include "levels/episode5/162/Level162.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <vector>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;

/// A heavy part that the builders meant to be heard wherever the player stands: the locks that bring a frame's
/// columns up, the ladder to the portal, the doors of the third page and the plank before the second.
Sound heardEverywhere(const SoundEffect& effect) {
    return soundOnce(effect, Everywhere, Everywhere);
}

Sound nearby(const SoundEffect& effect) {
    return soundOnce(effect, Near, Far);
}

/// The places of a board's tiles as the save holds them, of `count` places: each on the board, and no two tiles in
/// one. A board whose tiles fill all its places keeps each of them once.
void placesOf(SaveBlock& block, std::span<int> places, std::size_t count) {
    block.storedArray(places, [&](int& place) { block.index(place, int(count)); });
    if (!block.loading()) return;
    for (const int place : places) block.require(std::ranges::count(places, place) == 1, "two tiles share a place");
}

} // namespace

PortalEnding Level162::portalEnding() {
    return PortalEnding::lagoonOf<Level162>();
}

void Level162::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camA1Cross, camA3Cross, camB1Cross, camB2Cross, camB3Cross}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    fountainParticle0 = SceneObject::find("fountain0");
    fountainParticle1 = SceneObject::find("fountain1");
    fountainParticle2 = SceneObject::find("fountain2");
    arrange();
}

void Level162::initState() {
    swap.reset();
    I1PuzzleCurrent = I1PuzzleStart;
    I1FlipTime = 0;
    I2PuzzleCurrent = I2PuzzleStart;
    I3PuzzleCurrent = 0;
    A1PuzzleCurrent = A1PuzzleStart;
    A2PuzzleCurrent = A2PuzzleStart;
    A3PuzzleCurrent = A3PuzzleStart;
    B1PuzzleCurrent = B1PuzzleStart;
    B2PuzzleCurrent = B2PuzzleStart;
    B3PuzzleCurrent = B3PuzzleStart;
    for (std::span<float> progress :
         {std::span<float>(A1PuzzleCurrentX), std::span<float>(A1PuzzleCurrentY), std::span<float>(A2PuzzleCurrentX),
          std::span<float>(A2PuzzleCurrentY), std::span<float>(A3PuzzleCurrentX), std::span<float>(A3PuzzleCurrentY),
          std::span<float>(B1PuzzleCurrentX), std::span<float>(B2PuzzleCurrentX), std::span<float>(B3PuzzleCurrentX)})
        std::ranges::fill(progress, AtRest);
    note3Time = 0;
    fountainParticle0 = fountainParticle1 = fountainParticle2 = nullptr;
    I1SetupPuzzleParents = true;
    hotspots1 = regularHotspots(1);
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);
    hotspots5 = regularHotspots(5);
}

void Level162::arrange() {
    // The middle of the turning panel, as authored, is the face that shows; its other face lies half a turn about its
    // own x.
    I1FlipRotationAtStart = I1FlipStartRotation = I1FrameRotator->gameObject->rotation();
    I1FlipFinalRotation = I1FlipStartRotation * Quat::euler(180, 0, 0);

    setUsable({zoomI1, zoomI2, zoomI3, zoomA2, zoomA3, zoomPortal, zoomA1Cross, zoomA1CrossLadder, zoomB1Cross,
               zoomB1CrossLadder, zoomB3Cross, zoomB3CrossLadder},
              false);
    setVisible({PortalKeyPlaced, pipe0Placed, pipe1Placed, rimPlaced}, false);
    setUsable({PortalKeyPickup, pipe0Pickup, pipe1Pickup, rimPickup}, false);
    for (const ElementList* locked : {&B2ColList, &B3ColList, &B2TileList, &B3TileList}) setUsable(*locked, false);

    // The tiles stand where the scene put them, which are the slots; each goes to the slot that the start gives it.
    std::vector<Pose> I1Slots;
    for (const Element* tile : I1TileList) I1Slots.push_back(tile->gameObject->pose());
    for (std::size_t t = 0; t < I1TileList.size(); ++t) {
        I1TileList[t]->gameObject->setPose(I1Slots[std::size_t(I1PuzzleCurrent[t])]);
        if (I1PuzzleValues[t] != 0) I1TileList[t]->animateMaterialTo = TileShade;
    }
    // The face turned away shows no tile to touch.
    for (const int slot : I1FaceB) I1TileList[std::size_t(PieceSwap::pieceOn(I1PuzzleCurrent, slot))]->usable = false;

    std::vector<Vec3> I2Slots;
    for (const Element* tile : I2TileList) I2Slots.push_back(tile->gameObject->position());
    for (std::size_t t = 0; t < I2TileList.size(); ++t)
        I2TileList[t]->gameObject->setPosition(I2Slots[std::size_t(I2PuzzleCurrent[t])]);
    setHighlight(I2TileList, TileShade);
    setHighlight(I3ButtonList, 1);
    setUsable({note2, note3}, false);
}

void Level162::initSounds() {
    note2Plank->soundActivate = heardEverywhere(AudioLib::rockDragShort);
    for (Element* small : {I1Handle, I3Handle}) small->soundSlide = nearby(AudioLib::dragS);
    I1FrameRotator->soundSlide = nearby(AudioLib::rotS);
    for (Element* medium : {I2Frame, I3Door, A3Pipe, B3Pipe}) medium->soundSlide = nearby(AudioLib::dragM);
    for (Element* heavy : {A2Lock, A3Lock, B2Lock, B3Lock, Ladder0, note3Door0})
        heavy->soundSlide = heardEverywhere(AudioLib::dragM);
    for (Element* outlet : particleEmptyList) outlet->soundLoop = loopingSound(AudioLib::waterfallLoop, Near, Far);
    for (Element* column : I0ColumnList) column->soundSlide = nearby(AudioLib::dragXL);
    for (const ElementList* columns : {&A1ColList, &A2ColList, &A3ColList, &B1ColList, &B2ColList, &B3ColList})
        for (Element* column : *columns) column->soundSlide = nearby(AudioLib::dragM);
    for (const ElementList* tiles : {&A1TileList, &A2TileList, &A3TileList, &B1TileList, &B2TileList, &B3TileList})
        for (Element* tile : *tiles) tile->soundSlide = nearby(AudioLib::dragS);
    for (const ElementList* pressed : {&I1TileList, &I2TileList, &I3ButtonList})
        for (Element* button : *pressed) button->soundActivate = nearby(AudioLib::press);

    const auto sand = [](Element* from, Element* to) { return CameraPairSound::steps(from, to, AudioLib::sandW); };
    initMovementSounds({
        sand(nullptr, camMain),
        sand(camMain, camOverlook),
        sand(camMain, camBeach),
        sand(camBeach, camI2),
        sand(camBeach, camI1),
        sand(camBeach, camA1Cross),
        sand(camA1Cross, camA1),
        sand(camA1Cross, camA2),
        sand(camA1Cross, camA3Cross),
        sand(camA3Cross, camA3),
        sand(camA3Cross, camIsland0Pipe),
        sand(camA3Cross, camB1Cross),
        sand(camA3Cross, camI3),
        sand(camB1Cross, camB1),
        sand(camB1Cross, camB2Cross),
        sand(camB2Cross, camB2),
        sand(camB2Cross, camIsland1Pipe),
        sand(camB2Cross, camB3Cross),
        sand(camB3Cross, camB3),
        sand(camB3Cross, camIsland2Pipe),
        sand(camPortal, camThroughPortal),
    });
}

// Drags: the islands' columns and the panels' handles first, then the frames of columns.
void Level162::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 drag = CameraControls::difference;
    for (Element* column : I0ColumnList)
        if (column->focused) stateOffset(column, -0.7f * drag.y, commit);
    if (I1Handle->focused) stateOffset(I1Handle, -0.5f * drag.x, commit);
    if (I3Handle->focused) stateOffset(I3Handle, 0.7f * drag.y, commit);
    for (const LinkedPuzzle& puzzle : {puzzleA1(), puzzleA2(), puzzleA3()}) dragLinked(type, puzzle);
    for (const MasterPuzzle& puzzle : {puzzleB1(), puzzleB2(), puzzleB3()}) dragMaster(type, puzzle);
}

void Level162::onUpdate() {
    followFountains();
    portalEnding().update();
    swap.settings.space = I1TileList.end() != std::ranges::find(I1TileList, swap.swap1) || !swap.swap1
                              ? PieceSwap::Space::World
                              : PieceSwap::Space::Local;
    swap.update();
    raiseIslands();
    openIslandWays();
    seatI1Tiles();
    pullI1Handle();
    turnI1Middle();
    checkI1();
    checkI2();
    runI3();
    for (const LinkedPuzzle& puzzle : {puzzleA1(), puzzleA2(), puzzleA3()}) runLinked(puzzle);
    for (const MasterPuzzle& puzzle : {puzzleB1(), puzzleB2(), puzzleB3()}) runMaster(puzzle);
    rewardColumns();
    holdForNote3();
}

void Level162::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::RaiseIsland2_SolvePuzzleI3_GetPortalKey);
    pickUp(pipe0Pickup, Items::Pipe0);
    pickUp(pipe1Pickup, Items::Pipe1);
    pickUp(rimPickup, Items::Rim, Quest::RaiseIsland1_SolvePuzzleI2_GetRim);
    portalEnding().placeKey(Quest::PlaceRim_PlacePortalKey);
    placePieces();
    tapI1();
    tapI2();
    for (Element* button : I3ButtonList)
        if (button->focused) stampNow(button, 4);
    uncoverNote(note2Plank, note2);
}

void Level162::fields(SaveBlock& block) {
    swap.fields(block, {I1TileList, I2TileList});
    placesOf(block, I1PuzzleCurrent, I1PuzzleCurrent.size());
    block.field(I1FlipTime);
    placesOf(block, I2PuzzleCurrent, I2PuzzleCurrent.size());
    block.field(I3PuzzleCurrent);
    for (const LinkedPuzzle& puzzle : {puzzleA1(), puzzleA2(), puzzleA3()}) {
        placesOf(block, puzzle.current, puzzle.cells.size());
        block.storedArray(puzzle.x);
        block.storedArray(puzzle.y);
    }
    for (const MasterPuzzle& puzzle : {puzzleB1(), puzzleB2(), puzzleB3()}) {
        placesOf(block, puzzle.current, puzzle.cells.size());
        block.storedArray(puzzle.x);
    }
    block.field(note3Time);
    if (!block.loading()) return;
    // The tiles of the turning panel come back under its fixed frame, where the saved world poses put them; the next
    // frame gives each the parent of its slot again.
    I1SetupPuzzleParents = true;
    for (Element* tile : I1TileList) tile->gameObject->setParent(I1Frame->gameObject.get());
}

} // namespace tolvane
