/*
 * Plays level 51 from its first keypad to the portal gate by driving a Player through taps,
 * slides, wheel turns and item uses. Nearly every action that sets something moving is followed by
 * a wait on the level's own state, so the next step starts only once its target is ready. Keypad
 * answers are read from the level's patterns, and the same pattern feeds both the clue and the
 * button presses. The slab boards have no stored answer: a breadth-first search works out the
 * turns from where the slabs stand. The order of the steps matters, because items won early are
 * spent later.
 */
#include "levels/episode3/51/Level51.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>

namespace tolvane {
namespace {

// Deriving from the level puts its elements, patterns and targets in reach by their bare names. No
// object is ever made: every function here is static and works on the level's static members.
struct Walkthrough51 : Level51 {
    // Joins the rows top to bottom into one list, so {{1,0},{0,1}} becomes 1,0,0,1. The button
    // list passed to setButtons beside it has to run in the same row-by-row order.
    static std::vector<int> flat(const GridInputPuzzle::Pattern& pattern) {
        std::vector<int> keys;
        for (const std::vector<int>& row : pattern) keys.insert(keys.end(), row.begin(), row.end());
        return keys;
    }

    /// The shortest row of turns that brings the ringed panels onto the ringed cells, found from where they stand: a
    /// turn moves the panels of its block on by one cell, clockwise.
    static std::vector<Cell> turnsFor(const ElementGrid& panels, const Panels& ringed, const std::vector<Cell>& cells) {
        using Places = std::vector<Cell>;
        const int size = int(panels.size());
        Places start;
        // Panels are matched by pointer, read through the ringed entry at the time of the call, so
        // the search starts from the board as it is now. A ringed panel that is not on the board
        // adds no place.
        for (Element** panel : ringed)
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (panels[std::size_t(y)][std::size_t(x)] == *panel) start.push_back({x, y});
        // A vector of ints has an ordering, which the map needs for its keys. Places (1,0) and
        // (2,1) become 1,0,2,1. The order of the panels is kept, so two ringed panels that swap
        // cells count as a different arrangement.
        const auto key = [](const Places& places) {
            std::vector<int> flatPlaces;
            for (Cell cell : places) flatPlaces.insert(flatPlaces.end(), {cell.x, cell.y});
            return flatPlaces;
        };
        // Any ringed panel may sit on any ringed cell. Since a turn only permutes cells, two
        // panels never share one, and there is no need to check that each cell is filled.
        const auto done = [&](const Places& places) {
            return std::ranges::all_of(places, [&](Cell cell) { return std::ranges::count(cells, cell) > 0; });
        };
        // Maps each arrangement reached to the one before it and the turn between them; it doubles
        // as the visited set. The start carries the turn {-1, -1}, which tells the trace back
        // where to stop.
        std::map<std::vector<int>, std::pair<std::vector<int>, Cell>> cameFrom{{key(start), {{}, {-1, -1}}}};
        std::deque<Places> open{start};
        // First in, first out: arrangements are looked at in order of their number of turns, so
        // the first one that is done has the fewest. A board already solved returns no turns at
        // once.
        while (!open.empty()) {
            const Places places = open.front();
            open.pop_front();
            if (done(places)) {
                std::vector<Cell> turns;
                // Walks from the solved arrangement back to the start, putting each turn in front
                // so that the list comes out in playing order.
                for (std::vector<int> at = key(places); cameFrom.at(at).second.x >= 0; at = cameFrom.at(at).first)
                    turns.insert(turns.begin(), cameFrom.at(at).second);
                return turns;
            }
            // bx and by name the top left cell of a block of four, so both stop one short of the
            // edge: a board of 3 by 3 has 2 by 2 blocks.
            for (int by = 0; by + 1 < size; ++by)
                for (int bx = 0; bx + 1 < size; ++bx) {
                    Places next = places;
                    // The else-if chain moves a panel once per turn; separate ifs would carry it
                    // on round the block. For the block at (0,0) the cells go (0,0), (1,0), (1,1),
                    // (0,1) and back. Panels outside the block stay put.
                    for (Cell& cell : next) {
                        if (cell == Cell{bx, by})
                            cell = {bx + 1, by};
                        else if (cell == Cell{bx + 1, by})
                            cell = {bx + 1, by + 1};
                        else if (cell == Cell{bx + 1, by + 1})
                            cell = {bx, by + 1};
                        else if (cell == Cell{bx, by + 1})
                            cell = {bx, by};
                    }
                    // emplace refuses an arrangement already known, which keeps its shorter route
                    // and stops the search from going round in circles.
                    if (cameFrom.emplace(key(next), std::pair{key(places), Cell{bx, by}}).second) open.push_back(next);
                }
        }
        // Every reachable arrangement was tried without success. The caller cannot tell this from
        // a solved board: in both cases it taps nothing.
        return {};
    }

    static void solveBoard(Player& player, const ElementGrid& panels, const ElementList& buttons, const Panels& ringed,
                           const std::vector<Cell>& cells) {
        const int size = int(panels.size());
        // The whole list of turns is worked out once, before the first tap, so the panels moving
        // during play do not disturb it.
        for (Cell turn : turnsFor(panels, ringed, cells)) {
            // Buttons sit between the slabs, size - 1 to a row. On a board of 4 by 4 the turn at x
            // 2, y 1 is button 1 * 3 + 2 = 5.
            player.tap(buttons[std::size_t(turn.y * (size - 1) + turn.x)]);
            // A turn lifts, turns and lowers its block in a second; taps meanwhile are lost.
            player.wait(1.1f);
        }
    }

    /// A keypad's figure as rows of keys, X pressed in and . not, the top row first.
    static std::string rowsOf(const GridInputPuzzle::Pattern& pattern, bool negative) {
        std::string rows;
        for (const std::vector<int>& row : pattern) {
            // The break goes before every row but the first, so {{1,0},{0,1}} gives "X." and ".X"
            // with no empty line at the end.
            if (!rows.empty()) rows += '\n';
            for (int key : row) rows += key ? 'X' : '.';
        }
        return negative ? rows + "\n(or the exact negative)" : rows;
    }

    static void clueOf(Player& player, std::string_view question, const Element* puzzle, const Element* shownIn,
                       const GridInputPuzzle::Pattern& pattern, bool negative, std::string_view note) {
        player.clue({.question = question,
                     .puzzle = puzzle,
                     .shownIn = {shownIn},
                     .answer = rowsOf(pattern, negative),
                     .notes = {note}});
    }

    // Expects the level in its starting state, since the steps build on one another.
    static void play(Player& player) {
        player.quest(Quest::SolveKeypadLeft);
        player.tap(startLeftZoom);
        clueOf(player,
               "Which keys of the little keypad at the left ladder's foot must be pressed in? Draw its rows, X for "
               "pressed and . for not.",
               camPuzzle1Left, camBottomRight, KeypadLeft, false, "t3level10Note1");
        player.tap(puzzle1LeftZoom);
        player.setButtons(mirrorPBList, flat(KeypadLeft));
        player.waitUntil([] { return isAtEnd(laddersRiseLeft); }, "the left ladder is up");
        player.settle();

        // The cold beam has frozen the first fall over the gear; the hot one thaws it.
        player.quest(Quest::TakeGearLeft);
        player.back();
        player.tap(laddersLeftZoom);
        player.slide(lLHotCold, 0);
        // Both conditions are needed: the gear must accept a tap and its movement must have ended.
        player.waitUntil([] { return item_gearPickupLeft->usable && isAtEnd(item_gearPickupLeft); },
                         "the gear lies bare");
        player.settle();
        player.back();
        player.tap(gearPickupZoom, item_gearPickupLeft);

        player.quest(Quest::SolveKeypadRight);
        player.backTo(camMain);
        player.tap(startRightZoom);
        clueOf(player,
               "Which keys of the little keypad at the right ladder's foot must be pressed in? Draw its rows, X for "
               "pressed and . for not.",
               camPuzzle1Right, camBottomleft, KeypadRight, false, "t3level10Note1");
        player.tap(puzle1RightZoom);
        player.setButtons(mirror2PBList, flat(KeypadRight));
        player.waitUntil([] { return isAtEnd(laddersRiseRight); }, "the right ladder is up");
        player.settle();

        player.quest(Quest::TakeGearRight);
        player.back();
        player.tap(laddersRightZoom, item_gearRightPickup);
        player.aside();
        player.tap(note1);

        player.quest(Quest::OpenBridge);
        player.backTo(camMain);
        player.tap(startLeftMechZoom);
        player.use(Items::GearLeft, leftGear);
        player.circle(leftWheelStart, 0.8f);
        // The left wheel must lock before the view moves on; the bridge is awaited only after the
        // right wheel has been turned too.
        player.waitUntil([] { return wasStamped(leftWheelStart); }, "the left wheel has locked");
        player.back();
        player.tap(startRightMechZoom);
        player.use(Items::GearRight, rightGear);
        player.circle(rightWheelStart, 0.8f);
        player.waitUntil([] { return bridgeStart->current > BridgeUpAbove; }, "the bridge is down");
        player.settle();

        player.quest(Quest::TakeHandle);
        player.back();
        player.tap(overBridge1Zoom, afterBridgeLeftZoom, leftRotatorZoom);
        player.circle(damLeftWheel, 0.8f);
        player.waitUntil([] { return item_LeverLeft->usable; }, "the lever is free");
        player.tap(item_LeverLeft);

        // The drained basin shows the figure of the left keypad.
        player.quest(Quest::SolveKeypadLeft2);
        player.back();
        player.inspect(leftHintBoxZoom);
        player.back();
        clueOf(
            player,
            "Which keys of the left slate keypad over the chasm must be pressed in? Draw its rows, X for pressed and "
            ". for not.",
            camPrijepis1, camLeftHint, KeypadLeft2, true, "t3level10Note2");
        player.tap(leftButtonsZoom);
        // The clue also allows the exact negative, but the figure is entered as it stands.
        player.setButtons(lbList, flat(KeypadLeft2));
        player.waitUntil([] { return waterfallL3->IsOn(); }, "the left back fall runs");
        player.settle();

        player.quest(Quest::SolveKeypadRight2);
        player.back();
        player.tap(afterBridgeRightZoom, rightRotatorZoom);
        player.circle(damRightWheel, 0.8f);
        // The hint has to be visible before it is inspected, so the wheel that drains the basin
        // comes first.
        player.waitUntil([] { return rightIceHint->visible; }, "the right basin is drained");
        player.back();
        player.inspect(rightHintBoxZoom);
        player.back();
        clueOf(player,
               "Which keys of the right slate keypad over the chasm must be pressed in? Draw its rows, X for pressed "
               "and . for not.",
               camPrijepis2, camRightHint, KeypadRight2, true, "t3level10Note2");
        player.tap(rightButtonsZoom);
        player.setButtons(rbList, flat(KeypadRight2));
        player.waitUntil([] { return waterfallR3->IsOn(); }, "the right back fall runs");
        player.settle();

        player.quest(Quest::SolvePuzzle1);
        player.back();
        player.tap(afterBridgeForwardZoom, portalLeftZoom);
        player.slide(doorLeft, 0.81f);
        player.waitUntil([] { return insideLeftZoom->usable; }, "the left door is open");
        player.tap(insideLeftZoom, insideLeftLeftZoom);
        player.clue({.question = "A board of slate slabs: each button turns the block of four slabs around it one step "
                                 "round the way the arrows go. Where must the ringed slabs end?",
                     .puzzle = camLeftRotator,
                     .shownIn = {camLeftRotator},
                     .answer = "Every ringed slab on one of the ringed places, any ring on any place",
                     .notes = {"t3level10Note3"}});
        solveBoard(player, panels1, rotator1bList, SolutionPanels1, Solution1);
        player.waitUntil([] { return isAtEnd(hiderLeft); }, "the second board is bare");
        player.settle();

        player.quest(Quest::TakeDoorKey);
        player.back();
        player.tap(insideLeftRightZoom);
        player.clue({.question = "A second board of slate slabs, turned the same way. Where must its ringed slabs end?",
                     .puzzle = camRightRotator,
                     .shownIn = {camRightRotator},
                     .answer = "Every ringed slab on one of the ringed places, any ring on any place",
                     .notes = {"t3level10Note3"}});
        solveBoard(player, panels2, rotator2bList, SolutionPanels2, Solution2);
        player.waitUntil([] { return item_Key->usable && isAtEnd(handle2door1); }, "the key's niche is open");
        player.settle();
        player.back();
        player.tap(insideLeftMidZoom, item_Key);

        player.quest(Quest::TakeKey);
        player.backTo(camOverBridge2);
        player.tap(portalRightZoom);
        // The key won from the second board opens the way to the third.
        player.use(Items::Key, leftTopPlacement);
        player.waitUntil([] { return insideRightZoom->usable && isAtEnd(doorRight); }, "the right door is open");
        player.tap(insideRightZoom);
        player.clue({.question = "A third board of slate slabs, turned the same way. Where must its ringed slabs end?",
                     .puzzle = camRotator3,
                     .shownIn = {camRotator3},
                     .answer = "Every ringed slab on one of the ringed places, any ring on any place",
                     .notes = {"t3level10Note3"}});
        solveBoard(player, panels3, rotator3bList, SolutionPanels3, Solution3);
        player.waitUntil([] { return item_Portalkey->usable && isAtEnd(door3); }, "the portal key's niche is open");
        player.settle();
        player.tap(item_Portalkey);

        // Both back falls frozen by the cold beams make the way over the basin.
        player.quest(Quest::UseKey);
        player.backTo(camMain);
        player.tap(startLeftZoom, laddersLeftZoom);
        player.use(Items::Lever, placeLeverLaser);
        player.slide(lLHotCold, 1);
        // This lever runs against the target's scale, hence the 1 - : a target from 0.6 to 0.8 has
        // its middle at 0.7 and needs the lever at 0.3. The right lever below takes the middle
        // directly.
        player.slide(rotatorLaserLeftLever, 1 - middleOf(LeftL3));
        player.waitUntil([] { return waterfallL3->IsFrozen(); }, "the left back fall is frozen");
        player.backTo(camMain);
        player.tap(startRightZoom, laddersRightZoom);
        player.slide(laseRightHotCold, 1);
        player.slide(rotatorLaserRightLever, middleOf(RightR3));
        player.waitUntil([] { return waterfallR3->IsFrozen(); }, "the right back fall is frozen");
        player.backTo(camMain);
        player.tap(overBridge1Zoom, afterBridgeForwardZoom, portalZoom);
        player.use(Items::PortalKey, portalKeyPlace);

        // The pick that the key frees climbs the frozen first fall; the hot beam at the end of its sweep frees the
        // second note.
        player.aside();
        player.tap(takePick);
        player.backTo(camMain);
        player.tap(startLeftZoom, laddersLeftZoom);
        // The beam is aimed while still cold and turned hot only once it points at the note. It
        // goes back to cold before the next move, so it never sweeps across the falls while hot.
        player.slide(rotatorLaserLeftLever, 1 - middleOf(LeftNote2));
        player.slide(lLHotCold, 0);
        player.waitUntil([] { return note2->usable; }, "the ice over the second note has cracked");
        player.settle();
        player.slide(lLHotCold, 1);
        player.slide(rotatorLaserLeftLever, 1 - middleOf(LeftL1));
        player.waitUntil([] { return waterfallL1->state == Waterfall::WaterfallState::Frozen; },
                         "the first fall is frozen");
        player.back();
        player.tap(gearPickupZoom);
        // Both climbs need the first fall frozen, which is why the pick waits until after the beam
        // has done its work.
        player.use(Items::PickPlaced, climbPickZoom);
        player.use(Items::PickPlaced, climbPick2Zoom);
        player.tap(topGoZoom, note3);
        player.backTo(camMain);
        player.tap(overBridge1Zoom, note2);
        // The gate is tapped last, after all three notes have been collected.
        player.tap(afterBridgeForwardZoom, portalZoom, portalGate);
    }

    // Clips the target to the slider's travel of 0 to 1 before halving, so a target from -0.2 to
    // 0.3 gives 0.15 rather than 0.05. The target must overlap that travel for the result to lie
    // inside it.
    static float middleOf(const Target& target) {
        return (std::max(target.from, 0.0f) + std::min(target.to, 1.0f)) / 2;
    }
};

} // namespace

// The struct is local to this file, so this specialization is the way in for callers outside it.
template <>
void walkThrough<51>(Player& player) {
    Walkthrough51::play(player);
}

} // namespace tolvane
