#include "levels/common/Rewards.h"
#include "levels/episode2/30/Level30.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using Type = InteractionEventType;

/// The pull that turns a ring: the larger of the finger's two offsets from where it went down, at most this much.
constexpr float RingPull = 0.2f;
/// A ring let go glides to its nearest stop this fast, in turns a second.
constexpr float RingGlide = 0.5f;
/// The lever follows the finger to the right at this gain, and falls back at twice its value a second.
constexpr float LeverGain = 0.5f;

} // namespace

// A ring turns for as long as the finger is held away from where it went down, faster the further, up to a fifth of a
// turn a second, and its handle on the hub turns with it. The second and third rings stop at their ends.
void Level30::onDrag(InteractionEventType type) {
    const Vec3 offset = CameraControls::difference;
    const float pull = std::clamp(std::abs(offset.x) > std::abs(offset.y) ? offset.x : offset.y, -RingPull, RingPull);
    const float turn = pull * LevelTime::deltaTime;
    const auto turnWith = [turn](Element* rotator, Element* circle) {
        stateOffset(rotator, turn, true);
        stateOffset(circle, turn, true);
    };
    if (rotator1Placeholder->focused) turnWith(rotator1Placeholder, firstCircle);
    if (rotator2Placeholder->focused && ((pull < 0 && canRotate[1]) || (pull > 0 && canRotate[0])))
        turnWith(rotator2Placeholder, secondCircle);
    if (rotator3Placeholder->focused && ((pull < 0 && canRotate[3]) || (pull > 0 && canRotate[2])))
        turnWith(rotator3Placeholder, circle3);
    if (handle->focused) stateOffset(handle, -LeverGain * offset.x, type == Type::DragEnd);
}

// The first beam lights whichever column's mark it meets, and the second the plate beyond the hub.
void Level30::lightTheColumns() {
    CameraControls::invalidateLaserCache();
    Element* first = LaserCenterfirst->laserHit;
    if (first != lastFrameLaserFirstHit) {
        stampNow(column2HitArea, -3);
        stampNow(column3HitArea, -3);
        if (first == column2HitArea || first == column3HitArea) stampNow(first, 3);
    }
    Element* second = LaserCentersecond->laserHit;
    if (second != lastFrameLaserSecondHit) {
        stampNow(rec1, -3);
        if (second == rec1) stampNow(rec1, 3);
    }
    lastFrameLaserFirstHit = first;
    lastFrameLaserSecondHit = second;
    if (!LaserCentersecond->visible && settled(column2) && settled(column3)) LaserCentersecond->visible = true;
}

void Level30::showTheClimb() {
    const int first = stopOf(firstCircle, hotspots8), second = stopOf(secondCircle, hotspots8),
              third = stopOf(circle3, hotspots8);
    const bool toPortal = first == PortalClimbStops[0] && second == PortalClimbStops[1] && raised(column2) &&
                          third == PortalClimbStops[2] && raised(column3);
    const bool toTemple = first == RightTempleStops[0] && second == RightTempleStops[1] && raised(column2);
    climbColumnsZoom->visible = toPortal || toTemple;
}

// The second and third rings turn between their first and seventh stops: a ring held is told whether it may go on,
// and one found at its first stop's far side is set back onto the first stop.
void Level30::BlockRotation(Element* rotator, Element* circle, int index1, int index2) {
    if (rotator->focused) {
        canRotate[std::size_t(index1)] = circle->current <= 0.875f;
        canRotate[std::size_t(index2)] = circle->current >= 0.125f;
    } else {
        rotator->commited = rotator->current;
        circle->commited = circle->current;
    }
    if (stopOf(circle, hotspots8) == 0) stateSet(circle, 0.125f, false);
}

void Level30::RotateCircles(Element* handle, Element* circle) {
    if (handle->focused) return;
    const float step = RingGlide * LevelTime::deltaTime;
    moveTowardsHotspot(circle, pickHotspot(circle, hotspots8), step);
    moveTowardsHotspot(handle, pickHotspot(handle, hotspots8), step);
}

// Pulled over all the way, the lever raises the column of a ring that stands at its sixth stop; the third ring's
// column waits until the second's has risen when both stand there.
void Level30::pullTheLever() {
    if (!handle->focused) {
        stateOffset(handle, std::max(0.1f, handle->current) * -2 * LevelTime::deltaTime, true);
        return;
    }
    if (handle->current <= 0.9f) return;
    const bool secondAtStop = stopOf(secondCircle, hotspots8) == ColumnStop;
    if (!raised(column2) && secondAtStop) {
        stampNow(column2, 1);
        solveQuest(Quest::RaiseStatue2);
    }
    if (!raised(column3) && stopOf(circle3, hotspots8) == ColumnStop && (!secondAtStop || settled(column2))) {
        stampNow(column3, 1);
        solveQuest(Quest::RaiseStatue3);
    }
}

void Level30::openTheKeyDoor() {
    if (stopOf(firstCircle, hotspots8) != KeyDoorStops[0] || stopOf(secondCircle, hotspots8) != KeyDoorStops[1] ||
        stopOf(circle3, hotspots8) != KeyDoorStops[2] || !raised(column2) || !raised(column3))
        return;
    LaserCentersecond->visible = true;
    if (stampNow(keyDoor, 0.6f, 0.75f)) reward({.camera = camPortalPiece, .delay = 0.5f});
}

void Level30::openTheTopCovers() {
    if (wasStamped(topCover1) || stopOf(firstCircle, hotspots8) != PortalClimbStops[0] ||
        stopOf(secondCircle, hotspots8) != PortalClimbStops[1] || stopOf(circle3, hotspots8) != PortalClimbStops[2] ||
        !raised(column2) || !raised(column3))
        return;
    reward({.door = topCover1,
            .direction = 0.6f,
            .doorDelay = 0.75f,
            .camera = camTopAction,
            .duration = 2,
            .delay = 0.5f});
    stampNow(topCover2, 0.6f, 0.75f);
    for (const Ref<ParticleSystem>& sand : {pParticlesSand1, pParticlesSand2})
        if (sand) sand->play();
}

} // namespace tolvane
