#include "levels/episode5/159/Scene159.h"

#include "scenery/Accent.h"
#include "scenery/Reveal.h"

#include <algorithm>
#include <string>

namespace tolvane::scene159 {
namespace {

using L = Level159;

/// The cliffs rise in three ledges, each this much above and behind the last; an elevator climbs each rise.
constexpr float Rise = 24, Step = 30;

Spot ledge(int level) {
    return Spot(CliffFoot).facing(south).moved(0, Rise * float(level), Step * float(level));
}

/// A count in brass dots, large enough to read across the grid: in a row over a column, or in a column beside a row.
Shape count(int dots, bool upright) {
    Shape marks;
    for (int d = 0; d < dots; ++d) {
        const float at = 0.55f * (float(d) - float(dots - 1) / 2);
        marks += disc(0.2f, 0.05f, Brass, 12).at(upright ? 0 : at, upright ? at : 0, 0);
    }
    return marks;
}

/// A counting grid: the cells, and beside each column and each row as many brass dots as it must hold lit.
void buildCliffGrid(Scene& scene, View& from, int number, const Spot& at, std::span<const int> columns,
                    std::span<const int> rows, const ElementList& cells) {
    const std::string id = "C" + std::to_string(number);
    const int n = int(columns.size());
    Prop& stone = scene.place("PuzzleSlab" + id, block({12, 12, 1.4f}, Sandstone), at);
    stone.untouchable();
    // The second slab stands alone; the first's and the third's carry their grids, cranks and locks.
    Place& holder = number == 2 ? static_cast<Place&>(scene) : static_cast<Place&>(stone);
    const auto onStone = [&](const Spot& spot) { return number == 2 ? stone.world(spot) : spot; };
    Prop& frame = holder.place(id + "Frame", props::panel({2.2f * float(n) + 3, 2.2f * float(n) + 3}),
                               onStone(Spot(0, 7.2f, -0.8f)));
    frame.untouchable();
    View& close = stone.closeUp("cam" + id, {13.5f, 12}, Spot(0.9f, 6, 0));
    from.zoom("zoom" + id, at.moved(0, 0.3f, -4).position);
    constexpr float Pitch = 2.2f;
    const float half = float(n - 1) / 2;
    for (int g = 0; g < n * n; ++g) {
        const Vec3 cell{Pitch * (float(g % n) - half) - 0.6f, Pitch * (half - float(g / n)) - 0.6f, -0.1f};
        frame.place(numbered(id + "Highlight", g, n == 4 ? 2 : 1), lens(0.8f), Spot(cell))
            .from(close)
            .touch({2, 2, 0.6f});
        glowsWhen(frame, numbered(id + "Lit", g, 2), 0.75f, Spot(cell).moved(0, 0, -0.25f), litAt(cells, g));
    }
    // The counts: dots over each column, and to the right of each row.
    for (int k = 0; k < n; ++k) {
        frame.decorate(count(columns[std::size_t(k)], false),
                       {Pitch * (float(k) - half) - 0.6f, Pitch * (half + 0.8f) - 0.6f, -0.06f});
        frame.decorate(count(rows[std::size_t(k)], true),
                       {Pitch * (half + 0.8f) - 0.6f, Pitch * (half - float(k)) - 0.6f, -0.06f});
    }
    const std::string handle = "Handle" + id + "Pickup";
    holder
        .place(handle, rod({0, 0, 0}, {0, 2.4f, 0}, 0.25f, Brass, 8) + block({1.2f, 0.5f, 0.5f}, SeaGreen).at(0, 2.4f),
               onStone(Spot(3.9f, 0.9f, -0.9f).rolled(80)))
        .from(close)
        .touch(0.3f)
        .item(L::itemKinds[number == 1   ? L::Items::HandleC1
                           : number == 2 ? L::Items::HandleC2
                                         : L::Items::HandleC3]);
    holder.place("handle" + id + "Lock", block({3.4f, 2.4f, 0.4f}, Brass), onStone(Spot(3.9f, -0.3f, -1.2f)))
        .glides({0, -2.8f, 0})
        .untouchable();
}

/// An elevator at the foot of a rise: its platform, the pump in its frame and the reset, and the view on it.
View& buildElevator(Scene& scene, View& from, int number, const Spot& at) {
    const std::string id = std::to_string(number);
    Prop& base = scene.place("elevatorC" + id + "Base", block({10, 0.6f, 10}, Sandstone.shaded(0.8f)), at);
    base.untouchable();
    scene.decorate(prism(4, 0.6f, Rise + 6, theme().wood).at(5.4f, 0, 5.4f).withMirror() +
                       prism(4, 0.6f, Rise + 6, theme().wood).at(5.4f, 0, -5.4f).withMirror(),
                   at);
    Prop& car =
        base.place("elevatorC" + id, plate(rectangle(9, 9), 0.6f, theme().wood, 0.05f).laidFlat(), Spot(0, 0.6f, 0));
    car.glides({0, Rise, 0}).untouchable();
    View& ride =
        scene.view("camCliffElevator" + id, car.world(Spot(0, 0, -8)).position, car.world(Spot(0, 5, 4)).position);
    from.zoomArea("zoomCliffElevator" + id, at.moved(0, 4, 0), {9, 8, 9});
    Prop& frame = car.place("elevatorC" + id + "Frame", props::panel({4, 6}), Spot(0, 4, 0));
    frame.from(ride).touchShape();
    frame
        .place("elevatorC" + id + "Reset", props::button(0.5f, glyphs::arrow(Shell).rolled(180).scaled(0.5f)),
               Spot(0, -3.9f, -0.2f))
        .from(ride);
    const float travel = frame.fingerTravel(0.7f, Spot(-0.6f, 1.6f, -0.3f), Vec3::down);
    frame.decorate(props::groove({0, -travel}, 2), {-0.6f, 1.6f, -0.1f});
    frame.place("handleC" + id + "Placed", props::handle({0, -travel}, {1.4f, 0.7f}), Spot(-0.6f, 1.6f, -0.3f))
        .slides({0, -travel, 0})
        .from(ride);
    return ride;
}

} // namespace

void buildCliffs(Scene& scene) {
    const Spot foot = ledge(0);
    scene.decorate(taperedBlock({70, 4, 40}, 0.9f, Sandstone, 0.3f), foot.moved(0, -3.6f, 0));
    for (int level = 1; level <= 3; ++level)
        scene.decorate(cliff(70, Rise * float(level) + 4, Step, level),
                       ledge(level).moved(0, -Rise * float(level) - 4.4f, 4));
    View& cliffs = scene.view("camCliffs", foot.moved(0, 0, -14).position, foot.moved(0, 8, 12).position);
    View* at = &cliffs;
    const ElementList* cells[] = {&L::C1HighlightList, &L::C2HighlightList, &L::C3HighlightList};
    const std::span<const int> columns[] = {L::C1PuzzleCorrectCol, L::C2PuzzleCorrectCol, L::C3PuzzleCorrectCol};
    const std::span<const int> rows[] = {L::C1PuzzleCorrectRow, L::C2PuzzleCorrectRow, L::C3PuzzleCorrectRow};
    for (int level = 0; level < 3; ++level) {
        const Spot here = ledge(level);
        const Vec3 eye = here.moved(0, 0, -14).position;
        buildCliffGrid(scene, *at, level + 1, here.moved(-5, 0, 8).seenFrom(eye), columns[level], rows[level],
                       *cells[level]);
        View& ride = buildElevator(scene, *at, level + 1, here.moved(12, 0, 6));
        const Spot top = ledge(level + 1);
        View& next =
            scene.view(numbered("camCliffLvl", level + 1), top.moved(0, 0, -14).position, top.moved(0, 8, 12).position);
        ride.zoom(numbered("zoomCliffLvl", level + 1), top.moved(6, 0.3f, -10).position);
        at = &next;
    }
    scene.via("viaCliff1", ledge(3).moved(8, View::EyeHeight, -16).position, ledge(3).moved(0, 6, 10).position);
    // The top: a white crystal grown out of the rock, the portal's key on a stone, and the pad home.
    const Spot top = ledge(3);
    View& crystalView = scene.view("camCrystalWhite", top.moved(-10, 0, 0).position, top.moved(-16, 4, 10).position);
    at->zoom("zoomCrystalWhite", top.moved(-6, 0.3f, 7).position);
    scene.decorate(prism(6, 1.4f, 5, shining(Shell)) + cone(6, 1.4f, 0, 1.8f, shining(Shell)).at(0, 5) +
                       prism(6, 0.8f, 3, shining(Shell)).at(1.8f, 0, 0.6f),
                   top.moved(-16, 0, 10));
    View& end = scene.view("camCliffsEnd", top.moved(8, 0, 2).position, top.moved(10, 3, 14).position);
    at->zoom("zoomCliffsEnd", top.moved(5, 0.3f, 5).position);
    scene.decorate(block({4, 2.4f, 3}, Sandstone), top.moved(10, 0, 14));
    scene.place("PortalKeyPickup", props::portalKey(), top.moved(10, 2.6f, 14).tilted(-60))
        .from(end)
        .item(L::itemKinds[L::Items::PortalKey]);
    padMark(scene, "zoomCliffReturn", top.moved(0, 0.5f, 11).tilted(90), 2.2f).from(*at).touch({5, 5, 1});
    (void)crystalView;
}

} // namespace tolvane::scene159
