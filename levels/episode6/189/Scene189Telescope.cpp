#include "engine/math/Functions.h"
#include "levels/episode6/189/Scene189.h"
#include "scenery/world/Weathering.h"

// The great telescope: the planet floats in its eyepiece, over the console with the sphere that turns it.
namespace tolvane::scene189 {
namespace {

using namespace solids;

constexpr float PlanetRadius = 3.5f, LensHeight = 17.6f, ConsoleHeight = 8.2f;
/// Where the hint panel's post stands in the console, across and along the telescope, and the well in the console's
/// top into which the panel goes down, wide enough for it as it sways, and deep enough for its post.
constexpr Vec2 HintPost{-3.2f, 0.4f}, HintWell{3.8f, 2.4f};
constexpr float HintWellBottom = 2.6f;
constexpr Color Sea = Color::hex(0x3c9cc8), Grass = Color::hex(0x84d468), Rust = Color::hex(0xc4705e),
                Snow = Color::hex(0xf2fbff);
/// The planet starts half turned, so that its open sea is under the crosshair.
constexpr Vec3 MarkerDirections[] = {Vec3::down, Vec3::up, Vec3::back, Vec3::forward, Vec3::right, Vec3::left};
/// A lighthouse draws the eye to the side that has a hint but no teleport.
constexpr int IsletMarker = 2;
/// For each of the markers that have a hint: the tile of the key that it tells.
constexpr int HintedTiles[] = {0, 3, 2, 1};

/// What covers a side of the planet, and how far from its marker, as a cosine.
struct Land {
    int marker;
    Color color;
    float reach;
};
constexpr Land Lands[] = {{Level189::MarkerA, Grass, 0.78f},
                          {Level189::MarkerB, Rust, 0.78f},
                          {Level189::MarkerC, Snow, 0.78f},
                          {IsletMarker, Color::hex(0xe8d8a0), 0.88f}};

Shape globe(float radius, Color sea) {
    const Shape plain = ball(radius, sea, 3);
    Shape painted;
    for (const Shape::Triangle& facet : plain.triangles()) {
        const Vec3 normal = normalized(facet.corners[0] + facet.corners[1] + facet.corners[2]);
        const float coast = 0.07f * noise({normal.x * 3 + normal.z * 2, normal.y * 3 - normal.z * 2}, 7);
        Color color = sea;
        for (const Land& land : Lands)
            if (dot(normal, MarkerDirections[land.marker]) + coast > land.reach) color = land.color;
        painted.addTriangle(facet.corners[0], facet.corners[1], facet.corners[2], color);
    }
    return mottled(painted);
}

/// What stands on a side, upright on the planet's top.
Shape landmarks(int marker) {
    const auto around = [](const Shape& shape, int count) {
        const Shape standing = shape.at(0, PlanetRadius - 0.05f);
        return standing + ringOf(standing.rolled(25), count);
    };
    switch (marker) {
    case Level189::MarkerA: return around(ball(0.36f, Color::hex(0x2f9454)).at(0, 0.35f), 6);
    case Level189::MarkerB:
        return around(
            cone(5, 0.55f, 0.3f, 0.5f, Rust.shaded(0.8f)) + nature::crystal(0.22f, 1.1f, Color::hex(0xd0a8ff)), 6);
    case Level189::MarkerC: return around(cone(4, 0.36f, 0, 0.8f, Color::hex(0x88ccf4)), 7);
    case IsletMarker:
        return (cone(6, 0.36f, 0.2f, 0.85f, Snow) + ball(0.26f, shining(buildings::Lamplight)).at(0, 1))
            .at(0, PlanetRadius - 0.05f);
    default: return {};
    }
}

/// In the eyepiece's frame: a drum round the planet, and behind it the tube, which climbs to the sky from its mount.
Shape telescope() {
    constexpr float Slope = 42;
    constexpr Paint Space = shining(Color::hex(0x090d26));
    const Color copper = theme().trim;
    const Shape drum =
        ring(5, 6.1f, 4, copper, 24).at(0, 0, 7) + ring(4.85f, 5.05f, 3.9f, Space, 24).at(0, 0, 7) +
        ring(4.8f, 5.4f, 0.4f, theme().stone, 24).at(0, 0, 3) + disc(5.1f, 0.1f, Space, 24).at(0, 0, 6.9f) +
        clues::ticks(24, 1, theme().panel).scaled({5.2f, 5.2f, 1}).at(0, 0, 2.7f).scaled({0.9f, 0.9f, 1});
    Shape barrel = lathe(14, {{0, 0}, {4, 0}, {4.4f, 16}, {6, 17}, {6.6f, 46}, {8, 47}, {8.6f, 76}, {0, 76}}, copper);
    for (Vec2 band : {Vec2{6.5f, 16}, {7, 30}, {8.6f, 46}, {9.3f, 70}, {9.6f, 75}})
        barrel += prism(14, band.x, 2.2f, theme().stone).at(0, band.y);
    barrel += prism(14, 8.2f, 0.3f, shining(Energy)).at(0, 77.2f);
    barrel += prism(8, 1.5f, 26, theme().metal).at(0, 40, -11.5f) +
              rowOf(box({0.8f, 1, 5}, theme().metal), 2, {0, 45, -9}, {0, 61, -9});

    const Vec3 elbow{0, LensHeight, 12}, pivot = elbow + Quat::euler(-Slope, 0, 0) * Vec3{0, 0, 38};
    const Shape gear = disc(8, 1.2f, theme().metal, 16) + clues::ticks(16, 1, theme().metal).scaled({7.2f, 7.2f, 30}) +
                       ring(4.6f, 5.8f, 1.5f, theme().panel, 16) + disc(2.2f, 2.4f, copper, 12);
    const Shape pier = taperedBlock({5, pivot.y, 17}, 0.5f, theme().stone).at(9.6f, 0, pivot.z) +
                       gear.yawed(-90).at(pivot + Vec3{11, 0, 0});
    return drum.at(0, LensHeight) + ball(5.4f, theme().metal, 2).at(elbow + Vec3{0, 0, 0.6f}) +
           barrel.scaled(1.15f).tilted(90 - Slope).at(elbow) + pier.withMirror() +
           (prism(12, 17, 2, copper) + prism(12, 15, 5, theme().stone)).at(0, 0, pivot.z) +
           taperedBlock({9, LensHeight - 5.6f, 4}, 0.6f, theme().stone).at(0, 0, 5.4f);
}

/// A block standing on its base with a well from its top down to `bottom` above the base, over `hole` of its plan
/// (x across, y along its depth), built of the stone round the well and under it, unbevelled so that no seams show.
Shape withWell(Vec3 size, Paint paint, const Rect& hole, float bottom) {
    const float left = -size.x / 2, right = size.x / 2, front = -size.z / 2, back = size.z / 2;
    const float holeRight = hole.x + hole.width, holeBack = hole.y + hole.height;
    Shape shape;
    const auto piece = [&](float x0, float x1, float z0, float z1, float y0, float y1) {
        if (x1 - x0 > 0.01f && z1 - z0 > 0.01f && y1 - y0 > 0.01f)
            shape += block({x1 - x0, y1 - y0, z1 - z0}, paint, 0).at((x0 + x1) / 2, y0, (z0 + z1) / 2);
    };
    piece(left, hole.x, front, back, 0, size.y);
    piece(holeRight, right, front, back, 0, size.y);
    piece(hole.x, holeRight, front, hole.y, 0, size.y);
    piece(hole.x, holeRight, holeBack, back, 0, size.y);
    piece(hole.x, holeRight, hole.y, holeBack, 0, bottom);
    return shape;
}

/// The well's sides and floor in the dark, as the inside of the console is.
Shape wellLining(const Rect& hole, float bottom, float top) {
    constexpr float Thin = 0.04f;
    const Paint dark = theme().panel.shaded(0.4f);
    const float height = top - bottom - 0.02f, x = hole.center().x, z = hole.center().y;
    return block({hole.width, Thin, hole.height}, dark, 0).at(x, bottom, z) +
           block({Thin, height, hole.height}, dark, 0).at(hole.x + Thin / 2, bottom, z) +
           block({Thin, height, hole.height}, dark, 0).at(hole.x + hole.width - Thin / 2, bottom, z) +
           block({hole.width, height, Thin}, dark, 0).at(x, bottom, hole.y + Thin / 2) +
           block({hole.width, height, Thin}, dark, 0).at(x, bottom, hole.y + hole.height - Thin / 2);
}

Shape crosshair(Paint paint) {
    Shape shape;
    for (float angle : {0, 90, 180, 270})
        shape += (ring(1.9f, 2.02f, 0.03f, paint, 6, 12, 78) + plate(0.1f, 0.9f, 0.03f, paint, 0).at(0, 1.95f))
                     .rolled(angle);
    return shape;
}

/// It rises from the console, and tells one tile's symbol for the side under the crosshair.
void buildHintPanel(Prop& lens) {
    constexpr float Rise = 4.1f;
    Prop& post = lens.place("SelectorHintFrameZ", block({0.4f, 2, 0.4f}, theme().metal).at(0, -3.4f),
                            {HintPost.x, ConsoleHeight - 1.9f, HintPost.y});
    post.glides({0, Rise, 0});
    Prop& frame = post.place("SelectorHintFrame", props::panel({3.1f, 3.3f}));
    frame.moves([](float value) { return Spot().yawed(-12 + 9 * maths::sin(2 * Pi * value)); });
    frame.decorate(rim(polygon(6, 1.5f), 0.04f, 0.02f, theme().metal));
    for (int marker = 0; marker < int(std::size(HintedTiles)); ++marker)
        frame.place(numbered("SelectorHint", marker),
                    keyDiagram(Level189::pkPuzzleCorrect, {HintedTiles[marker]}).scaled({0.75f, 0.75f, 1}));
}

} // namespace

void buildTelescope(Scene& scene, View& cross, const Spot& eyepiece) {
    Prop& lens = scene.attach("Telescope", telescope(), eyepiece);
    lens.closeUp("camSelector", {10.6f, 14.8f}, {0, 14.6f, 0});
    cross.zoom("zoomSelector");

    // The sphere is turned about the world's axes, so its console and the planet are not turned at all.
    const Vec3 centre = lens.world({0, LensHeight, 3.2f}).position;
    Prop& planet = scene.place("TolvanePlanet", globe(PlanetRadius, Sea), centre).castsNoShadow();
    for (int marker = 0; marker < int(std::size(MarkerDirections)); ++marker) {
        const Vec3 direction = MarkerDirections[marker];
        planet.place(numbered("SelectorTarget", marker), {}, direction * PlanetRadius);
        planet.decorate(landmarks(marker).turned(Quat::fromTo(Vec3::up, direction)));
    }
    const Spot sight{0, LensHeight - 0.85f, -1.4f};
    lens.place("TelescopeCrosshair", crosshair(shining(Color::white)).scaled(0.8f), sight)
        .swings(360, towardsViewer)
        .castsNoShadow();
    const Shape wreath = crosshair(shining(Energy)) +
                         clues::arranged(clues::circlePoints(8, 2.3f), std::vector(8, glyphs::star(shining(Energy))));
    lens.place("TelescopeCrosshairSolved", wreath.scaled(0.8f), sight).swings(360, towardsViewer).castsNoShadow();

    const Rect hole{HintPost.x - HintWell.x / 2, HintPost.y - HintWell.y / 2, HintWell.x, HintWell.y};
    const Shape desk = block({11.6f, 0.9f, 6.4f}, theme().trim) +
                       withWell({10.2f, ConsoleHeight - 0.5f, 4.8f}, theme().stone, hole, HintWellBottom) +
                       withWell({10.8f, 0.5f, 5.4f}, theme().panel, hole, 0).at(0, ConsoleHeight - 0.5f) +
                       wellLining(hole, HintWellBottom, ConsoleHeight) +
                       cone(12, 1.5f, 1, 0.6f, theme().metal).at(0, ConsoleHeight, -0.8f);
    Prop& console = lens.place("TelescopeCtrlPanel", desk.turned(eyepiece.rotation), lens.local(eyepiece.position));
    console
        .place("TelescopeSphere", globe(1.35f, Accent),
               console.local(lens.world({0, ConsoleHeight + 1.5f, -0.8f}).position))
        .touch(0.3f);
    Shape ways = glyphs::symbol(6).scaled(0.8f);
    for (float angle : {0, 90, 180, 270}) ways += glyphs::chevron().scaled(0.55f).at(0, 0.75f).rolled(angle);
    lens.decorate(props::panel({2.4f, 2.4f}) + ways, Spot(3.3f, ConsoleHeight + 1.2f, 0).tilted(25));
    buildHintPanel(lens);
}

} // namespace tolvane::scene189
