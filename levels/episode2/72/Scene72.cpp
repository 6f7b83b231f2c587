#include "levels/episode2/72/Level72.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

// The lamp temple: a court of the drowned forest where the builders kept their lamps burning. Its outer wall has a
// great door and, on a stele beside it, the first panel of lamps; the hall behind holds the second panel on the door
// into the yard. From the yard a sinking door leads left to the first board of tiles, a locked door right and down to
// a sunken court with the second board and two stairways, and the third panel in the middle opens the lever room
// under the three flights that climb to the portal's terrace.
namespace tolvane {
namespace {

using namespace solids;
using L = Level72;

constexpr float OuterWallZ = 40, HallDoorZ = 60, YardNear = 64, YardFar = 134, YardHalf = 30, YardSideZ = 100;
constexpr float DoorWidth = 14, DoorHeight = 20;
/// The pool of lamps before the outer wall, right of the way to its door.
constexpr Vec2 LampPool{11, 12};
constexpr float LampPoolRadius = 7, PoolSurface = 0.5f;
constexpr Vec3 FirstEye{16, 0, -16};
constexpr float CourtX = 64, CourtY = -8, CourtFar = 112;
constexpr float LeverRoomZ = 150, FlightsZ = 172, FlightRun = 18, FlightRise = 8, FlightTravel = 10;
/// The terrace of the portal, where the third flight ends when it stands at its middle landing.
constexpr float TerraceZ = FlightsZ + 3 * FlightRun, TerraceY = 3 * FlightRise + FlightTravel * 0.5f;

/// The builders' lamps: pale jade under glass that brightens as it lights.
constexpr Color LampJade = Color::hex(0x2f6a58);

Shape lampStone(float radius) {
    return disc(radius, 0.5f, shining(LampJade), 12) + ring(radius, radius + 0.25f, 0.55f, Accent, 12);
}

/// A tile of the boards: a slab of the same lamp glass in a bronze rim, with its sign, if any, on it.
Model lampTile(float size, const Shape& face) {
    return Model(plate(size, size, 0.4f, shining(LampJade), 0.1f) + rim(rectangle(size, size), 0.25f, 0.5f, Accent) +
                 face.at(0, 0, -0.22f));
}

/// A groove between two lamps, sunk into the panel.
Model groove(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = degrees(maths::atan2(d.y, d.x));
    return Model(box({length, 0.5f, 0.2f}, Accent.shaded(0.75f), 0.05f).rolled(-angle));
}

/// Where a groove is touched along its length: a band that lies along it, a little wider than it is drawn, and not a
/// box square with the panel, which would reach over the lamps round a slanting one.
Shape grooveReach(Vec2 from, Vec2 to, float reach = 0.2f) {
    const Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = degrees(maths::atan2(d.y, d.x));
    return box({length, 0.5f + 2 * reach, 0.2f}, Accent, 0).rolled(-angle);
}

/// A panel of lamps on a face: each lamp where its table puts it, each groove between its two lamps.
struct Figure {
    std::vector<Vec2> lamps;
    std::vector<std::array<int, 2>> grooves;
};
const Figure Panel1{{{-2.2f, 2.2f}, {2.2f, 2.2f}, {2.2f, -2.2f}, {-2.2f, -2.2f}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}};
const Figure Panel2{{{-3.4f, 3}, {0, 3}, {3.4f, 3}, {0, -0.4f}, {0, -3.8f}}, {{0, 1}, {1, 2}, {1, 3}, {3, 4}}};
const Figure Panel3 = [] {
    Figure figure;
    // A ring of six from the top, clockwise.
    for (int k = 0; k < 6; ++k) figure.lamps.push_back(onCircle(3.6f, 60 * float(k)));
    figure.lamps.push_back({0, 6.4f});
    figure.lamps.push_back({0, -6.4f});
    figure.grooves = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {0, 6}, {3, 7}};
    return figure;
}();

/// Lays a figure of lamps on a face: a dark plate, the lamps and the grooves, touched from `view`.
void layFigure(Place& face, const View& view, const Figure& figure, std::string_view lampPrefix,
               std::string_view groovePrefix, float plateSize) {
    face.decorate(props::panel({plateSize, plateSize}));
    for (std::size_t i = 0; i < figure.lamps.size(); ++i) {
        const Vec2 at = figure.lamps[i];
        face.place(numbered(lampPrefix, int(i) + 1), Model(lampStone(0.75f)), {at.x, at.y, -0.3f})
            .from(view)
            .touchShape();
    }
    for (std::size_t k = 0; k < figure.grooves.size(); ++k) {
        const Vec2 a = figure.lamps[std::size_t(figure.grooves[k][0])],
                   b = figure.lamps[std::size_t(figure.grooves[k][1])];
        face.place(numbered(groovePrefix, int(k) + 1), groove(a, b), {(a.x + b.x) / 2, (a.y + b.y) / 2, -0.15f})
            .from(view)
            .touchShape(grooveReach(a, b));
    }
}

// The boards' cells, row by row from the top left: a tile, or a block.
constexpr int Tile = 0, Blk = 1;
constexpr std::array<int, 16> Board1Cells{};
constexpr std::array<int, 30> Board2Cells{Tile, Tile, Blk,  Tile, Blk,  Tile, Tile, Tile, Blk,  Tile,
                                          Tile, Tile, Tile, Tile, Tile, Tile, Tile, Tile, Blk,  Tile,
                                          Tile, Tile, Tile, Tile, Blk,  Blk,  Tile, Blk,  Tile, Tile};
constexpr std::array<int, 30> Board3Cells{Blk,  Tile, Tile, Blk,  Tile, Tile, Blk,  Tile, Tile, Tile,
                                          Tile, Tile, Tile, Tile, Tile, Tile, Tile, Tile, Tile, Tile,
                                          Tile, Tile, Tile, Blk,  Tile, Tile, Blk,  Tile, Tile, Blk};

/// A board of tiles `pitch` apart on its holder, with its blocks and the background that catches the finger between
/// them. The start tiles wear the builders' eye.
template <std::size_t N>
void layBoard(Prop& holder, const View& view, const std::array<int, N>& cells, int columns, float pitch,
              std::string_view prefix, std::span<const int> alwaysLit) {
    const int rows = int(N) / columns;
    const float width = pitch * float(columns), height = pitch * float(rows);
    const float tileSize = pitch * 0.84f;
    holder
        .place(std::string(prefix) + "Background", plate(width + 1, height + 1, 0.4f, theme().panel, 0.2f),
               {0, 0, 0.3f})
        .from(view)
        .touch();
    holder.decorate(rim(rectangle(width + 1.4f, height + 1.4f), 0.5f, 0.6f, episode2::Bronze), {0, 0, 0});
    int tile = 0, blocks = 0;
    for (int i = 0; i < int(N); ++i) {
        const Vec2 at{(float(i % columns) - float(columns - 1) / 2) * pitch,
                      (float(rows - 1) / 2 - float(i / columns)) * pitch};
        if (cells[std::size_t(i)] == Blk) {
            holder
                .place(numbered(std::string(prefix) + "Block", ++blocks),
                       Model(block({tileSize, tileSize, pitch * 0.5f}, theme().trim, 0.15f).at(0, -tileSize / 2, 0)),
                       {at.x, at.y, -pitch * 0.25f})
                .from(view)
                .touchShape();
            continue;
        }
        ++tile;
        const bool startsLit = std::ranges::count(alwaysLit, tile - 1) > 0;
        const Shape face = startsLit ? episode2::waterEye(theme().ink).scaled(pitch * 0.22f) : Shape{};
        holder.place(numbered(std::string(prefix) + "Light", tile), lampTile(tileSize, face), {at.x, at.y, -0.1f})
            .from(view)
            .touch();
    }
}

/// One of the three keys of the temple's doors.
Model doorKey() {
    return props::key(polygon(4, 0.8f), episode2::waterEye().scaled(0.4f));
}

/// A key is touched in a box round it as it lies, wider than it by `margin` but no thicker: so it reaches neither
/// through the stone that hides it nor over what stands behind it, also where it lies turned in its slot pose.
Prop& touchedFlat(Prop& key, float margin) {
    const Bounds bounds = doorKey().shape.bounds();
    return key.untouchable().touchUpright(bounds.size() + Vec3{2 * margin, 2 * margin, 0}, bounds.center());
}

/// A pot of the temple, touched from the view that sees it.
void pot(Scene& scene, std::string_view name, const Spot& at, const View& view) {
    props::pot(scene, name, at).from(view);
}

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 80}, 320, 72);
    land.pad({0, 0, 10}, 70, 70).pad({0, 0, 100}, 90, 100).pad({0, 0, LeverRoomZ + 10}, 60, 40);
    land.pad({CourtX + 14, CourtY, YardSideZ}, 62, 70);
    land.path({{0, 0, -60}, {0, 0, -10}, {0, 0, OuterWallZ - 4}});
    land.keepClear(LampPool, LampPool, LampPoolRadius + 2);
    // Nothing grows inside the temple's walls.
    land.keepClear({-80, OuterWallZ}, {80, OuterWallZ}, 4)
        .keepClear({-78, YardSideZ}, {CourtFar + 4, YardSideZ}, 40)
        .keepClear({0, OuterWallZ}, {0, TerraceZ + 40}, 30);
    scene.decorate(episode2::dress(land, 50));
    episode2::sky(scene, 0, 72);
    scene.emit(effects::motes({90, 16, 120}, Color::hex(0xfff0c0)), {0, 12, 80});
    scene.emit(episode2::mist({120, 4, 60}), {0, 1, -30});
    ambience::birds(scene, {0, 90, 140}, 70, theme().trim);
    ambience::butterflies(scene, {10, 6, 10}, 14, theme().blossom);
    // Rock towers and the old canopy round the temple.
    scene.decorate((landforms::cliff(90, 60, 5).yawed(-90).at(210, 0, 60) + episode2::canopyTree(4).at(52, 0, 18) +
                    episode2::canopyTree(7).at(58, 0, -24))
                       .withMirror(),
                   {});
    scene.decorate(landforms::cliff(220, 70, 9).at(0, 0, 290), {});
}

/// The outer wall with its great door, the stele of the first panel, and the key's niche under the panel.
View& buildOuterWall(Scene& scene) {
    // The temple is first seen from the grass off its way, across the pool where its lamps burn on stones in the
    // water, to the great door in its wall and the stele of the first panel on the far side of the way.
    View& start = scene.view("camMain", FirstEye, {-6, 10, OuterWallZ + 4});
    // The builders' pool of lamps: a round tank in a kerb of their stone, where jade fire burns in bowls on drums
    // standing in its water.
    scene.decorate(ring(LampPoolRadius, LampPoolRadius + 1.2f, 1.2f, theme().stone, 32).laidFlat().at(0, 0.3f) +
                       disc(LampPoolRadius + 0.2f, 0.2f, theme().water, 32).laidFlat().at(0, PoolSurface),
                   {LampPool.x, 0, LampPool.y});
    int lamp = 4;
    for (const Vec3 drum : {Vec3{-3, 2.4f, -1.5f}, Vec3{3, 3.4f, 2.5f}, Vec3{-0.5f, 1.6f, 4.5f}}) {
        const Vec3 at{LampPool.x + drum.x, 0, LampPool.y + drum.z};
        scene.decorate(prism(10, 1.1f, drum.y, theme().stone, 0.15f) +
                           prism(10, 1.3f, 0.4f, theme().trim, 0.1f).at(0, drum.y - 0.4f) +
                           episode2::fireBowl(0.6f).at(0, drum.y, 0),
                       at);
        scene.emit(episode2::jadeFlames(0.6f), at + Vec3{0, drum.y + episode2::FireBowlCoals * 0.6f, 0});
    }
    for (const Vec2 pad : {Vec2{1, -4}, Vec2{-4, 2}, Vec2{4, -1}, Vec2{0, 4}})
        scene.decorate(nature::lilyPad(lamp++).scaled(0.45f),
                       {LampPool.x + pad.x, PoolSurface + 0.15f, LampPool.y + pad.y});
    const Spot wall{0, 0, OuterWallZ};
    const float side = 34;
    scene.decorate((episode2::wall(side, 22, 5).at(DoorWidth / 2 + 3.4f + side / 2, 0) +
                    episode2::column(28).at(DoorWidth / 2 + 3.4f + side + 2, 0) +
                    episode2::vines(14, 10, 3).at(DoorWidth / 2 + 14, 22, -2.9f))
                           .withMirror() +
                       episode2::gateway(DoorWidth, DoorHeight + 0.6f) +
                       episode2::eyeBand(DoorWidth + 6).at(0, DoorHeight + 2.6f, -2.6f),
                   wall);
    Prop& door = scene.place("doorBig1", props::door(DoorWidth, DoorHeight), wall.moved(0, 0, -0.3f));
    door.glides({0, -DoorHeight - 0.4f, 0}).untouchable();
    door.decorate(episode2::eyeBand(DoorWidth - 3).at(0, DoorHeight - 2, -0.7f));
    // The lock, a bronze plate in the door's middle with its socket.
    const Spot lock{0, 9, -0.7f};
    door.decorate(plate(3.6f, 3.6f, 0.2f, episode2::Bronze, 0.05f), lock);
    View& close = door.closeUp("camDoorBig", {16, 16}, lock);
    door.place("placeKeyDoor", props::socket(polygon(4, 0.8f)), lock.moved(0, 0, -0.15f)).from(close);
    door.place("item1Placed", props::key(polygon(4, 0.8f), episode2::waterEye().scaled(0.4f)).shape, lock)
        .moves([](float value) { return Spot(0, 0, -0.7f - 1.4f * (1 - value)).rolled(90 * value); }, 30)
        .untouchable();
    start.zoom("rightHintBottomZoom");

    // The stele of the first panel, left of the door, and the niche of the first key in its foot.
    const Spot stele = Spot(-12, 0, OuterWallZ - 14).seenFrom(FirstEye);
    scene.decorate(episode2::stele(10, 15) + nature::fern(4).at(5.5f, 0, -1) + nature::fern(6).at(-5.5f, 0, 0), stele);
    Prop& face = scene.place("alignmentEmpty", {}, stele.moved(0, 9.5f, -0.9f)).untouchable();
    View& panel = face.closeUp("camInt1", {10, 15}, {0, -3.6f, 0});
    layFigure(face, panel, Panel1, "int1_", "dontLeave", 7.4f);
    const Spot niche = stele.moved(0, 2.6f, -0.9f);
    scene.decorate(plate(3.4f, 2.4f, 0.2f, theme().panel, 0.05f).at(0, 0, 0.6f) +
                       rim(rectangle(3.4f, 2.4f), 0.3f, 0.4f, theme().trim),
                   niche);
    touchedFlat(
        scene.place("item_1", doorKey(), niche.moved(0, 0, 0.1f)).from(panel).item(L::itemKinds[L::Items::Key1]), 0.4f);
    scene.place("i1Hider", block({3.6f, 2.6f, 0.5f}, theme().stone), niche.moved(0, -1.3f, -0.35f))
        .glides({0, -2.7f, 0})
        .from(panel)
        .touch();
    start.zoom("bottomInt1Zoom");

    scene.place("note1", props::note(), Spot(5, 3.2f, 2).seenFrom(FirstEye + Vec3{0, 12, 0}).tilted(60)).from(start);
    scene.decorate(block({4, 2.2f, 3}, theme().stone), Spot(5, 0, 2.5f).seenFrom(FirstEye));
    // A lantern of the builders by the way to the door, and fire bowls either side of it.
    scene.decorate(episode2::stoneLantern(8, 2).at(7, 0, 24) +
                       episode2::fireBowl().at(DoorWidth / 2 + 4, 0, OuterWallZ - 5).withMirror() +
                       episode2::sunShaft(10, 40, 12).at(-6, 0, OuterWallZ - 8),
                   {});
    pot(scene, "pot1", Spot(-24, 0, 28), start);
    pot(scene, "pot8", Spot(14, 0, 30), start);
    return close;
}

/// The hall behind the great door, and the door into the yard with the second panel on its face.
View& buildHall(Scene& scene, View& doorView) {
    const Spot door{0, 0, HallDoorZ};
    scene.decorate((episode2::wall(14, DoorHeight + 4, 4).at(DoorWidth / 2 + 10, 0) +
                    episode2::wall(HallDoorZ - OuterWallZ, DoorHeight + 4, 3).yawed(90).at(DoorWidth / 2 + 12, 0, -10))
                           .withMirror() +
                       episode2::gateway(DoorWidth, DoorHeight + 0.6f) + buildings::paving(28, 20).at(0, 0.05f, -10),
                   door);
    Prop& leaf = scene.place("doorBig2", props::door(DoorWidth, DoorHeight), door.moved(0, 0, -0.3f));
    leaf.glides({0, -DoorHeight - 0.4f, 0}).untouchable();
    View& panel = leaf.closeUp("camInt2", {12, 12}, {0, 10, -0.7f});
    leaf.decorate(props::panel({10, 10.4f}), {0, 10, -0.6f});
    // The lamps ride on the door as it sinks.
    for (std::size_t i = 0; i < Panel2.lamps.size(); ++i) {
        const Vec2 at = Panel2.lamps[i];
        leaf.place(numbered("int2_", int(i) + 1), Model(lampStone(0.75f)), {at.x, 10 + at.y, -1.2f})
            .from(panel)
            .touchShape();
    }
    for (std::size_t k = 0; k < Panel2.grooves.size(); ++k) {
        const Vec2 a = Panel2.lamps[std::size_t(Panel2.grooves[k][0])],
                   b = Panel2.lamps[std::size_t(Panel2.grooves[k][1])];
        leaf.place(numbered("dontLeave2_", int(k) + 1), groove(a, b), {(a.x + b.x) / 2, 10 + (a.y + b.y) / 2, -1.05f})
            .from(panel)
            .touchShape(grooveReach(a, b));
    }
    doorView.zoomArea("goEntranceZoom", Spot(0, DoorHeight / 2, OuterWallZ + 2), {DoorWidth, DoorHeight, 1});
    return panel;
}

/// The yard: its three doors, the first board beyond the left one, and the third panel on the middle one.
View& buildYard(Scene& scene, View& hallPanel) {
    View& yard = scene.view("camInt2_2", {0, 0, YardNear + 4}, {0, 8, YardFar});
    hallPanel.zoomArea("yardEntranceZoom", Spot(0, DoorHeight / 2, HallDoorZ + 2), {DoorWidth, DoorHeight, 1});
    scene.decorate(buildings::paving(2 * YardHalf, YardFar - YardNear).at(0, 0.05f, (YardNear + YardFar) / 2), {});
    // Its walls, each with the gateway of its door.
    const float side = (YardFar - YardNear - DoorWidth) / 2 - 3;
    for (const float sign : {-1.0f, 1.0f}) {
        const Spot wall = Spot(sign * YardHalf, 0, YardSideZ).facing(sign * 90);
        scene.decorate(episode2::wall(side, 18, 4).at(DoorWidth / 2 + 3.4f + side / 2, 0).withMirror() +
                           episode2::gateway(DoorWidth, DoorHeight + 0.6f) +
                           episode2::vines(10, 8, 5).at(-16, 18, -2.2f),
                       wall);
    }
    scene.decorate(
        (episode2::wall(YardHalf - DoorWidth / 2 - 3.4f, 20, 4).at((YardHalf + DoorWidth / 2 + 3.4f) / 2, 0) +
         episode2::column(24).at(YardHalf, 0))
                .withMirror() +
            episode2::gateway(DoorWidth, DoorHeight + 0.6f) + episode2::eyeBand(DoorWidth + 6).at(0, 22, -2.4f),
        Spot(0, 0, YardFar));
    // A basin of lamp oil in the middle of the yard, with the builders' lamps round it.
    scene.decorate(episode2::shrine(8, 6).at(0, 0, 0) + buildings::lantern().at(-6, 6, 0) +
                       buildings::lantern().at(6, 6, 0),
                   Spot(-19, 0, YardFar - 12));
    scene.place("note2", props::note(), Spot(-15, 6.4f, YardFar - 15).seenFrom({0, 12, YardNear + 4}).tilted(50))
        .from(yard);
    // Lamps in the yard's corners and a shaft of the haze's light over its floor.
    scene.decorate((episode2::stoneLantern(9, 3).at(YardHalf - 4, 0, YardNear + 4) +
                    episode2::stoneLantern(9, 4).at(YardHalf - 4, 0, YardFar - 4) +
                    episode2::column(20).at(YardHalf - 8, 0, YardSideZ + 18))
                           .withMirror() +
                       episode2::sunShaft(14, 50, -10).at(8, 0, YardSideZ + 10),
                   {});
    pot(scene, "pot39", Spot(-18, 0, YardNear + 14), yard);
    pot(scene, "pot42", Spot(19, 0, YardFar - 10), yard);
    pot(scene, "pot43", Spot(-26, 0, YardFar - 4), yard);

    // Left: the door that sinks as it is dragged down, and the first board in the room behind it.
    const Spot left = Spot(-YardHalf, 0, YardSideZ).facing(-90);
    View& leftView = scene.view("camYardLeft", {-YardHalf + 24, 0, YardSideZ}, {-YardHalf, 9, YardSideZ});
    scene.via("yardLeftZoom", 0, Vec3{-10, View::EyeHeight, YardSideZ - 12}, Vec3{-YardHalf, 9, YardSideZ});
    Prop& sinking =
        scene.place("dooryLeft", props::door(DoorWidth, DoorHeight), left.moved(0, 0, -0.3f)).from(leftView);
    const float pull = sinking.fingerTravel(L::YardDoorGain, {0, 10, 0});
    sinking.slidesThenRuns({0, -DoorHeight - 0.4f, 0}, pull, 0.6f).touch();
    for (float y : {15.0f, 11.0f, 7.0f})
        sinking.decorate(glyphs::chevron(episode2::Jade).rolled(180).scaled(1.6f), {0, y, -0.7f});
    yard.zoom("yardLeftZoom", Vec3{-YardHalf + 14, 0, YardSideZ - 4});

    const Spot boardFace = Spot(-YardHalf - 46, 11, YardSideZ).facing(-90);
    // The board's room: its back wall, its floor and its side walls back to the yard.
    scene.decorate(episode2::wall(40, 26, 3).at(0, -11, 1.6f) + buildings::paving(40, 46).at(0, -10.95f, -23) +
                       (episode2::wall(46, 24, 3).yawed(90).at(21.5f, -11, -23)).withMirror() +
                       episode2::vines(14, 8, 6).at(-12, 15, 0),
                   boardFace);
    Prop& holder = scene.place("p1Holder", {}, boardFace).untouchable();
    View& board = holder.closeUp("camPuzzle1", {31, 22}, {4, 0, 0});
    layBoard(holder, board, Board1Cells, 4, L::Spacing, "p1", L::AlwaysLit1);
    const Spot cupboard = boardFace.moved(13.5f, -3, -0.4f);
    scene.decorate(plate(4, 4, 0.2f, theme().panel, 0.05f).at(0, 0, 0.5f) +
                       rim(rectangle(4.2f, 4.2f), 0.4f, 0.6f, theme().trim),
                   cupboard);
    touchedFlat(
        scene.place("item_2", doorKey(), cupboard.moved(0, 0, 0.2f)).from(board).item(L::itemKinds[L::Items::Key2]),
        0.5f);
    scene.place("p1Hider", block({4.4f, 4.4f, 0.5f}, theme().stone), cupboard.moved(0, -2.2f, -0.4f))
        .glides({0, 4.6f, 0})
        .from(board)
        .touch();
    leftView.zoomArea("goP1Zoom", left.moved(0, DoorHeight / 2, 2), {DoorWidth, DoorHeight, 1});
    return yard;
}

/// The middle door with the third panel, and the lever room beyond it under the three flights and the portal.
void buildLeverRoom(Scene& scene, View& yard) {
    const Spot gate{0, 0, YardFar};
    Prop& leaf = scene.place("doorMid", props::door(DoorWidth, DoorHeight), gate.moved(0, 0, -0.3f));
    leaf.glides({0, -DoorHeight - 0.4f, 0}).untouchable();
    scene.via("yardMidZoom", 0, Vec3{0, View::EyeHeight, YardFar - 30}, Vec3{0, 10, YardFar});
    View& panel = leaf.closeUp("camInt2_3", {15, 16}, {0, 10, -0.7f});
    leaf.decorate(props::panel({14, 16}), {0, 10, -0.6f});
    for (std::size_t i = 0; i < Panel3.lamps.size(); ++i) {
        const Vec2 at = Panel3.lamps[i];
        leaf.place(numbered("int3_", int(i) + 1), Model(lampStone(0.7f)), {at.x, 10 + at.y, -1.2f})
            .from(panel)
            .touchShape();
    }
    for (std::size_t k = 0; k < Panel3.grooves.size(); ++k) {
        const Vec2 a = Panel3.lamps[std::size_t(Panel3.grooves[k][0])],
                   b = Panel3.lamps[std::size_t(Panel3.grooves[k][1])];
        leaf.place(numbered("dontLeave3_", int(k) + 1), groove(a, b), {(a.x + b.x) / 2, 10 + (a.y + b.y) / 2, -1.05f})
            .from(panel)
            .touchShape(grooveReach(a, b));
    }
    yard.zoom("yardMidZoom", Vec3{0, 0, YardFar - 16});

    // The room: three levers on a bench, and the flights climbing beyond its open back.
    View& room = scene.view("camWheel", {0, 0, LeverRoomZ - 12}, {0, 9, FlightsZ + 20});
    scene.via("goWheelZoom", 0, Vec3{0, View::EyeHeight, YardFar - 8}, Vec3{0, 8, LeverRoomZ});
    panel.zoomArea("goWheelZoom", Spot(0, DoorHeight / 2, YardFar + 1.5f), {DoorWidth, DoorHeight, 1});
    scene.decorate(
        (episode2::wall(LeverRoomZ - YardFar + 20, 18, 3).yawed(90).at(16, 0, (LeverRoomZ + YardFar) / 2 + 6))
                .withMirror() +
            buildings::paving(32, 34).at(0, 0.05f, LeverRoomZ + 2),
        {});
    const Spot bench{0, 0, LeverRoomZ + 6};
    scene.decorate(block({22, 4, 3}, theme().stone) + box({23, 0.5f, 3.6f}, theme().trim, 0.1f).at(0, 4) +
                       episode2::eyeBand(20).at(0, 2.2f, -1.55f),
                   bench);
    constexpr float Arm = 3.2f;
    const std::array<std::string_view, 3> holders{"lHold1", "lHold2", "lHold3"}, levers{"lev1", "lev2", "lev3"};
    for (int k = 0; k < 3; ++k) {
        const Spot pivot = bench.moved(4.5f * float(k - 1), 4.4f, -1.2f);
        Prop& holder = scene.place(holders[std::size_t(k)], {}, pivot).untouchable();
        const float swing = std::min(room.fingerSwing(-L::LeverGain, Arm, room.local(pivot)), 70.0f);
        // Upright at rest, in the middle of its swing; pulled right it raises its flight.
        holder
            .place(levers[std::size_t(k)], props::leverArm(Arm) + props::leverGrip().at(0, Arm),
                   Spot{}.rolled(-swing / 2))
            .swings(swing, Vec3::back)
            .untouchable();
        // Taken by its grip or its stick, and not over the foot of the flights between the levers.
        holder.place(std::string(holders[std::size_t(k)]) + ".handleFw", {}, {0, Arm * 0.7f, -0.6f})
            .from(room)
            .touch({2.4f, 2.1f, 1.8f}, {0, Arm * 0.3f + 0.15f, 0})
            .touch({1.2f, Arm, 1.6f}, {0, -Arm * 0.2f, 0});
        // Under each lever, the picture of its flight: a jade stair.
        // Over to the right the flight climbs, over to the left it sinks.
        holder.decorate(glyphs::chevron(episode2::Jade).scaled(0.6f).at(1.2f, -1, -0.4f) +
                        glyphs::chevron(episode2::Jade).rolled(180).scaled(0.6f).at(-1.2f, -1, -0.4f));
        holder.decorate(glyphs::tally(k + 1, theme().ink).scaled(0.8f).at(0, -3.4f, -0.4f));
    }
    // Beside the third lever the builders set a tablet with the sign of a hidden page and six pips: held up for six,
    // that lever opens one.
    scene.decorate(block({1.8f, 1.2f, 1}, theme().stone) +
                       clues::plaque(props::noteSign().at(-0.8f, 0, 0) +
                                         glyphs::pips(6, episode2::Jade).scaled(0.8f).at(0.8f, 0, 0),
                                     0.3f)
                           .scaled(0.78f)
                           .at(0, 2.1f, -0.55f),
                   bench.moved(6.5f, 4.25f, -0.6f));

    // The three flights, one after another; each rises and sinks with its lever.
    const std::array<std::string_view, 3> flights{"stairs1", "stairs2", "stairs3"};
    for (int k = 0; k < 3; ++k) {
        const Spot foot{0, FlightRise * float(k) - FlightTravel * 0.5f, FlightsZ + FlightRun * float(k)};
        Prop& stairs = scene.place(flights[std::size_t(k)], {}, foot);
        stairs.decorate(
            buildings::stairs(12, FlightRise, FlightRun).at(0, 0, FlightRun / 2) +
            block({12, FlightTravel, FlightRun}, theme().stone).at(0, -FlightTravel, FlightRun / 2) +
            episode2::eyeBand(FlightRun - 2).scaled(0.6f).yawed(90).at(6.1f, 0.4f, FlightRun / 2).withMirror());
        stairs.glides({0, FlightTravel, 0}).untouchable();
    }
    room.zoom("goUpStairsZoom", Vec3{-4.4f, 0, FlightsZ - 3});
    scene.via("camStairs1", Vec3{0, FlightRise * 0.5f + View::EyeHeight, FlightsZ + FlightRun * 0.5f},
              Vec3{0, FlightRise * 2 + 8, FlightsZ + FlightRun * 2});
    scene.via("camStairs2", Vec3{0, FlightRise * 2.5f + View::EyeHeight, FlightsZ + FlightRun * 2.5f},
              Vec3{0, TerraceY + 8, TerraceZ + 20});

    // The niche in the third flight's right side, opened by the third lever held up: a dark hollow in a bronze frame
    // behind two sliding stones, which rides with the flight. At rest the flight's foot stands at two rises less half
    // its travel.
    const float restY = FlightRise * 2 - FlightTravel * 0.5f;
    const Vec3 hollow{6.02f, 3, FlightRun * 0.5f};
    scene["stairs3"].decorate((plate(4, 3.6f, 0.1f, theme().panel, 0.02f) +
                               rim(rectangle(4.4f, 4), 0.35f, 0.3f, episode2::Bronze).at(0, 0, -0.1f))
                                  .yawed(-90)
                                  .at(hollow));
    const Spot niche{hollow.x, restY + hollow.y, FlightsZ + FlightRun * 2 + hollow.z};
    scene.place("note3", props::note(), Spot(niche.position + Vec3{0.3f, 0, 0}).facing(-90).tilted(-10));
    scene.place("sLeft", block({0.4f, 3.8f, 2.1f}, theme().stone), niche.moved(0.65f, -1.9f, -1.05f))
        .glides({0, 0, -2.2f})
        .untouchable();
    scene.place("sRight", block({0.4f, 3.8f, 2.1f}, theme().stone), niche.moved(0.65f, -1.9f, 1.05f))
        .glides({0, 0, 2.2f})
        .untouchable();
    View& secret = scene.view("camSecret", Spot(niche.position + Vec3{7, 1.5f, 0}).facing(-90).tilted(8));
    scene["note3"].from(secret);

    // The portal's terrace at the head of the flights.
    const Spot terrace{0, TerraceY, TerraceZ};
    scene.decorate(block({40, TerraceY + 2, 40}, theme().stone).at(0, -TerraceY - 2, 20) +
                       buildings::paving(38, 38).at(0, 0.05f, 20),
                   terrace);
    scene.place("portalHolder", {}, terrace.moved(0, 0, 34)).untouchable();
    View& top = scene.view("camPortal", {0, TerraceY, TerraceZ + 4}, {0, TerraceY + 9, TerraceZ + 34});
    episode2::portal(top, terrace.moved(0, 0, 34), {.ringLeadsOut = true});
    scene["zadnji"].untouchable();
    scene["prednji"].untouchable();
    scene.via("camPortalVia", Vec3{0, TerraceY + View::EyeHeight, TerraceZ + 10}, Vec3{0, TerraceY + 9, TerraceZ + 34});
}

/// The sunken court beyond the yard's right door: the second board, the two stairways and the key's pillar.
void buildCourt(Scene& scene, View& yard) {
    const Spot right = Spot(YardHalf, 0, YardSideZ).facing(90);
    Prop& door = scene.place("doorYardRight", props::door(DoorWidth, DoorHeight), right.moved(0, 0, -0.3f));
    door.glides({0, -DoorHeight - 0.4f, 0}).untouchable();
    const Spot lock{0, 9, -0.7f};
    door.decorate(plate(3.6f, 3.6f, 0.2f, episode2::Bronze, 0.05f), lock);
    View& close = door.closeUp("camDoorRightYard", {16, 16}, lock);
    scene.via("yardRightZoom", 0, Vec3{10, View::EyeHeight, YardSideZ - 12}, Vec3{YardHalf, 9, YardSideZ});
    door.place("placeKeyDoor2", props::socket(polygon(4, 0.8f)), lock.moved(0, 0, -0.15f)).from(close);
    door.place("item2Placed", props::key(polygon(4, 0.8f), episode2::waterEye().scaled(0.4f)).shape, lock)
        .moves([](float value) { return Spot(0, 0, -0.7f - 1.4f * (1 - value)).rolled(90 * value); }, 30)
        .untouchable();
    yard.zoom("yardRightZoom", Vec3{YardHalf - 14, 0, YardSideZ - 4});

    View& court = scene.view("camMiddleDown", {CourtX, CourtY, YardSideZ}, {CourtFar, CourtY + 8, YardSideZ});
    scene.via("camRightVia1", Vec3{YardHalf + 4, View::EyeHeight, YardSideZ}, Vec3{CourtX, CourtY + 6, YardSideZ});
    scene.via("camRightVia2", Vec3{YardHalf + 18, CourtY * 0.6f + View::EyeHeight, YardSideZ},
              Vec3{CourtFar, CourtY + 8, YardSideZ});
    close.zoomArea("goDownZoom", right.moved(0, DoorHeight / 2, 1.5f), {DoorWidth, DoorHeight, 1});
    scene.decorate(buildings::stairs(12, -CourtY, 14).yawed(90).at(YardHalf + 10, CourtY, YardSideZ), {});
    scene.decorate(buildings::paving(52, 62).at(CourtX + 16, CourtY + 0.05f, YardSideZ), {});

    // The second board on the far wall.
    const Spot far = Spot(CourtFar, CourtY + 10, YardSideZ).facing(90);
    scene.decorate(episode2::wall(62, 28, 4).at(0, -10, 2.2f) + episode2::vines(16, 9, 8).at(-18, 18, 0), far);
    Prop& holder2 = scene.place("p2Holder", {}, far).untouchable();
    View& board2 = holder2.closeUp("camPuzzle2", {18, 16});
    layBoard(holder2, board2, Board2Cells, 6, L::NearSpacing, "p2", L::AlwaysLit2);
    court.zoom("p2Zoom");

    // Left, the stairway that the second board opens, up to the ledge of the third key.
    const Spot leftFoot = Spot(CourtX + 18, CourtY, YardSideZ + 26);
    scene.place("stairsHider1", block({12, 10, 1}, theme().stone), leftFoot.moved(0, 0, -1))
        .glides({0, -10.2f, 0})
        .untouchable();
    scene.place("stairsLeft", {}, leftFoot).untouchable().decorate(buildings::stairs(10, 8, 12).at(0, -8, 6));
    scene["stairsLeft"].glides({0, 8, 0});
    scene.decorate(block({16, 8, 14}, theme().stone).at(0, 0, 19) + episode2::column(14).at(-7, 8, 25) +
                       episode2::column(14).at(7, 8, 25),
                   leftFoot);
    View& ledge =
        scene.view("camItem3", {CourtX + 18, CourtY + 8, YardSideZ + 40}, {CourtX + 18, CourtY + 12, YardSideZ + 47});
    scene.via("camStairsBottomLeft", Vec3{CourtX + 18, CourtY + View::EyeHeight, YardSideZ + 14},
              Vec3{CourtX + 18, CourtY + 8, YardSideZ + 40});
    scene.decorate(props::pedestal(4), Spot(CourtX + 18, CourtY + 8, YardSideZ + 47));
    touchedFlat(scene.place("item_pickup3", doorKey(), Spot(CourtX + 18, CourtY + 13, YardSideZ + 47).tilted(-30))
                    .from(ledge)
                    .item(L::itemKinds[L::Items::Key3]),
                0.5f);
    court.zoom("downLeftUpZoom", Vec3{CourtX + 18, CourtY, YardSideZ + 20});
    scene.view("camActionStairs1", {CourtX - 4, CourtY, YardSideZ - 6}, {CourtX + 18, CourtY + 4, YardSideZ + 26});
    pot(scene, "pot47", Spot(CourtX + 13.5f, CourtY + 8, YardSideZ + 50), ledge);

    // In the middle, the key's pillar.
    const Spot pillar = Spot(CourtX + 12, CourtY, YardSideZ + 4).facing(90);
    scene.decorate(block({3, 6, 3}, theme().stone) + box({3.6f, 0.5f, 3.6f}, theme().trim, 0.1f).at(0, 6), pillar);
    const Spot socket = pillar.moved(0, 5, -1.6f);
    Prop& face = scene.place("Cube", {}, socket).untouchable();
    View& keyView = face.closeUp("camKey3", {6, 6});
    scene.place("placeKey3", props::socket(polygon(4, 0.8f)), socket).from(keyView);
    scene.place("item3Placed", props::key(polygon(4, 0.8f), episode2::waterEye().scaled(0.4f)).shape, socket)
        .moves([](float value) { return Spot(0, 0, -0.7f - 1.4f * (1 - value)).rolled(90 * value); }, 30)
        .untouchable();
    court.zoom("placeKey3Zoom");

    // Right, the stairway that the third key opens, up to the third board, behind whose cover the portal's key lies.
    const Spot rightFoot = Spot(CourtX + 18, CourtY, YardSideZ - 26).facing(180);
    scene.place("stairsHider2", block({12, 10, 1}, theme().stone), rightFoot.moved(0, 0, -1))
        .glides({0, -10.2f, 0})
        .untouchable();
    scene.place("stairsRight", {}, rightFoot).untouchable().decorate(buildings::stairs(10, 8, 12).at(0, -8, 6));
    scene["stairsRight"].glides({0, 8, 0});
    scene.decorate(block({26, 8, 28}, theme().stone).at(0, 0, 26), rightFoot);
    scene.view("camActionStairsRight", {CourtX - 4, CourtY, YardSideZ + 6}, {CourtX + 18, CourtY + 4, YardSideZ - 26});
    scene.via("camStairsBottomRight", Vec3{CourtX + 18, CourtY + View::EyeHeight, YardSideZ - 14},
              Vec3{CourtX + 18, CourtY + 8, YardSideZ - 40});
    const Spot face3 = rightFoot.moved(0, 17, 42);
    scene.decorate(episode2::wall(30, 22, 3).at(0, -9, 1.6f), face3);
    Prop& holder3 = scene.place("p3Holder", {}, face3.moved(-3, 0, 0)).untouchable();
    View& board3 = holder3.closeUp("camPuzzle3", {26, 16}, {3, 0, 0});
    layBoard(holder3, board3, Board3Cells, 6, L::NearSpacing, "p3", {});
    const Spot cupboard = face3.moved(8.5f, -2, -0.4f);
    scene.decorate(plate(4, 4, 0.2f, theme().panel, 0.05f).at(0, 0, 0.5f) +
                       rim(rectangle(4.2f, 4.2f), 0.4f, 0.6f, theme().trim),
                   cupboard);
    scene.place("item_pKey", props::portalKey(), cupboard.moved(0, 0, 0.1f))
        .from(board3)
        .touch(0.4f)
        .item(L::itemKinds[L::Items::PortalKey]);
    scene.place("p3Hider", block({4.4f, 4.4f, 0.5f}, theme().stone), cupboard.moved(0, -2.2f, -0.4f))
        .glides({0, 4.6f, 0})
        .from(board3)
        .touch();
    court.zoom("downRightUpZoom", Vec3{CourtX + 18, CourtY, YardSideZ - 20});

    pot(scene, "pot49", Spot(CourtX + 2, CourtY, YardSideZ + 14), court);
    pot(scene, "pot54", Spot(CourtX + 30, CourtY + 8, YardSideZ - 44), board3);
    pot(scene, "pot64", Spot(CourtX + 26, CourtY, YardSideZ - 12), court);
    pot(scene, "pot67", Spot(YardHalf - 6, 0, YardNear + 10), yard);
}

} // namespace

template <>
void buildLevelScene<72>() {
    Scene scene(72, L::bindings, L::zooms, episode2::jungle);
    buildLand(scene);
    View& doorView = buildOuterWall(scene);
    View& hallPanel = buildHall(scene, doorView);
    View& yard = buildYard(scene, hallPanel);
    buildLeverRoom(scene, yard);
    buildCourt(scene, yard);
    // A mark of the hall that nothing shows, and the third flight's own way onto its landing.
    scene.unseen({"Cylinder", "goSZoom"});
    scene.finish();
}

} // namespace tolvane
