/*
 * Plays the level from the first note to the tap on the portal, as one straight script of taps,
 * slides and item uses. Each puzzle is announced as a quest or an aside, described by a clue put
 * together from its solution, then solved, and a wait on the level's own state holds the script
 * until the result shows. Maze and door clues come from the same data as the taps, while the lift
 * panels keep their code and their exchanges apart. Later steps build on the state that earlier
 * ones leave behind, so the order of the script is part of the solution.
 */
#include "levels/episode4/131/Level131.h"
#include "tools/player/Player.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

// Deriving from the level lets the script name its elements, lists and solution tables without
// qualification. Everything here is static, so the script keeps no state of its own between steps.
struct Walkthrough131 : Level131 {
    using Swaps = std::vector<std::pair<int, int>>;

    /// Each exchange picks the first and sends it to the second; the game keeps the pick, but the two taps are one
    /// move of the hand.
    static void exchange(Player& player, const ElementList& pieces, const Swaps& swaps) {
        // The numbers are indices into the list of pieces, not places on the board: a piece keeps
        // its number wherever earlier exchanges have carried it.
        for (const auto& pair : swaps) {
            const int picked = pair.first, partner = pair.second;
            player.asOneGesture("exchange", [&] {
                player.tap(pieces[std::size_t(picked)]);
                player.tap(pieces[std::size_t(partner)]);
            });
            // Both conditions matter: nothing may still be picked and no trade may still be
            // running, or the next pair's first tap would fall into the exchange before it.
            player.waitUntil([] { return !swap.isPicked() && !swap.isExchanging(); }, "the two have traded places");
        }
    }

    /// A place of a grid, as someone before it names it.
    static std::string cellName(int cell, int columns) {
        // Six names allow six rows, so the cell must be below six times the columns. Cell 5 on
        // three columns gives row 1 and column 2: "second row, 3rd from the left".
        static const char* const rows[] = {"top", "second", "third", "fourth", "fifth", "sixth"};
        const int row = cell / columns, column = cell % columns;
        return std::string(rows[row]) + " row, " + std::to_string(column + 1) +
               (column == 0   ? "st"
                : column == 1 ? "nd"
                : column == 2 ? "rd"
                              : "th") +
               " from the left";
    }

    static std::string numberName(int count) {
        // The count is the index itself, so only 0 to 5 may come in. Negative values mark places
        // without a demand, and codeAnswer drops them before it calls.
        static const char* const names[] = {"none (a ring)", "one", "two", "three", "four", "five"};
        return names[count];
    }

    /// What the places of a panel must show, those that it names, row by row.
    static std::string codeAnswer(std::span<const int> wanted) {
        std::string answer;
        // A panel is always read as three by three, so the code needs at least nine entries. A 2
        // at index 4 becomes "second row, 2nd from the left: two", and a negative entry is left
        // out of the text.
        for (int place = 0; place < 9; ++place) {
            if (wanted[std::size_t(place)] < 0) continue;
            if (!answer.empty()) answer += "; ";
            answer += cellName(place, 3) + ": " + numberName(wanted[std::size_t(place)]);
        }
        return answer + "; the other places as they like. Tiles change places two at a time";
    }

    /// The exchanges of a maze's plates, named by the places they stand on as each exchange begins.
    static std::string exchangeAnswer(MazeName which, const Swaps& swaps) {
        const Maze& maze = mazes[which];
        // A working copy, indexed by plate and holding the place each one stands on, so that the
        // trades followed here leave the maze's own table as it was.
        std::vector<int> places(maze.places.begin(), maze.places.end());
        std::string answer;
        for (auto [picked, partner] : swaps) {
            if (!answer.empty()) answer += "; ";
            answer += cellName(places[std::size_t(picked)], maze.columns) + " with " +
                      cellName(places[std::size_t(partner)], maze.columns);
            // Has to follow the naming, which tells where the plates stand before the trade. After
            // {4, 7}, the pair {4, 6} must name the place that plate 7 has just left. The std:: is
            // needed because plain swap is the level's exchange object here.
            std::swap(places[std::size_t(picked)], places[std::size_t(partner)]);
        }
        return "Exchange the plates on these places, in turn: " + answer +
               ". Then one pipe runs unbroken from each inlet below to the outlet above";
    }

    /// A board's paths, each from one ring to the other, its studs named by their places.
    static std::string pathAnswer(const Paths& paths, int columns, std::span<const int> cells = {}) {
        std::string answer;
        for (const std::vector<int>& path : paths) {
            if (!answer.empty()) answer += ". Then ";
            std::string studs;
            for (int stud : path) {
                if (!studs.empty()) studs += ", ";
                // Without cells a stud's number is its place. With them it is looked up first: on
                // the first door stud 4 maps to cell 5, "second row, 3rd from the left", since the
                // empty middle has no stud.
                studs += cellName(cells.empty() ? stud : cells[std::size_t(stud)], columns);
            }
            answer += studs;
        }
        return "Press the studs of one path after another, from one of its rings to the other: " + answer;
    }

    // Taps the studs path by path in the same order in which pathAnswer lists them. Nothing is
    // awaited between taps; the caller waits for the door to open.
    static void draw(Player& player, const ElementList& buttons, const Paths& paths) {
        for (const std::vector<int>& path : paths)
            for (int button : path) player.tap(buttons[std::size_t(button)]);
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolvePuzzleA);
        player.tap(zoomPlateau00, zoomA);
        // The same list feeds the clue and the taps, so the two cannot drift apart. No plate
        // occurs twice here, so either exchange could come first.
        const Swaps mazeA{{1, 3}, {2, 5}};
        player.clue({.question = "Which plates must change places so that the water runs in a pipe from the spring's "
                                 "inlet under the board up to the outlet over it?",
                     .puzzle = camA,
                     .shownIn = {camA},
                     .answer = exchangeAnswer(MazeA, mazeA),
                     .notes = {"t4level16Note1"}});
        exchange(player, AplateList, mazeA);
        player.waitUntil([] { return wasStamped(WaterSeparator0); }, "the first maze's water runs");
        player.settle();
        player.back();

        player.aside();
        player.slide(note2rockHandle, 0.7f);
        // The note is tapped only once the debris has become usable, which is the sign that the
        // slide has done its work.
        player.waitUntil([] { return note2rockDebris->usable; }, "the rock has rolled over");
        player.tap(note2rockDebris, note2);

        player.quest(Quest::SolvePuzzleB);
        player.tap(zoomBdoor);
        // The first board's studs stand on a grid of three by three whose middle is empty.
        static constexpr int BCells[] = {0, 1, 2, 3, 5, 6, 7, 8};
        player.clue({.question = "Which studs of the door, pressed in which order, open it?",
                     .puzzle = camBdoor,
                     .shownIn = {camBdoor},
                     .answer = pathAnswer(BPuzzleCorrect, 3, BCells),
                     .notes = {"t4level16Note1"}});
        draw(player, BbuttonList, BPuzzleCorrect);
        player.waitUntil([] { return isAtEnd(B); }, "the first door is open");

        player.quest(Quest::SolvePuzzleBElevator);
        player.tap(zoomBroom, zoomBlift);
        player.clue({.question = "Which numbers must stand on which places of the lift's panel to send it up?",
                     .puzzle = camBlift,
                     .shownIn = {camPlateau00, camBlift},
                     .answer = codeAnswer(BElevatorPuzzleCorrect),
                     .notes = {"t4level16Note1", "t4level16Note2"}});
        // These pairs are written by hand and must lead from the panel's arrangement at this point
        // to BElevatorPuzzleCorrect, which only the clue reads. A change to one needs a change to
        // the other.
        exchange(player, BelevatorButtonList, {{5, 1}, {0, 4}, {2, 7}});
        // The arrival is read from the camera: the script goes on when the view has become the
        // next plateau's.
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camPlateau01; }, "the first lift is up");

        player.quest(Quest::SolvePuzzleC);
        player.tap(zoomC);
        // The last three pairs leave plate 7 where it began and merely trade 4 with 6. The detour
        // still counts, because a plate is turned when it comes onto the arrow's place, so the
        // list must not be shortened to {4, 6}.
        const Swaps mazeC{{3, 5}, {4, 7}, {4, 6}, {6, 7}};
        player.clue({.question = "Which plates must change places so that the water runs from the inlet up to the "
                                 "outlet? The curved arrow turns a plate that comes onto its place a quarter",
                     .puzzle = camC,
                     .shownIn = {camC},
                     .answer = exchangeAnswer(MazeC, mazeC),
                     .notes = {"t4level16Note1"}});
        exchange(player, CplateList, mazeC);
        player.waitUntil([] { return wasStamped(WaterSeparator2); }, "the second maze's water runs");
        player.settle();
        player.back();

        player.quest(Quest::SolvePuzzleD);
        player.tap(zoomDdoor);
        player.clue({.question = "Which studs of the door, pressed in which order, open it?",
                     .puzzle = camDdoor,
                     .shownIn = {camPlateau01},
                     .answer = pathAnswer(DPuzzleCorrect, 3),
                     .notes = {"t4level16Note1"}});
        draw(player, DbuttonList, DPuzzleCorrect);
        player.waitUntil([] { return isAtEnd(D); }, "the second door is open");

        player.aside();
        player.tap(zoomDroom, zoomDlift);
        player.clue({.question = "Which numbers must the lift's tiles show on which places to open the hatch with the "
                                 "page under its panel?",
                     .puzzle = camDlift,
                     .shownIn = {camDroom},
                     .answer = codeAnswer(noteValuesCorrect),
                     .notes = {"t4level16Note1", "t4level16Note2"}});
        // Solves the panel for the hatch first. The lift's own code is set later on the same
        // tiles, starting from the arrangement these seven exchanges leave.
        exchange(player, DelevatorButtonList, {{5, 0}, {4, 1}, {3, 2}, {8, 1}, {7, 0}, {1, 6}, {6, 0}});
        player.waitUntil([] { return isAtEnd(NoteHatch); }, "the hatch is open");
        player.tap(note3);

        player.quest(Quest::SolvePuzzleDElevator);
        player.clue({.question = "Which numbers must stand on which places of the lift's panel to send it up?",
                     .puzzle = camDlift,
                     .shownIn = {camDlift},
                     .answer = codeAnswer(DElevatorPuzzleCorrect),
                     .notes = {"t4level16Note1", "t4level16Note2"}});
        // Holds only after the hatch's exchanges above: from any other arrangement these three
        // pairs would end in a different code.
        exchange(player, DelevatorButtonList, {{0, 4}, {1, 8}, {3, 6}});
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camPlateau02; }, "the second lift is up");

        player.quest(Quest::SolvePuzzleE);
        player.tap(zoomE);
        // Plate 1 goes to the place where plate 0 began and returns in the last pair, while 0, 6,
        // 11 and 10 move round in a ring. With turning places on the board the route matters as
        // well as the final arrangement.
        const Swaps mazeE{{7, 9}, {0, 6}, {1, 6}, {6, 11}, {10, 11}, {1, 10}};
        player.clue({.question = "Which plates must change places so that the water runs from the inlet up to the "
                                 "outlet? The curved arrows turn a plate that comes onto their places a quarter",
                     .puzzle = camE,
                     .shownIn = {camE},
                     .answer = exchangeAnswer(MazeE, mazeE),
                     .notes = {"t4level16Note1"}});
        exchange(player, EplateList, mazeE);
        player.waitUntil([] { return wasStamped(WaterSeparator4); }, "the third maze's water runs");
        player.settle();
        player.back();

        player.quest(Quest::SolvePuzzleF);
        player.tap(zoomFdoor);
        player.clue({.question = "Which studs of the door, pressed in which order, open it?",
                     .puzzle = camFdoor,
                     .shownIn = {camPlateau02},
                     .answer = pathAnswer(FPuzzleCorrect, 4),
                     .notes = {"t4level16Note1"}});
        draw(player, FbuttonList, FPuzzleCorrect);
        player.waitUntil([] { return isAtEnd(F); }, "the third door is open");

        player.quest(Quest::SolvePuzzleFElevator);
        player.tap(zoomFlever, zoomFlift);
        player.clue({.question = "Which numbers must stand on which places of the lift's panel to send it up?",
                     .puzzle = camFlift,
                     .shownIn = {camFlift},
                     .answer = codeAnswer(FElevatorPuzzleCorrect),
                     .notes = {"t4level16Note1", "t4level16Note2"}});
        // The pair {0, 4} comes last and completes the code. It is used twice more below, to break
        // the code and to restore it.
        exchange(player, FelevatorButtonList, {{3, 1}, {5, 7}, {0, 4}});
        player.waitUntil([] { return isAtEnd(elevator2); }, "the last lift is at the top");

        player.quest(Quest::GetHandle);
        player.tap(zoomPortal, handlePickupCol);

        player.quest(Quest::PlaceHandle);
        player.back();
        // Trading the same two tiles again undoes the last exchange, so the code no longer stands
        // and the lift goes down.
        exchange(player, FelevatorButtonList, {{0, 4}});
        // Also makes the next wait for the top meaningful: were the lift still up, that wait would
        // pass at once.
        player.waitUntil([] { return isAtStart(elevator2); }, "the last lift is down");
        player.back();
        player.use(Items::Handle, handleFw);

        player.quest(Quest::SolvePuzzleG_GetPortalKey);
        player.slide(leverHandlePlaced, 0.55f);
        player.waitUntil([] { return isAtEnd(elevator2); }, "the lever has sent the lift up");
        player.tap(zoomG);
        // Plates 0 to 23 occur, so the list of plates needs at least 24 entries. {21, 22} and {1,
        // 23} share no plate with other pairs, but the rest are chained: plate 6 moves three
        // times, to the starting places of plates 2, 3 and 18 in turn.
        const Swaps mazeG{{21, 22}, {0, 11}, {10, 11}, {1, 23}, {2, 9}, {3, 20},
                          {7, 18},  {5, 9},  {5, 6},   {6, 20}, {6, 7}};
        player.clue({.question = "Which plates must change places so that both springs under the board run up to "
                                 "their outlets at once? The curved arrows turn a plate that comes onto their places",
                     .puzzle = camG,
                     .shownIn = {camG},
                     .answer = exchangeAnswer(MazeG, mazeG),
                     .notes = {"t4level16Note3"}});
        exchange(player, GplateList, mazeG);
        // The key's becoming usable is the sign that the maze is solved; tapping it earlier would
        // be too soon.
        player.waitUntil([] { return portalKeyPickUp->usable; }, "the last maze gives the key");
        player.tap(portalKeyPickUp);

        player.quest(Quest::PlacePortalKey);
        player.back();
        player.slide(leverHandlePlaced, 0.45f);
        player.waitUntil([] { return isAtStart(elevator2); }, "the lever has brought the lift down");
        player.tap(zoomFlift);
        // The panel has lacked this trade since the lift was sent down for the handle, so making
        // it once more completes the code again.
        exchange(player, FelevatorButtonList, {{0, 4}});
        player.waitUntil([] { return isAtEnd(elevator2); }, "the last lift is at the top again");
        player.tap(zoomPortal);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

// The script's struct is local to this source, so this specialization is the way in for the rest
// of the program.
template <>
void walkThrough<131>(Player& player) {
    Walkthrough131::play(player);
}

} // namespace tolvane
