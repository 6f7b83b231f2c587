#include "levels/Episodes.h"

#include "core/LevelTable.h"

namespace tolvane {

void registerEpisode4() {
    // The temple islands' places take their rows here, in the episode's play order, as they are built.
}

} // namespace tolvane
