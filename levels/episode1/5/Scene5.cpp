#include "engine/math/Functions.h"
#include "levels/episode1/5/Level5.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"

// The cistern court: a walled yard round a deep cistern, behind a moat and a stand of 25 stones. Out of the cistern a
// pillar of three drums rises; a tunnel in the west range leads out to an old machine, the east gate to the cliff path,
// and a tower on the north wall to the bridge that runs out over the gorge to the portal.
namespace tolvane {
namespace {

using namespace solids;

/// The valley in the cool of the morning: paler stone, the sun low in the east, and more water than anywhere else.
constexpr Theme cisternTheme = [] {
    Theme theme = episode1::valley;
    theme.stone = Color::hex(0xead3a6);
    theme.rock = Color::hex(0xb7764e);
    theme.trim = Color::hex(0x7f4a38);
    theme.water = Color::hex(0x2b8c9c);
    theme.zenith = Color::hex(0x3a9fc0);
    theme.horizon = Color::hex(0xf1dcb8);
    theme.sun = {0.58f, 0.52f, 0.42f};
    theme.sunDirection = {0.62f, 0.5f, -0.6f};
    return theme;
}();

constexpr float FrontZ = 0, NorthZ = 90, WestX = -40, EastX = 40, WallHeight = 20;
constexpr float MoatNear = -24, MoatFar = -6, MoatDepth = 10;
constexpr float DoorWidth = 12, DoorHeight = 17;
constexpr Vec3 PoolCentre{10, 0, 54};
constexpr float PoolRadius = 11;
constexpr float TowerX = -20, TowerTop = 32, TerraceZ = 128;
constexpr float TunnelZ = 66, TunnelHeight = 15;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// A stone screw of the valley: a hexagonal head over a threaded peg, modelled round its middle.
Shape screw(Color color) {
    Shape shape = prism(6, 1.1f, 0.8f, color).at(0, 0.6f, 0) + rod({0, -1.4f, 0}, {0, 0.7f, 0}, 0.45f, color, 8);
    for (float y : {-1.1f, -0.6f, -0.1f}) shape += ring(0.4f, 0.62f, 0.18f, color, 8).laidFlat().at(0, y, 0);
    return shape;
}

/// Rust courses on the face of the west range, as on every wall of the valley.
Shape courses(float width, float height) {
    Shape shape;
    for (float y = 3.2f; y < height - 1; y += 3.2f)
        shape += box({width, 0.45f, 0.3f}, theme().trim.shaded(0.95f), 0).at(0, y);
    return shape;
}

float radiusOf(const Shape& shape) {
    float radius = 0;
    for (const Shape::Triangle& triangle : shape.triangles())
        for (Vec3 corner : triangle.corners) radius = std::max(radius, length(corner));
    return radius;
}

/// A socket on a face, drawn round the middle of the screw that it takes, and as large round it as the screw, so that
/// a screw moved onto it keeps its own size and turn.
Model screwSocket() {
    const float wanted = radiusOf(screw(Accent));
    const Shape socket = props::socket(polygon(6, 1.3f)).shape.laidFlat().at(0, -1.4f, 0);
    return socket.scaled(wanted / radiusOf(socket));
}

/// The figure of a stand's stones: a full dot where one must be pressed, a small ring where it must not, and nothing
/// where it does not matter.
Shape standFigure(std::span<const int> mask) {
    std::vector<Shape> marks;
    for (int entry : mask)
        marks.push_back(entry == 1 ? glyphs::dot() : entry == 0 ? glyphs::hollowDot().scaled(0.75f) : Shape{});
    return clues::arranged(clues::gridPoints(Level5::StandColumns, 5), marks);
}

/// The table's twelve sockets, with a dot for each that holds a screw.
template <std::size_t N>
Shape tableFigure(const std::array<int, N>& sockets) {
    std::vector<int> on(Level5::TableColumns * Level5::TableRows, 0);
    for (int i : sockets) on[i] = 1;
    return clues::pattern(Level5::TableColumns, Level5::TableRows, on);
}

constexpr float KeyHeight = 5.2f;

/// Where a key stands in the face of its stone: flush at 0, out at a half, and pressed flush again at 1.
Spot keyStop(float value) {
    return Spot(0, KeyHeight, -1.25f - 0.9f * (1 - std::abs(2 * value - 1)));
}

/// The sign of a drum's face for each stop of its turn.
Shape drumSign(int stop) {
    return glyphs::symbol(4 + stop);
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 30}, 230, 5);
    land.pad(on(0, 58), 100, 50).pad(on(0, -60), 50, 16).pad(on(-80, 60), 50, 70).pad(on(70, 66), 30, 40);
    constexpr float MoatMiddle = (MoatNear + MoatFar) / 2;
    land.chasm({on(-300, MoatMiddle - 20, -MoatDepth), on(-60, MoatMiddle, -MoatDepth), on(60, MoatMiddle, -MoatDepth),
                on(300, MoatMiddle - 20, -MoatDepth)},
               MoatFar - MoatNear);
    land.path({on(0, -100), on(0, -66), on(0, -48)});
    scene.decorate(episode1::dress(land, 40));
    scene.decorate(landforms::water(1000, MoatFar - MoatNear + 4), on(0, (MoatNear + MoatFar) / 2, -MoatDepth + 2));
    episode1::sky(scene, north - 15, 5);
    ambience::birds(scene, on(-30, 120, 90), 60, theme().trim);
    scene.emit(effects::motes({90, 14, 120}, Color::hex(0xfff0c8)), on(0, 40, 10));

    // Behind the north wall the dry bed of the gorge, and beyond it the high terrace of the portal.
    scene.decorate(block({120, TowerTop, 70}, theme().rock.shaded(0.9f)).at(TowerX, 0, TerraceZ + 35) +
                   buildings::paving(50, 40).at(TowerX, TowerTop + 0.02f, TerraceZ + 22) +
                   landforms::cliff(300, 70, 6).at(0, 0, TerraceZ + 110) + nature::rubble(3).at(-40, 0, 112) +
                   nature::boulders(4).at(20, 0, 116) + episode1::juniper(12).at(8, 0, 108));
}

/// The walls of the court, with the great door in the south wall and the gate in the east wall.
void buildWalls(Scene& scene) {
    const float side = (EastX - WestX - DoorWidth) / 2 - 6.4f;
    scene.decorate(
        episode1::wall(side, WallHeight, 5).at(DoorWidth / 2 + 3.2f + side / 2, 0, FrontZ).withMirror() +
            episode1::wall(DoorWidth + 6.4f, WallHeight - DoorHeight - 3.6f, 5).at(0, DoorHeight + 3.6f, FrontZ) +
            episode1::steppedTower(10, 34).at(EastX + 2, 0, FrontZ).withMirror(),
        {});
    // The west range, thick enough for a tunnel, and the east and north walls.
    const float depth = NorthZ - FrontZ;
    scene.decorate(
        block({12, WallHeight, TunnelZ - 5}, theme().stone).at(WestX - 6, 0, (TunnelZ - 5) / 2) +
        block({12, WallHeight, depth - TunnelZ - 5}, theme().stone).at(WestX - 6, 0, (depth + TunnelZ + 5) / 2) +
        block({12, WallHeight - TunnelHeight, 10}, theme().stone).at(WestX - 6, TunnelHeight, TunnelZ) +
        courses(TunnelZ - 5, WallHeight).yawed(-90).at(WestX + 0.05f, 0, (TunnelZ - 5) / 2) +
        courses(depth - TunnelZ - 5, WallHeight).yawed(-90).at(WestX + 0.05f, 0, (depth + TunnelZ + 5) / 2));
    const Shape east = episode1::wall(56, WallHeight, 5).yawed(90);
    scene.decorate(east.at(EastX, 0, 28) + episode1::wall(18, WallHeight, 5).yawed(90).at(EastX, 0, 81) +
                   episode1::wall(DoorWidth + 6, WallHeight - 15, 5).yawed(90).at(EastX, 15, 66));
    scene.decorate(episode1::wall(EastX - WestX + 10, WallHeight, 6).at(0, 0, NorthZ) +
                   buildings::paving(EastX - WestX, depth).at(0, 0.02f, depth / 2));
    // Banners and creepers on the inner faces, and the market of the court by the south wall.
    scene.decorate(episode1::banner(4, 9).at(-12, WallHeight - 1, NorthZ - 3.2f) +
                   episode1::banner(4, 9).at(22, WallHeight - 1, NorthZ - 3.2f) +
                   dressing::creeper(10, 12, 2).at(-30, WallHeight, NorthZ - 3.1f));
    scene.decorate(episode1::banner(4, 10).at(DoorWidth / 2 + 6, WallHeight - 1, FrontZ - 2.6f).withMirror());
}

/// Before the moat: the stand of stones and the sign that tells the bridge's part of the figure.
View& buildApproach(Scene& scene, View& start) {
    const Spot at = Spot(on(-13, -42)).seenFrom(start.eye());
    Prop& stand = scene.place("frontStand", block({12.4f, 13.4f, 4}, theme().stone), at).untouchable();
    stand.decorate(box({13, 0.8f, 4.6f}, theme().trim, 0.2f).at(0, 13.4f) +
                   episode1::meanderBand(11).at(0, 1.4f, -2.1f));
    const Spot face{0, 7.6f, -2.05f};
    stand.decorate(plate(10.4f, 10.4f, 0.3f, theme().panel, 0.2f), face);
    View& close = stand.closeUp("camMachine3", {11, 11}, face.moved(0, 0, -0.3f));
    for (int i = 0; i < 25; ++i) {
        const Vec2 cell = gridCell(i, Level5::StandColumns, 5, {1.9f, 1.9f});
        stand.place(numbered("g", i + 1), props::button(0.72f, {}, 4), face.moved(cell.x, cell.y, -0.3f)).from(close);
    }
    start.zoom("machine3Zoom");
    props::pot(scene, "pot1", on(-6, -50)).from(start);
    props::pot(scene, "pot9", on(8, -46)).from(start);
    scene.decorate(nature::agave(4).at(-28, 0, -38) + nature::palm(5).at(30, 0, -44) +
                   nature::boulders(6).at(24, 0, -60));
    return close;
}

/// The moat, its bridge that stands up against the door until it is let down, and the door with its two bars.
View& buildMoat(Scene& scene, View& start) {
    // It looks a little right of the door, so that the sign beside it is seen whole.
    View& edge = scene.view("camBridge", on(0, -34), on(4, 9, FrontZ));
    start.zoom("bridgeZoom");
    const float span = MoatFar - MoatNear + 2;
    const Shape pier = block({3, MoatDepth, 4}, theme().stone).at(7.5f, -MoatDepth, 0);
    scene.decorate(pier.withMirror().at(0, 0, MoatNear - 1) + pier.withMirror().at(0, 0, MoatFar + 1));
    // Laid down, the deck reaches from the door's sill back over the water.
    Prop& deck =
        scene.place("bridgeOutside", box({12, 1.2f, span}, theme().stone), on(0, MoatFar + 1 - span / 2, -0.6f));
    deck.decorate(box({1, 1.6f, span}, theme().trim, 0.2f).at(5.5f, 1.2f).withMirror() +
                  rod({-5.5f, 0.6f, -span / 2}, {-5.5f, 14, -span / 2 + 4}, 0.2f, theme().wood).withMirror());
    deck.moves(
        [&](float v) { return Spot(0, 0, span / 2).turned(Quat::euler(88 * (1 - v), 0, 0)).moved(0, 0, -span / 2); });

    // The sign by the moat: the part of the figure on which the bridge comes down. It stands on the far bank beside
    // the door, in sight from the moat's edge while the bridge still stands up, and clear of the bridge's edge.
    const Spot sign = Spot(on(13.6f, -4)).seenFrom(edge.eye());
    scene.decorate(
        episode1::stele(6.2f, 10) +
            clues::plaque(standFigure(Level5::correctMaskFrontBridge).scaled(1.15f), 0.35f).at(0, 6, -0.75f) +
            box({5, 0.3f, 0.3f}, episode1::Glaze, 0).at(0, 1.7f, -1.05f),
        sign);
    // The sign's mark stays where the sign first stood, by the moat's near edge.
    scene.place("hintBridge", {}, Spot(on(11, -30)).seenFrom(edge.eye())).untouchable();
    props::pot(scene, "pot2", on(-9, -30)).from(edge);

    // The door, with the figure that opens it carved over it.
    Prop& frame = scene.place("frame", episode1::gateway(DoorWidth, DoorHeight), on(0, FrontZ)).untouchable();
    frame.decorate(clues::plaque(standFigure(Level5::correctMaskFrontDoor).scaled(1.4f), 0.5f),
                   {0, DoorHeight + 1.8f, -2.8f});
    const Shape leaf = props::door(DoorWidth / 2, DoorHeight);
    scene.place("doorLeft", leaf, on(-DoorWidth / 4, FrontZ + 0.6f)).glides({-DoorWidth / 2 + 0.6f, 0, 0});
    scene.place("doorRight", leaf, on(DoorWidth / 4, FrontZ + 0.6f)).glides({DoorWidth / 2 - 0.6f, 0, 0});
    const Shape bar = box({DoorWidth / 2 - 0.6f, 0.9f, 0.9f}, theme().metal, 0.15f);
    scene.place("doorLeftLock", bar, on(-DoorWidth / 4, FrontZ - 0.4f, 8)).glides({0, 6, 0});
    scene.place("doorRightLock", bar, on(DoorWidth / 4, FrontZ - 0.4f, 11)).glides({0, 4, 0});
    edge.zoomArea("camEnterZoom", Spot(on(0, FrontZ + 1, DoorHeight / 2)), {DoorWidth - 2, DoorHeight - 2, 3});
    scene.via("camActionBridge", on(-20, -42, 14), on(0, (MoatNear + MoatFar) / 2, 0));
    // From inside the court, where nothing stands before the leaves.
    scene.via("camActionDoor", on(7, 24, 13), on(0, FrontZ, 8));
    Prop& sand = scene.attach("PParticlesSand", {}, on(0, MoatFar - 1, 0.5f));
    sand.object().add<ParticleSystem>(episode1::fallingSand(12, 2.5f, 60));
    return edge;
}

/// The cistern in the middle of the court, and the pillar of three drums that rises out of it.
void buildCistern(Scene& scene) {
    scene.decorate(
        ring(PoolRadius, PoolRadius + 2.4f, 1.6f, theme().stone, 24).laidFlat().at(PoolCentre + Vec3{0, 0.8f, 0}) +
        ring(PoolRadius + 2.2f, PoolRadius + 2.8f, 0.5f, theme().trim, 24)
            .laidFlat()
            .at(PoolCentre + Vec3{0, 1.7f, 0}) +
        disc(PoolRadius, 0.3f, theme().water.shaded(0.85f), 24).laidFlat().at(PoolCentre + Vec3{0, 0.9f, 0}) +
        episode1::juniper(7).scaled(0.6f).at(-30, 0, 84) + episode1::juniper(8).scaled(0.5f).at(33, 0, 86));
    Prop& base = scene.place("emp", ring(3.6f, 4.4f, 0.6f, theme().trim, 12).laidFlat().at(0, 0.9f, 0),
                             Spot(PoolCentre).seenFrom(on(24, 18, 12)));
    Prop& pillar = base.place("rotatingPillar", disc(3.4f, 1, theme().trim, 12).laidFlat().at(0, 0.5f, 0), {0, -19, 0});
    pillar.glides({0, 19, 0});
    const std::array<float, 3> bottoms{14, 8, 2};
    for (int s = 0; s < 3; ++s) {
        Shape drum = box({6, 5.6f, 6}, theme().stone.shaded(1 - 0.06f * float(s)), 0.3f).at(0, 0, 0) +
                     box({6.4f, 0.4f, 6.4f}, theme().trim, 0.1f).at(0, 5.6f, 0);
        for (int stop = 0; stop < Level5::PillarStops; ++stop)
            drum += drumSign(stop).scaled(2.2f).at(Spot{}.yawed(-90.0f * float(stop)).moved(0, 2.8f, -3.05f));
        base.place(std::array{"pillarTop", "pillarMiddle", "pillarDown"}[s], drum, {0, bottoms[s] - 19, 0})
            .swings(360, Vec3::up);
    }
    scene.via("camActionRotatingPillar", PoolCentre + Vec3{-22, 22, -26}, PoolCentre + Vec3{0, 8, 0});
}

/// The way into the court, and what stands by its south wall: the potter's corner and the table of sockets.
View& buildCourt(Scene& scene, View& edge) {
    View& court = scene.view("camEnter", on(0, 8), on(4, 56, 8));
    (void)edge;
    props::pot(scene, "pot3", on(-8, 14)).from(court);
    scene.decorate(episode1::stall(9, 4).yawed(90).at(EastX - 2.5f, 0, 10));

    // The table: twelve sockets in three rows of four, before the cistern.
    const Spot tableAt = Spot(on(-27, 38)).seenFrom(on(-12, 28, 12));
    Prop& table =
        scene.place("Cube", block({13, 7, 8}, theme().stone) + box({14, 0.8f, 9}, theme().trim, 0.2f).at(0, 7), tableAt)
            .untouchable();
    View& tableView = table.closeUp("camTable", {16, 12}, Spot(0, 7.8f, 0).tilted(80));
    court.zoom("tableZoom");
    for (int i = 0; i < Level5::TableColumns * Level5::TableRows; ++i) {
        const Vec2 cell = gridCell(i, Level5::TableColumns, Level5::TableRows, {2.9f, 2.5f});
        // The first row is the far one, as the figures on the case and the tower show it.
        table.place(numbered("bpPlacement", i + 1), screwSocket(), Spot(cell.x, 7.8f + 1.4f, cell.y))
            .from(tableView)
            .touchShape()
            .item(Level5::itemKinds[Level5::Items::bp1].pose);
    }
    return court;
}

/// The potter's corner: shelves of jars, a basin with a screw in it, the key's case and the box of the third note.
View& buildPottery(Scene& scene, View& court) {
    View& corner = scene.view("camPottery", on(-16, 12), on(-34, 24, 5));
    court.zoom("camPotteryZoom");
    scene.decorate(episode1::stall(14, 3).yawed(-90).at(WestX + 3, 0, 24));
    // The basin stands low, so that its far rim stays under the figure on the key's case behind it.
    const Spot basin = Spot(on(-26, 20)).seenFrom(corner.eye());
    scene.decorate(ring(2.8f, 3.6f, 1.8f, theme().stone, 16).laidFlat().at(0, 0.9f, 0) +
                       disc(2.8f, 0.3f, theme().water, 16).laidFlat().at(0, 1.5f, 0),
                   basin);
    scene.place("item_bp4", screw(Accent), basin.moved(0, 1.8f, 0).tilted(70))
        .from(corner)
        .touchShape()
        .item(Level5::itemKinds[Level5::Items::bp4]);

    // The key's case, with the figure of the screws that opens it on its front.
    const Spot caseAt = Spot(on(-34, 24)).seenFrom(corner.eye());
    Prop& container = scene.place("keyContainer", block({6, 5, 4}, theme().stone), caseAt);
    // High on its front, so that the basin before it hides none of the figure.
    container.untouchable().decorate(clues::plaque(tableFigure(Level5::weightsCorrectMaskKey).scaled(0.95f), 0.3f),
                                     {0, 3.75f, -2.1f});
    container.place("keyCoverLid", box({6.2f, 0.6f, 4.2f}, theme().trim, 0.2f), {0, 5.3f, 0}).glides({0, 0, 4.2f});
    container.place("item_chestKeyPickup", props::portalKey(), Spot(0, 5.3f, 0).tilted(90))
        .from(corner)
        .touch({3, 3, 3})
        .item(Level5::itemKinds[Level5::Items::Key]);

    // The box of the third note: the stand's two checkerboards on its front.
    const Spot boxAt = Spot(on(-32, 15)).seenFrom(corner.eye());
    scene.decorate(block({5, 3.6f, 3.6f}, theme().stone) +
                       clues::plaque(clues::pattern(5, 5, Level5::correctMaskSecret1).scaled(0.5f) +
                                         props::noteSign().scaled(0.8f).at(2.2f, -2.1f),
                                     0.2f)
                           .at(0, 1.9f, -1.85f),
                   boxAt);
    scene.place("flap", block({5.2f, 0.5f, 3.8f}, theme().trim), boxAt.moved(0, 3.8f, 0))
        .swings(110, Vec3::right, {0, 0, 1.9f});
    scene.place("note3", props::note(), boxAt.moved(0, 3.7f, 0).tilted(80)).from(corner);
    props::pot(scene, "pot4", on(-24, 8)).from(corner);
    return corner;
}

/// The north-west corner: the mouth of the tunnel through the west range, the third key's stone and the fifth lever.
View& buildStairs(Scene& scene, View& court) {
    View& stairs = scene.view("camStairs", on(-20, 56), on(-40, 68, 7));
    court.zoom("camStairsZoom");
    const Spot mouth = Spot(on(WestX, TunnelZ)).facing(west);
    scene.decorate(episode1::gateway(10, TunnelHeight).at(0, 0, -0.6f) + buildings::paving(10, 12).at(0, 0.03f, 6),
                   mouth);
    // Between the piers, and not into them, where it would be found through what is fixed on their faces.
    stairs.zoomArea("camLeftTunnelZoom", mouth.moved(0, TunnelHeight / 2, 1), {9.4f, TunnelHeight, 3});

    Prop& cube =
        scene.place("backgroundCube3", block({4, 7, 4}, theme().stone), Spot(on(-33, 72)).seenFrom(stairs.eye()));
    cube.untouchable().decorate(episode1::meander().scaled(1.2f), {0, 2.4f, -2.05f});
    cube.place("b3", box({2.4f, 2.4f, 1.4f}, Accent, 0.2f), {}).from(stairs).touch({2.6f, 2.6f, 2}).moves([](float v) {
        return keyStop(v);
    });
    scene.via("camActionB3", on(-25, 64, 10), on(-33, 72, 5));

    // An old lever on the range's face: it swings down, and nothing more.
    const Spot leverAt = Spot(on(-37, 59.4f, 6)).facing(west).rolled(90);
    // Its hub is the plate's, fixed where the arm turns, so that what turns and takes a touch is the arm and its grip.
    scene.decorate(plate(2.4f, 5, 0.4f, theme().trim, 0.1f) + disc(0.8f, 0.9f, theme().metal, 12).at(0, 1, 0.05f),
                   leverAt);
    Prop& lever = scene.place("leverFive", rod({}, {0, 3, 0}, 0.22f, theme().metal), leverAt.moved(0, 1, -0.4f));
    // As far as a finger drags its grip, and on to the end by itself. Touched round its grip and along its arm to the
    // hub, as far past the grip, so that what is held is the grip.
    lever.swings(stairs.fingerSwing(0.5f, 3, stairs.local(leverAt.moved(0, 1, -0.4f))), Vec3::back)
        .from(stairs)
        .touch({3, 4.4f, 2}, {0, 3, 0});
    lever.place("handle", props::leverGrip(), {0, 3, 0});
    scene.place("l3Up", glyphs::chevron().rolled(180).scaled(1.2f), leverAt.moved(1.8f, -1.6f, -0.3f)).untouchable();

    return stairs;
}

/// The tunnel through the west range, with a screw wedged in a narrow slot in its wall.
View& buildTunnel(Scene& scene) {
    View& tunnel = scene.view("camLeftTunnel", on(-36, TunnelZ), on(-60, TunnelZ, 7));
    scene.decorate(buildings::paving(12, 10).at(WestX - 6, 0.03f, TunnelZ));
    const Spot slot = Spot(on(-49, TunnelZ - 4.7f, 7)).facing(south);
    scene.decorate(plate(1.6f, 4.4f, 0.5f, theme().panel, 0.1f), slot.moved(0, 0, 0.3f));
    scene.place("pickupNarrow", {}, slot).from(tunnel).touch({4, 6, 2}).forwardsTo("item_bp3");
    scene.place("item_bp3", screw(Accent), slot.moved(0, 0, -0.3f).rolled(90))
        .from(tunnel)
        .touchShape()
        .item(Level5::itemKinds[Level5::Items::bp3]);
    tunnel.zoomArea("camLeftOutZoom", Spot(on(WestX - 12, TunnelZ, TunnelHeight / 2)).facing(west),
                    {10, TunnelHeight, 2});
    return tunnel;
}

/// Outside the west range: the lever box of the second note, the second key's stone and the old machine.
View& buildLeftOut(Scene& scene) {
    View& out = scene.view("camLeftOut", on(-58, TunnelZ), on(-90, TunnelZ, 6));
    scene.decorate(nature::boulders(8).at(-100, 0, 48) + episode1::juniper(9).at(-96, 0, 84) +
                   nature::agave(2).at(-70, 0, 50) + episode1::juniper(13).scaled(0.8f).at(-66, 0, 86));
    const Spot boxAt = Spot(on(-73, TunnelZ - 6)).seenFrom(out.eye());
    scene.decorate(block({5, 3, 4}, theme().stone), boxAt);
    // Touched on its sheet, which is large enough for a fingertip, and not over the pot seen past the box that it lies
    // in.
    scene.place("note2", props::note(), boxAt.moved(0, 3.05f, 0).tilted(88))
        .from(out)
        .untouchable()
        .touch({2.2f, 2.5f, 0.1f}, {0, 0.08f, 0});
    scene.place("note2coverLid", box({5.2f, 0.6f, 4.2f}, theme().trim, 0.2f), boxAt.moved(0, 3.3f, 0))
        .glides({-5.4f, 0, 0});
    Prop& lever = scene.place("note2Lever", props::leverArm(2.4f) + props::leverGrip().at(0, 2.4f, 0),
                              boxAt.moved(3.2f, 1.5f, -1));
    // Touched on its grip and arm as drawn, the grip as wide as a fingertip, so that the pot behind it takes its own
    // touches.
    lever.swings(70, Vec3::back).from(out).touchShape();

    Prop& cube =
        scene.place("backgroundCube2", block({4, 7, 4}, theme().stone), Spot(on(-75, TunnelZ + 6)).seenFrom(out.eye()));
    cube.untouchable().decorate(episode1::meander().scaled(1.2f), {0, 2.4f, -2.05f});
    cube.place("b2", box({2.4f, 2.4f, 1.4f}, Accent, 0.2f), {}).from(out).touch({2.6f, 2.6f, 2}).moves([](float v) {
        return keyStop(v);
    });
    scene.via("camActionB2", on(-64, TunnelZ + 2, 9), on(-75, TunnelZ + 6, 5));

    // The machine: a stone housing with the first key and, in its jaws, a screw.
    const Spot machine = Spot(on(-86, TunnelZ)).seenFrom(out.eye());
    Prop& housing = scene.place(
        "aa", block({10, 9, 6}, theme().stone) + box({10.6f, 0.8f, 6.6f}, theme().trim, 0.2f).at(0, 9), machine);
    housing.untouchable().decorate(episode1::meanderBand(9).at(0, 1.2f, -3.05f));
    View& close = housing.closeUp("camLeftOutMachine", {10, 8}, {0, 5, -3});
    out.zoom("camLeftOutMachineZoom");
    Prop& keyStone = housing.place("backgroundCube", block({3.6f, 3.6f, 1}, theme().trim), {-2.2f, 3.2f, -3.5f});
    keyStone.untouchable();
    keyStone.place("b1", box({2.2f, 2.2f, 1.4f}, Accent, 0.2f), {0, 1.8f, -1.2f})
        .from(close)
        .touch({2.6f, 2.6f, 2})
        .slides({0, 0, 1.2f});
    scene.decorate(box({3.4f, 0.6f, 1.6f}, theme().metal, 0.1f).at(2.6f, 6.4f, -3.6f) +
                       box({3.4f, 0.6f, 1.6f}, theme().metal, 0.1f).at(2.6f, 3.4f, -3.6f),
                   machine);
    scene.place("item_bp2", screw(Accent), machine.moved(2.6f, 4.9f, -3.6f))
        .from(close)
        .touchShape()
        .item(Level5::itemKinds[Level5::Items::bp2]);
    props::pot(scene, "pot6", on(-66, TunnelZ + 10)).from(out);
    props::pot(scene, "pot5", on(-80, TunnelZ - 6)).from(out);
    return out;
}

/// The east side of the court: the levers before the pillar, their chart, the fourth key and the east gate.
View& buildRightSide(Scene& scene, View& court) {
    View& side = scene.view("camRightSide", on(24, 18), on(22, 62, 9));
    court.zoom("camRightSideZoom");
    const Spot standAt = Spot(on(23, 33)).seenFrom(side.eye());
    scene.decorate(block({13, 5, 2.4f}, theme().stone).at(2, 0) + box({13.6f, 0.5f, 3}, theme().trim, 0.1f).at(2, 5),
                   standAt);
    for (int s = 0; s < 3; ++s) {
        const float x = -3 + 3 * float(s);
        Prop& lever =
            scene.place(std::array{"leverOne", "leverTwo", "leverThree"}[s],
                        props::leverArm(2.6f) + props::leverGrip().at(0, 2.6f, 0), standAt.moved(x, 5.2f, -0.6f));
        lever.swings(50, Vec3::right, {}).from(side).touch({2.4f, 4.4f, 2}, {0, 1.8f, 0});
        // Over each lever, the drum that it turns: the first the top one.
        for (int row = 0; row < 3; ++row)
            scene.decorate((row == s ? glyphs::square() : glyphs::hollowSquare()).scaled(0.55f),
                           standAt.moved(x, 3.6f - 0.7f * float(row), -1.25f));
    }
    // At the stand's right end, the drums as one must see them from here.
    Shape faces;
    for (int s = 0; s < 3; ++s)
        faces += glyphs::hollowSquare().scaled(1.5f).at(0, 1.6f - 1.6f * float(s)) +
                 drumSign(Level5::pillarAnswer[s]).at(0, 1.6f - 1.6f * float(s), -0.1f);
    scene.decorate(clues::plaque(faces, 0.3f), standAt.moved(5.6f, 3.2f, -1.3f));
    // A column left standing from an older court, in its far corner.
    scene.place("Cylinder", buildings::pillar(14, 1.3f), on(-33, 84)).untouchable();

    // The fourth key stands by the east wall.
    Prop& cube = scene.place("backgroundCube4", block({4, 7, 4}, theme().stone), Spot(on(34, 50)).seenFrom(side.eye()));
    cube.untouchable().decorate(episode1::meander().scaled(1.2f), {0, 2.4f, -2.05f});
    View& b4View = cube.closeUp("camB4", {5, 5}, {0, KeyHeight, -2});
    cube.place("b4", box({2.4f, 2.4f, 1.4f}, Accent, 0.2f), {})
        .moves([](float v) { return keyStop(v); })
        .from(b4View)
        .touch({2.6f, 2.6f, 2});
    side.zoom("camB4Zoom");

    // The east gate: two leaves in the wall, and outside them a deck that comes down over the ditch.
    const Spot gate = Spot(on(EastX, 66)).facing(east);
    Prop& frame = scene.place("rightBridge", episode1::gateway(DoorWidth, 15), gate);
    frame.untouchable();
    // A crack between the leaves keeps their edges from brushing as they part. They slide apart into the gateway's
    // piers, clear of the deck that comes down outside them.
    constexpr float Crack = 0.1f;
    const Shape leaf = props::door(DoorWidth / 2 - Crack, 15);
    frame.place("rightBridge_DoorL", leaf, {-DoorWidth / 4 - Crack / 2, 0, 0.6f}).glides({-DoorWidth / 2, 0, 0});
    frame.place("rightBridge_DoorR", leaf, {DoorWidth / 4 + Crack / 2, 0, 0.6f}).glides({DoorWidth / 2, 0, 0});
    side.zoomArea("camOutRightSideZoom", gate.moved(0, 7.5f, 0), {DoorWidth, 15, 3});
    scene.place("downBridge", box({11, 1, 16}, theme().stone), gate.moved(0, -0.5f, 10)).moves([](float v) {
        return Spot(0, 0, -8).turned(Quat::euler(-90 * (1 - v), 0, 0)).moved(0, 0, 8);
    });
    scene.via("camActionRightBridge", on(18, 46, 12), on(EastX, 66, 7));
    props::pot(scene, "pot8", on(30, 24)).from(side);
    return side;
}

/// Beyond the east gate: a ledge over the ditch with the last screw.
void buildOutRightSide(Scene& scene) {
    // On the gate's threshold, looking out over the deck.
    View& out = scene.view("camOutRightSide", on(36.5f, 65), on(60, 66, 5));
    scene.decorate(nature::boulders(9).at(80, 0, 76) + nature::agave(6).at(66, 0, 56) +
                   episode1::juniper(10).at(78, 0, 58));
    const Spot plinth = Spot(on(60, 66)).seenFrom(out.eye());
    scene.decorate(props::pedestal(4, 1.8f), plinth);
    scene.place("item_bp1", screw(Accent), plinth.moved(0, 5.4f, 0))
        .from(out)
        .touchShape()
        .item(Level5::itemKinds[Level5::Items::bp1]);
}

/// The north wall: a stair up to its walk, the tower with the bridge that comes down over the gorge, and the portal's
/// terrace beyond.
void buildNorth(Scene& scene, View& side) {
    scene.decorate(episode1::terraceSteps(7, WallHeight, 24).yawed(-90).at(36, 0, NorthZ - 6.5f));
    View& up = scene.view("camUp", on(8, NorthZ - 1, WallHeight), on(TowerX, NorthZ + 4, WallHeight + 14));
    scene.via("camUpZoom", 0, on(28, NorthZ - 6.5f, 20), on(10, NorthZ - 6.5f, WallHeight + 10));
    scene.via("camUpZoom", 1, on(14, NorthZ - 6.5f, 30), on(TowerX, NorthZ, WallHeight + 12));
    side.zoom("camUpZoom", on(34, NorthZ - 8));
    props::pot(scene, "pot7", on(0, NorthZ - 1, WallHeight)).from(up);

    // The tower on the wall, and the flight from the wall's walk to its top.
    const float towerEast = TowerX + 7;
    scene.decorate(
        episode1::wall(14, TowerTop, 14).at(TowerX, 0, NorthZ + 4) +
        episode1::terraceSteps(6, TowerTop - WallHeight, 10).yawed(-90).at(towerEast + 10, WallHeight, NorthZ - 1.5f) +
        buildings::paving(12, 12).at(TowerX, TowerTop + 0.05f, NorthZ + 4));
    View& top = scene.view("camTop", on(TowerX, NorthZ - 2, TowerTop), on(TowerX, TerraceZ + 30, TowerTop + 4));
    scene.via("camTopZoom", 0, on(towerEast + 4, NorthZ - 1.5f, TowerTop + 8), on(TowerX, NorthZ + 4, TowerTop + 8));
    up.zoom("camTopZoom", on(TowerX + 3, NorthZ - 1, TowerTop));

    // The bridge stands up against the sky from the tower's far edge; with the right screws it comes down.
    const float gap = TerraceZ - NorthZ - 11, hinge = NorthZ + 11;
    Prop& bridge =
        scene.place("upBridge", box({7, 1.2f, gap + 1}, theme().stone), on(TowerX, hinge + gap / 2, TowerTop - 0.6f));
    bridge.decorate(box({0.6f, 1.4f, gap + 1}, theme().trim, 0.1f).at(3.2f, 1.2f).withMirror());
    bridge.moves(
        [gap](float v) { return Spot(0, 0, -gap / 2).turned(Quat::euler(-88 * (1 - v), 0, 0)).moved(0, 0, gap / 2); });
    const Spot sign = Spot(on(TowerX + 4, NorthZ + 10, TowerTop)).seenFrom(top.eye());
    scene.decorate(
        episode1::stele(4.4f, 5) +
            clues::plaque(tableFigure(Level5::weightsCorrectMaskBridge).scaled(0.9f), 0.3f).at(0, 3.6f, -0.8f),
        sign);
    const Spot ledge = Spot(on(TowerX - 3, NorthZ + 10, TowerTop)).seenFrom(top.eye());
    scene.decorate(props::pedestal(5, 1.4f), ledge);
    scene.place("item_bp5", screw(Accent), ledge.moved(0, 6.4f, 0).rolled(20))
        .from(top)
        .touchShape()
        .item(Level5::itemKinds[Level5::Items::bp5]);
    scene.via("camActionUpBridge", on(16, 66, 58), on(TowerX, NorthZ + 16, TowerTop + 6));

    // The terrace and its portal.
    View& terrace =
        scene.view("camChest", on(TowerX, TerraceZ + 2, TowerTop), on(TowerX, TerraceZ + 28, TowerTop + 12));
    top.zoom("camChestZoom", on(TowerX, TerraceZ + 2, TowerTop));
    const Spot at = Spot(on(TowerX, TerraceZ + 28, TowerTop));
    episode1::portalRing(terrace, at);
    scene.decorate(episode1::juniper(11).scaled(0.6f).at(TowerX + 14, TowerTop, TerraceZ + 22) +
                   nature::agave(7).at(TowerX - 12, TowerTop, TerraceZ + 14));
}

} // namespace

template <>
void buildLevelScene<5>() {
    Scene scene(5, Level5::bindings, Level5::zooms, cisternTheme);
    buildLand(scene);
    buildWalls(scene);
    View& start = scene.view("camMain", on(0, -66), on(0, 9, FrontZ));
    buildApproach(scene, start);
    View& edge = buildMoat(scene, start);
    buildCistern(scene);
    View& court = buildCourt(scene, edge);
    buildPottery(scene, court);
    buildStairs(scene, court);
    buildTunnel(scene);
    buildLeftOut(scene);
    View& side = buildRightSide(scene, court);
    buildOutRightSide(scene);
    buildNorth(scene, side);
    // A screw set in the table is taken back from there.
    for (int k = 1; k <= 5; ++k) scene[numbered("item_bp", k)].alsoFrom(scene.destination("tableZoom"));
    // The first note lies on a fallen block by the way.
    scene.decorate(block({4, 2, 3}, theme().stone.shaded(0.9f)), Spot(on(-4, -44)).yawed(20));
    scene.place("note1", props::note(), Spot(on(-4, -44, 2.2f)).yawed(20).tilted(80)).from(start);
    scene.finish();
}

} // namespace tolvane
