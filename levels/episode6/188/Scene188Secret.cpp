/*
 * Lays the island out along the dock's z axis: a track, the laser, the monuments on an arc, and
 * the hangar at the end. `buildSecretIsland` fixes the main spots and passes them to the helpers;
 * the monuments are placed from the laser's spot, so moving the laser moves them too. It also
 * strings the views and zooms along the way, from the forecourt round either side of the monuments
 * to the porch. The porch view has to exist before `buildHangar`, which adds the last zoom to it.
 */
#include "levels/episode6/188/Scene188.h"
#include "scenery/Reveal.h"
#include "scenery/world/Weathering.h"

// The island of the monuments: a laser before sixteen symbols, and behind them the hangar that tells their order.
namespace tolvane::scene188 {
namespace {

using namespace solids;

// `LaserZ` and `HangarZ` are measured from the dock, but `MonumentDistance` from the laser, so the
// monuments stand near z 156.
constexpr float LaserZ = 96, LaserHeight = 8, MonumentDistance = 60, HangarZ = 252;
// Degrees from the laser's axis, 15 apart and even on both sides.
constexpr float MonumentBearings[] = {-22.5f, -7.5f, 7.5f, 22.5f};
constexpr float LowestSymbol = 15, SymbolPitch = 10, SymbolRadius = 2.8f;

void buildMonuments(Scene& scene, const Spot& laser) {
    for (int i = 0; i < 4; ++i) {
        const Shape stele = block({11, 2, 8}, theme().trim) + block({8.6f, 52, 4}, theme().stone) +
                            cone(4, 6.6f, 0, 7, theme().trim).yawed(45).scaled({1, 1, 0.55f}).at(0, 52);
        // Turning first and then moving along the turned axis puts each monument on an arc, facing
        // the laser. The stone is 4 deep, so the extra 2 brings its front to exactly 60 from the
        // laser.
        Prop& monument = scene.place(numbered("Monument", i), stele,
                                     laser.yawed(MonumentBearings[i]).moved(0, 0, MonumentDistance + 2));
        // The beam ends on the stone between the symbols too, which shows where it points.
        monument.touch({8.6f, 52, 4}, {0, 26, 0}).from({});
        for (int row = 0; row < 4; ++row) {
            // Symbols count upwards on one monument and then go on with the next: row 2 of
            // monument 1 is symbol 6. The secret sequence uses these numbers.
            const int index = 4 * i + row;
            const Spot spot{0, LowestSymbol + SymbolPitch * float(row), -2};
            const Shape sign = glyphs::symbol(index).scaled({3.6f, 3.6f, 1});
            monument.decorate(disc(SymbolRadius + 0.4f, 0.3f, theme().panel) + sign.at(0, 0, -0.3f), spot);
            Prop& symbol = monument.place(numbered("MonuSymbol", index, 2), {}, spot.moved(0, 0, -0.3f));
            symbol.touch({2 * SymbolRadius, 2 * SymbolRadius, 0.4f}).from({});
            // The monuments are seen from afar, where a light that only just shows would flicker.
            const Shape light =
                disc(SymbolRadius, 0.1f, shining(Energy)) + sign.painted(theme().panel).at(0, 0, -0.15f);
            // At value 0 the light lies 0.55 behind the symbol's spot and so inside the stone; at
            // 1 it stands 0.15 in front.
            symbol.slides({0, 0, -0.7f}).attach("Light", light, {0, 0, 0.55f});
        }
    }
}

void buildLaser(Scene& scene, const Spot& laser) {
    // Upside down, so that the beam follows the finger both ways.
    Prop& base = scene.place("SSLaserBase", props::pedestal(LaserHeight - 1.4f, 2.4f), laser);
    base.orient(Vec3::up, Vec3::down, Vec3::right, Vec3::right);
    Prop& head = base.place("laserBall", ball(1.3f, Accent) + props::emitter(0.9f).at(0, 0, 1.4f),
                            Spot(0, LaserHeight).tilted(-20));
    head.place("laserBeam", props::laser()).castsNoShadow();

    const Spot counter = Spot(0, 5, -3.2f).tilted(40);
    base.decorate(props::panel({5.4f, 2.8f}) + box({6.2f, 3.6f, 1.4f}, theme().stone).at(0, 0, 0.9f), counter);
    for (int i = 0; i < Level188::SecretLength; ++i) {
        // Six by three cells hold 18 lamps, the most that `SecretLength` can ask for here and in
        // the frieze.
        const Vec2 cell = gridCell(i, 6, 3, {0.82f, 0.82f});
        base.decorate(props::light(0.24f), counter.moved(cell.x, cell.y));
        // `SSCurrent` is a count, 0 before the first hit, so lamp 0 belongs to the value 1.
        showWhile(base.attach("Light", disc(0.25f, 0.22f, shining(Energy), 12), counter.moved(cell.x, cell.y)),
                  Level188::SSCurrent, i + 1);
    }
    scene.view("camSSLaser", laser.moved(0, 13, -19).tilted(-1));
}

/// The sequence in three rows, on one line that runs from a ring down to the door.
Shape sequenceFrieze() {
    constexpr int Columns = 6;
    clues::Points places;
    Shape frieze;
    for (int i = 0; i < Level188::SecretLength; ++i) {
        // Odd rows run backwards, so that the line turns at the row's end instead of crossing
        // back. Symbol 5 ends the first row in column 5, and symbol 6 starts the second in that
        // same column.
        const int row = i / Columns, column = row % 2 ? Columns - 1 - i % Columns : i % Columns;
        const Vec2 place = places.emplace_back(gridCell(row * Columns + column, Columns, 3, {1.5f, 1.5f}));
        frieze += (disc(0.56f, 0.12f, theme().panel.shaded(0.6f)) +
                   glyphs::symbol(Level188::secretSequence[i], shining(theme().ink)).scaled(0.8f).at(0, 0, -0.12f))
                      .at(Spot(place));
    }
    // The line gets a point above the first symbol and one below the last, which carry it out of
    // the rows.
    places.insert(places.begin(), places.front() + Vec2{0, 1.05f});
    places.push_back(places.back() - Vec2{0, 1.2f});
    return clues::plaque((frieze + clues::path(places, shining(Energy))).scaled({3.1f, 3.1f, 1}));
}

void buildHangar(Scene& scene, const Spot& front, View& porch) {
    constexpr float Width = 16, Height = 18, Depth = 36;
    // Half of the front wall. Its mirror image completes it and leaves a gateway 16 wide and 18
    // high between the halves.
    const Outline vault{{Width / 2, 0}, {27, 0}, {25, 18},    {20, 38},
                        {11, 52},       {0, 60}, {0, Height}, {Width / 2, Height}};
    const std::vector<Vec2> rib{{27, -1},  {25, 18},  {20, 38},  {11, 52}, {0, 60},
                                {-11, 52}, {-20, 38}, {-25, 18}, {-27, -1}};
    Prop& hall = scene.place("Cube", plate(vault, Depth, theme().stone, 0).withMirror().at(0, 0, Depth - 1), front);
    hall.decorate(rowOf(stroke(rib, 3, 3, theme().trim), 4, {0, 0, 0.5f}, {0, 0, Depth}) +
                  props::doorFrame(Width, Height));
    hall.decorate(glyphs::symbol(StationSigns[Level188::SecretArea], shining(theme().crystal)).scaled(8), {0, 47, -1});
    scene.decorate(sequenceFrieze(), front.moved(0, 31, -1.4f));
    scene.decorate(buildings::obelisk(34).at(36, 0).withMirror(), front);

    Prop& footer = scene.place("HangarFooter", block({Width + 8, 0.5f, 8}, theme().trim), front);
    // The door sinks by 17.7 of its 18, and the 0.3 that remains is hidden in the footer, which is
    // 0.5 high.
    footer.place("HangarDoor", props::door(Width, Height))
        .glides({0, 0.3f - Height, 0})
        .decorate(glyphs::symbol(StationSigns[Level188::SecretArea]).scaled(7), {0, Height / 2, -0.6f});

    Shape night = plate(Width, Height, 0.2f, shining(Color::hex(0x0b0818)), 0).at(0, Height / 2);
    for (int star = 0; star < 90; ++star) {
        // The star's number is its seed, so the sky comes out alike on each build. While `speckle`
        // stays between -1 and 1, the stars keep within the gateway.
        const Vec3 seed{float(star), 0, 0};
        night += glyphs::star(shining(Color::white))
                     .scaled(0.2f + 0.12f * speckle(seed, 1))
                     .at(7.5f * speckle(seed, 2), 9 + 8.5f * speckle(seed, 3), -0.3f);
    }
    scene.place("Bleckness", night, front.moved(0, 0, 12));
    scene.via("camSSEnd", front.moved(0, View::EyeHeight, 6));
    porch.zoomArea("zoomSSTemple1", front.moved(0, Height / 2, -1), {Width, Height, 1});
}

} // namespace

void buildSecretIsland(Scene& scene, const Spot& dock) {
    const auto at = [&](float x, float y, float z) { return dock.moved(x, y, z).position; };
    const auto way = [&](std::string_view zoom, std::initializer_list<Vec2> points) {
        int index = 0;
        for (Vec2 point : points) scene.via(zoom, index++, dock.moved(point.x, View::EyeHeight, point.y));
    };
    scene.decorate(landforms::mesa(158, 50, 9), dock.moved(0, 0, 140));
    // The tall plants leave a lane 92 wide, enough for the monuments and both branches of the
    // track; low growth comes as close as 13 to the axis.
    plant(scene, dock, {nature::standingStone(1), nature::crystalPile(2), nature::poplar(3), nature::boulders(4)},
          {{0, 140}, 150, 92, 70, 5});
    plant(scene, dock, {nature::grass(1, Moss), nature::pebble(2), nature::flowers(3)}, {{0, 140}, 140, 26, 420, 6});
    // The right branch round the monuments. Its mirror image is the left one, and both lie 0.03
    // higher than the straight tracks, which they overlap at the ends, so that the surfaces do not
    // flicker.
    const Shape fork = track({{0, 78}, {22, 102}, {38, 150}, {24, 180}, {0, 192}});
    scene.place("BezierCurve",
                track({{0, 12}, {0, 80}}) + fork.withMirror().at(0, 0.03f) + track({{0, 190}, {0, HangarZ}}), dock);

    const Spot laser = dock.moved(0, 0, LaserZ);
    scene.decorate(buildings::roundPaving(13), laser);
    buildMonuments(scene, laser);

    way("zoomSS1", {{0, 14}, {2, 26}, {2, 38}, {0, 48}});
    View& forecourt = scene.view("camSS1", at(0, 0, 56), at(0, 22, LaserZ + MonumentDistance));
    buildLaser(scene, laser);
    forecourt.zoomArea("zoomSSLaser", laser.moved(0, 6, -4), {10, 13, 2});
    forecourt.zoom("zoomSSLeft", at(-16, 0, 98));
    forecourt.zoom("zoomSSRight", at(16, 0, 98));
    // These points follow the branches of the fork and so lead the camera round the outer
    // monuments, not through them.
    way("zoomSSLeft", {{-22, 102}, {-38, 150}, {-24, 178}});
    way("zoomSSRight", {{22, 102}, {38, 150}, {24, 178}});

    View& avenue = scene.view("camSSTemplePath", at(0, 0, 172), at(0, 20, HangarZ));
    way("zoomSSTemple0", {{0, 180}, {0, 188}, {0, 196}, {0, 204}});
    View& porch = scene.view("camSSTemple0", at(0, 0, HangarZ - 42), at(0, 21, HangarZ));
    avenue.zoom("zoomSSTemple0");
    for (float z : {200, 222}) scene.decorate(nature::lanternPlant(int(z)).at(14, 0).withMirror(), dock.moved(0, 0, z));
    buildHangar(scene, dock.moved(0, 0, HangarZ), porch);
}

} // namespace tolvane::scene188
