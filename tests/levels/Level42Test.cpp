/*
 * Checks the rules of level 42, most of them on bare elements without a scene. BareLevel wires the
 * level's static fields and resets its counters and clock; a test then sets values or calls
 * drag(), and run() advances the clock and the level's update frame by frame. Nothing else runs
 * there, so animations that the core would carry out are set by hand. The opening flight, the
 * restored save and the taps need cameras and scene objects, so those tests start the real level.
 */
#include "levels/episode3/42/Level42.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string_view>
#include <tuple>

namespace tolvane {
namespace {

using Level = Level42;

/// The level's elements as bare values, with no scene behind them: enough for the rules that read and stamp values.
struct BareLevel {
    BareLevel() {
        // A deque keeps its elements in place while it grows, so the pointers stored in the
        // level's fields stay good for as long as this object lives. The lists below copy those
        // pointers and have to come after.
        for (const Binding& binding : Level::bindings) *binding.field = &elements.emplace_back();
        Level::sliderRingList = {Level::sliderRing1, Level::sliderRing2, Level::sliderRing3, Level::sliderRing4};
        Level::columnList = {Level::column1, Level::column2, Level::column3, Level::column4};
        Level::stairsList = {Level::stairs1, Level::stairs2, Level::stairs3};
        // These three lists run in step: entry i of each names a lever, the zone that holds it and
        // the stair it moves. The first lever, leverRightStairs, is held through lever1Help and
        // moves stairs3, so the stairs are listed backwards.
        Level::leverStairsList = {Level::leverRightStairs, Level::leverMidStairs, Level::leverLeftStairs};
        Level::leverZoomList = {Level::lever1Help, Level::lever2Help, Level::lever3Help};
        Level::leverMoveStair = {Level::stairs3, Level::stairs2, Level::stairs1};
        LevelBase::initQuests(Level::quests, Level::quests);
        // The second ring starts pulled out, which is why the disc later falls straight from the
        // first ring to the third.
        LevelBase::stateSet(Level::sliderRing2, 1, true);
        for (Element* element : {Level::weightPlaced, Level::portalKeyPlaced}) element->visible = false;
        for (Element* element : {Level::courtyardZoom, Level::insideRightZoom, Level::item_Portal, Level::note3})
            element->usable = false;
        // The opening flight is the scene's; these rules start after it.
        Level::startCamWasTriggered = true;
        // These counters and the clock are static and would otherwise carry over from the test
        // before. The fixed frame of 1/60 second makes the distances below repeatable.
        Level::ringMoverVelocity = Level::totalPumped = 0;
        LevelTime::time = 0;
        LevelTime::deltaTime = 1.0f / 60;
    }

    /// Runs the level's frames for this long.
    static void run(float seconds) {
        // The time is cut down to whole frames: 0.1 seconds are 6 frames and 2 seconds are 120.
        // The clock moves before each update, so the level sees the time of the current frame.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            Level::onUpdate();
        }
    }

    std::deque<Element> elements;
};

/// A drag on `element` from its committed value, as the pointer has travelled `travel` since the touch went down;
/// `frame` is this frame's part of it.
void drag(Element* element, Vec2 travel, bool release, Vec2 frame = {}) {
    // The handler finds the dragged element by its focus, so the focus is set just for the call.
    // Travel since the touch went down and travel in this frame are given apart, because pulleys
    // follow the first and pumping gathers the second.
    element->focused = true;
    CameraControls::difference = {travel.x, travel.y, 0};
    CameraControls::differenceFrame = {frame.x, frame.y, 0};
    Level::onDrag(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
    element->focused = false;
}

TEST(Level42, TheSaveKeepsTheSceneInItsOrder) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 92u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "leftPulleyArea"},
        {17, "doorRight2.sliderRing4"},
        {21, "doorRight2.ringMover.weightPlaced"},
        {22, "doorRight2.sliderRing1"},
        {25, "portalHolderRiser.item_Portal"},
        {35, "column4"},
        {44, "leverElevatorRightHolder.leverRightStairs"},
        {71, "leverElevatorLeftHolder.leverLeftStairs"},
        {72, "column1"},
        {75, "portalKeyPlaced.pumpPlaced"},
        {87, "pot3.pot3_2"},
        {91, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

TEST(Level42, TheDiscFallsFromRingToRingAsTheyArePulledOutAndOpensTheDoorAtTheBottom) {
    const BareLevel level;
    Level::weightPlaced->visible = true;
    struct Step {
        const char* what;
        Element* pulled;
        float restsAt;
    };
    // The steps build on each other: each starts from where the disc came to rest in the one
    // before, and the rings stay out. The elements are read here, so BareLevel has to be built
    // first.
    const Step steps[] = {
        {"with the second ring out from the start, the first holds it", nullptr, 0.005f},
        {"the first ring out: past the second, held by the third", Level::sliderRing1, 0.365f},
        {"the third ring out: held by the fourth", Level::sliderRing3, 0.545f},
    };
    for (const Step& step : steps) {
        if (step.pulled) LevelBase::stateSet(step.pulled, 1, true);
        // Two seconds are more than the fall takes, so the disc has come to rest and its place can
        // be compared with the ring's own value.
        level.run(2);
        EXPECT_FLOAT_EQ(Level::ringMover->current, step.restsAt) << step.what;
        EXPECT_EQ(Level::ringMoverVelocity, 0) << step.what << ": a resting disc keeps no speed";
        EXPECT_FALSE(LevelBase::wasStamped(Level::doorRight2)) << step.what;
    }
    // A ring pushed back in behind the disc holds nothing.
    LevelBase::stateSet(Level::sliderRing1, 0, true);
    // With the fourth ring out nothing is left below the disc, so it runs to 1, and reaching the
    // bottom opens the door, frees the zone behind it and closes the quest.
    LevelBase::stateSet(Level::sliderRing4, 1, true);
    level.run(2);
    EXPECT_EQ(Level::ringMover->current, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorRight2));
    EXPECT_TRUE(Level::insideRightZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::DiscPuzzle));
}

TEST(Level42, TheDiscStaysPutUntilItIsPlaced) {
    const BareLevel level;
    // The first ring is out as in the fall above, but the weight is still invisible. That alone
    // must keep the disc at 0 and without speed, or it would gather speed before it is there.
    LevelBase::stateSet(Level::sliderRing1, 1, true);
    level.run(1);
    EXPECT_EQ(Level::ringMover->current, 0);
    EXPECT_EQ(Level::ringMoverVelocity, 0);
}

TEST(Level42, APulleyLetGoBeforeItsCatchStaysAndOneAloneOpensNothing) {
    const BareLevel level;
    // The left pulley is pulled to the left, which is where the pointer's travel grows.
    drag(Level::leftPulleyArea, {0.6f, 0}, true);
    EXPECT_FLOAT_EQ(Level::leftPulley->commited, 0.45f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::leftPulley)) << "let go at 0.45, it stays";
    drag(Level::leftPulley, {0.2f, 0}, true);
    EXPECT_TRUE(LevelBase::wasStamped(Level::leftPulley)) << "let go past half way, it runs home";
    EXPECT_FALSE(Level::leftPulley->usable);
    EXPECT_FALSE(Level::leftPulleyArea->usable);
    // It runs home by itself, the core's animation carrying its committed value.
    Level::leftPulley->current = Level::leftPulley->commited = 1;
    level.run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorStart)) << "one pulley alone";
    EXPECT_FALSE(Level::courtyardZoom->usable);

    drag(Level::rightPulleyArea, {-0.5f, 0}, false);
    EXPECT_FLOAT_EQ(Level::rightPulley->current, 0.375f) << "the right one is pulled the other way";
    EXPECT_EQ(Level::rightPulley->commited, 0) << "a drag commits only when let go";
    // The new drag counts from the committed 0 and not from the 0.375 shown before, so 0.8 of
    // travel gives 0.6 and the pulley catches.
    drag(Level::rightPulleyArea, {-0.8f, 0}, true);
    // The pulley is left at 0.9: the door must open when both are nearly home, without waiting for
    // exactly 1.
    Level::rightPulley->current = Level::rightPulley->commited = 0.9f;
    level.run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorStart));
    EXPECT_TRUE(Level::courtyardZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenDoor));
}

TEST(Level42, PumpingTheThirdColumnRaisesTheHiddenDoorOnlyAfterItsSlackAndForGood) {
    const BareLevel level;
    // Each stroke is a drag up and back; the door's value follows the gathered travel, committed on each release.
    const auto stroke = [](float length) {
        // Each way is one moving frame and a release with no movement in its frame, so the length
        // is gathered once. Down counts like up, and a stroke of 5 therefore adds 10.
        for (float way : {length, -length}) {
            drag(Level::column3, {0, way}, false, {0, way});
            drag(Level::column3, {0, way}, true, {0, 0});
        }
    };
    for (int i = 0; i < 3; ++i) stroke(5);
    EXPECT_FLOAT_EQ(Level::totalPumped, 30);
    EXPECT_EQ(Level::doorSecret->current, 0) << "within the slack the door does not stir";
    // The fourth stroke brings the total from 30 to 40, which is past the slack and raises the
    // door to a quarter.
    stroke(5);
    EXPECT_FLOAT_EQ(Level::doorSecret->commited, 0.25f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorSecret));
    EXPECT_FALSE(Level::note3->usable);
    // From 40 the total goes to 50 and then, on the way back of the second stroke, from 55 to 60,
    // which passes 56. The third stroke finds the door already open.
    for (int i = 0; i < 3; ++i) stroke(5);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorSecret)) << "past 56 units it opens by itself";
    EXPECT_TRUE(Level::note3->usable);
    const float gathered = Level::totalPumped;
    stroke(5);
    EXPECT_EQ(Level::totalPumped, gathered) << "once open, pumping gathers nothing more";
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorSecret));
}

TEST(Level42, TheHolderRisesOnlyWithEveryColumnAtRestOnItsStep) {
    const BareLevel level;
    const std::array<Element*, 4> columns{Level::column1, Level::column2, Level::column3, Level::column4};
    // All four columns are put on their right steps first, so that the first column, moved next,
    // is the only thing holding the riser back.
    for (std::size_t i = 0; i < 4; ++i)
        LevelBase::stateSet(columns[i], Level::hotspots5[std::size_t(Level::ColumnSteps[i])].position, true);
    // The first column is let go short of its step, nearer to it than to the next.
    LevelBase::stateSet(Level::column1, 0.4f, true);
    // Six frames are enough to see the column on its way and too few for it to arrive. The half
    // second after that lets it land on exactly 0.5, and only then may the riser start.
    level.run(0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::portalHolderRiser)) << "a column still gliding";
    EXPECT_GT(Level::column1->current, 0.4f);
    EXPECT_LT(Level::column1->current, 0.5f);
    level.run(0.5f);
    EXPECT_EQ(Level::column1->current, 0.5f) << "it glides to the nearer step";
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalHolderRiser));
    EXPECT_TRUE(LevelBase::wasStamped(Level::hintDoorLeft));
    EXPECT_TRUE(LevelBase::wasStamped(Level::hintDoorRight));
    EXPECT_EQ(Level::portalHolderRiser->delay, 1);
}

TEST(Level42, TheColumnsInAnotherOrderRaiseNothing) {
    const BareLevel level;
    const std::array<Element*, 4> columns{Level::column1, Level::column2, Level::column3, Level::column4};
    // The right steps are handed out backwards, the fourth column's to the first and so on. Each
    // column rests on a real step, so only the order can be what keeps the riser down.
    for (std::size_t i = 0; i < 4; ++i)
        LevelBase::stateSet(columns[i], Level::hotspots5[std::size_t(Level::ColumnSteps[3 - i])].position, true);
    level.run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::portalHolderRiser));
}

TEST(Level42, ALeverHeldOverMovesItsStairAndLetGoTheStairSettlesOnAStep) {
    const BareLevel level;
    // The first lever works the third stair.
    Element* lever = Level::leverRightStairs;
    Level::lever1Help->focused = true;
    // The lever's value is set without committing it, as during a drag, and the zone's focus marks
    // it as held. The lever is upright at 0.5, and 0.55 is still within its dead range.
    LevelBase::stateSet(lever, 0.55f, false);
    level.run(0.5f);
    EXPECT_EQ(Level::stairs3->current, 0) << "a lever near upright moves nothing";
    // Held at 0.9, the lever raises the stair by about half its whole way per second, so 30 frames
    // bring it to about 0.25.
    LevelBase::stateSet(lever, 0.9f, false);
    level.run(0.5f);
    EXPECT_NEAR(Level::stairs3->current, 0.25f, 0.01f);
    EXPECT_EQ(Level::stairs3->commited, Level::stairs3->current) << "a held lever's stair commits at once";
    // Without the focus the lever goes back to 0.5 and the stair slides from about 0.25 to a step.
    // Both end exactly on their values, so the glide has to finish on the target and not just come
    // near it.
    Level::lever1Help->focused = false;
    level.run(2);
    EXPECT_EQ(Level::stairs3->current, Level::hotspots4[1].position);
    EXPECT_EQ(lever->current, 0.5f) << "let go, the lever springs back upright";

    Level::lever3Help->focused = true;
    // Below 0.5 the lever lowers its stair. This one already stands at 0, so half a second of
    // lowering must not take it below the range.
    LevelBase::stateSet(Level::leverLeftStairs, 0.1f, false);
    level.run(0.5f);
    EXPECT_EQ(Level::stairs1->current, 0) << "a stair at the bottom goes no lower";
    Level::lever3Help->focused = false;
}

TEST(Level42, TheStairLeadsUpOnlyWhenEveryStepStandsOnItsPlace) {
    const BareLevel level;
    const std::array<Element*, 3> stairs{Level::stairs1, Level::stairs2, Level::stairs3};
    for (std::size_t i = 0; i < 3; ++i)
        LevelBase::stateSet(stairs[i], Level::hotspots4[std::size_t(Level::StairSteps[i])].position, true);
    EXPECT_TRUE(Level::stairsSet());
    // Only the current value changes here and the committed one stays on the step, so the check
    // has to read where the stair really is.
    Level::stairs3->current = 0.9f;
    EXPECT_FALSE(Level::stairsSet()) << "the last stair still sliding between steps";
    // The third stair goes back to rest so that the first one is all that is wrong in the last
    // check.
    Level::stairs3->current = 1;
    LevelBase::stateSet(Level::stairs1, Level::hotspots4[2].position, true);
    EXPECT_FALSE(Level::stairsSet()) << "the first two at one height";
}

TEST(Level42, TheOpeningFlightLocksTheWayBackAndARestoreDoesNotFlyAgain) {
    const TempDataFolder folder;
    startLevel(42);
    Loop::step();
    EXPECT_TRUE(Level::startCamWasTriggered);
    // Asserted because taking the last entry of an empty stack is undefined.
    ASSERT_FALSE(CameraControls::cameraStack.empty());
    EXPECT_EQ(CameraControls::cameraStack.back().reference, Level::camDoor1);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, int(CameraControls::cameraStack.size()))
        << "the way back never returns to the flight's start";

    // A save taken at the door of the hauling house comes back there, with no flight.
    struct KeepSave : Player::Observer {
        void afterQuest(Player&, std::string_view quest) override {
            // The observer hears of each finished quest and keeps the save from this one alone.
            // The play then goes on to the win, so the resume below has to go back to an earlier
            // state.
            if (quest != Level::Quest::PlaceDisc) return;
            BinaryWriter writer;
            CameraControls::writeLevelSave(writer, 42);
            save = writer.bytes();
        }
        Bytes save;
    } keeper;
    ASSERT_TRUE(playLevel(42, {.observer = &keeper}).won);
    // An empty save would mean that the quest was never reported, and resuming from it would prove
    // nothing.
    ASSERT_FALSE(keeper.save.empty());
    resumeLevel(42, keeper.save);
    // Half a second of frames gives a second flight time to begin, which would show as another
    // camera on top of the stack.
    for (int frame = 0; frame < 30; ++frame) Loop::step();
    EXPECT_TRUE(Level::startCamWasTriggered);
    EXPECT_EQ(CameraControls::cameraStack.back().reference, Level::camRightDoor);
}

Bytes levelBlock(bool flown, float velocity, float pumped) {
    return blockFrom(flown, velocity, pumped);
}

TEST(Level42, ItsBlockIsTheFlightTheDiscsSpeedAndThePumpingAndRefusesWhatTheGameCannotWrite) {
    const BareLevel level;
    // The speed is tried as negative and as NaN, the pumping as negative and as infinite. The flag
    // is a plain bool and has no bad value to try.
    for (const Bytes& bad :
         {levelBlock(true, -1, 0), levelBlock(true, NAN, 0), levelBlock(false, 0, -4), levelBlock(true, 0, INFINITY)})
        EXPECT_THROW(LevelLogic<Level>::readBlock(bad), DataError);
    LevelLogic<Level>::readBlock(levelBlock(true, 1.5f, 41));
    EXPECT_TRUE(Level::startCamWasTriggered);
    EXPECT_EQ(Level::ringMoverVelocity, 1.5f);
    EXPECT_EQ(Level::totalPumped, 41);
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), levelBlock(true, 1.5f, 41));
    // One byte for the flag and four for each of the two floats make 9.
    EXPECT_EQ(LevelLogic<Level>::writtenBlock().size(), 9u);
}

// What only a drag moves answers a tap with the ways that it is drawn, for a moment, and changes nothing: a column
// shows its two ways up and down, a lever its two ways over.
TEST(Level42, ATapOnAColumnOrALeverShowsTheWaysThatADragMovesIt) {
    const TempDataFolder folder;
    startLevel(42);
    Player player;
    player.settle();
    // The elements and cameras are static fields that the start of the level fills, so this list
    // can be built only after startLevel().
    for (const auto& [camera, touched, ways] : {std::tuple{Level::camCourtyard, Level::column3, "column3Ways"},
                                                std::tuple{Level::camStairsTop, Level::lever1Help, "lever1HelpWays"}}) {
        CameraControls::pushCamera(camera);
        player.settle();
        const SceneObject* sign = touched->gameObject->findChild(ways);
        // The sign is looked up by name under the touched object. A missing one stops the test
        // here, before the pointer is used.
        ASSERT_TRUE(sign) << ways;
        EXPECT_FALSE(sign->active()) << ways;
        // The committed value is kept to show that the tap moved nothing; the sign is the only
        // answer to it.
        const float before = touched->commited;
        player.tap(touched);
        EXPECT_TRUE(sign->active()) << ways;
        EXPECT_EQ(touched->commited, before) << ways;
        player.wait(2);
        EXPECT_FALSE(sign->active()) << ways;
    }
    // A lever swung over and let go, by a way shorter than a tap's, has been drawn: its zone shows nothing.
    player.press(Level::lever1Help);
    player.moveBy({1, 0});
    player.release();
    // The loop ended with this sign hidden again, so an active sign here could come only from the
    // short drag.
    EXPECT_FALSE(Level::lever1Help->gameObject->findChild("lever1HelpWays")->active());
}

} // namespace
} // namespace tolvane
