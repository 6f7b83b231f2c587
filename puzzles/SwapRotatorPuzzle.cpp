/*
 * Runs a board on which the player exchanges tiles in pairs and flips two-coloured rotators until
 * the touching edges agree in colour. A tap changes only the logical state: a rotator's stop
 * index, or a tile's height and its link to a partner. Update events then move the objects towards
 * that state and carry out an exchange when both tiles have risen. The colour test reads cells and
 * stop indexes, which run ahead of the picture, so `isSolved` also waits until nothing moves or
 * floats.
 */
#include "puzzles/SwapRotatorPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float TileSpeed = 12;
/// The tiles of a pair pass each other at different heights.
constexpr float Resting = 0, FirstLevel = 1, SecondLevel = 2;
constexpr float TurningTolerance = 0.01f;

using ColorRotator = SwapRotatorPuzzle::ColorRotator;

// Both grids are read by the shape of `elements`, so `colors` needs at least as many rows and
// columns. The rotators start at stop 0, the default of their index.
Grid<ColorRotator> makeRotators(const ElementGrid& elements, const Grid<SwapRotatorPuzzle::RotatorColors>& colors) {
    Grid<ColorRotator> rotators(elements.size());
    for (int y = 0; y < rowCount(elements); ++y)
        for (int x = 0; x < columnCount(elements); ++x) {
            elements[y][x]->repeatMode = RepeatMode::Repeat;
            rotators[y].push_back({elements[y][x], colors[y][x]});
        }
    return rotators;
}

// Changes the indexes alone. The rotators turn to these stops over the following Update events,
// and count as animating until they are close to them.
void setStops(Grid<ColorRotator>& rotators, const Grid<int>& stops) {
    for (int y = 0; y < rowCount(stops); ++y)
        for (int x = 0; x < columnCount(stops); ++x) rotators[y][x].currentHotspotIndex = stops[y][x];
}

} // namespace

SwapRotatorPuzzle::SwapRotatorPuzzle(const ElementGrid& swapElements, Grid<Vec3> swapPositions,
                                     const ElementGrid& horizontalRotators, const ElementGrid& verticalRotators,
                                     const Grid<TileColors>& swapColors,
                                     const Grid<RotatorColors>& horizontalRotatorColors,
                                     const Grid<RotatorColors>& verticalRotatorColors, Hotspots rotatorHotspots)
    : horizontalRotators(makeRotators(horizontalRotators, horizontalRotatorColors)),
      verticalRotators(makeRotators(verticalRotators, verticalRotatorColors)), swapPositions(std::move(swapPositions)),
      hotspots(std::move(rotatorHotspots)), width(columnCount(swapElements)), height(rowCount(swapElements)) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The parameter of the same name has been moved from by now, hence `this->`. A tile's
            // number is its place in `swaps`: with three columns, the tile of row 1, column 2 is
            // number 5.
            swapElements[y][x]->soundCustom = Sound(AudioLib::useSmall_01_T3);
            swaps.push_back({swapElements[y][x], {x, y}, swapColors[y][x], this->swapPositions[y][x]});
        }
}

void SwapRotatorPuzzle::setState(const Grid<int>& swapIndexes, const Grid<int>& horizontalRotatorCurrentHotspots,
                                 const Grid<int>& verticalRotatorCurrentHotspots) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each number must occur once in `swapIndexes`: a repeated tile would be placed twice,
            // and another would keep its old cell.
            Swap& tile = swaps[swapIndexes[y][x]];
            tile.cell = {x, y};
            tile.element->gameObject->setPosition(swapPositions[y][x]);
            refreshTargetPos(tile);
        }
    setStops(horizontalRotators, horizontalRotatorCurrentHotspots);
    setStops(verticalRotators, verticalRotatorCurrentHotspots);
}

template <class Self, class Visit>
void SwapRotatorPuzzle::forEachRotator(Self& self, Visit visit) {
    for (auto* rotators : {&self.horizontalRotators, &self.verticalRotators})
        for (auto& row : *rotators)
            for (auto& rotator : row) visit(rotator);
}

// The target is built from the cell's stored position, not from where the tile is now. It must be
// refreshed after a change of `cell` or `floatLevel`, or the tile goes on towards its old place.
void SwapRotatorPuzzle::refreshTargetPos(Swap& tile) const {
    tile.targetPos = swapPositions[tile.cell.y][tile.cell.x] + tile.element->gameObject->forward() * tile.floatLevel;
}

void SwapRotatorPuzzle::lift(Swap& tile, float level) {
    tile.floatLevel = level;
    refreshTargetPos(tile);
    AudioPlayer::play(tile.element->soundCustom);
}

void SwapRotatorPuzzle::process(InteractionEventType type) {
    if (type == InteractionEventType::Up && usable) tap();
    if (type == InteractionEventType::Update) update();
}

// A tile on the move is passed over, so it cannot be picked in mid-flight. A rotator has no such
// check: a tap in mid-turn sends it back to the other stop.
void SwapRotatorPuzzle::tap() {
    const auto tapped =
        std::ranges::find_if(swaps, [](const Swap& tile) { return tile.element->focused && !tile.isAnimating(); });
    if (tapped != swaps.end()) tapTile(int(tapped - swaps.begin()));

    forEachRotator(*this, [](ColorRotator& rotator) {
        if (rotator.element->focused) rotator.currentHotspotIndex = 1 - rotator.currentHotspotIndex;
    });
}

void SwapRotatorPuzzle::tapTile(int index) {
    Swap& tile = swaps[index];
    // The waiting tile is taken out of `currentSwap` whichever branch follows. With tile 2
    // waiting, a tap on 5 links 5 to 2 and leaves room for a new pair, while a second tap on 2
    // lowers it.
    const int waiting = std::exchange(currentSwap, NoTile);
    if (waiting == NoTile) {
        currentSwap = index;
        tile.waitingForSwap = true;
        lift(tile, FirstLevel);
    } else if (waiting != index) {
        tile.swapSwap = waiting;
        lift(tile, SecondLevel);
    } else if (tile.swapSwap == NoTile) {
        tile.waitingForSwap = false;
        lift(tile, Resting);
    }
}

void SwapRotatorPuzzle::update() {
    for (Swap& tile : swaps) updateTile(tile);
    forEachRotator(*this, [this](ColorRotator& rotator) {
        LevelBase::moveTowardsHotspot(rotator.element, hotspots[rotator.currentHotspotIndex], LevelTime::deltaTime);
        rotator.element->commited = rotator.element->current;
    });
}

// An exchange is spread over many calls: rise, cross, sink. At 60 frames a second a tile covers 12
// / 60 = 0.2 units a frame, so the first of a pair rises in about 5 frames and the second in 10.
void SwapRotatorPuzzle::updateTile(Swap& tile) {
    SceneObject& object = *tile.element->gameObject;
    object.setPosition(moveTowards(object.position(), tile.targetPos, TileSpeed * LevelTime::deltaTime));

    if (tile.swapSwap != NoTile) {
        Swap& partner = swaps[tile.swapSwap];
        // The second tile holds the link and waits here for its partner. Returning also keeps it
        // from the test below, which would lower it, as its own `waitingForSwap` is false.
        if (tile.isAnimating() || partner.isAnimating()) return;
        std::swap(tile.cell, partner.cell);
        // The heights are kept, so the new targets lie above the exchanged cells. Both tiles are
        // now away from their targets, which puts off their lowering until they arrive.
        refreshTargetPos(tile);
        refreshTargetPos(partner);
        partner.waitingForSwap = false;
        tile.swapSwap = NoTile;
    }
    if (!tile.waitingForSwap && tile.isFloating() && !tile.isAnimating()) {
        tile.floatLevel = Resting;
        refreshTargetPos(tile);
    }
}

bool SwapRotatorPuzzle::IsLogicSolved() const {
    return std::ranges::all_of(swaps, [this](const Swap& tile) {
        const auto [x, y] = tile.cell;
        const auto [up, down, left, right] = tile.colors;
        // An edge on the border has no rotator, and testing for that first keeps the index in
        // range. On a 3 by 3 board the tile in cell (1, 0) skips its upper edge and compares its
        // lower one with vertical rotator [0][1]. If that has the colours Mustard, Burgundy and is
        // at stop 1, the edge must be Burgundy.
        return (y == 0 || up == verticalRotators[y - 1][x].trailingColor()) &&
               (y == height - 1 || down == verticalRotators[y][x].leadingColor()) &&
               (x == 0 || left == horizontalRotators[y][x - 1].trailingColor()) &&
               (x == width - 1 || right == horizontalRotators[y][x].leadingColor());
    });
}

bool SwapRotatorPuzzle::IsSomethingAnimating() const {
    bool turning = false;
    forEachRotator(*this, [&](const ColorRotator& rotator) {
        turning |=
            std::abs(rotator.element->current - hotspots[rotator.currentHotspotIndex].position) > TurningTolerance;
    });
    // A lifted tile that hangs still counts too, so a board with a tile waiting for its partner is
    // not solved.
    return turning ||
           std::ranges::any_of(swaps, [](const Swap& tile) { return tile.isAnimating() || tile.isFloating(); });
}

void SwapRotatorPuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    block.field(usable);
    fixed(width, height);
    block.array(swaps, [&](Swap& tile) {
        fixed(tile.element);
        tileFields(block, tile, 0);
    });
    block.grid(swapPositions, plainField(block));
    for (Grid<ColorRotator>* rotators : {&horizontalRotators, &verticalRotators})
        block.grid(*rotators, [&](ColorRotator& rotator) {
            block.array(rotator.colors, fixed);
            fixed(rotator.element);
            block.index(rotator.currentHotspotIndex, int(rotator.colors.size()));
        });
    linkFields(block, currentSwap, 0);
}

/// All of a tile's record that follows its element.
void SwapRotatorPuzzle::tileFields(SaveBlock& block, Swap& tile, int depth) {
    block.fields(tile.targetPos, tile.waitingForSwap, tile.floatLevel);
    block.index(tile.cell.x, width);
    block.index(tile.cell.y, height);
    block.array(tile.colors, fixedField(block));
    linkFields(block, tile.swapSwap, depth + 1);
}

/// A link to a tile is stored as a copy of its record, whose element tells which tile is meant.
void SwapRotatorPuzzle::linkFields(SaveBlock& block, int& index, int depth) {
    // A chain that is longer than this runs in a circle.
    const bool canGoOn = depth <= int(swaps.size());
    // Saving ends a chain at the limit by writing a false flag, while loading takes the flag from
    // the block and the check below refuses a true one past the limit. With 4 tiles, a chain
    // through all of them uses depths 0 to 3 and ends at 4.
    bool linked = index != NoTile && canGoOn;
    block.field(linked);
    if (!linked) return;
    block.require(canGoOn, "tiles are linked without end");

    Element* element = block.loading() ? nullptr : swaps[index].element;
    block.field(element);
    // Turns the element back into a place in `swaps`. When loading, the copied record is then read
    // into that same tile.
    const auto tile = std::ranges::find(swaps, element, &Swap::element);
    block.require(tile != swaps.end(), "a lifted tile is not of its board");
    index = int(tile - swaps.begin());
    tileFields(block, *tile, depth);
}

} // namespace tolvane
