#include "levels/episode4/119/Scene119.h"
#include "levels/episode4/119/Level119.h"
#include "scenery/Scene.h"

// The prism temple under a misty dawn, laid out place by place in the files beside this one.
namespace tolvane {

template <>
void buildLevelScene<119>() {
    Scene scene(119, Level119::bindings, Level119::zooms, temple119::mistDawn());
    temple119::buildPlace(scene);
    scene.finish();
}

} // namespace tolvane
