/*
 * Plays level 43 from its first note to the lit portal through a Player, as one fixed sequence of
 * taps, slides, item uses and waits. Stretches of play open with their quest, or with aside() for
 * steps beside the quests, and waits read the level's own state. The order carries the script: an
 * item is taken before it is used, a holder's lever raises the ice before the temple across it is
 * tapped, and a temple's left room is solved before its right one. For a board, one list of
 * presses gives both the answer in words and the taps.
 */
#include "core/CameraControls.h"
#include "levels/episode3/43/Level43.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

// Deriving from Level43 lets the script name the level's elements, boards, items and quests
// without qualification. The functions are all static, so no Walkthrough43 object is made and the
// steps act on the level's shared elements.
struct Walkthrough43 : Level43 {
    /// The buttons of a board to press in turn, by the edge they stand on and their line.
    enum class Edge { Top, Bot, Left, Right };
    // The line counts from 0 because pressAll uses it as an index into the board's edge list,
    // while pressesAnswer adds 1 for the reader: {Edge::Top, 1} taps rules.top[1] and reads "over
    // column 2".
    struct Press {
        Edge edge;
        int line;
    };

    /// The presses in words, by the edge and the line of each button.
    static std::string pressesAnswer(std::initializer_list<Press> presses) {
        std::string text = "Every shape pushed onto its own sign, such as by pressing, in this order, the buttons";
        bool first = true;
        for (const Press& press : presses) {
            const int line = press.line + 1;
            // A colon opens the list and commas go on with it. The presses {Left, 1}, {Right, 0}
            // thus become ": left of row 2, right of row 1".
            text += first ? ": " : ", ";
            first = false;
            text += press.edge == Edge::Top    ? fmt::format("over column {}", line)
                    : press.edge == Edge::Bot  ? fmt::format("under column {}", line)
                    : press.edge == Edge::Left ? fmt::format("left of row {}", line)
                                               : fmt::format("right of row {}", line);
        }
        return text + " (rows from the top, columns from the left)";
    }

    /// Names a board, in the view that it is now seen from, and presses its buttons in turn.
    static void solveBoard(Player& player, int number, std::string_view question,
                           std::initializer_list<Press> presses) {
        player.settle();
        // The camera is read after settle(), and the same element is both the clue's puzzle and
        // the view it is shown in. The caller must therefore have zoomed in on the board before
        // solveBoard is called.
        Element* view = CameraControls::getCurrentCamera();
        player.clue({.question = question,
                     .puzzle = view,
                     .shownIn = {view},
                     .answer = pressesAnswer(presses),
                     .notes = {"t3level14Note2"}});
        pressAll(player, number, presses);
    }

    static void pressAll(Player& player, int number, std::initializer_list<Press> presses) {
        // Board numbers count from 1 and the array from 0, so 1 is the lowest number that may be
        // passed. A press's line must likewise lie within the list of its edge, since neither
        // index is checked here.
        const Board& rules = boards[std::size_t(number - 1)];
        for (const Press& press : presses) {
            const ElementList& edge = press.edge == Edge::Top    ? rules.top
                                      : press.edge == Edge::Bot  ? rules.bottom
                                      : press.edge == Edge::Left ? rules.left
                                                                 : rules.right;
            player.tap(edge[std::size_t(press.line)]);
        }
    }

    // The presses alone do not prove the board solved, so the script waits for the level's own
    // verdict before it leaves the room. The number is captured by value and stays valid for as
    // long as the condition is polled.
    static void waitSolved(Player& player, int number) {
        player.waitUntil([number] { return board(number).isSolved(); }, "the board is solved");
    }

    /// A holder's lever pulled over, and the ice that rises for it.
    static void raiseIce(Player& player, Element* lever, const Element* lastBlock) {
        player.slide(lever, 1);
        // The wait looks at a single block that stands for the whole path, so the caller has to
        // pass the one that arrives last: ice4, ice12 and ice8 for the three holders.
        player.waitUntil([lastBlock] { return isAtEnd(lastBlock); }, "the way of ice is up");
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::PlaceTriangle);
        player.tap(rotator1Zoom);
        // The way to the first temple must still be closed here. The same zoom is tapped after
        // raiseIce below, so the pair of steps shows that the ice is what opens it.
        player.expectOutOfReach(acrossTemple1Zoom);
        player.tap(item_Triangle);
        player.use(Items::Triangle, triangleHit);
        player.waitUntil([] { return isAtEnd(triangleDoor); }, "the holder's door is open");

        player.quest(Quest::ReachPuzzle1);
        raiseIce(player, leverTriangle, ice4);
        player.tap(acrossTemple1Zoom);
        player.slide(lever1Gate1, 0.9f);
        player.slide(lever2Gate1, 0.9f);
        player.waitUntil([] { return isAtEnd(gateTemple1); }, "the first gate is down");
        player.tap(temple1InsideZoom, t1InsideLeftZoom);
        player.slide(doorT1left, 0.8f);

        player.quest(Quest::SolvePuzzle1);
        player.tap(t1OpenZoom);
        solveBoard(player, 1,
                   "The board in the first temple's left room holds shapes on a grid, with a button at the end of "
                   "every row and column. Which buttons put each shape on its own sign?",
                   {{Edge::Left, 1}, {Edge::Right, 0}});
        waitSolved(player, 1);
        // The right room is entered next, so its door has to be fully open first; the solved board
        // only sets it moving.
        player.waitUntil([] { return isAtEnd(doorT1Right); }, "the right door is open");

        player.quest(Quest::SolvePuzzle2);
        // Two views were entered after the temple's inside, t1InsideLeftZoom and t1OpenZoom, so
        // two steps lead back to where the right room can be tapped.
        player.back(2);
        player.tap(t1InsideRightZoom);
        // The wheel frozen beside the board comes out on the third tap.
        player.tap(crack1);
        player.tap(crack2);
        player.tap(crack3);
        // This key is carried through the rest of the level and is used at the third gate, on
        // lever2Gate3Area, so leaving it here would stop the script near its end.
        player.tap(item_Key2);
        solveBoard(player, 2, "The board of shapes in the first temple's right room: which buttons, in which order?",
                   {{Edge::Bot, 1},
                    {Edge::Left, 1},
                    {Edge::Left, 1},
                    {Edge::Right, 2},
                    {Edge::Top, 1},
                    {Edge::Top, 1},
                    {Edge::Top, 2},
                    {Edge::Top, 2}});
        waitSolved(player, 2);

        player.quest(Quest::PlaceSquare);
        player.back();
        player.tap(t1HandleZoom, item_Square);
        player.backTo(camMain);
        player.tap(rotator2Zoom);
        player.use(Items::Square, squareHit);

        player.quest(Quest::ReachPuzzle3);
        raiseIce(player, leverSquare, ice12);
        player.tap(acrossTemple2Zoom, temple2UpZoom);
        player.slide(lever1Gate2, 0.9f);
        player.slide(lever2Gate2, 0.9f);
        player.waitUntil([] { return isAtEnd(gateTemple2); }, "the second gate is up");
        player.tap(temple2InsideZoom, t2InsideLeftZoom);
        player.slide(doorT2left, 0.8f);

        player.quest(Quest::SolvePuzzle3);
        player.tap(t2OpenZoom);
        // The left room of this temple holds board 4 and the right room board 3, so the numbers do
        // not follow the order of play. The number given here and the one in waitSolved must be
        // the same, or the wait would watch the other room's board.
        solveBoard(player, 4, "The board of shapes in the second temple's left room: which buttons, in which order?",
                   {{Edge::Top, 1},   {Edge::Left, 0},  {Edge::Left, 2},  {Edge::Left, 3}, {Edge::Top, 1},
                    {Edge::Top, 1},   {Edge::Right, 1}, {Edge::Bot, 1},   {Edge::Left, 0}, {Edge::Bot, 1},
                    {Edge::Bot, 1},   {Edge::Right, 2}, {Edge::Right, 3}, {Edge::Top, 1},  {Edge::Top, 1},
                    {Edge::Right, 0}, {Edge::Right, 0}, {Edge::Bot, 3},   {Edge::Bot, 3},  {Edge::Right, 3}});
        waitSolved(player, 4);
        player.waitUntil([] { return isAtEnd(doorT2Right); }, "the right door is open");

        player.quest(Quest::SolvePuzzle4);
        player.back(2);
        player.tap(t2InsideRightZoom);
        solveBoard(player, 3, "The board of shapes in the second temple's right room: which buttons, in which order?",
                   {{Edge::Bot, 2},
                    {Edge::Left, 0},
                    {Edge::Left, 0},
                    {Edge::Right, 3},
                    {Edge::Top, 2},
                    {Edge::Left, 0},
                    {Edge::Top, 2},
                    {Edge::Right, 1},
                    {Edge::Bot, 2},
                    {Edge::Right, 0},
                    {Edge::Bot, 2},
                    {Edge::Bot, 2},
                    {Edge::Left, 3},
                    {Edge::Left, 3},
                    {Edge::Top, 0},
                    {Edge::Bot, 2},
                    {Edge::Right, 3},
                    {Edge::Bot, 0},
                    {Edge::Left, 0}});
        waitSolved(player, 3);
        player.back();
        player.tap(t3HandleZoom, item_Penta);

        player.aside();
        player.back();
        player.tap(pot4);
        player.tap(note2);

        // The portal's key lies under the snow at the terrace's foot, on the way back.
        player.quest(Quest::GetKey);
        player.backTo(camTemple2Base);
        player.tap(temple2HZoom);
        player.tap(snowFlyZoom);
        player.tap(snowFlyZoom);
        player.tap(item_portalKey);

        player.quest(Quest::PlacePenta);
        player.backTo(camMain);
        player.tap(rotator3Zoom);
        player.use(Items::Penta, pentaHit);
        player.waitUntil([] { return isAtEnd(pentaDoor); }, "the holder's door is open");
        raiseIce(player, leverPenta, ice8);

        // The three levers, each left upright as the cairn shows them, uncover the third note.
        player.aside();
        player.clue({.question =
                         "Each of the three milestones along the shore has a lever that swings from one side to "
                         "the other. How does the cairn between them say the three levers must be left?",
                     .puzzle = camLookTemple3,
                     .shownIn = {camMain},
                     .answer = "All three standing straight up, halfway over"});
        // raiseIce has just left this lever at 1, and the first two holders' levers stand there as
        // well; 0.5 is the upright middle. The third holder comes first because the player is
        // still at it, and the other two are reached by way of camMain.
        player.slide(leverPenta, 0.5f);
        player.backTo(camMain);
        player.tap(rotator2Zoom);
        player.slide(leverSquare, 0.5f);
        player.backTo(camMain);
        player.tap(rotator1Zoom);
        // With two levers upright and the first still pulled over, the note must stay covered.
        // This shows that the slab waits for all three.
        player.expectOutOfReach(note3);
        player.slide(leverTriangle, 0.5f);
        player.waitUntil([] { return isAtEnd(note3Hider); }, "the cairn's slab is aside");
        player.backTo(camMain);
        player.tap(note3Zoom, note3);

        player.quest(Quest::UseKey);
        player.backTo(camMain);
        player.tap(rotator3Zoom, acrossTemple3Zoom);
        player.clue({.question = "The portal's gate has two wheels. Which way must each be turned round?",
                     .puzzle = camTemple3Door,
                     .shownIn = {camTemple3Door},
                     .answer = "Both against the sun: anticlockwise, as the gate is seen",
                     .notes = {"t3level14Note3"}});
        // The negative amount is the anticlockwise turn that the clue describes, and both wheels
        // get the same one.
        player.circle(lever1Gate3, -0.45f);
        // The second wheel needs Key2 put in its place before it can be turned, so this step
        // stands between the two circles.
        player.use(Items::Key2, lever2Gate3Area);
        player.circle(lever2Gate3, -0.45f);
        player.waitUntil([] { return isAtEnd(gateTemple3); }, "the third gate is down");
        player.tap(temple3InsideZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

// The anonymous namespace is closed above because an explicit specialization has to stand in a
// namespace that encloses its primary template. Callers reach the script by the level's number
// alone.
template <>
void walkThrough<43>(Player& player) {
    Walkthrough43::play(player);
}

} // namespace tolvane
