#include "levels/episode3/56/Level56.h"
#include "tools/player/Player.h"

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
        for (float bearing : {YellowBearing, RedBearing, GreenBearing, OrangeBearing}) letGoAt(player, bearing);
        player.waitUntil([] { return mastZoom->usable; }, "the ladders are down");

        // Under the page's sign on the binnacle, the same four signs in another order.
        player.aside();
        for (float bearing : secretBearings) letGoAt(player, bearing);
        player.waitUntil([] { return isAtEnd(note3Hider); }, "the drawer is open");
        player.tap(note3);

        // The plaque in the top shows two pairs and a row of four.
        player.quest(Quest::SolvePuzzle3AndGetPortalKey);
        player.back();
        player.tap(mastZoom);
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
        moveCubes(player, 4, {{0, 3, 1, 4}, {4, 3, 2, 1}});
        player.waitUntil([] { return isAtEnd(doorTemple); }, "the temple's door is up");

        player.quest(Quest::UsePortalKey);
        player.tap(goPortalZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        player.tap(portalGate);
    }
};

} // namespace

template <>
void walkThrough<56>(Player& player) {
    Walkthrough56::play(player);
}

} // namespace tolvane
