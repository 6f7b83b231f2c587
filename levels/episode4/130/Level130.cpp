/*
 * Binds the scene's objects first, because the fixed opening camera is one of them.
 */
#include "levels/episode4/130/Level130.h"

namespace tolvane {

void Level130::init() {
    initLevel();
    camMain->cameraType = CameraType::Fixed;
    CameraControls::pushCamera(camMain);
}

} // namespace tolvane
