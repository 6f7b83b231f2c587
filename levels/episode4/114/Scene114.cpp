#include "levels/episode4/114/Scene114.h"
#include "levels/episode4/114/Level114.h"

// The magnet grove under a thundery afternoon, laid out place by place by the files beside this one.
namespace tolvane {

template <>
void buildLevelScene<114>() {
    Scene scene(114, Level114::bindings, Level114::zooms, grove114::thunderyAfternoon());
    grove114::buildPlace(scene);
    scene.finish();
}

} // namespace tolvane
