#include "levels/episode1/9/Level9.h"
#include "engine/platform/Loop.h"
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

namespace tolvane {
namespace {

using Level = Level9;

void run(float seconds) {
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) Loop::step();
}

TEST(Level9, ItsElementsStandInTheOrderOfTheSaveAndBothStick4sAreTheirOwn) {
    const TempDataFolder folder;
    startLevel(9);
    EXPECT_EQ(CameraControls::elementCount, 223);
    EXPECT_EQ(indexOf(Level::camMonolithTopVia), 0);
    EXPECT_EQ(indexOf(Level::monolith11_stick4), 134);
    EXPECT_EQ(indexOf(Level::stick4), 135);
    EXPECT_EQ(indexOf(Level::pot9_3), 222);
    ASSERT_EQ(Level::testCubeRotationList.size(), 31u);
    EXPECT_EQ(Level::testCubeRotationList.front(), Level::testCubeRotation2);
    EXPECT_EQ(Level::testCubeRotationList.back(), Level::testCubeRotation39);
    EXPECT_EQ(std::ranges::count(Level::testCubeRotationList, Level::testCubeRotation), 0);
    // Two objects end in the same name: the field named after the whole path holds the drum's peg, the other the peg
    // on the ground, and neither takes the other's object.
    EXPECT_NE(Level::stick4->gameObject, Level::monolith11_stick4->gameObject);
    EXPECT_EQ(Level::monolith11_stick4->gameObject->parent(), Level::monolith11->gameObject);
    EXPECT_EQ(Level::stick4->gameObject->parent(), Level::monolith2->gameObject->parent());
    EXPECT_EQ(Level::stickList.size(), 6u);
    EXPECT_EQ(Level::monolith11_stickList, ElementList{Level::monolith11_stick4});
}

TEST(Level9, ItsBlockIs429BytesAndALoadRefusesWhatTheLevelCannotHaveWritten) {
    const TempDataFolder folder;
    startLevel(9);
    const Bytes fresh = writtenBlock<Level>();
    ASSERT_EQ(fresh.size(), 429u);
    EXPECT_NO_THROW(readBlock<Level>(fresh));
    const auto with = [&](std::size_t offset, int value) { return withValueAt(fresh, offset, value); };
    // The box's count, its first tile, the landing last reached, a slot's drum and the first stick.
    constexpr std::size_t Landing = 336, Slots = 344;
    const int camMain = indexOf(Level::camMain), tile = indexOf(Level::rotationPuzzleTwo);
    Bytes truncated(fresh.begin(), fresh.end() - 3);
    for (const Bytes& bad : {with(0, 5), with(0, 600), with(4, tile), with(4, -1), with(Landing, camMain),
                             with(Slots + 4, 7), with(Slots, -1), truncated}) {
        EXPECT_THROW(readBlock<Level>(bad), DataError);
    }
}

/// In the lever yard, with the door that frees it opened as its locks would.
void standAtTheLevers(Player& player) {
    startLevel(9);
    Level::RightSideZoom->usable = true;
    player.tap(Level::boxPuzleHintsZoom, Level::RightSideZoom);
    player.settle();
}

TEST(Level9, ALeverTappedWhileTheCarriageMovesIsIgnoredAndNeverStrandsIt) {
    const TempDataFolder folder;
    Player player;
    standAtTheLevers(player);
    player.tap(Level::leverDown);
    ASSERT_TRUE(Level::monolithButtonsNextHotspot)
        << "the carriage is on its way, at " << Level::monolithRight->current;
    player.tapAtOnce(Level::leverUp);
    player.wait(2);
    EXPECT_EQ(Level::monolithRight->current, 0.25f) << "it arrives where the first lever sent it";
    EXPECT_FALSE(Level::monolithButtonsNextHotspot);
    EXPECT_EQ(Level::leverUp->current, 0) << "the second lever did not swing";

    // And the levers still move it on.
    player.tap(Level::leverDown);
    player.wait(2);
    EXPECT_EQ(Level::monolithRight->current, 0.5f);
}

// A tap or a pull has sent each part on its way from the stop that it left: it ends that move, whichever way it went.
TEST(Level9, ASaveInMidTurnComesBackWithEveryPartOnTheStopThatItWasMovingTo) {
    const TempDataFolder folder;
    startLevel(9);
    Element* ring = Level::firstPuzzleSmallRotation;
    const float ringStop = ring->commited, ringNext = ringStop + 0.125f == 1 ? 0 : ringStop + 0.125f;
    // Parts caught between their stops, as a save in mid-turn keeps them.
    LevelBase::stateSet(ring, ringStop + 0.06f, false);
    LevelBase::stateSet(Level::monolith6, 0.4f, false);
    LevelBase::stateSet(Level::lockSecondDoorOne, 0.1f, false);
    LevelBase::stateSet(Level::rotationPuzzleThree, 0.3f, false);
    LevelBase::stateSet(Level::monolithRight, 0.1f, false);
    const Bytes save = levelSave(9);

    resumeLevel(9, save);
    run(0.1f);
    EXPECT_EQ(ring->current, ringNext);
    EXPECT_EQ(Level::monolith6->current, 0.5f);
    EXPECT_EQ(Level::lockSecondDoorOne->current, 1.0f / 6);
    EXPECT_EQ(Level::rotationPuzzleThree->current, 0.5f);
    EXPECT_EQ(Level::monolithRight->current, 0.25f);
    for (const Element* part : {ring, Level::monolith6, Level::lockSecondDoorOne, Level::rotationPuzzleThree})
        EXPECT_EQ(part->current, part->commited) << part->name;

    // A carriage that rested stays where it was, and one on its way down goes on down.
    LevelBase::stateSet(Level::monolithRight, 0.75f);
    resumeLevel(9, levelSave(9));
    run(0.1f);
    EXPECT_EQ(Level::monolithRight->current, 0.75f);
    LevelBase::stateSet(Level::monolithRight, 0.6f, false);
    resumeLevel(9, levelSave(9));
    run(0.1f);
    EXPECT_EQ(Level::monolithRight->current, 0.5f);
}

TEST(Level9, TheRingsStartOnEighthsThatOpenNothing) {
    const TempDataFolder folder;
    for (int start = 0; start < 5; ++start) {
        startLevel(9);
        for (const Element* ring : Level::rotationPuzzle) {
            const float eighths = ring->current * 8;
            EXPECT_EQ(eighths, std::round(eighths));
            EXPECT_GE(eighths, 1);
            EXPECT_LE(eighths, 5);
        }
        // The shut flap keeps the third note, which is left usable as registered.
        EXPECT_TRUE(Level::note3->usable);
        EXPECT_FALSE(Level::placedStick6->visible);
        EXPECT_TRUE(Level::placedStick2->visible);
    }
}

} // namespace
} // namespace tolvane
