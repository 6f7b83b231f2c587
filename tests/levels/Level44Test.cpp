#include "levels/episode3/44/Level44.h"

#include "core/LevelData.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelLogic.h"

#include <gtest/gtest.h>

#include <deque>

namespace tolvane {
namespace {

using Level = Level44;
using Quest = Level::Quest;
using Logic = LevelLogic<Level>;
using RingLaserPuzzle = Level::RingLaserPuzzle;
using PushPuzzle = Level::PushPuzzle;
using GridMark = PushPuzzle::GridMark;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them, started as the
/// level starts.
struct BareLevel {
    explicit BareLevel(std::uint64_t seed = 44) {
        // Views left on the stack by whatever ran before would be walked from as the level pushes its first.
        controller::resetCameraStack();
        // The beams are drawn under the level's root.
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(44);
        CameraControls::elementCount = 0;
        for (const Binding& binding : Level::bindings) {
            Element& element = elements.emplace_back();
            element.usable = element.visible = true;
            element.gameObject = &SceneObject::create(std::string(binding.path));
            element.originalLocalScale = {1, 1, 1};
            *binding.field = &element;
            CameraControls::elements[std::size_t(CameraControls::elementCount++)] = &element;
        }
        Level::makeLists();
        // The cell markers of each board a tenth of a unit apart, as the charges wait at their buttons.
        for (const ElementList* markers : {&Level::empP1_List, &Level::empP2_List, &Level::empP3_List})
            for (std::size_t i = 0; i < markers->size(); ++i)
                (*markers)[i]->gameObject->setLocalPosition({0.1f * float(i % 5), 0.1f * float(i / 5), 0});
        standInSlots();
        Templates::define("portalT3Effect", [](SceneObject&) {});
        Random::shared() = Random(seed);
        LevelTime::time = 1;
        LevelTime::deltaTime = 1.0f / 60;
        Level::build();
    }
    ~BareLevel() {
        CameraControls::elementCount = 0;
        controller::resetCameraStack();
        Loop::reset();
    }

    /// Frames as the controller runs them: the stamped values move, then the level sees the frame.
    void run(float seconds, float frame = 1.0f / 60) {
        LevelTime::deltaTime = frame;
        for (int i = 0; i < int(seconds / frame + 0.5f); ++i) {
            LevelTime::time += frame;
            for (Element& element : elements) LevelBase::stateAnimate01(&element);
            dispatchEvent<Level>(InteractionEventType::Update);
        }
        LevelTime::deltaTime = 1.0f / 60;
    }
    static void tap(Element* element) {
        element->focused = element->hit = true;
        dispatchEvent<Level>(InteractionEventType::Up);
        element->focused = element->hit = false;
    }
    /// A ring turned by a drag of the finger: one frame's movement, then the release.
    static void turn(Element* ring, float to) {
        ring->focused = true;
        float change = to - ring->commited;
        CameraControls::differenceFrame = {0, change / RingLaserPuzzle::TurnGain, 0};
        dispatchEvent<Level>(InteractionEventType::Drag);
        CameraControls::differenceFrame = {};
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        ring->focused = false;
    }
    /// A drag whose pointer has travelled `travel` since it went down, then its release.
    static void drag(Element* element, Vec2 travel) {
        element->focused = true;
        CameraControls::difference = {travel.x, travel.y, 0};
        dispatchEvent<Level>(InteractionEventType::Drag);
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        element->focused = false;
        CameraControls::difference = {};
    }
    /// A press, and time for every charge to come to rest.
    void press(Element* button) {
        tap(button);
        run(6);
    }

    std::deque<Element> elements;
};

std::size_t segments(const RingLaserPuzzle& puzzle) {
    return (puzzle.firstLine ? 1 : 0) + puzzle.lines.size();
}

class Level44Test : public EngineTest {};

TEST_F(Level44Test, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    ASSERT_EQ(Level::bindings.size(), 250u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "note3Hider"},
        {6, "p1ButtonsHolder.p3b1_mover2"},
        {18, "p1ButtonsHolder.empP3_2"},
        {19, "p1ButtonsHolder.empP3_12"},
        {29, "p1ButtonsHolder.p3b1.p3b1_h1"},
        {56, "p2ButtonsHolder.p1b4.p1b14h1"},
        {107, "p3ButtonsHolder.p2b4.p2b4_h1"},
        {131, "po7.pot7_3"},
        {163, "p2Holder_1.empP2Laser5"},
        {214, "p1Holder.empLaser1Static2"},
        {247, "portalGate.portalKeyPlaced"},
        {249, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;

    BareLevel level;
    EXPECT_EQ(Level::p3b5_hList, (ElementList{Level::p3b5_h1, Level::p3b5_h2}));
    EXPECT_EQ(Level::empP1LaserList, (ElementList{Level::empP1Laser1, Level::empP1Laser2, Level::empP1Laser4}));
    EXPECT_EQ(Level::empP3_List.front(), Level::empP3_1);
    EXPECT_EQ(Level::empP3_List.back(), Level::empP3_14);
    EXPECT_EQ(Level::potList, (ElementList{Level::pot1, Level::pot3, Level::pot5, Level::pot6}));
    EXPECT_EQ(Level::camBridgeList[0], Level::camBridge1);
}

TEST_F(Level44Test, RingsStartClosedAtRandomAndTheSameSeedGivesTheSameStart) {
    std::vector<float> first;
    {
        BareLevel level(7);
        for (Element* ring : Level::allRings()) {
            EXPECT_GE(ring->current, RingLaserPuzzle::StartLow);
            EXPECT_LE(ring->current, RingLaserPuzzle::StartHigh);
            EXPECT_EQ(ring->current, ring->commited);
            first.push_back(ring->current);
        }
        // Only the segment to the first ring: every ring starts closed.
        EXPECT_EQ(segments(*Level::puzzle1), 1u);
        EXPECT_TRUE(Level::puzzle1->lines.empty());
        EXPECT_TRUE(Level::empP1Laser1->usable) << "the emitter hums";
        EXPECT_FALSE(Level::empP1Laser2->usable);
    }
    BareLevel again(7);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Level::allRings()[i]->current, first[i]);
}

TEST_F(Level44Test, ARingIsOpenOnlyStrictlyNearAWholeTurn) {
    const std::pair<float, bool> cases[] = {{0.95f, false}, {0.951f, true}, {0.05f, false},
                                            {0.049f, true}, {0.5f, false},  {0, true}};
    for (const auto& [turn, open] : cases) EXPECT_EQ(RingLaserPuzzle::isOpen(turn), open) << turn;

    BareLevel level;
    RingLaserPuzzle& puzzle = *Level::puzzle1;
    // Turned past the end of its range, the ring wraps round and stays open.
    BareLevel::turn(Level::p1Ring1, 0.98f);
    EXPECT_TRUE(puzzle.correctRings[0]);
    BareLevel::turn(Level::p1Ring1, 1.03f);
    EXPECT_NEAR(Level::p1Ring1->current, 0.03f, 1e-4f);
    EXPECT_TRUE(puzzle.correctRings[0]);
    EXPECT_EQ(segments(puzzle), 2u);
}

TEST_F(Level44Test, TheBeamRunsThroughOpenRingsAndEndsAtTheFirstClosedOneOrAtTheLock) {
    BareLevel level;
    RingLaserPuzzle& puzzle = *Level::puzzle3;
    BareLevel::turn(Level::p3Ring1, 0.01f);
    BareLevel::turn(Level::p3Ring2, 0.99f);
    ASSERT_EQ(segments(puzzle), 3u);
    const LineRenderer* last = puzzle.lines.back()->get<LineRenderer>();
    EXPECT_EQ(last->points[1], Level::empP3Laser4->gameObject->localPosition()) << "it ends at the third ring";

    // The second beam: the wall's lock stops the piece that leaves the second ring, whatever the rest show.
    RingLaserPuzzle& walled = *Level::puzzle2;
    Level::empRings2Wall->gameObject->setLocalPosition({5, 6, 7});
    walled.addLock(0, Level::empRings2Wall);
    for (Element* ring : Level::p2RingList) BareLevel::turn(ring, 0);
    ASSERT_EQ(segments(walled), 3u);
    EXPECT_EQ(walled.lines.back()->get<LineRenderer>()->points[1], (Vec3{5, 6, 7}));
    level.run(0.1f);
    EXPECT_FALSE(walled.isSolved());
    EXPECT_FALSE(LevelBase::wasStamped(Level::bridge2));
}

TEST_F(Level44Test, TheLeverMovesTheWallOutOfTheSecondBeamOnlyPastItsMark) {
    BareLevel level;
    for (Element* ring : Level::p2RingList) BareLevel::turn(ring, 0);
    // Exactly at the mark the wall still stands in the way.
    BareLevel::drag(Level::leverRings2, {Level::WallClearAbove / Level::LeverGain, 0});
    EXPECT_FLOAT_EQ(Level::rings2Mover->current, Level::WallClearAbove);
    EXPECT_TRUE(Level::puzzle2->hasLock());
    BareLevel::drag(Level::leverRings2, {0.1f / Level::LeverGain, 0});
    EXPECT_FALSE(Level::puzzle2->hasLock());
    EXPECT_EQ(segments(*Level::puzzle2), 5u);

    // A ring still held does not count.
    Level::p2Ring4->focused = true;
    level.run(0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::bridge2));
    Level::p2Ring4->focused = false;
    level.run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::bridge2));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLaserPuzzle2));

    // Back past the mark, the wall returns, but the bridge stays down.
    BareLevel::drag(Level::leverRings2, {-0.2f / Level::LeverGain, 0});
    EXPECT_TRUE(Level::puzzle2->hasLock());
    EXPECT_TRUE(LevelBase::wasStamped(Level::bridge2));
}

TEST_F(Level44Test, TheTempleDoorRunsOpenOnlyWhenLetGoPastItsMark) {
    BareLevel level;
    BareLevel::drag(Level::doorLeft, {0, Level::DoorOpensAbove / Level::DoorGain});
    EXPECT_FLOAT_EQ(Level::doorLeft->current, Level::DoorOpensAbove);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorLeft));
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::OpenDoor));
    BareLevel::drag(Level::doorLeft, {0, 0.1f / Level::DoorGain});
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorLeft));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::OpenDoor));
}

TEST_F(Level44Test, PushesFromASideShoveTheChargesAlongAndStopAtBrokenCells) {
    BareLevel level;
    // The second board: a top row of three intact cells over a row whose only intact cell is the middle one.
    PushPuzzle& board = *Level::push2;
    level.press(Level::p1b3);
    EXPECT_EQ(board.pushedElements[0][0], Level::p1b3_mover1);
    level.press(Level::p1b1);
    // The top button of column 0 meets the charge in row 0 and the broken cell below it: it uses no charge.
    EXPECT_EQ(board.topBtns->at(0).usedCharges, 0);
    EXPECT_FALSE(Level::p1b1_mover1->visible);
    level.press(Level::p1b4);
    // From the right, the charge lands in the last cell; the row's run from that edge was empty.
    EXPECT_EQ(board.pushedElements[0][2], Level::p1b4_mover1);
    level.press(Level::p1b2);
    // Column 1 from the top: the new charge takes row 0 and nothing lay there to shove.
    EXPECT_EQ(board.pushedElements[0][1], Level::p1b2_mover1);
    EXPECT_FALSE(board.isSolved) << "the cell below is still empty";

    // On the first board, a charge pushed left from the right side lies over a broken cell: the top button of that
    // column can push nothing more.
    PushPuzzle& big = *Level::push1;
    level.press(Level::p2b5);
    EXPECT_EQ(big.pushedElements[0][3], Level::p2b5_mover1);
    level.press(Level::p2b4);
    EXPECT_EQ(big.topBtns->at(3).usedCharges, 0);
    EXPECT_EQ(big.pushedElements[0][3], Level::p2b5_mover1);
    level.press(Level::p2b3);
    level.press(Level::p2b3);
    // Two pushes down column 2: the second shoves the first charge one row down.
    EXPECT_EQ(big.pushedElements[0][2], Level::p2b3_mover2);
    EXPECT_EQ(big.pushedElements[1][2], Level::p2b3_mover1);
}

TEST_F(Level44Test, ThreePushesIntoAnEmptyRowLeaveTheChargesInReverseOrder) {
    BareLevel level;
    Element* button = Level::p2b1;
    PushPuzzle& board = *Level::push1;
    for (int push = 0; push < 3; ++push) level.press(button);
    const auto column = [&](int row) { return board.pushedElements[std::size_t(row)][0]; };
    EXPECT_EQ(column(0), Level::p2b1_mover3);
    EXPECT_EQ(column(1), Level::p2b1_mover2);
    EXPECT_EQ(column(2), Level::p2b1_mover1);
    // A spent button settles halfway and pushes nothing more.
    level.run(1);
    EXPECT_NEAR(button->current, 0.5f, 1e-3f);
    BareLevel::tap(button);
    EXPECT_EQ(board.topBtns->at(0).usedCharges, 3);
    EXPECT_EQ(column(3), nullptr);
}

TEST_F(Level44Test, ABoardIsSolvedOnlyOnceItsLastChargeHasArrivedEvenInShortFrames) {
    BareLevel level;
    PushPuzzle& board = *Level::push2;
    // The first charge is shoved along the row and then down the middle column by the next two.
    for (Element* button : {Level::p1b1, Level::p1b3, Level::p1b2}) level.press(button);
    EXPECT_EQ(board.pushedElements[1][1], Level::p1b1_mover1);
    // In frames of 5 ms the last charge's step is no more than the rest threshold, yet it is still on its way.
    BareLevel::tap(Level::p1b4);
    ASSERT_EQ(board.pushedElements[0][2], Level::p1b4_mover1);
    level.run(0.5f, 0.005f);
    EXPECT_FALSE(board.isSolved) << "the last charge is still on its way";
    EXPECT_FALSE(LevelBase::wasStamped(Level::p2Hider));
    level.run(12, 0.005f);
    EXPECT_TRUE(board.isSolved);
    EXPECT_TRUE(LevelBase::wasStamped(Level::p2Hider));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzle1));
}

TEST_F(Level44Test, AResetTakesEveryChargeBackAndIsRefusedWhileChargesTravelOrOnceSolved) {
    BareLevel level;
    PushPuzzle& board = *Level::push2;
    BareLevel::tap(Level::p1b3);
    level.run(1.0f / 60);
    ASSERT_FALSE(board.canPress);
    BareLevel::tap(Level::p1Reset);
    EXPECT_LT(board.resetTimer, 0) << "a charge is still travelling";
    level.run(15);
    BareLevel::tap(Level::p1Reset);
    EXPECT_GE(board.resetTimer, 0);

    // Saved halfway through the reset, it goes on from there.
    level.run(0.1f);
    const float halfway = board.resetTimer;
    const Bytes saved = Logic::writtenBlock();
    board.resetTimer = -1;
    Logic::readBlock(saved);
    EXPECT_EQ(board.resetTimer, halfway);
    level.run(0.5f);
    EXPECT_LT(board.resetTimer, 0);
    EXPECT_TRUE(board.chargesOnBoard().empty());
    EXPECT_EQ(board.leftBtns->at(0).usedCharges, 0);
    EXPECT_FALSE(Level::p1b3_mover1->visible);
}

TEST_F(Level44Test, TheThirdBoardTakesNothingBeforeTheSecondOneOpensItsHider) {
    BareLevel level;
    level.press(Level::p3b2);
    EXPECT_EQ(Level::push3->leftBtns->at(0).usedCharges, 0);
    LevelBase::stampNow(Level::p2Hider);
    level.press(Level::p3b2);
    EXPECT_EQ(Level::push3->leftBtns->at(0).usedCharges, 1);
}

TEST_F(Level44Test, TheKeyIsTakenOnlyFromTheOpenHiderAndThePortalOpensOnlyWithIt) {
    BareLevel level;
    BareLevel::tap(Level::item_PortalKey);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzle2AndGetKey));
    LevelBase::stampNow(Level::portalKeyHider);
    BareLevel::tap(Level::item_PortalKey);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzle2AndGetKey));
    // The portal hums from the start, and its tap waits for the key.
    EXPECT_TRUE(Level::portalGate->usable);
    BareLevel::tap(Level::portalGate);
    EXPECT_FALSE(CameraControls::hasLevelEnded());
    CameraControls::selectedItemIndex = 0;
    BareLevel::tap(Level::portalKeyPlace);
    EXPECT_TRUE(Level::portalGate->usable);
    EXPECT_TRUE(Level::portalKeyPlaced->visible);
    EXPECT_TRUE(Level::zadnji->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::UseKey));
}

TEST_F(Level44Test, TheTwelveRingsAtTheOldMarksOpenTheThirdNoteOnce) {
    BareLevel level;
    EXPECT_FALSE(Level::note3->usable);
    const auto rings = Level::allRings();
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) BareLevel::turn(rings[i], Level::SecretTurns[i]);
    BareLevel::turn(rings.back(), Level::SecretTurns[11] + Level::SecretWithin + 0.001f);
    level.run(0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Hider));
    BareLevel::turn(rings.back(), Level::SecretTurns[11] + 0.05f);
    level.run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Hider));
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_FALSE(Level::puzzle1->isSolved()) << "the marks leave every beam broken";
}

TEST_F(Level44Test, ARestoredLevelDrawsTheSameBeamsAndBoards) {
    BareLevel level;
    BareLevel::turn(Level::p3Ring1, 0);
    BareLevel::turn(Level::p3Ring2, 0);
    BareLevel::drag(Level::leverRings2, {0.5f / Level::LeverGain, 0});
    level.press(Level::p1b3);
    const Bytes saved = Logic::writtenBlock();
    BareLevel restored;
    Logic::readBlock(saved);
    EXPECT_EQ(segments(*Level::puzzle3), 3u);
    EXPECT_FALSE(Level::puzzle2->hasLock());
    EXPECT_EQ(Level::push2->leftBtns->at(0).usedCharges, 1);
    EXPECT_NE(Level::push2->pushedElements[0][0], nullptr);
    EXPECT_EQ(Logic::writtenBlock(), saved);
}

} // namespace
} // namespace tolvane
