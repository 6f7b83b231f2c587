#include "levels/episode4/127/Scene127.h"
#include "scenery/Scene.h"
#include "scenery/shapes/Solids.h"

#include <cmath>

// The island of the four houses on a grey morning after rain, laid out by the files of its places.
namespace tolvane {

Shape houses127::pocket(float radius, float inner, float width) {
    // A round of 24 or 28 sides keeps 0.99 of its radius at the middle of each side.
    const float rim = 0.99f * radius, outer = std::sqrt(rim * rim - width * width / 4);
    return solids::box({width, outer - inner, 0.1f}, theme().trim, 0).at(0, (outer + inner) / 2, 0.05f - TurntableOut);
}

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
