#include "levels/episode5/145/Level145.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level145;
using Items = Level145::Items;
using Quest = Level145::Quest;

/// The level's elements as its start leaves them, each on an object of its own, standing in the view from which the
/// level opens.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::mainCamera = &SceneObject::create("eye").add<Camera>();
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() {
        aimed1 = aimed2 = nullptr;
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        LevelBase::portalParticles = nullptr;
        clearStandIns();
    }

    /// What each beam would meet in the scene; the core casts a beam only while it is shown.
    static inline Element* aimed1 = nullptr;
    static inline Element* aimed2 = nullptr;

    /// The game's frames, the application's clock running with the level's, and the beams cast before the level's
    /// frame as the core casts them.
    static void play(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Loop::step();
            Level::laserBeam1->laserHit = Level::laserBeam1->visible ? aimed1 : nullptr;
            Level::laserBeam2->laserHit = Level::laserBeam2->visible ? aimed2 : nullptr;
            step();
        }
    }
    /// Slides the element from where it was let go last to this value, through the drag that its gain asks for.
    static void slide(Element* element, float value, Vec2 gain) {
        const float change = value - element->commited;
        drag(element, {gain.x == 0 ? 0 : change / gain.x, gain.y == 0 ? 0 : change / gain.y});
    }
    /// Lets go of the wheel where the finger's circle has brought it.
    static void dragTo(Element* element, float value) {
        element->focused = true;
        LevelBase::stateSet(element, value, false);
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::DragEnd);
        element->focused = false;
    }
    static std::vector<int> lit(const ElementList& circles) {
        std::vector<int> on;
        for (const Element* circle : circles) on.push_back(circle->current > 0.5f ? 1 : 0);
        return on;
    }
    /// The key in the wheel, and the wheel turned to this value and let go, settled and followed by the temple.
    static void turnWheelTo(float value, float seconds = 3) {
        dragTo(Level::SpinnerHandle, value);
        play(seconds);
    }
    static void placeKeyInTheWheel() {
        ASSERT_TRUE(CameraControls::takeItem(Items::Key));
        use(Items::Key, Level::keyBase);
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level145, TheBindingsKeepTheOrderOfTheSaveAndTheListsRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 272u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "TempleSideThingy"},
        {2, "SwitchSide1.SwitchSide1Hint"},
        {42, "Temple.PortalKeyPlatform.PedastalTall.PortalKeyPickUp"},
        {61, "Temple.LaserBallTargetPanel.LaserBallTarget_8"},
        {105, "Temple.LaserPlatformV1.LaserVertical.laserBeam1"},
        {160, "Temple.PuzzleSlabP3.Axe"},
        {221, "PortalBridge.Portal.PortalKeyTarget"},
        {271, "barrel21.barrel21_8A"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    const auto named = [](const ElementList& list, std::string_view prefix) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string number = (list.size() > 10 && i < 10 ? "0" : "") + std::to_string(i);
            if (!list[i]->gameObject->name.ends_with(std::string(prefix) + number)) return false;
        }
        return true;
    };
    EXPECT_EQ(Level::LaserBallTarget_List.size(), 9u);
    EXPECT_TRUE(named(Level::LaserBallTarget_List, "LaserBallTarget_")) << "by number, not by registration";
    EXPECT_TRUE(named(Level::P3Circle_List, "P3Circle_"));
    EXPECT_TRUE(named(Level::Key2Gear_List, "Key2Gear_"));
    EXPECT_TRUE(named(Level::ButtonI2_List, "ButtonI2_"));
    EXPECT_EQ(Level::TempleStair_List.size(), 22u);
    EXPECT_TRUE(named(Level::TempleStair_List, "TempleStair_"));
    EXPECT_EQ(Level::KeyGearList, (ElementList{Level::KeyGear1, Level::KeyGear2}));
    EXPECT_EQ(Level::barrelList.size(), 7u);
}

TEST(Level145, TheStartOpensEveryQuestAndLocksWhatThePuzzlesOpen) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, (std::vector<std::string>{std::begin(Level::quests), std::end(Level::quests)}));
    EXPECT_EQ(CameraControls::getNextQuest(), Quest::SolveUpLeftPuzzle);
    for (const Element* locked :
         {Level::SpinnerHandle, Level::PortalKeyPickUp, Level::keyPickUp, Level::LaserTargetHandlePickUp, Level::Axe,
          Level::zoomTemple, Level::zoomTemple2, Level::zoomTempleIn, Level::zoomTempleIn2, Level::zoomPortal1,
          Level::zoomPortal2, Level::P2Blocker, Level::ButtonP2, Level::ButtonResetP2, Level::note2})
        EXPECT_FALSE(locked->usable) << locked->name;
    for (const Element* hidden : {Level::PortalKeyPlaced, Level::keyPlaced, Level::LaserHandlePlaced, Level::laserBeam2,
                                  Level::note3Pedastal, Level::note3})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    EXPECT_EQ(Level::Key2Gear_1->repeatMode, RepeatMode::Repeat);
    EXPECT_EQ(Level::laserBeam2->laserMaxLength, 10000);

    // At the first frame the panel's first gear is chosen, and the wheel's settling turns no temple.
    BareLevel::play(0.5f);
    EXPECT_EQ(Level::chosenGear(), Level::Key2Gear_0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::Temple));
    EXPECT_TRUE(Level::zoomTemple->usable);
}

struct Slab {
    Element* blocker;
    Vec2 gain;
    const ElementList& circles;
    Element* button;
    Element* reset;
    Element* prize;
};

Slab slab(int k) {
    switch (k) {
    case 0:
        return {Level::P1Blocker, {0, -0.4f},           Level::P1Circle_List,
                Level::ButtonP1,  Level::ButtonResetP1, Level::PuzzleSlabDoorL};
    case 1:
        return {Level::P2Blocker, {0, -0.4f},           Level::P2Circle_List,
                Level::ButtonP2,  Level::ButtonResetP2, Level::KeyLock};
    default:
        return {Level::P3Blocker,     {0, 0.4f},           Level::P3Circle_List, Level::ButtonP3,
                Level::ButtonResetP3, Level::AxeHolderLock};
    }
}

// Each slab from all circles off: the blocker let go at a stop, then a press. Between stops it covers nothing.
TEST(Level145, ASlabPressFlipsTheCirclesTheBlockerLeavesBare) {
    struct Press {
        float blocker;
        bool held; ///< the finger keeps the blocker off its stops
    };
    struct Case {
        const char* what;
        int slab;
        std::vector<Press> presses;
        std::vector<int> lit;
        bool solved;
    };
    const Case cases[] = {
        {"upper-left, middle covered", 0, {{0.5f, false}}, {1, 0, 1}, true},
        {"upper-left, between stops", 0, {{0.3f, true}}, {1, 1, 1}, false},
        {"upper-left, first covered", 0, {{1, false}}, {0, 1, 1}, false},
        {"upper-right, two presses", 1, {{0.5f, false}, {1, false}}, {1, 0, 1, 0}, true},
        {"lower-left, two presses", 2, {{0.25f, false}, {0.375f, false}}, {0, 0, 1, 0, 0}, true},
        {"lower-left, blocker at 0", 2, {{0, false}}, {1, 1, 1, 1, 1}, false},
        {"lower-left, blocker at 1", 2, {{1, false}}, {1, 1, 1, 1, 1}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        const Slab s = slab(test.slab);
        for (const Press& press : test.presses) {
            BareLevel::slide(s.blocker, press.blocker, s.gain);
            s.blocker->focused = press.held;
            BareLevel::play(0.5f);
            BareLevel::tap(s.button);
            BareLevel::play(1.5f);
            s.blocker->focused = false;
        }
        EXPECT_EQ(BareLevel::lit(s.circles), test.lit);
        EXPECT_EQ(LevelBase::wasStamped(s.prize), test.solved);
    }
}

TEST(Level145, TheSlabsPrizesComeOnceAndInTheirOrder) {
    BareLevel level;
    BareLevel::slide(Level::P1Blocker, 0.5f, {0, -0.4f});
    BareLevel::play(0.5f);
    BareLevel::tap(Level::ButtonP1);
    BareLevel::play(2.5f);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveUpLeftPuzzle));
    EXPECT_EQ(CameraControls::getNextQuest(), Quest::SolveUpRightPuzzle_GetKey);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleSlabDoorR));
    for (const Element* opened : {Level::P2Blocker, Level::ButtonP2, Level::ButtonResetP2})
        EXPECT_TRUE(opened->usable) << opened->name;

    // Upper right: the key, and taking it closes the next quest.
    for (const float blocker : {0.5f, 1.0f}) {
        BareLevel::slide(Level::P2Blocker, blocker, {0, -0.4f});
        BareLevel::play(0.5f);
        BareLevel::tap(Level::ButtonP2);
        BareLevel::play(1.5f);
    }
    EXPECT_TRUE(Level::keyPickUp->usable);
    BareLevel::tap(Level::keyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveUpRightPuzzle_GetKey));
    EXPECT_EQ(CameraControls::getNextQuest(), Quest::PlaceKey_TurnTempleDown);

    // Lower left: the axe.
    for (const float blocker : {0.25f, 0.375f}) {
        BareLevel::slide(Level::P3Blocker, blocker, {0, 0.4f});
        BareLevel::play(0.5f);
        BareLevel::tap(Level::ButtonP3);
        BareLevel::play(1.5f);
    }
    EXPECT_TRUE(Level::Axe->usable);
    BareLevel::tap(Level::Axe);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveDownLeftPuzzle_GetAxe));
}

TEST(Level145, AButtonAndItsResetWaitForEachOther) {
    BareLevel level;
    const Slab s = slab(0);
    BareLevel::play(0.5f);
    BareLevel::tap(s.button);
    BareLevel::play(0.1f);
    BareLevel::tap(s.reset);
    BareLevel::tap(s.button);
    BareLevel::play(1.5f);
    EXPECT_EQ(BareLevel::lit(s.circles), (std::vector<int>{1, 1, 0})) << "one press, and no reset";
    EXPECT_FLOAT_EQ(s.reset->current, 0);

    BareLevel::tap(s.reset);
    BareLevel::play(0.1f);
    BareLevel::tap(s.button);
    BareLevel::play(1.5f);
    EXPECT_EQ(BareLevel::lit(s.circles), (std::vector<int>{0, 0, 0}));
    EXPECT_FLOAT_EQ(s.button->current, 0);
}

TEST(Level145, TheDoorGearsOpenTheDownSideDoor) {
    BareLevel level;
    BareLevel::slide(Level::Handle1, 1, {-0.4f, 0});
    BareLevel::play(0.5f);
    EXPECT_FLOAT_EQ(Level::KeyGear1->current, 0) << "a full turn of the handle brings its gear home";
    BareLevel::slide(Level::Handle1, 0.7f, {-0.4f, 0});
    BareLevel::slide(Level::Handle2, 0.55f, {0.4f, 0});
    BareLevel::play(0.5f);
    EXPECT_FLOAT_EQ(Level::KeyGear1->current, 0.75f);
    EXPECT_FLOAT_EQ(Level::KeyGear2->current, 0.5f);
    EXPECT_TRUE(Level::ButtonDoor->usable);
    BareLevel::tap(Level::ButtonDoor);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Door2));
    EXPECT_TRUE(Level::zoomTempleIn2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveDownDoorPuzzle));

    BareLevel::slide(Level::Handle2, 0.25f, {0.4f, 0});
    BareLevel::play(0.5f);
    EXPECT_FALSE(Level::ButtonDoor->usable);
}

// After a choice the handle first goes to where the chosen gear stands, and only then turns it.
TEST(Level145, TheGearPanelsHandleDrivesTheChosenGearAndLightsTheGrid) {
    BareLevel level;
    BareLevel::play(0.2f);
    const auto setGear = [](Element* button, float value) {
        BareLevel::tap(button);
        BareLevel::play(0.2f);
        EXPECT_FALSE(Level::HandleI2_3->usable) << "the handle waits for its gear";
        BareLevel::play(0.4f);
        ASSERT_TRUE(Level::HandleI2_3->usable);
        BareLevel::slide(Level::HandleI2_3, value, {0.3f, 0});
        BareLevel::play(0.5f);
    };
    setGear(Level::ButtonI2_1, 0.75f);
    setGear(Level::ButtonI2_2, 0.25f);
    EXPECT_EQ(Level::chosenGear(), Level::Key2Gear_1);
    EXPECT_FLOAT_EQ(Level::Key2Gear_0->current, 0.75f) << "the first gear stays where it was left";
    EXPECT_FALSE(Level::ButtonI2_0->usable);
    setGear(Level::ButtonI2_3, 0.75f);
    EXPECT_FLOAT_EQ(Level::Key2Gear_1->current, 0.25f);

    // Chosen again, the first gear draws the handle back to its own stop and keeps its value.
    BareLevel::tap(Level::ButtonI2_1);
    BareLevel::play(0.6f);
    EXPECT_FLOAT_EQ(Level::HandleI2_3->current, 0.75f);
    EXPECT_FLOAT_EQ(Level::Key2Gear_0->current, 0.75f);
    EXPECT_TRUE(Level::ButtonI2_0->usable);

    BareLevel::tap(Level::ButtonI2_0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::laserBeam2));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveDownRightPuzzle));
    BareLevel::play(0.5f);
    EXPECT_FALSE(Level::laserBeam2->visible) << "on only once fully lit";
    BareLevel::play(0.6f);
    EXPECT_TRUE(Level::laserBeam2->visible);
}

// The beam must visit 2, 5, 4, 7 and 8 with the ball inside its outer tenths; an out-of-order target lights and is
// ignored, and swinging the ball to its edge clears all.
TEST(Level145, TheGridFreesTheHandleOnItsOrder) {
    BareLevel level;
    LevelBase::stampNow(Level::laserBeam2, 1, 0); // the gear panel's prize, tested above
    BareLevel::play(1.2f);
    ASSERT_TRUE(Level::laserBeam2->visible);
    // One drag of the ball swings it on both axes: up and down on its own, sideways with its stand.
    const auto swing = [](float ball, float stand) {
        BareLevel::drag(Level::LaserBall, {(stand - Level::LaserBallStand->commited) / -0.7f,
                                           (ball - Level::LaserBall->commited) / -0.7f});
    };
    swing(0.5f, 0);
    const auto visit = [](int target) {
        BareLevel::aimed2 = Level::LaserBallTarget_List[std::size_t(target)];
        BareLevel::play(0.5f);
        BareLevel::aimed2 = nullptr;
        BareLevel::play(0.1f);
    };
    // Only the ball's first axis was swung: the stand's, still at its edge, keeps the grid dark.
    visit(2);
    EXPECT_EQ(Level::laserGridNextIndex, 0);
    swing(0.5f, 0.5f);
    BareLevel::play(0.1f);

    visit(2);
    EXPECT_EQ(Level::laserGridNextIndex, 1) << "a beam resting on a target counts it once";
    visit(5);
    visit(3);
    EXPECT_GT(Level::LaserBallTarget_3->current, 0.9f);
    EXPECT_EQ(Level::laserGridNextIndex, 2);

    swing(0.05f, 0.5f);
    BareLevel::play(0.5f);
    EXPECT_EQ(Level::laserGridNextIndex, 0);
    for (const Element* target : Level::LaserBallTarget_List) EXPECT_FLOAT_EQ(target->current, 0) << target->name;
    swing(0.5f, 0.5f);

    for (const int target : {2, 5, 3, 4, 7}) visit(target);
    EXPECT_FALSE(LevelBase::wasStamped(Level::HandleLock0));
    visit(8);
    EXPECT_TRUE(LevelBase::wasStamped(Level::HandleLock0));
    EXPECT_TRUE(LevelBase::wasStamped(Level::HandleLock1));
    EXPECT_TRUE(Level::LaserTargetHandlePickUp->usable);
    BareLevel::tap(Level::LaserTargetHandlePickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveDownLaserPuzzle_GetHandle));
}

TEST(Level145, TheRaisedReceiverLitByTheSwingingBeamOpensTheQuarterTurns) {
    BareLevel level;
    BareLevel::slide(Level::LaserVertical, 1, {0, 0.8f});
    BareLevel::play(0.1f);
    EXPECT_NEAR(Level::LaserVertical->gameObject->localEulerAngles().y, 360 - 7.5f, 0.01f);
    BareLevel::aimed1 = Level::LaserVTarget;
    BareLevel::play(1);
    EXPECT_FLOAT_EQ(Level::LaserVTarget->current, 0) << "the handle is not in";

    ASSERT_TRUE(CameraControls::takeItem(Items::Handle));
    BareLevel::use(Items::Handle, Level::HandleSlot);
    EXPECT_TRUE(Level::LaserHandlePlaced->visible);
    EXPECT_FALSE(Level::HandleSlot->usable);
    BareLevel::play(1);
    EXPECT_FLOAT_EQ(Level::LaserVTarget->current, 0) << "the receiver is not raised";
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::PlaceHandle_RaiseReceiver));

    BareLevel::slide(Level::LaserHandlePlaced, 0.5f, {0, -0.3f});
    BareLevel::play(0.2f);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceHandle_RaiseReceiver));
    EXPECT_FLOAT_EQ(Level::LaserVTargetPad->current, 0.25f);
    // The beam leaves before the receiver is fully lit: it fades and opens nothing.
    BareLevel::aimed1 = nullptr;
    BareLevel::play(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::SwitchSide1));
    BareLevel::aimed1 = Level::LaserVTarget;
    BareLevel::play(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SwitchSide1));
    EXPECT_TRUE(LevelBase::wasStamped(Level::SwitchSide2));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveUpLaserPuzzle));
}

// The key opens the wheel; it turns the temple half round, then, with the quarter turns open, to the stairs and the
// bridge, and back.
TEST(Level145, TheWheelTurnsTheTempleToItsRests) {
    BareLevel level;
    BareLevel::placeKeyInTheWheel();
    EXPECT_TRUE(Level::keyPlaced->visible);
    EXPECT_TRUE(Level::SpinnerHandle->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SpinnerDoor1));

    BareLevel::turnWheelTo(0.3f, 1);
    EXPECT_FLOAT_EQ(Level::SpinnerHandle->current, 0.5f) << "no quarter stop yet";
    EXPECT_FLOAT_EQ(Level::templeTarget, 0.5f);
    BareLevel::play(2);
    EXPECT_FLOAT_EQ(Level::Temple->current, 0.5f);
    EXPECT_TRUE(Level::zoomTemple2->usable);
    EXPECT_FALSE(Level::zoomTemple->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKey_TurnTempleDown));

    BareLevel::turnWheelTo(0.2f);
    EXPECT_FLOAT_EQ(Level::SpinnerHandle->current, 0);
    BareLevel::play(1);
    EXPECT_FLOAT_EQ(Level::Temple->current, 0);

    LevelBase::stampNow(Level::SwitchSide1, 1, 0); // the swinging beam's prize, tested above
    BareLevel::turnWheelTo(0.2f);
    EXPECT_FLOAT_EQ(Level::templeTarget, 0.25f);
    EXPECT_FLOAT_EQ(Level::Temple->current, 0.25f);
    EXPECT_TRUE(Level::zoomPortal1->usable);
    EXPECT_GT(Level::PortalBridge->direction, 0);
    for (const Element* stair : Level::TempleStair_List) EXPECT_GT(stair->direction, 0) << stair->name;

    // Turned on to the half before it arrives, the temple goes on from where it stands.
    BareLevel::turnWheelTo(0.45f, 0.6f);
    EXPECT_FLOAT_EQ(Level::templeTarget, 0.5f);
    EXPECT_LT(Level::PortalBridge->direction, 0) << "the bridge draws back as soon as the temple leaves";
    BareLevel::play(2);
    EXPECT_FLOAT_EQ(Level::Temple->current, 0.5f);
}

TEST(Level145, TheAxeCutsBothSupportsAndFreesThePortalKeyThatOpensThePortal) {
    BareLevel level;
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    Level::Portal->usable = false;
    ASSERT_TRUE(CameraControls::takeItem(Items::Axe));
    BareLevel::use(Items::Axe, Level::PlankSupport2Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PlankSupport2_1));
    EXPECT_FALSE(Level::PlankSupport2Target->usable);
    EXPECT_FALSE(Level::PortalKeyPickUp->usable);
    EXPECT_TRUE(CameraControls::inventory[0].has_value()) << "the axe stays for the second support";
    BareLevel::use(Items::Axe, Level::PlankSupport1Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PortalKeyPlatform));
    EXPECT_TRUE(Level::PortalKeyPickUp->usable);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());

    BareLevel::tap(Level::PortalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::UseAxe_GetPortalKey));
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_TRUE(Level::PortalEnergy->visible);
    EXPECT_TRUE(Level::Portal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::TurnTempleMiddle_PlacePortalKey));
    // Restored with the key in, the effect follows the light again.
    LevelBase::portalParticles->setActive(false);
    BareLevel::play(0.1f);
    EXPECT_TRUE(LevelBase::portalParticles->active());
}

// Held in its window for three seconds, the wheel lights the hint of the side the temple does not rest on; at that
// side's quarter the third note's pedestal stands in the portal's place.
TEST(Level145, TheWheelHeldInItsWindowShowsTheThirdNote) {
    BareLevel level;
    LevelBase::stampNow(Level::SwitchSide1, 1, 0);
    BareLevel::placeKeyInTheWheel();
    BareLevel::turnWheelTo(0.75f, 4);
    ASSERT_FLOAT_EQ(Level::Temple->current, 0.75f);
    Level::SpinnerHandle->focused = true;
    LevelBase::stateSet(Level::SpinnerHandle, 0.85f, false);
    BareLevel::play(2.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::SwitchSide1Hint));
    BareLevel::play(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SwitchSide1Hint));
    EXPECT_FALSE(LevelBase::wasStamped(Level::SwitchSide2Hint));
    Level::SpinnerHandle->focused = false;
    EXPECT_TRUE(Level::Portal->visible) << "the portal stays at 0.75";

    BareLevel::turnWheelTo(0.25f, 4);
    EXPECT_FALSE(Level::Portal->visible);
    EXPECT_TRUE(Level::note3Pedastal->visible);
    EXPECT_TRUE(Level::note3->visible);
    BareLevel::tap(Level::note3);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Pedastal));
}

TEST(Level145, TheBlockComesBackAndAnEarlierRunsGearChoiceWaitsNoLonger) {
    Bytes saved;
    {
        BareLevel level;
        Level::templeTarget = 0.75f;
        Level::laserGridNextIndex = 3;
        Level::note3LastHitTime = 7.5f;
        Level::buttonPressTime = 5000; // on the clock of a run that lasted longer than this one has
        saved = BareLevel::writtenBlock();
    }
    ASSERT_EQ(saved.size(), 16u);
    BareLevel level;
    BareLevel::play(0.5f);
    BareLevel::readBlock(saved);
    EXPECT_FLOAT_EQ(Level::templeTarget, 0.75f);
    EXPECT_EQ(Level::laserGridNextIndex, 3);
    EXPECT_FLOAT_EQ(Level::note3LastHitTime, 7.5f);
    EXPECT_LE(Level::buttonPressTime, engine::Time::now() + Level::GearChoiceTime);
    BareLevel::play(0.6f);
    EXPECT_TRUE(Level::HandleI2_3->usable) << "the gear handle works again within half a second";
}

TEST(Level145, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    const Bytes damaged[] = {
        withValueAt(sound, 0, 0.3f),
        withValueAt(sound, 0, 0.2500001f),
        withValueAt(sound, 4, std::numeric_limits<float>::infinity()),
        withValueAt(sound, 8, 5),
        withValueAt(sound, 8, -1),
        withValueAt(sound, 12, std::numeric_limits<float>::quiet_NaN()),
        Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

/// Sets a part that the logic turns to a value, as a drag would leave it.
void setTo(Element* part, float value) {
    part->current = part->target = part->commited = value;
}

// Each beam can reach what it must light from inside the range of its drags: the receiver within the swinging beam's
// 7.5 degrees either way, and the grid's five targets of the order within the inner part of the ball's two axes,
// outside which the lights go out.
TEST(Level145, EveryTargetThatMustBeLitLiesWithinItsBeamsReach) {
    const TempDataFolder folder;
    startLevel(145);
    const auto hits = [](const Element* beam, const Element* target) { return beam->laserHit == target; };
    bool reached = false;
    for (int step = 1; step < 100 && !reached; ++step) {
        setTo(Level::LaserVertical, float(step) / 100);
        runFor(0.05f);
        reached = hits(Level::laserBeam1, Level::LaserVTarget);
    }
    EXPECT_TRUE(reached) << "the swinging beam never meets its receiver";

    setTo(Level::laserBeam2, 1);
    runFor(0.1f);
    for (const int place : Level::laserGridCorrect) {
        const Element* target = Level::LaserBallTarget_List[std::size_t(place)];
        reached = false;
        for (int tilt = 11; tilt < 90 && !reached; tilt += 2)
            for (int turn = 11; turn < 90 && !reached; turn += 2) {
                setTo(Level::LaserBall, float(tilt) / 100);
                setTo(Level::LaserBallStand, float(turn) / 100);
                runFor(1.0f / 60);
                reached = hits(Level::laserBeam2, target);
            }
        EXPECT_TRUE(reached) << "the ball's beam never meets " << target->name;
    }
}

} // namespace
} // namespace tolvane
