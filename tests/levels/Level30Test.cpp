/*
 * Plays the level through simulated touches and forced states, and checks what its rules make of
 * them. The fixture hands the level's init, event and save functions to the shared test base as
 * hooks, and each test begins with start(30). From there a test either presses, drags and taps, or
 * puts rings, columns and stones straight into a state, then lets frames run so that the level can
 * react, and reads its static members. Those statics outlive a single start, so several tests
 * start twice, to drop the states they forced or to show what a new visit resets.
 */
#include "levels/episode2/30/Level30.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

using Level = Level30;
using Quest = Level30::Quest;
using Items = Level30::Items;

/// The stone circles' logic on stand-in boxes: every bound object a small box on a wall ahead of the views, which all
/// stand at the origin and look at it. The two beams stand apart and point down into nothing, so that they meet only
/// what a test aims them at; the three falls of sand are named as the scene names them.
class Level30Test : public LevelTest {
protected:
    Level30Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        standOnAWall(Level::bindings,
                     {.perRow = 18, .pitch = 1.6f, .rowPitch = 1.6f, .top = 12, .distance = 40, .size = 1},
                     [this](const std::string& path, const std::string&, Vec3 parent) -> std::optional<Vec3> {
                         // Only the beams' sources get a place of their own; for the other paths
                         // the empty answer leaves the placing to the wall's grid.
                         if (!path.starts_with("LaserSource")) return std::nullopt;
                         const Vec3 at{path.ends_with("first") ? -20.0f : 20.0f, -40, 10};
                         // The box is given relative to its parent, so the parent's position is
                         // taken off to land the source on the same world point that is returned.
                         addBox(path, at - parent, {});
                         return at;
                     });
        decorate = [](SceneObject& root) {
            for (const char* name : {"FallingSand2", "FallingSand2 (1)", "FallingSand2 (2)"})
                root.addChild(name).add<ParticleSystem>(ParticleSettings{});
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    // An element that isn't registered gives the number of elements, not -1, because the search
    // then ends one past the last.
    static int index(const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    }
    static int stop(const Element* circle) { return Level::stopOf(circle, Level::hotspots8); }
    // Stops count from 0, so an eighth of 5 sets the circle to 0.625, which the tests call its
    // sixth stop.
    static void standAt(Element* circle, int eighth) { stateSet(circle, float(eighth) / 8, true); }
    static void standRings(int first, int second, int third) {
        standAt(Level::firstCircle, first);
        standAt(Level::secondCircle, second);
        standAt(Level::circle3, third);
    }
    static void view(Element* camera) {
        CameraControls::pushCamera(camera);
        settle();
    }
    /// Beam along its source's x axis, set 6 in front of the target's face.
    static void aim(Element* beam, const Element* target) {
        // The source is what gets moved, as the beam hangs below it. Turning right onto forward
        // sends the beam straight along z to the wall, and taking x and y from the target makes it
        // strike that box and not a neighbour.
        SceneObject& source = *beam->gameObject->parent();
        source.setRotation(Quat::fromTo(Vec3::right, Vec3::forward));
        source.setPosition(target->gameObject->position() - Vec3{0, 0, 11});
        // A cached hit belongs to the source's old pose; without this the next frame could still
        // report it.
        CameraControls::invalidateLaserCache();
    }
    static void fillInventory() {
        // The call in the condition does the work: the same item is taken again and again until
        // the inventory refuses one.
        while (CameraControls::takeItem(Items::Circle1, false, false)) {
        }
    }
    /// Holds the finger on the button for a moment, and lets go.
    static void holdOn(const Element* button) {
        // The finger stays down for three frames, so that the level's own frame code sees the
        // button held and not just an event.
        press(onScreen(button));
        step(3);
        release();
    }
    // Both the object and its particle system are dereferenced unchecked, so this works only for
    // the names that decorate adds, and only after a start.
    static ParticleSystem& particles(const char* name) { return *SceneObject::find(name)->get<ParticleSystem>(); }
};

TEST_F(Level30Test, TheBindingsFillTheTableInTheirOrderAndTheListsByNumber) {
    start(30);
    const auto elements = CameraControls::registeredElements();
    ASSERT_EQ(elements.size(), 303u);
    EXPECT_EQ(index(Level::arrowHintRightCollider), 0);
    EXPECT_EQ(index(Level::camMain), 217);
    EXPECT_EQ(elements.back()->name, "pot55.pot55_3");
    EXPECT_EQ(Level::portalBlocker1->name, "empPortalBlocker2.portalBlocker1") << "two holders are crossed";
    EXPECT_EQ(Level::portalBlocker2->name, "empPortalBlocker1.portalBlocker2");
    EXPECT_EQ(Level::column3HitArea->name, "empCircle3.circle3.empColumn3.column3.pillar3Hitframe.column3HitArea");
    EXPECT_EQ(Level::pot35_4->name, "pot36.pot35_4");
    ASSERT_EQ(Level::rTButtonList.size(), 11u);
    EXPECT_EQ(Level::rTButtonList[2], Level::rTButton4) << "there is no third button";
    ASSERT_EQ(Level::blockList.size(), 12u);
    // The list counts from 0 and the names from 1, so entry 0 must end in "block1" and entry 11 in
    // "block12".
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_TRUE(Level::blockList[k]->name.ends_with("block" + std::to_string(k + 1)));
    // Each gate's stations by the position of its indicator.
    EXPECT_EQ(Level::LeftTempleLasers, (ElementList{Level::lTLaser6, Level::lTLaser3, Level::lTLaser5, Level::lTLaser2,
                                                    Level::lTLaser1, Level::lTLaser4}));
    EXPECT_EQ(Level::RightTempleButtonsLeft,
              (ElementList{Level::rTButton11, Level::rTButton7, Level::rTButton1, Level::rTButton5}));
    EXPECT_EQ(Level::RightTempleRisersRight,
              (ElementList{Level::rTRiser2, Level::rTRiser6, Level::rTRiser12, Level::rTRiser8}));
    EXPECT_EQ(Level::PortalDoorRisers,
              (ElementList{Level::portalBlocker3, Level::portalBlocker5, Level::portalBlocker6, Level::portalBlocker4,
                           Level::portalBlocker2, Level::portalBlocker1}));
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level30Test, TheLevelStartsWithTheRingsApartAndWritesItsBlockSo) {
    start(30);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camMain);
    EXPECT_EQ(Level::camMain->cameraType, CameraType::LookX50);
    for (std::string_view quest : Level::quests) EXPECT_TRUE(isQuestOpen(quest)) << quest;
    // The three rings begin on stops 0, 1 and 7, so no two of them are lined up.
    EXPECT_EQ(stop(Level::firstCircle), 0);
    EXPECT_EQ(stop(Level::secondCircle), 1);
    EXPECT_EQ(stop(Level::circle3), 7);
    EXPECT_FALSE(Level::rotator1Placeholder->visible);
    EXPECT_FALSE(Level::LaserCentersecond->visible);
    EXPECT_FALSE(Level::note3->usable);
    for (const Element* block : Level::blockList) EXPECT_FALSE(block->gameObject->get<MeshRenderer>()->enabled());
    EXPECT_TRUE(Level::block1->gameObject->activeInHierarchy()) << "a block stays, undrawn";

    const Bytes block = writtenBlock<Level>();
    // The fields read below take 17 of the 19 bytes: 4 for the count of flags, 4 for the flags, 1
    // for the direction and 4 for each of the two hits. Later tests rely on these offsets, with
    // the hits at bytes 9 and 13.
    ASSERT_EQ(block.size(), 19u);
    BinaryReader reader(block);
    EXPECT_EQ(reader.readInt32(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(reader.readByte(), 1);
    EXPECT_EQ(reader.readByte(), 1) << "the pointer sweeps out";
    // Hits are saved as element indices. The table holds 303 elements, numbered 0 to 302, so 303
    // can't be mistaken for a real one.
    EXPECT_EQ(reader.readInt32(), 303) << "no hit is the first empty slot";
    EXPECT_EQ(reader.readInt32(), 303);
}

// The beams' last hits are elements of the scene that was loaded: a second visit must not keep those of the first, or
// a save written before its first frame would name an element that is no longer there.
TEST_F(Level30Test, ANewVisitForgetsWhatTheBeamsLitInTheLastOne) {
    start(30);
    aim(Level::LaserCenterfirst, Level::column2HitArea);
    step(2);
    ASSERT_EQ(Level::lastFrameLaserFirstHit, Level::column2HitArea);
    EXPECT_GT(Level::column2HitArea->direction, 0) << "the lit column shines";

    Bytes atStart;
    // The block is written inside the hook, straight after the level's init and before a frame
    // runs. Written after start, it might show hits that a first frame had already cleared, and
    // the test would prove nothing.
    init = [&atStart] {
        Level::init();
        atStart = writtenBlock<Level>();
    };
    start(30);
    // Skips the count, the four flags and the direction, 4 + 4 + 1 bytes, to begin at the first
    // hit.
    const Bytes hits(atStart.begin() + 9, atStart.end());
    BinaryReader reader(hits);
    EXPECT_EQ(reader.readInt32(), 303) << "none";
    EXPECT_EQ(reader.readInt32(), 303);
}

TEST_F(Level30Test, ABlockComesBackAndOneOfAnotherLengthOrWithAStrangeElementIsRefused) {
    start(30);
    // These values differ from those of a fresh start, so that reading them back can't succeed by
    // chance. Only the left hint is set, which would show up the two hints being swapped.
    Level::canRotate = {true, false, false, true};
    Level::direction = false;
    Level::leftHintUsed = true;
    Level::lastFrameLaserSecondHit = Level::rec1;
    const Bytes sound = writtenBlock<Level>();

    // A new start puts the statics back first; otherwise the values set above would still be there
    // and the checks would pass without any reading.
    start(30);
    readBlock<Level>(sound);
    EXPECT_EQ(Level::canRotate, (std::array<bool, 4>{true, false, false, true}));
    EXPECT_FALSE(Level::direction);
    EXPECT_TRUE(Level::leftHintUsed);
    EXPECT_FALSE(Level::rightHintUsed);
    EXPECT_EQ(Level::lastFrameLaserSecondHit, Level::rec1);

    const auto damaged = [&](std::size_t at, int value) {
        Bytes bytes = sound;
        // Writes the value over four bytes, lowest first, as the block stores its integers: 5000
        // becomes 0x88, 0x13, 0, 0. The cast to unsigned gives negative values their two's
        // complement bytes, so -2 becomes 0xFE, 0xFF, 0xFF, 0xFF.
        for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(std::uint32_t(value) >> (8 * i));
        return bytes;
    };
    start(30);
    // Offset 0 holds the count of flags, which must be 4; offsets 9 and 13 hold the two hits,
    // where 5000 lies past the table and -2 before it.
    for (const Bytes& bad : {damaged(0, 3), damaged(0, 5), damaged(0, -1), damaged(9, 5000), damaged(13, -2)}) {
        EXPECT_FALSE(readsBack<Level>(bad));
        // A bad hit comes after the flags in the block, so this holds only if everything is
        // checked before anything is assigned. The flags in the sound block differ from the
        // starting ones, so a half-applied read would be seen.
        EXPECT_EQ(Level::canRotate, (std::array<bool, 4>{true, true, true, true})) << "nothing changes";
        EXPECT_TRUE(Level::direction);
    }
}

TEST_F(Level30Test, AHandleHeldTurnsItsRingAsFarAsTheFingerPullsAndTheRingSettlesOnAnEighth) {
    start(30);
    // The handles are hidden until they are placed, so they are shown here by hand to give the
    // finger something to hold.
    Level::rotator1Placeholder->visible = Level::rotator2Placeholder->visible = true;
    view(Level::camCenter);
    step(2);
    // Any pull of a fifth of a unit or more turns a ring a fifth of a turn a second; let go, it glides to the nearest
    // eighth.
    const Vec2 from = onScreen(Level::rotator1Placeholder);
    press(from);
    moveTo(from - units(1, 0), 2);
    wait(1);
    const float turned = Level::firstCircle->current;
    // One second at a fifth of a turn a second. The tolerance of 0.02 is worth about six frames,
    // which covers those spent on the move itself.
    EXPECT_NEAR(turned, 0.2f, 0.02f);
    EXPECT_EQ(Level::rotator1Placeholder->current, turned) << "the handle turns with its ring";
    release();
    wait(1);
    // 0.2 of a turn is 1.6 eighths, and the nearest whole eighth is 2, hence 0.25.
    EXPECT_EQ(Level::firstCircle->commited, 0.25f);
    EXPECT_EQ(stop(Level::firstCircle), 2);

    // The second ring goes no further than its seventh stop, and is set back onto its first.
    standAt(Level::secondCircle, 7);
    standAt(Level::rotator2Placeholder, 6);
    const Vec2 second = onScreen(Level::rotator2Placeholder);
    press(second);
    moveTo(second - units(1, 0), 2);
    wait(2);
    // Two seconds of pulling would add 0.4 of a turn if nothing stopped the ring. The limit is
    // 7/8, and 0.2 / 60 allows for the one frame that may carry it past.
    EXPECT_LE(Level::secondCircle->current, 0.875f + 0.2f / 60);
    release();
    wait(1);
    EXPECT_EQ(stop(Level::secondCircle), 7);
    standAt(Level::secondCircle, 0);
    step(3);
    EXPECT_EQ(stop(Level::secondCircle), 1);
}

TEST_F(Level30Test, TheLeverRaisesTheColumnOfARingAtItsSixthStopOnceAndTheThirdWaitsForTheSecond) {
    start(30);
    view(Level::camLever);
    standAt(Level::secondCircle, 5);
    standAt(Level::circle3, 5);
    const Vec2 grip = onScreen(Level::handle);
    press(grip);
    moveTo(grip + units(2.5f, 0), 10);
    EXPECT_GT(Level::handle->current, 0.9f);
    EXPECT_TRUE(Level::raised(Level::column2));
    EXPECT_TRUE(solved(Quest::RaiseStatue2));
    // Both rings already stand on their sixth stop, so the wait for the second column is all that
    // holds the third back.
    EXPECT_FALSE(Level::raised(Level::column3)) << "the second column is still rising";
    // The lever is still held down here: the third column follows without a second pull, once the
    // second has finished rising.
    wait(1.2f);
    EXPECT_TRUE(Level::raised(Level::column3));
    EXPECT_TRUE(solved(Quest::RaiseStatue3));
    release();
    wait(2.5f);
    EXPECT_EQ(Level::handle->current, 0) << "the lever falls back";
    EXPECT_TRUE(Level::LaserCentersecond->visible) << "both columns stand";

    // Not at the sixth stop, the lever raises nothing.
    start(30);
    view(Level::camLever);
    // One stop short of the sixth, with the same pull as before, so the ring's place alone makes
    // the difference.
    standAt(Level::secondCircle, 4);
    drag(Level::handle, units(2.5f, 0));
    EXPECT_FALSE(Level::raised(Level::column2));
}

TEST_F(Level30Test, WhereTheRingsAndColumnsStandOpensTheClimbsTheKeyDoorAndTheCovers) {
    start(30);
    stampNow(Level::column2, 1);
    standRings(4, 4, 7);
    step(2);
    EXPECT_TRUE(Level::climbColumnsZoom->visible) << "the way into the right temple";
    // Only the second ring moves, by one stop, which shows that the way closes again as soon as
    // the rings no longer match.
    standRings(4, 3, 7);
    step(2);
    EXPECT_FALSE(Level::climbColumnsZoom->visible);

    stampNow(Level::column3, 1);
    wait(1.2f);
    // With both columns up, the rings in line on stop 1 open the key door, while the covers wait
    // for stop 2.
    standRings(1, 1, 1);
    step(2);
    EXPECT_TRUE(wasStamped(Level::keyDoor));
    EXPECT_FALSE(wasStamped(Level::topCover1));
    standRings(2, 2, 2);
    step(2);
    EXPECT_TRUE(Level::climbColumnsZoom->visible) << "the way up to the portal door";
    EXPECT_TRUE(wasStamped(Level::topCover1));
    EXPECT_TRUE(wasStamped(Level::topCover2));
    EXPECT_TRUE(particles("FallingSand2").isPlaying());
    EXPECT_TRUE(particles("FallingSand2 (1)").isPlaying());
    // The third fall of sand belongs to the portal door, which is still shut here.
    EXPECT_FALSE(particles("FallingSand2 (2)").isPlaying());
}

TEST_F(Level30Test, HandlesAndTheKeyAreTakenOnlyOnceFreedAndNotIntoAFullInventory) {
    start(30);
    tap(Level::item_rotatingHandle2);
    tap(Level::item_rotatingHandle3);
    tap(Level::item_portalKey);
    // Items are still shut away, so none may reach even the first slot.
    EXPECT_FALSE(CameraControls::inventory[0].has_value());
    EXPECT_TRUE(isQuestOpen(Quest::GetHandle2));

    tap(Level::item_rotatingHandle1);
    EXPECT_TRUE(solved(Quest::GetHandle1));
    // The handle just taken lies in slot 0; it has to be selected before the tap on the placer can
    // use it.
    tapSlot(0);
    tap(Level::centerPlacer);
    EXPECT_TRUE(Level::rotator1Placeholder->visible);
    EXPECT_TRUE(solved(Quest::PlaceHandle1));

    fillInventory();
    // Opening the clock frees the second handle, and the frame after it lets the level notice. The
    // refusal below is then due to the full inventory and not to a handle still shut in.
    stampNow(Level::wallClock, 1);
    step();
    tap(Level::item_rotatingHandle2);
    EXPECT_TRUE(isQuestOpen(Quest::GetHandle2)) << "no room, so nothing was taken";
    EXPECT_TRUE(Level::item_rotatingHandle2->visible);
}

TEST_F(Level30Test, AFingerOnAButtonWhileItsBeamIsOffRaisesItsStoneAndAllSixOpenTheClock) {
    start(30);
    view(Level::cam3Puzzle1);
    stateSet(Level::arrowPuzzle1, 0, true);
    step();
    // The hand at its first stop switches off the first station's beam.
    const int station = Level::stopOf(Level::arrowPuzzle1, Level::hotspots6);
    ASSERT_EQ(station, 0);
    EXPECT_FALSE(Level::LeftTempleLasers[0]->visible);
    EXPECT_TRUE(Level::LeftTempleLasers[1]->visible);

    holdOn(Level::LeftTempleButtons[1]);
    EXPECT_FALSE(wasStamped(Level::LeftTempleRisers[1])) << "its beam is on";
    // Pressed by hand rather than through holdOn, because the stone must be seen to rise while the
    // finger is still down.
    press(onScreen(Level::LeftTempleButtons[0]));
    step(2);
    EXPECT_TRUE(wasStamped(Level::LeftTempleRisers[0])) << "before the finger lifts";
    release();
    wait(1);
    EXPECT_EQ(Level::LeftTempleButtons[0]->current, 0) << "the button came back";

    // Begins at 1, since the finger has already raised stone 0.
    for (std::size_t k = 1; k < 6; ++k) stampNow(Level::LeftTempleRisers[k], 1);
    wait(1.2f);
    EXPECT_TRUE(wasStamped(Level::wallClock));
    EXPECT_FALSE(Level::LeftTempleButtons[0]->usable);
    wait(1);
    // Nobody is touching this button: it was back at 0 a moment ago, and the solved gate drives it
    // down to 1.
    EXPECT_EQ(Level::LeftTempleButtons[0]->current, 1) << "the solved gate's buttons stay down";
    settle();
    tap(Level::item_rotatingHandle2);
    EXPECT_TRUE(solved(Quest::GetHandle2));
}

TEST_F(Level30Test, EightStonesOfTheRightTempleOpenItsDoorsAndThePortalDoorGateSweepsOutAndBack) {
    start(30);
    for (Element* riser : Level::rTRiserList) stampNow(riser, 1);
    wait(1.2f);
    EXPECT_TRUE(wasStamped(Level::circle2DoorRight));
    EXPECT_TRUE(wasStamped(Level::circle2DoorLeft));
    EXPECT_FALSE(Level::rTButton4->usable);

    // Out: below 0.3 the first station, then the third, then the sixth; back: the sixth, fifth, fourth and second.
    struct Case {
        bool out;
        float at;
        int station;
    };
    for (const Case c : {Case{true, 0.1f, 0}, Case{true, 0.5f, 2}, Case{true, 0.95f, 5}, Case{false, 0.95f, 5},
                         Case{false, 0.8f, 4}, Case{false, 0.5f, 3}, Case{false, 0.1f, 1}}) {
        // The direction and the pointer are set and the station read with no frame between, so the
        // level can't move or turn the pointer first. The same place means different stations each
        // way: 0.5 is station 2 going out and 3 coming back.
        Level::direction = c.out;
        stateSet(Level::rotatingHint, c.at, true);
        EXPECT_EQ(Level::portalDoorStation(), c.station) << c.at;
    }

    // The pointer rises, sweeps and sinks, and turns back.
    start(30);
    wait(2.4f);
    EXPECT_EQ(Level::rotatingHintCenter->current, 1);
    // Gives up after 1200 frames, 20 seconds at 60 a second, so that a pointer which never arrives
    // fails the check below instead of hanging the run. The exact comparison relies on the sweep
    // ending on 1 itself.
    for (int frame = 0; frame < 20 * 60 && Level::rotatingHint->current != 1; ++frame) step();
    EXPECT_EQ(Level::rotatingHint->current, 1);
    EXPECT_TRUE(Level::direction) << "it waits for the centre to sink";
    wait(1.6f);
    EXPECT_FALSE(Level::direction);

    for (Element* riser : Level::PortalDoorRisers) stampNow(riser, 1);
    wait(1.2f);
    EXPECT_TRUE(wasStamped(Level::door));
    EXPECT_TRUE(Level::portalDoorZoom->visible);
    EXPECT_TRUE(solved(Quest::SolvePortalDoorPuzzle));
    EXPECT_TRUE(particles("FallingSand2 (2)").isPlaying());
}

TEST_F(Level30Test, TheLeftArrowHeldOnItsFirstMarkUntilTheRightOneTurnsOnOpensTheThirdNote) {
    start(30);
    view(Level::caminsideRight);
    // Both arrows start from 0, so the left one is on its first mark and the time held measures
    // how far the right one has turned.
    stateSet(Level::arrowHinftLeft, 0, true);
    stateSet(Level::arrowHintRight, 0, true);
    press(onScreen(Level::arrowHintLeftCollider));
    wait(3);
    // Three seconds are too short for the right arrow's quarter turn; the lid must stay shut until
    // that is done, however long the left arrow has been held.
    EXPECT_FALSE(wasStamped(Level::note3Lid));
    wait(3);
    EXPECT_TRUE(wasStamped(Level::note3Lid)) << "the right arrow is a quarter turn on";
    EXPECT_TRUE(Level::note3->usable);
    release();
    // The left arrow follows the right one only after the release, and needs a frame to take over
    // its bearing.
    step(2);
    EXPECT_NEAR(Level::arrowHinftLeft->current, Level::arrowHintRight->current, 0.001f)
        << "let go, it takes the other's bearing";
}

} // namespace
} // namespace tolvane
