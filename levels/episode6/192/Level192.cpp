/*
 * Starts the level with one fixed camera, once its elements are registered.
 */
#include "levels/episode6/192/Level192.h"

namespace tolvane {

void Level192::init() {
    initLevel();
    camMain->cameraType = CameraType::Fixed;
    CameraControls::pushCamera(camMain);
}

} // namespace tolvane
