/*
 * Drives a Player through level 190 from the first crossing to the portal, and checks on the way
 * that closed things are still closed. play runs its steps in one fixed order, since each step
 * starts from the view and the keys that the one before it left. One key changes size during the
 * run: medium, small, large and medium again, until cloneKey makes two of it. The checks read the
 * level's own static state, such as B1Current and the visible flags.
 */
#include "levels/episode6/190/Level190.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from Level190 brings its elements, items, quests and answers into scope without a
// prefix. The methods are all static, so no object is needed.
struct Walkthrough190 : Level190 {
    static void play(Player& player) {
        openCrossing(player);
        solveNumberPanels(player);
        tryAllSizes(player);
        fetchThirdNote(player);
        solveCounterPanels(player);
        cloneKey(player);
        weighKeys(player);

        player.aside();
        player.back();
        player.expectOutOfReach(note2);
        player.tap(Note2CliffDoor, note2);

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void openCrossing(Player& player) {
        player.expectOutOfReach(zoomCross);
        player.expectOutOfReach(note1);
        player.tap(CrystalNote1, note1, zoomI2);
        // Without its key the machine must still be at its start after this turn. The circle of
        // 0.55 further down, made with the key in place, must bring it to its end.
        player.circle(I2Machine, 0.5f);
        player.expect(isAtStart(I2Machine), "the machine does not turn without its key");
        player.back();
        player.tap(zoomI1, I1Tile1, I1Tile2, I1Tile3);
        player.wait(1);
        player.expect(!wasStamped(I1Frame), "a key with a part cast twice is refused");
        player.tap(I1Tile1, I1Tile2, I1Tile3);
        player.back();

        player.quest(Quest::SolvePuzzleI1_GetKey);
        player.tap(zoomI1);
        player.expectOutOfReach(SpecialKey0Pickup);
        player.setButtons(I1TileList, I1Answers[0]);
        player.tap(SpecialKey0Pickup);

        player.quest(Quest::PlaceKeyI2_SolvePuzzleI2);
        player.back();
        player.tap(zoomI2);
        player.use(Items::KeyMed, I2Machine);
        player.circle(I2Machine, 0.55f);
        player.waitUntil([] { return !SpecialKey0Placed->visible; }, "the key comes back");
        player.expect(isAtEnd(I2Machine), "the machine stays turned");

        player.aside();
        player.back();
        player.tap(zoomCross, zoomCrossI);
        // Shows that the way which solveCounterPanels takes later is still shut at this point.
        player.expectOutOfReach(zoomCrossB);
        player.tap(zoomI3);
        player.expectOutOfReach(I3Tray);
        player.backTo(camCross);
    }

    static void solveNumberPanels(Player& player) {
        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomCrossA);
        player.expectOutOfReach(zoomA2);
        player.tap(zoomA1);
        player.swapTiles(A1TileList, A1Current, std::array{2, 0, 3, 1});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.expectOutOfReach(zoomA3);
        player.tap(zoomA2);
        player.swapTiles(A2TileList, A2Current);

        player.quest(Quest::SolvePuzzleA3);
        player.back();
        player.tap(zoomA3);
        player.swapTiles(A3TileList, A3Current);
    }

    /// Goes to the scaler from its court, and back.
    static void rescale(Player& player, KeySize from, KeySize to) {
        player.tap(zoomI3);
        player.use(keyItem(from), I3Tray);
        // The handle goes to the wanted size as a share of the largest, so Large gives 1. The
        // casts keep the fraction, which a division of whole numbers would cut to 0 for a size
        // below Large.
        player.slide(A3Handle, float(to) / float(Large));
        player.wait(1.2f);
        // Takes the key off the tray again. The callers go on with the key in its new size, so one
        // left lying here would stop the next step.
        player.tap(I3Tray);
        player.back();
    }

    static void tryKey(Player& player, KeySize size, const Element* hole) {
        player.tap(zoomI4);
        // No tap takes the key out of the hole, yet rescale uses the same size next, so the run
        // counts on the key having come back by the end of the wait.
        player.use(keyItem(size), hole);
        player.wait(1.2f);
        player.back();
    }

    static void tryAllSizes(Player& player) {
        player.quest(Quest::UseScaler_SolvePuzzleI4);
        player.backTo(camCross);
        player.tap(zoomCrossI);
        // The sizes form a chain: each rescale starts from the size that was just tried. The large
        // key left at the end is the one that fetchThirdNote needs.
        tryKey(player, Medium, SpecialKey1Target);
        rescale(player, Medium, Small);
        tryKey(player, Small, SpecialKeySmall1Target);
        rescale(player, Small, Large);
        tryKey(player, Large, SpecialKeyBig1Target);
    }

    static void fetchThirdNote(Player& player) {
        player.aside();
        player.backTo(camMain);
        player.tap(zoomI1);
        player.expectOutOfReach(note3);
        player.use(Items::KeyLarge, note3Target);
        // The second tap takes the large key back from its hole, because the rescale at the end of
        // this method needs it.
        player.tap(note3, note3Target);
        player.back();
        player.tap(zoomCross, zoomCrossI);
        rescale(player, Large, Medium);
    }

    /// A digit selects the tile on that cell. The letters are the buttons: up, left, right, down and zero.
    static void moveTiles(Player& player, const ElementList& tiles, std::span<const int> current,
                          const ElementList& buttons, std::string_view moves) {
        for (char move : moves) {
            // For a digit, find returns npos, which is larger than any list size, so the tile
            // branch is taken. 'R' gives 2 and taps buttons[2], while '7' taps the tile that is on
            // cell 7 at that moment. Cells are looked up anew for each character because earlier
            // moves shift the tiles. One character can name cells 0 to 9 only.
            const std::size_t button = std::string_view("ULRDZ").find(move);
            player.tap(button < buttons.size() ? buttons[button] : tiles[TileSwap::tileOn(current, move - '0')]);
        }
    }

    static void solveCounterPanels(Player& player) {
        player.tap(zoomCrossB);
        player.expectOutOfReach(zoomB2);
        player.tap(zoomB1);
        moveTiles(player, B1TileList, B1Current, B1ButtonList, "RDUDUDU");
        player.expect(B1Current[1] == 1 && B1CurrentSum[1] == HighestCount, "a tile stops at the edge and at two");
        moveTiles(player, B1TileList, B1Current, B1ButtonList, "Z");
        player.expect(B1CurrentSum[1] == 0 && B1Tile1Dot0->visible, "the count is back at zero");
        player.back();

        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomB1);
        moveTiles(player, B1TileList, B1Current, B1ButtonList, "DUDUL2RU");

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.expectOutOfReach(zoomB3);
        player.tap(zoomB2);
        moveTiles(player, B2TileList, B2Current, B2ButtonList, "DUDUL3RUDUR5LLD7URD");

        player.quest(Quest::SolvePuzzleB3);
        player.back();
        player.tap(zoomB3);
        player.expectOutOfReach(zoomI5);
        moveTiles(player, B3TileList, B3Current, B3ButtonList, "RRLRL3DUD7LUD4DLUD8LLUDUU");
    }

    static void cloneKey(Player& player) {
        player.quest(Quest::SolvePuzzleI5_CloneKeys);
        player.tap(zoomI5);
        player.use(Items::KeyMed, SpecialKey2Target1);
        player.swapTiles(I5TileList, I5Current);
        player.waitUntil([] { return SpecialKey2Placed0->visible; }, "the key is copied");
        player.wait(1);
        // Both keys are taken, since weighKeys lays two on the pillar.
        player.tap(SpecialKey2Placed0, SpecialKey2Placed1);
    }

    static void weighKeys(Player& player) {
        player.aside();
        player.backTo(camCross);
        player.tap(zoomCrossPortal, zoomI6);
        player.select(int(Items::KeyMed));
        player.tapAtOnce(I6Pillar0);
        // The second tap follows at once to take the key back while the pillars are still on the
        // move. After the wait they must all be at their start again.
        player.tapAtOnce(I6Pillar0);
        player.wait(1);
        player.expect(allAtStart(I6PillarList), "the pillars sink again when a key is snatched back");
        player.use(Items::KeyMed, I6Pillar0);
        player.use(Items::KeyMed, I6Pillar0);
        player.wait(1);
        player.expectOutOfReach(PortalKeyPickup);
        // Two equal keys must not free the portal key. Both are taken back here, so that one of
        // them can be scaled to Large and the pair tried again as medium and large.
        player.tap(I6Pillar0, I6Pillar0);
        player.backTo(camCross);

        player.quest(Quest::UseScaler_SolvePuzzleI5_GetPK);
        player.tap(zoomCrossI);
        rescale(player, Medium, Large);
        player.back();
        player.tap(zoomCrossPortal, zoomI6);
        player.use(Items::KeyMed, I6Pillar0);
        player.use(Items::KeyLarge, I6Pillar0);
        player.tap(PortalKeyPickup);
    }
};

} // namespace

// A specialization belongs to the namespace of its template, so it stands outside the unnamed one,
// which keeps the struct itself private to this source.
template <>
void walkThrough<190>(Player& player) {
    Walkthrough190::play(player);
}

} // namespace tolvane
