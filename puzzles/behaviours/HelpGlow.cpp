/*
 * Sets the image's alpha each frame as a sine pulse times a fade in and a fade out, both timed
 * from the hint timestamp in CameraControls.
 */
#include "puzzles/behaviours/HelpGlow.h"

#include "core/CameraControls.h"
#include "engine/math/Functions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace tolvane {
namespace {

constexpr float FullAlpha = 0.85f;
constexpr float EagerSpeed = 8, CalmSpeed = 3; ///< In radians a second.

} // namespace

void HelpGlow::onFrame() {
    const float secondsStuck = LevelTime::time - CameraControls::hintHintTimestamp;
    const float fadeIn = inverseLerp(30, 30.5f, secondsStuck);
    const float fadeOut = inverseLerp(89, 90, secondsStuck);
    // The phase is summed up frame by frame, so that the pulse does not jump while its speed
    // changes.
    counter += lerp(EagerSpeed, CalmSpeed, inverseLerp(60, 80, secondsStuck)) * Time::delta();
    const float pulse = maths::sin(counter) * 0.5f + 0.5f;
    object().get<Image>()->color = Color::white.withAlpha((1 - fadeOut) * fadeIn * pulse * FullAlpha);
}

} // namespace tolvane
