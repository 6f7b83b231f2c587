/*
 * Runs initLevel first, because camMain is a pointer that registration fills.
 */
#include "levels/episode5/163/Level163.h"

namespace tolvane {

void Level163::init() {
    initLevel();
    camMain->cameraType = CameraType::Fixed;
    CameraControls::pushCamera(camMain);
}

} // namespace tolvane
