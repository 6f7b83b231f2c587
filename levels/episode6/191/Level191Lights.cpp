#include "levels/common/Mechanics.h"
#include "levels/common/Visibility.h"
#include "levels/episode6/191/Level191.h"

namespace tolvane {
namespace {

void reward(std::string_view quest, Element* closeUp) {
    LevelBase::solveQuest(quest);
    CameraControls::showActionCamera(closeUp, 1.5f, 0.5f);
}

} // namespace

Element* Level191::LightPanel::pickedLight() const {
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
    const int row = frames.focusedIndex();
    if (row < 0 || row == selectedRow) return;
    stampNow(frames[selectedRow], -4);
    selectedRow = row;
    stampNow(frames[row], 4);
    matchSwitchToLight();
}

bool Level191::LightPanel::switchLight(std::span<const int> answer) const {
    pickedLight()->visible = pickHotspotIndex(lightSwitch(), hotspots1) == 1;
    return visibleAs(lights, answer);
}

void Level191::updateLightPanels() {
    if (B1.switchLight(B1Correct) && stampOnce(LaddersR, 1, 1)) reward("SolvePuzzleB1", camB1Cinema);
    zoomCrossB2->usable = isAtEnd(LaddersR);

    stampOnce(B2HighlightFrameList[B2Selected]);
    if (B2.switchLight(B2Correct) && stampOnce(PuzzleDoorB3, 1, 1)) reward("SolvePuzzleB2", camB2Cinema);
    zoomB3->usable = isAtEnd(PuzzleDoorB3);

    stampOnce(B3HighlightFrameList[B3Selected]);
    if (B3.switchLight(B3Correct) && stampOnce(laserBeam)) reward("SolvePuzzleB3", camLaser);
    laserBeam->visible = isAtEnd(laserBeam);
}

} // namespace tolvane
