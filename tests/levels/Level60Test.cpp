/*
 * Drives the static logic of one level in two ways. Most tests build a BareLevel, which binds
 * made-up elements to the level's static fields, and then send events straight to
 * Level::processEvent. These runs do not step the engine loop, so the tests write by hand the
 * values that an animation would reach, such as a door's `current`. The last two tests use
 * Level60Stand, which starts the level through its fixture so that a save can be written, damaged
 * and restored. Because level, clock and camera stack are static state, a BareLevel has to exist
 * before its helpers are called, and two must not overlap.
 */
#include "levels/episode3/60/Level60.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level60;
using Route = Level::Route;

/// The level's elements on objects of their own, in the hierarchy of their paths, with no scene around them. The rails
/// run along x, a waypoint every 10 units; branch A runs beside them at z = 20 and branch B at z = -20.
struct BareLevel {
    // The order matters: the lists are made from the bound fields, the waypoints are placed
    // through the lists, and setUp runs last, when the elements have their objects and places.
    BareLevel() {
        Templates::define("portalT3Effect", [](SceneObject&) {});
        std::map<std::string_view, SceneObject*> objects;
        for (const Binding& binding : Level::bindings) {
            // The part before the last dot names the parent, so "pot18.pot18_3" hangs under
            // "pot18". The lookup finds only parents bound earlier in the loop; for any other
            // path, operator[] yields a null parent.
            const std::string_view path = binding.path;
            const std::size_t dot = path.rfind('.');
            SceneObject* parent = dot == std::string_view::npos ? nullptr : objects[path.substr(0, dot)];
            Element& element = elements.emplace_back();
            element.usable = element.visible = true;
            element.name = path;
            // For a path without a dot, npos + 1 wraps round to 0, so substr returns the whole
            // path as the name.
            element.gameObject = objects[path] = &SceneObject::create(std::string(path.substr(dot + 1)), parent);
            *binding.field = &element;
        }
        // Has to follow the binding loop, since the lists hold the very element pointers that the
        // loop has just written into the level's fields.
        Level::makeLists();
        for (std::size_t i = 0; i < Level::wpList.size(); ++i) Level::wpList[i]->gameObject->setPosition(at(int(i)));
        // Branch A starts at x = 150, level with main waypoint 15, and its five waypoints end at x
        // = 190. The offset in z keeps a cart on the branch apart from one on the main line.
        for (std::size_t i = 0; i < Level::wpaList.size(); ++i)
            Level::wpaList[i]->gameObject->setPosition({150 + 10 * float(i), 0, 20});
        // Branch B starts at x = 430, level with main waypoint 43, and its thirteen waypoints end
        // at x = 550.
        for (std::size_t i = 0; i < Level::wpbList.size(); ++i)
            Level::wpbList[i]->gameObject->setPosition({430 + 10 * float(i), 0, -20});
        Level::cart->gameObject->setPosition(at(0));
        Level::secretHint->gameObject->add<MeshRenderer>(Mesh::sphere(), std::make_shared<Material>());
        Level::secretHint->gameObject->setPosition(InView);
        LevelTime::time = 0;
        // Frames have a fixed length, so a test's seconds turn into an exact number of updates.
        LevelTime::deltaTime = 1.0f / 60;
        // Whatever view an earlier level left on the stack is gone with its scene.
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        Level::setUp();
        // The view rides the cart; the level reads only the top of the stack.
        CameraControls::cameraStack = {CameraControls::EscapeCamera{.reference = Level::camCart}};
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        // Loop state is global too, and would otherwise carry over into the next test.
        Loop::reset();
    }

    /// Ahead of the one camera, and behind it.
    static constexpr Vec3 InView{0, 0, 15}, OutOfView{0, 0, -15};

    static Vec3 at(int waypoint) { return {10 * float(waypoint), 0, 0}; }
    static Vec3 cartPlace() { return Level::cart->gameObject->position(); }
    /// A cart that stops before a gate has already set off from the waypoint before it, for one frame.
    static testing::AssertionResult stoppedBy(Vec3 waypoint) {
        return isNear(cartPlace(), waypoint, Level::CartSpeed / 60 + 1e-3f);
    }

    static void run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. A product such as 1/60 * 60 may fall just under
        // 1 in floating point, and plain truncation would then run no frame at all. With it, 0.25
        // s gives 15 frames.
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            Level::processEvent(InteractionEventType::Update);
        }
    }
    /// Runs until the cart stands still.
    static void ride(float longest = 30) {
        // Compares places a quarter of a second apart and wants them exactly equal, so a cart that
        // has not set off within the first 15 frames counts as standing. Running out of time is
        // not reported; the checks after the call have to notice it.
        for (float waited = 0; waited < longest; waited += 0.25f) {
            const Vec3 before = cartPlace();
            run(0.25f);
            if (before == cartPlace()) return;
        }
    }
    /// Runs until the condition holds, or for at most `longest` seconds.
    static bool runUntil(const std::function<bool()>& done, float longest = 30) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // the test stops in the very frame in which it comes true.
        for (float waited = 0; waited < longest; waited += 1.0f / 60) {
            if (done()) return true;
            run(1.0f / 60);
        }
        // Catches a condition that came true only in the last frame.
        return done();
    }
    /// The drive lever held at a value.
    static void hold(float value) {
        Level::cartControl->focused = true;
        Level::cartControl->current = Level::cartControl->commited = value;
    }
    /// The drive lever let go at a value: at either end it stays there and keeps the cart going.
    static void letGo(float value) {
        Level::cartControl->focused = false;
        Level::cartControl->current = Level::cartControl->commited = value;
    }
    // A turning track has its stops a sixth of its range apart: stop 3 is the value 0.5. Setting
    // both values leaves the track at rest there.
    static void turnTo(Element* track, int stop) { track->current = track->commited = float(stop) / 6; }

    /// A drag on `element` from its committed value, as the pointer has travelled `travel` since the touch went down.
    static void drag(Element* element, Vec2 travel, bool release = false) {
        // The focus stays on after a plain drag, so repeated calls act as one touch held down; it
        // ends only with a release. The travel is the total since the touch began, so repeating
        // the same travel does not add up.
        element->focused = true;
        CameraControls::difference = {travel.x, travel.y, 0};
        Level::processEvent(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        element->focused = !release;
    }

    /// At the origin, looking along z.
    Camera& camera = SceneObject::create("eye").add<Camera>();
    // A deque keeps its elements in place as it grows, so the pointers stored in the level's
    // fields and lists stay valid during construction. They dangle once this object is gone.
    std::deque<Element> elements;
};

TEST(Level60, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 430u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "platformDownSecret"},
        {9, "pot18.pot18_3"},
        {45, "startRoParent.roPlatformStart.cart.note1"},
        {48, "startRoParent.roPlatformStart.cart.camCart"},
        {68, "wp66"},
        {99, "wpb1"},
        {108, "temple2InZoom"},
        {146, "wp0"},
        {147, "wp2"},
        {158, "elevator.empCamLift.camElevator"},
        {190, "camBigGate2"},
        {236, "camTemple2In"},
        {279, "puzzleDoor1.pDoorBase.p1rot4"},
        {327, "tracksDrop.tracksDrop2"},
        {370, "gatePortOut.puzzle4Holder.empPuzzle4_s3"},
        {407, "portalGate.portalKeyPlaced"},
        {429, "pot6.pot6_4"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;

    // Comes after the place checks, which read only the static table and need no objects.
    const BareLevel level;
    ASSERT_EQ(Level::wpList.size(), 67u);
    // The scene's order cannot serve here: the table has wp66 at place 68, before wp0 at 146. A
    // list filled in table order would send the cart to the wrong waypoints.
    for (std::size_t i = 0; i < Level::wpList.size(); ++i)
        EXPECT_EQ(Level::wpList[i]->name, "wp" + std::to_string(i)) << "the main line runs by its numbers";
    ASSERT_EQ(Level::wpaList.size(), 5u);
    EXPECT_EQ(Level::wpaList[0], Level::wpa1);
    // The size is asserted before indexing. Branch names count from 1, so index 12 is wpb13, while
    // on the main line index and number agree.
    ASSERT_EQ(Level::wpbList.size(), 13u);
    EXPECT_EQ(Level::wpbList[12], Level::wpb13);
    EXPECT_EQ(Level::riserTrackHandleList[1], Level::riserTrackHandle2);
    EXPECT_EQ(Level::potList.size(), 12u);
    EXPECT_EQ(Level::potList.back(), Level::pot47);
}

TEST(Level60, AFreshStartWritesItsOwnFieldsAfterThePuzzles) {
    // The cart of an earlier play in the same run was last backing up.
    Level::lastMove = 1;
    const BareLevel level;
    // 0.5 is the middle of the lever, where it drives the cart neither way; 1 sends it forward and
    // 0 back.
    EXPECT_EQ(Level::cartControl->current, 0.5f);
    EXPECT_EQ(Level::leverStartRotator2->current, 0.5f);
    EXPECT_EQ(Level::ro2Platform5->current, 0.5f);
    EXPECT_EQ(Level::gatePortOut->current, 1);
    EXPECT_EQ(Level::doorBig2->current, 1);
    EXPECT_FALSE(Level::platforms2rotator5->visible) << "the fifth handle comes with the player";

    const Bytes bytes = writtenBlock<Level>();
    // The level's own fields take the last 73 bytes.
    ASSERT_GT(bytes.size(), 73u);
    // The size is the sum of the reads below: five bools of one byte, eight integers and nine
    // floats of four, so 5 + 32 + 36 = 73. A new field changes this number and the offsets in the
    // damage table further down.
    const Bytes tail(bytes.end() - 73, bytes.end());
    BinaryReader reader(tail);
    EXPECT_FALSE(reader.readBool());
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_EQ(reader.readInt32(), 0);
    for (float expected : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}) EXPECT_EQ(reader.readFloat(), expected);
    EXPECT_EQ(reader.readInt32(), 3) << "the three docks";
    // The three dock entries are read only to move past them; their values are compared as
    // elements in the round trip test.
    for (int i = 0; i < 3; ++i) reader.readInt32();
    EXPECT_FALSE(reader.readBool());
    EXPECT_FALSE(reader.readBool());
    EXPECT_EQ(reader.readFloat(), -1) << "the back button's timer is idle";
    EXPECT_FALSE(reader.readBool());
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_EQ(reader.readFloat(), 0);
    EXPECT_FALSE(reader.readBool());
    // The value 1 set before the level was built must not survive, or the first push of the lever
    // could be taken for a change of direction.
    EXPECT_EQ(reader.readInt32(), -1) << "no step yet in this play";
}

TEST(Level60, TheCartWaitsAtEachGateUntilItOpens) {
    const BareLevel level;
    BareLevel::hold(1);
    BareLevel::run(1);
    EXPECT_EQ(BareLevel::cartPlace(), BareLevel::at(0)) << "the start track is not yet turned to the rails";
    EXPECT_FALSE(Level::cartInitialMoved);

    BareLevel::turnTo(Level::roPlatformStart, Level::StartTrackStop);
    BareLevel::ride();
    EXPECT_TRUE(BareLevel::stoppedBy(BareLevel::at(2))) << "the big door is shut";
    // currentCartWP names the waypoint ahead, not the one reached: the cart stands by 2 and is
    // bound for 3, where the shut door holds it.
    EXPECT_EQ(Level::currentCartWP, 3);

    // Written by hand, since these runs step no animation that would open the door.
    Level::doorBig1->current = 1;
    BareLevel::ride();
    EXPECT_TRUE(BareLevel::stoppedBy(BareLevel::at(4))) << "it waits on the trestle";
    EXPECT_TRUE(LevelBase::wasStamped(Level::tracksDrop)) << "the trestle gives way";
    EXPECT_TRUE(LevelBase::wasStamped(Level::plankBridge4));

    // The planks fall; the cart rides down by itself, the lever let go in the middle.
    Level::tracksDrop->current = 0.5f;
    BareLevel::letGo(0.5f);
    // With the lever in the middle nothing drives the cart, so the way from waypoint 4 to 9 is the
    // fall's own doing.
    BareLevel::ride();
    EXPECT_EQ(Level::cartFallingState, 2);
    EXPECT_TRUE(isNear(BareLevel::cartPlace(), BareLevel::at(9)));

    BareLevel::hold(1);
    BareLevel::ride();
    EXPECT_TRUE(BareLevel::stoppedBy(BareLevel::at(9))) << "the dial board's door is shut";
    Level::puzzleDoor1->current = 1;
    // Let go at its end, the lever keeps the cart going, until the dock stops it.
    BareLevel::letGo(1);
    BareLevel::ride();
    EXPECT_TRUE(isNear(BareLevel::cartPlace(), BareLevel::at(14))) << "it stops at the dock by itself";
    EXPECT_TRUE(Level::slowDownForDock);
    EXPECT_EQ(Level::cartControl->current, 0.5f) << "the lever has gone back to the middle";
    // Needed before the lever is grabbed: a track that points nowhere would hold the cart at
    // waypoint 14, as the next test shows.
    BareLevel::turnTo(Level::roPlatform1, Level::MainLineStop1);
    BareLevel::hold(1);
    BareLevel::run(0.1f);
    EXPECT_FALSE(Level::slowDownForDock) << "grabbing the lever sends it on";
    EXPECT_GT(BareLevel::cartPlace().x, BareLevel::at(14).x);

    // Backing past the broken trestle passes its waypoint by.
    BareLevel::hold(0);
    Level::currentCartWP = 5;
    Level::cart->gameObject->setPosition(BareLevel::at(5));
    // One frame is enough: the cart already stands on its target, waypoint 5, so the step back
    // picks a new target at once, and 4 is left out in favour of 3.
    BareLevel::run(1.0f / 60);
    EXPECT_EQ(Level::currentCartWP, 3);
}

TEST(Level60, TheTurningTracksChooseTheBranches) {
    const BareLevel level;
    // Marks the cart as having left the start track, so that track's stop does not hold it here.
    Level::cartInitialMoved = true;
    Level::lastMove = 0;
    // Just off the dock before the first turning track.
    Level::currentCartWP = 15;
    Level::cart->gameObject->setPosition(BareLevel::at(14));
    BareLevel::hold(1);
    BareLevel::turnTo(Level::roPlatform1, 2);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::cartPlace(), BareLevel::at(14)) << "the track points nowhere";

    BareLevel::turnTo(Level::roPlatform1, Level::BranchAStop);
    BareLevel::run(1.0f / 60);
    EXPECT_EQ(Level::currentCartRoute, Route::A) << "stop 1 sends it onto branch A at once";
    // The index counts within the route's own list, so 0 on branch A is wpa1. It has to be read
    // together with currentCartRoute.
    EXPECT_EQ(Level::currentCartWP, 0);
    BareLevel::ride();
    EXPECT_TRUE(isNear(BareLevel::cartPlace(), Level::wpa5->gameObject->position())) << "the branch's end";

    // Backing off the branch's first waypoint brings it back to the main line.
    BareLevel::hold(0);
    // Stops in the frame in which the route changes; a ride would carry the cart on before the
    // waypoint and place could be checked.
    ASSERT_TRUE(BareLevel::runUntil([] { return Level::currentCartRoute == Route::Standard; }));
    EXPECT_EQ(Level::currentCartWP, 15);
    EXPECT_TRUE(BareLevel::stoppedBy(Level::wpa1->gameObject->position()));

    // At stop 3 it keeps to the main line, where the second track must stand at its stop for it to pass waypoint 19.
    BareLevel::turnTo(Level::roPlatform1, Level::MainLineStop1);
    BareLevel::hold(1);
    BareLevel::ride();
    EXPECT_TRUE(BareLevel::stoppedBy(BareLevel::at(18)));
    EXPECT_EQ(Level::currentCartRoute, Route::Standard);
    BareLevel::turnTo(Level::roPlatform2, Level::MainLineStop2);
    BareLevel::run(1);
    EXPECT_GT(BareLevel::cartPlace().x, BareLevel::at(18).x);
}

TEST(Level60, ALeverPushedTheOtherWayTurnsTheCartBackAtOnce) {
    const BareLevel level;
    Level::cartInitialMoved = true;
    // Door and start track are set so that neither gate can be what holds or turns the cart.
    Level::doorBig1->current = 1;
    BareLevel::turnTo(Level::roPlatformStart, 1);
    Level::cart->gameObject->setPosition({25, 0, 0});
    Level::currentCartWP = 3;
    Level::lastMove = 0;
    // The last move was forward (0), from waypoint 2 at x = 20 towards 3 at x = 30. The cart is
    // halfway, so the target has to change between waypoints, not on reaching one.
    BareLevel::hold(0);
    BareLevel::run(1.0f / 60);
    EXPECT_EQ(Level::currentCartWP, 2) << "back towards the waypoint that it has just left";
    EXPECT_LT(BareLevel::cartPlace().x, 25);
    BareLevel::hold(1);
    BareLevel::run(1.0f / 60);
    EXPECT_EQ(Level::currentCartWP, 3);
}

TEST(Level60, WatchingTheHintLongEnoughTakesTheCartDownOnTheSecretPlatform) {
    const BareLevel level;
    Level::cartInitialMoved = true;
    Level::currentCartWP = 12;
    // 9.9 seconds are 594 frames, just short of the mark. The check on the timer below leaves some
    // room for the rounding of that many small additions.
    BareLevel::run(float(Level::SECRET_LOOKING_TIME) - 0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::platformDownSecret)) << "not yet ten seconds";
    EXPECT_GT(Level::secretLookingAtHint, 9.8f);
    Level::secretHint->gameObject->setPosition(BareLevel::OutOfView);
    // A single frame out of view is enough to clear nearly ten seconds of watching.
    BareLevel::run(1.0f / 60);
    EXPECT_EQ(Level::secretLookingAtHint, 0) << "a look away starts again";

    Level::secretHint->gameObject->setPosition(BareLevel::InView);
    // Another view neither counts nor starts again.
    CameraControls::cameraStack.back().reference = Level::camMain;
    // If this view counted, the timer would now stand near 1 instead of 0.
    BareLevel::run(1);
    EXPECT_EQ(Level::secretLookingAtHint, 0);
    CameraControls::cameraStack.back().reference = Level::camCart;
    // A tenth of a second more than needed, so that rounding in the summed frames cannot keep the
    // timer below its mark.
    BareLevel::run(10.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::platformDownSecret));
    EXPECT_EQ(Level::cart->gameObject->parent(), Level::platformDownSecret->gameObject) << "the cart rides it down";
}

TEST(Level60, LeversOpenOnlyWhenLetGoPastTheirMark) {
    const BareLevel level;
    // Each travel takes its lever past its mark. The second gate lever needs a negative travel
    // because it moves the opposite way to the first.
    const struct {
        Element* lever;
        Vec2 past;
    } levers[] = {
        {Level::doorTemple, {0, 2.2f}},
        {Level::lever1Gate1, {0.8f, 0}},
        {Level::lever2Gate1, {-0.8f, 0}},
    };
    for (const auto& [lever, past] : levers) {
        BareLevel::drag(lever, past);
        EXPECT_GT(lever->current, 0.6f) << lever->name;
        EXPECT_FALSE(LevelBase::wasStamped(lever)) << lever->name << " opens only on the release";
        // The plain drag left the committed value alone, so the same travel leads to the same
        // place and only the release makes the difference.
        BareLevel::drag(lever, past, true);
        EXPECT_TRUE(LevelBase::wasStamped(lever)) << lever->name;
        EXPECT_FALSE(lever->usable) << lever->name;
    }
    EXPECT_FALSE(LevelBase::wasStamped(Level::gateTemple2)) << "the levers are still on their way over";
    // Their stamps carry them to their ends.
    Level::lever1Gate1->commited = Level::lever2Gate1->commited = 1;
    // The gate is opened by an update that finds both levers over, not by the release of either
    // one.
    BareLevel::run(1.0f / 60);
    EXPECT_TRUE(LevelBase::wasStamped(Level::gateTemple2)) << "both gate levers are over";
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenTempleGate));

    // The portal's handle carries the two halves of the housing by its own offsets.
    BareLevel::drag(Level::portalOpenHandle, {-1, 0});
    EXPECT_EQ(Level::handlePort1->current, Level::portalOpenHandle->current);
    EXPECT_EQ(Level::handlePort2->current, Level::portalOpenHandle->current);
    BareLevel::drag(Level::portalOpenHandle, {-1, 0}, true);
    EXPECT_FALSE(LevelBase::wasStamped(Level::portalOpenHandle)) << "0.5 is short of 0.7";
    // The release before committed 0.5, so this pull starts from there. Half the travel adds about
    // 0.25, and 0.75 is past 0.7.
    BareLevel::drag(Level::portalOpenHandle, {-0.5f, 0}, true);
    EXPECT_TRUE(LevelBase::wasStamped(Level::handlePort2));
}

TEST(Level60, TheShedDoorFollowsItsLeverAndKeepsWhereItWasLetGo) {
    const BareLevel level;
    // The door gains about 0.4 / 60 with each drag event. The release adds one more, so 61 events
    // give about 0.407, which the tolerance of 0.01 allows for.
    for (int frame = 0; frame < 60; ++frame) BareLevel::drag(Level::leverStartRotator, {0, 2});
    BareLevel::drag(Level::leverStartRotator, {0, 2}, true);
    const float door = Level::doorBig1->current;
    EXPECT_NEAR(door, 0.4f, 0.01f) << "a second held fully up";
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorBig1));
    BareLevel::run(1);
    EXPECT_EQ(Level::leverStartRotator->current, 0) << "the lever has fallen back";
    // Compared exactly: the falling lever must not pull the door back even a little.
    EXPECT_EQ(Level::doorBig1->current, door) << "the door stays";

    // About 67 events would take the door from 0.407 to 0.85, so 120 pass the mark well before the
    // end, with the touch still down.
    for (int frame = 0; frame < 120; ++frame) BareLevel::drag(Level::leverStartRotator, {0, 2});
    BareLevel::run(1.0f / 60);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorBig1)) << "past 0.85 it opens whether let go or not";
    EXPECT_FALSE(Level::leverStartRotator->usable);
}

TEST(Level60, ARisingTrackSinksAgainUnlessItPassedItsMark) {
    const BareLevel level;
    Level::riserTrackHandle1->current = 1;
    Level::riserTrackHandle1->focused = true;
    // The track rises by about 1 a second while its handle is held, so half a second leaves it at
    // 0.5, which is below its mark.
    BareLevel::run(0.5f);
    EXPECT_NEAR(Level::risingPlatform1->current, 0.5f, 0.02f);
    Level::riserTrackHandle1->focused = false;
    BareLevel::run(1);
    EXPECT_NEAR(Level::risingPlatform1->current, 0, 1e-5f) << "let go too soon";
    EXPECT_NEAR(Level::riserTrackHandle1->current, 0, 1e-5f);

    Level::riserTrackHandle1->current = 1;
    Level::riserTrackHandle1->focused = true;
    // A full second takes it near 1 and past the mark, so the second after the release must not
    // lower it again.
    BareLevel::run(1);
    Level::riserTrackHandle1->focused = false;
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::risingPlatform1));
    EXPECT_GT(Level::risingPlatform1->current, 0.8f) << "it stays up";
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::RiseTrack1));
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::RiseTrack2));
}

TEST(Level60, TheFirstFlightUpTheLaddersHandsBackAShortWayBackAfterSevenSeconds) {
    const BareLevel level;
    // The ladders have to be up before the tap on their zoom, as the flight under test belongs to
    // the raised ladders.
    LevelBase::stampNow(Level::laddersRise, 1, 0);
    Level::temple2LaddersZoom->focused = true;
    Level::processEvent(InteractionEventType::Up);
    Level::temple2LaddersZoom->focused = false;
    EXPECT_TRUE(Level::cameraRotateAnimationShown);
    // 6.9 seconds and the 0.2 after them enclose the seventh second, so an early change and a
    // missing one both fail.
    BareLevel::run(6.9f);
    EXPECT_TRUE(CameraControls::cameraStack.back().viaBack.empty()) << "not yet";
    BareLevel::run(0.2f);
    const CameraControls::EscapeCamera& top = CameraControls::cameraStack.back();
    EXPECT_EQ(top.viaBack, ElementList{Level::camPlatforms2});
    EXPECT_EQ(top.distance, 0.02f);
    EXPECT_EQ(top.distanceOriginal, 0.02f);
    // -1 is the timer's idle value, the same as on a fresh start, so the change is not made a
    // second time.
    EXPECT_EQ(Level::dEnableBackButton, -1);
}

/// The level under the real controller, every bound object a box on a wall before the views, so that its save can be
/// written and read as the game does.
class Level60Stand : public LevelTest {
protected:
    // The hooks are set in the constructor so that they are in place before a test calls start.
    // The 430 objects at 30 a row fill fourteen rows and ten places of a fifteenth.
    Level60Stand() {
        levelBindsItsParts = true;
        saveVersion = 2;
        Templates::define("portalT3Effect", [](SceneObject&) {});
        standOnAWall(Level::bindings,
                     {.perRow = 30, .pitch = 2, .rowPitch = 2, .top = 20, .distance = 80, .size = 0.8f});
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { Level::processEvent(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }
};

TEST_F(Level60Stand, TheBlockComesBackAndADamagedOneIsRefused) {
    start(60);
    // The values differ from those of a fresh start, so a field that was not restored would show.
    // Index 12 is the last that branch B allows.
    Level::cartInitialMoved = true;
    Level::currentCartRoute = Route::B;
    Level::currentCartWP = 12;
    Level::camInsideCartPastFramePos = {1, 2, 3};
    Level::dEnableBackButton = 4.5f;
    Level::cartFallingState = 2;
    Level::secretLookingAtHint = 3.25f;
    Level::lastMove = 1;
    const Bytes bytes = writtenBlock<Level>();

    // Starts the level anew between writing and reading, so the values checked below have to come
    // from the block.
    start(60);
    readBlock<Level>(bytes);
    EXPECT_TRUE(Level::cartInitialMoved);
    EXPECT_EQ(Level::currentCartRoute, Route::B);
    EXPECT_EQ(Level::currentCartWP, 12);
    EXPECT_EQ(Level::camInsideCartPastFramePos, (Vec3{1, 2, 3}));
    EXPECT_EQ(Level::dEnableBackButton, 4.5f);
    EXPECT_EQ(Level::cartFallingState, 2);
    EXPECT_EQ(Level::secretLookingAtHint, 3.25f);
    EXPECT_EQ(Level::lastMove, 1);
    EXPECT_EQ(Level::docks, (ElementList{Level::wp14, Level::wp38, Level::wp58}));
    // Writing again compares the whole block, including the elements and puzzles that have no
    // check of their own here.
    EXPECT_EQ(writtenBlock<Level>(), bytes);

    const std::size_t tail = bytes.size() - 73;
    // The waypoint 13 is out of range only because the block was saved on branch B; the main line
    // has 67 waypoints and would accept it. The dock count lies at 37, after one bool, two
    // integers and seven floats: 1 + 8 + 28.
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a waypoint beyond branch B's thirteen", tail + 1, 13},
        {"a route that does not exist", tail + 5, 3},
        {"more docks than the level has", tail + 37, 4},
        {"a fall that has no state", tail + 59, 3},
        {"a step that is neither way", tail + 69, 2},
    };
    for (const auto& damage : damages) {
        // A new copy each time keeps to one damage per block, so a refusal cannot be owed to an
        // earlier entry.
        Bytes damaged = bytes;
        putInt(damaged, damage.at, damage.value);
        EXPECT_FALSE(readsBack<Level>(damaged)) << damage.what;
    }
}

TEST_F(Level60Stand, ARestoredLevelKeepsTheCartOnTheLoweredSecretPlatform) {
    start(60);
    stampNow(Level::platformDownSecret, 1, 0);
    step(3);
    ASSERT_EQ(Level::cart->gameObject->parent(), Level::platformDownSecret->gameObject);
    // This is the place in the world, which must come through the restore even though the cart now
    // hangs under the platform.
    const Vec3 where = Level::cart->gameObject->position();
    ASSERT_TRUE(CameraControls::saveLevel());

    start(60);
    EXPECT_TRUE(wasStamped(Level::platformDownSecret)) << "the save was restored";
    EXPECT_EQ(Level::cart->gameObject->parent(), Level::platformDownSecret->gameObject);
    EXPECT_TRUE(isNear(Level::cart->gameObject->position(), where)) << "it keeps its place in the world";
    // Moving the platform by hand tells a cart that is truly its child from one merely put in the
    // right place.
    Level::platformDownSecret->gameObject->setPosition(Level::platformDownSecret->gameObject->position() + Vec3::up);
    EXPECT_TRUE(isNear(Level::cart->gameObject->position(), where + Vec3::up)) << "and rises with the platform";
}

} // namespace
} // namespace tolvane
