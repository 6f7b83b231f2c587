/*
 * Plays the level from first note to last portal through a scripted player, in the order of its
 * quests. The script in play taps, slides and uses items, and between steps waits on the level's
 * own state, such as a door at its end or a cube marked solved, because a tap made during an
 * animation could come too early. The three cube puzzles share playCube, which takes its camera
 * and its row of solutions from one index. The steps depend on each other: an item has to be
 * picked up before it is used, and a view entered before the things in it are tapped.
 */
#include "levels/episode1/81/Level81.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough81 : Level81 {
    /// At each fork in turn, once the token has stopped there and the stones have risen, presses the stone whose sign
    /// is carved at the fork; then waits for the token to reach the goal.
    static void playCube(Player& player, int index, const ElementList& buttons, const CubePuzzle& cube) {
        std::string answer;
        for (std::size_t fork = 0; fork < 4; ++fork)
            answer += "fork " + std::to_string(fork + 1) + ": the " +
                      (solutions[std::size_t(index)][fork] == 0 ? "round" : "three-sided") + " stone\n";
        player.clue({.question = "A ball runs along the grooves of the cube's faces, and at every fork one of the two "
                                 "stones below it sends it on. Which stone must be pressed at each fork, in the order "
                                 "the ball meets them?",
                     .puzzle = std::array{camP1, camP2, camP3}[std::size_t(index)],
                     .shownIn = {std::array{camP1, camP2, camP3}[std::size_t(index)]},
                     .answer = answer,
                     .notes = {"t1level19Note2"}});
        for (std::size_t fork = 0; fork < 4; ++fork) {
            // Paths with an even number are the forks: the waits look for 0, 2, 4 and 6. Both
            // stones must be below 0.1 again as well, so that the tap does not land while the last
            // press is still playing.
            player.waitUntil(
                [&] {
                    return !cube.isMoving && cube.currentPath == int(2 * fork) && buttons[0]->current < 0.1f &&
                           buttons[1]->current < 0.1f;
                },
                "the token has come to the fork");
            // The solution value indexes the button list directly: 0 presses buttons[0], which the
            // clue calls the round stone.
            player.tap(buttons[std::size_t(solutions[std::size_t(index)][fork])]);
        }
        player.waitUntil([&] { return cube.solved; }, "the token is home");
        player.settle();
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.expectOutOfReach(item_penta);

        player.quest(Quest::TakePenta);
        player.tap(pentaPickup);
        player.tap(pentaPickup);
        player.tap(pentaPickup);

        player.quest(Quest::PlacePenta);
        player.tap(rightZoom, temple1DoorZoom);
        player.expectOutOfReach(temple1Zoom);
        player.slide(temple1DoorIn, 0.7f);
        player.waitUntil([] { return isAtEnd(temple1DoorIn); }, "the door is open");
        player.tap(temple1Zoom);
        player.use(Items::Penta, pentaPlace);
        player.waitUntil([] { return isAtEnd(empP1Part1); }, "the cube has gathered");

        player.quest(Quest::SolveCube1);
        player.tap(p1Zoom);
        playCube(player, 0, p1bList, cube1);
        player.waitUntil([] { return temp1DoorOut->current > 0.5f; }, "the far door is open");

        player.quest(Quest::SolveCube2);
        player.tap(fork1Zoom, hop1Zoom, hop2Zoom, hop3Zoom, temple2Zoom, p2Zoom);
        playCube(player, 1, p2bList, cube2);

        player.quest(Quest::TakeSixtaandPlaceSixta);
        // A stamp alone says that the animation has begun; the second test waits for its end
        // before the tap.
        player.waitUntil([] { return wasStamped(item_hex) && !isAnimating(item_hex); }, "the hexagon has risen");
        player.tap(item_hex);
        player.waitUntil([] { return temple2DoorOut->current > 0.5f; }, "the hall's door is open");
        player.tap(fork2Zoom, fork3Zoom, temple3DoorZoom);
        player.slide(temple3DoorIn, 0.7f);
        player.waitUntil([] { return isAtEnd(temple3DoorIn); }, "the door is open");
        player.tap(temple3Zoom, p3Zoom);
        player.use(Items::Hex, hexPlace);

        player.aside();
        player.tap(note2);

        player.quest(Quest::SolveCube3andKey);
        player.waitUntil([] { return wasStamped(p3Base) && !isAnimating(p3Base); }, "the cube has come out");
        player.tap(p3Zoom);
        playCube(player, 2, p3bList, cube3);
        player.waitUntil([] { return p3CubeAnim2->current > 0.8f; }, "the lid is open");
        player.tap(item_portalKey);

        player.aside();
        player.backTo(camFork1);
        // The way through the fall can be touched, but leads nowhere until the blast has cleared it.
        player.tap(secretZoom);
        // The same tap succeeds further down, once note3 has passed 0.8.
        player.expect(CameraControls::getCurrentCamera() == camFork1, "the fall keeps the view at the fork");
        player.tap(rocksZoom);
        player.use(Items::PortalKey, ignite);
        player.waitUntil([] { return note3->current > 0.8f; }, "the fall is cleared");
        player.tap(secretZoom, note3);
        player.back();

        player.quest(Quest::PlacePortal);
        // Going back to camFork1 left the temples behind, so the hops are walked a second time.
        player.tap(hop1Zoom, hop2Zoom, hop3Zoom, temple2Zoom, fork2Zoom, fork3Zoom, portalZoom);
        // The key that lit the fall is used again here, so igniting must leave it with the player.
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<81>(Player& player) {
    Walkthrough81::play(player);
}

} // namespace tolvane
