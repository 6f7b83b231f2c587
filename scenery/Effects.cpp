/*
 * Fills in the particle settings of the effects and registers the templates that build them.
 * defineEffectTemplates binds names to the builders above it, and several names share one builder,
 * so a change to buildPortalSparkle shows under each portal name, the turned ones included. The
 * functions in effects only return settings and create nothing: whoever calls them adds the
 * ParticleSystem, as buildLaserHit does with sparks.
 */
#include "scenery/Effects.h"

#include "engine/scene/Templates.h"

namespace tolvane {
namespace {

// The height of the ring's middle above its foot: it places the upper layers, and sets how far the
// turned variant is moved.
constexpr float PortalRadius = 8;

/// The puff of dust from a broken pot: thin, and rising off the ground, so that the shards are seen where they fall.
constexpr ParticleSettings Smoke{.rate = 0,
                                 .burst = 10,
                                 .duration = 0.1f,
                                 .loop = false,
                                 .destroyWhenDone = true,
                                 .lifetime = 0.9f,
                                 .area = {1.2f, 0.8f, 1.2f},
                                 .velocity = {0, 3.6f, 0},
                                 .scatter = 1.2f,
                                 .startSize = 1.6f,
                                 .endSize = 3.6f,
                                 .startColor = Color::hex(0xeee4d4, 0.45f),
                                 .endColor = Color::hex(0xeee4d4, 0)};

void buildLaserHit(SceneObject& effect, Color color) {
    effect.add<ParticleSystem>(effects::sparks(color));
    effect.addChild("Flare").add<ParticleSystem>(ParticleSettings{.rate = 14,
                                                                  .lifetime = 0.25f,
                                                                  .startSize = 1,
                                                                  .endSize = 1.8f,
                                                                  .startColor = color,
                                                                  .endColor = color.withAlpha(0),
                                                                  .additive = true});
}

/// Its origin is the bottom of the portal's ring. Levels that shrink it scale the three children as well, so the specks
/// keep to world units.
void buildPortalSparkle(SceneObject& effect) {
    // Takes the settings by value, then sets the end colour and the blending itself, so an
    // endColor given in one of the layers below would be overwritten.
    const auto addLayer = [&](const char* name, float height, ParticleSettings settings) {
        settings.endColor = Energy.withAlpha(0);
        settings.additive = true;
        SceneObject& layer = effect.addChild(name);
        layer.setLocalPosition({0, height, 0});
        layer.add<ParticleSystem>(settings);
    };
    addLayer("Haze", PortalRadius,
             {.rate = 5,
              .lifetime = 2,
              .area = {3, 3, 0.2f},
              .startSize = 5,
              .endSize = 9,
              .startColor = Energy.withAlpha(0.12f)});
    addLayer("Stars", PortalRadius,
             {.rate = 26,
              .lifetime = 1.8f,
              .area = {6.5f, 6.5f, 0.5f},
              .scatter = 1.2f,
              .startSize = 0.5f,
              .endSize = 0.1f,
              .startColor = Color::white});
    // Starts 1 above the foot and climbs about 10.5 units in its 3 seconds, past the ring's middle
    // at 8.
    addLayer("Rising", 1,
             {.rate = 10,
              .lifetime = 3,
              .area = {5, 0.5f, 2.5f},
              .velocity = {0, 3.5f, 0},
              .scatter = 0.6f,
              .startSize = 0.45f,
              .endSize = 0.2f,
              .startColor = Energy});
}

/// The islands' portal lays its effect at the middle of its light, turned a quarter about x: the sparkle stands in a
/// child that turns it back upright and down to the ring's foot.
void buildTurnedPortalSparkle(SceneObject& effect) {
    SceneObject& upright = effect.addChild("Upright");
    upright.setLocalEulerAngles({-90, 0, 0});
    // The offset is turned with the child, so it points down as the sparkle sees it. A layer 8
    // above the sparkle's foot then lands on the effect's origin, the middle of the light. The
    // rotation must be set first, as it is read here.
    upright.setLocalPosition(upright.localRotation() * Vec3{0, -PortalRadius, 0});
    buildPortalSparkle(upright);
}

} // namespace

void defineEffectTemplates() {
    Templates::define("Smoke", [](SceneObject& effect) { effect.add<ParticleSystem>(Smoke); });
    Templates::define("PortalParticles", buildPortalSparkle);
    Templates::define("PortalParticlesT6", buildPortalSparkle);
    Templates::define("PortalParticlesLevel6", buildPortalSparkle);
    Templates::define("PortalParticlesLevel14", buildPortalSparkle);
    Templates::define("PortalParticlesLevel17", buildPortalSparkle);
    Templates::define("PortalParticlesLevel18", buildPortalSparkle);
    Templates::define("portalT3Effect", buildPortalSparkle);
    // A portal that lays its effect on its side needs the turned builder; with the plain one the
    // sparkle would lie down too, with its foot at the light's middle.
    Templates::define("PortalParticlesT4", buildTurnedPortalSparkle);
    Templates::define("PortalParticlesT4Level126", buildTurnedPortalSparkle);
    Templates::define("PortalParticlesT4Level125", buildTurnedPortalSparkle);
    Templates::define("PortalParticlesT5", buildTurnedPortalSparkle);
    for (const char* name :
         {"PParticlesLaserHit", "PParticlesLaserHitLevel6", "PParticlesLaserHitLevel8", "PParticlesLaserHitLevel18"})
        Templates::define(name, [](SceneObject& effect) { buildLaserHit(effect, Color::hex(0xffb8a0)); });
    Templates::define("PParticlesLaserHitT6Level177", [](SceneObject& effect) { buildLaserHit(effect, Energy); });
}

// Lengths grow with the size, while rate and lifetime stay: a size of 10 rises at 10 units a
// second and swells from 5 to 18. Gravity points along x, so the plume bends sideways.
ParticleSettings effects::steam(float size, Color color) {
    return {.rate = 6,
            .prewarm = true,
            .lifetime = 4,
            .area = Vec3{1, 0, 1} * (size * 0.1f),
            .velocity = {0, size, 0},
            .scatter = size * 0.1f,
            .gravity = {size * 0.08f, 0, 0},
            .startSize = size * 0.5f,
            .endSize = size * 1.8f,
            .startColor = color.withAlpha(0.35f),
            .endColor = color.withAlpha(0)};
}

// Starts six tenths of the way to white, so that a spark looks hotter than the colour it fades
// into.
ParticleSettings effects::sparks(Color color) {
    return {.rate = 30,
            .lifetime = 0.45f,
            .scatter = 4,
            .gravity = {0, -8, 0},
            .startSize = 0.3f,
            .endSize = 0.05f,
            .startColor = lerp(color, Color::white, 0.6f),
            .endColor = color.withAlpha(0),
            .additive = true};
}

// Prewarmed, so that the motes, which last 8 seconds each, already fill the space when first seen.
ParticleSettings effects::motes(Vec3 reach, Color color) {
    return {.rate = 14,
            .prewarm = true,
            .lifetime = 8,
            .area = reach,
            .velocity = {0.5f, 0.3f, 0},
            .scatter = 0.6f,
            .startSize = 0.4f,
            .endSize = 0.3f,
            .startColor = color,
            .endColor = color.withAlpha(0),
            .additive = true};
}

// With playOnEnable off, the caller has to start it, and it then runs once for the given seconds.
// The size must be above 0.15 to leave a positive end size. Apart from scatter, a grain falls
// about 10 units in its 1.4 seconds.
ParticleSettings effects::lintelDust(float width, float seconds, float rate, float size, Color color, Color fadesInto) {
    return {.rate = rate,
            .duration = seconds,
            .loop = false,
            .playOnEnable = false,
            .lifetime = 1.4f,
            .area = {width / 2, 0.2f, 0.6f},
            .velocity = {0, -1, 0},
            .scatter = 0.4f,
            .gravity = {0, -9, 0},
            .startSize = size,
            .endSize = size - 0.15f,
            .startColor = color,
            .endColor = fadesInto.withAlpha(0)};
}

// Gravity takes 3.6 off the upward speed of 4 within the lifetime, so the spray has almost stopped
// rising when it vanishes.
ParticleSettings effects::spray(float width) {
    return {.rate = 12,
            .prewarm = true,
            .lifetime = 1.8f,
            .area = {width / 2, 0.5f, 1.5f},
            .velocity = {0, 4, 0},
            .scatter = 2.5f,
            .gravity = {0, -2, 0},
            .startSize = width * 0.3f,
            .endSize = width * 0.7f,
            .startColor = Color::white.withAlpha(0.4f)};
}

// At this velocity a flake sinks 40 units and drifts 10 along x in its 10 seconds. It ends at an
// alpha of 0.5, so it is still visible when its time is up.
ParticleSettings effects::flakes(float radius, Color color) {
    return {.rate = 40,
            .prewarm = true,
            .lifetime = 10,
            .area = {radius, 2, radius},
            .velocity = {1, -4, 0},
            .scatter = 0.8f,
            .startSize = 0.45f,
            .endSize = 0.45f,
            .startColor = color,
            .endColor = color.withAlpha(0.5f)};
}

} // namespace tolvane
