#pragma once

#include "scenery/Theme.h"
#include "scenery/shapes/Shape.h"

/// What grows and lies about. Everything stands on the origin, and each seed gives another of its kind. The sizes are
/// rough, as width by height, and are followed by the number of triangles: scale to taste.
namespace tolvane::nature {

Shape pebble(int seed = 1, Color color = theme().rock);        ///< 2 by 0.9; 20.
Shape rock(int seed = 1, Color color = theme().rock);          ///< 9 by 6; 40.
Shape boulders(int seed = 1, Color color = theme().rock);      ///< A rock and its litter, 16 by 8; 140.
Shape slatedRock(int seed = 1, Color color = theme().rock);    ///< Leaning layers, 10 by 9; 100.
Shape standingStone(int seed = 1, Color color = theme().rock); ///< 5 by 16; 40.
Shape steppingStone(int seed = 1, Color color = theme().rock); ///< 7 wide, level at y = 0.6, and 3 deep; 40.
Shape rubble(int seed = 1, Color color = theme().rock);        ///< A heap, 14 by 5; 280.
Shape basalt(int seed = 1, Color color = theme().rock);        ///< Six-sided columns, 12 by 14; 250.

Shape tree(int seed = 1, Color leaves = theme().foliage);         ///< Round-crowned, 26 by 38, bare to 16; 400.
Shape pine(int seed = 1, Color leaves = theme().foliage);         ///< 20 by 44; 150.
Shape poplar(int seed = 1, Color leaves = theme().foliage);       ///< 9 by 40; 100.
Shape umbrellaTree(int seed = 1, Color leaves = theme().foliage); ///< Flat-crowned, 32 by 32; 350.
Shape palm(int seed = 1, Color leaves = theme().foliage);         ///< 26 by 32; 250.
Shape deadTree(int seed = 1);                                     ///< 18 by 26; 170.
Shape pearTree(int seed = 1);                                     ///< A `tree` in fruit; 900.
Shape bamboo(int seed = 1, Color color = theme().foliage);        ///< Three stalks, 9 by 42; 450.
/// Oda's pear seedling, beside a stake with a red ribbon: 3 by 6.
Shape seedling();

Shape bush(int seed = 1, Color leaves = theme().foliage);        ///< 9 by 5; 120.
Shape grass(int seed = 1, Color color = theme().ground);         ///< A tuft, 2 by 2; 10.
Shape reeds(int seed = 1, Color color = theme().foliage);        ///< 4 by 8; 100.
Shape fern(int seed = 1, Color color = theme().foliage);         ///< 8 by 3; 60.
Shape agave(int seed = 1, Color color = theme().foliage);        ///< 6 by 5; 100.
Shape cactus(int seed = 1, Color color = theme().foliage);       ///< 7 by 14; 150.
Shape flower(int seed = 1, Color petals = theme().blossom);      ///< One large bloom, 3 by 5; 100.
Shape flowers(int seed = 1, Color petals = theme().blossom);     ///< A few small ones, 3 by 2.5; 70.
Shape lilyPad(int seed = 1, Color petals = theme().blossom);     ///< Afloat, 5 wide; odd seeds bloom; 130.
Shape mushrooms(int seed = 1, Color caps = theme().blossom);     ///< 4 by 3; 250.
Shape lanternPlant(int seed = 1, Color light = theme().crystal); ///< Shining bulbs on bowed stems, 8 by 10; 250.
Shape coralPlant(int seed = 1, Color color = theme().blossom);   ///< A clump of tubes, 6 by 8; 250.
/// An urn 3.4 wide and 3 high, with a fern, an agave, flowers or a clipped tree as the seed goes round.
Shape pottedPlant(int seed = 1, Color pot = theme().trim);

/// One upright shard of exactly this size.
Shape crystal(float radius = 1, float height = 6, Color color = theme().crystal);
Shape crystalPile(int seed = 1, Color color = theme().crystal); ///< 8 by 8; 250.
/// Terraces 12 wide round a vent at y = 5; 150.
Shape steamMound(int seed = 1, Color color = theme().path);

/// A folded leaf, seen from both sides, that grows up from the origin and droops towards z by this many degrees.
Shape leaf(float length, float width, float droop, Color color = theme().foliage);

} // namespace tolvane::nature
