#pragma once

#include "core/Element.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
}

namespace tolvane {

/// What a camera shows on a grid of the screen's points, as ids of elements: each element that `idOf` names is drawn
/// in its own id, and the rest of what the camera draws opaque only hides what lies behind it. Drawn with the
/// camera's own view and the screen's size, so that a point of the grid is a point that a finger can touch.
struct IdPicture {
    int stride = 4; ///< Pixels from one point of the grid to the next.
    int columns = 0, rows = 0;
    std::vector<float> nearness; ///< One over the depth of what is seen; 0 where nothing is.
    std::vector<const Element*> shown;

    const Element* at(int column, int row) const { return shown[std::size_t(row * columns + column)]; }
    /// From the lower left corner, as screen points are.
    Vec2 screenPoint(int column, int row) const {
        return {float(column * stride) + float(stride) / 2, float(row * stride) + float(stride) / 2};
    }
};

/// The id that an object's meshes are drawn in is `idOf` of its element: its own, or that of the nearest object above
/// it that has one. None hides alike.
IdPicture drawIds(const engine::Camera& camera, const std::function<const Element*(const Element*)>& idOf,
                  int stride = 4);

/// The element that an object is part of, or none.
const Element* ownerOf(const SceneObject& object);

} // namespace tolvane
