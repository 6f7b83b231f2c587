#include "levels/episode3/54/Level54.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>

namespace tolvane {
namespace {

Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance, volume);
}

void playCustom(Element* element) {
    if (element->soundCustom) AudioPlayer::play(element->soundCustom);
}

} // namespace

PortalEnding Level54::portalEnding() {
    return PortalEnding::coast(portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camPortalInside, Items::PortalKey);
}

void Level54::init() {
    initLevel();
    initQuests(quests, quests);
    startCamWasTriggered = false;
    s1Order = s2Order = StartOrder;
    swapperFirst = swapperSecond = nullptr;
    countdownToSwap = 0;
    solvedSwapper1Door = false;
    mazeRefusals = slotRefusals = 0;
    refusedSlot = -1;
    setCameraType({camTopLeftIn, camTopRightIn, camStairs}, CameraType::LookX50);

    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();
    const auto snow = [](const char* name) -> Ref<ParticleSystem> {
        const SceneObject* object = SceneObject::find(name);
        ParticleSystem* particles = object ? object->get<ParticleSystem>() : nullptr;
        if (particles) particles->stop();
        return particles;
    };
    pParticlesSnowDrop = snow("T3SnowDrop");
    pParticlesSnowDrop2 = snow("T3SnowDrop2");

    initItems(itemKinds);
    setUsable({item_key2, item_key3, item_DoorBottom, item_portalKey, note3, secretZoom}, false);
    setVisible(keySecretPlacedList, false);
    keySlotAreas = {triPlace, circlePlace1, circlePlace2, circlePlace3, squarePlace1, squarePlace2};
    keySlotElements = {triPlaced, circledPlaced1, circledPlaced2, circledPlaced3, squarePlaced1, squarePlaced2};
    keySlotSelections.fill(-1);
    secretSelections.fill(-1);

    rotatorMazePuzzle1.emplace(p1Mover, empP1_start, empP1_end, ElementGrid{{empP1_3, empP1_5}, {empP1_7, empP1_9}},
                               ElementGrid{{p1Roto1, p1Roto2}, {p1Roto3, p1Roto4}}, p1BList);

    setUsable({topInsideZoom, leftDoorInZoom, rightDoorZoom}, false);
    currentToHotspot(rotatingStairs, hotspots3[StopMiddle]);
    setVisible({triPlaced, circledPlaced1, circledPlaced2, circledPlaced3, squarePlaced1, squarePlaced2, keyLeftPlaced,
                portalKeyPlaced, ice2, ice3, iceImplode1, iceImplode2, iceImplode3},
               false);
    CameraControls::pushCamera(camStart);

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camStart, AudioLib::snowWalkDeep},
                             {camStart, camMain, AudioLib::snowRockWalk},
                             {camMain, camStairs, AudioLib::snowWalk},
                             {camStairs, camDoorRightBottom, AudioLib::snowWalk},
                             {camStairs, camDoorLeftBottom, AudioLib::snowWalk},
                             {camDoorLeftBottom, camP1, AudioLib::rockWalk},
                             {camStairs, camTopStairs, AudioLib::rockRun},
                             {camTopStairs, camTopLeftIn, AudioLib::rockWalk},
                             {camTopLeftIn, camTopWheel, AudioLib::rockWalk},
                             {camTopLeftIn, camMine2, AudioLib::rockWalk},
                             {camDoorRightBottom, camP3, AudioLib::rockWalk},
                             {camTopStairs, camSecretClose, AudioLib::rockWalk},
                             {camTopStairs, camTopRightIn, AudioLib::rockWalk},
                             {camTopRightIn, camWheel2, AudioLib::rockWalk},
                             {camTopRightIn, camP5, AudioLib::rockWalk},
                             {camTopRightIn, camTopPortalKey, AudioLib::rockWalk},
                             {camTopStairs, camPortalInside, AudioLib::rockWalk},
                         });
}

void Level54::initSounds() {
    setActivateSound({triPlaced, circledPlaced1, circledPlaced2, circledPlaced3, squarePlaced1, squarePlaced2},
                     AudioLib::useSmall_01_T3);
    rotatingStairs->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    setActivateSound(p1BList, AudioLib::rockDragShort);
    for (Element* rotator : p1RotoList)
        rotator->soundSlide = once(AudioLib::rockSlide_04_T3, Sound::DEFAULT_MAX_DISTANCE, 0.6f);
    setSlideSound({doorLeftBottom, topLeftDoor, mine2Hider, doorRightBottom, topRightDoor, topRightHider},
                  AudioLib::rockSlide_05_T3);
    setSlideSound(dLefthList, AudioLib::rockSlide_04_T3);
    setActivateSound(iceList, AudioLib::iceCracks);
    setActivateSound(iceImplodeList, AudioLib::iceCracks);
    for (const ElementList* board : {&swapperList, &swapper2_List})
        for (Element* stone : *board) stone->soundCustom = once(AudioLib::rockDragShort);
    setSlideSound({leftWheelStart, wheel2}, AudioLib::weirdMotor);
    setSlideSound(
        {doorKey2, rightcolumnUp, leftcolumnUp, doorKeyBottom2, handle2door1, doorPkey, gateSecret, doorSecret},
        AudioLib::rockSlide_04_T3);
    setActivateSound({keyLeftPlaced, keySecretPlaced1, keySecretPlaced2, keySecretPlaced3, keySecretPlaced4},
                     AudioLib::useSmall_01_T3);
    columnCoverRight->soundSlide = once(AudioLib::rockSlide_06_T3);
    // The knock of a refusal.
    for (const ElementList* refusing : {&keySlotAreas, &secretPlaceList})
        for (Element* place : *refusing) place->soundCustom = once(AudioLib::stoneClickShort);
    p1Mover->soundCustom = once(AudioLib::stoneClickShort);
}

void Level54::onEveryEvent(InteractionEventType type) {
    // A button pressed while the token stands still, whose step the arrows do not allow, leaves the token where it
    // is: the maze answers it with a knock, so that a press that does nothing is not taken for a press that missed.
    const bool stepAsked =
        type == InteractionEventType::Up && !rotatorMazePuzzle1->IsSolved() && !rotatorMazePuzzle1->IsMoving() &&
        std::ranges::any_of(p1BList, [](const Element* button) { return button->focused && !isAnimating(button); });
    const Cell before = rotatorMazePuzzle1->moverCurrentPos;
    rotatorMazePuzzle1->Process(type);
    if (stepAsked && rotatorMazePuzzle1->moverCurrentPos == before) refuse(p1Mover, mazeRefusals);
    updateSwapperPositions(type, swapperList, empSList, s1Order);
    updateSwapperPositions(type, swapper2_List, empP2_List, s2Order);
}

// Both boards share one choice of two stones: the first rises two units, the second one, and a quarter of a second
// after the second tap the two glide into each other's places. A pair taken from both boards falls back unswapped.
void Level54::updateSwapperPositions(InteractionEventType type, const ElementList& elements,
                                     const ElementList& positions, std::span<int> order) {
    if (type == InteractionEventType::Up) {
        for (Element* stone : elements) {
            if (!stone->focused) continue;
            if (!swapperFirst) {
                swapperFirst = stone;
                playCustom(stone);
            } else if (!swapperSecond) {
                swapperSecond = stone;
                if (stone != swapperFirst) playCustom(stone);
                countdownToSwap = SwapDelay;
            }
        }
        return;
    }
    if (type != InteractionEventType::Update) return;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        SceneObject& stone = *elements[i]->gameObject;
        const Vec3 out = stone.localRotation() * Vec3::forward;
        const Vec3 place = positions[std::size_t(order[i])]->gameObject->localPosition();
        // A stone on its way keeps the height it was lifted to and settles only over its own place: the first of a
        // pair passes above the second, and both above the stones between, instead of through them.
        const Vec3 away = stone.localPosition() - place;
        const float height = dot(away, out);
        const bool travelling = length(away - out * height) > SwapperArrival;
        float lift = elements[i] == swapperFirst ? FirstLift : elements[i] == swapperSecond ? SecondLift : 0;
        if (travelling) lift = std::max(lift, height);
        stone.setLocalPosition(moveTowards(stone.localPosition(), place + out * lift, SwapperSpeed * Time::delta()));
    }
    if (!swapperFirst || !swapperSecond || elements.empty()) return;
    const auto indexOf = [&](const Element* stone) {
        int found = -1;
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i] == stone) found = int(i);
        return found;
    };
    const int a = indexOf(swapperFirst), b = indexOf(swapperSecond);
    if (a < 0 && b < 0) return;
    if (a >= 0 && b >= 0) {
        countdownToSwap -= Time::delta();
        if (countdownToSwap > 0) return;
        playCustom(swapperFirst);
        std::swap(order[std::size_t(a)], order[std::size_t(b)]);
    }
    swapperFirst = swapperSecond = nullptr;
}

bool Level54::checkIfSwapCorrect(std::span<const int> order) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != int(i)) return false;
    return true;
}

int Level54::stairsTarget() {
    if (triPlaced->visible) return StopLeft;
    if (allVisible(circledPlacedList)) return StopMiddle;
    if (allVisible(squarePlacedList)) return StopRight;
    return -1;
}

bool Level54::stairsOn(int stop) {
    return selectedHotspot(rotatingStairs, hotspots3) == stop;
}

void Level54::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 travel = CameraControls::difference;
    if (leverPortal->focused) {
        for (Element* moved : {leverPortal, handle2door1, handle2door2})
            stateOffset(moved, travel.x * LeverGain, commit);
        if (commit && leverPortal->current > LeverOpensAt) {
            stampAll({leverPortal, handle2door1, handle2door2});
            leverPortal->usable = false;
            item_key3->usable = true;
        }
    }
    for (Element* wheel : {leftWheelStart, wheel2})
        if (wheel->focused) dragRotate(type, wheel, true, WheelGain, 20);
    for (Element* door : {topLeftDoor, topRightDoor})
        if (door->focused) stateOffset(door, travel.y, commit);
    for (Element* lever : dLefthList)
        if (lever->focused) stateOffset(lever, travel.y, commit);
    for (Element* column : {leftcolumnUp, rightcolumnUp})
        if (column->focused) stateOffset(column, travel.y * ColumnGain, commit);
}

void Level54::onTap() {
    portalEnding().enterIfTapped();
    followZooms(zooms);
    if (topInsideZoom->focused) {
        if (stairsOn(StopLeft) && wasStamped(topLeftDoor)) CameraControls::pushCamera(camTopLeftIn);
        if (stairsOn(StopRight) && wasStamped(topRightDoor)) CameraControls::pushCamera(camTopRightIn);
    }
    pickUp(item_key1, Items::Key1, Quest::GetKey1);
    pickUp(item_key2, Items::Key2, Quest::SolveSwapper1AndGetKey2);
    pickUp(item_key3, Items::Key3, Quest::GetKey3);
    pickUp(item_DoorBottom, Items::KeyDoorBottom, Quest::GetKeyDoorBottom);
    pickUp(item_portalKey, Items::PortalKey, Quest::SolveSwapper2AndGetPortalKey);
    tapKeyPlaces(keySlotAreas, keySlotElements, keySlotSelections);
    if (std::ranges::any_of(secretPlaceList, [](const Element* place) { return place->focused; })) {
        tapKeyPlaces(secretPlaceList, keySecretPlacedList, secretSelections);
        openTheSecret();
    }
    placeTheDoorKey();
    placeThePortalKey();
    breakTheIce();
    if (gateSecret->focused && rotatingStairs->current > GateFrom && rotatingStairs->current < GateTo &&
        stampNow(gateSecret, 1))
        secretZoom->usable = true;
    if (secretZoom->focused) CameraControls::pushCamera(camSecretClose);
}

// A tap on a place that holds a key gives it back, whatever is in hand; on an empty place, any of the three keys in
// hand goes in, whatever the place's shape.
void Level54::tapKeyPlaces(const ElementList& areas, const ElementList& shown, std::span<int> selections) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i]->focused) continue;
        if (selections[i] >= 0) {
            // Only a key that reaches the inventory leaves its place.
            if (takeBack(Items(selections[i]), shown[i])) selections[i] = -1;
            continue;
        }
        // Only the stair's keys go in; anything else in hand is refused where it was tried, and stays in hand.
        if (CameraControls::selectedItem() && !usingItem(Items::Key1) && !usingItem(Items::Key2) &&
            !usingItem(Items::Key3)) {
            // The secret's four places are counted after the six slots.
            refusedSlot = int(i) + (&areas == &keySlotAreas ? 0 : int(keySlotAreas.size()));
            refuse(areas[i], slotRefusals);
        }
        for (Items key : {Items::Key1, Items::Key2, Items::Key3}) {
            if (!usingItem(key)) continue;
            itemObjects[int(key)]->gameObject->setPose(shown[i]->gameObject->pose());
            shown[i]->visible = true;
            selections[i] = int(key);
            CameraControls::removeUsedItem();
            break;
        }
    }
}

void Level54::refuse(Element* where, int& count) {
    ++count;
    playCustom(where);
    CameraControls::shakeCamera(0.15f);
}

// The first and last of the four places filled and the two between them empty open the door before the note.
void Level54::openTheSecret() {
    for (std::size_t i = 0; i < SecretPattern.size(); ++i)
        if ((secretSelections[i] >= 0) != SecretPattern[i]) return;
    if (stampNow(doorSecret, 1, 0.125f)) note3->usable = true;
}

// The key of the lower doors, set in its place, shakes the snow down and draws the covers from the two columns.
void Level54::placeTheDoorKey() {
    if (!rigthKeyPlace->focused || !usingItem(Items::KeyDoorBottom)) return;
    CameraControls::removeUsedItem();
    stampNow(columnCoverLeft, 0.8f, 0.4f);
    stampNow(columnCoverRight, 0.8f, 0.4f);
    for (ParticleSystem* snow : {pParticlesSnowDrop.get(), pParticlesSnowDrop2.get()})
        if (snow) snow->play();
    keyLeftPlaced->visible = true;
}

void Level54::placeThePortalKey() {
    portalEnding().placeKey(Quest::UsePortalKey);
}

// The ice cracks at the first blow, splits at the second and bursts at the third.
void Level54::breakTheIce() {
    if (!destroyIce->focused) return;
    if (ice3->visible) {
        ice3->visible = false;
        setVisible(iceImplodeList, true);
        destroyIce->usable = false;
        stampAll(iceImplodeList, 2.5f);
    } else if (ice2->visible) {
        ice2->visible = false;
        ice3->visible = true;
    } else if (ice1->visible) {
        setVisible({ice1, iceCrack1}, false);
        ice2->visible = true;
    }
}

void Level54::onUpdate() {
    startFlight();
    rewardTheMaze();
    rewardTheBoards();
    turnTheStairs();
    openByTheWheels();
    openTheTopDoors();
    workTheLeftLevers();
    workTheColumns();
    portalEnding().update();
}

// The level opens over the glacier and flies down into the cave; the way back never returns up there.
void Level54::startFlight() {
    if (startCamWasTriggered) return;
    startCamWasTriggered = true;
    CameraControls::pushCamera(camMain, camStart, 0.3f);
    CameraControls::limitCameraStackFromHere();
}

void Level54::rewardTheMaze() {
    if (!rotatorMazePuzzle1->IsSolved() || wasStamped(doorKey2)) return;
    stampNow(doorKey2, 1);
    item_DoorBottom->usable = true;
}

void Level54::rewardTheBoards() {
    if (!wasStamped(doorKeyBottom2) && checkIfSwapCorrect(s1Order)) {
        stampNow(doorKeyBottom2, 1, 1);
        setUsable(swapperList, false);
        item_key2->usable = true;
    }
    if (!wasStamped(doorPkey) && checkIfSwapCorrect(s2Order)) {
        stampNow(doorPkey, 1, 0.7f);
        setUsable(swapper2_List, false);
        item_portalKey->usable = true;
    }
}

// The stair turns to the stop that the keys name, the triangle before the circles and the circles before the squares;
// with no stop named it stays where it is, between stops too.
void Level54::turnTheStairs() {
    if (const int target = stairsTarget(); target >= 0)
        moveTowardsHotspot(rotatingStairs, hotspots3[std::size_t(target)], StairsSpeed * LevelTime::deltaTime);
    rotatingStairs->commited = rotatingStairs->current;
    topInsideZoom->usable =
        (wasStamped(topLeftDoor) && stairsOn(StopLeft)) || (wasStamped(topRightDoor) && stairsOn(StopRight));
}

void Level54::openByTheWheels() {
    if (leftWheelStart->current > WheelOpensAt && !leftWheelStart->focused && !wasStamped(leftWheelStart)) {
        reward({.door = leftWheelStart, .camera = camActions2, .duration = 2, .transition = 0.8f});
        stampNow(mine2Hider, 1);
        solveQuest(Quest::OpenPuzzle1Hider);
        leftWheelStart->usable = false;
    }
    if (wheel2->current > WheelOpensAt && !wheel2->focused && !wasStamped(wheel2)) {
        reward({.door = wheel2, .camera = camActionUp, .duration = 2, .transition = 0.8f});
        stampNow(topRightHider, 0.5f);
        setUsable({topRightHider, wheel2}, false);
        solveQuest(Quest::OpenSwapper2Hider);
    }
}

void Level54::openTheTopDoors() {
    for (Element* door : {topLeftDoor, topRightDoor}) {
        if (door->current <= TopDoorOpensAt || door->focused) continue;
        door->usable = false;
        stampNow(door, 1);
    }
}

// The lower left door opens half way for each lever at the top; with both there the levers lock. A lever let go
// settles on its nearest stop.
void Level54::workTheLeftLevers() {
    const int up = int(std::ranges::count_if(
        dLefthList, [](const Element* lever) { return pickHotspotIndex(lever, hotspots3) == StopRight; }));
    stateTowards(doorLeftBottom, float(up) * 0.5f, 1);
    if (up == 2) setUsable(dLefthList, false);
    leftDoorInZoom->usable = up == 2;
    for (Element* lever : dLefthList)
        if (!lever->focused) moveTowardsHotspot(lever, pickHotspot(lever, hotspots3), LevelTime::deltaTime);
}

// The lower right door opens half way for each column that stands within its window; with both there, and let go,
// the columns lock and the way to the board opens.
void Level54::workTheColumns() {
    const float left = leftcolumnUp->current, right = rightcolumnUp->current;
    const int set =
        int(left > LeftWindowFrom && left < LeftWindowTo) + int(right > RightWindowFrom && right < RightWindowTo);
    stateTowards(doorRightBottom, float(set) * 0.5f, 1);
    const bool open = set == 2 && !leftcolumnUp->focused && !rightcolumnUp->focused;
    rightDoorZoom->usable = open;
    if (!open) return;
    setUsable({leftcolumnUp, rightcolumnUp}, false);
    if (solvedSwapper1Door) return;
    solvedSwapper1Door = true;
    solveQuest(Quest::OpenSwapper1Door);
}

void Level54::fields(SaveBlock& block) {
    rotatorMazePuzzle1->fields(block);
    block.field(startCamWasTriggered);
    block.permutation(s1Order);
    block.permutation(s2Order);
    block.fields(swapperFirst, swapperSecond, countdownToSwap);
    const auto isStone = [](const Element* chosen) {
        return !chosen || std::ranges::count(swapperList, chosen) + std::ranges::count(swapper2_List, chosen) > 0;
    };
    block.require(isStone(swapperFirst) && isStone(swapperSecond), "a chosen stone is no stone of the boards");
    block.require(swapperFirst || !swapperSecond, "a second stone is chosen before a first");
    block.require(countdownToSwap <= SwapDelay, "a swap waits longer than it ever does");
    ownElementList(block, keySlotAreas);
    ownElementList(block, keySlotElements);
    block.ranged(keySlotSelections, -1, int(Items::Key3));
    block.ranged(secretSelections, -1, int(Items::Key3));
    block.field(solvedSwapper1Door);
    block.require(std::all_of(keySlotSelections.begin() + 6, keySlotSelections.end(), [](int key) { return key < 0; }),
                  "a key stands in a slot that the spindle lacks");
    for (int key = int(Items::Key1); key <= int(Items::Key3); ++key)
        block.require(std::ranges::count(keySlotSelections, key) + std::ranges::count(secretSelections, key) <= 1,
                      "one key stands in two places");
}

} // namespace tolvane
