/*
 * Runs initLevel first, because camMain is a pointer that registration fills.
 */
#include "levels/episode6/170/Level170.h"

namespace tolvane {

void Level170::init() {
    initLevel();
    camMain->cameraType = CameraType::Fixed;
    CameraControls::pushCamera(camMain);
}

} // namespace tolvane
