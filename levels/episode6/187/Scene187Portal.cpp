/*
 * Builds a court with two desks under floating cubes and, further on, a gate with a portal. One
 * set of helpers gives the shape of a side, its cells and its place on the cube, so the cube to be
 * worked and the hint cube agree cell for cell. The first is built from separately named tiles,
 * lights and buttons, while the second folds the solution in Level187::I2Correct into a single
 * shape. buildPortalCourt is the way in and places the parts relative to the view it is given.
 */
#include "levels/episode6/187/Scene187.h"

namespace tolvane::mistTemple {
namespace {

// Edge is the cube's full width, so its sides lie 2.2 from the centre. Tiles are one unit wide,
// which leaves 0.15 between neighbours.
constexpr float Edge = 4.4f, TilePitch = 1.15f;
/// The side that takes no tiles but its own two.
constexpr int FixedSide = Level187::CubeSides;
// Cells are counted as in tilePlace. Both cubes read this list, so a change here moves the tile on
// the puzzle and on the hint alike.
constexpr int FixedCells[Level187::FirstSideTile] = {3, 5};
/// Where a table's cube floats, facing the table's camera.
const Spot CubeSpot = Spot(0, 15.8f, 3).tilted(-7);

/// The cube stands on a corner, so that three sides are seen, and the other three after half a turn.
Spot sideSpot(int side) {
    // 35.26 degrees is the arctangent of 1 / √2: the slope of a cube's sides when its long
    // diagonal is upright.
    constexpr float Lean = 35.26f;
    const Spot front = Spot().tilted(-Lean).yawed(45), back = Spot().yawed(180).tilted(Lean).yawed(45);
    // The position in this array is the side number used throughout. FixedSide equals CubeSides
    // and is looked up here too, so CubeSides must not exceed 5, the last index.
    const Spot sides[] = {front, front.yawed(-90), back, back.yawed(-90), back.tilted(-90), front.tilted(90)};
    // The move follows the turns, so it runs along the side's own axis, out from the centre to the
    // surface.
    return sides[side].moved(0, 0, -Edge / 2);
}

Vec2 tilePlace(int cell) {
    return gridCell(cell, 3, 3, {TilePitch, TilePitch});
}

Shape tile(Paint paint = shining(theme().trim.shaded(1.15f))) {
    return plate(1, 1, 0.13f, paint, 0.03f);
}

/// Tells which way up a side is, and is repeated at the buttons.
Shape cornerMark(Paint paint) {
    return plate({{0, 0}, {0.8f, 0}, {0, -0.8f}}, 0.14f, paint, 0);
}

Shape tileFrames(Paint paint) {
    Shape frames;
    for (int cell = 0; cell < Level187::SideTiles; ++cell)
        frames += rim(rectangle(1.1f, 1.1f), 0.08f, 0.035f, paint).at(Spot(tilePlace(cell)));
    return frames;
}

Shape sideFace(Paint paint) {
    return plate(Edge - 0.5f, Edge - 0.5f, 0.02f, paint, 0) + tileFrames(theme().metal) +
           cornerMark(theme().panel).at(0.1f - Edge / 2, Edge / 2 - 0.1f);
}

Shape core() {
    // Moving back by half an edge undoes the outward step in sideSpot. Only side 0's turn is left,
    // so the box is centred on the cube's origin and lines up with its sides.
    return box(Vec3::one * Edge, theme().stone, 0.1f).at(sideSpot(0).moved(0, 0, Edge / 2));
}

/// A desk whose panel ends just below the cube.
Shape table(float panelHeight) {
    const Shape backdrop = disc(5.7f, 0.3f, theme().metal, 32) + ring(5.6f, 6.2f, 0.7f, theme().trim, 32);
    const Shape mount = (backdrop + backdrop.yawed(180)).at(CubeSpot.moved(0, 0.8f, 4.4f)) +
                        block({2, 12, 1.4f}, theme().trim).at(0, 0, 7.9f) +
                        prism(12, 1.3f, 0.15f, shining(Energy)).at(0, 10.9f, 2.6f);
    return block({9, 1, 7}, Slate).at(0, 0, 2) + block({7.4f, 10.9f, 4.4f}, theme().stone).at(0, 0, 2.3f) + mount +
           props::panel({6.4f, panelHeight}).at(0, 10.5f - panelHeight / 2);
}

constexpr Vec2 Travel{4, 0};

Shape turnGroove() {
    return props::groove(Travel) + glyphs::turnArrow(true, theme().metal).scaled(0.55f).at(Travel.x / 2, 0, -0.03f);
}

void buildCubeTable(View& court, const Spot& spot) {
    constexpr Vec2 Buttons{0, 8.35f};
    Prop& desk = court.place("I2Table", table(5.6f), spot);
    desk.closeUp("camI2", {9, 14.6f}, {0, 11.9f, 0});
    court.zoom("zoomI2");
    Prop& base = desk.place("I2TileBase", cornerMark(theme().ink).at(-2.6f, 1.95f), Buttons);
    for (int i = 0; i < Level187::SideTiles; ++i) {
        // Buttons share the tiles' cell numbers, so button i sits where tile i does on a side. The
        // factor only spreads them: 1.15 * 1.12 = 1.288 apart.
        base.decorate(props::buttonFrame(0.5f, 8), tilePlace(i) * 1.12f);
        base.place(numbered("I2Butt", i), props::button(0.5f, {}, 8), tilePlace(i) * 1.12f);
    }
    // Starting at -2 with a travel of 4, the handle ends at 2, so its groove is centred on the
    // desk.
    desk.place("I2HandleBase", turnGroove(), {-Travel.x / 2, 5.65f})
        .place("I2Handle", props::handle(Travel, {1, 0.9f}));

    // The sides, tiles and lights below are placed on this prop, and so turn with it.
    Prop& cube = desk.place("Empty", core(), CubeSpot).swings(-180, Vec3::up);
    Prop& fixed = cube.place("I2CubeSide5", sideFace(theme().path), sideSpot(FixedSide));
    for (int i = 0; i < Level187::FirstSideTile; ++i)
        fixed.place(numbered("I2Tile", i, 2), tile(Slate), tilePlace(FixedCells[i]));
    for (int side = 0; side < Level187::CubeSides; ++side) {
        const Outline square = rectangle(Edge - 0.2f, Edge - 0.2f);
        // Each side is two props in the same spot: this one has the visible face and takes the
        // touch, the next has no shape of its own and carries the light and the tiles.
        cube.place(numbered("I2Side", side), sideFace(shining(theme().stone)) + rim(square, 0.12f, 0.04f, Accent),
                   sideSpot(side))
            .touchShape();
        Prop& face = cube.place(numbered("I2CubeSide", side), {}, sideSpot(side));
        addLight(face, rim(square, 0.3f, 0.01f, Energy) + tileFrames(Energy));
        // Tile numbers run on from the fixed ones, side by side. With two fixed tiles and nine to
        // a side, tile 4 of side 1 is 2 + 9 + 4 = 15.
        for (int i = 0; i < Level187::SideTiles; ++i)
            face.place(numbered("I2Tile", Level187::FirstSideTile + side * Level187::SideTiles + i, 2), tile(),
                       tilePlace(i));
    }
}

void buildHintTable(View& court, const Spot& spot) {
    Prop& desk = court.place("I2HintTable", table(2) + turnGroove().at(-Travel.x / 2, 9.5f), spot);
    desk.closeUp("camI2Hint", {9, 13}, {0, 13, 0});
    court.zoom("zoomI2Hint");
    desk.place("I2HintHandle", props::handle(Travel, {1, 0.9f}), {-Travel.x / 2, 9.5f});

    // One merged shape is enough, as no tile here has to be addressed by name. Tiles are put in
    // their cell first and on their side second; the other way round, the cell offset would not
    // follow the side's slope.
    Shape model = core() + sideFace(theme().path).at(sideSpot(FixedSide));
    for (int cell : FixedCells) model += tile(Slate).at(Spot(tilePlace(cell))).at(sideSpot(FixedSide));
    for (int side = 0; side < Level187::CubeSides; ++side) {
        Shape face = sideFace(shining(theme().stone));
        // Cells are read in the order in which the puzzle's tiles are numbered. A cell without a
        // tile still shows its frame, which is part of sideFace.
        for (int i = 0; i < Level187::SideTiles; ++i)
            if (Level187::I2Correct[side][i]) face += tile().at(Spot(tilePlace(i)));
        model += face.at(sideSpot(side));
    }
    desk.place("I2CubeHint", model, CubeSpot).swings(-360, Vec3::up);
}

// It turns over in the air, and only then comes down.
Spot flip(float value) {
    // At 0 the spot is 9 up and upside down; at 1 it is the identity, so the prop rests exactly
    // where it was placed. The two phases overlap from 0.6 to 0.7 to avoid a halt between them. At
    // 0.8 the turn is complete and the descent half done, at a height of 4.5.
    constexpr float Lift = 9, Turned = 0.7f;
    const float turn = smoothStep(0, 1, inverseLerp(0, Turned, value)),
                descent = smoothStep(0, 1, inverseLerp(Turned - 0.1f, 1, value));
    return Spot(0, Lift * (1 - descent)).tilted(180 * (1 - turn));
}

void buildHangingPortal(View& court, const Spot& spot) {
    constexpr float Span = 16.5f;
    // The slot is centred at 15, half the gate's 30, and the axle below reaches 16.5, so it passes
    // through the slot. Both are mirrored for the other side and depend on Span, which keeps them
    // matched.
    const Shape slot = block({0.3f, 13, 1.5f}, theme().panel, 0).at(Span - 1.5f, 11);
    court.decorate(buildings::gate(2 * Span - 3, 44) + slot.withMirror(), spot);
    const Shape axle =
        rod({10.5f, 0, 0}, {Span, 0, 0}, 0.7f, theme().metal, 8) + rod({13.6f, 0, 0}, {14.6f, 0, 0}, 1.7f, Slate, 10);
    court.place("PortalFlip", axle.withMirror(), spot.moved(0, props::PortalCentre.y)).moves(flip);

    const props::Portal portal = props::portal(court, spot);
    // What shows of the slab under the gate, at the foot of the key's stand, is touched as the portal.
    const Shape underside =
        (block({24.4f, 1.4f, 11.4f}, Slate) + block({6, 1.38f, 9}, Slate).at(0, 0, -9)).at(0, -1.1f);
    // One shape serves as the prop and as the gate's touch area, so that what is seen and what
    // responds cannot drift apart.
    portal.gate.place("PortalUnderside", underside);
    portal.gate.touchShape(underside);
    court.zoom("zoomPortal", portal.gate.world({0, 0, -20}).position);
    court.decorate(nature::seedling(), spot.moved(6.2f, 0, -9));
    props::pot(portal.view, "Pot33", {-6, 0.2f, 18.5f});
}

} // namespace

void buildPortalCourt(View& view) {
    view.decorate(buildings::paving(36, 66), {0, 0, 42});
    buildHintTable(view, Spot(-13, 0, 38).yawed(-14));
    buildCubeTable(view, Spot(13, 0, 38).yawed(14));
    buildHangingPortal(view, {0, 0, 66});
}

} // namespace tolvane::mistTemple
