#include "levels/episode3/51/Level51.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelLogic.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level51;
using Items = Level::Items;
using State = Level::Waterfall::WaterfallState;
using Logic = LevelLogic<Level>;

/// The level's elements, each on an object of its own at the scene's root, and the six falls' water, each of two
/// particle systems, one below the other: enough for the rules and the falls, with no scene around them.
struct BareLevel {
    BareLevel() {
        // Registered in the core's table in the order of the save, which names them by their places.
        CameraControls::elementCount = 0;
        for (const Binding& binding : Level::bindings) {
            Element& element = elements.emplace_back();
            element.gameObject = &SceneObject::create(std::string(binding.path));
            *binding.field = &element;
            CameraControls::elements[std::size_t(CameraControls::elementCount++)] = &element;
        }
        standInSlots();
        Level::makeLists();
        for (const char* name : {"T2WaterfallBigL1", "T2WaterfallBigL2", "T2WaterfallBigL3", "T2WaterfallBigR1",
                                 "T2WaterfallBigR2", "T2WaterfallBigR3"}) {
            SceneObject& fall = SceneObject::create(name);
            fall.add<ParticleSystem>(ParticleSettings{});
            fall.addChild("Spray").add<ParticleSystem>(ParticleSettings{});
        }
        Templates::define("portalT3Effect", [](SceneObject&) {});
        LevelTime::time = 0;
        LevelTime::deltaTime = 1.0f / 60;
        Level::build();
        // The opening flight is the scene's; these rules start after it.
        Level::startCamWasTriggered = true;
    }
    ~BareLevel() {
        CameraControls::elementCount = 0;
        Loop::reset();
    }

    /// Frames as the controller runs them: the stamped values move, then the level sees the frame.
    void run(float seconds) {
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            for (Element& element : elements) LevelBase::stateAnimate01(&element);
            dispatchEvent<Level>(InteractionEventType::Update);
        }
    }
    static void tap(Element* element) {
        element->focused = element->hit = true;
        dispatchEvent<Level>(InteractionEventType::Up);
        element->focused = element->hit = false;
    }
    /// A touch on `element` whose pointer has travelled `travel` since it went down, in each of `frames` frames.
    static void hold(Element* element, Vec2 travel, int frames = 1) {
        element->focused = true;
        CameraControls::difference = {travel.x, travel.y, 0};
        for (int frame = 0; frame < frames; ++frame) dispatchEvent<Level>(InteractionEventType::Drag);
    }
    static void release(Element* element) {
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        element->focused = false;
        CameraControls::difference = {};
    }
    /// Sets a lever where the finger would leave it, and lets it settle on its stop.
    static void setLever(Element* lever, float value) { lever->current = lever->commited = value; }
    /// Presses the keys of a keypad that the pattern has in, one by one, and lets them come to rest.
    void press(const ElementList& keys, const GridInputPuzzle::Pattern& pattern) {
        for (std::size_t row = 0; row < pattern.size(); ++row)
            for (std::size_t column = 0; column < pattern[row].size(); ++column)
                if (pattern[row][column]) {
                    tap(keys[row * pattern[row].size() + column]);
                    run(0.3f);
                }
    }
    static bool emitting(const char* fall) {
        SceneObject* object = SceneObject::find(fall);
        for (ParticleSystem* system : object->getInChildren<ParticleSystem>())
            if (!system->isEmitting()) return false;
        return true;
    }

    std::deque<Element> elements;
};

class Level51Test : public EngineTest {};

TEST_F(Level51Test, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 420u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camPuzzle1RightAction"},
        {2, "mirrorP2Holder.mirror2PB3"},
        {47, "leftIceStart"},
        {59, "pot1.pot1_3"},
        {88, "frozenBL13"},
        {142, "frozenL13"},
        {153, "frozenL2"},
        {170, "r3Holder.rotator3Circle4"},
        {265, "rightButtonsHolder2.rb18"},
        {326, "frozenL1"},
        {341, "laserLeftRotator.empLaserLeft.lLHolder.laserLeftSphere.laserBeamLeftHot"},
        {376, "laserRightRotator.empLaserRight.laseRightHolder.laserRightSphere.laserBeamRightCold"},
        {416, "portalGate.item_pickPlaced"},
        {419, "note2"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;

    BareLevel level;
    EXPECT_EQ(Level::frozenBLList.front(), Level::frozenBL1);
    EXPECT_EQ(Level::frozenLList.front(), Level::frozenL1) << "bound apart from its family";
    EXPECT_EQ(Level::frozenLList.back(), Level::frozenL13);
    const ElementList hits{Level::hit1, Level::hit2, Level::hit3,  Level::hit5,  Level::hit6,
                           Level::hit7, Level::hit8, Level::hit22, Level::hit23, Level::hit33};
    EXPECT_EQ(Level::hitList, hits);
}

TEST_F(Level51Test, TheColdLeftLaserFreezesTheFirstFallPieceByPieceAsTheLevelStarts) {
    BareLevel level;
    Level::Waterfall& fall = *Level::waterfallL1;
    level.run(0.45f);
    EXPECT_EQ(fall.state, State::Liquid) << "half a second is not yet enough";
    for (int frame = 0; frame < 6 && fall.state == State::Liquid; ++frame) level.run(1.0f / 60);
    ASSERT_EQ(fall.state, State::Freezing);
    EXPECT_TRUE(Level::iceTop->visible);
    EXPECT_FALSE(Level::frozenL1->visible) << "the first frame of the freeze shows no ice";
    EXPECT_FALSE(BareLevel::emitting("T2WaterfallBigL1")) << "the water stops, the specks in flight fall on";
    // Piece i shows once the freeze has run for 0.6 i / 13 s, judged before the frame's own time: after 18 frames
    // more, 17/60 s, the first seven.
    level.run(0.3f);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(Level::frozenLList[i]->visible, i < 7) << i;
    level.run(0.35f);
    EXPECT_EQ(fall.state, State::Frozen);
    EXPECT_TRUE(allVisible(Level::frozenLList));
    EXPECT_TRUE(Level::leftIceStart->visible);
    EXPECT_FALSE(Level::leftWaterStart->visible);
    // The others stay as they were: no beam is on them.
    EXPECT_EQ(Level::waterfallL2->state, State::Liquid);
    EXPECT_EQ(Level::waterfallR1->state, State::Liquid);
}

TEST_F(Level51Test, TheHotBeamThawsTheFallAndLaysTheGearBareOnce) {
    BareLevel level;
    level.run(1.5f);
    BareLevel::setLever(Level::lLHotCold, 0);
    level.run(0.55f);
    Level::Waterfall& fall = *Level::waterfallL1;
    EXPECT_EQ(fall.state, State::Melting);
    EXPECT_TRUE(fall.IsFrozen()) << "while it melts it can still be climbed";
    EXPECT_TRUE(BareLevel::emitting("T2WaterfallBigL1")) << "the water runs again, from both systems";
    EXPECT_FALSE(Level::iceTop->visible);
    EXPECT_TRUE(Level::item_gearPickupLeft->usable);
    EXPECT_TRUE(Level::gearPickupZoom->usable);
    const float gearStamp = Level::item_gearPickupLeft->stamp;
    level.run(1);
    EXPECT_EQ(fall.state, State::Liquid);
    EXPECT_EQ(Level::item_gearPickupLeft->stamp, gearStamp) << "the gear is laid bare once";
    // Straight from hot to cold, with no frame in between, the timer keeps running: the cold action follows at once.
    BareLevel::setLever(Level::lLHotCold, 1);
    level.run(1.0f / 60);
    EXPECT_EQ(fall.state, State::Freezing);
}

TEST_F(Level51Test, ABackFallFreezesOnlyOnceItsSluiceIsOpen) {
    BareLevel level;
    // The right laser, turned fully to its back fall, cold.
    Level::laserRightRotator->current = Level::rotatorLaserRightLever->current = 0;
    BareLevel::setLever(Level::laseRightHotCold, 1);
    level.run(1);
    EXPECT_EQ(Level::waterfallR3->state, State::Liquid);
    EXPECT_FALSE(Level::R3ActionCameraFreezeShown);
    EXPECT_EQ(Level::portalWaterHeight, 0);

    level.press(Level::rbList, Level::inverse(Level::KeypadRight2));
    level.run(0.1f);
    EXPECT_TRUE(Level::waterfallR3->IsOn());
    // The time that the beam gathered on the dry sluice counts: the fall freezes as soon as it runs.
    EXPECT_EQ(Level::waterfallR3->state, State::Freezing);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolveKeypadRight2));
    EXPECT_EQ(Level::portalWaterHeight, 0.5f) << "the first back fall fills half the basin";
    EXPECT_TRUE(Level::R3ActionCameraFreezeShown);
    level.run(1);
    EXPECT_EQ(Level::waterfallR3->state, State::Frozen);
    EXPECT_TRUE(Level::iceBack3->visible);
    EXPECT_FALSE(Level::portalZoom->usable) << "the left back fall still runs";
}

TEST_F(Level51Test, AWheelLocksOnlyWithItsGearAndBothRaiseTheBridge) {
    BareLevel level;
    level.run(0.1f);
    // Without its gear, a wheel let go past its lock springs back.
    Level::leftWheelStart->current = Level::leftWheelStart->commited = 0.9f;
    level.run(0.5f);
    EXPECT_NEAR(Level::leftWheelStart->current, 0.4f, 0.02f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::leftWheelStart));

    Level::leftGearPlaced->visible = Level::rightGearPlaced->visible = true;
    Level::leftWheelStart->current = Level::leftWheelStart->commited = 0.85f;
    level.run(1.0f / 60);
    EXPECT_TRUE(LevelBase::wasStamped(Level::leftWheelStart));
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::OpenBridge)) << "one wheel is not enough";
    level.run(1);
    EXPECT_NEAR(Level::bridgeStart->current, 0.5f, 0.02f);
    // A held wheel is not sprung back, and the bridge follows it.
    Level::rightWheelStart->focused = true;
    Level::rightWheelStart->current = 0.6f;
    level.run(1);
    EXPECT_NEAR(Level::bridgeStart->current, 0.8f, 0.02f);
    Level::rightWheelStart->current = 0.81f;
    Level::rightWheelStart->focused = false;
    level.run(1.0f / 60);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenBridge)) << "the second wheel to lock opens it";
    level.run(1);
    EXPECT_GT(Level::bridgeStart->current, Level::BridgeUpAbove);
}

TEST_F(Level51Test, TheLeftDoorFollowsTheFingerFromWhereItWasLetGo) {
    BareLevel level;
    // The same travel held over several frames leaves the door where the travel puts it, and a second touch starts
    // from there.
    BareLevel::hold(Level::doorLeft, {0, 1}, 5);
    EXPECT_NEAR(Level::doorLeft->current, Level::DoorGain, 1e-5f);
    BareLevel::release(Level::doorLeft);
    BareLevel::hold(Level::doorLeft, {0, 0.5f}, 5);
    EXPECT_NEAR(Level::doorLeft->current, 1.5f * Level::DoorGain, 1e-5f);
    BareLevel::release(Level::doorLeft);
    EXPECT_FALSE(Level::insideLeftZoom->usable);
    BareLevel::hold(Level::doorLeft, {0, 0.6f});
    EXPECT_TRUE(Level::insideLeftZoom->usable);
}

TEST_F(Level51Test, ThePortalKeyLightsThePortalAndLeavesThePickWhichClimbsOnlyAFrozenFall) {
    BareLevel level;
    level.run(0.2f);
    Level::item_Portalkey->usable = true;
    BareLevel::tap(Level::item_Portalkey);
    CameraControls::selectedItemIndex = 0;
    BareLevel::tap(Level::portalKeyPlace);
    EXPECT_TRUE(Level::portalKeyPlaced->visible);
    EXPECT_TRUE(Level::item_pickPlaced->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::UseKey));
    BareLevel::tap(Level::takePick);
    EXPECT_FALSE(Level::item_pickPlaced->visible);
    ASSERT_TRUE(CameraControls::inventory[0].has_value());
    EXPECT_EQ(CameraControls::inventory[0]->itemId, int(Items::PickPlaced));
}

TEST_F(Level51Test, ASavedGameComesBackWithItsFallsAsTheyWere) {
    BareLevel level;
    level.run(1.5f); // the first left fall is frozen
    level.press(Level::lbList, Level::KeypadLeft2);
    level.run(0.1f);
    ASSERT_TRUE(Level::waterfallL3->IsOn());
    Level::laserTimeOnWaterfall[4] = 0.25f;
    const Bytes saved = Logic::writtenBlock();
    // The next start builds the falls anew, as the scene's load does, and then reads the save.
    Level::build();
    ASSERT_EQ(Level::waterfallL1->state, State::Liquid);
    Logic::readBlock(saved);
    EXPECT_EQ(Logic::writtenBlock(), saved);
    EXPECT_EQ(Level::waterfallL1->state, State::Frozen);
    EXPECT_TRUE(Level::waterfallL3->IsOn());
    EXPECT_EQ(Level::portalWaterHeight, 0.5f);
    EXPECT_EQ(Level::laserTimeOnWaterfall[4], 0.25f);
    EXPECT_TRUE(Level::gridInputPuzzle1->IsSolved()) << "and its patterns are those of the start";
    // The water follows the restored falls, not the start: the frozen fall is dry and the opened sluice pours.
    EXPECT_FALSE(BareLevel::emitting("T2WaterfallBigL1"));
    EXPECT_TRUE(BareLevel::emitting("T2WaterfallBigL3"));
    EXPECT_TRUE(BareLevel::emitting("T2WaterfallBigL2"));
}

TEST_F(Level51Test, ADamagedSaveIsRefused) {
    BareLevel level;
    std::size_t fallsAt = 0;
    {
        BinaryWriter writer;
        SaveBlock block(writer);
        block.field(Level::startCamWasTriggered);
        for (auto* board : {&Level::rotatingSwap1, &Level::rotatingSwap2, &Level::rotatingSwap3})
            (*board)->fields(block);
        for (auto* keypad :
             {&Level::gridInputPuzzle1, &Level::gridInputPuzzle2, &Level::gridInputPuzzle3, &Level::gridInputPuzzle4})
            (*keypad)->fields(block);
        fallsAt = writer.bytes().size();
    }
    const Bytes saved = Logic::writtenBlock();
    Logic::readBlock(saved);
    // Each fall: its thaw time, its state, its thirteen pieces, its noise and its sluice.
    constexpr std::size_t fallSize = 4 + 4 + 4 + 13 * 4 + 4 + 1;
    const std::size_t basinAt = fallsAt + 6 * fallSize;
    const std::pair<std::size_t, float> damage[] = {
        {fallsAt + 4, 7},  // a fifth state
        {fallsAt + 8, 12}, // a fall with twelve pieces
        {fallsAt + 12, 3}, // another element as its first piece
        {basinAt, 0.3f},   // a basin between its marks
        {basinAt + 4, 7},  // seven laser timers
    };
    for (const auto& [at, value] : damage) {
        Bytes bytes = saved;
        if (at == basinAt) {
            std::memcpy(bytes.data() + at, &value, sizeof value);
        } else {
            putInt(bytes, at, int(value));
        }
        EXPECT_THROW(Logic::readBlock(bytes), DataError) << at;
    }
}

} // namespace
} // namespace tolvane
