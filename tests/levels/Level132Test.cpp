#include "levels/episode4/132/Level132.h"

#include "core/LevelTable.h"
#include "core/Note.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "shell/ingame/InGameUI.h"
#include "shell/save/PlayerSave.h"
#include "shell/text/Localization.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using L = Level132;

/// The islands' end as the player finds it once the first walk has come to rest.
class IslandsEnd : public testing::Test {
protected:
    IslandsEnd() {
        startLevel(132);
        player.wait(3);
    }
    /// Every view on the way, in the order in which the way passes them.
    void walkToThePortal() {
        player.tap(L::zoomCam1, L::zoomCam3, L::zoomCam4, L::zoomRocks, L::zoomPillars, L::zoomPortal);
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(IslandsEnd, EveryPathTakesItsPlaceInTheSaveOrder) {
    ASSERT_EQ(CameraControls::elementCount, 57);
    EXPECT_EQ(CameraControls::elements[0], L::note6);
    EXPECT_EQ(CameraControls::elements[41], L::camMain);
    EXPECT_EQ(CameraControls::elements[56], L::SpadeInventory);
    EXPECT_EQ(L::camPortal->name, "portal.camPortal");
    EXPECT_EQ(L::noteList, (ElementList{L::note1, L::note2, L::note3, L::note4, L::note5, L::note6}));
    EXPECT_EQ(L::treeWhiteList, (ElementList{L::treeWhite04, L::treeWhite10}));
    EXPECT_EQ(L::zoomCamList, (ElementList{L::zoomCam1, L::zoomCam3, L::zoomCam4}));
    EXPECT_EQ(L::lavaList, (ElementList{L::lava1, L::lava2}));
    for (int i = 0; i < CameraControls::elementCount; ++i) {
        const Element* element = CameraControls::elements[i];
        EXPECT_EQ(element->cameraType, element == L::camRocks ? CameraType::LookX50 : CameraType::Fixed)
            << element->name;
    }
    EXPECT_EQ(log.problems(), "");
}

// Only a lifted finger moves the player; a touch held, let go or a frame passing does nothing, whatever it was on.
TEST_F(IslandsEnd, OnlyATapAnswers) {
    const LevelDelegates* level = LevelTable::find(132);
    ASSERT_TRUE(level && level->processEvent);
    for (Element* touched : {L::zoomCam1, L::note4, L::portal}) {
        touched->focused = true;
        for (const auto type :
             {InteractionEventType::Drag, InteractionEventType::DragEnd, InteractionEventType::Update})
            level->processEvent(type);
        touched->focused = false;
    }
    EXPECT_EQ(CameraControls::cameraStack.size(), 1u);
    EXPECT_FALSE(CameraControls::hasLevelEnded());
    EXPECT_TRUE(L::note4->visible);
}

// Nothing has to be found or taken first: the portal stands open, and it leads to the end of the episode.
TEST_F(IslandsEnd, ThePortalLeadsOutWithNothingTaken) {
    Scenes::define("Outro", [] {});
    walkToThePortal();
    ASSERT_TRUE(L::portal->soundLoop && L::portal->soundLoop->source);
    EXPECT_FALSE(L::portal->soundLoop->source->mute);
    player.tap(L::portal);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
    // The ring falls silent, though it would still answer a touch.
    EXPECT_TRUE(L::portal->soundLoop->source->mute);
    EXPECT_TRUE(L::portal->usable);
    player.wait(2.5f);
    EXPECT_EQ(Scenes::activeName(), "Outro");
}

// The last three pages are the level's own: shown again on every visit, and taken again, with the ending's texts.
TEST_F(IslandsEnd, TheLastPagesAreThereOnEveryVisit) {
    PlayerSave::current->notesCollected[132 - 1] = 0b111111;
    PlayerSave::flush();
    startLevel(132);
    player.wait(3);
    for (const Element* note : {L::note1, L::note2, L::note3}) EXPECT_FALSE(note->visible) << note->name;
    for (const Element* note : {L::note4, L::note5, L::note6}) EXPECT_TRUE(note->visible) << note->name;

    player.tap(L::zoomCam1, L::zoomCam3, L::zoomCam4, L::note4);
    ASSERT_TRUE(InGameUI::note);
    EXPECT_EQ(InGameUI::note->text->text, Localization::lookupInDictionary("t4level0Note4"));
    EXPECT_EQ(InGameUI::note->date->text, Localization::lookupInDictionary("t4level0NoteDate"));
}

} // namespace
} // namespace tolvane
