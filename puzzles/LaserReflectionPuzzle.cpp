/*
 * Traces a beam from its source through the mirrors on a grid, and traces it anew when mirrors
 * change places or the ice is gone. With a mirror picked, a tap on an empty cell moves it there at
 * once, while a tap on a second mirror starts a timer that Update runs down before the two change
 * places. `objects` changes in a single step, so the beam and the solved state go by the new
 * places while the mirrors still glide there at the heights in `rides`. Update also runs the thaw,
 * which starts when the beam ends on a frozen mirror.
 */
#include "puzzles/LaserReflectionPuzzle.h"

#include "engine/io/Log.h"
#include "puzzles/LightLine.h"
#include "puzzles/SaveFields.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>

namespace tolvane {
namespace {

using enum LaserReflectionPuzzle::Direction;

// At GlideSpeed a mirror covers up to 0.2 * 0.2 = 0.04 in this time, enough for a partner to reach
// its dip of 0.03 before it sets off.
constexpr float ExchangeDelay = 0.2f;
constexpr float GlideSpeed = 0.2f;
constexpr float PickedDip = 0.02f, PartnerDip = 0.03f; ///< Unequal, so that the two pass each other.
/// Nearer than this to its cell across the board, a mirror has arrived and comes down.
constexpr float Arrived = 1e-5f;

/// None unless `direction` is a single side.
std::optional<Cell> stepTowards(int direction) {
    switch (direction) {
    case Up: return Cell{-1, 0};
    case Down: return Cell{1, 0};
    case Left: return Cell{0, -1};
    case Right: return Cell{0, 1};
    }
    return {};
}

int getOppositeDirection(int direction) {
    // Flips both bits of the pair to which the side belongs: Up is 1, and 1 ^ 3 gives 2, which is
    // Down. It expects a single side.
    const int vertical = int(Up) | int(Down), horizontal = int(Left) | int(Right);
    return direction ^ (direction & vertical ? vertical : horizontal);
}

} // namespace

// At least one mirror must be on the board, as the first one found supplies the parent. `objects`
// is declared before `parent`, so allPieces can already read it among the initialisers.
LaserReflectionPuzzle::LaserReflectionPuzzle(Grid<int> puzzleLayout, Pieces& objects, ElementGrid areas,
                                             Grid<Vec3> gridPositions, ShooterElement start, ShooterElement end,
                                             bool usable, std::optional<ElementList> frozenPieces)
    : puzzleLayout(std::move(puzzleLayout)), objects(objects), areas(std::move(areas)),
      gridPositions(std::move(gridPositions)), frozenPieces(std::move(frozenPieces)), start(start), end(end),
      parent(allPieces().front().element->gameObject->parent()), usable(usable) {
    clearRides();
    if (usable) updateLines();
}

const LaserReflectionPuzzle::SwapElement* LaserReflectionPuzzle::pieceAt(Cell cell) const {
    return hasCell(objects, cell.x, cell.y) && objects[cell.x][cell.y] ? &*objects[cell.x][cell.y] : nullptr;
}

std::vector<LaserReflectionPuzzle::SwapElement> LaserReflectionPuzzle::allPieces() const {
    std::vector<SwapElement> pieces;
    for (const auto& row : objects)
        for (const auto& piece : row)
            if (piece) pieces.push_back(*piece);
    return pieces;
}

// Mirrors work both ways, so the beam could only circle through its source, which stops it.
void LaserReflectionPuzzle::updateLines() {
    deleteLines();
    Cell at{start.x, start.y};
    int heading = start.direction;
    while (const std::optional<Cell> hit = scanForNextObject(at, heading)) {
        addNewLine(std::exchange(at, *hit), *hit);
        const int entry = getOppositeDirection(heading);
        const SwapElement* piece = pieceAt(at);
        // Without a piece, the cell that stops the beam is a wall, the source or the goal. The
        // goal counts only if the beam enters by the side set for it.
        if (!piece || hasMark(at, Frozen)) {
            isFinished = puzzleLayout[at.x][at.y] == End && entry == end.direction;
            return;
        }
        // Drops the side of entry and leaves the other. A mirror open to Up and Left has 1 | 4 =
        // 5; a beam going Down enters by Up, and 5 & ~1 = 4 sends it Left. Entry by a closed side
        // leaves both bits, for which stepTowards gives none, so the beam ends there.
        heading = piece->direction & ~entry;
    }
    if (lines.empty()) addNewLine(at, at);
}

// Looks from the next cell on, so the mirror that the beam is leaving is not hit again. A beam
// that runs off the grid hits nothing, and that last leg gets no line.
std::optional<Cell> LaserReflectionPuzzle::scanForNextObject(Cell from, int direction) const {
    const std::optional<Cell> step = stepTowards(direction);
    if (!step) return {};
    for (Cell cell = from + *step; hasCell(objects, cell.x, cell.y); cell = cell + *step)
        if (pieceAt(cell) || hasMark(cell, Start | End | Wall)) return cell;
    return {};
}

void LaserReflectionPuzzle::addNewLine(Cell from, Cell to) {
    const auto middleOf = [this](Cell cell) { return parent->toWorldPoint(gridPositions[cell.x][cell.y]); };
    const std::string name = "LaserLink " + std::to_string(from.x) + std::to_string(from.y);
    lines.push_back({from, to, &drawLightLine(name, middleOf(from), middleOf(to))});
}

void LaserReflectionPuzzle::deleteLines() {
    for (const ElementLine& stretch : lines)
        if (stretch.line) stretch.line->destroy();
    lines.clear();
    isFinished = false;
}

void LaserReflectionPuzzle::resetSelected() {
    if (!isExchanging()) current = NoCell;
}

void LaserReflectionPuzzle::enablePuzzle(bool enable, bool deleteLinesOnDisable) {
    if (std::exchange(usable, enable) == enable) return;
    isFinished = false;
    if (enable)
        updateLines();
    else if (deleteLinesOnDisable)
        deleteLines();
}

void LaserReflectionPuzzle::process(InteractionEventType type) {
    if (type == InteractionEventType::Up && usable && !isExchanging()) {
        if (const std::optional<Cell> area = focusedCell(areas)) tap({area->y, area->x});
    } else if (type == InteractionEventType::Update) {
        // The exchange comes first, so that the glide and the thaw of the same frame already see
        // the new places and the new beam.
        advanceExchange();
        glidePieces();
        thaw();
    }
}

void LaserReflectionPuzzle::tap(Cell cell) {
    const SwapElement* piece = pieceAt(cell);
    if (piece) AudioPlayer::play(piece->element->soundCustom);

    if (!pieceAt(current)) {
        if (piece && !hasMark(cell, Frozen)) current = cell;
    } else if (cell == current) {
        current = NoCell;
    } else if (piece) {
        swap = cell;
        timeToSwap = ExchangeDelay;
    } else {
        exchangeWithSelected(cell);
        AudioPlayer::play(pieceAt(cell)->element->soundCustom);
    }
}

// The picked mirror rides to its new cell at the height of its pick, and a partner that comes the other way above it.
void LaserReflectionPuzzle::exchangeWithSelected(Cell cell) {
    // Each ride is written at the old cell and then changes places together with its mirror: the
    // picked one ends at `cell` with 0.02, its partner at the cell left behind with 0.03.
    rides[current.x][current.y] = PickedDip;
    rides[cell.x][cell.y] = pieceAt(cell) ? PartnerDip : 0;
    std::swap(objects[cell.x][cell.y], objects[current.x][current.y]);
    std::swap(rides[cell.x][cell.y], rides[current.x][current.y]);
    current.x = swap.x = NoCell.x;
    updateLines();
}

void LaserReflectionPuzzle::advanceExchange() {
    if (!isExchanging()) return;
    timeToSwap = std::max(timeToSwap - LevelTime::deltaTime, 0.0f);
    if (!isExchanging()) exchangeWithSelected(swap);
}

// A mirror on its way to another cell first rises off the board to its riding height, crosses over every mirror,
// wall and shard of ice between, and only over its cell comes down again.
void LaserReflectionPuzzle::glidePieces() {
    for (int x = 0; x < rowCount(objects); ++x) {
        for (int y = 0; y < int(objects[x].size()); ++y) {
            if (!objects[x][y]) continue;
            SceneObject& piece = *objects[x][y]->element->gameObject;
            const float dip = Cell{x, y} == current ? PickedDip : Cell{x, y} == swap ? PartnerDip : 0;
            const Vec3 out = piece.localRotation() * Vec3::down, cell = gridPositions[x][y];
            const Vec3 offset = piece.localPosition() - cell;
            // The offset from the cell is split in two: `height` along the mirror's own -y axis,
            // and the rest across the board, which tells whether it has arrived.
            const float height = dot(offset, out);
            float& ride = rides[x][y];
            Vec3 target = cell + out * dip;
            if (length(offset - out * height) > Arrived) {
                // The ride does not shrink while the mirror crosses. At height 0.01 with a ride of
                // 0.02, the mirror first goes 0.01 straight out; once it is up, the target becomes
                // the point above its new cell.
                ride = std::max({ride, dip, PickedDip});
                target = height < ride - Arrived ? piece.localPosition() + out * (ride - height) : cell + out * ride;
            } else {
                ride = 0;
            }
            piece.setLocalPosition(moveTowards(piece.localPosition(), target, GlideSpeed * LevelTime::deltaTime));
        }
    }
}

void LaserReflectionPuzzle::clearRides() {
    rides.assign(objects.size(), {});
    for (std::size_t x = 0; x < objects.size(); ++x) rides[x].assign(objects[x].size(), 0);
}

// A restored board is seen as it was left: its mirrors stand on their cells, and none crosses the board to get there.
void LaserReflectionPuzzle::setPiecesDown() {
    clearRides();
    for (int x = 0; x < rowCount(objects); ++x)
        for (int y = 0; y < int(objects[x].size()); ++y) {
            if (!objects[x][y]) continue;
            SceneObject& piece = *objects[x][y]->element->gameObject;
            const float dip = Cell{x, y} == current ? PickedDip : Cell{x, y} == swap ? PartnerDip : 0;
            piece.setLocalPosition(gridPositions[x][y] + piece.localRotation() * Vec3::down * dip);
        }
}

// Once begun, the thaw runs to its end wherever the beam goes.
void LaserReflectionPuzzle::thaw() {
    // An empty list ends here too, so front() below has an element.
    if (!frozenPieces || nextFrozenToRemove == std::ssize(*frozenPieces)) return;
    if (!removeFrozen) {
        if (lines.empty() || !hasMark(lines.back().end, Frozen)) return;
        removeFrozen = true;
        AudioPlayer::play(frozenPieces->front()->soundCustom);
    }
    timeUntilNextFrozenRemove -= LevelTime::deltaTime;
    if (timeUntilNextFrozenRemove > 0) return;

    timeUntilNextFrozenRemove = MAX_UNTIL_NEXT_FROZEN_REMOVE;
    (*frozenPieces)[nextFrozenToRemove++]->visible = false;
    if (nextFrozenToRemove < std::ssize(*frozenPieces)) return;
    // The marks stay until the last cover is gone, so till then the beam stops at the ice; the new
    // trace can then pass the mirrors.
    for (std::vector<int>& row : puzzleLayout)
        for (int& mark : row) mark &= ~Frozen;
    updateLines();
}

void LaserReflectionPuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    block.jagged(puzzleLayout, [&](int& mark) {
        const int built = mark;
        block.field(mark);
        // When loading, `built` is the mark from before the read. A cell built as Placable |
        // Frozen, 2 + 32 = 34, may come back as 34 or, thawed, as 2.
        block.require(mark == built || mark == (built & ~Frozen), "a laser board has other walls");
    });
    block.jagged(areas, fixed);
    block.jagged(gridPositions, plainField(block));
    optionalArray(block, frozenPieces, fixed);
    fixed(start.x, start.y, start.direction, end.x, end.y, end.direction);
    block.fields(usable, isFinished, removeFrozen, timeUntilNextFrozenRemove);
    block.ranged(nextFrozenToRemove, 0, frozenPieces ? int(frozenPieces->size()) : 0);
    fixed(MAX_UNTIL_NEXT_FROZEN_REMOVE);
    block.fields(current.x, current.y, swap.x, swap.y, timeToSwap);
    pieceFields(block);

    block.require(current.x == NoCell.x || pieceAt(current), "no mirror stands where one is picked");
    block.require(!isExchanging() || (pieceAt(current) && pieceAt(swap)), "an exchange lacks a mirror");
    if (block.loading()) redrawAfterLoading();
}

// A board that is switched off shows only the beam that it kept when it was solved, and is not solved itself.
void LaserReflectionPuzzle::redrawAfterLoading() {
    setPiecesDown();
    // The new trace sets isFinished, which tells below whether the beam reaches the goal before it
    // is cleared.
    updateLines();
    if (usable) return;
    if (!isFinished) deleteLines();
    isFinished = false;
}

void LaserReflectionPuzzle::pieceFields(SaveBlock& block) {
    constexpr bool RowIsPresent = true;
    const std::vector<SwapElement> built = allPieces();
    fixedField(block)(rowCount(objects));
    for (auto& row : objects) {
        fixedField(block)(RowIsPresent);
        for (std::optional<SwapElement>& piece : row) {
            bool occupied = piece.has_value();
            block.field(occupied);
            if (block.loading()) piece = occupied ? std::optional(SwapElement{}) : std::nullopt;
            if (piece) block.fields(piece->direction, piece->element);
        }
    }
    // Mirrors may have changed places, but together they must be the same elements with the same
    // sides as before the read: none lost, doubled or altered.
    block.require(std::ranges::is_permutation(allPieces(), built), "a laser board has other mirrors");
    // updateLines relies on this: a mirror there would be followed instead of ending the trace,
    // and the beam could go round without end.
    block.require(!pieceAt({start.x, start.y}), "a mirror stands on the beam's source");
}

void LaserReflectionPuzzle::printGrid() const {
    for (const auto& row : objects) {
        std::string text;
        for (const auto& piece : row) text += (piece ? piece->element->name : "_") + "||";
        Log::info(text);
    }
    Log::info("---------------");
}

} // namespace tolvane
