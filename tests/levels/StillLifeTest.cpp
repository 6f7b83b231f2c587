#include "core/LevelTable.h"
#include "core/Note.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "levels/episode1/102/LevelBase102.h"
#include "levels/episode1/104/LevelBase104.h"
#include "levels/episode1/19/Level19.h"
#include "levels/episode2/40/LevelBase40.h"
#include "levels/episode3/62/LevelBase62.h"
#include "levels/episode3/65/LevelBase65.h"
#include "levels/episode4/110/Level110.h"
#include "levels/episode4/130/Level130.h"
#include "levels/episode5/140/Level140.h"
#include "levels/episode5/163/Level163.h"
#include "levels/episode6/170/Level170.h"
#include "levels/episode6/192/Level192.h"
#include "shell/ingame/InGameUI.h"
#include "shell/text/Localization.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tolvane {
namespace {

/// The levels that have one view and no logic.
class StillLife : public testing::Test {
protected:
    void expectAtRest(const Element* camera, int elementCount) {
        player.wait(5);
        EXPECT_EQ(CameraControls::elementCount, elementCount);
        EXPECT_EQ(CameraControls::getCurrentCamera(), camera);
        EXPECT_FALSE(CameraControls::hasLevelEnded());
        EXPECT_EQ(log.problems(), "");
    }

    /// Every event, with each of these under the finger, reaches the level and changes nothing that it has bound.
    void expectEveryEventAnswersNothing(int id, std::initializer_list<Element*> touched) {
        std::vector<float> before;
        for (int i = 0; i < CameraControls::elementCount; ++i) before.push_back(CameraControls::elements[i]->current);
        const LevelDelegates* level = LevelTable::find(id);
        ASSERT_TRUE(level && level->processEvent);
        for (Element* element : touched) {
            element->focused = element->hit = true;
            for (const auto type : {InteractionEventType::Drag, InteractionEventType::DragEnd, InteractionEventType::Up,
                                    InteractionEventType::Update})
                level->processEvent(type);
            element->focused = element->hit = false;
        }
        player.wait(1);
        for (int i = 0; i < CameraControls::elementCount; ++i) {
            const Element* element = CameraControls::elements[i];
            EXPECT_EQ(element->current, before[std::size_t(i)]) << element->name;
            EXPECT_TRUE(element->visible && element->usable) << element->name;
        }
        EXPECT_EQ(CameraControls::cameraStack.size(), 1u);
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(StillLife, TheYardKeepsItsBrokenPotsAndTakenNotes) {
    startLevel(170);
    player.tap(Level170::note1, Level170::note2);
    for (const Element* pot : Level170::PotList) player.tap(pot);
    ASSERT_TRUE(CameraControls::saveLevel());

    startLevel(170);
    expectAtRest(Level170::camMain, 199);
    for (const Element* note : Level170::noteList) EXPECT_FALSE(note->visible) << note->name;
    for (const Element* shard : Level170::Pot30_List) EXPECT_TRUE(LevelBase::isAtEnd(shard)) << shard->name;
}

// A place that no play order holds has notes of its own, and never the episode's ending's, which are place 0's.
TEST_F(StillLife, TheYardsNotesAreItsOwnPages) {
    startLevel(170);
    player.tap(Level170::note1);
    ASSERT_TRUE(InGameUI::note);
    EXPECT_EQ(InGameUI::note->text->text, Localization::lookupInDictionary("level170Note1"));
    EXPECT_NE(InGameUI::note->text->text, Localization::lookupInDictionary("t6level0Note1"));
    EXPECT_EQ(InGameUI::note->date->text, Localization::lookupInDictionary("level170NoteDate"));
}

TEST_F(StillLife, TheIsletLoadsAndStaysAsItIs) {
    startLevel(192);
    expectAtRest(Level192::camMain, 7);
}

TEST_F(StillLife, TheDemoDoorFeelsATouchAndAnswersNothing) {
    startLevel(19);
    expectAtRest(Level19::camMain, 4);
    const std::vector<Element*> touched{Level19::door, Level19::down, Level19::handle};
    for (const Element* element : touched) player.tap(element);
    player.drag(Level19::handle, {0, -1.5f});
    player.wait(2);
    expectAtRest(Level19::camMain, 4);
    for (const Element* element : touched) EXPECT_EQ(element->current, 0) << element->name;
}

TEST_F(StillLife, TheSecretVaultIsLookedRoundAndItsJarsBreak) {
    startLevel(102);
    expectAtRest(LevelBase102::autoCamera, 324);
    EXPECT_EQ(LevelBase102::autoCamera->cameraType, CameraType::LookX360);
    EXPECT_EQ(CameraControls::cameraStack.size(), 1u);
    EXPECT_EQ(CameraControls::numBreakablesOnLevel, 72);
    // Each jar's pieces are listed by their numbers, whatever order the vault names them in.
    EXPECT_EQ(LevelBase102::pot44_List,
              (ElementList{LevelBase102::pot44_1, LevelBase102::pot44_2, LevelBase102::pot44_3}));
    EXPECT_EQ(LevelBase102::potList.size(), 72u);
    EXPECT_EQ(LevelBase102::pot22_List.size(), 5u);

    player.tap(LevelBase102::pot1);
    player.wait(3);
    EXPECT_EQ(CameraControls::numBreakablesBroken, 1);
    for (const Element* shard : LevelBase102::pot1_List) EXPECT_TRUE(LevelBase::isAtEnd(shard)) << shard->name;
}

/// The places that have their scenes bound and no logic: nothing is registered, and the view stands where the scene
/// stood the camera, looking at its place.
TEST_F(StillLife, APlaceWithoutLogicIsSeenFromWhereItsCameraStands) {
    const std::pair<int, const char*> places[] = {{39, "Camera"},  {100, "Camera"},  {101, "Camera"},
                                                  {103, "Camera"}, {104, "camMain"}, {40, "camMain"}};
    for (const auto& [id, camera] : places) {
        SCOPED_TRACE(id);
        startLevel(id);
        player.wait(3);
        EXPECT_EQ(CameraControls::elementCount, 0);
        EXPECT_TRUE(CameraControls::cameraStack.empty());
        const SceneObject* stand = SceneObject::find(camera);
        ASSERT_TRUE(stand);
        EXPECT_LT(distance(CameraControls::instance->object().position(), stand->position()), 0.01f);
        EXPECT_EQ(log.problems(), "");
    }
}

TEST_F(StillLife, TheLastGatesStonesAndJarsAreListedByTheirNumbers) {
    startLevel(104);
    LevelBase104::initLevel();
    EXPECT_EQ(CameraControls::elementCount, 80);
    ASSERT_EQ(LevelBase104::gList.size(), 25u);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(LevelBase104::gList[i]->name, "stand.g" + std::to_string(i + 1));
    EXPECT_EQ(LevelBase104::pot28_List,
              (ElementList{LevelBase104::pot28_1, LevelBase104::pot28_2, LevelBase104::pot28_4}));
    EXPECT_EQ(LevelBase104::po28_List, ElementList{LevelBase104::po28_3});
    EXPECT_EQ(LevelBase104::potList, (ElementList{LevelBase104::pot5, LevelBase104::pot9, LevelBase104::pot23,
                                                  LevelBase104::pot28, LevelBase104::pot234}));
}

// The glade's twin binds the glade's objects, a carved text in place of the altar, and no menu or level starts it.
TEST_F(StillLife, TheGladesTwinBindsTheGladesObjectsWithItsText) {
    startLevel(40);
    EXPECT_EQ(LevelTable::find(40)->init, nullptr);
    LevelBase40::initLevel();
    ASSERT_EQ(CameraControls::elementCount, 12);
    EXPECT_EQ(CameraControls::elements[0], LevelBase40::Text);
    EXPECT_EQ(LevelBase40::Text->name, "Text");
    EXPECT_EQ(LevelBase40::keyConnectorLeft->name, "empKeyConnectorLeft.001.keyConnectorLeft");
    EXPECT_EQ(CameraControls::elements[11], LevelBase40::lanternZoom);
    EXPECT_EQ(log.problems(), "");
}

// The coast's portal landing and its cube bind their objects, and no menu or level starts them: they are seen as they
// load, from no view of their own.
TEST_F(StillLife, TheCoastsLandingAndCubeBindTheirObjectsAndNothingStartsThem) {
    startLevel(62);
    player.wait(2);
    EXPECT_EQ(LevelTable::find(62)->init, nullptr);
    EXPECT_TRUE(CameraControls::cameraStack.empty());
    EXPECT_EQ(CameraControls::elementCount, 0);
    LevelBase62::initLevel();
    ASSERT_EQ(CameraControls::elementCount, 5);
    EXPECT_EQ(CameraControls::elements[0], LevelBase62::t3KeyNew);
    EXPECT_EQ(CameraControls::elements[4], LevelBase62::t3KeyOld);
    EXPECT_EQ(LevelBase62::zadnji->name, "zadnji");
    EXPECT_EQ(log.problems(), "");

    startLevel(65);
    player.wait(2);
    EXPECT_EQ(LevelTable::find(65)->init, nullptr);
    EXPECT_EQ(CameraControls::elementCount, 0);
    LevelBase65::initLevel();
    ASSERT_EQ(CameraControls::elementCount, 1);
    EXPECT_EQ(CameraControls::elements[0], LevelBase65::Cube);
    EXPECT_EQ(log.problems(), "");
}

// The menu's leaf secret as a still life: its step and leaves are bound in their order, and nothing that a finger does
// moves them or reads the leaves. Its own block of the save is empty.
TEST_F(StillLife, ThePortalStepIsBoundAndStaysAsItIs) {
    startLevel(130);
    expectAtRest(Level130::camMain, 17);
    EXPECT_EQ(CameraControls::elements[0], Level130::portalStepMover);
    EXPECT_EQ(CameraControls::elements[11], Level130::camMain);
    EXPECT_EQ(CameraControls::elements[16], Level130::portalKeyPlaced);
    EXPECT_EQ(Level130::SSSymbol_List, (ElementList{Level130::SSSymbol_1, Level130::SSSymbol_2, Level130::SSSymbol_3}));
    EXPECT_EQ(Level130::SupaSecretButton->name, "portalStepMover.SupaSecretButton");

    const LevelDelegates* level = LevelTable::find(130);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->saveVersion, 0);
    for (Element* touched : {Level130::SupaSecretButton, Level130::portal, Level130::FirstTeleportZoom}) {
        touched->focused = true;
        for (const auto type : {InteractionEventType::Drag, InteractionEventType::DragEnd, InteractionEventType::Up,
                                InteractionEventType::Update})
            level->processEvent(type);
        touched->focused = false;
    }
    player.wait(1);
    expectAtRest(Level130::camMain, 17);
    for (const Element* element : {Level130::portalStepMover, Level130::SupaSecretButton, Level130::SSSymbol_1})
        EXPECT_EQ(element->current, 0) << element->name;

    // No block of its own: a restart brings back only what the core keeps.
    EXPECT_FALSE(level->fields);
    resumeLevel(130, levelSave(130));
    expectAtRest(Level130::camMain, 17);
}

// The lagoon's yard of portals and casks: all its pieces are bound in the gathering's order and shown, its families are
// listed by their numbers, and nothing that a finger does moves them. Its own block of the save is empty.
TEST_F(StillLife, TheLagoonsYardIsBoundInItsOrderAndStaysAsItIs) {
    startLevel(140);
    expectAtRest(Level140::camMain, 231);
    EXPECT_EQ(Level140::camMain->cameraType, CameraType::Fixed);
    const std::pair<int, Element*> placed[] = {{0, Level140::leaves2},   {1, Level140::Plane},
                                               {2, Level140::PortalV_8}, {194, Level140::Portal},
                                               {222, Level140::camMain}, {230, Level140::PuzzleSlabInside}};
    for (const auto& [index, element] : placed) EXPECT_EQ(CameraControls::elements[index], element) << index;
    EXPECT_EQ(Level140::SpinnerHandle->name, "Ferry.SpinnerWheel.SpinnerHandle");
    EXPECT_EQ(Level140::keyPlaced->name, "KeyBasePedastal.keyBase.keyPlaced");

    // The rings are bound from the eighth down, and listed from the first up; the eighth has no light yet.
    EXPECT_EQ(Level140::PortalV_List.size(), 9u);
    EXPECT_EQ(Level140::PortalKey_List.size(), 9u);
    ASSERT_EQ(Level140::PortalEnergyV_List.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Level140::PortalV_List[i]->name, "PortalV_" + std::to_string(i));
        EXPECT_EQ(Level140::PortalEnergyV_List[i]->name, fmt::format("PortalV_{0}.PortalEnergyV_{0}", i));
    }
    EXPECT_EQ(Level140::PortalKey_List[8], Level140::PortalKey_8);
    EXPECT_EQ(Level140::barrelList.size(), 16u);
    EXPECT_EQ(Level140::barrel27_List, (ElementList{Level140::barrel27_0, Level140::barrel27_7}));
    EXPECT_EQ(Level140::sandRockList.back(), Level140::sandRock5);
    // Only the numbered pieces of a name are a family.
    EXPECT_EQ(Level140::chestList, ElementList{Level140::chest2});
    EXPECT_EQ(Level140::DoorList, ElementList{Level140::Door2});

    expectEveryEventAnswersNothing(140, {Level140::Portal, Level140::Lever, Level140::barrel11, Level140::keyPickup});
    const LevelDelegates* level = LevelTable::find(140);
    EXPECT_EQ(level->saveVersion, 0);
    EXPECT_FALSE(level->fields);
    resumeLevel(140, levelSave(140));
    expectAtRest(Level140::camMain, 231);
}

// A beach of the lagoon with its portal standing open: its key is in and its light shows from the start, and nothing
// that a finger does changes it.
TEST_F(StillLife, TheLagoonsOpenPortalIsBoundInItsOrderAndStaysAsItIs) {
    startLevel(163);
    expectAtRest(Level163::camMain, 24);
    EXPECT_EQ(Level163::camMain->cameraType, CameraType::Fixed);
    const std::pair<int, Element*> placed[] = {{0, Level163::Plane},           {1, Level163::camMain},
                                               {2, Level163::Portal},          {3, Level163::camThroughPortal},
                                               {6, Level163::PortalKeyTarget}, {7, Level163::water},
                                               {23, Level163::starFish3}};
    for (const auto& [index, element] : placed) EXPECT_EQ(CameraControls::elements[index], element) << index;
    EXPECT_EQ(Level163::PortalKeyPlaced->name, "Portal.PortalKeyPlaced");
    EXPECT_TRUE(Level163::PortalKeyPlaced->gameObject->activeInHierarchy());
    EXPECT_TRUE(Level163::PortalEnergy->gameObject->activeInHierarchy());
    // The beach keeps three of its sand rocks, and their numbers.
    EXPECT_EQ(Level163::sandRockList, (ElementList{Level163::sandRock1, Level163::sandRock2, Level163::sandRock5}));
    EXPECT_EQ(Level163::BGCliffList, (ElementList{Level163::BGCliff1, Level163::BGCliff2}));

    expectEveryEventAnswersNothing(163, {Level163::Portal, Level163::PortalKeyPlaced, Level163::water});
    EXPECT_EQ(LevelTable::find(163)->saveVersion, 0);
    EXPECT_EQ(log.problems(), "");
}

// The builders' sandy isle has its entries and binds nothing: it is seen from where its scene stands the eye.
TEST_F(StillLife, TheSandyIsleStartsNothingAndBindsNothing) {
    startLevel(110);
    player.wait(3);
    const LevelDelegates* level = LevelTable::find(110);
    ASSERT_TRUE(level && level->init && level->processEvent);
    EXPECT_FALSE(level->fields);
    for (const auto type : {InteractionEventType::Drag, InteractionEventType::DragEnd, InteractionEventType::Up,
                            InteractionEventType::Update})
        level->processEvent(type);
    EXPECT_EQ(CameraControls::elementCount, 0);
    EXPECT_TRUE(CameraControls::cameraStack.empty());
    EXPECT_EQ(LevelBase110::Pot40_Pot40, nullptr);
    EXPECT_TRUE(LevelBase110::PotList.empty());
    EXPECT_EQ(log.problems(), "");
}

} // namespace
} // namespace tolvane
