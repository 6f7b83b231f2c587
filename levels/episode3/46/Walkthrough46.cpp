#include "levels/episode3/46/Level46.h"
#include "tools/player/Player.h"

#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough46 : Level46 {
    /// Presses the studs of a board's answer and waits for its rings to fill.
    static void pressStuds(Player& player, int number) {
        const ElementList* studs[] = {&mine1bList, &mine2bList, &mine3bList};
        for (int stud : mineBoards[std::size_t(number - 1)].answer)
            player.tap((*studs[number - 1])[std::size_t(stud - 1)]);
        player.waitUntil([=] { return mine(number).solved; }, "every ring of the board is full");
    }

    /// The short way round from one value of a pointer to another.
    static float turnBetween(float from, float to) {
        const float change = to - from;
        return change - std::round(change);
    }

    /// Circles each pointer of a table round until it aims at the capsule that `targets` names for it.
    static void aimTable(Player& player, int number, const std::vector<int>& targets) {
        const AimBoard& plan = aimBoards[std::size_t(number - 1)];
        for (std::size_t i = 0; i < targets.size(); ++i) {
            Element* pointer = aimPointers(number)[i];
            const float wanted = bearing(plan.pointers[i], plan.capsules[std::size_t(targets[i])]);
            // A counter-clockwise circle of the finger raises a pointer by nine tenths of a turn.
            for (int tries = 0; tries < 3 && std::abs(turnBetween(pointer->current, wanted)) > 0.01f; ++tries)
                player.circle(pointer, -turnBetween(pointer->current, wanted) / 0.9f);
            player.expect(std::abs(turnBetween(pointer->current, wanted)) < 0.02f, "the pointer aims at its capsule");
        }
    }

    static void play(Player& player) {
        player.aside();
        player.settle();
        player.tap(note1);

        // The left tower's door slides down at a pull.
        player.quest(Quest::OpenDoor);
        player.tap(p1aZoom);
        player.tap(startLeftZoom);
        player.slide(doorEntrance, 0.75f);
        player.waitUntil([] { return isAtEnd(doorEntrance); }, "the door is down in its sill");

        // On the bridge, a lone stud for the lone lamp and another beside it, both in the ring of two.
        player.quest(Quest::SolveMine1);
        player.tap(goInStartLeftZoom);
        player.tap(startPuzzleZoom);
        pressStuds(player, 1);
        player.waitUntil([] { return isAtEnd(doorTopSmall); }, "the hatch is open");

        player.quest(Quest::PlaceDoorKey);
        player.back();
        player.tap(topGoDownZoom);
        player.tap(keyInsideTake);
        player.waitUntil([] { return isAtEnd(doorFrontRight); }, "the side door is down");
        player.tap(startRightOutZoom);
        player.tap(startMidZoom);
        player.use(Items::FrontKey, keyOutTake);
        player.waitUntil([] { return isAtEnd(doorFrontMain); }, "the gate is up");

        player.quest(Quest::GetBowtie);
        player.tap(goMiddleZoom);
        player.pauseQuest();
        player.aside();
        player.tap(note2);
        player.quest(Quest::GetBowtie);
        player.tap(goLeftZoom);
        player.tap(houseLDoorZoom);
        player.slide(handle, 0.75f);
        player.waitUntil([] { return isAtEnd(roomLDoor); }, "the room's door stands open");
        player.tap(goInHouseZoom);
        aimTable(player, 1, aimBoards[0].answer);
        player.waitUntil([] { return isAtEnd(triangleItemDoor); }, "the niche is open");
        player.tap(roomLItemZoom);
        player.tap(keyPickup);

        player.quest(Quest::GetHex);
        player.backTo(camMid);
        player.tap(goRightZoom);
        player.tap(right2Zoom);
        player.use(Items::Key, keyPlace);
        player.waitUntil([] { return isAtEnd(roomRDoor); }, "the room's door stands open");
        player.tap(goInHouse2Zoom);
        aimTable(player, 2, aimBoards[1].answer);
        player.waitUntil([] { return isAtEnd(hexItemDoor); }, "the niche is open");
        // Every pointer on the capsule of two, for the drawer by the portal key.
        player.pauseQuest();
        player.aside();
        aimTable(player, 2, aimBoards[1].secret);
        player.quest(Quest::GetHex);
        player.tap(roomRItemZoom);
        player.tap(hexPickup);

        player.quest(Quest::SolveAim3);
        player.backTo(camFork0);
        player.tap(right1Zoom);
        player.use(Items::Hex, hexPlace);
        player.waitUntil([] { return isAtEnd(doorHouseR); }, "the house's door is up");
        player.tap(houseRZoom);
        player.tap(p3bZoom);
        aimTable(player, 3, aimBoards[2].answer);
        player.waitUntil([] { return aim(3).solved; }, "both capsules of one and the capsule of two are full");

        player.quest(Quest::SolveAim4GetKey);
        player.back();
        player.waitUntil([] { return isAtEnd(empP4bBase); }, "the larger table has risen");
        player.tap(p4bZoom);
        aimTable(player, 4, aimBoards[3].answer);
        player.waitUntil([] { return isAtEnd(portalKeyItemDoor); }, "the niche is open");
        player.pauseQuest();
        player.aside();
        aimTable(player, 4, aimBoards[3].secret);
        player.waitUntil([] { return isAtEnd(noteHider); }, "the drawer is open");
        player.quest(Quest::SolveAim4GetKey);
        player.back();
        player.tap(houseRItemZoom);
        player.tap(portalKeyPickup);
        player.pauseQuest();
        player.aside();
        player.tap(note3);

        // The lock's bar must lie along its channel before the bolts draw.
        player.quest(Quest::OpenDoorMechanism);
        player.backTo(camMid);
        player.tap(goLeftZoom);
        player.tap(houseRDoorZoom);
        player.slide(doorMechLMove, doorMech, 0, {0, -1});
        player.waitUntil([] { return selectedHotspot(doorMech, hotspots7) == 0; }, "the bar lies along the channel");
        player.slide(doorMechLMove, doorMechL, 0.8f, {-1, 0});
        player.slide(doorMechRMove, doorMechR, 0.8f, {1, 0});
        player.waitUntil([] { return isAtEnd(doorHouse1); }, "the house's door is up");

        player.quest(Quest::SolveMine2);
        player.tap(houseLZoom);
        player.tap(p2aZoom);
        pressStuds(player, 2);
        player.waitUntil([] { return isAtEnd(p3aCover); }, "the second board is uncovered");

        player.quest(Quest::SolveMine3GetTriangle);
        player.back();
        player.tap(p3aZoom);
        pressStuds(player, 3);
        player.waitUntil([] { return isAtEnd(triangleDoor); }, "the niche is open");
        player.back();
        player.tap(houseLItemZoom);
        player.tap(trianglePickup);

        // The lift climbs while its lever is held up, and at the ledge the view turns to the portal.
        player.quest(Quest::PlaceTriangleUseKey);
        player.backTo(camMid);
        player.tap(goElevatorZoom);
        player.use(Items::Triangle, trianglePlace);
        player.waitUntil([] { return isAtEnd(doorElevatorFront); }, "the lift's door is down");
        player.tap(elevInsideZoom);
        player.press(leverElevator);
        player.moveBy({0, 0.7f}, 2);
        player.waitUntil([] { return !leverElevator->focused; }, "the cage is at the ledge", 60);
        player.release();
        player.tap(portalZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        player.tap(portalGate);
    }
};

} // namespace

template <>
void walkThrough<46>(Player& player) {
    Walkthrough46::play(player);
}

} // namespace tolvane
