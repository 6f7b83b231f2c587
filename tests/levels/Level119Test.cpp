#include "levels/episode4/119/Level119.h"
#include "core/Note.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "shell/menu/MainMenuT4.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

using Level = Level119;
using Items = Level119::Items;
using Quest = Level119::Quest;

/// The level's elements as its start leaves them, each on an object of its own, with a fresh player's save: square k
/// of panel p stands at (k, 10 p, 0), on cell k, so that where it stands tells its cell.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        for (int panel = 0; panel < 3; ++panel)
            for (int k = 0; k < 16; ++k) square(panel, k)->gameObject->setPosition(cell(panel, k));
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    ~BareLevel() {
        CameraControls::cameraStack.clear();
        CameraControls::cameraSignalPush.reset();
        clearStandIns();
        PlayerSave::forget();
        Note::clickedIconId.clear();
    }

    static Element* square(int panel, int k) { return Level::panels[panel].squares[std::size_t(k)]; }
    static Vec3 cell(int panel, int c) { return {float(c), 10.0f * float(panel), 0}; }
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& slot) { return slot && slot->itemId == int(item); });
    }
    /// Picks square `picked` of a panel, sends it to `partner` and lets the two trade places.
    static void exchange(int panel, int picked, int partner) {
        tap(square(panel, picked));
        tap(square(panel, partner));
        run(0.7f);
    }
    /// The exchanges that bring a panel from where its squares stand to its answer, each picking a marked square that
    /// stands where its pips are not wanted and sending it to a cell that wants them.
    static std::vector<std::pair<int, int>> solution(int panel) {
        const Level::Panel& p = Level::panels[panel];
        Level::Cells at = p.current;
        std::vector<std::pair<int, int>> moves;
        for (int c = 0; c < 16; ++c) {
            const int wanted = p.correct[std::size_t(c)];
            const int here = PieceSwap::pieceOn(at, c);
            if (p.values[std::size_t(here)] == wanted) continue;
            for (int s = 0; s < 16; ++s) {
                if (p.values[std::size_t(s)] != wanted || p.correct[std::size_t(at[std::size_t(s)])] == wanted)
                    continue;
                // A blank may not be picked: the marked one goes.
                moves.emplace_back(wanted != 0 ? s : here, wanted != 0 ? here : s);
                std::swap(at[std::size_t(s)], at[std::size_t(here)]);
                break;
            }
        }
        return moves;
    }
    static void solve(int panel, Element* view) {
        standIn(view);
        for (auto [picked, partner] : solution(panel)) exchange(panel, picked, partner);
        step();
    }
    /// A drag of this element by the pointer's difference since the touch began, and its release.
    static void drag(Element* held, Vec3 difference) {
        held->focused = true;
        CameraControls::difference = difference;
        Level::onDrag(InteractionEventType::Drag);
        Level::onDrag(InteractionEventType::DragEnd);
        CameraControls::difference = {};
        held->focused = false;
    }
    /// A piston drawn to this height and let go.
    static void raise(Element* piston, float height, float perDrag) {
        drag(piston, {0, (height - piston->commited) / -perDrag, 0});
    }
    /// Draws a column out half way.
    static void drawOut(Element* column) { drag(column, {0, -3, 0}); }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level119, TheBindingsKeepTheOrderOfTheSaveAndTheirFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(CameraControls::registeredElements().size(), 430u);
    EXPECT_EQ(indexOf(Level::MidBoxSegment), 0);
    EXPECT_EQ(indexOf(Level::SSSymbol_3), 428);
    EXPECT_EQ(indexOf(Level::SpadeInventory), 429);
    EXPECT_EQ(Level::note3->gameObject->name, "SquaresPanelHigh.SquareRefHigh.note3");
    EXPECT_EQ(Level::HandlePlaced->gameObject->name, "TempleBluff.TempleHigh.StairCtrlHigh.PistonHigh_1.HandlePlaced");
    EXPECT_EQ(Level::LeverTarget->gameObject->name, "StairsMid.LeverPlatform.LeverBase.LeverHandle.LeverTarget");
    EXPECT_EQ(Level::PrismLow_10->gameObject->name, "SquaresPanelLow.PrismLow_10");
    // Each column's buttons are its own, though the columns and their buttons are bound out of their numbers' order.
    ASSERT_EQ(Level::ButtonHigh_List.size(), 32u);
    EXPECT_EQ(Level::ButtonHigh_List[7], Level::ButtonHigh_7);
    EXPECT_EQ(indexOf(Level::ButtonHigh_7), 329);
    EXPECT_EQ(Level::ButtonHigh_List[8], Level::ButtonHigh_08);
    EXPECT_EQ(indexOf(Level::ButtonHigh_08), 373);
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t b = 8 * c; b < 8 * c + 8; ++b)
            EXPECT_TRUE(Level::ButtonHigh_List[b]->gameObject->name.starts_with(
                Level::ColumnHigh_List[c]->gameObject->name + "."))
                << b;
        for (std::size_t b = 4 * c; b < 4 * c + 4; ++b)
            EXPECT_TRUE(Level::ButtonMid_List[b]->gameObject->name.starts_with(
                Level::ColumnMid_List[c]->gameObject->name + "."))
                << b;
    }
    EXPECT_EQ(Level::petalList,
              (ElementList{Level::petal0, Level::petal1, Level::petal2, Level::petal3, Level::petal4}));
    EXPECT_EQ(Level::Pot1_List, (ElementList{Level::Pot1_0, Level::Pot1_1, Level::Pot1_2}));
    EXPECT_EQ(Level::PotList.size(), 9u);
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::PrismHigh_List[10], Level::PrismHigh_10);
    for (const Level::Panel& panel : Level::panels) {
        ASSERT_EQ(panel.squares.size(), 16u);
        ASSERT_EQ(panel.prisms.size(), 16u);
    }
    EXPECT_EQ(Level::SquareMid_List[0]->gameObject->name, "SquaresPanelMid.SquareMid_00");
    EXPECT_EQ(Level::PillarHigh_List.size(), 9u);
}

// A fresh start: every square on its own cell, the Low stairs down and so leading out, every prism turned by the
// squares that point at its cell.
TEST(Level119, TheStartStandsAsItsTablesSay) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests.size(), 11u);
    EXPECT_FALSE(Level::LowExitZoom->visible || Level::LowRoom2Zoom->visible);
    EXPECT_FALSE(Level::HandlePickUp->usable || Level::note1->usable || Level::note3->usable);
    EXPECT_TRUE(Level::SSSymbol_3->visible);
    EXPECT_EQ(Level::SquareLow_List[1]->animateMaterialTo, -0.8f);
    EXPECT_EQ(Level::SquareLow_List[0]->animateMaterialTo, 0);
    BareLevel::step();
    EXPECT_TRUE(Level::LowExitZoom->usable);
    EXPECT_FALSE(Level::LowRoom2Zoom->usable);
    // Square 1 points at cells 0, 2 and 5, square 6 at 5, 7, 2 and 10; the prism of a cell with a marked square on it
    // turns at once, the others at two turns a second.
    EXPECT_EQ(Level::prismValues1, (Level::Cells{1, 0, 2, 0, 0, 2, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(Level::PrismLow_List[1]->current, 0);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::PrismLow_List[2]->current, 2.0f / 3);
    EXPECT_FLOAT_EQ(Level::PrismLow_List[7]->current, 1.0f / 3);
    EXPECT_FALSE(Level::isSolved(0) || Level::isSolved(1) || Level::isSolved(2));

    BareLevel::standIn(Level::camLowEnter);
    BareLevel::tap(Level::LowStairsZoom);
    EXPECT_EQ(BareLevel::walkOn(), Level::camLowExit);
}

TEST(Level119, EachPanelOpensItsWayOnceItsMarkedSquaresStandWhereItWants) {
    BareLevel level;
    const struct {
        int panel;
        Element* view;
        QuestName quest;
        Element* stamped;
        const ElementList& pistons;
    } panels[] = {
        {0, Level::camLowSquares, Quest::SolveSquarePuzzle1, Level::TableLowSlab, Level::PistonLow_List},
        {1, Level::camMidSquares, Quest::SolveSquarePuzzle2, Level::TableMidSlab, Level::PistonMid_List},
        {2, Level::camHighSquares, Quest::SolveSquarePuzzle3, Level::TempleHighDoor, Level::PistonHigh_List},
    };
    for (const auto& [panel, view, quest, stamped, pistons] : panels) {
        SCOPED_TRACE(panel);
        EXPECT_FALSE(std::ranges::any_of(pistons, [](const Element* p) { return p->usable; }));
        BareLevel::solve(panel, view);
        EXPECT_TRUE(Level::isSolved(panel));
        EXPECT_FALSE(LevelBase::isQuestOpen(quest));
        EXPECT_TRUE(LevelBase::wasStamped(stamped));
        EXPECT_TRUE(std::ranges::all_of(pistons, [](const Element* p) { return p->usable; }));
        // The prisms show the answer's counts.
        const Level::Cells counts = Level::countPointers(panel);
        EXPECT_EQ(Level::panels[panel].prismValues, counts);
    }
    EXPECT_TRUE(Level::HighRoomZoom->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::TableLowMiddle) && LevelBase::wasStamped(Level::TableMidMiddle));

    // The Low squares are spent once their table has opened; the High ones stay free, and the door stays open.
    BareLevel::standIn(Level::camLowSquares);
    BareLevel::tap(BareLevel::square(0, 1));
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::standIn(Level::camHighSquares);
    BareLevel::exchange(2, 0, 1);
    EXPECT_FALSE(Level::isSolved(2));
    EXPECT_TRUE(LevelBase::wasStamped(Level::TempleHighDoor));
}

TEST(Level119, TwoSquaresTradePlacesAndTheCountsWaitForThem) {
    BareLevel level;
    BareLevel::standIn(Level::camLowSquares);
    BareLevel::tap(BareLevel::square(0, 0));
    EXPECT_FALSE(Level::swap.isPicked()) << "a blank square is never picked first";
    BareLevel::tap(BareLevel::square(0, 1));
    EXPECT_EQ(Level::SquareLow_List[1]->direction, 10);
    BareLevel::tap(BareLevel::square(0, 1));
    EXPECT_FALSE(Level::swap.isPicked()) << "a second tap puts it down";

    // A blank may be the partner; the two sink into the panel on the way, the picked one twice as deep.
    BareLevel::step();
    const Level::Cells before = Level::prismValues1;
    BareLevel::tap(BareLevel::square(0, 1));
    BareLevel::tap(BareLevel::square(0, 3));
    ASSERT_TRUE(Level::swap.isExchanging());
    EXPECT_EQ(Level::squarePuzzleCurrent1[1], 3);
    EXPECT_EQ(Level::squarePuzzleCurrent1[3], 1);
    BareLevel::tap(BareLevel::square(0, 6));
    BareLevel::tap(BareLevel::square(1, 2));
    EXPECT_EQ(Level::swap.swap2, Level::SquareLow_List[3]) << "taps wait while the squares move";
    BareLevel::run(0.275f);
    EXPECT_NEAR(BareLevel::where(BareLevel::square(0, 1)).y, -0.02f, 0.002f);
    EXPECT_NEAR(BareLevel::where(BareLevel::square(0, 3)).y, -0.01f, 0.001f);
    EXPECT_EQ(Level::prismValues1, before) << "no prism counts while two squares move";
    int frames = 16;
    while (Level::swap.isExchanging() && frames < 100) {
        BareLevel::step();
        ++frames;
    }
    EXPECT_NEAR(float(frames) / 60, 0.55f, 2.0f / 60);
    EXPECT_EQ(BareLevel::where(BareLevel::square(0, 1)), BareLevel::cell(0, 3));
    EXPECT_EQ(BareLevel::where(BareLevel::square(0, 3)), BareLevel::cell(0, 1));
    EXPECT_EQ(Level::prismValues1, Level::countPointers(0));
    EXPECT_NE(Level::prismValues1, before);

    // A pick is dropped when the view changes.
    BareLevel::tap(BareLevel::square(0, 6));
    BareLevel::standIn(Level::camLowEnter);
    BareLevel::step();
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(Level::SquareLow_List[6]->direction, -10);
}

// Taken as a drop, a tap on the picked square on its way stopped both squares half way, and no prism of any panel
// counted again until some later exchange ended.
TEST(Level119, ATapOnThePickedSquareOnItsWayIsIgnored) {
    BareLevel level;
    BareLevel::standIn(Level::camMidSquares);
    BareLevel::tap(BareLevel::square(1, 8));
    BareLevel::tap(BareLevel::square(1, 0));
    BareLevel::run(0.2f);
    BareLevel::tap(BareLevel::square(1, 8));
    EXPECT_TRUE(Level::swap.isExchanging());
    BareLevel::run(0.6f);
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(BareLevel::where(BareLevel::square(1, 8)), BareLevel::cell(1, 0));
    EXPECT_EQ(BareLevel::where(BareLevel::square(1, 0)), BareLevel::cell(1, 8));
    EXPECT_EQ(Level::prismValues2, Level::countPointers(1));
    EXPECT_EQ(Level::prismValues2[2], 1) << "the 2 now in cell 0 points at cell 2";
}

TEST(Level119, PistonsStandAsStairsThatSayWhereTheWaysLead) {
    BareLevel level;
    setUsable(Level::PistonLow_List, true);
    setUsable(Level::PistonMid_List, true);
    setUsable(Level::PistonHigh_List, true);

    // Let go between stops, a piston glides to the nearest; the pillar over it follows.
    BareLevel::drag(Level::PistonLow_List[0], {0, -0.8f, 0});
    EXPECT_NEAR(Level::PistonLow_List[0]->current, 0.32f, 1e-5f);
    BareLevel::run(0.3f);
    EXPECT_EQ(Level::PistonLow_List[0]->current, 0.25f);
    EXPECT_EQ(Level::PillarLow_List[0]->current, 0.25f);
    EXPECT_FALSE(Level::LowExitZoom->usable);
    BareLevel::standIn(Level::camLowEnter);
    BareLevel::tap(Level::LowStairsZoom);
    EXPECT_EQ(BareLevel::walkOn(), nullptr) << "stairs at mixed heights lead nowhere";
    for (int i = 1; i < 4; ++i) BareLevel::raise(Level::PistonLow_List[std::size_t(i)], 0.25f * float(i + 1), 0.4f);
    BareLevel::run(1);
    EXPECT_TRUE(Level::LowRoom2Zoom->usable);
    BareLevel::standIn(Level::camLowEnter);
    BareLevel::tap(Level::LowStairsZoom);
    EXPECT_EQ(BareLevel::walkOn(), Level::camLowRoom2);

    // The Mid stairs open the second room rising and the hidden one falling, never both.
    for (int i = 0; i < 4; ++i) BareLevel::raise(Level::PistonMid_List[std::size_t(i)], 0.25f * float(i + 1), 0.4f);
    BareLevel::run(1);
    EXPECT_TRUE(Level::MidRoom2Zoom->usable);
    EXPECT_FALSE(Level::MidHiddenZoom->usable);
    for (int i = 0; i < 4; ++i) BareLevel::raise(Level::PistonMid_List[std::size_t(i)], 1 - 0.25f * float(i), 0.4f);
    BareLevel::run(1);
    EXPECT_FALSE(Level::MidRoom2Zoom->usable);
    EXPECT_TRUE(Level::MidHiddenZoom->usable);

    // The High stairs: the quest closes once; the handle's piston waits for the handle.
    BareLevel::raise(Level::PistonHigh_List[2], 1, 0.7f);
    BareLevel::raise(Level::PistonHigh_List[3], 2.0f / 3, 0.7f);
    BareLevel::raise(Level::PistonHigh_List[4], 1.0f / 3, 0.7f);
    BareLevel::run(1);
    EXPECT_EQ(Level::PillarHigh_List[5]->current, Level::PistonHigh_List[3]->current);
    EXPECT_TRUE(Level::HighLvl2Zoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::MakeStairs));
    BareLevel::raise(Level::PistonHigh_List[4], 0, 0.7f);
    BareLevel::run(1);
    EXPECT_FALSE(Level::HighLvl2Zoom->usable);
    BareLevel::raise(Level::PistonHigh_1, 1, 0.7f);
    EXPECT_EQ(Level::PistonHigh_1->current, 0);
    CameraControls::takeItem(Items::Handle);
    BareLevel::use(Items::Handle, Level::PistonHigh_1);
    EXPECT_TRUE(Level::HandlePlaced->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceHandle_PullHandleUp));
    BareLevel::raise(Level::PistonHigh_1, 1, 0.7f);
    BareLevel::step();
    EXPECT_TRUE(Level::HighExitZoom->usable);
    for (std::size_t pillar : {1u, 3u, 4u}) EXPECT_EQ(Level::PillarHigh_List[pillar]->current, 1);
}

TEST(Level119, EachColumnTakesItsPatternOrItsOppositeAndAllFourOpenTheDoor) {
    BareLevel level;
    BareLevel::drawOut(Level::ColumnMid_0);
    EXPECT_EQ(Level::ColumnMid_0->current, 0) << "the Mid columns wait for the key";
    CameraControls::takeItem(Items::Key);
    BareLevel::use(Items::Key, Level::MidKeyBase);
    EXPECT_TRUE(Level::MidKeyPlaced->visible && LevelBase::wasStamped(Level::MidBox));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKey));
    BareLevel::drag(Level::ColumnsMidBase, {-1, 0, 0});
    EXPECT_NEAR(Level::ColumnsMidBase->current, 0.15f, 1e-6f);

    BareLevel::tap(Level::ButtonMid_00);
    EXPECT_FALSE(LevelBase::wasStamped(Level::ButtonMid_00)) << "buttons answer only with their column out";
    BareLevel::drawOut(Level::ColumnMid_0);
    EXPECT_EQ(Level::ColumnMid_0->current, 0.5f) << "drawn out no further than half way";
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::ColumnMid_0->current, 0.5f);
    // Column 0 wants 0 0 1 1; its opposite, 1 1 0 0, is taken as well.
    for (Element* button : {Level::ButtonMid_00, Level::ButtonMid_01}) BareLevel::tap(button);
    BareLevel::run(0.3f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::ColumnMid_0));
    EXPECT_FALSE(Level::ButtonMid_00->usable || Level::ButtonMid_03->usable);
    BareLevel::run(1.2f);
    EXPECT_EQ(Level::ColumnMid_0->current, 1);
    const std::array<int, 16>& pattern = Level::buttonsPuzzleCorrect1;
    for (std::size_t c = 1; c < 4; ++c) {
        BareLevel::drawOut(Level::ColumnMid_List[c]);
        for (std::size_t b = 4 * c; b < 4 * c + 4; ++b)
            if (pattern[b] == 1) BareLevel::tap(Level::ButtonMid_List[b]);
        EXPECT_FALSE(LevelBase::wasStamped(Level::TempleMidDoor));
        BareLevel::run(0.3f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::TempleMidDoor) && Level::MidExitZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveButtonsPuzzle1_PullLever));

    const std::array<int, 32>& high = Level::buttonsPuzzleCorrect2;
    for (std::size_t c = 0; c < 4; ++c) {
        BareLevel::drawOut(Level::ColumnHigh_List[c]);
        for (std::size_t b = 8 * c; b < 8 * c + 8; ++b)
            if (high[b] == 1) BareLevel::tap(Level::ButtonHigh_List[b]);
        BareLevel::run(0.3f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::HandleDoor) && Level::HandlePickUp->usable);
    BareLevel::tap(Level::HandlePickUp);
    EXPECT_TRUE(BareLevel::holds(Items::Handle));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveButtonsPuzzle2_GetHandle));
}

// The lever is held by its grip alone, which is what the drag asks for, and not by its arm.
TEST(Level119, TheLeverHeldByItsGripSendsOutTheBridge) {
    BareLevel level;
    BareLevel::drag(Level::LeverHandle, {-0.5f, 0, 0});
    EXPECT_EQ(Level::LeverHandle->current, 0);
    BareLevel::drag(Level::LeverTarget, {-0.3f, 0, 0});
    EXPECT_NEAR(Level::LeverHandle->current, 0.42f, 1e-5f);
    BareLevel::run(1);
    EXPECT_EQ(Level::LeverHandle->current, 0) << "let go short of half way, it swings back";
    BareLevel::drag(Level::LeverTarget, {-0.4f, 0, 0});
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::StairBridge_1));
    BareLevel::run(0.6f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::StairBridge_1));
    EXPECT_FALSE(Level::TempleHighZoom->usable);
    BareLevel::run(2.6f);
    EXPECT_TRUE(Level::TempleHighZoom->usable);
    BareLevel::drag(Level::LeverTarget, {1, 0, 0});
    EXPECT_EQ(Level::LeverHandle->current, 1) << "the lever stays over once the bridge is out";
}

TEST(Level119, TheNotesLieUnderARockAPlantAndTheHighReferenceSquare) {
    BareLevel level;
    BareLevel::tap(Level::rockNote1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::rockNote1) && Level::note1->usable);
    for (int t = 0; t < 4; ++t) BareLevel::tap(Level::note2RubbleTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::petal3));
    EXPECT_FALSE(LevelBase::wasStamped(Level::petal4) || Level::note2->usable);
    BareLevel::tap(Level::note2RubbleTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::StairsMidNoteDoor) && Level::note2->usable);
    EXPECT_FALSE(Level::note2RubbleTarget->usable);

    // Six marked squares point at cell 10: the twos in cells 2 and 8, the ones in 6, 9, 11 and 14.
    BareLevel::standIn(Level::camHighSquares);
    for (auto [picked, partner] : {std::pair{0, 2}, {15, 8}, {5, 11}, {10, 14}})
        BareLevel::exchange(2, picked, partner);
    EXPECT_EQ(Level::prismValues3[10], 6);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SquareRefHigh) && Level::note3->usable);
    EXPECT_FALSE(Level::isSolved(2));
}

TEST(Level119, TheKeysOpenTheBoxAndThePortal) {
    BareLevel level;
    BareLevel::tap(Level::portalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetPortalKey));
    BareLevel::use(Items::PortalKey, Level::MidKeyBase);
    EXPECT_TRUE(BareLevel::holds(Items::PortalKey));
    EXPECT_FALSE(LevelBase::wasStamped(Level::MidBoxSegment));
    BareLevel::use(Items::PortalKey, Level::portalKeyTarget);
    EXPECT_TRUE(Level::portalKeyPlaced->visible && Level::portalEnergy->visible && Level::portal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlacePortalKey));
    BareLevel::tap(Level::MidKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetKey));
    BareLevel::use(Items::Key, Level::MidKeyBase);
    EXPECT_TRUE(LevelBase::wasStamped(Level::MidBoxSegment));
}

// The leaf answered a tap from the start, so that a tap through the heap took it without any digging.
TEST(Level119, TheShovelFromTheNoteDigsUpTheThirdLeaf) {
    BareLevel level;
    BareLevel::tap(Level::SSSymbol_3);
    EXPECT_FALSE(BareLevel::holds(Items::LeafSymbol)) << "nothing to take before the heap is dug";
    EXPECT_EQ(PlayerSave::current->customEpisodeData[MainMenuT4::CUSTOM_DATA_LEAF_3], 0);

    Note::clickedIconId = "icon_other";
    BareLevel::step();
    EXPECT_EQ(Note::clickedIconId, "") << "another icon is taken and ignored";
    EXPECT_FALSE(BareLevel::holds(Items::Shovel));
    Note::clickedIconId = "icon_shovel";
    BareLevel::step();
    ASSERT_TRUE(BareLevel::holds(Items::Shovel));
    // One miss is forgiven; the next puts the shovel back in its note, which gives it again.
    BareLevel::use(Items::Shovel, Level::rockNote1);
    EXPECT_TRUE(BareLevel::holds(Items::Shovel));
    BareLevel::use(Items::Shovel, Level::rockNote1);
    EXPECT_FALSE(BareLevel::holds(Items::Shovel));
    Note::clickedIconId = "icon_shovel";
    BareLevel::step();
    ASSERT_TRUE(BareLevel::holds(Items::Shovel));

    BareLevel::use(Items::Shovel, Level::SSheap);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SSheap));
    EXPECT_FALSE(BareLevel::holds(Items::Shovel));
    BareLevel::tap(Level::SSSymbol_3);
    EXPECT_TRUE(BareLevel::holds(Items::LeafSymbol));
    PlayerSave::forget();
    PlayerSave::init();
    EXPECT_EQ(PlayerSave::current->customEpisodeData[MainMenuT4::CUSTOM_DATA_LEAF_3], 1);
    EXPECT_EQ(PlayerSave::current->customEpisodeData[MainMenuT4::CUSTOM_DATA_LEAF_2], 0);
    BareLevel::run(0.4f);
    EXPECT_TRUE(BareLevel::holds(Items::LeafSymbol)) << "shown for half a second";
    BareLevel::run(0.2f);
    EXPECT_FALSE(BareLevel::holds(Items::LeafSymbol));
    EXPECT_EQ(Level::SSSymbol_3->stamp, -1);

    // In a later play the leaf is gone from the start, and the heap can still be dug.
    Level::arrange();
    EXPECT_FALSE(Level::SSSymbol_3->visible);
}

// A save between the two taps of an exchange keeps the pick alone; one in the middle of an exchange gives it back, and
// it runs on to its end.
TEST(Level119, ASaveTakenWhileSquaresMoveComesBackAsItWas) {
    BareLevel level;
    BareLevel::standIn(Level::camHighSquares);
    BareLevel::tap(BareLevel::square(2, 5));
    const Bytes picked = BareLevel::writtenBlock();
    EXPECT_EQ(picked.size(), 448u);
    int partner = -2;
    std::memcpy(&partner, picked.data() + 4, 4);
    EXPECT_EQ(partner, 430) << "no partner is written as no element";
    Level::initState();
    BareLevel::readBlock(picked);
    EXPECT_EQ(Level::swap.swap1, BareLevel::square(2, 5));
    EXPECT_EQ(Level::swap.swap2, nullptr);
    EXPECT_EQ(Level::swap.clickCamera, Level::camHighSquares);

    BareLevel::tap(BareLevel::square(2, 3));
    BareLevel::run(0.2f);
    const Bytes saved = BareLevel::writtenBlock();
    Level::initState();
    BareLevel::readBlock(saved);
    EXPECT_EQ(BareLevel::writtenBlock(), saved);
    EXPECT_EQ(Level::squarePuzzleCurrent3[5], 3);
    BareLevel::run(0.6f);
    EXPECT_FALSE(Level::swap.isPicked());
    EXPECT_EQ(BareLevel::where(BareLevel::square(2, 5)), BareLevel::cell(2, 3));
    EXPECT_EQ(Level::prismValues3, Level::countPointers(2));
}

// Every count and index is read against what the start made, and a block that the game cannot have written is refused;
// an absent array keeps what the start made.
TEST(Level119, ADamagedBlockIsRefused) {
    BareLevel level;
    BareLevel::standIn(Level::camLowSquares);
    BareLevel::tap(BareLevel::square(0, 1));
    BareLevel::tap(BareLevel::square(0, 2));
    BareLevel::run(0.1f);
    const Bytes good = BareLevel::writtenBlock();
    ASSERT_EQ(good.size(), 448u);
    constexpr std::size_t Picked = 0, Partner = 4, Camera = 36, Current1 = 40, Current2 = Current1 + 68,
                          Prisms1 = Current1 + 3 * 68, Prisms3 = Current1 + 5 * 68;
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a picked square that is no square", Picked, indexOf(Level::portal)},
        {"a partner on another panel", Partner, indexOf(Level::SquareMid_List[2])},
        {"an element beyond the table", Camera, 500},
        {"a longer panel", Current1, 17},
        {"a count below none", Current2, -2},
        {"a cell off the panel", Current1 + 4, 16},
        {"two squares on one cell", Current1 + 8, 0},
        {"a prism counting less than none", Prisms1 + 4, -1},
        {"a prism counting more squares than can point", Prisms3 + 8, 7},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    Bytes noPick = good;
    putInt(noPick, Picked, 430);
    EXPECT_THROW(BareLevel::readBlock(noPick), DataError) << "an exchange without its picked square";

    // A count of none reads nothing and keeps the start's cells; the rest of the block follows straight on.
    Bytes absent(good.begin(), good.begin() + Current1);
    for (int count : {-1, 0}) {
        Bytes block = absent;
        block.resize(Current1 + 4);
        putInt(block, Current1, count);
        block.insert(block.end(), good.begin() + Current2, good.end());
        Level::initState();
        BareLevel::readBlock(block);
        EXPECT_EQ(Level::squarePuzzleCurrent1[1], 1) << count;
    }
    BareLevel::readBlock(good);
    EXPECT_EQ(Level::squarePuzzleCurrent1[1], 2);
}

} // namespace
} // namespace tolvane
