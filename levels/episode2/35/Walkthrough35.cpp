/*
 * Plays level 35 from its first view to the portal by sending taps, drags, circles and item uses
 * through a `Player`. `walkThrough<35>` hands over to `play`, which runs straight down, and each
 * step starts from the view that the step before it left. The boards go through two pairs of
 * helpers: `join` and `turn` make the moves, while `pairWords` and `turnWords` put the same
 * solutions into words for the clues. Waits on the level's own elements hold the run until a lid,
 * door, beam or the water has reached the state that the next step needs.
 */
#include "levels/episode2/35/Level35.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from `Level35` lets the steps name its elements, cameras and quests without a prefix.
// Every method is static, so no object of this type is made.
struct Walkthrough35 : Level35 {
    /// Joins each pair of a board's buttons, in turn.
    static void join(Player& player, const ElementList& buttons, std::initializer_list<Pair> pairs) {
        // The board's lines are not kept when the game closes, and a board left half joined comes back dark: its
        // joins are one gesture.
        player.asOneGesture("join the board's buttons", [&] {
            for (const Pair& pair : pairs) {
                player.tap(buttons[pair[0]]);
                player.tap(buttons[pair[1]]);
            }
        });
    }

    /// Turns each piece by so many quarter turns, a positive number the way that raises its reading, and waits until
    /// it has settled.
    static void turn(Player& player, const ElementList& pieces, std::initializer_list<int> quarters) {
        int k = 0;
        for (const int quarter : quarters) {
            // The index moves on before the zero check, so a piece that stays put still uses up
            // its place: {0, 1, 0, 2} turns the second piece once and the fourth twice.
            Element* piece = pieces[k++];
            if (quarter == 0) continue;
            // Readings run from 0 to 1 and wrap. The added 1 keeps the sum from going negative,
            // since `fmod` keeps the sign of its first argument: from 0, minus one quarter gives
            // 0.75, and from 0.75, plus one quarter gives 0.
            const float wanted = std::fmod(piece->commited + 0.25f * float(quarter) + 1, 1.0f);
            // The pieces turn the way the finger goes round them: a counter-clockwise circle raises the reading.
            player.circle(piece, -0.25f * float(quarter));
            // Waiting inside the loop lets each piece come to rest before the next circle begins.
            player.waitUntil(
                [piece, wanted] {
                    // The second test covers the seam of the wrap: with 0 wanted, a piece resting
                    // at 0.9995 is nearly 1 away by subtraction, yet it stands in the right place.
                    return closeEnough(piece->commited, wanted, 0.001f) ||
                           closeEnough(std::abs(piece->commited - wanted), 1, 0.001f);
                },
                "the piece has settled");
        }
    }

    /// The pairs of a line board by where their buttons sit, for the answer of a clue.
    template <std::size_t N>
    static std::string pairWords(const std::array<Cell, N>& cells, std::initializer_list<Pair> pairs) {
        // Cells count from 0 and the answer from 1, so row 0, column 2 is read out as "row 1
        // column 3".
        const auto where = [&](int k) {
            return "row " + std::to_string(cells[std::size_t(k)].row + 1) + " column " +
                   std::to_string(cells[std::size_t(k)].column + 1);
        };
        std::string words;
        for (const Pair& pair : pairs)
            words += (words.empty() ? "" : "\n") + where(pair[0]) + " with " + where(pair[1]);
        return words;
    }
    static constexpr std::string_view JoinQuestion =
        "Each line joins two buttons of the same shape, and no two lines may cross (nor pass a wall). Which buttons are "
        "joined? Name each by its row from the top and column from the left.";

    /// How each piece must turn from where it stands to read as `readings`, in rows of two from the top left, for the
    /// answer of a clue.
    template <std::size_t N>
    static std::string turnWords(const ElementList& pieces, const std::array<int, N>& readings) {
        // Indexed by the number of quarter steps that raise the reading, which is the
        // counter-clockwise way, as in `turn`. Three steps up are therefore told as one step with
        // the clock.
        static constexpr const char* ways[] = {"stays", "a quarter turn against the clock", "half a turn",
                                               "a quarter turn with the clock"};
        std::string words;
        for (std::size_t k = 0; k < N; ++k) {
            // Rounding absorbs small errors in the resting position. A reading just under 1 gives
            // 4 rather than 0, which the remainder below folds back.
            const int now = int(std::lround(pieces[k]->commited * 4));
            // In C++ the remainder of a negative number is negative or zero, hence the added 4 and
            // the second remainder. From 3 to 0 the difference is -3, which becomes 1: a quarter
            // turn against the clock.
            words += (k == 0 ? "" : "\n") + std::string("piece ") + std::to_string(k + 1) + ": " +
                     ways[((readings[k] - now) % 4 + 4) % 4];
        }
        return words;
    }
    static constexpr std::string_view TurnQuestion =
        "The pieces turn in quarter turns. How must each piece, in rows of two from the top left, be turned so that the "
        "board shows the little picture at the table's edge? (A piece that looks the same half a turn round may also "
        "take half a turn more.)";

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.tap(noteRock);
        player.tap(note2);

        player.quest(Quest::OpenGateKeyLid);
        player.tap(crossPathZoom, wheelCloseZoom);
        player.circle(wheelLid, 0.95f);
        // The wait looks at the lid that the wheel moves, not at the wheel, whose circle stops a
        // little short of a full turn.
        player.waitUntil([] { return isAtEnd(gateKeyLid); }, "the key's niche is open");
        player.back();

        player.quest(Quest::GetMachete);
        player.tap(crossLeftZoom, crossLeftFowardZoom, item_machete);

        player.quest(Quest::GetKey);
        player.backTo(camCrossPath);
        player.tap(crossRightZoom, cossRightFowardZoom, crossRightFowardRightPuzzleZoom);
        for (int stroke = 0; stroke < 3; ++stroke) player.use(Items::Machete, ivyCutFw);
        // All three strokes go to the same target, and the key behind is tapped only once
        // `ivyCut3_1` has reached its end.
        player.waitUntil([] { return isAtEnd(ivyCut3_1); }, "the ivy is down");
        player.tap(item_GateKeyPickup);

        player.quest(Quest::OpenLeftTempleDoor);
        player.backTo(camCrossPath);
        player.tap(crossLeftZoom, templeLeftZoom);
        player.slide(templeDoor_LeftHandle, 0.7f);
        player.waitUntil([] { return !isAnimating(templeDoor_Left); }, "the left temple's door is open");
        player.settle();

        player.quest(Quest::SolveLeftPuzzleOne);
        player.tap(templeLeftEnterZoom, templeLeftLeftPuzzleZoom);
        // The pairs stand here for the answer and again in `join` for the moves, so change both
        // together. They are places in the cell array and in the button list alike, which must
        // therefore share one order.
        player.clue({.question = JoinQuestion,
                     .puzzle = camTempleLeftLeftPuzzle,
                     .shownIn = {camTempleLeftLeftPuzzle},
                     .answer = pairWords(buttonsLeftCells, {{0, 1}, {2, 3}})});
        join(player, buttonsLeftList, {{0, 1}, {2, 3}});
        player.settle();

        player.quest(Quest::SolveLeftPuzzleTwo);
        player.back();
        player.tap(templeLeftRightPuzzleZoom);
        player.clue({.question = JoinQuestion,
                     .puzzle = camTempleLeftRightPuzzle,
                     .shownIn = {camTempleLeftRightPuzzle},
                     .answer = pairWords(buttonsRightCells, {{0, 1}, {2, 3}, {4, 5}})});
        join(player, buttonsRightList, {{0, 1}, {2, 3}, {4, 5}});
        player.settle();

        player.quest(Quest::SolveLeftPuzzleThree);
        player.back();
        player.tap(templeLeftMiddlePuzzleZoom);
        player.clue({.question = JoinQuestion,
                     .puzzle = camTempleLeftMiddlePuzzle,
                     .shownIn = {camTempleLeftMiddlePuzzle},
                     .answer = pairWords(buttonsMiddleCells, {{0, 1}, {2, 3}, {5, 6}, {4, 8}, {7, 9}}) +
                               "\n(or any other joining that keeps the rule)"});
        // All ten buttons are used, each once. This is just one of the joinings that the answer
        // allows.
        join(player, buttonsMiddleList, {{0, 1}, {2, 3}, {5, 6}, {4, 8}, {7, 9}});
        player.waitUntil([] { return templeLeft_Laser->visible; }, "the left beam is lit");

        player.quest(Quest::OpenRightTempleDoor);
        player.backTo(camCrossPath);
        player.tap(crossRightZoom, templeRightZoom);
        player.slide(templeDoor_RightHandle, 0.7f);
        player.waitUntil([] { return !isAnimating(templeDoor_Right); }, "the right temple's door is open");
        player.settle();

        player.quest(Quest::SolveRightPuzzleOne);
        player.tap(templeRightEnter, templeRightLeftPuzzleZoom);
        // `turnWords` measures from where the pieces stand now, so the clue has to be given before
        // `turn` moves them.
        player.clue({.question = TurnQuestion,
                     .puzzle = camTempleRightLeftPuzzle,
                     .shownIn = {camTempleRightLeftPuzzle},
                     .answer = turnWords(puzzleJigLeftList, puzzleJigLeftCorrect)});
        turn(player, puzzleJigLeftList, {2, 2});
        player.settle();

        player.quest(Quest::SolveRightPuzzleTwo);
        player.back();
        player.tap(templeRightRightPuzzleZoom);
        player.clue({.question = TurnQuestion,
                     .puzzle = camTempleRightRightPuzzle,
                     .shownIn = {camTempleRightRightPuzzle},
                     .answer = turnWords(puzzleJigRightList, puzzleJigRightCorrect)});
        // The two calls add up to {-1, 1, 0, 2} quarter turns.
        turn(player, puzzleJigRightList, {0, 1, 0, 2});
        turn(player, puzzleJigRightList, {-1, 0, 0, 0});
        player.settle();

        // The secret: the picture that the casket on the rim wears, turned into the same board.
        player.aside();
        // The answer is reckoned from the pieces as the solution above left them, so this part
        // cannot move ahead of it. The question has its own wording, and `shownIn` names other
        // views than the board's, because the picture is found elsewhere.
        player.clue({.question = "The pieces of this board turn in quarter turns. How must each piece, in rows of two "
                                 "from the top left, be turned so that the board shows the picture on the casket at "
                                 "the gorge's rim? (A piece that looks the same half a turn round may also take half "
                                 "a turn more.)",
                     .puzzle = camTempleRightRightPuzzle,
                     .shownIn = {camCrossLeftFoward, camCrossLeftFowardLeftPuzzle},
                     .answer = turnWords(puzzleJigRightList, puzzleJigRightSecret)});
        // Together {1, 0, 2, 1}, counted from the solved board and not from its first state. The
        // first piece thereby returns to where it stood before either picture was made.
        turn(player, puzzleJigRightList, {0, 0, 2, 0});
        turn(player, puzzleJigRightList, {1, 0, 0, 1});
        player.settle();

        player.quest(Quest::SolveRightPuzzleThree);
        player.back();
        player.tap(templeRightMiddlePuzzleZoom);
        player.clue({.question = TurnQuestion,
                     .puzzle = camTempleRightMiddlePuzzle,
                     .shownIn = {camTempleRightMiddlePuzzle},
                     .answer = turnWords(puzzleJigMiddleList, puzzleJigMiddleCorrect)});
        turn(player, puzzleJigMiddleList, {1, -1, -1, 2});
        player.waitUntil([] { return templeRight_Laser->visible; }, "the right beam is lit");

        player.aside();
        player.backTo(camCrossPath);
        player.tap(crossLeftZoom, crossLeftFowardZoom, cossLeftFowardLeftPuzzleZoom, note3);

        player.quest(Quest::OpenMiddleDoor);
        player.back();
        player.tap(templeMiddleZoom);
        // A disc turns back as the finger goes right, and wraps round: each is turned away from the screen's edge.
        player.drag(CircleLeft, {(1 - (LeftWindowFrom + LeftWindowTo) / 2) / DiscGain, 0});
        // Both drags aim for the middle of the disc's window, counted from a reading of 0. Were
        // that middle 0.75, a disc dragged right would go back 0.25 and wrap to 0.75, while one
        // dragged left would climb the whole 0.75.
        player.drag(CircleRight, {-(RightWindowFrom + RightWindowTo) / 2 / DiscGain, 0});
        player.waitUntil([] { return isAtEnd(templeDoor_Middle); }, "the middle door is open");
        player.settle();

        player.quest(Quest::SolveMiddlePuzzleLeft);
        player.tap(templeMiddleEnterZoom, templeMiddleLeftPuzzleZoom);
        player.circle(valveLeft, 0.97f);
        player.settle();

        player.quest(Quest::SolveMiddlePuzzleRight);
        player.back();
        player.tap(templeMiddleRightPuzzleZoom);
        player.circle(valveRight, 0.97f);
        // One wait serves both valves, as the water is looked at only after the second has been
        // turned.
        player.waitUntil([] { return isAtEnd(water); }, "the basin is full");
        player.settle();

        player.quest(Quest::UseKey);
        player.back();
        player.tap(templeMiddleCrossZoom, templeMiddleEndZoom);
        player.use(Items::Key, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

// The specialization must stand outside the unnamed namespace, which keeps `Walkthrough35` local
// to this source and leaves this function as the way in.
template <>
void walkThrough<35>(Player& player) {
    Walkthrough35::play(player);
}

} // namespace tolvane
