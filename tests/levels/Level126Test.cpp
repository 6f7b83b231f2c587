#include "levels/episode4/126/Level126.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "scenery/Effects.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <set>

namespace tolvane {
namespace {

using Level = Level126;
using Items = Level126::Items;
using Quest = Level126::Quest;
using Kind = Level126::Kind;

/// The level's elements as its start leaves them, each on an object of its own: the library's plates in a row of
/// cells two apart, their mazes above them, and the nodes of each garden puzzle a unit apart in a row of its own.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        for (std::size_t c = 0; c < 9; ++c) {
            Level::LibraryPlate_List[c]->gameObject->setPosition(cell(int(c)));
            Level::LibraryLevel_List[c]->gameObject->setPosition(maze(int(c)));
        }
        for (int which = 0; which < 3; ++which) {
            const ElementList& nodes = Level::pathPuzzle(which).nodes;
            for (std::size_t n = 0; n < nodes.size(); ++n)
                nodes[n]->gameObject->setPosition({float(n), 20 + 2 * float(which), 0});
            const ElementList& places = Level::rocketPuzzle(which).nodes;
            for (std::size_t n = 0; n < places.size(); ++n)
                places[n]->gameObject->setPosition({float(n), 30 + 2 * float(which), 0});
        }
        startRules();
        Level::arrange();
        for (int which = 0; which < 3; ++which) {
            Level::pathPuzzle(which).token->gameObject->setPosition(
                Level::pathPuzzle(which).nodes[0]->gameObject->position());
            const Level::RocketPuzzle rocket = Level::rocketPuzzle(which);
            rocket.rocket->gameObject->setPosition(rocket.nodes[std::size_t(rocket.startNode)]->gameObject->position());
        }
        at(Level::camMain);
        step();
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        clearStandIns();
    }

    static Vec3 cell(int c) { return {2.0f * float(c % 3), 0, 2.0f * float(c / 3)}; }
    static Vec3 maze(int c) { return cell(c) + Vec3{0, 5, 0}; }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    static void at(Element* camera) {
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStack.assign(1, {});
        CameraControls::cameraStack.back().reference = camera;
    }
    /// The view that the last tap asked for, if any, and its path, which the player then stands at the end of.
    static std::optional<CameraControls::EscapeCamera> pushed() {
        if (!CameraControls::cameraSignalPush) return std::nullopt;
        const CameraControls::EscapeCamera move = *CameraControls::cameraSignalPush;
        at(move.reference);
        return move;
    }
    /// Taps a button and waits until it is back at rest.
    static void press(Element* button, float rest = 0.5f) {
        tap(button);
        run(rest);
    }
    /// Sets a handle's value as a finger would leave it, and lets it settle.
    static void setTo(Element* handle, float value, float settle = 0.1f) {
        LevelBase::stateSet(handle, value, true);
        run(settle);
    }
    static void exchange(int plate, int partner) {
        tap(Level::LibraryPlate_List[std::size_t(plate)]);
        tap(Level::LibraryPlate_List[std::size_t(partner)]);
        run(0.7f);
    }
    /// A restore over a fresh start: the elements as they stand, every table anew, and the level's empty block read.
    static void restart() {
        Level::initState();
        readBlock({});
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

// The door's code as it once stood asked for switches standing at 2, 0.5, 1, 0.75, 1.25, 2.25, 1.25 and 1.5 of
// a travel that ends at 1: under the key's limits a switch raised as far as it goes snaps back to a stop of its
// travel, and the door never opened. The code read from its own values opens it.
TEST(Level126, TheDoorOpensOnlyAtTheCodeOnceTheKeyHoldsTheSwitches) {
    constexpr std::array<int, 8> onceStood{8, 2, 4, 3, 5, 9, 5, 6};
    {
        BareLevel level;
        for (std::size_t j = 0; j < 8; ++j) {
            Level::DoorSwitch_List[j]->max = float(onceStood[j]) * 0.25f;
            LevelBase::stateSet(Level::DoorSwitch_List[j], Level::DoorSwitch_List[j]->max, true);
        }
        bool everMatched = false;
        for (int frame = 0; frame < 60 * 5; ++frame) {
            BareLevel::step();
            everMatched = everMatched || Level::doorSwitchesMatch(onceStood);
        }
        EXPECT_FALSE(everMatched);
        for (Element* doorSwitch : Level::DoorSwitch_List) EXPECT_LE(doorSwitch->current, 1);
    }

    BareLevel level;
    const std::array<float, 8> code{0.5f, 0.75f, 0, 0.25f, 0.25f, 0, 0.75f, 0.5f};
    // Without the key the code alone opens nothing.
    for (std::size_t j = 0; j < 8; ++j) BareLevel::setTo(Level::DoorSwitch_List[j], code[j], 0);
    BareLevel::run(0.1f);
    EXPECT_TRUE(Level::doorSwitchesMatch(Level::firstPuzzleCorrect));
    EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzleDoor));

    // A switch above its code keeps the key out; lowered, it lets it in.
    BareLevel::setTo(Level::DoorSwitch_0, 1);
    EXPECT_FALSE(Level::DoorKeyTarget->usable);
    BareLevel::setTo(Level::DoorSwitch_0, 0.25f);
    EXPECT_TRUE(Level::DoorKeyTarget->usable);
    BareLevel::tap(Level::DoorKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetDoorKey));
    BareLevel::use(Items::DoorKey, Level::DoorKeyTarget);
    EXPECT_TRUE(Level::DoorKeyPlaced->visible);
    EXPECT_EQ(Level::DoorSwitch_1->max, 0.75f);

    // Raised as far as it goes, the switch stands at its code, and the door opens.
    EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzleDoor));
    BareLevel::setTo(Level::DoorSwitch_0, 1, 1);
    EXPECT_EQ(Level::DoorSwitch_0->current, 0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleDoor));
    EXPECT_TRUE(Level::MainHallZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceDoorKey_SolveFirstPuzzle));
}

TEST(Level126, ThePillarBreaksInTwoTapsAndTheHintButtonsOpenTheirPanelInOrder) {
    BareLevel level;
    BareLevel::tap(Level::note2Target);
    EXPECT_FALSE(Level::note2->usable);
    BareLevel::tap(Level::note2Target);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::note2Target->usable);

    // The second first, then the first: the second springs back and the panel stays shut.
    BareLevel::press(Level::HintButton2);
    BareLevel::press(Level::HintButton1);
    EXPECT_FALSE(Level::note3->usable);
    EXPECT_LT(Level::HintButton2->current, 0.5f);
    BareLevel::press(Level::HintButton2);
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::HintButtonPanel2Door));
}

/// A way through a path puzzle from its start, found on its own tables: every node visited as often as it must be,
/// and the exit last.
std::vector<int> pathThrough(const Level::PathPuzzle& puzzle) {
    std::vector<int> visits(puzzle.start.begin(), puzzle.start.end()), way;
    const int exit = puzzle.exit();
    const auto done = [&] { return std::ranges::all_of(visits, [&](int v) { return v == puzzle.visitsWanted; }); };
    const std::function<bool(int)> from = [&](int node) {
        for (int d = 0; d < 4; ++d) {
            const int next = puzzle.paths[std::size_t(node)][std::size_t(d)];
            if (next < 0) continue;
            way.push_back(d);
            if (next == exit) {
                if (done()) return true;
            } else if (visits[std::size_t(next)] <= puzzle.mostVisitsToEnter) {
                ++visits[std::size_t(next)];
                if (from(next)) return true;
                --visits[std::size_t(next)];
            }
            way.pop_back();
        }
        return false;
    };
    from(0);
    return way;
}

TEST(Level126, EachPathPuzzleHasAWayThroughAndOpensTheNext) {
    BareLevel level;
    Level::PathPuzzle first = Level::pathPuzzle(0);
    EXPECT_EQ(pathThrough(first), (std::vector{3, 3, 1, 2, 1, 2, 3, 1, 0, 3, 3, 2, 2}));

    // A wall and a node already full refuse the step: the button goes down and back, and nothing else changes.
    BareLevel::press(first.buttons[0]);
    BareLevel::press(first.buttons[3]);
    BareLevel::press(first.buttons[1]);
    EXPECT_EQ(Level::pacmanPuzzlePositionIndex1, 1);
    EXPECT_EQ(Level::pacmanPuzzleCurrent1[0], 2);
    EXPECT_EQ(Level::Pacman1Button_0->current, 0);
    EXPECT_TRUE(nearlyEqual(BareLevel::where(Level::Pacman1), BareLevel::where(Level::Pacman1Loc_1)));
    EXPECT_TRUE(LevelBase::closeEnough(Level::Pacman1Flake_1->current, 0.5f));
    // A tap while a button is still down takes nothing.
    BareLevel::tap(first.buttons[2]);
    BareLevel::step();
    BareLevel::tap(first.buttons[3]);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::pacmanPuzzlePositionIndex1, 4);
    BareLevel::press(first.buttons[4]);
    EXPECT_EQ(Level::pacmanPuzzlePositionIndex1, 0);
    EXPECT_EQ(Level::pacmanPuzzleCurrent1, Level::pacmanPuzzleStart1);

    EXPECT_FALSE(Level::Pacman2Button_0->usable);
    for (int which = 0; which < 3; ++which) {
        const Level::PathPuzzle puzzle = Level::pathPuzzle(which);
        const std::vector<int> way = pathThrough(puzzle);
        ASSERT_FALSE(way.empty()) << which;
        ASSERT_TRUE(puzzle.buttons[0]->usable) << which;
        for (int direction : way) BareLevel::press(puzzle.buttons[std::size_t(direction)]);
        EXPECT_EQ(puzzle.node, puzzle.exit());
    }
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle2));
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleLockB2) && LevelBase::wasStamped(Level::PuzzleLockB3));
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzlePlateB3));
    EXPECT_TRUE(Level::LibraryPlatePickUp->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle3_GetLibraryPlate1));
    BareLevel::tap(Level::LibraryPlatePickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle3_GetLibraryPlate1));
}

TEST(Level126, TheRocketsReachTheirGoalsWithinTheirBudgets) {
    BareLevel level;
    enum { Go, Turn };
    const std::vector<std::vector<int>> solutions{
        {Go, Go, Turn, Go, Go, Turn, Go, Go},
        {Turn, Turn, Turn, Go, Turn, Go, Go, Turn, Go},
        {Turn, Turn, Turn, Go, Go, Turn, Go},
    };
    // Out of turns, the button goes down and back and the heading stays.
    const Level::RocketPuzzle first = Level::rocketPuzzle(0);
    for (int n = 0; n < 3; ++n) BareLevel::press(first.turn, 1.2f);
    EXPECT_EQ(Level::rocketPuzzleRotIndex1, 1);
    EXPECT_EQ(Level::rocketPuzzleRotCount1, 0);
    EXPECT_EQ(Level::RotateButtonA1->current, 0);
    EXPECT_TRUE(LevelBase::closeEnough(Level::RotCountA1->current, 2.0f / 3));
    BareLevel::press(first.reset, 1.2f);
    EXPECT_EQ(Level::rocketPuzzleRotIndex1, Level::rocketPuzzleStartRot1);
    EXPECT_TRUE(LevelBase::closeEnoughLocalRotation(Level::FishA1, {270, 0, 0}, 1));

    EXPECT_FALSE(Level::GoButtonA2->usable);
    for (int which = 0; which < 3; ++which) {
        const Level::RocketPuzzle puzzle = Level::rocketPuzzle(which);
        ASSERT_TRUE(puzzle.go->usable) << which;
        for (int press : solutions[std::size_t(which)]) BareLevel::press(press == Go ? puzzle.go : puzzle.turn, 1.2f);
        EXPECT_EQ(puzzle.node, puzzle.goal) << which;
        EXPECT_TRUE(
            nearlyEqual(BareLevel::where(puzzle.rocket), BareLevel::where(puzzle.nodes[std::size_t(puzzle.goal)])));
    }
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle2));
    EXPECT_TRUE(Level::LibraryPlate2PickUp->usable);
    // Every move of the first was spent: its dial stands at six sevenths of a turn.
    EXPECT_TRUE(LevelBase::closeEnough(Level::GoCountA1->current, 6.0f / 7));
}

TEST(Level126, ThePieceFitsOnlyOverRotatorsAtTheirZeroTurnAndThenHoldsThem) {
    BareLevel level;
    Level::PuzzlePiecePickUp->usable = true;
    BareLevel::tap(Level::PuzzlePiecePickUp);
    BareLevel::use(Items::PuzzlePiece, Level::PuzzlePieceTarget);
    EXPECT_FALSE(Level::PuzzlePiecePlaced->visible) << "every rotator stands at its second turn";
    for (int j : {1, 3, 4, 6}) BareLevel::setTo(Level::PieceRotate_List[std::size_t(j)], 0, 0);
    BareLevel::step();
    BareLevel::use(Items::PuzzlePiece, Level::PuzzlePieceTarget);
    ASSERT_TRUE(Level::PuzzlePiecePlaced->visible);

    // Rotator 0 may stand anywhere but at its first turn; 5 and 7 must stand at their zero turn.
    BareLevel::setTo(Level::PieceRotate_0, 0.25f);
    BareLevel::setTo(Level::PieceRotate_5, 0);
    BareLevel::setTo(Level::PieceRotate_7, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzlePanelC));
    // Held by the finger, a right rotator still keeps the panel shut.
    Level::PieceRotate_0->focused = true;
    BareLevel::setTo(Level::PieceRotate_0, 0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzlePanelC));
    Level::PieceRotate_0->focused = false;
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzlePanelC));
    EXPECT_TRUE(Level::portalKeyPickUp->usable);
}

/// The destinations that any arrangement and any turns of these pieces lead the panel's path to. Pieces of one
/// shape are alike as far as the path goes, so each choice of cells is tried with each order of the shapes on them.
std::set<Element*> destinationsOf(std::vector<int> shapes) {
    std::set<Element*> reached;
    const int pieces = int(shapes.size());
    std::ranges::sort(shapes);
    for (int chosen = 0; chosen < (1 << 9); ++chosen) {
        if (std::popcount(unsigned(chosen)) != pieces) continue;
        std::vector<int> order = shapes;
        do {
            std::array<int, 9> place{}, kind{}, turn{};
            kind.fill(Kind::Fixed);
            int piece = 0, fixed = pieces;
            for (int c = 0; c < 9; ++c) place[std::size_t((chosen >> c & 1) ? piece++ : fixed++)] = c;
            std::ranges::copy(order, kind.begin());
            for (int turns = 0; turns < (1 << (2 * pieces)); ++turns) {
                for (int p = 0; p < pieces; ++p) turn[std::size_t(p)] = (turns >> (2 * p)) & 3;
                reached.insert(Level::walkThePanel(place, kind, turn).destination);
            }
        } while (std::ranges::next_permutation(order).found);
    }
    return reached;
}

// The path through the ends of the pieces, and the panel's design: the start pieces, and the first garden plate,
// lead to the side gardens alone; the straight piece of the second opens every way.
TEST(Level126, ThePanelsPathFollowsTheEndsOfItsPieces) {
    BareLevel level;
    std::array<int, 9> cells{0, 1, 2, 3, 4, 5, 6, 7, 8}, kinds = Level::squareValuesStart, turns{};
    Level::Walk walk = Level::walkThePanel(cells, kinds, turns);
    EXPECT_EQ(walk.destination, Level::camViaLevelA3);
    EXPECT_EQ(walk.via, (ElementList{Level::camViaLevelA1, Level::camViaLevelA2, Level::camViaLevelA3}));

    // A fixed plate in the start cell stops the path before it has any camera.
    cells = {7, 1, 2, 3, 4, 5, 6, 0, 8};
    EXPECT_EQ(Level::walkThePanel(cells, kinds, turns).destination, nullptr);
    // With both garden plates: a straight piece in cell 5 takes the path up into cell 2, the hidden room's, and in
    // cell 8 across and out of the bottom row, which skips the last camera.
    kinds[3] = Kind::PlatedBend;
    kinds[5] = Kind::Straight;
    cells = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    turns = {0, 0, 0, 0, 0, 0, 0, 0, 2};
    walk = Level::walkThePanel(cells, kinds, turns);
    EXPECT_EQ(walk.destination, Level::camHiddenRoom);
    EXPECT_EQ(walk.via,
              (ElementList{Level::camViaLevelA1, Level::camViaLevelA2, Level::camViaLevelA3, Level::camViaLevelC4,
                           Level::camViaLevelC5, Level::camViaLevelC6, Level::camViaLevelE3}));
    cells = {0, 1, 2, 3, 4, 8, 6, 7, 5};
    turns = {0, 0, 0, 0, 0, 1, 0, 0, 0};
    walk = Level::walkThePanel(cells, kinds, turns);
    EXPECT_EQ(walk.destination, Level::camNote3R);
    EXPECT_EQ(walk.via, (ElementList{Level::camViaLevelA1, Level::camViaLevelA2, Level::camViaLevelA3}));
    // Bends in cells 7, 8, 5 and 4 and the straight piece in cell 1 lead up out of the panel's middle.
    cells = {0, 6, 2, 4, 3, 1, 5, 7, 8};
    turns = {0, 0, 0, 3, 0, 0, 1, 0, 2};
    walk = Level::walkThePanel(cells, kinds, turns);
    EXPECT_EQ(walk.destination, Level::camGardenC);
    EXPECT_EQ(walk.via.size(), 13u);
    EXPECT_EQ(walk.via.back(), Level::camViaLevelE3);

    using S = std::set<Element*>;
    const S sides{Level::camGardenA, Level::camGardenB1};
    const S every{Level::camGardenA,    Level::camGardenB1, Level::camGardenC,
                  Level::camHiddenRoom, Level::camNote3L,   Level::camNote3R};
    const auto named = [&every](S reached) {
        S out;
        std::ranges::set_intersection(reached, every, std::inserter(out, out.begin()));
        return out;
    };
    EXPECT_EQ(named(destinationsOf({Kind::Bend, Kind::Bend, Kind::Bend})), sides);
    EXPECT_EQ(named(destinationsOf({Kind::Bend, Kind::Bend, Kind::Bend, Kind::Bend})), sides);
    EXPECT_EQ(named(destinationsOf({Kind::Bend, Kind::Bend, Kind::Bend, Kind::Bend, Kind::Straight})), every);
}

// Plates exchanged and the centre turned lead the path into the right garden.
TEST(Level126, PlatesTradeTheirCellsAndTheCentreTurns) {
    BareLevel level;
    BareLevel::at(Level::camLibraryPanel);
    BareLevel::tap(Level::LibraryPlate_0);
    EXPECT_FALSE(Level::swap.isPicked()) << "a fixed plate is not picked first";

    BareLevel::tap(Level::LibraryPlate_8);
    EXPECT_GT(Level::LibraryPlate_8->direction, 0) << "the picked plate rises";
    BareLevel::tap(Level::LibraryPlate_4);
    // The mazes trade places at once; the plates glide, and the panel is heard while they do.
    EXPECT_EQ(BareLevel::where(Level::LibraryLevel_8), BareLevel::maze(4));
    EXPECT_EQ(Level::squarePuzzleCurrent[8], 4);
    BareLevel::run(0.3f);
    EXPECT_GT(BareLevel::where(Level::LibraryPlate_8).y, 0) << "lifted on its way";
    BareLevel::tap(Level::LibraryPlate_6);
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::swap.isPicked()) << "no plate is picked while two glide";
    EXPECT_EQ(BareLevel::where(Level::LibraryPlate_8), BareLevel::cell(4));
    EXPECT_EQ(BareLevel::where(Level::LibraryPlate_4), BareLevel::cell(8));

    BareLevel::press(Level::plateRotR);
    BareLevel::press(Level::plateRotR);
    EXPECT_EQ(Level::squareRotations[8], 2);
    EXPECT_TRUE(LevelBase::closeEnoughLocalRotation(Level::LibraryPlate_8, {180, 0, 0}, 1));
    BareLevel::exchange(8, 4);
    BareLevel::exchange(6, 5);
    BareLevel::tap(Level::LibraryLevelsZoom);
    const auto move = BareLevel::pushed();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->reference, Level::camGardenB1);
    EXPECT_EQ(move->via.size(), 10u);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPath));

    // A picked plate is dropped when the view changes.
    BareLevel::at(Level::camLibraryPanel);
    BareLevel::tap(Level::LibraryPlate_7);
    BareLevel::at(Level::camLibrary);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_LT(Level::LibraryPlate_7->direction, 0);

    // The second garden plate, put on any plate, makes plate 5 the straight piece; the tap that puts it picks none.
    BareLevel::at(Level::camLibraryPanel);
    Level::LibraryPlate2PickUp->usable = true;
    BareLevel::tap(Level::LibraryPlate2PickUp);
    BareLevel::use(Items::LibraryPlate2, Level::LibraryPlate_7);
    EXPECT_EQ(Level::squareValues[5], Kind::Straight);
    EXPECT_TRUE(Level::LibraryPlate_Placed2->visible);
    EXPECT_FALSE(Level::LibraryLevel_3_block->visible);
    EXPECT_FALSE(Level::swap.isPicked());
}

// An empty block brought the panel's tables back from the start over plates and mazes that stood elsewhere: a garden
// plate showed on plate 3 while it counted as fixed, and the path followed the start's arrangement under a changed
// one. The tables are read back from the scene instead, and a plate caught gliding is put down in its cell.
TEST(Level126, ARestoredPanelFollowsThePlatesAsTheyStand) {
    BareLevel level;
    BareLevel::at(Level::camLibraryPanel);
    Level::LibraryPlatePickUp->usable = true;
    BareLevel::tap(Level::LibraryPlatePickUp);
    BareLevel::use(Items::LibraryPlate1, Level::LibraryPlate_0);
    ASSERT_EQ(Level::squareValues[3], Kind::PlatedBend);
    BareLevel::exchange(8, 4);
    BareLevel::press(Level::plateRotL);
    BareLevel::tap(Level::LibraryPlate_3);
    BareLevel::tap(Level::LibraryPlate_6);
    BareLevel::run(0.25f);
    const Vec3 afloat = BareLevel::where(Level::LibraryPlate_3);
    ASSERT_GT(afloat.y, 0);
    const auto cells = Level::squarePuzzleCurrent;
    const auto kinds = Level::squareValues;
    const auto turns = Level::squareRotations;
    EXPECT_EQ(BareLevel::writtenBlock(), Bytes{});

    // What the empty block alone brings back.
    Level::initState();
    EXPECT_EQ(Level::squareValues[3], Kind::Fixed);
    EXPECT_TRUE(Level::LibraryPlate_Placed1->visible);
    EXPECT_NE(Level::squarePuzzleCurrent, cells);

    Level::initState();
    BareLevel::readBlock({});
    BareLevel::step();
    EXPECT_EQ(Level::squarePuzzleCurrent, cells);
    EXPECT_EQ(Level::squareValues, kinds);
    EXPECT_EQ(Level::squareRotations, turns);
    EXPECT_EQ(BareLevel::where(Level::LibraryPlate_3), BareLevel::cell(6));
    EXPECT_EQ(BareLevel::where(Level::LibraryPlate_6), BareLevel::cell(3));
    EXPECT_FALSE(Level::swap.isPicked());
    // The panel answers as before: the plate bearing the garden plate can be picked again.
    BareLevel::tap(Level::LibraryPlate_3);
    EXPECT_TRUE(Level::swap.isPicked());
    EXPECT_GT(Level::LibraryPlate_Placed1->direction, 0);
}

// The save keeps no table of the garden puzzles, and a restore sent every token back to its start while the walk went
// on in the player's head. The marks, tokens and dials keep the play instead: a game left in the middle of a step,
// the token gliding and a mark still turning, comes back where the step was going.
TEST(Level126, AGardenPuzzleLeftInTheMiddleOfAStepGoesOnWhereItWas) {
    BareLevel level;
    const Level::PathPuzzle first = Level::pathPuzzle(0);
    const std::vector<int> way = pathThrough(first);
    for (std::size_t n = 0; n < 5; ++n) BareLevel::press(first.buttons[std::size_t(way[n])]);
    BareLevel::tap(first.buttons[std::size_t(way[5])]);
    BareLevel::step();
    const auto visits = Level::pacmanPuzzleCurrent1;
    const int node = Level::pacmanPuzzlePositionIndex1;
    ASSERT_FALSE(nearlyEqual(BareLevel::where(Level::Pacman1), BareLevel::where(first.nodes[std::size_t(node)])));

    const Level::RocketPuzzle rocket = Level::rocketPuzzle(0);
    for (Element* button : {rocket.go, rocket.go}) BareLevel::press(button, 1.2f);
    BareLevel::tap(rocket.turn);
    BareLevel::step();
    const int heading = Level::rocketPuzzleRotIndex1, rocketAt = Level::rocketPuzzlePosIndex1;

    EXPECT_EQ(BareLevel::writtenBlock(), Bytes{});
    BareLevel::restart();
    BareLevel::step();
    EXPECT_EQ(Level::pacmanPuzzleCurrent1, visits);
    EXPECT_EQ(Level::pacmanPuzzlePositionIndex1, node);
    EXPECT_EQ(Level::rocketPuzzlePosIndex1, rocketAt);
    EXPECT_EQ(Level::rocketPuzzleRotIndex1, heading);
    EXPECT_EQ(Level::rocketPuzzlePosCount1, Level::rocketPuzzleMaxPos1 - 2);
    EXPECT_EQ(Level::rocketPuzzleRotCount1, Level::rocketPuzzleMaxRot1 - 1);
    // The pressed buttons come back up, and the rest of the way solves the puzzle.
    BareLevel::run(1.2f);
    for (std::size_t n = 6; n < way.size(); ++n) BareLevel::press(first.buttons[std::size_t(way[n])]);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle1));
    for (Element* button : {rocket.go, rocket.go, rocket.turn, rocket.go, rocket.go}) BareLevel::press(button, 1.2f);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle1));

    // Pieces that no play leaves so, a token between two nodes or a mark between two visits, start their puzzle
    // afresh, and the tokens go home.
    BareLevel::press(Level::Pacman2Button_2);
    Level::Pacman2->gameObject->setPosition(BareLevel::where(Level::Pacman2) + Vec3{0.5f, 0, 0});
    LevelBase::stateSet(Level::GoCountA2, 0.1f, true);
    BareLevel::restart();
    BareLevel::run(2);
    EXPECT_EQ(Level::pacmanPuzzlePositionIndex2, 0);
    EXPECT_EQ(Level::pacmanPuzzleCurrent2, Level::pacmanPuzzleStart2);
    EXPECT_EQ(Level::rocketPuzzlePosIndex2, Level::rocketPuzzleStartPos2);
    EXPECT_EQ(Level::rocketPuzzlePosCount2, Level::rocketPuzzleMaxPos2);
    EXPECT_TRUE(nearlyEqual(BareLevel::where(Level::Pacman2), BareLevel::where(Level::Pacman2Loc_00)));
    EXPECT_TRUE(LevelBase::closeEnough(Level::GoCountA2->current, 0));
    // The first two still stand where they were.
    EXPECT_EQ(Level::pacmanPuzzlePositionIndex1, Level::pathPuzzle(0).exit());
    EXPECT_EQ(Level::rocketPuzzlePosIndex1, Level::rocketPuzzleEndPos1);
}

// A save that no play can write, mazes on one cell or turned between quarters, lays the panel out as it started,
// and the path follows what it shows.
TEST(Level126, APanelThatNoPlayLeavesIsLaidOutAfresh) {
    const struct {
        const char* what;
        std::function<void()> damage;
    } damages[] = {
        {"two mazes in one cell",
         [] { Level::LibraryLevel_1->gameObject->setPosition(BareLevel::where(Level::LibraryLevel_2)); }},
        {"a maze off every cell",
         [] {
             Level::LibraryLevel_6->gameObject->setPosition({50, 0, 0});
         }},
        {"a maze between two turns",
         [] {
             Level::LibraryLevel_7->gameObject->setLocalEulerAngles({-90, 0, 45});
         }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        BareLevel level;
        BareLevel::at(Level::camLibraryPanel);
        BareLevel::exchange(7, 6);
        damage();
        BareLevel::restart();
        BareLevel::step();
        EXPECT_EQ(Level::squarePuzzleCurrent, (std::array{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(Level::squareRotations, (std::array<int, 9>{}));
        for (std::size_t p = 0; p < 9; ++p) {
            EXPECT_EQ(BareLevel::where(Level::LibraryPlate_List[p]), BareLevel::cell(int(p)));
            EXPECT_EQ(BareLevel::where(Level::LibraryLevel_List[p]), BareLevel::maze(int(p)));
        }
    }
}

// A garden's quest closed in every frame that the view stood there, and every close put the hint's reminder off again.
TEST(Level126, AGardenReachedClosesItsQuestOnce) {
    BareLevel level;
    BareLevel::at(Level::camGardenA);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPath));
    const float progress = CameraControls::hintHintTimestamp;
    EXPECT_EQ(progress, LevelTime::time);
    BareLevel::run(2);
    EXPECT_EQ(CameraControls::hintHintTimestamp, progress);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveRightPath));
}

// A pick-up that finds no slot stays in the scene, and its quest stays open until it is taken.
TEST(Level126, APickUpThatFindsNoSlotLeavesItsQuestOpen) {
    BareLevel level;
    for (auto& slot : CameraControls::inventory) slot = Item{.itemId = int(Items::PuzzlePiece)};
    BareLevel::tap(Level::DoorKeyPickUp);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::GetDoorKey));
    EXPECT_TRUE(Level::DoorKeyPickUp->visible);
    CameraControls::inventory = {};
    BareLevel::tap(Level::DoorKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetDoorKey));
}

// The garden's portal has a sparkle of its own, which lights as the key goes in, once.
TEST(Level126, TheKeyOpensThePortalWithItsOwnSparkle) {
    BareLevel level;
    defineEffectTemplates();
    Level::ending.init();
    SceneObject* sparkle = LevelBase::portalParticles;
    ASSERT_TRUE(sparkle);
    EXPECT_EQ(sparkle->parent(), Level::portalEnergy->gameObject);
    EXPECT_FALSE(sparkle->active());
    EXPECT_FALSE(Level::portal->usable);

    Level::portalKeyPickUp->usable = true;
    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePuzzlePiece_SolveFinalPuzzle_GetPortalKey));
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    BareLevel::step();
    EXPECT_TRUE(Level::portalKeyPlaced->visible && Level::portalEnergy->visible);
    EXPECT_TRUE(sparkle->active());
    EXPECT_TRUE(Level::portal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    LevelBase::portalParticles = nullptr;
}

} // namespace
} // namespace tolvane
