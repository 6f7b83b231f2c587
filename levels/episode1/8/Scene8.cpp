#include "engine/math/Functions.h"
#include "levels/episode1/8/Level8.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Nature.h"

#include <algorithm>

// The ring building on the salt flat: a round gate whose beams go out once the hex bed before it runs water through all
// seven stones, a stair to a second round gate with a wall of twenty channel stones, and behind it the court of the
// great ring, where two small balls aim their lasers back at the receivers set in the ring, and the portal waits
// behind a cover that the screw-like key opens.
namespace tolvane {
namespace {

using namespace solids;

/// The valley at dawn by the salt flat: pale limestone, plum courses, a rose horizon and a low sun from the east.
constexpr Theme ringTheme = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0xd3bf9c);
    theme.path = Color::hex(0xf1e6cf);
    theme.rock = Color::hex(0xa06a5c);
    theme.stone = Color::hex(0xe2d2ba);
    theme.trim = Color::hex(0x76495e);
    theme.horizon = Color::hex(0xf5cdbd);
    theme.zenith = Color::hex(0x3f8fb5);
    theme.sun = {0.66f, 0.55f, 0.46f};
    theme.sunDirection = {-0.62f, 0.42f, -0.66f};
    return theme;
}();

constexpr float GateOneZ = 60, GateOneY = 10, GateOneRadius = 9;
constexpr float BedZ = 38, StairFoot = 74, StairTop = 96, Terrace = 16;
constexpr float GateTwoZ = 116, GateTwoY = 26, GateTwoRadius = 8.5f;
constexpr float RingY = 30, RingRadius = 22, BallZ = 142, BallX = 10, BallY = Terrace + 5;
constexpr float PillarZ = 150, CoverZ = 161, PortalZ = 190;
constexpr int GateBeams = 4;
/// How the balls rest: turned back towards the ring, and tilted up at it.
constexpr float RestPitch = 330;
constexpr float RestYaw[] = {195, 182};

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

float radiusOf(const Shape& shape) {
    float radius = 0;
    for (const Shape::Triangle& triangle : shape.triangles())
        for (Vec3 corner : triangle.corners) radius = std::max(radius, length(corner));
    return radius;
}

// Signs and stones

/// The sign that both receivers of a value and its front laser carry.
Shape signOf(int value, Paint paint = theme().ink) {
    constexpr int symbols[] = {0, 12, 13, 1, 27};
    return glyphs::symbol(symbols[value], paint);
}

/// A pointy hexagon, `radius` to its corners.
Outline hexagon(float radius) {
    Outline outline;
    for (int k = 0; k < 6; ++k) outline.push_back(polar(radius, 90 - (30 + 60.0f * float(k))));
    return outline;
}

/// The middle of side `side`, counted a sixth of a turn at a time from the right, upwards.
Vec2 sideMiddle(int side, float radius) {
    const float angle = radians(60.0f * float(side));
    const float apothem = radius * 0.866f;
    return {apothem * maths::cos(angle), apothem * maths::sin(angle)};
}

/// The channel that water runs through between two sides of a stone.
Shape channel(Level8::Channel joined, float radius, Paint paint = episode1::Glaze) {
    const Vec2 a = sideMiddle(joined.from, radius), b = sideMiddle(joined.to, radius);
    const float width = radius * 0.34f;
    if ((joined.to - joined.from + 6) % 6 == 3) return stroke({a, b}, width, 0.05f, paint);
    return stroke({a, a * 0.45f, b * 0.45f, b}, width, 0.05f, paint);
}

Vec2 cellCentre(Level8::Cell cell, float radius) {
    return {radius * 1.732f * (float(cell.column) + float(cell.row) / 2), -radius * 1.5f * float(cell.row)};
}

/// How much of its cell a stone fills: turning, its corners pass clear of its neighbours' sides, and its channel ends
/// at its own edge.
constexpr float TileShare = 0.9f;

/// The stones of a bed, in the frame of its face, turning about the axis that the logic gives them.
void layBed(Prop& face, const View& close, const Level8::Bed& bed, std::string_view prefix, float radius, Vec2 middle,
            Vec3 axis, float front) {
    for (std::size_t i = 0; i < bed.cells.size(); ++i) {
        const Vec2 at = cellCentre(bed.cells[i], radius) - middle;
        face.decorate(props::tileBed(hexagon(radius * 0.98f)), {at.x, at.y, front + 0.02f});
        face.place(numbered(prefix, int(i) + 1),
                   props::tile(hexagon(radius * TileShare), channel(bed.channels[i], radius * TileShare)),
                   {at.x, at.y, front - 0.05f})
            .from(close)
            .orient(axis, Vec3::back);
    }
    // The spring that feeds the run, and the runnel that takes it away.
    for (const auto& [end, source] : {std::pair{bed.inlet, true}, {bed.outlet, false}}) {
        const Vec2 centre = cellCentre(bed.cells[std::size_t(end.from)], radius) - middle;
        const Vec2 edge = centre + sideMiddle(end.to, radius), far = centre + sideMiddle(end.to, radius) * 2.1f;
        face.decorate(stroke({edge, far}, radius * 0.34f, 0.08f, episode1::Glaze), {0, 0, front - 0.02f});
        const Shape mark = source ? disc(radius * 0.42f, 0.2f, episode1::Glaze, 12)
                                  : glyphs::chevron(theme().ink).scaled(radius * 0.5f);
        face.decorate(mark, {far.x, far.y, front - 0.1f});
    }
}

// The way in

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 80}, 230, 8);
    land.pad(on(0, 20), 70, 70).path({on(6, -60), on(0, 0), on(0, GateOneZ)});
    scene.decorate(episode1::dress(land, 34));
    episode1::sky(scene, north + 30, 8);
    // The salt flat shines to the west, and birds circle the ring.
    scene.decorate(disc(120, 0.3f, Color::hex(0xf4efe6), 28).scaled({1, 1, 0.5f}).laidFlat().at(-190, 0.2f, 40));
    ambience::birds(scene, on(0, 140, 90), 50, theme().trim);
    scene.emit(effects::motes({70, 16, 90}, Color::hex(0xfff2d8)), on(0, 30, 12));
    scene.place("ock", nature::slatedRock(8).scaled(0.6f), Spot(on(-30, 14)).yawed(30)).untouchable();
}

/// The first round gate: a ring of stone in a wall, with four beams across it.
void buildFirstGate(Scene& scene, View& start) {
    const Spot gate{on(0, GateOneZ)};
    scene.decorate(ring(GateOneRadius, GateOneRadius + 3.4f, 6, theme().stone, 28).at(0, GateOneY) +
                       ring(GateOneRadius + 3.4f, GateOneRadius + 4.2f, 6.6f, theme().trim, 28).at(0, GateOneY) +
                       episode1::wall(28, 24, 6).at(27, 0) + episode1::wall(28, 24, 6).at(-27, 0) +
                       episode1::steppedTower(10, 34).at(45, 0).withMirror() +
                       episode1::meanderBand(14).at(0, GateOneY + GateOneRadius + 6, -3.2f) +
                       block({28, 3, 6}, theme().stone).at(0, GateOneY + GateOneRadius + 2.6f),
                   gate);
    scene.decorate((episode1::banner(3.5f, 10).at(17, 22, -3.2f)).withMirror(), gate);
    for (int k = 0; k < GateBeams; ++k) {
        const float y = GateOneY - 6 + 4 * float(k),
                    half = std::sqrt(GateOneRadius * GateOneRadius - (y - GateOneY) * (y - GateOneY));
        scene
            .place(numbered("r1l", k + 1), rod({-half, 0, 0}, {half, 0, 0}, 0.22f, glow(Energy), 8),
                   gate.moved(0, y, -0.5f))
            .untouchable()
            .castsNoShadow();
    }
    scene.via("camActionFirstRing", on(12, 22, 14), on(0, GateOneZ, 9));
    scene.via("camMenu", on(0, -50, 30), on(0, GateOneZ, 14));
    (void)start;
}

/// The hex bed on its table before the gate, and the box with the flap beside it.
void buildBed(Scene& scene, View& start) {
    const Spot table = Spot(on(-9, BedZ)).seenFrom(start.eye());
    Prop& stand = scene.place("stand", block({20, 3, 12}, theme().stone), table).untouchable();
    stand.decorate(box({20.6f, 0.6f, 12.6f}, theme().trim, 0.2f).at(0, 3) +
                   episode1::meanderBand(18).at(0, 1.3f, -6.05f));
    Prop& face =
        scene.place("floorInner2", plate(19, 11, 0.2f, theme().panel, 0.1f), table.moved(0, 3.4f, 0).tilted(90));
    face.untouchable();
    View& close = face.closeUp("camFirstRingPuzzle", {22, 13}, Spot(1, 0));
    start.zoom("firstRingPuzzleZoom", table.moved(-3, 5, -4).position);
    layBed(face, close, Level8::firstBed, "gateFirstRot_", 1.55f, {3.4f, 0}, Vec3::up, -0.1f);

    // The box on the table's right hand: its lid shows both lasers on the ring's one square stone of the rocket.
    const Spot box = table.moved(6, 3.3f, 0);
    scene.place("Cube", block({5, 1.8f, 5}, theme().stone) + episode1::meanderBand(4).at(0, 0.9f, -2.55f), box)
        .untouchable();
    const auto shared = std::ranges::find_if(Level8::signs, [&](const Level8::Sign& sign) {
        return scene.pathOf(sign.right) == scene.pathOf(Level8::noteReceiver());
    });
    const Shape sign = rim(rectangle(2, 2), 0.18f, 0.05f, theme().ink) + signOf(shared->value).scaled(0.9f) +
                       rod({-2, -1.8f, 0}, {-0.5f, -0.5f, 0}, 0.1f, glow(Energy), 6) +
                       rod({2, -1.8f, 0}, {0.5f, -0.5f, 0}, 0.1f, glow(Energy), 6) + props::noteSign().at(0, -1.7f);
    scene
        .place("flap", block({5.4f, 0.5f, 5.4f}, theme().trim) + sign.laidFlat().at(0, 0.56f, 0.2f),
               box.moved(0, 1.9f, 0))
        .swings(110, Vec3::right, {0, 0, 2.7f})
        // Shut, it takes the touches that would reach the note under it, whose touch reaches up through it.
        .touch(1)
        .from(close);
    scene.place("note3", props::note(), box.moved(0, 1.85f, 0).tilted(85)).from(close);
}

/// The screw-like key, and a keyhole that poses it as it poses itself.
Model screwKey(Paint paint = Accent) {
    Shape shape = rod({0, 0, -0.3f}, {0, 0, 2.6f}, 0.32f, paint, 8);
    for (float z = 0.5f; z < 2.5f; z += 0.45f) shape += disc(0.48f, 0.14f, paint, 8).at(0, 0, z);
    shape += rod({-1.1f, 0, -0.6f}, {1.1f, 0, -0.6f}, 0.3f, paint, 8) + disc(0.55f, 0.5f, paint, 8).at(0, 0, -0.6f);
    return shape.scaled(0.55f);
}

/// The keyhole's face, and its bore as deep as the screw's shank, at the size of the screw-like key.
constexpr float Bore = 2.5f;
float keyholeScale() {
    return radiusOf(screwKey().shape) / radiusOf(ring(0.5f, 1, 0.3f, Accent, 16));
}

/// A ring in the face of `host`, round a dark bore as deep as the screw's shank, which turns into it touching nothing.
/// The key takes the keyhole's pose and scale as it turns in, so the keyhole seats it at the size at which it lay: it
/// neither grows in the keyhole nor has a touch that reaches over what stands round it.
/// The bore's end is the host's own stone, darkened, `end` behind the ring's face: just behind it where the host is a
/// wall that the bore is drawn in front of, and at the bottom of the shaft in a block that is hollowed for the screw.
Prop& placeKeyhole(Prop& host, std::string_view name, Vec3 at, float end = 0.01f) {
    const Paint dark = theme().panel.shaded(0.5f);
    const Shape face = ring(0.5f, 1, 0.3f, Accent, 16);
    const float scale = keyholeScale();
    host.decorate(disc(0.5f, 0.02f, dark, 16).scaled(scale).at(at.x, at.y, at.z + end));
    return host.place(name, Model((face + ring(0.46f, 0.5f, Bore, dark, 16).at(0, 0, Bore - 0.02f)).scaled(scale)), at)
        .seats(screwKey().shape, Level8::itemKinds[Level8::Items::Shelfkey].pose, 1);
}

/// The shelf in the wall of the forecourt: a cover that the screw-like key lifts, with the portal key behind it.
void buildShelf(Scene& scene, View& start) {
    const Spot at = Spot(on(27, 30)).seenFrom(start.eye());
    Prop& wall = scene.place("lame", episode1::wall(16, 16, 4), at).untouchable();
    // The shelf stands out of the wall as a cabinet of stone, open at its front until the cover comes down.
    wall.decorate(block({9, 7, 0.4f}, theme().panel).at(0, 1.5f, -2.2f) +
                  block({10.4f, 0.7f, 3.4f}, theme().trim).at(0, 0.8f, -3.7f) +
                  block({10.4f, 0.8f, 3.4f}, theme().trim).at(0, 8.5f, -3.7f) +
                  block({0.7f, 7, 3.4f}, theme().stone).at(4.85f, 1.5f, -3.7f).withMirror());
    View& close = wall.closeUp("camShelf", {18, 11}, Spot(1.8f, 5, -2));
    start.zoom("shelfZoom", at.moved(0, 5, -6.8f).position);
    scene.place("item_chestKeyFloor", props::portalKey(), at.moved(-1, 2, -3.6f).rolled(80).tilted(-10))
        .from(close)
        .item(Level8::itemKinds[Level8::Items::Key]);
    scene
        .place("shelfCover",
               block({8.6f, 6.6f, 0.6f}, theme().stone) + episode1::meander().scaled(2).at(0, 3.3f, -0.32f),
               at.moved(0, 1.5f, -5.9f))
        .from(close)
        .touch({8.6f, 6.6f, 0.8f}, {0, 3.3f, 0})
        .glides({0, -6.5f, 0});
    placeKeyhole(wall, "shelfKeyhole", {6.7f, 5, -2.3f}).from(close).touch({2.6f, 2.6f, 1});
    wall.decorate(episode1::meander().scaled(1.2f).at(6.7f, 7.6f, -2.1f));
}

View& buildForecourt(Scene& scene, View& start) {
    View& foot = scene.view("camStepsSecondRing", on(0, 70), on(0, GateTwoZ, GateTwoY));
    start.zoomArea("stepsSecondRingZoom", Spot(on(0, GateOneZ + 1, GateOneY)),
                   {GateOneRadius * 1.5f, GateOneRadius * 1.5f, 2});
    scene.decorate(buildings::paving(60, StairFoot - GateOneZ + 4).at(0, 0.03f, (GateOneZ + StairFoot) / 2 + 2));
    const Shape side = episode1::wall(StairFoot - GateOneZ, 22, 5).yawed(90);
    scene.decorate(side.at(-30, 0, (GateOneZ + StairFoot) / 2) + side.at(30, 0, (GateOneZ + StairFoot) / 2));
    // A grand stair the width of the forecourt, in two flights.
    constexpr float Flight = (StairTop - StairFoot) / 2, Width = 55;
    scene.place("steps", episode1::terraceSteps(Width, Terrace / 2, Flight), on(0, StairFoot)).untouchable();
    scene.place("steps2", episode1::terraceSteps(Width, Terrace / 2, Flight), on(0, StairFoot + Flight, Terrace / 2))
        .untouchable();
    scene.decorate(block({84, Terrace, 100}, theme().stone).at(0, 0, StairTop + 50) +
                   block({3, 3, 3}, theme().trim).at(-14, Terrace, StairTop + 4));
    // The first note lies on a block at the head of the stair.
    scene.place("note1", props::note(), Spot(on(-14, StairTop + 4, Terrace + 3.05f)).tilted(85)).from(foot);
    scene.decorate(nature::pebble(3).scaled(0.6f).at(-13.5f, 0, 79) + episode1::juniper(8).scaled(0.5f).at(-22, 0, 70));
    props::pot(scene, "pot5", on(12, 76)).from(foot);
    return foot;
}

/// The second round gate, the great ring round it, and the wall of twenty stones beside it.
void buildSecondGate(Scene& scene, View& foot) {
    const Spot gate{on(0, GateTwoZ, Terrace)};
    scene.decorate(ring(GateTwoRadius, GateTwoRadius + 2.4f, 5, theme().stone, 28).at(0, GateTwoY - Terrace) +
                       episode1::wall(36, 26, 5).at(-30, 0) + episode1::wall(36, 26, 5).at(30, 0) +
                       block({RingRadius * 2 - 6, GateTwoY - Terrace - GateTwoRadius, 5}, theme().stone).at(0, 0) +
                       episode1::steppedTower(9, 40).at(50, 0).withMirror(),
                   gate);
    // The great ring stands over the gate, and carries the eight receivers on its inner face.
    scene
        .place("Torus",
               ring(RingRadius - 2.6f, RingRadius + 2.6f, 5, theme().trim, 48) +
                   ring(RingRadius - 1.2f, RingRadius + 1.2f, 5.6f, theme().stone, 48),
               gate.moved(0, RingY - Terrace, 1))
        .untouchable();
    for (int k = 0; k < GateBeams; ++k) {
        const float y = GateTwoY - 6 + 4 * float(k),
                    half = std::sqrt(GateTwoRadius * GateTwoRadius - (y - GateTwoY) * (y - GateTwoY));
        scene
            .place(numbered("r2l", k + 1), rod({-half, 0, 0}, {half, 0, 0}, 0.22f, glow(Energy), 8),
                   gate.moved(0, y - Terrace, -0.5f))
            .untouchable()
            .castsNoShadow();
    }
    scene.via("camActionSecondRing", on(7, 76, 24), on(0, GateTwoZ, GateTwoY));

    // The wall of stones, set in a plum panel left of the ring.
    const Spot panelAt = gate.moved(-33, 8, -2.6f);
    Prop& board = scene.place("gateSecondRot", plate(16.5f, 11.5f, 0.4f, theme().panel, 0.2f), panelAt);
    board.untouchable();
    board.decorate(box({17.6f, 12.6f, 0.6f}, theme().trim, 0.2f).at(0, 0, 0.4f));
    View& close = board.closeUp("camSecondRingPuzzle", {17, 12});
    foot.zoom("secondRingPuzzleZoom", panelAt.moved(0, 0, -2).position);
    const float radius = 1.35f;
    layBed(board, close, Level8::secondBed, "gateSecondRot_", radius, {radius * 1.732f * 2.25f, -radius * 1.5f * 1.5f},
           Vec3::right, -0.2f);
    foot.zoomArea("finalRingZoom", gate.moved(0, GateTwoY - Terrace, -1), {GateTwoRadius * 2, GateTwoRadius * 2, 3});
}

// The court of the great ring

/// One receiver in the ring: round for the left laser, square for the right, with its sign.
Shape receiver(int value, bool left) {
    const Shape frame =
        left ? ring(1.7f, 2.2f, 0.5f, theme().metal, 20) : rim(rectangle(3.8f, 3.8f), 0.45f, 0.5f, theme().metal);
    // A glowing lens, which swallows the light and goes dark while a beam holds it.
    return frame + disc(1.75f, 0.35f, glow(Color::hex(0xf6e8c6), 0.8f), 20) +
           signOf(value, theme().trim).scaled(1.6f).at(0, 0, -0.6f);
}

void buildReceivers(Scene& scene) {
    // Where on the ring each stands, in degrees from its top towards the right, by its number: within its laser's
    // reach, and the second pair, whose front laser already burns, too low for either.
    constexpr float leftAt[] = {-95, -125, -77, -63}, rightAt[] = {85, 0, 55, 125};
    for (const Level8::Sign& sign : Level8::signs)
        for (bool left : {true, false}) {
            const std::string_view name = scene.pathOf(left ? sign.left : sign.right);
            const float angle = (left ? leftAt : rightAt)[name.back() - '1'];
            const Vec2 p = polar(RingRadius, angle);
            const Spot spot = Spot(on(p.x, GateTwoZ + 2.2f, RingY + p.y)).yawed(180);
            scene.place(name, receiver(sign.value, left), spot).from({}).touch({4, 4, 1});
        }
}

/// A ball on its post, with its laser and the crane view along it; its rings turn on a lectern beside it.
void buildBall(Scene& scene, View& court, int side) {
    const bool left = side == 0;
    const float x = left ? -BallX : BallX;
    const Spot rest = Spot(on(x, BallZ, BallY)).turned(Quat::euler(RestPitch, RestYaw[side], 0));
    scene.decorate(prism(8, 2.4f, BallY - Terrace - 1.8f, theme().stone).at(x, Terrace, BallZ) +
                   (left ? ring(0.7f, 1.1f, 0.2f, theme().ink, 16) : rim(rectangle(2, 2), 0.35f, 0.2f, theme().ink))
                       .at(x, Terrace + 1.6f, BallZ - 2.45f));
    Prop& ball =
        scene.place(left ? "smallBallLeft" : "smallBallRight",
                    solids::ball(2, theme().metal, 2) + ring(2.02f, 2.3f, 0.8f, episode1::Glaze, 20).laidFlat() +
                        props::emitter(0.9f).at(0, 0, 2.2f),
                    rest);
    ball.untouchable();
    ball.place(left ? "smallBallLaserLeft" : "smallBallLaserRight", props::laser(Energy, 0.16f)).castsNoShadow();
    // Behind the ball and above it, so that the view stays over the paving however the ball is tilted.
    const Vec3 eye = rest.position + Quat::euler(0, RestYaw[side], 0) * Vec3{0, 0, -10} + Vec3{0, 5, 0};
    scene.view(left ? "camLeftBall" : "camRightBall", Spot(eye).lookingAt(rest.moved(0, 0, 40).position));
    court.zoom(left ? "leftBallZoom" : "rightBallZoom", on(x, BallZ - 3, BallY + 1));

    // The lectern with the four rings: a bead on each, and the sign of four beads in a row.
    const Spot lectern = Spot(on(left ? -22 : 22, 138, Terrace)).seenFrom(court.eye());
    scene.decorate(episode1::stele(9, 10), lectern);
    Prop& dial =
        scene.place(left ? "Empty" : "parrent", disc(4.6f, 0.3f, theme().panel, 24), lectern.moved(0, 6.2f, -0.8f));
    dial.untouchable();
    dial.decorate(glyphs::row({glyphs::dot(), glyphs::dot(), glyphs::dot(), glyphs::dot()}, 0.8f)
                      .scaled(0.6f)
                      .at(0, -5.4f, -0.3f));
    View& close = dial.closeUp(left ? "camFinalRingPuzzleLeft" : "camFinalRingPuzzleRight", {10, 11}, Spot(0, -0.4f));
    court.zoom(left ? "finalRingPuzzleLeftZoom" : "finalRingPuzzleRightZoom", lectern.moved(0, 6, -2).position);
    for (int k = 0; k < 4; ++k) {
        const float inner = 0.9f + 0.9f * float(k), outer = inner + 0.78f;
        const Shape turning =
            ring(inner, outer, 0.3f, Accent, 28) + disc(0.3f, 0.2f, theme().ink, 10).at(0, (inner + outer) / 2, -0.2f);
        dial.place(numbered(left ? "p1c" : "p2c", k + 1), turning, {0, 0, -0.2f})
            .from(close)
            .touchShape()
            .orient(Vec3::forward, Vec3::back);
    }
}

void buildCourt(Scene& scene, View& court) {
    scene.place("RingBuilding", buildings::curvedWall(42, 20, 200, 520, theme().stone), on(0, 152, Terrace))
        .untouchable();
    scene.place("Plane", buildings::roundPaving(40), on(0, 152, Terrace + 0.03f)).untouchable();
    scene.decorate(episode1::meanderBand(20).at(0, Terrace + 17, 193.5f) +
                   episode1::juniper(9).scaled(0.6f).at(-26, Terrace, 170) +
                   episode1::juniper(10).scaled(0.5f).at(27, Terrace, 166));
    buildReceivers(scene);
    buildBall(scene, court, 0);
    buildBall(scene, court, 1);

    // The screw-like key lies at the foot of the left ball's post. Its touch is a box round it that turns with it, as
    // it takes the turned axes of its slot: a box in those axes would stand far over the pillar's mark once the key
    // has turned into the pillar.
    const Bounds keyTouch = screwKey().shape.bounds();
    scene.place("item_shelfKey", screwKey(), Spot(on(-5, 146, Terrace + 0.6f)).rolled(90).yawed(30))
        .from(court)
        .touchUpright(keyTouch.size() + Vec3::one * 1.2f, keyTouch.center())
        .item(Level8::itemKinds[Level8::Items::Shelfkey]);

    // The four front lasers: tall beams from stones that carry the receivers' signs. The second burns from the start.
    // Each beam rises along a mast of dark glass, which shows plainly where no beam burns yet, and the mast carries
    // its stone's sign where it is seen over the wall from the court: all four stand within the narrowest screen.
    const Vec2 spots[] = {{-17, 171}, {-13, 176}, {13, 176}, {17, 171}};
    constexpr float BeamLength = 44, SignOnMast = 37;
    for (const Level8::Sign& sign : Level8::signs) {
        const Vec2 at = spots[sign.value - 1];
        const Spot foot = Spot(on(at.x, at.y, Terrace)).seenFrom(court.eye());
        scene.decorate(prism(6, 1.8f, 2.4f, theme().trim) +
                           plate(2.4f, 2.4f, 0.2f, theme().stone, 0.1f).at(0, 3.6f, -1.5f) +
                           signOf(sign.value, theme().trim).scaled(1.5f).at(0, 3.6f, -1.7f) +
                           block({0.8f, 2.4f, 0.8f}, theme().trim).at(0, 2.4f, -1.2f) +
                           rod({0, 2.4f, 0}, {0, 2.4f + BeamLength, 0}, 0.25f, theme().panel.shaded(0.7f), 8) +
                           plate(3.2f, 3.2f, 0.25f, theme().stone, 0.1f).at(0, SignOnMast, -0.5f) +
                           signOf(sign.value, theme().trim).scaled(2.2f).at(0, SignOnMast, -0.75f),
                       foot);
        scene
            .place(scene.pathOf(sign.frontLaser), rod({0, 0, 0}, {0, BeamLength, 0}, 0.35f, glow(Energy), 8),
                   foot.moved(0, 2.4f, 0))
            .untouchable()
            .castsNoShadow();
    }
    // Off the line from the court's view to each ball's mark, so that neither stands just behind the mark.
    props::pot(scene, "pot6", on(-17, 162, Terrace)).from(court);
    props::pot(scene, "pot10", on(17, 160, Terrace)).from(court);
}

/// The key pillar, a diamond of stone: its lid opens, then the keyhole rises out of it.
View& buildPillar(Scene& scene, View& court) {
    View& diamond = scene.view("camDiamond", on(0, PillarZ - 13, Terrace), on(0, PillarZ, Terrace + 7));
    court.closeZoom("diamondZoom", on(0, PillarZ - 3, Terrace + 7));
    const Spot at = Spot(on(0, PillarZ, Terrace)).seenFrom(diamond.eye());
    scene.decorate(prism(4, 3.4f, 7, theme().stone) + prism(4, 3.8f, 0.6f, theme().trim).at(0, 7) +
                       episode1::meanderBand(4).at(0, 3.5f, -2.45f),
                   at.yawed(45).yawed(-45));
    scene.place("portalKeyholeCoverCover", prism(4, 3.6f, 0.7f, theme().trim), at.moved(0, 7.6f, 0))
        .swings(110, Vec3::right, {0, 0, 3.6f});
    // The block that rises is hollowed behind its keyhole as deep as the bore, so that the screw turns in an opening
    // and not through the stone.
    constexpr float Side = 3.4f, Height = 3.2f, Face = -1.75f;
    const float shaft = Bore * keyholeScale() + Face + Side / 2;
    const float opening = keyholeScale();
    const Rect hole{-opening / 2, -opening / 2, opening, opening};
    Prop& rising =
        scene.place("portalKeyPlacementCover",
                    piercedPlate({Side, Height}, {&hole, 1}, shaft, theme().stone).at(0, Height / 2, shaft - Side / 2) +
                        box({Side, Height, Side - shaft}, theme().stone, 0).at(0, Height / 2, shaft / 2),
                    at.moved(0, 4.3f, 0));
    rising.glides({0, 3.6f, 0}).untouchable();
    placeKeyhole(rising, "portalCoverKeyhole", {0, Height / 2, Face}, shaft - Side / 2 - Face - 0.01f)
        .from(diamond)
        .touch({3, 3, 1});
    return diamond;
}

void buildPortal(Scene& scene, View& diamond) {
    const Spot at = Spot(on(0, PortalZ, Terrace));
    View& view = scene.view("camPortal", on(0, CoverZ + 3, Terrace), on(0, PortalZ, Terrace + props::PortalCentre.y));
    scene.via("portalZoom", 0, on(9, PillarZ + 6, Terrace + 11), on(0, PortalZ, Terrace + 10));
    scene.via("camPortalVia2", on(-9, PillarZ + 6, Terrace + 11), on(0, PortalZ, Terrace + 10));
    episode1::portalRing(view, at);

    // The cover before the portal sinks into the paving once the key turns in the pillar.
    Prop& cover = scene.place("portalCover", block({22, 24, 1.4f}, theme().stone), on(0, CoverZ, Terrace));
    cover.glides({0, -23.6f, 0}).untouchable();
    cover.decorate(episode1::meanderBand(18).at(0, 20, -0.75f) + episode1::meander().scaled(5).at(0, 11, -0.8f));
    // The cover closes the gateway of the portal's yard, in a screen wall across the court.
    scene.decorate(episode1::gateway(22, 24) + episode1::wall(14, 18, 3).at(19, 0).withMirror() +
                       episode1::banner(3, 8).at(15, 16, -1.6f).withMirror(),
                   Spot(on(0, CoverZ + 1.4f, Terrace)));
    diamond.zoomArea("portalZoom", Spot(on(0, CoverZ - 1, Terrace + 10)), {20, 20, 2});
}

} // namespace

template <>
void buildLevelScene<8>() {
    Scene scene(8, Level8::bindings, Level8::zooms, ringTheme);
    buildLand(scene);
    View& start = scene.view("camMain", on(0, 0), on(0, GateOneZ, 10));
    buildFirstGate(scene, start);
    buildBed(scene, start);
    buildShelf(scene, start);
    // The rock and the note under it are each touched where they are drawn, so that neither takes the other's touches
    // where the note's edge shows under the rock.
    scene.place("noteRock", nature::rock(8).scaled(0.36f), on(-17, 20))
        .from(start)
        .touchShape()
        .follows({{0, Spot(on(-17, 20))}, {1, Spot(on(-21, 21)).rolled(70)}});
    scene.place("note2", props::note(), Spot(on(-17, 20, 0.35f)).tilted(85)).from(start).untouchable().touchShape();
    props::pot(scene, "pot3", on(12, 22)).from(start);
    props::pot(scene, "pot4", on(-24, 44)).from(start);
    buildSecondGate(scene, buildForecourt(scene, start));
    View& court = scene.view("camFinalRing", on(0, 124, Terrace), on(0, 170, Terrace + 6));
    buildCourt(scene, court);
    buildPortal(scene, buildPillar(scene, court));
    // The screw-like key can be drawn out of the shelf's keyhole again; in the pillar's it stays, holding the cover
    // open.
    scene["item_shelfKey"].alsoFrom(scene.destination("shelfZoom"));
    scene.finish();
}

} // namespace tolvane
