/*
 * Plays the level's puzzles without a scene file and checks what they unlock. The level's state is
 * static, so a test builds a BareLevel first, which sets up elements, lists, drop boards and
 * starting state in that order, and it is torn down with the test. Input goes in through tap, drag
 * and use; run then lets frames pass, and many results, such as a solved board or a settled lever,
 * appear after that. The drop boards are played with answers from the solver, which shares their
 * grid through cellPlace. The marks test works on small boards of its own.
 */
#include "levels/episode3/52/Level52.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/levels/Level52Solver.h"
#include "tests/support/LevelLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level52;
using Items = Level52::Items;
using Quest = Level52::Quest;
using Kind = Level52::Orientation;

/// The level's elements, each on an object of its own at the scene's root, set up as the level's start sets them.
/// The drop boards' cells lie on grids of their own, with their ice, cubes and stones on them as the plans lay them.
struct BareLevel : LevelLogic<Level> {
    // The order matters: buildLists and layBoard work on the elements that standInElements has
    // just set up, and the boards are laid before initState so that it finds the cubes placed and
    // turned. The camera's drag values are static too and are zeroed, or a drag from an earlier
    // test could leak into this one.
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        for (const Level::DropPlan& plan : Level::dropPlans) layBoard(plan);
        LevelTime::time = 1;
        LevelTime::deltaTime = 1.0f / 60;
        CameraControls::difference = CameraControls::differenceFrame = {};
        LevelBase::initQuests(Level::quests, Level::quests);
        LevelBase::initItems(Level::itemKinds);
        Level::initState();
    }
    // The body of a destructor runs before the members are destroyed, so the elements still exist
    // while the level's hold on them is cleared.
    ~BareLevel() { clearStandIns(); }

    // Places the parts of one board by its plan. A planned cell's index counts within its own
    // kind: for ice it picks from breakables, for a cube from cubes and kinds.
    static void layBoard(const Level::DropPlan& plan) {
        const Level::DropParts parts = Level::dropParts(plan.number);
        for (int row = 0; row < int(plan.rows.size()); ++row)
            for (int column = 0; column < int(plan.rows[0].size()); ++column) {
                // The solver settles cubes on this same grid, so its matches agree with the
                // board's. Row 1, column 2 of board 2 lies at (6, -3, 200); the 100 between planes
                // keeps boards from being neighbours of one another.
                const Vec3 place = drop52::cellPlace(plan.number, row, column);
                parts.cells[std::size_t(row)][std::size_t(column)]->gameObject->setPosition(place);
                const Level::PlannedCell cell = Level::plannedCell(plan, row, column);
                if (cell.holds == Level::PlannedCell::Holds::Ice)
                    parts.breakables[std::size_t(cell.index)]->gameObject->setPosition(place);
                // Ice has been placed by now, and a stone needs no more than its cell; the rest is
                // for cubes, whose rotation carries the mark.
                if (cell.holds != Level::PlannedCell::Holds::Cube) continue;
                SceneObject& cube = *parts.cubes[std::size_t(cell.index)]->gameObject;
                cube.setPosition(place);
                // cubeAxes gives up before forward, while lookRotation takes forward first, so the
                // two change places in the call below. Swapping them would turn the marks away
                // from where the plan draws them.
                const auto [up, forward] =
                    Level::cubeAxes(parts.kinds[std::size_t(cell.index)], cell.mark, Vec3::right);
                cube.setRotation(Quat::lookRotation(forward, up));
            }
    }

    /// A drag on the element, whose travel since the press is `travel`, moved by `step` in this frame.
    static void drag(Element* element, Vec3 travel, Vec3 step, bool release = false) {
        // Focus is set before the event goes out and stays set unless the drag is released, so
        // frames run afterwards still see the element as held. The camera's values are zeroed at
        // the end, so those frames see a finger that rests.
        element->focused = true;
        CameraControls::difference = travel;
        CameraControls::differenceFrame = step;
        dispatchEvent<Level>(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        element->focused = !release;
        CameraControls::difference = CameraControls::differenceFrame = {};
    }
    /// Breaks the ice of these cells one by one, and lets all that stood on it come down.
    static void breakIce(int number, const std::vector<std::pair<int, int>>& cells) {
        // Boards are numbered from 1 and dropPlans from 0, hence the number less one. The three
        // seconds after a tap let the pieces come to rest before the next one, since a board may
        // refuse input while it moves. A failed ASSERT_EQ leaves this helper but not the test that
        // called it.
        const Level::DropParts parts = Level::dropParts(number);
        for (auto [row, column] : cells) {
            // The plan names the ice by the cell where it started, so the right element is found
            // even if it has fallen since.
            const Level::PlannedCell cell = Level::plannedCell(Level::dropPlans[std::size_t(number - 1)], row, column);
            ASSERT_EQ(cell.holds, Level::PlannedCell::Holds::Ice) << row << "," << column;
            tap(parts.breakables[std::size_t(cell.index)]);
            run(3);
        }
    }
    static bool open(std::string_view quest) { return LevelBase::isQuestOpen(quest); }

    // A deque that grows at its end leaves its elements at their addresses, so pointers to them
    // stay valid; a vector could move them.
    std::deque<Element> elements;
};

TEST(Level52, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    ASSERT_EQ(Level::bindings.size(), 564u);
    std::set<std::string_view> last;
    for (const Binding& binding : Level::bindings) {
        const std::string_view path = binding.path;
        // Keeps what follows the last dot, or the whole path if it has none: pot22.pot22_1 gives
        // pot22_1, and zadnji stays as it is. The set drops duplicates, so a size equal to the
        // number of bindings proves the names unique.
        last.insert(path.substr(path.rfind('.') == std::string_view::npos ? 0 : path.rfind('.') + 1));
    }
    EXPECT_EQ(last.size(), 564u) << "every field has a name of its own";
    // A binding added or removed shifts the ones behind it, so places spread from the first to the
    // last, 563, show such a change and roughly where it happened.
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camLaserTower"},
        {13, "pot22.pot22_1"},
        {28, "laserDoorHolder.laserSecondDoorSphere.laserDoorBig"},
        {101, "doorOutTemple.p5Holder.p5Dropper34"},
        {252, "empR1.r1.rG11.empR2.r2.rG22.empR3.r3.rG33.r4"},
        {440, "Cube.5631.doorReciver2"},
        {517, "Cube.6205.doorReciver"},
        {563, "zadnji"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(std::string_view(Level::bindings[place].path), path) << place;
    const BareLevel level;
    // The lists follow the numbers as numbers: sorted as text, rG11 would come before rG2. A gap
    // in the numbers leaves no hole, as pot22_List shows by going from 1 straight to 3.
    EXPECT_EQ(Level::rGList, (ElementList{Level::rG1, Level::rG2, Level::rG3, Level::rG11, Level::rG22, Level::rG33}));
    EXPECT_EQ(Level::pot22_List, (ElementList{Level::pot22_1, Level::pot22_3}));
    EXPECT_EQ(Level::pot2_List, (ElementList{Level::pot2_1, Level::pot2_2, Level::pot2_3}));
    EXPECT_EQ(Level::camHandleList, (ElementList{Level::camHandle2}));
    EXPECT_EQ(Level::empP5_List.size(), 54u);
    EXPECT_EQ(Level::p5DropperList.front(), Level::p5Dropper1);
    EXPECT_EQ(Level::p5DropperList.back(), Level::p5Dropper34);
}

TEST(Level52, ANewGameStartsAtTheFirstBridgeWithEveryBoardUnsolved) {
    const BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), 14u);
    for (Element* closed : {Level::startMidZoom, Level::portalZoom, Level::secretZoom, Level::item_tri,
                            Level::item_keyBell, Level::item_portalKey, Level::leverLaserLeft, Level::note2})
        EXPECT_FALSE(closed->usable) << closed->gameObject->path();
    EXPECT_EQ(Level::column1->current, 0.25f);
    EXPECT_EQ(Level::column3->current, 0.75f);
    // The first tubes stand at the very end of their turn, a stop that no solution asks for.
    EXPECT_EQ(LevelBase::selectedHotspot(Level::leftPuzzleRot1, Level::pillarsPuzzle1->hotspots5), 4);
    // Boards are tested as frames pass, so without this run the unsolved flags below would prove
    // nothing.
    BareLevel::run(1);
    EXPECT_FALSE(Level::pillarsPuzzle1->solved || Level::pillarsPuzzle2->solved);
    EXPECT_FALSE(LevelBase::wasStamped(Level::gateFront));
}

// A pillar board: a drag on a block turns its tube when clearly sideways, slides it when clearly upright.
TEST(Level52, APillarDragMovesTheTubeOrTheBlockOnlyWhenItsWayIsClear) {
    struct Case {
        Vec3 step;
        float tube, block;
    };
    // The tube turns by 0.55 of the sideways step: 0.03 gives 0.0165, and 0.4, cut to 0.04, gives
    // 0.022. The block moves by the upright step itself, 0.5 - 0.03 = 0.47. A ratio of 0.02 to
    // 0.015 is still too close to diagonal to choose a way.
    const Case cases[] = {
        {{0.02f, 0.02f, 0}, 0.25f, 0.5f},       // diagonal: nothing
        {{0.02f, 0.015f, 0}, 0.25f, 0.5f},      // hardly more sideways than upright: nothing
        {{0.03f, 0, 0}, 0.25f - 0.0165f, 0.5f}, // sideways turns the tube, against the finger
        {{0, -0.03f, 0}, 0.25f, 0.47f},         // upright slides the block
        {{0.4f, 0, 0}, 0.25f - 0.022f, 0.5f},   // a long frame counts only 0.04
    };
    // Each case needs a fresh level, since its expected values count from the starting 0.25 and
    // 0.5. The board counts as animating even after a drag that moved nothing.
    for (const Case& c : cases) {
        const BareLevel level;
        BareLevel::drag(Level::startLefttRotator2, c.step, c.step);
        EXPECT_NEAR(Level::leftPuzzleRot2->current, c.tube, 1e-5f) << c.step.x << "," << c.step.y;
        EXPECT_NEAR(Level::startLefttRotator2->current, c.block, 1e-5f) << c.step.x << "," << c.step.y;
        EXPECT_TRUE(Level::pillarsPuzzle1->animating);
    }
}

TEST(Level52, BothPillarBoardsSolvedOpenTheFrontGateAndOneLiftsItALittle) {
    const BareLevel level;
    // Puts a board straight into its planned solution. In each pair the first number picks the
    // tube's stop from hotspots5, the second the block's stop from hotspots3.
    const auto setTo = [](Level::PillarsPuzzle& board, const Level::PillarPlan& plan) {
        for (std::size_t i = 0; i < board.tubes.size(); ++i) {
            LevelBase::currentToHotspot(board.tubes[i], board.hotspots5[std::size_t(plan.solution[i][0])]);
            LevelBase::currentToHotspot(board.rectangles[i], board.hotspots3[std::size_t(plan.solution[i][1])]);
        }
    };
    setTo(*Level::pillarsPuzzle1, Level::pillarPlans[0]);
    EXPECT_FALSE(Level::pillarsPuzzle1->solved) << "nothing is tested until a frame has passed";
    BareLevel::run(1);
    EXPECT_TRUE(Level::pillarsPuzzle1->solved);
    EXPECT_FALSE(BareLevel::open(Quest::SolveFirstDoorLeftPuzzle));
    EXPECT_TRUE(BareLevel::open(Quest::SolveFirstDoorRightPuzzle));
    // The quest closes with the board, but the gate needs further frames to reach 0.2. That
    // partial lift must not unlock startMidZoom, which waits for the second board.
    BareLevel::run(1);
    EXPECT_EQ(Level::gateFront->current, 0.2f);
    EXPECT_FALSE(Level::startMidZoom->usable);
    setTo(*Level::pillarsPuzzle2, Level::pillarPlans[1]);
    BareLevel::run(3);
    EXPECT_EQ(Level::gateFront->current, 1);
    EXPECT_TRUE(Level::startMidZoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::SolveFirstDoorRightPuzzle));
}

TEST(Level52, ARiserLetGoBetweenStopsSlidesToTheNearestAndTheBoardOpensItsDoor) {
    const BareLevel level;
    Level::BoxPuzzle& board = *Level::boxPuzzle1;
    // A riser moves by half the finger's travel, downwards counting as forward: 1.2 down gives
    // 0.6. The release then lets it slide on to the stop at 2/3.
    BareLevel::drag(Level::riserP1_1, {0, -1.2f, 0}, {0, -0.1f, 0}, true);
    EXPECT_FLOAT_EQ(Level::riserP1_1->current, 0.6f);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::riserP1_1->current, 2.0f / 3);
    EXPECT_FALSE(board.animating);
    // riserSolutions holds indexes into hotspots4 rather than positions, one per riser in the
    // order of board.risers.
    for (std::size_t i = 0; i < board.risers.size(); ++i)
        LevelBase::currentToHotspot(board.risers[i], board.hotspots4[std::size_t(Level::riserSolutions[0][i])]);
    BareLevel::run(1);
    EXPECT_TRUE(board.solved);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorTempleInRight));
    EXPECT_TRUE(Level::goRotators2Zoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::SolveBoxPuzzle1));
}

// The marks meet by the rules of their kinds: each row lays a few cubes on a board and counts what each one meets.
TEST(Level52, MarksMeetByTheirKinds) {
    struct Placed {
        Kind kind;
        std::pair<int, int> cell; // across, up
        std::pair<int, int> mark;
    };
    struct Case {
        const char* what;
        std::vector<Placed> cubes;
        std::vector<int> counts;
    };
    // Counts are listed in the order of the cubes. A mark is given as across and up, so {1, 0}
    // points right. Meeting is judged from each cube's own side: the middle turned round meets
    // nobody, while both ends beside it still count 1. A corner in a full square meets the other
    // three, the diagonal one included, but an end next to a corner does not meet it.
    const Case cases[] = {
        {"two ends face to face", {{Kind::Left, {0, 0}, {1, 0}}, {Kind::Left, {1, 0}, {-1, 0}}}, {1, 1}},
        {"two ends back to back", {{Kind::Right, {0, 0}, {-1, 0}}, {Kind::Left, {1, 0}, {1, 0}}}, {0, 0}},
        {"ends a cell apart", {{Kind::Right, {0, 0}, {1, 0}}, {Kind::Left, {2, 0}, {-1, 0}}}, {0, 0}},
        {"a stacked pair", {{Kind::Left, {0, 1}, {0, -1}}, {Kind::Right, {0, 0}, {0, 1}}}, {1, 1}},
        {"a chain read along the middle's other end",
         {{Kind::Left, {0, 0}, {1, 0}}, {Kind::Middle, {1, 0}, {-1, 0}}, {Kind::Right, {2, 0}, {-1, 0}}},
         {1, 2, 1}},
        {"a chain with its middle turned round",
         {{Kind::Left, {0, 0}, {1, 0}}, {Kind::Middle, {1, 0}, {1, 0}}, {Kind::Right, {2, 0}, {-1, 0}}},
         {1, 0, 1}},
        {"a square of corners",
         {{Kind::UpperLeft, {0, 1}, {1, -1}},
          {Kind::UpperRight, {1, 1}, {-1, -1}},
          {Kind::LowerLeft, {0, 0}, {1, 1}},
          {Kind::LowerRight, {1, 0}, {-1, 1}}},
         {3, 3, 3, 3}},
        {"a corner beside an end", {{Kind::LowerLeft, {0, 0}, {1, 1}}, {Kind::Left, {1, 0}, {-1, 0}}}, {0, 0}},
    };
    for (const Case& c : cases) {
        std::deque<SceneObject*> objects;
        // The list holds pointers to these cubes while more are added, which a deque allows and a
        // vector would not.
        std::deque<Element> cubes;
        ElementList list;
        std::vector<Kind> kinds;
        for (const Placed& placed : c.cubes) {
            Element& cube = cubes.emplace_back();
            cube.usable = true;
            cube.gameObject = &SceneObject::create("cube");
            cube.gameObject->setPosition({float(placed.cell.first) * 3, float(placed.cell.second) * 3, 0});
            const auto [up, forward] = Level::cubeAxes(placed.kind, placed.mark, Vec3::right);
            cube.gameObject->setRotation(Quat::lookRotation(forward, up));
            list.push_back(&cube);
            kinds.push_back(placed.kind);
        }
        // The puzzle is given the addresses of these two, so they are declared before it and
        // outlive it.
        Element reset, hider;
        const Level::DropPuzzle puzzle({}, {}, list, {}, kinds, &reset, &hider, 3);
        for (std::size_t i = 0; i < c.cubes.size(); ++i) {
            // The board works out its orientations from the cubes' rotations, and they have length
            // one, so the drawn mark is normalized first: {1, -1} becomes about (0.707, -0.707).
            // This guards cubeAxes and the reading of the mark as a pair, before any counting.
            const auto [a, b] = c.cubes[i].mark;
            EXPECT_LT(distance(puzzle.orientations[i], normalized(Vec3{float(a), float(b), 0})), 1e-5f)
                << c.what << ": the mark points where it is drawn";
        }
        EXPECT_EQ(puzzle.matchCounts(), c.counts) << c.what;
        Loop::reset();
    }
    EXPECT_EQ(Level::DropPuzzle::markDirection(Kind::LowerLeft, {}, {}), Vec3{}) << "no axes, no mark";
}

// Every board, as the scene shows it, has a way to open: found by trying what breaking its ice can bring about, and
// then played by taps on the ice.
TEST(Level52, EveryDropBoardCanBeSolvedFromItsStartByBreakingIce) {
    // The solver predicts from the plan where cubes come to rest, and the taps then show that the
    // board's own falling agrees. Solutions are told apart by where the cubes settle, so the limit
    // of two counts different final layouts, not different ways of tapping.
    for (const Level::DropPlan& plan : Level::dropPlans) {
        const BareLevel level;
        Level::DropPuzzle& board = Level::dropBoard(plan.number);
        const drop52::Solutions solutions = drop52::solve(plan, board);
        // Must be an ASSERT, as front() on an empty list below would be undefined.
        ASSERT_FALSE(solutions.empty()) << "board " << plan.number;
        EXPECT_LE(solutions.size(), 2u) << "board " << plan.number << " has one answer, or nearly";
        std::vector<std::pair<int, int>> breaks = solutions.front();
        // Broken from the bottom up, each break lets things fall.
        std::ranges::sort(breaks, std::greater{});
        BareLevel::breakIce(plan.number, breaks);
        EXPECT_TRUE(board.solved) << "board " << plan.number;
    }
}

TEST(Level52, AStartAsItStandsOpensNothing) {
    for (const Level::DropPlan& plan : Level::dropPlans) {
        const BareLevel level;
        Level::DropPuzzle& board = Level::dropBoard(plan.number);
        // The counts are compared here directly, since the board's solved flag alone could be
        // false merely because no frame has tested it yet. One cube with a wrong count is enough
        // to keep the board shut.
        const std::vector<int> counts = board.matchCounts();
        bool all = true;
        for (std::size_t i = 0; i < counts.size(); ++i)
            all = all && counts[i] == Level::DropPuzzle::wantedMatches(board.matches[i]);
        EXPECT_FALSE(all) << "board " << plan.number;
        // Breaking the ice of the top row moves nothing, and so opens nothing.
        for (int column = 0; column < int(plan.rows[0].size()); ++column)
            if (Level::plannedCell(plan, 0, column).holds == Level::PlannedCell::Holds::Ice)
                BareLevel::breakIce(plan.number, {{0, column}});
        EXPECT_FALSE(board.solved) << "board " << plan.number;
    }
}

TEST(Level52, TheResetWaitsForStillnessAndRebuildsTheBoardUnderItsCover) {
    const BareLevel level;
    Level::DropPuzzle& board = *Level::dropPuzzle4;
    const Vec3 start = Level::p4Solution9->gameObject->position();
    // Ice under the cube at the left of the third row.
    const Level::PlannedCell below = Level::plannedCell(Level::dropPlans[3], 3, 0);
    Element* ice = board.breakables[std::size_t(below.index)];
    BareLevel::tap(ice);
    // A tenth of a second is short enough to catch the board in mid-fall, when the reset must be
    // refused. The three seconds further down let it come to rest, and then the same tap is
    // accepted.
    BareLevel::run(0.1f);
    EXPECT_TRUE(board.animating);
    BareLevel::tap(Level::p4reset);
    EXPECT_FALSE(LevelBase::wasStamped(Level::p4reset)) << "not while pieces fall";
    BareLevel::run(3);
    EXPECT_LT(Level::p4Solution9->gameObject->position().y, start.y);
    BareLevel::tap(Level::p4reset);
    EXPECT_TRUE(LevelBase::wasStamped(Level::p4reset));
    BareLevel::run(0.2f);
    EXPECT_FALSE(ice->visible) << "the board stays as it is until the cover is closed";
    BareLevel::run(1);
    EXPECT_TRUE(ice->visible && ice->usable);
    // Compared exactly: the reset has to bring back the stored place, not one reached by moving
    // the cube up again.
    EXPECT_EQ(Level::p4Solution9->gameObject->position(), start);
    BareLevel::run(2);
    EXPECT_EQ(Level::reset4Hider->current, 0);
    EXPECT_EQ(Level::p4reset->current, 0);
}

TEST(Level52, AHeldColumnTurnsAndLetGoSettlesOnAStopUntilAllStandAlike) {
    const BareLevel level;
    // Held for a second, the column turns a fifth of a turn, and let go it comes back to its nearest stop.
    BareLevel::drag(Level::column1, {}, {});
    // The drag above was not released, so column1 is still held during this second. It goes from
    // 0.25 to about 0.45, and once let go it settles on 0.5, the nearest stop.
    BareLevel::run(1);
    BareLevel::drag(Level::column1, {}, {}, true);
    EXPECT_FALSE(LevelBase::wasStamped(Level::column1));
    BareLevel::run(1);
    EXPECT_EQ(Level::column1->current, 0.5f);
    EXPECT_FALSE(Level::columnSolved);
    // 0.47 lies just short of the stop at 0.5, so the columns must first settle by themselves
    // before they can count as alike.
    for (Element* column : {Level::column2, Level::column3}) LevelBase::stateSet(column, 0.47f, true);
    BareLevel::run(0.5f);
    EXPECT_TRUE(Level::columnSolved);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorTempleFront));
    EXPECT_TRUE(Level::t1InsideGoZoom->usable && Level::laserBeamLeft->visible);
    EXPECT_FALSE(BareLevel::open(Quest::SolveRotatingPillar));
    // Once they stand alike, a held column no longer turns.
    BareLevel::drag(Level::column4, {}, {});
    EXPECT_FALSE(LevelBase::wasStamped(Level::column4));
}

TEST(Level52, TheBellRingsThreeTimesToOpenTheEndDoor) {
    const BareLevel level;
    BareLevel::tap(Level::bell);
    BareLevel::tap(Level::bell);
    // The second tap comes with no frame between, while the bell still swings, so it is not
    // counted. The runs of four seconds below let the swing end before the next ring.
    EXPECT_EQ(Level::bellClickCount, 1) << "a swinging bell cannot be rung";
    BareLevel::run(4);
    // The first two rings move the door by a tenth each; the third opens it fully, and taps after
    // that no longer raise the count.
    EXPECT_FLOAT_EQ(Level::doorEnd->current, 0.1f);
    BareLevel::tap(Level::bell);
    BareLevel::run(4);
    EXPECT_FLOAT_EQ(Level::doorEnd->current, 0.2f);
    BareLevel::tap(Level::bell);
    BareLevel::run(5);
    EXPECT_EQ(Level::bellClickCount, 3);
    EXPECT_TRUE(Level::portalZoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::OpenPortalDoor));
    EXPECT_EQ(Level::doorEnd->current, 1);
    BareLevel::tap(Level::bell);
    EXPECT_EQ(Level::bellClickCount, 3);
}

TEST(Level52, TheLaserLeverHoldsTheGreatGateOpenOnlyWhilePushedHome) {
    const BareLevel level;
    // The rings are set a little off 0.5 and settle there within the short run. With all three in
    // place rG1 goes out of use and the lever comes into use.
    for (Element* ring : {Level::empR1, Level::empR2, Level::empR3}) LevelBase::stateSet(ring, 0.45f, true);
    BareLevel::run(0.1f);
    ASSERT_TRUE(Level::laserDoorBig->visible);
    EXPECT_EQ(Level::empR2->current, 0.5f);
    EXPECT_FALSE(Level::rG1->usable);
    EXPECT_TRUE(Level::leverLaserLeft->usable);
    struct Step {
        float travel;
        bool open;
    };
    // The lever follows the finger to the left; home is past 0.97, and it drops the gate only below 0.9.
    const Step steps[] = {{-1.9f, false}, {-1.96f, true}, {-1.9f, true}, {-1.7f, false}, {-2, true}};
    // The lever moves by half the travel, so the rows stand for 0.95, 0.98, 0.95, 0.85 and 1.
    // Their order matters, as the gate's state carries over: 0.95 leaves a shut gate shut but
    // keeps an open one open.
    for (const Step& step : steps) {
        // Puts the lever back so that the next travel counts from 0. No frame runs before the
        // drag, so the gate does not see the lever at 0 and drop.
        LevelBase::stateSet(Level::leverLaserLeft, 0, true);
        BareLevel::drag(Level::leverLaserLeft, {step.travel, 0, 0}, {}, true);
        BareLevel::run(0.1f);
        EXPECT_EQ(Level::goTempleYardZoom->usable, step.open) << step.travel;
    }
    EXPECT_FALSE(BareLevel::open(Quest::OpenLaserDoor));
}

TEST(Level52, TheDoorOfFourSlabsMustBeOpenedFourTimes) {
    const BareLevel level;
    for (int opening = 1; opening <= 4; ++opening) {
        // A frame in which the finger turns back leaves the slabs where they are.
        BareLevel::drag(Level::doorSecret1, {0, 0.3f, 0}, {0, 0.005f, 0});
        EXPECT_EQ(Level::doorSecret3->current, 0) << opening;
        // The finger's travel is taken over as it is, 0.6 for 0.6, and the other slabs follow the
        // one that is dragged. The drag is not released, yet the door still falls shut during the
        // run.
        BareLevel::drag(Level::doorSecret1, {0, 0.6f, 0}, {0, 0.02f, 0});
        EXPECT_FLOAT_EQ(Level::doorSecret3->current, 0.6f) << opening;
        BareLevel::run(2);
        // The opened door settles once more on the frame after its fourth opening, and then stays.
        EXPECT_EQ(Level::solvedSecretCount, opening < 4 ? opening : 5);
        EXPECT_EQ(Level::doorSecret1->current, 0) << "it falls shut after each opening";
    }
    EXPECT_FALSE(Level::doorSecret2->visible || Level::doorSecret3->visible || Level::doorSecret4->visible);
    EXPECT_FALSE(Level::doorSecret1->visible || Level::doorSecret1->usable);
    EXPECT_TRUE(Level::secretZoom->usable);
    // One more second shows that the count has stopped at 5 and does not climb with the frames.
    BareLevel::run(1);
    EXPECT_EQ(Level::solvedSecretCount, 5);
}

TEST(Level52, ThePortalKeyRisesWithItsLeverAndOpensThePortal) {
    const BareLevel level;
    // The riser moves by half the travel: 1.2 down is 0.6 and too low to free the key, 1.6 down is
    // 0.8 and enough. At that point the lever goes out of use, so the key cannot be lowered again.
    BareLevel::drag(Level::portalKeyLever, {0, -1.2f, 0}, {0, -0.1f, 0});
    EXPECT_FALSE(Level::item_portalKey->usable);
    BareLevel::drag(Level::portalKeyLever, {0, -1.6f, 0}, {0, -0.1f, 0});
    EXPECT_FLOAT_EQ(Level::portalRiser->current, 0.8f);
    EXPECT_FALSE(Level::portalKeyLever->usable);
    EXPECT_TRUE(Level::item_portalKey->usable);
    BareLevel::tap(Level::item_portalKey);
    EXPECT_FALSE(BareLevel::open(Quest::GetPortalKey));
    BareLevel::use(Items::PortalKey, Level::portalKeyHit);
    EXPECT_TRUE(Level::item_portalKeyPlaced->visible && Level::zadnji->visible);
    EXPECT_TRUE(Level::portalGate->usable);
    EXPECT_FALSE(BareLevel::open(Quest::UseKey));
}

TEST(Level52, TheBlockKeepsTheBoardsAndTheLevelsCounts) {
    Bytes saved;
    {
        // This level lives in a scope of its own, because two of them would share the same static
        // state; it must be gone before the next one starts afresh.
        const BareLevel level;
        BareLevel::breakIce(1, {{1, 1}});
        BareLevel::tap(Level::bell);
        Level::solvedSecretCount = 2;
        Level::openedLaserDoors = true;
        saved = LevelLogic<Level>::writtenBlock();
    }
    const BareLevel level;
    // Shows that the new level really starts unsolved, so the values checked after readBlock can
    // come from nowhere but the block.
    EXPECT_FALSE(Level::dropPuzzle1->solved);
    LevelLogic<Level>::readBlock(saved);
    EXPECT_TRUE(Level::dropPuzzle1->solved);
    EXPECT_EQ(Level::bellClickCount, 1);
    EXPECT_EQ(Level::solvedSecretCount, 2);
    EXPECT_TRUE(Level::openedLaserDoors);
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), saved);
    // A bell rung more often than it can be is a damaged block.
    Bytes damaged = saved;
    // Counted back from the end of the block, 3, 4 and 1 bytes follow the bell's count, which
    // takes 4 itself, so it starts 12 bytes before the end. A change to what is written after it
    // must be made here too, or the 7 lands in another field.
    putInt(damaged, damaged.size() - 3 - 4 - 1 - 4, 7);
    EXPECT_ANY_THROW(LevelLogic<Level>::readBlock(damaged));
}

} // namespace
} // namespace tolvane
