/*
 * Plays level 193 through as a player would, and checks after each step what can be reached, what
 * has moved and whether the end has been set. The later checks rest on the earlier taps, so the
 * order of the steps matters.
 */
#include "levels/episode6/193/Level193.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from the level lets the script use its static members by their bare names.
struct Walkthrough193 : Level193 {
    static void play(Player& player) {
        player.settle();
        player.expectOutOfReach(zoomStars);
        player.tap(zoomHalfway);
        player.expectOutOfReach(Button0);
        player.tap(zoomStars, Button0);
        // Read between the two presses of Button0, for comparison after the second.
        const float end = endTime;

        player.wait(1.5f);
        player.expect(isAtEnd(Door2), "the wall has sunk");
        player.expect(closeEnough(StarCtrl->gameObject->localScale().x, 97), "the galaxy has its full size");
        player.expect(!CameraControls::isBackButtonActive(), "there is no way back");
        player.tap(Button0);
        player.expect(endTime == end, "a second press does not put off the end");

        for (const Element* sight : {Planet01, PlanetTolvane}) player.lookAt(sight->gameObject->position());

        player.waitUntil(CameraControls::isActionCameraRunning, "the view cuts away");
        player.expect(!Explosion->visible, "the explosion waits for the cut");
        player.waitUntil(CameraControls::hasLevelEnded, "the level ends", 2.1f);
        player.expect(Explosion->visible && isAtEnd(Explosion), "the galaxy's heart has burst");
    }
};

} // namespace

template <>
void walkThrough<193>(Player& player) {
    Walkthrough193::play(player);
}

} // namespace tolvane
