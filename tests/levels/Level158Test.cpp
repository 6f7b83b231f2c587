#include "levels/episode5/158/Level158.h"

#include "core/LevelTable.h"
#include "core/Note.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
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

using L = Level158;

/// The lagoon's end as the player finds it once the first walk has come to rest, standing before the portal.
class LastMorning : public testing::Test {
protected:
    LastMorning() {
        startLevel(158);
        player.wait(3);
    }
    static void send(InteractionEventType type) { LevelTable::find(158)->processEvent(type); }
    /// The lever held and pulled to this value, a frame passing while it is held, and let go there.
    void throwTo(float value) {
        L::Lever->focused = true;
        CameraControls::difference = {(value - L::Lever->commited) / L::LeverGain, 0, 0};
        send(InteractionEventType::Drag);
        send(InteractionEventType::Update);
        send(InteractionEventType::DragEnd);
        L::Lever->focused = false;
        CameraControls::difference = {};
    }
    /// The lever held at each of these values in turn, a frame at each, and let go at the last.
    void holdThrough(std::initializer_list<float> values) {
        L::Lever->focused = true;
        const float from = L::Lever->commited;
        for (const float value : values) {
            CameraControls::difference = {(value - from) / L::LeverGain, 0, 0};
            send(InteractionEventType::Drag);
            send(InteractionEventType::Update);
        }
        send(InteractionEventType::DragEnd);
        L::Lever->focused = false;
        CameraControls::difference = {};
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(LastMorning, EveryPathTakesItsPlaceInTheSaveOrder) {
    ASSERT_EQ(CameraControls::elementCount, 57);
    const std::pair<int, Element*> places[] = {
        {0, L::camThroughPortal}, {2, L::SSrock}, {4, L::note7},        {25, L::camMain},      {29, L::palmleaves1_1},
        {52, L::Lever_base},      {53, L::Lever}, {54, L::LeverTarget}, {56, L::PortalEnergy},
    };
    for (const auto& [index, element] : places) EXPECT_EQ(CameraControls::elements[std::size_t(index)], element);
    EXPECT_EQ(L::note7->name, "SSrock.note7");
    EXPECT_EQ(L::LeverTarget->name, "Lever_base.Lever.LeverTarget");
    EXPECT_EQ(L::noteList, (ElementList{L::note1, L::note2, L::note3, L::note4, L::note5, L::note6, L::note7}));
    EXPECT_EQ(L::sandRockList.size(), 5u);
    for (int i = 0; i < CameraControls::elementCount; ++i) {
        const Element* element = CameraControls::elements[i];
        const bool looks = element == L::camBridge || element == L::camBeach;
        EXPECT_EQ(element->cameraType, looks ? CameraType::LookX50 : CameraType::Fixed) << element->name;
    }
    EXPECT_FALSE(LevelTable::find(158)->fields) << "the ending keeps nothing of its own in a save";
    EXPECT_FALSE(L::Portal->usable);
    EXPECT_FALSE(L::PortalEnergy->visible);
    EXPECT_FALSE(L::note7->usable);
    EXPECT_EQ(log.problems(), "");
}

// A throw past the portal's mark wakes it for good, even when the lever is let go short of its end and falls back.
TEST_F(LastMorning, AThrowPastTheMarkWakesThePortalForGood) {
    player.tap(L::zoomJunk, L::zoomGate);
    player.expectOutOfReach(L::Portal);

    holdThrough({0.5f, 0.95f, 0.3f});
    EXPECT_TRUE(L::Portal->usable);
    EXPECT_TRUE(L::PortalEnergy->visible);
    ASSERT_TRUE(LevelBase::portalParticles);
    player.wait(1);
    EXPECT_EQ(L::Lever->current, 0) << "let go below its middle, it falls back";
    EXPECT_TRUE(L::Portal->usable);
    EXPECT_TRUE(LevelBase::portalParticles->active());
}

// Let go above its middle the lever runs on to its end; at its middle or below, back to its rest.
TEST_F(LastMorning, TheLeverRunsToTheNearerEndWhenLetGo) {
    for (const auto& [letGo, rest] : {std::pair{0.5f, 0.0f}, std::pair{0.51f, 1.0f}, std::pair{0.2f, 0.0f}}) {
        SCOPED_TRACE(letGo);
        throwTo(0);
        player.wait(1);
        throwTo(letGo);
        player.wait(1);
        EXPECT_EQ(L::Lever->current, rest);
    }
}

// Crossings count by turns, up past 0.6 and down past 0.4, held or let go; a lever that stays between counts nothing.
TEST_F(LastMorning, OnlyCrossingsByTurnsAreCounted) {
    const struct {
        const char* what;
        std::initializer_list<float> held;
        int counted;
    } cases[] = {
        {"up to its end and back in one drag", {0.5f, 1, 0.5f, 0}, 2},
        {"to and fro about the middle", {0.45f, 0.55f, 0.45f, 0.55f, 0.45f}, 0},
        {"up to 0.7 and held there", {0.7f, 0.7f, 0.7f, 0.7f, 0.3f}, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        L::note3Count = 0;
        holdThrough(test.held);
        EXPECT_EQ(L::note3Count, test.counted);
        throwTo(0);
        player.wait(1);
        L::note3Count = 0;
    }
}

// The third throw over shifts the rock, once, and shows it; only then does the page under it answer a tap.
TEST_F(LastMorning, TheThirdThrowOverShiftsTheRockOnce) {
    player.tap(L::zoomJunk, L::zoomGate);
    player.expectOutOfReach(L::note7);

    for (const float value : {1.0f, 0.0f, 1.0f, 0.0f}) throwTo(value);
    EXPECT_EQ(L::note3Count, 4);
    EXPECT_FALSE(LevelBase::wasStamped(L::SSrock));
    throwTo(1);
    EXPECT_EQ(L::note3Count, 5);
    EXPECT_TRUE(L::note7->usable);
    EXPECT_TRUE(LevelBase::wasStamped(L::SSrock));
    EXPECT_EQ(L::SSrock->delay, 0.5f);
    const float shifted = L::SSrock->stamp;
    player.frame();
    EXPECT_TRUE(CameraControls::isActionCameraRunning());
    for (const float value : {0.0f, 1.0f, 0.0f}) throwTo(value);
    EXPECT_EQ(L::note3Count, 8);
    EXPECT_EQ(L::SSrock->stamp, shifted) << "later throws change nothing";
}

// The hidden page is the seventh of the ending's, in the lagoon's words.
TEST_F(LastMorning, TheHiddenPageIsTheSeventhOfSeven) {
    player.tap(L::zoomJunk, L::zoomGate);
    for (const float value : {1.0f, 0.0f, 1.0f, 0.0f, 1.0f}) throwTo(value);
    player.waitUntil([] { return !CameraControls::isActionCameraRunning() && LevelBase::isAtEnd(L::SSrock); },
                     "the rock has rolled back", 5);
    player.tap(L::note7);
    ASSERT_TRUE(InGameUI::note);
    EXPECT_EQ(InGameUI::note->text->text, Localization::lookupInDictionary("t5level0Note7"));
    EXPECT_EQ(InGameUI::note->count->text, "7/7");
    EXPECT_EQ(PlayerSave::current->notesCollected[158 - 1] & (1 << 6), 1 << 6);
    EXPECT_EQ(log.problems(), "");
}

// The woken portal leads to the outro, and its hum falls silent.
TEST_F(LastMorning, TheWokenPortalLeadsToTheOutro) {
    Scenes::define("Outro", [] {});
    throwTo(1);
    player.wait(1);
    ASSERT_TRUE(L::Portal->soundLoop && L::Portal->soundLoop->source);
    L::Portal->focused = true;
    send(InteractionEventType::Up);
    L::Portal->focused = false;
    EXPECT_TRUE(CameraControls::hasLevelEnded());
    EXPECT_TRUE(L::Portal->soundLoop->source->mute);
    player.wait(2.5f);
    EXPECT_EQ(Scenes::activeName(), "Outro");
}

// No save keeps the portal's light, which is no element: a portal restored awake shows it again from its energy.
TEST_F(LastMorning, APortalRestoredAwakeShowsItsLight) {
    L::Portal->usable = true;
    L::PortalEnergy->visible = true;
    ASSERT_TRUE(LevelBase::portalParticles);
    LevelBase::portalParticles->setActive(false);
    send(InteractionEventType::Update);
    EXPECT_TRUE(LevelBase::portalParticles->active());
}

} // namespace
} // namespace tolvane
