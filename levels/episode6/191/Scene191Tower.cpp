/*
 * Builds the tower with its ladder and beacon, and the three stands on which rows of lights must
 * be lit to match given sums. buildTower sets one stand before the foot and two on the deck, all
 * through buildLightStand, which takes the number of rows from the length of the answer. The clue
 * on each panel is worked out from that same answer by sumsClue, so a changed solution changes its
 * clue as well. Lamps and clue both rely on worth for the value of a light.
 */
#include "levels/episode6/191/Scene191.h"

// The signal tower and its three panels of lights.
namespace tolvane::scene191 {
namespace {

using namespace solids;

// The face is the flat side of the hexagonal tower: 24 * cos 30° = 20.8, on the side of negative
// z. It must be changed along with the radius, or windows, ribs and ladder leave the wall.
constexpr float TowerRadius = 24, TowerFace = -20.8f, DeckHeight = 30, LadderX = 6;
constexpr float RowPitch = 1.7f, RowX = -0.65f, RowWidth = 4.7f, HandlesHeight = 4.2f, LampRadius = 0.66f;

/// The lights of a row are worth one, two and four, so that each sum can be lit in one way only.
int worth(int light) {
    // The remainder is taken before the shift, so the values start again in each row: light 5
    // gives 5 % 3 = 2, and 1 << 2 = 4.
    return 1 << light % Level191::LightsInRow;
}

Shape lampFace(int light, Paint face, Paint pips, float depth) {
    return plate(hexagon(LampRadius), depth, face, 0.03f) +
           glyphs::pips(worth(light), pips).scaled(0.8f).at(0, 0, -depth);
}

/// The first row's sum is given, and after that only the sum of each row and the one above it.
Shape sumsClue(std::span<const int> answer) {
    // The wires start at the right edge of the row's tile, -0.65 + 2.35 = 1.7, and the badges
    // stand 1.2 beyond it.
    constexpr float Edge = RowX + RowWidth / 2, BadgeX = Edge + 1.2f;
    const auto badge = [](int sum) {
        return disc(0.58f, 0.1f, theme().ink) + glyphs::numeral(sum, theme().panel).scaled(0.75f).at(0, 0, -0.1f);
    };
    const auto wire = [](float fromY, float toY) {
        return stroke({{Edge, fromY}, {Edge + 0.35f, fromY}, {BadgeX, toY}}, 0.09f, 0.04f, theme().ink);
    };
    Shape clue;
    // The answer must hold whole rows, since the inner loop reads a full row each time and a short
    // last one would be read past its end.
    for (int row = 0, above = 0; row * Level191::LightsInRow < std::ssize(answer); ++row) {
        int sum = 0;
        for (int light = 0; light < Level191::LightsInRow; ++light)
            sum += answer[row * Level191::LightsInRow + light] * worth(light);
        // Heights count from the middle of the first row. Later badges stand halfway between the
        // two rows they add: row 1 gives 1.7 * (0.5 - 1) = -0.85, between 0 and -1.7. The first
        // badge is raised to 0.45 to leave room for the next one's wire.
        const float y = row == 0 ? 0.45f : RowPitch * (0.5f - float(row));
        if (row == 0) {
            clue += wire(y, y);
        } else {
            clue += wire(y + 0.6f, y) + wire(y - 0.6f, y) + glyphs::sign('+').scaled(0.42f).at(Edge + 0.3f, y);
        }
        // The exchange returns the sum of the row above and keeps this one for the next turn. Rows
        // worth 5 and 3 show 5 and then 8, so the player works downwards: 8 - 5 = 3. For the first
        // row the kept value is still 0.
        clue += badge(sum + std::exchange(above, sum)).at(BadgeX, y);
    }
    return clue;
}

void buildHandles(Prop& panel, const std::string& prefix, float top) {
    // The groove is as long as the handle's way under the finger, measured at the left handle and
    // used for both.
    const Vec2 travel{0, -panel.fingerTravel(Level191::LightHandleFactor, Spot(-1.2f, top))};
    const Shape bed =
        plate(rectangle(3.1f, 3.7f, 0.25f), 0.01f, theme().panel.shaded(1.6f), 0).at(-0.55f, travel.y / 2);
    Shape selector = bed + props::groove(travel, Level191::LightsInRow);
    // The marks stand at 0, 0.5 and 1 of the travel, beside the groove's stops; the divisor fits
    // three lights in a row.
    for (int light = 0; light < Level191::LightsInRow; ++light)
        selector +=
            lampFace(light, theme().metal, theme().ink, 0.06f).scaled(0.85f).at(-1.3f, travel.y * float(light) / 2);
    // The empty hexagon marks the upper end as off, and the filled one marks the lower end as on.
    const Shape lightSwitch = bed + props::groove(travel) +
                              rim(hexagon(0.55f), 0.1f, 0.06f, theme().metal).at(-1.3f, 0) +
                              plate(hexagon(0.55f), 0.06f, shining(Energy)).at(-1.3f, travel.y);
    for (int i = 0; i < 2; ++i)
        panel.place(numbered(prefix + "HandleFrame", i), i == 0 ? selector : lightSwitch, {i == 0 ? -1.2f : 2.3f, top})
            .place(numbered(prefix + "Handle", i), props::handle(travel, {1.1f, 0.85f}));
}

props::Stand buildLightStand(View& from, int number, std::span<const int> answer, const int& selected,
                             const Spot& spot) {
    const std::string name = numbered("B", number);
    const int rows = int(answer.size()) / Level191::LightsInRow;
    // The panel grows with its rows and keeps a fixed share for the handles: one row gives 1.7 +
    // 4.2 + 0.6 = 6.5, two give 8.2.
    const Vec2 size{7.4f, float(rows) * RowPitch + HandlesHeight + 0.6f};
    const props::Stand stand = props::stand(
        from,
        {"PuzzleStand" + name, "PuzzleSlab" + name, "panel" + name, "cam" + name, number == 3 ? "PuzzleDoorB3" : ""},
        spot, size);
    from.zoom("zoom" + name);

    const float firstY = size.y / 2 - 1.3f;
    const Outline outline = rectangle(RowWidth, RowPitch - 0.2f, 0.3f);
    for (int row = 0; row < rows; ++row) {
        // A single row has no number in its names, and its tile is a fixed one. With several rows
        // each frame carries its row's number.
        const std::string suffix = rows > 1 ? std::to_string(row) : "";
        const Spot middle{RowX, firstY - RowPitch * float(row)};
        Prop& frame = stand.panel.place(name + "HighlightFrame" + suffix,
                                        rows > 1 ? props::tile(outline) : props::fixedTile(outline), middle);
        Shape lamps;
        // The dark lamps are merged into one shape, while each lit one is a prop of its own at the
        // same spot. At 0.13 against 0.05 the lit lamp stands out further and covers the dark one.
        // Numbers run on through the rows, so the last light of row 1 is 5.
        for (int i = 0; i < Level191::LightsInRow; ++i) {
            const Spot lamp{1.45f * float(i - 1), 0, -props::TileDepth};
            lamps += lampFace(i, theme().panel, theme().stone, 0.05f).at(lamp);
            frame.place(numbered(name + "Highlight", row * Level191::LightsInRow + i, number == 3 ? 2 : 1),
                        lampFace(i, shining(Energy), theme().panel, 0.13f), lamp);
        }
        frame.place(name + "HexFrame" + suffix, lamps);
        if (rows == 1) continue;
        const Shape pointer = glyphs::triangle(shining(Energy)).rolled(90).scaled({0.5f, 0.9f, 1});
        // The range from row to row shows the pointer for exactly one value of the selection. A
        // single row leaves nothing to choose and has skipped this step.
        showWhile(stand.panel.attach("Pointer", pointer, middle.moved(-RowWidth / 2 - 0.35f, 0)), selected, row, row);
    }
    // The clue is placed at the first row's height but at x = 0, because sumsClue already counts
    // RowX in.
    stand.panel.place(name + "Hint", sumsClue(answer), {0, firstY});
    buildHandles(stand.panel, name, 3.3f - size.y / 2);
    return stand;
}

Shape ladder(float height, Color rungs) {
    // There is one rung for every two units of height, rounded down: a ladder of 17 gets 8 rungs,
    // from 1.4 to 16.
    return block({0.6f, height, 0.6f}, theme().metal).at(2.2f, 0).withMirror() +
           rowOf(rod({-2.2f, 0, 0}, {2.2f, 0, 0}, 0.24f, rungs), int(height / 2), {0, 1.4f, 0}, {0, height - 1, 0});
}

Shape towerBody() {
    const Theme& colors = theme();
    Shape body = prism(6, TowerRadius + 1, 2.4f, Obsidian) + prism(6, TowerRadius + 0.4f, 1, colors.stone).at(0, 19) +
                 layered(prism(6, TowerRadius, DeckHeight - 1, colors.trim), 3.2f) +
                 prism(6, TowerRadius + 0.8f, 1.6f, colors.stone).at(0, DeckHeight - 1.6f) +
                 prism(6, TowerRadius - 2.5f, 0.1f, colors.path).at(0, DeckHeight);
    // The turn by 30 degrees brings a flat side to the front, where TowerFace expects it, and the
    // corners to the buttresses.
    body = body.yawed(30) + rim(hexagon(7), 0.6f, 0.16f, colors.trim).laidFlat().at(0, DeckHeight, -1);
    const Shape buttress = cone(6, 3, 1.8f, DeckHeight + 2, Obsidian) + brazier(2).at(0, DeckHeight + 2);
    const Shape window = plate(hexagon(1.8f), 0.2f, shining(Ember)) + rim(hexagon(2.3f), 0.6f, 0.5f, Obsidian);
    return body + ringOf(buttress.at(TowerRadius, 0), 6) +
           ringOf(
               rowOf(window, 2, {-6, 24, TowerFace}, {-0.5f, 24, TowerFace}) +
                   rowOf(block({0.9f, 19, 0.8f}, colors.trim.shaded(0.75f)), 5, {-8, 0, TowerFace}, {8, 0, TowerFace}),
               6);
}

/// A mast behind the stands, whose crystal lights up with the laser.
void buildBeacon(Prop& tower) {
    const Spot foot{0, DeckHeight, 17};
    tower.decorate(cone(6, 2.4f, 1.1f, 27, Obsidian) + cone(6, 1.1f, 3, 2, theme().stone).at(0, 27) +
                       nature::crystal(1.7f, 8, theme().metal).at(0, 29),
                   foot);
    // The glowing crystal is a little larger than the dull one and starts 0.1 lower, so at full
    // size it encloses it.
    growWith(tower.attach("Beacon", nature::crystal(2, 9).painted(shining(Energy)), foot.moved(0, 28.9f)),
             Level191::laserBeam, 0, 1);
}

} // namespace

View& buildTower(Scene& scene) {
    Prop& tower = scene.place("TowerB", towerBody(), Tower);
    const auto at = [&](float x, float y, float z) { return tower.world({x, y, z}).position; };
    buildBeacon(tower);
    tower.decorate(ladder(17, theme().stone), {LadderX, 16, TowerFace - 1.2f});
    // The sliding ladder hangs 0.7 in front of the fixed one. Lowered by 16 it reaches from the
    // ground to 17, overlapping by 1 the fixed ladder, which starts at 16 and ends 3 above the
    // deck.
    tower.place("LaddersR", ladder(17, Accent), {LadderX, 16, TowerFace - 1.9f}).glides({0, -16, 0});

    View& foot = scene.view("camCrossB1", at(0, 0, -62), at(0, 17, TowerFace));
    const props::Stand first = buildLightStand(foot, 1, Level191::B1Correct, Level191::B1Selected, {-6.5f, 0, 32});
    first.body.place("PuzzleDoorB1", block({8, 0.15f, 0.4f}, theme().metal), {0, 7.85f, -1.4f});
    foot.zoom("zoomCrossB2", at(LadderX, 0, TowerFace - 6)).touch({7, 32, 2}, {0, 16, 3});
    scene.via("camB1Cinema", at(10, 13, -56), at(4, 16, TowerFace));
    scene.via("zoomCrossB2", 0, at(LadderX, 12, -30), at(LadderX, 20, 0));
    // The climb first rises before the ladder and then passes over the deck's edge. This second
    // point already looks where the deck's view looks, so the camera need not swing round on
    // arrival.
    scene.via("zoomCrossB2", 1, at(LadderX, DeckHeight + 12, -27), at(0, DeckHeight + 12, 10));

    View& deck = scene.view("camCrossB2", at(0, DeckHeight, -21), at(0, DeckHeight + 12, 10));
    // The stands are placed from the view and not from the tower: 31 ahead of a view at z = -21 is
    // about z = 10, on the deck. Each is turned by 10 degrees, in opposite senses, to face the
    // middle.
    buildLightStand(deck, 2, Level191::B2Correct, Level191::B2Selected, Spot(-6.6f, 0, 31).yawed(-10));
    buildLightStand(deck, 3, Level191::B3Correct, Level191::B3Selected, Spot(6.6f, 0, 31).yawed(10));
    scene.via("camB2Cinema", at(2, DeckHeight + 12, -10), at(6.6f, DeckHeight + 11, 10));
    deck.decorate(prism(6, 1.8f, 2.6f, theme().ground), {-5.5f, 0, 21});
    deck.place("note1", props::note(), Spot(-5.5f, 3.6f, 21).yawed(-15).tilted(25));
    props::pot(deck, "Pot20", {7.5f, 0, 21});
    // Only the view at the foot is handed back; the deck's view stays within this function.
    return foot;
}

} // namespace tolvane::scene191
