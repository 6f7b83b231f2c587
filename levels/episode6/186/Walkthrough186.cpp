/*
 * Plays the level from the first note to the open portal and checks on the way that nothing can be
 * reached too early. The order is forced by the stands: the right symbols raise the pillars' desk,
 * the closed ring raises the pedestal, and its handle sends the beam to the portal.
 */
#include "levels/episode6/186/Level186.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough186 : Level186 {
    static void play(Player& player) {
        player.tap(note1, zoomFlowers, note2, zoomCrystals, note3, zoomCross, note4);
        findTheStandsSunk(player);
        chooseSymbols(player);
        closeRingOfLight(player);

        player.tap(zoomI3, note6);
        player.expectOutOfReach(zoomPortal);
        player.slide(I3Handle, 1);
        player.settle();
        // The close-up lasts until the crystal shines; a program started again in the middle of it shows none.
        player.waitUntil([] { return LaserPortal->visible && LaserPortal->laserHit == zoomPortal; },
                         "the crystal shines on the portal", 10);
        // Lasers 0 to 3 run from pillar to pillar, and those from 4 on run from the pillars to the
        // great crystal.
        player.expect(Laser4->visible && !Laser0->visible, "the pillars shine on the crystal");
        player.tap(zoomPortal);
    }

    static void findTheStandsSunk(Player& player) {
        player.tap(zoomI2);
        for (const Element* sunk : {I2Rotator, I2Pillar, note5}) player.expectOutOfReach(sunk);
        player.back();
        player.tap(zoomI3);
        for (const Element* sunk : {I3Handle, note6, zoomPortal}) player.expectOutOfReach(sunk);
        player.back();
    }

    static void chooseSymbols(Player& player) {
        // The choice for each sight, which has to agree with Level186::targetSymbols. With five
        // stops a choice is a quarter of the travel, so 3 is 0.75.
        constexpr int Stops[] = {1, 2, 1, 3};
        player.tap(zoomI1Door);
        player.expectOutOfReach(zoomI1);
        player.slide(DoorTunnel, 0.7f);
        player.tap(zoomI1);
        for (int group = 0; group < 4; ++group) {
            if (group > 0) player.slide(I1Handle0, float(group) / 3);
            player.slide(I1Handle1, float(Stops[group]) / 4);
        }
        player.waitUntil([] { return isAtEnd(PuzzleStandI3); }, "the pillars' stand has risen");
        player.backTo(camCross);
    }

    static void closeRingOfLight(Player& player) {
        player.tap(zoomI2, note5);
        // The pillars need stops 1, 4, 2 and 0 of 4. The first is set here, each turn brings the
        // next to the slider, and the fourth already stands at 0. Further down, 0.385 is 1.54
        // stops, which is nearest to 2.
        player.slide(I2Pillar, 0.25f);
        player.turn(I2Rotator, 0.75f);
        player.slide(I2Pillar, 1);
        player.turn(I2Rotator, 0.5f);
        player.expect(!wasStamped(pedestalL), "the pedestal waits for all four beams");
        // Let go with the crystal still below the beam: it must be lit once it has glided to its stop.
        player.slide(I2Pillar, 0.385f);
        player.waitUntil([] { return isAtEnd(pedestalL); }, "the pedestal has risen");
        player.back();
    }
};

} // namespace

template <>
void walkThrough<186>(Player& player) {
    Walkthrough186::play(player);
}

} // namespace tolvane
