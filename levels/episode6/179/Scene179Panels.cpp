/*
 * Draws the faces of the puzzle panels, along with the battery and lock handle models, out of
 * simple solids. The fill functions hang named parts on a panel they are given and take solutions
 * and lock poses from the tables of Level179, so the goal pictures follow the puzzle data. Names
 * such as A1Triangle0 or Handle0Placed are the ones by which level code addresses these parts. A
 * part placed on the result of another place call becomes its child and moves with it. Smaller z
 * lies nearer to the viewer, so signs and knobs get negative offsets.
 */
#include "levels/episode6/179/Scene179.h"

// The faces of the puzzles.
namespace tolvane::scene179 {
namespace {

using namespace solids;

constexpr Color SymbolColors[] = {Color::hex(0xf4a08c), Color::hex(0xf2f4f4), Color::hex(0xb9a8f4)};
/// None of these looks the same when it is turned.
constexpr int TileMotifs[] = {27, 21, 25, 26};

Color wire() {
    return theme().metal.shaded(0.8f);
}

// The number picks both colour and shape, and anything but Square or Triangle gives the pentagon.
// A triangle of radius 0.55 with its point up reaches 0.55 up but only 0.275 down, so it is
// lowered by 0.12 to look centred in its cell; the pentagon needs less.
Shape cellSymbol(int symbol) {
    const Paint paint = shining(SymbolColors[symbol]);
    if (symbol == Level179::Square) return plate(0.72f, 0.72f, 0.05f, paint, 0);
    const bool triangle = symbol == Level179::Triangle;
    return plate(polygon(triangle ? 3 : 5, triangle ? 0.55f : 0.5f), 0.05f, paint, 0).at(0, triangle ? -0.12f : -0.04f);
}

/// The order in which a cell runs through the symbols.
Shape symbolCycle() {
    Shape cycle;
    for (int symbol = 0; symbol < Level179::SymbolCount; ++symbol) {
        // The symbols stand at 0, 120 and 240 degrees, the arrows between them at 60, 180 and 300.
        // An arrow is moved out to the top first and rolled afterwards, so that the roll carries
        // it round the centre and keeps it pointing along the circle.
        const float angle = 120 * float(symbol);
        cycle += cellSymbol(symbol).scaled(0.6f).at(Spot(onCircle(0.75f, angle)));
        cycle += glyphs::arrow(wire()).scaled(0.45f).rolled(90).at(0, 0.72f).rolled(angle + 60);
    }
    return cycle;
}

/// A picture of the solved puzzle, framed and ticked.
Shape goal(const Shape& picture, Vec2 size) {
    const Spot corner(size / 2 - Vec2{0.1f, 0.1f});
    return plate(rectangle(size.x, size.y, 0.2f), 0.03f, theme().panel.shaded(1.5f), 0) +
           rim(rectangle(size.x, size.y, 0.2f), 0.07f, 0.08f, theme().metal) + picture.at(0, 0, -0.03f) +
           (disc(0.36f, 0.1f, theme().ink) + glyphs::check(theme().panel).scaled(0.45f).at(0, 0, -0.1f)).at(corner);
}

// The button is a child of its frame, not of the panel, so it takes its position from the frame
// and gets none of its own.
void placeButton(Prop& panel, const std::string& frame, const std::string& button, const Shape& sign, Vec2 at) {
    constexpr float Radius = 0.54f;
    panel.place(frame, props::buttonFrame(Radius), at).place(button, props::button(Radius, sign.scaled(0.68f)));
}

/// Slots run counter-clockwise from the top, and the row meets the table at the bottom.
Vec2 slotPlace(int slot, int slotCount) {
    // With four slots, slot 1 lies at -90 degrees on the left and slot 2 at -180 at the bottom.
    // With two, slot 1 is already the bottom one.
    return onCircle(1.5f, -360.0f * float(slot) / float(slotCount));
}

Shape tileMotif(int tile) {
    return glyphs::symbol(TileMotifs[tile], props::tileInk()).scaled(0.95f);
}

Shape lockPose(int step) {
    const Color ink = theme().panel;
    // Unscaled, the groove runs from -1 to 1. Shrunk by 0.38 it ends exactly where the knob sits:
    // at the top for a step value of 1, at the bottom for any other.
    const Shape knob = disc(0.26f, 0.05f, ink).at(0, Level179::I1Handle0Steps[step] == 1 ? 0.38f : -0.38f);
    return (props::groove({0, 2}).painted(ink).at(0, -1).scaled({0.38f, 0.38f, 1}) + knob).at(-0.66f, 0) +
           clues::dial(4, float(Level179::I1Handle1Steps[step]), ink).scaled(1.1f).at(0.36f, 0);
}

} // namespace

Model battery() {
    const Shape cap = prism(8, 0.8f, 0.55f, Accent, 0.1f);
    Shape cell =
        cap.at(0, -1.3f) + prism(8, 0.66f, 1.4f, shining(Energy.shaded(0.9f)), 0).at(0, -0.8f) + cap.at(0, 0.55f);
    cell += prism(8, 0.3f, 0.25f, theme().metal).at(0, 1.1f);
    return touchable(cell + glyphs::symbol(10, theme().panel).at(0, -0.1f, -0.68f), 0.4f);
}

Model lockHandle() {
    const Outline grip{{0, 1.15f}, {0.36f, 0.45f}, {0.3f, -0.85f}, {-0.3f, -0.85f}, {-0.36f, 0.45f}};
    return touchable(disc(0.95f, 0.3f, Accent.shaded(0.85f)) + plate(grip, 0.75f, Accent, 0.08f) +
                         plate(polygon(3, 0.24f), 0.03f, theme().panel, 0).at(0, 0.55f, -0.75f),
                     0.3f);
}

// Panels are numbered from 1, the puzzle table from 0. The value of parking() is the number after
// the last cell, so it serves both as the count of cells and as the number of the waiting place
// beside the grid.
void fillSymbolPanel(Prop& panel, int number) {
    constexpr Vec2 Grid{1.3f, 1.85f}, Pitch{1.45f, 1.45f}, Pad{1.4f, -2.3f};
    constexpr float MarkerUnit = 50;
    const Level179::SymbolPuzzle& puzzle = Level179::symbolPuzzles[number - 1];
    const int columns = puzzle.width, rows = puzzle.parking() / columns;
    const std::string prefix = numbered("A", number);
    const Outline square = rectangle(1.3f, 1.3f, 0.12f);
    panel.unit(MarkerUnit);

    Shape wanted;
    for (int cell = 0; cell < puzzle.parking(); ++cell) {
        const Vec2 at = gridCell(cell, columns, rows, Pitch);
        // The second puzzle's symbols are numbered as if its rows were three wide.
        const int label = number == 2 ? cell / columns * 3 + cell % columns : cell;
        panel.place(numbered(prefix + "Pos", cell), props::tileBed(square) + rim(square, 0.04f, 0.04f, wire()),
                    Grid + at);
        // The three symbols of a cell lie stacked in one spot. The names must stand in the order
        // of the symbol numbers, since the counter alone decides which shape goes under which
        // name. In rows of two, cell 3 is row 1, column 1, and is labelled 1 * 3 + 1 = 4.
        for (int symbol = 0; const char* name : {"Triangle", "Square", "Penta"})
            panel.place(numbered(prefix + name, label), cellSymbol(symbol++).at(0, 0, -0.02f), Grid + at);
        wanted += cellSymbol(puzzle.solution[cell]).at(Spot(at));
    }
    const Vec2 parking = Grid + gridCell(0, columns, rows, Pitch) - Vec2{2.1f, 0};
    panel.place(numbered(prefix + "Pos", puzzle.parking()),
                ring(0.25f, 0.34f, 0.04f, wire()) + glyphs::chevron(wire()).scaled(0.45f).rolled(90).at(1.05f, 0),
                parking);
    panel.place(prefix + "Mover", rim(rectangle(1.44f, 1.44f, 0.16f), 0.13f, 0.2f, shining(Energy)), parking);
    panel.decorate(symbolCycle(), {-2.6f, 0.85f});
    panel.decorate(goal(wanted.scaled(0.65f), {3.2f, 3.2f}), {-2.3f, -2.35f});

    for (int button = 0; button <= Level179::Reset; ++button) {
        // Up is at 0 and the others follow clockwise in steps of 90: the button before it gets -90
        // and lies on the left, the two after it lie right and down. One angle both places the
        // button and rolls its arrow. Reset must keep the highest number, because the loop ends
        // with it.
        const float angle = 90 * float(button - Level179::MoveUp);
        const bool reset = button == Level179::Reset;
        placeButton(panel, numbered(prefix + "BFrame", button), numbered(prefix + "Button", button),
                    reset ? glyphs::cross(theme().panel) : glyphs::arrow(theme().panel).rolled(angle),
                    reset ? Vec2{3.5f, -3.6f} : Pad + onCircle(1.1f, angle));
    }
}

void fillTurntablePanel(Prop& panel, int number) {
    constexpr Vec2 Table{1.55f, 1.5f}, TableButton{-1.9f, -0.45f};
    // A tile turns in its place beside its neighbours, and may still be turning as it comes down into a place: small
    // enough that the corners of two pass each other, in a round bed that its corners clear.
    constexpr float RowY = -2.75f, RowPitch = 1.6f, TileSize = 0.9f, Raised = -0.12f, MotifScale = 0.7f;
    const Level179::Turntable& puzzle = Level179::turntables[number - 1];
    const int count = puzzle.tileCount(), slotCount = number == 1 ? 2 : 4;
    const std::string prefix = numbered("B", number);
    // Half the diagonal of a tile is about 0.64, less than the bed's radius of 0.7, and two such
    // halves make 1.27, less than the pitch of 1.6.
    const Shape bed = props::tileBed(polygon(32, 0.7f));

    // The row grows to the left, and its last tile lies straight below the table. Four tiles run
    // from x -3.25 to 1.55, on a deck 6.5 wide centred at 1.55 - 1.6 * 3 / 2 = -0.85.
    const float rowWidth = RowPitch * float(count) + 0.1f;
    const Color deck = theme().trim;
    Shape track =
        plate(rectangle(rowWidth, 1.75f, 0.2f), 0.1f, deck).at(Table.x - RowPitch * float(count - 1) / 2, RowY);
    track += plate(1.3f, 1.1f, 0.06f, deck, 0).at(Table.x, RowY + 1.3f);
    track += glyphs::chevron().scaled(0.7f).at(Table.x, RowY + 1.3f, -0.06f);
    track += stroke({{Table.x, RowY}, {3.4f, RowY}}, 0.14f, 0.04f, wire()) +
             stroke({TableButton, Table}, 0.14f, 0.04f, wire());
    Prop& board = panel.place("panel" + prefix + "Rot", track);

    // The slots are children of the table and turn with it. The tiles are placed on the board
    // instead, so turning the table does not by itself carry them along.
    Prop& table = board.place(prefix + "Rotator",
                              disc(2.45f, 0.1f, deck, 32) + ring(2.38f, 2.52f, 0.16f, theme().metal, 32) +
                                  glyphs::turnArrow(false).scaled(0.9f).at(0, 0, -0.1f),
                              Table);
    Shape wanted = ring(2.35f, 2.5f, 0.04f, theme().metal, 32);
    for (int slot = 0; slot < slotCount; ++slot) {
        const Spot at(slotPlace(slot, slotCount));
        table.place(numbered(prefix + "RotPos", slot), bed, at.moved(0, 0, Raised));
        wanted += bed.at(at);
    }
    for (int tile = 0; tile < count; ++tile) {
        const Spot at{Table.x - RowPitch * float(count - 1 - tile), RowY, Raised};
        board.place(numbered(prefix + "Pos", tile), bed, at);
        board.place(numbered(prefix + "Tile", tile), props::tile(TileSize, tileMotif(tile).scaled(MotifScale)), at);
        // The roll comes before the move, so the tile turns about its own centre; the other way
        // round it would swing about the table's. Where a puzzle lists several solutions, the
        // picture shows the first.
        wanted += (plate(1.45f, 1.45f, 0.08f, theme().ink, 0) + tileMotif(tile).scaled(1.2f).at(0, 0, -0.08f))
                      .rolled(Level179::QuarterTurn * float(puzzle.solutionTurns[tile]))
                      .at(Spot(slotPlace(puzzle.solutionSlots[0][tile], slotCount)));
    }
    panel.decorate(goal(wanted.scaled(0.54f), {2.95f, 2.95f}), {-2.65f, 2.55f});

    const Shape sign = glyphs::turnArrow(false, theme().panel);
    placeButton(panel, prefix + (number == 3 ? "BFrame0" : "BFrame"), prefix + "Button0", sign, {3.4f, RowY});
    placeButton(panel, prefix + "BFrame1", prefix + "Button1", sign, TableButton);
}

/// Six cards show the poses of the two handles in their order, and a frame marks the one to be set next.
void fillLockPanel(Prop& panel) {
    constexpr Vec2 Cards{0, 2.4f}, Slider{-1.9f, -3.6f}, SliderTravel{0, 3.25f}, Dial{1.5f, -2.15f};
    const Outline card = rectangle(2.45f, 1.7f, 0.15f);
    for (int step = 0; step < Level179::LockSteps; ++step) {
        const Vec2 at = Cards + gridCell(step, 3, 2, {2.7f, 1.95f});
        const Shape count =
            disc(0.27f, 0.03f, theme().panel) + glyphs::numeral(step + 1).scaled(0.34f).at(0, 0, -0.03f);
        panel.place(numbered("I1HintFrame", step),
                    plate(card, 0.05f, theme().ink, 0) + lockPose(step).at(0, 0, -0.05f) + count.at(1, 0.65f, -0.14f),
                    at);
        // At rest the frame is sunk 0.14 behind the face of the panel. Its slide of 0.15 towards
        // the viewer brings it just past that face, to -0.01.
        panel
            .place(numbered("I1Highlight", step), rim(rectangle(2.65f, 1.9f, 0.2f), 0.22f, 0.12f, shining(Energy)),
                   Spot(at).moved(0, 0, 0.14f))
            .slides({0, 0, -0.15f});
    }
    // The covers open like the doors of a cupboard, each on a hinge along its outer front edge, so that they swing
    // out towards the viewer clear of the panel and fold back beside it. A thin gap parts them, so that the two of a
    // side swing together without rubbing.
    constexpr Vec2 CoverPitch{4.15f, 2.05f}, Cover = CoverPitch - Vec2{0.05f, 0.05f};
    constexpr float CoverDepth = 0.3f;
    for (int cover = 0; cover < 4; ++cover) {
        // Two columns of covers hide three columns of cards, so a card in the middle lies half
        // under a left cover and half under a right one, and shows in full only when both are
        // open.
        const Vec2 at = Cards + gridCell(cover, 2, 2, CoverPitch);
        // One sign sets both the hinge and the swing, so they cannot disagree: a left cover hinges
        // at -2.05 and swings by 120, a right one at 2.05 by -120.
        const float outwards = at.x < Cards.x ? -1.0f : 1.0f;
        panel
            .place(numbered("I1Hint", cover),
                   plate(Cover.x, Cover.y, CoverDepth, theme().metal, 0.06f) +
                       lockHandle().shape.painted(theme().panel).scaled({0.6f, 0.6f, 0.03f}).at(0, 0, -CoverDepth),
                   at)
            .swings(-120 * outwards, Vec3::up, {outwards * Cover.x / 2, 0, -CoverDepth});
    }

    const Model socket = props::socket(polygon(12, 0.45f));
    panel.decorate(props::groove(SliderTravel), Slider);
    panel.decorate(clues::ticks(4, 1).scaled(1.45f) + ring(1.2f, 1.26f, 0.03f, wire(), 32), Dial);
    panel.place("I1HandleTarget0", socket, Slider);
    panel.place("I1HandleTarget1", socket, Dial);
    // The slide uses the same vector as the groove drawn above, so the handle stops where the
    // groove ends.
    panel.place("Handle0Placed", touchable(lockHandle().shape.rolled(90).scaled({0.9f, 0.9f, 1}), 0.3f), Slider)
        .slides({SliderTravel.x, SliderTravel.y, 0});
    panel.place("Handle1Placed", lockHandle(), Dial).orient(Vec3::down, towardsViewer);
}

} // namespace tolvane::scene179
