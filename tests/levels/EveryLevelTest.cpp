#include "app/Game.h"
#include "engine/io/Binary.h"
#include "engine/io/Log.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "shell/hints/WalkthroughSystem.h"
#include "shell/menu/Menu.h"
#include "shell/save/PlayerSave.h"
#include "shell/text/Localization.h"
#include "tests/support/Damage.h"
#include "tests/support/TempDataFolder.h"
#include "tools/bench/Allocations.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

class EveryLevel : public testing::TestWithParam<int> {
protected:
    // The monkey leaves the window in any shape.
    void TearDown() override { Screen::resize(int(screenSize.x), int(screenSize.y)); }

    static Bytes currentSave() {
        BinaryWriter writer;
        CameraControls::writeLevelSave(writer, GetParam());
        return writer.bytes();
    }

    const Vec2 screenSize = Screen::size();
    TempDataFolder folder;
    Log::Capture log;
    Random random{std::uint64_t(GetParam())};
};

TEST_P(EveryLevel, StartsTheSameAfterItHasBeenPlayed) {
    startLevel(GetParam());
    const Bytes first = currentSave();
    const std::vector<Bytes> saves = savesAlongWalkthrough(GetParam(), random);

    // Left in the middle of something, and at its end.
    for (const Bytes& left : {saves[saves.size() / 2], saves.back()}) {
        resumeLevel(GetParam(), left);
        CameraControls::eraseLevelSave(GetParam());
        startLevel(GetParam());
        EXPECT_TRUE(currentSave() == first);
    }
}

TEST_P(EveryLevel, PlaysOnWithADamagedSave) {
    const std::vector<Bytes> saves = savesAlongWalkthrough(GetParam(), random);
    const std::string keptPath = CameraControls::levelSavePath(GetParam()) + ".damaged";
    int refused = 0;
    for (int attempt = 0; attempt < 25; ++attempt) {
        const int which = random.below(int(saves.size()));
        resumeLevel(GetParam(), damaged(saves[which], random));
        Loop::step();
        refused += Files::remove(keptPath);
        ASSERT_EQ(Scenes::activeName(), levelSceneName(GetParam()));
        ASSERT_NE(CameraControls::getCurrentCamera(), nullptr);
        Monkey monkey(GetParam(), random);
        for (int gestures = 0; gestures < 8 && monkey.gesture();) ++gestures;
    }
    EXPECT_GT(refused, 0);
}

TEST_P(EveryLevel, ShowsAHintForEachQuest) {
    struct HintWatcher : Player::Observer {
        void beforeQuest(Player& player, std::string_view) override {
            player.pressControl("HelpButton");
            player.pressControl(SceneObject::find("WatchHintButton") ? "WatchHintButton" : "RewatchHintButton");
            player.wait(1);
            player.expect(WalkthroughSystem::isPlaying(), "the hint plays");
            player.pressControl("CloseWalkthroughButton");
        }
    } watcher;
    const PlayResult result = playLevel(GetParam(), {.observer = &watcher});
    EXPECT_TRUE(result.won) << result.report;
}

// A page whose key names another place than the level's own shows no words at all, so each place of an episode's menu
// has the words of its three pages, their date and its name under the number of that place, which the level shows.
TEST_P(EveryLevel, HasTheWordsOfItsPagesUnderItsPlaceInItsEpisode) {
    startLevel(GetParam());
    for (std::size_t row = 0; row < Menu::levelPlaces.size(); ++row) {
        const std::span<const int> places = Menu::levelPlaces[row];
        const auto found = std::ranges::find(places, GetParam());
        if (found == places.end()) continue;
        const int place = int(found - places.begin()) + 1;
        EXPECT_EQ(CameraControls::levelNumber, place);
        const std::string key = fmt::format("t{}level{}", row + 1, place),
                          missing = Localization::lookupInDictionary(key + "Note9");
        for (const char* part : {"Note1", "Note2", "Note3", "NoteDate"})
            EXPECT_NE(Localization::lookupInDictionary(key + part), missing) << key + part;
        EXPECT_NE(Localization::lookupInDictionary(fmt::format("place{}", place)), "");
    }
}

// A place left alone draws its frames without asking the heap for anything: whatever a frame looks along was built as
// the place started. The first seconds may settle things once, as an element's first light copies its material.
TEST_P(EveryLevel, AStepInWhichNothingHappensAllocatesNothing) {
    startLevel(GetParam());
    const auto run = [](float seconds) {
        for (float time = 0; time < seconds; time += Time::delta()) Loop::step();
    };
    run(40);
    const long before = allocationCount();
    run(10);
    EXPECT_EQ(allocationCount() - before, 0);
}

INSTANTIATE_TEST_SUITE_P(Built, EveryLevel,
                         testing::ValuesIn(levelsWithWalkthrough().begin(), levelsWithWalkthrough().end()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace tolvane
