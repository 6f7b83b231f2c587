#include "levels/episode3/56/Level56.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

struct Walkthrough56 : Level56 {
    /// A cube's trip on a board: from one cell to another, row and column.
    struct Move {
        int fromRow, fromColumn, toRow, toColumn;
    };

    static Element* cell(const BoardPlan& plan, int row, int column) {
        const std::string name = selectName(plan, row, column);
        for (const Binding& binding : bindings)
            if (std::string_view(binding.path).ends_with("." + name)) return *binding.field;
        return nullptr;
    }

    /// The board once the cubes have made these trips, the top row first: "X" a cube, "." a free cell, and a space
    /// where the board has no floor; after the groups that its plaque asks for.
    static std::string cubesAnswer(int number, std::initializer_list<Move> moves) {
        const BoardPlan& plan = boards[std::size_t(number - 1)];
        Grid<int> layout = plan.layout;
        for (const Move& move : moves) {
            layout[std::size_t(move.fromRow)][std::size_t(move.fromColumn)] = Free;
            layout[std::size_t(move.toRow)][std::size_t(move.toColumn)] = Cube;
        }
        std::string groups;
        for (std::size_t k = 0; k < plan.figures.size(); ++k)
            groups += fmt::format("{}{}", k == 0 ? "" : k + 1 == plan.figures.size() ? " and " : ", ", plan.figures[k]);
        std::string text = fmt::format("Groups of {} cubes touching in rows and columns, as the plaque's figures show, "
                                       "such as:\n",
                                       groups);
        for (const auto& row : layout) {
            for (const int cell : row) text += cell == Cube ? 'X' : cell == Free ? '.' : ' ';
            text += '\n';
        }
        return text;
    }

    /// Lifts the cube of one cell and sets it down on another, and waits until it and every dial have come to rest.
    static void moveCubes(Player& player, int number, std::initializer_list<Move> moves) {
        const BoardPlan& plan = boards[std::size_t(number - 1)];
        for (const Move& move : moves) {
            player.tap(cell(plan, move.fromRow, move.fromColumn));
            player.tap(cell(plan, move.toRow, move.toColumn));
            player.waitUntil(
                [&] {
                    return !board(number).animating &&
                           board(number).layout[std::size_t(move.toRow)][std::size_t(move.toColumn)] == Cube;
                },
                "the cube has come down on its cell and the dials have turned");
        }
        player.waitUntil([=] { return board(number).solved; }, "the board's groups are those of its plaque");
    }

    /// Turns the helm to a bearing, lets it go there, and waits for it to come back to rest.
    static void letGoAt(Player& player, float bearing) {
        player.turn(wheel, bearing);
        player.waitUntil([] { return !wheel->focused && wheel->current == 0; }, "the helm has come back to rest");
    }

    static void play(Player& player) {
        player.aside();
        player.settle();
        player.tap(note1);

        // The oars are held until the boat has come up the lead to the ship's side.
        player.quest(Quest::SolvePuzzle1);
        player.press(oarsMove);
        player.waitUntil([] { return empBoat->current > BoatArrives; }, "the boat is at the ship", 60);
        player.release();
        player.tap(boardsZoom);
        player.tap(goInShipZoom);
        player.tap(afterBarrelZoom);
        player.tap(beforeDoor1Zoom);
        player.tap(door1Zoom);
        // The door's plaque shows two pairs.
        player.clue({.question =
                         "The hold's door bears a board of copper cubes with a dial on each, and a plaque beside it. "
                         "Where must the cubes stand?",
                     .puzzle = camDoor1Puzzle,
                     .shownIn = {camDoor1Puzzle},
                     .answer = cubesAnswer(1, {{0, 2, 0, 1}, {2, 0, 1, 2}}),
                     .notes = {"t3level16Note2"}});
        moveCubes(player, 1, {{0, 2, 0, 1}, {2, 0, 1, 2}});
        player.waitUntil([] { return isAtEnd(door); }, "the door is up");

        // The cabin's plaque shows three cubes alone and three in a row.
        player.quest(Quest::SolvePuzzle2AndGetKey);
        player.tap(shipDeckZoom);
        player.pauseQuest();
        player.aside();
        player.tap(note2Move);
        player.waitUntil([] { return isAtEnd(note2Mover); }, "the snow is off the crate");
        player.tap(note2);
        player.quest(Quest::SolvePuzzle2AndGetKey);
        player.tap(upFirstLeftZoom);
        player.tap(p2Zoom);
        player.clue({.question =
                         "The cabin door on deck bears a board of copper cubes and a plaque. Where must the cubes "
                         "stand?",
                     .puzzle = camP2,
                     .shownIn = {camP2},
                     .answer = cubesAnswer(2, {{2, 3, 0, 0}, {3, 0, 3, 3}}),
                     .notes = {"t3level16Note2"}});
        moveCubes(player, 2, {{2, 3, 0, 0}, {3, 0, 3, 3}});
        player.waitUntil([] { return isAtEnd(p2Door); }, "the cabin's door is up");
        player.tap(chestZoom);
        player.slide(chestHandlePull, chestTop, 0.32f);
        player.waitUntil([] { return isAtEnd(chestTop); }, "the lid is open");
        player.tap(item_key);

        // The ring round the helm marks four bearings, and a flag rises for each one that the helm is let go at.
        player.quest(Quest::SolveKormilo);
        player.back(2);
        player.tap(shipUpper2Zoom);
        player.tap(wheelZoom);
        player.clue({.question =
                         "The helm has a ring with four coloured signs round it, and four flags stand on the rail "
                         "before it. How must the helm be turned to bring the ladders down?",
                     .puzzle = camWheel,
                     .shownIn = {camWheel},
                     .answer = "Let go once at each of the ring's four signs, in any order, the knob of the wheel on "
                               "the sign: a flag rises for each",
                     .notes = {"t3level16Note2"}});
        for (float bearing : {YellowBearing, RedBearing, GreenBearing, OrangeBearing}) letGoAt(player, bearing);
        player.waitUntil([] { return mastZoom->usable; }, "the ladders are down");

        // Under the page's sign on the binnacle, the same four signs in another order.
        player.aside();
        player.clue({.question = "Under the sign of a page on the helm's binnacle, four signs are set in a row. What "
                                 "opens the binnacle's drawer?",
                     .puzzle = camWheel,
                     .shownIn = {camWheel},
                     .answer = "The helm let go again at the ring's signs in the row's order: green, yellow, orange, "
                               "red"});
        for (float bearing : secretBearings) letGoAt(player, bearing);
        player.waitUntil([] { return isAtEnd(note3Hider); }, "the drawer is open");
        player.tap(note3);

        // The plaque in the top shows two pairs and a row of four.
        player.quest(Quest::SolvePuzzle3AndGetPortalKey);
        player.back();
        player.tap(mastZoom);
        player.clue({.question = "The board in the top of the mast: where must its copper cubes stand?",
                     .puzzle = camP3,
                     .shownIn = {camP3},
                     .answer = cubesAnswer(3, {{3, 1, 2, 0}}),
                     .notes = {"t3level16Note2"}});
        moveCubes(player, 3, {{3, 1, 2, 0}});
        player.waitUntil([] { return isAtEnd(p3Board); }, "the board has risen from the niche");
        player.tap(item_portalKey);

        player.quest(Quest::UseKey);
        player.back(3);
        player.tap(forkZoom);
        player.use(Items::Key, keyPlaceZoom);
        player.waitUntil([] { return isAtEnd(doorPlanks); }, "the plank door is down on the ice");

        // The temple door's plaque shows one cube alone and four rows of three.
        player.quest(Quest::SolvePuzzle4);
        player.tap(dropDownZoom);
        player.tap(sunken1Zoom);
        player.clue({.question =
                         "The temple door in the sunken court bears a board of copper cubes and a plaque. Where must "
                         "the cubes stand?",
                     .puzzle = camP4,
                     .shownIn = {camP4},
                     .answer = cubesAnswer(4, {{0, 3, 1, 4}, {4, 3, 2, 1}}),
                     .notes = {"t3level16Note2"}});
        moveCubes(player, 4, {{0, 3, 1, 4}, {4, 3, 2, 1}});
        player.waitUntil([] { return isAtEnd(doorTemple); }, "the temple's door is up");

        player.quest(Quest::UsePortalKey);
        player.tap(goPortalZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<56>(Player& player) {
    Walkthrough56::play(player);
}

} // namespace tolvane
