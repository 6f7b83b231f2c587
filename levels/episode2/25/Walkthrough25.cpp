/*
 * Plays Level25 from its first note to the closing tap at the portal, as a scripted player whose
 * steps run in one fixed order. Storeys are turned before a climb, because how they stand decides
 * which floor the same taps lead into; there the layouts that a panel shows are copied to a board
 * at each stop of its slider. The helpers read the level's live state and wait on it rather than
 * on fixed delays. Later steps build on what earlier ones left, so moving one means checking the
 * storeys, the view and the items in hand at that point.
 */
#include "levels/episode2/25/Level25.h"
#include "tools/player/Player.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

namespace tolvane {
namespace {

// Deriving from Level25 lets these static functions name the level's members without qualifying
// them; no object of this type is made here.
struct Walkthrough25 : Level25 {
    /// Drags a column's drum sideways, a quarter of a turn for each pointer unit, until its storey's target stands
    /// near `turn`, and lets it settle there.
    static void turnStorey(Player& player, int storey, float turn) {
        Element* drum = columnFloorRotateList[std::size_t(storey)];
        player.press(drum);
        // The sign is reversed, so a negative x raises the target: going from 0 to 0.5 takes (0 -
        // 0.5) / 0.25 = -2 pointer units, and going back takes +2. The distance is measured from
        // the target, not from the current turn, so a drum that is still catching up does not skew
        // it.
        player.moveBy({(templeRotationTarget[std::size_t(storey)] - turn) / 0.25f, 0}, 2);
        player.release();
        player.waitUntil(
            [storey] {
                const std::size_t i = std::size_t(storey);
                // Equal current and target say only that the drum has caught up with the drag. The
                // second test asks that the target itself be a resting turn, which it need not be
                // just after the release.
                return templeRotationCurrent[i] == templeRotationTarget[i] &&
                       templeRotationTarget[i] == settledTurn(templeRotationTarget[i]);
            },
            "the storey has come to rest");
    }

    /// Copies one layout to each stop of a floor's slider, the first stop last, so that a stone's tap ends it.
    static void copyLayouts(Player& player, const ElementList& tiles, Element* slider, const Hotspots& stops,
                            std::span<const Layout> wanted) {
        const auto copy = [&](std::size_t stop) {
            // A slider already within 0.001 of its stop is not dragged again, though the wait
            // below still asks for the exact position.
            if (std::abs(slider->current - stops[stop].position) > 0.001f) player.slide(slider, stops[stop].position);
            player.waitUntil([&] { return slider->current == stops[stop].position; }, "the slider is at its stop");
            player.settle();
            // Cells marked 1 are tapped and the others left as they are, so no stone may be raised
            // at this stop beforehand. Each stop needs a layout, with a cell for each tile.
            for (std::size_t k = 0; k < tiles.size(); ++k)
                if (wanted[stop][k] == 1) player.tap(tiles[k]);
        };
        // With four stops the order is 1, 2, 3, 0. Stop 0 is copied without a check, so the list
        // of stops must not be empty.
        for (std::size_t stop = 1; stop < stops.size(); ++stop) copy(stop);
        copy(0);
    }

    /// Whether a panel's stones stand as one of its layouts; the cells that the panel has lost are passed over.
    static bool panelShows(const ElementList& stones, const Layout& layout, bool lostRightUpper) {
        // The stone list is packed, so it needs its own index, which stays put on a lost cell.
        // Without cells 2 and 5, cell 3 is read from stone 2, cell 4 from stone 3 and cell 6 from
        // stone 4.
        std::size_t member = 0;
        for (int k = 0; k < Cells; ++k) {
            if (lostRightUpper && (k == 2 || k == 5)) continue;
            // A stone more than 0.01 from its cell's value fails the whole panel, so a panel
            // caught midway between two layouts does not count as either.
            if (std::abs(stones[member++]->current - float(layout[std::size_t(k)])) > 0.01f) return false;
        }
        return true;
    }

    /// Names what a floor's board must hold at each stop of its slider, each at the moment the panel that it copies
    /// shows that layout, so that the sheet catches the panel at it.
    static void boardClues(Player& player, Element* board, Element* panel, const ElementList& stones,
                           std::span<const Layout> hints, bool lostRightUpper) {
        for (std::size_t k = 0; k < hints.size(); ++k) {
            // The last argument grows with the number of layouts: at one pattern a second, four
            // layouts take 4 seconds a round, and 8 leaves room for two rounds.
            player.waitUntil([&] { return panelShows(stones, hints[k], lostRightUpper); }, "the panel shows the layout",
                             2 * float(hints.size()));
            const std::string question = fmt::format(
                "The board of nine stones has a slider under it with {0} notches. The panel of stones in the second "
                "picture shows {0} patterns in turn, one a second, and is caught here at the {1} of them. Which of "
                "the board's stones must stand raised while its slider is at the {1} notch from the left? Draw the "
                "three rows, X for raised and . for not.",
                hints.size(), Ordinals[k]);
            // The answer is drawn from the full layout, so it also covers the cells that a damaged
            // panel cannot show but the board still needs.
            player.clue({.question = question,
                         .puzzle = board,
                         .shownIn = {panel},
                         .answer = gridAnswer(hints[k], 3),
                         .notes = {"t2level9Note2"}});
        }
    }
    // Indexed by the layout's place in the list, so a board can have at most four layouts unless a
    // word is added here.
    static constexpr const char* Ordinals[] = {"first", "second", "third", "fourth"};

    // The storeys must be at rest before this is called, since the taps are the same each time and
    // only the turns change where they end: in floor 1 with the first storey at 0.5, at the top
    // once the first three stand at 0.
    static void climb(Player& player) {
        player.backTo(camMain);
        player.tap(leftBridgeZoom, templeInFrontZoom, templeClimbZoom);
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveFloor1Puzzle);
        // The first storey shows its door at a half turn.
        player.tap(column1Zoom);
        turnStorey(player, 0, 0.5f);
        climb(player);
        player.expect(CameraControls::getCurrentCamera() == camTempleFloor1InsideMid, "the climb enters floor 1");
        // Checked before the board is touched, so that reaching the piece afterwards is shown to
        // be the puzzle's doing.
        player.expectOutOfReach(item_gravityMachinePiecePickup1);
        player.tap(floor1InsideLeftZoom);
        boardClues(player, camTempleFloor1InsideLeft, camTempleFloor1InsideRight, level1HintPanelButtonList,
                   floor1HintLayouts, false);
        copyLayouts(player, floor1gList, sliderFloor1, hotspot2, floor1HintLayouts);
        player.waitUntil([] { return isAtEnd(floor1ColumnRevealer); }, "the column has sunk");
        player.back();
        player.tap(floor1InsideMiddleZoom, item_gravityMachinePiecePickup1);

        player.quest(Quest::MoveRotator4);
        player.backTo(camMain);
        player.tap(leftBridgeZoom, column3Zoom);
        // The top storey is aimed at 1, a whole turn where 0.5 is a half, and it is not turned
        // again in this walk.
        turnStorey(player, 3, 1);

        player.quest(Quest::GetKey1);
        // The first storey back to its stair; the second shows its door from the start.
        player.backTo(camMain);
        player.tap(column1Zoom);
        turnStorey(player, 0, 0);
        climb(player);
        player.tap(floor2InsideLeftZoom);
        // Floors 2 and 3 each copy the other's panel. The view, the stones and the layouts must
        // therefore come from floor 3 together, and the copying below must use the same layouts as
        // the clues.
        boardClues(player, camTempleFloor2InsideLeft, camTempleFloor3InsideRight, level3HintPanelButtonList,
                   floor3HintLayouts, false);
        copyLayouts(player, floor2gList, sliderFloor2, hotspot3, floor3HintLayouts);
        player.waitUntil([] { return isAtEnd(level2KeyRiser); }, "the first key's case has risen");
        player.back();
        player.tap(floor2InsideMidZoom, key1);

        player.quest(Quest::GetKey2);
        player.backTo(camMain);
        player.tap(rightBridgeZoom);
        // The second storey goes back to its stair, or the climb would still end at its door. Its
        // column lies over the right bridge and the third's over the left, hence the return to the
        // main view in between.
        turnStorey(player, 1, 0);
        player.backTo(camMain);
        player.tap(leftBridgeZoom, column3Zoom);
        turnStorey(player, 2, 0.5f);
        climb(player);
        player.tap(floor3InsideLeftZoom);
        // The last argument is true because floor 2's panel has lost cells 2 and 5.
        boardClues(player, camTempleFloor3InsideLeft, camTempleFloor2InsideRight, level2HintPanelButtonList,
                   floor2HintLayouts, true);
        copyLayouts(player, floor3gList, sliderFloor3, hotspot3, floor2HintLayouts);
        player.waitUntil([] { return isAtEnd(level3KeyRiser); }, "the second key's case has risen");
        player.back();
        player.tap(floor3InsideMiddleZoom, key2);

        player.quest(Quest::UseKey);
        player.backTo(camMain);
        player.tap(leftBridgeZoom, column3Zoom);
        // The first two storeys already stand at 0; with the third there too, the same climb runs
        // on to the top.
        turnStorey(player, 2, 0);
        climb(player);
        player.expect(CameraControls::getCurrentCamera() == camTempleTopLevel, "the climb reaches the top");
        player.use(Items::GateKey1, keyHolderLeft);
        // A holder takes one key: the second, offered to the same holder, stays in hand.
        player.use(Items::GateKey2, keyHolderLeft);
        player.expect(!key2InPlace->visible && !wasStamped(key1InPlace), "a filled holder refuses the second key");
        player.use(Items::GateKey2, keyHolderRight);
        player.waitUntil([] { return wasStamped(doorPyramidCenter); }, "the shrine's door opens");
        player.settle();

        // The second storey held a hair off its home, the others at rest, opens the lid by the third column.
        player.aside();
        player.backTo(camMain);
        player.tap(rightBridgeZoom);
        player.clue({.question = "Each storey of the pyramid is turned by dragging its column, and each settles where "
                                 "its door faces the front or the back. How must the storeys stand to open the lid by "
                                 "the third column?",
                     .puzzle = camColumn2,
                     .shownIn = {camMain},
                     .answer = "the first, third and top storeys at rest, the second held a hair short of home, its "
                               "door not quite square, until the lid opens",
                     .notes = {"t2level9Note3"}});
        // turnStorey would not do here, because it releases the drum and waits for a settled turn.
        // The column is held through the wait for the lid, since letting go would allow the storey
        // to settle at home.
        player.press(columnFloorRotate2);
        player.moveBy({-SecretTurn / 0.25f, 0}, 0.5f);
        player.waitUntil([] { return wasStamped(note3Lid); }, "the third note's lid opens", 6);
        player.release();
        player.settle();
        player.backTo(camMain);
        player.tap(leftBridgeZoom, column3Zoom, note3);

        player.quest(Quest::GetPortalKey);
        player.back();
        player.tap(templeInFrontZoom, templeClimbZoom, insideTopFloorZoom, gravityRoom1Zoom);
        player.expectOutOfReach(item_portalKey);
        player.slide(handle, 0.5f);
        player.waitUntil([] { return item_portalKey->usable; }, "the portal key has risen");
        player.tap(item_portalKey);

        player.aside();
        player.back();
        player.tap(gravityRoom5Zoom, gravityRoom6Zoom, note2);
        player.back();

        player.quest(Quest::UseGravityMachine1Piece);
        player.tap(gravityRoom4Zoom);
        player.use(Items::CenterPiece1, gravityMachine1CenterPiecePosition);
        player.waitUntil([] { return isAtEnd(gravityMachine1ButtonReveal1); }, "the first machine's buttons show");
        player.tap(gravityMachine1ButtonNormal);

        player.quest(Quest::UseGravitymachine2Piece);
        player.waitUntil([] { return isAtEnd(gravityStone3); }, "the stones have risen");
        // The second piece is fetched while the stones are up, before the reverse button is
        // pressed.
        player.tap(gravityRoom7Zoom, item_gravityMachinePiecePickup2);
        player.back();
        player.tap(gravityMachine1ButtonReverse);
        player.tap(gravityRoom4BackZoom, gravityRoom8Zoom);
        player.use(Items::CenterPiece2, gravityMachine2CenterPiecePosition);
        player.waitUntil([] { return isAtEnd(gravityMachine2ButtonReveal1); }, "the second machine's buttons show");
        player.tap(gravityMachine2ButtonNormal);

        player.quest(Quest::UsePortalKey);
        // This door is open at its start, unlike the risers awaited earlier, which are done at
        // their end; the fifth stone must be up as well.
        player.waitUntil([] { return isAtStart(cellinngDoor1) && isAtEnd(gravityStone5); }, "the hatch stands open");
        player.tap(gravityRoom9Zoom, portalZoom);
        player.use(Items::Key, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

// The struct above sits in an unnamed namespace, so this specialisation is how other files reach
// the walk.
template <>
void walkThrough<25>(Player& player) {
    Walkthrough25::play(player);
}

} // namespace tolvane
