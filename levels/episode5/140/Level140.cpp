/*
 * Runs initLevel() first, then fixes camMain and pushes it.
 */
#include "levels/episode5/140/Level140.h"

namespace tolvane {

void Level140::init() {
    initLevel();
    camMain->cameraType = CameraType::Fixed;
    CameraControls::pushCamera(camMain);
}

} // namespace tolvane
