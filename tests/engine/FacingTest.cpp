#include "engine/render/Facing.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

/// Two triangles of a unit square at z = 0, clockwise seen from below, so that their front faces -z.
const std::vector<Vec3> square{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}};

bool facesEye(const std::vector<Vec3>& corners, std::size_t i, Vec3 eye) {
    return dot(cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]), eye - corners[i]) >= 0;
}

TEST(Facing, AFlatClusterFacesAwayOnlyFromBehindAndClearOfEdgeOn) {
    const Facing facing = Facing::of(square);
    const struct {
        Vec3 eye;
        bool away;
    } cases[] = {
        {{0.5f, 0.5f, -5}, false},   // before it
        {{0.5f, 0.5f, 5}, true},     // behind it
        {{40, -30, 1}, true},        // behind it, far to one side
        {{100, 0.5f, 0.01f}, false}, // behind, but so nearly edge-on that rounding could turn it round
        {{0.5f, 0.5f, 0}, false},    // in its plane
    };
    for (const auto& each : cases)
        EXPECT_EQ(facing.facesAway(each.eye), each.away) << each.eye.x << " " << each.eye.y << " " << each.eye.z;
}

TEST(Facing, NothingClosedOrEmptyEverFacesWhollyAway) {
    // A box's six sides face every way.
    std::vector<Vec3> box;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {0.0f, 1.0f}) {
            const auto at = [&](float u, float v) {
                Vec3 point;
                point[axis] = side;
                point[(axis + 1) % 3] = u;
                point[(axis + 2) % 3] = v;
                return point;
            };
            box.insert(box.end(), {at(0, 0), at(0, 1), at(1, 1), at(0, 0), at(1, 1), at(1, 0)});
        }
    const std::vector<Vec3> none, flat{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    for (const Vec3 eye : {Vec3{0.5f, 0.5f, 9}, Vec3{-9, -9, -9}, Vec3{30, 0.5f, 0.5f}}) {
        EXPECT_FALSE(Facing::of(box).facesAway(eye));
        EXPECT_FALSE(Facing::of(none).facesAway(eye));
        EXPECT_FALSE(Facing::of(flat).facesAway(eye));
    }
}

// A rumpled sheet, its triangles leaning every way within a wide cone and its planes well apart: wherever the bound
// says that it faces away, every triangle must, and from straight behind it must say so.
TEST(Facing, ARumpledSheetFacesAwayOnlyWhereEveryTriangleDoes) {
    std::vector<Vec3> sheet;
    const auto height = [](int x, int y) { return float((x * 7 + y * 13) % 5) * 0.3f; };
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Vec3 a{float(x), float(y), height(x, y)}, b{float(x), float(y + 1), height(x, y + 1)},
                c{float(x + 1), float(y + 1), height(x + 1, y + 1)}, d{float(x + 1), float(y), height(x + 1, y)};
            sheet.insert(sheet.end(), {a, b, c, a, c, d});
        }
    const Facing facing = Facing::of(sheet);
    int away = 0;
    for (int i = 0; i < 20000; ++i) {
        const Vec3 eye{float(i % 41) - 16, float(i / 41 % 23) * 2 - 19, float(i / 943) * 3 - 30};
        if (!facing.facesAway(eye)) continue;
        ++away;
        for (std::size_t t = 0; t < sheet.size(); t += 3) ASSERT_FALSE(facesEye(sheet, t, eye)) << i << " " << t;
    }
    EXPECT_TRUE(facing.facesAway({4, 4, 30}));
    EXPECT_GT(away, 500);
}

} // namespace
} // namespace engine
