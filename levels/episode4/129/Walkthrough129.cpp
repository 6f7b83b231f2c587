/*
 * Plays level 129 from its first note to the portal through a scripted player, giving each
 * puzzle's question and answer as a clue before solving it. Control enters at walkThrough<129>,
 * which hands the player to play; that runs the quests in order and leaves repeated moves to small
 * helpers. The helpers act through the player and then wait on the level's own live state, so
 * nothing here sets a puzzle's state directly. The order of calls matters: later taps need what
 * earlier steps have freed, and the wall's later steps build on buttons pressed before.
 */
#include "levels/episode4/129/Level129.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

// Deriving from Level129 lets the static helpers name its static elements, boards and functions
// directly. No object is made; the state read here is the level's own.
struct Walkthrough129 : Level129 {
    /// A sphere turns back 20 degrees for each pointer unit that the finger goes right.
    static constexpr float DegreesPerUnit = 20;

    /// Every stone of the board at rest: on its anchor with nowhere to fall or slide, or out of play.
    static bool settled(const Board& board) {
        const auto still = [&board](int value, const Element* stone, bool sliding) {
            // This test must come before the sign test, so that a stone out of play counts as
            // still. After both tests the value can serve as an index into the anchors and paths.
            if (value == OutOfPlay) return true;
            if (value < 0) return false;
            const Element* anchor = board.anchors[std::size_t(value)];
            // A value naming an anchor is not enough: the stone itself must also have arrived
            // there.
            if (distance(stone->gameObject->position(), anchor->gameObject->position()) >= 0.01f) return false;
            // A path of -1 leads nowhere. Otherwise a free place at its end means that the stone
            // has yet to move: one on anchor 5 with path 2 is not still until 2 is occupied.
            const int next = board.paths[std::size_t(value)];
            if (next != -1 && !occupied(board, next)) return false;
            const int aside = sliding ? board.slidingPaths[std::size_t(value)] : -1;
            return aside == -1 || occupied(board, aside);
        };
        // The empty test comes first because a board may have no sliding list to index. Where
        // there is one, an entry of 0 makes the stone's way aside count as well.
        for (std::size_t k = 0; k < board.yellowValues.size(); ++k)
            if (!still(board.yellowValues[k], board.yellows[k], !board.sliding.empty() && board.sliding[k] == 0))
                return false;
        for (std::size_t k = 0; k < board.blackValues.size(); ++k)
            if (!still(board.blackValues[k], board.blacks[k], false)) return false;
        // The buttons must be back up too, so the wait after a tap cannot end while the tapped
        // button is still in.
        return std::ranges::all_of(board.buttons, [](const Element* b) { return closeEnough(b->current, 0); });
    }

    /// Drops stones in turn: each the column and the button that drops it.
    static void drop(Player& player, const Board& board, std::initializer_list<std::pair<int, std::size_t>> drops) {
        for (const auto& drop : drops) {
            const int column = drop.first;
            const std::size_t button = drop.second;
            // Columns 0, 1 and 2 become 0, 0.5 and 1 along the slider. Halves are exact in a
            // float, so the wait below can compare with ==.
            player.slide(board.handle, board.slider, float(column) / 2);
            player.waitUntil([&board, column] { return board.slider->current == float(column) / 2; },
                             "the slider stands over its column");
            player.tap(board.buttons[button]);
            // The next drop starts only once this stone rests, because where a stone ends depends
            // on which places are already occupied.
            player.waitUntil([&board] { return settled(board); }, "the stones have come to rest");
        }
    }

    /// Turns the sphere by strokes of at most an eighth, each as far as its mark still stands from straight up, until
    /// it locks and frees the next.
    static void turnStraight(Player& player, Element* sphere, const Vec3& angles, const Element* next) {
        // The angles are a reference to the level's live rotation, read afresh for each stroke.
        // Starting from a half turn takes five strokes, resting at 140, 100, 60, 20 and 0, so
        // twelve leave room and still bound the loop.
        for (int stroke = 0; stroke < 12 && !next->usable; ++stroke) {
            // Takes the shorter way round: 340 becomes -20, while 180 stays 180.
            const float off = angles.z <= 180 ? angles.z : angles.z - 360;
            player.drag(sphere, {std::clamp(off, -45.0f, 45.0f) / DegreesPerUnit, 0});
            // The released sphere glides to a multiple of 20 before the next stroke is measured. A
            // stroke of 45 from 100 leaves 55, which settles at 60.
            player.waitUntil([&angles] { return float(sphereRest(angles.z)) == angles.z; }, "the sphere has settled");
        }
        // A sphere gliding up to 360 passes the wait above, but it locks only after the angle has
        // wrapped to 0, so the lock needs a wait of its own.
        player.waitUntil([next] { return next->usable; }, "the sphere stands straight and has locked");
    }

    // Presses wall buttons by their index in the level's list, each confirmed down before the
    // next. None is released, and later calls rely on that.
    static void pressWall(Player& player, std::initializer_list<int> buttons) {
        for (const int b : buttons) {
            player.tap(puzzleBigButtonList[std::size_t(b)]);
            player.waitUntil([b] { return isOn(puzzleBigButtonList[std::size_t(b)]); }, "the button is down");
        }
    }

    static void slideWall(Player& player, int stop) {
        // Stops 0, 1 and 2, from left to right, lie at 0, 0.5 and 1 of the slider's travel.
        player.slide(puzzleBigSlider, float(stop) / 2);
        player.waitUntil([stop] { return puzzleBigSlider->current == float(stop) / 2; }, "the slider is at its stop");
    }

    // Counts triangles from 0, so triangle 0 is the one with one pip.
    static void waitForTriangle(Player& player, int triangle) {
        player.waitUntil([triangle] { return isOn(puzleBigTriangleList[std::size_t(triangle)]); },
                         "the triangle has lit");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveSpherePuzzle);
        player.tap(zoomMiniTower);
        player.clue({.question = "How must the mini tower's two spheres stand for its button to wake?",
                     .puzzle = camMiniTower,
                     .shownIn = {camMiniTower},
                     .answer = "Each with its bronze mark pointing straight up at the gold notch over it, the lower "
                               "sphere first",
                     .notes = {"level129Note1"}});
        turnStraight(player, miniTowerSphere1, sphereRot1, miniTowerSphere2);
        turnStraight(player, miniTowerSphere2, sphereRot2, miniTowerButton);
        player.tap(miniTowerButton);
        player.back();

        player.quest(Quest::OpenDoor);
        player.tap(zoomTeleporter, zoomRidge);
        player.waitUntil([] { return teleportTime == 0; }, "the fade is over");
        player.tap(zoomTempleEntrance);
        player.slide(sliderHandle, doorTriM, 0.5f);
        // The door's end alone would not do: the next quest begins by tapping zoomFloor0, which
        // must be usable by then.
        player.waitUntil([] { return zoomFloor0->usable && isAtEnd(doorTriM); }, "the door has sunk");

        player.quest(Quest::SolveBasementPuzzle);
        player.tap(zoomFloor0, zoomFloorB, zoomPuzzleBig);
        player.clue({.question = "In which order must the wall's triangles light, and how is the current led to each?",
                     .puzzle = camPuzzleBig,
                     .shownIn = {camPuzzleBig},
                     .answer =
                         "By their pips, one to six. Current comes from the lamp at the left; a button that is up "
                         "stops it, its dark bar across the gap, and a pressed one, its bar glowing along the "
                         "wire, joins the two wire ends either side of it, and the slider's block joins the "
                         "contact above its stop to the one below. For one: slider to the right stop, press the "
                         "upper button at the left, the top one of the middle column and the first of the last "
                         "column (one pip), then the second of the last column (two); press the lower button at "
                         "the left, slider to the middle, the third of the last column (three); the middle one "
                         "of the middle column and the fourth of the last (four); slider to the right, the "
                         "lowest of the middle column and the fifth of the last (five); slider to the left and "
                         "the sixth of the last column (six)"});
        // The right stop joins wire 3 to wire 0. Button 1 feeds wire 3 from the lamp, and buttons
        // 2 and 9 lead wire 0 on to the first triangle.
        slideWall(player, 2);
        pressWall(player, {1, 2, 9});
        waitForTriangle(player, 0);
        // Button 10 hangs on wire 3 itself, so this triangle does not depend on the slider.
        pressWall(player, {10});
        waitForTriangle(player, 1);
        // Button 0 feeds wire 4, which the middle stop joins to wire 8 and so to button 7. The
        // first two triangles have to be lit before this, since moving the slider cuts wire 0 off
        // from wire 3.
        pressWall(player, {0});
        slideWall(player, 1);
        pressWall(player, {7});
        waitForTriangle(player, 2);
        // Wire 4 reaches button 3 without the slider, so button 0 from the step before is enough
        // to feed this branch.
        pressWall(player, {3, 11});
        waitForTriangle(player, 3);
        // Back at the right stop, wire 0 is fed through button 1 again, this time to go on through
        // buttons 4 and 8.
        slideWall(player, 2);
        pressWall(player, {4, 8});
        waitForTriangle(player, 4);
        // The left stop joins wire 4 to wire 6, which ends at button 6.
        slideWall(player, 0);
        pressWall(player, {6});
        waitForTriangle(player, 5);

        player.aside();
        player.clue({.question = "Which triangles open the little panel at the wall's left, and in what order?",
                     .puzzle = camPuzzleBig,
                     .shownIn = {camPuzzleBig},
                     .answer = "The triangles of one pip, three pips and four pips, in that order, as carved over "
                               "the panel"});
        // These names count from 1, unlike the list indices above, so they match the pips one,
        // three and four.
        player.tap(puzleBigTriangle1, puzleBigTriangle3, puzleBigTriangle4);
        // The panel lies in front of the note, so it must have moved away before the note is
        // tapped.
        player.waitUntil([] { return isAtEnd(puzzleBigPanelNote); }, "the little panel has slid up");
        player.tap(note3);

        player.quest(Quest::SolvePuzzle1);
        player.backTo(camFloor0);
        player.tap(zoomFloor1, zoomA1);
        player.clue(
            {.question = "Which stones must stand where on the first board?",
             .puzzle = camA1,
             .shownIn = {camA1},
             .answer = "As the plaque beside its slider shows: gold on the top and bottom rows, dark on the middle",
             .notes = {"level129Note3"}});
        // Stones pile up from the bottom, so each column's drops read from the bottom row to the
        // top.
        for (int column = 0; column < 3; ++column)
            drop(player, boards[0], {{column, DropYellow}, {column, DropBlack}, {column, DropYellow}});
        player.back();

        player.quest(Quest::SolvePuzzle2);
        player.tap(zoomFloor2, zoomA2);
        player.clue({.question = "Which stones must stand where on the second board?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "As its plaque shows: gold in the corners and the middle, dark at the sides of the "
                               "middle row and in the bottom middle, and anything in the top middle"});
        for (int column : {0, 2})
            drop(player, boards[1], {{column, DropYellow}, {column, DropBlack}, {column, DropYellow}});
        // Two stones are enough here, as the plaque accepts anything in the top middle.
        drop(player, boards[1], {{1, DropBlack}, {1, DropYellow}});
        player.back();

        player.quest(Quest::SolvePuzzle3);
        player.tap(zoomFloor3, zoomA3);
        player.clue({.question = "Which stones must stand where on the third board?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "As its plaque shows: the bottom row dark, gold, gold; gold at the left of the middle "
                               "row and in the top middle; anything elsewhere. Only the arrowed gold stones slide "
                               "along the bottom row"});
        // The two sliding stones go first, while the bottom row is free for them to move along.
        // The dark stone then takes the bottom left corner, which would otherwise be in their way.
        drop(player, boards[2], {{0, DropSliding}, {0, DropSliding}, {0, DropBlack}, {0, DropYellow}, {1, DropYellow}});
        player.back();

        player.quest(Quest::SolvePuzzle4_GetPortalKey);
        player.tap(zoomFloorTop, zoomA4);
        player.clue({.question = "Which stones must stand where on the top board?",
                     .puzzle = camA4,
                     .shownIn = {camA4},
                     .answer = "As its plaque shows, row by row from the top: gold, dark, dark; gold, gold, dark; "
                               "gold, anything, dark; gold, gold, dark"});
        // Four dark stones fill column 2. The sliding stone enters by column 0 ahead of the four
        // yellow ones that the column's four rows need, so it has to move aside and leave the
        // column to them.
        drop(player, boards[3],
             {{2, DropBlack},
              {2, DropBlack},
              {2, DropBlack},
              {2, DropBlack},
              {0, DropSliding},
              {0, DropYellow},
              {0, DropYellow},
              {1, DropYellow},
              {1, DropBlack},
              {0, DropYellow},
              {0, DropYellow}});
        player.waitUntil([] { return portalKeyPickUp->usable && isAtEnd(A4HiddenDoor); }, "the hidden door is open");
        player.tap(portalKeyPickUp);
        player.back();

        player.aside();
        player.tap(zoomPortalStairs, note2Target, note2Target, note2Target, note2);

        player.quest(Quest::PlacePortalKey);
        // The key taken at the top board can be placed once its target is usable and the stand has
        // reached its end.
        player.waitUntil([] { return portalKeyTarget->usable && isAtEnd(portalStand); }, "the stand has risen");
        player.use(Items::PortalKey, portalKeyTarget);
        player.tapMiddle(zoomPortal);
        player.waitUntil(CameraControls::hasLevelEnded, "the portal has taken the player through", 4);
    }
};

} // namespace

template <>
void walkThrough<129>(Player& player) {
    Walkthrough129::play(player);
}

} // namespace tolvane
