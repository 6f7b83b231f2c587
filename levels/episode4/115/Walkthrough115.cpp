/*
 * Plays level 115 from its first note to the portal through a Player, quest by quest, as a person
 * with a finger would. The level's own state is only read, to learn when a motion has ended or
 * where a piece stands; every change goes through the player's gestures. The steps build on each
 * other, as an opened door or a risen stand makes the next tap possible, so waits stand between
 * them. Each clue's answer describes in words the gestures that follow it, and the two must be
 * kept in agreement.
 */
#include "levels/episode4/115/Level115.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Inherits the level so that its elements, cameras and item kinds can be named here without a
// prefix. No object is needed, since all the functions are static.
struct Walkthrough115 : Level115 {
    /// Turns a shield by the finger going round it until it rests on this mark, in eighths: the short way, where a
    /// clockwise circle lowers its mark.
    static void turnTo(Player& player, Element* shield, float eighths) {
        // The gesture's sign runs against the mark's: from 0 to mark 3 this gives 0 - 3/8 =
        // -0.375, an anticlockwise circle that raises the mark.
        float turns = shield->commited - eighths / 8;
        // More than half a turn is swapped for the rest of the circle the other way. From 0 to
        // mark 7 the difference is -0.875, and adding 1 leaves 0.125, an eighth clockwise. One
        // correction is enough while shield and mark both lie within one turn.
        if (turns > 0.5f) turns -= 1;
        if (turns < -0.5f) turns += 1;
        player.circle(shield, turns);
        // The next turn is computed from the committed value, so it must have settled before this
        // returns. The right temple's door, which turns one shield twice, depends on that.
        player.waitUntil([shield, eighths] { return closeEnough(shield->commited * 8, eighths); },
                         "the shield rests on its mark");
    }
    /// Drives the traveller with a wheel by dragging across it until it reaches the station.
    static void drive(Player& player, Element* wheel, Vec2 way, int station) {
        // The phase is read again before each drag, so the dragging ends as soon as the station is
        // reached. The limit of twelve turns a stuck traveller into a failed expectation instead
        // of an endless loop. The test is for equality: a station that a drag jumped over would
        // not count.
        for (int drag = 0; drag < 12 && travelerPhase != station; ++drag) player.drag(wheel, way);
        player.expect(travelerPhase == station, "the traveller has reached its station");
    }

    // The blocks follow the order of the level's quests, and aside opens the ones that serve a
    // note or clear the road instead.
    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveFirstPuzzle);
        player.tap(firstGate);
        player.slide(firstDoorSpearLTarget, firstDoorSpearL, 1);
        player.slide(firstDoorSpearRTarget, firstDoorSpearR, 1);
        player.waitUntil([] { return isAtEnd(firstDoor); }, "the gate has sunk");

        player.aside();
        player.tap(zoomRoad01, zoomRoad02);
        player.tap(RockMover);
        player.waitUntil([] { return isAtEnd(RockMover); }, "the rock has rolled aside");
        player.tap(note2);

        player.quest(Quest::SolveLeftPuzzleDoor);
        player.tap(zoomTempleC);
        player.clue({.question =
                         "The left temple's door carries a round shield with a gold hand, eight marks round it, "
                         "and two spears across it. Where must the hand point before the spears can be drawn "
                         "out?",
                     .puzzle = cam_templeC,
                     .shownIn = {cam_templeC},
                     .answer = "Straight down, half a turn from the top mark: then both spears can be drawn out "
                               "downwards along their slants",
                     .notes = {"t4level5Note1"}});
        // One mark serves both spears here, so a single turn comes before the two slides.
        turnTo(player, templeCshield, float(leftPuzzleBothCorrect));
        player.slide(templeCSpearLTarget, templeCSpearL, 1);
        player.slide(templeCSpearRTarget, templeCSpearR, 1);
        player.waitUntil([] { return isAtEnd(templeCdoor); }, "the left temple's door has opened");

        player.quest(Quest::SolveLeftPuzzleIndoor_GetShield);
        player.tap(zoomTempleCinside, zoomTempleCpuzzle);
        player.clue({.question = "Six small shields hang in a ring on the back wall, each with a gold hand and a gold "
                                 "notch above it. How must they be set to raise the pillar in front of them?",
                     .puzzle = cam_templeCpuzzle,
                     .shownIn = {cam_templeCpuzzle},
                     .answer = "Each turned until its hand points straight up at its notch"});
        const ElementList ring = shieldPuzzleList;
        // Mark 0 is the top, where the notch is. A shield standing at 0.75 gets 0.75 - 1 = -0.25,
        // a quarter turn anticlockwise.
        for (Element* shield : ring) turnTo(player, shield, 0);
        // The wait is on the shield's being usable, because that is what the tap after it needs.
        player.waitUntil([] { return templeBshieldPickUp->usable; }, "the pillar has risen");
        player.tap(templeBshieldPickUp);

        player.quest(Quest::PlaceShield_SolveRightPuzzleDoor);
        player.backTo(cam_road01);
        player.tap(zoomTempleB);
        player.use(Items::Shield, templeBshieldBase);
        player.waitUntil([] { return isAtEnd(SpearLockMover); }, "the spears have come forward");
        player.clue({.question = "The shield is in the right temple's door. The carving over the door shows two "
                                 "shields and two arrows. How are the two spears drawn out?",
                     .puzzle = cam_templeB,
                     .shownIn = {cam_templeB},
                     .answer = "Turn the shield's hand to three marks from the top the way the carving's left shield "
                               "shows, and draw the left spear up to the left; then turn it to one mark, as the "
                               "right shield shows, and draw the right spear up to the right",
                     .notes = {"t4level5Note2"}});
        // Each spear has its own mark here, so the left one must be drawn before the hand is
        // turned on to the right one's.
        turnTo(player, templeBshieldPlaced, float(rightPuzzleLeftCorrect));
        player.slide(templeBSpearLTarget, templeBSpearL, 1);
        turnTo(player, templeBshieldPlaced, float(rightPuzzleRightCorrect));
        player.slide(templeBSpearRTarget, templeBSpearR, 1);
        player.waitUntil([] { return isAtEnd(templeBdoor); }, "the right temple's door has opened");

        player.quest(Quest::SolveRightPuzzleIndoorLeft);
        player.tap(zoomTempleBinside, zoomTempleBleft);
        player.clue({.question = "Two handles run in one frame on the left of the back wall, each in a slot of five "
                                 "rests, and a bar joins them. Where must they stand to free the wheels?",
                     .puzzle = cam_templeBleft,
                     .shownIn = {cam_templeBleft},
                     .answer = "Both at the second rest from the bottom, as the plaque's dots show: push one all the "
                               "way down so that the other comes down with it, then both up by one rest"});
        // Five rests between 0 and 1 lie 0.25 apart, so 0 is the bottom and 0.25 the second from
        // it. Only this handle is dragged: the way down brings the other along, and the step up
        // then lifts both.
        player.slide(handle00, 0);
        player.slide(handle00, 0.25f);
        player.waitUntil([] { return wasStamped(templeBLock); }, "the wheels are free");

        player.quest(Quest::SolveRightPuzzleIndoorRight_GetSword);
        player.back();
        player.tap(zoomTempleBright);
        player.clue({.question = "On the right of the back wall a brass traveller sits at the top of a zigzag track, "
                                 "with two wheels beside it. How is it brought to the bottom?",
                     .puzzle = cam_templeBright,
                     .shownIn = {cam_templeBright},
                     .answer = "The gold wheel drives the gold drops, by a drag up or down as its arrows show; the red "
                               "wheel drives the red crossings, by a drag to the side that the crossing goes; each "
                               "in turn, down to the bottom"});
        // The wheels take turns because each drives only its own kind of stretch, and each leg
        // ends where the other wheel must take over. The sideways drag changes sign at station 8,
        // as the second crossing runs the opposite way.
        drive(player, Wheel2, {0, -0.6f}, 2);
        drive(player, Wheel1, {0.6f, 0}, 4);
        drive(player, Wheel2, {0, -0.6f}, 6);
        drive(player, Wheel1, {-0.6f, 0}, 8);
        drive(player, Wheel2, {0, -0.6f}, LastStation);
        player.waitUntil([] { return sword->usable; }, "the sword's stand has risen");
        player.back();
        player.tap(sword);

        player.quest(Quest::CutTheRope);
        player.backTo(cam_road01);
        player.tap(zoomRoad02, zoomRoad03, zoomTempleD);
        player.use(Items::Sword, RopeCut_Target);

        player.aside();
        player.tap(zoomTempleDright);
        player.use(Items::Sword, note3Target);
        player.waitUntil([] { return isAtEnd(rockNote3Door1); }, "the rock has split");
        player.tap(note3);
        // The stamp stands while the sword is in the rock, so its clearing tells that the sword
        // can be counted on again.
        player.waitUntil([] { return !wasStamped(swordPlacedNote3); }, "the sword is back in hand");
        player.back();

        player.quest(Quest::GetPortalKey_PlacePortalKey);
        player.waitUntil([] { return portalKeyPickUp->usable; }, "the rock has burst");
        player.tap(zoomTempleDfloor, portalKeyPickUp);
        player.backTo(cam_road03);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

// The struct above is hidden in an unnamed namespace, so this specialisation is how the walk is
// reached from outside.
template <>
void walkThrough<115>(Player& player) {
    Walkthrough115::play(player);
}

} // namespace tolvane
