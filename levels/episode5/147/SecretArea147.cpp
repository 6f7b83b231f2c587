#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "levels/common/Mechanics.h"
#include "levels/episode5/147/Level147.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/ShowAdAndLoadLevel.h"

namespace tolvane {

// The scissors are still needed for the machine, so the tree can be cut only between taking them and setting them in.
void Level147::cutSecretTree() {
    if (!usingItem(Items::Scissors) || !(secretTreeStump->hit || secretTree->hit) || wasStamped(secretTree)) return;
    stampAll({secretTree, secretTree0, secretTree1, secretTree2, secretTree3, secretTree4, secretTree5});
    zoomSecretDoor->usable = true;
    setUsable({secretTree, secretTreeStump}, false);
}

void Level147::enterSecretPortal() {
    if (!PortalSecret->focused) return;
    PortalSecret->usable = false;
    secretLevelLoadTime = LevelTime::time;
}

void Level147::dragSecretArea(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 difference = CameraControls::difference;
    if (SSdoorHandle->focused) stateOffset(SSdoor, difference.y * 0.5f, commit);
    if (Lever->focused) stateOffset(Lever, difference.x * -0.7f, commit);
    for (Element* rotator : secretRotatorList)
        if (rotator->focused) stateOffset(rotator, difference.y * 0.2f, commit);
}

// A pull of the lever raises the five lockers one by one. With every rotator on its stop they stay up, the big door
// opens behind them and the secret portal wakes; otherwise they sink again.
void Level147::runSecretArea() {
    showFoundTiles();
    // A portal stepped into is shut; a level saved during the fade into the secret level comes back before it, open.
    if (wasStamped(doorBigNote3) && secretLevelLoadTime == 0 && !secretLevelEntered) PortalSecret->usable = true;

    if (!SSdoorHandle->focused) snapToHotspot(SSdoor, hotspots1, 2);
    zoomSecretCross->usable = closeEnough(SSdoor->current, 1);

    if (!Lever->focused) {
        moveTowardsHotspot(Lever, hotspots1.front(), LevelTime::deltaTime * 2);
        Lever->commited = Lever->current;
    }
    for (Element* rotator : secretRotatorList)
        if (!rotator->focused) snapToHotspot(rotator, hotspots8, 0.5f);

    bool right = true;
    for (std::size_t i = 0; i < secretRotatorList.size() && right; ++i)
        right = pickHotspotIndex(secretRotatorList[i], hotspots8) == SecretPuzzleCorrect[i];

    if (closeEnough(Lever->current, 1) && !wasStamped(doorBigNote3)) {
        float duration = 6;
        if (right) {
            stampNow(doorBigNote3, 0.3f, 5.5f);
            PortalSecret->usable = true;
            duration = 8;
        }
        CameraControls::showActionCamera(CameraControls::getCurrentCamera(), duration, 0, 0.5f);
        for (std::size_t i = 0; i < secretLockerList.size(); ++i) stampNow(secretLockerList[i], 1.5f, 0.5f + float(i));
    }
    if (!PortalSecret->usable && closeEnough(secretLocker4->current, 1)) stampAll(secretLockerList, -1.5f, 0.5f);

    if (secretLevelLoadTime == 0) return;
    const float elapsed = LevelTime::time - secretLevelLoadTime;
    if (Image* overlay = InGameUI::screenOverlay) {
        overlay->object().setActive(true);
        overlay->color.a = clamp01(elapsed * 2);
    }
    if (elapsed <= 1) return;
    secretLevelLoadTime = 0;
    secretLevelEntered = true;
    ShowAdAndLoadLevel::levelToLoad = SecretLevelId;
    Scenes::load("Ads");
}

} // namespace tolvane
