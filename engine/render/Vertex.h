#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

/// A unit vector in ten bits a component, laid out as the GPU reads it.
class PackedNormal {
public:
    PackedNormal() = default;
    PackedNormal(Vec3 unit) : bits(field(unit.x) | field(unit.y) << Width | field(unit.z) << 2 * Width) {}

    bool operator==(const PackedNormal&) const = default;

private:
    static constexpr int Width = 10, One = (1 << (Width - 1)) - 1;

    static std::uint32_t field(float value) {
        const float steps = value * One;
        return std::abs(steps) < One + 0.5f ? std::uint32_t(int(steps + std::copysign(0.5f, steps))) % (1 << Width) : 0;
    }

    std::uint32_t bits = 0;
};

/// Two numbers from 0 to 1, in sixteen bits each.
struct PackedUv {
    static constexpr float One = 65535;

    PackedUv() = default;
    PackedUv(float u, float v) : u(std::uint16_t(clamp01(u) * One + 0.5f)), v(std::uint16_t(clamp01(v) * One + 0.5f)) {}
    PackedUv(Vec2 point) : PackedUv(point.x, point.y) {}

    bool operator==(const PackedUv&) const = default;

    std::uint16_t u = 0, v = 0;
};

/// Kept small, since vertices are most of a level's memory.
struct Vertex {
    Vec3 position;
    PackedNormal normal;
    Color32 color; ///< Multiplies the material's colour.
    PackedUv uv;

    bool operator==(const Vertex&) const = default;
};

} // namespace engine
