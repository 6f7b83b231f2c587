#include "levels/episode1/81/Level81.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Time.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace tolvane {
namespace {

using Level = Level81;

TEST(Level81, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(81);
    EXPECT_EQ(CameraControls::elementCount, 230);
    EXPECT_EQ(indexOf(Level::ico), 0);
    EXPECT_EQ(indexOf(Level::rock20), 5);
    EXPECT_EQ(indexOf(Level::pot6_4), 229);
    // The lists follow the numbers in the names, not the order of registration.
    ASSERT_EQ(Level::rockList.size(), 20u);
    EXPECT_EQ(Level::rockList.front(), Level::rock1);
    EXPECT_EQ(Level::rockList.back(), Level::rock20);
    EXPECT_EQ(Level::empP1SList.front(), Level::empP1S0);
    EXPECT_EQ(Level::empP1SList[1], Level::empP1S1);
    ASSERT_EQ(Level::empP3SList.size(), 21u);
    EXPECT_EQ(Level::empP3SList.back(), Level::empP3S20);
    EXPECT_EQ(std::ranges::find(Level::empP3SList, Level::empP3S9b), Level::empP3SList.end());
}

/// Puts the pieces of the first cube together, as the penta does.
void gatherFirstCube() {
    for (Element* part : Level::empP1PartList) LevelBase::stateSet(part, 1);
    Loop::step();
}

float distanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float along = std::clamp(dot(point - from, way) / std::max(dot(way, way), 1e-9f), 0.0f, 1.0f);
    return length(point - (from + way * along));
}

// The token starts on the first waypoint, and only the last leg of the track comes near enough to the goal to win:
// a groove passing the goal on the way elsewhere would end the cube at once.
TEST(Level81, EachTokenStartsOnItsTrackAndOnlyTheLastLegReachesTheGoal) {
    const TempDataFolder folder;
    startLevel(81);
    gatherFirstCube();
    const Level::CubePuzzle* cubes[] = {&Level::cube1, &Level::cube2, &Level::cube3};
    const Element* tokens[] = {Level::p1Token, Level::p2Token, Level::p3Token};
    for (int c = 0; c < 3; ++c) {
        const Level::CubePuzzle& cube = *cubes[c];
        const Vec3 goal = cube.goal()->gameObject->position();
        EXPECT_LT(length(tokens[c]->gameObject->position() - cube.paths[0][0]->gameObject->position()), 1e-3f)
            << "cube " << c + 1;
        for (std::size_t k = 0; k < cube.paths.size(); ++k) {
            const ElementList& segment = cube.paths[k];
            const std::size_t legs = segment.size() - 1 - (k + 1 == cube.paths.size() ? 1 : 0);
            for (std::size_t leg = 0; leg < legs; ++leg)
                EXPECT_GT(distanceToSegment(goal, segment[leg]->gameObject->position(),
                                            segment[leg + 1]->gameObject->position()),
                          Level::GoalWithin)
                    << "cube " << c + 1 << ", segment " << k << ", leg " << leg;
        }
    }
}

/// Runs frames until the cube's token stops or wins, and returns whether it won.
bool runUntilStill(const Level::CubePuzzle& cube, float seconds = 30) {
    for (float waited = 0; waited < seconds; waited += Time::Step) {
        Loop::step();
        if (cube.solved) return true;
        if (!cube.isMoving && waited > 1) return false;
    }
    return false;
}

void press(Element* button) {
    button->focused = true;
    Level::onTap();
    button->focused = false;
}

// At a fork the stone that the cube's answer names sends the token on; the other sends it into the blind way, from
// whose end it comes back to the fork and waits there for the next press.
TEST(Level81, TheRightStoneAtEachForkLeadsHomeAndTheWrongOneBackToTheFork) {
    const TempDataFolder folder;
    startLevel(81);
    gatherFirstCube();
    setUsable(Level::p1bList, true);
    Level::p1Token->visible = true;
    const ElementList* buttons[] = {&Level::p1bList, &Level::p2bList, &Level::p3bList};
    Level::CubePuzzle* cubes[] = {&Level::cube1, &Level::cube2, &Level::cube3};
    for (int c = 0; c < 3; ++c) {
        Level::CubePuzzle& cube = *cubes[c];
        for (std::size_t fork = 0; fork < 4; ++fork) {
            const int right = Level::solutions[std::size_t(c)][fork];
            if (fork == 1) {
                press((*buttons[c])[std::size_t(1 - right)]);
                EXPECT_FALSE(runUntilStill(cube)) << "cube " << c + 1;
                EXPECT_EQ(cube.currentPath, 2) << "back at the fork that ends the first segment";
                EXPECT_EQ(cube.currentPoint, int(cube.paths[2].size()) - 1);
            }
            press((*buttons[c])[std::size_t(right)]);
            const bool won = runUntilStill(cube);
            EXPECT_EQ(won, fork == 3) << "cube " << c + 1 << ", fork " << fork;
            if (!won) {
                EXPECT_EQ(cube.currentPath, int(2 * fork + 2));
            }
        }
        EXPECT_TRUE(cube.solved);
    }
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolveCube1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolveCube2));
}

// The engine's clock runs in fixed steps, so the turn on the spot is the same at any frame rate of the display: 90
// degrees take 40 steps, after which the token is within the 3 degrees that let it go on.
TEST(Level81, AtATurningPointTheTokenTurnsBeforeItMovesOn) {
    const TempDataFolder folder;
    startLevel(81);
    gatherFirstCube();
    Level::CubePuzzle& cube = Level::cube1;
    cube.isMoving = true;
    cube.currentPath = 2;
    cube.currentPoint = 2;
    SceneObject& token = *Level::p1Token->gameObject;
    token.setPosition(Level::empP1S1->gameObject->position());
    const Quat bearing = Level::empP1S2->gameObject->rotation();
    token.setRotation(bearing * Quat::angleAxis(90, Vec3::forward));
    int turning = 0;
    for (int event = 0; event < 60; ++event) {
        const Vec3 before = token.position();
        Level::runCube(InteractionEventType::Update, Level::p1Token, Level::p1bList, cube, Level::cube1RotationPoints);
        if (!cube.ballRotating) {
            EXPECT_GT(length(token.position() - before), 0) << "it moves on once turned";
            break;
        }
        EXPECT_EQ(token.position(), before) << "it stands while it turns";
        ++turning;
    }
    EXPECT_EQ(turning, 40);
}

void putInt(Bytes& bytes, std::size_t at, int value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Offsets in the block: three tilts, then each cube's segment count, its waypoints, its four answers and its place;
// the three lists of turning points follow.
constexpr std::size_t Cube1 = 12, Cube1Answers = Cube1 + 4 + 28 * 4, Cube1Path = Cube1Answers + 20;
constexpr std::size_t Cube2 = Cube1 + 148, Cube3 = Cube2 + 156, Turns = Cube3 + 164;

TEST(Level81, ItsBlockIs608BytesAndReadsBackAsItWasWritten) {
    const TempDataFolder folder;
    startLevel(81);
    const Bytes fresh = writtenBlock<Level>();
    ASSERT_EQ(fresh.size(), 608u);
    int segments = 0;
    std::memcpy(&segments, fresh.data() + Cube3, 4);
    EXPECT_EQ(segments, 9);
    ASSERT_TRUE(readsBack<Level>(fresh));
    EXPECT_EQ(writtenBlock<Level>(), fresh);
}

// The tracks are written without the length of each segment, and the level reads its places and answers as indices:
// a block whose track, turning points or places are not those of this level is refused.
TEST(Level81, ABlockWithAnotherTrackOrAPlaceOffItIsRefused) {
    const TempDataFolder folder;
    startLevel(81);
    const Bytes fresh = writtenBlock<Level>();
    struct Damage {
        std::size_t at;
        int value;
        const char* what;
    };
    const Damage damages[] = {
        {Cube1, 8, "a segment fewer"},
        {Cube2, -1, "no track"},
        {Cube1 + 4, indexOf(Level::camMain), "a waypoint that is another element"},
        {Cube1 + 4, 1000, "an element past the table"},
        {Cube1Answers, 5, "another number of forks"},
        {Cube1Answers + 4, 2, "an answer that is no button"},
        {Cube1Path, 9, "a segment past the track"},
        {Cube1Path + 4, 4, "a waypoint past its segment"},
        {Turns, 5, "a turning point fewer"},
        {Turns + 4, indexOf(Level::empP1S2), "another turning point"},
    };
    for (const Damage& damage : damages) {
        Bytes bad = fresh;
        putInt(bad, damage.at, damage.value);
        EXPECT_FALSE(readsBack<Level>(bad)) << damage.what;
    }
    EXPECT_TRUE(readsBack<Level>(fresh));
}

} // namespace
} // namespace tolvane
