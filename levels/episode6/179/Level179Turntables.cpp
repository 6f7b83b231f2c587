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

namespace {

constexpr float TileSpeed = 20;
/// How far a tile rises out of the board to pass over the beds, the table's rim and the buttons on its way, and how far
/// its place may move under it, as a turning table carries it, before it must rise; in parts of the distance between
/// two places of the row.
constexpr float Lift = 0.45f, Carried = 0.3f;

// A tile that changes places rises out of its bed, crosses the board above everything on it, and sinks into its new
// bed; one that the table carries follows its place as it goes.
void moveTile(Element* tile, const Element* place, const Element* slot, float pitch) {
    SceneObject& object = *tile->gameObject;
    const Affine board = object.parent()->localToWorld();
    // The table turns about the board's upright, and its slots stand on it a little out of the board.
    const Vec3 up = normalized(board.vector({0, slot->gameObject->localPosition().y, 0}));
    const Vec3 at = object.position(), goal = place->gameObject->position();
    const float height = dot(at - goal, up);
    const Vec3 over = goal + up * height;
    const float step = TileSpeed * LevelTime::deltaTime;
    if (distance(at, over) > Carried * pitch && height < Lift * pitch * 0.999f)
        object.setPosition(at + up * std::min(step, Lift * pitch - height));
    else if (height > 1e-4f * pitch && distance(at, over) > 1e-4f * pitch)
        object.setPosition(moveTowards(at, over, step));
    else
        LevelBase::moveTowardsPosition(tile, place, TileSpeed);
}

} // namespace

void Level179::Turntable::display() const {
    constexpr float TurnSpeed = 3;
    moveTowardsLocalRotation(rotator, {0, QuarterTurn * float(orientation), 0}, TurnSpeed);
    const float pitch = distance(row[0]->gameObject->position(), row[1]->gameObject->position());
    for (int tile = 0; tile < tileCount(); ++tile) {
        const int place = places[tile];
        moveTile(tiles[tile], place < tileCount() ? row[place] : slots[place - tileCount()], slots[0], pitch);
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
