#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode4/111/Level111.h"

namespace tolvane {

void registerEpisode4() {
    // clang-format off
    LevelTable::fill({
        levelRow<Level111>(111, 0),
    });
    // clang-format on
}

} // namespace tolvane
