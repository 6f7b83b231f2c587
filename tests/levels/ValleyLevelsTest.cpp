#include "core/CameraControls.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "levels/episode1/1/Level1.h"
#include "levels/episode1/10/Level10.h"
#include "levels/episode1/11/Level11.h"
#include "levels/episode1/12/Level12.h"
#include "levels/episode1/13/Level13.h"
#include "levels/episode1/14/Level14.h"
#include "levels/episode1/15/Level15.h"
#include "levels/episode1/16/Level16.h"
#include "levels/episode1/17/Level17.h"
#include "levels/episode1/18/Level18.h"
#include "levels/episode1/2/Level2.h"
#include "levels/episode1/3/Level3.h"
#include "levels/episode1/4/Level4.h"
#include "levels/episode1/5/Level5.h"
#include "levels/episode1/6/Level6.h"
#include "levels/episode1/7/Level7.h"
#include "levels/episode1/8/Level8.h"
#include "levels/episode1/81/Level81.h"
#include "levels/episode1/82/Level82.h"
#include "levels/episode1/9/Level9.h"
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

namespace tolvane {
namespace {

/// A level of the first episode, and the quest that places its portal's key.
struct Valley {
    int levelId;
    std::string_view placesTheKey;
};

/// What every level of the first episode shares: the valley's notebook, and a portal that a restore leaves lit.
class ValleyLevel : public testing::TestWithParam<Valley> {
protected:
    static int id() { return GetParam().levelId; }
    static int place() {
        const std::span<const int> way = Menu::levelMapping.front();
        return int(std::ranges::find(way, id()) - way.begin()) + 1;
    }

    TempDataFolder folder;
};

TEST_P(ValleyLevel, ItsNotesAreTheValleysOwnAtItsPlace) {
    startLevel(id());
    const std::string key = fmt::format("t1level{}", place()),
                      missing = Localization::lookupInDictionary(key + "Note9");
    for (const char* part : {"Note1", "Note2", "Note3", "NoteDate", "Coord$"})
        EXPECT_NE(Localization::lookupInDictionary(key + part), missing) << key + part;
    EXPECT_NE(Localization::lookupInDictionary(key + "Note1"),
              Localization::lookupInDictionary(fmt::format("t6level{}Note1", place())));
}

TEST_P(ValleyLevel, AfterARestoreWithTheKeyInPlaceThePortalSparkles) {
    EXPECT_TRUE(portalSparklesAfterRestore(id(), GetParam().placesTheKey));
}

// The valley's levels in the episode's order, each with the quest that sets its key in the portal.
// clang-format off
const Valley ValleyLevels[] = {
    Valley{1, Level1::Quest::UseKey},
    Valley{3, Level3::Quest::UseKey},
    Valley{2, Level2::Quest::CrossToTheGate},
    Valley{4, Level4::Quest::PlaceKey},
    Valley{8, Level8::Quest::PlaceKey},
    Valley{5, Level5::Quest::PlaceKey},
    Valley{7, Level7::Quest::UseKey},
    Valley{6, Level6::Quest::PlaceKey},
    Valley{9, Level9::Quest::UseKey},
    Valley{10, Level10::Quest::UseKey},
    Valley{11, Level11::Quest::UseKey},
    Valley{12, Level12::Quest::UseKey},
    Valley{13, Level13::Quest::UseKey},
    Valley{14, Level14::Quest::UseKey},
    Valley{15, Level15::Quest::UseKey},
    Valley{16, Level16::Quest::UseKey},
    Valley{17, Level17::Quest::UseKey},
    Valley{18, Level18::Quest::UseKey},
    Valley{81, Level81::Quest::PlacePortal},
    Valley{82, Level82::Quest::PlaceKey},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Built, ValleyLevel, testing::ValuesIn(ValleyLevels),
                         [](const testing::TestParamInfo<Valley>& info) { return std::to_string(info.param.levelId); });

} // namespace
} // namespace tolvane
