#include "levels/episode5/154/Level154.h"

#include "levels/common/Elements.h"

#include <algorithm>

namespace tolvane {
namespace {

/// A chest tile darkens as it is chosen, or lightens as it is let go, in a tenth of a second.
constexpr float ChooseSpeed = 10;
/// An exchange runs on a clock that rises by 2 a second, the tiles gliding from a tenth on and done past 1.1.
constexpr float ExchangeRate = 2, ExchangeStart = 0.1f, ExchangeEnd = 1.1f;
/// How deep the chosen tile and its partner dip as they pass each other.
constexpr float PickedDip = 0.02f, PartnerDip = 0.01f;
/// The chest's tiles turn half over at 360 degrees a second.
constexpr float FlipSpeed = 4;
/// The shards fly for five seconds.
constexpr float ShardFlight = 0.2f;

} // namespace

// The ball rolls in behind a hatch; the lever goes into its socket beside it.
void Level154::loadCannon() {
    if (usingItem(Items::Ball) && CannonTarget->hit && !wasStamped(CannonBallLoad)) {
        CameraControls::removeUsedItem();
        CannonBallLoad->visible = true;
        stampAll({CannonBallLoad, CannonHatch});
    }
    if (usingItem(Items::Lever) && CannonTarget->hit && !CannonLeverPlaced->visible) {
        CameraControls::removeUsedItem();
        CannonLeverPlaced->visible = true;
    }
}

// The lever settles at either end. Pulled home with the ball in, it fires the cannon once: the rocks over the chest
// burst apart while the view holds, and the way to the chest is open.
void Level154::runCannon() {
    if (!CannonLeverPlaced->focused)
        moveTowardsHotspot(CannonLeverPlaced, pickHotspot(CannonLeverPlaced, hotspots1), 2 * LevelTime::deltaTime);
    if (CannonLeverPlaced->current > 0.9f && !wasStamped(ShardAnim_00) && wasStamped(CannonBallLoad)) {
        CannonLeverPlaced->usable = false;
        stampAll(ShardAnim_List, ShardFlight);
        CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 3.5f, 0, 0.5f);
        zoomHideout->usable = true;
        solveQuest(Quest::PlaceLever_PlaceBall_FireCannon);
    }
    if (closeEnough(CannonBallLoad->current, 1)) CannonBallLoad->visible = false;
    if (ShardAnim_00->current > 0.05f && !wasStamped(Cannon)) stampNow(Cannon, 1);
}

// A tap chooses a tile, a second on it lets it go, and a tap on another sends the two to each other's places. The
// puzzle counts the exchange as made the moment it is asked for.
void Level154::tapChestTiles() {
    for (std::size_t j = 0; j < ChestTile_List.size(); ++j) {
        Element* tile = ChestTile_List[j];
        if (!tile->focused || wasStamped(ChestTop)) continue;
        if (!swapElem1) {
            swapElem1 = tile;
            swapElemDestPos2 = tile->gameObject->localPosition();
            stampNow(tile, ChooseSpeed);
            swapCamera = CameraControls::getCurrentCamera();
        } else if (swapElem2) {
            continue;
        } else if (tile == swapElem1) {
            stampNow(tile, -ChooseSpeed);
            swapElem1 = nullptr;
        } else {
            const std::size_t i = std::size_t(Elements(ChestTile_List).indexOf(swapElem1));
            swapElem2 = tile;
            swapElemDestPos1 = tile->gameObject->localPosition();
            stampNow(swapElem1, -ChooseSpeed);
            std::swap(finalPuzzleCurrent[i], finalPuzzleCurrent[j]);
            swapTime = 0;
        }
    }
}

// The two tiles glide past each other, both dipping into the lid, the chosen one deeper. A tile chosen in another
// view is let go.
void Level154::runChestExchange() {
    if (swapElem1 && swapElem2) {
        swapTime += ExchangeRate * LevelTime::deltaTime;
        const float along = std::clamp(swapTime - ExchangeStart, 0.0f, 1.0f);
        swapElem1->gameObject->setLocalPosition(lerp(swapElemDestPos2, swapElemDestPos1, along));
        swapElem2->gameObject->setLocalPosition(lerp(swapElemDestPos1, swapElemDestPos2, along));
        if (swapTime > ExchangeEnd) {
            swapElem2 = nullptr;
            swapElem1 = nullptr;
            return;
        }
        const float dip = pingPong(swapTime / ExchangeEnd * 2, 1);
        SceneObject& first = *swapElem1->gameObject;
        SceneObject& second = *swapElem2->gameObject;
        first.setLocalPosition(first.localPosition() + Vec3::down * (PickedDip * dip));
        second.setLocalPosition(second.localPosition() + Vec3::down * (PartnerDip * dip));
    } else if (swapElem1 && swapCamera != CameraControls::getCurrentCamera()) {
        stampNow(swapElem1, -ChooseSpeed);
        swapElem1 = nullptr;
    }
}

bool Level154::chestSolved() {
    for (std::size_t i = 0; i < finalPuzzleCurrent.size(); ++i)
        if (finalPuzzleValues[i] != finalPuzzleCorrect[finalPuzzleCurrent[i]]) return false;
    return true;
}

// The handle turns every tile half over and back; every tile on a place of its sign, the lid opens on the key.
void Level154::runChest() {
    if (!ChestHandle->focused)
        moveTowardsHotspot(ChestHandle, pickHotspot(ChestHandle, hotspots1), 2 * LevelTime::deltaTime);
    const float over = ChestHandle->current < 0.5f ? 0 : 180;
    for (Element* tile : ChestTile_List) moveTowardsLocalRotation(tile, {0, 0, over}, FlipSpeed);
    if (!chestSolved() || wasStamped(ChestTop)) return;
    stampNow(ChestTop, 1, 0.5f);
    PortalKeyPickUp->usable = true;
}

} // namespace tolvane
