#include "levels/episode5/153/Level153.h"

#include "core/SaveBlock.h"
#include "levels/common/Crane.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <numeric>

namespace tolvane {
namespace {

/// A part is heard whole near it and fades out by the next view; the slab door and the hidden door, which open far
/// from the panels that open them, are heard from anywhere.
constexpr float Near = 50, Far = 70, Wide = 1000;

/// Lights go on and off in a fifth of a second, and the B panels' buttons move as fast.
constexpr float LightSpeed = 5;
/// I2's button and reset go down and come up in a quarter of a second.
constexpr float I2ButtonSpeed = 4;
/// A light is lit from half way.
constexpr float LitFrom = 0.5f;
/// A B panel turns over only once its buttons have rested this long.
constexpr float SettleTime = 0.3f;

/// Sends it to its other end: a light or a button on or off.
void toggle(Element* part, float speed) {
    LevelBase::stampNow(part, part->current < 0.5f ? speed : -speed);
}

std::vector<Vec3> localPositions(const ElementList& tiles) {
    std::vector<Vec3> positions;
    for (const Element* tile : tiles) positions.push_back(tile->gameObject->localPosition());
    return positions;
}

/// The lights lit exactly where the pattern names them, or dark exactly there with all the others lit. A light half
/// way fits neither.
bool showsLights(const ElementList& lights, std::span<const int> pattern) {
    bool asPattern = true, asInverse = true;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const bool named = std::ranges::find(pattern, int(i)) != pattern.end();
        const float value = lights[i]->current;
        const bool lit = value > LitFrom, dark = value < LitFrom;
        asPattern = asPattern && (named ? lit : dark);
        asInverse = asInverse && (named ? dark : lit);
    }
    return asPattern || asInverse;
}

/// Every button at the end that the table wants, or every one at the other end.
bool buttonsAt(const ElementList& buttons, std::span<const int> wanted) {
    bool asWanted = true, asInverse = true;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float want = float(wanted[i]);
        asWanted = asWanted && LevelBase::closeEnough(buttons[i]->current, want);
        asInverse = asInverse && LevelBase::closeEnough(buttons[i]->current, 1 - want);
    }
    return asWanted || asInverse;
}

/// A laser panel's buttons lit exactly where the table holds 1, or exactly where it holds 0.
bool litAs(const ElementList& buttons, std::span<const int> table) {
    bool asTable = true, asInverse = true;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool lit = buttons[i]->current >= LitFrom;
        asTable = asTable && lit == (table[i] == 1);
        asInverse = asInverse && lit == (table[i] == 0);
    }
    return asTable || asInverse;
}

int stopIndex(const Element* handle, LevelBase::HotspotSpan stops) {
    return LevelBase::pickHotspotIndex(handle, stops);
}

bool atItsStop(const Element* handle, LevelBase::HotspotSpan stops) {
    return LevelBase::closeEnough(handle->current, LevelBase::pickHotspot(handle, stops)->position);
}

} // namespace

PortalEnding Level153::portalEnding() {
    return PortalEnding::lagoonOf<Level153>();
}

Level153::SlabBoard Level153::boardA1() {
    return {A1TileList,
            A1PuzzleValues,
            A1PuzzleCorrect,
            A1PuzzleCurrent,
            A1PuzzleStartPositions,
            A1PuzzlePush,
            A1slab,
            A1Reset,
            A1Width,
            10,
            -1};
}

Level153::SlabBoard Level153::boardA2() {
    return {A2TileList,
            A2PuzzleValues,
            A2PuzzleCorrect,
            A2PuzzleCurrent,
            A2PuzzleStartPositions,
            A2PuzzlePush,
            A2slab,
            A2Reset,
            A2Width,
            3,
            0};
}

int Level153::SlabBoard::tileOn(int cell) const {
    const auto found = std::ranges::find(layout, cell);
    return found == layout.end() ? -1 : int(found - layout.begin());
}

// Only the blocks count: fillers, the pusher and the stone may stand anywhere.
bool Level153::SlabBoard::solved() const {
    for (std::size_t m = 0; m < kinds.size(); ++m)
        if (kinds[m] == Block && wanted[std::size_t(layout[m])] != 1) return false;
    return true;
}

bool Level153::isAtHotspot(const Element* button) {
    return closeEnough(button->current, pickHotspot(button, hotspots1)->position);
}

bool Level153::isSettledAtHotspot(const Element* button) {
    return isAtHotspot(button) && LevelTime::time > button->stamp + SettleTime;
}

int Level153::selectedFinalTile() {
    for (int k = 0; k < 3; ++k)
        if (closeEnough(finalTile(k)->current, 1)) return k;
    return -1;
}

void Level153::init() {
    initLevel();
    initQuests(quests, quests);
    camMain->cameraType = CameraType::Fixed;
    setCameraType({camI1cross, camI2cross, camTemple, camCross, camS1, camS2, camLeft}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    // The balls are aimed by dragging in their views, within these degrees of yaw and of pitch.
    setAimingCrane(camS1laser, LaserBall1, {-25, -10}, {25, 30});
    setAimingCrane(camS2laser, LaserBall2, {-30, -10}, {30, 30});
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level153::initState() {
    swapElem1 = nullptr;
    B1PuzzlePhase = 0;
    B2PuzzlePhase = 0;
    A1PuzzleCurrent.resize(A1TileList.size());
    std::iota(A1PuzzleCurrent.begin(), A1PuzzleCurrent.end(), 0);
    A2PuzzleCurrent.resize(A2TileList.size());
    std::iota(A2PuzzleCurrent.begin(), A2PuzzleCurrent.end(), 0);
    FinalPuzzleCurrent = {3, 4, 5};
    // The cells lie where the tiles stand as the level begins.
    A1PuzzleStartPositions = localPositions(A1TileList);
    A2PuzzleStartPositions = localPositions(A2TileList);
    FinalPuzzleStartPositions = localPositions(finalTileList);
    swapTime = LevelTime::time;
    A1PuzzlePush = false;
    A2PuzzlePush = false;
    hotspots1 = regularHotspots(1);
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);
}

void Level153::arrange() {
    setUsable({zoomTemple, zoomB2, zoomS2laser, zoomA2, zoomS1}, false);
    setVisible({PortalKeyPlaced, finalRotatorLPlaced, finalRotatorRPlaced, key0Placed, key1Placed}, false);
    setUsable({PortalKeyPickup, finalRotatorLPickup, finalRotatorRPickup, key0Pickup, key1Pickup}, false);
    setHighlight(I1highlightList, -0.6f);
    setHighlight(I2highlightList, -0.6f);
    setHighlight(B1ButtonList, 1);
    setHighlight(B2ButtonList, 1);
    setHighlight(LpuzzleButtonList, -0.8f);
    setHighlight(RpuzzleButtonList, -0.8f);
    setHighlight({I2Reset, I2Button, finalButton, A1Reset, A2Reset}, 1);
    setHighlight({finalTile3, finalTile4, finalTile5}, -0.9f);
    setHighlight({RpuzzleReset, LpuzzleReset}, -0.8f);
    setHighlight({A1Tile10, A2Tile03, A2Tile00}, -0.6f);
    // The height handle of I1 starts at its top stop.
    stateSet(I1HandleY, 1, true);
    // The beams are cast every frame while they are seen.
    for (Element* beam : {laserBeam1, laserBeam2}) beam->laserMaxLength = 100;
    // The placed rotators turn without end.
    for (Element* rotator : {finalRotatorLPlaced, finalRotatorRPlaced})
        CameraControls::setElementAxis(rotator, Vec3::up, RepeatMode::Repeat);
    setUsable({note2, note3}, false);
    // The balls start a little raised; the first aiming drag turns them by their crane angles instead.
    for (Element* ball : {LaserBall1, LaserBall2}) ball->gameObject->setLocalEulerAngles({-5, 0, 0});
}

void Level153::initSounds() {
    const auto once = [](const SoundEffect& effect, float far = Far) { return soundOnce(effect, Near, far); };
    for (Element* ball : {LaserBall1, LaserBall2}) ball->soundLoop = loopingSound(AudioLib::laserLoop, 20, 40);
    for (Element* slides : {I1HandleX, I1HandleY, I2HandleX, I2HandleY, key0Lock, key1Lock})
        slides->soundSlide = once(AudioLib::dragS);
    for (Element* rotator : {finalRotatorLPlaced, finalRotatorRPlaced}) rotator->soundSlide = once(AudioLib::rotS);
    for (Element* slides : {doorTemple, finalFrameHint0, S2hiddenDoorItem, A1slab, A2slab, pedestalS1, note3Door})
        slides->soundSlide = once(AudioLib::dragM);
    for (Element* door : {PuzzleSlabDoorL, S2hiddenDoor}) door->soundSlide = once(AudioLib::dragM, Wide);
    for (Element* button : {I2Reset, I2Button, finalButton, A1Reset, A1Tile10, A2Reset, A2Tile00, A2Tile03})
        button->soundActivate = once(AudioLib::press);
    for (const ElementList* panel : {&B1ButtonList, &B2ButtonList})
        for (Element* button : *panel) button->soundActivate = once(AudioLib::press);

    const auto steps = &CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::sandW),
        steps(camMain, camI1cross, AudioLib::woodW),
        steps(camI1cross, camI1, AudioLib::sandW),
        steps(camI1cross, camI2cross, AudioLib::woodW),
        steps(camI2cross, camI2, AudioLib::sandW),
        steps(camI2cross, camTempleDoor, AudioLib::woodW),
        steps(camTempleDoor, camTemple, AudioLib::woodW),
        steps(camTemple, camCross, AudioLib::woodW),
        steps(camCross, camPortal, AudioLib::woodW),
        steps(camPortal, camMiddle, AudioLib::sandW),
        steps(camLeft, camB1, AudioLib::sandW),
        steps(camLeft, camB2, AudioLib::sandW),
        steps(camLeft, camS2, AudioLib::sandW),
        steps(camS2, camS2laser, AudioLib::sandW),
        steps(camCross, camA1hint, AudioLib::sandW),
        steps(camA1hint, camA1, AudioLib::sandW),
        steps(camA1, camA2, AudioLib::woodW),
        steps(camA2, camS1, AudioLib::woodW),
        steps(camS1, camS1laser, AudioLib::woodW),
        steps(camPortal, camThroughPortal, AudioLib::sandW),
    });
}

// Drags

void Level153::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 d = CameraControls::difference;
    if (I1HandleX->focused) stateOffset(I1HandleX, d.x * -0.7f, commit);
    if (I1HandleY->focused) stateOffset(I1HandleY, d.y * 0.7f, commit);
    if (I2HandleX->focused) stateOffset(I2HandleX, d.x * -0.7f, commit);
    if (I2HandleY->focused) stateOffset(I2HandleY, d.y * 0.7f, commit);
    if (finalRotatorLPlaced->focused) turnRotator(type, finalRotatorLPlaced, true);
    if (finalRotatorRPlaced->focused) turnRotator(type, finalRotatorRPlaced, false);
}

// The left rotator carries the chosen tile up and down its column, the right one along its row, a turn against the
// clock onward to the higher row or column; a tile goes only into a cell that no tile holds.
void Level153::turnRotator(InteractionEventType type, Element* rotator, bool rows) {
    const float d = dragRotate(type, rotator, true, 1, 20);
    const int k = selectedFinalTile();
    if (k < 0) return;
    int& cell = FinalPuzzleCurrent[std::size_t(k)];
    const int row = cell / FinalWidth, column = cell % FinalWidth;
    int target = -1;
    if (rows) {
        if (d < 0 && row != FinalWidth - 1) target = cell + FinalWidth;
        if (d > 0 && row != 0) target = cell - FinalWidth;
    } else {
        if (d < 0 && column != FinalWidth - 1) target = cell + 1;
        if (d > 0 && column != 0) target = cell - 1;
    }
    SceneObject& tile = *finalTile(k)->gameObject;
    if (target >= 0 && std::ranges::find(FinalPuzzleCurrent, target) == FinalPuzzleCurrent.end()) {
        const Vec3 place = FinalPuzzleStartPositions[std::size_t(target)];
        const Vec3 before = tile.localPosition();
        tile.setLocalPosition(moveTowards(before, place, std::abs(d) * 10 * LevelTime::deltaTime));
        if (distance(before, place) <= 0.001f) cell = target;
    }
    if (type != InteractionEventType::DragEnd) return;
    // Let go between cells, the tile settles on the nearest cell. It only ever heads for a free cell beside its own,
    // so it comes to rest on its own cell or on a free one.
    const Vec3 at = tile.localPosition();
    int nearest = cell;
    for (int candidate = 0; candidate < int(FinalPuzzleStartPositions.size()); ++candidate)
        if (distance(at, FinalPuzzleStartPositions[std::size_t(candidate)]) <
            distance(at, FinalPuzzleStartPositions[std::size_t(nearest)]))
            nearest = candidate;
    cell = nearest;
}

// Frames

void Level153::onUpdate() {
    portalEnding().update();
    if (!wasStamped(finalTile3)) stampNow(finalTile3, 1);
    runHandles();
    fillI1();
    runI2();
    checkLights();
    runButtonPanel(B1ButtonList, B1PuzzleCorrect, B1PuzzlePhase);
    runButtonPanel(B2ButtonList, B2PuzzleCorrect, B2PuzzlePhase);
    runLaserPanel(laserBeam1, RpuzzleButtonList, RpuzzleReset);
    runLaserPanel(laserBeam2, LpuzzleButtonList, LpuzzleReset);
    checkLaserPanels();
    runSlabBoard(boardA1());
    runSlabBoard(boardA2());
    runFinalTiles();
    PortalKeyPickup->usable = closeEnough(finalFrameHint0->current, 1);
    runNote3Door();
}

// Let go, a handle glides to its nearest stop at one unit a second.
void Level153::runHandles() {
    const std::pair<Element*, const std::vector<Hotspot>*> handles[] = {
        {I1HandleX, &hotspots3}, {I1HandleY, &hotspots4}, {I2HandleX, &hotspots3}, {I2HandleY, &hotspots3}};
    for (const auto& [handle, stops] : handles)
        if (!handle->focused) moveTowardsHotspot(handle, pickHotspot(handle, *stops), LevelTime::deltaTime);
}

// With both handles at rest, the column under the column handle shows as many lights from its foot as the height
// handle says; the other columns keep what they show.
void Level153::fillI1() {
    if (I1HandleX->focused || I1HandleY->focused) return;
    if (!atItsStop(I1HandleX, hotspots3) || !atItsStop(I1HandleY, hotspots4)) return;
    const int c = stopIndex(I1HandleX, hotspots3), h = stopIndex(I1HandleY, hotspots4);
    for (int r = 0; r < I1Rows; ++r)
        stampNow(I1highlightList[std::size_t(I1Rows * c + r)], r <= I1Rows - 1 - h ? LightSpeed : -LightSpeed);
}

// The reset puts out every light; the button, once down, switches the light where the two handles cross.
void Level153::runI2() {
    if (closeEnough(I2Reset->current, 1)) {
        stampNow(I2Reset, -I2ButtonSpeed);
        stampAll(I2highlightList, -LightSpeed);
    }
    if (closeEnough(I2Button->current, 1)) {
        stampNow(I2Button, -I2ButtonSpeed);
        const int c = stopIndex(I2HandleX, hotspots3), r = stopIndex(I2HandleY, hotspots3);
        toggle(I2highlightList[std::size_t(c + I2Size * r)], LightSpeed);
    }
}

void Level153::checkLights() {
    if (showsLights(I1highlightList, I1PuzzleCorrect) && !wasStamped(key0Lock)) {
        stampNow(key0Lock, 1, 0.5f);
        key0Pickup->usable = true;
    }
    if (showsLights(I2highlightList, I2PuzzleCorrect) && !wasStamped(key1Lock)) {
        stampNow(key1Lock, 1, 0.5f);
        key1Pickup->usable = true;
    }
}

// A panel is compared with its answer except between its second press and its turning over; the whole panel turns
// over once every button has rested a moment after the second press. It stays live after it is solved.
void Level153::runButtonPanel(const ElementList& buttons, std::span<const int> correct, int& phase) {
    const bool first = &buttons == &B1ButtonList;
    if (phase != 2 && buttonsAt(buttons, correct)) {
        if (first && !wasStamped(PuzzleSlabDoorL)) {
            stampAll({PuzzleSlabDoorL, PuzzleSlabDoorR}, 1, 1);
            zoomB2->usable = true;
            CameraControls::showActionCamera(camB1Cinema, 1.5f, 0.5f, 0.5f);
            solveQuest(Quest::SolvePuzzleB1);
        } else if (!first && !wasStamped(S2hiddenDoor)) {
            stampAll({S2hiddenDoor, LaserBallStand2}, 1, 1);
            zoomS2laser->usable = true;
            CameraControls::showActionCamera(camB2cinema, 1.5f, 0.5f, 0.5f);
            solveQuest(Quest::SolvePuzzleB2);
        }
    }
    if (phase == 2 && std::ranges::all_of(buttons, isSettledAtHotspot)) {
        phase = 0;
        for (Element* button : buttons) toggle(button, LightSpeed);
    }
}

// A button that the beam touches lights and stays lit; the beam on the dark target puts the whole panel out and holds
// it so.
void Level153::runLaserPanel(const Element* beam, const ElementList& buttons, Element* reset) {
    for (Element* button : buttons)
        if (beam->laserHit == button) stampNow(button, LightSpeed);
    if (beam->laserHit == reset) {
        stampNow(reset, LightSpeed);
        stampAll(buttons, -LightSpeed);
    } else {
        stampNow(reset, -LightSpeed);
    }
}

void Level153::checkLaserPanels() {
    if (litAs(RpuzzleButtonList, LaserRPuzzleCorrect) && !wasStamped(pedestalS1)) {
        stampNow(pedestalS1, 1, 1);
        finalRotatorRPickup->usable = true;
        CameraControls::showActionCamera(camS1Cinema, 1.5f, 0.5f, 0.5f);
    }
    if (litAs(LpuzzleButtonList, LaserLPuzzleCorrect) && !wasStamped(pedestalS2)) {
        stampAll({pedestalS2, S2hiddenDoorItem}, 1, 1);
        finalRotatorLPickup->usable = true;
        CameraControls::showActionCamera(camS2Cinema, 1.5f, 0.5f, 0.5f);
    }
}

// Each moving tile glides to its cell, but for the chosen one while a rotator is held; in the three cells of the
// frame's marks they bring up the portal's key.
void Level153::runFinalTiles() {
    const int selected = selectedFinalTile();
    const bool held = finalRotatorLPlaced->focused || finalRotatorRPlaced->focused;
    for (int k = 0; k < 3; ++k) {
        if (k == selected && held) continue;
        SceneObject& tile = *finalTile(k)->gameObject;
        tile.setLocalPosition(moveTowards(tile.localPosition(),
                                          FinalPuzzleStartPositions[std::size_t(FinalPuzzleCurrent[std::size_t(k)])],
                                          0.2f * LevelTime::deltaTime));
    }
    const bool inPlace = std::ranges::all_of(FinalPuzzleCurrent, [](int cell) {
        return std::ranges::find(FinalPuzzleCorrect, cell) != std::end(FinalPuzzleCorrect);
    });
    if (inPlace && !wasStamped(finalFrameHint0)) stampAll({finalFrameHint0, finalFrameHint1}, 0.5f, 0.5f);
}

void Level153::runNote3Door() {
    if (!closeEnough(RpuzzleReset->current, 1) || !closeEnough(LpuzzleReset->current, 1) || wasStamped(note3Door))
        return;
    stampNow(note3Door, 1, 0.5f);
    note3->usable = true;
    CameraControls::showActionCamera(camTemple, 2, 0, 0.5f);
}

// Taps

void Level153::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::PlaceRotators_SolvePuzzlePK_GetPK);
    pickUp(key0Pickup, Items::Key1, Quest::SolvePuzzleI1_GetKey1);
    pickUp(key1Pickup, Items::Key2, Quest::SolvePuzzleI2_GetKey2);
    pickUp(finalRotatorLPickup, Items::Rotator1, Quest::SolveLaserB_GetRotatorL);
    pickUp(finalRotatorRPickup, Items::Rotator2, Quest::SolveLaserA_GetRotatorR);
    portalEnding().placeKey(Quest::PlacePortalKey);
    placeKeys();
    placeRotators();
    pressButton(I2Button, I2ButtonSpeed);
    pressButton(I2Reset, I2ButtonSpeed);
    pressButtonPanel(B1ButtonList, B1PuzzlePhase);
    pressButtonPanel(B2ButtonList, B2PuzzlePhase);
    tapSlabBoard(boardA1());
    resetSlabBoard(boardA1());
    tapSlabBoard(boardA2());
    resetSlabBoard(boardA2());
    pressFinalButton();
    if (note2Rock->focused) {
        stampNow(note2Rock, 2);
        note2Rock->usable = false;
        note2->usable = true;
    }
}

// Either key fits either keyhole; the door opens once both are in.
void Level153::placeKeys() {
    const std::pair<Element*, Element*> holes[] = {{key0Target, key0Placed}, {key1Target, key1Placed}};
    for (const auto& [target, placed] : holes) {
        if (!placeAnyItem({Items::Key1, Items::Key2}, target, placed)) continue;
        if (!allVisible({key0Placed, key1Placed})) continue;
        stampNow(doorTemple, 1, 0.5f);
        zoomTemple->usable = true;
        solveQuest(Quest::PlaceKeys);
    }
}

// Either rotator fits either place.
void Level153::placeRotators() {
    placeAnyItem({Items::Rotator1, Items::Rotator2}, rotatorLtarget, finalRotatorLPlaced);
    placeAnyItem({Items::Rotator1, Items::Rotator2}, rotatorRtarget, finalRotatorRPlaced);
}

// A button takes a press only while its whole panel rests and the panel is not about to turn over.
void Level153::pressButtonPanel(const ElementList& buttons, int& phase) {
    for (Element* button : buttons) {
        if (!button->focused || !std::ranges::all_of(buttons, isAtHotspot) || phase == 2) continue;
        toggle(button, LightSpeed);
        ++phase;
    }
}

// The button passes the choice on to the next moving tile, round and round.
void Level153::pressFinalButton() {
    if (!tappedAtRest(finalButton)) return;
    const int selected = selectedFinalTile();
    if (selected < 0) return;
    stampNow(finalTile(selected), -5);
    stampNow(finalTile((selected + 1) % 3), 5);
}

// The save.

void Level153::fields(SaveBlock& block) {
    block.ranged(B1PuzzlePhase, 0, 2);
    block.ranged(B2PuzzlePhase, 0, 2);
    block.permutation(A1PuzzleCurrent);
    block.permutation(A2PuzzleCurrent);
    block.indices(FinalPuzzleCurrent, int(finalTileList.size()));
    if (block.loading()) {
        std::vector<int> cells = FinalPuzzleCurrent;
        std::ranges::sort(cells);
        block.require(std::ranges::adjacent_find(cells) == cells.end(), "two final tiles on one cell");
    }
    block.array(A1PuzzleStartPositions);
    block.array(A2PuzzleStartPositions);
    block.array(FinalPuzzleStartPositions);
    elementAmong(block, swapElem1, {A1TileList, A2TileList});
    block.field(swapTime);
    block.field(A1PuzzlePush);
    block.field(A2PuzzlePush);
}

} // namespace tolvane
