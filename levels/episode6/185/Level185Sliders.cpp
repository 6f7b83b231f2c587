#include "engine/scene/Time.h"
#include "levels/common/Mechanics.h"
#include "levels/episode6/185/Level185.h"

#include <algorithm>

// The big puzzle before the portal: two handles drive one of three pairs of sliders at a time.
namespace tolvane {

void Level185::initBigPuzzle() {
    BigCurrentRow = 0;
    BigHandlesMoving = false;
    setVisible(keyPlacedList, false);
    setHighlight(BigHighlightList, TileShade);
    setHighlight(BigButton, ButtonGlow);
}

// Either key fits either hole.
void Level185::placeKey() {
    for (int hole : {0, 1})
        if (placeAnyItem({Items::Key0, Items::Key1}, keyBaseList[hole], keyPlacedList[hole]) &&
            allVisible(keyPlacedList))
            stampNow(BigDoor, 1, 0.5f);
}

void Level185::dragBigHandles(InteractionEventType type) {
    if (BigHandlesMoving) return;
    dragHandle(type, BigHandle0, {-0.4f, 0});
    dragHandle(type, BigHandle1, {0.4f, 0});
}

void Level185::chooseBigRow() {
    if (!pressButton(BigButton)) return;
    selectNext(BigHighlightList, BigCurrentRow);
    BigHandlesMoving = true;
}

void Level185::updateBigPuzzle() {
    stampOnce(BigHighlight0);
    setUsable({BigButton, BigHandle0, BigHandle1}, isAtEnd(BigDoor));
    springBack(BigButton);
    coupleBigHandles();

    // A circle becomes a square where its slider overlaps the other.
    for (int mark = 0; mark < BigRows * BigMarks; ++mark) {
        const int row = mark / BigMarks;
        const int overlap = stopOf(BigSliderList[2 * row]) + stopOf(BigSliderList[2 * row + 1]) - BigMarks;
        BigSquareList[mark]->visible = mark % BigMarks < overlap;
        BigCircleList[mark]->visible = !BigSquareList[mark]->visible;
    }

    if (std::ranges::equal(BigSliderList, BigTarget, {}, stopOf) && stampOnce(BigPanel, 1, 0.5f)) {
        stampNow(BigDoor, -1, 0.5f);
        solveQuest(Quest::PlaceKeys_SolvePuzzleBig);
    }
    zoomPortal->usable = isAtEnd(BigPanel);
}

// On a change of row the handles first travel to where its sliders stand, and only then take hold of them.
void Level185::coupleBigHandles() {
    bool arrived = true;
    for (int side : {0, 1}) {
        Element* handle = BigHandleList[side];
        Element* slider = BigSliderList[2 * BigCurrentRow + side];
        const Hotspot* stop = pickHotspot(BigHandlesMoving ? slider : handle, hotspots4);
        if (!handle->focused) moveTowardsHotspot(handle, stop, 2 * Time::delta());
        if (!BigHandlesMoving) slider->current = slider->commited = handle->current;
        arrived &= stopOf(handle) == stopOf(slider);
    }
    if (arrived) BigHandlesMoving = false;
}

} // namespace tolvane
