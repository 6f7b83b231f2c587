/*
 * Plays level 181 through a `Player` and checks on the way that locked things stay out of reach.
 * `play` visits the floors in the order 1, 2, 0, 3: the first two visits bring in the big tiles
 * that the drum needs, the drum gives up the portal key, and the last visit spends it. The helpers
 * work on the level's own static tables and live state, such as `panel.playing` and
 * `BigSlab->current`, so a step relies on what the steps before it left behind.
 */
#include "levels/episode6/181/Level181.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from the level lets these static functions name its elements and tables without a
// qualifier; no object is made.
struct Walkthrough181 : Level181 {
    static void play(Player& player) {
        // These checks have to come before the first ride, because `rideTo` later taps the same
        // exits once their codes are set.
        for (const Floor& floor : floors) player.expectOutOfReach(floor.exit);
        player.expectOutOfReach(zoomPortal);
        tendTerrariums(player);
        guideBeetles(player);
        lightDrum(player);

        player.aside();
        player.backTo(camMain);
        player.tap(zoomI0);
        player.expectOutOfReach(note3);
        // Here the order of the taps counts, so the buttons are pressed one at a time instead of
        // handing `setButtons` a whole pattern as `rideTo` does.
        for (int button : note3Order) player.tap(ElevatorBList[button]);
        player.tap(note3);
        player.setButtons(ElevatorBList, std::array<int, 6>{});
        player.back();

        rideTo(player, floors[3]);
        player.aside();
        player.tap(note1);

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void rideTo(Player& player, const Floor& floor) {
        player.quest(floor.quest);
        // Going back to the main view first lets a caller start a ride from wherever the last
        // puzzle ended.
        player.backTo(camMain);
        player.inspect(zoomI0Hint);
        player.tap(zoomI0);
        player.setButtons(ElevatorBList, floor.code);
        player.tap(floor.exit);
    }

    static void tendTerrariums(Player& player) {
        rideTo(player, floors[1]);
        player.aside();
        for (const Element* locked : {zoomA2, zoomA3, note2}) player.expectOutOfReach(locked);
        player.tap(note2PlantDoor, note2);

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomA1);
        setHandles(player, terrariums[0], {1, 1, 2});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2);
        setHandles(player, terrariums[1], {1, 2, 2, 3, 3, 3});

        player.quest(Quest::SolvePuzzleA3_GetTilesA);
        player.back();
        player.tap(zoomA3);
        player.expectOutOfReach(BigTile1Pickup);
        setHandles(player, terrariums[2], {2, 2, 1, 0, 0, 3, 3, 3, 5, 5, 4, 4});
        player.tap(BigTile1Pickup);
        // Checked between the two pickups, since the second tile may close the quest.
        player.expect(isQuestOpen(Quest::SolvePuzzleA3_GetTilesA), "one tile of the two leaves the quest open");
        player.tap(BigTile2Pickup);
    }

    /// The last handles go first, to make room for those behind them.
    static void setHandles(Player& player, const Terrarium& terrarium, const std::vector<int>& stops) {
        // `stops[i]` is the index of the stop for handle i. {1, 1, 2} brings handle 2 to stop 2,
        // then handle 1 and handle 0 to stop 1; a handle already at its stop is left alone. The
        // index is signed so that the loop can end below zero.
        for (int i = int(stops.size()) - 1; i >= 0; --i)
            if (pickHotspotIndex(terrarium.handles[i], terrarium.stops) != stops[i])
                player.slide(terrarium.handles[i], terrarium.stops[stops[i]].position);
    }

    static void guideBeetles(Player& player) {
        rideTo(player, floors[2]);
        player.aside();
        player.tap(zoomI1);
        player.setButtons(I1ButtonList, crankPhases[0].pattern);
        // The buttons already show the first phase's pattern, so it is the turning alone that must
        // fail here. The two strokes of 1.5 make 3 turns together, yet `I1Phase` has to stay 0.
        for (float turns : {1.5f, 1.5f, -2.5f}) player.circle(I1Rotator, turns);
        player.expect(I1Phase == 0, "short turns do not add up, and the wrong way does nothing");
        player.setButtons(I1ButtonList, std::array<int, 4>{});
        player.back();

        selectPanel(player, crankPhases[0]);
        player.aside();
        player.back();
        player.tap(zoomB);
        player.expectOutOfReach(B2Button0);
        // There is no `Play` at the end, yet `runPath` still expects the beetle to be under way
        // after the seventh symbol.
        runPath(player, pathPanels[0], {Right, Right, Up, Up, Left, Left, Left});
        player.expect(isQuestOpen(Quest::SolvePuzzleB1), "the symbols in the wrong order solve nothing");
        player.back();

        player.quest(Quest::SolvePuzzleB1);
        solvePanel(player, pathPanels[0], {Up, Up, Right, Right, Play});
        selectPanel(player, crankPhases[1]);
        player.quest(Quest::SolvePuzzleB2);
        solvePanel(player, pathPanels[1], {Right, Up, Right, Up, Left, Left, Play});
        selectPanel(player, crankPhases[2]);
        player.quest(Quest::SolvePuzzleB3_GetTilesB);
        solvePanel(player, pathPanels[2], {Right, Up, Right, Down, Right, Up, Up, Left, Up, Left, Left, Play});
        player.back();
        player.tap(zoomI1, BigTile0Pickup, BigTile3Pickup);
    }

    static void selectPanel(Player& player, const CrankPhase& phase) {
        player.quest(phase.quest);
        player.backTo(camF2Cross);
        player.inspect(zoomI1Hint);
        player.tap(zoomI1);
        player.setButtons(I1ButtonList, phase.pattern);
        // A quarter turn is added in the direction of the turning, so that the stroke does not end
        // right on the required count: 2 turns become 2.25, and -2 become -2.25.
        player.circle(I1Rotator, float(phase.turns) + 0.25f * sign(float(phase.turns)));
    }

    static void solvePanel(Player& player, const PathPanel& panel, std::initializer_list<PathButton> moves) {
        player.backTo(camF2Cross);
        player.tap(zoomB);
        runPath(player, panel, moves);
    }

    static void runPath(Player& player, const PathPanel& panel, std::initializer_list<PathButton> moves) {
        for (PathButton move : moves) player.tap(panel.buttons[move]);
        player.expect(panel.playing, "the beetle sets off");
        // The run has to be over before the caller goes on to check the quest or turn the crank
        // for the next panel.
        player.waitUntil([&] { return !panel.playing; }, "the beetle has run its path");
    }

    static void lightDrum(Player& player) {
        rideTo(player, floors[0]);
        player.quest(Quest::SolvePuzzleBig_GetPortalKey);
        player.tap(zoomBig);
        player.expectOutOfReach(PortalKeyPickup);
        // Six tiles are set in this function: the four gathered on the other floors, and the two
        // freed by tapping `BigTilePlaced0` and `BigTilePlaced6`. That is why `BigTile2` and
        // `BigTile3` are each used twice.
        player.tap(BigTilePlaced0);
        player.use(Items::BigTile3, BigSlot0);
        turnDrum(player, 0.82f);
        player.use(Items::BigTile1, BigSlot1);
        player.use(Items::BigTile2, BigSlot3);
        turnDrum(player, 0.48f);
        player.tap(BigTilePlaced6);
        player.use(Items::BigTile0, BigSlot4);
        turnDrum(player, 0.62f);
        player.use(Items::BigTile3, BigSlot5);
        turnDrum(player, 0.33f);
        player.use(Items::BigTile2, BigSlot7);
        player.tap(PortalKeyPickup);
    }

    /// The short way round, in strokes that fit on the screen.
    static void turnDrum(Player& player, float value) {
        constexpr float LongestStroke = 0.1f;
        // Shifting by half a turn around the wrap gives the signed shorter way, from -0.5 up to
        // 0.5. From 0 to 0.82 it is -0.18, which takes two strokes of -0.09, to 0.91 and then
        // 0.82. `from` is read once, before the strokes move the slab; if there is no way to go,
        // there are no strokes.
        const float from = BigSlab->current, way = wrap(value - from + 0.5f, 1) - 0.5f;
        const float strokes = std::ceil(std::abs(way) / LongestStroke);
        for (float stroke = 1; stroke <= strokes; ++stroke)
            player.slide(BigSlab, wrap(from + way * stroke / strokes, 1));
    }
};

} // namespace

template <>
void walkThrough<181>(Player& player) {
    Walkthrough181::play(player);
}

} // namespace tolvane
