#include "levels/episode2/30/Scene30.h"
#include "engine/math/Random.h"
#include "scenery/Ambience.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Nature.h"

using namespace tolvane::solids;

// A clearing deep in the forest, ringed by standing stones: three stone rings lie in its floor round a hub, each
// turned by a handle set on the hub, two of them carrying a column that a lever at the clearing's edge raises. Round
// the rings stand what their columns lead to: the left temple with its clock, the right temple high on its plinth, a
// door over the portal key, and the terrace of the portal door straight ahead.
namespace tolvane::place15 {
namespace {

/// A ring of stone set in the floor, with eight jade studs round it that tell its stops.
Shape ringStone(float inner, float outer, Color course) {
    Shape stone = ring(inner, outer, 0.9f, theme().stone, 40).laidFlat().at(0, -0.6f) +
                  ring(outer - 0.5f, outer - 0.2f, 0.95f, course, 40).laidFlat().at(0, -0.58f);
    for (int stop = 0; stop < 8; ++stop)
        stone += disc(0.32f, 0.3f, episode2::Jade.shaded(0.7f), 8)
                     .laidFlat()
                     .at(0, 0.32f, -(outer - 0.9f))
                     .yawed(45.0f * float(stop));
    return stone;
}

/// A drum of the column's own stone with a jade band, `height` tall.
Shape drum(float height, float radius) {
    return prism(10, radius, height, theme().stone, 0.2f) +
           prism(10, radius + 0.15f, 0.5f, theme().trim, 0.1f).at(0, height - 0.5f) +
           prism(10, radius + 0.05f, 0.45f, episode2::Jade.shaded(0.75f), 0.05f).at(0, height * 0.55f);
}

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 0}, 230, 30);
    land.pad(ahead(0, 0, 0), 110, 110).pad(ahead(0, 0, StartR), 30, 26);
    // The knoll beside the way in, from whose top the rings are first seen laid out in the clearing's floor.
    land.plateau(ahead(KnollX, KnollTop, StartR + 8), 8);
    land.path({ahead(4, 0, StartR + 40), ahead(0, 0, StartR), ahead(0, 0, Ring3Out + 2)});
    scene.decorate(episode2::dress(land, 70));
    episode2::sky(scene, south, 5);
    scene.emit(effects::motes({90, 16, 90}, Color::hex(0xfff0c0)), onWay(0, 10, 0));
    ambience::birds(scene, onWay(-20, 80, -140), 60, theme().trim);
    ambience::butterflies(scene, onWay(8, 6, StartR - 10), 12, theme().blossom);
    // The clearing's floor: old paving round the rings, broken at its edge.
    scene.decorate(buildings::paving(2 * Ring3Out + 16, 2 * Ring3Out + 16), onWay(0, 0.04f, 0));
    // The outer circle of standing stones, with gaps where the temples, the terrace and the way in stand.
    Random random(30);
    for (int k = 0; k < 24; ++k) {
        const float degrees = 15.0f * float(k) + 7.5f;
        const float d = std::fmod(degrees + 360, 45.0f);
        if (d < 12 || d > 33) continue;
        const float height = random.range(7.0f, 12.0f);
        const float lean = random.range(-8.0f, 8.0f);
        // Each stone bears the builders' eye on both faces, moss on its head, and the roots and ferns of the forest
        // round its foot.
        scene.decorate(taperedBlock({2.6f, height, 1.6f}, 0.75f, theme().rock) +
                           box({2.9f, 0.5f, 1.9f}, episode2::Jade.shaded(0.5f), 0.1f).at(0, height * 0.6f) +
                           episode2::waterEye().scaled(1.3f).at(0, height * 0.35f, -0.82f) +
                           episode2::waterEye().scaled(1.3f).yawed(180).at(0, height * 0.35f, 0.82f) +
                           box({2.1f, 0.5f, 1.3f}, theme().foliage.shaded(0.85f), 0.15f).at(0, height) +
                           episode2::roots(2.4f, 2.4f, k).at(0, 1.4f, -0.5f) +
                           nature::fern(k).scaled(0.5f).at(1.6f, 0, 0.4f),
                       radial(26, degrees).yawed(lean));
    }
    scene.decorate(episode2::canopyTree(2).at(-60, 0, 40) + episode2::canopyTree(4).yawed(80).at(62, 0, 30) +
                       episode2::canopyTree(6).yawed(30).at(-70, 0, -40) + episode2::canopyTree(7).at(72, 0, -50) +
                       nature::fern(6).at(-12, 0, StartR - 4) + nature::fern(5).at(14, 0, StartR - 8) +
                       nature::boulders(6).at(-18, 0, StartR + 4),
                   onWay(0, 0, 0));
    // The canopy closes in over the clearing where nothing was built.
    scene.decorate(episode2::canopyTree(3).scaled(1.3f), radial(50, 45).yawed(20));
    scene.decorate(episode2::canopyTree(8).scaled(1.2f), radial(48, -135).yawed(140));
    scene.emit(episode2::mist({90, 4, 90}), onWay(0, 2, 0));
}

/// The three rings and the hub with its socket, the columns on the rings, and the two beams from the hub.
void buildRings(Scene& scene, View& centre) {
    const Spot hub = onWay(0, 0, 0);
    // The channels in which the rings turn.
    scene.decorate(disc(Ring3Out + 0.6f, 0.3f, theme().panel, 48).laidFlat().at(0, -0.25f), hub);

    const struct {
        const char *holder, *name;
        float inner, outer;
    } rings[] = {{"empFirstCircle", "firstCircle", Ring1In, Ring1Out},
                 {"empSecondCircle", "secondCircle", Ring2In, Ring2Out},
                 {"empCircle3", "circle3", Ring3In, Ring3Out}};
    for (const auto& r : rings) {
        scene.place(r.holder, {}, hub).untouchable();
        scene.place(r.name, ringStone(r.inner, r.outer, theme().trim), hub)
            .orient(Vec3::forward, Vec3::up)
            .untouchable();
    }

    // Each column stands on the left of its ring as the ring rests, which is where stop 0 carries it.
    const Spot left1 = radial(Column1R, bearing(0)), left2 = radial(Column2R, bearing(0)),
               left3 = radial(Column3R, bearing(0));
    Prop& first = scene.place("firstColumn", drum(Step1, 1.6f), left1).untouchable();
    for (int k = 1; k <= 4; ++k) scene.place(numbered("block", k), {}, left1).untouchable();
    // The first step is where both climbs begin; it shows only while a climb stands ready.
    scene.place("climbColumnsZoom", disc(1.2f, 0.2f, episode2::Jade, 12).laidFlat().at(0, Step1 + 0.1f), left1)
        .from(centre)
        .touch({3.6f, 1.2f, 3.6f}, {0, Step1 + 0.4f, 0});
    (void)first;

    const auto column = [&](const char* holder, const char* name, const char* frame, const char* area, const Spot& at,
                            float low, float rise, int firstBlock) {
        scene.place(holder, {}, at.moved(0, -rise, 0)).untouchable();
        const Spot base = at.moved(0, -rise, 0);
        Prop& column = scene.place(name, drum(low + rise, 1.5f), base);
        column.glides({0, rise, 0}).untouchable();
        // The band that lights in the first beam faces the hub.
        scene.place(frame, {}, base.moved(0, rise + 1.6f, -1.45f)).untouchable();
        scene.place(area, plate(1.8f, 0.7f, 0.2f, episode2::Jade, 0.05f), base.moved(0, rise + 1.6f, -1.5f))
            .touch({1.8f, 0.8f, 0.4f});
        for (int k = firstBlock; k < firstBlock + 4; ++k) scene.place(numbered("block", k), {}, base).untouchable();
    };
    column("empColumn2", "column2", "pillar1Hitframe", "column2HitArea", left2, Column2Low, Column2Rise, 5);
    column("empColumn3", "column3", "pillar3Hitframe", "column3HitArea", left3, Column3Low, Column3Rise, 9);
    for (const char* name : {"column2HitArea", "column3HitArea"}) scene[name].from({});

    // The hub: a drum with a socket that takes the three handles, one over another.
    const Shape drum =
        prism(12, 3.6f, 0.7f, theme().trim, 0.15f) + prism(12, 3.1f, 0.2f, episode2::Bronze, 0.05f).at(0, 0.7f);
    scene.decorate(drum, hub);
    // A handle is set on the drum where it is seen, and the handles already on it answer for themselves.
    scene.place("centerPlacer", {}, hub).from(centre).touchShape(drum);
    const struct {
        const char* name;
        float radius, y;
    } handles[] = {
        {"rotator3Placeholder", 2.8f, 0.9f}, {"rotator2Placeholder", 2.1f, 2.2f}, {"rotator1Placeholder", 1.4f, 3.5f}};
    for (const auto& h : handles) {
        Shape tier =
            prism(10, h.radius, 1.1f, episode2::Jade.shaded(0.9f), 0.15f) +
            box({0.7f, 0.7f, h.radius + 1.6f}, episode2::Bronze, 0.1f).at(0, 0.2f, -(h.radius + 0.4f) / 2 - 0.4f);
        scene.place(h.name, tier.at(0, h.y), hub).orient(Vec3::forward, Vec3::up).from(centre).touchShape();
    }

    // The first beam runs low from the hub towards the lever, where a column lifts; the second from high on the hub
    // towards the door of the key.
    const float leverWay = bearing(Level30::ColumnStop);
    scene.decorate(props::emitter(0.8f).at(0, 0, 0), radial(2.2f, leverWay, 1.6f));
    scene.place("LaserSourceFirst", {}, radial(2.2f, leverWay, 1.6f).moved(0, 0, -3)).untouchable();
    scene.place("LaserCenterfirst", props::laser(Beam, 0.12f), radial(2.2f, leverWay, 1.6f).moved(0, 0, -3))
        .castsNoShadow()
        .untouchable();
    const float keyWay = bearing(Level30::KeyDoorStops[0]);
    const Vec3 from = out(0.5f, keyWay, 7), to = out(KeyDoorR - 1.4f, keyWay, 13.2f);
    scene.decorate(prism(6, 0.5f, 7, theme().trim, 0.1f), onWay(0, 0, 0));
    const Spot source = Spot(from).lookingAt(to);
    scene.place("LaserSourceSecond", {}, source.moved(0, 0, -5)).untouchable();
    scene.place("LaserCentersecond", props::laser(Beam, 0.1f), source.moved(0, 0, -5)).castsNoShadow().untouchable();
    // The plate over the key's door that the second beam lights, on its stone.
    scene.place("r1", box({3.4f, 2, 0.5f}, theme().trim, 0.1f), radial(KeyDoorR - 0.9f, keyWay, 13.2f).moved(0, -1, 0))
        .untouchable();
    scene
        .place("rec1", plate(2.6f, 1.2f, 0.3f, episode2::Jade.shaded(0.8f), 0.05f),
               radial(KeyDoorR - 1.2f, keyWay, 13.2f).yawed(180))
        .touch({2.6f, 1.2f, 0.6f})
        .from({});
}

/// The lever at the clearing's edge, on the bearing where the rings' columns are lifted, with the lift plates that
/// run from it across the rings.
View& buildLever(Scene& scene, View& start, View& centre) {
    const float way = bearing(Level30::ColumnStop);
    constexpr float LeverR = 31;
    const Spot post = radial(LeverR, way);
    // Bronze lift plates in the second and third rings' channels, on the lever's bearing.
    for (float r : {Column2R, Column3R})
        scene.decorate(prism(8, 1.9f, 0.1f, episode2::Bronze, 0.05f).at(0, 0.33f), radial(r, way));
    scene.decorate(
        box({0.6f, 0.1f, LeverR - Ring2In}, episode2::Bronze.shaded(0.8f), 0.02f).at(0, 0.36f, -(LeverR - Ring2In) / 2),
        post);
    scene.decorate(block({4.4f, 3, 3.4f}, theme().stone) + box({5, 0.6f, 4}, theme().trim, 0.15f).at(0, 3) +
                       episode2::eyeBand(4).scaled(0.8f).at(0, 1.6f, -1.75f),
                   post);
    constexpr float Arm = 6;
    const Spot pivot = post.moved(0, 3.2f, -0.3f);
    scene.place("empHolderHandle", {}, pivot).untouchable();
    View& view = scene.view("camLever", out(LeverR - 11, way, 0), out(LeverR, way, 5.5f));
    Prop& lever = scene.place("handle", props::leverArm(Arm) + props::leverGrip().at(0, Arm), pivot).from(view);
    const float swing = lever.fingerSwing(0.5f, Arm, Spot(0, Arm, 0));
    // Taken anywhere along its arm, or round its grip, the point taken keeps up with the finger.
    lever.swings(swing, Vec3::back).heldAnywhere(Arm, Vec3::back).touchShape().touch({2, 2, 2}, {0, Arm, 0});
    scene.place("handleFw", {}, pivot.moved(0, Arm, -0.5f)).untouchable();
    scene.decorate(ring(Arm - 0.9f, Arm + 0.9f, 0.2f, theme().stone.shaded(0.8f), 20, -8, swing + 8).at(0, 0, 0.9f),
                   pivot);
    start.zoom("handleZoom");
    scene["handleZoom"].alsoFrom(centre);
    scene.via("camHelpLever1", out(22, way - 40, 12), out(0, 0, 2));
    scene.via("camHelpLever2", out(21, way - 12, 12), out(LeverR, way, 4));
    scene.via("camBackMidVia1", out(21, way - 12, 12), out(0, 0, 2));
    scene.via("camBackMidVia2", out(22, way - 40, 12), out(0, 0, 2));
    view.zoom("rotatorZoom", radial(LeverR + 2, way).moved(-5, 0, 0).position);
    return view;
}

} // namespace

} // namespace tolvane::place15

namespace tolvane {

using namespace place15;

template <>
void buildLevelScene<30>() {
    Scene scene(30, Level30::bindings, Level30::zooms, episode2::jungle);
    buildLand(scene);
    // The clearing is first seen from the knoll beside the way in, down across its rings to the hub, with the left
    // temple beyond them and the terrace of the portal at the far side.
    View& start = scene.view("camMain", ahead(KnollX, KnollTop, StartR + 8), ahead(-2, 0, -2));
    // The crane stands square to the world in the hub, and carries the view round the rings.
    scene.place("empCamCenter", {}, onWay(0, 0, 0)).untouchable();
    View& centre = scene.view("camCenter", ahead(0, 0, Ring3Out + 1), ahead(0, 1, 0));
    start.zoom("startZoom", ahead(0, 0, Ring3Out + 1));
    centre.zoom("backStartZoom", ahead(0, 0, StartR - 8));
    buildRings(scene, centre);
    buildLever(scene, start, centre);
    buildLeftTemple(scene, centre);
    buildRightTemple(scene, centre);
    buildKeyDoor(scene, centre);
    buildTerrace(scene, centre);
    buildPots(scene, start, centre);
    scene.unseen({"Cylinder", "Cube"});
    scene.finish();
}

} // namespace tolvane
