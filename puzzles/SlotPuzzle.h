#pragma once

#include "puzzles/Grid.h"

namespace tolvane {

/// A machine that is programmed by the order of the stones in its slots. The lever starts a run: stone by stone, each
/// increment advances the dial under the reading line or leaves it, while the line sweeps to and fro. The dials must
/// end on the registered stops, or else they turn back. It has no save block.
///
/// Each stone starts on a slot, whose z axis points out of the machine; picked stones come out by up to 4 world units.
/// The line is at home at 0 and over dial n at (n + 1) / 3, so there are three dials at most. Dials have six stops a
/// turn. The lever rises to 1 as `handleArea` is dragged down by one pointer unit.
class SlotPuzzle {
public:
    enum class DentedState { Outdent, Move, Indent, End };

    /// Each stone has one or more increments, which are 0 or 1.
    SlotPuzzle(ElementList grid, ElementList buttons, ElementList rotators, Element* line, Element* handle,
               Element* handleArea, Grid<int> increments);
    /// A stop for each dial.
    void registerSolution(std::vector<int> stops) { solutions = std::move(stops); }

    void process(InteractionEventType type);

    bool solved = false;
    bool animating = false; ///< No stone can be picked while the machine works.

private:
    static constexpr int None = -1;

    /// One of the two stones of an exchange.
    struct Pick {
        int button = None;
        int slot = None; ///< Where it comes from, and so where the other goes.
        DentedState state = DentedState::Outdent;
    };

    void pick(int button);
    void advanceExchange();
    void move(Pick& stone, int toSlot, float height);

    void update();
    void workLever();
    void applyIncrement(const std::vector<int>& program);
    void sweepLine();
    void judgeRun();
    bool restsOn(const Element* dial, int stop) const;
    void turnTowards(Element* dial, int stop);

    int getGridIndex(const Element* button) const;
    int getButtonId(int slot) const;

    ElementList grid, buttons, rotators;
    Grid<int> increments;
    Element *line, *handle, *handleArea;
    Hotspots hotspots4, hotspots7;
    std::vector<int> solutions;
    std::vector<int> hotspotsRot; ///< The stop that each dial has reached in this run.

    Pick source, target;
    int hotspotLine = 0, dirLine = 1;
    int iGrid = None; ///< The slot that is being read.
    int iIncrement = 0;
    float timeCount = 0;
};

} // namespace tolvane
