#pragma once

#include <cmath>
#include <limits>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

constexpr float radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float degrees(float radians) {
    return radians * (180 / Pi);
}

/// `low` wins when the bounds cross.
constexpr float clamp(float value, float low, float high) {
    return value < low || high < low ? low : value > high ? high : value;
}
constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

/// +1 for zero.
constexpr float sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Clamped, and exact at both ends.
constexpr float lerp(float from, float to, float t) {
    return t <= 0 ? from : t >= 1 ? to : from + (to - from) * t;
}
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}
constexpr float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerp(from, to, t * t * (3 - 2 * t));
}

/// Lands exactly on the target.
inline float moveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + sign(target - current) * maxStep;
}

/// Wraps into [0, length]; a length of zero or less gives zero.
inline float wrap(float value, float length) {
    return length > 0 ? clamp(value - std::floor(value / length) * length, 0, length) : 0;
}
inline float pingPong(float value, float length) {
    return length - std::abs(wrap(value, 2 * length) - length);
}

/// The shortest signed way between two angles in degrees.
inline float deltaAngle(float from, float to) {
    const float delta = wrap(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

/// One step of a critically damped spring, which never overshoots.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace engine
