#include "levels/episode1/6/Level6.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "shell/text/Localization.h"
#include "tests/support/Registered.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tolvane {
namespace {

using Level = Level6;

TEST(Level6, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(6);
    EXPECT_EQ(CameraControls::elementCount, 219);
    EXPECT_EQ(indexOf(Level::note3), 0);
    EXPECT_EQ(indexOf(Level::falling1), 34);
    EXPECT_EQ(indexOf(Level::newMachine4_l1), 56);
    EXPECT_EQ(indexOf(Level::newMachine1_r1), 58);
    EXPECT_EQ(indexOf(Level::puzzle), 127);
    EXPECT_EQ(indexOf(Level::camMain), 139);
    EXPECT_EQ(indexOf(Level::Empty), 145);
    EXPECT_EQ(indexOf(Level::portal), 154);
    EXPECT_EQ(indexOf(Level::note1), 159);
    EXPECT_EQ(indexOf(Level::pot9_1), 218);
    // Lists are in the order of their numbers, whatever the order of registration.
    EXPECT_EQ(Level::fallingList, (ElementList{Level::falling1, Level::falling2, Level::falling3, Level::falling4,
                                               Level::falling5, Level::falling6, Level::falling7, Level::falling8}));
    EXPECT_EQ(Level::newMachine2_rList.front(), Level::newMachine2_r1);
    EXPECT_EQ(Level::noteList.back(), Level::note3);
    EXPECT_EQ(Level::downPieceList, (ElementList{Level::downPiece2, Level::downPiece3}));
    // The sand that the level finds by name: at the right tower's door, and where the fifth stone falls from.
    for (const char* sand : {"PParticlesSand", "PParticlesSand (1)"}) EXPECT_TRUE(SceneObject::find(sand)) << sand;
}

TEST(Level6, AMachineReadsTheLastSwitchThatIsOnWithItsLeverOnItsRow) {
    const TempDataFolder folder;
    startLevel(6);
    runFor(0.1f);
    // At the start only the third machine reads anything: its lowest switch is on and its lever down.
    const auto reading = [](const std::array<Element*, 5>& machine) {
        return Level::handleNewMachine(machine, InteractionEventType::Update);
    };
    EXPECT_EQ(reading(Level::mn1), 0);
    EXPECT_EQ(reading(Level::mn2), 0);
    EXPECT_EQ(reading(Level::mn3), 1);
    EXPECT_EQ(reading(Level::mn4), 0);

    struct Case {
        std::array<float, 3> switches;
        float lever;
        int value;
    };
    for (const Case& setting : {
             Case{{1, 0, 0}, 1, 3},
             Case{{1, 0, 0}, 0.5f, 0},
             Case{{0, 1, 0}, 0.5f, 2},
             Case{{0, 0, 1}, 0, 1},
             Case{{1, 1, 0}, 0.5f, 2},
             Case{{1, 0, 1}, 0, 1},
             Case{{1, 0, 1}, 1, 3},
             Case{{0, 1, 1}, 1, 0},
             Case{{1, 1, 1}, 0.85f, 3},
         }) {
        for (int k = 0; k < 3; ++k) LevelBase::stateSet(Level::mn4[1 + k], setting.switches[k]);
        LevelBase::stateSet(Level::mn4[0], setting.lever);
        EXPECT_EQ(reading(Level::mn4), setting.value) << setting.lever;
    }
    // A machine without its dial reads nothing.
    Level::mn4[4]->visible = false;
    EXPECT_EQ(reading(Level::mn4), 0);
}

/// The beams as the player leaves them: the laser let through, the pyramid, the lens and the viewer.
void aimBeams(float pyramid, float viewer, float head) {
    if (Level::openLaserTimestamp < 0) {
        runFor(0.1f);
        Level::openLaserTimestamp = LevelTime::time;
        runFor(1.2f);
    }
    setVisible({Level::lens, Level::reflect}, true);
    LevelBase::stateSet(Level::laserPyramid, pyramid);
    LevelBase::stateSet(Level::leftViewer, viewer);
    LevelBase::stateSet(Level::leftTop, head);
    CameraControls::invalidateLaserCache();
    runFor(0.5f);
}

TEST(Level6, TheBeamMeetsTheGlassOnlyAtItsHeightAndTheTargetOnlyAtTheAim) {
    const TempDataFolder folder;
    startLevel(6);
    const float middle = (Level::LaserHeightLow + Level::LaserHeightHigh) / 2;
    aimBeams(middle, Level::LeftViewerAim, Level::LeftTopAim);
    EXPECT_EQ(Level::laserOrigin->laserHit, Level::reflect);
    EXPECT_TRUE(Level::laserBounce->visible);
    EXPECT_EQ(Level::laserBounce->laserHit, Level::smallMiddle);

    // Just inside the heights at which the pyramid's quest is solved the glass is met, and just outside it is not.
    for (float pyramid : {Level::LaserHeightLow + 0.01f, Level::LaserHeightHigh - 0.01f}) {
        aimBeams(pyramid, Level::LeftViewerAim, Level::LeftTopAim);
        EXPECT_EQ(Level::laserOrigin->laserHit, Level::reflect) << pyramid;
    }
    for (float pyramid : {Level::LaserHeightLow - 0.02f, Level::LaserHeightHigh + 0.02f, 0.0f}) {
        aimBeams(pyramid, Level::LeftViewerAim, Level::LeftTopAim);
        EXPECT_NE(Level::laserOrigin->laserHit, Level::reflect) << pyramid;
        EXPECT_FALSE(Level::laserBounce->visible) << pyramid;
    }

    // As the level starts, and as the lens leaves it, neither part of the viewer is aimed.
    aimBeams(middle, 0.01f, Level::LeftTopStart);
    EXPECT_NE(Level::laserOrigin->laserHit, Level::reflect);
    EXPECT_NE(Level::laserBounce->laserHit, Level::smallMiddle);
    aimBeams(middle, Level::LeftViewerAim, Level::LeftTopStart);
    EXPECT_EQ(Level::laserOrigin->laserHit, Level::reflect);
    EXPECT_NE(Level::laserBounce->laserHit, Level::smallMiddle);
    aimBeams(middle, Level::LeftViewerAim, Level::LeftTopAim + 0.05f);
    EXPECT_NE(Level::laserBounce->laserHit, Level::smallMiddle);
}

/// Plays the walkthrough and keeps the level's save as it stands after the quest.
struct KeepSave : Player::Observer {
    explicit KeepSave(std::string_view quest) : quest(quest) {}
    void afterQuest(Player&, std::string_view solved) override {
        if (solved != quest) return;
        BinaryWriter writer;
        CameraControls::writeLevelSave(writer, 6);
        save = writer.bytes();
    }
    std::string_view quest;
    Bytes save;
};

Bytes saveAfter(std::string_view quest) {
    KeepSave keeper(quest);
    EXPECT_TRUE(playLevel(6, {.observer = &keeper}).won);
    return keeper.save;
}

TEST(Level6, WhatTheTimersOpenedStaysOpenAfterARestart) {
    const TempDataFolder folder;
    const Bytes save = saveAfter(Level::Quest::SetLaserHeight);
    ASSERT_FALSE(save.empty());
    // A restart starts the program's clock afresh; the level's clock goes on from the save.
    resumeLevel(6, save);
    runFor(1);
    EXPECT_GE(Level::rightDoorTimestamp, 0);
    EXPECT_EQ(Level::rightTowerDoor->current, 1);
    EXPECT_EQ(Level::stampDoorLeft->current, 1);
    EXPECT_EQ(Level::stampDoorRight->current, 1);
    EXPECT_EQ(Level::blocked->current, 1);
    EXPECT_TRUE(Level::laserOrigin->visible);
}

int32_t readInt(const Bytes& bytes, std::size_t at) {
    int32_t value;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

void writeInt(Bytes& bytes, std::size_t at, int32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

TEST(Level6, ItsBlockIsItsMachinesSpinnersTimersAndFlagsAndNothingElseIsReadBack) {
    const TempDataFolder folder;
    startLevel(6);
    const Bytes fresh = blockOf<Level>();
    ASSERT_EQ(fresh.size(), 138u);
    EXPECT_EQ(readInt(fresh, 0), 5);
    EXPECT_EQ(readInt(fresh, 4), indexOf(Level::newMachine1_l1));
    EXPECT_EQ(readInt(fresh, 96), 4);
    EXPECT_EQ(readInt(fresh, 100), indexOf(Level::spinnerTop));
    {
        BinaryReader reader(fresh);
        SaveBlock block(reader);
        EXPECT_NO_THROW(Level::fields(block));
    }

    struct Damage {
        std::size_t at;
        int32_t value;
    };
    for (const Damage& damage : {
             Damage{0, 4},                               // a machine of four parts
             Damage{0, 6},                               // or of six
             Damage{4, 999},                             // a part that is no element
             Damage{4, indexOf(Level::newMachine2_l1)},  // another machine's lever
             Damage{96, 40},                             // forty spinners
             Damage{100, indexOf(Level::spinnerBottom)}, // the spinners in another order
         }) {
        Bytes bad = fresh;
        writeInt(bad, damage.at, damage.value);
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError) << damage.at << " " << damage.value;
    }
    // A damaged block leaves the machines as the level built them.
    startLevel(6);
    EXPECT_EQ(Level::mn1[0], Level::newMachine1_l1);
}

} // namespace
} // namespace tolvane
