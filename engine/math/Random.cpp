#include "engine/math/Random.h"

namespace engine {

Random& Random::shared() {
    static Random generator;
    return generator;
}

// A counter, scrambled: neighbouring seeds give unrelated numbers.
std::uint32_t Random::next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((bits ^ bits >> 31) >> 32);
}

float Random::range(float low, float high) {
    return lerp(low, high, float(next() >> 8) / float(0xffffff));
}

int Random::below(int count) {
    return count > 0 ? int(std::uint64_t(next()) * std::uint64_t(count) >> 32) : 0;
}

Vec3 Random::inUnitBall() {
    for (;;) {
        const Vec3 point{range(-1, 1), range(-1, 1), range(-1, 1)};
        if (dot(point, point) <= 1) return point;
    }
}

} // namespace engine
