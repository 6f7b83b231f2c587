#include "levels/episode5/148/Level148.h"
#include "core/LevelData.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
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

using Level = Level148;
using Items = Level148::Items;
using Quest = Level148::Quest;

/// The level's elements as its start leaves them, each on an object of its own: tile t of each house door at (t, 0, 0)
/// in its door, so that the cell a tile stands on can be read from where it stands; the mark of crane slot 4c + k at
/// (10c, k, 0); a ripple over each fish; the player in the first view.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(148);
        for (const ElementList* tiles : {&Level::P1TileList, &Level::P2TileList, &Level::P3TileList})
            for (std::size_t t = 0; t < tiles->size(); ++t) (*tiles)[t]->gameObject->setLocalPosition({float(t), 0, 0});
        for (std::size_t slot = 0; slot < Level::P5PosList.size(); ++slot)
            Level::P5PosList[slot]->gameObject->setPosition(mark(int(slot)));
        for (std::size_t fish = 0; fish < ripples.size(); ++fish)
            ripples[fish] = &SceneObject::create(std::string(Level::fishRipples[fish]));
        // The controller names each page by its element's name.
        Level::note3->name = "note3";
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static Vec3 mark(int slot) { return {10.0f * float(slot / 4), float(slot % 4), 0}; }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    static Vec3 local(const Element* element) { return element->gameObject->localPosition(); }
    static void send(InteractionEventType type) { levelRow<Level>(0).delegates.processEvent(type); }

    /// Stands on the boat, three views deep, as the way from the dock leaves the player.
    static void standOnTheBoat() {
        standIn(Level::camMain);
        CameraControls::cameraStack.resize(3);
        CameraControls::cameraStack[1].reference = Level::camDock;
        CameraControls::cameraStack[2].reference = Level::camBoat;
    }
    static void placePaddle() {
        ASSERT_TRUE(CameraControls::takeItem(Items::BoatPaddle));
        use(Items::BoatPaddle, Level::PaddleTarget);
    }
    /// Pulls the lever home and holds it there for a frame, as a finger would, then lets it go.
    static void pullLever() {
        Element* lever = Level::boatSliderHandle;
        lever->focused = true;
        CameraControls::difference = {0, 1.25f, 0};
        send(InteractionEventType::Drag);
        step();
        send(InteractionEventType::DragEnd);
        lever->focused = false;
        CameraControls::difference = {};
    }
    /// Sails from wherever the boat lies and waits until it lies at its next dock.
    static void sailOn() {
        pullLever();
        run(9.5f);
    }

    /// A tile of a house door selected, or one of its buttons pressed and its press and glide let run out.
    static void select(const Level::HouseDoor& house, int tile) {
        tap(house.tiles[std::size_t(tile)]);
        run(0.2f);
    }
    static void press(const Level::HouseDoor& house, int button) {
        tap(house.buttons[std::size_t(button)]);
        run(0.9f);
    }

    static void pressCrane(Element* button) {
        tap(button);
        run(3);
    }

    /// Pulls the fishing handle home, holding it there for a frame.
    static void pullFishingHandle() {
        Element* handle = Level::fishingHandle;
        handle->focused = true;
        CameraControls::differenceFrame = {0, 1.25f, 0};
        send(InteractionEventType::Drag);
        CameraControls::differenceFrame = {};
        step();
        send(InteractionEventType::DragEnd);
        handle->focused = false;
    }
    static void placeRod() {
        ASSERT_TRUE(CameraControls::takeItem(Items::Rod));
        use(Items::Rod, Level::fishingRodTarget);
    }
    static void castAt(Vec2 aim) {
        Level::fishingRodXCurrent = aim.x;
        Level::fishingRodYCurrent = aim.y;
        pullFishingHandle();
        run(1.1f);
    }

    /// Drags a pole's handle until the pole has moved by this much, and lets it settle.
    static void movePole(int pole, float by) {
        const Element* handles[] = {Level::I2Pole0Handle, Level::I2Pole1Handle, Level::I2Pole2Handle,
                                    Level::I2Pole3Handle};
        drag(const_cast<Element*>(handles[pole]), {0, by / -0.3f});
        run(2);
    }
    static void moveCoin(int from, int to) {
        tap(Level::I2SlotList[std::size_t(from)]);
        use(Items::Coin, Level::I2SlotList[std::size_t(to)]);
    }

    static int inventoryCount() {
        int count = 0;
        for (const auto& slot : CameraControls::inventory) count += slot.has_value() ? 1 : 0;
        return count;
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
    std::array<Ref<SceneObject>, 3> ripples;
};

/// The presses that solve each house door from the start, with the cells that its marker passes and those that it
/// lights, as the door's panel shows them.
struct DoorRun {
    Level::HouseDoor (*house)();
    struct Phase {
        int marker;
        std::vector<int> buttons, cells;
    };
    std::vector<Phase> phases;
};
const DoorRun doorRuns[] = {
    {Level::houseDoor1, {{6, {1, 1, 3, 3}, {3, 0, 1, 2}}}},
    {Level::houseDoor2, {{6, {1, 3, 3, 1, 2, 2}, {3, 4, 5, 2, 1, 0}}}},
    {Level::houseDoor3, {{3, {4, 2, 2, 2}, {7, 6, 5, 4}}, {12, {1, 3, 3, 3, 2, 1, 2}, {8, 9, 10, 11, 10, 6, 5}}}},
};

void solveDoor(const DoorRun& run) {
    const Level::HouseDoor house = run.house();
    for (const DoorRun::Phase& phase : run.phases) {
        BareLevel::select(house, phase.marker);
        for (std::size_t i = 0; i < phase.buttons.size(); ++i) {
            BareLevel::press(house, phase.buttons[i]);
            ASSERT_EQ(house.cells[std::size_t(phase.marker)], phase.cells[i]) << "press " << i;
        }
    }
}

/// The crane's presses from the start that finish the stack in the middle column, the last grab putting its top cube.
void finishTheMiddleStack() {
    BareLevel::run(1.2f); // the claws open
    for (Element* button :
         {Level::P5Right, Level::P5Grab, Level::P5Right, Level::P5Grab, Level::P5Left, Level::P5Left,  Level::P5Grab,
          Level::P5Right, Level::P5Grab, Level::P5Right, Level::P5Grab, Level::P5Left, Level::P5Grab,  Level::P5Right,
          Level::P5Grab,  Level::P5Left, Level::P5Grab,  Level::P5Left, Level::P5Grab, Level::P5Right, Level::P5Grab})
        BareLevel::pressCrane(button);
}

TEST(Level148, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 363u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "viaP5_0"},
        {10, "I2Pole2.I2CoinPlaced11"},
        {55, "I2Pole0.I2CoinPlaced00"},
        {76, "P5Top.P5Grabber.P5GrabberL"},
        {81, "P5Frame.P5Door.PortalKeyPickup"},
        {103, "portalPlatform.Portal.PortalKeyTarget"},
        {124, "DoorP3.P3Frame.P3Tile11"},
        {186, "FishingRodRotate.fishingRodTarget.fishingRodPlaced.fishingRope"},
        {199, "Boat.boatPedestal.boatSliderFrame.boatSliderHandle"},
        {251, "DoorP2.P2BFrame4.P2Button4"},
        {281, "DoorP1.P1Frame.P1Tile6"},
        {362, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    const auto named = [](const ElementList& list, std::string_view prefix, int digits) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string number = (digits == 2 && i < 10 ? "0" : "") + std::to_string(i);
            if (list[i]->gameObject->name != std::string(prefix) + number) return false;
        }
        return true;
    };
    const std::tuple<const ElementList*, std::string_view, int, std::size_t> families[] = {
        {&Level::P1TileList, "DoorP1.P1Frame.P1Tile", 1, 9},
        {&Level::P2HighlightList, "DoorP2.P2Frame.P2Highlight", 1, 9},
        {&Level::P3TileList, "DoorP3.P3Frame.P3Tile", 2, 16},
        {&Level::I2CoinPickupList, "I2Pole0.I2CoinPickup", 1, 4},
        {&Level::P5CubeList, "P5Cube", 1, 4},
        {&Level::P5PosList, "P5Pos", 2, 12},
    };
    for (const auto& [list, prefix, digits, size] : families) {
        EXPECT_EQ(list->size(), size) << prefix;
        EXPECT_TRUE(named(*list, prefix, digits)) << prefix;
    }
    EXPECT_EQ(Level::P3ButtonList[4]->gameObject->name, "DoorP3.P3BFrame4.P3Button4");
    EXPECT_EQ(Level::I2SlotList[9]->gameObject->name, "I2Pole2.I2Slot09");
    EXPECT_EQ(Level::I2CoinPlacedList[15]->gameObject->name, "I2Pole3.I2CoinPlaced15");
    EXPECT_EQ(Level::P1TileList[6], Level::P1Tile6);
    EXPECT_EQ(Level::plankDebrisList, ElementList{Level::plankDebris1});
    EXPECT_EQ(Level::barrelList.size(), 9u);
    EXPECT_EQ(Level::zoomPList,
              (ElementList{Level::zoomP1, Level::zoomP2, Level::zoomP3, Level::zoomP4, Level::zoomP5}));
}

TEST(Level148, TheStartOpensEveryQuestAndLocksWhatTheStoryOpens) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, std::vector<std::string>(std::begin(Level::quests), std::end(Level::quests)));
    for (Element* locked : {Level::zoomPortal, Level::zoomBoat, Level::zoomI1Dock, Level::zoomI2Dock, Level::zoomP1Dock,
                            Level::zoomP2Room, Level::zoomP3, Level::zoomP4Dock, Level::zoomP5, Level::zoomSpinner,
                            Level::PortalKeyPickup, Level::note2, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->name;
    for (Element* hidden : {Level::PortalKeyPlaced, Level::BoatPaddlePlaced, Level::fish0Placed, Level::fish1Placed,
                            Level::fish2Placed, Level::fishingRodPlaced, Level::fish0Pickup, Level::I2CoinPickup0})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    for (std::size_t slot = 0; slot < 16; ++slot) EXPECT_EQ(Level::I2CoinPlacedList[slot]->visible, slot < 4) << slot;
    EXPECT_TRUE(Level::fish2Pickup->usable) << "a fish still in the water";
    EXPECT_TRUE(Level::boatSliderHandle->dragPriority);
    EXPECT_EQ(Level::BoatPaddlePlaced->repeatMode, RepeatMode::Repeat);
    EXPECT_EQ(Level::SpinnerHandle->axis, Vec3::up);
    EXPECT_FLOAT_EQ(Level::P3Tile12->animateMaterialTo, TileShade);
    // Cubes 1 and 0 stand in the first column, cube 2 in the second and cube 3 in the third.
    for (const auto& [cube, slot] : {std::pair{1, 0}, {0, 1}, {2, 4}, {3, 8}})
        EXPECT_EQ(BareLevel::where(Level::P5CubeList[std::size_t(cube)]), BareLevel::mark(slot)) << cube;
    EXPECT_FLOAT_EQ(Level::fishingRodXCurrent, 0.2f);
    EXPECT_FLOAT_EQ(Level::fishingRodYCurrent, 0.5f);
}

// The first frame sets the boat sailing forward and opens the crane's claws.
TEST(Level148, TheFirstFrameChoosesForwardAndOpensTheClaws) {
    BareLevel level;
    BareLevel::step();
    for (Element* started : {Level::boatForward, Level::P5GrabberL, Level::P5GrabberR})
        EXPECT_EQ(started->direction, 1) << started->name;
    BareLevel::run(1.1f);
    EXPECT_FLOAT_EQ(Level::boatForward->current, 1);
    EXPECT_FLOAT_EQ(Level::P5GrabberL->current, 1);
    BareLevel::tap(Level::boatBackward);
    EXPECT_EQ(Level::boatForward->direction, -3);
    EXPECT_EQ(Level::boatBackward->direction, 3);
    BareLevel::run(0.5f);
    BareLevel::tap(Level::boatBackward);
    EXPECT_EQ(Level::boatBackward->direction, 3) << "a button that is down stays down";
}

// Where a pulled lever sends the boat from each dock, and whether the way back is then held behind it.
TEST(Level148, TheLeverSendsTheBoatToTheNextDockItMayReach) {
    struct Case {
        int from;
        bool forward, bridgeRaised;
        int to;
        bool locks;
    };
    const Case cases[] = {
        {0, true, false, 1, true},   {1, true, false, 2, true},  {2, true, false, 2, false},
        {2, true, true, 3, true},    {2, false, false, 1, true}, {3, true, false, 5, true},
        {5, false, false, 3, true},  {5, true, false, 5, false}, {0, false, false, 0, false},
        {1, false, false, 0, false}, // home at once: the trip back leaves the way free
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "from " << test.from << (test.forward ? " forward" : " back"));
        BareLevel level;
        BareLevel::standOnTheBoat();
        BareLevel::placePaddle();
        Level::boatCurrentIndex = test.from;
        LevelBase::stateSet(Level::Boat, Level::boatDockCurrents[test.from]);
        LevelBase::stateSet(Level::SpinnerHandle, test.bridgeRaised ? 1 : 0);
        BareLevel::run(0.5f);
        if (!test.forward) BareLevel::tap(Level::boatBackward);
        BareLevel::run(0.5f);
        BareLevel::pullLever();
        EXPECT_EQ(Level::boatCurrentIndex, test.to);
        EXPECT_EQ(CameraControls::cameraStackLockIndex, test.locks ? 3 : 1);
    }
}

// The trip takes the boat a fifth of its path in about four and a half seconds, its paddle turning; on the way its
// lever, its buttons and every dock's way off are out of reach.
TEST(Level148, TheBoatSailsToItsDockAndOffersOnlyThatDocksWay) {
    BareLevel level;
    BareLevel::standOnTheBoat();
    BareLevel::step();
    EXPECT_TRUE(Level::zoomBoat->usable);
    BareLevel::pullLever();
    EXPECT_EQ(Level::boatCurrentIndex, 0) << "without the paddle the lever does nothing";
    BareLevel::run(0.7f);
    EXPECT_FLOAT_EQ(Level::boatSliderHandle->current, 0) << "it springs back once let go";

    BareLevel::placePaddle();
    EXPECT_TRUE(Level::BoatPaddlePlaced->visible);
    EXPECT_FALSE(Level::PaddleTarget->usable);
    BareLevel::run(1);
    BareLevel::pullLever();
    ASSERT_EQ(Level::boatCurrentIndex, 1);
    BareLevel::run(4);
    for (Element* unreachable :
         {Level::boatSliderHandle, Level::boatForward, Level::boatBackward, Level::zoomBoat, Level::zoomI1Dock})
        EXPECT_FALSE(unreachable->usable) << unreachable->name;
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::Boat->current, 0.2f);
    EXPECT_TRUE(Level::zoomI1Dock->usable);
    EXPECT_FALSE(Level::zoomBoat->usable);
    EXPECT_TRUE(Level::boatSliderHandle->usable);
    EXPECT_NEAR(Level::BoatPaddlePlaced->current, 0.4f, 1e-5f) << "seven turns over the whole path";
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3);
}

// The first trip's hint would otherwise play to the end of the level: the trip counts once the boat lies at the houses.
TEST(Level148, TheTripToTheHousesCountsOnArrival) {
    BareLevel level;
    BareLevel::standOnTheBoat();
    BareLevel::placePaddle();
    EXPECT_EQ(LevelBase::openQuests.front(), Quest::SailToDock2);
    BareLevel::run(1);
    BareLevel::sailOn();
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SailToDock2)) << "the island's dock is not the houses'";
    BareLevel::pullLever();
    BareLevel::run(4);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SailToDock2));
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SailToDock2));
    EXPECT_EQ(LevelBase::openQuests.front(), Quest::SolveHousePuzzle1_GetFishingRod);
}

// Each door opens on the last press of its run and on none before; its marker passes the cells that the run says.
TEST(Level148, EachHouseDoorOpensWhenItsCellsAreLit) {
    for (std::size_t door = 0; door < std::size(doorRuns); ++door) {
        SCOPED_TRACE(testing::Message() << "door " << door + 1);
        BareLevel level;
        const Level::HouseDoor house = doorRuns[door].house();
        const DoorRun::Phase& last = doorRuns[door].phases.back();
        DoorRun shortOfIt = doorRuns[door];
        shortOfIt.phases.back().buttons.pop_back();
        solveDoor(shortOfIt);
        EXPECT_FALSE(LevelBase::wasStamped(house.door));
        BareLevel::press(house, last.buttons.back());
        EXPECT_EQ(house.cells[std::size_t(last.marker)], last.cells.back());
        EXPECT_TRUE(LevelBase::wasStamped(house.door));
        EXPECT_TRUE(house.opens->usable);
        for (std::size_t cell = 0; cell < house.highlights.size(); ++cell)
            EXPECT_FLOAT_EQ(house.highlights[cell]->current, float(house.correct[cell])) << cell;
        EXPECT_EQ(LevelBase::isQuestOpen(Quest::SolveHousePuzzle2), door != 1);
        // The open door's panel is spent.
        BareLevel::tap(house.buttons[1]);
        EXPECT_EQ(house.buttons[1]->direction, -3);
    }
}

// A marker trades places with the plain tile beside it, both gliding between their cells and dipping into the door,
// the marker twice as deep; it lights the cell one row further, where there is one, after half a second.
TEST(Level148, AMarkerTradesPlacesWithThePlainTileBesideIt) {
    BareLevel level;
    const Level::HouseDoor house = Level::houseDoor1();
    BareLevel::tap(Level::P1Tile3);
    BareLevel::run(0.2f);
    EXPECT_FLOAT_EQ(Level::P1Tile3->current, 0) << "a plain tile is not selected";
    BareLevel::select(house, 6);
    BareLevel::run(0.2f);
    EXPECT_FLOAT_EQ(Level::P1Tile6->current, 1);
    BareLevel::tap(Level::P1Button1);
    EXPECT_EQ(Level::swap.swap1, Level::P1Tile6);
    EXPECT_EQ(Level::swap.swap2, Level::P1Tile3);
    EXPECT_EQ(Level::P1Button1->direction, 3);
    BareLevel::run(0.3f);
    EXPECT_LT(BareLevel::local(Level::P1Tile6).y, 0);
    EXPECT_NEAR(BareLevel::local(Level::P1Tile6).y, 2 * BareLevel::local(Level::P1Tile3).y, 1e-6f);
    EXPECT_FLOAT_EQ(Level::P1Highlight6->current, 0) << "it lights half a second after the press";
    BareLevel::run(0.6f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::local(Level::P1Tile6), (Vec3{3, 0, 0}));
    EXPECT_EQ(BareLevel::local(Level::P1Tile3), (Vec3{6, 0, 0}));
    EXPECT_FLOAT_EQ(Level::P1Highlight6->current, 1);
    EXPECT_FLOAT_EQ(Level::P1Button1->current, 0) << "the button came up again";
    EXPECT_FLOAT_EQ(Level::P1Tile6->current, 1) << "the marker stays selected";
}

// A move off the panel, into a lit cell or onto the other marker presses its button and changes nothing else; so does
// any move without a selected marker. The bottom row of the first doors has no row further to light.
TEST(Level148, BlockedMovesOnlyPressTheirButton) {
    BareLevel level;
    const Level::HouseDoor door1 = Level::houseDoor1();
    BareLevel::press(door1, 1);
    EXPECT_EQ(door1.cells[6], 6) << "no marker selected";
    BareLevel::select(door1, 6);
    for (const int offThePanel : {4, 2}) {
        BareLevel::tap(door1.buttons[std::size_t(offThePanel)]);
        EXPECT_EQ(door1.buttons[std::size_t(offThePanel)]->direction, 3);
        BareLevel::run(0.9f);
        EXPECT_EQ(door1.cells[6], 6);
    }
    BareLevel::press(door1, 3);
    EXPECT_EQ(door1.cells[6], 7);
    for (Element* cell : Level::P1HighlightList) EXPECT_FLOAT_EQ(cell->current, 0) << cell->name;
    BareLevel::press(door1, 2);
    BareLevel::press(door1, 1);
    EXPECT_EQ(door1.cells[6], 3);
    BareLevel::press(door1, 4);
    EXPECT_EQ(door1.cells[6], 3) << "the cell it left is lit";

    const Level::HouseDoor door3 = Level::houseDoor3();
    BareLevel::select(door3, 3);
    BareLevel::press(door3, 4);
    BareLevel::select(door3, 12);
    for (const int button : {1, 1, 3, 3}) BareLevel::press(door3, button);
    EXPECT_EQ(door3.cells[12], 6);
    BareLevel::press(door3, 3);
    EXPECT_EQ(door3.cells[12], 6) << "the other marker stands on the next cell";
    EXPECT_EQ(door3.cells[3], 7);
}

// While any tile of the level glides, and while a button of the door is down, no button of a door answers.
TEST(Level148, NoButtonAnswersWhileATileGlidesOrAButtonIsDown) {
    BareLevel level;
    const Level::HouseDoor door1 = Level::houseDoor1(), door2 = Level::houseDoor2();
    BareLevel::select(door1, 6);
    BareLevel::select(door2, 6);
    BareLevel::tap(door1.buttons[1]);
    BareLevel::tap(door2.buttons[1]);
    EXPECT_FALSE(LevelBase::wasStamped(door2.buttons[1])) << "not even pressed";
    BareLevel::run(0.2f);
    BareLevel::tap(door1.buttons[3]);
    EXPECT_FALSE(LevelBase::wasStamped(door1.buttons[3]));
    BareLevel::run(0.7f);
    EXPECT_EQ(door1.cells[6], 3);
    EXPECT_EQ(door2.cells[6], 6);
}

// The reset puts out every cell and brings the markers home, the third door's one after the other; its button stays
// down until the second is home. Plain tiles stay where the moves left them.
TEST(Level148, TheResetBringsTheMarkersHomeOneAfterTheOther) {
    BareLevel level;
    const Level::HouseDoor door1 = Level::houseDoor1();
    BareLevel::select(door1, 6);
    BareLevel::press(door1, 1);
    BareLevel::press(door1, 3);
    BareLevel::press(door1, 0);
    EXPECT_EQ(door1.cells[6], 6);
    EXPECT_EQ(door1.cells[4], 3) << "the plain tile that the marker passed stays";
    EXPECT_EQ(door1.cells[3], 4);
    for (Element* cell : Level::P1HighlightList) EXPECT_FLOAT_EQ(cell->current, 0) << cell->name;
    EXPECT_FLOAT_EQ(Level::P1Tile6->current, 1) << "still selected";

    const Level::HouseDoor door3 = Level::houseDoor3();
    BareLevel::select(door3, 3);
    BareLevel::press(door3, 4);
    BareLevel::select(door3, 12);
    BareLevel::press(door3, 1);
    BareLevel::tap(Level::P3Button0);
    EXPECT_EQ(Level::swap.swap1, Level::P3Tile03);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::P3Button0->current, 1);
    EXPECT_EQ(door3.cells[12], 8) << "the second waits for the first";
    BareLevel::run(0.2f);
    EXPECT_EQ(Level::swap.swap1, Level::P3Tile12);
    EXPECT_EQ(door3.cells[12], 12);
    BareLevel::run(0.8f);
    EXPECT_EQ(door3.cells[3], 3);
    EXPECT_FLOAT_EQ(Level::P3Button0->current, 0);
    EXPECT_FALSE(Level::swap.isExchanging());
}

// The bridge follows the spinner both ways; let go, the spinner settles at the nearer end, and raised the first time
// it closes its quest.
TEST(Level148, TheSpinnerRaisesTheBridge) {
    BareLevel level;
    Element* spinner = Level::SpinnerHandle;
    spinner->focused = true;
    LevelBase::stateSet(spinner, 0.7f);
    BareLevel::step();
    EXPECT_FLOAT_EQ(Level::drawbridge->current, 0.7f);
    LevelBase::stateSet(spinner, 0.4f);
    BareLevel::step();
    EXPECT_FLOAT_EQ(Level::drawbridge->current, 0.4f) << "turned back, it lowers the bridge";
    spinner->focused = false;
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(spinner->current, 0);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveHousePuzzle3_RaiseBridge));
    LevelBase::stateSet(spinner, 0.6f);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(spinner->current, 1);
    EXPECT_FLOAT_EQ(Level::drawbridge->current, 1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveHousePuzzle3_RaiseBridge));
}

// What a cast at each aim brings in: a fish still in the water, the third page while it is there, or only a ripple.
TEST(Level148, ACastCatchesWhatTheRodAimsAt) {
    struct Case {
        Vec2 aim;
        int fish;
        bool page;
    };
    const Case cases[] = {
        {{0.2f, 0.5f}, -1, false}, {{0.9f, 0.2f}, 0, false},   {{0.9f, 0.7f}, 1, false},
        {{0.15f, 0.9f}, 2, false}, {{0.45f, 0.05f}, -1, true}, {{0.6f, 0.5f}, -1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.aim.x << ", " << test.aim.y);
        BareLevel level;
        BareLevel::placeRod();
        BareLevel::castAt(test.aim);
        EXPECT_TRUE(LevelBase::wasStamped(Level::Circle)) << "the float always lands";
        const Element* pickups[] = {Level::fish0Pickup, Level::fish1Pickup, Level::fish2Pickup};
        for (int fish = 0; fish < 3; ++fish) {
            EXPECT_EQ(pickups[fish]->usable, fish != test.fish) << fish;
            EXPECT_EQ(level.ripples[std::size_t(fish)]->active(), fish != test.fish) << fish;
        }
        EXPECT_EQ(BareLevel::inventoryCount(), test.fish >= 0 ? 1 : 0);
        EXPECT_EQ(CameraControls::activeNote == Level::note3, test.page);
        EXPECT_TRUE(Level::fishingHandle->usable) << "back at rest, it may be pulled again";
    }
}

TEST(Level148, TheLastFishCaughtClosesItsQuestAndAFullHandLeavesOneInTheWater) {
    BareLevel level;
    BareLevel::placeRod();
    for (int coin = 0; coin < CameraControls::InventorySize; ++coin) ASSERT_TRUE(CameraControls::takeItem(Items::Coin));
    BareLevel::castAt({0.88f, 0.21f});
    EXPECT_TRUE(Level::fish0Pickup->usable);
    EXPECT_TRUE(level.ripples[0]->active());
    CameraControls::selectedItemIndex = 0;
    CameraControls::removeUsedItem();
    BareLevel::castAt({0.88f, 0.21f});
    EXPECT_FALSE(Level::fish0Pickup->usable);
    BareLevel::castAt({0.94f, 0.65f});
    EXPECT_TRUE(Level::fish1Pickup->usable) << "the hand is full again";
    for (int slot : {1, 2}) {
        CameraControls::selectedItemIndex = slot;
        CameraControls::removeUsedItem();
    }
    BareLevel::castAt({0.94f, 0.65f});
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::GetAllFishParts));
    BareLevel::castAt({0.1f, 0.93f});
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetAllFishParts));
}

// The buttons aim the rod a whole axis a second and stop at its ends, but only with the rod on its stand; without it
// they still go down and the handle can still be pulled, casting nothing.
TEST(Level148, TheButtonsAimTheRodOnceItIsOnItsStand) {
    BareLevel level;
    Level::fishingRight->focused = true;
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::fishingRight->current, 1);
    EXPECT_FLOAT_EQ(Level::fishingRodXCurrent, 0.2f);
    Level::fishingRight->focused = false;
    BareLevel::pullFishingHandle();
    EXPECT_FALSE(LevelBase::wasStamped(Level::Circle));
    EXPECT_TRUE(Level::fishingHandle->usable);

    BareLevel::placeRod();
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SailToDock1_PlaceFishingRod));
    Level::fishingRight->focused = Level::fishingUp->focused = true;
    BareLevel::run(0.25f);
    EXPECT_NEAR(Level::fishingRodXCurrent, 0.45f, 1e-5f);
    EXPECT_NEAR(Level::fishingRodYCurrent, 0.75f, 1e-5f);
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::fishingRodXCurrent, 1);
    EXPECT_FLOAT_EQ(Level::fishingRodYCurrent, 1);
    Level::fishingRight->focused = Level::fishingUp->focused = false;
    BareLevel::run(0.4f);
    EXPECT_FLOAT_EQ(Level::fishingRight->current, 0);
}

// The float lies off its rest by the aim, across the water against its right axis and out along its up axis.
TEST(Level148, TheFloatFollowsTheAim) {
    EXPECT_EQ(Level::floatAt({0.2f, 0.2f}, Vec3::right, Vec3::up), Level::FloatRest);
    const Vec3 cast = Level::floatAt({0.7f, 0.45f}, Vec3::right, Vec3::forward);
    EXPECT_NEAR(cast.x, 381.7f - 30, 1e-3f);
    EXPECT_NEAR(cast.y, 6.3f, 1e-3f);
    EXPECT_NEAR(cast.z, -440.0f + 40, 1e-3f);

    BareLevel level;
    Level::fishingRodXCurrent = 0.7f;
    BareLevel::step();
    EXPECT_EQ(BareLevel::local(Level::Circle), Level::floatAt({0.7f, 0.5f}, Vec3::right, Vec3::up));
}

TEST(Level148, ThePlankGivesWayToTheSecondPageAtATouch) {
    BareLevel level;
    Level::note2Plank->focused = true;
    BareLevel::step();
    Level::note2Plank->focused = false;
    EXPECT_EQ(Level::note2Plank->direction, 2);
    EXPECT_FALSE(Level::note2Plank->usable);
    EXPECT_TRUE(Level::note2->usable);
}

// The fish go onto the fourth door in any order; only the third opens it, and the way to the crane.
TEST(Level148, TheThirdFishOpensTheFourthDoor) {
    for (const std::array<Items, 3>& order :
         {std::array{Items::Fish0, Items::Fish1, Items::Fish2}, std::array{Items::Fish2, Items::Fish0, Items::Fish1}}) {
        BareLevel level;
        for (Items fish : order) ASSERT_TRUE(CameraControls::takeItem(fish));
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_FALSE(LevelBase::wasStamped(Level::DoorP4)) << i;
            EXPECT_FALSE(Level::zoomP5->usable) << i;
            BareLevel::use(order[i], Level::P4Frame);
        }
        EXPECT_TRUE(Level::fish0Placed->visible && Level::fish1Placed->visible && Level::fish2Placed->visible);
        EXPECT_TRUE(LevelBase::wasStamped(Level::DoorP4));
        EXPECT_TRUE(Level::zoomP5->usable);
        EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SailToDock3_PlaceFishParts));
        EXPECT_EQ(BareLevel::inventoryCount(), 0);
    }
}

// The run of presses that sorts the cubes into the middle column; the key's door opens as the trolley brings the top
// cube over that column, the stack counting as finished while the crane holds its last cube over it, and the portal's
// quest stays for the coins.
TEST(Level148, TheCraneSortsTheCubesAndFreesTheKey) {
    BareLevel level;
    finishTheMiddleStack();
    EXPECT_EQ(Level::boxesPuzzleCurrent, (std::array<int, 12>{-1, -1, -1, -1, 0, 2, 3, 1, -1, -1, -1, -1}));
    EXPECT_EQ(Level::boxesPuzzlePickedCubeIndex, Level::NoCube);
    EXPECT_TRUE(LevelBase::wasStamped(Level::P5Door));
    EXPECT_EQ(Level::P5Door->delay, 0.5f);
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SailToDock4_SolvePortalPuzzle));
    EXPECT_FLOAT_EQ(Level::P5Grabber->current, 0);
    EXPECT_FLOAT_EQ(Level::P5GrabberL->current, 1);
    BareLevel::tap(Level::PortalKeyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBoxesPuzzle_GetPortalKey));
}

TEST(Level148, TheStackCountsAsFinishedWithItsTopCubeHeldOverIt) {
    BareLevel level;
    BareLevel::run(1.2f);
    Level::boxesPuzzleCurrent = {1, -1, -1, -1, 0, 2, 3, -1, -1, -1, -1, -1};
    BareLevel::pressCrane(Level::P5Grab);
    ASSERT_EQ(Level::boxesPuzzlePickedCubeIndex, 1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::P5Door));
    BareLevel::tap(Level::P5Right);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::P5Door));
}

// A grab goes as deep as the slot lies, closes the claws on the top cube and carries it; a second grab lays it on top
// of another column, where it stays.
TEST(Level148, TheGrabberCarriesACubeAndLeavesItWhereItPutsIt) {
    BareLevel level;
    BareLevel::run(1.2f);
    Level::P5Grabber->gameObject->setPosition({5, 5, 5});
    BareLevel::tap(Level::P5Grab);
    EXPECT_FLOAT_EQ(Level::P5Grabber->max, 0.6666f) << "the top cube of the first column lies second from the bottom";
    EXPECT_EQ(Level::boxesPuzzlePickedCubeIndex, 0);
    BareLevel::run(0.7f);
    EXPECT_FLOAT_EQ(Level::P5Grabber->current, 0.6666f);
    EXPECT_EQ(BareLevel::where(Level::P5Cube0), BareLevel::mark(1)) << "not before the claws have closed";
    EXPECT_NEAR(Level::P5Rope->gameObject->localScale().z, 1 + 0.6666f * 8.5f, 1e-5f);
    BareLevel::run(2.3f);
    EXPECT_FLOAT_EQ(Level::P5GrabberL->current, 0);
    EXPECT_FLOAT_EQ(Level::P5Grabber->current, 0);
    EXPECT_EQ(BareLevel::where(Level::P5Cube0), (Vec3{5, 5, 5}));

    BareLevel::pressCrane(Level::P5Right);
    BareLevel::pressCrane(Level::P5Right);
    EXPECT_FLOAT_EQ(Level::P5Top->current, 1);
    Level::P5Grabber->gameObject->setPosition({6, 6, 6});
    BareLevel::tap(Level::P5Grab);
    EXPECT_EQ(Level::boxesPuzzleCurrent[9], 0) << "it counts on its slot at once";
    EXPECT_FLOAT_EQ(Level::P5Grabber->max, 0.6666f);
    BareLevel::run(0.8f);
    EXPECT_EQ(Level::boxesPuzzlePickedCubeIndex, Level::NoCube);
    Level::P5Grabber->gameObject->setPosition({7, 7, 7});
    BareLevel::run(2);
    EXPECT_EQ(BareLevel::where(Level::P5Cube0), (Vec3{6, 6, 6}));
    EXPECT_FLOAT_EQ(Level::P5Grabber->max, 1);
}

// Over an empty column the grabber goes all the way down and comes up empty; the trolley stops at the ends; and no
// button answers while the grabber is away or another button is down.
TEST(Level148, TheCraneAnswersOnlyWhenIdleAndStopsAtItsEnds) {
    BareLevel level;
    BareLevel::run(1.2f);
    BareLevel::pressCrane(Level::P5Left);
    EXPECT_EQ(Level::P5Left->direction, -3) << "it went down and came up";
    EXPECT_FLOAT_EQ(Level::grabberXCurrent, 0);
    Level::boxesPuzzleCurrent[4] = Level::NoCube;
    Level::boxesPuzzleCurrent[8] = 2;
    Level::boxesPuzzleCurrent[9] = 3;
    BareLevel::pressCrane(Level::P5Right);
    BareLevel::tap(Level::P5Grab);
    EXPECT_FLOAT_EQ(Level::P5Grabber->max, 1);
    BareLevel::run(0.5f);
    BareLevel::tap(Level::P5Right);
    EXPECT_FLOAT_EQ(Level::grabberXCurrent, 0.5f) << "the grabber is away";
    BareLevel::run(2.5f);
    EXPECT_FLOAT_EQ(Level::P5Grabber->current, 0);
    EXPECT_EQ(Level::boxesPuzzlePickedCubeIndex, Level::NoCube);
    EXPECT_FLOAT_EQ(Level::P5GrabberL->current, 1);

    BareLevel::tap(Level::P5Right);
    BareLevel::step();
    BareLevel::tap(Level::P5Left);
    EXPECT_EQ(Level::P5Left->direction, -3) << "another is down";
    EXPECT_FLOAT_EQ(Level::grabberXCurrent, 1);
    BareLevel::run(1);
    BareLevel::pressCrane(Level::P5Right);
    EXPECT_FLOAT_EQ(Level::grabberXCurrent, 1) << "the end of the beam";
    EXPECT_EQ(Level::P5Right->direction, -3) << "it went down and came up";
}

// A pole reaches its slots only at its far end; let go half way it settles at the nearer end at 0.6 a second.
TEST(Level148, APolesSlotsAnswerOnlyAtItsFarEnd) {
    BareLevel level;
    BareLevel::step();
    EXPECT_FALSE(Level::I2Slot00->usable);
    BareLevel::drag(Level::I2Pole0Handle, {0, 0.4f / -0.3f});
    BareLevel::step();
    EXPECT_NEAR(Level::I2Pole0->current, 0.4f - 0.01f, 1e-5f);
    BareLevel::run(0.7f);
    EXPECT_FLOAT_EQ(Level::I2Pole0->current, 0);
    BareLevel::movePole(0, 0.6f);
    EXPECT_FLOAT_EQ(Level::I2Pole0->current, 1);
    for (std::size_t slot = 0; slot < 16; ++slot) EXPECT_EQ(Level::I2SlotList[slot]->usable, slot < 4) << slot;
}

// One coin on each pole, on its wanted slot, brings the portal's island in a second later; before that nothing
// happens, and a full hand leaves a coin where it is.
TEST(Level148, TheCoinsOnTheirSlotsBringThePortalIn) {
    BareLevel level;
    for (int pole = 0; pole < 4; ++pole) BareLevel::movePole(pole, 1);
    BareLevel::tap(Level::I2Slot03);
    EXPECT_EQ(CameraControls::inventory[0]->itemId, int(Items::Coin));
    EXPECT_FALSE(Level::I2CoinPlaced03->visible);
    EXPECT_EQ(Level::portalPuzzleCurrent[3], 0);
    // Another coin of the same pole goes into the slot without the pole moving.
    BareLevel::moveCoin(0, 3);
    EXPECT_EQ(Level::portalPuzzleCurrent[0], 0);
    EXPECT_EQ(Level::portalPuzzleCurrent[3], 1);
    EXPECT_TRUE(Level::I2CoinPlaced03->visible);
    EXPECT_EQ(BareLevel::inventoryCount(), 1) << "each coin is an item of its own";
    BareLevel::use(Items::Coin, Level::I2Slot05);
    BareLevel::moveCoin(1, 10);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::portalPlatform));

    for (int coin = 0; coin < CameraControls::InventorySize; ++coin) ASSERT_TRUE(CameraControls::takeItem(Items::Coin));
    BareLevel::tap(Level::I2Slot10);
    EXPECT_EQ(Level::portalPuzzleCurrent[10], 1) << "no room in the hand";
    EXPECT_TRUE(Level::I2CoinPlaced10->visible);
    for (int slot = 0; slot < CameraControls::InventorySize; ++slot) {
        CameraControls::selectedItemIndex = slot;
        CameraControls::removeUsedItem();
    }

    BareLevel::moveCoin(2, 12);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalPlatform));
    EXPECT_EQ(Level::portalPlatform->delay, 1);
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SailToDock4_SolvePortalPuzzle));
}

TEST(Level148, TheKeyLightsThePortalInTheSameTap) {
    BareLevel level;
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    Level::Portal->usable = false;
    ASSERT_TRUE(CameraControls::takeItem(Items::PortalKey));
    BareLevel::use(Items::PortalKey, Level::P4Frame);
    EXPECT_TRUE(CameraControls::inventory[0].has_value());
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    BareLevel::expectThePortalLitByItsKey();
}

// Played through its rules, the level closes its quests in the order of their hints, and none is left open.
TEST(Level148, TheQuestsCloseInTheOrderOfTheirHints) {
    BareLevel level;
    std::size_t next = 0;
    const auto closed = [&next](std::string_view quest) {
        ASSERT_EQ(Level::quests[next], quest);
        ++next;
        if (next < std::size(Level::quests)) {
            EXPECT_EQ(LevelBase::openQuests.front(), Level::quests[next]);
        }
    };
    BareLevel::standOnTheBoat();
    BareLevel::tap(Level::BoatPaddlePickup);
    BareLevel::use(Items::BoatPaddle, Level::PaddleTarget);
    closed(Quest::GetBoatPaddle_PlaceBoatPaddle);
    BareLevel::run(1);
    BareLevel::sailOn();
    BareLevel::sailOn();
    ASSERT_EQ(Level::boatCurrentIndex, Level::HousesDock);
    closed(Quest::SailToDock2);
    solveDoor(doorRuns[0]);
    BareLevel::tap(Level::fishingRodPickup);
    closed(Quest::SolveHousePuzzle1_GetFishingRod);
    solveDoor(doorRuns[1]);
    closed(Quest::SolveHousePuzzle2);
    solveDoor(doorRuns[2]);
    ASSERT_TRUE(Level::zoomSpinner->usable);
    LevelBase::stateSet(Level::SpinnerHandle, 0.8f);
    BareLevel::run(0.5f);
    closed(Quest::SolveHousePuzzle3_RaiseBridge);
    BareLevel::use(Items::Rod, Level::fishingRodTarget);
    closed(Quest::SailToDock1_PlaceFishingRod);
    for (const Vec2 aim : {Vec2{0.88f, 0.21f}, Vec2{0.94f, 0.65f}, Vec2{0.1f, 0.93f}}) BareLevel::castAt(aim);
    closed(Quest::GetAllFishParts);
    for (Items fish : {Items::Fish0, Items::Fish1, Items::Fish2}) BareLevel::use(fish, Level::P4Frame);
    closed(Quest::SailToDock3_PlaceFishParts);
    finishTheMiddleStack();
    BareLevel::tap(Level::PortalKeyPickup);
    closed(Quest::SolveBoxesPuzzle_GetPortalKey);
    for (int pole = 0; pole < 4; ++pole) BareLevel::movePole(pole, 1);
    for (const auto& [from, to] : {std::pair{0, 5}, {1, 10}, {2, 12}}) BareLevel::moveCoin(from, to);
    BareLevel::step();
    closed(Quest::SailToDock4_SolvePortalPuzzle);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    closed(Quest::PlacePortalKey);
    EXPECT_TRUE(LevelBase::openQuests.empty());
}

// A save right after the start restores the start; the exchange and the trip under way go on after a restore, the
// way back stays held behind the boat, and each cube stands on its slot again.
TEST(Level148, ARestoreGoesOnWhereThePlayWas) {
    Bytes start;
    {
        BareLevel level;
        start = BareLevel::writtenBlock();
    }
    EXPECT_EQ(start.size(), 332u);
    {
        BareLevel level;
        Level::boatCurrentIndex = 3;
        Level::portalPuzzleCurrent.fill(0);
        Level::grabberXCurrent = 1;
        Level::fishingRodXCurrent = 0.9f;
        BareLevel::readBlock(start);
        EXPECT_EQ(Level::boatCurrentIndex, 0);
        EXPECT_EQ(Level::portalPuzzleCurrent[2], 1);
        EXPECT_FLOAT_EQ(Level::grabberXCurrent, 0);
        EXPECT_FLOAT_EQ(Level::fishingRodXCurrent, 0.2f);
        EXPECT_EQ(BareLevel::writtenBlock(), start);
    }

    Bytes saved;
    float boatAt = 0;
    {
        BareLevel level;
        BareLevel::standOnTheBoat();
        BareLevel::placePaddle();
        BareLevel::run(1.2f); // the claws open
        for (Element* button : {Level::P5Right, Level::P5Grab, Level::P5Right, Level::P5Grab})
            BareLevel::pressCrane(button);
        BareLevel::pullLever();
        BareLevel::run(1);
        BareLevel::select(Level::houseDoor2(), 6);
        BareLevel::tap(Level::P2Button1);
        BareLevel::tap(Level::P5Grab); // cube 2 taken off the third column, the claws not yet closed on it
        BareLevel::run(0.2f);
        boatAt = Level::Boat->current;
        saved = BareLevel::writtenBlock();
        ASSERT_EQ(CameraControls::cameraStackLockIndex, 3);
    }
    BareLevel level;
    LevelBase::stateSet(Level::Boat, boatAt); // the controller's part of the save
    BareLevel::standOnTheBoat();
    BareLevel::readBlock(saved);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3);
    EXPECT_EQ(Level::swap.swap1, Level::P2Tile6);
    EXPECT_EQ(Level::swap.swap2, Level::P2Tile3);
    EXPECT_EQ(Level::doorPuzzleCurrent2[6], 3);
    EXPECT_EQ(Level::boatCurrentIndex, 1);
    EXPECT_FLOAT_EQ(Level::grabberXCurrent, 1);
    EXPECT_EQ(Level::boxesPuzzlePickedCubeIndex, 2);
    EXPECT_EQ(Level::boxesPuzzleCurrent, (std::array<int, 12>{1, 0, -1, -1, -1, -1, -1, -1, 3, -1, -1, -1}));
    // The cubes are no elements: restored, each stands on its slot, the one being taken where it was taken from.
    for (const auto& [cube, slot] : {std::pair{1, 0}, {0, 1}, {3, 8}, {2, 9}})
        EXPECT_EQ(BareLevel::where(Level::P5CubeList[std::size_t(cube)]), BareLevel::mark(slot)) << cube;
    // A fish caught before the save has left the water still, which the controller's part of the save tells.
    Level::fish1Pickup->usable = false;
    BareLevel::run(0.5f);
    EXPECT_FALSE(level.ripples[1]->active());
    EXPECT_TRUE(level.ripples[0]->active());
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::local(Level::P2Tile6), (Vec3{3, 0, 0}));
    EXPECT_EQ(BareLevel::local(Level::P2Tile3), (Vec3{6, 0, 0}));
    BareLevel::run(4);
    EXPECT_FLOAT_EQ(Level::Boat->current, 0.2f);
    EXPECT_TRUE(Level::zoomI1Dock->usable);
}

// Counts, places and values that play cannot have written are refused.
TEST(Level148, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t Coins = 4, Swap = Coins + 4 + 16 * 4, View = Swap + 4 + 4 + 12 + 12 + 4;
    constexpr std::size_t Door1 = View + 4, Door3 = Door1 + 2 * (4 + 9 * 4), Crane = Door3 + 4 + 16 * 4;
    constexpr std::size_t Cubes = Crane + 4, Held = Cubes + 4 + 12 * 4, Rod = Held + 4, Lock = Rod + 8;
    ASSERT_EQ(sound.size(), Lock + 4);
    // The first empty place of the element table stands for none.
    EXPECT_EQ(withValueAt(sound, View, CameraControls::elementCount), sound);
    const int note1 = CameraControls::elementCount - 1, tile = 281;
    const Bytes damaged[] = {
        withValueAt(sound, 0, 6),
        withValueAt(sound, 0, -1),
        withValueAt(sound, Coins, 17),
        withValueAt(sound, Coins + 4, 2),
        withValueAt(sound, Swap, note1),
        withValueAt(sound, Swap, tile), // a tile waiting with no partner
        withValueAt(sound, View, 0),    // the view of a pick
        withValueAt(sound, Door1 + 4, 8),
        withValueAt(sound, Door1 + 4, 9),
        withValueAt(sound, Crane, 0.25f),
        withValueAt(sound, Cubes + 4, 4),
        withValueAt(sound, Cubes + 4 * 3, 1),                                 // cube 1 on two slots
        withValueAt(sound, Cubes + 4 * 2, -1),                                // cube 0 gone, and not held
        withValueAt(withValueAt(sound, Cubes + 4 * 2, -1), Cubes + 4 * 3, 0), // cube 0 over an empty slot
        withValueAt(sound, Held, 4),
        withValueAt(sound, Rod, 1.5f),
        withValueAt(sound, Rod + 4, std::numeric_limits<float>::quiet_NaN()),
        withValueAt(sound, Lock, 101),
        Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;

    // Cube 0 held, off every slot, is what a grab leaves, and loads.
    BareLevel::readBlock(withValueAt(withValueAt(sound, Cubes + 4 * 2, -1), Held, 0));
    EXPECT_EQ(Level::boxesPuzzlePickedCubeIndex, 0);
}

} // namespace
} // namespace tolvane
