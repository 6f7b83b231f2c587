/*
 * Drives the logic of Level27 through simulated taps, drags and frames and checks the level's
 * static state after them. One fixture binds the level to plain boxes and covers slots, handle
 * puzzles, crossbow, cameras and the saved block; the other starts the level as built and checks
 * the aim of the bolt alone. Tests put state in place by taps or by writing handles and slot rows
 * directly, then step a frame, because the level looks at its puzzles as frames run. Level state
 * is static and shared by all helpers, so each test begins by starting level 27 afresh.
 */
#include "levels/episode2/27/Level27.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "levels/episode2/27/Scene27.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/LevelTest.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

using Level = Level27;
using Quest = Level27::Quest;

/// The ravine's logic on stand-in boxes: every bound object a small box on a wall in front of the views, which all
/// stand at the origin and look at it. The bolt and the target stand apart from it, and a test puts the target where
/// it wants it along the bolt's line.
class Level27Test : public LevelTest {
protected:
    static constexpr Vec3 BoltAt{0, -14, 40};

    Level27Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        standOnAWall(Level::bindings,
                     {.perRow = 20, .pitch = 1.5f, .rowPitch = 1.5f, .top = 12, .distance = 40, .size = 0.9f},
                     [this](const std::string& path, const std::string& name, Vec3 parent) -> std::optional<Vec3> {
                         // Objects other than these two return no place of their own and stay on
                         // the wall. The target begins 20 units from the bolt, the distance the
                         // crossbow test finds out of reach for a bolt at rest, so frames stepped
                         // in other tests do not strike it.
                         if (name != "crossbowArrow" && name != "Target") return std::nullopt;
                         const Vec3 at = name == "Target" ? BoltAt + Vec3{0, 20, 0} : BoltAt;
                         // The box is placed relative to its parent, hence the subtraction, while
                         // the position returned is the one before it.
                         addBox(path, at - parent, {0.9f, 0.9f, 0.9f});
                         return at;
                     });
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
        saveVersion = 0;
    }

    // Solved means no longer open, so a quest that was never opened would pass as well; the
    // fresh-start test pins the number of open quests at 15.
    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    // Blocks share one item id, so this counts them without telling them apart; a test that cares
    // which block it holds compares sceneItem.
    static int blocksInHand() {
        return int(std::ranges::count_if(CameraControls::inventory, [](const std::optional<Item>& item) {
            return item && item->itemId == int(Level::Items::BlockKey);
        }));
    }
    static void selectABlock() {
        // The search runs from slot 0 and stops at the first block, so with two in hand the one in
        // the lower slot is used.
        for (int slot = 0; slot < int(CameraControls::inventory.size()); ++slot) {
            const auto& item = CameraControls::inventory[std::size_t(slot)];
            if (item && item->itemId == int(Level::Items::BlockKey)) return tapSlot(slot);
        }
        // FAIL ends this helper only. The caller runs on, so setBlock would still tap the slot,
        // and the first failure reported is the one to read.
        FAIL() << "no block in hand";
    }
    /// Takes a block from the scene, selects it, and sets it in the slot.
    static void setBlock(Element* slot) {
        // The block comes out of the hand, so a test must first have tapped an item_keyPiece.
        selectABlock();
        tap(slot);
    }
    /// The handles at rest at these values.
    static void lay(const ElementList& handles, std::initializer_list<float> values) {
        // Values go to the handles in list order, and handles beyond the last value keep theirs.
        // There must be no more values than handles, since the index is not checked.
        std::size_t i = 0;
        for (float value : values) stateSet(handles[i++], value, true);
    }
    static void layStops(const ElementList& handles, std::span<const int> stops, const Hotspots& on) {
        // A stop is an index into the hotspots, not a handle value: stop 2 lays the handle at
        // on[2].position. The hotspots must therefore be those the puzzle itself uses, or the same
        // number means another place.
        for (std::size_t i = 0; i < stops.size(); ++i) stateSet(handles[i], on[std::size_t(stops[i])].position, true);
    }
};

TEST_F(Level27Test, TheBindingsFillTheTableInTheirOrderAndTheListsByNumber) {
    start(27);
    const auto elements = CameraControls::registeredElements();
    // The order of this table matters beyond the test: the saved block stores elements as indices
    // into it, so an element added or moved shifts the numbers behind it. The first, the last and
    // number 199 are pinned to catch that.
    ASSERT_EQ(elements.size(), 293u);
    EXPECT_EQ(elements.front(), Level::bridge3);
    EXPECT_EQ(elements.back()->name, "pot41_3");
    EXPECT_EQ(elements[199], Level::camMain);
    EXPECT_EQ(Level::bridgeList, (ElementList{Level::bridge1, Level::bridge2, Level::bridge3}));
    ASSERT_EQ(Level::arrowpieceList.size(), 25u);
    // The numbering skips 4, so from index 3 on an index no longer equals the piece's number less
    // one: index 2 is piece 3, index 3 is piece 5.
    EXPECT_TRUE(Level::arrowpieceList[2]->name.ends_with(".arrowpiece3"));
    EXPECT_TRUE(Level::arrowpieceList[3]->name.ends_with(".arrowpiece5"));
    EXPECT_EQ(Level::potList.size(), 11u);
    EXPECT_EQ(Level::pot41_List, (ElementList{Level::pot41_1, Level::pot41_2, Level::pot41_3}));
    EXPECT_EQ(Level::item_s3PlacedKey5->name, "empHold2.holder.item_s3PlacedKey5");
    EXPECT_EQ(Level::crossbowArrow->name, "empCrossbowRotator.crossbowRotator.crossbowRotatorUpDown.crossbowArrow");
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(Level::item_s1PlacedKeyList[k]->name.ends_with("item_s1PlacedKey" + std::to_string(k + 1)));
        EXPECT_TRUE(Level::bridgeSpinnerList[k]->name.ends_with("bridgeSpinner" + std::to_string(k + 1)));
    }
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level27Test, AFreshStartHasTheThirdBlockInTheKeyStoneAndWritesTheBlockThatTheGameReadsBack) {
    start(27);
    // The last slot counts as filled although no placed block shows below. What rests there is
    // item_keyPiece3 itself, and taking it frees the slot.
    EXPECT_EQ(Level::blockSlotsUp2, (Level::SlotRow{-1, -1, -1, -1, -1, -1, 1}));
    for (const ElementList* placed : {&Level::item_s1PlacedKeyList, &Level::item_s2PlacedKeyList,
                                      &Level::item_s3PlacedKeyList, &Level::item_rotatorPlacedList})
        EXPECT_TRUE(std::ranges::none_of(*placed, [](const Element* e) { return e->visible; }));
    EXPECT_EQ(LevelBase::openQuests.size(), 15u);

    // The expected bytes are written out by hand, field by field, so a change in the order, width
    // or start value of a field shows here even if reading and writing still agree with each
    // other.
    BinaryWriter expected;
    expected.writeFloat(0);
    expected.writeFloat(0);
    expected.writeInt32(6);
    for (int value : {0, 5, 9, 3, 4, 5}) expected.writeInt32(value);
    // Each row carries its length before its slots. Row 0 is blockSlotsDown and row 2 is
    // blockSlotsUp2, the one row with a filled slot at the start.
    for (int row = 0; row < 4; ++row) {
        expected.writeInt32(7);
        for (int slot = 0; slot < 7; ++slot) expected.writeInt32(row == 2 && slot == 6 ? 1 : -1);
    }
    expected.writeBool(false);
    expected.writeInt32(0);
    // The camera is saved as its index in the registered table, so the number is looked up here
    // instead of written as a constant.
    expected.writeInt32(int(std::ranges::find(CameraControls::registeredElements(), Level::camAction1) -
                            CameraControls::registeredElements().begin()));
    expected.writeBool(false);
    for (int k = 0; k < 2 + 4 + 3 + 3; ++k) expected.writeFloat(0);
    // The last float is dTakeItems, at -1 while no batch waits, and the count after it is the
    // length of itemsToTake.
    expected.writeFloat(-1);
    expected.writeInt32(0);
    EXPECT_EQ(writtenBlock<Level>(), expected.bytes());
}

TEST_F(Level27Test, ABridgeOpensOnlyForItsOwnFigureAndItsBlocksComeBackOnce) {
    start(27);
    tap(Level::item_keyPiece1);
    tap(Level::item_keyPiece3);
    EXPECT_TRUE(solved(Quest::GetKey1) && solved(Quest::GetKey3));
    EXPECT_EQ(Level::blockSlotsUp2[6], Level::Empty) << "the third block leaves its slot free";
    // Both blocks are set before the check, the wrong one first, so slot 1 is never filled alone
    // on the way; that would open the bridge too early.
    setBlock(Level::bridgeSpinner2);
    setBlock(Level::bridgeSpinner1);
    EXPECT_FALSE(wasStamped(Level::bridge1)) << "slots 1 and 2 are no tower's figure";

    // Taking the second block back leaves slot 1 alone, which is the figure of bridge 1. A surplus
    // block spoils a bridge's figure, whereas the key stone accepts one beside its figures.
    tap(Level::item_rotatorPlaced2);
    step();
    EXPECT_TRUE(wasStamped(Level::bridge1));
    EXPECT_TRUE(solved(Quest::OpenBridge1));
    EXPECT_TRUE(Level::tower1GoToZoom->visible);
    // The slots are emptied as the bridge opens, but the block stays visible and out of the hand
    // until ReturnDelay has run. The hand thus holds one block now, the one taken from slot 2, and
    // two after the wait.
    EXPECT_TRUE(std::ranges::all_of(Level::blockSlotsDown, [](int slot) { return slot == Level::Empty; }));
    EXPECT_TRUE(Level::item_rotatorPlaced1->visible) << "the block shows until it is handed back";
    EXPECT_EQ(blocksInHand(), 1);
    wait(Level::ReturnDelay + 0.1f);
    EXPECT_FALSE(Level::item_rotatorPlaced1->visible);
    EXPECT_EQ(blocksInHand(), 2);
}

// While a batch waits to be handed back, a block of it taken by hand, and a block set in its slot since, stay what
// they are: neither is handed back again.
// Each block is a thing of its own: the one tapped leaves, flies into the slot and closes its own quest, and the
// others stay where they are.
TEST_F(Level27Test, TheBlockTappedIsTheOneTaken) {
    start(27);
    tap(Level::item_keyPiece3);
    EXPECT_FALSE(Level::item_keyPiece3->visible);
    EXPECT_TRUE(Level::item_keyPiece1->visible);
    EXPECT_TRUE(solved(Quest::GetKey3));
    EXPECT_FALSE(solved(Quest::GetKey1));
    ASSERT_EQ(blocksInHand(), 1);
    // The item in hand points back to its scene object, which is how the block tapped can be told
    // from others with the same item id.
    EXPECT_EQ(CameraControls::inventory[0]->sceneItem, Level::item_keyPiece3);
    EXPECT_EQ(Level::blockSlotsUp2[Level::RestingBlockSlot], Level::Empty);

    tap(Level::item_keyPiece3);
    EXPECT_EQ(blocksInHand(), 1) << "a block once taken is not there to take again";
    tap(Level::item_keyPiece1);
    EXPECT_FALSE(Level::item_keyPiece1->visible);
    EXPECT_TRUE(Level::item_keyPiece5->visible);
    EXPECT_EQ(blocksInHand(), 2);
    EXPECT_TRUE(solved(Quest::GetKey1));
}

TEST_F(Level27Test, ABlockTakenBackByHandWhileItWaitsIsNotHandedBackAgain) {
    start(27);
    tap(Level::item_keyPiece1);
    tap(Level::item_keyPiece3);
    setBlock(Level::bridgeSpinner1);
    // The bridge opens in this frame and block 1 joins the batch to be handed back.
    step();
    ASSERT_TRUE(wasStamped(Level::bridge1));
    settle();
    ASSERT_TRUE(timerActive(Level::dTakeItems)) << "the cut-away to the bridge is over before the block comes back";
    // Taking the block by hand must also strike it from itemsToTake. If it stayed listed, the
    // timer would later pull the block out of the slot it is set in again, or hand it out twice.
    tap(Level::item_rotatorPlaced1);
    EXPECT_EQ(blocksInHand(), 2);
    EXPECT_TRUE(Level::itemsToTake.empty());

    setBlock(Level::bridgeSpinner1);
    EXPECT_EQ(Level::blockSlotsDown[0], Level::Filled);
    EXPECT_EQ(blocksInHand(), 1);
    // The wait runs past the whole delay, so a return still pending would have happened by now.
    // The count goes from 2 in hand to 1 on setting the block, and must stay 1.
    wait(Level::ReturnDelay + 0.1f);
    EXPECT_EQ(blocksInHand(), 1) << "the block set again stays in its slot";
    EXPECT_TRUE(Level::item_rotatorPlaced1->visible);
    EXPECT_EQ(Level::blockSlotsDown[0], Level::Filled);
}

// With no room in hand when its batch comes back, a block stays in its slot, which counts as empty: a block set there
// would be lost under it, so the slot takes none until it is taken back.
TEST_F(Level27Test, ASlotWhoseBlockFoundNoRoomTakesNoOther) {
    start(27);
    tap(Level::item_keyPiece1);
    tap(Level::item_keyPiece3);
    setBlock(Level::bridgeSpinner1);
    step();
    ASSERT_TRUE(wasStamped(Level::bridge1));
    // Portal keys are taken until takeItem refuses, which fills the hand whatever its size. One
    // block stays among them for the attempt below.
    while (CameraControls::takeItem(Level::Items::PortalKey, false, false)) {
    }
    wait(Level::ReturnDelay + 0.1f);
    ASSERT_TRUE(Level::item_rotatorPlaced1->visible);
    ASSERT_EQ(Level::blockSlotsDown[0], Level::Empty);

    // The slot reads as empty, so its value alone would let a block in; the block still waiting in
    // itemsToTake is what has to keep it out.
    setBlock(Level::bridgeSpinner1);
    EXPECT_EQ(blocksInHand(), 1) << "the block stays in hand";
    EXPECT_EQ(Level::blockSlotsDown[0], Level::Empty);
    EXPECT_TRUE(Level::itemsToTake.size() == 1 && Level::itemsToTake[0] == Level::item_rotatorPlaced1);
}

TEST_F(Level27Test, TheKeyStoneFreesThePortalKeyForTheThreeFiguresInAnyRows) {
    start(27);
    struct Case {
        const char* what;
        Level::SlotRow up1, up2, up3;
        bool opens;
    };
    constexpr int E = Level::Empty, F = Level::Filled;
    // The three figures are slot 1, slots 3, 5 and 6, and slots 2 and 4. Each must be found in
    // some row, in whatever order, and further filled slots in a row do no harm. The fourth case
    // fails because slot 1 twice leaves 3, 5 and 6 unmatched, the fifth because slot 6 is missing.
    const Case cases[] = {
        {"in tower order", {F, E, E, E, E, E, E}, {E, E, F, E, F, F, E}, {E, F, E, F, E, E, E}, true},
        {"turned about", {E, F, E, F, E, E, E}, {F, E, E, E, E, E, E}, {E, E, F, E, F, F, E}, true},
        {"with a block beside a figure", {F, F, E, E, E, E, E}, {E, E, F, E, F, F, E}, {E, F, E, F, E, E, E}, true},
        {"one figure twice", {F, E, E, E, E, E, E}, {F, E, E, E, E, E, E}, {E, F, E, F, E, E, E}, false},
        {"a figure short of a block", {F, E, E, E, E, E, E}, {E, E, F, E, F, E, E}, {E, F, E, F, E, E, E}, false},
    };
    // The rows are written straight into the level and the check is called by itself, with no
    // frame in between, so a matching case does not yet free the key.
    for (const Case& c : cases) {
        Level::blockSlotsUp1 = c.up1;
        Level::blockSlotsUp2 = c.up2;
        Level::blockSlotsUp3 = c.up3;
        EXPECT_EQ(Level::keyStoneHoldsTheFigures(), c.opens) << c.what;
    }
    // The last case leaves its blocks in the rows, so the rows of a fresh start are put back
    // before the locked key is tried.
    Level::blockSlotsUp1 = Level::blockSlotsUp3 = {E, E, E, E, E, E, E};
    Level::blockSlotsUp2 = {E, E, E, E, E, E, F};
    tap(Level::item_portalKey);
    EXPECT_FALSE(CameraControls::inventory[0].has_value()) << "the key is still locked in";
    Level::blockSlotsUp1 = cases[0].up1;
    Level::blockSlotsUp2 = cases[0].up2;
    Level::blockSlotsUp3 = cases[0].up3;
    step();
    EXPECT_TRUE(wasStamped(Level::portalKeyOpener));
    EXPECT_FALSE(Level::portalPuzzle1->usable);
    EXPECT_FALSE(Level::item_s2PlacedKey3->usable);
    EXPECT_TRUE(Level::portalPuzzle4->usable);
    // The opener has to finish moving before the key is tapped.
    settle();
    tap(Level::item_portalKey);
    EXPECT_TRUE(solved(Quest::GetPortalKey));
    // The hand was empty, so the key lies in slot 0. It stays selected after the tap on Cube does
    // nothing, and the next tap uses it without selecting it again.
    tapSlot(0);
    tap(Level::Cube);
    EXPECT_FALSE(Level::prednji->visible) << "the key fits its socket only";
    tap(Level::PortalKeyHitZoom);
    EXPECT_TRUE(Level::prednji->visible && Level::zadnji->visible && Level::item_portalKeyPlaced->visible);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
}

TEST_F(Level27Test, ALetGoPairGlidesToFreeStopsAndNeverMeets) {
    start(27);
    struct Case {
        const char* what;
        float first, second;
        float firstStop, secondStop; ///< Of six.
    };
    const Case cases[] = {
        {"apart", 0.3f, 0.2f, 2, 1},
        {"meeting in the middle: the first steps back", 0.55f, 0.5f, 2, 3},
        {"both at the far ends of each other: both step back", 0.5f, 0.52f, 2, 3},
    };
    for (const Case& c : cases) {
        // The pair is the first and fifth handle of the list; the three between are put back to 0
        // so that each case starts alike. Two seconds let both glides end before the stops are
        // read.
        lay(Level::puzzleStartMovableList, {c.first, 0, 0, 0, c.second});
        wait(2);
        // The comparison is exact: a glide must end on the very position of its stop, not merely
        // near it.
        EXPECT_EQ(Level::puzzleStartMovable1->commited, Level::hotspot6[std::size_t(c.firstStop)].position) << c.what;
        EXPECT_EQ(Level::puzzleStartMovable5->commited, Level::hotspot6[std::size_t(c.secondStop)].position) << c.what;
    }
}

TEST_F(Level27Test, TheRingsFindFreeStopsFromWhereTheyStart) {
    start(27);
    // Nothing is touched here; the handles leave their starting values by themselves, and the wait
    // covers the second glide that follows the first.
    wait(2);
    // Both of ring B start nearest the same stop: the first goes down to 0, and the second, turned away from it while
    // it moved, comes back to the stop next to it once it has arrived.
    EXPECT_EQ(Level::puzzleRightMovableB1->commited, 0);
    EXPECT_EQ(Level::puzzleRightMovableB2->commited, Level::hotspot6[1].position);
    std::vector<int> stops;
    for (const Element* handle : Level::puzzleRightMovableAList)
        stops.push_back(LevelBase::selectedHotspot(handle, Level::hotspot12));
    EXPECT_EQ(stops, (std::vector<int>{2, 4, 5, 10}));
}

TEST_F(Level27Test, EachHandlePuzzleGivesItsRewardOnce) {
    start(27);
    // Each puzzle is laid on one of its listed solutions and needs one frame to notice it.
    layStops(Level::puzzleStartMovableList, Level::startPuzzleCorrect[1], Level::hotspot6);
    step();
    EXPECT_TRUE(wasStamped(Level::leftTempleKeyRisingElement));
    EXPECT_TRUE(solved(Quest::Tower1Puzzle));
    EXPECT_TRUE(Level::item_keyPiece2->usable && Level::tower1InsideKeyZoom->usable);

    // The left puzzle has two lists of solutions on the same handles. This one must leave the lid
    // of note 3 shut, and the secret one laid afterwards must still be read although the puzzle is
    // already solved.
    layStops(Level::puzzleLeftMovableAList, Level::secondPuzzleCorrectA[0], Level::hotspot6);
    layStops(Level::puzzleLeftMovableBList, Level::secondPuzzleCorrectB[0], Level::hotspot4);
    step();
    EXPECT_TRUE(wasStamped(Level::bridgeStart));
    EXPECT_TRUE(Level::bridgeStartAcrossZoom->usable);
    EXPECT_TRUE(solved(Quest::SolveLeftPuzzle));
    EXPECT_FALSE(wasStamped(Level::note3Lid));

    layStops(Level::puzzleLeftMovableAList, Level::secretPuzzleCorrectA[0], Level::hotspot6);
    layStops(Level::puzzleLeftMovableBList, Level::secretPuzzleCorrectB[0], Level::hotspot4);
    step();
    EXPECT_TRUE(wasStamped(Level::note3Lid));
    EXPECT_TRUE(Level::note3->usable);

    // Solution 2 of ring A goes with solution 1 of ring B, so the two rings are matched separately
    // and their lists need not run in step.
    layStops(Level::puzzleRightMovableAList, Level::thirdPuzzleCorrectA[2], Level::hotspot12);
    layStops(Level::puzzleRightMovableBList, Level::thirdPuzzleCorrectB[1], Level::hotspot6);
    step();
    EXPECT_TRUE(wasStamped(Level::rightTempleKeyRisingElement));
    EXPECT_TRUE(Level::item_keyPiece4->usable);
    EXPECT_TRUE(solved(Quest::Tower2Puzzle));
}

TEST_F(Level27Test, ARingHandleTurnedByACircleStopsShortOfItsNeighbour) {
    start(27);
    wait(2);
    // Ring B rests at stops 0 and 2 of six. A whole clockwise circle turns the second up and round towards the first,
    // and it stops short of it by the spacing.
    const Vec2 centre = onScreen(Level::puzzleRightMovableB2);
    // The pointer first moves 60 to the right of the handle's centre, the point where the circle
    // begins, so the turning starts without a jump.
    press(centre);
    moveTo(centre + Vec2{60, 0}, 4);
    for (int i = 1; i <= 96; ++i) {
        // One turn in 96 frames is 3.75 degrees a frame, small enough for the drag to be followed
        // all the way round.
        const float angle = -2 * float(M_PI) * float(i) / 96;
        Input::postMove(centre + 60 * Vec2{std::cos(angle), std::sin(angle)});
        step();
    }
    release();
    const float second = Level::puzzleRightMovableB2->commited;
    EXPECT_GT(second, 0.8f) << "it turned";
    // The first handle rests at 0, which on a ring is also 1, so the nearest the second may come
    // from below is 1 less the spacing.
    EXPECT_LT(second, 1 - Level::RingBSpacing) << "and kept its distance from the first across the wrap";
    EXPECT_EQ(Level::puzzleRightMovableB1->commited, 0);
    wait(2);
    // Stop 0 is taken by the first handle, so on release the second settles on stop 5, the last
    // one before the wrap.
    EXPECT_EQ(LevelBase::selectedHotspot(Level::puzzleRightMovableB2, Level::hotspot6), 5);
}

TEST_F(Level27Test, TheBoltFindsTheTargetOnlyWithinItsReachAndTheCrossbowRetiresOnTheHit) {
    start(27);
    const SceneObject& bolt = *Level::crossbowArrow->gameObject;
    // The target is set along the bolt's own up axis, so distance alone decides here: 20 is out of
    // reach and 10, further down, is within it.
    Level::Target->gameObject->setPosition(bolt.position() + bolt.up() * 20);
    step(10);
    EXPECT_FALSE(Level::boltSeesTarget()) << "the target is beyond the reach of the bolt at rest";
    EXPECT_FALSE(wasStamped(Level::Target));

    // Spanning the bow arms the shot; letting go shoots it.
    press(onScreen(Level::crossbowArrowCharger));
    // The value is set while the press is held, with false for a handle not at rest, since it is
    // the release that looses the shot. The press must come first.
    stateSet(Level::crossbowArrowCharger, Level::ArmedAt, false);
    step();
    EXPECT_TRUE(Level::fire);
    EXPECT_EQ(Level::crossbowArrow->current, Level::ArrowDrawn);
    release();
    EXPECT_FALSE(Level::crossbowArrowCharger->usable) << "the shot is out";
    EXPECT_EQ(Level::camCrossbowLook->cameraType, CameraType::Fixed);
    wait(1);
    // The arrow and arrowpiece26 must reach the same value, as both follow the one shot.
    EXPECT_EQ(Level::crossbowArrow->current, Level::ArrowFlown);
    EXPECT_EQ(Level::arrowpiece26->current, Level::ArrowFlown);

    // The puller reloads.
    press(onScreen(Level::crossbowPuller));
    stateSet(Level::crossbowPuller, Level::ArmedAt, false);
    step();
    release();
    // Pulling the puller to ArmedAt clears fire, makes the charger usable and gives the camera its
    // free look again, undoing what the shot had set. Puller and arrow then run back to 0 by
    // themselves.
    EXPECT_FALSE(Level::fire);
    EXPECT_TRUE(Level::crossbowArrowCharger->usable);
    EXPECT_EQ(Level::camCrossbowLook->cameraType, CameraType::LookCraneFree2);
    wait(1);
    EXPECT_EQ(Level::crossbowPuller->current, 0);
    EXPECT_EQ(Level::crossbowArrow->current, 0);

    // Within reach, the target is struck even by a bolt at rest.
    Level::Target->gameObject->setPosition(bolt.position() + bolt.up() * 10);
    step();
    EXPECT_TRUE(wasStamped(Level::Target));
    EXPECT_TRUE(solved(Quest::Crossbow));
    EXPECT_TRUE(wasStamped(Level::doorPortal));
    EXPECT_TRUE(Level::overCrossbowWalkZoom->usable);
    // The hit is noticed in one frame, and the test grants another before it expects both wheels
    // to be out of use.
    step();
    EXPECT_FALSE(Level::crossbowArrowCharger->usable || Level::crossbowPuller->usable);
}

TEST_F(Level27Test, ACrossbowWheelLetGoShortOfItsCatchFiresNothing) {
    start(27);
    press(onScreen(Level::crossbowArrowCharger));
    // The value must stay below ArmedAt for the case to mean anything; were the threshold lowered
    // to 0.89 or less, the release would fire.
    stateSet(Level::crossbowArrowCharger, 0.89f, false);
    step();
    release();
    EXPECT_FALSE(Level::fire);
    wait(1);
    EXPECT_EQ(Level::crossbowArrowCharger->current, 0);
    EXPECT_EQ(Level::crossbowArrow->current, 0);
    EXPECT_EQ(Level::bow->current, 0);
    EXPECT_TRUE(Level::crossbowArrowCharger->usable);
}

TEST_F(Level27Test, AFromTheCrossbowsAimTheLowerViewTakesItsPlace) {
    start(27);
    CameraControls::pushCamera(Level::camCrossbowLook);
    settle();
    // The depth is noted once the aiming view is on the stack. Each change between the two views
    // must replace the top entry; if it pushed one, every trip down and up would leave the stack
    // deeper.
    const std::size_t depth = CameraControls::cameraStack.size();
    tap(Level::crossbowDownZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camCrossbowDown);
    EXPECT_EQ(CameraControls::cameraStack.size(), depth);
    tap(Level::mainCrossbowZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camCrossbowLook);
    EXPECT_EQ(CameraControls::cameraStack.size(), depth);
}

/// A level block as the game writes it, with these slot rows and batch.
Bytes block(std::vector<std::vector<int>> rows, std::vector<int> batch, int c3Length = 6) {
    // Rows and batch are written with whatever length they have, so a caller can build damaged
    // blocks as well as sound ones. The fields follow the layout spelled out in the fresh-start
    // test.
    BinaryWriter writer;
    writer.writeFloat(0);
    writer.writeFloat(0);
    writer.writeInt32(c3Length);
    // A negative length is written as it is but followed by no entries, which gives the case
    // without a table.
    for (int k = 0; k < std::max(c3Length, 0); ++k) writer.writeInt32(k);
    for (const std::vector<int>& row : rows) {
        writer.writeInt32(int(row.size()));
        for (int slot : row) writer.writeInt32(slot);
    }
    writer.writeBool(false);
    writer.writeInt32(0);
    writer.writeInt32(0);
    // This flag is read back as fire, and the 3 after the twelve floats as dTakeItems; both differ
    // from a fresh start, so reading them back proves that they were loaded.
    writer.writeBool(true);
    for (int k = 0; k < 12; ++k) writer.writeFloat(0);
    writer.writeFloat(3);
    writer.writeInt32(int(batch.size()));
    for (int index : batch) writer.writeInt32(index);
    return writer.bytes();
}

TEST_F(Level27Test, TheBlockReadsBackWhatTheGameWritesAndRefusesWhatItCannot) {
    start(27);
    // An element not in the table gives the table's size, an index just past its end, and not -1.
    const auto indexOf = [](const Element* element) {
        return int(std::ranges::find(CameraControls::registeredElements(), element) -
                   CameraControls::registeredElements().begin());
    };
    const std::vector<int> row(7, -1), filled{1, -1, -1, -1, -1, -1, 1};
    const int first = indexOf(Level::item_rotatorPlaced1), third = indexOf(Level::item_rotatorPlaced3);
    const Bytes sound = block({filled, row, row, row}, {first, third});
    ASSERT_TRUE(readsBack<Level>(sound));
    EXPECT_EQ(Level::blockSlotsDown[0], 1);
    EXPECT_EQ(Level::itemsToTake, (ElementList{Level::item_rotatorPlaced1, Level::item_rotatorPlaced3}));
    EXPECT_TRUE(Level::fire);
    EXPECT_EQ(Level::dTakeItems, 3);
    // Writing the loaded state again must give the same bytes, so no field is lost or altered on
    // the way through.
    EXPECT_EQ(writtenBlock<Level>(), sound);

    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The reader must refuse each of these: rows other than seven long, slot values other than -1
    // and 1, a table other than six long, and batches that repeat a block, exceed the seven slots,
    // or name something other than an item_rotatorPlaced block.
    const Case damaged[] = {
        {"a short row", block({{-1, -1, -1, -1, -1, -1}, row, row, row}, {})},
        {"a long row", block({{-1, -1, -1, -1, -1, -1, -1, -1}, row, row, row}, {})},
        {"a slot neither empty nor filled", block({row, {0, -1, -1, -1, -1, -1, -1}, row, row}, {})},
        {"a short table", block({row, row, row, row}, {}, 5)},
        {"no table", block({row, row, row, row}, {}, -1)},
        {"a block to hand back from the key stone", block({row, row, row, row}, {indexOf(Level::item_s1PlacedKey1)})},
        {"a block to hand back twice", block({row, row, row, row}, {first, first})},
        {"more blocks to hand back than slots",
         block({row, row, row, row}, {first, first, first, first, first, first, first, first})},
        {"a block beyond the table", block({row, row, row, row}, {5000})},
    };
    for (const Case& c : damaged) EXPECT_FALSE(readsBack<Level>(c.bytes)) << c.what;
}

} // namespace
} // namespace tolvane

namespace tolvane {
namespace {

/// The ravine as it is built: the crossbow turned by its crane as a drag would turn it.
struct Level27Built : testing::Test {
    // Members are built before the constructor's body runs, so the temporary folder is already
    // there when the level starts, although it is declared below.
    Level27Built() { startLevel(27); }
    TempDataFolder folder;

    static void aimAt(Vec2 aim) {
        Element& crane = *Level27::empCrossbowRotator;
        // The turn is built on the crane's original rotation, so a second call replaces the first
        // instead of adding to it. The tilt about the right axis is applied first, then the turn
        // about the up axis.
        crane.gameObject->setLocalRotation(Quat::angleAxis(aim.x, Vec3::up) * Quat::angleAxis(aim.y, Vec3::right) *
                                           crane.originalLocalRotation);
    }
    /// Lays the bolt and its line at a value for one frame, in which the bolt looks for the target.
    static bool strikesWith(float bolt) {
        LevelBase::stateSet(Level27::crossbowArrow, bolt, true);
        Loop::step();
        return LevelBase::wasStamped(Level27::Target);
    }
};

// The bolt looks for the target in every frame, so only a bolt that has flown, aimed at the target, may find it: one at
// rest, or one flown the way the crossbow points as the level starts, never does.
TEST_F(Level27Built, OnlyAFlownBoltAimedAtTheTargetStrikesIt) {
    // The four misses come before the one hit, so a stamp on the target cannot be left over from
    // an earlier call. The aim set midway holds for the three calls after it, which leaves the
    // bolt's value as their only difference.
    Loop::step();
    EXPECT_FALSE(strikesWith(0)) << "at rest, as it starts";
    EXPECT_FALSE(strikesWith(Level27::ArrowFlown)) << "flown, as it starts";
    aimAt(place27::TargetAim);
    EXPECT_FALSE(strikesWith(0)) << "at rest, aimed";
    EXPECT_FALSE(strikesWith(Level27::ArrowDrawn)) << "drawn, aimed";
    EXPECT_TRUE(strikesWith(Level27::ArrowFlown)) << "flown, aimed";
    EXPECT_FALSE(LevelBase::isQuestOpen(Level27::Quest::Crossbow));
}

} // namespace
} // namespace tolvane
