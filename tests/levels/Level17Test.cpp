#include "levels/episode1/17/Level17.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "tests/support/Registered.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <set>

namespace tolvane {
namespace {

using Level = Level17;

void runFrames(float seconds) {
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) Loop::step();
}

TEST(Level17, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(17);
    EXPECT_EQ(CameraControls::elementCount, 467);
    EXPECT_EQ(indexOf(Level::note3), 0);
    EXPECT_EQ(indexOf(Level::k1Glow10), 5);
    EXPECT_EQ(indexOf(Level::k1), 337);
    EXPECT_EQ(indexOf(Level::Roundcube), 466);
    EXPECT_EQ(Level::k1GlowList[9], Level::k1Glow10);
    EXPECT_EQ(Level::k4oList.size(), 18u);
    EXPECT_EQ(Level::k4DistractionList,
              (ElementList{Level::k4Distraction1, Level::k4Distraction2, Level::k4Distraction3, Level::k4Distraction4,
                           Level::k4Distraction5, Level::k4Distraction6}));
    EXPECT_EQ(Level::camTempleEnterList, ElementList{Level::camTempleEnter2});
    // The boards keep a place for every square, and a square that a board lacks is an empty place.
    for (const auto& [squares, holes] :
         {std::pair{&Level::k2Elements, std::array{4, 6, 14}}, std::pair{&Level::k3Elements, std::array{3, 8, 18}},
          std::pair{&Level::k4Elements, std::array{1, 5, 0}}}) {
        ASSERT_EQ(squares->size(), 20u);
        for (int n = 1; n <= 20; ++n)
            EXPECT_EQ((*squares)[std::size_t(n - 1)] == nullptr, std::ranges::find(holes, n) != holes.end()) << n;
    }
    EXPECT_EQ(Level::k4Elements[7], Level::k4o8);
    EXPECT_EQ(Level::p5CorrectElements, (ElementList{Level::p5r1b3, Level::p5r2b2, Level::p5r3b2, Level::p5r4b3}));
}

// From its start each board's knight can stand on each of its targets in turn, by the moves that the shared knight
// step lights, with the later targets barred as the board bars them.
TEST(Level17, EveryKnightBoardCanBeSolvedFromItsStartWithTheSharedStep) {
    const TempDataFolder folder;
    startLevel(17);
    const std::array<KnightBoard, 4> boards = Level::boards();
    for (std::size_t b = 0; b < 4; ++b) {
        const KnightBoard& board = boards[b];
        const std::size_t count = board.targets.size();
        const int start = board.figures.indexOf(board.current) + 1;
        ASSERT_EQ(start, Level::boardPlans[b].start);
        std::set<std::pair<int, std::size_t>> seen{{start, 0}};
        std::deque<std::pair<int, std::size_t>> open{{start, 0}};
        bool solved = false;
        while (!open.empty() && !solved) {
            const auto [square, reached] = open.front();
            open.pop_front();
            for (std::size_t j = 0; j < board.barring.size(); ++j) board.barring[j]->visible = j + 1 > reached;
            knights::setGlowingPiecesknightBoard(square, board.glows, board.figures, board.barring, board.targets);
            for (int n = 1; n <= Level::Squares; ++n) {
                const Element* glow = board.glows[std::size_t(n - 1)];
                if (!glow || !glow->visible) continue;
                const std::size_t next =
                    board.figures[std::size_t(n - 1)] == board.targets[reached] ? reached + 1 : reached;
                if (next == count) solved = true;
                if (seen.insert({n, next}).second) open.push_back({n, next});
            }
        }
        EXPECT_TRUE(solved) << "board " << b + 1;
    }
}

void tapOn(Element* element) {
    element->focused = element->hit = true;
    Level::onTap();
    element->focused = element->hit = false;
}

/// A press in a frame of its own, and the frames for which the finger stays down.
void holdDuring(Element* element, float seconds) {
    element->focused = true;
    Level::onUpdate();
    element->focused = false;
    runFrames(seconds);
}

void pullLever(Element* lever, float by) {
    lever->focused = true;
    Level::stateOffset(lever, by, true);
    Level::onDrag(InteractionEventType::DragEnd);
    lever->focused = false;
}

// A board of lit rows takes one press in each live row; the run decides only once the last row has gone by.
TEST(Level17, ATimedBoardIsSolvedOnlyByTheRightButtonInEachLiveRow) {
    const TempDataFolder folder;
    startLevel(17);
    CameraControls::pushCamera(Level::camPuzzle2);
    runFrames(3);
    // Let go short of three quarters, the lever starts nothing and springs back.
    pullLever(Level::p2start, 0.7f);
    EXPECT_EQ(Level::p2Time, -1);
    runFrames(1);
    EXPECT_EQ(Level::p2start->current, 0);

    // The wrong button of the second row fails the run, and what was pressed comes back up.
    pullLever(Level::p2start, 0.9f);
    EXPECT_EQ(Level::p2Time, 0);
    holdDuring(Level::p2r1b1, 0.3f);
    EXPECT_GT(Level::p2r1b1->current, 0.1f);
    runFrames(1.4f);
    holdDuring(Level::p2r2b1, 0.3f);
    runFrames(2);
    EXPECT_EQ(Level::p2Time, -1);
    EXPECT_TRUE(Level::isQuestOpen(Level::Quest::SolveTimer2));
    EXPECT_TRUE(Level::p2start->usable);
    runFrames(1.5f);
    EXPECT_EQ(Level::p2r1b1->current, 0);

    // Right in both rows: solved, and the lever is spent.
    pullLever(Level::p2start, 0.9f);
    holdDuring(Level::p2r1b1, 0.3f);
    runFrames(1.4f);
    // A second press in the live row changes nothing: the first decided it.
    holdDuring(Level::p2r2b2, 0.3f);
    holdDuring(Level::p2r2b1, 0.3f);
    runFrames(2);
    EXPECT_FALSE(Level::isQuestOpen(Level::Quest::SolveTimer2));
    EXPECT_FALSE(Level::p2start->usable);
    EXPECT_EQ(Level::p2r2b1->current, 0);
    EXPECT_EQ(Level::pSolved, 1);
}

TEST(Level17, AWrongFloorStoneResetsTheSequenceAndTheRightOrderOpensTheInnerDoor) {
    const TempDataFolder folder;
    startLevel(17);
    Level::stampTimer(Level::dActivateSequenceButtons);
    runFrames(2.5f);
    ASSERT_TRUE(Level::seqb1->usable);
    EXPECT_FLOAT_EQ(Level::seqb1->current, Level::SequenceRaised);
    tapOn(Level::seqb1);
    runFrames(1);
    EXPECT_EQ(Level::currentSequence, 1);
    EXPECT_FLOAT_EQ(Level::seqb1->current, Level::SequenceRaised) << "until the first reset a press does not move it";
    tapOn(Level::seqb3);
    EXPECT_FALSE(Level::seqb2->usable);
    runFrames(2.5f);
    EXPECT_EQ(Level::currentSequence, 0);
    EXPECT_TRUE(Level::seqb2->usable);
    for (Element* stone : Level::sequenceButtons) tapOn(stone);
    EXPECT_FALSE(Level::isQuestOpen(Level::Quest::SolveSequence));
    EXPECT_TRUE(Level::templeMidStartZoom->usable);
    // After the reset a pressed stone goes down past its raised height, so that the press shows.
    runFrames(1.5f);
    EXPECT_GT(Level::seqb4->current, 0.9f);
}

// The beam follows each mirror as it turns: a mirror between its stops breaks it, and only the whole chain lights the
// eye at its end.
TEST(Level17, TheBlueBeamGoesOnOnlyWhileEveryMirrorStandsOnItsWay) {
    const TempDataFolder folder;
    startLevel(17);
    for (Element* rotator : Level::bLaserRotations) Level::stateSet(rotator, 0, true);
    Level::stateSet(Level::b4, 0.75f, true);
    Level::setLasers();
    EXPECT_TRUE(Level::laserB4->visible);
    EXPECT_FALSE(Level::laserB5->visible);
    EXPECT_FALSE(Level::wasStamped(Level::targetBActive));
    CameraControls::pushCamera(Level::camLaserLeft);
    runFrames(3);
    tapOn(Level::b4);
    // A tap while it turns is not another quarter.
    runFrames(0.1f);
    tapOn(Level::b4);
    runFrames(0.5f);
    EXPECT_EQ(Level::b4->current, 0);
    EXPECT_TRUE(Level::laserB5->visible);
    EXPECT_TRUE(Level::wasStamped(Level::targetBActive));
    EXPECT_FALSE(Level::isQuestOpen(Level::Quest::SolveBLasers));
    // The second mirror a quarter on sends the beam onto the note's eye instead.
    tapOn(Level::b2);
    runFrames(0.5f);
    EXPECT_TRUE(Level::laserB3Miss->visible);
    EXPECT_FALSE(Level::laserB3->visible);
    EXPECT_FALSE(Level::laserB5->visible);
}

// A mirror saved half way through its quarter turn finishes the turn after a restore, and the beam follows it.
TEST(Level17, AMirrorSavedInMidTurnFinishesItsTurnAfterARestore) {
    const TempDataFolder folder;
    startLevel(17);
    for (Element* rotator : Level::rLaserRotations) Level::stateSet(rotator, 0, true);
    Level::stateSet(Level::r2, 0.5f, true);
    Level::setLasers();
    CameraControls::pushCamera(Level::camLaserRight);
    runFrames(3);
    tapOn(Level::r2);
    runFrames(0.1f);
    ASSERT_GT(Level::r2->current, 0.5f);
    ASSERT_LT(Level::r2->current, 0.75f);
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, 17);

    resumeLevel(17, writer.bytes());
    runFrames(0.5f);
    EXPECT_EQ(Level::r2->current, 0.75f);
    EXPECT_TRUE(Level::laserR3Miss->visible);
    // At rest on its stop, it turns on by one stop at the next tap, onto the beam's way.
    tapOn(Level::r2);
    runFrames(0.5f);
    EXPECT_EQ(Level::r2->current, 0);
    EXPECT_TRUE(Level::laserR3->visible);
}

void readBlock(const Bytes& bytes) {
    BinaryReader reader(bytes);
    SaveBlock saved(reader);
    Level::fields(saved);
}

void putInt(Bytes& bytes, std::size_t at, int value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Offsets in the block: the four boards of lit rows (board 1's rows first), then the knight boards, each its knight
// and its five lists, then the five lists of stones and beams and the counters.
constexpr std::size_t FirstRowLength = 4, BoardOneClock = 4 + 3 * 8 + 3 * 16, FirstKnight = 412;
constexpr std::size_t Counters = 412 + 936 + 116;

TEST(Level17, ItsBlockIs1495BytesAndReadsBackAsItWasWritten) {
    const TempDataFolder folder;
    startLevel(17);
    const Bytes fresh = blockOf<Level>();
    ASSERT_EQ(fresh.size(), 1495u);
    readBlock(fresh);
    EXPECT_EQ(Level::k1CurrentElement, Level::k1o15);
    EXPECT_EQ(Level::k3Elements[2], nullptr);
    EXPECT_EQ(blockOf<Level>(), fresh);
}

// The logic indexes rows, squares and beams by their places: a block with other lengths, another member, a knight
// off its board or a counter out of its range is none that the level wrote.
TEST(Level17, ABlockWithOtherListsAKnightOffItsBoardOrACounterOutOfRangeIsRefused) {
    const TempDataFolder folder;
    startLevel(17);
    const Bytes fresh = blockOf<Level>();
    std::vector<Bytes> bad(7, fresh);
    putInt(bad[0], 0, 1000000);        // rows of board 1
    putInt(bad[1], FirstRowLength, 2); // a row of board 1 one button longer
    putInt(bad[2], FirstRowLength + 4, indexOf(Level::p2r1b1));
    putInt(bad[3], FirstKnight, indexOf(Level::k2o3)); // board 1's knight on board 2
    putInt(bad[4], FirstKnight + 4, 40);               // board 1's targets
    putInt(bad[5], Counters, 3);                       // both boards by the door are only two
    float clock = 9;
    std::memcpy(bad[6].data() + BoardOneClock, &clock, sizeof clock);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_THROW(readBlock(bad[i]), DataError) << i;
}

// A stone of the flood that does not carry gives way where one sees it: trodden on, its stones are still above the
// water a moment later, and the ring round them stays until they are under, then goes.
TEST(Level17, ALooseStoneGoesDownInSightAndItsRingStaysUntilItIsUnder) {
    const TempDataFolder folder;
    startLevel(17);
    Player player;
    CameraControls::pushCamera(Level::camTempleMiddleStart);
    player.settle();
    const auto ringShown = [] { return SceneObject::find("step1r2AreaMark") != nullptr; };
    ASSERT_TRUE(ringShown());
    const float resting = Level::step1r2piece1->gameObject->position().y;
    player.tapAtOnce(Level::step1r2Area);
    player.wait(0.3f);
    EXPECT_TRUE(ringShown());
    EXPECT_GT(Level::step1r2piece1->gameObject->position().y, resting - 1);
    player.wait(1);
    EXPECT_FALSE(ringShown());
    EXPECT_LT(Level::step1r2piece1->gameObject->position().y, resting - 4);
}

} // namespace
} // namespace tolvane
