#include "engine/math/Functions.h"
#include "levels/episode6/175/Scene175.h"
#include "scenery/Reveal.h"

#include <stdexcept>

// The disc's pedestal, the two ring locks and the three marker stands.
namespace tolvane::scene175 {
namespace {

using namespace solids;

constexpr Vec2 RingPanelSize{8.4f, 12};
constexpr Vec2 RingCentre{0, 0.5f};
constexpr float HubRadius = 0.65f, RingsRadius = 3.85f;
/// The bearings at which the wire crosses from the hub to each ring in turn, and out of the last.
constexpr float GateWire[] = {-50, 25, -45, 0}, StandWire[] = {170, 95, 140, 75, 35, 0};

constexpr Vec2 StandPanelSize{8, 11.8f};
/// A marker stand's close-up shows the stand's number on the slab over the panel, with room to spare.
constexpr float SignHeadroom = 2.2f;
constexpr Vec2 GridCentre{0, 2.05f}, ButtonCentre{1.65f, -3.7f}, HintCentre{-2.2f, -4};
constexpr float GridWidth = 7;

Shape wire(const std::vector<Vec2>& points) {
    return stroke(points, 0.17f, 0.05f, shining(Energy));
}

Shape wireArc(float radius, float from, float to) {
    return ring(radius - 0.085f, radius + 0.085f, 0.05f, shining(Energy), 48, from, to) +
           disc(0.085f, 0.05f, shining(Energy), 8).at(Spot(polar(radius, from))) +
           disc(0.085f, 0.05f, shining(Energy), 8).at(Spot(polar(radius, to)));
}

/// One ring's piece of the wire, and a dead end that meets the ring within it at a wrong stop.
Shape ringWires(float inner, float outer, float in, float out, float decoy) {
    const float middle = (inner + outer) / 2;
    return wire({polar(inner, in), polar(middle, in)}) + wireArc(middle, in, out) +
           wire({polar(middle, out), polar(outer, out)}) + wire({polar(inner, decoy), polar(middle, decoy)}) +
           wireArc(middle, decoy, decoy + 28) +
           disc(0.18f, 0.06f, shining(Energy), 10).at(Spot(polar(middle, decoy + 28)));
}

void addButton(Prop& panel, const std::string& prefix, int index, float radius, const Shape& sign, Vec2 at) {
    const std::string button = numbered(prefix + "Button_", index);
    // The frame's rim stands in front of the button's edge where the button is seen from aside: a finger on it
    // presses the button.
    panel.place(numbered(prefix + "ButtonBase_", index), props::buttonFrame(radius), at)
        .touchShape()
        .forwardsTo(button)
        .place(button, props::button(radius, sign))
        // Round and as large as a fingertip, it is touched on itself, and not over the gate round it.
        .untouchable()
        .touchShape();
}

/// The rings carry a wire from the hub to the lock above them. It is whole only when all stand at zero.
void addRings(Prop& panel, const std::string& prefix, std::span<const float> crossings) {
    constexpr float Edge = 0.08f, Face = -0.15f, Rise = 0.3f;
    const int count = int(crossings.size()) - 1;
    const float width = (RingsRadius - HubRadius) / float(count), step = 360 / float(count);
    for (int i = 0; i < count; ++i) {
        const float inner = HubRadius + width * float(i), outer = inner + width;
        const Color color = lerp(theme().trim, theme().stone, i % 2 ? 0.05f : 0.18f);
        Prop& rotator = panel.place(numbered(prefix + "RingRotator_", i), {}, RingCentre);
        rotator.orient(Vec3::right, towardsViewer);
        Prop& band = rotator.place(numbered(prefix + "Ring_", i),
                                   ring(inner + Edge, outer - Edge, 0.5f, color, 40).at(0, 0, Face + 0.5f));
        band.slides({0, 0, -Rise}).castsNoShadow();
        // The bright edges lie under the panel's face until the ring is selected and rises.
        const Shape edges = ring(inner, inner + Edge, 0.2f, shining(theme().ink), 40) +
                            ring(outer - Edge, outer, 0.2f, shining(theme().ink), 40);
        const Shape wires = ringWires(inner, outer, crossings[i], crossings[i + 1], crossings[i] + 2 * step);
        band.attach("Wires", wires.at(0, 0, Face) + edges.at(0, 0, 0.22f)).castsNoShadow();
    }

    const Shape hub = disc(HubRadius - Edge, 0.15f, theme().metal) + disc(0.36f, 0.22f, shining(Energy)) +
                      wire({{}, polar(HubRadius, crossings[0])}).at(0, 0, Face);
    const Shape lock = wire({{0, RingsRadius}, {0, 4.15f}}).at(0, 0, Face) +
                       (ring(0.52f, 0.66f, 0.2f, shining(Energy)) + glyphs::padlock().scaled(0.7f)).at(0, 4.72f);
    panel.decorate(hub + lock, RingCentre);

    const Color ink = theme().panel;
    const Shape next = ring(0.2f, 0.29f, 0.04f, ink) + ring(0.46f, 0.55f, 0.04f, ink, 20, 140, 400) +
                       glyphs::arrow(ink).scaled(0.55f).at(0, 0.5f).rolled(90);
    addButton(panel, prefix, Level175::NextRing, 0.9f, next, {-2.4f, -4.6f});
    addButton(panel, prefix, Level175::TurnRing, 0.9f, glyphs::turnArrow(true, ink).scaled(1.15f), {2.4f, -4.6f});
}

/// A line that runs unbroken from the middle to the rim.
Shape wholeWireHint() {
    Shape hint = disc(0.13f, 0.05f, shining(Energy), 10) + stroke({{}, {0, 0.85f}}, 0.09f, 0.05f, shining(Energy));
    for (float radius : {0.28f, 0.48f, 0.68f}) hint += ring(radius - 0.04f, radius + 0.04f, 0.03f, theme().ink);
    return hint + glyphs::check().scaled(0.55f).at(1.05f, 0.3f);
}

/// A pattern as the tiles would show it, one unit across.
Shape patternPicture(int side, std::string_view pattern) {
    const float pitch = 1 / float(side);
    Shape picture;
    for (int cell = 0; cell < side * side; ++cell) {
        const Paint paint = pattern[cell] == '1' ? shining(Energy) : Paint(lerp(theme().panel, theme().ink, 0.2f));
        picture +=
            plate(pitch * 0.82f, pitch * 0.82f, 0.02f, paint, 0).at(Spot(gridCell(cell, side, side, {pitch, pitch})));
    }
    return picture;
}

/// The stand's number, which is also that of its markers.
Shape standSign(int number) {
    return glyphs::row(std::vector<Shape>(number, ring(0.22f, 0.42f, 0.06f, theme().ink, 8)), 1.05f);
}

/// One square round the middle for the near range; a second, wider one for the far.
Shape rangeSign(int range) {
    const Color ink = theme().panel;
    const Shape near =
        plate(0.1f, 0.1f, 0.04f, ink, 0) + rim(rectangle(0.38f, 0.38f), range ? 0.025f : 0.08f, 0.04f, ink);
    return range ? near + rim(rectangle(0.68f, 0.68f), 0.08f, 0.04f, ink) : near;
}

/// The field of the tile that the logic reaches by this name.
Element* const& tileField(const std::string& name) {
    const std::string tail = "." + name;
    for (const Binding& binding : Level175::bindings)
        if (std::string_view(binding.path).ends_with(tail)) return *binding.field;
    throw std::logic_error("no tile " + name);
}

/// A lit tile's face lights from its middle out. The tile lies still, so that the marker standing on it is never swept
/// through; the light is a part of its own so that the tile's shade spares it.
void addTiles(Prop& panel, const std::string& prefix, int side) {
    constexpr float Depth = 0.08f;
    const float pitch = GridWidth / float(side);
    const Outline square = rectangle(pitch - 0.12f, pitch - 0.12f, 0.1f);
    for (int cell = 0; cell < side * side; ++cell) {
        const Vec2 at = GridCentre + gridCell(cell, side, side, {pitch, pitch});
        const std::string name = numbered(prefix + "Tile_", cell, 2);
        const Shape dark = plate(square, Depth, lerp(theme().panel, theme().trim, 0.6f), 0);
        Prop& tile = panel.place(name, dark, {at.x, at.y, -0.1f}).castsNoShadow();
        Prop& light = tile.attach("Light", plate(inset(square, 0.04f), 0.01f, shining(Energy), 0), {0, 0, -Depth});
        growWith(light.castsNoShadow(), tileField(name), 0, 1, {0.2f, 0.2f, 1});
    }
}

/// `selected` is the marker's element, whose value tells whether the buttons move it; none for a lone marker.
void addMarker(Prop& panel, const std::string& name, const std::string (&looks)[2], Vec2 at, Element* const* selected) {
    // The marker is carried to its tile's own place, and so is modelled standing on the tile's face: gliding from cell
    // to cell it passes over the tiles, not through them.
    constexpr float Lift = 0.1f;
    Prop& marker =
        panel.place(name, plate(rectangle(1, 1, 0.2f), 0.3f, theme().panel, 0).at(0, 0, -Lift), {at.x, at.y, -0.1f});
    const Shape cap = plate(rectangle(0.9f, 0.9f, 0.16f), 0.12f, selected ? Accent : theme().stone, 0.04f);
    for (int range : {0, 1}) marker.place(looks[range], cap + rangeSign(range).at(0, 0, -0.12f), {0, 0, -0.3f - Lift});
    if (!selected) return;

    // The box and the halo of the picked marker stay inside its cell, so that the halo is not seen over the box of the
    // marker beside it.
    marker.touch({1.36f, 1.36f, 0.9f});
    const Shape halo = rim(rectangle(1.36f, 1.36f, 0.27f), 0.18f, 0.04f, theme().panel) +
                       rim(rectangle(1.3f, 1.3f, 0.25f), 0.11f, 0.08f, shining(Color::white));
    growWith(marker.attach("Halo", halo, {0, 0, -0.15f - Lift}).castsNoShadow(), *selected, 0.1f, 1, Vec3::one * 0.6f);
}

/// They glide to their cells while the level opens.
void addMarkers(Prop& panel, int number) {
    using L = Level175;
    const int side = L::grids[number - 1].side;
    const auto cellAt = [&](int cell) {
        return GridCentre + gridCell(cell, side, side, Vec2{GridWidth, GridWidth} / float(side));
    };
    if (number == 1) return addMarker(panel, "A1Mover", {"A1MoverI", "A1MoverII"}, cellAt(10), nullptr);

    Element* const* const movers[2][3] = {{&L::A2Mover_0, &L::A2Mover_1},
                                          {&L::A3Mover_0, &L::A3Mover_1, &L::A3Mover_2}};
    const std::string prefix = numbered("A", number) + "Mover";
    for (int i = 0; i < number; ++i) {
        const std::string look = numbered(prefix, i);
        addMarker(panel, numbered(prefix + "_", i), {look + "_0", look + "_1"}, cellAt(21 + i), movers[number - 2][i]);
    }
}

} // namespace

Shape doorEmblem(int door, Paint paint) {
    if (door == 0) return ring(0.38f, 0.5f, 0.05f, paint) + ring(0.13f, 0.25f, 0.05f, paint);
    if (door == 1) return ring(0.4f, 0.55f, 0.05f, paint, 6) + disc(0.2f, 0.05f, paint, 6);
    Shape grid;
    for (int cell = 0; cell < 9; ++cell)
        if (cell != 4) grid += plate(0.26f, 0.26f, 0.05f, paint, 0).at(Spot(gridCell(cell, 3, 3, {0.35f, 0.35f})));
    return grid;
}

Model doorDisc() {
    return touchable(props::dial(1.5f, Vec3::back, glyphs::arrow().scaled(1.6f)).shape.at(0, 0, 0.22f), 0.2f);
}

void buildDiscPedestal(View& chamber, const Spot& spot) {
    constexpr float Size = 1.3f;
    const Shape column = prism(10, 4.4f, 0.8f, theme().trim) + cone(10, 2.8f, 1.6f, 4.6f, theme().stone).at(0, 0, 0.6f);
    Prop& pedestal = chamber.place("DiskPedestal", column, spot);
    const Spot face = Spot(0, 5.2f, -0.6f).tilted(50);
    Shape table = props::panel(polygon(20, 3.9f)) + disc(3.9f, 0.9f, theme().stone).at(0, 0, 1.2f);
    for (int door = 0; door < 3; ++door)
        table += doorEmblem(door, shining(theme().ink))
                     .scaled({1.1f, 1.1f, 1})
                     .at(Spot(polar(3.05f, 90.0f * float(door - 1))));
    for (int mark = -8; mark <= 8; ++mark)
        if (std::abs(mark) > 1 && std::abs(mark) < 8)
            table += plate(0.08f, 0.4f, 0.03f, theme().metal, 0).at(0, 3.05f).rolled(10.0f * float(mark));
    pedestal.decorate(table + glyphs::turnArrow(true, theme().metal).at(0, -3.05f), face);

    Model socket = props::socket(polygon(20, 1.5f * Size));
    socket.shape += glyphs::arrow(theme().trim).scaled({2, 2, 1}).rolled(-90).at(0, 0, -0.04f);
    pedestal.place("DiskPanel", socket, face)
        .place("DiskPlaced", doorDisc().shape.scaled(Size).rolled(-90), {0, 0, -0.4f})
        .touchShape()
        .swings(180, towardsViewer);
}

/// The gate's panel is open round its rings, so that they turn and rise in the opening with the door's face close
/// behind them; the hub stands out from the door on an axle.
Shape ringGatePanel() {
    constexpr float Corner = 0.35f, Clearance = 0.02f;
    const float w = RingPanelSize.x / 2, h = RingPanelSize.y / 2;
    Outline left{{0, h}, {-w + Corner, h}, {-w, h - Corner}, {-w, -h + Corner}, {-w + Corner, -h}, {0, -h}};
    for (int i = 0; i <= 24; ++i) left.push_back(RingCentre + polar(RingsRadius + Clearance, 180 + 7.5f * float(i)));
    Outline right;
    for (const Vec2 point : left) right.push_back({-point.x, point.y});
    return (plate(left, 0.3f, theme().panel, 0) + plate(right, 0.3f, theme().panel, 0) +
            rim(rectangle(RingPanelSize.x + 0.6f, RingPanelSize.y + 0.6f, Corner), 0.24f, 0.45f, theme().metal))
               .at(0, 0, 0.3f) +
           disc(0.3f, 0.45f, theme().metal, 12).at(RingCentre.x, RingCentre.y, 0.4f);
}

View& buildRingGate(Scene& scene, const Spot& spot) {
    // Its collider keeps touches from the note and the pot in the garden behind it.
    Prop& gate = scene.place("I1Door", props::door(12, 20), spot).touch().glides({0, -20.1f, 0});
    View& view = gate.closeUp("camI1", RingPanelSize + Vec2{2.6f, 2.6f}, {0, 11, -1});
    Prop& panel = gate.attach("Panel", ringGatePanel(), {0, 11, -1});
    addRings(panel, "I1", GateWire);
    panel.place("I1DoorHint", wholeWireHint(), {-3.1f, 4.85f});
    return view;
}

void buildRingStand(View& from, const Spot& spot) {
    const props::Stand stand = props::stand(from, {"PuzzleStandI2", "PuzzleSlabI2", {}, "camI2"}, spot, RingPanelSize);
    addRings(stand.panel, "I2", StandWire);
    stand.panel.decorate(wholeWireHint(), {-3.1f, 4.85f});
    stand.slab.place("DiskPickup", doorDisc(), stand.niche).item(Level175::itemKinds[Level175::Items::Disc]);
    const Shape halo =
        ring(9.4f, 10.2f, 0.8f, theme().metal, 30, -150, 150) + ring(8.2f, 8.5f, 0.5f, theme().metal, 30, -150, 150);
    stand.body.place("PuzzleDoorI2", halo + block({12, 4.4f, 1.6f}, theme().trim).at(0, -12.5f, -0.4f),
                     {0, 12.5f, 3.6f});
    from.zoom("zoomI2");
}

props::Stand buildMarkerStand(View& from, int number, const Spot& spot) {
    const std::string prefix = numbered("A", number);
    const Level175::Grid& grid = Level175::grids[number - 1];
    // The third slab can rise, with its note, before its stand is solved. So the stand's tight view only shows it
    // opening, and it is played from a wider one that holds the panel at both heights.
    const bool rises = number == 3;
    const props::Stand stand =
        props::stand(from,
                     {prefix + "Stand", prefix + "Slab", prefix + (number == 1 ? "Tile" : "Panel"),
                      rises ? "camA2Cinema" : "cam" + prefix, prefix + "Door"},
                     spot, StandPanelSize, SignHeadroom);
    if (rises)
        stand.body.closeUp("camA3", StandPanelSize + Vec2{1.3f, 1.3f + SignHeadroom},
                           stand.body.local(stand.slab.world({0, SignHeadroom / 2, -0.5f})), props::SlabRise);
    // At this size a marker takes a fifth of a second from cell to cell.
    stand.panel.unit(12);
    addTiles(stand.panel, prefix, grid.side);
    addMarkers(stand.panel, number);

    for (int button = 0; button < 5; ++button) {
        const auto [columns, rows] = Level175::buttonSteps[button];
        const Vec2 way{float(columns), float(-rows)};
        const Shape sign =
            button == Level175::SwitchRange
                ? rangeSign(1)
                : glyphs::triangle(theme().panel).scaled(0.55f).rolled(degrees(maths::atan2(way.x, way.y)));
        addButton(stand.panel, prefix, button, 0.55f, sign, ButtonCentre + way * 1.38f);
    }
    const Shape hint = patternPicture(grid.side, grid.solution).scaled(2.5f) +
                       rim(rectangle(2.85f, 2.85f, 0.1f), 0.07f, 0.06f, theme().metal) +
                       glyphs::check().scaled(0.55f).at(0, 1.9f);
    stand.panel.place(prefix + "Hint", hint, HintCentre);
    stand.slab.decorate(props::panel({4, 1.3f}) + standSign(number) +
                            block({4.6f, 2, 1}, theme().stone).at(0, -1, 0.7f),
                        {0, 7.4f, -0.1f});
    from.zoom("zoom" + prefix);
    return stand;
}

Shape noteStone(int number) {
    const Level175::Grid& grid = Level175::grids[number - 1];
    const Outline stone{{-3.3f, -1}, {3.4f, -1}, {3, 9.4f}, {1.2f, 11}, {-1.8f, 10.6f}, {-3, 9}};
    const Shape clue = patternPicture(grid.side, grid.notePattern).scaled(3.8f).at(0, -0.7f) +
                       props::noteSign().at(-1.5f, 2.05f) + standSign(number).scaled(0.8f).at(0.6f, 2.05f);
    const Shape half = plate(stone, 1.1f, lerp(theme().rock, theme().stone, 0.45f), 0.4f);
    return half + half.scaled({1, 1, -1}) + (props::panel({4.5f, 5.9f}) + clue).at(0, 6, -1.25f);
}

} // namespace tolvane::scene175
