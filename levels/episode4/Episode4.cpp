#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode4/111/Level111.h"
#include "levels/episode4/118/Level118.h"

namespace tolvane {

void registerEpisode4() {
    // clang-format off
    LevelTable::fill({
        levelRow<Level111>(111, 0),
        levelRow<Level118>(118, 0),
    });
    // clang-format on
}

} // namespace tolvane
