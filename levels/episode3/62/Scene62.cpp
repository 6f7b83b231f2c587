#include "levels/episode3/62/LevelBase62.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Nature.h"

// A portal's landing on a shelf of the coast: the ring lit in its wheel, and on the post before it the key's place with
// a new key of bright brass set in it, while the old key, green through, lies in the snow at the post's foot where it
// was dropped. Nothing here answers a touch: it is seen from the shelf as it loads.
namespace tolvane {
namespace {

using namespace solids;

constexpr Spot Portal = Spot(0, 0, 30);

/// A key of the coast's portals: a six-sided plate, and while it is good, the light in its heart.
Shape key(Paint body, bool lit) {
    Shape shape = plate(polygon(6, 1.2f), 0.5f, body, 0.15f);
    if (lit) shape += plate(polygon(6, 0.55f), 0.25f, shining(Energy), 0.1f).at(0, 0, -0.3f);
    return shape;
}

} // namespace

template <>
void buildLevelScene<62>() {
    Scene scene(62, LevelBase62::bindings, episode3::frost);
    Terrain land = episode3::ground({0, 20}, 220, 62);
    land.pad({0, 0, 20}, 40, 40).path({{0, 0, -30}, {0, 0, 20}});
    land.chasm({{-400, -34, 140}, {0, -34, 130}, {400, -34, 150}}, 120);
    scene.decorate(episode3::dress(land, 24));
    episode3::sky(scene, north, 62);
    scene.emit(episode3::snowfall(60), {0, 40, 20});

    scene.decorate(episode3::portalDais(), Portal);
    const Spot lifted = Portal.moved(0, episode3::PortalDais, 0);
    scene.place("portalGate", episode3::portalRingShape(), lifted).untouchable();
    scene.place("zadnji", props::portalEnergy(), lifted.moved(0, props::PortalCentre.y, -0.05f))
        .untouchable()
        .castsNoShadow();
    const Spot post = Portal.moved(episode3::PortalPostAt.x, 0, episode3::PortalPostAt.z);
    scene.decorate(episode3::portalPost(), post);
    const Spot socket = post * episode3::PortalSocketOnPost;
    scene
        .place("portalKeyPlace",
               ring(1.25f, 1.7f, 0.4f, theme().trim, 6) + plate(polygon(6, 1.25f), 0.1f, theme().panel), socket)
        .untouchable();
    scene.place("t3KeyNew", key(shining(episode3::Brass), true), socket.moved(0, 0, -0.4f)).untouchable();
    scene
        .place("t3KeyOld", key(episode3::Verdigris.shaded(0.6f), false),
               post.moved(3.2f, 0.35f, -3.4f).yawed(25).tilted(90))
        .untouchable();
    scene.decorate(
        episode3::drift(8, 3).at(-5, 0, -2) + episode3::fir(2).at(-26, 0, 12) + episode3::fir(5).at(24, 0, 6), post);

    scene.seenFrom({5, View::EyeHeight, -6}, Portal.position + Vec3{0, 7, 0});
    scene.finish();
}

} // namespace tolvane
