#include "levels/episode1/82/Level82.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/LevelTest.h"
#include "tests/support/OnScreen.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>

namespace tolvane {
namespace {

using Level = Level82;
using Track = Level::Track;
using GridStep = std::array<int, 2>;

/// The point that a whole step along the grid leads to from a point, or -1 where no line goes that way.
int stepFrom(const Track& track, int point, GridStep way) {
    for (int line : track.pointLines[std::size_t(point)]) {
        const auto [a, b] = track.linePoints[std::size_t(line)];
        const int other = a == point ? b : a;
        const GridStep from = Level::cell(track.numbers[std::size_t(point)]),
                       to = Level::cell(track.numbers[std::size_t(other)]);
        if (to[0] - from[0] == way[0] && to[1] - from[1] == way[1]) return other;
    }
    return -1;
}

constexpr std::array<GridStep, 4> ways{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// The shortest run of whole steps that brings both tokens of a board home: the dragged token takes the line that
/// goes the drag's way, and the other one follows where a line of its own goes the same way.
std::vector<GridStep> solve(const Level::Graph& top, const Level::Graph& bottom) {
    using State = std::pair<int, int>;
    std::map<State, std::pair<State, GridStep>> cameFrom;
    const State start{top.start, bottom.start}, goal{top.end, bottom.end};
    std::queue<State> open;
    open.push(start);
    cameFrom[start] = {start, {}};
    while (!open.empty()) {
        const State here = open.front();
        open.pop();
        for (const GridStep way : ways) {
            const int t = stepFrom(top.track, here.first, way), b = stepFrom(bottom.track, here.second, way);
            if (t == -1 && b == -1) continue;
            const State next{t == -1 ? here.first : t, b == -1 ? here.second : b};
            if (cameFrom.try_emplace(next, here, way).second) open.push(next);
        }
    }
    std::vector<GridStep> moves;
    if (!cameFrom.contains(goal)) return moves;
    for (State at = goal; at != start; at = cameFrom[at].first) moves.insert(moves.begin(), cameFrom[at].second);
    return moves;
}

TEST(Level82, EveryLineOfTheTracksIsOneCellLong) {
    for (const Level::Graph* graph : Level::graphs()) {
        const Track& track = graph->track;
        ASSERT_EQ(track.numbers.size(), track.pointLines.size());
        for (std::size_t line = 0; line < track.linePoints.size(); ++line) {
            const auto [a, b] = track.linePoints[line];
            const GridStep ca = Level::cell(track.numbers[std::size_t(a)]),
                           cb = Level::cell(track.numbers[std::size_t(b)]);
            EXPECT_EQ(std::abs(ca[0] - cb[0]) + std::abs(ca[1] - cb[1]), 1) << "line " << line;
            // Each line is listed at both its ends.
            for (int end : {a, b}) EXPECT_TRUE(std::ranges::count(track.pointLines[std::size_t(end)], int(line)));
        }
    }
}

TEST(Level82, EachBoardIsSolvedByWholeSteps) {
    const std::array<std::size_t, 3> shortest{13, 8, 16};
    for (std::size_t i = 0; i < Level::pairs.size(); ++i)
        EXPECT_EQ(solve(Level::pairs[i].top, Level::pairs[i].bottom).size(), shortest[i]) << "board " << i + 1;
}

// The walk is kept as a point or a line, and a token first let go is put on the point it stands on: a token that the
// scene sets off its point would jump there, and its first drag would cut across to its line.
TEST(Level82, EachTokenStartsOnItsStartPoint) {
    const TempDataFolder folder;
    startLevel(82);
    for (const Level::Pair& pair : Level::pairs)
        for (auto [token, graph] : {std::pair{pair.upper, &pair.top}, std::pair{pair.lower, &pair.bottom}})
            EXPECT_LT(distance(token->gameObject->position(),
                               graph->empties[std::size_t(graph->start)]->gameObject->position()),
                      Level::ArrivalDistance)
                << token->gameObject->name;
}

/// One board's two tracks laid out on the grid, a cell 2 wide, under a frame whose up and forward axes the drags
/// follow.
class ForkTest : public LevelTest {
protected:
    static constexpr float Cell = 2;

    void layOut(const Level::Graph& top, const Level::Graph& bottom) {
        addBox("board", {0, 0, 30}, {});
        for (const auto& [graph, name] : {std::pair{&top, "top"}, std::pair{&bottom, "bottom"}}) {
            for (int number : graph->track.numbers) {
                const auto [column, row] = Level::cell(number);
                addBox(std::string("board.") + name + std::to_string(number),
                       {float(column) * Cell, float(row) * Cell, name[0] == 't' ? 0.f : 10.f}, {});
            }
            addBox(std::string("board.") + name + "Token", {}, {0.5f, 0.5f, 0.5f});
        }
        init = [this, &top, &bottom] {
            for (auto [graph, name, list] : {std::tuple{&top, "top", &topPoints}, {&bottom, "bottom", &bottomPoints}}) {
                list->clear();
                for (int number : graph->track.numbers)
                    list->push_back(element(std::string("board.") + name + std::to_string(number)));
            }
        };
        start();
        topToken = element("board.topToken");
        bottomToken = element("board.bottomToken");
        topWalk = {top.start, -1, top.start, {}};
        bottomWalk = {bottom.start, -1, bottom.start, {}};
        put(topToken, topPoints, top.start);
        put(bottomToken, bottomPoints, bottom.start);
    }
    static void put(Element* token, const ElementList& points, int point) {
        token->gameObject->setPosition(points[std::size_t(point)]->gameObject->position());
    }
    static Vec3 worldWay(GridStep way) { return {float(way[0]) * Cell, float(way[1]) * Cell, 0}; }

    /// Drags the upper token by `movement`, pushing the lower one as the level does.
    Vec3 dragTop(const Track& top, const Track& bottom, Vec3 movement) {
        Vec3 moved, followed;
        topWalk.iClosest =
            Level::dragAlongFork(topPoints, topToken, top, movement, topWalk.iPoint, topWalk.iLine, moved);
        if (!nearlyEqual(moved, Vec3{}))
            bottomWalk.iClosest = Level::dragAlongFork(bottomPoints, bottomToken, bottom, moved, bottomWalk.iPoint,
                                                       bottomWalk.iLine, followed);
        return moved;
    }

    /// The same with the roles exchanged.
    Vec3 dragBottom(const Track& top, const Track& bottom, Vec3 movement) {
        Vec3 moved, followed;
        bottomWalk.iClosest = Level::dragAlongFork(bottomPoints, bottomToken, bottom, movement, bottomWalk.iPoint,
                                                   bottomWalk.iLine, moved);
        if (!nearlyEqual(moved, Vec3{}))
            topWalk.iClosest =
                Level::dragAlongFork(topPoints, topToken, top, moved, topWalk.iPoint, topWalk.iLine, followed);
        return moved;
    }

    ElementList topPoints, bottomPoints;
    Element *topToken = nullptr, *bottomToken = nullptr;
    Level::Walk topWalk, bottomWalk;
};

TEST_F(ForkTest, TheWholeStepsBringBothTokensHome) {
    for (std::size_t i = 0; i < Level::pairs.size(); ++i) {
        SCOPED_TRACE("board " + std::to_string(i + 1));
        const Level::Pair& pair = Level::pairs[i];
        parts.clear();
        addCamera("camMain", {});
        layOut(pair.top, pair.bottom);
        // A step of a cell in small drags, as a finger makes it, driving whichever token has a line that way.
        for (const GridStep way : solve(pair.top, pair.bottom)) {
            const bool topLeads = stepFrom(pair.top.track, topWalk.iPoint, way) != -1;
            for (int part = 0; part < 8; ++part) {
                if (topLeads)
                    dragTop(pair.top.track, pair.bottom.track, worldWay(way) * 0.125f);
                else
                    dragBottom(pair.top.track, pair.bottom.track, worldWay(way) * 0.125f);
            }
        }
        EXPECT_EQ(topWalk.iPoint, pair.top.end);
        EXPECT_EQ(bottomWalk.iPoint, pair.bottom.end);
        EXPECT_EQ(topWalk.iClosest, pair.top.end);
        EXPECT_EQ(bottomWalk.iClosest, pair.bottom.end);
    }
}

TEST_F(ForkTest, ATokenFollowsOnlyTheDragsComponentAlongItsLine) {
    const Level::Pair& pair = Level::pairs[0];
    layOut(pair.top, pair.bottom);
    const Track &top = pair.top.track, &bottom = pair.bottom.track;
    const Vec3 home = topToken->gameObject->position();

    // Upper token on point 1 (number 4, column 3 of row 0): its only line runs up the grid. A drag across it, or away
    // from it, takes no line: nothing moves, the other token stays, and the token's own point is reported.
    for (const Vec3 away : {Vec3{Cell, 0, 0}, Vec3{-Cell, 0, 0}, Vec3{0, -Cell, 0}, Vec3{0, 0, Cell}}) {
        EXPECT_TRUE(nearlyEqual(dragTop(top, bottom, away), Vec3{}));
        EXPECT_EQ(topWalk.iClosest, pair.top.start);
        EXPECT_EQ(topWalk.iPoint, pair.top.start);
        EXPECT_EQ(topWalk.iLine, -1);
    }
    EXPECT_EQ(bottomWalk.iPoint, pair.bottom.start);

    // A slanting drag moves it only by its share along the line.
    const Vec3 moved = dragTop(top, bottom, Vec3{0.3f, 0.4f, 0});
    EXPECT_NEAR(moved.y, 0.4f, 1e-5f);
    EXPECT_NEAR(moved.x, 0, 1e-5f);
    EXPECT_EQ(topWalk.iLine, 4);
    // Back against the line's way it returns towards its point, and it never passes a point in one step.
    dragTop(top, bottom, Vec3{0, -5 * Cell, 0});
    EXPECT_TRUE(nearlyEqual(topToken->gameObject->position(), home));
    EXPECT_EQ(topWalk.iPoint, pair.top.start);
    dragTop(top, bottom, Vec3{0, 5 * Cell, 0});
    EXPECT_EQ(topWalk.iPoint, 5);
}

TEST_F(ForkTest, AtAForkTheLineNearestTheDragIsTaken) {
    // Board 2's upper token, on point 1 (number 2), has lines to the left, to the right and up.
    const Level::Pair& pair = Level::pairs[1];
    layOut(pair.top, pair.bottom);
    struct Case {
        Vec3 drag;
        int line;
    };
    for (const Case& c : {Case{{-1, 0.2f, 0}, 0}, Case{{1, 0.3f, 0}, 1}, Case{{0.2f, 1, 0}, 9}}) {
        topWalk = {1, -1, 1, {}};
        put(topToken, topPoints, 1);
        Vec3 moved;
        Level::dragAlongFork(topPoints, topToken, pair.top.track, c.drag * 0.1f, topWalk.iPoint, topWalk.iLine, moved);
        EXPECT_EQ(topWalk.iLine, c.line);
        EXPECT_EQ(topWalk.iPoint, -1);
    }
}

TEST_F(ForkTest, ATokenThatHasHardlyLeftAForkCanStillTakeAnotherBranch) {
    // A finger that twitches up as it presses carries the token a hair's breadth up the upward groove; the drag to the
    // right that follows must still take the right-hand one, rather than pressing the token across its groove.
    const Level::Pair& pair = Level::pairs[1];
    layOut(pair.top, pair.bottom);
    const Vec3 fork = topToken->gameObject->position();
    Vec3 moved;
    Level::dragAlongFork(topPoints, topToken, pair.top.track, {0, 0.01f, 0}, topWalk.iPoint, topWalk.iLine, moved);
    ASSERT_EQ(topWalk.iLine, 9);
    Level::dragAlongFork(topPoints, topToken, pair.top.track, {0.2f, 0, 0}, topWalk.iPoint, topWalk.iLine, moved);
    EXPECT_EQ(topWalk.iLine, 1);
    EXPECT_TRUE(nearlyEqual(topToken->gameObject->position(), fork + Vec3{0.2f, 0, 0}));
    // Back at the fork with no groove the drag's way, it is reported on its point.
    put(topToken, topPoints, 1);
    topWalk = {-1, 9, 1, {}};
    EXPECT_EQ(
        Level::dragAlongFork(topPoints, topToken, pair.top.track, {0, 0, 0.2f}, topWalk.iPoint, topWalk.iLine, moved),
        1);
    EXPECT_EQ(topWalk.iPoint, 1);
    put(topToken, topPoints, 1);
    topWalk = {1, -1, 1, {}};
    Level::dragAlongFork(topPoints, topToken, pair.top.track, {0.2f, 0, 0}, topWalk.iPoint, topWalk.iLine, moved);
    // Once well along a groove, a drag across it moves nothing and keeps it there.
    Level::dragAlongFork(topPoints, topToken, pair.top.track, {0, 0.3f, 0}, topWalk.iPoint, topWalk.iLine, moved);
    EXPECT_EQ(topWalk.iLine, 1);
    EXPECT_TRUE(nearlyEqual(moved, Vec3{}));
}

TEST_F(ForkTest, ARestoredTokenIsLetGoWhereItsWalkLeftIt) {
    // After a restore the level knows only the walk: a token on a point is let go there, and one on a line at the
    // nearer end of it, not back on its start.
    const Level::Pair& pair = Level::pairs[0];
    layOut(pair.top, pair.bottom);
    dragTop(pair.top.track, pair.bottom.track, Vec3{0, 5 * Cell, 0});
    ASSERT_EQ(topWalk.iPoint, 5);
    const Level::Graph onPoint{topPoints, pair.top.track, pair.top.start, pair.top.end, {5, -1, pair.top.start, {}}};
    EXPECT_EQ(Level::closestOf(onPoint, topToken), 5);

    dragTop(pair.top.track, pair.bottom.track, Vec3{0, -0.3f * Cell, 0});
    ASSERT_EQ(topWalk.iLine, 4);
    const Level::Graph nearFive{topPoints, pair.top.track, pair.top.start, pair.top.end, {-1, 4, pair.top.start, {}}};
    EXPECT_EQ(Level::closestOf(nearFive, topToken), 5);
    dragTop(pair.top.track, pair.bottom.track, Vec3{0, -0.5f * Cell, 0});
    EXPECT_EQ(Level::closestOf(nearFive, topToken), 1);
}

/// A lock's disk and pieces, touched by the finger.
class LockTest : public LevelTest {
protected:
    LockTest() {
        addBox("disk", {0, 0, 30}, {1.2f, 1.2f, 1.2f});
        for (int i = 0; i < 4; ++i) {
            addBox("piece" + std::to_string(i), {-3 + 2 * float(i), -3, 30}, {1.2f, 1.2f, 1.2f});
            addBox("placed" + std::to_string(i), {-3 + 2 * float(i), 3, 30}, {1.2f, 1.2f, 1.2f});
        }
        init = [this] {
            disk = element("disk");
            pieces.clear();
            placed.clear();
            for (int i = 0; i < 4; ++i) {
                pieces.push_back(element("piece" + std::to_string(i)));
                placed.push_back(element("placed" + std::to_string(i)));
                placed.back()->visible = false;
                pieces.back()->visible = pieces.back()->usable = true;
            }
            solved = 0;
        };
        onEvent = [this](InteractionEventType type) {
            if (type == InteractionEventType::Drag || type == InteractionEventType::DragEnd)
                solved += Level::slidePuzzle(disk, pieces, placed, Level::circlePieces, type);
        };
    }
    Element* disk = nullptr;
    ElementList pieces, placed;
    int solved = 0;
};

TEST_F(LockTest, APieceSlidesOutOnlyAtItsStop) {
    start();
    // The unlocking stops of the circle lock on the eighths: a half for the first two, the start (or a full turn) for
    // the third, five eighths for the fourth.
    const std::array<std::vector<float>, 4> opens{{{0.5f}, {0.5f}, {0, 1}, {0.625f}}};
    for (std::size_t i = 0; i < 4; ++i) {
        for (float stop = 0; stop <= 1; stop += 0.125f) {
            init();
            stateSet(disk, stop);
            Element* piece = pieces[i];
            stateSet(piece, 0);
            const Level::LockPiece& rule = Level::circlePieces[i];
            // Out along its own axis and way: the level reads the finger's movement of a frame backwards.
            const Vec2 out = rule.axis == 'x' ? Vec2{-rule.correction, 0} : Vec2{0, rule.correction};
            drag(piece, units(out.x * 1.5f, out.y * 1.5f));
            const bool opensHere = std::ranges::count(opens[i], stop) > 0;
            EXPECT_EQ(!piece->visible, opensHere) << "piece " << i << " at " << stop;
            // Off its stop it halts just short of its limit.
            if (opensHere) {
                EXPECT_TRUE(placed[i]->visible);
            } else {
                EXPECT_NEAR(piece->current, rule.limit - 0.01f, 1e-5f) << "piece " << i << " at " << stop;
            }
            piece->visible = piece->usable = true;
            placed[i]->visible = false;
            step(2);
        }
    }
    EXPECT_EQ(solved, 0);
}

TEST_F(LockTest, APieceLetGoShortOfOutReturnsToItsLimit) {
    start();
    stateSet(disk, 0.5f);
    Element* piece = pieces[0];
    drag(piece, units(-0.75f, 0));
    EXPECT_NEAR(piece->current, Level::circlePieces[0].limit, 1e-5f);
    EXPECT_TRUE(piece->visible);
    // Off its stop, a piece beyond its limit does not move with the finger, and goes back to the limit when let go.
    stateSet(disk, 0.25f);
    stateSet(piece, 0.7f);
    drag(piece, units(-0.5f, 0));
    EXPECT_NEAR(piece->current, Level::circlePieces[0].limit, 1e-5f);
}

Bytes writtenBlock() {
    return tolvane::writtenBlock<Level>();
}

bool readsBack(const Bytes& bytes) {
    return tolvane::readsBack<Level>(bytes);
}

void putInt(Bytes& bytes, std::size_t at, int value) {
    bytes = withValueAt(bytes, at, value);
}

// Offsets in a block with no bridge out: three flags and the timer, the bridges' count, the two sound times, then the
// walk of each of the six tokens as a point and a line, and the lock of the way back.
constexpr std::size_t Bridges = 7, Walks = 19, Lock = 67;

TEST(Level82, ADamagedBlockIsRefused) {
    const TempDataFolder folder;
    startLevel(82);
    const Bytes fresh = writtenBlock();
    ASSERT_EQ(fresh.size(), Lock + 4);
    ASSERT_TRUE(readsBack(fresh));
    struct Damage {
        std::size_t at;
        int value;
        const char* what;
    };
    const Damage damages[] = {
        {Bridges, -2, "a count below none"},        {Bridges, 1000, "more bridges than the block holds"},
        {Walks, 6, "a point past the first track"}, {Walks + 4, 0, "a token both on a point and on a line"},
        {Walks + 8 * 5, -1, "a token on neither"},
    };
    for (const Damage& damage : damages) {
        Bytes bad = fresh;
        putInt(bad, damage.at, damage.value);
        EXPECT_FALSE(readsBack(bad)) << damage.what;
    }
    // The last token on a line, of its own track and then past it.
    Bytes onLine = fresh;
    putInt(onLine, Walks + 8 * 5, -1);
    putInt(onLine, Walks + 8 * 5 + 4, 10);
    EXPECT_TRUE(readsBack(onLine));
    putInt(onLine, Walks + 8 * 5 + 4, 11);
    EXPECT_FALSE(readsBack(onLine));

    // Only the bridges that reach a temple can be out.
    Level::extendedBridges = {Level::bridge3};
    Bytes withBridge = writtenBlock();
    EXPECT_TRUE(readsBack(withBridge));
    EXPECT_EQ(Level::extendedBridges, std::vector<Element*>{Level::bridge3});
    putInt(withBridge, Bridges + 4, indexOf(Level::camMain));
    EXPECT_FALSE(readsBack(withBridge));
}

TEST(Level82, AStoredLockBelowTheFirstViewIsRaisedToIt) {
    const TempDataFolder folder;
    startLevel(82);
    Bytes block = writtenBlock();
    putInt(block, Lock, 0);
    ASSERT_TRUE(readsBack(block));
    EXPECT_EQ(Level::lockIndex, 1);
}

// From the bank at a court temple's foot, a finger on the doorway, high under its lintel or low at its sides, or on the
// paving before it, leads in; the board and the great doors seen through it are reached from inside.
TEST(Level82, TheWholeDoorwayOfACourtTempleLeadsIn) {
    const TempDataFolder folder;
    startLevel(82);
    Player player;
    for (const auto& [foot, temple, wayIn] : {std::tuple{Level::camTemple1, Level::temple1, Level::temple1InsideZoom},
                                              {Level::camTemple2, Level::temple2, Level::temple2InsideZoom}}) {
        CameraControls::pushCamera(foot);
        player.settle();
        const SceneObject& gate = *temple->gameObject;
        // In the temple's own frame: x to the right of one who walks in, y up, the gate's plane at z 0.
        for (const Vec3 spot : {Vec3{0, 12, 0}, Vec3{-3, 3, 0}, Vec3{3, 8, 0}, Vec3{0, 0.2f, -4}})
            EXPECT_TRUE(touchFinds(wayIn, screenPointOf(gate.position() + gate.rotation() * spot)))
                << wayIn->name << " at " << spot.x << ", " << spot.y << ", " << spot.z;
    }
}

} // namespace
} // namespace tolvane
