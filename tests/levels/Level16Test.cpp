#include "levels/episode1/16/Level16.h"
#include "app/Game.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

namespace tolvane {
namespace {

using Level = Level16;

Bytes writtenBlock() {
    BinaryWriter writer;
    SaveBlock block(writer);
    Level::fields(block);
    return writer.bytes();
}

Bytes levelSave() {
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, 16);
    return writer.bytes();
}

TEST(Level16, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(16);
    EXPECT_EQ(CameraControls::elementCount, 312);
    EXPECT_EQ(indexOf(Level::note3), 0);
    EXPECT_EQ(indexOf(Level::pot9_3), 311);
    EXPECT_EQ(Level::sp1bList.front(), Level::sp1b2);
    EXPECT_EQ(Level::kindOf(Level::rsp5b4), "rs");
    EXPECT_EQ(Level::kindOf(Level::np2b2), "n");
    EXPECT_EQ(Level::kindOf(Level::p1b1), "");
}

// A tile is pressed by moving its object, and the picture must show it: it sinks visibly into its stand.
TEST(Level16, APressedTileSinksIntoItsStandAndComesOutAgain) {
    const TempDataFolder folder;
    startLevel(16);
    const Vec3 rest = Level::sp1b2->gameObject->position();
    Level::sp1b2->focused = true;
    Level::handleButtonInput(Level::p1, Level::p1OrigianlPositions, false);
    EXPECT_TRUE(Level::isPushed(Level::sp1b2, Level::p1OrigianlPositions[1]));
    EXPECT_GT(distance(Level::sp1b2->gameObject->position(), rest), 0.25f);
    Level::handleButtonInput(Level::p1, Level::p1OrigianlPositions, false);
    Level::sp1b2->focused = false;
    EXPECT_FALSE(Level::isPushed(Level::sp1b2, Level::p1OrigianlPositions[1]));
}

// The poses of a save come back as they were, and a pose that goes through the world and back loses its last digits:
// a tile at rest must not count as pressed after either, and a pressed one must stay pressed.
TEST(Level16, AfterARestoreTheTilesArePressedAsTheyWere) {
    const TempDataFolder folder;
    startLevel(16);
    Loop::step();
    for (Element* tile : {Level::sp1b2, Level::p1b6, Level::p8b4}) {
        tile->focused = true;
        Level::handleButtonInput(tile == Level::p8b4 ? Level::p8 : Level::p1,
                                 tile == Level::p8b4 ? Level::p8OrigianlPositions : Level::p1OrigianlPositions, false);
        tile->focused = false;
    }
    const Bytes save = levelSave();
    resumeLevel(16, save);
    Loop::step();
    int offRest = 0, roundTrips = 0;
    for (const Level::Board& board : Level::boards())
        for (std::size_t i = 0; i < board.tiles.size(); ++i) {
            Element* tile = board.tiles[i];
            const bool pressed = tile == Level::sp1b2 || tile == Level::p1b6 || tile == Level::p8b4;
            EXPECT_EQ(Level::isPushed(tile, board.rest[i]), pressed) << tile->name;
            if (pressed) continue;
            const Vec3 offset = tile->gameObject->localPosition() - board.rest[i];
            if (dot(offset, offset) >= 1e-10f) ++offRest;
            SceneObject& object = *tile->gameObject;
            object.setPosition(object.position());
            const Vec3 moved = object.localPosition() - board.rest[i];
            if (dot(moved, moved) >= 1e-10f) ++roundTrips;
            EXPECT_FALSE(Level::isPushed(tile, board.rest[i])) << tile->name;
        }
    std::printf("at rest, off their place by the engine's equality: %d after the restore, %d after a trip through the "
                "world\n",
                offRest, roundTrips);
}

// A full inventory refuses a pick-up: then it stays where it lies, and its quest stays open until it is taken.
TEST(Level16, APickUpThatAFullInventoryRefusesLeavesItsQuestOpen) {
    const TempDataFolder folder;
    startLevel(16);
    Player player;
    player.wait(1);
    // As though the eighth stand had let the bridge to the key's ledge down, and the player carried six sticks.
    Level::leftLeftZoom->usable = true;
    for (int slot = 0; slot < CameraControls::InventorySize; ++slot)
        CameraControls::takeItem(Level::Items::Stick, false, false);
    player.tap(Level::left1Zoom, Level::leftLeftZoom, Level::item_chestKeyPickup);
    EXPECT_TRUE(Level::item_chestKeyPickup->visible);
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::GetKey));

    player.select(int(Level::Items::Stick));
    CameraControls::removeUsedItem();
    player.tap(Level::item_chestKeyPickup);
    EXPECT_FALSE(Level::item_chestKeyPickup->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::GetKey));
}

std::vector<float> startOfTheTiles(std::uint64_t seed) {
    Random::shared() = Random(seed);
    Scenes::load(levelSceneName(16));
    Loop::applyLoads();
    Loop::step();
    std::vector<float> start;
    for (const Level::Board& board : Level::boards())
        for (const Element* tile : board.tiles) start.push_back(tile->current);
    return start;
}

// The tiles start at random from the game's own generator: one seed builds one start, every tile but a fixed one on
// a quarter of its own, and the fixed ones upright.
TEST(Level16, TheTilesStartFromTheGamesSeedOnQuarters) {
    const TempDataFolder folder;
    startLevel(16);
    std::set<float> seen;
    std::set<std::vector<float>> starts;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const std::vector<float> start = startOfTheTiles(seed);
        EXPECT_EQ(startOfTheTiles(seed), start) << seed;
        starts.insert(start);
        std::size_t i = 0;
        for (const Level::Board& board : Level::boards())
            for (const Element* tile : board.tiles) {
                const float at = start[i++];
                if (Level::isKind(tile, 'n')) {
                    EXPECT_EQ(at, 0) << tile->name;
                }
                EXPECT_EQ(at * 4, std::round(at * 4)) << tile->name;
                seen.insert(at);
            }
    }
    EXPECT_EQ(starts.size(), 6u);
    EXPECT_EQ(seen, (std::set<float>{0, 0.25f, 0.5f, 0.75f, 1}));
}

TEST(Level16, ALoadRefusesWhatTheLevelCannotHaveWritten) {
    const TempDataFolder folder;
    startLevel(16);
    const Bytes fresh = writtenBlock();
    {
        BinaryReader reader(fresh);
        SaveBlock block(reader);
        EXPECT_NO_THROW(Level::fields(block));
    }
    const auto with = [&](std::size_t offset, int value) {
        Bytes bad = fresh;
        std::memcpy(bad.data() + offset, &value, 4);
        return bad;
    };
    // After the flag: the first stand's count, its first tile, then the count of its rest positions.
    const Bytes truncated(fresh.begin(), fresh.end() - 2);
    for (const Bytes& bad : {with(1, 24), with(1, 600), with(1, -1), with(5, indexOf(Level::camMain)),
                             with(5, indexOf(Level::p1b3)), with(105, 3), truncated}) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
    }
}

} // namespace
} // namespace tolvane
