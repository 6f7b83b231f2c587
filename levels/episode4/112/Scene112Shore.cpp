#include "levels/episode4/112/Level112.h"
#include "levels/episode4/112/Scene112.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Landforms.h"

// The north shore of the strait, where the level starts: a pontoon, a landing of granite flags on the shore, and on
// either side of it a rock with a laser on its top, both dark until the key stands in its stand between them.
namespace tolvane::bridge112 {

using namespace solids;
using namespace episode4;
using L = Level112;

namespace {

constexpr float Water = Layout::Water, StartZ = Layout::StartZ, LandingZ = Layout::LandingZ, ShoreZ = Layout::ShoreZ;
/// The far shore, where the portal's isle rises.
constexpr float FarShoreZ = -130;
/// The two lasers on their rocks, either side of the landing, and the key's stand between them.
constexpr float LaserX = 10, LaserZ = LandingZ - 18, LaserRock = 5;
constexpr float StandX = 3.5f, StandZ = LandingZ - 8;

/// A laser as the islands' builders made them: a granite ball with a bronze barrel, turned by two grips.
Shape laserBall() {
    const Shape grip = rod({2.2f, 0, -1.6f}, {2.2f, 0, 1.6f}, 0.4f, Accent, 8);
    return ball(2.2f, theme().stone, 2) + rod({}, {0, 0, 4}, 0.7f, Bronze, 10) + grip.withMirror() +
           box({2.6f, 2.4f, 1.6f}, theme().trim).at(0, 0, -1.6f);
}

void buildLaser(Scene& scene, View& start, bool left) {
    const float x = left ? -LaserX : LaserX;
    const char* rock = left ? "LaserPlatformL01" : "LaserPlatformR01";
    const char* top = left ? "LaserPlatoeL01" : "LaserPlatoeR01";
    const char* sphere = left ? "LaserSphereL01" : "LaserSphereR01";
    const char* beam = left ? "laserBeamL01" : "laserBeamR01";
    const char* camera = left ? "camLaserL1" : "camLaserR1";
    const char* zoom = left ? "LaserL1" : "LaserR1";

    // The laser's view stands behind its ball and rides with it as the ball is aimed.
    View& aiming = scene.view(camera, ahead(x * 1.1f, LaserRock + 11, LaserZ + 13), ahead(x * 0.6f, 4, ShoreZ - 50));
    scene.place(rock, landforms::mesa(7, LaserRock, 6), onWay(x, 0, LaserZ)).untouchable();
    scene.place(top, box({12, 0.8f, 12}, theme().stone, 0.2f), onWay(x, LaserRock, LaserZ)).untouchable();
    scene.decorate(props::pedestal(2.5f, 2.2f), onWay(x, LaserRock + 0.8f, LaserZ));
    // Each ball looks south across the strait, where its receiver's pillar stands; its view is carried by the ball.
    Prop& ball = scene.place(sphere, laserBall(), onWay(x, LaserRock + 5.5f, LaserZ));
    ball.from(aiming);
    ball.place(beam, props::laser(Gold, 0.18f), {0, 0, 4}).castsNoShadow();
    // Over its back, to the eye that aims it, and over its barrel, to one who comes to it, the sign that its glass
    // carries too.
    const Shape sign = laserSign(left ? Laser::NearLeft : Laser::NearRight);
    ball.decorate(sign.tilted(45).at(0, 1.7f, -1.7f) + sign.tilted(-45).at(0, 1.7f, 1.7f));
    start.zoomArea(zoom, onWay(x, LaserRock + 4, LaserZ), {14, 12, 14});
}

} // namespace

Theme windyNoon() {
    return islesUnder({.zenith = Color::hex(0x5a6a8a),
                       .horizon = Color::hex(0xc9c4bc),
                       .sun = {0.82f, 0.8f, 0.74f},
                       .skyLight = {0.56f, 0.58f, 0.64f},
                       .groundLight = {0.44f, 0.42f, 0.38f},
                       .sunDirection = {0.3f, 0.62f, -0.72f},
                       .fogDensity = 0.0032f,
                       .clouds = 0.7f});
}

void buildLake(Scene& scene) {
    constexpr float Middle = (ShoreZ + FarShoreZ) / 2;
    Terrain land = ground({0, -30}, 240, 112);
    land.chasm({ahead(-500, Water - 14, Middle), ahead(500, Water - 14, Middle)}, ShoreZ - FarShoreZ);
    // The strait's banks fall sheer to the water, clear of the bridge's base and of the middle span that rises by it.
    land.pit(ahead(0, Water - 14, Middle), 1000, ShoreZ - FarShoreZ, 2);
    land.pad(ahead(0, 0, LandingZ), 60, 34).path({ahead(0, 0, StartZ + 20), ahead(0, 0, ShoreZ + 2)});
    scene.decorate(dress(land, 30));
    scene.place("Water", landforms::water(1400, ShoreZ - FarShoreZ + 10), onWay(0, Water, Middle)).untouchable();
    scene.decorate(leafLitter(18, 60, 112), onWay(0, 0.05f, LandingZ + 2));
    for (const Vec3 at : {ahead(-28, 0, LandingZ + 8), ahead(30, 0, LandingZ + 2), ahead(-34, 0, LandingZ - 10),
                          ahead(36, 0, StartZ + 6)})
        scene.decorate(maple(int(at.x) & 7, 0.9f), Spot(at).yawed(at.x * 5));
    sky(scene, south, Water - 1, 112);
    scene.emit(fallingLeaves(60), onWay(0, 30, LandingZ));
    ambience::birds(scene, onWay(0, 80, FarShoreZ), 30, theme().ink);
}

View& buildLanding(Scene& scene) {
    View& entry = scene.view("camViaEntry", ahead(0, 0, StartZ + 18), ahead(0, 6, LandingZ));
    View& start = scene.view("camMain", ahead(0, 0, LandingZ + 10), ahead(0, 2, LaserZ - 10));
    scene.decorate(pontoon(10, 30, 6), onWay(0, 0.2f, StartZ + 30));
    (void)entry;

    for (const bool left : {true, false}) buildLaser(scene, start, left);

    // The key's stand, a post of granite between the two lasers with a socket in its top.
    const Spot stand = onWay(StandX, 0, StandZ).yawed(-30);
    scene.decorate(props::pedestal(4, 1.8f), stand);
    View& standView = scene.view("camLaserKey", ahead(StandX - 3, 0, StandZ + 7), ahead(StandX, 4, StandZ));
    Prop& socket = scene.place("keyBase", props::socket(rectangle(1, 1)), stand.moved(0, 4.1f, 0).tilted(-70));
    socket.from(standView).touchShape();
    socket.place("keyPlaced", props::key(rectangle(1, 1)).shape, Spot(0, 0, -0.3f)).untouchable();
    start.zoom("LaserKeyZoom", ahead(StandX - 3.5f, 0, StandZ + 1));

    props::pot(scene, "Pot10", onWay(12, 0, StandZ - 1)).from(start);
    props::pot(scene, "Pot11", onWay(13.5f, 0, StandZ + 2)).from(start);
    return start;
}

} // namespace tolvane::bridge112
