/*
 * Gathers what shaders need to know of a view and its environment into one uniform block. `attach`
 * ties a program's "View" block to a shared binding point, once per program; `set` then fills the
 * buffer at that point, so every attached program reads the view that was set last. Directions and
 * the projection leave out the eye's position, which travels in a slot of its own.
 */
#include "engine/render/passes/ViewUniforms.h"

#include "engine/scene/Time.h"

#include <numbers>

namespace engine {
namespace {

constexpr GLuint BindingPoint = 0;
/// Everything that shaders animate repeats within this many seconds, so their clock can wrap and stay precise.
constexpr int AnimationPeriod = 1200;
/// How much brighter the fill is on the sun's side and on one flank: it tells the walls of a shaded room apart.
constexpr float SunwardFill = 0.1f, FlankFill = 0.12f;

/// A `vec4`.
struct Slot {
    Slot() = default;
    Slot(Vec3 xyz, float w = 0) : xyz(xyz), w(w) {}
    // Drops the colour's alpha; `w` carries an unrelated number.
    Slot(Color color, float w = 0) : xyz{color.r, color.g, color.b}, w(w) {}

    Vec3 xyz;
    float w = 0;
};

/// Member for member as in "view.glsl".
struct Block {
    std::array<Slot, 4> toClip;
    // No origin is needed, as `worldToSun` only turns.
    std::array<Slot, 3> toSun;
    Slot eye, sunDirection, sunColor, up, fillSide, skyLight, groundLight, zenith, horizon, skyTint, fog;
    std::array<Slot, ShadowMap::CascadeCount> shadowScale, shadowOffset;
};

/// From the world, relative to the eye.
std::array<Slot, 4> projection(const Frustum& view) {
    // With near 1 and far 3 the depth scale is 2 and the offset -3: a point at 1 gets -1 over a
    // `w` of 1, one at 3 gets 3 over 3, so depth runs from -1 to 1.
    const float depth = view.farPlane - view.nearPlane;
    const Vec3 scale{1 / view.spread.x, 1 / view.spread.y, (view.farPlane + view.nearPlane) / depth};
    const auto column = [&](Vec3 axis) {
        const Vec3 seen = view.eye.rotation.inverse() * axis;
        return Slot(scaled(seen, scale), seen.z);
    };
    return {column(Vec3::right), column(Vec3::up), column(Vec3::forward),
            Vec3{0, 0, -2 * view.farPlane * view.nearPlane / depth}};
}

} // namespace

float animationTime() {
    // The remainder is taken in whole steps, before the float could lose precision: after 1201
    // seconds this gives 1.
    return float(Time::stepCount() % (AnimationPeriod * Time::StepsPerSecond)) * Time::Step;
}

Affine worldToSun(const Environment& environment) {
    return Affine::from({}, Quat::lookRotation(-environment.sunDirection).inverse());
}

void ViewUniforms::attach(gl::Program& program) {
    glUniformBlockBinding(program.name(), glGetUniformBlockIndex(program.name(), "View"), BindingPoint);
}

void ViewUniforms::set(const Frustum& view, const Environment& environment, Quat upright, const ShadowMap* shadows) {
    const Affine toSun = worldToSun(environment);
    const Vec3 sun = normalized(environment.sunDirection), up = upright * Vec3::up;
    // Level and square to the sun; `cross(flank, up)` below is then the sun's direction laid
    // level. The fog density is scaled so that a power of two fades like a power of e: 0.1 becomes
    // about 0.144.
    const Vec3 flank = normalized(cross(up, sun));
    Block block{
        .toClip = projection(view),
        .toSun = {toSun.x, toSun.y, toSun.z},
        .eye = {view.eye.position, animationTime()},
        .sunDirection = sun,
        .sunColor = {environment.sunColor, environment.shadowStrength},
        .up = up,
        .fillSide = cross(flank, up) * SunwardFill + flank * FlankFill,
        .skyLight = environment.skyLight,
        .groundLight = environment.groundLight,
        .zenith = {environment.zenithColor, environment.stars},
        .horizon = {environment.horizonColor, environment.clouds},
        .skyTint = {environment.sky.color * environment.sky.tint, radians(environment.sky.rotation)},
        .fog = {environment.fogColor, environment.fogDensity * std::numbers::log2e_v<float>},
    };
    // Without shadows the cascade slots stay zero.
    for (int i = 0; shadows && i < ShadowMap::CascadeCount; ++i) {
        const ShadowMap::Lookup lookup = shadows->lookup(i, view.eye.position);
        block.shadowScale[i] = {lookup.scale, ShadowMap::Reach[i]};
        block.shadowOffset[i] = {lookup.offset, 1 / float(shadows->side)};
    }
    // Binding to the indexed point also binds the general target, which `glBufferData` writes to,
    // so this must come first.
    glBindBufferBase(GL_UNIFORM_BUFFER, BindingPoint, buffer.name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

} // namespace engine
