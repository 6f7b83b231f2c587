// The islands on their columns, the panels in their rooms, and the water course that runs over them.
#include "levels/episode5/162/Level162.h"

#include "levels/common/Gestures.h"
#include "levels/common/Rewards.h"

#include <algorithm>

namespace tolvane {
namespace {

/// The islands rise and sink at a third of their travel a second once let go.
constexpr float IslandGlide = 1;
/// The handle of the turning panel glides home at this, and the middle takes a second to turn over.
constexpr float HandleGlide = 1;
/// The button panel's handle, sliding its covers, glides to its stops at this.
constexpr float CoverGlide = 2;
/// Buttons go down in a quarter of a second, and all spring back up as fast.
constexpr float ButtonSpeed = 4;
/// How long the water's close-ups last, when they start, and how they blend.
constexpr float WaterShown = 2, WaterDelay = 0, WaterBlend = 0.5f;
/// The widths of the button panel's covers: the left one grows from nothing as the handle goes up, the right one
/// shrinks to nothing.
constexpr Vec3 CoverShut{1.02f, 1, 1}, CoverAway{0, 1, 1};

bool at(const Element* element, float value) {
    return LevelBase::closeEnough(element->current, value);
}

bool down(const Element* button) {
    return at(button, 1);
}

} // namespace

bool Level162::I1TurnedOverNow() {
    return angleBetween(I1FlipRotationAtStart, I1FrameRotator->gameObject->rotation()) > I1TurnedOver;
}

int Level162::firstOpenGap() {
    const Element* placed[] = {pipe0Placed, pipe1Placed, rimPlaced};
    for (int gap = 0; gap < 3; ++gap)
        if (!placed[gap]->visible) return gap;
    return -1;
}

// The water effects are no elements: they follow the markers of the outlets, which a stamp opens and closes.
void Level162::followFountains() {
    const Ref<SceneObject>* fountains[] = {&fountainParticle0, &fountainParticle1, &fountainParticle2};
    for (std::size_t k = 0; k < particleEmptyList.size(); ++k)
        if (SceneObject* fountain = fountains[k]->get())
            fountain->setPosition(particleEmptyList[k]->gameObject->position());
}

// Each island follows its column, also while the column is held.
void Level162::raiseIslands() {
    for (std::size_t t = 0; t < I0ColumnList.size(); ++t) {
        Element* column = I0ColumnList[t];
        if (!column->focused) snapToHotspot(column, hotspots3, IslandGlide);
        stateSet(islandList[t], column->current);
    }
}

// A crossing is open where two islands stand level, a ladder where the next stands a third higher; the rooms open at
// their own island's heights, and the room of the second island where it stands two thirds above the first.
void Level162::openIslandWays() {
    const float first = island0->current, second = island1->current, third = island2->current;
    zoomI1->usable = closeEnough(first, 1);
    zoomI2->usable = closeEnough(first, TwoThirds);
    zoomA1CrossLadder->usable = closeEnough(first, Third);
    zoomA1Cross->usable = closeEnough(first, 0);
    zoomB1CrossLadder->usable = closeEnough(first + Third, second);
    zoomB1Cross->usable = closeEnough(first, second);
    zoomB3CrossLadder->usable = closeEnough(second + Third, third);
    zoomB3Cross->usable = closeEnough(second, third);
    zoomPortal->usable = closeEnough(third, 1) && wasStamped(Ladder0);
    zoomI3->usable = closeEnough(first + TwoThirds, second);
}

// The middle's turns are not saved: the side that it shows is read from its restored pose, so that the next turn
// goes on from there instead of jumping back to the start first. A turn that was running is told apart by how far it
// had come.
void Level162::seatI1Tiles() {
    if (!I1SetupPuzzleParents) return;
    I1SetupPuzzleParents = false;
    for (std::size_t t = 0; t < I1TileList.size(); ++t) {
        const int slot = I1PuzzleCurrent[t];
        Element* carrier = slot == 4 || slot == 5 ? I1Frame : I1FrameRotator;
        I1TileList[t]->gameObject->setParent(carrier->gameObject.get());
    }
    const Quat home = I1FlipRotationAtStart;
    const Quat over = home * Quat::euler(180, 0, 0);
    const Quat now = I1FrameRotator->gameObject->rotation();
    bool fromHome = angleBetween(home, now) <= 90;
    if (I1FlipTime != 0) {
        const float done = clamp01(LevelTime::time - I1FlipTime);
        fromHome = std::abs(angleBetween(now, nlerp(home, over, done))) <=
                   std::abs(angleBetween(now, nlerp(over, home, done)));
    }
    I1FlipStartRotation = fromHome ? home : over;
    I1FlipFinalRotation = fromHome ? over : home;
}

// Pulled home, the handle turns the middle over, unless two tiles are still trading places: then it waits there.
void Level162::pullI1Handle() {
    if (I1Handle->focused || wasStamped(I1Frame)) return;
    if (!I1Handle->usable) {
        stateTowards(I1Handle, 0, HandleGlide);
        return;
    }
    snapToHotspot(I1Handle, hotspots1, HandleGlide);
    if (!at(I1Handle, 1) || swap.isExchanging()) return;
    I1FlipTime = LevelTime::time;
    I1Handle->usable = false;
    swap.dropPick();
    setUsable(I1TileList, false);
}

void Level162::turnI1Middle() {
    if (I1FlipTime == 0) return;
    const float elapsed = LevelTime::time - I1FlipTime;
    I1FrameRotator->gameObject->setRotation(nlerp(I1FlipStartRotation, I1FlipFinalRotation, clamp01(elapsed)));
    if (elapsed <= 1) return;
    const bool turnedOver = I1TurnedOverNow();
    for (const int slot : I1FaceA)
        I1TileList[std::size_t(PieceSwap::pieceOn(I1PuzzleCurrent, slot))]->usable = !turnedOver;
    for (const int slot : I1Fixed) I1TileList[std::size_t(PieceSwap::pieceOn(I1PuzzleCurrent, slot))]->usable = true;
    for (const int slot : I1FaceB)
        I1TileList[std::size_t(PieceSwap::pieceOn(I1PuzzleCurrent, slot))]->usable = turnedOver;
    I1FlipTime = 0;
    std::swap(I1FlipStartRotation, I1FlipFinalRotation);
    I1Handle->usable = true;
}

void Level162::checkI1() {
    const auto shows = [](std::span<const int> layout) {
        for (std::size_t t = 0; t < I1TileList.size(); ++t) {
            const int wanted = layout[std::size_t(I1PuzzleCurrent[t])];
            if (wanted != -1 && wanted != I1PuzzleValues[t]) return false;
        }
        return true;
    };
    if (!std::ranges::any_of(I1Layouts, shows) || wasStamped(I1Frame) || swap.isPicked()) return;
    solveQuest(Quest::RaiseIsland1_SolvePuzzleI1);
    stampNow(I1Frame, 1, 0.5f);
    startTheWater();
}

// The water runs from the turned panel along its course and is lost at the first gap still open.
void Level162::startTheWater() {
    switch (firstOpenGap()) {
    case 0:
        CameraControls::showActionCamera(camI1Cinema0, WaterShown, WaterDelay, WaterBlend);
        stampNow(particleEmpty0);
        break;
    case 1:
        CameraControls::showActionCamera(camI1Cinema1, WaterShown, WaterDelay, WaterBlend);
        stampNow(particleEmpty1);
        break;
    default:
        CameraControls::showActionCamera(camI1Cinema2, WaterShown, WaterDelay, WaterBlend);
        if (rimPlaced->visible && !wasStamped(Ladder0)) {
            stampNow(Ladder0, 1, 0.5f);
            zoomPortal->usable = true;
        } else {
            stampNow(particleEmpty2);
        }
    }
}

void Level162::letTheWaterThrough(Element* camera) {
    const bool through = firstOpenGap() < 0 && wasStamped(I1Frame) && !wasStamped(Ladder0);
    if (!through) return;
    stampNow(Ladder0, 1, 0.5f);
    zoomPortal->usable = true;
    CameraControls::showActionCamera(camera, WaterShown, WaterDelay, WaterBlend);
}

// Once the water runs, it is lost at the first gap that is still open, wherever the last piece went in.
void Level162::openFirstGap() {
    if (!wasStamped(I1Frame)) return;
    const int gap = firstOpenGap();
    if (gap >= 0) stampNow(particleEmptyList[std::size_t(gap)]);
}

void Level162::checkI2() {
    for (std::size_t u = 0; u < I2TileList.size(); ++u)
        if (I2PuzzleValues[u] != I2PuzzleValues[std::size_t(I2PuzzleCurrent[u])]) return;
    if (!stampOnce(I2Frame, 1, 0.5f)) return;
    rimPickup->usable = true;
}

// A button that goes down before the one that comes before it in the order sends them all back up.
void Level162::runI3() {
    if (!I3Handle->focused) snapToHotspot(I3Handle, hotspots5, CoverGlide);
    for (Element* cover : {I3Hide, I3HideR, I3HideL}) stateSet(cover, I3Handle->current);
    I3HideL->gameObject->setLocalScale(lerp(CoverAway, CoverShut, I3HideL->current));
    I3HideR->gameObject->setLocalScale(lerp(CoverShut, CoverAway, I3HideR->current));
    bool allDown = true;
    for (std::size_t b = 0; b < I3ButtonList.size(); ++b) {
        if (!down(I3ButtonList[b])) {
            allDown = false;
            continue;
        }
        const auto place = std::ranges::find(I3PuzzleCorrect1, int(b)) - std::begin(I3PuzzleCorrect1);
        if (place > 0 && !down(I3ButtonList[std::size_t(I3PuzzleCorrect1[place - 1])]))
            stampAll(I3ButtonList, -ButtonSpeed);
    }
    if (allDown && stampOnce(I3Door, 1, 0.5f)) PortalKeyPickup->usable = true;
}

// Held between its stops at two thirds and the top, which no release leaves it at, the middle column opens the doors
// of the third page after a while.
void Level162::holdForNote3() {
    const float height = I0Column1->current;
    if (height < Note3Low || height > Note3High) note3Time = LevelTime::time;
    if (LevelTime::time <= note3Time + Note3Hold || wasStamped(note3Door0)) return;
    stampAll(note3DoorList);
    note3->usable = true;
}

// Each piece closes its gap and the outlet there; the water then runs on to the next gap, or through to the ladder.
void Level162::placePieces() {
    if (placeAnyItem({Items::Pipe0, Items::Pipe1}, pipe0Target, pipe0Placed)) {
        stampNow(particleEmpty0, -1, 0.5f);
        solveQuest(Quest::GetPipe1_PlacePipe1);
        letTheWaterThrough(camI1Cinema2);
        openFirstGap();
    } else if (placeAnyItem({Items::Pipe0, Items::Pipe1}, pipe1Target, pipe1Placed)) {
        stampNow(particleEmpty1, -1, 0.5f);
        solveQuest(Quest::GetPipe2_PlacePipe2);
        letTheWaterThrough(camI1Cinema2);
        openFirstGap();
    }
    if (placeItem(Items::Rim, I3PipeTarget, rimPlaced)) {
        stampNow(particleEmpty2, -1, 0.5f);
        letTheWaterThrough(CameraControls::getCurrentCamera());
        openFirstGap();
    }
}

// The panel's tiles trade places only while its middle stands still; a blank cannot be picked first. Sent to another
// tile's slot, a tile takes that tile's carrier too, so that it turns with the face that it now stands on.
void Level162::tapI1() {
    if (wasStamped(I1Frame) || !at(I1Handle, 0) || I1FlipTime != 0) return;
    swap.settings.space = PieceSwap::Space::World;
    const PieceSwap::Rules rules{.mayPick = [](int tile) { return I1PuzzleValues[std::size_t(tile)] != 0; }};
    if (!swap.tap(I1TileList, I1PuzzleCurrent, rules)) return;
    SceneObject* picked = swap.swap1->gameObject.get();
    SceneObject* partner = swap.swap2->gameObject.get();
    SceneObject* pickedParent = picked->parent();
    picked->setParent(partner->parent());
    partner->setParent(pickedParent);
}

void Level162::tapI2() {
    if (wasStamped(I2Frame) || Elements(I2TileList).focusedIndex() < 0) return;
    swap.settings.space = PieceSwap::Space::Local;
    swap.tap(I2TileList, I2PuzzleCurrent);
}

} // namespace tolvane
