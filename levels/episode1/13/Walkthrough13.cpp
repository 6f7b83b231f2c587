/*
 * Plays the whole level as a player would, from the first note to the portal, with taps, swipes
 * and items put to use. The main routine goes through the quests in the order in which one opens
 * the next, and waits for a puzzle's result to show before it uses what was opened. The small
 * routines above it work the repeated puzzles from the level's plans and answer tables. The clue
 * answers for the gate, the levers and the machine are built from the same tables as the moves, so
 * a changed answer changes both.
 */
#include "levels/episode1/13/Level13.h"
#include "tools/player/Knights.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// Derives from the level so that its elements, answer tables and board plans can be named here
// without a qualifier. The methods are static and keep nothing between calls: how far a puzzle has
// come is read from the elements themselves.
struct Walkthrough13 : Level13 {
    /// Leads the knight through the board's targets in their order, by taps on the glowing squares.
    static void solveBoard(Player& player, int board) {
        // Boards count from zero here, so the board seen at camk4 is number 3. The same number
        // picks the plan and the glowing squares, which must stay in the same order.
        const BoardPlan& plan = plans[std::size_t(board)];
        leadKnight(player, boards()[std::size_t(board)].glows, plan.start, plan.targets, plan.holes);
    }

    /// Moves a pillar to a stop with its levers, one stop a pull.
    static void setPillar(Player& player, int pillar, float stop) {
        // The position grows as the pillar sinks: 0 is fully up and 1 fully sunk. That is why the
        // down lever is pulled while the position is below the stop.
        const auto [down, up, button] = pillarControls()[std::size_t(pillar)];
        Element* column = rObjects[std::size_t(pillar)];
        // The position is read again after each pull, so the pillar may start at another stop than
        // the last call left it. From 0 to 1 takes two pulls of the down lever, by way of 0.5. A
        // stop that is no multiple of 0.5 would not be met, and the pulls would go on.
        while (std::abs(column->current - stop) > 0.01f) {
            player.tap(column->current < stop ? down : up);
            // Doubling turns the stops into whole numbers: 0.5 becomes 1 and passes, while 0.3
            // becomes 0.6, which is 0.4 away from a whole number, so the wait goes on.
            player.waitUntil(
                [column] { return std::abs(column->current * 2 - std::round(column->current * 2)) < 1e-4f; },
                "the pillar has come to its stop");
        }
    }

    /// Turns each ring of the answer to its face: the pillar lifts the ring to the line, and the button turns it.
    static void setRings(Player& player, int pillar) {
        const auto [down, up, button] = pillarControls()[std::size_t(pillar)];
        // The array holds pointers, so no list is copied. The reference outlives the temporary
        // array, since it is bound to the level's own list.
        const ElementList& rings = *std::array{&r1Objects, &r2Objects, &r3Objects}[std::size_t(pillar)];
        for (int i = 0; i < 3; ++i) {
            const float face = ringAnswer[std::size_t(pillar)][std::size_t(i)];
            // A negative face means that the ring may show any sign, so it is left as it stands.
            if (face < 0) continue;
            // Ring 0 is the top one and meets the line when the pillar is sunk to 1; ring 1 needs
            // 0.5, and ring 2, at the bottom, needs 0. The pillar has to be there before the
            // button is pressed, or another ring would turn.
            setPillar(player, pillar, 1 - 0.5f * float(i));
            Element* ring = rings[std::size_t(i)];
            while (std::abs(ring->current - face) > 0.01f) {
                player.tap(button);
                // Faces lie a quarter apart, so four times the position is whole at a face: 0.75
                // gives 3, while 0.6 gives 2.4 and the wait goes on.
                player.waitUntil([ring] { return std::abs(ring->current * 4 - std::round(ring->current * 4)) < 1e-4f; },
                                 "the ring has come to its face");
            }
        }
        // Turning the rings has moved the pillar to the height of the last ring turned, so its own
        // answer has to be set last.
        setPillar(player, pillar, pillarAnswer[std::size_t(pillar)]);
    }

    /// The four faces of a drum or a ring, by a quarter turn each.
    static std::string_view face(float stop) {
        // A stop of 0.25 gives 1, the triangle, and a full turn of 1 gives 4, which the remainder
        // brings back to 0, the dot. A negative stop could index outside the array, so
        // machineAnswer tests for one before it asks. The view stays valid after the return
        // because it points to a string literal.
        return std::array{"the dot", "the triangle", "the square", "the star"}[std::lround(stop * 4) % 4];
    }

    static std::string gateAnswer() {
        std::string answer = "from the left:";
        // A colon at the end shows that no sign has been added yet, so the first sign follows a
        // space and the later ones a comma.
        for (const float stop : frontDoorAnswer)
            answer += std::string(answer.back() == ':' ? " " : ", ") + std::string(face(stop));
        return answer;
    }

    /// The pillars from the left as the mural draws them: the faces of their rings from the top, and how far each
    /// stands up against the line.
    static std::string machineAnswer() {
        constexpr std::array<std::string_view, 3> sides{"left", "middle", "right"};
        std::string answer;
        for (std::size_t p = 0; p < 3; ++p) {
            answer += std::string(sides[p]) + " pillar: rings from the top ";
            for (std::size_t i = 0; i < 3; ++i)
                answer += std::string(i ? ", " : "") +
                          std::string(ringAnswer[p][i] < 0 ? "any face" : face(ringAnswer[p][i]));
            // The heights read as in setPillar, 0 raised and 1 sunk. Another value is worded as
            // half way, which holds as long as the table keeps to the three stops.
            answer += std::string("; standing ") +
                      (pillarAnswer[p] == 0   ? "up, its bottom ring on the line"
                       : pillarAnswer[p] == 1 ? "sunk, its top ring on the line"
                                              : "half way, its middle ring on the line") +
                      "\n";
        }
        return answer;
    }

    /// The six pulls carved by the flap, each by its pillar from the left and the way its lever moves it.
    static std::string pullsAnswer() {
        constexpr std::array<std::string_view, 3> sides{"left", "middle", "right"};
        std::string answer;
        // Levers are matched by the address of the field that holds them, not by the element in
        // it. The outer loop follows the order of the pulls, so a lever that is pulled twice is
        // named twice, at its places in the sequence.
        for (Element* const* lever : secretFields)
            for (std::size_t p = 0; p < 3; ++p)
                for (int way = 0; way < 2; ++way)
                    if (pillarControlFields[p][std::size_t(way)] == lever)
                        answer += std::string(answer.empty() ? "" : ", then ") + "the " + std::string(sides[p]) +
                                  " pillar's " + (way ? "up" : "down") + " lever";
        return answer;
    }

    // Shared by the four boards. The view names the board in question, while the carving that
    // explains the jump is at the first board, so camk1 is given as its place whichever board is
    // asked about.
    static void boardClue(Player& player, Element* view) {
        player.clue({.question = "A stone horseman stands on this board of squares; the first board carries a carving "
                                 "of how he jumps. Where must he be led, and how?",
                     .puzzle = view,
                     .shownIn = {camk1},
                     .answer = "with a horseman's jumps (two squares one way and one the other) over the lit squares, "
                               "onto the ringed square",
                     .notes = {"t1level13Note2"}});
    }

    // Where a side step falls within a quest, pauseQuest comes before it and the same quest is
    // announced again afterwards, as with the page by the first board and the six carved pulls.
    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        // Every pot can be broken from the view that it stands in.
        player.tap(pot2, pot3, pot4);

        player.quest(Quest::OpenFirstDoor);
        player.tap(frontDoorZoom);
        player.clue({.question =
                         "Four drums sit in the gate, each with four signs round it. Which sign must each drum, "
                         "from the left, turn towards you to open the gate?",
                     .puzzle = camFrontDoor,
                     .shownIn = {camFrontDoor},
                     .answer = gateAnswer(),
                     .notes = {"t1level13Note1"}});
        // A drum that already shows its sign is not swiped. The loop runs over the drums, so the
        // answer table needs an entry for each of them.
        for (std::size_t i = 0; i < fdList.size(); ++i)
            if (fdList[i]->current != frontDoorAnswer[i]) player.slide(fdList[i], frontDoorAnswer[i]);
        player.waitUntil([] { return frontDoor1->current > 0.9f; }, "the gate stands open");

        player.quest(Quest::SolveKnight1);
        player.tap(frontInZoom);
        // The page about the boards lies by the first one.
        player.pauseQuest();
        player.aside();
        player.tap(note2);
        player.quest(Quest::SolveKnight1);
        player.tap(k1Zoom);
        boardClue(player, camk1);
        solveBoard(player, 0);
        player.waitUntil([] { return isAtEnd(puzzleCoverLid); }, "the shutter of the second board is up");
        player.back();

        player.quest(Quest::SolveKnight2);
        player.tap(k2Zoom);
        boardClue(player, camk2);
        solveBoard(player, 1);
        player.waitUntil([] { return isAtEnd(bridge2); }, "the bridge is out");
        player.back();
        player.aside();
        player.tap(pot5, pot6, pot7);

        player.quest(Quest::OpenLiftButton);
        player.tap(overTheBridgeZoom, LRotationZoom);
        player.clue({.question = "Six drums sit in the console, each turned by a swipe. How must they stand to call up "
                                 "the lift?",
                     .puzzle = camLRotation,
                     .shownIn = {camLRotation},
                     .answer = "all six as the drums drawn over them: each with its disc turned forward, towards you"});
        // The six drums share one answer, position 0, so there is no table to look up.
        for (Element* wheel : LRotationList) player.slide(wheel, 0);
        player.waitUntil([] { return isAtEnd(buttonLift, 0.5f); }, "the lift's button is up");
        player.back();
        player.aside();
        player.tap(pot8);

        player.quest(Quest::SolvePillars);
        player.tap(chestForwardZoom, buttonLift);
        // The lift's arrival is told by the camera: the taps that follow belong to the view below.
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camTrapdorDown; }, "the lift is down");
        player.tap(downMiddleZoom, rotPuzzleZoom);
        // The six pulls carved by the flap come first: they move the pillars too.
        player.pauseQuest();
        player.aside();
        player.clue({.question = "Under each of the machine's three pillars stand two levers, one marked up and one "
                                 "down. Which levers must be pulled, and in which order, to open the flap in the "
                                 "machine's side?",
                     .puzzle = camRotPuzzle,
                     .shownIn = {camDownMiddle},
                     .answer = pullsAnswer(),
                     .notes = {"t1level13Note3"}});
        // The order of secretFields is the order of the pulls. An entry points to a field of the
        // level and is followed to its element at the moment of the pull.
        for (Element* const* lever : secretFields) {
            player.tap(*lever);
            player.waitUntil(
                [] {
                    // The whole machine has to be still, not just the pillar whose lever was
                    // pulled, before the next pull is made.
                    return std::ranges::all_of(rObjects, [](const Element* p) {
                        return std::abs(p->current * 2 - std::round(p->current * 2)) < 1e-4f;
                    });
                },
                "the pillars rest");
        }
        player.waitUntil([] { return isAtEnd(flap); }, "the flap is open");
        player.tap(note3);
        player.quest(Quest::SolvePillars);
        player.clue({.question = "The machine's three pillars each carry three rings with four signs, rise and sink "
                                 "with their levers, and a button turns the ring on the glowing line. How must each "
                                 "pillar's rings face, and how high must it stand, to draw the two bolts?",
                     .puzzle = camRotPuzzle,
                     .shownIn = {camRotPuzzleHint},
                     .answer = machineAnswer()});
        // The carved pulls have moved the pillars. That needs no undoing, because setRings works
        // from wherever a pillar or ring stands.
        for (int pillar = 0; pillar < 3; ++pillar) setRings(player, pillar);
        player.waitUntil([] { return isAtEnd(lock1) && isAtEnd(lock2); }, "the first two bolts are drawn");
        player.settle();
        player.back();
        player.aside();
        player.tap(pot9, pot10, pot11, pot28, pot29);

        // The third chest holds only sand, which pours out as its lid slides off. It is opened first, as one who
        // tries the chests in a row opens it, and its lid comes to rest clear of the others.
        player.tap(downMiddle2Zoom, chestRoomEnterZoom, chestsDownZoom, chests_3_Zoom);
        player.slide(chestLid_3, 0.7f);
        player.waitUntil([] { return isAtEnd(chestLid_3); }, "the lid has slid off");
        player.expect(didParticles, "the sand pours out");
        player.back();

        player.quest(Quest::GetKnightPiece);
        player.tap(chests_2_Zoom);
        // This check has to come before the slide: under the closed lid the piece must not be
        // within reach, and the slide uncovers it.
        player.expectOutOfReach(item_block3);
        player.slide(chestLid_2, 0.7f);
        player.waitUntil([] { return isAtEnd(chestLid_2); }, "the lid is up");
        player.tap(item_block3);
        player.back();

        // The fourth chest is empty, as one who opens every chest finds.
        player.aside();
        player.tap(chests_4_Zoom);
        player.slide(chestLid_4, 0.7f);
        player.waitUntil([] { return isAtEnd(chestLid_4); }, "the lid is up");
        player.back();
        player.tap(pot21, pot23, pot24);
        player.back();
        player.tap(pot20);

        player.quest(Quest::SolveKnight4);
        player.tap(chestsStepsLeftZoom, k4Zoom);
        boardClue(player, camk4);
        // The fourth board is played before the third, which has to wait for the block from the
        // second chest.
        solveBoard(player, 3);
        player.waitUntil([] { return isAtEnd(lock4); }, "the fourth bolt is drawn");
        player.settle();
        player.back(3);
        player.aside();
        player.tap(pot12, pot13);

        player.quest(Quest::UseKnightPiece);
        player.tap(cubesPuzzleEnterZoom);
        player.use(Items::Block, blockPlacement);
        boardClue(player, camk3);

        player.quest(Quest::SolveKnight3);
        solveBoard(player, 2);
        player.waitUntil([] { return isAtEnd(door1); }, "the great door is open");
        player.settle();
        player.back();

        player.quest(Quest::GetKey);
        player.tap(secretDoorZoom, item_portalKeyPickup);
        player.aside();
        player.tap(pot25, pot26, pot27);

        player.quest(Quest::UseKey);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

// Walkthrough13 sits in an unnamed namespace, so other source files reach it through this
// specialization for level 13.
template <>
void walkThrough<13>(Player& player) {
    Walkthrough13::play(player);
}

} // namespace tolvane
