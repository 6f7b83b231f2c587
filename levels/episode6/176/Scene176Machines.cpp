/*
 * Builds the puzzle machines: gates with tiles to walk, stands with rotators, the spring with its
 * gauges and discs, and the locks with their turning cubes. The gate, stand, spring and lock
 * builders each place a tree of named props in the scene and return the close-up view of its
 * panel. Moving parts get only a resting spot and a travel here, and are known by names joined
 * from a prefix and an index, so a changed name must change wherever it is looked up. The stands'
 * pipes and the gauges' arrows are drawn from Level176's tables. Spots on a panel are measured
 * from its middle, with negative z towards the viewer.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/176/Scene176.h"

// The gates, the stands, the spring and the locks, each with its clue.
namespace tolvane::scene176 {
namespace {

using namespace solids;

constexpr int DropSymbol = 9, FishSymbol = 25;
/// What carries water on a panel.
constexpr Color Pipe = Color::hex(0x4fb8c0);

/// A light lies under a grey cap, which the logic darkens and which sinks away.
constexpr Vec3 CapTravel{0, 0, 0.3f};
// The travel of 0.3 is more than the cap's thickness of 0.24, so a sunk cap ends wholly behind the
// surface and uncovers its light. The sign sits on the cap's front and goes with it.
Shape lampCap(float radius, const Shape& sign = {}) {
    return plate(polygon(12, radius), 0.24f, theme().metal, 0.04f) + sign.at(0, 0, -0.24f);
}
// The disc has 0.92 of the cap's radius, so a raised cap hides it, while the ring begins at the
// cap's own edge and leaves it room to sink.
Shape lampLight(float radius) {
    return disc(radius * 0.92f, 0.12f, shining(Energy), 12) + ring(radius, radius * 1.25f, 0.26f, theme().ink, 12);
}
// The light is fixed decoration; only the cap has a name and moves.
void placeLamp(Prop& panel, const std::string& name, const Spot& spot, float radius) {
    panel.decorate(lampLight(radius), spot);
    panel.place(name, lampCap(radius), spot).slides(CapTravel);
}

/// The diagram of a path, whose places light up as they are walked.
void drawPath(Prop& frame, const GatePath& path, int columns, Vec2 centre) {
    constexpr float Scale = 1.15f;
    // The path's places index these points, so each must be below 3 * columns; nothing here checks
    // it.
    const clues::Points places = clues::gridPoints(columns, 3);
    const Shape grid = clues::gridLines(columns, 3, theme().panel.shaded(1.5f));
    frame.decorate((grid + clues::path(places, path.places).at(0, 0, -0.02f)).scaled(Scale), centre);
    for (int step = 0; step < std::ssize(path.places); ++step) {
        const Shape light = plate(Scale * 0.9f, Scale * 0.9f, 0.01f, shining(theme().trim.shaded(0.85f)), 0);
        // The light hangs on the frame and not in the scaled diagram, so its offset needs the same
        // Scale. Step 0 lights when walked reaches 1, and a path that returns to a place gets a
        // second light there.
        showWhile(frame.attach("Step", light, centre + places[path.places[step]] * Scale), path.walked, step + 1);
    }
}

Model markedTile(float size, int symbol) {
    return props::tile(size, plate(size - 0.2f, size - 0.2f, 0.01f, Accent, 0) +
                                 glyphs::symbol(symbol, props::tileInk()).scaled(size * 0.7f).at(0, 0, -0.01f));
}

/// A toothed wheel that turns anticlockwise as its value rises.
Model wheel(float radius) {
    Shape face = disc(radius * 0.2f, 0.1f, theme().metal, 6);
    for (float angle : {0, 120, 240})
        face += glyphs::symbol(DropSymbol, Pipe).scaled(radius * 0.45f).at(0, radius * 0.45f).rolled(angle);
    Model model = props::dial(radius, Vec3::up, face);
    // Ten teeth at 36 degrees close the circle. Their outer corners lie about 1.12 radii from the
    // centre: 1.79 for the disc of radius 1.6 in buildDiscs, inside the belt's inner edge at 1.85.
    // A larger tooth or disc must keep that gap.
    for (int tooth = 0; tooth < 10; ++tooth)
        // The teeth stop short of the belt that runs round the wheel, which their corners would cut as it turns.
        model.shape +=
            plate(radius * 0.26f, radius * 0.3f, 0.4f, Accent).at(0, radius * 0.96f).rolled(36.0f * float(tooth));
    return model;
}

/// Wherever two rotators must point at each other, a pipe joins them through the numbered lamp of that stage.
View& buildStand(Scene& scene, int number, const Spot& spot, const clues::Points& hubs,
                 std::initializer_list<std::span<const int>> stages, float reach) {
    constexpr float Radius = 1.05f, LampRadius = 0.48f;
    const std::string id = numbered("I", number);
    const props::Stand stand =
        props::stand(scene, {"PuzzleStand" + id, "PuzzleSlab" + id, "panel" + id, "cam" + id}, spot, {7.6f, 8.4f});
    stand.body.place("PuzzleDoor" + id);
    stand.slab.decorate(plate(archOutline(6, 3.8f), 1.2f, theme().trim).at(0, 4.7f, 1.2f) +
                        glyphs::symbol(DropSymbol).scaled(1.7f).at(0, 6.2f));

    const Shape nozzle = glyphs::arrow(Energy).scaled(1.3f);
    // The index in a rotator's name is also its index in every stage's list of stops, so hubs and
    // targets must keep the same order.
    for (int i = 0; i < std::ssize(hubs); ++i) {
        stand.panel.decorate(clues::ticks(Level176::RotatorStops, 1, theme().metal).scaled(Radius + 0.08f), hubs[i]);
        stand.panel.place(numbered(id + "Rotator", i), props::dial(Radius, Vec3::down, nozzle), hubs[i]);
    }

    int stage = 0;
    for (std::span<const int> stops : stages) {
        Shape caps;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            // This hub has no part in the stage, so it gets neither pipe nor lamp; the marker must
            // be caught before it is used as an angle.
            if (stops[i] == Level176::AnyStop) continue;
            // Pipes from two hubs end at one lamp only if the hubs are exactly twice the reach
            // apart and their stops are opposite.
            const Vec2 lamp = hubs[i] + onCircle(reach, 360.0f * float(stops[i]) / Level176::RotatorStops);
            stand.panel.decorate(stroke({hubs[i], lamp}, 0.3f, 0.07f, Pipe));
            // Of the two that face a lamp, one places it.
            if (stops[i] >= Level176::RotatorStops / 2) continue;
            stand.panel.decorate(lampLight(LampRadius), lamp);
            caps += lampCap(LampRadius, glyphs::numeral(stage + 1, theme().panel).scaled(0.6f)).at(Spot(lamp));
        }
        // All caps of a stage form one prop and sink together. The name counts from 0 while the
        // numeral on the cap counts from 1, and the increment must stay after the numeral's use.
        stand.panel.place(numbered(id + "Highlight", stage++), caps).slides(CapTravel);
    }
    // Stand 1 holds BigDisc0 and stand 2 holds BigDisc1, matching the sockets in buildDiscs;
    // itemKinds is indexed by the stand's own number.
    stand.slab.place(numbered("BigDisc", number - 1) + "Pickup", touchable(wheel(1.3f).shape, 0.3f), stand.niche)
        .item(Level176::itemKinds[number]);
    return stand.view;
}

/// A row for each stage: its lamp, and the gauge between the ways in which the two discs must turn.
void buildGauges(Prop& panel) {
    constexpr float Length = 3.4f;
    for (int stage = 0; stage < Level176::DiscStages; ++stage) {
        // Rows fall at 5.4, 3.5 and 1.6. The shutter below covers 0.4 to 6.6, so a fourth row, at
        // -0.3, would lie outside it.
        const Spot row{0, 5.4f - 1.9f * float(stage)};
        placeLamp(panel, numbered("BigPuzzleHighlight", stage), row.moved(-4.4f, 0), 0.35f);
        for (int disc = 0; disc < 2; ++disc)
            panel.decorate(glyphs::turnArrow(Level176::discSenses[stage][disc] == Level176::Clockwise).scaled(1.4f),
                           row.moved(disc == 0 ? -2.9f : 2.9f, 0));
        panel.decorate(rim(rectangle(Length + 0.3f, 1.1f), 0.12f, 0.15f, theme().metal), row);
        // The shape is moved right by half its length and its spot left by the same, so the bar
        // fills the rim while its origin stays at the left end.
        panel
            .place(numbered("BigPuzzleProgress", stage),
                   plate(Length, 0.8f, 0.08f, shining(Energy), 0).at(Length / 2, 0), row.moved(-Length / 2, 0))
            .orient(Vec3::forward, Vec3::right);
    }
    Shape shutter = plate(10.2f, 6.2f, 0.4f, theme().trim) + glyphs::symbol(DropSymbol).scaled(2.4f).at(0, 0.4f, -0.4f);
    shutter += rowOf(glyphs::symbol(12).scaled(1.2f), 7, {-3.9f, -1.9f, -0.4f}, {3.9f, -1.9f, -0.4f});
    // The rise of 6.4 is just more than the shutter's height of 6.2, so it clears the whole area
    // that it covered.
    panel.place("BigPuzzleDoor", shutter, {0, 3.5f, -0.3f}).glides({0, 6.4f, 0});
}

/// The belt round the discs is open when they turn alike, and crossed when they turn against each other.
void buildDiscs(Prop& panel) {
    // Apart is half the distance between the hubs, which stand either side of the middle.
    constexpr float Apart = 2.85f, Radius = 1.6f, Belt = 1.95f;
    const Spot middle{0, -2.1f};
    const Shape loop = ring(Belt - 0.1f, Belt + 0.1f, 0.06f, Pipe, 24, 0, 180).at(Apart, 0).withMirror();
    const Shape open = stroke({{-Apart, Belt}, {Apart, Belt}}, 0.2f, 0.06f, Pipe);
    // A crossed belt passes through the midpoint and touches each circle, so the sine of its slope
    // is Belt / Apart: 1.95 / 2.85 gives about 43 degrees. Belt must stay below Apart, or there is
    // no such angle.
    const float lean = degrees(maths::asin(Belt / Apart));
    // Angles run clockwise from the top, so -lean lies left of it, at about (1.52, 1.42). The ring
    // from -lean to 0 carries the belt on from there to the outer half circle.
    const Vec2 touch = Vec2{Apart, 0} + onCircle(Belt, -lean);
    const Shape crossed = stroke({-touch, touch}, 0.2f, 0.06f, Pipe) +
                          ring(Belt - 0.1f, Belt + 0.1f, 0.06f, Pipe, 24, -lean, 0).at(Apart, 0).withMirror();
    panel.decorate(loop, middle);
    // Each belt is drawn for its upper half and mirrored downwards. With the same value as lower
    // and upper bound, it shows for that one coupling only.
    for (const auto& [belt, coupling] : {std::pair{open, Level176::SameSense}, {crossed, Level176::OppositeSenses}})
        showWhile(panel.attach("Belt", belt + belt.scaled({1, -1, 1}), middle), Level176::bigPuzzleInput, coupling,
                  coupling);

    for (int i = 0; i < 2; ++i) {
        const Spot hub = middle.moved(i == 0 ? -Apart : Apart, 0);
        Model axle = props::socket(polygon(20, Radius - 0.35f));
        axle.shape += disc(0.3f, 0.3f, theme().metal, 6);
        panel.place(numbered("BigDisc", i) + "Target", axle, hub);
        // On its axle a little off the panel, clear of the belt drawn on it.
        panel.place(numbered("BigDisc", i) + "Placed", wheel(Radius), hub.moved(0, 0, -0.03f));
    }

    const Spot hatch{0, -5.3f};
    const Shape sign =
        stroke({{-0.5f, 0.3f}, {0.5f, -0.3f}, {0.5f, 0.3f}, {-0.5f, -0.3f}}, 0.1f, 0.04f, theme().panel, true);
    panel.decorate(ring(1.1f, 1.2f, 0.04f, theme().metal, 16), hatch);
    // The frame rests 0.7 behind the panel and glides forward by as much, bringing the button, its
    // child, up to the surface.
    panel.place("buttonBigFrame", props::buttonFrame(0.85f), hatch.moved(0, 0, 0.7f))
        .glides({0, 0, -0.7f})
        .place("buttonBig", props::button(0.85f, sign));
}

constexpr float CubeSide = 2.5f;

/// Where a stream crosses from cube to cube. No two faces share a crossing, so only like faces join up.
float crossing(int lock, int face, int joint) {
    // Indexed by lock, face and joint, with lanes 0 to 3 at -0.75, -0.25, 0.25 and 0.75. In each
    // lock every joint's column holds each lane once; an edit must keep that, or different faces
    // would join.
    constexpr int Lanes[2][4][4] = {{{1, 0, 3, 1}, {2, 3, 1, 2}, {0, 2, 0, 3}, {3, 1, 2, 0}},
                                    {{3, 1, 2, 0}, {0, 2, 0, 2}, {1, 3, 1, 3}, {2, 0, 3, 1}}};
    return (float(Lanes[lock][face][joint]) - 1.5f) * 0.5f;
}

Shape streamOn(int lock, int face, int cube, Color color) {
    constexpr float Half = CubeSide / 2 - 0.04f;
    // A cube's bottom joint is the next cube's top joint, so equal faces run on without a break.
    // On lock 0, face 2 crosses at -0.75, 0.25, -0.75 and 0.75.
    const float top = crossing(lock, face, cube), bottom = crossing(lock, face, cube + 1);
    return stroke({{top, Half}, {top, 0.5f}, {bottom, -0.5f}, {bottom, -Half}}, 0.34f, 0.06f, color);
}

/// Three cubes whose stream runs unbroken, between a drop and a tick.
Shape lockClue(int lock) {
    // The clue draws face 2 of every cube from the same table as the real cubes, so a change of
    // lanes alters both.
    Shape stack;
    for (int cube = 0; cube < 3; ++cube)
        stack += (rim(rectangle(CubeSide, CubeSide), 0.12f, 0.04f, theme().ink) + streamOn(lock, 2, cube, Energy))
                     .at(0, CubeSide * float(1 - cube));
    return clues::plaque(stack.scaled({0.4f, 0.4f, 1}).at(-1.4f, 0) + glyphs::sign('=').scaled(0.8f) +
                             glyphs::symbol(DropSymbol, Energy).scaled(1.3f).at(1.3f, 0),
                         0.3f);
}

} // namespace

View& buildGate(Scene& scene, int index, std::string_view door, int columns, std::initializer_list<GatePath> paths) {
    constexpr float Pitch = 2.4f, TileSize = 2.2f;
    const std::string id = numbered("A", index + 1);
    Prop& leaf = scene.place("DoorFooter" + id, block({GateWidth, 0.3f, 2.2f}, theme().metal, 0), house(index))
                     .place(door, props::door(GateWidth, GateHeight))
                     .glides({0, -GateHeight, 0});
    // The panel is a child of the gate leaf, so it sinks into the ground with it.
    Prop& frame =
        leaf.place(id + "Frame", props::panel({8.6f, 13.2f}), {0, 11, -0.95f}).orient(Vec3::up, towardsViewer);
    View& view = frame.closeUp("cam" + id, {10.4f, 14.4f});

    std::vector<int> symbols(3 * columns, -1);
    int number = 0;
    for (const GatePath& path : paths) {
        // The first path's walker gets the drop and a new walker on a later path the fish. Paths
        // that share a walker keep its first symbol.
        if (symbols[path.walker] < 0) symbols[path.walker] = number == 0 ? DropSymbol : FishSymbol;
        const float x = gridCell(number, int(paths.size()), 1, {4.1f, 0}).x;
        drawPath(frame, path, columns, {x, 3.3f});
        frame.decorate(glyphs::symbol(symbols[path.walker]).scaled(0.9f), {x - 0.65f, 5.8f});
        // The increment comes last because the symbol and the diagram's place above still need
        // this path's number.
        placeLamp(frame, numbered(id + "Hint", number++), {x + 0.65f, 5.8f}, 0.38f);
    }
    for (int i = 0; i < 3 * columns; ++i) {
        const Vec2 place = gridCell(i, columns, 3, {Pitch, Pitch}) + Vec2{0, -2.55f};
        const Shape blank = glyphs::dot(theme().metal).scaled(0.35f);
        // The bed and the tile share a spot and an index, the same index that a path's walker
        // uses.
        frame.place(numbered(id + "FrameHighlight", i), props::tileBed(rectangle(TileSize, TileSize)), place);
        frame.place(numbered(id + "Tile", i),
                    symbols[i] < 0 ? props::tile(TileSize, blank) : markedTile(TileSize, symbols[i]), place);
    }
    return view;
}

View& buildFirstStand(Scene& scene, const Spot& spot) {
    constexpr float Step = 2.6f;
    // The hubs zigzag, so neighbours are 3.68 apart and the reach is half of that, 1.84. Hubs 0
    // and 2 are 5.2 apart, too far for their pipes to meet.
    View& view = buildStand(scene, 1, spot, {{Step / 2, Step}, {-Step / 2, 0}, {Step / 2, -Step}},
                            {Level176::I1Stage0Targets, Level176::I1Stage1Targets}, length(Vec2{Step, Step}) / 2);
    // The first stand shows the rule: two arrows that meet light a lamp.
    const Shape rule = glyphs::arrow().rolled(90).at(-1.2f, 0).withMirror() + glyphs::symbol(13, shining(Energy));
    // The panel is looked up by the name that buildStand gave it, so this must follow that call.
    scene["panelI1"].decorate(rule.scaled(0.75f), {-2.1f, 3.3f});
    return view;
}

View& buildSecondStand(Scene& scene, const Spot& spot) {
    constexpr float Half = 2.2f;
    // The sides of the square are 4.4 long, twice the reach, so lamps lie midway along them and
    // never on a diagonal.
    return buildStand(scene, 2, spot, {{-Half, Half}, {Half, Half}, {-Half, -Half}, {Half, -Half}},
                      {Level176::I2Stage0Targets, Level176::I2Stage1Targets}, Half);
}

View& buildSpring(Scene& scene) {
    constexpr float Centre = 10.5f, Top = 17.6f;
    const Shape cistern = prism(12, 8.5f, 14, theme().stone) + prism(12, 9, 3, Ochre) +
                          prism(12, 9, 1, theme().trim).at(0, 14) + tiledDome(0).scaled(0.32f).at(0, 15);
    // The head has a slot between its face and its back, into which the shutter over the gauges rises.
    const Shape head = plate(archOutline(14, 9), 0.3f, theme().stone).at(0, 0, 0.3f) +
                       plate(archOutline(14, 9), 1.3f, theme().stone).at(0, 0, 2.4f) +
                       plate(archOutline(10, 6.6f), 0.1f, theme().trim, 0).at(0, 0.7f) +
                       glyphs::symbol(DropSymbol).scaled(3.4f).at(0, 3.4f, -0.1f);
    const Shape post = block({1.4f, Top, 3.6f}, Ochre).at(6.4f, 0, -0.4f).withMirror();
    Prop& body = scene.place("Cube",
                             block({13, Top, 5}, theme().stone).at(0, 0, 2.2f) + head.at(0, Top, -1.9f) + post +
                                 block({15.6f, 2.6f, 7}, theme().trim).at(0, 0, 1) + cistern.at(0, 0, 10),
                             Spring);
    // The spout is given in the scene, but decorations of the body are placed relative to it,
    // hence the difference.
    const Vec3 mouth = Spout - Spring;
    body.decorate(box({4, 0.5f, 4}, theme().trim).at(mouth + Vec3{2, -0.35f, 0}) +
                  block({4, 1.2f, 0.4f}, theme().trim).at(mouth + Vec3{2, -0.5f, 1.9f}));

    // Gauges fill the upper half of this panel and discs the lower, and both take their spots from
    // its middle.
    Prop& panel = body.place("BigPuzzle", props::panel({10.4f, 13.6f}), {0, Centre, -0.65f});
    buildGauges(panel);
    buildDiscs(panel);
    scene.via("camBigCinema", Spring + Vec3{-10, 14, -30}, Spout);
    return panel.closeUp("camBig", {11.6f, 15});
}

View& buildLock(Scene& scene, int index) {
    constexpr float Well = 8.2f, Top = 20;
    const std::string id = numbered("WI", index + 1);
    // The channel runs on into a pointed culvert under the lock, up to the dark shutters either side of the sluice.
    Outline face = archOutline(3.6f, 3);
    // As in archedWall, the outer corners follow the arch's right foot, so the culvert is open at
    // the floor.
    face.insert(face.end(), {{4, 0}, {4, Well - 0.5f}, {-4, Well - 0.5f}, {-4, 0}});
    const Shape shutter = plate(archOutline(3.6f, 3), 0.1f, theme().panel.shaded(0.6f), 0);
    Shape housing = plate(face, 5, theme().stone).at(0, 0, 2.5f) + shutter.at(0, 0, -1.75f) +
                    shutter.yawed(180).at(0, 0, 1.75f) + block({8.6f, 0.5f, 5.6f}, theme().trim).at(0, Well - 0.5f) +
                    block({2.2f, 3, 5.5f}, Ochre).at(3.2f, 0).withMirror() + lockClue(index).at(0, 5.4f, -2.5f);
    const Shape guide = block({1, Top - Well, 1}, theme().wood).at(0, Well) +
                        rowOf(glyphs::chevron().scaled(0.8f), 3, {0, 11, -0.5f}, {0, 14, -0.5f});
    housing += guide.at(3.3f, 0).withMirror() + buildings::gableRoof(9.5f, 3, 2).at(0, Top);
    Prop& frame = scene.place(id + "Frame", housing, lockBelow(index));
    View& view = frame.closeUp(numbered("camW", index + 1), {10, 17.6f}, {0, 11.2f, -1.25f});

    const Shape collar = block({3.2f, 0.5f, 3.2f}, theme().metal);
    // Cubes hang from the pole's origin at height 8, between the two collars. The travel of 3 *
    // 2.5 + 0.5 = 8 lifts the lowest cube's underside from 0.5 to 8.5, just clear of the well's
    // top at 8.2.
    Prop& pole = frame.place(id + "Pole", collar + collar.at(0, -3 * CubeSide - 0.5f), {0, Well - 0.2f, 0})
                     .slides({0, 3 * CubeSide + 0.5f, 0});
    const Shape knob = prism(6, 0.3f, 1, theme().metal).at(0, -1.4f) + ball(0.95f, Accent) +
                       glyphs::chevron(theme().panel).scaled(0.9f).at(0, 0, -0.95f);
    // At rest the knob is hidden inside the top cube. Raised by 2.8, its stem's foot comes to -0.9
    // + 2.8 - 1.4 = 0.5, exactly the top of the collar.
    pole.place(id + "Plug", touchable(knob, 0.4f), {0, -0.9f, 0}).glides({0, 2.8f, 0});
    for (int i = 0; i < 3; ++i) {
        Shape cube = box(Vec3::one * (CubeSide - 0.04f), Accent, 0.08f);
        // Face n is built on the front and turned by n quarter turns, so CubeStops must be 4, like
        // the faces in crossing's table.
        for (int face = 0; face < Level176::CubeStops; ++face)
            cube += (plate(2.05f, 2.3f, 0.02f, theme().panel, 0) + streamOn(index, face, i, Energy))
                        .at(0, 0, 0.02f - CubeSide / 2)
                        .yawed(-90.0f * float(face));
        // Touched on itself, so that a touch at the seam of two cubes turns the one that it lands on.
        pole.place(numbered(id + "Cube", i), cube, {0, -CubeSide * (float(i) + 0.5f), 0})
            .orient(Vec3::forward, Vec3::up)
            .touchShape();
    }
    return view;
}

Shape noteClue() {
    // The real wheel, painted in one colour and flattened to a tenth of its depth, so the sign
    // keeps the disc's outline if the wheel changes.
    const Shape turning =
        wheel(0.42f).shape.painted(theme().ink).scaled({1, 1, 0.1f}) + disc(0.16f, 0.1f, theme().panel, 6);
    return clues::plaque((glyphs::row({glyphs::symbol(DropSymbol), turning, glyphs::turnArrow()}).at(0, 1.3f) +
                          glyphs::row({glyphs::sign('>'), glyphs::numeral(Level176::Note3Turns)}, 1) +
                          glyphs::row({glyphs::sign('='), props::noteSign()}).at(0, -1.3f))
                             .scaled(1.5f));
}

} // namespace tolvane::scene176
