/*
 * Plays level 180 from the first lift to the lit portal through a Player, and checks on the way
 * that targets cannot be reached too early. The stages share the level's static state and the
 * camera, and each starts from the view where the one before it ended, so play has to keep their
 * order. Puzzle solutions come from the level's own tables, so those steps follow a change to the
 * tables. Some moves are wrong on purpose, and the expect call after them states the outcome that
 * is wanted.
 */
#include "levels/episode6/180/Level180.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Derives from Level180 so that its static functions can name the level's elements and puzzle
// state unqualified; play needs no object.
struct Walkthrough180 : Level180 {
    static void play(Player& player) {
        rideUp(player);
        openGate(player);
        raiseCrystals(player);
        climbTower(player);
        useLaser(player);

        // useLaser ends by tapping zoomCross2, and the path to the dish is tapped from that view.
        player.quest(Quest::SolvePuzzleI3_GetPortalKey);
        player.tap(zoomDishPath, zoomDish, zoomI3);
        // The inner numbers are indices into I3Button_List. The pause comes after a whole
        // sequence, not after each button.
        for (const auto& sequence : I3Sequences) {
            for (int button : sequence) player.tap(I3Button_List[button]);
            player.wait(1);
        }
        player.tap(PortalKeyPickup);

        player.aside();
        player.backTo(camDishPath);
        // This check has to come before Note2Target is tapped, as note2 is expected within reach
        // right after that tap. The closing zoomDish brings back the view from which zoomPortal is
        // tapped.
        player.expectOutOfReach(note2);
        player.tap(Note2Target, note2, zoomDish);

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void rideUp(Player& player) {
        player.quest(Quest::RideTheElevator);
        player.tap(zoomElevator1);
        player.expectOutOfReach(zoomCross1);
        player.tap(Elevator1Button, zoomCross1);

        player.aside();
        player.expectOutOfReach(note1);
        player.tap(RockDebris, note1);

        // With the lift up, the back button has to be off, so the way down is a second press of
        // the lift's own button. Going back is tried only once Elevator1 is at its start, and the
        // ride is then made again to leave through zoomCross1.
        player.back();
        player.settle();
        player.expect(!CameraControls::isBackButtonActive(), "the raised lift cannot be left backwards");
        player.tap(Elevator1Button);
        player.waitUntil([] { return isAtStart(Elevator1); }, "the lift is down again");
        player.back();
        player.tap(zoomElevator1, Elevator1Button, zoomCross1);
    }

    static void openGate(Player& player) {
        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomCross2, zoomASet);
        player.expectOutOfReach(zoomA2);
        player.expectOutOfReach(zoomA3);
        player.tap(zoomA1, A1Tile_1);
        // Noted before the exchange begins, because A1Tile_2 gives up this place to A1Tile_1.
        const Vec3 destination = A1Tile_2->gameObject->position();
        // The short pause lets A1Button_1 be pressed in the middle of the exchange. A1Tile_1 must
        // still end within 0.01 of the noted place, so a change of mode may not strand it halfway.
        player.tapAtOnce(A1Tile_2);
        player.wait(0.2f);
        player.tap(A1Button_1);
        player.expect(distance(A1Tile_1->gameObject->position(), destination) < 0.01f,
                      "a change of mode lets the exchange finish");
        player.tap(A1Tile_1);

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2, A2Button_1, A2Tile_0, A2Tile_3);

        player.quest(Quest::SolvePuzzleA3);
        player.back();
        player.tap(zoomA3);
        player.expectOutOfReach(zoomPlatoe);
        player.tap(A3Button_1, A3Tile_5, A3Tile_4, A3Tile_6, A3Tile_3);
    }

    /// Each handle is on its own face of the drum.
    static void setHandles(Player& player, const Element* drum, Elements handles, std::span<const int> stops) {
        for (std::size_t i = 0; i < handles.size(); ++i) {
            // The drum has to be at its start on entry, since the first face gets no slide. With
            // four handles the later faces are at 0.25, 0.5 and 0.75.
            if (i > 0) player.slide(drum, drum, float(i) / float(handles.size()), {-1, 0});
            // Stops run from 0 to HandleStops - 1 and are turned into a fraction of the track.
            // Stop 0 is skipped, which relies on the handle still being at its start.
            if (stops[i] > 0) player.slide(handles[i], float(stops[i]) / (HandleStops - 1));
        }
    }

    static void raiseCrystals(Player& player) {
        player.quest(Quest::SolvePuzzleI1);
        player.tap(zoomPlatoe, zoomI1);
        setHandles(player, I1Panel, I1Handle_List, I1Correct);

        player.quest(Quest::SolvePuzzleI2);
        player.back();
        player.tap(zoomI2);
        for (int light : I2LightAtFace) {
            // The press must fall while the light named for this face is fully on, so the wait is
            // repeated for each entry.
            player.waitUntil([&] { return isAtEnd(I2Hint_List[light]); }, "the drum's light is on");
            player.wait(1);
            player.tap(I2Button);
        }
        setHandles(player, I2Panel, I2handle_List, I2Correct);

        player.aside();
        player.backTo(camCross2);
        for (int tap = 0; tap < 3; ++tap) player.tap(SuperSecretFlower);
        player.waitUntil([] { return isAtEnd(SuperSecretFlower); }, "the flower blooms");
        player.tap(zoomDishPath, zoomDish);
        player.expectOutOfReach(zoomPortal);
        // The run 0, 3, 1 is a deliberate miss. With I3Current back at 0, play can later enter the
        // sequences from their beginning.
        player.tap(zoomI3, I3Button_0, I3Button_3, I3Button_1);
        player.expect(I3Current == 0, "a wrong button starts the sequence over");
        player.backTo(camCross1);
    }

    static void steerTiles(Player& player, const SlidingStand& stand) {
        for (int tile = 0; tile < int(stand.tiles.size()); ++tile) {
            // Worked out before any tap, so the number of steps stays fixed while the tile moves.
            // From place 1 to 3, way is 2 and NextPlace is tapped twice; from 3 to 1 it is -2 and
            // PreviousPlace is tapped twice.
            const int way = stand.wantedPlaces[tile] - stand.places[tile];
            // For a turn of 0 or 1, 1 - turn is the other one. A wanted turn that is neither never
            // matches, so such a tile is not turned.
            const bool turn = stand.wantedTurns[tile] == 1 - stand.turns[tile];
            if (tile != stand.selected && (way != 0 || turn)) player.tap(stand.tiles[tile]);
            if (turn) player.tap(stand.buttons[TurnTile]);
            for (int step = 0; step < std::abs(way); ++step)
                player.tap(stand.buttons[way < 0 ? PreviousPlace : NextPlace]);
        }
    }

    static void climbTower(Player& player) {
        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomB1);
        // What a stand opens is checked as out of reach before its tiles are steered, and tapped
        // afterwards.
        player.expectOutOfReach(zoomBuild1);
        player.expectOutOfReach(zoomB2);
        steerTiles(player, slidingStands()[0]);

        player.quest(Quest::SolvePuzzleB2);
        player.tap(zoomBuild1);
        player.expectOutOfReach(zoomB3);
        player.expectOutOfReach(zoomElevator2);
        player.tap(zoomB2);
        steerTiles(player, slidingStands()[1]);

        player.quest(Quest::SolvePuzzleB3);
        player.back();
        player.tap(zoomB3);
        steerTiles(player, slidingStands()[2]);
    }

    /// Comes down on a pillar from above, so that the beam sweeps no other.
    static void hopOnto(Player& player, const Element* pillar) {
        // The aim also leaves upwards, so the move to the next pillar starts from 12 units above
        // this one.
        constexpr Vec3 Above{0, 12, 0};
        player.aim(pillar->gameObject->position() + Above, laserBeam);
        player.aim(pillar->gameObject->position(), laserBeam);
        player.expect(laserBeam->laserHit == pillar, "the beam is on the pillar");
        player.aim(pillar->gameObject->position() + Above, laserBeam);
    }

    static void useLaser(Player& player) {
        player.quest(Quest::SolveLaser);
        player.back();
        player.tap(zoomElevator2);
        player.slide(leverTarget0, leverRotator, 1);
        player.tap(zoomLaser);
        player.aim(PillarCrys1->gameObject->position(), laserBeam);

        player.aside();
        // This run has to end on a pillar out of turn, so that note3Current is 0 and note3Order
        // can then be played from its first entry.
        for (const Element* pillar : {note3Pillar0, note3Pillar3, note3Pillar5}) hopOnto(player, pillar);
        player.expect(note3Current == 0, "a pillar out of turn starts the sequence over");
        player.expectOutOfReach(note3);
        for (int pillar : note3Order) hopOnto(player, note3PillarList[pillar]);
        player.tap(note3);

        player.back();
        // The lever goes back to 0 before the wait, which ends only when Elevator2 is at its
        // start.
        player.slide(leverTarget0, leverRotator, 0);
        player.waitUntil([] { return isAtStart(Elevator2); }, "the lift is down again");
        player.backTo(camElevator1);
        player.expect(!CameraControls::isBackButtonActive(), "the first lift still holds the way back");
        player.tap(zoomCross1, zoomCross2);
    }
};

} // namespace

// The struct is local to this file, so this specialisation is the way in. It must be declared
// before any use that would instantiate walkThrough<180>.
template <>
void walkThrough<180>(Player& player) {
    Walkthrough180::play(player);
}

} // namespace tolvane
