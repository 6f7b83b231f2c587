#include "scenery/Ambience.h"

#include "core/LevelBase.h"
#include "engine/math/Functions.h"
#include "engine/math/Random.h"

#include <cmath>

namespace tolvane::ambience {
namespace {

struct Motion {
    Vec3 axis = Vec3::up;
    float degreesPerSecond = 0;
    float height = 0, seconds = 1;
};

class Drift : public Component {
public:
    explicit Drift(const Motion& motion) : motion(motion) {}

    void onFrame() override {
        const float time = LevelTime::time;
        const float rise = motion.height * maths::sin(2 * Pi * time / motion.seconds);
        object().setLocalPosition(Vec3::up * rise);
        object().setLocalRotation(Quat::angleAxis(motion.degreesPerSecond * time, motion.axis));
    }

private:
    Motion motion;
};

/// Slides along a line and starts again, so that a shape that repeats along it after `span` never seems to jump.
class Fall : public Component {
public:
    Fall(Vec3 step, float seconds) : step(step), seconds(seconds) {}

    void onFrame() override {
        const float phase = LevelTime::time / seconds;
        object().setLocalPosition(step * (phase - std::floor(phase)));
    }

private:
    Vec3 step;
    float seconds;
};

// The pivot keeps the pose of rest, so that the motion needs no state.
void add(Place& place, const Shape& shape, const Spot& spot, const Motion& motion) {
    Prop& pivot = place.attach("Pivot", {}, spot).orient(Vec3::up, Vec3::up).unit(1);
    pivot.attach("Drifting", shape).castsNoShadow().object().add<Drift>(motion);
}

/// Two wings, seen from both sides, of something that flies along x. The corners are those of the wing towards z.
Shape wings(Vec3 front, Vec3 tip, Vec3 back, Color color) {
    Shape pair;
    for (float side : {-1, 1}) {
        const Vec3 end{tip.x, tip.y, tip.z * side};
        pair.addTriangle(front, end, back, shining(color));
        pair.addTriangle(back, end, front, shining(color));
    }
    return pair;
}

Shape swarm(const Shape& flier, int count, float radius, float spread) {
    Random random{std::uint64_t(radius)};
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const auto [tilt, away, height, lag] = random.ranges({{-25, 10}, {0.7f, 1.1f}, {-0.15f, 0.15f}, {0, 0.6f}});
        shape +=
            flier.tilted(tilt).at(0, radius * height, radius * away).yawed(spread * (float(i) + lag) / float(count));
    }
    return shape;
}

} // namespace

void turning(Place& place, const Shape& shape, const Spot& spot, Vec3 axis, float degreesPerSecond) {
    add(place, shape, spot, {.axis = axis, .degreesPerSecond = degreesPerSecond});
}

void floating(Place& place, const Shape& shape, const Spot& spot, float height, float seconds) {
    add(place, shape, spot, {.height = height, .seconds = seconds});
}

void birds(Place& place, const Spot& centre, float radius, Color color) {
    const Shape bird = wings({1, 0, 0}, {-0.9f, 1.1f, 2.8f}, {-0.6f, 0, 0}, color);
    add(place, swarm(bird, 11, radius, 220), centre, {.degreesPerSecond = 14, .height = 3, .seconds = 7});
}

void butterflies(Place& place, const Spot& centre, float radius, Color color) {
    const Shape butterfly = wings({0.1f, 0, 0}, {0.5f, 0.5f, 0.4f}, {-0.25f, 0, 0}, color) +
                            wings({0.1f, 0, 0}, {-0.45f, 0.35f, 0.3f}, {-0.25f, 0, 0}, color.shaded(0.85f));
    add(place, swarm(butterfly, 4, radius, 360), centre, {.degreesPerSecond = 35, .height = 0.5f, .seconds = 0.9f});
}

void rain(Place& place, const Spot& centre, Vec3 reach, int drops, Color color, Vec3 wind) {
    constexpr float Speed = 34, Length = 2.4f, Width = 0.05f;
    const Vec3 fall = normalized(Vec3{wind.x, -Speed, wind.z});
    // Each streak has a twin one fall of the box higher up: when the first has left the box the twin stands where it
    // stood, and the fall starts over.
    const float span = 2 * reach.y / -fall.y;
    const Vec3 across = normalized(cross(fall, Vec3::forward)), deep = normalized(cross(fall, across));
    Random random{std::uint64_t(drops) * 7919 + std::uint64_t(reach.x)};
    Shape streaks;
    const Paint paint{color, Surface::Veil};
    for (int i = 0; i < drops; ++i) {
        const auto [x, y, z] = random.ranges({{-reach.x, reach.x}, {-reach.y, reach.y}, {-reach.z, reach.z}});
        for (const Vec3 at : {Vec3{x, y, z}, Vec3{x, y, z} - fall * span}) {
            const Vec3 top = at - fall * (Length / 2), bottom = at + fall * (Length / 2);
            for (const Vec3 side : {across * Width, deep * Width}) {
                streaks.addQuad(top - side, top + side, bottom + side, bottom - side, paint);
                streaks.addQuad(bottom - side, bottom + side, top + side, top - side, paint);
            }
        }
    }
    Prop& pivot = place.attach("Pivot", {}, centre).orient(Vec3::up, Vec3::up).unit(1);
    pivot.attach("Falling", streaks).castsNoShadow().object().add<Fall>(fall * span, span / Speed);
}

} // namespace tolvane::ambience
