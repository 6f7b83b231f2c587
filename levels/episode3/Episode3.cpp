#include "levels/Episodes.h"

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
#include "levels/episode3/59/Level59.h"
#include "levels/episode3/60/Level60.h"
#include "levels/episode3/61/Level61.h"
#include "levels/episode3/63/Level63.h"
#include "levels/episode3/64/Level64.h"

namespace tolvane {

void registerEpisode3() {
    // clang-format off
    LevelTable::fill({
        levelRow<Level41>(41, 2),
        levelRow<Level42>(42, 2),
        levelRow<Level61>(61, 2),
        levelRow<Level54>(54, 2),
        levelRow<Level55>(55, 2),
        levelRow<Level53>(53, 2),
        levelRow<Level45>(45, 2),
        levelRow<Level49>(49, 2),
        levelRow<Level60>(60, 2),
        levelRow<Level51>(51, 2),
        levelRow<Level44>(44, 2),
        levelRow<Level47>(47, 2),
        levelRow<Level50>(50, 2),
        levelRow<Level43>(43, 2),
        levelRow<Level48>(48, 2),
        levelRow<Level56>(56, 2),
        levelRow<Level58>(58, 2),
        levelRow<Level52>(52, 2),
        levelRow<Level46>(46, 2),
        levelRow<Level57>(57, 2),
        // The coast's end, after its last place.
        levelRow<Level63>(63),
        // The secret launch site, behind the menu's twinkling star.
        levelRow<Level59>(59, 2),
        // A place for trying the kit's boards, which nothing starts.
        levelRow<Level64>(64),
        // Places bound and without logic: their scenes show them, and nothing starts them.
        {62, {}},
        {65, {}},
    });
    // clang-format on
}

} // namespace tolvane
