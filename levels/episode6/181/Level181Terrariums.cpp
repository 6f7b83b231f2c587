/*
 * Counts the handles standing at each stop of three terrariums and opens the next one when the
 * counts match. Released handles snap to a stop first, then neighbours on a track limit each
 * other's range, and then countHandles compares. The first terrarium is stamped when the camera
 * reaches camF1Cross, the first two solutions open terrarium1 and terrarium4, and the third makes
 * two tiles available.
 */
#include "levels/episode6/181/Level181.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

const std::array<Level181::Terrarium, 3> Level181::terrariums{{
    {A1HandleList, A1SymbolList, hotspots3, {2, 1}, 3, 3},
    {A2HandleList, A2SymbolList, hotspots4, {1, 2, 3}, 3, 3},
    {A3HandleList, A3SymbolList, hotspots5, {1, 2, 3, 2}, 5, 6, 4},
}};

void Level181::initTerrariums() {
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);
    hotspots5 = regularHotspots(5);
    // Second and third handles on a track start one and two stops up: a third of the range with
    // four stops, then 0.25 and 0.5 with five.
    for (Element* handle : {A2Handle3, A2Handle4, A2Handle5}) stateSet(handle, 0.333f);
    for (Element* handle : {A3Handle05, A3Handle06, A3Handle07, A3Handle08, A3Handle09}) stateSet(handle, 0.25f);
    for (Element* handle : {A3Handle10, A3Handle11}) stateSet(handle, 0.5f);
}

void Level181::updateTerrariums() {
    for (const Terrarium& terrarium : terrariums) {
        snapReleased(terrarium.handles, terrarium.stops);
        keepHandlesApart(terrarium);
    }

    if (CameraControls::getCurrentCamera() == camF1Cross) stampOnce(terrariumA1);
    if (countHandles(terrariums[0])) openAndShow(terrarium1, Quest::SolvePuzzleA1, camA1Cinema);
    if (countHandles(terrariums[1])) openAndShow(terrarium4, Quest::SolvePuzzleA2, camA2Cinema);
    if (countHandles(terrariums[2])) stampOnce(A3Reward, 1, 0.5f);

    zoomA1->usable = isAtEnd(terrariumA1);
    zoomA2->usable = isAtEnd(terrarium1);
    zoomA3->usable = isAtEnd(terrarium4);
    setUsable({BigTile1Pickup, BigTile2Pickup}, isAtEnd(A3Reward));
}

void Level181::keepHandlesApart(const Terrarium& terrarium) {
    // Less than the closest stop spacing, 0.25 with five stops, so neighbours may take adjoining
    // stops but cannot share one.
    constexpr float Gap = 0.2f;
    for (std::size_t i = terrarium.tracks; i < terrarium.handles.size(); ++i) {
        Element *lower = terrarium.handles[i - terrarium.tracks], *upper = terrarium.handles[i];
        lower->max = upper->current - Gap;
        upper->min = lower->current + Gap;
    }
}

// Shows each stop's count, and returns whether all are as wanted.
bool Level181::countHandles(const Terrarium& terrarium) {
    bool solved = true;
    // Stop 0 belongs to no column. The loop runs to the end even after a mismatch, as it also sets
    // which symbols show.
    for (int column = 0; column < std::ssize(terrarium.targetCounts); ++column) {
        int count = 0;
        for (int i = 0; i < std::ssize(terrarium.handles); ++i)
            if (pickHotspotIndex(terrarium.handles[i], terrarium.stops) == column + 1)
                count += i % terrarium.tracks == terrarium.negativeTrack ? -1 : 1;
        for (int symbol = 0; symbol < terrarium.symbolsPerStop; ++symbol)
            terrarium.symbols[column * terrarium.symbolsPerStop + symbol]->visible = count == symbol + 1;
        solved &= count == terrarium.targetCounts[column];
    }
    return solved;
}

} // namespace tolvane
