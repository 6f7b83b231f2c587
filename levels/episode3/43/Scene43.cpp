#include "engine/math/Random.h"
#include "levels/episode3/43/Level43.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <algorithm>

// A frozen bay under three temples. On its near shore stand three holders of slate, each with a socket cut to a shape:
// a triangle, a square and a pentagon. A shape set in opens its holder's door, and the lever behind it raises four
// blocks of ice out of the bay, a way across to one temple. The middle temple and the one on the terrace to the left
// keep boards of shapes behind their gates; the one on the right keeps the portal. Between the holders a cairn of
// slate bears three upright levers cut in its face.
namespace tolvane {
namespace {

using namespace solids;
using L = Level43;
using Mark = Level43::GridMark;

/// A morning of sea fog over the bay: the sun a pale disc low on the right, the far shore and its temples grey in the
/// haze, the light soft and without hard shadows.
Theme seaFog() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x7d94a8);
    colors.horizon = Color::hex(0xdde4e6);
    colors.sun = {0.62f, 0.6f, 0.56f};
    colors.sunDirection = {0.6f, 0.22f, 0.77f};
    colors.skyLight = {0.66f, 0.71f, 0.76f};
    colors.groundLight = {0.6f, 0.64f, 0.68f};
    colors.fogDensity = 0.0052f;
    colors.clouds = 0.55f;
    return colors;
}

/// Where the player comes down to the shore, and where the bay lies.
constexpr float MainZ = -30, ShoreZ = 38, FarShoreZ = 84, BayLevel = -5;
/// The three temples: the middle one, the one on the terrace to the left and the portal's to the right, each with its
/// gate's foot at its z.
constexpr Vec3 Temple1{0, 0, 114}, Temple2{-86, 8, 140}, Temple3{86, 0, 114};
/// A temple's hall is this wide and deep behind its gate; its side rooms reach this far beyond its walls.
constexpr float HallWidth = 36, HallDepth = 40, RoomWidth = 16, GateWidth = 12, GateHeight = 16;
/// The sanctuaries are built large, to stand out over the walls from the near shore across the bay, and stand this far
/// behind their gates, clear of the halls' back walls.
constexpr float SanctuaryScale = 1.5f, SanctuaryZ = HallDepth + 28;

/// The holders on the near shore, the triangle's in the middle, the square's on the left and the pentagon's on the
/// right, in line with the temples they lead to.
constexpr Vec3 Holder1{0, 0, 28}, Holder2{-30, 0, 25}, Holder3{30, 0, 25};

Shape tShape(Paint paint) {
    return box({1, 0.26f, glyphs::Depth}, paint, 0).at(0, 0.37f) +
           box({0.26f, 0.9f, glyphs::Depth}, paint, 0).at(0, -0.08f);
}

/// The sign of a shape: a ring, a triangle, three fingers and a T.
Shape sign(Mark mark, Paint paint) {
    switch (mark) {
    case Mark::Circle: return glyphs::hollowDot(paint);
    case Mark::Triangle: return glyphs::triangle(paint);
    case Mark::Fingers: return glyphs::symbol(15, paint);
    case Mark::T: return tShape(paint);
    default: return {};
    }
}

/// A lever in a slot that leans from left to right as its value rises, upright half way, keeping up with the finger
/// as `view` sees it.
Prop& rockerLever(Place& on, const View& view, std::string_view name, const Spot& pivot, float arm, float gain) {
    const float swing = std::min(1.3f * view.fingerSwing(gain, arm, view.local(on.world(pivot))), 130.0f);
    Prop& lever = on.place(name, props::leverArm(arm) + props::leverGrip().at(0, arm),
                           pivot.turned(Quat::angleAxis(-swing / 2, towardsViewer)));
    lever.swings(swing, towardsViewer).touch({3, arm * 1.3f, 3}, {0, arm * 0.6f, 0}).from(view);
    return lever;
}

/// A shape board on `base`, whose face looks at the viewer: the marked cells, the shapes on their starting cells, the
/// spots of the cells and the buttons round the edges, each with an arrow the way it pushes its line.
void shapeBoard(Prop& base, int number, float pitch) {
    const L::Board& rules = L::boards[std::size_t(number - 1)];
    const std::string prefix = "p" + std::to_string(number);
    Scene& scene = base.scene();
    const auto cell = [&](float x, float y) {
        return Vec3{(x - float(rules.columns - 1) / 2) * pitch, (float(rules.rows - 1) / 2 - y) * pitch, 0};
    };
    const Vec2 size{pitch * float(rules.columns + 2) + 0.6f, pitch * float(rules.rows + 2) + 0.6f};
    base.decorate(props::panel(size).at(0, 0, 0.5f));
    base.decorate(rim(rectangle(pitch * float(rules.columns) + 0.3f, pitch * float(rules.rows) + 0.3f), 0.15f, 0.1f,
                      episode3::Verdigris)
                      .at(0, 0, -0.05f));
    for (int y = 0; y < rules.rows; ++y)
        for (int x = 0; x < rules.columns; ++x) {
            const Vec3 at = cell(float(x), float(y));
            const Mark mark = rules.at(x, y);
            base.decorate(plate(pitch - 0.15f, pitch - 0.15f, 0.05f, theme().trim.shaded(1.15f), 0.02f).at(at));
            if (mark == Mark::Wall)
                base.decorate(
                    box({pitch - 0.2f, pitch - 0.2f, 0.9f}, theme().stone, 0.12f).at(at + Vec3{0, 0, -0.45f}));
            else if (mark != Mark::Empty)
                base.decorate(sign(mark, episode3::Verdigris).scaled(pitch * 0.6f).at(at + Vec3{0, 0, -0.06f}));
            base.place(numbered("empP" + std::to_string(number) + "spot", y * rules.columns + x + 1), {},
                       at + Vec3{0, 0, -0.35f})
                .untouchable();
        }
    for (const L::ShapeStart& start : rules.shapes) {
        const Shape piece =
            box({pitch - 0.35f, pitch - 0.35f, 0.5f}, episode3::Ice.shaded(0.92f), 0.12f).at(0, 0, 0.1f) +
            rim(rectangle(pitch - 0.45f, pitch - 0.45f), 0.08f, 0.06f, episode3::Brass).at(0, 0, -0.18f) +
            sign(start.mark, theme().panel).scaled(pitch * 0.55f).at(0, 0, -0.2f);
        // A knock goes along the shape's up axis for the top and its right axis for the left: they point to the top
        // row and the first column.
        base.place(scene.pathOf(start.piece), piece, cell(float(start.x), float(start.y)) + Vec3{0, 0, -0.35f})
            .orient(Vec3::right, Vec3::left, Vec3::up, Vec3::up)
            .untouchable();
    }
    const float radius = pitch * 0.32f;
    // A button's value runs from 0 to 1 at each press, so it dips in and comes back out on the way.
    const auto button = [&](std::string_view edge, int line, Vec3 at, float arrowRoll) {
        base.decorate(props::buttonFrame(radius).at(at));
        base.place(numbered(prefix + "b" + std::string(edge), line + 1),
                   props::button(radius, glyphs::arrow(theme().panel).rolled(arrowRoll).scaled(radius)), at)
            .moves([](float value) { return Spot(0, 0, 0.3f * maths::sin(radians(180 * value))); });
    };
    for (int x = 0; x < rules.columns; ++x) {
        button("Top", x, cell(float(x), -1), 0);
        button("Bot", x, cell(float(x), float(rules.rows)), 180);
    }
    for (int y = 0; y < rules.rows; ++y) {
        button("Left", y, cell(-1, float(y)), 270);
        button("Right", y, cell(float(rules.columns), float(y)), 90);
    }
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 60}, 300, 43);
    // The bay runs across the whole view, with its far shore under the temples.
    land.chasm({{-500, BayLevel - 14, (ShoreZ + FarShoreZ) / 2},
                {0, BayLevel - 14, (ShoreZ + FarShoreZ) / 2},
                {500, BayLevel - 14, (ShoreZ + FarShoreZ) / 2}},
               FarShoreZ - ShoreZ);
    land.pad({0, 3, MainZ}, 34, 12).pad({0, 0, MainZ + 22}, 80, 28).pad({0, 0, 20}, 90, 24);
    land.pad({Temple1.x, 0, Temple1.z + 20}, 90, 70).pad({Temple3.x, 0, Temple3.z + 20}, 90, 70);
    land.plateau({Temple2.x, Temple2.y, Temple2.z + 20}, 62);
    // Nothing of the snowfield rises inside the temples' walls, nor round the sanctuaries behind them.
    for (const Vec3& temple : {Temple1, Temple2, Temple3}) {
        land.pad({temple.x, temple.y, temple.z + HallDepth / 2}, HallWidth + 2 * RoomWidth + 10, HallDepth + 10);
        land.pad({temple.x, temple.y, temple.z + SanctuaryZ}, 70, 64);
    }
    // The shore under the terrace lies level from the bay to the terrace's foot.
    land.pad({Temple2.x - 4, 0, (FarShoreZ + Temple2.z - 28) / 2}, 50, Temple2.z - 28 - FarShoreZ);
    land.path({{0, 0, MainZ - 40}, {0, 6, MainZ - 20}, {0, 3, MainZ}, {0, 0, 20}});
    scene.decorate(episode3::dress(land, 40));
    // The bay is frozen, with open leads of black water where the ways of ice rise.
    scene.decorate(landforms::water(1200, FarShoreZ - ShoreZ + 20), Spot(0, BayLevel, (ShoreZ + FarShoreZ) / 2));
    scene.decorate(box({1200, 0.5f, FarShoreZ - ShoreZ + 10}, glass(episode3::Ice, 0.82f), 0.2f)
                       .at(0, BayLevel + 0.1f, (ShoreZ + FarShoreZ) / 2));
    Random random{43};
    for (int i = 0; i < 16; ++i) {
        const float x = random.range(-200, 200);
        const float z = random.range(ShoreZ + 6, FarShoreZ - 6);
        const float size = random.range(5, 12);
        const float turn = random.range(0, 90);
        if (std::abs(x) < 20 || std::abs(std::abs(x) - 50) < 20) continue;
        scene.decorate(episode3::iceBlock({size, 1.6f, size * 0.7f}).yawed(turn), Spot(x, BayLevel + 0.2f, z));
    }
    episode3::sky(scene, north, 43);
    scene.emit(episode3::snowfall(90), Spot(0, 40, 40));
    ambience::birds(scene, Spot(0, 80, 150), 40, theme().ink);
}

Shape triangleStone() {
    return slab(polygon(3, 1.15f), 0.5f, theme().stone).tilted(-90) +
           plate(polygon(3, 0.7f), 0.1f, episode3::Brass).at(0, 0, -0.3f);
}
Shape squareStone() {
    return box({2, 2, 0.5f}, theme().stone, 0.1f) + plate(1.2f, 1.2f, 0.1f, episode3::Brass).at(0, 0, -0.3f);
}
Shape pentaStone() {
    return slab(polygon(5, 1.15f), 0.5f, theme().stone).tilted(-90) +
           plate(polygon(5, 0.7f), 0.1f, episode3::Brass).at(0, 0, -0.3f);
}
/// A holder of slate on the shore: the socket cut to its shape, the door under it that hides the lever, and the way of
/// ice that the lever raises across the bay to its temple.
struct HolderParts {
    std::string_view socket, placed, door, lever, hider;
};

/// The way of ice from a holder to its temple's shore: four blocks under the water that rise one after another.
void iceWay(Scene& scene, std::string_view holder, const std::array<const char*, 4>& blocks, Vec3 from, Vec3 to) {
    Prop& way = scene.place(holder, {}, Spot(from).lookingAt({to.x, from.y, to.z})).untouchable();
    const float length = distance(Vec3{from.x, 0, from.z}, Vec3{to.x, 0, to.z});
    const float step = length / 4;
    const Vec3 size{10, 9, step - 0.6f};
    for (int i = 0; i < 4; ++i) {
        Prop& block = way.place(blocks[std::size_t(i)], episode3::iceBlock(size),
                                Spot(0, BayLevel - size.y - 1, step * (float(i) + 0.5f)));
        block.glides({0, size.y + 0.6f, 0}).untouchable();
    }
    scene.decorate(box({11, 0.3f, length}, glass(episode3::GlacierBlue.shaded(0.35f), 0.9f), 0),
                   Spot(from).lookingAt({to.x, from.y, to.z}).moved(0, BayLevel + 0.25f, length / 2));
}

/// The cairn between the holders: a slab of slate bearing three upright levers cut in its face, which slides aside
/// from the third note.
void buildCairn(Scene& scene, View& main) {
    const Spot at = Spot(-10, 0, 6).facing(-16);
    scene.decorate(block({7, 1.2f, 4}, theme().trim) + episode3::drift(8, 5).scaled({1, 0.5f, 1}).at(0, 0, 2), at);
    scene.decorate(rim(rectangle(3.6f, 3.2f), 0.3f, 0.8f, theme().trim), at.moved(0, 2.9f, -1.7f));
    Shape levers = plate(4.8f, 4.4f, 0.6f, theme().stone, 0.15f);
    for (int i = 0; i < 3; ++i)
        levers += rod({0, 0, 0}, {0, 2.6f, 0}, 0.18f, episode3::Brass).at(float(i - 1) * 1.3f, -1.5f, -0.8f) +
                  disc(0.4f, 0.2f, episode3::Brass, 10).at(float(i - 1) * 1.3f, 1.2f, -0.8f) +
                  disc(0.45f, 0.2f, episode3::Verdigris, 10).at(float(i - 1) * 1.3f, -1.5f, -0.8f);
    scene.place("note3Hider", levers, at.moved(0, 3.4f, -2.2f)).slides({5.2f, 0, 0}).untouchable();
    scene.place("note3", props::note(), at.moved(0, 2.9f, -1.9f)).from(main);
    scene.via("camNote3Action", at.moved(2, 8, -16).position, at.moved(0, 3, 0).position);
    View& close = scene.view("camNote3", at.moved(0, 3, -10));
    main.zoomArea("note3Zoom", at.moved(0, 3.4f, -2.4f), {5, 4.6f, 1});
    scene["note3"].from(close);
    (void)close;
}

View& buildShore(Scene& scene) {
    scene.view("camStart", {0, 6, MainZ - 22}, {0, 10, 80});
    // The shore rises a little where the way comes down, so that the middle holder hides no part of its temple's gate.
    View& main = scene.view("camMain", {0, 3, MainZ}, {0, 11, 80});
    main.zoom("rotator1Zoom", {0, 0, 10});
    main.zoom("rotator2Zoom", {-14, 0, 6});
    main.zoom("rotator3Zoom", {14, 0, 6});
    buildCairn(scene, main);
    // A boat of the bay's fishers, laid keel up on the shore for the winter on two stones, with a page on its keel and
    // their pot of bait beside its bow.
    const Spot boat = Spot(9, 0, MainZ + 22).facing(62);
    Shape hull = taperedBlock({4.2f, 1.9f, 7.6f}, 0.5f, Color::hex(0x8a7a66), 0.2f).at(0, 0.5f) +
                 box({0.35f, 0.3f, 8.6f}, theme().wood.shaded(0.6f), 0.05f).at(0, 2.5f) +
                 box({1.4f, 0.25f, 4.6f}, episode3::Snow, 0.1f).at(0, 2.5f, 1);
    // Its strakes, and the stones that keep it off the ice.
    for (float y : {0.9f, 1.6f}) {
        const float taper = 1 - 0.5f * (y - 0.5f) / 1.9f;
        hull += box({4.2f * taper + 0.12f, 0.14f, 7.6f * taper - 0.3f}, theme().wood.shaded(0.6f), 0.03f).at(0, y);
    }
    scene.decorate(hull + taperedBlock({1.6f, 0.6f, 1.4f}, 0.7f, theme().rock).at(0, 0, -2.6f) +
                       taperedBlock({1.6f, 0.6f, 1.4f}, 0.7f, theme().rock).at(0, 0, 2.6f) +
                       episode3::drift(6, 2).scaled({1, 0.35f, 1}).at(0, 0, 3),
                   boat);
    scene.place("note1", props::note(), boat.moved(0, 2.75f, -0.6f).tilted(70)).from(main);
    props::pot(scene, "pot1", Spot(-18, 0, MainZ + 14)).from(main);
    props::pot(scene, "pot3", boat.moved(-3.4f, 0, -4.4f)).from(main);
    return main;
}

/// A holder's stele, the socket high on its face, and the slot of its lever under a door that sinks into the stone at
/// its foot.
constexpr float SteleWidth = 8.4f, SteleHeight = 10, SocketY = 8, SlotY = 3.4f, LeverPivotY = 1.2f, LeverArm = 3.8f;
constexpr float HolderViewDistance = 15;
// The door stands far enough out that neither the lever's arm nor its grip behind it shows through or under it.
const Spot SlotDoor(0, SlotY, -1.6f);
const Vec3 DoorSlide{0, -6.2f, 0};
Shape slotRim() {
    return rim(rectangle(7.2f, 5), 0.3f, 0.6f, theme().trim);
}
Shape slotDoor() {
    return plate(7, 4.8f, 0.4f, theme().stone, 0.1f) + episode3::copperBand(6.6f).at(0, 1.8f, -0.25f);
}

/// The middle holder, whose triangle lies in the snow beside it.
void buildHolder1(Scene& scene, View& main) {
    View& view =
        scene.view("camLookTemple1", {Holder1.x, 0, Holder1.z - HolderViewDistance}, {Holder1.x, 4.5f, Holder1.z});
    const Spot at = Spot(Holder1);
    scene.decorate(episode3::stele(SteleWidth, SteleHeight) + slotRim().at(0, SlotY, -0.6f), at);
    Prop& hit = scene.place("triangleHit", props::socket(polygon(3, 1.3f)), at.moved(0, SocketY, -0.85f));
    hit.from(view);
    scene.place("trianglePlaced", triangleStone(), at.moved(0, SocketY, -1.1f));
    rockerLever(hit, view, "leverTriangle", hit.local(at.moved(0, LeverPivotY, -0.9f)), LeverArm, -L::ShapeLeverGain);
    scene.place("triangleDoor", slotDoor(), at.moved(SlotDoor.position.x, SlotDoor.position.y, SlotDoor.position.z))
        .glides(DoorSlide)
        .untouchable();
    // The triangle lies on a rock in the snow to the holder's left.
    const Spot rock = at.moved(-3.6f, 0, -6).yawed(15);
    scene.decorate(taperedBlock({3.4f, 1.4f, 2.6f}, 0.8f, theme().rock) +
                       episode3::drift(4, 9).scaled({1, 0.4f, 1}).at(0.5f, 0, 1.2f),
                   rock);
    scene.place("item_Triangle", triangleStone(), rock.moved(0, 1.75f, 0).tilted(70))
        .item(L::itemKinds[L::Items::Triangle])
        .touch(0.4f)
        .from(view);
    iceWay(scene, "emptyMiddleIce", {"ice1", "ice2", "ice3", "ice4"}, {Holder1.x, 0, ShoreZ - 2},
           {Temple1.x, 0, FarShoreZ + 2});
    Prop& snow = scene.attach("T3SnowDrop", {}, Spot(Holder1.x, 20, (ShoreZ + FarShoreZ) / 2));
    snow.object().add<ParticleSystem>(episode3::snowDrop(30, 3));
    view.zoom("acrossTemple1Zoom", {Temple1.x, 0, FarShoreZ + 4});
    (void)main;
}

/// The left holder, for the square that the middle temple keeps.
void buildHolder2(Scene& scene) {
    const Spot at = Spot(Holder2).facing(-20);
    View& view =
        scene.view("camLookTemple2", at.moved(0, 0, -HolderViewDistance).position, at.moved(0, 4.5f, 0).position);
    Prop& base =
        scene.place("squareBase", episode3::stele(SteleWidth, SteleHeight) + slotRim().at(0, SlotY, -0.6f), at);
    base.untouchable();
    Prop& hit = scene.place("squareHit", props::socket(rectangle(2.2f, 2.2f)), at.moved(0, SocketY, -0.85f));
    hit.from(view);
    hit.place("squarePlaced", squareStone(), {0, 0, -0.25f});
    rockerLever(base, view, "leverSquare", {0, LeverPivotY, -0.9f}, LeverArm, -L::ShapeLeverGain);
    base.place("squareDoor", slotDoor(), SlotDoor).glides(DoorSlide).untouchable();
    const Vec3 far{Temple2.x - 2, 0, FarShoreZ + 2};
    iceWay(scene, "empIceLeft", {"ice9", "ice10", "ice11", "ice12"}, {Holder2.x - 3, 0, ShoreZ}, far);
    Prop& snow = scene.attach("T3SnowDropL", {}, Spot((Holder2.x + far.x) / 2, 20, (ShoreZ + FarShoreZ) / 2));
    snow.object().add<ParticleSystem>(episode3::snowDrop(30, 3));
    view.zoom("acrossTemple2Zoom", far + Vec3{0, 0, 4});
}

/// The right holder, for the pentagon that the terrace's temple keeps.
void buildHolder3(Scene& scene) {
    const Spot at = Spot(Holder3).facing(20);
    View& view =
        scene.view("camLookTemple3", at.moved(0, 0, -HolderViewDistance).position, at.moved(0, 4.5f, 0).position);
    Prop& base = scene.place("pentaBase", episode3::stele(SteleWidth, SteleHeight) + slotRim().at(0, SlotY, -0.6f), at);
    base.untouchable();
    base.place("pentaHit", props::socket(polygon(5, 1.3f)), {0, SocketY, -0.85f}).from(view);
    scene.place("pentaPlaced", pentaStone(), at.moved(0, SocketY, -1.1f));
    rockerLever(base, view, "leverPenta", {0, LeverPivotY, -0.9f}, LeverArm, -L::ShapeLeverGain);
    base.place("pentaDoor", slotDoor(), SlotDoor).glides(DoorSlide).untouchable();
    const Vec3 far{Temple3.x - 6, 0, FarShoreZ + 2};
    iceWay(scene, "empIceRight", {"ice5", "ice6", "ice7", "ice8"}, {Holder3.x + 3, 0, ShoreZ}, far);
    Prop& snow = scene.attach("T3SnowDropR", {}, Spot((Holder3.x + far.x) / 2, 20, (ShoreZ + FarShoreZ) / 2));
    snow.object().add<ParticleSystem>(episode3::snowDrop(30, 3));
    view.zoom("acrossTemple3Zoom", far + Vec3{0, 0, 4});
}

/// A temple's walls round its hall, entered from the south at `gate`, with a room behind each side wall. Over its gate
/// hangs the shape of the holder whose way of ice leads to it.
void templeWalls(Scene& scene, Vec3 gate, const Outline& sign) {
    constexpr float Height = 20;
    const float side = (HallWidth - GateWidth) / 2;
    scene.decorate((episode3::wall(side, Height).at(GateWidth / 2 + side / 2, 0, 0) +
                    episode3::wall(HallDepth, Height).yawed(90).at(HallWidth / 2 + RoomWidth, 0, HallDepth / 2) +
                    episode3::wall(RoomWidth, Height).at(HallWidth / 2 + RoomWidth / 2, 0, 4) +
                    episode3::wall(RoomWidth, Height).at(HallWidth / 2 + RoomWidth / 2, 0, HallDepth) +
                    episode3::drumTower(4, Height + 8).at(GateWidth / 2 + 2, 0, -1) +
                    episode3::drumTower(4, Height + 6).at(HallWidth / 2 + RoomWidth, 0, 2))
                           .withMirror() +
                       episode3::gateway(GateWidth, GateHeight) +
                       episode3::wall(HallWidth, Height).at(0, 0, HallDepth) +
                       buildings::paving(HallWidth + 2 * RoomWidth - 4, HallDepth - 2).at(0, 0.05f, HallDepth / 2) +
                       plate(6, 6, 0.5f, theme().panel, 0.15f).at(0, GateHeight + 4.5f, -2.4f) +
                       rim(rectangle(6, 6), 0.35f, 0.3f, episode3::Verdigris).at(0, GateHeight + 4.5f, -2.7f) +
                       plate(sign, 0.15f, shining(episode3::Brass)).at(0, GateHeight + 4.5f, -2.9f),
                   Spot(gate));
}

/// Behind each temple's hall rises its sanctuary, built to the shape of its sign so that the three stand apart from
/// the shore: a gable of three faces behind the middle gate, a stepped square tower on the terrace and a five-sided
/// drum under its roof behind the portal's gate. Its sign shines on its front over the walls.
void sanctuary(Scene& scene, Vec3 gate, int sides) {
    const Color copper = episode3::Verdigris.shaded(0.92f);
    Shape shape;
    float signAt = 0, signZ = 0;
    Outline sign;
    if (sides == 3) {
        // The gable stands on a plinth, its front a triangle pointing up, its slopes sheathed in copper.
        constexpr float Plinth = 8, Radius = 27;
        shape = block({44, Plinth, 24}, theme().trim) +
                slab(polygon(3, Radius), 20, theme().stone, 0.4f).tilted(-90).at(0, Plinth + Radius / 2, 10) +
                rim(polygon(3, Radius + 0.8f), 1.4f, 20.4f, copper).at(0, Plinth + Radius / 2, 10.2f) +
                cone(8, 1.8f, 0.2f, 7, copper).at(0, Plinth + Radius * 1.5f - 1);
        signAt = Plinth + Radius * 0.55f;
        signZ = -10.4f;
        sign = polygon(3, 7);
    } else if (sides == 4) {
        // Four tiers of slate, each bound in copper, under a flat copper cap.
        for (int tier = 0; tier < 4; ++tier) {
            const float width = 28 - 6 * float(tier), y = 12 * float(tier);
            shape += block({width, 12, width}, theme().stone).at(0, y) +
                     box({width + 0.6f, 1.2f, width + 0.6f}, copper, 0.1f).at(0, y + 11.4f);
        }
        shape += taperedBlock({11, 3, 11}, 0.6f, copper).at(0, 48);
        signAt = 42;
        signZ = -5.2f;
        sign = rectangle(6, 6);
    } else {
        // A drum of five faces, one to the shore, under a copper roof and its finial.
        shape = prism(5, 14, 34, theme().stone).yawed(36) + prism(5, 14.4f, 1.4f, copper, 0.1f).yawed(36).at(0, 12) +
                prism(5, 15, 1.4f, theme().trim, 0.1f).yawed(36).at(0, 34) +
                cone(5, 16, 1, 16, copper).yawed(36).at(0, 35.4f) + cone(8, 1.2f, 0.2f, 7, copper).at(0, 51);
        signAt = 24;
        signZ = -11.5f;
        sign = polygon(5, 6);
    }
    scene.decorate((shape + plate(sign, 0.3f, shining(episode3::Brass)).at(0, signAt, signZ - 0.25f) +
                    rim(inset(sign, -1), 1, 0.4f, theme().trim).at(0, signAt, signZ - 0.1f))
                       .scaled(SanctuaryScale),
                   Spot(gate.x, gate.y, gate.z + SanctuaryZ));
}

/// Where a temple's side door stands in the wall between the hall and the room on that side.
constexpr float DoorZ = 18, DoorWidth = 8, DoorHeight = 11;
Vec3 sideDoor(Vec3 gate, float side) {
    return {gate.x + side * HallWidth / 2, gate.y, gate.z + DoorZ};
}

/// The inner wall between the hall and a side room, with its doorway.
void sideWall(Scene& scene, Vec3 gate, float side) {
    constexpr float Height = 18;
    const float before = DoorZ - DoorWidth / 2, after = HallDepth - DoorZ - DoorWidth / 2;
    scene.decorate(episode3::wall(before, Height, 2).yawed(90).at(0, 0, before / 2) +
                       episode3::wall(after, Height, 2).yawed(90).at(0, 0, HallDepth - after / 2) +
                       box({2, Height - DoorHeight, DoorWidth + 1}, theme().stone, 0.2f)
                           .at(0, DoorHeight + (Height - DoorHeight) / 2, DoorZ),
                   Spot(gate.x + side * HallWidth / 2, gate.y, gate.z));
}

/// A door in a side doorway that glides down into its sill, as seen from the hall.
Prop& sinkingDoor(Scene& scene, std::string_view holder, std::string_view door, Vec3 gate, float side) {
    const Spot at = Spot(sideDoor(gate, side)).facing(side < 0 ? west : east);
    Prop& empty = scene.place(holder, {}, at).untouchable();
    Prop& leaf = empty.place(door, props::door(DoorWidth, DoorHeight), {});
    leaf.untouchable();
    return leaf;
}

/// A board on the far wall of a side room, looking back at the doorway; its close-up is `camera`, and takes in as
/// much more to the right and above as `beside` says.
View& boardRoom(Scene& scene, std::string_view holder, std::string_view base, std::string_view camera, Vec3 gate,
                float side, int board, float pitch, Vec2 beside = {}) {
    const Vec3 wall{gate.x + side * (HallWidth / 2 + RoomWidth - 2.8f), gate.y + 6.5f, gate.z + DoorZ};
    const Spot at = Spot(wall).facing(side < 0 ? west : east);
    Prop& holding = holder.empty() ? scene.place(base, {}, at) : scene.place(holder, {}, at).place(base, {}, {});
    if (!holder.empty()) scene[holder].untouchable();
    holding.untouchable();
    const L::Board& rules = L::boards[std::size_t(board - 1)];
    shapeBoard(holding, board, pitch);
    const Vec2 size{pitch * float(rules.columns + 2) + 1, pitch * float(rules.rows + 2) + 1};
    return holding.closeUp(camera, {size.x + beside.x, size.y + beside.y}, Spot(beside.x / 2, beside.y / 2, 0));
}

/// A compartment in a hall's back wall: two slate leaves that slide apart from the shape kept inside.
View& compartment(Scene& scene, std::string_view holder, std::string_view base, std::string_view left,
                  std::string_view right, std::string_view camera, Vec3 gate, std::string_view item, const Shape& shape,
                  const ItemKind& kind) {
    const Spot at = Spot(gate.x, gate.y + 5, gate.z + HallDepth - 2.4f);
    Prop& empty = scene.place(holder, {}, at).untouchable();
    Prop& box = empty.place(base,
                            rim(rectangle(5.4f, 4.4f), 0.5f, 1.2f, episode3::Verdigris.shaded(0.7f)) +
                                plate(5.4f, 4.4f, 0.2f, theme().panel, 0.05f).at(0, 0, 1),
                            {});
    box.untouchable();
    for (float s : {-1.0f, 1.0f})
        box.place(s < 0 ? left : right, plate(2.4f, 4, 0.3f, theme().stone, 0.08f).at(0, 0, 0), {s * 1.25f, 0, -0.7f})
            .glides({s * 2.6f, 0, 0})
            .untouchable();
    View& close = box.closeUp(camera, {7, 6});
    scene.place(item, shape, at.moved(0, 0, 0.2f)).item(kind).touch(0.3f).from(close);
    return close;
}

/// The wheel that the third gate lacks: a copper wheel of four spokes on its hub.
Shape gateWheel(Color color) {
    Shape wheel = ring(1.3f, 1.7f, 0.4f, color, 18) + disc(0.5f, 0.6f, episode3::Brass, 10).at(0, 0, -0.1f);
    for (int i = 0; i < 4; ++i) wheel += box({0.3f, 2.8f, 0.3f}, color, 0.05f).rolled(45.0f * float(2 * i + 1) / 2);
    return wheel + disc(0.25f, 0.4f, episode3::Brass, 8).at(0, 1.5f, -0.3f);
}

/// Over the second board, a sheet of ice holds the wheel that the third gate lacks; three taps crack it, and it
/// falls in shards.
void frozenWheel(Scene& scene, const View& board) {
    Prop& holder = scene["empP2Holder"];
    // The sheet of ice stands on a slate shelf over the board, where the room's close look takes in both.
    holder.place("p2BaseDown", box({5, 0.8f, 2.4f}, theme().trim, 0.1f), {0, 4.2f, -0.6f}).untouchable();
    scene["empP2Holder.p2Base"]
        .place("item_Key2", gateWheel(episode3::Verdigris), Spot(0, 6.2f, -0.7f))
        .item(L::itemKinds[L::Items::Key2])
        .touch(0.2f);
    const Vec3 sheet{3.6f, 3.8f, 0.6f};
    const Spot over{0, 6.2f, -1.4f};
    // Each crack runs further across the sheet than the one before.
    for (int k = 1; k <= 3; ++k) {
        Shape ice = box(sheet, glass(episode3::Ice, 0.55f), 0.15f);
        Random random{uint64_t(430 + k)};
        for (int line = 0; line < 2 * k; ++line) {
            const float angle = random.range(0, 360);
            const float length = random.range(0.8f, 1.0f) * float(k) * 0.7f;
            ice += box({0.08f, length, 0.02f}, theme().ink, 0).rolled(angle).at(0, 0, -0.31f);
        }
        holder.place(numbered("crack", k), ice, over).touch({sheet.x, sheet.y, 1.4f}).from(board);
    }
    // Of the shards, the third, sixth and seventh stay behind when the rest fall: they lie on the shelf.
    for (int i = 1; i <= 7; ++i) {
        Random random{uint64_t(440 + i)};
        const float x = random.range(-1.4f, 1.4f);
        const float drawn = random.range(-1.4f, 1.4f);
        const float size = random.range(0.6f, 1.2f);
        const float turn = random.range(0, 90);
        const bool stays = i == 3 || i == 6 || i == 7;
        const float y = stays ? -1.6f + size * 0.7f : drawn;
        holder.place(numbered("iceFall", i), episode3::iceBlock({size, size, 0.4f}).rolled(turn), over.moved(x, y, 0))
            .glides({0, -12.3f - y, -0.9f})
            .untouchable();
    }
}

/// The middle temple: its gate of two levers pulled apart, the left room behind a door that is pulled down, with the
/// first board, and the right room behind the door that board opens, with the second board and the wheel frozen
/// over it; the square's compartment is in the hall's back wall.
void buildTemple1(Scene& scene) {
    const Vec3 g = Temple1;
    templeWalls(scene, g, polygon(3, 2.2f));
    sideWall(scene, g, -1);
    sideWall(scene, g, 1);
    sanctuary(scene, g, 3);

    View& door = scene.view("camTemple1Door", {g.x, 0, g.z - 24}, {g.x, 9, g.z});
    scene.via("acrossTemple1Zoom", 0, {g.x, BayLevel + 16, ShoreZ + 8}, {g.x, 8, g.z});
    scene.via("acrossTemple1Zoom", 1, {g.x, BayLevel + 16, (ShoreZ + FarShoreZ) / 2}, {g.x, 8, g.z});
    scene.via("acrossTemple1Zoom", 2, {g.x, 12, FarShoreZ - 5}, {g.x, 8, g.z});
    Prop& gate = scene.place("gateTemple1", block({GateWidth, GateHeight, 1.4f}, theme().stone), Spot(g));
    gate.glides({0, -GateHeight - 0.5f, 0}).untouchable();
    gate.decorate(episode3::copperBand(GateWidth).at(0, GateHeight - 1.2f, -0.8f));
    // The levers are long enough to be seen swinging from where the gate is first seen whole.
    constexpr float Arm = 8;
    for (float side : {-1.0f, 1.0f}) {
        const Spot pivot(side * 3, 3, -1);
        gate.decorate(disc(0.9f, 0.3f, episode3::Verdigris, 12).at(side * 3, 3, -0.8f));
        const float swing =
            std::min(1.4f * door.fingerSwing(L::GateLeverGain, Arm, door.local(gate.world(pivot))), 120.0f);
        gate.place(side < 0 ? "lever1Gate1" : "lever2Gate1", props::leverArm(Arm) + props::leverGrip().at(0, Arm),
                   pivot)
            .swings(swing, side < 0 ? Vec3::forward : towardsViewer)
            .touch({3, Arm + 1.5f, 3}, {0, Arm / 2 + 0.5f, 0})
            .from(door);
        // A chevron on the gate points the way that each lever goes: outwards.
        gate.decorate(
            glyphs::chevron(episode3::Brass).rolled(side < 0 ? 270 : 90).scaled(1.4f).at(side * 5, 10.5f, -0.8f));
    }
    door.zoomArea("temple1InsideZoom", Spot(g.x, GateHeight / 2, g.z - 1), {GateWidth, GateHeight, 2});

    View& inside = scene.view("camTemple1Inside", {g.x, 0, g.z + 5}, {g.x, 7, g.z + HallDepth});
    const Vec3 leftDoor = sideDoor(g, -1), rightDoor = sideDoor(g, 1);
    // The left door is pulled down into its sill, and sinks the rest of the way by itself.
    View& leftView = scene.view("camt1InsideLeftVia", {leftDoor.x + 13, 0, leftDoor.z}, {leftDoor.x, 6, leftDoor.z});
    inside.zoomArea("t1InsideLeftZoom", Spot(leftDoor.x + 1, 5.5f, leftDoor.z).facing(west), {DoorWidth, 11, 1});
    Prop& leaf = sinkingDoor(scene, "empDoorT1left", "doorT1left", g, -1);
    const float pull = leftView.fingerTravel(L::InnerDoorGain, leftView.local(leaf.world(Spot(0, 5, 0))));
    leaf.slidesThenRuns({0, -DoorHeight - 0.5f, 0}, pull, L::InnerDoorOpensAt)
        .touch({DoorWidth, DoorHeight, 2}, {0, DoorHeight / 2, 0})
        .from(leftView);
    scene.decorate(glyphs::chevron(episode3::Brass).rolled(180).scaled(1.2f),
                   Spot(leftDoor.x + 1.1f, 12.6f, leftDoor.z).facing(west));
    boardRoom(scene, "", "p1Base", "camt1InsideLeft", g, -1, 1, 1.6f);
    leftView.zoomArea("t1OpenZoom", Spot(leftDoor.x, 5.5f, leftDoor.z).facing(west), {DoorWidth, 11, 1});
    scene.unseen({"empP1Holder"});

    // The first board opens the right door, which is seen from the room of the first.
    Prop& rightLeaf = sinkingDoor(scene, "empDoorT1Right", "doorT1Right", g, 1);
    rightLeaf.glides({0, -DoorHeight - 0.5f, 0});
    scene.via("camInsideLeftAction", {leftDoor.x + 4, 0 + View::EyeHeight, leftDoor.z - 6},
              {rightDoor.x, 5, rightDoor.z});
    scene.via("t1InsideRightZoom", 0, {rightDoor.x - 2, View::EyeHeight - 2, rightDoor.z},
              {rightDoor.x + 12, 6, rightDoor.z});
    inside.zoomArea("t1InsideRightZoom", Spot(rightDoor.x - 1, 5.5f, rightDoor.z).facing(east), {DoorWidth, 11, 1});
    const View& second = boardRoom(scene, "empP2Holder", "p2Base", "camt1InsideRight", g, 1, 2, 1.4f, {0, 6});

    frozenWheel(scene, second);
    compartment(scene, "empHandle2Holder", "handle2Base", "handle2door1", "handle2door2", "camHandle2", g,
                "item_Square", squareStone(), L::itemKinds[L::Items::Square]);
    inside.zoomArea("t1HandleZoom", Spot(g.x, 5, g.z + HallDepth - 3), {6, 5, 1});
}

/// The terrace's temple: the stair up from the shore, the heap of snow over the portal's key at the terrace's foot, its
/// gate of two handles, one pulled down and one pushed up, and its two rooms: the fourth board behind the left door,
/// and behind the right door that it opens, the third board, which opens the pentagon's compartment.
void buildTemple2(Scene& scene) {
    const Vec3 g = Temple2;
    constexpr float Terrace = 28;
    const float front = g.z - Terrace, back = g.z + HallDepth + 4;
    scene.decorate(buildings::platform(HallWidth + 2 * RoomWidth + 6, back - front, g.y),
                   Spot(g.x, g.y, (front + back) / 2));
    scene.decorate(buildings::stairs(10, g.y, 10), Spot(g.x, 0, front - 10));
    templeWalls(scene, g, rectangle(3.2f, 3.2f));
    sanctuary(scene, g, 4);
    sideWall(scene, g, -1);
    sideWall(scene, g, 1);

    // From the end of the way of ice, the stair up the terrace and the snow heaped at its foot are both in sight.
    View& base = scene.view("camTemple2Base", {g.x - 4, 0, FarShoreZ + 1}, {g.x - 5, g.y + 4, front});
    scene.via("acrossTemple2Zoom", 0, {Holder2.x - 8, BayLevel + 16, ShoreZ + 8}, {g.x, 8, g.z});
    scene.via("acrossTemple2Zoom", 1, {(Holder2.x + g.x) / 2, BayLevel + 16, (ShoreZ + FarShoreZ) / 2}, {g.x, 8, g.z});
    scene.via("acrossTemple2Zoom", 2, {g.x - 2, 12, FarShoreZ - 5}, {g.x, 8, g.z});

    // The portal's key hangs in a niche of the terrace's wall, behind the snow heaped against it; a gleam of its ring
    // shows over the snow. Each heap is swept aside along the wall.
    const Vec3 heap{g.x - 12, 0, front};
    View& snowView = scene.view("camHLever", {heap.x + 3, 0, heap.z - 17}, {heap.x, 2, heap.z});
    base.zoomArea("temple2HZoom", Spot(heap + Vec3{0, 2, -3}), {9, 4, 7});
    scene.decorate(plate(3.4f, 3.6f, 0.3f, theme().panel, 0.1f) + rim(rectangle(3.4f, 3.6f), 0.3f, 0.5f, theme().trim),
                   Spot(heap + Vec3{0, 1.9f, -0.1f}));
    scene.place("item_portalKey", props::portalKey(), Spot(heap + Vec3{0, 1.9f, -0.6f}))
        .item(L::itemKinds[L::Items::PortalKey])
        .from(snowView);
    const char* heaps[] = {"snowH1", "snowH2", "snowH3"};
    const Spot heapAt[] = {Spot(heap + Vec3{-1, 0, -3.8f}), Spot(heap + Vec3{1.5f, 0, -3.2f}),
                           Spot(heap + Vec3{-6.5f, 0, -2.8f})};
    const Vec3 sweep[] = {{-8, -0.5f, 0}, {7, -0.5f, 0}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i)
        scene.place(heaps[i], episode3::drift(i == 2 ? 7 : 5, 11 + i).scaled({1, 2, 1}), heapAt[i])
            .glides(sweep[i])
            .untouchable();
    snowView.zoomArea("snowFlyZoom", Spot(heap + Vec3{0, 1.6f, -3.4f}), {7, 3.4f, 4});

    View& door = scene.view("camTemple2Door", {g.x, g.y, front + 2}, {g.x, g.y + 9, g.z});
    scene.via("temple2UpZoom", 0, {g.x + 2, View::EyeHeight, front - 12}, {g.x, g.y + 8, g.z});
    scene.via("temple2UpZoom", 1, {g.x + 1, g.y / 2 + View::EyeHeight, front - 5}, {g.x, g.y + 8, g.z});
    scene.via("temple2UpZoom", 2, {g.x, g.y + View::EyeHeight, front + 1}, {g.x, g.y + 8, g.z});
    base.zoomArea("temple2UpZoom", Spot(g.x, g.y / 2 + 1, front - 5), {8, g.y + 2, 10});
    Prop& empty = scene.place("empGateTemple2", {}, Spot(g)).untouchable();
    Prop& gate = empty.place("gateTemple2", block({GateWidth, GateHeight, 1.4f}, theme().stone), {});
    gate.glides({0, GateHeight + 0.5f, 0}).untouchable();
    for (float band : {GateHeight - 1.2f, 0.6f}) gate.decorate(episode3::copperBand(GateWidth).at(0, band, -0.8f));
    for (float side : {-1.0f, 1.0f}) {
        // The left handle comes down its groove, the right one goes up.
        const Spot from(side * 3.6f, side < 0 ? 10 : 4, -0.9f);
        const float travel = door.fingerTravel(L::GateLeverGain, door.local(gate.world(from)));
        const Vec2 way{0, side < 0 ? -travel : travel};
        gate.decorate(props::groove(way).at(from.position + Vec3{0, 0, 0.3f}));
        gate.place(side < 0 ? "lever1Gate2" : "lever2Gate2", props::handle(way, {1.4f, 1.2f}), from).from(door);
        gate.decorate(glyphs::arrow(episode3::Brass).rolled(side < 0 ? 180 : 0).scaled(1.2f).at(side * 3.6f, 7, -0.8f));
    }
    door.zoomArea("temple2InsideZoom", Spot(g.x, g.y + GateHeight / 2, g.z - 1), {GateWidth, GateHeight, 2});

    View& inside = scene.view("camTemple2Inside", {g.x, g.y, g.z + 5}, {g.x, g.y + 7, g.z + HallDepth});
    const Vec3 leftDoor = sideDoor(g, -1), rightDoor = sideDoor(g, 1);
    View& leftView =
        scene.view("camTemple2LeftDoor", {leftDoor.x + 13, g.y, leftDoor.z}, {leftDoor.x, g.y + 6, leftDoor.z});
    inside.zoomArea("t2InsideLeftZoom", Spot(leftDoor + Vec3{1, 5.5f, 0}).facing(west), {DoorWidth, 11, 1});
    Prop& leaf = sinkingDoor(scene, "empDoorT2left", "doorT2left", g, -1);
    const float pull = leftView.fingerTravel(L::InnerDoorGain, leftView.local(leaf.world(Spot(0, 5, 0))));
    leaf.slidesThenRuns({0, -DoorHeight - 0.5f, 0}, pull, L::InnerDoorOpensAt)
        .touch({DoorWidth, DoorHeight, 2}, {0, DoorHeight / 2, 0})
        .from(leftView);
    scene.decorate(glyphs::chevron(episode3::Brass).rolled(180).scaled(1.2f),
                   Spot(leftDoor + Vec3{1.1f, 12.6f, 0}).facing(west));
    boardRoom(scene, "empP4Holder", "p4Base", "camt2InsideLeft", g, -1, 4, 1.4f);
    leftView.zoomArea("t2OpenZoom", Spot(leftDoor + Vec3{0, 5.5f, 0}).facing(west), {DoorWidth, 11, 1});

    Prop& rightLeaf = sinkingDoor(scene, "empDoorT2Right", "doorT2Right", g, 1);
    rightLeaf.glides({0, -DoorHeight - 0.5f, 0});
    scene.via("camt2InsideLeftAction", {leftDoor.x + 4, g.y + View::EyeHeight, leftDoor.z - 6},
              {rightDoor.x, g.y + 5, rightDoor.z});
    inside.zoomArea("t2InsideRightZoom", Spot(rightDoor + Vec3{-1, 5.5f, 0}).facing(east), {DoorWidth, 11, 1});
    boardRoom(scene, "empP3Holder", "p3Base", "camt2InsideRight", g, 1, 3, 1.4f);

    compartment(scene, "empHandle3Holder", "handle3Base", "handle3door1", "handle3door2", "camHandle3", g, "item_Penta",
                pentaStone(), L::itemKinds[L::Items::Penta]);
    inside.zoomArea("t3HandleZoom", Spot(g.x, g.y + 5, g.z + HallDepth - 3), {6, 5, 1});
    props::potWithFind(scene, "pot4", Spot(g.x + 7, g.y, g.z + 22)).from(inside);
    Prop& note2 = scene["note2"];
    note2.decorate(props::note().shape);
    // Touched where it is drawn: a box round it would reach out through the foot of the pot that hides it.
    note2.touchShape().from(inside);
    props::pot(scene, "pot5", Spot(heap.x + 6, 0, heap.z - 8.5f)).from(snowView);
}

/// The portal's temple: its gate of two wheels, the right one missing from its axle, and the portal in its hall.
void buildTemple3(Scene& scene) {
    const Vec3 g = Temple3;
    templeWalls(scene, g, polygon(5, 2));
    sanctuary(scene, g, 5);
    View& door = scene.view("camTemple3Door", {g.x, 0, FarShoreZ + 1}, {g.x, 9, g.z});
    scene.via("camTemple3AcVia1", {Holder3.x + 8, BayLevel + 16, ShoreZ + 8}, {g.x, 8, g.z});
    scene.via("camTemple3AcVia2", {(Holder3.x + g.x) / 2, BayLevel + 16, (ShoreZ + FarShoreZ) / 2}, {g.x, 8, g.z});
    scene.via("camTemple3AcVia", {g.x - 3, 12, FarShoreZ - 5}, {g.x, 8, g.z});
    Prop& gate = scene.place("gateTemple3", block({GateWidth, GateHeight, 1.4f}, theme().stone), Spot(g));
    gate.glides({0, -GateHeight - 0.5f, 0}).untouchable();
    gate.decorate(episode3::copperBand(GateWidth).at(0, GateHeight - 1.2f, -0.8f));
    const Spot left(-3, 6, -1.2f), right(3, 6, -1.2f);
    gate.place("lever1Gate3Place", disc(0.9f, 0.4f, theme().trim, 12), left.moved(0, 0, 0.5f)).untouchable();
    gate.place("lever2Gate3Place", disc(0.9f, 0.4f, theme().trim, 12) + disc(0.3f, 0.9f, episode3::Brass, 8),
               right.moved(0, 0, 0.5f))
        .untouchable();
    // A wheel turns with a circle of the finger, half a turn for its whole way, the way that its arrow curls.
    for (const auto& [name, at] : {std::pair{"lever1Gate3", left}, std::pair{"lever2Gate3", right}}) {
        gate.place(name, gateWheel(Accent), at).swings(180, Vec3::forward).touch({4, 4, 1.4f}).from(door);
        gate.decorate(glyphs::turnArrow(false, episode3::Brass).scaled(1.6f).at(at.position + Vec3{0, 3, 0.2f}));
    }
    scene.place("lever2Gate3Area", {}, gate.world(right)).from(door).touch({4, 4, 1.6f});
    door.zoomArea("temple3InsideZoom", Spot(g.x, GateHeight / 2, g.z - 1), {GateWidth, GateHeight, 2});

    View& portal = scene.view("camPortalGo", {g.x, 0, g.z + 6}, {g.x, 9, g.z + HallDepth - 10});
    episode3::portal(portal, Spot(g.x, 0, g.z + HallDepth - 10),
                     {.portal = "portalGate",
                      .energy = "zadnji",
                      .socket = "portalKeyPlace",
                      .placedKey = "portalKeyPlaced",
                      .through = "camThroughPortal"});
    props::pot(scene, "pot6", Spot(g.x - 12, 0, g.z + 10)).from(portal);
}

} // namespace

template <>
void buildLevelScene<43>() {
    Scene scene(43, Level43::bindings, Level43::zooms, seaFog());
    buildLand(scene);
    View& main = buildShore(scene);
    buildHolder1(scene, main);
    buildHolder2(scene);
    buildHolder3(scene);
    buildTemple1(scene);
    buildTemple2(scene);
    buildTemple3(scene);
    // What the builders left here that plays no part.
    scene.unseen({"Empty555", "Empty", "templeZoom", "camTempleVia", "camTemple", "camLanterns", "Roundcube",
                  "Cylinder", "Cube", "Plane", "camBridgeAction", "OBJECTS", "bridgeZoom", "camBridge", "camMenu",
                  "lanternZoom", "snowPile", "t1PuzzleLeftZoom"});
    scene.finish();
}

} // namespace tolvane
