/*
 * Checks Level32's gears, brick rows, pillars, levers, portal and save block by playing them with
 * a simulated pointer. The fixture sets up boxes for the level's bindings, and its helpers turn a
 * wished speed, brick order or inventory item into drags and taps. Tests start the level first,
 * then go to the view from which a mechanism answers, act, and wait until the moving parts have
 * come to rest or the gears have been let alone. Some set the level's static state directly to
 * skip the puzzles that come before the one under test, and a new start(32) clears that state
 * again.
 */
#include "levels/episode2/32/Level32.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelTest.h"
#include "tests/support/SaveBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tolvane {
namespace {

using Level = Level32;
using Quest = Level32::Quest;
using Items = Level32::Items;
using RotDir = Level32::RotDir;

/// The quarry's logic on stand-in boxes: every bound object a small box on a wall ahead of the views, which all stand
/// at the origin and look at it; the falls of sand are named as the scene names them.
class Level32Test : public LevelTest {
protected:
    Level32Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        standOnAWall(Level::bindings,
                     {.perRow = 18, .pitch = 1.6f, .rowPitch = 1.6f, .top = 12, .distance = 40, .size = 1});
        // The back row's slides are touched through their bricks, as in the quarry.
        for (Part& part : parts) {
            // Takes the part of the path after the last dot. A path without a dot is kept whole,
            // since rfind then returns npos and npos + 1 wraps to 0.
            const std::string name = part.path.substr(part.path.rfind('.') + 1);
            // The length test admits just one character after the prefix: "left_B1" gets a tag
            // that points to "empLeft_B1", while longer names that begin alike are passed over.
            if (name.size() == 7 && name.starts_with("left_B"))
                part.tags.push_back({"fw", {"empLeft_B" + name.substr(6)}});
            // The slide itself loses its size, so that a touch lands on the brick in front of it.
            if (name.size() == 10 && name.starts_with("empLeft_B")) part.size = {};
        }
        decorate = [](SceneObject& root) {
            for (const char* name :
                 {"FallingSand2", "FallingSand2 (1)", "FallingSand2 (2)", "FallingSand2 (4)", "FallingSand2 (5)"})
                root.addChild(name).add<ParticleSystem>(ParticleSettings{});
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    // The element's place in the order of registration. An element that is not registered gives
    // the size of the table, not -1.
    static int index(const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    }
    // Goes to a view directly, without tapping through the ways that lead there, so a puzzle can
    // be tested while the way to it is still closed.
    static void standAt(Element* camera) {
        CameraControls::pushCamera(camera);
        settle();
    }
    /// A drag that sets a gear's speed: `speed` state units a second along the screen's y, upwards for positive.
    static void spinUp(const Element* gear, float speed) { drag(gear, units(0, 2 * speed)); }
    // The same rule along the screen's x, to the right for positive: a speed of -0.5 is a drag of
    // one unit to the left.
    static void spinAcross(const Element* gear, float speed) { drag(gear, units(2 * speed, 0)); }
    static void tapBricks(const ElementList& bricks, std::initializer_list<int> order) {
        for (int i : order) {
            tap(bricks[std::size_t(i)]);
            // A push is ignored while bricks are still sliding, so each tap has to wait for the
            // one before it to finish. The numbers in `order` are list indexes, counted from 0.
            wait(8);
        }
    }
    // Selects by item rather than by slot, since the slot depends on what was picked up before.
    // FAIL leaves only this helper, not the test that called it.
    static void choose(Items item) {
        for (int slot = 0; slot < CameraControls::InventorySize; ++slot) {
            const auto& held = CameraControls::inventory[std::size_t(slot)];
            if (held && held->itemId == int(item)) return tapSlot(slot);
        }
        FAIL() << "not in hand";
    }
};

TEST_F(Level32Test, TheBindingsFillTheTableInTheirOrderAndTheListsByNumber) {
    start(32);
    const auto elements = CameraControls::registeredElements();
    // An assertion, because the checks below use back() and fixed positions in the table.
    ASSERT_EQ(elements.size(), 260u);
    EXPECT_EQ(index(Level::note1), 0);
    EXPECT_EQ(index(Level::windowsLid), 81);
    EXPECT_EQ(index(Level::step1), 169);
    EXPECT_EQ(elements.back()->name, "pot55.pot55_3");
    EXPECT_EQ(Level::stepList[0], Level::step1);
    EXPECT_EQ(Level::stepList[1], Level::step2) << "the pillars go by number, not by binding";
    // The two names differ by one underscore but are separate elements, and the one with the
    // underscore has a list of its own.
    EXPECT_NE(Level::empLeft_A_2, Level::empLeft_A2);
    EXPECT_EQ(Level::empLeft_A_List, ElementList{Level::empLeft_A_2});
    EXPECT_EQ(Level::left_CList.size(), 7u) << "the immovable brick is no member";
    EXPECT_EQ(Level::potList,
              (ElementList{Level::pot3, Level::pot29, Level::pot33, Level::pot45, Level::pot55, Level::pot88}));
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level32Test, TheLevelStartsClosedWithEveryQuestOpenAndWritesItsBlockSo) {
    start(32);
    for (std::string_view quest : Level::quests) EXPECT_TRUE(isQuestOpen(quest)) << quest;
    // The space inside the name is part of the quest's string, so it has to stay exactly as it is.
    EXPECT_EQ(Level::quests[9], "UsePortal Key");
    for (Element* closed : {Level::templeEnterZoom, Level::enterLeftZoom, Level::windowLever, Level::item_leverPickup,
                            Level::stepZoom1, Level::note3, Level::left_B1})
        EXPECT_FALSE(closed->usable) << closed->name;
    for (Element* hidden : {Level::prednji, Level::zadnji, Level::item_portalKeyPlaced, Level::item_leverPlace})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    // A brick's state is its place divided by 7, as a row of eight has places 0 to 7. 6/7
    // therefore means place 6, and the tolerance covers the rounding of the fraction.
    EXPECT_NEAR(Level::empLeft_B2->commited, 6.0f / 7, 1e-6f) << "every brick rests on its place";
    EXPECT_EQ(Level::right_C1->repeatMode, RepeatMode::Repeat);
    EXPECT_TRUE(Level::right_C2->dragPriority);

    // Pillar tables 2 x 52, six brick arrays 4 x 36 + 2 x 32, five speed arrays 80, the orders 16, the pillars 40, a
    // flag, two vectors and a float 29, two counts 8, five direction arrays 80 and the timer 4.
    const Bytes block = blockOf<Level>();
    // The parts add up: 104 + 144 + 64 + 80 + 16 + 40 + 29 + 8 + 80 + 4 = 569. A pillar table
    // takes 52 bytes, 4 for its length and three rows of 4 + 12. The check must stop the test on
    // failure, since the reads below rely on this layout.
    ASSERT_EQ(block.size(), 569u);
    BinaryReader reader(block);
    EXPECT_EQ(reader.readInt32(), 3);
    EXPECT_EQ(reader.readInt32(), 3);
    EXPECT_EQ(reader.readInt32(), 1) << "the first truckle's slowest column starts with pillar 1";
    // The timer is the last field written, so its four bytes can be read from the end without
    // walking through the rest.
    const Bytes last(block.end() - 4, block.end());
    BinaryReader timer(last);
    EXPECT_EQ(timer.readFloat(), -1);
}

TEST_F(Level32Test, ABlockComesBackWholeAndADamagedOneIsRefused) {
    start(32);
    // Each value set here differs from its starting value, so a field that was not restored would
    // show up after the restart.
    Level::firstBrickPuzzleCurrent = {3, 0, 1, 2, 4, 5, 6, 7};
    Level::truckleRotSpeeds = {0.5f, -1.5f, 2};
    Level::truckleRotDirections = {int(RotDir::Up), int(RotDir::DownLeft), int(RotDir::Right)};
    // Works out the orders and the pillars from the speeds and ways just set, so that the saved
    // fields agree with each other.
    Level::UpdatePillarPositions();
    Level::plankHits = 2;
    Level::lastAngleMove = 0.25f;
    Level::touchedRotatorTimer = 3.5f;
    const auto orders = Level::truckleRotSpeedOrders;
    const auto pillars = Level::pillarPositions;
    const Bytes sound = blockOf<Level>();

    // Starting again wipes the state, so what is compared afterwards can only have come from the
    // block.
    start(32);
    {
        BinaryReader reader(sound);
        SaveBlock block(reader);
        Level::fields(block);
    }
    EXPECT_EQ(Level::firstBrickPuzzleCurrent, (std::array<int, 8>{3, 0, 1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(Level::truckleRotSpeeds, (std::array<float, 3>{0.5f, -1.5f, 2}));
    EXPECT_EQ(Level::truckleRotSpeedOrders, orders);
    EXPECT_EQ(Level::pillarPositions, pillars);
    EXPECT_EQ(Level::plankHits, 2);
    EXPECT_EQ(Level::lastAngleMove, 0.25f);
    EXPECT_EQ(Level::touchedRotatorTimer, 3.5f);
    // Writing the restored state has to give the same bytes, which also covers the fields not
    // compared one by one.
    EXPECT_EQ(blockOf<Level>(), sound);

    // Offsets: the first pillar table's length at 0, its first row's length at 4 and first pillar at 8; the first
    // brick array's length at 104 and first place at 108; the first group at 140; the front speeds at 316; the orders
    // at 392; the pillars at 408; the plank hits at 477; the first directions at 485; the timer at 565.
    const auto damaged = [&](std::size_t at, int value) {
        Bytes bytes = sound;
        for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(std::uint32_t(value) >> (8 * i));
        return bytes;
    };
    const auto damagedFloat = [&](std::size_t at, float value) {
        int bits;
        // Copies the bits as they are. A conversion to int would lose the fraction and has no
        // defined result for NaN.
        std::memcpy(&bits, &value, 4);
        return damaged(at, bits);
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // An array starts with its length, so its first value lies 4 bytes further: front speeds at
    // 316, first speed at 320. Some values are in range and still refused. Pillar 2 in place of
    // pillar 1 contradicts the level's fixed table, and place 1 for the first brick is already
    // held by the third in 3, 0, 1, 2, 4, 5, 6, 7.
    const Case cases[] = {
        {"a table of four speeds", damaged(0, 4)},         {"a row of 1000 pillars", damaged(4, 1000)},
        {"a pillar outside the pit", damaged(8, 9)},       {"another pillar of the pit", damaged(8, 2)},
        {"a shorter row of bricks", damaged(104, 7)},      {"a longer row of bricks", damaged(104, 9)},
        {"a brick beyond the row", damaged(108, 8)},       {"two bricks on one place", damaged(108, 1)},
        {"a brick of another kind", damaged(140, 1)},      {"a gear faster than any drag", damagedFloat(320, 40)},
        {"a gear turning at NaN", damagedFloat(320, NAN)}, {"an order of speeds beyond the fastest", damaged(396, 3)},
        {"a pillar neither up nor down", damaged(412, 2)}, {"a fourth plank hit", damaged(477, 4)},
        {"a way that no gear turns", damaged(489, 7)},     {"a timer before the level began", damagedFloat(565, -2)},
    };
    for (const Case& c : cases) {
        // Every case begins from a fresh level, so one block's effect cannot hide or cause
        // another's.
        start(32);
        BinaryReader reader(c.bytes);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError) << c.what;
        EXPECT_EQ(Level::firstBrickPuzzleCurrent, Level::firstBrickCurrentStart) << c.what << ": nothing changes";
        EXPECT_EQ(Level::truckleRotSpeeds, (std::array<float, 3>{})) << c.what;
    }
}

TEST_F(Level32Test, AGearTakesItsSpeedFromTheDragAndItsWayWhenLetGo) {
    float speed = 0;
    int way = 0;
    // The third argument says whether the drag has ended. While it lasts only the speed is passed
    // on, and the way keeps its old value.
    Level::rotateTruckle(nullptr, 0.75f, false, speed, way);
    EXPECT_EQ(speed, 0.75f);
    EXPECT_EQ(way, 0) << "the way is set only when the drag ends";
    // A speed of 9 is cut to the maximum, and with the drag ended a positive speed takes the first
    // way of the pair, which is Up unless another pair is given.
    Level::rotateTruckle(nullptr, 9, true, speed, way);
    EXPECT_EQ(speed, Level::truckleMaxSpeed);
    EXPECT_EQ(way, int(RotDir::Up));
    Level::rotateTruckle(nullptr, 0, true, speed, way);
    EXPECT_EQ(way, int(RotDir::Down)) << "a speed of nought takes the second way";
    const RotDir pair[] = {RotDir::Right, RotDir::Left};
    // The limit holds for both signs: -9 becomes the negative maximum, and a negative speed takes
    // the pair's second way.
    Level::rotateTruckle(nullptr, -9, true, speed, way, pair);
    EXPECT_EQ(speed, -Level::truckleMaxSpeed);
    EXPECT_EQ(way, int(RotDir::Left));

    struct Case {
        std::vector<float> speeds;
        std::vector<int> levels;
        bool inOrder;
    };
    // Speeds are compared by size, without their sign, and a higher level asks for a faster gear.
    // Gears that share a level may differ, as 1 and 1.5 do between 0.5 and 2, but one that draws
    // level with the gear above fails. Equal speeds fail at levels 1 and 2, yet pass at 2 and 0
    // where no gear has level 1.
    const Case cases[] = {
        {{0.5f, 1, 1.5f}, {0, 1, 2}, true},
        {{-0.5f, 1, -1.5f}, {0, 1, 2}, true},
        {{0.5f, 1.5f, 1}, {0, 1, 2}, false},
        {{0.5f, 2, 2}, {0, 1, 2}, false},
        {{2, 1, 1.5f, 0.5f}, {2, 1, 1, 0}, true},
        {{2, 1, 2, 0.5f}, {2, 1, 1, 0}, false},
        {{1, 1}, {2, 0}, true},
        {{0.5f, 1}, {2, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level::CorrectRotationTruckles(c.speeds, c.levels), c.inOrder) << ::testing::PrintToString(c.speeds);
}

TEST_F(Level32Test, TheFrontDoorOpensWhenItsGearsTurnDownSlowToFastAndAreLetAlone) {
    start(32);
    standAt(Level::camFrontDoor);
    spinUp(Level::frontDoor_rot1, -0.5f);
    spinUp(Level::frontDoor_rot2, -1.5f);
    spinUp(Level::frontDoor_rot3, -1);
    // 2 is the way that a downward drag gives a gear.
    EXPECT_EQ(Level::frontRotDirections, (std::array<int, 3>{2, 2, 2}));
    // The speed is measured from the simulated drag, so it is only near the wished one.
    EXPECT_NEAR(Level::frontRotSpeeds[1], -1.5f, 0.05f);
    wait(2);
    EXPECT_FALSE(wasStamped(Level::frontDoor)) << "the middle gear outruns the third";
    const float turned = Level::frontDoor_rot1->commited;
    wait(0.5f);
    EXPECT_NE(Level::frontDoor_rot1->commited, turned) << "the gears keep turning";

    // The speeds are now about 0.5, 1.5 and 1.9, rising from the first gear to the third.
    // Correcting the last one is enough, as the other two have kept theirs.
    spinUp(Level::frontDoor_rot3, -1.9f);
    wait(0.3f);
    EXPECT_FALSE(wasStamped(Level::frontDoor)) << "judged only once no gear has been held for half a second";
    // Together with the wait before, 0.8 seconds have passed since the last gear was let go, more
    // than the half second needed.
    wait(0.5f);
    EXPECT_TRUE(wasStamped(Level::frontDoor));
    EXPECT_TRUE(solved(Quest::RotationPuzzle1));
    EXPECT_TRUE(Level::templeEnterZoom->usable);
    const float still = Level::frontDoor_rot1->commited;
    spinUp(Level::frontDoor_rot1, 1);
    wait(1);
    EXPECT_EQ(Level::frontDoor_rot1->commited, still) << "an open door's gears stand still";

    // Its gears answer only in the door's own view.
    start(32);
    spinUp(Level::frontDoor_rot1, -1);
    EXPECT_EQ(Level::frontRotSpeeds[0], 0);
}

TEST_F(Level32Test, TheRightHallGearsTurnAcrossAndTheMiddleOneUp) {
    start(32);
    standAt(Level::camTempleHallwayDoorRight);
    spinAcross(Level::right_A1, -0.5f);
    // Here the middle gear is the fastest: 0.5, 1.8 and 1 open this door, an order that the front
    // door refuses.
    spinUp(Level::right_A2, 1.8f);
    spinAcross(Level::right_A3, 1);
    wait(1);
    EXPECT_EQ(Level::firstRightRotDirections,
              (std::array<int, 3>{int(RotDir::Left), int(RotDir::Up), int(RotDir::Right)}));
    EXPECT_TRUE(wasStamped(Level::hallRightDoor));
    EXPECT_TRUE(solved(Quest::RotationPuzzle2));
    EXPECT_TRUE(Level::enterRightZoom->usable);
}

TEST_F(Level32Test, TheTrucklesSpeedsRaiseAColumnAndARowAndOpenOneOfTheDoors) {
    start(32);
    struct Case {
        const char* what;
        std::array<float, 3> speeds;
        std::array<RotDir, 3> ways;
        // How each truckle ranks by speed without its sign, 0 for the slowest: 0.5, -2 and 1 give
        // 0, 2, 1. Ties do not share a rank evenly, since 1, 1 and -1 give 2, 1, 1. With the first
        // at rest the ranks are -1, 0, 0.
        std::array<int, 3> orders;
        // Nine places, three to a row. The first truckle raises a column when it turns up, the
        // third a row when it turns right. In the first case rank 1 of the first truckle raises
        // places 0, 3 and 6, and rank 2 of the third raises 3, 4 and 5, which together give 1, 0,
        // 0, 1, 1, 1, 1, 0, 0.
        std::array<int, 9> pillars;
        // The second truckle decides the doors and raises nothing. As the slowest, turning up and
        // right, it opens the chest room; as the fastest, turning down and left, it opens the
        // gate. In between, or turning the other way, it opens neither, and a truckle at rest
        // keeps both shut.
        bool chest, gate;
    };
    using R = RotDir;
    const Case cases[] = {
        {"middle column and first row, the second slowest",
         {1.5f, 0.5f, 2},
         {R::Up, R::UpRight, R::Right},
         {1, 0, 2},
         {1, 0, 0, 1, 1, 1, 1, 0, 0},
         true,
         false},
        {"the second slowest but turning the other way",
         {1.5f, 0.5f, 2},
         {R::Up, R::DownLeft, R::Right},
         {1, 0, 2},
         {1, 0, 0, 1, 1, 1, 1, 0, 0},
         false,
         false},
        {"the second fastest",
         {0.5f, -2, 1},
         {R::Up, R::DownLeft, R::Right},
         {0, 2, 1},
         {1, 1, 1, 0, 1, 0, 0, 1, 0},
         false,
         true},
        {"the second between the others",
         {0.5f, 1, 2},
         {R::Up, R::DownLeft, R::Right},
         {0, 1, 2},
         {0, 1, 0, 1, 1, 1, 0, 1, 0},
         false,
         false},
        {"the first turning down raises no column",
         {1.5f, 0.5f, 2},
         {R::Down, R::UpRight, R::Right},
         {1, 0, 2},
         {0, 0, 0, 1, 1, 1, 0, 0, 0},
         true,
         false},
        {"neither raises anything", {1.5f, 0.5f, 2}, {R::Down, R::UpRight, R::Left}, {1, 0, 2}, {}, true, false},
        {"all three alike",
         {1, 1, -1},
         {R::Up, R::UpRight, R::Right},
         {2, 1, 1},
         {1, 1, 1, 0, 0, 1, 0, 0, 1},
         false,
         false},
        {"one standing still", {0, 1, 2}, {R::Up, R::UpRight, R::Right}, {-1, 0, 0}, {}, false, false},
    };
    for (const Case& c : cases) {
        start(32);
        Level::truckleRotSpeeds = c.speeds;
        for (std::size_t i = 0; i < 3; ++i) Level::truckleRotDirections[i] = int(c.ways[i]);
        // Drags raise this flag themselves. Writing the speeds directly does not, so without it
        // the next frame would not work out the orders and pillars.
        Level::rotationSpeedChanged = true;
        step();
        EXPECT_EQ(Level::truckleRotSpeedOrders, c.orders) << c.what;
        EXPECT_EQ(Level::pillarPositions, c.pillars) << c.what;
        EXPECT_EQ(Level::step1->current, 0) << c.what << ": the frame that decides moves nothing";
        // Gives the pillars and the door time to reach their ends, so that they can be compared
        // with exactly 0 and 1.
        wait(2);
        for (std::size_t p = 0; p < 9; ++p) EXPECT_EQ(Level::stepList[p]->current, c.pillars[p]) << c.what << " " << p;
        EXPECT_EQ(Level::portalKeyDoor->current, c.chest ? 1 : 0) << c.what;
        EXPECT_EQ(Level::bridgeCrossDoorChestEnterZoom->usable, c.chest) << c.what;
        EXPECT_EQ(Level::portalDoor->current, c.gate ? 1 : 0) << c.what;
        EXPECT_EQ(Level::bridgeCrossDoorGateZoom->usable, c.gate) << c.what;
    }
}

TEST_F(Level32Test, TheTrucklesAreSetByDragsInTheirOwnView) {
    start(32);
    standAt(Level::camEnterRightDoorSteps);
    spinUp(Level::right_C1, 1.5f);
    drag(Level::right_C2, units(-0.5f, -0.5f)); // along the diagonal, down and to the left on the screen
    spinAcross(Level::right_C3, 2);             // to the right
    step();
    EXPECT_EQ(Level::truckleRotDirections[0], int(RotDir::Up));
    EXPECT_EQ(Level::truckleRotDirections[2], int(RotDir::Right));
    // The third drag is the fastest, 2 against 1.5 and a shorter diagonal. A rank of 2 also shows
    // that the diagonal drag set the second truckle turning, because with one at rest the ranks
    // stay at 0 or below.
    EXPECT_EQ(Level::truckleRotSpeedOrders[2], 2);
}

// The pillars lead only onto raised pillars, from the bridge onto the first and from a pillar onto its neighbours, and
// the two doors beyond the pit are reached only from the pillars beside them.
TEST_F(Level32Test, ThePillarsAreTheOnlyWayAcrossThePit) {
    start(32);
    // The second truckle fastest raises the middle column and the first row, and opens the gate.
    Level::truckleRotSpeeds = {0.5f, -2, 1};
    Level::truckleRotDirections = {int(RotDir::Up), int(RotDir::DownLeft), int(RotDir::Right)};
    Level::rotationSpeedChanged = true;
    wait(2);
    ASSERT_EQ(Level::pillarPositions, (std::array<int, 9>{1, 1, 1, 0, 1, 0, 0, 1, 0}));
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Level::stepReachable(i, Level::camLeftBridgePuzzle), i == 0) << i;
        // camStep2 stands on place 1 of the grid, whose neighbours are 0 and 2 in its row and 4
        // below it; all three are raised.
        EXPECT_EQ(Level::stepReachable(i, Level::camStep2), i == 0 || i == 2 || i == 4) << i;
        // Place 4 has the neighbours 1, 3, 5 and 7, of which 3 and 5 are down.
        EXPECT_EQ(Level::stepReachable(i, Level::camStep5), i == 1 || i == 7) << i << ": a sunk pillar leads nowhere";
        EXPECT_FALSE(Level::stepReachable(i, Level::camMain)) << i;
    }

    // The first pillar normally waits for the third row of bricks. With every way usable, only the
    // rule of neighbouring raised pillars can hold a tap back.
    Level::stepZoom1->usable = true;
    setUsable(Level::stepZoomList, true);
    standAt(Level::camLeftBridgePuzzle);
    tap(Level::stepZoom5);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camLeftBridgePuzzle) << "no leap over the first pillar";
    // Leads over places 0, 1, 4 and 7, each beside the one before, so that every tap has to be
    // accepted.
    for (Element* zoom : {Level::stepZoom1, Level::stepZoom2, Level::stepZoom5, Level::stepZoom8}) {
        tap(zoom);
        settle();
    }
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camStep8);
    tap(Level::bridgeCrossDoorChestZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camStep8) << "the chest room lies beside the sixth pillar";
    tap(Level::bridgeCrossDoorGateZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camBridgeCrossDoorGate);
}

TEST_F(Level32Test, BricksArePushedToTheFrontAndTheRowOpensTheLeftHallDoor) {
    start(32);
    standAt(Level::camTempleHallwayDoorLeft);
    // The first brick already stands at place 0, so a push has nothing to do.
    tap(Level::left_A1);
    step(5);
    EXPECT_EQ(Level::firstBrickPuzzleCurrent, Level::firstBrickCurrentStart) << "the front brick stays";
    tap(Level::left_A4);
    step(30);
    // The array gives each brick's place, not the brick at each place. The fourth goes from 3 to
    // 0, the three that stood before it move back by one, and those behind it stay.
    EXPECT_EQ(Level::firstBrickPuzzleCurrent, (std::array<int, 8>{1, 2, 3, 0, 4, 5, 6, 7}));
    // Thirty frames after the tap the bricks are still on their way, which the next tap relies on.
    EXPECT_GT(Level::CountMovingBricks(Level::empLeft_AList, Level::hotspot7, Level::firstBrickPuzzleCurrent), 0);
    tap(Level::left_A6);
    EXPECT_EQ(Level::firstBrickPuzzleCurrent[5], 5) << "no push while bricks slide";
    wait(8);
    EXPECT_EQ(Level::CountMovingBricks(Level::empLeft_AList, Level::hotspot7, Level::firstBrickPuzzleCurrent), 0);
    EXPECT_EQ(Level::empLeft_A4->commited, 0);
    EXPECT_NEAR(Level::empLeft_A1->commited, 1.0f / 7, 1e-6f);
    EXPECT_EQ(Level::empLeftPush_A4->current, 1);

    start(32);
    standAt(Level::camTempleHallwayDoorLeft);
    // From 0 to 7 in order, the four pushes bring the sixth brick to the front, followed by the
    // fourth, third, second, first and fifth. The places become 4, 3, 2, 1, 5, 0, 6, 7.
    tapBricks(Level::left_AList, {1, 2, 3, 5});
    EXPECT_TRUE(wasStamped(Level::hallLeftDoor));
    EXPECT_TRUE(solved(Quest::BrickPuzzle1));
    EXPECT_TRUE(Level::enterLeftZoom->usable);
}

TEST_F(Level32Test, TheBackBricksWaitForTheBackPlanksAndOpenTheLeversLid) {
    start(32);
    standAt(Level::camLeftPuzzleFoward);
    // The planks still block the row, so a tap on a brick changes no place.
    tap(Level::left_B1);
    EXPECT_EQ(Level::secondBrickPuzzleCurrent, Level::secondBrickCurrentStart);

    tap(Level::item_pickaxe);
    EXPECT_FALSE(solved(Quest::GetAxe)) << "the chest is shut";
    drag(Level::pickaxeLid, units(0, -0.5f));
    step();
    EXPECT_FALSE(wasStamped(Level::pickaxeLid)) << "a lid let go short of its way stays shut";
    drag(Level::pickaxeLid, units(0, -0.5f));
    step();
    EXPECT_TRUE(wasStamped(Level::pickaxeLid)) << "the second pull takes it on from where the first left it";
    tap(Level::item_pickaxe);
    EXPECT_TRUE(solved(Quest::GetAxe));
    tap(Level::rocksHitZone4);
    EXPECT_EQ(Level::plankHitsBack, 0) << "a hit needs the pickaxe in hand";
    EXPECT_TRUE(Level::rocksHitZone4->usable);
    // One choice serves for all three hits, so the pickaxe stays selected after use.
    choose(Items::Pickaxe);
    for (Element* zone : {Level::rocksHitZone4, Level::rocksHitZone5}) tap(zone);
    EXPECT_EQ(Level::plankHitsBack, 2);
    // The front and back planks have separate counts, and hits at the back leave the front one at
    // 0.
    EXPECT_EQ(Level::plankHits, 0);
    EXPECT_FALSE(Level::left_B1->usable);
    tap(Level::rocksHitZone6);
    EXPECT_TRUE(wasStamped(Level::wood11));
    EXPECT_TRUE(Level::left_B1->usable);
    // The window lever is not freed by the back planks.
    EXPECT_FALSE(Level::windowLever->usable);

    tapBricks(Level::left_BList, {0, 1, 2, 3, 4, 5});
    EXPECT_TRUE(wasStamped(Level::leverLid));
    EXPECT_TRUE(Level::item_leverPickup->usable);
}

TEST_F(Level32Test, TheThirdRowOpensTheBridgeDoorAndTheFirstPillar) {
    start(32);
    standAt(Level::camLeftBridgePuzzle);
    // This row has seven movable bricks, and the indexes refer to the list without the immovable
    // one.
    tapBricks(Level::left_CList, {1, 0, 4, 5});
    EXPECT_TRUE(wasStamped(Level::leftBridgeDoor));
    EXPECT_TRUE(solved(Quest::BrickPuzzle3));
    EXPECT_TRUE(Level::stepZoom1->usable);
}

TEST_F(Level32Test, TheLeversCompareInDoublePrecision) {
    start(32);
    // The float nearest 0.8 lies above it, the float nearest 0.45 below.
    stateSet(Level::windowLever, 0.8f, true);
    step();
    EXPECT_TRUE(wasStamped(Level::windowsLid));
    EXPECT_TRUE(wasStamped(Level::lightAnim));
    EXPECT_TRUE(solved(Quest::TurnOnLights));

    Level::item_leverPlace->visible = true;
    // 0.45f is about 0.449999988 and falls short of 0.45 as a double. The box is judged while the
    // wheel is held and again on release, and must stay shut both times.
    Level::keyBox->current = 0.45f;
    press(onScreen(Level::wheelLever));
    step();
    EXPECT_FALSE(wasStamped(Level::keyBox));
    release();
    EXPECT_FALSE(wasStamped(Level::keyBox));
}

TEST_F(Level32Test, TheWheelTakesTheLeverAndATurnOpensTheKeyBox) {
    start(32);
    // This is the direction that opens the box further down, so the missing lever is what keeps it
    // from moving.
    circle(Level::wheelLever, -1);
    EXPECT_EQ(Level::keyBox->current, 0) << "no lever, no turn";
    tap(Level::item_gateKeyPickup);
    EXPECT_FALSE(solved(Quest::GetPortalKey)) << "the box is shut";

    // The lever is normally freed by the second row of bricks; setting it usable by hand skips
    // that puzzle.
    Level::item_leverPickup->usable = true;
    tap(Level::item_leverPickup);
    EXPECT_TRUE(solved(Quest::GetHandleForRotator));
    tap(Level::wheelLever);
    EXPECT_FALSE(Level::item_leverPlace->visible) << "the lever must be in hand";
    choose(Items::Lever);
    tap(Level::wheelLever);
    EXPECT_TRUE(Level::item_leverPlace->visible);

    circle(Level::wheelLever, 0.2f);
    EXPECT_EQ(Level::keyBox->current, 0) << "the other way moves nothing";
    circle(Level::wheelLever, -0.6f);
    EXPECT_TRUE(wasStamped(Level::keyBox));
    // The box has passed its catch and needs time to open before the key can be reached.
    wait(2);
    tap(Level::item_gateKeyPickup);
    EXPECT_TRUE(solved(Quest::GetPortalKey));
}

TEST_F(Level32Test, ThePlacedKeyOpensThePortalAndItsGearsTheThirdNote) {
    start(32);
    EXPECT_FALSE(Level::prednji->visible);
    // Puts the key straight into the inventory, without the wheel and the key box that lead to it.
    CameraControls::takeItem(Items::PortalKey, true, false);
    choose(Items::PortalKey);
    tap(Level::portalKeyHit);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
    EXPECT_TRUE(Level::prednji->visible);
    EXPECT_FALSE(Level::portalKeyHit->visible);

    // The two gears run at the same speed in opposite ways, and that already opens the lid.
    spinAcross(Level::keyRot1, -1);
    spinAcross(Level::keyRot2, 1);
    wait(1);
    EXPECT_TRUE(wasStamped(Level::note3Lid));
    EXPECT_TRUE(Level::note3->usable);
}

} // namespace
} // namespace tolvane
