#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode3/41/Level41.h"
#include "levels/episode3/42/Level42.h"

namespace tolvane {

void registerEpisode3() {
    // clang-format off
    LevelTable::fill({
        levelRow<Level41>(41, 2),
        levelRow<Level42>(42, 2),
    });
    // clang-format on
}

} // namespace tolvane
