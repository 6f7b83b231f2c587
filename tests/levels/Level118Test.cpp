#include "levels/episode4/118/Level118.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Quat.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/PortalAfterRestore.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level118;
using Quest = Level118::Quest;

TEST(Level118, TheSaveKeepsTheSceneInItsOrder) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 106u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "note2Rubble"},
        {3, "keyPedestal.keyPickUp"},
        {11, "Levers_door.Lever2"},
        {18, "Spinner_base.Gea2"},
        {24, "Spinner_base.keyBase.keyPlaced"},
        {56, "Ball_door.Circle1"},
        {65, "Portal.PortalKeyTarget"},
        {97, "Pot40.Pot40_3"},
        {105, "SpadeInventory"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

/// The level's elements on bare objects, as its start leaves them.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::LeverList = {Level::Lever0, Level::Lever1, Level::Lever2};
        Level::CircleList = {Level::Circle1, Level::Circle2, Level::Circle3};
        startRules();
    }
    ~BareLevel() { clearStandIns(); }

    /// Drags the lever sideways by this many pixels in one frame, held or let go.
    static void pull(Element* lever, float pixels, bool letGo) {
        lever->focused = true;
        CameraControls::difference = {pixels, 0};
        dispatchEvent<Level>(letGo ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        CameraControls::difference = {};
        lever->focused = !letGo;
    }

    std::deque<Element> elements;
};

TEST(Level118, TheLeversSpringToTheNearerQuarterAndTheMiddleOneAnswersTheOtherWay) {
    BareLevel level;
    level.pull(Level::Lever0, -0.5f, true);
    level.pull(Level::Lever1, -0.5f, true);
    EXPECT_FLOAT_EQ(Level::Lever0->current, 0.3f);
    EXPECT_FLOAT_EQ(Level::Lever1->current, 0);
    level.pull(Level::Lever1, 0.5f, true);
    EXPECT_FLOAT_EQ(Level::Lever1->current, 0.3f);
    // Between two quarters the lower wins a tie.
    for (const auto& [releasedAt, rest] : {std::pair{0.375f, 0.25f}, {0.38f, 0.5f}, {0.1f, 0.0f}, {0.9f, 1.0f}}) {
        LevelBase::stateSet(Level::Lever2, releasedAt);
        level.run(1);
        EXPECT_FLOAT_EQ(Level::Lever2->current, rest) << releasedAt;
    }
}

TEST(Level118, TheLeversCodeOpensTheDoorWhileTheLastLeverIsHeldAndClosesNoQuestOfItsOwn) {
    BareLevel level;
    LevelBase::stateSet(Level::Lever0, 0.75f);
    LevelBase::stateSet(Level::Lever1, 0.5f);
    LevelBase::stateSet(Level::Lever2, 0.24f);
    Level::Lever2->focused = true;
    level.step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::Levers_door));
    LevelBase::stateSet(Level::Lever2, 0.2476f);
    level.step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::Levers_door));
    EXPECT_TRUE(Level::keyPickUp->usable);
    EXPECT_EQ(LevelBase::openQuests.size(), std::size(Level::quests));
    Level::Lever2->focused = false;
}

TEST(Level118, TheBallRisesOnlyByTheLeadingRunOfDoneCirclesAndGlides) {
    BareLevel level;
    // A circle at rest on the full turn wraps to its mark.
    LevelBase::stateSet(Level::Circle2, 1);
    level.run(1);
    EXPECT_TRUE(Level::circlesDone[1]);
    EXPECT_FLOAT_EQ(Level::Ball->current, Level::BallRest);
    LevelBase::stateSet(Level::Circle1, 0);
    level.step();
    const float before = Level::Ball->current;
    level.step();
    EXPECT_NEAR(Level::Ball->current - before, LevelTime::deltaTime * Level::BallGlide, 1e-5f);
    level.run(5);
    EXPECT_NEAR(Level::Ball->current, 0.48f, 1e-5f);
    EXPECT_FALSE(Level::EnterZoom->usable);
    LevelBase::stateSet(Level::Circle3, 0.98f);
    level.run(5);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Ball_door));
    EXPECT_TRUE(Level::EnterZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzleDoor));
}

TEST(Level118, TheSpinnerSetsTheRocksMovingOnlyWithTheKeyInItsBase) {
    BareLevel level;
    EXPECT_FLOAT_EQ(Level::spinnerLimit(), Level::SpinnerHeld);
    LevelBase::initItems(Level::itemKinds);
    level.tap(Level::keyPickUp);
    EXPECT_TRUE(Level::keyPickedUp);
    level.use(Level::Items::Key, Level::keyBase);
    EXPECT_TRUE(Level::keyPlaced->visible);
    EXPECT_FLOAT_EQ(Level::spinnerLimit(), Level::SpinnerFree);
    LevelBase::stateSet(Level::Spinner_lever, 0.95f);
    Level::Spinner_lever->focused = true;
    level.step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::RockPropL));
    Level::Spinner_lever->focused = false;
    level.step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::RockPropL) && LevelBase::wasStamped(Level::RockPropR));
    EXPECT_TRUE(Level::PortalZoom->usable);
    EXPECT_FALSE(Level::Spinner_lever->usable);
}

TEST(Level118, ThePedestalAnswersOnlyOnceItsKeyIsTakenAndStaysAtTheTop) {
    BareLevel level;
    level.step();
    EXPECT_FALSE(Level::keyPedestal->usable);
    Level::keyPickedUp = true;
    LevelBase::stateSet(Level::keyPedestal, 0.5f);
    Level::keyPedestal->focused = true;
    CameraControls::differenceFrame = {0, 0.5f};
    dispatchEvent<Level>(InteractionEventType::Drag);
    EXPECT_FLOAT_EQ(Level::keyPedestal->min, 0.5f);
    EXPECT_FLOAT_EQ(Level::keyPedestal->current, 0.5f);
    CameraControls::differenceFrame = {0, -1};
    dispatchEvent<Level>(InteractionEventType::Drag);
    dispatchEvent<Level>(InteractionEventType::Drag);
    CameraControls::differenceFrame = {};
    Level::keyPedestal->focused = false;
    level.step();
    EXPECT_FLOAT_EQ(Level::keyPedestal->min, 1);
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_FALSE(Level::keyPedestal->usable);
}

// The finger's bearing round a turned thing is kept between frames for every element alike: once the pedestal slides,
// it is no longer turned, and a finger lifted from it must still leave nothing for the next circle to turn by.
TEST(Level118, LettingGoOfTheSlidingPedestalLeavesNoBearingForTheNextTurn) {
    BareLevel level;
    Level::keyPickedUp = true;
    LevelBase::stateSet(Level::keyPedestal, 0.6f);
    LevelBase::dragRotateLastVector = {40, 30};
    Level::keyPedestal->focused = true;
    dispatchEvent<Level>(InteractionEventType::DragEnd);
    Level::keyPedestal->focused = false;
    EXPECT_EQ(LevelBase::dragRotateLastVector, Vec2{});
}

// The effect of the islands' portal is no element: a level restored with its key in lights it again.
TEST(Level118, ThePortalIsLitAfterARestoreWithItsKeyIn) {
    const TempDataFolder folder;
    ASSERT_TRUE(portalSparklesAfterRestore(118, Quest::PlacePortalKey));
    const SceneObject& effect = *LevelBase::portalParticles;
    EXPECT_EQ(effect.parent(), Level::portalEnergy->gameObject);
    EXPECT_LT(angleBetween(effect.localRotation(), Quat::euler(90, 0, 0)), 0.01f);
}

TEST(Level118, ALoadKeepsDoneCirclesAndRefusesADamagedBlock) {
    BareLevel level;
    level.readBlock(blockFrom(3, true, false, true, true));
    EXPECT_TRUE(Level::circlesDone[0] && !Level::circlesDone[1] && Level::circlesDone[2] && Level::keyPickedUp);
    EXPECT_EQ(level.writtenBlock(), blockFrom(3, true, false, true, true));
    // An absent array reads no entries.
    level.readBlock(blockFrom(-1, false));
    EXPECT_TRUE(Level::circlesDone[0] && !Level::keyPickedUp);
    // A flag stored as 2 is neither set nor clear.
    Bytes unclear = blockFrom(3, true, true, true, true);
    unclear[5] = 2;
    for (const Bytes& damaged :
         {blockFrom(4, true, true, true, true, true), blockFrom(-2, true), blockFrom(3, true, true, true), unclear})
        EXPECT_THROW(level.readBlock(damaged), DataError);
}

} // namespace
} // namespace tolvane
