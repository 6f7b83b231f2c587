#include "levels/episode2/40/LevelBase40.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/episodes/Episode2Glade.h"

// The glade of the grave as it is in the morning, when the lanterns still burn from the night and a tablet before the
// grave tells whose it is. Nothing here answers a touch: it is seen from the shore as it loads.
namespace tolvane {
namespace {

Theme morning() {
    Theme colors = episode2::jungle;
    colors.horizon = Color::hex(0xf6dcb4);
    colors.sunDirection = {0.5f, 0.34f, 0.8f};
    colors.fogDensity = 0.0055f;
    return colors;
}

} // namespace

template <>
void buildLevelScene<40>() {
    Scene scene(40, LevelBase40::bindings, morning());
    const episode2::GladeViews views = episode2::glade(scene, "Text", true);
    // The ways to the lanterns and the grave are not marked, as nothing leads along them.
    scene.place("lanternZoom", {}, episode2::LanternStand).untouchable();
    scene.place("graveZoom", {}, episode2::GraveStand).untouchable();
    scene.seenFrom(views.shore.eye(), episode2::ShoreLookAt);
    scene.finish();
}

} // namespace tolvane
