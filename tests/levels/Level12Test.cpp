#include "levels/episode1/12/Level12.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvane {
namespace {

using Level = Level12;
using Items = Level::Items;

TEST(Level12, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(12);
    EXPECT_EQ(CameraControls::elementCount, 162);
    EXPECT_EQ(indexOf(Level::camActionFlap), 0);
    EXPECT_EQ(indexOf(Level::slot3), 76);
    EXPECT_EQ(indexOf(Level::elevatorLever), 93);
    EXPECT_EQ(indexOf(Level::pot13_3), 161);
    // The lists follow the numbers in the names, not the order of registration.
    EXPECT_EQ(Level::slotList.front(), Level::slot1);
    EXPECT_EQ(Level::upSList.back(), Level::upS7);
    EXPECT_EQ(Level::potList.back(), Level::pot13);
}

bool isOpen(std::string_view quest) {
    return LevelBase::isQuestOpen(quest);
}

void fillTheInventory() {
    for (int slot = 0; slot < CameraControls::InventorySize; ++slot)
        CameraControls::takeItem(Items::Raiser, false, false);
}

void tapOn(Element* element) {
    element->focused = element->hit = true;
    Level::onTap();
    element->focused = element->hit = false;
}

// With every slot of the inventory taken, a pick-up stays where it is, and nothing counts it as found.
TEST(Level12, AFullInventoryTakesNothingAndClosesNoQuest) {
    const TempDataFolder folder;
    startLevel(12);
    Player player;
    player.wait(1);
    fillTheInventory();
    player.tap(Level::item_symbol4);
    EXPECT_TRUE(Level::item_symbol4->visible);
    EXPECT_TRUE(isOpen(Level::Quest::GetSymbol4));
    EXPECT_FALSE(Level::solvedGetSymbols[3]);

    struct Case {
        Element* pickup;
        std::string_view quest;
    };
    Level::p4->current = 1;
    Level::item_portalKey->usable = true;
    for (const Case& pickup :
         {Case{Level::item_ringKeyPickup, Level::Quest::GetRing},
          Case{Level::item_raiserPickup, Level::Quest::GetRaiser}, Case{Level::item_portalKey, Level::Quest::GetKey}}) {
        tapOn(pickup.pickup);
        EXPECT_TRUE(pickup.pickup->visible) << pickup.quest;
        EXPECT_TRUE(isOpen(pickup.quest)) << pickup.quest;
    }
    EXPECT_FALSE(Level::solvedGetRaiser);
}

// A symbol that stands in its slot stays there, and its slot stays taken, when there is no room to carry it.
TEST(Level12, ASymbolInItsSlotStaysThereWithAFullInventory) {
    const TempDataFolder folder;
    startLevel(12);
    Level::filledSlots[0] = int(Items::Symbol4);
    Level::slot1->usable = false;
    fillTheInventory();
    tapOn(Level::item_symbol4);
    EXPECT_EQ(Level::filledSlots[0], int(Items::Symbol4));
    EXPECT_FALSE(Level::slot1->usable);
    EXPECT_TRUE(Level::item_symbol4->visible);
    EXPECT_TRUE(isOpen(Level::Quest::GetSymbol4));

    // With room again, the same tap takes it, and the slot is free at once for another.
    CameraControls::inventory.back().reset();
    tapOn(Level::item_symbol4);
    EXPECT_EQ(Level::filledSlots[0], Level::EmptySlot);
    EXPECT_TRUE(Level::slot1->usable);
    EXPECT_FALSE(Level::item_symbol4->visible);
    EXPECT_FALSE(isOpen(Level::Quest::GetSymbol4));
}

// The falling block's sound has its place in the scene from the start, so that it is heard where the block is.
TEST(Level12, TheBlocksFallIsHeardFromTheBlock) {
    const TempDataFolder folder;
    startLevel(12);
    ASSERT_TRUE(Level::rock->soundCustom);
    EXPECT_TRUE(Level::rock->soundCustom->source);
}

/// The level's block as the game writes it, from the values given.
struct Block {
    std::vector<const Element*> symbols, slots, spinners;
    std::vector<int> filledSlots = std::vector<int>(6, Level::EmptySlot);
    std::vector<bool> foundSymbols = std::vector<bool>(6, false), hands = std::vector<bool>(3, false);
    bool raiser = false, chest = false, sand = false;

    Block()
        : symbols(Level::symbols.begin(), Level::symbols.end()), slots(Level::slots.begin(), Level::slots.end()),
          spinners(Level::spinners.begin(), Level::spinners.end()) {}

    Bytes bytes() const {
        BinaryWriter writer;
        const auto elements = [&](const std::vector<const Element*>& list) {
            writer.writeInt32(int(list.size()));
            for (const Element* element : list) writer.writeInt32(indexOf(element));
        };
        const auto flags = [&](const std::vector<bool>& list) {
            writer.writeInt32(int(list.size()));
            for (bool flag : list) writer.writeBool(flag);
        };
        elements(symbols);
        elements(slots);
        elements(spinners);
        writer.writeInt32(int(filledSlots.size()));
        for (int entry : filledSlots) writer.writeInt32(entry);
        flags(foundSymbols);
        writer.writeBool(raiser);
        writer.writeBool(chest);
        flags(hands);
        writer.writeBool(sand);
        return writer.bytes();
    }
};

void load(const Bytes& bytes) {
    BinaryReader reader(bytes);
    SaveBlock block(reader);
    Level::fields(block);
}

TEST(Level12, ItsBlockReadsBackWhatItWrote) {
    const TempDataFolder folder;
    startLevel(12);
    Block block;
    block.filledSlots = {6, 7, -1, 3, -1, 5};
    block.foundSymbols = {true, false, true, true, true, false};
    block.hands = {true, false, true};
    block.chest = block.sand = true;
    load(block.bytes());
    EXPECT_EQ(Level::filledSlots, (std::array{6, 7, -1, 3, -1, 5}));
    EXPECT_TRUE(Level::solvedHands[2]);
    EXPECT_EQ(block.bytes().size(), 136u);

    BinaryWriter writer;
    SaveBlock written(writer);
    Level::fields(written);
    EXPECT_EQ(writer.bytes(), block.bytes());
}

// The hold on the view is no part of the block: a lift restored off the ground holds the view at the cab again, as the
// ride did, and lets it go at the ground.
TEST(Level12, ALiftRestoredOffTheGroundHoldsTheViewAtTheCab) {
    const TempDataFolder folder;
    startLevel(12);
    CameraControls::pushCamera(Level::camInside);
    for (int frame = 0; frame < 600 && !CameraControls::isViewAtRest(); ++frame) Loop::step();
    ASSERT_EQ(CameraControls::getCurrentCamera(), Level::camInside);
    const int cab = int(CameraControls::cameraStack.size());
    Element& lift = *Level::elevator;
    lift.current = lift.target = lift.commited = lift.displayed = 0.6f;
    ASSERT_TRUE(CameraControls::saveLevel());

    startLevel(12);
    ASSERT_EQ(Level::elevator->current, 0.6f);
    Loop::step();
    EXPECT_EQ(CameraControls::cameraStackLockIndex, cab);
    Level::elevator->current = Level::elevator->target = Level::elevator->commited = 0;
    Loop::step();
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
}

// The level reads the symbols at the numbers stored in the slots, and every list at the lengths that it builds.
TEST(Level12, ABlockThatTheGameCannotHaveWrittenIsRefused) {
    const TempDataFolder folder;
    startLevel(12);
    std::vector<Block> bad(9);
    bad[0].symbols.pop_back();
    bad[1].spinners.push_back(Level::upS1);
    bad[2].filledSlots.push_back(-1);
    bad[3].filledSlots[2] = 2;
    bad[4].filledSlots[5] = 9;
    bad[5].filledSlots = {6, 6, -1, -1, -1, -1};
    bad[6].slots[0] = Level::camMain;
    bad[7].hands.pop_back();
    bad[8].foundSymbols.assign(1000, true);
    for (const Block& block : bad) EXPECT_THROW(load(block.bytes()), DataError);
}

} // namespace
} // namespace tolvane
