#include "tools/dev/HintRecorder.h"

#include "engine/io/Archive.h"
#include "shell/hints/Recording.h"
#include "tests/support/TempDataFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tolvane {
namespace {

RecordingCompressed film(const Archive& archive, int level, std::string_view quest) {
    const std::optional<Bytes> bytes = archive.read(fmt::format("Level{}_{}_Compressed.bytes", level, quest));
    if (!bytes) throw std::runtime_error("no film of " + std::string(quest));
    return readRecording(*bytes);
}

/// Whether the finger, between going down and coming up, is ever seen in more than one place.
bool dragsSomething(const RecordingCompressed& recording) {
    const FingerData* down = nullptr;
    for (const FingerData& key : recording.finger) {
        if (key.state == std::uint8_t(FingerState::None))
            down = nullptr;
        else if (!down)
            down = &key;
        else if (distance(key.position, down->position) > 0.05f)
            return true;
    }
    return false;
}

int heldItems(const ItemData& key) {
    const RecordedItems items = ulongToItemArray(key.items);
    return int(std::ranges::count_if(items, [](int item) { return item >= 0; }));
}

// The temple's hints are seen in the order of its quests: the portal key's while both lifts are still down, and each
// stair key's while its lift is. Each of those films shows the lever pulled and the key taken, not only what follows.
TEST(HintRecorder, AHintSeenBeforeTheStepsItNeedsShowsThoseSteps) {
    const TempDataFolder data;
    const TempFolder folder;
    const PlayResult recorded = recordHints(31, folder.path());
    ASSERT_TRUE(recorded.won) << recorded.report;
    std::optional<Archive> archive;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        archive = Archive::open(entry.path().string());
    ASSERT_TRUE(archive);

    for (std::string_view quest : {"GetKey2", "GetKey1", "GetPortalKey"})
        EXPECT_TRUE(dragsSomething(film(*archive, 31, quest))) << quest;
    // The portal key's film begins with empty hands and goes on to hold a stair key.
    const RecordingCompressed portalKey = film(*archive, 31, "GetPortalKey");
    ASSERT_FALSE(portalKey.inventory.empty());
    EXPECT_EQ(heldItems(portalKey.inventory.front()), 0);
    EXPECT_TRUE(std::ranges::any_of(portalKey.inventory, [](const ItemData& key) { return heldItems(key) > 0; }));
}

} // namespace
} // namespace tolvane
