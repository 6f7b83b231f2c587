/*
 * Builds the puzzle panels and lever walls of the scene, with their clue pictures and the named
 * props that take the player's touch. Each build function places frames, buttons, handles and
 * dials and returns the view that looks at them. Goals, pictures, orders and drag lengths are read
 * from Level183's tables, so what is drawn follows the rules that the level holds. The shape
 * helpers come first and are shared by several stands. Throughout, a smaller z is nearer to the
 * viewer, and that decides what covers what.
 */
#include "levels/episode6/183/Scene183.h"

#include <algorithm>

namespace tolvane::canals {
namespace {

using namespace solids;

// Stands that name no size of their own get this one, and so does the drum panel, which has no
// stand.
constexpr Vec2 TallPanel{7, 10};
/// The symbols of the column panels by kind, which make pictures of the town, and of the drums by quarter turn.
constexpr int Kinds[] = {12, 26, 3}, DrumFaces[] = {9, 25, 27, 19};
// Runs parallel to Kinds, and a kind indexes both, so it has to stay within 0 to 2.
constexpr Color KindColors[] = {Color::hex(0x7cc4f0), Color::hex(0xf08f86), Color::hex(0xfff4d0)};
constexpr int SecretEmblem = 17;

Shape wire(const std::vector<Vec2>& points) {
    return stroke(points, 0.09f, 0.02f, shining(theme().metal.shaded(0.8f)));
}

/// No stand here has a shutter; each has a little roof with lanterns in its place.
props::Stand lanternStand(Scene& scene, const std::string& id, const Spot& spot, Vec2 panelSize = TallPanel) {
    // All four names come from the one id: I1 gives PuzzleStandI1, PuzzleSlabI1, panelI1 and
    // camI1.
    const props::Stand stand =
        props::stand(scene, {"PuzzleStand" + id, "PuzzleSlab" + id, "panel" + id, "cam" + id}, spot, panelSize);
    constexpr float Eaves = 21.6f;
    // The last character of the id seeds the lantern's colour: the digit 1 is 49 in ASCII, and 49
    // % 4 picks entry 1 of the four papers. The id must not be empty, as it would have no last
    // character.
    const Shape post = rod({4.4f, 14, 1.2f}, {4.4f, Eaves, 1.2f}, 0.28f, theme().wood) +
                       paperLantern(id.back()).scaled(0.8f).at(5.6f, Eaves, -1.6f);
    stand.body.place("PuzzleDoor" + id, post.withMirror() + buildings::pagodaRoof(13, 6, 3).at(0, Eaves, 0.4f));
    return stand;
}

// The button is placed in its frame, so one spot positions both. The sign grows with the radius;
// when it is left out it is an empty shape and the button stays blank.
void addButton(Prop& panel, const std::string& frame, const std::string& button, const Spot& spot, float radius,
               const Shape& sign = {}) {
    panel.place(frame, props::buttonFrame(radius), spot)
        .place(button, props::button(radius, sign.scaled(radius * 1.3f)));
}

Shape resetSign() {
    return glyphs::turnArrow(false, theme().panel);
}

/// The three goals of a stand, along its top. The cap over its tick swings up and out, hinged at its top, as each is
/// met, so that it clears the tick and the frame instead of sinking through them.
template <class PictureOf>
void addMarkers(Prop& panel, const std::string& id, float height, PictureOf pictureOf) {
    const Shape tick =
        disc(0.3f, 0.02f, shining(Energy), 12) + glyphs::check(theme().panel).scaled(0.42f).at(0, 0, -0.02f);
    const Shape cap = disc(0.37f, 0.03f, theme().panel, 12) + ring(0.29f, 0.37f, 0.05f, theme().metal, 12);
    // Taking 1 from i centres the frames round x = 0, at -2.25, 0 and 2.25, which leaves 0.2
    // between rectangles 2.05 wide.
    for (int i = 0; i < 3; ++i) {
        Prop& frame = panel.place(numbered(id + "HFrame", i), rim(rectangle(2.05f, 2.05f), 0.08f, 0.1f, theme().metal),
                                  {2.25f * float(i - 1), height});
        // The lower right corner of the frame. The tick is a fixed part of the frame; the cap lies
        // 0.16 nearer to the viewer and hides it until it swings away.
        const Spot corner{0.65f, -1.05f, -0.1f};
        frame.decorate(pictureOf(i) + tick.at(corner));
        // The hinge is 0.37 above the cap's middle, which is the cap's radius, so the cap turns
        // about its top edge. If its size changes, this number has to follow.
        frame.place(numbered(id + "Hint", i), cap, corner.moved(0, 0, -0.16f)).swings(100, Vec3::right, {0, 0.37f, 0});
    }
}

/// One of the sixteen triangles between points that are one unit apart.
Outline quarter(int index) {
    // In each row of cells come the two upper quarters, then left and right of either cell, then the two lower ones.
    constexpr int Columns[] = {0, 1, 0, 0, 1, 1, 0, 1};
    // The side of the cell on which the quarter lies, in degrees clockwise from the top. Each
    // entry belongs to the one at the same place in Columns.
    constexpr float Bearings[] = {0, 0, 270, 90, 270, 90, 180, 180};
    // The first eight indices cover the upper two cells, the next eight the lower two. Index 13
    // has 13 % 8 = 5, so column 1, and 13 / 8 * 2 = 2 moves it down a row: it is the right quarter
    // of cell 3.
    const Vec2 centre = gridCell(Columns[index % 8] + index / 8 * 2, 2, 2, {1, 1});
    // Cells are one unit wide, so their corners lie half a diagonal, about 0.707, from the middle,
    // 45 degrees to either side of the bearing.
    const float bearing = Bearings[index % 8], halfDiagonal = std::sqrt(0.5f);
    return {centre, centre + onCircle(halfDiagonal, bearing - 45), centre + onCircle(halfDiagonal, bearing + 45)};
}

// The gap is taken off every edge, so that neighbours show a seam. With a gap of 0 they join into
// one surface, as in the goal pictures.
Shape pane(int index, Paint paint, float gap = 0.025f) {
    return plate(inset(quarter(index), gap), 0.02f, paint, 0);
}

/// The heights of three handles, as a line like that of a roof.
Shape profile(const Level183::Stops& stops) {
    // Stop 0 is drawn highest, since y is 1 - stop: stops 0, 1 and 2 come out at 0.62, 0 and
    // -0.62. This agrees with the handles, which are pulled down from the top. emplace_back
    // returns the new point, so dots and line share their coordinates.
    std::vector<Vec2> points;
    Shape shape;
    for (int i = 0; i < 3; ++i)
        shape += disc(0.17f, 0.06f, theme().ink, 10)
                     .at(Spot(points.emplace_back(Vec2{float(i - 1), float(1 - stops[i])} * 0.62f)));
    return shape + stroke(points, 0.09f, 0.04f, theme().ink);
}

// Shared by the lever, the arc on its base and the range of its turn, so that these change
// together. The swing is to either side of upright, which makes 90 degrees from end to end.
constexpr float LeverLength = 3.6f, LeverSwing = 45;

Shape lever() {
    return rod({}, {0, LeverLength, 0}, 0.24f, theme().ink) + box({0.8f, 0.8f, 0.6f}, Accent) +
           props::leverGrip().at(0, LeverLength);
}

void addLeverPickup(Prop& slab, const char* name, const Spot& middle) {
    // A lever has its origin at the pivot, so it is moved down by half its length to lie about its
    // middle. The move has to come before the scaling, which then shrinks it along with the rod.
    const Shape small = lever().at(0, -LeverLength / 2).scaled(0.55f);
    // With room round it for a fingertip, short of the other lever beside it.
    slab.place(name, touchable(small, 0.12f), middle).item(Level183::leverPose);
}

/// Both levers to the right, and the handles of their stand in a rising line.
Shape thirdNoteClue() {
    // Drawn upright about its own origin and then rolled by the angle that the real lever has at
    // its last stop.
    const Shape leaning =
        (stroke({{0, -0.55f}, {0, 0.3f}}, 0.13f, 0.04f, theme().ink) + disc(0.24f, 0.05f, theme().ink, 10).at(0, 0.4f))
            .rolled(LeverSwing);
    // The line of handles is read from the first goal of the handle stand, so that the clue cannot
    // drift away from it.
    return glyphs::row({leaning, leaning}, 1.1f).at(0, 1.5f) + profile(Level183::I2Patterns[0]).scaled(0.8f) +
           props::noteSign().scaled(0.8f).at(0, -1.4f);
}

Shape kindSymbol(int kind) {
    return glyphs::symbol(Kinds[kind], shining(KindColors[kind]));
}

Shape dashes(Vec2 from, Vec2 to) {
    constexpr int Count = 9;
    Shape line;
    // Each dash fills 0.55 of its step, so the last one ends at 8.55 / 9, or 95 percent, of the
    // way. Callers put the far end a little further out to make up for it: a line from -2.4 to 2.6
    // stops at 2.35 and looks centred.
    for (float i = 0; i < Count; ++i)
        line += stroke({lerp(from, to, i / Count), lerp(from, to, (i + 0.55f) / Count)}, 0.06f, 0.02f, Energy);
    return line;
}

/// The first picture is shown as it is, the second as it lies in the water, and of the third only what two mirrors
/// repeat.
Shape pictureClue(int number) {
    // Puzzles are numbered from 1 and the table from 0. The column count follows from the
    // picture's size, so a picture must fill all its rows.
    const std::vector<int>& picture = Level183::symbolPictures[number - 1];
    const int columns = int(picture.size()) / Level183::SymbolRows;
    Shape clue = clues::gridLines(columns, Level183::SymbolRows, theme().metal.shaded(0.6f));
    for (int cell = 0; cell < int(picture.size()); ++cell)
        if (number != 3 || (cell % columns < 2 && cell / columns < 2))
            clue +=
                kindSymbol(picture[cell]).scaled(0.78f).at(Spot(gridCell(cell, columns, Level183::SymbolRows, {1, 1})));
    // Only the clue is turned upside down. The legend beside it, a house above a dashed line and
    // its darker mirror image below, stays upright and tells how the clue is to be read.
    if (number == 2) {
        const Shape house = glyphs::symbol(Kinds[1], theme().metal).scaled(0.7f).at(0, 0.55f);
        const Shape legend = house + house.scaled({1, -1, 1}).shaded(0.6f) + dashes({-0.8f, 0}, {0.85f, 0});
        return (clue.scaled({1, -1, 1}) + legend.at(-2.9f, 0.3f)) + dashes({-1.7f, 1.7f}, {1.85f, 1.7f});
    }
    // The dashed lines are the two mirrors, which cross at the middle of the grid. Only the upper
    // left two by two cells were drawn above.
    if (number == 3) return clue + dashes({-2.4f, 0}, {2.6f, 0}) + dashes({0, -1.75f}, {0, 1.95f});
    return clue;
}

} // namespace

View& buildTriangleStand(Scene& scene, const Spot& spot) {
    // Panes and points share this pitch, which is what puts each button on a corner where panes
    // meet.
    constexpr float Pitch = 2.55f;
    // Low enough that the caps of the goals above sink clear of the top row of buttons.
    constexpr Vec2 Centre{0, -0.85f};
    const props::Stand stand = lanternStand(scene, "I1", spot);
    for (int i = 0; i < 16; ++i) {
        // The lit pane is fixed and glows all the time. What moves is the shutter, which starts at
        // z = -0.04 in front of it and slides 0.12 back to 0.08, so a triangle lights up by being
        // uncovered.
        stand.panel.decorate(pane(i, shining(Energy), 0.035f).scaled(Pitch), Centre);
        // A shutter that sinks behind the lit pane.
        stand.panel
            .place(numbered("I1Triangle", i, 2), pane(i, theme().trim).scaled(Pitch), {Centre.x, Centre.y, -0.04f})
            .slides({0, 0, 0.12f});
    }
    // Point i is in row i / 3 and column i % 3, the numbering on which the level's table of
    // triangles relies.
    for (int i = 0; i < Level183::I1PointCount; ++i)
        addButton(stand.panel, numbered("I1BFrame", i), numbered("I1Button", i),
                  Spot(Centre + gridCell(i, 3, 3, {Pitch, Pitch})).moved(0, 0, -0.1f), 0.46f);
    addButton(stand.panel, "I1BFrame9", "I1Button9", {1.28f, -4.2f}, 0.5f, resetSign());
    for (int i = 0; i < 20; ++i) stand.panel.place(numbered("I1Laser", i, 2));

    // The goals use the panes of the puzzle itself, lit where I1Shapes lists them. The picture is
    // two units wide, 1.76 after scaling, and so fits into a frame of 2.05.
    addMarkers(stand.panel, "I1", 3.75f, [](int marker) {
        Shape picture;
        for (int i = 0; i < 16; ++i)
            picture +=
                std::ranges::count(Level183::I1Shapes[marker], i) ? pane(i, shining(Energy), 0) : pane(i, theme().trim);
        return picture.scaled(0.88f);
    });
    stand.slab.place("PortalKeyPickup", props::portalKey(), stand.niche).item(keyPose());
    return stand.view;
}

View& buildHandleStand(Scene& scene, const Spot& spot) {
    const props::Stand stand = lanternStand(scene, "I2", spot, {7, 7});
    // The length of the groove is derived from the level's ProfileDrag, so a change of the drag
    // there also changes what is drawn here.
    const Vec2 pull{0, -stand.panel.fingerTravel(Level183::ProfileDrag, {0, -1.3f})};
    for (int i = 0; i < 3; ++i) {
        // One line for each stop, at none, half and all of the pull, so that the heights of the
        // handles can be compared across the panel.
        stand.panel.decorate(stroke({{-2.9f, 0}, {2.9f, 0}}, 0.04f, 0.01f, theme().trim),
                             {0, -0.1f + pull.y / 2 * float(i)});
        stand.panel.place(numbered("I2SliderFrame", i), props::groove(pull, 3), {1.6f * float(i - 1), -0.1f})
            .place(numbered("I2Handle", i), props::handle(pull, {1.1f, 0.85f}));
    }
    addMarkers(stand.panel, "I2", 2.2f, [](int marker) { return profile(Level183::I2Patterns[marker]); });
    addLeverPickup(stand.slab, "leverI3LPickup", stand.niche.moved(-0.95f, -0.25f));
    addLeverPickup(stand.slab, "leverI3RPickup", stand.niche.moved(0.95f, -0.25f));
    return stand.view;
}

Shape rotatorClue(const Side& side, const Level183::QuarterTurns& turns) {
    // The drum panel of the same side bears this emblem too, which tells the player where the row
    // of symbols belongs.
    Shape clue = glyphs::symbol(side.emblem, shining(buildings::Lamplight)).at(-2.9f, 0);
    // This emblem makes the clue wider on one side only, which is why the whole is centred by its
    // bounds at the end.
    if (turns == side.secret) clue += glyphs::symbol(SecretEmblem, shining(theme().blossom)).at(4.3f, 0);
    // A turn picks a drum face and has to be 0 to 3. The pips count from 1, as they do beside the
    // drums, and so tie each symbol to its drum.
    for (int i = 0; i < 5; ++i)
        clue +=
            (glyphs::symbol(DrumFaces[turns[i]]).scaled(0.9f) + glyphs::pips(i + 1, Energy).scaled(0.55f).at(0, -0.95f))
                .at(1.15f * float(i) - 1.55f, 0.3f);
    return clues::plaque(clue.at(Spot(-clue.bounds().center().xy())), 0.35f);
}

/// Numbers beside the lever's stops give the order in which it must rest on them. Each has a ring, so that two at one
/// stop do not read as one number.
View& buildLeverBase(Scene& scene, const Side& side, const Spot& spot) {
    const std::string prefix = "leverI3" + side.name;
    constexpr Vec2 Pivot{0, 8.6f};
    Shape face =
        props::panel({9.4f, 7.6f}).at(0, Pivot.y + 2.5f) +
        ring(LeverLength - 0.1f, LeverLength + 0.1f, 0.03f, theme().trim, 12, -LeverSwing, LeverSwing).at(Spot(Pivot));
    // Stops 0, 1 and 2 lie at -45, 0 and 45 degrees. A stop collects a numeral for each step that
    // rests on it: a sequence of 2, 0, 2 would put 1 and 3 at the right stop, 2 at the left and
    // none at the upright one.
    for (int stop = 0; stop < 3; ++stop) {
        const float angle = LeverSwing * float(stop - 1);
        std::vector<Shape> counts;
        for (int step = 0; step < 3; ++step)
            if (side.leverSequence[step] == stop)
                counts.push_back(glyphs::numeral(step + 1).scaled(0.7f) + ring(0.5f, 0.57f, 0.04f, shining(Energy)));
        face += disc(0.3f, 0.05f, theme().metal, 12).at(Spot(Pivot + onCircle(LeverLength, angle)));
        // Numerals stand beyond the stops and at 0.8 of their angle, 36 degrees instead of 45,
        // which draws the outer ones in towards the middle.
        face += glyphs::row(counts, 1.25f).at(Spot(Pivot + onCircle(LeverLength + 1.7f, angle * 0.8f)));
    }
    // The lever is set on the face, and the face alone is the base that it is set on: the brickwork round it is the
    // wall's, and takes no touch.
    Prop& base = scene.place(prefix + "Base", face, spot);
    scene.decorate(brickwork({11.4f, 16.4f, 3}).at(0, 0, 1.7f) +
                       (rod({4, 15.4f, 0}, {6.9f, 15.4f, -0.6f}, 0.12f, theme().panel) +
                        paperLantern().scaled(0.7f).at(6.8f, 15.4f, -0.6f) +
                        box({0.9f, 15.6f, 3.3f}, theme().stone).at(5.5f, 7.8f, 1.7f))
                           .withMirror() +
                       block({12.8f, 1.6f, 4.4f}, theme().trim).at(0, 0, 1.7f),
                   spot);
    base.touch();
    View& view = base.closeUp("camI3" + side.name, {12.5f, 12.5f}, {0, 11.6f, 0});

    // Rolled back by 45 degrees, so that the rotator rests at stop 0. Its swing of 90 degrees then
    // passes the upright stop 1 half way and ends at stop 2.
    const Spot hub = Spot(Pivot).rolled(-LeverSwing);
    Prop& rotator = base.place(
        prefix + "Rotator",
        disc(0.95f, 0.3f, theme().metal, 12) + props::socket(rectangle(0.85f, 0.85f)).shape.at(0, 0, -0.3f), hub);
    rotator.swings(2 * LeverSwing, towardsViewer);
    // Placed in the rotator, so that the lever turns with it and needs no motion of its own.
    rotator.place(prefix + "Placed", lever(), {0, 0, -0.9f}).touch(0.4f);

    const Shape clue = rotatorClue(side, side.solution).scaled(1.3f);
    // The tablet starts inside the brickwork, its top at 14.2 - 0.2 + 2.2 = 16.2 under the wall's
    // 16.4. Gliding up by 4.3 brings its lower edge from 11.8 to 16.1, and the clue, placed in it,
    // rises along.
    base.place("HintI4" + side.name, box({10.6f, 4.4f, 1}, theme().stone).at(0, -0.2f), {0, 14.2f, 1.3f})
        .glides({0, 4.3f, 0})
        .place("HintI4" + side.name + "Hint", clue, {0, 0, -0.5f});

    const Spot hatch{0, 4.4f, 0.1f};
    // One side keeps the note behind a cover; the other shows the clue to it at the same place.
    if (side.sign > 0) {
        base.place("I3RHint", clues::plaque(thirdNoteClue().scaled(0.95f), 0.35f), hatch);
    } else {
        // This goes into the scene and not into the base, so the hatch has to be combined with the
        // base's spot.
        scene.decorate(plate(2.8f, 3.2f, 0.05f, theme().panel), spot * hatch);
        base.place("note3", props::note(), hatch.moved(0, 0, -0.25f));
        // The cover is 3.2 wide and glides 3.3 to the side: its trailing edge goes from -1.6 to
        // 1.7, past the edge of the opening at 1.4.
        base.place("I3LHint", plate(3.2f, 3.6f, 0.2f, theme().trim) + props::noteSign().at(0, 0, -0.2f),
                   hatch.moved(0, 0, -0.45f))
            .glides({3.3f, 0, 0});
    }
    return view;
}

/// A wire runs from each tooth that the handle passes to the dial that it turns, whose hand must meet the light.
View& buildRatchetStand(Scene& scene, int number, const Spot& spot) {
    const std::string id = numbered("A", number);
    const Level183::RatchetRules& rules = Level183::ratchetRules[number - 1];
    const int count = int(rules.order.size());
    const props::Stand stand = lanternStand(scene, id, spot);
    const Vec2 top{-2.1f, 3.1f}, pull{0, -stand.panel.fingerTravel(Level183::RatchetDrag, top - Vec2{0, 2.2f})};
    // There is one stop more than there are teeth, since the handle begins at the top, above the
    // first of them.
    stand.panel.place(id + "SliderFrame", props::groove(pull, count + 1), top)
        .place(id + "Handle", props::handle(pull, {1.3f, 0.7f}));
    addButton(stand.panel, id + "ResetBFrame", id + "Reset", {top.x, -3.7f}, 0.55f, resetSign());

    for (int step = 0; step < count; ++step) {
        // The step decides where a tooth and its dial stand, and the order only which dial gets
        // that place, so no wires cross. With an order of 2, 0, 1 the topmost dial would be
        // rotator 2.
        const int rotator = rules.order[step];
        // The teeth divide the pull evenly, with the last at its very end: three of them stand at
        // 1/3, 2/3 and 3/3.
        const Vec2 tooth = top + pull * (float(step + 1) / float(count)) + Vec2{0.95f, 0};
        const Vec2 hub = gridCell(step, 1, count, {0, count == 3 ? 2.9f : 2.35f}) + Vec2{1.9f, 0};
        stand.panel.decorate(wire({tooth, tooth + Vec2{0.4f, 0}, hub - Vec2{1.35f, 0}, hub}) +
                             glyphs::triangle(theme().ink).rolled(180).scaled(0.45f).at(Spot(tooth)));
        for (int position = 0; position < rules.positions; ++position) {
            // The marks go round at even angles: four positions give 0, 90, 180 and 270 degrees.
            // That of the solution is lit and also broader.
            const float angle = 360 * float(position) / float(rules.positions);
            const bool goal = position == rules.solution[rotator];
            stand.panel.decorate(ring(0.88f, goal ? 1.12f : 1, 0.05f, goal ? shining(Energy) : Paint(theme().trim), 4,
                                      angle - 24, angle + 24),
                                 hub);
        }
        const Shape dial =
            disc(0.78f, 0.25f, shining(theme().stone)) + glyphs::arrow(theme().panel).scaled(1.15f).at(0, 0, -0.25f);
        stand.panel.place(numbered(id + "Rotator", rotator), dial, hub).orient(Vec3::forward, towardsViewer);
    }
    return stand.view;
}

View& buildSymbolStand(Scene& scene, int number, const Spot& spot) {
    constexpr float Pitch = 1.3f;
    const std::string id = numbered("B", number);
    const int cells = int(Level183::symbolPictures[number - 1].size()), columns = cells / Level183::SymbolRows;
    const props::Stand stand = lanternStand(scene, id, spot);
    const auto cellAt = [&](int cell) {
        return gridCell(cell, columns, Level183::SymbolRows, {Pitch, Pitch}) + Vec2{0, -1.25f};
    };
    // Each button goes into the frame that the bindings give it.
    const auto addKey = [&](int button, const Spot& where, const Shape& sign) {
        // On the second stand button 0 goes into frame 1 and button 1 into frame 0. Only the
        // frames' names change places; each button stays over its own column.
        const bool crossed = number == 2 && button < 2;
        addButton(stand.panel, numbered(id + "BFrame", crossed ? 1 - button : button), numbered(id + "Button", button),
                  where, 0.46f, sign);
    };

    stand.panel.decorate(pictureClue(number).scaled(0.8f), {0, 3.4f});
    for (int cell = 0; cell < cells; ++cell) {
        stand.panel.decorate(props::tileBed(rectangle(Pitch - 0.22f, Pitch - 0.12f)), cellAt(cell));
        // All kinds lie on the same spot, and the level shows at most one of them. The number has
        // to agree with SymbolPanel::symbol: with 12 cells, kind 1 in cell 5 is symbol 5 + 12 =
        // 17.
        for (int kind = 0; kind < Level183::SymbolKinds; ++kind)
            stand.panel.place(numbered(id + "Symbol", cell + cells * kind, 2), kindSymbol(kind),
                              Spot(cellAt(cell)).moved(0, 0, -0.03f));
    }
    // The first cells are the top row, so each key stands right above its own column, with its
    // arrow turned to point down.
    for (int column = 0; column < columns; ++column)
        addKey(column, cellAt(column) + Vec2{0, 1.3f}, glyphs::arrow(theme().panel).rolled(180));
    // Its index is one past the last column, by which the level tells clearing from dropping.
    addKey(columns, {2.66f, -2.55f}, resetSign());

    const Vec2 travel{stand.panel.fingerTravel(Level183::SymbolDrag, {0, -4.4f}), 0}, start{-travel.x / 2, -4.4f};
    stand.panel.place(id + "SliderFrame", props::groove(travel, 3), start)
        .place(id + "Handle", props::handle(travel, {0.8f, 0.7f}));
    // Dividing by 2 puts the three kinds over the start, middle and end of the groove, which are
    // its three stops.
    for (int kind = 0; kind < Level183::SymbolKinds; ++kind)
        stand.panel.decorate(kindSymbol(kind).scaled(0.62f), start + travel * (float(kind) / 2) + Vec2{0, 0.82f});
    return stand.view;
}

/// The handle joins the button's wire to one of five drums.
View& buildRotatorPanel(Scene& scene, const Side& side, const Spot& spot) {
    constexpr float Drum = 1.15f;
    const std::string id = "I4" + side.name;
    Prop& panel = scene.place("panel" + id, props::panel(TallPanel), spot);
    View& view = panel.closeUp("cam" + id, TallPanel + Vec2{1.6f, 1.6f});
    const Vec2 top{-2.2f, 2.2f}, pull{0, -panel.fingerTravel(Level183::DrumDrag, top - Vec2{0, 2.2f})};
    const Vec2 button{top.x, -3.8f};
    panel.decorate(glyphs::symbol(side.emblem, shining(buildings::Lamplight)).scaled(1.4f), {top.x, 3.8f});
    // From the button to the lower end of the groove; the wires of the drums leave the groove at
    // its stops.
    panel.decorate(wire({top + pull, button}));
    scene.decorate(window(10, 21, false).at(0, -12, 0.52f) + paperLantern().scaled(0.8f).at(0, 8.4f, -0.6f), spot);
    panel.place(id + "HandleFrame", props::groove(pull, 5), top)
        .place(id + "Handle", props::handle(pull, {1.3f, 0.75f}));
    addButton(panel, id + "BFrame", id + "Button", button, 0.7f, glyphs::arrow(theme().panel));

    Shape drum = box({1.7f, Drum, Drum}, shining(theme().stone), 0);
    // Each symbol is set on the front and then tilted about the drum's axis, so face 2 ends up at
    // the back and needs two quarter turns to come forward. The order of DrumFaces is therefore
    // the order of the turns.
    for (int face = 0; face < 4; ++face)
        drum += glyphs::symbol(DrumFaces[face], theme().panel)
                    .scaled(0.95f)
                    .at(0, 0, -Drum / 2)
                    .tilted(-90.0f * float(face));
    // Stop i is at i quarters of the pull, which matches the five stops of the groove, and its
    // wire leads to drum i.
    for (int i = 0; i < 5; ++i) {
        const Vec2 stop = top + pull * (float(i) / 4), axle = gridCell(i, 1, 5, {0, 1.8f}) + Vec2{1.3f, 0};
        panel.decorate(wire({stop, stop + Vec2{1, 0}, axle - Vec2{1.3f, 0}, axle}));
        panel.decorate(props::tileBed(rectangle(1.8f, 1.5f)).at(0, 0, -0.02f) +
                           glyphs::pips(i + 1, Energy).scaled(0.6f).at(1.5f, 0),
                       axle);
        // Set back by 0.3, a drum that is 1.15 deep still stands out 0.275 in front of the panel.
        panel.place(numbered(id + "Rotator", i), drum, Spot(axle).moved(0, 0, 0.3f));
    }
    return view;
}

} // namespace tolvane::canals
