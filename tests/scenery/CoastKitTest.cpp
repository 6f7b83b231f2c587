#include "scenery/episodes/Episode3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

struct Heights {
    float iceBottom = std::numeric_limits<float>::max(), iceTop = std::numeric_limits<float>::lowest();
    float frostBottom = std::numeric_limits<float>::max(), frostTop = std::numeric_limits<float>::lowest();
};

/// The ice is glass and its frost is not.
Heights heights(const Shape& shape) {
    Heights h;
    for (const auto& face : shape.triangles())
        for (const Vec3& corner : face.corners) {
            const bool ice = face.surface == Surface::Glass;
            float& bottom = ice ? h.iceBottom : h.frostBottom;
            float& top = ice ? h.iceTop : h.frostTop;
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
    return h;
}

TEST(CoastKit, TheFrostOfAnIceBlockLiesOnItsTop) {
    // A flat floe, a tall pillar and a small cube, each as the kit makes it and stood on the ground.
    for (const Vec3 size : {Vec3{24, 1.2f, 19}, Vec3{5, 18, 4}, Vec3{2, 2, 2}}) {
        SCOPED_TRACE(size.y);
        const Heights centred = heights(episode3::iceBlock(size));
        EXPECT_NEAR(centred.iceBottom, -size.y / 2, 0.01f);
        EXPECT_NEAR(centred.frostBottom, centred.iceTop, 0.01f);
        EXPECT_GT(centred.frostTop, centred.iceTop);

        const Heights standing = heights(episode3::iceBlock(size).at(0, size.y / 2));
        EXPECT_NEAR(standing.iceBottom, 0, 0.01f);
        EXPECT_NEAR(standing.frostBottom, size.y, 0.01f);
    }
}

TEST(CoastKit, ALaidUpBoatHasAPlaceForEveryCorner) {
    // Its hull narrows to nothing at bow and stern, where a sine can come out a hair below zero.
    for (const float length : {6.0f, 9.5f, 14.0f})
        for (int seed = 1; seed <= 3; ++seed) {
            const Shape boat = episode3::upturnedBoat(length, seed);
            ASSERT_FALSE(boat.triangles().empty());
            for (const auto& face : boat.triangles())
                for (const Vec3& corner : face.corners)
                    ASSERT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y) && std::isfinite(corner.z))
                        << "a boat " << length << " long, seed " << seed;
        }
}

} // namespace
} // namespace tolvane
