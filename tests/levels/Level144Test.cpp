#include "levels/episode5/144/Level144.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level144;
using Items = Level144::Items;
using Quest = Level144::Quest;

std::uint8_t& tileByte() {
    return PlayerSave::current->customEpisodeData[std::size_t(LagoonTiles::T5_CUSTOM_DATA_TILE_1)];
}

/// The level's elements as its start leaves them, each on an object of its own, the tiles of each board a unit apart
/// along x, standing in the view from which the level opens.
struct BareLevel : LevelLogic<Level> {
    explicit BareLevel(std::uint8_t tileTaken = 0) {
        standIn(elements);
        tileByte() = tileTaken;
        // The winch's circle is measured on the screen, from the view's eye.
        CameraControls::mainCamera = &SceneObject::create("eye").add<Camera>();
        for (const ElementList* board : {&Level::A1SlotList, &Level::A2SlotList})
            for (std::size_t i = 0; i < board->size(); ++i) (*board)[i]->gameObject->setLocalPosition({float(i), 0, 0});
        startRules();
        Level::arrange();
        standIn(Level::camIntro);
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        CameraControls::unlockCameraStackLimit();
        LevelBase::portalParticles = nullptr;
        clearStandIns();
    }

    /// The frames of the game with the beam cast as the scene lays it: along the right frame from beyond its first
    /// paddle, stopped by the first paddle that stands raised, and cast only while it is shown, before the level's
    /// frame as the core casts it.
    static void runWithBeam(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            for (const Binding& binding : Level::bindings) animate(*binding.field);
            Element*& hit = Level::laserBeam1->laserHit;
            hit = nullptr;
            if (Level::laserBeam1->visible)
                for (Element* paddle : Level::B2PaddleRList)
                    if (paddle->current > 0.5f) {
                        hit = paddle;
                        break;
                    }
            levelRow<Level>(0).delegates.processEvent(InteractionEventType::Update);
        }
    }
    /// Taps each paddle whose figure entry differs from the way it stands, and lets them turn.
    static void setPaddles(const ElementList& paddles, std::span<const int> figure) {
        for (std::size_t i = 0; i < paddles.size(); ++i)
            if ((paddles[i]->current > 0.5f) != (figure[i] == 1)) tap(paddles[i]);
        run(0.5f);
    }
    static std::array<int, 5> complement(std::span<const int> figure) {
        std::array<int, 5> other{};
        for (std::size_t i = 0; i < other.size(); ++i) other[i] = 1 - figure[i];
        return other;
    }
    /// Walks through the zoom, as the finger on it would.
    static void walk(Element* zoom) {
        tap(zoom);
        ASSERT_NE(walkOn(), nullptr);
    }
    /// Lays the master paddle on its stand, as the drawer gives it.
    static void layMasterPaddle() {
        ASSERT_TRUE(CameraControls::takeItem(Items::Paddle));
        use(Items::Paddle, Level::B2MasterPaddleTarget);
        run(0.5f);
    }
    /// Picks a tile and exchanges it with another, and lets the exchange run out.
    static void exchange(Element* picked, Element* partner) {
        tap(picked);
        tap(partner);
        run(0.7f);
    }
    static void pressTimes(Element* button, int times) {
        for (int press = 0; press < times; ++press) {
            tap(button);
            run(0.6f);
        }
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

TEST(Level144, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 282u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camB2RCinema"},
        {8, "LaserStart.laserBeam1"},
        {20, "tableCdoor.SStile0"},
        {55, "DoorR.DoorRpuzzle.B1Paddle4"},
        {131, "SpinnerWheel.SpinnerHandle"},
        {175, "KeyBasePedastal.keyBase.keyPlaced"},
        {185, "Portal.PortalEnergy"},
        {200, "DoorL.DoorHousePuzzle"},
        {277, "barrel25.barrel25_8A"},
        {281, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    const auto named = [](const ElementList& list, std::string_view prefix) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i]->gameObject->name.ends_with(std::string(prefix) + std::to_string(i))) return false;
        return true;
    };
    EXPECT_EQ(Level::B1PaddleList.size(), 8u);
    EXPECT_TRUE(named(Level::B1PaddleList, "B1Paddle"));
    EXPECT_TRUE(named(Level::B2PaddleRList, "B2PaddleR"));
    EXPECT_TRUE(named(Level::B2PaddleLList, "B2PaddleL"));
    EXPECT_TRUE(named(Level::B2HintButtonList, "B2HintButton"));
    EXPECT_TRUE(named(Level::barrel1_List, "barrel1_"));
    EXPECT_TRUE(named(Level::SSbuttonList, "SSbutton"));
    EXPECT_EQ(Level::barrelList.size(), 9u);
    EXPECT_EQ(Level::chestPaddleList, (ElementList{Level::chestPaddle1, Level::chestPaddle2, Level::chestPaddle3}));
}

TEST(Level144, TheStartOpensEveryQuestAndSetsTheRightDoorsPaddles) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, std::vector<std::string>(std::begin(Level::quests), std::end(Level::quests)));
    for (Element* locked : {Level::zoomPetraL1, Level::zoomPetraL2, Level::zoomMiddle, Level::zoomBeach, Level::zoomB2L,
                            Level::zoomB2R, Level::HammerPickup, Level::B2MasterPaddlePickup, Level::PortalKeyPickup,
                            Level::note2, Level::note3, Level::SStile0})
        EXPECT_FALSE(locked->usable) << locked->name;
    for (Element* hidden : {Level::PortalKeyPlaced, Level::keyPlaced, Level::B2MasterPaddlePlaced, Level::laserBeam1})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    EXPECT_FLOAT_EQ(Level::laserBeam1->laserMaxLength, 20);
    for (std::size_t i = 0; i < 8; ++i) {
        const float start = i == 2 || i == 4 || i == 7 ? 1 : 0;
        EXPECT_EQ(Level::B1PaddleList[i]->current, start) << i;
        EXPECT_EQ(Level::B1PaddleList[i]->commited, start) << i;
    }
    EXPECT_TRUE(Level::SStile0->visible);
}

// A tile taken in any earlier play is gone from the drawer for good, though the hidden doors still open.
TEST(Level144, ATileTakenInAnEarlierPlayStaysHidden) {
    BareLevel level(1);
    EXPECT_FALSE(Level::SStile0->visible);
    for (int button : Level::SecretPuzzleCorrect) BareLevel::tap(Level::SSbuttonList[std::size_t(button)]);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SSdoor0));
    EXPECT_FALSE(Level::SStile0->visible);
    EXPECT_EQ(tileByte(), 1);
}

// A second in, the view walks on from the opening, which the way back never reaches again; a start that stands
// elsewhere by then only marks the walk as decided.
TEST(Level144, TheOpeningWalksOnOnceAndIsLockedBehind) {
    {
        BareLevel level;
        LevelTime::time = 0.5f;
        BareLevel::step();
        EXPECT_FALSE(CameraControls::cameraSignalPush) << "not before the first second is over";
        LevelTime::time = 1.01f;
        BareLevel::step();
        ASSERT_TRUE(CameraControls::cameraSignalPush);
        EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camMain);
        EXPECT_EQ(CameraControls::cameraStackLockIndex, 2);
        EXPECT_TRUE(Level::startCameraMovementDone);
    }
    BareLevel level;
    BareLevel::standIn(Level::camPetraL);
    BareLevel::run(1);
    EXPECT_TRUE(Level::startCameraMovementDone);
    EXPECT_FALSE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
}

// The save keeps the views and not the hold on them: restored above the opening, the way back holds above it again.
TEST(Level144, ARestoredWalkStillNeverGoesBackToTheOpening) {
    BareLevel level;
    Level::startCameraMovementDone = true;
    CameraControls::cameraStack.resize(3);
    CameraControls::cameraStack[1].reference = Level::camMain;
    CameraControls::cameraStack[2].reference = Level::camPetraL;
    CameraControls::unlockCameraStackLimit();
    BareLevel::step();
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 2);

    // A later lock, as the portal's, is left as it is.
    CameraControls::cameraStackLockIndex = 3;
    BareLevel::step();
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3);
}

TEST(Level144, TheZoomsLeadToTheirViews) {
    BareLevel level;
    for (const Zoom& zoom : Level::zooms) {
        BareLevel::standIn(Level::camMain);
        zoom.target->usable = true;
        BareLevel::tap(zoom.target);
        ASSERT_TRUE(CameraControls::cameraSignalPush) << zoom.target->name;
        EXPECT_EQ(CameraControls::cameraSignalPush->reference, zoom.camera);
        EXPECT_FLOAT_EQ(zoom.speed, 2);
    }
}

// Seven flips open the right door; it starts to open as the last paddle leaves the wrong tenth, before it arrives.
TEST(Level144, TheRightDoorOpensOnTheComplementOfItsTable) {
    BareLevel level;
    for (std::size_t i : {0u, 2u, 3u, 4u, 5u, 6u}) BareLevel::tap(Level::B1PaddleList[i]);
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::DoorR));
    BareLevel::tap(Level::B1Paddle7);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::DoorR)) << "still above nine tenths";
    BareLevel::run(0.05f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::DoorR));
    EXPECT_GT(Level::B1Paddle7->current, 0);
    EXPECT_TRUE(Level::zoomBeach->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzle));
    const std::array<float, 8> solved{1, 0, 0, 1, 0, 1, 1, 0};
    BareLevel::run(0.5f);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(Level::B1PaddleList[i]->current, solved[i]) << i;
}

// The winch only winds up; let go short of the top it stays, let go near it it winds itself home, and the barrel, once
// up, breaks once on a tap and frees the hammer.
TEST(Level144, TheWinchRaisesTheBarrelThatFreesTheHammer) {
    BareLevel level;
    Element* winch = Level::SpinnerHandle;
    const auto windTo = [winch](float value) {
        // The finger's circle has turned the handle this far; the drag holds what it wound.
        winch->focused = true;
        LevelBase::stateSet(winch, value, false);
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::Drag);
        levelRow<Level>(0).delegates.processEvent(InteractionEventType::DragEnd);
        winch->focused = false;
    };
    windTo(0.8f);
    EXPECT_FLOAT_EQ(winch->min, 0.8f);
    windTo(0.5f);
    EXPECT_FLOAT_EQ(winch->current, 0.8f) << "turned back, it does not unwind";
    BareLevel::run(2);
    EXPECT_FLOAT_EQ(winch->current, 0.8f);
    EXPECT_FLOAT_EQ(Level::barrelHammerEmpty->current, 0.8f);
    EXPECT_FALSE(Level::barrelTarget->usable);

    windTo(0.95f);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(winch->current, 1);
    EXPECT_FLOAT_EQ(Level::rockRope->current, 1);
    EXPECT_TRUE(Level::barrelTarget->usable);
    BareLevel::tap(Level::barrelTarget);
    for (Element* piece : Level::barrel1_List) EXPECT_TRUE(LevelBase::wasStamped(piece)) << piece->name;
    EXPECT_TRUE(Level::HammerPickup->usable);
    BareLevel::step();
    EXPECT_FALSE(Level::barrelTarget->usable);
    BareLevel::tap(Level::HammerPickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PullBarrel_GetHammer));
}

TEST(Level144, ThreeBlowsBreakThePlanksInTheirOrderAndTheHammerStays) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Hammer));
    const Element* planks[] = {Level::plank2debris, Level::plank0debris, Level::plank1debris};
    for (int blow = 0; blow < 3; ++blow) {
        EXPECT_FALSE(Level::zoomMiddle->usable);
        BareLevel::use(Items::Hammer, Level::hammerTarget);
        for (int plank = 0; plank < 3; ++plank)
            EXPECT_EQ(LevelBase::wasStamped(planks[plank]), plank <= blow) << blow << " " << plank;
    }
    EXPECT_TRUE(Level::zoomMiddle->usable);
    EXPECT_FALSE(Level::hammerTarget->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::BreakPlanksWithHammer));
    EXPECT_TRUE(CameraControls::inventory[0].has_value());
}

// The handle comes out only as far as the first paddle still down allows, and slides back in until all three are up;
// then it runs to the end that it is let go nearer, and at the far one opens the drawer once.
TEST(Level144, TheChestPaddlesLetTheHandleOutStepByStep) {
    BareLevel level;
    const auto raise = [](Element* paddle, float by) {
        BareLevel::drag(paddle, {0, by / -0.4f});
        BareLevel::run(2.5f);
    };
    const auto pull = [](float by) { BareLevel::drag(Level::tableHandle, {by / -0.4f, 0}); };

    raise(Level::chestPaddle3, 0.6f);
    raise(Level::chestPaddle2, 0.5f);
    EXPECT_FLOAT_EQ(Level::chestPaddle3->current, 1);
    EXPECT_FALSE(Level::chestPaddle3->usable);
    EXPECT_FLOAT_EQ(Level::chestPaddle2->current, 0) << "let go at half way, it drops";
    EXPECT_FLOAT_EQ(Level::tableHandle->max, 0.1f);

    raise(Level::chestPaddle1, 0.6f);
    EXPECT_FLOAT_EQ(Level::tableHandle->max, 0.4f);
    pull(1);
    EXPECT_FLOAT_EQ(Level::tableHandle->current, 0.4f);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::tableHandle->current, 0) << "it slides back in";
    EXPECT_FALSE(Level::tableHandleFlag);

    raise(Level::chestPaddle2, 0.7f);
    EXPECT_FLOAT_EQ(Level::tableHandle->max, 1);
    pull(0.5f);
    EXPECT_TRUE(Level::tableHandleFlag);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::tableHandle->current, 0);
    pull(0.6f);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::tableHandle->current, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::tableCdoor));
    EXPECT_TRUE(Level::B2MasterPaddlePickup->usable);
    pull(-1);
    BareLevel::run(1.5f);
    EXPECT_FLOAT_EQ(Level::tableHandle->current, 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::tableCdoor));
    BareLevel::tap(Level::B2MasterPaddlePickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::OpenChest_GetPaddle));
}

// Only the tile worth something is picked; set on the second place, it raises the buttons that move the door's part.
TEST(Level144, TheFirstBoardsButtonsMoveItsDoorInQuarters) {
    BareLevel level;
    BareLevel::standIn(Level::camPetraL);
    BareLevel::tap(Level::A1Slot0);
    EXPECT_FALSE(Level::swap.isPicked()) << "a tile worth nothing is not picked";
    BareLevel::tap(Level::A1Slot1);
    EXPECT_EQ(Level::swap.swap1, Level::A1Slot1);
    BareLevel::tap(Level::A1Slot0);
    EXPECT_EQ(Level::leftPuzzleCurrent1, (std::array<int, 2>{1, 0}));
    BareLevel::tap(Level::A1Slot1);
    EXPECT_EQ(Level::swap.swap2, Level::A1Slot0) << "no tap counts while the two pass";
    BareLevel::step();
    EXPECT_LT(Level::A1Slot1->gameObject->localPosition().y, 0) << "the tiles dip into the door as they pass";
    BareLevel::run(2);
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::A1Slot1->gameObject->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(Level::A1buttonDoorL->gameObject->localScale(), (Vec3{0, 1, 1}));
    EXPECT_FLOAT_EQ(Level::A1buttons->current, 1);
    EXPECT_TRUE(Level::A1ButtonDown->usable);

    BareLevel::pressTimes(Level::A1ButtonUp, 1);
    EXPECT_FLOAT_EQ(Level::leftPuzzleMoverCurrent, 0) << "not below 0";
    BareLevel::pressTimes(Level::A1ButtonDown, 2);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::DoorHousePuzzle->current, 0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::DoorL));
    BareLevel::pressTimes(Level::A1ButtonDown, 1);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::DoorL));
    EXPECT_TRUE(Level::zoomPetraL1->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle1));
    BareLevel::tap(Level::A1Slot0);
    EXPECT_FALSE(Level::swap.isPicked()) << "the opened door's board takes no more taps";
}

// A press counts only from the button's rest: a second tap while it is down or springing back does nothing.
TEST(Level144, AButtonPressCountsOnlyFromItsRest) {
    BareLevel level;
    BareLevel::standIn(Level::camPetraL);
    BareLevel::exchange(Level::A1Slot1, Level::A1Slot0);
    BareLevel::run(1.5f);
    BareLevel::tap(Level::A1ButtonDown);
    BareLevel::run(0.1f);
    BareLevel::tap(Level::A1ButtonDown);
    EXPECT_FLOAT_EQ(Level::leftPuzzleMoverCurrent, 0.25f);
    BareLevel::run(0.6f);
    EXPECT_FLOAT_EQ(Level::A1ButtonDown->current, 0);
}

// The second board's buttons move both parts while its last tile stands on the first place and only the right part
// while it stands on the second; back on its own place, the buttons sink and the covers close.
TEST(Level144, TheSecondBoardsPartsFollowWhereItsLastTileStands) {
    BareLevel level;
    BareLevel::standIn(Level::camPetraL1);
    constexpr float k = Level::SecondCoverScale;
    // A bar glows while it sits in the notch cut for it, and only then.
    for (Element* bar : {Level::DoorHousePuzzleL, Level::DoorHousePuzzleR})
        bar->gameObject->add<MeshRenderer>(Mesh::quad(), std::make_shared<Material>());
    const auto glows = [](Element* bar) { return bar->gameObject->get<MeshRenderer>()->ownMaterial().highlight > 0; };
    BareLevel::step();
    EXPECT_FALSE(Level::A2ButtonUp->usable);
    BareLevel::exchange(Level::A2Slot2, Level::A2Slot0);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::A2buttonDoorR->gameObject->localScale(), (Vec3{0, k, k}));
    BareLevel::pressTimes(Level::A2ButtonDown, 4);
    EXPECT_FLOAT_EQ(Level::leftPuzzleMoverCurrentL, 0.8f);
    EXPECT_FLOAT_EQ(Level::leftPuzzleMoverCurrentR, 0.8f);
    EXPECT_TRUE(glows(Level::DoorHousePuzzleL));
    EXPECT_FALSE(glows(Level::DoorHousePuzzleR));

    BareLevel::exchange(Level::A2Slot2, Level::A2Slot1);
    EXPECT_EQ(Level::leftPuzzleCurrent2, (std::array<int, 3>{2, 0, 1}));
    BareLevel::pressTimes(Level::A2ButtonUp, 1);
    EXPECT_FALSE(glows(Level::DoorHousePuzzleR));
    BareLevel::pressTimes(Level::A2ButtonUp, 1);
    EXPECT_FLOAT_EQ(Level::leftPuzzleMoverCurrentL, 0.8f);
    EXPECT_NEAR(Level::leftPuzzleMoverCurrentR, 0.4f, 1e-6f);
    BareLevel::run(1);
    EXPECT_TRUE(glows(Level::DoorHousePuzzleL));
    EXPECT_TRUE(glows(Level::DoorHousePuzzleR));
    EXPECT_TRUE(LevelBase::wasStamped(Level::PetraLwallDoor));
    EXPECT_TRUE(Level::zoomPetraL2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzle2));
}

TEST(Level144, TheSecondBoardClosesAgainWithItsLastTileHome) {
    BareLevel level;
    BareLevel::standIn(Level::camPetraL1);
    BareLevel::exchange(Level::A2Slot2, Level::A2Slot1);
    BareLevel::run(1.5f);
    EXPECT_FLOAT_EQ(Level::A2buttons->current, 1);
    BareLevel::exchange(Level::A2Slot2, Level::A2Slot1);
    BareLevel::run(1.5f);
    constexpr float k = Level::SecondCoverScale;
    EXPECT_FLOAT_EQ(Level::A2buttons->current, 0);
    EXPECT_FALSE(Level::A2ButtonDown->usable);
    EXPECT_EQ(Level::A2buttonDoorL->gameObject->localScale(), (Vec3{k, k, k}));
}

// A picked tile goes back when it is tapped again, or when the player leaves its view.
TEST(Level144, APickedTileGoesBackOnASecondTapOrOnLeavingTheView) {
    BareLevel level;
    BareLevel::standIn(Level::camPetraL1);
    BareLevel::tap(Level::A2Slot2);
    BareLevel::tap(Level::A2Slot2);
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::A2Slot2->direction, -10);
    BareLevel::tap(Level::A2Slot2);
    BareLevel::run(0.2f);
    EXPECT_FLOAT_EQ(Level::A2Slot2->current, 1);
    BareLevel::standIn(Level::camPetraL);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::run(0.2f);
    EXPECT_FLOAT_EQ(Level::A2Slot2->current, 0);
}

// Laid on its stand the master paddle shows the right frame's figure on the button pairs, and each turn of it the
// other frame's.
TEST(Level144, TheMasterPaddleShowsTheFramesFigures) {
    BareLevel level;
    BareLevel::run(0.5f);
    for (Element* button : Level::B2HintButtonList) EXPECT_FALSE(LevelBase::wasStamped(button));
    const auto shows = [](std::span<const int> figure) {
        for (std::size_t k = 0; k < 5; ++k) {
            const float first = figure[k] == 1 ? 4 : -4;
            EXPECT_EQ(Level::B2HintButtonList[2 * k]->direction, first) << k;
            EXPECT_EQ(Level::B2HintButtonList[2 * k + 1]->direction, -first) << k;
        }
    };
    BareLevel::layMasterPaddle();
    EXPECT_TRUE(Level::B2MasterPaddlePlaced->visible);
    EXPECT_FALSE(Level::B2MasterPaddleTarget->usable);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());
    EXPECT_TRUE(Level::zoomB2L->usable);
    EXPECT_TRUE(Level::zoomB2R->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePaddle));
    for (Element* slab : {Level::PuzzleSlabDoorRL, Level::PuzzleSlabDoorLL, Level::PuzzleSlabDoorRR,
                          Level::PuzzleSlabDoorLR, Level::camB2McinemaControl})
        EXPECT_TRUE(LevelBase::wasStamped(slab)) << slab->name;
    shows(Level::portalKeyPuzzleCorrectRight);
    BareLevel::tap(Level::B2MasterPaddlePlaced);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::B2MasterPaddlePlaced->current, 1);
    shows(Level::portalKeyPuzzleCorrectLeft);
    BareLevel::tap(Level::B2MasterPaddlePlaced);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::B2MasterPaddlePlaced->current, 0);
    shows(Level::portalKeyPuzzleCorrectRight);
}

// Each side frame opens on its figure or on the figure's complement; the one that opens second brings the key's frame.
TEST(Level144, BothSideFramesOpenTheKeysFrame) {
    for (const bool leftFirst : {true, false})
        for (const bool complements : {false, true}) {
            BareLevel level;
            const auto figure = [complements](std::span<const int> table) {
                std::array<int, 5> set{};
                for (std::size_t i = 0; i < set.size(); ++i) set[i] = complements ? 1 - table[i] : table[i];
                return set;
            };
            const ElementList& first = leftFirst ? Level::B2PaddleLList : Level::B2PaddleRList;
            const ElementList& second = leftFirst ? Level::B2PaddleRList : Level::B2PaddleLList;
            const auto firstFigure =
                figure(leftFirst ? Level::portalKeyPuzzleCorrectLeft : Level::portalKeyPuzzleCorrectRight);
            const auto secondFigure =
                figure(leftFirst ? Level::portalKeyPuzzleCorrectRight : Level::portalKeyPuzzleCorrectLeft);
            Element* firstFrame = leftFirst ? Level::B2HintFrameDoorL : Level::B2HintFrameDoorR;
            Element* secondFrame = leftFirst ? Level::B2HintFrameDoorR : Level::B2HintFrameDoorL;
            SCOPED_TRACE(testing::Message() << "left first " << leftFirst << ", complements " << complements);

            BareLevel::setPaddles(first, firstFigure);
            EXPECT_TRUE(LevelBase::wasStamped(firstFrame));
            EXPECT_FALSE(LevelBase::wasStamped(secondFrame));
            EXPECT_FALSE(LevelBase::wasStamped(Level::B2HintFrameDoor));
            EXPECT_FALSE(Level::PortalKeyPickup->usable);
            BareLevel::setPaddles(second, secondFigure);
            EXPECT_TRUE(LevelBase::wasStamped(secondFrame));
            EXPECT_TRUE(LevelBase::wasStamped(Level::B2HintFrameDoor));
            EXPECT_TRUE(Level::PortalKeyPickup->usable);
            BareLevel::tap(Level::PortalKeyPickup);
            EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePortalKeyPuzzle_GetPortalKey));
        }
}

TEST(Level144, FiguresThatMatchInOneFrameOpenTheLeftFrameAloneFirst) {
    BareLevel level;
    for (std::size_t i = 0; i < 5; ++i) {
        LevelBase::stateSet(Level::B2PaddleLList[i], float(Level::portalKeyPuzzleCorrectLeft[i]));
        LevelBase::stateSet(Level::B2PaddleRList[i], float(Level::portalKeyPuzzleCorrectRight[i]));
    }
    BareLevel::step();
    EXPECT_EQ(Level::B2HintFrameDoorL->delay, 1);
    EXPECT_EQ(Level::B2HintFrameDoorR->delay, 1);
    EXPECT_EQ(Level::B2HintFrameDoor->delay, 1.5f);
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
}

// A paddle held down keeps turning back each time it passes half way; let go, it ends the way that the tap asks.
TEST(Level144, AFramePaddleHeldDownTurnsToAndFro) {
    BareLevel level;
    Element* paddle = Level::B2PaddleL3;
    paddle->focused = true;
    BareLevel::step();
    EXPECT_EQ(paddle->direction, 3);
    BareLevel::run(1);
    EXPECT_NEAR(paddle->current, 0.5f, 0.1f) << "it never gets far past half way";
    paddle->focused = false;
    const float end = paddle->current < 0.5f ? 1 : 0;
    BareLevel::tap(paddle);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(paddle->current, end);
}

// The beam's figure, or its complement, lights the beam for good. The complement leaves the first two paddles of the
// right frame down and the middle one raised, where the beam comes to rest; more than three seconds there without a
// break open the third page's door.
TEST(Level144, TheBeamRestingOnTheMiddlePaddleOpensTheThirdPage) {
    BareLevel level;
    BareLevel::setPaddles(Level::B2PaddleLList, BareLevel::complement(Level::Note3PuzzleCorrectLeft));
    EXPECT_FALSE(Level::laserBeam1->visible);
    BareLevel::setPaddles(Level::B2PaddleRList, BareLevel::complement(Level::Note3PuzzleCorrectRight));
    EXPECT_TRUE(Level::laserBeam1->visible);
    BareLevel::runWithBeam(2.5f);
    EXPECT_EQ(Level::laserBeam1->laserHit, Level::B2PaddleR2);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));

    // A paddle raised across the beam breaks it for a moment, and the three seconds start again.
    BareLevel::tap(Level::B2PaddleR1);
    BareLevel::runWithBeam(0.5f);
    EXPECT_EQ(Level::laserBeam1->laserHit, Level::B2PaddleR1);
    EXPECT_TRUE(Level::laserBeam1->visible) << "nothing puts the beam out";
    BareLevel::tap(Level::B2PaddleR1);
    BareLevel::runWithBeam(2.9f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
    BareLevel::runWithBeam(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_TRUE(Level::note3->usable);
}

// A paddle that has just left 0 already counts as raised; the figure itself lights the beam as well.
TEST(Level144, TheBeamsFigureCountsAPaddleRaisedFromItsFirstMove) {
    BareLevel level;
    BareLevel::setPaddles(Level::B2PaddleLList, Level::Note3PuzzleCorrectLeft);
    for (std::size_t i : {0u, 1u}) BareLevel::tap(Level::B2PaddleRList[i]);
    EXPECT_FALSE(Level::laserBeam1->visible);
    BareLevel::step();
    EXPECT_TRUE(Level::laserBeam1->visible) << "in the first frame of their turn";
    EXPECT_LT(Level::B2PaddleR0->current, 0.1f);
}

TEST(Level144, TheKeyLightsThePortalOnceAndOnlyOnItsSocket) {
    BareLevel level;
    LevelBase::portalParticles = &SceneObject::create("sparkles");
    LevelBase::portalParticles->setActive(false);
    Level::Portal->usable = false;
    ASSERT_TRUE(CameraControls::takeItem(Items::PortalKey));
    BareLevel::use(Items::PortalKey, Level::B2MasterPaddleTarget);
    EXPECT_TRUE(CameraControls::inventory[0].has_value());
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    BareLevel::expectThePortalLitByItsKey();
}

TEST(Level144, TwoTapsDrawOutTheStairsToTheSecondPage) {
    BareLevel level;
    BareLevel::tap(Level::note2Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note2Stair0));
    EXPECT_FALSE(LevelBase::wasStamped(Level::note2Stair1));
    EXPECT_FALSE(Level::note2->usable);
    BareLevel::tap(Level::note2Target);
    EXPECT_EQ(Level::note2Stair1->direction, 2);
    EXPECT_FALSE(Level::note2Target->usable);
    EXPECT_TRUE(Level::note2->usable);
}

// Nine presses in order open the hidden doors; a wrong one counts for nothing, not even as a first press.
TEST(Level144, TheHiddenButtonsCountOnlyPressesInARow) {
    struct Case {
        std::vector<int> presses;
        int phase;
    };
    const Case cases[] = {
        {{2, 0, 1, 2, 1}, 0},
        {{2, 0, 2}, 0},
        {{2, 0, 1, 2, 0}, 5},
        {{2, 0, 1, 2, 0, 1, 2, 0, 1}, 9},
        {{2, 0, 1, 2, 0, 1, 2, 0, 1, 0, 0}, 9},
    };
    for (const Case& test : cases) {
        BareLevel level;
        for (int button : test.presses) BareLevel::tap(Level::SSbuttonList[std::size_t(button)]);
        EXPECT_EQ(Level::secretPhase, test.phase) << test.presses.size();
        const bool open = test.phase == 9;
        EXPECT_EQ(LevelBase::wasStamped(Level::SSdoor0), open);
        EXPECT_EQ(LevelBase::wasStamped(Level::SSdoor1), open);
        EXPECT_EQ(Level::SStile0->usable, open);
    }
}

// Every press of a hidden button sinks it and lets it rise again, a wrong one and one after the doors have opened
// alike, while the count goes on only with the right order.
TEST(Level144, AHiddenButtonAnswersEveryPress) {
    BareLevel level;
    BareLevel::standIn(Level::camPuzzleC);
    const auto pressAndWatch = [](int button) {
        Element* pressed = Level::SSbuttonList[std::size_t(button)];
        BareLevel::tap(pressed);
        BareLevel::run(0.1f);
        EXPECT_GT(pressed->current, 0.2f) << button;
        BareLevel::run(0.6f);
        EXPECT_FLOAT_EQ(pressed->current, 0) << button;
    };
    pressAndWatch(1);
    EXPECT_EQ(Level::secretPhase, 0);
    for (int button : Level::SecretPuzzleCorrect) pressAndWatch(button);
    EXPECT_EQ(Level::secretPhase, 9);
    pressAndWatch(0);
    EXPECT_EQ(Level::secretPhase, 9);
}

// The tile is recorded in the player's save on the spot, sits in its slot for half a second and then leaves it.
TEST(Level144, TheSecretTileIsRecordedAtOnceAndPassesThroughTheHand) {
    BareLevel level;
    ASSERT_TRUE(CameraControls::takeItem(Items::Hammer));
    for (int button : Level::SecretPuzzleCorrect) BareLevel::tap(Level::SSbuttonList[std::size_t(button)]);
    BareLevel::tap(Level::SStile0);
    EXPECT_FALSE(Level::SStile0->visible);
    ASSERT_TRUE(CameraControls::inventory[1].has_value());
    EXPECT_EQ(CameraControls::inventory[1]->itemId, int(Items::SecretTile));
    EXPECT_EQ(tileByte(), 1);

    PlayerSave::forget();
    PlayerSave::init();
    EXPECT_EQ(tileByte(), 1) << "written to the player's file";

    BareLevel::run(0.45f);
    EXPECT_TRUE(CameraControls::inventory[1].has_value());
    BareLevel::run(0.1f);
    EXPECT_FALSE(CameraControls::inventory[1].has_value());
    EXPECT_TRUE(CameraControls::inventory[0].has_value()) << "the hammer stays";
    EXPECT_FALSE(LevelBase::wasStamped(Level::SStile0));
}

// A save in the middle of an exchange goes on from there; the block keeps every field of the play.
TEST(Level144, ARestoreResumesAnExchangeAndKeepsTheBoards) {
    Bytes saved;
    {
        BareLevel level;
        BareLevel::standIn(Level::camPetraL1);
        BareLevel::tap(Level::A2Slot2);
        BareLevel::tap(Level::A2Slot0);
        BareLevel::run(0.3f);
        Level::leftPuzzleMoverCurrentR = 0.4f;
        Level::secretPhase = 4;
        Level::note3LastHitTime = 7.5f;
        Level::startCameraMovementDone = Level::tableHandleFlag = true;
        saved = BareLevel::writtenBlock();
    }
    BareLevel level;
    BareLevel::standIn(Level::camPetraL1);
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::swap.swap1, Level::A2Slot2);
    EXPECT_EQ(Level::swap.swap2, Level::A2Slot0);
    EXPECT_EQ(Level::leftPuzzleCurrent2, (std::array<int, 3>{2, 1, 0}));
    EXPECT_FLOAT_EQ(Level::leftPuzzleMoverCurrentR, 0.4f);
    EXPECT_EQ(Level::secretPhase, 4);
    EXPECT_FLOAT_EQ(Level::note3LastHitTime, 7.5f);
    EXPECT_TRUE(Level::startCameraMovementDone);
    EXPECT_TRUE(Level::tableHandleFlag);
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(Level::A2Slot2->gameObject->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(Level::A2Slot0->gameObject->localPosition(), (Vec3{2, 0, 0}));
    EXPECT_EQ(BareLevel::writtenBlock().size(), saved.size());
}

// Counts, places and picked tiles that play cannot have written are refused; an absent board keeps the start's.
TEST(Level144, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    // The block: six fields of the exchange (two elements, two vectors, the clock, the view), then the boards.
    constexpr std::size_t Board1 = 4 + 4 + 12 + 12 + 4 + 4, Board2 = Board1 + 4 + 2 * 4;
    constexpr std::size_t Phase = Board2 + 4 + 3 * 4 + 1 + 3 * 4 + 1 + 4;
    ASSERT_EQ(sound.size(), Phase + 4);
    const int tile = CameraControls::elementCount - 1; // note1, which is no tile
    const Bytes damaged[] = {
        withValueAt(sound, 0, tile),
        withValueAt(sound, 0, CameraControls::elementCount + 1),
        withValueAt(sound, Board1, 3),
        withValueAt(sound, Board1 + 4, 1),
        withValueAt(sound, Board2 + 4, -1),
        withValueAt(sound, Phase, 10),
        withValueAt(sound, Phase, -1),
        withValueAt(sound, Board1 + 4 + 2 * 4 + 4 + 3 * 4 + 1, std::numeric_limits<float>::quiet_NaN()),
        Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;

    // The first board written as absent: its length -1 and no places.
    Bytes absent = withValueAt(sound, Board1 + 8, -1);
    absent.erase(absent.begin() + std::ptrdiff_t(Board1), absent.begin() + std::ptrdiff_t(Board1 + 8));
    Level::leftPuzzleCurrent1 = {1, 0};
    BareLevel::readBlock(absent);
    EXPECT_EQ(Level::leftPuzzleCurrent1, (std::array<int, 2>{1, 0})) << "an absent board is left as it stands";
}

} // namespace
} // namespace tolvane
