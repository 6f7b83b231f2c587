#include "levels/episode4/121/Level121.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace tolvane {
namespace {

using Level = Level121;
using Items = Level121::Items;
using Quest = Level121::Quest;

/// The level's elements as its start leaves them, each on an object of its own.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        startRules();
        Level::arrange();
    }
    ~BareLevel() { clearStandIns(); }

    static int weightsShown() {
        int shown = 0;
        for (const ElementList* weights : {&Level::weightPlacedList, &Level::weightPlaced1_List,
                                           &Level::weightPlaced2_List, &Level::weightPlaced3_List})
            for (const Element* weight : *weights) shown += weight->visible;
        return shown;
    }
    /// Takes the four weights and puts one on each spot, each put down again after the tap that places it lifts it.
    static void weightsOnTheSpots() {
        for (Element* pickup : {Level::weightPickUp1, Level::weightPickUp2, Level::weightPickUp3, Level::weightPickUp4})
            tap(pickup);
        const Items weights[] = {Items::Weight1, Items::Weight2, Items::Weight3, Items::Weight4};
        for (std::size_t k = 0; k < 4; ++k) {
            use(weights[k], Level::weightResetTargetList[k]);
            tap(Level::weightResetTargetList[k]);
        }
    }
    /// Moves a weight from spot k onto pillar i.
    static void spotToPillar(std::size_t k, std::size_t i) {
        tap(Level::weightResetTargetList[k]);
        tap(Level::weightPillarTargetList[i]);
    }
    static void pressButton(std::size_t i) {
        tap(Level::doorLbuttonList[i]);
        run(0.6f);
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level121, TheFirstTwoWeightsCloseTheirQuestTogether) {
    BareLevel level;
    BareLevel::tap(Level::weightPickUp2);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::GetWeight1_GetWeight2));
    BareLevel::tap(Level::weightPickUp1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetWeight1_GetWeight2));
}

// The slider starts the spinner, and the left room opens 1.5 s later; the handle's other stops open the portal's door
// and the right room's, one door at a time.
TEST(Level121, TheSpinnersHandleOpensOneDoorAtEachStop) {
    BareLevel level;
    LevelBase::stateSet(Level::sliderHandle, 0.7f);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::spinner));
    EXPECT_FALSE(Level::zoomLroom->usable);
    BareLevel::run(1);
    EXPECT_TRUE(Level::zoomLroom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::DoorControlLeft));
    LevelBase::stateSet(Level::spinnerHandle, 0.6f);
    BareLevel::run(1);
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_FALSE(Level::zoomLroom->usable || Level::zoomRroom->usable);
    EXPECT_EQ(Level::doorTriL->direction, -1);
    EXPECT_EQ(Level::doorTriM->direction, 1);
    LevelBase::stateSet(Level::spinnerHandle, 0.9f);
    BareLevel::run(1);
    EXPECT_TRUE(Level::zoomRroom->usable && !Level::zoomPortal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::DoorControlRight) || LevelBase::isQuestOpen(Quest::DoorControlMiddle));
}

// A button turns its rotator a step from where it last arrived; back from step 0 goes round to the last step.
TEST(Level121, TheLockButtonsStepTheirRotatorsAndTheFourFiguresOpenTheDoor) {
    BareLevel level;
    Element* first = Level::doorLrotateList[0];
    BareLevel::pressButton(0);
    EXPECT_FLOAT_EQ(first->target, 2.0f / 3);
    BareLevel::pressButton(5);
    EXPECT_EQ(first->commited, 0);
    EXPECT_EQ(first->current, 0);
    // A button still in ignores a tap.
    BareLevel::tap(Level::doorLbuttonList[6]);
    BareLevel::tap(Level::doorLbuttonList[6]);
    BareLevel::run(0.6f);
    EXPECT_FLOAT_EQ(Level::doorLrotateList[1]->target, 0.25f);
    BareLevel::pressButton(1);

    // Figure 4: steps 0, 0, 0, 3, 1.
    BareLevel::pressButton(3);
    BareLevel::pressButton(9);
    EXPECT_TRUE(LevelBase::wasStamped(Level::pillarL4));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle4));
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorL));
    for (Element* pillar : {Level::pillarL1, Level::pillarL2, Level::pillarL3}) LevelBase::stampNow(pillar, 1, 0);
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorL));
    EXPECT_TRUE(Level::zoomLpillar->usable);
}

TEST(Level121, TheLockPillarsHeldInTheirOrderFreeTheThirdNote) {
    const std::vector<std::vector<int>> freeing{{2, 4, 1, 3}, {2, 2, 4, 4, 1, 3}, {2, 4, 1, 1, 3}};
    const std::vector<std::vector<int>> failing{{2, 4, 3, 1, 3}, {2, 4, 2, 1, 3}, {4, 1, 3}};
    for (bool frees : {true, false})
        for (const std::vector<int>& order : frees ? freeing : failing) {
            BareLevel level;
            for (int pillar : order) {
                Element* held = Level::pillarLList[std::size_t(pillar - 1)];
                held->focused = true;
                BareLevel::run(0.1f);
                held->focused = false;
                BareLevel::step();
            }
            EXPECT_EQ(Level::note3->usable, frees) << ::testing::PrintToString(order);
        }
}

// The right room: the values stand on their pillars in tenths, and the third solution opens the door.
TEST(Level121, TheWeightsSolveTheThreePuzzlesOfTheRightRoom) {
    BareLevel level;
    BareLevel::run(2);
    // Whole values divided as whole numbers would stand every pillar at 0.
    EXPECT_NEAR(Level::puzzleRpillar1->current, 0.7f, 0.01f);
    BareLevel::weightsOnTheSpots();
    EXPECT_EQ(BareLevel::weightsShown(), 4);
    EXPECT_EQ(Level::weightToSwap, nullptr);

    // Puzzle 1: heights 1, 1, 2.
    BareLevel::spotToPillar(0, 0);
    BareLevel::spotToPillar(1, 1);
    BareLevel::spotToPillar(2, 2);
    BareLevel::spotToPillar(3, 2);
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle1));
    EXPECT_EQ(Level::rightPuzzleCurrentPuzzle, 1);
    EXPECT_TRUE(allVisible(Level::weightPlacedList));
    EXPECT_EQ(BareLevel::weightsShown(), 4);

    // Puzzle 2: heights 2, 2, 0.
    BareLevel::spotToPillar(0, 0);
    BareLevel::spotToPillar(1, 0);
    BareLevel::spotToPillar(2, 1);
    BareLevel::spotToPillar(3, 1);
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle2));
    EXPECT_FLOAT_EQ(Level::doorRhintList[0]->target, 0.6666f);

    BareLevel::spotToPillar(0, 0);
    BareLevel::spotToPillar(1, 1);
    BareLevel::spotToPillar(2, 2);
    BareLevel::spotToPillar(3, 2);
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle3));
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorR));
    EXPECT_TRUE(Level::zoomRpillar->usable);
}

// The weight placed last is still lifted when the puzzle is solved. The reset must let it go, or the next tap on a
// pillar would show a fifth weight, and a sixth tap would write past the top of the stack.
TEST(Level121, TheResetDropsTheLiftedWeightSoNoWeightIsDoubled) {
    BareLevel level;
    for (Element* pickup : {Level::weightPickUp1, Level::weightPickUp2, Level::weightPickUp3, Level::weightPickUp4})
        BareLevel::tap(pickup);
    BareLevel::use(Items::Weight1, Level::weightPillarTargetList[0]);
    BareLevel::tap(Level::weightPillarTargetList[0]);
    BareLevel::use(Items::Weight2, Level::weightPillarTargetList[1]);
    BareLevel::tap(Level::weightPillarTargetList[1]);
    BareLevel::use(Items::Weight3, Level::weightPillarTargetList[2]);
    BareLevel::tap(Level::weightPillarTargetList[2]);
    BareLevel::use(Items::Weight4, Level::weightPillarTargetList[2]);
    ASSERT_EQ(Level::weightToSwap, Level::weightPlaced3_List[1]);
    BareLevel::run(1);
    EXPECT_EQ(Level::rightPuzzleCurrentPuzzle, 1);
    EXPECT_EQ(Level::weightToSwap, nullptr);
    for (int tap = 0; tap < 6; ++tap) BareLevel::tap(Level::weightPillarTargetList[0]);
    EXPECT_EQ(BareLevel::weightsShown(), 4);
}

// A full stack takes no fifth weight, neither from the slots nor lifted from a spot.
TEST(Level121, AFullStackTakesNoFifthWeight) {
    BareLevel level;
    for (Element* slot : Level::weightPlaced1_List) slot->visible = true;
    Level::weightPlaced1->visible = true;
    BareLevel::spotToPillar(0, 0);
    EXPECT_TRUE(Level::weightPlaced1->visible);
    BareLevel::tap(Level::weightPickUp1);
    BareLevel::use(Items::Weight1, Level::weightPillarTargetList[0]);
    EXPECT_TRUE(CameraControls::inventory[0].has_value());
    EXPECT_EQ(BareLevel::weightsShown(), 5);
}

TEST(Level121, TheChainOpensTheChestOnlyWithTheRightPillarAboveItsMark) {
    BareLevel level;
    Level::laserBeam0->laserHit = Level::CrystalL;
    Level::pillarR->current = Level::CrystalRRaised;
    BareLevel::run(0.5f);
    EXPECT_TRUE(Level::laserBeam1->visible);
    EXPECT_FALSE(Level::laserBeam2->visible);
    EXPECT_EQ(Level::CrystalR->direction, -3);
    EXPECT_FALSE(LevelBase::wasStamped(Level::portalKeyChest));
    Level::pillarR->current = 0.91f;
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalKeyChest));
    EXPECT_TRUE(Level::portalKeyPickUp->usable);
    BareLevel::run(1.5f);
    EXPECT_FALSE(Level::laserBeam0->visible || Level::laserBeam1->visible || Level::laserBeam2->visible);
    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::RaiseRecievers_LaserHit_GetPortalKey));
}

TEST(Level121, TwoTapsOnTheRubbleFreeTheSecondNote) {
    BareLevel level;
    BareLevel::tap(Level::Note2RubbleTarget);
    EXPECT_FALSE(Level::note2->usable);
    BareLevel::tap(Level::Note2RubbleTarget);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::Note2RubbleTarget->usable);
}

// Every sound fades out beyond where it is full: none is heard at full strength everywhere by mistake.
TEST(Level121, NoSoundIsFullFurtherThanItFades) {
    BareLevel level;
    Level::initSounds();
    for (const Binding& binding : Level::bindings) {
        const Element& element = **binding.field;
        for (const std::optional<Sound>* slot : {&element.soundSlide, &element.soundActivate, &element.soundLoop,
                                                 &element.soundHotspot, &element.soundCustom})
            if (*slot) {
                EXPECT_LE((*slot)->minDistance, (*slot)->maxDistance) << binding.path;
            }
    }
}

TEST(Level121, ALoadRestoresTheLiftedWeightAndRefusesADamagedBlock) {
    BareLevel level;
    const auto block = [](Element* lifted, Element* camera, int count, const ElementList& first, int puzzle, float time,
                          int note3) {
        BinaryWriter writer;
        SaveBlock out(writer);
        out.fields(lifted, camera, count);
        if (count != -1)
            for (const ElementList* stack :
                 {&first, &std::as_const(Level::weightPlaced2_List), &std::as_const(Level::weightPlaced3_List)})
                for (Element* member : *stack) out.field(member);
        out.fields(puzzle, time, note3);
        return writer.bytes();
    };
    const ElementList& own = Level::weightPlaced1_List;
    BareLevel::readBlock(block(Level::weightPlaced3_2, Level::camRpuzzle, 3, own, 2, 4.5f, 3));
    EXPECT_EQ(Level::weightToSwap, Level::weightPlaced3_2);
    EXPECT_EQ(Level::weightSwapCamera, Level::camRpuzzle);
    EXPECT_EQ(Level::rightPuzzleCurrentPuzzle, 2);
    EXPECT_EQ(Level::note3ColumnIndex, 3);
    EXPECT_EQ(BareLevel::writtenBlock(), block(Level::weightPlaced3_2, Level::camRpuzzle, 3, own, 2, 4.5f, 3));
    // Restored on another view than its own, the lifted weight goes down.
    BareLevel::step();
    EXPECT_EQ(Level::weightToSwap, nullptr);
    // A block without the stacks goes on with the fields after them.
    BareLevel::readBlock(block(nullptr, nullptr, -1, own, 1, -1, 0));
    EXPECT_EQ(Level::rightPuzzleCurrentPuzzle, 1);

    const ElementList other = Level::weightPlaced2_List;
    for (const Bytes& damaged : {block(Level::doorR, nullptr, 3, own, 0, -1, 0),
                                 block(nullptr, nullptr, 2, own, 0, -1, 0), block(nullptr, nullptr, 3, other, 0, -1, 0),
                                 block(nullptr, nullptr, 3, own, 3, -1, 0), block(nullptr, nullptr, 3, own, -1, -1, 0),
                                 block(nullptr, nullptr, 3, own, 0, -5, 0), block(nullptr, nullptr, 3, own, 0, -1, 4)})
        EXPECT_THROW(BareLevel::readBlock(damaged), DataError);
}

// The whole island by its rules, in the order of its hints: every quest closes, each once, and the portal leads out.
TEST(Level121, EveryQuestClosesInTheOrderOfItsHints) {
    BareLevel level;
    const auto closed = [](QuestName quest) { return !LevelBase::isQuestOpen(quest); };
    BareLevel::tap(Level::weightPickUp1);
    BareLevel::tap(Level::weightPickUp2);
    EXPECT_TRUE(closed(Quest::GetWeight1_GetWeight2));
    LevelBase::stateSet(Level::sliderHandle, 1);
    BareLevel::run(2);
    EXPECT_TRUE(closed(Quest::DoorControlLeft));
    BareLevel::tap(Level::weightPickUp3);
    EXPECT_TRUE(closed(Quest::GetWeight3));

    // Each figure from the one before, a button at a time: step back with buttons 1 to 5, on with 6 to 10.
    int steps[5] = {0, 0, 0, 0, 0};
    for (std::size_t figure = 0; figure < 4; ++figure) {
        for (std::size_t r = 0; r < 5; ++r)
            while (steps[r] != Level::leftPuzzleCorrect[figure][r]) {
                BareLevel::pressButton(r + 5);
                steps[r] = (steps[r] + 1) % Level::RotatorSteps[r];
            }
        BareLevel::run(1);
        EXPECT_TRUE(closed(Level::leftPuzzleQuests[figure]));
    }
    BareLevel::run(4);
    EXPECT_TRUE(Level::zoomLpillar->usable);
    for (int pillar : Level::note3Order) {
        Element* held = Level::pillarLList[std::size_t(pillar - 1)];
        held->focused = true;
        BareLevel::step();
        held->focused = false;
        BareLevel::step();
    }
    EXPECT_TRUE(Level::note3->usable);
    BareLevel::run(8);
    EXPECT_EQ(Level::pillarL1->direction, -1);

    LevelBase::stateSet(Level::spinnerHandle, 1);
    BareLevel::run(1);
    EXPECT_TRUE(closed(Quest::DoorControlRight));
    BareLevel::tap(Level::weightPickUp4);
    EXPECT_TRUE(closed(Quest::GetWeight4));
    const Items weights[] = {Items::Weight1, Items::Weight2, Items::Weight3, Items::Weight4};
    for (std::size_t k = 0; k < 4; ++k) {
        BareLevel::use(weights[k], Level::weightResetTargetList[k]);
        BareLevel::tap(Level::weightResetTargetList[k]);
    }
    const std::size_t heights[3][4] = {{0, 1, 2, 2}, {0, 0, 1, 1}, {0, 1, 2, 2}};
    for (std::size_t p = 0; p < 3; ++p) {
        for (std::size_t k = 0; k < 4; ++k) BareLevel::spotToPillar(k, heights[p][k]);
        BareLevel::run(1);
        EXPECT_TRUE(closed(Level::rightPuzzleQuests[p]));
    }
    EXPECT_TRUE(Level::zoomRpillar->usable);

    // The winches raise the pillars; the beam on the left crystal, with the right one up, opens the chest.
    Level::pillarL->current = Level::pillarR->current = 1;
    Level::laserBeam0->laserHit = Level::CrystalL;
    BareLevel::run(3);
    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_TRUE(closed(Quest::RaiseRecievers_LaserHit_GetPortalKey));
    LevelBase::stateSet(Level::spinnerHandle, 0.5f);
    BareLevel::run(1);
    EXPECT_TRUE(closed(Quest::DoorControlMiddle));
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_TRUE(LevelBase::openQuests.empty());
    EXPECT_TRUE(Level::portal->usable);
}

} // namespace
} // namespace tolvane
