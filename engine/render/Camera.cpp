/*
 * Keeps the list of running cameras and converts between world, viewport and screen points. The
 * conversions rest on `spread` for the view's shape and on `pixelRect` for its place on the
 * screen. Cameras join the list in `onEnable` and leave it in `onDisable`.
 */
#include "engine/render/Camera.h"

#include "engine/io/Picture.h"
#include "engine/math/Functions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Frustum.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

/// Never destroyed, since objects may still leave it while the program ends.
std::vector<Camera*>& runningCameras() {
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

// The least size of one pixel keeps the divisions in `aspect` and `screenToViewportPoint` away
// from zero, even for an empty viewport or screen.
Rect pixelRect(const Rect& viewport) {
    const Vec2 screen = Screen::size();
    return {viewport.x * screen.x, viewport.y * screen.y, std::max(viewport.width * screen.x, 1.0f),
            std::max(viewport.height * screen.y, 1.0f)};
}

} // namespace

// With several such cameras, the one enabled earliest wins.
Camera* Camera::main() {
    for (Camera* camera : all())
        if (camera->object().tag == "MainCamera") return camera;
    return nullptr;
}

// The span looks into the live list, so enabling or disabling a camera can invalidate it.
std::span<Camera* const> Camera::all() {
    return runningCameras();
}

float Camera::aspect() const {
    if (targetTexture) return float(targetTexture->width()) / float(targetTexture->height());
    const Rect pixels = pixelRect(viewport);
    return pixels.width / pixels.height;
}

// At a field of view of 60 degrees and an aspect of 2 this is (2, 1) * tan(30°), about (1.15,
// 0.58).
Vec2 Camera::spread(float aspect) const {
    return Vec2{aspect, 1} * maths::tan(radians(fieldOfView) / 2);
}

Ray Camera::screenPointToRay(Vec2 point) const {
    const Vec2 fromCenter = screenToViewportPoint(point) * 2 - Vec2{1, 1}, half = spread(aspect());
    // The depth is left at 1 so that `direction * nearPlane` ends on the near plane; a normalised
    // direction would fall short of it away from the centre.
    const Vec3 direction = object().rotation() * Vec3{fromCenter.x * half.x, fromCenter.y * half.y, 1};
    return {object().position() + direction * nearPlane, normalized(direction)};
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    const Vec3 projected = worldToViewportPoint(point);
    const Vec2 pixel = viewportToScreenPoint(projected.xy());
    return {pixel.x, pixel.y, projected.z};
}

Vec3 Camera::worldToViewportPoint(Vec3 point) const {
    const Vec3 local = object().rotation().inverse() * (point - object().position());
    // A point level with the camera has no projection, and dividing by its depth would fail.
    if (local.z == 0) return Vec3::zero;
    // With a spread of (1, 1), the local point (1, 0, 2) gets a size of 4 and lands at (0.75,
    // 0.5). Behind the camera the size is negative, which mirrors the point.
    const Vec2 size = spread(aspect()) * (2 * local.z);
    return {local.x / size.x + 0.5f, local.y / size.y + 0.5f, local.z};
}

Vec2 Camera::screenToViewportPoint(Vec2 point) const {
    const Rect pixels = pixelRect(viewport);
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height};
}

Vec2 Camera::viewportToScreenPoint(Vec2 point) const {
    const Rect pixels = pixelRect(viewport);
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height};
}

bool Camera::sees(const Bounds& bounds) const {
    return Frustum(*this, aspect()).reaches(bounds);
}

Picture Camera::capture(int width, int height) const {
    return Graphics::captureView(*this, width, height);
}

void Camera::onEnable() {
    runningCameras().push_back(this);
}

void Camera::onDisable() {
    std::erase(runningCameras(), this);
}

} // namespace engine
