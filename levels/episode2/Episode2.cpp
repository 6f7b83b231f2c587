/*
 * Fills the level table with the rows of one episode: levels 20 to 38, then 71 and 72, each tied
 * to its class through levelRow, and number 40 with an empty row. One call to registerEpisode2()
 * hands the whole list to LevelTable::fill.
 */
#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode2/20/Level20.h"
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

namespace tolvane {

// Each row names its level twice, as the class and as the number, and the two have to agree, as in
// Level36 with 36. The rows do not run by number. Level20 passes no second argument and takes what
// levelRow uses when it is left out.
void registerEpisode2() {
    // clang-format off
    LevelTable::fill({
        levelRow<Level21>(21, 0),
        levelRow<Level36>(36, 3),
        levelRow<Level31>(31, 1),
        levelRow<Level35>(35, 0),
        levelRow<Level26>(26, 3),
        levelRow<Level37>(37, 0),
        levelRow<Level33>(33, 2),
        levelRow<Level38>(38, 2),
        levelRow<Level25>(25, 2),
        levelRow<Level29>(29, 0),
        levelRow<Level27>(27, 0),
        levelRow<Level34>(34, 0),
        levelRow<Level24>(24, 2),
        levelRow<Level22>(22, 0),
        levelRow<Level30>(30, 2),
        levelRow<Level32>(32, 0),
        levelRow<Level23>(23, 0),
        levelRow<Level28>(28, 0),
        levelRow<Level71>(71, 2),
        levelRow<Level72>(72, 2),
        levelRow<Level20>(20),
        // The glade kept as a place without logic: its scene is bound, and nothing starts it.
        {40, {}},
    });
    // clang-format on
}

} // namespace tolvane
