/*
 * Registers the elements first, because camMain is pushed through a registered pointer.
 */
#include "levels/episode1/19/Level19.h"

namespace tolvane {

void Level19::init() {
    initLevel();
    CameraControls::pushCamera(camMain);
}

} // namespace tolvane
