/*
 * Animates the pictures that point at places in the scene, either sliding from one place towards
 * another or pulsing on the spot. Each call works out the whole state from `LevelTime::time`, so
 * nothing is kept between frames and a skipped call does no harm to the next.
 */
#include "core/LevelBase.h"
#include "engine/math/Functions.h"
#include "shell/ingame/InGameUI.h"

namespace tolvane {
namespace {

constexpr float SlideDelay = 1.5f, SlidesPerSecond = 0.8f, SlideAlpha = 0.9f;
constexpr float PulseSpeed = 1.52f, PulseLargest = 1.25f, PulseSmallest = 0.75f;

bool isShown(const Image* image) {
    return image && image->object().active();
}

/// Whether a point of the scene lies before the view, where a hand can point at it.
bool isAhead(Vec3 location) {
    return CameraControls::mainCamera->worldToViewportPoint(location).z > 0;
}

/// Where a point of the scene shows, measured from the middle of the canvas.
Vec3 onCanvas(Vec3 location) {
    const Vec2 size = InGameUI::canvas->get<UiRect>()->size();
    const Vec3 point = CameraControls::mainCamera->worldToViewportPoint(location);
    // The viewport runs from 0 to 1, so on a canvas 720 wide an x of 0.75 lands 180 right of the
    // middle.
    return {(point.x - 0.5f) * size.x, (point.y - 0.5f) * size.y, 0};
}

} // namespace

void LevelBase::animateTutorialObject(Image* tutorialObject, Vec3 location, Vec3 offset, float alphaMultiplier) {
    if (!isShown(tutorialObject)) return;
    // One slide takes 1.25 seconds. At time 2.125 the phase is 0.5, halfway and at its most
    // opaque; at both ends the sine is 0, which hides the jump back.
    const float phase = wrap(std::max(0.0f, LevelTime::time - SlideDelay) * SlidesPerSecond, 1);
    if (!isAhead(location)) alphaMultiplier = 0;
    tutorialObject->color = Color::white.withAlpha(maths::sin(phase * Pi) * SlideAlpha * alphaMultiplier);
    tutorialObject->object().setLocalPosition(lerp(onCanvas(location), onCanvas(location + offset), phase));
}

void LevelBase::animateTutorialObjectScale(Image* tutorialObject, Vec3 location, float alphaMultiplier) {
    if (!isShown(tutorialObject)) return;
    // Each beat of about a second starts large and opaque and ends small and clear, so its restart
    // appears as a new pulse.
    const float shrunk = maths::sin(wrap(PulseSpeed * LevelTime::time, Pi / 2));
    if (!isAhead(location)) alphaMultiplier = 0;
    tutorialObject->color = Color::white.withAlpha((1 - shrunk) * alphaMultiplier);
    tutorialObject->object().setLocalPosition(onCanvas(location));
    tutorialObject->object().setLocalScale(Vec3::one * lerp(PulseLargest, PulseSmallest, shrunk));
}

} // namespace tolvane
