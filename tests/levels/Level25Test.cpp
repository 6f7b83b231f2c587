/*
 * Checks the rules of Level25, mostly by passing plain values to its static functions, so those
 * tests need no running level. The board tests shift a panel's layouts round the stops and ask the
 * checker about the result at a chosen stop. The slider and turn tests work through tables of
 * numbers, with midpoints and whole turns among them. The last test works on the level's static
 * fields instead: it writes them to a block, resets them, reads the block back, and then expects
 * damaged copies to be refused.
 */
#include "levels/episode2/25/Level25.h"

#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "tests/support/SaveBlocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace tolvane {
namespace {

using Level = Level25;
using Layout = Level::Layout;

// An entry added, dropped or moved shifts the position of those after it. The count and six
// samples spread over the table catch such a shift without listing all 338 entries, and the last
// one is also checked to point at its own field.
TEST(Level25, ItsObjectsAreBoundInTheOrderOfItsSave) {
    const auto& table = Level::bindings;
    ASSERT_EQ(table.size(), 338u);
    const auto at = [&](std::size_t k) { return std::string_view(table[k].path); };
    EXPECT_EQ(at(0), "gravityRoom4BackZoom");
    EXPECT_EQ(at(71), "empty89.columnFloorRotate1");
    EXPECT_EQ(at(244), "empColumnFloor1Rotate");
    EXPECT_EQ(at(263), "pyramidLevel4");
    EXPECT_EQ(at(300), "pot6_1");
    EXPECT_EQ(at(337), "bar0");
    EXPECT_EQ(table[337].field, &Level::bar0);
}

// Layout s lands on stop (s + by) modulo the count, so with three layouts and a shift of 1,
// layouts 0, 1 and 2 land on stops 1, 2 and 0. The cyclic order is kept.
Level::Layouts rotated(std::span<const Layout> layouts, int by) {
    Level::Layouts out(layouts.size());
    for (std::size_t s = 0; s < layouts.size(); ++s) out[(s + std::size_t(by)) % layouts.size()] = layouts[s];
    return out;
}

// The checker takes the layout on show as well as the whole board. Taking it from the board at the
// same stop keeps the two in agreement; the stop must lie within the board.
bool solved(const Level::Layouts& board, std::span<const Layout> hints, int stop) {
    return Level::CheckBoardSolution(board, hints, board[std::size_t(stop)], stop);
}

// Each floor is opened by the layouts that a panel shows, in its order from any stop; floors 2 and 3 answer each
// other's panels.
TEST(Level25, AFloorOpensWithAPanelsLayoutsInTheirOrderFromAnyStop) {
    for (int by = 0; by < 3; ++by)
        for (int stop = 0; stop < 3; ++stop)
            EXPECT_TRUE(solved(rotated(Level::floor1HintLayouts, by), Level::floor1HintLayouts, stop))
                << "shifted by " << by << ", at stop " << stop;
    for (int by = 0; by < 4; ++by) {
        // A shift of by puts the first layout on stop by, so this asks with the panel's first
        // layout on show. The next line walks the stops backwards instead: a shift of 1 is asked
        // at stop 2, where layout 1 lies.
        EXPECT_TRUE(solved(rotated(Level::floor3HintLayouts, by), Level::floor3HintLayouts, by));
        EXPECT_TRUE(solved(rotated(Level::floor2HintLayouts, by), Level::floor2HintLayouts, 3 - by));
    }

    struct Case {
        const char* what;
        Level::Layouts board;
        std::span<const Layout> hints;
    };
    Level::Layouts reversed(Level::floor1HintLayouts, Level::floor1HintLayouts + 3);
    // Among three layouts a swap of two reverses the cycle: 0, 2, 1 is no rotation of 0, 1, 2, so
    // no starting stop can excuse it.
    std::swap(reversed[1], reversed[2]);
    Level::Layouts oneOff(Level::floor3HintLayouts, Level::floor3HintLayouts + 4);
    // The changed stone lies on stop 2, yet the board has to fail at each of its four stops, so a
    // checker that looked just at the layout on show would be caught.
    oneOff[2][0] = 1;
    const Case unsolved[] = {
        {"an empty board", Level::Layouts(3), Level::floor1HintLayouts},
        {"the rows in the wrong order", reversed, Level::floor1HintLayouts},
        {"one stone off at a later stop", oneOff, Level::floor3HintLayouts},
        {"the middle floor against its own panel", rotated(Level::floor2HintLayouts, 0), Level::floor3HintLayouts},
    };
    for (const Case& c : unsolved)
        for (int stop = 0; stop < int(c.board.size()); ++stop)
            EXPECT_FALSE(solved(c.board, c.hints, stop)) << c.what << ", at stop " << stop;
}

// A stone answers the stop that the slider settles at, which is the layout that the stones show; rounding down, a
// slider let go at 0.65 on its way to its third stop would change the second stop's layout unseen.
TEST(Level25, AStoneChangesTheLayoutOfTheStopThatTheSliderSettlesAt) {
    struct Case {
        float value;
        int stops, stop;
    };
    // The value is scaled by one less than the count of stops and goes to the nearest: 0.74 * 2 =
    // 1.48 gives 1, 0.76 * 2 = 1.52 gives 2, and 0.65 * 3 = 1.95 gives 2. The last two cases hold
    // values beyond the ends to the first and last stop.
    const Case cases[] = {{0, 3, 0},     {0.5f, 3, 1},     {1, 3, 2},        {0.74f, 3, 1},
                          {0.76f, 3, 2}, {1 / 3.0f, 4, 1}, {2 / 3.0f, 4, 2}, {0.65f, 4, 2},
                          {0.99f, 4, 3}, {1.2f, 4, 3},     {-0.1f, 4, 0}};
    for (const Case& c : cases) EXPECT_EQ(Level::stopIndex(c.value, c.stops), c.stop) << c.value;
    // Every stop that a slider has falls to its own layout.
    for (int stops : {3, 4}) {
        const Hotspots spots = LevelBase::regularHotspots(stops - 1);
        for (int s = 0; s < stops; ++s) EXPECT_EQ(Level::stopIndex(spots[std::size_t(s)].position, stops), s);
    }
}

TEST(Level25, ALetGoLevelSettlesOnTheNearestQuarterAndMidpointsGoToTheEvenOne) {
    struct Case {
        float turn, settled;
    };
    for (const Case& c : {Case{0.62f, 0.5f}, Case{0.625f, 0.5f}, Case{0.875f, 1}, Case{0.125f, 0}, Case{0.375f, 0.5f},
                          Case{-0.3f, -0.25f}, Case{2.1f, 2}})
        EXPECT_FLOAT_EQ(Level::settledTurn(c.turn), c.settled) << c.turn;

    // A quarter turn a second: from 0.62 to a half in 0.48 s.
    float turn = 0.62f;
    int frames = 0;
    // The exact comparison relies on the last step landing on the target and not passing it. The
    // way of 0.12 takes 28.8 steps of 0.25 / 60, hence 29 frames; the cap of 200 ends the loop if
    // the target is missed.
    for (; turn != 0.5f && frames < 200; ++frames) turn = Level::settleStep(turn, 1.0f / 60);
    EXPECT_EQ(frames, 29);
}

TEST(Level25, TheClimbEntersTheFirstLevelAtAHalfTurnOverLevelsAtHome) {
    struct Case {
        std::array<float, 4> targets;
        int to;
    };
    // Levels are looked at from the first: one at home is passed, a half turn ends the search, and
    // another turn gives -1, as the quarter turn does before the half in the last case. Levels
    // after the half do not matter. With the first three at home the fourth must be at home too,
    // which gives 3, and a half turn there gives -1. Whole turns such as -1 and 2 count as home,
    // and so does 0.02.
    const Case cases[] = {
        {{0, 0.5f, 0.25f, 0.75f}, 1}, {{0, 0, 0, 0}, 3},     {{0, 0, 0.5f, 0}, 2},  {{1, -1, 2, 0.02f}, 3},
        {{0.5f, 0.5f, 0, 0}, 0},      {{0.3f, 0, 0, 0}, -1}, {{0, 0, 0, 0.5f}, -1}, {{0, 0.25f, 0.5f, 0}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level::climbTo(c.targets), c.to)
            << c.targets[0] << " " << c.targets[1] << " " << c.targets[2] << " " << c.targets[3];
}

TEST(Level25, TheThirdNotesSecretWantsTheSecondLevelJustOffHomeAndTheOthersHome) {
    // Home is measured round the circle, so 0.995 and 0.005 are both near enough. The second level
    // passes at 0.04 and 0.045 but fails at 0.06 and at exact home.
    EXPECT_TRUE(Level::secretHeld(std::array<float, 4>{0, 0.04f, 0, 0.995f}));
    EXPECT_TRUE(Level::secretHeld(std::array<float, 4>{1, 0.045f, 0.005f, 0}));
    EXPECT_FALSE(Level::secretHeld(std::array<float, 4>{0, 0.04f, 0, 0.75f}));
    EXPECT_FALSE(Level::secretHeld(std::array<float, 4>{0, 0.06f, 0, 0}));
    EXPECT_FALSE(Level::secretHeld(std::array<float, 4>{0, 0, 0, 0}));
}

// Copying bytes avoids an unaligned write, since an offset such as 461 is no multiple of four.
void put(Bytes& bytes, std::size_t at, std::int32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

void read(const Bytes& bytes) {
    BinaryReader reader(bytes);
    SaveBlock block(reader);
    Level::fields(block);
}

// The fields are static and outlive a test, so they are reset before the fresh block is taken and
// again before the played one is read; otherwise the values could be left over from the writing.
TEST(Level25, ItsBlockReadsBackAsWrittenAndADamagedOneIsRefused) {
    Level::resetState();
    const Bytes fresh = blockOf<Level>();
    ASSERT_EQ(fresh.size(), 505u);

    Level::floor2BoardLayouts[3][8] = 1;
    Level::templeRotationTarget[1] = -0.75f;
    Level::isGravMachine2Enabled = true;
    Level::pieceCheckTwo = false;
    Level::timer = 12;
    const Bytes played = blockOf<Level>();
    Level::resetState();
    read(played);
    EXPECT_EQ(Level::floor2BoardLayouts[3][8], 1);
    EXPECT_EQ(Level::templeRotationTarget[1], -0.75f);
    EXPECT_TRUE(Level::isGravMachine2Enabled);
    EXPECT_FALSE(Level::pieceCheckTwo);
    EXPECT_EQ(Level::timer, -1) << "the secret's hold starts again";

    // Offsets: floor 1's count of stops, its first layout's length and first stone; floor 2's count; the turns' count.
    constexpr std::size_t Stops1 = 0, Cells1 = 4, FirstStone = 8, Stops2 = 124, Turns = 461;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // Each layout takes 40 bytes, a length and nine stones of four bytes each, so floor 1 fills 4
    // + 3 * 40 = 124 bytes and floor 2 starts there.
    const Case cases[] = {
        {"a floor with a stop more", [](Bytes& b) { put(b, Stops1, 4); }},
        {"a floor that is absent", [](Bytes& b) { put(b, Stops2, -1); }},
        {"a layout of ten stones", [](Bytes& b) { put(b, Cells1, 10); }},
        {"a stone raised twice", [](Bytes& b) { put(b, FirstStone, 2); }},
        {"a pyramid of five levels", [](Bytes& b) { put(b, Turns, 5); }},
        {"a block cut short", [](Bytes& b) { b.pop_back(); }},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps one damage from hiding another.
        Bytes damaged = fresh;
        c.damage(damaged);
        EXPECT_THROW(read(damaged), DataError) << c.what;
    }
}

} // namespace
} // namespace tolvane
