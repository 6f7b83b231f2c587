#include "engine/math/Random.h"
#include "levels/episode3/52/Level52.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

#include <cmath>

// The stronghold at the head of the fjord, the last the builders raised on the coast. Three bridges cross the gorge
// of the falls to its front wall, whose two side gates keep the pillar boards that open its great front gate. Within
// lies a court of slate round four columns on a turning carrier; the first temple stands to its west, the side temple
// to its east, and from the side temple a walkway runs along the outer wall to the tower of the laser rings. At the
// court's north the great gate of the temple yard rises on its laser, and the yard's door leads into the upper temple
// with its riser boards. Stairs climb the north wall to the bell tower and the end door before the portal, and in the
// north-east corner a door with two pull handles opens on the ladders up to the door of four slabs and the portal key.
namespace tolvane {
namespace {

using namespace solids;
using L = Level52;
using Holds = L::PlannedCell::Holds;

/// The stronghold's court is centred on the world's origin; its front wall faces south, over the gorge.
constexpr float FrontWallZ = -45, SideGateX = 30, CourtHalf = 45, NorthWallZ = 45;
constexpr float GorgeNear = -205, GorgeFar = -118, GorgeDepth = -60;
constexpr float StartZ = -240, PierOneZ = -178, PierTwoZ = -145, GatesZ = -110, FrontalZ = -92;
/// The first temple west of the court, the side temple east of it, and the walkway out along the east wall.
constexpr float TempleWestX = -47, TempleEastX = 47, WalkX = 92;
constexpr float FourthBoardZ = 80, TowerZ = 128;
/// The great gate of the temple yard, the yard and the upper temple behind it.
constexpr float YardX = -22, GreatGateZ = 48, YardBoardZ = 96, UpperZ = 118;
/// The terrace on the north wall, the bell tower at its east end and the end door before the portal.
constexpr float Terrace = 18, BellX = 66, BellZ = 70, EndX = 46, EndDoorZ = 92, PortalZ = 150;
/// The north-east corner: the door of the two pull handles, the ladders behind it and the door of four slabs above.
constexpr float CornerX = 36, CornerZ = 28, Loft = 26;

/// The drop boards' cells, ice blocks and cubes.
constexpr float Pitch = 1.5f, CubeSize = 1.36f;

Color copper() {
    return episode3::Verdigris;
}

/// The journey's head at the end of the day: the sun down to the ranges over the glacier, a rose glow along the
/// horizon under a deepening blue, and the first stars out over the stronghold. The sky's light is kept high, so
/// that the snow stays white-blue and what can be touched stays plain in the long shadows.
Theme lastLight() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x27325e);
    colors.horizon = Color::hex(0xe4bca6);
    colors.sun = {0.9f, 0.62f, 0.48f};
    colors.sunDirection = {-0.5f, 0.09f, 0.86f};
    colors.skyLight = {0.54f, 0.63f, 0.8f};
    colors.groundLight = {0.58f, 0.63f, 0.72f};
    colors.fogDensity = 0.0028f;
    colors.clouds = 0.25f;
    colors.stars = 0.45f;
    return colors;
}

/// A slab of slate bound with copper, standing on its foot and facing the viewer.
Shape slateDoor(float width, float height, float depth = 1) {
    return block({width, height, depth}, theme().stone) +
           episode3::copperBand(width - 1).at(0, height - 2, -depth / 2 - 0.1f) +
           episode3::copperBand(width - 1).at(0, 1.5f, -depth / 2 - 0.1f);
}

/// The clockwise angle from straight up to a direction across (x) and up (y) a board.
float rollTo(float x, float y) {
    return degrees(maths::atan2(x, y));
}

/// A waymark of the sledge road: a slate post with a copper cap, snow on its head.
Shape waymark(int seed) {
    return taperedBlock({1.1f, 4.4f, 0.9f}, 0.75f, theme().stone.shaded(0.94f + 0.02f * float(seed % 4)), 0) +
           box({1.1f, 0.45f, 1}, copper(), 0).at(0, 3.3f) + box({0.85f, 0.3f, 0.7f}, episode3::Snow, 0).at(0, 4.55f);
}

/// The cairn that travellers raise where the road first sees the stronghold: rough slates piled to a flat top slab,
/// `CairnTop` high, on which a note can be left.
constexpr float CairnTop = 3.1f;
Shape cairn(int seed) {
    Shape shape;
    const float widths[] = {3.6f, 3, 2.5f};
    float y = 0;
    for (int k = 0; k < 3; ++k) {
        const float w = widths[k];
        shape += roughened(block({w, 0.9f, w * 0.8f}, theme().stone.shaded(1.05f + 0.06f * float(k))),
                           {0.15f, 0.1f, 0.15f}, seed + k)
                     .yawed(float(k) * 23)
                     .at(0, y);
        y += 0.9f;
    }
    return shape + block({2.8f, 0.4f, 2.2f}, theme().stone).yawed(-8).at(0, CairnTop - 0.4f) +
           episode3::drift(4, seed).scaled({1, 0.5f, 0.6f}).at(0, 0, 1.2f);
}

/// The head of a bridge: a slate pylon with a copper band and a lantern lit for the night, either side of the deck.
Shape bridgeHead() {
    return taperedBlock({2.4f, 7, 2.4f}, 0.8f, theme().stone, 0.1f) + box({2.3f, 0.6f, 2.3f}, copper(), 0).at(0, 4.6f) +
           box({2.2f, 0.5f, 2.2f}, theme().trim, 0).at(0, 7.25f) + buildings::lantern().at(0, 7.5f);
}

/// The runners of the sledges that came this way, pressed into the snow of the road from one z to another.
Shape sledgeTracks(float from, float to) {
    const Color trodden = episode3::frost.path.shaded(0.92f);
    Shape shape;
    for (float x : {-1.3f, 1.3f}) shape += box({0.35f, 0.08f, to - from}, trodden, 0).at(x, 0.06f, (from + to) / 2);
    return shape;
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, -40}, 320, 52);
    land.chasm({{-600, GorgeDepth, (GorgeNear + GorgeFar) / 2},
                {0, GorgeDepth, (GorgeNear + GorgeFar) / 2},
                {600, GorgeDepth, (GorgeNear + GorgeFar) / 2 + 10}},
               GorgeFar - GorgeNear);
    land.pad({0, 0, 0}, 2 * CourtHalf + 160, 2 * CourtHalf + 130).pad({0, 0, StartZ}, 50, 50);
    land.path({{0, 0, StartZ - 40}, {0, 0, GorgeNear + 2}});
    scene.decorate(episode3::dress(land, 30));
    scene.place("Plane", {}, Spot(0, 0, 0)).untouchable();
    // The gorge: a frozen fall pours into it from the west, and its floor is ice.
    scene.decorate(box({900, 0.6f, GorgeFar - GorgeNear + 20}, glass(episode3::Ice, 0.8f), 0.2f),
                   Spot(0, GorgeDepth + 2, (GorgeNear + GorgeFar) / 2));
    for (float x : {-70.0f, -40.0f, 55.0f})
        scene.decorate(episode3::frozenFall(22, 56, int(x) & 7),
                       Spot(x, 0, GorgeFar + 0.5f).facing(south).moved(0, GorgeDepth + 4, 0));
    // The two piers between the bridges, and the three spans.
    for (float z : {PierOneZ, PierTwoZ})
        scene.decorate(taperedBlock({20, -GorgeDepth, 14}, 0.85f, theme().rock).at(0, GorgeDepth, z) +
                       episode3::drift(16, int(z) & 7).scaled({1, 0.5f, 0.6f}).at(0, 0, z));
    const float spans[][2] = {{GorgeNear, PierOneZ - 7}, {PierOneZ + 7, PierTwoZ - 7}, {PierTwoZ + 7, GorgeFar}};
    for (const auto& span : spans) {
        const float length = span[1] - span[0], middle = (span[0] + span[1]) / 2;
        scene.decorate(box({10, 1.4f, length}, theme().stone, 0.2f).at(0, -0.7f, middle) +
                       box({0.8f, 2.4f, length}, copper(), 0.1f).at(-5, 1, middle) +
                       box({0.8f, 2.4f, length}, copper(), 0.1f).at(5, 1, middle) +
                       box({6, 4, length * 0.6f}, theme().rock, 0.4f).at(0, -4, middle));
    }
    // The sledge road to the bridge: its tracks, its waymarks and the lanterns lit at the bridge's head.
    scene.decorate(sledgeTracks(StartZ - 30, GorgeNear - 1) + sledgeTracks(GorgeFar + 1, FrontWallZ - 14));
    for (float z : {StartZ + 12, StartZ + 34}) scene.decorate(waymark(int(-z)).at(-6.5f, 0, z));
    for (float side : {-1.0f, 1.0f}) scene.decorate(bridgeHead().at(side * 7.2f, 0, GorgeNear - 2.5f));
    // Beyond the gorge the road runs on between its marks through the drifts to the front gate.
    for (float z : {GorgeFar + 10, GorgeFar + 32, GorgeFar + 54})
        for (float side : {-1.0f, 1.0f}) scene.decorate(waymark(int(-z * side)).at(side * 7, 0, z));
    const Vec3 drifts[] = {{-22, -104, 14}, {26, -98, 12},         {-30, -74, 10},
                           {16, -70, 8},    {-16, StartZ + 4, 12}, {18, StartZ + 10, 16}};
    for (const Vec3& d : drifts)
        scene.decorate(episode3::drift(d.z, int(d.x)).scaled({1, 0.7f, 0.9f}), Spot(d.x, 0, d.y));
    episode3::sky(scene, north, 52);
    scene.emit(episode3::snowfall(120), Spot(0, 60, -60));
    ambience::birds(scene, Spot(-60, 100, 120), 40, theme().ink);
}

/// The front wall over the gorge: the great front gate between drum towers, and a side gate at each end.
void buildFront(Scene& scene, View& frontal, View& left, View& right) {
    const Spot face = Spot(0, 0, FrontWallZ).facing(north);
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(episode3::wall(SideGateX - 14, 22, 6), face.moved(side * (SideGateX / 2 + 3.5f), 0, 0));
        scene.decorate(episode3::wall(CourtHalf - SideGateX - 5, 22, 6),
                       face.moved(side * (CourtHalf + SideGateX + 5) / 2, 0, 0));
        scene.decorate(episode3::drumTower(6, 30), face.moved(side * (CourtHalf + 4), 0, 2));
        scene.decorate(episode3::drumTower(4, 26), face.moved(side * 11, 0, 1));
    }
    scene.decorate(box({14, 8, 6}, theme().stone, 0.3f).at(0, 24), face);
    scene.decorate(episode3::copperBand(16).at(0, 20, -3.2f), face);
    // The front gate lifts a little for each pillar board, and all the way for both.
    Prop& gate = scene.place("gateFront", slateDoor(14, 20, 1.4f), face);
    gate.glides({0, 19, 0}).untouchable();
    scene.attach("T3SnowDropFront", {}, face.moved(0, 20.4f, -1))
        .object()
        .add<ParticleSystem>(episode3::snowDrop(14, 3));
    frontal.zoom("startMidZoom");
    // The way passes the gate from within, so that it opens on the court rather than on the leaf of the gate.
    scene.via("startMidZoom", 0, {0, View::EyeHeight, FrontWallZ + 5}, {0, 10, 0});
    frontal.zoom("startLeftZoom");
    frontal.zoom("startRightZoom");
    // Each side gate sinks as it is pulled down; behind it stands its pillar board.
    const std::pair<std::string_view, View*> gates[] = {{"gateStartLeft", &left}, {"gateStartRight", &right}};
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? -1.0f : 1.0f;
        const Spot at = face.moved(side * SideGateX, 0, -3.6f);
        scene.decorate(box({1.4f, 16, 6}, theme().trim, 0.2f).at(-5.2f, 8) +
                           box({1.4f, 16, 6}, theme().trim, 0.2f).at(5.2f, 8) +
                           box({12, 2, 6}, theme().trim, 0.2f).at(0, 15),
                       at);
        Prop& sideGate = scene.place(gates[k].first, slateDoor(9, 14, 1), at);
        sideGate.from(*gates[k].second);
        const float pull = std::min(sideGate.fingerTravel(L::GateGain, {0, 7, 0}), 13.0f);
        sideGate.slidesThenRuns({0, -14, 0}, pull, L::OpensAt);
        sideGate.touch({9, 14, 1.6f}, {0, 7, 0});
        // A ring to pull it down by.
        sideGate.decorate(ring(0.6f, 1.1f, 0.3f, Accent, 14).at(0, 9, -0.7f));
    }
}

/// One pillar board: three slate tubes that turn between the four signs on their faces, each carrying a copper block
/// that slides between three heights; the plaque over them shows the sign and height that each column must show.
void buildPillars(Scene& scene, int board, View& gateView) {
    const float side = board == 0 ? -1.0f : 1.0f;
    const Spot at = Spot(side * SideGateX, 0, FrontWallZ + 16).facing(north);
    // The room behind the gate: its back wall and the plinth of the columns.
    scene.decorate(
        box({16, 20, 1}, theme().trim, 0.2f).at(0, 10, 2.2f) + block({14, 1, 7}, theme().stone).at(0, 0, -2.5f) +
            box({1, 20, 12}, theme().trim, 0.2f).at(-8, 10, -4) + box({1, 20, 12}, theme().trim, 0.2f).at(8, 10, -4),
        at);
    const std::string blocks = board == 0 ? "startLefttRotator" : "startRightRotator";
    const std::string prefix = board == 0 ? "leftPuzzleRot" : "rightPuzzleRot";
    const L::PillarPlan& plan = L::pillarPlans[std::size_t(board)];
    // The close-up shows the three columns and the plaque over them.
    Prop& plaque = scene.place(std::string(board == 0 ? "startLeftHolder" : "startRightHolder"),
                               plate(11, 3.2f, 0.3f, theme().panel, 0.08f), at.moved(0, 12.6f, 1));
    plaque.untouchable();
    View& view = plaque.closeUp(board == 0 ? "camPuzzleStartLeft" : "camPuzzleStartRight", {17, 15}, Spot(0, -5, 0));
    gateView.zoomArea(board == 0 ? "startLeftInsideZoom" : "startRightInsideZoom",
                      Spot(side * SideGateX, 7, FrontWallZ - 4.4f), {9, 14, 1});
    for (int i = 0; i < 3; ++i) {
        const float x = (float(i) - 1) * 3.6f;
        const std::string n = std::to_string(i + 1);
        Shape tube = prism(4, 1.5f, 8, theme().stone, 0.15f).yawed(45) + prism(8, 1.2f, 0.5f, copper()).at(0, 8);
        // A sign on each of its four faces, the first toward the viewer at a value of 0; a quarter turn brings the
        // next.
        for (int f = 0; f < 4; ++f)
            tube = tube + glyphs::symbol(f * 2 + board, episode3::Brass)
                              .scaled(1.1f)
                              .at(0, 6.8f, -1.08f)
                              .yawed(-90.0f * float(f));
        Prop& column = scene.place(prefix + n, tube, at.moved(x, 1, -3));
        column.swings(360, Vec3::up).untouchable();
        Prop& block = column.place(blocks + n, box({2.3f, 1.4f, 2.3f}, Accent, 0.15f), Spot(0, 6.2f, 0));
        block.from(view);
        const float travel = std::min(block.fingerTravel(1, {}, Vec3::down), 4.5f);
        block.slides({0, -travel, 0}).touch({3, 2, 3});
        // The plaque: the column's sign over three marks of height, the one to reach filled.
        const int face = plan.solution[std::size_t(i)][0], height = plan.solution[std::size_t(i)][1];
        plaque.decorate(glyphs::symbol(face * 2 + board, episode3::Brass).scaled(1.2f).at(x, 0.5f, -0.32f));
        for (int h = 0; h < 3; ++h)
            plaque.decorate((h == height ? glyphs::dot(theme().ink) : glyphs::hollowDot(theme().ink))
                                .scaled(0.4f)
                                .at(x + 1.4f, 0.2f - 0.5f * float(h), -0.32f));
    }
}

/// A wall of slate on the ground from one point (x, z) to another, with doorways in it: each the distance of its
/// middle from the wall's start, and its width. Over a doorway runs a copper-bound lintel.
void slateWall(Scene& scene, Vec2 from, Vec2 to, float height, std::initializer_list<Vec2> doorways = {},
               float doorHeight = 15.5f, float base = 0) {
    const Vec2 way = to - from;
    const float length = maths::hypot(way.x, way.y), heading = degrees(maths::atan2(way.x, way.y));
    const auto along = [&](float start, float end, float low, float high, Paint paint) {
        if (end - start < 0.05f) return;
        const Vec2 middle = from + way * ((start + end) / 2 / length);
        scene.decorate(box({1.4f, high - low, end - start}, paint, 0.2f).at(0, (low + high) / 2, 0),
                       Spot(middle.x, base, middle.y).facing(heading));
    };
    float at = 0;
    for (Vec2 doorway : doorways) {
        along(at, doorway.x - doorway.y / 2, 0, height, theme().stone);
        along(doorway.x - doorway.y / 2, doorway.x + doorway.y / 2, doorHeight, height, theme().trim);
        at = doorway.x + doorway.y / 2;
    }
    along(at, length, 0, height, theme().stone);
    // A coping of copper along its top.
    const Vec2 middle = (from + to) * 0.5f;
    scene.decorate(box({2, 0.8f, length + 1.4f}, copper(), 0.1f).at(0, height + 0.4f, 0),
                   Spot(middle.x, base, middle.y).facing(heading));
}

/// A hall of slate walls round a rectangle (x from, to; z from, to), roofed at `height`.
void roof(Scene& scene, Vec2 low, Vec2 high, float height) {
    scene.decorate(box({high.x - low.x + 2, 1.2f, high.y - low.y + 2}, theme().trim, 0.2f)
                       .at((low.x + high.x) / 2, height + 0.6f, (low.y + high.y) / 2) +
                   episode3::drift(high.x - low.x, 3)
                       .scaled({1, 0.4f, 0.5f})
                       .at((low.x + high.x) / 2, height + 1.2f, (low.y + high.y) / 2));
}

/// The court: the four columns on their carrier in its middle, and the ways to the temples, the stairs and the corner.
void buildCourt(Scene& scene, View& central) {
    // The carrier turns for ever; each column on it turns while it is held, and stands on one of four stops when let
    // go. A copper fin on each shows which way it faces.
    Prop& carrier = scene.place("empBoxes", lathe(24, {{7, 0}, {7.4f, 0.6f}, {7, 1.2f}}, theme().stone), Spot(0, 0, 0));
    carrier.swings(360, Vec3::up).untouchable();
    scene.place("empCamCenter", {}, Spot(0, 6, 0)).untouchable();
    View& column = scene.view("camColumn", {0, 0, -20}, {0, 8, 0});
    for (int k = 0; k < 4; ++k) {
        const Vec2 at = onCircle(4.6f, 90.0f * float(k) + 45);
        Prop& c = carrier.place("column" + std::to_string(k + 1),
                                episode3::column(10, 2.6f) + box({0.5f, 6, 2.2f}, Accent, 0.1f).at(0, 6, -1.8f),
                                Spot(at.x, 1.2f, at.y));
        c.swings(360, Vec3::up).from(column).touch({3.4f, 12, 5}, {0, 6, -0.6f});
    }
    central.zoomArea("columnCenterZoom", Spot(0, 6, 0), {12, 12, 12});
    // The court's walls and their towers; the temples' fronts close the middle of its sides.
    slateWall(scene, {TempleWestX, -CourtHalf}, {TempleWestX, -22}, 20);
    slateWall(scene, {TempleWestX, 22}, {TempleWestX, CourtHalf}, 20);
    slateWall(scene, {TempleEastX, -CourtHalf}, {TempleEastX, -13}, 20);
    slateWall(scene, {TempleEastX, 13}, {TempleEastX, CourtHalf}, 20);
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(episode3::drumTower(5, 26), Spot(side * (CourtHalf + 4), 0, NorthWallZ + 4));
    }
    // The north wall, either side of the great gate; the stairs climb its inner face to the terrace.
    scene.decorate(episode3::wall(CourtHalf - 10, Terrace, 8),
                   Spot((CourtHalf - 10) / 2 - 10, 0, NorthWallZ + 4).facing(north));
    scene.decorate(episode3::wall(12, Terrace, 8), Spot(-CourtHalf + 6, 0, NorthWallZ + 4).facing(north));
    Random random{52};
    for (int i = 0; i < 8; ++i) {
        const float x = random.range(-36, 36);
        const float z = random.range(-38, 38);
        if (std::abs(x) < 12 && std::abs(z) < 12) continue;
        scene.decorate(episode3::drift(5 + float(i % 3), i).scaled({1, 0.5f, 0.6f}), Spot(x, 0, z));
    }
    scene
        .place("Sage_Statue",
               taperedBlock({3, 4, 3}, 0.8f, theme().stone) + episode3::stele(3, 9).at(0, 4) +
                   ball(1.4f, copper()).at(0, 14),
               Spot(32, 0, -14).facing(west))
        .untouchable();
}

/// From the court's middle to the temples, the corner and the stairs.
void linkCourt(Scene& scene, View& central) {
    central.zoom("templeFrontZoom");
    central.zoom("templeSideZoom");
    scene.via("templeSideZoom", 0, {14, View::EyeHeight, -14}, {TempleEastX, 10, 0});
    scene.via("templeSideZoom", 1, {22, View::EyeHeight, -4}, {TempleEastX, 10, 0});
    central.zoom("courtRightZoom");
    scene.via("courtRightZoom", 0, {16, View::EyeHeight, -10}, {CornerX, 10, CornerZ});
    scene.via("courtRightZoom", 1, {26, View::EyeHeight, 0}, {CornerX, 10, CornerZ});
    central.zoom("upStairsStartZoom");
}

/// A drop board on its holder: its cells, and on them its ice, its marked cubes and its stones, as the plan lays them;
/// its reset button below it and the cover that closes over it while it is built anew.
void buildDropBoard(Prop& holder, int number, View& view, const Spot& centre, std::string_view hider, Place& hiderPlace,
                    const Spot& hiderAt) {
    const L::DropPlan& plan = L::dropPlans[std::size_t(number - 1)];
    const L::DropNames parts = L::dropNames(number);
    const int rows = int(plan.rows.size()), columns = int(plan.rows[0].size());
    const Vec2 size{float(columns) * Pitch + 0.8f, float(rows) * Pitch + 0.8f};
    holder.decorate(
        plate(size.x, size.y, 0.4f, theme().panel, 0.08f).at(centre.position + Vec3{0, 0, 0.9f}) +
        rim(rectangle(size.x + 0.6f, size.y + 0.6f), 0.4f, 0.6f, copper()).at(centre.position + Vec3{0, 0, 0.7f}));
    const auto name = [](const std::string& part) -> const std::string& { return part; };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Vec3 at = centre.position + Vec3{(float(column) - float(columns - 1) / 2) * Pitch,
                                                   (float(rows - 1) / 2 - float(row)) * Pitch, 0};
            holder.place(name(parts.cells[std::size_t(row)][std::size_t(column)]), {}, Spot(at)).untouchable();
            const L::PlannedCell cell = L::plannedCell(plan, row, column);
            if (cell.holds == Holds::Stone) {
                holder.decorate(box({Pitch, Pitch, 1.2f}, theme().stone, 0.12f), Spot(at));
                continue;
            }
            if (cell.holds == Holds::Ice) {
                Prop& ice = holder.place(
                    name(parts.breakables[std::size_t(cell.index)]),
                    box({CubeSize, CubeSize, CubeSize}, Accent, 0.14f) +
                        stroke({{-0.4f, 0.5f}, {0, 0.05f}, {-0.1f, -0.5f}}, 0.08f, 0.03f, theme().ink.shaded(0.8f))
                            .at(0, 0, -CubeSize / 2),
                    Spot(at));
                ice.from(view).touch({Pitch - 0.05f, Pitch - 0.05f, CubeSize});
                continue;
            }
            // A copper cube with its mark: an arrow for an end, with a round or a square tip for its two kinds; a bar
            // with a round and a square end for a middle; a corner piece that points into the square's middle.
            const L::Orientation kind = parts.kinds[std::size_t(cell.index)];
            const float x = float(cell.mark.first), y = float(cell.mark.second);
            const Paint ink = episode3::Brass;
            Shape mark;
            const float toward = rollTo(x, y);
            const float half = CubeSize / 2;
            if (kind == L::Orientation::Left || kind == L::Orientation::Right) {
                mark =
                    box({0.16f, 0.5f, 0.06f}, ink, 0.02f).at(0, 0.05f).rolled(toward) +
                    (kind == L::Orientation::Left ? disc(0.22f, 0.08f, ink, 12) : box({0.4f, 0.4f, 0.08f}, ink, 0.02f))
                        .at(Vec3{x, y, 0} * 0.42f / maths::hypot(x, y));
            } else if (kind == L::Orientation::Middle) {
                mark = box({0.16f, 1.0f, 0.06f}, ink, 0.02f).rolled(toward) +
                       disc(0.22f, 0.08f, ink, 12).at(Vec3{x, y, 0} * 0.45f) +
                       box({0.4f, 0.4f, 0.08f}, ink, 0.02f).at(Vec3{x, y, 0} * -0.45f);
            } else {
                mark = glyphs::triangle(ink).scaled(0.5f).rolled(toward).at(x * 0.3f, y * 0.3f);
            }
            const auto [up, forward] = L::cubeAxes(kind, cell.mark, Vec3::right);
            const Quat turn = Quat::lookRotation(forward, up);
            Shape cube = box({CubeSize, CubeSize, CubeSize}, copper(), 0.14f) +
                         box({CubeSize - 0.3f, CubeSize - 0.3f, 0.06f}, theme().panel, 0.02f).at(0, 0, -half) +
                         mark.at(0, 0, -half - 0.06f);
            holder.place(name(parts.cubes[std::size_t(cell.index)]), cube.turned(turn.inverse()), Spot(at).turned(turn))
                .untouchable();
        }
    const Vec3 below = centre.position + Vec3{0, -size.y / 2 - 1.2f, 0};
    holder
        .place(name(parts.reset),
               box({1.2f, 1.2f, 0.6f}, Accent, 0.1f) +
                   glyphs::turnArrow(true, theme().panel).scaled(0.8f).at(0, 0, -0.32f),
               Spot(below))
        .from(view)
        .glides({0, 0, 0.4f})
        .touch({1.6f, 1.6f, 1});
    // The cover waits in its slot over the board, and comes down in front of it while it is built anew.
    Prop& cover = hiderPlace.place(hider, plate(size.x + 0.6f, size.y + 0.6f, 0.3f, theme().stone, 0.08f),
                                   hiderAt.moved(0, size.y + 1, 0));
    cover.glides({0, -size.y - 1, 0}).untouchable();
}

/// The first temple, west of the court: its door, the first two drop boards behind its inner doors, and at its back
/// the two small doors over the triangle.
void buildFirstTemple(Scene& scene, View& central) {
    const Spot front = Spot(TempleWestX, 0, 0).facing(west);
    // The hall, with the two rooms at its sides behind their partitions, and the niche at its back.
    constexpr float Back = TempleWestX - 34, Side = 22, Height = 20;
    slateWall(scene, {TempleWestX, -Side}, {TempleWestX, Side}, Height, {{Side, 10}});
    slateWall(scene, {Back, -Side}, {Back, Side}, Height);
    slateWall(scene, {TempleWestX, -Side}, {Back, -Side}, Height);
    slateWall(scene, {TempleWestX, Side}, {Back, Side}, Height);
    slateWall(scene, {TempleWestX, -12.6f}, {Back, -12.6f}, Height, {{17, 9}}, 13);
    slateWall(scene, {TempleWestX, 14.6f}, {Back, 14.6f}, Height, {{17, 9}}, 13);
    roof(scene, {Back, -Side}, {TempleWestX, Side}, Height);
    // Copper-bound pillars carry the roof along the hall, two by the door and two by the niche.
    for (float x : {TempleWestX - 4, Back + 4})
        for (float z : {-9.5f, 11.5f}) scene.decorate(episode3::column(Height - 1, 2.6f), Spot(x, 0, z));
    View& door = scene.view("camTemple1Door", {-26, 0, 0}, {TempleWestX, 9, 0});
    (void)central;
    Prop& templeDoor = scene.place("doorTempleFront", slateDoor(10, 15, 1), front.moved(0, 0, 0));
    templeDoor.glides({0, 16, 0}).untouchable();
    scene.attach("T3SnowDropTemple", {}, front.moved(0, 15.4f, -1))
        .object()
        .add<ParticleSystem>(episode3::snowDrop(10, 3));
    // Once the columns stand alike, a beam leaves the temple's roof for the tower of the rings.
    scene.place("laserLeftHolder", episode3::winch(3), Spot(TempleWestX - 4, 26, 6)).untouchable();
    Prop& sphere = scene["laserLeftHolder"].place("laserLeftSphere", ball(1.2f, shining(episode3::Ice)), Spot(0, 3, 0));
    sphere.untouchable();
    const Vec3 from = Vec3{TempleWestX - 4, 29, 6}, to = Vec3{WalkX, 38, TowerZ};
    const Vec3 way = to - from;
    sphere.place("laserBeamLeft", rod({0, 0, 0}, way, 0.18f, shining(Energy)), Spot(0, 0, 0)).untouchable();

    View& inside = scene.view("camTemple1Inside", {TempleWestX - 1, 0, 0}, {TempleWestX - 30, 6, 0});
    door.zoomArea("t1InsideGoZoom", front.moved(0, 7, -1.2f), {10, 14, 1});
    // The left room: its door slides aside as it is pulled, on the first board.
    View& leftVia = scene.view("camt1InsideLeftVia", {TempleWestX - 17, 0, -5}, {TempleWestX - 17, 8, -16});
    inside.zoom("t1InsideLeftZoom");
    scene.place("empDoorT1left", {}, Spot(TempleWestX - 17, 0, -12).facing(south)).untouchable();
    Prop& leftDoor = scene["empDoorT1left"].place("doorT1left", slateDoor(8, 12, 0.8f), Spot(0, 0, 0));
    leftDoor.from(leftVia);
    const float pull = std::min(leftDoor.fingerTravel(L::GateGain, {0, 6, 0}), 11.0f);
    leftDoor.slidesThenRuns({0, -12, 0}, pull, L::OpensAt);
    leftDoor.touch({8, 12, 1.2f}, {0, 6, 0});
    leftDoor.decorate(ring(0.5f, 0.9f, 0.3f, Accent, 14).at(0, 8, -0.5f));
    // The board stands at the room's back wall, so that its close-up is seen from within the room and not through
    // its door.
    const Spot board1 = Spot(TempleWestX - 17, 0, -20.6f).facing(south);
    Prop& p1 = scene.place("p1Holder", {}, board1);
    p1.untouchable();
    View& p1View = p1.closeUp("camt1InsideLeft", {6, 9}, Spot(0, 6, 0));
    leftVia.zoom("t1PuzzleLeftZoom");
    buildDropBoard(p1, 1, p1View, Spot(0, 6.6f, 0), "reset1Hider", scene, board1.moved(0, 6.6f, -1.2f));
    scene.view("camInsideLeftAction", {TempleWestX - 10, 0, -4}, {TempleWestX - 17, 8, 14});

    // The right room: its door opens with the first board, on the second board.
    View& right = scene.view("camt1InsideRight", {TempleWestX - 17, 0, 6}, {TempleWestX - 17, 7, 18});
    inside.zoom("t1InsideRightZoom");
    scene.via("camt1InsideRightVia", {TempleWestX - 10, View::EyeHeight, 2}, {TempleWestX - 17, 8, 14});
    scene.place("empDoorT1Right", {}, Spot(TempleWestX - 17, 0, 14).facing(north)).untouchable();
    Prop& rightDoor = scene["empDoorT1Right"].place("doorT1Right", slateDoor(8, 12, 0.8f), Spot(0, 0, 0));
    rightDoor.glides({0, 12, 0}).untouchable();
    const Spot board2 = Spot(TempleWestX - 17, 0, 16).facing(north);
    Prop& p2 = scene.place("p2Holder", {}, board2);
    p2.untouchable();
    buildDropBoard(p2, 2, right, Spot(0, 6.6f, 0), "reset2Hider", scene, board2.moved(0, 6.6f, -1.2f));

    // At the back, two small doors part over the niche of the triangle.
    View& handle = scene.view("camHandle2", {TempleWestX - 23, 0, 0}, {TempleWestX - 33, 7, 0});
    inside.zoom("t1HandleZoom");
    const Spot niche = Spot(TempleWestX - 32.5f, 0, 0).facing(west);
    scene.decorate(block({8, 10, 2}, theme().trim).at(0, 0, 1.4f), niche);
    scene.place("empHandle2Holder", {}, niche).untouchable();
    Prop& base = scene["empHandle2Holder"].place("handle2Base", {}, Spot(0, 0, 0));
    base.untouchable();
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? -1.0f : 1.0f;
        Prop& leaf = base.place(k == 0 ? "handle2door1" : "handle2door2",
                                plate(2.2f, 4, 0.3f, episode3::Brass.shaded(0.7f), 0.05f).at(side * 1.1f, 0),
                                Spot(side * -2.4f, 6, -0.9f));
        leaf.swings(side * 100, Vec3::up).untouchable();
    }
    scene.place("item_tri", plate(polygon(3, 1.3f), 0.4f, episode3::Brass, 0.08f), niche.moved(0, 6, 0.3f))
        .from(handle)
        .item(L::itemKinds[L::Items::Triangle])
        .touch(0.4f);
}

/// The side temple, east of the court: its door that the triangle opens, the third board within, and the door out to
/// the walkway along the east wall.
View& buildSideTemple(Scene& scene) {
    const Spot front = Spot(TempleEastX, 0, 0).facing(east);
    constexpr float Back = TempleEastX + 30, Side = 13, Height = 18;
    slateWall(scene, {TempleEastX, -Side}, {TempleEastX, Side}, Height, {{Side, 10}});
    slateWall(scene, {Back, -Side}, {Back, Side}, Height, {{Side, 8}}, 15.5f);
    slateWall(scene, {TempleEastX, -Side}, {Back, -Side}, Height);
    slateWall(scene, {TempleEastX, Side}, {Back, Side}, Height);
    roof(scene, {TempleEastX, -Side}, {Back, Side}, Height);
    // Two copper-bound pillars stand either side of the door out to the walkway.
    for (float z : {-9.5f, 9.5f}) scene.decorate(episode3::column(Height - 1, 2.4f), Spot(Back - 3, 0, z));
    View& view = scene.view("camTempleSideFront", {20, 0, 0}, {TempleEastX, 8, 0});
    Prop& door = scene.place("doorTempleSide1", slateDoor(10, 15, 1), front);
    door.glides({0, 16, 0}).untouchable();
    // The triangle's socket on the stele beside the door.
    const Spot stele = front.moved(7.6f, 0, -3);
    scene.decorate(episode3::stele(4, 12), stele);
    Prop& triPlace = scene.place("triPlace", props::socket(polygon(3, 1.3f)), stele.moved(0, 8, -1.4f));
    triPlace.from(view);
    Prop& triPlaced =
        scene.place("triPlaced", plate(polygon(3, 1.3f), 0.4f, episode3::Brass, 0.08f), stele.moved(0, 8, -1.7f));
    triPlaced.untouchable();
    accentSpentOnceShown(triPlace, triPlaced);

    View& inside = scene.view("camTempleInsideSmall", {TempleEastX + 4, 0, 0}, {TempleEastX + 30, 8, 0});
    view.zoomArea("templeSideInZoom", front.moved(0, 7, -1.2f), {10, 14, 1});
    const Spot board3 = Spot(TempleEastX + 14, 0, -10).facing(south);
    Prop& p3 = scene.place("p3Holder", {}, board3);
    p3.untouchable();
    View& p3View = p3.closeUp("camPuzzle3", {7, 11}, Spot(0, 6.4f, 0));
    buildDropBoard(p3, 3, p3View, Spot(0, 6.6f, 0), "reset3Hider", scene, board3.moved(0, 6.6f, -1.2f));
    inside.zoomArea("puzzle3Zoom", board3.moved(0, 6.6f, 0), {7, 11, 2});
    scene.view("camPuzzle3Action", {TempleEastX + 6, 0, 4}, {TempleEastX + 28, 8, 0});
    // The windows on the north side look over the sea ice.
    View& windows = scene.view("camWindowsInside", {TempleEastX + 14, 0, 2}, {TempleEastX + 14, 10, 12});
    for (float x : {-5.0f, 0.0f, 5.0f})
        scene.decorate(plate(rectangle(3, 7, 1.2f), 0.4f, glass(episode3::Ice, 0.5f), 0.05f) +
                           rim(rectangle(3.6f, 7.6f, 1.4f), 0.3f, 0.5f, copper()),
                       Spot(TempleEastX + 14 + x, 8, 11.6f));
    inside.zoomArea("templeSideWindowsZoom", Spot(TempleEastX + 14, 8, 11), {16, 8, 2});
    scene.place("note3", props::note(), Spot(TempleEastX + 14, 4.2f, 10.4f).facing(north).tilted(-70)).from(windows);
    Prop& out = scene.place("doorTempleSideInterior", slateDoor(8, 15, 1), Spot(TempleEastX + 30, 0, 0).facing(east));
    out.glides({0, 16, 0}).untouchable();
    return inside;
}

/// Along one face of an eight-sided tower round `middle`, whose corners lie `radius` out: a piece `size` across
/// (thickness out from the face, height, length along it) with its foot at `y`, `out` beyond the face's middle.
Shape onTowerFace(Vec2 middle, float radius, int face, float y, Vec3 size, float out, Paint paint) {
    const float heading = 180 + 45 * float(face), apothem = radius * maths::cos(radians(22.5f));
    const Vec2 at = middle + onCircle(apothem + out, heading);
    return box(size, paint, 0).at(0, y + size.y / 2, 0).yawed(heading + 90).at(at.x, 0, at.y);
}

/// The tower of the rings as the builders finished it: slate buttresses at its corners and copper hoops round it
/// outside; within, a floor of slate, ribs up its corners, hoops round its walls, slits of glacier ice, the copper
/// rail that the rings ride under, the great wheel under its roof, and at its crown the lens that takes the beam from
/// the first temple's roof.
void dressRingTower(Scene& scene, Vec2 middle) {
    constexpr float Radius = 10.8f, Height = 34;
    const float side = 2 * Radius * maths::sin(radians(22.5f));
    Shape outside, inside;
    for (int k = 0; k < 8; ++k) {
        const float corner = 180 + 45 * (float(k) + 0.5f);
        const Vec2 at = middle + onCircle(Radius + 0.5f, corner);
        outside += capped(taperedBlock({2, Height + 2, 2.2f}, 0.7f, theme().stone.shaded(0.92f), 0.1f), episode3::Snow,
                          Height * 0.5f, 0.7f)
                       .yawed(corner)
                       .at(at.x, 0, at.y);
        // The hoops: outside at two heights, clear of the doorway; inside at the foot and the crown.
        for (float y : {11.0f, 27.0f})
            if (k != 0 || y > 16)
                outside += onTowerFace(middle, Radius, k, y, {0.5f, 1.1f, side + 0.4f}, 0.9f, copper());
        for (float y : {29.5f, 32.0f})
            inside += onTowerFace(middle, Radius, k, y, {0.5f, 0.8f, side - 1.2f}, -0.95f, copper());
        if (k != 0) inside += onTowerFace(middle, Radius, k, 0, {0.6f, 1.6f, side - 1.2f}, -0.95f, theme().trim);
        if (k != 0) inside += onTowerFace(middle, Radius, k, 7, {0.5f, 0.8f, side - 1.2f}, -0.95f, copper());
        // Ribs of slate up the inner corners, and slits of glacier ice in the faces to either side of the back.
        const Vec2 rib = middle + onCircle(Radius - 1.5f, corner);
        inside += box({1.4f, Height - 2, 1.4f}, theme().stone.shaded(0.86f), 0.1f)
                      .at(0, Height / 2 - 1, 0)
                      .yawed(corner)
                      .at(rib.x, 0, rib.y);
        if (k == 3 || k == 5) {
            const float heading = 180 + 45 * float(k);
            const Vec2 slit = middle + onCircle(Radius * maths::cos(radians(22.5f)) - 0.75f, heading);
            inside += (episode3::iceSeal(1.6f, 9, 0.3f) + rim(rectangle(2.2f, 9.6f), 0.3f, 0.4f, copper()))
                          .yawed(heading)
                          .at(slit.x, 19, slit.y);
        }
    }
    outside += episode3::drift(14, 4).scaled({1, 0.6f, 0.7f}).at(middle.x - 9, 0, middle.y - 11) +
               episode3::drift(10, 5).scaled({1, 0.5f, 0.6f}).at(middle.x + 10, 0, middle.y - 10);
    // A slate floor, and the rail across the tower that the outer ring's carrier runs along, on its brackets.
    inside += prism(8, Radius - 1, 0.3f, theme().stone.shaded(0.9f), 0.05f).yawed(22.5f).at(middle.x, 0, middle.y);
    const Vec3 rail{middle.x, 23.2f, TowerZ + 8};
    inside += box({2 * Radius - 3, 0.9f, 1.2f}, copper(), 0.08f).at(rail) +
              box({2 * Radius - 3, 0.3f, 1.6f}, episode3::Brass.shaded(0.8f), 0.04f).at(rail + Vec3{0, 0.6f, 0});
    for (float x : {-1.0f, 1.0f})
        inside += box({1.2f, 4, 1.2f}, theme().trim, 0.1f).at(rail + Vec3{x * (Radius - 2.4f), 0, 0});
    // The lens at the crown, turned to the first temple's roof, where the beam comes in.
    constexpr float Beam = 229.5f;
    const Vec2 lens = middle + onCircle(Radius - 2.2f, Beam);
    inside += (ring(1, 1.8f, 1, copper(), 16) + disc(1.05f, 0.5f, glass(episode3::Ice, 0.7f), 16).at(0, 0, -0.3f))
                  .yawed(Beam - 180)
                  .at(lens.x, 32.6f, lens.y);
    // Under the roof's crown, the great wheel that the rail's drive comes up to.
    inside += episode3::gear(5.4f, 12, 0.6f).tilted(-90).at(middle.x, 34.4f, middle.y);
    scene.decorate(outside);
    scene.decorate(inside);
}

/// The walkway along the outside of the east wall, the fourth board on its door, and the tower of the laser rings.
void buildWalkway(Scene& scene, View& sideTemple) {
    scene.decorate(box({16, 1.4f, TowerZ - 4}, theme().stone, 0.2f).at(WalkX, -0.7f, TowerZ / 2 - 2));
    View& one = scene.view("camOutVia1", {WalkX - 6, 0, 6}, {WalkX, 9, 40});
    sideTemple.zoomArea("walkway1Zoom", Spot(TempleEastX + 30, 6, 0).facing(east).moved(0, 0, -1.2f), {8, 12, 1});
    scene.via("walkway1Zoom", 0, {TempleEastX + 34, View::EyeHeight, 0}, {WalkX, 10, 20});
    View& three = scene.view("camOutVia3", {WalkX, 0, 44}, {WalkX, 9, FourthBoardZ});
    one.zoom("walkway0Zoom");
    scene.via("walkway0Zoom", 0, {WalkX, View::EyeHeight, 24}, {WalkX, 9, 60});
    (void)three;
    const Spot door = Spot(WalkX, 0, FourthBoardZ).facing(north);
    scene.decorate(episode3::wall(6, 20, 6), door.moved(-9.5f, 0, 0));
    scene.decorate(episode3::wall(6, 20, 6), door.moved(9.5f, 0, 0));
    Prop& doorOutside = scene.place("doorOutside", slateDoor(13, 18, 1), door);
    doorOutside.glides({0, 17.5f, 0}).untouchable();
    Prop& p4 = doorOutside.place("p4Holder", {}, Spot(0, 0, -0.6f));
    p4.untouchable();
    View& p4View = scene.view("camPuzzle4", {WalkX, 0, FourthBoardZ - 16}, {WalkX, 9.5f, FourthBoardZ});
    three.zoom("walkway2Zoom");
    scene.via("walkway2Zoom", 0, {WalkX, View::EyeHeight, FourthBoardZ - 22}, {WalkX, 9, FourthBoardZ});
    buildDropBoard(p4, 4, p4View, Spot(0, 9.6f, -0.2f), "reset4Hider", scene, door.moved(0, 9.6f, -1.6f));

    // The tower: its doors part as they are pulled down, and within, the three rings hang one in the other.
    const Spot tower = Spot(WalkX, 0, TowerZ).facing(north);
    // An eight-sided tower of slate, its doorway to the south, under a cone of copper.
    const Vec2 middle{WalkX, TowerZ + 6};
    for (int k = 0; k < 8; ++k) {
        const Vec2 a = middle + onCircle(10.8f, 180 + 45 * (float(k) - 0.5f)),
                   b = middle + onCircle(10.8f, 180 + 45 * (float(k) + 0.5f));
        if (k == 0)
            slateWall(scene, a, b, 34, {{maths::hypot(b.x - a.x, b.y - a.y) / 2, 8}});
        else
            slateWall(scene, a, b, 34);
    }
    scene.decorate(cone(8, 12.5f, 0.6f, 12, copper()).yawed(22.5f).at(WalkX, 35, TowerZ + 6));
    dressRingTower(scene, middle);
    View& out = scene.view("camTowerOut", {WalkX, 0, TowerZ - 16}, {WalkX, 8, TowerZ});
    p4View.zoomArea("towerZoom", door.moved(0, 3, -1.6f), {12, 6, 1});
    scene.via("towerZoom", 0, {WalkX, View::EyeHeight + 4, FourthBoardZ + 4}, {WalkX, 12, TowerZ});
    Prop& doors = scene.place("towerOutDoors", slateDoor(8, 12, 1), tower.moved(0, 0, -4.4f));
    doors.from(out);
    const float pull = std::min(doors.fingerTravel(L::GateGain, {0, 6, 0}), 11.0f);
    doors.slidesThenRuns({0, -12, 0}, pull, L::OpensAt);
    doors.touch({8, 12, 1.2f}, {0, 6, 0});
    doors.decorate(ring(0.5f, 0.9f, 0.3f, Accent, 14).at(0, 8, -0.5f));
    View& interior = scene.view("camTowerInterior", {WalkX, 0, TowerZ - 2}, {WalkX, 14, TowerZ + 6});
    out.zoomArea("towerInZoom", tower.moved(0, 6, -5.6f), {8, 12, 1});
    scene.via("towerInZoom", 0, {WalkX, View::EyeHeight, TowerZ - 6}, {WalkX, 10, TowerZ + 6});
    // The rings: each hangs in the one before, and slides across it; all three in the middle let the beam through.
    const Spot hang = tower.moved(0, 16, 8);
    View& grabbers = scene.view("camGrabbers", {WalkX, 3, TowerZ - 3}, {WalkX - 2.5f, 14, TowerZ + 8});
    // A ring's carrier follows the finger across; its middle, where the beam passes, is half way. The grips hang
    // one before another, each nearer the eye than the last, and each carrier keeps pace at the depth of its grip.
    const float radii[] = {5.4f, 3.8f, 2.4f};
    const auto gripAt = [&](int k) { return Vec3{0, -radii[k] + 0.3f, -0.6f - 1.1f * float(k)}; };
    const Spot eye = grabbers.camera().world();
    const auto travelOf = [&](int k) {
        const Vec3 grip = gripAt(k), seen = hang.moved(grip.x, grip.y, grip.z).position - eye.position;
        const float depth = dot(seen, eye.rotation * Vec3::forward);
        return props::fingerTravel(-L::RingGain, depth);
    };
    float travel = travelOf(0);
    // Behind the rings the builders drew where they let the beam through: on a slate disc wedged between the walls,
    // three brass circles round an ice lens, drawn so that from the grips each ring covers its own circle when it
    // stands in the middle of its rail, and the three then hang one in another round the lens.
    {
        constexpr float Behind = 3.5f;
        const Vec3 seenFrom = hang.inverse() * eye.position;
        const float grow = 1 + Behind / -seenFrom.z;
        const Spot drawing = hang.moved((1 - grow) * seenFrom.x, (1 - grow) * seenFrom.y, Behind);
        Shape circles = disc(0.8f * grow, 0.2f, shining(episode3::Ice), 16).at(0, 0, -0.25f);
        for (const float radius : radii)
            circles += ring((radius - 0.5f) * grow, (radius - 0.1f) * grow, 0.2f, shining(episode3::Brass), 32)
                           .at(0, 0, -0.25f);
        scene.decorate(disc(radii[0] * grow + 0.6f, 0.3f, theme().stone.shaded(0.7f), 32) + circles, drawing);
    }
    Prop& empR1 = scene.place("empR1", {}, hang.moved(-travel / 2, 0, 0));
    empR1.slides({travel, 0, 0}).untouchable();
    Prop* carrier = &empR1;
    interior.zoomArea("towerRotoZoom", hang, {14, 14, 4});
    const std::string rings[] = {"1", "2", "3"};
    for (int k = 0; k < 3; ++k) {
        const std::string n = rings[k];
        Prop& r = carrier->place("r" + n, ring(radii[k] - 0.6f, radii[k], 0.6f, copper(), 24), Spot(0, 0, 0));
        r.untouchable();
        Prop& rg = r.place("rG" + n + n, {}, Spot(0, 0, 0));
        rg.untouchable();
        rg.place("rG" + n, box({1.2f, 1.6f, 0.8f}, Accent, 0.1f), Spot(gripAt(k)))
            .from(grabbers)
            .touch({2, 2.4f, 1.4f});
        if (k < 2) {
            travel = travelOf(k + 1);
            Prop& next = rg.place("empR" + std::to_string(k + 2), {}, Spot(-travel / 2, 0, 0));
            next.slides({travel, 0, 0}).untouchable();
            carrier = &next;
        } else {
            rg.place("r4", ball(0.8f, shining(episode3::Ice)), Spot(0, 0, 0)).untouchable();
        }
    }
    scene.view("camLaserTower", {WalkX, 2, TowerZ - 3}, {WalkX, 30, TowerZ + 4});
    interior.zoomArea("towerInLaserZoom", tower.moved(0, 28, 4), {10, 4, 10});
}

/// The upper temple's own dress, within walls that run from x `west` to `east` and from the yard's wall to z `north`,
/// `height` high: a front of copper-capped columns under a pediment and lit braziers in the yard, a floor of slate
/// flags, slabs of slate set on end along its walls under a copper frieze, windows of glacier ice high in the north
/// wall, the great copper wheel over the niche of the bell key, columns down its hall, and a ribbed copper dome over
/// the hall.
void dressUpperTemple(Scene& scene, float west, float east, float north, float height) {
    constexpr float Hall = 10;
    const float south = YardBoardZ;
    // The front on the yard: the door between columns, a pediment over it with a brass sun, braziers by the steps.
    Shape front = episode3::column(height, 3).at(9.6f, 0, -1.8f).withMirror() +
                  block({24, 1.6f, 3}, theme().trim).at(0, height, -1) +
                  block({18, 1.4f, 2.6f}, theme().stone).at(0, height + 1.6f, -1) +
                  episode3::gear(1.8f, 8, 0.4f, episode3::Brass).at(0, height + 2.2f, -2.4f) +
                  block({20, 0.6f, 4}, theme().stone.shaded(0.9f)).at(0, 0, -2.6f) +
                  episode3::brazier().at(13.5f, 0, -9).withMirror() +
                  episode3::drift(10, 7).scaled({1, 0.6f, 0.7f}).at(-24, 0, -4) +
                  episode3::drift(12, 8).scaled({1, 0.6f, 0.7f}).at(26, 0, -5);
    scene.decorate(front.at(YardX, 0, south));

    // The floor: slate flags laid in rows, their joints dark.
    Shape floor =
        box({east - west, 0.2f, north - south}, theme().trim, 0).at((west + east) / 2, 0.1f, (south + north) / 2);
    Random random{5200};
    for (float x = west + 0.7f; x < east - 0.7f; x += 6.2f)
        for (float z = south + 0.7f; z < north - 0.7f; z += 6.2f) {
            const float shade = random.range(0.88f, 1.04f);
            floor += box({6, 0.16f, 6}, theme().stone.shaded(shade), 0).at(x + 3, 0.28f, z + 3);
        }
    scene.decorate(floor);

    // Slabs set on end along the outer walls, a frieze of copper under the roof, and ice in the north wall.
    Shape walls;
    const auto slabs = [&](Vec2 from, Vec2 to, Vec2 inward, std::initializer_list<Vec2> doorways) {
        const Vec2 way = to - from;
        const float length = maths::hypot(way.x, way.y), heading = degrees(maths::atan2(way.x, way.y));
        for (float along = 3; along < length - 2; along += 7) {
            bool clear = true;
            for (Vec2 doorway : doorways) clear = clear && std::abs(along - doorway.x) > doorway.y / 2 + 2;
            if (!clear) continue;
            const Vec2 at = from + way * (along / length) + inward * 1.2f;
            const float tall = height - 3 - float(int(along) % 3);
            walls += box({1.2f, tall, 2.6f}, theme().stone.shaded(0.94f), 0.1f)
                         .at(0, tall / 2, 0)
                         .yawed(heading)
                         .at(at.x, 0, at.y);
        }
        const Vec2 mid = (from + to) * 0.5f + inward * 0.9f;
        walls += box({0.5f, 1, length - 1}, copper(), 0).at(0, height - 3.6f, 0).yawed(heading).at(mid.x, 0, mid.y);
    };
    // They stand clear of the key's niche, the hall's walls, the windows and the wheels behind the riser boards.
    slabs({west, north}, {east, north}, {0, -1},
          {{YardX - west, 9},
           {YardX - Hall - west, 3},
           {YardX + Hall - west, 3},
           {YardX - 26 - west, 6},
           {YardX + 26 - west, 6}});
    slabs({west, south}, {west, north}, {1, 0}, {{UpperZ - south, 14}});
    slabs({east, south}, {east, north}, {-1, 0}, {{UpperZ - south, 14}});
    // And on the riser rooms' side of the hall's walls, either side of their doorways.
    slabs({YardX - Hall, south}, {YardX - Hall, north}, {-1, 0}, {{UpperZ - south, 12}});
    slabs({YardX + Hall, south}, {YardX + Hall, north}, {1, 0}, {{UpperZ - south, 12}});
    for (float x : {YardX - 26, YardX + 26})
        walls += episode3::iceSeal(5, 8).at(x, height - 11, north - 0.75f) +
                 rim(rectangle(5.8f, 8.8f), 0.5f, 0.6f, copper()).at(x, height - 11, north - 0.8f);
    // The hall: the great wheel over the key's niche, and two pairs of columns down it.
    walls += episode3::gear(4.2f, 12, 0.8f).at(YardX, 15.5f, north - 0.75f);
    for (float x : {YardX - Hall + 3, YardX + Hall - 3})
        walls += episode3::column(height - 1, 2.6f).at(x, 0, north - 6);
    scene.decorate(walls);

    // The dome over the hall: copper on brass ribs, a drum under it and a lantern on it.
    std::vector<Vec2> profile;
    constexpr float Dome = 9, Rise = 8;
    for (int i = 0; i <= 6; ++i) {
        const float a = 1.5707963f * float(i) / 6;
        profile.push_back({Dome * maths::cos(a) + 0.3f, Rise * maths::sin(a)});
    }
    const float base = height + 1.2f;
    Shape dome =
        layered(prism(16, Dome + 0.6f, 3, theme().stone), 1.5f, 3).at(0, base) +
        prism(16, Dome + 1, 0.8f, copper(), 0.08f).at(0, base + 3) +
        capped(lathe(16, profile, copper().shaded(0.95f)), episode3::Snow, Rise * 0.55f, 0.75f).at(0, base + 3.8f);
    std::vector<Vec3> rib;
    for (const Vec2& p : profile) rib.push_back({0, base + 3.8f + p.y + 0.15f, -(p.x + 0.15f)});
    dome += ringOf(tube(rib, 0.25f, episode3::Brass.shaded(0.85f), 5), 8) +
            prism(8, 1.8f, 2.4f, theme().stone).at(0, base + 3.8f + Rise) +
            cone(8, 2.2f, 0.2f, 2.6f, copper().shaded(0.9f)).at(0, base + 6.2f + Rise);
    scene.decorate(dome.at(YardX, 0, (south + north) / 2));
}

/// A riser board's room about its board at `centre`, whose relief stands `away` (-1 west, 1 east) of it: a copper
/// rim round the board's plinth and the pipes that drive it from the wheels on the room's outer wall, a slab of slate
/// set on end that carries the relief, and a brazier lit in the room's far corner.
void dressRiserRoom(Scene& scene, const Spot& centre, float away, const Spot& relief) {
    Shape room = rim(rectangle(11.8f, 11.8f), 0.5f, 0.7f, copper()).laidFlat().at(0, 2.1f, 0) +
                 box({11.4f, 0.6f, 11.4f}, theme().trim, 0.1f).at(0, 0.3f, 0);
    for (float z : {-3.6f, 3.6f})
        room += rod({away * 5.6f, 0.8f, z}, {away * 14.5f, 0.8f, z}, 0.45f, copper()) +
                box({1.6f, 1.6f, 1.6f}, episode3::Brass.shaded(0.8f), 0).at(away * 5.9f, 0.8f, z);
    // The wheels on the outer wall, above the relief, that the pipes come up to.
    room += episode3::gear(3.4f, 12, 0.8f).yawed(away * 90).at(away * 15.2f, 14, 0) +
            rod({away * 15, 0.8f, -3.6f}, {away * 15, 12, -3.6f}, 0.45f, copper()) +
            rod({away * 15, 0.8f, 3.6f}, {away * 15, 12, 3.6f}, 0.45f, copper());
    room += episode3::brazier().at(away * 12.5f, 0, 15.5f);
    scene.decorate(room, centre);
    scene.decorate(block({11.6f, 14.6f, 1.2f}, theme().stone) + episode3::copperBand(10.6f).at(0, 13.4f, -0.7f) +
                       episode3::copperBand(10.6f).at(0, 1.2f, -0.7f),
                   relief.moved(0, -8, 0.8f));
}

/// The great gate at the court's north-west that a laser lifts, its lever, and the temple yard behind it with the
/// fifth board on the door of the upper temple.
View& buildYard(Scene& scene, View& up1) {
    const Spot gate = Spot(YardX, 0, GreatGateZ).facing(north);
    scene.decorate(episode3::gateway(16, 24), gate);
    Prop& gateMid = scene.place("largeGateMid", slateDoor(16, 22, 1.6f), gate);
    gateMid.glides({0, 21, 0}).untouchable();
    scene.place("Cube", box({2, 2, 2}, copper(), 0.2f), gate.moved(10.5f, 10, -2)).untouchable();
    Prop& receiverHolder = scene["Cube"].place("5631", {}, Spot(0, 0, 0));
    receiverHolder.untouchable();
    receiverHolder.place("doorReciver2", ball(0.8f, shining(episode3::Brass)), Spot(0, 0, -1.2f)).untouchable();
    Prop& spare = scene["Cube"].place("6205", {}, Spot(0, 0, 0));
    spare.untouchable();
    spare.place("doorReciver", {}, Spot(0, 0, 0)).untouchable();
    // The lever pushes the laser's sphere along its rail into the line of the gate's receiver.
    const Spot rail = gate.moved(-13, 10, -3);
    scene.decorate(box({8, 0.6f, 0.6f}, copper(), 0.1f).at(2, -1.2f), rail);
    Prop& holder = scene.place("laserDoorHolder", episode3::winch(2).scaled(0.6f), rail.moved(0, -1, 0));
    holder.slides({7.5f, 0, 0}).untouchable();
    Prop& sphere = holder.place("laserSecondDoorSphere", ball(0.9f, shining(episode3::Ice)), Spot(0, 2, 0));
    sphere.untouchable();
    sphere.place("laserDoorBig", props::laser(), Spot(0, 0, 0).facing(east)).untouchable();
    scene.place("laserBigHolder", block({3, 5, 3}, theme().stone), gate.moved(-10.5f, 0, -8)).untouchable();
    Prop& lever = scene["laserBigHolder"].place(
        "leverLaserLeft", box({3, 1, 1}, Accent, 0.1f) + box({0.6f, 3, 0.6f}, Accent, 0.1f).at(0, 1.5f), Spot(0, 5, 0));
    lever.from(up1);
    const float push = std::min(lever.fingerTravel(-L::LeverGain, {}, Vec3::right), 6.0f);
    lever.slides({push, 0, 0}).touch({4, 4, 2}, {0, 1, 0});
    View& yard = scene.view("camTempleInside", {YardX, 0, YardBoardZ - 15}, {YardX, 11.5f, YardBoardZ});
    up1.zoomArea("goTempleYardZoom", gate.moved(0, 11, -1.8f), {16, 22, 1});
    scene.via("goTempleYardZoom", 0, {YardX, View::EyeHeight, GreatGateZ + 2}, {YardX, 10, YardBoardZ});
    const Spot door = Spot(YardX, 0, YardBoardZ).facing(north);
    // The upper temple: its hall between the two inner doors, and the riser rooms to either side.
    constexpr float West = YardX - 42, East = YardX + 42, Hall = 10, North = UpperZ + 18, Height = 22;
    slateWall(scene, {West, YardBoardZ}, {East, YardBoardZ}, Height, {{YardX - West, 14}}, 20.5f);
    slateWall(scene, {West, North}, {East, North}, Height);
    slateWall(scene, {West, YardBoardZ}, {West, North}, Height);
    slateWall(scene, {East, YardBoardZ}, {East, North}, Height);
    slateWall(scene, {YardX - Hall, YardBoardZ}, {YardX - Hall, North}, Height, {{UpperZ - YardBoardZ, 12}}, 20);
    slateWall(scene, {YardX + Hall, YardBoardZ}, {YardX + Hall, North}, Height, {{UpperZ - YardBoardZ, 12}}, 20);
    roof(scene, {West, YardBoardZ}, {East, North}, Height);
    dressUpperTemple(scene, West, East, North, Height);
    Prop& doorOutTemple = scene.place("doorOutTemple", slateDoor(14, 20, 1), door);
    doorOutTemple.glides({0, 19.5f, 0}).untouchable();
    Prop& p5 = doorOutTemple.place("p5Holder", {}, Spot(0, 0, -0.6f));
    p5.untouchable();
    buildDropBoard(p5, 5, yard, Spot(0, 11.4f, -0.2f), "reset5Hider", scene, door.moved(0, 11.4f, -1.6f));
    return yard;
}

/// The upper temple: two inner doors to the two riser boards, the reliefs that show their heights, and the niche of
/// the bell key behind two small doors.
void buildUpperTemple(Scene& scene, View& yard) {
    View& top = scene.view("camTopIn", {YardX, 0, UpperZ - 10}, {YardX, 8, UpperZ + 12});
    yard.zoomArea("goInTopZoom", Spot(YardX, 2, YardBoardZ - 1.6f), {12, 4, 1});
    // The west door slides down as it is pulled, on the first riser board.
    Prop& westFrame = scene.place("empDoorTempleLeft", {}, Spot(YardX - 10, 0, UpperZ).facing(west));
    westFrame.untouchable();
    Prop& westDoor = westFrame.place("doorTempleLeft", slateDoor(11, 12, 0.8f), Spot(0, 0, 0));
    westDoor.from(top);
    const float pull = std::min(westDoor.fingerTravel(L::TempleDoorGain, {0, 6, 0}), 11.0f);
    westDoor.slidesThenRuns({0, -12, 0}, pull, L::OpensAt);
    westDoor.touch({11, 12, 1.2f}, {0, 6, 0});
    westDoor.decorate(ring(0.5f, 0.9f, 0.3f, Accent, 14).at(0, 8, -0.5f));
    scene.place("empDoorTempleInRight", {}, Spot(YardX + 10, 0, UpperZ).facing(east)).untouchable();
    Prop& eastDoor = scene["empDoorTempleInRight"].place("doorTempleInRight", slateDoor(11, 15, 0.8f), Spot(0, 0, 0));
    eastDoor.glides({0, 16, 0}).untouchable();
    scene.via("camViaInsideTop", {YardX + 14, 14, UpperZ}, {YardX + 26, 4, UpperZ});
    scene.view("camActionRot", {YardX + 12, 0, UpperZ - 6}, {YardX + 22, 4, UpperZ});

    // A riser board: nine risers in a square, seen from a crane that turns round it; its relief on the wall behind.
    const auto riserBoard = [&](int board, float x, const std::string& view, const std::string& crane,
                                const std::string& hintView, const std::string& hintZoom, const std::string& riserZoom,
                                View& from) {
        const std::string n = std::to_string(board);
        const Spot centre = Spot(x, 0, UpperZ);
        const float away = board == 1 ? -1.0f : 1.0f;
        View& standing = board == 1 ? scene.view("camInsideTop", {x + 14, 0, UpperZ}, {x, 4, UpperZ}) : from;
        if (board == 1) top.zoom("goRotators1Zoom");
        scene.decorate(block({11, 2, 11}, theme().stone), centre);
        scene.place(crane, {}, centre.moved(0, 4, 0)).untouchable();
        View& risers = scene.view(view, {x - away * 11, 5, UpperZ}, {x, 2, UpperZ});
        // The second board is reached through the east doorway, which the first board opens.
        if (board == 1)
            standing.zoomArea(riserZoom, centre.moved(0, 3, 0), {11, 6, 11});
        else
            standing.zoomArea(riserZoom, Spot(YardX + 9, 7, UpperZ).facing(east), {11, 14, 1});
        Prop& holder = scene.place("riserp" + n + "Holder", {}, centre.moved(0, 2, 0));
        holder.untouchable();
        const std::vector<int>& solution = L::riserSolutions[std::size_t(board - 1)];
        for (int k = 0; k < 9; ++k) {
            const float px = (float(k % 3) - 1) * 3.2f, pz = (float(k / 3) - 1) * 3.2f;
            Prop& riser = holder.place("riserP" + n + "_" + std::to_string(k + 1),
                                       box({2.6f, 1.6f, 2.6f}, Accent, 0.12f), Spot(px, 0.8f, pz));
            riser.from(risers);
            // A riser comes towards the eye as it rises, and is seen to go further the nearer it comes: it rises
            // the less for it, as far as the finger goes. The crane keeps the board's middle at one depth whichever
            // way it turns, and the risers about it, so the middle is what each riser keeps pace with.
            const Spot middle(Vec3{-px, 0, -pz});
            riser.moves([&](float value) {
                     return Vec3{0, riser.fingerReach(-L::BoxPuzzle::Gain, value, middle), 0};
                 })
                .touch({2.8f, 2, 2.8f});
            (void)solution;
        }
        // The relief: the nine heights, as the risers stand seen from above, on the wall behind the board.
        const Spot relief = Spot(x + away * 7, 8, UpperZ).facing(board == 1 ? west : east);
        Shape heights = plate(10, 10, 0.3f, theme().panel, 0.08f);
        for (int k = 0; k < 9; ++k) {
            const float px = (float(k % 3) - 1) * 3, py = (1 - float(k / 3)) * 3;
            heights =
                heights + glyphs::pips(solution[std::size_t(k)] + 1, episode3::Brass).scaled(1.6f).at(px, py, -0.32f);
        }
        scene.decorate(heights, relief);
        dressRiserRoom(scene, centre, away, relief);
        scene.view(hintView, {x - away * 6, 0, UpperZ}, {x + away * 7, 8, UpperZ});
        risers.zoomArea(hintZoom, relief.moved(0, 0, -0.5f), {10, 10, 1});
    };
    riserBoard(1, YardX - 26, "camRisers1", "empRiserCamCrane", "canHintBack", "hint1TopGoZoom", "goRotatorsZoom", top);
    riserBoard(2, YardX + 26, "camRisers2", "empRiser2CamCrane", "canHintBack2", "hint2TopGoZoom", "goRotators2Zoom",
               top);

    // The bell key's niche in the north wall, behind two small doors that part.
    View& key = scene.view("camTopKey", {YardX, 0, UpperZ + 6}, {YardX, 7, UpperZ + 18});
    top.zoomArea("keyMidTopZoom", Spot(YardX, 7, UpperZ + 16), {8, 8, 2});
    const Spot niche = Spot(YardX, 0, UpperZ + 16).facing(north);
    scene.decorate(block({8, 10, 2}, theme().trim).at(0, 0, 1.4f), niche);
    scene.place("empHandle3Holder", {}, niche).untouchable();
    Prop& base = scene["empHandle3Holder"].place("handle3Base", {}, Spot(0, 0, 0));
    base.untouchable();
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? -1.0f : 1.0f;
        base.place(k == 0 ? "handle3door1" : "handle3door2",
                   plate(2.2f, 4, 0.3f, episode3::Brass.shaded(0.7f), 0.05f).at(side * 1.1f, 0),
                   Spot(side * -2.4f, 6, -0.9f))
            .swings(side * 100, Vec3::up)
            .untouchable();
    }
    scene.place("item_keyBell", episode3::key(1), niche.moved(0, 6, 0.3f))
        .from(key)
        .item(L::itemKinds[L::Items::BellKey]);
}

/// The stairs up the north wall, the bell tower and the end door before the portal.
void buildTerrace(Scene& scene, View& up1) {
    for (int s = 0; s < 9; ++s)
        scene.decorate(block({8, 2 * float(s + 1), 3}, theme().stone), Spot(-10 + 2.5f * float(s), 0, 36));
    scene.decorate(box({58, 1, 70}, theme().stone, 0.2f).at(EndX, Terrace - 0.5f, 82) +
                   box({30, 1, 14}, theme().stone, 0.2f).at(10, Terrace - 0.5f, 53));
    View& up2 = scene.view("camUp2", {8, Terrace, NorthWallZ + 12}, {EndX, Terrace + 8, 80});
    up1.zoomArea("upStairs2Zoom", Spot(-10, 2.5f, 34), {8, 5, 4});
    scene.via("upStairs2Zoom", 0, {-4, 8 + View::EyeHeight, 36}, {20, Terrace + 8, 46});
    scene.via("upStairs2Zoom", 1, {4, Terrace + View::EyeHeight, 46}, {20, Terrace + 8, 70});
    // The bell tower at the terrace's east end.
    const Spot tower = Spot(BellX, Terrace, BellZ).facing(east);
    // An eight-sided tower of slate: its door to the west, and a doorway to the north, towards the portal.
    const Vec2 middle{BellX, BellZ};
    for (int k = 0; k < 8; ++k) {
        const Vec2 a = middle + onCircle(11, 45 * (float(k) - 0.5f)), b = middle + onCircle(11, 45 * (float(k) + 0.5f));
        const float half = maths::hypot(b.x - a.x, b.y - a.y) / 2;
        std::vector<Vec2> ways;
        if (k == 0)
            slateWall(scene, {a.x, a.y}, {b.x, b.y}, 40, {{half, 7}}, 14, Terrace);
        else if (k == 6)
            slateWall(scene, {a.x, a.y}, {b.x, b.y}, 40, {{half, 7.6f}}, 15.5f, Terrace);
        else
            slateWall(scene, {a.x, a.y}, {b.x, b.y}, 40, {}, 15.5f, Terrace);
        (void)ways;
    }
    scene.decorate(cone(8, 12.5f, 0.6f, 12, copper()).yawed(22.5f).at(BellX, Terrace + 40, BellZ));
    View& bellDoor = scene.view("camBellDoor", {BellX - 28, Terrace, BellZ}, {BellX, Terrace + 8, BellZ});
    up2.zoom("goBellZoom", {BellX - 28, Terrace, BellZ});
    scene.via("goBellZoom", 0, {BellX - 40, Terrace + View::EyeHeight, 58}, {BellX, Terrace + 8, BellZ});
    scene.via("goBellZoom", 1, {BellX - 34, Terrace + View::EyeHeight, 66}, {BellX, Terrace + 8, BellZ});
    Prop& door = scene.place("doorBell", slateDoor(7.4f, 15, 0.8f), tower.moved(0, 0, -11));
    door.glides({0, 16, 0}).untouchable();
    Prop& keySocket = scene.place("placeKeyBell", props::socket(polygon(4, 1)), tower.moved(5, 5.2f, -14.2f));
    keySocket.from(bellDoor);
    scene.decorate(block({2.4f, 4.4f, 2.4f}, theme().stone), tower.moved(5, 0, -13));
    Prop& keyPlaced = scene.place("keyBellDoorPlaced", episode3::key(1).shape, tower.moved(5, 5.2f, -14.6f));
    keyPlaced.untouchable();
    accentSpentOnceShown(keySocket, keyPlaced);
    View& bellView =
        scene.view("camBell", Spot(BellX - 8, Terrace + 4, BellZ - 5).lookingAt({BellX + 1, Terrace + 12, BellZ + 4}));
    bellDoor.zoomArea("bellInZoom", tower.moved(0, 6, -12), {7, 12, 1});
    scene.via("bellInZoom", 0, {BellX - 7, Terrace + View::EyeHeight, BellZ}, {BellX, Terrace + 13, BellZ});
    scene.via("bellInZoom", 1, {BellX - 8, Terrace + 4, BellZ - 3}, {BellX, Terrace + 13, BellZ + 2});
    Prop& bell = scene.place("bell", lathe(16, {{0.4f, 6}, {1.6f, 5.6f}, {2.4f, 3}, {3.4f, 0.4f}, {3.6f, 0}}, Accent),
                             Spot(BellX, Terrace + 12, BellZ));
    bell.from(bellView).touch({7, 6.5f, 7}, {0, 3, 0});
    // Rung its three times, it has opened the end door as far as it can.
    accentSpentWhen(bell, [] { return L::bellClickCount >= L::BellRings; });
    // The bell hangs from a beam across the tower, wall to wall.
    scene.decorate(box({1.2f, 1.2f, 20}, theme().trim, 0.1f).at(BellX, Terrace + 18.7f, BellZ));
    bell.moves([](float value) { return Spot().rolled(12 * maths::sin(value * 6.2831853f * 2)); });
    bell.place("bellBell", ball(0.7f, episode3::Brass), Spot(0, 0.6f, 0))
        .moves([](float value) { return Spot().rolled(-18 * maths::sin(value * 6.2831853f * 2)); })
        .untouchable();
    // The end door, which opens a little at each ring and all the way at the third; beyond it, the portal.
    View& bigDoor = scene.view("camBigDoor", {EndX, Terrace, EndDoorZ - 18}, {EndX, Terrace + 10, EndDoorZ});
    up2.zoom("goTopDoorZoom", {EndX, Terrace, EndDoorZ - 18});
    const Spot end = Spot(EndX, Terrace, EndDoorZ).facing(north);
    scene.decorate(episode3::gateway(16, 22), end);
    Prop& endDoor = scene.place("doorEnd", slateDoor(16, 20, 1.4f), end);
    endDoor.glides({0, 19.5f, 0}).untouchable();
    scene.attach("T3SnowDropEnd", {}, end.moved(0, 20.4f, -1)).object().add<ParticleSystem>(episode3::snowDrop(16, 3));
    View& portal = scene.view("camPortal", {EndX, Terrace, PortalZ - 27}, {EndX, Terrace + 9, PortalZ});
    View& prePortal =
        scene.view("camPrePortal", {BellX + 6, Terrace, EndDoorZ + 10}, {EndX + 4, Terrace + 6, PortalZ - 20});
    bigDoor.zoom("portalZoom", {EndX, Terrace, PortalZ - 27}).alsoFrom(prePortal);
    // The tower's north doorway, on the way to the portal.
    bellView.zoomArea("portal2Zoom", Spot(BellX, Terrace + 6, BellZ + 9.4f).facing(north), {6.6f, 12, 1});
    scene.decorate(box({50, 1, PortalZ - EndDoorZ + 20}, theme().stone, 0.2f)
                       .at(EndX, Terrace - 0.5f, (PortalZ + EndDoorZ) / 2 + 6));
    episode3::portal(portal, Spot(EndX, Terrace, PortalZ).facing(north));
}

/// The north-east corner: the door of the two pull handles, the ladders behind it, the door of four slabs and the
/// lever that raises the portal key.
void buildCorner(Scene& scene) {
    View& right = scene.view("camRightDoor", {CornerX, 0, CornerZ - 16}, {CornerX, 8, CornerZ});
    const Spot front = Spot(CornerX, 0, CornerZ).facing(north);
    scene.decorate(episode3::gateway(10, 16), front);
    Prop& door = scene.place("frontDoorRight", slateDoor(10, 15, 1), front);
    door.glides({0, 16, 0}).untouchable();
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? -1.0f : 1.0f;
        const std::string n = std::to_string(k + 1);
        Prop& carrier = door.place("empShaker1_" + n, {}, Spot(side * 2.6f, 7, -0.8f));
        Prop& grip = carrier.place("shaker1_" + n, box({1, 3, 0.8f}, Accent, 0.1f), Spot(0, 0, 0));
        grip.from(right).touch({2, 4, 1.4f});
        carrier.from(right);
        const float travel = std::min(carrier.fingerTravel(L::HandleGain), 5.0f);
        carrier.slides({0, k == 0 ? -travel : travel, 0}).untouchable();
    }
    View& ladders = scene.view("camLaddersUp2", {CornerX, Loft, CornerZ + 11}, {CornerX + 20, Loft + 8, CornerZ + 11});
    right.zoomArea("insideLaddersZoom", front.moved(0, 2, -1.6f), {10, 4, 1});
    scene.via("insideLaddersZoom", 0, {CornerX, View::EyeHeight, CornerZ + 4}, {CornerX, Loft + 4, CornerZ + 10});
    scene.decorate(box({12, 1, 6}, theme().stone, 0.2f).at(CornerX, Loft - 0.5f, CornerZ + 11) +
                   box({24, 1, 6}, theme().stone, 0.2f).at(CornerX + 18, Loft - 0.5f, CornerZ + 11));
    for (float x : {-1.4f, 1.4f})
        scene.decorate(rod({CornerX + x, 0, CornerZ + 5}, {CornerX + x, Loft, CornerZ + 5}, 0.2f, theme().wood));
    View& secret =
        scene.view("camDoorSecret", {CornerX + 14, Loft, CornerZ + 11}, {CornerX + 28, Loft + 7, CornerZ + 11});
    ladders.zoom("topBridgeZoom", {CornerX + 14, Loft, CornerZ + 11});
    // Four slabs, one before the other; each opening leaves the outermost behind.
    const Spot slabs = Spot(CornerX + 26, Loft, CornerZ + 11).facing(east);
    scene.decorate(episode3::gateway(9, 14), slabs.moved(0, 0, 1.6f));
    scene
        .place("doorSecretStatic", rim(rectangle(9.4f, 13.4f), 0.8f, 1.2f, copper()).at(0, 6.7f, 0),
               slabs.moved(0, 0, 1.2f))
        .untouchable();
    Prop& outer = scene.place("doorSecret1", slateDoor(7.6f, 11.6f, 0.5f), slabs.moved(0, 0, -0.6f));
    outer.from(secret);
    const float lift = std::min(outer.fingerTravel(1, {0, 6, 0}), 11.0f);
    outer.slides({0, -lift, 0}).touch({7.6f, 11.6f, 1}, {0, 6, 0});
    outer.decorate(ring(0.5f, 0.9f, 0.3f, Accent, 14).at(0, 8, -0.4f));
    for (int k = 2; k <= 4; ++k)
        scene
            .place("doorSecret" + std::to_string(k), slateDoor(7.6f, 11.6f, 0.3f).shaded(1 - 0.08f * float(k)),
                   slabs.moved(0, 0, -0.6f + 0.45f * float(k - 1)))
            .slides({0, -lift, 0})
            .untouchable();
    View& keyView =
        scene.view("camPortalKey", {CornerX + 34, Loft, CornerZ + 11}, {CornerX + 44, Loft + 6, CornerZ + 11});
    secret.zoomArea("secretZoom", slabs.moved(0, 5.8f, 2.4f), {7, 11, 1});
    const Spot stand = Spot(CornerX + 44, Loft, CornerZ + 11).facing(east);
    scene.decorate(block({6, 6, 4}, theme().stone), stand);
    Prop& riser = scene.place("portalRiser", prism(6, 1.4f, 1, copper()), stand.moved(0, 4, 0));
    riser.glides({0, 2.4f, 0}).untouchable();
    riser.place("item_portalKey", props::portalKey(), Spot(0, 1.6f, 0).tilted(-60))
        .from(keyView)
        .item(L::itemKinds[L::Items::PortalKey]);
    // The lever beside the stand: pushed up, it raises the key out of the stand.
    Prop& holder = scene.place("portalHolder", {}, stand.moved(-4, 0, -2.6f));
    holder.untouchable();
    scene.decorate(box({0.6f, 7, 0.6f}, copper(), 0.1f).at(0, 3.5f, 0.5f), stand.moved(-4, 0, -2.6f));
    Prop& lever = holder.place("portalKeyLever", box({1.6f, 1, 1}, Accent, 0.1f), Spot(0, 2, 0));
    lever.from(keyView);
    const float rise = std::min(lever.fingerTravel(-L::PortalLeverGain, {}, Vec3::up), 4.5f);
    lever.slides({0, rise, 0}).touch({2.4f, 1.8f, 1.6f});
}

/// Pots about the place, and the court's note: a button by the stairs opens the niche of the pot that holds it.
void buildPots(Scene& scene, View& central, View& up1) {
    Prop& button =
        scene
            .place("note2Button",
                   box({1.2f, 1.2f, 0.5f}, Accent, 0.1f) + glyphs::dot(theme().panel).scaled(0.6f).at(0, 0, -0.26f),
                   Spot(YardX + 12.5f, 5, GreatGateZ - 4.2f).facing(north))
            .from(up1)
            .glides({0, 0, 0.4f})
            .touch({2, 2, 1});
    accentSpentWhen(button, [] { return LevelBase::wasStamped(L::note2Button); });
    const Spot niche = Spot(YardX + 19, 0, GreatGateZ - 3).facing(north);
    scene.decorate(block({7, 8, 3}, theme().trim).at(0, 0, 1.8f), niche);
    scene.place("note2Hider", plate(6, 7, 0.5f, theme().stone, 0.1f).at(0, 3.5f), niche.moved(0, 0, -0.4f))
        .glides({0, 7, 0})
        .untouchable();
    props::potWithFind(scene, "pot6", niche.moved(0, 0, 0.4f)).from(up1);
    Prop& note2 = scene["note2"];
    note2.decorate(props::note().shape);
    note2.touch(0.3f).from(up1);
    (void)central;
    const std::pair<const char*, Spot> pots[] = {
        {"pot1", Spot(-10, 0, GorgeNear - 4)},
        {"pot2", Spot(-12, 0, FrontalZ + 6)},
        {"pot3", Spot(12, 0, FrontalZ + 8)},
        {"pot4", Spot(-20, 0, -38)},
        {"pot5", Spot(22, 0, -38)},
        {"pot8", Spot(TempleWestX - 24, 0, 8)},
        {"pot9", Spot(TempleEastX + 24, 0, -8)},
        {"pot11", Spot(WalkX - 5, 0, FourthBoardZ - 8)},
        {"pot22", Spot(YardX + 10, 0, YardBoardZ - 8)},
        {"pot33", Spot(YardX - 8, 0, UpperZ + 10)},
        {"pot44", Spot(20, Terrace, EndDoorZ - 6)},
    };
    for (const auto& [name, at] : pots) props::pot(scene, name, at);
    scene.unseen({"Empty", "Cylinder", "a", "b", "blocker", "blocker2", "blocker3", "blocker5", "camSmallLeftInside",
                  "centerZoom", "camCourt", "camMain", "doorSecond"});
}

} // namespace

template <>
void buildLevelScene<52>() {
    Scene scene(52, Level52::bindings, Level52::zooms, lastLight());
    buildLand(scene);
    View& start = scene.view("camStart", {0, 0, StartZ}, {0, 12, GorgeFar});
    // The first note lies on the cairn at the road's head, where the stronghold first comes into sight.
    scene.decorate(cairn(52), Spot(5, 0, StartZ + 24).facing(-20));
    scene.place("note1", props::note(), Spot(5, CairnTop + 0.05f, StartZ + 24).facing(-20).tilted(70)).from(start);
    View& bridge = scene.view("camBridge", {0, 0, PierOneZ}, {0, 12, GorgeFar});
    start.zoom("startClick1Zoom");
    scene.via("startClick1Zoom", 0, {0, View::EyeHeight, GorgeNear - 6}, {0, 10, PierOneZ});
    View& bridge2 = scene.view("camBridge2", {0, 0, PierTwoZ}, {0, 12, FrontWallZ});
    bridge.zoom("startClick2Zoom");
    scene.via("startClick2Zoom", 0, {0, View::EyeHeight, PierOneZ + 12}, {0, 10, PierTwoZ});
    View& gates = scene.view("camGates", {0, 0, GatesZ}, {0, 6, FrontWallZ});
    bridge2.zoom("startClick3Zoom");
    scene.via("startClick3Zoom", 0, {0, View::EyeHeight, GorgeFar + 2}, {0, 10, GatesZ});
    View& frontal = scene.view("camFrontal", {0, 0, FrontalZ}, {0, 10, FrontWallZ});
    gates.zoom("startUpZoom");
    View& left = scene.view("camFrontLeft", {-SideGateX, 0, FrontWallZ - 16}, {-SideGateX, 8, FrontWallZ});
    View& right = scene.view("camFrontRight", {SideGateX, 0, FrontWallZ - 16}, {SideGateX, 8, FrontWallZ});
    View& central = scene.view("camCentral", {0, 0, -28}, {0, 8, 10});
    buildFront(scene, frontal, left, right);
    buildPillars(scene, 0, left);
    buildPillars(scene, 1, right);
    buildCourt(scene, central);
    buildFirstTemple(scene, central);
    View& sideTemple = buildSideTemple(scene);
    buildWalkway(scene, sideTemple);
    View& up1 = scene.view("camUp1", {YardX, 0, GreatGateZ - 26}, {YardX + 2, 10, GreatGateZ});
    View& yard = buildYard(scene, up1);
    buildUpperTemple(scene, yard);
    buildTerrace(scene, up1);
    buildCorner(scene);
    buildPots(scene, central, up1);
    linkCourt(scene, central);
    scene.finish();
}

} // namespace tolvane
