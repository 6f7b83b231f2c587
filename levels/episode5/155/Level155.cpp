#include "levels/episode5/155/Level155.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;

std::vector<Vec3> localPositions(const ElementList& tiles) {
    std::vector<Vec3> positions;
    for (const Element* tile : tiles) positions.push_back(tile->gameObject->localPosition());
    return positions;
}

void showDots(const ElementList& dots, const std::vector<int>& shown) {
    for (std::size_t k = 0; k < dots.size(); ++k) dots[k]->visible = std::ranges::find(shown, int(k)) != shown.end();
}

/// A board's dot lists, as the save holds them: their count and every dot of every tile. They are the bindings' own
/// lists, which play never changes, so a save that names any other is damaged.
void ownDotTable(SaveBlock& block, std::vector<ElementList>& table) {
    block.jagged(table, [&block](Element*& dot) {
        Element* stored = dot;
        block.field(stored);
        block.require(stored == dot, "a board tile's dots differ from the level's own");
    });
}

bool atZero(const Element* element) {
    return LevelBase::closeEnough(element->current, 0);
}

bool atOne(const Element* element) {
    return LevelBase::closeEnough(element->current, 1);
}

bool allAtZero(const ElementList& rings) {
    return std::ranges::all_of(rings, atZero);
}

} // namespace

std::vector<Level155::Offset> Level155::offsetsTo(int farthest) {
    std::vector<Offset> offsets;
    for (int d = 1; d <= farthest; ++d) offsets.insert(offsets.end(), {{d, 0, d}, {-d, 0, d}, {0, d, d}, {0, -d, d}});
    return offsets;
}

PortalEnding Level155::portalEnding() {
    return PortalEnding::lagoonOf<Level155>();
}

// The boards, made from the bindings whenever they are asked for.

Level155::Grid Level155::gridA1() {
    return {A1TileList,
            2,
            3,
            A1PuzzleValues,
            A1PuzzleCurrent,
            A1PuzzleCurrentSum,
            A1PuzzleTileDots,
            A1PuzzleCorrectSum,
            A1Ladder,
            A1Reset,
            &A1PuzzleStartPositions,
            A1PuzzleStartSum,
            {},
            nullptr};
}

Level155::Grid Level155::gridA2() {
    return {A2TileList,
            3,
            3,
            A2PuzzleValues,
            A2PuzzleCurrent,
            A2PuzzleCurrentSum,
            A2PuzzleTileDots,
            A2PuzzleCorrectSum,
            A2Ladder,
            A2Reset,
            &A2PuzzleStartPositions,
            A2PuzzleStartSum,
            {},
            nullptr};
}

Level155::Grid Level155::gridA3() {
    return {A3TileList,
            4,
            4,
            A3PuzzleValues,
            A3PuzzleCurrent,
            A3PuzzleCurrentSum,
            A3PuzzleTileDots,
            A3PuzzleCorrectSum,
            A3DoorL,
            A3Reset,
            &A3PuzzleStartPositions,
            A3PuzzleStartSum,
            {},
            nullptr};
}

Level155::Grid Level155::gridB1() {
    return {B1TileList,
            3,
            3,
            B1PuzzleValues,
            B1PuzzleCurrent,
            B1PuzzleCurrentSum,
            B1PuzzleTileDots,
            B1PuzzleCorrect,
            B1Ladder,
            nullptr,
            nullptr,
            {},
            B1Sources,
            &B1PuzzleOffsets};
}

Level155::Grid Level155::gridB2() {
    return {B2TileList,
            4,
            4,
            B2PuzzleValues,
            B2PuzzleCurrent,
            B2PuzzleCurrentSum,
            B2PuzzleTileDots,
            B2PuzzleCorrect,
            B2Ladder,
            nullptr,
            nullptr,
            {},
            B2Sources,
            &B2PuzzleOffsets};
}

Level155::Grid Level155::gridB3() {
    return {B3TileList,
            5,
            5,
            B3PuzzleValues,
            B3PuzzleCurrent,
            B3PuzzleCurrentSum,
            B3PuzzleTileDots,
            B3PuzzleCorrect,
            B3DoorL,
            nullptr,
            nullptr,
            {},
            B3Sources,
            &B3PuzzleOffsets};
}

int Level155::Grid::tileOn(int position) const {
    return PieceSwap::pieceOn(current, position);
}

// Every dotted tile stands on a place that asks for the count it shows; on the right boards a place that asks for
// nothing takes no dotted tile at all.
bool Level155::Grid::solved() const {
    for (int k = 0; k < width * height; ++k) {
        const int u = tileOn(k);
        if (u < 0 || values[std::size_t(u)] != Dotted) continue;
        const int wanted = correct[std::size_t(k)];
        if (currentSum[std::size_t(u)] != wanted || (!isLeft() && wanted == 0)) return false;
    }
    return true;
}

void Level155::Grid::showDots() const {
    for (std::size_t t = 0; t < tiles.size(); ++t)
        tolvane::showDots(tileDots[t], PuzzlesDotsOrder[std::size_t(std::clamp(currentSum[t], 0, DotsMost))]);
}

void Level155::init() {
    initLevel();
    initQuests(quests, quests);
    CameraControls::pushCamera(camMain);
    camUnderground->cameraType = CameraType::LookX50;
    initItems(itemKinds);
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level155::initState() {
    boards.clear();
    for (const Grid& grid : {gridA1(), gridA2(), gridA3(), gridB1(), gridB2(), gridB3()}) boards.push_back(grid);
    swap.reset();
    I2PuzzleCurrent = {0, 1, 2, 3};
    I2PuzzleCurrentSum = 2;
    I2PuzzleStartPositions = localPositions(I2tileList);
    A1PuzzleStartPositions = localPositions(A1TileList);
    A2PuzzleStartPositions = localPositions(A2TileList);
    A3PuzzleStartPositions = localPositions(A3TileList);
    A1PuzzleCurrent.assign(std::begin(A1PuzzleStartCurrent), std::end(A1PuzzleStartCurrent));
    A2PuzzleCurrent.assign(std::begin(A2PuzzleStartCurrent), std::end(A2PuzzleStartCurrent));
    A3PuzzleCurrent.assign(std::begin(A3PuzzleStartCurrent), std::end(A3PuzzleStartCurrent));
    A1PuzzleCurrentSum.assign(std::begin(A1PuzzleStartSum), std::end(A1PuzzleStartSum));
    A2PuzzleCurrentSum.assign(std::begin(A2PuzzleStartSum), std::end(A2PuzzleStartSum));
    A3PuzzleCurrentSum.assign(std::begin(A3PuzzleStartSum), std::end(A3PuzzleStartSum));
    A1PuzzleTileDots = {A1Tile0DotList, {}, {}, A1Tile3DotList, A1Tile4DotList, {}};
    A2PuzzleTileDots = {A2Tile0DotList, {}, A2Tile2DotList, {}, {}, {}, A2Tile6DotList, {}, A2Tile8DotList};
    A3PuzzleTileDots.assign(A3TileList.size(), {});
    A3PuzzleTileDots[0] = A3Tile00DotList;
    A3PuzzleTileDots[3] = A3Tile03DotList;
    A3PuzzleTileDots[5] = A3Tile05DotList;
    A3PuzzleTileDots[10] = A3Tile10DotList;
    A3PuzzleTileDots[12] = A3Tile12DotList;
    A3PuzzleTileDots[15] = A3Tile15DotList;
    for (std::vector<int>* places : {&B1PuzzleCurrent, &B2PuzzleCurrent, &B3PuzzleCurrent}) places->clear();
    B1PuzzleCurrent.resize(B1TileList.size());
    B2PuzzleCurrent.resize(B2TileList.size());
    B3PuzzleCurrent.resize(B3TileList.size());
    for (std::vector<int>* places : {&B1PuzzleCurrent, &B2PuzzleCurrent, &B3PuzzleCurrent})
        std::iota(places->begin(), places->end(), 0);
    B1PuzzleCurrentSum = {0, 0, 0, 1, 0, 1, 0, 0, 0};
    B2PuzzleCurrentSum = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0};
    B3PuzzleCurrentSum.assign(B3TileList.size(), 0);
    B1PuzzleTileDots.assign(B1TileList.size(), {});
    B1PuzzleTileDots[3] = B1Tile3DotList;
    B1PuzzleTileDots[5] = B1Tile5DotList;
    B2PuzzleTileDots.assign(B2TileList.size(), {});
    B2PuzzleTileDots[1] = B2Tile01DotList;
    B2PuzzleTileDots[2] = B2Tile02DotList;
    B2PuzzleTileDots[13] = B2Tile13DotList;
    B2PuzzleTileDots[14] = B2Tile14DotList;
    B3PuzzleTileDots.assign(B3TileList.size(), {});
    B3PuzzleTileDots[0] = B3Tile00DotList;
    B3PuzzleTileDots[4] = B3Tile04DotList;
    B3PuzzleTileDots[10] = B3Tile10DotList;
    B3PuzzleTileDots[14] = B3Tile14DotList;
    B3PuzzleTileDots[20] = B3Tile20DotList;
    B3PuzzleTileDots[24] = B3Tile24DotList;
    note3Time = 0;
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
}

void Level155::arrange() {
    setUsable(
        {zoomUnderground, zoomPortal, zoomA1cross, zoomA2cross, zoomA3cross, zoomB1cross, zoomB2cross, zoomB3cross},
        false);
    setVisible({PortalKeyPlaced, LeverPlaced, handle0Placed, handle1Placed, keyPlaced}, false);
    setUsable({PortalKeyPickup, LeverPickupTarget, handle0Pickup, handle1Pickup, keyPickup}, false);
    for (const ElementList* rings : {&I1frameRotatorList, &I3RotatorList})
        for (Element* ring : *rings) CameraControls::setElementAxis(ring, Vec3::forward, RepeatMode::Repeat, NAN, NAN);
    setHighlight({elevatorRreset, elevatorLreset, I2Reset}, 1);
    for (std::size_t r = 0; r < I1frameRotatorList.size(); ++r) stateSet(I1frameRotatorList[r], I1Start[r], true);
    for (std::size_t r = 0; r < I3RotatorList.size(); ++r)
        if (I3Start[r] != 0) stateSet(I3RotatorList[r], I3Start[r], true);
    I2tile0->animateMaterialTo = TileShade;
    for (const Grid& grid : grids())
        for (std::size_t t = 0; t < grid.tiles.size(); ++t)
            if (grid.isLeft() ? grid.values[t] == Dotted : grid.values[t] != Blank)
                grid.tiles[t]->animateMaterialTo = TileShade;
    setUsable({treeTrunkTarget, note2, note3}, false);
}

void Level155::initSounds() {
    const auto once = [](const SoundEffect& effect, float far = Far) { return soundOnce(effect, Near, far); };
    // The portal's hum and light come with its ending.
    note2Plank->soundActivate = once(AudioLib::branchesBreak);
    LeverPickup->soundSlide = once(AudioLib::dragM);
    Lever->soundSlide = once(AudioLib::rotS);
    for (Element* heavy : {elevator, elevatorL, elevatorR}) heavy->soundSlide = once(AudioLib::dragL);
    for (Element* small : {I3Handle, I3lock0, handle0Placed, handle1Placed, A3DoorL, B3DoorL, handle0Lock})
        small->soundSlide = once(AudioLib::dragS);
    for (Element* sliding : {I3heightControl, A1Ladder, A2Ladder, B1Ladder, B2Ladder, note3Door})
        sliding->soundSlide = once(AudioLib::dragM);
    bigPalm->soundSlide = once(AudioLib::dragXL, Everywhere);
    for (Element* button : {A1Reset, A2Reset, A3Reset, I2Reset, elevatorRreset, elevatorLreset, I2tile0})
        button->soundActivate = once(AudioLib::press);
    for (Element* chunk : {bigPalmChunk0, bigPalmChunk1, bigPalmChunk2})
        chunk->soundActivate = once(AudioLib::branchesBreak);
    for (const ElementList* rings : {&I1frameRotatorList, &I3RotatorList})
        for (Element* ring : *rings) ring->soundSlide = once(AudioLib::rotS);
    for (const Grid& grid : grids())
        for (Element* tile : grid.tiles) tile->soundActivate = once(AudioLib::press);
    const auto steps = &CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camI1, AudioLib::sandW),
        steps(camMain, camElevator, AudioLib::sandW),
        steps(camElevator, camUnderground, AudioLib::woodW),
        steps(camUnderground, camPedestal, AudioLib::sandW),
        steps(camUnderground, camElevatorL, AudioLib::woodW),
        steps(camElevatorL, camA1cross, AudioLib::woodW),
        steps(camA1cross, camA1, AudioLib::woodW),
        steps(camA1cross, camA2cross, AudioLib::woodW),
        steps(camA2cross, camA2, AudioLib::woodW),
        steps(camA2cross, camA3cross, AudioLib::woodW),
        steps(camA3cross, camA3, AudioLib::woodW),
        steps(camUnderground, camCross, AudioLib::woodW),
        steps(camCross, camI2, AudioLib::woodW),
        steps(camCross, camElevatorR, AudioLib::woodW),
        steps(camElevatorR, camB1cross, AudioLib::woodW),
        steps(camB1cross, camB1, AudioLib::woodW),
        steps(camB1cross, camB2cross, AudioLib::woodW),
        steps(camB2cross, camB2, AudioLib::woodW),
        steps(camB2cross, camB3cross, AudioLib::woodW),
        steps(camB3cross, camB3, AudioLib::woodW),
        steps(camUnderground, camPalm, AudioLib::sandW),
        steps(camPalm, camPortal, AudioLib::sandW),
        steps(camPortal, camThroughPortal, AudioLib::sandW),
    });
}

// Drags

void Level155::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 d = CameraControls::difference;
    // The beach's rings are held fast once the lever has risen out of them.
    if (!wasStamped(LeverPickup))
        for (Element* ring : I1frameRotatorList)
            if (ring->focused) stateOffset(ring, d.x * 0.4f, commit);
    if (LeverPlaced->focused) stateOffset(Lever, d.x * -0.4f, commit);
    for (Element* ring : I3RotatorList)
        if (ring->focused) stateOffset(ring, d.x * 0.4f, commit);
    if (I3Handle->focused && keyPlaced->visible) stateOffset(I3Handle, d.y * 0.9f, commit);
    pump(type, handle0Placed, elevatorR, elevatorRreset);
    pump(type, handle1Placed, elevatorL, elevatorLreset);
}

// Each stroke of the handle that pulls it raises its lift by a share of the stroke, unless the lift is going down;
// the handle goes back without moving it.
void Level155::pump(InteractionEventType type, Element* handle, Element* elevator, Element* reset) {
    if (!handle->focused) return;
    const float stroke =
        stateOffset(handle, CameraControls::difference.y * 0.7f, type == InteractionEventType::DragEnd);
    if (CameraControls::differenceFrame.y > 0 && atZero(reset)) stateOffset(elevator, stroke * 0.3f, true);
}

// Frames

void Level155::onUpdate() {
    portalEnding().update();
    // The counting tile rises out of its upright board toward the player; the others out of boards that lie flat.
    if (swap.swap1)
        swap.settings.lift.direction = Elements(I2tileList).indexOf(swap.swap1) >= 0 ? Vec3::back : Vec3::down;
    swap.update();
    runI1();
    runLever();
    runI3();
    LeverPickupTarget->usable = atOne(LeverPickup);
    runSideElevator(handle0Placed, elevatorRreset, elevatorR, camElevatorR, RightRaisedLock, zoomB1cross,
                    Quest::PlaceRightHandle_RiseRightElevator);
    runSideElevator(handle1Placed, elevatorLreset, elevatorL, camElevatorL, LeftRaisedLock, zoomA1cross,
                    Quest::PlaceLeftHandle_RiseLeftElevator);
    runI2();
    for (const Grid& grid : grids()) runGrid(grid);
    runNote3();
}

void Level155::exchangeFinished(Element* picked, Element* /*partner*/) {
    if (Elements(I2tileList).indexOf(picked) >= 0) {
        countI2();
        return;
    }
    for (const Grid& grid : grids()) {
        const int moved = Elements(grid.tiles).indexOf(picked);
        if (moved < 0) continue;
        if (grid.isLeft())
            countGroup(grid, moved);
        else
            countDistances(grid);
        return;
    }
}

// The moved tile and every dotted tile joined to it along rows and columns count their group; a tile left alone keeps
// the count of the group it came from.
void Level155::countGroup(const Grid& grid, int moved) {
    std::vector<int> group{moved};
    // The group grows while it is walked, so it is walked by index.
    for (std::size_t g = 0; g < group.size(); ++g) {
        const int position = grid.current[std::size_t(group[g])];
        const int row = position / grid.width, column = position % grid.width;
        const int around[][2] = {{row, column - 1}, {row, column + 1}, {row - 1, column}, {row + 1, column}};
        for (const auto& [r, c] : around) {
            if (r < 0 || r >= grid.height || c < 0 || c >= grid.width) continue;
            const int neighbour = grid.tileOn(r * grid.width + c);
            if (neighbour < 0 || grid.values[std::size_t(neighbour)] != Dotted) continue;
            if (std::ranges::find(group, neighbour) == group.end()) group.push_back(neighbour);
        }
    }
    if (group.size() <= 1) return;
    for (const int tile : group) grid.currentSum[std::size_t(tile)] = int(group.size());
}

// Each sun adds its distance to every dotted tile of its row and column, the moon takes its own away, and no count
// falls below nought.
void Level155::countDistances(const Grid& grid) {
    std::ranges::fill(grid.currentSum, 0);
    for (const int source : grid.sources) {
        const int position = grid.current[std::size_t(source)];
        const int column = position % grid.width, row = position / grid.width;
        const int sign = grid.values[std::size_t(source)] == Moon ? -1 : 1;
        for (const Offset& offset : *grid.offsets) {
            const int c = column + offset.dc, r = row + offset.dr;
            if (c < 0 || c >= grid.width || r < 0 || r >= grid.width) continue;
            const int u = grid.tileOn(r * grid.width + c);
            if (u >= 0 && grid.values[std::size_t(u)] == Dotted) grid.currentSum[std::size_t(u)] += sign * offset.w;
        }
    }
    for (int& count : grid.currentSum) count = std::max(count, 0);
}

// The second place adds a dot, the third takes two away, or one where no more than two are left; two dots in all
// free the handles.
void Level155::countI2() {
    const int p = I2PuzzleCurrent[0];
    int& c = I2PuzzleCurrentSum;
    if (p == 1 && c <= 3)
        ++c;
    else if (p == 2 && c >= 2)
        c -= 2;
    else if (p == 2 && c >= 1)
        --c;
    if (c != 1 || wasStamped(handle0Lock)) return;
    stampAll({handle0Lock, handle1Lock}, 1, 0.5f);
    setUsable({handle0Pickup, handle1Pickup}, true);
}

// Three rings set right raise the lever out of the beach's frame.
void Level155::runI1() {
    for (Element* ring : I1frameRotatorList)
        if (!ring->focused) moveTowardsHotspot(ring, pickHotspot(ring, hotspots4), LevelTime::deltaTime);
    if (allAtZero(I1frameRotatorList) && !wasStamped(LeverPickup)) stampNow(LeverPickup, 1);
    LeverPickupTarget->usable = atOne(LeverPickup);
}

// The lever settles at either end. Pulled, it sends the lift down; pushed back once the lift is below, it brings it
// up. The way back is held at the lift from the pull until the lift is home.
void Level155::runLever() {
    if (!LeverPlaced->focused) moveTowardsHotspot(Lever, pickHotspot(Lever, hotspots1), LevelTime::deltaTime);
    if (Lever->current > 0.9f && atZero(elevator)) {
        stampNow(elevator, 0.2f);
        CameraControls::limitCameraStackFromHere();
        if (isQuestOpen(Quest::PlaceLever_PullLever)) solveQuest(Quest::PlaceLever_PullLever);
    } else if (Lever->current < 0.1f && atOne(elevator)) {
        stampNow(elevator, ElevatorReturn);
        CameraControls::limitCameraStackFromHere();
    }
    zoomUnderground->usable = atOne(elevator);
    if (atZero(elevator) && elevator->direction == ElevatorReturn) CameraControls::unlockCameraStackLimit();
}

// The key raises the palm panel; its handle lowers it to half height and lets it rise again. The twelve rings set
// right drop the panel and bend the palm, whose trunk can then be broken.
void Level155::runI3() {
    for (Element* ring : I3RotatorList)
        if (!ring->focused) moveTowardsHotspot(ring, pickHotspot(ring, hotspots4), LevelTime::deltaTime);
    if (!I3Handle->focused) moveTowardsHotspot(I3Handle, pickHotspot(I3Handle, hotspots1), LevelTime::deltaTime);
    if (wasStamped(I3heightControl) && I3Handle->usable) {
        if (I3Handle->current < 0.5f && I3heightControl->direction < 0) {
            stampNow(I3heightControl, 0.8f);
        } else if (I3Handle->current > 0.5f && I3heightControl->direction > 0) {
            stampNow(I3heightControl, -0.8f);
            I3heightControl->min = 0.5f;
        }
    }
    if (!allAtZero(I3RotatorList) || wasStamped(bigPalm)) return;
    I3heightControl->min = 0;
    unstamp(I3heightControl);
    stampNow(I3heightControl, -1);
    stampNow(bigPalm, 0.4f, 1);
    stampAll({bigPalmLeaf0, bigPalmLeaf1, bigPalmLeaf2, bigPalmLeaf3, bigPalmLeaf4, bigPalmLeaf5}, 0.4f, 1.5f);
    stampAll({bigTreeFrameL, bigTreeFrameR}, 0.4f, 0.5f);
    CameraControls::showActionCamera(camPedestalCinema, 2.5f, 0.5f, 0.5f);
    treeTrunkTarget->usable = true;
    I3Handle->usable = false;
    solveQuest(Quest::PlaceKey_SolvePuzzleI3);
}

// A placed handle springs back; a pressed reset lets the lift down and comes up as it lands. While the lift is off
// the hall floor its own view is the last one back; at the floor the way back reaches the main lift.
void Level155::runSideElevator(Element* handle, Element* reset, Element* elevator, Element* camera, int raisedLock,
                               Element* zoom, QuestName quest) {
    if (!handle->focused) {
        moveTowardsHotspot(handle, hotspots1.front(), 2 * LevelTime::deltaTime);
        handle->commited = handle->current;
    }
    if (atOne(reset)) stateOffset(elevator, -0.5f * LevelTime::deltaTime, true);
    if (atOne(reset) && atZero(elevator)) stampNow(reset, -2);
    if (CameraControls::getCurrentCamera() == camera)
        CameraControls::cameraStackLockIndex = atZero(elevator) ? HallLock : raisedLock;
    zoom->usable = atOne(elevator);
    if (atOne(elevator) && isQuestOpen(quest)) solveQuest(quest);
}

void Level155::runI2() {
    if (atOne(I2Reset)) {
        stampNow(I2Reset, -4);
        for (std::size_t k = 0; k < I2tileList.size(); ++k) {
            I2PuzzleCurrent[k] = int(k);
            I2tileList[k]->gameObject->setLocalPosition(I2PuzzleStartPositions[k]);
        }
        I2PuzzleCurrentSum = 2;
    }
    tolvane::showDots(I2tile0DotList, IPuzzleDotsOrder[std::size_t(std::clamp(I2PuzzleCurrentSum, 0, CounterMost))]);
}

void Level155::runGrid(const Grid& grid) {
    if (grid.reset && atOne(grid.reset)) {
        stampNow(grid.reset, -4);
        for (std::size_t k = 0; k < grid.tiles.size(); ++k) {
            grid.current[k] = int(k);
            grid.tiles[k]->gameObject->setLocalPosition((*grid.startPositions)[k]);
        }
        std::ranges::copy(grid.startSum, grid.currentSum.begin());
    }
    grid.showDots();
    if (!grid.solved() || wasStamped(grid.guard)) return;
    if (&grid.tiles == &A1TileList) {
        stampNow(A1Ladder, 1, 1);
        zoomA2cross->usable = true;
        solveQuest(Quest::SolvePuzzleA1);
        CameraControls::showActionCamera(camA1Cinema, 1.5f, 0.5f, 0.5f);
    } else if (&grid.tiles == &A2TileList) {
        stampNow(A2Ladder, 1, 1);
        zoomA3cross->usable = true;
        solveQuest(Quest::SolvePuzzleA2);
        CameraControls::showActionCamera(camA2Cinema, 1.5f, 0.5f, 0.5f);
    } else if (&grid.tiles == &A3TileList) {
        stampAll({A3DoorL, A3DoorR}, 1, 0.5f);
        keyPickup->usable = true;
    } else if (&grid.tiles == &B1TileList) {
        stampNow(B1Ladder, 1, 1);
        zoomB2cross->usable = true;
        solveQuest(Quest::SolvePuzzleB1);
        CameraControls::showActionCamera(camB1cinema, 1.5f, 0.5f, 0.5f);
    } else if (&grid.tiles == &B2TileList) {
        stampNow(B2Ladder, 1, 1);
        zoomB3cross->usable = true;
        solveQuest(Quest::SolvePuzzleB2);
        CameraControls::showActionCamera(camB2cinema, 1.5f, 0.5f, 0.5f);
    } else {
        stampAll({B3DoorL, B3DoorR}, 1, 0.5f);
        PortalKeyPickup->usable = true;
    }
}

// The page's door opens once the palm panel has been kept on the move, never resting, for four seconds.
void Level155::runNote3() {
    const float height = I3heightControl->current;
    if (closeEnough(height, 0) || closeEnough(height, 0.5f) || closeEnough(height, 1)) note3Time = LevelTime::time;
    if (LevelTime::time > note3Time + Note3Wait && !wasStamped(note3Door)) {
        stampNow(note3Door, 1);
        note3->usable = true;
    }
}

// Taps

void Level155::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleB3_GetPortalKey);
    pickUp(LeverPickup, Items::Lever, Quest::SolvePuzzleI1_GetLever);
    if (pickUp(handle0Pickup, Items::Handle1) && !handle1Pickup->visible) solveQuest(Quest::SolvePuzzleI2_GetHandles);
    if (pickUp(handle1Pickup, Items::Handle2) && !handle0Pickup->visible) solveQuest(Quest::SolvePuzzleI2_GetHandles);
    pickUp(keyPickup, Items::Key, Quest::SolvePuzzleA3_GetKey);
    placeItems();
    tapI2();
    for (const Grid& grid : grids()) tapGrid(grid);
    pressSideReset(elevatorRreset);
    pressSideReset(elevatorLreset);
    breakTrunk();
    if (note2Plank->focused) {
        stampNow(note2Plank, 2);
        note2Plank->usable = false;
        note2->usable = true;
    }
}

void Level155::placeItems() {
    portalEnding().placeKey(Quest::PlacePortalKey);
    placeItem(Items::Lever, LeverTarget, LeverPlaced);
    // Either handle fits either lift. A frame that has its handle takes no second one: the player keeps it.
    for (Items handle : {Items::Handle1, Items::Handle2}) {
        if (!usingItem(handle)) continue;
        Element* placed = elevatorLframe->hit ? handle1Placed : elevatorRframe->hit ? handle0Placed : nullptr;
        if (!placed || placed->visible) continue;
        CameraControls::removeUsedItem();
        placed->visible = true;
    }
    if (usingItem(Items::Key) && keyBase->hit && !keyPlaced->visible) {
        CameraControls::removeUsedItem();
        keyPlaced->visible = true;
        stampAll({I3lock0, I3lock1, I3lock2, I3lock3, I3heightControl}, 1, 0.5f);
        CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 1.5f, 0, 0.5f);
    }
}

// Only the counting tile is picked, and it trades places with either other tile. Its reset, like the left boards',
// waits for a running exchange and drops a pick, so that the tiles stand where the count expects them.
void Level155::tapI2() {
    if (!wasStamped(handle0Lock)) {
        swap.tap(I2tileList, I2PuzzleCurrent, {.mayPick = [](int tile) { return tile == 0; }});
        if (I2Reset->focused && atZero(I2Reset) && !swap.isExchanging()) {
            stampNow(I2Reset, 4);
            swap.dropPick();
        }
    }
}

// A dotted tile, or on the right a sun or the moon, trades places with a blank one.
void Level155::tapGrid(const Grid& grid) {
    if (!wasStamped(grid.guard)) {
        const auto movable = [&grid](int tile) {
            return grid.isLeft() ? grid.values[std::size_t(tile)] == Dotted : grid.values[std::size_t(tile)] != Blank;
        };
        swap.tap(grid.tiles, grid.current, {.mayPick = movable, .mayPartner = [&grid](int, int partner) {
                                                return grid.values[std::size_t(partner)] == Blank;
                                            }});
    }
    if (grid.reset && grid.reset->focused && atZero(grid.reset) && !swap.isExchanging()) {
        stampNow(grid.reset, 4);
        swap.dropPick();
    }
}

void Level155::pressSideReset(Element* reset) {
    if (reset->focused && atZero(reset)) stampNow(reset, 2);
}

// Three blows break the trunk through, a piece at a time.
void Level155::breakTrunk() {
    if (!treeTrunkTarget->focused) return;
    if (!wasStamped(bigPalmChunk0)) {
        stampNow(bigPalmChunk0, 1);
    } else if (!wasStamped(bigPalmChunk1)) {
        stampNow(bigPalmChunk1, 1);
    } else if (!wasStamped(bigPalmChunk2)) {
        stampNow(bigPalmChunk2, 1);
        treeTrunkTarget->usable = false;
        zoomPortal->usable = true;
    }
}

// The save.

void Level155::fields(SaveBlock& block) {
    swap.fields(block, {I2tileList, A1TileList, A2TileList, A3TileList, B1TileList, B2TileList, B3TileList});
    block.permutation(I2PuzzleCurrent);
    block.ranged(I2PuzzleCurrentSum, 0, CounterMost);
    block.array(I2PuzzleStartPositions);
    for (const Grid& grid : grids()) {
        block.permutation(grid.current);
        block.ranged(grid.currentSum, 0, DotsMost);
        if (grid.startPositions) block.array(*grid.startPositions);
        ownDotTable(block, grid.tileDots);
    }
    block.field(note3Time);
    cameraLockField(block);
}

} // namespace tolvane
