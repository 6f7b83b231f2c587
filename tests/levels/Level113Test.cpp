#include "levels/episode4/113/Level113.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace tolvane {
namespace {

using Level = Level113;
using Items = Level113::Items;
using Quest = Level113::Quest;

/// The level's elements as its start leaves them, each on an object of its own, with a fresh player's save.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        startRules();
        Level::arrange();
    }
    ~BareLevel() {
        clearStandIns();
        PlayerSave::forget();
    }

    /// A finger on the handle that moves down the screen by this much a frame for this many frames, and lets go.
    static void dragHandle(int frames, float perFrame) {
        Level::handle00->focused = true;
        for (int frame = 0; frame < frames; ++frame) {
            CameraControls::differenceFrame = {0, -perFrame, 0};
            Level::onDrag(InteractionEventType::Drag);
        }
        CameraControls::differenceFrame = {};
        Level::onDrag(InteractionEventType::DragEnd);
        Level::handle00->focused = false;
    }
    static void takeKey(Element* pickup, Items key) {
        pickup->usable = true;
        tap(pickup);
        ASSERT_TRUE(holds(key));
    }
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& slot) { return slot && slot->itemId == int(item); });
    }
    static void tapTimes(Element* amphora, int times) {
        for (int i = 0; i < times; ++i) {
            tap(amphora);
            run(0.5f);
        }
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level113, TheTopAmphoraGivesTheFirstKeyOnceItsBandsStandStraight) {
    BareLevel level;
    EXPECT_EQ(Level::amphoraSlideBot00->commited, 0.25f);
    EXPECT_EQ(Level::amphoraSlideMid00->commited, 0.5f);
    EXPECT_EQ(Level::amphoraSlideTop00->commited, 0.625f);
    // Two bands straight, the third dropped just short of a whole turn: it counts once it has settled and wrapped.
    for (Element* band : {Level::amphoraSlideBot00, Level::amphoraSlideMid00}) LevelBase::stateSet(band, 0, true);
    LevelBase::stateSet(Level::amphoraSlideTop00, 0.98f, true);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::amphoraDoorL00));
    BareLevel::run(1);
    EXPECT_EQ(Level::amphoraSlideTop00->commited, 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::amphoraStand00));
    EXPECT_TRUE(Level::key00PickUp->usable);
    BareLevel::tap(Level::key00PickUp);
    EXPECT_TRUE(BareLevel::holds(Items::Key1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveTopPuzzle_GetKey1));
}

// The keys in the panel set how far down the handle takes the temple, and the locks show it.
TEST(Level113, TheKeysInThePanelLetTheTempleDown) {
    BareLevel level;
    BareLevel::dragHandle(50, 0.2f);
    BareLevel::run(1);
    EXPECT_EQ(Level::templeMove->current, 1);
    EXPECT_TRUE(Level::zoomTemple1Door->usable);

    BareLevel::takeKey(Level::key00PickUp, Items::Key1);
    BareLevel::use(Items::Key1, Level::keyTarget02);
    EXPECT_EQ(Level::keyPlacedCurrent, (std::array{0, 0, 1, 0, 0}));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKey1));
    BareLevel::dragHandle(50, 0.2f);
    EXPECT_GT(Level::handle00->current, 0.5f);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::templeMove->current, 0.5f);
    EXPECT_TRUE(Level::zoomTemple2Door->usable);
    EXPECT_FALSE(Level::zoomTemple1Door->usable);
    EXPECT_EQ(Level::PanelLock1->current, 0.05f);
    EXPECT_EQ(Level::PanelLock2->current, 1);

    // Key 2 on the slot that key 1 fills takes key 1 back and keeps key 2 in the hand.
    BareLevel::takeKey(Level::keyPickUp01, Items::Key2);
    BareLevel::select(Items::Key2);
    BareLevel::tap(Level::keyTarget02);
    EXPECT_TRUE(BareLevel::holds(Items::Key1));
    EXPECT_FALSE(Level::keyPlaced02->visible);
    EXPECT_TRUE(LevelBase::usingItem(Items::Key2));
    BareLevel::tap(Level::keyTarget00);
    CameraControls::selectedItemIndex = -1;
    BareLevel::use(Items::Key1, Level::keyTarget01);
    EXPECT_EQ(Level::keyPlacedCurrent, (std::array{2, 1, 0, 0, 0}));
    BareLevel::dragHandle(50, 0.2f);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::templeMove->current, 0);
    EXPECT_TRUE(Level::zoomTemple3Door->usable);
    EXPECT_EQ(Level::PanelLock2->current, 0.05f);
}

// Taken out under the temple, a key leaves the handle below what the slots now allow; a slow drag up must still lift it
// back, and not only a finger fast enough to jump past the limit in one frame.
TEST(Level113, AHandleBelowItsLimitCanStillBeLiftedSlowly) {
    BareLevel level;
    BareLevel::takeKey(Level::key00PickUp, Items::Key1);
    BareLevel::use(Items::Key1, Level::keyTarget02);
    BareLevel::dragHandle(50, 0.2f);
    BareLevel::run(1.5f);
    ASSERT_EQ(Level::templeMove->current, 0.5f);
    BareLevel::tap(Level::keyTarget02);
    ASSERT_EQ(Level::handleLimit(), 1);
    BareLevel::dragHandle(60, -0.05f);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::templeMove->current, 1);
    // Down again it will not go.
    BareLevel::dragHandle(50, 0.2f);
    EXPECT_EQ(Level::handle00->current, 1);
}

// A steady step that lands on a quarter exactly is an arrival: before, it waited for a step beyond that never came,
// kept its old stop, and every later tap sent it to the same quarter.
TEST(Level113, AnAmphoraThatLandsOnItsQuarterExactlyRests) {
    BareLevel level;
    LevelBase::HotspotSpan quarters = Level::hotspots4;
    ASSERT_EQ(quarters.size(), 5u);
    LevelTime::deltaTime = 0.125f;
    BareLevel::tap(Level::amphoraL2);
    BareLevel::step();
    BareLevel::step();
    EXPECT_EQ(Level::amphoraL2->commited, 0.75f);
    BareLevel::tap(Level::amphoraL2);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::amphoraL2->current, 0);
    EXPECT_EQ(Level::amphoraL2->commited, 0);
    EXPECT_EQ(Level::middleLeftPuzzleCurrent[2], 0);
}

// The right row's last amphora turns all three, also one that is still turning: that one must turn on by another
// quarter too, or its count runs ahead of what the player sees.
TEST(Level113, TheLastRightAmphoraTurnsOnOneThatIsStillTurning) {
    BareLevel level;
    setUsable(Level::amphoraRList, true);
    BareLevel::tap(Level::amphoraR0);
    BareLevel::step();
    BareLevel::tap(Level::amphoraR2);
    BareLevel::run(1);
    EXPECT_EQ(Level::middleRightPuzzleCurrent[0], 1);
    EXPECT_EQ(Level::amphoraR0->current, 0.25f);
    EXPECT_EQ(Level::amphoraR0->commited, 0.25f);
    EXPECT_EQ(Level::middleRightPuzzleCurrent[1], 1);
    EXPECT_EQ(Level::amphoraR1->current, 0.25f);
}

TEST(Level113, TheMiddleRowsGiveTheSecondKeyAndThePortalKey) {
    BareLevel level;
    // The right row answers no tap before the left is solved.
    EXPECT_FALSE(Level::amphoraR2->usable);
    BareLevel::tapTimes(Level::amphoraL1, 1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::amphoraDoorL01));
    BareLevel::tapTimes(Level::amphoraL2, 2);
    BareLevel::run(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::amphoraDoorL01));
    EXPECT_TRUE(Level::keyPickUp01->usable && Level::amphoraR2->usable && Level::zoomTemple2amphoraR->usable);
    // Solved, the row turns no more.
    BareLevel::tap(Level::amphoraL0);
    EXPECT_EQ(Level::middleLeftPuzzleCurrent[0], 0);

    BareLevel::tapTimes(Level::amphoraR2, 2);
    EXPECT_EQ(Level::middleRightPuzzleCurrent, (std::array{1, 2, 0}));
    BareLevel::tapTimes(Level::amphoraR0, 3);
    EXPECT_FALSE(Level::portalKeyPickUp->usable);
    BareLevel::tapTimes(Level::amphoraR1, 2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::amphoraStand02));
    EXPECT_TRUE(Level::portalKeyPickUp->usable);
}

TEST(Level113, TheBottomAmphoraeBreakInTheirOrderOrAreMadeWholeAgain) {
    BareLevel level;
    const ElementList& amphorae = Level::amphoraBreakList;
    BareLevel::tap(amphorae[0]);
    BareLevel::tap(amphorae[0]); // broken already: nothing
    EXPECT_EQ(Level::resetPuzzleBottomPhase, 0);
    BareLevel::tap(amphorae[1]);
    BareLevel::tap(amphorae[3]);
    EXPECT_EQ(Level::resetPuzzleBottomPhase, 1);
    BareLevel::run(0.1f);
    BareLevel::tap(amphorae[4]); // ignored while the blocks run
    EXPECT_FALSE(LevelBase::wasStamped(amphorae[4]));
    BareLevel::run(4);
    EXPECT_EQ(Level::resetPuzzleBottomPhase, 0);
    EXPECT_EQ(Level::bottomPuzzleCurrent, 0);
    for (Element* amphora : amphorae) EXPECT_EQ(amphora->current, 0);
    EXPECT_FALSE(LevelBase::wasStamped(amphorae[0]));

    // The portal's socket takes no key before the bars open.
    BareLevel::takeKey(Level::portalKeyPickUp, Items::PortalKey);
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_TRUE(BareLevel::holds(Items::PortalKey));
    for (Element* amphora : amphorae) BareLevel::tap(amphora);
    EXPECT_TRUE(LevelBase::wasStamped(Level::amphoraPrisonBars01));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBottomPuzzle));
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_TRUE(Level::portalKeyPlaced->visible && Level::portal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
}

// The maples turn aside only once the portal key's stand is open; keys in both their slots open the third page's
// hollow, and change nothing on the panel.
TEST(Level113, KeysInBothMaplesOpenTheThirdPage) {
    BareLevel level;
    const auto turn = [](Element* tree) {
        tree->focused = true;
        CameraControls::difference = {-20, 0, 0};
        Level::onDrag(InteractionEventType::DragEnd);
        tree->focused = false;
    };
    turn(Level::treeLeft);
    EXPECT_EQ(Level::treeLeft->current, 0);
    Level::portalKeyPickUp->usable = true;
    turn(Level::treeLeft);
    EXPECT_EQ(Level::treeLeft->current, 0.5f);
    BareLevel::takeKey(Level::key00PickUp, Items::Key1);
    BareLevel::takeKey(Level::keyPickUp01, Items::Key2);
    BareLevel::use(Items::Key1, Level::keyTarget03);
    EXPECT_FALSE(Level::note3->usable);
    BareLevel::use(Items::Key2, Level::keyTarget04);
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_EQ(Level::handleLimit(), 1);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::PlaceKey1) && LevelBase::isQuestOpen(Quest::PlaceKey2));
    // Taken back, the keys leave the hollow open.
    BareLevel::tap(Level::keyTarget03);
    EXPECT_TRUE(BareLevel::holds(Items::Key1));
    EXPECT_TRUE(Level::note3->usable);

    BareLevel::tap(Level::gardenNote2);
    EXPECT_TRUE(Level::note2->usable);
}

// Every count and value is read against what the start made, and a block that the game cannot have written is refused.
TEST(Level113, ADamagedBlockIsRefused) {
    BareLevel level;
    Level::keyPlacedCurrent = {1, 2, 0, 0, 0};
    const Bytes good = BareLevel::writtenBlock();
    ASSERT_EQ(good.size(), 80u);
    constexpr std::size_t Left = 16, Right = 32, Broken = 48, Keys = 52, Phase = 76;
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a longer array of bands", 0, 4},
        {"a band off its eighths", 4, 8},
        {"a quarter count beyond the turn", Left + 4, 4},
        {"a negative quarter count", Right + 8, -1},
        {"more amphorae broken than there are", Broken, 7},
        {"a longer key record", Keys, 6},
        {"a key that is none", Keys + 4, 3},
        {"one key in two slots", Keys + 12, 1},
        {"a reset phase that is none", Phase, 5},
        {"a negative count", Left, -2},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    Level::initState();
    BareLevel::readBlock(good);
    EXPECT_EQ(Level::keyPlacedCurrent, (std::array{1, 2, 0, 0, 0}));
}

} // namespace
} // namespace tolvane
