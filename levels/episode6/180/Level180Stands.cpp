/*
 * Runs six tile puzzles on one pattern: arrays hold where a tile lies and whether it is turned,
 * taps change those arrays, and the update methods move the scene's tiles towards them. A solved
 * stand stamps its reward's guard, and the zoom that leads on becomes usable once the guard has
 * finished moving. The stand structs are put together afresh on request and refer to the level's
 * own arrays, so even a const stand is written through. initStands fills those arrays and so has
 * to run before the rest.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/180/Level180.h"

#include <algorithm>

// The A stands, whose tiles are exchanged and turned until their edges match, and the B stands, whose tiles are steered
// along their rows.
namespace tolvane {
namespace {

Vec3 anglesOf(int turn) {
    return {0, float(turn) * 180, 0};
}

bool isSolved(const Level180::MatchingStand& stand) {
    const auto number = [&](int place, int side) {
        const int tile = TileSwap::tileOn(stand.places, place);
        // A turned tile swaps its two numbers: with turn 1, side 0 reads values[tile][1] and side
        // 1 reads values[tile][0].
        return stand.values[tile][side ^ stand.turns[tile]];
    };
    return std::ranges::all_of(stand.links,
                               [&](Level180::Pair link) { return number(link[0], 0) == number(link[1], 1); });
}

bool isSolved(const Level180::SlidingStand& stand) {
    // Places are compared tile by tile, so one tile can't stand in for another. AnyTurn accepts a
    // tile whichever way round it lies.
    const auto fits = [](int turn, int wanted) { return wanted == Level180::AnyTurn || turn == wanted; };
    return std::ranges::equal(stand.places, stand.wantedPlaces) &&
           std::ranges::equal(stand.turns, stand.wantedTurns, fits);
}

void initTiles(Elements tiles) {
    for (Element* tile : tiles) tile->soundGrab = Sound(AudioLib::T6_button);
    setHighlight(tiles, TileShade);
}

} // namespace

std::array<Level180::MatchingStand, 3> Level180::matchingStands() {
    // The guard is what solving opens, and its number needn't be the stand's: A1 opens A2Door, and
    // A2 opens A3DoorLock. A reward without a close-up has nullptr, which giveReward skips.
    const Reward first{A2Door, 1, Quest::SolvePuzzleA1, camA1Cinema, zoomA2};
    const Reward second{A3DoorLock, 1, Quest::SolvePuzzleA2, camA2Cinema, zoomA3};
    const Reward third{A3Door, 0.5f, Quest::SolvePuzzleA3, nullptr, zoomPlatoe};
    return {{
        {A1Tile_List, A1Button_List, A1Current, A1CurrentRot, A1Values, A1Links, first},
        {A2Tile_List, A2Button_List, A2Current, A2CurrentRot, A2Values, A2Links, second},
        {A3Tile_List, A3Button_List, A3Current, A3CurrentRot, A3Values, A3Links, third},
    }};
}

std::array<Level180::SlidingStand, 3> Level180::slidingStands() {
    const Reward first{B1Door, 0.5f, Quest::SolvePuzzleB1, nullptr, zoomBuild1};
    const Reward second{B3Door, 1, Quest::SolvePuzzleB2, camB2Cinema, zoomB3};
    const Reward third{B3Slab, 0.5f, Quest::SolvePuzzleB3, camB3Cinema, zoomElevator2};
    return {{
        {B1Tile_List, B1Button_List, B1Pos_List, B1Current, B1CurrentRot, B1Selected, B1Correct, B1CorrectRot, first},
        {B2Tile_List, B2Button_List, B2Pos_List, B2Current, B2CurrentRot, B2Selected, B2Correct, B2CorrectRot, second},
        {B3Tile_List, B3Button_List, B3Pos_List, B3Current, B3CurrentRot, B3Selected, B3Correct, B3CorrectRot, third},
    }};
}

void Level180::initStands() {
    swap = {};
    A1Current = {0, 2, 1};
    A2Current = {0, 2, 1, 3};
    A3Current = {8, 0, 2, 7, 3, 1, 5, 4, 6};
    // The places above must be set first, since arrange lays the tiles out from them.
    for (const MatchingStand& stand : matchingStands()) {
        std::ranges::fill(stand.turns, 0);
        initButtons(stand.buttons);
        initTiles(stand.tiles);
        TileSwap::arrange(stand.tiles, stand.places);
    }

    // Steering keeps a tile in its row, so these starts also fix the rows: the wanted places must
    // lie in the same ones.
    B1Current = {2, 3, 7};
    B2Current = {2, 3, 7, 10, 12};
    B3Current = {2, 6, 10, 12, 18, 20};
    B1CurrentRot = {0, 1, 1};
    B2CurrentRot = {1, 1, 0, 0, 1};
    B3CurrentRot = {1, 0, 1, 1, 1, 0};
    for (const SlidingStand& stand : slidingStands()) {
        stand.selected = 0;
        initButtons(stand.buttons);
        initTiles(stand.tiles);
    }
}

void Level180::giveReward(const Reward& reward, bool solved) {
    // solved stays true on later updates; stampOnce keeps the quest and the close-up from being
    // repeated.
    if (solved && stampOnce(reward.guard, 1, reward.delay)) {
        solveQuest(reward.quest);
        if (reward.closeUp) showResult(reward.closeUp);
    }
    reward.zoom->usable = isAtEnd(reward.guard);
}

// An exchange that is under way runs to its end: dropping its first tile would strand both between their places.
void Level180::chooseMode(const MatchingStand& stand) {
    // A first tile that still waits for its partner is let go, so that it isn't left selected in
    // the turning mode.
    if (chooseButton(stand.buttons) >= 0 && swap.swapElem1 && !swap.isExchanging()) swap.deselect();
}

void Level180::tapTile(const MatchingStand& stand) {
    const int tile = stand.tiles.focusedIndex();
    // Once the guard is stamped, taps are ignored, so a solved stand can't be undone.
    if (tile < 0 || swap.isExchanging() || wasStamped(stand.reward.guard)) return;
    if (isAtEnd(stand.buttons[ExchangeMode]))
        swap.tap(stand.tiles, stand.places, stand.reward.guard);
    else
        stand.turns[tile] ^= 1;
}

void Level180::update(const MatchingStand& stand) {
    // A fresh stand starts in the exchange mode; tapTile reads this button's state to tell the
    // modes apart.
    stampOnce(stand.buttons[ExchangeMode]);
    for (std::size_t i = 0; i < stand.tiles.size(); ++i)
        moveTowardsLocalRotation(stand.tiles[i], anglesOf(stand.turns[i]), 4);
    giveReward(stand.reward, isSolved(stand));
}

void Level180::selectTile(const SlidingStand& stand) {
    const int tile = stand.tiles.focusedIndex();
    if (tile >= 0 && tappedAtRest(stand.tiles[tile])) moveSelection(stand.tiles, stand.selected, tile);
}

void Level180::steerTile(const SlidingStand& stand) {
    int& place = stand.places[stand.selected];
    // The column stops a tile at the ends of its row. In rows of 3, place 3 has column 0, so a
    // step back to place 2, in the row before, is refused.
    const int column = place % stand.rowLength();
    if (pressButton(stand.buttons[PreviousPlace]) && column > 0) --place;
    if (pressButton(stand.buttons[TurnTile])) stand.turns[stand.selected] ^= 1;
    if (pressButton(stand.buttons[NextPlace]) && column < stand.rowLength() - 1) ++place;
}

void Level180::update(const SlidingStand& stand) {
    stampOnce(stand.tiles[0]);
    for (std::size_t i = 0; i < stand.tiles.size(); ++i) {
        const Vec3 angles = anglesOf(stand.turns[i]);
        // Asked before the rotation below moves the tile, so a newly turned tile gets its offset
        // in the same update and loses it when the turn is done.
        const bool turning = !closeEnoughLocalRotation(stand.tiles[i], angles, 0.0001f);
        moveTowardsLocalPosition(stand.tiles[i], stand.markers[stand.places[i]], 0.5f, 0, turning ? -0.01f : 0);
        moveTowardsLocalRotation(stand.tiles[i], angles, 6);
    }
    springBack(stand.buttons);
    giveReward(stand.reward, isSolved(stand));
}

} // namespace tolvane
