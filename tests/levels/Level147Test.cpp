#include "levels/episode5/147/Level147.h"
#include "core/LevelData.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "engine/scene/Scenes.h"
#include "shell/menu/ShowAdAndLoadLevel.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <limits>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

using Level = Level147;
using Items = Level147::Items;
using Quest = Level147::Quest;
using Row = Level147::Row;

/// The level's elements as its start leaves them, each on an object of its own: piece k of each panel at (k, 0, 0) in
/// its panel, as the place builds it on the cell of its number; the player on the shore.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(147);
        for (const ElementList* pieces : {&Level::P1SlasherList, &Level::P2SlasherList, &Level::P3SlasherList})
            for (std::size_t k = 0; k < pieces->size(); ++k)
                (*pieces)[k]->gameObject->setLocalPosition({float(k), 0, 0});
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static std::uint8_t& tileByte(int byte) { return PlayerSave::current->customEpisodeData[std::size_t(byte)]; }
    static void findAllTiles() {
        for (int byte : {Level::T5_CUSTOM_DATA_TILE_1, Level::T5_CUSTOM_DATA_TILE_2, Level::T5_CUSTOM_DATA_TILE_3})
            tileByte(byte) = 1;
    }

    /// A button tapped, and let go down and up again.
    static void press(Element* button) {
        tap(button);
        run(0.6f);
    }
    static void pressTimes(Element* button, int times) {
        for (int i = 0; i < times; ++i) press(button);
    }
    /// A dial or a rotator turned to this value and let go, as a finger leaves it there.
    static void turnTo(Element* element, float value) {
        LevelBase::stateSet(element, value, true);
        run(1.5f);
    }
    /// The pieces of the panel by cell, as its current layout holds them.
    static std::vector<int> piecesByCell(const Level::Panel& panel) {
        std::vector<int> pieces;
        for (const Row& row : panel.current) pieces.push_back(row[0]);
        return pieces;
    }
    static void pickAndMove(const Level::Panel& panel, int picked, int tappedPiece) {
        tap(panel.pieces[std::size_t(picked)]);
        tap(panel.pieces[std::size_t(tappedPiece)]);
        run(0.6f);
    }
    static std::vector<Element*> selectedPieces(const Level::Panel& panel) {
        std::vector<Element*> picked;
        for (Element* piece : panel.pieces)
            if (Level::selected(piece)) picked.push_back(piece);
        return picked;
    }
    static int inventoryCount() {
        int count = 0;
        for (const auto& slot : CameraControls::inventory) count += slot.has_value() ? 1 : 0;
        return count;
    }
    /// Pulls the lever home and holds it there for a frame, as a finger would, then lets it go.
    static void pullLever() {
        Element* lever = Level::Lever;
        lever->focused = true;
        CameraControls::difference = {-1 / 0.7f, 0, 0};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
        step();
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::DragEnd);
        lever->focused = false;
        CameraControls::difference = {};
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level147, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 431u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "KeyLockP1"},
        {29, "doorBigNote3.secretRotator4"},
        {31, "PortalSecret"},
        {32, "PortalSecret.PortalEnergySecret"},
        {47, "secretTreeStump.secretTree.secretTree4"},
        {57, "camThroughPortal"},
        {74, "PuzzleSlabI4.I4Panel.I4ButtonRBase.I4ButtonReset"},
        {96, "P2Slab.P2SlashPanel.P2Slasher0"},
        {157, "PuzzleSlabI3.I3Panel.I3ButtonBase_1.I3Button_1"},
        {162, "PuzzleSlabP3"},
        {200, "PuzzleSlabP3.ScissorLock1.P3Hint"},
        {289, "camMain"},
        {332, "DoorFooter2.Door2.PanelI2.DialI2"},
        {344, "Portal"},
        {423, "DoorFooter.SSdoor.SSdoorHandle"},
        {430, "LeverFrame.Lever_base.Lever"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::secretRotatorList.front(), CameraControls::elements[20]);
    EXPECT_EQ(Level::secretRotatorList.back(), CameraControls::elements[16]);
    EXPECT_EQ(Level::secretRotatorList[4], Level::secretRotator4);
    EXPECT_EQ(Level::secretLockerList.front(), CameraControls::elements[33]);
    EXPECT_EQ(Level::P1SlasherList.front(), CameraControls::elements[305]);
    EXPECT_EQ(Level::P1SlasherList.back(), CameraControls::elements[301]);
    const std::pair<const ElementList*, std::size_t> sizes[] = {
        {&Level::secretLockerList, 5}, {&Level::I3Button_List, 4},  {&Level::I4Riser_List, 4},
        {&Level::I3Riser_List, 3},     {&Level::P2SlasherList, 9},  {&Level::I4Button_List, 4},
        {&Level::P1SlasherList, 9},    {&Level::P3SlasherList, 12}, {&Level::secretRotatorList, 9},
    };
    for (const auto& [list, size] : sizes) EXPECT_EQ(list->size(), size);
    EXPECT_EQ(Level::P3SlasherList[10]->gameObject->name, "PuzzleSlabP3.ScissorLock1.P3Slasher10");
    EXPECT_EQ(Level::I3Button_List[3], Level::I3Button_3);
}

TEST(Level147, TheStartOpensEveryQuestAndLocksWhatTheStoryOpens) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    for (Element* locked :
         {Level::zoomSawBeach, Level::zoomSaw, Level::zoomSlabP2, Level::zoomWaterfallRoad, Level::zoomOasis,
          Level::zoomIsland, Level::zoomPortal, Level::zoomSecretDoor, Level::zoomSecretCross, Level::key1PickUp,
          Level::key2PickUp, Level::PortalKeyPickUp, Level::SawPickUp, Level::ScissorsPickUp, Level::ChestHandleTarget,
          Level::note2, Level::note3, Level::PortalSecret})
        EXPECT_FALSE(locked->usable) << locked->name;
    for (Element* hidden : {Level::PortalKeyPlaced, Level::key1Placed, Level::key2Placed, Level::PlankPlaced,
                            Level::SawPlaced, Level::ScissorsPlaced, Level::AxeHead, Level::AxeHaft})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    EXPECT_TRUE(Level::PlankPickUp->usable);
    EXPECT_TRUE(Level::Lever->dragPriority);
    for (Element* rotator : Level::secretRotatorList) {
        EXPECT_EQ(rotator->axis, Vec3::forward);
        EXPECT_EQ(rotator->repeatMode, RepeatMode::Repeat);
    }
    // Marked pieces darken as they are picked; plain ones never are.
    EXPECT_FLOAT_EQ(Level::P1Slasher3->animateMaterialTo, -0.8f);
    EXPECT_FLOAT_EQ(Level::P1Slasher0->animateMaterialTo, 0);
    EXPECT_EQ(Level::hotspots8.size(), 9u);
    EXPECT_EQ(Level::slasherPuzzlePositions3[11], (Vec3{11, 0, 0}));
}

// Which tiles the door shows, and whether its handle can be taken, come from the player's save alone; only a 1 counts.
TEST(Level147, TheSecretDoorShowsTheTilesFoundInOtherPlaces) {
    struct Case {
        std::array<std::uint8_t, 3> bytes;
        std::array<bool, 3> shown;
        bool handle;
    };
    const Case cases[] = {
        {{0, 0, 0}, {false, false, false}, false},
        {{1, 0, 1}, {true, false, true}, false},
        {{1, 2, 1}, {true, false, true}, false},
        {{1, 1, 1}, {true, true, true}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << int(test.bytes[0]) << int(test.bytes[1]) << int(test.bytes[2]));
        BareLevel level;
        for (int i = 0; i < 3; ++i) BareLevel::tileByte(3 + i) = test.bytes[std::size_t(i)];
        Level::arrange();
        const Element* tiles[] = {Level::SStile0, Level::SStile1, Level::SStile2};
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(tiles[i]->visible, test.shown[i]) << i;
        EXPECT_EQ(Level::SSdoorHandle->usable, test.handle);
    }
}

// The first dial must rest at its end before its start; the lock opens once.
TEST(Level147, TheFirstDialFreesTheKeyAtItsEndAndThenItsStart) {
    BareLevel level;
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::KeyLockI1)) << "resting at 0 alone is nothing";
    BareLevel::turnTo(Level::DialI1, 0.7f);
    EXPECT_FLOAT_EQ(Level::DialI1->current, 1) << "it snaps to its nearer end";
    EXPECT_EQ(Level::dialPhase1, 1);
    EXPECT_EQ(Level::PanelI1dial0->direction, 5);
    BareLevel::turnTo(Level::DialI1, 0.2f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::KeyLockI1));
    EXPECT_TRUE(Level::key1PickUp->usable);
    EXPECT_EQ(Level::PanelI1dial1->direction, 5);
    BareLevel::tap(Level::key1PickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveDialPuzzle1_GetKey));
}

// The second dial's stops by the phase they meet: the end, the middle and the start in turn open the door; a wrong stop
// puts the lights out and starts over.
TEST(Level147, TheSecondDialOpensTheDoorAtItsEndMiddleAndStart) {
    struct Case {
        std::vector<float> stops;
        int phase;
        std::array<int, 3> lights; ///< On 1, put out -1, never lit or put out 0.
        bool opens;
    };
    const Case cases[] = {
        {{1}, 1, {1, 0, 0}, false},
        {{1, 0.5f}, 2, {1, 1, 0}, false},
        {{1, 0.5f, 0}, 3, {1, 1, 1}, true},
        {{0.5f}, 0, {-1, -1, -1}, false},
        {{1, 0}, 0, {-1, -1, -1}, false},
        {{1, 0.5f, 0, 0.5f}, 0, {-1, -1, -1}, true},
        {{1, 0.5f, 1}, 1, {1, -1, -1}, false},
    };
    for (const Case& test : cases) {
        BareLevel level;
        for (float stop : test.stops) BareLevel::turnTo(Level::DialI2, stop);
        SCOPED_TRACE(testing::Message() << test.stops.size() << " stops ending at " << test.stops.back());
        EXPECT_EQ(Level::dialPhase2, test.phase);
        const Element* lights[] = {Level::PanelI2dial0, Level::PanelI2dial1, Level::PanelI2dial2};
        for (std::size_t i = 0; i < 3; ++i) {
            const int shown = LevelBase::wasStamped(lights[i]) ? (lights[i]->direction > 0 ? 1 : -1) : 0;
            EXPECT_EQ(shown, test.lights[i]) << i;
        }
        EXPECT_EQ(LevelBase::wasStamped(Level::Door2), test.opens);
        EXPECT_EQ(Level::zoomSlabP2->usable, test.opens);
        EXPECT_EQ(LevelBase::isQuestOpen(Quest::SolveDialPuzzle2), !test.opens);
    }
}

// Either key fits either keyhole; the handle comes free with both, and the lid, lifted past 0.9, lets the axe be taken.
TEST(Level147, BothKeysOpenTheChestForTheAxe) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Key2));
    ASSERT_TRUE(CameraControls::takeItem(Items::Key1));
    BareLevel::use(Items::Key2, Level::ChestKey1Target);
    EXPECT_TRUE(Level::key1Placed->visible);
    EXPECT_FALSE(Level::ChestKey1Target->usable);
    EXPECT_EQ(Level::HandleSegment_2->direction, 1);
    EXPECT_FALSE(Level::ChestHandleTarget->usable);
    BareLevel::use(Items::Key1, Level::ChestKey2Target);
    EXPECT_TRUE(Level::key2Placed->visible);
    EXPECT_TRUE(Level::ChestHandleTarget->usable);
    EXPECT_EQ(BareLevel::inventoryCount(), 0);

    BareLevel::step();
    EXPECT_FALSE(Level::Axe->usable) << "the lid is shut";
    BareLevel::drag(Level::ChestHandleTarget, {0, -0.5f});
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::ChestTop->current, 0) << "let go below half way, it falls shut";
    BareLevel::drag(Level::ChestHandleTarget, {0, -1});
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::ChestTop->current, 1);
    EXPECT_TRUE(Level::Axe->usable);
    BareLevel::tap(Level::Axe);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKeys_GetAxe));
}

// With the hands full a pick-up stays where it lies, and its quest stays open for the hint to show it again.
TEST(Level147, APickUpThatFindsNoRoomClosesNoQuest) {
    BareLevel level;
    for (Items item : {Items::PortalKey, Items::Key2, Items::Plank, Items::Saw, Items::Scissors, Items::Axe})
        ASSERT_TRUE(CameraControls::takeItem(item));
    Level::key1PickUp->usable = true;
    BareLevel::tap(Level::key1PickUp);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveDialPuzzle1_GetKey));
    EXPECT_TRUE(Level::key1PickUp->visible);
}

// The first blow only notches the tree; the second fells it into a bridge, which opens the way on once it is down.
TEST(Level147, TwoBlowsOfTheAxeFellTheTree) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Axe));
    BareLevel::use(Items::Axe, Level::AxeTreeTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::AxeBridge_2));
    EXPECT_FALSE(LevelBase::wasStamped(Level::AxeBridge_1));
    EXPECT_EQ(BareLevel::inventoryCount(), 1) << "the axe stays in hand";
    BareLevel::use(Items::Axe, Level::AxeTreeTarget);
    EXPECT_EQ(BareLevel::inventoryCount(), 0);
    EXPECT_TRUE(Level::AxeHead->visible && Level::AxeHaft->visible);
    EXPECT_EQ(Level::AxeBridge_1->direction, 0.5f);
    EXPECT_EQ(Level::AxeBridge_1->delay, 1);
    EXPECT_FALSE(Level::AxeTreeTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::UseAxe));
    BareLevel::run(2.9f);
    EXPECT_FALSE(Level::zoomSawBeach->usable);
    BareLevel::run(0.2f);
    EXPECT_TRUE(Level::zoomSawBeach->usable) << "three seconds after the blow the tree is down";
}

// The saw cuts with every stroke either way; the sawn tree opens the way to the waterfall.
TEST(Level147, TheSawFellsTheSecondTree) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Saw));
    BareLevel::use(Items::Saw, Level::sawTarget);
    ASSERT_TRUE(Level::SawPlaced->visible);
    Level::SawPlaced->focused = true;
    for (int stroke = 0; stroke < 100 && !LevelBase::wasStamped(Level::SawTree_1); ++stroke) {
        CameraControls::differenceFrame = {stroke % 2 == 0 ? 1.0f : -1.0f, 0, 0};
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
        BareLevel::step();
    }
    Level::SawPlaced->focused = false;
    CameraControls::differenceFrame = {};
    EXPECT_NEAR(Level::SawPusher->current, 1, 1e-5f) << "fifty strokes of a unit each";
    EXPECT_FALSE(Level::SawPlaced->visible);
    BareLevel::run(1.1f);
    EXPECT_TRUE(Level::zoomWaterfallRoad->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::UseSaw));
}

// Four, one and three presses give the first heights; after the risers sink, one, three and four the second.
TEST(Level147, TheRisersLowerTheDrawbridgeAtTheirSecondHeights) {
    BareLevel level;
    const ElementList& buttons = Level::I3Button_List;
    BareLevel::pressTimes(buttons[0], 3);
    BareLevel::pressTimes(buttons[1], 1);
    BareLevel::pressTimes(buttons[2], 3);
    BareLevel::run(1);
    EXPECT_EQ(Level::riser1Phase, 0);
    EXPECT_NEAR(Level::I3Riser_0->gameObject->localScale().z, 0.6f, 1e-5f) << "it grows along its depth";
    BareLevel::press(buttons[0]);
    BareLevel::run(1);
    EXPECT_EQ(Level::riser1Phase, 1);
    EXPECT_EQ(Level::I3Highlight0->direction, 3);
    for (Element* riser : Level::I3Riser_List) EXPECT_FLOAT_EQ(riser->commited, 0) << "they sink";
    BareLevel::run(1);
    // A riser that rises past its height while the others stand at theirs counts, so the one press too many comes
    // first.
    BareLevel::pressTimes(buttons[2], 5);
    BareLevel::pressTimes(buttons[0], 1);
    BareLevel::pressTimes(buttons[1], 3);
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::DrawBridge)) << "one press too many";
    EXPECT_GT(Level::I3Riser_2->current, 0.99f) << "a riser may stand above its top";
    BareLevel::press(Level::I3Button_3);
    BareLevel::run(1.5f);
    BareLevel::pressTimes(buttons[0], 1);
    BareLevel::pressTimes(buttons[1], 3);
    BareLevel::pressTimes(buttons[2], 4);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::DrawBridge));
    EXPECT_TRUE(Level::zoomIsland->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRiserPuzzle1));
    EXPECT_EQ(Level::I3Highlight1->direction, 4);
}

// The three orders of the button panel each raise a pin, with a reset between; the third opens the hatch.
TEST(Level147, ThreeOrdersOfTheButtonPanelRaiseThePortalKey) {
    BareLevel level;
    const ElementList& buttons = Level::I4Button_List;
    // Completing riser 3 first follows no order.
    BareLevel::pressTimes(buttons[3], 3);
    EXPECT_EQ(Level::I4PuzzlePhase1, 0);
    EXPECT_EQ(Level::I4PuzzlePhase2, 0);
    EXPECT_EQ(Level::I4PuzzlePhase3, 0);
    BareLevel::press(buttons[3]);
    BareLevel::press(Level::I4ButtonReset);
    const std::array<int, 4>* orders[] = {&Level::I4PuzzleCorrect1, &Level::I4PuzzleCorrect2, &Level::I4PuzzleCorrect3};
    const Element* pins[] = {Level::I4Pin0, Level::I4Pin1, Level::I4Pin2};
    for (std::size_t pin = 0; pin < 3; ++pin) {
        for (const int riser : *orders[pin]) BareLevel::pressTimes(buttons[std::size_t(riser)], 3);
        BareLevel::step();
        EXPECT_TRUE(LevelBase::wasStamped(pins[pin])) << pin;
        EXPECT_EQ(LevelBase::wasStamped(Level::HatchDoor), pin == 2) << pin;
        BareLevel::press(Level::I4ButtonReset);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::PedastalTall));
    EXPECT_TRUE(Level::PortalKeyPickUp->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::I4Pin0)) << "pins stay raised";
}

// The gear runs down and up; the scissors go onto it only while it stands still, and cut the tree on its next run.
TEST(Level147, TheScissorsMachineCutsTheTreeBeforeThePortal) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Scissors));
    BareLevel::tap(Level::ScissorsButton);
    BareLevel::run(0.5f);
    BareLevel::use(Items::Scissors, Level::ScissorsGear);
    EXPECT_FALSE(Level::ScissorsPlaced->visible) << "the gear is turning";
    BareLevel::run(2);
    EXPECT_FALSE(LevelBase::wasStamped(Level::ScissorTree_1)) << "without the scissors the run does nothing";
    BareLevel::use(Items::Scissors, Level::ScissorsGear);
    EXPECT_TRUE(Level::ScissorsPlaced->visible);
    BareLevel::tap(Level::ScissorsButton);
    BareLevel::run(1.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::ScissorTree_1));
    BareLevel::run(1);
    EXPECT_TRUE(Level::zoomPortal->usable);
}

// The post's buttons wait for the saw's door; three presses of the first and two of the second open the page's door.
TEST(Level147, TheNotePostOpensOnceTheSawDoorHas) {
    BareLevel level;
    BareLevel::pressTimes(Level::note3Button0, 3);
    BareLevel::pressTimes(Level::note3Button1, 2);
    EXPECT_FLOAT_EQ(Level::note3Button0->current, 0);
    LevelBase::stampNow(Level::SawDoor);
    BareLevel::pressTimes(Level::note3Button0, 3);
    BareLevel::pressTimes(Level::note3Button1, 1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
    BareLevel::press(Level::note3Button1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_TRUE(Level::note3->usable);
}

TEST(Level147, TheSecondPagesPostBreaksAtATouch) {
    BareLevel level;
    Level::note2PostBreak->focused = true;
    BareLevel::step();
    Level::note2PostBreak->focused = false;
    EXPECT_EQ(Level::note2PostBreak->direction, 2);
    EXPECT_FALSE(Level::note2PostBreak->usable);
    EXPECT_TRUE(Level::note2->usable);
}

// Panels

// A marked piece picks its whole group, itself the most; a plain piece picks nothing; a tap on the group drops it.
TEST(Level147, APickTakesTheWholeBondedGroup) {
    BareLevel level;
    const Level::Panel panel = Level::panel1();
    for (int plain : {0, 1, 2, 5, 8}) {
        BareLevel::tap(panel.pieces[std::size_t(plain)]);
        EXPECT_EQ(Level::swapElem, nullptr) << plain;
    }
    BareLevel::tap(Level::P1Slasher3);
    EXPECT_EQ(Level::swapElem, Level::P1Slasher3);
    EXPECT_EQ(Level::swapCamera, Level::camMain);
    EXPECT_EQ(BareLevel::selectedPieces(panel),
              (std::vector<Element*>{Level::P1Slasher3, Level::P1Slasher4, Level::P1Slasher6, Level::P1Slasher7}));
    EXPECT_FLOAT_EQ(Level::P1Slasher3->max, 1);
    for (Element* other : {Level::P1Slasher4, Level::P1Slasher6, Level::P1Slasher7})
        EXPECT_FLOAT_EQ(other->max, 0.6f) << other->name;
    BareLevel::tap(Level::P1Slasher7);
    EXPECT_EQ(Level::swapElem, nullptr);
    EXPECT_TRUE(BareLevel::selectedPieces(panel).empty());
}

// Where a picked group goes on a tap, from the start of the first panel and its splitters pressed or not.
TEST(Level147, TheGroupMovesToTheTappedCellOrOneStepShortOrBeyond) {
    struct Case {
        const char* what;
        std::vector<Element**> splitters;
        std::vector<std::pair<int, int>> moves; ///< The piece picked and the piece tapped.
        std::vector<int> layout;                ///< The pieces by cell afterwards.
        bool stillPicked;
    };
    const std::vector<Element**> both{&Level::P1Splitter0, &Level::P1Splitter1};
    const Case cases[] = {
        {"the square up a row: it shifts over itself", {}, {{3, 0}}, {3, 4, 2, 6, 7, 5, 0, 1, 8}, false},
        {"the square into the third column: out of the panel", {}, {{3, 2}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"a lone piece onto a marked neighbour: one row up instead",
         both,
         {{7, 5}, {4, 7}},
         {0, 1, 4, 3, 2, 7, 6, 5, 8},
         false},
        {"a lone piece onto the marked piece above: it stays, and the pick ends",
         both,
         {{6, 3}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         false},
        {"the top pair two cells right: one step short, shifting",
         {&Level::P1Splitter0},
         {{3, 5}},
         {0, 1, 2, 5, 3, 4, 6, 7, 8},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        const Level::Panel panel = Level::panel1();
        for (Element** splitter : test.splitters) BareLevel::press(*splitter);
        for (const auto& [picked, tapped] : test.moves) BareLevel::pickAndMove(panel, picked, tapped);
        EXPECT_EQ(BareLevel::piecesByCell(panel), test.layout);
        EXPECT_EQ(Level::swapElem != nullptr, test.stillPicked);
    }
}

// A pair shifting over a marked piece that is not its own is refused and stays picked.
TEST(Level147, AShiftOverAnotherMarkedPieceIsRefused) {
    BareLevel level;
    const Level::Panel panel = Level::panel1();
    // The middle row holds the bonded pair 3 and 4 and, beside it, the lone marked piece 6.
    Level::slasherPuzzleCurrent1 = {{{0, 0, 0, 0, 0},
                                     {1, 0, 0, 0, 0},
                                     {2, 0, 0, 0, 0},
                                     {3, 0, 1, 0, 0},
                                     {4, 0, 0, 0, 1},
                                     {6, 0, 0, 0, 0},
                                     {5, 0, 0, 0, 0},
                                     {7, 0, 0, 0, 0},
                                     {8, 0, 0, 0, 0}}};
    const auto before = Level::slasherPuzzleCurrent1;
    BareLevel::pickAndMove(panel, 3, 6);
    EXPECT_EQ(Level::slasherPuzzleCurrent1, before);
    EXPECT_EQ(Level::swapElem, Level::P1Slasher3);
    EXPECT_EQ(BareLevel::selectedPieces(panel), (std::vector<Element*>{Level::P1Slasher3, Level::P1Slasher4}));
}

// The pieces glide to their new cells at three units a second.
TEST(Level147, PiecesGlideToTheirCells) {
    BareLevel level;
    const Level::Panel panel = Level::panel1();
    BareLevel::tap(Level::P1Slasher3);
    BareLevel::tap(Level::P1Slasher0);
    BareLevel::step();
    EXPECT_NEAR(Level::P1Slasher0->gameObject->localPosition().x, 0.05f, 1e-5f);
    BareLevel::run(2.1f);
    EXPECT_EQ(Level::P1Slasher0->gameObject->localPosition(), (Vec3{6, 0, 0}));
    EXPECT_EQ(Level::P1Slasher3->gameObject->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(BareLevel::selectedPieces(panel), std::vector<Element*>{});
}

// A splitter cuts the bonds across its line and hides their arms; within half a second of a move, or with another of
// the panel's buttons down, it does nothing; the reset brings everything back.
TEST(Level147, SplittersCutBondsAndTheResetRestoresThem) {
    BareLevel level;
    const Level::Panel panel = Level::panel1();
    BareLevel::press(Level::P1Splitter1);
    EXPECT_EQ(panel.current[3], (Row{3, 0, 0, 1, 0}));
    EXPECT_EQ(panel.current[4], (Row{4, 0, 0, 1, 0}));
    EXPECT_FALSE(Level::P1Kiddy3_1->visible);
    EXPECT_FALSE(Level::P1Kiddy4_1->visible);
    EXPECT_TRUE(Level::P1Kiddy3_0->visible);
    BareLevel::press(Level::P1Splitter1);
    EXPECT_EQ(panel.current[3], (Row{3, 0, 0, 1, 0})) << "cutting twice is harmless";

    BareLevel::tap(Level::P1Slasher3);
    BareLevel::tap(Level::P1Slasher0);
    BareLevel::tap(Level::P1Splitter0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::P1Splitter0)) << "just after a move";
    BareLevel::run(0.6f);
    BareLevel::tap(Level::P1Reset);
    BareLevel::step();
    BareLevel::tap(Level::P1Splitter0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::P1Splitter0)) << "the reset is down";
    BareLevel::run(0.6f);
    EXPECT_EQ(BareLevel::piecesByCell(panel), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(panel.current[3], Level::slasherPuzzleStart1[3]);
    EXPECT_TRUE(Level::P1Kiddy3_1->visible);
    EXPECT_EQ(Level::slasherPuzzleStart1[3], (Row{3, 0, 1, 1, 0})) << "the start is never changed";
}

// From the start: both splitters and three moves stand the four marked pieces alone in the corners; the key's lock
// opens once, and the solved panel's pieces take no more taps.
TEST(Level147, TheFirstPanelIsSolvedWithItsMarkedPiecesInTheCorners) {
    BareLevel level;
    const Level::Panel panel = Level::panel1();
    BareLevel::press(Level::P1Splitter0);
    BareLevel::press(Level::P1Splitter1);
    BareLevel::pickAndMove(panel, 3, 0);
    BareLevel::pickAndMove(panel, 4, 2);
    EXPECT_FALSE(LevelBase::wasStamped(Level::KeyLockP1));
    BareLevel::pickAndMove(panel, 7, 8);
    EXPECT_TRUE(LevelBase::wasStamped(Level::KeyLockP1));
    EXPECT_TRUE(Level::key2PickUp->usable);
    BareLevel::tap(Level::P1Slasher3);
    EXPECT_EQ(Level::swapElem, nullptr);
    BareLevel::press(Level::P1Reset);
    EXPECT_EQ(Level::KeyLockP1->direction, 1) << "the reward is given once";
}

/// A run of presses and moves on a panel: a splitter pressed, or a piece picked and another tapped.
struct PanelStep {
    Element** splitter;
    int picked = -1, tapped = -1;
};
void follow(const Level::Panel& panel, std::initializer_list<PanelStep> steps) {
    for (const PanelStep& step : steps) {
        if (step.splitter)
            BareLevel::press(*step.splitter);
        else
            BareLevel::pickAndMove(panel, step.picked, step.tapped);
    }
}

// The second panel opens the saw's door with a look at it, the third frees the scissors, each on its last move alone.
TEST(Level147, TheOtherPanelsGiveTheSawAndTheScissors) {
    {
        BareLevel level;
        const Level::Panel panel = Level::panel2();
        follow(panel, {{&Level::P2Splitter0},
                       {&Level::P2Splitter1},
                       {nullptr, 1, 2},
                       {nullptr, 4, 2},
                       {&Level::P2Splitter0},
                       {nullptr, 0, 5},
                       {nullptr, 3, 5},
                       {nullptr, 4, 2}});
        EXPECT_FALSE(LevelBase::wasStamped(Level::SawDoor));
        follow(panel, {{nullptr, 1, 8}});
        EXPECT_EQ(BareLevel::piecesByCell(panel), (std::vector<int>{3, 2, 8, 6, 7, 0, 5, 4, 1}));
        EXPECT_TRUE(LevelBase::wasStamped(Level::SawDoor));
        EXPECT_EQ(Level::SawDoor->delay, 1);
        EXPECT_TRUE(Level::SawPickUp->usable);
        EXPECT_TRUE(controller::isCloseUpRequested()) << "a look at the door";
    }
    {
        BareLevel level;
        const Level::Panel panel = Level::panel3();
        follow(panel, {{&Level::P3Splitter1},
                       {nullptr, 0, 6},
                       {&Level::P3Splitter0},
                       {nullptr, 1, 6},
                       {nullptr, 4, 9},
                       {&Level::P3Splitter1},
                       {nullptr, 5, 6},
                       {&Level::P3Splitter0},
                       {nullptr, 2, 9},
                       {nullptr, 0, 9},
                       {&Level::P3Splitter0}});
        EXPECT_FALSE(LevelBase::wasStamped(Level::ScissorLock1));
        follow(panel, {{nullptr, 3, 6}});
        EXPECT_EQ(BareLevel::piecesByCell(panel), (std::vector<int>{1, 0, 5, 4, 6, 8, 9, 2, 11, 3, 7, 10}));
        EXPECT_TRUE(LevelBase::wasStamped(Level::ScissorLock1));
        EXPECT_TRUE(LevelBase::wasStamped(Level::ScissorLock2));
        EXPECT_TRUE(Level::ScissorsPickUp->usable);
    }
}

// Leaving the view of a pick drops it.
TEST(Level147, LeavingTheViewDropsThePick) {
    BareLevel level;
    BareLevel::standIn(Level::camSlabP1);
    BareLevel::tap(Level::P1Slasher3);
    BareLevel::step();
    ASSERT_EQ(Level::swapElem, Level::P1Slasher3);
    BareLevel::standIn(Level::camLeft);
    BareLevel::step();
    EXPECT_EQ(Level::swapElem, nullptr);
    EXPECT_TRUE(BareLevel::selectedPieces(Level::panel1()).empty());
    EXPECT_EQ(Level::swapCamera, Level::camSlabP1);
}

// The secret area

// The scissors cut the tree that hides the door while they are in hand; the door then needs the three tiles.
TEST(Level147, TheScissorsCutTheTreeBeforeTheSecretDoor) {
    BareLevel level;
    BareLevel::tap(Level::secretTree);
    EXPECT_FALSE(LevelBase::wasStamped(Level::secretTree));
    ASSERT_TRUE(CameraControls::takeItem(Items::Scissors));
    BareLevel::use(Items::Scissors, Level::secretTreeStump);
    EXPECT_TRUE(LevelBase::wasStamped(Level::secretTree5));
    EXPECT_TRUE(Level::zoomSecretDoor->usable);
    EXPECT_FALSE(Level::secretTree->usable);
    EXPECT_EQ(BareLevel::inventoryCount(), 1) << "the scissors are still wanted for the machine";
    BareLevel::step();
    EXPECT_FALSE(Level::SSdoorHandle->usable) << "no tiles found";
}

// The door opens past half way and falls shut below it; open, it lets the player through.
TEST(Level147, TheSecretDoorOpensWithTheTilesFound) {
    BareLevel level;
    BareLevel::findAllTiles();
    BareLevel::step();
    ASSERT_TRUE(Level::SSdoorHandle->usable);
    BareLevel::drag(Level::SSdoorHandle, {0, 1});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::SSdoor->current, 0) << "a tie falls shut";
    EXPECT_FALSE(Level::zoomSecretCross->usable);
    BareLevel::drag(Level::SSdoorHandle, {0, 1.2f});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::SSdoor->current, 1);
    EXPECT_TRUE(Level::zoomSecretCross->usable);
}

// The lever pulled with a rotator wrong holds the view while the lockers rise and sink; pulled with all right, the
// lockers stay up and the portal wakes.
TEST(Level147, TheLeverOpensTheBigDoorOnlyWithTheRotatorsRight) {
    BareLevel level;
    BareLevel::standIn(Level::camSecret2);
    for (std::size_t i = 0; i < 9; ++i)
        LevelBase::stateSet(Level::secretRotatorList[i], float(Level::SecretPuzzleCorrect[i]) / 8, true);
    BareLevel::turnTo(Level::secretRotator8, 0.5f);
    BareLevel::drag(Level::Lever, {-0.5f, 0});
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::Lever->current, 0) << "let go short of its end, it goes back";
    EXPECT_FALSE(LevelBase::wasStamped(Level::secretLocker0));

    BareLevel::pullLever();
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorBigNote3));
    EXPECT_TRUE(controller::isCloseUpRequested()) << "the view is held";
    EXPECT_EQ(Level::secretLocker4->delay, 4.5f);
    BareLevel::run(8);
    EXPECT_EQ(Level::secretLocker4->direction, -1.5f) << "they sink again";
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::secretLocker0->current, 0);

    controller::resetCameraEffects();
    BareLevel::turnTo(Level::secretRotator8, 7.0f / 8);
    BareLevel::pullLever();
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorBigNote3));
    EXPECT_EQ(Level::doorBigNote3->delay, 5.5f);
    EXPECT_TRUE(Level::PortalSecret->usable);
    EXPECT_TRUE(controller::isCloseUpRequested());
    BareLevel::run(10);
    EXPECT_FLOAT_EQ(Level::secretLocker4->current, 1) << "they stay up";
}

// The secret portal fades the screen out and a second later leads through the level-loading scene into the secret
// level; it answers one tap.
TEST(Level147, TheSecretPortalLeadsIntoTheSecretLevel) {
    BareLevel level;
    // A stand-in for the loading scene, which the program that runs every test keeps for the other levels' tests.
    const Scenes::Builder loading = Scenes::define("Ads", [] {});
    LevelBase::stampNow(Level::doorBigNote3, 0.3f, 5.5f);
    BareLevel::step();
    ASSERT_TRUE(Level::PortalSecret->usable);
    BareLevel::tap(Level::PortalSecret);
    EXPECT_FALSE(Level::PortalSecret->usable);
    BareLevel::run(0.9f);
    EXPECT_FALSE(Scenes::isLoadPending());
    EXPECT_FALSE(Level::PortalSecret->usable);
    BareLevel::run(0.2f);
    EXPECT_TRUE(Scenes::isLoadPending());
    EXPECT_EQ(ShowAdAndLoadLevel::levelToLoad, Level::SecretLevelId);
    BareLevel::step();
    EXPECT_FALSE(Level::PortalSecret->usable) << "the portal stays shut on the way out";
    if (loading)
        Scenes::define("Ads", loading);
    else
        Scenes::undefine("Ads");
}

// Restores

// A level saved in the second of the fade comes back before the portal, which must be open again: nothing else could
// open it, the big door having been opened once for good.
TEST(Level147, ALevelSavedDuringTheFadeComesBackWithThePortalOpen) {
    BareLevel level;
    LevelBase::stampNow(Level::doorBigNote3, 0.3f, 5.5f);
    BareLevel::step();
    BareLevel::tap(Level::PortalSecret);
    BareLevel::run(0.5f);
    BareLevel::restoreWithStack(BareLevel::writtenBlock(), {&Level::camMain, &Level::camSecret2});
    EXPECT_EQ(Level::secretLevelLoadTime, 0);
    EXPECT_TRUE(Level::PortalSecret->usable);
}

// Tiles found in other places after this one was saved show on its return, and the handle follows them.
TEST(Level147, ARestoredLevelShowsTheTilesFoundSinceItWasSaved) {
    BareLevel level;
    BareLevel::tileByte(Level::T5_CUSTOM_DATA_TILE_1) = 1;
    Level::arrange();
    const Bytes saved = BareLevel::writtenBlock();
    // The core brings the elements back as they were saved; another place gives the two other tiles meanwhile.
    BareLevel::findAllTiles();
    BareLevel::restoreWithStack(saved, {&Level::camMain});
    EXPECT_TRUE(Level::SStile1->visible && Level::SStile2->visible);
    EXPECT_TRUE(Level::SSdoorHandle->usable);
}

TEST(Level147, TheBlockComesBackAsItWasWritten) {
    BareLevel level;
    const Level::Panel panel = Level::panel1();
    BareLevel::press(Level::P1Splitter1);
    BareLevel::pickAndMove(panel, 4, 2);
    BareLevel::tap(Level::P2Slasher0);
    Level::dialPhase1 = 1;
    Level::dialPhase2 = 3;
    Level::riser1Phase = 1;
    Level::I4PuzzlePhase1 = 4;
    Level::I4PuzzlePhase2 = 2;
    Level::I4PuzzlePhase3 = 1;
    const auto layout1 = Level::slasherPuzzleCurrent1;
    const float swapTime = Level::lastSwapTime;
    const Bytes saved = BareLevel::writtenBlock();
    EXPECT_EQ(saved.size(), 648u);

    BareLevel::startRules();
    EXPECT_EQ(Level::slasherPuzzleCurrent1[2], Level::slasherPuzzleStart1[2]) << "a new start copies the start again";
    EXPECT_EQ(Level::swapElem, nullptr);
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::slasherPuzzleCurrent1, layout1);
    EXPECT_EQ(Level::lastSwapTime, swapTime);
    EXPECT_EQ(Level::swapElem, Level::P2Slasher0);
    EXPECT_EQ(Level::swapCamera, Level::camMain);
    EXPECT_EQ(Level::dialPhase2, 3);
    EXPECT_EQ(Level::I4PuzzlePhase1, 4);
    EXPECT_EQ(Level::I4PuzzlePhase3, 1);

    Level::swapElem = nullptr;
    BareLevel::readBlock(BareLevel::writtenBlock());
    EXPECT_EQ(Level::swapElem, nullptr);
    // The cells stay where the place built them, whatever the save moved.
    EXPECT_EQ(Level::slasherPuzzlePositions1[2], (Vec3{2, 0, 0}));
}

TEST(Level147, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes saved = BareLevel::writtenBlock();
    const Bytes damaged[] = {
        withValueAt(saved, 0, 8),     // the first panel's rows
        withValueAt(saved, 4, 1),     // piece 1 twice in the first panel
        withValueAt(saved, 8, 2),     // a bond that is neither there nor cut
        withValueAt(saved, 616, 289), // a picked piece that is no piece
        withValueAt(saved, 628, 4),   // the second dial's phase
        withValueAt(saved, 636, 5),   // an order beyond its end
        withValueAt(saved, 612, std::numeric_limits<float>::infinity()),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
