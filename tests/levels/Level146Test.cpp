#include "levels/episode5/146/Level146.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace tolvane {
namespace {

using Level = Level146;
using Items = Level146::Items;
using Quest = Level146::Quest;

/// The level's elements as its start leaves them, each on an object of its own: the points of the ball channels and
/// of the gear boxes a unit apart along x, so that where a ball or a knob stands tells how far along it is; the
/// portal's effect dark; the player at the opening.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        const auto lay = [](std::initializer_list<Element*> points, float y) {
            float x = 0;
            for (Element* point : points) point->gameObject->setLocalPosition({x++, y, 0});
        };
        lay({Level::I3Start, Level::I3Hole, Level::I3End}, 0);
        lay({Level::I4Start0, Level::I4Hole, Level::I4End0, Level::I4End1, Level::I4End2}, 1);
        LevelBase::portalParticles = &SceneObject::create("effect");
        LevelBase::portalParticles->setActive(false);
        startRules();
        Level::arrange();
        standIn(Level::camIntro);
    }
    ~BareLevel() { leaveBareLevel(); }

    static Vec3 where(const Element* element) { return element->gameObject->position(); }

    /// Holds the element and moves the finger by `frame` in each of so many frames, the level's frame running after
    /// each, as the game runs them; then lets go.
    static void stroke(Element* element, Vec2 frame, int frames) {
        element->focused = true;
        for (int i = 0; i < frames; ++i) {
            CameraControls::differenceFrame = {frame.x, frame.y, 0};
            levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
            step();
        }
        CameraControls::differenceFrame = {};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::DragEnd);
        element->focused = false;
    }
    /// Drags a slider or rotator to this stop of so many and lets it settle there.
    static void setStop(Element* element, int stop, int intervals, float gain) {
        drag(element, {0, (float(stop) / float(intervals) - element->commited) / gain});
        run(1);
    }
    static void setStops(const ElementList& elements, std::span<const int> stops, int intervals, float gain) {
        for (std::size_t i = 0; i < elements.size(); ++i) setStop(elements[i], stops[i], intervals, gain);
    }
    static int lane(int box) { return Level::gearShiftPuzzlePhase[std::size_t(box)]; }
    static float along(int box) { return Level::gearShiftPuzzleCurrent[std::size_t(box)]; }
    /// Leaves the knob resting at the end of this lane, as though it had been driven there, and lets the lamps answer.
    static void restAt(int box, int lane) {
        Level::gearShiftPuzzlePhase[std::size_t(box)] = lane;
        Level::gearShiftPuzzleCurrent[std::size_t(box)] = 1;
        run(0.5f);
    }
    /// The knob on its way between two rests, where it has no code.
    static void travel(int box) {
        Level::gearShiftPuzzleCurrent[std::size_t(box)] = 0.5f;
        Level::gearBoxes[std::size_t(box)].knob->focused = true;
        step();
        Level::gearBoxes[std::size_t(box)].knob->focused = false;
    }
    /// A ball channel's rotator turned to this value, as the circular drag leaves it.
    static void turn(Element* rotator, float value) {
        LevelBase::stateSet(rotator, value, true);
        step();
    }
    static void lowerTheFirstStairs() { setStops(Level::I1SliderList, Level::stairsDownCorrect, 3, 0.6f); }
    static void raiseTheFirstStairs() { setStops(Level::I1SliderList, Level::stairsUpCorrect, 3, 0.6f); }
    static void openTheChest() { setStops(Level::I2rotatorList, Level::stairsUnderCorrect, 6, 0.4f); }
    /// Pushes the one ball into its hole through the lined-up channel, and lets it roll to its end.
    static void rollTheOneBall() {
        turn(Level::I3Rotator, 0);
        stroke(Level::I3Ball0, {0, -0.2f}, 4);
        run(1.5f);
    }
    static void rollTheThreeBalls() {
        turn(Level::I4Rotator, 0);
        stroke(Level::I4Ball0, {0, 0.2f}, 4);
        turn(Level::I4Rotator, 0.375f);
        stroke(Level::I4Ball1, {-0.2f, 0}, 4);
        turn(Level::I4Rotator, 0.625f);
        stroke(Level::I4Ball2, {0.2f, 0}, 4);
        run(1.5f);
    }
    static void solveBox(int box) {
        static constexpr int solutions[3][6] = {{0, 1, 3}, {0, 1, 6, 3, 4}, {0, 6, 4, 1, 3, 7}};
        const std::size_t rests = Level::gearBoxes[std::size_t(box)].lamps.size();
        for (std::size_t i = 0; i < rests; ++i) restAt(box, solutions[box][i]);
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level146, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 210u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "note3"},
        {8, "I2puzzle.I2puzzleDoor"},
        {20, "stair2Step0.handleFrame.handlePlaced"},
        {45, "P2frame.P2knob"},
        {63, "DoorFooter3.Door2.I4frame.I4Ball1"},
        {84, "stair1Step3.I2hintSlider"},
        {126, "Portal.PortalKeyTarget"},
        {137, "DoorFooter2.Door3.P3frame.P3knob"},
        {158, "barrel11.barrel11_9B"},
        {209, "PortalKeyPickup"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::bindings[63].field, &Level::I4Ball1);
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3})) << "by number, not by place";
    EXPECT_EQ(Level::P3highlightList, (ElementList{Level::P3highlight0, Level::P3highlight1, Level::P3highlight3,
                                                   Level::P3highlight4, Level::P3highlight5, Level::P3highlight6}));
    EXPECT_EQ(Level::P2highlightList, (ElementList{Level::P2highlight0, Level::P2highlight1, Level::P2highlight2,
                                                   Level::P2highlight3, Level::P2highlight4}));
    EXPECT_EQ(Level::I4EndList, (ElementList{Level::I4End0, Level::I4End1, Level::I4End2}));
    EXPECT_EQ(Level::stair1StepList,
              (ElementList{Level::stair1Step0, Level::stair1Step1, Level::stair1Step2, Level::stair1Step3}));
    EXPECT_EQ(Level::barrelList.size(), 7u);
    EXPECT_EQ(Level::slabIList, (ElementList{Level::slabI1, Level::slabI3}));
}

TEST(Level146, TheStartOpensEveryQuestAndSetsTheSlidersRotatorsAndKnobs) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    EXPECT_EQ(CameraControls::getNextQuest(), Quest::MakeStairsDown_SolveBasementPuzzle_GetPortalKey);
    for (const Element* locked :
         {Level::zoomI2, Level::zoomPlateau2, Level::zoomI4, Level::zoomPlateau3, Level::zoomP1, Level::zoomStairs3,
          Level::zoomPortal, Level::PortalKeyPickup, Level::handlePickup, Level::note2, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->name;
    for (const Element* hidden : {Level::PortalKeyPlaced, Level::handlePlaced})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    const std::pair<const Element*, float> starts[] = {
        {Level::I1Slider10, 0.66f}, {Level::I1Slider11, 0.33f}, {Level::I1Slider12, 0.66f}, {Level::I1Slider13, 0.33f},
        {Level::stair1Step0, 0.7f}, {Level::stair1Step1, 0.9f}, {Level::I3Rotator, 0.5f},   {Level::I4Rotator, 0.125f},
        {Level::I2rotator3, 0.5f},  {Level::I2rotator0, 0},
    };
    for (const auto& [element, value] : starts) {
        EXPECT_EQ(element->current, value) << element->name;
        EXPECT_EQ(element->commited, value) << element->name;
    }
    EXPECT_EQ(Level::I3Rotator->repeatMode, RepeatMode::Repeat);
    EXPECT_EQ(Level::I2rotator1->repeatMode, RepeatMode::Repeat);
    for (const ElementList* lamps : {&Level::P1highlightList, &Level::P2highlightList, &Level::P3highlightList})
        for (const Element* lamp : *lamps) EXPECT_EQ(lamp->animateMaterialTo, -0.6f) << lamp->name;
    EXPECT_EQ(Level::gearShiftPuzzlePhase, (std::array<int, 3>{0, 0, 3})) << "the third knob starts at its junction";

    // The sliders settle on stops 2, 1, 2, 1, which neither raise nor lower the stairs.
    BareLevel::run(2);
    EXPECT_TRUE(Level::showStops(Level::I1SliderList, std::array{2, 1, 2, 1}, 3));
    EXPECT_FALSE(Level::zoomPlateau2->usable);
    EXPECT_FALSE(Level::zoomI2->usable);
    EXPECT_FALSE(LevelBase::wasStamped(Level::stair1Step0));
}

// A second in, the view walks on from the opening by its waypoint, and the way back never reaches it again; a start
// that stands elsewhere by then only marks the walk as decided.
TEST(Level146, TheOpeningWalksOnOnceAndOnlyFromTheOpening) {
    for (const bool stayed : {true, false}) {
        SCOPED_TRACE(stayed ? "stayed" : "left");
        BareLevel level;
        if (!stayed) BareLevel::standIn(Level::camI1);
        LevelTime::time = 0.95f;
        BareLevel::step();
        EXPECT_FALSE(Level::startCameraMovementDone) << "not before the first second is over";
        BareLevel::run(0.1f);
        EXPECT_TRUE(Level::startCameraMovementDone);
        ASSERT_EQ(CameraControls::cameraSignalPush.has_value(), stayed);
        EXPECT_EQ(CameraControls::cameraStackLockIndex, stayed ? 2 : 1);
        if (!stayed) continue;
        EXPECT_EQ(CameraControls::cameraSignalPush->via, (ElementList{Level::viaMain0, Level::camMain}));
    }
}

// The save does not hold the lock of the camera stack, and the core restores the stack with none, so the back button
// reached the opening, from which no way leads on. The restored stack shows that the walk on took place.
TEST(Level146, ARestoredLevelStopsTheWayBackAboveTheOpeningAgain) {
    const BareLevel::OpeningRestore cases[] = {
        {"on the hill", true, {&Level::camIntro, &Level::camMain}, 2},
        {"further on", true, {&Level::camIntro, &Level::camMain, &Level::camStairs1, &Level::camPlateau2}, 2},
        {"the walk skipped", true, {&Level::camIntro, &Level::camI1}, 1},
        {"before the walk", false, {&Level::camIntro}, 1},
    };
    BareLevel::expectTheOpeningLockedAgain<BareLevel>(cases);
}

TEST(Level146, TheZoomsLeadToTheirViews) {
    BareLevel level;
    for (const Zoom& zoom : Level::zooms) {
        SCOPED_TRACE(zoom.target->name);
        BareLevel::standIn(Level::camMain);
        zoom.target->usable = true;
        BareLevel::tap(zoom.target);
        ASSERT_TRUE(CameraControls::cameraSignalPush.has_value());
        EXPECT_EQ(CameraControls::cameraSignalPush->reference, zoom.camera);
        EXPECT_EQ(CameraControls::cameraSignalPush->via.size(), zoom.via.size() + 1);
    }
}

// One setting raises the first flight after a second, the other lowers it and opens the door under its first step;
// they can be set again and again, and the door stays open.
TEST(Level146, TheSlidersRaiseOrLowerTheFirstStairsAgainAndAgain) {
    BareLevel level;
    BareLevel::raiseTheFirstStairs();
    EXPECT_TRUE(Level::zoomPlateau2->usable);
    EXPECT_FALSE(Level::zoomI2->usable);
    for (const Element* step : Level::stair1StepList) {
        EXPECT_TRUE(LevelBase::wasStamped(step)) << step->name;
        EXPECT_EQ(step->direction, -1) << step->name;
    }
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::stair1Step0->current, 0) << "run down a second later";
    EXPECT_FALSE(LevelBase::wasStamped(Level::stair1StepDoor));

    BareLevel::lowerTheFirstStairs();
    EXPECT_TRUE(Level::zoomI2->usable);
    EXPECT_FALSE(Level::zoomPlateau2->usable);
    EXPECT_EQ(Level::stair1Step2->direction, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::stair1StepDoor));

    BareLevel::raiseTheFirstStairs();
    EXPECT_TRUE(Level::zoomPlateau2->usable);
    EXPECT_EQ(Level::stair1Step2->direction, -1);
    EXPECT_EQ(Level::stair1StepDoor->direction, 1) << "the door stays open";
}

// A slider held on its stop counts before it is let go, and does not settle while it is held.
TEST(Level146, ASliderHeldOnItsStopCounts) {
    BareLevel level;
    BareLevel::setStops(Level::I1SliderList, std::array{0, 1, 2, 0}, 3, 0.6f);
    Element* slider = Level::I1Slider13;
    slider->focused = true;
    CameraControls::difference = {0, 0.998f / 0.6f, 0};
    Level::onDrag(InteractionEventType::Drag);
    BareLevel::run(0.5f);
    EXPECT_TRUE(Level::zoomPlateau2->usable);
    EXPECT_NEAR(slider->current, 0.998f, 1e-5f) << "held where the finger leaves it";
    slider->focused = false;
    CameraControls::difference = {};
}

// The chest opens on its rotators' stops, set in any order, and stays open.
TEST(Level146, TheBasementRotatorsOpenTheChestOnce) {
    BareLevel level;
    for (int i = 3; i >= 0; --i) {
        EXPECT_FALSE(LevelBase::wasStamped(Level::I2puzzleDoor)) << i;
        BareLevel::setStop(Level::I2rotatorList[std::size_t(i)], Level::stairsUnderCorrect[i], 6, 0.4f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::I2puzzleDoor));
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    BareLevel::setStop(Level::I2rotator0, 1, 6, 0.4f);
    EXPECT_EQ(Level::I2puzzleDoor->direction, 1);
    BareLevel::tap(Level::PortalKeyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::MakeStairsDown_SolveBasementPuzzle_GetPortalKey));
}

// Through a channel not lined up the ball goes only a fifth of the way and rolls back; lined up, a ball let go past
// half way rolls into its hole and on to its end by itself, and one held at the hole waits for the finger.
TEST(Level146, TheOneBallFillsThePoolOnce) {
    BareLevel level;
    BareLevel::stroke(Level::I3Ball0, {0, -0.2f}, 4);
    EXPECT_FLOAT_EQ(Level::rotatorPuzzleCurrent1, 0.2f);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::rotatorPuzzleCurrent1, 0);
    EXPECT_EQ(BareLevel::where(Level::I3Ball0), BareLevel::where(Level::I3Start));

    BareLevel::turn(Level::I3Rotator, 0);
    BareLevel::stroke(Level::I3Ball0, {0, -0.2f}, 10);
    EXPECT_EQ(Level::rotatorPuzzleCurrent1, 1);
    EXPECT_EQ(Level::rotatorPuzzlePhase1, 0) << "held at the hole";
    BareLevel::step();
    EXPECT_EQ(Level::rotatorPuzzlePhase1, 1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::pool));
    BareLevel::stroke(Level::I3Ball0, {0, -0.2f}, 3);
    EXPECT_EQ(Level::rotatorPuzzleCurrent1, 0) << "beyond the hole the finger neither pushes it nor lets it roll";
    BareLevel::run(1);
    EXPECT_EQ(Level::rotatorPuzzleCurrent1, 1);
    EXPECT_EQ(BareLevel::where(Level::I3Ball0), BareLevel::where(Level::I3End));
    EXPECT_TRUE(LevelBase::wasStamped(Level::pool));
    EXPECT_EQ(Level::pool->direction, 0.5f);
    EXPECT_TRUE(Level::zoomI4->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::MakeStairsUp_SolveRotatorPuzzle1));

    // Solved once: the pool's stamp is not renewed, whatever the ball and the rotator do.
    const float stamped = Level::pool->stamp;
    BareLevel::turn(Level::I3Rotator, 1);
    BareLevel::run(1);
    EXPECT_EQ(Level::pool->stamp, stamped);
}

// Each of the three balls has its own line-up of the rotator and its own direction of push; the rotator starts lined
// up for none.
TEST(Level146, TheThreeBallsOpenTheDoorToTheFirstGearBox) {
    BareLevel level;
    const struct {
        Element* ball;
        Vec2 push;
        float linedUp;
    } balls[] = {
        {Level::I4Ball0, {0, 0.2f}, 0},
        {Level::I4Ball1, {-0.2f, 0}, 0.375f},
        {Level::I4Ball2, {0.2f, 0}, 0.625f},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(balls[i].ball->name);
        BareLevel::stroke(balls[i].ball, balls[i].push, 3);
        EXPECT_FLOAT_EQ(Level::rotatorPuzzleCurrent2[i], 0.2f) << "blocked at the start's turn";
        BareLevel::stroke(balls[i].ball, -balls[i].push, 3);
        EXPECT_EQ(Level::rotatorPuzzleCurrent2[i], 0) << "the wrong way";
    }
    for (std::size_t i = 0; i < 3; ++i) {
        BareLevel::turn(Level::I4Rotator, balls[i].linedUp);
        BareLevel::stroke(balls[i].ball, balls[i].push, 4);
        BareLevel::run(1.5f);
        EXPECT_EQ(Level::rotatorPuzzlePhase2[i], 1) << i;
        EXPECT_EQ(Level::rotatorPuzzleCurrent2[i], 1) << i;
        EXPECT_EQ(LevelBase::wasStamped(Level::Door2), i == 2) << i;
    }
    EXPECT_TRUE(Level::zoomP1->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRotatorPuzzle2));
}

// The first box from the start: up to the end of lane 0, down through the centre to the end of lane 1, then through
// the centre sideways and up the lane at the end: the slab door opens and frees the handle.
TEST(Level146, TheFirstKnobDrivenThroughItsLanesFreesTheHandle) {
    BareLevel level;
    Element* knob = Level::P1knob;
    BareLevel::stroke(knob, {0, -0.2f}, 6);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::lane(0), 0);
    EXPECT_EQ(Level::P1highlight0->current, 1);
    EXPECT_EQ(BareLevel::where(knob), BareLevel::where(Level::P1empty1));

    BareLevel::stroke(knob, {0, 0.2f}, 12);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::lane(0), 1);
    EXPECT_EQ(Level::P1highlight1->current, 1);

    BareLevel::stroke(knob, {0, -0.2f}, 6);
    EXPECT_EQ(BareLevel::lane(0), 0) << "back at the centre";
    BareLevel::stroke(knob, {-0.2f, 0}, 5);
    EXPECT_EQ(BareLevel::lane(0), 2);
    EXPECT_EQ(BareLevel::along(0), 1);
    BareLevel::stroke(knob, {0, -0.2f}, 7);
    EXPECT_EQ(BareLevel::lane(0), 3);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::P1highlight2->current, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleSlabInsideDoor));
    EXPECT_TRUE(Level::handlePickup->usable);
    BareLevel::tap(Level::handlePickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveGearShiftPuzzle1_GetHandle));
}

// A knob let go short of half way slides back to its lane's start, past it on to the end; resting at a lamp's end
// while the lamp before is dark puts every lamp of the box out.
TEST(Level146, AKnobSlidesToTheNearerEndAndAWrongRestPutsTheLampsOut) {
    BareLevel level;
    BareLevel::stroke(Level::P1knob, {0, -0.4f / 0.9f}, 1);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::along(0), 0);
    BareLevel::stroke(Level::P1knob, {0, -0.6f / 0.9f}, 1);
    BareLevel::run(1);
    EXPECT_EQ(BareLevel::along(0), 1);
    EXPECT_EQ(Level::P1highlight0->current, 1);

    BareLevel::restAt(0, 3);
    EXPECT_EQ(Level::P1highlight0->current, 0) << "lane 3's lamp wants lane 1's first";
    BareLevel::restAt(0, 1);
    EXPECT_EQ(Level::P1highlight1->current, 0);
    for (const Element* lamp : Level::P1highlightList) EXPECT_EQ(lamp->current, 0) << lamp->name;
}

// How a frame's drag moves the knobs of the second and third boxes between their lanes: the tests at the lanes' ends
// are exact, and a frame whose axes moved alike goes neither way.
TEST(Level146, TheKnobsChangeLanesWhereTheirLanesMeet) {
    const struct {
        const char* what;
        int box, lane;
        float along;
        Vec2 frame;
        int newLane;
        float newAlong;
    } cases[] = {
        {"sideways near the centre", 1, 0, 0.05f, {0.2f, 0}, 2, 0},
        {"up and down through the centre", 1, 0, 0.1f, {0, 0.2f}, 1, 0},
        {"diagonally at the centre", 1, 0, 0, {0.2f, 0.2f}, 0, 0},
        {"down at the junction", 1, 2, 0.95f, {0, -0.2f}, 3, 0},
        {"up at the junction", 1, 2, 0.95f, {0, 0.2f}, 4, 0},
        {"on sideways only from the very end", 1, 2, 0.95f, {-0.03f, 0}, 2, 0.989f},
        {"on sideways from the very end", 1, 2, 1, {-0.2f, 0}, 5, 0},
        {"from a junction's lane on", 1, 3, 0.05f, {-0.2f, 0}, 5, 0},
        {"from a junction's lane back", 1, 3, 0.05f, {0.2f, 0}, 2, 1},
        {"second junction up", 1, 5, 1, {0, -0.2f}, 6, 0},
        {"no way down at the second box's end", 1, 6, 0, {0, 0.2f}, 6, 0},
        {"the third box's end goes both ways", 2, 6, 0, {0, 0.2f}, 7, 0},
        {"and back from there", 2, 7, 0, {0.2f, 0}, 5, 1},
        {"the third knob from its start", 2, 3, 0, {0.2f, 0}, 2, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        Level::gearShiftPuzzlePhase[std::size_t(test.box)] = test.lane;
        Level::gearShiftPuzzleCurrent[std::size_t(test.box)] = test.along;
        BareLevel::stroke(Level::gearBoxes[std::size_t(test.box)].knob, test.frame, 1);
        EXPECT_EQ(BareLevel::lane(test.box), test.newLane);
        EXPECT_NEAR(BareLevel::along(test.box), test.newAlong, 1e-5f);
    }
}

// The second box driven through its lamps' order by the finger raises the third flight; the third page's order of
// rests on the same knob is untouched by it.
TEST(Level146, TheSecondKnobsLampsRaiseTheThirdStairs) {
    BareLevel level;
    Element* knob = Level::P2knob;
    const auto lit = [](int lamps) {
        for (std::size_t i = 0; i < Level::P2highlightList.size(); ++i) {
            const int order[] = {0, 1, 3, 4, 2};
            EXPECT_EQ(Level::P2highlightList[i]->current, order[i] < lamps ? 1 : 0) << i;
        }
    };
    BareLevel::stroke(knob, {0, -0.25f}, 4);
    BareLevel::run(0.5f);
    lit(1);
    BareLevel::stroke(knob, {0, 0.25f}, 8);
    BareLevel::run(0.5f);
    lit(2);
    BareLevel::stroke(knob, {0, -0.25f}, 4);
    BareLevel::stroke(knob, {-0.2f, 0}, 9);
    EXPECT_EQ(BareLevel::lane(1), 5);
    EXPECT_EQ(BareLevel::along(1), 1);
    BareLevel::stroke(knob, {0, -0.25f}, 5);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::lane(1), 6);
    lit(3);
    BareLevel::stroke(knob, {0, 0.25f}, 4);
    BareLevel::stroke(knob, {0.25f, 0}, 4);
    EXPECT_EQ(BareLevel::lane(1), 5);
    BareLevel::stroke(knob, {0, -0.25f}, 5);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::lane(1), 3);
    lit(4);
    EXPECT_FALSE(LevelBase::wasStamped(Level::stair3Step0));
    BareLevel::stroke(knob, {0, 0.25f}, 8);
    BareLevel::run(0.5f);
    EXPECT_EQ(BareLevel::lane(1), 4);
    lit(5);
    for (const Element* step : Level::stair3StepList) EXPECT_TRUE(LevelBase::wasStamped(step)) << step->name;
    EXPECT_TRUE(Level::zoomStairs3->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveGearShiftPuzzle2));
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_EQ(Level::note3Phase1[0], 0) << "the lamps' order breaks the page's at once";
}

// The third page's order, driven by the finger: rests at the ends of lanes 1, 4, 3, 6 and 0, and the hiding place
// opens in the frame after the last. Each group hands over to the next while the knob rests.
TEST(Level146, TheSecondKnobsHiddenOrderOpensTheThirdPage) {
    BareLevel level;
    Element* knob = Level::P2knob;
    BareLevel::stroke(knob, {0, 0.25f}, 5);
    EXPECT_EQ(Level::note3Code(), 1);
    BareLevel::run(0.2f);
    BareLevel::stroke(knob, {0, -0.25f}, 4);
    BareLevel::stroke(knob, {-0.2f, 0}, 5);
    BareLevel::stroke(knob, {0, 0.25f}, 5);
    EXPECT_EQ(Level::note3Code(), 3);
    BareLevel::run(0.2f);
    BareLevel::stroke(knob, {0, -0.25f}, 8);
    EXPECT_EQ(Level::note3Code(), 2);
    BareLevel::run(0.2f);
    BareLevel::stroke(knob, {0, 0.19f}, 5);
    BareLevel::stroke(knob, {-0.2f, 0}, 5);
    BareLevel::stroke(knob, {0, -0.25f}, 5);
    EXPECT_EQ(Level::note3Code(), 4);
    BareLevel::run(0.2f);
    BareLevel::stroke(knob, {0, 0.25f}, 4);
    BareLevel::stroke(knob, {0.2f, 0}, 9);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
    BareLevel::stroke(knob, {0, -0.25f}, 5);
    EXPECT_EQ(Level::note3Code(), 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door)) << "it opens at the next rest";
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_TRUE(Level::note3->usable);
}

// Rests that repeat the last match keep the progress, any other breaks all three groups; rests before the first match
// change nothing.
TEST(Level146, TheThirdPagesOrderCountsOnlyRestsInARow) {
    const struct {
        const char* what;
        std::vector<int> lanes;
        std::array<int, 3> progress;
    } cases[] = {
        {"the first two", {1, 4}, {2, 1, 0}},
        {"a rest again at the last match", {1, 1, 4}, {2, 1, 0}},
        {"a wrong second", {1, 0}, {0, 0, 0}},
        {"before the first match", {0, 3, 1}, {1, 0, 0}},
        {"broken in the second group, and begun again by the same rest", {1, 4, 3, 1}, {1, 0, 0}},
        {"the whole order", {1, 4, 3, 6, 0}, {2, 3, 2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        for (const int lane : test.lanes) {
            BareLevel::restAt(1, lane);
            BareLevel::travel(1);
        }
        EXPECT_EQ((std::array{Level::note3Phase1[0], Level::note3Phase2[0], Level::note3Phase3[0]}), test.progress);
        EXPECT_EQ(LevelBase::wasStamped(Level::note3Door), (test.progress == std::array{2, 3, 2}));
    }
}

TEST(Level146, TheThirdKnobsLampsOpenTheWayToThePortal) {
    BareLevel level;
    BareLevel::solveBox(2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Door3));
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveGearShiftPuzzle3_PlacePortalKey)) << "closed by the key";
}

// Laid on the second flight, the handle settles back unless pulled past half way; past nine tenths the flight rises,
// held or not, and carries the handle out of reach.
TEST(Level146, ThePlacedHandleRaisesTheSecondStairs) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Handle));
    BareLevel::use(Items::Handle, Level::handleTarget);
    EXPECT_TRUE(Level::handlePlaced->visible);
    EXPECT_FALSE(Level::handleTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceHandle_ClimbUp));

    BareLevel::drag(Level::handlePlaced, {0, 0.5f / 0.7f});
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::handlePlaced->current, 0) << "a tie goes back";
    Level::handlePlaced->focused = true;
    CameraControls::difference = {0, 0.95f / 0.7f, 0};
    Level::onDrag(InteractionEventType::Drag);
    BareLevel::step();
    for (const Element* step : Level::stair2StepList) {
        EXPECT_TRUE(LevelBase::wasStamped(step)) << step->name;
        EXPECT_EQ(step->delay, 0.5f) << step->name;
    }
    EXPECT_TRUE(Level::zoomPlateau3->usable);
    CameraControls::difference = {0, 0, 0};
    Level::onDrag(InteractionEventType::DragEnd);
    EXPECT_NEAR(Level::handlePlaced->current, 0.95f, 1e-5f) << "no longer the finger's";
    Level::handlePlaced->focused = false;
}

TEST(Level146, PressingTheRockUncoversTheSecondPage) {
    BareLevel level;
    Level::note2Rock0->focused = true;
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::note2Rock0));
    EXPECT_EQ(Level::note2Rock0->direction, 2);
    EXPECT_FALSE(Level::note2Rock0->usable);
    EXPECT_TRUE(Level::note2->usable);
    Level::note2Rock0->focused = false;
}

// Each item goes only where it belongs; the key lights the portal, and a restored level with the key in lights it
// again.
TEST(Level146, TheKeyOpensThePortalAndOnlyTheKeyOnItsSocket) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::PortalKey));
    ASSERT_TRUE(CameraControls::takeItem(Items::Handle));
    BareLevel::use(Items::Handle, Level::PortalKeyTarget);
    BareLevel::use(Items::PortalKey, Level::handleTarget);
    EXPECT_FALSE(Level::PortalKeyPlaced->visible);
    EXPECT_FALSE(Level::handlePlaced->visible);

    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveGearShiftPuzzle3_PlacePortalKey));
    BareLevel::expectThePortalLitByItsKey();
}

// The quests close in the order of the hints, each where the player does what it asks.
TEST(Level146, TheQuestsCloseInTheOrderOfTheHints) {
    BareLevel level;
    std::vector<std::string> open = BareLevel::allQuests();
    const auto closes = [&open](QuestName quest) {
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(open.front(), std::string_view(quest));
        open.erase(open.begin());
        EXPECT_EQ(LevelBase::openQuests, open);
    };
    BareLevel::lowerTheFirstStairs();
    BareLevel::openTheChest();
    BareLevel::tap(Level::PortalKeyPickup);
    closes(Quest::MakeStairsDown_SolveBasementPuzzle_GetPortalKey);
    BareLevel::raiseTheFirstStairs();
    BareLevel::rollTheOneBall();
    closes(Quest::MakeStairsUp_SolveRotatorPuzzle1);
    BareLevel::rollTheThreeBalls();
    closes(Quest::SolveRotatorPuzzle2);
    BareLevel::solveBox(0);
    BareLevel::tap(Level::handlePickup);
    closes(Quest::SolveGearShiftPuzzle1_GetHandle);
    BareLevel::use(Items::Handle, Level::handleTarget);
    closes(Quest::PlaceHandle_ClimbUp);
    BareLevel::solveBox(1);
    closes(Quest::SolveGearShiftPuzzle2);
    BareLevel::solveBox(2);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    closes(Quest::SolveGearShiftPuzzle3_PlacePortalKey);
    EXPECT_EQ(level.log.problems(), "");
}

// Saved right after the start, the block holds the flag, the one ball, and the arrays with their lengths first.
TEST(Level146, TheStartsBlockIsTheLayoutThatTheGameWrites) {
    BareLevel level;
    BinaryWriter expected;
    expected.writeBool(false);
    expected.writeInt32(0);
    expected.writeFloat(0);
    const auto ints = [&expected](std::initializer_list<int> items) {
        expected.writeInt32(int(items.size()));
        for (const int item : items) expected.writeInt32(item);
    };
    const auto floats = [&expected] {
        expected.writeInt32(3);
        for (int i = 0; i < 3; ++i) expected.writeFloat(0);
    };
    ints({0, 0, 0});
    floats();
    ints({0, 0, 3});
    floats();
    for (int group = 0; group < 3; ++group) ints({0});
    EXPECT_EQ(BareLevel::writtenBlock(), expected.bytes());
    EXPECT_EQ(expected.bytes().size(), 97u);
}

// A block written in the middle of play gives back every phase and place; a ball past its hole rolls on from there.
TEST(Level146, ARestoreKeepsTheBallsKnobsAndTheThirdPage) {
    Bytes saved;
    {
        BareLevel level;
        Level::startCameraMovementDone = true;
        Level::rotatorPuzzlePhase1 = 1;
        Level::rotatorPuzzleCurrent1 = 0.25f;
        Level::rotatorPuzzlePhase2 = {1, 0, 1};
        Level::rotatorPuzzleCurrent2 = {1, 0.125f, 0.5f};
        Level::gearShiftPuzzlePhase = {3, 6, 7};
        Level::gearShiftPuzzleCurrent = {1, 0.5f, 0.75f};
        Level::note3Phase1 = {2};
        Level::note3Phase2 = {1};
        saved = BareLevel::writtenBlock();
    }
    BareLevel level;
    BareLevel::readBlock(saved);
    EXPECT_TRUE(Level::startCameraMovementDone);
    EXPECT_EQ(Level::rotatorPuzzlePhase1, 1);
    EXPECT_EQ(Level::rotatorPuzzleCurrent1, 0.25f);
    EXPECT_EQ(Level::rotatorPuzzlePhase2, (std::array{1, 0, 1}));
    EXPECT_EQ(Level::rotatorPuzzleCurrent2, (std::array{1.0f, 0.125f, 0.5f}));
    EXPECT_EQ(Level::gearShiftPuzzlePhase, (std::array{3, 6, 7}));
    EXPECT_EQ(Level::gearShiftPuzzleCurrent, (std::array{1.0f, 0.5f, 0.75f}));
    EXPECT_EQ(Level::note3Phase1[0], 2);
    EXPECT_EQ(Level::note3Phase2[0], 1);
    EXPECT_EQ(Level::note3Phase3[0], 0);
    BareLevel::run(1);
    EXPECT_EQ(Level::rotatorPuzzleCurrent1, 1);
    EXPECT_EQ(BareLevel::where(Level::I3Ball0), BareLevel::where(Level::I3End));
}

// Lanes beyond their box, stages and rows beyond their ends, places off their way and lengths that play cannot have
// written are refused; an absent array keeps the start's.
TEST(Level146, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes good = BareLevel::writtenBlock();
    constexpr std::size_t Phase1 = 1, Current1 = 5, Phases2 = 9, Currents2 = 25, Lanes = 41, Places = 57, Page = 73;
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a stage beyond the last", Phase1, 2},
        {"a stage below the first", Phases2 + 4, -1},
        {"more balls than there are", Phases2, 4},
        {"a count below none", Currents2, -2},
        {"a lane beyond the first box", Lanes + 4, 4},
        {"a lane beyond the second box", Lanes + 8, 7},
        {"a lane beyond the third box", Lanes + 12, 8},
        {"a lane below the first", Lanes + 12, -1},
        {"a row followed past its end", Page + 4, 3},
        {"a row followed past the third group's end", Page + 20, 3},
        {"a negative progress through a row", Page + 12, -1},
        {"two rows in a group of one", Page + 8, 2},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        EXPECT_THROW(BareLevel::readBlock(withValueAt(good, at, value)), DataError);
    }
    const struct {
        const char* what;
        std::size_t at;
        float value;
    } places[] = {
        {"the ball beyond its end", Current1, 1.5f},
        {"a ball before its start", Currents2 + 8, -0.25f},
        {"a knob off its lane", Places + 4, 2},
        {"a place that is no number", Places + 12, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const auto& [what, at, value] : places) {
        SCOPED_TRACE(what);
        EXPECT_THROW(BareLevel::readBlock(withValueAt(good, at, value)), DataError);
    }
    Bytes flag = good;
    flag[0] = 2;
    EXPECT_THROW(BareLevel::readBlock(flag), DataError);
    EXPECT_THROW(BareLevel::readBlock(Bytes(good.begin(), good.end() - 1)), DataError);

    // The lanes written as absent: their length -1 and no lanes.
    Bytes absent = withValueAt(good, Lanes + 12, -1);
    absent.erase(absent.begin() + std::ptrdiff_t(Lanes), absent.begin() + std::ptrdiff_t(Lanes + 12));
    Level::gearShiftPuzzlePhase = {1, 2, 3};
    BareLevel::readBlock(absent);
    EXPECT_EQ(Level::gearShiftPuzzlePhase, (std::array{1, 2, 3})) << "an absent array is left as it stands";
    BareLevel::readBlock(good);
}

} // namespace
} // namespace tolvane
