/*
 * Fades a touch marker in, moves it after a point of the world at limited speed, and destroys its
 * object after fading it out.
 */
#include "shell/hints/RecordingPointer.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace tolvane {
namespace {

constexpr float FullAlpha = 0.7f;
constexpr float FadeSeconds = 0.1f, MinSeconds = 0.35f;
constexpr float Speed = 20;

} // namespace

void RecordingPointer::onFrame() {
    const float now = Time::now();
    Color& color = object().get<Image>()->color;
    if (startTime >= 0) {
        color = Color::white.withAlpha(FullAlpha * clamp01((now - startTime) / FadeSeconds));
        // Holds a short touch on screen by moving its end along: one that starts at 10 s and ends
        // at 10.05 s begins to fade out only at about 10.35 s, and is gone 0.1 s later.
        if (endTime >= 0 && now - startTime < MinSeconds) endTime = now;
    }
    if (endTime < 0) {
        follow();
        return;
    }
    color = Color::white.withAlpha(FullAlpha * clamp01(1 - (now - endTime) / FadeSeconds));
    if (now - endTime > FadeSeconds) object().destroy();
}

void RecordingPointer::follow() {
    worldPositionLast = moveTowards(worldPositionLast, worldPosition, Speed * Time::delta());
    const Vec2 onScreen = mainCamera->worldToScreenPoint(worldPositionLast).xy();
    const Vec2 local = object().parent()->get<UiRect>()->screenToLocalPoint(onScreen);
    object().setLocalPosition({local.x, local.y, 0});
}

} // namespace tolvane
