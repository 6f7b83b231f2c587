#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode1/1/Level1.h"
#include "levels/episode1/3/Level3.h"
#include "levels/episode1/6/Level6.h"

namespace tolvane {

void registerEpisode1() {
    // clang-format off
    LevelTable::fill({
        levelRow<Level1>(1, 1),
        levelRow<Level3>(3, 1),
        levelRow<Level6>(6, 2),
    });
    // clang-format on
}

} // namespace tolvane
