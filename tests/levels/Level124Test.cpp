/*
 * Plays one level's rules on bare objects and reads the outcome from the level's static members,
 * the camera stack and the inventory. A test builds a BareLevel, which sets that shared state to a
 * known start, then taps, drags or uses items and steps frames until the level has reacted. Since
 * the state is static, two fixtures alive at once would disturb each other. The last test goes
 * below the rules, to the bytes of the saved block.
 */
#include "levels/episode4/124/Level124.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace tolvane {
namespace {

using Level = Level124;
using Items = Level124::Items;
using Quest = Level124::Quest;

TEST(Level124, TheSaveKeepsTheSceneInItsOrder) {
    // An ASSERT, not an EXPECT: the places below index up to 282, so a shorter table would be read
    // past its end.
    ASSERT_EQ(Level::bindings.size(), 283u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "viaA3_0"},
        {30, "B3"},
        {51, "B3.B3disc0"},
        {94, "A1.keyPickup00"},
        {186, "tunnelLift.liftPanelPedastal.liftPanelTarget.handlePlaced"},
        {228, "portal.portalKeyTarget"},
        {242, "MainPanelPedastal.MainPanel.keyTarget02.keyPlaced02"},
        {265, "Pot30.note1"},
        {282, "SpadeInventory"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

/// The level's elements on bare objects, as its start leaves them; the slots of each rod stand in a column, the rods
/// ten apart.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        const ElementList* slotLists[] = {&Level::B1slotLList, &Level::B1slotRList, &Level::B2slotLList,
                                          &Level::B2slotMList, &Level::B2slotRList, &Level::B3slotLList,
                                          &Level::B3slotMList, &Level::B3slotRList};
        // List r and slot j give the position (10r, j, 0); index 3 of the last list stands at (70,
        // 3, 0). With no two slots in one place, comparing positions tells exactly which slot a
        // disc is on. This must come before the arranging, which is to find the slots where they
        // belong.
        for (std::size_t r = 0; r < std::size(slotLists); ++r)
            for (std::size_t j = 0; j < slotLists[r]->size(); ++j)
                (*slotLists[r])[j]->gameObject->setPosition({10 * float(r), float(j), 0});
        // The stack outlives a test, so entries from an earlier one are dropped here, before the
        // rules start; the main view goes on last.
        CameraControls::cameraStack.clear();
        CameraControls::cameraStackLockIndex = 1;
        startRules();
        Level::arrange();
        showView(Level::camMain);
    }
    // This body runs before the members are destroyed, so the elements still exist while the
    // pointers to them are cleared away.
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        clearStandIns();
    }

    /// Stands in this view, on top of the ones before.
    static void showView(Element* camera) {
        // Pushes straight onto the stack and runs no level code; the level can notice the new view
        // in its next frame at the earliest.
        CameraControls::EscapeCamera view;
        view.reference = camera;
        CameraControls::cameraStack.push_back(view);
    }
    static void tapTiles(int board, std::initializer_list<int> tiles) {
        for (int k : tiles) {
            tap(Level::pathBoard(board).tiles[std::size_t(k)]);
            // A frame after each tap lets the level deal with one tile before the next is touched.
            step();
        }
    }
    /// Carries the top disc of one rod onto another and lets it land.
    static void carry(int puzzle, int from, int to) {
        // The first tap picks up the top disc, the second names where it goes. The 0.6 seconds
        // outlast the carry, which is still under way after 0.25; a shorter wait would let the
        // next carry's taps fall into this one and be ignored.
        tap(Level::discPuzzle(puzzle).rods[std::size_t(from)]);
        tap(Level::discPuzzle(puzzle).rods[std::size_t(to)]);
        run(0.6f);
    }
    static void dragStairs(float pixelsDown) {
        Level::handle00->focused = true;
        // The way is spread over 100 frames: -10 becomes -0.1 a frame, and negative means upwards,
        // the way that raises the stairs. The event names no element, so the handle has to be
        // marked as focused for the whole drag.
        for (int frame = 0; frame < 100; ++frame) {
            CameraControls::differenceFrame = {0, pixelsDown / 100};
            Level::processEvent(InteractionEventType::Drag);
        }
        // Cleared before the release, so that the end of the drag sees no movement and none is
        // left over for a later test.
        CameraControls::differenceFrame = {};
        Level::processEvent(InteractionEventType::DragEnd);
        Level::handle00->focused = false;
    }
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& slot) { return slot && slot->itemId == int(item); });
    }
    static void give(Items item) { CameraControls::takeItem(item); }

    const TempDataFolder folder;
    // A deque, because growing at its end leaves the addresses of the elements already in it
    // unchanged.
    std::deque<Element> elements;
};

TEST(Level124, APathIsWalkedTileByTileAndAWrongTileUndoesTheBoardASecondLater) {
    BareLevel level;
    const ElementList& tiles = Level::A1rotateList;
    EXPECT_FALSE(tiles[0]->usable);
    BareLevel::tapTiles(1, {1});
    EXPECT_EQ(tiles[1]->target, 0.333f);
    // Counts the tiles walked so far, so it is 1 after the first right tap.
    EXPECT_EQ(Level::pathPuzzleCurrent1[0], 1);
    // Tile 7 is on the path, but not next: wrong, and it turns the other way.
    BareLevel::tapTiles(1, {7});
    EXPECT_EQ(tiles[7]->target, 0.666f);
    // The phase runs from 0, taking taps, to -1, waiting for the reset time, to -2, turning back,
    // and then to 0 again.
    EXPECT_EQ(Level::pathPuzzleReset1, -1);
    // Tile 4 is the next one on the path, so on a board that took taps the count would become 2.
    BareLevel::tapTiles(1, {4});
    EXPECT_EQ(Level::pathPuzzleCurrent1[0], 1) << "a waiting board takes no tap";
    // At the reset time the undo has not begun; in the next frame past it, it has.
    LevelTime::time = Level::pathPuzzleResetTime1 - LevelTime::deltaTime;
    BareLevel::step();
    EXPECT_EQ(Level::pathPuzzleReset1, -1);
    BareLevel::step();
    EXPECT_EQ(Level::pathPuzzleReset1, -2);
    // The count and the usable flags are back as soon as the undo begins, while the tiles are
    // still turning.
    EXPECT_EQ(Level::pathPuzzleCurrent1[0], 0);
    EXPECT_TRUE(tiles[1]->usable);
    EXPECT_FALSE(tiles[0]->usable);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::pathPuzzleReset1, 0);
    EXPECT_EQ(tiles[1]->current, 0);
    // Tile 7 comes to rest at 1 and not at 0: its wrong turn left it at 0.666, a third short of 1,
    // and the undo takes it back up.
    EXPECT_EQ(tiles[7]->current, 1);

    // The same board is walked to its end after the undo: 1, 4 and 7 leave the key locked, and 8
    // completes the path.
    BareLevel::tapTiles(1, {1, 4, 7});
    EXPECT_FALSE(Level::keyPickup00->usable);
    BareLevel::tapTiles(1, {8});
    EXPECT_TRUE(LevelBase::wasStamped(Level::A1Door));
    EXPECT_EQ(Level::A1Door->delay, 1);
    EXPECT_TRUE(Level::keyPickup00->usable);
    BareLevel::tap(Level::keyPickup00);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePathPuzzle1_GetKey1));
}

TEST(Level124, BoardsWithSeveralPathsOpenOnlyWhenEveryPathIsWalked) {
    BareLevel level;
    BareLevel::tapTiles(3, {1, 3, 7, 5, 9, 8, 11, 16, 17, 10, 2, 14});
    EXPECT_FALSE(LevelBase::wasStamped(Level::A3Door));
    BareLevel::tapTiles(3, {15});
    EXPECT_TRUE(LevelBase::wasStamped(Level::A3Door));
    EXPECT_TRUE(Level::B3rod0Pickup->usable);

    // The two trees of the last board in any interleaving; 16 after 22, 20 serves both its paths.
    BareLevel::tapTiles(4, {22, 1, 20, 16, 2, 5, 8, 18, 3, 13, 14, 11, 9, 17, 4, 7, 10, 6, 12, 21, 15});
    EXPECT_FALSE(LevelBase::wasStamped(Level::A4Door));
    // Shows that none of the 21 taps was taken as wrong; otherwise a waiting board would explain
    // the shut door just as well.
    EXPECT_EQ(Level::pathPuzzleReset4, 0);
    BareLevel::tapTiles(4, {19});
    EXPECT_TRUE(LevelBase::wasStamped(Level::A4Door));
    // A tile of the second tree before its root is wrong.
    BareLevel::tapTiles(2, {1, 9, 11, 7, 4, 8, 14});
    EXPECT_EQ(Level::pathPuzzleReset2, -1);
}

TEST(Level124, DiscsAreCarriedAnyOnAnyAndAStandOpensOnceItsDiscHasLanded) {
    BareLevel level;
    // The discs start on their first rods' slots.
    EXPECT_EQ(Level::B1disc1->gameObject->position(), Level::B1slotL1->gameObject->position());
    EXPECT_EQ(Level::B3disc2->gameObject->position(), Level::B3slotR3->gameObject->position());
    // Disc 1 starts on top of disc 0, so this carry moves disc 1 and the next one disc 0, which
    // leaves rod 1 as {1, 0} from the bottom up.
    BareLevel::carry(1, 0, 1);
    BareLevel::tap(Level::B1target0);
    BareLevel::tap(Level::B1target1);
    BareLevel::tap(Level::B1target0); // during the carry: nothing
    BareLevel::run(0.25f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::B1door));
    BareLevel::run(0.35f);
    EXPECT_EQ(Level::hanoiPuzzleCurrent1[1], (std::vector{1, 0}));
    EXPECT_EQ(Level::B1disc0->gameObject->position(), Level::B1slotR1->gameObject->position());
    EXPECT_TRUE(LevelBase::wasStamped(Level::B1door));
    EXPECT_TRUE(Level::B2rod0Pickup->usable);

    // The second stand's first two rods answer only with their rods placed.
    BareLevel::tap(Level::B2target2);
    BareLevel::tap(Level::B2target0);
    // The tap on rod 2 did pick a disc, but rod 0 is not placed yet and gives no answer, so no
    // carry starts and the pick stays in force until rod 2 is tapped again.
    EXPECT_FALSE(Level::discSwap);
    BareLevel::tap(Level::B2target2); // put back down
    EXPECT_EQ(Level::discToSwap, nullptr);
    BareLevel::give(Items::Rod1);
    BareLevel::give(Items::Rod2);
    // The rods go in crossed, the second on the first target, and both are accepted.
    BareLevel::use(Items::Rod2, Level::B2target0);
    BareLevel::use(Items::Rod1, Level::B2target1);
    EXPECT_TRUE(Level::B2rod0Placed->visible && Level::B2rod1Placed->visible);
    // The discs leave rod 2 for rods 0, 1 and 0, then the one on rod 1 follows. Rod 0 thus holds,
    // from the bottom up, the first, the third and the second disc taken off.
    for (const auto& [from, to] : {std::pair{2, 0}, {2, 1}, {2, 0}, {1, 0}}) BareLevel::carry(2, from, to);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveHanoiPuzzle2));
    EXPECT_TRUE(Level::zoomPlateau01->usable);

    // A picked disc is dropped when the view changes.
    BareLevel::tap(Level::B3target2);
    EXPECT_EQ(Level::discToSwap, Level::B3disc2);
    BareLevel::showView(Level::camPlateau01);
    BareLevel::step();
    EXPECT_EQ(Level::discToSwap, nullptr);
}

TEST(Level124, TheMiddleRodsStackAndFourCarriesOfTheSameDiscBareTheThirdPage) {
    BareLevel level;
    BareLevel::give(Items::Rod3);
    BareLevel::use(Items::Rod3, Level::B3target1);
    // Rod 2 holds 1, 3, 0, 2: bring 0, 3, 1 onto the middle rod with 2 aside.
    for (const auto& [from, to] : {std::pair{2, 0}, {2, 1}, {2, 1}, {2, 1}}) BareLevel::carry(3, from, to);
    // Disc 2 comes off first and goes to rod 0; then 0, 3 and 1 land on the middle rod in that
    // order, and -1 marks an empty slot. The carries below make sense only from this position,
    // hence the ASSERT.
    ASSERT_EQ(Level::hanoiPuzzleCurrent3[1], (std::vector{0, 3, 1, -1}));
    ASSERT_EQ(Level::hanoiPuzzleCurrent3[0], (std::vector{2, -1, -1, -1}));
    BareLevel::carry(3, 0, 2);
    BareLevel::carry(3, 2, 0);
    // Any other carry starts the count again.
    BareLevel::carry(3, 0, 1);
    BareLevel::carry(3, 1, 0);
    // Disc 2 is back on rod 0 and the count begins anew. Had the two earlier carries still
    // counted, the second of these would have been the fourth, and the door would be open before
    // the check.
    BareLevel::carry(3, 0, 2);
    BareLevel::carry(3, 2, 0);
    BareLevel::carry(3, 0, 2);
    EXPECT_FALSE(LevelBase::wasStamped(Level::B3doorNote3));
    BareLevel::carry(3, 2, 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3doorNote3));
    EXPECT_TRUE(Level::note3->usable);
}

TEST(Level124, TheStairsRiseAsFarAsTheKeysAllowAndEachKeyComesBackAsItself) {
    BareLevel level;
    BareLevel::dragStairs(-10);
    EXPECT_EQ(Level::stairs->current, 0);
    BareLevel::give(Items::Key1);
    BareLevel::use(Items::Key1, Level::keyTarget02);
    BareLevel::step();
    BareLevel::dragStairs(-10);
    // With one key the limit is 0.5. The drag brings the handle close to it without reaching it,
    // and the stairs settle on exactly 0.5 after the release.
    EXPECT_LT(Level::handle00->current, 0.5f);
    EXPECT_GT(Level::handle00->current, 0.45f);
    BareLevel::run(1);
    EXPECT_EQ(Level::stairs->current, 0.5f);
    EXPECT_TRUE(Level::zoomPlateau00->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::ActivateStairs));

    // The key comes back out as the key it is, and the stairs stay where they stand.
    BareLevel::tap(Level::keyTarget02);
    EXPECT_TRUE(BareLevel::holds(Items::Key1));
    EXPECT_FALSE(Level::keyPlaced02->visible);
    BareLevel::give(Items::Key2);
    BareLevel::use(Items::Key2, Level::keyTarget00);
    BareLevel::use(Items::Key1, Level::keyTarget01);
    // A placed key's target holds its number, 2 for Key2 in the first keyhole. That record is how
    // the right key can be handed back, so the frames must not overwrite it.
    EXPECT_EQ(Level::keyPlaced00->target, 2);
    EXPECT_EQ(Level::keyPlaced01->target, 1);
    BareLevel::run(1);
    EXPECT_EQ(Level::keyPlaced00->target, 2) << "the frames keep the key's record";
    // A second key raises the limit but moves nothing by itself; the stairs wait for the next
    // drag.
    EXPECT_EQ(Level::stairs->current, 0.5f);
    BareLevel::dragStairs(-20);
    BareLevel::run(2);
    EXPECT_EQ(Level::stairs->current, 1);
    EXPECT_TRUE(Level::portalKeyPickup->usable);
    EXPECT_FALSE(Level::zoomPlateau00->usable);
    BareLevel::tap(Level::keyTarget00);
    EXPECT_TRUE(BareLevel::holds(Items::Key2));
}

// The boulder locks the way back on the upper terrace; the lift, back at the hall, frees the three views to the
// terrace and no more, even when its handle was worked from a view less deep than the lift's own.
TEST(Level124, TheLiftNeverOpensTheWayPastTheBoulder) {
    // Pointers to the level's members, not their values: each pass builds new elements, so the
    // members hold other addresses by the time they are read.
    for (Element** last : {&Level::camLiftPortal, &Level::camHouse}) {
        BareLevel level;
        for (Element* view : {Level::camStairs00, Level::camPlateau00, Level::camCross00, Level::camB2,
                              Level::camStairs01, Level::camPlateau01})
            BareLevel::showView(view);
        BareLevel::run(0.1f);
        const int terrace = CameraControls::cameraStackLockIndex;
        // The main view from the fixture and the six pushed above make seven.
        EXPECT_EQ(terrace, 7);
        BareLevel::run(5);
        EXPECT_TRUE(LevelBase::wasStamped(Level::rockBlock));
        EXPECT_FALSE(Level::zoomStairs01->usable);
        BareLevel::showView(Level::camHouseLever);
        BareLevel::showView(Level::camHouse);
        if (*last == Level::camLiftPortal) BareLevel::showView(Level::camLiftPortal);

        Level::handlePlaced->visible = true;
        LevelBase::stateSet(Level::handlePlaced, 1);
        BareLevel::step();
        EXPECT_EQ(Level::tunnelLift->direction, Level::LiftUp);
        EXPECT_FALSE(LevelBase::isQuestOpen(Quest::UseElevator));
        BareLevel::run(3);
        LevelBase::stateSet(Level::handlePlaced, 0);
        BareLevel::run(3.5f);
        EXPECT_EQ(Level::tunnelLift->direction, Level::LiftDown);
        EXPECT_EQ(Level::tunnelLift->current, 0);
        // From the lift's own view the stack is ten deep, and three back is 7. From the house it
        // is nine deep, and three back would be 6, past the boulder; the lock has to stay at 7
        // there too.
        EXPECT_EQ(CameraControls::cameraStackLockIndex, terrace) << "from " << (*last)->gameObject->name;
    }
}

// Sounds that carry across the isle fade with distance like the others: none is nearest beyond its farthest.
TEST(Level124, NoSoundIsHeardNearerThanItFades) {
    BareLevel level;
    Level::initSounds();
    for (const Binding& binding : Level::bindings)
        for (const auto* sound : {&(*binding.field)->soundSlide, &(*binding.field)->soundActivate,
                                  &(*binding.field)->soundLoop, &(*binding.field)->soundCustom})
            if (*sound) {
                EXPECT_LE((*sound)->minDistance, (*sound)->maxDistance) << binding.path;
            }
}

TEST(Level124, ACarrySavedHalfWayLandsAndADamagedBlockIsRefused) {
    BareLevel level;
    BareLevel::tap(Level::B1target0);
    BareLevel::tap(Level::B1target1);
    BareLevel::run(0.2f);
    const Bytes good = BareLevel::writtenBlock();
    // The offsets used below count on this exact size.
    ASSERT_EQ(good.size(), 374u);
    // Wipes the running carry, so that what is seen after the read can have come only from the
    // block.
    Level::initState();
    BareLevel::readBlock(good);
    EXPECT_TRUE(Level::discSwap);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::B1disc1->gameObject->position(), Level::B1slotR0->gameObject->position());
    EXPECT_EQ(Level::hanoiPuzzleCurrent1, (std::vector<std::vector<int>>{{0, -1}, {1, -1}}));

    const auto index = [](const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    };
    // Counters, then resets, times, the picked disc at 92, the stacks at 137 and the slots at 249.
    constexpr std::size_t Stacks = 137, Slots = 249;
    // Each row spoils one int of a block that is otherwise good. The values lie just outside their
    // range: phases are 0, -1 and -2, rods go up to 2, and the first stand has discs 0 and 1. Its
    // first rod starts as {0, 1}, so a 0 written over the upper disc puts disc 0 there twice.
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a longer counter array", 0, 2},
        {"a counter beyond its path", 4, 5},
        {"a reset phase that is none", 60, -3},
        {"a picked element that is no disc", 92, index(Level::portal)},
        {"a rod index beyond the stands", 120, 3},
        {"a disc index beyond the stand", Stacks + 4, 2},
        {"a disc twice on the stand", Stacks + 8, 0},
        {"a stand of another size", Stacks, 3},
        {"another slot", Slots + 4, index(Level::B1slotR1)},
        {"a negative carry count", 366, -1},
        {"a lock deeper than any stack", 370, 101},
    };
    Level::initState();
    const Bytes fresh = BareLevel::writtenBlock();
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        // A fresh copy for each row, so that the damages do not add up.
        Bytes bad = fresh;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
}

} // namespace
} // namespace tolvane
