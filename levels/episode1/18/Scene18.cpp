#include "engine/math/Functions.h"
#include "levels/episode1/18/Level18.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <functional>

// The hall under the mountain at the valley's end, the last day of the road: a cut in the cliff leads into three halls
// of dark stone veined with crystal. Two small balls open the way from the first, three boxes of swinging lights and a
// lock of two keys the second, and in the great third hall two big balls light six boards, four on the side walls and
// two behind covers on the far wall, where the eyes of the end box wait. Behind it the portal looks out on daylight.
namespace tolvane {
namespace {

using namespace solids;
using L = Level18;

/// Inside the mountain: the sun is only a glimpse through the portal, and the halls are lit by lamps, by the crystal
/// in their walls and by the beams. The builders cut them in a warm stone, so that what the lamps touch reads.
constexpr Theme hallTheme = [] {
    Theme theme = episode1::valley;
    theme.stone = Color::hex(0x9a7658);
    theme.rock = Color::hex(0x5c4234);
    theme.trim = Color::hex(0x7a3e2a);
    theme.ground = Color::hex(0x7a604a);
    theme.path = Color::hex(0x96785c);
    theme.panel = Color::hex(0x1e1a24);
    theme.crystal = Color::hex(0x62d8d0);
    theme.sun = {0.56f, 0.46f, 0.34f};
    theme.skyLight = {0.4f, 0.37f, 0.37f};
    theme.groundLight = {0.5f, 0.38f, 0.27f};
    theme.sunDirection = {0.2f, 0.8f, 0.4f};
    theme.fogDensity = 0.0008f;
    return theme;
}();

/// The valley before the cliff keeps its own sandstone; only the light is the hall's.
constexpr Theme valleyFront = [] {
    Theme theme = hallTheme;
    theme.stone = episode1::valley.stone;
    theme.rock = episode1::valley.rock;
    theme.trim = episode1::valley.trim;
    theme.ground = episode1::valley.ground;
    theme.path = episode1::valley.path;
    return theme;
}();

constexpr Color Lamplight = Color::hex(0xffc878), BeamColor = Color::hex(0xfff2b0);

// The walk runs from the valley into the mountain; x is to the walker's right, z falls ahead of them.
constexpr float GateZ = 0, Hall1End = 56, Hall2End = 116, Hall3End = 200, PortalZ = 232;
constexpr float Hall1Half = 22, Hall2Half = 30, Hall3Half = 40;
constexpr float Hall1High = 30, Hall2High = 32, Hall3High = 44;
// The balls stand on tall drums and the boards on the side walls hang low, so that a ball looks at its board nearly
// level: the drag that turns it then moves its beam alike across and up and down.
constexpr float SmallBallY = 8.5f, SmallBoardY = 15, BigBallY = 10, BigBoardY = 20;
// The big boards hang a little ahead of their balls, where a lamp would hang, so that a ball turns as far either way
// of its rest to reach the ends of its board, well within its reach.
constexpr float BigBoardZ = Hall2End + 8 + 10 + 18 * 2;

Vec3 in(float x, float y, float z) {
    return {-x, y, -z};
}
/// Facing the walker as they come.
Spot ahead(float x, float y, float z) {
    return Spot(in(x, y, z)).facing(south);
}
/// On the walker's left or right wall, facing into the hall.
Spot leftWall(float x, float y, float z) {
    return Spot(in(x, y, z)).facing(east);
}
Spot rightWall(float x, float y, float z) {
    return Spot(in(x, y, z)).facing(west);
}

/// Stops a beam where the eye sees stone, though nothing there can be touched.
void stopsBeams(Scene& scene, std::string_view name, Vec3 centre, Vec3 size) {
    scene.attach(name, {}, Spot(centre)).touch(size).from({});
}

/// A vein of crystal in the rock, glowing faintly.
Shape vein(float length, int seed) {
    Shape shape;
    Random random(seed);
    Vec2 at{0, 0};
    for (int i = 0; i < 5; ++i) {
        const Vec2 next = at + Vec2{length / 5, random.range(-1.6f, 1.6f)};
        shape += rod({at.x, at.y, 0}, {next.x, next.y, 0}, 0.18f, glow(theme().crystal, 0.6f), 4);
        at = next;
    }
    return shape;
}

/// The warm light that a lamp throws: brightest under it, fading outwards. Lies flat on the floor.
Shape floorPool(float radius, Color light) {
    Shape shape;
    for (int i = 0; i < 3; ++i)
        shape += disc(radius * (1 - 0.3f * float(i)), 0.02f, glow(light, 0.07f), 24)
                     .laidFlat()
                     .at(0, 0.06f + 0.01f * float(i));
    return shape;
}

/// The same light on the wall behind a lamp, its back at z = 0.
Shape wallGlow(float radius, Color light) {
    Shape shape;
    for (int i = 0; i < 3; ++i)
        shape +=
            disc(radius * (1 - 0.3f * float(i)), 0.02f, glow(light, 0.06f), 24).at(0, 0, -0.06f - 0.01f * float(i));
    return shape;
}

/// A long cloth laid down the middle of a hall, rust with glazed borders: plain in the middle, so that nothing on it
/// is taken for a thing to touch.
Shape hallRunner(float width, float length) {
    Shape cloth = plate(width, length, 0.08f, theme().trim, 0);
    for (float way : {-1.0f, 1.0f})
        cloth += plate(0.5f, length - 1, 0.05f, episode1::Glaze, 0).at(way * (width / 2 - 0.7f), 0, -0.08f);
    return cloth.laidFlat().at(0, buildings::FloorTop);
}

/// A lamp on an iron bracket on a wall, with its pools of light on the wall and on the floor below; `wall` faces
/// into the hall and stands on the floor.
void wallLamp(Scene& scene, const Spot& wall, float height) {
    scene.decorate(dressing::sconce().scaled(1.5f).at(0, height, 0) + wallGlow(7, Lamplight).at(0, height + 1, 0) +
                       floorPool(8, Lamplight).at(0, 0, -5),
                   wall);
}

/// A hall: floor, walls, ceiling and the crystal in its walls, with colliders that stop the beams.
/// No lamp hangs on the left wall at `darkLeftAt` nor on the right at `darkRightAt`, where it would stand before what
/// is on that wall. A hall whose doorway something else fills, and frames, has no carved gateway round it.
void buildHall(Scene& scene, std::string_view name, float from, float to, float half, float high, float doorWidth,
               int seed, float darkLeftAt = -1, float darkRightAt = -1, bool gateway = true) {
    const float depth = to - from, middle = (from + to) / 2;
    scene.decorate(buildings::paving(half * 2, depth), ahead(0, 0, middle));
    scene.decorate(block({half * 2 + 8, 3, depth + 8}, theme().rock), ahead(0, high, middle));
    for (float side : {-1.0f, 1.0f}) {
        // Coursed stone on both sides, the mountain's own rock showing above and below it.
        const Spot wallFace = side < 0 ? leftWall(-half - 2, 0, middle) : rightWall(half + 2, 0, middle);
        scene.decorate(episode1::wall(depth, high - 4, 4) + block({depth, 4, 4}, theme().rock).at(0, high - 4),
                       wallFace);
        // Crystal breaks out of the rock at the foot of the walls and glows in the dark.
        Random random(seed * 7 + int(side + 2));
        for (int i = 0; i < 3; ++i) {
            const float z = from + depth * (0.2f + 0.3f * float(i)) + random.range(-4.0f, 4.0f);
            scene.decorate(nature::crystalPile(seed * 5 + i + int(side + 2)).scaled(0.6f),
                           ahead(side * (half - 2.5f), 0, z).yawed(random.range(0.0f, 360.0f)));
        }
        for (int i = 0; i < 3; ++i) {
            const float y = 6 + float(i) * (high - 10) / 3, z = from + depth * (0.15f + 0.25f * float(i));
            const Spot face = side < 0 ? leftWall(-half + 0.05f, y, z) : rightWall(half - 0.05f, y, z);
            scene.decorate(vein(depth * 0.3f, seed * 10 + i), face.moved(-depth * 0.15f, 0, 0));
        }
    }
    stopsBeams(scene, std::string(name) + "Left", in(-half - 2, high / 2, middle), {4, high, depth});
    stopsBeams(scene, std::string(name) + "Right", in(half + 2, high / 2, middle), {4, high, depth});
    stopsBeams(scene, std::string(name) + "Ceiling", in(0, high + 1.5f, middle), {half * 2, 3, depth});
    // The far wall, with its doorway in the middle. It runs on into the side walls, so that no seam opens in the
    // corners.
    const float side = half - doorWidth / 2;
    scene.decorate((block({side + 4, high, 4}, theme().stone).at(doorWidth / 2 + side / 2 + 2, 0)).withMirror() +
                       block({doorWidth, high - 20, 4}, theme().stone).at(0, 20),
                   ahead(0, 0, to + 2));
    // Its stone is laid in courses like the side walls', and a runner of the builders' weave leads up to the door.
    for (float y : {6.0f, 13.0f})
        scene.decorate(box({side, 0.5f, 0.3f}, theme().trim, 0.1f).at(doorWidth / 2 + side / 2, y).withMirror(),
                       ahead(0, 0, to - 0.1f));
    scene.decorate(hallRunner(8, depth - 10), ahead(0, 0, to - 4 - (depth - 10) / 2));
    // Crystal runs through the far wall too, on either side of the doorway.
    for (float way : {-1.0f, 1.0f})
        scene.decorate(
            vein(side * 0.7f, seed * 10 + 5 + int(way + 1)),
            ahead(way * (doorWidth / 2 + side * 0.15f) - (way > 0 ? 0 : side * 0.7f), high * 0.62f, to - 0.05f));
    // Lamps burn on brackets along both walls, each throwing its pool of light, and over each pair a rib of dressed
    // stone spans the hall on corbels, so that the ceiling has depth where the lamps cannot reach.
    for (float z = from + 10; z < to - 4; z += 18) {
        if (z != darkLeftAt) wallLamp(scene, leftWall(-half, 0, z), 9);
        if (z != darkRightAt) wallLamp(scene, rightWall(half, 0, z), 9);
        scene.decorate(block({half * 2, 1.8f, 2.4f}, theme().trim) +
                           block({2.6f, 3.4f, 2.6f}, theme().stone).at(half - 1.3f, -3.4f).withMirror(),
                       ahead(0, high - 1.8f, z));
    }
    // Crystal threads the ceiling too, the faint glow over the walker's head.
    for (int i = 0; i < 2; ++i)
        scene.decorate(vein(half * 1.2f, seed * 20 + i).laidFlat(),
                       ahead(-half * 0.6f, high - 0.05f, from + depth * (0.3f + 0.4f * float(i))));
    // The builders' hand: a band of their meanders along the top of both walls, and a carved gateway round the door.
    scene.decorate(episode1::meanderBand(depth - 2), leftWall(-half + 0.1f, high - 7, middle));
    scene.decorate(episode1::meanderBand(depth - 2), rightWall(half - 0.1f, high - 7, middle));
    // Without a gateway the door's lanterns go too: what fills the doorway has lamps of its own.
    if (!gateway) return;
    scene.decorate(episode1::gateway(doorWidth, 20) + floorPool(9, Lamplight).at(0, 0, -6), ahead(0, 0, to - 0.4f));
    for (float way : {-1.0f, 1.0f})
        scene.decorate(buildings::lantern(Lamplight).scaled(1.3f) + wallGlow(6, Lamplight).at(0, 1.5f, 0.2f),
                       ahead(way * (doorWidth / 2 + 1.6f), 15, to - 2.8f));
}

/// Rock that fills a seam between two halls on both sides of the walk, from `inner` to `outer` across it, from `low` to
/// `high` and from `from` to `to` along the walk: where halls of different widths meet, the walls of one stop short
/// of the other's, and daylight would show through.
void fillSeam(Scene& scene, Vec2 across, Vec2 height, Vec2 along) {
    const Vec3 size{across.y - across.x, height.y - height.x, along.y - along.x};
    scene.decorate(block(size, theme().rock).at((across.x + across.y) / 2, 0).withMirror(),
                   ahead(0, height.x, (along.x + along.y) / 2));
}

// The beams

/// A ball on a drum of stone, its beam and the view along the beam that turns with it. It rests aimed at `rest`.
View& buildBall(Scene& scene, View& from, const std::string& name, const std::string& laser, const std::string& camera,
                const std::string& zoom, Vec3 at, Vec3 rest, float radius) {
    const float drum = at.y - radius * 0.75f;
    scene.decorate(prism(12, radius * 1.4f, drum - 0.8f, theme().stone) +
                       ring(radius * 0.55f, radius * 1.15f, 0.8f, theme().trim, 16).laidFlat().at(0, drum - 0.4f) +
                       episode1::meanderBand(radius * 2).at(0, drum * 0.5f, -radius * 1.35f),
                   Spot(Vec3{at.x, 0, at.z}).seenFrom(from.eye()));
    const Vec3 way = rest - at;
    const float heading = degrees(maths::atan2(way.x, way.z));
    const float pitch = degrees(maths::atan2(way.y, std::sqrt(way.x * way.x + way.z * way.z)));
    const Spot pose = Spot(at).facing(heading).tilted(-pitch);
    Prop& stone =
        scene.place(name, ball(radius, Accent, 2) + props::emitter(radius * 0.6f).at(0, 0, radius * 1.05f), pose);
    stone.untouchable();
    stone.place(laser, props::laser(BeamColor, radius * 0.08f), {0, 0, radius * 1.9f}).castsNoShadow();
    // The view stands high over the ball and looks down past it, so that the ball hides nothing of the board around
    // the beam's end, which it keeps in the middle of the screen at the distance of the board.
    const float over = radius * 3.4f, back = radius * 3;
    View& view = scene.view(camera, pose.moved(0, over, -back).tilted(degrees(maths::atan2(over, length(way) + back))));
    // The way to the close-up is touched on the drum and the ball, and not round them, where what stands behind them
    // shows at their sides.
    const Spot foot = Spot(Vec3{at.x, 0, at.z}).seenFrom(from.eye());
    from.zoomArea(zoom, foot, {radius * 3.2f, at.y + radius + 2, radius * 3.2f})
        .untouchable()
        .touchShape(prism(12, radius * 1.4f, drum, theme().stone) + ball(radius, Accent, 2).at(0, at.y, 0));
    return view;
}

/// A target that a beam lights, with as many pips as its place in the board's order. The pips stand on the stone's
/// face, inside the ring.
Model targetModel(int order, float radius = 1.1f) {
    return disc(radius, 0.4f, theme().stone, 20) + ring(radius * 0.7f, radius, 0.5f, Accent, 20) +
           glyphs::pips(order, shining(episode1::Glaze)).scaled(radius * 0.9f).at(0, 0, -0.42f);
}

/// The signs that pair a switch with the shutters that it lifts: the diamond bears its sign, and so does each shutter
/// that it opens, on its own board or on the other front board.
constexpr int StarSign = 3, PlusSign = 4, CrescentSign = 5, DropSign = 9, TriangleSign = 1;

/// A switch: a diamond that a beam lights, with the sign of the shutters that it opens carved in it, inside a ring of
/// rays that says it answers the beam.
Model switchModel(int sign, float size = 1.1f) {
    Shape rays;
    for (int i = 0; i < 4; ++i)
        rays += box({size * 0.16f, size * 0.5f, 0.2f}, theme().metal, 0.02f)
                    .at(0, size * 1.45f, 0)
                    .rolled(45 + 90 * float(i));
    return box({size * 1.6f, size * 1.6f, 0.4f}, Accent, 0.1f).rolled(45) + rays.at(0, 0, -0.05f) +
           glyphs::symbol(sign, theme().ink).scaled(size * 0.8f).at(0, 0, -0.25f);
}

/// A shutter in front of a target or switch, slid aside by `open` as its element rises. Beside the sign of the
/// switch that opens it, it bears the mark of what it covers, the target's pips or the switch's diamond, so that the
/// board's order reads through it; the mark keeps to the left, clear of the beam that rises from the ball to the
/// middle of its board.
Model shutterModel(const Shape& covers, int sign, float size = 1.4f) {
    return box({size * 2, size * 2, 0.5f}, theme().trim, 0.15f) +
           covers.scaled(size * 0.9f).at(-size * 0.45f, 0, -0.3f) +
           glyphs::symbol(sign, theme().ink).scaled(size * 0.85f).at(size * 0.5f, 0, -0.3f);
}

/// What a shutter covers, as its face shows it.
Shape coversTarget(int order) {
    return glyphs::pips(order, theme().ink);
}
Shape coversSwitch() {
    return glyphs::diamond(theme().ink);
}

/// A board's surface, where a beam is neither progress nor a miss, and its frame.
Prop& boardFace(Prop& group, const std::string& cutter, const std::string& visual, Vec2 size) {
    group.decorate(box({size.x + 1.2f, size.y + 1.2f, 0.6f}, theme().trim, 0.2f).at(0, 0, 0.5f));
    Prop& face = group.place(cutter, plate(size.x, size.y, 0.3f, theme().panel, 0.1f), {0, 0, 0.1f});
    face.touchShape().from({});
    if (!visual.empty())
        group.place(visual, episode1::meanderBand(size.x - 1).at(0, -size.y / 2 - 0.1f, -0.2f)).untouchable();
    return face;
}

/// A sign beside a board of what it opens, carved dark in a roundel and burning once that has opened, so that the
/// view from the ball answers the board's last target. It stands clear of the ball, which hides what lies below the
/// beam.
/// `glyph` is the sign, drawn in the paint that it is given.
template <class Glyph>
void whatItOpens(Prop& group, Vec2 board, Glyph glyph, std::function<bool()> opened, float side = 1) {
    const float x = side * (board.x / 2 + 2.6f);
    group.decorate(disc(1.3f, 0.3f, theme().panel, 20).at(x, 0, -0.1f) +
                   ring(1.3f, 1.6f, 0.4f, theme().trim, 20).at(x, 0, -0.1f) +
                   glyph(Paint(Color::hex(0x4a3a30))).scaled(1.5f).at(x, 0, -0.42f));
    showWhile(group.attach("Opened", glyph(glow(Lamplight, 2.5f)).scaled(1.5f), {x, 0, -0.47f}).castsNoShadow(),
              std::move(opened));
}

Shape doorSign(Paint paint) {
    return glyphs::symbol(14, paint);
}
Shape lightSign(Paint paint) {
    return glyphs::symbol(13, paint);
}
Shape liftSign(Paint paint) {
    return glyphs::arrow(paint);
}

/// The element that the bindings keep under this name, filled as the level starts.
Element* const& boundAs(std::string_view name) {
    for (const Binding& binding : L::bindings) {
        const std::string_view path = binding.path;
        if (path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '.')) return *binding.field;
    }
    throw std::logic_error("nothing is bound as " + std::string(name));
}

/// What a beam has lit burns: a light of its own over the part's face, grown from its middle as the part lights, so
/// that the shade that the lit part takes on spares it.
void burnsWhenLit(Prop& part, std::string_view name, Shape light, float face) {
    growWith(part.attach("Lit", std::move(light), {0, 0, face}).castsNoShadow(), boundAs(name), 0.15f, 1,
             {0.3f, 0.3f, 1});
}

bool smallLeftSolved() {
    return L::ballLaserRight->visible;
}
bool smallRightSolved() {
    return L::wasStamped(L::doorFrontLeft);
}
bool bigLeftSolved() {
    return L::wasStamped(L::leftFrontBoardCover);
}
bool bigRightSolved() {
    return L::wasStamped(L::rightFrontBoardCover);
}
bool leftFrontSolved() {
    return L::didLeftLastCutter;
}
bool rightFrontSolved() {
    return L::didRightLastCutter;
}

/// A part of a board answers a tap from its ball's view with a glint round its rim: it is the beam that lights it.
void glintsWhenTapped(Prop& part, std::string_view name, float radius, float face) {
    flashWhen(part.attach("Glint", ring(radius, radius + 0.3f, 0.05f, glow(Lamplight, 3), 24), {0, 0, face - 0.05f})
                  .castsNoShadow(),
              tappedOn(boundAs(name)), 0.6f);
}

/// Whether a board has been completed, as what it opened shows: its parts then burn for good, wherever the beam has
/// gone since.
using Solved = bool (*)();

/// A part on a board: lit by the beam, and touched from its ball's view only to glint. Its light covers `lit`, at
/// its face `face`, and burns while the beam keeps it lit or once its board is `solved`; its glint rings `radius`.
Prop& onBoard(Prop& group, const View& ball, Solved solved, std::string_view name, Model model, Vec2 at, Shape lit,
              float face, float radius) {
    Prop& part = group.place(name, std::move(model), {at.x, at.y, -0.3f}).touchShape().from(ball);
    showWhile(part.attach("Solved", lit, {0, 0, face - 0.005f}).castsNoShadow(), solved);
    burnsWhenLit(part, name, std::move(lit), face);
    glintsWhenTapped(part, name, radius, face);
    return part;
}

/// The lights of a target and a switch, laid on their faces under the pips and the padlock.
Shape targetLight(float radius = 1.1f) {
    return disc(radius * 0.7f, 0.01f, glow(Lamplight, 2.5f), 20);
}
Shape switchLight(float size = 1.1f) {
    return box({size * 1.3f, size * 1.3f, 0.01f}, glow(Lamplight, 2.5f), 0).rolled(45);
}
constexpr float TargetFace = -0.41f, SwitchFace = -0.21f;

/// A shutter over a part at `at`, that slides out of the beam's way as it opens, up or down. It stands a little in
/// front of the target's rim, so that it closes over the target without grazing it. Its switch's sign on it burns
/// while that switch is lit, wherever the switch is, and for good once its board is `solved`, though the shutter has
/// closed again over what it covers.
Prop& shutter(Prop& group, const View& ball, Solved solved, std::string_view name, Vec2 at, const Shape& covers,
              std::string_view opener, int sign, float way = 1, float size = 1.4f) {
    Prop& lock = group.place(name, shutterModel(covers, sign, size), {at.x, at.y, -1.15f});
    lock.touchShape().from(ball);
    lock.glides({0, way * size * 2.3f, 0});
    const Shape burning = glyphs::symbol(sign, glow(Lamplight, 2.5f)).scaled(size * 0.85f);
    const Vec3 onSign{size * 0.5f, 0, -0.33f};
    growWith(lock.attach("Opening", burning, onSign).castsNoShadow(), boundAs(opener), 0.15f, 1, {0.3f, 0.3f, 1});
    showWhile(lock.attach("Solved", burning, onSign + Vec3{0, 0, -0.005f}).castsNoShadow(), solved);
    glintsWhenTapped(lock, name, size * 1.45f, -0.3f);
    return lock;
}

/// A shutter that turns for good round a pivot below its target, covering it for a little of each turn: three
/// blocks abreast, no wider than the target and a little more, so that the target is free for most of the turn.
Prop& turningShutter(Prop& group, const View& ball, std::string_view name, Vec2 target, float lag, int layer) {
    constexpr float Reach = 3.5f;
    const Vec2 pivot = target + Vec2{0, -Reach};
    Shape blade = rod({0, 0, 0}, {0, Reach - 1, 0}, 0.2f, theme().metal) + disc(0.6f, 0.6f, theme().metal, 12);
    for (int i = -1; i <= 1; ++i) {
        const float a = radians(float(i) * 11);
        blade += box({1.3f, 1.3f, 0.4f}, theme().trim, 0.1f).at(Reach * maths::sin(a), Reach * maths::cos(a), 0);
    }
    blade += glyphs::padlock(theme().ink).scaled(0.9f).at(0, Reach, -0.22f);
    // Each turns in a plane of its own in front of the last, so that the blades of neighbours never meet.
    Prop& lock = group.place(name, blade, {pivot.x, pivot.y, -1 - 0.7f * float(layer)});
    lock.touchShape().from(ball);
    lock.moves([lag](float value) { return Spot{}.rolled(360 * (value - lag)); }, 120);
    return lock;
}

void buildSmallBoards(Scene& scene, const View& leftBall, const View& rightBall) {
    // The left ball's board: four targets, up, across and down.
    {
        Prop& group = scene.place("empSmallBallBoardLeft", {}, leftWall(-Hall1Half + 0.1f, SmallBoardY, 28));
        boardFace(group, "startLeftBoardCutter", "", {14, 9});
        whatItOpens(group, {14, 9}, lightSign, smallLeftSolved);
        group.place("smallBallBoardLeft", {}, {}).untouchable();
        const Vec2 places[] = {{-4.5f, -2.5f}, {-4.5f, 2.5f}, {4.5f, 2.5f}, {4.5f, -2.5f}};
        for (int i = 0; i < 4; ++i)
            onBoard(group, leftBall, smallLeftSolved, numbered("smallBallBoardLeftPass", i + 1), targetModel(i + 1),
                    places[i], targetLight(), TargetFace, 1.1f);
    }
    // The right ball's: three targets, the last behind a shutter that the switch opens.
    {
        Prop& group = scene.place("empSmallBallBoardRight", {}, rightWall(Hall1Half - 0.1f, SmallBoardY, 32));
        boardFace(group, "startRightBoardCutter", "startRightBoardCutterVisual", {14, 9});
        whatItOpens(group, {14, 9}, doorSign, smallRightSolved);
        group.place("smallBallBoardRight", {}, {}).untouchable();
        group.place("rightSmallBackground", {}, {}).untouchable();
        onBoard(group, rightBall, smallRightSolved, "smallBallBoardRightPass1", targetModel(1), {-4.5f, -2.5f},
                targetLight(), TargetFace, 1.1f);
        onBoard(group, rightBall, smallRightSolved, "smallBallBoardRightPass2", targetModel(2), {0, 2.5f},
                targetLight(), TargetFace, 1.1f);
        onBoard(group, rightBall, smallRightSolved, "smallBallBoardRightPassLockSwitch1", switchModel(StarSign),
                {4.5f, 2.5f}, switchLight(), SwitchFace, 1.6f);
        onBoard(group, rightBall, smallRightSolved, "smallBallBoardRightPass3", targetModel(3), {4.5f, -2.5f},
                targetLight(), TargetFace, 1.1f);
        shutter(group, rightBall, smallRightSolved, "smallBallBoardRightPassLock1", {4.5f, -2.5f}, coversTarget(3),
                "smallBallBoardRightPassLockSwitch1", StarSign, -1);
    }
}

/// The rock over the third note: a grey stone fallen from elsewhere among the hall's brown ones, split by a crack, so
/// that it looks as if it would move.
Shape looseRock() {
    constexpr Color Grey = Color::hex(0x9a968c), Crack = Color::hex(0x1c1612);
    return (nature::rock(3, Grey) +
            taperedBlock({8, 3.6f, 0.4f}, 0.95f, Crack).at(1.2f, 0).rolled(10).yawed(38).at(0, 0, 0.6f))
        .scaled(0.6f);
}

void buildHall1(Scene& scene, View& start) {
    // No lamp hangs under the boards, before the targets that the balls look up at.
    buildHall(scene, "hall1", GateZ, Hall1End, Hall1Half, Hall1High, 12, 1, GateZ + 28, GateZ + 28);
    View& enter = scene.view("camTempleEnter", in(0, 0, 8), in(0, 10, Hall1End));
    start.zoomArea("templeEnterZoom", ahead(0, 9, GateZ - 1), {14, 18, 3});
    const View& leftBall = buildBall(scene, enter, "smallBallLeft", "ballLaserLeft", "camSmallBallLeft",
                                     "smallBallLeftZoom", in(-10, SmallBallY, 28), in(-Hall1Half, SmallBoardY, 28), 2);
    const View& rightBall = buildBall(scene, enter, "smallBallRight", "ballLaserRight", "camSmallBallRight",
                                      "smallBallRightZoom", in(10, SmallBallY, 32), in(Hall1Half, SmallBoardY, 32), 2);
    buildSmallBoards(scene, leftBall, rightBall);

    Prop& door = scene.place("empDoorFirst", {}, ahead(0, 0, Hall1End + 1));
    door.place("doorFrontLeft", props::door(12, 20), {}).glides({0, -19.5f, 0});
    enter.zoomArea("secondRoomZoom", ahead(0, 10, Hall1End), {12, 20, 3});
    scene.via("camActionTempleEnterDoor", in(0, 14, 30), in(0, 8, Hall1End));
    scene.via("camActionRightLaser", in(-4, 14, 10), in(10, 8, 32));

    // The first note lies on a step by the left ball; the third is under a loose rock between it and the way in.
    scene.decorate(props::pedestal(3, 1.6f), ahead(-16, 0, 12));
    scene.place("note1", props::note(), ahead(-16, 3.2f, 12).tilted(70)).from(enter);
    // The rock is lifted off the page before it is rolled aside. It and the note under it are each touched where they
    // are drawn, so that neither takes the other's touches where the page shows under the rock.
    scene.place("noteRock", looseRock(), ahead(-15, 0, 20))
        .from(enter)
        .touchShape()
        .follows({{0, ahead(-15, 0, 20)},
                  {0.4f, ahead(-15.5f, 3, 20).yawed(-15)},
                  {1, ahead(-20, 0, 21).yawed(-40).tilted(-20)}});
    Model hidden = props::note();
    hidden.shape = hidden.shape.scaled(0.7f);
    scene.place("note3", std::move(hidden), ahead(-15, 0.1f, 20).tilted(88)).from(enter).untouchable().touchShape();
    props::pot(scene, "pot4", ahead(-18, 0, 40)).from(enter);
    props::pot(scene, "pot5", ahead(18, 0, 20)).from(enter);
}

// The light boxes

/// How wide a vane has swung of late, from 0 to 1 of the full width: its widest over the last moments, falling at
/// `fade` a second between its turns, so that it holds while the vane keeps swinging wide and dies as the swing does.
std::function<float()> recentSwing(Element* const& vane, float fade) {
    struct Memory {
        float widest = 0, at = -1;
    };
    return [&vane, fade, memory = std::make_shared<Memory>()] {
        if (!vane) return 0.0f;
        const float now = Time::now(), turned = std::min(vane->current, 1 - vane->current);
        const float since = memory->at < 0 ? 0 : now - memory->at;
        memory->at = now;
        memory->widest = std::max(std::abs(turned) / L::SwingWidth, memory->widest - fade * since);
        return memory->widest;
    };
}

/// A box of nine swinging vanes in three rows, each with its lamp: lit while it swings wide, dark otherwise. Round
/// each lamp a halo answers a flick at once and burns while the vane swings wide enough for its lamp to light at the
/// ends of its swing, so that the lamps that the player has set going show as a set, though each blinks as its vane
/// turns back. `pace` is the box's time scale.
void buildLightBox(Prop& group, const View& from, char letter, const std::string& vanePrefix, float pace) {
    constexpr float Pitch = 2.6f;
    group.decorate(box({Pitch * 3 + 2, Pitch * 3 + 2.6f, 1}, theme().trim, 0.2f).at(0, 0, 0.6f) +
                   plate(Pitch * 3 + 1, Pitch * 3 + 1.6f, 0.3f, theme().panel, 0.1f).at(0, 0, 0));
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = gridCell(i, 3, 3, {Pitch, Pitch});
        const std::string n = std::to_string(i + 1);
        group
            .place(vanePrefix + n,
                   box({1.5f, 1.2f, 0.3f}, Accent, 0.1f) + rod({0, -0.8f, 0}, {0, 0.8f, 0}, 0.12f, theme().metal),
                   {cell.x, cell.y - 0.3f, -0.6f})
            .from(from)
            .touchShape();
        group
            .place(std::string(1, letter) + n, disc(0.4f, 0.2f, glow(Lamplight, 2), 12), {cell.x, cell.y + 0.9f, -0.4f})
            .untouchable();
        group
            .place(std::string(1, letter) + "s" + n, disc(0.4f, 0.2f, Color::hex(0x8a7a6a), 12),
                   {cell.x, cell.y + 0.9f, -0.4f})
            .untouchable();
        const std::function<float()> swung = recentSwing(boundAs(vanePrefix + n), 0.3f * pace);
        growWith(group
                     .attach("Halo" + n, ring(0.5f, 0.85f, 0.05f, glow(Lamplight, 1.2f), 16),
                             {cell.x, cell.y + 0.9f, -0.45f})
                     .castsNoShadow(),
                 [swung] { return swung() > L::LitAbove ? 1.0f : 0.0f; }, {1, 1, 1});
        // A vane stirred too weakly for its lamp to light, as the shortest flick leaves the quick box's, shows a pale
        // ring instead: the flick was felt, and a longer one swings it wider.
        growWith(
            group.attach("Stir" + n, ring(0.5f, 0.7f, 0.05f, Color::hex(0xd8ccb4), 16), {cell.x, cell.y + 0.9f, -0.44f})
                .castsNoShadow(),
            [swung] {
                const float width = swung();
                return width > 0.05f && width <= L::LitAbove ? 1.0f : 0.0f;
            },
            {1, 1, 1});
    }
}

/// A plaque of the lamps that must burn at once, as the box's builders carved it.
Shape answerPlaque(const L::Mask& mask, int stage) {
    std::vector<float> on(mask.begin(), mask.end());
    Shape shape = clues::plaque(clues::pattern(3, 3, on, glow(Lamplight, 1)).scaled(1.2f), 0.5f);
    if (stage > 0) shape += glyphs::tally(stage).scaled(0.8f).at(0, -2.8f, -0.2f);
    return shape;
}

/// A lid over the answer of this stage: a stone shutter in its frame, with the builders' padlock and the stage's tally
/// carved in it, that drops when the answer before it is shown.
Shape answerLid(int stage) {
    return box({4.4f, 6, 0.6f}, theme().trim, 0.2f) + plate(3.4f, 5, 0.12f, theme().stone, 0.1f).at(0, 0, -0.32f) +
           box({2.2f, 0.4f, 0.3f}, theme().metal, 0.1f).at(0, 2.4f, -0.45f) +
           glyphs::padlock(theme().ink).scaled(1.4f).at(0, 0.6f, -0.45f) +
           glyphs::tally(stage, theme().ink).scaled(0.8f).at(0, -1.6f, -0.45f);
}

void buildHall2(Scene& scene, View& enter) {
    // The boxes on the right wall stand where its middle lamp would hang, and lamps of their own light them.
    buildHall(scene, "hall2", Hall1End + 4, Hall2End, Hall2Half, Hall2High, 14, 2, -1, Hall1End + 4 + 10 + 18);
    View& room = scene.view("camSecondRoom", in(0, 0, Hall1End + 10), in(0, 10, Hall2End));

    // Box A on the left wall, and over it the machine that shows its three answers one after the other: the box's
    // close-up takes in the machine too, so that the answer wanted stands over the lamps that must show it. A lid
    // let down hangs between the two, clear of both.
    constexpr float BoxY = 8, MachineY = 23.5f, BoxZ = 78;
    {
        Prop& group = scene.place("empLaserBoxA", {}, leftWall(-Hall2Half + 0.1f, BoxY, BoxZ));
        constexpr float Top = MachineY + 5 - BoxY, Bottom = -5.4f;
        const View& close = group.closeUp("camLaserLeftPuzzle", {15.6f, Top - Bottom + 0.6f}, {0, (Top + Bottom) / 2});
        buildLightBox(group, close, 'a', "al", 1);
        room.zoomArea("laserLeftPuzzleZoom", leftWall(-Hall2Half + 1, BoxY, BoxZ), {11, 11, 2});
    }
    {
        const Spot machine = leftWall(-Hall2Half + 0.1f, MachineY, BoxZ);
        Prop& stand =
            scene.place("Cube94", block({15, 10, 0.6f}, theme().stone), machine.moved(0, -5, 0)).untouchable();
        const L::Mask* masks[] = {&L::a1CorrectMask, &L::a2CorrectMask, &L::a3CorrectMask};
        const char* lids[] = {"", "laserHitboxPuzzleOne", "laserHitboxPuzzleTwo"};
        for (int k = 0; k < 3; ++k) {
            const Spot plaque = machine.moved(-4.6f + 4.6f * float(k), 0, -0.4f);
            scene.decorate(answerPlaque(*masks[k], k + 1), plaque);
            // The next answer lies under a lid that the last one lets down.
            if (*lids[k])
                scene.place(lids[k], answerLid(k + 1), plaque.moved(0, -0.4f, -0.5f))
                    .untouchable()
                    .glides({0, -6.6f, 0});
        }
        Prop& bar = scene.place("laserHitboxPuzzleThree", box({13.6f, 0.8f, 1}, theme().trim, 0.2f),
                                machine.moved(0, 3.8f, -0.4f));
        bar.untouchable();
        // Over each answer a lamp lights once the box has shown it; the third is the lever's, which its answer frees.
        const std::function<bool()> found[] = {
            [] { return L::wasStamped(L::laserHitboxPuzzleOne); },
            [] { return L::wasStamped(L::laserHitboxPuzzleTwo); },
            [] { return L::wasStamped(L::lidMachineThree); },
        };
        for (int k = 0; k < 3; ++k) {
            const Vec3 at{-4.6f + 4.6f * float(k), 0, -0.55f};
            bar.decorate(disc(0.32f, 0.1f, Color::hex(0x4a3a30), 12).at(at.x, at.y, at.z + 0.05f));
            showWhile(bar.attach("Found", disc(0.3f, 0.1f, glow(Lamplight, 2), 12), Spot(at)).castsNoShadow(),
                      found[k]);
        }
        (void)stand;
        // Looked at from a little below, so that the view ends under the hall's ceiling.
        scene.view("camLaserLeftPuzzleMachine", machine.moved(0, -4.6f, -14).position,
                   machine.moved(0, -1.5f, 0).position);
        room.zoomArea("laserLeftPuzzleMachineZoom", machine.moved(0, 0, -1), {15, 10, 2});
        scene.via("camActionLaserLeftPuzzle", in(-Hall2Half + 21, 16, BoxZ - 6), in(-Hall2Half, 16.5f, BoxZ));
    }

    // Boxes B and C on the right wall round the machine of the two lock keys.
    {
        const Spot wall = rightWall(Hall2Half - 0.1f, 12, 86);
        // The view swings round this pivot, and the back button swings it home to a heading of north: so it rests
        // at north, and the view that hangs from it looks at the wall from there.
        Prop& pivot = scene.place("center", {}, Spot(wall.moved(0, -12, -10).position));
        pivot.untouchable();
        const View& machine =
            scene.view("camDoubleLaser", wall.moved(0, 0, -28).position, wall.moved(0, -1, 0).position);
        room.zoomArea("rightRotLasersMachineZoom", wall.moved(0, 0, -1), {30, 14, 2});
        scene.via("camActionRightRotLasersMachine", wall.moved(0, 4, -24).position, wall.position);
        // A lantern between the two boxes lights both, and stands before neither.
        scene.decorate(buildings::lantern(Lamplight).scaled(1.1f) + wallGlow(6, Lamplight).at(0, 1.5f, 0.5f),
                       wall.moved(0, 4.5f, -0.6f));
        Prop& boxB = scene.place("empLaserBoxB", {}, wall.moved(-7, 0, 0));
        buildLightBox(boxB, machine, 'b', "bl", L::SlowBoxes);
        boxB.place("rbb", {}, {}).untouchable();
        Prop& boxC = scene.place("empLaserBoxC", {}, wall.moved(7, 0, 0));
        buildLightBox(boxC, machine, 'c', "cl", L::SlowBoxes);
        boxC.place("lbb", {}, {}).untouchable();
        scene.decorate(answerPlaque(L::bCorrectMask, 0), wall.moved(-7, 7.4f, -0.3f));
        scene.decorate(answerPlaque(L::cCorrectMask, 0), wall.moved(7, 7.4f, -0.3f));
        // Frames of the vanes that stay still.
        for (int i = 0; i < 9; ++i) {
            const Vec2 cell = gridCell(i, 3, 3, {2.6f, 2.6f});
            scene
                .place(numbered("fbl", i + 1), ring(1.1f, 1.3f, 0.2f, theme().trim, 12),
                       wall.moved(-7 + cell.x, cell.y - 0.3f, -0.2f))
                .untouchable();
            scene
                .place(numbered("fcl", i + 1), ring(1.1f, 1.3f, 0.2f, theme().trim, 12),
                       wall.moved(7 + cell.x, cell.y - 0.3f, -0.2f))
                .untouchable();
        }
        // The two niches of the lock keys below the boxes, under their lids. A key lies flat in its niche, as it will
        // in its slot, and its lid stands proud of it, so that nothing of it shows or can be reached until the lid
        // lifts.
        for (int k = 0; k < 2; ++k) {
            const Spot niche = wall.moved(-2.8f + 5.6f * float(k), -7.6f, -0.5f);
            scene.decorate(box({4.4f, 4.4f, 0.4f}, theme().panel, 0.1f), niche.moved(0, 0, 0.4f));
            scene
                .place(k == 0 ? "item_keyPickup1" : "item_keyPickup2", props::key(polygon(4, 0.8f)),
                       niche.moved(0, 0, -0.3f))
                .from(machine)
                .untouchable()
                .touch({1.8f, 1.8f, 0.8f})
                .item(L::itemKinds[k == 0 ? L::Items::Key1 : L::Items::Key2])
                .orient(Vec3::forward, Vec3::forward);
            scene
                .place(k == 0 ? "lidMachineOne" : "lidMachineTwo", box({4.8f, 4.8f, 0.6f}, theme().trim, 0.15f),
                       niche.moved(0, 0, -1.9f))
                .from(machine)
                .touch()
                // Down into the floor, and not up over the lamps of the boxes beside them.
                .glides({0, -5.2f, 0});
        }
    }

    // The lock in the far wall: two keys in their slots and a lever under its lid, and the chest of the portal key.
    {
        const Spot panel = ahead(17, 12, Hall2End - 0.2f);
        scene.decorate(plate(10, 12, 0.4f, Color::hex(0x3a3440), 0.2f) +
                           box({11, 13, 0.6f}, theme().trim, 0.2f).at(0, 0, 0.4f),
                       panel);
        // Two lamps light the lock, the only bright thing on this wall.
        for (float x : {-7.5f, 7.5f})
            scene.decorate(buildings::lantern(Lamplight).scaled(1.2f), panel.moved(x, 2, -0.6f));
        View& lock = scene.place("Plane09", {}, panel).untouchable().closeUp("camSecondRoomFrontLock", {11, 13}, {});
        room.zoomArea("secondRoomFrontLockZoom", panel.moved(0, 0, -1), {10, 12, 2});
        const float keyTravel = scene["Plane09"].fingerTravel(0.2f, {});
        Prop& keys = scene.place("keyPlacedParent", {}, panel.moved(0, 3, -0.3f));
        for (int k = 0; k < 2; ++k) {
            const float x = -2 + 4 * float(k);
            // Each key runs down a pale stone track that stands proud of the dark panel, so that its groove and
            // stops read from the hall.
            keys.decorate(plate(1.8f, keyTravel + 1.6f, 0.12f, theme().stone, 0.05f).at(x, -keyTravel / 2, -0.12f) +
                          props::groove({0, -keyTravel}, 3).at(x, 0, -0.26f));
            // The stops are carved with what they open: the door's arch at the middle, the chest's padlock at the
            // end, the padlock a little above its stop, where the lever's lid does not hide it once it has dropped.
            keys.decorate(doorSign(glow(Lamplight, 1)).scaled(1.3f).at(x + 1.5f, -keyTravel / 2, -0.2f) +
                          glyphs::padlock(glow(Lamplight, 1)).scaled(1.1f).at(x + 1.5f, 0.9f - keyTravel, -0.2f));
            // A slot is touched a fingertip round it, save over it, where the lever's grip stands close above.
            // It is a socket cut to the key's shape, a hollow with the ring of its gem, so that the key is seen to go
            // in it.
            keys.place(numbered("key", k + 1) + "PlaceArea",
                       box({1.8f, 1.8f, 0.4f}, Accent, 0.1f) +
                           plate(polygon(4, 0.85f), 0.06f, theme().panel, 0.02f).at(0, 0, -0.2f) +
                           ring(0.36f, 0.48f, 0.04f, glow(theme().crystal, 0.8f), 6).at(0, 0, -0.24f),
                       {x, 0, -0.2f})
                .from(lock)
                .touch({2.6f, 2.2f, 0.6f}, {0, -0.2f, 0});
            // A key is touched where it is drawn, so that it takes no touches on the lever's row above it.
            keys.place(numbered("keyPlaced", k + 1), props::key(polygon(4, 0.8f)), {x, 0, -0.5f})
                .from(lock)
                .untouchable()
                .touchShape()
                .slides({0, -keyTravel, 0});
        }
        // The lever's row runs over the tops of the keys' tracks, so that the keys run down clear of it, and its grip
        // stands a little above the keys' slots, so that neither is seen over the other's touch. Its lid drops to
        // the foot of the lock, below the keys' last stop, so that keys pulled down to the padlock stay in sight.
        constexpr float LeverRow = 4.9f;
        const float leverTravel = scene["Plane09"].fingerTravel(0.4f, {}, Vec3::right);
        // The grip is touched a fingertip round it, save under it, where the keys' slots stand close below.
        const Model lever = props::handle({-leverTravel, 0}, {1.4f, 1.4f});
        const Bounds grip = lever.shape.bounds();
        scene.place("lever3", lever, panel.moved(leverTravel / 2, LeverRow, -0.5f))
            .from(lock)
            .untouchable()
            .touch(grip.size() + Vec3{0.4f, 0.2f, 0.4f}, grip.center() + Vec3{0, 0.1f, 0})
            .slides({-leverTravel, 0, 0});
        // The lever's track ends at the padlock of the chest, like the keys' slots, to say where it must be pulled.
        scene.decorate(
            plate(leverTravel + 2.2f, 1.8f, 0.12f, theme().stone, 0.05f).at(0, LeverRow, -0.42f) +
                props::groove({-leverTravel, 0}, 3).at(leverTravel / 2, LeverRow, -0.56f) +
                glyphs::padlock(glow(Lamplight, 1)).scaled(1.1f).at(-leverTravel / 2 - 1.7f, LeverRow, -0.5f),
            panel);
        // Its lid bears the lamps of box A's third answer, which let it down, beside the builders' padlock.
        const float lidWidth = leverTravel + 3;
        std::vector<float> third(L::a3CorrectMask.begin(), L::a3CorrectMask.end());
        scene
            .place("lidMachineThree",
                   box({lidWidth, 2.4f, 0.6f}, theme().trim, 0.15f) +
                       clues::pattern(3, 3, third, glow(Lamplight, 1)).scaled(0.6f).at(-lidWidth / 4, 0, -0.35f) +
                       glyphs::tally(3, theme().ink).scaled(0.7f).at(0, 0, -0.35f) +
                       glyphs::padlock(theme().ink).scaled(1).at(lidWidth / 4, 0, -0.35f),
                   panel.moved(0, LeverRow, -1.8f))
            .from(lock)
            // Where it is drawn, so that its box's corners take no touches on the slots and keys seen past its
            // bevelled edge.
            .touchShape()
            .glides({0, -(LeverRow - (3 - keyTravel - 1 - 1.2f)), 0});
        const Spot chest = ahead(17, 0, Hall2End - 3);
        // The chest stands against the wall under the lock; the portal key hangs upright in its face, behind a front
        // that drops towards the hall when the lock has been worked through.
        scene.decorate(block({7, 5, 4}, theme().stone) + block({7.6f, 0.5f, 4.6f}, theme().trim).at(0, 5, 0), chest);
        scene.decorate(box({5.4f, 4.4f, 0.3f}, theme().panel, 0.1f), chest.moved(0, 2.6f, -2.1f));
        scene.place("item_chestKeyPickup", props::portalKey(), chest.moved(0, 2.6f, -2.6f))
            .from(room)
            .untouchable()
            .touchShape()
            .item(L::itemKinds[L::Items::Key]);
        // The chest's front bears the padlock of the lock's last stop, and the doorway the arch of its middle one.
        scene
            .place("keyPickUpLid",
                   box({6, 4.8f, 0.6f}, theme().trim, 0.15f) +
                       glyphs::padlock(glow(Lamplight, 1)).scaled(2.2f).at(0, 0, -0.32f),
                   chest.moved(0, 2.6f, -3.8f))
            .from(room)
            .touch()
            .swings(-100, Vec3::right, {0, -2.4f, 0});
        scene.via("camActionKey", in(10, 14, Hall2End - 24), in(17, 6, Hall2End));
        scene.via("camActionSecondRoomFrontLock", in(0, 16, Hall2End - 30), in(0, 10, Hall2End));
    }

    scene.decorate(disc(2.2f, 0.3f, theme().panel, 20) + ring(2.2f, 2.7f, 0.4f, theme().trim, 20) +
                       doorSign(glow(Lamplight, 1)).scaled(2.6f).at(0, 0, -0.32f),
                   ahead(0, 27, Hall2End - 0.2f));
    // Two pairs of leaves close the way to the third hall.
    Prop& outer = scene.place("empDoorLeft", {}, ahead(0, 0, Hall2End + 1));
    outer.place("door1Left", props::door(7, 20), {-3.5f, 0, 0}).glides({-7, 0, 0});
    outer.place("door1Right", props::door(7, 20), {3.5f, 0, 0}).glides({7, 0, 0});
    Prop& inner = scene.place("empDoorRight", {}, ahead(0, 0, Hall2End + 5));
    inner.place("door2Left", props::door(7, 20), {-3.5f, 0, 0}).glides({-7, 0, 0});
    inner.place("door2Right", props::door(7, 20), {3.5f, 0, 0}).glides({7, 0, 0});
    scene.via("camActionSecondRoomDoor", in(0, 14, Hall2End - 30), in(0, 10, Hall2End));
    room.zoomArea("thirdRoomZoom", ahead(0, 10, Hall2End), {14, 20, 3});

    scene.decorate(props::pedestal(3, 1.6f), ahead(-10, 0, 96));
    scene.place("note2", props::note(), ahead(-10, 3.2f, 96).tilted(70)).from(room);
    props::pot(scene, "pot6", ahead(-26, 0, 66)).from(room);
    props::pot(scene, "pot7", ahead(26, 0, 106)).from(room);
    (void)enter;
}

// The third hall

void buildBigBoards(Scene& scene, const View& leftBall, const View& rightBall) {
    // The left ball's board: its switch opens the three shutters.
    {
        Prop& group = scene.place("empBigBallLeftBoard", {}, leftWall(-Hall3Half + 0.1f, BigBoardY, BigBoardZ));
        boardFace(group, "leftBoardCutter", "leftBoardCutterVisual", {18, 11});
        whatItOpens(group, {18, 11}, liftSign, bigLeftSolved);
        group.place("bigBallLeftBoard", {}, {}).untouchable();
        onBoard(group, leftBall, bigLeftSolved, "bigBallBoardLeftPassLockSwitch1", switchModel(StarSign), {-6, 3},
                switchLight(), SwitchFace, 1.6f);
        const Vec2 places[] = {{-6, -3}, {0, -3}, {0, 3}, {6, 3}};
        for (int i = 0; i < 4; ++i)
            onBoard(group, leftBall, bigLeftSolved, numbered("bigBallBoardLeftPass", i + 1), targetModel(i + 1),
                    places[i], targetLight(), TargetFace, 1.1f);
        // Each slides away from the way that the beam comes to it by.
        const float ways[] = {-1, 1, 1};
        for (int i = 0; i < 3; ++i)
            shutter(group, leftBall, bigLeftSolved, numbered("bigBallBoardLeftPassLock", i + 1), places[i + 1],
                    coversTarget(i + 2), "bigBallBoardLeftPassLockSwitch1", StarSign, ways[i]);
    }
    // The right ball's: three shutters turn over its last targets for good, each in its own time.
    {
        Prop& group = scene.place("empBigBallRightBoard", {}, rightWall(Hall3Half - 0.1f, BigBoardY, BigBoardZ));
        boardFace(group, "rightBoardCutter", "rightBoardCutterVisua", {20, 11});
        whatItOpens(group, {20, 11}, liftSign, bigRightSolved);
        group.place("bigBallRightBoard", {}, {}).untouchable();
        const Vec2 places[] = {{-7.5f, 2}, {-2.5f, 2}, {2.5f, 2}, {7.5f, 2}};
        for (int i = 0; i < 4; ++i)
            onBoard(group, rightBall, bigRightSolved, numbered("bigBallBoardRightPass", i + 1), targetModel(i + 1),
                    places[i], targetLight(), TargetFace, 1.1f);
        for (int i = 0; i < 3; ++i)
            turningShutter(group, rightBall, numbered("bigBallBoardRightPassLock", i + 1), places[i + 1],
                           L::shutterLag[std::size_t(i)], i);
    }
}

void buildFarWall(Scene& scene, View& hall, const View& leftBall, const View& rightBall) {
    // The far boards are seen from the balls across the whole hall: their parts stand wider apart and are larger than
    // those of the side boards, so that they look as large from there. They stand in two rows, each part in the other
    // row from the one before it in the order that the beams take them, so that a beam going from one to the next
    // crosses no other on its way.
    constexpr float Far = 1.75f, FarTarget = 1.35f, FarSwitch = 1.3f, FarShutter = 1.55f, Row = 1.8f;
    constexpr Vec2 FarBoard{14, 7};
    // The right front board: its switches open the left board's shutters.
    {
        Prop& group = scene.place("empRightFrontBoard", {}, ahead(16, 22, Hall3End - 0.1f));
        boardFace(group, "rightFrontBoardCutter", "rightFrontBoardCutterVisual", FarBoard);
        // Both front boards together lift the middle cover: each sign burns once its own board is done.
        whatItOpens(group, FarBoard, liftSign, rightFrontSolved);
        group.place("rightFrontBoard", {}, {}).untouchable();
        onBoard(group, rightBall, rightFrontSolved, "rightFrontBoardPass1", targetModel(1, FarTarget), {-Far * 3, -Row},
                targetLight(FarTarget), TargetFace, FarTarget);
        onBoard(group, rightBall, rightFrontSolved, "rightFrontBoardPassLockSwitch1", switchModel(DropSign, FarSwitch),
                {-Far, Row}, switchLight(FarSwitch), SwitchFace, FarSwitch * 1.45f);
        onBoard(group, rightBall, rightFrontSolved, "rightFrontBoardPassLockSwitch2",
                switchModel(CrescentSign, FarSwitch), {Far, -Row}, switchLight(FarSwitch), SwitchFace,
                FarSwitch * 1.45f);
        onBoard(group, rightBall, rightFrontSolved, "rightFrontBoardPass2", targetModel(2, FarTarget), {Far * 3, Row},
                targetLight(FarTarget), TargetFace, FarTarget);
        shutter(group, rightBall, rightFrontSolved, "rightFrontBoardPassLock1", {-Far, Row}, coversSwitch(),
                "LeftFrontBoardPassLockSwitch1", PlusSign, 1, FarShutter);
        shutter(group, rightBall, rightFrontSolved, "rightFrontBoardPassLock2", {Far * 3, Row}, coversTarget(2),
                "LeftFrontBoardPassLockSwitch2", TriangleSign, 1, FarShutter);
    }
    {
        Prop& group = scene.place("empLeftFrontBoard", {}, ahead(-16, 22, Hall3End - 0.1f));
        boardFace(group, "leftFrontBoardCutter", "leftFrontBoardCutterVisual", FarBoard);
        whatItOpens(group, FarBoard, liftSign, leftFrontSolved, -1);
        group.place("leftFrontBoard", {}, {}).untouchable();
        onBoard(group, leftBall, leftFrontSolved, "LeftFrontBoardPassLockSwitch1", switchModel(PlusSign, FarSwitch),
                {-Far * 3, Row}, switchLight(FarSwitch), SwitchFace, FarSwitch * 1.45f);
        group.place("LeftFrontBoardPassStart", disc(0.4f, 0.2f, theme().ink, 8), {-Far * 3, -Row - 0.6f, -0.3f})
            .untouchable();
        // The lamp at the board's first corner burns once the board is done, as its sign does, and not before.
        Prop& started = group
                            .place("LeftFrontBoardPassStartActive", disc(0.4f, 0.2f, glow(Lamplight, 1), 8),
                                   {-Far * 3, -Row - 0.6f, -0.35f})
                            .untouchable();
        showWhile(started, leftFrontSolved);
        onBoard(group, leftBall, leftFrontSolved, "leftFrontBoardPass1", targetModel(1, FarTarget), {-Far, -Row},
                targetLight(FarTarget), TargetFace, FarTarget);
        onBoard(group, leftBall, leftFrontSolved, "LeftFrontBoardPassLockSwitch2", switchModel(TriangleSign, FarSwitch),
                {Far, Row}, switchLight(FarSwitch), SwitchFace, FarSwitch * 1.45f);
        onBoard(group, leftBall, leftFrontSolved, "leftFrontBoardPass2", targetModel(2, FarTarget), {Far * 3, -Row},
                targetLight(FarTarget), TargetFace, FarTarget);
        shutter(group, leftBall, leftFrontSolved, "LeftFrontBoardPassLock1", {-Far, -Row}, coversTarget(1),
                "rightFrontBoardPassLockSwitch1", DropSign, -1, FarShutter);
        shutter(group, leftBall, leftFrontSolved, "LeftFrontBoardPassLock2", {Far, Row}, coversSwitch(),
                "rightFrontBoardPassLockSwitch2", CrescentSign, 1, FarShutter);
        shutter(group, leftBall, leftFrontSolved, "LeftFrontBoardPassLock3", {Far * 3, -Row}, coversTarget(2),
                "LeftFrontBoardPassLockSwitch2", TriangleSign, 1, FarShutter);
    }
    // The covers that the big boards and then both front boards lift. Each stands higher than the shutters of its
    // board reach when they open upwards, so that no shutter shows over a closed cover.
    const auto cover = [&](std::string_view group, std::string_view name, float x, float width) {
        scene.place(group, {}, ahead(x, 22, Hall3End - 2.2f))
            .place(name, block({width, 12.5f, 1.6f}, theme().stone) + episode1::meanderBand(width - 2).at(0, 8, -0.85f),
                   {0, -5, 0})
            .touch()
            .from({})
            .glides({0, 14, 0});
    };
    cover("empRightFrontBoardCover", "rightFrontBoardCover", 16, 16);
    cover("empLeftFrontBoardCover", "leftFrontBoardCover", -16, 16);

    // The end box, with the two eyes in its face; it sinks into the floor and opens the way to the portal.
    Prop& end = scene.place("empLaserPuzzleEnd", {}, ahead(0, 0, Hall3End - 0.5f));
    end.glides({0, -30, 0});
    end.place("endPuzzle", block({14, 30, 3}, theme().stone), {0, 0, 1.5f}).untouchable();
    end.place("centerFrontBoard", plate(12, 8, 0.3f, theme().panel, 0.1f), {0, 24, -0.2f}).untouchable();
    for (float side : {-1.0f, 1.0f}) {
        const bool right = side > 0;
        Prop& receiver =
            end.place(right ? "empLaserReciverRight" : "empLaserReciverLeft", {}, {side * 3.2f, 24, -0.4f});
        const std::string_view eye = right ? "laserTargetRightEye" : "laserTargetLeftEye";
        Prop& lens = receiver.place(eye, disc(1.2f, 0.4f, shining(episode1::Glaze), 16), {0, 0, -0.3f});
        lens.touchShape().from({});
        burnsWhenLit(lens, eye, disc(1, 0.01f, glow(Lamplight, 2.5f), 16), -0.41f);
        receiver.place(right ? "laserTargetRight" : "laserTargetLeft", ring(1.2f, 1.8f, 0.5f, Accent, 20), {})
            .untouchable();
        receiver
            .place(right ? "laserThingRightSup" : "laserThingLeftSup",
                   rod({0, -1.8f, 0.2f}, {0, -4, 0.2f}, 0.3f, theme().metal), {})
            .untouchable();
        if (right) receiver.place("laserThingRight", {}, {}).untouchable();
    }
    end.decorate(glyphs::pips(2, theme().ink).scaled(1.4f).at(0, 27.6f, -0.3f));
    // Behind the end box the wall over the doorway stops the beams, and where the eyes stood two sockets burn once the
    // box has sunk, so that the beams that lit the eyes end on them and not in the chamber beyond.
    stopsBeams(scene, "hall3OverTheDoor", in(0, 32, Hall3End + 2), {Hall3Half * 2, 24, 4});
    for (float side : {-1.0f, 1.0f}) {
        const Spot socket = ahead(side * 3.2f, 24, Hall3End - 0.05f);
        scene.decorate(ring(1.2f, 1.8f, 0.3f, theme().trim, 20) + disc(1.2f, 0.2f, theme().panel, 16), socket);
        showWhile(scene
                      .attach(side < 0 ? "leftSocketLit" : "rightSocketLit", disc(1, 0.05f, glow(Lamplight, 2.5f), 16),
                              socket.moved(0, 0, -0.15f))
                      .castsNoShadow(),
                  [] { return L::wasStamped(L::empLaserPuzzleEnd); });
    }
    scene.place("empMiddleBoardCover", {}, ahead(0, 24, Hall3End - 2.2f))
        .place("middleBoardCover", block({12, 8, 1.6f}, theme().stone) + episode1::meanderBand(10).at(0, 3, -0.85f),
               {0, -4, 0})
        .touch()
        .from({})
        .glides({0, 12, 0});
    scene.via("camActionLeftCover", in(-6, 18, Hall3End - 40), in(-16, 20, Hall3End));
    scene.via("camActionRightCover", in(6, 18, Hall3End - 40), in(16, 20, Hall3End));
    scene.via("camActionThirdRoomCenterCover", in(0, 14, Hall3End - 30), in(0, 12, Hall3End));
    scene.via("camActionMiddleCover", in(0, 16, Hall3End - 44), in(0, 22, Hall3End));
    hall.zoomArea("portalEndZoom", ahead(0, 10, Hall3End - 1), {14, 20, 3});
}

void buildHall3(Scene& scene) {
    // The end box fills the far doorway, and a gateway's lintel would stand before the eyes in its face.
    buildHall(scene, "hall3", Hall2End + 8, Hall3End, Hall3Half, Hall3High, 14, 3, BigBoardZ, BigBoardZ, false);
    // Past both pairs of leaves, so that the way in shows the hall and not the doors.
    scene.via("thirdRoomZoom", 0, in(0, 12, Hall2End + 10), in(0, 12, Hall3End));
    View& hall = scene.view("camThirdRoom", in(0, 0, Hall2End + 14), in(0, 14, Hall3End));
    const View& leftBall =
        buildBall(scene, hall, "bigBallLeft", "bigBallLaserLeft", "camBigBallLeft", "bigBallLeftZoom",
                  in(-14, BigBallY, 160), in(-Hall3Half, BigBoardY, BigBoardZ), 2.6f);
    const View& rightBall =
        buildBall(scene, hall, "bigBallRight", "bigBallLaserRight", "camBigBallRight", "bigBallRightZoom",
                  in(14, BigBallY, 160), in(Hall3Half, BigBoardY, BigBoardZ), 2.6f);
    scene.via("camActionBigBallRight", in(24, 16, 140), in(14, BigBallY, 160));
    buildBigBoards(scene, leftBall, rightBall);
    buildFarWall(scene, hall, leftBall, rightBall);
    // Lamps on the far wall light the boards and the covers from below, low enough that the balls see the boards
    // over them, and crystal grows in its corners.
    for (float x : {-30.0f, -6.0f, 6.0f, 30.0f})
        scene.decorate(buildings::lantern(Lamplight).scaled(1.4f), ahead(x, 9, Hall3End - 0.8f));
    for (float x : {-35.0f, 35.0f})
        scene.decorate(nature::crystalPile(int(x) + 40), ahead(x, 0, Hall3End - 4).yawed(x));
    scene.place("Roundcube", nature::boulders(2), ahead(-30, 0, 190)).untouchable();
    // The view of the hall does not turn: its pots stand where it sees them, clear of the balls.
    props::pot(scene, "pot8", ahead(-9, 0, 184)).from(hall);
    props::pot(scene, "pot27", ahead(10, 0, 190)).from(hall);
}

/// The portal stands in a chamber behind the end box, and daylight comes in through the mouth beyond it.
void buildPortal(Scene& scene) {
    buildHall(scene, "portalHall", Hall3End + 4, PortalZ + 16, 20, 30, 40, 4);
    View& view = scene.view("camPortal", in(0, 0, Hall3End + 8), in(0, 10, PortalZ));
    episode1::PortalParts parts;
    parts.placedKey = "chestKeyPlaced";
    episode1::portalRing(view, ahead(0, 0, PortalZ), parts);
    // Beyond the mouth the road goes on in sunlight: a sunlit shelf of ground, junipers on it, mesas far away.
    scene.place("Cube", block({400, 4, 400}, glow(Color::hex(0xd9b98a), 0.9f)).at(0, -4), ahead(0, 0, PortalZ + 220))
        .untouchable();
    scene.place("Plane", buildings::paving(36, 40, Color::hex(0x9c8468)), ahead(0, 0.02f, PortalZ + 40)).untouchable();
    for (int i = 0; i < 5; ++i) {
        const float x = -36 + 18 * float(i) + 5 * float(i % 2), z = PortalZ + 50 + 14 * float((i * 3) % 4);
        scene.decorate(episode1::juniper(i + 2), ahead(x, 0, z));
    }
    scene.decorate(episode1::butte(60, 70, 3), ahead(-70, 0, PortalZ + 260));
    scene.decorate(episode1::butte(80, 90, 5), ahead(90, 0, PortalZ + 320));
}

/// The face of the mountain at the valley's end, with the builders' gate cut into it: a paved way leads up to the
/// door between two tall lamps, banners hang either side, and junipers grow at the foot of the rock.
void buildCliffFront(Scene& scene) {
    // The gate stands in a recess of the face, whose front hides the ends of the first hall.
    constexpr float Top = 170, Side = 200, Opening = 10.4f, Lintel = 22.4f, Face = GateZ - 4.6f;
    for (float way : {-1.0f, 1.0f})
        scene.decorate(episode1::gorgeWall(Side, Top, 18 + int(way)), ahead(way * (Opening + Side / 2), Top, Face));
    scene.decorate(episode1::gorgeWall(Opening * 2 + 1, Top - Lintel, 20), ahead(0, Top, Face));
    scene.decorate(buildings::paving(14, 36, theme().path), ahead(0, 0, GateZ - 20));
    scene.decorate(episode1::terraceSteps(18, 1.2f, 3), ahead(0, 0, Face - 1.5f));
    for (float way : {-1.0f, 1.0f}) {
        const float x = way * 13;
        scene.decorate(buildings::lamp(16, Lamplight), ahead(x, 0, GateZ - 7));
        scene.decorate(episode1::banner(4, 16), ahead(way * 13, 40, Face - 0.1f));
        scene.decorate(episode1::juniper(3 + int(way)), ahead(way * 30, 0, GateZ - 10));
    }
    scene.decorate(episode1::stele(5, 8), ahead(-22, 0, GateZ - 18).yawed(20));
    scene.decorate(nature::crystalPile(18).scaled(0.7f), ahead(22, 0, GateZ - 4));
}

} // namespace

template <>
void buildLevelScene<18>() {
    Scene scene(18, L::bindings, L::zooms, hallTheme);
    valleyFront.apply();
    // The valley floor before the cliff, and the scrub along its foot.
    scene.decorate(block({220, 4, 120}, theme().ground).at(0, -4), ahead(0, 0, -60));
    scene.decorate(nature::agave(2).at(-20, 0, 0) + nature::agave(4).at(24, 0, 6) + nature::boulders(5).at(-34, 0, 10),
                   ahead(0, 0, -30));
    episode1::sky(scene, south, 18);
    buildCliffFront(scene);
    View& start = scene.view("camMain", in(0, 0, -40), in(0, 12, GateZ));
    scene.decorate(episode1::gateway(14, 18), ahead(0, 0, GateZ));
    hallTheme.apply();
    buildHall1(scene, start);
    buildHall2(scene, start);
    buildHall3(scene);
    buildPortal(scene);
    // Each hall is wider than the one before it: the rock closes the seams where they meet, round the doorways.
    fillSeam(scene, {Hall1Half, Hall2Half + 4}, {0, Hall2High + 3}, {Hall1End, Hall1End + 4});
    fillSeam(scene, {Hall2Half, Hall3Half + 4}, {0, Hall3High + 3}, {Hall2End, Hall2End + 4});
    fillSeam(scene, {7, Hall3Half + 4}, {0, Hall3High + 3}, {Hall2End + 4, Hall2End + 8});
    fillSeam(scene, {0, 7}, {20, Hall3High + 3}, {Hall2End + 4, Hall2End + 8});
    scene.finish();
}

} // namespace tolvane
