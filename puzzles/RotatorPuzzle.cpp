/*
 * Lets each held dial follow the drag and eases the released ones to a stop, until an update finds
 * all of them let go at stop 0. From then on events are ignored.
 */
#include "puzzles/RotatorPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int StopsPerTurn = 6;
constexpr float StartValue = 0.5f;
constexpr float Clockwise = -1;
constexpr float SettleSpeed = 1;

} // namespace

RotatorPuzzle::RotatorPuzzle(ElementList dials)
    : hotspots7(LevelBase::regularHotspots(StopsPerTurn)), rotators(std::move(dials)) {
    for (Element* dial : rotators) {
        CameraControls::setElementAxis(dial, Vec3::right, RepeatMode::Repeat);
        // Half a turn is stop 3 of 6, as far from the solved pose as a dial can be.
        LevelBase::stateSet(dial, StartValue);
    }
}

void RotatorPuzzle::process(InteractionEventType type) {
    if (solved || type == InteractionEventType::Up) return;
    for (Element* dial : rotators) {
        if (dial->focused)
            LevelBase::dragRotate(type, dial, true, Clockwise);
        else
            LevelBase::snapToHotspot(dial, hotspots7, SettleSpeed);
    }
    // Drag events can move a dial, but only an update judges the result.
    if (type != InteractionEventType::Update) return;
    solved = std::ranges::all_of(rotators, [this](const Element* dial) {
        return !dial->focused && LevelBase::pickHotspotIndex(dial, hotspots7) == 0;
    });
}

void RotatorPuzzle::fields(SaveBlock& block) {
    block.array(rotators, fixedField(block));
    block.field(solved);
}

} // namespace tolvane
