#include "levels/episode1/2/Level2.h"
#include "core/SaveBlock.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/render/Renderer.h"
#include "shell/audio/AudioLib.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/text/Localization.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestClips.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tolvane {
namespace {

using Level = Level2;

void runFrames(float seconds) {
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) Loop::step();
}

/// A tap on an element, as the controller hands it to the level.
void tapOn(Element* element) {
    element->focused = element->hit = true;
    Level::onTap();
    element->focused = element->hit = false;
}

bool carries(Level::Items item) {
    return std::ranges::any_of(CameraControls::inventory,
                               [&](const auto& slot) { return slot && slot->itemId == int(item); });
}

TEST(Level2, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(2);
    EXPECT_EQ(CameraControls::elementCount, 116);
    EXPECT_EQ(indexOf(Level::camLeftPanelVia), 0);
    EXPECT_EQ(indexOf(Level::camSecret), 1);
    EXPECT_EQ(indexOf(Level::note3), 3);
    EXPECT_EQ(indexOf(Level::note1), 4);
    EXPECT_EQ(indexOf(Level::note2Rock), 5);
    EXPECT_EQ(indexOf(Level::note2), 98);
    EXPECT_EQ(indexOf(Level::pot8_3), 115);
    EXPECT_EQ(Level::cbList.front(), Level::cb1);
    EXPECT_EQ(Level::cbList.back(), Level::cb19);
    EXPECT_EQ(Level::wList, (ElementList{Level::w1, Level::w2, Level::w4, Level::w5}));
}

// A weight that can be touched where it stands on a socket is taken by its own element: the socket must not go on
// counting it, or it would stand there and in the inventory at once.
TEST(Level2, AWeightTakenFromItsSocketByItselfLeavesTheSocketEmpty) {
    const TempDataFolder folder;
    startLevel(2);
    runFrames(1);
    ASSERT_EQ(Level::blockSlots[0], 1);
    tapOn(Level::item_bp2);
    EXPECT_TRUE(carries(Level::Items::Weight2));
    EXPECT_EQ(Level::blockSlots[0], Level::NoWeight);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::CollectZeroBlock));

    // The same for a weight that a cover's reopening makes usable again where it stands.
    Level::blockSlots[12] = 4;
    Level::blockSlots[5] = 0;
    runFrames(0.5f);
    ASSERT_TRUE(Level::item_bp5->usable);
    tapOn(Level::item_bp5);
    EXPECT_TRUE(carries(Level::Items::Weight5));
    EXPECT_EQ(Level::slotOf(4), -1);
}

/// Whether every accent part of the element's own mesh is drawn as it is, and not toned down to grey.
bool showsAccent(const Element* element) {
    const Renderer& renderer = *element->gameObject->get<MeshRenderer>();
    bool any = false;
    for (int i = 0; i < renderer.materialCount(); ++i) {
        if (!renderer.sharedMaterial(i)->name.ends_with("Accent")) continue;
        any = true;
        if (renderer.material(i).color != Color::white) return false;
    }
    return any;
}

// A weight on a socket is taken by a touch, by itself or through the socket, so it is amber on every socket, however
// it came there; one that lies shut away is grey.
TEST(Level2, AWeightOnASocketIsAmberWhateverItsElementSays) {
    const TempDataFolder folder;
    startLevel(2);
    runFrames(1);
    ASSERT_TRUE(Level::item_bp2->usable);
    EXPECT_TRUE(showsAccent(Level::item_bp2));
    EXPECT_FALSE(showsAccent(Level::item_bp5)) << "behind its niche's cover";

    // Taken where it stood, its element is no longer usable; set on the door's socket, it is taken from there by the
    // socket.
    tapOn(Level::item_bp2);
    ASSERT_TRUE(carries(Level::Items::Weight2));
    CameraControls::selectedItemIndex = 0;
    ASSERT_TRUE(LevelBase::usingItem(Level::Items::Weight2));
    tapOn(Level::cb8);
    ASSERT_EQ(Level::slotOf(1), 7);
    ASSERT_FALSE(Level::item_bp2->usable);
    runFrames(1);
    EXPECT_TRUE(showsAccent(Level::item_bp2));
    tapOn(Level::cb8);
    EXPECT_TRUE(carries(Level::Items::Weight2)) << "the socket gives it back";
}

TEST(Level2, TheKeysLidRisesALittleForEachWeightAndOpensOnlyForAllSix) {
    const TempDataFolder folder;
    startLevel(2);
    Level::blockSlots.fill(Level::NoWeight);
    for (int k = 0; k < 5; ++k) Level::blockSlots[std::size_t(Level::keyDoorSlots[std::size_t(k)])] = k;
    runFrames(1);
    EXPECT_NEAR(Level::keyDoor->current, 0.2f, 0.01f);
    EXPECT_FALSE(Level::itemKey->usable);
    Level::blockSlots[9] = 5;
    runFrames(1.2f);
    EXPECT_TRUE(Level::itemKey->usable);
    EXPECT_NEAR(Level::keyDoor->current, 1, 0.01f);
    Level::blockSlots[0] = Level::NoWeight;
    runFrames(1.2f);
    EXPECT_NEAR(Level::keyDoor->current, 0.2f, 0.01f);
    EXPECT_FALSE(Level::itemKey->usable);
}

Bytes block(bool goneInside, std::span<const int> slots, float secret) {
    BinaryWriter writer;
    writer.writeBool(goneInside);
    writer.writeInt32(int(slots.size()));
    for (int slot : slots) writer.writeInt32(slot);
    writer.writeFloat(secret);
    return writer.bytes();
}

TEST(Level2, ItsBlockIsRefusedWhenItCannotBeTheHousesOwn) {
    const TempDataFolder folder;
    startLevel(2);
    std::array<int, 19> fresh;
    fresh.fill(-1);
    fresh[0] = 1;
    fresh[17] = 0;
    {
        BinaryWriter writer;
        SaveBlock written(writer);
        Level::fields(written);
        EXPECT_EQ(writer.bytes(), block(false, fresh, -1));
    }
    std::array<int, 19> outside = fresh, twice = fresh;
    outside[3] = 6;
    twice[4] = 1;
    const std::array<int, 18> shorter{};
    for (const Bytes& bad :
         {block(false, shorter, -1), block(false, outside, -1), block(false, twice, -1), block(true, fresh, -5)}) {
        BinaryReader reader(bad);
        SaveBlock read(reader);
        EXPECT_THROW(Level::fields(read), DataError);
    }
    const Bytes good = block(true, fresh, -2);
    BinaryReader reader(good);
    SaveBlock read(reader);
    Level::fields(read);
    EXPECT_TRUE(Level::goneInside);
    EXPECT_EQ(Level::dSecret, -2);
}

} // namespace
} // namespace tolvane
