#include "engine/math/Random.h"
#include "levels/episode5/148/Level148.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <array>

// The harbour of the three houses, at sunset. From the beach a sea arch in the cliff shelters the boat's berth and the
// rack of its paddle; the boat sails one way round the harbour: past the fishing isle, to the boardwalk of the three
// houses, under a drawbridge, to the crane's yard and on to the isle of the four poles. The houses' doors open on
// boards of sliding tiles, whose lit cells the signs over them show; the first house keeps the rod, and the last door
// opens on the winch of the drawbridge. From the fishing isle the rod casts its float onto the rings where fish break
// the water and onto the floating page; the fish laid whole on the fourth house's door open the crane's yard, whose
// stack of four cubes, set in the order of its sign, frees the portal's key. A coin on each pole, as the sign on the
// last dock shows, draws the portal's raft in to the isle.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level148;

/// Sunset: the sun low ahead and to the right over the reef, the sky violet overhead and orange at the sea's edge.
constexpr Theme sunset = lagoonAt({.zenith = Color::hex(0x473f86),
                                   .horizon = Color::hex(0xf6a76c),
                                   .sun = {1.2f, 0.78f, 0.52f},
                                   .skyLight = {0.5f, 0.46f, 0.64f},
                                   .groundLight = {0.8f, 0.58f, 0.46f},
                                   .sunDirection = {-0.55f, 0.36f, -0.75f},
                                   .fogDensity = 0.0017f,
                                   .clouds = 0.5f});

/// The harbour lies far out along the lagoon, where the fishing isle's float rests; its land stands this high above
/// the level of the world, and its water three lower.
constexpr float Ground = 9, Water = -3, Deck = Water + 1.6f;
constexpr float OriginX = -360, OriginZ = -300;

Spot on(float x, float y, float z) {
    return onWay(OriginX + x, Ground + y, OriginZ + z);
}
Vec3 pt(float x, float y, float z) {
    return on(x, y, z).position;
}

constexpr float StartZ = 80;
/// The boat's path: the berth under the arch, the fishing isle, the houses, under the bridge, the crane, the poles.
struct Waypoint {
    float value, x, z;
};
constexpr Waypoint route[] = {{0, 45, 30},       {0.1f, 50, -15},   {0.2f, 52, -62},   {0.3f, 76, -72},
                              {0.4f, 100, -84},  {0.5f, 100, -140}, {0.6f, 100, -190}, {0.7f, 102, -226},
                              {0.8f, 104, -256}, {0.9f, 103, -282}, {1, 100, -302}};
constexpr float BridgeZ = -140, BridgeFrom = 124, BridgeTo = 78;
constexpr float DoorWidth = 12, DoorHeight = 20;
/// The boat's view, on its stern, and the pedestal of its controls before it.
constexpr Vec3 BoatEye{0, 0, -7.5f};

Spot boatAt(float value) {
    for (std::size_t k = 0; k + 1 < std::size(route); ++k) {
        const Waypoint &a = route[k], &b = route[k + 1];
        if (value > b.value + 0.0001f) continue;
        const float t = (value - a.value) / (b.value - a.value);
        const Vec3 here = pt(a.x + (b.x - a.x) * t, Deck, a.z + (b.z - a.z) * t);
        const Vec3 heading = pt(b.x, Deck, b.z) - pt(a.x, Deck, a.z);
        return Spot(here).lookingAt(here + heading);
    }
    return boatAt(1);
}

constexpr float CubeSize = 2.6f;

Shape cube(int index) {
    // A little smaller than its slot, so that a cube carried over a column clears the one on top.
    const float size = CubeSize - 0.2f;
    Shape mark = glyphs::symbol(index, Brass).scaled(1.6f);
    Shape faces = box({size, size, size}, Sandstone, 0.12f);
    for (int side = 0; side < 4; ++side) faces += mark.at(0, 0, -size / 2 - 0.02f).yawed(90 * float(side));
    return faces;
}

Shape coin() {
    return disc(0.9f, 0.25f, Brass, 16) + shellMark(1, Brass.shaded(0.7f)).at(0, 0, -0.14f);
}

Shape fishPart(int part, Paint paint) {
    // Head, body and tail of one fish, as they lie side by side on the door, nose to the left.
    switch (part) {
    case 0:
        return plate(polygon(3, 1.6f), 0.5f, paint).rolled(-90) + disc(0.3f, 0.2f, Shell, 10).at(-0.1f, 0.35f, -0.3f);
    case 1: return plate(polygon(6, 1.8f), 0.5f, paint).scaled({1.4f, 0.9f, 1});
    default: return plate(polygon(3, 1.7f), 0.5f, paint).rolled(-90).at(0.4f, 0);
    }
}

/// An isle of coral sand rising out of the shallows, its top flat at the level of the land, with palms and shrubs.
Shape isle(Vec2 size, int seed, int palms) {
    const float r = 10;
    Shape land =
        lathe(18, {{r + 5, Water - 4}, {r + 2, Water - 0.4f}, {r + 0.6f, -0.6f}, {r, 0}, {0, 0}}, theme().ground);
    land =
        land.scaled({size.x / r, 1, size.y / r}) +
        lathe(18, {{r + 7, Water - 0.3f}, {r + 6.4f, Water}, {0, Water}}, Shallows).scaled({size.x / r, 1, size.y / r});
    engine::Random random{std::uint64_t(seed) * 31 + 7};
    for (int i = 0; i < palms; ++i) {
        const float angle = random.range(0.0f, 360.0f);
        const float reach = random.range(0.6f, 0.9f);
        const Vec2 edge = polar(reach, angle);
        land += palm(seed + i, random.range(0.7f, 1.0f)).yawed(angle).at(edge.x * size.x, 0, edge.y * size.y);
    }
    for (int i = 0; i < palms + 2; ++i) {
        const float angle = random.range(0.0f, 360.0f);
        const Vec2 edge = polar(random.range(0.95f, 1.15f), angle);
        land += seaRock(seed + 3 * i, random.range(0.4f, 0.8f)).at(edge.x * size.x, Water, edge.y * size.y);
    }
    return land;
}

void buildLand(Scene& scene) {
    // The beach of the start and the cliff of the arch; the fishing isle with its lookout; the houses' shore and the
    // crane's beyond the bridge; the isle of the poles; the islet across the channel, where the bridge comes down.
    const auto land = [&scene](float x, float z, Vec2 size, int seed, int palms) {
        scene.decorate(isle(size, seed, palms), on(x, 0, z));
    };
    land(4, 66, {44, 40}, 3, 5);
    land(-2, -66, {40, 26}, 5, 3);
    land(150, -92, {40, 58}, 7, 3);
    land(152, -194, {36, 28}, 9, 3);
    land(60, -302, {36, 30}, 11, 2);
    land(66, -142, {12, 10}, 13, 1);
    scene.place("water", landforms::water(700, 700), on(60, Water, -100)).untouchable();
    scene.place("Plane", plate(18, 40, 0.2f, theme().path, 0.05f).laidFlat(), on(0, 0.03f, StartZ + 6)).untouchable();
    episode5::sky(scene, south, Ground + Water, 9);
    scene.emit(spray(60), on(40, Water + 1, -120));
    ambience::birds(scene, on(40, 60, -100), 40, Shell);
    // The harbour's people live in huts on stilts over the shallows, and tie their skiffs to posts along the isles.
    for (const Spot& hut : {on(-30, Water, 52).yawed(30), on(26, Water, -48).yawed(-40), on(176, Water, -58).yawed(80),
                            on(176, Water, -214).yawed(100)})
        scene.decorate(stiltHut(10, 8, 6) + mooring(5).at(6, 0, -6), hut);
    for (const Spot& skiff : {on(-20, Water + 0.4f, 36).yawed(60), on(120, Water + 0.4f, -30).yawed(-20)})
        scene.decorate(ferry(9, 4), skiff);
    for (int i = 1; i <= 4; ++i)
        scene.decorate(seaRock(20 + i, 1.2f + 0.3f * float(i)),
                       on(-60 + 30 * float(i % 2), Water, -280 - 30 * float(i)).yawed(50 * float(i)));
}

/// The beach: the first page on a crate, barrels washed up, and the sea arch in the cliff on the right.
View& buildBeach(Scene& scene) {
    View& start = scene.view("camMain", pt(0, 0, StartZ + 12), pt(24, 8, 44));
    scene.decorate(buildings::crate(4), on(5, 0, StartZ - 8).yawed(20));
    scene.place("note1", props::note(), on(5, 4.1f, StartZ - 8).yawed(30).tilted(80)).from(start);
    for (const auto& [name, at] :
         {std::pair{"barrel11", on(-12, 0, StartZ - 14)}, std::pair{"barrel12", on(-15, 0, StartZ - 11)},
          std::pair{"barrel13", on(14, 0, StartZ - 20)}, std::pair{"barrel14", on(17, 0, StartZ - 18)}})
        props::barrel(scene, name, at).from(start);
    // The arch: two feet of red rock under a span, and in its shade the berth.
    const Spot arch = on(38, 0, 44);
    scene.decorate(cliff(16, 30, 16, 2).at(-16, 0) + cliff(16, 34, 16, 3).at(22, 0) +
                       block({54, 10, 16}, Coral).at(3, 24) + shellMark(3).at(3, 27, -8.2f),
                   arch);
    scene.place("Temple2", cliff(60, 40, 30, 4), on(80, -2, 60).yawed(-70)).untouchable();
    View& cave = scene.view("camCave", pt(36, 0, 76), pt(32, 4, 46));
    start.zoom("zoomCave", pt(18, 0, 72));
    // The rack on the arch's foot, where the boat's paddle hangs.
    const Spot rack = on(26, 0, 52.5f);
    scene.decorate(block({6, 1, 3}, theme().wood) + box({0.6f, 8, 0.6f}, theme().wood, 0.06f).at(2.6f, 4).withMirror() +
                       box({6, 0.6f, 0.8f}, SeaGreen, 0.06f).at(0, 7.4f),
                   rack);
    View& paddles = scene.view("camPaddles", rack.moved(0, 0, -12).position, rack.moved(0, 5, 0).position);
    scene
        .place("BoatPaddlePickup",
               rod({0, -2.2f, 0}, {0, 2.8f, 0}, 0.25f, theme().wood, 6) +
                   box({1.9f, 3, 0.3f}, Ochre, 0.08f).at(0, -3.6f) +
                   box({2, 0.4f, 0.36f}, SeaGreen, 0.04f).at(0, -2.3f),
               rack.moved(0, 5.4f, -1).rolled(14))
        .from(paddles)
        .item(L::itemKinds[L::Items::BoatPaddle])
        .touch(0.4f);
    cave.zoom("zoomPaddles", pt(29, 0, 58));
    // The berth's jetty runs out under the arch beside the boat.
    scene.place("Dock", jetty(6, 20, 5), on(37, 0.2f, 42)).untouchable();
    View& dock = scene.view("camDock", pt(37, 0.2f, 34), pt(44, 2, 22));
    cave.zoom("zoomDock", pt(37, 0.2f, 36));
    scene.via("zoomDock", 0, pt(32, View::EyeHeight, 50), pt(38, 6, 30));
    dock.zoomArea("zoomBoat", boatAt(0).moved(0, 2, 0), {10, 4, 20});
    return start;
}

/// The boat: its pedestal of the lever and the two buttons of its way, the wheel that its paddle turns on its side,
/// and the view from its stern, which it carries round the harbour.
View& buildBoat(Scene& scene) {
    const Spot berth = boatAt(0);
    std::vector<Prop::Key> keys;
    for (int k = 0; k <= 20; ++k) keys.push_back({float(k) / 20, boatAt(float(k) / 20)});
    Prop& boat = scene.place("Boat", episode5::ferry(20, 10), berth);
    boat.follows(keys).untouchable();
    scene.place("BezierCurve", {}, berth).untouchable();
    View& deck = scene.view("camBoat", berth.moved(BoatEye.x, 0, BoatEye.z).position, berth.moved(0, 3, 8).position);
    Prop& pedestal = scene.place("boatPedestal", box({1.4f, 4, 1.4f}, SeaGreen, 0.08f).at(0, 2), berth.moved(0, 0, 3));
    pedestal.untouchable();
    // Facing the stern, its face tilted up to whoever stands there.
    const Spot face = berth.moved(0, 4.4f, 2.6f).tilted(35);
    Prop& controls = scene.place("boatControlsFrame", props::panel({4.4f, 2.2f}), face.moved(-2.4f, 0, 0));
    controls.untouchable();
    for (const auto& [name, x, roll] :
         {std::tuple{"boatForward", -1.05f, 0.0f}, std::tuple{"boatBackward", 1.05f, 180.0f}}) {
        controls.decorate(props::buttonFrame(0.8f), {x, 0, 0});
        controls.place(name, props::button(0.8f, glyphs::arrow(Shell).rolled(roll).scaled(0.8f)), {x, 0, -0.05f})
            .from(deck);
    }
    Prop& slider = scene.place("boatSliderFrame", props::panel({2.2f, 5.4f}), face.moved(1.6f, 0.4f, 0));
    slider.from(deck).untouchable();
    // Pulled down towards whoever stands at it, it sets the boat off.
    const float travel = slider.fingerTravel(0.8f, {0, 2, 0}, Vec3::down);
    slider.decorate(props::groove({0, -travel}), {0, 2, 0});
    slider.place("boatSliderHandle", props::handle({0, -travel}), {0, 2, -0.2f}).from(deck);
    // The wheel on the boat's right side, which the paddle turns once it is set in its hub.
    const Spot hub = berth.moved(5.8f, 1.2f, 3);
    scene.decorate(box({0.6f, 2.6f, 0.6f}, theme().wood, 0.05f).at(0, -1), hub);
    scene.place("PaddleTarget", props::socket(polygon(6, 0.7f)), hub.yawed(90)).from(deck);
    Prop& placed =
        scene.place("BoatPaddlePlaced",
                    box({0.4f, 5.4f, 0.4f}, theme().wood, 0.05f) + box({0.3f, 2, 1.4f}, SeaGreen, 0.05f).at(0, 2.4f) +
                        box({0.3f, 2, 1.4f}, SeaGreen, 0.05f).at(0, -2.4f),
                    hub.moved(0.5f, 0, 0));
    placed.swings(360, Vec3::right).untouchable();
    return deck;
}

/// A door of the houses with its board of sliding tiles: the cells' rims behind the tiles, which stand out as they
/// light, the marker's sign, the arrows and the reset under the board, and the door's sign over it.
struct HouseBoard {
    std::string_view prefix; ///< "P1"
    int width;
    std::span<const int> values;
    std::span<const int> correct;
    const ElementList* tiles; ///< As the logic binds them, to show which marker is chosen.
};

constexpr float TilePitch = 2.5f, TileSize = 2.1f;
/// How small the frame of a cell stands while the cell is dark.
constexpr float Unlit = 0.01f;

Shape litFigure(int width, std::span<const int> correct) {
    Shape figure;
    for (int cell = 0; cell < int(correct.size()); ++cell) {
        const Vec2 at = gridCell(cell, width, width, {1.2f, 1.2f});
        figure += correct[std::size_t(cell)] == 1
                      ? rim(rectangle(1.05f, 1.05f), 0.22f, 0.08f, Shallows).at(at.x, at.y)
                      : plate(0.9f, 0.9f, 0.05f, theme().ink.shaded(0.5f), 0).at(at.x, at.y);
    }
    return figure;
}

Prop& houseDoor(Scene& scene, const HouseBoard& board, const Spot& at, std::string_view camera, View*& close) {
    const std::string p{board.prefix};
    const int count = int(board.values.size());
    scene.place("DoorFooter" + p, gateway(DoorWidth + 0.4f, DoorHeight), at).untouchable();
    Prop& door = scene.place("Door" + p, block({DoorWidth, DoorHeight, 1.2f}, Sandstone), at.moved(0, 0, 0.2f));
    door.orient(Vec3::up, towardsViewer).glides({0, 0.5f - DoorHeight, 0}).untouchable();
    const float side = TilePitch * float(board.width);
    const float boardY = board.width == 4 ? 10.6f : 9.6f;
    Prop& frame = door.place(p + "Frame", props::panel({side + 0.6f, side + 0.6f}), {0, boardY, -0.65f});
    frame.orient(Vec3::up, towardsViewer).untouchable();
    close = &door.closeUp(camera, {DoorWidth + 1, DoorHeight}, Spot(0, DoorHeight / 2, 0));
    const Vec2 pitch{TilePitch, TilePitch};
    const int digits = board.width == 4 ? 2 : 1;
    for (int cell = 0; cell < count; ++cell) {
        const Vec2 c = gridCell(cell, board.width, board.width, pitch);
        // A lit cell's frame grows out of nothing before its tile, clear of the tiles that pass under it.
        Prop& rimProp = frame.place(numbered(p + "Highlight", cell, digits),
                                    rim(rectangle(TilePitch - 0.06f, TilePitch - 0.06f), 0.32f, 0.12f, Shallows),
                                    {c.x, c.y, -0.5f});
        rimProp.startsScaled({Unlit, Unlit, Unlit})
            .moves([](float) { return Spot(); })
            .scales([](float t) { return std::max(t, Unlit) / Unlit; })
            .untouchable();
    }
    for (int tile = 0; tile < count; ++tile) {
        const Vec2 c = gridCell(tile, board.width, board.width, pitch);
        const int kind = board.values[std::size_t(tile)];
        const Shape face =
            kind == L::Plain
                ? Shape{}
                : glyphs::chevron(props::tileInk()).rolled(kind == L::LightsNextRow ? 180 : 0).scaled(0.9f) +
                      disc(0.85f, 0.05f, Brass, 16).at(0, 0, 0.03f);
        Prop& tileProp =
            frame.place(numbered(p + "Tile", tile, digits), props::tile(TileSize, face), {c.x, c.y, 0.05f});
        tileProp.from(*close);
        if (kind != L::Plain) {
            // A ring of brass round the marker while it is chosen to move.
            const ElementList* tiles = board.tiles;
            showWhile(tileProp.attach(numbered(p + "Chosen", tile), ring(0.86f, 1.02f, 0.12f, shining(Brass), 20),
                                      {0, 0, -0.3f}),
                      [tiles, tile] { return (*tiles)[std::size_t(tile)]->current > 0.5f; });
        }
    }
    // The reset in the middle of the four arrows under the board.
    constexpr Vec2 buttonAt[] = {{0, 0}, {0, 1.75f}, {-1.75f, 0}, {1.75f, 0}, {0, -1.75f}};
    constexpr float rolls[] = {0, 0, -90, 90, 180};
    for (int b = 0; b < 5; ++b) {
        const Vec2 c = buttonAt[b];
        Prop& base = door.place(numbered(p + "BFrame", b), props::buttonFrame(0.65f),
                                {c.x, (board.width == 4 ? 3 : 3.2f) + c.y, -0.65f});
        base.untouchable();
        const Shape sign =
            b == 0 ? glyphs::turnArrow(false, Shell).scaled(0.7f) : glyphs::arrow(Shell).rolled(rolls[b]).scaled(0.7f);
        base.place(numbered(p + "Button", b), props::button(0.65f, sign), {0, 0, -0.05f}).from(*close);
    }
    // Over the board, on the lintel: the cells that must stand lit.
    door.decorate(clues::plaque(litFigure(board.width, board.correct), 0.3f).scaled(board.width == 4 ? 0.65f : 0.8f),
                  {0, board.width == 4 ? 18 : 16.6f, -0.7f});
    return door;
}

/// The boardwalk of the three houses: the first door on the dock, the yard behind it with the rod and the balcony of
/// the second page, the second door and the passage to the third, and the winch of the drawbridge behind that.
void buildHouses(Scene& scene, View& boat) {
    scene.decorate(jetty(8, 16, 6).yawed(90), on(102, 0.2f, -84));
    View& landing = scene.view("camP1Dock", pt(110, 0.2f, -84), pt(130, 8, -84));
    boat.zoom("zoomP1Dock", pt(110, 0.2f, -86), boatAt(0.4f) * BoatEye + Vec3{0, View::EyeHeight, 0});
    // The first house's front on the dock, and the yard behind it, walled to the north and south, open to the east
    // over the water but for the second house's front.
    const Spot first = on(130, 0, -84).yawed(90);
    const Shape front = episode5::wall(13, DoorHeight + 2, 2).at(DoorWidth / 2 + 6.5f, 0).withMirror() +
                        episode5::wall(DoorWidth + 26, 4, 2).at(0, DoorHeight) +
                        thatchRoof(40, 8, 4).at(0, DoorHeight + 4, 2);
    scene.decorate(front, first);
    scene.decorate(episode5::wall(30, 12, 2).at(15, 0, 0), on(130, 0, -65));
    scene.decorate(episode5::wall(30, 12, 2).at(15, 0, 0), on(130, 0, -103));
    View* close1 = nullptr;
    houseDoor(scene, {"P1", 3, L::houseDoorPuzzleValues1, L::houseDoorPuzzleCorrect1, &L::P1TileList}, first, "camP1",
              close1);
    landing.zoom("zoomP1");
    // The yard: the rod on its table, the second house's door ahead, and the balcony over the water to its left.
    View& room = scene.view("camP2Room", pt(134, 0, -83), pt(160, 5, -87));
    close1->zoom("zoomP2Room", pt(136, 0, -84));
    const Spot table = on(146, 0, -86.5f);
    scene
        .place("FishingRodTable", block({9, 4, 4}, theme().wood) + box({9.6f, 0.4f, 4.6f}, SeaGreen, 0.05f).at(0, 4),
               table)
        .untouchable();
    scene
        .place("fishingRodPickup",
               rod({-3.4f, 0, 0}, {3.4f, 0, 0}, 0.16f, theme().wood, 6) +
                   disc(0.5f, 0.4f, Brass, 10).yawed(90).at(-2.5f, 0, 0),
               table.moved(0, 4.5f, 0))
        .from(room)
        .item(L::itemKinds[L::Items::Rod])
        .touch(0.25f);
    // The inner houses' fronts are no wider than their passage.
    const Shape inner = episode5::wall(5, DoorHeight + 2, 2).at(DoorWidth / 2 + 2.5f, 0).withMirror() +
                        episode5::wall(DoorWidth + 10, 4, 2).at(0, DoorHeight) +
                        thatchRoof(24, 8, 3).at(0, DoorHeight + 4, 2);
    const Spot second = on(158, 0, -92).yawed(90);
    scene.decorate(inner, second);
    View* close2 = nullptr;
    houseDoor(scene, {"P2", 3, L::houseDoorPuzzleValues2, L::houseDoorPuzzleCorrect2, &L::P2TileList}, second, "camP2",
              close2);
    room.zoom("zoomP2");
    // The balcony over the water, with its loose plank.
    View& balcony = scene.view("camP2Fishing", pt(156, 0, -75), pt(172, 1, -75));
    room.zoom("zoomP2Fishing", pt(156, 0, -79));
    scene.decorate(jetty(10, 14, 5).yawed(90), on(158, 0.2f, -75));
    // One plank of the balcony lies loose and askew over the others.
    Prop& plank = scene.place("note2Plank", box({7, 0.4f, 3}, theme().wood.shaded(0.8f), 0.05f),
                              on(165, 0.9f, -75).yawed(8).rolled(4));
    plank.moves([](float t) { return Spot(Vec3{0, 1.5f * t, -2.5f * t}).tilted(-70 * t); }).from(balcony).touch(0.3f);
    scene.place("note2", props::note(), on(165, 0.35f, -75).yawed(90).tilted(90))
        .from(balcony)
        .touch({2.2f, 0.8f, 1.8f});
    scene.place("plankDebris", box({6, 0.3f, 2.8f}, theme().wood, 0.05f), on(161, 0.1f, -70).yawed(20)).untouchable();
    scene.place("plankDebris1", box({6, 0.3f, 2.8f}, theme().wood, 0.05f), on(170, 0.1f, -80).yawed(-15)).untouchable();
    // The passage behind the second door, and the third door at its end.
    scene.decorate(episode5::wall(16, 14, 2).at(8, 0, 0), on(158, 0, -84.5f));
    scene.decorate(episode5::wall(16, 14, 2).at(8, 0, 0), on(158, 0, -99.5f));
    const Spot third = on(174, 0, -92).yawed(90);
    scene.decorate(inner, third);
    View* close3 = nullptr;
    houseDoor(scene, {"P3", 4, L::houseDoorPuzzleValues3, L::houseDoorPuzzleCorrect3, &L::P3TileList}, third, "camP3",
              close3);
    close2->zoom("zoomP3");
    // The winch of the drawbridge, on the shore beyond the third door, from where the bridge is seen across the
    // channel.
    View& winch = scene.view("camSpinner", pt(188, 0, -100), pt(110, -2, -140));
    close3->zoom("zoomSpinner", pt(182, 0, -94));
    Prop& column = scene.place("SpinnerWheel", prism(8, 0.7f, 5, SeaGreen, 0.05f) + block({3, 0.6f, 3}, Sandstone),
                               on(174.6f, 0, -107));
    column.untouchable();
    Model wheel = props::dial(2.4f, Vec3::up, glyphs::turnArrow(false, Brass).scaled(1.7f));
    wheel.shape = wheel.shape.tilted(90);
    column.place("SpinnerHandle", std::move(wheel), {0, 5.2f, 0})
        .orient(Vec3::up, Vec3::up)
        .from(winch)
        .touchUpright({5.8f, 1.6f, 5.8f});
    // The pawl drops into the wheel's rim once the bridge is all the way up.
    const auto up = [] { return LevelBase::closeEnough(L::SpinnerHandle->current, 1); };
    showWhile(column.attach("bridgeLatch", box({1, 1.4f, 1.6f}, Brass, 0.08f).rolled(-25), {2.6f, 5.8f, 0}), up);
    showWhile(
        column.attach("bridgeLatchUp", box({1, 1.4f, 1.6f}, Brass.shaded(0.6f), 0.08f).rolled(25), {3.4f, 6.6f, 0}),
        [up] { return !up(); });
    scene.place("stairsStep", block({6, 1, 4}, Sandstone), on(176, 0, -104)).untouchable();
    // The drawbridge, hinged on the houses' shore, and the towers at either end.
    constexpr float Span = BridgeFrom - BridgeTo;
    const Spot hinge = Spot(pt(BridgeFrom, 1.5f, BridgeZ)).lookingAt(pt(BridgeTo, 1.5f, BridgeZ));
    scene
        .place("BridgeFrame",
               box({3, 16, 3}, theme().wood, 0.1f).at(-5.6f, 3, -1.5f).withMirror() +
                   box({3, 9, 3}, theme().wood, 0.1f).at(-5.6f, -1, Span + 1.5f).withMirror(),
               hinge)
        .untouchable();
    Prop& bridge = scene.place("drawbridge",
                               box({7, 1, Span}, theme().wood, 0.1f).at(0, 0, Span / 2) +
                                   box({0.5f, 0.8f, Span}, SeaGreen, 0.05f).at(3.2f, 1, Span / 2).withMirror(),
                               hinge);
    bridge.swings(80, Vec3::left).untouchable();
    (void)boat;
}

/// The fishing isle: its jetty, and the lookout with the rod's stand, the handle that casts and the four buttons that
/// aim; out on the water the float, the rings of the fish and the page.
void buildFishing(Scene& scene, View& boat) {
    scene.decorate(jetty(6, 14, 6).yawed(-90), on(44, 0.2f, -62));
    View& jetty = scene.view("camI1Dock", pt(40, 0.2f, -62), pt(10, 6, -72));
    boat.zoom("zoomI1Dock", pt(42, 0.2f, -60), boatAt(0.2f) * BoatEye + Vec3{0, View::EyeHeight, 0});
    View& lookout = scene.view("camI1", pt(-2, 2, -72), pt(-2, -4, -150));
    jetty.zoom("zoomI1", pt(4, 0, -74));
    scene.decorate(block({16, 2, 10}, Sandstone) + box({16.4f, 0.5f, 10.4f}, SeaGreen, 0.05f).at(0, 2), on(-2, 0, -80));
    // The rod's stand on the lookout's edge: it turns sideways and tilts up as the rod aims.
    // The rod's stand turns about the upright and the rod tilts on it as the aim goes; built as the first aim holds
    // them, so that the rod points at the float before a button is pressed.
    const Quat swing = Quat::euler(-90, 0, L::StartAim.x * 40 - 75), tip = Quat::euler(L::StartAim.y * -30 - 30, 0, 0);
    const Quat heldAt = swing * tip;
    const Vec3 base = pt(-9, 4.2f, -92), floatStart = L::floatAt(L::StartAim, {1, 0, 0}, {0, 0, -1});
    scene.decorate(prism(6, 0.6f, 1.6f, SeaGreen, 0.05f) + box({0.7f, 1.6f, 0.7f}, theme().wood, 0.05f).at(0, 1.6f),
                   on(-9, 2.5f, -92));
    Prop& stand = scene.place("FishingRodRotate", ball(0.6f, Brass, 1), Spot(base).turned(swing));
    stand.untouchable();
    Model socket = props::socket(polygon(6, 0.7f));
    socket.shape = socket.shape.turned(heldAt.inverse() * Quat::lookRotation(base - lookout.eye()));
    Prop& tilt = stand.place("fishingRodTarget", std::move(socket), Spot().turned(tip));
    tilt.from(lookout).touch(0.4f);
    const Vec3 out = heldAt.inverse() * normalized(floatStart - base);
    constexpr float RodLength = 11;
    Prop& rodProp =
        tilt.place("fishingRodPlaced",
                   rod({0, 0, 0}, out * RodLength, 0.16f, theme().wood, 6) +
                       ring(0.3f, 0.55f, 0.3f, Brass, 10).turned(Quat::fromTo(Vec3::forward, out)).at(out * 2));
    rodProp.untouchable();
    const Vec3 rodTip = base + heldAt * (out * RodLength);
    const Quat line = Quat::lookRotation(floatStart - rodTip) * Quat::angleAxis(180, Vec3::right);
    rodProp
        .place("fishingRope", rod({0, 0, 0}, {0, 0, -34.48f}, 0.05f, Shell, 4),
               Spot(out * RodLength).turned(heldAt.inverse() * line))
        .untouchable();
    // The float, and the ring it makes when it lands.
    Prop& bob = scene.place("Circle",
                            ball(1.5f, Coral, 1) + ball(1.1f, Shell, 1).at(0, 1.5f, 0) +
                                rod({0, 2.3f, 0}, {0, 4.3f, 0}, 0.22f, Coral, 5),
                            Spot(L::floatAt(L::StartAim, {1, 0, 0}, {0, 0, -1})));
    // Its up is the way out over the water, away from the lookout, and its right the lookout's left.
    bob.orient(Vec3::up, Vec3::back, Vec3::right, Vec3::right);
    bob.moves([](float) { return Spot(); }).scales([](float t) { return 1 + 2 * t * (1 - t); });
    bob.untouchable();
    // Where the fish break the water: a ring of foam round a fin. Its outer ring is where a cast catches, the float's
    // reach on either side, narrow across and long out over the water, so that a float seen inside it catches.
    const Vec3 reach{L::CatchReach * L::FloatReachAcross, 1, L::CatchReach * L::FloatReachOut};
    for (std::size_t fish = 0; fish < 3; ++fish) {
        const Vec3 at =
            L::floatAt({L::fishCorrectValues[2 * fish], L::fishCorrectValues[2 * fish + 1]}, {1, 0, 0}, {0, 0, -1});
        const Paint foam{Shell.withAlpha(0.85f), Surface::Veil};
        // Foam, which the float passes through, and the fin between the rings, clear of the float; the farther the
        // fin, the larger, so that each reads from the lookout.
        const float fin = 1.2f + float(fish) * 0.6f;
        scene.attach(std::string(L::fishRipples[fish]),
                     ring(0.46f, 0.64f, 0.15f, foam, 24).laidFlat().scaled(reach) +
                         ring(0.88f, 1, 0.12f, foam, 32).laidFlat().scaled(reach) +
                         slab(polygon(3, 2.2f), 0.4f, Coral).tilted(-90).scaled(fin).at(4.6f, 1.4f * fin, 0),
                     Spot(at).moved(0, -0.2f, 0));
    }
    const Vec3 pageAt = L::floatAt({L::note3CorrectValues[0], L::note3CorrectValues[1]}, {1, 0, 0}, {0, 0, -1});
    // The page floats just beside where the rod must aim, within its reach, so that the float lands by it.
    scene.place("note3", props::note(), Spot(pageAt).moved(3.6f, 0.1f, 0).tilted(90)).from(lookout);
    scene.place("note3Target", {}, Spot(pageAt)).untouchable();
    for (const auto& [name, part] :
         {std::pair{"fish0Pickup", 0}, std::pair{"fish1Pickup", 1}, std::pair{"fish2Pickup", 2}})
        scene.place(name, fishPart(part, Coral), on(-2, 0, -90))
            .untouchable()
            .item(L::itemKinds[L::Items(int(L::Items::Fish0) + part)]);
    // The handle that casts, and the four buttons that aim, on a post beside the stand.
    const Spot post = on(-1, 4.6f, -84).tilted(40);
    Prop& slider = scene.place("fishingSliderFrame", props::panel({2.2f, 4.6f}), post.moved(1.9f, 0, 0));
    slider.from(lookout).untouchable();
    // Pulled down, it casts.
    // Drawn down the tilted face, it comes towards the eye, and is seen longer than it is.
    const float travel = slider.fingerTravel(0.8f, {0, 1.8f, 0}, Vec3::down) * 0.77f;
    slider.decorate(props::groove({0, -travel}), {0, 1.8f, 0});
    slider.place("fishingHandle", props::handle({0, -travel}), {0, 1.8f, -0.2f}).from(lookout);
    Prop& pad = scene.place("fishingFrame", props::panel({4.4f, 4.4f}), post.moved(-1.8f, 0, 0));
    pad.untouchable();
    for (const auto& [name, x, y, roll] :
         {std::tuple{"fishingUp", 0.0f, 1.4f, 0.0f}, std::tuple{"fishingDown", 0.0f, -1.4f, 180.0f},
          std::tuple{"fishingLeft", -1.4f, 0.0f, -90.0f}, std::tuple{"fishingRight", 1.4f, 0.0f, 90.0f}}) {
        pad.decorate(props::buttonFrame(0.6f), {x, y, 0});
        pad.place(name, props::button(0.6f, glyphs::arrow(Shell).rolled(roll).scaled(0.6f)), {x, y, -0.05f})
            .from(lookout);
    }
}

/// The crane's dock: the fourth house, whose door takes the fish, and the crane's yard behind it.
void buildCrane(Scene& scene, View& boat) {
    scene.decorate(jetty(8, 16, 6).yawed(90), on(102, 0.2f, -190));
    View& landing = scene.view("camP4Dock", pt(110, 0.2f, -190), pt(130, 8, -190));
    boat.zoom("zoomP4Dock", pt(110, 0.2f, -192), boatAt(0.6f) * BoatEye + Vec3{0, View::EyeHeight, 0});
    const Spot front = on(130, 0, -190).yawed(90);
    scene.decorate(episode5::wall(13, DoorHeight + 2, 2).at(DoorWidth / 2 + 6.5f, 0).withMirror() +
                       episode5::wall(DoorWidth + 26, 4, 2).at(0, DoorHeight) +
                       thatchRoof(40, 8, 4).at(0, DoorHeight + 4),
                   front);
    scene.place("DoorFooterP4", gateway(DoorWidth + 0.4f, DoorHeight), front).untouchable();
    Prop& door = scene.place("DoorP4", block({DoorWidth, DoorHeight, 1.2f}, Sandstone), front.moved(0, 0, 0.2f));
    door.glides({0, 0.5f - DoorHeight, 0}).untouchable();
    View& close = door.closeUp("camP4", {DoorWidth + 1, DoorHeight - 1}, Spot(0, DoorHeight / 2 + 0.5f, 0));
    landing.zoom("zoomP4");
    // The outline of a whole fish carved in the door, in three parts, where the caught parts are laid.
    Prop& frame = door.place("P4Frame", plate(11, 5, 0.2f, theme().panel, 0.05f), {0, 10, -0.7f});
    frame.from(close).touch({11, 5, 1});
    for (int part = 0; part < 3; ++part) {
        const float x = -3.6f + 3.6f * float(part);
        frame.decorate(fishPart(part, theme().ink.shaded(0.35f)).scaled({1, 1, 0.2f}), {x, 0, -0.12f});
        frame.place(numbered("fish", part) + "Placed", fishPart(part, Coral), {x, 0, -0.4f}).untouchable();
        scene.place(numbered("fish", part) + "Target", {}, door.world(Spot(x, 10, -1))).untouchable();
    }
    scene.view("camP4Cinema", pt(118, 0, -182), pt(130, 8, -190));
    // The yard of the crane: three columns of cubes under its beam, and before them the desk of its buttons, with
    // the key's cupboard and the sign of the stack.
    const Spot yard = on(160, 0, -190).yawed(90);
    View& crane = scene.view("camP5", yard.moved(0, 0, -26).position, yard.moved(0, 5, 0).position);
    close.zoom("zoomP5", pt(136, 0, -190));
    scene.via("zoomP5", 0, pt(128, View::EyeHeight, -190), pt(150, 8, -190));
    constexpr float Pitch = 4.6f, Base = 1;
    const float topLevel = Base + CubeSize * 3.5f;
    // The rope is as long as a twelfth of the grabber's way when it is up, and runs the way out to its bottom.
    constexpr float RopeTravel = 3 * CubeSize, RopeLength = RopeTravel / 8.5f;
    const float grabberTop = topLevel + CubeSize / 2 + 0.6f, trolleyY = grabberTop + RopeLength + 0.6f;
    scene.decorate(block({17, Base, 7}, Sandstone) +
                       box({1.2f, trolleyY + 1.6f, 1.2f}, theme().wood, 0.1f).at(8, (trolleyY + 1.6f) / 2).withMirror(),
                   yard);
    scene.place("P5Beam", box({17.6f, 1, 1.4f}, SeaGreen, 0.08f), yard.moved(0, trolleyY + 1.1f, 0)).untouchable();
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 4; ++k)
            scene
                .place(numbered("P5Pos", 4 * c + k, 2), {},
                       yard.moved(Pitch * float(c - 1), Base + CubeSize * (float(k) + 0.5f), 0))
                .untouchable();
    for (int c = 0; c < 3; ++c)
        scene.place(numbered("P5TopPos", c), {}, yard.moved(Pitch * float(c - 1), trolleyY, 0)).untouchable();
    Prop& trolley = scene.place("P5Top", box({2.6f, 1.2f, 2}, Brass, 0.1f), yard.moved(-Pitch, trolleyY, 0));
    trolley.slides({2 * Pitch, 0, 0}).untouchable();
    // The rope starts inside the trolley and stops short of the grabber, by the same length however far it runs out.
    Prop& rope = trolley.place("P5Rope", rod({}, {0, -RopeLength, 0}, 0.12f, Thatch, 5), {0, -0.3f, 0});
    rope.orient(Vec3::forward, Vec3::down).untouchable();
    Prop& grabber = trolley.place("P5Grabber", box({2.2f, 0.5f, 2.2f}, SeaGreen, 0.05f).at(0, CubeSize / 2 + 0.35f),
                                  {0, topLevel - trolleyY, 0});
    grabber.slides({0, -RopeTravel, 0}).untouchable();
    for (const auto& [name, side] : {std::pair{"P5GrabberL", -1.0f}, std::pair{"P5GrabberR", 1.0f}})
        grabber
            .place(name, box({0.25f, CubeSize + 0.3f, 1.6f}, Brass, 0.05f).at(0, -CubeSize / 2),
                   {side * (CubeSize / 2 + 0.45f), CubeSize / 2 + 0.2f, 0})
            .swings(side * 25, Vec3::forward)
            .untouchable();
    for (int i = 0; i < 4; ++i) scene.place(numbered("P5Cube", i), cube(i), yard.moved(0, 30, 0)).untouchable();
    scene.place("cubeRandoms", {}, yard).untouchable();
    const Spot desk = yard.moved(0, 3.8f, -13).tilted(40);
    scene.decorate(box({0.6f, 3.8f, 0.6f}, theme().wood, 0.05f).at(4, 1.9f).withMirror(), yard.moved(0, 0, -13));
    Prop& stone = scene.place("P5Frame", props::panel({10.4f, 3.8f}), desk);
    stone.untouchable();
    for (const auto& [name, x, sign] : {std::tuple{"P5Left", 0.6f, glyphs::arrow(Shell).rolled(-90).scaled(0.8f)},
                                        std::tuple{"P5Grab", 2.4f, glyphs::arrow(Shell).rolled(180).scaled(0.8f)},
                                        std::tuple{"P5Right", 4.2f, glyphs::arrow(Shell).rolled(90).scaled(0.8f)}}) {
        stone.decorate(props::buttonFrame(0.75f), {x, 0, 0});
        stone.place(name, props::button(0.75f, sign), {x, 0, -0.05f}).from(crane);
    }
    // The stack wanted, from the bottom up, on the desk's left end; the cupboard of the key on its right.
    // The stack that the crane must build, from the bottom up, on a board hung on the beam's left post.
    Shape column;
    for (int k = 0; k < 4; ++k)
        column += (rim(rectangle(1.9f, 1.9f), 0.14f, 0.06f, Sandstone) +
                   glyphs::symbol(L::boxesPuzzleCorrect1[k], Brass).scaled(1.3f).at(0, 0, -0.02f))
                      .at(0, 2.1f * float(k));
    scene.decorate(clues::plaque(column.at(0, -3.15f), 0.4f) + shellMark(1.4f).at(0, 5.2f, -0.05f),
                   yard.moved(-8, 7.6f, -1));
    stone.decorate(rim(rectangle(2.2f, 2.2f), 0.2f, 0.4f, SeaGreen), {-2.5f, 0, -0.1f});
    Prop& cupboard = stone.place("P5Door", block({2, 2, 0.3f}, theme().wood).at(0, -1) + shellMark(1).at(0, 0, -0.2f),
                                 {-2.5f, 0, -0.35f});
    cupboard.swings(100, Vec3::up, {-1, 0, 0}).untouchable();
    scene.place("PortalKeyPickup", props::portalKey(), stone.world(Spot(-2.5f, 0, 0.05f)))
        .from(crane)
        .item(L::itemKinds[L::Items::PortalKey]);
}

/// The isle of the poles: four poles with their slots of coins, the sign of the coins on the dock, and the portal's
/// raft, which drifts in from the open water.
void buildPoles(Scene& scene, View& boat) {
    scene.decorate(jetty(8, 22, 6), on(91, 0.2f, -290));
    View& dock = scene.view("camI2Dock", pt(92, 0.2f, -302), pt(62, 8, -302));
    boat.zoom("zoomI2Dock", pt(92, 0.2f, -309), boatAt(1) * BoatEye + Vec3{0, View::EyeHeight, 0});
    const Spot isle = on(66, 0, -302).yawed(-90);
    // The sign of the coins: four poles, and on each the slot that keeps a coin.
    std::vector<int> wanted(16);
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 4; ++s) wanted[std::size_t(s * 4 + p)] = L::portalPuzzleCorrect[4 * p + s];
    Shape poles;
    for (int p = 0; p < 4; ++p)
        poles += plate(0.3f, 4.4f, 0.05f, SeaGreen, 0).at(-1.8f + 1.2f * float(p), -1.8f, 0.02f);
    scene.decorate(episode5::stele(7, 7.5f) +
                       clues::plaque(poles + clues::pattern(4, 4, wanted, Brass), 0.4f).at(0, 4.6f, -0.7f),
                   on(79, 0, -301).yawed(-90));
    // Each pole is a board of four slots that rises out of its stone when its handle is drawn up; only raised is it
    // within reach.
    for (int p = 0; p < 4; ++p) {
        const float x = p < 2 ? -14 + 6 * float(p) : 8 + 6 * float(p - 2);
        const Spot at = isle.moved(x, 0, 0);
        scene.decorate(block({4.4f, 6.4f, 2.6f}, Sandstone) + box({4.8f, 0.6f, 3}, SeaGreen, 0.05f).at(0, 6.4f), at);
        scene.place(numbered("I2Pole", p), plate(3, 11, 0.6f, SeaGreen, 0.06f).at(0, 5.5f), at.moved(0, 0, 0.2f))
            .untouchable();
    }
    View& left = scene.view("camI2Left", isle.moved(-11, 0, -20).position, isle.moved(-11, 11, 0).position);
    View& right = scene.view("camI2Right", isle.moved(11, 0, -20).position, isle.moved(11, 11, 0).position);
    dock.zoom("zoomI2Left", isle.moved(-11, 0, -14).position);
    dock.zoom("zoomI2Right", isle.moved(11, 0, -14).position);
    scene.via("zoomI2Left", 0, isle.moved(-4, View::EyeHeight, -26).position, isle.moved(-11, 8, 0).position);
    scene.via("zoomI2Right", 0, isle.moved(4, View::EyeHeight, -26).position, isle.moved(11, 8, 0).position);
    for (int p = 0; p < 4; ++p) {
        Prop& pole = scene[numbered("I2Pole", p)];
        View& view = p < 2 ? left : right;
        pole.from(view);
        const float travel = pole.fingerTravel(0.3f, {0, 11.6f, 0});
        pole.slides({0, travel, 0});
        for (int s = 0; s < 4; ++s) {
            const int slot = 4 * p + s;
            const Spot at(0, 9.8f - 2.4f * float(s), -0.7f);
            pole.decorate(ring(0.95f, 1.2f, 0.1f, Brass.shaded(0.6f), 16), at);
            pole.place(numbered("I2Slot", slot, 2), ring(0.9f, 1.15f, 0.12f, Accent, 16), at.moved(0, 0, -0.05f))
                .from(view)
                .touch({2.05f, 2.05f, 1});
            pole.place(numbered("I2CoinPlaced", slot, 2), coin(), at.moved(0, 0, -0.2f)).untouchable();
        }
        pole.place(numbered("I2Pole", p) + "Handle", props::handle({0, 2}, {1.8f, 1.2f}), {0, 12, -0.5f}).from(view);
    }
    for (int i = 0; i < 4; ++i) {
        Prop& pickup = scene[std::string("I2Pole0")].place(numbered("I2CoinPickup", i), coin(), {0, -3, -1});
        if (i == 0) pickup.item(L::itemKinds[L::Items::Coin]);
        pickup.untouchable();
    }
    // The raft of the portal, out on the water until the coins are right, and then drawn in beside the poles.
    constexpr float Drift = 70;
    Prop& raft =
        scene.place("portalPlatform", block({40, 2, 34}, theme().wood) + block({36, 0.6f, 30}, Sandstone).at(0, 2),
                    isle.moved(0, Water - 1, 30 + Drift));
    raft.glides({0, 0, -Drift}).untouchable();
    View& portalView =
        scene.view("camPortal", isle.moved(0, 3, 30 + Drift - 24).position, isle.moved(0, 12, 30 + Drift).position);
    Prop& gate = episode5::portal(portalView, isle.moved(0, Water + 2.6f, 34 + Drift));
    (void)gate;
    dock.zoom("zoomPortal", isle.moved(0, 3, 30 + Drift - 22).position);
}

} // namespace

template <>
void buildLevelScene<148>() {
    Scene scene(148, Level148::bindings, Level148::zooms, sunset);
    buildLand(scene);
    View& start = buildBeach(scene);
    (void)start;
    View& boat = buildBoat(scene);
    buildFishing(scene, boat);
    buildHouses(scene, boat);
    buildCrane(scene, boat);
    buildPoles(scene, boat);
    for (const auto& [name, at] : {std::pair{"barrel21", on(-8, 0, -70)}, std::pair{"barrel22", on(-12, 0, -68)},
                                   std::pair{"barrel23", on(150, 0, -184)}, std::pair{"barrel24", on(152, 0, -180)},
                                   std::pair{"barrel25", on(40, 0, -300)}})
        props::barrel(scene, name, at).untouchable();
    scene.finish();
}

} // namespace tolvane
