#include "levels/episode2/20/Level20.h"

#include "levels/common/Gestures.h"

namespace tolvane {

void Level20::init() {
    initLevel();
    CameraControls::pushCamera(camMain);
}

// Every event follows the ways, whatever its kind: a press on a mark already leads there, and while the finger stays
// down the controller refuses the same way again.
void Level20::onEveryEvent(InteractionEventType) {
    followZooms(zooms);
}

} // namespace tolvane
