/*
 * Plays level 72 through to the touch of its portal by driving a Player with taps, finger strokes,
 * keys and levers. The script is play(), reached through the walkThrough<72> specialization, and
 * its steps run in a fixed order because a key, door or stairway won by one step is used by a
 * later one. Between steps it waits on the state of the level's elements, such as a door's stamp
 * or a flight's position. For the three tile boards one stroke list feeds both boardAnswer(),
 * which writes the clue's answer, and trace(), which moves the finger, so the two can't drift
 * apart.
 */
#include "levels/episode2/72/Level72.h"
#include "tools/player/Player.h"

#include <cmath>
#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace tolvane {
namespace {

// Deriving from Level72 lets these functions use its static members by their bare names. The
// functions are all static, so no object is made.
struct Walkthrough72 : Level72 {
    /// One stroke of the finger over the lamps or tiles of a list, by their numbers, in this order.
    static void trace(Player& player, const ElementList& lamps, std::initializer_list<int> numbers) {
        // The list must not be empty, since its first number is read before any check. Numbers
        // count from 1, so lamp 1 is lamps[0].
        auto number = numbers.begin();
        player.press(lamps[std::size_t(*number - 1)]);
        // Later lamps are reached by moving the finger that is already down. Pressing them one by
        // one would break the single stroke that the puzzles ask for.
        for (++number; number != numbers.end(); ++number)
            player.moveTo(lamps[std::size_t(*number - 1)]->gameObject->position(), 3);
        player.release();
    }
    /// A board as its rows from the top: at each tile the turns of the stroke that cross it, "#" for a black stone and
    /// "eye" for a lit tile left alone.
    /// The rows and columns are read from where the tiles stand.
    static std::string boardAnswer(const ElementList& tiles, std::initializer_list<int> numbers, float pitch) {
        std::map<std::pair<int, int>, std::string> cells;
        // Rows are measured along the board's up direction, so the top row has the largest value
        // and the bottom row the smallest. Each limit starts at the opposite extreme so that the
        // first tile replaces it.
        int top = std::numeric_limits<int>::min(), bottom = std::numeric_limits<int>::max(),
            left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
        // The first tile lends its up and right directions to the whole board, so the list must
        // hold at least one tile and the others must lie in the same orientation.
        const SceneObject& board = *tiles.front()->gameObject;
        const auto cellOf = [&](const Element* tile) {
            const Vec3 at = tile->gameObject->position();
            // Positions are counted in half pitches, so neighbouring tiles differ by 2. Four tiles
            // centred on the origin stand at -1.5, -0.5, 0.5 and 1.5 pitches and become -3, -1, 1
            // and 3; rounding whole pitches would give -2, -1, 1 and 2, with a false gap in the
            // middle.
            return std::pair{int(std::lround(dot(at, board.up()) / pitch * 2)),
                             int(std::lround(dot(at, board.right()) / pitch * 2))};
        };
        for (const Element* tile : tiles) {
            const auto [row, column] = cellOf(tile);
            top = std::max(top, row), bottom = std::min(bottom, row);
            left = std::min(left, column), right = std::max(right, column);
            // Naming the cell is enough to create it with an empty mark. That is how a tile which
            // the stroke never crosses is later told from a black stone, which has no entry at
            // all.
            cells[{row, column}];
        }
        int turn = 0;
        for (int number : numbers) {
            std::string& mark = cells[cellOf(tiles[std::size_t(number - 1)])];
            // Turns count from 1 and are joined with a plus. In Board1Stroke tile 6 comes 13th and
            // 15th, so its mark grows from "13" to "13+15".
            mark += (mark.empty() ? "" : "+") + std::to_string(++turn);
        }
        std::string rows;
        // Steps of 2 half pitches visit one row of tiles at a time, from the largest value down;
        // the columns go the same way from left to right.
        for (int row = top; row >= bottom; row -= 2) {
            if (!rows.empty()) rows += '\n';
            for (int column = left; column <= right; column += 2) {
                // The lookup uses find() because indexing would create the missing cell and turn a
                // stone into an eye. A width of 6 keeps the columns apart even for a mark such as
                // "13+15".
                const auto at = cells.find({row, column});
                // A tile that the stroke never crosses can only be one that starts lit, with the eye.
                rows += fmt::format("{:>6}", at == cells.end() ? "#" : at->second.empty() ? "eye" : at->second);
            }
        }
        return rows;
    }
    // By this rule a lamp that starts dark ends lit after one or three visits and dark after two,
    // so a junction lamp that the stroke must return to needs an odd number of visits.
    static constexpr std::string_view PanelQuestion =
        "A finger run along the panel's grooves from lamp to lamp without lifting lights each lamp that it reaches, "
        "and a lamp run over again goes out. What stroke lights every lamp at once?";
    // A dark tile needs an odd number of crossings to end lit, and a tile with the eye an even
    // number, none included.
    static constexpr std::string_view BoardQuestion =
        "A finger on the board may only step from a tile to the one beside it, never across a corner, onto a black "
        "stone or off the edge; each tile that it crosses lights, and the tiles with the eye are lit before and go "
        "out when crossed. What one stroke lights every tile? Give the board's rows from the top with, on each tile, "
        "the turns at which the stroke crosses it, # for a black stone.";

    static void opened(Player& player, const Element* door, std::string_view what) {
        // Both conditions are needed: a door that has not started to move isn't animating either,
        // so the second alone would pass too early.
        player.waitUntil([door] { return wasStamped(door) && !isAnimating(door); }, what);
    }
    /// Holds a lever over until its flight has passed `past`, upwards or downwards, and lets go.
    static void raise(Player& player, const Element* grip, const Element* flight, float past, bool up) {
        player.press(grip);
        player.moveBy({up ? 0.3f : -0.3f, 0});
        // The lever is let go once the flight has passed the threshold, not at the exact middle.
        // The flight then comes to rest at 0.5 by itself, which the second wait confirms.
        player.waitUntil([=] { return up ? flight->current > past : flight->current < past; }, "the flight moves");
        player.release();
        player.waitUntil([flight] { return !flight->focused && std::abs(flight->current - 0.5f) < 1e-6f; },
                         "the flight settles", 10);
    }

    // Tiles 6 and 12 are crossed twice, at turns 13 and 15 and at turns 6 and 18; the other
    // fourteen are crossed once.
    static constexpr std::initializer_list<int> Board1Stroke{1,  2, 3,  4, 8, 12, 16, 15, 14,
                                                             13, 9, 10, 6, 5, 6,  7,  11, 12};
    // Tiles 7 and 13 are crossed twice. Tile 21 is left out, so boardAnswer() prints it as an eye.
    static constexpr std::initializer_list<int> Board2Stroke{1,  2,  6,  5,  10, 11, 16, 17, 18, 19, 22, 23,
                                                             20, 15, 14, 13, 12, 13, 7,  3,  7,  8,  9,  4};
    // Each of the numbers 1 to 24 appears exactly once, so no tile here is darkened again.
    static constexpr std::initializer_list<int> Board3Stroke{1,  2,  6,  7,  8,  3,  4,  9,  15, 14, 20, 24,
                                                             23, 19, 13, 12, 18, 17, 22, 21, 16, 10, 11, 5};

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        // The first panel: round its square of lamps in one stroke.
        player.quest(Quest::Puzzle1);
        player.tap(bottomInt1Zoom);
        player.clue({.question = PanelQuestion,
                     .puzzle = camInt1,
                     .shownIn = {camInt1},
                     .answer = "from any corner of the square along three of its sides, so that each of the four "
                               "lamps is reached once",
                     .notes = {"t2level20Note1"}});
        // The stroke stops at lamp 4. Closing the square back to lamp 1 would reach that lamp a
        // second time and put it out.
        trace(player, puzzle1Buttons, {1, 2, 3, 4});
        player.waitUntil([] { return i1Hider->current > 0.9f; }, "the niche opens");
        player.tap(item_1);

        player.quest(Quest::PlaceKey1);
        player.back();
        player.tap(rightHintBottomZoom);
        player.use(Items::Key1, placeKeyDoor);
        opened(player, doorBig1, "the great door opens");

        // The second panel: the middle lamp of the cross bar is entered three times.
        player.quest(Quest::Puzzle2);
        player.tap(goEntranceZoom);
        player.clue({.question = PanelQuestion,
                     .puzzle = camInt2,
                     .shownIn = {camInt2},
                     .answer = "from the middle lamp of the top bar out to its left end and back, out to its right end "
                               "and back, then down the stem to its foot: the middle lamp is reached three times and "
                               "ends lit",
                     .notes = {"t2level20Note1"}});
        // Lamp 2 is reached at steps 1, 3 and 5, so it goes lit, dark, lit, while lamps 1, 3, 4
        // and 5 are reached once each.
        trace(player, puzzle2Buttons, {2, 1, 2, 3, 2, 4, 5});
        opened(player, doorBig2, "the yard's door opens");
        player.tap(yardEntranceZoom);

        player.aside();
        player.tap(note2);

        player.quest(Quest::Puzzle3);
        player.tap(yardLeftZoom);
        player.slide(dooryLeft, 0.55f);
        player.waitUntil([] { return isAtEnd(dooryLeft); }, "the left door has sunk");
        player.tap(goP1Zoom);
        player.clue({.question = BoardQuestion,
                     .puzzle = camPuzzle1,
                     .shownIn = {camPuzzle1},
                     .answer = boardAnswer(puzzle1Tiles, Board1Stroke, Spacing),
                     .notes = {"t2level20Note2"}});
        // The first board: its two eyes are passed over twice, once to darken and once to light again.
        trace(player, puzzle1Tiles, Board1Stroke);
        player.waitUntil([] { return p1Hider->current > 0.9f; }, "the cupboard opens");
        player.tap(item_2);

        player.quest(Quest::PlaceKey2);
        // The view camInt2_2 is where the yard's right side is tapped from, and later its middle,
        // so the run returns there before each.
        player.backTo(camInt2_2);
        player.tap(yardRightZoom);
        player.use(Items::Key2, placeKeyDoor2);
        opened(player, doorYardRight, "the right door opens");

        player.quest(Quest::Puzzle4);
        player.tap(goDownZoom, p2Zoom);
        player.clue({.question = BoardQuestion,
                     .puzzle = camPuzzle2,
                     .shownIn = {camPuzzle2},
                     .answer = boardAnswer(puzzle2Tiles, Board2Stroke, NearSpacing),
                     .notes = {"t2level20Note2"}});
        trace(player, puzzle2Tiles, Board2Stroke);
        // The stairway and the action camera are both waited for, so the next step doesn't begin
        // while either is still moving.
        player.waitUntil([] { return isAtEnd(stairsLeft) && !CameraControls::isActionCameraRunning(); },
                         "the left stairway has risen");
        player.settle();

        player.quest(Quest::PlaceKey3);
        player.back();
        player.tap(downLeftUpZoom, item_pickup3);
        player.back();
        player.tap(placeKey3Zoom);
        player.use(Items::Key3, placeKey3);
        player.waitUntil([] { return isAtEnd(stairsRight) && !CameraControls::isActionCameraRunning(); },
                         "the right stairway has risen");
        player.settle();

        player.quest(Quest::Puzzle5);
        player.back();
        player.tap(downRightUpZoom);
        // The portal key is checked to be out of reach before the board is solved; the same item
        // is tapped once p3Hider has opened.
        player.expectOutOfReach(item_pKey);
        player.clue({.question = BoardQuestion,
                     .puzzle = camPuzzle3,
                     .shownIn = {camPuzzle3},
                     .answer = boardAnswer(puzzle3Tiles, Board3Stroke, NearSpacing),
                     .notes = {"t2level20Note2"}});
        trace(player, puzzle3Tiles, Board3Stroke);
        player.waitUntil([] { return p3Hider->current > 0.9f; }, "the last cupboard opens");
        player.tap(item_pKey);

        // The third panel: a ring of six with a lamp on either side.
        player.quest(Quest::PortalRoomDoor);
        player.backTo(camInt2_2);
        player.tap(yardMidZoom);
        player.clue({.question = PanelQuestion,
                     .puzzle = camInt2_3,
                     .shownIn = {camInt2_3},
                     .answer = "from the ring's top lamp to the next one clockwise and back, up to the lamp over the "
                               "ring and back, then round the ring the other way to its bottom lamp, on to the next "
                               "and back, down to the lamp under the ring and back: the top and bottom lamps are "
                               "each reached three times and end lit",
                     .notes = {"t2level20Note1"}});
        // Lamp 1 is reached at steps 1, 3 and 5 and lamp 4 at steps 8, 10 and 12, three times
        // each. The other six lamps are reached once.
        trace(player, puzzle3Buttons, {1, 2, 1, 7, 1, 6, 5, 4, 3, 4, 8, 4});
        opened(player, doorMid, "the lever room opens");

        // The third lever held up for six seconds opens the niche on the third flight, which then stands apart.
        player.aside();
        player.tap(goWheelZoom);
        player.clue({.question = "What must be done with the three levers on the bench to open the niche in the third "
                                 "flight?",
                     .puzzle = camWheel,
                     .shownIn = {camWheel},
                     .answer = "hold the third lever up for a count of six, as the tablet beside it shows",
                     .notes = {"t2level20Note2"}});
        player.press(lHold3_handleFw);
        player.moveBy({0.3f, 0});
        // The lever stays held until sLeft is stamped. raise() would not do here, since it lets go
        // as soon as the flight passes a threshold.
        player.waitUntil([] { return wasStamped(sLeft); }, "the niche opens", 10);
        player.release();
        player.waitUntil([] { return isAtEnd(sLeft) && stairs3->current == 1; }, "the niche is open");
        player.tap(goUpStairsZoom, note3);
        player.back();

        player.quest(Quest::Stairs);
        player.clue({.question = "Each lever on the bench raises or lowers its flight of stairs while it is held. "
                                 "How must the three flights stand to climb to the portal?",
                     .puzzle = camWheel,
                     .shownIn = {camWheel},
                     .answer = "level with each other, each nudged up or down until each flight runs on from the one "
                               "before it",
                     .notes = {"t2level20Note3"}});
        raise(player, lHold1_handleFw, stairs1, 0.4f, true);
        raise(player, lHold2_handleFw, stairs2, 0.4f, true);
        // The third flight was left at 1 by the long hold, so it has to come down past 0.6, while
        // the first two are driven up past 0.4. All three then rest at 0.5, level with each other.
        raise(player, lHold3_handleFw, stairs3, 0.6f, false);

        player.quest(Quest::PlacePortalKey);
        player.tap(goUpStairsZoom);
        player.use(Items::PortalKey, portalKeyHit);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }
};

} // namespace

// The specialization stands outside the unnamed namespace, since it has to be declared in a
// namespace that encloses the template, while Walkthrough72 stays private to this source.
template <>
void walkThrough<72>(Player& player) {
    Walkthrough72::play(player);
}

} // namespace tolvane
