/*
 * Builds a menu backdrop from an evening palette and a function that fills the scene with an
 * island, a lake, far shores and a sky. The helpers only return shapes, and place() adds them to
 * the scene. Most colours come from theme(), so the palette of twilight() has to be in force
 * before place() runs.
 */
#include "scenery/Effects.h"
#include "scenery/Themes.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"
#include "screens/menu/Backdrop.h"

namespace tolvane::backdrop {
namespace {

using namespace solids;

// Lilies, stepping stones, rocks and lantern posts take their height from this and follow the
// water when it changes, while the island keeps to IslandTop.
constexpr float WaterLevel = -3;

// The evening of the first bridge, when the ring behind the pear tree opened.
Theme twilight() {
    // A copy, so the fields not set below keep the values of themes::dusk.
    Theme look = themes::dusk;
    look.zenith = Color::hex(0x1a2450);
    look.horizon = Color::hex(0xf0a890);
    look.ground = Color::hex(0x5a8a80);
    look.stone = Color::hex(0xe8d8cc);
    look.trim = Color::hex(0x66688f);
    look.water = Color::hex(0x2c4478);
    look.blossom = Color::hex(0xf6c0c4);
    look.sun = {0.6f, 0.42f, 0.32f};
    look.skyLight = {0.48f, 0.52f, 0.74f};
    look.fogDensity = 0.0007f;
    look.clouds = 0;
    look.stars = 0.9f;
    return look;
}

// A pear tree in bloom on one side of the portal, and dark poplars on the other.
Shape island() {
    const Color bloom = theme().blossom;
    return landforms::mesa(24, 6, 3).at(0, IslandTop, 22) + nature::tree(4, bloom).at(-19, IslandTop, 20) +
           nature::poplar(2).scaled(0.8f).at(18, IslandTop, 28) +
           nature::poplar(5).scaled(0.62f).at(21, IslandTop, 20) + nature::bush(1).at(-15, IslandTop, 9) +
           nature::bush(2).at(16, IslandTop, 11) +
           strewn({nature::grass(1), nature::flowers(2), nature::grass(3)}, 50, 8, 20).at(0, IslandTop, 22);
}

Shape landing() {
    const Shape lantern = block({3, 5, 3}, theme().trim) + buildings::lantern().scaled(0.8f).at(0, 5);
    // The step is 1 high and set 1 below StepFoot.y, so its height and that offset must change
    // together.
    Shape shape = block({25, 4, 15}, theme().trim.shaded(0.85f)).at(0, -4, -1.4f) +
                  block({15, 1, 9}, theme().trim).at(0, StepFoot.y - 1, StepFoot.z) +
                  lantern.at(9, WaterLevel - 1, -12).withMirror();
    for (int i = 0; i < 5; ++i)
        shape += nature::steppingStone(i + 1, theme().path)
                     .scaled(0.55f)
                     .at(i % 2 ? -1.2f : 1, WaterLevel, -19 - 5.4f * float(i));
    return shape;
}

Shape lakeside() {
    constexpr Vec2 Lilies[] = {{-10, -27}, {-13, -21}, {9, -33}, {12, -24}, {-8, -39}, {-27, -14}, {30, -19}};
    constexpr Vec2 Rocks[] = {{-19, -10}, {20, -7}, {-38, -22}, {41, -16}, {-58, 18}, {64, 30}};
    Shape shape;
    // The count runs on through all three loops, so no seed repeats: lilies take 1 to 7, rocks 8
    // to 13, shores 14 and 15. One more lily would shift the seeds of everything after it.
    int seed = 0;
    for (const Vec2 at : Lilies) shape += nature::lilyPad(++seed).scaled(0.7f).at(at.x, WaterLevel + 0.1f, at.y);
    for (const Vec2 at : Rocks) {
        ++seed;
        shape +=
            (nature::boulders(seed).scaled(0.7f) + nature::reeds(seed).at(3, 0, -4)).at(at.x, WaterLevel - 1, at.y);
    }

    // Only a wide window sees these.
    const std::vector pines{nature::pine(1), nature::pine(2), nature::poplar(3)};
    for (const Vec3 shore : {Vec3{-170, 4, 170}, Vec3{210, 8, 230}}) {
        ++seed;
        shape += (landforms::mesa(55, 14, seed) + strewn(pines, 14, 0, 44, seed)).at(shore);
    }
    return shape;
}

void place() {
    addShape("Lake", landforms::water(), {0, WaterLevel, 0});
    addShape("LakeBed", disc(2600, 1, theme().water.shaded(0.7f)).laidFlat(), {0, WaterLevel - 6, 0});
    addShape("Island", island() + landing());
    addShape("Lakeside", lakeside());
    addShape("Mountains", landforms::skyline(landforms::Skyline::Mountains, 4, 900, 190));
    addShape("Planet", landforms::ringedPlanet(90), landforms::inSky(30, 20));
    addShape("Moon", landforms::moon(70), landforms::inSky(6.5f, 17));

    // Particles are a component, not a Shape, so they get a scene object of their own.
    SceneObject& fireflies = SceneObject::create("Fireflies");
    fireflies.setPosition({0, 6, -8});
    fireflies.add<ParticleSystem>(effects::motes({36, 9, 24}));
}

} // namespace

Look episode6() {
    // twilight() runs here, but place is handed over uncalled, so nothing is built until the
    // caller runs it.
    return {twilight(), place, true};
}

} // namespace tolvane::backdrop
