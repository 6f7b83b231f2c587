#pragma once

#include "core/CameraControls.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace tolvane {

/// Where a point of the world shows on the screen, through the level's camera.
inline Vec2 screenPointOf(Vec3 world) {
    const Vec3 point = CameraControls::mainCamera->worldToScreenPoint(world);
    return {point.x, point.y};
}

/// The middle of an interface picture, on the screen.
inline Vec2 centreOf(const Image& image) {
    return image.object().get<UiRect>()->screenRect().center();
}

} // namespace tolvane
