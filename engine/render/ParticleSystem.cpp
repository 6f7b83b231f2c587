/*
 * Runs particle effects without storing a single speck. Playing, stopping and pausing only change
 * a state, a clock and the time at which emission ends, and onFrame moves the clock on. From
 * these, appendSpecks works out which numbered specks are alive, and speckAt gives each its place,
 * size and colour from its number and age alone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// The part of its life in which a speck of a stream fades in, so that none pops up.
constexpr float FadeInPart = 0.1f;

const MaterialPtr& speckMaterial() {
    static const MaterialPtr material =
        std::make_shared<Material>(Material{.name = "Particles", .shader = Shader::Blended});
    return material;
}

template <class Action>
void forEachSystem(SceneObject& root, Action action) {
    root.visit([&](SceneObject& object) {
        for (Component* component : object.components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component)) action(*system);
    });
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : Renderer({speckMaterial()}), settings(settings) {}

void ParticleSystem::play() {
    forEachSystem(object(), [](ParticleSystem& system) {
        // A paused system goes on from where it was. One whose emission has ended starts afresh,
        // which resets the clock, so specks still in flight vanish; one that is emitting is left
        // alone.
        if (system.state == State::Paused)
            system.state = State::Playing;
        else if (!system.isEmitting())
            system.start();
    });
}

void ParticleSystem::stop() {
    forEachSystem(object(), [](ParticleSystem& system) {
        if (system.state == State::Stopped) return;
        // A paused system runs again too, so that its specks can live out their time.
        system.state = system.clock > 0 ? State::Playing : State::Stopped;
        // The minimum keeps a later stop from prolonging an emission that had already ended.
        system.emissionEnd = std::min(system.emissionEnd, system.clock);
    });
}

void ParticleSystem::pause() {
    forEachSystem(object(), [](ParticleSystem& system) {
        if (system.state == State::Playing) system.state = State::Paused;
    });
}

bool ParticleSystem::isPlaying() const {
    return state == State::Playing;
}

bool ParticleSystem::isEmitting() const {
    return isPlaying() && clock < emissionEnd;
}

void ParticleSystem::start() {
    state = State::Playing;
    // With a lifetime of 2 and a rate of 10, a prewarmed system begins with specks 0 to 19, aged 2
    // down to 0.1. Its burst counts as already over.
    clock = settings.prewarm ? settings.lifetime : 0;
    emissionEnd = clock + (settings.loop ? Infinity : settings.duration);
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (settings.playOnEnable) start();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    state = State::Stopped;
}

void ParticleSystem::onFrame() {
    if (state != State::Playing) return;
    clock += Time::delta() * speed;
    // A speck born just before the end still has its whole life ahead: a duration of 1 and a
    // lifetime of 2 finish at 3. A looping system has an infinite end and never gets past here.
    if (clock < emissionEnd + settings.lifetime) return;
    state = State::Stopped;
    if (settings.destroyWhenDone) object().destroy();
}

float ParticleSystem::lengthScale() const {
    if (!settings.scalesWithObject) return 1;
    const Affine& world = object().localToWorld();
    return std::max({length(world.x), length(world.y), length(world.z)});
}

Bounds ParticleSystem::worldBounds() const {
    const float life = settings.lifetime;
    // Adds up the furthest that each setting can carry a speck. Swirl is left out, since turning
    // an offset does not lengthen it. Speed 3 and gravity 10 over a lifetime of 2 give 6 + 20.
    const float reach = length(settings.area) + (length(settings.velocity) + settings.scatter) * life +
                        length(settings.gravity) * life * life / 2 + std::max(settings.startSize, settings.endSize);
    return Bounds::around(object().position(), Vec3::one * (2 * reach * lengthScale()));
}

ParticleSystem::Speck ParticleSystem::speckAt(std::uint64_t number, float age) const {
    // Seeded by the speck's number, so it draws the same values every frame. Changing the order of
    // the draws below changes how every effect looks.
    Random random(number);
    Vec3 offset = scaled(random.inUnitBall(), settings.area);
    offset += (settings.velocity + Vec3(random.inUnitBall()) * settings.scatter) * age;
    offset = Quat::angleAxis(settings.swirl * age, Vec3::up) * offset;
    // Swirl turns the offset about the object's own axis, so it comes before the object's
    // rotation; gravity comes after, which keeps it in world directions.
    offset = object().rotation() * offset + settings.gravity * (age * age / 2);

    const float progress = age / settings.lifetime, scale = lengthScale();
    const float size = lerp(settings.startSize, settings.endSize, progress) * random.range(0.7f, 1.15f);
    return {object().position() + offset * scale, size * scale, lerp(settings.startColor, settings.endColor, progress)};
}

void ParticleSystem::appendSpecks(std::vector<Speck>& specks) const {
    if (state == State::Stopped || settings.lifetime <= 0) return;
    if (clock < settings.lifetime)
        for (int i = 0; i < settings.burst; ++i) specks.push_back(speckAt(std::uint64_t(i), float(clock)));

    const double rate = settings.rate;
    const auto oldest = std::int64_t(std::ceil(std::max(clock - settings.lifetime, 0.0) * rate));
    // Taking the minimum with the clock also keeps a looping system's infinite end out of the
    // conversion to an integer.
    const auto unborn = std::int64_t(std::ceil(std::min(clock, emissionEnd) * rate));
    for (std::int64_t i = oldest; i < unborn; ++i) {
        const auto age = float(clock - double(i) / rate);
        // Stream numbers follow the burst's, so that the two do not share random values.
        Speck& speck = specks.emplace_back(speckAt(std::uint64_t(settings.burst + i), age));
        speck.color.a *= clamp01(age / (settings.lifetime * FadeInPart));
    }
}

} // namespace engine
