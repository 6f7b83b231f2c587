#include "tests/support/TempDataFolder.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// The same touches give the same game: whatever a first play leaves in memory, and whatever random numbers the level
// draws (each start of the program draws them from one seed), a second play in the same process ends every quest in
// the same state, byte for byte.
class RepeatablePlay : public testing::TestWithParam<int> {
protected:
    PlayedSaves play() {
        const TempDataFolder folder;
        PlayedSaves played = playForSaves(GetParam());
        EXPECT_TRUE(played.result.won) << played.result.report;
        return played;
    }
};

TEST_P(RepeatablePlay, EndsEveryQuestWithTheSameSave) {
    const PlayedSaves first = play(), second = play();
    EXPECT_EQ(firstDifference(first.saves, second.saves), "") << "Level" << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Built, RepeatablePlay,
                         testing::ValuesIn(levelsWithWalkthrough().begin(), levelsWithWalkthrough().end()),
                         testing::PrintToStringParamName());

TEST(QuestSaves, NameTheQuestAndTheFirstByteWhereTwoPlaysPart) {
    const std::vector<QuestSave> played{{"Door", {1, 2, 3}}, {"Key", {4, 5, 6, 7}}};
    EXPECT_EQ(firstDifference(played, played), "");
    EXPECT_EQ(firstDifference(played, {{"Door", {1, 2, 3}}, {"Key", {4, 5, 9, 7}}}),
              "after Key the save differs from byte 2 of 4 and 4");
    EXPECT_EQ(firstDifference(played, {{"Door", {1, 2, 3}}, {"Key", {4, 5, 6}}}),
              "after Key the save differs from byte 3 of 4 and 3");
    EXPECT_EQ(firstDifference(played, {{"Door", {1, 2, 3}}, {"Gate", {4, 5, 6, 7}}}),
              "the walkthrough ends quest 2 with Key once and Gate once");
    EXPECT_EQ(firstDifference(played, {{"Door", {1, 2, 3}}}), "2 quests ended once and 1 once");
}

} // namespace
} // namespace tolvane
