#pragma once

#include "core/SaveBlock.h"
#include "engine/io/Bytes.h"
#include "puzzles/Grid.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDataFolder.h"
#include "tools/player/Player.h"

#include <functional>

namespace tolvane {

/// A level that holds one board, seen from the front through a fixed camera. The board stands askew in the world, and
/// all its parts are children of one parent that is scaled by 100.
///
/// Places and sizes are in world units as the player sees them: x to the right, y up, z into the board. What lies
/// within 12 units of the middle is on the screen.
class Board : public EngineTest {
protected:
    static constexpr float Pitch = 4;
    static constexpr Vec3 PartSize{3, 3, 1};

    Board();

    /// The local axes of the parent, and so of its parts: which ways their y and z point as the player sees them.
    static Quat axes(Vec3 y, Vec3 z) { return Quat::lookRotation(z, y); }
    /// The middle of a cell in a grid around the middle of the board, with row 0 at the top.
    static Vec3 cellPlace(float column, float row, int columns, int rows, float pitch = Pitch);

    /// These make and register parts, while the level is being built. A part without a size cannot be touched.
    Element* part(Vec3 place, Vec3 size = PartSize);
    Element* anchor(Vec3 place) { return part(place, {}); }
    /// Rows from the top, around `middle`.
    ElementGrid parts(int columns, int rows, Vec3 size = PartSize, Vec3 middle = {}, float pitch = Pitch);
    ElementGrid anchors(int columns, int rows) { return parts(columns, rows, {}); }

    Vec3 inWorld(Vec3 place) const;
    /// Where an element stands now, as the player sees it.
    Vec3 placeOf(const Element* element) const;

    /// Saves, leaves and enters the level again. All elements are new afterwards.
    void saveAndRestore();
    /// The level's own block, as it would be saved now.
    Bytes savedBlock();
    /// Whether a freshly built board takes this block. The game goes on with that board.
    bool loads(const Bytes& block);
    /// Overwrites each stretch of the present block with wild numbers in turn. A board that takes one must survive it.
    void expectToSurviveDamage();

    struct Logic {
        std::function<void()> init;
        std::function<void(InteractionEventType)> processEvent;
        std::function<void(SaveBlock&)> fields;
    };
    /// Starts the level and waits until it takes input.
    void startLevel(Quat parentAxes, Logic levelLogic);

    Player player;

private:
    void buildScene();
    void enterLevel();
    void initLevel();

    static inline Board* running = nullptr;

    TempDataFolder dataFolder;
    Logic logic;
    Quat boardAxes;
    Ref<SceneObject> parent;
};

/// A board with one puzzle on it, which gets every event and is saved.
template <class Puzzle>
class BoardTest : public Board {
protected:
    /// `build` makes the parts and emplaces the puzzle, at every start of the level.
    void start(Quat parentAxes, std::function<void()> build) {
        const auto process = [this](InteractionEventType type) {
            if constexpr (requires { puzzle->Process(type); })
                puzzle->Process(type);
            else
                puzzle->process(type);
        };
        const auto fields = [&](SaveBlock& block) {
            if constexpr (requires { puzzle->fields(block); }) puzzle->fields(block);
        };
        startLevel(parentAxes, {std::move(build), process, fields});
    }

    std::optional<Puzzle> puzzle;
};

} // namespace tolvane
