/*
 * Pins down the conventions of vectors, rotations and random numbers that other code relies on:
 * handedness, order of turns, ranges of angles, exact arrival and order of draws. Most
 * expectations are worked numbers; rotations from directions are tried on random turns. The death
 * tests show which expressions a generator refuses.
 */
#include "engine/math/Random.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

TEST(MathTest, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_EQ(cross(Vec3::right, Vec3::up), Vec3::forward);
    EXPECT_TRUE(isNear(Quat::euler(0, 90, 0) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(isNear(Quat::euler(90, 0, 0) * Vec3::forward, Vec3::down));
    EXPECT_TRUE(isNear(Quat::euler(0, 0, 90) * Vec3::right, Vec3::up));
    // About Z, {1, 2, 3} becomes {-2, 1, 3}; about X that becomes {-2, -3, 1}; about Y, {1, -3,
    // 2}. Another order gives another result.
    EXPECT_TRUE(isNear(Quat::euler(90, 90, 90) * Vec3{1, 2, 3}, {1, -3, 2}));
}

TEST(MathTest, EulerAnglesReadBackInTheirUsualRanges) {
    // Angles read back from 0 up to 360, and a pitch past the vertical becomes a half turn of the
    // other two. Looking straight down or up, yaw and roll share an axis, so roll reads 0 and yaw
    // takes both: 50 - 20 = 30 at 90, 50 + 20 = 70 at -90.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 200, 300}, {10, 200, 300}}, {{-10, -20, -30}, {350, 340, 330}}, {{120, 0, 0}, {60, 180, 180}},
        {{90, 50, 20}, {90, 30, 0}},      {{-90, 50, 20}, {270, 70, 0}},      {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_TRUE(isNear(Quat::euler(given).eulerAngles(), read, 0.01f));
}

TEST(MathTest, RotationsAreFoundFromDirections) {
    Random random;
    for (int i = 0; i < 100; ++i) {
        const Quat turn = Quat::euler(Vec3(random.inUnitBall()) * 360);
        const Vec3 ahead = turn * Vec3::forward;
        EXPECT_TRUE(nearlyEqual(Quat::lookRotation(ahead, turn * Vec3::up), turn));
        EXPECT_TRUE(isNear(Quat::fromTo(Vec3::up, ahead) * Vec3::up, ahead));
        // Opposite directions leave the axis open; any perpendicular one will do.
        EXPECT_TRUE(isNear(Quat::fromTo(ahead, -ahead) * ahead, -ahead));
    }
    EXPECT_TRUE(isNear(Quat::lookRotation(Vec3::up) * Vec3::forward, Vec3::up));
}

TEST(MathTest, MovementsLandExactlyAndBlendsClamp) {
    const Vec3 goal{0.1f, 0.7f, -0.3f};
    const Quat start = Quat::euler(0, 350, 0), end = Quat::euler(0, 30, 0);
    Vec3 position;
    Quat rotation = start;
    // More than enough: the way of about 0.768 takes 60 moves and the 40 degrees take 58 turns.
    // The rest must stay exactly on the goal.
    for (int i = 0; i < 100; ++i) {
        position = moveTowards(position, goal, 0.013f);
        rotation = rotateTowards(rotation, end, 0.7f);
    }
    EXPECT_EQ(position, goal);
    EXPECT_EQ(rotation, end);
    EXPECT_EQ(lerp(Vec3::one, goal, 1.5f), goal);
    EXPECT_EQ(slerp(start, end, -1), start);
    // The short way from 350 to 30 is 40 degrees, and three quarters of it lead to 380, which
    // reads as 20.
    EXPECT_NEAR(slerp(start, end, 0.75f).eulerAngles().y, 20, 1e-3);
    EXPECT_EQ(normalized(Vec3::zero), Vec3::zero);
    EXPECT_EQ(deltaAngle(350, 10), 20);
    EXPECT_EQ(wrap(-0.25f, 1), 0.75f);
}

TEST(MathTest, ASeedRepeatsItsNumbers) {
    Random first(7), second(7), other(8);
    EXPECT_EQ(std::uint32_t(first.next()), std::uint32_t(second.next()));
    EXPECT_EQ(int(first.below(1000)), int(second.below(1000)));
    EXPECT_NE(std::uint32_t(Random(7).next()), std::uint32_t(other.next()));
}

// Several numbers drawn at once come in the order of the spans or coordinates, as one statement each would give them.
TEST(MathTest, SeveralNumbersAreDrawnInTheirOrder) {
    Random together(5), apart(5);
    const auto [first, second, third] = together.ranges({{0, 1}, {10, 20}, {-5, -4}});
    const Vec3 box = together.inBox(Vec3{0, 1, 2}, Vec3{1, 2, 3});
    // Each initializer is a full expression of its own, so these draws have a fixed order and are
    // allowed.
    const float one = apart.range(0, 1), two = apart.range(10, 20), three = apart.range(-5, -4);
    const float x = apart.range(0, 1), y = apart.range(1, 2), z = apart.range(2, 3);
    EXPECT_EQ(std::vector({first, second, third, box.x, box.y, box.z}), std::vector({one, two, three, x, y, z}));
}

// Which of two draws in one expression comes first is the compiler's choice, so the program refuses to go on. The rule
// is one draw a statement, so a draw within the bounds of another is refused too, though its order is fixed.
TEST(MathTestDeathTest, TwoDrawsInOneExpressionStopTheProgram) {
    Random random;
    const auto sum = [&] { return random.range(0, 1) + random.range(0, 1); };
    const auto pair = [&] { return std::pair<float, float>(random.range(0, 1), random.range(0, 1)); };
    const auto nested = [&]() -> float { return random.range(0, random.range(1, 2)); };
    // The expression runs in a child process, so the generator here is untouched and can still be
    // used below.
    EXPECT_DEATH(sum(), "MathTest.cpp:[0-9]+ draws a random number while the one drawn at .*MathTest.cpp:[0-9]+ waits");
    EXPECT_DEATH(pair(), "waits to be used");
    EXPECT_DEATH(random.inBox(Vec2{}, Vec2{random.range(0, 1), 1}), "waits to be used");
    EXPECT_DEATH(nested(), "waits to be used");
    // The allowed form of the nested draw: the bound gets a name in its own statement first.
    const float bound = random.range(1, 2);
    EXPECT_LE(float(random.range(0, bound)), bound);
}

} // namespace
} // namespace engine
