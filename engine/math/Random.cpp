/*
 * Produces a repeatable number sequence from one 64-bit state. Draws pass through bits, and keep
 * wraps single results in a Drawn whose lifetime blocks the next draw, which mustBeFree enforces
 * by aborting.
 */
#include "engine/math/Random.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

Random& Random::shared() {
    static Random generator;
    return generator;
}

// A counter, scrambled: neighbouring seeds give unrelated numbers.
std::uint32_t Random::bits() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((mixed ^ mixed >> 31) >> 32);
}

float Random::uniform(float low, float high) {
    // The top 24 bits fit a float exactly, so the fraction runs from 0 to 1 with both ends
    // reachable.
    return lerp(low, high, float(bits() >> 8) / float(0xffffff));
}

void Random::mustBeFree(const char* file, int line) const {
    if (waiting == 0) return;
    std::fprintf(stderr,
                 "%s:%d draws a random number while the one drawn at %s:%d waits to be used: the order of two draws in "
                 "one expression is the compiler's own, so draw them in statements of their own\n",
                 file, line, waitingFile, waitingLine);
    std::abort();
}

Drawn<int> Random::below(int count, const char* file, int line) {
    mustBeFree(file, line);
    // Scales 32 bits to the range without a division: half of the span, 0x80000000, with a count
    // of 6 gives 3. A count of zero or less gives 0 and leaves the state unadvanced.
    return keep(count > 0 ? int(std::uint64_t(bits()) * std::uint64_t(count) >> 32) : 0, file, line);
}

Drawn<Vec3> Random::inUnitBall(const char* file, int line) {
    for (;;) {
        const Vec3 point = inBox(-Vec3::one, Vec3::one, file, line);
        // Points in the cube's corners are thrown away, so the number of draws varies.
        if (dot(point, point) <= 1) return keep(point, file, line);
    }
}

Vec2 Random::inBox(Vec2 low, Vec2 high, const char* file, int line) {
    mustBeFree(file, line);
    const float x = uniform(low.x, high.x);
    return {x, uniform(low.y, high.y)};
}

Vec3 Random::inBox(Vec3 low, Vec3 high, const char* file, int line) {
    mustBeFree(file, line);
    const float x = uniform(low.x, high.x), y = uniform(low.y, high.y);
    return {x, y, uniform(low.z, high.z)};
}

} // namespace engine
