#include "levels/episode1/82/Level82.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Effects.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <cmath>
#include <tuple>

// The sunken garden below the waterfall: a round platform in the pool turns between four temples of gold stone, each
// of which its bridge reaches when the platform faces it. Terraces of green fall to the water, spray drifts off the
// fall, and a rainbow stands in it.
namespace tolvane {
namespace {

using namespace solids;
using Level = Level82;

constexpr Vec3 Pool{0, 0, 80};
constexpr float PlatformRadius = 12, BankRadius = 38, TempleRadius = 54, WaterY = -1.5f;
constexpr Color Gold = Color::hex(0xd9b45a), Moss = Color::hex(0x5c9a3c), Spray = Color::hex(0xdff4f6);

/// The valley's stone and sky, greened by the spray: deep grass, vivid leaves, pale gold paths and a clear pool.
constexpr Theme garden = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0x6e9e45);
    theme.path = Color::hex(0xe6d29a);
    theme.rock = Color::hex(0xa8804f);
    theme.stone = Color::hex(0xe8c77c);
    theme.foliage = Color::hex(0x3d8a44);
    theme.blossom = Color::hex(0xe8609a);
    theme.water = Color::hex(0x33b2bc);
    theme.horizon = Color::hex(0xeef2cf);
    theme.groundLight = {0.5f, 0.62f, 0.44f};
    theme.fogDensity = 0.0016f;
    return theme;
}();

/// The heading, from the pool's middle, at which the platform faces its stop.
float headingOf(int stop) {
    return 60.0f * float(stop);
}
/// A spot at this distance from the pool's middle, at the heading, facing outwards.
Spot around(float heading, float distance, float y = 0) {
    const Vec2 at = onCircle(distance, heading);
    return Spot(Pool.x + at.x, y, Pool.z + at.y).facing(heading);
}

// How far each moving part travels, for the part to stay under the finger from its view.
constexpr float TriangleViewDistance = 12;

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 60}, 230, 82);
    land.basin({Pool.x, WaterY, Pool.z}, BankRadius + 2, 10).pad({0, 0, 0}, 30, 30);
    // Each temple's court stands level, from its gate to its back wall; the level ground meets the pool's bed only
    // beyond the ends of the bridges, so that a bridge rises out of deep water and not up through a beach.
    for (int stop : {1, 2, 4, 5}) {
        land.pad(around(headingOf(stop), TempleRadius + 26).position, 20);
        // Nothing grows on the way from the bridge's end to the gate.
        const Vec3 landing = around(headingOf(stop), BankRadius - 2).position,
                   gate = around(headingOf(stop), TempleRadius + 4).position;
        land.keepClear({landing.x, landing.z}, {gate.x, gate.z}, 9);
    }
    scene.decorate(episode1::dress(land, 70) + land.meadow(1.6f) +
                   land.woods({nature::palm(1), nature::tree(2), nature::palm(3), nature::tree(4)}, 50));
    scene.place("water", landforms::water(BankRadius + 6, BankRadius + 6), Spot(Pool.x, WaterY, Pool.z)).untouchable();
    // The fall comes over the cliff behind the pool, at the stop where no temple stands.
    const Spot fall = around(0, TempleRadius + 26);
    // It pours over the lip of the cliff and lands in foam at its foot, where the spray rises.
    scene.decorate(landforms::cliff(160, 70, 82, Moss) + landforms::waterfall(26, 70).at(0, 70, -1) +
                       dressing::creeper(30, 40, 1).at(-50, 68, -2) + dressing::creeper(24, 34, 2).at(48, 66, -2),
                   fall);
    scene.emit(effects::spray(26), around(0, TempleRadius + 20, 2));
    scene.emit(effects::spray(40), around(0, TempleRadius + 16, 12));
    // A rainbow stands in the spray.
    const std::array<Color, 6> bands{Color::hex(0xe25050), Color::hex(0xf09a3a), Color::hex(0xf2e05a),
                                     Color::hex(0x66c25a), Color::hex(0x4a90d9), Color::hex(0x8a5ad0)};
    Shape bow;
    for (std::size_t i = 0; i < bands.size(); ++i)
        bow += ring(40 + 1.2f * float(i), 41.2f + 1.2f * float(i), 0.2f, bands[i], 48, -80, 80);
    scene.decorate(bow, around(-20, TempleRadius + 14, 0).yawed(20));
    episode1::sky(scene, north, 82);
    ambience::birds(scene, Pool + Vec3{0, 70, 60}, 50, theme().trim);
    scene.emit(effects::motes({90, 14, 90}, Spray), Spot(Pool.x, 6, Pool.z));
    // Green terraces round the pool.
    for (int i = 0; i < 12; ++i) {
        const float heading = 15 + 30.0f * float(i);
        // The palms stand midway between the temples, so that none leans over a court's wall into its close-ups.
        if (i % 2 == 0) scene.decorate(nature::palm(i / 2 % 4 + 1).scaled(0.6f), around(heading + 15, 70));
        scene.decorate(nature::fern(i).at(6, 0, 2), around(heading, 70));
        // The bushes on the bank stand between the bridges' landings, clear of the views at the temples' feet.
        scene.decorate(nature::bush(i).at(0, 0, 0) + nature::flower(i).at(3, 0, 1) + nature::fern(i + 3).at(-4, 0, 2) +
                           nature::flowers(i).at(6, 0, -1),
                       around(heading, 44));
        // Lilies float at the pool's edge, a quarter of the way between bridges, so that none rises through one.
        scene.decorate(nature::lilyPad(i), around(heading, BankRadius - 5, WaterY + 0.05f));
    }
}

/// The triangle door before the pool, with its two sliding triangles, and the causeway that rises behind it.
void buildEntry(Scene& scene, View& start) {
    const Spot at = Spot(0, 0, 26).facing(north);
    scene.place("doorColumns", episode1::gateway(12, 18), at).untouchable();
    scene.decorate(
        episode1::wall(16, 12).at(-16, 0).withMirror() + episode1::steppedTower(8, 24).at(-26, 0).withMirror(), at);
    Prop& door = scene.place("pTriangleDoor", block({11.6f, 17.6f, 1.2f}, Gold), at.moved(0, 0, 0.4f));
    door.glides({0, 17, 0}).untouchable();
    door.decorate(episode1::meanderBand(10).at(0, 16, -0.65f));
    View& face = door.closeUp("camPTriangle", {12, 16}, {0, 9, -0.6f});
    start.zoom("pTriangleZoom");
    // Each triangle slides along its groove, the first upwards and the second to the left, above where the first
    // stops.
    const float up = props::fingerTravel(0.5f, TriangleViewDistance),
                left = props::fingerTravel(0.5f, TriangleViewDistance);
    door.decorate(props::groove({0, up}).at(-3, 3.5f, -0.6f) + props::groove({-left, 0}).at(3, 13.5f, -0.6f));
    // At the far end of each groove the door is cut with the outline of its triangle, turned as it is: the place
    // where the piece belongs, which the piece covers once it has come.
    const Shape seat = rim(polygon(3, 2.1f), 0.22f, 0.08f, theme().ink);
    door.decorate(seat.at(-3, 3.5f + up, -0.62f) + seat.rolled(90).at(3 - left, 13.5f, -0.62f));
    door.place("triangle1", plate(polygon(3, 1.8f), 0.5f, Accent), {-3, 3.5f, -1})
        .from(face)
        .touch(0.6f)
        .slides({0, up, 0});
    door.place("triangle2", plate(polygon(3, 1.8f), 0.5f, Accent).rolled(90), {3, 13.5f, -1})
        .from(face)
        .touch(0.6f)
        .slides({-left, 0, 0});
    scene.place("empBridge0", {}, Spot(0, 0, 27)).untouchable();
    const float length = Pool.z - PlatformRadius - 27;
    scene.place("bridge0", block({8, 1.4f, length}, theme().stone), Spot(0, WaterY - 3, 27 + length / 2))
        .glides({0, 3 - WaterY + 0.1f, 0})
        .untouchable();
    // Onto the platform: the far end of the risen causeway.
    face.zoom("midZoom", Vec3{0, 1, Pool.z - PlatformRadius - 4});
    props::pot(scene, "pot1", Spot(-9, 0, 14)).from(start);
    props::pot(scene, "pot2", Spot(10, 0, 16)).from(start);
}

/// The platform with its handle, its column with the first note, and the tap that steps onto the bridge ahead.
View& buildPlatform(Scene& scene) {
    // Its deck is level with the spot on which its view, its column and its pots stand.
    Prop& platform = scene.place("platform", disc(PlatformRadius, 1.6f, Gold, 36).tilted(90), Spot(Pool.x, 0, Pool.z));
    platform.orient(Vec3::forward, Vec3::up).untouchable();
    platform.decorate(
        ring(PlatformRadius - 1.2f, PlatformRadius - 0.4f, 0.2f, episode1::Glaze, 36).tilted(90).at(0, 1.7f, 0));
    View& mid = scene.view("camMid", Pool + Vec3{0, 1.6f, -7}, Pool + Vec3{0, 8, 60});
    scene.via("camMidVia1", Pool + Vec3{0, 13.6f, -PlatformRadius - 6}, Pool + Vec3{0, 10, 30});
    // The handle stands ahead on a post and swings to either side.
    Prop& pivot = scene.place("empHandle", {}, Spot(Pool.x, 7, Pool.z - 1)).untouchable();
    pivot.orient(Vec3::forward, -Vec3::forward);
    scene.decorate(block({1.4f, 7, 1.4f}, theme().trim), Spot(Pool.x, 1.6f, Pool.z - 0.4f));
    Prop& handle = pivot.place("handle", rod({0, 0, 0}, {0, 3.6f, 0}, 0.3f, theme().trim, 8), {});
    handle.orient(Vec3::up, Vec3::up).untouchable();
    handle.place("handleGrab", ball(0.6f, Accent), {0, 4, 0}).from(mid).touchShape();
    // The way onto the bridge that the platform faces, at the deck's far edge to the right of the handle; the column
    // with the note stands to its left, and a pot beyond it, all clear of the buttons in the screen's lower corners.
    mid.zoom("bridgeZoom", Pool + Vec3{4, 1.6f, PlatformRadius - 1.5f});
    Prop& column = scene.place("Cylinder", prism(8, 0.9f, 4, theme().stone), Spot(Pool.x - 3.5f, 1.6f, Pool.z + 7));
    column.untouchable();
    // The note on the column is touched where it is drawn, short of the pot that stands beyond it.
    column.place("note1", props::note(), {0, 4.2f, -0.2f}).from(mid).untouchable().touchShape();
    props::pot(scene, "pot22", Spot(Pool.x - 6.5f, 1.6f, Pool.z + 10.5f)).from(mid);
    props::pot(scene, "pot23", Spot(Pool.x + 8, 1.6f, Pool.z - 2)).from(mid);
    return mid;
}

/// A bridge of a temple's stop, rising out of the water between the platform and the bank.
void buildBridge(Scene& scene, std::string_view group, std::string_view name, int stop) {
    // It ends short of the ring of stones along the bank, and rises clear of it.
    const float length = BankRadius - 1.8f - PlatformRadius;
    const Spot at = around(headingOf(stop), PlatformRadius + length / 2);
    scene.place(group, {}, at).untouchable();
    // Two posts on the bank frame where the bridge lands, so that one riding the platform sees when it faces a stop.
    for (float side : {-1.0f, 1.0f})
        scene.decorate(prism(6, 0.8f, 7, Gold) + ball(1, episode1::Glaze).at(0, 7.5f, 0),
                       around(headingOf(stop) + side * 8.5f, BankRadius + 1));
    scene.place(name, block({7, 1.4f, length}, theme().stone), at.moved(0, WaterY - 3, 0))
        .glides({0, 3 - WaterY + 0.1f, 0})
        .untouchable();
}

/// A temple's frame: at its gate, facing away from the pool, so that x is to the right of one who walks in.
Spot templeFrame(int stop) {
    return around(headingOf(stop), TempleRadius);
}

/// A temple's body: stepped towers about a gate of gold stone, its court open to the sky.
Prop& buildTemple(Scene& scene, std::string_view name, int stop, int seed) {
    const Spot at = templeFrame(stop);
    Prop& temple = scene.place(name, {}, at);
    temple.untouchable();
    scene.decorate((episode1::steppedTower(10, 26).at(-13, 0, 0) + episode1::wall(7, 14).at(-7.5f, 0, 0) +
                    block({1.6f, 10, 50}, Gold).at(-16, 0, 25) + episode1::banner(3, 8).at(-8, 12, -2.2f))
                           .withMirror() +
                       episode1::gateway(8, 14) + buildings::paving(30, 50).at(0, 0.05f, 25) +
                       block({34, 8, 1.6f}, Gold).at(0, 0, 50) + nature::agave(seed).at(-18, 0, -6) +
                       nature::fern(seed).at(17, 0, -5) + dressing::creeper(6, 9, seed).at(-13, 25, -5.2f) +
                       dressing::creeper(6, 11, seed + 1).at(13, 25, -5.2f),
                   at);
    return temple;
}

Vec3 inTemple(int stop, float x, float y, float z) {
    return (templeFrame(stop).moved(x, y, z)).position;
}

/// Where one stands just inside a temple's gate, clear of its piers, so that a look to either side finds the court.
constexpr float InsideGate = 2.5f;

/// The way in through a temple's gate: its mark stands just inside, and the whole doorway and the paving before it
/// answer a tap as well.
void wayIn(View& outside, std::string_view name) {
    // The mark's frame faces the gate squarely from the bank, so the gate lies `InsideGate` behind it.
    outside.zoom(name).touch({8, 14, 4.6f}, {0, 7, -InsideGate}).touch({12, 1.2f, 10}, {0, 0.3f, -InsideGate - 6});
}

/// Banners down the inner faces of a court's side walls, for what a look round from inside its gate meets.
void courtBanners(Scene& scene, const Spot& at, Color color) {
    for (float side : {-1.0f, 1.0f})
        for (float z : {8.0f, 14.0f})
            scene.decorate(episode1::banner(3.4f, 7, color), at.moved(side * 15.1f, 9.6f, z).yawed(side * 90));
}

/// The view at a temple's foot, on the bank where its bridge lands.
View& templeView(Scene& scene, std::string_view camera, int stop) {
    return scene.view(camera, inTemple(stop, 0, 0, BankRadius - TempleRadius + 1), inTemple(stop, 0, 5, 16));
}

// Track boards

constexpr float TrackCell = 2.6f;
/// Where a point of a track lies on the board's face, by the number in its name: four cells a row, from the top.
Vec2 trackSpot(int number, float top) {
    const auto [column, row] = Level::cell(number);
    return {(float(column) - 1.5f) * TrackCell, top - float(row) * TrackCell};
}

/// A board of two tracks, the upper above the lower, its points studs and its lines grooves; the tokens' ends are
/// ringed in gold. Its view stands as far off as makes a drag carry a token under the finger.
View& buildBoard(Scene& scene, const Level::Pair& pair, std::string_view camera, std::string_view outer,
                 std::string_view base, const std::array<std::string_view, 4>& names, std::string_view piece,
                 const ItemKind& kind, const Spot& at) {
    const float distance = Level::TokenDragFactor / props::fingerTravel(1, 1);
    scene.place(outer, block({14, 25, 1.4f}, theme().stone) + box({15, 1, 2}, Gold, 0.2f).at(0, 25), at).untouchable();
    const Spot face = at.moved(0, 12.5f, -0.9f);
    View& view = scene.view(camera, at.moved(0, 0.5f, -distance).position, face.position);
    Prop& board = scene.place(base, plate(12.4f, 22.4f, 0.4f, theme().panel, 0.1f), face);
    board.orient(Vec3::up, Vec3::right, Vec3::forward, Vec3::up).swings(180, Vec3::up).from(view);
    // Touched on its tracks and rings too, which stand proud of its face as far as the tokens' feet: a touch on one of
    // them beside a token stops there, short of the token's foot behind it.
    board.touch({12.4f, 22.4f, 0.5f}).touchShape();
    const auto lay = [&](const Level::Graph& graph, std::string_view pointName, std::string_view tokenName, float top,
                         Color color) {
        for (const auto& [a, b] : graph.track.linePoints)
            board.decorate(stroke({trackSpot(graph.track.numbers[std::size_t(a)], top),
                                   trackSpot(graph.track.numbers[std::size_t(b)], top)},
                                  0.5f, 0.06f, color),
                           {0, 0, -0.45f});
        for (std::size_t i = 0; i < graph.track.numbers.size(); ++i) {
            const Vec2 spot = trackSpot(graph.track.numbers[i], top);
            board
                .place(std::string(pointName) + std::to_string(graph.track.numbers[i]),
                       disc(0.45f, 0.08f, color, 12).at(0, 0, 0.1f), {spot.x, spot.y, -0.5f})
                .untouchable();
            if (int(i) == graph.end) board.decorate(ring(0.8f, 1.15f, 0.12f, Gold, 20), {spot.x, spot.y, -0.5f});
        }
        const Vec2 start = trackSpot(graph.track.numbers[std::size_t(graph.start)], top);
        board.place(tokenName, prism(16, 0.9f, 0.7f, Accent).tilted(-90), {start.x, start.y, -0.5f})
            .from(view)
            .touchShape();
    };
    lay(pair.top, names[0], names[1], 9.6f, episode1::Glaze);
    lay(pair.bottom, names[2], names[3], -1.8f, Color::hex(0xe8e0c8));
    board.decorate(box({12, 0.3f, 0.1f}, Gold, 0).at(0, 0, -0.45f));
    // On the back, where it shows once the board has turned.
    // In its inventory slot it sits inside the slot's ring, its corners clear of the rim.
    const Shape block = box({2.4f, 2.4f, 0.6f}, Accent, 0.3f);
    // It is touched where it is drawn, so that it reaches neither round the piece's rounded corners as the piece's slot
    // pose turns it nor through the board to its front.
    board.place(piece, block, {0, 0, 0.6f}).from(view).seats(block, kind.pose, 1.35f).touchShape();
    return view;
}

// The portal temple

/// A lock: a disk of gold that turns in eighths, and pieces round it, each sliding out along its groove. A mark on
/// the disk, of the piece's own shape, comes round to the piece's groove at the stop where the piece comes free.
/// Returns the size of the lock's stand.
Vec2 buildLock(Scene& scene, std::string_view base, std::string_view disk, std::string_view piecePrefix,
               std::string_view placedPrefix, std::string_view camera, std::span<const Level::LockPiece> pieces,
               const bool& solved, const Spot& at) {
    // The face is wide enough for every groove to end on it, and the close-up shows it whole. Its view stands as far
    // off as the narrowest screen needs for that, and a piece travels as far as keeps it under the finger from there:
    // a few rounds settle both.
    constexpr float Home = 2.6f + 0.7f, NarrowestSide = 0.45f;
    float span = 9, travel = 0;
    for (int round = 0; round < 6; ++round) {
        travel = props::fingerTravel(1, span / 2 / NarrowestSide);
        span = std::max(9.0f, 2 * (Home + travel) + 1.4f);
    }
    const float middle = span / 2 + 0.8f;
    Prop& stand = scene.place(base,
                              block({span, middle + span / 2 + 0.6f, 3}, theme().stone) +
                                  box({span + 1, 0.8f, 3.6f}, Gold, 0.2f).at(0, middle + span / 2 + 0.6f),
                              at);
    stand.untouchable();
    const Spot face{0, middle, -1.55f};
    stand.decorate(plate(span - 0.6f, span - 0.6f, 0.2f, theme().panel, 0.2f), face);
    View& view = stand.closeUp(std::string(camera), {span, span}, face);
    // A gold disk in a knurled ring of the colour of what is touched: it turns under a finger that goes round it.
    Shape knurls;
    for (int knurl = 0; knurl < 16; ++knurl)
        knurls += block({0.3f, 0.5f, 0.2f}, Accent.shaded(0.7f), 0).at(0, 2.3f, -0.52f).rolled(22.5f * float(knurl));
    Prop& dial = stand.place(disk, disc(2.2f, 0.5f, Gold, 32) + ring(2.05f, 2.55f, 0.55f, Accent, 32) + knurls,
                             face.moved(0, 0, -0.3f));
    dial.orient(Vec3::right, Vec3::forward).from(view).touchShape();
    // Once its last piece is out the disk no longer turns.
    accentSpentWhen(dial, [&solved] { return solved; });
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Level::LockPiece& rule = pieces[i];
        // Out to the left for x with +1, to the right with -1; up for y with +1, down with -1.
        const Vec2 out = rule.axis == 'x' ? Vec2{-rule.correction, 0} : Vec2{0, rule.correction};
        // Two pieces that slide the same way sit one above the other.
        float offset = 0;
        for (std::size_t j = 0; j < i; ++j)
            if (pieces[j].axis == rule.axis && pieces[j].correction == rule.correction) offset += 1.4f;
        const Vec2 side{out.y != 0 ? offset - 0.7f * float(offset > 0) : 0, out.x != 0 ? 0.7f - offset : 0};
        const Vec2 home = out * 2.6f + side;
        const Shape sign = glyphs::symbol(int(i) + 3).scaled(0.4f);
        Prop& piece = stand.place(std::string(piecePrefix) + std::to_string(i + 1),
                                  box({out.x != 0 ? 1.4f : 0.8f, out.y != 0 ? 1.4f : 0.8f, 0.5f}, Accent, 0.1f) +
                                      sign.at(0, 0, -0.27f),
                                  face.moved(home.x, home.y, -0.4f));
        piece.from(view).touchShape().slides({out.x * travel, out.y * travel, 0});
        stand.decorate(props::groove({out.x * travel, out.y * travel}).at(home.x, home.y, -0.12f), face);
        // The mark on the disk reaches the piece's groove when the disk stands at the piece's stop.
        const float stop = std::round(rule.correctRotation * 8) / 8;
        const float towards = degrees(maths::atan2(out.x, out.y)) + 360 * stop;
        const Vec2 mark = onCircle(1.6f, towards);
        dial.place(std::string(placedPrefix) + std::to_string(i + 1),
                   box({0.7f, 0.7f, 0.2f}, Accent, 0.05f) + sign.scaled(0.8f).at(0, 0, -0.12f),
                   {mark.x, mark.y, -0.62f})
            .untouchable();
        dial.decorate(ring(0.55f, 0.7f, 0.06f, theme().ink, 16).at(mark.x, mark.y, -0.52f));
        // The piece's sign stands in its mark, so that one sees which mark is to come round to which piece.
        dial.decorate(sign.scaled(0.8f).at(mark.x, mark.y, -0.54f));
    }
    return {span, middle + span / 2 + 0.6f};
}

void buildPortalTemple(Scene& scene) {
    constexpr int Stop = 1;
    View& outside = templeView(scene, "camTemple1", Stop);
    Prop& temple = buildTemple(scene, "temple1", Stop, 1);
    (void)temple;
    const Spot at = templeFrame(Stop);
    View& inside = scene.view("camTemple1Inside", inTemple(Stop, 0, 0, InsideGate), inTemple(Stop, 0, 2, 30));
    // The locks stand turned towards the court's middle, clear of the great doors' swing, and are seen whole from
    // a few steps in.
    View& left = scene.view("camTemple1L", inTemple(Stop, -2.5f, 0, 6), inTemple(Stop, -10, 6, 19));
    View& right = scene.view("camTemple1R", inTemple(Stop, 2.5f, 0, 6), inTemple(Stop, 10, 6, 19));
    View& doorView = scene.view("camTemple1Door", inTemple(Stop, 0, 0, 8), inTemple(Stop, 0, 8, 30));
    const Vec2 stand = buildLock(scene, "pSquareBase", "squareBase", "square", "squarePlaced", "camPSquare",
                                 Level::squarePieces, Level::slidePuzzle1Solved, at.moved(-10, 0, 19).yawed(-45));
    buildLock(scene, "pCircleBase", "circleBase", "circle", "circlePlaced", "camPCircle", Level::circlePieces,
              Level::slidePuzzle2Solved, at.moved(10, 0, 19).yawed(45));
    wayIn(outside, "temple1InsideZoom");
    courtBanners(scene, at, episode1::Glaze);
    // The locks are gone up to; the court is walked into.
    inside.zoomArea("temple1DoorZoom", at.moved(0, 7, 29.5f), {10, 14, 3}).alsoFrom(outside);
    const Vec3 lockArea{stand.x, stand.y, 3.4f};
    inside.zoomArea("temple1LZoom", at.moved(-10, stand.y / 2, 19).yawed(-45), lockArea).alsoFrom(outside);
    inside.zoomArea("temple1RZoom", at.moved(10, stand.y / 2, 19).yawed(45), lockArea).alsoFrom(outside);
    left.zoom("pSquareZoom");
    right.zoom("pCircleZoom");
    // The great doors at the back of the court, and the portal hall behind them.
    scene.place("empTemple1Door", {}, at.moved(0, 0, 30)).untouchable();
    Prop& doorL = scene.place("temple1DoorL", block({5, 14, 1}, Gold), at.moved(-2.5f, 0, 30));
    doorL.swings(100, Vec3::up, {-2.5f, 0, 0}).untouchable();
    Prop& doorR = scene.place("temple1DoorR", block({5, 14, 1}, Gold), at.moved(2.5f, 0, 30));
    doorR.swings(-100, Vec3::up, {2.5f, 0, 0}).untouchable();
    scene.decorate(episode1::gateway(10, 15) + episode1::wall(10, 15).at(-10, 0).withMirror(), at.moved(0, 0, 30));
    scene.via("camTemple1DoorAction", inTemple(Stop, 0, 10, 12), inTemple(Stop, 0, 7, 30));
    View& portalView = scene.view("camPortal", inTemple(Stop, 0, 0, 17), inTemple(Stop, 0, 8, 48));
    doorView.zoomArea("portalZoom", at.moved(0, 7, 28.5f), {10, 14, 3});
    episode1::portalRing(portalView, at.moved(0, 0, 48), {.socket = "placeKey", .placedKey = "portalKeyPlaced"});
    props::pot(scene, "pot4", at.moved(-12, 0, 6)).from(inside);
    props::pot(scene, "pot5", at.moved(12, 0, 7)).from(inside);
}

// The maze temple

/// Where the token stands at each value of the maze: down, right, up, right, down and left, each stretch as long as
/// keeps the token under the finger.
Vec2 mazeAt(float value, float length) {
    const std::array<Vec2, 6> ways{{{0, -1}, {1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    std::array<float, 7> ends{0};
    for (std::size_t i = 0; i < 5; ++i) ends[i + 1] = Level::mazeTurns[i];
    ends[6] = 1;
    // The way lies a little right of the middle of the maze's face, to leave room on its left for the two doors.
    Vec2 at{-2.75f, 4.3f};
    for (std::size_t i = 0; i < 6; ++i) {
        const float part = std::clamp(value, ends[i], ends[i + 1]) - ends[i];
        at += ways[i] * part * length;
    }
    return at;
}

/// The token's way through the maze, corner to corner, in the world.
std::vector<Prop::Key> mazeKeys(const Prop& wall, const Spot& face, float length) {
    std::vector<Prop::Key> keys;
    for (float value : {0.0f, Level::mazeTurns[0], Level::mazeTurns[1], Level::mazeTurns[2], Level::mazeTurns[3],
                        Level::mazeTurns[4], 1.0f}) {
        const Vec2 at = mazeAt(value, length);
        keys.push_back({value, wall.world(face.moved(at.x, at.y, -0.5f))});
    }
    return keys;
}

void buildMazeTemple(Scene& scene) {
    constexpr int Stop = 5;
    View& outside = templeView(scene, "camTemple2", Stop);
    buildTemple(scene, "temple2", Stop, 2);
    const Spot at = templeFrame(Stop);
    // The court is looked into level enough that the tall board on its left keeps its top clear of the item slots.
    View& inside = scene.view("camTemple2Inside", inTemple(Stop, 0, 0, InsideGate), inTemple(Stop, 0, 8, 30));
    // Far enough back for the whole of the tall board, its upper tokens clear of the item slots.
    View& left = scene.view("camTemple2L", inTemple(Stop, -6, 0, 8), inTemple(Stop, -8, 12.5f, 33));
    // The maze is first seen square on and whole, from as far back as the narrowest screen needs.
    View& doorView = scene.view("camTemple2Door", inTemple(Stop, 9.5f, 0, 7), inTemple(Stop, 9.5f, 7, 24));
    scene.via("camPotRoomVia1", inTemple(Stop, 0, 12, 18), inTemple(Stop, 2, 8, 40));
    View& potRoom = scene.view("camPotRoom", inTemple(Stop, 1, 0, 27), inTemple(Stop, 6, 1, 44));
    wayIn(outside, "temple2InsideZoom");
    courtBanners(scene, at, theme().blossom);
    // The board and the maze are gone up to where they stand; the store is walked into.
    inside.zoomArea("temple2LZoom", at.moved(-8, 12.5f, 32), {14, 25, 2}).alsoFrom(outside);
    inside.zoomArea("temple2DoorZoom", at.moved(10, 7, 23), {10, 14, 2}).alsoFrom(outside);
    inside.zoom("potRoomZoom");

    // The first board stands on the left of the court.
    const Level::Pair& pair = Level::pairs[0];
    const View& board =
        buildBoard(scene, pair, "camP1", "p1Base2", "p1Base", {"empP1UpS", "p1TokenUp", "empP1DownS", "p1TokenDown"},
                   "item_piece2", Level::itemKinds[Level::Items::ItemPiece2], at.moved(-8, 0, 33));
    (void)board;
    left.zoomArea("p1Zoom", at.moved(-8, 12.5f, 32), {14, 25, 2});

    // The maze: a wall of gold with the token's path cut in it, three gates where the pieces go, and the key door.
    Prop& wall = scene.place("pDragBase", block({14, 14, 1.4f}, Gold), at.moved(9.5f, 0, 24));
    wall.untouchable();
    const Spot face{0, 8, -0.75f};
    wall.decorate(plate(12.6f, 11, 0.2f, theme().panel, 0.2f), face);
    View& maze = wall.closeUp("camPDrag", {13, 12}, face);
    // Each stretch of the way is as long as keeps the token under the finger from the maze's view.
    const float length = props::fingerTravel(Level::MazeDragFactor, distance(maze.eye(), wall.world(face).position));
    const auto mazeAt = [length](float value) { return tolvane::mazeAt(value, length); };
    doorView.zoom("pDragZoom");
    std::vector<Vec2> path;
    for (int k = 0; k <= 40; ++k) path.push_back(mazeAt(float(k) / 40));
    wall.decorate(stroke(path, 0.9f, 0.05f, theme().ink), face.moved(0, 0, -0.25f));
    wall.place("pDragToken", disc(0.55f, 0.4f, Accent, 16), face.moved(mazeAt(0).x, mazeAt(0).y, -0.5f))
        .from(maze)
        .touchShape()
        .follows(mazeKeys(wall, face, length));
    const std::array<std::string_view, 3> places{"pDragPlace1", "pDragPlace2", "pDragPlace3"},
        shown{"pDragPiece1", "pDragPiece2", "pDragPiece3"};
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec2 gate = mazeAt(Level::mazeGates[i] + 0.012f);
        // The hollow bears the likeness of the stone block that fills it, the block that each board gives.
        wall.place(places[i], props::socket(rectangle(1.6f, 1.6f)), face.moved(gate.x, gate.y, -0.2f))
            .from(maze)
            .touch(0.2f)
            .decorate(box({1.1f, 1.1f, 0.1f}, Accent.shaded(0.6f), 0.15f).at(0, 0, -0.12f));
        // Set flush in its socket, so that the token runs over it once it is placed.
        wall.place(shown[i], plate(rectangle(1.4f, 1.4f), 0.25f, Accent, 0.08f), face.moved(gate.x, gate.y, -0.2f))
            .untouchable();
    }
    for (int i = 1; i <= 10; ++i) {
        const Vec2 marker = mazeAt(float(i) / 10);
        wall.place("empPDragS" + std::to_string(i), {}, face.moved(marker.x, marker.y, -0.2f)).untouchable();
    }
    // The key waits behind a door at the maze's end; the third note behind a little door at its start. The token, the
    // key and the note are each touched where they are drawn, since the token comes to rest close beside either.
    const Vec2 end = mazeAt(1), begin = mazeAt(0);
    wall.place("empPDragDoor", {}, face.moved(end.x - 1.75f, end.y, -0.3f)).untouchable();
    wall.place("pDragDoor", block({2.2f, 2.6f, 0.5f}, theme().stone), face.moved(end.x - 1.75f, end.y - 1.3f, -0.5f))
        .glides({0, 2.8f, 0})
        .untouchable();
    wall.place("item_portalKey", props::portalKey(), face.moved(end.x - 1.75f, end.y, -0.1f))
        .from(maze)
        .item(Level::itemKinds[Level::Items::PortalKey])
        .untouchable()
        .touchShape();
    wall.place("note3Door", block({2.2f, 2.6f, 0.4f}, theme().stone),
               face.moved(begin.x - 2.4f, begin.y - 1.3f, -0.45f))
        .glides({0, -2.8f, 0})
        .untouchable();
    scene.place("note3", props::note(), wall.world(face.moved(begin.x - 2.4f, begin.y, -0.1f))).from(maze);

    // The store of pots at the back. The second note lies in the foot of the second, which stays when it breaks.
    // They stand far enough apart that the shards of one fly clear of the others.
    for (const auto& [name, x, z] : std::initializer_list<std::tuple<const char*, float, float>>{
             {"pot6", 0, 46}, {"pot8", 6, 47}, {"pot9", 12, 46}})
        props::pot(scene, name, at.moved(x, 0, z)).from(potRoom);
    props::potWithFind(scene, "pot7", at.moved(6, 0, 39)).from(potRoom);
    Prop& note2 = scene["note2"];
    note2.decorate(props::note().shape);
    // Touched where it is drawn, so that it takes no touches on the pot round it before the pot breaks.
    note2.touchShape().from(potRoom);
}

// The two ladder temples

struct LadderTemple {
    int stop, number;
    std::string_view ladder, group, outer, base, camera, zoom;
    std::array<std::string_view, 4> names;
    std::string_view piece;
    Level::Items item;
    std::size_t pair;
    std::array<std::string_view, 2> pots;
};

void buildLadderTemple(Scene& scene, const LadderTemple& t) {
    const std::string number = std::to_string(t.number);
    // Seen from the bridge, a little to the left: the ladder climbs the front beside the gate to the terrace and its
    // board.
    View& outside = scene.view("camTemple" + number, inTemple(t.stop, 0, 1.5f, -28), inTemple(t.stop, -3, 14, 16));
    buildTemple(scene, "temple" + number, t.stop, t.number);
    const Spot at = templeFrame(t.stop);
    constexpr float LadderX = -5;
    Shape ladder =
        rod({-1.2f, 0, 0}, {-1.2f, 26, 0}, 0.25f, theme().wood) + rod({1.2f, 0, 0}, {1.2f, 26, 0}, 0.25f, theme().wood);
    for (int rung = 1; rung < 13; ++rung)
        ladder += rod({-1.2f, 2.0f * float(rung), 0}, {1.2f, 2.0f * float(rung), 0}, 0.15f, theme().wood);
    scene.place(t.ladder, ladder, at.moved(LadderX, 0, -2.8f)).untouchable();
    scene.via("camTemple" + number + "LadderVia1", inTemple(t.stop, LadderX, 13, -7), inTemple(t.stop, LadderX, 26, 0));
    // From the ladder's head the board is seen whole, its top clear of the item slots, with the pots before it.
    View& top =
        scene.view("camTemple" + number + "Ladder", inTemple(t.stop, LadderX, 26, 0), inTemple(t.stop, 0, 36, 24));
    scene.decorate(buildings::paving(34, 34).at(0, 25.9f, 16) + block({34, 26, 34}, Gold).at(0, 0, 17), at);
    outside.zoomArea("temple" + number + "LadderZoom", at.moved(LadderX, 11, -2.8f), {3.6f, 20, 1.6f});
    scene.place(t.group, {}, at.moved(0, 26, 30)).untouchable();
    buildBoard(scene, Level::pairs[t.pair], t.camera, t.outer, t.base, t.names, t.piece, Level::itemKinds[t.item],
               at.moved(0, 26, 30));
    top.zoomArea(t.zoom, at.moved(0, 38.5f, 29), {14, 25, 2}).alsoFrom(outside);
    props::pot(scene, t.pots[0], at.moved(-8, 26, 19)).from(top);
    props::pot(scene, t.pots[1], at.moved(8, 26, 21)).from(top);
}

} // namespace

template <>
void buildLevelScene<82>() {
    Scene scene(82, Level82::bindings, Level82::zooms, garden);
    buildLand(scene);
    View& start = scene.view("camMain", {0, 0, -10}, {0, 9, 30});
    buildEntry(scene, start);
    buildPlatform(scene);
    buildBridge(scene, "empBridge1", "bridge1", 1);
    buildBridge(scene, "empBridge3", "bridge3", 2);
    buildBridge(scene, "empBridge4", "bridge4", 4);
    buildBridge(scene, "empBridge2", "bridge2", 5);
    buildPortalTemple(scene);
    buildMazeTemple(scene);
    buildLadderTemple(scene, {2,
                              3,
                              "ladderLeftTower",
                              "empP2",
                              "p2Base2",
                              "p2Base",
                              "camP2",
                              "p2Zoom",
                              {"empP2UpS", "p2TokenUp", "empP2DownS", "p2TokenDown"},
                              "item_piece3",
                              Level::Items::ItemPiece3,
                              1,
                              {"pot10", "pot20"}});
    buildLadderTemple(scene, {4,
                              4,
                              "ladderRightTower",
                              "empP3",
                              "p3Base2",
                              "p3Base",
                              "camP3",
                              "p3Zoom",
                              {"empP3UpS", "p3TokenUp", "empP3DownS", "p3TokenDown"},
                              "item_piece1",
                              Level::Items::ItemPiece1,
                              2,
                              {"pot21", "pot24"}});
    // A ring of gold stones round the pool, open where the causeway rises through it, and the way back to the entry
    // seen from the platform.
    scene
        .place("Torus", ring(BankRadius - 1, BankRadius + 0.5f, 0.8f, Gold, 64, 188, 532).tilted(90),
               Spot(Pool.x, 0.2f, Pool.z))
        .untouchable();
    scene.via("camBackDoor", Pool + Vec3{0, 12, -PlatformRadius - 4}, Vec3{0, 8, 26});
    scene.finish();
}

} // namespace tolvane
