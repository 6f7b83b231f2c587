#pragma once

#include "scenery/Spot.h"

namespace tolvane {

/// On a way that runs south, for someone who walks along it; x is to their right, and z falls ahead of them. So the
/// world's x, in which a tutorial's hands are drawn, grows to the walker's left.
inline Spot onWay(float x, float y, float z) {
    return Spot(-x, y, z).facing(south);
}
/// The point on the way, for what only needs a place: an eye, or where a view looks.
inline Vec3 ahead(float x, float y, float z) {
    return onWay(x, y, z).position;
}

} // namespace tolvane
