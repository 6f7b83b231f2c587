#include "levels/episode4/122/Level122.h"
#include "levels/episode4/122/Scene122.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/world/Weathering.h"

#include <functional>

// The boards' terraces west of the first crossing: two boards of four tiles, whose tiles trade places two at a time
// and are turned over by the buttons beside a row or a column, each under a stele that shows the marks its tiles must
// show; the drawer at each board's foot gives a key once they do.
namespace tolvane::garden122 {

using namespace solids;
using namespace episode4;
using L = Level122;

namespace {

constexpr float Cross1Z = Layout::Cross1Z;
/// The two crossings on the boards' path, and the garden's beyond them.
constexpr float CrossB1X = 30, CrossB2X = 58;
constexpr float TileSize = 2.6f, Pitch = 3.2f;
/// The face of a tile lies this far before its board.
constexpr float Proud = -0.45f;
/// The tiles' middle on their frame, above the drawer.
constexpr float TilesY = 1.6f;
/// Where a button beside the bottom row and one under the right column stand, from the tiles' middle.
constexpr Vec2 BesideRow{-Pitch - 0.9f, -Pitch / 2}, UnderColumn{Pitch / 2, -Pitch - 0.9f};

/// What a tile shows on its face and on its back, each drawn as it is seen once that side is up and the right way
/// round.
struct TileMarks {
    Shape front, back;
};

Shape mark(const Shape& glyph) {
    return glyph.scaled(1.5f);
}

/// A stone tile, its face towards the viewer and its back away, with a mark on each: the back's is drawn as it reads
/// once the tile has been turned over about `aboutVertical` or the other axis of its face.
Model tileModel(const TileMarks& marks, bool aboutVertical) {
    // Its edge is framed on both sides, so that a tile turned over still shows where it lies.
    const Shape edge = rim(rectangle(TileSize, TileSize), 0.18f, 0.56f, Accent);
    Shape shape = box({TileSize, TileSize, 0.5f}, theme().stone.shaded(1.1f), 0.08f) + edge + edge.tilted(180);
    shape += marks.front.at(0, 0, -0.3f);
    shape += (aboutVertical ? marks.back.yawed(180) : marks.back.tilted(180)).at(0, 0, 0.3f);
    return touchable(shape, 0.1f);
}

/// The slot of tile `k` on a board of two columns, from the top row down: 0 and 1 above, 2 and 3 below them.
Vec2 slotOf(int k, int rows) {
    return gridCell(k, 2, rows, {Pitch, Pitch});
}

struct BoardFace {
    std::string_view frame, tile, pot, key;
    std::span<const TileMarks> tiles;
    /// Whether each tile turns over about the vertical axis of its face when it turns about the logic's z.
    bool aboutVertical;
    /// The flip buttons: name, where they stand from the tiles' middle, and whether they turn their tiles over top to
    /// bottom (arrows up and down) or side to side.
    struct Button {
        std::string_view name;
        Vec2 at;
        bool overTop;
    };
    std::span<const Button> buttons;
    /// The stele's figure: the mark each slot must show, or none.
    std::function<Shape(int slot)> wanted;
    /// The pips of the seed chest's key in the drawer, or none for the second leaf key.
    int keyNumber;
};

/// A key of the seed chest: a bronze bar whose bow bears its number of pips.
Model chestKey(int number) {
    return props::key(polygon(4, 0.9f), glyphs::pips(number, theme().ink).scaled(0.6f));
}

/// A board on a timber frame under a little roof, its tiles in a hollow of the frame, its drawer at its foot.
View& buildBoard(Scene& scene, View& from, const BoardFace& face, const Spot& at, std::string_view camera) {
    // A third row of tiles makes the frame taller, and lifts its tiles by half a row.
    const int rows = int(face.tiles.size()) / 2;
    const float extra = float(rows - 2) * Pitch;
    scene.decorate(post(14 + extra, 1.2f).at(6.4f, 0).withMirror() + roof(15, 4, 1.8f).at(0, 14.2f + extra), at);
    Prop& frame =
        scene.place(face.frame, box({11, 12 + extra, 1}, theme().wood.shaded(0.8f)), at.moved(0, 7.6f + extra / 2, 0));
    // The logic turns the tiles about their own axes, which are the frame's, and dips them into it along their y: so
    // the frame's y stands out of its face.
    frame.orient(Vec3::up, towardsViewer).untouchable();
    View& close = frame.closeUp(camera, {12.5f, 13 + extra}, Spot(0, 0, 0));
    from.zoom(std::string("zoom") + std::string(face.frame.substr(0, 2)));
    frame.decorate(plate(rectangle(2 * Pitch + 0.6f, float(rows) * Pitch + 0.6f), 0.2f, theme().panel, 0.05f),
                   {0, TilesY, -0.5f});
    for (int k = 0; k < int(face.tiles.size()); ++k) {
        const Vec2 slot = slotOf(k, rows);
        frame
            .place(numbered(std::string(face.tile), k), tileModel(face.tiles[std::size_t(k)], face.aboutVertical),
                   {slot.x, slot.y + TilesY, Proud})
            .from(close);
    }
    for (const BoardFace::Button& button : face.buttons) {
        // The arrows on each say which way it turns what it stands beside.
        const Shape arrows = button.overTop ? glyphs::arrow(Gold).scaled(0.5f).at(0, 0.4f) +
                                                  glyphs::arrow(Gold).scaled(0.5f).rolled(180).at(0, -0.4f)
                                            : glyphs::arrow(Gold).scaled(0.5f).rolled(90).at(0.4f, 0) +
                                                  glyphs::arrow(Gold).scaled(0.5f).rolled(-90).at(-0.4f, 0);
        frame.place(button.name, props::button(0.7f, arrows), {button.at.x, button.at.y + TilesY, -0.5f}).from(close);
    }
    // The drawer at the frame's foot slides out with the key once the tiles show what the stele asks.
    Prop& drawer = frame.place(
        face.pot, box({4, 1.4f, 1.2f}, theme().wood, 0.1f) + box({1.2f, 0.3f, 0.3f}, Bronze, 0.05f).at(0, 0, -0.7f),
        {0, -4.6f - extra / 2, -0.2f});
    drawer.slides({0, 0, -1.6f}).untouchable();
    const bool leaf = face.keyNumber == 0;
    drawer
        .place(face.key, leaf ? props::key(leafOutline(2.1f), leafMark(1.4f, Gold)) : chestKey(face.keyNumber),
               Spot(0, 0.9f, 0).tilted(80))
        .from(close)
        // By its own shape alone: a box round it would reach over the button above the drawer.
        .untouchable()
        .touchShape()
        .item(L::itemKinds[leaf                  ? L::Items::Leaf2
                           : face.keyNumber == 2 ? L::Items::Key2
                                                 : L::Items::Key3]);
    return close;
}

/// A stele beside a board, its face showing in a grid of two by two the marks that the board's tiles must show.
void buildStele(Scene& scene, const BoardFace& face, const Spot& at) {
    Shape figure = plate(rectangle(2 * 2.4f + 0.8f, 2 * 2.4f + 0.8f), 0.1f, theme().panel, 0.05f);
    for (int k = 0; k < 4; ++k) {
        const Vec2 cell = gridCell(k, 2, 2, {2.4f, 2.4f});
        figure += rim(rectangle(2.1f, 2.1f), 0.12f, 0.14f, theme().trim.shaded(1.6f)).at(cell.x, cell.y, -0.05f);
        figure += face.wanted(k).scaled(0.75f).at(cell.x, cell.y, -0.12f);
    }
    scene.decorate(stele(6.4f, 11) + figure.at(0, 7.6f, -0.75f), at);
}

const Shape Leaf = leafMark(1.4f, Gold);
Shape wave() {
    const Shape line =
        stroke({{-0.6f, 0}, {-0.3f, 0.22f}, {0, 0}, {0.3f, 0.22f}, {0.6f, 0}}, 0.14f, 0.05f, theme().ink);
    return line.at(0, 0.25f) + line.at(0, -0.25f);
}
Shape sun() {
    // Rays, not a ring, so that it reads as the sun and not as a target.
    Shape shape = disc(0.3f, 0.05f, Gold, 12);
    for (int ray = 0; ray < 8; ++ray)
        shape += box({0.09f, 0.2f, 0.05f}, Gold, 0).at(0, 0.5f, -0.025f).rolled(45 * float(ray));
    return shape;
}

/// How a turn of the logic about a tile's own axes looks on the board's face: the tiles' axes are the frame's, whose y
/// stands out of the face towards the viewer.
Quat seenTurn(Vec3 euler) {
    const Quat axes = Quat::fromTo(Vec3::up, towardsViewer);
    return axes * Quat::euler(euler.x, euler.y, euler.z) * axes.inverse();
}

/// The stone of a tile and its marks, without its edge, as the third board's stele shows it.
Shape tileFace(const TileMarks& marks) {
    return box({TileSize, TileSize, 0.5f}, theme().stone.shaded(1.1f), 0.08f) + marks.front.at(0, 0, -0.3f) +
           marks.back.tilted(180).at(0, 0, 0.3f);
}

} // namespace

void buildThirdBoard(Scene& scene, View& stairs, const Spot& at) {
    // All but the first of the third board's tiles stand a quarter turn round on their faces, which the logic gives
    // them: their marks are drawn a quarter turn back, to read upright once it has.
    static const TileMarks plain{mark(glyphs::dot(theme().ink)), mark(glyphs::dot(theme().ink))};
    static const TileMarks arrowTile{mark(glyphs::arrow(theme().ink)), mark(glyphs::chevron(Gold))};
    const auto quarterBack = [](const TileMarks& marks) {
        const Quat back = seenTurn({0, -L::boards[2].turnedY, 0});
        return TileMarks{marks.front.turned(back), marks.back.turned(back)};
    };
    static const TileMarks b3Tiles[] = {{mark(Leaf), mark(Leaf)}, quarterBack(plain),     quarterBack(arrowTile),
                                        quarterBack(arrowTile),   quarterBack(arrowTile), quarterBack(arrowTile)};
    static const BoardFace::Button b3Buttons[] = {{"B3flipHorizontal", {-Pitch - 0.9f, 0}, true},
                                                  {"B3flipVertical", {Pitch / 2, -1.5f * Pitch - 0.9f}, false}};
    const BoardFace b3{.frame = "B3frame",
                       .tile = "B3Tile_",
                       .pot = "B3pot",
                       .key = "keyLeafPickup1",
                       .tiles = b3Tiles,
                       .aboutVertical = false,
                       .buttons = b3Buttons,
                       .wanted = {},
                       .keyNumber = 0};
    buildBoard(scene, stairs, b3, at, "camB3");
    // Its stele shows each slot's tile as the board wants it: the leaf's tile upright in the first, any tile in the
    // second, and an arrow's tile in each of the others, turned as that slot wants it.
    Shape figure = plate(rectangle(2 * 2.6f + 0.8f, 3 * 2.6f + 0.8f), 0.1f, theme().panel, 0.05f);
    for (int slot = 0; slot < 6; ++slot) {
        const Vec2 cell = gridCell(slot, 2, 3, {2.6f, 2.6f});
        Shape tile;
        if (slot == 0)
            tile = tileFace(b3Tiles[0]);
        else if (slot >= 2)
            tile = tileFace(b3Tiles[2])
                       .turned(seenTurn({float(L::B3PuzzleCorrectRotX[std::size_t(slot)]), L::boards[2].turnedY,
                                         float(L::B3PuzzleCorrectRotZ[std::size_t(slot)])}));
        if (!tile.empty()) figure += tile.scaled(0.8f).at(cell.x, cell.y, -0.4f);
    }
    scene.decorate(stele(7, 13) + figure.at(0, 8.2f, -0.75f), at.moved(-11, 0, 2).yawed(15));
}

void buildBoards(Scene& scene, View& cross1) {
    // The first board's crossing, reached along the path west from the first crossing.
    View& crossB1 = scene.view("camCrossB1", ahead(CrossB1X - 8, 0, Cross1Z), ahead(CrossB1X + 20, 6, Cross1Z));
    scene.via("zoomCrossB1", 0, ahead(CrossB1X - 20, View::EyeHeight, Cross1Z + 2), ahead(CrossB1X + 10, 6, Cross1Z));
    (void)cross1;
    scene.decorate(lantern(6), onWay(CrossB1X + 2, 0, Cross1Z + 6));
    scene.decorate(maple(4, 0.7f), onWay(CrossB1X + 4, 0, Cross1Z + 26));

    // The first board stands north of the path, the stele of its marks beside it.
    static const TileMarks b1Tiles[] = {{mark(Leaf), {}},
                                        {mark(glyphs::dot(theme().ink)), mark(glyphs::dot(theme().ink))},
                                        {mark(wave()), mark(wave())},
                                        {mark(glyphs::dot(theme().ink)), mark(glyphs::dot(theme().ink))}};
    static const BoardFace::Button b1Buttons[] = {{"B1flipHorizontal", UnderColumn, true}};
    const BoardFace b1{.frame = "B1frame",
                       .tile = "B1Tile_",
                       .pot = "B1pot",
                       .key = "keyPickup02",
                       .tiles = b1Tiles,
                       .aboutVertical = false,
                       .buttons = b1Buttons,
                       .wanted = [](int slot) { return slot == 0   ? mark(Leaf)
                                                       : slot == 2 ? mark(wave())
                                                                   : Shape(); },
                       .keyNumber = 2};
    const Vec3 b1At = ahead(CrossB1X + 12, 0, Cross1Z + 7);
    buildBoard(scene, crossB1, b1, Spot(b1At).seenFrom(crossB1.eye()), "camB1");
    buildStele(scene, b1, Spot(ahead(CrossB1X + 10, 0, Cross1Z - 7)).seenFrom(crossB1.eye()));

    // The second board's crossing, further west, and its board south of the path.
    View& crossB2 = scene.view("camCrossB2", ahead(CrossB2X - 8, 0, Cross1Z), ahead(CrossB2X + 20, 6, Cross1Z));
    // Left of the path, clear of the first board's post.
    crossB1.zoom("zoomCrossB2", ahead(CrossB2X - 8, 0, Cross1Z - 2.5f));
    static const TileMarks b2Tiles[] = {{mark(glyphs::dot(theme().ink)), mark(glyphs::dot(theme().ink))},
                                        {mark(sun()), mark(sun())},
                                        {mark(glyphs::arrow(theme().ink)), {}},
                                        {mark(glyphs::arrow(theme().ink)), {}}};
    static const BoardFace::Button b2Buttons[] = {{"B2flipHorizontal", BesideRow, true},
                                                  {"B2flipVertical", UnderColumn, false}};
    const BoardFace b2{.frame = "B2frame",
                       .tile = "B2Tile_",
                       .pot = "B2pot",
                       .key = "keyPickup03",
                       .tiles = b2Tiles,
                       .aboutVertical = true,
                       .buttons = b2Buttons,
                       .wanted =
                           [](int slot) {
                               return slot == 1   ? mark(sun())
                                      : slot == 2 ? mark(glyphs::arrow(theme().ink)).rolled(180)
                                      : slot == 3 ? mark(glyphs::arrow(theme().ink))
                                                  : Shape();
                           },
                       .keyNumber = 3};
    const Vec3 b2At = ahead(CrossB2X + 12, 0, Cross1Z - 7);
    buildBoard(scene, crossB2, b2, Spot(b2At).seenFrom(crossB2.eye()), "camB2");
    // Far enough in from the view's edge to be seen whole, and clear of the way on to the garden.
    buildStele(scene, b2, Spot(ahead(CrossB2X + 14, 0, Cross1Z + 6)).seenFrom(crossB2.eye()));
    // Right of the path, clear of the second board's post.
    crossB2.zoom("zoomCrossGarden", ahead(CrossB2X + 22, 0, Cross1Z + 2.5f));
}

} // namespace tolvane::garden122
