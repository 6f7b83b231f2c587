/*
 * Keeps each level's operations and the one room the controller starts itself, filled by `fill`
 * and `fillRoom` before lookups can find them. Ids count from 1, slots from 0.
 */
#include "core/LevelTable.h"

#include <array>

namespace tolvane {
namespace {

constinit std::array<LevelDelegates, LevelTable::SlotCount> levelDelegates;
constinit RoomStartedByController roomStartedByController;

} // namespace

void LevelTable::fill(std::initializer_list<LevelRow> rows) {
    // `at` throws for an id outside the table, 0 included.
    for (const LevelRow& row : rows) levelDelegates.at(row.id - 1) = row.delegates;
}

const LevelDelegates* LevelTable::find(int levelId) {
    return levelId >= 1 && levelId <= SlotCount ? &levelDelegates[levelId - 1] : nullptr;
}

void LevelTable::fillRoom(RoomStartedByController room) {
    roomStartedByController = room;
}

const RoomStartedByController* LevelTable::findRoom(int levelId) {
    // Until a room is filled in, `bind` is null and no id matches.
    return roomStartedByController.bind && roomStartedByController.id == levelId ? &roomStartedByController : nullptr;
}

} // namespace tolvane
