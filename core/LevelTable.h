#pragma once

#include <initializer_list>

namespace tolvane {

class SaveBlock;
enum class InteractionEventType : int;

/// One slot of the level table: all that the controller knows of a level.
struct LevelDelegates {
    void (*init)() = nullptr;
    void (*processEvent)(InteractionEventType) = nullptr;
    /// The level's own block of the save, for writing and for reading; absent when it has none.
    void (*fields)(SaveBlock&) = nullptr;
    int saveVersion = 0;
};

struct LevelRow {
    int id;
    LevelDelegates delegates;
};

/// The row for a level class, with whichever of the operations it has.
template <class LevelClass>
constexpr LevelRow levelRow(int id, int saveVersion = 0) {
    LevelRow row{id, {.init = LevelClass::init, .saveVersion = saveVersion}};
    if constexpr (requires { LevelClass::processEvent; }) row.delegates.processEvent = LevelClass::processEvent;
    if constexpr (requires { LevelClass::fields; }) row.delegates.fields = LevelClass::fields;
    return row;
}

class LevelTable {
public:
    static constexpr int SlotCount = 193;

    static void fill(std::initializer_list<LevelRow> rows);
    /// The slot of a level id; none for an id outside the table.
    static const LevelDelegates* find(int levelId);
};

} // namespace tolvane
