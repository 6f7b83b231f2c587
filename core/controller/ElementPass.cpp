/*
 * Brings the scene objects in line with the state of their elements, one element after another:
 * visibility, looping sound, pose, animation and finally the laser. Sounds of moving parts swell
 * and fade according to when the value last changed and last rested. Lasers are the costly part,
 * so a ray is cast only when the beam has moved or when something that may disturb it is involved.
 * The remembered beam positions are indexed like the element table and must be emptied whenever
 * that table is refilled.
 */
#include "core/LevelBase.h"
#include "core/controller/Steps.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace tolvane {

using namespace controller;

namespace {

constexpr float RestBeforeFadeOut = 0.1f, MotionBeforeFadeIn = 0.01f;
constexpr float FadeInSpeed = 10, SlideFadeOutSpeed = 2;

constexpr float ShortestLaser = 10;
constexpr float LaserMuzzleLength = 5; ///< The cast starts beyond the emitter's own colliders.
constexpr float BeamModelLength = 100;
constexpr float HitEffectLift = 0.15f;

/// By element index: where each laser pointed when it was last cast.
std::array<std::optional<Vec3>, Controls::MaxElements> elementCache;

std::string_view laserHitEffectName() {
    switch (levelId()) {
    case 6: return "PParticlesLaserHitLevel6";
    case 8: return "PParticlesLaserHitLevel8";
    case 18: return "PParticlesLaserHitLevel18";
    }
    const std::string& scene = Scenes::activeName();
    return scene == "Level177" || scene == "Level188" ? "PParticlesLaserHitT6Level177" : "PParticlesLaserHit";
}

void showLaserHit(Element& laser, const std::optional<RayHit>& hit) {
    // The effect is made at the first cast and reused after that. If no template could be
    // instantiated, the next cast tries again.
    if (!laser.laserHitEffect) {
        laser.laserHitEffect = Templates::instantiate(laserHitEffectName());
        if (!laser.laserHitEffect) return;
        // Under the level root it is hidden with the level while a hint plays.
        laser.laserHitEffect->setParent(&Controls::levelContainer->object());
    }
    // Lifted a little along the surface normal, so that the effect doesn't sit in the surface. On
    // a miss it keeps its old place and is hidden.
    if (hit) laser.laserHitEffect->setPosition(hit->point + hit->normal * HitEffectLift);
    setShown(laser.laserHitEffect, hit.has_value());
}

void castLaser(Element& laser, Vec3 direction) {
    static const LayerMask obstacles = ~layerMask("ItemSlot", "Item", "Area", "ScreenQuad");
    SceneObject& beam = *laser.gameObject;
    const Ray ray{beam.position() + direction * LaserMuzzleLength, direction};
    const std::optional<RayHit> hit = Physics::rayCast(ray, laser.laserMaxLength, obstacles);

    laser.laserHit = hit ? ElementReference::of(*hit->object) : nullptr;
    showLaserHit(laser, hit);
    // The ray starts beyond the muzzle, so that stretch is added back to reach from the emitter to
    // the hit: a hit at 45 makes a beam of 50.
    const float length = hit ? hit->distance + LaserMuzzleLength : laser.laserMaxLength;
    // The beam's length is in the world's units, its width in its own: an emitter that has grown since it was set up
    // (one that swells as it charges) must not carry its beam past what the beam meets.
    const float width = beam.localScale().y, worldWidth = beam.worldScale().y;
    const float perUnit = worldWidth > 0 ? width / worldWidth : width;
    // For a length of 50, a local width of 2 and a world width of 4, the model is scaled to 50 /
    // 100 * 0.5 = 0.25 along its length, which the grown parents double again.
    beam.setLocalScale({length / BeamModelLength * perUnit, width, width});
}

void turnBeamToViewer(Element& laser) {
    SceneObject& beam = *laser.gameObject;
    const Vec3 toViewer = beam.rotation().inverse() * (Controls::mainCamera->object().position() - beam.position());
    beam.setLocalRotation(laser.originalLocalRotation * Quat::angleAxis(angleBetween(Vec3::up, toViewer), Vec3::right));
}

bool invalidatesLasers(const Element* element) {
    return element && element->invalidateLaser;
}

void showLaser(Element& element, std::optional<Vec3>& cachedKey) {
    // A length of 10 or less counts as switched off. Forgetting the key makes the laser cast
    // afresh when it comes back, even if it hasn't moved.
    if (element.laserMaxLength <= ShortestLaser || !element.visible) {
        element.laserHit = nullptr;
        setShown(element.laserHitEffect, false);
        cachedKey.reset();
        return;
    }
    const Vec3 direction = element.gameObject->right();
    turnBeamToViewer(element);

    // Position and direction are folded into one vector, so moving or turning the emitter changes
    // the key.
    const Vec3 key = element.gameObject->position() + direction;
    // The focused element, or the one last hit, may move in the beam while the emitter stands
    // still. The key alone wouldn't show that, so such elements force a new cast.
    if (invalidatesLasers(Controls::focusObject) || invalidatesLasers(element.laserHit)) cachedKey.reset();
    if (cachedKey && nearlyEqual(key, *cachedKey)) return;
    cachedKey = key;
    castLaser(element, direction);
}

void showVisibility(Element& element) {
    if (element.gameObject->active() == element.visible) return;
    element.gameObject->setActive(element.visible);
    // Sounds only on appearing; hiding is silent.
    if (element.visible) playUnlessPlaying(element.soundActivate);
}

void showValue(Element& element) {
    // Despite their names, slideStoppedTime holds the last moment of motion and slideStartedTime
    // the last moment of rest, and fadeWithMotion takes them in that order.
    if (Controls::tryToMarkAsChange(&element)) {
        Controls::forceDisplayElementSync(&element);
        element.slideStoppedTime = LevelTime::time;
    } else {
        element.slideStartedTime = LevelTime::time;
    }
    if (element.soundSlide)
        fadeWithMotion(*element.soundSlide, element.slideStoppedTime, element.slideStartedTime, SlideFadeOutSpeed);
}

} // namespace

bool CameraControls::tryToMarkAsChange(ConstraintState* state) {
    // Stores the current value as displayed and reports whether it differed, so a second call
    // without a change in between returns false.
    return std::exchange(state->displayed, state->current) != state->current;
}

void CameraControls::invalidateLaserCache() {
    elementCache.fill(std::nullopt);
}

void controller::showElements() {
    for (int index = 0; index < Controls::elementCount; ++index) {
        Element& element = *Controls::elements[index];
        if (!element.gameObject) continue;
        showVisibility(element);
        if (element.usable) playUnlessPlaying(element.soundLoop);
        // The pose is written before the laser is handled, since the beam takes its position and
        // direction from the object.
        showValue(element);
        if (LevelBase::wasStamped(&element)) LevelBase::stateAnimate01(&element);
        showLaser(element, elementCache[index]);
    }
}

void controller::fadeWithMotion(Sound& sound, float lastMoving, float lastResting, float fadeOutSpeed) {
    AudioSource* source = sound.source;
    if (!source) return;
    // Short pauses of up to 0.1 seconds don't fade the sound, so a jerky drag stays audible. A
    // time of zero means that nothing has moved yet.
    if (lastMoving > 0 && LevelTime::time - lastMoving > RestBeforeFadeOut) {
        source->volume = moveTowards(source->volume, 0, fadeOutSpeed * LevelTime::deltaTime);
    } else if (lastResting >= 0 && LevelTime::time - lastResting > MotionBeforeFadeIn) {
        const float fullVolume = AudioPlayer::getSoundMaxVolume(sound, sound.clipIndex);
        source->volume = moveTowards(source->volume, fullVolume, FadeInSpeed * LevelTime::deltaTime);
    }
    if (source->volume > 0 && !source->isPlaying()) AudioPlayer::play(sound);
}

void controller::playUnlessPlaying(std::optional<Sound>& sound) {
    if (sound && !sound->isPlaying()) AudioPlayer::play(*sound);
}

} // namespace tolvane
