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
    EXPECT_TRUE(isNear(start.zoom("zoomStand").world().position, {0, 10, 30})) << "over the close-up's subject";
    EXPECT_TRUE(isNear(start.zoom("zoomFar").world().position, {0, 0, 80})) << "where one will stand";

    scene.via("zoomFar", 1, Spot(0, 12, 60));
    scene.via("zoomFar", 0, Spot(0, 12, 40));
    EXPECT_TRUE(isNear(scene["viaFar0"].world().position, {0, 12, 40}));
    EXPECT_TRUE(isNear(scene["viaFar1"].world().position, {0, 12, 60}));

    EXPECT_THROW(start.zoom("zoomLost"), std::logic_error) << "a tap target that leads nowhere";
    EXPECT_THROW(scene.via("zoomFar", 2, Spot()), std::logic_error);
    EXPECT_THROW(scene.via("zoomStand", 0, Spot()), std::logic_error);
}

TEST_F(Ways, AnItemsPoseGoesOnlyOnItsOwnPickUp) {
    Scene scene(900, table, zooms, themes::dawn);
    const Shape gem = solids::box({1, 1, 1}, Accent);
    EXPECT_THROW(scene.place("stone", gem).item(itemKinds[Items::Gem]), std::logic_error);
    EXPECT_NO_THROW(scene.place("pickup", gem).item(itemKinds[Items::Gem]));
}

} // namespace
} // namespace tolvane
