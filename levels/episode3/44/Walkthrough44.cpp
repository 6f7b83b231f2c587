#include "levels/episode3/44/Level44.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough44 : Level44 {
    /// Turns each ring of a beam the short way round to its slot's mark, where the beam passes.
    static void openRings(Player& player, const ElementList& rings) {
        for (const Element* ring : rings) {
            player.slide(ring, ring, ring->current < 0.5f ? 0.02f : 0.98f, {0, 1});
            player.expect(RingLaserPuzzle::isOpen(ring->current), "the ring lets the beam through");
        }
    }

    /// Turns each ring of a beam until its knob stands at the old mark cut under it.
    static void markRings(Player& player, const ElementList& rings, std::size_t first) {
        for (std::size_t i = 0; i < rings.size(); ++i) player.slide(rings[i], rings[i], SecretTurns[first + i], {0, 1});
    }

    /// Presses the buttons of a board in turn, each once the charges of the last have come to rest.
    static void pushAll(Player& player, const PushPuzzle& board, std::initializer_list<const Element*> buttons) {
        for (const Element* button : buttons) {
            player.waitUntil([&board, button] { return board.canPress && !isAnimating(button); },
                             "the charges have come to rest");
            player.tap(button);
        }
    }

    static void play(Player& player) {
        player.aside();
        player.settle();
        player.tap(note1);

        // The first beam's slots, once turned along it, carry it to the bridge's winch.
        player.quest(Quest::SolveLaserPuzzle1);
        player.tap(startZoom, laser1Zoom);
        player.clue({.question =
                         "A copper lamp throws its beam along a slot, through two copper rings, to a brass cup. How "
                         "must each ring be turned for the light to reach the cup?",
                     .puzzle = camPuzzle1,
                     .shownIn = {camPuzzle1},
                     .answer = "Each ring with its bar lying along the beam's slot",
                     .notes = {"t3level11Note1"}});
        openRings(player, p1RingList);
        player.waitUntil([] { return wasStamped(bridge1) && !isAnimating(bridge1); }, "the bridge is down");
        // Once a beam has done its work, its rings are turned to the old marks for the third note.
        player.aside();
        markRings(player, p1RingList, 0);
        player.back();

        player.quest(Quest::OpenDoor);
        player.tap(bridge1Zoom, bridgeCrossZoom);
        player.slide(doorLeft, 0.63f);
        player.waitUntil([] { return wasStamped(doorLeft) && !isAnimating(doorLeft); }, "the door has run open");

        // Each board is filled by pushing its charges in from the sides, so that each shoves the last along.
        player.quest(Quest::SolvePuzzle1);
        player.tap(temple1InsideZoom, templePanelZoom);
        pushAll(player, *push2, {p1b1, p1b3, p1b2, p1b4});
        player.waitUntil([] { return wasStamped(p2Hider) && !isAnimating(p2Hider); }, "the hider has risen");
        player.back();

        player.quest(Quest::SolvePuzzle2);
        player.tap(windowsZoom);
        pushAll(player, *push3, {p3b1, p3b1, p3b5, p3b5, p3b2, p3b3, p3b4});
        player.waitUntil([] { return wasStamped(doorTempleIn) && !isAnimating(doorTempleIn); }, "the door is open");
        player.back();

        // The lever moves the wall out of the second beam's way.
        player.quest(Quest::SolveLaserPuzzle2);
        player.tap(templeDoorInsideZoom, p2GoToZoom, rings2MoverZoom);
        player.slide(leverRings2, 0.6f);
        player.back();
        player.tap(p2LeftZoom);
        player.clue({.question =
                         "The second beam runs through two rings more. How must each be turned for the light to "
                         "go through?",
                     .puzzle = camPuzzle2_1,
                     .shownIn = {camPuzzle2_1},
                     .answer = "Each ring with its bar lying along the beam's slot",
                     .notes = {"t3level11Note1"}});
        openRings(player, p2RingList);
        player.waitUntil([] { return wasStamped(bridge2) && !isAnimating(bridge2); }, "the second bridge is down");
        player.aside();
        markRings(player, p2RingList, 2);
        player.back();
        player.tap(acrossBridge2Zoom, note2);

        player.quest(Quest::SolvePuzzle2AndGetKey);
        player.tap(RightPanelZoom);
        pushAll(player, *push1, {p2b1, p2b3, p2b3, p2b4, p2b8, p2b6, p2b1, p2b1, p2b7, p2b7, p2b9, p2b5, p2b2});
        player.waitUntil([] { return wasStamped(portalKeyHider) && !isAnimating(portalKeyHider); },
                         "the key's hider has slid away");
        player.tap(item_PortalKey);
        player.back();

        player.quest(Quest::SolveLaserPuzzle3);
        player.clue({.question =
                         "The third beam runs through six rings, two in each of three places along it. How must "
                         "each be turned for the light to go through?",
                     .puzzle = camPuzzle3_1,
                     .shownIn = {camPuzzle3_1, camPuzzle3_2, camPuzzle3_3},
                     .answer = "Each of the six rings with its bar lying along the beam's slot",
                     .notes = {"t3level11Note1"}});
        player.tap(puzzle3_1Zoom);
        openRings(player, {p3Ring1, p3Ring2});
        player.back();
        player.tap(puzzle3_2Zoom);
        openRings(player, {p3Ring3, p3Ring4});
        player.back();
        player.tap(puzzle3_3Zoom);
        openRings(player, {p3Ring5, p3Ring6});
        player.waitUntil([] { return wasStamped(doorTower) && !isAnimating(doorTower); }, "the tower is open");
        player.aside();
        player.clue({.question =
                         "Under every ring is a small dial with a dot cut in it. Once all three beams have done "
                         "their work, how must the twelve rings be left to sink the slate beside the portal?",
                     .puzzle = camPuzzle3_3,
                     .shownIn = {camPuzzle1, camPuzzle2_1, camPuzzle3_1, camPuzzle3_2, camPuzzle3_3},
                     .answer = "Every ring turned so that its knob stands on the dot of the dial under it",
                     .notes = {"t3level11Note2"}});
        markRings(player, {p3Ring5, p3Ring6}, 10);
        player.back();
        player.tap(puzzle3_2Zoom);
        markRings(player, {p3Ring3, p3Ring4}, 8);
        player.back();
        player.tap(puzzle3_1Zoom);
        markRings(player, {p3Ring1, p3Ring2}, 6);
        player.waitUntil([] { return wasStamped(note3Hider) && !isAnimating(note3Hider); },
                         "the slate by the portal has sunk");
        player.back();

        player.quest(Quest::UseKey);
        player.tap(towerZoom, goUpZoom, portalZoom);
        player.use(Items::Key, portalKeyPlace);
        player.aside();
        player.tap(note3);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<44>(Player& player) {
    Walkthrough44::play(player);
}

} // namespace tolvane
