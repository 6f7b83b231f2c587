#include "levels/episode1/14/Level14.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/SoundTable.h"
#include "shell/ingame/InGameUI.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

using Level = Level14;

void restAt(Element* rotor, int stop) {
    rotor->current = rotor->target = rotor->commited = float(stop) / Level::Stops;
}

TEST(Level14, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(14);
    EXPECT_EQ(CameraControls::elementCount, 192);
    EXPECT_EQ(indexOf(Level::note3), 0);
    EXPECT_EQ(indexOf(Level::pot12_3), 191);
    EXPECT_EQ(Level::potList.back(), Level::pot24);
    // "Cube" and "cube" are two elements, and the carving's frame between "Cube" and "hintLeft" is in the scene
    // without being one.
    EXPECT_NE(Level::hintStone, Level::lidKnob);
    EXPECT_EQ(Level::hintStone->name, "Cube");
    EXPECT_EQ(Level::lidKnob->name, "empPushPuzzle.keyLid.cube");
    const SceneObject* frame = Level::hintLeft->gameObject->parent();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name, "917");
    EXPECT_EQ(frame->parent(), Level::hintStone->gameObject);
    const auto all = CameraControls::registeredElements();
    EXPECT_TRUE(std::ranges::none_of(all, [&](const Element* element) { return element->gameObject == frame; }));
}

// A steady step of 1/60 s lands on a stop exactly. A rotor that waited to pass its stop kept its old committed stop,
// and every later tap sent it to the same stop again.
TEST(Level14, ARotorThatLandsOnItsStopExactlyMovesOnAtTheNextTap) {
    const TempDataFolder folder;
    startLevel(14);
    for (Element* rotor : {Level::m1r1, Level::ball1r2}) {
        restAt(rotor, 0);
        for (int stop = 1; stop <= Level::Stops; ++stop) {
            Level::setNextHotspot7(rotor);
            runFor(0.5f);
            const float expected = stop == Level::Stops ? 0 : Level::hotspots7[std::size_t(stop)].position;
            EXPECT_EQ(rotor->current, expected) << rotor->name << " after tap " << stop;
            EXPECT_EQ(rotor->commited, expected) << rotor->name << " after tap " << stop;
            EXPECT_EQ(rotor->target, expected) << rotor->name << " after tap " << stop;
        }
    }
}

std::vector<float> startOfTheRotors(std::uint64_t seed) {
    Random::shared() = Random(seed);
    startLevel(14);
    std::vector<float> stops;
    for (const ElementList* rotors : {&Level::ball1r, &Level::laserr})
        for (const Element* rotor : *rotors) stops.push_back(rotor->current);
    return stops;
}

// The rotors start at random from the game's own generator: one seed builds one puzzle, and no rotor starts on 0, so
// nothing is solved at the start.
TEST(Level14, EverySeedStartsTheRotorsOffTheirAnswerAndOneSeedAlike) {
    const TempDataFolder folder;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const std::vector<float> stops = startOfTheRotors(seed);
        EXPECT_EQ(startOfTheRotors(seed), stops) << seed;
        for (float stop : stops) EXPECT_NE(stop, 0) << seed;
        runFor(0.1f);
        EXPECT_FALSE(Level::wasStamped(Level::stairs));
        EXPECT_FALSE(Level::wasStamped(Level::bigBallLaser));
        EXPECT_TRUE(Level::isQuestOpen(Level::Quest::SolveRotations));
    }
}

TEST(Level14, TheMillsReadTheirRotorsRoundedToTwoDecimalsHalvesToEven) {
    EXPECT_EQ(Level::twoDecimals(5.0f / 6), 0.83f);
    EXPECT_EQ(Level::twoDecimals(2.0f / 6), 0.33f);
    EXPECT_EQ(Level::twoDecimals(0.125f), 0.12f);
    EXPECT_EQ(Level::twoDecimals(0.375f), 0.38f);

    const TempDataFolder folder;
    startLevel(14);
    struct Case {
        int first, second;
        bool firstMill, lensMill;
    };
    for (const Case& c : {Case{0, 5, true, false}, Case{5, 0, true, false}, Case{0, 0, false, false},
                          Case{5, 5, false, false}, Case{0, 4, false, false}, Case{0, 2, false, true},
                          Case{2, 0, false, true}, Case{2, 2, false, false}, Case{1, 2, false, false}}) {
        restAt(Level::m1r1, c.first);
        restAt(Level::m1r2, c.second);
        EXPECT_EQ(Level::checkIfMachine1Correct(), c.firstMill) << c.first << ' ' << c.second;
        for (std::size_t rotor = 2; rotor < 8; ++rotor) restAt(Level::laserr[rotor], rotor % 2 == 0 ? 0 : 2);
        restAt(Level::m3r1, c.first);
        restAt(Level::m3r2, c.second);
        EXPECT_EQ(Level::checkIfLaserRotationCorrect(), c.lensMill) << c.first << ' ' << c.second;
    }
}

// The stairs are the only way up, and the three mills of the lens stand beyond them: so the first mill is always set
// before the lens burns, after which no mill turns.
TEST(Level14, TheLensMillsWaitBeyondTheStairsAndTheLensStopsEveryMill) {
    const TempDataFolder folder;
    startLevel(14);
    EXPECT_FALSE(Level::middleAfterSteps->usable);
    Level::middleAfterSteps->focused = true;
    Level::onTap();
    Level::middleAfterSteps->focused = false;
    EXPECT_NE(CameraControls::cameraStack.back().reference, Level::camMiddleAfterSteps);

    Level::stampNow(Level::wind1stPuzzleLid);
    restAt(Level::m1r1, 0);
    restAt(Level::m1r2, 5);
    runFor(0.1f);
    EXPECT_TRUE(Level::wasStamped(Level::stairs));
    EXPECT_TRUE(Level::middleAfterSteps->usable);

    for (std::size_t rotor = 2; rotor < 8; ++rotor) restAt(Level::laserr[rotor], rotor % 2 == 0 ? 0 : 2);
    runFor(0.1f);
    ASSERT_TRUE(Level::wasStamped(Level::bigBallLaser));
    EXPECT_FALSE(Level::isQuestOpen(Level::Quest::SolveWind2));
    Level::m1r1->focused = true;
    Level::onTap();
    Level::m1r1->focused = false;
    EXPECT_EQ(Level::m1r1->target, 0);
}

// The door's cracked wall fills the top of its view, under the inventory's slots: the tap on the slot that chooses the
// pickaxe is the inventory's alone, and only the tap on the wall breaks it.
TEST(Level14, ChoosingThePickaxeOverTheCrackedWallDoesNotBreakIt) {
    const TempDataFolder folder;
    startLevel(14);
    Player player;
    player.wait(1);
    // As though the first mill had raised the stairs, and the pickaxe had been taken below.
    Level::stampNow(Level::stairs, 0.5f, 0.5f);
    Level::middleAfterSteps->usable = true;
    ASSERT_TRUE(CameraControls::takeItem(Level::Items::PickAxe));
    player.wait(2);
    player.tap(Level::middle, Level::middleAfterSteps, Level::steps, Level::topDoor);
    player.settle();
    const Vec2 slot = InGameUI::slots[0]->get<UiRect>()->screenRect().center();
    // Without the interface's claim on the touch, the tap would find the wall.
    EXPECT_EQ(CameraControls::elementAlong(CameraControls::mainCamera->screenPointToRay(slot)), Level::topCrackedWall);

    player.select(int(Level::Items::PickAxe));
    EXPECT_TRUE(Level::topCrackedWall->visible);
    player.tap(Level::topCrackedWall);
    EXPECT_FALSE(Level::topCrackedWall->visible);
}

TEST(Level14, TheChestOpensForItsFigureAndTheFlapForTheRowsOfThree) {
    const TempDataFolder folder;
    startLevel(14);
    const std::array<Element*, 16> buttons = Level::chestButtons();
    EXPECT_EQ(buttons[4], Level::k2b1);
    EXPECT_EQ(buttons[15], Level::k4b4);
    for (std::size_t i = 0; i < 16; ++i) buttons[i]->current = float(Level::secretRow[i % 4]);
    runFor(0.1f);
    EXPECT_TRUE(Level::wasStamped(Level::flap));
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_FALSE(Level::wasStamped(Level::keyLid));
    for (std::size_t i = 0; i < 16; ++i) buttons[i]->current = float(Level::keyPattern[i]);
    runFor(0.1f);
    EXPECT_TRUE(Level::wasStamped(Level::keyLid));
    EXPECT_TRUE(Level::wasStamped(Level::item_chestKeyPickUp));
}

TEST(Level14, ItsBlockIs57BytesAndADamagedOneIsRefused) {
    const TempDataFolder folder;
    startLevel(14);
    const Bytes fresh = writtenBlock<Level>();
    ASSERT_EQ(fresh.size(), 57u);
    const auto damaged = [&](std::size_t offset, auto value) { return withValueAt(fresh, offset, value); };
    for (const Bytes& bad : {
             damaged(0, 4),                       // the ball with a fourth ring
             damaged(0, -1),                      // the ball without its rings
             damaged(4, 5000),                    // a ring that is no element
             damaged(8, indexOf(Level::ball1r1)), // the second ring replaced by the first
             damaged(16, 7),                      // the mills with a rotor too few
             damaged(48, indexOf(Level::m4r1)),   // the last rotor replaced by its neighbour
             damaged(52, -7.0f),                  // a timer that is neither idle nor a time
             Bytes(fresh.begin(), fresh.begin() + 30),
         }) {
        EXPECT_THROW(readBlock<Level>(bad), std::exception);
    }
    EXPECT_NO_THROW(readBlock<Level>(fresh));
    EXPECT_EQ(Level::laserr.size(), 8u);
    EXPECT_EQ(Level::ball1r.back(), Level::ball1r3);
}

// Loading a save taken during the wait for the bridge resumes that wait from the stored time.
TEST(Level14, TheBridgeRunsOutAfterARestoreDuringItsWait) {
    const TempDataFolder folder;
    startLevel(14);
    Level::stampNow(Level::ball, 2);
    Level::stampNow(Level::bigBallLaser, 2);
    Level::stampTimer(Level::dShowKeyCamera);
    runFor(1);
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, 14);
    resumeLevel(14, writer.bytes());
    EXPECT_GE(Level::dShowKeyCamera, 0);
    EXPECT_FALSE(Level::wasStamped(Level::portalBridge));
    runFor(Level::BridgeWait - 0.5f);
    EXPECT_TRUE(Level::wasStamped(Level::portalBridge));
    EXPECT_TRUE(Level::chest->usable);
}

// The valley's levels share one circle of tracks, and the mill stairs' own score is one of them. The synthesiser's
// test makes every row of the table and checks each track.
TEST(Level14, TheMillStairsTrackIsARowOfTheTableAndPlaysInTheValleysCircle) {
    EXPECT_TRUE(std::ranges::any_of(SoundTable::tracks, [](const SoundTable::Track& row) {
        return row.entry == &AudioLib::valleySoundtrackMillStairs;
    }));
    EXPECT_TRUE(std::ranges::any_of(AudioPlayer::valleySoundtracks, [](const Soundtrack& track) {
        return track.loaded == &AudioLib::valleySoundtrackMillStairs;
    }));
}

} // namespace
} // namespace tolvane
