/*
 * Plays level 174 from its first puzzle to the portal through a Player, and checks on the way that
 * things stay out of reach until their puzzle is solved. The six steps in play() must run in this
 * order, because each starts with the items and the camera position that the one before left
 * behind. Each stretch names its quest before it acts on it; the stretches after aside() are
 * detours, such as notes, failed attempts and closing things again.
 */
#include "levels/episode6/174/Level174.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from Level174 brings its elements, lists and solutions into scope by their bare names.
// The steps are static, so no level object is made here.
struct Walkthrough174 : Level174 {
    static void play(Player& player) {
        workTable(player);
        solveSums(player);
        openShip(player);
        drawPaths(player);
        openLift(player);
        rideToPortal(player);
    }

    static void workTable(Player& player) {
        // Opens from the first handle to the door. Handle 1 is out of reach until handle 0 has
        // moved, so the order matters, and closing below runs it backwards.
        const auto open = [&] {
            for (Element* part : {I1Handle0, I1Handle1, I1Door0}) player.slide(part, 1);
        };
        player.quest(Quest::SolvePuzzleI1_GetKey0);
        player.tap(zoomI1);
        player.expectOutOfReach(I1Handle1);
        open();
        player.tap(key0Pickup);

        player.aside();
        for (Element* part : {I1Door0, I1Handle1, I1Handle0}) player.slide(part, 0);
        // The note shows up once the case is shut again, but it can be taken only after a second
        // opening.
        player.waitUntil([] { return note3->visible; }, "the note lies in the case");
        player.expectOutOfReach(note3);
        open();
        player.tap(note3);
    }

    static void solveSums(Player& player) {
        player.quest(Quest::PlaceKey0_SolvePuzzleA1);
        player.back();
        player.tap(zoomCrossBuilding, zoomDoor);
        player.expectOutOfReach(zoomA1);
        player.use(Items::Key0, key0Target);
        player.tap(zoomA1);
        swapPairs(player, A1TileList, {{1, 0}, {3, 4}});

        player.quest(Quest::SolvePuzzleA2_GetI2Rotator);
        player.backTo(camCrossBuilding);
        player.tap(zoomCrossSpaceship, zoomGardenPath, zoomA2);
        swapPairs(player, A2TileList, {{0, 8}, {4, 7}});
        player.tap(I2RotatorPickup);

        player.aside();
        player.back();
        player.tap(note1);
    }

    // Taps the two tiles of each pair in turn. The pause also follows the last pair, so the tiles
    // have time to settle before the caller's next tap.
    static void swapPairs(Player& player, const ElementList& tiles, std::initializer_list<std::array<int, 2>> pairs) {
        for (auto [first, second] : pairs) {
            player.tap(tiles[first], tiles[second]);
            player.wait(0.4f);
        }
    }

    static void openShip(Player& player) {
        player.quest(Quest::PlaceI2Rotator_SolvePuzzleI2);
        player.back();
        player.tap(zoomI2);
        player.use(Items::I2Rotator, I2RotatorTarget);
        player.pauseQuest();

        // Two touches of 0.7 turns make 1.4 together, more than a full turn, yet neither is one by
        // itself. The phase must therefore still be 0.
        for (int i = 0; i < 2; ++i) player.circle(I2RotatorPlaced, 0.7f);
        player.expect(I2PuzzlePhase == 0, "turns count only within one touch");
        player.expectOutOfReach(zoomInsideCross);

        player.quest(Quest::PlaceI2Rotator_SolvePuzzleI2);
        // The sign gives the direction. The extra tenth goes the same way, so 2 becomes 2.1 and -2
        // becomes -2.1, and a turn is not missed by a hair.
        for (int turns : I2Turns) player.circle(I2RotatorPlaced, float(turns) + 0.1f * sign(float(turns)));

        player.aside();
        player.tap(zoomInsideCross, note2, zoomBcross, zoomB2);
        // The second stand must stay dead until the first is solved, its reset button included.
        for (const Element* button : B2ButtonList) player.expectOutOfReach(button);
        player.expectOutOfReach(B2ResetButton);
        player.back();
        player.tap(zoomB1);
        // A path can be spoiled by a wrong button or by the reset button. The second round also
        // shows that buttons work again after the first was cleared.
        for (Element* spoiler : {B1Button0, B1ResetButton}) {
            player.tap(B1Button7, B1Button3);
            player.expect(isAtEnd(B1Laser12), "a laser joins the two buttons");
            player.tap(spoiler);
            player.expect(allAtStart(B1ButtonList) && allAtStart(B1LaserList), "the path starts over");
        }
        player.backTo(camInsideCross);
    }

    static void drawPaths(Player& player) {
        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomBcross, zoomB1);
        for (int button : B1PuzzleCorrect) player.tap(B1ButtonList[button]);

        player.quest(Quest::SolvePuzzleB2_GetPortalKey);
        player.back();
        player.tap(zoomB2);
        // The two paths are drawn one after the other on the same stand, and the key can be taken
        // only after both.
        for (int button : B2PuzzleCorrect1) player.tap(B2ButtonList[button]);
        for (int button : B2PuzzleCorrect2) player.tap(B2ButtonList[button]);
        player.tap(PortalKeyPickup);

        player.aside();
        player.backTo(camInsideCross);
        player.tap(zoomI3);
        // The tiles are not yet set, so the handle gives way to the drag but must return to its
        // start and leave the lift closed.
        player.drag(I3Handle0, {-2, 0});
        player.waitUntil([] { return isAtStart(I3Handle0); }, "the latched handle falls back");
        player.expectOutOfReach(zoomElevator);
        // Leaves the lock, because openLift() begins by zooming to it again.
        player.back();
    }

    static void openLift(Player& player) {
        player.quest(Quest::SolvePuzzleI3);
        player.tap(zoomI3);
        for (int handle = 0; handle < 2; ++handle) {
            // The tiles are tapped before the slide, since a handle that is still latched would
            // fall back. The place for the second handle is looked up after the first has been
            // moved.
            player.tap(I3Tile0, I3TileList[I3HandlePlaces[handle]]);
            player.slide(I3HandleList[handle], 1);
        }

        player.aside();
        player.tap(zoomElevator, elevatorButton1);
        // The check of the back button holds only at the top, so the ride has to be over first.
        // The lift is then sent down again, and the next step enters it afresh.
        player.waitUntil([] { return isAtEnd(elevator); }, "the lift is at the top");
        player.expect(!CameraControls::isBackButtonActive(), "the lift cannot be left backwards at the top");
        player.tap(elevatorButton0);
        player.back();
    }

    static void rideToPortal(Player& player) {
        player.quest(Quest::PlacePortalKey);
        player.tap(zoomElevator, elevatorButton1, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }
};

} // namespace

// The struct above is local to this file; this specialisation is how other code reaches it, by
// level number.
template <>
void walkThrough<174>(Player& player) {
    Walkthrough174::play(player);
}

} // namespace tolvane
