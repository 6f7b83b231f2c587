#include "levels/episode4/129/Level129.h"
#include "core/SaveBlock.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "engine/ui/Image.h"
#include "levels/common/TeleportFade.h"
#include "shell/ingame/InGameUI.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>

namespace tolvane {
namespace {

using Level = Level129;
using Items = Level129::Items;
using Quest = Level129::Quest;

/// The level's elements as its start leaves them, each on an object of its own, with a fresh player's save. Board b's
/// cell i stands at place(b, i), its exits two rows under its bottom row and its spawn point above its top row, so
/// that a stone's flight and fall can be read from where it stands; the spheres stand upright.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        for (int b = 0; b < 4; ++b) {
            const Level::Board& board = Level::boards[b];
            // The top board's anchors before the start gives them their twelve places: cell 7 has none.
            for (std::size_t k = 0; k < board.anchors.size(); ++k) {
                // The top board's list has eleven anchors for twelve cells, so from index 7 on an
                // anchor belongs to the next cell. Index 7 is A4Pos08 and goes to place(3, 8),
                // which is {64, -4, 0}.
                const int cell = b == 3 && k >= 7 ? int(k) + 1 : int(k);
                board.anchors[k]->gameObject->setPosition(place(b, cell));
            }
            for (int c = 0; c < 3; ++c) board.exits[std::size_t(c)]->gameObject->setPosition(exit(b, c));
            // The spawn point is over the middle column at y 4, two rows above the top row, so a
            // stone just sent is at none of the cells' positions.
            board.spawn->gameObject->setPosition(place(b, 1) + Vec3{0, 4, 0});
        }
        overlayBefore = InGameUI::screenOverlay;
        frameBefore = InGameUI::actionCameraFrame;
        InGameUI::screenOverlay = &SceneObject::create("overlay").add<Image>();
        InGameUI::actionCameraFrame = &SceneObject::create("frame");
        InGameUI::actionCameraFrame->setActive(false);
        startRules();
        Level::ending.init();
        Level::arrange();
        Level::initSounds();
        // The player's view is set last; tests that need another view replace it with a further
        // standIn.
        standIn(Level::camMain);
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        InGameUI::screenOverlay = overlayBefore;
        InGameUI::actionCameraFrame = frameBefore;
        clearStandIns();
        PlayerSave::forget();
    }

    // Boards are 20 apart and cells 2 apart, three to a row. The integer division comes before the
    // doubling, so the row number is whole: place(1, 5) gives x 20 + 2 * 2 = 24 and y -5 / 3 * 2 =
    // -2.
    static Vec3 place(int board, int cell) { return {float(board * 20 + cell % 3 * 2), float(-cell / 3 * 2), 0}; }
    // One height serves the boards of three rows and the one of four, whose lowest row is at y -6.
    static Vec3 exit(int board, int column) { return {float(board * 20 + column * 2), -10, 0}; }

    /// Sets the board's slider to a column, presses a drop button and lets the stone come to rest.
    static void drop(const Level::Board& board, int column, std::size_t button) {
        // The slider runs from 0 to 1, so columns 0, 1 and 2 are its values 0, 0.5 and 1. It is
        // set directly, without the glide that follows a drag.
        LevelBase::stateSet(board.slider, float(column) / 2, true);
        tap(board.buttons[button]);
        // The second of frames is what brings the stone to rest. A test that wants it in flight
        // must set the slider and tap the button itself.
        run(1);
    }
    /// A sphere held and turned by this many degrees in one frame, then let go.
    static void turn(Element* sphere, float degrees) {
        // One unit of drag turns a sphere by 20 degrees, hence the division. The drag is cleared
        // before the frame runs, and the sphere stays focused during that frame so that it does
        // not begin to settle; settling starts with the first frame after the return.
        sphere->focused = true;
        CameraControls::differenceFrame = {degrees / 20, 0, 0};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
        CameraControls::differenceFrame = {};
        step();
        sphere->focused = false;
    }
    // Buttons toggle: a second press of the same number lets it up again. The run gives the wires
    // time to follow.
    static void press(int button) {
        tap(Level::puzzleBigButtonList[std::size_t(button)]);
        run(1);
    }
    // The stops 0, 1 and 2 are the slider values 0, 0.5 and 1.
    static void slideWall(int stop) {
        LevelBase::stateSet(Level::puzzleBigSlider, float(stop) / 2, true);
        run(1);
    }
    static bool wireOn(int w) { return Level::isOn(Level::puzleBigWireList[std::size_t(w)]); }

    // Members are destroyed in reverse order, so the folder and the log capture outlive the
    // elements.
    const TempDataFolder folder;
    const Log::Capture log;
    // A deque does not move its elements when it grows at its ends, so pointers to them stay
    // valid, which a vector would not promise.
    std::deque<Element> elements;
    Ref<Image> overlayBefore;
    Ref<SceneObject> frameBefore;
};

// The save block stores an element as its index in this registration order. Inserting or moving a
// binding therefore changes what the numbers in existing saves refer to, and the fixed indices
// here are meant to catch that.
TEST(Level129, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(CameraControls::registeredElements().size(), 396u);
    EXPECT_EQ(indexOf(Level::camThroughPortalEnd), 0);
    EXPECT_EQ(indexOf(Level::A4Yellow10), 1);
    EXPECT_EQ(indexOf(Level::A4Black10), 10);
    EXPECT_EQ(indexOf(Level::camMain), 352);
    EXPECT_EQ(indexOf(Level::Pot11), 367);
    EXPECT_EQ(indexOf(Level::SpadeInventory), 395);
    EXPECT_EQ(Level::A2Yellow8->gameObject->name, "A2.A2Slider.A2Yellow8");
    EXPECT_EQ(Level::A4SldierFrame->gameObject->name, "A4.A4SldierFrame");
    EXPECT_EQ(Level::Pot3_0->gameObject->name, "Pot30.Pot3_0");
    // Family lists are ordered by number, not by binding: A4Yellow10 is bound at index 1, before
    // most of the table, yet is the last of its list.
    EXPECT_EQ(Level::A4YellowList.back(), Level::A4Yellow10);
    EXPECT_EQ(Level::PotList.front(), Level::Pot11);
    // A family may have gaps in its numbers; the list closes up over them, so an index into it is
    // not the element's number.
    EXPECT_EQ(Level::floorList, (ElementList{Level::floor0, Level::floor3, Level::floor4}));
    EXPECT_EQ(Level::puzleBigTriangleList.front(), Level::puzleBigTriangle1);
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));

    // The scene's top board has eleven anchors; the start gives it twelve, its cell 7 standing in with cell 6's.
    Level::buildLists();
    ASSERT_EQ(Level::A4PosList.size(), 11u);
    EXPECT_EQ(Level::A4PosList[7], Level::A4Pos08);
    // The lists were just rebuilt as the scene has them, which undid the fixture's arrangement.
    // Arranging again inserts A4Pos06 a second time at index 7 and moves the rest up by one, so
    // that an index into the list equals its cell's number.
    Level::arrange();
    ASSERT_EQ(Level::A4PosList.size(), 12u);
    EXPECT_EQ(Level::A4PosList[6], Level::A4Pos06);
    EXPECT_EQ(Level::A4PosList[7], Level::A4Pos06);
    EXPECT_EQ(Level::A4PosList[8], Level::A4Pos08);
    EXPECT_EQ(Level::A4PosList[11], Level::A4Pos11);
}

TEST(Level129, TheStartStandsAsItsTablesSay) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), 8u);
    EXPECT_EQ(LevelBase::openQuests.front(), "SolveSpherePuzzle");
    EXPECT_EQ(LevelBase::openQuests.back(), "PlacePortalKey");
    // The conditions are joined by or, so a single element that is wrongly usable fails the check.
    EXPECT_FALSE(Level::zoomFloor0->usable || Level::zoomPortal->usable || Level::portalKeyPickUp->usable ||
                 Level::portalKeyTarget->usable || Level::note2->usable || Level::note3->usable ||
                 Level::miniTowerSphere2->usable || Level::miniTowerButton->usable);
    EXPECT_TRUE(Level::miniTowerSphere1->usable && Level::sliderHandle->usable);
    EXPECT_FALSE(Level::portalKeyPlaced->visible || Level::portalEnergy->visible);
    // No frame has run yet, so the first sphere still has its starting 45; the first frames would
    // move it towards 40.
    EXPECT_EQ(Level::sphereRot1.z, 45);
    EXPECT_EQ(Level::sphereRot2.z, 180);
    EXPECT_EQ(Level::A2Black3->gameObject->parent(), Level::A2->gameObject);
    EXPECT_EQ(Level::A2Yellow0->gameObject->parent(), Level::A2->gameObject);
    EXPECT_EQ(Level::hotspots2.size(), 3u);
    for (const Level::Board& board : Level::boards) {
        // The value -1 marks a stone that is not on the board, and the drops take stones with that
        // value.
        EXPECT_TRUE(std::ranges::all_of(board.yellowValues, [](int v) { return v == -1; }));
        EXPECT_EQ(board.yellows.size(), board.yellowValues.size());
        // Paths are indexed by cell like the anchors, which holds for the top board only once it
        // has its twelfth anchor.
        EXPECT_EQ(board.anchors.size(), board.paths.size());
    }
}

// Spheres

TEST(Level129, AReleasedSphereRestsOnTheNearestTwentiethAndLocksAtZero) {
    BareLevel level;
    BareLevel::run(1);
    EXPECT_EQ(Level::sphereRot1.z, 40) << "45 settles at 40";
    EXPECT_EQ(Level::sphereRot2.z, 180);
    EXPECT_NEAR(Level::miniTowerSphere1->gameObject->eulerAngles().z, 40, 1e-3f);

    // The rest is the nearest multiple of 20, with the halfway point going up: 9.9 / 20 is 0.495
    // and gives 0, while 10 / 20 is 0.5 and gives 20. 355 goes on to 360 instead of back to 0, and
    // the negative angles here rest at 0, even -15, which is nearer to -20.
    const struct { float released, rest; } rests[] = {{9.9f, 0}, {10, 20}, {355, 360}, {30.5f, 40}, {-5, 0}, {-15, 0}};
    for (const auto& [released, rest] : rests) EXPECT_EQ(Level::sphereRest(released), rest) << released;

    // From 40, a turn of 30.1 backwards leaves 9.9, which rests at 0 and locks the sphere.
    BareLevel::turn(Level::miniTowerSphere1, -30.1f);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::sphereRot1.z, 0);
    EXPECT_FALSE(Level::miniTowerSphere1->usable);
    // Locking the first sphere is what frees the second, so the two can be solved in this order
    // alone.
    EXPECT_TRUE(Level::miniTowerSphere2->usable);

    // Sphere 2 at 180 turned to 355 glides on to 360, wraps to 0 in the next frame and frees the button.
    BareLevel::turn(Level::miniTowerSphere2, 175);
    BareLevel::run(0.2f);
    EXPECT_EQ(Level::sphereRot2.z, 0);
    EXPECT_FALSE(Level::miniTowerSphere2->usable);
    EXPECT_TRUE(Level::miniTowerButton->usable);
}

TEST(Level129, ASphereHeldAtZeroLocksOnlyWhenLetGoAndManyTurnsUnwindATurnAFrame) {
    BareLevel level;
    Element* sphere = Level::miniTowerSphere1;
    // The drag of -2 units turns the sphere from 45 by -40 to 5. Let go there it would rest at 0
    // and lock, so the unchanged 5 after half a second shows that focus holds off both.
    sphere->focused = true;
    CameraControls::differenceFrame = {-2, 0, 0};
    levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
    CameraControls::differenceFrame = {};
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::sphereRot1.z, 5) << "a held sphere does not settle";
    EXPECT_TRUE(sphere->usable);
    // Three turns and a little more, let go: it unwinds one turn a frame and then settles.
    Level::sphereRot1.z = 1085;
    sphere->focused = false;
    BareLevel::step();
    // One frame first takes off a whole turn and then moves 1.5 degrees towards the rest: 1085 -
    // 360 = 725, less 1.5 is 723.5. The next frame does the same: 363.5, then 362.
    EXPECT_EQ(Level::sphereRot1.z, 723.5f) << "725, on its way to 720";
    BareLevel::step();
    EXPECT_EQ(Level::sphereRot1.z, 362) << "363.5, on its way to 360";
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::sphereRot1.z, 0);
    EXPECT_FALSE(sphere->usable);
}

TEST(Level129, TheSpheresGrindOnlyWhileTurned) {
    BareLevel level;
    Sound& grinding = *Level::miniTowerSphere1->soundLoop;
    grinding.source = &SceneObject::create("source").add<AudioSource>();
    BareLevel::turn(Level::miniTowerSphere1, 10);
    EXPECT_FALSE(grinding.source->mute);
    // The sound trails the turning a little: it still plays after 0.15 seconds and is muted by
    // 0.25.
    BareLevel::run(0.15f);
    EXPECT_FALSE(grinding.source->mute);
    BareLevel::run(0.1f);
    EXPECT_TRUE(grinding.source->mute);
}

TEST(Level129, TheTowerButtonRollsTheBigSphereAndMayBePressedAgain) {
    BareLevel level;
    // The button is freed by hand, which skips both spheres.
    Level::miniTowerButton->usable = true;
    BareLevel::tap(Level::miniTowerButton);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveSpherePuzzle));
    const float pressed = LevelTime::time;
    const Element* parts[] = {Level::bigSphere1, Level::bigSphere2, Level::bigSphere3};
    const float delays[] = {1, 1.5f, 2};
    for (int p = 0; p < 3; ++p) {
        // The three parts share one stamp and differ in their delays, so they start half a second
        // apart.
        EXPECT_EQ(parts[p]->stamp, pressed);
        EXPECT_EQ(parts[p]->delay, delays[p]);
        EXPECT_EQ(parts[p]->direction, 0.5f);
    }
    BareLevel::run(1);
    BareLevel::tap(Level::miniTowerButton);
    // A new stamp would start the roll from its beginning, so the second tap must leave the first
    // one in place. Closing the quest again must not shorten the list either, which stays at
    // seven.
    EXPECT_EQ(Level::bigSphere1->stamp, pressed) << "the parts roll on as they were";
    EXPECT_EQ(LevelBase::openQuests.size(), 7u);
}

// The door and the notes

TEST(Level129, TheDoorOpensOnlyWhenLetGoBeyondItsMark) {
    BareLevel level;
    BareLevel::drag(Level::sliderHandle, {0, 1});
    // The drag ends at 0.4, short of the mark, so the door keeps its position but does not open.
    EXPECT_FLOAT_EQ(Level::doorTriM->commited, 0.4f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorTriM));
    LevelBase::stateSet(Level::doorTriM, 0.45f, true);
    // A drag of no length lets the door go exactly where it was set, which tests the bound itself:
    // the release must be beyond the mark, not on 0.45.
    BareLevel::drag(Level::sliderHandle, {0, 0});
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorTriM)) << "0.45 is not beyond the mark";
    BareLevel::drag(Level::sliderHandle, {0, 0.1f});
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorTriM)) << "the next drag goes on from where the door was let go";
    EXPECT_FALSE(Level::sliderHandle->usable);
    EXPECT_TRUE(Level::zoomFloor0->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::OpenDoor));
    BareLevel::run(1);
    EXPECT_EQ(Level::doorTriM->current, 1);
    BareLevel::standIn(Level::camTempleEntrance);
    BareLevel::tap(Level::zoomFloor0);
    EXPECT_EQ(BareLevel::walkOn(), Level::camFloor0);
}

TEST(Level129, TheRubbleFallsInThreeTapsAndTheTrianglesOpenTheWallInTheirSecretOrder) {
    BareLevel level;
    BareLevel::tap(Level::note2Target);
    BareLevel::tap(Level::note2Target);
    // The first two taps have brought down the first piece of debris; the third is needed before
    // the note can be reached and the target retires.
    EXPECT_TRUE(LevelBase::wasStamped(Level::stairsDebris1));
    EXPECT_FALSE(LevelBase::wasStamped(Level::stairsDebris2) || Level::note2->usable);
    BareLevel::tap(Level::note2Target);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::note2Target->usable);

    const auto tapTriangles = [](std::initializer_list<int> order) {
        for (int t : order) BareLevel::tap(Level::puzleBigTriangleList[std::size_t(t)]);
    };
    // The secret order is list indices 0, 2, 3. The second 0 comes where 2 is expected and puts
    // the phase back to 0 without counting as a new beginning. If it did count, the 2 and 3 after
    // it would complete the order and open the panel.
    tapTriangles({0, 0, 2, 3});
    EXPECT_FALSE(LevelBase::wasStamped(Level::puzzleBigPanelNote)) << "a second tap of the first starts again";
    EXPECT_EQ(Level::note3Phase, 0);
    tapTriangles({0, 2, 3});
    EXPECT_TRUE(LevelBase::wasStamped(Level::puzzleBigPanelNote));
    EXPECT_TRUE(Level::note3->usable);
    const float opened = Level::puzzleBigPanelNote->stamp;
    BareLevel::run(0.5f);
    // Once the panel is open, its last triangle must not stamp it anew.
    tapTriangles({3});
    EXPECT_EQ(Level::puzzleBigPanelNote->stamp, opened);
}

// The wire wall

TEST(Level129, TheWiresFollowTheirButtonsAndTheSlider) {
    BareLevel level;
    BareLevel::run(1);
    // With all buttons up and the slider at its start, wire 5 is the single lit one.
    for (int w = 0; w < 15; ++w) EXPECT_EQ(BareLevel::wireOn(w), w == 5) << w;
    BareLevel::press(0);
    // Button 0 feeds wire 4 and button 1 feeds wire 3. The two are separate until button 5 joins
    // them.
    EXPECT_TRUE(BareLevel::wireOn(4));
    EXPECT_FALSE(BareLevel::wireOn(3));
    // With button 5 down, wires 3 and 4 keep each other lit; both feeding buttons up puts both out.
    BareLevel::press(5);
    EXPECT_TRUE(BareLevel::wireOn(3));
    BareLevel::press(1);
    BareLevel::press(0);
    EXPECT_TRUE(BareLevel::wireOn(3) && BareLevel::wireOn(4)) << "button 1 still feeds them";
    // This lifts the last feed while the wires are still joined. Each could be taken for the
    // other's source, so the check guards against a pair that keeps itself alight with nothing
    // feeding it.
    BareLevel::press(1);
    EXPECT_FALSE(BareLevel::wireOn(3) || BareLevel::wireOn(4));
    // Button 5 goes up again so that wires 3 and 4 are apart for the slider's part below.
    BareLevel::press(5);

    // The slider at its last stop carries wire 3 into wire 0; at its first, wire 4 into wire 6.
    BareLevel::press(1);
    BareLevel::slideWall(2);
    EXPECT_TRUE(BareLevel::wireOn(0) && Level::isOn(Level::puzzleBigSliderActive));
    BareLevel::slideWall(0);
    // Wire 3 is still lit by button 1, but the first stop carries wire 4, which has no feed now.
    // Nothing passes the slider, so its active light is out too.
    EXPECT_FALSE(BareLevel::wireOn(0) || BareLevel::wireOn(6));
    EXPECT_FALSE(Level::isOn(Level::puzzleBigSliderActive));
    BareLevel::press(0);
    EXPECT_TRUE(BareLevel::wireOn(6));
}

TEST(Level129, TheTrianglesLightInTheirOrderAndOpenTheHatches) {
    BareLevel level;
    // Lit triangles are counted instead of named, so a triangle that went out would show as a
    // count that stands still or falls.
    const auto lit = [] {
        int count = 0;
        for (const Element* triangle : Level::puzleBigTriangleList) count += Level::isOn(triangle);
        return count;
    };
    // Triangle 0 from wire 9: wire 3 through the slider's last stop into wire 0, then buttons 2 and 9.
    BareLevel::slideWall(2);
    for (int button : {1, 2, 9}) BareLevel::press(button);
    EXPECT_EQ(lit(), 1);
    BareLevel::press(10);
    EXPECT_EQ(lit(), 2);
    BareLevel::press(0);
    // The middle stop cuts wire 3 from wire 0 and with it the feed of wire 9. The count still goes
    // on to three, because a lit triangle no longer depends on its wire.
    BareLevel::slideWall(1);
    BareLevel::press(7);
    EXPECT_EQ(lit(), 3);
    BareLevel::press(3);
    BareLevel::press(11);
    EXPECT_EQ(lit(), 4);
    BareLevel::slideWall(2);
    BareLevel::press(4);
    BareLevel::press(8);
    EXPECT_EQ(lit(), 5);
    // Five triangles are not enough; the hatches wait for the sixth.
    EXPECT_FALSE(LevelBase::wasStamped(Level::laserHatchL));
    BareLevel::slideWall(0);
    BareLevel::press(6);
    EXPECT_EQ(lit(), 6);
    EXPECT_TRUE(LevelBase::wasStamped(Level::laserHatchL) && LevelBase::wasStamped(Level::laserHatchR));
    EXPECT_EQ(Level::laserHatchL->delay, 1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBasementPuzzle));
}

TEST(Level129, AWireOutOfTurnPutsEveryButtonUpAndLitTrianglesStayLit) {
    BareLevel level;
    BareLevel::press(1);
    BareLevel::press(10);
    // Button 1 lights wire 3 and button 10 carries it to wire 10, whose triangle is second in the
    // order. With the first still dark, the board sends all buttons up, shown by a negative
    // direction.
    EXPECT_TRUE(
        std::ranges::all_of(Level::puzzleBigButtonList, [](const Element* button) { return button->direction < 0; }));
    EXPECT_FALSE(BareLevel::wireOn(10));
    EXPECT_EQ(Level::puzleBigTriangle2->current, 0);

    BareLevel::slideWall(2);
    for (int button : {1, 2, 9}) BareLevel::press(button);
    ASSERT_TRUE(Level::isOn(Level::puzleBigTriangle1));
    // Wire 14 before triangles 1 to 4: all up again, and the first triangle stays lit.
    BareLevel::press(0);
    // The first stop leads wire 4 to wire 6, and button 6 takes it on to wire 14, the wire of the
    // last triangle.
    BareLevel::slideWall(0);
    BareLevel::press(6);
    EXPECT_FALSE(Level::isOn(Level::puzzleBigButton00) || Level::isOn(Level::puzzleBigButton06));
    EXPECT_TRUE(Level::isOn(Level::puzleBigTriangle1));
}

TEST(Level129, TheLaserReachesAsFarAsItsWayIsOpen) {
    BareLevel level;
    // The first closed obstacle along the way sets the length, whatever stands behind it: with A2
    // and A3 both closed the beam ends at A2, at 54. An obstacle need not be fully open to let the
    // beam through, since a hatch at 0.5 and blockers at 0.2 already do.
    const struct {
        float hatch, a1, a2, a3, length;
    } ways[] = {
        {0, 1, 1, 1, 17}, {0.5f, 0, 1, 1, 33}, {1, 1, 0, 0, 54}, {1, 1, 1, 0, 72}, {1, 0.2f, 0.2f, 0.2f, 100},
    };
    for (const auto& [hatch, a1, a2, a3, length] : ways) {
        Level::laserHatchL->current = hatch;
        Level::A1Blocker->current = a1;
        Level::A2Blocker->current = a2;
        Level::A3Blocker->current = a3;
        BareLevel::step();
        EXPECT_EQ(Level::laserBeam0->gameObject->localScale(), (Vec3{length, 100, 100})) << length;
    }
}

TEST(Level129, TheLaserHumsLessFarAtTheWall) {
    BareLevel level;
    Sound& hum = *Level::laserBeam0->soundLoop;
    hum.source = &SceneObject::create("source").add<AudioSource>();
    hum.source->maxDistance = 130;
    BareLevel::standIn(Level::camPuzzleBig);
    // The range shrinks by 100 a second: 130 less 50 is 80. Another second would take it to -20,
    // but it stops at its lower bound of 20.
    BareLevel::run(0.5f);
    EXPECT_NEAR(hum.source->maxDistance, 80, 0.01f);
    BareLevel::run(1);
    EXPECT_EQ(hum.source->maxDistance, 20);
    BareLevel::standIn(Level::camFloorB);
    BareLevel::run(2);
    // Away from the wall the range grows back and stops at 120, not at the 130 it was given at
    // first.
    EXPECT_EQ(hum.source->maxDistance, 120);
}

// The stone boards

TEST(Level129, TheFirstBoardFilledYellowBlackYellowShowsItsPatternAsTheLastStoneIsSent) {
    BareLevel level;
    const Level::Board& board = Level::boards[0];
    BareLevel::standIn(Level::camA1);
    // Each column is filled from the bottom with yellow, black, yellow, and stones are taken in
    // index order. Columns 0, 1 and 2 thus use yellows 0 and 1, 2 and 3, 4 and 5, and 2 * column
    // is the one that falls to the bottom row. The third column's last yellow is left out for the
    // end of the test.
    for (int column = 0; column < 3; ++column) {
        BareLevel::drop(board, column, Level::DropYellow);
        EXPECT_EQ(board.yellows[std::size_t(2 * column)]->gameObject->position(), BareLevel::place(0, 6 + column));
        BareLevel::drop(board, column, Level::DropBlack);
        if (column < 2) BareLevel::drop(board, column, Level::DropYellow);
    }
    EXPECT_FALSE(LevelBase::wasStamped(Level::A1Blocker));
    // The last stone is sent by hand, since drop() would let it come to rest and hide when the
    // pattern was recognised.
    LevelBase::stateSet(board.slider, 1, true);
    BareLevel::tap(board.buttons[Level::DropYellow]);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::A1Blocker));
    EXPECT_EQ(Level::A1Blocker->delay, 1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzle1));
    // A stone's value names the cell it is heading for, not where it is, so the pattern counts as
    // complete while the stone is still on its way to cell 2.
    EXPECT_NE(board.yellows[5]->gameObject->position(), BareLevel::place(0, 2)) << "still in flight";
    // The arrays named White hold the cells of the yellow stones, in the order in which they were
    // dropped.
    EXPECT_EQ(Level::A1PuzzleCurrentWhite, (std::array<int, 9>{6, 0, 7, 1, 8, 2, -1, -1, -1}));
    EXPECT_EQ(Level::A1PuzzleCurrentBlack, (std::array<int, 9>{3, 4, 5, -1, -1, -1, -1, -1, -1}));
}

TEST(Level129, TheSecondBoardMayLeaveItsCellOneEmpty) {
    BareLevel level;
    const Level::Board& board = Level::boards[1];
    // The outer columns get yellow, black, yellow from the bottom up. The middle one gets black on
    // 7 and yellow on 4, which completes the pattern with cell 1 still open.
    for (int column : {0, 2}) {
        BareLevel::drop(board, column, Level::DropYellow);
        BareLevel::drop(board, column, Level::DropBlack);
        BareLevel::drop(board, column, Level::DropYellow);
    }
    BareLevel::drop(board, 1, Level::DropBlack);
    BareLevel::drop(board, 1, Level::DropYellow);
    EXPECT_TRUE(Level::showsPattern(board));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzle2));
    EXPECT_FALSE(Level::occupied(board, 1));
}

TEST(Level129, SlidingStonesSlideOnlyWhenTheyCannotFall) {
    BareLevel level;
    const Level::Board& board = Level::boards[2];
    BareLevel::drop(board, 0, Level::DropSliding);
    EXPECT_EQ(Level::A3PuzzleCurrentWhite[0], 8) << "0, 3, 6, then aside to 7 and 8";
    // The sliding button draws from the same yellow stones as the ordinary one and marks the stone
    // it sends with 0 in this second array.
    EXPECT_EQ(Level::A3PuzzleCurrentWhiteMoving[0], 0);
    EXPECT_EQ(board.yellows[0]->gameObject->position(), BareLevel::place(2, 8));
    BareLevel::drop(board, 0, Level::DropSliding);
    // This stone takes the same way, but cell 8 is taken, so it stops on 7.
    EXPECT_EQ(Level::A3PuzzleCurrentWhite[1], 7);
    BareLevel::drop(board, 0, Level::DropBlack);
    EXPECT_EQ(Level::A3PuzzleCurrentBlack[0], 6);
    BareLevel::drop(board, 0, Level::DropYellow);
    EXPECT_EQ(Level::A3PuzzleCurrentWhite[2], 3) << "an ordinary stone stays on 3 over a taken 6";
    EXPECT_FALSE(LevelBase::wasStamped(Level::A3Blocker));
    // The stone falls from 1 to 4 and rests there above the taken 7. Yellow on 3, 4, 7 and 8 with
    // black on 6 is the pattern.
    BareLevel::drop(board, 1, Level::DropYellow);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A3Blocker));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzle3));
}

TEST(Level129, TheTopBoardFreesThePortalKeyAndNoStoneReachesItsCellSeven) {
    BareLevel level;
    const Level::Board& board = Level::boards[3];
    using L = Level;
    // The four blacks fill 11, 8, 5 and 2. The sliding stone falls through column 0 to 9 and goes
    // aside to 10, stopped by 11. Two yellows then fill 9 and 6, one in the middle column stops on
    // 4 above the closed cell 7, a black takes 1, and the last two yellows take 3 and 0. That is
    // every cell but 7.
    const std::pair<int, std::size_t> drops[] = {
        {2, L::DropBlack},   {2, L::DropBlack},  {2, L::DropBlack},  {2, L::DropBlack},
        {0, L::DropSliding}, {0, L::DropYellow}, {0, L::DropYellow}, {1, L::DropYellow},
        {1, L::DropBlack},   {0, L::DropYellow}, {0, L::DropYellow},
    };
    for (const auto& [column, button] : drops) {
        // Both checks run before each drop, so the frame must stay shut through ten stones and
        // open with the eleventh.
        EXPECT_FALSE(Level::occupied(board, 7));
        EXPECT_FALSE(LevelBase::wasStamped(Level::A4Frame));
        BareLevel::drop(board, column, button);
    }
    EXPECT_EQ(Level::A4PuzzleCurrentWhite[0], 10);
    EXPECT_TRUE(LevelBase::wasStamped(Level::A4Frame));
    EXPECT_EQ(Level::A4Frame->direction, 0.7f);
    EXPECT_EQ(Level::A4HiddenDoor->delay, 1);
    EXPECT_TRUE(Level::portalKeyPickUp->usable);
    EXPECT_EQ(LevelBase::openQuests.size(), 8u) << "the key's quest closes when it is taken";
    BareLevel::standIn(Level::camA4);
    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzle4_GetPortalKey));
}

TEST(Level129, TheResetSendsEveryStoneOutAndBlocksDropsUntilAllAreOut) {
    BareLevel level;
    const Level::Board& board = Level::boards[0];
    BareLevel::drop(board, 0, Level::DropYellow);
    BareLevel::drop(board, 2, Level::DropBlack);
    // A stone still falling leaves by the exit of the column that it is in.
    LevelBase::stateSet(board.slider, 0.5f, true);
    BareLevel::tap(board.buttons[Level::DropYellow]);
    BareLevel::run(0.3f);
    BareLevel::tap(Level::A1Reset);
    // A leaving stone's value is -2 less its column: column 0 gives -2, column 1 gives -3 and
    // column 2 gives -4. It turns to -1 once the stone is out.
    EXPECT_EQ(Level::A1PuzzleCurrentWhite[0], -2);
    EXPECT_EQ(Level::A1PuzzleCurrentWhite[1], -3);
    EXPECT_EQ(Level::A1PuzzleCurrentBlack[0], -4);
    BareLevel::run(0.25f);
    // The reset control must have reached its far end here, or the tap below would not test the
    // blocked state.
    ASSERT_TRUE(LevelBase::closeEnough(Level::A1Reset->current, 1));
    const float pressed = board.buttons[Level::DropBlack]->stamp;
    BareLevel::tap(board.buttons[Level::DropBlack]);
    EXPECT_EQ(board.buttons[Level::DropBlack]->stamp, pressed) << "a drop while the board resets does nothing at all";
    BareLevel::run(1.5f);
    EXPECT_TRUE(std::ranges::all_of(Level::A1PuzzleCurrentWhite, [](int v) { return v == -1; }));
    EXPECT_EQ(board.yellows[0]->gameObject->position(), BareLevel::exit(0, 0));
    EXPECT_EQ(board.blacks[0]->gameObject->position(), BareLevel::exit(0, 2));
    // The control returns by itself once the stones are out, and that makes drops possible again.
    EXPECT_TRUE(LevelBase::closeEnough(Level::A1Reset->current, 0));
    BareLevel::drop(board, 1, Level::DropBlack);
    // The first black is back in stock, so the new drop takes index 0 again and falls to the
    // bottom of column 1.
    EXPECT_EQ(Level::A1PuzzleCurrentBlack[0], 7);
}

TEST(Level129, ASliderLetGoGlidesToItsNearestColumn) {
    BareLevel level;
    const Level::Board& board = Level::boards[2];
    BareLevel::drag(board.handle, {-0.3f, 0});
    // This handle works against the drag's sign: -0.3 moves the slider to 0.3. That is 0.2 from
    // the middle column and 0.3 from the first, so it glides to 0.5.
    EXPECT_FLOAT_EQ(board.slider->commited, 0.3f);
    BareLevel::run(0.5f);
    EXPECT_EQ(board.slider->current, 0.5f);
    BareLevel::tap(board.buttons[Level::DropBlack]);
    // Read straight after the tap, the value is the top cell of column 1, from which the stone
    // then works its way down.
    EXPECT_EQ(Level::A3PuzzleCurrentBlack[0], 1);
}

// The portal

TEST(Level129, TheStandRisesTwoSecondsAfterAllItWaitsForAndNoCinemaShows) {
    BareLevel level;
    for (Element* opened : {Level::laserHatchL, Level::A1Blocker, Level::A2Blocker}) LevelBase::stampNow(opened, 1, 1);
    LevelBase::stampNow(Level::bigSphere1, 0.5f, 1);
    BareLevel::run(1);
    // The third blocker is stamped a second after the others, so the wait has to be counted from
    // the latest stamp, not the first.
    LevelBase::stampNow(Level::A3Blocker, 1, 1);
    const float last = LevelTime::time;
    BareLevel::run(1.9f);
    EXPECT_FALSE(Level::portalKeyTarget->usable);
    InGameUI::actionCameraFrame->setActive(true);
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::portalKeyTarget->usable) << "not while a cinema shows";
    InGameUI::actionCameraFrame->setActive(false);
    // By now more than two seconds have passed, so hiding the cinema frame is enough for the very
    // next frame to raise the stand.
    BareLevel::step();
    EXPECT_TRUE(Level::portalKeyTarget->usable);
    EXPECT_GT(LevelTime::time, last + 2);
    for (const Element* part : {Level::portalStandFake, Level::portalStandPlatform, Level::portalStand}) {
        EXPECT_EQ(part->stamp, LevelTime::time);
        EXPECT_EQ(part->delay, 0.5f);
    }
}

TEST(Level129, ThePlacedKeyOpensThePortalWhichLeadsOutTwoSecondsAfterItsLastTouch) {
    BareLevel level;
    Level::portalKeyPickUp->usable = true;
    BareLevel::tap(Level::portalKeyPickUp);
    Level::portalKeyTarget->usable = true;
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_TRUE(Level::portalKeyPlaced->visible && Level::portalEnergy->visible);
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_FALSE(Level::portalKeyTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalKeyPlaced));

    // A press that turns into a drag counts as a touch too: the way out follows the touch, not the tap.
    BareLevel::standIn(Level::camPortalStairs);
    // The leaving itself is the walk's to show, which plays the level whole.
    Level::zoomPortal->focused = true;
    // While the portal is held, its stamp moves on with the time. Afterwards it must equal the
    // time of the last held frame.
    BareLevel::run(1);
    Level::zoomPortal->focused = false;
    const float touched = LevelTime::time;
    // The run ends just short of the two seconds, so the level must not have ended yet.
    BareLevel::run(1.9f);
    EXPECT_EQ(Level::zoomPortal->stamp, touched);
    EXPECT_FALSE(CameraControls::hasLevelEnded());
}

// The teleport

TEST(Level129, TheJumpToTheRidgeAndTheWayBackAreFaded) {
    BareLevel level;
    BareLevel::standIn(Level::camTeleporter);
    BareLevel::tap(Level::zoomRidge);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camRidge);
    EXPECT_EQ(Level::teleportTime, LevelTime::time);
    // The fade rises to full in 0.2 seconds, stays full until 1.3 and then takes a second to
    // clear: at 1.8 it is halfway, at 2.3 it is gone.
    const struct { float after, alpha; } fade[] = {{0.1f, 0.5f}, {0.2f, 1}, {1.3f, 1}, {1.8f, 0.5f}, {2.3f, 0}};
    for (const auto& [after, alpha] : fade) EXPECT_NEAR(TeleportFade::alpha(after), alpha, 1e-5f) << after;
    BareLevel::walkOn();
    BareLevel::run(0.5f);
    EXPECT_TRUE(InGameUI::screenOverlay->object().active());
    EXPECT_EQ(InGameUI::screenOverlay->color.a, 1);
    // The ridge is remembered as the place left by teleport, which is what lets the walk back be
    // recognised later.
    EXPECT_TRUE(Level::teleportBacktrack);
    EXPECT_EQ(Level::teleportBacktrackCamera, Level::camRidge);
    BareLevel::run(3.6f);
    EXPECT_FALSE(InGameUI::screenOverlay->object().active());
    // Zero stands for no fade running.
    EXPECT_EQ(Level::teleportTime, 0);

    // On to the temple fades nothing; back from the ridge to the teleporter fades again.
    BareLevel::standIn(Level::camTempleEntrance);
    BareLevel::step();
    EXPECT_EQ(Level::teleportTime, 0);
    BareLevel::standIn(Level::camRidge);
    // The frame spent on the ridge lets the level note where the player is. The move to the
    // teleporter then starts a fade without any tap.
    BareLevel::step();
    BareLevel::standIn(Level::camTeleporter);
    BareLevel::step();
    EXPECT_EQ(Level::teleportTime, LevelTime::time);
}

// The save

TEST(Level129, TheBlockReadsBackAsItWasWritten) {
    BareLevel level;
    BareLevel::standIn(Level::camRidge);
    // This frame is what makes the ridge the remembered camera, so that the element field holds
    // more than its start value.
    BareLevel::step();
    BareLevel::drop(Level::boards[2], 0, Level::DropSliding);
    BareLevel::drop(Level::boards[3], 1, Level::DropBlack);
    BareLevel::tap(Level::puzleBigTriangle1);
    // These values are written after the last frame, so that no rule changes them before the block
    // is made. They differ from the start's values, or a field that was not read back would go
    // unnoticed.
    Level::teleportTime = 4;
    Level::sphereRot1.z = 100;
    Level::A1PuzzleCurrentWhite[0] = 6;
    const Bytes saved = BareLevel::writtenBlock();
    // A float, a byte, an element and two vectors; ten counted arrays of 9, 9, 9, 9, 7, 7, 7, 11, 11, 11; an int.
    EXPECT_EQ(saved.size(), 4 + 1 + 4 + 12 + 12 + 4 * 4 * (1 + 9) + 3 * 4 * (1 + 7) + 3 * 4 * (1 + 11) + 4);
    Level::initState();
    Level::sphereRot1 = {};
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_EQ(Level::A3PuzzleCurrentWhite[0], 8);
    EXPECT_EQ(Level::A3PuzzleCurrentWhiteMoving[0], 0);
    EXPECT_EQ(Level::A4PuzzleCurrentBlack[0], 4);
    EXPECT_EQ(Level::note3Phase, 1);
    EXPECT_EQ(Level::teleportBacktrackCamera, Level::camRidge);
    EXPECT_EQ(Level::sphereRot1.z, 100);

    // An array written as absent keeps what the start made.
    Bytes absent = saved;
    constexpr std::size_t A1White = 4 + 1 + 4 + 12 + 12;
    // A count of -1 means absent and has no entries after it, so the 36 bytes of the nine ints
    // behind the count are cut out as well.
    putInt(absent, A1White, -1);
    absent.erase(absent.begin() + A1White + 4, absent.begin() + A1White + 4 + 36);
    Level::initState();
    BareLevel::readBlock(absent);
    EXPECT_EQ(Level::A1PuzzleCurrentWhite[0], -1) << "as the start made it";
    // The later arrays are still read from their right places, which shows that the absent one
    // consumed nothing but its count.
    EXPECT_EQ(Level::A3PuzzleCurrentWhite[0], 8);
}

TEST(Level129, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes good = BareLevel::writtenBlock();
    // The offsets follow the order of writing: the camera comes after a float and a byte, then the
    // arrays of nine begin at 33, the third array of seven at 257, the first of eleven at 289, and
    // the phase is at 433.
    constexpr std::size_t Camera = 5, A1White = 4 + 1 + 4 + 12 + 12, A3Moving = A1White + 4 * 40 + 2 * 32,
                          A4White = A3Moving + 32, Phase = A4White + 3 * 48;
    ASSERT_EQ(good.size(), Phase + 4);
    // Each case overwrites one int; adding 4 to an array's offset skips its count and hits the
    // first entry. The values lie just outside what is allowed: cells end at 8, or 11 on the top
    // board, exits run from -2 to -4, and the phase is below 3.
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a ridge that is another view", Camera, indexOf(Level::camTeleporter)},
        {"an element beyond the table", Camera, 500},
        {"a longer board", A1White, 10},
        {"a stone past the last cell", A1White + 4, 9},
        {"a stone leaving through no exit", A1White + 4, -5},
        {"a sliding flag of another kind", A3Moving + 4, 1},
        {"a top-board stone past its last cell", A4White + 4, 12},
        {"a phase past the order", Phase, 3},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    // The offset reaches the z of the first sphere's rotation. Large angles unwind by one turn a
    // frame, so 1e7 degrees would need nearly 28000 frames.
    for (const float angle : {1e7f, -1e7f}) {
        Bytes turned = good;
        std::memcpy(turned.data() + 4 + 1 + 4 + 8, &angle, 4);
        EXPECT_THROW(BareLevel::readBlock(turned), DataError);
    }
    // The block begins with the teleport time, which may not be negative.
    Bytes early = good;
    const float before = -1;
    std::memcpy(early.data(), &before, 4);
    EXPECT_THROW(BareLevel::readBlock(early), DataError);
    // The undamaged block must still be accepted after all the refusals, which shows that it was
    // the damage that was refused.
    BareLevel::readBlock(good);
}

} // namespace
} // namespace tolvane
