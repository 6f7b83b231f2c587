/*
 * Runs the three kinds of puzzle in the level: pump banks whose sliders sink again, two stone
 * boards worked by pieces, and a ring of light steered by floor symbols. Input methods only change
 * state such as slider targets, board slots or the count of symbols taken; separate methods then
 * move the elements, compare them with the solution and open the door or lid. On the boards, a
 * change to the slots is followed by ProcessBoardPuzzle, which works out the stones afresh. The
 * stamp on a door or lid doubles as the record that its puzzle is done, so it is tested before
 * anything is paid out.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "levels/common/Rewards.h"
#include "levels/episode2/26/Level26.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tolvane {
namespace {

void play(ParticleSystem* particles) {
    if (particles) particles->play();
}

} // namespace

// The pumps

int Level26::ProcessPumpPuzzle(std::span<Element* const> sliders, std::span<const float> mins,
                               std::span<const float> maxes, std::span<float> targets, std::span<bool> reached,
                               float decaySpeed) {
    // Counts the sliders inside their windows as they stand before this call moves them. A slider
    // counts while climbing or sinking too, so a bank is solved when all windows are met in the
    // same call, not when the sliders rest.
    int inWindow = 0;
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        Element* slider = sliders[i];
        if (slider->current >= mins[i] && slider->current <= maxes[i]) ++inWindow;
        // The flag latches: once the slider has met its target it sinks towards 0 and keeps
        // sinking until a press clears the flag. The comparison is exact, so it counts on the
        // climb ending precisely on the target.
        if (!reached[i] && slider->current == targets[i]) reached[i] = true;
        if (reached[i])
            stateTowards(slider, 0, decaySpeed, true, false);
        else
            stateTowards(slider, targets[i], 1, true, false);
    }
    return inWindow;
}

void Level26::pressPumps(const Element* view) {
    const auto press = [](const ElementList& buttons, const ElementList& sliders, std::span<float> targets,
                          std::span<bool> reached) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (!buttons[i]->focused) continue;
            // The new target is measured from where the slider is now, not from its old target, so
            // quick presses do not add up in advance. If pumpMove were 0.3, a slider at 0.5 would
            // aim for 0.8 and one at 0.9 for 1.
            targets[i] = std::clamp(sliders[i]->current + pumpMove, 0.0f, 1.0f);
            reached[i] = false;
        }
    };
    // The first two banks answer only in their own door's view; the third relies on button focus
    // alone.
    if (view == camDoorLeft) press(pumpButtonAList, pumpSliderAList, slidersACurrentTarget, slidersATargetReached);
    if (view == camDoorRight) press(pumpButtonBList, pumpSliderBList, slidersBCurrentTarget, slidersBTargetReached);
    press(pumpButtonCList, pumpSliderCList, slidersCCurrentTarget, slidersCTargetReached);
}

void Level26::runPumps() {
    // The stamp test must stay in front: it short-circuits the call that moves the sliders, so a
    // bank stands still once its door is open and the reward is not given twice. The same holds
    // for the other two banks.
    if (!wasStamped(doorLeft) &&
        ProcessPumpPuzzle(pumpSliderAList, slidersACorrectMins, slidersACorrectMaxes, slidersACurrentTarget,
                          slidersATargetReached, PumpDecay) == int(pumpSliderAList.size())) {
        reward({.door = doorLeft, .camera = camDoorLeftAction, .opens = {doorLeftInsideZoom}});
        play(pParticlesSand[0]);
        solveQuest(Quest::LeftPumpPuzzle);
    }
    if (!wasStamped(doorRight) &&
        ProcessPumpPuzzle(pumpSliderBList, slidersBCorrectMins, slidersBCorrectMaxes, slidersBCurrentTarget,
                          slidersBTargetReached, PumpDecay) == int(pumpSliderBList.size())) {
        reward({.door = doorRight, .camera = camDoorRightAction, .opens = {doorRightInsideZoom}});
        play(pParticlesSand[1]);
        solveQuest(Quest::RightPumpPuzzle);
    }
    if (!wasStamped(doorFinal) &&
        ProcessPumpPuzzle(pumpSliderCList, slidersCCorrectMins, slidersCCorrectMaxes, slidersCCurrentTarget,
                          slidersCTargetReached, PumpDecay) == int(pumpSliderCList.size())) {
        reward({.door = doorFinal,
                .camera = camTempleLadders,
                .quest = Quest::OpenPortalDoor,
                .opens = {templeUpEnterZoom}});
    }
}

// The stone boards

Level26::Area Level26::CalculateChangeIndexes(int targetIndex, int buttonSlotsLength, int buttonSlotItem,
                                              int enhanceRadius) {
    // Starts with all cells unmarked, which is also the answer for an empty slot or any item that
    // is not a board piece.
    Area area{};
    const int side = int(std::sqrt(float(buttonSlotsLength)));
    const int r0 = targetIndex / side, c0 = targetIndex % side, reach = enhanceRadius + 1;
    const bool cube = buttonSlotItem == int(Items::Cube);
    const bool cylinder = buttonSlotItem == int(Items::Cylinder) || buttonSlotItem == int(Items::Cylinder2);
    if (!cube && !cylinder) return area;
    for (int cell = 0; cell < std::min(buttonSlotsLength, BoardCells); ++cell) {
        // Distances are taken by row and column, so an area is cut off at the board's edge instead
        // of running on into the next row: cells 6 and 7 are neighbours by number, but six columns
        // apart.
        const int dr = std::abs(cell / side - r0), dc = std::abs(cell % side - c0);
        // A cube marks a square, a cylinder a diamond. With enhanceRadius 0 the reach is 1, so on
        // the 49 cells a cube at 24 (row 3, column 3) marks 16 to 18, 23 to 25 and 30 to 32, while
        // a cylinder there marks 17, 23, 24, 25 and 31.
        area[cell] = cube ? dr <= reach && dc <= reach : dr + dc <= reach;
    }
    return area;
}

void Level26::StampButtons(std::span<Element* const> buttons, const Area& changeIndexes, const Slots& slots,
                           float direction) {
    for (std::size_t cell = 0; cell < buttons.size(); ++cell) {
        if (changeIndexes[cell] != 1) continue;
        stampNow(buttons[cell], direction);
        // A piece standing on a marked stone gets the same stamp as the stone. It is found through
        // the slots, so these must still hold it when this runs.
        Element *piece = nullptr, *carrier = nullptr;
        getBoardElement(slots, int(cell), piece, carrier);
        if (piece) stampNow(piece, direction);
    }
}

// Every stone first heads down; those that a piece reaches turn back up from wherever they had got to.
void Level26::ProcessBoardPuzzle(std::span<Element* const> buttons, const Slots& slots) {
    // Lowering everything first makes the result depend on the slots alone, not on the previous
    // layout. Areas that overlap join and do not cancel out: a stone reached by two pieces is
    // simply stamped up twice.
    for (Element* button : buttons) stampNow(button, -2);
    for (int cell = 0; cell < BoardCells; ++cell)
        StampButtons(buttons, CalculateChangeIndexes(cell, BoardCells, slots[cell], EnhanceRadius), slots, 2);
}

bool Level26::CheckIfButtonsAreSolved(std::span<Element* const> buttons, std::span<const int> mask) {
    // A held piece passes over many layouts on its way, and none of them may open anything.
    if (draggingIndex != -1) return false;
    for (std::size_t cell = 0; cell < buttons.size(); ++cell) {
        // The mask lists cells from 0, in any order, while the scene numbers the stones from 1, so
        // cell 0 is g1 or b1. A stone raised outside the mask fails the test just like a missing
        // one, and the exact comparison also holds it back until the stones have finished moving.
        const float wanted = std::ranges::find(mask, int(cell)) != mask.end() ? 1 : 0;
        if (buttons[cell]->current != wanted) return false;
    }
    return true;
}

void Level26::getBoardElement(const Slots& slots, int index, Element*& element, Element*& elementEmp) {
    // Both results are null for an empty slot or an index off the board, so callers can pass any
    // index and test the pointer. There is one element and one carrier for each kind of piece,
    // shared by both boards.
    element = elementEmp = nullptr;
    switch (index >= 0 && index < BoardCells ? slots[index] : NoPiece) {
    case int(Items::Cube): element = item_buttonCube, elementEmp = empButtonItemSq; break;
    case int(Items::Cylinder): element = item_buttonCyl, elementEmp = empButtonItemCyl; break;
    case int(Items::Cylinder2): element = item_buttonCyl2, elementEmp = empButtonItemCyl2; break;
    default: break;
    }
}

void Level26::moveCarrier(Element* carrier, int cell, std::span<Element* const> buttons, const Positions& positions) {
    carrier->gameObject->setPosition(positions[cell]);
    // The pieces are shaped in the frame of the stone under them, so that they stand straight out of the board's face.
    carrier->gameObject->setLocalEulerAngles(buttons[cell]->gameObject->eulerAngles());
}

void Level26::place(Slots& slots, int cell, int piece, std::span<Element* const> buttons, const Positions& positions) {
    // The slot is filled first because the lookup below reads it. The piece must be one of the
    // three board kinds, as the pointers are used without a test.
    slots[cell] = piece;
    CameraControls::removeUsedItem();
    Element *element = nullptr, *carrier = nullptr;
    getBoardElement(slots, cell, element, carrier);
    moveCarrier(carrier, cell, buttons, positions);
    element->visible = true;
    stampNow(element, 2);
    ProcessBoardPuzzle(buttons, slots);
    draggingIndex = -1;
}

bool Level26::takeBack(Slots& slots, int cell, std::span<Element* const> buttons) {
    Element *element = nullptr, *carrier = nullptr;
    getBoardElement(slots, cell, element, carrier);
    // Nothing has changed yet when this returns false, so a refused item leaves slot, piece and
    // stones as they were. The lookup has to come before the slot is cleared, or the element could
    // no longer be found.
    if (!element || !CameraControls::takeItem(Items(slots[cell]))) return false;
    slots[cell] = NoPiece;
    element->visible = false;
    stampNow(element, -2);
    ProcessBoardPuzzle(buttons, slots);
    return true;
}

void Level26::tapCell(std::span<Element* const> buttons, Slots& slots, const Positions& positions, int cell) {
    int inUse = NoPiece;
    for (Items piece : {Items::Cube, Items::Cylinder, Items::Cylinder2})
        if (inUse == NoPiece && usingItem(piece)) inUse = int(piece);
    if (inUse == NoPiece) {
        if (slots[cell] != NoPiece) takeBack(slots, cell, buttons);
        return;
    }
    // The piece that stood there goes back to the bag first; should the bag be full, the cell keeps it.
    if (slots[cell] != NoPiece && !takeBack(slots, cell, buttons)) return;
    place(slots, cell, inUse, buttons, positions);
}

void Level26::ProcessBoardPuzzleInput(std::span<Element* const> buttons, Slots& slots, const Positions& positions) {
    for (int cell = 0; cell < BoardCells; ++cell)
        if (buttons[cell]->focused) tapCell(buttons, slots, positions, cell);
}

// A piece held under the finger hops to each free stone that the finger passes over; no figure counts while it is
// held. A touch that comes down on the piece itself holds it as well as one on its stone.
void Level26::dragBoardPuzzle(InteractionEventType type, std::span<Element* const> buttons, Slots& slots,
                              const Positions& positions) {
    if (draggingIndex == -1) {
        for (int cell = 0; cell < BoardCells; ++cell) {
            Element *piece = nullptr, *carrier = nullptr;
            getBoardElement(slots, cell, piece, carrier);
            // Picking up and hopping are separate calls: this one only notes the cell, and the
            // piece can move from the next call on.
            if (piece && (buttons[cell]->focused || piece->focused)) heldFrom = draggingIndex = cell;
        }
    } else {
        Element *piece = nullptr, *carrier = nullptr;
        getBoardElement(slots, draggingIndex, piece, carrier);
        if (carrier && CameraControls::mainCamera) {
            // What the finger points at as a touch from this view would find it, so that no way or prop of another
            // view that lies before the board stops the piece.
            const Ray ray = CameraControls::mainCamera->screenPointToRay(CameraControls::customMouseInput().xy());
            if (const Element* hit = CameraControls::elementAlong(ray)) {
                for (int cell = 0; cell < BoardCells; ++cell) {
                    // Occupied stones are skipped, so a hop cannot overwrite another piece. The
                    // carrier found above stays right after the hop, since the same kind of piece
                    // has only changed cells.
                    if (hit != buttons[cell] || cell == draggingIndex || slots[cell] != NoPiece) continue;
                    slots[cell] = slots[draggingIndex];
                    slots[draggingIndex] = NoPiece;
                    draggingIndex = cell;
                    moveCarrier(carrier, cell, buttons, positions);
                    ProcessBoardPuzzle(buttons, slots);
                }
            }
        }
    }
    // Released last, so that the closing event can still make a final hop before the layout
    // counts.
    if (type == InteractionEventType::DragEnd) heldFrom = draggingIndex = -1;
}

void Level26::openFrontDoor() {
    // The stamp on the door comes last in the chain because it acts as well as tests: it may only
    // happen once the figure is right.
    if (wasStamped(frontDoor) || !CheckIfButtonsAreSolved(gList, correctIndexesA1) || !stampNow(frontDoor, 1)) return;
    templeEnterZoom->usable = true;
    Area all;
    all.fill(1);
    // Has to run before the slots are emptied below, because it finds the pieces to lower through
    // them.
    StampButtons(gList, all, buttonSlotsA1, -2);
    // The door gives back the pieces that stood on it, whichever they were.
    for (int cell = 0; cell < BoardCells; ++cell) {
        Element *piece = nullptr, *carrier = nullptr;
        getBoardElement(buttonSlotsA1, cell, piece, carrier);
        // A piece that the bag does not take stays visible and keeps its slot.
        if (!piece || !CameraControls::takeItem(Items(buttonSlotsA1[cell]))) continue;
        piece->visible = false;
        buttonSlotsA1[cell] = NoPiece;
    }
    play(pParticlesSand[2]);
    solveQuest(Quest::OpenTempleDoor);
}

void Level26::openRoundDoor() {
    if (wasStamped(doorCircle) || !CheckIfButtonsAreSolved(bList, correctIndexesA2)) return;
    if (stampNow(doorCircle, 1, 0.5f)) {
        reward({.camera = camTempleRightPuzzleA2Action, .duration = 2.5f, .opens = {templeLaddersZoom}});
        play(pParticlesSand[3]);
        solveQuest(Quest::OpenTempleDoor2);
    }
    // Stamped even if the door's own stamp was refused. In the scene this is the shutter over the
    // figure of correctIndexesA3.
    stampNow(doorHint, 1, 0.5f);
}

void Level26::openCasket() {
    if (wasStamped(note3Lid)) return;
    // Either figure is enough. Both are laid on the same inner board that opens the round door.
    const bool first = CheckIfButtonsAreSolved(bList, correctIndicesSecret1);
    const bool second = CheckIfButtonsAreSolved(bList, correctIndicesSecret2);
    if (!first && !second) return;
    reward({.door = note3Lid, .camera = camInsideHintLeft, .opens = {note3}});
}

// The light ring

bool Level26::lightShows(int light, float ring) {
    const float low = lightAnimMins[light], high = lightAnimMaxes[light];
    // The ring's values run in a circle, so a window whose low end is above its high end spans the
    // seam between 1 and 0. With 0.9 and 0.1, the light shows at 0.95 and 0.05 but not at 0.5;
    // both ends are included.
    return low <= high ? ring >= low && ring <= high : ring >= low || ring <= high;
}

void Level26::pressFloorSymbols() {
    for (Element* symbol : buttonOther)
        if (symbol->focused) stampNow(symbol, 2);
    for (int i = 0; i < int(buttonSequence.size()); ++i) {
        if (!buttonSequence[i]->focused) continue;
        stampNow(buttonSequence[i], 2);
        // Only the next symbol in order moves the count on: at 2, a press on index 2 makes it 3. A
        // wrong press costs no progress, and pressing one already taken changes nothing in the
        // count.
        if (i == currentButtonSequence) currentButtonSequence = i + 1;
    }
}

void Level26::turnLightRing() {
    // A symbol out of turn springs back once it is nearly down; those already taken stay down.
    const auto springBack = [](Element* symbol) {
        if (symbol->current <= 0.9f) return;
        unstamp(symbol);
        stampNow(symbol, -2);
    };
    for (Element* symbol : buttonOther) springBack(symbol);
    for (int i = currentButtonSequence; i < int(buttonSequence.size()); ++i) springBack(buttonSequence[i]);

    // The count doubles as the index of the light to turn to, so after the last symbol there is no
    // further place and the ring stays where it is.
    if (currentButtonSequence < int(buttonSequence.size()))
        stateTowards(rotRingLight, lightCurrentsToShine[currentButtonSequence], RingSpeed, true, false);
    for (Element* window : {windowTopLeft, windowTopRight})
        if (!wasStamped(window)) stampNow(window, 1);

    for (int light = 0; light < int(lightAnimList.size()); ++light) {
        const bool shows = lightShows(light, rotRingLight->current);
        lightAnimList[light]->visible = shows;
        ParticleSystem* particles = lightParticles[light];
        if (!particles) continue;
        // Particles are started and stopped only on a change, so repeated calls do not restart a
        // running effect.
        if (shows && !particles->isPlaying()) particles->play();
        if (!shows && particles->isPlaying()) particles->stop();
    }

    // The lid waits for the full count, not for the ring to arrive anywhere.
    if (wasStamped(gateKeyLid) || currentButtonSequence != int(buttonSequence.size())) return;
    reward({.door = gateKeyLid,
            .doorDelay = 0.25f,
            .camera = camTempleMiddleAction,
            .duration = 2,
            .opens = {item_portalKey}});
}

} // namespace tolvane
