#include "levels/episode5/156/Level156.h"

#include "app/Game.h"
#include "core/LevelTable.h"
#include "engine/io/Log.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using L = Level156;

/// The secret court as the player finds it once the first walk has come to rest.
class SecretCourt : public testing::Test {
protected:
    SecretCourt() {
        startLevel(156);
        player.wait(3);
    }
    static void send(InteractionEventType type) { LevelTable::find(156)->processEvent(type); }
    static void tap(Element* element) {
        element->focused = true;
        send(InteractionEventType::Up);
        element->focused = false;
    }
    /// The element held and dragged by this pointer vector, a frame passing while it is held, and let go there.
    static void drag(Element* element, Vec2 difference, bool letGo = true) {
        element->focused = true;
        CameraControls::difference = {difference.x, difference.y, 0};
        send(InteractionEventType::Drag);
        send(InteractionEventType::Update);
        if (!letGo) return;
        send(InteractionEventType::DragEnd);
        element->focused = false;
        CameraControls::difference = {};
    }
    /// The button pressed and the pedestal let open, the first world up.
    void openThePedestal() {
        tap(L::Button);
        player.waitUntil([] { return LevelBase::isAtEnd(L::EarthPillar); }, "the first world has risen", 5);
    }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(SecretCourt, EveryPathTakesItsPlaceInTheSaveOrder) {
    ASSERT_EQ(CameraControls::elementCount, 34);
    const std::pair<int, Element*> places[] = {
        {0, L::zoomCenter}, {3, L::TolvanePillar}, {10, L::EarthPillar}, {14, L::Handle},
        {26, L::camMain},   {31, L::Door},         {33, L::Button},
    };
    for (const auto& [index, element] : places) EXPECT_EQ(CameraControls::elements[std::size_t(index)], element);
    EXPECT_EQ(L::Tmoon3->name, "TolvanePillar.TolvanePlanet.moonEmpty.Tmoon3");
    EXPECT_EQ(L::TmoonList, (ElementList{L::Tmoon0, L::Tmoon1, L::Tmoon2, L::Tmoon3}));
    for (int i = 0; i < CameraControls::elementCount; ++i) {
        const Element* element = CameraControls::elements[i];
        EXPECT_EQ(element->cameraType, element == L::camIn ? CameraType::LookX100 : CameraType::Fixed) << element->name;
    }
    EXPECT_EQ(CameraControls::getCurrentCamera(), L::camMain);
    EXPECT_FALSE(LevelTable::find(156)->fields) << "the court keeps nothing of its own in a save";
    EXPECT_EQ(log.problems(), "");
}

// The way in opens while the door stands sunk, and closes as soon as it is dragged off its end.
TEST_F(SecretCourt, TheWayInFollowsTheDoor) {
    EXPECT_FALSE(L::zoomIn->usable);
    drag(L::Door, {0, 1.2f});
    player.wait(1);
    EXPECT_EQ(L::Door->current, 1);
    EXPECT_TRUE(L::zoomIn->usable);
    drag(L::Door, {0, -0.2f}, false);
    EXPECT_FALSE(L::zoomIn->usable);
    send(InteractionEventType::DragEnd);
    L::Door->focused = false;
    player.wait(1);
    EXPECT_EQ(L::Door->current, 1) << "let go near its end, it sinks again";
}

// Until the button is pressed the handle is out of reach and neither world stirs; the press opens the pedestal, and
// the first world starts up a second later. A second press does nothing.
TEST_F(SecretCourt, TheButtonOpensThePedestalOnce) {
    EXPECT_FALSE(L::Handle->usable);
    player.wait(2);
    EXPECT_FALSE(LevelBase::wasStamped(L::EarthPillar));
    EXPECT_FALSE(LevelBase::wasStamped(L::TolvanePillar));

    tap(L::Button);
    EXPECT_TRUE(L::Handle->usable);
    EXPECT_EQ(L::EarthPillar->direction, Level156::PillarSpeed);
    EXPECT_EQ(L::EarthPillar->delay, Level156::RiseDelay);
    const float pressed = L::Button->stamp;
    player.wait(0.5f);
    EXPECT_EQ(L::EarthPillar->current, 0);
    tap(L::Button);
    EXPECT_EQ(L::Button->stamp, pressed);
    player.waitUntil([] { return LevelBase::isAtEnd(L::PedastalTallDoor); }, "the pedestal's door is open", 3);
    EXPECT_GT(L::EarthPillar->current, 0);
    EXPECT_EQ(log.problems(), "");
}

// The handle at its far end sinks the first world at once and raises Tolvane a second later; back, the reverse. Held
// between, it stamps neither.
TEST_F(SecretCourt, TheHandleTradesTheTwoWorlds) {
    openThePedestal();
    player.waitUntil([] { return LevelBase::isAtEnd(L::PedastalTallDoor); }, "the pedestal is open", 3);
    const float earthStamp = L::EarthPillar->stamp, tolvaneStamp = L::TolvanePillar->stamp;
    drag(L::Handle, {-1.2f, 0}, false);
    send(InteractionEventType::Update);
    EXPECT_EQ(L::EarthPillar->stamp, earthStamp) << "held between its ends";
    EXPECT_EQ(L::TolvanePillar->stamp, tolvaneStamp);
    send(InteractionEventType::DragEnd);
    L::Handle->focused = false;
    player.waitUntil([] { return L::Handle->current == 1; }, "the handle glides to its end", 2);
    EXPECT_NE(L::EarthPillar->stamp, earthStamp);
    EXPECT_EQ(L::EarthPillar->direction, -Level156::PillarSpeed);
    EXPECT_EQ(L::EarthPillar->delay, 0);
    EXPECT_EQ(L::TolvanePillar->direction, Level156::PillarSpeed);
    EXPECT_EQ(L::TolvanePillar->delay, Level156::RiseDelay);
    player.wait(3);
    EXPECT_EQ(L::EarthPillar->current, 0);
    EXPECT_EQ(L::TolvanePillar->current, 1);

    drag(L::Handle, {2, 0});
    player.wait(2);
    EXPECT_EQ(L::Handle->current, 0);
    EXPECT_EQ(L::TolvanePillar->direction, -Level156::PillarSpeed);
    EXPECT_EQ(L::EarthPillar->direction, Level156::PillarSpeed);
    EXPECT_EQ(L::EarthPillar->delay, Level156::RiseDelay);
}

// The worlds turn with the level's clock: at thirty seconds half a turn, and the outer moons three whole turns back.
TEST_F(SecretCourt, TheWorldsTurnWithTheClock) {
    LevelTime::time = 30;
    send(InteractionEventType::Update);
    EXPECT_FLOAT_EQ(L::Earth->current, 0.5f);
    EXPECT_FLOAT_EQ(L::TolvanePlanet->current, 0.5f);
    EXPECT_NEAR(L::moonEmpty->current, 0, 1e-5f);
}

// Left by the menu with the pedestal open, the court is found afresh on the next visit, as the game starts it.
TEST_F(SecretCourt, IsNeverRestored) {
    openThePedestal();
    ASSERT_TRUE(CameraControls::saveLevel());
    startProgram(levelSceneName(156));
    player.wait(3);
    EXPECT_FALSE(LevelBase::wasStamped(L::Button));
    EXPECT_EQ(L::EarthPillar->current, 0);
    EXPECT_FALSE(L::Handle->usable);
}

} // namespace
} // namespace tolvane
