#include "levels/episode2/35/Level35.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tolvane {
namespace {

using Level = Level35;

Bytes levelSave() {
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, 35);
    return writer.bytes();
}

/// Where a button stands on its board, as the board's crossings see it.
Vec2 onBoard(const Element* button, char axis) {
    return Level::GetMatchingVector2(axis, button->gameObject->position());
}

bool crosses(const ElementList& buttons, char axis, Level::Pair a, Level::Pair b) {
    const Vec2 p0 = onBoard(buttons[a[0]], axis), p1 = onBoard(buttons[a[1]], axis);
    const Vec2 q0 = onBoard(buttons[b[0]], axis), q1 = onBoard(buttons[b[1]], axis);
    if (!Level::LineIntersectionPoint(p0, p1, q0, q1)) return false;
    const Vec2 at = Level::intersectionPoint.xy();
    const auto within = [&](Vec2 u, Vec2 v) {
        if (u.x != v.x) return at.x >= std::min(u.x, v.x) - 0.01f && at.x <= std::max(u.x, v.x) + 0.01f;
        return at.y >= std::min(u.y, v.y) - 0.01f && at.y <= std::max(u.y, v.y) + 0.01f;
    };
    return within(q0, q1) && within(p0, p1);
}

TEST(Level35, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(35);
    EXPECT_EQ(CameraControls::elementCount, 246);
    EXPECT_EQ(indexOf(Level::noteRock), 0);
    EXPECT_EQ(indexOf(Level::sensorRight), 34);
    EXPECT_EQ(indexOf(Level::buttonsLeft3), 103);
    EXPECT_EQ(indexOf(Level::Cube), 134);
    EXPECT_EQ(indexOf(Level::pot18_3), 245);
    // The families are bound out of their numbers' order, and listed in it.
    std::vector<int> ivy;
    for (const Element* strand : Level::ivyCut1_List) ivy.push_back(indexOf(strand) + 1);
    EXPECT_EQ(ivy, (std::vector{50, 49, 47, 48, 24, 23, 21, 22, 19, 20}));
    std::vector<int> pieces;
    for (const ElementList* list : {&Level::puzzleJigMiddleList, &Level::puzzleJigRightList})
        for (const Element* piece : *list) pieces.push_back(indexOf(piece) + 1);
    EXPECT_EQ(pieces, (std::vector{82, 81, 80, 79, 89, 90, 88, 87}));
    EXPECT_EQ(Level::buttonsMiddleList.size(), 10u);
    EXPECT_EQ(Level::buttonsLeftList[2], Level::buttonsLeft3);
}

TEST(Level35, ItOpensAllItsQuestsInTheOrderOfItsHints) {
    const TempDataFolder folder;
    startLevel(35);
    EXPECT_TRUE(std::ranges::equal(LevelBase::openQuests, Level::quests));
}

// The boards' crossings are found where the buttons stand in the world: the first two boards on their walls in x and
// y, the third on the side wall in z and y. Laid out as their parents' names say, each board has a pairing within its
// kinds, clear of the walls, whose lines cross nowhere; and the diagonals of the second board do cross.
TEST(Level35, EachLineBoardAsLaidOutHasASolutionWithoutCrossings) {
    const TempDataFolder folder;
    startLevel(35);
    struct Case {
        const ElementList& buttons;
        std::span<const int> kinds;
        char axis;
        std::vector<Level::Pair> solution;
    };
    const Case cases[] = {
        {Level::buttonsLeftList, Level::puzzleConnectLeftTypes, 'z', {{0, 1}, {2, 3}}},
        {Level::buttonsRightList, Level::puzzleConnectRightTypes, 'z', {{0, 1}, {2, 3}, {4, 5}}},
        {Level::buttonsMiddleList, Level::puzzleConnectMiddleTypes, 'x', {{0, 1}, {2, 3}, {5, 6}, {4, 8}, {7, 9}}},
    };
    for (const Case& board : cases) {
        std::vector<int> used(board.buttons.size(), 0);
        for (const Level::Pair& pair : board.solution) {
            EXPECT_EQ(board.kinds[pair[0]], board.kinds[pair[1]]) << pair[0] << "-" << pair[1];
            EXPECT_TRUE(Level::CheckWallCollision(pair[0], pair[1], Level::blockedConnections));
            ++used[pair[0]];
            ++used[pair[1]];
            for (const Level::Pair& other : board.solution) {
                if (&other != &pair) {
                    EXPECT_FALSE(crosses(board.buttons, board.axis, pair, other));
                }
            }
        }
        EXPECT_TRUE(std::ranges::all_of(used, [](int count) { return count == 1; }));
    }
    EXPECT_TRUE(crosses(Level::buttonsRightList, 'z', {0, 5}, {1, 4}));
    // The walls stand between the two pairs that would run through the third board's middle stud.
    for (const auto& [a, b] : {std::pair{3, 8}, std::pair{8, 3}, std::pair{5, 7}, std::pair{7, 5}})
        EXPECT_FALSE(Level::CheckWallCollision(a, b, Level::blockedConnections));
}

TEST(Level35, LinesMeetOnlyWhereTheyAreNotParallel) {
    EXPECT_FALSE(Level::LineIntersectionPoint({0, 0}, {1, 1}, {0, 1}, {1, 2}));
    EXPECT_FALSE(Level::LineIntersectionPoint({0, 0}, {0, 0}, {0, 1}, {1, 2}));
    ASSERT_TRUE(Level::LineIntersectionPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_EQ(Level::intersectionPoint, (Vec3{1, 1, 0}));
    EXPECT_EQ(Level::GetMatchingVector2('x', {1, 2, 3}), (Vec2{3, 2}));
    EXPECT_EQ(Level::GetMatchingVector2('y', {1, 2, 3}), (Vec2{1, 3}));
    EXPECT_EQ(Level::GetMatchingVector2('z', {1, 2, 3}), (Vec2{1, 2}));
}

/// Opens the left temple and solves its first board by the finger, then draws the second board's two diagonals.
void crossTheSecondBoard(Player& player) {
    player.tap(Level::crossPathZoom, Level::crossLeftZoom, Level::templeLeftZoom);
    player.slide(Level::templeDoor_LeftHandle, 0.7f);
    player.waitUntil([] { return !LevelBase::isAnimating(Level::templeDoor_Left); }, "the door is open");
    player.settle();
    player.tap(Level::templeLeftEnterZoom, Level::templeLeftLeftPuzzleZoom);
    const ElementList& first = Level::buttonsLeftList;
    // A stud of the other kind drops the choice.
    player.tap(first[0], first[3]);
    player.wait(0.5f);
    EXPECT_LT(first[0]->current, Level::LitAt);
    player.tap(first[0], first[1], first[2], first[3]);
    player.settle();
    player.back();
    player.tap(Level::templeLeftRightPuzzleZoom);
    const ElementList& second = Level::buttonsRightList;
    player.tap(second[0], second[5]);
    player.wait(0.5f);
    EXPECT_EQ(Level::lasersRight.size(), 1u);
    player.tap(second[1], second[4]);
    player.wait(1.5f);
}

TEST(Level35, ANewLineTakesAwayTheLineThatItCrosses) {
    const TempDataFolder folder;
    startLevel(35);
    Player player;
    crossTheSecondBoard(player);
    EXPECT_EQ(Level::puzzleConnectRightCurrent, (std::vector{0, 1, 0, 0, 1, 0}));
    ASSERT_EQ(Level::lasersRight.size(), 1u);
    EXPECT_EQ(Level::lasersRight[0]->name, "1-4");
    EXPECT_LT(Level::buttonsRight1->current, Level::LitAt);
    EXPECT_LT(Level::buttonsRight6->current, Level::LitAt);
    EXPECT_GE(Level::buttonsRight2->current, Level::LitAt);
    // A lit stud lets go of its line.
    player.tap(Level::buttonsRight5);
    player.wait(1.5f);
    EXPECT_TRUE(Level::lasersRight.empty());
    EXPECT_EQ(Level::puzzleConnectRightCurrent, (std::vector{0, 0, 0, 0, 0, 0}));
    EXPECT_LT(Level::buttonsRight2->current, Level::LitAt);
}

// The drawn lines are not saved. A board still in play comes back dark and empty, so that a stud that shows lit
// always holds a line; a solved board keeps its lights.
TEST(Level35, ARestoreClearsTheBoardStillInPlayAndKeepsTheSolvedOne) {
    const TempDataFolder folder;
    startLevel(35);
    Player player;
    crossTheSecondBoard(player);
    const Bytes save = levelSave();
    resumeLevel(35, save);
    Loop::step();
    Loop::step();
    EXPECT_EQ(Level::puzzleConnectRightCurrent, (std::vector{0, 0, 0, 0, 0, 0}));
    for (const Element* button : Level::buttonsRightList) EXPECT_LT(button->current, Level::LitAt) << button->name;
    EXPECT_EQ(Level::puzzleConnectLeftCurrent, (std::vector{1, 1, 1, 1}));
    for (const Element* button : Level::buttonsLeftList) EXPECT_GE(button->current, Level::LitAt) << button->name;
    EXPECT_FALSE(Level::connectTwoFirst);
}

const ParticleSystem* particles(std::string_view path) {
    const SceneObject* object = SceneObject::find(path);
    return object ? object->get<ParticleSystem>() : nullptr;
}

// The falls run from the start, for their valves to stop, and one that was stopped stays so after a restore.
TEST(Level35, AStoppedFallStaysStoppedAfterARestore) {
    const TempDataFolder folder;
    startLevel(35);
    Loop::step();
    for (std::string_view fall : {"T2Waterfall/Particle System", "Waterfall35/Particle System"}) {
        ASSERT_TRUE(particles(fall)) << fall;
        EXPECT_TRUE(particles(fall)->isEmitting()) << fall;
    }
    EXPECT_TRUE(Level::waterfallRunning(true));
    LevelBase::solveQuest(Level::Quest::SolveMiddlePuzzleLeft);
    const Bytes save = levelSave();
    resumeLevel(35, save);
    Loop::step();
    Loop::step();
    EXPECT_FALSE(Level::waterfallRunning(true));
    EXPECT_FALSE(particles("T2Waterfall/Particle System")->isEmitting());
    EXPECT_FALSE(particles("T2Waterfall/Particle System (1)")->isEmitting());
    EXPECT_TRUE(particles("Waterfall35/Particle System")->isEmitting());
    // The search of the scene passes over what is switched off.
    const SceneObject* stoppedFoam = SceneObject::find("T2WaterFoam (1)");
    EXPECT_TRUE(!stoppedFoam || !stoppedFoam->active());
    ASSERT_TRUE(SceneObject::find("T2WaterFoam"));
    EXPECT_TRUE(SceneObject::find("T2WaterFoam")->active());
}

void patch(Bytes& bytes, std::size_t at, int value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST(Level35, ItsBlockHasItsLayoutAndRefusesDamage) {
    const TempDataFolder folder;
    startLevel(35);
    BinaryWriter writer;
    SaveBlock written(writer);
    Level::fields(written);
    const Bytes good = writer.bytes();
    ASSERT_EQ(good.size(), 190u);
    {
        BinaryReader reader(good);
        SaveBlock read(reader);
        EXPECT_NO_THROW(Level::fields(read));
    }
    // Offsets of the block: the two start tables, the ivy count, the chosen studs' places, the boards' flags and the
    // beams' flags.
    const std::pair<std::size_t, int> damages[] = {
        {0, 3}, {0, -1}, {4, 4}, {24, -1}, {40, 4}, {68, 10}, {72, -2}, {76, 5}, {80, 2}, {96, 9}, {140, 7}, {184, 1},
    };
    for (const auto& [at, value] : damages) {
        Bytes bad = good;
        patch(bad, at, value);
        BinaryReader reader(bad);
        SaveBlock read(reader);
        EXPECT_THROW(Level::fields(read), DataError) << "at " << at << ": " << value;
    }
}

} // namespace
} // namespace tolvane
