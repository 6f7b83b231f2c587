#include "levels/episode4/127/Scene127.h"
#include "scenery/Scene.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/shapes/Solids.h"

#include <cmath>

// The island of the four houses on a grey morning after rain, laid out by the files of its places.
namespace tolvane {

Shape houses127::pocket(float radius, float inner, float width) {
    // A round of 24 or 28 sides keeps 0.99 of its radius at the middle of each side.
    const float rim = 0.99f * radius, outer = std::sqrt(rim * rim - width * width / 4);
    return solids::box({width, outer - inner, 0.1f}, theme().trim, 0).at(0, (outer + inner) / 2, 0.05f - TurntableOut);
}

Shape houses127::stopMarks(float radius, float size, float opening) {
    Shape marks;
    const float step = 360.0f / Level127::TurntableStops;
    for (int stop = 0; stop < Level127::TurntableStops; ++stop) {
        const float angle = step * float(stop);
        const float off = std::fmod(angle - opening + 720, 360);
        if (off < step / 2 || off > 360 - step / 2) continue;
        const Vec2 at = solids::polar(radius + size / 2, angle);
        marks += solids::box({0.3f * size, size, 0.1f}, theme().ink, 0).rolled(angle).at(at.x, at.y);
    }
    // The arrowhead's point reaches in over what turns, as far as a tick reaches out.
    const Vec2 mark = solids::polar(radius + 0.6f * size, opening);
    return marks + solids::plate(solids::polygon(3, 1.2f * size), 0.15f, shining(episode4::Gold), 0.03f)
                       .rolled(opening + 180)
                       .at(mark.x, mark.y);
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
