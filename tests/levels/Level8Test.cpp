#include "levels/episode1/8/Level8.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "levels/common/TurnSteps.h"
#include "shell/text/Localization.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tolvane {
namespace {

using Level = Level8;

void runFrames(float seconds) {
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) Loop::step();
}

TEST(Level8, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(8);
    EXPECT_EQ(CameraControls::elementCount, 142);
    EXPECT_EQ(indexOf(Level::camPortalVia2), 0);
    EXPECT_EQ(indexOf(Level::note3), 1);
    EXPECT_EQ(indexOf(Level::gateSecondRot), 71);
    EXPECT_EQ(indexOf(Level::pot4_4), 141);
    // The rings' lists are in the order of the pieces' numbers, not of their registration.
    EXPECT_EQ(Level::gateSecondRot_List.front(), Level::gateSecondRot_1);
    EXPECT_EQ(Level::gateSecondRot_List.back(), Level::gateSecondRot_20);
    EXPECT_EQ(Level::gateFirstRot_List[1], Level::gateFirstRot_2);
}

// A steady step of 1/60 s lands on a stop exactly. A piece that waited to pass its stop kept its old committed stop,
// and every later tap sent it to the same stop again.
TEST(Level8, APieceThatLandsOnItsStopExactlyMovesOnAtTheNextTap) {
    const TempDataFolder folder;
    startLevel(8);
    const Hotspots stops = LevelBase::regularHotspots(Level::Stops);
    Element* piece = Level::gateFirstRot_1;
    piece->current = piece->target = piece->commited = 0;
    for (int stop = 1; stop <= Level::Stops; ++stop) {
        turnSteps::setNext(piece, stops);
        runFrames(0.5f);
        const float expected = stop == Level::Stops ? 0 : stops[std::size_t(stop)].position;
        EXPECT_EQ(piece->current, expected) << "after tap " << stop;
        EXPECT_EQ(piece->target, expected) << "after tap " << stop;
        EXPECT_EQ(piece->commited, expected) << "after tap " << stop;
    }
}

TEST(Level8, TheStepsOfAPieceAndTheTapsThatTheFirstRingNeeds) {
    const TempDataFolder folder;
    startLevel(8);
    const Hotspots stops = LevelBase::regularHotspots(Level::Stops);
    // A piece at 5/6 goes on to a whole turn, and rests at 0.
    Element* piece = Level::gateFirstRot_5;
    turnSteps::setNext(piece, stops);
    EXPECT_EQ(piece->target, 1);
    runFrames(0.5f);
    EXPECT_EQ(piece->current, 0);
    EXPECT_EQ(piece->commited, 0);

    startLevel(8);
    const int expected[] = {3, 4, 3, 2, 1, 2, 4};
    for (std::size_t i = 0; i < Level::firstRot.size(); ++i) {
        Element* turning = Level::firstRot[i];
        int taps = 0;
        while (turning->current != 0 && taps < 10) {
            turnSteps::setNext(turning, stops);
            runFrames(0.4f);
            ++taps;
        }
        EXPECT_EQ(taps, expected[i]) << "piece " << i + 1;
    }
    runFrames(0.1f);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolvePipes1));
    EXPECT_TRUE(Level::stepsSecondRingZoom->usable);
}

TEST(Level8, SevenPiecesOfTheWallStandRightAtAHalfTurnToo) {
    const TempDataFolder folder;
    startLevel(8);
    for (int number = 1; number <= 20; ++number) {
        Element* piece = Level::secondRot[std::size_t(number - 1)];
        piece->current = 0.5f;
        const bool straight = std::ranges::count(Level::halfTurnPieces, number) > 0;
        EXPECT_EQ(Level::checkIfSecondRotElementInGoodPlace(piece), straight) << number;
        piece->current = 0;
        EXPECT_TRUE(Level::checkIfSecondRotElementInGoodPlace(piece)) << number;
    }
}

/// The ways in which water entering a bed at its inlet runs through every stone and leaves by the outlet, as turns of
/// the stones in sixths; a straight channel's turns by a half are counted once.
std::vector<std::vector<int>> runsThroughEveryStone(const Level::Bed& bed) {
    constexpr int steps[6][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    const int count = int(bed.cells.size());
    const auto cellAt = [&](int column, int row) {
        for (int i = 0; i < count; ++i)
            if (bed.cells[std::size_t(i)].column == column && bed.cells[std::size_t(i)].row == row) return i;
        return -1;
    };
    std::vector<std::vector<int>> found;
    std::vector<int> turns(std::size_t(count), -1);
    const auto follow = [&](auto& self, int stone, int side, int visited) -> void {
        const Level::Channel channel = bed.channels[std::size_t(stone)];
        const bool straight = (channel.to - channel.from + 6) % 6 == 3;
        for (int turn = 0; turn < (straight ? 3 : 6); ++turn) {
            const int a = (channel.from + turn) % 6, b = (channel.to + turn) % 6;
            if (a != side && b != side) continue;
            const int out = a == side ? b : a;
            turns[std::size_t(stone)] = turn;
            if (visited == count) {
                if (stone == bed.outlet.from && out == bed.outlet.to) found.push_back(turns);
                continue;
            }
            const Level::Cell here = bed.cells[std::size_t(stone)];
            const int next = cellAt(here.column + steps[out][0], here.row + steps[out][1]);
            if (next >= 0 && turns[std::size_t(next)] < 0) self(self, next, (out + 3) % 6, visited + 1);
        }
        turns[std::size_t(stone)] = -1;
    };
    follow(follow, bed.inlet.from, bed.inlet.to, 1);
    return found;
}

// The beds are drawn from these channels, so their run must be the logic's answer and no other.
TEST(Level8, OnlyTheAnswerRunsTheWaterThroughEveryStoneOfEitherBed) {
    for (const Level::Bed* bed : {&Level::firstBed, &Level::secondBed}) {
        const auto runs = runsThroughEveryStone(*bed);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_TRUE(std::ranges::all_of(runs.front(), [](int turn) { return turn == 0; }));
    }
    // The wall's straight channels are exactly its pieces that the logic also takes at a half turn.
    for (int number = 1; number <= 20; ++number) {
        const Level::Channel channel = Level::secondChannels[number - 1];
        EXPECT_EQ((channel.to - channel.from + 6) % 6 == 3, std::ranges::count(Level::halfTurnPieces, number) > 0)
            << number;
    }
    for (const Level::Channel channel : Level::firstChannels) EXPECT_NE((channel.to - channel.from + 6) % 6, 3);
}

/// Every receiver that a ball's laser meets anywhere within its crane's limits.
std::set<const Element*> reachedBy(Element* ball, Element* laser, Element* camera) {
    std::set<const Element*> reached;
    laser->visible = true;
    for (float yaw = camera->cameraMinX; yaw <= camera->cameraMaxX; yaw += 1.5f)
        for (float pitch = camera->cameraMinY; pitch <= camera->cameraMaxY; pitch += 1.5f) {
            ball->gameObject->setEulerAngles({pitch, yaw, 0});
            Loop::step();
            if (laser->laserHit) reached.insert(laser->laserHit);
        }
    return reached;
}

TEST(Level8, EachLaserReachesItsOwnReceiversAndTheSharedOne) {
    const TempDataFolder folder;
    startLevel(8);
    runFrames(0.1f);
    const std::set<const Element*> left =
        reachedBy(Level::smallBallLeft, Level::smallBallLaserLeft, Level::camLeftBall);
    const std::set<const Element*> right =
        reachedBy(Level::smallBallRight, Level::smallBallLaserRight, Level::camRightBall);
    const auto receivers = [](const std::set<const Element*>& hits) {
        std::set<const Element*> found;
        for (const ElementList* list : {&Level::lList, &Level::rList})
            for (const Element* receiver : *list)
                if (hits.contains(receiver)) found.insert(receiver);
        return found;
    };
    EXPECT_EQ(receivers(left), (std::set<const Element*>{Level::l1, Level::l3, Level::l4, Level::r2}));
    EXPECT_EQ(receivers(right), (std::set<const Element*>{Level::r3, Level::r2, Level::r1}));
}

TEST(Level8, ItsBlockIs188BytesAndADamagedOneIsRefused) {
    const TempDataFolder folder;
    startLevel(8);
    const Bytes fresh = writtenBlock<Level>();
    ASSERT_EQ(fresh.size(), 188u);
    const auto damaged = [&](std::size_t offset, auto value) { return withValueAt(fresh, offset, value); };
    for (const Bytes& bad : {
             damaged(0, 8),       // the first ring with another count
             damaged(4, 5000),    // a piece that is no element
             damaged(8, 1),       // the first ring's second piece replaced by the first
             damaged(32, -1),     // the wall without its pieces
             damaged(156, 5),     // a hit beyond the last sign
             damaged(160, -1),    // a hit before none
             damaged(164, -7.0f), // a timer that is neither idle nor a time
             Bytes(fresh.begin(), fresh.begin() + 100),
         }) {
        EXPECT_THROW(readBlock<Level>(bad), std::exception);
    }
    EXPECT_NO_THROW(readBlock<Level>(fresh));
}

// The note is left as the core registers it: what keeps it is the shut flap over it, which the walkthrough tries.
TEST(Level8, TheThirdNoteLiesUnderAShutFlap) {
    const TempDataFolder folder;
    startLevel(8);
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_FALSE(LevelBase::wasStamped(Level::flap));
}

} // namespace
} // namespace tolvane
