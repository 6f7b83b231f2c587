/*
 * Judges three panels of two rings each, which share one set of rules and differ in stops and
 * steps. Drags turn the rings; each frame followSteps settles them, moves the phase on or back and
 * lights the row, and a finished panel starts its slab or the cliff. The panels are views built
 * afresh on each call, and they write the phase through a reference.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/178/Level178.h"

#include <algorithm>

// The ring panels: two rings must rest on one pair of stops after another, and nowhere else in between.
namespace tolvane {

struct Level178::RingPanel {
    Element* small;
    Element* big;
    const ElementList& lights;
    const Hotspots& stops;
    std::span<const RingStep> steps;
    int& phase;

    /// The last of the stops is the first again.
    int stopOf(const Element* ring) const { return pickHotspotIndex(ring, stops) % int(stops.size() - 1); }
    bool holds(int step) const { return steps[step].holds(stopOf(small), stopOf(big)); }
    bool isSolved() const { return phase == int(steps.size()); }
};

std::array<Level178::RingPanel, 3> Level178::ringPanels() {
    return {{
        {A1SmallRotator, A1BigRotator, A1HighlightList, hotspots4, A1Steps, A1PuzzlePhase},
        {A2SmallRotator, A2BigRotator, A2HighlightList, hotspots4, A2Steps, A2PuzzlePhase},
        {A3SmallRotator, A3BigRotator, A3HighlightList, hotspots8, A3Steps, A3PuzzlePhase},
    }};
}

void Level178::initRingPanels() {
    // The stops must be filled before the panels are used, as these only refer to them.
    hotspots4 = regularHotspots(4);
    hotspots8 = regularHotspots(8);
    for (const RingPanel& panel : ringPanels()) {
        panel.phase = 0;
        setHighlight(panel.lights, -0.8f);
        setAxis({panel.small, panel.big}, Vec3::down, RepeatMode::Repeat);
    }
    // With the other ring at 0 these starts stand for stops 0 and 3, 0 and 3, and 0 and 4, none of
    // which is a first step.
    stateSet(A1SmallRotator, 0.75f);
    stateSet(A2BigRotator, 0.75f);
    stateSet(A3BigRotator, 0.5f);
}

// The big ring carries the small one along.
void Level178::turnRings(InteractionEventType type) {
    for (const RingPanel& panel : ringPanels()) {
        if (panel.big->focused) stateOffset(panel.small, dragDial(type, panel.big), true);
        dragDial(type, panel.small);
    }
}

/// True once the last step is done.
bool Level178::followSteps(const RingPanel& panel) {
    // Nothing counts while a ring is held, so passing over wrong stops does no harm.
    if (!panel.small->focused && !panel.big->focused) {
        snapToHotspot(panel.small, panel.stops, 2);
        if (!panel.isSolved()) {
            if (panel.holds(panel.phase))
                ++panel.phase;
            else if (panel.phase > 0 && !panel.holds(panel.phase - 1))
                panel.phase = 0;
        }
    }
    snapReleased(panel.big, panel.stops);
    lightFirst(panel.lights, panel.phase);
    return panel.isSolved();
}

void Level178::updateRingPanels() {
    const auto [a1, a2, a3] = ringPanels();
    // Each panel is followed every frame, solved or not, because the call also snaps and lights
    // it.
    if (followSteps(a1)) stampOnce(PuzzleSlabA1, 1, 0.5f);
    if (followSteps(a2)) stampOnce(PuzzleSlabA2, 1, 0.5f);
    if (followSteps(a3)) openAndShow(portalCliff, Quest::SolvePuzzleA3, camA3Cinema);
}

void Level178::updateNoteRock() {
    const auto isUpright = [](const RingPanel& panel) {
        return pickCurrentHotspotIndex(panel.big, hotspots8) == 0 &&
               pickCurrentHotspotIndex(panel.small, hotspots8) == 0;
    };
    // The stamp stands last, so the rock moves only when all six rings are upright.
    if (std::ranges::all_of(ringPanels(), isUpright) && stampOnce(note3Rock, 1, 1)) showResult(note3Cinema);
    note3->usable = isAtEnd(note3Rock);
}

} // namespace tolvane
