#include "levels/episode1/81/Level81.h"

#include "engine/io/Picture.h"
#include "engine/math/Functions.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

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
    // The mine is lit by the builders' lanterns: the salt takes their amber where it faces them, and the depths of the
    // galleries sink into a warm dusk rather than a grey haze.
    colors.zenith = Color::hex(0x241a14);
    colors.horizon = Color::hex(0x5e4632);
    colors.sun = {0.62f, 0.48f, 0.3f};
    colors.skyLight = {0.36f, 0.4f, 0.42f};
    colors.groundLight = {0.5f, 0.42f, 0.32f};
    colors.sunDirection = {0.62f, 0.55f, -0.56f};
    colors.fogDensity = 0.0045f;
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
    // The salt was laid down in beds, and the walls show them.
    scene.decorate(layered(hall, 2.6f, seed), at);
}

/// A wall hanging, seen from the hall's middle: `side` -1 on the wall to the left of the way in, 1 to the right.
Shape onSideWall(const Shape& hanging, float side) {
    return hanging.yawed(side < 0 ? 90.0f : -90.0f);
}

/// A lantern hung from the vault on a chain, its glow `drop` below the vault at `height`.
Shape hangingLantern(float height, float drop) {
    return rod({0, height, 0}, {0, height - drop + 3.2f, 0}, 0.08f, theme().metal) +
           buildings::lantern(Lantern).scaled(0.8f).at(0, height - drop, 0);
}

/// The miners' wagon, heaped with salt, on its rails.
Shape saltWagon() {
    Shape wagon = taperedBlock({6, 3.4f, 4}, 1.15f, theme().wood, 0.2f).at(0, 1.2f) +
                  box({6.8f, 0.4f, 4.8f}, theme().metal, 0.1f).at(0, 4.7f);
    for (float x : {-2.0f, 2.0f})
        for (float z : {-2.2f, 2.2f}) wagon += disc(0.9f, 0.4f, theme().metal, 10).yawed(90).at(x, 0.9f, z);
    for (int k = 0; k < 5; ++k)
        wagon += nature::rock(30 + k, k % 2 ? Salt : SaltShade)
                     .scaled(0.28f)
                     .at(float(k - 2) * 1.1f, 4.6f, float(k % 2) - 0.5f);
    return wagon;
}

// Each of the three halls has a character of its own: the first is the builders' lantern-lit workroom, the second a
// grotto where the teal mineral grows in crystals round a brine pool, the third a shrine of carved salt.

/// The first hall's workroom: benches with the builders' jars along the walls, their hangings, a carpet to the cube
/// and lanterns hung over it.
Shape lanternHallDressing(Vec3 centre, float width, float depth) {
    Shape room = dressing::runner(5, 16, theme().trim).at(centre.x, 0.02f, centre.z - depth / 2 + 4);
    for (float side : {-1.0f, 1.0f}) {
        const float wall = centre.x + side * width / 2;
        for (float z : {-12.0f, 10.0f})
            room += onSideWall(episode1::banner(5, 14, z < 0 ? theme().trim : Color::hex(0x2c5e5a)), side)
                        .at(wall - side * 0.1f, 27, centre.z + z);
        room += onSideWall(episode1::stall(9, int(side + 2)), side).at(wall - side * 0.2f, 0, centre.z + 1);
        room += hangingLantern(34, 12).at(centre.x + side * 8, 0, centre.z - 8);
    }
    room += buildings::crate(3.5f).yawed(20).at(centre.x - width / 2 + 4, 0, centre.z + depth / 2 - 6) +
            buildings::barrel().at(centre.x + width / 2 - 4, 0, centre.z + depth / 2 - 7);
    return room;
}

/// The second hall's grotto: clusters of teal crystal at the foot of its walls and a still pool of brine.
Shape crystalGrottoDressing(Vec3 centre) {
    Shape grotto =
        landforms::water(12, 9, Color::hex(0x3b8f8a)).at(centre.x - 8, 0.06f, centre.z + 12) +
        ring(6.2f, 7.2f, 0.5f, SaltShade, 12).laidFlat().scaled({1, 1, 0.78f}).at(centre.x - 8, 0, centre.z + 12);
    const Vec3 clusters[] = {{-18, 0, -16}, {-18, 0, 15}, {-9, 0, -17}, {8, 0, -17}, {-19, 0, 2}, {6, 0, 17}};
    for (std::size_t k = 0; k < std::size(clusters); ++k)
        grotto += nature::crystalPile(int(k) + 3, Vein).scaled(0.9f + 0.15f * float(k % 3)).at(centre + clusters[k]);
    // Salt hangs from the vault in icicles, and the mineral breaks through the back wall behind the cube.
    for (int k = 0; k < 9; ++k)
        grotto += nature::crystal(0.5f + 0.15f * float(k % 3), 2.5f + 1.5f * float(k * 5 % 4), Salt)
                      .rolled(180)
                      .at(centre + Vec3{-16 + 4 * float(k % 5), 30, -14 + 3.5f * float(k)});
    for (int k = 0; k < 4; ++k)
        grotto += nature::crystalPile(k + 7, Vein)
                      .scaled(0.8f)
                      .rolled(75 + float(k) * 10)
                      .at(centre + Vec3{-21.5f, 13 + 5 * float(k % 2), -13 + 8.5f * float(k)});
    for (int k = 0; k < 5; ++k)
        grotto += nature::crystal(0.9f + 0.2f * float(k % 2), 7 + 2.5f * float(k % 3), Vein)
                      .rolled(float(k * 9 % 30) - 15)
                      .at(centre + Vec3{-20.5f, 0, -10 + 5.5f * float(k)});
    return grotto;
}

/// The third hall's shrine: a carpet to the shrine, and the builders' hangings between its pillars.
Shape shrineHallDressing(Vec3 centre, float width) {
    Shape hall = dressing::runner(5, 18, Color::hex(0x2c5e5a)).yawed(-90).at(centre.x + 14, 0.02f, centre.z);
    for (float side : {-1.0f, 1.0f})
        for (float x : {-6.0f, 8.0f})
            hall += episode1::banner(5, 16, theme().trim)
                        .yawed(side < 0 ? 0.0f : 180.0f)
                        .at(centre.x + x, 28, centre.z + side * (width / 2 - 0.1f));
    return hall;
}

/// The first gallery: the miners' rails along its left side, a wagon of salt on them, their stores, and the
/// mineral breaking through at the foot of the walls.
Shape gatewayGalleryDressing() {
    Shape gallery = buildings::rails({{-14, 0, -6}, {-14, 0, 20}, {-12, 0, 34}, {-6, 0, 44}}, 3.6f) +
                    saltWagon().yawed(4).at(-14, 0.8f, 10);
    gallery += buildings::crate(4).yawed(12).at(-17, 0, 30) + buildings::crate(3).yawed(-20).at(-17.5f, 4, 30) +
               buildings::barrel().at(40, 0, 6) + buildings::barrel().at(37, 0, 3);
    gallery += nature::crystalPile(2, Vein).at(41, 0, 30) + nature::crystalPile(5, Vein).scaled(0.7f).at(-17, 0, 40);
    // Lanterns hang from the shoring down the gallery, the nearest over the way in, and the mineral has broken through
    // the far wall beside the sealed arch in a seam of crystal.
    gallery += hangingLantern(32, 9).at(9, 0, 12) + hangingLantern(32, 11).at(-4, 0, 26) +
               hangingLantern(32, 10).at(20, 0, 40);
    for (int k = 0; k < 6; ++k)
        gallery += nature::crystal(0.7f + 0.2f * float(k % 3), 5 + 3.5f * float(k * 7 % 4), Vein)
                       .rolled(float(k * 11 % 40) - 20)
                       .at(8 + 1.8f * float(k), 0, 42.5f);
    gallery += nature::crystalPile(9, Vein).scaled(1.1f).at(14, 0, 40);
    // The builders' carpet turns off the miners' way towards their first hall, and lumps of fallen salt lie about.
    gallery += dressing::runner(5, 30, theme().trim).yawed(62).at(-2, 0.02f, 17);
    for (int k = 0; k < 4; ++k)
        gallery += nature::rock(40 + k, k % 2 ? Salt : SaltShade)
                       .scaled(0.16f + 0.06f * float(k % 2))
                       .at(-11 + 8 * float(k), 0, 15 + 4 * float(k % 3));
    // The miners shored the roof of their gallery with timber, before the builders' halls begin.
    for (float z : {-2.0f, 12.0f, 26.0f, 40.0f})
        gallery += box({64, 1.6f, 1.6f}, theme().wood, 0.2f).at(12, 32.2f, z) +
                   box({1.6f, 32, 1.6f}, theme().wood, 0.2f).at(-18.4f, 16, z) +
                   box({1.6f, 32, 1.6f}, theme().wood, 0.2f).at(42.4f, 16, z);
    return gallery;
}

/// The builders' gate round a hall's door: salt piers and a carved lintel, with a lantern to either side.
Shape builderGate() {
    Shape gate = episode1::gateway(13, 19).painted(Salt) + episode1::meanderBand(18, Vein).at(0, 20.8f, -2.7f);
    for (float x : {-11.5f, 11.5f})
        gate += rod({x, 15, 0}, {x, 15, -2.5f}, 0.15f, theme().metal) +
                buildings::lantern(Lantern).scaled(0.6f).at(x, 12.6f, -2.5f);
    return gate;
}

/// What stands before a hall's door, in the door's frame with the door at z = 0: the builders' carpet up to it, a
/// lantern on a post to either side of the slab, the mineral breaking out at the piers' feet and lumps of fallen salt.
Shape doorApproach(int seed) {
    Shape approach = dressing::runner(5, 14, theme().trim).at(0, 0.02f, -9.5f);
    for (float side : {-1.0f, 1.0f}) {
        approach += block({0.6f, 8, 0.6f}, theme().wood).at(side * 7.4f, 0, -3.6f) +
                    rod({side * 7.4f, 8, -3.6f}, {side * 6.4f, 8, -3.6f}, 0.12f, theme().metal) +
                    buildings::lantern(Lantern).scaled(0.45f).at(side * 6.4f, 6.2f, -3.6f);
        approach += nature::crystalPile(seed + int(side + 1), Vein).scaled(0.45f).at(side * 8.6f, 0, -2.6f);
    }
    for (int k = 0; k < 3; ++k)
        approach += nature::rock(seed * 3 + k, k % 2 ? Salt : SaltShade)
                        .scaled(0.12f + 0.04f * float(k % 2))
                        .at(-4.5f + 4.5f * float(k), 0, -7 - 3 * float(k % 2));
    return approach;
}

/// The mineral as the builders inlaid it in a door's slab of this height, about its middle: a band of their meanders
/// and a seam of teal running down from it.
Shape slabInlay(float height) {
    return episode1::meanderBand(7, Vein).at(0, height * 0.7f, -0.62f) +
           stroke({{-0.6f, height * 0.62f}, {0.4f, height * 0.45f}, {-0.3f, height * 0.28f}, {0.5f, height * 0.12f}},
                  0.3f, 0.08f, shining(Vein))
               .at(0, 0, -0.62f);
}

/// The builders' sign on the crossing's far wall, facing the viewer from the wall's face at z = -1.5: a stele with
/// their meanders, lanterns on arms to either side, and the mineral breaking out at its foot.
Shape crossingRelief() {
    Shape relief = episode1::stele(7, 16).painted(Salt).at(0, 0, -2.4f) +
                   episode1::meanderBand(5, Vein).at(0, 12, -3.2f) + episode1::meanderBand(5, Vein).at(0, 5, -3.2f);
    for (float x : {-9.0f, 9.0f})
        relief += rod({x, 17, -1.5f}, {x, 17, -4}, 0.15f, theme().metal) +
                  buildings::lantern(Lantern).scaled(0.6f).at(x, 14.6f, -4);
    relief += nature::crystalPile(11, Vein).scaled(0.8f).at(-14, 0, -5) +
              nature::crystalPile(12, Vein).scaled(0.6f).at(13, 0, -4);
    return relief;
}

/// The sealed arch at the end of the first gallery, where the old builders walled up a way on into the mine.
Shape sealedArch() {
    return episode1::gateway(12, 18).painted(Salt) + block({12, 18, 1}, SaltShade).at(0, 0, 0.5f) +
           episode1::banner(4, 12, theme().trim).at(-3.5f, 16, -0.1f) +
           episode1::banner(4, 12, Color::hex(0x2c5e5a)).at(3.5f, 16, -0.1f);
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
    // The first fork stands where the ball rests: its blind way goes nowhere, and is cut as a short dead groove beside
    // the ball, so that the fork is seen to be one.
    const Vec2 start = onFace(face, face.segments[1].front(), 0).xy();
    cut += stroke({start, start + Vec2{face.pitch * 0.6f, 0}}, 0.22f, 0.08f, theme().trim).at(0, 0, depth - 0.05f);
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
View& cubeView(Scene& scene, std::string_view camera, Prop& centre, float distance = 9.5f) {
    const Spot at = centre.world();
    return scene.view(camera, at.moved(0, -View::EyeHeight + 1.5f, -distance).position, at.position);
}

// The first hall: the penta under the sand, the hall whose door is dragged up, and the cube of eight pieces that the
// penta gathers.
View& buildFirstHall(Scene& scene, View& right) {
    const Vec3 door{30, 0, 46};
    scene.decorate(layered(block({50, 34, 4}, Salt).at(-30, 0) + block({50, 34, 4}, Salt).at(30, 0) +
                               block({10, 16, 4}, Salt).at(0, 18),
                           2.6f, 2),
                   Spot(door));
    scene.decorate(builderGate(), Spot(door + Vec3{0, 0, -0.4f}));
    scene.place("temple1", buildings::wall(0.1f, 0.1f), Spot(door + Vec3{0, 0, 14})).untouchable();
    Prop& frame = scene.place("temple1DoorInBase", props::doorFrame(10, 18), Spot(door));
    frame.untouchable();
    Prop& leaf = scene.place("temple1DoorIn", props::door(10, 18), Spot(door + Vec3{0, 0, -0.2f}));
    leaf.decorate(slabInlay(18));
    scene.decorate(doorApproach(3), Spot(door));
    View& atDoor = scene.view("camTemple1Door", door + Vec3{0, 0, -20}, door + Vec3{0, 9, 0});
    // The slab follows the finger down for as far as it must be pushed, and then sinks the rest of the way itself.
    leaf.from(atDoor).touch({10, 18, 2}, {0, 9, 0});
    leaf.slidesThenRuns({0, -17.6f, 0}, leaf.fingerTravel(0.5f, Spot(Vec3{0, 9, 0})), 0.75f);
    right.zoomArea("temple1DoorZoom", Spot(door + Vec3{0, 9, -1}), {12, 18, 2});
    atDoor.zoomArea("temple1Zoom", Spot(door + Vec3{0, 8, 1}), {10, 16, 2});

    // Inside: the plinth, the socket for the penta and the cube above it.
    const Vec3 plinth{30, 0, 72};
    View& hall = scene.view("camTemple1", door + Vec3{0, 0, 8}, plinth + Vec3{0, 9, 0});
    gallery(scene, {30, 0, 70}, 36, 44, north, 3);
    scene.decorate(lanternHallDressing({30, 0, 70}, 36, 44));
    scene.decorate(block({8, 6, 8}, Salt) + box({9, 0.8f, 9}, theme().trim, 0.2f).at(0, 6), Spot(plinth));
    scene.place("pentaPlace", props::socket(polygon(5, 0.9f)), Spot(plinth + Vec3{0, 3.5f, -4.1f})).from(hall);
    Prop& base = scene.place("p1Base", {}, Spot(plinth + Vec3{0, 6.8f + Half, 0}));
    Prop& container = base.place("empP1", {});
    container.glides({0, 0.8f, 0});
    const Face face{track1, Level81::tracks[0], Level81::solutions[0], 6, 0.75f, "empP1S"};
    // Each eighth of the cube starts a little apart and gathers to its place; once solved, the pieces part again.
    constexpr float Apart = 0.45f;
    for (int k = 0; k < 8; ++k) {
        const Vec3 corner{k % 2 ? Half / 2 : -Half / 2, (k / 2) % 2 ? Half / 2 : -Half / 2,
                          k / 4 ? Half / 2 : -Half / 2};
        Prop& gather = container.place(numbered("empP1Part", k + 1), {}, Spot(corner * Apart));
        gather.glides(-corner * Apart);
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
    // Its eight pieces wait apart, so it is seen from a step further back than the others.
    View& cube = cubeView(scene, "camP1", centre, 11.5f);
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
    scene.decorate(gatewayGalleryDressing());
    scene.decorate(sealedArch(), Spot(Vec3{-6, 0, 43.6f}));
    scene.place("note1", props::note(), Spot(Vec3{-9, 4.2f, 24}).yawed(20)).from(start);
    scene.decorate(block({4, 4, 3}, SaltShade), Spot(Vec3{-9, 0, 24.5f}).yawed(20));
    // Off the line from the start to the right-hand way's mark, which it would hide on a squarer screen.
    props::pot(scene, "pot6", Spot(Vec3{1.5f, 0, 21})).from(start);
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
    // The cleft has filled with brine, still and milky with salt, and the stones stand up out of it.
    scene.decorate(box({70, 1, 60}, Color::hex(0x1c2a2c), 0).at(0, -14), Spot(Vec3{10, 0, 145}));
    scene.decorate(landforms::water(60, 52, Color::hex(0x4f9e98)).at(10, 0.15f, 141));
    // Crystals of the mineral stand at the pool's edges, clear of the ways across it.
    const Vec2 shores[] = {{-16, 116}, {-2, 114}, {8, 117}, {40, 168}, {-18, 150}, {-6, 168}, {22, 168}};
    for (std::size_t k = 0; k < std::size(shores); ++k)
        scene.decorate(nature::crystal(0.7f + 0.1f * float(k % 3), 3 + 1.5f * float(k % 4), Vein)
                           .rolled(float(k * 13 % 40) - 20)
                           .at(shores[k].x, 0, shores[k].y));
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
    temple.decorate(layered(block({3, 30, 15}, Salt).at(20, 0, -12.5f) + block({3, 30, 15}, Salt).at(20, 0, 12.5f) +
                                block({3, 10, 10}, Salt).at(20, 20, 0) + block({13, 30, 3}, Salt).at(-15.5f, 0, 20) +
                                block({21, 30, 3}, Salt).at(11.5f, 0, 20) + block({10, 12, 3}, Salt).at(-4, 18, 20) +
                                block({44, 30, 3}, Salt).at(0, 0, -20) + block({3, 30, 40}, Salt).at(-22, 0, 0) +
                                box({44, 3, 44}, SaltShade, 0.4f).at(0, 30, 0) + saltPillar(28, 2).at(-18, 0, -16) +
                                lanternOnArm().yawed(90).at(-20, 18, 8) + lanternOnArm().yawed(90).at(-20, 18, -8),
                            2.6f, 5));
    scene.decorate(block({8, 6, 8}, Salt) + box({9, 0.8f, 9}, theme().trim, 0.2f).at(0, 6), Spot(plinth));
    scene.decorate(crystalGrottoDressing(plinth + Vec3{4, 0, 0}));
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

/// A stone of the rock fall, by pairs that mirror each other across the way to the niche: where it lies in the
/// heap (x, height, distance to the side) and where the blast lays it down (x, distance to the side).
struct FallenRock {
    Vec3 heaped;
    Vec2 landed;
};
const std::vector<FallenRock> fallenRocks = [] {
    const FallenRock half[] = {{{-3.3f, 0, 1.65f}, {-5.4f, 7.6f}},
                               {{-3.3f, 0, 4.95f}, {-3.4f, 15.7f}},
                               {{0, 0, 1.65f}, {3, 8.4f}},
                               {{0, 0, 4.95f}, {0, 16.2f}},
                               {{3.3f, 0, 1.65f}, {6.6f, 7.4f}},
                               {{3.3f, 0, 4.95f}, {11, 13.7f}},
                               {{-1.65f, 2.2f, 3.3f}, {-6.4f, 12.7f}},
                               {{1.65f, 2.2f, 3.3f}, {10, 10.5f}},
                               {{0, 2.2f, 1.2f}, {0.3f, 12.2f}},
                               {{0, 4.4f, 1.65f}, {4.5f, 16.4f}}};
    std::vector<FallenRock> rocks;
    for (const FallenRock& rock : half) rocks.insert(rocks.end(), {rock, rock});
    return rocks;
}();

/// The builders' niche behind the rock fall, in a frame that faces the viewer: an altar in a recess of the wall,
/// under a carved lintel, with a lantern hung inside.
Shape builderNiche() {
    Shape niche = block({16, 18, 4}, Salt).at(0, 0, 4) + block({4, 18, 4}, Salt).at(-5, 0, 1) +
                  block({4, 18, 4}, Salt).at(5, 0, 1) + block({6, 6, 4}, Salt).at(0, 12, 1) +
                  box({7.4f, 0.8f, 4.6f}, theme().trim, 0.2f).at(0, 11.6f, 0.8f) +
                  episode1::meanderBand(6, Vein).at(0, 14, -1.05f);
    niche +=
        block({5, 4.4f, 2.6f}, SaltShade).at(0, 0, 1.2f) + box({5.6f, 0.5f, 3}, theme().trim, 0.1f).at(0, 4.6f, 1.1f);
    niche += rod({0, 11.2f, 1.5f}, {0, 9.6f, 1.5f}, 0.08f, theme().metal) +
             buildings::lantern(Lantern).scaled(0.5f).at(0, 7.9f, 1.5f);
    return niche;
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
    scene.place("TNTLine", tube(cord, 0.18f, Color::hex(0xe2cf9c), 8), Spot(charge + Vec3{-0.5f, 0, 0})).untouchable();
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
    // The fall lies heaped in three courses before the niche, and the blast throws it to both sides of the way in,
    // the upper stones in an arc over the lower. Each stone is given where it lands so that no two pass through each
    // other on the way: the lower course clears out first and the stones above come down behind it.
    for (std::size_t k = 0; k < fallenRocks.size(); ++k) {
        const FallenRock& fall = fallenRocks[k];
        const float side = k % 2 ? 1.0f : -1.0f;
        const Vec3 from = pile + Vec3{fall.heaped.x, fall.heaped.y, side * fall.heaped.z};
        const Vec3 travel = Vec3{fall.landed.x - fall.heaped.x, -fall.heaped.y, side * (fall.landed.y - fall.heaped.z)};
        const float arc = fall.heaped.y * (1.5f / 2.2f);
        Prop& rock = scene.place(
            numbered("rock", int(k) + 1),
            Model(nature::rock(int(k) + 1, k % 3 ? SaltShade : Salt).scaled(0.3f).yawed(float(k) * 47)), Spot(from));
        // Each stone turns once over about its middle as it flies, and lands as it lay; the stones thrown to one side
        // all turn alike, so that neighbours in the heap do not swing into each other.
        const Vec3 middle{0, 1.3f, 0};
        rock.moves([travel, arc, side, middle](float t) {
            const float s = smoothStep(0, 1, t);
            const Quat turn = Quat::angleAxis(360 * s, normalized(Vec3{side, 0, 0.4f}));
            return Pose{travel * s + Vec3{0, arc * maths::sin(Pi * t), 0} + middle - turn * middle, turn};
        });
        rock.untouchable();
    }
    // Behind the fall a niche of the builders, lit by a lantern of its own, with the third note on its altar; the
    // blast rocks it to the altar's front edge.
    const Vec3 niche = pile + Vec3{8, 0, 0};
    scene.decorate(builderNiche(), Spot(niche + Vec3{2, 0, 0}).facing(east));
    View& secret = scene.view("camSecret", pile + Vec3{-4, 0, 0}, niche + Vec3{0, 5, 0});
    // The blast sends the view back to the fork, and from there the cleared fall leads on.
    fork1.zoomArea("secretZoom", Spot(pile + Vec3{0, 5, 0}), {8, 9, 6});
    Prop& note = scene.place("note3", props::note(), Spot(niche + Vec3{3.2f, 6.0f, 0}).facing(east).tilted(15));
    note.glides({0, 0, -1}).from(secret);
    accentSpentWhen(scene["ignite"], [] { return Level81::empTNTLine && Level81::empTNTLine->stamp >= 0; });
}

/// One side of an outline, cut along its upright middle: the left for `side` below 0, else the right.
solids::Outline halfOf(const solids::Outline& outline, float side) {
    solids::Outline half;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Vec2 a = outline[k], b = outline[(k + 1) % outline.size()];
        if (a.x * side >= 0) half.push_back(a);
        if ((a.x * side > 0) != (b.x * side > 0) && a.x != b.x) {
            const float t = a.x / (a.x - b.x);
            half.push_back(a + (b - a) * t);
        }
    }
    return half;
}

/// The front of the shrine at the third hall's end, in a frame whose z runs into the salt: a wall with a recess
/// `opening` to either side of the middle between the sill and the lintel, its face at `face`.
Shape shrineFront(float face, float sill, float lintel, float opening) {
    constexpr float Depth = 8, Height = 26, Width = 30;
    const float middle = face + Depth / 2, jamb = (Width / 2 - opening);
    Shape front = block({jamb, Height, Depth}, Salt).at(-opening - jamb / 2, 0, middle) +
                  block({jamb, Height, Depth}, Salt).at(opening + jamb / 2, 0, middle) +
                  block({opening * 2, sill, Depth}, Salt).at(0, 0, middle) +
                  block({opening * 2, Height - lintel, Depth}, Salt).at(0, lintel, middle) +
                  block({opening * 2 + 1, 1, Depth}, SaltShade).at(0, Height, middle) +
                  block({opening * 2, Height, 2}, SaltShade).at(0, 0, face + Depth - 1);
    // A salt step before the sill, and the teal veins of the mineral running up the jambs.
    front += block({opening * 2 + 4, 0.8f, 3}, SaltShade).at(0, 0, face - 1.5f);
    for (float x : {-opening - 2.2f, opening + 2.2f})
        front += stroke({{x, 0}, {x + 0.6f, 5}, {x - 0.3f, 11}, {x + 0.4f, 18}}, 0.35f, 0.1f, shining(Vein))
                     .at(0, 0, face - 0.02f);
    return front;
}

/// The crown of the shrine over its lintel: a band of the builders' meanders between two lanterns.
Shape shrineCrown(float opening) {
    Shape crown = box({opening * 2 + 6, 1.2f, 1}, theme().trim, 0.2f).at(0, 1.2f, -0.5f) +
                  episode1::meanderBand(opening * 2 + 4, Vein).at(0, 3, -0.1f);
    for (float x : {-opening - 4, opening + 4})
        crown += rod({x, 5, -0.2f}, {x, 5, -1.6f}, 0.12f, theme().metal) +
                 buildings::lantern(Lantern).scaled(0.45f).at(x, 3.2f, -1.6f);
    return crown;
}

void buildThirdHall(Scene& scene, View& fork3) {
    const Vec3 door{-70, 0, 224};
    View& atDoor = scene.view("camTemple3Door", {-50, 0, 224}, door + Vec3{0, 9, 0});
    scene.via("temple3DoorZoom", 0, Vec3{-40, 12, 214}, door + Vec3{0, 8, 0});
    scene.via("temple3DoorZoom", 1, Vec3{-48, 12, 222}, door + Vec3{0, 8, 0});
    fork3.zoom("temple3DoorZoom", {-50, 0, 223});
    Prop& temple = scene.place("temple3", {}, Spot(door).facing(west));
    temple.decorate(block({40, 26, 4}, Salt).at(-25, 0) + block({40, 26, 4}, Salt).at(25, 0) +
                    block({12, 8, 4}, Salt).at(0, 18));
    temple.decorate(builderGate().at(0, 0, -0.4f));
    Prop& frame = temple.place("temple3DoorInBase", props::doorFrame(10, 18), {});
    frame.untouchable();
    Prop& leaf = frame.place("temple3DoorIn", props::door(10, 18), {0, 0, -0.2f});
    leaf.decorate(slabInlay(18));
    temple.decorate(doorApproach(9));
    leaf.from(atDoor).touch({10, 18, 2}, {0, 9, 0});
    leaf.slidesThenRuns({0, -17.6f, 0}, leaf.fingerTravel(0.5f, Spot(Vec3{0, 9, 0})), 0.75f);
    atDoor.zoomArea("temple3Zoom", Spot(door + Vec3{-1, 8, 0}).facing(west), {10, 16, 2});
    gallery(scene, {-92, 0, 224}, 30, 40, west, 6);
    scene.decorate(shrineHallDressing({-92, 0, 224}, 30));

    // The hall ends in a shrine cut into the salt: a deep recess under a carved lintel, shut by two leaves that meet
    // over the hexagon's socket low on their seam. Once they part, the cube floats out of the recess to the player.
    const Vec3 niche{-104, 0, 224};
    const Spot shrine = Spot(niche).facing(west);
    View& hall = scene.view("camTemple3", {-80, 0, 224}, niche + Vec3{0, 8, 0});
    constexpr float Front = -1.5f, Sill = 6.3f, Lintel = 13.4f, Opening = 4.3f;
    scene.decorate(shrineFront(Front, Sill, Lintel, Opening), shrine);
    const Spot leaves = shrine.moved(0, 9.5f, Front - 0.3f);
    constexpr float LeafLow = 3.5f - 9.5f, LeafHigh = Lintel - 9.5f;
    const Shape leafShape =
        box({4, LeafHigh - LeafLow, 0.6f}, SaltShade, 0.1f) +
        episode1::meander(theme().trim).scaled(1.6f).at(0, 1.5f, -0.32f) +
        box({3.2f, 0.3f, 0.1f}, theme().trim).at(0, LeafHigh - LeafLow - 1.2f - (LeafHigh - LeafLow) / 2, -0.32f);
    const float leafMiddle = (LeafHigh + LeafLow) / 2;
    Prop& door1 = scene.place("p3Door1", leafShape.at(-2, leafMiddle), leaves);
    door1.glides({-4.5f, 0, 0}).untouchable();
    Prop& door2 = scene.place("p3Door2", leafShape.at(2, leafMiddle), leaves);
    door2.glides({4.5f, 0, 0}).untouchable();
    // The hexagon shows in the socket as two halves, one on each leaf, that part with them.
    constexpr float SocketHeight = 5 - 9.5f;
    const solids::Outline hexagon = polygon(6, 1.0f);
    door1.place("hexPlaced1", plate(halfOf(hexagon, -1), 0.2f, shining(Vein)).at(0, SocketHeight, -0.4f), {})
        .untouchable();
    door2.place("hexPlaced2", plate(halfOf(hexagon, 1), 0.2f, shining(Vein)).at(0, SocketHeight, -0.4f), {})
        .untouchable();
    View& lock = scene.view("camHexPlace", shrine.moved(0, 8 - View::EyeHeight, Front - 9.5f).position,
                            shrine.moved(0, 5.5f, Front).position);
    // Before the socket, as seen from its view: the mineral grown up the recess's jambs, and a teal seam across the
    // leaves, split where they meet; nothing stands in the way of the cube as it comes out.
    Shape offering;
    for (float side : {-1.0f, 1.0f})
        offering += stroke({{side * (Opening - 0.1f), Sill},
                            {side * (Opening - 0.5f), Sill + 2.6f},
                            {side * (Opening - 0.15f), Sill + 4.4f},
                            {side * (Opening - 0.45f), Lintel - 1}},
                           0.3f, 0.08f, shining(Vein))
                        .at(0, 0, Front - 0.05f);
    scene.decorate(offering, shrine);
    // The mineral has grown at the leaves' outer feet too, and goes aside with them.
    for (Prop* leaf : {&door1, &door2}) {
        const float side = leaf == &door1 ? -1.0f : 1.0f;
        leaf->decorate(nature::crystalPile(side < 0 ? 14 : 15, Vein).scaled(0.22f).at(side * 3.1f, LeafLow, -0.7f));
        leaf->decorate(stroke({{side * 3.8f, -1.4f}, {side * 2.4f, -0.6f}, {side * 1.2f, -1.1f}, {side * 0.02f, -0.4f}},
                              0.2f, 0.08f, shining(Vein))
                           .at(0, 0, -0.34f));
    }
    scene.place("hexPlace", props::socket(polygon(6, 1.0f)), leaves.moved(0, SocketHeight, -0.5f)).from(lock);
    accentSpentWhen(scene["hexPlace"], [] { return Level81::hexPlaced1 && Level81::hexPlaced1->visible; });
    hall.zoomArea("p3Zoom", shrine.moved(0, 9.5f, Front - 1).facing(west), {10, 14, 4});

    // The carved band over the lintel and the shrine's two lamps stand clear of the leaves' way.
    Prop& rim = scene.place("p3Rim", Model(shrineCrown(Opening)), shrine.moved(0, Lintel, Front));
    rim.untouchable();
    constexpr float Out = 8.2f;
    Prop& base = scene.place("p3Base", {}, shrine.moved(0, 9.5f, 2.1f));
    base.glides({0, 0, -Out});
    Prop& container = base.place("empP3", {});
    container.glides({0, 0.6f, 0});
    container.place("p3Cube", {}).untouchable();
    Prop& body = container.place("p3CubeAnim1", box({CubeSize, CubeSize, CubeSize}, Salt, 0.2f));
    body.glides({0, -1.2f, 0}).untouchable();
    const Face face{track3, Level81::tracks[2], Level81::solutions[2], 7, 0.62f, "empP3S"};
    body.decorate(grooves(face, -Half));
    std::initializer_list<int> onBody{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    placeWaypoints(body, face, -Half - 0.3f, onBody);
    // The lid is hinged along the cube's back edge and stands up to show the key.
    Prop& lid =
        body.place("p3CubeAnim2", box({CubeSize, 0.6f, CubeSize}, SaltShade, 0.1f), Spot(Vec3{0, Half + 0.3f, 0}));
    lid.swings(88, Vec3::right, {0, 0, Half}).untouchable();
    placeWaypoints(lid, face, -Half - 0.3f, {20});
    body.place("p3Token", token(), Spot(onFace(face, 0, -Half - 0.3f))).untouchable();
    Prop& centre = scene.place("empP3Center", {}, base.world().moved(0, 0, -Out));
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
    // The portal's gallery is open to the west, towards the third hall, so that both ways are seen from the fork.
    gallery(scene, {-22, 0, 238}, 30, 36, north, 7, false);
    scene.decorate(layered(block({3, 34, 36}, SaltShade).at(16.5f, 0) + block({36, 34, 3}, SaltShade).at(0, 0, 19.5f) +
                               saltPillar(30, 8).at(14, 0, -6) + saltPillar(30, 9).at(14, 0, 10) +
                               lanternOnArm().yawed(-90).at(13, 20, 2),
                           2.6f, 7),
                   Spot(Vec3{-22, 0, 238}));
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
    // The crossing past the second hall, where the ways part for the third hall and the portal.
    // Its floor lies a hair below the halls' own, so that where they meet the halls' floors show.
    gallery(scene, {-44, -0.04f, 198}, 34, 36, north, 9, false);
    gallery(scene, {-58, -0.08f, 224}, 30, 30, west, 10, false);
    // The crossing's far wall, where the builders carved their sign between two lanterns.
    scene.decorate(layered(block({44, 34, 3}, SaltShade), 2.6f, 10) + crossingRelief(), Spot(Vec3{-56, 0, 240.5f}));
    scene.decorate(layered(block({3, 34, 30}, SaltShade).at(-18.5f, 0, 198) +
                               block({3, 34, 24}, SaltShade).at(18.5f, 0, 192) + saltPillar(30, 11).at(-16, 0, 192) +
                               lanternOnArm().yawed(90).at(-16, 20, 204) + lanternOnArm().yawed(-90).at(16, 20, 196),
                           2.6f, 9)
                       .at(-44, 0, 0));
    buildThirdHall(scene, fork3);
    buildPortal(scene, fork3);
    scene.unseen({"ico", "bezier", "BezierCurve", "CubeUVTest1", "paths"});
}

} // namespace

/// Lays the twist of a fuse cord along it: bands of tarred and bare hemp that run up the cord from the charge, and
/// that the burning makes crawl towards it.
void braidFuseCord(MeshRenderer& cord) {
    constexpr int Width = 128, Twists = 18;
    Picture braid = Picture::filled(Width, 2);
    for (int x = 0; x < Width; ++x) {
        const float along = float(x % (Width / Twists)) / float(Width / Twists);
        const float shade = along < 0.16f ? 0.42f : along < 0.58f ? 1.0f : 0.78f;
        const auto level = std::uint8_t(255 * shade);
        for (int y = 0; y < 2; ++y) braid.at(x, y) = {level, level, level, 255};
    }
    const Mesh& mesh = *cord.mesh;
    const Bounds bounds = mesh.bounds();
    const float low = bounds.min.y, span = std::max(bounds.size().y, 1e-6f);
    std::vector<Vertex> vertices(mesh.vertices().begin(), mesh.vertices().end());
    for (Vertex& vertex : vertices) vertex.uv = PackedUv((vertex.position.y - low) / span, 0.5f);
    cord.mesh = std::make_shared<const Mesh>(
        std::move(vertices), std::vector<std::uint32_t>(mesh.indices().begin(), mesh.indices().end()),
        std::vector<Mesh::Part>(mesh.parts().begin(), mesh.parts().end()), Mesh::Use::DrawingOnly);
    auto material = std::make_shared<Material>(cord.material(0));
    material->texture = std::make_shared<const Texture>(std::move(braid), Texture::Wrap::Repeat);
    cord.setMaterial(std::move(material));
}

template <>
void buildLevelScene<81>() {
    Scene scene(81, Level81::bindings, Level81::zooms, saltMine());
    buildLevelSceneBody(scene);
    scene.finish();
    if (auto* cord = scene["TNTLine"].object().get<MeshRenderer>()) braidFuseCord(*cord);
}

} // namespace tolvane
