/*
 * Turns the step and goal tables of Level178 into solid panels, so the clue drawn on a panel and
 * the rule it is played by come from the same data. dotStand and ringStand both begin with
 * roofedStand, which makes the slab, panel, camera and zoom, and then fill the panel. Fixed art
 * goes in through decorate(); parts that need a name go in through place(), under the stand's id
 * and an ending, as in A2BigRotator. The walkthrough uses the same names, so a new name must be
 * changed there too.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/178/Scene178.h"
#include "scenery/world/Weathering.h"

// The five stands on the lake, with their rules and their goals.
namespace tolvane::ringLake {
namespace {

using namespace solids;

// Panel coordinates start at its middle, so it reaches 5.2 up and down. The hub lies low to leave
// room for the goal: the cups below it end at -1.15 - 3.45 - 0.42 = -5.02, just inside the edge.
constexpr Vec2 PanelSize{8.4f, 10.4f}, Hub{0, -1.15f};
// Going outwards from the hub, the parts must not meet: the rotator's nose ends at 1.58, a tile
// covers about 1.59 to 2.91, and the cups begin at 3.03.
constexpr float TileRadius = 0.66f, TileCircle = 2.25f, DotCircle = 3.45f;

struct RingPuzzle {
    std::span<const Level178::RingStep> steps;
    int stops;
};
// Panel n takes entry n - 1. The stops share out a full turn, so four lie 90 degrees apart and
// eight lie 45.
constexpr RingPuzzle RingPuzzles[] = {{Level178::A1Steps, 4}, {Level178::A2Steps, 4}, {Level178::A3Steps, 8}};

Color hollow() {
    return theme().panel.shaded(0.55f);
}

/// `id` is the ending of the stand's names. Only one stand has a shutter; on the others a lintel takes its place.
props::Stand roofedStand(View& from, const std::string& id, const Spot& spot, bool shuttered = false) {
    const std::string door = "PuzzleDoor" + id;
    const props::Stand stand =
        props::stand(from, {"PuzzleStand" + id, "PuzzleSlab" + id, "panel" + id, "cam" + id, shuttered ? door : ""},
                     spot, PanelSize);
    // The lintel gets the name the shutter would have had, so a stand without a shutter still has
    // a part called PuzzleDoorA1 or the like.
    if (!shuttered) stand.body.place(door, box({9.4f, 0.3f, 0.5f}, theme().metal), {0, 5.75f, -1.6f});
    stand.slab.decorate(block({9.2f, 1, 1.5f}, theme().wood).at(0, 0, 0.6f) +
                            buildings::pagodaRoof(14, 6, 3.2f, theme().foliage).at(0, 0.7f, 0.6f),
                        {0, 5.7f, 0});
    stand.slab.castsNoShadow();
    from.zoom("zoom" + id);
    return stand;
}

/// One or two dots that lie across the line from the hub.
Shape dots(int count, float radius, Paint paint) {
    const Shape dot = disc(radius, 0.1f, paint, 12);
    // The mirror adds the second dot across x = 0. With a radius of 0.23 the centres lie 0.2645 to
    // either side, which leaves a gap of 0.069.
    return count == 1 ? dot : dot.at(radius * 1.15f, 0).withMirror();
}

// The shape is raised before it is rolled, so the roll carries it round the origin with its top
// pointing outwards. In the other order it would tilt but stay above the origin. placeAngle counts
// in turns: 0.25 becomes 90 degrees.
Shape atPlace(const Shape& shape, int place, float radius) {
    return shape.at(0, radius).rolled(360 * Level178::placeAngle(place));
}

/// Every tile but the blocker has a hole for the light.
Model dotTile(bool blocker) {
    const Outline outline = polygon(16, TileRadius);
    if (!blocker) return props::tile(outline, disc(0.38f, 0.03f, theme().trim) + disc(0.26f, 0.06f, hollow()));
    // The front faces negative z, so the cross at -0.12 lies on the face of a disc 0.12 thick.
    return props::tile(outline,
                       disc(TileRadius, 0.12f, Accent) + glyphs::cross(theme().panel).scaled(0.8f).at(0, 0, -0.12f));
}

/// The panel in small, with the dots that each place must show.
Shape dotGoal(std::span<const int> wanted) {
    constexpr float Radius = 0.97f;
    Shape goal = ring(1.2f, 1.26f, 0.04f, theme().metal, 32) + disc(0.3f, 0.04f, theme().metal) +
                 glyphs::triangle().scaled(0.3f).at(0, Radius);
    for (int place = 0; place < Level178::Places; ++place) {
        int count = 0;
        // A place has one entry for a single dot and, Places further on, one for a pair. The last
        // wanted entry wins: count ends at 2 if the pair is wanted, and at 0 if nothing is, which
        // draws an empty ring.
        for (std::size_t dot = place; dot < wanted.size(); dot += Level178::Places)
            if (wanted[dot]) count = int(dot) / Level178::Places + 1;
        goal += atPlace(count ? dots(count, 0.1f, shining(Energy)) : ring(0.07f, 0.1f, 0.04f, theme().metal, 12), place,
                        Radius);
    }
    return goal;
}

/// The mark of a ring; it points outwards from one radius to the other.
Shape petal(float from, float to, float width) {
    // The widest point lies nearer the inner end, so the long taper points outwards: from 0.1 to
    // 0.98 it is at 0.452.
    const float widest = lerp(from, to, 0.4f);
    return plate({{0, from}, {-width / 2, widest}, {0, to}, {width / 2, widest}}, 0.08f, shining(theme().blossom), 0);
}

Model turningRing(float inner, float outer, Color color) {
    constexpr float Depth = 0.4f;
    const float middle = (inner + outer) / 2;
    Shape face =
        (disc((outer - inner) * 0.5f, 0.03f, theme().panel).at(0, middle) + petal(inner + 0.06f, outer - 0.04f, 0.6f));
    // Starts at 1 because the petal already fills the place at the top.
    for (int knurl = 1; knurl < 8; ++knurl)
        face += disc(0.1f, 0.03f, Accent.shaded(0.72f), 8).at(0, middle).rolled(45.0f * float(knurl));
    Model model(ring(inner, outer, Depth, color, 40) + face.at(0, 0, -Depth));
    // The small ring turns inside the hole of the big one, so a touch has to go by the drawn shape
    // to reach the right ring.
    model.touchedByShape = true;
    model.axes = Quat::fromTo(Vec3::down, towardsViewer);
    return model;
}

/// Both marks are drawn alike, since either ring may take either stop. Its radius is 1.
Shape stepDiagram(Level178::RingStep step, int stops) {
    Shape diagram = disc(1, 0.03f, hollow(), 24) + disc(0.12f, 0.14f, theme().ink, 10);
    for (int stop = 0; stop < stops; ++stop) {
        // The order within a pair is lost here on purpose: stops 0 and 1 give the same drawing as
        // 1 and 0.
        const bool marked = stop == step.first || stop == step.second;
        diagram +=
            (marked ? petal(0.1f, 0.98f, stops > 4 ? 0.28f : 0.38f) : disc(0.08f, 0.07f, theme().ink, 8).at(0, 0.8f))
                .rolled(360.0f * float(stop) / float(stops));
    }
    return diagram;
}

} // namespace

Shape lotus(Color color) {
    // A blade is 1.2 long and stands upright until it is tilted. At 66 degrees the outer ones
    // reach 1.2 * sin 66, about 1.1, which gives the flower its width of two units.
    const Shape blade = graded(lathe(4, {{0, 0}, {0.26f, 0.4f}, {0.27f, 0.7f}, {0, 1.2f}}, color).scaled({1, 1, 0.3f}),
                               theme().ink, color);
    return ringOf(blade.tilted(66), 8) + ringOf(blade.scaled(0.85f).tilted(42), 6).yawed(20);
}

Shape dotRotator() {
    const Shape face = glyphs::turnArrow().scaled(1.35f);
    const Shape nose = plate({{-0.42f, 1}, {0, 1.58f}, {0.42f, 1}}, 0.52f, shining(Energy), 0.04f);
    return props::dial(1.25f, Vec3::down, face).shape + nose;
}

props::Stand dotStand(View& from, int number, const Spot& spot) {
    const bool counting = number == 2;
    const std::string id = numbered("I", number);
    // The cast gives both arms of the choice the type span, whatever the lengths of the two
    // tables.
    const std::span<const int> wanted =
        counting ? std::span<const int>(Level178::I2PuzzleCorrect) : Level178::I1PuzzleCorrect;
    const int blocker = counting ? Level178::I2Blocker : Level178::I1Blocker;
    const props::Stand stand = roofedStand(from, id, spot, counting);
    // With its y pointing inwards, tiles that change places fly over the rotator.
    Prop& panel = stand.panel.orient(Vec3::up, -towardsViewer).unit(70);

    const Shape cup = disc(0.36f, 0.04f, hollow(), 12) + ring(0.36f, 0.42f, 0.06f, theme().metal, 12);
    Shape lines = glyphs::triangle().scaled(0.6f).at(0, TileCircle - 0.1f);
    for (int place = 0; place < Level178::Places; ++place) {
        lines += atPlace(plate(0.14f, 1.9f, 0.015f, theme().trim, 0), place, 2.2f) +
                 atPlace(props::tileBed(polygon(16, TileRadius)), place, TileCircle) +
                 atPlace(cup.scaled({counting ? 1.7f : 1, 1, 1}), place, DotCircle);
        // Tile n starts on place n, so `blocker` is both the number of a tile and the place it
        // covers at first. Tiles are separate parts, unlike their beds, because they change places
        // in play.
        panel.place(numbered(id + "Tile", place), dotTile(place == blocker),
                    Hub + onCircle(TileCircle, 360 * Level178::placeAngle(place)));
    }
    panel.decorate(lines, Hub);
    // The index holds both facts: the remainder is the place and the quotient the number of dots,
    // so entry Places + 3 is the pair at place 3. It shares a cup with entry 3, the single dot
    // there.
    for (int dot = 0; dot < int(wanted.size()); ++dot)
        panel.place(numbered(id + "Dot", dot, number),
                    atPlace(dots(dot / Level178::Places + 1, counting ? 0.23f : 0.3f, shining(Energy)),
                            dot % Level178::Places, DotCircle),
                    Hub);
    // Scaled by 1.2 the goal has a radius of 1.51, so its top is at 4.96, under the panel's edge
    // at 5.2.
    panel.decorate(dotGoal(wanted).scaled(1.2f), {0, 3.45f});

    panel.place(id + "ResetFrame", props::buttonFrame(), {3.1f, 4.1f})
        .place(id + "ResetButton", props::button(0.6f, glyphs::turnArrow(false, theme().panel).scaled(0.75f)));
    // The first rotator is an item that the player brings, hence its own name and the socket that
    // takes it. The second belongs to its panel from the start.
    panel.place(counting ? "I2Rotator" : "I1RotatorPlaced", dotRotator(), Hub)
        .touchShape()
        .orient(Vec3::down, towardsViewer);
    // Touched where it is drawn, and not over the tiles round it.
    if (!counting) panel.place("I1RotatorTarget", props::closeSocket(polygon(20, 0.9f)), Hub);
    return stand;
}

props::Stand ringStand(View& from, int number, const Spot& spot) {
    // The number indexes the table directly and must be 1, 2 or 3.
    const auto [steps, stops] = RingPuzzles[number - 1];
    const std::string id = numbered("A", number);
    const props::Stand stand = roofedStand(from, id, spot);
    Prop& panel = stand.panel;

    constexpr Vec2 Centre{0, -1.75f};
    // The bed, at 2.95, shows as a rim round the big ring, which ends at 2.85. The stop marks
    // stand outside both, at 3.15, so the rings never cover them.
    Shape bed = disc(2.95f, 0.03f, hollow(), 40) + disc(0.5f, 0.5f, theme().ink, 16);
    for (int stop = 0; stop < stops; ++stop)
        bed += disc(0.17f, 0.08f, theme().ink, 10).at(0, 3.15f).rolled(360.0f * float(stop) / float(stops));
    panel.decorate(bed, Centre);
    panel.place(id + "BigRotator", turningRing(1.86f, 2.85f, Accent), Centre);
    panel.place(id + "SmallRotator", turningRing(0.6f, 1.64f, lerp(Accent, theme().ink, 0.25f)), Centre);

    // Five steps zigzag to fit. The collar of a step that is done sinks, and leaves a lit one.
    const int count = int(steps.size());
    const float radius = count > 3 ? 0.74f : 0.9f;
    const auto centreOf = [&](int step) {
        // Runs from -1 for the first step to 1 for the last, so a puzzle needs at least two steps.
        // Five steps stand at x = -3.15, -1.575, 0, 1.575 and 3.15, the odd ones in the upper row.
        const float across = float(step) / float(count - 1) * 2 - 1;
        return count > 3 ? Vec2{3.15f * across, step % 2 ? 4.22f : 2.68f} : Vec2{2.85f * across, 3.6f};
    };
    for (int step = 0; step < count; ++step) {
        const Vec2 centre = centreOf(step);
        panel.decorate(stepDiagram(steps[step], stops).scaled(radius) +
                           ring(radius + 0.01f, radius + 0.13f, 0.05f, shining(Energy), 24),
                       centre);
        // The metal collar is 0.1 thick and hides the lit one, which is 0.05. A slide of 0.12
        // takes it back behind the panel's face.
        panel.place(numbered(id + "Highlight", step), ring(radius, radius + 0.14f, 0.1f, theme().metal, 24), centre)
            .slides({0, 0, 0.12f});
        if (step == 0) continue;
        // With x given first, atan2 measures from straight up towards the right: a way of (2.85,
        // 0) gives 90 degrees. The arrow stands halfway between the two steps.
        const Vec2 way = centre - centreOf(step - 1);
        panel.decorate(glyphs::triangle().scaled(radius * 0.42f).rolled(degrees(maths::atan2(way.x, way.y))),
                       centre - way / 2);
    }
    return stand;
}

Shape uprightRings() {
    // The inner petal ends at 0.62 and the outer begins at 0.6, so they join in one line, as the
    // real marks do when both rings rest at 0.
    const Shape rings = ring(0.2f, 0.55f, 0.04f, theme().metal) + ring(0.64f, 1, 0.04f, theme().metal) +
                        petal(0.12f, 0.62f, 0.34f) + petal(0.6f, 1.12f, 0.34f);
    return clues::plaque(
        glyphs::row({rings, rings, rings}, 2.3f).at(0, 0.8f) + props::noteSign().scaled(1.3f).at(0, -1.3f), 0.4f);
}

} // namespace tolvane::ringLake
