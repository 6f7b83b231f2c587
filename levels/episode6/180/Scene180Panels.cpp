#include "engine/math/Functions.h"
#include "levels/episode6/180/Scene180.h"
#include "scenery/Reveal.h"

// The faces of the puzzles.
namespace tolvane::scene180 {
namespace {

using namespace solids;

constexpr float ButtonRadius = 0.8f, ButtonRow = 2.6f;
constexpr Color NumberColors[] = {Color::hex(0x2b374d), Color::hex(0xd6452f), Color::hex(0x2f8fd0)};

/// With the panel's y pointing into it, tiles that pass or turn lift off the board instead of sinking into it.
void liftTilesOutwards(Prop& panel) {
    panel.orient(Vec3::up, Vec3::forward).unit(50);
}

Shape onButton(const Shape& glyph) {
    return glyph.painted(theme().panel).scaled(ButtonRadius * 1.2f);
}

void placeButtonRow(Prop& panel, const std::string& name, float y, const std::vector<Shape>& signs) {
    const int count = int(signs.size());
    for (int i = 0; i < count; ++i)
        placeButton(panel, numbered(name + "ButtB_", i), numbered(name + "Button_", i), signs[i],
                    {gridCell(i, count, 1, {2.4f, 0}).x, y});
}

// The A stands: a tile's first number is a bundle of lines from its left edge to its top, its second one from its
// right edge to its bottom.

constexpr float MatchingTile = 1.9f, MatchingPitch = 2.3f, LegendRow = 1.7f, LineGap = 0.3f, LineWidth = 0.16f;
constexpr Level180::Pair MatchingGrids[] = {{3, 1}, {2, 2}, {3, 3}};

float offsetInBundle(int line, int count) {
    return (float(line) - float(count - 1) / 2) * LineGap;
}

Shape cornerBundle(int count) {
    constexpr float Half = MatchingTile / 2;
    Shape lines;
    for (int line = 0; line < count; ++line) {
        const float radius = Half + offsetInBundle(line, count);
        lines += ring(radius - LineWidth / 2, radius + LineWidth / 2, 0.05f, NumberColors[count - 1], 32, 90, 180);
    }
    return lines.at(-Half, Half);
}

/// The edges of two tiles that meet, and the verdict on them.
Shape meetingEdges(int left, int right) {
    Shape shape = (left == right ? glyphs::check(Energy) : glyphs::cross(theme().blossom)).scaled(0.75f).at(1.1f, 0);
    for (const auto& [count, x] : {std::pair{left, -0.95f}, {right, -0.05f}}) {
        shape += plate(0.82f, 1.2f, 0.04f, theme().ink, 0).at(x, 0);
        for (int line = 0; line < count; ++line)
            shape += plate(0.82f, LineWidth, 0.07f, NumberColors[count - 1], 0).at(x, offsetInBundle(line, count));
    }
    return shape.scaled(0.8f);
}

// The B stands: the tiles carry one cable from the source at the top to the lock at the bottom.

constexpr Vec2 SlidingPitch{1.5f, 1.36f}, SlidingTile{3, 1.3f};
constexpr float TerminalRow = 1.3f, CableWidth = 0.24f;

struct SlidingPlan {
    int columns;
    std::span<const int> places;
    /// Where the cable enters each tile, in columns from its middle, and where it leaves the last. A tile fits one way
    /// round only, unless its two ends add up to a whole number, as they do on the very first tile.
    std::span<const float> entries;
    const int& selected;
};
constexpr float B1Entries[] = {-0.5f, -0.5f, -0.2f, -0.4f};
constexpr float B2Entries[] = {0.1f, -0.5f, -0.8f, 0.3f, -0.7f, 0.2f};
constexpr float B3Entries[] = {-0.2f, -0.3f, 0.7f, -0.3f, -0.2f, -0.3f, -0.2f};
constexpr SlidingPlan SlidingPlans[] = {{3, Level180::B1Correct, B1Entries, Level180::B1Selected},
                                        {3, Level180::B2Correct, B2Entries, Level180::B2Selected},
                                        {4, Level180::B3Correct, B3Entries, Level180::B3Selected}};

Shape cable(float top, float bottom) {
    constexpr int Steps = 10;
    std::vector<Vec2> points{{top, SlidingTile.y / 2}};
    for (int step = 0; step <= Steps; ++step) {
        const float t = float(step) / Steps, angle = t * Pi;
        points.push_back(
            {lerp(top, bottom, (1 - maths::cos(angle)) / 2), lerp(0.5f, -0.5f, t + maths::sin(2 * angle) / 9)});
    }
    points.push_back({bottom, -SlidingTile.y / 2});
    return stroke(points, CableWidth, 0.05f, theme().trim);
}

/// It stands on the edge of a row, with its cable on the side of `towardsRow`.
Shape terminal(const Shape& sign, float towardsRow) {
    const Shape head = disc(0.5f, 0.32f, theme().trim) + sign.scaled(0.66f).at(0, 0, -0.32f);
    return plate(CableWidth, 0.5f, 0.3f, theme().trim, 0).at(0, -0.25f * towardsRow) + head.at(0, -0.68f * towardsRow);
}

// The pillars and the key's stand

constexpr int FaceSymbols[] = {3, 5, 1, 11, 9};
constexpr float DrumHeight = 9.6f, TrackTop = 2.1f;

Shape faceSymbol(int face, Paint paint = theme().ink) {
    return glyphs::symbol(FaceSymbols[face], paint);
}

/// The element is a lid, which sinks away from the light that `holder` has under it.
void placeLamp(Prop& holder, std::string_view name, const Spot& spot) {
    constexpr float Radius = 0.36f;
    holder.decorate(disc(Radius, 0.1f, shining(Energy), 12) + ring(Radius, Radius + 0.1f, 0.16f, theme().metal, 12),
                    spot);
    holder.place(name, disc(Radius + 0.02f, 0.14f, theme().panel.shaded(0.7f), 12), spot).slides({0, 0, 0.08f});
}

/// A drum with a handle on each face, under that face's symbol. Its next face comes to the front as its value rises.
template <class Footer>
void buildDrum(Prop& pillar, std::string_view name, std::string_view handles, int faces, float height, Footer footer) {
    constexpr float FaceWidth = 5.4f;
    const float step = 360 / float(faces), inner = FaceWidth / 2 / maths::tan(radians(step / 2));
    Prop& drum = pillar.place(name, {}, {0, height, 0}).orient(Vec3::forward, Vec3::up).touchShape();
    // Handles keep up with the finger as the front face is seen.
    const float track = drum.fingerTravel(Level180::HandleDrag, Spot(0, TrackTop - 2.3f, -inner));
    for (int i = 0; i < faces; ++i) {
        const Spot face = Spot().yawed(-step * float(i)).moved(0, 0, -inner);
        Shape shape = box({FaceWidth, DrumHeight, 0.4f}, theme().panel, 0).at(0, 0, 0.2f);
        shape += rod({FaceWidth / 2, -DrumHeight / 2, 0}, {FaceWidth / 2, DrumHeight / 2, 0}, 0.26f, Accent);
        shape += faceSymbol(i).scaled(1.3f).at(0, 3.7f) +
                 glyphs::chevron(Accent).rolled(90).scaled(0.6f).at(1.8f, 3.7f).withMirror();
        shape += props::groove({0, -track}, Level180::HandleStops).at(0, TrackTop);
        for (int stop = 0; stop < Level180::HandleStops; ++stop) {
            const float y = TrackTop - track * float(stop) / (Level180::HandleStops - 1);
            shape += glyphs::numeral(stop + 1).scaled(0.62f).at(-1.6f, y) +
                     plate(0.6f, 0.08f, 0.04f, theme().metal, 0).at(1.5f, y);
        }
        drum.decorate(shape + footer(i).at(0, -3.85f), face);
        // As large as a fingertip, a handle is touched on itself: the usual room round one lies on the drum's face.
        drum.place(numbered(handles, i), props::handle({0, -track}, {1.7f, 0.9f}), face.moved(0, TrackTop))
            .untouchable()
            .touchShape();
    }
}

/// The topmost handle's stop is given outright, and each other's by the handle on the next face.
Shape handleSum(int face) {
    const int next = (face + 1) % int(std::size(Level180::I1Correct));
    const int stop = Level180::I1Correct[face], step = stop - Level180::I1Correct[next];
    std::vector<Shape> terms{faceSymbol(face, Energy), glyphs::sign('=', Energy)};
    if (stop > 0) terms.insert(terms.end(), {faceSymbol(next, Energy), glyphs::sign(step > 0 ? '+' : '-', Energy)});
    terms.push_back(glyphs::numeral(stop > 0 ? std::abs(step) : 1, Energy));
    return glyphs::row(terms).scaled(0.76f);
}

/// The roller shows a handle's symbol while the lamp of that handle's stop is lit.
void buildHintDesk(Prop& pillar) {
    constexpr float Side = 1.7f;
    Prop& desk = pillar.place(
        "I2Pedestal", block({8, 6.6f, 2.4f}, theme().stone) + block({8.8f, 0.8f, 3.2f}, theme().trim), {0, 0, -4.4f});
    Prop& face = desk.place("I2ctrl", props::panel({7, 4.4f}), {0, 4, -1.5f});
    for (int stop = 0; stop < Level180::HandleStops; ++stop) {
        const float x = gridCell(stop, Level180::HandleStops, 1, {1.3f, 0}).x;
        placeLamp(face, numbered("I2Hint_", stop), {x, -0.6f});
        face.decorate(glyphs::numeral(stop + 1).scaled(0.62f), {x, -1.55f});
    }
    Shape roller = box({Side + 0.3f, Side, Side}, theme().ink, 0.1f);
    for (int handle = 0; handle < int(std::size(Level180::I2Correct)); ++handle)
        for (int turn = 0; turn < 4; ++turn)
            if (Level180::I2LightAtFace[turn] == Level180::I2Correct[handle])
                roller +=
                    faceSymbol(handle, theme().panel).scaled(1.2f).at(0, 0, -Side / 2).tilted(-90.0f * float(turn));
    face.place("I2Scroll", roller, {-1.3f, 1.1f, 0.4f});
    face.decorate(rod({-2.7f, 1.1f, -0.1f}, {0.6f, 1.1f, -0.1f}, 0.14f, theme().metal));
    placeButton(face, "I2ButtonFrame", "I2Button", glyphs::turnArrow(), {1.5f, 1.1f});
}

constexpr int KeyButtons = 4;

Vec2 keyButtonPlace(int button) {
    return onCircle(1.55f, 90.0f * float(button));
}

/// The first row points at its buttons. The second shows the three that are not meant.
Shape keyClue(int row, int button) {
    if (row == 0) return glyphs::arrow(theme().panel).rolled(90.0f * float(button)).scaled(1.05f).at(0, 1.15f);
    Shape shape = glyphs::sign('?', theme().trim).scaled(0.62f).at(0, 0.9f);
    for (int other = 1; other < KeyButtons; ++other)
        shape +=
            faceSymbol((button + other) % KeyButtons, theme().panel).scaled(0.66f).at(0, 0.9f + 0.8f * float(other));
    return shape;
}

} // namespace

props::Stand namedStand(View& from, std::string_view name, const Spot& spot, Vec2 panelSize, bool shut) {
    const std::string prefix(name), door = prefix + "Door";
    const props::Stand stand = props::stand(
        from, {prefix + "Stand", prefix + "Slab", prefix + "Panel", "cam" + prefix, shut ? door : ""}, spot, panelSize);
    const float middle = stand.body.local(stand.panel.world()).position.y, half = panelSize.y / 2 + 0.5f;
    if (!shut) stand.body.place(door, box({panelSize.x + 1, 0.3f, 0.4f}, theme().metal), {0, middle - half, -1.4f});
    from.zoom("zoom" + prefix);
    return stand;
}

Prop& placeButton(Prop& panel, std::string_view frame, std::string_view button, const Shape& sign, const Spot& spot) {
    return panel.place(frame, props::buttonFrame(ButtonRadius), spot)
        .place(button, props::button(ButtonRadius, onButton(sign)));
}

Vec2 matchingPanelSize(int stand) {
    return {7.6f, MatchingPitch * float(MatchingGrids[stand - 1][1]) + LegendRow + ButtonRow};
}

void fillMatchingPanel(Prop& panel, int stand) {
    constexpr std::span<const Level180::Pair> Values[] = {Level180::A1Values, Level180::A2Values, Level180::A3Values};
    const std::string name = numbered("A", stand);
    const auto [columns, rows] = MatchingGrids[stand - 1];
    const float top = matchingPanelSize(stand).y / 2;
    liftTilesOutwards(panel);
    for (int i = 0; i < columns * rows; ++i) {
        const auto [first, second] = Values[stand - 1][i];
        const Vec2 place =
            gridCell(i, columns, rows, {MatchingPitch, MatchingPitch}) + Vec2{0, (ButtonRow - LegendRow) / 2};
        panel.decorate(props::tileBed(rectangle(MatchingTile, MatchingTile)), place);
        panel.place(numbered(name + "Tile_", i),
                    props::tile(MatchingTile, cornerBundle(first) + cornerBundle(second).rolled(180)), place);
    }
    panel.decorate(meetingEdges(2, 2).at(-1.8f, 0) + meetingEdges(1, 3).at(1.8f, 0), {0, top - LegendRow / 2});
    const Shape arrow = glyphs::arrow().rolled(90).scaled(0.7f).at(0.12f, 0.26f);
    placeButtonRow(panel, name, ButtonRow / 2 - top, {arrow + arrow.rolled(180), glyphs::turnArrow()});
}

Vec2 slidingPanelSize(int stand) {
    const SlidingPlan& plan = SlidingPlans[stand - 1];
    return {std::max(SlidingPitch.x * float(plan.columns - 1) + SlidingTile.x + 0.6f, 7.4f),
            SlidingPitch.y * float(plan.places.size()) + 2 * TerminalRow + ButtonRow - 0.2f};
}

void fillSlidingPanel(Prop& panel, int stand) {
    const SlidingPlan& plan = SlidingPlans[stand - 1];
    const std::string name = numbered("B", stand);
    const int rows = int(plan.places.size());
    const auto cell = [&](int place) {
        return gridCell(place, plan.columns, rows, SlidingPitch) + Vec2{0, ButtonRow / 2 - 0.2f};
    };
    const auto crossing = [&](int edge) {
        return cell(plan.places[std::min(edge, rows - 1)]).x + plan.entries[edge] * SlidingPitch.x;
    };
    liftTilesOutwards(panel);
    for (int place = 0; place < rows * plan.columns; ++place)
        panel.place(numbered(name + "Pos_", place, stand == 1 ? 1 : 2), disc(0.13f, 0.06f, theme().metal, 8),
                    cell(place));
    for (int row = 0; row < rows; ++row) {
        const Vec2 home = cell(plan.places[row]);
        const Outline bed = rectangle(SlidingPitch.x * float(plan.columns - 1) + SlidingTile.x, SlidingTile.y - 0.25f);
        panel.decorate(props::tileBed(bed), {0, home.y});
        const Shape face = cable(crossing(row) - home.x, crossing(row + 1) - home.x);
        const Outline outline = rectangle(SlidingTile.x, SlidingTile.y, 0.12f);
        Prop& tile = panel.place(numbered(name + "Tile_", row), props::tile(outline, face), cell(row * plan.columns));
        // Darkened by its highlight alone, the selected tile would look like one that is switched off.
        showWhile(tile.attach("Selection", rim(outline, 0.13f, props::TileDepth + 0.03f, shining(Energy))),
                  plan.selected, row, row);
    }
    panel.decorate(terminal(glyphs::symbol(10, shining(Energy)), -1), {crossing(0), cell(0).y + SlidingPitch.y / 2});
    panel.decorate(terminal(glyphs::padlock(), 1), {crossing(rows), cell(plan.places.back()).y - SlidingPitch.y / 2});
    placeButtonRow(panel, name, (ButtonRow - slidingPanelSize(stand).y) / 2,
                   {glyphs::arrow().rolled(-90), glyphs::turnArrow(), glyphs::arrow().rolled(90)});
}

void buildHandleDrums(View& crag) {
    constexpr float Height = 12;
    Prop &first = crag.scene()["Pillar1"], &second = crag.scene()["Pillar2"];
    first.closeUp("camI1", {9, 12}, {0, Height, -3.7f});
    crag.zoom("zoomI1");
    buildDrum(first, "I1Panel", "I1Handle_", 5, Height, handleSum);

    second.closeUp("camI2", {9, 15.4f}, {0, 8.6f, -5});
    crag.zoom("zoomI2");
    buildDrum(second, "I2Panel", "I2handle_", 4, Height,
              [](int) { return glyphs::chevron(Energy).rolled(180).scaled(0.7f); });
    buildHintDesk(second);
}

// The card's second row is behind the keypad until the card slides up.
void buildKeyStand(View& from, const Spot& spot) {
    constexpr float PadHeight = 5.4f, PadTop = -0.8f, Rise = 4.5f;
    const props::Stand stand = namedStand(from, "I3", spot, {8, 12.4f}, false);
    const Spot pad{0, PadTop - PadHeight / 2, -0.5f};
    stand.panel.decorate(plate(7.9f, PadHeight, 0.5f, theme().panel.shaded(1.3f)), pad.moved(0, 0, 0.5f));
    for (int i = 0; i < KeyButtons; ++i)
        placeButton(stand.panel, numbered("I3ButtB_", i), numbered("I3Button_", i), faceSymbol(i),
                    pad * Spot(keyButtonPlace(i)));
    stand.panel.decorate(
        rim(polygon(6, 1.2f), 0.16f, 0.04f, theme().metal) + glyphs::padlock(theme().metal).scaled(1.1f), {0, 4});

    Prop& card = stand.panel.place("I3Hint", plate(7.4f, 6.9f, 0.15f, theme().ink).at(0, -1.05f), {0, PadTop})
                     .glides({0, Rise, 0});
    card.decorate(plate(7, 0.08f, 0.18f, theme().metal, 0), {0, -0.1f});
    for (int i = 0; i < 2 * Level180::I3Length; ++i) {
        const int row = i / Level180::I3Length, step = i % Level180::I3Length;
        const Spot lamp{gridCell(step, Level180::I3Length, 1, {1.4f, 0}).x, 0.6f - Rise * float(row), -0.15f};
        placeLamp(card, numbered("I3HintHighlight", i), lamp);
        card.decorate(keyClue(row, Level180::I3Sequences[row][step]), lamp);
    }
    stand.slab.place("PortalKeyPickup", props::portalKey(), stand.niche).item(keyPose());
}

} // namespace tolvane::scene180
