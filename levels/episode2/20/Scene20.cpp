#include "levels/episode2/20/Level20.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/episodes/Episode2Glade.h"

// The forest's secret: a glade off the road whose pool keeps a grave on its island, with lanterns burning all the way
// to it. One stands on the shore and goes closer to the lanterns, or to the grave.
namespace tolvane {
namespace {

/// Later in the day than the road's other places: the sun low behind the haze, and the lanterns brighter for it.
Theme evening() {
    Theme colors = episode2::jungle;
    colors.horizon = Color::hex(0xf0b07a);
    colors.zenith = Color::hex(0x5f8a8e);
    colors.sunDirection = {-0.45f, 0.26f, 0.85f};
    colors.sun = {0.78f, 0.52f, 0.32f};
    colors.fogDensity = 0.005f;
    return colors;
}

} // namespace

template <>
void buildLevelScene<20>() {
    Scene scene(20, Level20::bindings, Level20::zooms, evening());
    const episode2::GladeViews views = episode2::glade(scene, "Cube", false);
    views.shore.zoom("lanternZoom");
    views.shore.zoom("graveZoom");
    scene.finish();
}

} // namespace tolvane
