/*
 * Checks that world poses computed through a chain of parents stay correct, exact where nothing
 * above has moved, and finite. The fixture puts a tile under a stand that is turned by 90 degrees
 * and scaled by 100, so a wrong order of scale, turn and shift changes the results. The tests then
 * move, reparent or break this chain.
 */
#include "engine/io/Log.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TransformTest : public EngineTest {
protected:
    TransformTest() {
        stand.setPose({{30, 5, -70}, Quat::euler(0, 90, 0)});
        stand.setLocalScale(Vec3::one * 100);
    }

    SceneObject& stand = SceneObject::create("stand");
    SceneObject& tile = stand.addChild("tile");
};

TEST_F(TransformTest, DescendantsFollowEveryChangeAboveThem) {
    SceneObject& pip = tile.addChild();
    // Scaled by 100 the offset becomes 1, and the quarter turn carries +z to +x: 30 + 1 = 31.
    pip.setLocalPosition({0, 0, 0.01f});
    EXPECT_TRUE(isNear(pip.position(), {31, 5, -70}));
    tile.setLocalEulerAngles({0, 90, 0});
    EXPECT_TRUE(isNear(pip.position(), {30, 5, -71}));
    stand.setLocalScale(Vec3::one * 200);
    stand.setPosition(Vec3::zero);
    EXPECT_TRUE(isNear(pip.position(), {0, 0, -2}));
    EXPECT_TRUE(isNear(pip.forward(), Vec3::back));
    EXPECT_TRUE(isNear(pip.toLocalPoint({0, 200, -2}), Vec3::up));
}

TEST_F(TransformTest, AWorldPoseReadsBackExactlyUntilSomethingAboveMoves) {
    stand.setEulerAngles({13, 47, 101});
    const Pose pose{{31.2345f, 6.789f, -68.1f}, Quat::euler(5, 200, 33)};
    tile.setPose(pose);
    // Writing the stand's own pose back moves nothing, so the tile's exact values must survive it;
    // the comparisons below allow no rounding.
    stand.setPose(stand.pose());
    tile.setLocalScale({1, 2, 3});
    EXPECT_EQ(tile.rotation(), pose.rotation);
    tile.setLocalEulerAngles({1, 2, 3});
    EXPECT_EQ(tile.position(), pose.position);
    EXPECT_EQ(tile.localToWorld().origin, pose.position);
    stand.setPosition(stand.position() + Vec3::up);
    EXPECT_TRUE(isNear(tile.position(), pose.position + Vec3::up));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& key = SceneObject::create();
    key.setPosition({1, 2, 3});
    key.setLocalScale({2, -3, 4});
    key.setParent(&stand);
    EXPECT_EQ(key.position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(isNear(key.forward(), Vec3::forward));
    EXPECT_TRUE(isNear(key.worldScale(), {2, -3, 4}));
    const Vec3 local = key.localPosition();
    key.setParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(key.position(), local);
    // Under the stand the local scale was 2 / 100, and it is kept as the key leaves.
    EXPECT_TRUE(isNear(key.localScale(), {0.02f, -0.03f, 0.04f}, 1e-6f));
}

TEST_F(TransformTest, NothingMakesATransformUnsound) {
    const Log::Capture log;
    for (Vec3 scale : {Vec3{1, 0, 1}, Vec3::zero}) {
        stand.setLocalScale(scale);
        SceneObject& key = SceneObject::create();
        key.setParent(&tile);
        EXPECT_TRUE(isFinite(key.localPosition()) && isFinite(key.localScale()) && isFinite(key.toLocalPoint({})));
    }
    EXPECT_EQ(log.problems(), "");
    tile.setPosition({NaN, 0, 0});
    // The tile is a child of the stand, so this would close a loop. It is refused like the NaN
    // position, and the two refusals leave two lines in the log.
    stand.setParent(&tile);
    EXPECT_TRUE(isFinite(tile.position()));
    EXPECT_EQ(stand.parent(), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);
}

} // namespace
} // namespace engine
