#pragma once

#include "puzzles/Grid.h"

namespace tolvane {

/// Sliders that snap to stops and may pull each other along, and must show one of the registered combinations. It has
/// no save block: the sliders' values are all its state.
///
/// The sliders' keyframes are their tracks. A drag is measured against the finger, so a slider that rises to the right
/// or upwards needs a negative factor.
class SliderInputPuzzle {
public:
    /// The stops run from 0 to `hotspotNum`. Slider i moves slider j by `connections[i][j]` times its own way; rows
    /// may be empty or missing.
    SliderInputPuzzle(ElementList sliders, int hotspotNum, const std::vector<int>& startingPositions, float sliderDragX,
                      float sliderDragY, Grid<float> connections, float sliderSnapSpeed);
    /// A stop for each slider.
    void RegisterSolution(std::vector<int> newSolution) { solutions.push_back(std::move(newSolution)); }

    void Process(InteractionEventType type);
    bool isSolved() const;

    bool usable = true;

private:
    void drag(int slider, bool commit);
    bool checkSolution(const std::vector<int>& solution) const;

    ElementList sliders;
    Grid<float> connections;
    Grid<int> solutions;
    Hotspots hotspots;
    Vec2 sliderDrag;
    float sliderSnapSpeed;
    bool solved = false;
};

} // namespace tolvane
