/*
 * Runs the crossbow from its two wheels to the opened door. Dragging winds a wheel, and crossbow()
 * reads the wheel values each frame to span the bow, let the bolt fly, reload it or return the
 * parts to rest. The flag fire carries the shot from frame to frame, and the door's stamp ends the
 * cycle for good.
 */
#include "levels/episode2/27/Level27.h"

#include "engine/physics/Physics.h"
#include "levels/common/Crane.h"
#include "levels/common/Sounds.h"

namespace tolvane {
namespace {

void setParts(Elements parts, float value, bool commit) {
    for (Element* part : parts) LevelBase::stateSet(part, value, commit);
}

void partsTowards(Elements parts, float value, float speed) {
    for (Element* part : parts) LevelBase::stateTowards(part, value, speed);
}

} // namespace

// Either wheel turns one way only, with a clockwise circle of the finger.
void Level27::RotateCrossbowWheel(InteractionEventType type, Element* wheel) {
    const float rotate = dragRotate(type, wheel, false, -1, 20);
    // Turns the other way are dropped, and the value is committed when the drag ends.
    if (rotate > 0) stateSet(wheel, wheel->current + rotate, type == InteractionEventType::DragEnd);
}

void Level27::aimFreely(bool free) {
    if (free)
        setAimingCrane(camCrossbowLook, empCrossbowRotator, AimLeast, AimMost, CameraType::LookCraneFree2);
    else
        camCrossbowLook->cameraType = CameraType::Fixed;
}

// The bolt looks ahead of itself in every frame, at rest as in flight; only in flight does it come near enough.
bool Level27::boltSeesTarget() {
    const SceneObject& bolt = *crossbowArrow->gameObject;
    // Objects on these layers don't stop the ray; anything else nearer than the target hides it.
    static const LayerMask solid = ~layerMask("ItemSlot", "Item", "Area", "ScreenQuad");
    const std::optional<RayHit> hit = Physics::rayCast({bolt.position(), bolt.up()}, BoltReach, solid);
    return hit && hit->object == Target->gameObject;
}

void Level27::crossbow() {
    if (boltSeesTarget() && stampNow(Target, 1)) {
        solveQuest(Quest::Crossbow);
        stampNow(doorPortal, 1);
        overCrossbowWalkZoom->usable = true;
    }

    Element* const charger = crossbowArrowCharger;
    // The flag remembers the shot, because the charger itself runs back below the threshold once
    // let go.
    if (charger->current >= ArmedAt && !fire) {
        fire = true;
        stateSet(charger, 1, false);
    }

    // While held, the charger drives the parts directly: half wound, the bow stands at 0.5 and the
    // bolt at 0.5 * 0.18 = 0.09. This branch comes first, so an armed shot waits for release.
    if (charger->focused) {
        const float drawn = charger->current;
        stateSet(crossbowArrow, drawn * ArrowDrawn, true);
        setParts({bow, bow2}, drawn, true);
        setParts(arrowpieceList, drawn * ArrowDrawn, true);
    } else if (fire) {
        // The charger goes out of use as the bolt leaves, so the shot is heard once.
        if (charger->usable) {
            AudioPlayer::play2D(soundOnce(AudioLib::crossbowFire, 50, 70));
            charger->usable = false;
        }
        stateTowards(crossbowArrow, ArrowFlown, 1.4f);
        partsTowards({bow, bow2}, 0, 8);
        partsTowards(arrowpieceList, ArrowFlown, 1.4f);
        // The aim stays fixed from the shot until the puller reloads.
        aimFreely(false);
    }

    const bool opened = wasStamped(doorPortal);
    // Reloading clears fire and makes the charger usable again, so the next shot can be wound and
    // heard.
    if (crossbowPuller->focused && crossbowPuller->current >= ArmedAt && !opened) {
        setParts({crossbowArrow, bow, bow2}, 0, false);
        setParts(arrowpieceList, 0, false);
        charger->usable = true;
        fire = false;
        aimFreely(true);
    } else if (!crossbowPuller->focused) {
        stateTowards(crossbowPuller, 0, 1);
    }

    if (!fire) {
        stateTowards(crossbowArrow, 0, 1.44f);
        partsTowards({bow, bow2}, 0, 8);
    }
    // A charger let go before the threshold unwinds without a shot.
    if (!charger->focused && !opened) stateTowards(charger, 0, 2);
    if (opened) {
        setUsable({charger, crossbowPuller}, false);
        stateTowards(charger, 0, 2);
        stateTowards(crossbowPuller, 0, 1);
        overCrossbowWalkZoom->usable = true;
    }
}

} // namespace tolvane
