/*
 * Builds the kiosk, crank and hint sign from the tables that the path puzzle checks, so the beds,
 * symbols, turns and button patterns on show match what is tested. Their props are named as the
 * level's pointers are named. Kiosk and sign carry their faces turned back by the angle at which
 * each is due, so the face for a phase comes to the front at that phase's value. Planned moves and
 * the turn counter are marks built once, whose showWhile conditions read the puzzle's state as it
 * changes.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/181/Level181.h"
#include "levels/episode6/181/Scene181.h"
#include "scenery/Reveal.h"
#include "scenery/world/Weathering.h"

// A revolving kiosk with a beetle's garden on three of its sides, the crank that turns it, and the crank's sign.
namespace tolvane::glasshouse {
namespace {

using namespace solids;

constexpr Vec2 PanelSize{7.4f, 12.4f};
constexpr float KioskSide = 8.4f, KioskCentre = 11.4f;

// order is a symbol's place in symbolCells. buildOrder and buildGarden both pass it, so a lamp and
// its bed show the same sign. Four entries suit the longest path, and a larger order would read
// past the end.
Shape gardenSymbol(int order) {
    constexpr int Symbols[] = {9, 13, 11, 3};
    constexpr Color Colors[] = {Color::hex(0x8fd4f5), Color::hex(0xf7ee9a), Color::hex(0xf58fb4), Color::hex(0xd3b5fa)};
    return glyphs::symbol(Symbols[order], Colors[order]);
}

Shape beetle() {
    constexpr Color Shell = Color::hex(0xe2483f), Black = Color::hex(0x1a1c20);
    Shape shape = plate(polygon(12, 0.42f), 0.25f, Shell, 0.1f) + disc(0.2f, 0.16f, Black, 8).at(0, 0.42f) +
                  plate(0.04f, 0.64f, 0.27f, Black, 0);
    for (Vec2 spot : {Vec2{0.16f, 0.13f}, Vec2{0.17f, -0.12f}})
        shape += disc(0.07f, 0.27f, Black, 6).at(Spot(spot)).withMirror();
    for (float angle : {55, 90, 125}) shape += stroke({{}, onCircle(0.58f, angle)}, 0.05f, 0.04f, Black).withMirror();
    return shape;
}

/// The symbols in the order of their visits. Each sits in a lamp whose shade sinks away.
void buildOrder(Prop& face, const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) {
        const Spot spot(gridCell(i, count, 1, {1.75f, 0}) + Vec2{0, 5.2f});
        face.place(numbered(prefix + "HFrame", i),
                   ring(0.52f, 0.66f, 0.05f, shining(Energy)) + gardenSymbol(i).scaled(0.75f), spot);
        face.place(numbered(prefix + "HintHighlight", i), ring(0.5f, 0.68f, 0.1f, theme().trim), spot)
            .slides({0, 0, 0.12f});
        if (i > 0) face.decorate(glyphs::chevron(theme().metal).scaled(0.3f).rolled(90), spot.moved(-0.875f, 0));
    }
}

/// The moves entered so far lie on the beds as arrows from cell to cell, and go as the beetle walks them.
template <class CellSpot>
void showPlannedMoves(Prop& face, const std::string& prefix, const Level181::PathPanel& puzzle, CellSpot cellSpot) {
    const int width = puzzle.width;
    const float size = 6.2f / float(width) * 0.34f;
    struct Way {
        int columns, rows;
        float bearing;
    };
    constexpr Way Ways[] = {{0, -1, 0}, {1, 0, 90}, {0, 1, 180}, {-1, 0, -90}};
    // Makes one mark for each step between neighbours, in either direction: 24 on a grid 3 wide
    // and 48 on one 4 wide. They are made once and then shown or hidden.
    for (int cell = 0; cell < width * width; ++cell)
        for (const Way& way : Ways) {
            const int column = cell % width + way.columns, row = cell / width + way.rows;
            // Column and row are checked before they are joined into a number. Otherwise the cell
            // to the right of 2 on a 3-wide grid would be 3, which is the start of the next row.
            if (column < 0 || column >= width || row < 0 || row >= width) continue;
            const int next = column + width * row;
            // Flat on the beds, under the beetle's belly, so that it walks over them.
            const Spot between(lerp(cellSpot(cell).position, cellSpot(next).position, 0.5f) + Vec3{0, 0, 0.04f});
            Prop& mark = face.attach(prefix + "Planned" + std::to_string(cell) + "To" + std::to_string(next),
                                     glyphs::arrow(theme().ink).scaled(size).rolled(way.bearing), between);
            // cell and next are copied because the loops end before the condition is asked; puzzle
            // can be held by reference because pathPanels is static. A path 4, 5, 4 shows an arrow
            // each way, and stepOn hides them by clearing steps from the front.
            showWhile(mark, [&puzzle, cell, next] {
                for (std::size_t k = 1; k < puzzle.steps.size(); ++k)
                    if (puzzle.steps[k - 1] == cell && puzzle.steps[k] == next) return true;
                return false;
            });
        }
}

void buildGarden(Prop& face, const std::string& prefix, const Level181::PathPanel& puzzle) {
    const int width = puzzle.width;
    const float pitch = 6.2f / float(width);
    // The spot lies 0.15 in front of the panel, at the beetle's own depth, because runMover sends
    // the mover to exactly these positions. The bed shape is pushed back by the same 0.15 to rest
    // on the panel.
    const auto cellSpot = [&](int cell) {
        return Spot(gridCell(cell, width, width, {pitch, pitch}) + Vec2{0, 1.15f}).moved(0, 0, -0.15f);
    };
    for (int cell = 0; cell < width * width; ++cell) {
        Shape bed = plate(rectangle(pitch - 0.12f, pitch - 0.12f, 0.2f), 0.08f, theme().trim, 0.03f).at(0, 0, 0.15f);
        if (cell == puzzle.startCell()) bed += glyphs::hollowDot(theme().crystal).scaled(pitch * 0.8f).at(0, 0, 0.08f);
        for (int i = 0; i < std::ssize(puzzle.symbolCells); ++i)
            if (puzzle.symbolCells[i] == cell) bed += gardenSymbol(i).scaled(pitch * 0.68f).at(0, 0, 0.08f);
        face.place(numbered(prefix + "Pos", cell, width > 3 ? 2 : 1), bed, cellSpot(cell));
    }
    face.place(prefix + "Mover", beetle().scaled(pitch * 0.62f), cellSpot(puzzle.startCell()));
    showPlannedMoves(face, prefix, puzzle, cellSpot);
}

/// The arrows come first, and a dotted line leads from them to the button that plays them.
void buildKeys(Prop& face, const std::string& prefix) {
    constexpr Vec2 Pad{-1.45f, -4.05f}, PlayKey{2.45f, Pad.y};
    // Indexed by the button values that enterMove compares with, so the two orders belong
    // together. For an arrow, one bearing gives both its place round the pad and its direction.
    constexpr float Radius = 0.55f, Bearings[] = {90, 0, -90, 90, 180};
    for (int i = 0; i < 5; ++i) {
        const bool play = i == Level181::Play;
        const Shape sign =
            (play ? glyphs::triangle(theme().panel) : glyphs::arrow(theme().panel)).scaled(0.7f).rolled(Bearings[i]);
        const float radius = play ? 0.7f : Radius;
        face.place(numbered(prefix + "BFrame", i), props::buttonFrame(radius),
                   play ? PlayKey : Pad + onCircle(1.15f, Bearings[i]))
            .place(numbered(prefix + "Button", i), props::button(radius, sign));
    }
    face.decorate(rowOf(glyphs::dot().scaled(0.14f), 3, {0.62f, 0, 0}, {1.06f, 0, 0}) +
                      glyphs::chevron().scaled(0.3f).rolled(90).at(1.32f, 0),
                  {0, Pad.y});
}

/// The side that shows at first: a trellis, with a beetle on it.
Shape trellis() {
    Shape shape = props::panel(PanelSize) +
                  rowOf(plate(0.14f, PanelSize.y, 0.1f, theme().stone, 0), 5, {-2.6f, 0, 0}, {2.6f, 0, 0}) +
                  rowOf(plate(PanelSize.x, 0.14f, 0.07f, theme().stone, 0), 9, {0, -5.2f, 0}, {0, 5.2f, 0});
    // The creepers at either end hang 9 long and the two between them 3, which keeps the middle
    // clear for the beetle.
    for (int i = 0; i < 4; ++i)
        shape += creeper(i % 3 ? 3.0f : 9.0f, i).scaled({0.8f, 1, 0.4f}).at(1.8f * float(i) - 2.7f, 6, -0.35f);
    return shape + beetle().scaled(2.6f).rolled(20).at(0, -1, -0.1f);
}

void buildKiosk(Scene& scene, View& view) {
    const Spot spot{0, 0, 42};
    const float height = PanelSize.y + 1.2f;
    view.decorate(
        lathe(12, {{6, 0}, {6, 0.8f}, {4.2f, 1.6f}, {3, 3.6f}, {4.4f, KioskCentre - height / 2}}, theme().stone), spot);
    Prop& kiosk = view.place("BRotator",
                             box({KioskSide, height, KioskSide}, theme().stone) +
                                 buildings::pagodaRoof(10.5f, 10.5f, 4.5f).at(0, height / 2),
                             spot.moved(0, KioskCentre));
    // Sets the beetles' pace: about two beds a second.
    kiosk.unit(20);
    const Spot front{0, 0, -KioskSide / 2 - 0.2f};
    kiosk.closeUp("camB", PanelSize + Vec2{1.2f, 0.8f}, front);
    view.zoom("zoomB");
    kiosk.place("B3Doors", trellis(), front);

    std::vector<Prop::Key> stops{{0, kiosk.world()}};
    for (int i = 0; i < 3; ++i) {
        const std::string prefix = numbered("B", i + 1);
        // Panels stand at 90, 180 and 270 degrees against the kiosk's turn. With the kiosk at the
        // second panelValue, its turn of 180 cancels that panel's -180 and the panel faces the
        // view; value 0 shows the trellis.
        const float turn = 90.0f * float(i + 1);
        stops.push_back({Level181::crankPhases[i].panelValue, kiosk.world().yawed(turn)});
        Prop& face = kiosk.place(prefix + "Panel", props::panel(PanelSize), Spot().yawed(-turn) * front);
        face.decorate(glyphs::tally(i + 1, theme().metal).scaled(0.6f), {2.45f, -5.55f});
        buildOrder(face, prefix, int(Level181::pathPanels[i].symbolCells.size()));
        buildGarden(face, prefix, Level181::pathPanels[i]);
        buildKeys(face, prefix);
    }
    kiosk.follows(stops);
    scene.via("camI1Cinema", view.world({-5, 13, 17}).position, kiosk.world().position);
}

Spot crankButtonSpot(int button, float reach) {
    // atan2 takes x first, which gives a bearing clockwise from up: the corner at (2, 2) gives 45
    // degrees, so the leaf points outwards. Crank and hint both use this function, so button i has
    // the same corner on each, whatever the reach.
    const Vec2 corner = gridCell(button, 2, 2, Vec2{2, 2} * reach);
    return Spot(corner).rolled(degrees(maths::atan2(corner.x, corner.y)));
}

/// A curl of one turn that ends in an arrow head, clockwise for a positive `way`.
Shape turnCurl(float way, Paint paint) {
    constexpr int Points = 16;
    std::vector<Vec2> curl;
    for (int i = 0; i <= Points; ++i)
        curl.push_back(onCircle(lerp(0.17f, 0.3f, float(i) / Points), way * 300 * float(i) / Points));
    return stroke(curl, 0.09f, 0.03f, paint) +
           glyphs::triangle(paint).scaled(0.2f).rolled(-(way * 300 + 90)).at(Spot(curl.back()));
}

/// While the crank is held, the whole turns made so far in this drag and their sense, as the sign asks for them.
void showTurnCount(Prop& panel) {
    constexpr int Most = 5;
    const Spot place{0, 2.55f, -0.1f};
    // The pointer is null until the scene's objects are bound, so it is tested before focused is
    // read.
    const auto held = [] { return Level181::I1Rotator && Level181::I1Rotator->focused; };
    panel.decorate(disc(0.72f, 0.08f, theme().panel, 16), place);
    // Turns are cut to whole numbers and capped, so 2.9 shows 2 and 7 shows 5, and one numeral
    // matches at a time. The conditions copy turns and held, because those locals are gone by the
    // time they are asked.
    for (int turns = 0; turns <= Most; ++turns)
        showWhile(panel.attach(numbered("I1TurnCount", turns), glyphs::numeral(turns).scaled(0.5f),
                               place.moved(0.28f, 0, -0.1f)),
                  [=] { return held() && std::min(int(std::abs(Level181::crankTurnInDrag())), Most) == turns; });
    for (const float way : {1.0f, -1.0f})
        showWhile(panel.attach(way > 0 ? "I1TurnClockwise" : "I1TurnAnticlockwise", turnCurl(way, theme().ink),
                               place.moved(-0.3f, 0, -0.1f)),
                  [=] { return held() && Level181::crankTurnInDrag() * way > 0; });
}

void buildCrank(View& view) {
    const props::Stand stand = props::stand(view, {"PuzzleStandI1", "PuzzleSlabI1", "I1Frame", "camI1"},
                                            Spot(12.5f, 0, 37).yawed(18), {6.4f, 6.4f});
    const Shape arm = plate(rectangle(0.5f, 1.7f, 0.15f), 0.15f, theme().stone).at(0, 0.6f) +
                      disc(0.42f, 0.2f, theme().stone, 12) + disc(0.4f, 0.9f, Accent, 12).at(0, 1.3f);
    stand.panel.place("I1Rotator", props::dial(1.9f, Vec3::up, arm));
    for (int i = 0; i < 4; ++i)
        stand.panel.place(numbered("I1BFrame", i), props::buttonFrame(), crankButtonSpot(i, 2.25f))
            .place(numbered("I1Button", i), props::button(0.6f, leafSign(theme().panel).scaled(0.8f)));
    showTurnCount(stand.panel);
    // The creepers hang beside the slab, clear of its edges, so that it rises between them when it opens.
    stand.body.place("PuzzleDoorI1", rowOf(creeper(4, 1).scaled(0.7f), 2, {-4.7f, 0, 0}, {4.7f, 0, 0}),
                     {0, 15.8f, -0.7f});
    // Tile numbers are one above those in the names: 1 and 4 give BigTile0Pickup and
    // BigTile3Pickup, the two that updatePaths makes usable once the slab is open.
    for (int tile : {1, 4})
        stand.slab
            .place(numbered("BigTile", tile - 1) + "Pickup", arrowTile(tile),
                   stand.niche.moved(tile == 1 ? -0.92f : 0.92f, -0.3f))
            .item(Level181::itemKinds[tile]);
    view.zoom("zoomI1");
}

/// Leaves on the buttons to press, and a tendril that curls as the crank must, unbroken and past the number under it.
Shape crankHint(const Level181::CrankPhase& phase) {
    constexpr int PointsPerTurn = 20;
    // A quarter turn is added because evaluateCrank wants more than the whole number. For turns of
    // -2 this is 45 segments, or two and a quarter turns. In either sense the curl then ends at
    // the side, heading down, which is why the triangle below is rolled by 180.
    const int count = std::abs(phase.turns) * PointsPerTurn + PointsPerTurn / 4;
    const float way = sign(float(phase.turns));
    std::vector<Vec2> curl;
    for (int i = 0; i <= count; ++i)
        curl.push_back(onCircle(lerp(0.35f, 1.35f, float(i) / float(count)), way * 360 * float(i) / PointsPerTurn));
    Shape hint = stroke(curl, 0.11f, 0.04f, theme().ink) + glyphs::dot().scaled(0.3f).at(Spot(curl.front())) +
                 glyphs::triangle().scaled(0.6f).rolled(180).at(Spot(curl.back())) +
                 glyphs::row({glyphs::sign('>'), glyphs::numeral(std::abs(phase.turns))}, 0.9f).scaled(0.6f).at(0, -2);
    for (int i = 0; i < 4; ++i)
        hint += (ring(0.56f, 0.62f, 0.03f, theme().metal, 16) + leafOrBud(phase.pattern[i]).scaled(0.95f))
                    .at(crankButtonSpot(i, 1.85f));
    return hint;
}

void buildHintPost(Scene& scene, View& view) {
    // 0.2887 is the square root of 3 over 6, the distance from the middle of an equilateral
    // triangle to its side when that side is 1; here it gives 1.79. Twice that is the distance to
    // a corner, which is what polygon is given below.
    constexpr float Side = 6.2f, Inradius = Side * 0.2887f, Centre = 11.6f;
    const Spot spot = Spot(-12.5f, 0, 38).yawed(-18);
    view.place("BHintStatic",
               lathe(8, {{2.8f, 0}, {2.6f, 0.8f}, {0.9f, 1.8f}, {0.6f, 6.5f}, {1.7f, Centre - 3.4f}}, theme().trim),
               spot);
    const Shape body = slab(polygon(3, Inradius * 2), 6.8f, theme().stone).at(0, -3.4f) +
                       cone(3, Inradius * 2.3f, 0.2f, 2.4f, theme().trim).at(0, 3.4f);
    // Current 0, 0.5 and 1 turn the sign by 0, 120 and 240 degrees, and the slabs stand at the
    // opposite angles, so each of these values brings one hint to the front. The 0.5 is also what
    // isPanelOpen tests for.
    Prop& sign = view.place("BHintRotator", body, spot.moved(0, Centre)).swings(240, Vec3::up);
    const Spot front{0, 0, -Inradius - 0.2f};
    for (int i = 0; i < 3; ++i) {
        const std::string name = numbered("B", i + 1) + "Hint";
        sign.place(name + "Slab", props::panel({5.3f, 5.9f}), Spot().yawed(-120.0f * float(i)) * front)
            .place(name,
                   crankHint(Level181::crankPhases[i]) + glyphs::tally(i + 1, theme().metal).scaled(0.6f).at(0, 2.3f));
    }
    sign.closeUp("camI1Hint", {7, 7.5f}, front);
    view.zoom("zoomI1Hint");
    scene.via("camBCinema", view.world({-6, 12, 23}).position, sign.world().position);
}

} // namespace

void buildBeetleFloor(Scene& scene, View& view) {
    buildKiosk(scene, view);
    buildCrank(view);
    buildHintPost(scene, view);
    view.decorate(buildings::pipe({{12, 0.4f, 38}, {8, 0.4f, 41}, {4, 0.4f, 42}}, 0.5f).withMirror());
    view.decorate(buildings::bench(), Spot(-18, 0, 22).yawed(-70));
    props::pot(view, "Pot13", {7.5f, 0, 25});
    props::pot(view, "Pot23", {-9, 0, 25});
}

} // namespace tolvane::glasshouse
