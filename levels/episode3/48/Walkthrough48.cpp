#include "core/CameraControls.h"
#include "engine/render/Camera.h"
#include "levels/episode3/48/Level48.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tolvane {
namespace {

struct Walkthrough48 : Level48 {
    /// The board's pitch between nodes, in world units, as its scene lays it out.
    static constexpr float BrickPitch[] = {4.2f, 5.5f, 5.5f, 6, 6};
    /// A slid brick runs six world units for each pointer unit of the drag.
    static constexpr float SlidePerPointerUnit = 6;

    /// The buttons pressed on each board of tiles, by their numbers from the top left, row by row: one way of giving
    /// every line as many as its studs ask.
    static inline const std::array<std::vector<int>, 5> TilesPressed{{
        {4},
        {2, 5},
        {5, 6, 11, 12},
        {7, 12, 14, 15, 17, 19},
        {7, 9, 12, 14, 15, 17, 24},
    }};

    /// A board of tiles as a pattern of the buttons pressed.
    static std::string tilesAnswer(int board) {
        const int size = tileBoards[std::size_t(board)].size;
        std::vector<int> pressed(std::size_t(size * size), 0);
        for (const int number : TilesPressed[std::size_t(board)]) pressed[std::size_t(number - 1)] = 1;
        return "Every row and column with as many buttons pressed as the studs beside it, such as:\n" +
               gridAnswer(pressed, size);
    }

    /// The cells of a board of bricks that the bricks must fill, the top row first.
    static std::string bricksAnswer(int board) {
        const BrickBoard& plan = brickBoards[std::size_t(board)];
        int columns = 0, rows = 0;
        for (const Cell cell : plan.solution)
            columns = std::max(columns, cell.x + 1), rows = std::max(rows, cell.y + 1);
        columns = std::max(columns, plan.size), rows = std::max(rows, plan.size);
        std::vector<int> filled(std::size_t(columns * rows), 0);
        for (const Cell cell : plan.solution) filled[std::size_t(cell.y * columns + cell.x)] = 1;
        return "The bricks turned and slid until they cover the brass cells:\n" + gridAnswer(filled, columns);
    }

    /// Presses the buttons of a board, by their numbers from the top left, row by row.
    static void press(Player& player, const ElementList& buttons, int board) {
        for (int number : TilesPressed[std::size_t(board)]) {
            player.tap(buttons[std::size_t(number - 1)]);
            player.waitUntil([=] { return !isAnimating(buttons[std::size_t(number - 1)]); }, "the button is down");
        }
    }

    /// Turns a brick by quarters about its pivot, clockwise for a positive number, and lets it settle.
    static void turnBrick(Player& player, const Element* brick, int quarters) {
        player.circle(brick, 0.25f * float(quarters));
        const Hotspots quarterStops = regularHotspots(4);
        player.waitUntil([=] { return selectedHotspot(brick, quarterStops) >= 0; }, "the brick has settled");
    }

    /// Slides a brick by its grip across one node: right, left, down or up.
    static void slideBrick(Player& player, int board, const Element* grip, Cell step) {
        const float node = BrickPitch[board] / SlidePerPointerUnit;
        player.drag(grip, {float(step.x) * node, -float(step.y) * node});
        player.wait(0.5f);
    }

    static constexpr Cell Right{1, 0}, Left{-1, 0}, Down{0, 1}, Up{0, -1};

    /// Holds the lift's lever over to one side until the lift has come to `stop` of its seven, and lets it go.
    static void ride(Player& player, float stop) {
        const float wanted = stop / 6;
        const bool down = wanted > elevator->current;
        player.press(leverLiftZoom);
        player.moveBy({down ? 0.6f : -0.6f, 0});
        player.waitUntil(
            [=] { return down ? elevator->current >= wanted - 0.02f : elevator->current <= wanted + 0.02f; },
            "the lift has come to its stop", 20);
        player.release();
        player.waitUntil([=] { return elevator->current == wanted; }, "the lift rests on its stop");
    }

    static void play(Player& player) {
        player.aside();
        player.settle();
        player.tap(note1);

        // Three heaps of snow lie over the plank by the keep.
        player.quest(Quest::PickUpPlank);
        player.tap(zoomMain, plankZoom);
        for (int heap = 0; heap < 3; ++heap) player.tap(snowMove);
        player.tap(item_Plank);
        player.back();

        // Until the tower has risen, its way ends at the brink of its pit.
        player.aside();
        player.tap(towerLeftZoom);
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camLeftVia3, "the walk ends at the pit's brink");
        player.back();

        // Each stud beside a row or column of a board asks for one of its buttons to be pressed.
        player.quest(Quest::SolvePuzzle1);
        player.tap(goUpLeftZoom, letHelpZoom);
        player.clue(
            {.question =
                 "The keep's front door bears a board of nine copper buttons with brass studs beside its rows. Which buttons "
                 "must be pressed?",
             .puzzle = camPuzzle1,
             .shownIn = {camPuzzle1},
             .answer = tilesAnswer(0),
             .notes = {"t3level15Note1"}});
        press(player, newP1_List, 0);
        player.waitUntil([] { return isAtEnd(doorLeft1); }, "the front door is down");

        player.quest(Quest::SolvePuzzle2);
        player.tap(leftTowerDoorZoom);
        player.clue(
            {.question =
                 "The keep's inner door bears a board of copper buttons with brass studs beside its rows and columns. Which "
                 "buttons must be pressed?",
             .puzzle = camPuzzle2,
             .shownIn = {camPuzzle2},
             .answer = tilesAnswer(1),
             .notes = {"t3level15Note1"}});
        press(player, newP2_List, 1);
        player.waitUntil([] { return isAtEnd(doorTower1); }, "the inner door is down");

        player.quest(Quest::PlacePlank);
        player.tap(floor1Zoom);
        player.use(Items::Plank, plankPlace);

        player.quest(Quest::SolvePuzzle3);
        player.tap(afterPlankZoom);
        player.clue(
            {.question =
                 "The door past the broken stair bears a board of copper buttons with brass studs beside its rows and "
                 "columns. Which buttons must be pressed?",
             .puzzle = camPuzzle3,
             .shownIn = {camPuzzle3},
             .answer = tilesAnswer(2),
             .notes = {"t3level15Note1"}});
        press(player, newP3_List, 2);
        player.waitUntil([] { return isAtEnd(doorTower2); }, "the upper door is up");

        player.quest(Quest::SolvePuzzle4);
        player.tap(towerUpZoom);
        player.settle();
        // The cupboard's leaves meet a hair apart, which no eye sees through: the gear is looked for to either side.
        const SceneObject& view = CameraControls::mainCamera->object();
        const bool gearHidden = std::ranges::all_of(std::array{-1.0f, 1.0f}, [&](float side) {
            const Vec3 beside = touchCentre(item_GearPickup) + view.right() * side;
            return opaqueBetween(view.position(), beside, item_GearPickup->gameObject) != nullptr;
        });
        player.expect(gearHidden, "the gear lies out of sight in its cupboard until the fifth board opens it");
        player.tap(upLeftZoom);
        player.clue(
            {.question =
                 "On the keep's roof, the left board of copper buttons with brass studs beside its rows and columns: which "
                 "buttons must be pressed?",
             .puzzle = camPuzzle4,
             .shownIn = {camPuzzle4},
             .answer = tilesAnswer(3),
             .notes = {"t3level15Note1"}});
        press(player, newP4_List, 3);
        player.waitUntil([] { return isAtEnd(doorPuzzleTop); }, "the shutter of the fifth board is up");

        player.quest(Quest::SolvePuzzle5TakeGear);
        player.back();
        player.tap(upRightZoom);
        player.clue(
            {.question =
                 "On the keep's roof, the right board of copper buttons with brass studs beside its rows and columns: which "
                 "buttons must be pressed?",
             .puzzle = camPuzzle5,
             .shownIn = {camPuzzle5},
             .answer = tilesAnswer(4),
             .notes = {"t3level15Note1"}});
        press(player, newP5_List, 4);
        player.waitUntil([] { return isAtEnd(handle2door1); }, "the cupboard is open");
        player.back();
        player.tap(upMiddleZoom, item_GearPickup);

        // The brass cells on the lift house's door are those that its bricks must fill.
        player.quest(Quest::SolveTetris1);
        player.backTo(camStart);
        player.tap(goUpRightZoom, rightHelpZoom);
        player.clue({.question =
                         "The lift house's door bears a board of slate bricks over brass cells. Where must the bricks "
                         "lie to open it?",
                     .puzzle = camDoorRight,
                     .shownIn = {camDoorRight},
                     .answer = bricksAnswer(0),
                     .notes = {"t3level15Note2"}});
        turnBrick(player, p1L, 1);
        turnBrick(player, p1L, 1);
        for (const Cell step : {Down, Left, Left, Up}) slideBrick(player, 0, sliderClick1, step);
        player.waitUntil([] { return isAtEnd(doorRight1); }, "the lift house is open");

        player.quest(Quest::PlaceGear);
        player.tap(goLiftZoom);
        player.use(Items::Gear, gearPlace);

        // The lever held over to the top of its travel for five seconds slides the lid off the third note.
        player.aside();
        player.press(leverLiftZoom);
        player.moveBy({-0.6f, 0});
        player.wait(5.5f);
        player.release();
        player.waitUntil([] { return isAtEnd(note3Hider); }, "the lid is off the note");
        player.tap(note3);

        player.quest(Quest::SolveTetris2);
        ride(player, 6);
        player.tap(basementZoom);
        player.pauseQuest();
        player.aside();
        player.tap(note2);
        player.quest(Quest::SolveTetris2);
        player.tap(basementLeftZoom);
        player.clue({.question = "The left board of bricks in the basement: where must the bricks lie?",
                     .puzzle = camTetris2,
                     .shownIn = {camTetris2},
                     .answer = bricksAnswer(1),
                     .notes = {"t3level15Note2"}});
        turnBrick(player, p2L1, -1);
        turnBrick(player, p2L2, 1);
        turnBrick(player, p2L2, 1);
        slideBrick(player, 1, sliderClick2, Right);
        slideBrick(player, 1, sliderClick3, Right);
        slideBrick(player, 1, sliderClick2, Right);
        for (const Cell step : {Up, Up, Up}) slideBrick(player, 1, sliderClick3, step);
        turnBrick(player, p2L2, -1);
        turnBrick(player, p2L1, 1);
        slideBrick(player, 1, sliderClick2, Up);
        for (const Cell step : {Left, Left, Down}) slideBrick(player, 1, sliderClick3, step);
        player.waitUntil([] { return tetrisPuzzle2->solved; }, "the second board is full");

        player.quest(Quest::SolveTetris3);
        player.back();
        player.tap(basementRightZoom);
        player.clue({.question = "The right board of bricks in the basement: where must the bricks lie?",
                     .puzzle = camTetris3,
                     .shownIn = {camTetris3},
                     .answer = bricksAnswer(2),
                     .notes = {"t3level15Note2"}});
        turnBrick(player, p3T, 1);
        turnBrick(player, p3Line, 1);
        turnBrick(player, p3T, -1);
        turnBrick(player, p3Line, 1);
        turnBrick(player, p3T, -1);
        for (const Cell step : {Left, Up, Up}) slideBrick(player, 2, sliderClick4, step);
        turnBrick(player, p3T, 1);
        turnBrick(player, p3Line, -1);
        slideBrick(player, 2, sliderClick5, Up);
        player.waitUntil([] { return wasStamped(bottomHider) && !isAnimating(bottomHider); },
                         "the cover is off the lever");

        // Pulled past its catch, the lever goes down by itself and the tower rises in the yard.
        player.quest(Quest::PullHandlePlaceKey);
        player.back();
        player.tap(badementMiddleZoom);
        player.slide(leverBottom, 0.701f);
        // The finger stops within a hair of where it aims; where that leaves the lever short of its catch, it pulls on.
        if (!wasStamped(leverBottom)) player.slide(leverBottom, 0.71f);
        player.waitUntil([] { return isAtEnd(towerLeft); }, "the tower has risen");
        player.back();
        player.tap(item_Key);
        player.back();
        ride(player, 3);
        player.use(Items::Key, leftTopPlacement);

        // The builders' tablet in the gallery counts the pips that each drum must show.
        player.quest(Quest::SolveCypherTakeKey);
        player.tap(basemenMiddletZoom);
        player.inspect(keyLockerZoom);
        player.clue({.question = "Four drums in the gallery each show pips on their faces. Which face must each drum "
                                 "show to raise the portal key?",
                     .puzzle = camRightbasement,
                     .shownIn = {camLeftbasement},
                     .answer = fmt::format("From left to right: {} pips, {} pips, {} pips and {} pip", cypherCode[0],
                                           cypherCode[1], cypherCode[2], cypherCode[3]),
                     .notes = {"t3level15Note3"}});
        player.tap(keyLockerRightZoom);
        for (std::size_t drum = 0; drum < rotatorKeyHintList.size(); ++drum)
            player.slide(rotatorKeyHintList[drum], rotatorKeyHintList[drum], float(cypherCode[drum]) / 8, {0, -1});
        player.tap(item_PortalKeyPickup);

        player.quest(Quest::SolveTetrisLeft);
        player.back(2);
        ride(player, 0);
        player.backTo(camStart);
        player.tap(towerLeftZoom);
        player.clue({.question = "The sunken tower's left face bears a board of bricks over brass cells. Where must "
                                 "the bricks lie?",
                     .puzzle = camLeftLever,
                     .shownIn = {camLeftLever},
                     .answer = bricksAnswer(3),
                     .notes = {"t3level15Note2"}});
        turnBrick(player, p4T1, -1);
        turnBrick(player, p4T2, 1);
        for (const Cell step : {Right, Right, Right}) slideBrick(player, 3, p4sqr1Click, step);
        turnBrick(player, p4T2, 1);
        slideBrick(player, 3, p4sqr1Click, Right);
        slideBrick(player, 3, p4sqr1Click, Down);
        turnBrick(player, p4T2, 1);
        for (const Cell step : {Left, Left, Left}) slideBrick(player, 3, p4sqr2Click, step);
        for (const Cell step : {Left, Left, Left}) slideBrick(player, 3, p4sqr3Click, step);
        player.waitUntil([] { return tetrisPuzzle4->solved; }, "the tower's left board is full");

        player.quest(Quest::SolveTetrisRight);
        player.back();
        player.tap(towerRightZoom);
        player.clue({.question = "The sunken tower's right face bears a board of bricks over brass cells. Where must "
                                 "the bricks lie?",
                     .puzzle = camRightlever,
                     .shownIn = {camRightlever},
                     .answer = bricksAnswer(4),
                     .notes = {"t3level15Note2"}});
        turnBrick(player, p5Line1, -1);
        for (const Cell step : {Right, Right, Right}) slideBrick(player, 4, p5sqr1Click, step);
        for (const Cell step : {Left, Up, Up, Right}) slideBrick(player, 4, p5sqr2Click, step);
        for (const Cell step : {Left, Left, Up}) slideBrick(player, 4, p5sqr3Click, step);
        player.waitUntil([] { return isAtEnd(doorLeft); }, "the gate is open");

        player.quest(Quest::UseKey);
        player.back();
        player.tap(portalZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<48>(Player& player) {
    Walkthrough48::play(player);
}

} // namespace tolvane
