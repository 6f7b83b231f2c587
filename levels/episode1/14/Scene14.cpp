#include "engine/math/Functions.h"
#include "levels/episode1/14/Level14.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"

#include <fmt/core.h>

// The mill stairs in the late afternoon: a quarter of water mills that climbs a green hillside in three terraces. The
// lower court holds the lever, the first mill, the ball cage and the mill pond with the portal's island; broad stairs
// that the first mill raises lead up to the middle terrace and its two mills, and a second flight to the landing of
// the last mill and the gate of the top terrace, where the millers kept their boards.
namespace tolvane {
namespace {

using namespace solids;

/// Gold light low in the west, green terraces and weathered wood.
constexpr Theme goldenTheme = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0x8fa058);
    theme.path = Color::hex(0xe2c98e);
    theme.stone = Color::hex(0xe8c27e);
    theme.rock = Color::hex(0xb07a42);
    theme.trim = Color::hex(0x7d5632);
    theme.wood = Color::hex(0x7a5a3c);
    theme.foliage = Color::hex(0x4f7d3e);
    theme.water = Color::hex(0x3a9aa0);
    theme.horizon = Color::hex(0xf8d488);
    theme.zenith = Color::hex(0x3f96b8);
    theme.sun = {0.72f, 0.56f, 0.34f};
    theme.skyLight = {0.5f, 0.58f, 0.6f};
    theme.sunDirection = {-0.75f, 0.35f, -0.55f};
    theme.clouds = 0.3f;
    return theme;
}();

constexpr float MiddleY = 10, TopY = 22;
/// The fronts of the middle terrace, the upper landing and the top terrace.
constexpr float MiddleZ = 56, LandingZ = 108, TopZ = 132;
constexpr float StairWidth = 14, PondX = 16;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// The dark cracks across a face of stone that a pickaxe will break, `size` wide and high, on its front at `z`.
Shape cracks(Vec2 size, float z) {
    const Color dark = theme().rock.shaded(0.45f);
    const float w = size.x / 2, h = size.y / 2;
    return (stroke({{-w * 0.9f, h * 0.5f}, {-w * 0.3f, h * 0.1f}, {0, h * 0.35f}, {w * 0.5f, -h * 0.1f}, {w * 0.9f, 0}},
                   0.18f, 0.1f, dark) +
            stroke({{-w * 0.3f, h * 0.1f}, {-w * 0.2f, -h * 0.5f}, {w * 0.2f, -h * 0.9f}}, 0.15f, 0.1f, dark) +
            stroke({{w * 0.5f, -h * 0.1f}, {w * 0.35f, h * 0.8f}}, 0.12f, 0.1f, dark))
        .at(0, 0, z);
}

/// A rotor drawn as the millers drew it: a wheel with its blade at a stop, counted clockwise from straight up.
Shape rotorSketch(int stop, float size = 1) {
    return (ring(0.75f, 0.95f, 0.06f, theme().ink, 20) + glyphs::dot(theme().ink).scaled(0.35f) +
            plate(0.28f, 0.8f, 0.06f, episode1::Glaze, 0).at(0, 0.42f, -0.02f).rolled(60.0f * float(stop)))
        .scaled(size);
}

/// A mill's two rotors as they must stand, and the wedge that marks straight up over each.
Shape millSetting(std::array<int, 2> stops) {
    Shape drawing;
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? -1.2f : 1.2f;
        drawing += rotorSketch(stops[std::size_t(k)]).at(x, 0);
        drawing += glyphs::triangle(theme().ink).rolled(180).scaled(0.3f).at(x, 1.25f);
    }
    return drawing;
}

/// The sign that each mill carries on its housing, and on the millers' board.
Shape millSign(int mill) {
    return glyphs::symbol(mill + 2, episode1::Glaze);
}

Model rotor() {
    return {disc(1.5f, 0.4f, theme().wood, 16) + plate(0.55f, 1.45f, 0.3f, Accent, 0.05f).at(0, 0.75f, -0.35f) +
            disc(0.4f, 0.3f, theme().metal, 10).at(0, 0, -0.35f)};
}

/// A wind and water mill: a timber housing on a stone foot, with its wheel of sails that never stops, a small wheel on
/// its side and a shaft between them, and a face with two rotors. Returns the close-up of the face.
View& mill(Scene& scene, View& from, int number, std::string_view housing, const Spot& at, std::string_view camera,
           std::string_view zoom, std::array<std::string_view, 3> spinning, std::array<std::string_view, 2> rotors) {
    Prop& body = scene.place(housing, {}, at).untouchable();
    body.decorate(block({9, 3, 7}, theme().stone) + box({8, 10, 6}, theme().wood, 0.2f).at(0, 3) +
                  episode1::meanderBand(8).at(0, 2.2f, -3.55f) + box({9.4f, 0.8f, 7.4f}, theme().trim, 0.2f).at(0, 13) +
                  taperedBlock({8, 4, 6.5f}, 0.3f, theme().trim).at(0, 13.8f));
    const Spot face{0, 8, -3.05f};
    body.decorate(plate(7, 4.2f, 0.2f, theme().panel, 0.1f) + millSign(number).scaled(0.8f).at(0, 2.7f, -0.12f), face);
    View& close = body.closeUp(camera, {8, 6}, face.moved(0, 0.4f, 0));
    for (int k = 0; k < 2; ++k)
        body.place(rotors[std::size_t(k)], rotor(), face.moved(k == 0 ? -1.8f : 1.8f, 0, -0.2f))
            .from(close)
            .orient(Vec3::forward, towardsViewer)
            .touch({3.2f, 3.2f, 1});
    // The sails turn on the housing's front, the small wheel on its side, and the shaft between them.
    Shape sails;
    for (int blade = 0; blade < 4; ++blade)
        sails += (plate(1.4f, 4.4f, 0.15f, theme().stone.shaded(0.95f), 0.05f).at(0, 2.8f) +
                  rod({0, 0, 0}, {0, 5, 0}, 0.2f, theme().wood))
                     .rolled(90.0f * float(blade));
    body.place(spinning[0], sails + disc(0.7f, 0.6f, theme().trim, 10), {0, 17.4f, -3.8f})
        .untouchable()
        .swings(360, Vec3::forward);
    Shape paddles = disc(2.6f, 0.8f, theme().wood, 12).yawed(90);
    for (int paddle = 0; paddle < 8; ++paddle)
        paddles += plate(0.2f, 1.2f, 1.6f, theme().trim, 0).at(0, 2.6f).tilted(45.0f * float(paddle));
    body.place(spinning[1], paddles, {4.9f, 3, 0}).untouchable().swings(360, Vec3::right);
    body.place(spinning[2],
               rod({0, 0, -1.5f}, {0, 0, 1.5f}, 0.35f, theme().metal, 8) +
                   box({1.2f, 0.3f, 0.3f}, theme().metal, 0.05f),
               {0, 13.2f, 0})
        .untouchable()
        .swings(360, Vec3::up);
    from.zoom(zoom);
    return close;
}

/// A board that the millers hung up, to be looked at closely: a stone slab with a carving. Returns the close-up.
View& board(Scene& scene, std::string_view camera, const Spot& at, const Shape& carving, Vec2 size) {
    Prop& slab = scene.attach("Board", {}, at);
    slab.decorate(plate(size.x + 1, size.y + 1, 0.5f, theme().wood, 0.15f) +
                  plate(size.x, size.y, 0.3f, theme().panel, 0.1f).at(0, 0, -0.4f) + carving.at(0, 0, -0.75f));
    return slab.closeUp(camera, size + Vec2{2, 2});
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 60}, 260, 14);
    land.pad(on(0, 20), 110, 80).path({on(0, -40), on(0, -6), on(0, 30)});
    scene.decorate(episode1::dress(land, 24));
    episode1::sky(scene, north + 20, 14);
    ambience::birds(scene, on(-10, 120, 90), 60, theme().trim);
    scene.emit(effects::motes({110, 20, 140}, Color::hex(0xffe7a8)), on(0, 60, 12));

    // The hillside: the middle terrace, the upper landing and the top terrace, each held by a wall of honey stone,
    // green along its top, and the hill going on behind them.
    const Color grassTop = theme().ground.shaded(1.05f);
    scene.decorate(block({140, MiddleY, 60}, theme().stone).at(0, 0, MiddleZ + 30) +
                   box({140, 0.6f, 60}, grassTop, 0.1f).at(0, MiddleY, MiddleZ + 30) +
                   block({140, TopY, 50}, theme().stone).at(0, 0, TopZ + 25) +
                   box({140, 0.6f, 50}, grassTop, 0.1f).at(0, TopY, TopZ + 25) +
                   block({140, TopY, TopZ - LandingZ}, theme().stone).at(0, 0, (LandingZ + TopZ) / 2) +
                   box({140, 0.6f, TopZ - LandingZ}, grassTop, 0.1f).at(0, TopY, (LandingZ + TopZ) / 2) +
                   block({140, 40, 120}, theme().rock).at(0, 0, TopZ + 110));
    // Courses of rust along the walls' faces, and the stepped parapet of the valley.
    for (float z : {MiddleZ, LandingZ})
        scene.decorate(box({140, 0.8f, 0.4f}, theme().trim, 0.1f).at(0, (z == MiddleZ ? MiddleY : TopY) - 2, z - 0.2f));
    scene.decorate(episode1::butte(70, 90, 4).at(-170, 0, 240) + episode1::butte(50, 70, 7).at(180, 0, 260) +
                   episode1::steppedTower(12, 44).at(-62, TopY, TopZ + 14) +
                   episode1::steppedTower(10, 36).at(64, TopY, TopZ + 10));
    // Poplars and junipers on the terraces, and creepers down the walls.
    for (float x : {-52.0f, -40.0f, 44.0f, 56.0f})
        scene.decorate(nature::poplar(int(x) & 7).scaled(0.8f).at(x, TopY, TopZ + 24));
    scene.decorate(episode1::juniper(3).at(-50, MiddleY, MiddleZ + 14) + episode1::juniper(5).at(52, MiddleY, 96) +
                   dressing::creeper(16, 7, 2).at(-48, MiddleY, MiddleZ - 0.4f) +
                   dressing::creeper(12, 6, 5).at(30, TopY, TopZ - 0.4f));
}

/// The broad stairs and the water that runs down beside them, in channels of stone into the pond.
void buildStairs(Scene& scene) {
    Prop& parent = scene.place("movingStairsParent", {}, on(0, MiddleZ));
    Prop& flight =
        parent.place("stairs", episode1::terraceSteps(StairWidth, MiddleY, 20).at(0, 0, -20), {0, -MiddleY, 0});
    flight.glides({0, MiddleY, 0});
    // The pit that the stairs rise from, edged with wood.
    scene.decorate(box({StairWidth + 1, 0.4f, 21}, theme().trim.shaded(0.6f), 0).at(0, -0.15f, MiddleZ - 10.5f));
    // The channels fall from the middle terrace on either side and run across the court to the pond.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (StairWidth / 2 + 2.5f);
        scene.decorate(box({3.6f, MiddleY + 0.6f, 2}, theme().stone.shaded(0.9f), 0.2f).at(x, 0, MiddleZ - 1) +
                       landforms::waterfall(2.4f, MiddleY).at(x, 0, MiddleZ - 2.2f));
    }
    scene.decorate(
        box({PondX - StairWidth / 2 - 1, 0.5f, 3}, theme().stone.shaded(0.9f), 0.1f)
            .at((PondX + StairWidth / 2 + 1) / 2, 0, MiddleZ - 3) +
        landforms::water(PondX - StairWidth / 2 - 2, 2).at((PondX + StairWidth / 2 + 2) / 2, 0.35f, MiddleZ - 3));
    // Each channel drives a wheel at the foot of its fall, the only mills of the quarter that still turn by
    // themselves.
    for (float side : {-1.0f, 1.0f}) {
        Shape wheel =
            ring(3.2f, 3.8f, 1.6f, theme().wood, 16).yawed(90) + disc(0.8f, 2.2f, theme().metal, 10).yawed(90);
        for (int paddle = 0; paddle < 8; ++paddle)
            wheel +=
                box({1.4f, 0.25f, 1.6f}, theme().wood.shaded(0.85f), 0.05f).at(0, 3.5f).tilted(45.0f * float(paddle));
        const float x = side * (StairWidth / 2 + 5.6f);
        ambience::turning(scene, wheel, on(x, MiddleZ - 4, 3.8f), Vec3::right, side * 40);
        scene.decorate(box({0.8f, 4.2f, 0.8f}, theme().trim, 0.1f).at(x + side * 1.4f, 0, MiddleZ - 4) +
                       landforms::water(3, 6).at(x - side * 3, 0.3f, MiddleZ - 5));
    }
    // Weathered fences along the terraces' edges, and flowers where the water keeps the ground green.
    scene.decorate(
        buildings::fence({on(-60, MiddleZ + 0.5f, MiddleY), on(-StairWidth / 2 - 5, MiddleZ + 0.5f, MiddleY)}) +
        buildings::fence({on(StairWidth / 2 + 5, MiddleZ + 0.5f, MiddleY), on(60, MiddleZ + 0.5f, MiddleY)}) +
        buildings::fence({on(-60, LandingZ + 0.5f, TopY), on(-StairWidth / 2 - 1, LandingZ + 0.5f, TopY)}) +
        buildings::fence({on(StairWidth / 2 + 1, LandingZ + 0.5f, TopY), on(60, LandingZ + 0.5f, TopY)}) +
        dressing::flowerBed(10, 3, 2).at(-14, 0, MiddleZ - 3) +
        dressing::flowerBed(8, 3, 4).at(30, MiddleY, MiddleZ + 3));

    // The second flight, from the middle terrace to the landing, fixed.
    scene.decorate(episode1::terraceSteps(StairWidth, TopY - MiddleY, 18).at(0, MiddleY, LandingZ - 18));
}

void buildCourt(Scene& scene, View& start) {
    scene.decorate(buildings::paving(70, 60).at(-6, 0.02f, 24));
    // A woodpile and a cart by the way in, where the pickaxe leans.
    const Spot pile = Spot(on(9, 14)).seenFrom(start.eye());
    scene.decorate(buildings::crate(4).at(pile.position + Vec3{3, 0, 2}) +
                       buildings::barrel().at(pile.position + Vec3{-3, 0, 3}),
                   {});
    scene.decorate(block({5, 1.4f, 3}, theme().wood), pile);
    scene
        .place("item_pick",
               Model{rod({0, -1.6f, 0}, {0, 1.6f, 0}, 0.18f, theme().wood) +
                     box({2.2f, 0.35f, 0.35f}, Accent, 0.1f).at(0, 1.6f) +
                     cone(6, 0.2f, 0.05f, 0.6f, Accent).rolled(90).at(1.4f, 1.6f)},
               pile.moved(0, 3.1f, -1.6f).rolled(-20))
        .from(start)
        .touch({3, 4.4f, 2})
        .item(Level14::itemKinds[Level14::Items::PickAxe]);

    // The millers' stone by the way in, with the first note.
    scene.place("note1", props::note(), Spot(on(-8, 12, 3.2f)).yawed(15)).from(start);
    scene.decorate(episode1::stele(2.8f, 5).at(-8, 0, 12.6f));
    props::pot(scene, "pot1", on(-12, 16)).from(start);
    props::pot(scene, "pot3", on(13, 8)).from(start);
    props::pot(scene, "pot4", on(-4, 30)).from(start);
}

/// The lever in its niche in the west wall, behind a wall of cracked stones, with the first mill beside it and the
/// box whose flap keeps the third note.
void buildLever(Scene& scene, View& start) {
    View& view = scene.view("camLeftMiddleLever", on(-14, 28), on(-44, 30, 6));
    start.zoom("middleLeft");
    scene.via("middleLeft", 0, on(-12, 12, 14), on(-30, 30, 8));
    scene.decorate(episode1::wall(60, 16, 5).yawed(90).at(-48, 0, 26));
    const Spot niche = Spot(on(-45.4f, 30)).facing(west);
    scene.decorate(plate(7, 9, 0.4f, theme().panel.shaded(0.8f), 0.1f).at(0, 5, 0.2f) +
                       box({8.4f, 1, 2}, theme().trim, 0.2f).at(0, 10) + box({1, 10, 2}, theme().trim, 0.2f).at(-4, 0) +
                       box({1, 10, 2}, theme().trim, 0.2f).at(4, 0),
                   niche);
    Prop& group = scene.place("empBrakeBridge", {}, niche).from(view);
    // The grip is the slot in which the lever runs: a drag anywhere along it draws the lever down.
    const Spot pivot{0, 8.4f, -0.6f};
    group.decorate(plate(1.2f, 5.6f, 0.2f, theme().trim.shaded(0.6f), 0.05f).at(0, 5.8f, -0.35f));
    const float swing = group.fingerSwing(Level14::LeverFactor, 3.6f, pivot);
    group
        .place("downCrackedLever",
               Model{rod({0, 0, 0}, {0, -3.6f, 0}, 0.28f, theme().metal, 8) +
                     box({1.6f, 1, 1}, Accent, 0.2f).at(0, -3.9f)},
               pivot)
        .untouchable()
        .swings(std::min(swing, 80.0f), Vec3::left);
    group.place("leverSteps", {}, {0, 5.6f, -1}).from(view).touch({3, 6, 2});
    // The cracked stones before the niche, and the three pieces that fall from them.
    scene
        .place("downCrackedWall",
               block({8, 9.6f, 1.6f}, theme().stone.shaded(0.92f)) + cracks({8, 9.6f}, -0.8f).at(0, 4.8f),
               niche.moved(0, 0, -1.4f))
        .from(view)
        .touch(0.2f);
    const float pieceX[] = {-2.4f, 1.2f, 0};
    const float pieceY[] = {0, 0.2f, 5};
    for (int k = 0; k < 3; ++k) {
        scene
            .place(numbered("downCrackedWall", k + 1),
                   block({k == 2 ? 7.6f : 3.4f, k == 2 ? 4.4f : 4.8f, 1.4f},
                         theme().stone.shaded(0.85f + 0.05f * float(k))),
                   niche.moved(pieceX[k], pieceY[k], -1.5f))
            .untouchable()
            .follows({{0, niche.moved(pieceX[k], pieceY[k], -1.5f)},
                      {0.4f, niche.moved(pieceX[k] * 1.1f, pieceY[k] + 1, -2.5f - 1.6f * float(k))},
                      {1, niche.moved(pieceX[k] * 0.8f, 0, -3 - 1.7f * float(k)).rolled(12.0f * float(k - 1))}});
    }

    // The first mill stands north of the niche, its face to the court under a lid.
    const Spot millAt = Spot(on(-42, 42)).seenFrom(view.eye());
    View& close = mill(scene, view, 1, "empAirDump", millAt, "camMachine1", "machine1Zoom",
                       {"machine1s1", "machine1s2", "machine1s3"}, {"m1r1", "m1r2"});
    Prop& lid = scene.place("wind1stPuzzleLid", box({7.6f, 5.2f, 0.6f}, theme().wood.shaded(0.9f), 0.15f),
                            millAt.moved(0, 8.4f, -4.1f));
    // Shut, it stands between the rotors and a finger at the mill's face.
    lid.from(close).touch(0.2f).swings(100, Vec3::right, {0, 2.6f, 0});
    lid.decorate(box({7, 0.3f, 0.2f}, theme().trim, 0).at(0, -1.6f, -0.35f) +
                 box({7, 0.3f, 0.2f}, theme().trim, 0).at(0, 1.6f, -0.35f));
    scene.place("wind1stPuzzle", {}, millAt.moved(0, 8, -3.4f)).untouchable();
    scene.via("camActionLever", on(-22, 28, 15), on(-42, 42, 8));

    // The box with the flap, against the wall south of the niche.
    const Spot box = Spot(on(-42, 20)).seenFrom(view.eye());
    scene.decorate(block({5, 3.6f, 4}, theme().wood) + episode1::meanderBand(4.4f).at(0, 1.8f, -2.05f), box);
    Prop& flap = scene.place("flap", block({5.4f, 0.5f, 4.4f}, theme().trim), box.moved(0, 3.6f, 0));
    flap.untouchable().swings(110, Vec3::right, {0, 0, 2.2f});
    scene.place("note3", props::note(), box.moved(0, 3.7f, 0).tilted(80)).from(view);
    props::pot(scene, "pot5", on(-34, 12)).from(view);
}

/// The ball in its cage of three wheels, with the button that reads them, and the flume that carries the ball up to
/// its cradle over the pond once they stand on their marks.
void buildCage(Scene& scene, View& start) {
    const Spot at = Spot(on(30, 16)).facing(north + 40);
    Prop& pivot = scene.place("aroundPuzzle", {}, at.moved(0, 5, 0)).untouchable();
    (void)pivot;
    View& view = scene.view("camDownRightPuzzle", at.moved(0, 0, -16).position, at.moved(0, 4, 0).position);
    start.zoom("downRightPuzzle");
    scene.via("downRightPuzzle", 0, at.moved(-6, 12, -20).position, at.moved(0, 5, 0).position);

    scene.decorate(block({10, 2.4f, 6}, theme().stone) + box({10.6f, 0.5f, 6.6f}, theme().trim, 0.1f).at(0, 2.4f) +
                       box({0.8f, 7, 0.8f}, theme().wood, 0.1f).at(-4.6f, 2.4f, 0).withMirror() +
                       rod({-4.6f, 5, 0}, {4.6f, 5, 0}, 0.3f, theme().metal, 8) +
                       glyphs::triangle(episode1::Glaze).rolled(180).scaled(0.7f).at(0, 8.5f, -2.2f) +
                       box({9.6f, 0.2f, 0.2f}, episode1::Glaze, 0).at(0, 7.7f, -2.2f),
                   at);
    // Three wheels on one axle: each has one marked face, which must turn to the front, under the wedge. A prism
    // rises from its base, so each wheel is drawn back by half its width to sit round its mark.
    for (int k = 0; k < 3; ++k) {
        const Model wheel{prism(12, 2.4f, 2.2f, Accent, 0.1f).at(0, -1.1f, 0).rolled(90) +
                          plate(1.2f, 1, 0.15f, theme().panel, 0.05f).at(0, 0, -2.4f) +
                          glyphs::triangle(episode1::Glaze).scaled(0.6f).at(0, 0, -2.5f)};
        // Touched by its own round shape: a box's corners, seen from the side, would stand over the next wheel.
        scene.place(numbered("ball1r", k + 1), wheel, at.moved(-2.8f + 2.8f * float(k), 5, 0)).from(view).touchShape();
    }
    Prop& button = scene.place("empButton", {}, at.moved(4.5f, 0, -5)).untouchable();
    button.decorate(block({2.4f, 3.4f, 2.4f}, theme().stone));
    button
        .place("submitBtn", props::button(0.9f, glyphs::check(theme().ink).scaled(0.5f), 12),
               Spot(0, 3.4f, 0).tilted(90))
        .from(view)
        .touch({2.6f, 2.6f, 1.6f});

    // The ball rests behind the wheels and rides the flume up to its cradle over the pond, where the lens's beam
    // meets its eye.
    const Vec3 from = at.moved(0, 5, 3.6f).position, to = on(34, MiddleZ + 3, MiddleY + 3);
    Prop& ballProp = scene.place("ball", ball(2.2f, theme().stone.shaded(1.05f), 2), from).untouchable();
    ballProp.follows({{0, from}, {0.15f, from + Vec3{0, 2, 0}}, {1, to}});
    ballProp.place("receiver", ring(0.8f, 1.3f, 0.4f, theme().trim, 16), {0, 0, -2.1f}).untouchable();
    ballProp.place("receiverEyeActive", disc(0.7f, 0.3f, Energy, 16), {0, 0, -1}).untouchable().slides({0, 0, -1.2f});
    scene.decorate(
        tube({from + Vec3{0, -2.6f, 0}, from + Vec3{0, -0.4f, 2}, to + Vec3{0, -2.8f, -3}}, 1.2f, theme().wood, 6) +
        box({7, 1, 7}, theme().wood, 0.2f).at(to + Vec3{0, -3, 0}) +
        box({1, 6, 1}, theme().wood, 0.1f).at(to + Vec3{-3, -9, 0}) +
        box({1, 6, 1}, theme().wood, 0.1f).at(to + Vec3{3, -9, 0}));
    // The millers' lookout on the top terrace, high enough to see over the wall down to the cradle. Its steps climb
    // from the east, clear of the way from the gate to the chest's carving.
    constexpr float Lookout = 10;
    scene.decorate(buildings::platform(9, 9, Lookout).at(0, TopY, TopZ + 36) +
                   episode1::terraceSteps(4, Lookout, 8).yawed(-90).at(8.5f, TopY, TopZ + 36));
    scene.view("camTopMiddle", on(0, TopZ + 36, TopY + Lookout), to + Vec3{0, -1, 0});
    props::pot(scene, "pot6", at.moved(-5, 0, 3)).from(view);
}

/// The carvings at the foot of the quarter: the wheels' marks on a stone on the right, and the chest's secret on the
/// left wall.
void buildFootClues(Scene& scene, View& start) {
    View& right = scene.view("camDownRightUp", on(34, -4, 3), on(42, 4, 8));
    start.zoom("downRightSteps");
    scene.decorate(buildings::platform(14, 14, 3).at(38, 0, -2) +
                   episode1::terraceSteps(6, 3, 5).yawed(90).at(29, 0, -2));
    Prop& stone = scene.place("Cube", block({6, 9, 3}, theme().stone), Spot(on(42, 4, 3)).seenFrom(right.eye()));
    stone.untouchable();
    Prop& frame = scene.place("Cube.917", {}, stone.world(Spot(0, 5.4f, -1.6f))).untouchable();
    Shape wheels;
    for (int k = 0; k < 3; ++k)
        wheels += plate(0.9f, 1.6f, 0.1f, theme().ink, 0.05f).at(-1.1f + 1.1f * float(k), 0) +
                  glyphs::triangle(episode1::Glaze).scaled(0.4f).at(-1.1f + 1.1f * float(k), 0, -0.1f);
    const Shape carving = glyphs::triangle(theme().ink).rolled(180).scaled(0.5f).at(0, 1.4f) + wheels +
                          glyphs::check(theme().ink).scaled(0.6f).at(0, -1.6f) +
                          glyphs::dot(theme().ink).scaled(0.8f).at(2.4f, 1.6f) +
                          glyphs::arrow(theme().ink).scaled(0.5f).at(2.4f, 0.2f);
    frame.place("hintLeft", clues::plaque(carving, 0.4f), {}).untouchable();

    // Its waymark lies at the wall's foot left of the carving, clear of the way to the lever, whose mark stands
    // nearer in the same direction and would take a tap on this one.
    View& left = scene.view("camDownLeftUp", on(-26, 44), on(-30, MiddleZ, 8));
    start.zoom("downLeftUp", on(-36, 50));
    std::vector<int> secret;
    for (int row = 0; row < 4; ++row)
        for (int on : Level14::secretRow) secret.push_back(on);
    const Shape figure = clues::plaque(
        clues::pattern(4, 4, secret).scaled(1.2f).at(0, 0.8f) + props::noteSign().scaled(1.1f).at(0, -3.6f), 0.5f);
    scene.decorate(plate(8, 11, 0.5f, theme().wood, 0.15f).at(0, 0, 0.3f) + figure.at(0, 0, -0.3f),
                   Spot(on(-30, MiddleZ - 0.4f, 7)).facing(north));
    props::pot(scene, "pot7", on(-22, 50)).from(left);
    props::pot(scene, "pot8", on(38, -6, 3)).from(right);
}

/// The pond and its island, with the chest of sixteen buttons and the portal, and the bridge that runs out to them.
void buildIsland(Scene& scene, View& middle) {
    scene.decorate(landforms::water(60, 30).at(PondX + 30, 0.3f, 42) +
                   box({60, 1.6f, 1}, theme().stone, 0.2f).at(PondX + 30, -0.4f, 27) +
                   nature::reeds(3).at(PondX + 4, 0, 30) + nature::lilyPad(1).at(PondX + 10, 0.35f, 34) +
                   nature::lilyPad(3).at(PondX + 48, 0.35f, 50));
    Prop& group = scene.place("Empty", {}, on(0, 0)).untouchable();
    (void)group;
    const Vec3 island = on(52, 42, 1);
    scene.place("floorInner13", buildings::platform(44, 30, 2), island + Vec3{6, -2, 0}).untouchable();
    scene.place("spi", episode1::juniper(6).scaled(0.8f), island + Vec3{4, 0, 12}).untouchable();

    View& chestView = scene.view("camChest", island + Vec3{-17, 0, 0}, island + Vec3{14, 4, 0});
    middle.zoom("chest", island + Vec3{-17, 0, 0});

    // The bridge waits in its slot in the court's edge, and runs out across the water.
    const float length = 24;
    scene.place("portalBridge", box({length, 1, 6}, theme().wood, 0.2f), on(48, 42, 0.3f))
        .untouchable()
        .glides({-22, 0, 0});
    scene.decorate(box({4, 1.6f, 7}, theme().stone, 0.2f).at(PondX - 2, 0, 42));
    scene.via("camActionChest", on(8, 16, 18), island + Vec3{0, 4, 0});

    // The chest: a lectern of stone whose sloping face holds the buttons, and behind it a case whose lid keeps the
    // key. The portal stands beyond it, over the chest's shoulder.
    const Spot chestAt = Spot(island + Vec3{-4, 0, 0}).seenFrom(chestView.eye());
    Prop& chest = scene.place("empPushPuzzle", {}, chestAt).untouchable();
    chest.decorate(block({8, 4, 4}, theme().stone) + block({7, 6.4f, 2.6f}, theme().stone).at(0, 0, 3.2f) +
                   box({7.4f, 0.5f, 3}, theme().trim, 0.1f).at(0, 6.4f, 3.2f) +
                   episode1::meanderBand(7).at(0, 1.2f, -2.05f));
    const Spot panel = Spot(0, 5, -0.4f).tilted(50);
    chest.decorate(plate(7.6f, 6.4f, 0.4f, theme().panel, 0.1f), panel.moved(0, 0, 0.3f));
    for (int row = 0; row < 4; ++row)
        for (int b = 0; b < 4; ++b) {
            const Vec2 cell = gridCell(row * 4 + b, 4, 4, {1.75f, 1.5f});
            chest
                .place(fmt::format("k{}b{}", row + 1, b + 1), props::button(0.62f, {}, 12),
                       panel.moved(cell.x, cell.y, -0.1f))
                .from(chestView)
                .untouchable()
                .touchShape();
        }
    // The lid slides back off the case; the key, lying in the case below it, rises as it goes.
    const Spot lidAt{0, 6.9f, 3.2f};
    constexpr Vec3 LidTravel{0, -0.2f, 3.4f};
    Prop& lid = chest.place("keyLid", box({6.6f, 0.6f, 2.8f}, theme().wood, 0.15f), lidAt);
    // Touched as drawn, with its knob, and inside the case under it, which keeps the key out of reach until the lid has
    // slid back.
    const Shape knob = box({1, 0.5f, 1}, theme().trim, 0.1f);
    lid.from(chestView).touchShape().touchShape(knob.at(0, 0.55f)).touch({6.4f, 1.9f, 2.4f}, {0, -0.75f, 0});
    lid.glides(LidTravel);
    lid.place("cube", knob, {0, 0.55f, 0}).untouchable();
    lid.place("item_chestKeyPickUp", Model{props::portalKey().shape.scaled(0.6f)},
              Spot(0, -1.1f, 0).rolled(90).tilted(90))
        .from(chestView)
        .touchShape()
        .item(Level14::itemKinds[Level14::Items::Key]);
    // It rises out of the case by itself once the lid has slid back past it, so it is given its way in the world. It
    // rides on the lid, so each step of its way takes back what the lid has travelled by then.
    constexpr Vec3 InTheCase{0, -1.1f, 0}, Shown{0, 2.4f, -0.6f};
    constexpr float LidClear = 0.6f;
    constexpr int Steps = 40;
    std::vector<Prop::Key> way;
    for (int k = 0; k <= Steps; ++k) {
        const float value = float(k) / float(Steps);
        const Vec3 at = value <= LidClear ? InTheCase : lerp(InTheCase, Shown, (value - LidClear) / (1 - LidClear));
        const Vec3 onTheLid = at - LidTravel * smoothStep(0, 1, value);
        way.push_back({value, chest.world(lidAt.moved(onTheLid.x, onTheLid.y, onTheLid.z))});
    }
    scene["item_chestKeyPickUp"].follows(way);

    const Spot portalAt = Spot(island + Vec3{24, 0, 0}).seenFrom(chestView.eye());
    episode1::portalRing(chestView, portalAt,
                         {.socket = "portalPlacement", .placedKey = "chestKeyPlaced", .carried = false});
    props::pot(scene, "pot9", island + Vec3{-2, 0, -5}).from(chestView);
}

/// The middle terrace: two mills, and the lens on the landing's wall that they turn on with the last one.
View& buildMiddle(Scene& scene, View& middle) {
    View& after = scene.view("camMiddleAfterSteps", on(0, MiddleZ + 2, MiddleY), on(0, 96, MiddleY + 6));
    middle.zoom("middleAfterSteps");
    scene.via("camActionStairs", on(-14, 20, 16), on(0, MiddleZ - 8, 4));
    scene.decorate(buildings::paving(40, 44).at(0, MiddleY + 0.02f, 80));
    mill(scene, after, 4, "wind32", Spot(on(-16, 104, MiddleY)).facing(north), "camMachine4", "machine4Zoom",
         {"machine4s1", "machine4s2", "machine4s3"}, {"m4r1", "m4r2"});
    mill(scene, after, 3, "empAirPar", Spot(on(16, 104, MiddleY)).facing(north), "camMachine3", "machine3Zoom",
         {"machine3s1", "machine3s2", "machine3s3"}, {"m3r1", "m3r2"});
    props::pot(scene, "pot10", on(-10, 74, MiddleY)).from(after);

    // The board of the first mill hangs by the stairs' foot, where the water comes down.
    board(scene, "camAirPuzzle_1", Spot(on(18, MiddleZ - 0.6f, 6)).facing(north),
          millSetting(Level14::firstMillStops) + millSign(1).scaled(0.8f).at(0, 2.4f), {6, 5.6f});
    middle.zoom("airPuzzle_1");

    // The lens: a glass ball in a frame on the landing's wall, with the beam that it throws down to the cradle.
    const Vec3 lens = on(34, LandingZ - 1, TopY + 4), cradle = on(34, MiddleZ + 3, MiddleY + 3);
    scene.decorate(box({6, 8, 3}, theme().wood, 0.2f).at(lens + Vec3{0, -6, 1}));
    scene.place("Icosphere", ball(1.8f, Energy.shaded(0.7f), 1), lens).untouchable();
    const float beam = length(cradle - lens) - 2.2f;
    scene.place("bigBallLaser", rod({0, 0, 0}, {0, 0, beam}, 0.35f, Energy, 8), Spot(lens).lookingAt(cradle))
        .untouchable();
    scene.via("camActionBall", on(10, 26, 8), (lens + cradle) / 2);
    scene.place("wrongRotationHint", {}, lens + Vec3{0, -8, -2}).untouchable();
    return after;
}

/// The landing under the top terrace: the last mill, and the gate that cracked stones wall up.
View& buildLanding(Scene& scene, View& after) {
    View& up = scene.view("camStepsUp", on(0, LandingZ - 10, TopY - 6), on(2, TopZ, TopY + 5));
    after.zoom("steps");
    scene.decorate(buildings::paving(40, 22).at(0, TopY + 0.02f, LandingZ + 12));
    mill(scene, up, 2, "empAirMachine", Spot(on(10, LandingZ + 20, TopY)).seenFrom(up.eye()), "camMachine2",
         "machine2Zoom", {"machine2s1", "machine2s2", "machine2s3"}, {"m2r1", "m2r2"});

    const Spot gate = Spot(on(-8, TopZ, TopY)).facing(north);
    View& door = scene.view("camDoor", on(-4, TopZ - 12, TopY), on(-7, TopZ, TopY + 5));
    up.zoom("topDoor");
    scene.decorate(episode1::gateway(10, 14) + episode1::wall(40, 10, 3).at(27, 0, 0) +
                       episode1::wall(40, 10, 3).at(-27, 0, 0),
                   gate);
    Prop& cracked = scene.place("topCrackedWall",
                                block({10, 14, 2}, theme().stone.shaded(0.9f)) + cracks({10, 14}, -1).at(0, 7), gate);
    cracked.from(door).touch(0.2f);
    for (int k = 0; k < 8; ++k) {
        const float x = (k % 2 == 0 ? -2.5f : 2.5f), y = 1.75f * float(k / 2) * 2;
        const Spot piece = gate.moved(x, y, -0.1f);
        scene.place(numbered("topCrackedWall", k + 1), block({4.8f, 3.4f, 1.6f}, theme().stone.shaded(0.85f)), piece)
            .untouchable()
            .follows({{0, piece},
                      {0.3f, piece.moved(x > 0 ? 7 : -7, 0, 0)},
                      {0.6f, piece.moved(x > 0 ? 7 : -7, 0, -2.2f * float(k / 2 + 1))},
                      {1, gate.moved(x + (x > 0 ? 7 : -7), 0.1f, -0.1f - 2.2f * float(k / 2 + 1))}});
    }
    scene.via("topZoom", 0, gate.moved(0, 12, -2).position, gate.moved(0, 10, 20).position);
    props::pot(scene, "pot11", on(-24, LandingZ + 10, TopY)).from(up);
    return door;
}

/// The top terrace: the pillars before the chest's carving, the lookout over the cradle, and the millers' board.
void buildTop(Scene& scene, View& door) {
    View& top = scene.view("camTop", on(-8, TopZ + 8, TopY), on(-4, TopZ + 40, TopY + 5));
    door.zoom("topZoom", on(-8, TopZ + 6, TopY));
    scene.decorate(buildings::paving(60, 36).at(0, TopY + 0.02f, TopZ + 18));

    // The chest's figure, carved on a wall and hidden behind three cracked pillars.
    const Spot wall = Spot(on(-8, TopZ + 44, TopY)).seenFrom(top.eye());
    std::vector<int> figure(Level14::keyPattern.begin(), Level14::keyPattern.end());
    scene.decorate(block({14, 14, 2}, theme().stone) + box({15, 1, 3}, theme().trim, 0.2f).at(0, 14) +
                       clues::plaque(clues::pattern(4, 4, figure).scaled(1.4f) +
                                         props::portalKey().shape.scaled(0.4f).at(0, -4.2f),
                                     0.5f)
                           .at(0, 7, -1.1f),
                   wall);
    scene
        .place("crackedPillar",
               block({13.4f, 13.2f, 4.6f}, theme().stone.shaded(0.93f)) + cracks({13, 13}, -2.3f).at(0, 6.6f),
               wall.moved(0, 0, -3))
        .from(top)
        .touch(0.2f);
    for (int k = 0; k < 3; ++k) {
        const Spot piece = wall.moved(-4.2f + 4.2f * float(k), 0, -3);
        scene.place(numbered("crackedPillar", k + 1), prism(8, 1.8f, 13, theme().stone.shaded(0.88f)), piece)
            .untouchable()
            .follows({{0, piece}, {1, piece.moved(0, 0, -3.5f).tilted(-80 + 10.0f * float(k)).moved(0, 0.5f, 0)}});
    }

    scene.place("note2", props::note(), Spot(on(-1, TopZ + 24, TopY + 3.1f)).yawed(-20)).from(top);
    scene.decorate(episode1::stele(2.6f, 4.8f).at(-1, TopY, TopZ + 24.6f));
    top.closeZoom("topMiddle");

    // The millers' board for the three mills of the lens, at the terrace's west end.
    View& left = scene.view("camTopLeft", on(-12, TopZ + 38, TopY), on(-44, TopZ + 42, TopY + 6));
    // Its mark stands a step before the pillars' feet, clear of them.
    top.closeZoom("topLeft", on(-12, TopZ + 35, TopY));
    Shape boardCarving;
    for (int mill = 2; mill <= 4; ++mill)
        boardCarving += (millSign(mill).scaled(0.7f).at(-3.4f, 0) + millSetting(Level14::lensMillStops))
                            .at(0.6f, 3.2f - 3.2f * float(mill - 2));
    boardCarving += glyphs::dot(Energy).scaled(0.5f).at(3.4f, 3.2f);
    board(scene, "camLeftPuzzle", Spot(on(-44, TopZ + 42, TopY + 7)).seenFrom(left.eye()), boardCarving, {9, 10});
    left.zoom("leftPuzzle");
    scene.via("leftPuzzle", 0, on(-28, TopZ + 38, TopY + 12), on(-44, TopZ + 42, TopY + 7));
    props::pot(scene, "pot12", on(-30, TopZ + 46, TopY)).from(left);
    props::pot(scene, "pot24", on(4, TopZ + 22, TopY)).from(top);
}

} // namespace

template <>
void buildLevelScene<14>() {
    Scene scene(14, Level14::bindings, Level14::zooms, goldenTheme);
    buildLand(scene);
    View& start = scene.view("camDownMiddle", on(0, -4), on(0, MiddleZ, 9));
    View& middle = scene.view("camMiddle", on(4, 30), on(20, 58, 6));
    start.zoom("middle");
    buildStairs(scene);
    buildCourt(scene, start);
    buildLever(scene, start);
    buildCage(scene, start);
    buildFootClues(scene, start);
    buildIsland(scene, middle);
    View& after = buildMiddle(scene, middle);
    buildTop(scene, buildLanding(scene, after));
    // A mill that has been set still lets its rotors turn, but they change nothing once the first mill has raised the
    // stairs, or the other three have lit the lens.
    accentSpentOnceOpened(scene, {{"m1r1", "m1r2"}}, Level14::stairs);
    accentSpentOnceOpened(scene, {{"m2r1", "m2r2", "m3r1", "m3r2", "m4r1", "m4r2"}}, Level14::bigBallLaser);
    scene.finish();
}

} // namespace tolvane
