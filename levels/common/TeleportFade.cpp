/*
 * Works out how black the screen is at a moment of a teleport, and applies that to the overlay
 * each frame until the timer runs out.
 */
#include "levels/common/TeleportFade.h"

#include "core/Element.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Image.h"
#include "shell/ingame/InGameUI.h"

namespace tolvane {
namespace {

constexpr float FadeIn = 5, FadeHeld = 1, FadeOver = 4;

} // namespace

float TeleportFade::alpha(float elapsed, float clearsFrom) {
    if (elapsed < FadeHeld) return clamp01(FadeIn * elapsed);
    // With `clearsFrom` at 1.3, 1.8 s gives 0.5.
    if (elapsed > clearsFrom) return clamp01(1 - (elapsed - clearsFrom));
    return 1;
}

void TeleportFade::update(float& startedAt, float clearsFrom) {
    if (startedAt == 0) return;
    const float elapsed = LevelTime::time - startedAt;
    if (Image* overlay = InGameUI::screenOverlay) {
        overlay->object().setActive(elapsed <= FadeOver);
        overlay->color.a = alpha(elapsed, clearsFrom);
    }
    // Outside the overlay's check, so the timer ends even without an overlay.
    if (elapsed > FadeOver) startedAt = 0;
}

} // namespace tolvane
