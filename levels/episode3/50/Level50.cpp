/*
 * Runs one hall level from static state. init sets up the scene, boards, slots, beams and sounds;
 * after that onTap, onDrag and onUpdate share the work. Taps fill the key slots and stamp doors,
 * drags set levers and whatever they turn, and each update derives the beams, the receivers and
 * the two beam-driven doors from those values. The slot arrays link the halves: useKeySlots fills
 * them, openSlotDoors and switchEmitters read them, and giveKeysBack empties them when a door has
 * finished opening. Build must run before the event handlers or fields, because those dereference
 * the optional puzzles and the slot pointers.
 */
#include "levels/episode3/50/Level50.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "puzzles/SaveFields.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// Shared shape for the one-shot sounds below: the flag and the minimum distance are fixed, and
// only the maximum distance varies.
Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

// Each element gets a Sound of its own. The pointers are dereferenced unchecked, so the elements
// must be bound before this is called.
void setActivate(Elements elements, const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    for (Element* element : elements) element->soundActivate = once(effect, maxDistance);
}

void setSlide(Elements elements, const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    for (Element* element : elements) element->soundSlide = once(effect, maxDistance);
}

/// The board's anchors row by row, from its list in the order of their numbers.
ElementGrid rowsOf(const ElementList& anchors, std::size_t columns) {
    ElementGrid grid;
    // The list length must be a multiple of columns, and columns must not be zero: the last slice
    // would otherwise run past the end, or the loop would not advance. With 3 columns, 9 anchors
    // become rows 0-2, 3-5 and 6-8.
    for (std::size_t i = 0; i < anchors.size(); i += columns)
        grid.emplace_back(anchors.begin() + std::ptrdiff_t(i), anchors.begin() + std::ptrdiff_t(i + columns));
    return grid;
}

} // namespace

// Set-up

// The key comes out of the socket again on a tap that puts no key in, and the flame at its foot with it.
PortalEnding Level50::portalEnding() {
    PortalEnding portal =
        PortalEnding::coast(portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camPortalInside, Items::PortalKey);
    portal.alsoLit = {flamePlaced};
    return portal;
}

void Level50::init() {
    initLevel();
    build();
}

// Joins each puzzle with its door, its prize and its quest, so the loops over boards need no case
// per board. The entries hold references to the static pointers and puzzles, so building the array
// on each call copies no puzzle, and changes made through it reach the real one.
std::array<Level50::Board, 4> Level50::boards() {
    return {Board{multiMovePuzzle1, p1Door, item_Key1, Items::Key1, Quest::TakeKey1},
            Board{multiMovePuzzle2, p2Door, item_Key2, Items::Key2, Quest::TakeKey2},
            Board{multiMovePuzzle3, p3Door, item_Key3, Items::Key3, Quest::TakeKey3},
            Board{multiMovePuzzle4, p4Door, item_portalKey, Items::PortalKey, Quest::TakePortalKey}};
}

// An empty list counts as filled, since all_of is true with nothing to test. The callers here pass
// at least one slot each.
bool Level50::filled(const std::vector<int>& slots) {
    return std::ranges::all_of(slots, [](int slot) { return keySlotCurrentKeys[std::size_t(slot)] != NoKey; });
}

// Emplacing replaces any puzzle left in the static optionals, so a new start of the level begins
// with fresh boards.
void Level50::buildBoards() {
    const auto board = [](std::optional<MultiMovePuzzle>& puzzle, const Grid<int>& cells, const ElementList& anchors,
                          const ElementList& buttons, const ElementList& stones, const std::vector<Cell>& starts) {
        // The buttons are listed left, right, down, up.
        puzzle.emplace(cells, worldPositions(rowsOf(anchors, cells.front().size())), buttons[3], buttons[2], buttons[0],
                       buttons[1]);
        // The starts are indexed by the stones' count, so each board needs at least as many start
        // cells as stones. A start is {column, row}: {3, 1} on the fourth board is the fourth cell
        // of the second row, while the grid itself is indexed [row][column].
        for (std::size_t i = 0; i < stones.size(); ++i) puzzle->registerShape(stones[i], starts[i].x, starts[i].y);
    };
    board(multiMovePuzzle1, Board1, empMoverP1_List, p1ButtonList, {p1Mover}, Stones1);
    board(multiMovePuzzle2, Board2, empMoverP2_List, p2ButtonList, p2MoverList, Stones2);
    board(multiMovePuzzle3, Board3, empMoverP3_List, p3ButtonList, p3MoverList, Stones3);
    board(multiMovePuzzle4, Board4, empMoverP4_List, p4ButtonList, p4MoverList, Stones4);
}

// The level's state is static and outlives one play, so whatever a new start relies on is set
// again here rather than left to the initialisers in the class.
void Level50::build() {
    initQuests(quests, quests);
    initItems(itemKinds);
    buildBoards();

    // The order is the slot numbering that slotDoors and the laser slots rely on: 0 left top, 1-2
    // left bottom, 3-5 right bottom, 6-8 right top, 9-10 left laser, 11 right laser. The two lists
    // must stay in step, since one index reaches both the place tapped and the key shown there.
    keyInteractionAreas = {leftTopPlacement,      leftBottomPlacement1,  leftBottomPlacement2, rightBottomPlacement1,
                           rightBottomPlacement2, rightBottomPlacement3, rightTopPlacement1,   rightTopPlacement2,
                           rightTopPlacement3,    leftLaserPlacement1,   leftLaserPlacement2,  rightLaserPlacement1};
    keyWorldElements = {keyPlacedLeftTop,      keyPlacedLeftBottom1,  keyPlacedLeftBottom2, keyPlacedRightBottom1,
                        keyPlacedRightBottom2, keyPlacedRightBottom3, keyPlacedRightTop1,   keyPlacedRightTop2,
                        keyPlacedRightTop3,    keyPlacedLaserLeft1,   keyPlacedLaserLeft2,  keyPlacedLaserRight};
    // Zero is Key1, so a zeroed array would read as twelve slots holding that key. Empty has to be
    // written as NoKey.
    keySlotCurrentKeys.fill(NoKey);

    setVisible(ElementList(keyWorldElements.begin(), keyWorldElements.end()), false);
    qSmallCheck = qBigChecK = false;
    portal = portalEnding();
    portal.init();
    portalEffect = LevelBase::portalParticles;
    // switchEmitters frees these levers once their laser slots are filled.
    setUsable({leverLaserLeft, leverLaserRight}, false);
    for (Element* beam : {laserBeamLeft, laserBeamRight, laserBeamRightMiddle, laserBeamLeftMiddle, laserBeamLeftTop,
                          laserBeamRightTop}) {
        beam->visible = true;
        beam->laserMaxLength = 200;
    }
    laserReceiverSnapSpeed = 0.75f;
    for (Element* beam : {laserBeamLeft, laserBeamRight}) {
        beam->soundActivate = Sound(AudioLib::laserTurnOn, 0.2f);
        beam->soundLoop = Sound(AudioLib::laserLoop, 0.2f);
    }
    for (Element* sphere : {laserLeftSphere, laserRightSphere})
        sphere->soundCustom = Sound(AudioLib::laserTurnOff, 0.2f);
    leftPortalDoorCameraShown = rightPortalDoorCameraShown = false;
    setUsable({item_Key1, item_Key2, item_Key3, item_portalKey, leftZoomInside, leftTopInsideZoom, leftBottomInsideZoom,
               rightBottomInsideZoom, rightTopBottomInsideZoom, portalZoom},
              false);
    flamePlaced->animateMaterialTo = -0.7f;
    note3->usable = false;
    camCenter->cameraType = CameraType::LookX250;
    setCameraType({camLaddersRightVia3, camLaddersLeftVia3}, CameraType::LookX100);
    // Clearing these lets the first update run the opening camera move and the beam start again.
    startCamWasTriggered = laserDoorActionCamShown = laserTurnedOnAtStart = lasersWereOnForOneFrame = false;
    // The base view goes on the stack first; the first onUpdate then pushes camCenter on top of
    // it.
    CameraControls::pushCamera(camMain);

    initSounds();
    initMovement();
}

void Level50::initSounds() {
    snowMiddle1->soundActivate = once(AudioLib::snowMelting);
    doorLeft->soundSlide = once(AudioLib::rockSlide_05_T3);
    setActivate({doorLeftBottom, doorTopLeft}, AudioLib::doorLarge_01_T3);
    // This door and doorRight carry farther than the others, with 500 as the maximum distance.
    // Both are moved by the receivers' beams, so they can start while the view is up at a laser
    // control.
    doorPortal->soundActivate = once(AudioLib::doorLarge_01_T3, 500);
    doorTopRight->soundActivate = once(AudioLib::doorLarge_01_T3);
    doorRight->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    doorRightBottom->soundActivate = once(AudioLib::doorLarge_01_T3);
    setActivate({keyPlacedLeftBottom1, keyPlacedLeftBottom2, keyPlacedLeftTop, keyPlacedRightTop1, keyPlacedRightTop2,
                 keyPlacedRightTop3, keyPlacedRightBottom1, keyPlacedRightBottom2, keyPlacedRightBottom3},
                AudioLib::useSmall_01_T3);
    for (const auto& [buttons, door] : {std::pair{p1ButtonList, p1Door}, std::pair{p2ButtonList, p2Door},
                                        std::pair{p3ButtonList, p3Door}, std::pair{p4ButtonList, p4Door}}) {
        setActivate(buttons, AudioLib::rockDragShort);
        door->soundSlide = once(AudioLib::rockSlide_03_T3);
    }
    setActivate({keyPlacedLaserLeft1, keyPlacedLaserLeft2}, AudioLib::useSmall_01_T3);
    setSlide({leverReciverLeft, leverLaserLeft}, AudioLib::rockSlide_04_T3);
    doorLaserLeftHandle->soundSlide = once(AudioLib::rockSlide_03_T3);
    keyPlacedLaserRight->soundActivate = once(AudioLib::useSmall_01_T3);
    setSlide({leverReciverRight, leverLaserRight}, AudioLib::rockSlide_04_T3);
    doorLaserRightHandle->soundSlide = once(AudioLib::rockSlide_03_T3);
}

void Level50::initMovement() {
    using Pair = std::pair<Element*, Element*>;
    std::vector<CameraPairSound> sounds{CameraPairSound::steps(nullptr, camMain, AudioLib::rockWalk)};
    for (const auto& [from, to] : {
             Pair{camMain, camCenter},
             Pair{camCenter, camDoorRight},
             Pair{camCenter, camDoorRightTop},
             Pair{camCenter, camDoorLeftTop},
             Pair{camCenter, camDoorLeft},
             Pair{camCenter, camDoorLeftDown},
             Pair{camDoorLeft, camPuzzle1},
             Pair{camDoorLeftTop, camPuzzle2},
             Pair{camDoorLeftDown, camLaddersLeft},
         })
        sounds.push_back(CameraPairSound::steps(from, to, AudioLib::rockWalk));
    // The two ladder climbs use rockRun and the other pairs rockWalk. A new view added to zooms
    // needs its pair in this function to get a step sound.
    sounds.push_back(CameraPairSound::steps(camLaddersLeft, camLaddersLeftVia3, AudioLib::rockRun));
    for (const auto& [from, to] : {
             Pair{camLaddersLeftVia3, camLeftLaser},
             Pair{camLaddersLeftVia3, camLaserLeftControl},
             Pair{camDoorRight, camPuzzle3},
             Pair{camDoorRightTop, camPuzzle4},
             Pair{camCenter, camDoorRightDown},
             Pair{camDoorRightDown, camLaddersRight},
         })
        sounds.push_back(CameraPairSound::steps(from, to, AudioLib::rockWalk));
    sounds.push_back(CameraPairSound::steps(camLaddersRight, camLaddersRightVia3, AudioLib::rockRun));
    for (const auto& [from, to] : {
             Pair{camLaddersRightVia3, camLaserRightControl},
             Pair{camLaddersRightVia3, camRightLaser},
             Pair{camCenter, camPortal},
             Pair{camPortal, camPortalInside},
         })
        sounds.push_back(CameraPairSound::steps(from, to, AudioLib::rockWalk));
    initMovementSounds(std::move(sounds));
}

// Events

void Level50::onEveryEvent(InteractionEventType type) {
    // All four boards receive the event, whichever view is current.
    for (Board& board : boards()) board.puzzle->process(type);
}

void Level50::onTap() {
    // The order matters. Slots are handled before the doors and emitters that read them, so a key
    // set by this tap takes effect at once. The portal key is taken back only when placeKey
    // returned false; otherwise the tap that sets the key could also remove it.
    followZooms(zooms);
    portal.enterIfTapped();
    takeItems();
    useKeySlots();
    openSlotDoors();
    switchEmitters();
    if (!portal.placeKey(Quest::UseKey)) portal.takeKeyBack();
    meltTheDrift();
}

// A key can be taken only once its board's door stands open.
void Level50::takeItems() {
    // openSolvedBoards makes the item usable in the same step that starts the door, so the
    // animation test is what holds the prize back until the door has stopped. The quest is solved
    // only if takeItem succeeds.
    for (const Board& board : boards())
        if (board.item->focused && !isAnimating(board.door) && CameraControls::takeItem(board.kind))
            solveQuest(board.quest);
}

// A filled slot gives its key back whatever is in hand; an empty one takes any of the three keys.
void Level50::useKeySlots() {
    for (std::size_t i = 0; i < keyInteractionAreas.size(); ++i) {
        if (!keyInteractionAreas[i]->focused) continue;
        // This case comes first and ends the turn for the slot, so a tap on a full slot never
        // swaps keys; it takes a second tap to put another in.
        if (keySlotCurrentKeys[i] != NoKey) {
            CameraControls::takeItem(keySlotCurrentKeys[i]);
            keySlotCurrentKeys[i] = NoKey;
            keyWorldElements[i]->visible = false;
            continue;
        }
        // The portal key is refused here, which keeps slot values within the range that fields
        // accepts.
        if (!usingItem(Items::Key1) && !usingItem(Items::Key2) && !usingItem(Items::Key3)) continue;
        Item* key = CameraControls::selectedItem();
        // The item's own scene object, if it has one, is moved to the pose of the key shown in the
        // slot.
        if (SceneObject* object = key->sceneItem ? key->sceneItem->gameObject.get() : nullptr) {
            object->setPosition(keyWorldElements[i]->gameObject->position());
            object->setRotation(keyWorldElements[i]->gameObject->rotation());
        }
        keyWorldElements[i]->visible = true;
        // The id is read before removeUsedItem, while the selection still stands.
        keySlotCurrentKeys[i] = key->itemId;
        CameraControls::removeUsedItem();
    }
}

void Level50::openSlotDoors() {
    for (const SlotDoor& group : slotDoors) {
        if (!filled(group.slots)) continue;
        stampNow(group.door, 1);
        group.zoom->usable = true;
        // Locking the slots keeps the keys in place while the door moves; giveKeysBack returns
        // them afterwards. Without the lock a tap could pull one out midway, and the group would
        // no longer count as filled.
        for (int slot : group.slots) keyInteractionAreas[std::size_t(slot)]->usable = false;
    }
}

// An emitter shines while all its slots hold keys, and its lever is freed from behind its little door.
void Level50::switchEmitters() {
    const auto emitter = [](bool powered, Element* beam, Element* sphere, Element* lever, Element* handleDoor) {
        if (!powered) {
            // This runs on each tap, so the sound is tied to the beam still being visible. It
            // plays when the beam goes out and not on later taps with the slots still empty.
            if (beam->visible) AudioPlayer::play(sphere->soundCustom);
            beam->visible = false;
            lever->usable = false;
            stampNow(handleDoor, -1);
            return;
        }
        beam->visible = true;
        stampNow(handleDoor, 1);
        lever->usable = true;
    };
    emitter(filled({LeftLaserSlots.begin(), LeftLaserSlots.end()}), laserBeamLeft, laserLeftSphere, leverLaserLeft,
            doorLaserLeftHandle);
    // Laser slots belong to no entry in slotDoors, so their keys are not handed back
    // automatically: they stay, and the emitter with them, until tapped out.
    emitter(filled({RightLaserSlot}), laserBeamRight, laserRightSphere, leverLaserRight, doorLaserRightHandle);
}

// The portal's key, held over the drift in the hall, melts it and lays the third note bare; the key stays in hand.
void Level50::meltTheDrift() {
    if (!snowMiddle1->focused || !usingItem(Items::PortalKey)) return;
    stampNow(snowMiddle1, 1);
    note3->usable = true;
}

// The slot must hold a key, as nothing here checks for NoKey. giveKeysBack tests the whole group
// with filled before calling.
void Level50::TakeItem(int currentKey) {
    CameraControls::takeItem(keySlotCurrentKeys[std::size_t(currentKey)]);
    keySlotCurrentKeys[std::size_t(currentKey)] = NoKey;
    keyWorldElements[std::size_t(currentKey)]->visible = false;
}

void Level50::onUpdate() {
    if (!startCamWasTriggered) {
        startCamWasTriggered = true;
        // Done once, in the first update after the start: the view glides from camMain to
        // camCenter, and the stack is then limited from that point.
        CameraControls::pushCamera(camCenter, ElementList{camMainVia}, 0.65f);
        CameraControls::limitCameraStackFromHere();
    }
    if (wasStamped(doorRight) && !qSmallCheck) {
        qSmallCheck = true;
        solveQuest(Quest::OpenLaserDoor);
    }
    // The portal's door counts once it stands open: a door that only rose ajar and sank back has not opened.
    if (isAtEnd(doorPortal, 0.01f) && !qBigChecK) {
        qBigChecK = true;
        solveQuest(Quest::OpenPortalDoor);
    }
    // The calls follow the light: relays set the receivers' beams, settling sets the receivers'
    // angles, and only then are the two doors judged, so they see this update's values.
    flashLasersAtStart();
    openSolvedBoards();
    lightRelays();
    settleReceivers();
    // While the left receiver's lever is held, the laser door is left as it is, so sweeping past
    // its stop neither opens nor shuts it.
    if (!leverReciverLeft->focused) openLaserDoor();
    openPortalDoor();
    giveKeysBack();
    pulseFlame();
    // Once the portal key's item is hidden, its scene object is brought to the flame's place. Only
    // x is compared, to skip the write when it is already there.
    if (!item_portalKey->visible) {
        SceneObject& key = *item_portalKey->gameObject;
        const Vec3 flame = flamePlaced->gameObject->position();
        if (std::abs(key.position().x - flame.x) >= 0.01f) key.setPosition(flame);
    }
    portal.update();
}

// Every beam is cast once as the level starts, and then all go dark until their keys are set.
void Level50::flashLasersAtStart() {
    if (lasersWereOnForOneFrame) return;
    const ElementList beams{laserBeamLeft,       laserBeamRight,   laserBeamRightMiddle,
                            laserBeamLeftMiddle, laserBeamLeftTop, laserBeamRightTop};
    if (!laserTurnedOnAtStart) {
        setVisible(beams, true);
        laserTurnedOnAtStart = true;
    }
    if (!lasersWereOnForOneFrame && laserTurnedOnAtStart) {
        setVisible(beams, false);
        lasersWereOnForOneFrame = true;
    }
}

void Level50::openSolvedBoards() {
    for (const Board& board : boards()) {
        // A door already stamped is passed over, so each board pays out once and moving its stones
        // afterwards does not shut the door.
        if (wasStamped(board.door) || !board.puzzle->isSolved()) continue;
        board.item->usable = true;
        stampNow(board.door, 1);
    }
}

// A beam aimed at its relay lights the relay's beam and the receiver's below it.
void Level50::lightRelays() {
    const auto relay = [](const Element* beam, const Element* sphere, Element* relayBeam, Element* receiverBeam) {
        // With an aim of 0.3 and a reach of 0.05, a sphere at 0.32 lights its relay and one at
        // 0.40 does not. The test is repeated each update, so turning the lever away darkens both
        // beams again.
        if (beam->visible && closeEnough(sphere->current, EmitterAim, EmitterReach)) {
            if (relayBeam->visible) return;
            setVisible({relayBeam, receiverBeam}, true);
            // The cache is dropped only on the change from dark to lit; the early return above
            // avoids doing it on every update.
            CameraControls::invalidateLaserCache();
            return;
        }
        setVisible({relayBeam, receiverBeam}, false);
    };
    // The sides cross at the relay: the left emitter lights the right top beam but the left
    // receiver's beam, and the right emitter mirrors it.
    relay(laserBeamLeft, laserLeftSphere, laserBeamRightTop, laserBeamLeftMiddle);
    relay(laserBeamRight, laserRightSphere, laserBeamLeftTop, laserBeamRightMiddle);
}

// A receiver's lever let go glides to its nearest stop, and the receiver turns with it.
void Level50::settleReceivers() {
    const auto settle = [](Element* lever, const Hotspots& stops, Element* receiver) {
        // A held lever is driven by onDrag instead, so the two never pull against each other.
        if (lever->focused) return;
        // The step scales with frame time: at 0.02 seconds and a speed of 0.75 it is 0.015.
        moveTowardsHotspot(lever, pickHotspot(lever, stops), LevelTime::deltaTime * laserReceiverSnapSpeed);
        // Keeps the committed value level with the glide, so it does not stay at the point where
        // the finger let go.
        lever->commited = lever->current;
        receiver->current = lever->current;
    };
    // The stops differ because the left receiver serves two targets, 0.5 for the laser door and 1
    // for the floor stones, while the right one is only ever tested against 1.
    settle(leverReciverLeft, laserReceiverHotspots3, laserReciverLeft);
    settle(leverReciverRight, laserReceiverHotspots2, laserReciverRight);
}

void Level50::openLaserDoor() {
    // The left receiver cannot rest at 0.5 and 1 together, so turning it on to the floor stones
    // shuts this door and closes the way to the third board.
    if (!laserBeamLeftMiddle->visible || !closeEnough(laserReciverLeft->current, LaserDoorStop)) {
        if (doorRight->current != 0) stampNow(doorRight, -1);
        rightZoomInside->usable = false;
        return;
    }
    // The zoom's usable flag doubles as the record that the door has been sent open, so the stamps
    // below run once per opening.
    if (rightZoomInside->usable) return;
    stampNow(doorRight, 1, 0.5f);
    stampAll({hiderLeft, hiderRight}, 0.7f);
    // These floor stones are what openPortalDoor tests for height. They are not stamped back when
    // the laser door shuts, so the portal side can be worked on after the receiver turns away.
    stampAll({laserHiter4, laserHiter5}, 0.4f);
    rightZoomInside->usable = true;
    // The cut is shown once, and only to a player standing at the left control; opening the door
    // from another view leaves it for later.
    if (!laserDoorActionCamShown && CameraControls::getCurrentCamera() == camLaserLeftControl) {
        laserDoorActionCamShown = true;
        reward({.camera = camLaserLeftControlAction, .duration = 2});
    }
}

void Level50::openPortalDoor() {
    const auto complete = [](const Element* receiver, const Element* beam, const Element* floorStone) {
        // A side counts only with all three at once: receiver at 1, its beam lit, and its floor
        // stone above 0.1.
        return closeEnough(receiver->current, FloorStop) && beam->visible && floorStone->current > FloorStoneRisen;
    };
    const bool left = complete(laserReciverLeft, laserBeamLeftMiddle, laserHiter4),
               right = complete(laserReciverRight, laserBeamRightMiddle, laserHiter5);
    if (left && right) {
        // Nothing to start if the door is moving or already up. This also means that a door still
        // sinking finishes before it is raised again.
        if (isAnimating(doorPortal) || closeEnough(doorPortal->current, 1)) return;
        stampNow(doorPortal, 1, 0.5f);
        portalZoom->usable = true;
        stampAll({hiderLeft, hiderRight}, 1);
        stampAll({laserHiter5, laserHiter4}, 1, 0.5f);
        showPortalDoorFrom();
        return;
    }
    if (left || right) {
        portalZoom->usable = false;
        // The limit of 0.3 sits just above the ajar height of 0.25, so a door held ajar stays in
        // this branch. If one side is lost with the door at 1, it is stamped shut and sinks; once
        // below 0.3 the stamp is cleared and it is eased to 0.25 instead.
        if (doorPortal->current < 0.3f) {
            unstamp(doorPortal);
            stateTowards(doorPortal, PortalDoorAjar, 0.1f);
        } else {
            stampNow(doorPortal, -1);
        }
        if (closeEnough(doorPortal->current, 0, 0.001f)) showPortalDoorFrom();
        return;
    }
    // With neither side lit the door sinks. The small margin stops a door at rest from being
    // stamped on each update.
    if (doorPortal->current > 0.01f) {
        stampNow(doorPortal, -1);
        portalZoom->usable = false;
    }
}

// Each control shows the portal's door once, from over the hall, when its beam has moved it.
void Level50::showPortalDoorFrom() {
    // From any other view this does nothing and leaves both flags unset, so the cut remains
    // available.
    const Element* here = CameraControls::getCurrentCamera();
    if (here == camLaserLeftControl && !leftPortalDoorCameraShown) {
        reward({.camera = camLaserLeftControlActionMain, .duration = 2});
        leftPortalDoorCameraShown = true;
    } else if (here == camLaserRightControl && !rightPortalDoorCameraShown) {
        reward({.camera = camLaserRightControlAction, .duration = 2});
        rightPortalDoorCameraShown = true;
    }
}

// A door's keys come back to the hand once it stands open.
void Level50::giveKeysBack() {
    for (const SlotDoor& group : slotDoors) {
        // Emptying the slots makes filled false, so the keys are returned once. The animation test
        // waits for the door to stop.
        if (!filled(group.slots) || !wasStamped(group.door) || isAnimating(group.door)) continue;
        for (int slot : group.slots) TakeItem(slot);
    }
}

void Level50::pulseFlame() {
    if (!flamePlaced->visible) return;
    // The flame swings between its two ends: it is turned round only near 0 or 1, and the running
    // move is left alone in between.
    if (flamePlaced->current < 0.01f)
        stampNow(flamePlaced, 1);
    else if (flamePlaced->current > 0.99f)
        stampNow(flamePlaced, -1);
}

void Level50::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const float travel = CameraControls::difference.y * DragGain;
    if (doorLeft->focused && !wasStamped(doorLeft)) {
        stateOffset(doorLeft, travel, commit);
        // The committed value is tested, not the current one, so the door opens on release and not
        // while it is being pulled.
        if (doorLeft->commited > DoorLeftOpensAbove) {
            stampNow(doorLeft, 1);
            doorLeft->usable = false;
            leftZoomInside->usable = true;
        }
    }
    for (const auto& [lever, turned] :
         {std::pair{leverLaserLeft, laserLeftSphere}, std::pair{leverReciverLeft, laserReciverLeft},
          std::pair{leverLaserRight, laserRightSphere}, std::pair{leverReciverRight, laserReciverRight}}) {
        if (!lever->focused) continue;
        stateOffset(lever, travel, commit);
        // The emitters' spheres are set only here, so they keep the exact angle the lever is left
        // at; the receivers go on to glide to a stop.
        turned->current = lever->current;
    }
}

void Level50::fields(SaveBlock& block) {
    block.fields(startCamWasTriggered, laserDoorActionCamShown, lasersWereOnForOneFrame, laserTurnedOnAtStart,
                 qSmallCheck, qBigChecK);
    // The slots' places and keys are the level's own, which its start has bound; others are damage.
    ownElementList(block, ElementList(keyInteractionAreas.begin(), keyInteractionAreas.end()));
    ownElementList(block, ElementList(keyWorldElements.begin(), keyWorldElements.end()));
    // Allows -1 to 2: an empty slot or one of the three keys. The portal key, 3, is out of range.
    block.ranged(keySlotCurrentKeys, NoKey, int(Items::Key3));
    block.field(laserReceiverSnapSpeed);
    // The speed multiplies each settling step, so at zero the levers would not move and below zero
    // the step would turn negative.
    block.require(laserReceiverSnapSpeed > 0, "the receivers' levers would never come to rest");
    for (Board& board : boards()) board.puzzle->fields(block);
    block.fields(leftPortalDoorCameraShown, rightPortalDoorCameraShown);
}

} // namespace tolvane
