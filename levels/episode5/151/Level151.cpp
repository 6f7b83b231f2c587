#include "levels/episode5/151/Level151.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <numeric>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the gates, slabs and doors that a puzzle opens are
/// heard from anywhere on the islands.
constexpr float Near = 50, Far = 70;

/// The ferry covers this much of its cable in a second: two and a half seconds from one station to the next.
constexpr float FerrySpeed = 0.1f;
/// Buttons go down and come up in a quarter of a second.
constexpr float ButtonSpeed = 4;
/// A dotted tile flashes up in a fifteenth of a second and fades in a third.
constexpr float FlashUp = 15, FlashDown = 3;
/// The dotted tiles of the second and third sliders keep this far apart; the second's is a little short of a cell.
constexpr float A2Gap = 0.3333f, A3Gap = 1.0f / 7;

void showSum(const ElementList& dots, const std::vector<int>& shown) {
    for (std::size_t k = 0; k < dots.size(); ++k) dots[k]->visible = std::ranges::find(shown, int(k)) != shown.end();
}

bool allOpen(const ElementList& doors) {
    return std::ranges::all_of(doors, [](const Element* door) { return LevelBase::closeEnough(door->current, 1); });
}

/// Sends it to its other end: a door open or shut, a button in or out.
void toggle(Element* part, float speed) {
    LevelBase::stampNow(part, part->current < 0.5f ? speed : -speed);
}

std::vector<Vec3> localPositions(const ElementList& tiles) {
    std::vector<Vec3> positions;
    for (const Element* tile : tiles) positions.push_back(tile->gameObject->localPosition());
    return positions;
}

/// The place positions saved with a board, and its tiles put on them.
void placeTiles(const ElementList& tiles, std::span<const int> places, std::span<const Vec3> positions) {
    for (std::size_t t = 0; t < tiles.size(); ++t)
        tiles[t]->gameObject->setLocalPosition(positions[std::size_t(places[t])]);
}

/// A table of a board's dot lists, as the save holds it: its count and every dot of every tile, with no count of each
/// tile's own. They are the bindings' own lists, which play never changes, so a save that names any other is damaged.
void ownDotTable(SaveBlock& block, std::vector<ElementList>& table) {
    block.jagged(table, [&block](Element*& dot) {
        Element* stored = dot;
        block.field(stored);
        block.require(stored == dot, "a board tile's dots differ from the level's own");
    });
}

} // namespace

PortalEnding Level151::portalEnding() {
    return PortalEnding::lagoonOf<Level151>();
}

// The sliders and boards, made from the bindings whenever they are asked for.

Level151::Slider Level151::sliderA1() {
    return {A1TileList,
            hotspots2,
            2,
            {2},
            {&A1TIle2DotList},
            {A1Tile2Bg},
            0.8f,
            1,
            -1,
            {},
            0,
            A1Reset,
            A1PuzzleStartOffsets,
            A1PuzzleCorrectSum,
            A1PuzzleCorrectOffset,
            A1PuzzleStartPositions,
            A1PuzzleCurrentSum,
            A1PuzzlePreviousIndex,
            {}};
}

Level151::Slider Level151::sliderA2() {
    return {A2TileList,
            hotspots3,
            3,
            {2, 3},
            {&A2TIle2DotList, &A2TIle3DotList},
            {A2Tile2Bg, A2Tile3Bg},
            0.6f,
            1,
            -1,
            {1},
            0.6f,
            A2Reset,
            A2PuzzleStartOffsets,
            A2PuzzleCorrectSum,
            A2PuzzleCorrectOffset,
            A2PuzzleStartPositions,
            A2PuzzleCurrentSum,
            A2PuzzlePreviousIndex,
            {}};
}

Level151::Slider Level151::sliderA3() {
    return {A3TIleList,
            hotspots7,
            7,
            {5, 6, 7},
            {&A3TIle5DotList, &A3TIle6DotList, &A3TIle7DotList},
            {A3TIle5Bg, A3TIle6Bg, A3TIle7Bg},
            0.3f,
            3,
            4,
            {3, 4},
            0.3f,
            A3Reset,
            A3PuzzleStartOffsets,
            A3PuzzleCorrectSum,
            A3PuzzleCorrectOffset,
            A3PuzzleStartPositions,
            A3PuzzleCurrentSum,
            A3PuzzlePreviousIndex,
            A3PuzzleStartSum};
}

// Every sum asked for stands at its value: on any tile at all, markers and plus and minus tiles too.
bool Level151::Slider::solved() const {
    for (std::size_t u = 0; u < correctSum.size(); ++u) {
        if (correctSum[u] == -1) continue;
        bool found = false;
        for (std::size_t v = 0; v < tiles.size() && !found; ++v)
            found = currentSum[v] == correctSum[u] && closeEnough(tiles[v]->current, correctOffset[u]);
        if (!found) return false;
    }
    return true;
}

void Level151::Slider::showDots() const {
    for (std::size_t d = 0; d < dotTiles.size(); ++d)
        showSum(*dots[d], APuzzleDotsOrder[std::size_t(currentSum[std::size_t(dotTiles[d])])]);
}

void Level151::Slider::resetTiles() const {
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        currentSum[t] = startSums.empty() ? 0 : startSums[t];
        stateSet(tiles[t], startOffsets[t], true);
    }
    showDots();
}

Level151::Board Level151::boardB1() {
    return {B1TileList,      B1Reset,
            slabB2L,         B1PuzzleValues,
            B1StartSums,     B1PuzzleCorrectSums,
            B1SwapIndex,     B1PuzzleCurrentSum,
            B1PuzzleCurrent, B1PuzzleStartPositions,
            B1TileDots};
}

Level151::Board Level151::boardB2() {
    return {B2TileList,      B2Reset,
            slabB3L,         B2PuzzleValues,
            B2StartSums,     B2PuzzleCorrectSums,
            B2SwapIndex,     B2PuzzleCurrentSum,
            B2PuzzleCurrent, B2PuzzleStartPositions,
            B2TileDots};
}

Level151::Board Level151::boardB3() {
    return {B3TileList,      B3Reset,
            B3lock0,         B3PuzzleValues,
            B3StartSums,     B3PuzzleCorrectSums,
            B3SwapIndex,     B3PuzzleCurrentSum,
            B3PuzzleCurrent, B3PuzzleStartPositions,
            B3TileDots};
}

// Every place that asks for a sum holds a dotted tile with it; a blank tile is no tile of sum 0.
bool Level151::Board::solved() const {
    for (std::size_t u = 0; u < correctSums.size(); ++u) {
        if (correctSums[u] == -1) continue;
        const int tile = PieceSwap::pieceOn(places, int(u));
        if (tile < 0 || values[std::size_t(tile)] == 0 || currentSum[std::size_t(tile)] != correctSums[u]) return false;
    }
    return true;
}

bool Level151::ferryAtRest() {
    return closeEnough(ferryCurrent, cableCar->current);
}

int Level151::ferryStation() {
    for (int station = 0; station < int(std::size(ferryStations)); ++station)
        if (closeEnough(ferryCurrent, ferryStations[station])) return station;
    return -1;
}

void Level151::init() {
    initLevel();
    initQuests(quests, quests);
    camMain->cameraType = CameraType::Fixed;
    camCableCar->cameraType = CameraType::LookX100;
    setCameraType({camIsland4, camIsland2}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level151::initState() {
    sliders.clear();
    for (const Slider& slider : {sliderA1(), sliderA2(), sliderA3()}) sliders.push_back(slider);
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots3 = regularHotspots(3);
    hotspots7 = regularHotspots(7);
    hotspots8 = regularHotspots(8);
    swap.reset();
    ferryCurrent = ferryStations[Landing];
    // Cell k of a slider lies where its tile k stands in the scene, and place k of a board where its tile k does.
    A1PuzzleStartPositions = localPositions(A1TileList);
    A2PuzzleStartPositions = localPositions(A2TileList);
    A3PuzzleStartPositions = localPositions(A3TIleList);
    A1PuzzleCurrentSum.assign(A1TileList.size(), 0);
    A2PuzzleCurrentSum.assign(A2TileList.size(), 0);
    A3PuzzleCurrentSum.assign(std::begin(A3PuzzleStartSum), std::end(A3PuzzleStartSum));
    I1PuzzleFlag = 0;
    I2PuzzleFlag = 0;
    B1TileDots = {{}, B1Tile1DotList, B1Tile2DotList};
    B2TileDots = {B2Tile0DotList, {}, B2Tile2DotList, B2Tile3DotList, B2Tile4DotList, {}};
    B3TileDots = {B3Tile0DotList, {}, B3Tile2DotList, {}, B3Tile4DotList, {}, B3Tile6DotList, {}, B3Tile8DotList};
    B1PuzzleCurrentSum.assign(std::begin(B1StartSums), std::end(B1StartSums));
    B2PuzzleCurrentSum.assign(std::begin(B2StartSums), std::end(B2StartSums));
    B3PuzzleCurrentSum.assign(std::begin(B3StartSums), std::end(B3StartSums));
    B1PuzzleCurrent.resize(B1TileList.size());
    B2PuzzleCurrent.resize(B2TileList.size());
    B3PuzzleCurrent.resize(B3TileList.size());
    for (std::vector<int>* places : {&B1PuzzleCurrent, &B2PuzzleCurrent, &B3PuzzleCurrent})
        std::iota(places->begin(), places->end(), 0);
    B1PuzzleStartPositions = localPositions(B1TileList);
    B2PuzzleStartPositions = localPositions(B2TileList);
    B3PuzzleStartPositions = localPositions(B3TileList);
    // The save keeps as many previous cells for each slider as the board of its number has tiles; the cells past the
    // slider's own tiles stay 0. A tile's first one is the cell it starts on, its start value times n cut down, as
    // the game has always reckoned it in single precision.
    const auto previous = [](std::vector<int>& cells, std::size_t room, std::span<const float> offsets, int n) {
        cells.assign(room, 0);
        for (std::size_t t = 0; t < offsets.size(); ++t) cells[t] = int(offsets[t] * float(n));
    };
    previous(A1PuzzlePreviousIndex, B1TileList.size(), A1PuzzleStartOffsets, 2);
    previous(A2PuzzlePreviousIndex, B2TileList.size(), A2PuzzleStartOffsets, 3);
    previous(A3PuzzlePreviousIndex, B3TileList.size(), A3PuzzleStartOffsets, 7);
    note3Counter = 0;
}

void Level151::arrange() {
    setUsable({zoomIsland1, zoomIsland2, zoomIsland3, zoomIsland4, zoomA2, zoomA3cross, zoomAspinner, zoomI2,
               zoomBcross0, zoomB2, zoomB3, zoomPortal},
              false);
    setVisible({PortalKeyPlaced, I3Disc0Placed, I3Disc1Placed, I3Disc2Placed, keyPlaced, leverPlaced}, false);
    setUsable({PortalKeyPickup, keyPickup, leverPickup}, false);
    // A pressed button lights up.
    setHighlight({cableCarForward, cableCarBackward, A1Reset, A2Reset, A3Reset, B1Reset, B2Reset, B3Reset}, 1);
    struct Start {
        const ElementList& tiles;
        std::span<const float> offsets;
        std::span<const int> values;
    };
    for (const Start& slider : {Start{A1TileList, A1PuzzleStartOffsets, A1PuzzleValues},
                                Start{A2TileList, A2PuzzleStartOffsets, A2PuzzleValues},
                                Start{A3TIleList, A3PuzzleStartOffsets, A3PuzzleValues}}) {
        for (std::size_t t = 0; t < slider.tiles.size(); ++t) {
            stateSet(slider.tiles[t], slider.offsets[t], true);
            slider.tiles[t]->usable = slider.values[t] != 0;
        }
    }
    for (const Slider& slider : {sliderA1(), sliderA2(), sliderA3()}) slider.showDots();
    // The plus tile of the first slider stands where it stands.
    A1Tile1->usable = false;
    // A dotted tile whose sum changes flashes.
    setHighlight({A1Tile2Bg, A2Tile2Bg, A2Tile3Bg, A3TIle5Bg, A3TIle6Bg, A3TIle7Bg}, -0.7f);
    for (const Board& board : {boardB1(), boardB2(), boardB3()})
        for (std::size_t t = 0; t < board.tiles.size(); ++t)
            if (board.values[t] != 0) board.tiles[t]->animateMaterialTo = TileShade;
    for (const ElementList* row : {&I3button0_List, &I3button1_List, &I3button2_List}) setHighlight(*row, 1);
    setAxis({I3Disc0Placed, I3Disc1Placed, I3Disc2Placed}, Vec3::right, RepeatMode::Repeat);
    // The spinner turns once at most.
    setAxis(SpinnerHandle, Vec3::up, RepeatMode::Clamp);
    setAxis(I2disc, Vec3::forward, RepeatMode::Repeat);
    setUsable({Lever, leverCol, note1, note2, note3}, false);
}

void Level151::initSounds() {
    const auto once = [](const SoundEffect& effect, float far = Far) { return soundOnce(effect, Near, far); };
    note1Rock->soundActivate = once(AudioLib::rockDragShort);
    palmNote2->soundActivate = once(AudioLib::shakeBranch);
    for (Element* placed : {keyPlaced, leverPlaced}) placed->soundActivate = once(AudioLib::woodPlace);
    for (Element* slides : {I3slots, cableCar, DoorA2, Lever, island3door, B3lock0, I3triangle, note3Door})
        slides->soundSlide = once(AudioLib::dragM, slides == note3Door ? Everywhere : Far);
    for (Element* slab : {slabA2L, SpinnerDoorL, slabI2L, slabB2L, slabB3L})
        slab->soundSlide = once(AudioLib::smallDoorWood, Everywhere);
    for (Element* heavy : {woodenGate, DoorBig, portalBase}) heavy->soundSlide = once(AudioLib::dragXL, Everywhere);
    for (Element* turns : {SpinnerHandle, I2disc, I3handle, cableCarDoorR1, cableCarDoorL1})
        turns->soundSlide = once(AudioLib::rotS);
    I2handle->soundSlide = once(AudioLib::dragS);
    for (Element* disc : {I3Disc0Placed, I3Disc1Placed, I3Disc2Placed}) {
        disc->soundActivate = once(AudioLib::woodPlace);
        disc->soundSlide = once(AudioLib::dragS);
    }
    for (Element* button : {cableCarForward, cableCarBackward, A1Reset, A2Reset, A3Reset, B1Reset, B2Reset, B3Reset})
        button->soundActivate = once(AudioLib::press);
    for (const ElementList* tiles : {&A1TileList, &A2TileList, &A3TIleList})
        for (Element* tile : *tiles) tile->soundSlide = once(AudioLib::dragS);
    for (const ElementList* doors : {&I1doorList, &I2doorList})
        for (Element* door : *doors) door->soundSlide = once(AudioLib::dragM);
    for (const ElementList* pressed :
         {&I3button0_List, &I3button1_List, &I3button2_List, &B1TileList, &B2TileList, &B3TileList})
        for (Element* button : *pressed) button->soundActivate = once(AudioLib::press);

    const auto steps = &CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camDisc0Pickup, AudioLib::sandW),
        steps(camMain, camIsland0, AudioLib::sandW),
        steps(camIsland0, camCableCar, AudioLib::woodW),
        steps(camCableCar, camIsland1, AudioLib::woodW),
        steps(camIsland1, camA1, AudioLib::sandW),
        steps(camIsland1, camA2, AudioLib::sandW),
        steps(camA2, camA3cross, AudioLib::sandW),
        steps(camA3cross, camA3, AudioLib::sandW),
        steps(camA3cross, camAspinner, AudioLib::sandW),
        steps(camCableCar, camIsland2, AudioLib::woodW),
        steps(camIsland2, camI1, AudioLib::sandW),
        steps(camIsland2, camI2, AudioLib::sandW),
        steps(camCableCar, camIsland3, AudioLib::woodW),
        steps(camIsland3, camIsland3lever, AudioLib::woodW),
        steps(camIsland3, camIsland3door, AudioLib::woodW),
        steps(camIsland3door, camBcross0, AudioLib::woodW),
        steps(camBcross0, camB1, AudioLib::woodW),
        steps(camBcross0, camBcross1, AudioLib::woodW),
        steps(camBcross1, camB2, AudioLib::woodW),
        steps(camBcross1, camB3, AudioLib::woodW),
        steps(camCableCar, camIsland4, AudioLib::woodW),
        steps(camIsland4, camI3, AudioLib::sandW),
        steps(camIsland4, camIsland4door, AudioLib::sandW),
        steps(camIsland4door, camPortal, AudioLib::sandW),
        steps(camPortal, camThroughPortal, AudioLib::sandW),
    });
}

// Drags

void Level151::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 d = CameraControls::difference;
    if (leverPlaced->visible && Lever->focused) stateOffset(Lever, d.x * -0.4f, commit);
    if (SpinnerHandle->focused) dragRotate(type, SpinnerHandle, true, -1, 20);
    for (const Slider& slider : sliders) dragSlider(type, slider);

    const float doorChanges[][2] = {{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {-0.4f, 0.4f}};
    for (std::size_t door = 0; door < I1doorList.size(); ++door)
        if (I1doorList[door]->focused)
            stateOffset(I1doorList[door], d.x * doorChanges[door][0] + d.y * doorChanges[door][1], commit);
    if (I2handle->focused) stateOffset(I2handle, d.x * -0.4f, commit);
    if (I2disc->focused) dragRotate(type, I2disc, true, -1, 20);

    if (I3handle->focused) stateOffset(I3handle, d.x * -0.4f, commit);
    for (Element* disc : {I3Disc0Placed, I3Disc1Placed, I3Disc2Placed})
        if (disc->focused && wasStamped(I3slots)) stateOffset(disc, d.y * 0.4f, commit);
}

// A dotted tile follows the finger frame by frame. Leaving the plus tile's cell for a side it did not come from adds
// a dot, and leaving the minus tile's takes one away; backing out the way it came changes nothing.
void Level151::dragSlider(InteractionEventType type, const Slider& slider) {
    for (std::size_t d = 0; d < slider.dotTiles.size(); ++d) {
        const std::size_t t = std::size_t(slider.dotTiles[d]);
        Element* tile = slider.tiles[t];
        if (!tile->focused) continue;
        const int before = pickHotspotIndex(tile, slider.cells);
        const int plusCell = pickHotspotIndex(slider.tiles[std::size_t(slider.plusTile)], slider.cells);
        const int minusCell =
            slider.minusTile < 0 ? -1 : pickHotspotIndex(slider.tiles[std::size_t(slider.minusTile)], slider.cells);
        stateOffset(tile, CameraControls::differenceFrame.y * slider.dotFactor, true);
        const int after = pickHotspotIndex(tile, slider.cells);
        if (after == before) continue;
        int& sum = slider.currentSum[t];
        const bool onward = after != slider.previousIndex[t];
        bool changed = false;
        if (before == plusCell && onward && sum <= ASumMost - 1) {
            ++sum;
            changed = true;
        }
        if (minusCell >= 0 && before == minusCell && onward && sum > 0) {
            --sum;
            changed = true;
        }
        if (changed) {
            stampNow(slider.flashes[d], FlashUp);
            showSum(*slider.dots[d], APuzzleDotsOrder[std::size_t(sum)]);
        }
        slider.previousIndex[t] = before;
    }
    for (const int t : slider.movedTiles) {
        Element* tile = slider.tiles[std::size_t(t)];
        if (tile->focused)
            stateOffset(tile, CameraControls::difference.y * slider.moveFactor, type == InteractionEventType::DragEnd);
    }
}

// Frames

void Level151::onUpdate() {
    portalEnding().update();
    // A tile of the second board rises out of its board, which faces the other way from the first's and the third's.
    if (swap.swap1)
        swap.settings.lift.direction = Elements(B2TileList).indexOf(swap.swap1) >= 0 ? Vec3::up : Vec3::down;
    swap.update();
    runLever();
    runSpinner();
    runFerry();
    for (const Slider& slider : sliders) runSlider(slider);
    runDoorsI1();
    runDoorsI2();
    for (const Board& board : {boardB1(), boardB2(), boardB3()}) runBoard(board);
    runFinalPuzzle();
    runNote3();
}

// A dotted tile that jumps over the middle of a line takes one dot from the tile standing there.
void Level151::jumpFinished(Element* picked, Element* partner) {
    for (const Board& board : {boardB1(), boardB2(), boardB3()}) {
        const Elements tiles = board.tiles;
        const int selected = tiles.indexOf(picked), blank = tiles.indexOf(partner);
        if (selected < 0 || blank < 0) continue;
        const int p1 = board.places[std::size_t(selected)], p2 = board.places[std::size_t(blank)];
        for (const JumpLine& line : board.jumps) {
            if (!((p1 == line.end1 && p2 == line.end2) || (p1 == line.end2 && p2 == line.end1))) continue;
            const int middle = PieceSwap::pieceOn(board.places, line.middle);
            int& gains = board.currentSum[std::size_t(selected)];
            if (middle >= 0 && gains <= BSumMost - 1 && board.currentSum[std::size_t(middle)] >= 1) {
                ++gains;
                --board.currentSum[std::size_t(middle)];
            }
            break;
        }
    }
}

// The lever, once set on its base, opens the big door when pulled home; it settles at either end when let go. It
// settles only while it is not held, so that it does not fight the finger.
void Level151::runLever() {
    if (!Lever->focused) moveTowardsHotspot(Lever, pickHotspot(Lever, hotspots1), 2 * LevelTime::deltaTime);
    if (!closeEnough(Lever->current, 1) || wasStamped(DoorBig)) return;
    stampNow(DoorBig, 1, 1);
    CameraControls::showActionCamera(camIsland3leverCinema, 1.5f, 0.5f, 0.5f);
    solveQuest(Quest::PlaceLever_OpenBigDoor2);
}

// A whole turn of the spinner swings the wooden gate open a second later; let go short of it, it settles.
void Level151::runSpinner() {
    if (!SpinnerHandle->focused)
        moveTowardsHotspot(SpinnerHandle, pickHotspot(SpinnerHandle, hotspots1), LevelTime::deltaTime);
    if (!closeEnough(SpinnerHandle->current, 1) || wasStamped(woodenGate)) return;
    stampAll({woodenGate, woodenGateL}, 1, 1);
    CameraControls::showActionCamera(camSpinnerCinema, 1.5f, 0.5f, 0.5f);
    solveQuest(Quest::OpenBigDoor1);
}

// The car runs toward its station; at rest its doors open on the island's side, and the island's way out is free.
// Bound for the landing, the way back is free again, even before the car is home.
void Level151::runFerry() {
    stateTowards(cableCar, ferryCurrent, FerrySpeed, true, false);
    for (Element* button : {cableCarBackward, cableCarForward})
        if (closeEnough(button->current, 1)) stampNow(button, -ButtonSpeed);
    const bool atRest = ferryAtRest();
    const int station = ferryStation();
    const bool rightSide = atRest && (station == Island1 || station == Island3 || station == Island4);
    const bool leftSide = atRest && station == Island2;
    for (Element* door : {cableCarDoorR1, cableCarDoorR2}) stampNow(door, rightSide ? 1 : -1);
    for (Element* door : {cableCarDoorL1, cableCarDoorL2}) stampNow(door, leftSide ? 1 : -1);
    Element* const islandZooms[] = {nullptr, zoomIsland1, zoomIsland2, zoomIsland3, zoomIsland4};
    for (int island = Island1; island <= Island4; ++island) islandZooms[island]->usable = atRest && station == island;
    if (station == Landing) CameraControls::unlockCameraStackLimit();
}

void Level151::runSlider(const Slider& slider) {
    const float n = float(slider.n);
    for (Element* tile : slider.tiles) {
        const float v = tile->current;
        const int k = std::clamp(int(v * n), 0, slider.n);
        const int k2 = k == slider.n ? k : k + 1;
        tile->gameObject->setLocalPosition(
            lerp(slider.startPositions[std::size_t(k)], slider.startPositions[std::size_t(k2)], v * n - float(k)));
        if (!tile->focused) moveTowardsHotspot(tile, pickHotspot(tile, slider.cells), 2 * LevelTime::deltaTime);
    }
    for (Element* flash : slider.flashes)
        if (closeEnough(flash->current, 1)) stampNow(flash, -FlashDown);
    if (closeEnough(slider.reset->current, 1)) stampNow(slider.reset, -ButtonSpeed);
    if (slider.solved()) {
        if (&slider.tiles == &A1TileList && !wasStamped(slabA2L)) {
            stampAll({slabA2L, slabA2R}, 1, 1);
            zoomA2->usable = true;
            solveQuest(Quest::SolvePuzzleA1);
            CameraControls::showActionCamera(camA1Cinema, 1.5f, 0.5f, 0.5f);
        } else if (&slider.tiles == &A2TileList && !wasStamped(DoorA2)) {
            stampNow(DoorA2, 1);
            zoomA3cross->usable = true;
            solveQuest(Quest::SolvePuzzleA2);
        } else if (&slider.tiles == &A3TIleList && !wasStamped(SpinnerDoorL)) {
            stampAll({SpinnerDoorL, SpinnerDoorR}, 1, 1);
            zoomAspinner->usable = true;
            solveQuest(Quest::SolvePuzzleA3);
            CameraControls::showActionCamera(camA3Cinema, 1.5f, 0.5f, 0.5f);
        }
    }
    // The dotted tiles keep their order a cell apart, and the third slider's plus tile stays below its minus tile.
    if (&slider.tiles == &A2TileList) {
        A2Tile2->max = A2Tile3->current - A2Gap;
        A2Tile3->min = A2Tile2->current + A2Gap;
    } else if (&slider.tiles == &A3TIleList) {
        A3TIle5->max = A3TIle6->current - A3Gap;
        A3TIle7->min = A3TIle6->current + A3Gap;
        A3TIle6->max = A3TIle7->current - A3Gap;
        A3TIle6->min = A3TIle5->current + A3Gap;
        A3TIle3->max = A3TIle4->current - A3Gap;
        A3TIle4->min = A3TIle3->current + A3Gap;
    }
}

// The first door puzzle's trap: once the third door has first stood half open, the first door, unless held, swings
// shut on its own, once.
void Level151::runDoorsI1() {
    if (!I1door0->focused) {
        if (I1PuzzleFlag == 1) {
            moveTowardsHotspot(I1door0, hotspots1.front(), 4 * LevelTime::deltaTime);
            I1door0->commited = I1door0->current;
            if (closeEnough(I1door0->current, 0)) I1PuzzleFlag = 2;
        } else {
            moveTowardsHotspot(I1door0, pickHotspot(I1door0, hotspots1), 2 * LevelTime::deltaTime);
        }
    }
    for (Element* door : {I1door1, I1door2, I1door3})
        if (!door->focused) moveTowardsHotspot(door, pickHotspot(door, hotspots1), 2 * LevelTime::deltaTime);
    PortalKeyPickup->usable = allOpen(I1doorList);
    if (I1PuzzleFlag == 0 && I1door2->current > 0.5f) I1PuzzleFlag = 1;
}

// The handle, pulled home, opens or shuts the door whose mark the disc points at, each door only after the ones before
// it; it acts once for each pull.
void Level151::runDoorsI2() {
    if (!I2handle->focused) {
        moveTowardsHotspot(I2handle, hotspots1.front(), 2 * LevelTime::deltaTime);
        I2PuzzleFlag = 0;
    }
    if (!I2disc->focused) moveTowardsHotspot(I2disc, pickHotspot(I2disc, hotspots8), 2 * LevelTime::deltaTime);
    if (closeEnough(I2handle->current, 1) && I2PuzzleFlag == 0) {
        I2PuzzleFlag = 1;
        const float mark = I2disc->current;
        if (closeEnough(mark, I2Door0Mark))
            toggle(I2door0, 2);
        else if (closeEnough(mark, I2Door1Mark)) {
            if (closeEnough(I2door0->current, 1)) toggle(I2door1, 2);
        } else if (closeEnough(mark, I2Door2Mark)) {
            if (closeEnough(I2door0->current, 1) && closeEnough(I2door1->current, 1)) toggle(I2door2, 2);
        }
    }
    keyPickup->usable = allOpen(I2doorList);
}

void Level151::runBoard(const Board& board) {
    // A reset that comes down while two tiles still cross waits for them, so that they land on the places it puts in
    // order.
    if (closeEnough(board.reset->current, 1) && !swap.isExchanging()) {
        stampNow(board.reset, -ButtonSpeed);
        std::ranges::copy(board.startSums, board.currentSum.begin());
        std::iota(board.places.begin(), board.places.end(), 0);
        // A tile picked before the reset was picked where it no longer stands.
        if (Elements(board.tiles).indexOf(swap.swap1) >= 0) swap.dropPick();
        placeTiles(board.tiles, board.places, board.startPositions);
    }
    for (std::size_t t = 0; t < board.tiles.size(); ++t)
        showSum(board.dots[t], BPuzzleDotsOrder[std::size_t(board.currentSum[t])]);
    if (!board.solved() || wasStamped(board.reward)) return;
    if (&board.tiles == &B1TileList) {
        stampAll({slabB2L, slabB2R}, 1, 1);
        zoomB2->usable = true;
        solveQuest(Quest::SolvePuzzleB1);
        CameraControls::showActionCamera(camB1Cinema, 1.5f, 0.5f, 0.5f);
    } else if (&board.tiles == &B2TileList) {
        stampAll({slabB3L, slabB3R}, 1, 1);
        zoomB3->usable = true;
        solveQuest(Quest::SolvePuzzleB2);
        CameraControls::showActionCamera(camB2Cinema, 1.5f, 0.5f, 0.5f);
    } else {
        stampNow(B3lock0, 1, 0.5f);
        leverPickup->usable = true;
    }
}

void Level151::runFinalPuzzle() {
    if (!I3handle->focused) moveTowardsHotspot(I3handle, pickHotspot(I3handle, hotspots2), 2 * LevelTime::deltaTime);
    stateSet(I3triangle, I3handle->current, true);
    for (Element* disc : {I3Disc0Placed, I3Disc1Placed, I3Disc2Placed})
        if (!disc->focused) moveTowardsHotspot(disc, pickHotspot(disc, hotspots8), LevelTime::deltaTime);
    if (!areSetTo(I3button0_List, FinalPuzzleCorrect1) || !areSetTo(I3button1_List, FinalPuzzleCorrect2) ||
        !areSetTo(I3button2_List, FinalPuzzleCorrect3) || wasStamped(portalBase))
        return;
    stampNow(portalBase, 1, 1);
    zoomPortal->usable = true;
    CameraControls::showActionCamera(camI3Cinema, 1.5f, 0.5f, 0.5f);
    solveQuest(Quest::PlaceDiscs_SolveFinalPuzzle);
}

// Three pulls of the handle with the disc on the page's mark, each let go again, open the page's door.
void Level151::runNote3() {
    if (closeEnough(I2handle->current, 1)) {
        if (closeEnough(I2disc->current, Note3Mark) && note3Counter % 2 == 0) ++note3Counter;
    } else if (I2handle->current < 0.5f && note3Counter % 2 == 1) {
        ++note3Counter;
    }
    if (note3Counter != Note3Steps || wasStamped(note3Door)) return;
    stampNow(note3Door, 1, 1);
    note3->usable = true;
    CameraControls::showActionCamera(note3Cinema, 1.5f, 0.5f, 0.5f);
}

// Taps

void Level151::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    if (pickUp(PortalKeyPickup, Items::PortalKey, Quest::SolvePuzzleI1_GetPortalKey)) {
        stampAll({slabI2L, slabI2R}, 1, 1);
        zoomI2->usable = true;
        CameraControls::showActionCamera(camI1cinema, 1.5f, 0.5f, 0.5f);
    }
    pickUp(I3Disc0Pickup, Items::Disc1, Quest::GetDisc1);
    pickUp(I3Disc1Pickup, Items::Disc2, Quest::RideFerry2_GetDisc2);
    pickUp(I3Disc2Pickup, Items::Disc3, Quest::RideFerry4_GetDisc3);
    pickUp(keyPickup, Items::Key, Quest::SolvePuzzleI2_GetKey);
    pickUp(leverPickup, Items::Lever, Quest::SolvePuzzleB3_GetLever);
    placeItems();
    placeDisc();
    for (const Board& board : {boardB1(), boardB2(), boardB3()}) tapBoard(board);
    uncoverNotes();
    pressFerryButtons();
    for (const Slider& slider : sliders) resetSlider(slider);
    // A reset is not taken while two tiles cross: it would put the board in order under them.
    for (const Board& board : {boardB1(), boardB2(), boardB3()})
        if (!swap.isExchanging() && tappedAtRest(board.reset)) stampNow(board.reset, ButtonSpeed);
    pressFinalButtons();
}

void Level151::placeItems() {
    portalEnding().placeKey(Quest::PlacePortalKey);
    if (itemUsedOn(Items::Key, keyBase) && !keyPlaced->visible) {
        CameraControls::removeUsedItem();
        keyPlaced->visible = true;
        zoomBcross0->usable = true;
        stampNow(island3door, 1);
        solveQuest(Quest::RideFerry3_PlaceKey);
    }
    if (itemUsedOn(Items::Lever, Lever_base) && !leverPlaced->visible) {
        CameraControls::removeUsedItem();
        leverPlaced->visible = true;
        setUsable({Lever, leverCol}, true);
    }
}

// Whichever disc is used, it fills the first empty slot; the third closes the slots, and the discs can then be turned.
void Level151::placeDisc() {
    if (!I3slots->hit) return;
    if (!usingItem(Items::Disc1) && !usingItem(Items::Disc2) && !usingItem(Items::Disc3)) return;
    CameraControls::removeUsedItem();
    for (Element* placed : {I3Disc0Placed, I3Disc1Placed, I3Disc2Placed}) {
        if (placed->visible) continue;
        placed->visible = true;
        break;
    }
    if (!allVisible({I3Disc0Placed, I3Disc1Placed, I3Disc2Placed})) return;
    I3slotsTarget->usable = false;
    stampNow(I3slots, 1);
}

// Select a dotted tile, then any blank tile of its board: the two change places. A solved board takes no more taps.
void Level151::tapBoard(const Board& board) {
    if (wasStamped(board.reward)) return;
    const auto dotted = [&board](int tile) { return board.values[std::size_t(tile)] != 0; };
    swap.tap(board.tiles, board.places,
             {.mayPick = dotted, .mayPartner = [&dotted](int, int partner) { return !dotted(partner); }});
}

void Level151::uncoverNotes() {
    if (note1Rock->focused) {
        stampNow(note1Rock, 2);
        note1Rock->usable = false;
        note1->usable = true;
    }
    if (palmNote2->focused) {
        stampNow(palmNote2, 0.5f);
        palmNote2->usable = false;
        stampNow(note2, 0.5f);
        note2->usable = true;
    }
}

// The car's buttons answer only while it stands at a station and they are up. Onward from the first island the wooden
// gate must be open, and from the third the big door; the way back is never shut. Leaving the landing, the view can
// go back no further than the car until the ride home is asked for.
void Level151::pressFerryButtons() {
    if (!ferryAtRest()) return;
    const int station = ferryStation();
    if (pressButton(cableCarBackward, ButtonSpeed) && station > Landing) ferryCurrent = ferryStations[station - 1];
    if (!pressButton(cableCarForward, ButtonSpeed)) return;
    if (station == Landing) {
        ferryCurrent = ferryStations[Island1];
        CameraControls::limitCameraStackFromHere();
    } else if (station == Island1 && wasStamped(woodenGate)) {
        ferryCurrent = ferryStations[Island2];
    } else if (station == Island2) {
        ferryCurrent = ferryStations[Island3];
    } else if (station == Island3 && wasStamped(DoorBig)) {
        ferryCurrent = ferryStations[Island4];
    }
}

// A reset, tapped while it is up, puts the slider's tiles and sums back as they started.
void Level151::resetSlider(const Slider& slider) {
    if (!pressButton(slider.reset, ButtonSpeed)) return;
    slider.resetTiles();
}

// The handle chooses the row of buttons that takes taps; each tap sends a button in, or out again.
void Level151::pressFinalButtons() {
    const ElementList* rows[] = {&I3button0_List, &I3button1_List, &I3button2_List};
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        if (!closeEnough(I3handle->current, finalRowHandle[row])) continue;
        for (Element* button : *rows[row])
            if (button->focused) toggle(button, ButtonSpeed);
    }
}

// The save.

void Level151::fields(SaveBlock& block) {
    swap.fields(block, {B1TileList, B2TileList, B3TileList});
    block.field(ferryCurrent);
    if (block.loading()) block.require(ferryStation() >= 0, "the ferry bound for no station");
    const auto sums = [&block](std::vector<int>& items, int most) { block.ranged(items, 0, most); };
    block.array(A1PuzzleStartPositions);
    sums(A1PuzzleCurrentSum, ASumMost);
    block.array(A2PuzzleStartPositions);
    sums(A2PuzzleCurrentSum, ASumMost);
    block.array(A3PuzzleStartPositions);
    sums(A3PuzzleCurrentSum, ASumMost);
    block.ranged(I1PuzzleFlag, 0, 2);
    block.ranged(I2PuzzleFlag, 0, 1);
    ownDotTable(block, B1TileDots);
    ownDotTable(block, B2TileDots);
    ownDotTable(block, B3TileDots);
    sums(B1PuzzleCurrentSum, BSumMost);
    block.permutation(B1PuzzleCurrent);
    sums(B2PuzzleCurrentSum, BSumMost);
    block.permutation(B2PuzzleCurrent);
    sums(B3PuzzleCurrentSum, BSumMost);
    block.permutation(B3PuzzleCurrent);
    block.array(B1PuzzleStartPositions);
    block.array(B2PuzzleStartPositions);
    block.array(B3PuzzleStartPositions);
    block.ranged(A1PuzzlePreviousIndex, 0, 2);
    block.ranged(A2PuzzlePreviousIndex, 0, 3);
    block.ranged(A3PuzzlePreviousIndex, 0, 7);
    block.field(note3Counter);
    block.require(note3Counter >= 0, "the third page's count below nought");
    cameraLockField(block);
}

} // namespace tolvane
