#include "levels/episode4/131/Scene131.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"

// The lifts' panels: nine tiles of granite on nine places, each tile showing a number of gold pips, that trade places
// two at a time like the mazes' plates. A lift goes up once the tiles on the places that its code names show that
// code's numbers, and a plaque in it shows them: the code's places as pips, the others bare.
namespace tolvane::falls131 {

using namespace solids;
using namespace episode4;
using L = Level131;

namespace {

constexpr float TileSize = 1.2f, TilePitch = 1.6f;
/// The pitch of tiles for which a number's pips are drawn.
constexpr float NumberPitch = 2.2f;

std::string tileName(L::LiftName lift, int k) {
    switch (lift) {
    case L::LiftB: return numbered("BelevatorButton", k, 2);
    case L::LiftD: return numbered("DelevatorButton", k);
    case L::LiftF: return numbered("FelevatorButton", k);
    }
    return {};
}

} // namespace

Shape number(int count, Paint paint) {
    // None is a ring, so that a tile of none is not taken for a tile worn blank.
    if (count == 0) return rim(polygon(16, 0.42f), 0.12f, 0.08f, paint);
    return glyphs::pips(count, paint).scaled(0.9f);
}

Shape codeFigure(std::span<const int> wanted, float pitch) {
    Shape figure = plate(rectangle(3 * pitch + 0.5f, 3 * pitch + 0.5f), 0.1f, theme().panel, 0.05f);
    for (int place = 0; place < 9; ++place) {
        const Vec2 cell = gridCell(place, 3, 3, {pitch, pitch});
        figure += rim(rectangle(pitch - 0.2f, pitch - 0.2f), 0.08f, 0.12f, theme().trim.shaded(1.8f))
                      .at(cell.x, cell.y, -0.05f);
        const int value = wanted[std::size_t(place)];
        if (value >= 0) figure += number(value, Gold).scaled(pitch / NumberPitch).at(cell.x, cell.y, -0.12f);
    }
    return figure;
}

void layLiftPanel(L::LiftName lift, Prop& panel, View& close) {
    const L::Lift& l = L::lifts[lift];
    panel.decorate(box({3 * TilePitch + 1, 3 * TilePitch + 1, 0.5f}, theme().panel, 0.05f).at(0, 0, 0.25f) +
                   rim(rectangle(3 * TilePitch + 1.6f, 3 * TilePitch + 1.6f), 0.4f, 0.7f, theme().trim));
    for (int k = 0; k < 9; ++k) {
        const Vec2 cell = gridCell(k, 3, 3, {TilePitch, TilePitch});
        // A thin tile, its number laid flat in its face, as the maze's plates are: the partner of an exchange across
        // the panel is lifted by less than a sixth as it clears the tile beside its new place.
        const float numberScale = TilePitch / NumberPitch;
        const Shape tile = box({TileSize, TileSize, 0.05f}, theme().stone.shaded(1.05f), 0.01f).at(0, 0, 0.025f) +
                           rim(rectangle(TileSize, TileSize), 0.09f, 0.04f, Accent) +
                           number(l.values[std::size_t(k)], theme().trim).scaled({numberScale, numberScale, 0.35f});
        panel.place(tileName(lift, k), touchable(tile, 0.05f), Spot(cell.x, cell.y, -0.25f)).from(close).touchShape();
    }
}

} // namespace tolvane::falls131
