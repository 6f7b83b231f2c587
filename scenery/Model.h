#pragma once

#include "scenery/shapes/Shape.h"

#include <optional>

namespace tolvane {

/// A shape with what a prop of its kind always has: where it can be touched, how it moves, what its local space is.
/// `Prop` has a call for each of these.
struct Model {
    Model() = default;
    Model(Shape shape) : shape(std::move(shape)) {}

    Shape shape;
    std::optional<Bounds> touchBox;
    /// Touched exactly where it is, as tiles are that fit closely together.
    bool touchedByShape = false;
    /// The way that it slides as its value goes from 0 to 1.
    Vec3 travel;
    std::optional<Quat> axes;
    std::optional<float> unit;
};

/// The shape, touched anywhere in its bounds and `margin` beyond them.
Model touchable(Shape shape, float margin = 0);

} // namespace tolvane
