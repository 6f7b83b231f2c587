#pragma once

#include "core/Zoom.h"
#include "engine/render/ParticleSystem.h"
#include "levels/episode3/64/LevelBase64.h"
#include "puzzles/MultiMovePuzzle.h"

#include <optional>

namespace tolvane {

/// A small place of the coast for trying the kit's board of stones that move together: a lift rides up a slate cliff
/// to a door that bears a board of four rows; two stones, set on the board's two dots, open the door, and snow falls
/// from its lintel. Two more views look out from the cliff. Nothing is taken, and nothing is kept.
class Level64 : public LevelBase64 {
public:
    /// The board's cells, [row][column]: 0 open, 1 a wall, 2 a dot for a stone to rest on.
    static inline const Grid<int> Board{{0, 0, 0, 2}, {0, 2, 0, 1}, {0, 1, 0, 0}, {0, 0, 0, 0}};
    /// Where the two stones start, {column, row}.
    static constexpr Cell Stone1{0, 1}, Stone2{2, 1};
    /// The lift rises at this speed, its lever goes over at the first, and the lever comes back at the second.
    static constexpr float LiftSpeed = 0.3f, LeverOver = 2, LeverBack = -3;
    static constexpr float FlySpeed = 2.3f;
    /// Through the door once it has risen, and out along the ledge to look over the inlet.
    static inline const Zooms zooms{
        {continueZoom, camPortalInside, {}, 1},
        {flyZoom, camMiddleGo, {}, FlySpeed},
        {flyZoom2, camMiddleVia, {}, FlySpeed},
    };

    static inline std::optional<MultiMovePuzzle> multiMovePuzzle1;
    static inline Ref<ParticleSystem> pParticlesSnowDrop;

    static void init();
    static void onEveryEvent(InteractionEventType type);
    static void onUpdate();
    static void onTap();
};

} // namespace tolvane
