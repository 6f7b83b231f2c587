#include "levels/episode1/18/Level18.h"
#include "core/SaveBlock.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/LevelTest.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace tolvane {
namespace {

using Level = Level18;

/// A board of three targets, a switch that opens one lock here and another on a second board, a lock that turns for
/// good, the board's own surface and a stone of elsewhere. The beam's end is whatever the test puts in `hit`.
class Level18BoardTest : public LevelTest {
protected:
    Level18BoardTest() {
        for (const char* part : {"t1", "t2", "t3", "switch", "lock", "farLock", "spinning", "cutter", "elsewhere"})
            addBox(part, {0, 0, -30});
        init = [this] {
            targets = {element("t1"), element("t2"), element("t3")};
            switches = {element("switch")};
            element("spinning")->repeatMode = RepeatMode::Repeat;
        };
        onEvent = [this](InteractionEventType type) {
            if (type != InteractionEventType::Update) return;
            complete = Level::handleCutterPuzzleNeo(hit, targets, &switches, locks, element("cutter"));
            if (complete) ++completeFrames;
        };
        start();
    }

    /// Holds the beam on the part for that long.
    void rest(const char* part, float seconds) {
        hit = part ? element(part) : nullptr;
        wait(seconds);
    }
    bool lit(const char* part) { return element(part)->direction > 0 && wasStamped(element(part)); }

    ElementList targets, switches;
    std::vector<ElementList> locks{{}, {}};
    Element* hit = nullptr;
    bool complete = false;
    int completeFrames = 0;
};

TEST_F(Level18BoardTest, TheBeamThatVisitsTheTargetsInOrderCompletesTheBoardForAsLongAsItRestsOnTheLast) {
    rest("t1", 0.6f);
    rest("t2", 0.6f);
    EXPECT_FALSE(complete);
    rest("t3", 0.5f);
    EXPECT_TRUE(complete);
    EXPECT_GT(completeFrames, 20);
    for (const char* target : {"t1", "t2", "t3"}) EXPECT_TRUE(lit(target)) << target;
}

// A target counts only once the one before it has passed 0.95, about half a second of beam from rest.
TEST_F(Level18BoardTest, ATargetTooSoonOrOutOfOrderResetsTheBoard) {
    rest("t1", 0.3f);
    rest("t2", 0.1f);
    EXPECT_FALSE(lit("t2"));
    EXPECT_FALSE(lit("t1"));
    rest("t1", 0.6f);
    rest("t3", 0.1f);
    EXPECT_FALSE(complete);
    EXPECT_FALSE(lit("t1"));
}

// A switch lit between two targets keeps the first burning, so a board's diamond may come after its first target.
TEST_F(Level18BoardTest, NothingTheBoardsOwnSurfaceOrASwitchKeepsItAndAnythingElseResetsIt) {
    struct Case {
        const char* between;
        bool kept;
    };
    for (const Case& test : {Case{nullptr, true}, Case{"cutter", true}, Case{"switch", true}, Case{"elsewhere", false},
                             Case{"spinning", false}, Case{"t3", false}}) {
        rest("t1", 0.6f);
        rest(test.between, 0.3f);
        rest("t2", 0.6f);
        rest("t3", 0.1f);
        EXPECT_EQ(complete, test.kept) << (test.between ? test.between : "nothing");
        rest("elsewhere", 1.2f);
    }
}

// With two lists the switch opens all of its own; a miss shuts them again, but a lock that turns for good is never
// stamped by the board.
TEST_F(Level18BoardTest, TheSwitchOpensItsLocksUntilTheBeamMisses) {
    locks = {{element("lock"), element("farLock"), element("spinning")}, {}};
    stampNow(element("spinning"), 0.25f);
    rest("switch", 1.1f);
    EXPECT_TRUE(isAtEnd(element("switch")));
    EXPECT_TRUE(isAtEnd(element("lock")));
    EXPECT_TRUE(isAtEnd(element("farLock")));
    EXPECT_EQ(element("spinning")->direction, 0.25f);
    rest("elsewhere", 1.1f);
    EXPECT_TRUE(isAtStart(element("lock")));
    EXPECT_TRUE(isAtStart(element("switch")));
    EXPECT_EQ(element("spinning")->direction, 0.25f);

    // With a single list, switch j opens the lock j alone.
    locks = {{element("farLock"), element("lock")}};
    rest("switch", 1.1f);
    EXPECT_TRUE(isAtEnd(element("farLock")));
    EXPECT_TRUE(isAtStart(element("lock")));
}

// The boards' own table: the front boards open each other's locks, and every board ends on its last target.
TEST(Level18, TheFrontBoardsOpenEachOthersLocks) {
    const auto boards = Level::boards();
    ASSERT_EQ(boards.size(), 6u);
    const Level::Board& rightFront = boards[4];
    const Level::Board& leftFront = boards[5];
    EXPECT_EQ(&rightFront.targets, &Level::rightFrontBoardPassList);
    EXPECT_EQ(&leftFront.targets, &Level::leftFrontBoardPassList);
    ASSERT_EQ(rightFront.locks.size(), 2u);
    ASSERT_EQ(leftFront.locks.size(), 2u);
    EXPECT_EQ(rightFront.locks[0], ElementList{Level::LeftFrontBoardPassLock1});
    EXPECT_EQ(rightFront.locks[1], ElementList{Level::LeftFrontBoardPassLock2});
    EXPECT_EQ(leftFront.locks[0], ElementList{Level::rightFrontBoardPassLock1});
    EXPECT_EQ(leftFront.locks[1], (ElementList{Level::LeftFrontBoardPassLock3, Level::rightFrontBoardPassLock2}));
}

// The swing dies away like a pendulum's: it starts at the middle, is widest a quarter of a period on, and after a
// few periods no part is lit any more.
TEST(Level18, ASwingStartsWideAndDiesAway) {
    EXPECT_FLOAT_EQ(Level::swing(0), 0);
    const float period = 2 * 3.14159265f / 4.5f;
    EXPECT_GT(Level::swing(period / 4), 0.9f);
    EXPECT_LT(Level::swing(3 * period / 4), -0.5f);
    float widest = 0;
    for (float t = 4 * period; t < 5 * period; t += 0.01f) widest = std::max(widest, std::abs(Level::swing(t)));
    EXPECT_LT(widest, Level::LitAbove);
    EXPECT_LT(std::abs(Level::swing(10000)), 1e-3f);
}

TEST(Level18, AnAnswerIsExactlyItsPartsLit) {
    std::array<Element, 9> parts;
    ElementList lit;
    for (Element& part : parts) lit.push_back(&part);
    for (std::size_t i = 0; i < 9; ++i) parts[i].visible = Level::bCorrectMask[i];
    EXPECT_TRUE(Level::showsAnswer(lit, Level::bCorrectMask));
    EXPECT_FALSE(Level::showsAnswer(lit, Level::cCorrectMask));
    parts[0].visible = true;
    EXPECT_FALSE(Level::showsAnswer(lit, Level::bCorrectMask));
    for (Element& part : parts) part.visible = true;
    for (const Level::Mask* mask : {&Level::a1CorrectMask, &Level::a2CorrectMask, &Level::a3CorrectMask,
                                    &Level::bCorrectMask, &Level::cCorrectMask})
        EXPECT_FALSE(Level::showsAnswer(lit, *mask));
}

struct TapSeen {
    bool lit = false; ///< The part's lamp lit at some moment.
    float widest = 0; ///< The widest the part swung, in turns.
};

/// What the part and its lamp do in the seconds after a tap on it from the box's own view.
TapSeen afterATap(Player& player, const Element* zoom, const Element* part, const Element* lamp) {
    player.tap(zoom);
    player.tap(part);
    TapSeen seen;
    for (float waited = 0; waited < 3; waited += player.frame()) {
        seen.lit |= lamp->visible;
        seen.widest = std::max(seen.widest, std::min(part->current, 1 - part->current));
    }
    player.back();
    return seen;
}

// A tap is the shortest of flicks: it leaves the left box's vane swinging a fifth as wide as a full flick does, too
// weakly for its lamp, while the slow boxes' vanes, on their slower clock, still swing wide enough to light theirs.
TEST(Level18, ATapStirsTheLeftBoxsVaneButLightsOnlyTheSlowBoxesLamps) {
    const TempDataFolder folder;
    Player player;
    startLevel(18);
    Level::stampNow(Level::doorFrontLeft, 1);
    player.wait(3);
    player.tap(Level::templeEnterZoom, Level::secondRoomZoom);
    const TapSeen left = afterATap(player, Level::laserLeftPuzzleZoom, Level::al1, Level::a1);
    EXPECT_FALSE(left.lit);
    EXPECT_GT(left.widest, 0.1f * Level::SwingWidth);
    EXPECT_LT(left.widest, Level::LitAbove * Level::SwingWidth);
    EXPECT_TRUE(afterATap(player, Level::rightRotLasersMachineZoom, Level::bl1, Level::b1).lit);
}

void putInt(Bytes& bytes, std::size_t at, int value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

void putFloat(Bytes& bytes, std::size_t at, float value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Offsets in the block: the touch, three boxes of a length and nine start times, the counter, two flags and the
// timer.
constexpr std::size_t FirstBox = 12, SecondBox = FirstBox + 40, Timer = FirstBox + 3 * 40 + 4 + 2;

TEST(Level18, ItsBlockIs144BytesAndItsSwingsRestAfterARestore) {
    Level::alStamps.fill(Level::AtRest);
    Level::blStamps.fill(Level::AtRest);
    Level::clStamps.fill(Level::AtRest);
    Level::dInvalidateLasers = -1;
    Level::didLeftLastCutter = true;
    Bytes bytes = writtenBlock<Level>();
    ASSERT_EQ(bytes.size(), 144u);
    // A swing saved in motion was timed on a clock that begins again with the program.
    putFloat(bytes, SecondBox + 4, 3.5f);
    Level::didLeftLastCutter = false;
    readBlock<Level>(bytes);
    EXPECT_EQ(Level::blStamps[0], Level::AtRest);
    EXPECT_TRUE(Level::didLeftLastCutter);
}

// The logic reads nine start times for each box's nine parts: a block with another count is none that it wrote.
TEST(Level18, ABlockWithAnotherNumberOfPartsOrATimerBeforeTheStartIsRefused) {
    Level::dInvalidateLasers = -1;
    const Bytes fresh = writtenBlock<Level>();
    std::vector<Bytes> bad(5, fresh);
    putInt(bad[0], FirstBox, 8);
    putInt(bad[1], SecondBox, 10);
    putInt(bad[2], FirstBox, -1);
    putInt(bad[3], FirstBox, 1 << 30);
    putFloat(bad[4], Timer, -5);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_THROW(readBlock<Level>(bad[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
