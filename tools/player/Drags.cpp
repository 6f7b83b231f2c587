#include "core/LevelData.h"
#include "core/TurnsUnderTheFinger.h"
#include "engine/math/Functions.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"
#include "tools/player/Step.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tolvane {
namespace {

constexpr float DragSpeed = 3.5f; ///< Pointer units a second.
constexpr float TurnsPerSecond = 0.6f;
constexpr float BeforeDrag = 0.15f, AfterDrag = 0.5f;
constexpr float LookDegreesPerUnit = 20;

Vec2 onScreen(Vec3 point) {
    return CameraControls::mainCamera->worldToScreenPoint(point).xy();
}

bool isOnScreen(Vec2 point) {
    return Rect{0, 0, Screen::size().x, Screen::size().y}.contains(point);
}

float pixelsPerUnit() {
    constexpr float Pixels = 100;
    const Vec2 centre = Screen::size() / 2;
    return Pixels /
           distance(CameraControls::pointerPointAt(centre), CameraControls::pointerPointAt(centre + Vec2{Pixels, 0}));
}

/// From the element's value to another; the short way round for one that repeats.
float wayTo(const Element* element, float value) {
    const float way = value - element->current, range = element->max - element->min;
    return element->repeatMode == RepeatMode::Repeat ? wrap(way + range / 2, range) - range / 2 : way;
}

/// The object's transform in the world if its element had this value.
Affine transformAt(const Element* element, float value) {
    const SceneObject& object = *element->gameObject;
    ObjectFrame frame{object.localPosition(), object.localRotation()};
    if (element->axis != Vec3::zero)
        frame.rotation = element->originalLocalRotation * Quat::angleAxis(value * 360, element->axis);
    else if (!element->instance->frames.empty())
        frame = CameraControls::sampleFrame(element->instance->frames, value);
    return object.parent()->localToWorld() * Affine::from(frame.position, frame.rotation, object.localScale());
}

/// Along the screen's axis nearest to the way that a point of the element moves as its value rises.
Vec2 risingDirection(const Element* element, Vec3 point) {
    constexpr float Probe = 0.04f;
    const Vec3 local = element->gameObject->toLocalPoint(point);
    const float from = element->axis != Vec3::zero ? element->current : clamp(element->current, Probe, 1 - Probe);
    const Vec2 way = onScreen(transformAt(element, from + Probe).point(local)) -
                     onScreen(transformAt(element, from - Probe).point(local));
    if (length(way) < 0.5f) return {};
    const Vec2 unit = normalized(way);
    const bool diagonal = std::min(std::abs(unit.x), std::abs(unit.y)) > 0.45f;
    return diagonal ? unit : std::abs(unit.x) > std::abs(unit.y) ? Vec2{sign(unit.x), 0} : Vec2{0, sign(unit.y)};
}

/// How far to the right of and above its aim a point lies, in degrees, for an aimer that points along its z axis.
Vec2 bearing(const Pose& aimer, Vec3 point) {
    const Vec3 local = aimer.inverse() * point;
    return {degrees(maths::atan2(local.x, local.z)), degrees(maths::atan2(local.y, maths::hypot(local.x, local.z)))};
}

/// A crane that stands at a stop does not turn on the way into it, and a probe that way finds nothing: where the two
/// probes leave the crane turning one way only, the finger feels again along the axis that answered less, the other
/// way, out of the stop.
template <class ErrorAfter>
void feelOutOfStop(Vec2& perX, Vec2& perY, float probe, ErrorAfter&& errorAfter) {
    constexpr float Turning = 1e-3f;
    if (std::abs(cross(perX, perY)) > Turning) return;
    if (length(perY) < length(perX))
        perY = errorAfter(Vec2{0, -probe}) / -probe;
    else
        perX = errorAfter(Vec2{probe, 0}) / probe;
}

} // namespace

void Player::press(const Element* element) {
    const Step step(*this, "press " + nameOf(element));
    putFinger(reach(element));
    wait(BeforeDrag);
}

void Player::release() {
    const Step step(*this, "release");
    wait(BeforeDrag);
    liftFinger();
    wait(AfterDrag);
}

void Player::letGo() {
    const Step step(*this, "let go");
    liftFinger();
}

void Player::glideFinger(Vec2 screenPoint, float unitsPerSecond) {
    expect(isOnScreen(screenPoint), "the drag stays on the screen");
    const float stride = unitsPerSecond * pixelsPerUnit() * Time::delta();
    while (finger != screenPoint) moveFinger(moveTowards(finger, screenPoint, stride));
}

void Player::moveBy(Vec2 offset, float unitsPerSecond) {
    glideFinger(finger + offset * pixelsPerUnit(), unitsPerSecond);
}

void Player::moveTo(Vec3 worldPoint, float unitsPerSecond) {
    glideFinger(onScreen(worldPoint), unitsPerSecond);
}

void Player::drag(const Element* element, Vec2 offset) {
    const Step step(*this, "drag " + nameOf(element));
    press(element);
    moveBy(offset);
    release();
}

void Player::slide(const Element* grip, const Element* moved, float value) {
    const Step step(*this, fmt::format("slide {} to {}", nameOf(grip), value));
    press(grip);
    // The near side of something that turns is what follows the finger; of a lever that turns under the finger
    // wherever it is taken, the point that the finger took.
    const Vec3 centre = touchCentre(grip);
    Vec3 nearSide = centre + normalized(CameraControls::mainCamera->object().position() - centre) * 0.5f;
    if (grip->gameObject->get<TurnsUnderTheFinger>()) {
        std::array<RayHit, 64> hits;
        float nearest = Infinity;
        for (const RayHit& hit : Physics::rayCastAll(CameraControls::mainCamera->screenPointToRay(finger), hits))
            if (ElementReference::of(*hit.object) == grip && hit.distance < nearest) {
                nearest = hit.distance;
                nearSide = hit.point;
            }
    }
    const Vec2 rising = risingDirection(moved, nearSide);
    expect(rising != Vec2{}, nameOf(moved) + " is seen to move with its value");
    // What turns on an axis is turned through a share of a whole turn that the logic sets, and follows no finger.
    const bool followsFinger = moved->axis == Vec3::zero;
    dragToValue(moved, value, rising,
                followsFinger ? std::optional(Held{grip, grip->gameObject->toLocalPoint(nearSide)}) : std::nullopt);
}

void Player::slide(const Element* grip, const Element* moved, float value, Vec2 rising) {
    const Step step(*this, fmt::format("slide {} to {}", nameOf(grip), value));
    press(grip);
    dragToValue(moved, value, normalized(rising));
}

/// Where the point of the grip that the finger holds is seen now.
Vec2 Player::Held::onScreen() const {
    return tolvane::onScreen(grip->gameObject->localToWorld().point(point));
}

/// A handle that moves with the finger moves as far as the finger does, give or take what a fingertip covers and what
/// a lever's arc loses to its chord; a dial turns as far as the finger goes round it.
void Player::expectUnderFinger(const Held& held, Vec2 fingerFrom, Vec2 heldFrom, Vec2 rising) {
    constexpr float ShortestDrag = 0.19f; ///< Pointer units: what a fingertip covers, 20 pixels on the usual screen.
    const float fingerWay = dot(finger - fingerFrom, rising), heldWay = dot(held.onScreen() - heldFrom, rising);
    if (std::abs(fingerWay) >= ShortestDrag * pixelsPerUnit()) expectGain(held, heldWay / fingerWay);
}

void Player::expectGain(const Held& held, float gain) {
    constexpr float Slowest = 0.8f, Fastest = 1.25f;
    if (gain >= Slowest && gain <= Fastest) return;
    const std::string fault =
        fmt::format("{} moved {:.2f} times as far as the finger that held it", nameOf(held.grip), gain);
    if (handlesMustFollow) fail(fault);
    if (std::ranges::find(straying, fault) == straying.end()) straying.push_back(fault);
}

void Player::dragToValue(const Element* moved, float value, Vec2 rising, std::optional<Held> held) {
    const Vec2 fingerFrom = finger, heldFrom = held ? held->onScreen() : Vec2{};
    constexpr float Tolerance = 0.002f;
    const float fullStride = DragSpeed * pixelsPerUnit() * Time::delta();
    float pixelsPerValue = Infinity;
    // The level may answer the drag with a close-up, which takes the finger away.
    while (std::abs(wayTo(moved, value)) > Tolerance && !CameraControls::isInputDisabled()) {
        const float way = wayTo(moved, value), before = moved->current;
        const float stride = sign(way) * std::min(fullStride, std::abs(way) * pixelsPerValue * 1.01f);
        if (!isOnScreen(finger + rising * stride))
            fail(fmt::format("the finger left the screen with {} at {}", nameOf(moved), moved->current));
        moveFinger(finger + rising * stride);
        const float gained = -wayTo(moved, before);
        if (gained * stride > 0) pixelsPerValue = stride / gained;
    }
    if (held && !CameraControls::isInputDisabled()) expectUnderFinger(*held, fingerFrom, heldFrom, rising);
    release();
}

void Player::circle(const Element* dial, float turns) {
    const Step step(*this, fmt::format("turn {} by {}", nameOf(dial), turns));
    const Vec2 start = reach(dial), centre = onScreen(dial->gameObject->position());

    // Hold it as near its edge as a touch still finds it, and clear of the dead middle.
    const Vec2 outwards = distance(start, centre) > Screen::size().x * 0.03f ? normalized(start - centre) : Vec2{0, 1};
    const float margin = Screen::size().x * 0.02f;
    const float room =
        std::min({centre.x, centre.y, Screen::size().x - centre.x, Screen::size().y - centre.y}) - margin;
    Vec2 grip = start;
    while (touchFinds(dial, grip + outwards * (2 * margin)) && distance(grip, centre) + margin < room)
        grip += outwards * margin;
    putFinger(grip);
    wait(BeforeDrag);
    const Vec2 spoke =
        normalized(grip == centre ? outwards : grip - centre) * std::max(distance(grip, centre), 2.5f * margin);
    glideFinger(centre + spoke, DragSpeed);

    const float speed = TurnsPerSecond * std::max(1.0f, std::abs(turns) / 3);
    // The point of the dial under the finger goes round with it.
    const Ray ray = CameraControls::mainCamera->screenPointToRay(finger);
    const Held held{dial, dial->gameObject->toLocalPoint(ray.at(distance(ray.origin, dial->gameObject->position())))};
    // A view that rolls, or a dial that the view drifts past, moves where the dial is seen: the finger goes round the
    // dial where it is seen now, and a line fixed in the world beside the dial shows how far the view itself turned.
    // The line rides with whatever carries the dial, so that a dial on a ferry that carries the view along is not
    // taken for a view that turns.
    const SceneObject* carrier = dial->gameObject->parent();
    const auto inWorld = [carrier](Vec3 point) { return carrier ? carrier->localToWorld().point(point) : point; };
    const auto carried = [carrier](Vec3 point) { return carrier ? carrier->toLocalPoint(point) : point; };
    const Vec3 pivot = carried(dial->gameObject->position());
    const Vec3 beside = carried(dial->gameObject->position() + CameraControls::mainCamera->object().right());
    const auto seenAt = [&] { return onScreen(dial->gameObject->position()); };
    const auto fixedLine = [&] { return onScreen(inWorld(beside)) - onScreen(inWorld(pivot)); };
    const auto turnOf = [](Vec2 from, Vec2 to) { return -maths::atan2(cross(from, to), dot(from, to)) / (2 * Pi); };
    float fingerTurn = 0, heldTurn = 0;
    for (float turned = 0; turned != turns && !CameraControls::isInputDisabled();) {
        const float before = turned;
        const Vec2 centreBefore = seenAt(), heldBefore = held.onScreen() - centreBefore, lineBefore = fixedLine();
        turned = moveTowards(turned, turns, speed * Time::delta());
        moveFinger(centreBefore + (Quat::euler(0, 0, -360 * turned) * Vec3{spoke.x, spoke.y, 0}).xy());
        // A level that answers the turn with a close-up moves the view away under the finger: what the dial is seen
        // to do in that frame is the view's doing, not the dial's.
        if (CameraControls::isInputDisabled()) break;
        const Vec2 heldAfter = held.onScreen() - seenAt();
        fingerTurn += turned - before;
        heldTurn += turnOf(heldBefore, heldAfter) - turnOf(lineBefore, fixedLine());
    }
    // A dial that the level does not let turn yet has no gain to judge.
    constexpr float StandingStill = 0.05f;
    if (std::abs(heldTurn) > StandingStill * std::abs(fingerTurn)) expectGain(held, heldTurn / fingerTurn);
    release();
}

void Player::turn(const Element* dial, float value) {
    const Step step(*this, fmt::format("turn {} to {}", nameOf(dial), value));
    reach(dial);
    circle(dial, wayTo(dial, value));
}

/// Puts the finger down where it disturbs nothing, with room to move along `heading`.
void Player::pressFreeSpace(Vec2 heading) {
    const Vec2 size = Screen::size();
    const Vec2 best{size.x * (0.5f - 0.36f * heading.x), size.y * (0.5f - 0.2f * heading.y)};
    for (float shift : {0.0f, -0.1f, 0.1f, -0.2f, 0.2f, -0.3f, 0.3f})
        if (const Vec2 point = best + Vec2{0, size.y * shift}; isFreeSpace(point)) return putFinger(point);
    putFinger(best);
}

void Player::lookAt(Vec3 point) {
    constexpr float LongestDrag = 4, ShortestDrag = 0.3f;
    const Step step(*this, "look around");
    settle();
    const Element* view = CameraControls::getCurrentCamera();
    if (view->cameraType == CameraType::Fixed || view->cameraCrane) return;

    const bool vertical = view->cameraType == CameraType::LookYP40;
    const auto angles = [] { return Vec2{CameraControls::escapeCamera().axisX, CameraControls::escapeCamera().axisY}; };
    for (int attempt = 0; attempt < 5; ++attempt) {
        const Vec2 off = bearing(CameraControls::mainCamera->object().pose(), point) / -LookDegreesPerUnit;
        const float way = clamp(vertical ? off.y : off.x, -LongestDrag, LongestDrag);
        if (std::abs(way) < ShortestDrag) return;
        const Vec2 offset = vertical ? Vec2{0, way} : Vec2{way, 0}, before = angles();
        pressFreeSpace(normalized(offset));
        moveBy(offset);
        liftFinger();
        wait(BeforeDrag);
        if (distance(before, angles()) < std::abs(way) * LookDegreesPerUnit * 0.8f) return;
    }
}

void Player::aim(Vec3 point, const Element* beam) {
    constexpr float Tolerance = 0.15f, Probe = 0.02f, Slack = 0.15f;
    const Step step(*this, "aim");
    const auto error = [&] {
        if (!beam) return bearing(CameraControls::mainCamera->object().pose(), point);
        return bearing({beam->gameObject->position(), Quat::lookRotation(beam->gameObject->right())}, point);
    };
    const auto errorAfter = [&](Vec2 offset) {
        const Vec2 before = error();
        moveFinger(finger + offset * pixelsPerUnit());
        return error() - before;
    };

    for (int grip = 0; grip < 8; ++grip) {
        settle();
        if (length(error()) < Tolerance) return;
        pressFreeSpace({});
        // Cranes differ in which way they turn, and some wait for a drag of some length: feel for it.
        errorAfter({Slack, 0});
        Vec2 perX = errorAfter({-Probe, 0}) / -Probe, perY = errorAfter({0, Probe}) / Probe;
        feelOutOfStop(perX, perY, Probe, errorAfter);
        const float determinant = cross(perX, perY);
        expect(std::abs(determinant) > 1e-3f, "the crane turns both ways");
        for (int i = 0; i < 600 && length(error()) > Tolerance && !CameraControls::isInputDisabled(); ++i) {
            const Vec2 way = Vec2{cross(perY, error()), cross(error(), perX)} / determinant;
            const Vec2 next = finger + moveTowards(Vec2{}, way, DragSpeed / 2 * Time::delta()) * pixelsPerUnit();
            if (!isOnScreen(next)) break;
            moveFinger(next);
        }
        const bool interrupted = CameraControls::isInputDisabled();
        release();
        if (interrupted) return;
    }
    fail(fmt::format("the aim stays {:.1f} degrees off", length(error())));
}

void Player::aimLevel(Vec3 point, const Element* beam) {
    constexpr float Tolerance = 0.15f, Probe = 0.02f, Slack = 0.15f;
    const Step step(*this, "aim");
    const auto error = [&] {
        return bearing({beam->gameObject->position(), Quat::lookRotation(beam->gameObject->right())}, point).x;
    };
    const auto errorAfter = [&](float offset) {
        const float before = error();
        moveFinger(finger + Vec2{offset, 0} * pixelsPerUnit());
        return error() - before;
    };

    for (int grip = 0; grip < 8; ++grip) {
        settle();
        if (std::abs(error()) < Tolerance) return;
        pressFreeSpace({});
        errorAfter(Slack);
        const float perX = errorAfter(-Probe) / -Probe;
        expect(std::abs(perX) > 1e-3f, "the crane turns");
        for (int i = 0; i < 600 && std::abs(error()) > Tolerance && !CameraControls::isInputDisabled(); ++i) {
            const Vec2 next =
                finger + Vec2{moveTowards(0, -error() / perX, DragSpeed / 2 * Time::delta()), 0} * pixelsPerUnit();
            if (!isOnScreen(next)) break;
            moveFinger(next);
        }
        const bool interrupted = CameraControls::isInputDisabled();
        release();
        if (interrupted) return;
    }
    fail(fmt::format("the aim stays {:.1f} degrees off", std::abs(error())));
}

} // namespace tolvane
