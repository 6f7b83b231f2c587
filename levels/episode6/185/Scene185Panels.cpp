/*
 * Builds the props of the level's puzzles: the line boards, the cube boards, the path panels and
 * the slider gate. Each stand builder picks its data from Level185 by number, lets standFor set up
 * the stand, then places tiles, buttons and lights on the panel under names made of puzzle, part
 * and index. The level refers to its elements by such names, as in I1Highlight00, so names and
 * numbering here must change together with it. Goal pictures are drawn from the same data as the
 * boards. Throughout, x runs right, y up and negative z towards the player.
 */
#include "levels/episode6/185/Scene185Panels.h"

#include "engine/math/Functions.h"
#include "levels/episode6/185/Level185.h"
#include "scenery/shapes/Clues.h"

#include <algorithm>

namespace tolvane::scene185 {
namespace {

using namespace solids;

constexpr Vec2 PanelSize{7.6f, 11};

Color unlit() {
    return lerp(theme().panel, theme().metal, 0.3f);
}

/// Only a stand that another puzzle opens has a shutter.
props::Stand standFor(Place& place, const Spot& spot, const std::string& puzzle, bool shuttered) {
    const std::string door = "PuzzleDoor" + puzzle;
    const props::Stand stand = props::stand(
        place, {"PuzzleStand" + puzzle, "PuzzleSlab" + puzzle, "panel" + puzzle, "cam" + puzzle, shuttered ? door : ""},
        spot, PanelSize);
    // An open stand still gets an element of the door's name, without a shape, so that the name
    // exists on every stand.
    if (!shuttered) stand.body.place(door);
    return stand;
}

/// A dull track, out of which a light rises with the value. The light is an object of its own, since the element's
/// highlight would darken it.
void addLight(Prop& face, std::string_view name, const Outline& outline, Vec2 at, float depth = 0.12f) {
    // Plates grow out of the face towards negative z. With depth 0.12 the track is 0.06 thick,
    // while the light starts 0.12 behind the face, its front level with it and so hidden by the
    // track. At value 1 it has slid to z 0 and stands 0.06 out of the track.
    face.decorate(plate(outline, depth / 2, unlit(), 0), at);
    face.place(name, {}, {at.x, at.y, depth})
        .slides({0, 0, -depth})
        .attach("Light", plate(outline, depth, shining(Energy), 0))
        .castsNoShadow();
}

// Nodes, edges and gaps each take a cell, so two cells make one pitch, and rows run down while y
// runs up. The middle cell lands on the origin: with nodesAcross 3 and pitch 2, row 0, column 1
// gives (1 - 3, 3 - 0) * 1 = (-2, 3).
Vec2 placeOf(const Lattice& lattice, Lattice::Cell cell, float pitch) {
    return Vec2{float(cell.column - lattice.nodesAcross), float(lattice.nodesAcross - cell.row)} * (pitch / 2);
}

// Nodes have an odd row and column, so an edge in an even row joins a node above to one below and
// stands upright, and one in an odd row lies level. Callers sort out the nodes with isNode first.
Outline edgeOutline(Lattice::Cell cell, float length, float width) {
    return cell.row % 2 == 0 ? rectangle(width, length) : rectangle(length, width);
}

// Degrees clockwise from straight up for a step in cells: row -1 gives 0, column 1 gives 90, row 1
// gives 180 and column -1 gives -90. Callers draw their shape pointing up and roll it by this.
float headingOf(Lattice::Cell side) {
    return degrees(maths::atan2(float(side.column), float(-side.row)));
}

/// Stands between a picture of the goal and the board below it.
Shape goalSign() {
    return glyphs::sign('=', theme().metal).scaled(0.7f);
}

/// One unit across: a bar along each side that the tile lights, and an arrowhead towards it.
Shape lineSymbol(int symbol) {
    // Drawn for the upper side, then turned to each side that sidesOf names. A symbol without
    // sides leaves the shape empty.
    const Shape side = plate(0.72f, 0.12f, 0.04f, props::tileInk(), 0).at(0, 0.3f) +
                       plate({{-0.09f, 0.1f}, {0.09f, 0.1f}, {0, 0.21f}}, 0.04f, theme().trim, 0);
    Shape shape;
    for (Lattice::Cell lit : Level185::sidesOf(symbol)) shape += side.rolled(headingOf(lit));
    return shape;
}

/// The board in small, with its tiles blank and the wanted lines lit. Slots are one unit apart.
Shape wantedLines(const Level185::LineBoard& board) {
    const Lattice& lattice = board.lattice;
    Shape picture;
    // lineStand puts its tiles on the same lattice.gap cells, which keeps the picture and the
    // board in step.
    for (std::size_t slot = 0; slot < board.symbols.size(); ++slot)
        picture += plate(0.74f, 0.74f, 0.04f, unlit(), 0).at(Spot(placeOf(lattice, lattice.gap(int(slot)), 1)));
    for (int light : board.target) {
        const Lattice::Cell cell = lattice.cellOf(light);
        // A node and an edge fill one unit together, 0.18 + 0.82, so that neighbouring lights join
        // into an unbroken line. The blank tiles, 0.74 wide, leave a channel of 0.26 for it.
        const Outline outline = lattice.isNode(light) ? rectangle(0.18f, 0.18f) : edgeOutline(cell, 0.82f, 0.18f);
        picture += plate(outline, 0.08f, shining(Energy), 0).at(Spot(placeOf(lattice, cell, 1)));
    }
    return picture;
}

/// The mark fills one corner, so that each way of turning over shows.
Shape markedFace() {
    // The triangle lies at the upper left. Mirrored in x it goes to the upper right, in y to the
    // lower left, in both to the lower right, so the four states look different.
    return plate(0.86f, 0.86f, 0.04f, theme().ink, 0) +
           plate({{-0.34f, 0.34f}, {0.18f, 0.34f}, {-0.34f, -0.18f}}, 0.06f, props::tileInk(), 0);
}

/// The mark runs right through it.
Model cube(float side, bool marked) {
    // Half a turn about the level axis takes (x, y, z) to (x, -y, -z), so the copy mirrored in z
    // comes to the front with its corner at the lower left. That is the mirrored look which
    // cubeStand draws in its goals.
    const Shape face = (marked ? markedFace() : plate(0.86f, 0.86f, 0.04f, theme().metal, 0)).at(0, 0, -0.5f);
    return touchable((box(Vec3::one, Accent, 0.05f) + face + face.scaled({1, 1, -1})).scaled(side));
}

/// A marked face and its mirror image on either side of a lit line, which lies level.
Shape mirrorSign() {
    const Shape half = markedFace().at(0, 0.62f);
    return half + half.scaled({1, -1, 1}) + plate(1.2f, 0.14f, 0.04f, shining(Energy), 0);
}

/// Rings mark the nodes that the line must pass, and crosses where it must not go.
void addLattice(Prop& frame, const std::string& puzzle, const PathPanel::Plan& plan, std::span<const int> barred) {
    constexpr float Width = 0.22f;
    const Lattice& lattice = plan.lattice;
    // The lattice spans 5.7 whatever its size, and the nodes shrink with the pitch: three across
    // give a pitch of 1.9 and a node radius of 0.285.
    const float pitch = 5.7f / float(lattice.nodesAcross), node = pitch * 0.15f;
    const Shape cross = glyphs::cross(theme().blossom).at(0, 0, -0.2f);
    for (int light = 0; light < lattice.count(); ++light) {
        const Lattice::Cell cell = lattice.cellOf(light);
        const std::string name = numbered(puzzle + "Highlight", light, 2);
        Vec2 at = placeOf(lattice, cell, pitch);
        if (lattice.isNode(light)) {
            addLight(frame, name, polygon(12, node), at, 0.16f);
            // The search needs plan.target in ascending order; otherwise a wanted node could get a
            // cross.
            const bool wanted = std::ranges::binary_search(plan.target, light);
            frame.decorate(wanted ? ring(node, node + 0.1f, 0.18f, theme().ink, 12) : cross.scaled({0.7f, 0.7f, 1}),
                           at);
            continue;
        }
        // Edges in the outermost cells have a node on their inner side alone, so they are drawn at
        // half length from the border inwards. With pitch 1.9 the bar is 0.95 long and its middle
        // moves in by 0.475, which ends it at the node's centre. An even row means that y lies on
        // the border, an odd one that x does, so the sign is not taken of 0.
        const bool stub = cell.column % (2 * lattice.nodesAcross) == 0 || cell.row % (2 * lattice.nodesAcross) == 0;
        if (stub) at -= cell.row % 2 == 0 ? Vec2{0, sign(at.y) * pitch / 4} : Vec2{sign(at.x) * pitch / 4, 0};
        // A whole edge is one node radius shorter than the pitch, so each end stops half a radius
        // from a node's centre, under the disc, and no gap shows.
        addLight(frame, name, edgeOutline(cell, stub ? pitch / 2 : pitch - node, Width), at);
        if (std::ranges::count(barred, light)) frame.decorate(cross.scaled({0.5f, 0.5f, 1}), at);
    }
    const Shape arrowhead = glyphs::triangle(shining(Energy)).scaled(0.55f).rolled(180);
    frame.decorate(arrowhead, placeOf(lattice, lattice.cellOf(PathPanel::Entrance), pitch) + Vec2{0, 0.25f});
    // The way out is the last entry of the sorted target, so it has to be the highest number in
    // it.
    frame.decorate(arrowhead.painted(theme().ink),
                   placeOf(lattice, lattice.cellOf(plan.target.back()), pitch) - Vec2{0, 0.3f});
}

// Sliders, windows and the goal picture share this pitch. A slider is as wide as its window, so a
// change of 1 / BigMarks in its value shifts it by exactly one mark.
constexpr float MarkPitch = 0.8f, WindowWidth = MarkPitch * Level185::BigMarks;

Vec2 markPlace(int mark) {
    return gridCell(mark, Level185::BigMarks, 1, {MarkPitch, 0});
}

/// What a place in a row's window shows, by the sliders that cover it.
Shape sliderMark(bool left, bool right) {
    // The triangle stands for every case without the right slider, a bare place included.
    return left && right ? glyphs::square(shining(Energy)).scaled(0.55f)
           : right       ? glyphs::hollowDot(theme().ink).scaled(0.6f)
                         : glyphs::triangle(theme().panel).scaled(0.55f);
}

/// The three windows as they must look.
Shape wantedWindows() {
    Shape picture = rim(rectangle(WindowWidth + 0.4f, 3 * MarkPitch + 0.4f), 0.1f, 0.1f, theme().metal);
    for (int place = 0; place < Level185::BigRows * Level185::BigMarks; ++place) {
        const int row = place / Level185::BigMarks, column = place % Level185::BigMarks;
        // BigTarget holds left and right in turn, two entries to a row. A left target of k covers
        // the first k columns, a right one the last k. Were BigMarks 6 and the targets 4 and 3,
        // columns 0 to 2 would show triangles, 3 a square, 4 and 5 circles.
        const bool left = column < Level185::BigTarget[2 * row];
        const bool right = column >= Level185::BigMarks - Level185::BigTarget[2 * row + 1];
        const Shape mark = plate(0.74f, 0.74f, 0.04f, right ? theme().trim : theme().ink, 0) +
                           sliderMark(left, right).at(0, 0, -0.04f);
        picture += mark.at(Spot(gridCell(place, Level185::BigMarks, Level185::BigRows, {MarkPitch, MarkPitch})));
    }
    return picture;
}

/// The right slider passes over the left one inside the window.
void addSliderRow(Prop& leaf, int row, const Spot& middle) {
    // The track is three windows wide, which gives each slider a resting place on its own side of
    // the window.
    leaf.decorate(plate(3 * WindowWidth, 1.1f, 0.02f, theme().panel.shaded(0.6f), 0) +
                      rim(rectangle(WindowWidth + 0.2f, 1.35f), 0.09f, 0.42f, theme().metal),
                  middle);
    Prop& left = leaf.place(numbered("BigSlider", 2 * row), plate(WindowWidth, 1.05f, 0.12f, theme().ink),
                            middle.moved(-WindowWidth, 0));
    // In front of the left slider and the marks on its face, so that it passes over them.
    constexpr float Over = 0.18f, RightDepth = 0.2f;
    // Lower than the left slider, 0.76 against 1.05, so that a strip of 0.145 of that one still
    // shows above and below where they overlap.
    Prop& right = leaf.place(numbered("BigSlider", 2 * row + 1), plate(WindowWidth, 0.76f, RightDepth, theme().trim),
                             middle.moved(WindowWidth, 0, -Over));
    // At value 0 a slider lies just outside the window and at 1 it fills it. The two run in
    // opposite directions, so each value tells how much of the window its own slider covers.
    left.slides({WindowWidth, 0, 0});
    right.slides({-WindowWidth, 0, 0});
    for (int mark = 0; mark < Level185::BigMarks; ++mark) {
        // The numbers run on through the rows: with BigMarks 6, mark 2 of row 1 would be 8.
        const int number = row * Level185::BigMarks + mark;
        left.decorate(sliderMark(true, false), Spot(markPlace(mark)).moved(0, 0, -0.12f));
        // Circle and square share one place: the circle is the mark for the right slider alone,
        // the square for both sliders on top of each other.
        right.place(numbered("BigCircle", number, 2), sliderMark(false, true),
                    Spot(markPlace(mark)).moved(0, 0, -RightDepth));
        right.place(numbered("BigSquare", number, 2), sliderMark(true, true),
                    Spot(markPlace(mark)).moved(0, 0, -RightDepth));
    }

    const Shape pointers = glyphs::triangle().scaled(0.6f).rolled(90).at(-5.2f, 0).withMirror();
    leaf.decorate(pointers.painted(unlit()), middle);
    // Starts 0.1 behind its dull twin and ends 0.04 in front of it, so the lit pointers cover the
    // dull ones.
    leaf.place(numbered("BigHighlight", row), {}, middle.moved(0, 0, 0.1f))
        .slides({0, 0, -0.14f})
        .attach("Light", pointers.painted(shining(Energy)));
}

Outline gateKeyOutline() {
    // The key and both sockets are cut from this outline, so they still fit each other when it
    // changes.
    return polygon(5, 1.25f);
}

} // namespace

props::Stand lineStand(Place& place, const Spot& spot, int number) {
    constexpr float BoardSize = 7, LineWidth = 0.26f;
    // The number must be 1, 2 or 3, as it indexes the array unchecked. cubeStand has the same
    // rule.
    const Level185::LineBoard board = std::array{Level185::A1, Level185::A2, Level185::A3}[number - 1];
    const std::string puzzle = numbered("A", number);
    const props::Stand stand = standFor(place, spot, puzzle, number > 1);
    const Lattice& lattice = board.lattice;
    // Tiles and lines share out BoardSize: three slots give a pitch of 2.33 and tiles of 1.95,
    // which leaves 0.06 on either side of a line.
    const float slotsAcross = float(lattice.nodesAcross + 1), pitch = BoardSize / slotsAcross,
                size = pitch - LineWidth - 0.12f;

    Prop& frame = stand.panel.place(puzzle + "Frame", {}, {0, -1.85f});
    for (int i = 0; i < std::ssize(board.symbols); ++i) {
        const Model tile = props::tile(size, lineSymbol(board.symbols[i]).scaled({size, size, 1}));
        // Up to ten tiles get one digit, more get two: nine start at Tile0, sixteen at Tile00.
        frame.place(numbered(puzzle + "Tile", i, board.symbols.size() > 10 ? 2 : 1), tile,
                    placeOf(lattice, lattice.gap(i), pitch));
    }
    for (int light = 0; light < lattice.count(); ++light) {
        const Lattice::Cell cell = lattice.cellOf(light);
        const Outline outline =
            lattice.isNode(light) ? rectangle(LineWidth, LineWidth) : edgeOutline(cell, pitch - LineWidth, LineWidth);
        addLight(frame, numbered(puzzle + "Highlight", light, 2), outline, placeOf(lattice, cell, pitch), 0.26f);
    }

    // Slots in the picture are one unit apart, so dividing by slotsAcross makes it about 3.2 wide
    // for every board.
    const Shape goal = wantedLines(board).scaled(3.2f / slotsAcross).at(0, 3.6f) + goalSign().at(-2.5f, 3.6f);
    if (number == 1)
        stand.panel.place("A1Hint", goal);
    else
        stand.panel.decorate(goal);
    return stand;
}

props::Stand cubeStand(Place& place, const Spot& spot, int number) {
    constexpr float Side = 1.45f, Pitch = 1.75f, Gap = 0.2f, LineWidth = 0.22f;
    const Level185::CubeBoard board = std::array{Level185::B1, Level185::B2, Level185::B3}[number - 1];
    const std::string puzzle = numbered("B", number);
    const props::Stand stand = standFor(place, spot, puzzle, number > 1);

    // The last board is two slots wide, so that its second line parts the odd from the even.
    const bool crossed = number == 3;
    // Boards 1 and 2 have two rows, board 3 two columns: six marks give 3 by 2 on the former,
    // eight give 2 by 4 on the latter. The count must be even, or the last cube falls outside the
    // grid.
    const int count = int(board.marks.size()), columns = crossed ? 2 : count / 2, rows = count / columns;
    const Vec2 size{Pitch * float(columns) + (crossed ? 2 * Gap : 0), Pitch * float(rows) + 2 * Gap};
    const Vec2 boardAt = crossed ? Vec2{1.4f, 0.9f} : Vec2{0, -0.7f},
               goalAt = crossed ? Vec2{-2.2f, 2.9f} : Vec2{0, 3.5f};
    const auto slotAt = [&](int slot) {
        // Moves each cell away from the middle by Gap, which widens the space there by 0.4 to make
        // room for the line. A row or column in the very middle would lie on the line, so their
        // number across it has to be even.
        const Vec2 cell = gridCell(slot, columns, rows, {Pitch, Pitch});
        return cell + Vec2{crossed ? sign(cell.x) * Gap : 0, sign(cell.y) * Gap};
    };

    Prop& frame = stand.panel.place(puzzle + "Frame", {}, boardAt);
    Shape goal = goalSign().scaled(1.8f).at(crossed ? Vec3{0, -size.y / 2 - 0.9f, 0} : Vec3{-size.x / 2 - 1, 0, 0});
    for (int i = 0; i < count; ++i) {
        frame.decorate(props::tileBed(rectangle(Side, Side)), slotAt(i));
        // The cube is centred 0.35 behind the panel, so of its half side of 0.725 a part of 0.375
        // stands out.
        frame.place(numbered(puzzle + "Tile", i), cube(Side, board.marks[i] != 0), Spot(slotAt(i)).moved(0, 0, 0.35f));
        goal += plate(Side, Side, 0.04f, unlit(), 0).at(Spot(slotAt(i)));
    }
    // Each wanted mark is mirrored in x, y or both, as a cube shows it after being turned over.
    // The factor 1.2 makes it 0.86 * 1.45 * 1.2 = 1.5 wide, enough to cover the blank plate of
    // 1.45.
    for (const auto& [slot, rotX, rotY] : board.goals)
        goal += markedFace().scaled(Vec3{rotX ? -1.0f : 1, rotY ? -1.0f : 1, 2} * (Side * 1.2f)).at(Spot(slotAt(slot)));
    stand.panel.place(puzzle + "Hint", goal.scaled(0.55f), goalAt);

    const auto addButton = [&](int button, Vec2 at, bool upright) {
        const Shape sign = plate(0.9f, 0.18f, 0.04f, theme().panel, 0).rolled(upright ? 90 : 0);
        stand.panel.place(numbered(puzzle + "BFrame", button), props::buttonFrame(0.7f), at)
            .place(numbered(puzzle + "Button", button), props::button(0.7f, sign));
        // The sign goes to the left of a level button and to the right of an upright one, so on
        // board 3 the signs flank the pair, at x -2.9 and 2.55.
        stand.panel.decorate(mirrorSign().rolled(upright ? -90 : 0).scaled(0.9f),
                             at - Vec2{upright ? -1.95f : 1.55f, 0});
    };
    addButton(0, crossed ? Vec2{-1.35f, -4.3f} : Vec2{0.6f, -4.2f}, false);
    if (!crossed) {
        addLight(frame, puzzle + "Hightlight", rectangle(size.x, LineWidth), {});
        return stand;
    }
    addButton(1, {0.6f, -4.3f}, true);
    // Lines and buttons are numbered crosswise here: B3Button0 bears the sign of the level line,
    // which is B3Highlight1, and B3Button1 that of the upright B3Highlight0.
    addLight(frame, "B3Highlight1", rectangle(size.x, LineWidth), {});
    addLight(frame, "B3Highlight0", rectangle(LineWidth, size.y), {});
    // Deeper than the lines, 0.3 against 0.12, so that it stays in front of them at the crossing.
    addLight(frame, "B3Highlight2", polygon(4, 0.32f), {}, 0.3f);
    return stand;
}

props::Stand pathStand(Place& place, const Spot& spot, int number) {
    // Without these two, a second line would pass the same nodes of the larger lattice.
    constexpr int I2Barred[] = {8, 28};
    constexpr Vec2 Pad{0, -3.6f};
    const std::string puzzle = numbered("I", number);
    const props::Stand stand = standFor(place, spot, puzzle, false);
    Prop& frame = stand.panel.place(puzzle + "Frame", {}, {0, 1.9f});
    if (number == 1)
        addLattice(frame, puzzle, Level185::I1Plan, {});
    else
        addLattice(frame, puzzle, Level185::I2Plan, I2Barred);

    for (int i = 0; i < 4; ++i) {
        // Button i stands for Directions[i], both by its place on the pad and by its arrow. A step
        // to the right, row 0 and column 1, puts it at (1.35, -3.6).
        const Lattice::Cell way = PathPanel::Directions[i];
        stand.panel
            .place(numbered(puzzle + "BFrame", i), props::buttonFrame(),
                   Pad + Vec2{1.35f * float(way.column), -0.9f * float(way.row)})
            .place(numbered(puzzle + "Button", i),
                   props::button(0.6f, glyphs::arrow(theme().panel).scaled(0.75f).rolled(headingOf(way))));
    }
    stand.panel.place(puzzle + "ResetFrame", props::buttonFrame(0.48f), {2.85f, -4.6f})
        .place(puzzle + "ButtonR", props::button(0.48f, glyphs::turnArrow(false, theme().panel).scaled(0.62f)));
    return stand;
}

View& sliderGate(Place& place, const Spot& spot) {
    constexpr Vec2 Face{11.4f, 12};
    constexpr float HandleTravel = 3.9f;
    const Shape post = block({2.6f, 35, 4.4f}, theme().trim) + block({3.6f, 2, 5.4f}, theme().stone) +
                       cone(4, 2.2f, 0, 3, theme().blossom).yawed(45).at(0, 35);
    Prop& gate = place.place("BigStand",
                             post.at(7.7f, 0).withMirror() + box({19, 1.6f, 3}, theme().stone).at(0, 34.2f, 2), spot);
    // The middle of the puzzle, from which the parts on the leaf are placed. Its z lies just
    // before the leaf's front, which is at -0.6.
    const Spot face{0, 12, -0.7f};
    // The rows, handles, button and door all hang on the leaf, so they rise with it.
    Prop& leaf = gate.place("BigPanel", block({12.8f, 19, 1.2f}, theme().stone) + props::panel(Face).at(face))
                     .glides({0, 17.5f, 0});
    View& view = gate.closeUp("camBig", Face + Vec2{1, 1}, face);

    leaf.decorate(wantedWindows() + goalSign().at(-2.6f, 0), face.moved(0, 4.2f));
    for (int row = 0; row < Level185::BigRows; ++row) addSliderRow(leaf, row, face.moved(0, 1.7f - 1.55f * float(row)));
    for (int side : {0, 1}) {
        // The handles run towards each other, from x -4.68 to -0.78 and from 4.68 to 0.78, so they
        // do not meet. The groove gets one more than BigMarks, since a slider may also cover no
        // mark at all.
        const Vec2 push{side == 0 ? HandleTravel : -HandleTravel, 0};
        leaf.place(numbered("BigSliderFrame", side), props::groove(push, Level185::BigMarks + 1).painted(unlit()),
                   face.moved(-push.x * 1.2f, -3.1f))
            .place(numbered("BigHandle", side), props::handle(push, {1, 1.2f}));
    }
    leaf.place("BigBFrame", props::buttonFrame(0.7f), face.moved(0, -4.8f))
        .place("BigButton", props::button(0.7f, glyphs::arrow(theme().panel).scaled(0.85f).rolled(180)));

    const Shape shutter =
        box({12.2f, 12.6f, 0.3f}, theme().metal) + rim(rectangle(11, 11.4f, 1), 0.35f, 0.3f, theme().trim);
    // Lies over the whole puzzle until it sinks by 12.8, a little more than its height of 12.6.
    Prop& door = leaf.place("BigDoor", shutter, face.moved(0, 0, -0.9f)).glides({0, -12.8f, 0});
    for (int side : {0, 1}) {
        const float x = side == 0 ? -2.6f : 2.6f;
        door.decorate(plate(rectangle(4.2f, 7.4f, 0.8f), 0.2f, theme().panel, 0).at(x, 0.4f) +
                      sideSign(side == 1, theme().ink).scaled(1.7f).at(x, 2.4f, -0.2f));
        // The placed key hangs on its socket and the socket on the door, so both sink with it.
        door.place(numbered("keyBase", side), props::socket(gateKeyOutline()), {x, -1, -0.2f})
            .place(numbered("keyPlaced", side), gateKey().shape, {0, 0, -0.15f});
    }
    return view;
}

Model gateKey() {
    return props::key(gateKeyOutline());
}

Shape sideSign(bool sideB, Paint paint) {
    return glyphs::symbol(sideB ? 5 : 13, paint);
}

} // namespace tolvane::scene185
