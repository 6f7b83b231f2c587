/*
 * Checks rays, sweeps and overlaps against boxes, spheres and meshes with distances worked out by
 * hand. Tests place colliders in a scene and query Physics directly, without running a step, so
 * changes to the scene must show in the very next query. Queries for several hits write into a
 * buffer that the test supplies, nearest first.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineTest.h"

#include <array>

namespace engine {
namespace {

class PhysicsTest : public EngineTest {
protected:
    template <class Shape, class... Args>
    static SceneObject& place(Vec3 position, Args... args) {
        SceneObject& object = SceneObject::create();
        object.setPosition(position);
        object.add<Shape>(args...);
        return object;
    }

    // Reused by the queries of a test; a later one overwrites the hits of an earlier one.
    std::array<RayHit, 8> hits;
    const Ray ahead{Vec3::zero, Vec3::forward};
};

TEST_F(PhysicsTest, RaysMeetEveryShapeUnderAnyScale) {
    SceneObject* shapes[] = {&place<BoxCollider>({}), &place<SphereCollider>({}),
                             &place<MeshCollider>({}, Mesh::quad())};
    // A box reaches half its Z scale towards the ray: at {8, 1, 2} it is met at 200 - 1 = 199. A
    // sphere stays round and takes the largest scale, 200 - 4 = 196. The quad has one side:
    // mirrored in X it is still met, mirrored in Z it faces away. A flat box still counts, but
    // nothing of size zero does.
    const struct {
        Vec3 scale;
        std::array<float, 3> distances; // To the box, the sphere and the quad; infinite for a miss.
    } cases[] = {
        {{1, 1, 1}, {199.5f, 199.5f, 200}},
        {{100, 100, 100}, {150, 150, 200}},
        {{8, 1, 2}, {199, 196, 200}},
        {{-2, 2, 2}, {199, 199, 200}},
        {{2, 2, -2}, {199, 199, Infinity}},
        {{2, 2, 0}, {200, 199, 200}},
        {Vec3::zero, {Infinity, Infinity, Infinity}},
    };
    SceneObject& stand = SceneObject::create();
    // The quarter turn points the local Z axis along the ray, which runs to the right.
    stand.setPose({{200, 0, 0}, Quat::euler(0, 90, 0)});
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        shapes[i]->setParent(&stand, Keep::LocalPose);
        // The shapes end up in the same place, so each gets a layer and the mask of the ray picks
        // out one.
        shapes[i]->layer = Layer(i);
        for (const auto& [scale, distances] : cases) {
            SCOPED_TRACE(testing::Message() << "shape " << i << " at " << scale.x << ' ' << scale.y << ' ' << scale.z);
            stand.setLocalScale(scale);
            const auto hit = Physics::rayCast({Vec3::zero, Vec3::right}, Infinity, 1u << i);
            ASSERT_EQ(hit.has_value(), distances[i] < Infinity);
            if (!hit) continue;
            EXPECT_EQ(hit->object, shapes[i]);
            EXPECT_NEAR(hit->distance, distances[i], 1e-3);
            EXPECT_TRUE(isNear(hit->point, {distances[i], 0, 0}));
            EXPECT_TRUE(isNear(hit->normal, Vec3::left, 0.02f));
        }
    }
}

TEST_F(PhysicsTest, AShearedBoxHasShearedNormals) {
    SceneObject& stretcher = SceneObject::create();
    stretcher.setLocalScale({2, 1, 1});
    SceneObject& box = place<BoxCollider>({0, 0, 5});
    box.setEulerAngles({0, 45, 0});
    box.setParent(&stretcher, Keep::LocalPose);
    // The turned box has the normal {1, 0, -1} before stretching. Normals scale by the inverse, so
    // doubling X halves it: {0.5, 0, -1}, the direction of {1, 0, -2}.
    EXPECT_TRUE(isNear(Physics::rayCast({{0.5f, 0, 0}}).value().normal, normalized(Vec3{1, 0, -2})));
}

TEST_F(PhysicsTest, RaysGiveTheNearestOfWhatIsSwitchedOnAndInReach) {
    // This box and the sphere contain the start of the ray and the next box lies behind it, so
    // none of the three is hit.
    place<BoxCollider>({});
    place<SphereCollider>({});
    place<BoxCollider>({0, 0, -3});
    SceneObject& far = place<BoxCollider>({0, 0, 9});
    SceneObject& pair = place<BoxCollider>({0, 0, 6});
    // Sits 3 in front of its object, at 6 - 3 = 3, and is met at 2.5; the box of the same object
    // follows at 5.5 and the far one at 8.5.
    Collider& nearest = pair.add<SphereCollider>(0.5f, Vec3{0, 0, -3});
    EXPECT_EQ(Physics::rayCastAll(ahead, hits).size(), 3u);
    EXPECT_EQ(Physics::rayCastAll(ahead, hits, 6).size(), 2u);
    // A buffer that is too small must keep the nearest hits, not the first ones found.
    ASSERT_EQ(Physics::rayCastAll(ahead, std::span(hits).first(2)).size(), 2u);
    EXPECT_EQ(hits[0].collider, &nearest);
    EXPECT_EQ(hits[1].distance, 5.5f);

    nearest.setEnabled(false);
    EXPECT_EQ(Physics::rayCast(ahead).value().distance, 5.5f);
    pair.setActive(false);
    EXPECT_EQ(Physics::rayCast(ahead).value().object, &far);
    EXPECT_FALSE(Physics::rayCast({{NaN, 0, 0}}));
    far.destroy();
    EXPECT_FALSE(Physics::rayCast(ahead));
}

TEST_F(PhysicsTest, AMeshIsTightFromEverySide) {
    const Affine transform = Affine::from({5, 6, 7}, Quat::euler(10, 20, 30), Vec3::one * 100);
    for (const Vertex& vertex : Mesh::sphere()->vertices()) {
        const Vec3 corner = transform.point(vertex.position), outward = normalized(corner - transform.origin);
        // Aims exactly at a corner where triangles meet, so a gap between them would let the ray
        // through.
        const auto hit = Physics::rayCastMesh({corner + outward * 10, -outward}, *Mesh::sphere(), transform);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 10, 0.01);
        // From the centre the ray meets the triangles from behind, where they do not count.
        EXPECT_FALSE(Physics::rayCastMesh({transform.origin, outward}, *Mesh::sphere(), transform));
    }
}

TEST_F(PhysicsTest, SweepsStopAtFacesAndEdges) {
    place<BoxCollider>({0, 0, 5});
    place<SphereCollider>({0, 0, 10});
    place<MeshCollider>({0, 0, 15}, Mesh::quad());
    const auto distances = [](std::span<RayHit> found) {
        return found.size() == 3 ? Vec3{found[0].distance, found[1].distance, found[2].distance} : Vec3::zero;
    };
    EXPECT_TRUE(isNear(distances(Physics::sphereCastAll(ahead, 0.5f, hits)), {4, 9, 14.5f}));
    // The centre passes 0.3 beside the box's edge, so contact comes 0.4 before the face, as 0.3,
    // 0.4 and 0.5 form a right triangle: 4.5 - 0.4 = 4.1. For the sphere the radii add up to 1 and
    // the offset is 0.8, so 10 - 0.6 = 9.4.
    EXPECT_TRUE(isNear(distances(Physics::sphereCastAll({{0.8f, 0, 0}}, 0.5f, hits)), {4.1f, 9.4f, 14.6f}));
    EXPECT_TRUE(isNear(hits[0].point, {0.5f, 0, 4.5f}));
    EXPECT_TRUE(isNear(hits[0].normal, {0.6f, 0, -0.8f}, 0.01f));
    // The box's edge is 0.4 away in both directions, about 0.57 in all and more than the radius.
    EXPECT_TRUE(Physics::sphereCastAll({{0.9f, 0.9f, 0}}, 0.5f, hits).empty());

    // The second value is half the size, so the turned box reaches the square root of 2 ahead with
    // its edge.
    const OrientedBox diamond{Vec3::zero, Vec3::one, Quat::euler(0, 45, 0)};
    const Vec3 edgeFirst = Vec3{4.5f, 9.5f, 15} - Vec3::one * std::sqrt(2.0f);
    EXPECT_TRUE(isNear(distances(Physics::boxCastAll(diamond, Vec3::forward, hits)), edgeFirst));
    for (const RayHit& hit : std::span(hits).first(3)) EXPECT_TRUE(isNear(hit.normal, Vec3::back));
    EXPECT_TRUE(isNear(hits[0].point, {0, 0, 4.5f}));
    // The box is met at about 3.09, but the sphere at about 8.09, just out of reach.
    EXPECT_EQ(Physics::boxCastAll(diamond, Vec3::forward, hits, 8).size(), 1u);
    EXPECT_TRUE(Physics::boxCastAll(diamond, Vec3::back, hits).empty());
}

TEST_F(PhysicsTest, OverlapsAndTheStartsOfSweepsFindEveryShape) {
    for (SceneObject* object :
         {&place<BoxCollider>({}), &place<SphereCollider>({}), &place<MeshCollider>({}, Mesh::quad())})
        object->setLocalScale({-100, 100, 100});
    // Sweeps run to the right, where they meet nothing new, so they must find exactly what they
    // overlap at the start, at distance 0.
    const auto expectCount = [&](Vec3 center, std::size_t count) {
        const OrientedBox box{center, Vec3::one, Quat::euler(0, 0, 45)};
        EXPECT_EQ(Physics::overlapSphere(center, 1).size(), count);
        EXPECT_EQ(Physics::overlapBox(box).size(), count);
        EXPECT_EQ(Physics::sphereCastAll({center, Vec3::right}, 1, hits).size(), count);
        EXPECT_EQ(Physics::boxCastAll(box, Vec3::right, hits).size(), count);
        for (const RayHit& hit : std::span(hits).first(count)) EXPECT_EQ(hit.distance, 0);
    };
    // Half a unit outside the box, the sphere and the quad's edge, within the reach of 1.
    expectCount({50.5f, 0, 0}, 3);
    // Inside the box and the sphere, but 10 in front of the quad.
    expectCount({10, 0, 10}, 2);
    expectCount({45, 45, 45}, 1);
    // The corner at {50, 50, 0} is about 1.27 away. The box turned by 45 degrees shows it a face
    // at distance 1; unturned it would overlap.
    expectCount({50.9f, 50.9f, 0}, 0);
    EXPECT_TRUE(Physics::overlapSphere({}, 1, layerMask("Elsewhere")).empty());
}

} // namespace
} // namespace engine
