#include "engine/math/Functions.h"
#include "levels/episode1/7/Level7.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Nature.h"

// The sunken islands: four rock islands standing in a deep gorge of the valley, joined by bridges. A drum on the first
// carries the button that lets the drawbridge down; on the second, a drum of four rings and two columns of buttons
// raise the third bridge from the depths; two stone posts bar the third island until a pickaxe breaks them; on the
// fourth, four drums turned as a carved column shows bring a stair up out of the sand to the key and the portal.
namespace tolvane {
namespace {

using namespace solids;

/// The same valley at noon in its deepest gorge: the light high and white, the stone paler, the shade of the depths
/// blue.
constexpr Theme gorgeTheme = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0xd3ad74);
    theme.rock = Color::hex(0xc0774a);
    theme.stone = Color::hex(0xead0a0);
    theme.horizon = Color::hex(0xf0dcb4);
    theme.water = Color::hex(0x2a8f9e);
    theme.sun = {0.66f, 0.58f, 0.44f};
    theme.sunDirection = {0.2f, 0.8f, -0.56f};
    theme.fogDensity = 0.0024f;
    return theme;
}();

constexpr float GorgeFloor = -80;
constexpr Vec3 IslandOne{0, 0, 10}, Pier{0, 0, 66}, IslandTwo{0, 0, 118}, IslandThree{0, 0, 194}, IslandFour{0, 0, 264};
constexpr Vec3 DrumThree{7, 0, 20}, PillarFour{-15, 0, 112}, PillarFive{-10, 0, 142}, PillarSix{12, 0, 138};
constexpr float DrumFourZ = 262, PillarNineX = -15, PillarNineZ = 277;
constexpr float TerraceZ = 292, TerraceTop = 24, StairX = 14, StairRun = 20;
constexpr float ColumnRadius = 2.6f, ColumnHeight = 14, ColumnView = 16;
constexpr float DrumRadius = 2.2f, DrumHeight = 7;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// Outwards from a column's axis, at a heading clockwise from the south side that the island's views look at.
Vec3 outwards(float heading) {
    return {-maths::sin(radians(heading)), 0, -maths::cos(radians(heading))};
}

/// A spot on a column's face, turned out from its axis.
Spot onColumn(Vec3 axis, float heading, float height, float radius) {
    const Vec3 out = outwards(heading);
    const Vec3 at = axis + out * radius + Vec3{0, height, 0};
    return Spot(at).seenFrom(at + out * 10);
}

/// A carved groove that follows a column's face from one place on it to another.
Shape grooveAround(Vec3 axis, float radius, Vec2 from, Vec2 to, Paint paint) {
    std::vector<Vec3> points;
    for (int k = 0; k <= 12; ++k) {
        const float share = float(k) / 12;
        const float heading = from.x + (to.x - from.x) * share, height = from.y + (to.y - from.y) * share;
        points.push_back(axis + outwards(heading) * radius + Vec3{0, height, 0});
    }
    return tube(points, 0.14f, paint, 5);
}

/// The valley's sun, carved where a groove begins.
Shape sunMark(Color color = episode1::Glaze) {
    Shape sun = disc(0.7f, 0.1f, color, 16);
    for (int ray = 0; ray < 8; ++ray) sun += box({0.18f, 0.5f, 0.08f}, color, 0).at(0, 1.05f, 0).rolled(45 * ray);
    return sun;
}

Shape column(float height, float radius) {
    return prism(14, radius, height, theme().stone) + prism(14, radius + 0.5f, 1, theme().trim).at(0, 0) +
           prism(14, radius + 0.4f, 0.8f, theme().trim).at(0, height - 0.8f) +
           episode1::meanderBand(4).scaled(0.5f).at(0, height - 2, -radius - 0.05f);
}

/// A drum that turns on its plinth, with the glazed mark on its south side and a notch on its top pointing the same
/// way.
Shape drum(Color color) {
    return prism(12, DrumRadius, DrumHeight, color) +
           prism(12, DrumRadius + 0.2f, 0.6f, theme().trim).at(0, DrumHeight) +
           episode1::meander(episode1::Glaze).scaled(2.2f).at(0, DrumHeight / 2, -DrumRadius - 0.06f) +
           disc(0.45f, 0.12f, episode1::Glaze, 12).laidFlat().at(0, DrumHeight + 0.62f, -DrumRadius * 0.62f);
}

void buildLand(Scene& scene) {
    scene.decorate(landforms::water(1400, 700), on(0, 150, GorgeFloor + 4));
    const auto island = [&](Vec3 at, float radius, int seed) {
        scene.decorate(landforms::mesa(radius, -GorgeFloor + 6, seed).at(at + Vec3{0, 0, 0}));
    };
    island(IslandOne, 18, 2);
    island(Pier, 6, 3);
    island(IslandTwo, 26, 4);
    island(IslandThree, 14, 5);
    island(IslandFour, 28, 6);
    // The gorge's walls close round the islands, banded and high, and open to the valley behind the start.
    scene.decorate(episode1::gorgeWall(300, 110, 2).at(0, 40, 390) +
                   landforms::cliff(380, 124, 3).yawed(-90).at(-112, GorgeFloor - 4, 170) +
                   landforms::cliff(380, 124, 4).yawed(90).at(112, GorgeFloor - 4, 170));
    episode1::sky(scene, south, 7);
    ambience::birds(scene, on(30, 160, 70), 70, theme().trim);
    scene.emit(effects::motes({90, 20, 260}, Color::hex(0xfff0c8)), on(0, 150, 10));

    // Sand lies on every island top, with junipers and scrub where the wind leaves it.
    scene.decorate(buildings::roundPaving(9).at(IslandOne + Vec3{0, 0.02f, 4}) +
                   episode1::juniper(3).scaled(0.8f).at(IslandOne + Vec3{-13, 0, 8}) +
                   episode1::juniper(4).scaled(0.6f).at(IslandOne + Vec3{14, 0, -2}) +
                   nature::agave(2).at(IslandOne + Vec3{-5, 0, -6}) + nature::grass(3).at(IslandOne + Vec3{4, 0, -4}));
    scene.decorate(episode1::juniper(5).scaled(0.7f).at(IslandTwo + Vec3{-27, 0, -16}) +
                   episode1::juniper(6).scaled(0.8f).at(IslandTwo + Vec3{21, 0, -10}) +
                   nature::agave(4).at(IslandTwo + Vec3{16, 0, -16}) +
                   nature::boulders(2).at(IslandTwo + Vec3{-32, 0, 10}));
    scene.decorate(episode1::juniper(7).scaled(0.6f).at(IslandThree + Vec3{-10, 0, -2}) +
                   nature::rubble(3).scaled(0.5f).at(IslandThree + Vec3{9, 0, 6}));
    scene.decorate(episode1::juniper(8).scaled(0.8f).at(IslandFour + Vec3{22, 0, -8}) +
                   episode1::juniper(9).scaled(0.6f).at(IslandFour + Vec3{-24, 0, -4}) +
                   nature::agave(6).at(IslandFour + Vec3{18, 0, -14}));
}

/// The first island: the drum whose button lets the drawbridge down, the note under a rock, and the first bridge.
View& buildIslandOne(Scene& scene) {
    View& start = scene.view("camMain", on(0, -6), on(2, 40, 6));
    scene.place("pillar", episode1::stele(2.6f, 6).rolled(8), Spot(on(-6, 3)).seenFrom(start.eye())).untouchable();
    props::pot(scene, "pot3", on(-9, 9)).from(start);
    props::pot(scene, "pot13", on(13, 12)).from(start);

    // The drum turns on its plinth; its button sits on the side turned from the traveller at first.
    scene.decorate(prism(12, DrumRadius + 0.8f, 0.8f, theme().trim), DrumThree);
    Prop& parent = scene.place("PillarParentForRotation", {}, Spot(DrumThree + Vec3{0, 0.8f, 0}));
    Prop& drumThree = parent.place(
        "pillarThree", prism(12, DrumRadius, 10, Accent) + prism(12, DrumRadius + 0.2f, 0.6f, theme().trim).at(0, 10),
        {});
    // The drum and its button are touched where they are drawn: the corners of a box round the drum would cover the
    // button as the drum brings it round, and a box round the button would reach over the drum about it. The drum is
    // touched a hair wider than it is drawn, so that its edge, where it hides the button coming round, is its own.
    drumThree.from(start)
        .swings(360, Vec3::up)
        .touchShape(prism(12, DrumRadius + 0.04f, 10, Accent) +
                    prism(12, DrumRadius + 0.24f, 0.6f, theme().trim).at(0, 10));
    const float reach = distance(start.eye(), DrumThree + Vec3{0, 7, 0});
    const float travel = props::fingerTravel(1, reach);
    const Spot back = Spot(0, 7.6f, DrumRadius).facing(south);
    drumThree.place("Cube", props::groove({0, -travel}, 2), back.moved(0, 0, -0.05f)).untouchable();
    // Its grip is as broad as its groove, so that a finger finds it from across the water.
    drumThree.place("bridgeButton", props::handle({0, -travel}, {2.2f, 1.6f}), back.moved(0, 0, -0.15f))
        .from(start)
        .untouchable()
        .touchShape();
    // On the side that faces the traveller, a turning arrow: the drum is to be turned.
    drumThree.decorate(glyphs::turnArrow(true, theme().ink).scaled(1.8f), Spot(0, 6, -DrumRadius - 0.05f));

    // A channel runs from the drum's plinth to the pier: the button works the bridge.
    scene.decorate(stroke({{DrumThree.x, DrumThree.z}, {4, 40}, {2, 58}}, 0.4f, 0.05f, episode1::Glaze)
                       .laidFlat()
                       .at(0, 0.04f, 0));

    // Note 2 lies under a loose rock at the island's edge.
    const Spot rockAt = Spot(on(-9, 16)).seenFrom(start.eye());
    scene.place("note2", props::note(), rockAt.moved(0, 0.3f, 0).tilted(85)).from(start);
    scene.place("noteRock", nature::rock(5).scaled(0.4f), rockAt)
        .from(start)
        .touch({4.5f, 3, 4}, {0, 1.3f, 0})
        .follows({{0, rockAt}, {1, rockAt.moved(-4, 0, 1.5f).rolled(-70)}});

    // The first bridge, over the gorge to the pier, with a bollard at its head.
    scene.decorate(buildings::bridge(34, 8).at(0, 0, 27));
    scene.place("b1", block({1.4f, 2.4f, 1.4f}, theme().trim), on(-5, 28)).untouchable();
    View& bridge = scene.view("camBridgeOne", on(0, 60), on(0, 100, 8));
    start.zoom("bridgeOneZoom");
    scene.via("camBridge", on(0, 40, 14), on(0, 80, 4));
    return bridge;
}

/// The drawbridge stands upright on the second island's edge until the drum's button lets it down to the pier.
View& buildDrawbridge(Scene& scene, View& pier) {
    const float length = 24;
    const Spot foot = Spot(on(0, 94.5f));
    scene.decorate(block({2, 6, 2}, theme().trim).at(5.2f, 0).withMirror() +
                       ball(0.9f, theme().trim, 1).at(5.2f, 6.6f, 0).withMirror(),
                   foot.moved(0, 0, 1.2f));
    Shape deck = box({8, 0.9f, length}, theme().stone, 0.2f).at(0, -0.45f, -length / 2);
    for (float z = 3; z < length; z += 4) deck += box({8.3f, 0.3f, 0.8f}, theme().trim, 0).at(0, 0.05f, -z);
    // Standing, the deck points at the sky; its foot is the hinge.
    scene.place("bridgeTwo", deck.tilted(90), foot).swings(90, Vec3::left);
    scene.via("camActionBridgeOne", on(20, 60, 16), on(0, 84, 3));
    View& island = scene.view("camIslandTwo", on(0, 96), on(0, 135, 6));
    pier.zoom("bridgeTwoZoom");
    return island;
}

/// Pillar four: four rings on a base; the glazed stripe of each runs on from the base's only when it faces the
/// viewer.
void buildPillarFour(Scene& scene, View& island) {
    const float ring = 2.4f, base = 2.4f;
    Prop& mesh = scene.place("pillarFourMesh",
                             prism(14, ColumnRadius + 0.3f, base, theme().stone) +
                                 block({0.8f, base, 0.2f}, episode1::Glaze, 0).at(0, 0, -ColumnRadius - 0.3f) +
                                 prism(14, ColumnRadius + 0.5f, 0.6f, theme().trim),
                             Spot(PillarFour));
    mesh.untouchable();
    Prop& crane = scene.place("pillarFourCrane", {}, Spot(PillarFour + Vec3{0, 6, 0}));
    (void)crane;
    View& view = scene.view("camPillarFour", on(PillarFour.x, PillarFour.z - 13), PillarFour + Vec3{0, 6.2f, 0});
    Prop& stack = scene.place("Empty", {}, Spot(PillarFour + Vec3{0, base, 0}));
    const char* names[] = {"pillarFourPieceOne", "pillarFourPieceTwo", "pillarFourPieceThree", "pillarFourPieceFour"};
    for (int k = 0; k < 4; ++k) {
        const Shape piece = prism(14, ColumnRadius, ring - 0.1f, Accent) +
                            block({0.8f, ring - 0.1f, 0.2f}, episode1::Glaze, 0).at(0, 0, -ColumnRadius - 0.02f) +
                            prism(14, ColumnRadius + 0.15f, 0.25f, theme().trim).at(0, ring - 0.35f);
        stack.place(names[k], piece, {0, ring * float(k), 0})
            .from(view)
            .swings(360, Vec3::up)
            // Touched where it is drawn: the corners of a box round the round piece, seen from below, would reach
            // over the pieces above and below it.
            .touchShape();
    }
    stack.decorate(prism(14, ColumnRadius + 0.4f, 0.8f, theme().trim).at(0, ring * 4) +
                   block({0.8f, 0.8f, 0.2f}, episode1::Glaze, 0).at(0, ring * 4, -ColumnRadius - 0.45f));
    island.zoomArea("pillarFourZoom", Spot(PillarFour + Vec3{0, 6, 0}),
                    {ColumnRadius * 2 + 1, 12, ColumnRadius * 2 + 1});
}

/// The ten buttons of a column, each at a heading and a height on its face.
struct ButtonPlace {
    float heading, height;
};

/// Pillar five: a groove winds up the column from a carved sun at its foot and passes through the buttons in turn.
constexpr std::array<ButtonPlace, 10> fivePlaces = [] {
    std::array<ButtonPlace, 10> places{};
    for (int k = 0; k < 10; ++k) places[k] = {15 + 36.0f * float(k), 1.8f + 1.12f * float(k)};
    return places;
}();
/// Pillar six: the buttons lie scattered, and a chain of carved lines, from a sun at the foot, joins them in turn.
constexpr std::array<ButtonPlace, 10> sixPlaces{{
    {-40, 2.2f},
    {15, 5},
    {-25, 7.6f},
    {-90, 5.2f},
    {-120, 10.4f},
    {-50, 11.6f},
    {10, 9.6f},
    {80, 7},
    {140, 4},
    {190, 8.4f},
}};

View& buildColumn(Scene& scene, std::string_view name, std::string_view craneName, std::string_view camera,
                  std::string_view prefix, Vec3 axis, float cameraHeading, const std::array<ButtonPlace, 10>& places,
                  bool spiral, View& island) {
    Prop& pillar = scene.place(name, column(ColumnHeight, ColumnRadius), Spot(axis));
    // Touched where it is drawn, its foot and its capital included.
    pillar.from(island).touchShape();
    scene.place(craneName, {}, Spot(axis + Vec3{0, 7, 0}));
    const Vec3 eye = axis + outwards(cameraHeading) * ColumnView;
    View& view = scene.view(camera, on(eye.x, eye.z), axis + Vec3{0, 6.6f, 0});
    const float onFace = ColumnRadius + 0.02f;
    const Vec2 foot{places[0].heading - (spiral ? 40 : 0), 1.1f};
    // The sun lies on the ground at the column's foot, and is no part of the column to be touched.
    scene.decorate(sunMark().laidFlat(), Spot(axis + outwards(foot.x) * (ColumnRadius + 1.8f) + Vec3{0, 0.06f, 0}));
    if (spiral) {
        pillar.decorate(grooveAround({}, onFace, foot, {places[0].heading, places[0].height}, episode1::Glaze));
        for (int k = 0; k + 1 < 10; ++k)
            pillar.decorate(grooveAround({}, onFace, {places[k].heading, places[k].height},
                                         {places[k + 1].heading, places[k + 1].height}, episode1::Glaze));
    }
    for (int k = 0; k < 10; ++k) {
        const Spot at = onColumn(axis, places[k].heading, places[k].height, ColumnRadius + 0.05f);
        // Touched where it is drawn: a box round a button on the round of the column, seen at a slant, would reach
        // over the next one up the spiral.
        scene.place(numbered(prefix, k + 1), props::button(0.75f), at).from(view).untouchable().touchShape();
    }
    return view;
}

/// Pillar six's chain, drawn with the bound lines: from the sun to the first button, and from each to the next.
void buildChain(Scene& scene) {
    const char* names[] = {"line", "line2", "line3", "line4", "line5", "line6", "line7", "line8", "line10"};
    const float onFace = ColumnRadius + 0.02f;
    const Vec2 foot{sixPlaces[0].heading, 1.1f};
    std::vector<Vec2> ends{foot};
    for (const ButtonPlace& place : sixPlaces) ends.push_back({place.heading, place.height});
    for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
        const Shape groove = grooveAround(PillarSix, onFace, ends[k], ends[k + 1], episode1::Glaze);
        if (k < std::size(names))
            scene.place(names[k], groove, {}).untouchable();
        else
            scene["pillarSix"].decorate(groove.at(-PillarSix));
    }
}

/// The second island's three pillars, their channels to the third bridge, the pickaxe, and the third bridge itself.
View& buildIslandTwo(Scene& scene, View& island) {
    buildPillarFour(scene, island);
    View& five = buildColumn(scene, "pillarFive", "pillarFiveCrane", "camPillarFive", "pillarFiveButton", PillarFive,
                             62, fivePlaces, true, island);
    View& six = buildColumn(scene, "pillarSix", "pillarSixCrane", "camPillarSix", "pillarSixButton", PillarSix, -62,
                            sixPlaces, false, island);
    // Each column can be seen from the other's view, and a tap there steps across.
    scene["pillarFive"].alsoFrom(six);
    scene["pillarSix"].alsoFrom(five);
    buildChain(scene);
    const Shape safetyZone = ring(ColumnRadius + 1, ColumnRadius + 2.2f, 0.1f, theme().path, 16).laidFlat();
    scene.place("pillarFiveSafetyZone", safetyZone, Spot(PillarFive + Vec3{0, 0.04f, 0})).untouchable();
    // The ring round its foot belongs to the fifth column, and is touched as the column.
    scene["pillarFive"].touchShape(safetyZone.at(0, 0.04f, 0));

    // From each pillar a glazed channel runs to the foot of the third bridge.
    const Vec2 foot{0, 146};
    scene
        .place(
            "islandTwoPillarsInactiveLine",
            stroke({{PillarFour.x + 2, PillarFour.z + 3}, {-6, 128}, foot}, 0.5f, 0.05f, episode1::Glaze).laidFlat() +
                stroke({{PillarFive.x + 2, PillarFive.z + 2}, {-4, 144}, foot}, 0.5f, 0.05f, episode1::Glaze)
                    .laidFlat() +
                stroke({{PillarSix.x - 2, PillarSix.z + 2}, {4, 144}, foot}, 0.5f, 0.05f, episode1::Glaze).laidFlat(),
            Spot(0, 0.05f, 0))
        .untouchable();

    // The third bridge waits in the depths and rises a step for each pillar solved.
    const float length = 34, depth = 36;
    Shape deck = box({9, 1.2f, length}, theme().stone, 0.2f).at(0, -0.6f, 0);
    for (float z = -length / 2 + 2; z < length / 2; z += 4)
        deck += box({9.3f, 0.3f, 0.8f}, theme().trim, 0).at(0, 0.05f, z);
    deck += block({6, depth, 4}, theme().rock).at(0, -depth, 0);
    scene.place("bridgeThree", deck, on(0, 163, -depth)).glides({0, depth, 0});
    scene.via("camActionBridgeIslandTwo", on(-1, 112, 30), on(0, 164, -6));

    // The pickaxe leans on a rock by the way.
    const Spot rock = Spot(on(15, 106)).seenFrom(island.eye());
    scene.decorate(nature::rock(6).scaled(0.5f), rock);
    scene.place("item_pickaxeArea", {}, rock.moved(2.4f, 2.6f, -1.6f)).from(island).touch({3.6f, 5, 2.5f});
    scene
        .place("item_pickaxe",
               rod({0, -2.2f, 0}, {0, 2.2f, 0}, 0.22f, theme().wood) +
                   cone(6, 0.5f, 0.15f, 2.6f, Accent).rolled(90).at(0, 2.2f, 0) +
                   cone(6, 0.5f, 0.1f, 1.6f, Accent).rolled(-90).at(0, 2.2f, 0),
               rock.moved(2.4f, 2.6f, -1.8f).rolled(-18))
        .untouchable()
        .item(Level7::itemKinds[Level7::Items::Pickaxe]);
    scene.place("note1", props::note(), Spot(on(6, 116, 0.3f)).seenFrom(island.eye()).tilted(85)).from(island);
    props::pot(scene, "pot5", on(21, 122)).from(island);

    View& three = scene.view("camIslandThreeOne", on(0, 178), on(0, 206, 6));
    island.zoom("bridgeThreeZoom", on(0, 150));
    return three;
}

/// The third island: two stone posts bar the way on, each cracked above its foot; the pickaxe breaks them.
View& buildIslandThree(Scene& scene, View& three) {
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -4.5f : 4.5f;
        const Spot foot = Spot(on(x, 204)).seenFrom(three.eye());
        const std::string whole = side == 0 ? "islandThreePillarOneWhole" : "islandThreePillarTwoWhole";
        const std::string part = side == 0 ? "islandThreePillarOnePart" : "islandThreePillarTwoPart";
        scene
            .place(whole,
                   prism(8, 2, 3.2f, theme().stone) + ring(1.9f, 2.15f, 0.6f, Accent, 8).laidFlat().at(0, 3.1f, 0),
                   foot)
            .from(three)
            .touch({4.6f, 4, 4.6f}, {0, 2, 0});
        const Spot top = foot.moved(0, 3.2f, 0);
        scene
            .place(part,
                   prism(8, 2, 12, theme().stone) + prism(8, 2.4f, 1, theme().trim).at(0, 12) +
                       episode1::meanderBand(3).scaled(0.6f).at(0, 9, -2.05f),
                   top)
            .untouchable()
            .follows({{0, top},
                      {0.4f, top.moved(side == 0 ? -2 : 2, 1, 1).rolled(side == 0 ? -40 : 40)},
                      {1, top.moved(side == 0 ? -19 : 19, -44, 6).rolled(side == 0 ? -110 : 110)}});
    }
    // A lintel once lay across them; its pieces lie on the sand.
    scene.decorate(box({5, 1.4f, 2}, theme().trim, 0.2f).rolled(14).at(-9, 0.6f, 199) +
                   box({4, 1.4f, 2}, theme().trim, 0.2f).rolled(-8).at(8, 0.6f, 200));

    // Note 3 lies under a cracked boulder that the pickaxe splits.
    const Spot boulder = Spot(on(-5, 196)).seenFrom(three.eye());
    // The note and the boulder are touched where they are drawn, so that neither, nor the post behind them, takes the
    // other's touches, before the split and after.
    scene.place("note3", props::note(), boulder.moved(0, 0.3f, 0).tilted(85)).from(three).untouchable().touchShape();
    Prop& split =
        scene
            .place("noteRockPick",
                   nature::rock(8).scaled(0.42f) + box({0.25f, 2.6f, 0.2f}, Accent, 0).rolled(12).at(0, 1.8f, -2.1f),
                   boulder)
            .from(three)
            .touchShape()
            .follows({{0, boulder}, {1, boulder.moved(3.5f, 0, 2).rolled(80)}});
    // Split once, the boulder still answers a touch, but its crack no longer asks for the pickaxe.
    accentSpentWhen(split, [] { return LevelBase::wasStamped(Level7::noteRockPick); });
    props::pot(scene, "pot6", on(6, 197)).from(three);
    scene.place("pillarRandom", episode1::stele(2.4f, 7).rolled(-6), Spot(on(11, 208)).seenFrom(three.eye()))
        .untouchable();

    scene.decorate(buildings::bridge(30, 8).at(0, 0, 207));
    View& four = scene.view("camIslandFour", on(0, 228), on(-2, 272, 9));
    three.zoom("islandThreeOneZoom", on(0, 216));
    return four;
}

/// The fourth island: four drums before the terrace, the carved column that shows how they must stand, and the stair
/// that rises from the sand.
View& buildIslandFour(Scene& scene, View& four) {
    // The paving stops short of the stair's slot, out of which the stair rises.
    scene.place("floorInner1", buildings::paving(36, 19).at(0, 0.03f, 0), on(0, 260.5f)).untouchable();
    View& drums = scene.view("camIslandFourPillars", on(0, 238), on(0, DrumFourZ, 4.5f));
    // The way to the drums is touched on the drums as they are drawn, so that the column and the stair's mark beside
    // them take their own touches.
    const Spot drumsCentre = Spot(on(0, DrumFourZ));
    Prop& toDrums = four.zoomArea("islandFourOneZoom", drumsCentre, {19, 8, 6}).untouchable();
    Shape drumsSeen;

    struct Drum {
        std::string_view parent, name;
        float x;
    };
    // Far enough apart that the glaze on one drum clears its neighbour's cap as both turn.
    constexpr float Pitch = 2 * (DrumRadius + 0.2f) + 0.4f, Outer = 1.5f * Pitch;
    const Drum row[] = {{"empPillar1", "pillarOne", -Outer},
                        {"empPillar2", "pillarTwo", -Pitch / 2},
                        {"pillar7Parent", "pillarSeven", Pitch / 2},
                        {"pillar8Parent", "pillarEight", Outer}};
    for (const Drum& each : row) {
        const Spot at = Spot(on(each.x, DrumFourZ));
        const Shape base = prism(12, DrumRadius + 0.7f, 0.7f, theme().trim);
        scene.decorate(base, at);
        drumsSeen += (base + drum(Accent).at(0, 0.7f)).at(each.x, 0);
        Prop& parent = scene.place(each.parent, {}, at.moved(0, 0.7f, 0));
        parent.place(each.name, drum(Accent), {})
            .from(drums)
            .swings(360, Vec3::up)
            // Touched where it is drawn, its cap included, and not on the corners of a box round it.
            .touchShape();
    }
    const Shape stem = prism(8, 0.5f, 1.2f, theme().trim), knob = ball(0.7f, episode1::Glaze, 1);
    constexpr float StemY = 0.7f + DrumHeight + 0.4f, KnobY = 0.7f + DrumHeight + 2.1f;
    scene.place("Cylinder", stem, Spot(on(-Outer, DrumFourZ, StemY))).untouchable();
    scene.place("Icosphere", knob, Spot(on(-Outer, DrumFourZ, KnobY))).untouchable();
    toDrums.touchShape(drumsSeen + stem.at(-Outer, StemY) + knob.at(-Outer, KnobY));
    // The stem and the knob on the first drum are part of it, and are touched as the drum.
    scene["pillarOne"].touchShape(stem.at(0, StemY - 0.7f, 0) + knob.at(0, KnobY - 0.7f, 0));
    // Sand pours from the first and the last drum when they first turn.
    Prop& sandOne = scene.attach("PParticlesSand", {}, Spot(on(-Outer, DrumFourZ, 0.7f + DrumHeight)));
    sandOne.object().add<ParticleSystem>(episode1::fallingSand(4, 2, 40));
    Prop& sandTwo = scene.attach("PParticlesSand (1)", {}, Spot(on(Outer, DrumFourZ, 0.7f + DrumHeight)));
    sandTwo.object().add<ParticleSystem>(episode1::fallingSand(4, 2, 40));

    // The carved column: on each of three faces the four drums seen from above, a notch where each mark must face,
    // and the traveller's sun below them.
    const Vec3 nine = on(PillarNineX, PillarNineZ);
    // Six flat faces, so that each plan lies flat on one; every other face carries one.
    constexpr float Corner = 3.6f, Face = Corner * 0.866f;
    const Shape hexagon = prism(6, Corner, 12, theme().stone) + prism(6, Corner + 0.5f, 1, theme().trim) +
                          prism(6, Corner + 0.4f, 0.8f, theme().trim).at(0, 11.2f);
    Prop& pillar = scene.place("pillarNine", hexagon.yawed(30), Spot(nine));
    pillar.from(four).touch({7, 12, 7}, {0, 6, 0});
    for (std::size_t face = 0; face < Level7::pillarAnswers.size(); ++face) {
        const float heading = 120.0f * float(face);
        Shape plan = plate(4.6f, 2.6f, 0.1f, theme().panel, 0.1f);
        for (int k = 0; k < 4; ++k) {
            const float x = -1.65f + 1.1f * float(k);
            const float turned = Level7::pillarAnswers[face][k] * 360;
            // Bearings on the plan run clockwise from its top, which is the far side; the mark at 0 faces the viewer.
            const Vec2 notch = polar(0.42f, 180 + turned);
            plan += ring(0.32f, 0.42f, 0.05f, theme().ink, 14).at(x, 0.2f, -0.08f) +
                    disc(0.14f, 0.06f, episode1::Glaze, 10).at(x + notch.x, 0.2f + notch.y, -0.1f);
        }
        plan += glyphs::chevron(theme().ink).rolled(180).scaled(0.9f).at(0, -0.8f, -0.08f);
        pillar.decorate(plan.scaled(0.7f), onColumn({}, heading, 6.4f, Face + 0.02f));
    }
    scene.place("pillarNineCrane", {}, Spot(nine + Vec3{0, 6, 0}));
    scene.view("camPillarNine", on(nine.x, nine.z - 12), nine + Vec3{0, 6.3f, 0});
    props::pot(scene, "pot9", on(-20, 250)).from(four);
    scene.place("randomPillar", episode1::stele(2.2f, 6).rolled(5), Spot(on(21, 256)).seenFrom(four.eye()))
        .untouchable();

    // The terrace, and the stair that waits in its slot in the sand until the drums are set.
    scene.decorate(block({70, TerraceTop, 40}, theme().stone).at(0, 0, TerraceZ + 20) +
                   episode1::meanderBand(60).at(0, TerraceTop - 2.5f, TerraceZ - 0.1f) +
                   episode1::banner(4, 10).at(-16, TerraceTop - 1, TerraceZ - 0.2f) +
                   episode1::banner(4, 10).at(26, TerraceTop - 1, TerraceZ - 0.2f) +
                   block({9, 0.3f, StairRun + 1}, theme().trim).at(StairX, 0.02f, TerraceZ - StairRun / 2));
    scene.place("stairs", episode1::terraceSteps(8, TerraceTop, StairRun), on(StairX, TerraceZ - StairRun, -TerraceTop))
        .glides({0, TerraceTop, 0});
    scene.via("camActionStairs", on(34, 258, 24), on(StairX - 2, TerraceZ - 8, 8));
    View& up = scene.view("camIslandFourUp", on(8, 300, TerraceTop), on(8, 330, TerraceTop + 6));
    // At the stair's foot, clear of the drums that stand before it.
    four.zoom("islandFourStairsZoom", on(13, 270));
    scene.via("islandFourStairsZoom", 0, on(StairX, TerraceZ - StairRun / 2, TerraceTop / 2 + 12),
              on(StairX, TerraceZ + 12, TerraceTop + 3));
    return up;
}

/// The top of the terrace: the wall where the key is set behind loose stones, and the portal.
void buildTerrace(Scene& scene, View& up) {
    const Spot wall = Spot(on(-2, 322, TerraceTop));
    scene.decorate(episode1::wall(20, 12, 4) + episode1::steppedTower(7, 20).at(-13, 0), wall);
    Prop& face = scene.attach("keyWall", {}, wall);
    View& chest = face.closeUp("camChest", {11, 8}, Spot(0, 5.6f, -2.05f));
    up.zoom("chestZoom");

    const Spot niche = wall.moved(0, 5, -2.05f);
    scene.decorate(plate(3.8f, 3.8f, 0.3f, theme().panel, 0.1f), niche.moved(0, 0, 0.3f));
    scene.place("item_chestKeyWall", props::portalKey(), niche.moved(0, 0, 0.1f))
        .from(chest)
        .item(Level7::itemKinds[Level7::Items::Key]);
    // The loose stones: two over the niche, which hold the key in, and three on the wall's top.
    struct Stone {
        std::string_view name;
        Vec3 at;
        Vec3 size;
        bool holdsKey;
    };
    const Stone stones[] = {
        {"falling1", {0, 4.05f, -2.9f}, {4, 2, 1}, true},
        {"falling2", {0.2f, 6.05f, -2.9f}, {4, 2, 1}, true},
        {"falling3", {-3.3f, 4.6f, -2.5f}, {2.2f, 3, 1}, false},
        {"falling4", {3.4f, 5.3f, -2.5f}, {2.2f, 2.4f, 1}, false},
        {"falling5", {-0.4f, 8, -2.5f}, {3.4f, 1.4f, 1}, false},
    };
    for (const Stone& stone : stones) {
        const Spot at = wall.moved(stone.at.x, stone.at.y, stone.at.z);
        // A struck stone is first drawn straight out of the wall, clear of its neighbours, then tumbles and rolls aside
        // along the wall's foot, in front of the stones that are still in place.
        const float aside = stone.at.x + (stone.at.x + stone.at.y > 5 ? 8.5f : -8.5f);
        const Spot down = wall.moved(aside, stone.size.y / 2, -4.8f).rolled(aside > 0 ? -95 : 95);
        const Shape shape =
            box(stone.size, stone.holdsKey ? theme().rock : theme().stone, 0.3f) +
            box({0.2f, stone.size.y * 0.8f, 0.1f}, Accent, 0).rolled(20).at(0, 0, -stone.size.z / 2 - 0.02f);
        scene.place(stone.name, shape, at)
            .from(chest)
            // Touched where it is drawn, round corners and all, which is broad enough for a finger, so that no stone
            // reaches over the stones and the key beside it, in the wall or fallen at its foot.
            .touchShape()
            .follows({{0, at}, {0.2f, at.moved(0, 0, -1.6f)}, {0.35f, at.moved(0, 0, -1.8f).rolled(10)}, {1, down}});
    }
    props::pot(scene, "pot10", on(-12, 306, TerraceTop)).from(up);

    const Spot at = Spot(on(16, 336, TerraceTop));
    episode1::portalRing(up, at);
    scene.decorate(episode1::juniper(10).scaled(0.6f).at(30, TerraceTop, 340) +
                   episode1::juniper(11).scaled(0.5f).at(-20, TerraceTop, 334));
    scene.via("camMenuLevel7", on(30, -40, 60), on(0, 200, 0));
}

} // namespace

template <>
void buildLevelScene<7>() {
    Scene scene(7, Level7::bindings, Level7::zooms, gorgeTheme);
    buildLand(scene);
    View& pier = buildIslandOne(scene);
    View& island = buildDrawbridge(scene, pier);
    View& three = buildIslandTwo(scene, island);
    View& four = buildIslandThree(scene, three);
    buildTerrace(scene, buildIslandFour(scene, four));
    scene.finish();
}

} // namespace tolvane
