/*
 * Sets up level 72, answers its taps and drags, and saves its state. init puts the static state
 * back to its start, fills the lists that the puzzles work on and attaches the sounds. After that
 * onTap moves the camera, takes and places keys and opens doors, onDrag feeds the yard door,
 * levers, panels and boards, and onUpdate handles what changes without a touch. The parts speak to
 * each other through the stamps and positions of elements and through keySlotCurrentKeys: a
 * handler stamps a door, and wayOpen later reads that stamp to let the player through.
 */
#include "levels/episode2/72/Level72.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

using Items = Level72::Items;
using Type = InteractionEventType;

// The default reach of 70 serves nearly all of the level's stone sounds; the three flights pass
// 1000 instead.
Sound stoneSound(const SoundEffect& effect, float maxDistance = 70) {
    return soundOnce(effect, 50, maxDistance);
}

} // namespace

// The level's state is static and outlives a single play, so whatever a play can change has to be
// put back here. The puzzle lists are filled before their always lit tiles are stamped, because
// the stamping indexes into them.
void Level72::init() {
    initLevel();
    initQuests(quests, quests);
    check = true;
    currentFocusTile.clear();
    currentFocusButton.clear();
    lastLitTile = nullptr;
    setCameraType({camInt2_2, camMiddleDown}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);

    activatedPortalLevel = false;
    // The portal's light is a template under its back energy, the one that the key shows; it follows the placed key,
    // even after a restore.
    closePortalWithItsEffect(Portal, zadnji);
    Portal->usable = true;
    setVisible({item_portalKeyPlaced, prednji, zadnji}, false);
    secretLeverHolding = 0;

    litButtons1 = {};
    litButtons2 = {};
    litButtons3 = {};
    litTiles1 = {};
    litTiles2 = {};
    litTiles3 = {};

    // These three lists go together by index: 0 is the great door, 1 the yard's right door and 2
    // the right stairway. An entry of -1 means that the slot is empty.
    keyInteractionAreas = {placeKeyDoor, placeKeyDoor2, placeKey3};
    keyWorldElements = {item1Placed, item2Placed, item3Placed};
    keySlotCurrentKeys = {-1, -1, -1};
    setVisible(keyWorldElements, false);
    initItems(itemKinds);
    // The portal's key lies behind its cover until the last board opens it: the logic asks nothing of its pick-up, and
    // the cover alone would let a touch slip past its edge.
    item_pKey->usable = false;
    note3->usable = false;

    // The rest value 0.5 lies between LeverDown at 0.4 and LeverUp at 0.6, so an untouched lever
    // moves no flight.
    for (Element* lever : {lev1, lev2, lev3}) stateSet(lever, LeverRest);
    // The flights start at 0, 0.25 and 0.75, neither level within 0.1 nor close to it. The third
    // is already 0.5 and 0.75 away from the other two, more than the 0.3 of ApartBy.
    stateSet(stairs1, FlightStarts[0]);
    stateSet(stairs2, FlightStarts[1]);
    stateSet(stairs3, FlightStarts[2]);

    puzzle1Buttons = int1_List;
    puzzle1Connectors = dontLeaveList;
    puzzle2Buttons = int2_List;
    puzzle2Connectors = dontLeave2_List;
    puzzle3Buttons = int3_List;
    puzzle3Connectors = dontLeave3_List;
    for (const ElementList* lamps : {&puzzle1Buttons, &puzzle2Buttons, &puzzle3Buttons}) setHighlight(*lamps, LampGlow);

    puzzle1Tiles = p1LightList;
    puzzle2Tiles = p2LightList;
    puzzle3Tiles = p3LightList;
    for (const ElementList* tiles : {&puzzle1Tiles, &puzzle2Tiles, &puzzle3Tiles}) setHighlight(*tiles, LampGlow);
    // The flag and the stamp are set together, so that the stroke's record and the tile's look
    // agree from the start. The third board needs no such loop, as AlwaysLit3 is empty.
    for (int i : AlwaysLit1) {
        litTiles1[std::size_t(i)] = true;
        stampNow(puzzle1Tiles[std::size_t(i)], 1);
    }
    for (int i : AlwaysLit2) {
        litTiles2[std::size_t(i)] = true;
        stampNow(puzzle2Tiles[std::size_t(i)], 1);
    }

    stairsHotspot = regularHotspots(4);
    initSounds();
    registerPortalSounds(Portal, item_portalKeyPlaced, prednji);
}

void Level72::initSounds() {
    // Each element gets a sound made for it alone, not one shared by the list.
    const auto slide = [](Elements elements, const SoundEffect& effect, float maxDistance = 70) {
        for (Element* element : elements) element->soundSlide = stoneSound(effect, maxDistance);
    };
    const auto custom = [](Elements elements) {
        for (Element* element : elements) element->soundCustom = stoneSound(AudioLib::buttonActivate);
    };
    // A placed key has two sounds, one for being set in and one for its slide.
    const auto placed = [&](Element* key) {
        key->soundActivate = stoneSound(AudioLib::useSmall_01_T3);
        slide(key, AudioLib::rockSlide_03_T3);
    };
    slide(i1Hider, AudioLib::rockSlide_03_T3);
    placed(item1Placed);
    slide(doorBig1, AudioLib::rockSlide_05_T3);
    custom(int1_List);
    slide(doorBig2, AudioLib::rockSlide_05_T3);
    custom(int2_List);
    slide(doorMid, AudioLib::rockSlide_05_T3);
    custom(int3_List);
    slide({stairs1, stairs2, stairs3}, AudioLib::rockSlide_05_T3, 1000);
    slide(dooryLeft, AudioLib::rockSlide_05_T3);
    slide(p1Hider, AudioLib::rockSlide_03_T3);
    custom(p1LightList);
    placed(item2Placed);
    slide(doorYardRight, AudioLib::rockSlide_05_T3);
    placed(item3Placed);
    slide(stairsHider1, AudioLib::rockSlide_02_T3);
    slide(stairsLeft, AudioLib::rockSlide_05_T3);
    slide(stairsHider2, AudioLib::rockSlide_02_T3);
    slide(stairsRight, AudioLib::rockSlide_05_T3);
    slide(p3Hider, AudioLib::rockSlide_03_T3);
    custom(p2LightList);
    custom(p3LightList);

    const auto walk = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, loopingSound(effect, 50, 70));
    };
    const SoundEffect& stone = AudioLib::stoneWalk;
    // Each entry names the camera left, the camera reached and the steps heard between them. The
    // first has no camera to leave, as it is the arrival in the level.
    initMovementSounds({
        walk(nullptr, camMain, AudioLib::grassWalk),
        walk(camMain, camInt1, AudioLib::grassWalk),
        walk(camMain, camDoorBig, stone),
        walk(camDoorBig, camInt2, stone),
        walk(camInt2, camInt2_2, stone),
        walk(camInt2_2, camYardLeft, stone),
        walk(camYardLeft, camPuzzle1, stone),
        walk(camInt2_2, camDoorRightYard, stone),
        walk(camDoorRightYard, camMiddleDown, stone),
        walk(camMiddleDown, camPuzzle2, stone),
        walk(camMiddleDown, camItem3, stone),
        walk(camMiddleDown, camKey3, stone),
        walk(camMiddleDown, camPuzzle3, stone),
        walk(camInt2_2, camInt2_3, stone),
        walk(camInt2_3, camWheel, stone),
        walk(camWheel, camPortal, stone),
        walk(camPortal, camPortalFinish, stone),
    });
}

void Level72::onDrag(InteractionEventType type) {
    // The count is cleared before the handlers run, so holding time never carries over from one
    // drag to the next: two holds of 4 do not add up to the 6 that the niche asks for.
    if (type == Type::DragEnd) secretLeverHolding = 0;
    dragYardDoor(type);
    dragLevers(type);
    strokePanels(type);
    strokeBoards(type);
}

// The order matters. Ways are tried before doors are opened, so the tap that opens a door does not
// also go through it. Keys are placed before openWhatTheKeysOpen runs, so the same tap both sets
// the key and opens its door.
void Level72::onTap() {
    // This stands before the placing of the portal's key, so the tap that places it cannot finish
    // the level as well; that takes another tap on the portal.
    if (Portal->focused && item_portalKeyPlaced->visible) CameraControls::finishLevel(camPortalFinish);
    followTheWays();
    takeItems();
    useKeySlots();
    if (usingItem(Items::PortalKey) && portalKeyHit->focused) {
        CameraControls::removeUsedItem();
        setVisible({item_portalKeyPlaced, zadnji}, true);
        keepPortalEffectLit(item_portalKeyPlaced);
        solveQuest(Quest::PlacePortalKey);
    }
    openWhatTheKeysOpen();
    // The quest is solved only if takeItem reports success, and takeItem is not even called unless
    // the key is focused.
    if (item_pKey->focused && CameraControls::takeItem(Items::PortalKey)) solveQuest(Quest::Puzzle5);
}

void Level72::onUpdate() {
    // The flag lets the quest be solved once per start, although the flights may stay level for
    // many frames. The test comes before moveFlights, so it sees them as they stood before this
    // frame's move.
    if (flightsLevel() && check) {
        check = false;
        solveQuest(Quest::Stairs);
    }
    pulseFirstPanel();
    moveFlights();
    uncoverKeys();
    keepPortalEffectLit(item_portalKeyPlaced);
}

// The portal's key can be reached once the last board has opened its cover half way.
void Level72::uncoverKeys() {
    // This is polled on every frame instead of being tied to the moment when the board is solved,
    // so it needs only the cover's position. A key that is no longer visible is left alone.
    if (item_pKey->visible && !item_pKey->usable && p3Hider->current > 0.5f) item_pKey->usable = true;
}

bool Level72::wayOpen(const Zoom& way) {
    // A stamped door may still be on its way, so these ways open only when it has also stopped.
    // The ways that test the stamp alone open as soon as it is set.
    const auto through = [](const Element* door) { return wasStamped(door) && !isAnimating(door); };
    // The addresses of the zoom variables are compared, not the elements they point to. That works
    // only while a Zoom refers to the variable itself; a copied pointer would have its own
    // address, no test would match and every way would count as open.
    if (&way.target == &goEntranceZoom) return through(doorBig1);
    if (&way.target == &yardEntranceZoom) return through(doorBig2);
    if (&way.target == &goP1Zoom) return wasStamped(dooryLeft);
    if (&way.target == &goWheelZoom) return through(doorMid);
    if (&way.target == &goDownZoom) return through(doorYardRight);
    if (&way.target == &downLeftUpZoom) return wasStamped(stairsHider1);
    if (&way.target == &downRightUpZoom) return wasStamped(stairsHider2);
    return true;
}

void Level72::followTheWays() {
    for (const Zoom& way : zooms)
        if (way.target->focused && wayOpen(way))
            CameraControls::pushCamera(way.camera, ElementList(way.via.begin(), way.via.end()), way.speed);
    if (!goUpStairsZoom->focused) return;
    // Level flights win and lead to the portal. Otherwise the same tap leads to the niche, but
    // only if the third flight stands apart and sLeft is stamped. In between, for instance with
    // the third flight 0.2 from another, the tap does nothing.
    const Zoom* way = flightsLevel()                            ? &upToThePortal
                      : thirdFlightApart() && wasStamped(sLeft) ? &upToTheNiche
                                                                : nullptr;
    if (way) CameraControls::pushCamera(way->camera, ElementList(way->via.begin(), way->via.end()), way->speed);
}

// A key lies behind its cover until the cover is more than half open.
void Level72::takeItems() {
    if (i1Hider->current > 0.5f) pickUp(item_1, Items::Key1, Quest::Puzzle1);
    if (p1Hider->current > 0.5f) pickUp(item_2, Items::Key2, Quest::Puzzle3);
    // The third key goes by its cover's stamp instead of a position, and its pick-up is given no
    // quest.
    if (wasStamped(stairsHider1)) pickUp(item_pickup3, Items::Key3);
}

// Any key fits any slot. A slot that holds its key keeps it: a tap on it changes nothing, so that a second key is
// never swallowed by a slot whose door has already opened.
void Level72::useKeySlots() {
    // The placed key that appears belongs to the slot, not to the key used. Key2 put into the
    // first slot shows item1Placed and leaves keySlotCurrentKeys at {1, -1, -1}. As the keys count
    // from 0, no key can be mistaken for the -1 of an empty slot.
    for (std::size_t i = 0; i < keyInteractionAreas.size(); ++i) {
        if (!keyInteractionAreas[i]->focused || keySlotCurrentKeys[i] != -1) continue;
        for (Items key : {Items::Key1, Items::Key2, Items::Key3}) {
            if (!usingItem(key)) continue;
            if (i == 0) keyInteractionAreas[i]->usable = false;
            keyWorldElements[i]->visible = true;
            keySlotCurrentKeys[i] = int(key);
            CameraControls::removeUsedItem();
            // One key fills the slot, so the other kinds are not tried after it.
            break;
        }
    }
}

void Level72::openWhatTheKeysOpen() {
    if (keySlotCurrentKeys[0] != -1 && !isAnimating(doorBig1)) {
        stampNow(item1Placed, 1);
        stampNow(doorBig1, 1, 1);
        solveQuest(Quest::PlaceKey1);
    }
    // This runs on every tap, not just the one that places the key; the stamp on the door keeps
    // the opening and the quest from being repeated.
    if (keySlotCurrentKeys[1] != -1 && !wasStamped(doorYardRight)) {
        stampNow(item2Placed, 1);
        stampNow(doorYardRight, 1, 1);
        solveQuest(Quest::PlaceKey2);
    }
    if (keySlotCurrentKeys[2] != -1 && !wasStamped(stairsHider2)) {
        reward({.door = item3Placed, .camera = camActionStairsRight, .duration = 3, .delay = 1});
        // This stamp does double duty: it is the guard of this block, and wayOpen reads it to open
        // the way to the third board.
        stampNow(stairsHider2, 1, 2);
        stampNow(stairsRight, 1, 3);
        solveQuest(Quest::PlaceKey3);
    }
}

// Only the left door of the yard follows the finger, and only from before it; let go past half way it sinks.
void Level72::dragYardDoor(InteractionEventType type) {
    // Once the door has sunk it is no longer usable, so this test also ends all later drags on it.
    if (CameraControls::getCurrentCamera() != camYardLeft || !dooryLeft->usable) return;
    stateOffset(dooryLeft, CameraControls::difference.y * YardDoorGain, type == Type::DragEnd);
    // The offset is applied first, so the last bit of the drag still counts. Let go at 0.55 the
    // door is stamped down to 1; let go at exactly 0.5 or less it is not.
    if (type == Type::DragEnd && dooryLeft->current > YardDoorOpensAt) {
        stampNow(dooryLeft, 1);
        dooryLeft->usable = false;
    }
}

// The block holds the strokes as they stood, the keys in the slots and the third lever's count. Every array is the
// one that the level's start made; the last tile is one of the boards' or none.
void Level72::fields(SaveBlock& block) {
    // The same function serves saving and loading, and only the check below tells the two apart.
    block.fields(currentFocusButton, currentFocusTile);
    // The range runs from -1 for an empty slot to 2 for Key3, which keeps out PortalKey, as no
    // slot here takes it.
    block.ranged(keySlotCurrentKeys, -1, int(Items::Key3));
    block.field(lastLitTile);
    // A loaded tile is checked against the three lists that init filled, so init has to have run
    // before a load. No tile at all is accepted, since no stroke may have entered one yet.
    if (block.loading()) {
        const auto onABoard = [](const Element* tile) {
            for (const ElementList* tiles : {&puzzle1Tiles, &puzzle2Tiles, &puzzle3Tiles})
                if (std::ranges::count(*tiles, tile)) return true;
            return false;
        };
        block.require(!lastLitTile || onABoard(lastLitTile), "the last tile is no tile");
    }
    block.array(litButtons1);
    block.array(litButtons2);
    block.array(litButtons3);
    block.array(litTiles1);
    block.array(litTiles2);
    block.array(litTiles3);
    block.fields(activatedPortalLevel, secretLeverHolding);
}

} // namespace tolvane
