#include "levels/episode5/150/Level150.h"
#include "core/LevelData.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level150;
using Items = Level150::Items;
using Quest = Level150::Quest;

/// The level's elements as its start leaves them, each on an object of its own, the player in the first view.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(150);
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static void give(Items item) { ASSERT_TRUE(CameraControls::takeItem(item)); }
    static bool holds(Items item) {
        for (const auto& slot : CameraControls::inventory)
            if (slot && slot->itemId == int(item)) return true;
        return false;
    }
    /// Presses a button and lets its press and return run out.
    static void press(Element* button) {
        tap(button);
        run(0.6f);
    }
    /// Drags the handle to a rest and lets it settle there.
    static void handleTo(float value) {
        drag(Level::I2Handle, {0, (value - Level::I2Handle->commited) / -0.4f});
        run(0.1f);
    }
    static void placeGear() {
        give(Items::Gear);
        use(Items::Gear, Level::GearTarget);
    }
    /// A mover button pressed, and the mover given time to arrive.
    static void mover(Element* button) {
        tap(button);
        run(1.2f);
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level150, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 396u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "Lever2PlaceTarget"},
        {1, "Symbol1_12"},
        {13, "Symbol1_00"},
        {24, "IslandSmall"},
        {43, "IslandSmall.A3PlatformFrame.A3Platform.A3Slab.A3Screen_2.A3Tile26"},
        {83, "IslandSmall.A3PlatformFrame.A3Platform.A3Slab.A3Screen_0.A3Tile00"},
        {139, "IslandBig"},
        {249, "IslandBig.RoomBig.001.wall3"},
        {250, "IslandBig.RoomBig"},
        {298, "IslandBig.PuzzleSlabI2.PuzzleSlabDoorR.keyBase2.key2Placed"},
        {343, "camMain"},
        {360, "Lever_base.Lever"},
        {395, "barrel22.barrel22_8A"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::wall3, CameraControls::elements[249]);
    const auto endsIn = [](const ElementList& list, std::vector<std::string_view> names) {
        if (list.size() != names.size()) return false;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i]->gameObject->name.ends_with(std::string(".") + std::string(names[i]))) return false;
        return true;
    };
    EXPECT_TRUE(endsIn(Level::B1TileStickList, {"B1TileStick00", "B1TileStick01", "B1TileStick02", "B1TileStick03",
                                                "B1TileStick06", "B1TileStick07", "B1TileStick08", "B1TileStick09"}));
    EXPECT_TRUE(endsIn(Level::I3Button_List, {"I3Button_0", "I3Button_1", "I3Button_2"}));
    EXPECT_EQ(Level::A3TileList.front(), CameraControls::elements[83]);
    EXPECT_EQ(Level::A3TileList.back(), CameraControls::elements[43]);
    EXPECT_EQ(Level::A2ButtonList[9]->gameObject->name, "IslandBig.A2Frame.A2Platform.A2Slab.A2Screen_1.A2Button09");
    const std::pair<const ElementList*, std::size_t> sizes[] = {
        {&Level::A1ButtonList, 8},     {&Level::A1HighlightList, 8}, {&Level::A2TileList, 18},
        {&Level::A3ButtonList, 27},    {&Level::B2TileStickList, 8}, {&Level::B3TileStickList, 12},
        {&Level::B3TileTargetList, 4}, {&Level::A1Rotator_List, 1},  {&Level::A2RotatorList, 1},
    };
    for (const auto& [list, size] : sizes) EXPECT_EQ(list->size(), size);
}

TEST(Level150, TheStartOpensEveryQuestAndLocksWhatTheStoryOpens) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    for (Element* locked : {Level::zoomA1, Level::zoomInsideSmall, Level::zoomEntranceBig, Level::zoomInsideBig,
                            Level::zoomB3, Level::PortalKeyPickUp, Level::keyPickup, Level::key2Pickup,
                            Level::Lever2PickUp, Level::GearPickUp, Level::I2Handle, Level::note1, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->name;
    EXPECT_TRUE(Level::MachettePickUp->usable);
    for (Element* hidden : {Level::PortalKeyPlaced, Level::key1Placed, Level::key2Placed, Level::Lever2Placed,
                            Level::GearPlaced, Level::I3Gear_0note3, Level::B3TileStick05, Level::B1TileStick09})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    EXPECT_FLOAT_EQ(Level::GearMover->current, 0.5f);
    EXPECT_FLOAT_EQ(Level::I2Handle->commited, 0.5f);
    EXPECT_EQ(Level::gearDirection, 1);
    EXPECT_EQ(Level::GearPlaced->repeatMode, RepeatMode::Repeat);
    EXPECT_EQ(Level::A3Slab->axis, Vec3::forward);
    EXPECT_EQ(Level::I3Gear_1->axis, Vec3::left);
    EXPECT_FLOAT_EQ(Level::A2Tile05->animateMaterialTo, -0.7f);
    EXPECT_FLOAT_EQ(Level::I3Button_2->animateMaterialTo, 1);
}

// The placed lever raises the small island with it; the big island's lever answers only once its base has risen.
TEST(Level150, TheLeversRaiseTheirIslandsAndTheWaysFollow) {
    BareLevel level;
    BareLevel::step();
    EXPECT_TRUE(Level::zoomWeeds->usable);
    BareLevel::give(Items::Lever);
    BareLevel::use(Items::Lever, Level::zoomCross); // anywhere else it stays in hand
    EXPECT_TRUE(BareLevel::holds(Items::Lever));
    BareLevel::use(Items::Lever, Level::Lever2PlaceTarget);
    EXPECT_FALSE(BareLevel::holds(Items::Lever));
    EXPECT_TRUE(Level::Lever2Placed->visible);
    EXPECT_FALSE(Level::Lever2PlaceTarget->visible);

    BareLevel::drag(Level::Lever2Placed, {-1, 0}); // 0.4 of the way: back it swings
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::IslandSmall->current, 0);
    BareLevel::drag(Level::Lever2Placed, {-1.5f, 0}); // 0.6: on it swings, at twice its travel a second
    BareLevel::run(0.15f);
    EXPECT_GT(Level::IslandSmall->current, 0.6f);
    EXPECT_LT(Level::IslandSmall->current, 1);
    EXPECT_FALSE(Level::zoomWeeds->usable);
    EXPECT_FALSE(Level::zoomInsideSmall->usable);
    BareLevel::run(0.2f);
    EXPECT_FLOAT_EQ(Level::IslandSmall->current, 1);
    EXPECT_TRUE(Level::zoomInsideSmall->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceLever_RaiseLeftIsland));
    BareLevel::drag(Level::Lever2Placed, {2.5f, 0});
    BareLevel::run(0.1f);
    EXPECT_TRUE(Level::zoomWeeds->usable) << "lowered again, the island is walked onto by sea";

    BareLevel::drag(Level::Lever, {-2.5f, 0});
    BareLevel::step();
    EXPECT_FLOAT_EQ(Level::IslandBig->current, 0) << "the lever's base is still down";
    LevelBase::stateSet(Level::Lever_base, 1);
    BareLevel::drag(Level::Lever, {-2.5f, 0});
    BareLevel::step();
    EXPECT_FLOAT_EQ(Level::IslandBig->current, 1);
    EXPECT_TRUE(Level::zoomEntranceBig->usable);
    EXPECT_FALSE(Level::zoomBigIsland->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::RaiseRightIsland));
}

TEST(Level150, TheMacheteClearsTheGrassInTwoCutsAndIsKept) {
    BareLevel level;
    BareLevel::tap(Level::MachettePickUp);
    ASSERT_TRUE(BareLevel::holds(Items::Machette));
    BareLevel::use(Items::Machette, Level::GrassCutterTarget);
    EXPECT_FALSE(Level::CuttinGrass2->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::CuttinGrass1));
    EXPECT_TRUE(Level::CuttinGrass4->visible);
    EXPECT_FALSE(Level::zoomA1->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::GetMachette_UseMachette));
    BareLevel::use(Items::Machette, Level::GrassCutterTarget);
    EXPECT_FALSE(Level::CuttinGrass4->visible);
    EXPECT_TRUE(Level::zoomA1->usable);
    EXPECT_FALSE(Level::GrassCutterTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetMachette_UseMachette));
    EXPECT_TRUE(BareLevel::holds(Items::Machette));
}

/// The buttons to press on a slab for each way of solving it, by their places in its list.
struct SlabCase {
    Level::PatternSlab (*slab)();
    std::vector<int> lit, dark;
};
const SlabCase slabCases[] = {
    {Level::slabA1, {1, 2, 3, 4, 5, 7}, {0, 6}},
    {Level::slabA2, {1, 2, 3, 4, 5, 6, 9, 12, 13, 14, 16, 17}, {0, 7, 8, 10, 11, 15}},
    {Level::slabA3,
     {1, 2, 3, 4, 6, 8, 9, 11, 12, 13, 16, 17, 18, 19, 22, 23, 24, 26},
     {0, 5, 7, 10, 14, 15, 20, 21, 25}},
};

std::vector<int> pressedAt(std::size_t count, const std::vector<int>& pressed) {
    std::vector<int> pattern(count, 0);
    for (const int button : pressed) pattern[std::size_t(button)] = 1;
    return pattern;
}

// The tiles show their buttons through the slab's table; the pattern or its negative raises the platform, whose reward
// can be taken only once it is up, and the buttons are spent.
TEST(Level150, EachSlabRisesOnItsPatternOrItsNegative) {
    for (std::size_t which = 0; which < std::size(slabCases); ++which) {
        for (const bool negative : {false, true}) {
            SCOPED_TRACE(testing::Message() << "slab " << which + 1 << (negative ? " dark" : " lit"));
            BareLevel level;
            const Level::PatternSlab slab = slabCases[which].slab();
            const std::vector<int>& pressed = negative ? slabCases[which].dark : slabCases[which].lit;
            std::vector<int> almost = pressed;
            almost.pop_back();
            BareLevel::setButtons(slab.buttons, pressedAt(slab.buttons.size(), almost));
            BareLevel::step();
            EXPECT_FALSE(LevelBase::wasStamped(slab.platform)) << "one button short";
            BareLevel::setButtons(slab.buttons, pressedAt(slab.buttons.size(), pressed));
            BareLevel::step();
            ASSERT_TRUE(LevelBase::wasStamped(slab.platform));
            for (std::size_t tile = 0; tile < slab.tiles.size(); ++tile)
                EXPECT_FLOAT_EQ(slab.tiles[tile]->current, slab.buttons[std::size_t(slab.buttonOfTile[tile])]->current);
            EXPECT_EQ(slab.pillar && LevelBase::wasStamped(slab.pillar), which == 2);
            EXPECT_FALSE(slab.reward->usable) << "the platform is still rising";
            BareLevel::run(1.6f);
            EXPECT_TRUE(slab.reward->usable);
            const float before = slab.buttons[0]->current;
            BareLevel::tap(slab.buttons[0]);
            BareLevel::run(0.3f);
            EXPECT_FLOAT_EQ(slab.buttons[0]->current, before) << "a risen slab's buttons are spent";
        }
    }
}

// A slab turns by its handle and, let go between rests, on to the nearest one; its angle plays no part in the check.
TEST(Level150, ASlabLetGoTurnsOnToItsNearestRest) {
    BareLevel level;
    BareLevel::drag(Level::A3Rotator0, {1, 0}); // a fifth of a turn: nearest the third
    BareLevel::run(0.5f);
    EXPECT_NEAR(Level::A3Slab->current, 1.0f / 3, 1e-5f);
    BareLevel::drag(Level::A1Rotator_0, {-1.5f, 0}); // 0.7 back, wrapping: nearest the half turn
    BareLevel::run(0.5f);
    EXPECT_NEAR(Level::A1Slab->current, 0.5f, 1e-5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::A1Platform));
}

// Either key fits either hole, one key to a hole; the doors open after the second and free the handle.
TEST(Level150, TwoKeysInTheTwoHolesOpenTheDoors) {
    for (const bool firstHoleFirst : {true, false}) {
        SCOPED_TRACE(firstHoleFirst ? "first hole first" : "second hole first");
        BareLevel level;
        BareLevel::give(Items::Key2);
        BareLevel::give(Items::Key1);
        Element* first = firstHoleFirst ? Level::keyBase1 : Level::keyBase2;
        Element* second = firstHoleFirst ? Level::keyBase2 : Level::keyBase1;
        BareLevel::use(Items::Key2, first);
        EXPECT_FALSE(BareLevel::holds(Items::Key2));
        EXPECT_EQ(Level::key1Placed->visible, firstHoleFirst);
        EXPECT_EQ(Level::key2Placed->visible, !firstHoleFirst);
        BareLevel::use(Items::Key1, first);
        EXPECT_TRUE(BareLevel::holds(Items::Key1)) << "the hole is taken";
        EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzleSlabDoorL));
        EXPECT_FALSE(Level::I2Handle->usable);
        BareLevel::use(Items::Key1, second);
        EXPECT_FALSE(BareLevel::holds(Items::Key1));
        EXPECT_TRUE(Level::key1Placed->visible && Level::key2Placed->visible);
        EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleSlabDoorL) && LevelBase::wasStamped(Level::PuzzleSlabDoorR));
        EXPECT_FLOAT_EQ(Level::PuzzleSlabDoorL->delay, 0.5f);
        EXPECT_TRUE(Level::I2Handle->usable);
    }
}

// The handle must go up, down, part way up, down and up; a full pull where part of one is wanted starts over.
TEST(Level150, TheHandleFreesTheLeverOnItsSequence) {
    struct Case {
        std::vector<float> rests;
        bool frees;
    };
    const Case cases[] = {
        {{std::begin(Level::handleRests), std::end(Level::handleRests)}, true},
        {{1, 0, 1, 0, 1}, false},
        {{1, 0, 1, 0, 0.5f, 0, 1}, true}, // the full pull started over, and counted as its first step
        {{0, 1, 0, 0.5f, 0}, false},
    };
    for (const Case& test : cases) {
        BareLevel level;
        Level::I2Handle->usable = true;
        for (const float rest : test.rests) BareLevel::handleTo(rest);
        BareLevel::run(0.5f);
        EXPECT_EQ(Level::Lever2PickUp->usable, test.frees) << testing::PrintToString(test.rests);
        EXPECT_EQ(LevelBase::wasStamped(Level::LeverFrameHatch), test.frees);
    }
}

// Let go between rests, the handle slides to the nearest; a pass above 0.1 on the way counts as part of a pull.
TEST(Level150, TheHandleSlidesToItsNearestRest) {
    BareLevel level;
    Level::I2Handle->usable = true;
    BareLevel::handleTo(1);
    BareLevel::handleTo(0);
    ASSERT_EQ(Level::handlePuzzlePhase, 2);
    BareLevel::drag(Level::I2Handle, {0, -0.3f / 0.4f}); // to 0.3, and let go
    BareLevel::run(0.2f);
    EXPECT_EQ(Level::handlePuzzlePhase, 3);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::I2Handle->current, 0.5f);
}

// Before the gear is placed the buttons still move the mover and turn the gear the other way, and nothing follows.
TEST(Level150, TheMoverAnswersBeforeTheGearIsPlaced) {
    BareLevel level;
    BareLevel::mover(Level::I3Button_0);
    EXPECT_FLOAT_EQ(Level::moverCurrent, 1);
    EXPECT_FLOAT_EQ(Level::GearMover->current, 1);
    BareLevel::mover(Level::I3Button_0);
    EXPECT_FLOAT_EQ(Level::moverCurrent, 1) << "at the top, a press up only presses";
    BareLevel::mover(Level::I3Button_1);
    EXPECT_EQ(Level::gearDirection, -1);
    EXPECT_FLOAT_EQ(Level::I3Gear_0->current, 0);
    EXPECT_EQ(Level::gearPuzzlePhase, 0);
    for (int step = 0; step < 3; ++step) BareLevel::mover(Level::I3Button_2);
    EXPECT_FLOAT_EQ(Level::moverCurrent, 0);
    EXPECT_FLOAT_EQ(Level::GearMover->current, 0);
}

// Placed, the gear drives the wheel at the end where the mover stands; visiting the top and the bottom in the right
// directions lifts the big island's lever base, once.
TEST(Level150, TheGearsRoutesLiftTheLeverBaseOnce) {
    BareLevel level;
    BareLevel::placeGear();
    EXPECT_TRUE(Level::GearPlaced->visible);
    EXPECT_FALSE(Level::GearTarget->usable);
    // Up, reversed at the top, down: no route.
    BareLevel::mover(Level::I3Button_0);
    EXPECT_EQ(Level::gearPuzzlePhase, 4);
    EXPECT_FLOAT_EQ(Level::I3Gear_0->current, Level::GearPlaced->current);
    BareLevel::mover(Level::I3Button_1);
    EXPECT_EQ(Level::gearPuzzlePhase, 1);
    BareLevel::mover(Level::I3Button_2);
    BareLevel::mover(Level::I3Button_2);
    EXPECT_EQ(Level::gearPuzzlePhase, 0);
    EXPECT_FLOAT_EQ(Level::I3Gear_1->current, Level::GearPlaced->current);
    const float upper = Level::I3Gear_0->current;
    BareLevel::mover(Level::I3Button_0);
    EXPECT_FLOAT_EQ(Level::I3Gear_0->current, upper) << "in the middle neither wheel follows";
    // Top backwards, reversed in the middle, bottom and top forwards.
    BareLevel::mover(Level::I3Button_0);
    ASSERT_EQ(Level::gearPuzzlePhase, 1);
    BareLevel::mover(Level::I3Button_2);
    BareLevel::mover(Level::I3Button_1);
    BareLevel::mover(Level::I3Button_2);
    EXPECT_EQ(Level::gearPuzzlePhase, 2);
    EXPECT_FALSE(LevelBase::wasStamped(Level::Lever_base));
    BareLevel::mover(Level::I3Button_0);
    BareLevel::mover(Level::I3Button_0);
    EXPECT_EQ(Level::gearPuzzlePhase, 4);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Lever_base));
    EXPECT_FLOAT_EQ(Level::Lever_base->delay, 1);
    EXPECT_TRUE(controller::isCloseUpRequested());
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceGear_SolveGearPuzzle));

    // The other route walked afterwards passes the last step again, and the base, already up, is not shown again.
    controller::resetCameraEffects();
    BareLevel::run(2);
    BareLevel::mover(Level::I3Button_2);
    BareLevel::mover(Level::I3Button_1);
    BareLevel::mover(Level::I3Button_2);
    EXPECT_EQ(Level::gearPuzzlePhase, 5);
    BareLevel::mover(Level::I3Button_0);
    BareLevel::mover(Level::I3Button_0);
    // Through the last step and on: turning backwards at the top starts the count over.
    EXPECT_EQ(Level::gearPuzzlePhase, 1);
    EXPECT_FALSE(controller::isCloseUpRequested());
}

// Once the base is up, the wheels' marks show; both wheels at their marks open the door before the third page.
TEST(Level150, TheWheelsAtTheirMarksOpenTheThirdPage) {
    struct Case {
        float lower, upper;
        bool opens;
    };
    const Case cases[] = {
        {0.02f, 0.5f, true}, {0.97f, 0.58f, true}, {0.06f, 0.5f, false}, {0, 0.48f, false}, {0, 0.6f, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.lower << ", " << test.upper);
        BareLevel level;
        LevelBase::stateSet(Level::I3Gear_1, test.lower);
        LevelBase::stateSet(Level::I3Gear_0, test.upper);
        BareLevel::step();
        EXPECT_FALSE(LevelBase::wasStamped(Level::I3PanelNote3Door)) << "no marks before the base is up";
        LevelBase::stateSet(Level::Lever_base, 1);
        BareLevel::step();
        EXPECT_TRUE(Level::I3Gear_0note3->visible && Level::I3Gear_1note3->visible);
        BareLevel::step();
        EXPECT_EQ(LevelBase::wasStamped(Level::I3PanelNote3Door), test.opens);
        EXPECT_EQ(Level::note3->usable, test.opens);
    }
}

/// Taps on a stick panel's targets from phase 0, and the sticks that then show, by their places in its list.
struct StickCase {
    Level::StickPanel (*panel)();
    std::vector<int> taps;
    std::vector<int> shown;
};
const StickCase stickCases[] = {
    {Level::panelB1, {0, 0, 1, 1, 2, 2, 3, 3}, {0, 1, 2, 3, 4, 5, 6, 7}},
    {Level::panelB2, {0, 0, 1, 2, 2, 3}, {0, 1, 3, 4, 5, 6}},
    {Level::panelB3, {0, 1, 1, 3, 2, 2}, {1, 3, 5, 6, 8, 10}},
};

// Each panel's taps solve it, open what it locks, and spend its targets; the reset then hides the sticks but takes
// back nothing.
TEST(Level150, EachStickPanelOpensOnItsPattern) {
    for (std::size_t which = 0; which < std::size(stickCases); ++which) {
        SCOPED_TRACE(testing::Message() << "panel " << which + 1);
        BareLevel level;
        const StickCase& test = stickCases[which];
        const Level::StickPanel panel = test.panel();
        for (const int target : test.taps) BareLevel::tap(panel.targets[std::size_t(target)]);
        for (std::size_t stick = 0; stick < panel.sticks.size(); ++stick)
            EXPECT_EQ(panel.sticks[stick]->visible, std::ranges::count(test.shown, int(stick)) == 1) << stick;
        BareLevel::step();
        EXPECT_TRUE(LevelBase::wasStamped(panel.lock));
        const int phase = panel.phase;
        BareLevel::tap(panel.targets[0]);
        EXPECT_EQ(panel.phase, phase) << "a solved panel's targets are spent";
        BareLevel::press(panel.reset);
        EXPECT_FALSE(std::ranges::any_of(panel.sticks, [](const Element* stick) { return stick->visible; }));
        EXPECT_EQ(panel.phase, 0);
        EXPECT_TRUE(LevelBase::wasStamped(panel.lock));
    }
    BareLevel level;
    for (const StickCase& test : stickCases)
        for (const int target : test.taps) BareLevel::tap(test.panel().targets[std::size_t(target)]);
    BareLevel::step();
    EXPECT_TRUE(Level::zoomInsideBig->usable);
    EXPECT_TRUE(Level::zoomB3->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3SlabDoorR));
    EXPECT_TRUE(Level::PortalKeyPickUp->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1) || LevelBase::isQuestOpen(Quest::SolvePuzzleB2));
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleB3_GetPortalKey)) << "it closes as the key is taken";
}

// A tap on a shown stick's target wastes a step; only the reset takes a stick back.
TEST(Level150, AWastedTapNeedsTheReset) {
    BareLevel level;
    for (const int target : {0, 0, 0, 1, 2, 2, 3}) BareLevel::tap(Level::B2TileTargetList[std::size_t(target)]);
    BareLevel::step();
    EXPECT_TRUE(Level::B2TileStickList[2]->visible) << "the wasted step shows the second target's first stick";
    for (const int target : {0, 1, 2, 3, 1}) BareLevel::tap(Level::B2TileTargetList[std::size_t(target)]);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::B3SlabDoorL));
    BareLevel::press(Level::B2Button);
    for (const int target : {0, 0, 1, 2, 2, 3}) BareLevel::tap(Level::B2TileTargetList[std::size_t(target)]);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3SlabDoorL));
}

// The heap and the stones give way at a touch; the second page is free once both stones are.
TEST(Level150, TheHeapAndTheStonesUncoverTheirPages) {
    BareLevel level;
    Level::note1Heap->focused = true;
    BareLevel::step();
    Level::note1Heap->focused = false;
    EXPECT_TRUE(Level::note1->usable);
    EXPECT_FALSE(Level::note1Heap->usable);
    Level::note2Break1->focused = true;
    BareLevel::step();
    Level::note2Break1->focused = false;
    EXPECT_FALSE(Level::note2->usable);
    Level::note2Break0->focused = true;
    BareLevel::step();
    Level::note2Break0->focused = false;
    EXPECT_TRUE(Level::note2->usable);
}

TEST(Level150, TheKeyLightsThePortal) {
    BareLevel level;
    LevelBase::portalParticles = &SceneObject::create("PortalParticlesT5");
    LevelBase::portalParticles->setActive(false);
    Level::PortalKeyPickUp->usable = true;
    BareLevel::tap(Level::PortalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB3_GetPortalKey));
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    BareLevel::expectThePortalLitByItsKey();
}

// A save in the middle of the gear, the handle and a stick panel goes on where it stood.
TEST(Level150, ARestoreGoesOnWhereThePlayWas) {
    Bytes saved;
    {
        BareLevel level;
        Level::I2Handle->usable = true;
        BareLevel::handleTo(1);
        BareLevel::handleTo(0);
        BareLevel::tap(Level::B3TileTarget2);
        BareLevel::placeGear();
        BareLevel::mover(Level::I3Button_1);
        BareLevel::mover(Level::I3Button_0);
        ASSERT_EQ(Level::gearPuzzlePhase, 1);
        saved = BareLevel::writtenBlock();
    }
    EXPECT_EQ(saved.size(), 28u);
    BareLevel level;
    BareLevel::readBlock(saved);
    EXPECT_FLOAT_EQ(Level::moverCurrent, 1);
    EXPECT_EQ(Level::gearDirection, -1);
    EXPECT_EQ(Level::gearPuzzlePhase, 1);
    EXPECT_EQ(Level::handlePuzzlePhase, 2);
    EXPECT_EQ(Level::phaseB3, 1);
    BareLevel::tap(Level::B3TileTarget1);
    EXPECT_TRUE(Level::B3TileStick05->visible) << "the third stick of the second target";
}

TEST(Level150, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    ASSERT_EQ(sound.size(), 28u);
    const Bytes damaged[] = {
        withValueAt(sound, 0, 0.25f), withValueAt(sound, 4, 2),
        withValueAt(sound, 8, -1),    withValueAt(sound, 12, 3),
        withValueAt(sound, 16, 6),    withValueAt(sound, 20, 0),
        withValueAt(sound, 24, 6),    Bytes(sound.begin(), sound.end() - 1),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
