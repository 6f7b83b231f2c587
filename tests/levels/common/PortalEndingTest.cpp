/*
 * Runs one check on each level listed in a table: once the quest that places the portal's key is
 * done and the level is restored, the portal must sparkle. GoogleTest makes a separate test of
 * each table entry, and the shared helper does the playing and restoring. A further level needs
 * only its header and an entry that names the right quest.
 */
#include "levels/episode6/171/Level171.h"
#include "levels/episode6/172/Level172.h"
#include "levels/episode6/173/Level173.h"
#include "levels/episode6/174/Level174.h"
#include "levels/episode6/175/Level175.h"
#include "levels/episode6/176/Level176.h"
#include "levels/episode6/177/Level177.h"
#include "levels/episode6/178/Level178.h"
#include "levels/episode6/179/Level179.h"
#include "levels/episode6/180/Level180.h"
#include "levels/episode6/181/Level181.h"
#include "levels/episode6/182/Level182.h"
#include "levels/episode6/183/Level183.h"
#include "levels/episode6/184/Level184.h"
#include "levels/episode6/185/Level185.h"
#include "levels/episode6/187/Level187.h"
#include "levels/episode6/188/Level188.h"
#include "levels/episode6/189/Level189.h"
#include "levels/episode6/190/Level190.h"
#include "levels/episode6/191/Level191.h"
#include "tests/support/PortalAfterRestore.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tolvane {
namespace {

/// A level of the planets, and the quest that places its portal's key.
struct Planet {
    // This number also becomes the name of the test, so it may stand in the table only once;
    // GoogleTest rejects repeated names.
    int levelId;
    // The view does not own its text, so it must refer to a string that outlives the table. The
    // quest differs between levels: for 171, 182 and 183 it is one whose name joins two steps.
    std::string_view placesTheKey;
};

class PlanetsPortal : public testing::TestWithParam<Planet> {
protected:
    // GoogleTest builds a new fixture for every entry, so each level has its own folder object,
    // made before the test body runs and destroyed after it.
    TempDataFolder folder;
};

TEST_P(PlanetsPortal, AfterARestoreWithTheKeyInPlaceThePortalSparkles) {
    EXPECT_TRUE(portalSparklesAfterRestore(GetParam().levelId, GetParam().placesTheKey));
}

// clang-format off
const Planet Planets[] = {
    Planet{171, Level171::Quest::GetPortalKey_PlacePortalKey},
    Planet{172, Level172::Quest::PlacePortalKey},
    Planet{173, Level173::Quest::PlacePortalKey},
    Planet{174, Level174::Quest::PlacePortalKey},
    Planet{175, Level175::Quest::PlacePortalKey},
    Planet{176, Level176::Quest::PlacePortalKey},
    Planet{177, Level177::Quest::PlacePortalKey},
    Planet{178, Level178::Quest::PlacePortalKey},
    Planet{179, Level179::Quest::PlacePortalKey},
    Planet{180, Level180::Quest::PlacePortalKey},
    Planet{181, Level181::Quest::PlacePortalKey},
    Planet{182, Level182::Quest::Jump4_PlacePortalKey},
    Planet{183, Level183::Quest::TravelToPortal_PlacePortalKey},
    Planet{184, Level184::Quest::PlacePortalKey},
    Planet{185, Level185::Quest::PlacePortalKey},
    Planet{187, Level187::Quest::PlacePortalKey},
    Planet{188, Level188::Quest::PlacePortalKey},
    Planet{189, Level189::Quest::PlacePortalKey},
    Planet{190, Level190::Quest::PlacePortalKey},
    Planet{191, Level191::Quest::PlacePortalKey},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Built, PlanetsPortal, testing::ValuesIn(Planets),
                         [](const testing::TestParamInfo<Planet>& info) { return std::to_string(info.param.levelId); });

} // namespace
} // namespace tolvane
