#include "engine/math/Functions.h"
#include "engine/render/Camera.h"
#include "levels/episode2/30/Level30.h"
#include "tools/player/Player.h"

#include <cmath>
#include <functional>
#include <span>
#include <string>

namespace tolvane {
namespace {

struct Walkthrough30 : Level30 {
    static int ringStop(const Element* circle) { return stopOf(circle, hotspots8); }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }

    /// How far the view from the rings looks away from the target's bearing from the hub, in degrees.
    static float awayFromView(const Element* target) {
        const Vec3 look = CameraControls::mainCamera->object().forward(), at = where(target) - where(empCamCenter);
        return std::abs(deltaAngle(degrees(maths::atan2(look.x, look.z)), degrees(maths::atan2(at.x, at.z))));
    }
    /// The view from the rings is carried round the hub while a finger is held off to one side on the hub's socket:
    /// it is held there until the view looks towards the target.
    static void face(Player& player, const Element* target) {
        constexpr float Facing = 20;
        if (CameraControls::getCurrentCamera() != camCenter || awayFromView(target) < Facing) return;
        player.settle();
        player.press(centerPlacer);
        const float before = awayFromView(target);
        player.moveBy({1.5f, 0});
        if (awayFromView(target) > before) player.moveBy({-3, 0});
        player.waitUntil([target] { return awayFromView(target) < 6; }, "the view has come round", 10);
        player.release();
        player.settle();
    }
    static void tapFromRings(Player& player, Element* target) {
        face(player, target);
        player.tap(target);
    }

    /// Holds the finger beside the ring's handle on the hub until the ring has come round to the stop, then lets go
    /// for it to settle there. The first ring goes the short way; the others turn only between their ends.
    static void turnRing(Player& player, Element* rotator, Element* circle, int stop, bool wraps) {
        const float target = float(stop) / 8;
        float ahead = target - circle->commited;
        if (wraps) ahead -= std::round(ahead);
        if (std::abs(ahead) < 0.01f) return;
        player.press(rotator);
        // A finger drawn to the left turns the rings forward.
        player.moveBy({ahead > 0 ? -0.8f : 0.8f, 0});
        player.waitUntil(
            [circle, target, ahead] {
                float left = target - circle->current;
                left -= std::round(left);
                return ahead > 0 ? left < 0.03f : left > -0.03f;
            },
            "the ring has come round", 10);
        player.release();
        player.waitUntil([circle, stop] { return ringStop(circle) == stop && circle->current == circle->commited; },
                         "the ring has settled on its stop", 5);
    }
    static void turnRings(Player& player, int first, int second, int third) {
        // Seen from the way in, nothing stands between the view and the hub.
        face(player, topCover1);
        if (rotator1Placeholder->visible) turnRing(player, rotator1Placeholder, firstCircle, first, true);
        if (rotator2Placeholder->visible) turnRing(player, rotator2Placeholder, secondCircle, second, false);
        if (rotator3Placeholder->visible) turnRing(player, rotator3Placeholder, circle3, third, false);
    }

    /// Pulls the lever over until the column of the ring at the lift has begun to rise.
    static void pullLever(Player& player, Element* column) {
        tapFromRings(player, handleZoom);
        player.slide(handle, 0.95f);
        player.waitUntil([column] { return raised(column); }, "the column rises", 2);
        player.waitUntil([column] { return settled(column); }, "the column has risen");
        player.tap(rotatorZoom);
    }

    /// At the station's close-up: waits until its beam is off for long enough to reach the button, rests a finger on
    /// the button until the station's stone rises, and steps back.
    static void raiseStation(Player& player, Element* zoom, const Element* beam, Element* button, const Element* riser,
                             const std::function<float()>& darkFor) {
        player.tap(zoom);
        while (true) {
            player.waitUntil([beam] { return !beam->visible; }, "the station's beam is off", 60);
            if (darkFor() > 3) break;
            player.waitUntil([beam] { return beam->visible; }, "the station's beam is back", 10);
        }
        player.press(button);
        player.waitUntil([riser] { return wasStamped(riser); }, "the station's stone rises", 2);
        player.release();
        // The last stone of a gate opens its reward as it comes up, and the view cuts away to it.
        player.waitUntil([riser] { return riser->current > 0.9f; }, "the station's stone is up", 2);
        player.wait(0.1f);
        player.settle();
        player.back();
    }

    /// How long the indicator stays on its position yet, going round at `rate` turns a second over `count` of them.
    static float timeLeft(const Element* indicator, int count, float rate) {
        const float width = 1.0f / float(count), value = indicator->commited;
        const float end = (std::floor(value / width + 0.5f) + 0.5f) * width;
        return (end - value) / rate;
    }
    /// The same for the portal door's pointer, which rises, sweeps out, sinks, rises and sweeps back: at the ends of
    /// its sweep its station stays while the drum under it sinks and rises again.
    static float sweepLeft() {
        constexpr float Sweep = 0.06f, Rise = 0.45f, Sink = 0.7f;
        const float value = rotatingHint->current, centre = rotatingHintCenter->current;
        const float rising = centre < 1 ? (1 - centre) / Rise : 0, sinking = centre / Sink, sunk = 1 / Sink,
                    risen = 1 / Rise;
        const int station = portalDoorStation();
        if (direction) {
            if (station == 0) return rising + (0.3f - value) / Sweep;
            if (station == 2) return (0.9f - value) / Sweep;
            return (1 - value) / Sweep + (value >= 1 ? sinking : sunk) + risen + 0.1f / Sweep;
        }
        if (station == 5) return rising + (value - 0.9f) / Sweep;
        if (station == 4) return (value - 0.7f) / Sweep;
        if (station == 3) return (value - 0.3f) / Sweep;
        return value / Sweep + (value <= 0 ? sinking : sunk);
    }

    /// The left temple's six stations, each in turn as the clock's hand comes to it.
    static void leftTemple(Player& player) {
        while (true) {
            const int position = stopOf(arrowPuzzle1, hotspots6) % 6;
            int next = -1;
            for (int k = 0; k < 6 && next < 0; ++k) {
                const int candidate = (position + k) % 6;
                if (LeftTempleRisers[std::size_t(candidate)]->current > 0.9f ||
                    wasStamped(LeftTempleRisers[std::size_t(candidate)]))
                    continue;
                if (k == 0 && timeLeft(arrowPuzzle1, 6, ClockRate) < 4.5f) continue;
                next = candidate;
            }
            if (next < 0) break;
            const int number = LeftTempleStations[std::size_t(next)];
            raiseStation(player, puzzle1areas[std::size_t(number - 1)], LeftTempleLasers[std::size_t(next)],
                         LeftTempleButtons[std::size_t(next)], LeftTempleRisers[std::size_t(next)],
                         [] { return timeLeft(arrowPuzzle1, 6, ClockRate); });
        }
    }

    /// The close-up of a right temple's station: the pair that it stands in, of the four pairs that have one.
    static Element* pairZoom(int station) {
        switch ((station + 1) / 2) {
        case 1: return templeRight1Zoom;
        case 3: return templeRight3Zoom;
        case 4: return templeRight4Zoom;
        default: return templeRight6Zoom;
        }
    }

    /// The right temple's eight stations: at each of the arrows' positions one station of each side is off.
    static void rightTemple(Player& player) {
        while (true) {
            const int position = stopOf(arrowHinftLeft, hotspots4) % 4;
            int next = -1;
            bool leftSide = true;
            for (int k = 0; k < 4 && next < 0; ++k) {
                const int candidate = (position + k) % 4;
                if (k == 0 && timeLeft(arrowHinftLeft, 4, ArrowRate) < 5) continue;
                if (!wasStamped(RightTempleRisersLeft[std::size_t(candidate)])) {
                    next = candidate;
                } else if (!wasStamped(RightTempleRisersRight[std::size_t(candidate)])) {
                    next = candidate;
                    leftSide = false;
                }
            }
            if (next < 0) break;
            const std::size_t i = std::size_t(next);
            const auto darkFor = [] { return timeLeft(arrowHinftLeft, 4, ArrowRate); };
            if (leftSide)
                raiseStation(player, pairZoom(RightTempleLeftStations[i]), RightTempleLasersLeft[i],
                             RightTempleButtonsLeft[i], RightTempleRisersLeft[i], darkFor);
            else
                raiseStation(player, pairZoom(RightTempleRightStations[i]), RightTempleLasersRight[i],
                             RightTempleButtonsRight[i], RightTempleRisersRight[i], darkFor);
        }
    }

    /// The portal door's six stations, each when the sweeping pointer lights its mark.
    static void portalDoor(Player& player) {
        while (!wasStamped(door)) {
            const int position = portalDoorStation();
            const Element* riser = PortalDoorRisers[std::size_t(position)];
            if (wasStamped(riser)) {
                player.wait(0.5f);
                continue;
            }
            const int number = PortalDoorStations[std::size_t(position)];
            raiseStation(player, portalPuzzleareas[std::size_t(number - 1)], PortalDoorLasers[std::size_t(position)],
                         PortalDoorButtons[std::size_t(position)], riser, sweepLeft);
        }
    }

    static constexpr std::string_view LeverQuestion =
        "The rings in the clearing's floor each turn by a handle on the hub and rest on one of eight jade studs. Where "
        "must the ring named be turned so that the lever at the clearing's edge lifts the column that it carries?";
    static constexpr std::string_view LeverAnswer =
        "so that its column stands on the bronze plates on the lever's bearing, where the low beam from the hub lights "
        "the column's jade band";
    static constexpr std::string_view StepsQuestion =
        "The rings in the clearing's floor each turn by a handle on the hub and rest on one of eight jade studs; the "
        "first ring carries a low step and the others a risen column each. How must the rings stand to make a way up "
        "to the door named?";
    static constexpr std::string_view GateQuestion =
        "Each post's button is barred by a beam of green light, and a finger resting on a post's button while its beam "
        "is out raises the post's stone. What tells which beam is out, and when?";

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::GetHandle1);
        player.tap(item_rotatingHandle1);

        player.quest(Quest::PlaceHandle1);
        player.tap(startZoom);
        face(player, topCover1);
        player.use(Items::Circle1, centerPlacer);

        // The clock's hand switches the beams off one after another; a finger on a dark station's button raises it.
        player.quest(Quest::GetHandle2);
        tapFromRings(player, templeLeftZoom);
        player.clue({.question = std::string(GateQuestion).append(" This is the left temple of six posts."),
                     .puzzle = camInsideLeft,
                     .shownIn = {camInsideLeft},
                     .answer = "the clock's hand over the posts: the beam of the post whose number it points at is "
                               "out, for as long as it points there; so each post's button is held when the hand "
                               "comes to its number, all six in turn",
                     .notes = {"t2level15Note2"}});
        leftTemple(player);
        player.waitUntil([] { return isAtEnd(wallClock); }, "the clock has opened");
        player.settle();
        player.tap(item_rotatingHandle2);

        player.aside();
        player.tap(templeHintZoom, note2);
        player.back();

        player.quest(Quest::PlaceHandle2);
        player.back();
        face(player, topCover1);
        player.use(Items::Circle2, centerPlacer);

        // The second ring's column stands over the lift at its sixth stop, where the low beam lights its band.
        player.quest(Quest::RaiseStatue2);
        player.clue({.question = std::string(LeverQuestion).append(" This is the second ring."),
                     .puzzle = camCenter,
                     .shownIn = {camMain, camLever},
                     .answer = std::string(LeverAnswer),
                     .notes = {"t2level15Note2"}});
        turnRings(player, 0, ColumnStop, 7);
        pullLever(player, column2);

        // The first step and the second column lined up towards the right temple make a stair up to it.
        player.quest(Quest::GetHandle3);
        face(player, caminsideRight);
        player.clue({.question = std::string(StepsQuestion).append(" The door is the right temple's."),
                     .puzzle = camCenter,
                     .shownIn = {camCenter},
                     .answer = "the first ring's step and the second ring's column in a line on the right temple's "
                               "bearing, rising towards it, as the carving of two steps on its pier shows",
                     .notes = {"t2level15Note1", "t2level15Note3"}});
        turnRings(player, RightTempleStops[0], RightTempleStops[1], 7);
        tapFromRings(player, climbColumnsZoom);
        player.clue({.question = std::string(GateQuestion).append(" This is the right temple of eight posts."),
                     .puzzle = caminsideRight,
                     .shownIn = {caminsideRight},
                     .answer = "the two arrows over the posts: the beam of the post whose number the arrow's quarter "
                               "of its dial holds is out while the arrow points into that quarter, one post on each "
                               "side at a time; so each button is held when its arrow comes to its number",
                     .notes = {"t2level15Note2"}});
        rightTemple(player);
        player.waitUntil([] { return isAtEnd(circle2DoorRight); }, "the niche has opened");
        player.settle();
        player.tap(templeRightItemZoom, item_rotatingHandle3);
        player.back();

        // The tablet under the arrows shows the left one up and the right one a quarter on: holding the left one
        // while it points up, until the right one has turned on, opens the casket of the third note.
        player.aside();
        player.clue({.question = "What must be done with the two arrows over the posts to open the casket by the wall?",
                     .puzzle = caminsideRight,
                     .shownIn = {caminsideRight},
                     .answer = "hold the left arrow still while it points straight up, until the right one has walked "
                               "on a quarter turn, as the tablet between them shows",
                     .notes = {"t2level15Note3"}});
        player.waitUntil([] { return std::abs(arrowHinftLeft->current - 0.5f) > 0.45f; }, "the left arrow points up",
                         40);
        player.pressAtOnce(arrowHintLeftCollider);
        player.waitUntil([] { return wasStamped(note3Lid); }, "the casket opens", 12);
        player.release();
        player.settle();
        player.tap(note3);

        player.quest(Quest::PlaceHandle3);
        player.back();
        face(player, topCover1);
        player.use(Items::Circle3, centerPlacer);

        player.quest(Quest::RaiseStatue3);
        player.clue({.question = std::string(LeverQuestion).append(" This is the third ring."),
                     .puzzle = camCenter,
                     .shownIn = {camMain, camLever},
                     .answer = std::string(LeverAnswer),
                     .notes = {"t2level15Note2"}});
        turnRings(player, RightTempleStops[0], RightTempleStops[1], ColumnStop);
        pullLever(player, column3);

        // Both columns and the step lined up towards the tower of the key open its door.
        player.quest(Quest::GetPortalKey);
        player.clue({.question = std::string(StepsQuestion).append(" The door is the small door of the key."),
                     .puzzle = camCenter,
                     .shownIn = {camPortalPiece},
                     .answer = "the first ring's step and both columns in a line on the key door's bearing, rising "
                               "towards it, as the carving of three steps over the door shows",
                     .notes = {"t2level15Note1", "t2level15Note3"}});
        turnRings(player, KeyDoorStops[0], KeyDoorStops[1], KeyDoorStops[2]);
        player.waitUntil([] { return isAtEnd(keyDoor); }, "the key's door is open");
        player.settle();
        tapFromRings(player, portalPieceZoom);
        player.tap(item_portalKey);
        player.back();

        // Lined up straight ahead, they open the covers over the climb to the terrace.
        player.quest(Quest::SolvePortalDoorPuzzle);
        face(player, topCover1);
        player.clue({.question = std::string(StepsQuestion).append(" The door is the portal's, up on the terrace."),
                     .puzzle = camCenter,
                     .shownIn = {camCenter},
                     .answer = "the first ring's step and both columns in a line on the terrace's bearing, rising "
                               "towards it, as the carving of three steps on the terrace's front shows",
                     .notes = {"t2level15Note1", "t2level15Note3"}});
        turnRings(player, PortalClimbStops[0], PortalClimbStops[1], PortalClimbStops[2]);
        player.waitUntil([] { return isAtEnd(topCover1); }, "the covers have parted");
        player.settle();
        tapFromRings(player, climbColumnsZoom);
        // The player watches the pointer until the mark that it lights names one of the two posts before the door.
        player.waitUntil(
            [] {
                const auto position = std::size_t(portalDoorStation());
                const int number = PortalDoorStations[position];
                return (number == 3 || number == 4) && rhList[position]->current == 1;
            },
            "the pointer lights the mark of a post in sight", 40);
        player.clue({.question = std::string(GateQuestion).append(" This is the portal door's row of six posts."),
                     .puzzle = camCenterDoor,
                     .shownIn = {camCenterDoor},
                     .answer = "the pointer that sweeps over the row: the beam of the post whose mark it lights is "
                               "out while the mark is lit; so each button is held while its mark is lit",
                     .notes = {"t2level15Note2"}});
        portalDoor(player);
        player.settle();

        player.quest(Quest::UsePortalKey);
        player.tap(portalDoorZoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<30>(Player& player) {
    Walkthrough30::play(player);
}

} // namespace tolvane
