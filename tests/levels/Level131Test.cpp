#include "levels/episode4/131/Level131.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

using Level = Level131;
using Items = Level131::Items;
using Quest = Level131::Quest;
using Swaps = std::vector<std::pair<int, int>>;

/// The level's elements as its start leaves them, each on an object of its own, with a fresh player's save. Plate k of
/// maze m stands at (k, m, 0) before the start moves it, so that its place can be read from where it stands, and
/// button k of lift l at (k, 10 + l, 0).
struct BareLevel : LevelLogic<Level> {
    // The order counts here: objects first, then the home positions, then the start, which moves
    // each plate from its home to its starting place. Positions set after the start would
    // overwrite the layout that the tests read back.
    BareLevel() {
        standIn(elements);
        for (int maze = 0; maze < 4; ++maze) {
            const ElementList& plates = Level::mazes[maze].plates;
            for (std::size_t k = 0; k < plates.size(); ++k) plates[k]->gameObject->setPosition(slot(maze, int(k)));
        }
        // Boards 10 to 12 keep the lifts' buttons clear of the mazes, whose boards are 0 to 3, so
        // no button shares a position with a plate. Button 4 of the second lift stands at (4, 11,
        // 0).
        for (int lift = 0; lift < 3; ++lift) {
            const ElementList& buttons = Level::lifts[lift].buttons;
            for (std::size_t k = 0; k < buttons.size(); ++k)
                buttons[k]->gameObject->setPosition(slot(10 + lift, int(k)));
        }
        startRules();
        Level::arrange();
        standIn(Level::camMain);
        // A lock of 1 is the resting value, to which the first lift's ride also returns once it is
        // home. A test that expects 5 or 6 can then tell that the lift itself set it.
        CameraControls::cameraStackLockIndex = 1;
    }
    // The camera stack, the pending push and the lock are static and outlive the fixture, so a
    // ride left unfinished by one test would otherwise be seen by the next. The body runs before
    // the members are destroyed, so the elements still exist while the stack that refers to them
    // is emptied.
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStackLockIndex = 1;
        clearStandIns();
        PlayerSave::forget();
    }

    // The place goes into x and the board into y, so slot(1, 7) is (7, 1, 0). Floats hold such
    // small whole numbers exactly, which lets the tests compare positions with plain equality.
    static Vec3 slot(int board, int k) { return {float(k), float(board), 0}; }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    // Inventory slots may be empty, so each is checked for content before its item number is read.
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& slot) { return slot && slot->itemId == int(item); });
    }
    /// Stands in the last of these views, come to along the others.
    static void walkAlong(std::initializer_list<Element*> views) {
        // A push still pending from an earlier ride would pass for the result of the next one, so
        // it is dropped along with the old stack. The views are written straight into the stack,
        // with no camera travel between them.
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStack.clear();
        for (Element* view : views) CameraControls::cameraStack.emplace_back().reference = view;
    }
    // Counts from one, in step with cameraStackLockIndex: the view at the bottom has depth 1, and
    // 0 means that the view is not on the way back at all.
    static int depthOf(const Element* view) {
        const auto& stack = CameraControls::cameraStack;
        for (std::size_t depth = 0; depth < stack.size(); ++depth)
            if (stack[depth].reference == view) return int(depth) + 1;
        return 0;
    }
    /// Taps two pieces of a board, the first picked, and lets them trade places.
    static void exchange(const ElementList& pieces, int picked, int partner) {
        // Both arguments are indexes of pieces in their list, not of the places where they stand
        // now. The run outlasts the trade, which is still going at 0.5 and over by 0.7, so the
        // next exchange finds its taps accepted.
        tap(pieces[std::size_t(picked)]);
        tap(pieces[std::size_t(partner)]);
        run(0.7f);
    }
    // A piece may appear in several pairs, and each pair starts from the layout that the one
    // before it left, so the pairs cannot be reordered freely.
    static void exchangeAll(const ElementList& pieces, const Swaps& swaps) {
        for (auto [picked, partner] : swaps) exchange(pieces, picked, partner);
    }
    // No time is run between presses, because a line board updates its path in the press itself.
    // The numbers are places in the button list, which differ from the numbers in the element
    // names.
    static void press(const Level::LineBoard& board, std::initializer_list<int> buttons) {
        for (int button : buttons) tap(board.buttons[std::size_t(button)]);
    }
    /// A drag that leaves the handle at this value, and its release.
    static void drag(Element* handle, float value) {
        // The handle has to be focused while its value is set and released afterwards, since the
        // level acts on the release. Nothing settles here: the caller must step or run before it
        // looks at the outcome.
        handle->focused = true;
        LevelBase::stateSet(handle, value, true);
        handle->focused = false;
    }

    // Members are destroyed in reverse order, so the elements go first and the temporary folder
    // last.
    const TempDataFolder folder;
    const Log::Capture log;
    // A deque keeps the addresses of its elements when it grows at its ends, so pointers to them
    // stay good while it is filled.
    std::deque<Element> elements;
};

// Exchanges that solve each maze from its start, found by a search over the level's own rules.
const Swaps SolveA{{1, 3}, {2, 5}};
// Plate 7 of this maze has no pipe and cannot be picked first, so wherever it takes part, as in
// {4, 7} and {6, 7}, it stands second.
const Swaps SolveC{{3, 5}, {4, 7}, {4, 6}, {6, 7}};
const Swaps SolveE{{7, 9}, {0, 6}, {1, 6}, {6, 11}, {10, 11}, {1, 10}};
const Swaps SolveG{{21, 22}, {0, 11}, {10, 11}, {1, 23}, {2, 9}, {3, 20}, {7, 18}, {5, 9}, {5, 6}, {6, 20}, {6, 7}};
// The panels: the buttons exchanged, by their places in their lists, that bring each lift's numbers.
const Swaps CodeB{{5, 1}, {0, 4}, {2, 7}};
// Applying the last pair a second time breaks the code again, since an exchange is its own
// inverse. The lift tests use {3, 7} in this way to send the second lift home.
const Swaps CodeD{{0, 1}, {1, 4}, {3, 7}};
const Swaps CodeF{{3, 1}, {5, 7}, {0, 4}};

// Saves refer to elements by their index in the registration order, so a binding that moves would
// make old indexes name other elements. The families are checked apart from that, because their
// lists follow the numbers in the names.
TEST(Level131, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    // The valid indexes run from 0 to 335. The save block uses 336 itself to say that no element
    // is meant, so a change of this count also changes how an empty reference is written.
    ASSERT_EQ(CameraControls::registeredElements().size(), 336u);
    EXPECT_EQ(indexOf(Level::note2rockHandle), 0);
    // Fline24 is registered at 48 and Fline00 at 96, yet FlineList holds them at 24 and 0. Code
    // that works with the list must not derive its positions from the saved indexes.
    EXPECT_EQ(indexOf(Level::Fline24), 48);
    EXPECT_EQ(indexOf(Level::Fline00), 96);
    EXPECT_EQ(indexOf(Level::SpadeInventory), 335);
    EXPECT_EQ(Level::FlineList[24], Level::Fline24);
    EXPECT_EQ(Level::FlineList[0], Level::Fline00);
    EXPECT_EQ(Level::note3->gameObject->name, "elevator1.DelevatorPuzzle.NoteHatch.note3");
    EXPECT_EQ(Level::portalKeyPickUp->gameObject->name, "elevator2.Gframe.portalKeyPickUp");
    EXPECT_EQ(Level::Pot3_List, (ElementList{Level::Pot3_0, Level::Pot3_1, Level::Pot3_2}));
    EXPECT_EQ(Level::PotList[5], Level::Pot30);
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    // The boards and mazes named by one letter are the boards themselves, not the frames round them.
    const std::pair<Element*, const char*> letters[] = {{Level::A, "A"},
                                                        {Level::B, "Bframe.B"},
                                                        {Level::C, "C"},
                                                        {Level::D, "Dframe.D"},
                                                        {Level::E, "E"},
                                                        {Level::F, "Fframe.F"},
                                                        {Level::Gframe, "elevator2.Gframe"}};
    for (auto [element, path] : letters) EXPECT_EQ(element->gameObject->name, path);
    EXPECT_NE(Level::B, Level::Bframe);
    // The names skip numbers, so a list index is not the number in the name: index 4 holds
    // Bbutton5 and index 11 holds Dbutton14. The board paths and the presses in these tests count
    // by list index.
    EXPECT_EQ(Level::BbuttonList[4], Level::Bbutton5);
    EXPECT_EQ(Level::DbuttonList[11], Level::Dbutton14);
    EXPECT_EQ(Level::FbuttonList[16], Level::Fbutton20);
    EXPECT_EQ(Level::DlineList[16], Level::Dline22);
    EXPECT_EQ(Level::BelevatorButtonList[8], Level::BelevatorButton08);
    // The size is asserted first because the loop below indexes all 24 entries and would read past
    // the end of a shorter list.
    ASSERT_EQ(Level::GplateList.size(), 24u);
    for (std::size_t k = 0; k < 24; ++k)
        EXPECT_EQ(Level::GplateList[k]->gameObject->name,
                  std::string("elevator2.Gframe.Gplate") + (k < 10 ? "0" : "") + std::to_string(k));
}

// Ties the tables to the scene that the start makes of them, and shows that no puzzle begins
// solved, which would open a way at once.
TEST(Level131, TheStartStandsAsItsTablesSay) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), 13u);
    for (int maze = 0; maze < 4; ++maze) {
        const Level::Maze& m = Level::mazes[maze];
        for (std::size_t i = 0; i < m.plates.size(); ++i) {
            // Entry i of places tells where plate i stands, not which plate stands on place i.
            // Since the fixture put plate k at home k, a plate with places[i] == 4 must now be
            // found at x = 4.
            EXPECT_EQ(BareLevel::where(m.plates[i]), BareLevel::slot(maze, m.places[i])) << maze << " " << i;
            EXPECT_EQ(m.plates[i]->animateMaterialTo, m.values[i] == -1 ? 0 : -0.6f);
        }
        EXPECT_FALSE(Level::isSolved(m)) << maze;
    }
    for (const Level::Lift& lift : Level::lifts) EXPECT_FALSE(Level::showsNumbers(lift, lift.code));
    // The second lift answers to two sets of numbers, its own code and the one that opens the note
    // hatch, and the start must show neither.
    EXPECT_FALSE(Level::showsNumbers(Level::lifts[Level::LiftD], Level::noteValuesCorrect));
    for (Element* zoom : {Level::zoomPlateau00, Level::zoomA, Level::zoomBlift, Level::zoomC, Level::zoomDlift,
                          Level::zoomE, Level::zoomFlift})
        EXPECT_TRUE(zoom->usable) << zoom->name;
    // Each of these views is opened by a later step: the doors by mazes A, C and E, the rooms and
    // the lever by the line boards, zoomG by the lever and zoomPortal by the third lift.
    for (Element* zoom : {Level::zoomBdoor, Level::zoomBroom, Level::zoomDdoor, Level::zoomDroom, Level::zoomFdoor,
                          Level::zoomFlever, Level::zoomG, Level::zoomPortal})
        EXPECT_FALSE(zoom->usable) << zoom->name;
    EXPECT_FALSE(Level::note2->usable || Level::note3->usable || Level::note2rockDebris->usable);
    EXPECT_FALSE(Level::portalKeyPickUp->usable || Level::leverHandlePlaced->visible);
    EXPECT_TRUE(Level::note2rockHandle->dragPriority);
    // The rules have now run for a while with no input, and the same 13 quests must still be open,
    // so none of them closes by itself.
    BareLevel::run(1);
    EXPECT_EQ(LevelBase::openQuests.size(), 13u);
}

// The grid boards' lines run row by row, those along a row first and then those down to the next.
TEST(Level131, TheGridBoardsLinesJoinNeighbours) {
    // The boards' buttons are the level's own lists, which only a bound level fills.
    BareLevel level;
    // Builds the expected lines from the shape of the grid. For 4 rows of 3 it gives {0, 1}, {1,
    // 2}, {0, 3}, {1, 4}, {2, 5}, {3, 4} and so on, which makes 4 * 2 + 3 * 3 = 17 lines. The
    // order matters because a line's index also picks its element.
    const auto gridLines = [](int rows, int columns) {
        std::vector<Level::LineEnd> lines;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column + 1 < columns; ++column)
                lines.push_back({row * columns + column, row * columns + column + 1});
            // The last row has no row below it, so it adds only the lines along itself.
            if (row + 1 < rows)
                for (int column = 0; column < columns; ++column)
                    lines.push_back({row * columns + column, (row + 1) * columns + column});
        }
        return lines;
    };
    EXPECT_TRUE(std::ranges::equal(Level::DPuzzleLines, gridLines(4, 3)));
    EXPECT_TRUE(std::ranges::equal(Level::FPuzzleLines, gridLines(5, 4)));
    // Each board's paths use each of its buttons once, and run along its lines.
    for (const Level::LineBoard& board : Level::boards) {
        std::vector<int> used;
        for (const auto& path : board.paths) {
            used.insert(used.end(), path.begin(), path.end());
            for (std::size_t k = 0; k + 1 < path.size(); ++k)
                EXPECT_TRUE(std::ranges::any_of(board.lineEnds, [&](const Level::LineEnd& ends) {
                    // A path may run against the order in which its line is stored: the step from
                    // button 2 to button 1 uses the line {1, 2}.
                    return (ends[0] == path[k] && ends[1] == path[k + 1]) ||
                           (ends[1] == path[k] && ends[0] == path[k + 1]);
                }));
        }
        // Sorting puts equal buttons side by side, so adjacent_find reveals any button used twice.
        // With no duplicates and as many entries as the board has buttons, the paths cover the
        // board exactly.
        std::ranges::sort(used);
        EXPECT_EQ(used.size(), board.buttons.size());
        EXPECT_EQ(std::ranges::adjacent_find(used), used.end());
    }
}

TEST(Level131, APipeRunsFromTheEntryBelowToTheExitAbove) {
    // With no rows the water leaves in the column where it entered, so entry 1 reaches exit 1 and
    // entry 0 does not. This pins down the function's end condition without any plate.
    const std::vector<int> none;
    EXPECT_TRUE(Level::IsMazeSolved(none, none, none, 0, 2, 1, 1));
    EXPECT_FALSE(Level::IsMazeSolved(none, none, none, 0, 2, 0, 1));
    const std::vector<int> inOrder6{0, 1, 2, 3, 4, 5}, turnsA{0, 2, 3, 1, 0, 2};
    const std::span<const int> valuesA = Level::APuzzleValues;
    // With two columns the valid entries are 0 and 1. Entries 2 and -1 must give false instead of
    // indexing outside the grid.
    EXPECT_FALSE(Level::IsMazeSolved(inOrder6, valuesA, turnsA, 3, 2, 2, 1));
    EXPECT_FALSE(Level::IsMazeSolved(inOrder6, valuesA, turnsA, 3, 2, -1, 1));
    EXPECT_TRUE(Level::IsMazeSolved(inOrder6, valuesA, turnsA, 3, 2, 0, 1));
    // The same pipe, led out above the other column, or entered from the other one, is no way through.
    EXPECT_FALSE(Level::IsMazeSolved(inOrder6, valuesA, turnsA, 3, 2, 0, 0));
    EXPECT_FALSE(Level::IsMazeSolved(inOrder6, valuesA, turnsA, 3, 2, 1, 1));

    const struct {
        Level::MazeName maze;
        std::vector<int> turns;
    } solutions[] = {
        {Level::MazeC, {0, 2, 3, 1, 0, 2, 0, 3}},
        {Level::MazeE, {0, 1, 2, 0, 0, 1, 3, 2, 0, 0, 1, 2}},
        {Level::MazeG, {0, 0, 1, 2, 0, 3, 1, 1, 3, 1, 1, 0, 0, 1, 2, 0, 3, 1, 0, 2, 1, 0, 0, 3}},
    };
    for (const auto& [maze, turns] : solutions) {
        SCOPED_TRACE(maze);
        const Level::Maze& m = Level::mazes[maze];
        std::vector<int> inOrder(m.values.size());
        for (std::size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = int(i);
        // A negative entry2 means that the maze has a single pipe. Otherwise both pipes have to
        // run through the same layout, each from its own entry to its own exit.
        const auto solves = [&](const std::vector<int>& places, const std::vector<int>& t) {
            return Level::IsMazeSolved(places, m.values, t, m.rows, m.columns, m.entry, m.exit) &&
                   (m.entry2 < 0 || Level::IsMazeSolved(places, m.values, t, m.rows, m.columns, m.entry2, m.exit2));
        };
        EXPECT_TRUE(solves(inOrder, turns));
        // One plate a quarter out breaks the pipe.
        std::vector<int> off = turns;
        // Turns are quarters from 0 to 3, so the sum wraps around: for maze C the second plate
        // goes from 2 to 3, and a plate at 3 would go to 0.
        off[1] = (off[1] + 1) % 4;
        EXPECT_FALSE(solves(inOrder, off));
    }
    // The plate without a pipe stops the water.
    const std::vector<int> inOrder8{0, 1, 2, 3, 4, 5, 7, 6};
    // Plates 6 and 7 have traded places, which puts the plate without a pipe on place 6, where the
    // pipe of the solved layout runs.
    EXPECT_FALSE(
        Level::IsMazeSolved(inOrder8, Level::CPuzzleValues, std::vector<int>{0, 2, 3, 1, 0, 2, 0, 0}, 4, 2, 0, 1));
}

// Each maze from its start: its water runs in the frame that its last exchange ends, and opens what it opens.
TEST(Level131, EachMazeLetsTheWaterThroughOnceItsPipeRuns) {
    // The level must be bound before the table below is built, because the table copies the
    // element pointers as they are at that moment. One level serves all four mazes, so each starts
    // with the earlier ones solved.
    BareLevel level;
    const struct {
        Level::MazeName maze;
        Element* camera;
        const Swaps& swaps;
        Element* opens;
        QuestName quest;
    } mazes[] = {
        {Level::MazeA, Level::camA, SolveA, Level::zoomBdoor, Quest::SolvePuzzleA},
        {Level::MazeC, Level::camC, SolveC, Level::zoomDdoor, Quest::SolvePuzzleC},
        {Level::MazeE, Level::camE, SolveE, Level::zoomFdoor, Quest::SolvePuzzleE},
        {Level::MazeG, Level::camG, SolveG, Level::portalKeyPickUp, {}},
    };
    for (const auto& [maze, camera, swaps, opens, quest] : mazes) {
        SCOPED_TRACE(maze);
        const Level::Maze& m = Level::mazes[maze];
        // The player has to stand in the maze's own view, since a picked plate is dropped as soon
        // as the view is another one.
        BareLevel::standIn(camera);
        // The last pair is held back so that its two taps can be made by hand below and the level
        // looked at while the plates are still on their way.
        const Swaps allButLast(swaps.begin(), swaps.end() - 1);
        BareLevel::exchangeAll(m.plates, allButLast);
        EXPECT_FALSE(LevelBase::wasStamped(m.solvedMark));
        EXPECT_FALSE(opens->usable);
        BareLevel::tap(m.plates[std::size_t(swaps.back().first)]);
        BareLevel::tap(m.plates[std::size_t(swaps.back().second)]);
        // The two runs add up to the 0.7 that an exchange is given. The places have already
        // changed at the second tap, so a rule that looked at them alone would let the water run
        // too early.
        BareLevel::run(0.5f);
        EXPECT_FALSE(LevelBase::wasStamped(m.solvedMark)) << "the water waits for the plates";
        BareLevel::run(0.2f);
        EXPECT_TRUE(Level::isSolved(m));
        EXPECT_TRUE(LevelBase::wasStamped(m.solvedMark));
        EXPECT_TRUE(opens->usable);
        // Maze G has no quest in the table, since its quest closes when the key is taken and not
        // when the water runs.
        EXPECT_TRUE(quest.empty() || !LevelBase::isQuestOpen(quest));
        // Every plate has turned to where its turns say.
        BareLevel::run(1);
        for (std::size_t i = 0; i < m.plates.size(); ++i)
            EXPECT_LT(
                angleBetween(m.plates[i]->gameObject->localRotation(), Quat::euler(Level::restTurn(maze, int(i)))),
                0.5f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::WaterfallAnimatedDoor5));
    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_TRUE(BareLevel::holds(Items::PortalKey));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleG_GetPortalKey));
}

// Walks the shared pick-and-partner state through its cases in one level, so each step depends on
// the picks and places left by those before it.
TEST(Level131, APlateIsPickedPartneredAndTurnedOnlyAsTheRulesSay) {
    BareLevel level;
    const ElementList& c = Level::CplateList;
    BareLevel::standIn(Level::camC);
    // The plate without a pipe is never picked first, but may be a partner.
    BareLevel::tap(c[7]);
    EXPECT_EQ(Level::swap.swap1, nullptr);
    BareLevel::tap(c[0]);
    EXPECT_EQ(Level::swap.swap1, c[0]);
    // Tapped again, the picked plate goes down.
    BareLevel::tap(c[0]);
    EXPECT_EQ(Level::swap.swap1, nullptr);
    BareLevel::tap(c[0]);
    BareLevel::tap(c[7]);
    // The places are exchanged at the second tap, before anything has moved: plate 0 came from
    // place 4 and plate 7 from place 7. The turns follow on arrival, which the checks below tell
    // apart.
    EXPECT_EQ(Level::CPuzzleCurrent[0], 7);
    EXPECT_EQ(Level::CPuzzleCurrent[7], 4);
    // While they trade places no tap counts.
    BareLevel::tap(c[1]);
    EXPECT_EQ(Level::swap.swap1, c[0]);
    EXPECT_EQ(Level::CPuzzleCurrentRot[0], 0) << "a plate turns as it arrives";
    BareLevel::run(0.7f);
    // Plate 0 now stands at the home of place 7 and has gained a quarter turn there, while plate 7
    // has gained none on place 4.
    EXPECT_EQ(BareLevel::where(c[0]), BareLevel::slot(0 + Level::MazeC, 7));
    EXPECT_EQ(Level::CPuzzleCurrentRot[0], 1);
    EXPECT_EQ(Level::CPuzzleCurrentRot[7], 0);
    // Leaving its view drops a picked plate.
    BareLevel::tap(c[2]);
    BareLevel::standIn(Level::camPlateau01);
    BareLevel::step();
    EXPECT_EQ(Level::swap.swap1, nullptr);

    // An exchange between maze E's two turning places turns both plates.
    BareLevel::standIn(Level::camE);
    // The table maps a plate to its place, so finding the plate on a given place needs the reverse
    // search. Both plates and their turns are read before the exchange, which changes the table.
    const int on3 = PieceSwap::pieceOn(Level::EPuzzleCurrent, 3), on8 = PieceSwap::pieceOn(Level::EPuzzleCurrent, 8);
    const int turns3 = Level::EPuzzleCurrentRot[std::size_t(on3)], turns8 = Level::EPuzzleCurrentRot[std::size_t(on8)];
    BareLevel::exchange(Level::EplateList, on3, on8);
    EXPECT_EQ(Level::EPuzzleCurrentRot[std::size_t(on3)], (turns3 + 1) % 4);
    EXPECT_EQ(Level::EPuzzleCurrentRot[std::size_t(on8)], (turns8 + 1) % 4);
    // A plate picked in one maze takes no partner from another.
    BareLevel::standIn(Level::camA);
    BareLevel::tap(Level::AplateList[0]);
    BareLevel::tap(Level::EplateList[0]);
    // Standing in maze A's view with plate 0 picked, the tap on a plate of maze E must not start
    // an exchange, or the plates would be moved between boards.
    EXPECT_FALSE(Level::swap.isExchanging());
}

TEST(Level131, EachDoorOpensOnceEveryPathOfItsBoardIsDrawn) {
    BareLevel level;
    const Level::LineBoard &b = Level::boards[Level::BoardB], &d = Level::boards[Level::BoardD],
                           &f = Level::boards[Level::BoardF];
    // The board has two paths of four buttons, 0-3-5-6 and 1-2-4-7. The last index names the
    // button at the head of the path being drawn, and goes back to -1 when the path is finished.
    BareLevel::press(b, {0, 3, 5});
    EXPECT_EQ(Level::BPuzzleLastIndex, 5);
    EXPECT_TRUE(LevelBase::wasStamped(Level::BlineList[1]) && Level::BlineList[1]->direction > 0);
    BareLevel::press(b, {6});
    EXPECT_EQ(Level::BPuzzleLastIndex, -1);
    EXPECT_LT(Level::BbuttonList[6]->direction, 0) << "a finished path leaves no button down";
    // The other path, drawn from its far end.
    BareLevel::press(b, {7, 4, 2});
    EXPECT_FALSE(LevelBase::wasStamped(Level::B));
    BareLevel::press(b, {1});
    EXPECT_TRUE(LevelBase::wasStamped(Level::B));
    EXPECT_TRUE(Level::zoomBroom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB));
    for (Element* line : Level::BlineList) EXPECT_GT(line->direction, 0);
    // Once open, a wrong press clears the board and the door stays open.
    BareLevel::press(b, {2});
    for (Element* line : Level::BlineList) EXPECT_LT(line->direction, 0);
    EXPECT_EQ(Level::B->direction, 1);

    // The two-button path of the second board takes two presses, either way round.
    BareLevel::press(d, {5, 4});
    EXPECT_TRUE(Level::isComplete(d, 2));
    // These nine presses finish the path 11-10-9 and then draw 8-7-6-3-0-1, as 9 and 8 are no
    // neighbours. Button 2 is all that is missing, so the door must still be shut.
    BareLevel::press(d, {11, 10, 9, 8, 7, 6, 3, 0, 1});
    EXPECT_FALSE(LevelBase::wasStamped(Level::D));
    BareLevel::press(d, {2});
    EXPECT_TRUE(LevelBase::wasStamped(Level::D));
    EXPECT_TRUE(Level::zoomDroom->usable);

    // The three paths are pressed one after another, 5 + 4 + 11 = 20 buttons. The breaks fall
    // after 3 and after 10, where the next button is no neighbour of the last.
    BareLevel::press(f, {4, 0, 1, 2, 3, 12, 13, 14, 10, 16, 17, 18, 19, 15, 11, 7, 6, 5, 9, 8});
    EXPECT_TRUE(LevelBase::wasStamped(Level::F));
    EXPECT_TRUE(Level::zoomFlever->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleF));
}

TEST(Level131, AWrongPressClearsTheWholeBoard) {
    BareLevel level;
    const Level::LineBoard& d = Level::boards[Level::BoardD];
    // A cleared board has no last button, a head of -1 for each path and a direction of 0, the
    // same as one on which nothing was drawn.
    const auto fresh = [&] {
        return Level::DPuzzleLastIndex == -1 &&
               std::ranges::all_of(Level::DPuzzleCurrent, [](int h) { return h == -1; }) &&
               std::ranges::all_of(Level::DPuzzleDirection, [](int h) { return h == 0; });
    };
    const std::vector<std::vector<int>> wrong{
        {1},       // no end of any path
        {2, 2},    // the same button twice
        {2, 1, 9}, // the end of another path while one is drawn
        {2, 1, 4}, // along a line, but not along the path
        {4, 5, 5}, // an end of a finished path
    };
    // The cases share one board, so each relies on the one before having cleared it. The last case
    // finishes the path 4-5 first, which shows that finished paths are lost too.
    for (const std::vector<int>& presses : wrong) {
        for (int button : presses) BareLevel::tap(d.buttons[std::size_t(button)]);
        EXPECT_TRUE(fresh()) << presses.back();
        for (const ElementList* list : {&d.buttons, &d.lines})
            for (const Element* part : *list) EXPECT_TRUE(!LevelBase::wasStamped(part) || part->direction < 0);
    }
    // The line from the last button to the wrong one lit, and went dark again in the same press.
    EXPECT_EQ(Level::DlineList[3]->direction, -5);
}

// A lift carries the player, so the way back cannot leave it while it travels: the first lift shuts it from its own
// view as it sets off, holds it on the way down, and opens it all again once it is home.
TEST(Level131, ALiftKeepsThePlayerInItWhileItTravels) {
    BareLevel level;
    const Level::Lift& b = Level::lifts[Level::LiftB];
    // The lift's view is the fifth in the stack, which is where the lock of 5 below comes from:
    // the way back ends at the lift itself.
    BareLevel::walkAlong({Level::camMain, Level::camPlateau00, Level::camBdoor, Level::camBroom, Level::camBlift});
    BareLevel::exchangeAll(b.buttons, {CodeB[0], CodeB[1]});
    EXPECT_FALSE(LevelBase::wasStamped(Level::elevator0));
    BareLevel::tap(b.buttons[std::size_t(CodeB[2].first)]);
    BareLevel::tap(b.buttons[std::size_t(CodeB[2].second)]);
    BareLevel::run(0.4f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::elevator0)) << "the lift waits for the buttons";
    BareLevel::run(0.3f);
    ASSERT_TRUE(LevelBase::wasStamped(Level::elevator0));
    EXPECT_TRUE(Level::BElevatorCamSwap);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleBElevator));
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 5) << "back would step out of the rising lift";
    // Its buttons stay while it travels.
    BareLevel::tap(b.buttons[0]);
    EXPECT_EQ(Level::swap.swap1, nullptr);
    BareLevel::run(1.1f);
    EXPECT_FALSE(Level::BElevatorCamSwap);
    // The push is asserted before it is read, as it may be empty. The lock of 6 is the depth that
    // the plateau will have once it stands on top of the five views.
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camPlateau01);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 6);
    BareLevel::walkOn();

    // Broken at the top, the numbers bring it down with the player in it.
    BareLevel::walkAlong(
        {Level::camMain, Level::camPlateau00, Level::camBdoor, Level::camBroom, Level::camBlift, Level::camPlateau01});
    // Repeating the last pair of the code undoes it, so the numbers are wrong again. The exchange
    // ends within the call, and the lift is already on its way down when it returns.
    BareLevel::exchange(b.buttons, CodeB[2].first, CodeB[2].second);
    EXPECT_LT(Level::elevator0->direction, 0);
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camBlift);
    EXPECT_EQ(BareLevel::depthOf(Level::camPlateau01), 0) << "the way back to the plateau is cut";
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 5);
    BareLevel::walkOn();
    // The stack is set to what the descent should leave, with the plateau gone, and the lock must
    // hold at the lift until it is home. Only then does it drop back to 1.
    BareLevel::walkAlong({Level::camMain, Level::camPlateau00, Level::camBdoor, Level::camBroom, Level::camBlift});
    BareLevel::run(0.5f);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 5);
    BareLevel::run(1);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::elevator0));
}

TEST(Level131, TheSecondLiftComesHomeThreeViewsAboveTheFirstPlateau) {
    BareLevel level;
    const Level::Lift& d = Level::lifts[Level::LiftD];
    const auto upTo = {Level::camMain,      Level::camPlateau00, Level::camBdoor, Level::camBroom, Level::camBlift,
                       Level::camPlateau01, Level::camDdoor,     Level::camDroom, Level::camDlift};
    BareLevel::walkAlong(upTo);
    BareLevel::exchangeAll(d.buttons, CodeD);
    // The lift's view is the ninth, so the lock stands at 9 while it rises. Coming home it falls
    // to 6, the depth of camPlateau01, and not to 1 as with the first lift.
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 9);
    BareLevel::run(1.2f);
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camPlateau02);
    BareLevel::walkAlong({Level::camMain, Level::camPlateau00, Level::camBdoor, Level::camBroom, Level::camBlift,
                          Level::camPlateau01, Level::camDdoor, Level::camDroom, Level::camDlift, Level::camPlateau02});
    // A right code at the top, the lift already handled there, does nothing.
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::elevator1->current, 1);
    // Undoes the last pair of the code. The earlier push was dropped by walkAlong, so the one read
    // next can only come from this descent.
    BareLevel::exchange(d.buttons, 3, 7);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camDlift);
    BareLevel::walkAlong(upTo);
    BareLevel::run(1.2f);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 6);
    EXPECT_EQ(Level::elevator1->current, 0);
}

// The third lift answers its panel only from inside, and the lever once the handle is on it.
TEST(Level131, TheThirdLiftAnswersItsPanelFromInsideAndTheLeverOnceItHasItsHandle) {
    BareLevel level;
    const auto upTo = {Level::camMain,      Level::camPlateau00, Level::camBdoor, Level::camBroom, Level::camBlift,
                       Level::camPlateau01, Level::camDdoor,     Level::camDroom, Level::camDlift, Level::camPlateau02,
                       Level::camFdoor,     Level::camFlever,    Level::camFlift};
    BareLevel::standIn(Level::camFlever);
    // The numbers are put right in the table itself, without taps, so there is no exchange to wait
    // for and the player's view is the one thing that holds the lift back.
    for (auto [picked, partner] : CodeF)
        std::swap(Level::FElevatorPuzzleCurrent[std::size_t(picked)],
                  Level::FElevatorPuzzleCurrent[std::size_t(partner)]);
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::elevator2)) << "not from outside";
    BareLevel::walkAlong(upTo);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::elevator2));
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleFElevator));
    BareLevel::run(1.2f);
    EXPECT_FALSE(Level::FElevatorCamSwap);
    EXPECT_FALSE(CameraControls::cameraSignalPush) << "the player stays in the lift";
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 13);
    BareLevel::tap(Level::handlePickupCol);
    EXPECT_TRUE(BareLevel::holds(Items::Handle));
    EXPECT_FALSE(Level::handlePickupCol->usable);
    // Takes back the last pair of CodeF, which breaks the code and brings the lift down with the
    // player still inside.
    std::swap(Level::FElevatorPuzzleCurrent[0], Level::FElevatorPuzzleCurrent[4]);
    BareLevel::run(1.2f);
    EXPECT_EQ(Level::elevator2->current, 0);
    EXPECT_FALSE(Level::zoomPortal->usable);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 10) << "three views below the lift's: the plateau";

    // The handle goes on where its stand is touched.
    BareLevel::standIn(Level::camFlever);
    BareLevel::use(Items::Handle, Level::leverBase);
    EXPECT_FALSE(Level::leverHandlePlaced->visible);
    BareLevel::use(Items::Handle, Level::handleFw);
    EXPECT_TRUE(Level::leverHandlePlaced->visible);
    EXPECT_FALSE(BareLevel::holds(Items::Handle));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceHandle));
    // Let go short of half way, it settles back; past it, it settles over and sends the lift up.
    BareLevel::drag(Level::leverHandlePlaced, 0.4f);
    // The drag only leaves the handle at 0.4, so the settling needs time to run. Half way is the
    // border: 0.4 goes back to 0 and 0.6 goes on to 1.
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::elevator2));
    BareLevel::drag(Level::leverHandlePlaced, 0.6f);
    BareLevel::step();
    EXPECT_GT(Level::elevator2->direction, 0);
    // While the lift is up by the lever its own view is shut and the view of maze G is open.
    // Sending it down swaps the two again.
    EXPECT_FALSE(Level::zoomFlift->usable);
    EXPECT_TRUE(Level::zoomG->usable);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::elevator2->current, 1);
    EXPECT_EQ(Level::leverHandlePlaced->current, 1);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 10) << "the lever's ride carries no one";
    BareLevel::drag(Level::leverHandlePlaced, 0.3f);
    BareLevel::run(2);
    EXPECT_EQ(Level::elevator2->current, 0);
    EXPECT_TRUE(Level::zoomFlift->usable);
    EXPECT_FALSE(Level::zoomG->usable);
}

TEST(Level131, TheRockFreesTheSecondNoteAndTheSecondLiftsNumbersTheThird) {
    BareLevel level;
    BareLevel::drag(Level::note2rockHandle, 0.4f);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::note2rockHandle->current, 0);
    EXPECT_TRUE(Level::note2rockHandle->usable);
    // Past the border the rock stays open and can no longer be dragged. The note still needs the
    // debris tapped away, so the player has two steps to make in this order.
    BareLevel::drag(Level::note2rockHandle, 0.7f);
    BareLevel::step();
    EXPECT_FALSE(Level::note2rockHandle->usable);
    EXPECT_TRUE(Level::note2rockDebris->usable);
    EXPECT_FALSE(Level::note2->usable);
    BareLevel::tap(Level::note2rockDebris);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::note2rockDebris->usable);

    // Place 0 wants 2, 1 wants 5, 2 wants 3, 3 and 5 want 4, 6 wants 1, 7 wants 5 and 8 wants 0.
    BareLevel::standIn(Level::camDlift);
    const Level::Lift& d = Level::lifts[Level::LiftD];
    BareLevel::exchangeAll(d.buttons, {{5, 0}, {4, 1}, {3, 2}, {8, 1}, {7, 0}, {1, 6}});
    EXPECT_FALSE(LevelBase::wasStamped(Level::NoteHatch));
    // The last pair is tapped without the wait in exchange, because the hatch reads the numbers as
    // soon as the places have changed. A lift waits for its buttons to come to rest.
    BareLevel::tap(d.buttons[6]);
    BareLevel::tap(d.buttons[0]);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::NoteHatch)) << "as the last exchange begins";
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_FALSE(LevelBase::wasStamped(Level::elevator1));
}

TEST(Level131, TheKeyOpensThePortal) {
    BareLevel level;
    Level::ending.init();
    // Using the key needs it in the inventory, so a pick-up that fails ends the test here and not
    // in the checks on the portal.
    ASSERT_TRUE(CameraControls::takeItem(Items::PortalKey));
    BareLevel::standIn(Level::camPortal);
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_TRUE(Level::portalKeyPlaced->visible && Level::portalEnergy->visible);
    EXPECT_TRUE(Level::portal->usable);
    EXPECT_FALSE(Level::portalKeyTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
}

TEST(Level131, AFreshBlockHoldsTheStartAndComesBackUnchanged) {
    BareLevel level;
    const Bytes fresh = BareLevel::writtenBlock();
    // The size is fixed by the lengths that the start builds, so it is the same for a fresh level
    // and for one in the middle of play.
    ASSERT_EQ(fresh.size(), 699u);
    int first = 0;
    std::memcpy(&first, fresh.data(), 4);
    EXPECT_EQ(first, 336) << "no plate picked is the first empty slot";
    // Reading and writing again compares the whole block, so a field that was written but not
    // restored shows up as long as its value differs.
    BareLevel::readBlock(fresh);
    EXPECT_EQ(BareLevel::writtenBlock(), fresh);
}

TEST(Level131, ASaveTakenWhileThingsMoveComesBackAsItWas) {
    BareLevel level;
    BareLevel::standIn(Level::camE);
    BareLevel::exchangeAll(Level::EplateList, {SolveE[0], SolveE[1]});
    BareLevel::press(Level::boards[Level::BoardF], {4, 0, 1});
    CameraControls::cameraStackLockIndex = 4;
    // These two taps are the third pair of SolveE, and the short run leaves their exchange
    // unfinished, so the block has to carry both pieces and their movement.
    BareLevel::tap(Level::EplateList[1]);
    BareLevel::tap(Level::EplateList[6]);
    BareLevel::run(0.2f);
    const Bytes saved = BareLevel::writtenBlock();
    EXPECT_EQ(saved.size(), 699u);
    const auto places = Level::EPuzzleCurrent;

    // The level is put back to its start and the lock changed, so that whatever matches afterwards
    // came from the block and was not simply left over.
    Level::initState();
    CameraControls::cameraStackLockIndex = 1;
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_EQ(Level::swap.swap1, Level::EplateList[1]);
    EXPECT_EQ(Level::swap.swap2, Level::EplateList[6]);
    EXPECT_EQ(Level::EPuzzleCurrent, places);
    EXPECT_EQ(Level::FPuzzleLastIndex, 1);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 4);
    // The destination is copied before time runs on, as the finished exchange may no longer hold
    // it. The plate must land there although its journey began before the save.
    const Vec3 to = Level::swap.swapDestPos1;
    BareLevel::run(1);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::where(Level::EplateList[1]), to);
    BareLevel::press(Level::boards[Level::BoardF], {2, 3});
    EXPECT_TRUE(Level::isComplete(Level::boards[Level::BoardF], 0));
}

// Every count and index is read against what the start made, and a block that the game cannot have written is refused.
TEST(Level131, ADamagedBlockIsRefused) {
    // A picked plate and a path at its second button give the block live values, so that damage to
    // the partner, to the last button or to a head contradicts something real.
    BareLevel level;
    BareLevel::standIn(Level::camA);
    BareLevel::tap(Level::AplateList[0]);
    BareLevel::press(Level::boards[Level::BoardD], {2, 1});
    const Bytes good = BareLevel::writtenBlock();
    // Each list is a four-byte count followed by four bytes per entry: maze A has six plates, so
    // its places take 4 + 6 * 4 = 28 bytes, as do its turns. A starts at 40, Lifts at 472 and
    // Flags at 592, where three flags take one byte each.
    constexpr std::size_t Picked = 0, Partner = 4, Camera = 4 + 4 + 12 + 12 + 4, A = Camera + 4, ATurns = A + 28,
                          C = ATurns + 28, G = A + 2 * 28 + 2 * 36 + 2 * 52, Lifts = G + 2 * 100,
                          Flags = Lifts + 3 * 40, BHeads = Flags + 3, BDirections = BHeads + 12,
                          BLast = BDirections + 12, DHeads = BLast + 4, DDirections = DHeads + 16,
                          DLast = DDirections + 16, Lock = 695;
    // The offsets are worked out by hand, so a block of another size would put the damage in the
    // wrong fields. The lock is the last int, at 695, which gives 699 bytes.
    ASSERT_EQ(good.size(), Lock + 4);
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a picked piece that is no plate nor button", Picked, indexOf(Level::portal)},
        {"the plate without a pipe picked", Picked, indexOf(Level::CplateList[7])},
        {"a partner on another board", Partner, indexOf(Level::EplateList[2])},
        {"an element beyond the table", Camera, 500},
        {"a longer maze", A, 7},
        {"a place off the maze", A + 4, 6},
        {"two plates on one place", A + 8, 4},
        {"a fifth turn", ATurns + 4, 4},
        {"a longer second maze", C, 9},
        {"a button off the panel", Lifts + 4, 9},
        {"a head beyond its path", BHeads + 4, 4},
        {"a path drawn from no end", BHeads + 4, 1},
        {"a way of drawing that is none", BDirections + 4, 2},
        {"a button beyond the board", BLast, 8},
        {"a button pressed with no path drawn", BLast, 3},
        {"a path at its end and not finished", DHeads + 4, 6},
        {"the last button not at the head", DLast, 0},
        {"a stack lock below nothing", Lock, -1},
    };
    // Each case starts from a copy of the good block and changes a single int, so a refusal can be
    // traced to that one value. The values lie just outside their range or contradict another
    // field, as with last button 0 while the head stands on button 1.
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    // A flag is one byte that holds 0 or 1. It is changed directly, because an int written at this
    // offset would also cover the other flags and the first byte of the heads after them.
    Bytes flag = good;
    flag[Flags] = 2;
    EXPECT_THROW(BareLevel::readBlock(flag), DataError);
    // The undamaged block must still be accepted after all the refusals, which shows that the
    // damage caused them and not the block itself.
    BareLevel::readBlock(good);
}

} // namespace
} // namespace tolvane
