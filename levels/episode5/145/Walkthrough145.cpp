/*
 * Plays level 145 from the walk in to the tap on the portal, as a script of taps, slides and turns
 * on one player. The script runs strictly in order: it names a quest, shows the clue where there
 * is a puzzle, acts, and then mostly waits until the level's own elements show the result. Those
 * waits tie the steps together, since a later tap often needs a door, an item or a turn of the
 * temple that an earlier step brought about. The helpers before the script work out where a beam
 * must point, or repeat a gesture that has to be held or timed.
 */
#include "levels/episode5/145/Level145.h"
#include "tools/player/Player.h"

#include "engine/math/Functions.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tolvane {
namespace {

// Deriving from the level brings its elements, cameras and quests into scope by their bare names.
// Everything here is static and no object is made, so the script keeps no state of its own between
// steps.
struct Walkthrough145 : Level145 {
    // Reads the position at the moment of the call, so a result kept across a move of the element
    // goes stale. The element must not be null.
    static Vec3 where(const Element* element) { return element->gameObject->position(); }

    /// The value of the swinging beam at which it points from its pivot closest to the point.
    static float beamValueFor(Vec3 point) {
        const SceneObject& column = *LaserPlatformV1->gameObject;
        const Vec3 pivot = LaserVertical->gameObject->position();
        float best = 0.5f, nearest = Infinity;
        for (int step = 0; step <= 1000; ++step) {
            const float value = float(step) / 1000;
            // The value maps backwards onto the angle: 0 gives +7.5 degrees, 0.5 gives none and 1
            // gives -7.5. This has to match the way the level itself turns the beam, or the value
            // found will miss the point.
            const Vec3 way = column.rotation() * (Quat::euler(0, (0.5f - value) * 15, 0) * Vec3::left);
            // For two unit vectors the length of the cross product is the sine of the angle
            // between them, so 0 means dead on. It is 0 for the opposite direction too, which the
            // narrow swing keeps out of play as long as the point lies on the beam's side.
            const float off = length(cross(way, normalized(point - pivot)));
            if (off < nearest) nearest = off, best = value;
        }
        return best;
    }

    /// The ball's two values at which its beam points closest to the point.
    static Vec2 ballValuesFor(Vec3 point) {
        const Quat stand = LaserBallStand->gameObject->rotation();
        const Vec3 wanted = normalized(point - LaserBall->gameObject->position());
        Vec2 best{0.5f, 0.5f};
        float nearest = Infinity;
        // Both values are searched together because each bends the beam's direction: 201 by 201
        // pairs, each step being 0.15 degrees. That is some forty thousand trials for each call,
        // so it belongs once before a slide and not in a wait's condition.
        for (int i = 0; i <= 200; ++i)
            for (int j = 0; j <= 200; ++j) {
                const float tilt = float(i) / 200, turn = float(j) / 200;
                // At the middle of both ranges the angles are -2.5 and 90 degrees, and each value
                // swings its own angle by 15 degrees either way. The stand's rotation is applied
                // outside this one.
                const Quat q = Quat::euler((0.5f - tilt) * 30 - 2.5f, 0, (0.5f - turn) * 30 + 90);
                const float off = length(cross(stand * (q * Vec3::right), wanted));
                if (off < nearest) nearest = off, best = {tilt, turn};
            }
        return best;
    }

    /// Lays the ball's beam on a target of the grid, up or down first and then across.
    static void aimTheBall(Player& player, const Element* target) {
        const Vec2 values = ballValuesFor(where(target));
        player.slide(LaserBall, LaserBall, values.x, {0, 1});
        // The finger is on the ball again, but the value to be reached is now the stand's, so one
        // handle serves two elements.
        player.slide(LaserBall, LaserBallStand, values.y, {1, 0});
        // Past one half counts as lit here. Waiting for each target before the next aim is what
        // keeps the order of the grid.
        player.waitUntil([target] { return target->current > 0.5f; }, "the beam has lit " + target->name);
    }

    /// Sets a slab's shutter at a stop and presses its button, once for each stop.
    static void pressAt(Player& player, Element* blocker, Element* button, std::initializer_list<float> stops) {
        for (const float stop : stops) {
            // A shutter already at its stop is not dragged again, and the wait below then passes
            // at once.
            if (!closeEnough(blocker->current, stop)) player.slide(blocker, stop);
            player.waitUntil([blocker, stop] { return closeEnough(blocker->current, stop); }, "the shutter rests");
            player.tap(button);
            // A value of 0 alone also describes a button that has not moved yet, so the stamp and
            // the backward direction are asked for as well.
            player.waitUntil(
                [button] { return button->stamp >= 0 && closeEnough(button->current, 0) && button->direction < 0; },
                "the press is back");
            player.wait(0.6f);
        }
    }

    /// Holds the wheel, turned round to a value, for a while.
    static void holdTheWheel(Player& player, float value, float seconds) {
        // The handle is pressed before the finger moves out to the rim, so that the whole circling
        // is one drag, ended by the release at the bottom.
        player.press(SpinnerHandle);
        const Vec3 middle = where(SpinnerHandle);
        const Vec3 grip = where(SpinnerHandle) + Vec3{0, 0, 1.8f};
        // The angle is measured from the z axis towards x, the same way as the sine and cosine
        // below. The grip lies straight along z, so it starts at 0.
        float angle = maths::atan2(grip.x - middle.x, grip.z - middle.z);
        player.moveTo(grip);
        // Counter-clockwise from the start, the short way round to the last tenth of the turn.
        for (int step = 0;
             step < 400 && !(SpinnerHandle->current > value - 0.015f && SpinnerHandle->current < value + 0.015f);
             ++step) {
            // A step is 0.02 radians, about 0.003 of a turn, while the accepted band is 0.03 wide,
            // so a wheel that follows the finger cannot skip it. The 400 steps make 8 radians, a
            // little more than one full turn, after which the loop gives up and the hold begins
            // wherever the wheel stands.
            angle -= 0.02f;
            player.moveTo(middle + Vec3{maths::sin(angle), 0, maths::cos(angle)} * 1.8f, 8);
        }
        // The finger stays down for this time, as the wheel has to be held and not merely brought
        // to the value.
        player.wait(seconds);
        player.release();
    }

    // The order follows what each act yields: the key frees the wheel, the wheel turns the temple
    // to the side with the axe and the handle, the axe brings down the portal key, and the handle
    // lets the beam free the quarter turns that lead to the portal.
    static void play(Player& player) {
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camMain; }, "the walk in");

        player.aside();
        player.tap(zoomRotator, zoomTemple);
        player.tap(note1);

        player.quest(Quest::SolveUpLeftPuzzle);
        // Half way is enough of a drag; the wait that follows is for the door to reach its end
        // without the finger.
        player.slide(Door, 0.5f);
        player.waitUntil([] { return isAtEnd(Door); }, "the up door has sunk");
        player.tap(zoomTempleIn, zoomSlabP1);
        player.clue({.question = "The slab on the left has three circles in a column, a shutter that slides over them, "
                                 "a round press and a reset. Which circles must be lit, and how?",
                     .puzzle = camSlabP1,
                     .shownIn = {camSlabP1},
                     .answer = "The top and bottom circles lit, the middle one dark, as the plaque beside them draws: "
                               "slide the shutter to the middle, over the middle circle, and press once",
                     .notes = {"t5level7Note1"}});
        pressAt(player, P1Blocker, ButtonP1, {0.5f});
        player.waitUntil([] { return isAtEnd(PuzzleSlabDoorL); }, "the right slab's leaves are open");

        player.quest(Quest::SolveUpRightPuzzle_GetKey);
        player.back();
        player.tap(zoomSlabP2);
        player.clue({.question = "The slab on the right has four circles and a shutter that covers two of them. How "
                                 "are they lit as its plaque draws them?",
                     .puzzle = camSlabP2,
                     .shownIn = {camSlabP2},
                     .answer = "Lit, dark, lit, dark from the top: with the shutter in the middle press once (the top "
                               "and bottom circles light), then with the shutter at the top press again (the two lower "
                               "ones change)",
                     .notes = {"t5level7Note1"}});
        // A press changes the circles left uncovered. With the shutter in the middle, circles one
        // and four light; with it at the top, three lights and four goes dark, leaving lit, dark,
        // lit, dark.
        pressAt(player, P2Blocker, ButtonP2, {0.5f, 1});
        player.waitUntil([] { return keyPickUp->usable; }, "the key's cage has lifted");
        player.tap(keyPickUp);

        player.aside();
        player.back();
        player.tap(note2wall);
        player.waitUntil([] { return note2->usable && isAtEnd(note2wall); }, "the loose stone is aside");
        player.tap(note2);

        player.quest(Quest::PlaceKey_TurnTempleDown);
        player.backTo(camRotator);
        player.use(Items::Key, keyBase);
        player.waitUntil([] { return isAtEnd(SpinnerDoor2); }, "the wheel's lids are aside");
        player.circle(SpinnerHandle, 0.5f);
        player.waitUntil([] { return closeEnough(Temple->current, 0.5f); }, "the temple has turned half round");

        player.quest(Quest::SolveDownDoorPuzzle);
        player.tap(zoomTemple2);
        player.clue({.question = "The door of the side with two shells has two gears, a handle under each and a "
                                 "button between them. How do they open it?",
                     .puzzle = camTemple2,
                     .shownIn = {camTemple2},
                     .answer = "Turn the gears as the plaque over the panel draws them: the left one three quarters "
                               "round (the upper handle three stops to the right), the right one half round (the lower "
                               "handle two stops to the left), then press the button",
                     .notes = {"t5level7Note2"}});
        player.slide(Handle1, 0.75f);
        player.slide(Handle2, 0.5f);
        player.tap(ButtonDoor);
        player.waitUntil([] { return isAtEnd(Door2); }, "the down door has sunk");

        player.quest(Quest::SolveDownLeftPuzzle_GetAxe);
        player.tap(zoomTempleIn2, zoomSlabP3);
        player.clue({.question = "The slab on the left of this hall has five circles under a shutter that covers up to "
                                 "three of them. Which must be lit, and how?",
                     .puzzle = camSlabP3,
                     .shownIn = {camSlabP3},
                     .answer = "Slide the shutter down two stops, over the top two circles, and press: the lower three "
                               "light; then one stop further, over the top three, and press: the lower two go dark "
                               "again, and the middle one stays lit",
                     .notes = {"t5level7Note2"}});
        // The shutter's stops lie an eighth apart, so two stops down is 0.25 and three is 0.375.
        // The first press lights circles three to five, the second darkens four and five again.
        pressAt(player, P3Blocker, ButtonP3, {0.25f, 0.375f});
        player.waitUntil([] { return isAtEnd(AxeHolderLock); }, "the panel has swung aside");
        player.tap(Axe);

        player.quest(Quest::SolveDownRightPuzzle);
        player.back();
        player.tap(zoomSlabI2);
        player.clue({.question = "The panel on the right has three gears, a button under each, a handle and a button "
                                 "with a triangle. How are the gears set?",
                     .puzzle = camSlabI2,
                     .shownIn = {camSlabI2},
                     .answer = "As the plaque over the panel draws them, each chosen by the button under it and turned "
                               "by the handle: the left and right gears three quarters round, the middle one a "
                               "quarter; then press the triangle",
                     .notes = {"t5level7Note2"}});
        // The left gear takes the handle without its button being pressed first. After that the
        // same handle serves whichever gear was chosen last, so each button must come before its
        // slide.
        player.slide(HandleI2_3, 0.75f);
        player.tap(ButtonI2_2);
        player.wait(0.8f);
        player.slide(HandleI2_3, 0.25f);
        player.tap(ButtonI2_3);
        player.wait(0.8f);
        player.slide(HandleI2_3, 0.75f);
        // The triangle becoming usable is the check on all three gears.
        player.waitUntil([] { return ButtonI2_0->usable; }, "the gears stand right");
        player.tap(ButtonI2_0);
        player.waitUntil([] { return closeEnough(laserBeam2->current, 1); }, "the ball's beam is on");

        player.quest(Quest::SolveDownLaserPuzzle_GetHandle);
        player.back();
        player.inspect(zoomLaserBallHint);
        player.clue({.question =
                         "From the pulpit the ball's beam falls on a grid of nine targets over the door. In what "
                         "order must they be lit?",
                     .puzzle = camLaserBall,
                     .shownIn = {camLaserBallHint},
                     .answer = "As the path on the pulpit's front runs: top right, middle right, the middle, bottom "
                               "middle, bottom right",
                     .notes = {"t5level7Note2"}});
        // The ball is what one sees to climb to, so the tap lands on the ball itself: on its upper side, just
        // before the face turned to the hall, since its lamp faces the door.
        const Vec3 ball = where(LaserBall), eye = CameraControls::mainCamera->object().position();
        // The sum of the two unit vectors points midway between them. With the eye level with the
        // ball, that is 45 degrees up, and the tap lands about 0.57 above the centre and 0.57
        // towards the eye.
        player.tapOn(zoomLaserBall, ball + normalized(normalized(eye - ball) + Vec3::up) * 0.8f);
        for (const int place : laserGridCorrect) aimTheBall(player, LaserBallTarget_List[std::size_t(place)]);
        player.waitUntil([] { return isAtEnd(HandleLock0); }, "the handle's bars are drawn");
        player.back();
        player.tap(zoomLaserBallHint);
        player.tap(LaserTargetHandlePickUp);

        player.quest(Quest::UseAxe_GetPortalKey);
        player.backTo(camRotator);
        // The half turn is counted from where the wheel stands, so the same call that took the
        // temple from 0 to 0.5 now brings it back to 0.
        player.circle(SpinnerHandle, 0.5f);
        player.waitUntil([] { return closeEnough(Temple->current, 0); }, "the temple is back at the start");
        player.tap(zoomTemple, zoomTempleIn, zoomPortalKey);
        player.use(Items::Axe, PlankSupport1Target);
        player.wait(1);
        player.use(Items::Axe, PlankSupport2Target);
        player.waitUntil([] { return isAtEnd(PortalKeyPlatform); }, "the platform is down");
        player.tap(PortalKeyPickUp);

        player.quest(Quest::PlaceHandle_RaiseReceiver);
        player.back();
        player.tap(zoomStairs1L);
        player.use(Items::Handle, HandleSlot);
        player.slide(LaserHandlePlaced, 0.5f);

        player.quest(Quest::SolveUpLaserPuzzle);
        player.back();
        player.tap(zoomStairs1R);
        player.clue({.question = "The beam on the right column swings up and down. What must it do to free the wheel's "
                                 "quarter turns?",
                     .puzzle = camLaser1,
                     .shownIn = {camLaserTarget1},
                     .answer = "With the handle in the left column pushed half way up, so that the receiver's dish "
                               "faces the beam, swing the beam a little upwards onto the dish and hold it there until "
                               "the dish is lit",
                     .notes = {"t5level7Note3"}});
        // The dish's position is read as this call is made, so the handle has to be raised first;
        // aimed earlier, the beam would go to wherever the dish stood then.
        player.slide(LaserVertical, LaserVertical, beamValueFor(where(LaserVTarget)), {0, -1});
        player.waitUntil([] { return wasStamped(SwitchSide1) && isAtEnd(SwitchSide1); }, "the quarters are free");

        player.aside();
        player.backTo(camRotator);
        // The wheel is held at 0.85 but the temple comes to rest at 0.75, so the wait below asks
        // for the temple's value and not the wheel's.
        holdTheWheel(player, 0.85f, 3.5f);
        player.waitUntil([] { return closeEnough(Temple->current, 0.75f); }, "the temple rests at three quarters");
        player.tap(zoomPortal2);
        player.tap(note3);
        player.back();

        player.quest(Quest::TurnTempleMiddle_PlacePortalKey);
        // Half a turn on from 0.75 is 1.25, which wraps round to 0.25.
        player.circle(SpinnerHandle, 0.5f);
        player.waitUntil([] { return closeEnough(Temple->current, 0.25f); }, "the temple rests at a quarter");
        player.tap(zoomPortal1);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The level number picks this specialisation, the only way in from outside, since the struct above
// is local to this source.
template <>
void walkThrough<145>(Player& player) {
    Walkthrough145::play(player);
}

} // namespace tolvane
