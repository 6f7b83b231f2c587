#include "levels/episode3/64/Level64.h"

#include "engine/scene/SceneObject.h"
#include "levels/common/Gestures.h"

namespace tolvane {

void Level64::init() {
    initLevel();
    // The cells lie where their anchors stand, row by row.
    Grid<Vec3> cells;
    for (std::size_t row = 0; row < Board.size(); ++row) {
        cells.emplace_back();
        for (std::size_t column = 0; column < Board[row].size(); ++column)
            cells.back().push_back(empMoverP2_List[row * Board[row].size() + column]->gameObject->position());
    }
    multiMovePuzzle1.emplace(Board, cells, p2Button4, p2Button3, p2Button1, p2Button2);
    multiMovePuzzle1->registerShape(p2Mover1, Stone1.x, Stone1.y);
    multiMovePuzzle1->registerShape(p2Mover2, Stone2.x, Stone2.y);
    const SceneObject* snow = SceneObject::find("T3SnowDrop");
    pParticlesSnowDrop = snow ? snow->get<ParticleSystem>() : nullptr;
    if (pParticlesSnowDrop) pParticlesSnowDrop->stop();
    CameraControls::pushCamera(camInElevator);
}

void Level64::onEveryEvent(InteractionEventType type) {
    multiMovePuzzle1->process(type);
}

void Level64::onUpdate() {
    // Once both stones rest on the dots the door rises, and the snow on its lintel comes down.
    if (multiMovePuzzle1->isSolved()) {
        stampNow(doorEntrance, 1);
        // The board takes no more presses, and its arrows ride up out of reach with the door.
        setUsable(p2ButtonList, false);
        if (pParticlesSnowDrop) pParticlesSnowDrop->play();
    }
    // At the top the lift's lever falls back.
    if (wasStamped(holderElevator) && !isAnimating(holderElevator)) stampNow(leverElevator, LeverBack);
}

void Level64::onTap() {
    followZooms(zooms);
    if (startsZoom->focused) {
        stampNow(holderElevator, LiftSpeed);
        stampNow(leverElevator, LeverOver);
    }
}

} // namespace tolvane
