/*
 * Probes the ground's height at chosen points, and the triangles built from it, to see that pads
 * stay level, pits and chasms reach their depth and strewn things keep off pads and paths. Heights
 * are compared with those given when the land was laid out.
 */
#include "scenery/world/Terrain.h"

#include "scenery/shapes/Solids.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

Terrain ruggedLand() {
    Terrain land({.roughness = 8});
    land.hill({20, 20}, 70, 30).chasm({{-200, -60, -40}, {200, -60, -40}}, 40);
    land.pad({0, 2, 0}, 20).pad({0, 14, 60}, 30, 30).path({{0, 2, 0}, {0, 14, 60}});
    return land;
}

TEST(Terrain, IsLevelOnItsPads) {
    const Terrain land = ruggedLand();
    // The outline's corners lie on the pad's rim, where a slope would show first; their y serves
    // as the ground's z.
    for (Vec2 edge : solids::polygon(60, 20)) EXPECT_NEAR(land.heightAt(edge.x, edge.y), 2, 0.02f);
    for (Vec2 corner : solids::rectangle(30, 30)) EXPECT_NEAR(land.heightAt(corner.x, corner.y + 60), 14, 0.02f);
    EXPECT_NEAR(land.heightAt(120, -40), -60, 0.5f);
}

TEST(Terrain, APitIsCutToItsFloorRightBesideAPad) {
    // The pit's floor begins where the pad's level ground would still reach, and runs 44 by 21 within its walls; a
    // facet's width in from them, the ground lies on the floor.
    Terrain land({.roughness = 8});
    land.pad({0, 0, 0}, 40, 34).pit({50, -10, 0}, 50, 27, 3);
    // The pit is 50 wide round x = 50 with walls of 3, so its floor runs from 28 to 72. The probes
    // keep 8 inside that.
    for (float x = 36; x <= 64; x += 4)
        for (float z : {-3.0f, 0.0f, 3.0f}) EXPECT_FLOAT_EQ(land.heightAt(x, z), -10) << x << ", " << z;
    for (float z : {-17.0f, 0.0f, 17.0f}) EXPECT_NEAR(land.heightAt(10, z), 0, 0.02f) << "the pad stays level";
    EXPECT_GT(land.heightAt(50, 30), -3) << "beyond its walls the ground is as it was";
}

TEST(Terrain, FacesUpAndReportsTheHeightOfItsFacets) {
    Terrain land({.center = {30, -70}, .roughness = 8});
    const Shape ground = land.plateau({0, 40, 0}, 50).shape();
    for (const auto& face : ground.triangles()) {
        const auto& [a, b, c] = face.corners;
        const Vec3 middle = (a + b + c) / 3;
        ASSERT_GT(cross(b - a, c - a).y, 0);
        // The middle of a flat facet lies at the mean of its corners, so heightAt must follow the
        // facets and not a smoother surface.
        ASSERT_NEAR(land.heightAt(middle.x, middle.z), middle.y, 0.01f);
    }
}

TEST(Terrain, StrewsNothingOnPadsOrPaths) {
    const Shape strewn = ruggedLand().scatter({solids::ball(0.1f, {}, 0)}, {.count = 300, .radius = 90});
    ASSERT_FALSE(strewn.empty());
    for (const auto& face : strewn.triangles()) {
        const Vec3 point = face.corners[0];
        ASSERT_GT(std::hypot(point.x, point.z), 20);
        ASSERT_FALSE(std::abs(point.x) < 4 && point.z > 0 && point.z < 60);
    }
}

} // namespace
} // namespace tolvane
