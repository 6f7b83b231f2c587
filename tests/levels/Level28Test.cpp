/*
 * Drives Level28 through touches and clock steps and checks what its elements, quests, cameras and
 * boat come to. The fixture lays the bound objects out where taps and views can find them and
 * hands the level's init, event and save functions to the shared harness. The level keeps its
 * state in static members, which outlive a test, so a test calls start(28) before it reads them,
 * and again where it needs a clean level. Board and lever tests make gestures and then wait for
 * stamps and quests; boat tests place the ship or throw the lever and then read the stake index
 * and the route. Save tests run Level::fields both ways: it writes or reads according to what the
 * SaveBlock was built on.
 */
#include "levels/episode2/28/Level28.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tolvane {
namespace {

using Level = Level28;
using Quest = Level28::Quest;
using Items = Level28::Items;
using Route = Level28::Route;

/// A lake of channels far behind the wall: the standard channel a ring of stakes, each branch a line of them from the
/// stake where it leaves to the one where it comes back.
std::map<std::string, Vec3> channelMap() {
    std::map<std::string, Vec3> map;
    constexpr float Radius = 300;
    const Vec3 centre{0, 0, 2000};
    // The order is the order of sailing, and a position here is also the stake's index on the
    // standard route: wp0 is 0, wp2 is 1, wp5 is 4 and wp5patch is 5. There is no wp1, so number
    // and index differ.
    const char* ring[] = {"wp0", "wp2",  "wp3",  "wp4",  "wp5",  "wp5patch", "wp6",  "wp7", "wp8",
                          "wp9", "wp10", "wp11", "wp12", "wp13", "wp14",     "wp15", "wp16"};
    for (int k = 0; k < 17; ++k) {
        // Seventeen equal steps put neighbours 2 * 300 * sin(pi / 17), about 110 units, apart.
        // That is far more than the ten units at which the boat counts a stake as reached, so it
        // is never at two of them at once.
        const float angle = 2 * float(M_PI) * float(k) / 17;
        map[ring[k]] = centre + Radius * Vec3{std::cos(angle), 0, std::sin(angle)};
    }
    // Both ends are left out, since they are stakes of the channel the branch leaves or joins.
    // With 11 stakes they stand at 1/12, 2/12 and so on to 11/12 of the way.
    const auto line = [&](const char* prefix, int first, int count, Vec3 from, Vec3 to) {
        for (int k = 0; k < count; ++k)
            map[prefix + std::to_string(first + k)] = lerp(from, to, float(k + 1) / float(count + 1));
    };
    // The order of these calls matters: wpb starts from wpa3, wpc from wpa1 and wpd from wpc7.
    // Looked up too early, operator[] would quietly add a default entry under that name instead of
    // failing.
    line("wpa", 0, 11, map["wp5patch"], map["wp15"]);
    line("wpb", 0, 7, map["wpa3"], map["wp16"]);
    line("wpc", 1, 10, map["wpa1"], map["wp10"]);
    line("wpd", 1, 4, map["wpc7"], map["wp13"]);
    return map;
}

/// The lake's logic on stand-in boxes: every bound object a small box on a wall ahead of the views, which all stand
/// at the origin and look at it, but the channels' stakes, which lie out of sight on the lake of `channelMap`; the
/// falls of sand are named as the scene names them.
class Level28Test : public LevelTest {
protected:
    Level28Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        const std::map<std::string, Vec3> stakes = channelMap();
        // The callback holds the local `stakes` by reference, so it must not be kept for use after
        // this constructor.
        standOnAWall(Level::bindings,
                     {.perRow = 22, .pitch = 1.6f, .rowPitch = 1.6f, .top = 16, .distance = 40, .size = 1},
                     [&](const std::string& path, const std::string& name, Vec3 parent) -> std::optional<Vec3> {
                         // Returning nothing leaves the object to the wall's grid; a returned
                         // position takes it off the wall.
                         if (!path.starts_with("standardWP.")) return std::nullopt;
                         // A bound stake that channelMap doesn't name throws here, rather than
                         // ending up at some default place.
                         const Vec3 at = stakes.at(name);
                         // The box is placed relative to its parent, while the position handed
                         // back is the one in the world.
                         addBox(path, at - parent, {1, 1, 1});
                         return at;
                     });
        decorate = [](SceneObject& root) {
            for (const char* name : {"FallingSand", "FallingSand (1)", "FallingSand (2)", "FallingSand (3)"})
                root.addChild(name).add<ParticleSystem>(ParticleSettings{});
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    // An element that isn't registered gives the table's size, 438 for this level, which is one
    // more than the last index and so matches no expected position.
    static int index(const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    }
    static void standAt(Element* camera) {
        CameraControls::pushCamera(camera);
        settle();
    }
    // Looks the item up by its id, because its slot depends on what was picked up before. FAIL
    // returns from this function alone: the test is marked as failed but runs on.
    static void choose(Items item) {
        for (int slot = 0; slot < CameraControls::InventorySize; ++slot) {
            const auto& held = CameraControls::inventory[std::size_t(slot)];
            if (held && held->itemId == int(item)) return tapSlot(slot);
        }
        FAIL() << "not in hand";
    }
    /// Spins each cog of the current board by a circle of the finger: an eighth of a turn per unit of spin.
    static void spin(std::initializer_list<std::pair<Element*, float>> cogs) {
        // The sign turns over on the way: a spin of 1 is a sweep of +1/8 of a turn and leaves the
        // cog's direction at -1, a spin of -1 leaves it at +1.
        for (auto [cog, turns] : cogs) circle(cog, turns / 8, 24);
    }
    // Places the ship without running a step, so a caller has to step before it reads what the
    // level made of the new position.
    static void moveShipTo(Vec3 position) { Level::empShip->gameObject->setPosition(position); }
    static Vec3 at(const Element* element) { return element->gameObject->position(); }
};

// Writes with the same Level::fields that reads a block back, so both follow one order of fields.
Bytes saved() {
    BinaryWriter writer;
    SaveBlock block(writer);
    Level::fields(block);
    return writer.bytes();
}

TEST_F(Level28Test, TheBindingsFillTheTableInTheirOrderAndTheListsByNumber) {
    start(28);
    const auto elements = CameraControls::registeredElements();
    // Stops the test on a wrong count, as the positions below would then mean nothing. The last of
    // them is 437, the end of the table.
    ASSERT_EQ(elements.size(), 438u);
    EXPECT_EQ(index(Level::gem2Placement), 0);
    EXPECT_EQ(index(Level::Empty), 23);
    EXPECT_EQ(index(Level::camMain), 232);
    EXPECT_EQ(index(Level::standardWP), 267);
    EXPECT_EQ(index(Level::Portal), 319);
    EXPECT_EQ(index(Level::gem1Placement), 437);
    EXPECT_EQ(index(Level::note3), 2);
    EXPECT_EQ(index(Level::note1), 373);
    EXPECT_EQ(index(Level::note2), 407);
    EXPECT_EQ(Level::pot51_List, (ElementList{Level::pot51_1, Level::pot51_2, Level::pot51_3}));
    EXPECT_EQ(Level::potList.size(), 14u);
    EXPECT_EQ(Level::wpList.size(), 16u);
    EXPECT_EQ(Level::wpList[1], Level::wp2) << "there is no wp1";
    // Numbers are compared as whole numbers: 05 is 5 and comes before 025, which is 25. Sorted as
    // text, 025 would come first, just as wpc10 would come before wpc2.
    EXPECT_EQ(Level::MHCubeList, (ElementList{Level::MHCube05, Level::MHCube025}));
    EXPECT_EQ(Level::r5hintList[2], Level::r5hint05);
    EXPECT_EQ(Level::r7hintList.size(), 8u) << "the marks ending in a letter are no members";
    EXPECT_EQ(Level::rotPuzzList.size(), 46u);
    EXPECT_EQ(Level::wpcList[1], Level::wpc2) << "wpc10 comes last";
    EXPECT_EQ(Level::chain2PuzzleList.back(), Level::chain2Puzzle10);
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level28Test, TheLevelStartsAtTheLandingWithEveryQuestOpenAndWritesItsBlockSo) {
    start(28);
    for (std::string_view quest : Level::quests) EXPECT_TRUE(isQuestOpen(quest)) << quest;
    EXPECT_EQ(Level::currentRoute, Route::Standard);
    EXPECT_EQ(Level::wpStandard[std::size_t(Level::currentStandardWPIndex)], Level::wp0);
    EXPECT_EQ(Level::boatSpeed, 20);
    // Half is the middle of the lever's travel, where the boat stands; the lever sails it forward
    // towards 1 and back towards 0.
    EXPECT_EQ(Level::lever->current, 0.5f);
    EXPECT_EQ(Level::wheelLid->current, 0.5f);
    for (const auto& board : Level::contexts) {
        for (float spin : board.directions) EXPECT_EQ(spin, 0);
        for (const auto& pair : board.pairs) EXPECT_EQ(pair.hint->current, 0);
    }
    for (Element* closed : {Level::insideShipZoom, Level::note1, Level::Portal}) EXPECT_FALSE(closed->usable);
    for (Element* hidden : {Level::gem1Placed, Level::gem2Placed, Level::gem3Placed, Level::rotPuzz82,
                            Level::lighthouseInsideZoom, Level::keyTempleInsideZoom})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    EXPECT_FALSE(Level::chain2Puzzle1->usable);
    EXPECT_TRUE(Level::rotPuzz80->dragPriority);

    const Bytes block = saved();
    ASSERT_EQ(block.size(), 1369u);
    // The seven boards' records begin after the 49 bytes of the boat, each with its number of cogs.
    std::size_t offset = 49;
    // The lengths of the boards' records in bytes. They add up to 1320, which with the 49 bytes
    // before them gives the block's 1369. A field added to a board changes its entry here, the
    // total above and the offsets in the damage cases of the next test.
    const std::size_t records[] = {194, 71, 227, 186, 181, 241, 220};
    for (std::size_t b = 0; b < 7; ++b) {
        const Bytes count(block.begin() + std::ptrdiff_t(offset), block.begin() + std::ptrdiff_t(offset) + 4);
        BinaryReader reader(count);
        // Each record opens with its number of cogs, so a wrong length in the list shows at the
        // next board as a count that doesn't fit.
        EXPECT_EQ(reader.readInt32(), int(Level::contexts[b].elements.size())) << b;
        offset += records[b];
    }
    EXPECT_EQ(offset, block.size());
}

TEST_F(Level28Test, ABlockComesBackWholeAndADamagedOneIsRefused) {
    start(28);
    // The values differ from those of a fresh start, so a field that is not read back can't pass
    // unnoticed.
    Level::currentContextIndex = 3;
    Level::contexts[3].directions = {0.5f, -1, 0, 0.25f, 0, -0.75f};
    Level::contexts[3].isFinished = true;
    Level::currentRoute = Route::C;
    Level::currentOffWPIndex = 6;
    Level::currentStandardWPIndex = 9;
    Level::boatSpeed = 55;
    Level::dockSlowDown = true;
    Level::camInsideShipPastFramePos = {1, 2, 3};
    const Bytes sound = saved();

    // Clears the statics first; without it the checks below would pass on the values set by hand
    // above.
    start(28);
    {
        BinaryReader reader(sound);
        SaveBlock block(reader);
        Level::fields(block);
    }
    EXPECT_EQ(Level::currentContextIndex, 3);
    EXPECT_EQ(Level::contexts[3].directions, (std::vector<float>{0.5f, -1, 0, 0.25f, 0, -0.75f}));
    EXPECT_TRUE(Level::contexts[3].isFinished);
    EXPECT_EQ(Level::currentRoute, Route::C);
    EXPECT_EQ(Level::currentOffWPIndex, 6);
    EXPECT_EQ(Level::boatSpeed, 55);
    // Writing again and comparing the bytes also covers what isn't checked one by one, such as the
    // standard stake, the dock's slow-down and the helm view's last position.
    EXPECT_EQ(saved(), sound);

    // Returns a copy of the sound block with four bytes replaced, lowest byte first: 1000, or
    // 0x3E8, becomes E8 03 00 00. The cast to unsigned keeps the shifts plain for negative values
    // too.
    const auto damaged = [&](std::size_t at, int value) {
        Bytes bytes = sound;
        for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(std::uint32_t(value) >> (8 * i));
        return bytes;
    };
    const auto damagedFloat = [&](std::size_t at, float value) {
        // Copies the float's bits, not its value: 160 becomes 0x43200000, and a NaN stays one.
        int bits;
        std::memcpy(&bits, &value, 4);
        return damaged(at, bits);
    };
    // Offsets: the board at 0, the stakes at 4 and 8, the speed at 12, the route at 45; the first board's cogs at 49,
    // its first cog at 53, its spins at 77 and first spin at 81, its slow-down cogs at 105 and first at 109, its
    // turning rule at 117, its pairs at 121 and the first pair's cogs at 125.
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Each case spoils one field of an otherwise sound block. Many values are the first past their
    // range: there are seven boards (0 to 6), 17 standard stakes, ten on route C, five routes and
    // six cogs on the first board. The offsets follow from the counts: at 49 a count and six cogs
    // take 28 bytes, which leads to 77; the spins take as many, to 105; a count and two slow-down
    // cogs lead to 117.
    const Case cases[] = {
        {"an eighth board", damaged(0, 7)},
        {"a stake beyond the standard channel", damaged(4, 17)},
        {"a stake beyond route C", damaged(8, 10)},
        {"a boat at twice its speed", damagedFloat(12, 160)},
        {"a sixth route", damaged(45, 5)},
        {"a board of 1000 cogs", damaged(49, 1000)},
        {"another cog on the board", damaged(53, 0)},
        {"a spin for every element", damaged(77, 438)},
        {"a cog spinning at NaN", damagedFloat(81, NAN)},
        {"a cog faster than a drag", damagedFloat(81, 3)},
        {"a slow-down cog beyond the board", damaged(109, 6)},
        {"another slow-down cog", damaged(109, 1)},
        {"a turning rule of a million cogs", damaged(117, 1000000)},
        {"a pair of cogs beyond the board", damaged(125, 9)},
        {"another pair", damaged(125, 1)},
    };
    for (const Case& c : cases) {
        start(28);
        BinaryReader reader(c.bytes);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError) << c.what;
        // The route lies at byte 45, before the boards. In the cases that damage a board, a sound
        // route C comes first, so finding Standard here shows that nothing is stored until the
        // whole block has been accepted.
        EXPECT_EQ(Level::currentRoute, Route::Standard) << c.what << ": nothing changes";
        EXPECT_EQ(Level::contexts[3].directions, std::vector<float>(6, 0)) << c.what;
    }
}

TEST_F(Level28Test, CogsSpunAgainstEachOtherLightTheirMarksAndTheLandingBoardOpensTheButton) {
    start(28);
    standAt(Level::camRotPuzz2);
    EXPECT_EQ(Level::currentContextIndex, 1);
    // A drag at the centre of a cog turns nothing.
    press(onScreen(Level::rotPuzz21));
    // Three pixels each way is still too near the cog's middle for the finger to have an angle to
    // turn it by.
    moveTo(onScreen(Level::rotPuzz21) + Vec2{3, 3});
    release();
    EXPECT_EQ(Level::contexts[1].directions[0], 0);

    spin({{Level::rotPuzz21, 1}, {Level::rotPuzz22, -1}});
    EXPECT_NEAR(Level::contexts[1].directions[0], -1, 0.05f) << "an eighth of a turn gives a full spin";
    EXPECT_NEAR(Level::contexts[1].directions[1], 1, 0.05f);
    // The mark brightens over time while its two cogs turn against each other, so it needs the
    // wait.
    wait(1);
    EXPECT_GT(Level::r2hint12->current, 0.9f);
    EXPECT_EQ(Level::r2hint13->current, 0) << "the third cog stands still";
    EXPECT_FALSE(wasStamped(Level::letsgo2));

    // The third cog is paired with the first, as the mark r2hint13 tells, and not with the second.
    // It is therefore spun the same way as the second: -1 here gives a direction of +1 against the
    // first cog's -1.
    spin({{Level::rotPuzz23, -1}});
    wait(1);
    EXPECT_TRUE(wasStamped(Level::letsgo2));
    wait(1.5f);

    // The button is pressed home only once the cover has slid aside.
    drag(Level::introButton, units(0, 2));
    EXPECT_FALSE(wasStamped(Level::introButton)) << "it is pressed upwards";
    drag(Level::introButton, units(0, -2));
    EXPECT_TRUE(wasStamped(Level::introButton));
    EXPECT_TRUE(solved(Quest::SolveRotationPuzzle2));
    EXPECT_TRUE(Level::insideShipZoom->usable);
    EXPECT_TRUE(wasStamped(Level::drawbridge));

    EXPECT_FALSE(Level::rotPuzz21->usable) << "the solved board's cogs stop";

    // A board left for a view that is no board's keeps turning.
    standAt(Level::camRotPuzz3);
    // The number in a cog's name is not its board's: rotPuzz41 turns on contexts[2], which
    // camRotPuzz3 makes the current one.
    spin({{Level::rotPuzz41, 1}});
    const float turned = Level::rotPuzz41->commited;
    standAt(Level::camShipEnter);
    wait(0.2f);
    // camShipEnter has no board of its own, so the index stays on the last board, and that board's
    // cogs go on turning.
    EXPECT_EQ(Level::currentContextIndex, 2);
    EXPECT_NE(Level::rotPuzz41->commited, turned);
}

TEST_F(Level28Test, AHeldCogGoesRoundWithTheFingerAloneAndSpinsOnTheSameWayOnceLetGo) {
    start(28);
    standAt(Level::camRotPuzz2);
    Element* cog = Level::rotPuzz22;
    // Takes the shorter way round, between minus and plus half a turn, because `current` may wrap
    // at a full one. From 0.98 to 0.04 the difference is -0.94; less its rounded value of -1, that
    // leaves 0.06.
    const auto turnedSince = [cog](float from) {
        const float turned = cog->current - from;
        return turned - std::round(turned);
    };
    const Vec2 centre = onScreen(cog);
    const float start = cog->current;
    press(centre);
    moveTo(centre + Vec2{60, 0}, 4);
    EXPECT_EQ(turnedSince(start), 0) << "a push out from its middle takes no hold";

    // Sweeps a sixteenth of a turn in twelve moves with a step after each, about two pixels at a
    // time on a circle of 60, so that the cog can follow the finger move by move.
    for (int i = 1; i <= 12; ++i) {
        const float angle = 2 * float(M_PI) / 16 * float(i) / 12;
        Input::postMove(centre + 60 * Vec2{std::cos(angle), std::sin(angle)});
        step();
    }
    const float held = turnedSince(start);
    EXPECT_NEAR(std::abs(held), 1.0f / 16, 0.004f) << "it goes as far round as the finger";
    const float at = cog->current;
    step(30);
    EXPECT_EQ(cog->current, at) << "held still, it stays under the finger";

    release();
    // An eighth of a turn is a full spin, so a sixteenth gives 0.5.
    EXPECT_NEAR(std::abs(Level::contexts[1].directions[1]), 0.5f, 0.03f) << "a sixteenth of a turn, half a spin";
    step(30);
    const float spun = cog->current - at;
    // A positive product means both turns have the same sign, whichever way the cog went. This
    // holds as long as the cog covers less than half a turn in the 30 steps.
    EXPECT_GT((spun - std::round(spun)) * held, 0) << "let go, it spins on the way it was swept";
}

TEST_F(Level28Test, TheBarrelTemplesCogsRunDownAndMustAllBeSpunInTime) {
    start(28);
    standAt(Level::camBarrelPuzzle);
    EXPECT_EQ(Level::currentContextIndex, 0);
    auto& board = Level::contexts[0];
    spin({{Level::rotPuzz11, 1}});
    wait(1);
    EXPECT_NEAR(board.directions[0], -1, 0.06f) << "a full spin keeps up";
    spin({{Level::rotPuzz13, 1}});
    wait(1);
    // One second after a full spin of -1, a loss of a fifth leaves -0.8. The first cog, spun
    // before it, has lost nothing, so the loss belongs to certain cogs and not to the board.
    EXPECT_NEAR(board.directions[2], -0.8f, 0.1f) << "a cog that runs down loses a fifth a second";
    board.directions[4] = 0.25f;
    // At a fifth a second 0.25 would be used up after 1.25 seconds, just within this wait, and the
    // spin has to end at exactly 0 and not run on below it.
    wait(1.3f);
    EXPECT_EQ(board.directions[4], 0) << "a slow cog stops on this board";

    start(28);
    standAt(Level::camBarrelPuzzle);
    // Neighbours are spun in opposite senses, one after another without a pause: the cogs that run
    // down lose spin while the later ones are still being swept.
    spin({{Level::rotPuzz11, 1},
          {Level::rotPuzz12, -1},
          {Level::rotPuzz13, 1},
          {Level::rotPuzz14, -1},
          {Level::rotPuzz15, 1},
          {Level::rotPuzz16, -1}});
    wait(1.5f);
    EXPECT_TRUE(wasStamped(Level::doorTempleSecond));
    EXPECT_TRUE(solved(Quest::SolveRotationPuzzle1));
}

TEST_F(Level28Test, ASecondGemOnAFilledPlaceStaysInHandAndThreeOpenTheLighthouse) {
    start(28);
    for (auto [gem, item] : {std::pair{Level::gem1, Items::Gem1}, std::pair{Level::gem2, Items::Gem2},
                             std::pair{Level::gem3, Items::Gem3}})
        CameraControls::takeItem(gem, item, true, false);
    choose(Items::Gem1);
    tap(Level::gem1Placement);
    EXPECT_TRUE(Level::gem1Placed->visible);
    choose(Items::Gem2);
    tap(Level::gem1Placement);
    // Has to stop the test, as the next line reads through the pointer.
    ASSERT_NE(CameraControls::selectedItem(), nullptr) << "the filled place takes no second gem";
    EXPECT_EQ(CameraControls::selectedItem()->itemId, int(Items::Gem2));
    tap(Level::gem3Placement);
    EXPECT_TRUE(Level::gem3Placed->visible) << "any gem fits any place";
    choose(Items::Gem3);
    tap(Level::gem2Placement);
    EXPECT_TRUE(solved(Quest::OpenFinalDoor));
    // The quest is solved with the third gem, but the door follows later: not yet after 0.7
    // seconds, and done by 1.2.
    wait(0.7f);
    EXPECT_FALSE(wasStamped(Level::lighthouseDoor));
    wait(0.5f);
    EXPECT_TRUE(wasStamped(Level::lighthouseDoor));
    EXPECT_TRUE(Level::lighthouseInsideZoom->visible);
}

TEST_F(Level28Test, ThePickUpsWaitForTheirCoversAndTheGearFitsTheLastBoard) {
    start(28);
    tap(Level::gem1);
    EXPECT_TRUE(Level::gem1->visible) << "the barrel is shut";
    tap(Level::barrelCover1);
    EXPECT_GT(Level::barrelCover1->current, 0) << "a tapped cover starts back the way it slides";
    wait(1);
    EXPECT_EQ(Level::barrelCover1->current, 0) << "and falls shut again";
    EXPECT_FALSE(wasStamped(Level::barrelCover1));
    // Half a unit is too short and 0.9 is enough: the cover's catch lies somewhere between the two
    // drags.
    drag(Level::barrelCover1, units(0, 0.5f));
    wait(1);
    EXPECT_EQ(Level::barrelCover1->current, 0) << "a cover let go low falls shut";
    drag(Level::barrelCover1, units(0, 0.9f));
    EXPECT_TRUE(wasStamped(Level::barrelCover1));
    tap(Level::gem1);
    EXPECT_TRUE(solved(Quest::GetKey1));

    tap(Level::rotItem);
    EXPECT_TRUE(solved(Quest::GetGear));
    choose(Items::RotItem);
    tap(Level::rotItemPlacement);
    EXPECT_TRUE(Level::rotPuzz82->visible);
    EXPECT_FALSE(Level::rotItemPlacement->visible);
    tap(Level::note1);
    EXPECT_EQ(CameraControls::activeNote, nullptr) << "the note lies under the fourth barrel's cover";
    drag(Level::barrelCover4, units(0, 0.9f));
    // Gives the level a step to answer the opened cover before the note is tapped.
    step();
    tap(Level::note1);
    EXPECT_EQ(CameraControls::activeNote, Level::note1);
}

TEST_F(Level28Test, TheChainsDialsSnapToSixthsAndTheFirstChainFreesTheSecond) {
    start(28);
    // Turned by a third less a little, a dial settles on the nearer sixth.
    circle(Level::chain1Puzzle1, -0.3f);
    wait(1);
    EXPECT_NEAR(Level::chain1Puzzle1->current, 5.0f / 6, 0.01f);
    EXPECT_FALSE(wasStamped(Level::riser));
    for (Element* dial : Level::chain1PuzzleList) {
        // A dial is home at 1. The sweep is worked out from where each dial stands, since they
        // need not stand alike, and is negative because that is the way `current` grows.
        const float toGo = 1 - dial->current;
        circle(dial, -toGo);
    }
    wait(1);
    EXPECT_TRUE(wasStamped(Level::riser));
    EXPECT_TRUE(solved(Quest::SolveChainPuzzle1));
    EXPECT_FALSE(Level::chain1Puzzle1->usable);
    EXPECT_TRUE(Level::chain2Puzzle1->usable);
}

TEST_F(Level28Test, ASnapLeverSettlesOnTheNearerEndAndOpensOnce) {
    start(28);
    tap(Level::keyDoorLever);
    EXPECT_GT(Level::keyDoorLever->current, 0) << "a tapped lever dips the way it is pulled";
    wait(1);
    EXPECT_EQ(Level::keyDoorLever->current, 0) << "and springs back up";
    EXPECT_FALSE(wasStamped(Level::keyTempleGate));
    // The drag is worked back from the travel it should give, here 0.4, and 0.6 further down.
    // These lie on either side of the middle, so the first falls back to 0 and the second goes
    // through and opens the gate.
    drag(Level::keyDoorLever, units(0, -0.4f / 0.55f));
    wait(1);
    EXPECT_EQ(Level::keyDoorLever->current, 0);
    EXPECT_FALSE(wasStamped(Level::keyTempleGate));
    drag(Level::keyDoorLever, units(0, -0.6f / 0.55f));
    wait(1);
    EXPECT_TRUE(wasStamped(Level::keyTempleGate));
    EXPECT_TRUE(Level::keyTempleInsideZoom->visible);
    EXPECT_TRUE(solved(Quest::OpenOuterTemple3Door));
}

TEST_F(Level28Test, TheBoatHeadsForItsStakeSpeedsUpAndTurnsBackOnAReversal) {
    start(28);
    // Lying off the landing, stern towards it.
    moveShipTo(at(Level::wp0) + Vec3{0, 0, -200});
    Level::empShip->gameObject->setRotation(Quat::lookRotation(Vec3::back));
    standAt(Level::camInsideShip);
    stateSet(Level::lever, 1, true);
    const float before = distance(at(Level::empShip), at(Level::wp0));
    wait(1);
    // Going from 20 to 40 in this second the boat covers about 30 units; asking for 20 leaves room
    // for the time it spends turning round.
    EXPECT_LT(distance(at(Level::empShip), at(Level::wp0)), before - 20);
    EXPECT_NEAR(Level::boatSpeed, 40, 1) << "twenty a second faster while far off";
    EXPECT_EQ(Level::currentStandardWPIndex, 0);

    moveShipTo(at(Level::wp0) + Vec3{5, 0, 0});
    step();
    EXPECT_EQ(Level::currentStandardWPIndex, 1) << "within ten of a stake it heads for the next";
    EXPECT_TRUE(Level::dockSlowDown) << "the landing is a dock";
    // At the other end of the lever the boat is to go back, so the stake it has just passed
    // becomes its goal again without the next one being reached first.
    stateSet(Level::lever, 0, true);
    step();
    EXPECT_EQ(Level::currentStandardWPIndex, 0) << "a reversal turns back at once";

    // At the fork past the fifth stake the wheel turned left sends it into the side channel.
    stateSet(Level::lever, 1, true);
    step();
    // Undoes the slow-down that the landing set above, so that the fork is tried with the boat
    // under way.
    Level::dockSlowDown = false;
    // Index 5 is wp5patch, the stake where the side channel of the wpa stakes leaves the ring.
    Level::currentStandardWPIndex = 5;
    stateSet(Level::wheelLid, 0.2f, true);
    stateSet(Level::lever, 1, true);
    // Fifty units off is well outside the reach of ten, so the change of route comes from the
    // wheel and not from arriving at the stake.
    moveShipTo(at(Level::wp5patch) + Vec3{0, 0, 50});
    step();
    EXPECT_EQ(Level::currentRoute, Route::A);
    EXPECT_EQ(Level::currentOffWPIndex, 0);

    // The main door keeps the second stake of the side channel until it is opened.
    Level::currentOffWPIndex = 1;
    moveShipTo(at(Level::wpa1) + Vec3{50, 0, 0});
    const Vec3 waiting = at(Level::empShip);
    wait(0.5f);
    EXPECT_EQ(at(Level::empShip), waiting);
    EXPECT_EQ(Level::boatSpeed, 20);

    // Away from the helm the lever returns to the middle and the boat stands.
    Level::doorMain->stamp = 0;
    CameraControls::pushCamera(Level::camMain);
    wait(0.3f);
    EXPECT_EQ(Level::lever->current, 0.5f);
    const Vec3 stood = at(Level::empShip);
    step();
    EXPECT_EQ(at(Level::empShip), stood);
}

TEST_F(Level28Test, TheLeverSailsTheBoatFromDockToDockAndTheWheelTakesItIntoTheSideChannel) {
    start(28);
    moveShipTo(at(Level::wp16) + Vec3{0, 0, 30});
    standAt(Level::camInsideShip);
    // Waits for the lever to come back to the middle, which is how a landing ends a leg. The
    // comparison can be exact because the lever is put on 0.5 itself. The limit in seconds keeps a
    // boat that never stops from hanging the test, and the first half second gives the leg time to
    // begin.
    const auto sailUntilItStops = [](float seconds) {
        wait(0.5f);
        for (int left = int(seconds * Time::StepsPerSecond); left > 0 && !(Level::lever->current == 0.5f); --left)
            step();
        wait(0.5f);
    };
    // A drag down the lever sends the boat forward.
    drag(Level::lever, units(0, 1));
    EXPECT_GT(Level::lever->current, 0.6f);
    sailUntilItStops(30);
    EXPECT_EQ(Level::lever->current, 0.5f) << "the landing stops it";
    EXPECT_EQ(Level::currentStandardWPIndex, 1);
    EXPECT_LT(distance(at(Level::empShip), at(Level::wp0)), 30) << "just past the landing";

    drag(Level::lever, units(0, 1));
    sailUntilItStops(60);
    // From wp0 to wp5 are four legs of about 110 units. Having passed index 4 the boat already
    // heads for 5, the fork.
    EXPECT_EQ(Level::currentStandardWPIndex, 5) << "on past the stakes to the next landing, before the fork";
    EXPECT_LT(distance(at(Level::empShip), at(Level::wp5)), 30);

    // Under way for the fork, the wheel turned to the left takes the side channel.
    drag(Level::lever, units(0, 1));
    circle(Level::wheelLid, 0.5f);
    EXPECT_EQ(Level::currentRoute, Route::A);
    for (int left = 30 * Time::StepsPerSecond; left > 0 && Level::currentOffWPIndex == 0; --left) step();
    ASSERT_EQ(Level::currentOffWPIndex, 1);

    // The main door keeps the next stake, the landing before it: the boat waits short of it, lever forward.
    const Vec3 waiting = at(Level::empShip);
    wait(2);
    EXPECT_GT(Level::lever->current, 0.6f);
    EXPECT_EQ(Level::boatSpeed, 20);
    EXPECT_EQ(at(Level::empShip), waiting);
    EXPECT_GT(distance(waiting, at(Level::wpa1)), 10);
}

// The lever's last throw is not saved: the boat's heading tells it, so that a reversal after a restart is one still.
TEST_F(Level28Test, ABoatRestoredAfterSailingBackTurnsAtOnceWhenThrownForward) {
    // Goes through a real save and load, with the loop reset in between, then steps so that the
    // restored level has run before it is tested.
    const auto restart = [this] {
        ASSERT_TRUE(CameraControls::saveLevel());
        Loop::reset();
        load(28);
        step(3);
    };
    start(28);
    standAt(Level::camInsideShip);
    // Between two stakes that are no landings it sails on, then back, and stops.
    Level::currentStandardWPIndex = 2;
    moveShipTo(lerp(at(Level::wp2), at(Level::wp3), 0.5f));
    stateSet(Level::lever, 1, true);
    wait(0.5f);
    stateSet(Level::lever, 0, true);
    step();
    ASSERT_EQ(Level::currentStandardWPIndex, 1) << "a reversal turns back at once";
    wait(1);
    // Back in the middle before saving, so the lever itself tells the restored level nothing of
    // the last throw.
    stateSet(Level::lever, 0.5f, true);
    step();
    restart();
    stateSet(Level::lever, 1, true);
    step();
    EXPECT_EQ(Level::currentStandardWPIndex, 2) << "thrown forward after sailing back, it turns at once";
}

// The counterpart of the test before: the heading of a boat that has not sailed must not be taken
// for a throw, or the first pull would count as a reversal and move the index away from 0.
TEST_F(Level28Test, ABoatRestoredAtItsMooringHasHadNoThrow) {
    start(28);
    standAt(Level::camInsideShip);
    ASSERT_TRUE(CameraControls::saveLevel());
    Loop::reset();
    load(28);
    step(3);
    // Pulled back, it heads bow first for the landing, as at a fresh start.
    stateSet(Level::lever, 0, true);
    step();
    EXPECT_EQ(Level::currentStandardWPIndex, 0);
}

TEST_F(Level28Test, FromTheHelmOnlyWhatLiesNearTheBoatIsReached) {
    start(28);
    standAt(Level::camInsideShip);
    const Vec3 home = at(Level::empShip);
    moveShipTo(home + Vec3{0, 0, -80});
    step(2);
    settle();
    tap(Level::islandBarrelsZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camInsideShip) << "the island lies 70 or more away";
    // The same tap follows at the old place, so nothing but the distance can make the difference.
    moveShipTo(home);
    step(2);
    settle();
    tap(Level::islandBarrelsZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camIslandBarrels);
}

TEST_F(Level28Test, ATappedHelmLeverGivesAndSpringsBackWithoutSettingTheBoatOff) {
    start(28);
    standAt(Level::camInsideShip);
    const Vec3 moored = at(Level::empShip);
    tap(Level::lever);
    EXPECT_GT(Level::lever->current, 0.5f) << "it gives towards the bow";
    // Up to 0.6 the lever only gives; a drag that sets the boat off takes it beyond that.
    EXPECT_LE(Level::lever->current, 0.6f) << "short of sailing";
    wait(1);
    EXPECT_EQ(Level::lever->current, 0.5f);
    EXPECT_EQ(at(Level::empShip), moored);
    EXPECT_EQ(Level::lastSwitch, -1) << "no throw was made";
    EXPECT_EQ(Level::currentStandardWPIndex, 0);
}

TEST_F(Level28Test, AnEmptyGemSettingGlowsUpUnderATouchWithNoGemInHand) {
    start(28);
    tap(Level::gem2Placement);
    EXPECT_GT(Level::gem2Placement->current, 0.5f);
    EXPECT_EQ(Level::gem1Placement->current, 0);
    wait(1);
    EXPECT_EQ(Level::gem2Placement->current, 0) << "and dims again";
    EXPECT_FALSE(Level::gem2Placed->visible);

    CameraControls::takeItem(Level::gem1, Items::Gem1, true, false);
    choose(Items::Gem1);
    tap(Level::gem2Placement);
    EXPECT_TRUE(Level::gem2Placed->visible);
    EXPECT_EQ(Level::gem2Placement->current, 0) << "a gem goes in without the glow";
}

TEST_F(Level28Test, ABoatRestoredAtTheHelmStillCannotBeLeftBackwards) {
    start(28);
    standAt(Level::camShipEnter);
    // Opened by hand, as it is otherwise shut until the landing's board has been solved.
    Level::insideShipZoom->usable = true;
    tap(Level::insideShipZoom);
    settle();
    ASSERT_EQ(CameraControls::getCurrentCamera(), Level::camInsideShip);
    const int locked = CameraControls::cameraStackLockIndex;
    // The lock is as high as the stack itself, so going back has no view left to take off. It has
    // to be restored with the stack, or the way back would open after a load.
    EXPECT_EQ(locked, int(CameraControls::cameraStack.size()));
    ASSERT_TRUE(CameraControls::saveLevel());

    Loop::reset();
    load(28);
    step(3);
    ASSERT_EQ(CameraControls::getCurrentCamera(), Level::camInsideShip);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, locked);
    tapBack();
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camInsideShip);

    // While the boat lies at the jetty, the jetty is stepped onto again, and going back from there leads aboard.
    tap(Level::insideShipZoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camShipEnter);
    tapBack();
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camInsideShip);
}

TEST_F(Level28Test, TheHelmsViewRidesTheBoatFromTheFirstFrameOfAVisit) {
    // A pose kept from an earlier start would carry the view by the whole way between the two.
    Level::camInsideShipPastFramePos = {500, 0, 0};
    start(28);
    moveShipTo(at(Level::empShip) + Vec3{2, 0, 0});
    CameraControls::pushCamera(Level::camInsideShip);
    // While the view is still gliding in, it only has to stay within 100 units, enough to show a
    // stray shift of 500. Once it is at rest and the boat sails, it has to keep to 0.05.
    for (int i = 0; i < 120 && !CameraControls::isViewAtRest(); ++i) {
        step();
        EXPECT_LT(distance(CameraControls::instance->object().position(), at(Level::camInsideShip)), 100) << i;
    }
    stateSet(Level::lever, 1, true);
    for (int i = 0; i < 30; ++i) {
        step();
        EXPECT_LT(distance(CameraControls::instance->object().position(), at(Level::camInsideShip)), 0.05f) << i;
    }
}

TEST_F(Level28Test, ANewVisitJudgesNoBoardOfTheLastOne) {
    start(28);
    // Leaves a board's index behind, as an earlier visit would; the new start has to put it back
    // to 0 before the first step judges the current board and lights its marks.
    Level::currentContextIndex = 4;
    start(28);
    step();
    EXPECT_EQ(Level::currentContextIndex, 0);
    for (const Level::RotPairs& pair : Level::contexts[4].pairs) EXPECT_FALSE(LevelBase::wasStamped(pair.hint));
}

} // namespace
} // namespace tolvane
