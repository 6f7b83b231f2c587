/*
 * Plays one level from the first view to the portal by sending taps, drags and item uses through a
 * `Player`, with the level's own elements and solution arrays as the source of what to do. The
 * helpers turn one puzzle gesture each into player calls, and `play` strings them together in the
 * one order the level allows. It moves on by waiting for conditions on the elements, such as a
 * lamp lit or a door at its end, before it touches what they open. Along the way it announces
 * quests and records clues that pair each puzzle with the views and notes that explain it. No
 * state is kept here between steps: everything is read back from the level, including where a knob
 * was last left.
 */
#include "levels/episode5/146/Level146.h"
#include "tools/player/Player.h"

#include <string>
#include <vector>

namespace tolvane {
namespace {

// Deriving from the level lets these static methods name its elements, quests and solution arrays
// directly. All of those used are static too, so no object of this type is made and the lambdas
// below need no capture to reach them.
struct Walkthrough146 : Level146 {
    static Vec3 where(const Element* element) { return element->gameObject->position(); }

    /// Sets each slider of the first flight on its stop of the code.
    static void setSliders(Player& player, std::span<const int> code) {
        const ElementList sliders = I1SliderList;
        // An entry of 0 to 3 becomes a slider value of 0, 1/3, 2/3 or 1. The cast comes before the
        // division, as 2 / 3 in whole numbers would give 0. The loop runs over the sliders, so the
        // code must hold at least as many entries.
        for (std::size_t i = 0; i < sliders.size(); ++i) player.slide(sliders[i], float(code[i]) / 3);
    }

    /// Pushes a ball along its channel to the hole, and lets it go there.
    static void pushBall(Player& player, Element* ball, const Element* hole) {
        player.press(ball);
        player.moveTo(where(hole), 2);
        player.release();
    }

    /// Whether a lane of the box goes on from this point in this direction.
    static bool goesOn(int box, const Element* point, Vec3 direction) {
        for (const Lane& lane : gearBoxes[std::size_t(box)].lanes) {
            const Vec3 way = normalized(where(lane.to) - where(lane.from));
            // Both directions have length one, so the dot product is the cosine of the angle
            // between them, and 0.9 allows about 25 degrees. A lane can be left from either end:
            // from its `to` end the way runs backwards, hence the negative test. Only lanes that
            // begin or end at the point are counted, not one that merely passes over it.
            if ((lane.from == point && dot(way, direction) > 0.9f) || (lane.to == point && dot(way, direction) < -0.9f))
                return true;
        }
        return false;
    }

    /// Takes the knob of a box along its lanes through these points and lets it go at the last, where it rests. Where
    /// the way turns at the end of a lane, a player pushes a little past the corner, against the end, and keeps
    /// pressing that way as they move on along the new lane; where it turns at a crossing, it just turns.
    static void driveKnob(Player& player, int box, std::initializer_list<const Element*> points) {
        constexpr float PastTheCorner = 0.1f, StillPressing = 0.25f;
        Element* knob = gearBoxes[std::size_t(box)].knob;
        const std::vector<const Element*> way(points);
        player.press(knob);
        // The way is measured from where the knob stands now, so the points given must begin with
        // the next one it can reach, not with its resting place.
        Vec3 from = where(knob), aside{}, turnedFrom{};
        for (std::size_t k = 0; k < way.size(); ++k) {
            const Vec3 to = where(way[k]), along = normalized(to - from);
            // Only the part of the offset across the new lane is kept, so the knob is not sent
            // past or short of the point. Going up and then right at a corner, the first target is
            // 0.1 above the corner; on the lane to the right that 0.1 stays and 0.25 is added,
            // giving 0.35 above. If the way then turns down, the upward 0.35 is removed here.
            aside -= along * dot(aside, along);
            aside += turnedFrom * StillPressing;
            turnedFrom = {};
            if (k + 1 < way.size()) {
                const Vec3 next = normalized(where(way[k + 1]) - to);
                // A dot product under 0.5 either way means a real turn, neither straight on nor
                // back. If a lane goes on ahead, pushing past the point would lead into it instead
                // of against an end, so the offset is left alone.
                if (std::abs(dot(next, along)) < 0.5f && !goesOn(box, way[k], along)) {
                    aside += along * PastTheCorner;
                    turnedFrom = along;
                }
            }
            player.moveTo(to + aside, 2);
            // The bare point is kept, without the offset, so that the next direction follows the
            // lane and is not skewed by the push.
            from = to;
        }
        player.release();
        // The knob must have lost focus before this returns, since the next drive presses the same
        // element again. Drives that follow each other with no lamp to wait for rely on this and
        // the pause below.
        player.waitUntil([knob] { return !knob->focused; }, "the knob is let go");
        player.wait(0.6f);
    }

    static void waitLit(Player& player, const Element* lamp) {
        player.waitUntil([lamp] { return closeEnough(lamp->current, 1); }, "the lamp is lit");
    }

    static void play(Player& player) {
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camMain; }, "the walk in from the sea");
        player.aside();
        player.tap(note1);

        player.quest(Quest::MakeStairsDown_SolveBasementPuzzle_GetPortalKey);
        player.tap(zoomStairs1);
        player.clue({.question = "The top step's riser has four cells with dots, beside a little drum. The vault "
                                 "under the terrace has four drums with dots round them. How must the drums be turned "
                                 "to open the chest under them?",
                     .puzzle = camI2,
                     .shownIn = {camStairs1},
                     .answer = "From the left, the faces with five, five, two and no dots turned to the front",
                     .notes = {"t5level5Note1"}});
        player.slide(I2hintSlider, 1);
        player.back();
        player.tap(zoomI1);
        player.clue({.question = "The slab by the foot of the stairs has four sliders, each with four stops, and two "
                                 "plaques under them. How must the sliders stand to lower the stairs into the pit?",
                     .puzzle = camI1,
                     .shownIn = {camI1},
                     .answer = "From the left: at the top, one stop down, two stops down, at the bottom (the knobs "
                               "falling to the right, as on the plaque with the falling stairs)",
                     .notes = {"t5level5Note1"}});
        setSliders(player, stairsDownCorrect);
        // The door must have been set going and have arrived; the first alone would already hold
        // while it is still moving.
        player.waitUntil([] { return wasStamped(stair1StepDoor) && isAtEnd(stair1StepDoor); }, "the vault is open");
        player.back();
        player.tap(zoomStairs1, zoomI2);
        const ElementList drums = I2rotatorList;
        // Each entry is divided by 6 as a float to give the drum's value, so an entry of 3 means
        // 0.5.
        for (std::size_t i = 0; i < drums.size(); ++i) {
            // A drag down turns a drum's front down, which brings the next face up into sight.
            const float wanted = float(stairsUnderCorrect[i]) / 6;
            player.slide(drums[i], drums[i], wanted, {0, -1});
        }
        player.waitUntil([] { return PortalKeyPickup->usable; }, "the chest is open");
        player.tap(PortalKeyPickup);

        player.quest(Quest::MakeStairsUp_SolveRotatorPuzzle1);
        // The chest was reached through two zooms, so a single step back would not lead to the
        // view that holds the sliders' zoom.
        player.backTo(camMain);
        player.tap(zoomI1);
        player.clue({.question = "How must the four sliders stand to raise the stairs to the terrace?",
                     .puzzle = camI1,
                     .shownIn = {camI1},
                     .answer = "From the left: at the bottom, two stops down, one stop down, at the top (the knobs "
                               "climbing to the right, as on the plaque with the rising stairs)",
                     .notes = {"t5level5Note1"}});
        setSliders(player, stairsUpCorrect);
        player.waitUntil([] { return zoomPlateau2->usable && closeEnough(stair1Step0->current, 0); },
                         "the stairs are up");
        player.back();
        player.tap(zoomStairs1, zoomPlateau2, zoomI3);
        // Half a turn lines the disc's channel up with the ball's.
        player.circle(I3Rotator, 0.5f);
        // The value counts whole turns, so 0 and 1 are the same position of the disc and either
        // may be read.
        player.waitUntil([] { return closeEnough(I3Rotator->current, 0) || closeEnough(I3Rotator->current, 1); },
                         "the channel is lined up");
        pushBall(player, I3Ball0, I3Hole);
        player.waitUntil([] { return wasStamped(pool); }, "the ball has dropped");

        player.quest(Quest::SolveRotatorPuzzle2);
        player.back();
        player.tap(zoomI4);
        const struct {
            float turn;
            Element* ball;
        } channels[] = {{0, I4Ball0}, {0.375f, I4Ball1}, {0.625f, I4Ball2}};
        for (const auto& [turn, ball] : channels) {
            // This is the shorter way round, as current less wanted, so its sign is opposite to
            // the change in value. From 0.375 to 0.625 it is -0.25; from 0.9 to 0 it is first 0.9,
            // then -0.1 after the correction. A disc already in place gives about 0 and is not
            // circled at all.
            float turns = I4Rotator->current - turn;
            if (turns > 0.5f) turns -= 1;
            if (turns < -0.5f) turns += 1;
            if (!closeEnough(turns, 0)) player.circle(I4Rotator, turns);
            const float wanted = turn;
            // The second test matters for the channel at 0, where the disc may come to rest
            // reading 1.
            player.waitUntil(
                [wanted] {
                    return closeEnough(I4Rotator->current, wanted) || closeEnough(I4Rotator->current, wanted + 1);
                },
                "the disc lines up the ball's channel");
            pushBall(player, ball, I4Hole);
            player.wait(0.6f);
        }
        player.waitUntil([] { return wasStamped(Door2); }, "the shrine's door opens");

        player.quest(Quest::SolveGearShiftPuzzle1_GetHandle);
        // The wait before ended when the door was set going; the box behind it is tapped only once
        // the door has arrived.
        player.waitUntil([] { return isAtEnd(Door2); }, "the shrine's door is down");
        player.tap(zoomP1);
        player.clue({.question = "The box in the shrine has a knob in slots and three lamps, numbered, at "
                                 "the ends of three slots. How is it solved?",
                     .puzzle = camP1,
                     .shownIn = {camP1},
                     .answer = "Rest the knob at lamp 1 (top), then at lamp 2 (bottom), then "
                               "at lamp 3 (right, then up)"});
        driveKnob(player, 0, {P1empty1});
        waitLit(player, P1highlight0);
        // Only the last point of a drive is a rest. The knob starts at `P1empty1`, where the
        // previous drive left it, and passes `P1empty0` without being let go.
        driveKnob(player, 0, {P1empty0, P1empty2});
        waitLit(player, P1highlight1);
        driveKnob(player, 0, {P1empty0, P1empty3, P1empty4});
        player.waitUntil([] { return handlePickup->usable; }, "the cabinet is open");
        player.tap(handlePickup);

        player.quest(Quest::PlaceHandle_ClimbUp);
        player.backTo(camPlateau2);
        player.tap(zoomStairs2);
        player.use(Items::Handle, handleTarget);

        player.quest(Quest::SolveGearShiftPuzzle2);
        player.slide(handlePlaced, 1);
        player.waitUntil([] { return isAtEnd(stair2Step2); }, "the second stairs are up");
        player.tap(zoomPlateau3);
        player.tap(zoomP2hint);
        player.clue({.question = "The slab on the right of the terrace draws a pattern of slots with numbers at their "
                                 "ends. The box on the left has a knob in slots of that pattern and five lamps. How is "
                                 "the box solved?",
                     .puzzle = camP2,
                     .shownIn = {camP2hint},
                     .answer = "Rest the knob at the ends in the order of the numbers: first the middle slot's top, "
                               "then its bottom, then the far right slot's top, then the top and then the bottom of "
                               "the slots at the first crossing",
                     .notes = {"t5level5Note2"}});
        player.back();
        player.tap(zoomP2);
        driveKnob(player, 1, {P2empty2});
        waitLit(player, P2highlight0);
        driveKnob(player, 1, {P2empty1, P2empty3});
        waitLit(player, P2highlight1);
        // Each drive sets out from the last point of the one before, here `P2empty3`, so these
        // calls cannot be reordered or dropped singly. The lamps' indices are not the order of the
        // rests: 0, 1, 4 and 2 light in turn, and the rising stairs stand for the fifth.
        driveKnob(player, 1, {P2empty1, P2empty0, P2empty6, P2empty7});
        waitLit(player, P2highlight4);
        driveKnob(player, 1, {P2empty6, P2empty0, P2empty4});
        waitLit(player, P2highlight2);
        driveKnob(player, 1, {P2empty0, P2empty5});
        player.waitUntil([] { return wasStamped(stair3Step0); }, "the last stairs rise");

        player.aside();
        player.back();
        player.tap(note2Rock0);
        player.waitUntil([] { return note2->usable; }, "the rock has rolled aside");
        player.tap(note2);
        player.tap(zoomP2hint);
        player.clue({.question = "Under the sign of a page, the slab draws the same pattern with another order of "
                                 "numbers. What does it open, and how?",
                     .puzzle = camP2,
                     .shownIn = {camP2hint},
                     .answer = "Rest the box's knob at the ends in that order: the middle slot's bottom, the bottom "
                               "and then the top at the first crossing, the far right slot's top, and the middle "
                               "slot's top; the drawer under the box opens with the third page",
                     .notes = {"t5level5Note2"}});
        player.back();
        player.tap(zoomP2);
        // The knob still rests at `P2empty5` from the first solution, and this way begins there.
        // No lamp is awaited during this second order; its five rests show their result only in
        // the drawer.
        driveKnob(player, 1, {P2empty0, P2empty1, P2empty3});
        driveKnob(player, 1, {P2empty1, P2empty0, P2empty5});
        driveKnob(player, 1, {P2empty0, P2empty4});
        driveKnob(player, 1, {P2empty0, P2empty6, P2empty7});
        driveKnob(player, 1, {P2empty6, P2empty0, P2empty1, P2empty2});
        player.waitUntil([] { return note3->usable && isAtEnd(note3Door); }, "the drawer is out");
        player.tap(note3);

        player.quest(Quest::SolveGearShiftPuzzle3_PlacePortalKey);
        player.back();
        player.tap(zoomStairs3, zoomP3);
        player.clue({.question = "The door at the top has a box with a knob in slots and six lamps; over the box a "
                                 "plaque draws the slots with numbers at their ends. How is the door opened?",
                     .puzzle = camP3,
                     .shownIn = {camP3},
                     .answer = "Rest the knob at the ends in the order of the numbers: the left slot's top, the "
                               "right slot's top, the bottom at the middle crossing, the left slot's bottom, the top "
                               "at the middle crossing, and the right slot's bottom",
                     .notes = {"t5level5Note2"}});
        driveKnob(player, 2, {P3empty1, P3empty2});
        waitLit(player, P3highlight0);
        driveKnob(player, 2, {P3empty1, P3empty0, P3empty6, P3empty7});
        waitLit(player, P3highlight5);
        driveKnob(player, 2, {P3empty6, P3empty0, P3empty5});
        waitLit(player, P3highlight4);
        driveKnob(player, 2, {P3empty0, P3empty1, P3empty3});
        waitLit(player, P3highlight1);
        driveKnob(player, 2, {P3empty1, P3empty0, P3empty4});
        waitLit(player, P3highlight3);
        // The sixth rest has no wait for its lamp, as the door reaching its end already proves the
        // whole order was taken.
        driveKnob(player, 2, {P3empty0, P3empty6, P3empty8});
        player.waitUntil([] { return isAtEnd(Door3); }, "the door at the top is down");
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The walkthrough above is local to this file, so this specialization for level 146 is how other
// code reaches it.
template <>
void walkThrough<146>(Player& player) {
    Walkthrough146::play(player);
}

} // namespace tolvane
