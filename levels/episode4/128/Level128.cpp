#include "levels/episode4/128/Level128.h"

#include "levels/common/Mechanics.h"

#include <algorithm>
#include <numeric>

namespace tolvane {
namespace {

using islands::Far, islands::Near;

/// An island takes four seconds to come in, half a second after its lever is let go at its end; a view of it lasts
/// a little longer.
constexpr float IslandSpeed = 0.25f, IslandDelay = 0.5f, IslandShown = 5;
/// A zip line's ride lasts five seconds; the walks to a board and the rides go at this speed.
constexpr float ZipSpeed = 0.2f, RideSpeed = 1.5f;
/// A lever moves its island once it stands past this when let go.
constexpr float LeverThrown = 0.9f;
/// Each tap turns the statue on island B by a fifth; turned past this, it opens the door before the third note.
constexpr float StatueStep = 0.2f, StatueOpen = 0.9f;

struct IslandLever {
    Element*& lever;
    Element*& island;
    Element*& zoom;
    Element*& cinema;
    QuestName quest;
};

struct ZipLine {
    Element*& zoom;
    Element*& handle;
    Element*& camera;
    Element*& home;
};

/// The two islands' levers, A's first.
const IslandLever islandLevers[] = {
    {Level128::ACtrlLever, Level128::IslandA, Level128::IslandAZoom, Level128::camIslandCinemaA,
     Level128::Quest::MoveIslandA},
    {Level128::BCtrlLever, Level128::IslandB, Level128::IslandBZoom, Level128::camIslandCinemaB,
     Level128::Quest::MoveIslandB},
};

const ZipLine zipLines[] = {
    {Level128::ZipAZoom, Level128::ZipLineHandleA, Level128::camZipA, Level128::camIslandA},
    {Level128::ZipBZoom, Level128::ZipLineHandleB, Level128::camZipB, Level128::camIslandB},
};

/// A board that is solved half-way stops at the middle of its way; taking its key sends it on to its end.
void sendOnToItsEnd(Element* board) {
    LevelBase::unstamp(board);
    board->current = 0.5f;
    board->max = 1;
    LevelBase::stampNow(board, 1);
}

} // namespace

void Level128::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camIslandCross, camBridge, camIslandA, camIslandB}, CameraType::LookX100);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    arrange();
    initSounds();
}

void Level128::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    for (const WaveBoard& board : waveBoards) std::iota(board.current.begin(), board.current.end(), 0);
    for (const SliderBoard& board : sliderBoards) {
        std::iota(board.current.begin(), board.current.end(), 0);
        board.path.clear();
    }
    squareSwap1 = squareSwap2 = squareSwapCamera = nullptr;
    squareSwapTime = 0;
    // Written before they are read, but saved: a fresh start saves what a first start does, not the last play's.
    squareSwapDestPos1 = squareSwapDestPos2 = Vec3{};
    leftPuzzleSwap = nullptr;
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    setupPuzzleParents = true;
}

void Level128::arrange() {
    setVisible({AKeyPlaced, BKeyPlaced}, false);
    setUsable({AKeyPickUp, BKeyPickUp, portalKeyPickUp}, false);
    setUsable({IslandAZoom, IslandBZoom, PuzzleA2Zoom, PuzzleA3Zoom, PuzzleB2Zoom, PuzzleB3Zoom, ZipAZoom, ZipBZoom},
              false);

    // The corner tiles of the wave boards and their pieces darken as they are picked, the buttons glow as they go down.
    setHighlight({WaveTileA_0, WaveTileB_0, WaveTileC_00, WaveTileC_01, WaveTileC_02}, PickShade);
    for (const WaveBoard& board : waveBoards) {
        setHighlight(board.buttons, ButtonGlow);
        board.startPositions.clear();
        for (Element* tile : board.tiles) board.startPositions.push_back(tile->gameObject->localPosition());
    }
    for (const SliderBoard& board : sliderBoards)
        for (std::size_t tile = 0; tile < board.tiles.size(); ++tile)
            if (board.values[tile] != -1) board.tiles[tile]->animateMaterialTo = PickShade;

    for (Element* zip : {camZipA, camZipB}) CameraControls::setElementAxis(zip, Vec3::right, RepeatMode::Repeat);
    setUsable({note2, note3}, false);
}

void Level128::initSounds() {
    setSlideSound({ACtrlLever, BCtrlLever}, AudioLib::rockSlide_04_T3);
    PortalKeyDoor->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far);
    for (Element* heavy : {BaseA1, BaseA2, PlatformB1, PlatformB2, IslandA, IslandB, note2cubeButton})
        heavy->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Everywhere);
    for (const WaveBoard& board : waveBoards) {
        setActivateSound(board.tiles, AudioLib::stoneClick);
        setActivateSound(board.buttons, AudioLib::stoneClick);
    }
    for (const SliderBoard& board : sliderBoards) {
        setActivateSound(board.tiles, AudioLib::stoneClick);
        board.handle->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.3f);
    }
    for (Element* zip : {ZipLineHandleA, ZipLineHandleB})
        zip->soundSlide = loopingSound(AudioLib::ropeSlide, Near, Everywhere);
    setSlideSound({LockA, LockB}, AudioLib::stoneSlide);
    note2cube->soundSlide = loopingSound(AudioLib::iceExplosion, Near, Everywhere);
    for (Element* door : {note2cubeDoor, note3Door})
        door->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Everywhere, 0.6f);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),
        stone(camMain, camBridge),
        leaves(camBridge, camRoom),
        stone(camBridge, camPortal),
        leaves(camBridge, camIslandCross),
        leaves(camIslandCross, camIslandCtrl),
        leaves(camIslandCross, camIslandA),
        stone(camIslandA, camPuzzleA1),
        stone(camPuzzleA1, camPuzzleA2),
        stone(camPuzzleA2, camPuzzleA3),
        stone(camPuzzleA3, camZipA),
        leaves(camZipA, camIslandA),
        leaves(camIslandCross, camIslandB),
        stone(camIslandB, camPuzzleB1),
        stone(camPuzzleB1, camPuzzleB2),
        stone(camPuzzleB2, camPuzzleB3),
        stone(camPuzzleB3, camZipB),
        leaves(camZipB, camIslandB),
        stone(camPortal, camThroughPortal),
        // Once the first board is solved its way is shut, and the second board is reached from the island.
        stone(camIslandA, camPuzzleA2),
    });
}

// Touches

void Level128::onDrag(InteractionEventType type) {
    dragLevers(type);
    dragHandles(type);
}

void Level128::dragLevers(InteractionEventType type) {
    // A lever follows the finger up and down until its island has set off.
    for (const IslandLever& island : islandLevers)
        if (island.lever->focused && !wasStamped(island.island))
            stateOffset(island.lever, CameraControls::difference.y, type == InteractionEventType::DragEnd);
}

void Level128::onTap() {
    followZooms(zooms);
    takePickups();
    ending.placeKey(Quest::PlacePortalKey);
    placeKeys();
    for (const WaveBoard& board : waveBoards) tapWaveBoard(board);
    tapZipLines();
    for (const SliderBoard& board : sliderBoards) tapSliderBoard(board);
    tapNotes();
}

void Level128::takePickups() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::PlaceKeys_GetPortalKey);
    if (pickUp(AKeyPickUp, Items::KeyA, Quest::SolveLeftPuzzle3_GetKeyA)) {
        ZipAZoom->usable = true;
        sendOnToItsEnd(PuzzleA3);
    }
    if (pickUp(BKeyPickUp, Items::KeyB, Quest::SolveRightPuzzle3_GetKeyB)) {
        ZipBZoom->usable = true;
        sendOnToItsEnd(PuzzleB3);
    }
}

// Either key fits either base, and each base shows its own key: the vault opens with the second key placed.
void Level128::placeKeys() {
    const struct {
        Element* base;
        Element* placed;
        Element* lock;
        Element* other;
    } bases[] = {{AKeyBase, AKeyPlaced, LockA, BKeyPlaced}, {BKeyBase, BKeyPlaced, LockB, AKeyPlaced}};
    for (const auto& base : bases) {
        if (!(usingItem(Items::KeyA) || usingItem(Items::KeyB)) || !base.base->hit || base.placed->visible) continue;
        CameraControls::removeUsedItem();
        base.placed->visible = true;
        stampNow(base.lock);
        if (base.other->visible) {
            stampNow(PortalKeyDoor);
            portalKeyPickUp->usable = true;
        }
    }
}

void Level128::tapZipLines() {
    for (const ZipLine& zip : zipLines) {
        if (!zip.zoom->focused) continue;
        CameraControls::pushCamera(zip.camera, nullptr, RideSpeed);
        stampNow(zip.handle, ZipSpeed);
        // Going back from the rope would step out into the air.
        CameraControls::limitCameraStackFromHere();
    }
}

void Level128::tapNotes() {
    if (note2cubeButton->focused && !wasStamped(note2cubeButton)) {
        stampNow(note2cubeButton);
        stampNow(note2cube, 1, 1);
        stampNow(note2cubeDoor, 1, 2);
        note2->usable = true;
    }
    if (StatueCircle->focused && !wasStamped(note3Door)) {
        StatueCircle->current += StatueStep;
        if (StatueCircle->current > StatueOpen) {
            stampNow(note3Door);
            note3->usable = true;
        }
    }
}

// Frames

void Level128::onUpdate() {
    ending.update();
    if (portal->focused) ending.leave();
    setUpPuzzleParents();
    updateLevers();
    updateExchange();
    dropSliderPick();
    for (int number = 0; number < 3; ++number) updateWaveBoard(number);
    updateZipArrivals();
    for (int number = 0; number < 3; ++number) updateSliderBoard(number);
}

void Level128::updateLevers() {
    for (const IslandLever& island : islandLevers) {
        if (island.lever->focused) continue;
        moveTowardsHotspot(island.lever, pickHotspot(island.lever, hotspots1), LevelTime::deltaTime);
        if (island.lever->current <= LeverThrown || wasStamped(island.island)) continue;
        stampNow(island.island, IslandSpeed, IslandDelay);
        solveQuest(island.quest);
        island.zoom->usable = true;
        CameraControls::showActionCamera(island.cinema, IslandShown, 0, 0.5f);
    }
}

// The ride's end lifts every lock that the island's boards set, and leaves the boards' views off the way back.
void Level128::updateZipArrivals() {
    for (const ZipLine& zip : zipLines) {
        if (CameraControls::getCurrentCamera() != zip.camera || !closeEnough(zip.handle->current, 1)) continue;
        CameraControls::unlockCameraStackLimit();
        CameraControls::pushCamera(zip.camera == camZipA ? camIslandA : camIslandB, nullptr, RideSpeed, false, true);
    }
}

// The save

void Level128::fields(SaveBlock& block) {
    const std::initializer_list<Elements> allTiles = {WaveTileA_List,   WaveTileB_List,   WaveTileC_List,
                                                      SliderTileA_List, SliderTileB_List, SliderTileC_List};
    elementAmong(block, squareSwap1, allTiles);
    elementAmong(block, squareSwap2, allTiles);
    block.fields(squareSwapDestPos1, squareSwapDestPos2, squareSwapTime, squareSwapCamera);
    for (const WaveBoard& board : waveBoards) block.array(board.startPositions);
    for (const WaveBoard& board : waveBoards) block.permutation(board.current);
    elementAmong(block, leftPuzzleSwap, {SliderTileA_List, SliderTileB_List, SliderTileC_List});
    for (const SliderBoard& board : sliderBoards) block.permutation(board.current);
    for (const SliderBoard& board : sliderBoards) {
        const int cells = int(board.current.size());
        block.list(board.path, cells, [&](int& cell) { block.index(cell, cells); });
    }
    cameraLockField(block);
    if (!block.loading()) return;

    // An exchange has both its tiles; a walk has its walker, a piece of its own board.
    block.require(!squareSwap2 || squareSwap1, "an exchange has lost a tile");
    for (const SliderBoard& board : sliderBoards)
        block.require(board.path.empty() || Elements(board.tiles).indexOf(leftPuzzleSwap) >= 0,
                      "a walk has lost its piece");
    // The slider tiles hang under their boards until the next frame puts those of the handles' cells on the handles.
    setupPuzzleParents = true;
    for (const SliderBoard& board : sliderBoards)
        for (Element* tile : board.tiles) tile->gameObject->setParent(board.board->gameObject);
}

} // namespace tolvane
