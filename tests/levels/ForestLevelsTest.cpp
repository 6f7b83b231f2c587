/*
 * Two suites run over one table, ForestLevels, and a plain test checks the soundtrack lists.
 * ForestLevel takes the whole table and looks at a level's words, while ForestPortal takes only
 * the rows that name a quest and looks at the portal after a restore. A level's place in the
 * episode is read from the menu's mapping and not from the order of the table, so a change in the
 * menu moves the text keys that the letters test asks for.
 */
#include "core/CameraControls.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "levels/episode2/21/Level21.h"
#include "levels/episode2/22/Level22.h"
#include "levels/episode2/23/Level23.h"
#include "levels/episode2/24/Level24.h"
#include "levels/episode2/25/Level25.h"
#include "levels/episode2/26/Level26.h"
#include "levels/episode2/27/Level27.h"
#include "levels/episode2/28/Level28.h"
#include "levels/episode2/29/Level29.h"
#include "levels/episode2/30/Level30.h"
#include "levels/episode2/31/Level31.h"
#include "levels/episode2/32/Level32.h"
#include "levels/episode2/33/Level33.h"
#include "levels/episode2/34/Level34.h"
#include "levels/episode2/35/Level35.h"
#include "levels/episode2/36/Level36.h"
#include "levels/episode2/37/Level37.h"
#include "levels/episode2/38/Level38.h"
#include "levels/episode2/71/Level71.h"
#include "levels/episode2/72/Level72.h"
#include "shell/audio/AudioLib.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/SoundTable.h"
#include "shell/menu/Menu.h"
#include "shell/text/Localization.h"
#include "tests/support/PortalAfterRestore.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/core.h>
#include <iterator>
#include <vector>

namespace tolvane {
namespace {

/// A level of the second episode, and the quest that places its portal's key; none where the portal has no effect to
/// light, as the serpent temple's ring glows from the start.
struct Forest {
    int levelId;
    // An empty view is the mark for a level without such a quest, as the {} of level 23, and
    // litByTheirKeys() filters on it.
    std::string_view placesTheKey;
};

/// What every level of the drowned forest shares: the letters home, and a portal that a restore leaves lit.
class ForestLevel : public testing::TestWithParam<Forest> {
protected:
    static int id() { return GetParam().levelId; }
    static int place() {
        // Rows count from zero, so row 1 is the second episode, the one whose text keys begin with
        // t2. The place counts from one: the first id of the row gives 1. An id that the row lacks
        // gives its size plus one, because find then returns the end.
        const std::span<const int> way = Menu::levelMapping[1];
        return int(std::ranges::find(way, id()) - way.begin()) + 1;
    }

    TempDataFolder folder;
};

TEST_P(ForestLevel, ItsLettersAreTheForestsOwnAtItsPlace) {
    startLevel(id());
    // Nothing is assumed about what a lookup answers for an unknown key. Note9 is taken as a key
    // without words, and its answer is the one that the real parts must differ from. At place 3
    // the keys are t2level3Note1, t2level3Note2 and so on.
    const std::string key = fmt::format("t2level{}", place()),
                      missing = Localization::lookupInDictionary(key + "Note9");
    for (const char* part : {"Note1", "Note2", "Note3", "NoteDate", "Coord$"})
        EXPECT_NE(Localization::lookupInDictionary(key + part), missing) << key + part;
    // Words copied from another episode would pass the loop above, so the first letter is also
    // held against those at the same place under t1 and t6. The pattern is a loop variable, which
    // fmt accepts only through fmt::runtime.
    for (const char* other : {"t1level{}Note1", "t6level{}Note1"})
        EXPECT_NE(Localization::lookupInDictionary(key + "Note1"),
                  Localization::lookupInDictionary(fmt::format(fmt::runtime(other), place())));
    // The name's key has the place alone, with no episode in it.
    EXPECT_NE(Localization::lookupInDictionary(fmt::format("place{}", place())), "");
}

/// The levels whose portal lights when its key is placed.
class ForestPortal : public ForestLevel {};

TEST_P(ForestPortal, AfterARestoreWithTheKeyInPlaceThePortalSparkles) {
    EXPECT_TRUE(portalSparklesAfterRestore(id(), GetParam().placesTheKey));
}

TEST(ForestLevels, TheMistGatesTrackOpensTheForestsCircle) {
    // Calling front() on an empty list is undefined, so the test has to stop here rather than go
    // on.
    ASSERT_FALSE(AudioPlayer::forestSoundtracks.empty());
    EXPECT_EQ(AudioPlayer::forestSoundtracks.front().loaded, &AudioLib::forestSoundtrackMistGate);
    // Tracks are told apart by the address of their AudioLib entry, so the clip's name has to
    // stand in the same row as that address.
    EXPECT_TRUE(std::ranges::any_of(SoundTable::tracks, [](const SoundTable::Track& track) {
        return track.entry == &AudioLib::forestSoundtrackMistGate && track.clipName == "TV2 01 Mist Gate";
    }));
    EXPECT_TRUE(std::ranges::none_of(AudioPlayer::valleySoundtracks, [](const Soundtrack& track) {
        return track.loaded == &AudioLib::forestSoundtrackMistGate;
    }));
}

// The forest's levels in the episode's order, each with the quest that sets its key in the portal.
// clang-format off
const Forest ForestLevels[] = {
    Forest{21, Level21::Quest::UseKey},
    Forest{36, Level36::Quest::UseKey},
    Forest{31, Level31::Quest::UsePortalKey},
    Forest{35, Level35::Quest::UseKey},
    Forest{26, Level26::Quest::UsePortalKey},
    Forest{37, Level37::Quest::UsePortalKey},
    Forest{33, Level33::Quest::UsePortalKey},
    Forest{38, Level38::Quest::UsePortalKey},
    Forest{25, Level25::Quest::UsePortalKey},
    Forest{29, Level29::Quest::UsePortalKey},
    Forest{27, Level27::Quest::UsePortalKey},
    Forest{34, Level34::Quest::UsePortalKey},
    Forest{24, Level24::Quest::UsePortalKey},
    Forest{22, Level22::Quest::UsePortalKey},
    Forest{30, Level30::Quest::UsePortalKey},
    Forest{32, Level32::Quest::UsePortalKey},
    Forest{23, {}},
    Forest{28, Level28::Quest::OpenFinalDoor},
    Forest{71, Level71::Quest::PlacePortalKey},
    Forest{72, Level72::Quest::PlacePortalKey},
};
// clang-format on

std::string levelName(const testing::TestParamInfo<Forest>& info) {
    // gtest needs names that are unique and made of letters, digits or underscores. The id gives a
    // test ending in /21 where the default would be the row's index, which shifts when a row is
    // added.
    return std::to_string(info.param.levelId);
}

std::vector<Forest> litByTheirKeys() {
    std::vector<Forest> lit;
    std::ranges::copy_if(ForestLevels, std::back_inserter(lit),
                         [](const Forest& level) { return !level.placesTheKey.empty(); });
    return lit;
}

INSTANTIATE_TEST_SUITE_P(Built, ForestLevel, testing::ValuesIn(ForestLevels), levelName);
// A TEST_P belongs to the fixture it names, so deriving from ForestLevel does not run the letters
// test a second time here.
INSTANTIATE_TEST_SUITE_P(Built, ForestPortal, testing::ValuesIn(litByTheirKeys()), levelName);

} // namespace
} // namespace tolvane
