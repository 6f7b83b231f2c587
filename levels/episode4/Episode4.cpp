#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode4/110/Level110.h"
#include "levels/episode4/111/Level111.h"
#include "levels/episode4/112/Level112.h"
#include "levels/episode4/113/Level113.h"
#include "levels/episode4/114/Level114.h"
#include "levels/episode4/115/Level115.h"
#include "levels/episode4/116/Level116.h"
#include "levels/episode4/117/Level117.h"
#include "levels/episode4/118/Level118.h"
#include "levels/episode4/119/Level119.h"
#include "levels/episode4/120/Level120.h"
#include "levels/episode4/121/Level121.h"
#include "levels/episode4/122/Level122.h"
#include "levels/episode4/123/Level123.h"
#include "levels/episode4/124/Level124.h"
#include "levels/episode4/125/Level125.h"
#include "levels/episode4/126/Level126.h"
#include "levels/episode4/127/Level127.h"
#include "levels/episode4/128/Level128.h"
#include "levels/episode4/129/Level129.h"
#include "levels/episode4/130/Level130.h"
#include "levels/episode4/131/Level131.h"
#include "levels/episode4/132/Level132.h"
#include "levels/episode4/133/Level133.h"

namespace tolvane {

void registerEpisode4() {
    // The temple islands' places take their rows here, in the episode's play order, as they are built.
    // clang-format off
    LevelTable::fill({
        levelRow<Level111>(111, 0),
        levelRow<Level118>(118, 0),
        levelRow<Level116>(116),
        levelRow<Level113>(113),
        levelRow<Level115>(115, 0),
        levelRow<Level124>(124, 1),
        levelRow<Level120>(120, 1),
        levelRow<Level121>(121),
        levelRow<Level117>(117, 1),
        levelRow<Level112>(112, 1),
        levelRow<Level114>(114),
        levelRow<Level122>(122),
        levelRow<Level126>(126),
        levelRow<Level127>(127, 1),
        levelRow<Level119>(119, 0),
        levelRow<Level131>(131, 1),
        levelRow<Level123>(123),
        levelRow<Level125>(125, 1),
        // The islands' end, after their last place.
        levelRow<Level132>(132),
        // The court of pots, behind the stone step of the menu's portal.
        levelRow<Level133>(133),
        // The two drifting islands and the ridge temple stand in no play order: only their own scenes lead into them.
        levelRow<Level128>(128, 1),
        levelRow<Level129>(129, 0),
        // The menu's portal step with its leaves, and a sandy isle of the builders': still places that nothing starts.
        levelRow<Level130>(130),
        levelRow<Level110>(110),
    });
    // clang-format on
}

} // namespace tolvane
