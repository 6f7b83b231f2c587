#include "levels/episode5/154/Level154.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level154;
using Items = Level154::Items;
using Quest = Level154::Quest;

/// The level's elements as its start leaves them, each on an object of its own: chest tile t laid at (t, 0, 0), so
/// that the place a tile stands on can be read from where it stands; the third table's carrier k in slot k at
/// (0.1 k, 0, 0); grid cell i at (0.01 i, 0, 0); the player in the first view.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(154);
        for (std::size_t t = 0; t < Level::ChestTile_List.size(); ++t)
            Level::ChestTile_List[t]->gameObject->setLocalPosition({float(t), 0, 0});
        const auto carriers = Level::A3Carriers();
        for (std::size_t k = 0; k < carriers.size(); ++k)
            carriers[k]->gameObject->setLocalPosition({0.1f * float(k), 0, 0});
        for (const ElementList* cells : {&Level::B1Tile_List, &Level::B2Tile_List, &Level::B3Tile_List})
            for (std::size_t i = 0; i < cells->size(); ++i)
                (*cells)[i]->gameObject->setLocalPosition({0.01f * float(i), 0, 0});
        Level::note3->name = "note3";
        startRules();
        Level::arrange();
        Level::layOutChest();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static Vec3 local(const Element* element) { return element->gameObject->localPosition(); }
    /// The place on which a chest tile stands.
    static int placeOf(std::size_t tile) { return int(std::lround(local(Level::ChestTile_List[tile]).x)); }

    /// Turns the wheel by this much, a little each frame as a finger would, and lets it go and settle.
    static void turnWheel(float by) {
        Level::Rudder->focused = true;
        const int frames = int(std::lround(std::abs(by) / 0.01f));
        for (int frame = 0; frame < frames; ++frame) {
            const float change = by > 0 ? 0.01f : -0.01f;
            LevelBase::stateSet(Level::Rudder, Level::Rudder->current + change, false);
            Level::carryRing(change);
            step();
        }
        LevelBase::stateSet(Level::Rudder, Level::Rudder->current, true);
        Level::Rudder->focused = false;
        run(1.5f);
    }
    /// Holds a lever pulled home for a moment and lets it go.
    static void pullLever(Element* lever) {
        lever->focused = true;
        CameraControls::difference = {-2, 0, 0};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
        step();
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::DragEnd);
        lever->focused = false;
        CameraControls::difference = {};
        step();
    }
    /// Chooses a prism and walks it by these buttons, each press let come back up.
    static void walk(Element* prism, const ElementList& buttons, std::initializer_list<int> presses) {
        if (prism->current < 0.5f) tap(prism);
        run(0.3f);
        for (const int button : presses) {
            tap(buttons[std::size_t(button)]);
            run(0.6f);
        }
    }
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [item](const auto& held) { return held && held->itemId == int(item); });
    }
    static void exchange(std::size_t first, std::size_t second) {
        tap(Level::ChestTile_List[first]);
        run(0.2f);
        tap(Level::ChestTile_List[second]);
        run(0.7f);
    }
    /// Puts every chest tile back where it was laid, one exchange at a time.
    static void solveChest() {
        for (std::size_t tile = 0; tile < 9; ++tile) {
            const auto holder = std::size_t(std::ranges::find(Level::finalPuzzleCurrent, int(tile)) -
                                            Level::finalPuzzleCurrent.begin());
            if (holder != tile) exchange(tile, holder);
        }
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level154, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 397u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "LeverHolderDoor"},
        {3, "B3Puzzle.B3Panel.B3Prism_2"},
        {108, "ShardAnim_53"},
        {113, "ChestBottom.ChestTop.ChestHandle"},
        {183, "A3Legs.A3Table.A3GearCtrl_5.A3Gear_5.A3Turner_5"},
        {240, "ShipHaul_1.note3Cloth.note3"},
        {273, "ShardAnim_54"},
        {306, "Cannon.ShardAnim_55"},
        {312, "camMain"},
        {396, "note2"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::ShardAnim_List.size(), 55u);
    EXPECT_EQ(Level::ShardAnim_List[24], Level::ShardAnim_24);
    EXPECT_EQ(Level::ShardAnim_List[25], Level::ShardAnim_26);
    EXPECT_EQ(Level::ShardAnim_List.back(), Level::ShardAnim_55);
    EXPECT_EQ(Level::B3Tile_List.front(), Level::B3Tile_0);
    EXPECT_EQ(Level::B3Tile_List[1], Level::B3Tile_1);
    EXPECT_EQ(Level::ChestTile_List[0]->gameObject->name, "ChestBottom.ChestTop.ChestPanel.ChestTile_0");
    EXPECT_EQ(Level::A3Gear_List[5]->gameObject->name, "A3Legs.A3Table.A3GearCtrl_5.A3Gear_5");
}

TEST(Level154, TheStartLocksWhatTheStoryOpensAndShufflesTheChest) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    for (Element* locked : {Level::zoomBarrel, Level::zoomB2, Level::zoomB3, Level::zoomA2, Level::zoomBelowDeck,
                            Level::zoomStorage, Level::zoomHideout, Level::PortalKeyPickUp, Level::CannonBallPickUp,
                            Level::CannonLeverPickUp, Level::note1, Level::note2, Level::note3, Level::B2Tile_4})
        EXPECT_FALSE(locked->usable) << locked->gameObject->name;
    for (Element* hidden :
         {Level::PortalKeyPlaced, Level::CannonLeverPlaced, Level::ArrowAnim_5, Level::CannonBallLoad})
        EXPECT_FALSE(hidden->visible) << hidden->gameObject->name;
    EXPECT_EQ(Level::finalPuzzleCurrent, (std::vector<int>{7, 3, 6, 1, 4, 8, 2, 0, 5}));
    for (std::size_t tile = 0; tile < 9; ++tile)
        EXPECT_EQ(BareLevel::placeOf(tile), Level::finalPuzzleCurrent[tile]) << "tile " << tile;
    // Only the middle tile lies where its sign belongs.
    for (std::size_t tile = 0; tile < 9; ++tile)
        EXPECT_EQ(Level::finalPuzzleValues[tile] == Level::finalPuzzleCorrect[Level::finalPuzzleCurrent[tile]],
                  tile == 4)
            << tile;
    EXPECT_FLOAT_EQ(Level::Rudder->current, 0.5f);
    EXPECT_FLOAT_EQ(Level::RudderRing->current, 0);
    EXPECT_EQ(Level::Rudder->repeatMode, RepeatMode::Repeat);
    EXPECT_FLOAT_EQ(Level::A1Gear_1->current, 0.75f);
    EXPECT_FLOAT_EQ(Level::A3Gear_3->current, 0.75f);
    EXPECT_EQ(Level::A2Gear_0->axis, Vec3::forward);
    EXPECT_EQ(Level::A3PuzzleGearCurrentPos, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Level::A3PuzzleGearStartPos[2], (Vec3{0.2f, 0, 0}));
    EXPECT_FLOAT_EQ(Level::B3Prism_0->animateMaterialTo, -0.6f);
    EXPECT_FLOAT_EQ(Level::RudderHint_1->animateMaterialTo, -0.7f);
}

// The ring goes with the wheel only when the wheel is turned back; each lamp lights when both settle at its mark,
// and the gate opens once all three are fully lit, the way to the barrel once the left wing stands wide.
TEST(Level154, TheWheelAndItsRingLightTheLampsAndOpenTheGate) {
    struct Case {
        const char* what;
        std::vector<float> turns;
        float wheel, ring;
        std::vector<Element**> lit;
    };
    const Case cases[] = {
        {"turned onward the ring stays", {0.25f}, 0.75f, 0, {}},
        {"turned back a quarter", {-0.25f}, 0.25f, 0.25f, {}},
        {"onward half a turn, round to nought", {0.5f}, 0, 0, {&Level::RudderHint_2}},
        {"then back half a turn", {0.5f, -0.5f}, 0.5f, 0.5f, {&Level::RudderHint_2, &Level::RudderHint_0}},
        {"let go between quarters", {0.1f}, 0.5f, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        for (const float turn : test.turns) BareLevel::turnWheel(turn);
        EXPECT_NEAR(Level::Rudder->current, test.wheel, 1e-4f);
        EXPECT_NEAR(Level::RudderRing->current, test.ring, 1e-4f);
        for (const Level::Lamp& row : Level::lamps) {
            const bool lit = std::ranges::find(test.lit, &row.lamp) != test.lit.end();
            EXPECT_EQ(LevelBase::wasStamped(row.lamp), lit);
            EXPECT_EQ(LevelBase::wasStamped(row.base), lit);
        }
        EXPECT_FALSE(LevelBase::wasStamped(Level::GateDoorL));
    }
    BareLevel level;
    // While the wheel is held at a mark, no lamp lights.
    Level::Rudder->focused = true;
    LevelBase::stateSet(Level::Rudder, 0, false);
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::RudderHint_2));
    Level::Rudder->focused = false;
    LevelBase::stateSet(Level::Rudder, 0.5f, true);
    for (const float turn : {0.5f, -0.5f, 0.5f, -0.25f}) BareLevel::turnWheel(turn);
    EXPECT_TRUE(LevelBase::wasStamped(Level::RudderHint_1));
    EXPECT_TRUE(LevelBase::wasStamped(Level::GateDoorL));
    EXPECT_TRUE(LevelBase::wasStamped(Level::GateDoorR));
    EXPECT_FALSE(Level::zoomBarrel->usable) << "the wing is still on its way";
    BareLevel::run(1);
    EXPECT_TRUE(Level::zoomBarrel->usable);
}

// The barrel gives its arrow once; the crossbow shoots it through the cargo hold's gate once, and the arrow fetched
// back from its flight's end and shot twice more drops the third page.
TEST(Level154, TheArrowOpensTheHoldAndItsThirdShotTheThirdPage) {
    {
        BareLevel level;
        BareLevel::tap(Level::barrel23);
        EXPECT_TRUE(BareLevel::holds(Items::Arrow));
        EXPECT_FALSE(LevelBase::wasStamped(Level::barrel23_1A)) << "the barrel itself keeps its staves";
        EXPECT_FALSE(Level::BoltBarellTarget->usable);
    }
    BareLevel level;
    BareLevel::tap(Level::BoltBarellTarget);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveWheelPuzzle_GetArrow));
    EXPECT_TRUE(LevelBase::wasStamped(Level::barrel23_8A));
    EXPECT_FALSE(Level::barrel23->usable) << "broken, it is not broken again";
    BareLevel::pullLever(Level::CrossLever);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::CrossLever->current, 0) << "it springs back";
    EXPECT_FALSE(LevelBase::wasStamped(Level::ArrowAnim_0)) << "nothing to shoot";
    BareLevel::use(Items::Arrow, Level::ArrowTarget);
    EXPECT_TRUE(Level::ArrowAnim_5->visible);
    EXPECT_FALSE(Level::ArrowTarget->usable);
    BareLevel::tap(Level::ArrowAnim_5Target);
    EXPECT_FALSE(BareLevel::holds(Items::Arrow)) << "not before it has flown";
    BareLevel::pullLever(Level::CrossLever);
    EXPECT_TRUE(LevelBase::wasStamped(Level::ArrowAnim_9));
    EXPECT_TRUE(Level::zoomBelowDeck->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceArrow_FireCrossbow));
    BareLevel::run(0.7f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::CargoHoldGate));
    BareLevel::run(1.5f);
    for (int shot = 2; shot <= 3; ++shot) {
        SCOPED_TRACE(shot);
        BareLevel::tap(Level::ArrowAnim_5Target);
        EXPECT_TRUE(BareLevel::holds(Items::Arrow));
        EXPECT_FALSE(Level::ArrowAnim_5->visible);
        EXPECT_EQ(Level::note3Counter, shot - 1);
        BareLevel::run(0.3f);
        EXPECT_FLOAT_EQ(Level::ArrowAnim_5->current, 0);
        BareLevel::use(Items::Arrow, Level::ArrowTarget);
        BareLevel::pullLever(Level::CrossLever);
        EXPECT_EQ(Level::note3->usable, shot == 3);
        BareLevel::run(2);
        EXPECT_FLOAT_EQ(Level::ArrowAnim_5->current, 1);
    }
    EXPECT_EQ(Level::note3Counter, 3);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Cloth));
    BareLevel::tap(Level::ArrowAnim_5Target);
    BareLevel::use(Items::Arrow, Level::ArrowTarget);
    BareLevel::pullLever(Level::CrossLever);
    BareLevel::run(2);
    EXPECT_EQ(Level::note3Counter, 4);
    EXPECT_FLOAT_EQ(Level::ArrowAnim_5->current, 0) << "the crossbow shoots no more";
}

// A table is home when every gear stands within a hundredth of nought, which a gear just short of a whole turn does
// not; a gear turned a whole turn is home.
TEST(Level154, TheGearTablesOpenOneAnother) {
    BareLevel level;
    for (Element* gear : Level::A1Gear_List) LevelBase::stateSet(gear, 0);
    LevelBase::stateSet(Level::A1Gear_2, 0.995f, false);
    Level::A1Gear_2->focused = true;
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::A2Wing1));
    LevelBase::stateSet(Level::A1Gear_2, 0.0099f, false);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::A2Wing1)) << "home while still held";
    EXPECT_TRUE(LevelBase::wasStamped(Level::A2Wing2));
    EXPECT_TRUE(Level::zoomA2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA1));
    Level::A1Gear_2->focused = false;
    for (Element* gear : Level::A2Gear_List) LevelBase::stateSet(gear, 0.9f, true);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::A2Gear_3->current, 0) << "a whole turn settles as nought";
    EXPECT_TRUE(LevelBase::wasStamped(Level::StorageDoor));
    EXPECT_TRUE(Level::zoomStorage->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA2));
}

// Two buttons exchange the third table's carriers; the ball comes out only with every gear home and every carrier in
// its own slot, and its quest closes as it is taken.
TEST(Level154, TheThirdTablesCarriersGoHomeByTheButtons) {
    BareLevel level;
    BareLevel::run(3);
    const auto carriers = Level::A3Carriers();
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(length(BareLevel::local(carriers[k]) -
                           Level::A3PuzzleGearStartPos[std::size_t(Level::A3PuzzleGearCurrentPos[k])]),
                    0, 1e-4f)
            << "the start carries them into their shuffled slots";
    for (Element* gear : Level::A3Gear_List) LevelBase::stateSet(gear, 0);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::CannonBallPickUp)) << "the carriers are not home";
    BareLevel::tap(Level::A3Button0);
    EXPECT_EQ(Level::A3PuzzleGearCurrentPos, (std::vector<int>{2, 1, 0}));
    BareLevel::tap(Level::A3Button1);
    EXPECT_EQ(Level::A3PuzzleGearCurrentPos, (std::vector<int>{0, 1, 2}));
    BareLevel::run(0.1f);
    BareLevel::tap(Level::A3Button0);
    EXPECT_EQ(Level::A3PuzzleGearCurrentPos, (std::vector<int>{0, 1, 2})) << "ignored until the button is up";
    EXPECT_TRUE(LevelBase::wasStamped(Level::CannonBallPickUp));
    EXPECT_TRUE(Level::CannonBallPickUp->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3_GetCannonball));
    BareLevel::run(3);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(length(BareLevel::local(carriers[k]) - Level::A3PuzzleGearStartPos[k]), 0, 1e-4f) << k;
    BareLevel::tap(Level::CannonBallPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3_GetCannonball));
    // Home carriers with a gear turned away are no solution either.
    BareLevel other;
    Level::A3PuzzleGearCurrentPos = {0, 1, 2};
    for (Element* gear : Level::A3Gear_List) LevelBase::stateSet(gear, 0);
    LevelBase::stateSet(Level::A3Gear_4, 0.25f);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::CannonBallPickUp));
}

// A button walks the chosen prism one cell and turns it; the edge, another prism or no choice stops it.
TEST(Level154, APrismWalksACellAndTurnsAQuarterAtEachPress) {
    BareLevel level;
    BareLevel::tap(Level::B1Button_List[0]);
    BareLevel::run(0.6f);
    EXPECT_EQ(Level::B1PuzzleCurrentPos, 3) << "nothing chosen";
    EXPECT_TRUE(LevelBase::wasStamped(Level::B1Button_0)) << "the button moves all the same";
    BareLevel::walk(Level::B1Prism, Level::B1Button_List, {2, 3});
    EXPECT_EQ(Level::B1PuzzleCurrentPos, 3) << "the last row and column stop it";
    EXPECT_EQ(Level::B1PuzzleCurrentRot, 0);
    BareLevel::walk(Level::B1Prism, Level::B1Button_List, {1, 0});
    EXPECT_EQ(Level::B1PuzzleCurrentPos, 0);
    EXPECT_EQ(Level::B1PuzzleCurrentRot, 2);
    EXPECT_FALSE(LevelBase::wasStamped(Level::B2SlabDoorL)) << "at its cell but turned the wrong way";
    BareLevel::walk(Level::B1Prism, Level::B1Button_List, {3, 0});
    EXPECT_EQ(Level::B1PuzzleCurrentRot, 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::B2SlabDoorL));
    EXPECT_TRUE(Level::zoomB2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1));
    BareLevel::run(1);
    EXPECT_NEAR(length(BareLevel::local(Level::B1Prism) - BareLevel::local(Level::B1Tile_0)), 0, 1e-5f);
    EXPECT_TRUE(nearlyEqual(Level::B1Prism->gameObject->localRotation() * Vec3::forward, Vec3::forward));

    // In the second grid choosing one prism lets the other go, and neither walks onto the other.
    BareLevel::tap(Level::B2Prism_0);
    BareLevel::run(0.3f);
    BareLevel::tap(Level::B2Prism_1);
    BareLevel::run(0.3f);
    EXPECT_FLOAT_EQ(Level::B2Prism_0->current, 0);
    BareLevel::walk(Level::B2Prism_1, Level::B2Button_List, {0});
    BareLevel::walk(Level::B2Prism_1, Level::B2Button_List, {0});
    EXPECT_EQ(Level::B2PuzzleCurrentPos1, 4) << "the other prism stands on cell 3";
    EXPECT_EQ(Level::B2PuzzleCurrentRot1, 3) << "a refused move does not turn it";
    BareLevel::tap(Level::B2Prism_1);
    BareLevel::run(0.3f);
    EXPECT_FLOAT_EQ(Level::B2Prism_1->current, 0) << "a second tap lets it go";
}

// The second and third grids as a player solves them, each prism on a cell of its own, turned as that cell asks.
TEST(Level154, TheSecondAndThirdGridsFreeTheLever) {
    BareLevel level;
    BareLevel::walk(Level::B2Prism_0, Level::B2Button_List, {2, 3, 3});
    BareLevel::walk(Level::B2Prism_1, Level::B2Button_List, {1, 0, 0});
    EXPECT_EQ((Level::Stand{Level::B2PuzzleCurrentPos0, Level::B2PuzzleCurrentRot0}), (Level::Stand{8, 2}));
    EXPECT_EQ((Level::Stand{Level::B2PuzzleCurrentPos1, Level::B2PuzzleCurrentRot1}), (Level::Stand{0, 1}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::B3SlabDoorR));
    EXPECT_TRUE(Level::zoomB3->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB2));
    BareLevel::walk(Level::B3Prism_1, Level::B3Button_List, {0, 1, 2});
    BareLevel::walk(Level::B3Prism_0, Level::B3Button_List, {3, 3, 2, 1});
    EXPECT_FALSE(Level::CannonLeverPickUp->usable);
    BareLevel::walk(Level::B3Prism_2, Level::B3Button_List, {0, 0});
    EXPECT_EQ((Level::Stand{Level::B3PuzzleCurrentPos0, Level::B3PuzzleCurrentRot0}), (Level::Stand{2, 2}));
    EXPECT_EQ((Level::Stand{Level::B3PuzzleCurrentPos1, Level::B3PuzzleCurrentRot1}), (Level::Stand{4, 1}));
    EXPECT_EQ((Level::Stand{Level::B3PuzzleCurrentPos2, Level::B3PuzzleCurrentRot2}), (Level::Stand{6, 3}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::LeverHolderDoor));
    EXPECT_TRUE(Level::CannonLeverPickUp->usable);
    BareLevel::tap(Level::CannonLeverPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB3_GetLever));
}

// The lever pulled before the ball is in does nothing; left pulled, it fires as the ball goes in.
TEST(Level154, TheCannonFiresOnceWithBallAndLever) {
    BareLevel level;
    CameraControls::takeItem(Items::Ball);
    CameraControls::takeItem(Items::Lever);
    BareLevel::use(Items::Lever, Level::CannonTarget);
    EXPECT_TRUE(Level::CannonLeverPlaced->visible);
    BareLevel::pullLever(Level::CannonLeverPlaced);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::CannonLeverPlaced->current, 1) << "it rests at its nearest end";
    EXPECT_FALSE(LevelBase::wasStamped(Level::ShardAnim_00));
    BareLevel::use(Items::Ball, Level::CannonTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::CannonHatch));
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::ShardAnim_55));
    EXPECT_FALSE(Level::CannonLeverPlaced->usable);
    EXPECT_TRUE(Level::zoomHideout->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceLever_PlaceBall_FireCannon));
    BareLevel::run(1.1f);
    EXPECT_FALSE(Level::CannonBallLoad->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Cannon));
}

// Two tiles tapped change places; the lid opens on the key once every sign lies on a place of its sign, whatever
// the handle shows, and after that the tiles take no tap.
TEST(Level154, TheChestOpensWhenEverySignLiesInItsPlace) {
    BareLevel level;
    BareLevel::standIn(Level::camHideout);
    BareLevel::exchange(0, 5);
    EXPECT_EQ(BareLevel::placeOf(0), 8);
    EXPECT_EQ(BareLevel::placeOf(5), 7);
    EXPECT_FALSE(Level::chestSolved());
    BareLevel::exchange(0, 5);
    // A choice is let go by a second tap on it, or by leaving the view.
    BareLevel::tap(Level::ChestTile_3);
    BareLevel::tap(Level::ChestTile_3);
    EXPECT_EQ(Level::swapElem1, nullptr);
    BareLevel::tap(Level::ChestTile_3);
    BareLevel::standIn(Level::camBeach1);
    BareLevel::step();
    EXPECT_EQ(Level::swapElem1, nullptr);
    BareLevel::standIn(Level::camHideout);
    BareLevel::pullLever(Level::ChestHandle);
    BareLevel::run(1);
    EXPECT_TRUE(nearlyEqual(Level::ChestTile_2->gameObject->localRotation() * Vec3::up, Vec3::down))
        << "the tiles lie turned over";
    // Tiles 0 and 5 bear the same sign, so either may lie on either's place.
    BareLevel::exchange(0, 7);
    BareLevel::exchange(5, 8);
    for (const auto& [first, second] : {std::pair{1, 3}, {2, 6}, {3, 6}}) BareLevel::exchange(first, second);
    EXPECT_EQ(Level::finalPuzzleCurrent, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::ChestTop));
    EXPECT_TRUE(Level::PortalKeyPickUp->usable);
    BareLevel::tap(Level::ChestTile_0);
    EXPECT_EQ(Level::swapElem1, nullptr) << "the open lid takes no tap";
    BareLevel::tap(Level::PortalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveFinalPuzzle_GetPortalKey));
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    Level::Portal->usable = false;
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    BareLevel::expectThePortalLitByItsKey();
}

TEST(Level154, TheStarfishAndTheHatchGiveUpTheirPages) {
    BareLevel level;
    BareLevel::tap(Level::starFishMover);
    BareLevel::tap(Level::NoteCannonHatch);
    EXPECT_TRUE(Level::note1->usable);
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::starFishMover->usable);
    EXPECT_FALSE(Level::NoteCannonHatch->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::NoteCannonHatch));
}

// The block is 192 bytes: the exchange, the chest's order, the twelve prism numbers, the third table's slots and
// carriers, the time of its last press and the count of fetched arrows.
TEST(Level154, TheBlockKeepsItsLayout) {
    BareLevel level;
    const Bytes block = BareLevel::writtenBlock();
    ASSERT_EQ(block.size(), 192u);
    BinaryReader reader(block);
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount);
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount);
    for (int i = 0; i < 7; ++i) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount);
    EXPECT_EQ(reader.readInt32(), 9);
    EXPECT_EQ(reader.readInt32(), 7);
    const Bytes tail(block.end() - 4 - 4 - (4 + 12) - (4 + 36), block.end());
    BinaryReader end(tail);
    EXPECT_EQ(end.readInt32(), 3);
    for (int i = 0; i < 6; ++i) end.readFloat();
    EXPECT_FLOAT_EQ(end.readFloat(), 0.2f);
    end.readFloat();
    end.readFloat();
    EXPECT_EQ(end.readInt32(), 3);
    EXPECT_EQ(end.readInt32(), 2);
}

// A start after a play keeps nothing of it in its block, not even where the last exchange of tiles ran.
TEST(Level154, AStartAfterAPlayWritesTheBlockOfAFreshStart) {
    Bytes fresh;
    {
        BareLevel level;
        fresh = BareLevel::writtenBlock();
        BareLevel::standIn(Level::camHideout);
        BareLevel::exchange(0, 7);
    }
    BareLevel level;
    EXPECT_EQ(BareLevel::writtenBlock(), fresh);
}

// An exchange saved half way goes on after the restore; a block without the chest's order keeps the start's.
TEST(Level154, ARestoreGoesOnWhereThePlayWas) {
    Bytes saved;
    {
        BareLevel level;
        BareLevel::standIn(Level::camHideout);
        BareLevel::tap(Level::ChestTile_0);
        BareLevel::run(0.2f);
        BareLevel::tap(Level::ChestTile_7);
        BareLevel::run(0.25f);
        Level::note3Counter = 2;
        saved = BareLevel::writtenBlock();
    }
    BareLevel level;
    BareLevel::standIn(Level::camHideout);
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::swapElem1, Level::ChestTile_0);
    EXPECT_EQ(Level::swapElem2, Level::ChestTile_7);
    EXPECT_EQ(Level::note3Counter, 2);
    BareLevel::run(1);
    EXPECT_EQ(Level::swapElem1, nullptr);
    EXPECT_EQ(BareLevel::placeOf(0), 0);
    EXPECT_EQ(BareLevel::placeOf(7), 7);

    BareLevel fresh;
    Bytes absent = BareLevel::writtenBlock();
    absent = withValueAt(absent, 40, -1);
    absent.erase(absent.begin() + 44, absent.begin() + 80);
    Level::finalPuzzleCurrent = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    BareLevel::readBlock(absent);
    EXPECT_EQ(Level::finalPuzzleCurrent, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Tiles, cells, turns and slots that play cannot have written are refused.
TEST(Level154, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t Chest = 40, Prisms = 80, A3Slots = 172, Note3 = 188;
    const Bytes damaged[] = {
        withValueAt(sound, 0, 0),
        withValueAt(sound, 4, int(Level::ChestTile_List.size()) + 200),
        withValueAt(sound, Chest + 4, 3),
        withValueAt(sound, Chest, 10),
        withValueAt(sound, Prisms, 4),
        withValueAt(sound, Prisms + 4, 4),
        withValueAt(sound, Prisms + 8, 9),
        withValueAt(sound, Prisms + 16, 3),
        withValueAt(sound, A3Slots, 0),
        withValueAt(sound, Note3, -1),
        Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
