#include "levels/episode6/183/Level183.h"

#include "levels/common/Mechanics.h"

// The portal building's two panels, each of which opens half of its outer door.
namespace tolvane {

void Level183::turnSelectedRotator(Element* button, const Element* handle, QuarterTurns& turns) {
    if (!pressButton(button)) return;
    int& selected = turns[pickHotspotIndex(handle, hotspots4)];
    selected = (selected + 1) % 4;
}

void Level183::updateRotatorPanels() {
    snapReleased({I4LHandle, I4RHandle}, hotspots4);
    glideToStops(I4LRotatorList, I4CurrentL, hotspots4);
    glideToStops(I4RRotatorList, I4CurrentR, hotspots4);
    if (I4CurrentL == I4CorrectL) openOuterDoor(PortalDoorL, Quest::SolvePuzzleI4Left, Quest::SolvePuzzleI4Right);
    if (I4CurrentR == I4CorrectR) openOuterDoor(PortalDoorR, Quest::SolvePuzzleI4Right, Quest::SolvePuzzleI4Left);
}

// The inner door follows the second half.
void Level183::openOuterDoor(Element* door, QuestName quest, QuestName otherQuest) {
    if (!isQuestOpen(quest)) return;
    if (!isQuestOpen(otherQuest)) {
        unstamp(PortalDoor);
        boundsSet(PortalDoor, NaN, 1);
        stampNow(PortalDoor, 0.8f, 1);
    }
    stampNow(door, 4, 1);
    solveAndShow(quest, camPortalCinema);
}

} // namespace tolvane
