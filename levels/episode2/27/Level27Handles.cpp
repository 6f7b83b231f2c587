#include "levels/episode2/27/Level27.h"

#include "levels/common/Rewards.h"

namespace tolvane {

void Level27::dragHandles(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 drag = CameraControls::difference;
    for (std::size_t i = 0; i < 4; ++i)
        DragHandle(puzzleStartMovableList[i], puzzleStartMovableList[i + 4], drag.y * StartGain, StartSpacing, commit);
    for (std::size_t i = 0; i < 2; ++i)
        DragHandle(puzzleLeftMovableAList[i], puzzleLeftMovableAList[i + 2], drag.x * LeftAGain, LeftASpacing, commit);
    for (std::size_t i = 0; i < 3; ++i)
        DragHandle(puzzleLeftMovableBList[i], puzzleLeftMovableBList[i + 3], drag.y * LeftBGain, LeftBSpacing, commit);
    dragRotatingHandle(type, puzzleRightMovableAList, RingASpacing);
    dragRotatingHandle(type, puzzleRightMovableBList, RingBSpacing);
}

// The two handles of a pair share one track from its two ends: the first runs against the drag, the second with it,
// and neither may come closer to the other than the spacing.
void Level27::DragHandle(Element* first, Element* second, float moveDelta, float spacing, bool commit) {
    if (first->focused) {
        const float limit = 1 - spacing - second->commited;
        const float change = first->commited - moveDelta <= limit ? -moveDelta : limit - first->commited;
        stateOffset(first, change, commit);
    }
    if (second->focused) {
        const float limit = 1 - spacing - first->commited;
        const float change = second->commited + moveDelta <= limit ? moveDelta : limit - second->commited;
        stateOffset(second, change, commit);
    }
}

// A let-go handle glides to the stop nearest it, or one short of it where the two of a pair would meet.
void Level27::MoveHandlesTowardsHotspot(Element* first, Element* second, const Hotspots& stops) {
    int t1 = pickHotspotIndex(first, stops), t2 = pickHotspotIndex(second, stops);
    const int last = int(stops.size()) - 1;
    const float delta = LevelTime::deltaTime * GlideSpeed;
    if (!first->focused) {
        if (t1 + t2 >= last) t1 -= 1;
        moveTowardsHotspot(first, stops[std::size_t(std::max(t1, 0))], delta);
    }
    if (!second->focused) {
        if (t2 + t1 >= last) t2 -= 1;
        moveTowardsHotspot(second, stops[std::size_t(std::max(t2, 0))], delta);
    }
}

// A ring handle turns with a circle of the finger, but never past its neighbours on the ring, nor closer to them than
// the spacing. The lowest handle of the ring may wrap below 0 towards the highest, and the highest above 1.
void Level27::dragRotatingHandle(InteractionEventType type, const ElementList& handles, float spacing) {
    const std::size_t n = handles.size();
    for (std::size_t i = 0; i < n; ++i) {
        Element* handle = handles[i];
        if (!handle->focused) continue;
        const float change = dragRotate(type, handle, false, -1, 20);
        if (std::abs(change) > 0.1f) return;
        const float prev = handles[(i + n - 1) % n]->current, next = handles[(i + 1) % n]->current;
        const float value = handle->current, v = value + change;
        bool allowed;
        if (prev > value) {
            const float p = prev + spacing > 1 ? prev - (1 - spacing) : prev;
            allowed = v < next - spacing && (v > p || p == prev);
        } else if (value < next) {
            allowed = prev + spacing < v && v < next - spacing;
        } else {
            const float q = next - spacing < 0 ? next + 1 - spacing : next;
            allowed = v > prev + spacing && (v < q || q == next);
        }
        if (allowed) stateOffset(handle, change, true);
    }
}

// A let-go ring handle glides to the stop nearest it, but stays between the stops of its neighbours.
void Level27::MoveRotatingHandlesTowardsHotspot(const ElementList& handles, const Hotspots& stops) {
    const std::size_t n = handles.size();
    const int m = int(stops.size());
    for (std::size_t i = 0; i < n; ++i) {
        Element* handle = handles[i];
        if (handle->focused) continue;
        int t = pickHotspotIndex(handle, stops);
        if (stops[std::size_t(t)].position == handle->current) continue;
        const Element *prev = handles[(i + n - 1) % n], *next = handles[(i + 1) % n];
        const int tn = pickHotspotIndex(next, stops), tp = pickHotspotIndex(prev, stops);
        if (prev->current > handle->current) {
            if (t >= tn) t = (tn - 1 + m) % m;
        } else if (handle->current >= next->current) {
            if (t <= tp) t = (tp + 1) % m;
            if (tn == 0) t = std::min(t, m - 2);
        } else {
            if (t <= tp) t = (tp + 1) % m;
            if (t >= tn) t = (tn - 1 + m) % m;
        }
        moveTowardsHotspot(handle, stops[std::size_t(t)], LevelTime::deltaTime * GlideSpeed);
    }
}

// The four pairs at the start raise the pillar in the first tower that carries the second block.
void Level27::startPuzzle() {
    if (wasStamped(leftTempleKeyRisingElement) ||
        !checkHandlePuzzle(puzzleStartMovableList, startPuzzleCorrect, hotspot6))
        return;
    if (stampNow(leftTempleKeyRisingElement, 0.75f)) solveQuest(Quest::Tower1Puzzle);
    reward({.camera = camTower1Action, .opens = {item_keyPiece2, tower1InsideKeyZoom}});
}

// The left handles swing the start bridge across.
void Level27::leftPuzzle() {
    if (wasStamped(bridgeStart) || !checkHandlePuzzle(puzzleLeftMovableAList, secondPuzzleCorrectA, hotspot6) ||
        !checkHandlePuzzle(puzzleLeftMovableBList, secondPuzzleCorrectB, hotspot4))
        return;
    reward({.door = bridgeStart,
            .direction = 0.5f,
            .camera = camPuzzle1Action,
            .quest = Quest::SolveLeftPuzzle,
            .opens = {bridgeStartAcrossZoom}});
}

// The two rings in the second tower raise the pillar that carries the fourth block.
void Level27::rightPuzzle() {
    if (wasStamped(rightTempleKeyRisingElement) ||
        !checkHandlePuzzle(puzzleRightMovableBList, thirdPuzzleCorrectB, hotspot6) ||
        !checkHandlePuzzle(puzzleRightMovableAList, thirdPuzzleCorrectA, hotspot12))
        return;
    if (stampNow(rightTempleKeyRisingElement, 0.5f, 0.8f)) solveQuest(Quest::Tower2Puzzle);
    reward({.camera = camTower2Action, .delay = 0.2f, .opens = {item_keyPiece4}});
}

// The left handles' second setting lifts the lid over the third note.
void Level27::noteLid() {
    if (wasStamped(note3Lid) || !checkHandlePuzzle(puzzleLeftMovableAList, secretPuzzleCorrectA, hotspot6) ||
        !checkHandlePuzzle(puzzleLeftMovableBList, secretPuzzleCorrectB, hotspot4))
        return;
    reward({.door = note3Lid, .camera = camPuzzle1, .duration = 0.5f, .opens = {note3}});
}

} // namespace tolvane
