#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode5/140/Level140.h"
#include "levels/episode5/141/Level141.h"
#include "levels/episode5/142/Level142.h"
#include "levels/episode5/143/Level143.h"
#include "levels/episode5/144/Level144.h"
#include "levels/episode5/145/Level145.h"
#include "levels/episode5/146/Level146.h"
#include "levels/episode5/147/Level147.h"
#include "levels/episode5/148/Level148.h"
#include "levels/episode5/149/Level149.h"
#include "levels/episode5/150/Level150.h"
#include "levels/episode5/151/Level151.h"
#include "levels/episode5/152/Level152.h"
#include "levels/episode5/153/Level153.h"
#include "levels/episode5/154/Level154.h"
#include "levels/episode5/155/Level155.h"
#include "levels/episode5/156/Level156.h"
#include "levels/episode5/157/Level157.h"
#include "levels/episode5/158/Level158.h"
#include "levels/episode5/159/Level159.h"
#include "levels/episode5/160/Level160.h"
#include "levels/episode5/161/Level161.h"
#include "levels/episode5/162/Level162.h"
#include "levels/episode5/163/Level163.h"

namespace tolvane {

void registerEpisode5() {
    // The lagoon's places take their rows here, in the episode's play order, as they are built.
    // clang-format off
    LevelTable::fill({
        levelRow<Level141>(141, 1),
        levelRow<Level142>(142, 1),
        levelRow<Level143>(143, 1),
        levelRow<Level144>(144, 1),
        levelRow<Level146>(146, 1),
        levelRow<Level148>(148, 1),
        levelRow<Level145>(145, 1),
        levelRow<Level147>(147, 1),
        levelRow<Level149>(149, 1),
        levelRow<Level150>(150, 1),
        levelRow<Level151>(151, 1),
        levelRow<Level152>(152, 1),
        levelRow<Level154>(154, 2),
        levelRow<Level153>(153, 1),
        levelRow<Level160>(160, 1),
        levelRow<Level155>(155, 2),
        levelRow<Level157>(157, 1),
        levelRow<Level161>(161, 1),
        // The lagoon's end, after its last place.
        levelRow<Level158>(158),
        // Its bonus levels, offered once their pages are found.
        levelRow<Level159>(159, 2),
        levelRow<Level162>(162, 1),
        // The court behind the oasis, beyond the hidden portal of the foggy isle.
        levelRow<Level156>(156),
        // Still places that are only looked at, to which nothing leads.
        levelRow<Level140>(140),
        levelRow<Level163>(163),
    });
    // clang-format on
}

} // namespace tolvane
