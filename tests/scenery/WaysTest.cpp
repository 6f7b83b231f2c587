/*
 * Builds small scenes over a made-up level and checks that zooms, vias, items and handles agree
 * with the level's tables. Creating a scene with the binding table ties names to the pointers, and
 * the zoom table then says which view each tap target leads to and through which points. Order
 * matters: a zoom can be placed only once the view it leads to has been made.
 */
#include "core/ControllerRig.h"
#include "core/Item.h"
#include "scenery/Scene.h"
#include "scenery/Themes.h"
#include "scenery/shapes/Solids.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>

namespace tolvane {
namespace {

// A level's fields, and the tables of its logic, which refer to the fields before any scene has bound them.
Element *camMain, *camStand, *camFar, *zoomStand, *zoomFar, *zoomLost, *viaFar0, *viaFar1, *pickup, *stone;
// The table holds the addresses of the pointers, which are constant even though the pointers are
// still null.
constexpr Binding table[] = {{"camMain", &camMain},     {"camStand", &camStand}, {"camFar", &camFar},
                             {"zoomStand", &zoomStand}, {"zoomFar", &zoomFar},   {"zoomLost", &zoomLost},
                             {"viaFar0", &viaFar0},     {"viaFar1", &viaFar1},   {"pickup", &pickup},
                             {"stone", &stone}};
const Zooms zooms{{zoomStand, camStand}, {zoomFar, camFar, {viaFar0, viaFar1}}};

enum class Items { Gem };
const ItemTable itemKinds{{Items::Gem, "Gem", {0, 0, 0, 0, 0, 0, 10}, pickup}};

using Ways = EngineTest;

TEST_F(Ways, TheSceneLaysOutEachWayAsTheLogicsTableHasIt) {
    Scene scene(900, table, zooms, themes::dawn);
    View& start = scene.view("camMain", {}, {0, 12, 50});
    EXPECT_THROW(start.zoom("zoomStand"), std::logic_error) << "its view is not made yet";

    scene.closeUp("camStand", {6, 6}, {0, 10, 30});
    scene.view("camFar", {0, 0, 80}, {0, 12, 120});
    // The two kinds of view put their zoom in different places: a close-up at its third argument,
    // a standing view at its second, and not at {0, 12, 120}.
    EXPECT_TRUE(isNear(start.zoom("zoomStand").world().position, {0, 10, 30})) << "over the close-up's subject";
    EXPECT_TRUE(isNear(start.zoom("zoomFar").world().position, {0, 0, 80})) << "where one will stand";

    // The later via is placed first to show that the index decides which element is moved, not the
    // order of the calls.
    scene.via("zoomFar", 1, Spot(0, 12, 60));
    scene.via("zoomFar", 0, Spot(0, 12, 40));
    EXPECT_TRUE(isNear(scene["viaFar0"].world().position, {0, 12, 40}));
    EXPECT_TRUE(isNear(scene["viaFar1"].world().position, {0, 12, 60}));

    // This element is bound by name but has no row in the zoom table.
    EXPECT_THROW(start.zoom("zoomLost"), std::logic_error) << "a tap target that leads nowhere";
    // The row for zoomFar lists vias 0 and 1, and the row for zoomStand lists none, so both calls
    // ask for one too many.
    EXPECT_THROW(scene.via("zoomFar", 2, Spot()), std::logic_error);
    EXPECT_THROW(scene.via("zoomStand", 0, Spot()), std::logic_error);
}

TEST_F(Ways, AnItemsPoseGoesOnlyOnItsOwnPickUp) {
    Scene scene(900, table, zooms, themes::dawn);
    const Shape gem = solids::box({1, 1, 1}, Accent);
    EXPECT_THROW(scene.place("stone", gem).item(itemKinds[Items::Gem]), std::logic_error);
    EXPECT_NO_THROW(scene.place("pickup", gem).item(itemKinds[Items::Gem]));
}

TEST_F(Ways, AHandleThatRisesTowardsTheEyeIsSeenToKeepPaceWithTheFinger) {
    Scene scene(900, table, zooms, themes::dawn);
    View& above = scene.view("camMain", {}, {0, -6, 10});
    Prop& handle = scene.place("stone", solids::box({1, 1, 1}, Accent), Spot(0, 1, 10)).from(above);
    constexpr float Factor = 0.5f;
    const Spot eye = above.camera().world();
    // Gives the handle's height on a screen one unit before the eye: its offset along the eye's up
    // divided by its depth.
    const auto seenAt = [&](float value) {
        const Vec3 offset = handle.world().position + Vec3::up * handle.fingerReach(Factor, value) - eye.position;
        return dot(offset, eye.rotation * Vec3::up) / dot(offset, eye.rotation * Vec3::forward);
    };
    // The finger goes 1 / Factor pointer units for each unit of the value, on a screen one unit before the eye too.
    const float fingerPerValue = worldUnitsPerPointerUnit(1) / Factor;
    for (float value : {0.25f, 0.5f, 0.75f, 1.0f})
        EXPECT_NEAR(seenAt(value) - seenAt(0), value * fingerPerValue, 1e-4f) << value;
    // As the handle nears the eye, each unit of movement looks larger, so it must cover less than
    // the even distance to stay with the finger.
    EXPECT_LT(handle.fingerReach(Factor, 1), 0.9f * handle.fingerTravel(Factor)) << "an even pace would outrun it";
    // Across the view nothing comes nearer, and the reach is the even travel.
    EXPECT_NEAR(handle.fingerReach(Factor, 0.5f, {}, Vec3::right), 0.5f * handle.fingerTravel(Factor, {}, Vec3::right),
                1e-4f);
}

} // namespace
} // namespace tolvane
