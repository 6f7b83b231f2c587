#include "levels/episode5/155/Level155.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"
#include "scenery/world/Dressing.h"

#include <string>

// The palm isle, on the clear afternoon after the rain: wet sand shining, a faint rainbow over the reef. On the beach a
// stele of three brass rings holds a lever, and beside it a lift stands in a little temple over a shaft. Below lies a
// court sunk in the isle and open to the sky, where a great palm grows out of its floor: on the right a tile that
// counts its dots frees two pump handles, and each pumps a lift up the court's walls to a stair of three boards of
// dotted tiles. The left boards give the key of a panel of twelve rings before the palm, the right ones the portal's
// key. The rings set right bend the palm; its trunk, broken through, opens the way to the portal behind it.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level155;

/// The afternoon after the rain: a washed sky, the sun in the west over the walker's right, sand still dark and wet.
constexpr Theme afterRain = lagoonAt({.zenith = Color::hex(0x2f6fc4),
                                      .horizon = Color::hex(0xdcf0ee),
                                      .sun = {1.1f, 1.0f, 0.86f},
                                      .skyLight = {0.5f, 0.6f, 0.72f},
                                      .groundLight = {0.62f, 0.6f, 0.54f},
                                      .sunDirection = {-0.7f, 0.46f, -0.3f},
                                      .fogDensity = 0.0012f,
                                      .clouds = 0.3f});
constexpr Color WetSand = Color::hex(0xb49a72);
constexpr Color Sheen = Color::hex(0xd8e6e0);

/// The court lies this far under the beach; the side lifts climb to its galleries, a board a storey.
constexpr float CourtDepth = 60, Storey = 12, SideLift = 14;
const Spot Shaft = onWay(10, 0, 30);
const Spot Court = onWay(0, -CourtDepth, 0);

/// The face of a die for a count of 0 to 9, its dots three rows of three as the tables number them.
Shape dieFace(int count, float size, Paint paint) {
    Shape face;
    for (const int dot : L::PuzzlesDotsOrder[std::size_t(count)]) {
        const float x = float(dot % 3 - 1) * size * 0.3f, y = float(1 - dot / 3) * size * 0.3f;
        face += disc(size * 0.1f, 0.05f, paint, 10).at(x, y, 0);
    }
    return face;
}

/// The signs are inlaid flat in a tile's face, so that a tile gliding over it passes clear.
constexpr float Inlay = 0.02f;

Shape sun(float size) {
    Shape rays = disc(size * 0.22f, Inlay, Ochre, 14);
    for (int ray = 0; ray < 8; ++ray)
        rays += box({size * 0.08f, size * 0.2f, Inlay}, Ochre, 0)
                    .rolled(float(ray) * 45)
                    .at(size * 0.34f * maths::sin(radians(float(ray) * 45)),
                        size * 0.34f * maths::cos(radians(float(ray) * 45)), 0);
    return rays;
}

Shape moon(float size) {
    return disc(size * 0.34f, Inlay, Shallows, 18) +
           disc(size * 0.28f, Inlay, SeaGreen, 18).at(size * 0.16f, 0, -0.004f);
}

std::string tileName(std::string_view prefix, int tile, bool twoDigits) {
    std::string number = std::to_string(tile);
    if (twoDigits && tile < 10) number = "0" + number;
    return std::string(prefix) + number;
}

/// A board of tiles on its places, row by row; dotted tiles carry nine dots, the suns and the moon their signs. Beside
/// it a plaque shows the count that each place asks for, and on the right boards a dark square where none may stand.
/// The tiles are thin and stand well apart: an exchange lifts the two off the board only a little near its ends, and
/// by then a tile has left the neighbour that it passes, or not yet reached the one before its new place.
Shape buildGrid(Prop& frame, const View& close, const L::Grid& grid, std::string_view prefix, bool twoDigits) {
    constexpr float Pitch = 1.7f, Size = 1.1f, Depth = 0.03f;
    const auto placeAt = [&](int place) {
        return Vec3{(float(place % grid.width) - float(grid.width - 1) / 2) * Pitch,
                    (float(grid.height - 1) / 2 - float(place / grid.width)) * Pitch, -0.2f};
    };
    const float face = -(Depth + Inlay) / 2;
    frame.decorate(
        plate(float(grid.width) * Pitch + 0.5f, float(grid.height) * Pitch + 0.5f, 0.2f, theme().panel, 0.02f),
        {0, 0, 0.1f});
    for (int t = 0; t < int(grid.values.size()); ++t) {
        const int kind = grid.values[std::size_t(t)];
        const std::string name = tileName(prefix, t, twoDigits);
        Shape body = box({Size, Size, Depth}, kind == L::Blank ? theme().ink.shaded(0.7f) : Shell, 0.01f);
        if (kind == L::Sun) body += sun(Size).at(0, 0, face);
        if (kind == L::Moon) body += moon(Size).at(0, 0, face);
        Prop& tile = frame.place(name, body, Spot(placeAt(t)));
        tile.from(close).touch();
        if (kind != L::Dotted) continue;
        for (int dot = 0; dot < 9; ++dot) {
            const float x = float(dot % 3 - 1) * Size * 0.3f, y = float(1 - dot / 3) * Size * 0.3f;
            tile.place(name + "Dot" + std::to_string(dot), disc(Size * 0.09f, Inlay, SeaGreen, 10), {x, y, face})
                .untouchable();
        }
    }
    // The counts asked for, place by place, as the faces of dice.
    constexpr float Cell = 1.1f;
    Shape wanted = plate(float(grid.width) * Cell + 0.4f, float(grid.height) * Cell + 0.4f, 0.1f, theme().panel, 0.02f);
    for (int place = 0; place < grid.width * grid.height; ++place) {
        const float x = (float(place % grid.width) - float(grid.width - 1) / 2) * Cell;
        const float y = (float(grid.height - 1) / 2 - float(place / grid.width)) * Cell;
        const int want = grid.correct[std::size_t(place)];
        wanted += plate(0.95f, 0.95f, 0.04f, want == 0 ? theme().ink.shaded(0.6f) : Shell, 0).at(x, y, -0.1f);
        if (want > 0) wanted += dieFace(want, 0.95f, SeaGreen).at(x, y, -0.15f);
    }
    return wanted;
}

/// A ring that turns a quarter a step: its arrow points up, at the notch above it, when it is home. The notch stands
/// `notchOut` nearer the player than the ring, so that it clears a face that the ring is sunk into, and is drawn
/// `notchSize` times the ring's radius, larger where the rings are seen from afar; a larger notch sits nearer its own
/// ring, so that it stays clear of the ring above it.
Prop& ring(Prop& on, std::string_view name, const View& close, const Spot& at, float radius, float notchOut = 0,
           float notchSize = 0.35f) {
    on.decorate(glyphs::triangle(Brass).rolled(180).scaled(radius * notchSize),
                at.moved(0, radius + 0.8f - notchSize, -notchOut));
    on.decorate(disc(radius + 0.15f, 0.2f, SeaGreen, 24), at.moved(0, 0, 0.1f));
    Prop& dial = on.place(name, props::dial(radius, towardsViewer, glyphs::arrow(Shell).scaled(radius * 0.9f)), at);
    dial.orient(Vec3::forward, towardsViewer).from(close).touchShape();
    return dial;
}

void buildBeach(Scene& scene, View& start) {
    Terrain land = episode5::ground({0, 30}, 120, 20);
    land.pad(ahead(0, 0, 40), 70, 70);
    scene.decorate(episode5::dress(land, 20));
    scene.place("Plane", plate(30, 40, 0.1f, WetSand, 0.02f).laidFlat(), onWay(0, 0.03f, 44)).untouchable();
    scene.attach("water", landforms::water(1600, 1400), onWay(0, -3, -300));
    episode5::sky(scene, south, -3, 9);
    scene.emit(spray(80), onWay(0, -2, -160));
    ambience::birds(scene, onWay(0, 60, -60), 30, Shell);
    // The rain has left the sand shining in sheets, and a faint bow over the reef.
    for (const auto& [x, z, w] : {std::tuple{-6.0f, 50.0f, 4.0f}, {5.0f, 54.0f, 3.0f}, {-2.0f, 40.0f, 2.6f}})
        scene.decorate(plate(polygon(12, w), 0.04f, Sheen, 0).laidFlat(), onWay(x, 0.06f, z));
    Shape bow;
    const Color bands[] = {Color::hex(0xf0a0a0), Color::hex(0xf2dc9c), Color::hex(0xa8dcb4), Color::hex(0x9cc0ec)};
    for (int band = 0; band < 4; ++band)
        bow += rim(polygon(40, 160 - float(band) * 4), 4, 0.5f, bands[band].withAlpha(0.22f));
    scene.decorate(bow, onWay(-40, -70, -420));
    // A stone collar rings the shaft's mouth, open wide enough for the lift and its lever to sink through.
    scene.place("Circle", rim(polygon(24, 10), 2.2f, 0.1f, Sandstone).laidFlat(), Shaft.moved(0, 0.05f, 0))
        .untouchable();
    for (const auto& [name, leaves, at] : {std::tuple{"palm1_1", "palmleaves1_1", onWay(-22, 0, 44)},
                                           std::tuple{"palm1_2", "palmleaves1_2", onWay(24, 0, 52)}}) {
        Prop& trunk = scene.place(name, palm(int(at.position.z) & 3), at.yawed(at.position.x * 5));
        trunk.untouchable();
        trunk.place(leaves, {}, {0, 27, 0}).untouchable();
    }
    for (int i = 1; i <= 3; ++i)
        scene
            .place(numbered("starFish", i), glyphs::star(Coral).laidFlat().scaled(0.8f),
                   onWay(-4.0f + 3 * float(i), 0.08f, 48 - 2 * float(i)))
            .untouchable();
    for (const auto& [name, at] : {std::pair{"barrel11", onWay(-13, 0, 50)}, std::pair{"barrel13", onWay(-15, 0, 54)},
                                   std::pair{"barrel14", onWay(16, 0, 58)}})
        props::barrel(scene, name, at).from(start);
    // The first page lies on the temple's step.
    scene.place("note1", props::note(), Shaft.moved(-6, 0.4f, -14).tilted(90)).from(start).touch(0.4f);
}

/// The stele of three rings, and the lever that rises out of its top once all three point home.
void buildRings(Scene& scene, View& start) {
    const Spot at = onWay(-10, 0, 38).yawed(-25);
    Prop& stele =
        scene.place("I1frame", block({7, 9, 2.4f}, Sandstone) + box({7.6f, 0.6f, 3}, SeaGreen, 0.05f).at(0, 9), at);
    View& close = stele.closeUp("camI1", {8, 13.5f}, Spot(0, 7.2f, 0));
    for (int r = 0; r < 3; ++r)
        ring(stele, numbered("I1frameRotator", r), close, Spot(-2.2f + 2.2f * float(r), 3.6f, -1.3f), 0.9f);
    // The lever waits in the stele's top, under its cap, until the rings free it.
    Prop& lever = scene.place("LeverPickup", props::leverArm(3) + props::leverGrip().at(0, 3), at.moved(0, 5.6f, 0.3f));
    lever.glides({0, 4.2f, 0}).item(L::itemKinds[L::Items::Lever]).from(close).touchShape();
    scene.place("LeverPickupTarget", {}, at.moved(0, 11, 0)).untouchable();
    stele.from(close).touchShape();
    start.zoom("zoomI1");
}

/// The temple over the shaft and the lift in it, with the lever's base on its rail.
View& buildLift(Scene& scene, View& start) {
    // The lift's shrine: four posts under a thatch, open on every side.
    Shape shrine = thatchRoof(17, 17, 5).at(0, 15, 0);
    for (const float x : {-6.6f, 6.6f})
        for (const float z : {-6.6f, 6.6f}) shrine += box({1.2f, 15, 1.2f}, SeaGreen, 0.1f).at(x, 7.5f, z);
    scene.place("Temple1", shrine, Shaft).untouchable();
    Prop& lift = scene.place("elevator", box({10, 0.8f, 10}, theme().wood, 0.1f), Shaft.moved(0, 0.4f, 0));
    lift.glides({0, -CourtDepth, 0}).untouchable();
    lift.decorate(box({10, 1.2f, 0.4f}, SeaGreen, 0.05f).at(0, 1, 4.8f) +
                  box({0.4f, 1.2f, 10}, SeaGreen, 0.05f).at(4.8f, 1, 0).withMirror());
    View& onLift = scene.view("camElevator", Shaft.moved(0, 0.8f, -3).position, Shaft.moved(0, 4, 8).position);
    Prop& base = lift.place("Lever_base", block({3, 3, 1.2f}, Sandstone), Spot(0, 0.4f, 3.6f));
    base.from(onLift);
    lift.place("LeverTarget", {}, Spot(0, 2.8f, 2.6f)).from(onLift).touch({2.4f, 2.4f, 1});
    constexpr float Arm = 3;
    const float swing = std::min(base.fingerSwing(0.4f, Arm, {0, 2.6f, -0.8f}), 120.0f);
    Prop& arm = base.place("Lever", disc(0.5f, 0.4f, Brass, 12), Spot(0, 2.6f, -0.8f).rolled(swing / 2));
    arm.swings(-swing, towardsViewer).untouchable();
    arm.place("LeverPlaced", props::leverArm(Arm) + props::leverGrip().at(0, Arm), {})
        .heldAnywhere(Arm, towardsViewer)
        .from(onLift)
        .touchShape();
    base.decorate(props::swingGroove(Arm - 0.4f, -swing / 2, swing / 2), {0, 2.6f, -0.65f});
    base.untouchable();
    start.zoom("zoomElevator", Shaft.moved(0, 0.9f, -4).position);
    // The shaft's two guides, down which the lift runs.
    for (const auto& [name, side] : {std::pair{"elevator0", -1.0f}, std::pair{"elevator1", 1.0f}})
        scene
            .place(name, box({0.8f, CourtDepth + 2, 0.8f}, Brass, 0.05f).at(0, -CourtDepth / 2),
                   Shaft.moved(side * 5.6f, 0, 5.4f))
            .untouchable();
    // Below, an arch leads out of the shaft into the court.
    scene.decorate(gateway(10, 12), Shaft.moved(0, -CourtDepth, 6));
    onLift.zoom("zoomUnderground", Shaft.moved(0, -CourtDepth + 0.1f, 10).position,
                Shaft.moved(0, -CourtDepth + View::EyeHeight + 0.8f, -3).position);
    return onLift;
}

/// The sunk court: its walls, the great palm in its frame, the panel of twelve rings before it, and the portal
/// beyond the trunk.
View& buildCourt(Scene& scene) {
    scene.decorate(plate(90, 110, 0.6f, Sandstone, 0.1f).laidFlat(), Court.moved(0, 0, 0));
    for (const auto& [x, z, w, d] : {std::tuple{-40.0f, 0.0f, 4.0f, 110.0f},
                                     {40.0f, 0.0f, 4.0f, 110.0f},
                                     {0.0f, -55.0f, 84.0f, 4.0f},
                                     {-24.0f, 40.0f, 36.0f, 4.0f},
                                     {26.0f, 40.0f, 32.0f, 4.0f}})
        scene.decorate(episode5::wall(w, CourtDepth, d), Court.moved(x, 0, -z));
    View& hall = scene.view("camUnderground", Shaft.moved(0, -CourtDepth, 14).position, Court.moved(2, 8, 20).position);
    // The great palm grows out of the court's floor, held in a frame of timbers: low enough that its whole crown
    // stands in the court's sky, over the portal, with its nuts under it.
    const Spot palmAt = Court.moved(0, 0, 32);
    Prop& tree = scene.place("bigPalm", {}, palmAt);
    tree.swings(-18, Vec3::right).untouchable();
    constexpr float Crown = 19;
    Shape trunk = lathe(12, {{2.6f, 0}, {2.2f, 5}, {1.8f, 11}, {1.5f, 15}, {1.3f, Crown}}, theme().wood);
    // The scars of old fronds ring the trunk.
    for (const float y : {3.0f, 8.0f, 12.5f, 16.0f})
        trunk += solids::ring(1.2f, 2.55f - 0.07f * y, 0.5f, theme().wood.shaded(0.8f), 12).laidFlat().at(0, y, 0);
    trunk += ball(1.8f, theme().wood.shaded(0.75f)).at(0, Crown, 0);
    for (int nut = 0; nut < 5; ++nut) {
        const Vec2 at = polar(1.7f, 72.0f * float(nut) + 20);
        trunk += ball(0.8f, Color::hex(0x7a5a2c), 0).at(at.x, Crown - 1.2f, at.y);
    }
    tree.decorate(trunk);
    for (int leaf = 0; leaf < 6; ++leaf) {
        Prop& frond = tree.place(numbered("bigPalmLeaf", leaf),
                                 nature::leaf(16, 4.4f, 65, theme().foliage).tilted(78) +
                                     nature::leaf(13, 3.6f, 55, theme().foliage.shaded(0.85f)).tilted(58).yawed(30),
                                 Spot(0, Crown, 0).yawed(float(leaf) * 60));
        frond.swings(-30, Vec3::right).untouchable();
    }
    // The trunk's three pieces at its foot, which the blows break out, and the way through to the portal behind.
    tree.place("Rope", rim(polygon(14, 2.8f), 0.3f, 0.6f, Thatch).laidFlat(), Spot(0, 8, 0)).untouchable();
    for (int chunk = 0; chunk < 3; ++chunk) {
        Prop& piece = tree.place(numbered("bigPalmChunk", chunk), box({2.2f, 2, 1.4f}, theme().wood.shaded(0.8f), 0.2f),
                                 Spot(-1.4f + 1.4f * float(chunk), 2 + 1.6f * float(chunk % 2), -2.2f));
        piece.glides({0, -1.8f, -1.8f}).untouchable();
    }
    for (const auto& [name, side] : {std::pair{"bigTreeFrameL", -1.0f}, std::pair{"bigTreeFrameR", 1.0f}}) {
        (void)name;
        (void)side;
    }
    Prop& frame = scene.place("bigTreeFrame", {}, palmAt);
    frame.untouchable();
    for (const auto& [name, side] : {std::pair{"bigTreeFrameL", -1.0f}, std::pair{"bigTreeFrameR", 1.0f}}) {
        Prop& post = frame.place(name,
                                 box({1, 18, 1}, theme().wood, 0.1f).at(0, 9) +
                                     box({3.6f, 0.8f, 0.8f}, theme().wood).at(-side * 1.6f, 14),
                                 Spot(side * 4.6f, 0, 0));
        // The timbers fall open outwards, clear of the trunk and of each other, as the palm bends.
        post.swings(-side * 35, Vec3::forward).untouchable();
    }
    View& atPalm = scene.view("camPalm", palmAt.moved(0, 0, -16).position, palmAt.moved(-1, 4, 0).position);
    scene.via("zoomPalm", 0, palmAt.moved(-8, View::EyeHeight, -22).position, palmAt.moved(0, 6, 0).position);
    hall.zoom("zoomPalm", palmAt.moved(-10, 0.1f, -8).position);
    scene.place("treeTrunkTarget", {}, palmAt.moved(0, 3, -2.4f)).from(atPalm).touch({5, 5, 2});
    // The second page under a plank that leans on the frame.
    scene.place("plank2", box({1.2f, 0.3f, 6}, theme().wood), palmAt.moved(8, 0.2f, -6).yawed(30)).untouchable();
    // It lies out of the way of the trunk's pieces as they fall.
    scene.place("note2Plank", box({4, 0.5f, 1.8f}, theme().wood), palmAt.moved(-3.6f, 0.85f, -6.6f).yawed(-10))
        .swings(70, Vec3::forward, {2, 0, 0})
        .from(atPalm)
        .touch(0.3f);
    scene.place("note2", props::note(), palmAt.moved(-3.6f, 0.5f, -6.6f).tilted(90)).from(atPalm).touch(0.3f);

    // Beyond the palm, through its trunk, the portal stands at the court's far wall under the open sky.
    const Spot portalAt = Court.moved(0, 0, 48).yawed(180).yawed(180);
    View& court = scene.view("camPortal", Court.moved(0, 0, 31).position, Court.moved(0, 6, 50).position);
    episode5::portal(court, portalAt);
    scene.via("zoomPortal", 0, palmAt.moved(-5, View::EyeHeight, -4).position, palmAt.moved(-5, 8, 8).position);
    scene.via("zoomPortal", 1, palmAt.moved(-5, View::EyeHeight, 6).position, Court.moved(0, 8, 50).position);
    atPalm.zoom("zoomPortal", palmAt.moved(-4.2f, 0.1f, 0).position);
    scene.place("templePortal", gateway(20, 22), portalAt.moved(0, 0, 4)).untouchable();
    scene.place("DoorFooter2", gateway(9, 12), Court.moved(26, 0, 50)).untouchable();
    scene["DoorFooter2"].place("Door2", block({8.6f, 11.6f, 1}, Sandstone)).untouchable();
    scene.via("camPedestalCinema", Court.moved(-14, 18, 6).position, palmAt.moved(0, 20, 0).position);
    return hall;
}

/// The panel of twelve rings, which the key raises out of its frame and the handle beside it lowers to half height.
void buildPanel(Scene& scene, View& hall) {
    const Spot at = Court.moved(0, 0, 14);
    View& pedestal = scene.view("camPedestal", at.moved(0, 0, -21).position, at.moved(0, 6, 0).position);
    hall.zoom("zoomPedestal", at.moved(-1, 0.1f, -11).position);
    Prop& frame =
        scene.place("I3frame", block({11, 4, 3}, Sandstone) + box({11.6f, 0.6f, 3.6f}, SeaGreen, 0.05f).at(0, 4), at);
    frame.untouchable();
    // The panel rises out of the frame: under its cap while locked, its rings high enough to reach once raised.
    Prop& panel =
        frame.place("I3heightControl", plate(10, 7.6f, 0.4f, theme().panel, 0.03f).at(0, 3.8f, 0), Spot(0, -4, 0));
    panel.glides({0, 9, 0}).untouchable();
    for (int r = 0; r < 12; ++r) {
        const int row = r / 4, column = r % 4;
        ring(panel, tileName("I3Rotator", r, true), pedestal,
             Spot(-3.6f + 2.4f * float(column), 6.2f - 2.3f * float(row), -0.3f), 0.8f, 0.15f, 0.45f);
    }
    // Four bolts come through the cap from behind into the panel's top edge, their heads standing over the cap. They
    // are drawn back, away from the player, and never reach the rings in front.
    for (int lock = 0; lock < 4; ++lock) {
        Prop& bolt = frame.place(numbered("I3lock", lock), box({0.8f, 1.4f, 2}, Brass, 0.05f),
                                 Spot(-4.2f + 2.8f * float(lock), 4.1f, 0.95f));
        bolt.glides({0, 0, 1.8f}).untouchable();
    }
    // The key's socket on a post at the left, the handle at the right.
    Prop& post = scene.place("keyBase", block({1.8f, 6, 1.8f}, Sandstone), at.moved(-6.6f, 0, -1));
    const Shape key = props::key(polygon(4, 0.6f)).shape;
    const Spot seated = Spot(0, 6.4f, -0.2f).tilted(90);
    // The key in its socket is the socket's to touch, as much as the post under it.
    post.from(pedestal).touchShape().touchShape(key.at(seated));
    post.place("keyPlaced", key, seated).untouchable();
    // The handle, pulled down, lowers the raised panel to half height; pushed up again, it lets it rise.
    const Spot handleAt = at.moved(6.6f, 0, -1);
    scene.decorate(block({1.8f, 7, 1.8f}, Sandstone), handleAt);
    const Prop& handlePost = scene["keyBase"];
    const float pull = std::min(handlePost.fingerTravel(0.9f, Spot(0, 6, -1), Vec3::down), 3.4f);
    scene.decorate(props::groove({0, -pull}), handleAt.moved(0, 6.2f, -0.95f));
    scene.place("I3Handle", props::handle({0, -pull}), handleAt.moved(0, 6.2f, -1.1f))
        .slides({0, -pull, 0})
        .from(pedestal);
    // The third page's hatch in the frame's front.
    Prop& hatch = frame.place(
        "note3Door", box({3, 2.2f, 0.4f}, theme().wood, 0.05f) + props::noteSign().scaled(0.7f).at(0, 0, -0.25f),
        Spot(0, 1.8f, -1.7f));
    hatch.slides({3.4f, 0, 0}).untouchable();
    // The page is pinned to the hatch's face, and comes free once the hatch has slid open.
    hatch.place("note3", props::note(), Spot(0.4f, -0.1f, -0.35f)).from(pedestal).touch(0.2f);
}

struct Gallery {
    const char *slab, *frame, *hint, *reset, *camera, *zoom, *cross, *crossZoom, *ladder, *tilePrefix;
    L::Grid (*grid)();
    bool twoDigits;
};

/// The counting board by the right wall, the two handles that it frees, and the way to the right lift.
void buildCounter(Scene& scene, View& hall) {
    const Spot crossAt = Court.moved(18, 0, 6);
    View& cross = scene.view("camCross", crossAt.position, crossAt.moved(10, 5, 1).position);
    scene.via("zoomCross", 0, Court.moved(12, View::EyeHeight, -10).position, crossAt.moved(6, 5, 4).position);
    hall.zoom("zoomCross", Court.moved(16, 0.1f, 8).position);
    const Spot slabAt = Court.moved(36, 0, 2).yawed(90);
    Prop& slab = scene.place("slabI2", block({12, 12, 1.2f}, Sandstone), slabAt);
    slab.untouchable();
    View& close = slab.closeUp("camI2", {12, 10}, Spot(0, 6.5f, 0));
    scene.via("zoomI2", 0, crossAt.moved(7, View::EyeHeight, -1).position, slabAt.moved(0, 6, 0).position);
    scene.via("viaI2_1", crossAt.moved(9, View::EyeHeight, -2).position, slabAt.moved(0, 6, 0).position);
    cross.zoom("zoomI2", crossAt.moved(8, 0.1f, -2).position);
    Prop& frame = slab.place("I2frame", rim(rectangle(6.4f, 2.4f), 0.3f, 0.3f, SeaGreen), Spot(0, 8.4f, -0.7f));
    frame.unit(40).untouchable();
    frame.decorate(plate(6.2f, 2.2f, 0.2f, theme().panel, 0.02f), {0, 0, 0.1f});
    // Three places, the second marked with a plus and the third with two minuses, as the counting tile reckons them.
    const Shape marks[] = {Shape(), glyphs::sign('+', Brass),
                           glyphs::sign('-', Brass).at(-0.35f, 0) + glyphs::sign('-', Brass).at(0.35f, 0)};
    // Thin tiles well apart, so that the counting tile sent to the far place passes over the middle one.
    constexpr float Size = 1.4f, Depth = 0.03f;
    for (int t = 0; t < 3; ++t) {
        const Vec3 place{-2 + 2 * float(t), 0, -0.2f};
        frame.decorate(marks[t].scaled(0.6f), {place.x, -1.6f, -0.3f});
        const bool counting = t == 0;
        Prop& tile =
            frame.place(numbered("I2tile", t),
                        box({Size, Size, Depth}, counting ? Shell : theme().ink.shaded(0.7f), 0.01f), Spot(place));
        tile.from(close).touch();
        if (!counting) continue;
        const Vec2 dots[] = {{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}};
        for (int dot = 0; dot < 5; ++dot)
            tile.place("I2tile0Dot" + std::to_string(dot), disc(0.15f, Inlay, SeaGreen, 10),
                       {dots[dot].x * 0.42f, dots[dot].y * 0.42f, -(Depth + Inlay) / 2})
                .untouchable();
    }
    // The goal, two dots, above the board.
    frame.decorate(plate(1.4f, 1.4f, 0.1f, Shell, 0.02f) + disc(0.17f, 0.04f, SeaGreen, 10).at(-0.35f, 0.35f, -0.08f) +
                       disc(0.17f, 0.04f, SeaGreen, 10).at(0.35f, -0.35f, -0.08f),
                   {0, 2.4f, -0.1f});
    slab.decorate(props::buttonFrame(0.5f), {4.4f, 8.4f, -0.6f});
    slab.place("I2Reset", props::button(0.5f, glyphs::turnArrow(false, Shell).scaled(0.5f)), Spot(4.4f, 8.4f, -0.65f))
        .from(close);
    // The two handles hang below it, each barred until the tile shows two dots.
    for (const auto& [pickup, lock, x] :
         {std::tuple{"handle0Pickup", "handle0Lock", -2.2f}, std::tuple{"handle1Pickup", "handle1Lock", 2.2f}}) {
        const Spot hook = slab.world(Spot(x, 4, -0.8f));
        scene.place(pickup, props::handle({0, -1}).shape, hook)
            .item(L::itemKinds[std::string_view(pickup) == "handle0Pickup" ? L::Items::Handle1 : L::Items::Handle2])
            .from(close)
            .touch(0.3f);
        scene.place(lock, box({2.4f, 0.5f, 0.5f}, Brass, 0.05f), hook.moved(0, 0, -0.6f))
            .glides({0, 2.6f, 0})
            .untouchable();
    }
    scene.via("zoomElevatorR", 0, crossAt.moved(6, View::EyeHeight, 3).position, crossAt.moved(14, 5, 6).position);
    cross.zoom("zoomElevatorR", Court.moved(27, 0.1f, 9).position);
    for (const auto& [name, x, z] : {std::tuple{"barrel21", 30.0f, 30.0f},
                                     {"barrel22", 33.0f, 28.0f},
                                     {"barrel23", -30.0f, 32.0f},
                                     {"barrel24", -33.0f, 30.0f}})
        props::barrel(scene, name, Court.moved(x, 0, -z)).untouchable();
    scene.place("PottedPlant1", shrub(1), Court.moved(-12, 0, -30)).untouchable();
    // The second stands beside the arch out of the shaft, clear of the lift that comes down it.
    scene.place("PottedPlant2", shrub(3), Court.moved(17, 0, -21)).untouchable();
}

constexpr Color LampLight = Color::hex(0xffd890);

/// A brass lantern that hangs from its ring at the origin.
Shape hangingLantern() {
    return box({0.08f, 1.2f, 0.08f}, Brass, 0).at(0, -0.6f) + prism(6, 0.55f, 0.25f, Brass).at(0, -1.45f) +
           prism(6, 0.4f, 0.9f, shining(LampLight)).at(0, -2.35f) + prism(6, 0.55f, 0.2f, Brass).at(0, -2.55f);
}

/// A gallery's dress, on a ledge whose top is at the origin, `side` the wall that it stands against: a low rail of
/// roped posts along its open edge, a carved band on that edge's face with a creeper hanging over it, and lanterns
/// under the ledge. All of it stays below the ledge's board, which is seen from out over the court, and clear of its
/// marks, its ladders and the lift that rises beside it.
Shape galleryDress(float side, int seed) {
    const float edge = -side * 4.7f;
    Shape dress;
    for (int post = 0; post < 5; ++post) dress += mooring(1.3f).at(edge, 0, -4 + 2 * float(post));
    dress += box({0.26f, 0.26f, 8.4f}, SeaGreen, 0.05f).at(edge, 1.3f, 0) +
             box({0.12f, 0.12f, 8.4f}, Thatch, 0).at(edge, 0.7f, 0);
    dress += dressing::frieze(18, Brass).scaled(0.45f).yawed(side * 90).at(-side * 5.02f, -0.76f, 0);
    dress += dressing::creeper(3.5f, 3, seed, Coral).yawed(side * 90).at(-side * 5.1f, -0.1f, -2.2f);
    for (const float z : {-3.4f, 3.4f})
        dress += box({1.4f, 0.2f, 0.2f}, SeaGreen, 0.03f).at(-side * 4.6f, -0.9f, z) +
                 hangingLantern().at(-side * 5.1f, -0.9f, z);
    return dress;
}

/// One side's lift, pumped up the court's wall by its handle, and the stair of three boards above it.
void buildSide(Scene& scene, View& from, bool left) {
    const float side = left ? -1 : 1;
    const Spot liftAt = Court.moved(side * 32, 0, -(left ? 14 : -12));
    const char* lift = left ? "elevatorL" : "elevatorR";
    Prop& platform = scene.place(lift, box({8, 0.8f, 8}, theme().wood, 0.1f), liftAt.moved(0, 0.4f, 0));
    platform.glides({0, SideLift, 0}).untouchable();
    if (!left) scene.place("elevatorRbase", block({9, 0.4f, 9}, Sandstone), liftAt).untouchable();
    View& onLift = scene.view(left ? "camElevatorL" : "camElevatorR", liftAt.moved(-side * 1, 0.8f, -3.5f).position,
                              liftAt.moved(side * 1.5f, 4.5f, 4).position);
    Prop& post = platform.place(left ? "elevatorLframe" : "elevatorRframe",
                                block({2.4f, 6, 1.6f}, Sandstone) + box({2.8f, 0.5f, 2}, SeaGreen, 0.05f).at(0, 6),
                                Spot(side * 1.5f, 0.4f, 2.6f));
    post.from(onLift).touchShape();
    const float travel = post.fingerTravel(0.7f, Spot(0, 5.6f, -1), Vec3::down);
    post.decorate(props::groove({0, -travel}), {0, 5.6f, -0.85f});
    // The handle and the reset are taken by their own shapes: a margin round either would reach over the post's face
    // and its groove, which belong to the post.
    Model handle = props::handle({0, -travel});
    handle.touchBox.reset();
    post.place(left ? "handle1Placed" : "handle0Placed", std::move(handle), Spot(0, 5.6f, -1))
        .slides({0, -travel, 0})
        .from(onLift)
        .touchShape();
    Model button = props::button(0.45f, glyphs::arrow(Shell).rolled(180).scaled(0.45f));
    button.touchBox.reset();
    Prop& reset = post.place(left ? "elevatorLreset" : "elevatorRreset", std::move(button), Spot(0, 1.6f, -0.85f));
    reset.slides({0, 0, 0.25f}).from(onLift).touchShape();
    post.decorate(props::buttonFrame(0.45f), {0, 1.6f, -0.8f});

    const Gallery galleries[] = {
        left ? Gallery{"PuzzleSlabInsideA1", "A1Frame", "A1Hint", "A1Reset", "camA1", "zoomA1", "camA1cross",
                       "zoomA1cross", "A1Ladder", "A1Tile", &L::gridA1, false}
             : Gallery{"PuzzleSlabInsideB1", "B1Frame", "B1Hint", nullptr, "camB1", "zoomB1", "camB1cross",
                       "zoomB1cross", "B1Ladder", "B1Tile", &L::gridB1, false},
        left ? Gallery{"PuzzleSlabInsideA2", "A2frame", "A2Hint", "A2Reset", "camA2", "zoomA2", "camA2cross",
                       "zoomA2cross", "A2Ladder", "A2Tile", &L::gridA2, false}
             : Gallery{"PuzzleSlabInsideB2", "B2Frame", "B2Hint", nullptr, "camB2", "zoomB2", "camB2cross",
                       "zoomB2cross", "B2Ladder", "B2Tile", &L::gridB2, true},
        left ? Gallery{"PuzzleSlabInsideA3", "A3Frame", nullptr, "A3Reset", "camA3", "zoomA3", "camA3cross",
                       "zoomA3cross", nullptr, "A3Tile", &L::gridA3, true}
             : Gallery{"PuzzleSlabInsideB3", "B3Frame", "B3Hint", nullptr, "camB3", "zoomB3", "camB3cross",
                       "zoomB3cross", nullptr, "B3Tile", &L::gridB3, true},
    };
    if (left) {
        scene.via("zoomElevatorL", 0, Court.moved(-10, View::EyeHeight, -16).position, liftAt.position);
        scene.via("zoomElevatorL", 1, Court.moved(-22, View::EyeHeight, -16).position, liftAt.moved(0, 4, 0).position);
        from.zoom("zoomElevatorL", Court.moved(-6, 0.1f, 10).position);
    }
    View* below = &onLift;
    Spot previous;
    for (int storey = 0; storey < 3; ++storey) {
        const Gallery& g = galleries[storey];
        const float y = SideLift + Storey * float(storey);
        const Spot ledge = Court.moved(side * 33, y, (left ? -14.0f : 12.0f) + 9 + 10 * float(storey));
        scene.decorate(box({10, 0.8f, 9}, Sandstone, 0.1f).at(0, -0.4f) + galleryDress(side, storey + (left ? 1 : 4)),
                       ledge);
        View& cross = scene.view(g.cross, ledge.moved(-side * 2, 0, -4).position, ledge.moved(side * 3, 4, 8).position);
        if (storey == 0)
            onLift.zoom(g.crossZoom, ledge.moved(-side * 1, 0.1f, -3).position,
                        liftAt.moved(-side * 1, SideLift + View::EyeHeight + 0.8f, -3.5f).position);
        else
            // The way up is the ladder that the board below let down, from its foot.
            below->zoom(g.crossZoom, previous.moved(-side * 1.8f, 0.1f, 5.5f).position);
        Prop& slab =
            scene.place(g.slab, block({12, 11, 1.2f}, Sandstone), ledge.moved(side * 5.6f, 0, 3).yawed(side * 90));
        slab.untouchable();
        // The close view takes in the board, its plaque, its reset below and its key above.
        const L::Grid grid = g.grid();
        const float boardLeft = -1.6f - (float(grid.width) * 1.7f + 0.5f) / 2;
        const float plaqueRight = float(grid.width) * 1.4f + 0.4f + (float(grid.width) * 1.1f + 0.4f) / 2;
        const float top = 6 + float(grid.height) * 0.85f + (storey == 2 ? 3 : 0.6f), bottom = 0.2f;
        View& close = slab.closeUp(g.camera, {plaqueRight - boardLeft + 1, top - bottom + 1},
                                   Spot((plaqueRight + boardLeft) / 2, (top + bottom) / 2, 0));
        Prop& frame = slab.place(g.frame, {}, Spot(-1.6f, 6, -0.7f));
        // An exchange lifts the tiles along the frame's down, which here comes out of the board towards the player.
        frame.orient(Vec3::down, towardsViewer).unit(40).untouchable();
        const Shape wanted = buildGrid(frame, close, grid, g.tilePrefix, g.twoDigits);
        const Spot plaqueAt(float(grid.width) * 1.4f + 0.4f, 6, -0.7f);
        if (g.hint)
            slab.place(g.hint, wanted, plaqueAt).untouchable();
        else
            slab.decorate(wanted, plaqueAt);
        if (!left && storey == 2) slab.place("A3Hint", shellMark(1.2f), Spot(-5.4f, 1.4f, -0.7f)).untouchable();
        // The last board keeps its key behind two shutters above it.
        if (storey == 2) {
            const char* pickup = left ? "keyPickup" : "PortalKeyPickup";
            // Taken by its own shape alone: the key's margin would reach over the top row of tiles just below it.
            Shape key = left ? props::key(polygon(4, 0.6f)).shape : props::portalKey().shape;
            frame.place(pickup, std::move(key), Spot(0, float(grid.height) * 0.85f + 1.9f, -0.3f))
                .item(L::itemKinds[left ? L::Items::Key : L::Items::PortalKey])
                .from(close)
                .touchShape();
            for (const auto& [door, half] :
                 {std::pair{left ? "A3DoorL" : "B3DoorL", -1.0f}, std::pair{left ? "A3DoorR" : "B3DoorR", 1.0f}}) {
                Prop& shutter =
                    scene.place(door, box({1.6f, 2.4f, 0.4f}, Coral, 0.05f),
                                slab.world(Spot(-1.6f + half * 0.8f, 6 + float(grid.height) * 0.85f + 1.9f, -1.4f)));
                shutter.slides({half * 1.8f, 0, 0}).untouchable();
            }
        }
        if (g.reset) {
            slab.decorate(props::buttonFrame(0.5f), {-1.6f, 0.9f, -0.6f});
            slab.place(g.reset, props::button(0.5f, glyphs::turnArrow(false, Shell).scaled(0.5f)),
                       Spot(-1.6f, 0.9f, -0.65f))
                .from(close);
        }
        // The board's mark stands clear of the mark at the foot of the ladder that climbs past it.
        cross.zoom(g.zoom, ledge.moved(side * 3.6f, 0.1f, 2.8f).position);
        if (g.ladder) {
            Prop& ladder = scene.place(g.ladder, box({3, Storey, 0.4f}, theme().wood, 0.1f).at(0, Storey / 2),
                                       ledge.moved(-side * 1, Storey, 6));
            ladder.glides({0, -Storey, 0}).untouchable();
        }
        if (storey > 0) {
            const std::string via = std::string(left ? "zoomA" : "zoomB") + std::to_string(storey + 1) + "cross";
            scene.via(via, 0, ledge.moved(-side * 2, View::EyeHeight - Storey / 2, -10).position,
                      ledge.moved(side * 6, 4, 4).position);
        }
        below = &cross;
        previous = ledge;
    }
    scene.via(left ? "camA1Cinema" : "camB1cinema", Court.moved(side * 20, SideLift + 8, -12).position,
              Court.moved(side * 33, SideLift + Storey, -(left ? 0 : -26)).position);
    scene.via(left ? "camA2Cinema" : "camB2cinema", Court.moved(side * 20, SideLift + Storey + 8, 0).position,
              Court.moved(side * 33, SideLift + 2 * Storey, -(left ? -10 : -16)).position);
}

} // namespace

template <>
void buildLevelScene<155>() {
    Scene scene(155, Level155::bindings, Level155::zooms, afterRain);
    View& start = scene.view("camMain", ahead(0, 0, 66), ahead(0, 7, 30));
    buildBeach(scene, start);
    buildRings(scene, start);
    buildLift(scene, start);
    View& hall = buildCourt(scene);
    buildPanel(scene, hall);
    buildCounter(scene, hall);
    buildSide(scene, hall, true);
    buildSide(scene, hall, false);
    scene.finish();
}

} // namespace tolvane
