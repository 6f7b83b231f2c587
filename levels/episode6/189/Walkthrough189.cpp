/*
 * Plays level 189 from the hall to the lit portal, giving the solutions as the player's gestures
 * and checking on the way that later parts are still out of reach. play() sets the order: the
 * stacks, three trips through the telescope's teleports, then the portal key. The steps hand over
 * by place and by inventory: a trip starts at the selector's crossing and ends with a picked-up
 * piece that the key machine needs. Progress lives in the level's own static state, so the steps
 * cannot be reordered freely.
 */
#include "levels/episode6/189/Level189.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

struct Walkthrough189 : Level189 {
    static void play(Player& player) {
        player.expectOutOfReach(zoomCross0);
        player.quest(Quest::SolvePuzzleI1);
        restack(player);

        player.aside();
        player.backTo(camMain);
        player.tap(zoomCross0, zoomSelectorCross);
        for (Element* teleport : {zoomACross, zoomMines, zoomCCross}) player.expectOutOfReach(teleport);
        player.tap(CrystalNote1, note1);

        playMeadow(player);
        playMines(player);
        playIce(player);

        player.aside();
        comeHome(player);
        teleportWhileHeadingForTelescope(player);
        player.back();
        player.tap(zoomPortalCross, note2Door, note2);

        player.quest(Quest::PlacePortalPieces_SolvePuzzlePK_GetPK);
        player.tap(zoomMachine);
        for (Items piece : {Items::PortalKeyPart1, Items::PortalKeyPart2, Items::PortalKeyPart3})
            player.use(piece, PortalTray);
        engrave(player, pkPuzzleCorrect);

        player.quest(Quest::PlacePortalKey);
        placeKey(player);

        player.aside();
        keepKeyWithFullHands(player);
        // A key with this other pattern can be placed but must not light the portal, so the portal
        // is tried before the right pattern is engraved again.
        remakeKey(player, note3Correct);
        player.tap(note3);
        player.expectOutOfReach(Portal);
        remakeKey(player, pkPuzzleCorrect);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void liftCubes(Player& player, std::initializer_list<int> stacks) {
        for (int stack : stacks) player.tap(I1TargetList[stack]);
    }
    static void dropCubes(Player& player, Items cube, std::initializer_list<int> stacks) {
        for (int stack : stacks) player.use(cube, I1TargetList[stack]);
    }

    // The inventory holds six cubes, and the order is built around that. The right side leaves
    // five in hand, the swaps on the left lift a sixth and drop one, and the last five drops empty
    // the hands. One more cube lifted on the right would leave no room for the swaps.
    static void restack(Player& player) {
        player.tap(zoomI1R);
        liftCubes(player, {5});
        dropCubes(player, Items::I1Cube1, {6});
        liftCubes(player, {5, 5, 4, 4, 4});
        player.back();
        player.tap(zoomI1L);
        for (int stack : {0, 1, 2, 3}) {
            liftCubes(player, {stack});
            dropCubes(player, Items::I1Cube0, {stack});
        }
        dropCubes(player, Items::I1Cube0, {1});
        player.back();
        player.tap(zoomI1R);
        dropCubes(player, Items::I1Cube1, {4, 4, 4, 5});
    }

    /// Rolls the marker to the crosshair, which lies east of the planet, and steps into the light.
    static void travel(Player& player, int marker, const Element* teleport, const Element* arrival) {
        constexpr float QuarterTurn = 0.5f, Fade = 3;
        player.tap(zoomSelector);
        // The direction from the planet to the marker gives the drag. A marker at (0, 0, 1) needs
        // (-0.5, 0), one at (0, 1, 0) needs (0, -0.5), and one that already faces east needs none.
        const Vec3 side =
            normalized(SelectorTargetList[marker]->gameObject->position() - TolvanePlanet->gameObject->position());
        player.press(TelescopeSphere);
        // A marker at (-1, 0, 0) has neither y nor z to steer by and would get no drag at all, so
        // the far side gets a fixed half turn, 2 * 0.5 = 1 across.
        player.moveBy((side.x < -0.5f ? Vec2{2, 0} : Vec2{-side.z, -side.y}) * QuarterTurn, QuarterTurn);
        player.release();
        player.expect(PlanetIndex() == marker, "the side is under the crosshair");
        player.wait(2.5f);
        player.back();
        player.tap(teleport);
        player.wait(Fade);
        player.expect(CameraControls::getCurrentCamera() == arrival, "the teleport has arrived");
    }

    // Ends at the crossing from which travel() reaches the telescope. playMeadow() does without
    // it, because play() is already there.
    static void comeHome(Player& player) {
        player.aside();
        player.backTo(camSelectorCross);
        player.wait(4);
    }

    // On the way to the crossing, a tap on the telescope waits its turn. The teleport must not hold the view there.
    static void teleportWhileHeadingForTelescope(Player& player) {
        // The teleport tapped below is C's because playIce() was the last to turn the planet, so
        // this must run before the telescope is turned again.
        player.back();
        // The taps are made while the view moves, which a restart ends: they are one gesture.
        player.asOneGesture("tap on the way to the crossing", [&] {
            player.tap(zoomSelectorCross);
            player.tapAtOnce(zoomSelector);
            player.tapAtOnce(zoomCCross);
            // Shows that the taps came during the move; had it ended, the case under test would
            // not have arisen.
            player.expect(CameraControls::cameraSignalPush.has_value(), "the move is still waiting");
        });
        player.wait(5);
        player.backTo(camSelectorCross);
    }

    /// `arms` has a word for each tile, with the first letters of the arms to light. Its centre is lit with them.
    static void layLines(Player& player, const LinePanel& panel, std::initializer_list<std::string_view> arms) {
        constexpr std::string_view Buttons = "curdl";
        // Empty words are counted too, so {"ud", "", "", "uld"} works on tiles 0 and 3. A letter's
        // place in Buttons is the index of its button: "rd" taps the centre, then buttons 2 and 3.
        // Other letters have no index and must not appear.
        for (int tile = 0; std::string_view word : arms) {
            if (!word.empty()) {
                if (tile != panel.selected) player.tap(panel.tiles[tile]);
                player.tap(panel.buttons[Centre]);
                for (char arm : word) player.tap(panel.buttons[Buttons.find(arm)]);
            }
            ++tile;
        }
    }

    static void playMeadow(Player& player) {
        player.quest(Quest::SelectPlanetSideA_EnterTeleport);
        travel(player, MarkerA, zoomACross, camACross);
        // Trying zoomA3 here and again after the first panel shows that solving the first opens
        // the second but not the third.
        player.expectOutOfReach(zoomA2);
        player.expectOutOfReach(zoomA3);

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomA1);
        layLines(player, linePanels[0], {"rd", "lr", "ud"});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.expectOutOfReach(zoomA3);
        player.tap(zoomA2);
        layLines(player, linePanels[1], {"ud", "", "", "uld", "", "", "ur", "ldr", "lr"});

        player.quest(Quest::SolvePuzzleA3_GetPortalPiece1);
        player.back();
        player.tap(zoomA3);
        layLines(player, linePanels[2], {"lr", "lr", "uld", "ld", "", "urd", "ul", "", "ud"});
        player.tap(PortalKeyPartPickup1);
    }

    static void slideToStop(Player& player, const Element* pillar, int stop, std::size_t stops) {
        // Stops count from 0, so stop 1 of 3 lies at 0.5 and stop 2 at 1. Integer division would
        // give 0 for the stops in between, and fewer than two stops would divide by zero.
        player.slide(pillar, float(stop) / float(stops - 1));
    }

    /// The first number is as large as it can be; the second makes up, or takes away, the rest.
    static void calculate(Player& player, const ElementList& pillars, std::span<const int> results, bool subtracts) {
        const int rows = int(results.size()), largest = rows;
        for (int row = 0; row < rows; ++row) {
            if (row > 0) slideToStop(player, pillars[2], row, rows);
            // A sum keeps its first number below the result, so that the second is at least 1:
            // with three rows, 5 becomes 3 + 2 and 2 becomes 1 + 1. A difference starts from the
            // largest: 1 becomes 3 - 2, where std::abs turns the remaining -2 into a stop.
            const int first = subtracts && B3Subtracts(row) ? largest : std::min(largest, results[row] - 1);
            slideToStop(player, pillars[0], first, largest + 1);
            slideToStop(player, pillars[1], std::abs(results[row] - first), largest + 1);
        }
    }

    static void playMines(Player& player) {
        comeHome(player);
        player.quest(Quest::SelectPlanetSideB_EnterTeleport);
        travel(player, MarkerB, zoomMines, camMines);

        player.aside();
        player.tap(zoomCrossB2, zoomB2);
        for (Element* pillar : B2PillarList) player.expectOutOfReach(pillar);
        player.backTo(camMines);

        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomB1);
        for (int row = 0; row < 3; ++row) {
            if (row > 0) slideToStop(player, B1Pillar1, row, 3);
            slideToStop(player, B1Pillar0, B1Correct[row], 4);
        }

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.tap(zoomCrossB2, zoomB2);
        calculate(player, B2PillarList, B2Correct, false);

        player.quest(Quest::SolvePuzzleB3_GetPortalPiece3);
        player.back();
        player.tap(zoomB3);
        calculate(player, B3PillarList, B3Correct, true);
        player.tap(PortalKeyPartPickup3);
    }

    static void dialCell(Player& player, const DialGrid& grid, std::size_t cell) {
        const std::size_t size = grid.readings.size();
        // The quotient picks the first reading and the remainder the second: with three readings,
        // cell 5 takes reading 1, then reading 2. The second stroke goes the other way round, a
        // whole turn apart from the plain angle, so a reading of 0 there becomes a full turn and
        // not an empty stroke.
        player.circle(grid.dial, -float(grid.readings[cell / size]) / DialSteps);
        player.circle(grid.dial, 1 - float(grid.readings[cell % size]) / DialSteps);
    }

    // Lights the wanted cells but clears none, so the grid must be dark beforehand.
    static void dialPattern(Player& player, const DialGrid& grid) {
        player.tap(zoomC);
        for (std::size_t cell = 0; cell < grid.correct.size(); ++cell)
            if (grid.correct[cell]) dialCell(player, grid, cell);
    }

    static void turnSelector(Player& player, float thirds) {
        player.tap(zoomCSelector);
        player.circle(CSelectRotator, -thirds / 3);
        player.wait(1);
        player.back();
    }

    static void playIce(Player& player) {
        comeHome(player);
        player.quest(Quest::SelectPlanetSideC_EnterTeleport);
        travel(player, MarkerC, zoomCCross, camCCross);

        // A dark lamp's stand does not come round, and a wrong cell can be put out again.
        player.aside();
        player.lookAt(Note3Hint1->gameObject->position());
        turnSelector(player, 1);
        player.tap(zoomC);
        for (Element* dial : {C2Rotator, C3Rotator}) player.expectOutOfReach(dial);
        // This stray cell has to be cleared with C1Button before dialPattern() adds the right
        // ones. The selector is then turned back, so that the three grids are dialled at 0, 1 and
        // 2 thirds of a turn.
        dialCell(player, dialGrids[0], 1);
        player.tap(C1Button);
        player.back();
        turnSelector(player, -1);

        player.quest(Quest::SolvePuzzleC1);
        player.inspect(zoomCSelector);
        dialPattern(player, dialGrids[0]);

        player.quest(Quest::SolvePuzzleC2);
        player.back();
        turnSelector(player, 1);
        dialPattern(player, dialGrids[1]);

        player.quest(Quest::SolvePuzzleC3_GetPortalPiece0);
        player.back();
        turnSelector(player, 1);
        dialPattern(player, dialGrids[2]);
        player.tap(PortalKeyPartPickup0);
    }

    static void engrave(Player& player, const KeyPattern& pattern) {
        for (int tile = 0; tile < KeyTiles; ++tile) {
            const int symbol = symbolOn(pattern, tile);
            // The list holds KeySymbols entries a tile; if that were 6, symbol 1 of tile 2 would
            // be entry 13. Skipping a symbol that already shows means that a remade key has just
            // its differing tiles turned.
            if (PkeySymbolList[tile * KeySymbols + symbol]->visible) continue;
            player.tap(PkeyTileList[tile]);
            player.turn(PortalHexWheel, float(symbol) / KeySymbols);
        }
        player.tap(PortalMakerButton, PortalKeyPickup);
    }

    static void placeKey(Player& player) {
        player.back();
        player.tap(zoomPortal);
        // A selection is not kept when the program closes: selecting the key and using it is one gesture.
        player.asOneGesture("use the key", [&] {
            player.select(int(Items::PortalKey));
            const auto symbols = CameraControls::selectedItem()->gameObject->children();
            player.expect(std::ranges::count_if(symbols, &SceneObject::active) == KeyTiles,
                          "the carried key has one symbol a tile");
            player.tap(PortalKeyTarget);
        });
    }

    // Starts and ends at the portal with the key in place, so calls can follow one another. Taking
    // the key out needs room in the inventory.
    static void remakeKey(Player& player, const KeyPattern& pattern) {
        player.tap(PortalKeyTarget);
        player.back();
        player.tap(zoomMachine);
        player.use(Items::PortalKey, PortalTray);
        engrave(player, pattern);
        placeKey(player);
    }

    /// With six cubes from the hall in the inventory, the key must stay in the portal.
    static void keepKeyWithFullHands(Player& player) {
        const auto returnToPortal = [&] {
            player.back();
            player.tap(zoomCross0, zoomPortalCross, zoomPortal);
        };
        player.backTo(camMain);
        player.tap(zoomI1L);
        // Stack 1 is tapped twice because restack() left it one cube higher. These five and the
        // one from stack 5 fill the six places, so the tap on stack 6 meets the limit.
        liftCubes(player, {0, 1, 1, 2, 3});
        player.back();
        player.tap(zoomI1R);
        liftCubes(player, {5, 6});
        player.expect(I1Current[6 * StackHeight] == TriangleCube, "a seventh cube stays on its stack");
        returnToPortal();
        player.tap(PortalKeyTarget);
        player.expect(PortalKeyPlaced->visible && Portal->usable, "the key stays in the portal");

        player.backTo(camMain);
        player.tap(zoomI1R);
        // One cube goes back to make room for the key, which remakeKey() takes out next.
        dropCubes(player, Items::I1Cube1, {5});
        returnToPortal();
    }
};

} // namespace

// The struct above has internal linkage, so this specialization is the way in from other files.
template <>
void walkThrough<189>(Player& player) {
    Walkthrough189::play(player);
}

} // namespace tolvane
