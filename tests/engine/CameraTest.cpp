/*
 * Checks a camera's projection, its culling, the way from a pointer to the object under it, and a
 * capture without graphics. The tests share the fixture's camera and the expected numbers rest on
 * its pose. With a field of view of 90 degrees and a 400 by 800 screen, a point 10 ahead is in
 * view up to 10 above or below and 5 to either side.
 */
#include "engine/render/Camera.h"

#include "engine/io/Picture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

/// A camera at (5, 0, 0) that looks along x, and sees as far up as ahead.
class CameraTest : public EngineTest {
protected:
    CameraTest() {
        Screen::resize(400, 800);
        camera.object().setPose({{5, 0, 0}, Quat::euler(0, 90, 0)});
        camera.fieldOfView = 90;
    }

    Camera& camera = SceneObject::create().add<Camera>();
};

TEST_F(CameraTest, ProjectsFromTheLowerLeftOfItsViewport) {
    // This point is 10 ahead, 10 up and 5 to the right, since -z is on the right when looking
    // along x. That is the very corner of the picture.
    const Vec3 upperRight{15, 10, -5};
    EXPECT_TRUE(isNear(camera.worldToScreenPoint(upperRight), {400, 800, 10}, 0.01f));
    // A negative z marks a point behind the camera.
    EXPECT_LT(camera.worldToViewportPoint({0, 0, 0}).z, 0);

    // The viewport is now 200 by 200 pixels from (200, 200). Being square it sees 10 to either
    // side, so 5 to the right lands at three quarters: 200 + 150 = 350.
    camera.viewport = {0.5f, 0.25f, 0.5f, 0.25f};
    EXPECT_TRUE(isNear(camera.worldToScreenPoint(upperRight), {350, 400, 10}, 0.01f));
    const Ray ray = camera.screenPointToRay({350, 400});
    EXPECT_TRUE(isNear(ray.at(distance(ray.origin, upperRight)), upperRight));
}

TEST_F(CameraTest, SeesWhatReachesIntoItsView) {
    const struct {
        Vec3 center;
        bool seen;
    } cases[] = {{{15, 0, 0}, true},  {{15, 0, 6}, true},    {{15, 0, 7}, false}, {{15, 0, -7}, false},
                 {{15, 11, 0}, true}, {{15, -13, 0}, false}, {{0, 0, 0}, false},  {{4000, 0, 0}, false}};
    auto& ball = SceneObject::create().add<MeshRenderer>(Mesh::sphere(), std::make_shared<Material>());
    ball.object().setLocalScale({2, 2, 2});
    // Centres at 6 to the side or 11 up are outside the view, but the ball still reaches into it.
    // At 7 and -13 it no longer does.
    for (const auto& [center, seen] : cases) {
        ball.object().setPosition(center);
        EXPECT_EQ(ball.isSeen(), seen) << center.x << ' ' << center.y << ' ' << center.z;
    }

    ball.object().setPosition(cases[0].center);
    camera.layers = layerMask("Item");
    EXPECT_FALSE(ball.isSeen());
}

// A window counts from its upper left, and on a dense display in units of several pixels: a finger on what is drawn
// there, as the window reports it, finds that very thing, in each corner of the picture.
TEST_F(CameraTest, APointerInAWindowFindsWhatIsDrawnUnderIt) {
    const struct {
        Vec2 units, pixels;
    } windows[] = {{{400, 800}, {400, 800}}, {{331, 589}, {662, 1178}}, {{360, 640}, {1080, 1920}}};
    SceneObject& box = SceneObject::create();
    box.add<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f});
    for (const auto& [units, pixels] : windows) {
        Screen::resize(int(pixels.x), int(pixels.y));
        for (const Vec3 place : {Vec3{15, 7, -3}, Vec3{15, -8, 4}, Vec3{15, 0, 0}}) {
            box.setPosition(place);
            // Turns the drawn point into what a window would report, with y flipped and cut to
            // whole units. In the third window a unit is 3 pixels, so the finger may be that far
            // off and must still hit the box.
            const Vec2 drawn = camera.worldToScreenPoint(place).xy();
            const Vec2 reported{std::floor(drawn.x / pixels.x * units.x),
                                std::floor((1 - drawn.y / pixels.y) * units.y)};
            const Vec2 finger = Window::pointerPixels(reported, units, pixels);
            const auto hit = Physics::rayCast(camera.screenPointToRay(finger));
            EXPECT_TRUE(hit && hit->object == &box) << units.x << 'x' << units.y << " at " << place.y << ' ' << place.z;
        }
    }
}

TEST_F(CameraTest, CapturesAPlainSkyWithoutGraphics) {
    const Picture picture = camera.capture(4, 6);
    ASSERT_EQ(picture.pixels.size(), 24u);
    EXPECT_GT(picture.at(0, 0).b, picture.at(0, 0).r);
}

} // namespace
} // namespace engine
