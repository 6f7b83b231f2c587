/*
 * Runs the tenth level: init sets the starting state, onDrag and onTap turn input into animations,
 * and onUpdate works out the rest from the elements' positions. Timed key presses, grids of tiles
 * and a beam open the doors, the flap and the clamps. Much of the progress lives in the elements
 * themselves, such as conductorPlaced->visible or a door's current, which other methods read as
 * conditions. Conditions that stay true are guarded by stampOnce, so their quest or reward comes
 * once. The laser timer, the press starts and the press histories go through fields.
 */
#include "levels/episode1/10/Level10.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

// The true passed on is the loop flag. Volume comes last, so a caller that sets it must give both
// distances too.
Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

// The item has to be the one in use and the target has to be hit by the same tap. The template
// accepts a level's own item enum.
template <ItemId Id>
bool usedOn(Id item, const Element* target) {
    return LevelBase::usingItem(item) && target->hit;
}

float frameTime() {
    return Time::delta();
}

/// A key, its two lights, the presses it remembers and what its figures open.
struct Device {
    Element* button;
    // A reference to the level's own signal, so a start written through a temporary Device
    // survives until the next drag event. It is -1 while the key is not held.
    float& start;
    Element* shortLight;
    Element* longLight;
    // A key with one figure leaves the second span empty, which remember skips.
    std::span<float> histories[2];
};

/// The newest press goes to the end, and the oldest falls out.
void remember(std::span<float> history, float press) {
    if (history.empty()) return;
    std::shift_left(history.begin(), history.end(), 1);
    history.back() = press;
}

/// A stored press: a duration, or -1 where there has been none.
void press(SaveBlock& block, float& value) {
    block.field(value);
    block.require(value == -1 || value >= 0, "a press has a negative length");
}

// The length is stored in front of the presses. When a save is read, count is overwritten by the
// stored number, and a history of another length is refused before its values are taken.
template <std::size_t N>
void history(SaveBlock& block, std::array<float, N>& presses) {
    int count = int(N);
    block.field(count);
    block.require(count == int(N), "a key remembers another number of presses");
    for (float& value : presses) press(block, value);
}

} // namespace

// Compares oldest press with first signal, and so on to the newest. A history is as long as its
// figure, so wrong presses need no reset: with three signals, a false start is pushed out by the
// next three presses. Each range includes its lower bound and excludes its upper one.
bool Level10::matches(std::span<const float> presses, std::span<const Signal> figure) {
    if (presses.size() != figure.size()) return false;
    for (std::size_t i = 0; i < figure.size(); ++i)
        if (presses[i] < lowerBound(figure[i]) || presses[i] >= upperBound(figure[i])) return false;
    return true;
}

// The grid must show the reverse of the signs in hintMap: a positive entry wants the tile below
// 0.1, a negative one wants it above 0.9. A tile still moving, say at 0.5, fails either way, and
// so does an entry of 0.
bool Level10::showsRow(const ElementList& grid, int row) {
    for (int i = 0; i < BoardStones; ++i) {
        const float wanted = hintMap[std::size_t(row * BoardStones + i)], value = grid[std::size_t(i)]->current;
        if (!(value < 0.1f && wanted > 0) && !(value > 0.9f && wanted < 0)) return false;
    }
    return true;
}

void Level10::init() {
    initLevel();
    // The help shows the quests in the order of their list, so they are opened in that order too.
    initQuests(quests, openOrder);
    initItems(itemKinds);
    itemAltObjects[int(Items::Pole)] = item_poleInventory;
    itemAltObjects[int(Items::Plank)] = item_plankInventory;
    pullerHotspots = regularHotspots(1);
    setAxis({rotatorHint, rotatorHint2, rotatorHint3}, {0, 1, 0}, RepeatMode::Repeat);
    setCameraType({camStep1, camStep2, camRight3}, CameraType::LookX100);
    camInsideTurn->cameraType = CameraType::LookX360;

    // -1 means the laser has not been switched on; placing the conductor stamps the timer.
    showLaser = -1;
    artifact->usable = false;
    // Both wait for the ending: onUpdate swaps chestKey for button4 once the key has turned.
    setVisible({chestKey, button4}, false);
    note3->usable = false;
    // The key stays in the portal as its fourth button: its socket goes, and the light stays on once the key has gone.
    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    // Set after valley has assigned the whole object and before init runs. placeTheKey hides the
    // socket instead.
    portalEnding.socketCloses = false;
    portalEnding.init();

    setHighlight(jList, 1);
    setHighlight(gList, 1);
    setHighlight(hList, 1);
    setHighlight(blinkShortList, -1);
    setHighlight(blinkLongList, -1);
    setHighlight({button, button2, button3}, 1);

    // -1 marks a key that is not held. readPresses takes it as the cue to note a new start, so 0
    // would not do here.
    signal1 = signal2 = signal3 = signal4 = -1;
    for (std::span<float> presses :
         {std::span<float>(signals1), std::span<float>(signals3), std::span<float>(signals2A),
          std::span<float>(signals2B), std::span<float>(signals4)})
        std::ranges::fill(presses, -1.0f);

    setVisible({conductorPlaced, conductorPowerActive, plankPlaced, polePlaced}, false);
    // The pole stays out of reach until openClamps releases it.
    item_pole->usable = false;
    initSounds();

    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandWalk},
                             {step1, AudioLib::sandWalk},
                             {step2, AudioLib::sandWalk},
                             {sim1, AudioLib::sandWalk},
                             {stepRight1, AudioLib::sandWalk},
                             {sim3, AudioLib::sandWalk},
                             {stepRight2, AudioLib::sandWalk},
                             {zoomHint, AudioLib::sandWalk},
                             {stepRight3, AudioLib::sandRun},
                             {sim2, AudioLib::sandRun},
                             {stepRight4, AudioLib::sandRun},
                             {stepRight5, AudioLib::sandRun},
                             {step3, AudioLib::sandWalk},
                             {zoomC1, AudioLib::sandWalk},
                             {step4, AudioLib::sandWalk},
                             {zoomC2, AudioLib::sandWalk},
                             {stepLeft1, AudioLib::sandRun},
                             {lookoutZoom, AudioLib::stoneWalk},
                             {insideTurnAround, AudioLib::sandWalk},
                             {zoomLeft3, AudioLib::sandRun},
                             {zoomC3, AudioLib::sandWalk},
                             {zoomLeft4, AudioLib::sandWalk},
                             {zoomLeft5, AudioLib::stoneRun},
                         });
    CameraControls::pushCamera(camMain);
}

void Level10::initSounds() {
    for (const ElementList* grid : {&jList, &gList, &hList}) setActivateSound(*grid, AudioLib::stoneClick);
    for (Element* door : {doorStraight, doorLeft, gate2, doorLeft4, doorRight1, doorRight2, doorRight3, doorRight4})
        door->soundSlide = looping(AudioLib::hugeStoneSlide);
    rotatorHint->soundLoop = looping(AudioLib::stoneCaseSlide, 0, 8);
    for (Element* marker : {rotatorHint2, rotatorHint3}) marker->soundLoop = looping(AudioLib::stoneCaseSlide, 0, 9);
    for (Element* light : blinkShortList) light->soundActivate = Sound(AudioLib::lightSignalShort, 0.5f);
    for (Element* light : blinkLongList) light->soundActivate = Sound(AudioLib::lightSignalLong, 0.5f);
    for (Element* puller : {puller1, puller2}) puller->soundSlide = looping(AudioLib::stoneSlide, 5, 10);
    // The board's columns click one after the other, left to right.
    for (int i = 0; i < BoardStones; ++i) {
        // Three columns give starts of 0, 0.15 and 0.3. Stone 4 is in column 1, so its delay lies
        // between 0.15 and 0.25.
        const float from = 0.15f * float(i % 3);
        bList[std::size_t(i)]->soundSlide = Sound::delayed(AudioLib::stoneClickLong, from, from + 0.1f);
    }
    conductorPlaced->soundActivate = Sound(AudioLib::stoneScrew, false, 60.0f, 80.0f);
    for (Element* beam : {rayBounce, rayBounceBad, rayPass}) {
        beam->soundLoop = looping(AudioLib::laserLoop, 50, 65, 0.8f);
        beam->soundActivate = Sound(AudioLib::laserTurnOn, 0.8f);
    }
    receiver->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.5f);
    item_pole->soundActivate = Sound(AudioLib::dropMetalBar);
    polePlaced->soundActivate = Sound(AudioLib::putMetalPole, 0.5f);
    plankPlaced->soundActivate = Sound(AudioLib::putMetalPlank);
    pp1->soundActivate = Sound(AudioLib::stonePillarsCrashDelayed, 0.5f);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
}

// Drags

void Level10::onDrag(InteractionEventType type) {
    dragHandle(type, receiver, {0, ReceiverFactor});
    // One proxy drives both leaves with the same factor, so gate2 and gate3 move together and
    // other methods need to read only gate2.
    dragHandle(type, gate2Proxy, gate2, {0, GateFactor});
    dragHandle(type, gate2Proxy, gate3, {0, GateFactor});
    dragHandle(type, puller1, {0, PullerFactor});
    dragHandle(type, puller2, {0, PullerFactor});
    readPresses(type);
}

// A key measures how long it is held, on the application's clock, and shows the press as a short or a long light.
void Level10::readPresses(InteractionEventType type) {
    const Device devices[] = {
        {button, signal1, blinkShort1, blinkLong1, {signals1, {}}},
        {button2, signal2, blinkShort3, blinkLong3, {signals2A, signals2B}},
        {button3, signal3, blinkShort2, blinkLong2, {signals3, {}}},
        {button4, signal4, blinkShort4, blinkLong4, {signals4, {}}},
    };
    for (const Device& device : devices) {
        if (!device.button->focused) continue;
        // The key sinks at 4 per unit of time while held, and raiseButtons lifts it at 8 once it
        // is let go.
        stateOffset(device.button, 4 * frameTime(), true);
        // The first event of a press sets the start and later ones leave it alone. If DragEnd is
        // the first event seen, the duration is close to zero and counts as short.
        if (device.start == -1) device.start = Time::now();
        if (type != InteractionEventType::DragEnd) continue;
        const float duration = Time::now() - device.start;
        device.start = -1;
        // The middle key files each press in both of its histories, so its two figures are
        // followed side by side.
        for (std::span<float> presses : device.histories) remember(presses, duration);
        // A press of exactly LongPressFrom is already long. The light only gives the player
        // feedback; the figures are judged by matches on the duration itself.
        stampNow(duration >= 0 && duration < LongPressFrom ? device.shortLight : device.longLight, 5);

        // stampOnce stands last on purpose: it acts, so it may run only after the key and the
        // figure have been confirmed. The same order holds for the other doors below.
        if (device.button == button && matches(signals1, signals1Key) && stampOnce(doorRight1))
            solveQuest(Quest::OpenRightDoor1);
        if (device.button == button3 && matches(signals3, signals3Key) && stampOnce(doorRight2))
            solveQuest(Quest::OpenRightDoor2);
        // One press opens at most one of the middle key's two doors: the shorter figure is heard first.
        if (device.button == button2) {
            // Once doorRight3 has been opened, stampOnce refuses here and the second figure gets
            // its turn, even if the first still matches.
            if (matches(signals2A, signals2AKey) && stampOnce(doorRight3))
                solveQuest(Quest::OpenPoleAndPlankDoor);
            else if (matches(signals2B, signals2BKey) && stampOnce(doorRight4))
                solveQuest(Quest::OpenKeyDoor);
        }
        // This figure opens no door on the way but the flap, and the reward then makes note3
        // usable.
        if (device.button == button4 && matches(signals4, signals4Key) && stampOnce(flap, 1, 0.5f)) {
            reward({.camera = camLeftB, .duration = 2, .delay = 0.25f, .opens = {note3}});
        }
    }
}

// Taps

bool Level10::wayIsOpen() {
    if (insideTurnAround->focused) return gate2->current > 0.8f;
    const std::pair<const Element*, const Element*> barred[] = {
        {stepLeft1, doorLeft},    {stepRight1, doorRight1}, {stepRight2, doorRight2}, {step4, doorStraight},
        {stepRight5, doorRight4}, {zoomLeft4, doorLeft4},   {stepRight4, doorRight3},
    };
    for (const auto& [target, door] : barred)
        if (target->focused) return door->current > 0.9f;
    return true;
}

void Level10::onTap() {
    // A closed door stops only the camera move; the rest of the tap is still handled.
    if (wayIsOpen()) followZooms(zooms);
    const ElementList* tapped = nullptr;
    int index = -1;
    for (const ElementList* grid : grids())
        if (const int at = Elements(*grid).focusedIndex(); at >= 0) tapped = grid, index = at;
    if (tapped) {
        Element* tile = (*tapped)[std::size_t(index)];
        // The first tap plays a tile forwards and later taps reverse it: 1 becomes -1, then 1
        // again. Without the wasStamped test, an untouched tile would be given the negation of a
        // direction it never received.
        stampNow(tile, wasStamped(tile) ? -tile->direction : 1);
    }
    takeAndPlace();
    // The key can be taken only near the end of its fall, above 0.9, and the quest counts only if
    // takeItem succeeds.
    if (item_chestKeyFloor->focused && item_chestKeyFloor->current > 0.9f && CameraControls::takeItem(Items::Key))
        solveQuest(Quest::GetKey);
    portalEnding.enterIfTapped();
    placeTheKey();
}

// Handles the items in the order the puzzle needs: the pole goes in first and leaves placePole
// usable, since the plank is laid on the same spot. The visible flags double as the record of what
// has been placed, so an item cannot be placed twice.
void Level10::takeAndPlace() {
    if (usedOn(Items::Pole, placePole) && !polePlaced->visible) {
        polePlaced->visible = true;
        CameraControls::removeUsedItem();
        solveQuest(Quest::UsePole);
    } else if (usedOn(Items::Plank, placePole) && polePlaced->visible && !plankPlaced->visible) {
        placePole->usable = false;
        plankPlaced->visible = true;
        CameraControls::removeUsedItem();
        solveQuest(Quest::UsePlank);
    }
    // The plank laid over the pole is a lever: pressed down, it throws over the two pillars that hold the key.
    if (plankPlaced->focused) stampAll({item_chestKeyFloor, pp1, pp2, plankPlaced});
    pickUp(item_conductor, Items::Conductor, Quest::GetScrew);
    pickUp(item_pole, Items::Pole, Quest::GetPole);
    pickUp(item_plank, Items::Plank, Quest::GetPlank);
    if (usedOn(Items::Conductor, placeConductor) && !conductorPlaced->visible) {
        conductorPlaced->visible = true;
        placeConductor->usable = false;
        CameraControls::removeUsedItem();
        reward({.camera = camLookLaserActivated, .duration = 1, .delay = 0.3f});
        // Starts the wait that showBeam checks; the beam appears 0.75 later.
        stampTimer(showLaser);
        conductorPowerActive->visible = true;
        conductorPowerInactive->visible = false;
        solveQuest(Quest::UseScrew);
    }
}

void Level10::placeTheKey() {
    if (portalEnding.placeKey(Quest::UseKey)) placeKey->visible = false;
}

// Frames

void Level10::onUpdate() {
    fadeLights();
    moveGate();
    showBeam();
    openClamps();
    openGridDoors();
    raiseButtons();
    snapPullers();
    setBoard();
    stateOffset(rotatorHint, 0.2f * frameTime(), true);
    stateOffset(rotatorHint2, 0.2f * frameTime(), true);
    stateOffset(rotatorHint3, -0.2f * frameTime(), true);
    // Once the key has turned in the gate, the gate's own key takes its place.
    if (isAtEnd(chestKey) && !button4->visible) {
        chestKey->visible = false;
        button4->visible = true;
    }
    portalEnding.update();
}

// A light flares when it is stamped and dies down as soon as it has reached its brightest.
void Level10::fadeLights() {
    for (const ElementList* lights : {&blinkShortList, &blinkLongList})
        for (Element* light : *lights)
            if (isAtEnd(light) && light->direction > 0) stampNow(light, -3);
}

// A gate that has been let go drifts to the nearer outcome: open above GateOpensAbove, shut below
// GateShutsBelow, and at rest in between. Both leaves follow gate2's position. While the proxy is
// held, the player's hand alone decides.
void Level10::moveGate() {
    if (gate2Proxy->focused) return;
    if (gate2->current > GateOpensAbove)
        for (Element* leaf : gateList) stateOffset(leaf, 0.5f * frameTime(), true);
    if (gate2->current < GateShutsBelow)
        for (Element* leaf : gateList) stateOffset(leaf, -0.5f * frameTime(), true);
}

void Level10::showBeam() {
    // Hiding all three first leaves at most one beam on show, chosen afresh from the gate and the
    // receiver, so no beam state has to be kept.
    setVisible({rayPass, rayBounce, rayBounceBad}, false);
    if (!waitForTimer(showLaser, 0.75f, false)) return;
    // GateShutBelow, where the gate blocks the beam, is a different constant from GateShutsBelow,
    // where moveGate starts to close it.
    if (gate2->current >= GateShutBelow)
        rayPass->visible = true;
    else if (receiver->current > 0.9f)
        rayBounce->visible = true;
    else
        rayBounceBad->visible = true;
}

// Asks for the same state as the good bounce in showBeam: receiver above 0.9 and gate shut. A
// change to either limit must be made in both. stampOnce comes last, so clamp1 is not used up
// before the other conditions hold.
void Level10::openClamps() {
    if (receiver->current <= 0.9f || gate2->current >= GateShutBelow || !conductorPlaced->visible ||
        !stampOnce(clamp1, 1, 1))
        return;
    reward({.camera = camOverview, .duration = 2.5f});
    stampAll({clamp2, item_pole}, 1, 1);
    item_pole->usable = true;
}

// A grid opens its door even while the player stands elsewhere, and the lookout's cut-away shows it once.
void Level10::openGridDoors() {
    Element* const cutAways[] = {camLookC1, camLookC2, camLookC3};
    for (std::size_t k : {2, 1, 0}) {
        // The row comes from the fixed pair in gridPullers, not from where the pullers stand now,
        // so a grid can be solved while the board shows another row.
        const int row = boardRow(gridPullers[k][0], gridPullers[k][1]);
        if (showsRow(*grids()[k], row) && stampOnce(gridDoors()[k], 0.5f, 0.2f))
            reward({.camera = cutAways[k], .duration = 1});
    }
}

void Level10::raiseButtons() {
    for (Element* key : {button, button2, button3, button4})
        if (!key->focused) stateOffset(key, -8 * frameTime(), true);
}

// A released puller glides to its chosen hotspot. setBoard picks by the same hotspots, so the
// board can turn to the new row before the puller has arrived.
void Level10::snapPullers() {
    for (Element* puller : pullerList)
        if (!puller->focused) moveTowardsHotspot(puller, pickHotspot(puller, pullerHotspots), 0.1f * frameTime());
}

void Level10::setBoard() {
    const int row = boardRow(pickHotspotIndex(puller1, pullerHotspots), pickHotspotIndex(puller2, pullerHotspots));
    // hintMap holds the rows one after another: stone 4 of row 1 is entry BoardStones + 4. Its
    // sign decides which way the stone moves and its size how fast.
    for (int j = 0; j < BoardStones; ++j)
        stateOffset(bList[std::size_t(j)], hintMap[std::size_t(row * BoardStones + j)] * frameTime(), true);
}

// The sequence of calls is the layout of the save, with signal3 ahead of signal2. Moving a line
// would make existing saves read into the wrong values.
void Level10::fields(SaveBlock& block) {
    block.field(showLaser);
    block.require(showLaser == -1 || showLaser >= 0, "the laser was switched on before the level began");
    block.field(signal1);
    history(block, signals1);
    block.field(signal3);
    history(block, signals3);
    block.field(signal2);
    history(block, signals2A);
    history(block, signals2B);
    block.field(signal4);
    history(block, signals4);
    // A press began on the application's clock, which starts again with the program: a key held when the game was
    // left is let go with it, and the press is not counted.
    if (block.loading()) signal1 = signal2 = signal3 = signal4 = -1;
}

} // namespace tolvane
