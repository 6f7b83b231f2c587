/*
 * Runs level 44: three chains of rings that let a laser beam through, three boards filled by
 * pushing charges in from the edges, and the doors, bridges and portal that depend on them. Events
 * reach the puzzles through onEveryEvent, which changes their state; onUpdate then looks at which
 * are solved and stamps the element that each one opens. Those stamps are the shared record of
 * progress: onTap reads them to decide which zooms may be entered, and they keep an opening from
 * firing twice. build() must have filled the puzzles before an event or a save block reaches them.
 */
#include "levels/episode3/44/Level44.h"

#include "core/SaveBlock.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "puzzles/LightLine.h"
#include "puzzles/SaveFields.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tolvane {
namespace {

using RingLaserPuzzle = Level44::RingLaserPuzzle;
using PushPuzzle = Level44::PushPuzzle;
using PushButton = PushPuzzle::PushButton;
using GridMark = PushPuzzle::GridMark;
using Direction = PushPuzzle::Direction;

// The default reach of 70 suits what is heard from nearby; the two bridges pass 500 instead.
Sound once(const SoundEffect& effect, float maxDistance = 70) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

/// The engine's plain text of a number, as the beam's pieces are named by where they start.
std::string plain(float number) {
    std::string text = std::to_string(number);
    // std::to_string writes six decimals, so 1.5 arrives as "1.500000" and is cut to "1.5". For 2
    // the cut leaves "2.", whose point is dropped next, and 10 keeps its own zero because the
    // search stops at the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

/// Moves `object` straight toward `target` by at most `step`; returns how far it went.
float glide(SceneObject& object, Vec3 target, float step) {
    const Vec3 from = object.localPosition();
    const Vec3 way = target - from;
    const float distance = length(way);
    // A distance of zero also ends here, which keeps the division below from dividing by zero.
    // Setting the target itself, not a sum close to it, lets PushPuzzle::process compare positions
    // for exact equality.
    if (distance <= step) {
        object.setLocalPosition(target);
        return distance;
    }
    // With 3 left to go and a step of 1, the object moves a third of the way.
    object.setLocalPosition(from + way * (step / distance));
    return step;
}

} // namespace

// The ring lasers

RingLaserPuzzle::RingLaserPuzzle(ElementList laserRingPositions, ElementList rings, std::vector<int> directions)
    : ringPositions(std::move(laserRingPositions)), rings(std::move(rings)), directions(std::move(directions)) {
    for (Element* point : ringPositions) {
        point->soundLoop = Sound(AudioLib::laserLoop, 0.4f);
        point->usable = false;
    }
    // The parameter named rings has been moved from by now, so the member has to be reached
    // through this->.
    for (Element* ring : this->rings) {
        const float turn = Random::shared().range(StartLow, StartHigh);
        // Both values get the same random turn, so that the first drag goes on from what is seen
        // and does not jump.
        ring->current = ring->commited = turn;
    }
    parentElement = this->rings.front();
    // The flags start closed and are not worked out from the turns, so the first drawing shows
    // just the piece from the emitter. Apart from a restore, updateLaser is what changes them.
    correctRings.assign(this->rings.size(), 0);
    // Only the emitter hums; the other points of the chain stay silent.
    ringPositions.front()->usable = true;
    updateAllLasers();
}

void RingLaserPuzzle::process(InteractionEventType type) {
    if (type != InteractionEventType::Drag && type != InteractionEventType::DragEnd) return;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (!rings[i]->focused) continue;
        // The movement of this frame alone is added and committed at once, so the turns add up
        // event by event. Level44::onDrag works the other way: it applies the whole drag so far
        // and commits at its end.
        LevelBase::stateOffset(rings[i], CameraControls::differenceFrame.y * TurnGain, true);
        updateLaser(i);
    }
}

// The beam is redrawn only when the ring passes between open and closed, as redrawing destroys and
// makes anew every piece of it.
void RingLaserPuzzle::updateLaser(std::size_t ringIndex) {
    const char open = isOpen(rings[ringIndex]->current) ? 1 : 0;
    if (open == correctRings[ringIndex]) return;
    correctRings[ringIndex] = open;
    updateAllLasers();
}

// The chain has two points more than there are rings. The piece from point 0 to point 1 is always
// there, and ring k, if open, adds the one from point k + 1 to point k + 2. The first closed ring
// ends the beam, whatever the rings after it show.
void RingLaserPuzzle::updateAllLasers() {
    removeLasers();
    firstLine = addLineRenderer(ringPositions[0], ringPositions[1], false);
    // The beam goes on through every open ring, and the piece that leaves the ring after the lock ends at the lock.
    // The lock's place is compared with k - 1, so that no lock never overflows into a match.
    const int n = int(rings.size());
    // With two open rings and no lock, the pieces 1 to 2 and 2 to 3 are added. With a lock at
    // index 0, k = 0 still draws to point 2, k = 1 draws to the lock, and k = 2 fails the test 0
    // >= 1, so nothing passes the lock.
    for (int k = 0; k < n && lockIndex >= k - 1 && correctRings[std::size_t(k)]; ++k) {
        const Element* end = k - 1 == lockIndex ? lockPosition : ringPositions[std::size_t(k + 2)];
        addLineRenderer(ringPositions[std::size_t(k + 1)], end, true);
    }
}

// The caller says who keeps the piece: the later ones go into lines, while the first is held in
// firstLine, so that removeLasers destroys each exactly once.
SceneObject* RingLaserPuzzle::addLineRenderer(const Element* start, const Element* end, bool addToList) {
    const SceneObject* space = parentElement->gameObject->parent();
    // The points' local positions are read as lying in the space of the first ring's parent, so a
    // chain's points must share that parent's space. Without a parent, local and world places are
    // the same.
    const auto world = [space](const Element* point) {
        const Vec3 local = point->gameObject->localPosition();
        return space ? space->toWorldPoint(local) : local;
    };
    const Vec3 from = start->gameObject->localPosition();
    SceneObject& line =
        drawLightLine("LaserLink " + plain(from.x) + plain(from.y), world(start), world(end), LineWidth);
    if (addToList) lines.push_back(&line);
    return &line;
}

void RingLaserPuzzle::removeLasers() {
    for (SceneObject* line : lines) line->destroy();
    // The pointers are dropped together with the objects, since a second call would otherwise
    // destroy pieces that are already gone.
    lines.clear();
    if (firstLine) firstLine->destroy();
    firstLine = nullptr;
}

// Index and position belong together: the drawing loop stops by the index, while isSolved goes by
// the position. Index i puts the lock behind ring i + 1, counted from 0.
void RingLaserPuzzle::addLock(int index, Element* position) {
    lockIndex = index;
    lockPosition = position;
    updateAllLasers();
}

void RingLaserPuzzle::removeLock() {
    lockIndex = NoLock;
    lockPosition = nullptr;
    updateAllLasers();
}

bool RingLaserPuzzle::isSolved() const {
    // A blocked beam does not count even if every ring is open, and neither does a ring that is
    // still held. What the puzzle opens therefore waits until the ring is let go.
    if (lockPosition) return false;
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (!correctRings[i] || rings[i]->focused) return false;
    return true;
}

void RingLaserPuzzle::fields(SaveBlock& block) {
    block.field(parentElement);
    block.array(ringPositions);
    block.array(rings);
    block.array(directions, [&block](int& direction) { block.ranged(direction, -1, 1); });
    // The flags are kept as chars, so each passes through a real bool. A loaded flag comes back as
    // exactly 0 or 1, the two values that updateLaser compares with.
    block.array(correctRings, [&block](char& open) {
        bool flag = open != 0;
        block.field(flag);
        open = flag ? 1 : 0;
    });
    // A lock lies on the chain, or there is none.
    block.ranged(lockIndex, -1, NoLock);
    block.require(lockIndex == NoLock || lockIndex < int(rings.size()), "a lock lies off its chain");
    block.field(lockPosition);
    // addLineRenderer reads the parent through this element, so it has to be there before the
    // redraw below.
    block.require(parentElement != nullptr, "a beam has no first ring");
    // The pieces of the beam are not saved. They are drawn again from the restored flags and lock,
    // which is why this comes last.
    if (block.loading()) updateAllLasers();
}

// The push boards

PushButton::PushButton(Element* button, ElementList charges, ElementList lights)
    : button(button), charges(std::move(charges)), lights(std::move(lights)) {
    // Charge i and light i form a pair, so there must be at least as many lights as charges.
    for (std::size_t i = 0; i < this->charges.size(); ++i) {
        this->charges[i]->visible = false;
        // A light glows while its charge still waits at the button, and goes dim once the charge is pushed.
        this->lights[i]->animateMaterialTo = 2;
    }
}

void PushButton::updateHiddenChargesAndLights() {
    // A placeholder has no charges and leaves here, before its missing button is touched.
    if (charges.empty()) return;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        // Charges are used in list order, so those below usedCharges are on the board and the rest
        // wait. With three charges and one used, light 0 goes dim, while charges 1 and 2 are
        // hidden, drawn back to the button and keep their lights on.
        if (int(i) < usedCharges) {
            LevelBase::stampNow(lights[i], -1);
            continue;
        }
        charges[i]->visible = false;
        glide(*charges[i]->gameObject, button->gameObject->localPosition(), LevelTime::deltaTime * ReturnSpeed);
        LevelBase::stampNow(lights[i], 1);
    }
    if (spent()) {
        // A spent button settles halfway and takes no more presses.
        LevelBase::unstamp(button);
        LevelBase::stateTowards(button, 0.5f, 1, true, false);
    }
}

void PushButton::fields(SaveBlock& block) {
    block.field(button);
    block.array(charges);
    block.array(lights);
    // The charges are handled before the count because their number is its upper limit. The count
    // may equal that number, which means that the button is spent.
    block.ranged(usedCharges, 0, int(charges.size()));
}

// The grid, the positions and the pushed charges are three tables of the same shape, read with the
// same row and cell. A grid row longer than its row of markers would make process() read past the
// end of positions.
PushPuzzle::PushPuzzle(std::vector<std::vector<GridMark>> grid, const ElementGrid& positionElements, Side topBtns,
                       Side botBtns, Side leftBtns, Side rightBtns, Element* resetBtn)
    : grid(std::move(grid)), resetBtn(resetBtn), topBtns(std::move(topBtns)), botBtns(std::move(botBtns)),
      leftBtns(std::move(leftBtns)), rightBtns(std::move(rightBtns)) {
    for (const ElementList& row : positionElements) {
        std::vector<Vec3>& places = positions.emplace_back();
        // A missing marker gives a zero place. That does no harm on a broken cell, where no charge
        // comes to lie, but an intact cell needs its marker.
        for (const Element* marker : row) places.push_back(marker ? marker->gameObject->localPosition() : Vec3{});
    }
    for (const auto& row : this->grid) pushedElements.emplace_back(row.size(), nullptr);
}

ElementList PushPuzzle::chargesOnBoard() const {
    ElementList charges;
    for (const ElementList& row : pushedElements)
        for (Element* charge : row)
            if (charge) charges.push_back(charge);
    return charges;
}

// The timer is -1 at rest and runs from 0 to 1 during a reset, when the early return below holds
// back presses, movement and the check for a full board. canPress closes the board in the same way
// while charges travel.
void PushPuzzle::process(InteractionEventType type) {
    if (resetTimer >= 0) {
        // The charges spin and shrink away, and the buttons get them back.
        for (Element* charge : chargesOnBoard()) {
            charge->gameObject->setLocalRotation(charge->originalLocalRotation *
                                                 Quat::angleAxis(resetTimer * 200, Vec3::up));
            // At a timer of 0.5 a charge has a quarter of its size, since the shrinking goes by
            // the square.
            const float shrink = (1 - resetTimer) * (1 - resetTimer);
            charge->gameObject->setLocalScale(charge->originalLocalScale * shrink);
        }
        if (resetTimer < 1) {
            // The timer moves on with every call, whatever its type, and passes 1 after a third of
            // a second of added time. The call after that one does the clearing below.
            resetTimer += LevelTime::deltaTime * 3;
            return;
        }
        resetTimer = -1;
        // The same charges are pushed again later, so they get back their turn and size before
        // they are hidden. This has to come before the rows are emptied, as chargesOnBoard finds
        // them there.
        for (Element* charge : chargesOnBoard()) {
            charge->gameObject->setLocalRotation(charge->originalLocalRotation);
            charge->gameObject->setLocalScale(charge->originalLocalScale);
            charge->visible = false;
            charge->gameObject->setActive(false);
        }
        for (ElementList& row : pushedElements) std::ranges::fill(row, nullptr);
        for (Side* side : {&topBtns, &botBtns, &leftBtns, &rightBtns}) resetButtons(*side);
    }
    if (canPress) {
        processButtons(type, topBtns, Direction::Down);
        processButtons(type, botBtns, Direction::Up);
        processButtons(type, leftBtns, Direction::Right);
        processButtons(type, rightBtns, Direction::Left);
        if (type == InteractionEventType::Up && resetBtn->focused && !isSolved) {
            // The buttons are silenced before resetButtons stamps them at the end of the spin. The
            // next press of a button lifts its mute again in processButtons.
            for (Side* side : {&topBtns, &botBtns, &leftBtns, &rightBtns}) muteButtons(*side);
            // The stamp goes to whichever side the button is not on, so a button can be used again
            // and again: at 0.9 it gets -1, at 0.1 it gets 1.
            LevelBase::stampNow(resetBtn, resetBtn->current > 0.5f ? -1.0f : 1.0f);
            resetTimer = 0;
        }
    }
    if (type != InteractionEventType::Update) return;

    // Both answers are worked out afresh on each Update: one travelling charge closes the board,
    // and one empty intact cell leaves it unsolved.
    canPress = true;
    bool full = true;
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::size_t y = 0; y < grid[x].size(); ++y) {
            Element* charge = pushedElements[x][y];
            if (!charge) {
                if (grid[x][y] != GridMark::Broken) full = false;
                continue;
            }
            // A charge counts as travelling until it has arrived: in short frames its step alone is too small to
            // tell a charge on its way from one at rest.
            const float moved = glide(*charge->gameObject, positions[x][y], LevelTime::deltaTime * ChargeSpeed);
            if (moved > RestBelow || charge->gameObject->localPosition() != positions[x][y]) canPress = false;
        }
    // Filling the last cell is not enough; the charges must also have come to rest. Once set, the
    // flag also turns the reset button off.
    if (full && canPress) isSolved = true;
}

void PushPuzzle::processButtons(InteractionEventType type, Side& buttons, Direction direction) {
    if (!buttons) return;
    for (std::size_t i = 0; i < buttons->size(); ++i) {
        PushButton& btn = (*buttons)[i];
        if (type == InteractionEventType::Update) {
            // process() calls this method only while presses are allowed, so the lights and
            // waiting charges stand still as long as a charge travels on the board.
            btn.updateHiddenChargesAndLights();
            continue;
        }
        // The placeholder test comes before those that read btn.button. The test for a spent
        // button keeps pushCharge from indexing past the last charge.
        if (type != InteractionEventType::Up || btn.placeholder() || LevelBase::isAnimating(btn.button) ||
            !btn.button->focused || btn.spent())
            continue;
        if (btn.button->soundActivate && btn.button->soundActivate->source)
            btn.button->soundActivate->source->mute = false;
        // The button is stamped before the line is looked at, so it moves even when pushCharge
        // then finds no room.
        LevelBase::stampNow(btn.button, btn.button->current > 0.5f ? -1.0f : 1.0f);
        const int line = int(i);
        // A button's place in its side's list is the column or row that it serves. Down and Right
        // start their scan at the 0 given here, while Up and Left find the far edge themselves and
        // ignore the rows() or length(line) passed to them.
        switch (direction) {
        case Direction::Up: pushCharge(rows(), line, btn, direction); break;
        case Direction::Down: pushCharge(0, line, btn, direction); break;
        case Direction::Left: pushCharge(line, length(line), btn, direction); break;
        case Direction::Right: pushCharge(line, 0, btn, direction); break;
        }
    }
}

void PushPuzzle::resetButtons(Side& buttons) {
    if (!buttons) return;
    for (PushButton& btn : *buttons) {
        btn.usedCharges = 0;
        // Unlike a press, this stamps the button to the side it is already on. A spent button
        // rests at 0.5, which is not above the half, so it gets -1 and can be pressed again.
        if (!btn.placeholder()) LevelBase::stampNow(btn.button, btn.button->current > 0.5f ? 1.0f : -1.0f);
    }
}

void PushPuzzle::muteButtons(Side& buttons) {
    if (!buttons) return;
    for (PushButton& btn : *buttons)
        if (!btn.placeholder() && btn.button->soundActivate && btn.button->soundActivate->source)
            btn.button->soundActivate->source->mute = true;
}

// The button must have a charge left. If the line has no room the method leaves before anything
// changes, and the charge stays unused. Otherwise the row or column is shifted first, which frees
// the edge cell for the new charge. Only the table changes here: the charge's object is still at
// its button and glides to its cell in process().
void PushPuzzle::pushCharge(int x, int y, PushButton& btn, Direction direction) {
    if (getFirstEmptyForDirection(x, y, direction) < 0) return;
    Element* charge = btn.charges[std::size_t(btn.usedCharges)];
    charge->visible = true;
    charge->gameObject->setActive(true);
    ++btn.usedCharges;
    switch (direction) {
    case Direction::Up:
        moveAllInColumn(y, direction);
        pushedElements[std::size_t(rows() - 1)][std::size_t(y)] = charge;
        break;
    case Direction::Down:
        moveAllInColumn(y, direction);
        pushedElements[0][std::size_t(y)] = charge;
        break;
    case Direction::Left:
        moveAllInRow(x, direction);
        pushedElements[std::size_t(x)][std::size_t(length(x) - 1)] = charge;
        break;
    case Direction::Right:
        moveAllInRow(x, direction);
        pushedElements[std::size_t(x)][0] = charge;
        break;
    }
}

// The result is the row or cell that is free, or -1 if the push must be refused; pushCharge looks
// only at its sign. In a row of intact, intact, broken pushed to the right, two charges go in, and
// a third meets two filled cells and then the broken one.
int PushPuzzle::getFirstEmptyForDirection(int x, int y, Direction direction) const {
    // The codes are -1 for a broken cell, -2 for a filled one, over which the scan goes on, and 0
    // for a free one.
    const auto at = [this](int row, int cell) -> int {
        if (grid[std::size_t(row)][std::size_t(cell)] == GridMark::Broken) return -1;
        return filled(row, cell) ? -2 : 0;
    };
    // Each push scans from the edge that it enters: a free intact cell takes it, a broken one stops it.
    switch (direction) {
    case Direction::Up:
        // Rows may differ in length, and one too short to have this column is passed over.
        for (int row = rows() - 1; row >= 0; --row)
            if (y < length(row)) {
                const int cell = at(row, y);
                if (cell != -2) return cell < 0 ? -1 : row;
            }
        return -1;
    case Direction::Down:
        for (int row = x; row < rows(); ++row)
            if (y < length(row)) {
                const int cell = at(row, y);
                if (cell != -2) return cell < 0 ? -1 : row;
            }
        return -1;
    case Direction::Left:
        for (int c = length(x) - 1; c >= 0; --c) {
            const int cell = at(x, c);
            if (cell != -2) return cell < 0 ? -1 : c;
        }
        return -1;
    case Direction::Right:
        for (int c = y; c < length(x); ++c) {
            const int cell = at(x, c);
            if (cell != -2) return cell < 0 ? -1 : c;
        }
        return -1;
    }
    return -1;
}

// Moves just the unbroken run of charges that touches the entry edge, by one cell inward; charges
// beyond a gap stay where they are. pushCharge must have found a free cell behind the run, or the
// last step would write outside the board.
void PushPuzzle::moveAllInColumn(int y, Direction direction) {
    const std::size_t column = std::size_t(y);
    if (direction == Direction::Up) {
        int top = rows();
        while (top - 1 >= 0 && filled(top - 1, y)) --top;
        // The innermost charge goes first, so that none is overwritten. With rows 2 and 3 of four
        // filled, top is 2: row 2 moves to 1, row 3 moves to 2, and row 3 is free. An empty edge
        // cell leaves nothing to move.
        for (int r = top; r < rows(); ++r) {
            pushedElements[std::size_t(r - 1)][column] = pushedElements[std::size_t(r)][column];
            pushedElements[std::size_t(r)][column] = nullptr;
        }
    } else {
        int bottom = -1;
        while (bottom + 1 < rows() && filled(bottom + 1, y)) ++bottom;
        for (int r = bottom; r >= 0; --r) {
            pushedElements[std::size_t(r + 1)][column] = pushedElements[std::size_t(r)][column];
            pushedElements[std::size_t(r)][column] = nullptr;
        }
    }
}

// The same shift along a row, under the same condition that a free cell lies behind the run.
void PushPuzzle::moveAllInRow(int x, Direction direction) {
    ElementList& row = pushedElements[std::size_t(x)];
    const int last = length(x) - 1;
    if (direction == Direction::Left) {
        int left = last + 1;
        while (left - 1 >= 0 && row[std::size_t(left - 1)]) --left;
        for (int c = left; c <= last; ++c) {
            row[std::size_t(c - 1)] = row[std::size_t(c)];
            row[std::size_t(c)] = nullptr;
        }
    } else {
        int empty = 0;
        while (empty <= last && row[std::size_t(empty)]) ++empty;
        // With cells 0 and 1 filled, empty is 2: cell 1 moves to 2, cell 0 moves to 1, and cell 0
        // is free for the new charge.
        for (int c = empty - 1; c >= 0; --c) {
            row[std::size_t(c + 1)] = row[std::size_t(c)];
            row[std::size_t(c)] = nullptr;
        }
    }
}

void PushPuzzle::fields(SaveBlock& block) {
    // The boards are stored row by row, each with its own length; they are those that the level builds.
    block.array(grid, [&block](std::vector<GridMark>& row) {
        block.array(row, [&block](GridMark& mark) { block.choice(mark, GridMark::Broken); });
    });
    block.array(positions, [&block](std::vector<Vec3>& row) { block.array(row); });
    block.field(resetBtn);
    // A side without buttons is saved as absent, so a board such as push2 keeps its missing bottom
    // side.
    for (Side* side : {&topBtns, &botBtns, &leftBtns, &rightBtns})
        optionalArray(block, *side, [&block](PushButton& btn) { btn.fields(block); });
    block.anyFloat(resetTimer);
    // The field accepts any number, so it is brought back into what process() expects. A negative
    // or unreal value means no reset, 0.4 goes on from there, and 7 becomes 1, which finishes the
    // reset at the next call.
    if (!std::isfinite(resetTimer) || resetTimer < 0) resetTimer = -1;
    resetTimer = std::min(resetTimer, 1.0f);
    block.field(isSolved);
    block.array(pushedElements, [&block](ElementList& row) { block.array(row); });
    block.field(canPress);
    block.require(resetBtn != nullptr, "a board has no reset button");
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::size_t y = 0; y < grid[x].size(); ++y)
            block.require(grid[x][y] != GridMark::Broken || !pushedElements[x][y], "a charge lies on a broken cell");
}

// The level

std::array<Element*, 12> Level44::allRings() {
    return {p1Ring1, p1Ring2, p2Ring1, p2Ring2, p2Ring3, p2Ring4, p3Ring1, p3Ring2, p3Ring3, p3Ring4, p3Ring5, p3Ring6};
}

// A new PortalEnding is made for each call in build, onTap and onUpdate. Nothing can be remembered
// in the object itself; what lasts has to lie in the elements it is given.
PortalEnding Level44::portalEnding() {
    PortalEnding portal =
        PortalEnding::coast(portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camThroughPortal, Items::Key);
    // The key goes in where it is held to the socket.
    portal.keyOnHit = true;
    return portal;
}

void Level44::init() {
    initLevel();
    build();
}

void Level44::build() {
    initQuests(quests, quests);
    initItems(itemKinds);
    initPuzzles();
    setCameraType({camPuzzle3Choose, camChoose1, camTempleInside}, CameraType::LookX50);
    camAcrossBridge2->cameraType = CameraType::LookX150;
    setVisible({portalKeyPlaced, zadnji}, false);
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();
    portalEffect = LevelBase::portalParticles;
    // The snow is optional: without the scene object or its particle system the pointer stays
    // null, and onUpdate checks for that. It is stopped here and plays when the third laser puzzle
    // opens the tower.
    particlesSnowDrop = nullptr;
    if (SceneObject* snow = SceneObject::find("T3SnowDrop")) {
        particlesSnowDrop = snow->get<ParticleSystem>();
        if (particlesSnowDrop) particlesSnowDrop->stop();
    }
    CameraControls::pushCamera(camMain, nullptr, 1);
    // The note stays out of use until the secret marks of the rings are set in onUpdate.
    note3->usable = false;
    initSounds();
    initMovement();
}

void Level44::initPuzzles() {
    const auto build = [](std::optional<RingLaserPuzzle>& puzzle, ElementList chain, const ElementList& rings,
                          std::vector<int> directions) {
        // The rings turn about their z axis with a repeating range, so a ring can be turned round
        // without meeting an end.
        for (Element* ring : rings) CameraControls::setElementAxis(ring, {0, 0, 1}, RepeatMode::Repeat);
        puzzle.emplace(std::move(chain), rings, std::move(directions));
    };
    build(puzzle1, {empP1Laser1, empP1Laser2, empLaser1Static2, empP1Laser4}, p1RingList, {-1, 1});
    build(puzzle2, empP2LaserList, p2RingList, {-1, 1, 1, 1});
    // The wall stops the beam that leaves the second ring.
    puzzle2->addLock(0, empRings2Wall);
    build(puzzle3, empP3LaserList, p3RingList, {-1, 1, -1, 1, -1, 1});

    constexpr GridMark N = GridMark::Normal, B = GridMark::Broken;
    // A side's list is read by line number, so a line without a button needs this placeholder to
    // keep the later ones in place. A side with no buttons at all is nullopt.
    const PushButton none;
    const auto button = [](Element* element, ElementList charges, ElementList lights) {
        return PushButton(element, std::move(charges), std::move(lights));
    };
    // The numbers cross over here: push1 is made of the p2 buttons and push2 of the p1 buttons. Of
    // its sixteen cells three are broken, so thirteen charges must lie on the board before it is
    // solved.
    push1.emplace(
        std::vector<std::vector<GridMark>>{{N, N, N, N}, {N, N, N, B}, {N, B, B, N}, {N, N, N, N}},
        ElementGrid{{empP1_5, empP1_6, empP1_7, empP1_8},
                    {empP1_11, empP1_12, empP1_13, empP1_14},
                    {empP1_15, empP1_16, empP1_17, empP1_18},
                    {empP1_20, empP1_21, empP1_22, empP1_23}},
        std::vector<PushButton>{button(p2b1, p2b1_moverList, p2b1_hList), button(p2b2, p2b2_moverList, p2b2_hList),
                                button(p2b3, p2b3_moverList, p2b3_hList), button(p2b4, p2b4_moverList, p2b4_hList)},
        std::vector<PushButton>{none, button(p2b8, p2b8_moverList, p2b8_hList), none,
                                button(p2b9, p2b9_moverList, p2b9_hList)},
        std::vector<PushButton>{none, button(p2b6, p2b6_moverList, p2b6_hList), none,
                                button(p2b7, p2b7_moverList, p2b7_hList)},
        std::vector<PushButton>{button(p2b5, p2b5_moverList, p2b5_hList), none, none, none}, p2Reset);
    // Four intact cells have to be filled. The first top button has room for one charge, as a
    // broken cell lies below; the second can push two down its column.
    push2.emplace(std::vector<std::vector<GridMark>>{{N, N, N}, {B, N, B}},
                  ElementGrid{{empP2_4, empP2_5, empP2_6}, {nullptr, empP2_8, nullptr}},
                  std::vector<PushButton>{button(p1b1, p1b1_moverList, p1b1_hList),
                                          button(p1b2, p1b2_moverList, p1b2_hList), none},
                  std::nullopt, std::vector<PushButton>{button(p1b3, p1b3_moverList, p1b3_hList), none},
                  std::vector<PushButton>{button(p1b4, p1b4_moverList, p1b14hList), none}, p1Reset);
    // Seven cells are intact. The bottom button in the third column can send in two charges before
    // the broken cell at the top stops a third.
    push3.emplace(std::vector<std::vector<GridMark>>{{N, N, B}, {N, N, N}, {B, N, N}},
                  ElementGrid{{empP3_3, empP3_4, nullptr}, {empP3_6, empP3_7, empP3_8}, {nullptr, empP3_11, empP3_12}},
                  std::vector<PushButton>{button(p3b1, p3b1_moverList, p3b1_hList), none, none},
                  std::vector<PushButton>{none, none, button(p3b5, p3b5_moverList, p3b5_hList)},
                  std::vector<PushButton>{button(p3b2, p3b2_moverList, p3b2_hList), none, none},
                  std::vector<PushButton>{none, button(p3b3, p3b3_moverList, p3b3_hList),
                                          button(p3b4, p3b4_moverList, p3b4_hList)},
                  p3Reset);
}

void Level44::initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_T3);
    bridge1->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    doorLeft->soundSlide = once(AudioLib::rockSlide_05_T3);
    doorTempleIn->soundSlide = once(AudioLib::rockSlide_05_T3);
    p1Reset->soundActivate = once(AudioLib::rockDragShort);
    // The boards' buttons need their sound in soundActivate, since that is the one muteButtons
    // silences and a press turns on again.
    for (Element* button : p1bList) button->soundActivate = once(AudioLib::rockDragShort);
    p2Hider->soundSlide = once(AudioLib::rockSlide_05_T3);
    p3Reset->soundActivate = once(AudioLib::rockDragShort);
    for (Element* button : p3bList) button->soundActivate = once(AudioLib::rockDragShort);
    bridge2->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    leverRings2->soundSlide = once(AudioLib::rockSlide_04_T3);
    rings2Mover->soundSlide = once(AudioLib::rockSlide_05_T3);
    p2Reset->soundActivate = once(AudioLib::rockDragShort);
    for (Element* button : p2bList) button->soundActivate = once(AudioLib::rockDragShort);
    portalKeyHider->soundSlide = once(AudioLib::rockSlide_04_T3);
    doorTower->soundActivate = once(AudioLib::rockSlide_02_T3);
}

// Each entry joins the camera that is left with the one that is reached. The first has none to
// leave, as camMain is where the level starts.
void Level44::initMovement() {
    const auto steps = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, Sound(effect, true, Sound::DEFAULT_MIN_DISTANCE, 70));
    };
    // Two of the ways, over the second bridge to the tower and up its ladders, are heard as rock walked or run.
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::snowWalkDeep),
        steps(camMain, camChoose1, AudioLib::snowRunDeep),
        steps(camChoose1, camPuzzle1, AudioLib::snowWalkDeep),
        steps(camChoose1, camBridge1, AudioLib::snowWalkDeep),
        steps(camBridge1, camTempleFront, AudioLib::rockRun),
        steps(camTempleFront, camTempleInside, AudioLib::rockWalk),
        steps(camTempleInside, camKey2, AudioLib::rockWalk),
        steps(camTempleInside, camWindowsPuzzle, AudioLib::rockWalk),
        steps(camTempleInside, camTempleInsideDoor, AudioLib::rockWalk),
        steps(camTempleInsideDoor, camp2Via, AudioLib::snowWalk),
        steps(camp2Via, camPuzzle2_1, AudioLib::snowWalk),
        steps(camp2Via, camRingsMover, AudioLib::snowWalk),
        steps(camp2Via, camPuzzle2_2, AudioLib::snowWalk),
        steps(camp2Via, camAcrossBridge2, AudioLib::rockRun),
        steps(camAcrossBridge2, camPuzzle3Choose, AudioLib::rockWalk),
        steps(camPuzzle3Choose, camPuzzle3_1, AudioLib::rockWalk),
        steps(camPuzzle3Choose, camPuzzle3_2, AudioLib::rockWalk),
        steps(camPuzzle3Choose, camPuzzle3_3, AudioLib::rockWalk),
        steps(camAcrossBridge2, camPkey, AudioLib::rockWalk),
        steps(camAcrossBridge2, camTowerDoor, AudioLib::rockWalk),
        steps(camTowerDoor, camLaddersTop, AudioLib::rockRun),
        steps(camLaddersTop, camPortal, AudioLib::rockRun),
        steps(camPortal, camThroughPortal, AudioLib::rockWalk),
        steps(camAcrossBridge2, camPuzzle3_1, AudioLib::rockWalk),
        steps(camAcrossBridge2, camPuzzle3_2, AudioLib::rockWalk),
        steps(camAcrossBridge2, camPuzzle3_3, AudioLib::rockWalk),
        steps(camAcrossBridge2, camTowerDoor, AudioLib::rockWalk),
        steps(camTowerDoor, camLaddersTop, AudioLib::rockWalk),
    });
}

void Level44::onEveryEvent(InteractionEventType type) {
    puzzle1->process(type);
    puzzle3->process(type);
    puzzle2->process(type);
    push1->process(type);
    push2->process(type);
    // The third board lies behind the second one's hider and takes nothing before it opens.
    if (wasStamped(p2Hider)) push3->process(type);
}

void Level44::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    if (doorLeft->focused) {
        // The door follows the whole drag, and only letting go commits it. Let go at or below
        // DoorOpensAbove, it gets no stamp, and the zoom into the temple stays shut.
        stateOffset(doorLeft, CameraControls::difference.y * DoorGain, commit);
        if (commit && doorLeft->current > DoorOpensAbove && stampNow(doorLeft, 1, 0)) solveQuest(Quest::OpenDoor);
    }
    if (leverRings2->focused) {
        stateOffset(leverRings2, CameraControls::difference.x * LeverGain, commit);
        // Lever and wall get the same offset, so they stay in step. The wall's new place is then
        // checked at every drag event, and the beam reacts while the lever is still moving.
        stateOffset(rings2Mover, CameraControls::difference.x * LeverGain, commit);
        followTheWall();
    }
}

// Asking hasLock first means that the beam is redrawn only when the wall crosses the mark, not at
// each drag event. A wall exactly at WallClearAbove still blocks, and pulling it back puts the
// lock on again.
void Level44::followTheWall() {
    if (rings2Mover->current > WallClearAbove && puzzle2->hasLock())
        puzzle2->removeLock();
    else if (rings2Mover->current <= WallClearAbove && !puzzle2->hasLock())
        puzzle2->addLock(0, empRings2Wall);
}

// Null means that the zoom waits for nothing and is open from the start. A zoom listed here works
// only once its gate has been stamped, so a new gated way needs an entry in this table.
const Element* Level44::waitsFor(const Element* zoom) {
    const std::pair<const Element*, const Element*> gates[] = {{bridgeCrossZoom, bridge1},
                                                               {temple1InsideZoom, doorLeft},
                                                               {p2GoToZoom, doorTempleIn},
                                                               {acrossBridge2Zoom, bridge2},
                                                               {goUpZoom, doorTower}};
    for (const auto& [way, gate] : gates)
        if (way == zoom) return gate;
    return nullptr;
}

void Level44::onTap() {
    for (const Zoom& zoom : zooms) {
        const Element* gate = waitsFor(zoom.target);
        if (zoom.target->focused && (!gate || wasStamped(gate)))
            CameraControls::pushCamera(zoom.camera, ElementList(zoom.via.begin(), zoom.via.end()), zoom.speed);
    }

    portalEnding().enterIfTapped();
    // takeItem stands last in the chain because it acts: the key is taken only if it is touched
    // and its hider has been stamped. The quest is solved only if the taking succeeds.
    if (item_PortalKey->focused && wasStamped(portalKeyHider) &&
        CameraControls::takeItem(item_PortalKey, Items::Key, true, true))
        solveQuest(Quest::SolvePuzzle2AndGetKey);
    portalEnding().placeKey(Quest::UseKey);
}

void Level44::onUpdate() {
    // One row ties a solved puzzle to what it opens, with the stamp's direction and delay, the
    // camera that shows it and the quest it ends. An absent camera or an empty quest skips that
    // part.
    struct Opening {
        bool solved;
        Element* opens;
        float direction, delay;
        Element* actionCamera;
        float duration, cameraDelay;
        QuestName quest;
        bool snow;
    };
    // The table is filled anew each frame, so the solved column holds the present state. The last
    // row has no quest because SolvePuzzle2AndGetKey ends in onTap, when the key is taken.
    const Opening openings[] = {
        {puzzle1->isSolved(), bridge1, 1, 0.5f, camPuzzle1Action, 1.5f, 0.25f, Quest::SolveLaserPuzzle1, false},
        {puzzle2->isSolved(), bridge2, 0.8f, 0.8f, camPuzzle2Action, 1.5f, 0.5f, Quest::SolveLaserPuzzle2, false},
        {puzzle3->isSolved(), doorTower, 0.8f, 0.8f, camPuzzle3Action, 1.5f, 0.5f, Quest::SolveLaserPuzzle3, true},
        {push2->isSolved, p2Hider, 1, 0.5f, camKey2Action, 1.5f, 0.25f, Quest::SolvePuzzle1, false},
        {push3->isSolved, doorTempleIn, 1, 0.5f, camWindowsPuzzleAction, 1.5f, 0.25f, Quest::SolvePuzzle2, false},
        {push1->isSolved, portalKeyHider, 1, 0.5f, nullptr, 0, 0, {}, false},
    };
    for (const Opening& opening : openings) {
        // The stamp is the memory that a row has fired. A puzzle stays solved for many frames, and
        // without this test its reward would start again in each of them.
        if (wasStamped(opening.opens) || !opening.solved) continue;
        if (opening.actionCamera)
            reward({.camera = opening.actionCamera, .duration = opening.duration, .delay = opening.cameraDelay});
        stampNow(opening.opens, opening.direction, opening.delay);
        if (opening.snow && particlesSnowDrop) particlesSnowDrop->play();
        if (!opening.quest.empty()) solveQuest(opening.quest);
    }

    // The old marks of all twelve rings, kept as they stand, open the hider of the third note.
    const auto rings = allRings();
    bool marked = true;
    // The first ring that is off its mark ends the comparison. The marks are apart from the laser
    // puzzles, so solving those does not matter here.
    for (std::size_t i = 0; i < rings.size() && marked; ++i)
        marked = closeEnough(rings[i]->commited, SecretTurns[i], SecretWithin);
    // stampNow is asked only when all the marks fit, and its answer lets the reward, which opens
    // the note, through only when the stamp takes.
    if (marked && stampNow(note3Hider, 1, 0)) {
        reward({.camera = camPortal, .duration = 2, .opens = {note3}});
    }

    // The portal's light is no element, and the placed key comes back only after the level's own block: it is lit
    // for the key each frame, so that a restored portal shines too.
    portalEnding().update();
}

// The values carry no names, so the order of the calls is the layout of the block, and changing it
// would misread what was saved before. The puzzles must already be built, as they are reached
// through their optionals.
void Level44::fields(SaveBlock& block) {
    for (auto* puzzle : {&puzzle1, &puzzle2, &puzzle3}) (*puzzle)->fields(block);
    for (auto* push : {&push1, &push2, &push3}) (*push)->fields(block);
}

} // namespace tolvane
