#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"
#include "scenery/shapes/Solids.h"

// The parts of the temple garden, each laid out by a file of its own.
namespace tolvane::garden122 {

/// A heavy afternoon before a storm: slate cloud over the garden, and under it a low bronze sun that lights the wet
/// stone and the maples as if from within.
Theme stormLight();

/// Where the way stands, from the garden's gate in the north to the channels' terraces in the south.
struct Layout {
    static constexpr float Water = -3;
    /// The gate's court where the level starts, with the great stone flower.
    static constexpr float StartZ = 70, FlowerZ = 54;
    /// The first crossing, where the way to the boards turns off to the west, and the second, where the way to the
    /// pool turns off to the east and the way to the channels runs on.
    static constexpr float Cross1Z = 34, Cross2Z = 4, Cross3Z = -36;
    /// The paths that leave the crossings, sideways.
    static constexpr float BoardsX = 44, PoolX = -44;
    /// The pool east of the second crossing: its middle, its length along the way to it, its width and its depth.
    static constexpr float PoolMiddleX = PoolX - 34, PoolLength = 44, PoolWidth = 44, PoolDepth = 9;
};

/// The leaf of the islands' builders, as the two leaf keys and their sockets have it: `size` long, in x and y.
solids::Outline leafOutline(float size);

/// Every place of the garden in the order of the way, which places every bound object.
void buildPlace(Scene& scene);

/// The garden's isle, the lake round it and its sky.
void buildLand(Scene& scene);
/// The gate's court where the level starts: the great stone flower that keeps the portal's key until both leaf keys lie
/// in its leaves, and the first note in a pot. Returns the view from the gate.
View& buildCourt(Scene& scene);
/// The temple east of the court, whose garden this is.
void buildTemple(Scene& scene);
/// The pots along the way, each seen from a view that the way passes; every view must have been made by now.
void buildPots(Scene& scene);
/// The two crossings of the garden's way, each seen from where one stands at it, looking round.
void buildCrossings(Scene& scene, View& start);
/// The pool's terrace off the second crossing: the pool and its drain lever, the portal on the pool's floor, the
/// keeper's house with the well's crank, and the pool's well.
void buildPool(Scene& scene);
/// The channels' terraces south of the second crossing: the third crossing, the first slab of channels beside it.
void buildChannels(Scene& scene);
/// The boards' terraces west of the first crossing: the first two boards of tiles, each with the stele of its marks.
void buildBoards(Scene& scene, View& cross1);
/// The third board of six tiles at `at`, reached from the view of the second bed's stairs, with the stele of its marks.
void buildThirdBoard(Scene& scene, View& stairs, const Spot& at);
/// The seed garden at the west end of the boards' path: the seed chest, the first bed, the garden's well and the
/// winch of the second bed with the third note's hatch under it. Returns the view from the garden's crossing.
View& buildGarden(Scene& scene);
/// The two great plants north of the seed garden, with the second note and the islands' second secret leaf.
void buildPlants(Scene& scene, View& garden);

} // namespace tolvane::garden122
