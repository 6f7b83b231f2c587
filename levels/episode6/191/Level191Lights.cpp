/*
 * Turns the handles of the three light panels into lights, and opens the next part of the level
 * when a panel shows its answer. The switch writes to the picked light on each update, so the
 * switch must be matched to the light whenever the pick changes.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/191/Level191.h"

namespace tolvane {

Element* Level191::LightPanel::pickedLight() const {
    // Lights are stored row after row: row 2 with the selector on spot 1 gives 2 * 3 + 1 = light
    // 7.
    return lights[selectedRow * LightsInRow + pickHotspotIndex(selector(), hotspots2)];
}

// Whenever another light is picked, or the switch would be copied onto it.
void Level191::LightPanel::matchSwitchToLight() const {
    stateSet(lightSwitch(), pickedLight()->visible ? 1 : 0);
}

void Level191::LightPanel::drag(InteractionEventType type) const {
    const Element* picked = pickedLight();
    dragHandle(type, selector(), {0, LightHandleFactor});
    if (pickedLight() != picked) matchSwitchToLight();
    dragHandle(type, lightSwitch(), {0, LightHandleFactor});
}

void Level191::LightPanel::snapHandles() const {
    snapReleased(selector(), hotspots2);
    snapReleased(lightSwitch(), hotspots1);
}

void Level191::LightPanel::tapRows(Elements frames) const {
    if (selectTapped(frames, selectedRow)) matchSwitchToLight();
}

bool Level191::LightPanel::switchLight(std::span<const int> answer) const {
    pickedLight()->visible = pickHotspotIndex(lightSwitch(), hotspots1) == 1;
    return visibleAs(lights, answer);
}

void Level191::updateLightPanels() {
    if (B1.switchLight(B1Correct)) openAndShow(LaddersR, Quest::SolvePuzzleB1, camB1Cinema);
    zoomCrossB2->usable = isAtEnd(LaddersR);

    stampOnce(B2HighlightFrameList[B2Selected]);
    if (B2.switchLight(B2Correct)) openAndShow(PuzzleDoorB3, Quest::SolvePuzzleB2, camB2Cinema);
    zoomB3->usable = isAtEnd(PuzzleDoorB3);

    stampOnce(B3HighlightFrameList[B3Selected]);
    // The beam is stamped only once the answer is shown, and stampOnce lets the quest be solved a
    // single time.
    if (B3.switchLight(B3Correct) && stampOnce(laserBeam)) solveAndShow(Quest::SolvePuzzleB3, camLaser);
    laserBeam->visible = isAtEnd(laserBeam);
}

} // namespace tolvane
