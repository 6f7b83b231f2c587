#include "levels/episode5/159/Scene159.h"

#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"

#include <algorithm>
#include <string>

// The crossing of the eighth morning. A beach path runs past three panels of lines to a stone door; behind it stand a
// pavilion with the laser, its cone of shields and its control panel, and the teleport's deck. The deck's pads lead to
// the portal's island, to the cliffs with their elevators, to the houses on stilts over the drawbridge and to the
// ferry landing, and one more, once a beam lights the cone's last receiver, to a sandbar with the third page.
namespace tolvane {
namespace scene159 {

/// A bright, breezy morning of the eighth day: high thin clouds racing from the east, a clear cool blue, the sun still
/// low on the walker's left; the wind lifts white caps off the reef.
constexpr Theme breezyMorning = [] {
    Theme colors = lagoonAt({.zenith = Color::hex(0x2f7fd8),
                             .horizon = Color::hex(0xcfeaf6),
                             .sun = {1.14f, 1.06f, 0.94f},
                             .skyLight = {0.56f, 0.66f, 0.8f},
                             .groundLight = {0.62f, 0.6f, 0.56f},
                             .sunDirection = {0.7f, 0.42f, 0.58f},
                             .fogDensity = 0.0012f,
                             .clouds = 0.55f});
    return colors;
}();

const Theme& theme159() {
    return breezyMorning;
}

Shape lens(float radius) {
    return disc(radius, 0.2f, theme().panel, 16) + ring(radius, radius * 1.3f, 0.25f, Brass, 16);
}

std::function<bool()> litAt(const ElementList& list, int index, float from) {
    return
        [&list, index, from] { return std::size_t(index) < list.size() && list[std::size_t(index)]->current > from; };
}

void glowsWhen(Place& on, std::string_view name, float radius, const Spot& at, std::function<bool()> lit, Color color) {
    showWhile(on.attach(name, disc(radius, 0.1f, glow(color, 2), 16), at), std::move(lit));
}

void slab(Scene& scene, std::string_view name, Vec3 size, const Spot& at) {
    scene.decorate(taperedBlock({size.x + 2, 1.2f, size.z + 3}, 0.9f, Coral, 0.3f), at.moved(0, 0, 0.4f));
    if (name.empty())
        scene.decorate(block(size, Sandstone), at.moved(0, 1.2f, 0));
    else
        scene.place(name, block(size, Sandstone), at.moved(0, 1.2f, 0)).untouchable();
}

Prop& padMark(Place& on, std::string_view name, const Spot& at, float radius) {
    return on.place(name, disc(radius, 0.3f, Accent, 24) + ring(radius, radius + 0.5f, 0.35f, Brass, 24), at);
}

namespace {

using L = Level159;

constexpr float StartZ = 92, FirstZ = 62, SecondZ = 36, DoorZ = 10;

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -10}, 170, 159);
    land.pad(ahead(0, 0, 40), 40, 120).pad(ahead(0, 0, -34), 90, 60);
    land.chasm({ahead(-200, Water - 8, -90), ahead(0, Water - 8, -90), ahead(200, Water - 8, -92)}, 24);
    // The far areas that the teleport reaches stand on level ground of their own, and the ferries cross open water
    // between their islands.
    land.pad(PortalIsle + Vec3{0, 0, -10}, 40).pad(CliffFoot, 50).pad(HouseIsle + Vec3{0, 0, -22}, 62).pad(Sandbar, 30);
    for (int island = 0; island < 4; ++island) {
        const float z = Landing.z - 70 * float(island);
        land.pad({Landing.x, 0, z - 16}, 24);
        if (island < 3) land.chasm({{Landing.x - 80, Water - 8, z - 53}, {Landing.x + 80, Water - 8, z - 53}}, 20);
    }
    scene.decorate(episode5::dress(land, 22));
    scene.place("Water", landforms::water(2400, 2400), onWay(0, Water, 0)).untouchable();
    episode5::sky(scene, south, Water, 159);
    // White caps off the reef, whipped up by the breeze.
    scene.emit(spray(120), onWay(0, Water + 1, -110));
    scene.emit(spray(60), onWay(-60, Water + 1, 60));
    scene.place("Plane", plate(14, 40, 0.1f, theme().path, 0.02f).laidFlat(), onWay(0, 0.03f, StartZ - 14))
        .untouchable();
    scene.place("Circle", plate(polygon(24, 10), 0.1f, theme().path, 0.02f).laidFlat(), onWay(0, 0.04f, SecondZ))
        .untouchable();
    scene.place("BGCliff1", cliff(160, 50, 30, 3), onWay(-150, Water, -220).yawed(20)).untouchable();
    scene.place("BGCliff2", cliff(130, 40, 30, 4), onWay(160, Water, -200).yawed(-30)).untouchable();
    scene.place("BGCliff3", cliff(110, 46, 30, 5), onWay(-120, Water, -210).yawed(100)).untouchable();
    for (int i = 1; i <= 3; ++i) {
        const Spot at = i == 1 ? onWay(-12, 0, StartZ - 8) : i == 2 ? onWay(13, 0, FirstZ + 4) : onWay(-11, 0, 18);
        Prop& trunk = scene.place(numbered("palm1_", i), palm(i + 2), at.yawed(70 * float(i)));
        trunk.untouchable();
        trunk.place(numbered("palmleaves1_", i), {}, {0, 27, 0}).untouchable();
    }
    scene.place("leaves1", shrub(3), onWay(9, 0, StartZ - 2)).untouchable();
    scene.place("leaves2", shrub(5), onWay(-9, 0, SecondZ - 8)).untouchable();
    scene.place("grass1", shrub(7), onWay(8, 0, 46)).untouchable();
    scene.place("grass2", shrub(9), onWay(-7, 0, 74)).untouchable();
    for (int i = 1; i <= 3; ++i)
        scene.place(numbered("rockLime", i), seaRock(i, 1.6f), onWay(-26 + 24 * float(i - 1), Water, -92))
            .untouchable();
    for (int i = 1; i <= 5; ++i)
        scene
            .place(numbered("sandRock", i), seaRock(10 + i, 0.6f), onWay(i % 2 ? 22.0f : -22.0f, 0, 84 - 14 * float(i)))
            .untouchable();
    for (int i = 1; i <= 3; ++i)
        scene.place(numbered("starFish", i), shellMark(1.2f, Coral).laidFlat(), onWay(-4 + 4 * float(i), 0.1f, 78))
            .untouchable();
    for (const auto& [name, x, z] : {std::tuple{"barrel11", 10.0f, 70.0f},
                                     {"barrel12", 12.5f, 67.0f},
                                     {"barrel13", -10.0f, 42.0f},
                                     {"barrel14", -12.0f, 45.0f}})
        props::barrel(scene, name, onWay(x, 0, z)).untouchable();
    ambience::birds(scene, onWay(0, 60, -20), 30, Shell);
    scene.place("Empty", {}, onWay(0, 0, 0)).untouchable();
    scene.place("Cube", {}, onWay(0, 0, 0)).untouchable();
    scene.place("Post", mooring(5), onWay(6, 0, StartZ - 18)).untouchable();
    scene.place("PuzzleSlab", {}, onWay(0, 0, 0)).untouchable();
}

/// A panel of lines: fifteen buttons in five rows of three, and a line of light between each pair of neighbours,
/// straight or across. Beside it, carved in its stone, the lines that must shine.
void buildLinePanel(Scene& scene, View& from, int number, const Spot& at, const L::Lines& lines,
                    std::span<const int> correct) {
    const std::string id = "A" + std::to_string(number);
    slab(scene, "", {14, 13, 1.4f}, at);
    Prop& frame = scene.place(id + "Frame", props::panel({7, 10.4f}), at.moved(-3, 8.4f, -0.8f));
    frame.untouchable();
    View& close = frame.closeUp("cam" + id, {14.5f, 11.5f}, Spot(3, -0.4f, 0));
    from.zoom("zoom" + id, at.moved(0, 0.3f, -4).position);
    constexpr float Pitch = 2.2f;
    const auto buttonAt = [](int b) { return Vec3{Pitch * float(b % 3 - 1), Pitch * (2 - float(b / 3)), -0.1f}; };
    for (int b = 0; b < 15; ++b) {
        frame.decorate(props::buttonFrame(0.55f), buttonAt(b));
        Prop& button = frame.place(numbered(id + "Button", b, 2), props::button(0.55f), Spot(buttonAt(b))).from(close);
        // A solved panel takes no more presses.
        accentSpentWhen(button, [number] {
            return LevelBase::wasStamped(number == 1 ? L::A1Highlight : number == 2 ? L::A2Highlight : L::A3Highlight);
        });
    }
    // The lines: glowing bars from button to button, shown while the logic lights them.
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Vec3 a = buttonAt(lines[l][0]), b = buttonAt(lines[l][1]);
        frame.place(numbered(id + "Laser", int(l), 2), rod(a, b, 0.16f, glow(Shallows, 1.6f), 6).at(0, 0, -0.05f))
            .untouchable()
            .castsNoShadow();
    }
    // The figure of the lines to light, on a plaque to the right of the buttons.
    Shape figure = plate(rectangle(6, 8.6f), 0.1f, theme().panel, 0.05f);
    constexpr float Small = 1.5f;
    const auto dotAt = [](int b) { return Vec3{Small * float(b % 3 - 1), Small * (2 - float(b / 3)), -0.08f}; };
    for (int b = 0; b < 15; ++b) figure += disc(0.22f, 0.05f, Shell, 10).at(dotAt(b));
    for (const int row : correct)
        figure += rod(dotAt(lines[std::size_t(row)][0]), dotAt(lines[std::size_t(row)][1]), 0.1f, Brass, 6);
    scene.decorate(figure + rim(rectangle(6.4f, 9), 0.25f, 0.2f, Brass), at.moved(4.4f, 8.4f, -0.8f));
    // The panel's solved light, a lamp on its crest.
    Prop& light = scene.place(id + "Highlight", ball(0.7f, glow(Shallows, 0.4f), 1) + ring(0.7f, 1, 0.3f, Brass, 12),
                              at.moved(0, 15.4f, -0.6f));
    light.untouchable();
    glowsWhen(scene, id + "Solved", 0.9f, at.moved(0, 15.4f, -1.5f), [number] {
        const Element* h = number == 1 ? L::A1Highlight : number == 2 ? L::A2Highlight : L::A3Highlight;
        return h && h->current > 0.5f;
    });
}

View& buildPath(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 7, FirstZ - 10));
    scene.decorate(block({4, 1.4f, 3}, Sandstone), onWay(-5, 0, StartZ - 20));
    scene.place("note1", props::note(), onWay(-5, 1.5f, StartZ - 20).tilted(90)).from(start).touch(0.3f);
    View& first = scene.view("camFirst", ahead(0, 0, FirstZ + 4), ahead(-5, 6, FirstZ - 14));
    start.zoom("zoomFirst", ahead(0, 0.3f, FirstZ + 6));
    buildLinePanel(scene, first, 1, Spot(ahead(-8, 0, FirstZ - 14)).seenFrom(ahead(0, 0, FirstZ + 4)), L::A1PuzzleLines,
                   L::A1PuzzleCorrect);
    View& second = scene.view("camSecond", ahead(0, 0, SecondZ + 4), ahead(0, 6, SecondZ - 16));
    first.zoom("zoomSecond", ahead(0, 0.3f, SecondZ + 6));
    buildLinePanel(scene, second, 2, Spot(ahead(-14, 0, SecondZ - 10)).seenFrom(ahead(0, 0, SecondZ + 4)),
                   L::A2PuzzleLines, L::A2PuzzleCorrect);
    buildLinePanel(scene, second, 3, Spot(ahead(14, 0, SecondZ - 10)).seenFrom(ahead(0, 0, SecondZ + 4)),
                   L::A3PuzzleLines, L::A3PuzzleCorrect);

    // The stone door, which the three panels open.
    View& doorView = scene.view("camStoneDoor", ahead(0, 0, DoorZ + 16), ahead(0, 8, DoorZ));
    second.zoom("zoomStoneDoor", ahead(0, 0.3f, DoorZ + 14));
    scene.decorate(episode5::wall(30, 16, 3).at(-21, 0) + episode5::wall(30, 16, 3).at(21, 0), onWay(0, 0, DoorZ));
    Prop& footing = scene.place("DoorFooterBig", gateway(12, 18), onWay(0, 0, DoorZ));
    footing.untouchable();
    Prop& door = footing.place("StoneDoor", block({11.6f, 17.6f, 1.2f}, Sandstone));
    door.glides({0, -17.6f, 0}).untouchable();
    door.place("StoneDoorHint", shellMark(4, Brass), Spot(0, 9, -0.7f)).untouchable();
    View& path = scene.view("camPathway", ahead(0, 0, PathZ), ahead(0, 6, -30));
    doorView.zoom("zoomPathway", ahead(0, 0.3f, DoorZ - 2));
    // The second page lies under a heap of driftwood beside the way.
    const Spot heap = Spot(ahead(1, 0, PathZ - 17)).seenFrom(ahead(0, 0, PathZ));
    Prop& rock = scene.place("note2Rock", block({5, 0.8f, 4}, Sandstone), heap);
    rock.untouchable();
    rock.place("note2Debris", seaRock(21, 0.5f), Spot(0, 0.6f, 0)).slides({0, 0, 4.5f}).from(path).touch();
    scene.place("note2", props::note(), heap.moved(0, 1.2f, 0).tilted(90)).from(path).touch(0.3f);
    return path;
}

} // namespace
} // namespace scene159

template <>
void buildLevelScene<159>() {
    using namespace scene159;
    Scene scene(159, Level159::bindings, Level159::zooms, theme159());
    buildLand(scene);
    View& path = buildPath(scene);
    buildMachines(scene, path);
    buildPortalIsland(scene);
    buildFerries(scene);
    buildCliffs(scene);
    buildHouses(scene);
    scene.finish();
}

} // namespace tolvane
