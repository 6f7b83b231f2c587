/*
 * Plays a level of teleports, puzzles and printed cubes on bare objects and checks the static
 * state that its rules leave behind. The fixture's helpers turn what a player does into taps, item
 * uses and lever drags, and run the frames that let each act settle. Two tests take the puzzles
 * alone, one searching for the fewest taps and one trying all arrangements of the tiles. The last
 * tests write the level's block, set the rules back to their start and read it in again, once with
 * an empty block and once with damaged ones.
 */
#include "levels/episode4/125/Level125.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "engine/ui/Image.h"
#include "shell/ingame/InGameUI.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level125;
using Items = Level125::Items;
using Quest = Level125::Quest;
using Code = Level125::Code;

/// The level's elements as its start leaves them, each on an object of its own, with a fresh player's save; the
/// printer's cube carries its nine marks, as the scene has them, so that a copy of it shows them.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        for (Element* mark : Level::CubeCode_List) mark->gameObject->setParent(Level::CubeKeyPlaced->gameObject);
        // The overlay pointer is static, so the former one is kept for the destructor. The
        // teleport's fade colours this image, and the test of the fade reads its alpha.
        overlayBefore = InGameUI::screenOverlay;
        InGameUI::screenOverlay = &SceneObject::create("overlay").add<Image>();
        startRules();
        Level::arrange();
        // The panels of temple 4 are set a second after this time. A test that runs for less than
        // that sees them before they are mixed.
        Level::setupTemple4PuzzlesTime = LevelTime::time;
        standIn(Level::camMain);
    }
    ~BareLevel() {
        // The stack and a pending push both refer to this fixture's elements and would dangle once
        // those are gone.
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        InGameUI::screenOverlay = overlayBefore;
        clearStandIns();
        PlayerSave::forget();
    }

    static bool holds(Items item) { return slotOf(item) >= 0; }
    static int slotOf(Items item) {
        for (int slot = 0; slot < CameraControls::InventorySize; ++slot)
            if (CameraControls::inventory[slot] && CameraControls::inventory[slot]->itemId == int(item)) return slot;
        return -1;
    }
    /// The marks that the copy in the hand shows.
    static Code marksInHand(Items item) {
        Code marks{};
        // The item has to be in the hand: for one that is not, slotOf gives -1, which would index
        // far outside the inventory.
        const auto& held = CameraControls::inventory[std::size_t(slotOf(item))];
        // The copy is made of objects of its own, so its marks are found by name and not by
        // comparing pointers with the printer's.
        held->gameObject->visit([&](SceneObject& part) {
            for (std::size_t i = 0; i < 9; ++i)
                if (part.name == Level::CubeCode_List[i]->gameObject->name) marks[i] = part.active() ? 1 : 0;
        });
        return marks;
    }
    static bool isOpen(QuestName quest) { return LevelBase::isQuestOpen(quest); }

    /// Mines the three blank cubes with the pickaxe.
    static void mineCubes() {
        tap(Level::PickAxePickUp);
        // The ores come before the cubes, because a cube cannot be taken while its ore still
        // stands.
        for (Element* ore : Level::Ore_List) use(Items::Pickaxe, ore);
        for (Element* cube : {Level::CubeBlank1PickUp, Level::CubeBlank2PickUp, Level::CubeBlank3PickUp}) tap(cube);
    }
    /// Sets the printer's buttons down where the pattern has a 1, each press a tap, and lets them settle.
    static void setButtons(const Code& down) {
        // A button counts as down above 0.5 and is tapped only where that differs from the
        // pattern, so calling this twice with one pattern taps nothing the second time.
        for (std::size_t i = 0; i < 9; ++i)
            if ((Level::PrinterButton_List[i]->current > 0.5f) != (down[i] == 1)) tap(Level::PrinterButton_List[i]);
        // The next call judges the buttons by their current position, so they have to come to rest
        // first.
        run(0.5f);
    }
    /// A whole print: the button, the jaw coming down, holding and lifting, and the button springing back.
    static void print() {
        tap(Level::PrinterButtonPrint);
        run(5);
    }
    /// Prints this code of marks on the cube put in, and takes it back.
    static void printCube(Items cube, const Code& marks) {
        use(cube, Level::PrinterCubeBase);
        Code down{};
        // The printer marks a cube where its button is up, so the pattern is turned round first:
        // marks 1, 0, 0 need buttons 0, 1, 1.
        for (std::size_t i = 0; i < 9; ++i) down[i] = 1 - marks[i];
        setButtons(down);
        print();
        tap(Level::CubeKeyPlaced);
    }
    static Code inverse(const Code& code) {
        Code flipped{};
        for (std::size_t i = 0; i < 9; ++i) flipped[i] = 1 - code[i];
        return flipped;
    }
    /// Pulls a lever to this value and lets it go.
    static void pull(Element* lever, float value) {
        // The event carries no element, so the focused flag is what tells the level which lever is
        // being pulled.
        lever->focused = true;
        // Dividing by the gain lets callers give the lever's travel itself, so that 0.4 means a
        // lever pulled to 0.4. One drag event is enough, as this is the whole distance and not
        // that of one frame.
        CameraControls::difference = {0, value / Level::LeverGain, 0};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::DragEnd);
        lever->focused = false;
        // Cleared after the release, so that the next pull does not begin with this one's
        // distance.
        CameraControls::difference = {};
    }

    const TempDataFolder folder;
    const Log::Capture log;
    // A deque keeps its elements in place while it grows at the end, so pointers to them stay
    // good.
    std::deque<Element> elements;
    Image* overlayBefore = nullptr;
};

// What a print gives with no button down; it is also a code that opens no teleport.
const Code AllOnes{1, 1, 1, 1, 1, 1, 1, 1, 1};

TEST(Level125, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    // An ASSERT, since places up to 355 are indexed below.
    ASSERT_EQ(CameraControls::registeredElements().size(), 471u);
    EXPECT_EQ(indexOf(Level::rockNote2_2), 0);
    EXPECT_EQ(indexOf(Level::CubeCode4_3), 23);
    EXPECT_EQ(indexOf(Level::camMain), 416);
    EXPECT_EQ(indexOf(Level::SpadeInventory), 470);
    // The table follows the scene, where CubeCode4_3 stands at 23, while the lists are put in
    // order of their numbers, from 0 to 8 here.
    EXPECT_EQ(Level::CubeCode4_List.front(), Level::CubeCode4_0);
    EXPECT_EQ(Level::CubeCode4_List.back(), Level::CubeCode4_8);
    EXPECT_EQ(Level::T3P2Solution1_List[11], Level::T3P2Solution1_11);
    EXPECT_EQ(Level::TeleportList.size(), 6u);
    // A place in a list is not the number in the name: index 3 holds T5.
    EXPECT_EQ(Level::TeleportTList[3], Level::TeleportT5);
    EXPECT_EQ(std::string_view(Level::bindings[354].path), "PrinterBase.PrinterCubeBase.CubeKeyPlaced");
    // Mark 8 comes directly after its cube, so the table does not list the nine marks from 0
    // upwards.
    EXPECT_EQ(std::string_view(Level::bindings[355].path), "PrinterBase.PrinterCubeBase.CubeKeyPlaced.CubeCode_8");
}

TEST(Level125, TheLevelStartsWithEveryQuestOpenAndOnlyTheFirstWaysUsable) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), 21u);
    // The quest's text has a dash between its two steps where the enumerator has an underscore.
    EXPECT_EQ(CameraControls::getNextQuest(), "GetTeleportKey1-PlaceTeleportKey1");
    for (const Element* locked :
         {Level::TeleportPlatform1Zoom, Level::Platoe2Zoom, Level::Platoe3Zoom, Level::Platoe4Zoom, Level::T2CtrlZoom,
          Level::T3CtrlZoom, Level::T4CtrlZoom, Level::PortalZoom, Level::PortalKeyZoom, Level::T2Puzzle2Zoom,
          Level::T2Puzzle3Zoom, Level::T3Puzzle2Zoom, Level::T3Puzzle3Zoom, Level::T4Puzzle2Zoom, Level::T4Puzzle3Zoom,
          Level::Teleport0, Level::CubeBlank1PickUp, Level::note1, Level::note2})
        EXPECT_FALSE(locked->usable) << locked->name;
    for (const Element* open : {Level::FirstTeleportZoom, Level::QuarryZoom, Level::Temple1Zoom, Level::T2Puzzle1Zoom,
                                Level::Teleport5, Level::TeleportT5})
        EXPECT_TRUE(open->usable) << open->name;
    EXPECT_FALSE(Level::CubeKeyPlaced->visible);
    EXPECT_FALSE(Level::FreezeRayBeam->visible);
    EXPECT_TRUE(std::ranges::none_of(Level::CubeCode_List, [](const Element* m) { return m->visible; }));
}

TEST(Level125, TheFirstTeleportOpensWithItsKeyAndItsJumpIsCoveredByAFade) {
    BareLevel level;
    level.tap(Level::FirstTeleportZoom);
    EXPECT_EQ(level.walkOn(), Level::cam1TeleportPuzzle);
    level.tap(Level::Teleport1KeyPickUp);
    // An ASSERT, because using a key that is not in the hand would make the checks after it
    // meaningless.
    ASSERT_TRUE(level.holds(Items::TeleportKey1));
    level.use(Items::TeleportKey1, Level::TeleportSwitchTarget);
    EXPECT_FALSE(level.holds(Items::TeleportKey1));
    EXPECT_FALSE(level.isOpen(Quest::GetTeleportKey1_PlaceTeleportKey1));
    EXPECT_TRUE(Level::Teleport0->usable && Level::Teleport1->usable && Level::TeleportPlatform1Zoom->usable);
    level.run(1);
    // The placed key comes to rest at 0.35 and does not run on to 1.
    EXPECT_FLOAT_EQ(Level::Teleport1KeyPlaced->current, 0.35f);

    level.tap(Level::TeleportPlatform1Zoom);
    EXPECT_EQ(level.walkOn(), Level::camPlatoe1);
    // Half a second in, the screen is fully covered; the four seconds after that are enough for
    // the fade to end and the time to return to 0, which means that no teleport is running.
    level.run(0.5f);
    EXPECT_FLOAT_EQ(InGameUI::screenOverlay->color.a, 1);
    level.run(4);
    EXPECT_FALSE(InGameUI::screenOverlay->object().active());
    EXPECT_EQ(Level::teleportTime, 0);

    // Walking on into the temple is no teleport; going back from the roof's teleport to the roof is one.
    level.standIn(Level::camTemple1);
    // The view was set directly, so the level needs a frame to compare it with the one before.
    level.step();
    EXPECT_EQ(Level::teleportTime, 0);
    level.tap(Level::Platoe5TeleporterZoom);
    EXPECT_EQ(level.walkOn(), Level::camPlatoe5);
    EXPECT_GT(Level::teleportTime, 0);
    // Lets the first teleport end. With its time still running, the check after the next change of
    // view would pass without a new one.
    level.run(5);
    level.standIn(Level::camTemple1Roof);
    level.step();
    EXPECT_GT(Level::teleportTime, 0);
}

TEST(Level125, TheTelescopeTurnsItsSphereFreelyButPansItsCameraOnlyToItsStops) {
    BareLevel level;
    // A start away from the origin, so that the offset below proves the camera is moved from its
    // start position and not from zero.
    Level::telescopeCameraStartPos = {1, 2, 3};
    Level::TelescopeSphere->focused = true;
    // Forty frames of one unit on each axis push well beyond both stops, so the viewer has to be
    // held at them.
    for (int frame = 0; frame < 40; ++frame) {
        CameraControls::differenceFrame = {1, 1, 0};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
    }
    Level::TelescopeSphere->focused = false;
    CameraControls::differenceFrame = {};
    EXPECT_EQ(Level::telescopeViewerX, Level::TelescopeMaxX);
    EXPECT_EQ(Level::telescopeViewerY, Level::TelescopeMaxY);
    const Vec3 offset = Level::camTelescope->gameObject->position() - Level::telescopeCameraStartPos;
    // The stops allow 15 and 13, each scaled by 20, so the camera ends 300 by 260 from its start,
    // a length of about 397. Only the length is compared, not the direction.
    EXPECT_NEAR(length(offset), length(Vec3{15, 13, 0} * 20), 1e-3f);
    EXPECT_NE(Level::TelescopeSphere->gameObject->rotation(), Quat{});
}

// The rule of a prism, and the fewest taps that reach each grid's target from the empty grid.
TEST(Level125, APrismPushesThoseAsFarAsItShowedAndEachGridTakesItsFewestTaps) {
    Code values{};
    // A prism showing n rises by one and also lifts those n places from it in a straight line, and
    // nothing goes above 3. From 0 there is none to lift; from 1 the four direct neighbours rise;
    // from 2 the centre finds nobody two places away; at 3 nothing happens any more.
    Level::raisePrism(values, 4);
    EXPECT_EQ(values, (Code{0, 0, 0, 0, 1, 0, 0, 0, 0}));
    Level::raisePrism(values, 4);
    EXPECT_EQ(values, (Code{0, 1, 0, 1, 2, 1, 0, 1, 0}));
    Level::raisePrism(values, 4);
    EXPECT_EQ(values, (Code{0, 1, 0, 1, 3, 1, 0, 1, 0}));
    Level::raisePrism(values, 4);
    EXPECT_EQ(values, (Code{0, 1, 0, 1, 3, 1, 0, 1, 0}));
    values = {2, 0, 0, 0, 0, 0, 3, 0, 0};
    // The corner shows 2, so it reaches places 2 and 6. Place 2 goes from 0 to 1, place 6 is
    // already at 3 and stays, and the corner itself becomes 3.
    Level::raisePrism(values, 0);
    EXPECT_EQ(values, (Code{3, 0, 1, 0, 0, 0, 3, 0, 0}));

    const auto fewestTaps = [](const Code& target) {
        // Holds each grid reached so far with its number of taps. Nine prisms of four heights make
        // at most 4^9 = 262144 grids, so the search must end.
        std::map<Code, int> seen{{Code{}, 0}};
        std::deque<Code> queue{Code{}};
        while (!queue.empty()) {
            // Grids are taken in the order they were found, nearest first, so the first time the
            // target comes up its count is the smallest possible.
            const Code at = queue.front();
            queue.pop_front();
            if (at == target) return seen[at];
            for (int prism = 0; prism < 9; ++prism) {
                Code next = at;
                Level::raisePrism(next, prism);
                // The insertion fails for a grid already known, which keeps its smaller count and
                // is not queued again.
                if (seen.try_emplace(next, seen[at] + 1).second) queue.push_back(next);
            }
        }
        // Reached when the queue runs dry, that is, for a target that no series of taps can make.
        return -1;
    };
    EXPECT_EQ(fewestTaps(Level::temple2Correct1), 7);
    EXPECT_EQ(fewestTaps(Level::temple2Correct2), 8);
    EXPECT_EQ(fewestTaps(Level::temple2Correct3), 10);
}

TEST(Level125, SolvedGridsUnlockTheNextAndTheLastRaisesTheStairsWhileTheResetEmptiesAGrid) {
    BareLevel level;
    const Level::PrismGrid& first = Level::prismGrids[0];
    level.tap(first.prisms[4]);
    level.tap(first.reset);
    // The values are emptied at the tap itself; the button still needs the frames below to spring
    // back.
    EXPECT_EQ(first.values, Code{});
    level.run(1);
    EXPECT_TRUE(LevelBase::closeEnough(first.reset->current, 0));

    for (const Level::PrismGrid& grid : Level::prismGrids) {
        // Writes the solution straight into the level's state, without the taps, since this test
        // is about what a solved grid sets off.
        grid.values = grid.target;
        level.run(2);
        // Each step of a value is a quarter of the prism's travel, so a 3 stands at 0.75.
        for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(grid.prisms[i]->current, float(grid.target[i]) * 0.25f, 0.01f);
        EXPECT_TRUE(grid.opening.zoom->usable);
        EXPECT_FALSE(level.isOpen(grid.opening.quest));
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::T2Puzzle2Lock) && LevelBase::wasStamped(Level::T2Puzzle3Lock));
    EXPECT_TRUE(allAtEnd(Level::Temple2Stairs_List));
}

// Every way of standing the tiles in the windows, against the arrangements that light each figure.
TEST(Level125, OnlyTheirOwnArrangementsLightTheTileFigures) {
    BareLevel level;
    // For each board, the tile in each window from the first on: {2, 3} means tile 2 in window 0
    // and tile 3 in window 1.
    const std::vector<std::vector<std::vector<int>>> solutions{
        {{2, 3}, {3, 2}},
        {{4, 6, 0}, {4, 5, 6}},
        {{0, 5, 4}},
    };
    for (std::size_t b = 0; b < 3; ++b) {
        const Level::TileBoard& board = Level::tileBoards[b];
        const int tiles = int(board.tiles.size()), windows = int(board.windows.size());
        std::vector<int> order(std::size_t(tiles), 0);
        // Starts from the sorted order, because next_permutation only goes upwards and would miss
        // whatever comes before its start.
        for (int t = 0; t < tiles; ++t) order[std::size_t(t)] = t;
        std::vector<std::vector<int>> lit;
        // Each arrangement of the tiles in their slots; a window's tile is the one standing in it.
        do {
            // Entry t is the slot in which tile t stands, not the tile that stands in slot t; the
            // loop below turns this round for the windows.
            std::ranges::copy(order, board.slots.begin());
            if (!Level::lightFigure(board)) continue;
            std::vector<int> inWindows(std::size_t(windows), -1);
            // The windows are the first slots, so a tile in a higher slot is in none of them and
            // does not count.
            for (int t = 0; t < tiles; ++t)
                if (order[std::size_t(t)] < windows) inWindows[std::size_t(order[std::size_t(t)])] = t;
            // Shuffling the tiles outside the windows gives the same picture again; with seven
            // tiles and three windows each one would come up 4! = 24 times.
            if (std::ranges::find(lit, inWindows) == lit.end()) lit.push_back(inWindows);
        } while (std::ranges::next_permutation(order).found);
        // Both sides are sorted, so that the order in which the solutions were found does not
        // matter.
        std::ranges::sort(lit);
        std::vector<std::vector<int>> wanted = solutions[b];
        std::ranges::sort(wanted);
        EXPECT_EQ(lit, wanted) << "board " << b;
    }
}

TEST(Level125, TilesArePickedAndExchangedByTheirClassesAndAPickIsLetGoOnLeaving) {
    BareLevel level;
    const Level::TileBoard& board = Level::tileBoards[1];
    level.standIn(Level::camT3Puzzle2);
    level.tap(Level::T3P2Tile_1);
    // Tile 1 cannot begin an exchange, though further down it can be the second one of it.
    EXPECT_EQ(Level::squareSwap1, nullptr);
    level.tap(Level::T3P2Tile_0);
    EXPECT_EQ(Level::squareSwap1, Level::T3P2Tile_0);
    // A second tap on the picked tile lets it go.
    level.tap(Level::T3P2Tile_0);
    EXPECT_EQ(Level::squareSwap1, nullptr);

    // A tile of class 1 trades with one of class -1; meanwhile taps are ignored.
    const Vec3 zeroAt{1, 0, 0}, oneAt{2, 0, 0};
    // The two tiles get different places, so that an exchange can be seen in their positions.
    Level::T3P2Tile_0->gameObject->setPosition(zeroAt);
    Level::T3P2Tile_1->gameObject->setPosition(oneAt);
    level.tap(Level::T3P2Tile_0);
    level.tap(Level::T3P2Tile_1);
    // The slots are exchanged at the tap, before the tiles have moved; a save or a check of the
    // figure in between already sees the new arrangement.
    EXPECT_EQ(board.slots[0], 1);
    EXPECT_EQ(board.slots[1], 0);
    level.tap(Level::T3P2Tile_3);
    level.run(0.7f);
    // Empty although tile 3 was tapped during the exchange: that tap was dropped, not kept for
    // later.
    EXPECT_EQ(Level::squareSwap1, nullptr);
    EXPECT_EQ(Level::T3P2Tile_0->gameObject->position(), oneAt);
    EXPECT_EQ(Level::T3P2Tile_1->gameObject->position(), zeroAt);

    // Two tiles of one class trade too; a pick left behind by walking away is let go.
    level.tap(Level::T3P2Tile_3);
    level.tap(Level::T3P2Tile_6);
    EXPECT_EQ(Level::squareSwap2, Level::T3P2Tile_6);
    level.run(0.7f);
    EXPECT_EQ(board.slots[3], 6);
    level.tap(Level::T3P2Tile_4);
    level.standIn(Level::camTemple3);
    level.step();
    EXPECT_EQ(Level::squareSwap1, nullptr);
    // A negative direction shows that the tile is on its way back down from being picked.
    EXPECT_LT(Level::T3P2Tile_4->direction, 0);
}

TEST(Level125, TheSwitchPanelsStartMixedASecondInAndTakeTheirShortestPresses) {
    BareLevel level;
    // Long enough for the panels to be set, one second in, and for their switches to come to rest.
    level.run(2.5f);
    const auto states = [](const ElementList& switches) {
        std::vector<int> on;
        // A switch still on its way reads as off, which is why the panels must be at rest before
        // this is asked.
        for (const Element* s : switches) on.push_back(LevelBase::closeEnough(s->current, 1) ? 1 : 0);
        return on;
    };
    EXPECT_EQ(states(Level::T4P1Button_List), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(states(Level::T4P2Button_List), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(states(Level::T4P3Button_List), (std::vector<int>{0, 1, 1, 0}));

    const std::vector<std::vector<int>> presses{{0, 1, 2}, {1, 2}, {1}};
    for (std::size_t p = 0; p < 3; ++p) {
        const Level::SwitchPanel& panel = Level::switchPanels[p];
        for (std::size_t k = 0; k < presses[p].size(); ++k) {
            // Asked before each press: the quest is still open, so the presses so far were not
            // enough and the last one is really needed.
            EXPECT_TRUE(level.isOpen(panel.opening.quest));
            level.tap(panel.switches[std::size_t(presses[p][k])]);
            // A second press while they move changes nothing.
            level.step();
            level.tap(panel.switches[std::size_t(presses[p][k])]);
            level.run(0.5f);
        }
        EXPECT_FALSE(level.isOpen(panel.opening.quest)) << "panel " << p;
        EXPECT_TRUE(panel.opening.zoom->usable);
    }
    level.run(2);
    EXPECT_TRUE(allAtEnd(Level::Temple4Stairs_List));
}

TEST(Level125, BlankCubesAreMinedAndTheLastOneTakenClosesItsQuest) {
    BareLevel level;
    level.tap(Level::PickAxePickUp);
    EXPECT_FALSE(level.isOpen(Quest::GetPickaxe));
    for (Element* ore : Level::Ore_List) level.use(Items::Pickaxe, ore);
    EXPECT_TRUE(std::ranges::none_of(Level::Ore_List, [](const Element* ore) { return ore->visible; }));
    // The pickaxe stays in the hand after all the ores are gone.
    EXPECT_TRUE(level.holds(Items::Pickaxe));
    // Taken in the order 3, 1, 2, to show that the quest waits for the last cube left and not for
    // a certain one.
    level.tap(Level::CubeBlank3PickUp);
    level.tap(Level::CubeBlank1PickUp);
    EXPECT_TRUE(level.isOpen(Quest::GetCubes));
    level.tap(Level::CubeBlank2PickUp);
    EXPECT_FALSE(level.isOpen(Quest::GetCubes));
    EXPECT_EQ(level.marksInHand(Items::Cube2), Code{});
    EXPECT_FALSE(Level::CubeKeyPlaced->visible);
}

// A cube takes the inverse of the buttons: with all of them up every mark is pressed in, and the copy in the hand
// shows the marks of its own code.
TEST(Level125, APrintedCubeCarriesItsCodeIntoTheHandAndOntoTheTeleportControl) {
    BareLevel level;
    level.mineCubes();
    level.use(Items::Cube1, Level::PrinterCubeBase);
    EXPECT_TRUE(Level::CubeKeyPlaced->visible);
    level.print();
    EXPECT_TRUE(std::ranges::all_of(Level::CubeCode_List, [](const Element* m) { return m->visible; }));
    level.tap(Level::CubeKeyPlaced);
    EXPECT_EQ(Level::cube1Current, AllOnes);
    EXPECT_EQ(level.marksInHand(Items::Cube1), AllOnes);

    // The all-ones code opens nothing, and comes back from its slot.
    level.use(Items::Cube1, Level::TeleCtrl2Target);
    // A cube whose code opens nothing stays usable in its slot, so the player can take it back and
    // print it again.
    EXPECT_TRUE(Level::Teleport2KeyPlaced->visible && Level::Teleport2KeyPlaced->usable);
    EXPECT_FALSE(Level::Platoe2Zoom->usable);
    level.tap(Level::Teleport2KeyPlaced);
    EXPECT_FALSE(Level::Teleport2KeyPlaced->visible);
    EXPECT_EQ(level.marksInHand(Items::Cube1), AllOnes);

    // The first plateau's code, inverted, in the third slot: its teleport leads to the first plateau.
    level.printCube(Items::Cube2, level.inverse(Level::cubeCodeCorrect1));
    // The cube carries the inverted code, and the slot still accepts it below: a code and its
    // inverse open the same teleport.
    EXPECT_EQ(Level::cube2Current, level.inverse(Level::cubeCodeCorrect1));
    level.use(Items::Cube2, Level::TeleCtrl4Target);
    EXPECT_FALSE(level.isOpen(Quest::MountainScan_MakeCube1_PlaceCube1));
    // The cube that opened a teleport stays in its slot for good; compare the wrong one above,
    // which could be taken out.
    EXPECT_FALSE(Level::Teleport4KeyPlaced->usable);
    EXPECT_TRUE(Level::Teleport4->usable && Level::Platoe4Zoom->usable);
    level.tap(Level::Platoe4Zoom);
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camPlatoe2);
    // The way leads over the teleport of the platform walked from to the plateau its code chose,
    // so the slot does not fix where it goes.
    EXPECT_EQ(CameraControls::cameraSignalPush->via, (ElementList{Level::camPlatoe4Teleport, Level::camPlatoe2}));

    // A second cube of an opened code stays usable in its slot, opening nothing.
    level.printCube(Items::Cube3, Level::cubeCodeCorrect1);
    level.use(Items::Cube3, Level::TeleCtrl3Target);
    EXPECT_TRUE(Level::Teleport3KeyPlaced->usable);
    // This code is already in use in the third slot, so the second slot gets no target.
    EXPECT_EQ(Level::teleportTarget[1], nullptr);
    level.use(Items::Cube1, Level::TeleCtrl3Target);
    // The slot is occupied, so the cube offered to it stays in the hand.
    EXPECT_TRUE(level.holds(Items::Cube1));
}

TEST(Level125, TheFourNoteCodesInAnyOrderOpenTheNoteDoorAndAWrongPrintUndoesThem) {
    BareLevel level;
    // Prints with no cube put in; the note's codes are read from the buttons alone, and each of
    // them counts inverted as well.
    const auto printCode = [&](const Code& down) {
        level.setButtons(down);
        level.print();
    };
    printCode(Level::noteCodeCorrect[2]);
    printCode(level.inverse(Level::noteCodeCorrect[0]));
    printCode(Level::noteCodeCorrect[3]);
    printCode(Code{});
    // Three codes were right, but the empty pattern after them is none of the four and clears them
    // all.
    EXPECT_EQ(Level::noteCodeSolved, (std::array<bool, 4>{}));
    EXPECT_FALSE(LevelBase::wasStamped(Level::TeleportNoteDoor));

    // This is the one code missing from the first round. If the other three had survived the wrong
    // print, the door would already be open at the check two prints later.
    printCode(Level::noteCodeCorrect[1]);
    printCode(level.inverse(Level::noteCodeCorrect[3]));
    printCode(Level::noteCodeCorrect[0]);
    EXPECT_FALSE(LevelBase::wasStamped(Level::TeleportNoteDoor));
    printCode(level.inverse(Level::noteCodeCorrect[2]));
    EXPECT_TRUE(LevelBase::wasStamped(Level::TeleportNoteDoor) && LevelBase::wasStamped(Level::TeleportNote1));
    EXPECT_TRUE(Level::TeleportNoteZoom->usable);
    EXPECT_TRUE(level.log.contains("2 True False"));
}

TEST(Level125, OnlyTheLastOfTheSecondNotesRocksHidesIt) {
    BareLevel level;
    level.tap(Level::PickAxePickUp);
    level.use(Items::Pickaxe, Level::rockNote2_0);
    EXPECT_FALSE(Level::rockNote2_0->visible);
    // One rock is gone but the other still covers the note.
    EXPECT_FALSE(Level::note2->usable);
    level.use(Items::Pickaxe, Level::rockNote2_1);
    EXPECT_TRUE(Level::note2->usable);
    // The first note's rock gives way to a plain tap and needs no pickaxe.
    level.tap(Level::rockNote1);
    EXPECT_TRUE(Level::note1->usable);
}

TEST(Level125, LeversFireTheirLasersAndTheFreezeRayFreezesTheLavaOnceAllThreeFire) {
    BareLevel level;
    // Let go at 0.4, the lever falls back to 0 and fires nothing; let go at 0.6, as further down,
    // it runs on to 1.
    level.pull(Level::Laser1Lever, 0.4f);
    level.run(1.5f);
    EXPECT_EQ(Level::Laser1Lever->current, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::Laser1));

    // The final lever is pulled before the lasers fire. Its quest closes at once, but the portal
    // stays locked until the three lasers have joined in, so the order of the levers does not
    // matter.
    level.pull(Level::FreezeRayLever, 0.8f);
    level.run(1.5f);
    EXPECT_FALSE(level.isOpen(Quest::PullLeverFinal));
    EXPECT_FALSE(Level::PortalZoom->usable);
    for (Element* lever : {Level::Laser1Lever, Level::Laser2Lever, Level::Laser3Lever}) level.pull(lever, 0.6f);
    level.run(1);
    EXPECT_EQ(Level::Laser2Lever->current, 1);
    EXPECT_TRUE(Level::FreezeRayBeam->visible);
    EXPECT_TRUE(Level::PortalZoom->usable && Level::PortalKeyZoom->usable);
    // The lasers and their beams need these further seconds after the ray has come on.
    level.run(4);
    EXPECT_EQ(Level::Laser3->gameObject->localScale(), Vec3::one * 1.25f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::laserBeam2) && LevelBase::wasStamped(Level::laserBeam3));
    EXPECT_EQ(Level::Laser2->gameObject->position().y, -5);
}

TEST(Level125, ThePortalKeyLightsThePortalWhichLeadsOut) {
    BareLevel level;
    level.tap(Level::portalKeyPickUp);
    EXPECT_FALSE(level.isOpen(Quest::GetPortalKey));
    level.use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_FALSE(level.isOpen(Quest::PlacePortalKey));
    EXPECT_TRUE(Level::portal->usable && Level::portalEnergy->visible && Level::portalKeyPlaced->visible);
    // Two of the 21 quests are closed, for getting the key and for placing it.
    EXPECT_TRUE(LevelBase::openQuests.size() == 19u);
}

// The level as a save leaves it: its cubes, slots, plateaus, grids, tiles and panels, all opened or half done.
void playFar(BareLevel& level) {
    level.mineCubes();
    level.printCube(Items::Cube1, Level::cubeCodeCorrect2);
    // Opens the first slot's teleport, which from now on leads to camPlatoe3.
    level.use(Items::Cube1, Level::TeleCtrl2Target);
    level.printCube(Items::Cube2, AllOnes);
    // This cube's code opens nothing, so it waits in the second slot and can still be taken out.
    level.use(Items::Cube2, Level::TeleCtrl3Target);
    // The third cube stays in the printer, printed with a note code but not taken back, so the
    // save has to keep it there.
    level.use(Items::Cube3, Level::PrinterCubeBase);
    level.setButtons(Level::noteCodeCorrect[1]);
    level.print();
    Level::temple2current2 = {1, 2, 3, 0, 1, 2, 3, 0, 1};
    level.standIn(Level::camT3Puzzle1);
    level.tap(Level::T3P1Tile_2);
    level.tap(Level::T3P1Tile_0);
    level.run(1);
    // The prints above have taken far longer than a second, so the panels are already set and this
    // press changes them: switch 0 goes off along with it.
    level.tap(Level::T4P2Button_2);
    level.run(1);
}

// Before the level kept its own block, a restore brought back the elements without the state behind them: the
// opened teleport led nowhere, the slot's cube could not be taken, and the panels of temple 4 were forced again. Such
// a save still loads, to the level's start state, without those faults.
TEST(Level125, ASaveWithTheOldEmptyBlockLoadsAndNothingLeadsNowhere) {
    BareLevel level;
    playFar(level);
    // Pressed off in play, one of the switches that the start turns on stays off.
    ASSERT_EQ(Level::T4P2Button_0->current, 0);
    // Sets back the state behind the elements but leaves the elements as played, which is just
    // what an old save gives: the plateau's zoom below is still usable while its target is gone.
    level.startRules();
    Level::setupTemple4PuzzlesTime = 0;
    const Bytes none;
    BinaryReader reader(none);
    SaveBlock old(reader, 0);
    Level::fields(old);
    // Reading the fields took nothing from the empty reader and did not fail.
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(Level::teleportTarget[0], nullptr);
    EXPECT_TRUE(Level::Platoe2Zoom->usable);

    level.run(0.5f);
    // The start would turn this switch on; half a second later it is still off, so the panels were
    // not set again.
    EXPECT_EQ(Level::T4P2Button_0->current, 0);
    CameraControls::cameraSignalPush.reset();
    level.tap(Level::Platoe2Zoom);
    // Without a target the tap does nothing, where otherwise a view that does not exist would be
    // pushed.
    EXPECT_FALSE(CameraControls::cameraSignalPush);
    level.tap(Level::Teleport3KeyPlaced);
    // Which cube stands here is not known any more, so it stays in its slot and none is handed
    // out.
    EXPECT_TRUE(Level::Teleport3KeyPlaced->visible);
}

TEST(Level125, TheLevelsOwnBlockBringsBackEveryCubeSlotPlateauAndPuzzle) {
    BareLevel level;
    playFar(level);
    // The block is written first and the values are copied after it, before the rules are reset,
    // so that both describe the same moment.
    const Bytes saved = level.writtenBlock();
    const auto cubes = std::array{Level::cube1Current, Level::cube2Current, Level::cube3Current};
    const auto targets = Level::teleportTarget;
    const auto placed = Level::placedCubeIndex;
    const auto tiles = Level::temple3current1;
    const auto grid = Level::temple2current2;
    const auto notes = Level::noteCodeSolved;
    const float lastSwitch = Level::T4P2Button_2->current;

    level.startRules();
    // As at a new start, the setup of the panels is due in a second. If the block did not bring
    // back its own time, the two seconds below would set them again.
    Level::setupTemple4PuzzlesTime = LevelTime::time;
    level.readBlock(saved);
    EXPECT_EQ((std::array{Level::cube1Current, Level::cube2Current, Level::cube3Current}), cubes);
    EXPECT_EQ(Level::teleportTarget, targets);
    EXPECT_EQ(Level::teleportTarget[0], Level::camPlatoe3);
    EXPECT_EQ(Level::placedCubeIndex, placed);
    EXPECT_EQ(Level::temple3current1, tiles);
    EXPECT_EQ(Level::temple2current2, grid);
    EXPECT_EQ(Level::noteCodeSolved, notes);
    // The third cube is in the printer, and cubes are counted from 1 here.
    EXPECT_EQ(Level::currentPlacedCube, 3);

    // The opened teleport leads to its plateau, the slot's cube and the printer's cube come back into the hand, and
    // the panels of temple 4 keep their states.
    level.run(2);
    EXPECT_EQ(Level::T4P2Button_2->current, lastSwitch);
    EXPECT_EQ(Level::T4P2Button_0->current, 0);
    level.tap(Level::Platoe2Zoom);
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camPlatoe3);
    level.tap(Level::Teleport3KeyPlaced);
    EXPECT_TRUE(level.holds(Items::Cube2));
    level.tap(Level::CubeKeyPlaced);
    EXPECT_TRUE(level.holds(Items::Cube3));
    // The marks are the inverse of the buttons that were down at the print, and they pass from the
    // printer to the cube when it is taken.
    EXPECT_EQ(Level::cube3Current, level.inverse(Level::noteCodeCorrect[1]));
}

// A restored hand is copied from the printer's cube as the save left it, whatever each cube carries; the first frame
// gives each copy its own cube's marks.
TEST(Level125, ARestoredHandShowsEachCubesOwnMarks) {
    BareLevel level;
    level.mineCubes();
    level.printCube(Items::Cube1, Level::cubeCodeCorrect3);
    level.use(Items::Cube2, Level::PrinterCubeBase);
    // At this point the first cube carries a code, while the printer holds the blank second one;
    // that difference is what makes a wrong copy visible.
    const Bytes saved = level.writtenBlock();
    const auto& held = CameraControls::inventory[std::size_t(level.slotOf(Items::Cube1))];
    // Gives the copy in the hand the marks of the printer's cube, as a restore would leave it.
    held->gameObject->visit([](SceneObject& part) {
        for (const Element* mark : Level::CubeCode_List)
            if (part.name == mark->gameObject->name) part.setActive(mark->visible);
    });
    // Makes sure that the copy really shows the wrong marks before the frame that has to correct
    // them.
    ASSERT_EQ(level.marksInHand(Items::Cube1), Code{});

    level.readBlock(saved);
    level.step();
    EXPECT_EQ(level.marksInHand(Items::Cube1), Level::cubeCodeCorrect3);
    // The third cube was never printed, so its copy must stay blank and not take over the first
    // cube's marks.
    EXPECT_EQ(level.marksInHand(Items::Cube3), Code{});
}

TEST(Level125, ABlockThatTheGameCannotHaveWrittenIsRefused) {
    BareLevel level;
    playFar(level);
    const Bytes saved = level.writtenBlock();
    // The first cube's first mark, the current cube, the first slot's cube and the first plateau.
    for (const auto& [at, value] : std::vector<std::pair<std::size_t, int>>{{4, 2}, {120, 4}, {128, 3}, {140, 0}}) {
        // One int is changed at a time in a copy of the good block. A mark is 0 or 1, so 2 cannot
        // be; there is no fourth cube to be the current one; and place 0 among the elements is a
        // rock, not the view of a plateau.
        Bytes damaged = saved;
        putInt(damaged, at, value);
        // Back to the start before each read, so that nothing left by a refused block affects the
        // next.
        level.startRules();
        EXPECT_THROW(level.readBlock(damaged), DataError) << at;
    }
}

} // namespace
} // namespace tolvane
