/*
 * Gives menu objects small behaviours: a background that fades in, a button that fires on press or
 * slide, a rocking motion, and a record of when a press began.
 */
#include "shell/menu/Widgets.h"

#include "engine/math/Functions.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "shell/menu/Menu.h"

namespace tolvane {
namespace {

constexpr float FadeInSpeed = 6;
constexpr float RockingSpeed = 3, RockingAngle = 10;

} // namespace

void FadeInBackground::onCreate() {
    targetImage = object().get<Image>();
    // Must be read before `onEnable` first clears the colour, as it is the target of the fade.
    originalColor = targetImage->color;
}

void FadeInBackground::onEnable() {
    // The flag is shared by all backgrounds, and the first one enabled uses it up.
    if (!std::exchange(overrideDisableNextTransition, false)) targetImage->color = Color::clear;
}

void FadeInBackground::onFrame() {
    const float alpha = targetImage->color.a;
    // At 6 per second a full fade takes a sixth of a second.
    if (alpha != originalColor.a)
        targetImage->color = originalColor.withAlpha(moveTowards(alpha, originalColor.a, FadeInSpeed * Time::delta()));
}

void ResponsiveButton::onPointerEnter(const PointerEvent&) {
    mouseOnButton = true;
    // A finger enters and presses in the same step, which must count once.
    if (Input::isHeld() && !Input::wentDown()) fire();
}

void ResponsiveButton::onPointerDown(const PointerEvent&) {
    if (mouseOnButton) fire();
}

void ResponsiveButton::fire() const {
    if (fnCallbacks) fnCallbacks(param);
}

void ShowOff::onFrame() {
    // One swing to and fro takes about 2.1 seconds, and a `direction` of -1 mirrors it.
    object().setEulerAngles({0, 0, direction * maths::sin(RockingSpeed * Time::now()) * RockingAngle});
}

void EnterSecret::onPointerDown(const PointerEvent&) {
    if (Menu::isGameSolved()) pressDownTime = Time::now();
}

} // namespace tolvane
