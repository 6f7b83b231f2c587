#include "levels/episode4/127/Scene127.h"
#include "scenery/Scene.h"

// The island of the four houses on a grey morning after rain, laid out by the files of its places.
namespace tolvane {

float houses127::leverSwing(const Place& base) {
    return degrees(base.fingerTravel(Level127::LeverGain, {}, Vec3::right) / LeverArm);
}

template <>
void buildLevelScene<127>() {
    Scene scene(127, Level127::bindings, Level127::zooms, houses127::mistyMorning());
    houses127::buildPlace(scene);
    scene.finish();
}

} // namespace tolvane
