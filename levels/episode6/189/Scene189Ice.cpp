/*
 * Assembles the ice side: buildIce lays the land, opens the crossing view and passes it to the
 * turntable and the selector, which add their zooms to it. Both puzzles read Level189::dialGrids,
 * so a grid's size and pattern stay in step between its stand and the selector. The close-up of
 * the stands belongs to the fixed base, while the stands are children of the turntable and swing
 * past it.
 */
#include "levels/episode6/189/Scene189.h"
#include "scenery/world/Weathering.h"

// Side C of the planet: a turntable of three grids round a great crystal, and the selector that turns it.
namespace tolvane::scene189 {
namespace {

using namespace solids;

// Offsets from the ice side's origin, which buildLand also uses to level the ground, so a stand
// and its pad move together.
constexpr Vec3 Turntable{7, 0, 58}, Selector{-12, 0, 40};
constexpr Vec2 PanelSize{7.8f, 12.2f};
constexpr float PanelCentre = 11.8f, StandReach = 7.5f, SlabRise = 3.9f;
/// What each eighth of a dial is called.
constexpr int ReadingSymbols[Level189::DialSteps] = {0, 7, 4, 1, 5, 3, 2, 11};

/// Rows and columns are named by the symbols round the dial, and an arrow says which way to turn it for each.
void buildDialGrid(Prop& face, const std::string& name, const Level189::DialGrid& grid) {
    constexpr float GridSize = 4.8f, LabelGap = 0.62f, ArrowGap = 1.65f;
    // The grid sits right of centre to leave room for its row symbols and arrow: it spans -1.4 to
    // 3.4, and the arrow lies at 1 - 2.4 - 1.65 = -3.05, inside the panel's half width of 3.9.
    constexpr Vec2 GridCentre{1, 1.45f}, DialCentre{-0.6f, -3.6f};
    const int size = int(grid.readings.size());
    const float pitch = GridSize / float(size);

    Prop& cells = face.place(name + "Frame", {}, GridCentre);
    const std::string cellName = name + (size == 2 ? "Highlight" : "Tile");
    for (int cell = 0; cell < size * size; ++cell) {
        const Spot spot = gridCell(cell, size, size, {pitch, pitch});
        cells.decorate(plate(pitch - 0.14f, pitch - 0.14f, 0.03f, lerp(theme().panel, theme().metal, 0.35f), 0), spot);
        // Sixteen cells count up to 15 and need two digits in their names; the smaller grids stay
        // below ten. The lamp is smaller than its plate, so a dark border remains round a lit
        // cell.
        placeLamp(cells, numbered(cellName, cell, size == 4 ? 2 : 1), plate(pitch - 0.3f, pitch - 0.3f, 0.08f, Energy),
                  spot);
    }
    for (int line = 0; line < size; ++line) {
        // A row and the column of the same index share one reading, and so one symbol. Readings
        // index ReadingSymbols and must stay within 0 to 7: a reading of 2 shows symbol 4.
        const Shape symbol = glyphs::symbol(ReadingSymbols[grid.readings[line]]).scaled(0.66f);
        const float along = gridCell(line, size, 1, {pitch, 0}).x, beside = GridSize / 2 + LabelGap;
        // Rows take the first hint numbers and columns the next: in a grid of four, 0 to 3 run
        // down the left side and 4 to 7 along the top.
        for (const auto& [hint, spot] : {std::pair{line, Spot(-beside, -along)}, {size + line, Spot(along, beside)}}) {
            cells.decorate(symbol, spot);
            placeLamp(cells, numbered(name + "Hint", hint), ring(0.44f, 0.56f, 0.05f, Energy), spot);
        }
        // Only the stops that this grid reads get a symbol; a reading of 2 stands at -90 degrees.
        const Vec2 stop = onCircle(1.95f, -360.0f * float(grid.readings[line]) / Level189::DialSteps);
        face.decorate(symbol, DialCentre + stop);
    }
    cells.decorate(glyphs::turnArrow(false), {-GridSize / 2 - ArrowGap, 0});
    cells.decorate(glyphs::turnArrow(true), {0, GridSize / 2 + ArrowGap});

    // Its value rises counter-clockwise, so its axis points away from the viewer.
    face.place(name + "RFrame",
               ring(1.36f, 1.46f, 0.06f, theme().metal) + glyphs::dot(theme().metal).scaled(0.35f).at(0, 1.75f),
               DialCentre)
        .place(name + "Rotator", props::dial(1.3f, Vec3::down));
    face.place(name + "BFrame", props::buttonFrame(), {2.85f, -5})
        .place(name + "Button", props::button(0.6f, glyphs::cross(theme().panel).scaled(0.65f)));
}

/// The stands are numbered against their grids: the first grid is on the third stand.
Prop& buildStand(Prop& turntable, int index, const View& view) {
    constexpr float Apron = 5.1f;
    const std::string stand = numbered("C", 3 - index);
    // Turned back by its own stop, a stand faces the close-up when the turntable's value reaches
    // that stop: at a third of a turn, -120 and +120 degrees cancel. The turn comes before the
    // move, so that each stand steps out the way it faces.
    const Spot spot = Spot().facing(-360 * Level189::turntableStops[index]).moved(0, 0, -StandReach);
    const Shape post = block({0.8f, 18.6f, 2.8f}, theme().trim).at(4.8f, 0);
    Prop& body = turntable
                     .place("PuzzleStand" + stand,
                            block({10, Apron - 0.4f, 3.4f}, theme().stone) +
                                block({10.8f, 0.4f, 3.8f}, theme().trim).at(0, Apron - 0.4f) + post.withMirror(),
                            spot)
                     .from(view);
    // The back of a stand keeps touches from the controls of one that faces away.
    body.place("PuzzleDoor" + stand, touchable(block({10, 18, 0.4f}, theme().stone), 0.4f), {0, 0, 1.5f});

    // With the slab down, the niche's centre is 11.8 - 8.2 = 3.6 high, behind the apron, whose top
    // is at 5.1. Raised by SlabRise, its lower edge reaches 7.5 - 1.7 = 5.8 and clears the apron.
    const float niche = -PanelSize.y / 2 - 2.1f;
    Prop& slab = body.place("PuzzleSlab" + stand, box({8.8f, PanelSize.y + 1, 1.4f}, theme().stone).at(0, 0, 0.5f),
                            {0, PanelCentre});
    slab.decorate(box({8.8f, 3.4f, 0.3f}, theme().panel).at(0, 0, 1) +
                      box({2.4f, 3.4f, 1.2f}, theme().stone).at(3.2f, 0, 0.4f).withMirror(),
                  {0, niche});
    slab.glides({0, SlabRise, 0});
    // The panel is named after its stand and the parts on it after their grid: panelC3 carries
    // C1Rotator.
    buildDialGrid(slab.place("panel" + stand, props::panel(PanelSize), {0, 0, -0.5f}), numbered("C", index + 1),
                  Level189::dialGrids[index]);
    if (index == 2) placeKeyPiece(slab, 0, Level189::Items::PortalKeyPart1, {0, niche, 0.2f});
    return body;
}

void buildTurntable(Scene& scene, View& cross) {
    const Spot site = Spot(IceOrigin + Turntable).seenFrom(IceOrigin);
    Prop& base = scene.place("BRotatorFrame", prism(24, 14, 0.5f, theme().metal), site);
    // One view serves all three stands, so it hangs on the base; on the turntable it would turn
    // away with them.
    View& view = base.closeUp("camC", PanelSize + Vec2{1.1f, 1.1f}, {0, PanelCentre, -StandReach - 0.5f}, SlabRise);
    cross.zoom("zoomC");
    Prop& turntable = scene.place("BRotator",
                                  prism(12, 12, 0.9f, theme().trim) + nature::crystal(3.8f, 42) +
                                      ringOf(nature::crystal(2, 27).tilted(-6).at(0, 0, -6), 3),
                                  site);
    turntable.swings(360, Vec3::up);
    for (int index = 0; index < 3; ++index) buildStand(turntable, index, view);
    scene.via("camCSelectorCinema", site.moved(-6, 16, -34).position, site.moved(0, 14).position);
}

/// Each position of the selector shows the pattern that its stand wants, and a lamp or a padlock.
void buildSelector(Scene& scene, View& cross) {
    constexpr Vec2 Hub{0, -0.9f};
    // In the order of the lamps, which step counter-clockwise by 120 degrees from the top: top,
    // lower left, lower right. Reordering one without the other would put a pattern beside the
    // wrong lamp.
    constexpr Vec2 Patterns[] = {{0, 3.5f}, {-2.75f, -3.4f}, {2.75f, -3.4f}};
    constexpr float PatternSize = 2.3f;
    const props::Stand stand =
        props::stand(cross, {"PuzzleStandCselect", "PuzzleSlabCselect", "CSelectFrame", "camCSelector"},
                     Spot(Selector).seenFrom({}), {8.6f, 10.2f});
    scene.unseen({"PuzzleDoorCselect"});
    Prop& face = stand.panel;
    face.place("CSelectRotator", props::dial(1.3f, Vec3::down), Hub + Vec2{0, 0.3f});
    for (int index = 0; index < 3; ++index) {
        const Level189::DialGrid& grid = Level189::dialGrids[index];
        const int size = int(grid.readings.size());
        const float pitch = PatternSize / float(size);
        const Vec2 lamp = Hub + Vec2{0, 0.3f} + onCircle(2.05f, -120 * float(index));
        Shape pattern = rim(rectangle(PatternSize + 0.3f, PatternSize + 0.3f), 0.07f, 0.04f, theme().metal);
        // The lit cells come straight from the grid's solution, so a change to it in the level's
        // data shows here too.
        for (int cell = 0; cell < size * size; ++cell)
            pattern += plate(pitch - 0.08f, pitch - 0.08f, 0.04f,
                             grid.correct[cell] ? shining(Energy) : Paint(theme().metal.shaded(0.5f)), 0)
                           .at(Spot(gridCell(cell, size, size, {pitch, pitch})));
        face.decorate(pattern, Patterns[index]);
        face.decorate(ring(0.46f, 0.56f, 0.08f, theme().metal), lamp);
        placeLamp(face, numbered("CSelectHighlight", index), disc(0.42f, 0.08f, Energy), lamp);
        // Lamp and padlock share a place, three numbers apart: position 1 has CSelectHighlight1
        // and CSelectHighlight4.
        face.place(numbered("CSelectHighlight", index + 3), glyphs::padlock().scaled(0.6f), lamp);
    }
    cross.zoom("zoomCSelector");
    scene.via("camCcinema", face.world({2, 0, -14}).position, face.world().position);
}

void buildLand(Scene& scene) {
    Terrain land({.center = {0, 60}, .radius = 160, .roughness = 4, .seed = 1893});
    // The last pad carries the note tablet that buildIce places at the same spot.
    land.pad({}, 10).pad(Turntable, 18).pad(Selector, 7).pad({15, 0, 25}, 4).keepClear({0, 0}, {-60, -60}, 30);
    land.path({{0, 0, 8}, {0, 0, 26}, Turntable}).path({{0, 0, 24}, Selector}, 6);
    const auto icy = [](int seed, float radius, float height) {
        return graded(landforms::spire(radius, height, seed), theme().crystal.shaded(0.8f), Color::white);
    };
    scene.decorate(land.shape() + land.stones(0.25f) +
                       land.scatter({nature::crystalPile(1), nature::crystalPile(2).scaled(1.6f),
                                     nature::basalt(3, theme().crystal)},
                                    {.count = 50}) +
                       land.woods({icy(1, 9, 44), icy(2, 13, 70), capped(nature::pine(3), Color::white, 8, 0.4f)}, 40) +
                       landforms::skyline(landforms::Skyline::SnowyMountains, 1893) + teleportPad().at(0, 0, 10),
                   IceOrigin);
    scene.attach("Snowfall", {}, IceOrigin + Vec3{0, 40, 40}).emit(effects::flakes(60));
}

} // namespace

void buildIce(Scene& scene) {
    buildLand(scene);
    View& cross = scene.view("camCCross", IceOrigin, IceOrigin + Vec3{0, 15, 60});
    buildTurntable(scene, cross);
    buildSelector(scene, cross);
    // Tiles 2 and 3 complete the pattern whose tiles 0 and 1 are on the tablet by the portal.
    cross.place("Note3Hint1", noteTablet({2, 3}).scaled(0.8f), Spot(15, 0, 25).seenFrom({}));
    props::pot(cross, "Pot33", {-3, 0, 46});
}

} // namespace tolvane::scene189
