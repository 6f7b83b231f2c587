/*
 * Sets up the shaft level, routes its taps, drags and frames, and looks after its items, key slots
 * and portal. After init, the entry points onTap, onDrag and onUpdate pass each event to small
 * handlers that test focus or state for themselves. The handlers work together through shared
 * state: a board or a dial code stamps a cover, and takeItems or followTheWays later reads that
 * cover to decide what can be reached. Keys go from the inventory into slots, open a door, and are
 * handed back from the frame update.
 */
#include "levels/episode2/71/Level71.h"

#include "core/SaveBlock.h"
#include "levels/common/PortalEnding.h"
#include "shell/audio/AudioLib.h"

#include <algorithm>

namespace tolvane {
namespace {

using Items = Level71::Items;
using Type = InteractionEventType;

Sound once(const SoundEffect& effect, float minDistance = 50, float maxDistance = 70) {
    return Sound(effect, false, minDistance, maxDistance, 1);
}

} // namespace

// Level state is static and keeps its values between runs, so the slots, flags and entered signs
// are given their starting values here and not only where they are declared.
void Level71::init() {
    initLevel();
    initQuests(quests, quests);
    camElevator->cameraType = CameraType::LookX50;
    initItems(itemKinds);
    leverElevator->dragPriority = leverSecret->dragPriority = true;
    hotspot4 = regularHotspots(3);

    // The boards' lamps glow as they light, and each board's start lamp is lit from the first.
    const std::pair<const ElementList*, std::span<const int>> boards[] = {
        {&p1hList, puzzle1}, {&p2hList, puzzle2}, {&p3hList, puzzle3}};
    for (const auto& [lamps, cells] : boards)
        for (std::size_t i = 0; i < lamps->size(); ++i) {
            (*lamps)[i]->animateMaterialTo = LampGlow;
            // Start shares its cell with a direction, hence the bit test: cell 6 of puzzle1 is
            // Start | Up.
            if (cells[i] & Start) stampNow((*lamps)[i], 1, 0);
        }

    activatedPortalLevel = false;
    checkCircular = true;
    // Half way is the handle's rest: updateLift drives the car only above 0.55 or below 0.45.
    stateSet(handle, 0.5f, true);
    // The lowest landing is shut off until the secret lever has been pulled.
    boundsSet(elevatorGo, hotspot4[1].position, 1);
    stateSet(elevatorGo, hotspot4[1].position, true);
    CameraControls::setElementAxis(elevatorRotator, Vec3::forward, RepeatMode::Repeat, NaN, NaN);
    for (Element* ring : {roto1, rotoauto1, rotoauto2, rotoauto3})
        CameraControls::setElementAxis(ring, Vec3::up, RepeatMode::Repeat, NaN, NaN);
    rotoauto1Rotation = rotoauto2Rotation = rotoauto3Rotation = 0;

    phoneHints = {phone1_List, phone2_List, phone3_List, phone4_List};
    for (const ElementList& row : phoneHints) setVisible(row, false);
    selectedPhoneHints.clear();
    dDoPhone = -1;

    CameraControls::pushCamera(camElevator, nullptr, 1, false, false, NaN);

    // These two lists and keySlotCurrentKeys share one index per slot: 0 and 1 belong to doorUp, 2
    // and 3 to doorUpLeft, 4 to 6 to doorUpRight. A change of order in one must be made in the
    // others, and in the slot numbers of openKeyDoors and returnKeys.
    keyInteractionAreas = {itemLeftPlace,  itemRight,      itemPlaceUp1,  itemPlaceUp2,
                           itemPlaceUp2_1, itemPlaceUp2_2, itemPlaceUp2_3};
    keyWorldElements = {item1Placed,     item2Placed,     itemUpPlaced1,  itemUpPlaced2,
                        itemUpPlaced2_1, itemUpPlaced2_2, itemUpPlaced2_3};
    // Empty is -1, not 0, because 0 is the id of Key1.
    keySlotCurrentKeys.fill(-1);
    setVisible(keyWorldElements, false);

    setVisible({portalKeyPlaced, prednji, zadnji}, false);
    Portal->usable = false;
    closePortalWithItsEffect(Portal, prednji);
    for (const ElementList& row : phoneHints)
        for (Element* lamp : row) lamp->animateMaterialTo = LampGlow;
    // True means that no wipe of the dial's lamps is pending; compareCodes clears it to ask
    // updateDial for one.
    phoneStampReset = true;
    phoneStampDelay = 0;

    initSounds();
    registerPortalSounds(Portal, portalKeyHit, prednji);
    std::vector<CameraPairSound> walks;
    const std::pair<Element*, Element*> pairs[] = {
        {nullptr, camElevator},       {camElevator, camElevator2},
        {camElevator, camHint},       {camHint, camCross1},
        {camCross1, camDoorBottom},   {camDoorBottom, camPuzzle1},
        {camCross1, camRightDoor},    {camRightDoor, callever1},
        {camElevator, camHint2},      {camHint2, camCross2},
        {camCross2, camRightDoorUp},  {camCross2, camUpLeft},
        {camUpLeft, camUpHint},       {camElevator, camHint3},
        {camHint3, camCross3},        {camCross3, camDoorUp1},
        {camDoorUp1, camRotator},     {camRotator, camPuzzle2},
        {camCross3, camUpTripleDoor}, {camUpTripleDoor, camPuzzleRightTop},
        {camElevator, camPortal},
    };
    for (auto [from, to] : pairs) walks.emplace_back(from, to, Sound(AudioLib::stoneWalk, true, 50, 70, 1));
    initMovementSounds(std::move(walks));
}

void Level71::initSounds() {
    const auto slide = [](Elements elements, const SoundEffect& effect, float high = 70) {
        for (Element* element : elements) element->soundSlide = once(effect, 50, high);
    };
    slide(elevatorRotator, AudioLib::rockSlide_07_T3);
    slide({elevator1HiderDoor, elevator2HiderDoor}, AudioLib::rockSlide_04_T3);
    slide(hiderLeverElevator, AudioLib::rockSlide_03_T3);
    handle->soundActivate = once(AudioLib::lever_01_T3, 50, 1000);
    slide(elevatorGo, AudioLib::weirdMotor);
    slide({leverSecret, door1Mover}, AudioLib::rockSlide_04_T3);
    slide(door3, AudioLib::rockSlide_05_T3);
    slide({leverHint1, item1Hider}, AudioLib::rockSlide_04_T3);
    slide(hint1Hider, AudioLib::rockSlide_05_T3, 1000);
    for (Element* arrow : p1bList) arrow->soundCustom = once(AudioLib::rockDragShort);
    for (Element* placed : keyWorldElements) {
        placed->soundActivate = once(AudioLib::useSmall_01_T3);
        placed->soundSlide = once(AudioLib::rockSlide_03_T3);
    }
    slide(doorUp, AudioLib::rockSlide_05_T3);
    slide(hint2Hider, AudioLib::rockSlide_05_T3, 1000);
    slide(leverHint2, AudioLib::rockSlide_04_T3);
    slide(doorUpLeft, AudioLib::rockSlide_05_T3);
    slide(item3Hider, AudioLib::rockSlide_04_T3);
    slide(hint3Hider, AudioLib::rockSlide_05_T3, 1000);
    slide(leverHint3, AudioLib::rockSlide_04_T3);
    for (Element* arrow : p2bList) arrow->soundCustom = once(AudioLib::rockDragShort);
    slide(doorUpRight, AudioLib::rockSlide_05_T3);
    slide(item2Hider, AudioLib::rockSlide_04_T3);
    for (Element* arrow : p3bList) arrow->soundCustom = once(AudioLib::rockDragShort);
    slide(roto1, AudioLib::rockSlide_06_T3);
    slide(interactDoor1, AudioLib::rockSlide_05_T3);
}

// Every handler is called for every drag and drops out unless its own element has the focus, so a
// new lever needs the same test.
void Level71::onDrag(InteractionEventType type) {
    driveLever(type);
    dial(type);
    rotor(type);
    bolt(type);
    hintLevers(type);
    secretLever(type);
}

void Level71::onUpdate() {
    updateRotor();
    updateLift();
    updateDial();
    returnKeys();
    keepPortalEffectLit(portalKeyPlaced);
}

int Level71::liftStop() {
    return pickHotspotIndex(elevatorGo, hotspot4);
}

// Taps.

void Level71::onTap() {
    tapBoards();
    followTheWays();
    takeItems();
    portal();
    // Slots come before doors, so that the tap that fills the last slot also opens the door,
    // without waiting for another tap.
    keySlots();
    openKeyDoors();
}

// The rules are rebuilt on each tap from the view and landing as they stood when it began, so a
// camera pushed by one rule does not open a later one within the same tap. The first five ask
// where the car stands, the rest which view is current.
void Level71::followTheWays() {
    const Element* view = CameraControls::getCurrentCamera();
    const int stop = liftStop();
    // A door counts as a way through only after its slide has ended; the stamp alone would let the
    // player in while it still moves.
    const auto openedAndStill = [](const Element* door) { return wasStamped(door) && !isAnimating(door); };
    struct Rule {
        Element* target;
        bool open;
        Element* camera;
        float speed;
    };
    const Rule rules[] = {
        {down0Zoom, stop == 0, camPortal, 2},
        {down1Zoom, stop == 1, camHint, 2},
        {downSZoom, wasStamped(note3Hider) && stop == 1, camSecret, 2},
        {mid1Zoom, stop == 2, camHint2, 2},
        {mid3Zoom, stop == 3, camHint3, 2},
        {down2Zoom, view == camHint, camCross1, 2},
        {cross1LeftZoom, view == camCross1, camDoorBottom, 2},
        {cross1RightZoom, view == camCross1, camRightDoor, 2},
        {rightHintBottomZoom, openedAndStill(door3) && view == camRightDoor, callever1, 2},
        {p1Zoom, view == camDoorBottom, camPuzzle1, 2},
        {middle2Zoom, view == camHint2, camCross2, 2},
        {cross21LeftZoom, view == camCross2, camUpLeft, 2},
        {cross21RightZoom, view == camCross2, camRightDoorUp, 2},
        {h2Zoom, openedAndStill(doorUp) && view == camUpLeft, camUpHint, 2},
        {middle3Zoom, view == camHint3, camCross3, 2},
        {cross3LeftZoom, view == camCross3, camDoorUp1, 2},
        {cross3RightZoom, view == camCross3, camUpTripleDoor, 2},
        {puzzle2Zoom, wasStamped(interactDoor1) && view == camRotator, camPuzzle2, 2},
        {p3Zoom, openedAndStill(doorUpRight) && view == camUpTripleDoor, camPuzzleRightTop, 2},
        {rotationDoorZoom, wasStamped(doorUpLeft) && view == camDoorUp1, camRotator, 2},
        {elevatorLeftZoom, view == camElevator, camElevatorLeft, 1},
        {elevatorRightZoom, view == camElevator, camElevatorRight, 1},
        {elevatorDownZoom, view == camElevator, camElevator2, 1},
    };
    for (const Rule& rule : rules)
        if (rule.target->focused && rule.open)
            CameraControls::pushCamera(rule.camera, nullptr, rule.speed, false, false, NaN);
}

void Level71::takeItems() {
    struct Pickup {
        Element* item;
        const Element* hider;
        Items id;
        QuestName quest;
    };
    // Names and numbers do not run in parallel: Key2 lies behind elevator1HiderDoor and solves
    // Quest::Key1, while item2Hider, absent here, covers the third hint lever.
    const Pickup pickups[] = {
        {item_key1, item1Hider, Items::Key1, Quest::Puzzle1},
        {item_key2, elevator1HiderDoor, Items::Key2, Quest::Key1},
        {item_key3, item3Hider, Items::Key3, Quest::Puzzle3},
        {item_portalKey, elevator2HiderDoor, Items::PortalKey, Quest::PortalKey},
    };
    for (const Pickup& pickup : pickups) {
        if (!pickup.item->focused || pickup.hider->current <= 0.5f) continue;
        CameraControls::takeItem(pickup.id, true, true);
        solveQuest(pickup.quest);
    }
}

void Level71::portal() {
    if (usingItem(Items::PortalKey) && portalKeyHit->hit) {
        setVisible({portalKeyPlaced, prednji, zadnji}, true);
        Portal->usable = true;
        CameraControls::removeUsedItem();
        solveQuest(Quest::PlacePortalKey);
        keepPortalEffectLit(portalKeyPlaced);
    }
    if (Portal->focused && Portal->usable) CameraControls::finishLevel(camPortalFinish);
}

// The argument is a slot index, not an item id, and the slot must be filled, as its content goes
// straight to takeItem. That is also why the slot is set to -1 only afterwards.
void Level71::TakeItem(int currentKey) {
    const std::size_t slot = std::size_t(currentKey);
    CameraControls::takeItem(keySlotCurrentKeys[slot], true, true);
    keySlotCurrentKeys[slot] = -1;
    keyWorldElements[slot]->visible = false;
}

void Level71::keySlots() {
    for (std::size_t i = 0; i < keyInteractionAreas.size(); ++i) {
        if (!keyInteractionAreas[i]->focused) continue;
        // A tap on a filled slot only takes the key back; the continue keeps the same tap from
        // putting another key in.
        if (keySlotCurrentKeys[i] != -1) {
            TakeItem(int(i));
            continue;
        }
        // Any of the three keys fits any slot, since the doors only ask whether a slot is filled;
        // the portal key is turned away.
        if (!usingItem(Items::Key1) && !usingItem(Items::Key2) && !usingItem(Items::Key3)) continue;
        Item* used = CameraControls::selectedItem();
        // The key itself waits at the slot, hidden, so that taking it back starts from there.
        SceneObject& key = *used->sceneItem->gameObject;
        const SceneObject& model = *keyWorldElements[i]->gameObject;
        key.setPosition(model.position());
        key.setRotation(model.rotation());
        keyWorldElements[i]->visible = true;
        keySlotCurrentKeys[i] = used->itemId;
        CameraControls::removeUsedItem();
    }
}

// Which key sits where does not matter. With Key1 in slot 0 and Key3 in slot 1 the array begins 0,
// 2, -1, so doorUp opens and the other two doors are left alone. The isAnimating test keeps a tap
// during the slide from stamping the door again.
void Level71::openKeyDoors() {
    const auto filled = [](std::initializer_list<std::size_t> slots) {
        return std::ranges::all_of(slots, [](std::size_t slot) { return keySlotCurrentKeys[slot] != -1; });
    };
    if (filled({0, 1}) && !isAnimating(doorUp)) stampNow(doorUp, 1, 0);
    if (filled({2, 3}) && !isAnimating(doorUpLeft)) stampNow(doorUpLeft, 1, 0);
    if (filled({4, 5, 6}) && !isAnimating(doorUpRight)) stampNow(doorUpRight, 1, 0);
}

// Once a key door stands open its keys come back, so that the same three open all three doors.
void Level71::returnKeys() {
    const auto giveBack = [](const Element* door, std::initializer_list<int> slots) {
        const bool filled =
            std::ranges::all_of(slots, [](int slot) { return keySlotCurrentKeys[std::size_t(slot)] != -1; });
        // All three tests are needed: a door opened earlier may have empty slots, from which
        // TakeItem would hand -1 to the inventory, and a moving door keeps its keys until it is
        // still. As that happens between taps, the check runs each frame.
        if (!filled || !wasStamped(door) || isAnimating(door)) return;
        for (int slot : slots) TakeItem(slot);
    };
    giveBack(doorUp, {0, 1});
    giveBack(doorUpLeft, {2, 3});
    giveBack(doorUpRight, {4, 5, 6});
}

// The save.

void Level71::fields(SaveBlock& block) {
    block.field(activatedPortalLevel);
    // At most four signs are kept, one per lamp row, each an index into hintPositions from 0 to 4.
    // The slots below likewise hold -1 for empty or the ids 0 to 2 of the three keys.
    block.list(selectedPhoneHints, 4, [&](int& position) { block.index(position, int(hintPositions.size())); });
    block.field(dDoPhone);
    block.ranged(keySlotCurrentKeys, -1, int(Items::Key3));
    block.field(phoneStampDelay);
    block.field(phoneStampReset);
}

} // namespace tolvane
