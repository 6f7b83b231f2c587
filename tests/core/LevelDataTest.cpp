/*
 * Builds a small level file by hand in memory and checks what the level reader makes of it. The
 * same bytes serve three times: intact through a file on disk, with a wrong header byte or a
 * broken body, and with random damage. Offsets used in the tests follow the order in which
 * sampleFile writes, so a change to that order has to be carried over to them.
 */
#include "core/LevelData.h"

#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

namespace tolvane {
namespace {

// In UTF-8 the first character takes two bytes, so this name is 64 characters long but 65 bytes.
const std::string LongestName = "\u00e4" + std::string(63, 'x');

/// One record of every kind.
Bytes sampleFile() {
    BinaryWriter out;
    const auto name = [&](std::string text) {
        // Short names are filled up to 64 with zero bytes. The longest goes out as 65, so a reader
        // that took 64 bytes would be one byte off from there on.
        if (text.size() < 64) text.resize(64);
        out.writeBytes(asBytes(text));
    };
    const auto floats = [&](std::initializer_list<float> values) {
        for (const float value : values) out.writeFloat(value);
    };
    const auto ints = [&](std::initializer_list<int> values) {
        for (const int value : values) out.writeInt32(value);
    };

    out.writeBytes(asBytes("SAP\2"));
    floats({1, 2, 3, 0, 0, 0, 1});
    ints({1});
    name(LongestName);
    ints({1});
    floats({1, 2, 3});

    ints({2});
    for (const char* text : {"Door.001", "Door", ""}) name(text);
    ints({0, 1});
    floats({1, 2, 3, 0, 0, 0, 1, 4, 5, 6});
    ints({0});
    for (const char* text : {"Handle.001", "Handle", "Door"}) name(text);
    ints({1});
    name("fw");
    ints({1});
    name("Door");
    ints({1});
    floats({1, 2, 3, 0.1f, 0.2f, 0.3f, 0.9f, 4, 5, 6});
    ints({2, 7, 8});

    ints({1});
    floats({9, 1, 2, 3});
    ints({1});
    for (const char* text : {"Tree.001", "Tree"}) name(text);
    floats({1, 2, 3, 0.1f, 0.2f, 0.3f, 0.9f, 4, 5, 6});
    return out.bytes();
}

Level read(const Bytes& bytes) {
    BinaryReader reader(bytes);
    return Level::loadLevelFromStream(reader, 1, "sample");
}

TEST(LevelData, ReadsEveryRecordIntoOurAxes) {
    const TempFolder folder;
    const std::string path = Files::join(folder.path(), "sample.sap");
    Files::replace(path, sampleFile());
    const Level level = Level::loadLevelFromFile(path, 2);

    // From the stored (1, 2, 3), unscaled is (-x, z, -y), while scaled is (-x, y, z) times the 2
    // given to the loader. size swaps the last two of (4, 5, 6).
    constexpr Vec3 unscaled{-1, 3, -2}, scaled{-2, 4, 6}, size{4, 6, 5};
    EXPECT_EQ(level.spawnPointPosition, unscaled);
    EXPECT_EQ(level.spawnPointRotation, (Quat{0, -1, 0, 0}));
    EXPECT_EQ(level.geometry.at(0).originalName, LongestName);
    EXPECT_EQ(level.geometry.at(0).topEdges, std::vector{scaled});

    const Instance &door = level.instances.at(0), &handle = level.instances.at(1);
    EXPECT_EQ(door.path(), "Door");
    EXPECT_EQ(door.frames.at(0).position, unscaled);
    EXPECT_TRUE(nearlyEqual(door.frames.at(0).rotation, Quat::euler(-90, 0, 0)));
    EXPECT_EQ(handle.path(), "Door.Handle");
    EXPECT_EQ(handle.tags.at(0).name + handle.tags.at(0).properties.at(0), "fwDoor");
    EXPECT_EQ(handle.frames.at(0).position, scaled);
    EXPECT_EQ(handle.frames.at(0).rotation, (Quat{0.1f, -0.2f, -0.3f, 0.9f}));
    EXPECT_EQ(handle.frames.at(0).scale, size);
    EXPECT_EQ(handle.groups, (std::vector{7, 8}));

    EXPECT_EQ(level.removeEnvironment.at(0).radius, 9);
    EXPECT_EQ(level.removeEnvironment.at(0).position, unscaled);
    const LevelObject& tree = level.objects.at(0);
    EXPECT_EQ(tree.instance, "Tree");
    EXPECT_EQ(tree.position, unscaled);
    EXPECT_EQ(tree.rotation, (Quat{0.1f, -0.3f, 0.2f, 0.9f}));
    EXPECT_EQ(tree.scale, size);
}

TEST(LevelData, AWrongHeaderIsLoggedAndABrokenBodyRefused) {
    const Log::Capture log;
    Bytes bytes = sampleFile();
    bytes[3] = 1;
    EXPECT_EQ(read(bytes).instances.size(), 2u);
    EXPECT_TRUE(log.contains(".sap file is not correct! for file: sample"));

    // The last byte belongs to the tree's last float, so without it that value is incomplete.
    EXPECT_THROW(read(Bytes(bytes.begin(), bytes.end() - 1)), DataError);
    // The header takes 4 bytes and seven floats 28, so bytes 32 to 35 hold the geometry count, low
    // byte first; 0x80 in the last sets its sign bit.
    bytes[35] = 0x80;
    EXPECT_THROW(read(bytes), DataError) << "a negative count";
}

TEST(LevelData, DamageIsRefusedOrHarmless) {
    const Log::Capture log;
    Random random;
    int refused = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        try {
            // Damage may go unnoticed, but must not swell the sample's two instances into a long
            // list.
            EXPECT_LT(read(damaged(sampleFile(), random)).instances.size(), 10u);
        } catch (const DataError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace tolvane
