/*
 * Sets the level up, passes taps and drags on, drives the frame and describes what the save holds.
 * A tap walks to a view, then places or takes blocks, while a drag moves handles or crossbow
 * wheels. The frame update then reads the values these left behind, glides let-go handles to their
 * stops and checks the puzzles. The four slot rows are shared by taps, bridges, key stone and
 * save. The state is static and outlives a run of the level, so init must reset it before anything
 * else uses it.
 */
#include "levels/episode2/27/Level27.h"

#include "core/SaveBlock.h"
#include "levels/common/Crane.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

// The member pointer picks which sound of the element is filled, its slide or its activation, so
// one loop serves both. Each element gets a sound built for it in its own call.
void setSounds(std::optional<Sound> Element::*slot, Elements elements, const SoundEffect& effect, float nearest,
               float farthest, float volume = 1) {
    for (Element* element : elements) element->*slot = soundOnce(effect, nearest, farthest, volume);
}

// The stack must not be empty here, since back() on an empty container is undefined; init pushes
// the first camera.
Element* currentView() {
    return CameraControls::cameraStack.back().reference;
}

} // namespace

void Level27::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);

    itemsToTake.clear();
    // The save takes its expected length for this list from the list itself, so it must hold its
    // six values before fields runs.
    c3 = {0, 5, 9, 3, 4, 5};
    blockSlotsDown.fill(Empty);
    blockSlotsUp1.fill(Empty);
    blockSlotsUp3.fill(Empty);
    blockSlotsUp2.fill(Empty);
    // The third block lies here without having been placed by the player. The mark keeps
    // PutItemInSlot from filling the slot until takeBlocks clears it. No tower's figure uses slot
    // 6, so the resting block counts towards none of them.
    blockSlotsUp2[RestingBlockSlot] = Filled;

    portalEnding = PortalEnding::forest(Gate, prednji, zadnji, PortalKeyHitZoom, item_portalKeyPlaced, camPortalFinish,
                                        Items::PortalKey);
    portalEnding.init();
    // Each of these ways appears when openBridges opens the bridge of its tower.
    setVisible({tower1GoToZoom, tower2GoToZoom, tower3GoToZoom}, false);
    setUsable({tower1InsideKeyZoom, overCrossbowWalkZoom, bridgeStartAcrossZoom, note3}, false);
    overCrossbowWalkZoom->dragPriority = true;
    CameraControls::cameraDistanceThreshold = 100;

    setCameraType({cam2Tower2, camStartMiddle}, CameraType::LookX100);
    aimFreely(true);
    empCrossbowRotator->gameObject->setEulerAngles(CrossbowStartAngles);
    // The starting aim of 20 and 10 lies inside the limits that aimFreely sets, 22 and 30 either
    // way.
    empCrossbowRotator->craneX = CrossbowStartAim.x;
    empCrossbowRotator->craneY = CrossbowStartAim.y;
    camRotatingTower3->cameraType = CameraType::LookCraneHorizontal;
    camRotatingTower3->cameraCrane = empCamRotatingTower3;

    // The rings start between their stops, and find their own on the first frames.
    for (std::size_t i = 0; i < puzzleRightMovableAList.size(); ++i) {
        // Stops are looked up in the ten-stop table here, though the frame update glides this ring
        // on twelve: the first handle starts at stop 2 of ten. The value is committed because the
        // puzzle check reads committed values.
        Element* handle = CameraControls::setElementAxis(puzzleRightMovableAList[i], Vec3::right, RepeatMode::Repeat);
        stateSet(handle, hotspot10[std::size_t(thirdPuzzleStartA[i])].position, true);
    }
    for (std::size_t i = 0; i < puzzleRightMovableBList.size(); ++i) {
        Element* handle = CameraControls::setElementAxis(puzzleRightMovableBList[i], Vec3::right, RepeatMode::Repeat);
        stateSet(handle, hotspot10[std::size_t(thirdPuzzleStartB[i])].position, true);
    }

    // PutItemInSlot refuses a slot whose placed block is visible, so an empty slot needs both its
    // row entry at Empty and its block hidden.
    setVisible(item_s1PlacedKeyList, false);
    setVisible(item_s2PlacedKeyList, false);
    setVisible(item_s3PlacedKeyList, false);
    setVisible(item_rotatorPlacedList, false);

    Target->animateMaterialTo = 0.6f;
    crossbowArrowCharger->dragPriority = crossbowPuller->dragPriority = true;
    lastBridgeCamera = camAction1;
    setUsable({item_keyPiece2, item_keyPiece4}, false);
    item_keyPiece6->dragPriority = true;

    fire = false;
    elapsedTime = elapsedTime2 = 0;
    // No batch of blocks is waiting to come back; returnBlocks restores this value once it has
    // handed one back.
    dTakeItems = -1;
    // What the save keeps of the last drag and of the bridge, so that a start after a level left halfway through a
    // drag saves what any other start does.
    diffX = diffY = 0;
    moveBridge = false;
    moveBridgeIndex = 0;
    _lookRotation = {0, 0, 0, 0};
    _direction = TargetRot = {};

    initSounds();
    CameraControls::pushCamera(camMain);
}

void Level27::initSounds() {
    using S = std::optional<Sound> Element::*;
    const S slide = &Element::soundSlide, activate = &Element::soundActivate;
    setSounds(slide, bridgeList, AudioLib::hugeStoneSlide, 50, 1000, 0.7f);
    for (const ElementList* handles : {&puzzleRightMovableBList, &puzzleRightMovableAList, &puzzleStartMovableList,
                                       &puzzleLeftMovableAList, &puzzleLeftMovableBList})
        setSounds(slide, *handles, AudioLib::stoneSlide, 50, 70);
    // The start bridge gets its own call because it is heard from 70 to 120, where the tower
    // bridges carry from 50 to 1000.
    setSounds(slide, bridgeStart, AudioLib::hugeStoneSlide, 70, 120);
    for (const ElementList* placed :
         {&item_s1PlacedKeyList, &item_s2PlacedKeyList, &item_s3PlacedKeyList, &item_rotatorPlacedList})
        setSounds(activate, *placed, AudioLib::stoneClick, 50, 70);
    setSounds(activate, {leftTempleKeyRisingElement, rightTempleKeyRisingElement}, AudioLib::stoneCaseSlide, 50, 70);
    setSounds(slide, {crossbowPuller, crossbowArrowCharger}, AudioLib::gear, 50, 70);
    setSounds(slide, {note3Lid, portalKeyOpener}, AudioLib::stoneCaseSlide, 50, 70);
    setSounds(slide, doorPortal, AudioLib::hugeStoneSlide, 50, 70);

    const auto walk = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, loopingSound(effect, 50, 70));
    };
    const SoundEffect &stoneWalk = AudioLib::stoneWalk, &stoneRun = AudioLib::stoneRun;
    initMovementSounds({
        walk(nullptr, camMain, stoneWalk),
        walk(camMain, cambridgeStart, stoneWalk),
        walk(camMain, camPuzzle1, stoneWalk),
        walk(camMain, camPuzzle1Hint, stoneWalk),
        walk(cambridgeStart, camTowerMainBottom, stoneRun),
        walk(camTowerMainBottom, camBridgeRotatorPuzzle, stoneWalk),
        walk(camTowerMainBottom, camUpstairs2, stoneRun),
        walk(camUpstairs2, cam1Tower1, stoneWalk),
        walk(camUpstairs2, camUpstairs4, stoneRun),
        walk(camUpstairs4, cam1Tower2, stoneWalk),
        walk(camUpstairs4, cam1Tower3, stoneRun),
        walk(cam1Tower1, cam2Tower1, stoneRun),
        walk(cam2Tower1, cam4Tower1, stoneWalk),
        walk(cam2Tower1, cam3Tower1, stoneWalk),
        walk(cam2Tower1, cam5Tower1, stoneWalk),
        walk(cam1Tower3, cam2Tower3, stoneRun),
        walk(cam2Tower3, camRotatingTower3, stoneWalk),
        walk(cam1Tower2, cam2Tower2, stoneRun),
        walk(cam2Tower2, cam4Tower2, stoneWalk),
        walk(cam2Tower2, camCrossbow, stoneWalk),
        walk(camCrossbowLook, camCrossbowEnd, stoneRun),
    });
}

void Level27::onDrag(InteractionEventType type) {
    const bool ended = type == InteractionEventType::DragEnd;
    // The end of a drag clears the difference instead of keeping the last movement, so a save made
    // between drags holds zeros.
    diffX = ended ? 0 : CameraControls::difference.x;
    diffY = ended ? 0 : CameraControls::difference.y;
    dragHandles(type);
    // The wheel's value is all that changes here; crossbow() acts on it in the frame update.
    if (crossbowPuller->focused) RotateCrossbowWheel(type, crossbowPuller);
    if (crossbowArrowCharger->focused) RotateCrossbowWheel(type, crossbowArrowCharger);
}

void Level27::onTap() {
    navigate();
    portalEnding.enterIfTapped();
    takePortalKey();
    portalEnding.placeKey(Quest::UsePortalKey);
    takeBlocks();
    // Row r of this table and entry r of the slots below describe the same row, so both must keep
    // one order. The list names don't follow the numbers: the third side belongs with the s2
    // blocks and blockSlotsUp2.
    const ElementList* rows[][2] = {{&bridgeSpinnerList, &item_rotatorPlacedList},
                                    {&portalPuzzleList, &item_s1PlacedKeyList},
                                    {&portalPuzzleThirdSideList, &item_s2PlacedKeyList},
                                    {&portalPuzzleSecondSideList, &item_s3PlacedKeyList}};
    SlotRow* slots[] = {&blockSlotsDown, &blockSlotsUp1, &blockSlotsUp2, &blockSlotsUp3};
    // Read once for the whole tap. PutItemInSlot drops the used item, so asking again for each row
    // could turn the later rows from placing to taking.
    const bool placing = usingItem(Items::BlockKey);
    for (std::size_t r = 0; r < 4; ++r) {
        if (placing)
            PutItemInSlot(*rows[r][0], *rows[r][1], *slots[r]);
        else
            TakeItemFromSlot(*rows[r][1], *slots[r]);
    }
}

// The crossbow's two views trade places rather than pile up, so that back from either leaves the mount.
void Level27::navigate() {
    followZooms(zooms);
    // Taken after followZooms, so a camera pushed by the same tap is already seen. Both checks
    // below compare against this one reading.
    const Element* view = currentView();
    if (crossbowDownZoom->focused) {
        if (view == camCrossbowLook)
            CameraControls::replaceCamera(camCrossbowDown);
        else
            CameraControls::pushCamera(camCrossbowDown);
    }
    // From camCrossbow, a tap here pushes camCrossbowLook; from camCrossbowDown it swaps the top
    // of the stack, whose depth stays the same.
    if (mainCrossbowZoom->focused) {
        if (view == camCrossbowDown)
            CameraControls::replaceCamera(camCrossbowLook);
        else
            CameraControls::pushCamera(camCrossbowLook);
    }
}

void Level27::onUpdate() {
    openKeyStone();
    crossbow();
    // The eight handles form four pairs, i with i + 4. In the first answer, 1 3 1 0 3 1 0 4, the
    // first pair therefore stands at stops 1 and 3. Both go in one call because they share a track
    // and must keep their spacing.
    for (std::size_t i = 0; i < 4; ++i)
        MoveHandlesTowardsHotspot(puzzleStartMovableList[i], puzzleStartMovableList[i + 4], hotspot6);
    startPuzzle();
    for (std::size_t i = 0; i < 2; ++i)
        MoveHandlesTowardsHotspot(puzzleLeftMovableAList[i], puzzleLeftMovableAList[i + 2], hotspot6);
    for (std::size_t i = 0; i < 3; ++i)
        MoveHandlesTowardsHotspot(puzzleLeftMovableBList[i], puzzleLeftMovableBList[i + 3], hotspot4);
    leftPuzzle();
    MoveRotatingHandlesTowardsHotspot(puzzleRightMovableAList, hotspot12);
    MoveRotatingHandlesTowardsHotspot(puzzleRightMovableBList, hotspot6);
    rightPuzzle();
    openBridges();
    // Runs after openBridges, which empties the spinners' row and starts the timer that this waits
    // for.
    returnBlocks();
    noteLid();
    portalEnding.update();
}

// The order of the calls is the order of the saved data, for writing and reading alike, so moving
// one changes the format.
void Level27::fields(SaveBlock& block) {
    block.fields(elapsedTime, elapsedTime2);
    // Every array has the one length that the level's start gives it: the logic reaches every slot of a row.
    const auto exactLength = [&block](std::size_t size) {
        // Saving writes the size itself; loading overwrites count, and the comparison then rejects
        // any other length. Nothing is resized, so init must have run first.
        int count = int(size);
        block.field(count);
        block.require(count == int(size), "an array has the wrong length");
    };
    exactLength(c3.size());
    for (int& value : c3) block.field(value);
    for (SlotRow* row : {&blockSlotsDown, &blockSlotsUp1, &blockSlotsUp2, &blockSlotsUp3}) {
        exactLength(row->size());
        for (int& slot : *row) {
            block.field(slot);
            // A third value would leave a slot stuck: SlotsFilled would count it as not filled,
            // while PutItemInSlot would refuse it as not empty.
            block.require(slot == Empty || slot == Filled, "a block slot is neither empty nor filled");
        }
    }
    block.fields(moveBridge, moveBridgeIndex, lastBridgeCamera, fire, diffX, diffY, _lookRotation, _direction,
                 TargetRot, dTakeItems);
    // Only the spinners' row hands its blocks back, each of them once.
    block.list(itemsToTake, int(item_rotatorPlacedList.size()), [&block](Element*& placed) {
        block.field(placed);
        // returnBlocks turns a block's position in this list into its slot index, so each saved
        // block must be found there.
        block.require(std::ranges::count(item_rotatorPlacedList, placed) == 1, "a block to hand back is none");
    });
    // Repeats can be judged once the whole list is read. Every block counts itself, so a count of
    // 1 means no second entry.
    if (!block.loading()) return;
    for (const Element* placed : itemsToTake)
        block.require(std::ranges::count(itemsToTake, placed) == 1, "a block is to be handed back twice");
}

} // namespace tolvane
