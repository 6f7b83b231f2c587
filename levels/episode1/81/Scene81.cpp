#include "levels/episode1/81/Level81.h"

#include "engine/math/Functions.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Nature.h"

#include <algorithm>

// Off the road, deep in a salt mine: the old builders' hidden workshop. White salt walls, teal veins of mineral and the
// builders' lanterns; three small halls, each with a cube on its plinth, a charge laid against a rock fall, and the
// portal at the far end of the gallery.
namespace tolvane {
namespace {

using namespace solids;

constexpr Color Salt = Color::hex(0xf1f0ea), SaltShade = Color::hex(0xcfd6d4), Vein = Color::hex(0x3fb8b0);
constexpr Color Lantern = Color::hex(0xffc36a);

Theme saltMine() {
    Theme colors = episode1::valley;
    colors.ground = Color::hex(0xd9d6cc);
    colors.path = Color::hex(0xe9e6dc);
    colors.rock = Color::hex(0xbfc4c0);
    colors.stone = Color::hex(0xe4dccb);
    colors.trim = Color::hex(0x6c5a4a);
    colors.panel = Color::hex(0x2c3a3e);
    colors.zenith = Color::hex(0x1d3236);
    colors.horizon = Color::hex(0x4f7f80);
    colors.sun = {0.32f, 0.4f, 0.4f};
    colors.skyLight = {0.42f, 0.55f, 0.55f};
    colors.groundLight = {0.55f, 0.5f, 0.42f};
    colors.sunDirection = {0.2f, 0.9f, -0.3f};
    colors.fogDensity = 0.006f;
    colors.clouds = 0;
    return colors;
}

/// A buttress of salt with a teal vein running up it and a lantern hung from an iron arm.
Shape saltPillar(float height, int seed) {
    Shape pillar =
        taperedBlock({6, height, 6}, 0.8f, Salt) + block({0.4f, height * 0.8f, 0.5f}, Vein).at(1.2f, 0, -2.9f);
    pillar += prism(6, 0.8f, 3 + float(seed % 3), shining(Vein)).at(-2, 0, -3).rolled(float(seed * 7 % 20) - 10);
    return pillar;
}

Shape lanternOnArm() {
    return rod({0, 0, 0}, {0, 0, -2.5f}, 0.15f, theme().metal) +
           buildings::lantern(Lantern).scaled(0.5f).at(0, -1.6f, -2.5f);
}

/// The mine's hall: a salt floor and walls from `from` to `to` along z, `width` wide.
void gallery(Scene& scene, Vec3 centre, float width, float depth, float heading, int seed, bool walls = true) {
    const Spot at = Spot(centre).facing(heading);
    Shape hall =
        box({width, 0.6f, depth}, Salt, 0.1f).at(0, -0.3f) + box({width + 6, 3, depth}, SaltShade, 0.4f).at(0, 34);
    if (walls)
        hall += block({3, 34, depth}, SaltShade).at(-width / 2 - 1.5f, 0) +
                block({3, 34, depth}, SaltShade).at(width / 2 + 1.5f, 0);
    for (float z = -depth / 2 + 6; walls && z < depth / 2; z += 16) {
        hall += saltPillar(30, seed + int(z)).at(-width / 2 + 1, 0, z) +
                saltPillar(30, seed + int(z) + 1).at(width / 2 - 1, 0, z);
        hall += lanternOnArm().yawed(90).at(-width / 2 + 2, 20, z) + lanternOnArm().yawed(-90).at(width / 2 - 2, 20, z);
    }
    scene.decorate(hall, at);
}

struct Waypoint {
    int number;
    Vec2 cell;
};

/// Where each waypoint of a cube stands on its face, by grid cell from the lower left; S9b is number 21.
const std::vector<Waypoint> track1{{0, {0, 0}},  {1, {0, 2}},  {2, {1, 2}},  {3, {1, 3}},  {4, {0, 3}},  {5, {0, 5}},
                                   {6, {1, 5}},  {7, {2, 3}},  {8, {2, 5}},  {9, {3, 5}},  {10, {4, 5}}, {11, {5, 5}},
                                   {12, {3, 4}}, {13, {3, 2}}, {14, {5, 2}}, {15, {5, 1}}, {16, {5, 0}}, {17, {3, 1}}};
const std::vector<Waypoint> track2{{0, {0, 0}},  {1, {0, 1}},  {2, {2, 1}},  {3, {2, 0}},  {4, {4, 0}},
                                   {5, {5, 0}},  {6, {5, 3}},  {7, {4, 3}},  {8, {4, 2}},  {9, {2, 2}},
                                   {10, {0, 2}}, {11, {0, 3}}, {12, {2, 4}}, {13, {4, 4}}, {14, {5, 4}},
                                   {15, {5, 5}}, {16, {4, 5}}, {17, {2, 5}}, {18, {0, 5}}, {19, {0, 4}}};
const std::vector<Waypoint> track3{{0, {0, 0}},  {1, {0, 2}},  {2, {2, 2}},  {3, {3, 2}},  {4, {3, 1}},  {5, {4, 1}},
                                   {6, {4, 0}},  {7, {2, 4}},  {8, {4, 4}},  {9, {4, 6}},  {21, {3, 6}}, {10, {1, 6}},
                                   {11, {1, 5}}, {12, {0, 5}}, {13, {6, 4}}, {14, {6, 2}}, {15, {6, 1}}, {16, {6, 0}},
                                   {17, {5, 2}}, {18, {5, 3}}, {19, {4, 3}}, {20, {3, 3}}};

struct Face {
    const std::vector<Waypoint>& cells;
    const std::vector<std::vector<int>>& segments;
    const std::array<int, 4>& solution;
    int columns;
    float pitch;
    std::string_view prefix;
};

/// The cube's face, in the frame of the cube's centre, where the track's cell lies.
Vec3 onFace(const Face& face, int number, float depth) {
    for (const Waypoint& point : face.cells)
        if (point.number == number) {
            const float span = face.pitch * float(face.columns - 1);
            return {point.cell.x * face.pitch - span / 2, point.cell.y * face.pitch - span / 2 + 0.6f, depth};
        }
    throw std::logic_error("a waypoint has no cell");
}

std::string waypointName(const Face& face, int number) {
    return number == 21 ? std::string(face.prefix) + "9b" : numbered(face.prefix, number);
}

/// The button shapes: a round stone for the first, a three-sided one for the second.
Shape buttonSign(int button, Paint paint = theme().ink) {
    return button == 0 ? glyphs::dot(paint) : glyphs::triangle(paint);
}

/// The grooves of a track on the front of a cube, deeper on the main line than on the blind ways, and at every fork
/// the sign of the stone that sends the token on along the main line.
Shape grooves(const Face& face, float depth) {
    Shape cut;
    for (std::size_t k = 2; k < face.segments.size(); ++k) {
        std::vector<Vec2> line;
        for (int number : face.segments[k]) line.push_back(onFace(face, number, 0).xy());
        const bool main = k % 2 == 0;
        cut += stroke(line, main ? 0.34f : 0.22f, 0.08f, main ? shining(Vein) : theme().trim).at(0, 0, depth - 0.05f);
    }
    for (std::size_t j = 0; j < face.solution.size(); ++j) {
        const int fork = face.segments[2 * j].back();
        const Vec3 at = onFace(face, fork, depth - 0.1f);
        cut += buttonSign(face.solution[j], theme().trim).scaled(0.36f).at(at.x + 0.34f, at.y + 0.34f, at.z);
    }
    return cut;
}

/// Places the waypoints of a track in `holder`, turned each towards the way that the token leaves it by.
void placeWaypoints(Prop& holder, const Face& face, float depth, std::initializer_list<int> only = {}) {
    for (const Waypoint& point : face.cells) {
        if (only.size() && std::find(only.begin(), only.end(), point.number) == only.end()) continue;
        holder.place(waypointName(face, point.number), {}, Spot(onFace(face, point.number, depth)));
    }
}

Model token() {
    return Model(ball(0.28f, shining(Vein), 2) + ring(0.22f, 0.3f, 0.06f, theme().ink, 16).tilted(90));
}

Model cubeButton(int index) {
    return props::button(0.45f, buttonSign(index).scaled(0.4f), 16);
}

constexpr float CubeSize = 6, Half = CubeSize / 2;

/// A cube's view: it turns about the cube's centre, which `centre` marks.
View& cubeView(Scene& scene, std::string_view camera, Prop& centre) {
    const Spot at = centre.world();
    return scene.view(camera, at.moved(0, -View::EyeHeight + 1.5f, -9.5f).position, at.position);
}

// The first hall: the penta under the sand, the hall whose door is dragged up, and the cube of eight pieces that the
// penta gathers.
View& buildFirstHall(Scene& scene, View& right) {
    const Vec3 door{30, 0, 46};
    scene.decorate(block({50, 34, 4}, Salt).at(-30, 0) + block({50, 34, 4}, Salt).at(30, 0) +
                       block({10, 16, 4}, Salt).at(0, 18),
                   Spot(door));
    scene.place("temple1", buildings::wall(0.1f, 0.1f), Spot(door + Vec3{0, 0, 14})).untouchable();
    Prop& frame = scene.place("temple1DoorInBase", props::doorFrame(10, 18), Spot(door));
    frame.untouchable();
    Prop& leaf = scene.place("temple1DoorIn", props::door(10, 18), Spot(door + Vec3{0, 0, -0.2f}));
    View& atDoor = scene.view("camTemple1Door", door + Vec3{0, 0, -14}, door + Vec3{0, 8, 0});
    // The slab follows the finger down for as far as it must be pushed, and then sinks the rest of the way itself.
    leaf.from(atDoor).touch({10, 18, 2}, {0, 9, 0});
    leaf.slidesThenRuns({0, -17.6f, 0}, leaf.fingerTravel(0.5f, Spot(Vec3{0, 9, 0})), 0.75f);
    right.zoomArea("temple1DoorZoom", Spot(door + Vec3{0, 9, -1}), {12, 18, 2});
    atDoor.zoomArea("temple1Zoom", Spot(door + Vec3{0, 8, 1}), {10, 16, 2});

    // Inside: the plinth, the socket for the penta and the cube above it.
    const Vec3 plinth{30, 0, 72};
    View& hall = scene.view("camTemple1", door + Vec3{0, 0, 8}, plinth + Vec3{0, 9, 0});
    gallery(scene, {30, 0, 70}, 36, 44, north, 3);
    scene.decorate(block({8, 6, 8}, Salt) + box({9, 0.8f, 9}, theme().trim, 0.2f).at(0, 6), Spot(plinth));
    scene.place("pentaPlace", props::socket(polygon(5, 0.9f)), Spot(plinth + Vec3{0, 3.5f, -4.1f})).from(hall);
    Prop& base = scene.place("p1Base", {}, Spot(plinth + Vec3{0, 6.8f + Half, 0}));
    Prop& container = base.place("empP1", {});
    container.glides({0, 0.8f, 0});
    const Face face{track1, Level81::tracks[0], Level81::solutions[0], 6, 0.75f, "empP1S"};
    // Each eighth of the cube starts a little apart and gathers to its place; once solved, the pieces part again.
    for (int k = 0; k < 8; ++k) {
        const Vec3 corner{k % 2 ? Half / 2 : -Half / 2, (k / 2) % 2 ? Half / 2 : -Half / 2,
                          k / 4 ? Half / 2 : -Half / 2};
        Prop& gather = container.place(numbered("empP1Part", k + 1), {}, Spot(corner * 0.9f));
        gather.glides(-corner * 0.9f);
        Prop& piece = gather.place(numbered("p1Part", k + 1),
                                   Model(box({Half - 0.05f, Half - 0.05f, Half - 0.05f}, Salt, 0.15f).at(corner)));
        piece.glides(corner * 1.2f).untouchable();
        const Spot mark = Spot(corner * 1.001f + Vec3{0, 0, corner.z < 0 ? -Half / 2 : Half / 2});
        const Shape penta = slab(polygon(5, 0.5f), 0.1f, shining(Vein)).tilted(-90);
        if (k == 2) {
            piece.decorate(grooves(face, -Half));
            placeWaypoints(piece, face, -Half - 0.3f);
            piece.place("pentaPlaced1", penta, mark).untouchable();
            piece.place("pentaHold1", Model(ring(0.5f, 0.65f, 0.1f, theme().trim, 5).tilted(-90)), mark).untouchable();
        }
        if (k == 0 || k == 1 || k == 3) {
            const int n = k == 0 ? 2 : k == 1 ? 3 : 4;
            piece.place(numbered("pentaPlaced", n), penta, mark).untouchable();
            piece.place(numbered("pentaHold", n), Model(ring(0.5f, 0.65f, 0.1f, theme().trim, 5).tilted(-90)), mark)
                .untouchable();
        }
        if (k == 3) piece.place("p1Token", token(), Spot(onFace(face, 0, -Half - 0.3f))).untouchable();
    }
    Prop& centre = scene.place("empP1Center", {}, base.world());
    View& cube = cubeView(scene, "camP1", centre);
    Prop& part1 = scene["p1Part1"];
    Prop& part2 = scene["p1Part2"];
    part1.place("p1b1", cubeButton(0), Spot(Vec3{-1.4f, -Half + 0.6f, -Half - 0.3f})).from(cube);
    part2.place("p1b2", cubeButton(1), Spot(Vec3{1.4f, -Half + 0.6f, -Half - 0.3f})).from(cube);
    hall.zoomArea("p1Zoom", base.world(), {7, 7, 7});
    scene.via("camP1Action", plinth + Vec3{-12, 14, -10}, plinth + Vec3{0, 8, 0});

    // The hall's far door, which the cube opens.
    const Vec3 back{30, 0, 90};
    Prop& outBase = scene.place("temp1DoorOutBase", props::doorFrame(10, 18), Spot(back));
    outBase.untouchable();
    outBase.place("temp1DoorOut", props::door(10, 18), {0, 0, -0.2f}).glides({0, 16.5f, 0});
    hall.zoomArea("fork1Zoom", Spot(back + Vec3{0, 8, 1}), {10, 16, 2});
    return hall;
}

// The way in: the mine's first gallery, where two heaps of sand lie over a penta, and the turn to the right.
View& buildStart(Scene& scene) {
    View& start = scene.view("camMain", {0, 0, 0}, {0, 8, 40});
    gallery(scene, {12, 0, 18}, 64, 52, north, 1);
    scene.place("note1", props::note(), Spot(Vec3{-9, 4.2f, 24}).yawed(20)).from(start);
    scene.decorate(block({4, 4, 3}, SaltShade), Spot(Vec3{-9, 0, 24.5f}).yawed(20));
    props::pot(scene, "pot6", Spot(Vec3{5, 0, 21})).from(start);
    // The sand was swept over the penta's ledge: each heap goes at a tap.
    Prop& piles = scene.place("empSandPiles", {}, Spot(Vec3{-6, 0, 30}));
    piles.decorate(block({6, 2.2f, 4}, SaltShade));
    scene.place("item_penta", props::key(polygon(5, 1), glyphs::dot(theme().ink)), Spot(Vec3{-6, 2.8f, 30}).tilted(-70))
        .item(Level81::itemKinds[Level81::Items::Penta])
        .untouchable();
    scene.place("pentaPickup", {}, Spot(Vec3{-6, 3, 30})).from(start).touch({5, 4, 4});
    for (int k = 0; k < 2; ++k) {
        Prop& heap = piles.place(numbered("sand", k + 1),
                                 cone(9, 2.6f - 0.6f * float(k), 0.3f, 2.2f - 0.5f * float(k), theme().path),
                                 Spot(Vec3{0.3f * float(k), 2.2f + 0.4f * float(k), 0}));
        heap.glides({k ? 3.5f : -3.5f, -1.8f, 0}).untouchable();
    }
    View& right = scene.view("camRight", {30, 0, 18}, {30, 8, 46});
    scene.via("rightZoom", 0, Vec3{16, 12, 10}, Vec3{30, 8, 46});
    start.zoom("rightZoom", {8, 0, 34});
    return right;
}

void buildSecondHall(Scene& scene, View& fork1) {
    // Stepping stones over a cleft in the salt, three hops to the second hall.
    const Vec3 hops[] = {{30, 0, 128}, {12, 0, 150}, {-8, 0, 160}};
    scene.decorate(box({70, 1, 60}, Color::hex(0x1c2a2c), 0).at(0, -14), Spot(Vec3{10, 0, 145}));
    for (const Vec3& hop : hops) scene.decorate(nature::steppingStone(int(hop.x)).scaled(1.4f), Spot(hop));
    gallery(scene, {12, 0, 140}, 70, 60, north, 4, false);
    View& hop1 = scene.view("camHop1", hops[0], hops[1] + Vec3{0, 8, 0});
    scene.via("hop1Zoom", 0, Vec3{30, 12, 104}, hops[0] + Vec3{0, 8, 20});
    scene.via("hop1Zoom", 1, Vec3{30, 12, 116}, hops[0] + Vec3{0, 8, 20});
    fork1.zoom("hop1Zoom", hops[0]);
    View& hop2 = scene.view("camHop2", hops[1], hops[2] + Vec3{0, 8, 0});
    scene.via("hop2Zoom", 0, Vec3{21, 14, 139}, hops[1] + Vec3{0, 8, 0});
    hop1.zoom("hop2Zoom", hops[1]);
    View& hop3 = scene.view("camHop3", hops[2], Vec3{-40, 8, 160});
    scene.via("hop3Zoom", 0, Vec3{2, 14, 155}, hops[2] + Vec3{0, 8, 0});
    hop2.zoom("hop3Zoom", hops[2]);

    // The second hall: its cube splits in two and gives up the hexagon.
    const Vec3 plinth{-44, 0, 160};
    View& hall = scene.view("camTemple2", {-26, 0, 160}, plinth + Vec3{0, 8, 0});
    scene.via("temple2Zoom", 0, Vec3{-16, 12, 160}, plinth + Vec3{0, 8, 0});
    hop3.zoom("temple2Zoom", {-24, 0, 160});
    // The hall stands square to the world: its door in from the east, its door out to the north.
    Prop& temple = scene.place("temple2", {}, Spot(plinth + Vec3{4, 0, 0}));
    temple.decorate(block({3, 30, 15}, Salt).at(20, 0, -12.5f) + block({3, 30, 15}, Salt).at(20, 0, 12.5f) +
                    block({3, 10, 10}, Salt).at(20, 20, 0) + block({13, 30, 3}, Salt).at(-15.5f, 0, 20) +
                    block({21, 30, 3}, Salt).at(11.5f, 0, 20) + block({10, 12, 3}, Salt).at(-4, 18, 20) +
                    block({44, 30, 3}, Salt).at(0, 0, -20) + block({3, 30, 40}, Salt).at(-22, 0, 0) +
                    box({44, 3, 44}, SaltShade, 0.4f).at(0, 30, 0) + saltPillar(28, 2).at(-18, 0, -16) +
                    lanternOnArm().yawed(90).at(-20, 18, 8) + lanternOnArm().yawed(90).at(-20, 18, -8));
    scene.decorate(block({8, 6, 8}, Salt) + box({9, 0.8f, 9}, theme().trim, 0.2f).at(0, 6), Spot(plinth));
    Prop& base = scene.place("p2Base", {}, Spot(plinth + Vec3{0, 6.8f + Half, 0}).facing(west));
    base.place("item_hex", props::key(polygon(6, 1), glyphs::dot(theme().ink)), Spot(Vec3{0, -1.5f, 0}).tilted(-90))
        .from(hall)
        .item(Level81::itemKinds[Level81::Items::Hex])
        .glides({0, 3.2f, 0});
    Prop& container = base.place("empP2", {});
    container.glides({0, 0.8f, 0});
    const Face face{track2, Level81::tracks[1], Level81::solutions[1], 6, 0.75f, "empP2S"};
    Prop& half1 = container.place("p2CubeAnim1", box({CubeSize, CubeSize, Half}, Salt, 0.15f).at(0, 0, Half / 2));
    half1.glides({0, 7.5f, 0}).untouchable();
    Prop& half2 = container.place("p2CubeAnim2", box({CubeSize, CubeSize, Half}, Salt, 0.15f).at(0, 0, -Half / 2));
    half2.glides({0, -6.2f, 0}).untouchable();
    half2.decorate(grooves(face, -Half));
    placeWaypoints(half2, face, -Half - 0.3f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    placeWaypoints(half1, face, -Half - 0.3f, {19});
    half1.place("p2Token", token(), Spot(onFace(face, 0, -Half - 0.3f))).untouchable();
    Prop& centre = base.place("empP2Center", {});
    View& cube = cubeView(scene, "camP2", centre);
    half2.place("p2b1", cubeButton(0), Spot(Vec3{-1.4f, -Half + 0.6f, -Half - 0.3f})).from(cube);
    half2.place("p2b2", cubeButton(1), Spot(Vec3{1.4f, -Half + 0.6f, -Half - 0.3f})).from(cube);
    hall.zoomArea("p2Zoom", base.world(), {7, 7, 7});
    scene.view("camP2Action", plinth + Vec3{19, 0, 5}, plinth + Vec3{0, 9, 0});

    const Vec3 out{-44, 0, 182};
    Prop& door = temple.place("temple2DoorOut", props::door(10, 18), Spot(Vec3{-4, 0, 20}));
    door.glides({0, 16.5f, 0}).untouchable();
    (void)out;
    hall.zoomArea("fork2Zoom", Spot(Vec3{-44, 8, 167}), {10, 16, 3});
    props::pot(scene, "pot7", Spot(plinth + Vec3{6, 0, -12})).from(hall);
}

void buildRocks(Scene& scene, View& fork1) {
    const Vec3 pile{48, 0, 126};
    View& rocks = scene.view("camRocks", {37, 0, 108}, pile + Vec3{0, 5, 0});
    fork1.zoom("rocksZoom", {39, 0, 118});
    scene.decorate(block({4, 30, 30}, Salt) + saltPillar(26, 5).at(-2, 0, 9), Spot(pile + Vec3{14, 0, 0}));
    // The charge lies at the foot of the fall, its cord run out to where it is lit.
    const Vec3 charge = pile + Vec3{-5, 0, -3};
    scene
        .place("dynamite",
               rod({-0.9f, 0, 0}, {0.9f, 0, 0}, 0.5f, Color::hex(0xa83a2a), 8) +
                   rod({-0.9f, 0.9f, 0}, {0.9f, 0.9f, 0}, 0.5f, Color::hex(0xa83a2a), 8),
               Spot(charge + Vec3{0, 0.5f, 0}))
        .untouchable();
    const std::vector<Vec3> cord{{0, 0.2f, 0}, {-1, 2, -0.5f}, {-2, 4, 0.5f}, {-3, 5.7f, -0.3f}};
    scene.place("TNTLine", tube(cord, 0.15f, theme().trim), Spot(charge + Vec3{-0.5f, 0, 0})).untouchable();
    Prop& burning = scene.place("empTNTLine", {}, Spot(charge + Vec3{-0.5f, 0, 0}));
    burning.moves([cord](float t) {
        const float at = (1 - t) * float(cord.size() - 1);
        const int k = std::min(int(at), int(cord.size()) - 2);
        const float f = at - float(k);
        return Spot(cord[std::size_t(k)] * (1 - f) + cord[std::size_t(k + 1)] * f);
    });
    scene.attach("PParticlesLaserHit", {}, Spot(charge + Vec3{-3.5f, 5.9f, -0.3f}))
        .object()
        .add<ParticleSystem>(effects::sparks(Lantern));
    scene.decorate(block({1.6f, 5.4f, 1.6f}, theme().trim), Spot(charge + Vec3{-3.5f, 0, -0.3f}));
    scene.place("ignite", Model(disc(0.9f, 0.3f, Accent).tilted(90)), Spot(charge + Vec3{-3.5f, 5.9f, -0.3f}))
        .from(rocks)
        .touch({3, 3, 3});
    scene.attach("TNTDust", {}, Spot(pile + Vec3{0, 3, 0})).object().add<ParticleSystem>(effects::steam(8, SaltShade));
    for (int k = 0; k < 20; ++k) {
        const float a = float(k) * 2.4f;
        const Vec3 at =
            pile + Vec3{maths::cos(a) * float(k % 5), 1 + float(k / 5) * 2.2f, maths::sin(a) * float(k % 5)};
        Prop& rock =
            scene.place(numbered("rock", k + 1), Model(nature::rock(k + 1, SaltShade).scaled(0.45f)), Spot(at));
        rock.glides({maths::cos(a) * 6 - 4, -at.y + 0.8f, maths::sin(a) * 10}).untouchable();
    }
    // Behind the fall a niche of the builders, with the third note on its sill.
    const Vec3 niche = pile + Vec3{8, 0, 0};
    scene.decorate(block({4, 14, 12}, Salt).at(0, 0, 0), Spot(niche + Vec3{4, 0, 0}));
    View& secret = scene.view("camSecret", pile + Vec3{-4, 0, 0}, niche + Vec3{0, 5, 0});
    // The blast sends the view back to the fork, and from there the cleared fall leads on.
    fork1.zoomArea("secretZoom", Spot(pile + Vec3{0, 5, 0}), {8, 9, 6});
    Prop& note = scene.place("note3", props::note(), Spot(niche + Vec3{0, 1, 0}));
    note.glides({0, 3.5f, 0}).from(secret);
}

void buildThirdHall(Scene& scene, View& fork3) {
    const Vec3 door{-70, 0, 224};
    View& atDoor = scene.view("camTemple3Door", {-56, 0, 224}, door + Vec3{0, 8, 0});
    scene.via("temple3DoorZoom", 0, Vec3{-40, 12, 214}, door + Vec3{0, 8, 0});
    scene.via("temple3DoorZoom", 1, Vec3{-48, 12, 222}, door + Vec3{0, 8, 0});
    fork3.zoom("temple3DoorZoom", {-50, 0, 223});
    Prop& temple = scene.place("temple3", {}, Spot(door).facing(west));
    temple.decorate(block({40, 26, 4}, Salt).at(-25, 0) + block({40, 26, 4}, Salt).at(25, 0) +
                    block({12, 8, 4}, Salt).at(0, 18));
    Prop& frame = temple.place("temple3DoorInBase", props::doorFrame(10, 18), {});
    frame.untouchable();
    Prop& leaf = frame.place("temple3DoorIn", props::door(10, 18), {0, 0, -0.2f});
    leaf.from(atDoor).touch({10, 18, 2}, {0, 9, 0});
    leaf.slidesThenRuns({0, -17.6f, 0}, leaf.fingerTravel(0.5f, Spot(Vec3{0, 9, 0})), 0.75f);
    atDoor.zoomArea("temple3Zoom", Spot(door + Vec3{-1, 8, 0}).facing(west), {10, 16, 2});
    gallery(scene, {-92, 0, 224}, 30, 40, west, 6);

    const Vec3 niche{-104, 0, 224};
    View& hall = scene.view("camTemple3", {-80, 0, 224}, niche + Vec3{0, 8, 0});
    scene.decorate(block({6, 20, 14}, Salt).at(-4, 0) + box({1, 0.8f, 12}, theme().trim, 0.2f).at(0, 6), Spot(niche));
    // The niche is shut by two leaves, the halves of a hexagon between them.
    const Spot leaves = Spot(niche + Vec3{1.5f, 9.5f, 0}).facing(west);
    Prop& door1 = scene.place("p3Door1", box({4, 7, 0.6f}, SaltShade, 0.1f).at(-2, 0), leaves);
    door1.glides({-4.5f, 0, 0}).untouchable();
    Prop& door2 = scene.place("p3Door2", box({4, 7, 0.6f}, SaltShade, 0.1f).at(2, 0), leaves);
    door2.glides({4.5f, 0, 0}).untouchable();
    const Shape half = slab(polygon(6, 1.1f), 0.2f, shining(Vein)).tilted(-90);
    door1.place("hexPlaced1", half.at(0, 0, -0.4f), {}).untouchable();
    door2.place("hexPlaced2", ring(0.9f, 1.2f, 0.2f, theme().trim, 6).tilted(-90).at(0, 0, -0.4f), {}).untouchable();
    View& lock = scene.view("camHexPlace", niche + Vec3{12, -View::EyeHeight + 9.5f, 0}, niche + Vec3{0, 9.5f, 0});
    scene.place("hexPlace", props::socket(polygon(6, 1.3f)), leaves.moved(0, 0, -0.5f)).from(lock);
    hall.zoomArea("p3Zoom", Spot(niche + Vec3{2, 9.5f, 0}), {4, 8, 10});

    Prop& rim =
        scene.place("p3Rim", Model(box({2, 8, 9}, theme().trim, 0.2f)), Spot(niche + Vec3{1, 5.5f, 0}).facing(west));
    rim.untouchable();
    Prop& base = scene.place("p3Base", {}, Spot(niche + Vec3{-2, 9.5f, 0}).facing(west));
    base.glides({0, 0, -4});
    Prop& container = base.place("empP3", {});
    container.glides({0, 0.6f, 0});
    container.place("p3Cube", {}).untouchable();
    Prop& body = container.place("p3CubeAnim1", box({CubeSize, CubeSize, CubeSize}, Salt, 0.2f));
    body.glides({0, -1.2f, 0}).untouchable();
    const Face face{track3, Level81::tracks[2], Level81::solutions[2], 7, 0.62f, "empP3S"};
    body.decorate(grooves(face, -Half));
    std::initializer_list<int> onBody{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    placeWaypoints(body, face, -Half - 0.3f, onBody);
    Prop& lid =
        body.place("p3CubeAnim2", box({CubeSize, 0.6f, CubeSize}, SaltShade, 0.1f), Spot(Vec3{0, Half + 0.3f, 0}));
    lid.swings(-110, Vec3::right, {0, 0, Half}).untouchable();
    placeWaypoints(lid, face, -Half - 0.3f, {20});
    body.place("p3Token", token(), Spot(onFace(face, 0, -Half - 0.3f))).untouchable();
    Prop& centre = scene.place("empP3Center", {}, base.world().moved(0, 0, -4));
    View& cube = cubeView(scene, "camP3", centre);
    body.place("p3b1", cubeButton(0), Spot(Vec3{-1.4f, -Half + 0.6f, -Half - 0.3f})).from(cube);
    body.place("p3b2", cubeButton(1), Spot(Vec3{1.4f, -Half + 0.6f, -Half - 0.3f})).from(cube);
    body.place("item_portalKey", props::portalKey(), Spot(Vec3{0, Half - 0.4f, 0}).tilted(-30))
        .from(cube)
        .alsoFrom(hall)
        .item(Level81::itemKinds[Level81::Items::PortalKey]);
    // A builder's offering stand of three salt blocks, whole, with the second note laid on the middle one.
    Prop& stand = scene.place("pot9", {}, Spot(niche + Vec3{12, 0, 3}).facing(east));
    stand.untouchable();
    for (int k = 0; k < 3; ++k)
        stand
            .place(numbered("pot9_", k + 1), Model(block({2.2f, 2.4f + float(k % 2) * 1.2f, 2.2f}, SaltShade)),
                   Spot(Vec3{float(k - 1) * 2.4f, 0, 0}))
            .untouchable();
    scene["pot9_2"].place("note2", props::note(), Spot(Vec3{0, 3.7f, 0}).tilted(80)).from(hall);
}

void buildPortal(Scene& scene, View& fork3) {
    const Vec3 ring{-20, 0, 250};
    View& end = scene.view("camPortal", {-28, 0, 228}, ring + Vec3{0, 10, 0});
    fork3.zoom("portalZoom", {-28, 0, 228});
    gallery(scene, {-22, 0, 238}, 30, 36, north, 7);
    episode1::portalRing(end, Spot(ring), {.socket = "portalKeyHit", .placedKey = "portalKeyPlaced"});
}

void buildLevelSceneBody(Scene& scene) {
    View& right = buildStart(scene);
    View& hall1 = buildFirstHall(scene, right);
    View& fork1 = scene.view("camFork1", {30, 0, 98}, {30, 8, 130});
    (void)hall1;
    buildRocks(scene, fork1);
    buildSecondHall(scene, fork1);
    View& fork2 = scene.view("camFork2", {-44, 0, 190}, {-44, 8, 220});
    View& fork3 = scene.view("camFork3", {-36, 0, 214}, {-42, 8, 240});
    fork2.zoom("fork3Zoom", {-36, 0, 214});
    buildThirdHall(scene, fork3);
    buildPortal(scene, fork3);
    scene.unseen({"ico", "bezier", "BezierCurve", "CubeUVTest1", "paths"});
}

} // namespace

template <>
void buildLevelScene<81>() {
    Scene scene(81, Level81::bindings, Level81::zooms, saltMine());
    buildLevelSceneBody(scene);
    scene.finish();
}

} // namespace tolvane
