#include "levels/episode6/179/Level179.h"

#include "levels/common/Mechanics.h"

#include <algorithm>
#include <numeric>

namespace tolvane {

const Level179::Turntable Level179::turntables[] = {
    {{3, NoEntry, 2, NoEntry},
     B1SolutionRot,
     B1SolutionSlots,
     B1Current,
     B1CurrentRot,
     B1CurrentRotatorRot,
     B1Rotator,
     B1ButtonList,
     B1TileList,
     B1PosList,
     B1RotPosList},
    {{5, 4, 3, 6},
     B2SolutionRot,
     B2SolutionSlots,
     B2Current,
     B2CurrentRot,
     B2CurrentRotatorRot,
     B2Rotator,
     B2ButtonList,
     B2TileList,
     B2PosList,
     B2RotPosList},
    {{6, 5, 4, 7},
     B3SolutionRot,
     B3SolutionSlots,
     B3Current,
     B3CurrentRot,
     B3CurrentRotatorRot,
     B3Rotator,
     B3ButtonList,
     B3TileList,
     B3PosList,
     B3RotPosList},
};

bool Level179::Turntable::isFree(int place) const {
    return std::ranges::find(places, place) == places.end();
}

void Level179::Turntable::reset() const {
    std::iota(places.begin(), places.end(), 0);
    std::ranges::fill(turns, 0);
    orientation = 0;
}

void Level179::Turntable::tap() const {
    if (const int button = pressAnyButton(buttons); button >= 0) turn(TurntableButton(button));
    if (const int tile = Elements(tiles).focusedIndex(); tile >= 0) places[tile] = placeAfterTap(places[tile]);
}

void Level179::Turntable::turn(TurntableButton button) const {
    if (button == TurnTable) orientation = (orientation + 1) % Quarters;
    for (int tile = 0; tile < tileCount(); ++tile) {
        const bool onTable = places[tile] >= tileCount();
        if (onTable == (button == TurnTable)) turns[tile] = (turns[tile] + 1) % Quarters;
    }
}

// A tile leaves the row unless its neighbour is in the way, and comes back to the first free place.
int Level179::Turntable::placeAfterTap(int place) const {
    const int entry = entries[orientation];
    if (place < tileCount()) {
        const bool clear = place == tileCount() - 1 || isFree(place + 1);
        return clear && entry != NoEntry && isFree(entry) ? entry : place;
    }
    if (place != entry) return place;
    for (int inRow = 0; inRow < tileCount(); ++inRow)
        if (isFree(inRow)) return inRow;
    return place;
}

void Level179::Turntable::display() const {
    constexpr float TurnSpeed = 3, TileSpeed = 20;
    moveTowardsLocalRotation(rotator, {0, QuarterTurn * float(orientation), 0}, TurnSpeed);
    for (int tile = 0; tile < tileCount(); ++tile) {
        const int place = places[tile];
        moveTowardsPosition(tiles[tile], place < tileCount() ? row[place] : slots[place - tileCount()], TileSpeed);
        moveTowardsLocalRotation(tiles[tile], {0, QuarterTurn * float(turns[tile]), 0}, TurnSpeed);
    }
}

bool Level179::Turntable::isSolved() const {
    for (int tile = 0; tile < tileCount(); ++tile)
        if (turns[tile] != solutionTurns[tile] || places[tile] != solutionSlots[orientation][tile] + tileCount())
            return false;
    return true;
}

void Level179::updateTurntables() {
    for (const Turntable& turntable : turntables) {
        springBack(turntable.buttons);
        turntable.display();
    }
    const auto& [B1, B2, B3] = turntables;
    if (B1.isSolved()) stampOnce(PSlabB1, 1, 0.5f);
    if (B2.isSolved() && stampOnce(panelB2, 1, 0.5f)) solveQuest(Quest::PlaceCircle_SolvePuzzleB2);
    if (B3.isSolved()) stampOnce(PSlabB3, 1, 0.5f);
    BUnlockPickup->usable = isAtEnd(PSlabB1);
    panelB2->visible = !isAtStart(DoorB2);
    zoomB3Mid->usable = isAtEnd(panelB2);
    Battery2Pickup->usable = isAtEnd(PSlabB3);
}

} // namespace tolvane
