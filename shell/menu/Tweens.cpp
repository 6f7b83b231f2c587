/*
 * Runs the menu's tweens of place and size, colour, and active state from one shared queue. The
 * `animate` methods record a start and a target and append a tween, which `updateAnimations`
 * advances until it is finished and then removes. The start is read when the tween is queued, not
 * when its delay ends.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/menu/Menu.h"

namespace tolvane {
namespace {

Menu::UIAnimation& enqueue(int flag, SceneObject& object, float duration, float delay) {
    // The reference lasts until the queue next grows or shrinks, so callers must not keep it. The
    // delay is part of the stamp: until it has passed, the elapsed time is negative and `advance`
    // waits.
    return Menu::runningAnimations.emplace_back(Menu::UIAnimation{
        .animationFlag = flag, .gameObject = &object, .timestamp = Time::now() + delay, .duration = duration});
}

// Slow at both ends: 0.25 gives 0.125, 0.75 gives 0.875, and the halves meet at 0.5.
float easeInOut(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

void paint(SceneObject& object, Color color) {
    // A group takes just the alpha, so red, green and blue have no effect on it. Without a group
    // the object must have an image.
    if (auto* group = object.get<CanvasGroup>())
        group->alpha = color.a;
    else
        object.get<Image>()->color = color;
}

// Switching an object runs its callbacks, which may queue more tweens: `tween` is not touched after that.
void advance(Menu::UIAnimation& tween) {
    const float elapsed = Time::now() - tween.timestamp;
    if (tween.finished || !tween.gameObject || elapsed < 0) return;

    SceneObject& object = *tween.gameObject;
    tween.finished = elapsed > tween.duration;
    // Testing the end first also spares a duration of 0 the division. At exactly the end the
    // target is reached, and the tween finishes on a later update.
    const float blend = elapsed >= tween.duration ? 1 : easeInOut(elapsed / tween.duration);
    if (tween.animationFlag & Menu::ANIMATION_BIT_RECT) {
        object.setPosition(lerp(tween.originalPosition, tween.targetPosition, blend));
        object.get<UiRect>()->setSizeDelta(lerp(tween.originalSize, tween.targetSize, blend));
    }
    if (tween.animationFlag & Menu::ANIMATION_BIT_COLOR)
        paint(object, lerp(tween.originalColor, tween.targetColor, blend));
    if (tween.finished && tween.animationFlag & Menu::ANIMATION_BIT_ACTIVE) object.setActive(tween.targetActive);
}

} // namespace

std::vector<Menu::UIAnimation> Menu::runningAnimations;

Menu::UIAnimation& Menu::animate(SceneObject& object, const SceneObject& to, float duration, float delay) {
    UIAnimation& tween = enqueue(ANIMATION_BIT_RECT, object, duration, delay);
    tween.originalPosition = object.position();
    tween.originalSize = object.get<UiRect>()->sizeDelta();
    tween.targetPosition = to.position();
    tween.targetSize = to.get<UiRect>()->sizeDelta();
    return tween;
}

Menu::UIAnimation& Menu::animateColor(SceneObject& object, float r, float g, float b, float a, float duration,
                                      float delay) {
    UIAnimation& tween = enqueue(ANIMATION_BIT_COLOR, object, duration, delay);
    const auto* group = object.get<CanvasGroup>();
    tween.originalColor = group ? Color::white.withAlpha(group->alpha) : object.get<Image>()->color;
    tween.targetColor = {r, g, b, a};
    return tween;
}

// The object keeps its state until delay and duration have both passed.
Menu::UIAnimation& Menu::animateActive(SceneObject& object, bool shouldBeActive, float duration, float delay) {
    UIAnimation& tween = enqueue(ANIMATION_BIT_ACTIVE, object, duration, delay);
    tween.originalActive = object.active();
    tween.targetActive = shouldBeActive;
    return tween;
}

void Menu::updateAnimations() {
    // Goes by index and reads the size anew, because a callback may append and move the whole
    // queue. Removal waits until the loop is over, so no index shifts.
    for (std::size_t i = 0; i < runningAnimations.size(); ++i) advance(runningAnimations[i]);
    std::erase_if(runningAnimations, [](const UIAnimation& tween) { return tween.finished || !tween.gameObject; });
}

} // namespace tolvane
