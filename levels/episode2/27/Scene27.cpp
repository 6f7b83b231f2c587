#include "levels/episode2/27/Scene27.h"

#include "scenery/Ambience.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <algorithm>

// A ravine of the drowned forest. From the low north bank a swinging bridge reaches the middle tower, which stands on
// a stack in the gorge and climbs by an outer stair past two galleries to its roof; from each, a long deck hangs into
// the gorge until blocks set in the slots at the tower's foot swing it up to a tower of its own: west to the tower of
// handles, east to the tower of the crossbow, south to the key stone on the high south cliff. The crossbow on the east
// tower, aimed across the gorge, strikes the target in the cliff and fells the cliff's drawbridge; beyond it, the
// portal.
namespace tolvane::place27 {

using namespace solids;

Shape blockShape(float size) {
    return box({size, size, size}, theme().stone.shaded(1.2f), 0.12f) +
           episode2::waterEye().scaled(size * 0.6f).at(0, -size * 0.08f, -size / 2 - 0.03f) +
           box({size * 1.02f, size * 0.18f, size * 1.02f}, episode2::Jade, 0.04f).at(0, size * 0.28f);
}

Prop& touchedOverItsSlot(Prop& block) {
    Bounds touch = blockShape().bounds();
    touch.include(Bounds::around({0, 0, SlotTouchOut - SetBlockOut}, SlotTouch));
    return block.touch(touch.size(), touch.center());
}

Shape socketShape(float size) {
    return plate(size + 0.3f, size + 0.3f, 0.2f, theme().panel, 0.05f).at(0, 0, 0.1f) +
           rim(rectangle(size + 0.3f, size + 0.3f), 0.25f, 0.5f, theme().trim);
}

/// A band of seven squares down a dark plate, those of the figure filled; the squares stand in front of the plate.
Shape figureBand(std::span<const int> figure, float pitch) {
    Shape band = plate(pitch * 1.3f, pitch * 7.5f, 0.3f, theme().panel, 0.1f);
    for (int slot = 0; slot < 7; ++slot) {
        const float y = pitch * (3 - float(slot));
        const bool set = std::ranges::find(figure, slot) != figure.end();
        band += (set ? glyphs::square(episode2::Jade) : glyphs::hollowSquare(theme().ink.shaded(0.5f)))
                    .scaled(pitch * 0.8f)
                    .at(0, y, -0.4f);
    }
    return band;
}

Shape pairFigure(float length, int steps, int first, int second, bool upright) {
    const Vec2 way = upright ? Vec2{0, length} : Vec2{length, 0};
    const Vec2 start = way * -0.5f;
    const Color line = theme().ink.shaded(0.5f);
    Shape figure = stroke({start, start + way}, 0.2f, 0.1f, line);
    for (int k = 0; k <= steps; ++k) {
        const Vec2 tick = start + way * (float(k) / float(steps));
        figure += disc(0.16f, 0.1f, line, 8).laidFlat().tilted(-90).at(tick.x, tick.y, -0.05f);
    }
    const Vec2 a = start + way * (float(first) / float(steps));
    const Vec2 b = start + way * (1 - float(second) / float(steps));
    figure += glyphs::square(episode2::Jade).scaled(0.75f).at(a.x, a.y, -0.15f);
    figure += glyphs::diamond(episode2::Bronze).scaled(0.85f).at(b.x, b.y, -0.15f);
    return figure;
}

Shape ringFigure(float radius, int steps, std::span<const int> stops) {
    const Color line = theme().ink.shaded(0.5f);
    Shape figure = ring(radius - 0.1f, radius + 0.1f, 0.1f, line, 36);
    for (int k = 0; k < steps; ++k) {
        const Vec2 at = onCircle(radius, 360.0f * float(k) / float(steps));
        const bool set = std::ranges::find(stops, k) != stops.end();
        figure +=
            (set ? glyphs::dot(episode2::Jade).scaled(0.9f) : glyphs::dot(line).scaled(0.3f)).at(at.x, at.y, -0.1f);
    }
    return figure + glyphs::triangle(line).rolled(180).scaled(0.45f).at(0, radius + 0.8f, -0.1f);
}

namespace {

// The land ----------------------------------------------------------------------------------------------------------

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 90}, 230, 27);
    land.chasm({{-700, Water, 0}, {-100, Water, 0}, {100, Water, 0}, {700, Water, 0}}, NorthEdge - SouthEdge);
    land.pad({0, 0, LandingZ}, 80, 44).pad({StartX, 0, StartZ - 2}, 14);
    // The forest's old road comes out of the trees through a lone gateway and runs across the landing to the gorge.
    land.path({{-70, 0, 200}, {-58, 0, 132}, {-46, 0, 96}, {-24, 0, 72}, {0, 0, NorthEdge + 2}});
    scene.decorate(episode2::dress(land, 50));
    scene.decorate(landforms::water(1400, 220), Spot(0, Water + 6, -40));
    // The south cliff, a wall of basalt as high as the middle tower, and the plateau behind it.
    for (int k = -5; k <= 5; ++k)
        scene.decorate(landforms::cliff(72, 96, 40 + k, theme().ground),
                       Spot(float(k) * 66, Water - 8, SouthEdge + 2).facing(south));
    scene.decorate(box({760, 3, 260}, theme().ground, 0.6f), Spot(0, Cliff - 1.6f, SouthEdge - 131));
    // Under the plateau's lip a band of rock comes down to the cliff's columns, so that no gap shows beneath it.
    scene.decorate(box({760, 16, 258}, theme().rock, 0.6f), Spot(0, Cliff - 10, SouthEdge - 130.6f));
    scene.decorate(episode2::vines(36, 30, 6).at(-44, Cliff, SouthEdge - 0.5f) +
                   episode2::vines(28, 22, 7).at(40, Cliff, SouthEdge - 0.5f) +
                   episode2::waterfall(9, Cliff - Water - 4).at(-140, Cliff, SouthEdge - 1) +
                   episode2::waterfall(6, Cliff - Water - 4).at(150, Cliff, SouthEdge - 1));
    for (float x : {-170.0f, -120.0f, 130.0f, 175.0f})
        scene.decorate(episode2::canopyTree(int(x)).scaled(1.2f), Spot(x, Cliff, SouthEdge - 40));
    episode2::sky(scene, south, 27);
    scene.emit(episode2::mist({220, 8, 70}), Spot(0, Water + 10, 0));
    scene.emit(effects::motes({90, 24, 130}, Color::hex(0xfff0c0)), Spot(0, 24, 10));
    ambience::birds(scene, Spot(0, 120, -60), 70, theme().trim);
}

} // namespace
} // namespace tolvane::place27

namespace tolvane {

template <>
void buildLevelScene<27>() {
    using namespace place27;
    Scene scene(27, Level27::bindings, Level27::zooms, episode2::jungle);
    buildLand(scene);
    const Heads heads = buildMiddleTower(scene, buildNorthBank(scene));
    buildTowerOfHandles(scene, heads.west);
    buildTowerOfTheCrossbow(scene, heads.east);
    buildKeyStone(scene, heads.south);
    buildCourt(scene);
    scene.finish();
}

} // namespace tolvane
