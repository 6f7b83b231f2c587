#include "tools/dev/Fingerprint.h"

#include "engine/scene/Scenes.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Builds of the game on other machines are compared by these hashes, so they must not depend on how this one lays out
// its numbers: the known values of the hash, and of numbers given byte by byte from the lowest.
TEST(Fingerprint, IsTheSameHashOnEveryMachine) {
    Fingerprint empty, letter, number, same;
    letter.add(asBytes("a"));
    number.add(std::uint32_t(0x04030201));
    const std::uint8_t bytes[] = {1, 2, 3, 4};
    same.add(bytes);
    EXPECT_EQ(empty.hex(), "cbf29ce484222325");
    EXPECT_EQ(letter.hex(), "af63dc4c8601ec8c");
    EXPECT_EQ(number.value(), same.value());
}

TEST(Fingerprint, OfALevelRepeatsAndSeesAnObjectMove) {
    const TempDataFolder folder;
    const std::string first = fingerprintLevel(181);
    EXPECT_TRUE(first.starts_with("Level181 objects ")) << first;
    EXPECT_EQ(fingerprintLevel(181), first);

    startLevel(181);
    SceneObject* moved = Scenes::roots().front()->children().back();
    EXPECT_EQ(fingerprintScenes("Level181"), first);
    moved->setLocalPosition(moved->localPosition() + Vec3{0, 1e-3f, 0});
    EXPECT_NE(fingerprintScenes("Level181"), first) << "with " << moved->path() << " moved";
}

} // namespace
} // namespace tolvane
