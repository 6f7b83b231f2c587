/*
 * Plays the temple level through simulated touches and checks what its puzzles, doors, levers,
 * portal and save block do. The fixture builds a flat scene of boxes at known places, so a test
 * can aim a stroke at a lamp, a tile or a gap by its coordinates. A test starts the level, usually
 * pushes a camera, sends presses and moves through the helpers, and then reads the level's static
 * state. That state is shared, so the tests begin with a fresh start, and some start again midway.
 * The last test loads the level's own scene instead and searches its three boards for a stroke
 * that lights them.
 */
#include "levels/episode2/72/Level72.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "tests/support/LevelTest.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace tolvane {
namespace {

using Level = Level72;
using Quest = Level72::Quest;
using Items = Level72::Items;

/// The lamp temple's logic on stand-in boxes. The views all stand at the origin and look along z. The panels' lamps
/// stand near in small figures, each groove a bar that reaches into the lamps it joins; the first two boards lie
/// further off on the spacings of the temple's boards, each tile before its background; the rest is a wall far
/// behind.
class Level72Test : public LevelTest {
protected:
    // A touch meets the nearest box first, so these depths set what covers what: panels at 20,
    // boards at 40, and the wall at 100 behind both.
    static constexpr float PanelZ = 20, BoardZ = 40;

    Level72Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        // `apart` is asked about a part by its path and name. The parts for which it returns
        // nothing keep their place in the wall's grid.
        standOnAWall(Level::bindings,
                     {.perRow = 18, .pitch = 1.6f, .rowPitch = 1.6f, .top = 12, .distance = 100, .size = 1},
                     [this](const std::string& path, const std::string& name, Vec3 parent) {
                         return apart(path, name, parent);
                     });
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    /// Panel 1: four lamps round a square, each groove joining one to the next. Panel 2: five lamps in a row.
    static Vec3 panel1Lamp(int i) {
        // Neighbouring indices share a side three units long, and index 3 joins back to 0. The
        // middle of the square, (-4, 5), touches neither lamp nor groove, and a test uses it to
        // stray.
        constexpr Vec2 corners[] = {{-5.5f, 6.5f}, {-2.5f, 6.5f}, {-2.5f, 3.5f}, {-5.5f, 3.5f}};
        return {corners[i].x, corners[i].y, PanelZ};
    }
    // The centres run along x at 1, 2.5, 4, 5.5 and 7. Lamps one unit wide leave gaps of half a
    // unit, which the grooves have to bridge.
    static Vec3 panel2Lamp(int i) { return {1 + 1.5f * float(i), 5, PanelZ}; }
    static Vec3 panel3Lamp(int i) { return {-6 + 1.5f * float(i), -3, PanelZ}; }
    /// Board 1: four by four tiles, 4.9 apart. Board 2: six by five cells, 2.6 apart, with blocks in the first seven
    /// of `Board2BlockCells`.
    static Vec3 board1Cell(int i) { return {-16 + 4.9f * float(i % 4), 25 - 4.9f * float(i / 4), BoardZ}; }
    // Takes a cell of the full grid, blocks included. A tile's index has to go through
    // `board2CellOf` first.
    static Vec3 board2Cell(int i) { return {4 + 2.6f * float(i % 6), 25 - 2.6f * float(i / 6), BoardZ}; }
    // Thirty cells less these seven leave 23 tiles, indices 0 to 22. The `p2Block` names index
    // this array from 1, so an eighth block would read past its end.
    static constexpr std::array<int, 7> Board2BlockCells{2, 4, 8, 18, 24, 25, 27};
    // Finds the cell of a tile by walking the grid row by row and skipping the blocks. Tile 2
    // lands in cell 3, because cell 2 is a block; tile 3 lands in cell 5, because cell 4 is one
    // too. The index must not be negative, or the walk finds no match.
    static int board2CellOf(int tile) {
        int cell = 0;
        // `seen` holds the index of the last free cell passed. It starts at -1 so that the first
        // free cell becomes tile 0, and the short circuit below keeps it from advancing on a
        // block.
        for (int seen = -1;; ++cell)
            if (!std::ranges::count(Board2BlockCells, cell) && ++seen == tile) return cell;
    }

    // Gives the place of a part that the tests aim at, adding its box on the way, or nothing for
    // the others. The names are matched by prefix, so the order of the tests below matters.
    std::optional<Vec3> apart(const std::string& path, const std::string& name, Vec3 parent) {
        // The box is added relative to its parent, while the returned place is the absolute one.
        // Without the subtraction a part under a displaced parent would be shifted twice.
        const auto at = [&](Vec3 place, Vec3 size) {
            addBox(path, place - parent, size);
            return std::optional<Vec3>(place);
        };
        // Names count from 1 and the places from 0: "int2_3" gives 2. A name with no digits after
        // the prefix makes `stoi` throw.
        const auto number = [&](std::string_view prefix) { return std::stoi(name.substr(prefix.size())) - 1; };
        const auto groove = [&](Vec3 a, Vec3 b) {
            // The shift puts the groove's front face at depth 20, behind the lamps' front faces at
            // 19.5. Where the two overlap, the touch therefore meets the lamp.
            const Vec3 middle = (a + b) * 0.5f + Vec3{0, 0, 0.2f};
            const Vec3 d = b - a;
            // Between the first two lamps of panel 1 the bar is 3.4 by 0.4 and runs from x -5.7 to
            // -2.3. It covers the gap from -4.9 to -3.1 between the lamps, so a straight stroke
            // never leaves the figure. The two ends must share a row or a column; a slanted pair
            // would give a filled rectangle.
            return at(middle, {std::abs(d.x) + 0.4f, std::abs(d.y) + 0.4f, 0.4f});
        };
        if (name.starts_with("int1_")) return at(panel1Lamp(number("int1_")), {1.2f, 1.2f, 1});
        if (name.starts_with("int2_")) return at(panel2Lamp(number("int2_")), {1, 1, 1});
        if (name.starts_with("int3_")) return at(panel3Lamp(number("int3_")), {1, 1, 1});
        if (name.starts_with("dontLeave2_")) {
            const int k = number("dontLeave2_");
            return groove(panel2Lamp(k), panel2Lamp(k + 1));
        }
        if (name.starts_with("dontLeave3_")) {
            const int k = number("dontLeave3_");
            // Grooves numbered above 7 all land on the one between the lamps with indices 6 and 7.
            return groove(panel3Lamp(std::min(k, 6)), panel3Lamp(std::min(k + 1, 7)));
        }
        // Has to come after the two longer prefixes. "dontLeave2_1" begins with this one as well,
        // and `stoi` would read its "2_1" as 2 and put the groove on panel 1.
        if (name.starts_with("dontLeave")) {
            const int k = number("dontLeave");
            return groove(panel1Lamp(k), panel1Lamp((k + 1) % 4));
        }
        // Tiles 3.6 wide at a spacing of 4.9 leave gaps of 1.3, through which a touch meets the
        // background.
        if (name.starts_with("p1Light")) return at(board1Cell(number("p1Light")), {3.6f, 3.6f, 0.5f});
        if (name.starts_with("p2Light")) return at(board2Cell(board2CellOf(number("p2Light"))), {2, 2, 0.5f});
        if (name.starts_with("p2Block"))
            return at(board2Cell(Board2BlockCells[std::size_t(number("p2Block"))]), {2, 2, 0.5f});
        // The offset is one and a half spacings, the middle of four tiles. The tiles span 18.3
        // units, so a background of 20 shows a narrow rim around them, one unit further back.
        if (name == "p1Background") return at(board1Cell(0) + Vec3{7.35f, -7.35f, 1}, {20, 20, 0.2f});
        // Two and a half spacings across and two down give the middle of six by five cells.
        if (name == "p2Background") return at(board2Cell(0) + Vec3{6.5f, -5.2f, 1}, {16, 13, 0.2f});
        if (name == "p1Holder" || name == "p2Holder" || name == "p3Holder") return at({0, 0, BoardZ}, {});
        return std::nullopt;
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    // The view is left to settle before the caller goes on, since the touches that follow are
    // aimed through it.
    static void standAt(Element* camera) {
        CameraControls::pushCamera(camera);
        settle();
    }
    /// One stroke of the finger through the points, in order.
    static void stroke(std::initializer_list<Vec3> points, bool lift = true) {
        strokeThrough(std::vector<Vec3>(points), lift);
    }
    // Takes the tiles by the numbers in their names, from 1, whereas `litIndices` reports them
    // from 0: a stroke over 1, 2, 3 lights 0, 1, 2.
    static std::vector<Vec3> board1Stroke(std::initializer_list<int> tiles) {
        std::vector<Vec3> points;
        for (int tile : tiles) points.push_back(board1Cell(tile - 1));
        return points;
    }
    // Needs at least one point, for the press. With `lift` false the finger stays down, so that a
    // test can read what the stroke lit before the release clears an unsolved puzzle; the test
    // then has to call `release` itself.
    static void strokeThrough(const std::vector<Vec3>& points, bool lift = true) {
        press(onScreen(points.front()));
        step(2);
        for (std::size_t i = 1; i < points.size(); ++i) moveTo(onScreen(points[i]), 8);
        if (lift) release();
    }
    static std::vector<int> litIndices(std::span<const bool> lit) {
        std::vector<int> on;
        for (std::size_t i = 0; i < lit.size(); ++i)
            if (lit[i]) on.push_back(int(i));
        return on;
    }
    // A failed ASSERT in a helper leaves only the helper. The test goes on, with the failure
    // recorded.
    static void give(Items item) { ASSERT_TRUE(CameraControls::takeItem(item)); }
    // An item that is already selected is left as it is, without another tap on its slot.
    static void choose(Items item) {
        if (const Item* selected = CameraControls::selectedItem(); selected && selected->itemId == int(item)) return;
        for (int slot = 0; slot < CameraControls::InventorySize; ++slot) {
            const auto& held = CameraControls::inventory[std::size_t(slot)];
            if (held && held->itemId == int(item)) return tapSlot(slot);
        }
        FAIL() << "not in hand";
    }
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& held) { return held && held->itemId == int(item); });
    }
};

TEST_F(Level72Test, TheBindingsFillTheTableInTheirOrderAndTheListsByNumber) {
    start(72);
    const auto elements = CameraControls::registeredElements();
    // An ASSERT, because the indices below would read past the end of a shorter table. The order
    // matters beyond this test: the save block stores the last lit tile as an index into this
    // table.
    ASSERT_EQ(elements.size(), 250u);
    EXPECT_EQ(elements[0], Level::note2);
    EXPECT_EQ(elements[15], Level::lHold3_handleFw);
    EXPECT_EQ(elements[15]->name, "lHold3.handleFw");
    EXPECT_EQ(elements[59], Level::p3Light17);
    EXPECT_EQ(elements[202], Level::camMain);
    EXPECT_EQ(elements.back()->name, "pot8.pot8_3");
    EXPECT_EQ(Level::p3LightList[0], Level::p3Light1);
    EXPECT_EQ(Level::p3LightList[16], Level::p3Light17) << "the tiles go by number, not by binding";
    EXPECT_EQ(Level::levList, (ElementList{Level::lev1, Level::lev2, Level::lev3}));
    EXPECT_EQ(Level::camInt2_List, (ElementList{Level::camInt2_2, Level::camInt2_3}));
    EXPECT_EQ(Level::potList.size(), 10u);
    EXPECT_EQ(Level::potList[1], Level::pot8);
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level72Test, TheLevelStartsClosedWithItsStartTilesLitAndWritesItsBlockSo) {
    start(72);
    for (std::string_view quest : Level::quests) EXPECT_TRUE(isQuestOpen(quest)) << quest;
    // These are indices from 0, so the lit tiles are p1Light6 and p1Light12.
    EXPECT_EQ(litIndices(Level::litTiles1), (std::vector<int>{5, 11}));
    EXPECT_EQ(litIndices(Level::litTiles2), (std::vector<int>{6, 12, 20}));
    EXPECT_TRUE(litIndices(Level::litTiles3).empty());
    // The lit flags are read at once, but the elements' own values only after half a second of
    // play.
    wait(0.5f);
    EXPECT_EQ(Level::p1Light6->current, 1);
    EXPECT_EQ(Level::stairs2->current, 0.25f);
    EXPECT_EQ(Level::stairs3->current, 0.75f);
    EXPECT_EQ(Level::lev1->current, 0.5f);
    for (Element* hidden : {Level::item1Placed, Level::item2Placed, Level::item3Placed, Level::item_portalKeyPlaced,
                            Level::prednji, Level::zadnji})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    EXPECT_FALSE(Level::item_pKey->usable) << "the portal's key waits behind the last board's cover";
    EXPECT_FALSE(Level::note3->usable);

    // Two empty strings 2, the slots 16, the last tile 4, the six lit arrays 6 x 4 + 80, the flag 1 and the count 4.
    const Bytes block = blockOf<Level>();
    // The sum is 2 + 16 + 4 + 104 + 1 + 4. The slots' 16 bytes are a length and three keys of four
    // bytes each.
    ASSERT_EQ(block.size(), 131u);
    BinaryReader reader(block);
    EXPECT_EQ(reader.readString(), "");
    EXPECT_EQ(reader.readString(), "");
    // The slots' length comes first, then the first slot, which holds -1 while it has no key.
    EXPECT_EQ(reader.readInt32(), 3);
    EXPECT_EQ(reader.readInt32(), -1);
}

TEST_F(Level72Test, ABlockComesBackWholeAndADamagedOneIsRefused) {
    start(72);
    // The lengths of this string and the next fix the offsets used further down: 15 characters and
    // 4, each with one length byte, put the slots at 21. Another text here would shift every
    // offset.
    Level::currentFocusButton = "doorBig2.int2_3";
    Level::currentFocusTile = "None";
    Level::keySlotCurrentKeys = {0, -1, 2};
    Level::lastLitTile = Level::p2Light9;
    Level::litButtons3[4] = true;
    Level::litTiles2[22] = true;
    Level::secretLeverHolding = 2.5f;
    const Bytes sound = blockOf<Level>();

    // A fresh start wipes the values set above, so whatever is found below came out of the block.
    start(72);
    {
        BinaryReader reader(sound);
        SaveBlock block(reader);
        Level::fields(block);
    }
    EXPECT_EQ(Level::currentFocusButton, "doorBig2.int2_3");
    EXPECT_EQ(Level::keySlotCurrentKeys, (std::array<int, 3>{0, -1, 2}));
    EXPECT_EQ(Level::lastLitTile, Level::p2Light9);
    EXPECT_TRUE(Level::litButtons3[4]);
    EXPECT_TRUE(Level::litTiles2[22]);
    EXPECT_EQ(Level::secretLeverHolding, 2.5f);
    EXPECT_EQ(blockOf<Level>(), sound);

    // The strings take 16 and 5 bytes; the slots' length is at 21, the last tile at 37, the first lamps' length at 41.
    const auto damaged = [&](std::size_t at, int value) {
        Bytes bytes = sound;
        // Writes the value lowest byte first, as the block stores its integers. `damaged(21, 4)`
        // turns the slots' length from 3 to 4 and leaves the other bytes as they were.
        for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(std::uint32_t(value) >> (8 * i));
        return bytes;
    };
    const int aDoor = int(std::ranges::find(CameraControls::registeredElements(), Level::doorMid) -
                          CameraControls::registeredElements().begin());
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"four key slots", damaged(21, 4)},
        {"a key that the level has not", damaged(25, 3)},
        {"a door for the last tile", damaged(37, aDoor)},
        {"five lamps on the first panel", damaged(41, 5)},
    };
    for (const Case& c : cases) {
        // Each case starts afresh, so nothing that a refused block had already filled in reaches
        // the next one.
        start(72);
        BinaryReader reader(c.bytes);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError) << c.what;
    }
}

TEST_F(Level72Test, APanelLightsAlongItsGroovesInOneStrokeAndOpensItsCover) {
    start(72);
    standAt(Level::camInt1);
    // Over a groove and back onto the first lamp: the first lamp goes dark again.
    stroke({panel1Lamp(0), panel1Lamp(1), panel1Lamp(0)}, false);
    // The press lights lamp 0, the move lights lamp 1, and the way back toggles lamp 0 off.
    EXPECT_EQ(litIndices(Level::litButtons1), (std::vector<int>{1}));
    release();
    EXPECT_TRUE(litIndices(Level::litButtons1).empty()) << "a stroke let go with a lamp dark starts over";
    EXPECT_FALSE(wasStamped(Level::i1Hider));

    // Staying on a lamp toggles it once; straying off the grooves darkens all at once.
    stroke({panel1Lamp(0), panel1Lamp(1)}, false);
    step(30);
    EXPECT_EQ(litIndices(Level::litButtons1), (std::vector<int>{0, 1}));
    moveTo(onScreen(Vec3{-4, 5, PanelZ}), 8);
    EXPECT_TRUE(litIndices(Level::litButtons1).empty());
    EXPECT_EQ(Level::currentFocusButton, "None");
    release();

    // The stroke begins at the second lamp and closes over the groove from index 3 to 0, so the
    // panel does not depend on a fixed first lamp.
    stroke({panel1Lamp(1), panel1Lamp(2), panel1Lamp(3), panel1Lamp(0)});
    EXPECT_TRUE(wasStamped(Level::i1Hider));
    wait(2);
    tap(Level::item_1);
    EXPECT_TRUE(solved(Quest::Puzzle1));
    EXPECT_TRUE(holds(Items::Key1));
}

// A name that merely holds "int", a lamp of another panel further along the line, or one that this view does not
// offer to a touch, is no lamp of this panel.
TEST_F(Level72Test, OnlyTheNearestObjectWhoseNameBeginsWithAKeywordCounts) {
    for (Part& part : parts)
        if (part.path == "doorMid.int3_2") part.groups = {1};
    start(72);
    standAt(Level::camInt2);
    // The second panel's row of lamps, with a way's target and the third panel's lamp behind its middle, and a lamp
    // of another view's group before its first groove.
    Level::rightHintBottomZoom->gameObject->setPosition(panel2Lamp(2) + Vec3{0, 0, 5});
    Level::int3_1->gameObject->setPosition(panel2Lamp(3) + Vec3{0, 0, 8});
    // Scaling a point towards the origin, where the view stands, keeps it on the same line of
    // sight. The middle of the first groove, (1.75, 5, 20), becomes (1.49, 4.25, 17) and stands
    // right in the stroke's way.
    Level::int3_2->gameObject->setPosition((panel2Lamp(0) + panel2Lamp(1)) * 0.5f * 0.85f);
    stroke({panel2Lamp(0), panel2Lamp(1), panel2Lamp(2), panel2Lamp(3), panel2Lamp(4)});
    EXPECT_TRUE(wasStamped(Level::doorBig2));
    EXPECT_TRUE(solved(Quest::Puzzle2));
}

TEST_F(Level72Test, ATileBoardLightsFromNeighbourToNeighbourAndStartsOverOnAJumpOrABlock) {
    start(72);
    standAt(Level::camPuzzle1);
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        std::vector<int> lit;
    };
    // The expected lists include the start tiles 5 and 11 unless the stroke toggled them: 2, 6, 7
    // lights 1 and 6 but darkens 5. A jump first restores the start tiles and then lights the tile
    // it landed on. The point 2.4 beside the first tile lies between its edge at 1.8 and the next
    // tile's at 3.1, and the return does not toggle the tile again because it is still the last
    // one touched.
    const Case cases[] = {
        {"along a row", board1Stroke({1, 2, 3}), {0, 1, 2, 5, 11}},
        {"back onto the tile before darkens it", board1Stroke({1, 2, 3, 2}), {0, 2, 5, 11}},
        {"onto a start tile darkens it", board1Stroke({2, 6, 7}), {1, 6, 11}},
        {"a jump across the corner starts over from there", board1Stroke({2, 7}), {5, 6, 11}},
        {"off the board starts over", {board1Cell(0), board1Cell(1), board1Cell(1) + Vec3{0, 6, 0}}, {5, 11}},
        {"over the background and back onto the same tile",
         {board1Cell(0), board1Cell(0) + Vec3{2.4f, 0, 0}, board1Cell(0)},
         {0, 5, 11}},
    };
    // What a stroke lit stands until the release, which then starts the unsolved board over.
    for (const Case& c : cases) {
        strokeThrough(c.points, false);
        EXPECT_EQ(litIndices(Level::litTiles1), c.lit) << c.what;
        release();
        EXPECT_EQ(litIndices(Level::litTiles1), (std::vector<int>{5, 11})) << c.what << ": the board starts over";
    }

    // The second board: a block in the way starts over, and relights only its start tiles.
    standAt(Level::camPuzzle2);
    press(onScreen(board2Cell(board2CellOf(0))));
    step(2);
    moveTo(onScreen(board2Cell(board2CellOf(1))), 8);
    EXPECT_EQ(litIndices(Level::litTiles2), (std::vector<int>{0, 1, 6, 12, 20}));
    // Cell 2 lies directly beside the second tile in cell 1, so it is the block that starts the
    // board over and not a jump.
    moveTo(onScreen(board2Cell(Board2BlockCells[0])), 8);
    EXPECT_EQ(litIndices(Level::litTiles2), (std::vector<int>{6, 12, 20}));
    release();
}

TEST_F(Level72Test, TheFirstBoardSolvedInOneStrokeUncoversTheSecondKey) {
    start(72);
    standAt(Level::camPuzzle1);
    // Eighteen entries for sixteen tiles: the fourteen dark ones are entered once, while the start
    // tiles 6 and 12 are entered twice, going dark and then lit again.
    strokeThrough(board1Stroke({1, 2, 3, 4, 8, 12, 16, 15, 14, 13, 9, 10, 6, 5, 6, 7, 11, 12}));
    EXPECT_TRUE(wasStamped(Level::p1Hider));
    wait(2);
    tap(Level::item_2);
    EXPECT_TRUE(solved(Quest::Puzzle3));
}

TEST_F(Level72Test, AFilledKeySlotKeepsItsKeyAndTakesNoOther) {
    start(72);
    give(Items::Key2);
    give(Items::Key3);
    standAt(Level::camDoorRightYard);
    choose(Items::Key3);
    tap(Level::placeKeyDoor2);
    EXPECT_EQ(Level::keySlotCurrentKeys[1], int(Items::Key3)) << "any key fits any slot";
    EXPECT_TRUE(Level::item2Placed->visible);
    EXPECT_TRUE(wasStamped(Level::doorYardRight));
    EXPECT_TRUE(solved(Quest::PlaceKey2));

    tap(Level::placeKeyDoor2);
    EXPECT_EQ(Level::keySlotCurrentKeys[1], int(Items::Key3)) << "a tap on a filled slot leaves its key there";
    choose(Items::Key2);
    tap(Level::placeKeyDoor2);
    EXPECT_TRUE(holds(Items::Key2)) << "a second key is not swallowed";

    // The first slot takes a key once and is done.
    standAt(Level::camDoorBig);
    choose(Items::Key2);
    tap(Level::placeKeyDoor);
    EXPECT_FALSE(Level::placeKeyDoor->usable);
    EXPECT_TRUE(solved(Quest::PlaceKey1));
    wait(1.5f);
    // Both are accepted, as the door may or may not have finished its run by now.
    EXPECT_TRUE(isAnimating(Level::doorBig1) || isAtEnd(Level::doorBig1));
}

TEST_F(Level72Test, TheYardDoorFollowsADragDownOnlyFromBeforeItAndSinksPastHalfWay) {
    start(72);
    // Three units would be far more than enough from the right view, where one unit moves the door
    // by 0.4. So it is the view that holds it here, not a short drag.
    drag(Level::dooryLeft, units(0, -3));
    EXPECT_EQ(Level::dooryLeft->current, 0) << "from elsewhere the door stays";
    standAt(Level::camYardLeft);
    drag(Level::dooryLeft, units(0, -1));
    EXPECT_NEAR(Level::dooryLeft->current, 0.4f, 0.02f);
    EXPECT_FALSE(wasStamped(Level::dooryLeft)) << "let go before half way it stays";
    // The door keeps its 0.4 between drags, and half a unit more adds about 0.2, which takes it
    // past half way.
    drag(Level::dooryLeft, units(0, -0.5f));
    EXPECT_TRUE(wasStamped(Level::dooryLeft));
    EXPECT_FALSE(Level::dooryLeft->usable);
}

TEST_F(Level72Test, TheLeversRaiseAndLowerTheirFlightsWhichSettleOnALanding) {
    start(72);
    standAt(Level::camWheel);
    // Lever 1 pulled to the right raises the first flight for as long as it is held.
    press(onScreen(Level::lHold1_handleFw));
    moveTo(onScreen(Level::lHold1_handleFw) + units(0.2f, 0), 4);
    EXPECT_GT(Level::lev1->current, Level::LeverUp);
    wait(0.9f);
    release();
    EXPECT_GT(Level::stairs1->current, 0.4f);
    wait(2);
    EXPECT_EQ(Level::stairs1->current, 0.5f) << "let go, it settles on its nearest landing";
    EXPECT_EQ(Level::lev1->current, Level::LeverRest);

    // Lever 2 held between the marks moves nothing.
    press(onScreen(Level::lHold2_handleFw));
    moveTo(onScreen(Level::lHold2_handleFw) + units(0.02f, 0), 2);
    wait(0.5f);
    EXPECT_EQ(Level::stairs2->current, 0.25f);
    // The same press goes on from the dead zone to beyond the mark, so a lever may start to work
    // in the middle of a drag.
    moveTo(onScreen(Level::lHold2_handleFw) + units(0.2f, 0), 2);
    wait(0.5f);
    release();
    // Lever 3 pushed to the left lowers the third flight.
    press(onScreen(Level::lHold3_handleFw));
    moveTo(onScreen(Level::lHold3_handleFw) + units(-0.2f, 0), 4);
    wait(0.5f);
    release();
    wait(2);
    EXPECT_EQ(Level::stairs2->current, 0.5f);
    EXPECT_EQ(Level::stairs3->current, 0.5f);
    // All three flights now stand at 0.5, the second raised from 0.25 and the third lowered from
    // 0.75. That is the setting in which the stairs lead to the portal.
    EXPECT_TRUE(solved(Quest::Stairs));
    tap(Level::goUpStairsZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camPortal);
}

TEST_F(Level72Test, TheThirdLeverHeldUpForSixSecondsInOneDragOpensTheNiche) {
    start(72);
    standAt(Level::camWheel);
    const auto holdThirdUp = [](float seconds) {
        press(onScreen(Level::lHold3_handleFw));
        moveTo(onScreen(Level::lHold3_handleFw) + units(0.2f, 0), 4);
        wait(seconds);
        release();
    };
    holdThirdUp(4);
    EXPECT_EQ(Level::secretLeverHolding, 0) << "letting go clears the count";
    // The two holds make eight seconds together, so a count that survived the release would have
    // opened the niche here.
    holdThirdUp(4);
    EXPECT_FALSE(wasStamped(Level::sRight)) << "the six seconds are held in one drag";
    tap(Level::goUpStairsZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camWheel) << "the niche is shut";

    holdThirdUp(6.2f);
    EXPECT_TRUE(wasStamped(Level::sRight));
    EXPECT_TRUE(wasStamped(Level::sLeft));
    EXPECT_TRUE(Level::note3->usable);
    // The long hold has taken the flight to its top, and from there the same zoom leads to the
    // niche instead of the portal.
    EXPECT_EQ(Level::stairs3->current, 1);
    tap(Level::goUpStairsZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camSecret);
}

TEST_F(Level72Test, ThePortalTakesItsKeyAndOnlyThenLeads) {
    start(72);
    standAt(Level::camPortal);
    tap(Level::Portal);
    EXPECT_FALSE(CameraControls::hasLevelEnded());
    give(Items::PortalKey);
    choose(Items::PortalKey);
    tap(Level::portalKeyHit);
    EXPECT_TRUE(Level::item_portalKeyPlaced->visible);
    EXPECT_TRUE(Level::zadnji->visible);
    EXPECT_FALSE(Level::prednji->visible);
    EXPECT_TRUE(solved(Quest::PlacePortalKey));
    tap(Level::Portal);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
}

/// Whether a stroke from tile to neighbouring tile lights every tile of a board whose `alwaysLit` tiles start lit. The
/// search enters a dark tile once and a lit one twice at most, which is enough to find the temple's strokes.
bool oneStrokeLightsAll(const ElementList& tiles, std::string_view tag, std::span<const int> alwaysLit) {
    const std::size_t n = tiles.size();
    // The neighbours are worked out once, since the search below asks for them again on each
    // visit.
    std::vector<std::vector<std::size_t>> beside(n);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            if (a != b && Level::neighbours(tiles[a], tiles[b], tag)) beside[a].push_back(b);
    std::vector<bool> lit(n, false);
    // A dark tile must be entered an odd number of times to end lit, a start tile an even number.
    // One and two are the smallest such limits that still let a stroke pass over a start tile.
    // They also bound the depth: 14 + 2 x 2 = 18 entries on the first board. A result of false
    // only means that no stroke exists within these limits.
    std::vector<int> limit(n, 1);
    for (int k : alwaysLit) {
        lit[std::size_t(k)] = true;
        limit[std::size_t(k)] = 2;
    }
    std::vector<int> entered(n, 0);
    // Searches depth first from the tile just entered. It is a `std::function` because the lambda
    // has to call itself by name.
    const std::function<bool(std::size_t)> from = [&](std::size_t here) {
        if (std::ranges::all_of(lit, std::identity{})) return true;
        for (std::size_t next : beside[here]) {
            if (entered[next] == limit[next]) continue;
            ++entered[next];
            lit[next] = !lit[next];
            if (from(next)) return true;
            // A dead end is undone in full, so the next neighbour is tried from the same lights
            // and counts. After a success they stay changed, which does no harm as the search ends
            // there.
            lit[next] = !lit[next];
            --entered[next];
        }
        return false;
    };
    for (std::size_t start = 0; start < n; ++start) {
        // The press on the first tile counts as an entry and toggles it, just like a move onto it.
        // Starting on a tile that is already lit therefore darkens it and uses up one of its two
        // entries.
        entered[start] = 1;
        lit[start] = !lit[start];
        if (from(start)) return true;
        lit[start] = !lit[start];
        entered[start] = 0;
    }
    return false;
}

// The boards as the temple lays them out: every tile has a neighbour, and each board can be lit in one stroke.
TEST(Level72Scene, EachBoardCanBeLitInOneStrokeFromItsStartTiles) {
    const TempDataFolder folder;
    startLevel(72);
    // The lists are held by reference and the table is built after the level has started, so the
    // search reads the tiles of the loaded scene.
    const struct {
        const ElementList& tiles;
        std::string_view tag;
        std::span<const int> alwaysLit;
    } boards[] = {
        {Level::puzzle1Tiles, "p1Light", Level::AlwaysLit1},
        {Level::puzzle2Tiles, "p2Light", Level::AlwaysLit2},
        {Level::puzzle3Tiles, "p3Light", Level::AlwaysLit3},
    };
    for (const auto& board : boards) {
        for (const Element* tile : board.tiles)
            EXPECT_TRUE(std::ranges::any_of(board.tiles, [&](const Element* other) {
                // The tile itself is left out, so a tile passes only if another one is its
                // neighbour.
                return other != tile && Level::neighbours(tile, other, board.tag);
            })) << tile->name;
        EXPECT_TRUE(oneStrokeLightsAll(board.tiles, board.tag, board.alwaysLit)) << board.tag;
    }
    // The first board's tiles are neighbours only along their rows and columns.
    EXPECT_TRUE(Level::neighbours(Level::p1Light1, Level::p1Light2, "p1Light"));
    // In rows of four, tile 6 is one down and one across from tile 1, and tile 3 is two along:
    // neither a corner nor a skipped tile counts.
    EXPECT_FALSE(Level::neighbours(Level::p1Light1, Level::p1Light6, "p1Light"));
    EXPECT_FALSE(Level::neighbours(Level::p1Light1, Level::p1Light3, "p1Light"));
}

} // namespace
} // namespace tolvane
