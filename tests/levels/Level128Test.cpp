/*
 * Plays Level128 through its own rules, without its scene. Each test builds a BareLevel, which
 * puts the level's elements at known places and runs the start, then drives the level by taps,
 * drags and simulated time and reads the result from the level's own fields. Those fields are
 * static, as are those of CameraControls, so one BareLevel lives at a time and its destructor
 * clears the shared camera state for the next. Most steps act on time: a tap only begins a
 * movement, and the helpers run the clock until it has settled, except where a test wants to break
 * in midway.
 */
#include "levels/episode4/128/Level128.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "levels/episode4/128/Solutions128.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <variant>

namespace tolvane {
namespace {

using Level = Level128;
using Items = Level128::Items;
using Quest = Level128::Quest;

/// The level's elements as its start leaves them, each on an object of its own at the root. Tile k of wave board b
/// stands at (k / 100, 10 b, 0), its cell's place, as near as in a board's space; tile k of slider board b at (k, 100 +
/// 10 b, 0).
struct BareLevel : LevelLogic<Level>, Solutions128 {
    // The order matters: the elements must exist before their objects can be placed, and the
    // places must be set before the start runs, because the level records them as its start
    // positions. The slider boards begin at y = 100, so no slider tile shares a place with a wave
    // tile.
    BareLevel() {
        standIn(elements);
        for (int b = 0; b < 3; ++b) {
            const ElementList& waves = Level::waveBoards[b].tiles;
            for (std::size_t k = 0; k < waves.size(); ++k) waves[k]->gameObject->setPosition(waveCell(b, int(k)));
            const ElementList& sliders = Level::sliderBoards[b].tiles;
            for (std::size_t k = 0; k < sliders.size(); ++k)
                sliders[k]->gameObject->setPosition({float(k), 100 + 10 * float(b), 0});
        }
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    // The body runs before the members are destroyed, so the elements are still alive while the
    // level is cleared of them. The camera stack, a pending camera push and the lock index outlive
    // a test; left as they were, they would change how the next one begins.
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStackLockIndex = 1;
        clearStandIns();
        PlayerSave::forget();
    }

    // Cells of one board lie only 0.01 apart and boards 10 apart, so cell 9 of board 1 is at
    // (0.09, 10, 0). A tile seen far from such a place is on its way, not in another cell.
    static Vec3 waveCell(int board, int cell) { return {float(cell) / 100, 10 * float(board), 0}; }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    // An inventory slot may be empty, so it is tested before its item number is read.
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& slot) { return slot && slot->itemId == int(item); });
    }

    // The gestures of the boards, each left to settle.
    static void press(int board, int button) {
        // Half a second lets the button go down and come up again; a press made earlier would be
        // ignored, as the board takes none while a button moves.
        tap(Level::waveBoards[board].buttons[std::size_t(button)]);
        run(0.5f);
    }
    // The blocker is tapped first because only a blocker can be picked; the second tap names its
    // partner. The wait is a little longer than the 0.6 seconds an exchange lasts.
    static void exchange(int board, int blocker, int with) {
        tap(Level::waveBoards[board].tiles[std::size_t(blocker)]);
        tap(Level::waveBoards[board].tiles[std::size_t(with)]);
        run(0.7f);
    }
    /// The handle dragged across the screen to a stop, and let go.
    static void slideTo(int board, int stop) {
        Element* handle = Level::sliderBoards[board].handle;
        // onDrag is told only the kind of event, so the focused flag is what tells it which handle
        // is dragged. It must be set before the call and cleared after it, and the same goes for
        // the levers.
        handle->focused = true;
        // Works back from the wanted stop to the drag that leads there. Stop s stands at s / 2, so
        // going from 0 to stop 1 needs a change of 0.5 and a drag of -0.5 / HandleGain. Starting
        // from commited makes the result independent of where the handle stood.
        CameraControls::difference = {-(float(stop) / 2 - handle->commited) / Level::HandleGain, 0, 0};
        Level::onDrag(InteractionEventType::DragEnd);
        CameraControls::difference = {};
        handle->focused = false;
        run(0.5f);
    }
    // A walk is a chain of exchanges, one per cell, so it needs more time than a single exchange.
    // Two seconds cover the three steps from cell 3 to cell 0. The way must be free and joined at
    // the handle's present stop, or the piece merely stays picked.
    static void walk(int board, int piece, int emptyTile) {
        tap(Level::sliderBoards[board].tiles[std::size_t(piece)]);
        tap(Level::sliderBoards[board].tiles[std::size_t(emptyTile)]);
        run(2);
    }
    /// On the first board, the piece in cell 3 sent to the rail's first cell, three steps away.
    static void startWalkToTheRail() {
        // Unlike walk, this returns right after the second tap, so the caller chooses how far the
        // walk gets.
        standIn(Level::camPuzzleA1);
        step();
        tap(Level::SliderTileA_3);
        tap(Level::SliderTileA_0);
    }
    // Sends the drag and its release in one event. The lever starts at 0, so the first pull of 0.6
    // leaves it at 0.6, from where it glides on its own as time runs.
    static void pullLever(Element* lever, float to) {
        lever->focused = true;
        CameraControls::difference = {0, to, 0};
        Level::onDrag(InteractionEventType::DragEnd);
        CameraControls::difference = {};
        lever->focused = false;
    }

    // One overload for each kind of move; the visit in play picks by the type the variant holds,
    // so a new kind of move without an overload here does not compile.
    static void make(int board, Press move) { press(board, move.button); }
    static void make(int board, Swap move) { exchange(board, move.blocker, move.with); }
    static void make(int board, Stop move) { slideTo(board, move.stop); }
    static void make(int board, Walk move) { walk(board, move.piece, move.emptyTile); }
    /// A board's moves in turn, each left to settle.
    template <class Move>
    static void play(int board, const std::vector<Move>& moves) {
        for (const Move& move : moves) std::visit([board](auto step) { make(board, step); }, move);
    }

    const TempDataFolder folder;
    const Log::Capture log;
    // A deque keeps its elements' addresses when it grows at an end, which the level's pointers to
    // them depend on. Being declared last, it is destroyed first, after the destructor's body has
    // cleared those pointers.
    std::deque<Element> elements;
};

TEST(Level128, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    // The saved block refers to elements by their index in this table, so adding, dropping or
    // reordering a binding changes what an existing save means. The indices run from 0 to 242, and
    // 243 stands for no element.
    ASSERT_EQ(CameraControls::registeredElements().size(), 243u);
    EXPECT_EQ(indexOf(Level::Pot22), 0);
    EXPECT_EQ(indexOf(Level::camMain), 214);
    EXPECT_EQ(indexOf(Level::SpadeInventory), 242);
    EXPECT_EQ(Level::SliderTileA_8->gameObject->name, "IslandA.BaseA2.PuzzleA1.SliderTileA_8");
    EXPECT_EQ(Level::note1->gameObject->name, "Pot40.Pot40_0.note1");
    // Families are ordered by the number in the name, not by place in the table: Pot22 has index 0
    // there, yet is entry 4 of PotList.
    EXPECT_EQ(Level::SliderTileA_List[8], Level::SliderTileA_8);
    EXPECT_EQ(Level::PotList[4], Level::Pot22);
    EXPECT_EQ(Level::WaveTileC_List[0], Level::WaveTileC_00);
    EXPECT_EQ(Level::Pot41_List, (ElementList{Level::Pot41_1, Level::Pot41_2, Level::Pot41_3}));
    EXPECT_EQ(Level::Moss_List[3], Level::Moss_3);
    EXPECT_EQ(Level::Moss_List[4], Level::Moss_4);
    EXPECT_EQ(Level::camViaPortalList, ElementList{Level::camViaPortal1});
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::WaveButtonB_List[2], Level::WaveButtonB_2);
    EXPECT_EQ(Level::itemKinds[Items::PortalKey].pickup, Level::portalKeyPickUp);
}

TEST(Level128, TheStartStandsAsItsTablesSay) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, std::vector<std::string>(std::begin(Level::quests), std::end(Level::quests)));
    EXPECT_TRUE(Level::PuzzleA1Zoom->usable && Level::PuzzleB1Zoom->usable);
    EXPECT_FALSE(Level::PuzzleA2Zoom->usable || Level::PuzzleA3Zoom->usable || Level::PuzzleB2Zoom->usable ||
                 Level::PuzzleB3Zoom->usable || Level::IslandAZoom->usable || Level::IslandBZoom->usable ||
                 Level::ZipAZoom->usable || Level::ZipBZoom->usable);
    EXPECT_FALSE(Level::AKeyPlaced->visible || Level::BKeyPlaced->visible);
    EXPECT_FALSE(Level::AKeyPickUp->usable || Level::BKeyPickUp->usable || Level::portalKeyPickUp->usable);
    EXPECT_TRUE(Level::note1->usable);
    EXPECT_FALSE(Level::note2->usable || Level::note3->usable);
    // A shade to animate to marks what can be picked: blocker 02 has one, blank 03 has 0.
    EXPECT_EQ(Level::WaveTileC_02->animateMaterialTo, Level::PickShade);
    EXPECT_EQ(Level::WaveTileC_03->animateMaterialTo, 0);
    EXPECT_EQ(Level::WaveButtonC_3->animateMaterialTo, Level::ButtonGlow);
    EXPECT_EQ(Level::SliderTileA_3->animateMaterialTo, Level::PickShade) << "a piece";
    EXPECT_EQ(Level::SliderTileA_0->animateMaterialTo, 0) << "an empty tile";
    EXPECT_EQ(Level::camZipB->axis, Vec3::right);
    // Holds only because BareLevel placed the tiles before it ran the start.
    EXPECT_EQ(Level::rightPuzzle2StartPositions[9], BareLevel::waveCell(1, 9));
    // Time has to pass before the parents are read, since the tiles are hung under the handle in a
    // frame, not at the start. Tiles in the rail's cells then follow the handle, the others stay
    // under the board. The first board's rail is cells 0 to 2; the third's reaches cell 3.
    BareLevel::run(1);
    EXPECT_EQ(LevelBase::openQuests.size(), 10u) << "nothing closes by itself";
    EXPECT_EQ(Level::SliderTileA_1->gameObject->parent(), Level::SliderHandleA->gameObject.get());
    EXPECT_EQ(Level::SliderTileA_3->gameObject->parent(), Level::PuzzleA1->gameObject.get());
    EXPECT_EQ(Level::SliderTileC_03->gameObject->parent(), Level::SliderHandleC->gameObject.get());
}

TEST(Level128, EachWayLeadsToItsView) {
    BareLevel level;
    // Normally opened by solving the first slider board; set by hand here so that its way can be
    // tried without playing.
    Level::PuzzleA2Zoom->usable = true;
    for (const Zoom& zoom : Level::zooms) {
        // Back to the main view before each tap, so that every way is tried from the same place.
        BareLevel::standIn(Level::camMain);
        BareLevel::tap(zoom.target);
        EXPECT_EQ(BareLevel::walkOn(), zoom.camera) << zoom.target->name;
    }
    EXPECT_EQ(Level::zooms[6].via.size(), 2u);
    EXPECT_EQ(Level::zooms[6].speed, 1.5f);
}

// A lever that is let go glides to its nearer end, the lower one when it stands half-way; past 0.9 it moves the island.
TEST(Level128, ALeverLetGoPastItsThrowMovesItsIsland) {
    const struct {
        float pulled;
        bool moves;
    } cases[] = {{0.6f, true}, {0.4f, false}, {0.5f, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pulled);
        // Built anew for each case, because a moved island and its closed quest would carry over.
        BareLevel level;
        BareLevel::pullLever(Level::ACtrlLever, c.pulled);
        // The throw is judged on where the lever glides to, not on where it was released: from 0.6
        // it runs up to 1 and passes 0.9 on the way, from 0.4 or exactly 0.5 it falls back to 0.
        BareLevel::run(1);
        EXPECT_EQ(Level::ACtrlLever->current, c.moves ? 1 : 0);
        EXPECT_EQ(LevelBase::wasStamped(Level::IslandA), c.moves);
        EXPECT_EQ(Level::IslandAZoom->usable, c.moves);
        EXPECT_EQ(LevelBase::isQuestOpen(Quest::MoveIslandA), !c.moves);
        EXPECT_FALSE(LevelBase::wasStamped(Level::IslandB));
    }
}

TEST(Level128, AHeldLeverWaitsAndAMovedIslandIsNotMovedAgain) {
    BareLevel level;
    Level::BCtrlLever->focused = true;
    CameraControls::difference = {0, 1, 0};
    // The drag already brings the lever to its end, past the throw, so only the hold keeps the
    // island still in the next frame.
    Level::onDrag(InteractionEventType::Drag);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::IslandB)) << "not while it is held";
    Level::onDrag(InteractionEventType::DragEnd);
    Level::BCtrlLever->focused = false;
    CameraControls::difference = {};
    BareLevel::step();
    ASSERT_TRUE(LevelBase::wasStamped(Level::IslandB));
    EXPECT_EQ(Level::IslandB->direction, 0.25f);
    EXPECT_EQ(Level::IslandB->delay, 0.5f);
    // At 0.25 a second the island takes 4 seconds, and with the delay of 0.5 it arrives after 4.5,
    // within these 5.
    BareLevel::run(5);
    EXPECT_EQ(Level::IslandB->current, 1);
    BareLevel::pullLever(Level::BCtrlLever, -1);
    EXPECT_EQ(Level::BCtrlLever->current, 1) << "the lever is fixed once its island set off";
}

TEST(Level128, AWaveButtonPushesTheLooseTilesIntoBlanks) {
    BareLevel level;
    BareLevel::standIn(Level::camPuzzleB1);
    BareLevel::press(0, 0);
    // Entry k is the cell tile k stands in. Numbered tiles 2 and 4 go left from cells 2 and 4 to 1
    // and 3, and blanks 1 and 3 take the cells they left. Blocker 0 stays parked in cell 0,
    // outside the grid.
    EXPECT_EQ(Level::rightPuzzle1Current, (std::array{0, 2, 1, 4, 3}));
    EXPECT_EQ(BareLevel::where(Level::WaveTileA_2), BareLevel::waveCell(0, 1)) << "glided to its new cell";
    BareLevel::press(0, 0);
    EXPECT_EQ(Level::rightPuzzle1Current, (std::array{0, 2, 1, 4, 3})) << "nothing more to the left";
    EXPECT_EQ(Level::WaveButtonA_0->current, 0) << "the button came back up";

    // A blocker in the grid stops what lies behind it, and stays.
    BareLevel::exchange(0, 0, 1);
    EXPECT_EQ(Level::rightPuzzle1Current[0], 2);
    BareLevel::press(0, 3);
    EXPECT_EQ(Level::rightPuzzle1Current[0], 2);
    EXPECT_EQ(Level::rightPuzzle1Current[2], 1) << "behind the blocker";
    EXPECT_EQ(Level::rightPuzzle1Current[4], 4);
}

TEST(Level128, OnlyABlockerIsPickedAndItTradesOnlyWithABlankOrABlocker) {
    BareLevel level;
    BareLevel::standIn(Level::camPuzzleB3);
    const ElementList& tiles = Level::WaveTileC_List;
    BareLevel::tap(tiles[3]);
    EXPECT_EQ(Level::squareSwap1, nullptr) << "a blank is never picked";
    BareLevel::tap(tiles[5]);
    EXPECT_EQ(Level::squareSwap1, nullptr) << "nor a numbered tile";
    BareLevel::tap(tiles[0]);
    EXPECT_EQ(Level::squareSwap1, tiles[0]);
    BareLevel::tap(tiles[5]);
    EXPECT_EQ(Level::squareSwap1, tiles[0]) << "a numbered partner keeps the pick";
    EXPECT_EQ(Level::squareSwap2, nullptr);
    BareLevel::tap(tiles[0]);
    EXPECT_EQ(Level::squareSwap1, nullptr) << "a second tap puts it down";
    BareLevel::exchange(2, 0, 1);
    EXPECT_EQ(Level::rightPuzzle3Current[0], 1) << "two parked blockers trade places";
    // Blocker 0 is in cell 1 after the trade before, so it goes to cell 7 and blank 7 comes to
    // cell 1. The second argument names a tile, not a cell; the two agree here because tile 7 has
    // not moved yet.
    BareLevel::exchange(2, 0, 7);
    EXPECT_EQ(Level::rightPuzzle3Current[0], 7);
    EXPECT_EQ(BareLevel::where(tiles[0]), BareLevel::waveCell(2, 7));
    EXPECT_EQ(BareLevel::where(tiles[7]), BareLevel::waveCell(2, 1));

    // A press while a button is still moving, or a tap during an exchange, is not taken.
    BareLevel::tap(Level::WaveButtonC_1);
    BareLevel::step();
    BareLevel::tap(Level::WaveButtonC_2);
    BareLevel::run(0.5f);
    // A stamp of -1 means never set off, so the second button's tap left no trace.
    EXPECT_EQ(Level::WaveButtonC_2->stamp, -1);
    BareLevel::tap(tiles[1]);
    BareLevel::tap(tiles[3]);
    // Tile 2 is a blocker and could be picked at another time, so only the running exchange can be
    // the reason it is not.
    BareLevel::tap(tiles[2]);
    EXPECT_EQ(Level::squareSwap1, tiles[1]) << "the exchange runs";
    BareLevel::run(0.7f);
    EXPECT_EQ(Level::squareSwap1, nullptr) << "the tap during it picked nothing";
}

TEST(Level128, APickIsPutDownAsItsViewIsLeft) {
    BareLevel level;
    BareLevel::standIn(Level::camPuzzleB2);
    BareLevel::tap(Level::WaveTileB_0);
    BareLevel::standIn(Level::camIslandB);
    // Changing the view alone puts nothing down; the next frame notices that the pick's board is
    // no longer looked at. The negative direction then lets the pick's shade fade back.
    BareLevel::step();
    EXPECT_EQ(Level::squareSwap1, nullptr);
    EXPECT_LT(Level::WaveTileB_0->direction, 0);
}

// With a tenth of a second a frame a wave exchange ends in its sixth frame, its tiles exactly on each other's places;
// until then they pass each other out of the board.
TEST(Level128, AnExchangeGlidesAndEndsOnThePlaces) {
    BareLevel level;
    BareLevel::standIn(Level::camPuzzleB1);
    BareLevel::tap(Level::WaveTileA_0);
    BareLevel::tap(Level::WaveTileA_3);
    LevelTime::deltaTime = 0.1f;
    for (int frame = 1; frame <= 5; ++frame) {
        BareLevel::step();
        ASSERT_TRUE(Level::exchanging()) << frame;
        if (frame == 3) {
            // The two cells are 0.03 apart, so an x above 1.5 can come only from the lift, not
            // from the glide between them.
            EXPECT_GT(BareLevel::where(Level::WaveTileA_0).x, 1.5f) << "lifted on its way";
        }
    }
    BareLevel::step();
    EXPECT_FALSE(Level::exchanging());
    EXPECT_EQ(BareLevel::where(Level::WaveTileA_0), BareLevel::waveCell(0, 3));
    EXPECT_EQ(BareLevel::where(Level::WaveTileA_3), BareLevel::waveCell(0, 0));
}

TEST(Level128, EachWaveBoardIsSolvedAndOpensTheNext) {
    BareLevel level;
    BareLevel::standIn(Level::camPuzzleB1);
    // The lock is taken from the depth of the stack at the moment of solving. With three views on
    // it and the board's own on top, the lock index becomes 3.
    CameraControls::cameraStack.resize(3);
    CameraControls::cameraStack.back().reference = Level::camPuzzleB1;
    BareLevel::play(0, Solutions128::waves[0]);
    EXPECT_TRUE(Level::isSolved(Level::waveBoards[0]));
    EXPECT_TRUE(LevelBase::wasStamped(Level::PlatformB1));
    EXPECT_EQ(Level::PlatformB1->delay, 0.5f);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle1));
    EXPECT_TRUE(Level::PuzzleB2Zoom->usable);
    EXPECT_FALSE(Level::PuzzleB1Zoom->usable);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3) << "back no further than the solved board";
    BareLevel::tap(Level::WaveButtonA_2);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::WaveButtonA_2->stamp, -1) << "a solved board takes no press";

    BareLevel::standIn(Level::camPuzzleB2);
    BareLevel::play(1, Solutions128::waves[1]);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PlatformB2));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle2));
    EXPECT_TRUE(Level::PuzzleB2Zoom->usable && Level::PuzzleB3Zoom->usable);

    BareLevel::standIn(Level::camPuzzleB3);
    BareLevel::play(2, Solutions128::waves[2]);
    EXPECT_TRUE(Level::isSolved(Level::waveBoards[2]));
    BareLevel::run(2);
    EXPECT_EQ(Level::PuzzleB3->current, 0.5f) << "half-way";
    // The last board stops half-way to offer its key, and taking the key sends it on to its end.
    // The quest therefore closes with the pickup, not with the solution.
    EXPECT_TRUE(Level::BKeyPickUp->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle3_GetKeyB)) << "closed as the key is taken";
    BareLevel::tap(Level::BKeyPickUp);
    EXPECT_TRUE(BareLevel::holds(Items::KeyB));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle3_GetKeyB));
    EXPECT_TRUE(Level::ZipBZoom->usable);
    BareLevel::run(1);
    EXPECT_EQ(Level::PuzzleB3->current, 1) << "on to its end";
}

TEST(Level128, AWalkFollowsTheGroovesAndTheHandlesJoin) {
    const auto grooves = Level::leftPuzzle1Paths;
    // The 2 and 3 are the cells that meet where the rail joins the board. At stop 0 rail cell 2
    // meets cell 3, so the way from 3 to 0 is open; at stop 1 it meets cell 5 and cell 3 has none.
    // The result leaves out the starting cell and ends with the goal.
    EXPECT_EQ(Level::FindPath(grooves, 2, 3, 3, 0, {}, {}), (std::vector{2, 1, 0}));
    EXPECT_EQ(Level::FindPath(grooves, 2, 5, 3, 0, {}, {}), std::nullopt) << "cell 3 is cut off at stop 1";
    EXPECT_EQ(Level::FindPath(Level::leftPuzzle3Paths, 3, 4, 7, 0, {}, {}), std::nullopt)
        << "cell 7 has no groove of its own";
    EXPECT_EQ(Level::FindPath(Level::leftPuzzle3Paths, 3, 7, 7, 0, {}, {}), (std::vector{3, 2, 1, 0}));
    // The first way in the grooves' order, not the shortest.
    EXPECT_EQ(Level::FindPath(Level::leftPuzzle2Paths, 2, 3, 4, 3, {}, {}), (std::vector{6, 5, 3}));

    BareLevel level;
    BareLevel::standIn(Level::camPuzzleA1);
    BareLevel::step();
    // Each step exchanges the walker with the empty tile ahead of it. As tile 3 goes through 2 and
    // 1 to 0, the empty tiles 2, 1 and 0 each move back one cell, to 3, 2 and 1.
    BareLevel::walk(0, 3, 0);
    EXPECT_EQ(Level::leftPuzzle1Current[3], 0);
    EXPECT_EQ(Level::leftPuzzle1Current[0], 1);
    EXPECT_EQ(Level::leftPuzzle1Current[1], 2);
    EXPECT_EQ(Level::leftPuzzle1Current[2], 3);
    EXPECT_EQ(BareLevel::where(Level::SliderTileA_3), (Vec3{0, 100, 0}));
    EXPECT_EQ(Level::SliderTileA_3->gameObject->parent(), Level::SliderHandleA->gameObject.get())
        << "it rides the handle now";
    // Tile 2 has been pushed off the rail to cell 3, so it goes back under the board and no longer
    // follows the handle.
    EXPECT_EQ(Level::SliderTileA_2->gameObject->parent(), Level::PuzzleA1->gameObject.get());
    EXPECT_EQ(Level::leftPuzzleSwap, nullptr);
}

TEST(Level128, ABlockedOrUnjoinedWayKeepsThePick) {
    BareLevel level;
    BareLevel::standIn(Level::camPuzzleA1);
    BareLevel::tap(Level::SliderTileA_0);
    EXPECT_EQ(Level::leftPuzzleSwap, nullptr) << "an empty tile is never picked";
    BareLevel::tap(Level::SliderTileA_5);
    BareLevel::tap(Level::SliderTileA_0);
    // A partner that cannot be reached leaves the pick in place, so the player can try another or
    // tap the piece again to put it down.
    EXPECT_EQ(Level::leftPuzzleSwap, Level::SliderTileA_5) << "cell 5 is not joined at stop 0";
    EXPECT_TRUE(Level::leftPuzzle1Path.empty());
    BareLevel::tap(Level::SliderTileA_6);
    EXPECT_EQ(Level::leftPuzzleSwap, Level::SliderTileA_5) << "a way that ends on a piece";
    BareLevel::tap(Level::SliderTileA_5);
    EXPECT_EQ(Level::leftPuzzleSwap, nullptr);
    // Now the rail meets cell 5, so the way from 6 is joined, but it leads through cell 5, where
    // tile 5, itself a piece, still stands.
    BareLevel::slideTo(0, 1);
    BareLevel::walk(0, 6, 0);
    EXPECT_EQ(Level::leftPuzzle1Current[6], 6) << "piece 3 stands in its way at cell 5";
    EXPECT_EQ(Level::leftPuzzleSwap, Level::SliderTileA_6);
    // Between stops the board takes no tap.
    Level::SliderHandleA->current = Level::SliderHandleA->commited = 0.7f;
    BareLevel::tap(Level::SliderTileA_6);
    EXPECT_EQ(Level::leftPuzzleSwap, Level::SliderTileA_6);
}

TEST(Level128, EachSliderBoardIsSolvedAndOpensTheNext) {
    BareLevel level;
    BareLevel::standIn(Level::camPuzzleA1);
    BareLevel::play(0, Solutions128::sliders[0]);
    EXPECT_TRUE(Level::isSolved(Level::sliderBoards[0]));
    EXPECT_TRUE(LevelBase::wasStamped(Level::BaseA1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle1));
    EXPECT_TRUE(Level::PuzzleA2Zoom->usable);
    EXPECT_FALSE(Level::PuzzleA1Zoom->usable);

    BareLevel::standIn(Level::camPuzzleA2);
    BareLevel::play(1, Solutions128::sliders[1]);
    EXPECT_TRUE(LevelBase::wasStamped(Level::BaseA2));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle2));
    EXPECT_TRUE(Level::PuzzleA3Zoom->usable && Level::PuzzleA2Zoom->usable);

    BareLevel::standIn(Level::camPuzzleA3);
    BareLevel::play(2, Solutions128::sliders[2]);
    EXPECT_TRUE(Level::isSolved(Level::sliderBoards[2]));
    BareLevel::run(1);
    // As on the wave side, the last board waits half-way until its key is taken.
    EXPECT_EQ(Level::PuzzleA3->current, 0.5f);
    EXPECT_TRUE(Level::AKeyPickUp->usable);
    BareLevel::tap(Level::AKeyPickUp);
    EXPECT_TRUE(BareLevel::holds(Items::KeyA));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle3_GetKeyA));
    EXPECT_TRUE(Level::ZipAZoom->usable);
    BareLevel::run(1);
    EXPECT_EQ(Level::PuzzleA3->current, 1);
    // Solving ends the taps and quests of a board but does not hold its handle in place.
    BareLevel::slideTo(2, 0);
    EXPECT_EQ(Level::SliderHandleC->current, 0) << "a solved board's handle still slides";
}

// The walker was dropped with a pick as its view was left, and the walk's next step took a piece that was none.
TEST(Level128, AWalkGoesOnWhenItsViewIsLeft) {
    BareLevel level;
    BareLevel::startWalkToTheRail();
    BareLevel::run(0.1f);
    // A mere pick is put down when its view is left, but a walker must be kept: the path still to
    // go needs it for every step. It is let go only when the path is empty.
    BareLevel::standIn(Level::camIslandA);
    BareLevel::run(2);
    EXPECT_EQ(Level::leftPuzzle1Current[3], 0);
    EXPECT_TRUE(Level::leftPuzzle1Path.empty());
    EXPECT_EQ(Level::leftPuzzleSwap, nullptr);
    EXPECT_EQ(BareLevel::where(Level::SliderTileA_3), (Vec3{0, 100, 0}));
}

TEST(Level128, TheZipLineCarriesThePlayerHomeAndLiftsTheLocks) {
    BareLevel level;
    BareLevel::standIn(Level::camPuzzleA3);
    Level::ZipAZoom->usable = true;
    BareLevel::tap(Level::ZipAZoom);
    EXPECT_EQ(BareLevel::walkOn(), Level::camZipA);
    EXPECT_EQ(Level::ZipLineHandleA->direction, 0.2f);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 2) << "the ride is not left on the way";
    // At 0.2 a second the ride lasts 5 seconds: after 4.5 nothing has happened yet, after 5.1 the
    // player has been sent to the island's view and the lock is back at 1.
    BareLevel::run(4.5f);
    EXPECT_FALSE(CameraControls::cameraSignalPush);
    BareLevel::run(0.6f);
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camIslandA);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
}

TEST(Level128, EitherKeyFitsEitherBaseAndTheSecondOpensTheVault) {
    // Both ways of sharing out the keys are played, since the bases do not ask which key they get.
    for (const bool crossed : {false, true}) {
        SCOPED_TRACE(crossed);
        BareLevel level;
        CameraControls::takeItem(Items::KeyA);
        CameraControls::takeItem(Items::KeyB);
        BareLevel::use(crossed ? Items::KeyB : Items::KeyA, Level::AKeyBase);
        EXPECT_TRUE(Level::AKeyPlaced->visible);
        EXPECT_FALSE(Level::BKeyPlaced->visible) << "one tap, one key";
        EXPECT_TRUE(LevelBase::wasStamped(Level::LockA));
        EXPECT_FALSE(LevelBase::wasStamped(Level::PortalKeyDoor));
        // The first base is already filled, so it must leave the second key in the inventory;
        // losing it here would make the vault impossible to open.
        BareLevel::use(crossed ? Items::KeyA : Items::KeyB, Level::AKeyBase);
        EXPECT_TRUE(BareLevel::holds(crossed ? Items::KeyA : Items::KeyB)) << "the base has its key";
        BareLevel::use(crossed ? Items::KeyA : Items::KeyB, Level::BKeyBase);
        EXPECT_TRUE(Level::BKeyPlaced->visible);
        EXPECT_TRUE(LevelBase::wasStamped(Level::PortalKeyDoor));
        EXPECT_TRUE(Level::portalKeyPickUp->usable);
    }
}

TEST(Level128, ThePortalKeyLightsThePortal) {
    BareLevel level;
    Level::ending.init();
    // Opened by hand in place of bringing both keys to their bases.
    Level::portalKeyPickUp->usable = true;
    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKeys_GetPortalKey));
    BareLevel::use(Items::PortalKey, Level::AKeyBase);
    EXPECT_TRUE(BareLevel::holds(Items::PortalKey)) << "only the portal takes it";
    EXPECT_FALSE(Level::portal->usable);
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_FALSE(BareLevel::holds(Items::PortalKey));
    EXPECT_TRUE(Level::portal->usable && Level::portalEnergy->visible && Level::portalKeyPlaced->visible);
    EXPECT_FALSE(Level::portalKeyTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
}

TEST(Level128, TheNotesLieInTheCubeAndBehindTheStatuesDoor) {
    BareLevel level;
    BareLevel::tap(Level::note2cubeButton);
    // The note can be taken at once, although the cube and its door move only after delays of 1
    // and 2 seconds.
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_EQ(Level::note2cube->delay, 1);
    EXPECT_EQ(Level::note2cubeDoor->delay, 2);
    const float stamped = Level::note2cubeButton->stamp;
    // Without time passing, a second stamp would equal the first and the comparison would prove
    // nothing.
    BareLevel::run(1);
    BareLevel::tap(Level::note2cubeButton);
    EXPECT_EQ(Level::note2cubeButton->stamp, stamped) << "a second press does nothing";

    // The door opens on the fifth turn exactly, and after that the statues turn no more.
    for (int turn = 1; turn <= 4; ++turn) BareLevel::tap(Level::StatueCircle);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_FALSE(Level::note3->usable);
    BareLevel::tap(Level::StatueCircle);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_TRUE(Level::note3->usable);
    const float turned = Level::StatueCircle->current;
    BareLevel::tap(Level::StatueCircle);
    EXPECT_EQ(Level::StatueCircle->current, turned);
}

// A save in the middle of a walk's exchange: the walk goes on from it, and the slider tiles hang under their boards
// until the next frame.
TEST(Level128, ASaveTakenDuringAWalkComesBackAsItWas) {
    BareLevel level;
    BareLevel::startWalkToTheRail();
    BareLevel::run(0.4f);
    ASSERT_TRUE(Level::exchanging());
    // A value unlike the one the level begins with, and reset below before reading, so that the 3
    // found afterwards can come only from the block.
    CameraControls::cameraStackLockIndex = 3;
    const Bytes saved = BareLevel::writtenBlock();
    // The block's size depends on the ways still to go: each remaining cell adds one int of 4
    // bytes to the 764.
    EXPECT_EQ(saved.size(), 764u + 4 * Level::leftPuzzle1Path.size());

    // Wipes out the walk and the order of the tiles, so that what is compared next must have been
    // read back.
    Level::initState();
    Level::arrange();
    CameraControls::cameraStackLockIndex = 1;
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3);
    EXPECT_EQ(Level::leftPuzzleSwap, Level::SliderTileA_3);
    EXPECT_EQ(Level::SliderTileA_1->gameObject->parent(), Level::PuzzleA1->gameObject.get());
    BareLevel::run(2);
    EXPECT_EQ(Level::leftPuzzle1Current[3], 0);
    EXPECT_EQ(Level::SliderTileA_3->gameObject->parent(), Level::SliderHandleA->gameObject.get());
    EXPECT_EQ(BareLevel::where(Level::SliderTileA_3), (Vec3{0, 100, 0}));
}

TEST(Level128, ADamagedBlockIsRefused) {
    BareLevel level;
    BareLevel::startWalkToTheRail();
    BareLevel::run(0.4f);
    const Bytes good = BareLevel::writtenBlock();
    // Byte offsets of 4-byte ints in the block. WaveCurrent1, SliderCurrent1 and Path1 point at a
    // length, and the entries follow 4 bytes later. A change to what is saved ahead of one of them
    // moves its offset.
    constexpr std::size_t Picked = 0, Partner = 4, WaveCurrent1 = 460, Walker = 608, SliderCurrent1 = 612, Path1 = 748;
    const struct {
        const char* what;
        std::vector<std::pair<std::size_t, int>> ints;
    } damages[] = {
        {"a moving tile that is no tile", {{Picked, indexOf(Level::portal)}}},
        {"a partner without its tile", {{Picked, 243}}},
        {"a partner beyond the table", {{Partner, 500}}},
        {"a longer wave board", {{WaveCurrent1, 6}}},
        {"two wave tiles in one cell", {{WaveCurrent1 + 4, 1}}},
        {"a walk without its walker", {{Walker, 243}}},
        {"a walker of another board", {{Walker, indexOf(Level::SliderTileB_4)}}},
        {"a slider tile off its board", {{SliderCurrent1 + 4, 9}}},
        {"a walk through a cell off the board", {{Path1 + 4, 9}}},
        {"a walk longer than the board", {{Path1, 10}}},
    };
    // Each case alters one int of a good block saved in mid-walk. For example, writing 1 as the
    // cell of wave tile 0 puts it where tile 1 already stands, and 9 is one beyond the slider
    // board's cells 0 to 8.
    for (const auto& [what, ints] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        for (auto [at, value] : ints) putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    // After all those refusals the good block must still load and be written back byte for byte.
    BareLevel::readBlock(good);
    EXPECT_EQ(BareLevel::writtenBlock(), good);
}

} // namespace
} // namespace tolvane
