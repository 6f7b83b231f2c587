/*
 * Plays level 46 from its first door to the portal by driving a Player, and hands over a question
 * and answer at each puzzle on the way. The written answers and the finger moves are both worked
 * out from the level's `mineBoards` and `aimBoards`, so a change to a plan alters the two
 * together. The helpers turn a plan into text or into gestures, and `play` strings them into one
 * fixed sequence. Each step there relies on what earlier ones opened or collected, so the waits
 * between them hold the script until the level has caught up.
 */
#include "levels/episode3/46/Level46.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tolvane {
namespace {

// Deriving from Level46 lets these functions name its members unqualified. All of them are static,
// so no object is made, and progress lives in the level's own elements rather than here.
struct Walkthrough46 : Level46 {
    /// Presses the studs of a board's answer and waits for its rings to fill.
    static void pressStuds(Player& player, int number) {
        // Entry `number - 1` belongs to board `number`, so only 1 to 3 are valid. A further board
        // needs an entry here as well as a plan in `mineBoards`.
        const ElementList* studs[] = {&mine1bList, &mine2bList, &mine3bList};
        // Answers count studs from 1, so stud 1 is element 0. `studsAnswer` reads the same numbers
        // against `plan.studs`, so the element list must keep the plan's order for the picture to
        // match the taps.
        for (int stud : mineBoards[std::size_t(number - 1)].answer)
            player.tap((*studs[number - 1])[std::size_t(stud - 1)]);
        player.waitUntil([=] { return mine(number).solved; }, "every ring of the board is full");
    }

    /// A board's studs as they stand, the top row first: "X" for a stud to press, "." for one to leave, and a space
    /// where the grid has no stud.
    static std::string studsAnswer(int number) {
        const MineBoard& plan = mineBoards[std::size_t(number - 1)];
        // The grid's size is the highest index found plus one: a stud at x = 2 * StudPitch makes
        // at least three columns. Positions must not be negative, as they become indices below.
        // Rounding, not truncating, keeps a float just under a multiple in its proper column.
        int columns = 0, rows = 0;
        for (Vec2 at : plan.studs) {
            columns = std::max(columns, int(std::lround(at.x / StudPitch)) + 1);
            rows = std::max(rows, int(std::lround(at.y / StudPitch)) + 1);
        }
        // Starting from spaces leaves places without a stud blank and keeps the columns aligned.
        std::vector<std::string> lines(std::size_t(rows), std::string(std::size_t(columns), ' '));
        for (std::size_t i = 0; i < plan.studs.size(); ++i) {
            const bool pressed = std::ranges::count(plan.answer, int(i) + 1) > 0;
            lines[std::size_t(rows - 1 - std::lround(plan.studs[i].y / StudPitch))]
                 [std::size_t(std::lround(plan.studs[i].x / StudPitch))] = pressed ? 'X' : '.';
        }
        std::string text;
        for (const std::string& line : lines) text += line + '\n';
        return text;
    }

    // Ends in a colon and a space because the lower-case text of `aimAnswer` follows straight on.
    static constexpr std::string_view EveryGlassFull =
        "Every glass with as many pointers aimed through it as its collar has bands, such as: ";

    /// Where each pointer of a table aims, the pointers and the glasses both counted from left to right as the table is
    /// seen.
    static std::string aimAnswer(int number, const std::vector<int>& targets) {
        const AimBoard& plan = aimBoards[std::size_t(number - 1)];
        // Entry k of the result is the plan index of the k-th place from the left: x values 5, 1,
        // 3 give {1, 2, 0}. The sort is not stable, so places that share an x have no guaranteed
        // order.
        const auto leftToRight = [](const std::vector<Vec2>& places) {
            std::vector<std::size_t> order(places.size());
            std::iota(order.begin(), order.end(), 0);
            std::ranges::sort(order, {}, [&](std::size_t i) { return places[i].x; });
            return order;
        };
        const std::vector<std::size_t> pointers = leftToRight(plan.pointers), glasses = leftToRight(plan.capsules);
        std::string text = "from left to right, the pointers aim at glass";
        for (std::size_t k = 0; k < pointers.size(); ++k) {
            // `targets` is in plan order and holds zero-based capsule indices, so the k-th pointer
            // from the left is looked up through `pointers`. Each target must be a valid index
            // into both `capsules` and `heights`.
            const int glass = targets[pointers[k]];
            // Turns a plan index back into a place from the left. With glasses ordered {1, 2, 0},
            // glass 0 is found at offset 2 and is written as 3.
            const auto place = std::ranges::find(glasses, std::size_t(glass)) - glasses.begin();
            text += fmt::format("{} {} (of {} band{})", k == 0 ? "" : ",", place + 1, plan.heights[std::size_t(glass)],
                                plan.heights[std::size_t(glass)] == 1 ? "" : "s");
        }
        return text + ", the glasses counted from left to right";
    }

    /// The short way round from one value of a pointer to another.
    static float turnBetween(float from, float to) {
        // Values are in whole turns, so taking off the nearest whole number leaves a change
        // between -0.5 and 0.5. From 0.9 to 0.1 the plain difference is -0.8, which rounds to -1
        // and leaves 0.2, a short step over the wrap. At exactly half a turn either way is as
        // short, and the sign comes out reversed.
        const float change = to - from;
        return change - std::round(change);
    }

    /// Circles each pointer of a table round until it aims at the capsule that `targets` names for it.
    static void aimTable(Player& player, int number, const std::vector<int>& targets) {
        const AimBoard& plan = aimBoards[std::size_t(number - 1)];
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // Element i, `plan.pointers[i]` and `targets[i]` must all mean the same pointer.
            Element* pointer = aimPointers(number)[i];
            // The circle is the turn still needed, negated and divided by 0.9: a pointer that must
            // rise by 0.18 gets a circle of -0.2. Each try reads `current` afresh, so a later one
            // makes up what an earlier one missed, and a pointer already within 0.01 is not
            // touched.
            const float wanted = bearing(plan.pointers[i], plan.capsules[std::size_t(targets[i])]);
            // A counter-clockwise circle of the finger raises a pointer by nine tenths of a turn.
            for (int tries = 0; tries < 3 && std::abs(turnBetween(pointer->current, wanted)) > 0.01f; ++tries)
                player.circle(pointer, -turnBetween(pointer->current, wanted) / 0.9f);
            // The limit is wider than the loop's 0.01, so a pointer that ends its third try
            // between the two still passes.
            player.expect(std::abs(turnBetween(pointer->current, wanted)) < 0.02f, "the pointer aims at its capsule");
        }
    }

    // Side trips, such as reading a note, sit between `pauseQuest` and the next `quest`. Where the
    // interrupted quest is not finished, it is named again afterwards to resume it.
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
        player.clue({.question = "The board on the bridge has rows of studs and rings of lamps cut among them. Which "
                                 "studs must be pressed to open the hatch?",
                     .puzzle = camPuzzleOne,
                     .shownIn = {camPuzzleOne},
                     .answer = "One stud pressed for each lamp of every ring, a stud counting for every ring it "
                               "lies in, such as:\n" +
                               studsAnswer(1),
                     .notes = {"t3level19Note1"}});
        // This returns once the board reports itself solved. The hatch is a separate condition, so
        // it gets its own wait before the script moves on.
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
        player.clue({.question = "The round table has copper pointers that turn, and glass capsules on banded collars. "
                                 "Where must each pointer aim?",
                     .puzzle = camP1b,
                     .shownIn = {camP1b},
                     .answer = std::string(EveryGlassFull) + aimAnswer(1, aimBoards[0].answer),
                     .notes = {"t3level19Note2"}});
        // The helper counts tables from 1 while `aimBoards` is indexed from 0, so table 1 goes
        // with entry 0. The clue and this call must name the same entry, or the text would
        // describe other moves than those made.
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
        player.clue({.question = "The second round table of pointers and glass capsules: where must each pointer aim?",
                     .puzzle = camP2b,
                     .shownIn = {camP2b},
                     .answer = std::string(EveryGlassFull) + aimAnswer(2, aimBoards[1].answer),
                     .notes = {"t3level19Note2"}});
        aimTable(player, 2, aimBoards[1].answer);
        player.waitUntil([] { return isAtEnd(hexItemDoor); }, "the niche is open");
        // Every pointer on the capsule of two, for the drawer by the portal key.
        player.pauseQuest();
        player.aside();
        // This comes after the wait for the niche because it takes the pointers off the table's
        // answer. The hex is picked up later, so the script relies on the niche staying open. The
        // table is then left as it stands for the drawer opened from the larger table.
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
        player.clue({.question = "The table in the right house has two pointers and three glass capsules. Where must "
                                 "each pointer aim?",
                     .puzzle = camP3b,
                     .shownIn = {camP3b},
                     .answer = std::string(EveryGlassFull) + aimAnswer(3, aimBoards[2].answer),
                     .notes = {"t3level19Note2"}});
        // This table is not aimed a second time for the drawer. Its glass of two bands needs both
        // of its two pointers, so the answer already has every pointer on a glass of two.
        aimTable(player, 3, aimBoards[2].answer);
        player.waitUntil([] { return aim(3).solved; }, "both capsules of one and the capsule of two are full");

        player.quest(Quest::SolveAim4GetKey);
        player.back();
        // The larger table has to be up before its view is tapped.
        player.waitUntil([] { return isAtEnd(empP4bBase); }, "the larger table has risen");
        player.tap(p4bZoom);
        player.clue({.question = "The larger table that rose in the right house: where must each pointer aim?",
                     .puzzle = camP4b,
                     .shownIn = {camP4b},
                     .answer = std::string(EveryGlassFull) + aimAnswer(4, aimBoards[3].answer),
                     .notes = {"t3level19Note2"}});
        aimTable(player, 4, aimBoards[3].answer);
        player.waitUntil([] { return isAtEnd(portalKeyItemDoor); }, "the niche is open");
        player.pauseQuest();
        player.aside();
        // Only the larger table's aim is spelled out, and as an example, since any glass of two
        // bands will do. The other two tables have just one such glass each, so words are enough
        // for them.
        player.clue({.question = "The drawer under the portal key's niche has three arrows cut in its face, running "
                                 "into a glass of two bands, and beside it a glass of one band that no arrow reaches. "
                                 "How must the pointers of the three tables pictured, this large one and the two "
                                 "before it, stand to open it?",
                     .puzzle = camP4b,
                     .shownIn = {camHouseRItem, camP3b, camP2b},
                     .answer = "Every pointer of the last three tables aimed at a glass of two bands, whichever of "
                               "them (all of a table's pointers on one such glass does as well): on the larger "
                               "table, for instance, " +
                               aimAnswer(4, aimBoards[3].secret) +
                               "; on the other two, every pointer at their one glass of two bands"});
        // By now tables 2 and 3 already stand as the drawer needs, so setting this last one
        // completes the three. The portal key is still in its niche, which must stay open although
        // the pointers leave the answer.
        aimTable(player, 4, aimBoards[3].secret);
        player.waitUntil([] { return isAtEnd(noteHider); }, "the drawer is open");
        player.quest(Quest::SolveAim4GetKey);
        player.back();
        player.tap(houseRItemZoom);
        player.tap(portalKeyPickup);
        player.pauseQuest();
        player.aside();
        // The note is tapped only now, after the wait above for `noteHider` to reach its end.
        player.tap(note3);

        // The lock's bar must lie along its channel before the bolts draw.
        player.quest(Quest::OpenDoorMechanism);
        player.backTo(camMid);
        player.tap(goLeftZoom);
        player.tap(houseRDoorZoom);
        player.clue({.question = "The left house's lock is a wheel with a bar across it and a bolt on each side. How "
                                 "is it opened?",
                     .puzzle = camHouseLDoor,
                     .shownIn = {camHouseLDoor},
                     .answer = "Turn the wheel until its bar lies along the channel, then draw each bolt out",
                     .notes = {"t3level19Note2"}});
        player.slide(doorMechLMove, doorMech, 0, {0, -1});
        // The bar counts as lying along the channel when stop 0 of `hotspots7` is the selected
        // one. Both bolt slides below depend on it.
        player.waitUntil([] { return selectedHotspot(doorMech, hotspots7) == 0; }, "the bar lies along the channel");
        // The bolts are drawn in opposite directions, this one towards negative x and the next
        // towards positive x. The house's door is waited for only after both.
        player.slide(doorMechLMove, doorMechL, 0.8f, {-1, 0});
        player.slide(doorMechRMove, doorMechR, 0.8f, {1, 0});
        player.waitUntil([] { return isAtEnd(doorHouse1); }, "the house's door is up");

        player.quest(Quest::SolveMine2);
        player.tap(houseLZoom);
        player.tap(p2aZoom);
        player.clue({.question = "The left board of studs and rings of lamps in the left house: which studs must be "
                                 "pressed?",
                     .puzzle = camP2a,
                     .shownIn = {camP2a},
                     .answer = "One stud pressed for each lamp of every ring, a stud counting for every ring it "
                               "lies in, such as:\n" +
                               studsAnswer(2),
                     .notes = {"t3level19Note1"}});
        // Solving this board is what uncovers the next, so the cover must have reached its end
        // before the script goes to board 3.
        pressStuds(player, 2);
        player.waitUntil([] { return isAtEnd(p3aCover); }, "the second board is uncovered");

        player.quest(Quest::SolveMine3GetTriangle);
        player.back();
        player.tap(p3aZoom);
        player.clue({.question = "The right board of studs and rings of lamps in the left house: which studs must be "
                                 "pressed?",
                     .puzzle = camP3a,
                     .shownIn = {camP3a},
                     .answer = "One stud pressed for each lamp of every ring, a stud counting for every ring it "
                               "lies in, such as:\n" +
                               studsAnswer(3),
                     .notes = {"t3level19Note1"}});
        // The triangle taken from the niche this opens is what the lift needs in the next quest.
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
        // The press, the upward move and the wait are one held gesture, so `release` must not come
        // before the wait ends.
        player.press(leverElevator);
        player.moveBy({0, 0.7f}, 2);
        // Arrival is read from the lever losing its focus, not from the position of the cage.
        player.waitUntil([] { return !leverElevator->focused; }, "the cage is at the ledge", 60);
        player.release();
        player.tap(portalZoom);
        // Uses the key collected in the right house, and has to come before the touch on the
        // portal that ends the level.
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

// Walkthrough46 is in an unnamed namespace, so this specialization is how other source files reach
// it. It has to stand outside that namespace, in `tolvane` with the template it specializes.
template <>
void walkThrough<46>(Player& player) {
    Walkthrough46::play(player);
}

} // namespace tolvane
