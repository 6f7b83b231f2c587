#include "levels/episode5/143/Level143.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace tolvane {
namespace {

using Level = Level143;
using Items = Level143::Items;
using Quest = Level143::Quest;

/// The level's elements as its start leaves them, each on an object of its own: plate k of the door's panel at
/// (k, 0, 0), plate k of the shape panel at (k, 10, 0), so that the place on which a plate stands can be read from
/// where it stands; the portal's effect dark; the player in the first view.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        for (std::size_t k = 0; k < Level::PlatesPerPanel; ++k) {
            Level::PuzzlePlate_List[k]->gameObject->setLocalPosition(place(DoorPanel, int(k)));
            Level::ShapePlate_List[k]->gameObject->setLocalPosition(place(ShapePanel, int(k)));
        }
        LevelBase::portalParticles = &SceneObject::create("effect");
        LevelBase::portalParticles->setActive(false);
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static constexpr int DoorPanel = 0, ShapePanel = 1;
    static Vec3 place(int panel, int k) { return {float(k), 10.0f * float(panel), 0}; }
    static Vec3 where(const Element* element) { return element->gameObject->localPosition(); }

    /// Drags a column to a stop of the five and lets it settle there.
    static void setColumn(Element* column, int stop) {
        drag(column, {0, (float(stop) / 4 - column->commited) / Level::ColumnGain});
        run(1);
    }
    static void setColumns(std::span<const int> code) {
        for (std::size_t i = 0; i < code.size(); ++i) setColumn(Level::Column_List[i], code[i]);
    }
    /// Picks the first plate and sends it to the second, and lets them arrive.
    static void swapPlates(Element* picked, Element* partner) {
        tap(picked);
        tap(partner);
        run(0.6f);
    }
    /// Drags both locks open and the lid up by its handle.
    static void openTheChest() {
        drag(Level::ChestLock1, {0.6f, 0});
        drag(Level::ChestLock2, {-0.6f, 0});
        run(1);
        drag(Level::ChestHandle, {0, -1.5f});
        run(1);
    }
    static void takeItem(Element* pickup) {
        pickup->usable = true;
        tap(pickup);
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level143, TheBindingsKeepTheOrderOfTheSaveAndThePlatesRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 195u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "keyPickupBase"},
        {19, "TableColumns.Frame_0.Column_0"},
        {31, "Circle.001.SignTemple"},
        {94, "TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_0"},
        {107, "Portal.PortalKeyTarget"},
        {121, "DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_1"},
        {194, "keyPickup"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    EXPECT_EQ(Level::bindings[31].field, &Level::SignTemple) << "named after its last part, past the dotted root";
    EXPECT_EQ(Level::bindings[32].field, &Level::SignPortal);
    for (int i = 0; i < Level::PlatesPerPanel; ++i) {
        const std::string number = std::to_string(i);
        EXPECT_EQ(Level::PuzzlePlate_List[std::size_t(i)]->gameObject->name,
                  "DoorFooter2.Door2B.PuzzlePanel.PuzzlePlate_" + number);
        EXPECT_EQ(Level::ShapePlate_List[std::size_t(i)]->gameObject->name,
                  "TempleR.TempleHiddenDoor.ShapePanel.ShapePlate_" + number);
    }
    EXPECT_EQ(Level::Column_List, (ElementList{Level::Column_0, Level::Column_1, Level::Column_2, Level::Column_3}));
    EXPECT_EQ(Level::PalmStoneLeafList,
              (ElementList{Level::PalmStoneLeaf0, Level::PalmStoneLeaf1, Level::PalmStoneLeaf2}));
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::barrelList.size(), 8u);
    EXPECT_EQ(Level::barrel24_List, (ElementList{Level::barrel24_0, Level::barrel24_7}));
}

TEST(Level143, TheStartOpensEveryQuestAndLocksWhatTheStoryOpens) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    EXPECT_EQ(CameraControls::getNextQuest(), Quest::SolveChest_GetRope) << "the first hint is the chest's";
    for (const Element* locked : {Level::zoomTempleIn, Level::RopeBaseTarget, Level::zoomSecretBeach, Level::keyPickup,
                                  Level::RopePickUp, Level::ChestHandle, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->name;
    for (const Element* hidden : {Level::keyPlaced, Level::RopePlaced}) EXPECT_FALSE(hidden->visible) << hidden->name;
    for (std::size_t k = 0; k < Level::PlatesPerPanel; ++k) {
        const Element* door = Level::PuzzlePlate_List[k];
        const Element* shape = Level::ShapePlate_List[k];
        EXPECT_FALSE(door->usable) << k;
        EXPECT_TRUE(shape->usable) << k;
        EXPECT_EQ(door->animateMaterialTo, Level::doorPuzzleValues[k] != 0 ? -0.6f : 0) << k;
        EXPECT_EQ(shape->animateMaterialTo, Level::hiddenDoorPuzzleValues[k] != 0 ? -0.6f : 0) << k;
    }
    EXPECT_FALSE(Level::doorPanel().solved());
    EXPECT_FALSE(Level::shapePanel().solved());
}

// Half a second in, the view walks down to the beach and going back stops there; a player who has already left the
// first view keeps the way they took, and the move never comes later.
TEST(Level143, TheOpeningMoveWalksToTheBeachOnlyFromTheFirstView) {
    for (const bool stayed : {true, false}) {
        SCOPED_TRACE(stayed ? "stayed" : "left");
        BareLevel level;
        LevelTime::time = 0.4f;
        if (!stayed) BareLevel::standIn(Level::camBeach2);
        BareLevel::step();
        EXPECT_FALSE(CameraControls::cameraSignalPush.has_value());
        EXPECT_FALSE(Level::startCameraMovementDone);
        LevelTime::time = 0.49f;
        BareLevel::step();
        EXPECT_TRUE(Level::startCameraMovementDone);
        ASSERT_EQ(CameraControls::cameraSignalPush.has_value(), stayed);
        EXPECT_EQ(CameraControls::cameraStackLockIndex, stayed ? 2 : 1);
        if (stayed) continue;
        BareLevel::standIn(Level::camMain);
        BareLevel::run(1);
        EXPECT_FALSE(CameraControls::cameraSignalPush.has_value()) << "skipped for good";
    }
}

// The save does not hold the lock of the camera stack, and the core starts with none, so a restored level let the
// back button climb to the first view, from which no way leads on. The restored stack shows that the opening move
// took place, and the lock is set again from it.
TEST(Level143, ARestoredLevelStopsTheWayBackAtTheBeachAgain) {
    const BareLevel::OpeningRestore cases[] = {
        {"at the beach", true, {&Level::camMain, &Level::camBeach1}, 2},
        {"further on", true, {&Level::camMain, &Level::camBeach1, &Level::camBeach2, &Level::camChest}, 2},
        {"the move skipped", true, {&Level::camMain, &Level::camBeach2}, 1},
        {"before the move", false, {&Level::camMain}, 1},
    };
    BareLevel::expectTheOpeningLockedAgain<BareLevel>(cases);
}

// A lock let go short of its catch slides back; one pushed past it runs open by itself, held or not, and takes no more
// drags. The second lock slides the other way.
TEST(Level143, AChestLockPushedPastItsCatchOpensByItself) {
    BareLevel level;
    BareLevel::drag(Level::ChestLock1, {0.3f / 0.8f, 0});
    BareLevel::drag(Level::ChestLock2, {-0.3f / 0.8f, 0});
    EXPECT_NEAR(Level::ChestLock2->commited, 0.3f, 1e-6f);
    BareLevel::run(1);
    for (const Element* lock : {Level::ChestLock1, Level::ChestLock2}) {
        EXPECT_FLOAT_EQ(lock->current, 0) << lock->name;
        EXPECT_FALSE(LevelBase::wasStamped(lock)) << lock->name;
    }

    // Held past the catch, without letting go.
    Level::ChestLock1->focused = true;
    CameraControls::difference = {0.45f / 0.8f, 0, 0};
    Level::onDrag(InteractionEventType::Drag);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::ChestLock1));
    CameraControls::difference = {};
    Level::onDrag(InteractionEventType::DragEnd);
    Level::ChestLock1->focused = false;
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::ChestLock1->current, 1);
    EXPECT_FALSE(Level::ChestHandle->usable) << "one lock is not both";
    BareLevel::drag(Level::ChestLock1, {-1, 0});
    EXPECT_FLOAT_EQ(Level::ChestLock1->current, 1);
}

// With both locks open the handle answers; a lid let go above half way rises open and frees the rope, at half way or
// below it falls shut, and the rope cannot be taken while it is down.
TEST(Level143, TheLidOpensOnTheRopeOnceBothLocksAreOpen) {
    BareLevel level;
    BareLevel::drag(Level::ChestLock1, {0.6f, 0});
    BareLevel::drag(Level::ChestLock2, {-0.6f, 0});
    BareLevel::run(1);
    ASSERT_TRUE(Level::ChestHandle->usable);

    BareLevel::drag(Level::ChestHandle, {0, -0.45f / 0.6f});
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::ChestTop->current, 0);
    EXPECT_FALSE(Level::RopePickUp->usable);
    BareLevel::drag(Level::ChestHandle, {0, -0.55f / 0.6f});
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(Level::ChestTop->current, 1);
    EXPECT_TRUE(Level::RopePickUp->usable);
    BareLevel::tap(Level::RopePickUp);
    EXPECT_FALSE(Level::RopePickUp->visible);
    EXPECT_EQ(CameraControls::inventory[0]->itemId, int(Items::Rope));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveChest_GetRope));

    BareLevel::drag(Level::ChestHandle, {0, 1.5f});
    BareLevel::run(0.1f);
    EXPECT_FALSE(Level::RopePickUp->usable) << "the lid let down again";
}

// Each code acts once, and both can be set one after the other; the key's code also shows its locks springing open.
TEST(Level143, TheColumnsFreeTheKeyAndTheThirdPageByTheirTwoCodes) {
    BareLevel level;
    BareLevel::setColumns(std::array{1, 2, 3, 3});
    EXPECT_FALSE(LevelBase::wasStamped(Level::keyPickupLock0));
    EXPECT_FALSE(controller::isCloseUpRequested());

    BareLevel::setColumn(Level::Column_3, 4);
    EXPECT_TRUE(LevelBase::wasStamped(Level::keyPickupLock0));
    EXPECT_TRUE(LevelBase::wasStamped(Level::keyPickupLock1));
    EXPECT_TRUE(Level::keyPickup->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SeeKeyPuzzleHint));
    EXPECT_TRUE(controller::isCloseUpRequested());
    EXPECT_FALSE(LevelBase::wasStamped(Level::keyPickupBase));

    const float stamped = Level::keyPickupLock0->stamp;
    BareLevel::setColumns(Level::Note3PuzzleCorrect);
    EXPECT_TRUE(LevelBase::wasStamped(Level::keyPickupBase));
    EXPECT_TRUE(Level::note3->usable);
    const float noteStamped = Level::keyPickupBase->stamp;
    BareLevel::setColumns(Level::keyPuzzleCorrect);
    BareLevel::setColumns(Level::Note3PuzzleCorrect);
    EXPECT_EQ(Level::keyPickupLock0->stamp, stamped);
    EXPECT_EQ(Level::keyPickupBase->stamp, noteStamped);
}

// A column that passes through its stop while it is still held sets the code in that frame.
TEST(Level143, AColumnHeldOnItsStopSetsTheCode) {
    BareLevel level;
    BareLevel::setColumns(std::array{1, 2, 3, 0});
    Level::Column_3->focused = true;
    CameraControls::difference = {0, 1 / Level::ColumnGain, 0};
    Level::onDrag(InteractionEventType::Drag);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::keyPickupLock0));
    Level::Column_3->focused = false;
}

// Each leaf turns once, in any order; the third of them moves the stone's rope and closes the hint's quest.
TEST(Level143, ThePalmStonesThirdLeafShowsTheHint) {
    std::array<int, 3> order{0, 1, 2};
    do {
        BareLevel level;
        for (std::size_t n = 0; n < 3; ++n) {
            BareLevel::tap(Level::PalmStoneLeafList[std::size_t(order[n])]);
            BareLevel::tap(Level::PalmStoneLeafList[std::size_t(order[n])]);
            EXPECT_EQ(LevelBase::wasStamped(Level::PalmStoneRope), n == 2);
            EXPECT_EQ(LevelBase::isQuestOpen(Quest::SeeKeyPuzzleHint), n < 2);
        }
        for (const Element* leaf : Level::PalmStoneLeafList) EXPECT_TRUE(LevelBase::wasStamped(leaf));
    } while (std::ranges::next_permutation(order).found);
}

// The key goes only into its base, and only the key: it opens the outer leaf half a second later and wakes the panel.
TEST(Level143, TheKeyOpensTheOuterLeafAndWakesTheDoorsPlates) {
    BareLevel level;
    BareLevel::takeItem(Level::RopePickUp);
    BareLevel::takeItem(Level::keyPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveKeyPuzzle_GetKey));
    BareLevel::use(Items::Rope, Level::keyBase);
    BareLevel::use(Items::Key, Level::RopeBaseTarget);
    EXPECT_FALSE(LevelBase::wasStamped(Level::keyPlaced));
    EXPECT_FALSE(LevelBase::wasStamped(Level::RopePlaced));

    BareLevel::use(Items::Key, Level::keyBase);
    EXPECT_TRUE(LevelBase::wasStamped(Level::keyPlaced));
    EXPECT_TRUE(Level::keyPlaced->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Door2A));
    EXPECT_EQ(Level::Door2A->delay, 0.5f);
    for (const Element* plate : Level::PuzzlePlate_List) EXPECT_TRUE(plate->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::PlaceKey_SolveDoorPuzzle)) << "the panel closes it";
    EXPECT_EQ(CameraControls::inventory[1], std::nullopt);
    EXPECT_EQ(CameraControls::inventory[0]->itemId, int(Items::Rope));
}

// A tap picks a marked plate, which darkens; a tap on another plate of its panel sends the two to each other's places,
// gliding and dipping into the panel, the picked one twice as deep; a tap on the picked plate puts it down; taps wait
// while two plates pass; a blank cannot be picked first, but it can be the partner.
TEST(Level143, PlatesTradePlacesTwoAtATime) {
    BareLevel level;
    BareLevel::standIn(Level::camShapes);
    Element* const* shapes = Level::ShapePlate_List.data();
    BareLevel::tap(shapes[2]);
    EXPECT_FALSE(Level::swap.isPicked()) << "a blank";
    BareLevel::tap(shapes[1]);
    EXPECT_EQ(Level::swap.swap1, shapes[1]);
    EXPECT_EQ(shapes[1]->direction, 10);
    EXPECT_EQ(Level::swap.clickCamera, Level::camShapes);
    BareLevel::tap(shapes[1]);
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(shapes[1]->direction, -10);

    BareLevel::tap(shapes[0]);
    BareLevel::tap(shapes[2]);
    ASSERT_TRUE(Level::swap.isExchanging());
    EXPECT_EQ(shapes[0]->direction, -10) << "the pick falls back as the two set off";
    EXPECT_EQ(Level::ropeDoorPuzzleCurrent, (std::array<int, 8>{2, 1, 0, 3, 4, 5, 6, 7}));
    BareLevel::tap(shapes[5]);
    BareLevel::tap(shapes[0]);
    EXPECT_EQ(Level::swap.swap2, shapes[2]) << "taps wait while the plates move";

    BareLevel::step();
    BareLevel::step();
    EXPECT_EQ(BareLevel::where(shapes[0]).x, 0) << "a tenth of the clock before they move";
    for (int frame = 2; frame < 15; ++frame) BareLevel::step();
    const Vec3 picked = BareLevel::where(shapes[0]), partner = BareLevel::where(shapes[2]);
    EXPECT_NEAR(picked.x, 0.8f, 1e-4f);
    EXPECT_NEAR(partner.x, 1.2f, 1e-4f);
    EXPECT_LT(picked.y, 10 - 0.015f);
    EXPECT_NEAR(picked.y - 10, 2 * (partner.y - 10), 1e-4f);

    BareLevel::run(0.35f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(BareLevel::where(shapes[0]), BareLevel::place(BareLevel::ShapePanel, 2));
    EXPECT_EQ(BareLevel::where(shapes[2]), BareLevel::place(BareLevel::ShapePanel, 0));
}

// A pick lasts while the view stays where it was made: leaving it puts the plate down, sounding as it falls back.
TEST(Level143, LeavingTheViewPutsThePickedPlateDown) {
    BareLevel level;
    BareLevel::standIn(Level::camShapes);
    BareLevel::tap(Level::ShapePlate_0);
    BareLevel::step();
    EXPECT_TRUE(Level::swap.isPicked());
    BareLevel::standIn(Level::camTempleIn);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::ShapePlate_0->direction, -10);
    EXPECT_EQ(Level::ShapePlate_0->stamp, LevelTime::time);
}

// Each panel solved by its two swaps opens its door a second later, while its last two plates are still gliding home,
// frees what lies behind and closes its quest; its plates then take no more taps.
TEST(Level143, EachPanelSwappedIntoItsPatternOpensItsDoor) {
    struct Case {
        const char* what;
        Level::Panel (*panel)();
        Element** camera;
        std::array<int, 4> swaps;
    };
    const Case cases[] = {
        {"the door's panel", Level::doorPanel, &Level::camTempleDoor, {5, 1, 6, 7}},
        {"the shape panel", Level::shapePanel, &Level::camShapes, {1, 7, 7, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        const Level::Panel panel = test.panel();
        setUsable(panel.plates, true);
        BareLevel::standIn(*test.camera);
        BareLevel::swapPlates(panel.plates[std::size_t(test.swaps[0])], panel.plates[std::size_t(test.swaps[1])]);
        EXPECT_FALSE(panel.solved());
        EXPECT_FALSE(LevelBase::wasStamped(panel.door));

        BareLevel::tap(panel.plates[std::size_t(test.swaps[2])]);
        BareLevel::tap(panel.plates[std::size_t(test.swaps[3])]);
        BareLevel::step();
        EXPECT_TRUE(Level::swap.isExchanging());
        EXPECT_TRUE(LevelBase::wasStamped(panel.door));
        EXPECT_EQ(panel.door->delay, 1);
        EXPECT_TRUE(panel.opens->usable);
        EXPECT_FALSE(LevelBase::isQuestOpen(panel.quest));
        EXPECT_EQ(LevelBase::openQuests.size(), 6u);
        BareLevel::run(0.6f);
        EXPECT_FALSE(Level::swap.isExchanging());
        EXPECT_EQ(panel.door->current, 0) << "the door waits for the plates";
        BareLevel::run(0.5f);
        EXPECT_GT(panel.door->current, 0);

        BareLevel::tap(panel.plates[0]);
        EXPECT_FALSE(Level::swap.isPicked()) << "an open door's plates";
    }
}

// The rope is tied only where the hidden door leads, and then leads down to the secret beach; the portal's key lights
// the portal and opens it, and the light comes back with a restored level that shows the key in.
TEST(Level143, TheRopeLeadsToThePortalsKeyWhichOpensThePortal) {
    BareLevel level;
    BareLevel::takeItem(Level::RopePickUp);
    BareLevel::use(Items::Rope, Level::RopeBaseTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::RopePlaced));
    EXPECT_TRUE(Level::RopePlaced->visible);
    EXPECT_TRUE(Level::zoomSecretBeach->usable);
    EXPECT_FALSE(Level::RopeBaseTarget->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::PlaceRope_GetPortalKey));

    BareLevel::tap(Level::zoomSecretBeach);
    ASSERT_TRUE(CameraControls::cameraSignalPush.has_value());
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camSecretBeach);
    EXPECT_EQ(CameraControls::cameraSignalPush->via,
              (ElementList{Level::viaRope1, Level::viaRope2, Level::camSecretBeach}));
    BareLevel::walkOn();

    BareLevel::takeItem(Level::PortalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceRope_GetPortalKey));
    // As the start leaves the portal: shut and dark.
    Level::Portal->usable = Level::PortalEnergy->visible = false;
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PortalKeyPlaced));
    EXPECT_TRUE(Level::PortalKeyPlaced->visible);
    EXPECT_TRUE(Level::PortalEnergy->visible);
    EXPECT_TRUE(Level::Portal->usable);
    EXPECT_FALSE(Level::PortalKeyTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    EXPECT_TRUE(LevelBase::portalParticles->active());

    // A restore brings the elements back, but not the effect, which the start made dark.
    LevelBase::portalParticles->setActive(false);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::portalParticles->active());
}

// The quests close in the order of the hints, each where the player does what it asks.
TEST(Level143, TheQuestsCloseInTheOrderOfTheHints) {
    BareLevel level;
    std::vector<std::string> open = BareLevel::allQuests();
    const auto closes = [&open](QuestName quest) {
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(open.front(), std::string_view(quest));
        open.erase(open.begin());
        EXPECT_EQ(LevelBase::openQuests, open);
    };
    BareLevel::openTheChest();
    BareLevel::tap(Level::RopePickUp);
    closes(Quest::SolveChest_GetRope);
    for (Element* leaf : Level::PalmStoneLeafList) BareLevel::tap(leaf);
    closes(Quest::SeeKeyPuzzleHint);
    BareLevel::setColumns(Level::keyPuzzleCorrect);
    BareLevel::tap(Level::keyPickup);
    closes(Quest::SolveKeyPuzzle_GetKey);
    BareLevel::use(Items::Key, Level::keyBase);
    BareLevel::standIn(Level::camTempleDoor);
    BareLevel::swapPlates(Level::PuzzlePlate_5, Level::PuzzlePlate_1);
    BareLevel::swapPlates(Level::PuzzlePlate_6, Level::PuzzlePlate_7);
    closes(Quest::PlaceKey_SolveDoorPuzzle);
    BareLevel::standIn(Level::camShapes);
    BareLevel::swapPlates(Level::ShapePlate_1, Level::ShapePlate_7);
    BareLevel::swapPlates(Level::ShapePlate_7, Level::ShapePlate_2);
    closes(Quest::SolveHiddenDoorPuzzle);
    BareLevel::use(Items::Rope, Level::RopeBaseTarget);
    BareLevel::tap(Level::PortalKeyPickUp);
    closes(Quest::PlaceRope_GetPortalKey);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    closes(Quest::PlacePortalKey);
    EXPECT_EQ(level.log.problems(), "");
}

// A save taken while two plates pass gives the exchange back, and it runs on to the same end; one taken with a plate
// picked keeps the pick, until the view changes.
TEST(Level143, ASaveTakenDuringAnExchangeComesBackAsItWas) {
    BareLevel level;
    BareLevel::standIn(Level::camShapes);
    BareLevel::tap(Level::ShapePlate_6);
    BareLevel::tap(Level::ShapePlate_3);
    BareLevel::run(0.25f);
    const Bytes saved = BareLevel::writtenBlock();
    ASSERT_EQ(saved.size(), 113u);

    Level::initState();
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_EQ(Level::swap.swap1, Level::ShapePlate_6);
    EXPECT_EQ(Level::swap.swap2, Level::ShapePlate_3);
    EXPECT_EQ(Level::ropeDoorPuzzleCurrent, (std::array<int, 8>{0, 1, 2, 6, 4, 5, 3, 7}));
    BareLevel::run(0.4f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(BareLevel::where(Level::ShapePlate_6), BareLevel::place(BareLevel::ShapePanel, 3));
    EXPECT_EQ(BareLevel::where(Level::ShapePlate_3), BareLevel::place(BareLevel::ShapePanel, 6));

    BareLevel::tap(Level::ShapePlate_0);
    const Bytes picked = BareLevel::writtenBlock();
    Level::initState();
    BareLevel::readBlock(picked);
    EXPECT_EQ(Level::swap.swap1, Level::ShapePlate_0);
    EXPECT_EQ(Level::swap.swap2, nullptr);
    BareLevel::step();
    EXPECT_TRUE(Level::swap.isPicked());
    BareLevel::standIn(Level::camTempleIn);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());

    // A block whose places were written absent leaves them as the start made them.
    Bytes absent(picked.begin(), picked.begin() + 41);
    for (int count : {-1, -1}) {
        BinaryWriter writer;
        writer.writeInt32(count);
        absent.insert(absent.end(), writer.bytes().begin(), writer.bytes().end());
    }
    Level::initState();
    BareLevel::readBlock(absent);
    EXPECT_EQ(Level::ropeDoorPuzzleCurrent, (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Every count and index is read against what the start made, and a block that the game cannot have written is refused:
// the places are later indices into the panels' tables.
TEST(Level143, ADamagedBlockIsRefused) {
    BareLevel level;
    BareLevel::standIn(Level::camShapes);
    BareLevel::tap(Level::ShapePlate_0);
    BareLevel::tap(Level::ShapePlate_1);
    const Bytes good = BareLevel::writtenBlock();
    constexpr std::size_t Picked = 1, Partner = 5, Clock = 33, DoorPlaces = 41, ShapePlaces = DoorPlaces + 36;
    ASSERT_EQ(good.size(), ShapePlaces + 36);
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a picked plate that is no plate", Picked, indexOf(Level::camMain)},
        {"an element beyond the table", Picked, 196},
        {"a partner on the other panel", Partner, indexOf(Level::PuzzlePlate_1)},
        {"a plate exchanged with itself", Partner, indexOf(Level::ShapePlate_0)},
        {"a partner with nothing picked", Picked, 195},
        {"more places than plates", DoorPlaces, 9},
        {"a count below none", ShapePlaces, -2},
        {"a place beyond the panel", DoorPlaces + 4 + 4 * 3, 8},
        {"a place below the panel", ShapePlaces + 4, -1},
        {"two plates on one place", ShapePlaces + 4 + 4 * 5, 0},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    Bytes flag = good;
    flag[0] = 2;
    Bytes clock = good;
    const float notANumber = NAN;
    std::memcpy(clock.data() + Clock, &notANumber, sizeof notANumber);
    Bytes cut = good;
    cut.pop_back();
    for (const Bytes& bad : {flag, clock, cut}) EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    BareLevel::readBlock(good);
}

} // namespace
} // namespace tolvane
