/*
 * Runs level 127, an island of four houses that rise and sink in pairs, with three tile boards,
 * three balances and two cubes that slide over turntables. Taps and drags mostly change state;
 * onUpdate then settles what was let go, moves the scene to match and gives out the rewards, which
 * are guarded so that they come once. Two tables let the same functions serve the three boards and
 * the three balances, and one shared swap holds the picked tile or weight. State must be filled
 * before the scene is arranged, and after a load the cubes find their parents in the next frame.
 */
#include "levels/episode4/127/Level127.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace tolvane {
namespace {

using islands::Far, islands::Near;

/// A picked tile or weight darkens; a reset button glows as it goes down.
constexpr float PickShade = -0.6f, ResetGlow = 0.8f;
/// The first board stands on the house's door, whose face looks along its y; the other two look along their x.
constexpr Vec3 DoorBoardOut{0, -1, 0}, WallBoardOut{-1, 0, 0};
/// The pond is heard from the whole island once it fills, and fades quickly beyond its banks.
constexpr float PondNear = 1000;
/// A turntable takes a finger's whole circle round it for a whole turn; near its middle, it takes none.
constexpr float TurnDeadZone = 20;
/// Cubes and turntables settle on their nearest stops at these speeds, levers and the pot at this one.
constexpr float SettleSpeed = 0.2f, LeverSettleSpeed = 0.5f;
/// The houses' bases move at this speed, a whole move in a little over three seconds, which the view waits out.
constexpr float BaseSpeed = 0.3f, SwitchWait = 2;

// Compared with a tolerance, since the value is a float that is moved a little each frame.
bool atOne(const Element* element) {
    return LevelBase::closeEnough(element->current, 1);
}

bool atZero(const Element* element) {
    return LevelBase::closeEnough(element->current, 0);
}

// The updates of the two tracks call this each frame to keep a cube within the stretch that its
// turntables leave open.
void setRange(Element* cube, float low, float high) {
    cube->min = low;
    cube->max = high;
}

// The second track has ten stops, 0 to 9, so stop 3 lies at 0.333 and stop 9 at 1.
float ninths(int stop) {
    return float(stop) / 9.0f;
}

} // namespace

// The rows are const, yet the code writes the tiles' values, slots and blob positions through
// them, because they refer to the level's state instead of holding it. The order of the rows
// counts: updateBlobBoard tells the boards apart by their address in this table to choose the
// reward.
const Level127::BlobBoard Level127::blobBoards[3] = {
    {A1tileList, A1StartList, A1BlobList, A1BlobStartList, A1Reset, A1StartValues, A1PuzzleBlobs, A1CurrentValues,
     A1PuzzleCurrent, A1BlobPositions, A1ResetPuzzle, DoorBoardOut},
    {A2tileList, A2StartList, A2BlobList, A2BlobStartList, A2Reset, A2StartValues, A2PuzzleBlobs, A2CurrentValues,
     A2PuzzleCurrent, A2BlobPositions, A2ResetPuzzle, WallBoardOut},
    {A3tileList, A3StartList, A3BlobList, A3BlobStartList, A3Reset, A3StartValues, A3PuzzleBlobs, A3CurrentValues,
     A3PuzzleCurrent, A3BlobPositions, A3ResetPuzzle, WallBoardOut},
};

// Here too the order chooses the reward, in updateBalance. The second balance alone carries a
// fixed load on its right side and has its beam reversed.
const Level127::Balance Level127::balances[3] = {
    {B1weightList, B1weightPositionList, B1weightPlaced1_List, B1weightPlaced2_List, B1leftCol, B1rightCol, B1lever,
     B1left, B1right, B1Values, B1MaxSum, 0, false, B1PuzzleCurrent, B1PuzzleTargets},
    {B2weightList, B2weightPositionList, B2weightPlaced1_List, B2weightPlaced2_List, B2leftCol, B2rightCol, B2lever,
     B2left, B2right, B2Values, B2MaxSum, B2FixedRightLoad, true, B2PuzzleCurrent, B2PuzzleTargets},
    {B3weightList, B3weightPositionList, B3weightPlaced1_List, B3weightPlaced2_List, B3leftCol, B3rightCol, B3lever,
     B3left, B3right, B3Values, B3MaxSum, 0, false, B3PuzzleCurrent, B3PuzzleTargets},
};

// The order matters. initState makes the ending before ending.init() uses it, and it clears blob
// positions and weight targets that arrange() then fills from the scene.
void Level127::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camCross00, camCross01}, CameraType::LookX100);
    setCameraType({camH1Floor, camH2Roof, camH4Roof, camH3Roof}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    arrange();
    initSounds();
}

// The state is reached through static tables and would outlive a run of the level, so everything
// the puzzles change is set anew here instead of relying on initial values.
void Level127::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    swap.reset();
    // One swap serves the three tile boards and the balances, so finishExchange has to find out
    // for itself which board a tile belongs to.
    swap.settings.finished = finishExchange;
    for (const BlobBoard& board : blobBoards) {
        std::ranges::copy(board.startValues, board.values.begin());
        // Tile i starts in slot i. updateBlobBoard restores the same numbering at the end of a
        // reset.
        std::iota(board.current.begin(), board.current.end(), 0);
        std::ranges::fill(board.blobPositions, Vec3{});
        board.resetting = false;
    }
    // Weights start in the storage places of their own number; arrange() sets their targets to
    // match.
    B1PuzzleCurrent = {0, 1, 2};
    B2PuzzleCurrent = {0, 1, 2};
    B3PuzzleCurrent = {0, 1, 2, 3};
    // A null target makes updateBalance leave the weight where it is, until arrange() has given it
    // one.
    B1PuzzleTargets = {};
    B2PuzzleTargets = {};
    B3PuzzleTargets = {};
    hotspots1 = regularHotspots(1);
    hotspots5 = regularHotspots(5);
    hotspots8 = regularHotspots(8);
    hotspots9 = regularHotspots(9);
    // Has the first frame attach the cubes to the frame or turntable they rest on.
    setupPuzzleParents = true;
}

// Sets the scene to the same starting point as initState: what can be seen, tapped and opened
// before anything is solved. The zooms closed here are opened one by one by the puzzle, item or
// switch that leads to them.
void Level127::arrange() {
    setVisible({circlePlaced, gearPlaced, squarePlaced, trianglePlaced}, false);
    setUsable({circlePickup, gearPickUp, squarePickup, trianglePickup}, false);
    // The same three ways that updateMainSwitch opens when houses 1 and 4 are up without the gear.
    // The two must agree, because the switch does not touch the zooms until it first moves the
    // bases.
    setUsable({zoomH1Door, zoomH4Door, zoomH3B1Alt}, true);
    setUsable({zoomPanel, zoomH3B2, zoomH4B3, zoomH2A3, zoomH1Floor, zoomH2Door, zoomH3Door, zoomH1LeverAlt, zoomH2Pond,
               zoomH4X2Alt},
              false);

    // Houses 1 and 4 stand up on their base, 2 and 3 down on theirs.
    for (Element* raised : {buildings1_4Zcontrol, house1Trapdoor, lever1hide}) stateSet(raised, 1, true);

    // The note stone's wheels repeat like the turntables, since updateNoteWheels copies the
    // turntables' values into them.
    for (Element* turntable : {X1Rotate, X2Rotate0, X2Rotate1, X2Rotate2, NoteWheel1, NoteWheel2, NoteWheel3}) {
        turntable->repeatMode = RepeatMode::Repeat;
        CameraControls::setElementAxis(turntable, Vec3::up, RepeatMode::Repeat);
    }

    for (const BlobBoard& board : blobBoards) {
        board.reset->animateMaterialTo = ResetGlow;
        // A blob is sent to its position in every frame. Starting from its own marker keeps it in
        // place until a carrier takes it.
        for (std::size_t blob = 0; blob < board.blobs.size(); ++blob)
            board.blobPositions[blob] = board.blobStarts[blob]->gameObject->localPosition();
        // Tiles that start as empty slots can never be picked, so they get no shade.
        for (std::size_t tile = 0; tile < board.tiles.size(); ++tile)
            if (board.startValues[tile] != EmptySlot) board.tiles[tile]->animateMaterialTo = PickShade;
    }
    for (const Balance& balance : balances)
        for (std::size_t weight = 0; weight < balance.weights.size(); ++weight) {
            balance.weights[weight]->animateMaterialTo = PickShade;
            // Must name the same place as the weight's entry in current; fields() refuses a save
            // in which the two differ.
            balance.targets[weight] = balance.storage[weight];
        }

    // Each note waits for its own find: the heap for the first, the pot for the second, the wheels
    // for the third.
    setUsable({note1, note2, note3}, false);
    spearPlantPotNote2->dragPriority = true;
}

void Level127::initSounds() {
    heapNote1->soundActivate = soundOnce(AudioLib::shakeBranch, Near, Far);
    for (Element* sliding : {X1Cube, X2Cube, X2Frame, X1Rotate, X2Rotate0, X2Rotate1, X2Rotate2})
        sliding->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    for (Element* lever : {lever1Handle, lever2Handle, leverMasterHandle})
        lever->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, Far);
    for (const BlobBoard& board : blobBoards)
        for (Element* tile : board.tiles) tile->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);
    // The bases and the bridges are heard everywhere, as a lever can move them from far away; the
    // doors carry only from Near to Far.
    for (Element* base : {buildings1_4Zcontrol, buildings2_3Zcontrol})
        base->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Everywhere, Everywhere);
    for (Element* door : {door1A1, door2, door3, door4})
        door->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    for (Element* door : {A2Door, B1Door, B3Door, X2Door})
        door->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, Far);
    for (Element* bridge : bridgeList) bridge->soundSlide = loopingSound(AudioLib::stoneSlide, Everywhere, Everywhere);
    for (const Balance& balance : balances)
        for (Element* weight : balance.weights)
            weight->soundActivate = soundOnce(AudioLib::ballPlacement, Near, Far, 0.4f);
    spearPlantPotNote2->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    pondWater->soundActivate = soundOnce(AudioLib::waterFill, PondNear, Far);

    using islands::leaves, islands::stone;
    // Each entry gives a pair of cameras and the ground between them, leaves outdoors and stone on
    // the houses and at the portal. A new path between two views needs its own entry here.
    initMovementSounds({
        leaves(nullptr, camMain),         leaves(camMain, camPanel),      leaves(camMain, camX1),
        leaves(camX1, camPanel),          leaves(camPanel, camCross00),   leaves(camCross00, camCross01),
        leaves(camCross01, camPortalKey), leaves(camCross00, camH1Lever), leaves(camCross00, camH2Pond),
        leaves(camCross01, camH3B1),      leaves(camCross01, camH4X2),    leaves(camCross00, camH1Door),
        leaves(camCross00, camH2Door),    leaves(camCross01, camH3Door),  leaves(camCross01, camH4Door),
        stone(camH1Door, camH1Floor),     stone(camH2Door, camH2A3),      stone(camH3Door, camH3B2),
        stone(camH4Door, camH4B3),        stone(camH1Floor, camH1A2),     stone(camH1Floor, camH1Roof),
        stone(camH1Roof, camH1Lever),     stone(camH1Lever, camH2Roof),   stone(camH2Roof, camH2Pond),
        stone(camH2Roof, camH4Roof),      stone(camH4Roof, camH4X2),      stone(camH4Roof, camH3Roof),
        stone(camH3Roof, camH3B1),        stone(camH3Roof, camPortal),    stone(camPortal, camThroughPortal),
    });
}

// Small rules

int Level127::stopOf(const Element* element, std::span<const Hotspot> stops) {
    return pickHotspotIndex(element, stops);
}

// False while the element is between stops: a cube at 0.5 on the first track lies between 0.4 and
// 0.6 and rests on neither. The drags and the attaching of cubes both depend on this test.
bool Level127::rests(const Element* element, std::span<const Hotspot> stops) {
    return closeEnough(element->current, stops[std::size_t(stopOf(element, stops))].position);
}

// Places are numbered in one row: storage first, then the left pan from LeftPan, then the right
// pan from RightPan. This turns such a number into the scene element whose pose the weight takes.
Element* Level127::placeElement(const Balance& balance, int place) {
    if (place < LeftPan) return balance.storage[std::size_t(place)];
    if (place < RightPan) return balance.leftPlaces[std::size_t(place - LeftPan)];
    return balance.rightPlaces[std::size_t(place - RightPan)];
}

// Looks up the reverse of current, which maps weights to places. A negative result means the place
// is empty.
int Level127::weightOn(const Balance& balance, int place) {
    return PieceSwap::pieceOn(balance.current, place);
}

// Weights in storage count for neither pan, since their places lie below LeftPan.
int Level127::leftLoad(const Balance& balance) {
    int load = 0;
    for (std::size_t weight = 0; weight < balance.current.size(); ++weight)
        if (balance.current[weight] >= LeftPan && balance.current[weight] < RightPan) load += balance.values[weight];
    return load;
}

int Level127::rightLoad(const Balance& balance) {
    int load = balance.fixedRightLoad;
    for (std::size_t weight = 0; weight < balance.current.size(); ++weight)
        if (balance.current[weight] >= RightPan) load += balance.values[weight];
    return load;
}

// Tests where the blob is being sent, not where it is seen, so a blob counts as taken as soon as a
// carrier claims it, while it is still gliding.
bool Level127::blobAtStart(const BlobBoard& board, int blob) {
    const std::size_t b = std::size_t(blob);
    return distance(board.blobPositions[b], board.blobStarts[b]->gameObject->localPosition()) < 0.01f;
}

// Using up the carriers is not enough: if one blob is still at its start, the board stays unsolved
// and has to be reset.
bool Level127::isSolved(const BlobBoard& board) {
    if (std::ranges::any_of(board.values, [](int value) { return value >= 0; })) return false;
    for (int blob = 0; blob < int(board.blobs.size()); ++blob)
        if (blobAtStart(board, blob)) return false;
    return true;
}

// Taps

void Level127::onTap() {
    // Handlers check for themselves whether their element has the focus, so they can all run on
    // each tap.
    followZooms(zooms);
    takePickups();
    useItems();
    tapBlobBoards();
    tapBalances();
    if (heapNote1->focused && !wasStamped(heapNote1)) {
        stampNow(heapNote1, 2);
        note1->usable = true;
    }
}

// The four shapes are unusable at first. The circle and gear are freed by the first and third
// balance, the triangle by the second tile board and the square by the end of the second track.
void Level127::takePickups() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::GetPortalKey);
    pickUp(circlePickup, Items::Circle, Quest::SolvePuzzleB1_GetCircle);
    pickUp(gearPickUp, Items::Gear, Quest::SolvePuzzleB3_GetGear);
    pickUp(squarePickup, Items::Square, Quest::SolvePuzzleC2_GetSquare);
    pickUp(trianglePickup, Items::Triangle, Quest::SolvePuzzleA2_GetTriangle);
}

// Each shape opens the door that has its hollow; the gear couples the two bases.
void Level127::useItems() {
    ending.placeKey(Quest::WalkToPortal_PlacePortalKey);
    if (itemUsedOn(Items::Circle, circleTarget)) {
        CameraControls::removeUsedItem();
        circlePlaced->visible = true;
        stampNow(door3);
        zoomH3B2->usable = true;
        solveQuest(Quest::PlaceCircle);
    }
    if (itemUsedOn(Items::Gear, gearTarget)) {
        CameraControls::removeUsedItem();
        // More than decoration: updateMainSwitch and updateGears read this flag to know that the
        // two pairs of houses are coupled.
        gearPlaced->visible = true;
        solveQuest(Quest::PlaceGear);
    }
    if (itemUsedOn(Items::Square, squareTarget)) {
        CameraControls::removeUsedItem();
        squarePlaced->visible = true;
        stampNow(door4);
        zoomH4B3->usable = true;
        solveQuest(Quest::PlaceSquare);
    }
    if (itemUsedOn(Items::Triangle, triangleTarget)) {
        CameraControls::removeUsedItem();
        trianglePlaced->visible = true;
        stampNow(door2);
        zoomH2A3->usable = true;
        solveQuest(Quest::PlaceTriangle);
    }
}

// A carrier is picked, and sent to an empty slot tile; a used tile takes no part. A board takes no tap while it is
// being reset, and its reset waits for an exchange to end.
void Level127::tapBlobBoards() {
    for (const BlobBoard& board : blobBoards) {
        // While the tiles travel home their values and slots are still those from before the
        // reset, so a pick would act on a layout that is about to be replaced.
        if (!board.resetting)
            swap.tap(board.tiles, board.current,
                     {.mayPick = [&board](int tile) { return board.values[std::size_t(tile)] >= 0; },
                      .mayPartner = [&board](int, int tile) { return board.values[std::size_t(tile)] == EmptySlot; }});
        // The button must be fully out to be pressed again. An exchange has to end first, since
        // finishExchange would otherwise send blobs to a carrier after they were told to go home.
        if (!board.reset->focused || !atZero(board.reset) || swap.isExchanging()) continue;
        stampNow(board.reset, 5);
        board.resetting = true;
        // The blobs head home at once, while the tiles wait in updateBlobBoard until the button is
        // fully in.
        for (std::size_t blob = 0; blob < board.blobs.size(); ++blob)
            board.blobPositions[blob] = board.blobStarts[blob]->gameObject->localPosition();
    }
}

// Lets the picked carrier take blobs from around its slot, as many as its value says, passing over
// those already taken. A carrier of 2 beside three blobs, the first of them gone, takes the other
// two; with a value of 1 it takes just the first one left in the list. Afterwards both tiles are
// used, even if fewer blobs were found than the carrier could hold.
void Level127::finishExchange(Element* picked, Element* partner) {
    for (const BlobBoard& board : blobBoards) {
        const int s = Elements(board.tiles).indexOf(picked);
        if (s < 0) continue;
        const int e = Elements(board.tiles).indexOf(partner);
        const int slot = board.current[std::size_t(s)];
        int taken = 0;
        // Blobs taken together share one point, raised off the board along its own outward
        // direction.
        const Vec3 onCarrier = picked->gameObject->localPosition() + board.outOfBoard * BlobRise;
        for (const int blob : board.slotBlobs[std::size_t(slot)]) {
            if (taken >= board.values[std::size_t(s)]) break;
            if (!blobAtStart(board, blob)) continue;
            board.blobPositions[std::size_t(blob)] = onCarrier;
            ++taken;
        }
        board.values[std::size_t(s)] = Used;
        if (e >= 0) board.values[std::size_t(e)] = Used;
        return;
    }
}

// A weight is picked from where it lies, and put on a storage position or on the first free place of a pan. Nothing
// is picked or put while two tiles are exchanged.
void Level127::tapBalances() {
    // Without this, a tap on a balance could pick a weight into the swap that is still busy with
    // two tiles.
    if (swap.isExchanging()) return;
    for (const Balance& balance : balances) {
        for (int place = 0; place < StoragePlaces; ++place)
            if (balance.storage[std::size_t(place)]->focused) tapStorage(balance, place);
        if (balance.leftCol->focused) tapPan(balance, LeftPan);
        if (balance.rightCol->focused) tapPan(balance, RightPan);
    }
}

// With nothing picked, takes up the weight lying here. Otherwise the picked weight moves in, and a
// weight already here goes where the picked one came from: if weight 1 from the left pan is put on
// weight 0 in storage, weight 0 ends on the pan. Tapping the picked weight's own place only puts
// it down again.
void Level127::tapStorage(const Balance& balance, int place) {
    const int stored = weightOn(balance, place);
    if (!swap.isPicked()) {
        if (stored >= 0) swap.pickPiece(balance.weights[std::size_t(stored)]);
        return;
    }
    // A piece of another board has no place here.
    const int picked = Elements(balance.weights).indexOf(swap.swap1);
    if (picked < 0) return;
    if (stored >= 0 && stored != picked) {
        // Place and target are exchanged together, so each weight keeps following the place it is
        // counted on. A trade also leaves no gap in a pan.
        std::swap(balance.current[std::size_t(stored)], balance.current[std::size_t(picked)]);
        std::swap(balance.targets[std::size_t(stored)], balance.targets[std::size_t(picked)]);
    } else if (stored < 0) {
        balance.current[std::size_t(picked)] = place;
        balance.targets[std::size_t(picked)] = balance.storage[std::size_t(place)];
    }
    swap.dropPick();
}

// Puts the picked weight on the first free place of the pan that starts at this number, or picks
// one up if none is held.
void Level127::tapPan(const Balance& balance, int first) {
    if (!swap.isPicked()) {
        // Searches from the last place down, so the topmost weight is taken. A pan therefore never
        // gets a gap, which the search for a free place and the check on loading rely on.
        for (int place = first + PanPlaces - 1; place >= first; --place)
            if (const int weight = weightOn(balance, place); weight >= 0) {
                swap.pickPiece(balance.weights[std::size_t(weight)]);
                return;
            }
        return;
    }
    const int picked = Elements(balance.weights).indexOf(swap.swap1);
    if (picked < 0) return;
    int free = first;
    while (free < first + PanPlaces && weightOn(balance, free) >= 0) ++free;
    // A full pan has no place for the weight, which is only put down where it lies.
    const bool full = free == first + PanPlaces;
    // The top weight of this same pan stays put, because moving it one place up would leave a gap
    // beneath it. In an empty pan, free - 1 belongs to the range before, where the picked weight
    // may really lie, so free == first is tested before that comparison.
    if (!full && (free == first || balance.current[std::size_t(picked)] != free - 1)) {
        balance.current[std::size_t(picked)] = free;
        balance.targets[std::size_t(picked)] = placeElement(balance, free);
    }
    swap.dropPick();
}

// Drags

void Level127::onDrag(InteractionEventType type) {
    dragTracks(type);
    dragLevers(type);
}

// A cube slides only while its turntables rest, and they turn only while the cube rests, so a cube
// is never caught halfway across an edge.
void Level127::dragTracks(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    if (X1Rotate->focused && rests(X1Cube, hotspots5)) dragRotate(type, X1Rotate, true, 1, TurnDeadZone);
    if (X1Cube->focused && rests(X1Rotate, hotspots8)) {
        const int cube = stopOf(X1Cube, hotspots5), turntable = stopOf(X1Rotate, hotspots8);
        // Stops 2 and 3 are the two sides of the turntable, which meets the track only at its
        // stops 0 and 4. With it at stop 2, say, a cube on it cannot slide off.
        const bool turnedAway = (cube == 2 || cube == 3) && turntable != 0 && turntable != 4;
        if (!turnedAway) stateOffset(X1Cube, CameraControls::difference.y * CubeGain, commit);
    }

    if (rests(X2Cube, hotspots9))
        for (Element* turntable : X2RotateList)
            if (turntable->focused) dragRotate(type, turntable, true, 1, TurnDeadZone);
    if (X2Cube->focused && std::ranges::all_of(X2RotateList, [](const Element* t) { return rests(t, hotspots8); })) {
        const int cube = stopOf(X2Cube, hotspots9);
        const int a = stopOf(X2Rotate0, hotspots8), b = stopOf(X2Rotate1, hotspots8), c = stopOf(X2Rotate2, hotspots8);
        // Only the turntable beneath the cube can hold it fast here; at stops 0, 1, 8 and 9 it
        // stands on none. What lies ahead is limited by the range that updateTrackX2 sets.
        bool open = true;
        if (cube == 2 || cube == 3) open = a == 3 || a == 7;
        if (cube == 4 || cube == 5) open = b == 3 || b == 5;
        if (cube == 6 || cube == 7) open = c == 2 || c == 4;
        if (open) stateOffset(X2Cube, CameraControls::difference.y * CubeGain, commit);
    }
}

void Level127::dragLevers(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const float across = CameraControls::difference.x * LeverGain;
    // Only the end of a drag commits the value, and updateMainSwitch reads the committed one, so
    // the houses wait until the handle is let go.
    if (leverMasterHandle->focused) stateOffset(leverMasterHandle, -across, commit);
    if (lever1Handle->focused && !wasStamped(bridge1)) stateOffset(lever1Handle, -across, commit);
    if (lever2Handle->focused && !wasStamped(bridge2)) stateOffset(lever2Handle, across, commit);
    // Past 0.9 the pot no longer follows the finger; updateNote2 takes over from there.
    if (spearPlantPotNote2->focused && spearPlantPotNote2->current < 0.9f)
        stateOffset(spearPlantPotNote2, CameraControls::difference.y * -LeverGain, commit);
}

// Frames

void Level127::onUpdate() {
    // Some of the order counts: parents are put right before the tracks move the cubes, the wheels
    // copy turntables that have already settled for this frame, and the gears read the bases last.
    ending.update();
    if (portal->focused) ending.leave();
    setUpPuzzleParents();
    updateZoomsBetweenRoofs();
    updateTrackX1();
    updateTrackX2();
    updateMainSwitch();
    updateExchange();
    for (const BlobBoard& board : blobBoards) updateBlobBoard(board);
    updateBridgeLevers();
    for (const Balance& balance : balances) updateBalance(balance);
    updateNote2();
    updateNoteWheels();
    updateGears();
}

// A cube that rests on a turntable's stop rides on that turntable.
void Level127::setUpPuzzleParents() {
    // Done once after a start or a load, when the cube's stop is known but its parent may not fit
    // it.
    if (!setupPuzzleParents) return;
    setupPuzzleParents = false;
    X1Cube->gameObject->setParent((onTurntableX1() ? X1Rotate : X1Frame)->gameObject);
    Element* const turntable = turntableUnderX2();
    Element* const parent = turntable ? turntable : X2Frame;
    SceneObject& cube = *X2Cube->gameObject;
    cube.setParent(parent->gameObject);
    // Undoes the turntable's scale so that the cube keeps its size: under a turntable scaled by 2
    // it gets 0.5. Only x is read, so the turntable has to be scaled evenly.
    if (parent != X2Frame) cube.setLocalScale(Vec3{1, 1, 1} / parent->gameObject->localScale().x);
}

// The bridges join the roofs only with both bases up; the portal is reached from the third house's roof while it is
// up, and the second house's roof from the ground while it is down.
void Level127::updateZoomsBetweenRoofs() {
    // While the bases are moving they are at neither end, so the ways across and both ways that
    // hang on houses 2 and 3 are closed until they stop.
    const bool bothUp = atOne(buildings1_4Zcontrol) && atOne(buildings2_3Zcontrol);
    zoomH2Roof->usable = atOne(bridge1) && bothUp;
    zoomH4Roof->usable = atOne(bridge2) && bothUp;
    zoomH3Roof->usable = atOne(bridge3) && bothUp;
    zoomPortal->usable = atOne(buildings2_3Zcontrol);
    zoomH2RoofAlt->usable = atZero(buildings2_3Zcontrol);
}

// Stops 2 and 3 are the near and far side of the same turntable.
bool Level127::onTurntableX1() {
    const int stop = stopOf(X1Cube, hotspots5);
    return stop == 2 || stop == 3;
}

Element* Level127::turntableUnderX2() {
    const int stop = stopOf(X2Cube, hotspots9);
    if (stop == 2 || stop == 3) return X2Rotate0;
    if (stop == 4 || stop == 5) return X2Rotate1;
    if (stop == 6 || stop == 7) return X2Rotate2;
    return nullptr;
}

// Settles cube and turntable, places the cube, then works out how far it may slide. While its
// parent is the frame, the cube is placed from its value; on the turntable it is carried round by
// its parent and its value has to be brought into line afterwards.
void Level127::updateTrackX1() {
    if (!X1Cube->focused)
        moveTowardsHotspot(X1Cube, pickHotspot(X1Cube, hotspots5), SettleSpeed * LevelTime::deltaTime);
    SceneObject& cube = *X1Cube->gameObject;
    if (cube.parent() == X1Frame->gameObject) {
        // Finds the pair of targets to blend: 0.5 gives 2.5, so the cube is halfway from target 2
        // to target 3. At 1 the product is 5, and the limit of 4 keeps k + 1 on the last of six
        // targets.
        const int k = std::min(int(X1Cube->current * 5), 4);
        cube.setPosition(lerp(X1BlockTargetList[std::size_t(k)]->gameObject->position(),
                              X1BlockTargetList[std::size_t(k + 1)]->gameObject->position(),
                              X1Cube->current * 5 - float(k)));
        if (rests(X1Cube, hotspots5) && onTurntableX1()) cube.setParent(X1Rotate->gameObject);
    } else if (!rests(X1Cube, hotspots5) || !onTurntableX1()) {
        // Dragged a whole stop within one frame, the cube rests already past the turntable, and leaves it all the same.
        cube.setParent(X1Frame->gameObject);
    }
    if (!X1Rotate->focused)
        moveTowardsHotspot(X1Rotate, pickHotspot(X1Rotate, hotspots8), SettleSpeed * LevelTime::deltaTime);

    const int r = stopOf(X1Rotate, hotspots8), c = stopOf(X1Cube, hotspots5);
    // A half turn has carried the cube to the other side, so its value jumps from 0.4 to 0.6 to
    // match what is seen, and the far part of the track opens. The next branch does the reverse
    // when the turntable comes back to stop 0.
    if (r == 4 && c == 2) {
        currentToHotspot(X1Cube, hotspots5[3]);
        setRange(X1Cube, 0.6f, 1);
    } else if (r == 0 && c == 3) {
        currentToHotspot(X1Cube, hotspots5[2]);
        setRange(X1Cube, 0, 0.4f);
    } else if (c > 2) {
        // If the turntable is not lined up with this side, the range ends one stop short of it, at
        // 0.8 here or 0.2 on the near side, so the cube cannot slide onto it.
        setRange(X1Cube, r == 4 ? 0.6f : 0.8f, 1);
    } else {
        setRange(X1Cube, 0, r == 0 ? 0.4f : 0.2f);
    }
    if (closeEnough(X1Cube->current, 1) && stampOnce(X1Frame)) {
        zoomPanel->usable = true;
        solveQuest(Quest::SolvePuzzleC1);
    }
}

// Works like updateTrackX1 with nine stretches and three turntables, at stops 2 and 3, 4 and 5, 6
// and 7. It first looks for a turntable that has just carried the cube across, then chooses which
// part of the track the cube is on and how much of that part is open.
void Level127::updateTrackX2() {
    if (!X2Cube->focused)
        moveTowardsHotspot(X2Cube, pickHotspot(X2Cube, hotspots9), SettleSpeed * LevelTime::deltaTime);
    SceneObject& cube = *X2Cube->gameObject;
    if (cube.parent() == X2Frame->gameObject) {
        // At 0.5 the product is 4.5, halfway from target 4 to target 5. The limit of 8 lets the
        // value 1 land on target 9.
        const int k = std::min(int(X2Cube->current * 9), 8);
        cube.setPosition(lerp(X2BlockTargetList[std::size_t(k)]->gameObject->position(),
                              X2BlockTargetList[std::size_t(k + 1)]->gameObject->position(),
                              X2Cube->current * 9 - float(k)));
        if (Element* turntable = turntableUnderX2(); turntable && rests(X2Cube, hotspots9))
            cube.setParent(turntable->gameObject);
    } else if (const Element* under = turntableUnderX2();
               !rests(X2Cube, hotspots9) || !under || cube.parent() != under->gameObject) {
        cube.setParent(X2Frame->gameObject);
    }
    for (Element* turntable : X2RotateList)
        if (!turntable->focused)
            moveTowardsHotspot(turntable, pickHotspot(turntable, hotspots8), SettleSpeed * LevelTime::deltaTime);

    const int a = stopOf(X2Rotate0, hotspots8), b = stopOf(X2Rotate1, hotspots8), c = stopOf(X2Rotate2, hotspots8);
    int s = stopOf(X2Cube, hotspots9);
    enum class Range { Low, MiddleLow, MiddleHigh, High } range;
    // Each branch is one crossing: a turntable at the stop that opens its other side, with the
    // cube still numbered for the side it came from. With the first turntable at 3, for instance,
    // a cube at stop 2 is really at stop 3 now.
    if (a == 3 && s == 2) {
        s = 3;
        range = Range::MiddleLow;
    } else if (a == 7 && s == 3) {
        s = 2;
        range = Range::Low;
    } else if (b == 3 && s == 4) {
        s = 5;
        range = Range::MiddleHigh;
    } else if (b == 5 && s == 5) {
        s = 4;
        range = Range::MiddleLow;
    } else if (c == 4 && s == 6) {
        s = 7;
        range = Range::High;
    } else if (c == 2 && s == 7) {
        s = 6;
        range = Range::MiddleHigh;
    } else {
        range = s <= 2 ? Range::Low : s <= 4 ? Range::MiddleLow : s <= 6 ? Range::MiddleHigh : Range::High;
        // Marks that no crossing took place, so the cube's value is left alone below. The stop is
        // then looked up again, because the ranges still need it.
        s = -1;
    }
    if (s >= 0) {
        currentToHotspot(X2Cube, hotspots9[std::size_t(s)]);
    } else {
        s = stopOf(X2Cube, hotspots9);
    }
    switch (range) {
    // The first turntable can be entered from the start of the track only at its stop 7; otherwise
    // the cube has to halt at stop 1.
    case Range::Low: setRange(X2Cube, 0, ninths(a == 7 ? 2 : 1)); break;
    case Range::MiddleLow:
        // The stretch between two turntables is open only if both face it. If one does not, low
        // and high are the same and the cube is held at its stop: at stop 3, both are 3/9.
        if (a == 3 && b == 5)
            setRange(X2Cube, ninths(3), ninths(4));
        else
            setRange(X2Cube, ninths(s), ninths(s));
        break;
    case Range::MiddleHigh:
        if (b == 3 && c == 2)
            setRange(X2Cube, ninths(5), ninths(6));
        else
            setRange(X2Cube, ninths(s), ninths(s));
        break;
    case Range::High: setRange(X2Cube, ninths(c == 4 ? 7 : 8), 1); break;
    }
    if (closeEnough(X2Cube->current, 1) && stampOnce(X2Door)) squarePickup->usable = true;
}

// Without the gear the switch sends one pair up and the other down, and back; with it, both pairs go together.
void Level127::updateMainSwitch() {
    // Starts a move when the lever's committed end does not fit where the houses stand, and
    // returns otherwise. Without the gear only the first pair is tested, since the second always
    // goes the other way. Placing the gear can start a move by itself: with the lever at 0 and
    // houses 1 and 4 up, the third branch sends them down at once.
    if (!leverMasterHandle->focused) {
        moveTowardsHotspot(leverMasterHandle, pickHotspot(leverMasterHandle, hotspots1),
                           LeverSettleSpeed * LevelTime::deltaTime);
        // Once: closed again in every frame, the quest would keep the hint's reminder from ever coming.
        if (leverMasterHandle->current > 0.5f) solveIfOpen(Quest::MainSwitch);
    }
    const float m = leverMasterHandle->commited;
    const bool coupled = gearPlaced->visible;
    Element* const b14 = buildings1_4Zcontrol;
    Element* const b23 = buildings2_3Zcontrol;
    float d14 = 0, d23 = 0;
    bool doors[7] = {};
    // The bases are tested at their ends, and in the middle of a move they are at neither. That
    // keeps the uncoupled branches from starting the same move again in every frame.
    if (m < 0.1f && atZero(b14) && !coupled) {
        d14 = BaseSpeed, d23 = -BaseSpeed;
        std::ranges::copy(std::array{true, false, false, true, false, true, false}, doors);
    } else if (m > 0.9f && atOne(b14) && !coupled) {
        d14 = -BaseSpeed, d23 = BaseSpeed;
        std::ranges::copy(std::array{false, true, true, false, true, false, true}, doors);
    } else if (m < 0.1f && (atOne(b14) || atOne(b23)) && coupled) {
        d14 = d23 = -BaseSpeed;
        std::ranges::copy(std::array{false, false, false, false, true, true, true}, doors);
    } else if (m > 0.9f && (atZero(b14) || atZero(b23)) && coupled) {
        d14 = d23 = BaseSpeed;
        std::ranges::copy(std::array{true, true, true, true, false, false, false}, doors);
    } else {
        return;
    }
    // The sign gives the direction. The trapdoor and the cover of the first lever belong to house
    // 1, so they always move with its pair.
    stampNow(b14, d14);
    stampNow(b23, d23);
    stampNow(house1Trapdoor, d14);
    stampNow(lever1hide, d14);
    // The flags above follow this order. A raised house opens its door zoom, a lowered one its Alt
    // zoom; the lowered house 2 has its way in updateZoomsBetweenRoofs.
    Element* const ways[7] = {zoomH1Door, zoomH2Door, zoomH3Door, zoomH4Door, zoomH1LeverAlt, zoomH3B1Alt, zoomH4X2Alt};
    for (std::size_t way = 0; way < 7; ++way) ways[way]->usable = doors[way];
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), SwitchWait, 0, 0.5f);
}

void Level127::updateExchange() {
    // The door's board rises along its own y as it is lifted, the walls' along their x.
    if (swap.isExchanging())
        swap.settings.lift.direction = Elements(A1tileList).indexOf(swap.swap1) >= 0 ? DoorBoardOut : WallBoardOut;
    // Comes after the direction is set, so that the tiles are lifted off the right board from
    // their first moving frame.
    swap.update();
}

// Glides the blobs to where they are sent, gives the reward when the board is solved, and carries
// out a reset in steps: button in, tiles home, button out.
void Level127::updateBlobBoard(const BlobBoard& board) {
    for (std::size_t blob = 0; blob < board.blobs.size(); ++blob) {
        SceneObject& object = *board.blobs[blob]->gameObject;
        object.setLocalPosition(
            moveTowards(object.localPosition(), board.blobPositions[blob], BlobSpeed * LevelTime::deltaTime));
    }
    // Solved is judged by the bookkeeping, so a reward may start while the last blobs are still
    // gliding. During a reset the old values still stand, hence the first test.
    if (!board.resetting && isSolved(board)) {
        if (&board == &blobBoards[0] && stampOnce(door1A1, 1, 0.5f)) {
            zoomH1Floor->usable = true;
            solveQuest(Quest::SolvePuzzleA1);
        } else if (&board == &blobBoards[1] && stampOnce(A2Door, 1, 0.5f)) {
            trianglePickup->usable = true;
        } else if (&board == &blobBoards[2] && !wasStamped(pondWater)) {
            CameraControls::showActionCamera(camA3Cinematic, 1.5f, 0.5f, 0.5f);
            stampNow(pondWater, 1, 1);
            zoomH2Pond->usable = true;
            solveQuest(Quest::SolvePuzzleA3);
        }
    }
    // The tiles wait until the button has gone fully in.
    if (!board.resetting || !atOne(board.reset)) return;
    bool home = true;
    for (std::size_t tile = 0; tile < board.tiles.size(); ++tile) {
        SceneObject& object = *board.tiles[tile]->gameObject;
        const Vec3 start = board.starts[tile]->gameObject->position();
        // Measured before this frame's step, so the reset ends one frame after the last tile has
        // arrived.
        home = home && distance(object.position(), start) <= 0.01f;
        object.setPosition(moveTowards(object.position(), start, TileHomeSpeed * LevelTime::deltaTime));
    }
    if (!home) return;
    stampNow(board.reset, -5);
    board.resetting = false;
    // Values and slots go back only now that every tile lies on its own start again; earlier they
    // would not match what is seen.
    std::ranges::copy(board.startValues, board.values.begin());
    std::iota(board.current.begin(), board.current.end(), 0);
}

// Each lever works once: past 0.9 it sends out its bridge, even if still held, and cannot be used
// again.
void Level127::updateBridgeLevers() {
    for (auto [handle, bridge, quest] : {std::tuple{lever1Handle, bridge1, Quest::MoveBridge1},
                                         std::tuple{lever2Handle, bridge2, Quest::ActivatePondLever}}) {
        if (!handle->focused)
            moveTowardsHotspot(handle, pickHotspot(handle, hotspots1), LeverSettleSpeed * LevelTime::deltaTime);
        if (handle->current <= 0.9f || wasStamped(bridge)) continue;
        handle->usable = false;
        stampNow(bridge);
        solveQuest(quest);
    }
}

void Level127::updateBalance(const Balance& balance) {
    const int left = leftLoad(balance), right = rightLoad(balance);
    // The difference as a share of the greatest load, mapped so that 0.5 is level: with 3 on the
    // left, 5 on the right and a sum of 16, the lean is 0.125 and the beam goes to 0.5625. A
    // reversed balance leans the other way for the same loads.
    const float lean = float(balance.reversed ? left - right : right - left) / float(balance.maxSum);
    stateTowards(balance.beam, (lean + 1) * 0.5f, 1, true, false);
    // The pans follow the beam's current value, not its goal, so the three swing together.
    stateSet(balance.left, balance.beam->current, true);
    stateSet(balance.right, balance.beam->current, true);
    // Copied in each frame, because the places on the pans move with them.
    for (std::size_t weight = 0; weight < balance.weights.size(); ++weight)
        if (Element* target = balance.targets[weight])
            balance.weights[weight]->gameObject->setPose(target->gameObject->pose());
    // Equal loads alone do not solve it, or two empty pans would. With a sum of 16, 4 against 4 is
    // level but only 8 against 8 counts.
    if (left != right || left + right != balance.maxSum) return;
    if (&balance == &balances[0] && stampOnce(B1Door)) {
        circlePickup->usable = true;
    } else if (&balance == &balances[1] && !wasStamped(bridge3)) {
        CameraControls::showActionCamera(camB2Cinematic, 1.5f, 0.5f, 0.5f);
        stampNow(bridge3, 1, 1);
        stampNow(bridge3Door, 1, 1);
        solveQuest(Quest::SolvePuzzleB2);
    } else if (&balance == &balances[2] && stampOnce(B3Door)) {
        gearPickUp->usable = true;
    }
}

void Level127::updateNote2() {
    if (!spearPlantPotNote2->focused)
        moveTowardsHotspot(spearPlantPotNote2, pickHotspot(spearPlantPotNote2, hotspots1),
                           LeverSettleSpeed * LevelTime::deltaTime);
    // Being usable also serves as the mark that the pot has not been moved yet, so this runs once.
    if (spearPlantPotNote2->current <= 0.9f || !spearPlantPotNote2->usable) return;
    stampNow(spearPlantPotNote2);
    spearPlantPotNote2->usable = false;
    note2->usable = true;
}

// The note stone's wheels turn with the turntables of the last track, and it opens while none is held.
void Level127::updateNoteWheels() {
    // Wheel and turntable are matched by their index, so the two lists must keep the same order.
    for (std::size_t wheel = 0; wheel < 3; ++wheel) NoteWheelList[wheel]->current = X2RotateList[wheel]->current;
    if (note3->usable) return;
    for (std::size_t wheel = 0; wheel < 3; ++wheel)
        if (!closeEnough(NoteWheelList[wheel]->current, float(NoteOpeningStops[wheel]) / TurntableStops)) return;
    // A turntable dragged past the right stop does not open the stone; it must be let go there.
    if (std::ranges::any_of(X2RotateList, [](const Element* turntable) { return turntable->focused; })) return;
    note3->usable = true;
    CameraControls::showActionCamera(camPortalKey, 1, 0.5f, 0.5f);
}

void Level127::updateGears() {
    const float b14 = buildings1_4Zcontrol->current, b23 = buildings2_3Zcontrol->current;
    // Coupled gears turn by the mean of both pairs, so with one pair up and the other down they
    // stand at 0.5. The loose gear is kept at that mean even before it is placed, and shows up at
    // the right angle.
    const float both = (b23 + b14) * 0.5f;
    const bool coupled = gearPlaced->visible;
    gear0->current = coupled ? both : b23;
    gear1->current = coupled ? both : 0;
    gearPlaced->current = both;
}

// The save

void Level127::fields(SaveBlock& block) {
    // Saving and loading run through the same calls, so their order is the layout of the save. The
    // checks after the early return apply to loading only.
    swap.fields(block, {A1tileList, A2tileList, A3tileList, B1weightList, B2weightList, B3weightList});
    for (const BlobBoard& board : blobBoards) {
        std::size_t tile = 0;
        block.array(board.values, [&](int& value) {
            const int start = board.startValues[tile++];
            block.ranged(value, Used, start);
            // Stricter than the range before it: a value strictly between Used and the tile's
            // start would pass there, but no play can produce it.
            block.require(value == start || value == Used, "a tile is neither as it started nor used");
        });
        block.permutation(board.current);
        block.field(board.resetting);
        block.array(board.blobPositions);
    }
    for (const Balance& balance : balances) {
        block.ranged(balance.current, 0, Places - 1);
        block.array(balance.targets, [&](Element*& target) {
            elementAmong(block, target, {balance.storage, balance.leftPlaces, balance.rightPlaces});
        });
    }
    if (!block.loading()) return;

    for (const Balance& balance : balances) {
        for (std::size_t weight = 0; weight < balance.weights.size(); ++weight) {
            const int place = balance.current[weight];
            // weightOn expects one weight to a place; with two on one, only one of them could be
            // found and picked.
            block.require(std::ranges::count(balance.current, place) == 1, "two weights share a place");
            block.require(balance.targets[weight] == placeElement(balance, place), "a weight follows another place");
        }
        // A pan fills from its first place on.
        for (const int pan : {LeftPan, RightPan})
            for (int place = pan + 1; place < pan + PanPlaces; ++place)
                block.require(weightOn(balance, place) < 0 || weightOn(balance, place - 1) >= 0,
                              "a pan has a gap between its weights");
    }
    // A picked tile is a carrier of a board that is not being reset, and its partner an empty slot tile of the same
    // board; a weight is never sent to a partner.
    for (const BlobBoard& board : blobBoards) {
        // The tile picked in the swap was read before the boards, so it can be checked here
        // against values that are already loaded.
        const int picked = Elements(board.tiles).indexOf(swap.swap1);
        if (picked < 0) continue;
        block.require(board.values[std::size_t(picked)] >= 0 && !board.resetting, "a tile is picked that cannot be");
        const int partner = Elements(board.tiles).indexOf(swap.swap2);
        block.require(!swap.swap2 || (partner >= 0 && board.values[std::size_t(partner)] == EmptySlot),
                      "a tile is sent to one that cannot take it");
    }
    for (const Balance& balance : balances)
        block.require(Elements(balance.weights).indexOf(swap.swap1) < 0 || !swap.swap2,
                      "a weight is exchanged like a tile");

    setupPuzzleParents = true;
    // The cubes' parents are not among the fields. Both go back to their frames, and the next
    // update attaches them to a turntable if the loaded stop calls for it.
    X1Cube->gameObject->setParent(X1Frame->gameObject);
    X2Cube->gameObject->setParent(X2Frame->gameObject);
}

} // namespace tolvane
