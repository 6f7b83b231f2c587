#include "levels/episode5/152/Level152.h"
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

using Level = Level152;
using Items = Level152::Items;
using Quest = Level152::Quest;

/// The level's elements as its start leaves them, each on an object of its own: tile t of every tile panel at (t, 0, 0)
/// before the start lays the tiles out, so that the slot a tile stands on can be read from where it stands.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        for (const ElementList* tiles : {&Level::A1Hex_List, &Level::A2Hex_List, &Level::A3Hex_List})
            for (std::size_t t = 0; t < tiles->size(); ++t) (*tiles)[t]->gameObject->setLocalPosition({float(t), 0, 0});
        startRules();
        Level::arrange();
        Level::layOutTiles();
        standIn(Level::camMain);
    }
    ~BareLevel() { leaveBareLevel(); }

    static int slotOf(const Element* tile) { return int(tile->gameObject->localPosition().x + 0.5f); }
    static void send(InteractionEventType type) { levelRow<Level>(0).delegates.processEvent(type); }

    /// Drags a pie piece by this much of the pointer and lets it go.
    static void slide(Element* piece, Vec2 fingerMoves) {
        // The drag's difference points from the finger back to where it went down.
        drag(piece, {-fingerMoves.x, -fingerMoves.y});
        run(0.5f);
    }
    /// Slides a piece out along its own direction, by a whole travel.
    static void slideOut(const ElementList& pieces, int p) {
        const std::size_t way = std::size_t(p % 6);
        slide(pieces[std::size_t(p)], {Level::IPuzzleDirX[way], Level::IPuzzleDirY[way]});
    }
    static void slideIn(const ElementList& pieces, int p) {
        const std::size_t way = std::size_t(p % 6);
        slide(pieces[std::size_t(p)], {-Level::IPuzzleDirX[way], -Level::IPuzzleDirY[way]});
    }

    /// Turns the mode button of a panel to swap mode (or back) and lets it settle.
    static void setSwapMode(Element* button, bool swapMode) {
        if ((button->current > 0.5f) != swapMode) tap(button);
        run(0.3f);
    }
    /// Picks tile a and sends it to tile b's slot, and lets the two arrive.
    static void exchange(const ElementList& tiles, int a, int b) {
        tap(tiles[std::size_t(a)]);
        run(0.1f);
        tap(tiles[std::size_t(b)]);
        run(0.7f);
    }
    /// Brings a panel to this layout by exchanges in swap mode and turns in rotate mode, as the player would.
    static void layOut(const Level::TilePanel& panel, std::span<const int> slots, std::span<const int> rotations) {
        setSwapMode(panel.mode, true);
        for (int slot = 0; slot < int(slots.size()); ++slot) {
            const int wanted = int(std::ranges::find(slots, slot) - slots.begin());
            const int standing = PieceSwap::pieceOn(panel.slots, slot);
            if (wanted != standing) exchange(panel.tiles, wanted, standing);
        }
        setSwapMode(panel.mode, false);
        // A tile that takes any rotation is left as it stands; a solved panel takes no more turns.
        for (std::size_t i = 0; i < rotations.size(); ++i)
            for (int turn = 0;
                 turn < Level::Sixths && rotations[i] != Level::AnyRotation && panel.rotations[i] != rotations[i];
                 ++turn)
                tap(panel.tiles[i]);
        run(0.1f);
    }

    /// Taps a base of a shard panel, waits for it to be chosen, and sets its six shards by the buttons.
    static void setShards(const Level::ShardPanel& panel, int base, std::span<const int> pattern) {
        tap(panel.bases[std::size_t(base)]);
        run(0.5f);
        for (int g = 0; g < Level::ShardsPerBase; ++g) {
            const bool wanted = std::ranges::find(pattern, Level::ShardsPerBase * base + g) != pattern.end();
            if ((panel.shards[std::size_t(Level::ShardsPerBase * base + g)]->current > 0.5f) != wanted)
                tap(panel.buttons[std::size_t(g)]);
        }
        run(0.5f);
    }
    static void setAllShards(const Level::ShardPanel& panel, std::span<const int> pattern) {
        for (int base = 0; base < int(panel.bases.size()); ++base) setShards(panel, base, pattern);
    }

    const TempDataFolder folder;
    std::deque<Element> elements;
};

std::vector<int> inverseOf(std::span<const int> pattern, int count) {
    std::vector<int> other;
    for (int s = 0; s < count; ++s)
        if (std::ranges::find(pattern, s) == pattern.end()) other.push_back(s);
    return other;
}

TEST(Level152, TheBindingsKeepTheOrderOfTheSaveAndTheFamiliesRunByNumber) {
    BareLevel level;
    ASSERT_EQ(Level::bindings.size(), 399u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "PottedPlant2Pot"},
        {33, "I2Panel.HexI2_0.I2Pie_02"},
        {71, "A3Puzzle.A3Panel.A3ButtonBase.A3Button"},
        {115, "I1Panel.HexI1_3.I1PieHint_11"},
        {157, "TikiShock.Portal.PortalEnergy"},
        {160, "TikiShock.note2"},
        {161, "note3"},
        {259, "BrkoBase3.Brko3.B3Panel.B3HexBase_4.B3HexShard_28"},
        {304, "camMain"},
        {396, "Table.Pedastal"},
        {397, "SpadePickUp"},
        {398, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    ASSERT_EQ(Level::B3HexShard_List.size(), 36u);
    for (std::size_t s = 0; s < 36; ++s) {
        const std::string number = (s < 10 ? "0" : "") + std::to_string(s);
        EXPECT_TRUE(Level::B3HexShard_List[s]->gameObject->name.ends_with("B3HexShard_" + number)) << s;
        // Shard k of base b is the panel's shard 6b + k.
        EXPECT_NE(Level::B3HexShard_List[s]->gameObject->name.find("B3HexBase_" + std::to_string(s / 6)),
                  std::string::npos);
    }
    EXPECT_EQ(Level::I2Pie_List[6]->gameObject->name, "I2Panel.HexI2_2.I2Pie_06");
    EXPECT_EQ(Level::A2Hex_List, (ElementList{Level::A2Hex_0, Level::A2Hex_1, Level::A2Hex_2, Level::A2Hex_3,
                                              Level::A2Hex_4, Level::A2Hex_5}));
    EXPECT_EQ(Level::DigHeap_List.back(), Level::DigHeap_5);
}

TEST(Level152, TheStartLocksWhatTheStoryOpensAndLaysTheTilesOut) {
    BareLevel level;
    EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests());
    for (Element* locked : {Level::zoomPortal, Level::zoomB2, Level::zoomB3, Level::zoomTiki2, Level::zoomTiki3,
                            Level::zoomA2, Level::zoomA3, Level::PortalKeyPickUp, Level::EyePickUp1, Level::EyePickUp2,
                            Level::Map1PickUp, Level::Map2PickUp, Level::note1, Level::note2, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->gameObject->name;
    EXPECT_TRUE(Level::SpadePickUp->usable);
    for (Element* hidden :
         {Level::PortalKeyPlaced, Level::EyePlaced_L, Level::EyePlaced_R, Level::Map1Placed, Level::Map2Placed})
        EXPECT_FALSE(hidden->visible) << hidden->gameObject->name;
    // Tile i stands on its start slot, and turns to its start rotation within the first three quarters of a second.
    for (const Level::TilePanel& panel : {Level::panelA1(), Level::panelA2(), Level::panelA3()}) {
        for (std::size_t i = 0; i < panel.tiles.size(); ++i)
            EXPECT_EQ(BareLevel::slotOf(panel.tiles[i]), panel.slots[i]) << panel.tiles[i]->gameObject->name;
        EXPECT_FALSE(panel.solved());
    }
    EXPECT_EQ(Level::A1PuzzleCurrent, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Level::A3PuzzleCurrentRot, (std::vector<int>{4, 5, 2, 3, 1, 4, 5, 3, 0}));
    BareLevel::run(0.75f);
    EXPECT_TRUE(LevelBase::closeEnoughLocalRotation(Level::A1Hex_0, {0, 240, 0}, 0.5f));
    EXPECT_TRUE(LevelBase::closeEnoughLocalRotation(Level::A2Hex_2, {90, 180, -30}, 0.5f));
    EXPECT_FALSE(LevelBase::closeEnoughLocalRotation(Level::A2Hex_2, {90, 0, -30}, 10));
}

// The first base of every shard panel is chosen in the first second; a button then sets the shard of the chosen base
// with it, and a base tapped has the buttons show its shards.
TEST(Level152, TheButtonsSetTheShardsOfTheChosenBase) {
    BareLevel level;
    const Level::ShardPanel panel = Level::panelB2();
    BareLevel::tap(panel.buttons[2]);
    BareLevel::run(0.5f);
    EXPECT_GT(panel.buttons[2]->current, 0.5f);
    EXPECT_LT(panel.shards[2]->current, 0.5f) << "no base is chosen before the first one's highlight is lit";
    BareLevel::tap(panel.buttons[2]);
    BareLevel::run(1);
    EXPECT_TRUE(panel.highlights[0]->visible);
    EXPECT_FALSE(panel.highlights[1]->visible);
    EXPECT_EQ(panel.selectedBase(), 0);
    BareLevel::tap(panel.buttons[4]);
    BareLevel::run(0.3f);
    EXPECT_FLOAT_EQ(panel.shards[4]->current, 1);
    EXPECT_FLOAT_EQ(panel.buttons[4]->current, 1);
    // Base 3 shows nothing up; its shard 1 goes up by the second button; base 0 shows its fifth again.
    BareLevel::tap(panel.bases[3]);
    BareLevel::run(0.1f);
    EXPECT_EQ(panel.selectedBase(), -1) << "the highlights are still moving";
    BareLevel::tap(panel.buttons[1]);
    BareLevel::run(0.3f);
    EXPECT_FLOAT_EQ(panel.buttons[4]->current, 0) << "the buttons follow the new base";
    EXPECT_LT(panel.shards[19]->current, 0.5f) << "a button tapped while no highlight stands lit sets no shard";
    BareLevel::tap(panel.buttons[3]);
    BareLevel::run(0.3f);
    EXPECT_EQ(panel.selectedBase(), 3);
    EXPECT_FLOAT_EQ(panel.shards[21]->current, 1);
    BareLevel::tap(panel.bases[0]);
    BareLevel::run(0.3f);
    EXPECT_FLOAT_EQ(panel.buttons[4]->current, 1);
    EXPECT_FLOAT_EQ(panel.buttons[3]->current, 0);
    EXPECT_FLOAT_EQ(panel.shards[21]->current, 1) << "another base's shards stay as they were";
}

// A pattern, or its inverse, solves a panel once: its frame moves, the next panel's way opens and its quest closes. The
// second panel takes either of its two patterns; the third frees the eye and closes nothing.
TEST(Level152, AShardPatternOrItsInverseSolvesThePanel) {
    struct Case {
        const char* what;
        Level::ShardPanel (*panel)();
        std::vector<int> pattern;
        Element** mark;
        Element** opens;
        QuestName quest;
    };
    const int b1[] = {2, 3, 4, 6, 7, 11};
    const std::vector<int> b2First(std::begin(Level::B2PuzzleCorrect1), std::end(Level::B2PuzzleCorrect1));
    const std::vector<int> b2Second(std::begin(Level::B2PuzzleCorrect2), std::end(Level::B2PuzzleCorrect2));
    const std::vector<int> b3(std::begin(Level::B3PuzzleCorrect), std::end(Level::B3PuzzleCorrect));
    const Case cases[] = {
        {"B1", Level::panelB1, {std::begin(b1), std::end(b1)}, &Level::Brko2, &Level::zoomB2, Quest::SolvePuzzleB1},
        {"B1 inverse", Level::panelB1, inverseOf(b1, 12), &Level::Brko2, &Level::zoomB2, Quest::SolvePuzzleB1},
        {"B2 first", Level::panelB2, b2First, &Level::Brko3, &Level::zoomB3, Quest::SolvePuzzleB2},
        {"B2 second inverse", Level::panelB2, inverseOf(b2Second, 24), &Level::Brko3, &Level::zoomB3,
         Quest::SolvePuzzleB2},
        {"B3 inverse", Level::panelB3, inverseOf(b3, 36), &Level::B3HexButtonBase, &Level::EyePickUp2, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        BareLevel level;
        BareLevel::run(1.1f);
        const Level::ShardPanel panel = test.panel();
        std::vector<int> almost = test.pattern;
        almost.pop_back();
        BareLevel::setAllShards(panel, almost);
        EXPECT_FALSE(LevelBase::wasStamped(*test.mark));
        BareLevel::setAllShards(panel, test.pattern);
        EXPECT_TRUE(LevelBase::wasStamped(*test.mark));
        EXPECT_TRUE((*test.opens)->usable);
        std::vector<std::string> open = BareLevel::allQuests();
        if (!test.quest.empty()) std::erase(open, std::string(test.quest));
        EXPECT_EQ(LevelBase::openQuests, open);
    }
}

// In the first mirror panel every piece takes its reflection along; in the second only the upper hexagon's do. A piece
// carried by its reflection settles only once the drag ends.
TEST(Level152, APieceSlidesWithItsReflection) {
    BareLevel level;
    for (const auto& [pieces, p, carries] : {std::tuple{&Level::I1Pie_List, 3, true},
                                             {&Level::I1Pie_List, 8, true},
                                             {&Level::I2Pie_List, 1, true},
                                             {&Level::I2Pie_List, 9, false}}) {
        SCOPED_TRACE(p);
        Element* piece = (*pieces)[std::size_t(p)];
        Element* partner = (*pieces)[std::size_t(Level::IPuzzleMirrorIndex[p])];
        const std::size_t way = std::size_t(p % 6);
        piece->focused = true;
        CameraControls::difference = {-0.3f * Level::IPuzzleDirX[way], -0.3f * Level::IPuzzleDirY[way], 0};
        BareLevel::send(InteractionEventType::Drag);
        BareLevel::run(0.2f);
        const float moved =
            Level::PieceDragGain * 0.3f *
            (Level::IPuzzleDirX[way] * Level::IPuzzleDirX[way] + Level::IPuzzleDirY[way] * Level::IPuzzleDirY[way]);
        EXPECT_FLOAT_EQ(piece->current, moved);
        EXPECT_FLOAT_EQ(partner->current, carries ? moved : 0);
        BareLevel::send(InteractionEventType::DragEnd);
        piece->focused = false;
        CameraControls::difference = {};
        BareLevel::run(0.5f);
        EXPECT_FLOAT_EQ(piece->current, moved > 0.5f ? 1 : 0);
        BareLevel::slideOut(*pieces, p);
        EXPECT_FLOAT_EQ(piece->current, 1);
        BareLevel::slideIn(*pieces, p);
        EXPECT_FLOAT_EQ(piece->current, 0);
        EXPECT_FLOAT_EQ(partner->current, 0);
    }
}

// A mirror pattern or its inverse opens the panel's door, and the way on.
TEST(Level152, AMirrorPatternOrItsInverseOpensTheDoor) {
    {
        BareLevel level;
        // The pieces marked 1 out, all others in: the reflections of 3 and 5 are 7 and 11, marked 1 too.
        BareLevel::slideOut(Level::I1Pie_List, 3);
        EXPECT_FALSE(LevelBase::wasStamped(Level::Door2));
        BareLevel::slideOut(Level::I1Pie_List, 5);
        EXPECT_TRUE(LevelBase::wasStamped(Level::Door2));
        EXPECT_TRUE(Level::zoomTiki2->usable);
        EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleI1));
    }
    BareLevel level;
    // The second panel's pieces marked 0 out and 1 in: the upper ones out with their reflections, and the reflections
    // that must stand in put back alone.
    for (int p = 0; p < 6; ++p)
        if (Level::I2PuzzleCorrect[p] == 0) BareLevel::slideOut(Level::I2Pie_List, p);
    for (int p = 6; p < 12; ++p) {
        if (Level::I2PuzzleCorrect[p] == 1 && Level::I2Pie_List[std::size_t(p)]->current > 0.5f)
            BareLevel::slideIn(Level::I2Pie_List, p);
        if (Level::I2PuzzleCorrect[p] == 0 && Level::I2Pie_List[std::size_t(p)]->current < 0.5f)
            BareLevel::slideOut(Level::I2Pie_List, p);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::Door3));
    EXPECT_TRUE(Level::zoomTiki3->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleI2));
}

// In rotate mode a tap turns a tile a sixth; in swap mode a tap picks it, a second tap on it drops it, and a tap on
// another tile sends the two to each other's slots, which the panel counts at once. A tap while they glide is ignored,
// and the mode button or leaving the view drops the pick.
TEST(Level152, TheTilesTurnAndTradePlaces) {
    BareLevel level;
    BareLevel::standIn(Level::camA2);
    for (int tap = 1; tap <= 6; ++tap) {
        BareLevel::tap(Level::A2Hex_1);
        EXPECT_EQ(Level::A2PuzzleCurrentRot[1], (2 + tap) % 6);
    }
    BareLevel::setSwapMode(Level::A2Button, true);
    BareLevel::tap(Level::A2Hex_1);
    EXPECT_EQ(Level::swap.swap1, Level::A2Hex_1);
    BareLevel::run(0.2f);
    EXPECT_FLOAT_EQ(Level::A2Hex_1->current, 1);
    BareLevel::tap(Level::A2Hex_1);
    EXPECT_EQ(Level::swap.swap1, nullptr);
    BareLevel::tap(Level::A2Hex_1);
    BareLevel::tap(Level::A2Hex_4);
    EXPECT_EQ(Level::A2PuzzleCurrent, (std::vector<int>{0, 4, 1, 3, 5, 2}));
    BareLevel::run(0.2f);
    BareLevel::tap(Level::A2Hex_0);
    EXPECT_EQ(Level::swap.swap2, Level::A2Hex_4);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::swap.swap1, nullptr);
    EXPECT_EQ(BareLevel::slotOf(Level::A2Hex_1), 4);
    EXPECT_EQ(BareLevel::slotOf(Level::A2Hex_4), 5);
    EXPECT_EQ(Level::A2PuzzleCurrentRot[1], 2) << "a swap keeps the rotations";
    EXPECT_EQ(Level::A2PuzzleCurrent, (std::vector<int>{0, 4, 1, 3, 5, 2})) << "the tap during the glide was ignored";
    BareLevel::tap(Level::A2Hex_0);
    BareLevel::tap(Level::A2Button);
    EXPECT_EQ(Level::swap.swap1, nullptr);
    BareLevel::run(0.3f);
    BareLevel::setSwapMode(Level::A2Button, true);
    BareLevel::tap(Level::A2Hex_0);
    BareLevel::standIn(Level::camTiki3);
    BareLevel::step();
    EXPECT_EQ(Level::swap.swap1, nullptr);
    BareLevel::run(0.2f);
    EXPECT_FLOAT_EQ(Level::A2Hex_0->current, 0);
}

// The lamps of a tile panel show its mode.
TEST(Level152, TheLampsFollowTheModeButton) {
    BareLevel level;
    BareLevel::run(0.3f);
    EXPECT_FLOAT_EQ(Level::A1RotateSigl->current, 1);
    EXPECT_FLOAT_EQ(Level::A1SwapSigl->current, 0);
    BareLevel::setSwapMode(Level::A1Button, true);
    BareLevel::run(0.3f);
    EXPECT_FLOAT_EQ(Level::A1RotateSigl->current, 0);
    EXPECT_FLOAT_EQ(Level::A1SwapSigl->current, 1);
}

// Every layout that a panel's table takes solves it, by the player's own exchanges and turns: the doors of the next
// panel open while the last two tiles still glide, and a solved panel takes no more taps on its tiles.
TEST(Level152, EveryAcceptedLayoutSolvesItsPanel) {
    struct Case {
        Level::TilePanel (*panel)();
        Element** mark;
        Element** opens;
        QuestName quest;
    };
    const Case cases[] = {{Level::panelA1, &Level::A2PuzzleDoorL, &Level::zoomA2, Quest::SolvePuzzleA1},
                          {Level::panelA2, &Level::A3PuzzleDoorL, &Level::zoomA3, Quest::SolvePuzzleA2},
                          {Level::panelA3, &Level::EyePanel_0, &Level::EyePickUp1, {}}};
    for (const Case& test : cases) {
        const std::size_t rows = test.panel().layouts.size();
        for (std::size_t row = 0; row < rows; ++row) {
            BareLevel level;
            SCOPED_TRACE(testing::Message() << (*test.mark)->gameObject->name << " row " << row);
            const Level::TilePanel panel = test.panel();
            BareLevel::layOut(panel, panel.layouts[row], panel.layoutRotations[row]);
            EXPECT_TRUE(LevelBase::wasStamped(*test.mark));
            EXPECT_TRUE((*test.opens)->usable);
            if (test.quest.empty())
                EXPECT_EQ(LevelBase::openQuests, BareLevel::allQuests()) << "the eye's quest closes as it is taken";
            else
                EXPECT_FALSE(LevelBase::isQuestOpen(test.quest));
            const std::vector<int> solvedRotations = panel.rotations;
            BareLevel::tap(panel.tiles[0]);
            EXPECT_EQ(panel.rotations, solvedRotations);
        }
    }
}

TEST(Level152, ALayoutOffByOneTurnOrOneSwapIsNoSolution) {
    BareLevel level;
    const Level::TilePanel panel = Level::panelA2();
    BareLevel::layOut(panel, Level::A2PuzzleCorrect[6], Level::A2PuzzleCorrectRot[1]);
    EXPECT_FALSE(panel.solved());
    BareLevel::layOut(panel, Level::A2PuzzleCorrect[0], Level::A2PuzzleCorrectRot[2]);
    EXPECT_FALSE(panel.solved());
    EXPECT_FALSE(LevelBase::wasStamped(Level::A3PuzzleDoorL));
}

// The spade stays in the hand and digs each heap once: two give the halves of the map, one the portal's key, three
// nothing, and the plant's pot the third page. Either half lies down first; the second closes the map's quest.
TEST(Level152, TheSpadeDigsUpTheMapAndTheKey) {
    BareLevel level;
    BareLevel::tap(Level::SpadePickUp);
    for (Element* heap : Level::DigHeap_List) BareLevel::use(Items::Spade, heap);
    EXPECT_TRUE(Level::Map1PickUp->usable);
    EXPECT_TRUE(Level::Map2PickUp->usable);
    EXPECT_TRUE(Level::PortalKeyPickUp->usable);
    for (Element* heap : Level::DigHeap_List) EXPECT_TRUE(LevelBase::wasStamped(heap));
    EXPECT_FALSE(Level::DigHeap_4->usable);
    EXPECT_TRUE(Level::DigHeap_2->usable);
    BareLevel::use(Items::Spade, Level::PottedPlant2Dirt);
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3));
    BareLevel::tap(Level::Map2PickUp);
    BareLevel::tap(Level::Map1PickUp);
    BareLevel::use(Items::Map2, Level::Pedastal);
    EXPECT_TRUE(Level::Map1Placed->visible) << "the first half laid down";
    EXPECT_FALSE(Level::Map2Placed->visible);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::GetSpade_DigMapPieces_PutMapPieces));
    BareLevel::use(Items::Map1, Level::Pedastal);
    EXPECT_TRUE(Level::Map2Placed->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetSpade_DigMapPieces_PutMapPieces));
    BareLevel::tap(Level::PortalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::DigPortalKey_GetPortalKey));
}

TEST(Level152, TakingTheKeyFirstClosesTheMapsQuestToo) {
    BareLevel level;
    BareLevel::tap(Level::SpadePickUp);
    BareLevel::use(Items::Spade, Level::DigHeap_0);
    BareLevel::tap(Level::PortalKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::GetSpade_DigMapPieces_PutMapPieces));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::DigPortalKey_GetPortalKey));
}

// The head turns only once the second eye is in, whichever socket takes it; then the key lights the portal.
TEST(Level152, TheEyesTurnTheHeadAndTheKeyLightsThePortal) {
    BareLevel level;
    setUsable({Level::EyePickUp1, Level::EyePickUp2}, true);
    BareLevel::tap(Level::EyePickUp2);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleB3_GetEyePart2));
    BareLevel::tap(Level::EyePickUp1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzleA3_GetEyePart1));
    BareLevel::use(Items::Eye2, Level::EyeBallTarget_R);
    EXPECT_TRUE(Level::EyePlaced_R->visible);
    EXPECT_FALSE(Level::EyeBallTarget_R->usable);
    EXPECT_FALSE(LevelBase::wasStamped(Level::TikiShock));
    BareLevel::use(Items::Eye1, Level::EyeBallTarget_R);
    EXPECT_FALSE(Level::EyePlaced_L->visible) << "a socket takes one eye";
    BareLevel::use(Items::Eye1, Level::EyeBallTarget_L);
    EXPECT_TRUE(LevelBase::wasStamped(Level::TikiShock));
    EXPECT_TRUE(Level::zoomPortal->usable);
    Level::PortalKeyPickUp->usable = true;
    BareLevel::tap(Level::PortalKeyPickUp);
    BareLevel::use(Items::PortalKey, Level::PortalKeyTarget);
    EXPECT_TRUE(LevelBase::wasStamped(Level::PortalKeyPlaced));
    EXPECT_TRUE(Level::PortalKeyPlaced->visible);
    EXPECT_TRUE(Level::PortalEnergy->visible);
    EXPECT_TRUE(Level::Portal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PutEyeParts_PlacePortalKey));
}

// The plant lifts away from the first page; the nose gives up the second at the second tap.
TEST(Level152, ThePlantAndTheNoseGiveUpTheirPages) {
    BareLevel level;
    BareLevel::tap(Level::PottedPlant2);
    EXPECT_TRUE(Level::note1->usable);
    EXPECT_FALSE(Level::PottedPlant2->usable);
    BareLevel::tap(Level::Note2Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::NoseShard_0));
    EXPECT_FALSE(Level::note2->usable);
    BareLevel::tap(Level::Note2Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::NoseShard_1));
    EXPECT_TRUE(Level::note2->usable);
    EXPECT_FALSE(Level::Note2Target->usable);
}

// The block has the layout that the game has always written: the swap, then the slots and rotations of the tiles.
TEST(Level152, TheBlockKeepsItsLayout) {
    BareLevel level;
    const Bytes block = BareLevel::writtenBlock();
    ASSERT_EQ(block.size(), 208u);
    BinaryReader reader(block);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(reader.readInt32(), CameraControls::elementCount) << "none";
    for (int i = 0; i < 7; ++i) reader.readFloat();
    EXPECT_EQ(reader.readInt32(), CameraControls::elementCount) << "no view of a pick";
    const std::vector<int> arrays[] = {{1, 2, 0}, {0, 5, 1, 3, 4, 2}, {3, 0, 5, 1, 4, 8, 7, 2, 6},
                                       {4, 3, 2}, {0, 2, 3, 4, 1, 0}, {4, 5, 2, 3, 1, 4, 5, 3, 0}};
    for (const std::vector<int>& array : arrays) {
        EXPECT_EQ(reader.readInt32(), int(array.size()));
        for (const int value : array) EXPECT_EQ(reader.readInt32(), value);
    }
}

// The place played again starts as it first did: nothing of the last exchange, not even where its tiles went, is kept.
TEST(Level152, APlaceStartedAgainKeepsNothingOfTheLastExchange) {
    BareLevel level;
    const Bytes fresh = BareLevel::writtenBlock();
    BareLevel::standIn(Level::camA1);
    BareLevel::setSwapMode(Level::A1Button, true);
    BareLevel::exchange(Level::A1Hex_List, 0, 2);
    ASSERT_NE(BareLevel::writtenBlock(), fresh);
    Level::initState();
    EXPECT_EQ(BareLevel::writtenBlock(), fresh);
}

// A save in the middle of an exchange goes on after the restore, and the tiles land on their slots.
TEST(Level152, ARestoreGoesOnWithTheExchange) {
    Bytes saved;
    {
        BareLevel level;
        BareLevel::standIn(Level::camA3);
        BareLevel::setSwapMode(Level::A3Button, true);
        BareLevel::tap(Level::A3Hex_0);
        BareLevel::run(0.1f);
        BareLevel::tap(Level::A3Hex_5);
        BareLevel::run(0.2f);
        saved = BareLevel::writtenBlock();
        EXPECT_LT(Level::A3Hex_0->gameObject->localPosition().y, 0) << "the picked tile dips into its panel as it goes";
    }
    BareLevel level;
    BareLevel::standIn(Level::camA3);
    std::vector<int>* const built = &Level::A3PuzzleCurrent;
    const int* const data = Level::A3PuzzleCurrent.data();
    BareLevel::readBlock(saved);
    EXPECT_EQ(&Level::A3PuzzleCurrent, built);
    EXPECT_EQ(Level::A3PuzzleCurrent.data(), data) << "read into the arrays that the start made";
    EXPECT_EQ(Level::swap.swap1, Level::A3Hex_0);
    EXPECT_EQ(Level::swap.swap2, Level::A3Hex_5);
    EXPECT_EQ(Level::A3PuzzleCurrent, (std::vector<int>{8, 0, 5, 1, 4, 3, 7, 2, 6}));
    BareLevel::run(1);
    EXPECT_EQ(Level::swap.swap1, nullptr);
    EXPECT_EQ(BareLevel::slotOf(Level::A3Hex_0), 8);
    EXPECT_EQ(BareLevel::slotOf(Level::A3Hex_5), 3);
}

// Counts, slots and rotations that play cannot have written are refused.
TEST(Level152, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes sound = BareLevel::writtenBlock();
    constexpr std::size_t A1 = 40, A1Rot = A1 + 16 + 28 + 40;
    const Bytes damaged[] = {
        withValueAt(sound, 0, 400),        withValueAt(sound, 0, 304),
        withValueAt(sound, A1, 4),         withValueAt(sound, A1 + 4, 3),
        withValueAt(sound, A1 + 4, 2),     withValueAt(sound, A1Rot + 4, 6),
        withValueAt(sound, A1Rot + 4, -1), Bytes(sound.begin(), sound.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(BareLevel::readBlock(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
