/*
 * Makes the scene from Level131's bindings and ways, fills it, then finishes it.
 */
#include "levels/episode4/131/Scene131.h"

namespace tolvane {

template <>
void buildLevelScene<131>() {
    Scene scene(131, Level131::bindings, Level131::zooms, falls131::afterRain());
    falls131::buildPlace(scene);
    scene.finish();
}

} // namespace tolvane
