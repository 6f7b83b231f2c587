#include "levels/episode6/174/Level174.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float SwitchSpeed = 4;

/// Buttons to be pressed in order, and how many of them have been.
struct Path {
    std::span<const int> buttons;
    int& pressed;

    bool isComplete() const { return pressed == int(buttons.size()); }
    bool continuesWith(int button) const { return !isComplete() && buttons[pressed] == button; }
};
using Paths = std::initializer_list<Path>;

/// Each press that continues one of the paths lights the laser from that path's last button. Any other starts all of
/// them over.
struct Panel {
    const ElementList& buttons;
    const ElementList& lasers;
    std::span<const Level174::Link> links;
    Element* resetButton;

    /// True when the tap completed the last path.
    bool tap(Paths paths) const {
        if (pressButton(resetButton)) startOver(paths);
        const int button = pressAnyButton(buttons);
        if (button < 0) return false;

        const Path* path = std::ranges::find_if(paths, [&](const Path& each) { return each.continuesWith(button); });
        if (path == paths.end()) {
            startOver(paths);
            return false;
        }
        if (path->pressed > 0) join(path->buttons[path->pressed - 1], button);
        ++path->pressed;
        return std::ranges::all_of(paths, &Path::isComplete);
    }

    void join(int from, int to) const {
        const auto link = std::ranges::find(links, Level174::Link{std::min(from, to), std::max(from, to)});
        LevelBase::stampNow(lasers[link - links.begin()], SwitchSpeed);
    }

    void startOver(Paths paths) const {
        for (const Path& path : paths) path.pressed = 0;
        stampAll(lasers, -SwitchSpeed);
        for (Element* button : buttons) stampSilently(button, -SwitchSpeed);
    }
};

} // namespace

void Level174::tapPathPanels() {
    const Panel first{B1ButtonList, B1LaserList, B1Paths, B1ResetButton};
    if (!wasStamped(PuzzleDoorB2) && first.tap({{B1PuzzleCorrect, B1PuzzleCurrent}})) {
        stampNow(PuzzleDoorB2, 1, 1);
        solveAndShow(Quest::SolvePuzzleB1, camB1Cinema);
    }
    const Panel second{B2ButtonList, B2LaserList, B2Paths, B2ResetButton};
    if (!wasStamped(PuzzleSlabB2) &&
        second.tap({{B2PuzzleCorrect1, B2PuzzleCurrent1}, {B2PuzzleCorrect2, B2PuzzleCurrent2}}))
        stampNow(PuzzleSlabB2, 1, 0.5f);
}

} // namespace tolvane
