/*
 * Runs a machine in which stones in slots carry programs, and pulling the lever makes the line
 * read them slot by slot and turn the dials. A run goes from `workLever` through `applyIncrement`,
 * step by step, until the line is sent home, where `judgeRun` compares the dials with the solution
 * or turns them back. Picking two stones swaps their slots through `advanceExchange`. `animating`
 * is raised in each update and cleared only by `judgeRun`, so a first stone can be picked only
 * while the line is home and the dials are back at zero.
 */
#include "puzzles/SlotPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/Buttons.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int MaxDials = 3, StopsPerTurn = 6;
constexpr float DialSpeed = 0.5f, LineSpeed = 1;
constexpr float PauseForZero = 0.4f;
constexpr float LeverCatch = 0.7f, LeverFallSpeed = 1, LeverReturnSpeed = -2;

constexpr float Darkened = -0.7f;
constexpr float SourceHeight = 4, TargetHeight = 2;
constexpr float LiftSpeed = 7, CrossSpeed = 10;
constexpr float ArrivalDistance = 0.1f;

int nearestTo(const Element* element, const ElementList& others) {
    const auto distanceTo = [&](const Element* other) {
        return distance(other->gameObject->position(), element->gameObject->position());
    };
    return int(std::ranges::min_element(others, {}, distanceTo) - others.begin());
}

} // namespace

SlotPuzzle::SlotPuzzle(ElementList slots, ElementList stones, ElementList dials, Element* line, Element* handle,
                       Element* handleArea, Grid<int> increments)
    : grid(std::move(slots)), buttons(std::move(stones)), rotators(std::move(dials)), increments(std::move(increments)),
      line(line), handle(handle), handleArea(handleArea), hotspots4(LevelBase::regularHotspots(MaxDials)),
      hotspots7(LevelBase::regularHotspots(StopsPerTurn)), hotspotsRot(rotators.size()) {
    for (Element* dial : rotators) dial->repeatMode = RepeatMode::Repeat;
    highlightWithValue(buttons, Darkened);
    for (Element* stone : buttons) stone->soundCustom = Sound(AudioLib::stoneButtonPress);
}

void SlotPuzzle::process(InteractionEventType type) {
    if (solved) return;
    if (type == InteractionEventType::Update) {
        update();
    } else if (type == InteractionEventType::Up) {
        for (int button = 0; button < std::ssize(buttons); ++button)
            if (buttons[button]->focused) pick(button);
    } else if (handleArea->focused) {
        LevelBase::stateOffset(handle, CameraControls::difference.y, type == InteractionEventType::DragEnd);
    }
}

void SlotPuzzle::pick(int button) {
    if (target.button != None || (source.button == None && animating)) return;
    // A second tap on the lifted stone makes its own slot the target, so it is put back without a
    // partner.
    if (button == source.button)
        target.slot = source.slot;
    else
        (source.button == None ? source : target) = {button, getGridIndex(buttons[button])};
    AudioPlayer::play(buttons[button]->soundCustom);
}

void SlotPuzzle::advanceExchange() {
    if (source.button == None) return;
    // Until a second pick sets `target.slot`, the first stone only rises and waits in front of its
    // slot. The heights of 4 and 2 keep two stones apart as they cross.
    move(source, target.slot, SourceHeight);
    if (target.button != None) move(target, source.slot, TargetHeight);
    const bool targetIsDone = target.slot == source.slot || target.state == DentedState::End;
    if (source.state == DentedState::End && targetIsDone) source = target = {};
}

void SlotPuzzle::move(Pick& stone, int toSlot, float height) {
    if (stone.state == DentedState::End) return;
    const SceneObject& slot = *grid[stone.state == DentedState::Outdent ? stone.slot : toSlot]->gameObject;
    const Vec3 goal = slot.position() + slot.forward() * (stone.state == DentedState::Indent ? 0 : height);
    const float speed = stone.state == DentedState::Move ? CrossSpeed : LiftSpeed;

    SceneObject& object = *buttons[stone.button]->gameObject;
    object.setPosition(moveTowards(object.position(), goal, speed * LevelTime::deltaTime));
    // Each arrival steps to the next enum value, so the order of `DentedState` is the order of the
    // moves.
    if (toSlot != None && distance(object.position(), goal) < ArrivalDistance)
        stone.state = DentedState(int(stone.state) + 1);
}

void SlotPuzzle::update() {
    animating = true;
    if (!handleArea->focused && source.state == DentedState::Outdent && target.state == DentedState::Outdent)
        workLever();
    LevelBase::moveTowardsHotspot(line, hotspots4[hotspotLine], LineSpeed * LevelTime::deltaTime);

    const int reading = getButtonId(iGrid);
    if (hotspotLine != 0 && LevelBase::selectedHotspot(line, hotspots4) == hotspotLine)
        applyIncrement(increments[reading]);
    if (hotspotLine == 0 && line->current == 0) judgeRun();
    for (int button = 0; button < std::ssize(buttons); ++button)
        LevelBase::stampNow(buttons[button], button == reading ? 1 : -1);
    advanceExchange();
}

void SlotPuzzle::workLever() {
    // A lever that has come all the way down starts a run, and is locked until it is back at 0 and
    // the line is home again.
    if (handle->commited == 1 && !LevelBase::isAnimating(handle)) {
        LevelBase::stampNow(handle, LeverReturnSpeed);
        handleArea->usable = false;
        iGrid = 0;
        hotspotLine = 1;
    } else if (handle->commited > LeverCatch && !LevelBase::wasStamped(handle)) {
        // Past 0.7 the lever falls the rest of the way by itself.
        LevelBase::stampNow(handle, LeverFallSpeed);
    }
    if (handle->commited == 0 && line->current == 0) {
        LevelBase::unstamp(handle);
        handleArea->usable = true;
    }
}

void SlotPuzzle::applyIncrement(const std::vector<int>& program) {
    const int dial = hotspotLine - 1;
    // A positive entry turns the dial by one stop, whatever its size; any other entry only holds
    // the line there for 0.4 seconds.
    const bool advances = program[iIncrement] > 0;
    // From stop 5 the dial goes on to 6, the full turn, and does not run back to 0; the result is
    // then kept as 0.
    const int stop = hotspotsRot[dial] + advances;
    turnTowards(rotators[dial], stop);
    timeCount += LevelTime::deltaTime;
    if (!restsOn(rotators[dial], stop) || (!advances && timeCount < PauseForZero)) return;

    hotspotsRot[dial] = stop % StopsPerTurn;
    timeCount = 0;
    sweepLine();
    if (++iIncrement < std::ssize(program)) return;
    iIncrement = 0;
    if (++iGrid < std::ssize(grid)) return;
    hotspotLine = 0;
    dirLine = 1;
    iGrid = None;
}

void SlotPuzzle::sweepLine() {
    const int lastDial = int(rotators.size());
    // With three dials the line visits 1, 2, 3, 2, 1, 2 and so on. The sweep carries on from one
    // stone's program into the next.
    hotspotLine = std::clamp(hotspotLine + dirLine, 1, lastDial);
    if (hotspotLine == (dirLine > 0 ? lastDial : 1)) dirLine = -dirLine;
}

void SlotPuzzle::judgeRun() {
    solved =
        std::ranges::equal(rotators, solutions, [this](const Element* dial, int stop) { return restsOn(dial, stop); });
    // This runs in each update while the line is home, so the dials are led back over many frames,
    // and `animating` stays set until the last one rests at 0.
    animating = false;
    if (solved) return;
    std::ranges::fill(hotspotsRot, 0);
    for (Element* dial : rotators) {
        turnTowards(dial, 0);
        animating |= !restsOn(dial, 0);
    }
}

// The last stop is a full turn, at which a dial wraps to the first.
bool SlotPuzzle::restsOn(const Element* dial, int stop) const {
    return LevelBase::selectedHotspot(dial, hotspots7) == stop % StopsPerTurn;
}

void SlotPuzzle::turnTowards(Element* dial, int stop) {
    if (restsOn(dial, stop)) return;
    // A new run may catch a dial on its way back, and send it to the very stop that it has left.
    dial->commited = dial->current;
    LevelBase::moveTowardsHotspot(dial, hotspots7[stop], DialSpeed * LevelTime::deltaTime);
}

int SlotPuzzle::getGridIndex(const Element* button) const {
    return nearestTo(button, grid);
}

// Stones are matched to slots by distance alone, so an exchange has no table to keep in step.
int SlotPuzzle::getButtonId(int slot) const {
    return slot == None ? None : nearestTo(grid[slot], buttons);
}

} // namespace tolvane
