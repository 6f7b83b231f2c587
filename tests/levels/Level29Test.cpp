#include "levels/episode2/29/Level29.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvane {
namespace {

using Level = Level29;
using Quest = Level29::Quest;

/// The first of each fall's two effects pours this much faster than its settled pace, as the scene starts it.
constexpr float RushSpeed = 3;

/// The gorge's logic on stand-in boxes: every bound object a small box on a wall in front of the views, which all stand
/// at the origin and look at it, and the two falls' effects as the scene names them.
class Level29Test : public LevelTest {
protected:
    Level29Test() {
        levelBindsItsParts = true;
        saveVersion = 0;
        Templates::define("PortalParticles", [](SceneObject&) {});
        standOnAWall(Level::bindings,
                     {.perRow = 16, .pitch = 1.8f, .rowPitch = 1.8f, .top = 13, .distance = 40, .size = 1.1f});
        decorate = [](SceneObject& root) {
            for (const char* fall : {"Waterfall33", "Waterfall33 (1)"}) {
                SceneObject& parent = root.addChild(fall);
                ParticleSettings settings;
                settings.playOnEnable = false;
                parent.addChild("Particle System").add<ParticleSystem>(settings).speed = RushSpeed;
                parent.addChild("Particle System (1)").add<ParticleSystem>(settings);
            }
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    static Element* view() { return CameraControls::getCurrentCamera(); }
    static void walk(Element* zoom) {
        tap(zoom);
        settle();
    }
    /// Presses the stones of these numbers, one tap each, and lets them come down.
    static void pressStones(const ElementList& panel, std::initializer_list<int> numbers) {
        for (int number : numbers) tap(panel[std::size_t(number - 1)]);
        wait(0.6f);
    }
    static ParticleSystem* particles(const char* path) { return SceneObject::find(path)->get<ParticleSystem>(); }
    /// Saves the level as leaving it does, and starts it again from that save.
    void restart() {
        Loop::pause(true);
        start(29);
    }
    /// Starts the right fall from the wheel.
    static void startRightFall() {
        walk(Level::tearPuzzleZoom);
        pressStones(Level::bList, {12, 17, 22});
        step();
    }
    /// Both winches wound, the trolley hung, and the ride begun.
    static void rideOff() {
        for (Element* winch : {Level::leftZiplineSlider, Level::rightZiplineSlider}) stateSet(winch, 0.96f, true);
        step();
        Level::ziplineSliderPlaceHolder->visible = true;
        tap(Level::ziplineHit);
    }
};

TEST_F(Level29Test, TheBindingsFillTheTableInTheirOrderAndTheListsByNumber) {
    start(29);
    const auto elements = CameraControls::registeredElements();
    ASSERT_EQ(elements.size(), 210u);
    EXPECT_EQ(elements[0], Level::noteRock);
    EXPECT_EQ(elements[59]->name, "empLift.lift.empButtonsLift.empNote3.note3");
    EXPECT_EQ(elements[157]->name, "empButtonsWheel");
    EXPECT_EQ(elements[158], Level::b5);
    EXPECT_EQ(elements[193]->name, "pot36.pot35_4");
    EXPECT_EQ(elements[209]->name, "pot14.pot14_4");
    for (int k = 0; k < 24; ++k) EXPECT_EQ(Level::bList[k]->name, "empButtonsWheel.b" + std::to_string(k + 1));
    for (int k = 0; k < 22; ++k)
        EXPECT_EQ(Level::blList[k]->name, "empLift.lift.empButtonsLift.bl" + std::to_string(k + 1));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Level::rightTemplePuzzleList[k]->name, "a.rightTemplePuzzle" + std::to_string(k + 1));
    // Four lists whose names differ only in a capital.
    EXPECT_EQ(Level::camLeftlogsList, (ElementList{Level::camLeftlogs3}));
    EXPECT_EQ(Level::camLeftLogsList, (ElementList{Level::camLeftLogs2, Level::camLeftLogs4}));
    EXPECT_EQ(Level::empLogLeftList, (ElementList{Level::empLogLeft2}));
    EXPECT_EQ(Level::empLogleftList, (ElementList{Level::empLogleft3}));

    EXPECT_TRUE(std::ranges::equal(LevelBase::openQuests, Level::quests));
    EXPECT_EQ(view(), Level::camMain);
    EXPECT_EQ(Level::camMain->cameraType, CameraType::LookX50);
    EXPECT_FALSE(Level::note2->usable || Level::note3->usable || Level::Portal->usable);
}

TEST_F(Level29Test, AWheelFigureStartsItsFallOnceAndFloatsItsBridge) {
    start(29);
    ParticleSystem* curtain = particles("Waterfall33 (1)/Particle System");
    EXPECT_FALSE(curtain->isEmitting());
    // Before the water runs, a log does not move, even held.
    walk(Level::rightTempleZoom);
    drag(Level::logRight3, units(-5, 0));
    EXPECT_EQ(Level::logRight3->current, 0);
    tapBack();
    settle();

    // The wheel is let up as soon as it is left: a figure begun on one visit is gone on the next.
    walk(Level::tearPuzzleZoom);
    pressStones(Level::bList, {12, 17});
    tapBack();
    wait(1);
    EXPECT_TRUE(std::ranges::all_of(Level::bList, [](const Element* b) { return b->current == 0; }));
    startRightFall();
    EXPECT_TRUE(solved(Quest::SolveRightPuzzle));
    EXPECT_FALSE(solved(Quest::SolveLeftPuzzle));
    EXPECT_TRUE(Level::firstLogRZoom->usable);
    EXPECT_FALSE(Level::firstLogZoom->usable);
    EXPECT_TRUE(curtain->isEmitting());
    EXPECT_TRUE(particles("Waterfall33 (1)/Particle System (1)")->isEmitting());
    EXPECT_FALSE(particles("Waterfall33/Particle System")->isEmitting());
    EXPECT_TRUE(Level::waterfallGO1->soundLoop.has_value());
    EXPECT_EQ(curtain->speed, RushSpeed);
    wait(1);
    EXPECT_TRUE(std::ranges::all_of(Level::bList, [](const Element* b) { return b->current == 0; }));
    wait(3);
    EXPECT_EQ(curtain->speed, 1) << "the first rush settles";
    EXPECT_EQ(particles("Waterfall33 (1)/Particle System (1)")->speed, 1);
    EXPECT_EQ(Level::waterRight->current, 1);

    // Entered again, the figure does nothing more than fall back when the wheel is left.
    const float started = Level::waterRight->stamp;
    pressStones(Level::bList, {10, 11, 12});
    step();
    EXPECT_EQ(Level::waterRight->stamp, started);
    EXPECT_EQ(Level::bList[9]->current, 1);
    tapBack();
    wait(1);
    EXPECT_EQ(Level::bList[9]->current, 0);
}

// The falls' effects and their sound are no elements, so a restored level knew nothing of them: it shows what the
// water's stamp says, poured at its settled pace once the rush is over, and at the rush's while it still is.
TEST_F(Level29Test, ARestoredLevelPoursTheFallsThatWereStarted) {
    start(29);
    startRightFall();
    wait(1);
    restart();
    ParticleSystem* curtain = particles("Waterfall33 (1)/Particle System");
    EXPECT_TRUE(curtain->isEmitting());
    EXPECT_TRUE(particles("Waterfall33 (1)/Particle System (1)")->isEmitting());
    EXPECT_FALSE(particles("Waterfall33/Particle System")->isEmitting());
    EXPECT_TRUE(Level::waterfallGO1->soundLoop.has_value());
    EXPECT_FALSE(Level::waterfallGO2->soundLoop.has_value());
    EXPECT_EQ(curtain->speed, RushSpeed);
    wait(3);
    EXPECT_EQ(curtain->speed, 1);
    restart();
    EXPECT_TRUE(particles("Waterfall33 (1)/Particle System")->isEmitting());
    EXPECT_EQ(particles("Waterfall33 (1)/Particle System")->speed, 1);
    EXPECT_TRUE(Level::firstLogRZoom->usable);
}

TEST_F(Level29Test, ALogIsCaughtStrictlyInsideItsWindow) {
    start(29);
    Level::firstLogRZoom->usable = Level::firstLogZoom->usable = true;
    struct Case {
        Element* log;
        float at;
        bool caught;
    };
    const Case cases[] = {
        {Level::logLeft3, 0.32f, true},  {Level::logRight3, 0.32f, false}, {Level::logRight2, 0.35f, false},
        {Level::logLeft2, 0.65f, false}, {Level::logRight2, 0.5f, true},
    };
    for (const Case& c : cases) {
        c.log->usable = true;
        stateSet(c.log, c.at, true);
        step();
        EXPECT_EQ(!c.log->usable, c.caught) << c.log->name << " at " << c.at;
        stateSet(c.log, 0, true);
    }
    EXPECT_FALSE(Level::thirdLogRZoom->visible);
    EXPECT_TRUE(Level::thirdLogZoom->visible && Level::secondLogRZoom->visible);
    EXPECT_TRUE(solved(Quest::MoveTrunksLeft));
    EXPECT_FALSE(solved(Quest::MoveTrunksRight));

    // Dragged by the finger: the right third log follows a pull to the left.
    walk(Level::rightTempleZoom);
    drag(Level::logRight3, units(-5, 0));
    step();
    EXPECT_FALSE(Level::logRight3->usable);
    EXPECT_TRUE(solved(Quest::MoveTrunksRight));
}

TEST_F(Level29Test, TheRightTempleRisesWhenAllTenRingsRestAtHome) {
    start(29);
    wait(1);
    EXPECT_NEAR(Level::rightTemplePuzzle1->current, 4.0f / 6, 1e-6f);
    EXPECT_NEAR(Level::rightTemplePuzzle2->current, 2.0f / 6, 1e-6f);
    tap(Level::handleItem);
    EXPECT_FALSE(solved(Quest::GetHandle)) << "not before the riser lifts it";
    for (Element* ring : Level::rightTemplePuzzleList) stateSet(ring, 0.97f, true);
    // One ring held off home keeps the temple shut.
    press(onScreen(Level::rightTemplePuzzle4));
    stateSet(Level::rightTemplePuzzle4, 0.001f, true);
    wait(1);
    EXPECT_FALSE(wasStamped(Level::rightTempleRiser));
    release();
    wait(0.1f);
    EXPECT_TRUE(wasStamped(Level::rightTempleRiser));
    EXPECT_FALSE(Level::rightTemplePuzzle1->usable);
    wait(2);
    tap(Level::handleItem);
    EXPECT_TRUE(solved(Quest::GetHandle));
    EXPECT_TRUE(CameraControls::inventory[0].has_value());
}

TEST_F(Level29Test, TheDialDrivesTheLeftRingsOnlyWhileTheyAreWatched) {
    start(29);
    stateSet(Level::gearPuzzle, 0.15f, true);
    wait(1);
    EXPECT_EQ(Level::leftTemplePuzzle1->current, 0.33f) << "away from the temple nothing turns";
    walk(Level::leftTempleInsideZoom);
    // Ring 1 turns forward at a fifth of a turn a second, and goes on past the mark.
    const float from = Level::leftTemplePuzzle1->current;
    wait(1);
    EXPECT_NEAR(Level::leftTemplePuzzle1->current, from + 0.2f, 0.01f);
    EXPECT_NEAR(Level::leftTemplePuzzle2->current, 10.0f / 16, 1e-6f) << "ring 2 rests on its nearest stop";
    stateSet(Level::leftTemplePuzzle1, 0.74f, true);
    wait(0.5f);
    EXPECT_NEAR(Level::leftTemplePuzzle1->current, 0.84f, 0.01f);
    // Between the windows the rings settle on sixteenths; ring 1 on the mark raises the floor's riser a third.
    stateSet(Level::gearPuzzle, 0.4f, true);
    stateSet(Level::leftTemplePuzzle1, 0.74f, true);
    wait(1);
    EXPECT_EQ(Level::leftTemplePuzzle1->current, 0.75f);
    EXPECT_EQ(Level::leftPuzzleRiser->current, 0.33f);
    // Ring 2 settles on the mark too.
    stateSet(Level::leftTemplePuzzle2, 0.76f, true);
    wait(1);
    EXPECT_EQ(Level::leftPuzzleRiser->current, 0.66f);
    tap(Level::ziplinePickUp);
    EXPECT_FALSE(solved(Quest::GetZipLine));
    // Ring 3 turned back by the dial's last window comes onto the mark, and the temple is solved.
    stateSet(Level::gearPuzzle, 0.46f, true);
    stateSet(Level::leftTemplePuzzle3, 0.8f, true);
    wait(0.3f);
    EXPECT_TRUE(wasStamped(Level::leftTempleRiser));
    EXPECT_FALSE(Level::gearPuzzle->usable);
    wait(2);
    tap(Level::ziplinePickUp);
    EXPECT_TRUE(solved(Quest::GetZipLine));
}

TEST_F(Level29Test, TheWoundWinchesCarryTheTrolleyToTheLiftAndNoStepLeadsBackIntoTheAir) {
    start(29);
    stateSet(Level::leftZiplineSlider, 0.95f, true);
    step();
    EXPECT_FALSE(wasStamped(Level::leftZiplineSlider)) << "0.95 itself is not wound";
    stateSet(Level::leftZiplineSlider, 0.951f, true);
    step();
    EXPECT_TRUE(wasStamped(Level::ziplineLeft));
    EXPECT_FALSE(Level::ziplineHit->visible);
    settle();

    // The handle goes on the right winch, whose grip then shows.
    Level::handleItem->visible = true;
    ASSERT_TRUE(CameraControls::takeItem(Level::Items::Handle));
    tapSlot(0);
    tap(Level::sliderRightHit);
    EXPECT_TRUE(Level::rightZiplineSliderHandlePosition->visible);
    EXPECT_TRUE(Level::rightZiplineSlider->usable);
    stateSet(Level::rightZiplineSlider, 0.99f, true);
    step();
    EXPECT_TRUE(solved(Quest::UseHandle));
    EXPECT_TRUE(Level::ziplineHit->visible);
    settle();

    // The first tap with the trolley hangs it, the second sends it.
    Level::ziplinePickUp->visible = true;
    ASSERT_TRUE(CameraControls::takeItem(Level::Items::Zipline));
    tapSlot(0);
    tap(Level::ziplineHit);
    EXPECT_TRUE(Level::ziplineSliderPlaceHolder->visible);
    EXPECT_FALSE(solved(Quest::UseZipLine));
    tap(Level::ziplineHit);
    EXPECT_TRUE(solved(Quest::UseZipLine));
    step();
    EXPECT_EQ(view(), Level::camZiplineGo);
    const int depth = int(CameraControls::cameraStack.size());
    tapBack();
    EXPECT_EQ(view(), Level::camZiplineGo);
    EXPECT_EQ(int(CameraControls::cameraStack.size()), depth);

    // Saved on the way, the ride still ends 2.55 s after it began, on the level's clock.
    const float began = Level::liftTimer;
    EXPECT_GE(began, 0);
    wait(1);
    restart();
    EXPECT_EQ(Level::liftTimer, began);
    while (view() != Level::camliftMain && LevelTime::time < began + 4) step();
    EXPECT_EQ(view(), Level::camliftMain);
    EXPECT_GT(LevelTime::time, began + 2.55f);
    EXPECT_LT(LevelTime::time, began + 2.65f);
    EXPECT_EQ(Level::liftTimer, -2);
    settle();
    tapBack();
    EXPECT_EQ(view(), Level::camliftMain);
    walk(Level::liftPuzzleZoom);
    tapBack();
    settle();
    EXPECT_EQ(view(), Level::camliftMain);

    // After the ride, the developer's key no longer sends the view back onto the cable.
    restart();
    EXPECT_EQ(Level::liftTimer, -2);
    hitKey(Key('P'));
    step(2);
    EXPECT_EQ(view(), Level::camliftMain);
}

TEST_F(Level29Test, TheDevelopersKeySendsTheTrolleyOffWithoutTheQuest) {
    start(29);
    hitKey(Key('P'));
    settle();
    EXPECT_TRUE(Level::ziplineSliderPlaceHolder->visible);
    EXPECT_FALSE(solved(Quest::UseZipLine));
    wait(3);
    EXPECT_EQ(view(), Level::camliftMain);
}

// The lift stops on its stops' very numbers, so that the way off at each shows; the top's only once the door is open.
TEST_F(Level29Test, ThePanelSendsTheLiftToItsStopsAndItsSecretOpensTheNotesLid) {
    start(29);
    hitKey(Key('P'));
    wait(3.5f);
    walk(Level::liftPuzzleZoom);
    pressStones(Level::blList, {8, 11, 12, 13, 15, 16});
    step();
    EXPECT_EQ(Level::floor, 1);
    settle();
    EXPECT_EQ(view(), Level::camliftMain);
    wait(3);
    EXPECT_EQ(Level::lift->current, Level::LiftStops[1]);
    EXPECT_TRUE(Level::floor2Zoom->visible);
    EXPECT_FALSE(Level::floor3Zoom->visible || Level::floor4Zoom->visible);

    // The lever held past its catch opens the door once; let go short of it, it falls back.
    walk(Level::floor2Zoom);
    stateSet(Level::handle, 0.9f, true);
    wait(2);
    EXPECT_EQ(Level::handle->current, 0);
    press(onScreen(Level::handle));
    moveTo(onScreen(Level::handle) + units(-2.2f, 0));
    EXPECT_EQ(Level::handle->current, 1);
    release();
    EXPECT_TRUE(solved(Quest::OpenPortalDoor));
    EXPECT_TRUE(wasStamped(Level::doorPortal));
    step();
    EXPECT_FALSE(Level::floor4Zoom->visible) << "the top's way shows at the top only";
    settle();
    tapBack();
    settle();

    // The secret figure opens the lid and leaves the lift where it was going.
    walk(Level::liftPuzzleZoom);
    std::vector<int> secret;
    for (int k = 1; k <= 22; ++k)
        if (Level::secretCorrect[std::size_t(k - 1)] == 1) secret.push_back(k);
    ASSERT_EQ(secret.size(), 17u);
    for (int number : secret) tap(Level::blList[std::size_t(number - 1)]);
    wait(0.6f);
    step();
    EXPECT_TRUE(wasStamped(Level::note3Lid));
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_EQ(Level::floor, 1);
    settle();
    wait(1);

    pressStones(Level::blList, {15, 16, 19, 20});
    step();
    EXPECT_EQ(Level::floor, 3);
    wait(6);
    EXPECT_EQ(Level::lift->current, 1);
    EXPECT_TRUE(Level::floor4Zoom->visible);
    EXPECT_FALSE(Level::floor2Zoom->visible);
    // Any of the five bottom figures brings it down again; saved halfway, it goes on where it was heading.
    walk(Level::liftPuzzleZoom);
    pressStones(Level::blList, {2, 6, 10});
    step();
    EXPECT_EQ(Level::floor, 0);
    wait(2);
    const float halfway = Level::lift->current;
    EXPECT_LT(halfway, 1);
    restart();
    EXPECT_EQ(Level::floor, 0);
    wait(1);
    EXPECT_LT(Level::lift->current, halfway);
}

TEST_F(Level29Test, TheKeyFromItsRoomOpensThePortalAndEitherLightEndsTheLevel) {
    start(29);
    tap(Level::item_portalKey);
    EXPECT_TRUE(solved(Quest::GetPortalKey));
    tapSlot(0);
    tap(Level::portalKeyHit);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
    EXPECT_TRUE(Level::item_portalKeyPlaced->visible && Level::prednji->visible && Level::zadnji->visible);
    EXPECT_TRUE(Level::Portal->usable);
    tap(Level::Portal);
    EXPECT_FALSE(CameraControls::hasLevelEnded());
    tap(Level::zadnji);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
}

TEST_F(Level29Test, TheNoteStoneSlidesAsideAndFreesTheSecondNote) {
    start(29);
    tap(Level::noteRock);
    EXPECT_TRUE(Level::note2->usable);
    wait(1.1f);
    EXPECT_EQ(Level::noteRock->current, 1);
}

Bytes levelBlock(float ride, float right, float left, int stop) {
    BinaryWriter writer;
    for (float value : {ride, right, left}) writer.writeFloat(value);
    writer.writeInt32(stop);
    return writer.bytes();
}

TEST_F(Level29Test, TheLevelsBlockKeepsItsTimersAndStopAndRefusesWhatTheGameCannotWrite) {
    start(29);
    Level::liftTimer = 12.5f;
    Level::waterfallRightSlowdownTimer = 3;
    Level::floor = 2;
    BinaryWriter writer;
    SaveBlock written(writer);
    Level::fields(written);
    EXPECT_EQ(writer.bytes(), levelBlock(12.5f, 3, -1, 2));

    Level::liftTimer = Level::waterfallRightSlowdownTimer = -1;
    Level::floor = 0;
    for (const Bytes& bad :
         {levelBlock(-1, -1, -1, 4), levelBlock(-1, -1, -1, -1), levelBlock(-3, -1, -1, 0), levelBlock(NAN, -1, -1, 0),
          levelBlock(-1, -0.5f, -1, 0), levelBlock(-1, -1, INFINITY, 0)}) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
        EXPECT_EQ(Level::floor, 0) << "a refused block leaves the level as its start made it";
        EXPECT_EQ(Level::liftTimer, -1);
    }
    const Bytes sound = levelBlock(-2, -1, 7, 3);
    BinaryReader reader(sound);
    SaveBlock block(reader);
    Level::fields(block);
    EXPECT_EQ(Level::liftTimer, -2);
    EXPECT_EQ(Level::waterfallLeftSlowdownTimer, 7);
    EXPECT_EQ(Level::floor, 3);
}

} // namespace
} // namespace tolvane
