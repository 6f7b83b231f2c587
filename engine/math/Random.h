#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// The generator of the running game. Assign a new one to seed it.
    static Random& shared();

    std::uint32_t next();
    /// From `low` to `high`, both included.
    float range(float low, float high);
    /// From 0 to `count` - 1.
    int below(int count);
    bool chance(float probability) { return range(0, 1) < probability; }
    Vec3 inUnitBall();

private:
    std::uint64_t state;
};

} // namespace engine
