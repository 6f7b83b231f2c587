#include "engine/render/Facing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far, as a share of the eye's distance, every triangle must face away beyond edge-on. A triangle seen nearly
/// edge-on could come out facing the other way once its corners are rounded to the screen's grid.
constexpr float Margin = 2e-3f;
/// The narrowest that a cone may be counted as: its spread is rounded up, never down.
constexpr float SpreadSlack = 1e-4f;

} // namespace

Facing Facing::of(std::span<const Vec3> corners) {
    Facing facing;
    Bounds bounds;
    for (const Vec3 corner : corners) bounds.include(corner);
    facing.middle = bounds.center();
    const auto normalOf = [&](std::size_t i) {
        const Vec3 normal = cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
        const float size = length(normal);
        return size > 0 ? normal / size : Vec3::zero;
    };
    Vec3 sum;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) sum += normalOf(i);
    if (!(length(sum) > 0)) return facing;
    facing.axis = sum / length(sum);
    float cosSpread = 1;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 normal = normalOf(i);
        // A triangle of no size shows no pixel, whichever way it is said to face.
        if (normal == Vec3::zero) continue;
        cosSpread = std::min(cosSpread, dot(facing.axis, normal));
        facing.lead = std::max(facing.lead, dot(normal, facing.middle - corners[i]));
    }
    cosSpread -= SpreadSlack;
    if (!(cosSpread > 0)) return facing;
    facing.cosSpread = cosSpread;
    facing.sinSpread = std::sqrt(std::max(0.0f, 1 - cosSpread * cosSpread));
    facing.bounded = true;
    return facing;
}

bool Facing::facesAway(Vec3 eye) const {
    if (!bounded) return false;
    // A triangle shows its front where the eye lies ahead of its plane. The most that any normal within the cone can
    // reach towards the eye from the middle, plus how far a plane may lie behind the middle, bounds that from above.
    const Vec3 toEye = eye - middle;
    const float along = dot(axis, toEye);
    const float across = length(cross(axis, toEye));
    const float ahead = along * cosSpread + across * sinSpread + lead;
    return ahead < -Margin * (length(toEye) + lead);
}

} // namespace engine
