#pragma once

#include "core/Element.h"

#include <initializer_list>

namespace tolvane {

class SaveBlock;

/// One slot of the level table: all that the controller knows of a level.
struct LevelDelegates {
    void (*init)() = nullptr;
    void (*processEvent)(InteractionEventType) = nullptr;
    /// The level's own block of the save, for writing and for reading; absent when it has none.
    void (*fields)(SaveBlock&) = nullptr;
    int saveVersion = 0;
    /// The oldest save version whose files the level still reads, its block told which layout it reads.
    int oldestSaveVersion = 0;
    bool readsOlderSaves = false;
};

struct LevelRow {
    int id;
    LevelDelegates delegates;
};

/// Sends an event to the level's handler for its kind, of those it has: `onUpdate` every frame, `onTap` when the finger
/// is lifted, and `onDrag` for the rest of a touch, its end included. A level whose boards take every event themselves
/// hands it to them first, in `onEveryEvent`, so that the handlers see the boards as this event has left them.
template <class LevelClass>
void dispatchEvent(InteractionEventType type) {
    if constexpr (requires { LevelClass::onEveryEvent(type); }) LevelClass::onEveryEvent(type);
    if (type == InteractionEventType::Update) {
        if constexpr (requires { LevelClass::onUpdate(); }) LevelClass::onUpdate();
    } else if (type == InteractionEventType::Up) {
        if constexpr (requires { LevelClass::onTap(); }) LevelClass::onTap();
    } else if constexpr (requires { LevelClass::onDrag(type); }) {
        LevelClass::onDrag(type);
    }
}

/// The row for a level class, with whichever of the operations it has. A level that handles events by kind has them
/// dispatched; one whose steps run in another order than the dispatch's has its own `processEvent`.
template <class LevelClass>
constexpr LevelRow levelRow(int id, int saveVersion = 0) {
    LevelRow row{id, {.init = LevelClass::init, .saveVersion = saveVersion}};
    if constexpr (requires { LevelClass::processEvent; })
        row.delegates.processEvent = LevelClass::processEvent;
    else
        row.delegates.processEvent = dispatchEvent<LevelClass>;
    if constexpr (requires { LevelClass::fields; }) row.delegates.fields = LevelClass::fields;
    if constexpr (requires { LevelClass::oldestSaveVersion; }) {
        row.delegates.oldestSaveVersion = LevelClass::oldestSaveVersion;
        row.delegates.readsOlderSaves = true;
    }
    return row;
}

/// A room that the controller sets up itself, its slot holding no operations: episode 1's secret vault. The controller
/// binds its scene and lets the player look round from its one view.
struct RoomStartedByController {
    int id = 0;
    void (*bind)() = nullptr;
    Element* const* view = nullptr;
};

class LevelTable {
public:
    static constexpr int SlotCount = 193;

    static void fill(std::initializer_list<LevelRow> rows);
    /// The slot of a level id; none for an id outside the table.
    static const LevelDelegates* find(int levelId);

    static void fillRoom(RoomStartedByController room);
    /// The room of that id that the controller starts itself; none for any other level.
    static const RoomStartedByController* findRoom(int levelId);
};

} // namespace tolvane
