#include "levels/episode4/122/Level122.h"
#include "levels/episode4/122/Scene122.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The garden's gate and its court: the great stone flower on its plinth, whose heart keeps the portal's key until a
// leaf key lies in each of its two leaves, and the two crossings of the way beyond.
namespace tolvane::garden122 {

using namespace solids;
using namespace episode4;
using L = Level122;

namespace {

constexpr float Water = Layout::Water, StartZ = Layout::StartZ, FlowerZ = Layout::FlowerZ;
constexpr float Cross1Z = Layout::Cross1Z, Cross2Z = Layout::Cross2Z;
/// The flower stands left of the way, its face turned to the gate.
constexpr float FlowerX = -8;
/// Its face: where the heart lies, and how far the two leaves stand to either side of it.
constexpr float FaceY = 6.5f, LeafX = 3.7f;
constexpr float LeafSize = 2.1f;

/// The stone of the flower: a block of granite on a plinth, its face sunk round a wreath of bronze petals.
Shape flowerStone() {
    Shape shape = capped(block({14, 1.2f, 6}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f) +
                  block({11, 11, 3}, theme().stone).at(0, 1.2f) + roof(13.5f, 5, 2.2f).at(0, 12.4f);
    shape += box({11.4f, 0.5f, 3.4f}, theme().trim, 0.05f).at(0, 12.2f);
    // The sunk face, framed in dark timber.
    shape += plate(10, 9, 0.2f, theme().panel, 0.05f).at(0, FaceY, -1.45f);
    for (const float x : {-5.1f, 5.1f}) shape += box({0.4f, 9.4f, 0.4f}, theme().trim, 0.05f).at(x, FaceY, -1.5f);
    for (const float y : {FaceY - 4.6f, FaceY + 4.6f})
        shape += box({10.6f, 0.4f, 0.4f}, theme().trim, 0.05f).at(0, y, -1.5f);
    // Eight bronze petals round the heart: the flower that the two leaves hold up.
    for (int i = 0; i < 8; ++i) {
        const Vec2 at = polar(2.2f, 45 * float(i));
        shape += leafMark(1.1f, shining(Bronze)).rolled(-45 * float(i)).at(at.x, FaceY + at.y, -1.6f);
    }
    // Under each leaf's socket, the stem that joins it to the heart.
    for (const float side : {-1.0f, 1.0f})
        shape += stroke({{side * 1.6f, FaceY - 1.4f}, {side * LeafX, FaceY - 2.6f}, {side * LeafX, FaceY - 1.6f}},
                        0.25f, 0.06f, shining(Bronze))
                     .at(0, 0, -1.55f);
    return shape;
}

} // namespace

Outline leafOutline(float size) {
    // The builders' leaf of five lobes, as `leafMark` draws it, closed round its stem.
    Outline outline;
    constexpr float lobes[] = {0.62f, 0.85f, 1, 0.85f, 0.62f};
    for (int i = 0; i < 5; ++i) {
        const float angle = -100 + 50 * float(i);
        outline.push_back(polar(0.26f * size, angle - 25));
        outline.push_back(polar(lobes[i] * 0.5f * size, angle));
    }
    outline.push_back(polar(0.26f * size, 155));
    outline.push_back({0, -0.5f * size});
    outline.push_back(polar(0.26f * size, -155));
    return outline;
}

Theme stormLight() {
    return islesUnder({.zenith = Color::hex(0x3c4058),
                       .horizon = Color::hex(0xe2a964),
                       .sun = {1.0f, 0.74f, 0.46f},
                       .skyLight = {0.44f, 0.44f, 0.54f},
                       .groundLight = {0.5f, 0.4f, 0.3f},
                       .sunDirection = {0.66f, 0.34f, -0.67f},
                       .fogDensity = 0.0036f,
                       .clouds = 0.85f});
}

void buildLand(Scene& scene) {
    Terrain land = ground({0, -20}, 220, 122);
    land.pad(ahead(0, 0, StartZ - 8), 50, 40)
        .pad(ahead(0, 0, Cross1Z), 40, 20)
        .pad(ahead(0, 0, Cross2Z), 40, 20)
        .pad(ahead(0, 0, Layout::Cross3Z - 10), 50, 40)
        .pad(ahead(0, 0, Layout::Cross3Z - 60), 60, 60)
        .path({ahead(0, 0, StartZ + 16), ahead(0, 0, Cross2Z - 110)})
        .path({ahead(0, 0, Cross1Z), ahead(Layout::BoardsX + 44, 0, Cross1Z)})
        .pad(ahead(Layout::BoardsX + 56, 0, Cross1Z), 60, 70)
        .path({ahead(0, 0, Cross2Z), ahead(Layout::PoolX, 0, Cross2Z)})
        .pad(ahead(Layout::PoolMiddleX, 0, Cross2Z), Layout::PoolLength + 30, Layout::PoolWidth + 40);
    land.pit(ahead(Layout::PoolMiddleX, -Layout::PoolDepth - 1, Cross2Z), Layout::PoolLength + 4, Layout::PoolWidth + 4,
             2);
    scene.decorate(dress(land, 30));
    scene.place("Plane", landforms::water(1600, 1600), onWay(0, Water, 0)).untouchable();
    for (const Vec3 patch : {ahead(0, 0, StartZ - 6), ahead(-8, 0, Cross1Z + 6), ahead(8, 0, Cross2Z + 4)})
        scene.decorate(leafLitter(16, 60, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    sky(scene, south, Water - 1, 122);
    scene.emit(fallingLeaves(60), onWay(0, 30, Cross1Z));
    scene.emit(fallingLeaves(50, Gold), onWay(0, 30, StartZ));
    ambience::birds(scene, onWay(0, 80, Cross2Z - 80), 30, theme().ink);
}

View& buildCourt(Scene& scene) {
    View& start = scene.view("camMain", ahead(3, 0, StartZ + 10), ahead(-3, 7, FlowerZ - 20));
    // The garden's gate behind the start, and its wall running off to either side.
    scene.decorate(gateway(14, 18) + (wall(40, 9, 3).at(28, 0)).withMirror(), onWay(0, 0, StartZ + 20).yawed(180));
    scene.decorate(lantern(7), onWay(8, 0, StartZ - 4));
    scene.decorate(maple(3, 0.8f), onWay(22, 0, StartZ - 8));
    scene.decorate(maple(5, 0.7f), onWay(-26, 0, StartZ + 2));
    scene.decorate(mapleShrub(2), onWay(-20, 0, FlowerZ - 2));

    const Spot at = onWay(FlowerX, 0, FlowerZ).yawed(-24);
    Prop& stone = scene.place("Cube", flowerStone(), at);
    stone.untouchable();
    View& close = stone.closeUp("camBigFlower", {12, 11}, Spot(0, FaceY, -1.5f));
    start.zoom("zoomBigFlower");

    // The heart is a round stone carved as a closed bud, with the portal's key held in the niche behind it; once both
    // leaves are in, it turns round on its stem and brings the key out to the front.
    const Spot heart = Spot(0, FaceY, -1.6f);
    stone.decorate(plate(rectangle(3.4f, 3.4f, 0.6f), 0.1f, theme().trim.shaded(0.6f), 0.05f),
                   heart.moved(0, 0, 0.05f));
    Prop& petal = scene.place("mainPuzzlePetal",
                              disc(1.9f, 0.5f, theme().stone.shaded(1.05f), 24) +
                                  leafMark(2.2f, theme().stone.shaded(0.8f)).at(0, 0, -0.5f),
                              stone.world(heart));
    petal.swings(180, Vec3::up).untouchable();
    petal.place("portalKeyPickup", props::portalKey(), Spot(0, 0, 0.7f))
        .from(close)
        // By its own shape alone: a box round it would reach over the leaves' sockets.
        .untouchable()
        .touchShape()
        .item(L::itemKinds[L::Items::PortalKey]);

    // The two leaves, one either side of the heart: each a sunk leaf of the builders' shape into which either leaf key
    // fits.
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const Spot leaf = stone.world(Spot(side * LeafX, FaceY, -1.6f).rolled(side * 20));
        Prop& socket = scene.place(numbered("keyLeafTarget", i), props::socket(leafOutline(LeafSize)), leaf);
        socket.from(close).touchShape();
        Prop& placed =
            scene.place(numbered("keyLeafPlaced", i), props::key(leafOutline(LeafSize)).shape, leaf.moved(0, 0, -0.2f));
        placed.untouchable();
        accentSpentOnceShown(socket, placed);
    }

    props::potWithFind(scene, "Pot41", onWay(7, 0, StartZ - 14)).from(start);
    Prop& note1 = scene["note1"];
    // Folded small in the pot's foot, clear of the wall as it flies off.
    note1.decorate(props::note().shape.scaled(0.6f));
    note1.from(start).touchShape();
    return start;
}

void buildTemple(Scene& scene) {
    // The temple that the garden belongs to, east of the court behind a low wall, and its roof.
    const Spot at = onWay(-34, 0, FlowerZ - 6).yawed(-70);
    scene.place("ground", capped(block({46, 1.4f, 34}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f), at)
        .untouchable();
    scene.place("templeB", hall(36, 24, 18).at(0, 1.4f), at).untouchable();
    scene.place("templeBroof", roof(16, 10, 4).at(0, 20.4f), at).untouchable();
    scene.place("B2", wall(30, 4, 2).yawed(90), onWay(-16, 0, FlowerZ - 6)).untouchable();
}

void buildPots(Scene& scene) {
    const auto pot = [&](std::string_view name, std::string_view zoom, Vec3 at) {
        props::pot(scene, name, Spot(at)).from(scene.destination(zoom));
    };
    pot("Pot11", "zoomCrossPool", ahead(-54, 0, Cross2Z + 4));
    pot("Pot12", "zoomCrossPool", ahead(-57, 0, Cross2Z + 5.5f));
    pot("Pot13", "zoomHouse", ahead(-68, 0, Cross2Z + 38));
    pot("Pot21", "zoomCrossB1", ahead(38, 0, Cross1Z - 4));
    pot("Pot22", "zoomCrossB2", ahead(66, 0, Cross1Z + 4));
    pot("Pot30", "zoomCrossGarden", ahead(100, 0, Cross1Z + 5.5f));
    pot("Pot31", "zoomCrossGarden", ahead(99, 0, Cross1Z - 5.5f));
    pot("Pot33", "zoomVines", ahead(-4, 0, Layout::Cross3Z - 25));
}

void buildPlace(Scene& scene) {
    buildLand(scene);
    View& start = buildCourt(scene);
    buildCrossings(scene, start);
    buildPool(scene);
    buildChannels(scene);
    buildBoards(scene, start);
    buildPlants(scene, buildGarden(scene));
    buildTemple(scene);
    buildPots(scene);
}

void buildCrossings(Scene& scene, View& start) {
    // The first crossing: the way on to the south, and a path of leaves off to the west, to the boards' terraces.
    View& cross1 = scene.view("camCross1", ahead(0, 0, Cross1Z + 8), ahead(0, 6, Cross1Z - 30));
    start.zoom("zoomCross1", ahead(0, 0, Cross1Z + 8));
    cross1.zoom("zoomCross2", ahead(0, 0, Cross2Z + 8));
    cross1.zoom("zoomCrossB1", ahead(12, 0, Cross1Z - 10));
    scene.decorate(gateway(9, 12).yawed(-90), onWay(20, 0, Cross1Z));
    scene.decorate(lantern(6), onWay(-7, 0, Cross1Z - 4));
    scene.decorate(maple(1, 0.75f), onWay(-22, 0, Cross1Z + 4));

    // The second crossing: the pool's path off to the east, and the way on to the channels' terraces.
    View& cross2 = scene.view("camCross2", ahead(0, 0, Cross2Z + 8), ahead(0, 6, Cross2Z - 30));
    cross2.zoom("zoomCrossPool", ahead(-12, 0, Cross2Z - 10));
    cross2.zoom("zoomCross3", ahead(0, 0, Cross2Z - 22));
    scene.decorate(gateway(9, 12).yawed(90), onWay(-20, 0, Cross2Z));
    scene.decorate(lantern(6), onWay(7, 0, Cross2Z - 4));
    scene.decorate(maple(6, 0.75f), onWay(24, 0, Cross2Z + 2));
}

} // namespace tolvane::garden122
