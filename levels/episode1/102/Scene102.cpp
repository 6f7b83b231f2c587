#include "engine/math/Functions.h"
#include "levels/episode1/102/LevelBase102.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Weathering.h"

// The valley's secret vault: a round room under the rock where the builders kept their jars, three shelves of them
// all the way round, lit by one shaft of sun from the eye of the dome. Whoever finds it may break every one.
namespace tolvane {
namespace {

using namespace solids;

constexpr float Radius = 36, Height = 40;
constexpr int PotsPerRow = 24;

/// Cooler than the valley outside, for the light comes in from far above and all else is shade.
Theme vault() {
    Theme colors = episode1::valley;
    colors.sunDirection = {0.05f, 0.98f, 0.1f};
    colors.sun = {0.5f, 0.42f, 0.3f};
    colors.skyLight = {0.5f, 0.5f, 0.52f};
    colors.groundLight = {0.58f, 0.46f, 0.34f};
    colors.fogDensity = 0.0012f;
    colors.horizon = Color::hex(0xb08a60);
    colors.zenith = Color::hex(0x3b3440);
    return colors;
}

struct Shelf {
    float radius, height;
};
/// The floor ring, and two tiers that climb and step back like seats round a well, so that every jar shows.
constexpr Shelf Shelves[] = {{19, 0}, {24, 4}, {29, 8}};

void buildRoom(Scene& scene) {
    Shape floor = buildings::roundPaving(Radius, theme().path) +
                  episode1::meander(episode1::Glaze).scaled(7).tilted(-90).at(0, 0.05f, 0);
    // The tiers run all round as stepped benches of stone, each of them under a row of jars.
    for (const Shelf& shelf : Shelves)
        if (shelf.height > 0)
            floor += ringOf(block({5.2f, shelf.height, 4.6f}, theme().stone).at(0, 0, shelf.radius), PotsPerRow * 2);
    scene.place("floorInnerSecretLevel", floor, {});
    Shape walls = buildings::curvedWall(Radius, Height, 0, 360, theme().stone).at(0, Shelves[2].height) +
                  buildings::dome(Radius).at(0, Height + Shelves[2].height);
    // The builders' banners hang all round.
    for (int i = 0; i < 8; ++i) {
        const float heading = 22.5f + 45.0f * float(i);
        walls += episode1::banner(3, 14).at(0, Height, Radius - 0.6f).yawed(heading);
    }
    scene.decorate(mottled(walls, 0.05f));
    // A rounded chest of stone on the floor, and the shaft of sun that falls on it from the eye of the dome.
    constexpr Vec3 Chest{0, 0, -10};
    scene.place("Roundcube", box({7, 4, 5}, theme().stone, 1.2f).at(0, 2) + episode1::meanderBand(6).at(0, 2, -2.55f),
                Spot(Chest));
    scene.place("Cylinder", cone(24, 3.4f, 3.4f, Height + 20, {theme().ink.withAlpha(0.12f), Surface::Veil}), Chest);
    scene.emit(effects::motes({6, 30, 6}, Color::hex(0xfff0c8)), Chest + Vec3{0, 20, 0});
}

void buildPots(Scene& scene, View& view) {
    for (int row = 0; row < 3; ++row) {
        const Shelf& shelf = Shelves[row];
        for (int i = 0; i < PotsPerRow; ++i) {
            const int number = row * PotsPerRow + i + 1;
            // Each row is turned by half a bay against the one below, so that no jar hides another.
            const float heading = (float(i) + 0.5f * float(row)) * 360.0f / PotsPerRow;
            const Spot at = Spot(maths::sin(heading) * shelf.radius, shelf.height, -maths::cos(heading) * shelf.radius)
                                .yawed(heading);
            props::pot(scene, numbered("pot", number), at).from(view);
        }
    }
}

} // namespace

template <>
void buildLevelScene<102>() {
    Scene scene(102, LevelBase102::bindings, vault());
    buildRoom(scene);
    View& view = scene.view("autoCamera", {0, 0, 0}, {0, 3, Radius});
    buildPots(scene, view);
    scene.finish();
}

} // namespace tolvane
