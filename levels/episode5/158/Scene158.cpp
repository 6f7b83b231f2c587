#include "levels/episode5/158/Level158.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

// The lagoon's end: the beach of its last isle on the morning of the eighth day, the sun just up out of the sea on the
// right. From the landing by last night's fire a plank bridge crosses the creek on the left, the beach runs down on the
// right to where the ferry lies drawn up on the sand with the whole lagoon behind it, and a flowering bush stands
// under the cliff. A trail climbs past what the tide has piled up to a gate in the cliff, where the portal stands on
// its dais with a lever on a post before it, and beside it a rock with a brass frame, which the lever shifts.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;

using L = Level158;

/// The eighth morning: the sun a hand over the sea on the right, gold along the horizon and rose above it, the sky
/// still pale, long warm light across the sand and the cliff's face, the shade cool.
constexpr Theme sunrise = [] {
    Theme colors = lagoonAt({.zenith = Color::hex(0x5a86c4),
                             .horizon = Color::hex(0xffcf9a),
                             .sun = {1.15f, 0.84f, 0.62f},
                             .skyLight = {0.56f, 0.6f, 0.74f},
                             .groundLight = {0.74f, 0.6f, 0.52f},
                             .sunDirection = {-0.82f, 0.22f, -0.3f},
                             .fogDensity = 0.0024f,
                             .clouds = 0.4f});
    colors.water = Color::hex(0x2aa6b0);
    return colors;
}();

constexpr float Water = -3;
constexpr float StartZ = 92, FireZ = 78, CreekX = -30, BridgeZ = 50, ShoreX = 30, FerryZ = 54, BushZ = 34;
constexpr float JunkZ = 20, GateZ = -8, PortalZ = -40;
/// The lever's arm from its pivot to its grip, and how high its pivot stands on its stone.
constexpr float LeverArm = 8, LeverPivot = 3.2f;

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, 20}, 200, 8);
    // The creek on the left, which the bridge crosses, and the lagoon on the right, where the beach runs down to it.
    land.chasm({ahead(CreekX + 4, Water - 8, 200), ahead(CreekX, Water - 8, BridgeZ), ahead(CreekX - 20, Water - 8, 20),
                ahead(CreekX - 90, Water - 8, 0)},
               12);
    land.chasm({ahead(ShoreX + 60, Water - 10, 260), ahead(ShoreX + 50, Water - 10, FerryZ),
                ahead(ShoreX + 70, Water - 10, -100)},
               90);
    land.pad(ahead(0, 0, StartZ - 10), 40, 36)
        .pad(ahead(ShoreX - 14, 0, FerryZ), 24, 30)
        .pad(ahead(0, 0, JunkZ), 40, 26)
        .pad(ahead(0, 0, (GateZ + PortalZ) / 2), 56, 50);
    land.path({ahead(0, 0, StartZ + 8), ahead(3, 0, BushZ + 6), ahead(-2, 0, JunkZ), ahead(0, 0, GateZ - 6)});
    scene.decorate(episode5::dress(land, 26));
    scene.place("water", landforms::water(2000, 800), onWay(ShoreX + 200, Water, FerryZ)).untouchable();
    scene.place("Plane", plate(8, 70, 0.2f, theme().path, 0.05f).laidFlat(), onWay(1, 0.03f, (StartZ + JunkZ) / 2))
        .untouchable();
    for (const Vec3 patch : {ahead(8, 0, StartZ - 10), ahead(ShoreX - 10, 0, FerryZ + 8), ahead(-6, 0, JunkZ - 4)})
        scene.decorate(shells(10, 26, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    episode5::sky(scene, west, Water, 8);
    scene.emit(spray(60), onWay(ShoreX + 40, Water + 1, FerryZ));
    ambience::birds(scene, onWay(ShoreX + 20, 60, FerryZ - 20), 30, Shell);
    // Behind the portal the cliff of the isle, red in the first sun.
    scene.place("BGCliff1", cliff(260, 44, 40, 12), onWay(-10, -1, PortalZ - 70)).untouchable();
}

/// The landing: last night's fire in its ring of stones, a crate with the first page, the trail's palms.
View& buildLanding(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 6, JunkZ));
    scene.place("Circle", ring(2.4f, 3.6f, 0.8f, theme().rock, 10).laidFlat(), onWay(-6, 0.4f, FireZ)).untouchable();
    // The fire has burnt down to its embers and a thread of smoke.
    scene.decorate(ball(1.4f, shining(Ochre), 1).scaled({1.2f, 0.3f, 1.2f}) +
                       rod({-1.4f, 0.3f, -0.6f}, {1.4f, 0.4f, 0.8f}, 0.3f, theme().wood) +
                       rod({-1, 0.3f, 1}, {1.2f, 0.5f, -1}, 0.3f, theme().wood),
                   onWay(-6, 0.2f, FireZ));
    scene.emit(effects::steam(2, Color::hex(0xd8d0c8)), onWay(-6, 1, FireZ));
    scene.place("Cube", buildings::crate(3), onWay(5, 0, FireZ - 2).yawed(-20)).untouchable();
    scene.place("note1", props::note(), onWay(5, 3.1f, FireZ - 2).yawed(-30).tilted(80)).from(start);
    for (const auto& [name, leaves, at] : {std::tuple{"palm1_1", "palmleaves1_1", onWay(-16, 0, StartZ - 14)},
                                           std::tuple{"palm1_2", "palmleaves1_2", onWay(22, 0, FireZ - 4)},
                                           std::tuple{"palm1_3", "palmleaves1_3", onWay(-16, 0, BushZ - 14)}}) {
        Prop& trunk = scene.place(name, episode5::palm(int(at.position.z) & 3), at.yawed(at.position.x * 7));
        trunk.untouchable();
        trunk.place(leaves, {}, {0, 27, 0}).untouchable();
    }
    scene.place("grass1", shrub(2), onWay(-10, 0, StartZ - 6)).untouchable();
    scene.place("grass2", shrub(5), onWay(11, 0, StartZ - 16)).untouchable();
    scene.place("Post", mooring(5), onWay(14, 0, FerryZ + 16)).untouchable();
    return start;
}

/// The plank bridge over the creek, with a page on its rail.
void buildBridge(Scene& scene, View& start) {
    View& view = scene.view("camBridge", ahead(CreekX + 22, 0, BridgeZ + 18), ahead(CreekX - 4, 3, BridgeZ - 4));
    const Spot at = onWay(CreekX, 0.4f, BridgeZ).yawed(90);
    scene.decorate(jetty(7, 24, 5).at(0, 0, 12), at);
    scene.place("note4", props::note(), onWay(CreekX + 1, 0.75f, BridgeZ + 1).yawed(30).tilted(88)).from(view);
    scene.place("rockLime1", seaRock(3, 0.5f).painted({Shell}), onWay(CreekX + 12, 0, BridgeZ - 8)).untouchable();
    scene.place("viaBridge", {}, onWay(CreekX, 12, BridgeZ)).untouchable();
    start.zoom("zoomBridge", ahead(-10, 0, BridgeZ + 14));
    scene.via("zoomBridge", 0, ahead(-5, View::EyeHeight, StartZ - 16), ahead(CreekX, 6, BridgeZ));
}

/// The beach's end, where the ferry that brought them lies drawn up on the sand, and the lagoon behind it all the way
/// back to the first isle.
void buildBeach(Scene& scene, View& start) {
    View& view = scene.view("camBeach", ahead(ShoreX - 22, 0, FerryZ + 14), ahead(ShoreX + 20, 4, FerryZ - 8));
    const Spot ferryAt = onWay(ShoreX - 6, 0.6f, FerryZ).yawed(-70).rolled(6);
    scene.decorate(episode5::ferry(20, 10), ferryAt);
    scene.place("note5", props::note(), ferryAt.moved(0, 2.1f, -7).tilted(80)).from(view);
    scene.place("note2", props::note(), onWay(ShoreX - 2, 0.3f, FerryZ + 8).yawed(20).tilted(88)).from(view);
    scene.place("sandRock1", seaRock(1, 0.6f), onWay(ShoreX - 12, 0, FerryZ + 16)).untouchable();
    scene.place("sandRock2", seaRock(2, 0.4f), onWay(ShoreX - 2, 0, FerryZ - 14)).untouchable();
    scene.place("sandRock3", seaRock(4, 0.9f), onWay(ShoreX + 30, Water, FerryZ - 40)).untouchable();
    // The way they came: the isles of the lagoon far off over the water, a palm on each, and a temple on the nearest.
    for (const auto& [x, z, size] :
         {std::tuple{ShoreX + 160, FerryZ + 40, 1.0f}, std::tuple{ShoreX + 260, FerryZ - 90, 1.4f},
          std::tuple{ShoreX + 120, FerryZ - 150, 0.8f}})
        scene.decorate(cliff(60 * size, 10 * size, 40 * size, int(x)) + palm(int(z) & 3, size).at(8, 10 * size, 0),
                       onWay(x, Water - 2, z).yawed(x));
    scene.decorate(temple(40, 30, 26), onWay(ShoreX + 170, Water + 8, FerryZ + 34).yawed(-80));
    start.zoom("zoomBeach", ahead(ShoreX - 19, 0, FerryZ + 4));
}

/// The flowering bush under the cliff on the left, a page in among its leaves.
void buildBush(Scene& scene, View& start) {
    View& view = scene.view("camBush", ahead(-2, 0, BushZ + 18), ahead(-12, 3, BushZ - 2));
    scene.place("leaves1", shrub(7).scaled(2.2f), onWay(-15, 0, BushZ - 2)).untouchable();
    scene.place("leaves2", shrub(9).scaled(1.6f), onWay(-22, 0, BushZ - 8)).untouchable();
    scene.decorate(cliff(44, 26, 16, 3), onWay(-34, 0, BushZ - 24).yawed(30));
    scene.place("rockLime2", seaRock(6, 0.5f).painted({Shell}), onWay(-9, 0, BushZ - 4)).untouchable();
    scene.place("note6", props::note(), onWay(-9, 3.3f, BushZ - 4).yawed(-30).tilted(70)).from(view);
    start.zoom("zoomBush", ahead(-5, 0, BushZ + 14));
}

/// What the tide has piled up under the trail: a table of planks, a barrel, a broken oar, and a page on the table.
View& buildJunk(Scene& scene, View& start) {
    View& view = scene.view("camJunk", ahead(2, 0, JunkZ + 20), ahead(8, 3, JunkZ - 2));
    const Spot table = onWay(8, 0, JunkZ).yawed(15);
    scene
        .place("Table",
               block({7, 0.5f, 4}, theme().wood).at(0, 3.4f) +
                   block({0.5f, 3.4f, 0.5f}, theme().wood).at(3, 0, 1.6f).withMirror() +
                   block({0.5f, 3.4f, 0.5f}, theme().wood).at(3, 0, -1.6f).withMirror(),
               table)
        .untouchable();
    scene.place("note3", props::note(), table.moved(0.5f, 3.75f, 0).yawed(20).tilted(85)).from(view);
    scene.decorate(buildings::barrel().scaled(0.8f), onWay(14, 0, JunkZ - 4));
    scene.decorate(buildings::crate(3).yawed(40) + buildings::crate(2.4f).at(0, 3, 0).yawed(10),
                   onWay(1, 0, JunkZ - 6));
    scene.decorate(rod({-5, 0.3f, 0}, {5, 0.6f, 1}, 0.35f, SeaGreen) +
                       block({1.6f, 0.2f, 3}, SeaGreen).at(5.5f, 0.6f, 1),
                   onWay(10, 0, JunkZ + 6).yawed(30));
    scene.place("sandRock4", seaRock(7, 0.5f), onWay(18, 0, JunkZ + 2)).untouchable();
    scene.place("sandRock5", seaRock(8, 0.7f), onWay(-12, 0, JunkZ - 2)).untouchable();
    start.zoom("zoomJunk", ahead(4, 0, JunkZ + 22));
    scene.via("zoomJunk", 0, ahead(3, View::EyeHeight, BushZ + 20), ahead(6, 6, JunkZ));
    return view;
}

/// The gate in the cliff: the portal on its dais, the lever on its stone before it on the right, and on the left the
/// rock with the brass frame, which shifts aside on the lever's third throw over to show the hidden page.
void buildGate(Scene& scene, View& junk) {
    View& view = scene.view("camGate", ahead(0, 0, GateZ + 22), ahead(0, 8, PortalZ));
    episode5::portal(view, onWay(0, 0, PortalZ), {.socket = "", .placedKey = ""});
    scene.decorate(gateway(40, 34).scaled(1.1f), onWay(0, 0, PortalZ - 6));

    // The lever swings over to the right on the face of a broad stone, in a groove that shows how far it goes.
    const Spot stone = onWay(3.5f, 0, GateZ + 2).yawed(-10);
    constexpr float Face = -1.05f;
    Prop& base = scene.place("Lever_base",
                             block({7, 6, 2}, Sandstone) + box({7.6f, 0.6f, 2.6f}, SeaGreen, 0.05f).at(0, 6) +
                                 block({8, 0.8f, 3}, Coral),
                             stone);
    base.from(view).untouchable();
    const float swing = std::min(base.fingerSwing(L::LeverGain, LeverArm, {0, LeverPivot, Face - 0.35f}), 80.0f);
    Prop& lever = base.place("Lever", props::leverArm(LeverArm) + props::leverGrip().at(0, LeverArm),
                             Spot(0, LeverPivot, Face - 0.35f).rolled(-swing / 2));
    lever.swings(swing, towardsViewer).from(view).touchShape().heldAnywhere(LeverArm, towardsViewer);
    lever.place("LeverTarget", {}, {0, LeverArm, -0.6f}).untouchable();
    base.decorate(props::swingGroove(LeverArm - 0.6f, -swing / 2, swing / 2), {0, LeverPivot, Face});

    // The rock rolls back over its far edge, its underside up, and there the page lies in a hollow.
    const Spot rockAt = onWay(-5, 0, GateZ + 2).yawed(-20);
    constexpr float RockDepth = 2.4f;
    // Its underside is flat, as it lay on the sand, with the hollow of the page cut into it.
    const Shape boulder = taperedBlock({5.4f, 3.6f, 2 * RockDepth}, 0.8f, Coral) + seaRock(11, 0.4f).at(0, 2.6f, 0) +
                          plate(2.6f, 2, 0.1f, Coral.shaded(0.6f), 0).laidFlat().at(0, -0.02f, 0);
    Prop& rock = scene.place("SSrock", boulder.at(0, 0, -RockDepth), rockAt);
    rock.swings(150, Vec3::right).untouchable();
    // The frame on its face shows the lever thrown over and back three times, and a page under the stone.
    Prop& frame = rock.place("SSFrame", rim(rectangle(4.6f, 3), 0.3f, 0.3f, Brass),
                             Spot(0, 1.8f, -RockDepth * 2 - 0.2f).tilted(-8));
    frame.untouchable();
    Shape throws = plate(4.2f, 2.6f, 0.1f, theme().panel, 0);
    for (int i = 0; i < 3; ++i) {
        const float x = -1.35f + 1.35f * float(i);
        throws += glyphs::arrow(Brass).rolled(90).scaled(0.7f).at(x, 0.75f, -0.08f) +
                  glyphs::arrow(Brass).rolled(-90).scaled(0.7f).at(x, 0.05f, -0.08f);
    }
    throws += props::noteSign().scaled(0.5f).at(0, -0.75f, -0.08f);
    rock.place("note3Hint", throws, Spot(0, 1.8f, -RockDepth * 2 - 0.1f).tilted(-8)).untouchable();
    rock.place("note7", props::note(), Spot(0, -0.12f, -RockDepth).tilted(-90)).from(view);
    scene.view("note7Cinema", ahead(-3, 5, GateZ + 8), ahead(-7, 1, GateZ - 4));

    scene.place("rockLime3", seaRock(12, 0.6f).painted({Shell}), onWay(-16, 0, GateZ - 2)).untouchable();
    junk.zoom("zoomGate", ahead(0, 0, GateZ + 26));
    scene.via("zoomGate", 0, ahead(-2, View::EyeHeight, JunkZ - 14), ahead(0, 8, GateZ));
}

} // namespace

template <>
void buildLevelScene<158>() {
    Scene scene(158, Level158::bindings, Level158::zooms, sunrise);
    buildLand(scene);
    View& start = buildLanding(scene);
    buildBridge(scene, start);
    buildBeach(scene, start);
    buildBush(scene, start);
    View& junk = buildJunk(scene, start);
    buildGate(scene, junk);
    scene.finish();
}

} // namespace tolvane
