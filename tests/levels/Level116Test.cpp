#include "levels/episode4/116/Level116.h"
#include "core/Note.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "engine/ui/Image.h"
#include "screens/Screens.h"
#include "shell/menu/MainMenuT4.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace tolvane {
namespace {

using Level = Level116;
using Items = Level116::Items;
using Quest = Level116::Quest;
using Marks = Level116::Marks;

/// The level's elements as its start leaves them, each on an object of its own, with a fresh player's save.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standIn(elements);
        // The triangles lie on their boards' places in a row, far enough apart to tell where each stands.
        for (const ElementList* board : {&Level::TriangleFlip1_List, &Level::TriangleFlip2_List})
            for (std::size_t i = 0; i < board->size(); ++i) (*board)[i]->gameObject->setPosition({0, 0, 10 * float(i)});
        startRules();
        Level::arrange();
    }
    ~BareLevel() {
        clearStandIns();
        PlayerSave::forget();
    }

    /// Taps the triangles on these places, in turn, and lets each exchange run out.
    static void swapOn(const ElementList& board, const Marks& current,
                       std::initializer_list<std::pair<int, int>> moves) {
        for (const auto& [from, to] : moves) {
            tap(board[std::size_t(PieceSwap::pieceOn(current, from))]);
            tap(board[std::size_t(PieceSwap::pieceOn(current, to))]);
            run(1);
        }
    }
    static void solveBoard1() {
        swapOn(Level::TriangleFlip1_List, Level::trianglePuzzleCurrent1, {{1, 2}, {2, 3}, {4, 1}, {1, 2}, {6, 7}});
    }
    static Vec3 at(const Element* element) { return element->gameObject->position(); }

    const TempDataFolder folder;
    const Log::Capture log;
    std::deque<Element> elements;
};

TEST(Level116, TheFirstBoardOpensTheSecondOnceItsMarksStandWhereTheyShould) {
    BareLevel level;
    const ElementList& board = Level::TriangleFlip1_List;
    Level::trianglePuzzleCurrent1 = {0, 1, 2, 3, 4, 5, 6, 7};
    // An unmarked triangle cannot be picked, a marked one cannot be a partner, nor can a place that is no neighbour.
    BareLevel::tap(board[0]);
    EXPECT_FALSE(Level::swap.isPicked());
    BareLevel::tap(board[1]);
    BareLevel::tap(board[4]);
    BareLevel::tap(board[7]);
    EXPECT_EQ(Level::swap.swap1, board[1]);
    EXPECT_FALSE(Level::swap.isExchanging());
    BareLevel::tap(board[1]);
    EXPECT_FALSE(Level::swap.isPicked());

    // The exchanged triangles trade places and their places' poses.
    const Vec3 from = BareLevel::at(board[1]), to = BareLevel::at(board[2]);
    BareLevel::tap(board[1]);
    BareLevel::tap(board[2]);
    BareLevel::tap(board[4]); // while they exchange
    BareLevel::run(1);
    EXPECT_EQ(Level::trianglePuzzleCurrent1, (Marks{0, 2, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(BareLevel::at(board[1]), to);
    EXPECT_EQ(BareLevel::at(board[2]), from);
    EXPECT_TRUE(nearlyEqual(board[1]->gameObject->localRotation(), Level::triangleRotations1[2]));

    BareLevel::swapOn(board, Level::trianglePuzzleCurrent1, {{2, 3}, {4, 1}, {1, 2}});
    // The last move picked and not yet made: the pattern waits for no pick.
    BareLevel::tap(board[std::size_t(PieceSwap::pieceOn(Level::trianglePuzzleCurrent1, 6))]);
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::door2));
    BareLevel::tap(board[std::size_t(PieceSwap::pieceOn(Level::trianglePuzzleCurrent1, 7))]);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::door2));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBridgePuzzleOne));
    EXPECT_TRUE(allVisible(Level::TriangleFlip2_List));
    EXPECT_TRUE(Level::TriangleFlip2_List[0]->usable);
}

// The second board has two patterns: the bridge's frees the key, the note's sends the board away to bare the note, and
// once the note is taken the board comes back for good.
TEST(Level116, TheSecondBoardFreesTheKeyAndLendsItsPlaceToTheNote) {
    BareLevel level;
    BareLevel::solveBoard1();
    const ElementList& board = Level::TriangleFlip2_List;
    const Marks& current = Level::trianglePuzzleCurrent2;
    BareLevel::swapOn(board, current, {{4, 5}, {6, 4}, {1, 0}, {4, 1}});
    BareLevel::run(1.5f);
    EXPECT_TRUE(Level::showsPattern(Level::trianglePuzzleValues2, current, Level::trianglePuzzleNote));
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_GT(Level::puzzle2->current, 0.5f);
    // Away from its place, the board answers no tap.
    BareLevel::tap(board[std::size_t(PieceSwap::pieceOn(current, 2))]);
    EXPECT_FALSE(Level::swap.isPicked());

    Level::note3->visible = false;
    BareLevel::run(2.5f);
    EXPECT_EQ(Level::puzzle2->current, 0);
    BareLevel::swapOn(board, current, {{2, 6}, {3, 2}, {1, 4}, {2, 1}});
    EXPECT_TRUE(Level::showsPattern(Level::trianglePuzzleValues2, current, Level::trianglePuzzleCorrect2));
    EXPECT_TRUE(Level::BridgeKeyPickUp->usable);
    EXPECT_EQ(Level::puzzle2->current, 0);
    BareLevel::tap(Level::BridgeKeyPickUp);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBridgePuzzleTwo_GetBridgeKey));
}

TEST(Level116, TheTableTopGivesTheKeyAtItsMarkAndTheSlidersTheirCodeOnce) {
    BareLevel level;
    EXPECT_FALSE(Level::portalKeyPickUp->usable);
    LevelBase::stateSet(Level::tableTopSpinner, 0.98f);
    BareLevel::run(1);
    EXPECT_EQ(Level::tableTopSpinner->current, 0);
    EXPECT_TRUE(Level::portalKeyPickUp->usable);
    LevelBase::stateSet(Level::tableTopSpinner, 0.12f);
    BareLevel::run(1);
    EXPECT_FALSE(Level::portalKeyPickUp->usable);

    const float code[] = {1, 0, 2.0f / 3, 1.0f / 3};
    for (std::size_t j = 0; j < 4; ++j) LevelBase::stateSet(Level::puzzle3sliderList[j], j == 3 ? 0.6f : code[j]);
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::KeyFountainPedastal));
    LevelBase::stateSet(Level::puzzle3sliderList[3], 0.36f);
    BareLevel::run(2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::KeyFountainPedastal));
    EXPECT_EQ(Level::KeyFountainPedastal->current, 0);
    EXPECT_TRUE(Level::DockKeyPickUp->usable);
}

// Either key fits either keyhole, and the record tells which went where.
TEST(Level116, EitherKeyOpensEitherKeyhole) {
    BareLevel level;
    for (Element* pickup : {Level::BridgeKeyPickUp, Level::DockKeyPickUp}) pickup->usable = true;
    BareLevel::tap(Level::BridgeKeyPickUp);
    BareLevel::tap(Level::DockKeyPickUp);
    BareLevel::use(Items::KeyDock, Level::keyBase);
    BareLevel::use(Items::KeyBridge, Level::DockKeyBase);
    EXPECT_EQ(Level::keyPlacedCurrent, (std::array{2, 1}));
    EXPECT_TRUE(Level::BeachZoom->usable && Level::PortalZoom->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::Bridge_movable) && LevelBase::wasStamped(Level::DockMovable));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceBridgeKey) || LevelBase::isQuestOpen(Quest::PlaceDockKey));
}

// The shovel comes from its note's icon; one miss is forgiven, the next gives it back to the note. The heap dug, the
// leaf is kept in the player's save at the tap, and leaves the hand half a second later.
TEST(Level116, TheShovelFromTheNoteDigsUpTheLeaf) {
    BareLevel level;
    defineScreens();
    EXPECT_TRUE(Sprite::named(Level::ShovelIcon)) << "a note cannot show the shovel";
    const auto holds = [](Items item) {
        return std::ranges::any_of(CameraControls::inventory,
                                   [&](const auto& slot) { return slot && slot->itemId == int(item); });
    };
    Note::clickedIconId = "icon_shovel";
    BareLevel::step();
    ASSERT_TRUE(holds(Items::Shovel));
    Note::clickedIconId = "icon_shovel";
    BareLevel::step();
    EXPECT_EQ(Note::clickedIconId, "");

    BareLevel::use(Items::Shovel, Level::rockNote2a);
    EXPECT_TRUE(holds(Items::Shovel));
    BareLevel::use(Items::Shovel, Level::rockNote2a);
    EXPECT_FALSE(holds(Items::Shovel));
    Note::clickedIconId = "icon_shovel";
    BareLevel::step();
    ASSERT_TRUE(holds(Items::Shovel));

    BareLevel::use(Items::Shovel, Level::SSHeap);
    EXPECT_FALSE(holds(Items::Shovel));
    EXPECT_TRUE(Level::SSSymbol_1->usable);
    BareLevel::tap(Level::SSSymbol_1);
    EXPECT_TRUE(holds(Items::LeafSymbol));
    PlayerSave::forget();
    PlayerSave::init();
    EXPECT_EQ(PlayerSave::current->customEpisodeData[MainMenuT4::CUSTOM_DATA_LEAF_1], 1);
    BareLevel::run(0.6f);
    EXPECT_FALSE(holds(Items::LeafSymbol));

    // In a later play the leaf is gone from the start.
    Level::arrange();
    EXPECT_FALSE(Level::SSSymbol_1->visible);
}

TEST(Level116, AnExchangeSavedHalfWayEndsWhereItWouldHave) {
    BareLevel level;
    const ElementList& board = Level::TriangleFlip1_List;
    const Vec3 from = BareLevel::at(board[1]), to = BareLevel::at(board[0]);
    BareLevel::tap(board[1]);
    BareLevel::tap(board[0]);
    BareLevel::run(0.2f);
    const Bytes saved = BareLevel::writtenBlock();
    // Counts of 8, 8, 8 and 8 after the swap's eight fields, and 2.
    constexpr std::size_t Swap = 4 + 4 + 12 + 12 + 16 + 16 + 4 + 4;
    ASSERT_EQ(saved.size(), Swap + 2 * (4 + 32) + 2 * (4 + 128) + 4 + 8);

    Level::initState();
    BareLevel::readBlock(saved);
    EXPECT_EQ(Level::swap.swap1, board[1]);
    EXPECT_EQ(Level::trianglePuzzleCurrent1, (Marks{1, 0, 2, 3, 4, 5, 6, 7}));
    BareLevel::run(1);
    EXPECT_EQ(BareLevel::at(board[1]), to);
    EXPECT_EQ(BareLevel::at(board[0]), from);
    EXPECT_EQ(BareLevel::writtenBlock().size(), saved.size());
}

// Every count and index is read against what the start made, and a block that the game cannot have written is refused.
TEST(Level116, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes good = BareLevel::writtenBlock();
    constexpr std::size_t Swap = 4 + 4 + 12 + 12 + 16 + 16 + 4 + 4, Places1 = Swap, Places2 = Places1 + 36,
                          Turns1 = Places2 + 36, Turns2 = Turns1 + 132, Keys = Turns2 + 132;
    const auto index = [](const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    };
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a picked piece that is no triangle", 0, index(Level::portal)},
        {"a partner with nothing picked", 4, index(Level::TriangleFlip1_List[2])},
        {"an element beyond the table", 0, 500},
        {"a longer array of places", Places1, 9},
        {"a place off the board", Places1 + 4, 8},
        {"two triangles on one place", Places2 + 4, 1},
        {"a negative count", Places2, -2},
        {"more rest poses", Turns1, 9},
        {"another rest pose", Turns2 + 4, 0},
        {"a key that no keyhole knows", Keys + 4, 3},
        {"a longer key record", Keys, 3},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    // A missing array, as the format allows, reads nothing and keeps the start's.
    Bytes missing = good;
    putInt(missing, Keys, -1);
    missing.resize(Keys + 4);
    BareLevel::readBlock(missing);
    EXPECT_EQ(Level::keyPlacedCurrent, (std::array{0, 0}));
}

} // namespace
} // namespace tolvane
