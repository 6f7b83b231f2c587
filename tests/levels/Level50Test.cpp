#include "levels/episode3/50/Level50.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level50;
using Items = Level::Items;
using Logic = LevelLogic<Level>;

/// The level's elements, each on an object of its own at the scene's root: enough for its rules, with no scene round
/// them. Every board's cells stand in one place, so that a stone arrives in the frame in which it moves.
struct BareLevel {
    BareLevel() {
        CameraControls::elementCount = 0;
        for (const Binding& binding : Level::bindings) {
            Element& element = elements.emplace_back();
            element.gameObject = &SceneObject::create(std::string(binding.path));
            *binding.field = &element;
            CameraControls::elements[std::size_t(CameraControls::elementCount++)] = &element;
        }
        standInSlots();
        Level::makeLists();
        Templates::define("portalT3Effect", [](SceneObject&) {});
        LevelTime::time = 0;
        LevelTime::deltaTime = 1.0f / 60;
        Level::build();
        // The opening flight and the start's flash of the beams are the scene's; these rules start after them.
        run(1.0f / 60);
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
    /// Takes the item from the scene, as a tap on it does once it can be taken.
    static void give(Element* item) {
        item->usable = true;
        tap(item);
    }
    /// Selects the item in the inventory and taps the target with it.
    static void use(Items item, Element* target) {
        CameraControls::selectedItemIndex = slotOf(item);
        tap(target);
        CameraControls::selectedItemIndex = -1;
    }
    static int slotOf(Items item) {
        for (int slot = 0; slot < 6; ++slot)
            if (CameraControls::inventory[std::size_t(slot)] &&
                CameraControls::inventory[std::size_t(slot)]->itemId == int(item))
                return slot;
        return -1;
    }
    static bool holds(Items item) { return slotOf(item) >= 0; }
    /// A drag of `travel` pointer units up, let go at its end.
    static void drag(Element* element, float travel) {
        element->focused = true;
        CameraControls::difference = {0, travel, 0};
        dispatchEvent<Level>(InteractionEventType::Drag);
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        element->focused = false;
        CameraControls::difference = {};
    }
    /// Moves a lever by a drag to that value, and lets it go.
    static void setLever(Element* lever, float value) { drag(lever, (value - lever->current) / Level::DragGain); }
    void press(const ElementList& buttons, std::initializer_list<int> presses) {
        for (int button : presses) {
            tap(buttons[std::size_t(button)]);
            run(0.6f);
        }
    }

    std::deque<Element> elements;
};

// The buttons of every board, by their place in its list.
constexpr int Left = 0, Right = 1, Down = 2, Up = 3;

class Level50Test : public EngineTest {};

TEST_F(Level50Test, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    ASSERT_EQ(Level::bindings.size(), 292u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "note3"},
        {8, "pot8.pot8_3"},
        {22, "Empty87.doorLeft"},
        {49, "empLaserRight.laserRightHolder.laserRightSphere.laserBeamRight"},
        {75, "camLaddersLeftVia3"},
        {113, "empP4Hold.p4Holder.empP4Buttons.p4Button3"},
        {126, "empP4Hold.p4Holder.empMoverP4_6"},
        {151, "empP3Hold.p3Holder.empMoverP3_25"},
        {287, "portalGate"},
        {291, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;

    BareLevel level;
    EXPECT_EQ(Level::empMoverP3_List.front(), Level::empMoverP3_1) << "registered last of its board";
    EXPECT_EQ(Level::empMoverP4_List[9], Level::empMoverP4_10);
    const ElementList pots{Level::pot1, Level::pot2, Level::pot3, Level::pot4,
                           Level::pot5, Level::pot6, Level::pot8, Level::pot9};
    EXPECT_EQ(Level::potList, pots);
    EXPECT_EQ(Level::snowMiddleList.front(), Level::snowMiddle1);
}

TEST_F(Level50Test, TheStartHidesTheKeysAndTheBeamsAndEachBoardIsSolvedByItsShortestWay) {
    BareLevel level;
    for (Element* placed : Level::keyWorldElements) EXPECT_FALSE(placed->visible);
    for (int key : Level::keySlotCurrentKeys) EXPECT_EQ(key, Level::NoKey);
    for (Element* beam : {Level::laserBeamLeft, Level::laserBeamRight, Level::laserBeamLeftMiddle,
                          Level::laserBeamRightMiddle, Level::laserBeamLeftTop, Level::laserBeamRightTop})
        EXPECT_FALSE(beam->visible) << "dark once the first frame has cast them";
    EXPECT_FALSE(Level::zadnji->visible);
    EXPECT_FALSE(Level::item_Key1->usable);

    const struct {
        const ElementList& buttons;
        std::initializer_list<int> presses;
        Element* door;
        Element* item;
    } boards[] = {
        {Level::p1ButtonList, {Up, Up, Right, Right}, Level::p1Door, Level::item_Key1},
        {Level::p2ButtonList, {Up, Left, Up, Up, Right, Down}, Level::p2Door, Level::item_Key2},
        {Level::p3ButtonList, {Up, Up, Left, Up, Up, Right, Down, Down, Right}, Level::p3Door, Level::item_Key3},
        {Level::p4ButtonList, {Down, Down, Down, Up, Right, Up}, Level::p4Door, Level::item_portalKey},
    };
    for (const auto& board : boards) {
        std::vector<int> presses(board.presses);
        const int last = presses.back();
        presses.pop_back();
        for (int press : presses) level.press(board.buttons, {press});
        EXPECT_FALSE(LevelBase::wasStamped(board.door)) << "one press short";
        level.press(board.buttons, {last});
        EXPECT_TRUE(LevelBase::wasStamped(board.door));
        EXPECT_TRUE(board.item->usable);
    }
}

TEST_F(Level50Test, ATakenKeyWaitsForItsBoardsDoorToStandOpen) {
    BareLevel level;
    level.press(Level::p1ButtonList, {Up, Up, Right});
    BareLevel::tap(Level::p1Button2);
    level.run(0.3f);
    ASSERT_TRUE(LevelBase::isAnimating(Level::p1Door));
    BareLevel::tap(Level::item_Key1);
    EXPECT_FALSE(BareLevel::holds(Items::Key1));
    level.run(2);
    BareLevel::tap(Level::item_Key1);
    EXPECT_TRUE(BareLevel::holds(Items::Key1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::TakeKey1));
}

TEST_F(Level50Test, ADoorOpensAtTheTapThatFillsItsSlotsAndGivesItsKeysBackOnceOpen) {
    BareLevel level;
    BareLevel::give(Level::item_Key1);
    BareLevel::use(Items::Key1, Level::leftBottomPlacement1);
    EXPECT_EQ(Level::keySlotCurrentKeys[1], int(Items::Key1));
    EXPECT_TRUE(Level::keyPlacedLeftBottom1->visible);
    EXPECT_FALSE(BareLevel::holds(Items::Key1));
    // Moved to the other slot of the same door, it still opens nothing.
    BareLevel::tap(Level::leftBottomPlacement1);
    EXPECT_TRUE(BareLevel::holds(Items::Key1));
    BareLevel::use(Items::Key1, Level::leftBottomPlacement2);
    level.run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorLeftBottom));
    // With nothing in hand, or the portal's key, an empty slot takes nothing.
    BareLevel::give(Level::item_portalKey);
    BareLevel::use(Items::PortalKey, Level::leftBottomPlacement1);
    EXPECT_EQ(Level::keySlotCurrentKeys[1], Level::NoKey);

    BareLevel::give(Level::item_Key3);
    BareLevel::use(Items::Key3, Level::leftBottomPlacement1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorLeftBottom)) << "in the same tap";
    EXPECT_TRUE(Level::leftBottomInsideZoom->usable);
    EXPECT_FALSE(Level::leftBottomPlacement1->usable);
    level.run(0.5f);
    EXPECT_FALSE(BareLevel::holds(Items::Key3)) << "not while the door still rises";
    level.run(1.5f);
    EXPECT_TRUE(BareLevel::holds(Items::Key1));
    EXPECT_TRUE(BareLevel::holds(Items::Key3));
    EXPECT_FALSE(Level::keyPlacedLeftBottom1->visible);
    EXPECT_EQ(Level::keySlotCurrentKeys[2], Level::NoKey);
    EXPECT_FALSE(Level::leftBottomPlacement2->usable);
    EXPECT_TRUE(LevelBase::isAtEnd(Level::doorLeftBottom)) << "the door stays open";
}

TEST_F(Level50Test, AnEmitterShinesWhileAllItsSlotsHoldKeysAndLightsItsRelayOnlyWhenAimed) {
    BareLevel level;
    BareLevel::give(Level::item_Key1);
    BareLevel::give(Level::item_Key2);
    BareLevel::use(Items::Key1, Level::leftLaserPlacement1);
    EXPECT_FALSE(Level::laserBeamLeft->visible);
    EXPECT_FALSE(Level::leverLaserLeft->usable);
    BareLevel::use(Items::Key2, Level::leftLaserPlacement2);
    EXPECT_TRUE(Level::laserBeamLeft->visible) << "in the same tap";
    EXPECT_TRUE(Level::leverLaserLeft->usable);
    level.run(0.1f);
    for (const auto& [aim, lit] : {std::pair{0.33f, true}, std::pair{0.36f, false}, std::pair{0.0f, false}}) {
        BareLevel::setLever(Level::leverLaserLeft, aim);
        EXPECT_EQ(Level::laserLeftSphere->current, Level::leverLaserLeft->current);
        level.run(1.0f / 60);
        EXPECT_EQ(Level::laserBeamRightTop->visible, lit) << aim;
        EXPECT_EQ(Level::laserBeamLeftMiddle->visible, lit) << aim;
    }
    // Taking a key back darkens the emitter, and its relay in the next frame.
    BareLevel::setLever(Level::leverLaserLeft, 0.3f);
    level.run(1.0f / 60);
    ASSERT_TRUE(Level::laserBeamRightTop->visible);
    BareLevel::tap(Level::leftLaserPlacement2);
    EXPECT_FALSE(Level::laserBeamLeft->visible);
    EXPECT_FALSE(Level::leverLaserLeft->usable);
    level.run(1.0f / 60);
    EXPECT_FALSE(Level::laserBeamRightTop->visible);
}

TEST_F(Level50Test, AReceiverLetGoGlidesToItsNearestStop) {
    BareLevel level;
    const struct {
        Element* lever;
        float from, to;
    } cases[] = {
        {Level::leverReciverLeft, 0.6f, 0.5f}, {Level::leverReciverLeft, 0.8f, 1},  {Level::leverReciverLeft, 0.25f, 0},
        {Level::leverReciverRight, 0.5f, 0},   {Level::leverReciverRight, 0.7f, 1},
    };
    for (const auto& [lever, from, to] : cases) {
        BareLevel::setLever(lever, from);
        level.run(1.0f / 60);
        EXPECT_NEAR(lever->current, from + (to > from ? 1 : -1) * 0.75f / 60, 1e-5f) << from;
        level.run(1);
        EXPECT_EQ(lever->current, to) << from;
        const Element* receiver = lever == Level::leverReciverLeft ? Level::laserReciverLeft : Level::laserReciverRight;
        EXPECT_EQ(receiver->current, to);
    }
}

/// Both emitters powered and aimed at their relays.
void lightBothRelays(BareLevel& level) {
    for (Element* key : {Level::item_Key1, Level::item_Key2, Level::item_Key3}) BareLevel::give(key);
    BareLevel::use(Items::Key1, Level::leftLaserPlacement1);
    BareLevel::use(Items::Key2, Level::leftLaserPlacement2);
    BareLevel::use(Items::Key3, Level::rightLaserPlacement1);
    BareLevel::setLever(Level::leverLaserLeft, Level::EmitterAim);
    BareLevel::setLever(Level::leverLaserRight, Level::EmitterAim);
    level.run(0.1f);
}

TEST_F(Level50Test, TheLeftReceiverAtItsMiddleStopOpensTheLaserDoorAndClosesItElsewhere) {
    BareLevel level;
    lightBothRelays(level);
    BareLevel::setLever(Level::leverReciverLeft, 0.5f);
    level.run(1.0f / 60);
    EXPECT_TRUE(Level::rightZoomInside->usable);
    level.run(2);
    EXPECT_TRUE(LevelBase::isAtEnd(Level::doorRight));
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenLaserDoor));
    // Held, the lever leaves the door as it is, even past its stop.
    Level::leverReciverLeft->focused = true;
    CameraControls::difference = {0, 0.8f, 0};
    dispatchEvent<Level>(InteractionEventType::Drag);
    level.run(0.2f);
    EXPECT_TRUE(Level::rightZoomInside->usable);
    dispatchEvent<Level>(InteractionEventType::DragEnd);
    Level::leverReciverLeft->focused = false;
    CameraControls::difference = {};
    level.run(1);
    EXPECT_EQ(Level::laserReciverLeft->current, 1);
    EXPECT_FALSE(Level::rightZoomInside->usable);
    level.run(2);
    EXPECT_TRUE(LevelBase::isAtStart(Level::doorRight));
}

TEST_F(Level50Test, ThePortalDoorOpensOnlyWithBothSidesAndCountsOnlyOnceOpen) {
    BareLevel level;
    lightBothRelays(level);
    // The floor stones rise only once the laser door has opened.
    BareLevel::setLever(Level::leverReciverLeft, 1);
    BareLevel::setLever(Level::leverReciverRight, 1);
    level.run(1);
    EXPECT_EQ(Level::doorPortal->current, 0);
    BareLevel::setLever(Level::leverReciverRight, 0);
    BareLevel::setLever(Level::leverReciverLeft, 0.5f);
    level.run(3);
    ASSERT_GT(Level::laserHiter5->current, Level::FloorStoneRisen);
    ASSERT_EQ(Level::doorPortal->current, 0);

    // One side: the door rises ajar at 0.1 a second and the way stays shut.
    BareLevel::setLever(Level::leverReciverLeft, 1);
    level.run(1);
    EXPECT_NEAR(Level::doorPortal->current, 0.1f, 0.01f);
    level.run(3);
    EXPECT_EQ(Level::doorPortal->current, Level::PortalDoorAjar);
    EXPECT_FALSE(Level::portalZoom->usable);
    // Losing that side sinks it again: a door that only stood ajar has not opened.
    BareLevel::setLever(Level::leverReciverLeft, 0);
    level.run(2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorPortal));
    EXPECT_EQ(Level::doorPortal->current, 0);
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::OpenPortalDoor));

    BareLevel::setLever(Level::leverReciverLeft, 1);
    BareLevel::setLever(Level::leverReciverRight, 1);
    level.run(1.0f / 60);
    EXPECT_TRUE(Level::portalZoom->usable);
    level.run(0.4f);
    EXPECT_EQ(Level::doorPortal->current, 0) << "it waits half a second";
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::OpenPortalDoor));
    level.run(2);
    EXPECT_TRUE(LevelBase::isAtEnd(Level::doorPortal));
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenPortalDoor));
}

TEST_F(Level50Test, ThePortalKeyMeltsTheDriftAndLightsThePortal) {
    BareLevel level;
    BareLevel::give(Level::item_portalKey);
    BareLevel::tap(Level::snowMiddle1);
    EXPECT_FALSE(Level::note3->usable) << "not without the key in hand";
    BareLevel::use(Items::PortalKey, Level::snowMiddle1);
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::snowMiddle1));
    EXPECT_TRUE(BareLevel::holds(Items::PortalKey)) << "the key stays in hand";

    BareLevel::use(Items::PortalKey, Level::portalKeyPlace);
    EXPECT_TRUE(Level::portalKeyPlaced->visible);
    EXPECT_TRUE(Level::zadnji->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::UseKey));
    // Taken back with anything else in hand, it darkens the portal again.
    BareLevel::tap(Level::portalKeyPlace);
    EXPECT_TRUE(BareLevel::holds(Items::PortalKey));
    EXPECT_FALSE(Level::zadnji->visible);
}

TEST_F(Level50Test, TheFirstDoorFollowsTheFingerFromWhereItWasLetGo) {
    BareLevel level;
    BareLevel::drag(Level::doorLeft, 1.4f);
    EXPECT_NEAR(Level::doorLeft->current, 0.7f, 1e-5f);
    EXPECT_FALSE(Level::leftZoomInside->usable);
    BareLevel::drag(Level::doorLeft, 0.2f);
    EXPECT_NEAR(Level::doorLeft->current, 0.8f, 1e-5f);
    EXPECT_TRUE(Level::leftZoomInside->usable);
    EXPECT_FALSE(Level::doorLeft->usable);
}

TEST_F(Level50Test, ASavedGameComesBackWithItsSlotsAndBoards) {
    BareLevel level;
    const Bytes start = Logic::writtenBlock();
    const std::vector<std::uint8_t> flags{1, 0, 1, 1, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(start.begin(), start.begin() + 6), flags);

    level.press(Level::p1ButtonList, {Up, Up});
    BareLevel::give(Level::item_Key2);
    BareLevel::use(Items::Key2, Level::rightTopPlacement2);
    const Bytes saved = Logic::writtenBlock();
    Level::build();
    Logic::readBlock(saved);
    EXPECT_EQ(Logic::writtenBlock(), saved);
    EXPECT_EQ(Level::keySlotCurrentKeys[7], int(Items::Key2));
    EXPECT_EQ(Level::multiMovePuzzle1->shapes[0].cell, (Cell{0, 0}));

    // A slot holds one of the three keys or none, and its places are those that the start bound.
    const std::size_t keysAt = 6 + 2 * (4 + 12 * 4) + 4;
    for (const auto& [at, value] :
         {std::pair{keysAt, 3}, std::pair{keysAt, -2}, std::pair{std::size_t(10), 0}, std::pair{keysAt - 4, 13}}) {
        Bytes bytes = saved;
        putInt(bytes, at, value);
        EXPECT_THROW(Logic::readBlock(bytes), DataError) << at;
    }
}

// In the hall itself, the beams are drawn by where they meet: at the values that the rules test, each ends on its
// target, and off them on something else.
TEST(Level50, EachBeamMeetsItsTargetInTheHallAtTheValuesThatTheRulesTest) {
    const TempDataFolder folder;
    startLevel(50);
    const auto run = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) Loop::step();
    };
    const auto set = [](Element* lever, float value) { lever->current = lever->commited = value; };
    run(2);
    // The floor stones stand risen, as the laser door's first opening leaves them; both lasers shine.
    for (Element* stone : {Level::laserHiter4, Level::laserHiter5}) set(stone, 1);
    for (Element* beam : {Level::laserBeamLeft, Level::laserBeamRight}) beam->visible = true;
    for (Element* sphere : {Level::laserLeftSphere, Level::laserRightSphere}) set(sphere, Level::EmitterAim);
    set(Level::leverReciverLeft, Level::LaserDoorStop);
    set(Level::leverReciverRight, Level::FloorStop);
    run(4);
    EXPECT_EQ(Level::laserBeamLeft->laserHit, Level::laserReciverTopRight);
    EXPECT_EQ(Level::laserBeamRight->laserHit, Level::laserReciverTopLeft);
    ASSERT_TRUE(Level::laserBeamRightTop->visible);
    EXPECT_EQ(Level::laserBeamRightTop->laserHit, Level::laserReciverLeft);
    EXPECT_EQ(Level::laserBeamLeftTop->laserHit, Level::laserReciverRight);
    EXPECT_EQ(Level::laserBeamLeftMiddle->laserHit, Level::doorReciver);
    EXPECT_EQ(Level::laserBeamRightMiddle->laserHit, Level::floorReciver2);

    set(Level::leverReciverLeft, Level::FloorStop);
    run(4);
    EXPECT_EQ(Level::laserBeamLeftMiddle->laserHit, Level::floorReciver1);
    // Aimed off its relay, so that the relay's beam goes dark, the emitter's beam ends elsewhere.
    set(Level::laserLeftSphere, 0.36f);
    run(4);
    EXPECT_FALSE(Level::laserBeamRightTop->visible);
    EXPECT_NE(Level::laserBeamLeft->laserHit, Level::laserReciverTopRight);
}

} // namespace
} // namespace tolvane
