#include "levels/episode5/157/Level157.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

bool near(const Element* element, float value) {
    return LevelBase::closeEnough(element->current, value);
}

/// One flip counts when the paddle has crossed the middle the way that its count asks for next: out on even counts,
/// back on odd ones. The lamp lights on the last.
void countFlip(int& phase, const Element* paddle, int flips, Element* lamp) {
    if (phase >= flips) return;
    const bool out = paddle->current > 0.5f, back = paddle->current < 0.5f;
    if (phase % 2 == 0 ? !out : !back) return;
    if (++phase == flips) LevelBase::stampNow(lamp, 4, 0);
}

} // namespace

// The door of the tiki shrine and the three paddles behind it.

void Level157::dragI1(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 d = CameraControls::difference;
    if (doorI1Target->focused) stateOffset(DoorI1, d.y * 0.4f, commit);
    // The paddles are held while the handle is away from rest.
    for (Element* paddle : {I1Paddle0, I1Paddle1, I1Paddle2})
        if (paddle->focused && near(I1Handle, 0)) stateOffset(paddle, d.y * -0.7f, commit);
    if (I1Handle->focused) stateOffset(I1Handle, d.x * 0.4f, commit);
}

void Level157::updateI1() {
    if (!doorI1Target->focused) {
        snapToHotspot(DoorI1, hotspots1, 2);
        // Once the door is nearly open the grip is let go for good, and the door swings home.
        if (DoorI1->current > 0.9f) {
            doorI1Target->usable = false;
            zoomI1->usable = true;
        }
    }

    for (Element* paddle : {I1Paddle0, I1Paddle1, I1Paddle2})
        if (!paddle->focused) snapToHotspot(paddle, hotspots1, 2);
    countFlip(I1PuzzlePhase0, I1Paddle0, I1PaddleFlips[0], I1Highlight0);
    countFlip(I1PuzzlePhase1, I1Paddle1, I1PaddleFlips[1], I1Highlight1);
    countFlip(I1PuzzlePhase2, I1Paddle2, I1PaddleFlips[2], I1Highlight2);

    // The handle goes as far as the paddles that stand out let it: the last paddle first, then the middle one, then
    // the first.
    const bool out2 = near(I1Paddle2, 1), out1 = near(I1Paddle1, 1), out0 = near(I1Paddle0, 1);
    I1Handle->max = !out2 ? 0.05f : !out1 ? 0.35f : !out0 ? 0.55f : 1;

    const bool lampsLit = std::ranges::all_of(I1HighlightList, wasStamped);
    if (!I1Handle->focused) {
        if (lampsLit && I1Handle->max == 1) {
            snapToHotspot(I1Handle, hotspots1, 2);
            if (near(I1Handle, 1) && !wasStamped(TikiHouse_0)) solveI1();
        } else {
            moveTowardsHotspot(I1Handle, hotspots1[0], 5 * LevelTime::deltaTime);
            I1Handle->commited = I1Handle->current;
        }
    }
    if (lampsLit) stampOnce(I1Slider, 1, 0);
}

// The pulled handle sends the tiki house rolling off its heap, which the view from the beach shows.
void Level157::solveI1() {
    stampNow(TikiHouse_0, 1, 1);
    stampNow(TikiHouseHeap, 1, 1);
    reward({.camera = camMain, .delay = 0.5f, .quest = Quest::SolvePuzzleI1, .opens = {zoomTikkiHouse}});
}

} // namespace tolvane
