#include "levels/Episodes.h"

#include "core/LevelTable.h"
#include "levels/episode4/111/Level111.h"
#include "levels/episode4/116/Level116.h"
#include "levels/episode4/118/Level118.h"
#include "levels/episode4/121/Level121.h"

namespace tolvane {

void registerEpisode4() {
    // The temple islands' places take their rows here, in the episode's play order, as they are built.
    // clang-format off
    LevelTable::fill({
        levelRow<Level111>(111, 0),
        levelRow<Level118>(118, 0),
        levelRow<Level116>(116),
        levelRow<Level121>(121),
    });
    // clang-format on
}

} // namespace tolvane
