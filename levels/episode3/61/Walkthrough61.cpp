#include "levels/episode3/61/Level61.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough61 : Level61 {
    /// Holds a handle of a beam until its load has rolled onto `anchor`, and lets the beam come level again.
    static void tip(Player& player, const Element* handle, const Element* load, const Element* anchor) {
        player.press(handle);
        player.waitUntil([=] { return closeEnoughLocalPosition(load, anchor, 0.01f); }, "the load has rolled on");
        player.release();
        player.wait(0.8f);
    }

    static void play(Player& player) {
        player.aside();
        player.settle();

        // The strongbox's bolts go in order, each across the way of the next.
        player.quest(Quest::GetKeyLeft);
        player.tap(leftStartZoom);
        player.expectOutOfReach(note2);
        player.tap(breakStone);
        player.waitUntil([] { return isAtEnd(rock1); }, "the stone has fallen apart");
        player.tap(note2);
        player.clue({.question = "The strongbox is shut by four copper bolts, numbered by their pips. In which order, "
                                 "and which way, is each pushed home?",
                     .puzzle = camPuzzleLeft,
                     .shownIn = {camPuzzleLeft},
                     .answer = "Bolt 1 (one pip) first, to the left; then bolt 2 up; then bolt 3 to the right; last "
                               "bolt 4 down",
                     .notes = {"t3level3Note2"}});
        for (Element* bolt : leftPuzzleMoverList) {
            player.slide(bolt, 0.5f);
            player.waitUntil([=] { return isAtEnd(bolt); }, "the bolt is home");
        }
        player.tap(item_keyLeft);

        // Held by its right handle the beam tips, and the key rolls to its end.
        player.quest(Quest::GetKeyRight);
        player.back();
        player.tap(rightStartZoom);
        player.tap(note1);
        tip(player, rightNagni2, item_keyRight, empRight2);
        player.tap(item_keyRight);

        player.quest(Quest::OpenDoor);
        player.back();
        player.tap(middleStartZoom);
        player.use(Items::KeyLeft, leftPlacement);
        player.use(Items::KeyRight, rightPlacement);
        player.waitUntil([] { return isAtEnd(doorMainPart1); }, "the house's door is up");
        for (Element* grip : {m7Zoom, s7, t7}) player.circle(grip, 0.8f);
        player.waitUntil([] { return isAtEnd(triangleDoor); }, "the tower's gate is open");

        // The yard's beam rolls the triangle along its winding groove.
        player.quest(Quest::GetTriangle);
        player.tap(middleGoZoom);
        player.tap(goSojenicaZoom);
        const Element* anchors[] = {empSoj2, empSoj3, empSoj4, empSoj5, empSoj6, empSoj7, empSoj8, empSoj9, empSoj10};
        for (std::size_t i = 0; i < TriangleBoardSolution.size(); ++i)
            tip(player, *TriangleBoardSolution[i], triangle, anchors[i]);
        player.waitUntil([] { return !isAnimating(item_triAnimated); }, "the triangle is lifted");
        player.tap(item_triAnimated);

        // The four dominoes stood up from the last to the first.
        player.quest(Quest::SetDominos);
        player.back();
        player.tap(goLeftZoom);
        player.inspect(gravHintZoom);
        player.clue({.question = "Four slate dominoes, numbered by their pips, lie back on the first, each on the one "
                                 "before it. The stele beside them shows, on top, the row that raises the bridge. How "
                                 "must the four stand, and in which order can they be stood up?",
                     .puzzle = camGravPuzzle,
                     .shownIn = {camHintGrav},
                     .answer = "All four standing upright, stood up from the last (four pips) to the first"});
        player.tap(gravPuzzleZoom);
        for (int j = 3; j >= 0; --j) {
            Element* domino = gravPuzList[std::size_t(j)];
            player.slide(domino, DominoUpright);
            player.waitUntil([=] { return domino->current == DominoUpright; }, "the domino stands");
        }
        player.waitUntil([] { return isAtEnd(bridgeKeyPortal); }, "the bridge to the vault is up");

        // The first laid back and the last forward, the middle two standing, uncover the third note: each pushed past
        // its balance falls the rest of the way by itself.
        player.aside();
        player.clue({.question =
                         "With all four dominoes standing, how does the stele's lower row say they must be laid "
                         "next?",
                     .puzzle = camGravPuzzle,
                     .shownIn = {camHintGrav},
                     .answer = "The first (one pip) fallen back, the middle two standing, the last (four pips) fallen "
                               "forward"});
        player.slide(gravPuz1, 0.35f);
        player.slide(gravPuz4, 0.65f);
        player.waitUntil([] { return isAtEnd(note3Hider); }, "the slab has slid away");
        player.tap(note3);

        player.quest(Quest::GetPortalKey);
        player.back();
        player.tap(portalKeyPuzzleZoom);
        for (Element* bolt : keyPuzzleMoverList) player.slide(bolt, 0.5f);
        player.waitUntil([] { return isAtEnd(portalDoor1); }, "the vault's doors are open");
        player.tap(item_portalKey);

        player.quest(Quest::UseTriangleAndPortalKey);
        player.back(2);
        player.tap(goRightZoom);
        player.use(Items::Triangle, trianglePlace);
        player.waitUntil([] { return isAtEnd(bridgePortal); }, "the bridge to the portal is up");
        player.tap(portalZoom);
        player.use(Items::Key, portalKey);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<61>(Player& player) {
    Walkthrough61::play(player);
}

} // namespace tolvane
