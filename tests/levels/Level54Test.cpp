#include "levels/episode3/54/Level54.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level54;
using Items = Level::Items;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them: enough for the
/// rules that read values and move the stones.
struct BareLevel {
    BareLevel() {
        for (const Binding& binding : Level::bindings) {
            Element& element = elements.emplace_back();
            element.usable = element.visible = true;
            element.gameObject = &SceneObject::create(std::string(binding.path));
            *binding.field = &element;
        }
        Level::swapperList = {Level::swapper1, Level::swapper2, Level::swapper3, Level::swapper4, Level::swapper5,
                              Level::swapper6, Level::swapper7, Level::swapper8, Level::swapper9};
        Level::empSList = {Level::empS1, Level::empS2, Level::empS3, Level::empS4, Level::empS5,
                           Level::empS6, Level::empS7, Level::empS8, Level::empS9};
        Level::swapper2_List = {Level::swapper2_1, Level::swapper2_2, Level::swapper2_3,
                                Level::swapper2_4, Level::swapper2_5, Level::swapper2_6,
                                Level::swapper2_7, Level::swapper2_8, Level::swapper2_9};
        Level::empP2_List = {Level::empP2_1, Level::empP2_2, Level::empP2_3, Level::empP2_4, Level::empP2_5,
                             Level::empP2_6, Level::empP2_7, Level::empP2_8, Level::empP2_9};
        Level::p1BList = {Level::p1B1, Level::p1B2, Level::p1B3, Level::p1B4};
        Level::dLefthList = {Level::dLefth1, Level::dLefth2};
        Level::iceImplodeList = {Level::iceImplode1, Level::iceImplode2, Level::iceImplode3};
        Level::circledPlacedList = {Level::circledPlaced1, Level::circledPlaced2, Level::circledPlaced3};
        Level::squarePlacedList = {Level::squarePlaced1, Level::squarePlaced2};
        Level::secretPlaceList = {Level::secretPlace1, Level::secretPlace2, Level::secretPlace3, Level::secretPlace4};
        Level::keySecretPlacedList = {Level::keySecretPlaced1, Level::keySecretPlaced2, Level::keySecretPlaced3,
                                      Level::keySecretPlaced4};
        Level::keySlotAreas = {Level::triPlace,     Level::circlePlace1, Level::circlePlace2,
                               Level::circlePlace3, Level::squarePlace1, Level::squarePlace2};
        Level::keySlotElements = {Level::triPlaced,      Level::circledPlaced1, Level::circledPlaced2,
                                  Level::circledPlaced3, Level::squarePlaced1,  Level::squarePlaced2};
        // Each board's places stand a row apart, so that a stone's way to its place can be measured.
        for (std::size_t i = 0; i < 9; ++i) {
            Level::empSList[i]->gameObject->setLocalPosition({float(i) * 3, 0, 0});
            Level::empP2_List[i]->gameObject->setLocalPosition({float(i) * 3, 10, 0});
        }
        LevelBase::initQuests(Level::quests, Level::quests);
        Level::s1Order = Level::s2Order = Level::StartOrder;
        Level::swapperFirst = Level::swapperSecond = nullptr;
        Level::countdownToSwap = 0;
        Level::keySlotSelections.fill(-1);
        Level::secretSelections.fill(-1);
        Level::solvedSwapper1Door = false;
        Level::rotatorMazePuzzle1.emplace(
            Level::p1Mover, Level::empP1_start, Level::empP1_end,
            ElementGrid{{Level::empP1_3, Level::empP1_5}, {Level::empP1_7, Level::empP1_9}},
            ElementGrid{{Level::p1Roto1, Level::p1Roto2}, {Level::p1Roto3, Level::p1Roto4}}, Level::p1BList);
        Level::rotatingStairs->current = Level::rotatingStairs->commited = 0.5f;
        for (Element* hidden : {Level::triPlaced, Level::circledPlaced1, Level::circledPlaced2, Level::circledPlaced3,
                                Level::squarePlaced1, Level::squarePlaced2, Level::ice2, Level::ice3,
                                Level::iceImplode1, Level::iceImplode2, Level::iceImplode3})
            hidden->visible = false;
        for (Element* locked : {Level::leftDoorInZoom, Level::rightDoorZoom, Level::topInsideZoom, Level::item_key2,
                                Level::item_key3, Level::item_portalKey, Level::note3, Level::secretZoom})
            locked->usable = false;
        // The opening flight is the scene's; these rules start after it.
        Level::startCamWasTriggered = true;
        LevelTime::time = 0;
        LevelTime::deltaTime = 1.0f / 60;
    }
    ~BareLevel() { Loop::reset(); }

    static void run(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            dispatchEvent<Level>(InteractionEventType::Update);
        }
    }
    static void tap(Element* element) {
        element->focused = true;
        dispatchEvent<Level>(InteractionEventType::Up);
        element->focused = false;
    }
    /// A drag on `element` from its committed value, as the pointer has travelled `travel` since the touch went down.
    static void drag(Element* element, Vec2 travel, bool release) {
        element->focused = true;
        CameraControls::difference = {travel.x, travel.y, 0};
        dispatchEvent<Level>(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        element->focused = release ? false : true;
    }

    std::deque<Element> elements;
};

TEST(Level54, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 228u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "swapper2"},
        {5, "swapper2_2"},
        {13, "swapper2_1"},
        {39, "empP1.p1Holds"},
        {40, "empP1.p1Holds.empP1_10"},
        {61, "iceImplode2"},
        {80, "pot1.pot2_2"},
        {92, "wheel2Holder.wheel2"},
        {111, "mine2Holder_2.mine2Hider"},
        {137, "holderKeys.squarePlace1"},
        {153, "rotatingStairs.topInsideZoom"},
        {163, "mine4Holder.doorKey3"},
        {172, "mine4Holder.mine4b21"},
        {192, "mine4Holder.mine4b1"},
        {199, "empHandle2Holder.handle2Base.leverPortal"},
        {227, "p2Bottom.item_key1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

TEST(Level54, TwoStonesOfOneBoardExchangeAQuarterOfASecondAfterTheSecondTap) {
    const BareLevel level;
    BareLevel::run(2);
    EXPECT_TRUE(isNear(Level::swapper1->gameObject->localPosition(), {12, 0, 0})) << "the first stone on place 4";
    // The first stone rises two units along its own forward axis, the second one.
    BareLevel::tap(Level::swapper1);
    BareLevel::tap(Level::swapper4);
    BareLevel::tap(Level::swapper5);
    EXPECT_EQ(Level::swapperFirst, Level::swapper1);
    EXPECT_EQ(Level::swapperSecond, Level::swapper4) << "a third tap while two are chosen is ignored";
    BareLevel::run(0.2f);
    EXPECT_TRUE(isNear(Level::swapper1->gameObject->localPosition(), {12, 0, 2}));
    EXPECT_TRUE(isNear(Level::swapper4->gameObject->localPosition(), {0, 0, 1}));
    EXPECT_EQ(Level::s1Order[0], 4) << "still waiting";
    BareLevel::run(0.1f);
    EXPECT_EQ(Level::s1Order[0], 0);
    EXPECT_EQ(Level::s1Order[3], 4);
    EXPECT_EQ(Level::swapperFirst, nullptr);
    EXPECT_EQ(Level::s2Order, Level::StartOrder) << "the other board is untouched";
    // On their way the two keep apart, the first above the second, and settle only over their new places.
    BareLevel::run(0.3f);
    const Vec3 first = Level::swapper1->gameObject->localPosition(),
               second = Level::swapper4->gameObject->localPosition();
    EXPECT_GT(first.x, 0.5f);
    EXPECT_LT(first.x, 11.5f);
    EXPECT_NEAR(first.z, 2, 1e-4f) << "the first passes at its height";
    EXPECT_NEAR(second.z, 1, 1e-4f) << "the second passes at its height";
    BareLevel::run(2);
    EXPECT_TRUE(isNear(Level::swapper1->gameObject->localPosition(), {0, 0, 0}));
    EXPECT_TRUE(isNear(Level::swapper4->gameObject->localPosition(), {12, 0, 0}));
}

TEST(Level54, AStoneChosenTwiceOrAPairFromBothBoardsChangesNothing) {
    const BareLevel level;
    BareLevel::tap(Level::swapper2);
    BareLevel::tap(Level::swapper2);
    EXPECT_EQ(Level::swapperSecond, Level::swapper2);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::s1Order, Level::StartOrder);
    EXPECT_EQ(Level::swapperFirst, nullptr);

    BareLevel::tap(Level::swapper2_3);
    BareLevel::tap(Level::swapper7);
    BareLevel::run(1.0f / 60);
    EXPECT_EQ(Level::swapperFirst, nullptr) << "the first board drops a pair of which it owns one";
    EXPECT_EQ(Level::swapperSecond, nullptr);
    BareLevel::run(1);
    EXPECT_EQ(Level::s1Order, Level::StartOrder);
    EXPECT_EQ(Level::s2Order, Level::StartOrder);
}

TEST(Level54, ASolvedBoardOpensItsDoorOnceAndLocksItsStones) {
    const BareLevel level;
    const struct {
        std::array<int, 9>& order;
        Element* door;
        const ElementList& stones;
        Element* key;
    } boards[] = {
        {Level::s1Order, Level::doorKeyBottom2, Level::swapperList, Level::item_key2},
        {Level::s2Order, Level::doorPkey, Level::swapper2_List, Level::item_portalKey},
    };
    BareLevel::run(0.5f);
    for (const auto& board : boards) {
        EXPECT_FALSE(LevelBase::wasStamped(board.door)) << "the start is no solution";
        EXPECT_FALSE(Level::checkIfSwapCorrect(board.order));
        for (int i = 0; i < 9; ++i) board.order[std::size_t(i)] = i;
        BareLevel::run(0.1f);
        EXPECT_TRUE(LevelBase::wasStamped(board.door));
        EXPECT_TRUE(board.key->usable);
        EXPECT_TRUE(std::ranges::none_of(board.stones, [](const Element* stone) { return stone->usable; }));
        const float stamp = board.door->stamp;
        BareLevel::run(0.5f);
        EXPECT_EQ(board.door->stamp, stamp) << "stamped once";
    }
    EXPECT_EQ(Level::doorKeyBottom2->delay, 1);
    EXPECT_FLOAT_EQ(Level::doorPkey->delay, 0.7f);
}

TEST(Level54, TheKeysInTheSlotsNameTheStairsStop) {
    const BareLevel level;
    // Which shown keys stand in their slots: triangle, three circles, two squares.
    const struct {
        std::array<bool, 6> shown;
        int stop;
    } cases[] = {
        {{false, false, false, false, false, false}, -1},
        {{true, false, false, false, true, true}, Level::StopLeft},
        {{false, false, false, false, true, true}, Level::StopRight},
        {{false, true, true, true, false, false}, Level::StopMiddle},
        {{false, true, true, false, false, false}, -1},
        {{false, false, false, false, true, false}, -1},
        {{false, true, true, true, true, true}, Level::StopMiddle},
    };
    for (const auto& each : cases) {
        for (std::size_t i = 0; i < 6; ++i) Level::keySlotElements[i]->visible = each.shown[i];
        EXPECT_EQ(Level::stairsTarget(), each.stop);
    }
}

TEST(Level54, TheStairTurnsToItsStopAndStopsWhereItIsWhenAKeyIsTakenAway) {
    const BareLevel level;
    Level::squarePlaced1->visible = Level::squarePlaced2->visible = true;
    BareLevel::run(0.4f);
    const float between = Level::rotatingStairs->current;
    EXPECT_NEAR(between, 0.7f, 0.01f) << "half its way a second";
    EXPECT_EQ(Level::rotatingStairs->commited, between);
    Level::squarePlaced2->visible = false;
    BareLevel::run(1);
    EXPECT_EQ(Level::rotatingStairs->current, between) << "with no stop named it stays between stops";

    // Stopped before the hidden gate, a tap opens it; on a stop or on the window's bounds it does nothing.
    for (float at : {0.5f, Level::GateFrom, Level::GateTo, 1.0f}) {
        Level::rotatingStairs->current = at;
        BareLevel::tap(Level::gateSecret);
        EXPECT_FALSE(LevelBase::wasStamped(Level::gateSecret)) << at;
    }
    Level::rotatingStairs->current = between;
    BareLevel::tap(Level::gateSecret);
    EXPECT_TRUE(LevelBase::wasStamped(Level::gateSecret));
    EXPECT_TRUE(Level::secretZoom->usable);

    // The way in at the top waits for both the open door and the stair exactly on its stop.
    Level::squarePlaced2->visible = true;
    LevelBase::stampNow(Level::topRightDoor, 1);
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::topInsideZoom->usable) << "still turning";
    BareLevel::run(1);
    EXPECT_EQ(Level::rotatingStairs->current, 1);
    EXPECT_TRUE(Level::topInsideZoom->usable);
    Level::triPlaced->visible = true;
    BareLevel::run(0.1f);
    EXPECT_FALSE(Level::topInsideZoom->usable) << "the left door is shut";
}

TEST(Level54, TheIceBreaksAtTheThirdBlowAndThenTakesNoMore) {
    const BareLevel level;
    BareLevel::tap(Level::destroyIce);
    EXPECT_FALSE(Level::ice1->visible);
    EXPECT_FALSE(Level::iceCrack1->visible);
    EXPECT_TRUE(Level::ice2->visible);
    BareLevel::tap(Level::destroyIce);
    EXPECT_FALSE(Level::ice2->visible);
    EXPECT_TRUE(Level::ice3->visible);
    EXPECT_TRUE(Level::destroyIce->usable);
    BareLevel::tap(Level::destroyIce);
    EXPECT_FALSE(Level::ice3->visible);
    EXPECT_FALSE(Level::destroyIce->usable);
    for (const Element* piece : Level::iceImplodeList) {
        EXPECT_TRUE(piece->visible);
        EXPECT_EQ(piece->direction, 2.5f);
    }
}

TEST(Level54, TheLowerDoorsFollowTheirLeversAndColumns) {
    const BareLevel level;
    // One lever up and the other on its middle stop open the left door half way, and no further.
    BareLevel::drag(Level::dLefth1, {0, 0.9f}, true);
    BareLevel::drag(Level::dLefth2, {0, 0.6f}, true);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::dLefth1->current, 1) << "let go, a lever settles on its nearest stop";
    EXPECT_EQ(Level::dLefth2->current, 0.5f);
    EXPECT_EQ(Level::doorLeftBottom->current, 0.5f);
    EXPECT_FALSE(Level::leftDoorInZoom->usable);
    BareLevel::drag(Level::dLefth2, {0, 0.4f}, true);
    BareLevel::run(1);
    EXPECT_EQ(Level::doorLeftBottom->current, 1);
    EXPECT_TRUE(Level::leftDoorInZoom->usable);
    EXPECT_FALSE(Level::dLefth1->usable);

    // A column on a bound of its window does not count; one still held keeps the way shut and the quest open.
    const float gain = Level::ColumnGain;
    BareLevel::drag(Level::leftcolumnUp, {0, 0.2f / gain}, true);
    BareLevel::drag(Level::rightcolumnUp, {0, 0.7f / gain}, true);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::leftcolumnUp->current, 0.2f);
    EXPECT_EQ(Level::doorRightBottom->current, 0.5f);
    BareLevel::drag(Level::leftcolumnUp, {0, 0.1f / gain}, false);
    BareLevel::run(1);
    EXPECT_EQ(Level::doorRightBottom->current, 1) << "the door follows the columns while one is held";
    EXPECT_FALSE(Level::rightDoorZoom->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::OpenSwapper1Door));
    BareLevel::drag(Level::leftcolumnUp, {0, 0.1f / gain}, true);
    BareLevel::run(0.1f);
    EXPECT_TRUE(Level::rightDoorZoom->usable);
    EXPECT_FALSE(Level::leftcolumnUp->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenSwapper1Door));
}

TEST(Level54, TheTopDoorsAndThePortalLeverOpenOnlyWhenLetGoPastTheirCatch) {
    const BareLevel level;
    BareLevel::drag(Level::topLeftDoor, {0, 0.9f}, false);
    BareLevel::run(0.1f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::topLeftDoor)) << "still held";
    BareLevel::drag(Level::topLeftDoor, {0, 0.9f}, true);
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::topLeftDoor));
    EXPECT_FALSE(Level::topLeftDoor->usable);

    // The lever is pulled to the left; let go exactly at its catch, it stays and can be pulled again.
    BareLevel::drag(Level::leverPortal, {-1, 0}, true);
    EXPECT_EQ(Level::leverPortal->current, 0.5f);
    EXPECT_EQ(Level::handle2door2->current, 0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::leverPortal));
    EXPECT_FALSE(Level::item_key3->usable);
    BareLevel::drag(Level::leverPortal, {-0.2f, 0}, true);
    for (const Element* moved : {Level::leverPortal, Level::handle2door1, Level::handle2door2})
        EXPECT_TRUE(LevelBase::wasStamped(moved));
    EXPECT_FALSE(Level::leverPortal->usable);
    EXPECT_TRUE(Level::item_key3->usable);
}

TEST(Level54, TheSecretDoorOpensForTheOuterPlacesFilledAndTheInnerEmpty) {
    const BareLevel level;
    const struct {
        std::array<int, 4> keys;
        bool opens;
    } cases[] = {
        {{0, -1, -1, -1}, false},
        {{0, 1, -1, 2}, false},
        {{-1, 0, -1, -1}, false},
        {{2, -1, -1, 0}, true},
    };
    for (const auto& each : cases) {
        Level::secretSelections = each.keys;
        // A tap on a place that does nothing still looks at the pattern.
        BareLevel::tap(Level::secretPlace3);
        EXPECT_EQ(LevelBase::wasStamped(Level::doorSecret), each.opens);
        EXPECT_EQ(Level::note3->usable, each.opens);
    }
    EXPECT_EQ(Level::doorSecret->delay, 0.125f);
}

Bytes validBlock() {
    return LevelLogic<Level>::writtenBlock();
}

TEST(Level54, ItsBlockComesBackAndRefusesWhatTheGameCannotWrite) {
    // The block names elements by their places in the scene, so it is written from the level itself.
    const TempDataFolder folder;
    startLevel(54);
    Level::s1Order = {0, 1, 2, 3, 4, 5, 6, 8, 7};
    Level::swapperFirst = Level::swapper2_4;
    Level::swapperSecond = Level::swapper2_6;
    Level::countdownToSwap = 0.1f;
    Level::keySlotSelections[0] = int(Items::Key2);
    Level::secretSelections[3] = int(Items::Key1);
    Level::solvedSwapper1Door = true;
    const Bytes saved = validBlock();

    // A save taken while a swap waits resumes with the same two stones and the time left.
    Level::s1Order = Level::StartOrder;
    Level::swapperFirst = Level::swapperSecond = nullptr;
    Level::countdownToSwap = 0;
    Level::keySlotSelections.fill(-1);
    Level::secretSelections.fill(-1);
    Level::solvedSwapper1Door = false;
    LevelLogic<Level>::readBlock(saved);
    EXPECT_EQ(Level::s1Order[7], 8);
    EXPECT_EQ(Level::swapperFirst, Level::swapper2_4);
    EXPECT_EQ(Level::swapperSecond, Level::swapper2_6);
    EXPECT_FLOAT_EQ(Level::countdownToSwap, 0.1f);
    EXPECT_EQ(Level::keySlotSelections[0], int(Items::Key2));
    EXPECT_EQ(Level::secretSelections[3], int(Items::Key1));
    EXPECT_TRUE(Level::solvedSwapper1Door);
    EXPECT_EQ(validBlock(), saved);

    // A board order that is no order, a key where no slot is, an item that is no key, one key in two places, a stone
    // of neither board, a second stone without a first, and slots that are not the level's.
    const std::function<void()> damages[] = {
        [] { Level::s2Order[0] = 1; },
        [] { Level::keySlotSelections[7] = int(Items::Key3); },
        [] { Level::keySlotSelections[1] = int(Items::PortalKey); },
        [] { Level::secretSelections[0] = int(Items::Key2); },
        [] { Level::swapperFirst = Level::note1; },
        [] { Level::swapperFirst = nullptr; },
        [] { Level::keySlotElements[2] = Level::note2; },
    };
    for (const auto& damage : damages) {
        LevelLogic<Level>::readBlock(saved);
        const ElementList shown = Level::keySlotElements;
        damage();
        const Bytes bad = validBlock();
        Level::keySlotElements = shown;
        EXPECT_THROW(LevelLogic<Level>::readBlock(bad), DataError);
    }
}

// A step that the arrows do not allow leaves the token where it is and is counted, for the scene to answer; a turn
// of an arrow is no step, and is not.
TEST(Level54, TheMazeCountsTheStepsThatItRefuses) {
    const BareLevel level;
    Level::mazeRefusals = 0;
    BareLevel::tap(Level::p1B4);
    EXPECT_EQ(Level::rotatorMazePuzzle1->moverCurrentPos, RotatorMazePuzzle::moverStartPos);
    EXPECT_EQ(Level::mazeRefusals, 1);
    BareLevel::run(1.5f);
    BareLevel::tap(Level::p1Roto1);
    EXPECT_EQ(Level::mazeRefusals, 1);
}

// The slots take the stair's three keys alone; anything else in hand is refused where it was tried, stays in hand,
// and is counted with the slot that refused it.
TEST(Level54, ASlotRefusesWhatIsNoneOfTheStairsKeys) {
    const BareLevel level;
    standInSlots();
    LevelBase::initItems(Level::itemKinds);
    Level::slotRefusals = 0;
    Level::refusedSlot = -1;
    CameraControls::takeItem(Items::PortalKey);
    CameraControls::takeItem(Items::Key1);
    CameraControls::selectedItemIndex = 0;
    BareLevel::tap(Level::circlePlace2);
    EXPECT_EQ(Level::slotRefusals, 1);
    EXPECT_EQ(Level::refusedSlot, 2);
    EXPECT_EQ(Level::keySlotSelections[2], -1);
    EXPECT_TRUE(CameraControls::inventory[0].has_value());
    CameraControls::selectedItemIndex = 1;
    BareLevel::tap(Level::circlePlace2);
    EXPECT_EQ(Level::keySlotSelections[2], int(Items::Key1));
    EXPECT_EQ(Level::slotRefusals, 1);
    CameraControls::selectedItemIndex = -1;
    BareLevel::tap(Level::squarePlace1);
    EXPECT_EQ(Level::slotRefusals, 1);
}

} // namespace
} // namespace tolvane
