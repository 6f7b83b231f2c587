/*
 * Lays out the puzzle panels, the travel console and the control stand of level 188. The puzzle
 * stands come bare from `stand` and have their panels filled by their own function, while the
 * console hangs on the platform and the control stand is built from blocks. Cell counts, targets,
 * moves and obstacle heights are read from Level188's tables, so picture and rule stay in step.
 * What moves, lights up or takes a touch is placed under a name built from the stand's id and a
 * number; plain decoration needs none. On the faces negative z points at the viewer, so layers are
 * stacked by small negative offsets.
 */
#include "levels/common/SceneSandsHints.h"
#include "levels/episode6/188/Scene188.h"

#include <algorithm>

namespace tolvane::scene188 {
namespace {

using namespace solids;
using namespace sands;

// Places on a panel are measured from its centre, so content has to stay within 3.7 to either side
// and 5.7 up and down.
constexpr Vec2 PanelSize{7.4f, 11.4f};
// Colours are numbered from 1, so this is read at `colour - 1`, and the colour's symbol has the
// same index. Three entries mean that no grid can use a fourth colour.
constexpr Color TokenColors[] = {Color::hex(0x6fd6c8), Color::hex(0xf08fb4), Color::hex(0xc9e27a)};

Color hollow() {
    return theme().panel.shaded(0.55f);
}
Color faint() {
    return lerp(theme().panel, theme().ink, 0.45f);
}
// The sign takes the panel's own colour, so that it reads as a dark cut in the bright button or
// token beneath it.
Shape darkSign(const Shape& glyph, float size) {
    return glyph.painted(theme().panel).scaled(size);
}

/// Only one of the stands is ever shuttered. `headroom` stands the close-up further back, for a panel whose handle
/// would otherwise run ahead of the finger.
props::Stand stand(Scene& scene, const std::string& id, const Spot& spot, float headroom = 0) {
    // The id ties the stand to its named parts: "A2" gives PuzzleStandA2, PuzzleSlabA2, panelA2,
    // camA2 and PuzzleDoorA2.
    const std::string body = "PuzzleStand" + id, slab = "PuzzleSlab" + id, panel = "panel" + id, camera = "cam" + id,
                      door = "PuzzleDoor" + id;
    const bool shuttered = id == "A2";
    const props::Stand made =
        props::stand(scene, {body, slab, panel, camera, shuttered ? door : ""}, spot, PanelSize, headroom);
    // An open stand passed an empty door name above, so its door's name is handed in here instead
    // and is accounted for either way.
    if (!shuttered) scene.unseen({door});
    return made;
}

// `place` returns the new prop, so the button is set on the frame and not on `on`: it sits at the
// frame's own origin and goes where the frame goes.
void framedButton(Prop& on, std::string_view frame, std::string_view button, const Shape& sign, const Spot& spot,
                  float radius = 0.6f) {
    on.place(frame, props::buttonFrame(radius), spot).place(button, props::button(radius, sign));
}

/// The knob and the button below a track or a maze.
void knobAndButton(Prop& panel, const std::string& id, const Shape& knobMarks, const Shape& sign) {
    constexpr float Row = -3.9f;
    panel.place(id + "RotatorFrame", knobMarks, {1.55f, Row}).place(id + "Rotator", props::dial(1.15f, Vec3::down));
    framedButton(panel, id + "BFrame", id + "Button", darkSign(sign, 1), {-1.9f, Row}, 0.85f);
}

// The sign is brought forward by 0.16, the thickness of the plate, so that it lies on the token's
// front and not inside it.
Shape token(int colour, float size) {
    return plate(rectangle(size, size, size * 0.14f), 0.16f, TokenColors[colour - 1], 0.05f) +
           darkSign(glyphs::symbol(colour - 1), size * 0.45f).at(0, 0, -0.16f);
}

/// Marks a cell that must be joined to its twin.
Shape terminal(int colour, float size) {
    // The rim is open in the middle and its sign is nearly flat, so a token dropped into the cell
    // covers the sign while the rim stays visible around it.
    return rim(rectangle(size, size, size * 0.1f), size * 0.075f, 0.22f, shining(TokenColors[colour - 1])) +
           glyphs::symbol(colour - 1, TokenColors[colour - 1].shaded(0.8f)).scaled(size * 0.3f).at(0, 0, -0.02f);
}

/// Two marked cells apart, and the same two joined.
Shape connectionLegend() {
    constexpr float Cell = 0.6f;
    // Only the right end is made here; the mirror image gives the left one.
    const Shape ends = terminal(1, Cell).scaled({1, 1, 0.5f}).at(Cell, 0).withMirror();
    Shape joined = ends;
    // Tokens at -0.6, 0 and 0.6 fill both ends and the cell between them, which makes the joined
    // half of the picture.
    for (float x : {-Cell, 0.0f, Cell}) joined += token(1, Cell * 0.8f).scaled({1, 1, 0.5f}).at(x, 0);
    return ends.at(-2, 0) + glyphs::arrow(faint()).rolled(90).scaled(0.6f).at(-0.35f, 0) + joined.at(1.3f, 0) +
           glyphs::check().scaled(0.55f).at(2.75f, 0);
}

Shape lamp(float size) {
    return plate(rectangle(size, size, size * 0.14f), 0.02f, shining(Energy), 0);
}
/// Marks a lamp that must be lit.
Shape lampMark(float size) {
    return rim(rectangle(size, size, size * 0.14f), size * 0.065f, 0.16f, shining(theme().ink));
}

/// Eight buttons round a lamp, which is then lit.
Shape neighbourLegend() {
    Shape around = lampMark(0.5f).scaled({1, 1, 0.3f});
    // Cell 4 is the middle of the nine and stays free for the lamp's mark.
    for (int cell = 0; cell < 9; ++cell)
        if (cell != 4) around += disc(0.17f, 0.04f, theme().ink, 10).at(Spot(gridCell(cell, 3, 3, {0.5f, 0.5f})));
    return around.at(-1.5f, 0) + glyphs::arrow(faint()).rolled(90).scaled(0.7f) +
           (lamp(0.8f) + lampMark(0.9f).scaled({1, 1, 0.3f})).at(1.3f, 0);
}

/// The first panel teaches the rule: a square of four above a square of nine, with wires to each lamp.
Vec2 lessonCell(int frame) {
    // Frames 0 to 3 form the upper square and 4 to 12 the lower one, which counts from 0 again:
    // frame 4 is cell 0 of the nine.
    constexpr Vec2 Pitch{2.05f, 2.05f};
    return frame < 4 ? gridCell(frame, 2, 2, Pitch) + Vec2{0, 3.35f}
                     : gridCell(frame - 4, 3, 3, Pitch) + Vec2{0, -2.35f};
}

// A frame in the panel's target becomes a lamp, and any other becomes a button. The rules then
// supply the wires between the two.
void layOutLesson(Prop& face, const Level188::NeighbourPanel& panel) {
    constexpr float Size = 1.5f;
    std::vector<Vec2> buttonCells;
    for (int frame = 0; frame < 13; ++frame) {
        const std::string name = numbered("B1BFrame", frame, 2);
        const Vec2 cell = lessonCell(frame);
        if (std::ranges::count(panel.target, frame) == 0) {
            // The button keeps its frame's number in its name, but `buttonCells` is packed without
            // the lamps. If frame 3 were the first lamp, the button on frame 4 would carry the
            // number 4 and yet be entry 3, which is how the rules count.
            framedButton(face, name, numbered("B1Button", frame, 2), {}, cell);
            buttonCells.push_back(cell);
            continue;
        }
        face.decorate(plate(rectangle(Size, Size, 0.2f), 0.04f, hollow(), 0) + lampMark(Size), cell);
        addRisingLight(face.place(name, {}, cell), lamp(Size - 0.1f));
    }
    // The wires wait until all the frames are laid, because a rule may name a button whose frame
    // comes after its lamp.
    for (const auto& rule : panel.rules)
        for (int button : rule.buttons)
            face.decorate(stroke({lessonCell(rule.frame), buttonCells[button]}, 0.13f, 0.02f, Energy.shaded(0.7f)));
}

void layOutSquare(Prop& face, const std::string& id, int side, const Level188::NeighbourPanel& panel) {
    // The board is 6.8 wide whatever its side, so it fits the panel: a side of 3 gives a pitch of
    // about 2.27, and a side of 4 gives 1.7.
    const float pitch = 6.8f / float(side), size = pitch * 0.92f;
    const int cells = side * side, digits = cells > 10 ? 2 : 1;
    for (int i = 0; i < cells; ++i) {
        const Vec2 cell = gridCell(i, side, side, {pitch, pitch});
        face.decorate(plate(rectangle(size, size, size * 0.14f), 0.02f, hollow(), 0), cell);
        if (std::ranges::count(panel.target, i) > 0) face.decorate(lampMark(size), cell);
        // The frame has no shape of its own, since the hollow and the mark belong to the face and
        // stay put. Its light and its button both hang on it, so the button comes forward together
        // with the lamp.
        Prop& frame = face.place(numbered(id + "BFrame", i, digits), {}, cell);
        addRisingLight(frame, lamp(size - 0.1f));
        frame.place(numbered(id + "Button", i, digits), props::button(pitch * 0.28f));
    }
    // The reset button takes the first number after the cells: 9 on the board of three by three,
    // 16 on that of four by four.
    framedButton(face, numbered(id + "BFrame", cells), numbered(id + "Button", cells), darkSign(glyphs::cross(), 0.6f),
                 {0, -4.55f});
    face.decorate(neighbourLegend(), {0, 4.55f});
}

/// A turret that the other beams can strike, with its own laser and the button that selects it.
void controlFrame(Prop& face, int index, int sign, const Spot& spot) {
    // The beam leaves 0.55 above the face, lower than the 0.9 to which the frames and the fence
    // bars rise, so it runs into them instead of passing over.
    constexpr float Radius = 1.9f, Depth = 0.9f, BeamHeight = 0.55f;
    // The ticks belong to the face and not to the frame, so they stand still as a scale while the
    // turret turns.
    face.decorate(clues::ticks(8, 1.9f, faint()).scaled(1.35f), spot);
    const std::string button = numbered("ControlButton", index);
    Prop& frame = face.place(numbered("ControlBFrame", index), disc(Radius, Depth, theme().panel.shaded(0.7f)), spot);
    frame.orient(Vec3::down, towardsViewer).touchShape().forwardsTo(button);
    // The turret's rim and pointer stand round the frame, and are touched as it is.
    const Shape turret = ring(1.45f, Radius + 0.06f, Depth + 0.1f, theme().metal) +
                         plate({{-0.75f, 1.5f}, {0, 2.75f}, {0.75f, 1.5f}}, Depth + 0.2f, theme().ink, 0.1f);
    frame.attach("Turret", turret);
    frame.touchShape(turret);
    frame.place(button, props::button(1.25f, darkSign(glyphs::symbol(sign), 1.5f)), {0, 0, -Depth});
    frame.place(numbered("LaserControl", index), props::laser(Energy, 0.16f), Spot(0, 0, -BeamHeight).tilted(-90))
        .castsNoShadow();
}

/// Four turrets in an unbroken ring.
Shape cycleLegend() {
    // One quarter of the ring: a dot at the top, an arc and an arrowhead halfway along it. The dot
    // and the arrow lie 1.35 out, midway between the arc's radii of 1.27 and 1.43, so the four
    // turned copies join without a step.
    Shape side = disc(0.32f, 0.06f, theme().ink, 12).at(0, 1.35f) + ring(1.27f, 1.43f, 0.04f, Energy, 6, 0, 90);
    side += glyphs::triangle(Energy).scaled(0.6f).rolled(90).at(0, 1.35f, -0.02f).rolled(45);
    return side + side.rolled(90) + side.rolled(180) + side.rolled(270);
}

void secretHints(Prop& face, const Spot& row) {
    for (int hint = 0; hint < 5; ++hint) {
        // Counting from the middle hint centres the row: the five stand at -5.2, -2.6, 0, 2.6 and
        // 5.2.
        const Spot spot = row.moved(2.6f * float(hint - 2), 0);
        const Shape sign = glyphs::symbol(HintSigns[hint], faint()).scaled(1.2f);
        face.decorate(disc(0.95f, 0.02f, hollow()) + sign, spot);
        // The dull sign stays on the face, and the light with the same sign comes out over it, so
        // a hint can be read before it is earned.
        addRisingLight(face.place(numbered("ControlSSHint", hint), {}, spot),
                       disc(0.95f, 0.02f, shining(theme().crystal)) + sign.painted(theme().panel).scaled({1, 1, 0.6f}));
    }
    for (float x : {-7.8f, 7.8f})
        face.decorate(glyphs::symbol(StationSigns[Level188::SecretArea], faint()), row.moved(x, 0));
}

} // namespace

void addRisingLight(Prop& prop, const Shape& light) {
    // The light starts 0.07 behind the prop's origin and is carried 0.13 forward: at value 0 it is
    // hidden, at value 1 it stands 0.06 in front. The slide has to stay longer than the inset, or
    // the light would never come out.
    prop.slides({0, 0, -0.13f}).attach("Light", light, {0, 0, 0.07f}).castsNoShadow();
}

props::Stand obstacleStand(Scene& scene, const Spot& spot) {
    // The handle runs from -1.9 up to 4.4, where the goal's rim is drawn. A bar slides from -2.1
    // to 2.1; being 2.6 wide, it leaves its inner edge at 0.8 at either end, clear of the handle's
    // half width of 0.5.
    constexpr float Bottom = -1.9f, Travel = 6.3f, BarTravel = 4.2f;
    const props::Stand made = stand(scene, "I1", spot, 3.4f);
    Prop& face = made.panel;
    face.decorate(props::groove({0, Travel}), {0, Bottom});
    face.decorate(rim(rectangle(1.4f, 1.3f, 0.2f), 0.09f, 0.06f, shining(Energy)) +
                      glyphs::chevron(shining(Energy)).scaled(0.5f).at(1.3f, 0).withMirror(),
                  {0, Bottom + Travel});
    face.place("I1Mover", props::handle({0, Travel}, {1, 0.9f}), {0, Bottom});

    for (int i = 0; i < 4; ++i) {
        // The table gives the handle's value at which the bar stops it. The added 0.8 is half the
        // handle (0.45) and half the bar (0.31) with a sliver of space, so the two meet edge to
        // edge. A stop at 0.5 puts the bar at -1.9 + 3.15 + 0.8 = 2.05.
        const Spot left{-BarTravel / 2, Bottom + Level188::I1Obstacles[i].stopsSliderAt * Travel + 0.8f};
        face.decorate(props::groove({BarTravel, 0}, 5), left);
        Prop& bar = face.place(numbered("I1ObstacleMover", i), plate(2.6f, 0.62f, 0.45f, theme().metal, 0.08f), left);
        bar.slides({BarTravel, 0, 0});
        addRisingLight(bar.place(numbered("I1Obstacle", i), {}, {0, 0, -0.45f}),
                       plate(2.3f, 0.34f, 0.06f, shining(Energy), 0));
    }
    const Shape upAndDown = glyphs::triangle().scaled(0.5f).at(0, 0.3f);
    knobAndButton(face, "I1", clues::ticks(8, 1.27f, faint()), upAndDown + upAndDown.rolled(180));
    return made;
}

props::Stand routeStand(Scene& scene, const Spot& spot) {
    // Columns and rows on a grid of five by five. The index is the position's number in `I2Moves`,
    // `I2Start` and `I2Goal`, so reordering the entries would draw the links between the wrong
    // places.
    constexpr Vec2 Places[] = {{0, 4}, {1, 4}, {2, 4}, {4, 4}, {3, 3}, {4, 3}, {0, 2},
                               {2, 2}, {3, 1}, {4, 1}, {2, 0}, {4, 0}, {1, 3}};
    const auto at = [&](int position) { return (Places[position] - Vec2{2, 2}) * 1.42f + Vec2{0, 1.85f}; };
    const props::Stand made = stand(scene, "I2", spot);
    Prop& face = made.panel;
    for (int position = 0; position < int(std::size(Places)); ++position) {
        face.place(numbered("I2MoverPos", position, 2), disc(0.36f, 0.05f, faint(), 12), at(position));
        // A link listed at both of its ends is drawn once, from the lower number. One that is
        // listed at the higher end alone would not appear.
        for (int next : Level188::I2Moves[position])
            if (next > position) face.decorate(stroke({at(position), at(next)}, 0.3f, 0.03f, faint().shaded(0.75f)));
    }
    face.decorate(rim(polygon(6, 0.72f), 0.14f, 0.1f, shining(Energy)), at(Level188::I2Goal));
    face.place("I2Mover", plate(polygon(6, 0.5f), 0.4f, shining(Energy), 0.16f), at(Level188::I2Start));

    Shape compass;
    for (float angle : {0, 90, 180, 270}) compass += glyphs::triangle().scaled(0.36f).at(0, 1.45f).rolled(angle);
    knobAndButton(face, "I2", compass, glyphs::polygon(6));
    made.slab.place("PortalKeyPickup", props::portalKey(), made.niche)
        .item(Level188::itemKinds[Level188::Items::PortalKey]);
    return made;
}

props::Stand dropGridStand(Scene& scene, int number, const Spot& spot) {
    const Level188::DropGrid& grid = Level188::dropGrids[number - 1];
    const std::string id = numbered("A", number);
    const int cells = grid.side * grid.side, colours = grid.colourCount();
    // A side of 3 gives a span of 3.6 between the outer columns, and a side of 5 gives 4.
    const float pitch = grid.side == 3 ? 1.8f : 1.0f, span = pitch * float(grid.side - 1);
    const auto at = [&](int cell) { return gridCell(cell, grid.side, grid.side, {pitch, pitch}); };

    // The handle's travel is the board's width, so the larger board stands further back.
    const props::Stand made = stand(scene, id, spot, grid.side == 3 ? 3.4f : 5.4f);
    Prop& face = made.panel;
    face.decorate(connectionLegend(), {0, 5.1f});
    Prop& board = face.place(id + "Frame", {}, {0, 1.75f});
    for (int cell = 0; cell < cells; ++cell)
        board.decorate(plate(pitch * 0.94f, pitch * 0.94f, 0.02f, hollow(), 0), at(cell));
    for (const auto& connection : grid.connections)
        for (int cell : {connection.start, connection.end})
            board.decorate(terminal(connection.colour, pitch * 0.96f), at(cell));
    // Each cell holds one token per colour, all in the same place, numbered colour by colour. With
    // 9 cells, symbol 13 is colour 2 on cell 4. Code that shows the tokens has to count the same
    // way.
    for (int symbol = 0; symbol < cells * colours; ++symbol)
        board.place(numbered(id + "Symbol", symbol, 2), token(symbol / cells + 1, pitch * 0.74f), at(symbol % cells));

    // The rail starts under the first column and is as long as the span, so the handle's value 0
    // is the first column and 1 the last.
    Prop& rail = face.place(id + "HandleFrame", props::groove({span, 0}, grid.side), {-span / 2, -1.95f});
    rail.place(id + "Handle0", props::handle({span, 0}, {1.1f, 0.75f}))
        .decorate(plate({{-0.4f, 0.37f}, {0, 0.8f}, {0.4f, 0.37f}}, 0.3f, theme().ink, 0.04f));

    const auto button = [&](int index, const Shape& sign, Vec2 place, float radius) {
        framedButton(face, numbered(id + "BFrame", index), numbered(id + "Button", index), sign, place, radius);
    };
    // Button 0 pushes a token in, 1 up to the number of colours choose the colour, and the next
    // one clears the grid. With two colours that is button 3.
    button(0, darkSign(glyphs::arrow(), 1), {2.3f, -4.15f}, 0.85f);
    for (int colour = 1; colour <= colours; ++colour) {
        // The colour buttons stand 1.55 apart from the left: -2.7, -1.15 and 0.4. Three fit beside
        // the push button; a fourth, at 1.95, would run into it.
        const Vec2 place{-2.7f + 1.55f * float(colour - 1), -3.35f};
        face.decorate(plate(rectangle(1.42f, 1.42f, 0.2f), 0.02f, shining(TokenColors[colour - 1]), 0), place);
        button(colour, darkSign(glyphs::symbol(colour - 1), 0.48f), place, 0.48f);
    }
    button(colours + 1, darkSign(glyphs::cross(), 0.5f), {-2.7f, -4.85f}, 0.48f);
    return made;
}

props::Stand neighbourStand(Scene& scene, int number, const Spot& spot) {
    const std::string id = numbered("B", number);
    const props::Stand made = stand(scene, id, spot);
    const Level188::NeighbourPanel& panel = Level188::neighbourPanels[number - 1];
    // The first panel has a layout of its own. The others are squares with a side one more than
    // their number: panel 2 has 9 cells, panel 3 has 16.
    if (number == 1)
        layOutLesson(made.panel, panel);
    else
        layOutSquare(made.panel, id, number + 1, panel);
    return made;
}

void travelConsole(Prop& platform, const Spot& spot) {
    struct Key {
        int frame;
        float x;
    };
    // Indexed by station. The number in the frame's name is not the station's: the button of
    // station 0 sits on frame 3. From left to right the stations are 1, 0, 2 and 3.
    constexpr Key Keys[] = {{3, -0.85f}, {1, -2.55f}, {0, 0.85f}, {2, 2.55f}};
    const Spot face = Spot(0, 6.4f, -0.5f).tilted(48);
    Prop& console = platform.place("TravelStand0", taperedBlock({4.4f, 5.8f, 2.4f}, 0.6f, theme().trim), spot);
    console.decorate(props::panel({7.1f, 2.1f}) + box({7.9f, 2.9f, 1}, theme().stone).at(0, 0, 0.7f), face);
    for (int station = 0; station < Level188::StationCount; ++station) {
        Prop& frame = console.place(numbered("Travel0BFrame", Keys[station].frame), props::buttonFrame(0.62f),
                                    face.moved(Keys[station].x, 0));
        const Shape sign = glyphs::symbol(StationSigns[station], faint()).scaled(0.75f);
        const Model button = props::button(0.62f, sign.painted(theme().panel));
        if (station != Level188::SecretArea) {
            frame.place(numbered("Travel0Button", station), button);
            continue;
        }
        // The secret button waits inside the console, under a dull copy of its sign.
        frame.decorate(sign, {0, 0, -0.04f});
        // The lock starts 0.55 deep and glides forward by as much, which brings the button that
        // hangs on it level with the frame.
        frame.place("Travel0SecretButtonLock", {}, {0, 0, 0.55f})
            .glides({0, 0, -0.55f})
            .place("Travel0Button3", button);
    }
}

ControlStand controlStand(Scene& scene, const Spot& spot) {
    // A beam is cast from 5 units out, so the frames stand further than that from each other and from the fence.
    constexpr float Spacing = 4.5f, Fence = 10;
    constexpr Vec2 Size{21.4f, 27.6f};
    constexpr int FrameSigns[] = {StationSigns[Level188::AreaB], StationSigns[Level188::AreaA], 13, 5};
    const Spot tilt = Spot(0, 13.2f, 0).tilted(38);
    const Vec3 receiver{0, 31, 11};

    Prop& body = scene.place("ControlStand", block({25, 1, 24}, theme().trim).at(0, 0, 1), spot);
    body.decorate(plate(rectangle(Size.x + 2.2f, Size.y + 2.2f, 1.2f), 1.8f, theme().stone), tilt.moved(0, 0, 2));
    body.decorate(plate({{-8.5f, 0}, {10, 0}, {8, 20.6f}, {-8.5f, 1}}, 2, theme().stone)
                      .at(0, 0, 1)
                      .yawed(-90)
                      .at(8.5f, 0)
                      .withMirror());
    body.decorate(taperedBlock({5, 27, 4}, 0.45f, theme().trim), {0, 0, receiver.z});
    body.decorate(lathe(6, {{0, -4.2f}, {1.7f, -0.6f}, {0, 2.6f}}, shining(Energy)), receiver);

    Prop& face = body.attach("Face", props::panel(Size), tilt);
    View& view = face.closeUp("camControl", Size + Vec2{1.2f, 1.2f});
    const Spot field{0, 3.1f};
    for (int i = 0; i < 4; ++i) {
        const Vec2 corner = FrameCorners[i] * Spacing;
        controlFrame(face, i, FrameSigns[i], field.moved(corner.x, corner.y));
        // One bar, turned by a quarter each time and pushed out to the fence, makes the four
        // sides. At 20.6 long the bars overlap at the corners, and the 0.02 added to each one's
        // thickness keeps their fronts from lying in one plane there and flickering.
        face.place(numbered("ControlCollider", i),
                   plate(2 * Fence + 0.6f, 0.6f, 0.9f + 0.02f * float(i), theme().metal),
                   field.rolled(90.0f * float(i)).moved(0, Fence))
            .touch()
            .from({});
    }
    face.decorate(cycleLegend(), field);
    secretHints(face, field.moved(0, 8.45f));

    const Spot knob{0, -10.45f};
    face.place("ControlRotatorFrame", clues::ticks(8, 1.9f, faint()).scaled(1.35f), knob);
    face.place("ControlRotator", props::dial(2.4f, Vec3::down), knob);
    face.decorate(glyphs::turnArrow(true, faint()).scaled(2).at(6, 0).withMirror(), knob);
    // The receiver was set in the stand's own coordinates; the caller gets it in the world's, so
    // it can aim beams there without knowing where the stand is.
    return {view, body.world(receiver).position};
}

} // namespace tolvane::scene188
