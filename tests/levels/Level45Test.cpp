/*
 * Plays the rules of Level45 in code and checks what they do to its elements, the inventory, the
 * quests and the save block. Most tests build a BareLevel, which fills the level's static element
 * fields, then put items in the inventory, use, tap or drag, and let time run before they read the
 * result. The state sits in static members of Level and CameraControls, so a test has to build its
 * BareLevel before it touches an element field. The last test instead starts the real level and
 * steps the main loop, because it measures what the item camera and the inventory UI show.
 */
#include "levels/episode3/45/Level45.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "shell/ingame/InGameUI.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level45;
using Items = Level45::Items;
using Logic = LevelLogic<Level45>;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them, set up as the
/// level's start sets them, and six empty slots to carry what is taken.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        // The elements must exist before the lists are built, because the lists hold the same
        // pointers as the level's fields.
        standInElements(Level::bindings, elements);
        Level::buildLists();
        // The core counts nothing stamped at the clock's very start as moving.
        startRules();
    }
    // This body runs while `elements` is still alive, as members are destroyed after it. The
    // level's static fields point into that deque and outlive it.
    ~BareLevel() { clearStandIns(); }

    static int carried(Items item) {
        // An empty slot tests false and is skipped before its itemId is read. Copies count
        // separately, so two sticks give 2.
        return int(std::ranges::count_if(CameraControls::inventory,
                                         [&](const auto& slot) { return slot && slot->itemId == int(item); }));
    }
    // A failed ASSERT returns from this helper alone; the calling test goes on, and its later
    // checks run without the item.
    static void give(Items item) { ASSERT_TRUE(CameraControls::takeItem(item, false, false)); }
    /// Fills every free slot with the stick, as though the player carried that much.
    static void fillTheInventory() {
        // The refusal of a stick ends the loop, so the body is empty. Filling with one known item
        // lets dropOne(Items::Stick) open exactly one slot later.
        while (CameraControls::takeItem(Items::Stick, false, false)) {
        }
    }
    static void dropOne(Items item) {
        // removeUsedItem acts on the selected item, so the selection has to come first.
        select(item);
        CameraControls::removeUsedItem();
    }
    /// A drag on `element` from its committed value, the pointer having travelled `travel` since it went down.
    static void drag(Element* element, Vec2 travel, bool release) {
        // The element has to hold the focus while the event is handled. Afterwards it keeps the
        // focus only if the drag goes on, as it would with the pointer still down.
        element->focused = true;
        CameraControls::difference = {travel.x, travel.y, 0};
        dispatchEvent<Level>(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        element->focused = !release;
    }
    /// Pulls a handle until its stick is let go on this level of its frame.
    static void pullTo(Element* handle, const Level::WeightsPuzzle& frame, std::size_t row, int level) {
        // Turns a wanted stick value into pointer travel by undoing the gain: a change of 0.5
        // needs a travel of 0.5 / PullGain. The final run lets the stick come to rest on its
        // level.
        const float from = frame.sticks[row]->commited;
        const float to = frame.levels[std::size_t(level)].position;
        drag(handle, {0, (to - from) / Level::PullGain}, true);
        run(2);
    }
    /// Slides a token onto a stop.
    static void slideTo(Element* token, int stop) {
        // The travel is measured from where the token stands now, so tokens can be moved in any
        // order and more than once. It runs along x, where the handles of the frames run along y.
        drag(token, {(Level::doorSliderHotspots[std::size_t(stop)].position - token->commited) / Level::TokenGain, 0},
             true);
    }

    // A deque leaves its elements where they are when it grows at an end, so pointers to them stay
    // good while more are added. A vector could move them.
    std::deque<Element> elements;
};

TEST(Level45, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    // Fatal, because the places below reach index 226, the last of 227, and a shorter table would
    // be read past its end.
    ASSERT_EQ(Level::bindings.size(), 227u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "pot1"},
        {7, "empKeyDoor.keyDoor.keyBase.keyPlaced"},
        {23, "empP2a.p2aBoard.empP2aR.p2aR"},
        {72, "item_w1n2"},
        {119, "p3Frame.empP3.p3Stick3.p3s31w3"},
        {152, "p2Frame.empP2.p2Board.item_pick1"},
        {183, "p4Frame.empP4.empP4Stick3.p4Stick3.p4Stick4.p4Slot41"},
        {209, "hookSecret.secretSlot"},
        {216, "portalGate.zadnji"},
        {226, "note2"},
    };
    // With the count already right, this catches bindings that changed places: a swap of places 0
    // and 7 fails on both, and the number printed tells which.
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    const BareLevel level;
    // The order within a list matters as much as its content, since token i is set to entry i of
    // its code.
    EXPECT_EQ(Level::p2aTokenList, (ElementList{Level::p2aToken1, Level::p2aToken2, Level::p2aToken3, Level::p2aToken4,
                                                Level::p2aToken5, Level::p2aToken6, Level::p2aToken7}));
    EXPECT_EQ(Level::p1StickList, (ElementList{Level::p1Stick1, Level::p1Stick2, Level::p1Stick3, Level::p1Stick4}));
    EXPECT_EQ(Level::camPList, (ElementList{Level::camP1, Level::camP2, Level::camP3, Level::camP4, Level::camP5}));
}

TEST(Level45, EachFrameIsBalancedByItsOwnWeightsAndHandle) {
    // The cases name the level's fields, which each fresh level fills anew.
    struct Weight {
        // A reference to the field, not a copy of its pointer: the table is built before the first
        // BareLevel exists, so a copied pointer would miss the elements made later.
        Element*& slot;
        Items item;
    };
    struct Case {
        const char* what;
        // Counted from zero, so 1 is the frame whose fields begin with p2, 2 the one with p3 and 3
        // the one with p4. The same number indexes empPList.
        int frame;
        std::vector<Weight> weights;
        Element*& handle;
        // The row of the stick that the handle moves, also from zero: p2Pull2 and p4Pull2 move row
        // 1, p3Pull1 moves row 0.
        std::size_t handleRow;
        int handleLevel;
        bool solved;
    };
    // By the levels checked in the stacking test, a small weight takes a stick down 1 and the
    // large one 3. Here the loaded row goes to 1 + 1 = 2, and in the next case the rows go to 1
    // and 3.
    const Case cases[] = {
        {"two small weights on the lower row, the handle on 2",
         1,
         {{Level::p2Slot31, Items::Weight1}, {Level::p2Slot32, Items::Weight1n2}},
         Level::p2Pull2,
         1,
         2,
         true},
        {"a small one above and the large one below, the handle on 3",
         1,
         {{Level::p2Slot11, Items::Weight1}, {Level::p2Slot31, Items::Weight3}},
         Level::p2Pull2,
         1,
         3,
         true},
        {"the same with the handle on 2",
         1,
         {{Level::p2Slot11, Items::Weight1}, {Level::p2Slot31, Items::Weight3}},
         Level::p2Pull2,
         1,
         2,
         false},
        {"the third frame: a small one on its middle row, the large one below, the handle on 4",
         2,
         {{Level::p3Slot21, Items::Weight1}, {Level::p3Slot31, Items::Weight3}},
         Level::p3Pull1,
         0,
         4,
         true},
        {"the third frame with its weights swapped",
         2,
         {{Level::p3Slot21, Items::Weight3}, {Level::p3Slot31, Items::Weight1}},
         Level::p3Pull1,
         0,
         4,
         false},
        {"the fourth frame: large and small on its third row, small on its fourth, the handle on 1",
         3,
         {{Level::p4Slot31, Items::Weight3}, {Level::p4Slot32, Items::Weight1}, {Level::p4Slot41, Items::Weight1n2}},
         Level::p4Pull2,
         1,
         1,
         true},
        {"the fourth frame with the handle on 2",
         3,
         {{Level::p4Slot31, Items::Weight3}, {Level::p4Slot32, Items::Weight1}, {Level::p4Slot41, Items::Weight1n2}},
         Level::p4Pull2,
         1,
         2,
         false},
    };
    for (const Case& each : cases) {
        const BareLevel level;
        // The third frame answers only once the key door is stamped. The other frames don't need
        // this, but it lets all the cases share one loop.
        LevelBase::stampNow(Level::keyDoor, 0.7f, 0);
        for (const Weight& weight : each.weights) {
            BareLevel::give(weight.item);
            // The weights go on in the order listed, so a case must name the lower slot of a row
            // before the upper one, which is not usable until then.
            BareLevel::use(weight.item, weight.slot);
            EXPECT_EQ(BareLevel::carried(weight.item), 0) << each.what << ": the weight went on its slot";
        }
        BareLevel::pullTo(each.handle, Level::frame(each.frame), each.handleRow, each.handleLevel);
        // Gives the loaded sticks time to sink to their levels; the frame can't be judged while
        // they still glide.
        BareLevel::run(6);
        // Checks the frame's own test first and the level's answer to it, the stamp on the frame's
        // element, after that. A failure then shows which of the two went wrong.
        EXPECT_EQ(Level::frame(each.frame).IsSolved(), each.solved) << each.what;
        Element* frameElement = Level::empPList[std::size_t(each.frame)];
        EXPECT_EQ(LevelBase::wasStamped(frameElement), each.solved) << each.what;
        if (!each.solved) continue;
        // A solved frame gives its weights back, and keeps its sticks where they are.
        for (const Weight& weight : each.weights) EXPECT_EQ(BareLevel::carried(weight.item), 1) << each.what;
        // Read after the weights have gone back, so the run that follows would show a stick that
        // still answers to them.
        const float handleStick = Level::frame(each.frame).sticks[each.handleRow]->current;
        BareLevel::run(2);
        EXPECT_EQ(Level::frame(each.frame).sticks[each.handleRow]->current, handleStick) << each.what;
    }
}

TEST(Level45, TheThirdFrameHangsStillBehindTheKeyDoor) {
    const BareLevel level;
    BareLevel::give(Items::Weight1);
    BareLevel::use(Items::Weight1, Level::p3Slot21);
    // A refused item stays in the inventory, which is why the same weight can be used again below
    // without a second give.
    EXPECT_EQ(BareLevel::carried(Items::Weight1), 1) << "its slots take no weight";
    const float stick = Level::p3Stick1->commited;
    BareLevel::drag(Level::p3Pull1, {0, 1}, true);
    EXPECT_EQ(Level::p3Stick1->commited, stick) << "its handle moves nothing";

    // The key turned in its door opens it, and then the frame answers.
    BareLevel::give(Items::Key);
    BareLevel::use(Items::Key, Level::keyBase);
    BareLevel::run(2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::keyDoor));
    BareLevel::use(Items::Weight1, Level::p3Slot21);
    EXPECT_EQ(BareLevel::carried(Items::Weight1), 0);
    EXPECT_TRUE(Level::p3s21w1->visible);
}

TEST(Level45, WeightsStackOnTheirRowAndComeOffFromTheTop) {
    const BareLevel level;
    BareLevel::give(Items::Weight1);
    BareLevel::give(Items::Weight3);
    EXPECT_FALSE(Level::p2Slot32->usable) << "the upper slot waits for the lower";
    BareLevel::use(Items::Weight1, Level::p2Slot31);
    EXPECT_TRUE(Level::p2Slot32->usable);
    EXPECT_TRUE(Level::p2Slot31->usable) << "the top weight can come off";
    BareLevel::use(Items::Weight3, Level::p2Slot32);
    EXPECT_FALSE(Level::p2Slot31->usable) << "the lower weight is held down by the next";
    EXPECT_TRUE(Level::p2s32w3->visible);
    EXPECT_FALSE(Level::p2s32w1->visible);
    BareLevel::run(6);
    // Row 2 is the third row, that of p2Slot31 and p2Slot32: 1 for the small weight and 3 for the
    // large one make 4.
    EXPECT_EQ(Level::frame(1).levelOf(2), 4) << "one small and one large weight take the stick four levels down";

    // A tap on a loaded slot with a weight in hand gives the slot's weight back and keeps the one in hand.
    BareLevel::give(Items::Weight1n2);
    BareLevel::select(Items::Weight1n2);
    BareLevel::tap(Level::p2Slot32);
    EXPECT_EQ(BareLevel::carried(Items::Weight3), 1);
    EXPECT_EQ(BareLevel::carried(Items::Weight1n2), 1);
    EXPECT_FALSE(Level::p2s32w3->visible);
    EXPECT_TRUE(Level::p2Slot31->usable && Level::p2Slot32->usable);
    // The select above left the small weight in hand; -1 selects nothing.
    CameraControls::selectedItemIndex = -1;
    BareLevel::run(6);
    // With the large weight off, only the small one below it counts: 4 - 3 = 1.
    EXPECT_EQ(Level::frame(1).levelOf(2), 1);
}

TEST(Level45, AWeightThatAFullInventoryRefusesStaysOnItsSlot) {
    const BareLevel level;
    BareLevel::give(Items::Weight1);
    BareLevel::use(Items::Weight1, Level::p2Slot31);
    // The weight on the slot has left the inventory, so sticks take all the slots and none is left
    // for its return.
    BareLevel::fillTheInventory();
    BareLevel::tap(Level::p2Slot31);
    EXPECT_TRUE(Level::p2s31w1->visible);
    // The record has to agree with what is shown. Row and place count from zero, so p2Slot31 is
    // [2][0] and the slot above it is [2][1].
    EXPECT_EQ(Level::frame(1).placedWeights[2][0], int(Items::Weight1));
    BareLevel::run(6);
    EXPECT_EQ(Level::frame(1).levelOf(2), 1) << "it still weighs its row";

    BareLevel::dropOne(Items::Stick);
    BareLevel::tap(Level::p2Slot31);
    EXPECT_FALSE(Level::p2s31w1->visible);
    EXPECT_EQ(BareLevel::carried(Items::Weight1), 1);
}

TEST(Level45, ASolvedFrameKeepsWhatAFullInventoryCannotTakeUntilItIsTapped) {
    const BareLevel level;
    BareLevel::give(Items::Weight1);
    BareLevel::give(Items::Weight1n2);
    BareLevel::use(Items::Weight1, Level::p2Slot31);
    BareLevel::use(Items::Weight1n2, Level::p2Slot32);
    BareLevel::fillTheInventory();
    // The same answer as the first case of the balance test: two small weights on the lower row
    // and the handle on level 2.
    BareLevel::pullTo(Level::p2Pull2, Level::frame(1), 1, 2);
    BareLevel::run(4);
    ASSERT_TRUE(LevelBase::wasStamped(Level::empP2));
    EXPECT_TRUE(Level::p2s31w1->visible && Level::p2s32w1->visible) << "no room for them";
    BareLevel::dropOne(Items::Stick);
    // The upper weight goes first, since it holds down the one below. One dropped stick makes room
    // for one weight, so each tap needs its own.
    BareLevel::tap(Level::p2Slot32);
    EXPECT_EQ(BareLevel::carried(Items::Weight1n2), 1);
    BareLevel::dropOne(Items::Stick);
    BareLevel::tap(Level::p2Slot31);
    EXPECT_EQ(BareLevel::carried(Items::Weight1), 1);
}

TEST(Level45, TheFramesGiveTheirRewardsOnlyIntoAFreeSlot) {
    const BareLevel level;
    struct Case {
        // Plain pointers are enough here, as the level above has already filled its fields when
        // the table is built.
        Element* pickup;
        Items item;
        std::string_view quest;
    };
    const Case cases[] = {
        {Level::p1RewardPickup, Items::Stick, {}},
        {Level::p2aRewardPickup, Items::Key, Level::Quest::GetDoorKey},
        {Level::p4RewardPickup, Items::PortalKey, Level::Quest::GetKey},
    };
    for (const Case& each : cases) {
        // Set by hand, which skips the puzzle that would otherwise lead to the reward.
        each.pickup->usable = true;
        BareLevel::fillTheInventory();
        BareLevel::tap(each.pickup);
        EXPECT_TRUE(each.pickup->usable) << int(each.item);
        if (!each.quest.empty()) {
            // A refused reward must not close its quest, or the player would lose the hint while
            // the item still waits.
            EXPECT_TRUE(LevelBase::isQuestOpen(each.quest));
        }
        CameraControls::inventory = {};
        BareLevel::tap(each.pickup);
        EXPECT_FALSE(each.pickup->usable);
        EXPECT_EQ(BareLevel::carried(each.item), 1);
        if (!each.quest.empty()) {
            EXPECT_FALSE(LevelBase::isQuestOpen(each.quest));
        }
        CameraControls::inventory = {};
    }
}

TEST(Level45, TheSecondPickFollowsTheFirstAcrossARestart) {
    const BareLevel level;
    Level::p2RewardPickup->usable = true;
    BareLevel::tap(Level::p2RewardPickup);
    EXPECT_EQ(BareLevel::carried(Items::Pick1), 1);
    // The pickup stays usable after the first pick because it has a second one to give.
    EXPECT_TRUE(Level::p2RewardPickup->usable);
    // The level starts anew; the hidden first pick comes back with the element records.
    Level::initState();
    Level::p2RewardPickup->usable = true;
    BareLevel::tap(Level::p2RewardPickup);
    // The inventory lives through initState, so the one counted here is the pick taken before it.
    // A rule that forgot that pick would make this 2.
    EXPECT_EQ(BareLevel::carried(Items::Pick1), 1) << "no second first pick";
    EXPECT_EQ(BareLevel::carried(Items::Pick2), 1);
    EXPECT_FALSE(Level::p2RewardPickup->usable);

    // A full inventory takes neither, and the frame keeps the pick that it holds.
    const BareLevel again;
    Level::p2RewardPickup->usable = true;
    BareLevel::fillTheInventory();
    BareLevel::tap(Level::p2RewardPickup);
    EXPECT_TRUE(Level::item_pick1->visible);
}

TEST(Level45, ASpotThatHoldsAPickTakesNoOther) {
    const BareLevel level;
    BareLevel::give(Items::Pick1);
    BareLevel::give(Items::Pick2);
    // Either pick fits either spot: the first goes into pick2Spot here, and the second into
    // pick1Spot below.
    BareLevel::use(Items::Pick1, Level::pick2Spot);
    EXPECT_TRUE(Level::pick2Placed->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::UsePicks)) << "the lower spot takes a pick from the start";
    BareLevel::use(Items::Pick2, Level::pick2Spot);
    EXPECT_EQ(BareLevel::carried(Items::Pick2), 1) << "the second pick is kept";
    BareLevel::use(Items::Pick2, Level::pick1Spot);
    EXPECT_EQ(BareLevel::carried(Items::Pick2), 0);
    EXPECT_TRUE(Level::pick1Placed->visible && Level::pick1SpotZoom->usable);
}

TEST(Level45, TheStickLeversTheRockOnASecondTap) {
    const BareLevel level;
    BareLevel::give(Items::Stick);
    // The stick is in the inventory but not selected, and carrying it is not enough.
    BareLevel::tap(Level::rockInteract);
    EXPECT_FALSE(Level::stickPlaced->visible) << "with nothing in hand";
    BareLevel::use(Items::Stick, Level::rockInteract);
    EXPECT_TRUE(Level::stickPlaced->visible);
    EXPECT_FALSE(LevelBase::wasStamped(Level::rock));
    BareLevel::tap(Level::rockInteract);
    EXPECT_TRUE(LevelBase::wasStamped(Level::rock));
    // The quest closes at the tap itself, while the balcony opens only after the run below, once
    // the rock has had time to move.
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::MoveRock));
    EXPECT_FALSE(Level::balconyZoom->usable);
    BareLevel::run(2);
    EXPECT_FALSE(Level::stickPlaced->visible);
    EXPECT_TRUE(Level::balconyZoom->usable);
}

TEST(Level45, TheSliderBoardsOpenOnTheirCodes) {
    const BareLevel level;
    BareLevel::run(0.1f);
    // A code holds one stop for each token, as an index into doorSliderHotspots. The board is
    // checked after the run that follows, not straight after the last slide.
    for (std::size_t i = 0; i < 3; ++i) BareLevel::slideTo(Level::p1aTokenList[i], Level::firstBoardCode[i]);
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::p1aBoard));
    EXPECT_TRUE(Level::item_w1->usable && Level::fork1Zoom->usable);

    // A token pushed past its end stops there and glides onto the end stop.
    BareLevel::drag(Level::p2aToken1, {-10, 0}, true);
    EXPECT_EQ(Level::p2aToken1->commited, 1);
    // The first token now stands at its end, which does no harm, as slideTo measures from there.
    for (std::size_t i = 0; i < 7; ++i) BareLevel::slideTo(Level::p2aTokenList[i], Level::discCode[i]);
    BareLevel::run(2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::p2aDoor));
    EXPECT_TRUE(Level::p2aRewardPickup->usable);
    // A solved board locks its tokens, so its code can't be undone.
    EXPECT_FALSE(Level::p2aToken4->usable);
}

TEST(Level45, TheDiscTurnsATenthAPressAndGoesRoundThroughAFullTurn) {
    const BareLevel level;
    BareLevel::run(3);
    EXPECT_FLOAT_EQ(Level::p2aR->current, 0.5f) << "it turns to its middle stop as the level starts";
    BareLevel::tap(Level::p2aB1);
    // This tap comes with no time run since the last, so the stop moves on by one, from 5 to 6,
    // and not by two.
    BareLevel::tap(Level::p2aB1);
    EXPECT_EQ(Level::doorRotatorPuzzleCurrentHotspot, 6) << "a button still down takes no press";
    // The other button pressed before the disc arrives sends it back, and it comes to rest on its stop.
    BareLevel::run(0.2f);
    BareLevel::tap(Level::p2aB2);
    BareLevel::run(2);
    EXPECT_EQ(Level::doorRotatorPuzzleCurrentHotspot, 5);
    EXPECT_FLOAT_EQ(Level::p2aR->current, 0.5f);
    // The run after each press lets the button come up again. Six presses from stop 5 make 11, and
    // with ten stops to a turn that is stop 1, at 0.1.
    for (int press = 0; press < 6; ++press) {
        BareLevel::tap(Level::p2aB1);
        BareLevel::run(1);
    }
    EXPECT_EQ(Level::doorRotatorPuzzleCurrentHotspot, 1) << "round past the full turn";
    EXPECT_FLOAT_EQ(Level::p2aR->current, 0.1f);
}

TEST(Level45, TheHookTakesThreeWeightsAndFreesTheThirdNote) {
    const BareLevel level;
    // The first frame done, its sticks move freely: the middle two up and the outer two down lower the hook.
    LevelBase::stampNow(Level::empP1, 1, 0);
    BareLevel::run(0.5f);
    const float heights[] = {0, 1, 1, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        Element* stick = Level::p1StickList[i];
        // The pull starts from the stick's present value, so it reaches the height wherever the
        // stick was. The heights follow the order of p1StickList.
        BareLevel::drag(Level::p1PullList[i], {0, (heights[i] - stick->commited) / Level::PullGain}, true);
    }
    BareLevel::run(4);
    ASSERT_TRUE(LevelBase::wasStamped(Level::hookSecret));
    BareLevel::run(2);

    for (Items weight : {Items::Weight3, Items::Weight1, Items::Weight1n2}) BareLevel::give(weight);
    BareLevel::use(Items::Weight3, Level::secretSlot);
    BareLevel::use(Items::Weight1, Level::secretSlot);
    // The first number in these names is the place on the hook and the second the size: the large
    // weight shows as secret1_2, the small one above it as secret2_1.
    EXPECT_TRUE(Level::secret1_2->visible && Level::secret2_1->visible);
    // An empty hand takes the top one back; a full inventory leaves it there.
    BareLevel::fillTheInventory();
    BareLevel::tap(Level::secretSlot);
    EXPECT_TRUE(Level::secret2_1->visible);
    // The list of placed weights is checked beside the picture, since a refused return must leave
    // both as they were.
    EXPECT_EQ(Level::placedSecretWeights.size(), 2u);
    BareLevel::dropOne(Items::Stick);
    BareLevel::tap(Level::secretSlot);
    EXPECT_FALSE(Level::secret2_1->visible);
    EXPECT_EQ(BareLevel::carried(Items::Weight1), 1);
    BareLevel::use(Items::Weight1, Level::secretSlot);
    BareLevel::run(0.1f);
    // Two weights are back on the hook, and the note needs the third.
    EXPECT_FALSE(LevelBase::wasStamped(Level::noteHider));
    BareLevel::dropOne(Items::Stick);
    BareLevel::use(Items::Weight1n2, Level::secretSlot);
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::noteHider));
    EXPECT_TRUE(Level::note3->usable);
}

TEST(Level45, TheBlockComesBackAndADamagedOneIsRefused) {
    const BareLevel level;
    BareLevel::give(Items::Weight3);
    BareLevel::use(Items::Weight3, Level::p4Slot31);
    // Set directly, without working the hook. Exactly one weight matters: the offsets into the
    // block below count on it.
    Level::placedSecretWeights = {int(Items::Weight1)};
    Level::doorRotatorPuzzleCurrentHotspot = 8;
    const Bytes saved = Logic::writtenBlock();

    // Wipes the state first, so that the values checked next can only have come from the block.
    Level::initState();
    Logic::readBlock(saved);
    EXPECT_EQ(Level::frame(3).placedWeights[2][0], int(Items::Weight3));
    EXPECT_EQ(Level::placedSecretWeights, std::vector<int>{int(Items::Weight1)});
    EXPECT_EQ(Level::doorRotatorPuzzleCurrentHotspot, 8);
    // Writing the restored state must give the same bytes, which also covers the fields that are
    // not checked by name.
    EXPECT_EQ(Logic::writtenBlock(), saved);

    // The last int is the disc's stop, and the one before it the weight on the hook.
    const std::pair<const char*, std::pair<int, int>> damages[] = {
        {"a stop past the disc's last", {1, 11}},
        {"an item on the hook that is no weight", {2, int(Items::Key)}},
        {"the large weight on the hook and on a slot at once", {2, int(Items::Weight3)}},
    };
    for (const auto& [what, damage] : damages) {
        // A fresh copy for each case, so that the refusal comes from one damaged value and not
        // from an earlier one.
        Bytes bytes = saved;
        // Places count back from the end in ints of four bytes: 1 is the disc's stop, in the last
        // four bytes, and 2 starts eight bytes before the end. The third case writes the large
        // weight there while the fourth frame's slot already holds it.
        putInt(bytes, bytes.size() - 4 * std::size_t(damage.first), damage.second);
        Level::initState();
        EXPECT_THROW(Logic::readBlock(bytes), DataError) << what;
    }
}

/// Where the item in this slot shows on the screen: round its parts' corners, through the camera that draws it.
Rect iconOnScreen(int slot) {
    const Camera& camera = *CameraControls::itemCamera->get<Camera>();
    // Starting from the infinities makes the first point set both corners. Points (2, 3) and (5,
    // 9) give a rect at 2, 3 that is 3 wide and 6 high.
    Vec2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
    const auto take = [&](Vec3 world) {
        const Vec3 point = camera.worldToScreenPoint(world);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    // The slot must hold an item, since it is used without a check. An item may consist of several
    // meshes, each with its own transform.
    for (const MeshRenderer* part :
         CameraControls::inventory[std::size_t(slot)]->gameObject->getInChildren<MeshRenderer>()) {
        const Affine toWorld = part->object().localToWorld();
        // Goes through the vertices themselves, as a box around the mesh would come out too large
        // once the item is turned.
        for (const Vertex& vertex : part->mesh->vertices()) take(toWorld.point(vertex.position));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A weight tapped off a frame's peg comes back into the inventory as large as the same weight picked up on the path,
// and where that one sits in its slot's ring, whichever peg of whichever frame it hung on.
TEST(Level45, AWeightGivenBackByAFrameLooksInItsSlotAsTheOneFromThePath) {
    const TempDataFolder folder;
    startLevel(45);
    // The two weights from the path take slots 0 and 1 and stay there as the measure for all the
    // pegs.
    ASSERT_TRUE(CameraControls::takeItem(Level::item_w1, Items::Weight1, true, false));
    ASSERT_TRUE(CameraControls::takeItem(Level::item_w3, Items::Weight3, true, false));
    const ElementList* pegs[] = {&Level::p2s11wList, &Level::p2s12wList, &Level::p2s31wList, &Level::p2s32wList,
                                 &Level::p3s21wList, &Level::p3s22wList, &Level::p3s31wList, &Level::p3s32wList,
                                 &Level::p4s31wList, &Level::p4s32wList, &Level::p4s41wList, &Level::p4s42wList};
    for (const ElementList* peg : pegs) {
        // The weights on a peg are shown first and the loop stepped once, so that they are taken
        // as visible objects.
        for (Element* shown : *peg) shown->visible = true;
        Loop::step();
        // Entry 0 of a peg's list is the small weight and entry 1 the large one. They land in
        // slots 2 and 3.
        ASSERT_TRUE(CameraControls::takeItem((*peg)[0], Items::Weight1n2, true, false));
        ASSERT_TRUE(CameraControls::takeItem((*peg)[1], Items::Weight3, true, false));
        // Steps 180 frames, so that the weights have settled in their slots before they are
        // measured.
        for (int frame = 0; frame < 3 * 60; ++frame) Loop::step();
        for (int size = 0; size < 2; ++size) {
            // The weight from the peg and the one from the path, each against its own slot's ring.
            const auto seen = [](int slot) {
                // Measures the icon in units of its ring, so that different slots can be compared.
                // With a ring at x 100 and 50 wide, an icon at x 110 and 30 wide gives 0.2 and
                // 0.6.
                const Rect ring = InGameUI::slots[std::size_t(slot)]->get<UiRect>()->screenRect();
                const Rect icon = iconOnScreen(slot);
                return Rect{(icon.x - ring.x) / ring.width, (icon.y - ring.y) / ring.height, icon.width / ring.width,
                            icon.height / ring.height};
            };
            // Compares like with like: the small weight in slot 2 with slot 0, the large one in
            // slot 3 with slot 1.
            const Rect fromThePeg = seen(2 + size), fromThePath = seen(size);
            const std::string name = (*peg)[std::size_t(size)]->gameObject->name;
            // The size may differ by a share of the path weight's own size, a fifth in width and a
            // tenth in height. The centres may differ by a tenth of the ring.
            EXPECT_NEAR(fromThePeg.width, fromThePath.width, 0.2f * fromThePath.width) << name;
            EXPECT_NEAR(fromThePeg.height, fromThePath.height, 0.1f * fromThePath.height) << name;
            EXPECT_NEAR(fromThePeg.center().x, fromThePath.center().x, 0.1f) << name;
            EXPECT_NEAR(fromThePeg.center().y, fromThePath.center().y, 0.1f) << name;
        }
        // Frees both slots for the next peg, the higher one first, so that taking one out can't
        // change the place of the other.
        for (int slot : {3, 2}) {
            CameraControls::selectedItemIndex = slot;
            CameraControls::removeUsedItem();
        }
    }
}

} // namespace
} // namespace tolvane
