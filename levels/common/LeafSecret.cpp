/*
 * Decides what a tap with the shovel does: dig an untouched heap, forgive one miss, or put the
 * shovel back. The caller must make sure that the shovel is in hand.
 */
#include "levels/common/LeafSecret.h"

namespace tolvane {

void digWithShovel(const Element* digAt, Element* heap, Element* shovel, Element* leaf, bool& missForgiven) {
    if (digAt->hit && !LevelBase::wasStamped(heap)) {
        LevelBase::stampNow(heap);
        CameraControls::removeUsedItem();
        leaf->usable = true;
        LevelBase::unstamp(shovel);
    } else if (missForgiven) {
        missForgiven = false;
    } else {
        CameraControls::removeUsedItem();
        LevelBase::unstamp(shovel);
    }
}

} // namespace tolvane
