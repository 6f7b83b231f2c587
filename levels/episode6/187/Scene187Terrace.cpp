/*
 * Lays out the whole terrace: the rock it stands on, the walks and drums, and the camera stands
 * from which the puzzles are seen. buildTerrace first builds the surroundings, then creates the
 * views, links them with zooms, and hands three of them to the builders of the recorders, the
 * wheels and the portal court. Those builders work in their view's own coordinates, so moving a
 * stand here moves what is built around it.
 */
#include "levels/episode6/187/Scene187.h"

namespace tolvane::mistTemple {
namespace {

Spot onTerrace(float x, float z, float heading = north) {
    // Positions are offsets from Terrace on its floor, with z leading away from the landing.
    return Spot(Terrace + Vec3{x, 0, z}).facing(heading);
}

View& standAt(Scene& scene, std::string_view camera, const Spot& ground, float pitch) {
    // The lift comes before the tilt, so the eye goes straight up from the ground instead of along
    // the tilted axis.
    return scene.view(camera, ground.moved(0, View::EyeHeight).tilted(-pitch));
}

void buildCrag(Scene& scene) {
    const Outline rim{{-24, 1},  {24, 1},    {70, 8},     {96, 60},    {112, 150}, {96, 226},
                      {40, 250}, {-50, 246}, {-104, 206}, {-108, 110}, {-74, 10}};
    // The rock starts Terrace.y below the floor, at world height 0, and is 0.5 short of reaching
    // it. The ground slab on the same outline fills that last half unit, so its top is the floor
    // at 0.
    Shape crag = layered(slab(rim, Terrace.y - 0.5f, theme().rock, 0), 7).at(0, -Terrace.y) +
                 slab(rim, 0.5f, theme().ground, 0).at(0, -0.5f);
    crag += landforms::cliff(70, 74, 1).at(-62, -Terrace.y, -8) + landforms::cliff(70, 68, 2).at(62, -Terrace.y, -8);
    scene.place("Cube", crag, Terrace);

    // The middle number is the spire's height, not its position: spires stand at world height 0,
    // like the foot of the crag.
    constexpr Vec3 Peaks[] = {{-150, 210, 330}, {-62, 180, 400}, {120, 235, 380}, {210, 170, 250}, {-200, 160, 120}};
    // The seed runs on through both loops: spires take 1 to 5 and bamboo 6 to 16. Another peak
    // would therefore change the look of the clumps as well.
    int seed = 0;
    for (Vec3 peak : Peaks) {
        scene.decorate(landforms::spire(48, peak.y, ++seed), Terrace + Vec3{peak.x, -Terrace.y, peak.z});
        scene.decorate(wisp(260, 70, 0.85f), Terrace + Vec3{peak.x, 8, peak.z - 70});
    }
    constexpr Vec2 Clumps[] = {{-25, 34},  {26, 44},  {-27, 66}, {-44, 108}, {52, 112}, {-76, 164},
                               {-32, 206}, {33, 214}, {80, 176}, {62, 212},  {-60, 200}};
    for (Vec2 at : Clumps) scene.decorate(bambooClump(++seed), onTerrace(at.x, at.y));
    scene.decorate(nature::umbrellaTree(2, theme().blossom).scaled(1.5f), onTerrace(30, 238));
    scene.emit(effects::flakes(60, theme().horizon), Terrace + Vec3{0, 40, 130});
}

void buildWalks(Scene& scene) {
    // The pavings overlap so that no gap shows: this one ends at 78, the round one spans 77 to
    // 115, and the next begins at 112. The round one is raised by 0.06, so the shared areas do not
    // lie in one plane and flicker.
    scene.decorate(buildings::paving(20, 78), onTerrace(0, 39));
    scene.decorate(buildings::roundPaving(19).at(0, 0.06f), onTerrace(0, 96));
    scene.decorate(buildings::paving(12, 58), onTerrace(0, 141));
    for (float side : {-1, 1}) {
        // The stones lead out from the round paving on both sides, from x = 15, z = 113 to x =
        // 31.5, z = 131, towards the recorders and the portal court.
        for (int i = 0; i < 4; ++i)
            scene.decorate(nature::steppingStone(i, theme().path).at(0, -0.3f),
                           onTerrace(side * (15 + 5.5f * float(i)), 113 + 6 * float(i)));
        for (float z : {118, 160}) scene.decorate(stoneLantern(), onTerrace(side * 8.5f, z));
        scene.decorate(nature::boulders(side < 0 ? 4 : 5).scaled(0.7f) + nature::flowers(2).at(0, 0, -6),
                       onTerrace(side * 17, 146));
    }
}

/// Two racks of prayer drums that never stop, along the way from the elevator.
void buildDrums(Scene& scene) {
    constexpr int Columns = 9, Tiers = 3;
    constexpr Vec2 Pitch{4.6f, 4.4f};
    // Everything follows from the grid of drums: the rack is 9 * 4.6 + 1.4 = 42.8 long, its base
    // is 2.8 high and its top is at 16. Four rails divide that height into three tiers of 4.4,
    // with the drums centred between them.
    constexpr float Length = Columns * Pitch.x + 1.4f, Middle = 9.4f, Top = Middle + 1.5f * Pitch.y;
    Shape rack = block({Length + 2, Middle - 1.5f * Pitch.y, 5}, theme().stone) +
                 block({1.2f, Top, 3}, theme().trim).at(Length / 2, 0).withMirror();
    rack += rowOf(box({Length, 0.5f, 2.4f}, theme().trim), Tiers + 1, {0, Top - Tiers * Pitch.y, 0}, {0, Top, 0});
    rack += roof(Length + 8, 9, 3.5f).at(0, Top);
    for (int side = 0; side < 2; ++side) {
        const Spot spot = side == 0 ? onTerrace(-12.5f, 52, west) : onTerrace(12.5f, 52, east);
        scene.decorate(rack, spot);
        for (int i = 0; i < Columns * Tiers; ++i) {
            // Nine columns are an odd number, so alternating by index gives a chequered pattern
            // across the tiers. An even number would give stripes.
            const bool dark = i % 2 == 0;
            // The flats of a six-sided drum of radius 1.6 are 1.6 * cos 30° = 1.386 from its axis.
            // At 1.39 the sign lies just proud of one, and the turn of 30 degrees faces it that
            // way. Three copies cover every other flat.
            const Shape sign =
                glyphs::diamond(dark ? theme().ink : theme().trim).scaled(1.3f).at(0, 0, -1.39f).yawed(30);
            const Shape drum =
                lathe(6, {{0.2f, -2}, {1.6f, -1.4f}, {1.6f, 1.4f}, {0.2f, 2}}, dark ? Slate : theme().stone) +
                ringOf(sign, 3);
            const Vec2 cell = gridCell(i, Columns, Tiers, Pitch);
            // The second rack's numbers follow the first's, 0 to 26 and then 27 to 53. A full turn
            // ends as it began, so it can repeat without a jump.
            scene.place(numbered("Matrix", side * Columns * Tiers + i, 2), drum, spot.moved(cell.x, Middle + cell.y))
                .swings(360, Vec3::up)
                .castsNoShadow();
        }
    }
}

/// A corner of the first note shows behind the one plant whose pot has an amber band.
void buildNotePlant(View& landing) {
    const Spot spot{6.2f, 0.2f, 22};
    const Shape plant = nature::pottedPlant(4, Slate).scaled(1.3f) + prism(10, 2.3f, 0.4f, Accent).at(0, 3.2f);
    // The plant slides to the left, away from the note, which lies to its right and further back.
    landing.place("note1Plant", touchable(plant), spot).glides({-3.2f, 0, 0});
    landing.place("note1", props::note(), spot.moved(2.4f, 1.1f, 2.2f).tilted(20));
}

} // namespace

void buildTerrace(Scene& scene) {
    buildCrag(scene);
    buildWalks(scene);
    buildDrums(scene);

    // The views come first because the zooms, the vias and the builders below need them; zoomBig1
    // is even placed in the coordinates of the wheels' view.
    View& landing = standAt(scene, "camElevatorExit", onTerrace(0, 6), 2);
    View& archive = standAt(scene, "camArchive", onTerrace(0, 70), 4);
    View& recorders = standAt(scene, "camBSet", onTerrace(-36, 133, -18), 9);
    View& approach = standAt(scene, "camPreBig1", onTerrace(0, 136), 5);
    View& wheels = standAt(scene, "camBig1", onTerrace(0, 165), 0);
    View& portalCourt = standAt(scene, "camPortalArea", onTerrace(33, 122, 20), 5);
    landing.zoom("zoomArchive");
    archive.zoom("zoomBSet", onTerrace(-13, 106).position);
    archive.zoom("zoomPreBig1", onTerrace(0, 122).position);
    archive.zoom("zoomPortalArea", onTerrace(13, 106).position);
    approach.zoomArea("zoomBig1", wheels.world({0, 8, 12}), {11, 14, 3});
    // These points bend the way over the round paving: the first is near its left edge, where the
    // stepping stones begin, and the second is on its middle line.
    scene.via("zoomBSet", 0, onTerrace(-16, 108, -25).moved(0, View::EyeHeight));
    scene.via("zoomPreBig1", 0, onTerrace(0, 108).moved(0, View::EyeHeight));

    buildNotePlant(landing);
    buildRecorders(recorders);
    buildWheels(wheels);
    buildPortalCourt(portalCourt);
    props::pot(landing, "Pot32", {-7.5f, 0.2f, 21});
    props::pot(approach, "Pot22", {-11.5f, 0, 29});
    props::pot(recorders, "Pot12", {-19, 0, 30});
}

} // namespace tolvane::mistTemple
