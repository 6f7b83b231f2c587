/*
 * Measures the island kit's pieces by their outermost corners and compares these with the sizes
 * asked for. A test makes a shape, reduces it to its lowest and highest corner, and checks the
 * edges within a tolerance that leaves room for planks and posts.
 */
#include "scenery/episodes/Episode4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

struct Bounds {
    // The box starts inside out, so the first corner replaces both ends. A shape without triangles
    // keeps low above high.
    Vec3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
              std::numeric_limits<float>::lowest()};
};

Bounds bounds(const Shape& shape) {
    Bounds b;
    for (const auto& face : shape.triangles())
        for (const Vec3& corner : face.corners) {
            // A NaN would not show in the box, since std::min and std::max keep their first
            // argument when a comparison with NaN fails. ASSERT_TRUE cannot stand here because the
            // function returns a value.
            EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y) && std::isfinite(corner.z));
            b.low = {std::min(b.low.x, corner.x), std::min(b.low.y, corner.y), std::min(b.low.z, corner.z)};
            b.high = {std::max(b.high.x, corner.x), std::max(b.high.y, corner.y), std::max(b.high.z, corner.z)};
        }
    return b;
}

// The levels of the islands lay their jetties, stairs and roofs by these promises of the kit.
TEST(IslandsKit, JettiesStairsAndRoofsLieWhereTheKitSays) {
    for (const float length : {12.0f, 30.0f}) {
        const Bounds jetty = bounds(episode4::pontoon(8, length, 6));
        EXPECT_NEAR(jetty.high.y, 0.8f, 0.05f) << "its posts stand a little over the deck";
        EXPECT_NEAR(jetty.low.y, -6, 0.05f) << "its posts go down as deep as asked";
        EXPECT_GT(jetty.high.z, -0.1f);
        // The jetty runs from about z = 0 towards negative z; one of length 12 may end anywhere
        // from -13.3 to -10.7.
        EXPECT_NEAR(jetty.low.z, -length, 1.3f);
    }
    for (const float rise : {2.4f, 5.0f}) {
        const Bounds stair = bounds(episode4::steps(10, rise, 6));
        EXPECT_NEAR(stair.low.y, 0, 0.05f);
        EXPECT_NEAR(stair.high.y, rise, 0.1f);
        EXPECT_NEAR(stair.low.z, -6, 0.05f);
        EXPECT_NEAR(stair.high.z, 0, 0.05f);
    }
    const Bounds roof = bounds(episode4::roof(20, 12, 5));
    EXPECT_NEAR(roof.low.y, 0, 0.05f);
    EXPECT_NEAR(roof.high.y, 5, 0.3f);
    EXPECT_NEAR(roof.high.x - roof.low.x, 20, 0.5f);
}

TEST(IslandsKit, EveryMapleAndBoatHasAPlaceForEveryCorner) {
    for (int seed = 1; seed <= 5; ++seed) EXPECT_FALSE(episode4::maple(seed).triangles().empty()) << seed;
    for (const float length : {6.0f, 14.0f}) {
        const Bounds boat = bounds(episode4::boat(length));
        // A boat hangs below its origin, with its highest corner at y = 0.
        EXPECT_NEAR(boat.high.y, 0, 0.05f) << "its gunwale";
        EXPECT_NEAR(boat.high.z - boat.low.z, length, 0.1f);
    }
    // A ferry is as broad as it is asked to be, give or take the planking of its widest section.
    const Bounds ferry = bounds(episode4::boat(32, 14));
    EXPECT_NEAR(ferry.high.x - ferry.low.x, 14, 0.3f);
    EXPECT_NEAR(ferry.high.z - ferry.low.z, 32, 0.1f);
}

} // namespace
} // namespace tolvane
