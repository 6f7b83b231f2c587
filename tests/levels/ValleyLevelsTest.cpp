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

// The help takes up the first open quest, so the order in which the quests open is that of the hints, which need not
// be that of the quests' list nor that of the way through: the sun stones' levers come before the bridge, the signal
// terraces' ramp door before the pole, and the wind quarter's key second, though its chest is reached last.
TEST(ValleyLevels, TheQuestsOpenInTheOrderOfTheirHints) {
    using Q4 = Level4::Quest;
    using Q10 = Level10::Quest;
    using Q14 = Level14::Quest;
    struct Case {
        int levelId;
        std::vector<std::string_view> hints;
    };
    const Case cases[] = {
        {4,
         {Q4::TakeScrew2, Q4::OpenBridge, Q4::TakeScrew1, Q4::SolveLevers, Q4::OpenUpBridge, Q4::TakeScrew4,
          Q4::TakeKey, Q4::GetKey, Q4::PlaceKey}},
        {10,
         {Q10::OpenRightDoor1, Q10::OpenRightDoor2, Q10::GetPlank, Q10::GetScrew, Q10::UseScrew,
          Q10::OpenPoleAndPlankDoor, Q10::GetPole, Q10::UsePole, Q10::UsePlank, Q10::OpenKeyDoor, Q10::GetKey,
          Q10::UseKey}},
        {14,
         {Q14::GetPickaxe, Q14::GetKey, Q14::OpenLid1, Q14::SolveWind1, Q14::BreakWall, Q14::SolveWind2,
          Q14::BreakPillars, Q14::SolveRotations, Q14::UseKey}},
    };
    for (const Case& level : cases) {
        const TempDataFolder folder;
        startLevel(level.levelId);
        const std::vector<std::string_view> open(LevelBase::openQuests.begin(), LevelBase::openQuests.end());
        EXPECT_EQ(open, level.hints) << "level " << level.levelId;
    }
}

} // namespace
} // namespace tolvane
