/*
 * Runs two checks on every entry of the table of levels near the end, and then two on data that
 * belongs to the coast as a whole: its soundtracks and its ending. Each table entry pairs a level
 * id with a quest. The id gives the level's place in the third row of the menu's play order, from
 * which the text keys are built, and the quest goes to the restore helper together with the id.
 * The ending is tested apart because it has no place in that row.
 */
#include "core/CameraControls.h"
#include "core/LevelTable.h"
#include "levels/episode3/41/Level41.h"
#include "levels/episode3/42/Level42.h"
#include "levels/episode3/43/Level43.h"
#include "levels/episode3/44/Level44.h"
#include "levels/episode3/45/Level45.h"
#include "levels/episode3/46/Level46.h"
#include "levels/episode3/47/Level47.h"
#include "levels/episode3/48/Level48.h"
#include "levels/episode3/49/Level49.h"
#include "levels/episode3/50/Level50.h"
#include "levels/episode3/51/Level51.h"
#include "levels/episode3/52/Level52.h"
#include "levels/episode3/53/Level53.h"
#include "levels/episode3/54/Level54.h"
#include "levels/episode3/55/Level55.h"
#include "levels/episode3/56/Level56.h"
#include "levels/episode3/57/Level57.h"
#include "levels/episode3/58/Level58.h"
#include "levels/episode3/60/Level60.h"
#include "levels/episode3/61/Level61.h"
#include "shell/audio/AudioLib.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/SoundTable.h"
#include "shell/menu/Menu.h"
#include "shell/text/Localization.h"
#include "tests/support/PortalAfterRestore.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/core.h>

namespace tolvane {
namespace {

/// A level of the third episode, and the quest that places its portal's key.
struct Coast {
    int levelId;
    // A view that owns no text, so the quest name it points to must outlive the table of
    // parameters.
    std::string_view placesTheKey;
};

/// What every level of the northern coast shares: Marta's log, and a portal that a restore leaves lit.
class CoastLevel : public testing::TestWithParam<Coast> {
protected:
    static int id() { return GetParam().levelId; }
    // Counts from one, as the text keys do: the level at index 0 of the row gives 1 and so the key
    // "t3level1". An id that is not in the row raises no error here but gives the row's size plus
    // one, so the lookups would then use a number that belongs to no level.
    static int place() {
        const std::span<const int> way = Menu::levelMapping[2];
        return int(std::ranges::find(way, id()) - way.begin()) + 1;
    }

    // The fixture is built anew for each test, so no level starts on data that another one left
    // behind.
    TempDataFolder folder;
};

TEST_P(CoastLevel, ItsLogIsTheCoastsOwnAtItsPlace) {
    startLevel(id());
    // No page nine is expected, so this lookup yields what the dictionary answers for an absent
    // key. The checks below compare against that answer; if a "Note9" were ever added for a level,
    // they would no longer notice a missing text.
    const std::string key = fmt::format("t3level{}", place()),
                      missing = Localization::lookupInDictionary(key + "Note9");
    for (const char* part : {"Note1", "Note2", "Note3", "NoteDate", "Coord$"})
        EXPECT_NE(Localization::lookupInDictionary(key + part), missing) << key + part;
    // The same place in the other episodes must have a different first page, which catches a log
    // that was copied over. The pattern is a loop variable, so fmt::runtime is needed to have it
    // parsed when the test runs.
    for (const char* other : {"t1level{}Note1", "t2level{}Note1", "t6level{}Note1"})
        EXPECT_NE(Localization::lookupInDictionary(key + "Note1"),
                  Localization::lookupInDictionary(fmt::format(fmt::runtime(other), place())));
    EXPECT_NE(Localization::lookupInDictionary(fmt::format("place{}", place())), "");
}

// The quest tells the helper which step puts the key in the portal, and it differs between levels,
// so a wrong one in the table fails here.
TEST_P(CoastLevel, AfterARestoreWithTheKeyInPlaceThePortalSparkles) {
    EXPECT_TRUE(portalSparklesAfterRestore(id(), GetParam().placesTheKey));
}

TEST(CoastLevels, TheFrozenInletsTrackOpensTheCoastsCircle) {
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_FALSE(AudioPlayer::coastSoundtracks.empty());
    EXPECT_EQ(AudioPlayer::coastSoundtracks.front().loaded, &AudioLib::coastSoundtrackFrozenInlet);
    // Entry and clip name must match in the same row; two rows with one half each do not pass.
    EXPECT_TRUE(std::ranges::any_of(SoundTable::tracks, [](const SoundTable::Track& track) {
        return track.entry == &AudioLib::coastSoundtrackFrozenInlet && track.clipName == "TV3 01 Frozen Inlet";
    }));
    // The track must belong to the coast alone, so the circles of the valley and the forest are
    // searched for it too.
    for (std::span<const Soundtrack> other : {AudioPlayer::valleySoundtracks, AudioPlayer::forestSoundtracks})
        EXPECT_TRUE(std::ranges::none_of(
            other, [](const Soundtrack& track) { return track.loaded == &AudioLib::coastSoundtrackFrozenInlet; }));
}

// The coast's end follows its last place, outside the play order: it has its entries and keeps no block of its own in
// the save, and its log is the coast's, under the number that a level outside the play order has.
TEST(CoastLevels, TheEndingHasItsEntriesNoSaveBlockAndTheLogsLastPages) {
    const TempDataFolder folder;
    startLevel(Menu::TOLVANE_3_ENDING);
    const LevelDelegates* ending = LevelTable::find(Menu::TOLVANE_3_ENDING);
    ASSERT_NE(ending, nullptr);
    EXPECT_NE(ending->init, nullptr);
    EXPECT_NE(ending->processEvent, nullptr);
    // No field list and a save version of zero are how the table shows a level without a save
    // block.
    EXPECT_EQ(ending->fields, nullptr);
    EXPECT_EQ(ending->saveVersion, 0);
    // Being absent from the row is what gives the ending the number 0 in its text keys, "t3level0"
    // below.
    EXPECT_EQ(std::ranges::count(Menu::levelMapping[2], Menu::TOLVANE_3_ENDING), 0);
    const std::string missing = Localization::lookupInDictionary("t3level0Note9");
    // The ending's log has two pages more than the regular levels are checked for, Note4 and
    // Note5.
    for (const char* part : {"NoteDate", "Note1", "Note2", "Note3", "Note4", "Note5", "Coord$"}) {
        EXPECT_NE(Localization::lookupInDictionary(fmt::format("t3level0{}", part)), missing) << part;
        EXPECT_NE(Localization::lookupInDictionary(fmt::format("t3level0{}", part)),
                  Localization::lookupInDictionary(fmt::format("t6level0{}", part)))
            << part;
    }
}

// The coast's levels in the episode's order, each with the quest that sets its key in the portal.
// clang-format off
const Coast CoastLevels[] = {
    Coast{41, Level41::Quest::UseKey},
    Coast{42, Level42::Quest::RaiseStepsAndUseKey},
    Coast{61, Level61::Quest::UseTriangleAndPortalKey},
    Coast{54, Level54::Quest::UsePortalKey},
    Coast{55, Level55::Quest::UsePortalKey},
    Coast{53, Level53::Quest::UseKey},
    Coast{45, Level45::Quest::UseKey},
    Coast{49, Level49::Quest::UseKey},
    Coast{60, Level60::Quest::UsePortalKey},
    Coast{51, Level51::Quest::UseKey},
    Coast{44, Level44::Quest::UseKey},
    Coast{47, Level47::Quest::RingBellUseKey},
    Coast{50, Level50::Quest::UseKey},
    Coast{43, Level43::Quest::UseKey},
    Coast{48, Level48::Quest::UseKey},
    Coast{56, Level56::Quest::UsePortalKey},
    Coast{58, Level58::Quest::UsePortalKey},
    Coast{52, Level52::Quest::UseKey},
    Coast{46, Level46::Quest::PlaceTriangleUseKey},
    Coast{57, Level57::Quest::UseKeyAndPortalKey},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Built, CoastLevel, testing::ValuesIn(CoastLevels),
                         [](const testing::TestParamInfo<Coast>& info) { return std::to_string(info.param.levelId); });

} // namespace
} // namespace tolvane
