/*
 * Creates scene 122 from Level122's static tables, lays out its places, then finishes it.
 */
#include "levels/episode4/122/Scene122.h"
#include "levels/episode4/122/Level122.h"

namespace tolvane {

template <>
void buildLevelScene<122>() {
    Scene scene(122, Level122::bindings, Level122::zooms, garden122::stormLight());
    garden122::buildPlace(scene);
    scene.finish();
}

} // namespace tolvane
