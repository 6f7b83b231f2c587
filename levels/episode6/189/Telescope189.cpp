#include "engine/render/Camera.h"
#include "levels/common/Mechanics.h"
#include "levels/episode6/189/Level189.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float DegreesPerPointerUnit = 180;

// The teleport's course, in seconds.
constexpr float JumpAt = 0.1f, UnlockAt = 1, FadeOutAt = 2, EndAt = 4;
constexpr float FadeInSpeed = 5, JumpSpeed = 200;
/// The items are drawn over the overlay, so they are switched off while it is thicker than this.
constexpr float ItemsHiddenAlpha = 0.7f;

} // namespace

struct Level189::Side {
    int marker;
    Element *const &teleport, *const &arrival, *const &reward;
    QuestName quest;
};

const Level189::Side Level189::sides[] = {
    {MarkerA, zoomACross, camACross, PuzzleSlabA3, Quest::SelectPlanetSideA_EnterTeleport},
    {MarkerB, zoomMines, camMines, FrameB3Reward, Quest::SelectPlanetSideB_EnterTeleport},
    {MarkerC, zoomCCross, camCCross, PuzzleSlabC1, Quest::SelectPlanetSideC_EnterTeleport},
};

Vec3 Level189::NearestWorldAxis(Vec3 v) {
    int largest = 0;
    for (int axis : {1, 2})
        if (std::abs(v[axis]) > std::abs(v[largest])) largest = axis;
    Vec3 nearest;
    nearest[largest] = v[largest];
    return nearest;
}

int Level189::PlanetIndex() {
    const Vec3 crosshair = TelescopeCrosshair->gameObject->position();
    const auto nearest = std::ranges::min_element(SelectorTargetList, {}, [&](const Element* marker) {
        return distance(marker->gameObject->position(), crosshair);
    });
    return nearest == SelectorTargetList.end() ? -1 : int(nearest - SelectorTargetList.begin());
}

void Level189::initTelescope() {
    teleportTime = 0;
    teleportBacktrack = false;
    teleportTarget = nullptr;
    teleportParticle1 = SceneObject::find("TeleportParticles1");
    for (Element* turning : {TelescopeCrosshair, TelescopeCrosshairSolved, SelectorHintFrame, TelescopeSphere})
        turning->repeatMode = RepeatMode::Repeat;
    TelescopeSphere->gameObject->setLocalEulerAngles({0, 180, 0});
}

// The sphere's value moves nothing: it changes only so that the sphere is heard while it rolls.
void Level189::dragSphere() {
    if (!TelescopeSphere->focused) return;
    SceneObject& sphere = *TelescopeSphere->gameObject;
    const Vec3 turn = CameraControls::differenceFrame * DegreesPerPointerUnit;
    sphere.setRotation(normalized(Quat::euler(0, turn.x, -turn.y) * sphere.rotation()));
    stateOffset(TelescopeSphere, CameraControls::difference.x + CameraControls::difference.y, false);
}

void Level189::settleSphere() {
    const SceneObject& sphere = *TelescopeSphere->gameObject;
    const Vec3 forward = normalized(NearestWorldAxis(sphere.forward()));
    // Both may lie nearest to one axis; up then takes its second best.
    const Vec3 up = NearestWorldAxis(sphere.up() - forward * dot(sphere.up(), forward));
    const Vec3 rest = Quat::lookRotation(forward, up).eulerAngles();
    moveTowardsRotation(TelescopeSphere, rest, 2);
    if (!closeEnoughRotation(TelescopeSphere, rest, 0.0001f)) stateOffset(TelescopeSphere, LevelTime::deltaTime, false);
}

void Level189::updateTelescope() {
    TolvanePlanet->gameObject->setRotation(TelescopeSphere->gameObject->rotation());
    if (!TelescopeSphere->focused) settleSphere();
    if (!wasStamped(TelescopeCrosshair))
        stampAll({TelescopeCrosshair, TelescopeCrosshairSolved, SelectorHintFrame}, 0.2f);

    const int marker = PlanetIndex();
    bool finished = false, open = false;
    for (const Side& side : sides) {
        finished |= side.marker == marker && wasStamped(side.reward);
        side.teleport->usable = side.marker == marker && !TelescopeSphere->focused;
        open |= side.teleport->usable;
    }
    TelescopeCrosshairSolved->visible = finished;
    TelescopeCrosshair->visible = !finished;
    teleportParticle1->setActive(open);
    ShortTeleSound->visible = open;

    updateSelectorHint(marker);
    if (open && stampOnce(camSelectorCinema)) showResult(camSelectorCinema);
}

// The hint changes out of sight: the panel goes in, and comes out again with the new one.
void Level189::updateSelectorHint(int marker) {
    const int hints = int(SelectorHintList.size());
    if (isAtStart(SelectorHintFrameZ)) {
        stampNow(SelectorHintFrameZ, 2);
        for (int hint = 0; hint < hints; ++hint) SelectorHintList[hint]->visible = hint == marker;
    } else if (isAtEnd(SelectorHintFrameZ) && !TelescopeSphere->focused) {
        for (int hint = 0; hint < hints; ++hint)
            if (SelectorHintList[hint]->visible != (hint == marker)) stampNow(SelectorHintFrameZ, -2);
    }
}

void Level189::tapTeleport() {
    // A press on the interface also hits whatever lies behind it.
    if (CameraControls::focusObject == CameraControls::fakeGuiElement) return;
    // A move that is waiting its turn would swallow the jump, and the lock would then hold the view where it leads.
    if (CameraControls::cameraSignalPush) return;
    for (const Side& side : sides) {
        if (!side.teleport->hit || teleportTime != 0) continue;
        teleportTime = LevelTime::time;
        teleportTarget = side.arrival;
        CameraControls::limitCameraStackFromHere();
        solveIfOpen(side.quest);
    }
}

void Level189::runTeleport() {
    const float elapsed = LevelTime::time - teleportTime;
    InGameUI::screenOverlay->object().setActive(elapsed <= EndAt);
    InGameUI::screenOverlay->color.a = clamp01(elapsed > FadeOutAt ? 1 - (elapsed - FadeOutAt) : elapsed * FadeInSpeed);
    if (elapsed > JumpAt && teleportTarget) {
        CameraControls::pushCamera(teleportTarget, viaShortTele, JumpSpeed, false, true);
        teleportTarget = nullptr;
    }
    if (elapsed > EndAt) teleportTime = 0;
}

void Level189::updateTeleport() {
    const Element* view = CameraControls::getCurrentCamera();
    if (LevelTime::time > teleportTime + UnlockAt && view == camSelectorCross) CameraControls::unlockCameraStackLimit();
    if (teleportTime != 0) runTeleport();
    CameraControls::itemCamera->get<Camera>()->setEnabled(InGameUI::screenOverlay->color.a < ItemsHiddenAlpha);

    // The way back is the back button's; the same fade hides it.
    if (teleportBacktrack && view == camSelectorCross) teleportTime = LevelTime::time;
    teleportBacktrack = Elements({camACross, camMines, camCCross}).indexOf(view) >= 0;
}

} // namespace tolvane
