#include "core/LevelData.h"
#include "engine/physics/Collider.h"
#include "levels/episode1/16/Level16.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

#include <algorithm>

// The salt pass near the valley's head, at dawn: a saddle of white rock cut by clefts, with a stand of spinning tiles
// on every shelf beyond them. The rods on the altar in the middle open the door at the top of the stair, and the
// portal waits on the terrace behind it.
namespace tolvane {
namespace {

using namespace solids;

/// A pale dawn: salt-white stone, lilac shadows and a pink sky low in the east.
constexpr Theme passTheme = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0xd9d0cf);
    theme.path = Color::hex(0xf4eeea);
    theme.rock = Color::hex(0xc7bcc4);
    theme.stone = Color::hex(0xf1ebe6);
    theme.trim = Color::hex(0x8a6f86);
    theme.panel = Color::hex(0x3d3648);
    theme.ink = Color::hex(0xfbf3ef);
    theme.foliage = Color::hex(0x5f6f66);
    theme.zenith = Color::hex(0x8e8fc4);
    theme.horizon = Color::hex(0xf6c9c4);
    theme.sun = {0.7f, 0.52f, 0.5f};
    theme.skyLight = {0.58f, 0.56f, 0.7f};
    theme.groundLight = {0.62f, 0.56f, 0.6f};
    theme.sunDirection = {0.82f, 0.22f, -0.52f};
    theme.fogDensity = 0.0024f;
    theme.clouds = 0.35f;
    return theme;
}();

/// The altar of the rods before the start, the foot of the stair, and the terrace of the portal above it.
constexpr float AltarZ = 10, StairZ = 34, StairRun = 18, TerraceY = 12, DoorZ = StairZ + StairRun + 16;
/// The clefts: west of the first bridge, north of the second, east of the right bridge, before the eighth stand and
/// south of the key's ledge.
constexpr float WestCleftX = -62, NorthCleftZ = 30, EastCleftX = 44, EastFarCleftX = 96, SouthCleftZ = -34;
constexpr float CleftDepth = 26;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// The socket of the third rod rides up its groove with the stick that stands in it, as the other rods do, so that a
/// finger that drags the socket keeps hold of it.
class RidesWithTheStick : public Component {
public:
    RidesWithTheStick(Vec3 home, Vec3 travel) : home(home), travel(travel) {}

    void onFrame() override {
        if (Level16::stickPlaced) object().setLocalPosition(home + travel * Level16::stickPlaced->current);
    }

private:
    Vec3 home, travel;
};

/// The mark of a tile, upright at 0: an arrow, a bar with two heads for one that is right either way up, and a hook
/// on the arrow for one that springs back.
Shape tileMark(std::string_view kind, Paint paint) {
    if (kind.find('n') != std::string_view::npos) return glyphs::square(paint).scaled(0.5f);
    Shape mark = kind.find('s') != std::string_view::npos
                     ? glyphs::arrow(paint).scaled(0.8f).at(0, 0.25f) +
                           glyphs::arrow(paint).scaled(0.8f).rolled(180).at(0, -0.25f)
                     : glyphs::arrow(paint).scaled(1.1f);
    if (kind.find('r') != std::string_view::npos) mark += glyphs::hollowDot(paint).scaled(0.5f).at(0.38f, -0.38f);
    return mark;
}

/// What a socket takes, worn into its floor: the dim outline of the thing, seen from the front.
Color imprint() {
    return theme().panel.shaded(1.6f);
}

/// A stand's answer as its builders carved it: its cells in their places, each with the mark of its tile, upright,
/// and the cells that do not count as dim outlines, so that the marks are seen in their places on the stand.
Shape standFigure(const Scene& scene, std::span<Element** const> cells, std::span<const int> answer, int columns) {
    std::vector<Shape> marks(cells.size(), glyphs::hollowSquare(imprint()));
    for (int cell : answer)
        marks[std::size_t(cell - 1)] =
            tileMark(Level16::kindOf(scene.pathOf(*cells[std::size_t(cell - 1)])), theme().ink);
    return clues::arranged(clues::gridPoints(columns, int(cells.size()) / columns), marks);
}

/// A column of `stops` notches with a full dot at one of them, counted from the bottom.
Shape setting(float value, int stops) {
    Shape shape;
    for (int stop = 0; stop < stops; ++stop) {
        const float y = float(stop) - float(stops - 1) / 2;
        const bool on = std::abs(value * float(stops - 1) - float(stop)) < 0.01f;
        shape += (on ? glyphs::dot() : glyphs::hollowDot().scaled(0.5f)).at(0, y);
    }
    return shape;
}

/// Columns of settings side by side.
Shape settings(std::span<const float> values, int stops) {
    Shape shape;
    for (std::size_t i = 0; i < values.size(); ++i)
        shape += setting(values[i], stops).at(1.2f * (float(i) - float(values.size() - 1) / 2), 0);
    return shape;
}

/// The floor of a drum's socket: the drum lying across it, with its arrow upright.
Shape drumImprint() {
    return plate(rectangle(2.2f, 1.3f, 0.3f), 0.05f, imprint(), 0.05f) +
           glyphs::arrow(theme().panel).scaled(0.8f).at(0, 0, -0.06f);
}

/// A stand of tiles in the pass's stone, with the case that it opens on top. The tiles sink into its face along the
/// stand's local z, which points at the viewer, so that a press shows as the logic makes it.
struct TileStand {
    Prop& body;
    View& view;
    Spot caseTop;
    Spot face;
};

constexpr float TilePitch = 1.6f, TileSize = 1.1f, PushShows = 0.3f;

/// `beside` widens the close-up to take in that much more on the stand's right, or on its left where it is below
/// zero, for a stone that stands there.
TileStand tileStand(Scene& scene, int number, const Spot& at, std::span<Element** const> cells, int columns,
                    float beside = 0) {
    const int rows = int(cells.size()) / columns;
    const float face = float(columns) * TilePitch + 1;
    const float height = 3 + face;
    Prop& body = scene.place(numbered("standPuzzle", number),
                             block({face + 1.6f, height, 3}, theme().stone) +
                                 box({face + 2.2f, 0.8f, 3.6f}, theme().trim, 0.2f).at(0, height) +
                                 episode1::meanderBand(face).at(0, 1, -1.55f),
                             at);
    // The logic presses a tile in by a fiftieth of its stand's unit.
    body.untouchable().orient(Vec3::forward, towardsViewer).unit(PushShows / Level16::PushDepth);
    const Spot centre{0, 2 + face / 2, -1.5f};
    body.decorate(plate(face, face, 0.3f, theme().panel, 0.15f), centre);
    // Its number in pips on its foot, as the stones that tell its figure show it.
    body.decorate(glyphs::pips(number).scaled(0.8f), {0, height - 0.1f - 0.4f, -1.6f});
    View& view = body.closeUp(numbered("camPuzzle", number), {face + 2.6f + std::abs(beside), face + 6},
                              centre.moved(beside / 2, 2.2f, 0));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec2 cell = gridCell(int(i), columns, rows, {TilePitch, TilePitch});
        const std::string_view path = scene.pathOf(*cells[i]), kind = Level16::kindOf(path);
        const bool fixed = kind.find('n') != std::string_view::npos;
        const Shape mark = tileMark(kind, fixed ? theme().trim : props::tileInk());
        Prop& tile = body.place(path.substr(path.find('.') + 1),
                                fixed ? Model(props::fixedTile(rectangle(TileSize, TileSize), mark))
                                      : props::tile(TileSize, mark),
                                centre.moved(cell.x, cell.y, -0.5f));
        tile.from(view);
        if (fixed) tile.untouchable();
    }
    return {body, view, Spot(0, height + 0.8f, 0), centre};
}

/// Until the way to its close-up is open, a stand wears a padlock on a stone disc over its tiles, so that it is seen
/// from afar that it cannot be played yet.
void lockedUntilReached(TileStand& stand, int number, Element* const& way) {
    const Shape lock =
        disc(2.1f, 0.3f, theme().stone, 20) + glyphs::padlock(theme().trim).scaled(2.6f).at(0, 0, -0.32f);
    showWhile(stand.body.attach(numbered("standLocked", number), lock, stand.face.moved(0, 0, -0.9f)),
              [&way] { return way && !way->usable; });
}

/// A stand's figure stone stands this far from its side, and is this wide.
constexpr float FigureStoneGap = 0.6f, FigureStoneWidth = 6;

/// The stone of a stand's figure, at its side within its close-up (on its left where `side` is below zero), so that
/// the figure is in sight while its tiles turn: the figure over the stand's pips.
void figureStone(Scene& scene, TileStand& stand, int number, std::span<Element** const> cells,
                 std::span<const int> answer, int columns, float side = 1) {
    const int rows = int(cells.size()) / columns;
    const float standHalf = (float(columns) * TilePitch + 2.6f) / 2;
    stand.body.decorate(episode1::stele(FigureStoneWidth, 10) +
                            clues::plaque(standFigure(scene, cells, answer, columns) +
                                              glyphs::pips(number).scaled(1.1f).at(0, -float(rows) / 2 - 1.1f),
                                          0.3f)
                                .scaled(0.85f)
                                .at(0, 6.4f, -0.75f),
                        {side * (standHalf + FigureStoneGap + FigureStoneWidth / 2), 0, 0});
}

/// An open case on a stand's top: a floor with a back and two sides, and a hood over its top and front that rises off
/// it when the stand is solved. What it holds lies on its floor, clear of the hood.
Prop& openCase(TileStand& stand, std::string_view name, std::string_view lid) {
    constexpr float Width = 5, Depth = 2.6f, Height = 2.2f, Wall = 0.3f;
    const Shape side = block({Wall, Height, Depth}, theme().stone);
    Prop& chest = stand.body.place(name,
                                   block({Width, Wall, Depth}, theme().stone) +
                                       block({Width, Height, Wall}, theme().stone).at(0, 0, (Depth - Wall) / 2) +
                                       side.at((Width - Wall) / 2, 0).withMirror(),
                                   stand.caseTop);
    chest.untouchable();
    const Shape hood =
        box({Width + 0.2f, Wall, Depth + 0.2f}, theme().trim, 0.1f).at(0, Height + Wall / 2) +
        box({Width + 0.2f, Height, Wall}, theme().trim, 0.1f).at(0, Height / 2, -(Depth + 0.2f) / 2 - Wall / 2);
    chest.place(lid, hood, {}).glides({0, 3.2f, 0}).untouchable();
    return chest;
}

/// A deck that hangs down into a cleft from its near side and swings up to span it, `length` long along the frame's z.
/// It is a floor of planks in the rock's colour with a kerb along each side, and lies a little proud of the ground,
/// so that it is seen as something to walk on and not as the ground beyond it.
Prop& deck(Scene& scene, std::string_view name, const Spot& nearEnd, float length, float width = 7) {
    constexpr float Thickness = 1.2f, Proud = 0.3f, Plank = 1.5f;
    Prop& deck = scene.place(name, box({width, Thickness, length}, theme().rock).at(0, Proud),
                             nearEnd.moved(0, -Thickness / 2, length / 2));
    const float top = Proud + Thickness / 2;
    Shape seams;
    for (float z = -length / 2 + Plank; z < length / 2 - 0.5f; z += Plank)
        seams += box({width - 1.2f, 0.06f, 0.12f}, theme().trim, 0).at(0, top + 0.02f, z);
    deck.decorate(seams + box({0.5f, 1, length}, theme().trim, 0.1f).at(width / 2 - 0.25f, top + 0.5f).withMirror());
    deck.moves([length](float v) {
            return Spot(0, 0, -length / 2).turned(Quat::euler(88 * (1 - v), 0, 0)).moved(0, 0, length / 2);
        })
        .untouchable();
    return deck;
}

/// A drag that pushes the handle against an end of its groove, where it cannot follow the finger.
bool pushedAgainstAnEnd(const Element* handle, float factor) {
    constexpr float Beyond = 0.05f;
    if (!handle || !handle->focused || CameraControls::differenceDistance < CameraControls::TapThreshold) return false;
    const float wanted = handle->commited + CameraControls::difference.y * factor;
    return (handle->current <= handle->min && wanted < handle->min - Beyond) ||
           (handle->current >= handle->max && wanted > handle->max + Beyond);
}

/// A grip that rides up and down its groove, with an arrowhead each way cut in its face where a grip elsewhere has
/// ribs, so that it is not taken for one of the stands' tiles. `up` is the arrowheads' place, in their turn.
constexpr float GripDepth = 0.6f;
Vec2 arrowheadAt(Vec2 size, bool up) {
    return {0, (up ? 1 : -1) * size.y * 0.24f};
}
Shape arrowhead(Vec2 size, bool up, Paint paint) {
    return glyphs::triangle(paint).scaled(std::min(size.x, size.y) * 0.4f).rolled(up ? 0 : 180);
}
Model upDownGrip(Vec2 travel, Vec2 size) {
    Shape grip = plate(rectangle(size.x, size.y, 0.12f), GripDepth, Accent, 0.1f);
    for (const bool up : {true, false})
        grip +=
            arrowhead(size, up, Accent.shaded(0.62f)).at(arrowheadAt(size, up).x, arrowheadAt(size, up).y, -GripDepth);
    Model model = touchable(grip, 0.2f);
    model.travel = {travel.x, travel.y, 0};
    return model;
}

/// A slide in a groove on a face, that keeps up with a finger dragging it from `view`: up as its value rises, or
/// down for a negative factor. A tap on it, or a drag against either end of its groove, makes the arrowheads on its
/// grip of the ways that it can still go blink.
Prop& slider(Place& face, std::string_view name, Element* const& element, const Spot& bottom, float factor,
             const View& view, int stops, Vec2 size = {1.8f, 1.4f}, float sideRoom = 1.4f) {
    const float reach = distance(view.eye(), face.world(bottom).position);
    const float travel = props::fingerTravel(std::abs(factor), reach) * (factor < 0 ? 1 : -1);
    face.decorate(props::groove({0, travel}, stops), bottom);
    Prop& handle = face.place(name, upDownGrip({0, travel}, size), bottom.moved(0, 0, -0.1f));
    handle.from(view).touch({size.x + sideRoom, size.y + 1.6f, sideRoom < 1 ? 1.4f : 2});
    for (const bool up : {true, false}) {
        // The arrowhead that points the way the value rises is the upper one, as the grip rides up for it.
        const bool rises = up == (travel > 0);
        const Vec2 at = arrowheadAt(size, up);
        Prop& sign = handle.attach(std::string(name) + (up ? "WayUp" : "WayDown"), arrowhead(size, up, shining(Energy)),
                                   Spot(at.x, at.y, -GripDepth - 0.04f));
        const std::function<bool()> tapped = tappedOn(element);
        flashWhen(sign, [&element, factor, rises, tapped] {
            const bool asked = tapped() || pushedAgainstAnEnd(element, factor);
            return asked && (rises ? element->current < element->max : element->current > element->min);
        });
    }
    return handle;
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 20}, 240, 16);
    land.pad(on(0, 0), 70, 60).pad(on(-40, 0), 40, 40).pad(on(70, 0), 40, 40);
    // The shelves beyond the clefts, each level with the saddle.
    land.pad(on(-84, -2), 30, 30)
        .pad(on(-40, NorthCleftZ + 20), 50, 30)
        .pad(on(-40, NorthCleftZ + 48), 50, 30)
        .pad(on(-32, SouthCleftZ - 16), 24, 20);
    land.pad(on(EastFarCleftX + 16, 8), 26, 30).pad(on(0, 90), 100, 90);
    land.chasm({on(WestCleftX, -120, -CleftDepth), on(WestCleftX, 120, -CleftDepth)}, 12);
    land.chasm({on(-200, NorthCleftZ, -CleftDepth), on(-28, NorthCleftZ, -CleftDepth)}, 10);
    land.chasm({on(EastCleftX, -120, -CleftDepth), on(EastCleftX, 120, -CleftDepth)}, 14);
    land.chasm({on(EastFarCleftX, -120, -CleftDepth), on(EastFarCleftX, 120, -CleftDepth)}, 10);
    land.chasm({on(-200, SouthCleftZ, -CleftDepth), on(-24, SouthCleftZ, -CleftDepth)}, 10);
    land.keepClear({18, -16}, {42, -16}, 9)
        .keepClear({60, 8}, {120, 8}, 8)
        .keepClear({34, 8}, {54, 8}, 5)
        .keepClear({-14, -18}, {-32, -30}, 8);
    land.path({on(0, -40), on(0, -10), on(0, StairZ)}, 7)
        .path({on(-10, 0), on(-44, 0)}, 6)
        .path({on(10, 0), on(36, 8)});
    scene.decorate(episode1::dress(land, 18));
    episode1::sky(scene, north + 8, 16);
    ambience::birds(scene, on(40, 90, 80), 40, theme().trim);
    scene.emit(effects::motes({110, 16, 110}, Color::hex(0xffe6ee)), on(0, 10, 12));
    // Salt-white buttes round the saddle, and the head of the valley behind the portal.
    scene.decorate(episode1::butte(30, 46, 3).at(-120, 0, 110) + episode1::butte(26, 38, 5).at(130, 0, 90) +
                   episode1::butte(22, 30, 8).at(-140, 0, -60) + nature::slatedRock(4).at(26, 0, 26) +
                   nature::boulders(11).at(-8, 0, -40) + nature::rubble(6).at(40, 0, -30) +
                   nature::standingStone(2).at(-12, 0, 22));
    scene.place("Plane", box({40, 0.2f, 30}, theme().path.shaded(0.97f), 0), on(0, 0, -0.05f)).untouchable();
    scene.place("Cylinder", buildings::pillar(16, 1.2f), on(-20, 18)).untouchable();
}

/// The saddle round the start, where the salt breaks out of the rock: crystals along the way to the altar, heaps of
/// them at the cliff's foot, and the pass's banners hung on the terrace wall either side of the stair.
void dressTheSaddle(Scene& scene) {
    const Color salt = Color::hex(0xfbf1f2), rose = Color::hex(0xf2d4dc);
    Shape crystals =
        nature::crystalPile(3, salt).scaled(0.5f).at(-7, 0, -3) +
        nature::crystalPile(5, rose).scaled(0.4f).at(7.5f, 0, -1) + nature::crystal(0.9f, 7, salt).at(-12.5f, 0, 7) +
        nature::crystal(0.6f, 4.5f, rose).at(-11, 0, 8.5f) + nature::crystal(0.8f, 6, salt).at(12.5f, 0, 9) +
        nature::crystal(0.5f, 3.5f, rose).at(14, 0, 7.5f) + nature::crystalPile(7, salt).scaled(0.8f).at(-17, 0, 28) +
        nature::crystalPile(2, rose).scaled(0.7f).at(17, 0, 30);
    for (int k = 0; k < 6; ++k)
        crystals += nature::pebble(k + 1).at(k % 2 ? 4.5f + float(k) : -4.5f - float(k), 0, -8 + 4 * float(k));
    // Salt-white tufts along the way, and two junipers that the wind off the clefts has kept low.
    for (int k = 0; k < 6; ++k) {
        const float side = k % 2 ? 1 : -1;
        crystals += nature::grass(k + 3, k % 3 ? salt : rose)
                        .scaled(1.4f)
                        .at(side * (4.2f + float(k % 4)), 0, -10 + 2.2f * float(k));
    }
    crystals += episode1::juniper(4).scaled(0.7f).at(-13.5f, 0, 15) + episode1::juniper(6).scaled(0.6f).at(17, 0, 4);
    scene.decorate(crystals);
    scene.decorate(episode1::banner(4, 8).at(10, TerraceY - 0.5f, StairZ + StairRun - 0.2f).withMirror());
}

/// The altar of the four rods before the start: the third has only a socket, for the stick that is to stand in it.
void buildAltar(Scene& scene, View& start) {
    const Spot at = Spot(on(0, AltarZ)).seenFrom(start.eye());
    Prop& altar = scene.place(
        "bridge", block({16, 9, 3}, theme().stone) + box({17, 0.8f, 3.6f}, theme().trim, 0.2f).at(0, 9), at);
    altar.untouchable().decorate(episode1::meanderBand(15).at(0, 1, -1.55f));
    const Spot face{0, 5, -1.5f};
    altar.decorate(plate(14, 7, 0.3f, theme().panel, 0.1f), face);
    View& close = altar.closeUp("camCloseUp", {17, 10}, face);
    for (int k = 0; k < 4; ++k) {
        const Spot bottom = face.moved(-4.8f + 3.2f * float(k), -2.6f, -0.2f);
        if (k == 2) {
            // The socket is touched wherever the stick stands in it.
            const float reach = distance(close.eye(), altar.world(bottom).position);
            const float travel = props::fingerTravel(-Level16::RodFactor, reach);
            altar.decorate(props::groove({0, travel}, 5), bottom);
            Prop& socket = altar.place("rod3", props::socket(rectangle(1.4f, 1.4f)), bottom.moved(0, 0, -0.1f));
            // Worn into the groove above it, the stick that stands in it with the cup and the ball on its top.
            socket.decorate(plate(rectangle(0.9f, 2.6f), 0.04f, imprint(), 0).at(0, 1.3f) +
                                plate(rectangle(1.6f, 0.4f, 0.15f), 0.04f, imprint(), 0).at(0, 2.9f) +
                                disc(0.55f, 0.04f, imprint(), 16).at(0, 3.6f),
                            {0, 0, 0.02f});
            // Up to the imprint of the ball on the stick's top, which is seen as part of it.
            socket.from({&start, &close}).touch({2.6f, 4.8f, 2}, {0, 1.9f, 0});
            const Vec3 home = altar.world(bottom.moved(0, 0, -0.1f)).position;
            socket.object().add<RidesWithTheStick>(home, altar.world(bottom.moved(0, travel, -0.1f)).position - home);
            Prop& stick =
                altar.place("stickPlaced", box({1, 3, 1}, Accent, 0.1f).at(0, 1.5f), bottom.moved(0, 0, -0.6f));
            stick.slides({0, travel, 0}).untouchable();
            stick.place("ballPlacementPlaced", ring(0.4f, 0.8f, 0.5f, Accent, 12).laidFlat(), {0, 3.2f, 0})
                .untouchable();
            stick.place("ballPlaced", ball(0.6f, Accent), {0, 3.8f, 0}).untouchable();
            continue;
        }
        Prop& rod = slider(altar, numbered("rod", k + 1),
                           *std::array{&Level16::rod1, &Level16::rod2, &Level16::rod3, &Level16::rod4}[std::size_t(k)],
                           bottom, Level16::RodFactor, close, 5, {1.2f, 2.6f});
        rod.from({&start, &close});
    }
    // The rods' numbers cut in the front of the altar's lip, one over each rod.
    for (int k = 0; k < 4; ++k)
        altar.decorate(glyphs::numeral(k + 1).scaled(0.55f), face.moved(-4.8f + 3.2f * float(k), 4, -0.32f));
    scene.place("note1", props::note(), Spot(on(6.6f, AltarZ - 2.2f, 9.9f)).tilted(80)).from(start);
    props::pot(scene, "pot1", on(-14, AltarZ - 10)).from(start);
    props::pot(scene, "pot2", on(10.5f, AltarZ - 4)).from(start);
    props::pot(scene, "pot13", on(-19, -8)).from(start);
    props::pot(scene, "pot14", on(15, -8)).from(start);
}

/// The stair north to the terrace, the two stones at its foot, the door at its top and the portal beyond.
void buildStair(Scene& scene, View& start) {
    // The foot of the stair is seen from just behind the altar, so that both stones before the stair are in sight.
    View& foot = scene.view("camFrontSteps", on(0, AltarZ + 3), on(0, StairZ + 10, 6));
    start.zoomArea("frontStepsZoom", Spot(on(0, StairZ + StairRun / 2, TerraceY / 2 + 2)),
                   {12, TerraceY + 2, StairRun});
    scene.place("stairs", episode1::terraceSteps(10, TerraceY, StairRun), on(0, StairZ)).untouchable();
    scene.decorate(block({40, TerraceY, 80}, theme().rock).at(0, 0, StairZ + StairRun + 40) +
                   buildings::paving(40, 40).at(0, TerraceY + 0.03f, DoorZ + 24));
    // The stone of the rods: how they stand to open the door. It stands tall enough that its figure shows over the
    // altar from the start.
    const Spot stoneAt = Spot(on(-4, StairZ - 4)).seenFrom(foot.eye());
    Prop& stone = scene.place("platform10", episode1::stele(6, 16), stoneAt);
    stone.untouchable();
    const Spot stoneFace{0, 12, -0.8f};
    stone.decorate(
        clues::plaque(settings(Level16::rodsAnswer, 5) +
                          glyphs::row({glyphs::numeral(1), glyphs::numeral(2), glyphs::numeral(3), glyphs::numeral(4)})
                              .scaled(0.5f)
                              .at(0, -3.4f),
                      0.4f)
            .scaled(0.8f),
        stoneFace);
    stone.closeUp("camStepsButtons", {8, 8}, stoneFace);
    // A tap beside the stone goes by it, to the door at the top of the stair: it is touched within its tapering edges.
    foot.zoom("stepsButtonsZoom").untouchable().touch({5.2f, 9, 2});
    // The box of the third note: the rods falling by a stop each, either way, and the note's sign.
    const Spot boxAt = Spot(on(4.5f, StairZ - 4)).seenFrom(foot.eye());
    Prop& box = scene.place("w4", block({5, 4, 4}, theme().stone), boxAt);
    box.untouchable().decorate(clues::plaque(settings(Level16::rodsSecrets[0], 5).scaled(0.45f) +
                                                 props::noteSign().scaled(0.6f).at(2.1f, -0.8f),
                                             0.2f),
                               {0, 2, -2.05f});
    box.place("flap", block({5.2f, 0.5f, 4.2f}, theme().trim), {0, 4.12f, 0})
        .swings(110, Vec3::right, {0, 0, 2.1f})
        .untouchable();
    View& hint = box.closeUp("camStepsHint", {8, 7}, Spot(0, 3.2f, -0.6f).tilted(35));
    foot.zoom("stepsHintZoom");
    scene.place("note3", props::note(), boxAt.moved(0, 4.08f, 0).tilted(90)).from(hint);
    props::pot(scene, "pot3", on(-14, StairZ - 8)).from(foot);

    View& up = scene.view("camStepsUp", on(0, DoorZ - 16, TerraceY), on(0, DoorZ, TerraceY + 7));
    foot.zoom("stepsUpZoom", on(0, StairZ + StairRun - 2, TerraceY));
    const Spot doorAt = on(0, DoorZ, TerraceY);
    scene.decorate(episode1::gateway(10, 15), doorAt);
    scene.place("w5", episode1::wall(15, 18, 4).at(12.5f, 0).withMirror(), doorAt.moved(0, 0, 1)).untouchable();
    scene.decorate(episode1::wall(10, 3, 4).at(0, 15), doorAt.moved(0, 0, 1));
    scene.place("portalDoor", props::door(10, 15), doorAt.moved(0, 0, 0.2f)).glides({0, -15.2f, 0}).untouchable();
    up.zoomArea("portalZoom", doorAt.moved(0, 7.5f, -1), {9, 14, 2});
    props::pot(scene, "pot4", on(13, StairZ - 9)).from(foot);

    View& terrace = scene.view("camPortal", on(0, DoorZ + 6, TerraceY), on(0, DoorZ + 30, TerraceY + 10));
    episode1::portalRing(terrace, on(0, DoorZ + 30, TerraceY), {.socket = "placeKey", .placedKey = "chestKeyPlaced"});
    scene.decorate(episode1::juniper(5).scaled(0.7f).at(16, TerraceY, DoorZ + 26) +
                   nature::rock(3).at(-18, TerraceY, DoorZ + 32));
}

/// Two stands' figures on one stone, each under its stand's pips.
Shape twoFigures(const Scene& scene, int first, std::span<Element** const> firstCells, std::span<const int> firstAnswer,
                 int second, std::span<Element** const> secondCells, std::span<const int> secondAnswer,
                 int secondColumns = Level16::StandColumns) {
    return standFigure(scene, firstCells, firstAnswer, Level16::StandColumns).at(-3.4f, 0) +
           glyphs::pips(first).scaled(1.1f).at(-3.4f, 3.7f) +
           standFigure(scene, secondCells, secondAnswer, secondColumns).at(3.4f, 0) +
           glyphs::pips(second).scaled(1.1f).at(3.4f, 3.7f);
}

/// A turning button of the right bridge: a drum across its socket, with its mark towards the viewer at 0.
Shape drum(float radius = 0.7f) {
    return rod({-1.1f, 0, 0}, {1.1f, 0, 0}, radius, Accent, 12) +
           glyphs::arrow(props::tileInk()).scaled(0.9f).at(0, 0, -radius - 0.02f);
}

/// The west shelf: the key lever before the north cleft, the first bridge over the west cleft to the first stand, the
/// second bridge to the shelf of stands two and four, and the ledge of the portal's key over the south cleft.
void buildWest(Scene& scene, View& start) {
    View& left = scene.view("camLeft1", on(-26, 0), on(-60, 0, 6));
    // The way west is marked where the start's view stops as it is turned that way, so that its mark is seen whole.
    start.zoom("left1Zoom", on(-18, -18));

    // The key lever stands at the near edge of the north cleft, west of the bridge's foot, so that the waymark over
    // the bridge is not behind it.
    const Spot leverAt = Spot(on(-48, NorthCleftZ - 11)).seenFrom(left.eye());
    Prop& post = scene.place("platform8", episode1::stele(6, 11), leverAt);
    post.untouchable();
    const Spot leverFace{0, 6, -0.8f};
    View& lever = post.closeUp("camFrontLever", {8, 10}, leverFace);
    left.zoom("frontLeverZoom");
    Prop& keySocket =
        post.place("puzzle2BridgeKeyPlacement", props::socket(rectangle(1.6f, 1.6f)), leverFace.moved(0, 3, -0.1f));
    keySocket.from(lever);
    // Worn into the empty socket, the key that it waits for: a square tile with a six-sided gem. A drag on the socket,
    // or a tap with nothing to set in it, makes a padlock blink in it while the key is not there.
    keySocket.decorate(plate(rectangle(1.1f, 1.1f), 0.04f, imprint(), 0) +
                           plate(polygon(6, 0.38f), 0.04f, theme().panel, 0).at(0, 0, -0.03f),
                       {0, 0, -0.02f});
    const std::function<bool()> keyTried = tappedOn(Level16::puzzle2BridgeKeyPlacement);
    flashWhen(
        keySocket.attach("keySocketLocked", glyphs::padlock(theme().trim).scaled(1.1f), {0, 0, -0.3f}), [keyTried] {
            const Element* socket = Level16::puzzle2BridgeKeyPlacement;
            const bool tried =
                keyTried() || (socket->focused && CameraControls::differenceDistance >= CameraControls::TapThreshold);
            return tried && !Level16::puzzle2BridgeKeyPlaced->visible;
        });
    const float reach = distance(lever.eye(), post.world(leverFace).position);
    const float travel = props::fingerTravel(Level16::KeyLeverFactor, reach);
    post.decorate(props::groove({0, -travel}, 2), leverFace.moved(0, 3, 0));
    for (float y : {1.2f, 0.0f, -1.2f})
        post.decorate(glyphs::chevron(theme().trim).rolled(180).scaled(0.8f), leverFace.moved(2, y, -0.1f));
    // The key set in its socket is the lever's grip: it is the key that is seen, and pulled down.
    Model placedKey = props::key(rectangle(1.4f, 1.4f));
    placedKey.travel = {0, -travel, 0};
    post.place("puzzle2BridgeKeyPlaced", placedKey, leverFace.moved(0, 3, -0.2f)).from(lever).touch({2.6f, 3, 2});
    deck(scene, "puzzle2Bridge", Spot(on(-40, NorthCleftZ - 5)), 12);
    scene.via("camActionFrontLever", on(-28, NorthCleftZ - 16, 14), on(-40, NorthCleftZ, 0));

    // Over the north cleft, from the end of the bridge: stands two and four at the back of the shelf with the stone of
    // their figures between them, and before them the chest with the turning buttons. The row stands far enough back
    // to be seen whole.
    View& forward = scene.view("camLeftForward", on(-40, NorthCleftZ + 8), on(-40, NorthCleftZ + 46, 6));
    left.zoom("leftForwardZoom", on(-40, NorthCleftZ - 4));
    constexpr float RowZ = NorthCleftZ + 46, StandApart = 11;
    // Each stand's close-up takes in the half of the stone between them that carries its own figure. Both face
    // straight back down the shelf, so that their close-ups stand either side of the chest and clear of its hood
    // once it has swung up, which stands between the two and would be in their way were they turned to the view.
    constexpr float Beside = FigureStoneGap + FigureStoneWidth;
    TileStand two = tileStand(scene, 2, Spot(on(-40 - StandApart, RowZ)).facing(north), Level16::p2Cells, 5, Beside);
    TileStand four = tileStand(scene, 4, Spot(on(-40 + StandApart, RowZ)).facing(north), Level16::p4Cells, 5, -Beside);
    lockedUntilReached(two, 2, Level16::leftForwardZoom);
    lockedUntilReached(four, 4, Level16::leftForwardZoom);
    forward.zoom("puzzle2Zoom");
    forward.zoom("puzzle4Zoom");
    scene.decorate(episode1::stele(8, 11) + clues::plaque(twoFigures(scene, 2, Level16::p2Cells, Level16::p2Answer, 4,
                                                                     Level16::p4Cells, Level16::p4Answer),
                                                          0.4f)
                                                .scaled(0.8f)
                                                .at(0, 7, -0.75f),
                   Spot(on(-40, RowZ + 1)).seenFrom(forward.eye()));
    const Spot caseAt = Spot(on(-40, NorthCleftZ + 25)).seenFrom(forward.eye());
    Prop& chest = scene.place("Empty", block({6.4f, 3, 4}, theme().stone), caseAt);
    chest.untouchable();
    // A hood over the chest's top, hinged at its back; under its roof, how the three handles stand with both buttons
    // pressed in, to be read once it has swung up.
    const Shape hood = box({6.8f, 0.3f, 4.4f}, theme().trim, 0.1f).at(0, 4.55f) +
                       box({6.8f, 1.6f, 0.3f}, theme().trim, 0.1f).at(0, 3.8f, -2.2f) +
                       box({0.3f, 1.6f, 4.4f}, theme().trim, 0.1f).at(3.25f, 3.8f).withMirror();
    Prop& lid = scene.place("rotPuzzleHintLid", hood, caseAt);
    lid.swings(100, Vec3::right, {0, 4.55f, 2.2f}).untouchable();
    Shape handlePips;
    for (int k = 0; k < 3; ++k) handlePips += glyphs::pips(k + 1).scaled(0.4f).at(1.2f * float(k - 1), 2.1f);
    lid.decorate(clues::plaque(settings(Level16::handlesAnswer, 3) + handlePips +
                                   tileMark("", theme().ink).at(-2.6f, 0.6f) +
                                   tileMark("", theme().ink).at(-2.6f, -0.8f),
                               0.3f)
                     .scaled(0.7f)
                     .tilted(-90),
                 {0, 4.38f, 0});
    // The two drums are touched where they are drawn: boxes in the turned axes that they take as items would reach
    // over the pots behind the chest.
    chest.place("item_rotButton1Pickup", drum(0.6f), {-1.8f, 3.6f, -0.4f})
        .from(forward)
        .touchShape()
        .item(Level16::itemKinds[Level16::Items::RotButton1]);
    chest.place("item_rotButton2Pickup", drum(0.6f), {1.8f, 3.6f, -0.4f})
        .from(forward)
        .touchShape()
        .item(Level16::itemKinds[Level16::Items::RotButton2]);
    scene.via("camActionHint", on(-52, NorthCleftZ + 13, 12), caseAt.moved(0, 3, 0).position);
    // The pots stand at the chest's sides, clear of the stands' own views.
    props::pot(scene, "pot5", on(-45.4f, NorthCleftZ + 25)).from(forward);
    props::pot(scene, "pot6", on(-34.6f, NorthCleftZ + 25.5f)).from(forward);

    // The first bridge: two handles on a post at the west cleft, and its sign on the post's left. Both stand south of
    // the way from the west view to the bridge, so that the view sees the bridge swing up over their shoulder.
    View& left2 = scene.view("camLeft2", on(-37, -9), on(WestCleftX - 10, -9, 5));
    const Spot postAt = Spot(on(-52, -6)).seenFrom(left2.eye());
    // Its mark is touched on the ring alone, so that a tap on the stand beyond the cleft is not taken for it; a tap on
    // the post of the handles leads there too, as their colour says.
    constexpr float BridgeOneLength = 13;
    const Spot bridgeOne = Spot(on(WestCleftX + 6, -2)).facing(west);
    // The post's area reaches as high as the handles ride, so that a handle pushed up to the top of its groove is
    // still the post's to lead to, and keeps its accent from here; a tap on the first bridge's deck beyond it leads
    // there too, on the way over.
    const Spot handleFace{0, 4, -0.8f};
    const float handlesRide = props::fingerTravel(std::abs(Level16::BridgeHandleFactor),
                                                  distance(left2.eye(), postAt.moved(0, 4, -0.8f).position));
    const float postReach = handleFace.position.y + handlesRide + 1.6f;
    Prop& toThePost = left.zoom("left2Zoom", on(-40, -4));
    toThePost.untouchable()
        .touch({6, 4, 6}, {0, 1.5f, 0})
        .touch({5.6f, postReach, 3}, toThePost.local(postAt.moved(0, postReach / 2, 0)).position)
        .touch({7, 1.6f, BridgeOneLength}, toThePost.local(bridgeOne.moved(0, 0.6f, BridgeOneLength / 2)).position);
    Prop& handles = scene.place("stairs2", episode1::stele(6, 8), postAt);
    handles.untouchable();
    for (int k = 0; k < 2; ++k)
        slider(handles, numbered("puzzle1BridgeHandle", k + 1),
               k == 0 ? Level16::puzzle1BridgeHandle1 : Level16::puzzle1BridgeHandle2,
               handleFace.moved(-1.4f + 2.8f * float(k), 0, 0), Level16::BridgeHandleFactor, left2, 5);
    // Its sign: how the handles stand for the bridge.
    const Spot signAt = Spot(on(-53, -12.5f)).seenFrom(left2.eye());
    scene.decorate(episode1::stele(5, 7) +
                       clues::plaque(settings(Level16::bridge1Answer, 5).scaled(0.7f), 0.3f).at(0, 4.6f, -0.75f),
                   signAt);
    deck(scene, "puzzle1Bridge", bridgeOne, BridgeOneLength);
    // The stone of the first stand's figure stands at its right, within its close-up, so that the figure is in sight
    // while its tiles turn.
    TileStand one = tileStand(scene, 1, Spot(on(WestCleftX - 22, -2)).seenFrom(on(WestCleftX - 6, -2)),
                              Level16::p1Cells, 5, FigureStoneGap + FigureStoneWidth);
    figureStone(scene, one, 1, Level16::p1Cells, Level16::p1Answer, 5);
    lockedUntilReached(one, 1, Level16::puzzle1Zoom);
    // The bridge, once down, leads over to the stand as its mark does: a tap on its deck goes there too.
    Prop& toTheStand = left2.zoom("puzzle1Zoom");
    toTheStand.touch({7, 1.6f, BridgeOneLength},
                     toTheStand.local(bridgeOne.moved(0, 0.6f, BridgeOneLength / 2)).position);
    Prop& case1 = openCase(one, "empOpenCase1", "puzzle2BridgeKeyCover");
    // A wedge under the first stand's foot, where the rock falls away to the cleft.
    one.body.place("Cube", block({3, 1.2f, 3.4f}, theme().rock), {-4, -1.2f, 0}).untouchable();
    case1.place("item_puzzle2BridgeKeyPickup", props::key(rectangle(1.4f, 1.4f)), {0, 1.1f, 0})
        .from(one.view)
        .item(Level16::itemKinds[Level16::Items::Puzzle2BridgeKey]);
    props::pot(scene, "pot7", on(-48, 7)).from(left);

    // The ledge of the portal's key, over the south cleft.
    View& leftLeft = scene.view("camLeftLeft", on(-32, SouthCleftZ - 10), on(-32, SouthCleftZ - 24, 4));
    left.zoom("leftLeftZoom", on(-32, SouthCleftZ + 7));
    deck(scene, "bridgePortalKey", Spot(on(-32, SouthCleftZ + 6)).facing(south), 12);
    scene.decorate(props::pedestal(5, 1.6f), on(-32, SouthCleftZ - 20));
    // Touched where it is drawn, and not in a box in its turned axes that would reach over the pot behind it.
    scene.place("item_chestKeyPickup", props::portalKey(), Spot(on(-32, SouthCleftZ - 20, 5.9f)).tilted(80))
        .from(leftLeft)
        .untouchable()
        .touchShape()
        .item(Level16::itemKinds[Level16::Items::Key]);
    scene.via("camActionBridgePortal", on(-18, SouthCleftZ + 16, 12), on(-32, SouthCleftZ - 4, -2));
    props::pot(scene, "pot8", on(-29, SouthCleftZ - 23)).from(leftLeft);
}

/// The east: the console of the right bridge at the east cleft, the shelf of stands five and seven beyond it, and the
/// eighth stand over the far cleft.
void buildEast(Scene& scene, View& start) {
    const Spot at = Spot(on(30, -16)).facing(east);
    Prop& stone =
        scene.attach("console",
                     block({13, 7, 3}, theme().stone) + box({13.6f, 0.7f, 3.6f}, theme().trim, 0.2f).at(0, 7) +
                         plate(12, 5.6f, 0.3f, theme().panel, 0.1f).at(0, 3.8f, -1.5f),
                     at);
    stone.untouchable();
    View& console = stone.closeUp("camPuzzleBridgeRight", {14, 9}, {0, 3.8f, -1.5f});
    start.zoom("puzzleBridgeRightZoom");
    const Spot face = at.moved(0, 3.8f, -1.65f);
    // The two sockets of the turning buttons on the left, behind their cover; the three handles on the right.
    const Spot sockets = face.moved(-3.2f, 0.2f, 0);
    // Each shows on the console's face the drum that it takes, where a pressed drum sinks into the stone.
    for (int k = 0; k < 2; ++k) {
        const Spot socket = sockets.moved(0, 1.3f - 2.6f * float(k), 0);
        // Touched where it is drawn, as the two lie frame to frame.
        scene.place(numbered("rotButton", 1 + k) + "Placement", props::socket(rectangle(2.6f, 2)), socket)
            .from(console)
            .untouchable()
            .touchShape();
        stone.decorate(drumImprint(), stone.local(socket.moved(0, 0, -0.17f)));
    }
    // The cover drops quickly, so that the view that cuts away to it from the second stand sees the two sockets bared.
    scene.place("puzzleBridgeRightCover", box({4.6f, 5.2f, 0.4f}, theme().trim, 0.1f), sockets.moved(0, 0, -0.5f))
        .moves([](float value) { return Spot(0, -5.4f * smoothStep(0, 1, value / 0.45f), 0); })
        .untouchable();
    // The buttons stand before their sockets, and a press takes them in to the socket's face.
    Prop& buttons = scene.place("rotParent", {}, sockets.moved(0, 0, -1.05f));
    buttons.orient(Vec3::up, Vec3::forward, Vec3::right, Vec3::right).unit(0.3f / Level16::PushDepth);
    for (int k = 0; k < 2; ++k)
        buttons.place(numbered("p9b", 1 + k), drum(), Spot(0, 1.3f - 2.6f * float(k), 0)).from(console).touch(0.3f);
    for (int k = 0; k < 3; ++k) {
        const Spot bottom = face.moved(0.4f + 2.2f * float(k), -2.2f, -0.2f);
        // Little wider than they are drawn, so that none reaches over the handle in the next groove when they stand
        // at different heights.
        slider(scene, numbered("handle", k + 1),
               *std::array{&Level16::handle1, &Level16::handle2, &Level16::handle3}[std::size_t(k)], bottom,
               Level16::HandleFactor, console, 3, {1.8f, 1.4f}, 0.2f);
        scene.decorate(glyphs::pips(k + 1).scaled(0.6f), bottom.moved(0, 4.3f, 0));
    }
    deck(scene, "bridgeRight", Spot(on(EastCleftX - 8, 8)).facing(east), 16);
    scene.via("camActionPuzzleBridgeRight", on(16, -16, 10), at.moved(-3, 4, 0).position);
    // The right bridge is seen close as it swings up over the cleft, with the shelf that it leads to beyond.
    scene.via("camActionBridgeRight", on(29, -5, 11), on(EastCleftX, 11, -1));
    props::pot(scene, "pot9", on(22, 13)).from(start);

    // The shelf beyond: stand seven on the left and stand five on the right, both in sight from the bridge's end with
    // the way to the eighth between them.
    View& shelf = scene.view("camRight1", on(50, 8.5f), on(90, 8.5f, 6));
    start.zoom("right1Zoom", on(EastCleftX - 10, 8));
    // Each has its own figure's stone on its outer side too, within its close-up.
    constexpr float Beside = FigureStoneGap + FigureStoneWidth;
    TileStand seven = tileStand(scene, 7, Spot(on(80, 15.5f)).seenFrom(shelf.eye()), Level16::p7Cells, 5, -Beside);
    figureStone(scene, seven, 7, Level16::p7Cells, Level16::p7Answer, 5, -1);
    TileStand five = tileStand(scene, 5, Spot(on(80, 0)).seenFrom(shelf.eye()), Level16::p5Cells, 3, Beside);
    figureStone(scene, five, 5, Level16::p5Cells, Level16::p5Answer, 3);
    lockedUntilReached(seven, 7, Level16::right1Zoom);
    lockedUntilReached(five, 5, Level16::right1Zoom);
    shelf.zoom("puzzle7Zoom");
    shelf.zoom("puzzle5Zoom");
    Prop& case7 = openCase(seven, "empOpenCase7", "puzzle7Cover");
    case7.place("item_ball", ball(0.6f, Accent), {0, 0.95f, 0})
        .from(seven.view)
        .touch(0.5f)
        .item(Level16::itemKinds[Level16::Items::Ball]);
    Prop& case5 = openCase(five, "empOpenCase5", "puzzle5Cover");
    case5.place("item_ballPlacement", ring(0.5f, 1, 0.6f, Accent, 12).laidFlat(), {0, 0.65f, 0})
        .from(five.view)
        .touch(0.5f)
        .item(Level16::itemKinds[Level16::Items::BallPlacement]);
    scene.via("camActionPuzzle87", on(70, 34, 14), on(EastFarCleftX, 8, 0));
    scene.via("camActionPuzzle85", on(70, -16, 14), on(EastFarCleftX, 8, 0));
    // Under a rock by the way, the second note.
    // It lies by the way ahead, in the shelf's view as it opens, and the page's lower edge shows from under it.
    const Spot rockAt = Spot(on(70, 12)).seenFrom(shelf.eye());
    // The rock and the note under it are each touched where they are drawn, so that neither takes the other's touches.
    scene.place("note2", props::note(), rockAt.moved(0, 0.3f, -1.3f).tilted(85)).from(shelf).untouchable().touchShape();
    scene.place("noteRock", nature::pebble(7).scaled(1.6f), rockAt)
        .swings(-80, Vec3::forward, {1.6f, 0, 0})
        .from(shelf)
        .touchShape();
    props::pot(scene, "pot10", on(66, -2)).from(shelf);
    props::pot(scene, "pot11", on(58, -6)).from(shelf);

    // Over the far cleft, the eighth stand, with its figure beside it.
    deck(scene, "puzzle8Bridge", Spot(on(EastFarCleftX - 6, 8)).facing(east), 13);
    TileStand eight = tileStand(scene, 8, Spot(on(EastFarCleftX + 16, 8)).seenFrom(on(EastFarCleftX, 8)),
                                Level16::p8Cells, 5, FigureStoneGap + FigureStoneWidth);
    figureStone(scene, eight, 8, Level16::p8Cells, Level16::p8Answer, 5);
    lockedUntilReached(eight, 8, Level16::puzzle8Zoom);
    // A little to the right of the bridge's middle, clear of the seventh stand's way beside it.
    shelf.zoom("puzzle8Zoom", on(EastFarCleftX - 8, 7));
    Prop& case8 = openCase(eight, "empOpenCase8", "puzzle8Cover");
    case8.place("item_stick", box({3.6f, 0.7f, 0.7f}, Accent, 0.1f), {0, 0.7f, 0})
        .from(eight.view)
        .touch(0.5f)
        .item(Level16::itemKinds[Level16::Items::Stick]);
    props::pot(scene, "pot12", on(EastFarCleftX + 10, 18)).from(eight.view);
}

/// Whether a tap on the zoom from its own view lands where the element stands: then the tap leads to the element.
bool zoomCovers(const Element* zoom, const Element* element) {
    if (!zoom->gameObject || !element->gameObject) return false;
    const Vec3 at = zoom->gameObject->worldToLocal().point(element->gameObject->position());
    return std::ranges::any_of(zoom->gameObject->components(), [at](const Component* component) {
        const auto* area = dynamic_cast<const engine::BoxCollider*>(component);
        return area && area->localBounds().contains(at);
    });
}

/// The handles of a bridge still ride their grooves once it is down, but can change nothing more: the two by the
/// west cleft once the first bridge is down, and the console's three once the right bridge is.
bool isSpentHandle(const Element* element) {
    const auto either = [element](std::initializer_list<const Element*> handles) {
        return std::ranges::find(handles, element) != handles.end();
    };
    return (either({Level16::puzzle1BridgeHandle1, Level16::puzzle1BridgeHandle2}) &&
            LevelBase::wasStamped(Level16::puzzle1Bridge)) ||
           (either({Level16::handle1, Level16::handle2, Level16::handle3}) &&
            LevelBase::wasStamped(Level16::bridgeRight));
}

/// The pass is wide open, and from every view one sees stands, sockets and handles that only a closer view can reach:
/// what has the accent keeps it where the player stands to touch it, or where a tap on it leads to the view that
/// does. A solved stand answers still, but can open nothing more, and its tiles turn grey.
void accentOnlyWhereItCanBeTouched(Scene& scene) {
    for (const Binding& binding : Level16::bindings) {
        Element* const* field = binding.field;
        accentSpentWhen(scene[binding.path], [field] {
            const Element* here = CameraControls::getCurrentCamera();
            const Element* element = *field;
            if (!here || !here->instance || !element || !element->instance) return false;
            for (const Level16::Board& board : Level16::boards())
                if (std::ranges::find(board.tiles, element) != board.tiles.end() && LevelBase::wasStamped(board.guard))
                    return true;
            if (isSpentHandle(element)) return true;
            if (element->instance->isInAnyOf(here->instance->groups)) return false;
            for (const Zoom& way : Level16::zooms) {
                const Element* zoom = way.target;
                if (zoom && way.camera && zoom->usable && zoom->instance->isInAnyOf(here->instance->groups) &&
                    element->instance->isInAnyOf(way.camera->instance->groups) && zoomCovers(zoom, element))
                    return false;
            }
            return true;
        });
    }
}

} // namespace

template <>
void buildLevelScene<16>() {
    Scene scene(16, Level16::bindings, Level16::zooms, passTheme);
    buildLand(scene);
    dressTheSaddle(scene);
    View& start = scene.view("camMain", on(0, -18), on(0, 20, 7));
    buildAltar(scene, start);
    buildStair(scene, start);
    buildWest(scene, start);
    buildEast(scene, start);
    accentOnlyWhereItCanBeTouched(scene);
    scene.finish();
}

} // namespace tolvane
