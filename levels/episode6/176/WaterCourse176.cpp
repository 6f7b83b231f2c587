/*
 * Solving the stands gives way to the discs, and turning the discs through their stages releases
 * the water, which then runs down stretch by stretch. runWater starts a stretch when the one above
 * has arrived and its door is open, while updateLocks starts water2 and water4. driftNote follows
 * the same stretches with the pieces of a note. Progress lives in the elements' own stamps and in
 * a few counters, so the updates can be repeated without starting anything twice.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/176/Level176.h"

#include <algorithm>

// The stands that hold the discs, the spring that the discs start, and the water's way down.
namespace tolvane {
namespace {

// Shared by the note, water6 and the portal's light, so a change here alters the pace of all
// three.
constexpr float DriftSpeed = 0.2f;

// Parts and wanted stops are compared pair by pair, and lists of different lengths never match.
// AnyStop accepts whatever stop its part is on.
bool standOn(Elements parts, std::span<const int> wanted, const Hotspots& stops) {
    return std::ranges::equal(parts, wanted, [&](const Element* part, int stop) {
        return stop == Level176::AnyStop || LevelBase::pickHotspotIndex(part, stops) == stop;
    });
}

} // namespace

// Each stand passes its own counter as stage. One call adds at most one stage, and the lamps show
// it from the next call on. Once stage equals StandStages, turning the rotators changes nothing
// more.
void Level176::updateStand(Elements rotators, Elements lamps, Element* slab, int& stage, Stops first, Stops second) {
    lightFirst(lamps, stage);
    if (stage < StandStages && standOn(rotators, stage == 0 ? first : second, hotspots8)) ++stage;
    if (stage == StandStages) stampOnce(slab, 1, 0.5f);
    snapReleased(rotators, hotspots8);
}

// Either disc fits either axle.
void Level176::placeDisc(Element* target, Element* placed) {
    if (!placeAnyItem({Items::BigDisc0, Items::BigDisc1}, target, placed)) return;
    if (!allVisible({BigDisc0Placed, BigDisc1Placed})) return;
    stampNow(BigPuzzleDoor, 1, 0.5f);
    stampNow(buttonBigFrame, 1, 1);
}

// index is 0 or 1, and 1 - index is the other disc, which turns along in the same or the opposite
// sense.
void Level176::turnDisc(InteractionEventType type, int index) {
    Element* const discs[] = {BigDisc0Placed, BigDisc1Placed};
    if (!discs[index]->focused) return;
    const float turn = dragRotate(type, discs[index]);
    const float otherTurn = bigPuzzleInput == SameSense ? turn : -turn;
    stateOffset(discs[1 - index], otherTurn, true);

    // This must come before the return for finished stages: the note needs water0 at its end, and
    // water0 starts only when all stages are done. Turning back takes turns off the count.
    note3Current += turn;
    if (std::abs(note3Current) > Note3Turns && isAtEnd(water0)) stampOnce(note3a, DriftSpeed);

    if (bigPuzzlePhase == DiscStages) return;
    const auto& senses = discSenses[bigPuzzlePhase];
    // Both discs must turn in the senses of the stage. With senses 1 and -1, a turn of 0.1 counts
    // only if the other disc gets -0.1. A wrong turn, or none, leaves the bar as it is.
    if (turn * float(senses[index]) <= 0 || otherTurn * float(senses[1 - index]) <= 0) return;
    Element* bar = BigPuzzleProgressList[bigPuzzlePhase];
    stateOffset(bar, std::abs(turn) / TurnsPerStage, true);
    if (isAtEnd(bar)) ++bigPuzzlePhase;
}

void Level176::updateSpring() {
    constexpr float FullScale = 100;
    // When all stages are done no index matches, so every highlight goes off.
    for (int i = 0; i < DiscStages; ++i) switchTo(BigPuzzleHighlightList[i], i == bigPuzzlePhase);
    springBack(buttonBig);
    for (Element* bar : BigPuzzleProgressList)
        bar->gameObject->setLocalScale({FullScale, FullScale, FullScale * bar->current});
}

// Each stretch waits for the one above it and for its door. The locks release the two that are missing here.
void Level176::runWater() {
    // stampOnce is true only on the call that starts the stretch. Afterwards this branch fails and
    // the chain moves on, so one call starts at most one stretch.
    if (bigPuzzlePhase == DiscStages && stampOnce(water0)) {
        solveAndShow(Quest::PlaceDiscs_SolveBigPuzzle, camA1Cinema, 2.5f);
    } else if (allAtEnd({water0, DoorA1}) && stampOnce(water1)) {
        stampNow(WI1Plug, 1, 0.5f);
    } else if (allAtEnd({water2, Door1Hab2}) && stampOnce(water3)) {
        stampNow(WI2Plug, 1, 0.5f);
    } else if (allAtEnd({water4, Door1A3}) && !wasStamped(water5)) {
        stampNow(water5);
    } else if (allAtEnd({water5, DoorHab3}) && stampOnce(water6, DriftSpeed)) {
        stampNow(Portal, DriftSpeed);
    }
}

// True in the frame in which the lock opens.
bool Level176::updateLock(Element* pole, Element* plug, Elements cubes, Element* released) {
    if (!plug->focused) snapToHotspot(pole, hotspots1, 2);
    setUsable(cubes, isAtEnd(pole));
    snapReleased(cubes, hotspots4);

    const int stop = pickHotspotIndex(cubes[0], hotspots4);
    // Any stop will do if all three cubes share it. A held cube does not count, so dragging one
    // past the right stop opens nothing.
    const bool linedUp = standOn(cubes, std::array{stop, stop, stop}, hotspots4) && cubes.focusedIndex() < 0;
    // stampOnce comes last because it starts the water; tested earlier, it would do so with the
    // lock still shut. It also lets the lock open only once.
    if (!linedUp || !isAtEnd(plug) || !stampOnce(released, 1, 0.5f)) return false;
    stampNow(plug, -1, 1);
    stampNow(pole, -1, 0.5f);
    return true;
}

void Level176::updateLocks() {
    if (updateLock(WI1Pole, WI1Plug, WI1CubeList, water2)) {
        solveQuest(Quest::SolvePuzzleWI1);
        // With the door already open the water runs straight on, so the camera shows the next
        // stretch, and for longer.
        const bool runsOn = isAtEnd(Door1Hab2);
        CameraControls::showActionCamera(runsOn ? camA2Cinema : camW1Cinema, runsOn ? 2.5f : 1.5f, 0.5f);
    }
    if (updateLock(WI2Pole, WI2Plug, WI2CubeList, water4)) solveAndShow(Quest::SolvePuzzleWI2, camW2Cinema);
}

// What looks like one paper is a relay of pieces, each shown from when the one before it has arrived.
void Level176::driftNote() {
    if (!BigDisc0Placed->focused && !BigDisc1Placed->focused) note3Current = 0;

    const struct {
        Element* piece;
        bool free;
        float speed = DriftSpeed;
    } relay[] = {
        {note3b, isAtEnd(water1)},         {note3c, isAtEnd(water1)}, {note3cC, note3cC->focused, 0.5f},
        {note3d, isAtEnd(water2)},         {note3e, isAtEnd(water2)}, {note3f, isAtEnd(water3)},
        {note3fF, note3fF->focused, 0.3f}, {note3g, isAtEnd(water4)}, {note3h, isAtEnd(water5)},
    };
    note3a->visible = !isAtEnd(note3a);
    const Element* before = note3a;
    for (const auto& [piece, free, speed] : relay) {
        // A piece shows only between the arrival of the one before it and its own, so the note is
        // in one place at a time. While it is not free, it waits there in sight.
        piece->visible = isAtEnd(before) && !isAtEnd(piece);
        if (piece->visible && free) stampOnce(piece, speed);
        before = piece;
    }

    if (isAtEnd(note3h) && !wasStamped(note3)) note3->visible = true;
    if (note3->visible && isAtEnd(water6) && stampOnce(note3, DriftSpeed)) note3->usable = true;
}

} // namespace tolvane
