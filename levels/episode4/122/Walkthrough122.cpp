/*
 * Plays level 122 from its first view to its portal as a fixed script of taps, slides, turns, item
 * uses and waits sent to a Player. Quests are named before the steps that fulfil them, and clues
 * are given before the moves that answer them. Waits on the level's state hold a step back until a
 * drawer, chest or plant is ready for it. The order matters: zooms and backs work as a stack of
 * views, and items gathered in one place are spent in a later one. The specialisation at the end
 * offers the script by level number.
 */
#include "levels/episode4/122/Level122.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from the level lets play use its elements, items and quests by their bare names. No
// object is ever made: play is static, so it can reach only static members, and the waiting
// conditions need no capture to read them.
struct Walkthrough122 : Level122 {
    static void play(Player& player) {
        // The steps up to the next quest call count toward no quest; the hatch and the plants
        // further down are marked the same way.
        player.aside();
        player.tap(Pot41, note1);
        player.quest(Quest::DrainPool);
        // Each zoom opens a view on top of the last and each back closes one, so this line leaves
        // four views above the starting one. The backs below are counted on that stack; a zoom
        // added or removed here shifts where they end.
        player.tap(zoomCross1, zoomCross2, zoomCrossPool, zoomWell1Handle);
        player.clue({.question = "Which way must the lever by the pool's well go to empty the pool?",
                     .puzzle = camWell1handle,
                     .shownIn = {camWell1handle},
                     .answer = "Over to the right, under the bare floor drawn over its groove, away from the waves",
                     .notes = {"t4level12Note1"}});
        player.slide(handle, 1);
        // The limit lies just under 1, the end of the water's movement, so the wait does not hang
        // on an exact float value.
        player.waitUntil([] { return poolWater->current > 0.99f; }, "the pool has drained");

        player.quest(Quest::GetHandle_PlaceHandle_GetBucket);
        player.back();
        player.tap(zoomHouse, wellHandlePickup);
        player.back();
        player.tap(zoomWell1Handle);
        player.use(Items::Handle, wellHandleTarget);
        player.circle(wellHandlePlaced, -1);
        player.tap(bucket1Target);
        player.waitUntil([] { return !isQuestOpen(Quest::GetHandle_PlaceHandle_GetBucket); }, "the bucket is taken");

        player.quest(Quest::SolvePuzzleA1_GetSword);
        // Two backs close the well handle and the pool, which leaves the second crossing, where
        // zoomCross3 is tapped.
        player.back();
        player.back();
        player.tap(zoomCross3, zoomA1);
        player.clue({.question = "Which socket of the first slab must take the stopper so that the water reaches the "
                                 "flower before the spring's pips run out?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = "The socket at the head of the left branch, the dead end: the stopper goes there and "
                               "the water takes the right-hand way to the flower",
                     .notes = {"t4level12Note1"}});
        player.tap(A1plug0, A1plug1);
        player.tap(A1button);
        // A stamp is negative until its element is set off, so the wait ends when the flower is
        // triggered and not when its movement is over.
        player.waitUntil([] { return A1flower->stamp >= 0; }, "the water has reached the flower");
        player.tap(sword);

        player.quest(Quest::UseSword);
        player.back();
        player.tap(zoomVines);
        player.use(Items::Sword, vinesCol);

        player.quest(Quest::SolvePuzzleA2_GetKey1);
        player.tap(zoomA2);
        player.clue({.question =
                         "Which sockets of the second slab must take its two stoppers so that the water reaches "
                         "the flower before the spring's pips run out?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "The two sockets on the left branch, half way down it and at its foot, whose gold "
                               "line also shuts the dead channel in the middle: the water runs down the right branch",
                     .notes = {"t4level12Note1"}});
        // Stoppers into the fifth and sixth sockets, in place of the open plugs there.
        player.tap(A2plug0, A2plug4);
        // Socket indices count from 0, so the fifth and sixth sockets are A2plug4 and A2plug5. The
        // stopper is tapped first, then the plug whose place it takes.
        player.tap(A2plug1, A2plug5);
        player.tap(A2button);
        player.waitUntil([] { return A2flower->stamp >= 0; }, "the water has reached the flower");
        player.tap(keyPickup01);

        player.quest(Quest::UseBucketA);
        player.back();
        player.tap(zoomS1);
        // Must come before the second well: BucketEmpty is hung up there with no other bucket
        // picked up in between.
        player.use(Items::BucketFull, S1gardenCol);

        player.quest(Quest::SolvePuzzleA3_GetLeaf1);
        player.tap(zoomA3);
        player.clue({.question = "Which sockets of the third slab must take its three stoppers so that the water "
                                 "reaches the flower before the spring's pips run out?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "The upper and the lower socket of one branch, and the socket on the other side's "
                               "outer chain whose gold line runs across to this side's: the water runs straight down "
                               "the other branch (the right branch shut and the left open, or the mirror of that)",
                     .notes = {"t4level12Note1"}});
        player.tap(A3plug0, A3plug3);
        player.tap(A3plug1, A3plug6);
        player.tap(A3plug2, A3plug7);
        player.tap(A3button);
        player.waitUntil([] { return A3flower->stamp >= 0; }, "the water has reached the flower");
        player.tap(keyLeafPickup0);

        player.quest(Quest::SolvePuzzleB1_GetKey2);
        // The views open above the start are Cross1, Cross2, Cross3, Vines, S1 and A3. Five backs
        // close all but Cross1, from which the B boards are reached.
        for (int i = 0; i < 5; ++i) player.back();
        player.tap(zoomCrossB1, zoomB1);
        // The stele is seen from the crossing in front of the board, so shownIn names that view
        // and not the puzzle's own, unlike the slabs' clues.
        player.clue({.question = "What must each place of the first board show for its drawer to open?",
                     .puzzle = camB1,
                     .shownIn = {camCrossB1},
                     .answer = "As its stele shows: the leaf face up and upright in the top left place and the waves "
                               "in the bottom left; the two right-hand places take any tile",
                     .notes = {"t4level12Note2"}});
        player.tap(B1Tile_0, B1Tile_2);
        // Gives the exchange a second to finish before the flip button is pressed.
        player.wait(1);
        player.tap(B1flipHorizontal);
        player.wait(1);
        player.tap(B1Tile_0, B1Tile_1);
        player.waitUntil([] { return B1pot->stamp >= 0; }, "the drawer is open");
        player.tap(keyPickup02);

        player.quest(Quest::SolvePuzzleB2_GetKey3);
        player.back();
        player.tap(zoomCrossB2, zoomB2);
        player.clue({.question = "What must each place of the second board show for its drawer to open?",
                     .puzzle = camB2,
                     .shownIn = {camCrossB2},
                     .answer =
                         "As its stele shows: the sun in the top right place, and in the bottom row an arrow "
                         "pointing down on the left and one pointing up on the right; the top left takes any tile",
                     .notes = {"t4level12Note2"}});
        player.tap(B2flipHorizontal);
        player.wait(1);
        // This exchange and the next share no tile, so between them all four tiles change places.
        player.tap(B2Tile_1, B2Tile_2);
        player.wait(1);
        player.tap(B2Tile_3, B2Tile_0);
        player.wait(1);
        player.tap(B2flipHorizontal);
        player.waitUntil([] { return B2pot->stamp >= 0; }, "the drawer is open");
        player.tap(keyPickup03);

        player.quest(Quest::PlaceKeys_GetSeedling);
        player.back();
        player.tap(zoomCrossGarden, zoomSeeds);
        player.use(Items::Key1, keyTarget01);
        player.use(Items::Key2, keyTarget02);
        player.use(Items::Key3, keyTarget03);
        // The seedling cannot be taken until all three keys are in and the chest has made it
        // usable.
        player.waitUntil([] { return seedling->usable; }, "the chest is open");
        player.tap(seedling);

        player.quest(Quest::PlaceSeedling);
        player.back();
        player.use(Items::LeafSeed, garden1seedsWater);

        player.quest(Quest::FillBucket);
        player.tap(zoomCrossWell);
        player.use(Items::BucketEmpty, bucket2Target);
        player.back();
        player.tap(zoomWell2handle);
        player.circle(wellGardenHandle, -1);
        player.waitUntil([] { return !isQuestOpen(Quest::FillBucket); }, "the bucket is in the water");

        player.quest(Quest::UseBucketB);
        // Undoes the turn of -1 that lowered the bucket, bringing it back up to be taken from the
        // well's view.
        player.circle(wellGardenHandle, 1);
        player.back();
        player.tap(zoomCrossWell, bucket2Target);
        player.back();
        // The same target took the seed earlier; the water comes second.
        player.use(Items::BucketFull, garden1seedsWater);

        player.quest(Quest::SolveSecondStairPuzzle);
        player.tap(zoomPlantStairs);
        player.clue({.question = "Where must the winch's pointer be wound to for the second bed to grow?",
                     .puzzle = camPlantStairs,
                     .shownIn = {camPlantStairs},
                     .answer = "Round to the gold leaf at the top of its wheel, half a turn, and let go",
                     .notes = {"t4level12Note2"}});
        player.circle(winchGarden2, -0.5f);
        player.waitUntil([] { return !isQuestOpen(Quest::SolveSecondStairPuzzle); }, "the stairs have grown");

        player.aside();
        player.clue({.question = "What opens the hatch under the winch?",
                     .puzzle = camPlantStairs,
                     .shownIn = {camPlantStairs},
                     .answer = "Winding the winch on and on the same way, a little over three whole turns",
                     .notes = {"t4level12Note2"}});
        // The same sign as the half turn before, so the winch goes on in one direction: 0.5 and
        // 3.4 make 3.9 turns in all.
        player.circle(winchGarden2, -3.4f);
        player.waitUntil([] { return NoteHatch->stamp >= 0; }, "the hatch is open");
        player.tap(note3);

        player.quest(Quest::SolvePuzzleB3_GetLeaf2);
        player.tap(zoomB3);
        // Each exchange by the tiles' places in the board's list, the picked one first.
        const auto exchange = [&player](int picked, int partner) {
            player.tap(B3Tile_List[std::size_t(picked)], B3Tile_List[std::size_t(partner)]);
            // The pair counts as picked until its exchange has ended, so the next tap cannot fall
            // into a running one.
            player.waitUntil([] { return !swap.isPicked(); }, "the tiles have changed places");
        };
        // A flip leaves no picked tile to watch, so it is given a fixed second instead.
        const auto flip = [&player](const Element* button) {
            player.tap(button);
            player.wait(1);
        };
        player.clue({.question = "What must each place of the third board show for its drawer to open?",
                     .puzzle = camB3,
                     .shownIn = {camPlantStairs},
                     .answer = "As its stele shows: the leaf upright in the top left place and any tile beside it; in "
                               "the middle row an arrow pointing down on the left and up on the right, in the bottom "
                               "row a chevron pointing up on the left and down on the right",
                     .notes = {"t4level12Note3"}});
        exchange(3, 4);
        // Sharing tile 4 with the exchange before, this moves three tiles in a ring: 3 ends where
        // 4 stood, 4 where 5 stood, and 5 where 3 stood.
        exchange(4, 5);
        flip(B3flipHorizontal);
        exchange(0, 4);
        flip(B3flipVertical);
        exchange(3, 1);
        player.waitUntil([] { return B3pot->stamp >= 0; }, "the drawer is open");
        player.tap(keyLeafPickup1);

        player.aside();
        player.back();
        player.back();
        player.tap(zoomCrossPlants, zoomPlantLeft);
        player.tap(note2Target);
        // The same target is tapped twice with different effects: first the plant bends aside,
        // then the rock rolls away. The second tap has to wait for the first movement to end.
        player.waitUntil([] { return isAtEnd(SpearPlantNote2); }, "the plant is bent aside");
        player.tap(note2Target);
        player.waitUntil([] { return note2->usable; }, "the rock has rolled off the page");
        player.tapNoteIcon(note2);
        player.back();
        player.tap(zoomPlantRight);
        player.use(Items::Shovel, SSplantTarget);
        player.waitUntil([] { return isAtEnd(SSheap); }, "the heap is dug away");
        player.tap(SSplantTarget);

        player.quest(Quest::PlaceLeafs_GetPortalKey_PlacePortalKey);
        // Closes PlantRight, CrossPlants, CrossGarden, CrossB2, CrossB1 and Cross1, back to the
        // starting view, from which the big flower is reached.
        for (int i = 0; i < 6; ++i) player.back();
        player.tap(zoomBigFlower);
        player.use(Items::Leaf1, keyLeafTarget0);
        player.use(Items::Leaf2, keyLeafTarget1);
        player.waitUntil([] { return portalKeyPickup->usable; }, "the petal has opened");
        player.tap(portalKeyPickup);
        player.back();
        player.tap(zoomCross1, zoomCross2, zoomCrossPool, zoomPool, zoomPortal);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

// The struct is local to this source file, so other files can reach the script only through this
// specialisation. The number in the brackets is what callers select it by.
template <>
void walkThrough<122>(Player& player) {
    Walkthrough122::play(player);
}

} // namespace tolvane
