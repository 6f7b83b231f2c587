#pragma once

#include "core/Element.h"

namespace tolvane {

/// Drags in this view aim the crane. The limits are degrees of yaw and of pitch, which is negative upwards.
inline void setAimingCrane(Element* camera, Element* crane, Vec2 least, Vec2 most,
                           CameraType type = CameraType::LookCraneFree2InvertY) {
    camera->cameraType = type;
    camera->cameraCrane = crane;
    camera->cameraMinX = least.x;
    camera->cameraMaxX = most.x;
    camera->cameraMinY = least.y;
    camera->cameraMaxY = most.y;
}

} // namespace tolvane
