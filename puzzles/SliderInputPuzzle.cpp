/*
 * Drags the focused slider together with those connected to it, and on updates snaps released
 * sliders to their stops and compares all of them with the registered combinations. `usable` and a
 * found solution block only the drags; the snapping goes on. `isSolved` reports the win only when
 * no slider is moving any more, which can be later than `solved` is set.
 */
#include "puzzles/SliderInputPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/Buttons.h"

#include <algorithm>

namespace tolvane {

SliderInputPuzzle::SliderInputPuzzle(ElementList allSliders, int hotspotNum, const std::vector<int>& startingPositions,
                                     float sliderDragX, float sliderDragY, Grid<float> connections,
                                     float sliderSnapSpeed)
    : sliders(std::move(allSliders)), connections(std::move(connections)),
      hotspots(LevelBase::regularHotspots(hotspotNum)), sliderDrag{sliderDragX, sliderDragY},
      sliderSnapSpeed(sliderSnapSpeed) {
    // Each slider needs its own entry in `startingPositions`, and that entry must be a valid stop.
    for (std::size_t i = 0; i < sliders.size(); ++i)
        LevelBase::currentToHotspot(sliders[i], hotspots[startingPositions[i]]);
}

void SliderInputPuzzle::Process(InteractionEventType type) {
    if (type == InteractionEventType::Update) {
        for (Element* slider : sliders)
            if (!slider->focused) LevelBase::snapToHotspot(slider, hotspots, sliderSnapSpeed);
        solved = solved || std::ranges::any_of(solutions, [this](const auto& stops) { return checkSolution(stops); });
    } else if (type != InteractionEventType::Up && usable && !solved) {
        for (int slider = 0; slider < std::ssize(sliders); ++slider)
            if (sliders[slider]->focused) drag(slider, type == InteractionEventType::DragEnd);
    }
}

void SliderInputPuzzle::drag(int slider, bool commit) {
    const float moved =
        LevelBase::stateOffset(sliders[slider], dot(CameraControls::difference.xy(), sliderDrag), commit);
    for (int other = 0; hasCell(connections, slider, other); ++other) {
        if (other == slider) continue;
        // With a factor of -0.5, a slider that moved by 0.2 pushes this one by -0.1. The push is
        // not passed on to this slider's own connections.
        sliders[other]->current += moved * connections[slider][other];
        if (commit) sliders[other]->commited = sliders[other]->current;
    }
}

bool SliderInputPuzzle::checkSolution(const std::vector<int>& solution) const {
    const auto stopOf = [this](const Element* slider) { return LevelBase::pickHotspotIndex(slider, hotspots); };
    // Lists of different lengths never match, so a combination needs a stop for every slider.
    return std::ranges::equal(sliders, solution, {}, stopOf);
}

bool SliderInputPuzzle::isSolved() const {
    return solved && !anyAnimating(sliders);
}

} // namespace tolvane
