#include "levels/episode2/24/Level24.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <fmt/core.h>

// The walled garden temple: a flooded court inside high basalt walls, where nine plinths stand out of the water to
// carry a grid of carved cubes, with six more plinths aside for cubes set down. Two small shrines stand on the court's
// flanks, the right one with a model of a cross of cubes on its altar, the left one with a mesh on its front and its
// back. Four stone serpents rise out of the water across the court; three carry the rotator pillars, and the first
// throws a beam of light to the second. Beyond them a riser climbs out of the pool with the serpents' controls and the
// portal's key, and the temple at the far end keeps two cube caskets and the door to the portal.
namespace tolvane {
namespace {

using namespace solids;
using L = Level24;
using Items = Level24::Items;

constexpr float Water = -1.6f;
constexpr float MainZ = 24;
/// The cell [0][0][0] of the grid, where its cube rests; columns run to +x, rows to -z.
constexpr Vec3 GridAt{-17, 2.5f, 4};
/// The spare plinths stand in two files to the right of the grid, as the court is entered.
constexpr float SpareX = -32;
/// The first view stands on the gate's terrace, above the court's north-east corner of the grid.
constexpr float TerraceY = 15;
constexpr float ShrineZ = -12, RightShrineX = -46, LeftShrineX = 46, CourtSide = 78;
constexpr float SnakeZ = -44, SnakeTravel = 20, SnakeBase = -14;
constexpr float SnakeX[] = {27, 9, -9, -27};
/// Where a pillar's face stands on its serpent, above the serpent's foot.
constexpr float PanelRise = 18, HeadRise = 27;
constexpr float RiserX = -22, RiserZ = -58, RiserTravel = 14;
constexpr float TempleZ = -90, HallZ = -110, BackZ = -126, PortalZ = -152;

Vec3 cellAt(int layer, int row, int column) {
    return GridAt + Vec3{L::CubePitch * float(column), L::CubePitch * float(layer), -L::CubePitch * float(row)};
}
Vec3 spareAt(int s) {
    return {SpareX + 5 * float(s % 2), GridAt.y, GridAt.z - 5 * float(s / 2)};
}
/// Below a cube's middle, where what carries it has its origin.
constexpr Vec3 Under{0, -L::CubeRest, 0};

// The carved cube: basalt with a jade eye on each side and a bevelled rim, the grid's own pitch across.
Shape cubeShape(int seed) {
    const float h = L::CubePitch / 2;
    Shape shape = box({L::CubePitch - 0.1f, L::CubePitch - 0.1f, L::CubePitch - 0.1f},
                      theme().stone.shaded(0.92f + 0.03f * float(seed % 3)), 0.35f);
    // The eyes and the diamond stand proud of the stone but within half the pitch, so that cubes laid side by side
    // or one on another touch face to face and reach into none of their neighbours.
    const float reach = h - 0.02f;
    const Shape eye = episode2::waterEye(episode2::Jade).scaled(2.2f);
    const Shape diamond = glyphs::diamond(episode2::Jade).scaled(1.6f).laidFlat();
    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) shape += eye.at(0, -0.6f, -reach - eye.bounds().min.z).yawed(turn);
    shape += diamond.at(0, reach - diamond.bounds().max.y, 0);
    return shape;
}

/// A small model of a figure of the grid, its rows and columns as the court's, cubes one unit across. It stands on the
/// nine plinths in small, each with its pale cap as the court's have, so that the cell under each cube reads, and an
/// empty cell shows as a bare plinth. Each cube has dark edges, so that cubes side by side or one on another are
/// counted one by one; its faces are a shade paler each layer up, and its top paler still.
Shape figureModel(const L::Pattern& pattern, Color color) {
    Shape model = box({3.5f, 0.24f, 3.5f}, theme().panel, 0.04f).at(0, -0.98f, 0);
    for (int r = 0; r < L::Size; ++r)
        for (int c = 0; c < L::Size; ++c)
            model +=
                box({0.8f, 0.32f, 0.8f}, theme().stone.shaded(0.8f), 0.03f).at(float(c - 1), -0.74f, -float(r - 1)) +
                box({0.86f, 0.06f, 0.86f}, theme().stone.shaded(1.25f), 0.02f).at(float(c - 1), -0.56f, -float(r - 1));
    constexpr float Edge = 0.84f, Face = 0.68f, Proud = 0.86f;
    for (int l = 0; l < L::Size; ++l)
        for (int r = 0; r < L::Size; ++r)
            for (int c = 0; c < L::Size; ++c)
                if (L::hasCube(pattern, l, r, c)) {
                    const Vec3 at{float(c - 1), float(l), -float(r - 1)};
                    const Color side = color.shaded(0.7f + 0.15f * float(l));
                    // A dark core whose edges show between the three slabs of colour that make its faces.
                    model += box({Edge, Edge, Edge}, theme().panel, 0.02f).at(at) +
                             box({Proud, Face, Face}, side, 0.01f).at(at) +
                             box({Face, Face, Proud}, side, 0.01f).at(at) +
                             box({Face, Proud, Face}, color.shaded(1.05f + 0.2f * float(l)), 0.01f).at(at);
                }
    return model;
}

/// A figure of the grid drawn on a standing tablet as its three layers one over another, the plinths' layer lowest,
/// each counted by jade pips beside its plate. Each plate is the grid as seen from above with the court's view at its
/// foot, where a jade bar marks the court's side, and the eye under the lowest plate the court's view: its near row
/// lowest, and its columns as the court's view sees them. A cell with a cube on that layer stands proud in the figure's
/// colour within a dark rim; a cell without one is a dim cap, so that a cube with nothing under it shows on its own
/// plate over a dim cell. The tablet stands on its foot and faces its view from its front, as a panel does.
Shape layerTablet(const L::Pattern& pattern, Color color) {
    constexpr float Cell = 1.1f, PlateSide = 3.5f, PlatePitch = 4.4f, Foot = 1.6f, Front = -0.2f;
    constexpr float Height = Foot + 3 * PlatePitch + 0.2f, Width = PlateSide + 3.2f;
    Shape tablet = box({Width, Height, 0.4f}, theme().stone, 0.1f).at(0, Height / 2);
    for (int l = 0; l < L::Size; ++l) {
        const float y0 = Foot + PlateSide / 2 + 0.4f + PlatePitch * float(l);
        tablet += box({PlateSide, PlateSide, 0.12f}, theme().panel, 0.03f).at(0, y0, Front - 0.06f) +
                  box({PlateSide, 0.22f, 0.2f}, episode2::Jade.shaded(0.8f), 0.04f)
                      .at(0, y0 - PlateSide / 2 - 0.3f, Front - 0.1f) +
                  glyphs::pips(l + 1, episode2::Jade.shaded(1.3f))
                      .scaled(1.0f)
                      .rolled(90)
                      .at(-PlateSide / 2 - 0.8f, y0, Front - 0.02f);
        for (int r = 0; r < L::Size; ++r)
            for (int c = 0; c < L::Size; ++c) {
                const Vec3 at{Cell * float(1 - c), y0 + Cell * float(r - 1), Front - 0.12f};
                if (L::hasCube(pattern, l, r, c))
                    tablet += box({0.98f, 0.98f, 0.3f}, theme().ink, 0.02f).at(at + Vec3{0, 0, -0.15f}) +
                              box({0.78f, 0.78f, 0.12f}, color, 0.02f).at(at + Vec3{0, 0, -0.33f});
                else
                    tablet += box({0.6f, 0.6f, 0.04f}, theme().stone.shaded(0.7f), 0.01f).at(at + Vec3{0, 0, -0.02f});
            }
    }
    return tablet + episode2::waterEye(episode2::Jade).scaled(0.9f).at(0, Foot / 2, Front - 0.05f);
}

/// A button of a pillar: which two of its stones it turns, as two lit dots among four, and which way. The four stand
/// close within the button's own width, so that the gap to the next button's four is plainly wider than any gap
/// among them, and each button's dots are counted as its own.
Shape wiringDots(const L::Wire& wire) {
    constexpr float Pitch = 0.27f;
    Shape sign;
    for (int k = 1; k <= 4; ++k) {
        const bool lit = k == wire.rot1 || k == wire.rot2;
        sign += (lit ? glyphs::dot(episode2::Jade) : glyphs::hollowDot(theme().ink))
                    .scaled(0.22f)
                    .at(Pitch * (float(k) - 2.5f), 0.22f);
    }
    return sign;
}
/// A pillar's button: the quarter turn that it gives, which way the notches go.
Shape turnSign(const L::Wire& wire) {
    return wiringDots(wire) + glyphs::turnArrow(wire.up, theme().ink).scaled(0.4f).at(0, -0.3f);
}
/// A riser's button: up or down a step.
Shape stepSign(const L::Wire& wire) {
    return wiringDots(wire) + glyphs::chevron(theme().ink).scaled(0.45f).rolled(wire.up ? 0 : 180).at(0, -0.3f);
}

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, -40}, 220, 24);
    land.chasm({{-200, -8, -34}, {-50, -8, -34}, {50, -8, -34}, {200, -8, -34}}, 100);
    land.pad({0, 0, MainZ + 6}, 60, 24).pad({0, 0, TempleZ - 40}, 90, 90);
    land.keepClear({0, MainZ + 12}, {0, MainZ - 30}, 16);
    scene.decorate(episode2::dress(land, 50));
    scene.decorate(landforms::water(2 * CourtSide, 100), Spot(0, Water, -34));
    episode2::sky(scene, south, 24);
    scene.emit(episode2::mist({70, 3, 40}), Spot(0, Water + 2.5f, -26));
    scene.emit(effects::motes({80, 14, 80}, Color::hex(0xfff0c0)), Spot(0, 10, -30));
    ambience::birds(scene, Spot(0, 80, -150), 60, theme().trim);
    ambience::butterflies(scene, Spot(6, 6, MainZ - 10), 14, theme().blossom);

    // The garden's walls close the court on three sides, with columns at their corners and vines over their tops.
    const Shape side = episode2::wall(120, 20, 5);
    scene.decorate(side.yawed(90).at(CourtSide, 0, -36) + side.yawed(90).at(-CourtSide, 0, -36), {});
    scene.decorate(episode2::vines(30, 11, 4).yawed(-90).at(CourtSide - 2.6f, 20, -20) +
                       episode2::vines(24, 9, 6).yawed(90).at(2.6f - CourtSide, 20, -50),
                   {});
    for (float x : {-CourtSide, CourtSide})
        for (float z : {22.0f, -94.0f}) scene.decorate(episode2::column(26, 2.2f), Spot(x, 0, z));
    // The walk from the gate to the court's edge, and the causeway across the pool to the temple.
    scene.decorate(block({30, TerraceY, 22}, theme().stone) +
                       box({30.6f, 0.5f, 22.6f}, theme().trim, 0.1f).at(0, TerraceY) +
                       episode2::eyeBand(26).at(0, TerraceY - 1.6f, -11.1f),
                   Spot(0, 0, MainZ + 2).facing(south));
    scene.decorate(buildings::stairs(8, TerraceY, 12), Spot(0, 0, MainZ + 24).facing(north));
    // The causeway lies just under the ground of the views, so that the marks of the ways on it show.
    scene.decorate(block({8, 1.6f, 72}, theme().stone) + box({8.6f, 0.3f, 72.6f}, theme().trim, 0.1f).at(0, 1.45f),
                   Spot(0, -1.8f, -56).facing(south));
    scene.decorate(episode2::fallenColumn(14, 3).yawed(70), Spot(30, Water + 0.4f, 6));
    scene.decorate(episode2::fallenColumn(10, 5).yawed(-30), Spot(-32, Water + 0.4f, -26));
    for (int k = 0; k < 6; ++k)
        scene.decorate(nature::fern(k + 2), Spot(-26 + 11 * float(k), 0, MainZ + 10 + 3 * float(k % 2)));
}

/// The nine plinths of the grid and the six aside. Each carries its cube as the cubes are turned, so that a cube
/// set on it stands square with the court.
void buildGrid(Scene& scene, View& court) {
    Prop& holders = scene.place("lastPuzzleHolder", {}, Spot(0, 0, 0)).untouchable();
    const Shape plinth = block({4.7f, 5, 4.7f}, theme().stone).at(0, -5 - 0.5f) +
                         box({4.9f, 0.4f, 4.9f}, theme().trim, 0.08f).at(0, -0.7f) +
                         episode2::eyeBand(3.6f).scaled(0.6f).at(0, -2.2f, -2.36f);
    const ItemTransformOffset pose = L::cubePose();
    const Shape cube = cubeShape(0);
    for (int k = 0; k < 9; ++k)
        holders.place(numbered("lastPuzzlePlacerHolder", k + 1), plinth, Spot(cellAt(0, k / 3, k % 3) + Under))
            .seats(cube, pose)
            .touchShape()
            .from(court);
    const Shape spare = block({4.4f, 3.6f, 4.4f}, theme().trim).at(0, -3.6f - 0.5f) +
                        box({4.6f, 0.3f, 4.6f}, episode2::Jade.shaded(0.5f), 0.06f).at(0, -0.65f);
    for (int s = 0; s < 6; ++s)
        holders.place(numbered("lastPuzzleExtraSpot", s + 1), spare, Spot(spareAt(s) + Under))
            .seats(cube, pose)
            .touchShape()
            .from(court);
    holders.place("empDoorCubeHolder1", {}, Spot(LeftShrineX, 0, ShrineZ)).untouchable();
    holders.place("empDoorCubeHolder2", {}, Spot(RightShrineX, 0, ShrineZ)).untouchable();

    // The two cubes that were left in the grid, and one that lies on a drum by the water.
    const auto placeCube = [&](Items item, Vec3 at, const View& from) {
        const int v = int(item);
        scene.place(numbered("item_cube", v + 1), cubeShape(v), Spot(at))
            .item(L::itemKinds[item])
            .touchShape()
            .from(from);
    };
    placeCube(Items::Cube3, cellAt(0, 0, 0), court);
    placeCube(Items::Cube1, cellAt(0, 1, 2), court);
    scene.decorate(prism(10, 3.4f, 3.4f, theme().stone), Spot(-12, -0.4f, -16));
    placeCube(Items::Cube2, {-12, 5.5f, -16}, court);
}

/// The right shrine: an open room of basalt with the sixth cube on its altar beside a model of the cross, and under
/// the altar a niche whose lid wears the secret figure.
View& buildRightShrine(Scene& scene, View& court) {
    const Spot at = Spot(RightShrineX, 0, ShrineZ).facing(west);
    // Open to the sky: three walls round an altar, the front open to the court.
    scene.decorate(block({22, 0.8f, 18}, theme().trim) + episode2::wall(18, 11, 3).at(0, 0.8f, 7.5f) +
                       episode2::wall(14, 9, 3).yawed(90).at(-9, 0.8f, 0) +
                       episode2::wall(14, 9, 3).yawed(90).at(9, 0.8f, 0) + episode2::vines(10, 6, 8).at(4, 11.8f, 5.8f),
                   at);
    // The crane turns from a pivot that stands square with the world.
    scene.place("empCamHint1", {}, Spot(at.moved(0, 0.8f, 0).position)).untouchable();
    View& shrine = scene.view("camHint1", at.moved(0, 0.8f, -20).position, at.moved(0, 6, 0).position);
    // The mark stands at the shrine's open front, seen over the cubes stacked in the water before it.
    court.zoom("hint1Zoom", at.moved(0, 0.8f, -11).position);
    scene.via("camHint1Via", at.moved(0, 12, -32).position, at.moved(0, 6, 0).position);

    const Spot altar = at.moved(0, 0.8f, 3);
    scene.decorate(block({12, 4.4f, 4}, theme().stone) + box({12.6f, 0.5f, 4.6f}, theme().trim, 0.1f).at(0, 4.4f),
                   altar);
    // The model is turned a little towards the way in, and its top leans towards it, so that the shrine's view sees its
    // depth and its tops as well as its face, and stands clear of the vines on the wall behind.
    scene.decorate(figureModel(L::correctCross[0], theme().stone.shaded(1.5f)).scaled(1.4f).yawed(30).tilted(-25),
                   altar.moved(-3, 6.2f, 0));
    scene.place("item_cube6", cubeShape(5), Spot(altar.moved(3, 7.4f, 0).position))
        .item(L::itemKinds[Items::Cube6])
        .touchShape()
        .from(shrine)
        .alsoFrom(court);

    // The niche in the altar's front, and its lid, hinged at the top, with the secret figure on it.
    const Spot niche = altar.moved(0, 0.6f, -2.05f);
    // A shallow case on the altar's front: a dark back, and a frame that the lid closes.
    scene.decorate(plate(6, 3, 0.1f, theme().panel, 0).at(0, 1.5f, 0) +
                       box({6.8f, 0.4f, 0.9f}, theme().trim, 0.05f).at(0, 3.2f, -0.45f) +
                       box({6.8f, 0.4f, 0.9f}, theme().trim, 0.05f).at(0, -0.2f, -0.45f) +
                       box({0.4f, 3.4f, 0.9f}, theme().trim, 0.05f).at(3.2f, 1.5f, -0.45f).withMirror(),
                   niche);
    Prop& lid = scene.place("note3Lid", {}, niche.moved(0, 3.1f, -0.9f));
    lid.decorate(
        block({6.2f, 3, 0.4f}, theme().stone).at(0, -3.05f) +
        figureModel(L::correctSecret[0], episode2::Jade).scaled(0.8f).yawed(30).tilted(-30).at(-1.1f, -2.3f, -1.1f) +
        props::noteSign().scaled(0.55f).at(1.6f, -1.5f, -0.22f));
    lid.swings(100, Vec3::right).untouchable();
    scene.place("note3", props::note(), niche.moved(0, 1.5f, -0.35f)).from(shrine);
    props::pot(scene, "pot50", at.moved(-6, 0.8f, -4)).from(shrine);
    props::pot(scene, "pot81", at.moved(6.5f, 0.8f, -5)).from(shrine);
    return shrine;
}

/// The left shrine: a solid block of a shrine with a ledge on its front and on its back, each with a cube and the
/// mesh carved beside it; the way round it runs along both its sides.
void buildLeftShrine(Scene& scene, View& court) {
    const Spot front = Spot(LeftShrineX, 0, ShrineZ).facing(east);
    scene.decorate(episode2::shrine(12, 22) + block({16, 0.8f, 16}, theme().trim), front);
    View& face = scene.view("camHint2", front.moved(0, 0, -24).position, front.moved(0, 5, 0).position);
    court.zoom("hint2Zoom");
    const Spot ledge = front.moved(0, 0.8f, -8.5f);
    constexpr float MeshScale = 0.8f, MeshAt = 2.8f, MeshRise = 3.8f;
    const Shape ledgeBlock =
        block({14, 3.6f, 3}, theme().stone) + box({14.6f, 0.4f, 3.6f}, theme().trim, 0.1f).at(0, 3.6f);
    scene.decorate(ledgeBlock, ledge);
    // The mesh stands on each ledge as a tablet of its three layers, facing the ledge's view, beside the ledge's cube.
    const Shape mesh = layerTablet(L::correctMesh[0], episode2::Jade).scaled(MeshScale);
    scene.decorate(mesh, ledge.moved(MeshAt, MeshRise, 0.8f));
    scene.place("item_cube7", cubeShape(6), Spot(ledge.moved(-4.0f, 6.5f, 0).position))
        .item(L::itemKinds[Items::Cube7])
        .touchShape()
        .from(face)
        .alsoFrom(court);
    props::pot(scene, "pot48", front.moved(-8, 0.8f, -6)).from(face);
    scene.place("note1", props::note(), ledge.moved(0.6f, 3.9f, -0.6f).tilted(-70)).from(face);

    const Spot back = Spot(LeftShrineX, 0, ShrineZ).facing(west);
    View& behind = scene.view("camHint2Behind", back.moved(0, 0, -24).position, back.moved(0, 5, 0).position);
    face.zoom("hint2RightZoom", front.moved(-15, 0, 2).position);
    face.zoom("hint2LeftZoom", front.moved(15, 0, 2).position);
    scene.via("hint2RightZoom", 0, front.moved(-24, 0, 4).position + Vec3{0, 12, 0}, front.moved(0, 6, 10).position);
    scene.via("hint2LeftZoom", 0, front.moved(24, 0, 4).position + Vec3{0, 12, 0}, front.moved(0, 6, 10).position);
    // The back ledge runs on past the shrine's side towards the court, and its cube stands at that end, so that it
    // is seen round the shrine's corner from the court and from the shrine's front, and not only from behind.
    const Spot backLedge = back.moved(0, 0.8f, -8.5f);
    constexpr float BackReach = 2.5f;
    scene.decorate(block({14 + BackReach, 3.6f, 3}, theme().stone).at(BackReach / 2, 0) +
                       box({14.6f + BackReach, 0.4f, 3.6f}, theme().trim, 0.1f).at(BackReach / 2, 3.6f),
                   backLedge);
    scene.decorate(layerTablet(L::correctMesh[2], episode2::Jade).scaled(MeshScale),
                   backLedge.moved(-MeshAt, MeshRise, 0.8f));
    scene.place("item_cube8", cubeShape(7), Spot(backLedge.moved(5.6f, 6.5f, 0).position))
        .item(L::itemKinds[Items::Cube8])
        .touchShape()
        .from(behind)
        .alsoFrom(court)
        .alsoFrom(face);
    behind.zoomArea("hint2LeftBackZoom", back.moved(-12, 3, 2), {5, 6, 5});
    behind.zoomArea("hint2RightBackZoom", back.moved(12, 3, 2), {5, 6, 5});
    scene.via("camHint2LeftBack", back.moved(-20, 12, -6).position, back.moved(0, 6, 0).position);
    scene.via("camHint2RightBack", back.moved(20, 12, -6).position, back.moved(0, 6, 0).position);
    scene.via("camHint2Via", front.moved(0, 14, -30).position, front.moved(0, 5, 0).position);
    props::pot(scene, "pot64", back.moved(7, 0.8f, -6)).from(behind);
}

/// A serpent of stacked drums that rises from the pool, its head turned along -x to the next one.
Shape serpent(float height, int seed) {
    Shape body;
    for (float y = 0; y < height - 4; y += 3.2f)
        body +=
            prism(10, 3 - 0.04f * y, 3.2f, theme().stone.shaded(0.9f + 0.05f * float((int(y) + seed) % 3)), 0.3f)
                .at(0, y) +
            ring(2.9f - 0.04f * y, 3.1f - 0.04f * y, 0.4f, episode2::Jade.shaded(0.55f), 10).laidFlat().at(0, y + 3.1f);
    return body;
}

Shape serpentHead() {
    return box({7, 3.6f, 4.4f}, theme().stone, 0.6f).at(1.6f, 0) +
           box({3.4f, 1.6f, 3.6f}, theme().stone.shaded(0.8f), 0.4f).at(4.6f, -1.2f) +
           disc(0.55f, 0.3f, episode2::Jade, 8).at(2.4f, 0.9f, -2.3f) +
           disc(0.55f, 0.3f, episode2::Jade, 8).yawed(180).at(2.4f, 0.9f, 2.3f);
}

/// One of the pillars: four stone rotators on a dark face, each with its notch, and the jade marks above them that
/// show where each notch belongs; below, a row of buttons that each show what they turn.
void buildPillar(Prop& snake, std::string_view holder, std::string_view stones, std::string_view buttons, int puzzle,
                 std::span<const L::Wire> wiring, View& view) {
    const Spot face{0, PanelRise, -3.3f};
    Prop* parent = &snake;
    if (!holder.empty()) parent = &snake.place(holder, {}, face).untouchable();
    const Spot local = holder.empty() ? face : Spot{};
    parent->decorate(props::panel({14, 11}).at(0, 0.5f, 0.1f), local);
    Prop& discs = parent->place(stones, {}, local).untouchable();
    for (int k = 0; k < 4; ++k) {
        const float x = -4.8f + 3.2f * float(k);
        const Shape notch = box({0.5f, 0.9f, 0.1f}, theme().ink, 0.05f).at(0, 0.8f) +
                            glyphs::numeral(k + 1, theme().ink).scaled(0.55f).at(0, -0.5f);
        discs
            .place(numbered(fmt::format("puzzle{}Rotator", puzzle), k + 1), props::dial(1.35f, Vec3::right, notch),
                   {x, 2.3f, -0.15f})
            .untouchable();
        discs.decorate(disc(0.22f, 0.1f, episode2::Jade, 8), {x, 4.25f, -0.1f});
    }
    Prop& row = parent->place(buttons, {}, local).untouchable();
    const int count = int(wiring.size());
    for (int i = 0; i < count; ++i) {
        const L::Wire& wire = wiring[std::size_t(i)];
        // A long row is set in two.
        const int perRow = count > 8 ? (count + 1) / 2 : count, line = i / perRow, inLine = i % perRow;
        const int inThisLine = line == 0 ? perRow : count - perRow;
        const float x = (float(inLine) - float(inThisLine - 1) / 2) * 1.75f;
        row.place(numbered(fmt::format("puzzle{}Button", puzzle), wire.button), props::button(0.7f, turnSign(wire), 4),
                  {x, (count > 8 ? -1.6f : -2.4f) - 2.1f * float(line), -0.1f})
            .from(view);
    }
}

void buildSnakes(Scene& scene, View& court) {
    std::array<Prop*, 4> snakes{};
    for (int k = 0; k < 4; ++k) {
        const Spot foot = Spot(SnakeX[k], SnakeBase, SnakeZ).facing(south);
        Prop& root = scene.place(numbered("empSnake", k + 1), {}, foot).untouchable();
        Prop& snake = root.place(numbered("snake", k + 1), serpent(HeadRise, k), {});
        snake.glides({0, SnakeTravel, 0}).untouchable();
        // Each serpent wears its number in dots under its head, on the side that faces the court.
        snake.decorate(glyphs::pips(k + 1, episode2::Jade).scaled(1.3f), {0, HeadRise - 2.6f, -2.6f});
        snakes[std::size_t(k)] = &snake;
    }
    // The first serpent's head throws the light; each pillar's serpent catches it on its eye and throws it on.
    Prop& head1 = snakes[0]->place("glava", serpentHead(), {0, HeadRise, 0}).untouchable();
    Prop& eye1 = head1.place("something1", {}, {5.8f, -0.8f, 0}).untouchable();
    eye1.place("laserSnake1", props::laser(episode2::Jade), Spot{}.yawed(90)).untouchable();
    for (int k = 1; k < 4; ++k) {
        Prop& snake = *snakes[std::size_t(k)];
        // The eye that catches the beam stops it, and is touched from nowhere.
        snake
            .place(numbered("receiver", k), disc(1.1f, 0.4f, episode2::Jade.shaded(0.7f), 12).yawed(-90),
                   {-3.2f, HeadRise - 0.8f, 0})
            .touch(0.3f);
        Prop& head = snake.place(numbered("glava", k + 1), serpentHead(), {0, HeadRise, 0}).untouchable();
        if (k < 3) {
            head.place(numbered("something", k + 1), {}, {5.8f, -0.8f, 0}).untouchable();
            snake
                .place(numbered("laserSnake", k + 1), props::laser(episode2::Jade),
                       Spot{5.8f, HeadRise - 0.8f, 0}.yawed(90))
                .untouchable();
        }
    }

    const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view, std::span<const L::Wire>>
        pillars[] = {{"puzzle1Holder", "empPuzzle1", "empPuzzle1Buttons", "firstPuzzleZoom", L::firstPuzzleWiring},
                     {"puzzle2Holder", "empPuzzle2", "empPuzzle2Buttons", "secondPuzzleZoom", L::secondPuzzleWiring},
                     {"", "empPuzzle3", "empPuzzle3Buttons", "thirdPuzzleZoom", L::thirdPuzzleWiring}};
    for (int p = 0; p < 3; ++p) {
        const auto& [holder, stones, buttons, zoom, wiring] = pillars[p];
        const int k = p + 1;
        const Vec3 panel{SnakeX[k], SnakeBase + SnakeTravel * 0.2f + PanelRise + 0.5f, SnakeZ + 3.3f};
        scene.place(numbered("empCamPuzzle", p + 1), {}, Spot(panel)).untouchable();
        View& view = scene.view(numbered("camPuzzle", p + 1), Spot(panel + Vec3{0, 0, 15}).facing(south));
        court.zoom(zoom);
        buildPillar(*snakes[std::size_t(k)], holder, stones, buttons, p + 1, wiring, view);
    }
    scene.place("puzzle3Holder", {}, Spot(SnakeX[3], Water, SnakeZ)).untouchable();
    scene.via("camActionPuzzle1", Vec3{18, 14, -14}, Vec3{0, 16, SnakeZ});
    scene.via("camActionPuzzle2", Vec3{0, 14, -12}, Vec3{-10, 16, SnakeZ});
    // A press on the riser is shown from above the causeway, over the pillars' faces: the four serpents as they rise
    // or sink, and beyond them the stele by the temple with the heights they are wanted at.
    scene.via("camSnakesAction", Vec3{-3, 50, 14}, Vec3{-3, 2, -72});
    scene.via("camActionSnakes", Vec3{0, 24, -20}, Vec3{0, 12, SnakeZ});
}

/// The steps of a serpent's height on the riser's panel: from the lowest, one over another.
constexpr int SerpentSteps = 6;
constexpr float GaugeLow = 0.3f, GaugeStep = 0.6f;

/// A bead on the riser's panel that stands at its serpent's height on the panel's six steps, wherever the riser is.
class ShowsItsSerpent : public Component {
public:
    ShowsItsSerpent(int serpent, Vec3 climb) : serpent(std::size_t(serpent)), climb(climb) {}

    void onStart() override {
        // The bead's own space is its parent's, which only rises and sinks: a climb in the world is the same step of
        // that space wherever the riser stands.
        home = object().localPosition();
        const Vec3 at = object().position();
        object().setPosition(at + climb);
        step = object().localPosition() - home;
        object().setLocalPosition(home);
    }
    void onFrame() override {
        const Element* snake = serpent < L::snakeList.size() ? L::snakeList[serpent] : nullptr;
        if (snake) object().setLocalPosition(home + step * std::clamp(snake->current, 0.0f, 1.0f));
    }

private:
    std::size_t serpent;
    Vec3 climb, home, step;
};

/// The riser: a block that climbs out of the pool with the serpents' controls on its face and the key's niche in its
/// top, closed by two doors that part.
void buildRiser(Scene& scene, View& court) {
    const Spot foot = Spot(RiserX, Water - RiserTravel, RiserZ).facing(west);
    Prop& base = scene.place("empRiserPuzzle", {}, foot).untouchable();
    Prop& riser =
        base.place("Riser", block({18, 12, 8}, theme().stone) + box({18.6f, 0.6f, 8.6f}, theme().trim, 0.1f).at(0, 12) +
                                episode2::eyeBand(16).at(0, 10.6f, -4.05f));
    riser.glides({0, RiserTravel, 0}).untouchable();
    const Vec3 eye = foot.moved(0, 0, -20).position;
    View& view = scene.view("camFourthPuzzle", Vec3{eye.x, 0, eye.z}, foot.moved(0, RiserTravel + 6, 0).position);
    court.zoom("fourthPuzzleZoom", Vec3{-2.2f, 0.3f, -28});
    // Four bolts, one for each serpent, numbered by pips; each slides out of its housing while its lock is down. Over
    // each lock its serpent's height is shown as the stele by the temple shows the heights it wants: six steps, and a
    // jade bead that climbs and sinks with the serpent, so that a press is answered on the panel itself.
    const Spot panel{0, 6, -4.1f};
    riser.decorate(props::panel({16, 9}).at(0, 0, 0.1f), panel);
    for (int k = 0; k < 4; ++k) {
        const float x = -5.4f + 3.6f * float(k);
        riser
            .place(numbered("lock", k + 1), props::button(0.7f, glyphs::padlock(theme().ink).scaled(0.55f), 6),
                   panel.moved(x, -1.0f, -0.1f))
            .from(view);
        riser.decorate(glyphs::pips(k + 1, theme().ink).scaled(0.7f), panel.moved(x, 3.75f, -0.1f));
        for (int step = 0; step < SerpentSteps; ++step)
            riser.decorate(box({1.1f, 0.1f, 0.1f}, theme().ink, 0),
                           panel.moved(x, GaugeLow + GaugeStep * float(step), -0.1f));
        riser
            .attach(numbered("serpentHeight", k + 1), glyphs::dot(episode2::Jade).scaled(0.55f),
                    panel.moved(x, GaugeLow, -0.2f))
            .object()
            .add<ShowsItsSerpent>(k,
                                  riser.world(panel.moved(x, GaugeLow + GaugeStep * float(SerpentSteps - 1))).position -
                                      riser.world(panel.moved(x, GaugeLow)).position);
        riser
            .place(numbered("puzzleLastLocker", k + 1), box({0.7f, 0.7f, 2}, episode2::Bronze, 0.1f),
                   panel.moved(x + 1.2f, -1.0f, 0.6f))
            .slides({0, 0, -1.4f})
            .untouchable();
    }
    Prop& buttons = riser.place("Empty", {}, panel).untouchable();
    for (int i = 0; i < 8; ++i) {
        const L::Wire& wire = L::lastPuzzleWiring[i];
        buttons
            .place(numbered("lastPuzzleButton", wire.button), props::button(0.7f, stepSign(wire), 4),
                   {-6.3f + 1.8f * float(i), -3.2f, -0.1f})
            .from(view);
    }
    // The key's niche on top, between its two doors.
    riser.decorate(box({6, 0.4f, 4}, theme().panel, 0.05f), {0, 12.35f, 0});
    riser.place("item_PortalKey", props::portalKey(), {0, 13.6f, 0}).item(L::itemKinds[Items::PortalKey]).from(view);
    riser.place("rdoor1", block({3.2f, 2.4f, 4.4f}, theme().stone), {-1.6f, 12.4f, 0}).slides({-3.4f, 0, 0});
    riser.place("rdoor2", block({3.2f, 2.4f, 4.4f}, theme().stone), {1.6f, 12.4f, 0}).slides({3.4f, 0, 0});
    scene.via("camActionLastPuzzle", Vec3{-4, 16, -44}, foot.moved(0, RiserTravel + 6, 0).position);
    props::pot(scene, "pot42", Spot(-2.5f, 0.2f, RiserZ + 6)).from(view);
}

/// The temple at the court's far end: its hall with the two cube caskets and the portal's door, the altar of the last
/// figure before them within its three slabs, and the serpents' heights cut over its entrance.
void buildTemple(Scene& scene, View& court) {
    const Spot front = Spot(0, 0, TempleZ).facing(south);
    scene.decorate((episode2::wall(24, 22, 5).at(19, 0) + episode2::column(26).at(8, 0, -3) +
                    episode2::shrine(24, 30).at(38, 0, 10))
                           .withMirror() +
                       episode2::gateway(12, 16),
                   front);
    // The serpents' heights over the entrance: four serpents on six steps, drawn where the way in passes under them.
    const float heights[] = {L::lastSnakePuzzleSolution[0], L::lastSnakePuzzleSolution[1],
                             L::lastSnakePuzzleSolution[2], L::lastSnakePuzzleSolution[3]};
    // On a stele by the causeway's end, as the serpents stand across the court from the left: each one's dots, and
    // the step of six at which it stands.
    const Spot stele = Spot(-5.5f, 0, TempleZ + 10).facing(south);
    scene.decorate(block({8, 2, 3}, theme().trim).at(0, -1.6f) + episode2::stele(7.4f, 8.6f).at(0, 0.4f), stele);
    Prop& relief = scene.place("empRotSymbPuzzle", {}, stele.moved(0, 5.2f, -0.9f)).untouchable();
    relief.decorate(plate(6.6f, 6.4f, 0.3f, theme().panel, 0.15f).at(0, 0, 0.2f));
    for (int k = 0; k < 4; ++k) {
        const float x = 1.5f * float(k) - 2.25f;
        Shape steps;
        for (int s = 0; s < 6; ++s) steps += box({1.1f, 0.1f, 0.1f}, theme().ink, 0).at(0, -2.1f + 0.85f * float(s));
        relief
            .place(numbered("rotSymbPuzzle", k + 1),
                   steps + glyphs::dot(episode2::Jade).scaled(0.6f).at(0, -2.1f + 0.85f * 5 * heights[k]) +
                       glyphs::pips(k + 1, theme().ink).scaled(0.6f).at(0, -2.75f),
                   {x, 0, -0.1f})
            .untouchable();
    }
    View& before = scene.view("camTempleFront", Vec3{0, 0, TempleZ + 30}, front.moved(0, 10, 0).position);
    // The mark of the way to the temple lies on the causeway before the serpents, where no pillar's face hides it
    // however low its serpent stands.
    court.zoom("templeZoom", Vec3{2.2f, 0.3f, -37});
    scene.via("camTempleEnter", Vec3{0, 10, TempleZ + 2}, Vec3{0, 8, HallZ});

    // The hall.
    scene.decorate(block({60, 0.6f, 40}, theme().trim), Spot(0, -0.3f, HallZ - 4));
    scene.decorate(episode2::wall(64, 22, 5).yawed(90).at(26, 0, 0).withMirror(), Spot(0, 0, HallZ - 18));
    scene.place("empCamTempleInside", {}, Spot(0, 0, HallZ)).untouchable();
    View& hall = scene.view("camTempleInside", Vec3{0, 0, TempleZ - 5}, Vec3{0, 8, BackZ});
    before.zoom("templeInsideZoom");

    // The caskets: a cube-shaped case on a plinth, whose front lid slides up to free its cube. The lid wears the tablet
    // of the figure that opens it, as its shrine shows that figure.
    const auto casket = [&](std::string_view lidName, std::string_view cubeName, Items item, std::string_view cam,
                            std::string_view zoom, float x, const L::Pattern& sign) -> View& {
        const Spot at = Spot(x, 0, BackZ + 9).facing(south);
        scene.decorate(block({8, 4, 8}, theme().stone) + box({8.4f, 0.4f, 8.4f}, theme().trim, 0.1f).at(0, 4) +
                           box({7, 7, 0.6f}, theme().stone.shaded(0.85f), 0.2f).at(0, 7.9f, 3) +
                           box({0.6f, 7, 7}, theme().stone.shaded(0.85f), 0.2f).at(-3.2f, 7.9f, 0).withMirror() +
                           box({7.6f, 0.6f, 7.6f}, theme().trim, 0.1f).at(0, 11.7f),
                       at);
        View& close = scene.view(cam, at.moved(0, 0, -13).position, at.moved(0, 7, 0).position);
        hall.zoomArea(zoom, at.moved(0, 6, 0), {8, 12, 8});
        scene.place(cubeName, cubeShape(int(item)), Spot(at.moved(0, 6.9f, 0).position))
            .item(L::itemKinds[item])
            .touchShape()
            .from(close)
            .alsoFrom(court);
        Prop& lid = scene.place(lidName,
                                box({7, 7, 0.6f}, theme().stone, 0.2f) +
                                    layerTablet(sign, episode2::Jade).scaled(0.44f).at(0, -3.3f, -0.4f),
                                at.moved(0, 7.9f, -3.2f));
        lid.glides({0, 7.2f, 0}).untouchable();
        return close;
    };
    View& right = casket("rightDoorCube2", "item_cube5", Items::Cube5, "camRightPiece", "rightCenterZoom", -9,
                         L::correctCross[3]);
    View& left =
        casket("leftDoorCube1", "item_cube4", Items::Cube4, "camLeftPiece", "leftCenterZoom", 9, L::correctMesh[1]);
    scene.via("camRightPieceAction", Vec3{-2, 14, BackZ + 26}, Vec3{-9, 7, BackZ + 9});
    scene.via("camLeftPieceAction", Vec3{2, 14, BackZ + 26}, Vec3{9, 7, BackZ + 9});
    props::pot(scene, "pot39", Spot(-15, 0, BackZ + 12)).from(right);
    props::pot(scene, "pot67", Spot(15, 0, BackZ + 13)).from(left);

    // The back wall with the portal's door, and beside it the niche of the last figure behind its three slabs.
    const Spot back = Spot(0, 0, BackZ).facing(south);
    scene.decorate((episode2::wall(20, 22, 5).at(16, 0)).withMirror() + episode2::gateway(10, 16), back);
    Prop& doorRoot = scene.place("empPortalDoor", {}, back.moved(0, 0, 0.4f)).untouchable();
    doorRoot.place("portalDoor", props::door(10, 16)).glides({0, -15.5f, 0}).untouchable();
    View& door = scene.view("camPortalDoor", Vec3{0, 0, BackZ + 12}, back.moved(0, 8, 0).position);
    hall.zoomArea("portalDoorZoom", back.moved(0, 8, -1), {10, 16, 3});
    scene.via("camPortalDoorAction", Vec3{6, 10, BackZ + 22}, back.moved(0, 8, 0).position);
    // In the middle of the hall, before the caskets, the last figure stands on a low altar, closed in on three sides by
    // its three slabs, which sink into the floor. It stands as a tablet of its layers facing the hall's doorway, which
    // looks south as the court's view does, so that each plate shows the grid as the court's view sees it.
    const Spot altar = Spot(0, 0, HallZ + 1.5f);
    constexpr float AltarTop = 2.4f, AltarSide = 5.9f, FigureScale = 0.6f, SlabHeight = 12;
    scene.decorate(block({AltarSide, AltarTop, AltarSide}, theme().stone) +
                       box({AltarSide + 0.4f, 0.4f, AltarSide + 0.4f}, theme().trim, 0.1f).at(0, AltarTop),
                   altar);
    scene.decorate(layerTablet(L::correctEnd, episode2::Jade).scaled(FigureScale),
                   Spot(altar.moved(0, AltarTop + 0.2f, 0).position).facing(south));
    const float slabAt = AltarSide / 2 + 0.55f;
    const std::array<std::pair<Vec3, Vec3>, 3> slabs{{{{-slabAt, 0, 0}, {0.5f, SlabHeight, 2 * slabAt + 0.5f}},
                                                      {{0, 0, slabAt}, {2 * slabAt - 0.5f, SlabHeight, 0.5f}},
                                                      {{slabAt, 0, 0}, {0.5f, SlabHeight, 2 * slabAt + 0.5f}}}};
    for (int k = 0; k < 3; ++k) {
        const auto& [at, size] = slabs[std::size_t(k)];
        // Each slab stands in its slot in the floor, from which it sinks.
        scene
            .place(numbered("hider", k + 1), box(size, theme().stone.shaded(0.95f), 0.15f),
                   altar.moved(at.x, SlabHeight / 2 - 0.3f, at.z))
            .glides({0, -SlabHeight - 0.2f, 0})
            .untouchable();
    }
    scene.via("camHidersAction", Vec3{-8, 15, HallZ + 16}, altar.moved(0, AltarTop + 2, 0).position);
    props::pot(scene, "pot57", Spot(-8, 0, BackZ + 6)).from(door);

    // Beyond the door, the portal.
    View& portal = scene.view("camPortal", Vec3{0, 0, PortalZ + 24}, Vec3{0, 9, PortalZ});
    door.zoom("portalZoom");
    scene.decorate(buildings::paving(30, 30), Spot(0, 0.05f, PortalZ + 12).facing(south));
    scene.decorate(
        (episode2::wall(30, 16, 4).yawed(90).at(16, 0, 0) + episode2::column(20).at(14, 0, -10)).withMirror(),
        Spot(0, 0, PortalZ + 10).facing(south));
    episode2::portal(portal, Spot(0, 0, PortalZ).facing(south)).untouchable();
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(portal).touchShape();
    // The socket is seen through the open door from the doorway as well, and takes the key from there too; the door's
    // view is only reached once the door is open.
    scene["portalKeyHit"].alsoFrom(door);
    scene.via("camPortalKey", Vec3{0, 12, PortalZ + 12}, Vec3{0, 5, PortalZ + 11});
    scene.via("camActionPortalGate", Vec3{0, 16, PortalZ + 22}, Vec3{0, 8, PortalZ});
    scene.place("portalKeyZoom", {}, Spot(0, 6, PortalZ + 11)).untouchable();
    props::pot(scene, "pot47", Spot(9, 0, PortalZ + 18)).from(portal);
}

} // namespace

template <>
void buildLevelScene<24>() {
    Scene scene(24, L::bindings, L::zooms, episode2::jungle);
    buildLand(scene);
    View& court = scene.view("camMain", Vec3{9, TerraceY, MainZ - 7}, GridAt + Vec3{6, 2, -6});
    buildGrid(scene, court);
    buildRightShrine(scene, court);
    buildLeftShrine(scene, court);
    buildSnakes(scene, court);
    buildRiser(scene, court);
    buildTemple(scene, court);
    scene.place("note2", props::note(), Spot(-9, TerraceY + 2.6f, MainZ - 5.4f).facing(south).tilted(-15)).from(court);
    scene.decorate(episode2::stele(3, 4.6f), Spot(-9, TerraceY, MainZ - 3.6f).facing(south));
    int k = 0;
    for (const char* pot : {"pot7", "pot8", "pot9", "pot10", "pot36", "pot43", "pot54", "pot58", "pot63", "pot66"})
        props::pot(scene, pot, Spot(-13 + 3 * float(k), TerraceY, MainZ + 8 + 2 * float(k % 2))).from(court), ++k;
    scene.place("cliff", landforms::cliff(40, 30, 2), Spot(-90, 0, -130)).untouchable();
    scene.place("cliff2", landforms::cliff(50, 36, 3), Spot(80, 0, -140)).untouchable();
    scene.place("cliff3", landforms::cliff(40, 28, 4), Spot(0, 0, -190)).untouchable();
    scene.unseen({"BezierCurve", "Cube", "Plane", "Cylinder"});
    scene.finish();
}

} // namespace tolvane
