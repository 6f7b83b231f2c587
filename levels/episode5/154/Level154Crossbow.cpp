#include "levels/episode5/154/Level154.h"

#include "levels/common/Elements.h"

namespace tolvane {
namespace {

/// The first flight takes two seconds; a later one a little less.
constexpr float FirstFlight = 0.5f, LaterFlight = 0.6f;
/// A fetched arrow's crossbow is back at rest in a tenth of a second.
constexpr float Rewind = -10;
constexpr float Pulled = 0.9f;

} // namespace

// The barrel behind the gate gives the arrow once; a tap on its lid also knocks the barrel's staves apart.
void Level154::fetchArrowFromBarrel() {
    if (!(BoltBarellTarget->focused || barrel23->focused) || !BoltBarellTarget->usable) return;
    const bool onTheLid = BoltBarellTarget->focused;
    CameraControls::takeItem(Items::Arrow);
    solveQuest(Quest::SolveWheelPuzzle_GetArrow);
    // Knocked apart from its lid, the barrel is as broken as one broken by a tap of its own, which takes no more.
    if (onTheLid) {
        stampAll({barrel23, barrel23_1A, barrel23_2A, barrel23_3A, barrel23_7, barrel23_8A});
        barrel23->usable = false;
    }
    BoltBarellTarget->usable = false;
}

// Where its flight ended, the shot arrow can be taken again, and the crossbow stands ready for it.
void Level154::fetchShotArrow() {
    if (!ArrowAnim_5Target->focused || !closeEnough(ArrowAnim_5->current, 1) || !ArrowAnim_5->visible) return;
    BoltPickUp->gameObject->setPosition(ArrowAnim_5->gameObject->position());
    BoltPickUp->gameObject->setRotation(ArrowAnim_5->gameObject->rotation());
    CameraControls::takeItem(Items::Arrow);
    ArrowAnim_5->visible = false;
    stampAll({ArrowAnim_5, ArrowAnim_6, ArrowAnim_7}, Rewind);
    ArrowTarget->usable = true;
    ++note3Counter;
}

void Level154::loadCrossbow() {
    if (!usingItem(Items::Arrow) || !ArrowTarget->hit || ArrowAnim_5->visible) return;
    CameraControls::removeUsedItem();
    ArrowAnim_5->visible = true;
    ArrowTarget->usable = false;
}

// The lever always springs back. The first pull with an arrow in shoots it through the cargo hold's gate, which opens
// the way below deck.
void Level154::runCrossbow() {
    if (!CrossLever->focused) {
        moveTowardsHotspot(CrossLever, hotspots1[0], 2 * LevelTime::deltaTime);
        CrossLever->commited = CrossLever->current;
    }
    if (CrossLever->current > Pulled && !wasStamped(ArrowAnim_5) && ArrowAnim_5->visible) {
        stampAll(ArrowAnim_List, FirstFlight);
        CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 2.5f, 0, 0.5f);
        zoomBelowDeck->usable = true;
        solveQuest(Quest::PlaceArrow_FireCrossbow);
    }
    if (ArrowAnim_5->current > 0.3f && !wasStamped(CargoHoldGate)) stampNow(CargoHoldGate, 1);
}

// The arrow fetched back and shot again shakes the mast; the third shot shakes the cloth loose and the page with it.
void Level154::runRepeatedShots() {
    if (CrossLever->current <= Pulled || !ArrowAnim_5->visible) return;
    if (note3Counter == 1) {
        stampAll({ArrowAnim_5, ArrowAnim_6, ArrowAnim_7}, LaterFlight);
    } else if (note3Counter == 2) {
        note3Counter = 3;
        stampAll({ArrowAnim_5, ArrowAnim_6, ArrowAnim_7}, LaterFlight);
        note3->usable = true;
        CameraControls::showActionCamera(note3Cinema, 1.5f, 0.5f, 0.5f);
        stampNow(note3Cloth, 1, 1);
    }
}

} // namespace tolvane
