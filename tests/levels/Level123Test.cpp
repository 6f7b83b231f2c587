#include "levels/episode4/123/Level123.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "shell/ingame/InGameUI.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>

namespace tolvane {
namespace {

using Level = Level123;
using Items = Level123::Items;
using Quest = Level123::Quest;

/// The level's elements as its start leaves them, each on an object of its own, with a fresh player's save and the
/// game's generator at a fixed seed. Plate k of board b stands at (k, b, 0) before the start moves it, so that its
/// position can be read from where it stands.
struct BareLevel : LevelLogic<Level> {
    explicit BareLevel(std::uint64_t seed = 123) {
        PlayerSave::current = std::make_unique<PlayerSave>();
        Random::shared() = Random(seed);
        standInElements(Level::bindings, elements);
        Level::buildLists();
        for (int board = 0; board < 3; ++board) {
            const ElementList& plates = Level::sumBoards[board].plates;
            for (std::size_t k = 0; k < plates.size(); ++k) plates[k]->gameObject->setPosition(place(board, int(k)));
        }
        overlayBefore = InGameUI::screenOverlay;
        InGameUI::screenOverlay = &SceneObject::create("overlay").add<Image>();
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        InGameUI::screenOverlay = overlayBefore;
        clearStandIns();
        PlayerSave::forget();
    }

    static Vec3 place(int board, int k) { return {float(k), float(board), 0}; }
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& slot) { return slot && slot->itemId == int(item); });
    }
    /// Picks one plate, sends it to another's place and lets the two arrive.
    static void exchange(const ElementList& plates, int picked, int partner) {
        tap(plates[std::size_t(picked)]);
        tap(plates[std::size_t(partner)]);
        run(0.7f);
    }
    /// Presses each button in turn, each once it is back up.
    static void press(const ElementList& buttons, const std::vector<int>& order) {
        for (int b : order) {
            tap(buttons[std::size_t(b)]);
            run(0.5f);
        }
    }
    /// The two keys of the rooms in hand, freed and taken.
    static void takeRoomKeys() {
        for (Element* key : {Level::ElevatorKeyPickUp, Level::WaterKeyPickUp}) {
            key->usable = true;
            tap(key);
        }
        ASSERT_TRUE(holds(Items::KeyElevator) && holds(Items::KeyWater));
    }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
    Ref<Image> overlayBefore;
};

TEST(Level123, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(CameraControls::registeredElements().size(), 323u);
    EXPECT_EQ(indexOf(Level::ElevatorPath), 0);
    EXPECT_EQ(indexOf(Level::Mirror3_Base), 11);
    EXPECT_EQ(indexOf(Level::camMain), 272);
    EXPECT_EQ(indexOf(Level::note1), 321);
    EXPECT_EQ(indexOf(Level::SpadeInventory), 322);
    EXPECT_EQ(Level::MButton3_3->gameObject->name, "Mirror3_Base.Mirror3_Panel.MButton3_3");
    EXPECT_EQ(Level::note2->gameObject->name, "FloatingBase11.FloatingPillarNote2.note2");
    EXPECT_EQ(Level::RiverPillarList,
              (ElementList{Level::RiverPillar1, Level::RiverPillar2, Level::RiverPillar3, Level::RiverPillar4}));
    ASSERT_EQ(Level::FloatingPillarList.size(), 15u);
    EXPECT_EQ(Level::FloatingPillarList[0], Level::FloatingPillar01);
    EXPECT_EQ(Level::FloatingPillarList[4], Level::FloatingPillar07);
    EXPECT_EQ(Level::FloatingBaseList.size(), 14u);
    EXPECT_EQ(Level::SuPlate3_List.front(), Level::SuPlate3_00);
    EXPECT_EQ(Level::SuPlate3_List.back(), Level::SuPlate3_11);
    EXPECT_EQ(Level::Pot1_List, (ElementList{Level::Pot1_0, Level::Pot1_1, Level::Pot1_2}));
    EXPECT_EQ(Level::PistonMid_List, (ElementList{Level::PistonMid_1, Level::PistonMid_2, Level::PistonMid_3}));
    EXPECT_EQ(Level::WaterfallAnimatedList, (ElementList{Level::WaterfallAnimated2, Level::WaterfallAnimated3}));
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
}

TEST(Level123, TheStartStandsAsItsTablesSay) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), 13u);
    EXPECT_EQ(LevelBase::openQuests.front(), "GetKeyTeleport");
    for (int board = 0; board < 3; ++board) {
        const Level::SumBoard& b = Level::sumBoards[board];
        for (std::size_t i = 0; i < b.plates.size(); ++i) {
            EXPECT_EQ(b.plates[i]->gameObject->position(), BareLevel::place(board, b.positions[i]));
            EXPECT_EQ(b.plates[i]->animateMaterialTo, b.values[i] == 0 ? 0 : -0.8f);
        }
    }
    for (Element* prism : Level::Prism3_List) {
        EXPECT_EQ(prism->axis, Vec3::back);
        EXPECT_EQ(prism->repeatMode, RepeatMode::Repeat);
    }
    EXPECT_FALSE(Level::RiverKeyZoom->usable || Level::AcroStartZoom->usable || Level::RoomLZoom->usable ||
                 Level::BasementZoom->usable || Level::PortalZoom->usable || Level::Mirror3Zoom->usable);
    EXPECT_FALSE(Level::ElevatorKeyPickUp->usable || Level::WaterKeyPickUp->usable || Level::portalKeyPickUp->usable);
    EXPECT_TRUE(Level::TeleportKeyPickUp->usable);
    EXPECT_FALSE(Level::note1->usable || Level::note2->usable);
    EXPECT_TRUE(Level::DoorRSwitch5->dragPriority);
    BareLevel::step();
    // The first board's column 0 adds up to 2 of its 3, its row 1 to its 4.
    EXPECT_EQ(Level::sudokuPuzzleColumnSum1, (std::array<int, 2>{2, 3}));
    EXPECT_EQ(Level::sudokuPuzzleRowSum1, (std::array<int, 2>{1, 4}));
    EXPECT_LT(Level::Sudoku1Symbol_0->direction, 0);
    EXPECT_GT(Level::Sudoku1Symbol_1->direction, 0);
    // With no key on the pedestals nothing moves: no water is heard filling as the level starts.
    EXPECT_FALSE(LevelBase::wasStamped(Level::WaterLvl) || LevelBase::wasStamped(Level::PortalElevator));
}

// The cosmetic drift starts each pillar at a phase drawn from the game's generator, in the first half of its round,
// and a pillar that passes the end of its round starts it again from exactly 0.
TEST(Level123, TheFloatingPillarsDriftFromDrawnPhases) {
    BareLevel level(7);
    std::vector<float> phases;
    for (const Element* pillar : Level::FloatingPillarList) {
        EXPECT_GE(pillar->current, 0);
        EXPECT_LE(pillar->current, 0.5f);
        phases.push_back(pillar->current);
    }
    EXPECT_NE(phases.front(), phases.back());
    Level::FloatingPillar01->current = 0.999f;
    BareLevel::step();
    EXPECT_EQ(Level::FloatingPillar01->current, 0);
    EXPECT_FLOAT_EQ(Level::FloatingPillar03->current, phases[1] + 0.2f / 60);
}

// Each board from its start by the fewest exchanges: its base moves, its quest closes and its cinema shows only once
// the last exchange has ended; the third frees the elevator key.
TEST(Level123, EachSumBoardIsSolvedWhenItsMarkedLinesAddUp) {
    BareLevel level;
    const struct {
        Element* camera;
        std::vector<std::pair<int, int>> exchanges;
    } solutions[] = {
        {Level::camSudoku1, {{0, 1}}},
        {Level::camSudoku2, {{0, 6}, {1, 2}}},
        {Level::camSudoku3, {{0, 3}, {1, 9}, {10, 8}}},
    };
    for (int board = 0; board < 3; ++board) {
        SCOPED_TRACE(board);
        const Level::SumBoard& b = Level::sumBoards[board];
        BareLevel::standIn(solutions[board].camera);
        const auto& exchanges = solutions[board].exchanges;
        for (std::size_t e = 0; e + 1 < exchanges.size(); ++e)
            BareLevel::exchange(b.plates, exchanges[e].first, exchanges[e].second);
        EXPECT_FALSE(LevelBase::wasStamped(b.guard));
        BareLevel::tap(b.plates[std::size_t(exchanges.back().first)]);
        BareLevel::tap(b.plates[std::size_t(exchanges.back().second)]);
        BareLevel::run(0.5f);
        EXPECT_FALSE(LevelBase::wasStamped(b.guard)) << "not while the plates still move";
        BareLevel::run(0.1f);
        EXPECT_TRUE(LevelBase::wasStamped(b.guard));
        EXPECT_TRUE(Level::sumsRight(b));
        if (!b.quest.empty()) {
            EXPECT_FALSE(LevelBase::isQuestOpen(b.quest));
        }
        for (std::size_t i = 0; i < b.plates.size(); ++i)
            EXPECT_EQ(b.plates[i]->gameObject->position(), BareLevel::place(board, b.positions[i]));
    }
    EXPECT_TRUE(Level::ElevatorKeyPickUp->usable);
    EXPECT_EQ(Level::sudokuPuzzleCurrent1, (std::array<int, 4>{0, 1, 2, 3}));
}

TEST(Level123, APlateIsPickedOnlyWithAValueAndDroppedByLeavingItsView) {
    BareLevel level;
    BareLevel::standIn(Level::camSudoku1);
    BareLevel::tap(Level::SuPlate1_1);
    EXPECT_FALSE(Level::swap.isPicked()) << "an empty plate is never picked first";
    BareLevel::tap(Level::SuPlate1_0);
    EXPECT_TRUE(Level::swap.isPicked());
    BareLevel::tap(Level::SuPlate1_0);
    EXPECT_FALSE(Level::swap.isPicked()) << "a second tap lets it go";
    BareLevel::tap(Level::SuPlate1_0);
    // A plate of another board is no partner for it.
    BareLevel::tap(Level::SuPlate2_0);
    EXPECT_FALSE(Level::swap.isExchanging());
    EXPECT_EQ(Level::sudokuPuzzleCurrent2, Level::sudokuPuzzleStart2);
    BareLevel::standIn(Level::camRoomL);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_LT(Level::SuPlate1_0->direction, 0);
}

// The fewest presses from each board's start; the reward follows in the frame after the last, while the prisms still
// turn, and the third frees the water key.
TEST(Level123, EachPrismBoardIsSolvedWhenEveryPrismShowsItsFace) {
    BareLevel level;
    const std::initializer_list<int> presses[] = {{1, 1, 3, 3, 0}, {5, 7, 7, 4}, {3, 3, 0, 7}};
    for (int board = 0; board < 3; ++board) {
        SCOPED_TRACE(board);
        const Level::PrismBoard& b = Level::prismBoards[board];
        const std::vector<int> order(presses[board]);
        BareLevel::press(b.buttons, std::vector<int>(order.begin(), order.end() - 1));
        EXPECT_FALSE(LevelBase::wasStamped(b.guard));
        BareLevel::tap(b.buttons[std::size_t(order.back())]);
        BareLevel::step();
        EXPECT_TRUE(LevelBase::wasStamped(b.guard));
        bool turning = false;
        for (std::size_t k = 0; k < b.prisms.size(); ++k)
            turning = turning || !LevelBase::closeEnough(b.prisms[k]->current, float(b.targets[k]) / 3);
        EXPECT_TRUE(turning);
        if (!b.quest.empty()) {
            EXPECT_FALSE(LevelBase::isQuestOpen(b.quest));
        }
        BareLevel::run(1);
        for (std::size_t k = 0; k < b.prisms.size(); ++k)
            EXPECT_FLOAT_EQ(b.prisms[k]->current, float(b.targets[k]) / 3);
    }
    EXPECT_TRUE(Level::WaterKeyPickUp->usable);
}

TEST(Level123, APrismStopsAtItsLastFaceAndAMovingButtonTakesNoPress) {
    BareLevel level;
    BareLevel::press(Level::SButton1_List, {0, 0});
    EXPECT_EQ(Level::prismPuzzleCurrent1, (std::array<int, 4>{0, 0, 2, 0}));
    BareLevel::tap(Level::SButton1_2);
    BareLevel::run(0.1f);
    BareLevel::tap(Level::SButton1_2);
    EXPECT_EQ(Level::prismPuzzleCurrent1, (std::array<int, 4>{1, 0, 2, 0})) << "the button was still down";
    // From face 2 back to face 1 turns back by a third, not on through a whole turn.
    BareLevel::run(1);
    Level::prismPuzzleCurrent1[2] = 1;
    BareLevel::step();
    EXPECT_LT(Level::Prism1_2->current, 2.0f / 3);
    EXPECT_GT(Level::Prism1_2->current, 0.5f);
}

TEST(Level123, TheBasementPanelsWantTheirOrderAndSpringBackAfterAWrongPress) {
    BareLevel level;
    const ElementList& buttons = Level::MButton2_List;
    BareLevel::tap(buttons[2]);
    BareLevel::tap(buttons[0]);
    EXPECT_EQ(Level::finalPuzzleCurrent2, Level::PanelWrong);
    BareLevel::tap(buttons[3]);
    BareLevel::tap(Level::MButton2Reset);
    EXPECT_EQ(Level::finalPuzzleCurrent2, Level::PanelWrong) << "no press counts while the panel springs back";
    BareLevel::run(0.3f);
    EXPECT_TRUE(LevelBase::closeEnough(buttons[2]->current, 1) && LevelBase::closeEnough(buttons[0]->current, 1));
    BareLevel::run(1);
    EXPECT_EQ(Level::finalPuzzleCurrent2, 0);
    EXPECT_TRUE(LevelBase::closeEnough(buttons[2]->current, 0) && LevelBase::closeEnough(buttons[0]->current, 0));

    // The reset button goes down and comes back, and the panel starts its order again.
    BareLevel::tap(buttons[2]);
    BareLevel::tap(Level::MButton2Reset);
    EXPECT_EQ(Level::finalPuzzleCurrent2, Level::PanelResetting);
    BareLevel::run(1.5f);
    EXPECT_EQ(Level::finalPuzzleCurrent2, 0);

    for (int b : Level::finalPuzzleCorrect2) BareLevel::tap(buttons[std::size_t(b)]);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveFinalPuzzle1));
    EXPECT_TRUE(LevelBase::wasStamped(Level::Mirror3_Base));
    EXPECT_TRUE(Level::Mirror3Zoom->usable);
    EXPECT_FALSE(Level::portalKeyPickUp->usable);
    BareLevel::run(1);
    for (int b : Level::finalPuzzleCorrect3) BareLevel::tap(Level::MButton3_List[std::size_t(b)]);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Mirror3_Panel));
    EXPECT_TRUE(Level::portalKeyPickUp->usable);
    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_TRUE(BareLevel::holds(Items::PortalKey));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveFinalPuzzle2_GetPortalKey));
}

TEST(Level123, ThePistonsRaiseTheStairsOnlyWhileEachStandsAtItsHeight) {
    BareLevel level;
    // A drag up the screen by 2.5 raises a piston by 1; one let go between stops settles on the nearest third.
    BareLevel::drag(Level::PistonMid_3, {7, -2.5f});
    EXPECT_FLOAT_EQ(Level::PistonMid_3->current, 1);
    BareLevel::drag(Level::PistonMid_1, {0, -1});
    EXPECT_FLOAT_EQ(Level::PistonMid_1->current, 0.4f);
    BareLevel::run(0.2f);
    EXPECT_FLOAT_EQ(Level::PistonMid_1->current, 1.0f / 3);
    EXPECT_FLOAT_EQ(Level::RiverPillar1->current, 1.0f / 3);
    EXPECT_FALSE(Level::RiverKeyZoom->usable);
    BareLevel::drag(Level::PistonMid_2, {0, -2.5f * 2 / 3});
    BareLevel::step();
    EXPECT_TRUE(Level::RiverKeyZoom->usable);
    EXPECT_FLOAT_EQ(Level::RiverPillar2->current, Level::PistonMid_2->current);
    BareLevel::drag(Level::PistonMid_2, {0, 1});
    BareLevel::run(1);
    EXPECT_FALSE(Level::RiverKeyZoom->usable) << "the stairs fall apart again";
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::GetKeyTeleport));
}

TEST(Level123, EachDoorOpensWhenAllItsSwitchesStandInItsPattern) {
    BareLevel level;
    // Switch 2 slides along (1, 1) of the drag, switch 4 along (1, -1).
    BareLevel::drag(Level::DoorLSwitch2, {1, -1});
    EXPECT_FLOAT_EQ(Level::DoorLSwitch2->current, 0);
    BareLevel::drag(Level::DoorLSwitch4, {0.5f, -0.5f});
    EXPECT_FLOAT_EQ(Level::DoorLSwitch4->current, 0.7f);
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(Level::DoorLSwitch4->current, 1);
    for (Element* lever : {Level::DoorLSwitch2, Level::DoorLSwitch6, Level::DoorLSwitch8})
        LevelBase::stateSet(lever, 1, true);
    BareLevel::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::AcroDoorL));
    EXPECT_TRUE(Level::RoomLZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLeftPuzzleDoor));

    for (std::size_t i = 0; i < 8; ++i)
        LevelBase::stateSet(Level::DoorRSwitchList[i], float(Level::doorSwitchRCorrect[i]), true);
    LevelBase::stateSet(Level::DoorRSwitch8, 0, true);
    BareLevel::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::AcroDoorR)) << "one switch wrong";
    LevelBase::stateSet(Level::DoorRSwitch8, 1, true);
    BareLevel::step();
    EXPECT_TRUE(Level::RoomRZoom->usable);
}

// The teleport key in its pedestal opens the jump to the acropolis at stop 0 and to the portal's lift at stop 1, none
// between; the jump and the way back fade through black.
TEST(Level123, TheTeleportJumpsWhereItsPedestalPointsAndFadesBothWays) {
    BareLevel level;
    BareLevel::tap(Level::TeleportKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetKeyTeleport));
    BareLevel::use(Items::KeyTeleport, Level::TeleportKeyBase);
    EXPECT_TRUE(Level::TeleportKeyPlaced->visible && Level::teleportParticleActive);
    BareLevel::step();
    EXPECT_TRUE(Level::AcroStartZoom->usable);
    EXPECT_FALSE(Level::TeleportNoteZoom->usable);
    LevelBase::stateSet(Level::TeleportKeyBase, 0.4f, true);
    BareLevel::step();
    EXPECT_FALSE(Level::AcroStartZoom->usable || Level::TeleportNoteZoom->usable);
    LevelBase::stateSet(Level::TeleportKeyBase, 0.7f, true);
    BareLevel::run(0.5f);
    EXPECT_TRUE(Level::TeleportNoteZoom->usable);
    LevelBase::stateSet(Level::TeleportKeyBase, 0, true);
    BareLevel::step();

    BareLevel::standIn(Level::camTeleport);
    BareLevel::tap(Level::AcroStartZoom);
    EXPECT_EQ(BareLevel::walkOn(), Level::camAcroStart);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::Teleport));
    const float jump = LevelTime::time;
    const struct { float after, alpha; } fade[] = {{0.1f, 0.5f}, {1.0f, 1}, {1.3f, 1}, {1.8f, 0.5f}, {2.3f, 0}};
    for (const auto& [after, alpha] : fade) EXPECT_NEAR(Level::fadeAlpha(after), alpha, 1e-5f) << after;
    BareLevel::run(0.1f);
    EXPECT_TRUE(InGameUI::screenOverlay->object().active());
    EXPECT_NEAR(InGameUI::screenOverlay->color.a, Level::fadeAlpha(LevelTime::time - jump), 1e-5f);
    BareLevel::run(4);
    EXPECT_FALSE(InGameUI::screenOverlay->object().active());
    EXPECT_EQ(Level::teleportTime, 0);

    // Going on into the acropolis fades nothing; going back from an arrival to the teleport fades again.
    BareLevel::standIn(Level::camAcroEnter);
    BareLevel::step();
    EXPECT_EQ(Level::teleportTime, 0);
    BareLevel::standIn(Level::camAcroStart);
    BareLevel::step();
    BareLevel::standIn(Level::camTeleport);
    BareLevel::step();
    EXPECT_NE(Level::teleportTime, 0);
}

// One key opens the way to the basement and raises the water and the path; both raise the lift to the portal.
TEST(Level123, TheRoomKeysOnTheirPedestalsRaiseTheWaterAndTheLift) {
    BareLevel level;
    BareLevel::takeRoomKeys();
    BareLevel::use(Items::KeyWater, Level::ElevatorKeyBase);
    BareLevel::step();
    EXPECT_TRUE(Level::ElevatorKeyPlaced->visible);
    EXPECT_TRUE(Level::BasementZoom->usable);
    EXPECT_FALSE(Level::PortalZoom->usable);
    EXPECT_GT(Level::WaterLvl->direction, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::PortalElevator));
    BareLevel::use(Items::KeyElevator, Level::WaterKeyBase);
    BareLevel::run(2.1f);
    EXPECT_TRUE(Level::PortalZoom->usable);
    EXPECT_FALSE(Level::BasementZoom->usable);
    EXPECT_FLOAT_EQ(Level::PortalElevator->current, 1);
    BareLevel::tap(Level::WaterKeyPlaced);
    BareLevel::step();
    EXPECT_LT(Level::PortalElevator->direction, 0);
    EXPECT_TRUE(Level::BasementZoom->usable);
}

// A key used on a pedestal that holds one already would be taken from the hand and shown nowhere, and the level needs
// both: it stays in hand.
TEST(Level123, APedestalThatHoldsAKeyRefusesASecond) {
    BareLevel level;
    BareLevel::takeRoomKeys();
    BareLevel::use(Items::KeyElevator, Level::ElevatorKeyBase);
    BareLevel::use(Items::KeyWater, Level::ElevatorKeyBase);
    EXPECT_TRUE(BareLevel::holds(Items::KeyWater));
    EXPECT_FALSE(Level::WaterKeyPlaced->visible);
    BareLevel::use(Items::KeyWater, Level::WaterKeyBase);
    EXPECT_TRUE(Level::WaterKeyPlaced->visible);
    EXPECT_FALSE(BareLevel::holds(Items::KeyWater));
}

// A key taken back is the key that was put there: a pedestal's own key may still wait in its room, or stand on the
// other pedestal, and taking that one would lose the key that was placed.
TEST(Level123, AKeyTakenBackIsTheKeyThatWasPlaced) {
    BareLevel level;
    Level::ElevatorKeyPickUp->usable = true;
    BareLevel::tap(Level::ElevatorKeyPickUp);
    BareLevel::use(Items::KeyElevator, Level::WaterKeyBase);
    BareLevel::tap(Level::WaterKeyPlaced);
    EXPECT_TRUE(BareLevel::holds(Items::KeyElevator));
    EXPECT_FALSE(BareLevel::holds(Items::KeyWater));
    EXPECT_FALSE(Level::WaterKeyPlaced->visible);
    // The water key still waits in its room, to be taken.
    EXPECT_TRUE(Level::WaterKeyPickUp->visible);
    Level::WaterKeyPickUp->usable = true;
    BareLevel::tap(Level::WaterKeyPickUp);
    EXPECT_TRUE(BareLevel::holds(Items::KeyWater));

    // Both on the pedestals that are not their own: each comes back in turn, and both are in hand again.
    BareLevel::use(Items::KeyElevator, Level::WaterKeyBase);
    BareLevel::use(Items::KeyWater, Level::ElevatorKeyBase);
    BareLevel::tap(Level::WaterKeyPlaced);
    BareLevel::tap(Level::ElevatorKeyPlaced);
    EXPECT_TRUE(BareLevel::holds(Items::KeyElevator) && BareLevel::holds(Items::KeyWater));
}

TEST(Level123, TheNotesAreFreedByTheRockAndTheFallingPillar) {
    BareLevel level;
    BareLevel::tap(Level::rockNote1);
    EXPECT_TRUE(Level::note1->usable);
    const float bob = Level::FloatingPillarNote2->current;
    BareLevel::tap(Level::note2Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::FloatingBase11Debris));
    BareLevel::run(1);
    EXPECT_LE(Level::FloatingPillarNote2->current, bob + 0.01f) << "the pillar stops bobbing and waits a second";
    EXPECT_FALSE(Level::note2->usable);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::FloatingPillarNote2Debris));
    EXPECT_TRUE(Level::note2->usable);
}

// The block keeps the order of its fields; a save taken mid-exchange reads back to the same block, and the two plates
// go on to their places.
TEST(Level123, TheBlockReadsBackAsItWasWritten) {
    BareLevel level;
    BareLevel::standIn(Level::camSudoku2);
    BareLevel::press(Level::SButton2_List, {5});
    BareLevel::tap(Level::MButton2_2);
    BareLevel::tap(Level::SuPlate2_0);
    BareLevel::tap(Level::SuPlate2_6);
    BareLevel::run(0.2f);
    Level::teleportTime = 4;
    const Bytes saved = BareLevel::writtenBlock();
    // One byte, six fields of the exchange, nine sum arrays and three prism arrays, four ints, a float, a byte and a
    // vector.
    EXPECT_EQ(saved.size(),
              1 + (4 + 4 + 12 + 12 + 4 + 4) + (4 * 3 + 4 * 25) + (4 * 6 + 4 * 17) + (4 * 3 + 4 * 14) + 12 + 4 + 1 + 12);
    Level::initState();
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_TRUE(Level::swap.isExchanging());
    EXPECT_EQ(Level::finalPuzzleCurrent2, 1);
    EXPECT_EQ(Level::prismPuzzleCurrent2, (std::array<int, 4>{2, 2, 0, 0}));
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::SuPlate2_0->gameObject->position(), BareLevel::place(1, Level::sudokuPuzzleStart2[6]));
}

// Every count and index is read against what the start made, and a block that the game cannot have written is refused.
TEST(Level123, ADamagedBlockIsRefused) {
    BareLevel level;
    BareLevel::standIn(Level::camSudoku1);
    BareLevel::tap(Level::SuPlate1_0);
    const Bytes good = BareLevel::writtenBlock();
    constexpr std::size_t Picked = 1, Partner = 5, Camera = 1 + 4 + 4 + 12 + 12 + 4, Positions1 = Camera + 4,
                          Positions3 = Positions1 + 20 + 40, Sums1 = Positions3 + 52, Prisms1 = Sums1 + 4 * 6 + 4 * 17,
                          Final1 = Prisms1 + 20 + 20 + 28, Final2 = Final1 + 4, Final3 = Final2 + 4;
    ASSERT_EQ(good.size(), Final3 + 4 + 4 + 1 + 12);
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a picked piece that is no plate", Picked, indexOf(Level::portal)},
        {"a partner on another board", Partner, indexOf(Level::SuPlate2_0)},
        {"a plate exchanged with itself", Partner, indexOf(Level::SuPlate1_0)},
        {"an element beyond the table", Camera, 500},
        {"a longer board", Positions1, 5},
        {"a plate off the board", Positions1 + 4, 4},
        {"two plates on one position", Positions3 + 8, 0},
        {"a sum of less than nothing", Sums1 + 4, -1},
        {"a sum beyond all the values", Sums1 + 4, 6},
        {"a prism past its last face", Prisms1 + 4, 3},
        {"a longer prism board", Prisms1 + 40, 7},
        {"a first panel that plays", Final1, 1},
        {"a panel past its order", Final2, 4},
        {"a panel in no state", Final3, -4},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    Bytes early = good;
    const float before = -1;
    std::memcpy(early.data() + Final3 + 4, &before, 4);
    EXPECT_THROW(BareLevel::readBlock(early), DataError);
    BareLevel::readBlock(good);
}

} // namespace
} // namespace tolvane
