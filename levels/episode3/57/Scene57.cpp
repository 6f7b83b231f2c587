#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "levels/episode3/57/Level57.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

#include <functional>
#include <tuple>

#include <cmath>

// The builders' observatory on a skerry of the frozen sound. The way comes over the ice to a landing under its sea
// wall, where a stele's board of switches hides the key of the gate. Inside the wall two telescopes stand on piers,
// one looking out west and one east over the sound, and the sundial between them; each lens is shut behind two
// rings that must be rolled to their brass mark. Through the lenses, lowered and raised, the builders' signs on the
// skerries far out tell how the sundial's rings are set, and its drawer gives the handle that winds up the
// observatory's door. Inside the dome a board on the floor raises its middle and lowers the bridges to two galleries,
// whose boards raise a key and the portal key; the key lowers the middle bridge and the portal from the lantern.
namespace tolvane {
namespace {

using namespace solids;
using L = Level57;

/// The skerry's top is at y = 0, the frozen sound round it lower down. The sea wall runs across the way at `WallZ`,
/// the piers stand inside it and the dome beyond them.
constexpr float Sound = -5, WallZ = -40, WallHeight = 20, GateWidth = 14;
constexpr float PierX = 38, PierZ = 14, PierHeight = 12, TubeHeight = 18, TubeLength = 16, TubeRadius = 1.5f;
constexpr float SundialZ = 22, DomeZ = 120, DomeRadius = 40, DoorWidth = 12, DoorHeight = 20;
/// A telescope swings up this far between its two ends.
constexpr float TelescopeRise = 22;
/// Inside the dome: the floor's middle rises this far with its board, and the galleries stand at this height.
constexpr float MiddleRise = 8, Gallery = 8;
/// The signs far out on the sound, which only the telescopes show: at these distances from their telescope, along
/// the telescope's way lowered and raised.
/// The lowered telescope's sign is the nearer, so that the raised one's stack stands behind it; each is sized to
/// nearly fill the telescope's narrow view.
constexpr float LowSign = 90, HighSign = 150, SignShare = 0.105f;

/// A clear night of hard frost over the sound, the best of nights for an observatory: a deep sky full of stars, the
/// moon high over the sound behind the traveller, and the snow still pale under it.
Theme starlight() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x0b1430);
    colors.horizon = Color::hex(0x2c4a6e);
    colors.sun = {0.42f, 0.48f, 0.64f};
    colors.sunDirection = {0.45f, 0.68f, -0.58f};
    colors.skyLight = {0.54f, 0.6f, 0.78f};
    colors.groundLight = {0.46f, 0.5f, 0.64f};
    colors.fogDensity = 0.0016f;
    colors.clouds = 0.04f;
    colors.stars = 1;
    return colors;
}

Color copper() {
    return episode3::Verdigris;
}

/// A disc that shows a picture whole, lower left at the lower left: a lens, which faces along -z.
MeshPtr lensMesh(float radius) {
    constexpr int Sides = 40;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const auto add = [&](Vec2 point) {
        vertices.push_back({{point.x, point.y, 0},
                            Vec3::back,
                            Color32::from(Color::white),
                            PackedUv(0.5f + point.x / (2 * radius), 0.5f + point.y / (2 * radius))});
    };
    add({});
    for (int i = 0; i <= Sides; ++i) {
        const float a = 2 * Pi * float(i) / float(Sides);
        add({radius * maths::cos(a), radius * maths::sin(a)});
    }
    for (int i = 1; i <= Sides; ++i) indices.insert(indices.end(), {0u, std::uint32_t(i + 1), std::uint32_t(i)});
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

/// The sundial as its signs draw it, seen from above with its gnomon at the top: its three rings, the one that the
/// sign is about bold and with its notch where the ring must stand. The builders painted their signs to be read by
/// night, under the lamp that hangs over each: they keep their colours in the dark.
Shape sundialSign(int which, int sixths) {
    Shape shape = plate(1.2f, 1.2f, 0.05f, shining(theme().panel), 0.02f).at(0, 0, 0.06f);
    for (int k = 0; k < 3; ++k) {
        const float radius = 0.18f + 0.13f * float(k);
        const bool bold = k == which;
        shape += ring(radius - (bold ? 0.035f : 0.012f), radius + (bold ? 0.035f : 0.012f), 0.04f,
                      bold ? shining(episode3::Brass) : shining(theme().ink.shaded(0.7f)), 40);
        if (!bold) continue;
        // The ring's notch, a sixth of a turn for each step, going round as the ring goes.
        const float a = Pi / 2 + 2 * Pi * float(sixths) / 6;
        shape +=
            disc(0.07f, 0.05f, shining(episode3::Brass), 12).at(radius * maths::cos(a), radius * maths::sin(a), -0.02f);
    }
    // The gnomon at the top, where the dial is read.
    shape += glyphs::triangle(shining(episode3::Brass)).scaled(0.16f).at(0, 0.56f, -0.02f);
    return shape;
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 40}, 125, 57);
    land.pad({0, 0, 10}, 120, 300);
    scene.decorate(episode3::dress(land, 8));
    scene.place("Plane", {}, Spot(0, 0, 0)).untouchable();
    // The frozen sound all round the skerry, with floes and leads of black water.
    scene.decorate(box({1400, 1, 1400}, glass(episode3::Ice, 0.85f), 0.2f), Spot(0, Sound, 0));
    Random random{57};
    for (int i = 0; i < 30; ++i) {
        const float angle = random.range(0, 360);
        const float reach = random.range(170, 420);
        const float size = random.range(10, 34);
        scene.decorate(episode3::iceBlock({size, 1.6f, size * 0.7f}).yawed(angle),
                       Spot(reach * maths::sin(radians(angle)), Sound, reach * maths::cos(radians(angle))));
    }
    episode3::sky(scene, north, 57);
    scene.emit(episode3::snowfall(120), Spot(0, 50, 0));
    ambience::birds(scene, Spot(60, 80, 160), 50, theme().ink);
}

/// The landing under the sea wall, the stele with the first board, and the gate.
View& buildLanding(Scene& scene) {
    View& main = scene.view("camMain", {0, 0, -130}, {0, 12, WallZ});
    View& fork1 = scene.view("camFork1", {0, 0, -82}, {0, 10, WallZ});
    main.zoom("fork1Zoom");
    // The jetty of slate slabs out over the ice.
    for (int i = 0; i < 6; ++i)
        scene.decorate(box({14, 1.2f, 9}, theme().stone.shaded(i % 2 ? 0.9f : 1), 0.3f),
                       Spot(0, -0.35f, -150 + float(i) * 10));
    // The sea wall, and the gate in it between two drum towers.
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode3::wall(90, WallHeight, 5).at(side * (GateWidth / 2 + 47), 0, WallZ + 2.5f));
    scene.decorate(episode3::gateway(GateWidth, WallHeight), Spot(0, 0, WallZ));
    scene.decorate(episode3::drift(30, 3).at(-40, 0, WallZ - 4) + episode3::drift(26, 4).at(44, 0, WallZ - 5));

    // The stele of the first board, to the left of the way.
    const Spot stele = Spot(-26, 0, -62).seenFrom({-6, 12, -82});
    scene.decorate(episode3::stele(11, 14), stele);
    Prop& holder = scene.place("empP1", {}, stele.moved(0, 7, -0.7f));
    holder.untouchable();
    // The board swings down off the stele's face, and the key lies on its back.
    Prop& board =
        holder.place("p1Board", plate(8.4f, 7.2f, 0.6f, theme().panel, 0.1f).at(0, 3.6f, 0.3f), Spot(0, -3.6f, 0));
    board.swings(-95, Vec3::right).untouchable();
    board.decorate(rim(rectangle(9, 7.8f), 0.4f, 0.5f, copper()).at(0, 3.6f, 0));
    View& boardView = board.closeUp("camP1", {10, 9}, Spot(0, 3.6f, 0), 0);
    scene.via("p1ViewZoom", 0, stele.moved(10, 12, -22).position, stele.moved(0, 7, 0).position);
    scene.via("p1ViewZoom", 1, stele.moved(3, 9, -14).position, stele.moved(0, 7, 0).position);
    fork1.zoomArea("p1ViewZoom", stele.moved(0, 7, -1), {12, 14, 3});
    // Eight switches in the chain that the board's table joins, drawn as a line through them.
    const std::array<Vec2, 8> places{Vec2{-3, 1.4f}, {-1.5f, 1.4f}, {0, 1.4f}, {1.5f, 1.4f},
                                     {0.75f, 0.1f},  {2.25f, 0.1f}, {3, 1.4f}, {3, -1.2f}};
    const std::array<Vec2, 8> layout{Vec2{-3, 1.6f}, {-1.5f, 1.6f}, {0, 1.6f}, {1.5f, 0.4f},
                                     {0, -0.8f},     {1.5f, -2},    {0, -2},   {-1.5f, -2}};
    (void)places;
    Prop& buttons = board.place("empP1Buttons", {}, Spot(0, 3.6f + 0.4f, -0.1f));
    buttons.untouchable();
    Shape links;
    const auto& neighbours = L::boards[0].neighbours;
    for (std::size_t i = 0; i < neighbours.size(); ++i)
        for (int j : neighbours[i])
            if (int(i) < j)
                links +=
                    rod({layout[i].x, layout[i].y, -0.3f}, {layout[std::size_t(j)].x, layout[std::size_t(j)].y, -0.3f},
                        0.12f, episode3::Brass.shaded(0.8f));
    buttons.decorate(links);
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i + 1);
        Prop& socket = buttons.place("empP1B" + n, {}, Spot(layout[i].x, layout[i].y, -0.15f));
        socket.untouchable();
        socket.decorate(props::buttonFrame(0.55f));
        socket.place("p1B" + n, props::button(0.5f), {}).slides({0, 0, 0.15f}).from(boardView).touch(0.15f);
    }
    Prop& reset = board.place("empP1Reset", {}, Spot(3.2f, 3.6f + 3.0f, -0.1f));
    reset.untouchable();
    reset.place("p1Reset", props::button(0.35f, glyphs::turnArrow(false, theme().panel).scaled(0.4f)), {})
        .slides({0, 0, 0.12f})
        .from(boardView)
        .touch(0.2f);
    for (const char* name : {"p1Line", "p1Hint", "p1HintLine", "p1HintButtons"})
        board.place(name, {}, Spot(0, 3.6f, 0.5f)).untouchable();
    // On the board's back, which faces up once it is down.
    board.place("item_key", props::key(polygon(6, 0.5f)).shape, Spot(0, 3.6f, 0.75f).tilted(180))
        .item(L::itemKinds[L::Items::ItemKey])
        .untouchable();
    board.place("keyPickup", {}, Spot(0, 3.6f, 0.9f)).from(boardView).touch({4, 3, 2});

    // The gate: two leaves of slate bound in copper, and the key's plate on the right one. The leaves stand clear of
    // each other and of the sill, so that their edges pass as they swing in.
    View& gate = scene.view("camGate", {0, 0, WallZ - 20}, {0, 9, WallZ});
    scene.via("gateZoom", 0, {0, 12, WallZ - 30}, {0, 9, WallZ});
    fork1.zoom("gateZoom");
    constexpr float Leaf = GateWidth / 2 - 0.4f, LeafHeight = 9;
    for (float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "Left" : "Right";
        Prop& hinge = scene.place("empDoor" + which, {}, Spot(side * GateWidth / 2, 1, WallZ));
        hinge.untouchable();
        Prop& leaf =
            hinge.place("door" + which,
                        (box({Leaf, LeafHeight, 1.2f}, theme().stone, 0.2f).at(0, LeafHeight / 2) +
                         episode3::copperBand(Leaf).at(0, 2) + episode3::copperBand(Leaf).at(0, LeafHeight - 1.5f))
                            .at(-side * Leaf / 2, 0),
                        {});
        leaf.swings(side * 100, Vec3::up).untouchable();
    }
    Prop& base = scene["doorRight"].place("keyBase", props::socket(polygon(6, 0.9f)).shape,
                                          Spot(-GateWidth / 4 - 1.5f, 5.5f, -0.7f));
    base.untouchable();
    base.place("keyPlace", {}, Spot(0, 0, -0.3f)).from(gate).touch({3, 3, 2});
    base.place("item_keyPlaced", props::key(polygon(6, 0.5f)).shape, Spot(0, 0, -0.4f)).swings(90, Vec3::forward);
    scene.attach("T3SnowDrop", {}, Spot(0, WallHeight - 1, WallZ - 1))
        .object()
        .add<ParticleSystem>(episode3::snowDrop(GateWidth, 3));
    gate.zoomArea("fork2Zoom", Spot(0, 10, WallZ + 2), {GateWidth - 2, 17, 3});
    props::pot(scene, "pot1", Spot(12, 0, -74)).from(fork1);
    props::pot(scene, "pot7", Spot(-14, 0, -90)).from(main);
    return fork1;
}

struct Telescope {
    std::string n;
    float side;
};

/// A telescope on its pier: its tube swings up on its trunnions, two lens rings roll round it before its eyepiece,
/// whose cap opens once they are on their mark, and its handle runs in a slot on the pier's side.
void buildTelescope(Scene& scene, View& fork, const Telescope& t, const std::array<Element* const*, 2>& views,
                    int picturesFrom) {
    const std::string n = t.n;
    const float side = t.side;
    const Vec3 pier{side * PierX, 0, PierZ};
    const float heading = side < 0 ? west : east;
    Prop& base = scene.place("tele" + n + "Base", {}, Spot(pier).facing(heading));
    base.untouchable();
    base.decorate(layered(prism(8, 4, PierHeight, theme().stone, 0.3f), 1.6f, 3) +
                  episode3::copperBand(7).at(0, PierHeight - 2, -3.6f) +
                  box({1.4f, 6, 3}, copper(), 0.2f).at(-2.4f, PierHeight, 0) +
                  box({1.4f, 6, 3}, copper(), 0.2f).at(2.4f, PierHeight, 0));
    // The tube, its axis along the frame's z: the eyepiece at the back, towards the skerry, and the objective out.
    Prop& tube = base.place(
        "tele" + n,
        lathe(24,
              {{0, -TubeLength / 2},
               {TubeRadius, -TubeLength / 2},
               {TubeRadius * 1.1f, 0},
               {TubeRadius * 1.3f, TubeLength / 2},
               {0, TubeLength / 2}},
              copper())
                .tilted(90) +
            ring(TubeRadius * 1.25f, TubeRadius * 1.45f, 0.8f, episode3::Brass, 24).at(0, 0, TubeLength / 2 - 0.4f),
        Spot(0, TubeHeight, 0));
    tube.moves([](float value) { return Spot().tilted(-TelescopeRise * value); }).untouchable();

    // The view by the pier, from which the handle is worked and the rings and the eyepiece are near.
    const Spot stand = Spot(pier + Vec3{-side * 16, 0, -21});
    View& by =
        scene.view(side < 0 ? "camTele1Via2" : "camTele2Via3", stand.position, pier + Vec3{0, TubeHeight - 6, 0});
    if (side < 0) {
        scene.via("tele1Zoom", 0, stand.moved(0, 14, -20).position, pier);
        scene.via("tele1Zoom", 1, stand.moved(0, 12, -8).position, pier + Vec3{0, 14, 0});
    } else {
        scene.via("tele2Zoom", 0, stand.moved(0, 14, -20).position, pier);
        scene.via("tele2Zoom", 1, stand.moved(0, 12, -8).position, pier + Vec3{0, 14, 0});
    }
    // Touched on its mark alone, since it lies by a pot.
    fork.closeZoom(side < 0 ? "tele1Zoom" : "tele2Zoom");

    // The two rings, each with its six faces, rolled so that the brass star faces the viewer over the mark.
    const float ringRadius = TubeRadius + 0.35f;
    for (int r = 1; r <= 2; ++r) {
        const std::string ring = "tele" + n + "R" + std::to_string(r);
        const float z = -TubeLength / 2 + 1.6f + float(r - 1) * 2.3f;
        // The ring's frame looks at it from the viewer's side of the tube, with the tube's line as its x.
        Prop& holder =
            tube.place("empTele" + n + "R" + std::to_string(r), {}, Spot(0, 0, z).yawed(side < 0 ? 90 : -90));
        holder.untouchable();
        Shape band = prism(6, ringRadius, 1.8f, theme().trim, 0.15f).at(0, -0.9f, 0).yawed(30).rolled(90);
        // Raised collars of the touchable colour at both edges, ridged where the finger takes hold, as the coast's
        // other turning rings have: they go grey once the lens is open.
        const float collar = ringRadius + 0.12f;
        for (float edge : {-0.9f, 0.55f}) {
            band += prism(6, collar, 0.35f, Accent, 0.06f).at(0, edge, 0).yawed(30).rolled(90);
            for (int ridge = 0; ridge < 6; ++ridge)
                band += box({0.35f, 0.45f, 0.14f}, Accent, 0.04f)
                            .at(edge + 0.175f, 0, -collar * 0.866f - 0.05f)
                            .tilted(-60 * float(ridge));
        }
        for (int face = 0; face < 6; ++face) {
            const Shape sign =
                face == 0 ? glyphs::star(episode3::Brass) : glyphs::symbol(face + 6 * r, theme().ink.shaded(0.8f));
            band += sign.scaled(0.8f).at(0, 0, -ringRadius * 0.87f - 0.05f).tilted(-60 * float(face));
        }
        // The star face also carries a brass star on a stem, standing out past the ring's edge while its face is
        // turned up or down, so that a ring rolled away from the mark still shows where its star is.
        band += box({0.2f, 0.2f, 1}, shining(episode3::Brass), 0.04f).at(0, 0, -ringRadius * 0.87f - 0.5f) +
                glyphs::star(shining(episode3::Brass)).scaled({1.1f, 1.1f, 4}).at(0, 0, -ringRadius - 0.9f);
        Prop& turning = holder.place(ring, band, {});
        // Out to the star on its stem, which stands past the ring's edge.
        turning.touch({2, 2 * ringRadius + 2.6f, 2 * ringRadius + 2.6f});
    }
    // The mark on the tube over the rings, on a post at each end, clear of their collars and stars as they roll.
    const float markX = side < 0 ? -(TubeRadius + 1.7f) : TubeRadius + 1.7f;
    tube.decorate(box({0.25f, 0.25f, 5.4f}, shining(episode3::Brass), 0.05f).at(markX, 0, -TubeLength / 2 + 2.7f));
    for (float end : {-2.55f, 2.55f})
        tube.decorate(box({1.9f, 0.25f, 0.25f}, shining(episode3::Brass), 0.05f)
                          .at(markX * 0.72f, 0, -TubeLength / 2 + 2.7f + end));
    // The eyepiece's cap, and the lens under it.
    Prop& capHinge = tube.place("empTele" + n + "Cover", {}, Spot(0, TubeRadius, -TubeLength / 2 - 0.3f));
    capHinge.untouchable();
    capHinge
        .place("tele" + n + "Cover", disc(TubeRadius * 1.05f, 0.3f, copper(), 24).tilted(90).at(0, -TubeRadius, 0), {})
        .swings(-120, Vec3::right)
        .untouchable();
    Prop& lens = tube.place("tele" + n + "Lens", {}, Spot(0, 0, -TubeLength / 2 - 0.05f));
    lens.untouchable();
    tube.decorate(ring(TubeRadius * 0.92f, TubeRadius * 1.08f, 0.4f, episode3::Brass, 24).at(0, 0, -TubeLength / 2));
    (void)lens;
    tube.closeUp(side < 0 ? "camTele1Look" : "camTele2Look", {TubeRadius * 2.2f, TubeRadius * 2.2f},
                 Spot(0, 0, -TubeLength / 2));
    if (side < 0)
        by.zoomArea("tele1LookZoom", base.world(Spot(0, TubeHeight, -TubeLength / 2)), {5, 5, 3});
    else
        tube.place("tele2LookZoom", {}, Spot(0, 0, -TubeLength / 2 - 0.5f)).from(by).touch({5, 5, 3});

    // The rings' close-up, from the side of the tube.
    const Spot ringsAt =
        base.world(Spot(0, TubeHeight, -TubeLength / 2 + 2.7f)).facing(heading + (side < 0 ? 90 : -90));
    View& rings =
        scene.view(side < 0 ? "camTele1Puzzle" : "camTele2Puzzle", ringsAt.moved(0, 0, -9).lookingAt(ringsAt.position));
    for (int r = 1; r <= 2; ++r) scene["tele" + n + "R" + std::to_string(r)].from(rings);
    by.zoomArea(side < 0 ? "tele1PuzzleZoom" : "tele2PuzzleZoom", ringsAt, {6, 5, 4});
    scene.via(side < 0 ? "camTele1PuzzleAction" : "camTele2PuzzleAction",
              ringsAt.moved(0, 3, -12).lookingAt(base.world(Spot(0, TubeHeight, -TubeLength / 2)).position));

    // The handle in its slot on the pier's side: pulled along it, the telescope follows.
    // It stands on a post of its own between the viewer and the pier, at the height of the eye.
    const Vec3 ahead = normalized(pier - stand.position), right{ahead.z, 0, -ahead.x};
    // On the side away from which it is pulled.
    const Vec3 handleAt = stand.position + ahead * 10 + right * (side * 3.6f) + Vec3{0, 8.5f, 0};
    scene.decorate(prism(6, 0.5f, 8.5f, theme().trim, 0.1f), Spot(handleAt - Vec3{0, 8.5f, 0}));
    Prop& handleBase =
        scene.place("tele" + n + "HandleBase", {}, Spot(handleAt).seenFrom(stand.position + Vec3{0, 12, 0}));
    handleBase.from(by).untouchable();
    handleBase.decorate(box({3.4f, 0.4f, 0.8f}, theme().trim, 0.1f) +
                        box({3.8f, 1.2f, 0.5f}, theme().stone, 0.1f).at(0, -0.6f, 0.5f));
    const float travel = handleBase.fingerTravel(1, {}, Vec3::right);
    handleBase
        .place("tele" + n + "Handle", box({0.7f, 1.8f, 0.9f}, Accent, 0.15f).at(0, 0.9f, -0.3f),
               Spot(side < 0 ? -travel / 2 : travel / 2, 0, 0))
        .slides({side < 0 ? travel : -travel, 0, 0})
        .untouchable();
    handleBase.place("tele" + n + "HandlePull", {}, Spot(0, 0.6f, -0.2f)).from(by).touch({travel + 1.2f, 2, 1.5f});
    (void)views;
    (void)picturesFrom;
}

/// A stack of slate out on the ice, from the ice up to a sign at `top`, with ice hanging from its lip.
Shape stack(Vec3 top, float SignSize, int seed) {
    const float height = top.y - Sound - SignSize * 0.55f;
    return (layered(taperedBlock({SignSize * 1.1f, height, SignSize * 0.9f}, 0.8f, theme().rock, 0.8f), 3, seed) +
            episode3::frozenFall(SignSize * 0.8f, std::min(height * 0.5f, 20.0f), seed)
                .at(0, height, -SignSize * 0.46f))
        .at(top.x, Sound, top.z);
}

/// What each telescope's cameras see far out on the sound: the signs that tell the sundial's rings, and the rope's way
/// by the right-hand telescope.
void buildSigns(Scene& scene) {
    struct Sight {
        Element* const* camera;
        float side, rise;
        int ring;
    };
    const Sight sights[] = {{&L::camTele2View, -1, 0, 0},
                            {&L::camTele2ViewUp, -1, 1, 1},
                            {&L::camTele1ViewDown, 1, 0, 2},
                            {&L::camTele1View, 1, 1, -1}};
    for (const Sight& sight : sights) {
        const Vec3 pier{sight.side * PierX, TubeHeight, PierZ};
        const float heading = sight.side < 0 ? west : east;
        // Lowered, a telescope still looks a little up, over the skerry's edge.
        const Spot aim = Spot(pier).facing(heading).tilted(-(TelescopeRise * sight.rise) - 5 * (1 - sight.rise));
        const Spot eye = aim.moved(0, 0, TubeLength / 2 + 1);
        // A camera element looks along its own x, and the logic turns it a quarter about its up to the engine camera,
        // which then looks along the spot given here.
        scene.via(scene.pathOf(*sight.camera), eye);
        const float distance = sight.rise > 0 ? HighSign : LowSign, SignSize = distance * SignShare;
        const Spot signAt = aim.moved(0, 0, distance);
        const Spot facingBack = Spot(signAt.position).lookingAt(pier);
        Shape face;
        if (sight.ring >= 0) {
            // A skerry far out, and on it a slab with the sign facing the telescope.
            face = sundialSign(sight.ring, L::sundialSixths[std::size_t(sight.ring)]);
        } else {
            // The rope's way: a telescope, its rope to a rock, and ten strokes back and forth.
            const Paint ink = shining(theme().ink);
            face = plate(1.2f, 1.2f, 0.05f, shining(theme().panel), 0.02f).at(0, 0, 0.06f) +
                   glyphs::tally(5, ink).scaled(0.35f).at(-0.25f, -0.3f) +
                   glyphs::tally(5, ink).scaled(0.35f).at(0.25f, -0.3f) +
                   rod({-0.45f, 0.3f, -0.05f}, {0.45f, 0.05f, -0.05f}, 0.04f, shining(episode3::Brass)) +
                   box({0.5f, 0.16f, 0.05f}, shining(copper()), 0.02f).at(-0.4f, 0.32f).rolled(-15) +
                   glyphs::arrow(ink).scaled(0.25f).at(0.1f, 0.5f) +
                   glyphs::arrow(ink).scaled(0.25f).rolled(180).at(-0.1f, 0.5f);
        }
        scene.decorate(stack(signAt.position, SignSize, sight.ring >= 0 ? sight.ring + 3 : 9));
        // The lamp that the builders hung over each sign, on a copper arm out of the slab's top.
        const Shape lamp = rod({0, 0.62f, 0.05f}, {0, 0.74f, -0.16f}, 0.012f, copper()) +
                           box({0.07f, 0.09f, 0.07f}, glow(buildings::Lamplight, 0.9f), 0.01f).at(0, 0.7f, -0.16f);
        // Its own object, so that what each telescope must show can be found and framed.
        scene.attach("telescopeSign" + std::to_string(&sight - sights),
                     box({SignSize * 1.25f, SignSize * 1.25f, 2}, theme().stone, 0.6f).at(0, 0, 1.2f) +
                         (face + lamp).scaled(SignSize),
                     Spot(facingBack.position).lookingAt(facingBack.position * 2 - pier));
    }
}

/// The sundial between the piers: three rings on a plinth, and the drawer under them.
void buildSundial(Scene& scene, View& fork) {
    const Spot centre = Spot(0, 0, SundialZ);
    scene.decorate(prism(12, 6, 4, theme().stone, 0.3f) + prism(12, 5.4f, 0.4f, theme().trim).at(0, 4) +
                       episode3::copperBand(8).at(0, 2, -5.6f),
                   centre);
    Prop& dial = scene.place("empSundial", {}, centre.moved(0, 4.4f, 0));
    dial.untouchable();
    // From nearly overhead, so that the rings turn on the screen as far as the finger goes round them.
    View& view = scene.view("camSundial", centre.moved(0, 21, -4).lookingAt(centre.position + Vec3{0, 4, -1.5f}));
    // The plinth and its rings, and not the air round them, over what stands beyond it.
    fork.place("sundialZoom", {}, fork.local(centre))
        .touchShape(prism(12, 6, 4.4f, theme().stone) + prism(12, 5, 0.9f, theme().stone).at(0, 4.4f));
    // The gnomon stands at the far side, where the dial is read.
    dial.decorate(glyphs::triangle(episode3::Brass).scaled(1.2f).tilted(90).at(0, 0.2f, 5.2f) +
                  rod({0, 0, 0}, {0, 3.2f, 4.4f}, 0.15f, episode3::Brass));
    for (int r = 1; r <= 3; ++r) {
        const std::string k = std::to_string(r);
        Prop& holder = dial.place("empSundialR" + k, {}, Spot(0, 0.1f * float(r), 0));
        holder.untouchable();
        const float inner = 0.8f + 1.4f * float(r - 1), outer = inner + 1.25f;
        // Its outer edge is a raised rim of the touchable colour, ridged for the finger, as the coast's other turning
        // rings are: it goes grey once the drawer is out.
        Shape body = solids::ring(inner, outer, 0.3f, theme().trim, 36).tilted(90) +
                     solids::ring(outer - 0.22f, outer, 0.45f, Accent, 36).tilted(90);
        for (int ridge = 0; ridge < 12; ++ridge) {
            const float a = 2 * Pi * (float(ridge) + 0.5f) / 12;
            body += box({0.3f, 0.16f, 0.3f}, Accent, 0.04f)
                        .yawed(-degrees(a))
                        .at((outer - 0.11f) * maths::sin(a), 0.5f, (outer - 0.11f) * maths::cos(a));
        }
        Prop& dialRing = holder.place("sundialR" + k, body, {});
        dialRing.swings(360, Vec3::down).from(view).touchShape();
        // Its notch, where the sign shows it; and the sixths round it.
        Prop& symbols = dialRing.place(
            "sundialR" + k + "Symbols",
            clues::ticks(6, (inner + outer) / 2 - 0.2f, theme().ink.shaded(0.7f)).scaled(1).tilted(90).at(0, 0.2f, 0),
            {});
        symbols.untouchable();
        // The notch is brass, as the signs draw it.
        dialRing.decorate(
            disc(0.3f, 0.15f, shining(episode3::Brass), 12).tilted(90).at(0, 0.25f, (inner + outer) / 2 - 0.1f));
    }
    Prop& baseHolder = scene.place("empSundialBase", {}, centre);
    baseHolder.untouchable();
    Prop& drawer =
        baseHolder.place("sundialBase", box({5, 1.4f, 4}, theme().trim, 0.1f).at(0, 0.7f, 0), Spot(0, 1.2f, -2.6f));
    drawer.glides({0, 0, -4.2f}).untouchable();
    drawer
        .place("item_obsHandle",
               box({0.5f, 0.5f, 3}, copper(), 0.1f) + box({1.6f, 0.5f, 0.5f}, Accent, 0.1f).at(0.6f, 0, 1.4f),
               Spot(-1, 1.6f, 0).yawed(20))
        .item(L::itemKinds[L::Items::obsHandle]);
    // The handle and the page lie side by side in the drawer, each touched over its own side of it.
    drawer.place("obsHandlePickup", {}, Spot(-1, 1.8f, 0)).from(view).touch({2.8f, 1.4f, 3.6f});
    drawer.place("note1", props::note(), Spot(1.4f, 1.5f, 0).tilted(90)).from(view).untouchable().touch(0.2f);
}

/// A board lying on the floor, its switches at `placeOf(i)` in the floor's plane, joined as its table says.
void floorBoard(Prop& frame, std::string_view prefix, const L::BoardPlan& plan, const View& from,
                const std::function<Vec2(int)>& placeOf) {
    Shape links;
    for (std::size_t i = 0; i < plan.neighbours.size(); ++i)
        for (int j : plan.neighbours[i])
            if (int(i) < j) {
                const Vec2 a = placeOf(int(i)), b = placeOf(j);
                links += rod({a.x, 0.05f, a.y}, {b.x, 0.05f, b.y}, 0.15f, episode3::Brass.shaded(0.8f));
            }
    frame.decorate(links);
    for (int i = 0; i < int(plan.neighbours.size()); ++i) {
        const Vec2 at = placeOf(i);
        frame.decorate(props::buttonFrame(0.9f).tilted(90), Spot(at.x, 0, at.y));
        frame
            .place(std::string(prefix) + std::to_string(i + 1), props::button(0.8f).shape.tilted(90),
                   Spot(at.x, 0.1f, at.y))
            .slides({0, -0.15f, 0})
            .from(from)
            // Touched as drawn: seen over the board from its view, a box round a switch reaches over the one behind
            // it.
            .touchShape();
    }
}

/// The same on a wall, its switches at `placeOf(i)` on its face.
void wallBoard(Prop& frame, std::string_view prefix, const L::BoardPlan& plan, const View& from,
               const std::function<Vec2(int)>& placeOf) {
    Shape links;
    for (std::size_t i = 0; i < plan.neighbours.size(); ++i)
        for (int j : plan.neighbours[i])
            if (int(i) < j) {
                const Vec2 a = placeOf(int(i)), b = placeOf(j);
                links += rod({a.x, a.y, -0.05f}, {b.x, b.y, -0.05f}, 0.2f, shining(episode3::Brass));
            }
    frame.decorate(links);
    for (int i = 0; i < int(plan.neighbours.size()); ++i) {
        const Vec2 at = placeOf(i);
        frame.decorate(props::buttonFrame(0.8f), Spot(at.x, at.y, -0.1f));
        frame.place(std::string(prefix) + std::to_string(i + 1), props::button(0.7f), Spot(at.x, at.y, -0.15f))
            .slides({0, 0, 0.15f})
            .from(from)
            .touch(0.2f);
    }
}

/// On the dome's floor, `radius` from its middle at `heading`, at height `y`.
Vec3 inDome(float heading, float radius, float y = 0) {
    return {radius * maths::sin(radians(heading)), y, DomeZ + radius * maths::cos(radians(heading))};
}

/// A chart of the northern stars as the builders drew them on slate: a dark face in a brass frame, its stars painted
/// to be read by lamplight, the figures that they knew drawn between them, and the circle of the sky that the dome's
/// ring shows, with the pole's star bold at its middle. `width` by `height`, its back at z = 0.
Shape starChart(float width, float height, int seed) {
    Shape chart = box({width + 1.2f, height + 1.2f, 0.6f}, theme().stone, 0.2f).at(0, 0, -0.3f) +
                  plate(width, height, 0.12f, theme().panel, 0.05f).at(0, 0, -0.66f) +
                  rim(rectangle(width + 0.3f, height + 0.3f), 0.3f, 0.3f, episode3::Brass).at(0, 0, -0.7f);
    const float sky = std::min(width, height) * 0.42f;
    chart += ring(sky - 0.08f, sky + 0.08f, 0.06f, shining(episode3::Brass.shaded(0.9f)), 24).at(0, 0, -0.76f) +
             glyphs::star(shining(episode3::Brass)).scaled(0.9f).at(0, 0, -0.78f);
    Random random{std::uint64_t(seed)};
    std::vector<Vec2> stars;
    for (int k = 0; k < 18; ++k) {
        const auto [angle, reach] = random.ranges({{0, 2 * Pi}, {0.18f, 0.98f}});
        stars.push_back({sky * reach * maths::cos(angle), sky * reach * maths::sin(angle)});
        const float size = k % 4 == 0 ? 0.16f : 0.09f;
        chart += disc(size, 0.03f, shining(theme().ink), 4).at(stars.back().x, stars.back().y, -0.76f);
    }
    // The figures: each joins a few stars that lie near one another.
    for (std::size_t k = 0; k + 1 < stars.size(); ++k)
        if (k % 5 != 4 && length(stars[k] - stars[k + 1]) < sky * 0.7f)
            chart += rod({stars[k].x, stars[k].y, -0.74f}, {stars[k + 1].x, stars[k + 1].y, -0.74f}, 0.025f,
                         shining(theme().ink.shaded(0.6f)), 3);
    // The hours round the sky's circle.
    for (int hour = 0; hour < 12; ++hour) {
        const float a = 2 * Pi * float(hour) / 12, inner = sky + (hour % 3 == 0 ? 0.2f : 0.1f);
        chart += rod({inner * maths::cos(a), inner * maths::sin(a), -0.76f},
                     {(sky + 0.5f) * maths::cos(a), (sky + 0.5f) * maths::sin(a), -0.76f}, 0.04f,
                     shining(episode3::Brass.shaded(0.85f)), 3);
    }
    return chart;
}

/// The builders' model of the sky on its pedestal: brass rings for the horizon, the meridian, the equator and the
/// sun's way, turning on a copper axis set at the pole's height, round a small globe.
Shape armillary() {
    constexpr float Radius = 3, Middle = 7.4f;
    Shape model = prism(8, 1.8f, 4.6f, theme().stone, 0.2f) + prism(8, 2.2f, 0.5f, theme().trim, 0.1f).at(0, 4.6f) +
                  episode3::copperBand(3).at(0, 2.6f, -1.75f);
    // The horizon, level, on four brackets of copper.
    model += ring(Radius + 0.15f, Radius + 0.55f, 0.25f, episode3::Brass, 16).tilted(90).at(0, Middle, 0);
    for (int leg = 0; leg < 4; ++leg)
        model += rod({0, 5.1f, 0}, {Radius + 0.35f, Middle, 0}, 0.1f, copper()).yawed(45 + 90 * float(leg));
    // The meridian stands across the horizon; the rest turn inside it, tilted to the pole.
    Shape sphere = ring(Radius - 0.2f, Radius, 0.22f, episode3::Brass, 16) +
                   ring(Radius - 0.45f, Radius - 0.25f, 0.18f, episode3::Brass.shaded(0.9f), 16).tilted(90) +
                   ring(Radius - 0.45f, Radius - 0.25f, 0.18f, episode3::Brass.shaded(0.8f), 16).tilted(90).rolled(24) +
                   rod({0, -Radius - 0.6f, 0}, {0, Radius + 0.6f, 0}, 0.08f, copper()) +
                   ball(0.7f, theme().rock.shaded(1.3f), 1);
    model += sphere.yawed(90).rolled(-22).at(0, Middle, 0);
    return model;
}

/// What makes the drum an observatory and not only a court: a floor of slate flags with a brass meridian run through it
/// from the door to the portal, the dome's ring of copper round the wall, star charts between the slabs and the models
/// of the sky beside the far landing, all clear of the boards, the bridges and the way.
void dressDome(Scene& scene) {
    // The flags, in rings round the middle's socket; the snow shows white in their joints.
    Shape floor;
    constexpr float Bands[] = {10.8f, 17, 23.5f, 30.5f, 37.4f};
    for (std::size_t band = 0; band + 1 < std::size(Bands); ++band) {
        const int stones = 8 + 5 * int(band);
        for (int k = 0; k < stones; ++k) {
            const float from = 360.0f * float(k) / float(stones), to = 360.0f * float(k + 1) / float(stones);
            floor += ring(Bands[band] + 0.15f, Bands[band + 1] - 0.15f, 0.2f,
                          theme().stone.shaded((k + int(band)) % 3 == 0 ? 0.86f : (k % 2 ? 0.94f : 1)), 4, from + 0.6f,
                          to - 0.6f)
                         .tilted(90)
                         .at(0, 0.1f, 0);
        }
    }
    // The meridian, from the door to the foot of the far landing, and the rose of brass round the middle.
    floor += box({0.5f, 0.08f, DomeRadius - 2.6f - 10.8f}, shining(episode3::Brass), 0.02f)
                 .at(0, 0.22f, -(10.8f + DomeRadius - 2.6f) / 2) +
             box({0.5f, 0.08f, 24 - 10.8f}, shining(episode3::Brass), 0.02f).at(0, 0.22f, (10.8f + 24) / 2) +
             ring(11.2f, 11.6f, 0.08f, episode3::Brass, 48).tilted(90).at(0, 0.24f, 0);
    for (int point = 0; point < 8; ++point)
        floor += glyphs::triangle(episode3::Brass.shaded(point % 2 ? 0.8f : 1))
                     .scaled(point % 2 ? 0.6f : 0.9f)
                     .tilted(90)
                     .at(0, 0.24f, 12.1f)
                     .yawed(45 * float(point));
    scene.decorate(floor, Spot(0, 0, DomeZ));

    // The dome's ring of green copper inside the wall, over the galleries' boards and the door.
    scene.decorate(ring(DomeRadius - 3.2f, DomeRadius - 2.4f, 1, copper(), 32).tilted(90).at(0, 25, 0),
                   Spot(0, 0, DomeZ));
    // The charts hang between the galleries and the far landing.
    int seed = 1;
    for (float heading : {-38.0f, 38.0f})
        scene.decorate(starChart(9, 8, seed++), Spot(inDome(heading, DomeRadius - 3.1f, 18)).facing(heading));
    // The models of the sky, before the charts and clear of the galleries' ends and the far landing.
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(armillary(), Spot(side * 17.5f, 0, DomeZ + 21).yawed(side * -30));
    }
}

/// The observatory: its door wound up by a handle, the floor's board, the galleries and the portal in the lantern.
void buildObservatory(Scene& scene, View& fork) {
    const Spot front = Spot(0, 0, DomeZ - DomeRadius);
    // The drum of slate, open to the sky under a cage of copper ribs, as the builders' observatories were, with a
    // drum tower on either side of its door.
    constexpr float Drum = 30, Gap = 10;
    Shape drum;
    // Slabs of slate set on end all round, with a gap for the door at the near side.
    constexpr int Slabs = 48;
    for (int k = 0; k < Slabs; ++k) {
        const float heading = 360.0f * float(k) / float(Slabs);
        if (std::abs(heading - 180) < Gap) continue;
        const float a = radians(heading);
        drum += box({2 * Pi * DomeRadius / float(Slabs) * 1.06f, Drum + float(k % 3), 2.5f},
                    theme().stone.shaded(k % 2 ? 0.94f : 1), 0.3f)
                    .yawed(heading)
                    .at((DomeRadius - 1.25f) * maths::sin(a), 0, (DomeRadius - 1.25f) * maths::cos(a));
    }
    drum += box({DoorWidth + 4, Drum - DoorHeight, 3}, theme().stone, 0.3f).at(0, DoorHeight, -DomeRadius + 1.2f) +
            ring(DomeRadius - 0.5f, DomeRadius + 1.5f, 2, copper(), 48).tilted(90).at(0, Drum + 2, 0) +
            // The lower hoop stops at the doorway's jambs, so that nothing crosses the way in.
            ring(DomeRadius - 0.5f, DomeRadius + 1.5f, 1.2f, copper(), 48, 280, 620).tilted(90).at(0, 8, 0) +
            ring(6, 8, 2, copper(), 24).tilted(90).at(0, Drum + DomeRadius * 0.72f, 0);
    for (int rib = 0; rib < 12; ++rib) {
        std::vector<Vec3> arc;
        for (int k = 0; k <= 8; ++k) {
            const float a = Pi / 2 * float(k) / 8, r = 7 + (DomeRadius - 7) * maths::cos(a);
            const float heading = 2 * Pi * (float(rib) + 0.5f) / 12;
            arc.push_back(
                {r * maths::sin(heading), Drum + 2 + DomeRadius * 0.7f * maths::sin(a), r * maths::cos(heading)});
        }
        drum += tube(arc, 0.6f, copper());
    }
    for (float side : {-1.0f, 1.0f})
        drum += episode3::drumTower(4.5f, 32).at(side * (DoorWidth / 2 + 7), 0, -DomeRadius - 2);
    scene.decorate(drum, Spot(0, 0, DomeZ));
    View& door = scene.view("camObsDoor", front.position + Vec3{0, 0, -22}, front.position + Vec3{0, 10, 0});
    scene.via("obsDoorZoom", 0, {0, 14, -10}, front.position);
    scene.via("obsDoorZoom", 1, front.position + Vec3{6, 12, -36}, front.position + Vec3{0, 10, 0});
    fork.zoomArea("obsDoorZoom", front.moved(0, DoorHeight / 2, -1), {DoorWidth + 2, DoorHeight, 3});
    Prop& empDoor = scene.place("empObsDoor", {}, front.moved(0, 0, -0.5f));
    empDoor.untouchable();
    Prop& leaf = empDoor.place("obsDoor",
                               box({DoorWidth, DoorHeight, 1}, theme().stone, 0.2f).at(0, DoorHeight / 2) +
                                   episode3::copperBand(DoorWidth).at(0, 6) + episode3::copperBand(DoorWidth).at(0, 14),
                               {});
    leaf.glides({0, DoorHeight - 1, 0}).untouchable();
    // The doorway's jambs stand in the door's plane, and the handle's socket is set in the left one: the handle, set
    // there, draws the door's bolt out along the door, and then rides up with it, clear of the socket.
    constexpr float Jamb = 1.6f, JambAt = DoorWidth / 2 + 0.1f + Jamb / 2;
    scene.decorate(box({Jamb, DoorHeight + 1, 2}, theme().trim, 0.2f).at(JambAt, (DoorHeight + 1) / 2).withMirror() +
                       episode3::copperBand(Jamb).at(JambAt, 4, -1.05f).withMirror(),
                   front);
    scene.place("obsHandlePlace", props::socket(polygon(4, 0.55f)), front.moved(-JambAt, 10, -1)).from(door);
    Prop& crank = leaf.place("empObsHandle", {}, Spot(-JambAt, 10, -0.85f));
    crank.from(door).untouchable();
    const float travel = crank.fingerTravel(1, {}, Vec3::right);
    // The bolt's grip stands before the socket's edge, and its bar runs along the door's face.
    crank
        .place("obsHandlePlaced",
               box({1.1f, 1.1f, 0.5f}, Accent, 0.15f).at(0, 0, -0.3f) +
                   box({2.6f, 0.5f, 0.3f}, copper(), 0.1f).at(1.3f, 0, -0.1f),
               {})
        .slides({travel, 0, 0})
        .from(door)
        .touch(0.4f);

    // Inside: the floor's middle, the galleries left and right, and the portal's column from the lantern.
    View& inside = scene.view("camObsInside", front.position + Vec3{0, 0, 6}, {0, 6, DomeZ});
    door.zoomArea("obsInsideZoom", front.moved(0, 10, 2), {DoorWidth, DoorHeight, 3});
    View& platform = scene.view("camPlatform1", {0, Gallery, DomeZ - 24}, {0, 4, DomeZ});
    inside.zoom("platform1Zoom");
    scene.decorate(box({16, Gallery, 8}, theme().stone, 0.3f).at(0, Gallery / 2, DomeZ - 26));

    // The floor's middle: a round dais with the board of two rings, which rises once it is lit.
    Prop& middle = scene.place("p2Holder", prism(16, 10, 1.5f, theme().trim, 0.2f), Spot(0, 0, DomeZ));
    middle.glides({0, MiddleRise, 0}).untouchable();
    scene.decorate(prism(16, 10.6f, 0.4f, theme().stone, 0.1f).at(0, -0.2f, DomeZ));
    scene.place("empObsP1", {}, Spot(0, 0, DomeZ)).untouchable();
    View& obsP1 = scene.view("camObsP1", Spot(0, 17, DomeZ - 13).lookingAt({0, 1, DomeZ}));
    platform.zoomArea("obsP1Zoom", Spot(0, 3, DomeZ), {18, 6, 18});
    Prop& frame1 = middle.place("obsP1Skeleton", {}, Spot(0, 1.6f, 0));
    frame1.untouchable();
    // Two rings of four, each switch joined to its neighbours round its ring and to the one across.
    floorBoard(frame1, "obsP1B", L::boards[1], obsP1, [](int i) {
        const float radius = i < 4 ? 2.6f : 5.4f, a = Pi / 2 - Pi / 2 * float(i % 4);
        return Vec2{radius * maths::cos(a), radius * maths::sin(a)};
    });
    middle
        .place("midReset", props::button(0.6f, glyphs::turnArrow(false, theme().panel).scaled(0.5f)).shape.tilted(90),
               Spot(0, 1.7f, -8))
        .slides({0, -0.15f, 0})
        .from(obsP1)
        .touch(0.3f);
    middle.place("empObsP1Reset", {}, Spot(0, 1.6f, -8)).untouchable();

    // The galleries to either side, with the bridges that run out of them to the risen middle. A bridge lies in its
    // gallery like a drawer, its deck level with the gallery's top, and stops just short of the middle's edge.
    constexpr float BridgeOut = DomeRadius - 21 - 10.4f;
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(box({14, Gallery, 26}, theme().stone, 0.3f).at(side * (DomeRadius - 12), Gallery / 2, DomeZ) +
                           episode3::copperBand(26).yawed(side * 90).at(side * (DomeRadius - 19) - side * 0.15f,
                                                                        Gallery - 2.5f, DomeZ),
                       {});
        const std::string which = side < 0 ? "Left" : "Right";
        Prop& bridge = scene.place("bridge" + which, box({8, 0.8f, 5}, theme().trim, 0.2f).at(side * 4, -0.4f, 0),
                                   Spot(side * (DomeRadius - 21), Gallery - 0.05f, DomeZ));
        bridge.glides({-side * BridgeOut, 0, 0}).untouchable();
        // A shutter of slate keeps the gallery's board out of sight until the bridge is out, and then sinks into the
        // gallery.
        scene
            .place(side < 0 ? "hider1" : "hider2",
                   box({0.6f, 12.4f, 19}, theme().stone.shaded(0.9f), 0.2f).at(0, 6.2f) +
                       episode3::copperBand(19).yawed(90).at(-side * 0.35f, 9),
                   Spot(side * (DomeRadius - 9.6f), Gallery, DomeZ))
            .glides({0, -12.6f, 0})
            .untouchable();
    }
    platform.zoomArea("platform2Zoom", Spot(-(DomeRadius - 12), Gallery + 4, DomeZ), {12, 8, 20});
    platform.zoomArea("platform3Zoom", Spot(DomeRadius - 12, Gallery + 4, DomeZ), {12, 8, 20});
    // The boards of the galleries, on the dome's wall.
    scene.place("empObsP2", {}, Spot(-(DomeRadius - 10), Gallery, DomeZ)).untouchable();
    scene.place("empObsP3", {}, Spot(DomeRadius - 10, Gallery, DomeZ)).untouchable();
    const Spot wallL = Spot(-(DomeRadius - 6), Gallery, DomeZ).facing(west);
    const Spot wallR = Spot(DomeRadius - 6, Gallery, DomeZ).facing(east);
    View& obsP2 = scene.view("camObsP2", wallL.moved(0, 12, -13).lookingAt(wallL.moved(0, 7, 0).position));
    View& obsP3 = scene.view("camObsP3", wallR.moved(0, 12, -13).lookingAt(wallR.moved(0, 7, 0).position));
    Prop& p3Holder =
        scene.place("p3Holder", box({12.4f, 9, 0.8f}, theme().panel, 0.1f).at(0, 0, 0.4f), wallL.moved(0, 7, 0));
    p3Holder.untouchable();
    Prop& frame2 = p3Holder.place("obsP2Skeleton", {}, Spot(0, 0, -0.1f));
    frame2.untouchable();
    wallBoard(frame2, "obsP2B", L::boards[2], obsP2, [](int i) {
        // The chain runs along the top and back along the middle; the ninth below, between the fifth and sixth.
        // They stand far enough apart for the brass between two neighbours to be seen.
        if (i == 8) return Vec2{2.1f, -3.2f};
        const float x = i < 4 ? -4.2f + 2.8f * float(i) : 4.2f - 2.8f * float(i - 4);
        return Vec2{x, i < 4 ? 3.0f : 0.0f};
    });
    Prop& frame3 =
        scene.place("obsP3Skeleton", box({11, 9, 0.8f}, theme().panel, 0.1f).at(0, 0, 0.4f), wallR.moved(0, 7, 0));
    frame3.untouchable();
    wallBoard(frame3, "obsP3B", L::boards[3], obsP3, [](int i) {
        const float a = Pi / 2 - 2 * Pi / 8 * float(i);
        return Vec2{3.3f * maths::cos(a), 3.3f * maths::sin(a)};
    });
    for (const auto& [holderName, resetName, wall, view, riser, item, pickup, kind] :
         {std::tuple{"buttonLeftHolder", "leftResetButton", wallL, &obsP2, "keyRiserLeft", "item_key2", "KeyItem",
                     L::Items::Key1},
          std::tuple{"buttonRightHolder", "rightResetButton", wallR, &obsP3, "keyRiserRight", "item_portalKey",
                     "portalKeyPickupArea", L::Items::PortalKey}}) {
        // The reset button sinks with its ledge once the board is lit, and the key rises from the ledge beside it.
        Prop& ledge =
            scene.place(holderName, box({4, 1, 3}, theme().trim, 0.1f).at(0, -0.5f), wall.moved(6.5f, 3, -1.5f));
        ledge.glides({0, -1.2f, 0}).untouchable();
        ledge
            .place(resetName,
                   props::button(0.5f, glyphs::turnArrow(false, theme().panel).scaled(0.45f)).shape.tilted(90),
                   Spot(0, 0.05f, 0))
            .slides({0, -0.12f, 0})
            .from(*view)
            .touch(0.3f);
        Prop& rising = scene.place(riser, prism(8, 0.9f, 3, copper(), 0.1f).at(0, -3), wall.moved(-6.5f, 3, -1.5f));
        rising.glides({0, 3, 0}).untouchable();
        if (kind == L::Items::Key1)
            rising.place(item, props::key(polygon(4, 0.5f)), Spot(0, 0.6f, 0).tilted(90))
                .item(L::itemKinds[kind])
                .untouchable();
        else
            rising.place(item, props::portalKey(), Spot(0, 0.6f, 0).tilted(90)).item(L::itemKinds[kind]).untouchable();
        rising.place(pickup, {}, Spot(0, 1, 0)).from(*view).touch({3, 3, 3});
    }

    // Over the far side the lantern, from which the portal comes down on its column, and the last bridge to it.
    const float portalZ = DomeZ + 30;
    View& small = scene.view("camPortalSmall", {0, MiddleRise + 1.5f, DomeZ + 4}, {0, MiddleRise + 8, portalZ});
    scene.via("camPortalSmallAction", {6, MiddleRise + 14, DomeZ - 4}, {0, MiddleRise + 8, portalZ});
    platform.zoomArea("portal2Zoom", Spot(0, 10, portalZ - 6), {16, 14, 4});
    View& look = scene.view("camPortalLook", {0, Gallery, portalZ - 18}, {0, Gallery + 9, portalZ});
    small.zoomArea("portal2ZoomFromSmall", Spot(0, Gallery + 3, portalZ - 12), {10, 8, 4});
    scene.decorate(box({26, Gallery, 16}, theme().stone, 0.3f).at(0, Gallery / 2, portalZ + 2));
    // The last bridge runs out of the far landing, as the galleries' do, to the risen middle.
    scene
        .place("bridgeMid", box({5, 0.8f, 14}, theme().trim, 0.2f).at(0, -0.4f, 0),
               Spot(0, Gallery - 0.05f, portalZ + 1.5f))
        .glides({0, 0, -(portalZ + 1.5f - 7 - (DomeZ + 10.4f))})
        .untouchable();
    // The key's post stands on the floor by the bridge's way, clear of where the portal's dais comes down, with the
    // socket in its face; the key turns before the socket, clear of its hollow.
    const Vec3 keyPost{-4.6f, 0, DomeZ + 17};
    scene.decorate(episode3::column(MiddleRise + 9, 2.4f), Spot(keyPost));
    scene.decorate(box({2.2f, 2.2f, 0.5f}, theme().trim, 0.1f), Spot(keyPost + Vec3{0, MiddleRise + 7, -1.1f}));
    scene.place("leftTopPlacement", props::socket(polygon(4, 0.7f)), Spot(keyPost + Vec3{0, MiddleRise + 7, -1.35f}))
        .from(small);
    scene
        .place("keyPlacedLeftTop", props::key(polygon(4, 0.5f)).shape,
               Spot(keyPost + Vec3{0, MiddleRise + 7, -1.35f - 0.55f}))
        .swings(90, Vec3::forward)
        .untouchable();
    constexpr float PortalRaised = 30;
    Prop& column = scene.place(
        "portalDowner", prism(8, 3, 2, copper(), 0.1f).at(0, -2) + prism(8, 2.2f, 40, theme().stone, 0.1f).at(0, 40),
        Spot(0, Gallery + PortalRaised, portalZ + 2));
    column.glides({0, -PortalRaised, 0}).untouchable();
    column.place("portalZoom", {}, Spot(0, 10, 0)).untouchable();
    Prop& gate = episode3::portalRingOn(column, look, Spot(0, 0, 0), {.through = "camPortalFinish"});
    // Touched where it is drawn, so that the key before it answers for itself once it is in.
    gate.place("portalKeyPlace", props::closeSocket(polygon(6, 1.1f)), Spot(5, episode3::PortalDais + 1, -6).tilted(40))
        .from(look);
    Prop& placed =
        gate.place("portalKeyPlaced", props::portalKey().shape, Spot(5, episode3::PortalDais + 1.2f, -6.3f).tilted(40));
    // Once it is in, the key is part of the portal: a tap on it goes through, as one on the ring does.
    placed.from(look).touchShape().forwardsTo("portalGate");
    // A coil of rope tied to the key's bow: the builders' way of hanging it, taken off by a tap on it,
    // on the bow's side towards the middle of the screen, where the narrowest screen still shows it.
    placed
        .place("item_Rope",
               solids::ring(0.5f, 0.75f, 0.3f, theme().wood.shaded(1.4f), 16).tilted(90) +
                   solids::ring(0.45f, 0.7f, 0.3f, theme().wood.shaded(1.2f), 16).tilted(90).at(0, 0.25f),
               Spot(-1.2f, -0.6f, -0.3f).tilted(-90))
        .item(L::itemKinds[L::Items::Rope])
        .untouchable()
        .from(look)
        .touchShape()
        .forwardsTo("portalKeyPlace");
    dressDome(scene);
    (void)fork;
}

/// By the right telescope's pier the cliff's edge, where a rock with an iron ring stands proud: the rope from the
/// telescope's mouth to the ring pulls it out when the telescope is swung hard, and the third note lies behind it.
void buildRock(Scene& scene) {
    const View& by = scene.destination("tele2Zoom");
    // A little to the right of the pier as one stands by it, and nearer.
    const Vec3 ahead = normalized(Vec3{PierX, 0, PierZ} - Vec3{by.eye().x, 0, by.eye().z}), left{-ahead.z, 0, ahead.x};
    const Spot rock = Spot(Vec3{by.eye().x, 3.5f, by.eye().z} + ahead * 21 - left * 6).seenFrom(by.eye());
    scene.decorate(nature::rock(7).scaled(2).at(0, -4, 4) + box({8, 9, 4}, theme().rock, 0.8f).at(0, -3.5f, 2.5f),
                   rock);
    Prop& pullout = scene.place("note3Pullout",
                                box({4.2f, 4.2f, 3}, theme().rock.shaded(1.1f), 0.6f).at(0, 0, 0.2f) +
                                    ring(0.4f, 0.7f, 0.2f, theme().metal.shaded(0.6f), 12).at(0, 0.6f, -1.5f),
                                rock.moved(0, 4.6f, -1));
    pullout.moves([](float value) {
        const float t = std::clamp(value * 1.6f, 0.0f, 1.0f);
        return Spot(0, -3 * t * t, -6 * t).tilted(-70 * t);
    });
    pullout.touch(0.2f);
    scene.place("note3", props::note(), rock.moved(0, 4, 1.2f)).from(by);
    scene.place("secretPlaceZoom", {}, rock.moved(0, 4.6f, -2)).from(by).touch({4, 4, 3});
    for (int k = 1; k <= 4; ++k) {
        const float a = 2 * Pi * float(k) / 4;
        scene.place("break" + std::to_string(k), box({1.2f, 1, 1.1f}, theme().rock, 0.3f), rock.moved(0, 4.6f, -1))
            .moves([a](float value) {
                const float t = std::min(value * 2, 1.0f);
                return Spot(4 * t * maths::cos(a), 2 * t - 6 * t * t, -3 * t);
            })
            .untouchable();
    }
    // Twelve lengths of rope, each for one twelfth of the telescope's swing, from its mouth to the ring.
    const Vec3 ring = rock.moved(0, 5.2f, -2.5f).position;
    for (int k = 0; k < 12; ++k) {
        const float value = (float(k) + 0.5f) / 12;
        const Vec3 mouth = Spot(PierX, TubeHeight, PierZ)
                               .facing(east)
                               .tilted(-TelescopeRise * value)
                               .moved(0, 0, TubeLength / 2)
                               .position;
        const Vec3 sag = (mouth + ring) / 2 + Vec3{0, -2.5f, 0};
        scene.place("placedSecret" + std::to_string(12 - k), tube({mouth, sag, ring}, 0.16f, theme().wood.shaded(1.3f)))
            .untouchable();
    }
}

/// What the bindings name and nothing shows, the last pots and the second note.
void buildRest(Scene& scene) {
    const View& fork = scene.destination("fork2Zoom");
    const View& left = scene.destination("tele1Zoom");
    // Left on the top of the left telescope's pier, by its trunnion.
    scene.place("note2", props::note(), Spot(-PierX + 2.6f, PierHeight + 0.9f, PierZ - 2.6f).yawed(-40).tilted(80))
        .from(left);
    // Clear of the way to the left telescope, whose mark it stood before.
    props::pot(scene, "pot2", Spot(-17, 0, -2)).from(fork);
    props::pot(scene, "pot3", Spot(20, 0, -4)).from(fork);
    props::pot(scene, "pot4", Spot(-PierX + 8, 0, PierZ - 14)).from(left);
    props::pot(scene, "pot5", Spot(PierX - 9, 0, PierZ - 16)).from(scene.destination("tele2Zoom"));
    props::pot(scene, "pot6", Spot(10, 0, 50)).from(fork);
    scene.via("camPortalKey", {0, 16, DomeZ + 8}, {0, 10, DomeZ + 30});
    scene.via("camObsP2Action", {-10, 20, DomeZ - 8}, {-30, 12, DomeZ});
    scene.via("camTele1", {-PierX + 12, 14, PierZ - 16}, {-PierX, TubeHeight, PierZ});
    scene.via("camTele2LookVia2", {PierX - 12, 14, PierZ - 16}, {PierX, TubeHeight, PierZ});
    scene.unseen({"Cylinder", "Cube", "Grid", "p4Holder", "obsP2Zoom", "obsP3Zoom"});
}

} // namespace

template <>
void buildLevelScene<57>() {
    Scene scene(57, Level57::bindings, Level57::zooms, starlight());
    buildLand(scene);
    View& fork1 = buildLanding(scene);
    View& fork2 = scene.view("camFork2", {0, 0, -14}, {0, 10, DomeZ});
    scene.destination("gateZoom");
    (void)fork1;
    buildTelescope(scene, fork2, {"1", -1}, {&L::camTele2View, &L::camTele2ViewUp}, 0);
    buildTelescope(scene, fork2, {"2", 1}, {&L::camTele1ViewDown, &L::camTele1View}, 2);
    buildSigns(scene);
    buildSundial(scene, fork2);
    buildObservatory(scene, fork2);
    buildRock(scene);
    buildRest(scene);
    scene.finish();
    for (const char* name : {"tele1Lens", "tele2Lens"}) {
        SceneObject& lens = scene[name].object();
        Material material{.shader = Shader::Unlit, .fog = 0};
        lens.add<MeshRenderer>(lensMesh(TubeRadius * 0.95f / lens.worldScale().x),
                               std::make_shared<Material>(material));
    }
}

} // namespace tolvane
