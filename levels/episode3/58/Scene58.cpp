#include "engine/scene/Layers.h"
#include "levels/episode3/58/Level58.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"

#include <cmath>
#include <optional>

// A shelf of the coast in three terraces round a frozen hollow, where the builders set their mirrors. From the
// hollow the west stair is shut by a door of mirrors; above it the first temple and the right laser stand on the west
// terrace. The east terrace is reached by stairs that are frozen over, and carries three columns with lenses, the
// second temple and, behind the laser door, the court of the two puzzle columns and the ledge of the left laser. In
// the middle the way runs north to a chasm, over which the last bridge comes down to the island of the rotating
// column, and beyond it the portal. Between the lasers stands a tree of ice with a page frozen in it.
namespace tolvane {
namespace {

using namespace solids;
using L = Level58;

/// Sunrise over the terraces: the sun low and golden on the right, long shadows across the hollow, and a clear sky.
Theme sunrise() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x5b8cc6);
    colors.horizon = Color::hex(0xfbd89c);
    colors.sun = {1.0f, 0.78f, 0.5f};
    colors.sunDirection = {0.78f, 0.2f, 0.6f};
    colors.skyLight = {0.52f, 0.62f, 0.78f};
    colors.groundLight = {0.62f, 0.58f, 0.56f};
    colors.fogDensity = 0.0028f;
    colors.clouds = 0.12f;
    return colors;
}

/// The terraces, their height, and the places of the things on them. North is +z.
constexpr float Terrace = 16;
/// The west terrace's cliff runs along x = WestCliff, the east one's along x = EastCliff and, to the south, along
/// z = EastFront.
constexpr float WestCliff = -52, EastCliff = 52, EastFront = 66;
constexpr Vec3 DoorOne{WestCliff, 0, 40}, PlatformEye{-86, Terrace, 40};
/// Behind the door a stair climbs to the terrace in a cut through it, this far in and this wide.
constexpr float CutEnd = -78, CutWidth = 12;
constexpr Vec3 TempleOne{-84, Terrace, 104};
constexpr Vec3 RightLaser{-56, Terrace + 5, 68};
constexpr Vec3 Stairs{60, 0, 44}, StairsTop{60, Terrace, 68};
constexpr Vec3 ColumnOne{66, Terrace, 98}, ColumnTwo{108, Terrace, 112}, ColumnThree{104, Terrace, 136};
constexpr float SetterY = 4.5f;
constexpr Vec3 LaserDoor{96, Terrace, 156}, DoorReceiver{104, Terrace + SetterY + 0.5f, 154.5f};
constexpr Vec3 TempleTwo{150, Terrace, 140};
constexpr Vec3 CourtColumnLeft{84, Terrace, 202}, CourtColumnRight{108, Terrace, 202};
constexpr Vec3 LeftLaser{58, Terrace + 6, 204};
constexpr Vec3 Tree{-12, 0, 104};
constexpr Vec3 Receiver{24, 5, 122};
constexpr float ChasmNear = 128, ChasmFar = 150;
/// The chasms' floor, the slate that lines their sides, and the kerb round their rims, its height and its breadth
/// beyond them.
constexpr float ChasmFloor = -22, ChasmWalls = 4, Kerb = 0.3f, KerbWidth = 14;
constexpr Vec3 Pillar{8, 0, 176};
constexpr float PortalGapNear = 200, PortalGapFar = 216;
constexpr Vec3 PortalAt{8, 0, 252};

/// The pale green light of the builders' beams.
constexpr Color Beam = Color::hex(0xb8ffe0);

Color copper() {
    return episode3::Verdigris;
}

// The laser boards.

constexpr float CellDepth = 0.9f;
/// The boards of the rotating column are smaller, to be seen whole from round it.
float pitchOf(int board) {
    return board >= 6 ? 1.8f : 2.2f;
}

/// A mirror as the board shows it: a wedge that fills the corner behind its mirror, the mirror's face turned to the two
/// sides through which the beam passes it.
Shape mirrorShape(int sides, float pitch) {
    using enum LaserReflectionPuzzle::Direction;
    const float h = pitch * 0.42f;
    // The corner of the cell that the wedge fills, opposite its two open sides.
    const float cx = sides & Left ? h : -h, cy = sides & Up ? -h : h;
    const Outline wedge{{cx, cy}, {-cx, cy}, {cx, -cy}};
    return slab(wedge, 0.7f, Accent, 0.08f).tilted(-90).at(0, 0, 0.35f) +
           stroke({{-cx, cy}, {cx, -cy}}, 0.16f, 0.76f, shining(episode3::Ice)).tilted(-90).at(0, 0, 0.38f);
}

Vec3 cellOnFace(int n, int x, int y, float pitch) {
    return {(float(y) - float(n - 1) / 2) * pitch, (float(n - 1) / 2 - float(x)) * pitch, -CellDepth};
}

/// Cut into the slab that shuts a board away: a mirror turning a beam into a goal's ring, in brass.
Shape hiddenBoardSign() {
    const Paint brass = shining(episode3::Brass);
    return slab(Outline{{-1.6f, 1.6f}, {1.6f, 1.6f}, {1.6f, -1.6f}}, 0.2f, brass, 0.04f)
               .tilted(-90)
               .at(-0.5f, 1, -0.8f) +
           plate(5, 0.4f, 0.2f, brass, 0).at(-2.7f, 1.4f, -0.8f) +
           plate(0.4f, 3, 0.2f, brass, 0).at(0.9f, -1.6f, -0.8f) +
           ring(0.7f, 1.2f, 0.2f, brass, 16).at(0.9f, -3.8f, -0.8f);
}

/// Cut into the slab that shuts a marker board away: a puck that runs up a branch to its lamp, in brass.
Shape hiddenMarkerSign() {
    const Paint brass = shining(episode3::Brass);
    return disc(0.9f, 0.2f, brass, 14).at(-2.5f, -2.5f, -0.8f) +
           plate(3.2f, 0.4f, 0.2f, brass, 0).at(-0.4f, -2.5f, -0.8f) +
           plate(0.4f, 4, 0.2f, brass, 0).at(1.2f, -0.3f, -0.8f) + ring(0.6f, 1, 0.2f, brass, 16).at(1.2f, 2.6f, -0.8f);
}

/// Cut into the laser door: a beam that comes in from the jamb, where its receiver stands, and lights a ring.
Shape litDoorSign() {
    const Paint brass = shining(episode3::Brass);
    Shape sign =
        plate(2.8f, 0.4f, 0.2f, brass, 0).at(3.4f, 8, -0.8f) + ring(0.7f, 1.2f, 0.2f, brass, 16).at(0.8f, 8, -0.8f);
    for (int k = 0; k < 6; ++k) {
        const Vec2 at = onCircle(1.9f, float(k) * 60 + 30);
        sign += plate(0.3f, 0.3f, 0.2f, brass, 0).at(0.8f + at.x, 8 + at.y, -0.8f);
    }
    return sign;
}

/// One board of mirrors on `holder`, whose frame is the board's face: its frame of walls, the source and the goal, the
/// cells' marks and tap targets, the mirrors and the ice over a frozen one. `centre` is where its middle lies there.
void buildLaserBoard(Prop& holder, int number, const View& view, Vec3 centre = {}) {
    const L::LaserBoardPlan& plan = L::laserBoards[std::size_t(number - 1)];
    const int n = int(plan.marks.size());
    const float CellPitch = pitchOf(number);
    const float size = float(n) * CellPitch + 0.8f;
    using Mark = LaserReflectionPuzzle::GridMark;
    holder.decorate(plate(size, size, 0.6f, theme().panel, 0.12f).at(centre.x, centre.y, 0.6f) +
                    rim(rectangle(size + 0.6f, size + 0.6f), 0.5f, 0.9f, copper()).at(centre.x, centre.y, -0.1f));
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const Vec3 at = centre + cellOnFace(n, x, y, CellPitch);
            const int mark = plan.marks[std::size_t(x)][std::size_t(y)];
            if (const std::string marker = L::markerName(number, x, y); !marker.empty())
                holder.place(marker, {}, Spot(at)).untouchable();
            const Vec3 face{at.x, at.y, 0};
            // Walls are blocks of pale snowy stone, so that the dark open cells between them read as the beam's ways.
            if (mark & Mark::Wall)
                holder.decorate(
                    box({CellPitch - 0.1f, CellPitch - 0.1f, 1.4f}, theme().path, 0.15f) +
                        box({CellPitch - 0.3f, 0.2f, 1.3f}, episode3::Snow, 0.05f).at(0, CellPitch / 2 - 0.12f, 0),
                    Spot(face + Vec3{0, 0, -0.4f}));
            else if (mark & Mark::Start)
                holder.decorate(box({CellPitch - 0.3f, CellPitch - 0.3f, 1.2f}, theme().trim, 0.15f) +
                                    ball(0.55f, shining(Beam)).at(0, 0, -0.9f),
                                Spot(face + Vec3{0, 0, -0.3f}));
            else if (mark == Mark::End) {
                // The goal's ring, walled in on every side but the one through which the beam must enter it, its walls
                // as pale as the board's.
                Shape goal = ring(0.5f, 0.95f, 0.9f, shining(episode3::Brass), 16) +
                             disc(0.5f, 0.3f, glass(episode3::Ice, 0.8f), 16);
                using enum LaserReflectionPuzzle::Direction;
                const std::pair<int, Vec2> sides[] = {{Up, {0, 1}}, {Down, {0, -1}}, {Left, {-1, 0}}, {Right, {1, 0}}};
                for (const auto& [side, way] : sides) {
                    if (side == plan.end.direction) continue;
                    const Vec2 at = way * (CellPitch / 2 - 0.15f);
                    goal += box(way.x != 0 ? Vec3{0.3f, CellPitch - 0.2f, 1.2f} : Vec3{CellPitch - 0.2f, 0.3f, 1.2f},
                                theme().path, 0.05f)
                                .at(at.x, at.y, -0.4f);
                }
                holder.decorate(goal, Spot(face + Vec3{0, 0, -0.2f}));
            } else
                holder.decorate(plate(CellPitch - 0.2f, CellPitch - 0.2f, 0.12f, theme().trim, 0.04f),
                                Spot(face + Vec3{0, 0, -0.06f}));
            if (const int area = plan.areas[std::size_t(x)][std::size_t(y)]; area && x < plan.areaRows)
                holder.place(L::areaName(number, area), {}, Spot(at))
                    .from(view)
                    .touch({CellPitch - 0.1f, CellPitch - 0.1f, 1.6f});
        }
    for (std::size_t i = 0; i < plan.mirrors.size(); ++i) {
        const L::Mirror& mirror = plan.mirrors[i];
        holder
            .place(L::mirrorName(number, int(i) + 1), mirrorShape(mirror.sides, CellPitch),
                   Spot(centre + cellOnFace(n, mirror.x, mirror.y, CellPitch)))
            .untouchable();
    }
    // The ice over a frozen mirror: seven shards that fall away one after another as the beam thaws them.
    if (L::iceOf(number)) {
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                if (plan.marks[std::size_t(x)][std::size_t(y)] & Mark::Frozen) {
                    const Vec3 at = centre + cellOnFace(n, x, y, CellPitch);
                    const std::string stem = number == 9 ? "p7Ice1_" : "p" + std::to_string(number) + "Ice";
                    // Held within the cell, so that a mirror that comes to rest beside it is not met by the ice.
                    constexpr int Shards = 7;
                    for (int k = 0; k < Shards; ++k) {
                        const Vec2 off = onCircle(0.3f, float(k) * 360 / float(Shards));
                        holder
                            .place(stem + std::to_string(k + 1),
                                   episode3::iceBlock({0.7f, 0.4f, 0.5f}).rolled(float(k) * 23),
                                   Spot(at + Vec3{off.x, off.y, -0.8f}))
                            .untouchable();
                    }
                }
    }
}

// The marker boards of the second temple.

constexpr float MarkerPitch = 1.4f;

// The land.

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({20, 120}, 330, 58);
    // The ground is kept low under the terraces, which are the builders' own work: slate laid up in blocks.
    land.pad({0, 0, 60}, 2 * EastCliff + 20, 160);
    land.pad({WestCliff - 50, 0, 95}, 110, 170).pad({(EastCliff + 200) / 2, 0, 165}, 160, 210);
    land.pad({Pillar.x, 0, Pillar.z}, 50, PortalGapNear - ChasmFar);
    land.pad({PortalAt.x, 0, (PortalGapFar + PortalAt.z + 24) / 2}, 60, PortalAt.z + 24 - PortalGapFar);
    // The two chasms are cut after the level ground, which would fill them, and lined with slate, their floors frozen.
    // A kerb of slabs runs round each rim, on which the bridges come to rest.
    const auto chasm = [&](float west, float near, float far) {
        const float east = EastCliff + 4, width = east - west, depth = far - near;
        const Vec3 middle{(west + east) / 2, 0, (near + far) / 2};
        // The ground is cut back under the kerb, so that its slopes lie behind the slate, wherever its facets fall.
        constexpr float Cut = 5, Slope = 1;
        land.pit(middle + Vec3{0, ChasmFloor, 0}, width + 2 * (Cut + Slope), depth + 2 * (Cut + Slope), Slope);
        const float high = Kerb - ChasmFloor + 0.4f, band = ChasmWalls + KerbWidth;
        const Shape side = box({width + 2 * KerbWidth, high, band}, theme().rock, 0.3f);
        const Shape end = box({band, high, depth}, theme().rock, 0.3f);
        const float along = (depth + KerbWidth - ChasmWalls) / 2, across = (width + KerbWidth - ChasmWalls) / 2;
        // Snow lies on the kerb but for its edge of slate along the rim.
        const Shape snow = box({width + 2 * KerbWidth, 0.3f, KerbWidth + ChasmWalls - 1.5f}, episode3::Snow, 0.1f);
        const float snowAlong = along + 0.75f, snowTop = high + 0.1f;
        scene.decorate(
            snow.at(0, snowTop, snowAlong) + snow.at(0, snowTop, -snowAlong) + side.at(0, high / 2, along) +
                side.at(0, high / 2, -along) + end.at(across, high / 2).withMirror() +
                box({width - 2 * ChasmWalls, 0.6f, depth - 2 * ChasmWalls}, shining(episode3::Ice.shaded(0.8f)), 0.2f)
                    .at(0, 0.7f),
            Spot(middle + Vec3{0, ChasmFloor - 0.4f, 0}));
    };
    const auto terrace = [&](float x0, float x1, float z0, float z1) {
        const Vec3 size{x1 - x0, Terrace, z1 - z0};
        scene.decorate(block(size - Vec3{0, 0.8f, 0}, theme().rock, 0.6f).at((x0 + x1) / 2, 0, (z0 + z1) / 2) +
                       box({size.x - 0.4f, 1, size.z - 0.4f}, episode3::Snow.shaded(0.96f), 0.4f)
                           .at((x0 + x1) / 2, Terrace - 1, (z0 + z1) / 2));
    };
    terrace(-150, WestCliff, 16, DoorOne.z - CutWidth / 2);
    terrace(-150, WestCliff, DoorOne.z + CutWidth / 2, 172);
    terrace(-150, CutEnd, DoorOne.z - CutWidth / 2, DoorOne.z + CutWidth / 2);
    terrace(EastCliff, 200, EastFront, 256);
    chasm(WestCliff - 6, ChasmNear, ChasmFar);
    chasm(-140, PortalGapNear, PortalGapFar);
    scene.decorate(episode3::dress(land, 34));
    scene.place("Plane", {}, Spot(0, 0, 0)).untouchable();
    // The terraces' cliffs of slate, with falls frozen down them; the door of mirrors and the stairs break them.
    // The slabs stand against the cliffs' faces on the hollow's side, and no higher than the terraces.
    for (float z = 8; z < 128; z += 24)
        if (std::abs(z - DoorOne.z) > 12)
            scene.decorate(episode3::wall(24, Terrace + 1, 6), Spot(WestCliff + 3, 0, z).facing(west));
    for (float z = EastFront + 12; z < 128; z += 24)
        scene.decorate(episode3::wall(24, Terrace + 1, 6), Spot(EastCliff - 3, 0, z).facing(east));
    for (float x = EastCliff + 12; x < 190; x += 24)
        if (std::abs(x - Stairs.x) > 12)
            scene.decorate(episode3::wall(24, Terrace + 1, 6), Spot(x, 0, EastFront - 3).facing(north));
    scene.decorate(episode3::frozenFall(10, Terrace, 3), Spot(WestCliff + 7, Terrace, 92).facing(east));
    scene.decorate(episode3::frozenFall(12, Terrace, 5), Spot(EastCliff - 7, Terrace, 92).facing(west));
    episode3::sky(scene, north, 58);
    scene.emit(episode3::snowfall(130), Spot(10, 60, 110));
    ambience::birds(scene, Spot(10, 90, 160), 40, theme().ink);
}

void buildStart(Scene& scene, View& main) {
    scene.via("startLeftZoom", 0, {-16, 12, 14}, {-40, 8, 40});
    props::pot(scene, "pot7", Spot(-8, 0, 20)).from(main);
    // A cairn with a copper cap at the fork.
    scene.decorate(taperedBlock({3, 4, 3}, 0.6f, theme().stone) + episode3::copperBand(2).at(0, 3, -1.6f),
                   Spot(6, 0, 22));
    // The sledge road north to the chasm, marked by posts of slate capped in copper, with drifts against the cliffs
    // and the runners' tracks between the posts.
    Shape road;
    for (int k = 0; k < 6; ++k) {
        const float z = 40 + 15 * float(k);
        for (float side : {-1.0f, 1.0f})
            road += (taperedBlock({1.1f, 3.2f, 1.1f}, 0.7f, theme().stone) +
                     box({1.0f, 0.5f, 1.0f}, episode3::Verdigris, 0.08f).at(0, 3.3f) +
                     box({0.8f, 0.3f, 0.8f}, episode3::Snow, 0.08f).at(0, 3.7f))
                        .at(8 + side * 10, 0, z);
    }
    for (float side : {-1.0f, 1.0f})
        road += box({0.5f, 0.06f, 90}, theme().path.shaded(0.92f), 0).at(8 + side * 1.4f, 0.03f, 82);
    scene.decorate(road);
    scene.decorate(episode3::drift(22, 4).yawed(80), Spot(-40, 0, 70));
    scene.decorate(episode3::drift(18, 6).yawed(-75), Spot(40, 0, 36));
}

// The west: the door of mirrors, the platform above it, the first temple and the right laser.

View& buildWest(Scene& scene, View& main) {
    View& left = scene.view("leftVia1", {-28, 0, 30}, DoorOne + Vec3{0, 8, 0});
    main.zoom("startLeftZoom");
    props::pot(scene, "pot8", Spot(-30, 0, 46)).from(left);
    // The door in the cliff, and on it the first board of mirrors.
    const Spot face = Spot(DoorOne).facing(west);
    scene.decorate(block({6, Terrace + 4, 6}, theme().trim, 0.3f).at(-9, 0, 1).withMirror() +
                       box({24, 4, 6}, theme().trim, 0.3f).at(0, Terrace + 2, 1) +
                       episode3::copperBand(14).at(0, Terrace + 0.6f, -2.1f),
                   face);
    Prop& door =
        scene.place("door1", block({12, 14, 1.2f}, theme().stone) + episode3::copperBand(12).at(0, 12.8f, -0.7f),
                    face.moved(0, 0, 0.4f));
    door.glides({0, -14.2f, 0}).untouchable();
    Prop& holder = door.place("p1Holder", {}, Spot(0, 7, -0.6f));
    holder.orient(Vec3::down, towardsViewer).untouchable();
    View& close = holder.closeUp("camDoor1", {12.4f, 12.4f});
    buildLaserBoard(holder, 1, close);
    door.place("p1Around", {}, Spot(0, 7, -0.6f)).untouchable();
    scene.via("startLeftUpZoom", 0, {-36, 12, 36}, DoorOne + Vec3{0, 7, 0});
    left.zoom("startLeftUpZoom");
    // Through the open door, up the stair inside the cliff to the platform.
    const float step = (DoorOne.x - CutEnd) / 8;
    for (int s = 0; s < 8; ++s)
        scene.decorate(block({step + 0.2f, 2 * float(s + 1), CutWidth}, theme().stone.shaded(0.9f), 0.1f),
                       Spot(DoorOne.x - step * (float(s) + 0.5f), 0, DoorOne.z));
    View& platform = scene.view("camPlatform1", PlatformEye, {-80, Terrace + 8, 100});
    close.zoomArea("firstPlatformZoom", face.moved(0, 7, 2), {12, 14, 3});
    props::pot(scene, "pot9", Spot(-76, Terrace, 66)).from(platform);
    return platform;
}

/// The first temple's court: walls of slate round it behind a gateway, the rotunda beyond, a board of mirrors on each
/// side wall, and the laser key behind its shutters in the back wall.
void buildTempleOne(Scene& scene, View& platform) {
    constexpr float Half = 18, Depth = 36;
    const Spot front = Spot(TempleOne).facing(north);
    View& before = scene.view("camTempleFront", TempleOne + Vec3{0, 0, -22}, TempleOne + Vec3{0, 8, 0});
    scene.via("firstPlatformLeftZoom", 0, {-66, Terrace + 14, 62}, {-80, Terrace + 6, 90});
    scene.via("firstPlatformLeftZoom", 1, {-80, Terrace + 12, 74}, TempleOne + Vec3{0, 8, 0});
    platform.zoom("firstPlatformLeftZoom");
    scene.decorate(episode3::gateway(10, 14) + episode3::wall(Half - 8, 16, 4).at((Half + 8) / 2, 0).withMirror(),
                   front);
    scene.decorate(episode3::wall(Depth, 16, 4).yawed(90).at(-Half, 0, Depth / 2).withMirror() +
                       episode3::wall(2 * Half, 16, 4).at(0, 0, Depth),
                   front);
    scene.decorate(episode3::temple(44, 30), front.moved(0, 0, Depth + 26));
    // The door is pushed down into its sill by hand; let go past its catch, it sinks the rest of the way.
    Prop& frame = scene.place("empDoor1", {}, front.moved(0, 0, 0.4f)).untouchable();
    const float travel = before.fingerTravel(L::DoorGain, before.local(front.moved(0, 11, 0)), Vec3::down);
    Prop& door = frame.place("doorTemple",
                             block({10, 14, 1}, theme().stone) + episode3::copperBand(10).at(0, 12.6f, -0.6f) +
                                 box({3, 0.8f, 0.6f}, Accent, 0.1f).at(0, 11, -0.8f),
                             Spot(0, 0, 0));
    door.slidesThenRuns({0, -14.2f, 0}, travel).from(before).touch();
    View& inside = scene.view("camTempleInside", TempleOne + Vec3{0, 0, 6}, TempleOne + Vec3{0, 6, Depth});
    before.zoomArea("templeInZoom", front.moved(0, 7, 1), {10, 14, 1});
    scene.unseen({"blockerSide1", "blockerSide2", "Cube"});
    // The second board on the west wall, the third on the east one behind its slab.
    const Spot westWall = Spot(TempleOne + Vec3{-Half + 2.2f, 8, Depth / 2 + 2}).facing(west);
    Prop& board2 = scene.place("p2Holder", {}, westWall);
    board2.orient(Vec3::down, towardsViewer).untouchable();
    View& view2 = board2.closeUp("camTemplePuzzle1", {14.6f, 14.6f});
    buildLaserBoard(board2, 2, view2);
    inside.zoomArea("templeInLeftZoom", westWall, {14, 14, 2});
    const Spot eastWall = Spot(TempleOne + Vec3{Half - 2.2f, 8, Depth / 2 + 2}).facing(east);
    Prop& board3 = scene.place("p3Holder", {}, eastWall);
    board3.orient(Vec3::down, towardsViewer).untouchable();
    View& view3 = board3.closeUp("camTemple1Action1", {16.6f, 16.6f});
    buildLaserBoard(board3, 3, view3);
    inside.zoomArea("templeInRightZoom", eastWall, {16, 16, 2});
    scene
        .place("laserHider",
               plate(18, 18, 0.8f, theme().stone, 0.2f) + episode3::copperBand(18).at(0, 8, -0.8f) + hiddenBoardSign(),
               eastWall.moved(0, 0, -1.8f))
        .glides({0, 18.5f, 0})
        .untouchable();
    // At the back, the laser key behind two copper shutters.
    const Spot back = Spot(TempleOne + Vec3{0, 0, Depth - 2.2f}).facing(north);
    View& item = scene.view("camTempleItem", TempleOne + Vec3{0, 0, Depth - 16}, back.position + Vec3{0, 7, 0});
    inside.zoomArea("templeInItemZoom", back.moved(0, 7, 0), {8, 8, 2});
    scene.decorate(box({8, 7, 2}, theme().trim, 0.2f), back.moved(0, 0, 1));
    Prop& holder = scene.place("empHandleHolder", {}, back.moved(0, 7, -0.2f)).untouchable();
    Prop& base = holder.place("handleBase", box({6.4f, 5.4f, 0.6f}, theme().panel, 0.1f), Spot(0, 0, 0.6f));
    base.untouchable();
    for (int side : {-1, 1})
        base.place(side < 0 ? "handleDoor1" : "handleDoor2", plate(2.8f, 4.6f, 0.3f, copper(), 0.05f),
                   Spot(float(side) * 1.4f, 0, -0.6f))
            .glides({float(side) * 2.9f, 0, 0})
            .untouchable();
    scene.place("item_Key1", props::key(polygon(3, 0.8f)), back.moved(0, 7, -0.1f))
        .from(item)
        .item(L::itemKinds[L::Items::Key1]);
    props::pot(scene, "pot10", Spot(TempleOne + Vec3{-10, 0, 8})).from(inside);
}

/// The slate under a laser's lever rail, deep enough below it to carry the signs of its notches.
Shape leverPanel(float travel) {
    return props::panel({travel + 2.4f, 4.6f}).at(0, -1.2f, 0.3f);
}

/// Under the rail, a notch at each stop of the lever and the sign of what the beam meets there, large and bright enough
/// to be read from behind the laser. Stops lie close together, so their signs hang at two depths in turn, each on a
/// line from its notch.
Shape notchSigns(float travel, std::initializer_list<std::pair<float, Shape>> stops) {
    Shape shape;
    int k = 0;
    for (const auto& [value, sign] : stops) {
        const float x = -travel / 2 + travel * value, y = k++ % 2 == 0 ? -1.6f : -2.7f;
        shape += box({0.14f, -0.5f - y, 0.1f}, shining(episode3::Brass), 0.02f).at(x, (y - 0.5f) / 2, -0.05f) +
                 disc(0.5f, 0.08f, theme().trim, 16).at(x, y, -0.02f) + sign.scaled(0.6f).at(x, y, -0.1f);
    }
    return shape;
}

/// The pictures of what a laser's beam meets at its notches, drawn as the signs are, about a unit across: a flight
/// of three steps, a column with its cap and foot, a tree of ice, and the crystal on the bridge.
Shape stairsSign() {
    const Paint paint = shining(episode3::Brass);
    return box({1, 0.3f, glyphs::Depth}, paint, 0).at(0, -0.35f) +
           box({0.66f, 0.3f, glyphs::Depth}, paint, 0).at(0.17f, -0.05f) +
           box({0.33f, 0.3f, glyphs::Depth}, paint, 0).at(0.33f, 0.25f);
}
Shape columnSign() {
    const Paint paint = shining(episode3::Brass);
    return box({0.32f, 0.8f, glyphs::Depth}, paint, 0) + box({0.64f, 0.16f, glyphs::Depth}, paint, 0).at(0, 0.46f) +
           box({0.64f, 0.16f, glyphs::Depth}, paint, 0).at(0, -0.46f);
}
Shape treeSign() {
    return glyphs::symbol(20, shining(episode3::Brass));
}
Shape crystalSign() {
    return glyphs::symbol(6, shining(episode3::Brass));
}

/// The right laser on the terrace's edge: its lens, its lever, the socket of its key, and the view behind it, which
/// turns with it.
void buildRightLaser(Scene& scene, View& platform) {
    const Vec3 at = RightLaser;
    const auto towards = [&](Vec3 target) { return normalized(target - at); };
    const Vec3 toStairs = towards(Stairs + Vec3{0, 9, 10}), toColumn = towards(ColumnOne + Vec3{0, SetterY, 0}),
               toTree = towards(Tree + Vec3{0, 9, 0});
    const auto aim = [=](float value) {
        const float a = (value - L::RightAtStairs) / (L::RightAtColumn - L::RightAtStairs);
        const float b = (value - L::RightAtColumn) / (L::RightAtTree - L::RightAtColumn);
        return normalized(value < L::RightAtColumn ? toStairs + (toColumn - toStairs) * a
                                                   : toColumn + (toTree - toColumn) * b);
    };
    const Quat rest = Quat::lookRotation(aim(0));
    Prop& rotator = scene.place("laser1Rotator", {}, Spot(Pose{at, rest}));
    rotator.moves([=](float value) {
               return Spot(Pose{Vec3{}, rest.inverse() * Quat::lookRotation(aim(value))});
           })
        .untouchable();
    scene.decorate(prism(10, 2.2f, at.y - Terrace - 1, theme().trim, 0.2f) + episode3::copperBand(4).at(0, 2, -2.2f),
                   Spot(at.x, Terrace, at.z));
    Prop& mount = rotator.place("empLaserRight", {}, Spot()).untouchable();
    Prop& holder = mount.place("laser1Holder", {}, Spot()).untouchable();
    holder
        .place("laserRightSphere",
               ball(1.3f, shining(episode3::Brass), 2) + prism(8, 0.6f, 2, copper(), 0.1f).tilted(90).at(0, 0, 1),
               Spot())
        .untouchable();
    holder.place("laserBeamRight", props::laser(Beam, 0.22f), Spot(0, 0, 1.6f)).untouchable().castsNoShadow();
    // The view from behind the laser, and under it the lever's rail and the socket of its key.
    Prop& camMount = rotator.place("empCamLaser", {}, Spot()).untouchable();
    (void)camMount;
    View& view =
        scene.view("camLaser1", rotator.world(Spot(0, 1.5f, -9)).lookingAt(rotator.world(Spot(0, -0.6f, 6)).position));
    const Spot panel = Spot(0, -1.6f, -3).tilted(-20);
    const float travel = view.fingerTravel(-L::LeverGain, view.local(holder.world(panel)), Vec3::right);
    holder.decorate(leverPanel(travel), panel);
    holder.decorate(props::groove({travel, 0}, 4), panel.moved(0, 0, 0.05f));
    // Notches under the rail where the beam meets the stairs, the first column and the tree.
    holder.decorate(
        notchSigns(travel,
                   {{L::RightAtStairs, stairsSign()}, {L::RightAtColumn, columnSign()}, {L::RightAtTree, treeSign()}}),
        panel);
    holder.place("leverLaser1", props::handle({travel, 0}, {1, 1}), panel.moved(-travel / 2, 0, -0.1f))
        .slides({travel, 0, 0})
        .from(view)
        .touch(0.4f);
    Prop& keyParent = holder.place("keyPlacedParent1", {}, Spot(-2.2f, 0.4f, -1.4f)).untouchable();
    // Touched on its face and rim, where it is seen: a box round it would reach over the jar behind it.
    keyParent.place("keyLaser1Placement", props::closeSocket(polygon(3, 0.8f)), Spot().tilted(-20)).from(view);
    // The key is pushed straight into the socket's rim and stops on its floor.
    keyParent.place("keyLaser1Placed", props::key(polygon(3, 0.8f)).shape, Spot().tilted(-20).moved(0, 0, -1.1f))
        .glides({0, 0, 0.5f})
        .untouchable();
    // Touched where it is seen, clear of the lever's handle beside it.
    holder.place("note1", props::note(), Spot(1.6f, -0.6f, -2.4f).tilted(60)).from(view).untouchable().touchShape();
    props::pot(rotator, "pot14", Spot(-2.6f, -5, 3)).from(view);
    scene.via("firstPlatformRightZoom", 0, {-62, Terrace + 14, 54}, at);
    scene.via("firstPlatformRightZoom", 1, rotator.world(Spot(0, 3, -14)).position, at);
    platform.zoom("firstPlatformRightZoom", at + Vec3{0, -(at.y - Terrace), 0});
}

// The east: the frozen stairs, the columns with their lenses, the laser door and the second temple.

float headingTo(Vec3 from, Vec3 to) {
    return degrees(maths::atan2(to.x - from.x, to.z - from.z));
}

/// A column with its turning lens on top. At a value v the lens has turned v of a full turn clockwise from above, so
/// it rests turned back from the heading at which its beam meets the next.
Prop& lensColumn(Scene& scene, std::string_view column, std::string_view setter, std::string_view mount,
                 std::string_view beam, Vec3 at, float aimHeading, float aimValue, const View& view) {
    scene.decorate(episode3::column(SetterY - 1.4f, 3.4f), Spot(at));
    Prop& base = scene.place(column, {}, Spot(at)).untouchable();
    const Spot lensAt = Spot(0, SetterY - 1.4f, 0).facing(aimHeading - 360 * aimValue);
    Prop& lens =
        base.place(setter,
                   prism(12, 1.5f, 1.4f, Accent, 0.15f) + ball(0.7f, glass(episode3::Ice, 0.9f), 1).at(0, 1.9f) +
                       box({0.5f, 0.5f, 1.6f}, shining(episode3::Brass), 0.05f).at(0, 1.9f, 1.2f),
                   lensAt);
    lens.orient(Vec3::forward, Vec3::up).from(view).touch({3.4f, 3.4f, 3.4f}, {0, 1.2f, 0});
    Prop& holder = mount.empty() ? lens : lens.place(mount, {}, Spot(0, 1.9f, 0)).untouchable();
    holder.place(beam, props::laser(Beam, 0.18f), Spot(0, mount.empty() ? 1.9f : 0, 0.8f))
        .untouchable()
        .castsNoShadow();
    return lens;
}

struct EastViews {
    View *column1, *between, *column2, *column3, *templeDoor, *choose;
};

EastViews buildEast(Scene& scene, View& main) {
    View& right = scene.view("rightVia1", {30, 0, 30}, Stairs + Vec3{0, 6, -10});
    scene.via("startRightZoom", 0, {16, 12, 14}, {40, 8, 40});
    main.zoom("startRightZoom");
    props::pot(scene, "pot11", Spot(36, 0, 44)).from(right);
    // The stairs up the cliff, frozen over until the beam melts their ice.
    for (int s = 0; s < 8; ++s)
        scene.decorate(block({12, 2 * float(s + 1), 3}, theme().stone.shaded(0.9f), 0.1f),
                       Spot(Stairs.x, 0, Stairs.z + 2.8f * float(s)));
    scene.place("stairs", {}, Spot(Stairs)).untouchable();
    Prop& ice = scene.place("iceStairs", episode3::iceBlock({13, 4, 26}).tilted(-36), Spot(Stairs + Vec3{0, 9, 10}));
    ice.moves([](float value) { return Spot(0, -9 * value, 0); }).scales([](float value) { return 1 - 0.9f * value; });
    ice.from(std::initializer_list<const View*>{}).touch();
    View& foot = scene.view("rightFrozenStairs", Stairs + Vec3{0, 0, -16}, StairsTop + Vec3{0, 6, 0});
    scene.via("startRightZoomUp", 0, {44, 12, 40}, Stairs + Vec3{0, 8, 0});
    right.zoom("startRightZoomUp");
    scene.view("rightSlipBack", Stairs + Vec3{0, 5, 2}, StairsTop + Vec3{0, 8, 10});
    View& top = scene.view("frozenStairsUp", StairsTop, {70, Terrace + 8, 110});
    foot.zoom("stairsRightIceZoom", StairsTop, foot.eye());
    props::pot(scene, "pot12", Spot(StairsTop + Vec3{-8, 0, 6})).from(top);

    // The three columns: each lens, set right, throws the beam that lights it on to the next, and the last onto the
    // receiver by the laser door.
    const Vec3 lensHeight{0, SetterY + 0.5f, 0};
    View& column1 = scene.view("camLaser1Column", {56, Terrace, 90}, ColumnOne + Vec3{4, 5, 4});
    View& between = scene.view("camLaserBetwenColumns", {80, Terrace, 100}, {110, Terrace + 6, 125});
    View& column2 = scene.view("camLaser2Column", ColumnTwo + Vec3{-3, 0, -12}, ColumnTwo + Vec3{0, 5, 0});
    View& column3 = scene.view("camLaser3Column", ColumnThree + Vec3{-4, 0, -14}, {100, Terrace + 5, 140});
    lensColumn(scene, "column1Laser", "laserSetter1", "empLaser1", "laserBeamColumn1", ColumnOne,
               headingTo(ColumnOne, ColumnTwo), L::setterAims[0], column1);
    lensColumn(scene, "column2Laser", "laserSetter2", "", "laserBeamColumn2", ColumnTwo,
               headingTo(ColumnTwo, ColumnThree), L::setterAims[1], column2);
    lensColumn(scene, "column3Laser", "laserSetter3", "empLaser3", "laserBeamColumn3", ColumnThree,
               headingTo(ColumnThree, DoorReceiver), L::setterAims[2], column3);
    (void)lensHeight;
    // Its mark stands back from the terrace's edge, where the stairs' view sees it whole.
    top.zoom("column1Zoom", {60, Terrace, 92});
    top.zoom("columnBetwenZoom");
    column1.zoom("column1MoveForwardZoom");
    between.zoom("column2Zoom", {100, Terrace, 105});
    between.zoom("column3Zoom", ColumnThree + Vec3{-4, 0, -14});
    column2.zoom("column2MoveForwardZoom", ColumnThree + Vec3{0, 0, -12});
    props::pot(scene, "pot13", Spot(76, Terrace, 118)).from(between);

    // The laser door in the wall across the terrace, its receiver on its jamb.
    const Spot wall = Spot(LaserDoor).facing(north);
    scene.decorate(episode3::wall(34, 20, 5).at(-26, 0) + episode3::wall(34, 20, 5).at(26, 0) +
                       box({12, 6, 5}, theme().trim, 0.3f).at(0, 17) + episode3::copperBand(12).at(0, 15, -2.6f),
                   wall);
    scene
        .place("laserDoor",
               block({10, 14, 1.6f}, theme().stone) + episode3::copperBand(10).at(0, 12.6f, -0.9f) + litDoorSign(),
               wall.moved(0, 0, 0))
        .glides({0, -14.4f, 0})
        .untouchable();
    Prop& receiverHolder = scene.place("laserHiter3", box({2.4f, 2.4f, 2.4f}, theme().trim, 0.2f),
                                       Spot(DoorReceiver).seenFrom(ColumnThree));
    receiverHolder.from(std::initializer_list<const View*>{}).touch();
    receiverHolder.place("doorReciver", ball(1.1f, glass(episode3::Ice, 0.85f), 1), Spot(0, 0, -1.4f)).untouchable();
    scene.attach("T3SnowDrop", {}, wall.moved(0, 15, -2)).object();
    View& closed = scene.view("cam3DVia1", LaserDoor + Vec3{0, 0, -14}, LaserDoor + Vec3{0, 7, 0});
    column3.zoom("column3DZoom", LaserDoor + Vec3{0, 0, -14});
    scene.via("camViaDorvik", {98, Terrace + 13, 132}, LaserDoor + Vec3{0, 7, 0});
    (void)closed;

    // A lookout on the terrace's west edge, over the hollow to the tree.
    View& choose = scene.view("camChooseNote", {58, Terrace, 120}, Tree + Vec3{0, 6, 0});
    return {&column1, &between, &column2, &column3, nullptr, &choose};
}

/// The lamps at the ends of a marker board's branches, and the stones that shut a branch until they slide away, on
/// whatever carries them, beside the board's cells.
struct MarkerParts {
    std::vector<std::pair<const char*, Cell>> lamps;
    std::vector<std::pair<const char*, std::vector<Cell>>> stones;
};

/// Where a marker board's cell lies on its face, in the frame of the board's panel: its cells of one x make a row
/// across the face, the first at the top, and those of one y a column, the first on the left.
Vec3 markerCell(const L::DragBoardPlan& plan, int x, int y) {
    const int xs = int(plan.layout.size()), ys = int(plan.layout.front().size());
    return {(float(y) - float(ys - 1) / 2) * MarkerPitch, (float(xs - 1) / 2 - float(x)) * MarkerPitch, -0.5f};
}

/// The size of a marker board's face.
Vec2 markerFace(const L::DragBoardPlan& plan) {
    return {float(plan.layout.front().size()) * MarkerPitch + 1.2f, float(plan.layout.size()) * MarkerPitch + 1.2f};
}

/// One marker board on `panel`, whose frame is its face: its open cells and the grooves between them, the anchors and
/// the slider. The panel's own units are those in which the finger drags the slider as far as it goes.
void buildMarkerBoard(Prop& panel, const L::DragBoardPlan& plan, const View& view) {
    const int columns = int(plan.layout.size()), rows = int(plan.layout.front().size());
    const float seenFrom = distance(view.eye(), panel.world().position);
    // The slider runs along the local y axis within a row and along the local z axis between rows.
    panel.orient(Vec3::up, Vec3::left, Vec3::forward, Vec3::up)
        .unit(props::fingerTravel(1, seenFrom) / (CellDrag::DragFactor * plan.dragSpeed));
    const Vec2 size = markerFace(plan);
    panel.decorate(plate(size.x, size.y, 0.5f, theme().panel, 0.1f).at(0, 0, 0.5f) +
                   rim(rectangle(size.x + 0.5f, size.y + 0.5f), 0.4f, 0.7f, copper()));
    const Color groove = theme().trim.shaded(1.35f);
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            const Vec3 at = markerCell(plan, x, y);
            if (const char* anchor = plan.anchors[std::size_t(x)][std::size_t(y)])
                panel.place(anchor, {}, Spot(at)).untouchable();
            if (plan.layout[std::size_t(x)][std::size_t(y)] == DragMovePuzzle::Wall) continue;
            panel.decorate(plate(MarkerPitch * 0.8f, MarkerPitch * 0.8f, 0.1f, groove, 0.03f),
                           Spot(at.x, at.y, -0.05f));
            for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= columns || ny >= rows ||
                    plan.layout[std::size_t(nx)][std::size_t(ny)] == DragMovePuzzle::Wall)
                    continue;
                const Vec3 to = markerCell(plan, nx, ny);
                panel.decorate(box({std::abs(to.x - at.x) + 0.5f, std::abs(to.y - at.y) + 0.5f, 0.1f}, groove, 0.02f),
                               Spot((at.x + to.x) / 2, (at.y + to.y) / 2, -0.05f));
            }
        }
    const std::string slider = "moverEasy" + std::to_string(plan.number);
    panel
        .place(slider,
               prism(12, 0.6f, 0.7f, Accent, 0.1f).tilted(-90) + ball(0.25f, shining(episode3::Brass)).at(0, 0, -0.7f),
               Spot(markerCell(plan, plan.startX, plan.startY)))
        .from(view)
        .touch({1.4f, 1.4f, 1.4f});
}

/// The lamps and stones of a board, placed on `on`, beside the board that `panel` carries.
void buildMarkerParts(Place& on, const Prop& panel, const L::DragBoardPlan& plan, const MarkerParts& parts) {
    for (const auto& [name, cell] : parts.lamps)
        on.place(name, ball(0.45f, glass(episode3::Ice, 0.9f), 1) + ring(0.45f, 0.7f, 0.3f, copper(), 14),
                 on.local(panel.world(Spot(markerCell(plan, cell.x, cell.y) + Vec3{0, MarkerPitch, 0}))))
            .untouchable();
    // A stone slides away once the marker has been to a certain place on the board: the stone and that place wear
    // the same brass sign, a sign for each such place.
    const auto signOf = [&](Cell stone) {
        int k = 0;
        for (const DragMovePuzzle::DragActivation& activation : plan.activations) {
            if (activation.xBlockers.empty()) continue;
            for (std::size_t b = 0; b < activation.xBlockers.size(); ++b)
                if (activation.xBlockers[b] == stone.x && activation.yBlockers[b] == stone.y)
                    return std::optional<std::pair<int, Cell>>({k, Cell{activation.x, activation.y}});
            ++k;
        }
        return std::optional<std::pair<int, Cell>>();
    };
    constexpr int ReleaseSigns[] = {3, 6, 13, 23};
    for (const auto& [name, cells] : parts.stones) {
        const auto release = signOf(cells.front());
        Shape sign;
        if (release) {
            sign = glyphs::symbol(ReleaseSigns[release->first % 4], shining(episode3::Brass)).scaled(0.8f);
            on.decorate(sign, on.local(panel.world(
                                  Spot(markerCell(plan, release->second.x, release->second.y) + Vec3{0, 0, 0.38f}))));
        }
        Vec3 low = markerCell(plan, cells.front().x, cells.front().y), high = low;
        for (const Cell& cell : cells) {
            const Vec3 at = markerCell(plan, cell.x, cell.y);
            low = {std::min(low.x, at.x), std::min(low.y, at.y), at.z};
            high = {std::max(high.x, at.x), std::max(high.y, at.y), at.z};
        }
        const Vec3 middle = (low + high) * 0.5f;
        // The stones are pale, to stand out from the grooves that they shut. A stone over a whole branch is a bar that
        // leaves the branch's ends, and sinks into its slot in the board.
        const float ends = cells.size() > 1 ? 0.45f : 0.8f;
        on.place(
              name,
              box({high.x - low.x + MarkerPitch * ends, high.y - low.y + MarkerPitch * ends, 1}, theme().path, 0.1f) +
                  sign.at(0, 0, -0.52f),
              on.local(panel.world(Spot(middle + Vec3{0, 0, -0.4f}))))
            .glides({0, 0, 1.6f})
            .untouchable();
    }
}

/// The second temple's court behind its gateway: the door with the first marker board, the other two on the side
/// walls, and the cage of the portal key in the back wall.
View& buildTempleTwo(Scene& scene) {
    constexpr float Half = 18, Depth = 36;
    const Spot front = Spot(TempleTwo).facing(east);
    scene.decorate(episode3::gateway(10, 14) + episode3::wall(Half - 8, 16, 4).at((Half + 8) / 2, 0).withMirror(),
                   front);
    scene.decorate(episode3::wall(Depth, 16, 4).yawed(90).at(-Half, 0, Depth / 2).withMirror() +
                       episode3::wall(2 * Half, 16, 4).at(0, 0, Depth),
                   front);
    scene.decorate(episode3::temple(40, 28), front.moved(0, 0, Depth + 24));
    Prop& door =
        scene.place("doorTemple2", block({10, 14, 1}, theme().stone) + episode3::copperBand(10).at(0, 12.6f, -0.6f),
                    front.moved(0, 0, 0.3f));
    door.glides({0, -14.2f, 0}).untouchable();
    const std::array<L::DragBoardPlan, 3> plans = L::dragBoards();
    // The first board is on the door, the lamps of its branches beside it.
    Prop& panel1 = door.place("pannelEasy1", {}, Spot(0, 6.4f, -0.6f));
    panel1.untouchable();
    View& doorView = panel1.closeUp("camTemple2Door", markerFace(plans[0]) + Vec2{0, 3}, Spot(0, 0.8f));
    buildMarkerBoard(panel1, plans[0], doorView);
    buildMarkerParts(door, panel1, plans[0], {{{"easyColor1", {0, 1}}, {"easyColor2", {0, 3}}}, {}});
    const Vec3 in = front * Vec3{0, 0, 6};
    View& inside = scene.view("camInsideTemple2", in, front * Vec3{0, 6, Depth});
    doorView.zoomArea("temple2InZoom", front.moved(0, 7, 1), {10, 14, 1});
    // The second board on the north wall, the third on the south one behind its slab.
    const Spot north = Spot(front * Vec3{-Half + 2.2f, 7, Depth / 2 + 2}).facing(0);
    Prop& panel2 = scene.place("pannelEasy2", {}, north);
    panel2.untouchable();
    View& view2 = panel2.closeUp("camEasy1", markerFace(plans[1]) + Vec2{0, 3}, Spot(0, 0.8f));
    buildMarkerBoard(panel2, plans[1], view2);
    buildMarkerParts(panel2, panel2, plans[1],
                     {{{"easyColor2_1", {0, 1}}, {"easyColor2_2", {0, 3}}, {"easyColor2_3", {0, 5}}}, {}});
    buildMarkerParts(scene, panel2, plans[1], {{}, {{"easy2Mover", {{1, 1}}}}});
    inside.zoomArea("temple2LeftZoom", north, {9, 12, 2});
    const Spot south = Spot(front * Vec3{Half - 2.2f, 7, Depth / 2 + 2}).facing(180);
    Prop& panel3 = scene.place("pannelEasy3", {}, south);
    panel3.untouchable();
    View& view3 = panel3.closeUp("camEasy2", markerFace(plans[2]) + Vec2{0, 3}, Spot(0, 0.8f));
    buildMarkerBoard(panel3, plans[2], view3);
    buildMarkerParts(
        panel3, panel3, plans[2],
        {{{"easyColor3_1", {0, 1}}, {"easyColor3_2", {0, 3}}, {"easyColor3_3", {0, 5}}, {"easyColor3_4", {0, 7}}}, {}});
    buildMarkerParts(scene, panel3, plans[2], {{}, {{"easy3Mover2", {{1, 1}}}, {"easy3Mover", {{1, 3}, {1, 5}}}}});
    scene.place("temple2Hider", plate(15, 11, 0.8f, theme().stone, 0.2f) + hiddenMarkerSign(), south.moved(0, 0, -1.6f))
        .glides({0, 11.5f, 0})
        .untouchable();
    inside.zoomArea("temple2RightZoom", south, {9, 14, 2});
    // At the back, the portal key in its cage.
    const Spot back = Spot(front * Vec3{0, 7, Depth - 2.2f}).facing(east);
    View& cage = scene.view("camPortalKey", front * Vec3{0, 0, Depth - 14}, back.position);
    inside.zoomArea("temple2PortalKeyZoom", back, {8, 8, 2});
    Prop& holder = scene.place("empPortalHolder", {}, back).untouchable();
    Prop& bars = holder.place("portalHolder", box({7, 7, 1}, theme().panel, 0.1f), Spot(0, 0, 1)).untouchable();
    for (int side : {-1, 1})
        bars.place(side < 0 ? "portalGate1" : "portalGate2",
                   plate(3.2f, 6, 0.3f, copper(), 0.05f) + box({0.3f, 6, 0.5f}, shining(episode3::Brass), 0.03f),
                   Spot(float(side) * 1.6f, 0, -1.6f))
            .glides({float(side) * 3.3f, 0, 0})
            .untouchable();
    scene.place("item_portalKey", props::portalKey(), back.moved(0, 0, 0.2f))
        .from(cage)
        .item(L::itemKinds[L::Items::Key]);
    props::pot(scene, "pot16", Spot(front * Vec3{10, 0, 8})).from(inside);
    return doorView;
}

/// The court behind the laser door: the two columns of boards 4 and 5, the bridge to the left laser's ledge, and the
/// left laser, whose view turns with it.
void buildCourt(Scene& scene) {
    View& look = scene.view("camLaser2Look", LaserDoor + Vec3{0, 0, 14}, {96, Terrace + 8, 204});
    scene.via("camLaser2Action", Spot(Vec3{96, Terrace + 16, 178}).lookingAt({66, Terrace, 198}));
    View& main = scene.view("cam3DMain", {96, Terrace, 186}, {96, Terrace + 8, 204});
    look.zoom("column3DCloseZoom");
    props::pot(scene, "pot15", Spot(LaserDoor + Vec3{10, 0, 18})).from(look);
    const Spot columns = Spot(96, Terrace + 8, 203).facing(north);
    for (float x : {CourtColumnLeft.x, CourtColumnRight.x})
        scene.decorate(episode3::column(24, 16), Spot(x, Terrace, 212));
    Prop& holder = scene.place("p4Holder", {}, columns);
    holder.orient(Vec3::down, towardsViewer).untouchable();
    const Vec3 left{CourtColumnLeft.x - 96, 0, 0}, right{CourtColumnRight.x - 96, 0, 0};
    View& board4 = holder.closeUp("camColumnLeft", {14.6f, 14.6f}, Spot(left));
    View& board5 = holder.closeUp("camColumnRight", {14.6f, 14.6f}, Spot(right));
    buildLaserBoard(holder, 4, board4, left);
    buildLaserBoard(holder, 5, board5, right);
    main.zoom("column3DLeftZoom");
    main.zoom("column3DRightZoom");

    // The bridge swings down from the court's edge onto the left laser's ledge.
    const Spot hinge = Spot(78, Terrace, 196).facing(west);
    Prop& bridge = scene.place(
        "bridgeLaser2",
        box({8, 1.2f, 20}, theme().stone, 0.2f).at(0, -0.6f, 10) + episode3::copperBand(8).at(0, 0, 19.5f), hinge);
    bridge.moves([](float value) { return Spot().tilted(-80 * (1 - value)); }).untouchable();
    scene.via("camLaser2Via", {70, Terrace + 12, 196}, LeftLaser);
    const Vec3 at = LeftLaser;
    const Vec3 toTree = normalized(Tree + Vec3{0, 9, 0} - at), toBridge = normalized(Receiver - at);
    const auto aim = [=](float value) {
        const float t = (value - L::LeftAtTree) / (L::LeftAtBridge - L::LeftAtTree);
        return normalized(toTree + (toBridge - toTree) * t);
    };
    const Quat rest = Quat::lookRotation(aim(0));
    Prop& rotator = scene.place("laser2Rotator", {}, Spot(Pose{at, rest}));
    rotator.moves([=](float value) {
               return Spot(Pose{Vec3{}, rest.inverse() * Quat::lookRotation(aim(value))});
           })
        .untouchable();
    scene.decorate(prism(10, 2.2f, at.y - Terrace - 1, theme().trim, 0.2f) + episode3::copperBand(4).at(0, 2, -2.2f),
                   Spot(at.x, Terrace, at.z));
    Prop& mount = rotator.place("empLaserLeft", {}, Spot()).untouchable();
    Prop& laserHolder = mount.place("laser2Holder", {}, Spot()).untouchable();
    Prop& sphere = laserHolder.place(
        "laserLefttSphere",
        ball(1.3f, shining(episode3::Brass), 2) + prism(8, 0.6f, 2, copper(), 0.1f).tilted(90).at(0, 0, 1), Spot());
    sphere.untouchable();
    sphere.place("laserBeamLeft", props::laser(Beam, 0.22f), Spot(0, 0, 1.6f)).untouchable().castsNoShadow();
    Prop& camMount = rotator.place("empCamLaser2", {}, Spot()).untouchable();
    View& view =
        scene.view("camLaser2", rotator.world(Spot(0, 1.5f, -9)).lookingAt(rotator.world(Spot(0, -0.6f, 6)).position));
    (void)camMount;
    const Spot panel = Spot(0, -1.6f, -3).tilted(-20);
    const float travel = view.fingerTravel(-L::LeverGain, view.local(laserHolder.world(panel)), Vec3::right);
    laserHolder.decorate(leverPanel(travel), panel);
    laserHolder.decorate(props::groove({travel, 0}, 3), panel.moved(0, 0, 0.05f));
    // Notches under the rail where the beam meets the tree and the bridge's crystal.
    laserHolder.decorate(notchSigns(travel, {{L::LeftAtTree, treeSign()}, {L::LeftAtBridge, crystalSign()}}), panel);
    laserHolder.place("leverLaser2", props::handle({travel, 0}, {1, 1}), panel.moved(-travel / 2, 0, -0.1f))
        .slides({travel, 0, 0})
        .from(view)
        .touch(0.4f);
    look.zoom("goOverBridgeZoom", {72, Terrace, 197});
}

/// The middle way: the receiver on the chasm's edge, the last bridge, the rotating column on its island, and the bridge
/// to the portal.
void buildMiddle(Scene& scene, View& main) {
    View& middle1 = scene.view("middleVia1", {8, 0, 50}, {8, 8, 120});
    main.zoom("startForwardZoom");
    View& middle3 = scene.view("middleVia3", {8, 0, ChasmNear - 10}, {8, 10, Pillar.z});
    scene.via("startMiddleZoom", 0, {8, 16, 84}, {8, 8, ChasmNear});
    middle1.zoom("startMiddleZoom");
    props::pot(scene, "pot47", Spot(-6, 0, 70)).from(middle1);
    // The receiver: a crystal on a slate post that charges while the left beam rests on it.
    Prop& hitter = scene.place("bridgeHitter", prism(8, 1.4f, 4, theme().trim, 0.2f), Spot(Receiver + Vec3{0, -5, 0}));
    hitter.from(std::initializer_list<const View*>{}).touch();
    hitter.place("bridgeReciver", ball(1.4f, glass(episode3::Ice, 0.9f), 1), Spot(0, 5, 0))
        .slides({0, 1.6f, 0})
        .from(std::initializer_list<const View*>{})
        .touch();
    scene.place("hitBridge", {}, Spot(Receiver)).untouchable();
    // The last bridge stands up on the island's edge and comes down over the chasm.
    constexpr float Span = ChasmFar - ChasmNear - 1;
    Prop& bridge = scene.place("bridgeLastPuzzle",
                               box({8, 1.2f, Span}, theme().stone, 0.2f).at(0, 0.62f, -Span / 2) +
                                   episode3::copperBand(8).at(0, 1.22f, 0.5f - Span),
                               Spot(8, Kerb, ChasmFar));
    bridge.moves([](float value) { return Spot().tilted(80 * (1 - value)); }).untouchable();
    scene.via("middleVia4", {8, 12, (ChasmNear + ChasmFar) / 2}, {8, 10, Pillar.z});
    middle3.zoom("portalColumnZoom", {8, 0, ChasmFar + 4});

    // The rotating column and its four boards, one on each face.
    Prop& pillar = scene.place("empLast3DPuzzle", {}, Spot(Pillar).facing(north));
    pillar.decorate(box({16, 26, 16}, theme().stone, 0.4f).at(0, 13) +
                    prism(16, 11.5f, 1.4f, copper(), 0.2f).at(0, 25.6f) + episode3::copperBand(16).at(0, 2, -8.2f));
    // Once its last board is solved the column runs aside on its rails, off the way to the portal.
    pillar.glides({18, 0, 0}).untouchable();
    for (float x : {-6.0f, 6.0f})
        scene.decorate(box({40, 0.6f, 1}, shining(episode3::Brass), 0.1f), Spot(Pillar.x + 12, 0.3f, Pillar.z + x));
    const char* holders[] = {"p6Holder", "p7Holder", "p8Holder", "p9Holder"};
    // The boards follow one another round the column: west, north, east, and last the south face, towards the way.
    const float faces[] = {270, 0, 90, 180};
    Prop& crane = scene.place("empCamColumnCrane", {}, Spot(Pillar)).untouchable();
    // Looking a little down the column, so that its board and the jars under it are both in sight.
    View& around = scene.view("camColumnRotating", {Pillar.x, 0, Pillar.z - 24}, Pillar + Vec3{0, 8, 0});
    scene.via("camBigIceAction", Spot(Vec3{22, 16, ChasmFar + 4}).lookingAt({8, 2, ChasmNear + 4}));
    (void)crane;
    for (int k = 0; k < 4; ++k) {
        const Spot face = Spot(0, 12, 0).facing(faces[k] + 180).moved(0, 0, -8.2f);
        Prop& board = pillar.place(holders[k], {}, face);
        board.orient(Vec3::down, towardsViewer).untouchable();
        buildLaserBoard(board, 6 + k, around);
    }
    // Two jars on low benches at the column's foot, under the board that faces the way rather than before it.
    constexpr float Bench = 2;
    pillar.decorate(block({4, Bench, 3.4f}, theme().trim, 0.2f).at(-5.5f, 0, -12).withMirror());
    // The note leans folded small in the first jar, touched only where it is seen, and stays on the bench when the
    // jar breaks round it.
    pillar.place("note2", Model(props::note().shape.scaled(0.55f)), Spot(-5.5f, Bench + 0.6f, -12).tilted(45))
        .from(around)
        .touchShape();
    props::potWithFind(pillar, "pot3", Spot(-5.5f, Bench, -12)).from(around);
    props::pot(pillar, "pot6", Spot(5.5f, Bench, -12)).from(around);
    scene.via("camColumnRotatingAction", Spot(Vec3{34, 22, 160}).lookingAt({8, 6, 206}));

    // The bridge to the portal, and the portal.
    constexpr float PortalSpan = PortalGapFar - PortalGapNear - 1;
    Prop& last =
        scene.place("bridgePortal", box({8, 1.2f, PortalSpan}, theme().stone, 0.2f).at(0, 0.62f, -PortalSpan / 2),
                    Spot(8, Kerb, PortalGapFar));
    last.moves([](float value) { return Spot().tilted(80 * (1 - value)); }).untouchable();
    View& portal = scene.view("camPortal", {8, 0, PortalGapFar + 6}, PortalAt + Vec3{0, 8, 0});
    around.zoom("portalZoom", {8, 0, PortalGapFar + 6});
    episode3::portal(portal, Spot(PortalAt).facing(north),
                     {.portal = "portalGate",
                      .energy = "zadnji",
                      .socket = "portalKey",
                      .placedKey = "pKeyPlaced",
                      .through = "camFinish"});
}

/// The tree of ice in the hollow, with the page frozen in it, which both lasers together burst.
void buildTree(Scene& scene, View& choose) {
    const Spot root = Spot(Tree).facing(south);
    scene.decorate(episode3::drift(12, 8).scaled({1, 0.6f, 1}), root);
    // A trunk of clear ice with the page at its foot, and branches that rise from it as a fir's do, shorter towards
    // the top. The beams meet at the trunk's middle.
    const Paint ice = glass(episode3::Ice, 0.72f);
    scene.place("explode1", cone(8, 2.4f, 0.4f, 25, ice) + cone(8, 3.2f, 2.4f, 1.4f, ice), root)
        .from(std::initializer_list<const View*>{})
        .touch();
    for (int k = 1; k < 8; ++k) {
        const float height = 5.5f + 2.3f * float(k), reach = 10.5f - 1.05f * float(k);
        scene
            .place("explode" + std::to_string(k + 1), cone(6, 0.85f, 0.1f, reach, ice).rolled(58).yawed(float(k) * 139),
                   root.moved(0, height, 0))
            .from(std::initializer_list<const View*>{})
            .touch();
    }
    // The page is seen from low beside the trunk, under its lowest branches.
    View& close = scene.view("camSecretNote", Spot(Tree + Vec3{6, 7, -8}).lookingAt(Tree + Vec3{0, 1, 0.6f}));
    scene.place("note3Holder", {}, root).untouchable();
    scene.place("note3", props::note(), root.moved(0, 1, -0.6f).tilted(70)).from(close);
    choose.zoom("secretNoteZoom", Tree + Vec3{4, 0, -12});
    scene.attach("ShockWave", {}, root.moved(0, 9, 0));
}

} // namespace

template <>
void buildLevelScene<58>() {
    Scene scene(58, Level58::bindings, Level58::zooms, sunrise());
    buildLand(scene);
    View& main = scene.view("camMain", {0, 0, 0}, {0, 8, 60});
    buildStart(scene, main);
    View& platform = buildWest(scene, main);
    buildTempleOne(scene, platform);
    buildRightLaser(scene, platform);
    const EastViews east = buildEast(scene, main);
    buildTempleTwo(scene);
    east.between->zoom("temple2Zoom");
    buildCourt(scene);
    buildMiddle(scene, main);
    buildTree(scene, *east.choose);
    // What the builders' machines keep out of sight: their stops, catches and marks.
    scene.unseen({"backPortalZoom",
                  "laserHit",
                  "laserHit2",
                  "laserHit3",
                  "laserHit5",
                  "laserHit6",
                  "laserHit7",
                  "laserHit10",
                  "laserHit12",
                  "laserHit13",
                  "laserHit14",
                  "laserHit15",
                  "laserHit16",
                  "lasers",
                  "hits",
                  "laserus",
                  "beam",
                  "beam2",
                  "Empty",
                  "Cylinder",
                  "house",
                  "secretNoteExplode",
                  "rotationSafeArea",
                  "columnBlockersUp",
                  "p6SideTarget1",
                  "p6SideTarget2",
                  "p6SideTarget3",
                  "p6AngleBlocker1",
                  "p6AngleBlocker2",
                  "p6AngleBlocker3",
                  "p6AngleBlocker4",
                  "lastPuzzleTarget",
                  "p4AngleBlocker",
                  "p4SideTarget"});
    for (const char* part : {"Blocker1", "Blocker2", "Blocker3", "Blocker4", "Shooter", "Target"})
        for (int board = 1; board <= 9; ++board)
            if (const std::string name = "p" + std::to_string(board) + part; scene.has(name)) scene.unseen({name});
    scene.via("camPlatform1Via", {-60, Terrace + 12, 44}, {-66, Terrace + 8, 100});
    scene.via("camLaser3ColumnAction", Spot(Vec3{80, Terrace + 16, 124}).lookingAt(LaserDoor + Vec3{0, 7, 0}));
    scene.via("camTempleAction2", Spot(TempleOne + Vec3{0, 12, 20}).lookingAt(TempleOne + Vec3{0, 7, 36}));
    scene.via("camEasyAction", Spot(TempleTwo + Vec3{18, 12, 0}).lookingAt(TempleTwo + Vec3{18, 7, -12}));
    // The beams pass over the ways' marks and the pots as though they were not there.
    for (const Binding& binding : Level58::bindings) {
        const std::string_view path = binding.path;
        const std::string_view name = path.substr(path.rfind('.') == std::string_view::npos ? 0 : path.rfind('.') + 1);
        if (name.ends_with("Zoom") || (name.starts_with("pot") && name.find('_') == std::string_view::npos))
            scene[name].object().layer = layerNamed("Area");
    }
    scene.via("camActionPKey", Spot(TempleTwo + Vec3{20, 12, 0}).lookingAt(TempleTwo + Vec3{32, 7, 0}));
    scene.finish();
}

} // namespace tolvane
