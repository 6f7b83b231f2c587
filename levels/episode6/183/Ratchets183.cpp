/*
 * Turns the travel of three handles into steps of the rotators, and compares each panel's values
 * with its solution to open a way. A RatchetPanel is a bundle of pointers and references built
 * anew for each pass; the values and step counts it changes belong to Level183. Dragging moves a
 * handle and updateRatchetPanels turns its stop into steps, while the reset button takes handle,
 * count and values back together.
 */
#include "levels/episode6/183/Level183.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {

/// At every second stop on its way out, the handle advances a rotator. The way back only re-arms the steps.
struct Level183::RatchetPanel {
    static constexpr int StopsPerStep = 2;

    const RatchetRules& rules;
    Element* handle;
    Element* resetButton;
    Elements rotators;
    std::span<int> values;
    int& ratchet; ///< The stop of the last step passed.
    const Hotspots& handleStops;
    const Hotspots& rotatorStops;
    Way way;

    void reset() const {
        std::ranges::fill(values, rules.start);
        ratchet = 0;
    }

    void followHandle() const {
        const int stop = pickHotspotIndex(handle, handleStops);
        // From ratchet 0, a jump to stop 5 makes two steps, through order[0] and order[1], and
        // leaves ratchet at 4. order needs an entry for each second stop that the handle can
        // reach.
        for (; stop >= ratchet + StopsPerStep; ratchet += StopsPerStep) {
            int& value = values[rules.order[ratchet / StopsPerStep]];
            value = (value + 1) % rules.positions;
        }
        // Going back takes off one step per call and leaves the values alone: from 4, stop 3
        // changes nothing and stop 2 gives 2.
        if (stop <= ratchet - StopsPerStep) ratchet -= StopsPerStep;
    }
};

std::array<Level183::RatchetPanel, 3> Level183::ratchetPanels() {
    return {{
        {ratchetRules[0],
         A1Handle,
         A1Reset,
         A1RotatorList,
         A1Current,
         A1CurrentHotspot,
         hotspots6,
         hotspots2,
         {DoorA1, zoomA2Cross, camA1Cinema, Quest::SolvePuzzleA1}},
        {ratchetRules[1],
         A2Handle,
         A2Reset,
         A2RotatorList,
         A2Current,
         A2CurrentHotspot,
         hotspots8,
         hotspots2,
         {LaddersR, zoomAelevator, camA2Cinema, Quest::SolvePuzzleA2}},
        {ratchetRules[2],
         A3Handle,
         A3Reset,
         A3RotatorList,
         A3Current,
         A3CurrentHotspot,
         hotspots8,
         hotspots3,
         {bridgeRList, zoomI4R, camA3Cinema, Quest::SolvePuzzleA3, 0.5f, 2.5f}},
    }};
}

void Level183::resetRatchetPanels() {
    for (const RatchetPanel& panel : ratchetPanels()) panel.reset();
}

// The ratchet clicks on while the handle is still held, so every move is committed.
void Level183::dragRatchetHandles() {
    for (Element* handle : {A1Handle, A2Handle, A3Handle})
        if (handle->focused) stateOffset(handle, CameraControls::differenceFrame.y * RatchetDrag, true);
}

void Level183::tapRatchetPanels() {
    for (const RatchetPanel& panel : ratchetPanels()) {
        if (!pressButton(panel.resetButton)) continue;
        // Handle and count go back together. With ratchet at 0 and the handle still on stop 4, the
        // next followHandle would make two steps.
        stateSet(panel.handle, 0);
        panel.reset();
    }
}

void Level183::updateRatchetPanels() {
    for (const RatchetPanel& panel : ratchetPanels()) {
        snapReleased(panel.handle, panel.handleStops);
        glideToStops(panel.rotators, panel.values, panel.rotatorStops);
        panel.followHandle();
        // Compares the stored values, not the positions of the rotators, which may still be
        // gliding.
        panel.way.update(std::ranges::equal(panel.values, panel.rules.solution));
    }
}

} // namespace tolvane
