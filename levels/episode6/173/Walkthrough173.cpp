/*
 * Plays level 173 from its first note to the portal by scripted taps, slides and item uses. The
 * order of the steps matters: both keys are picked up before they are used, and the monorail is
 * sent across before the third puzzle is approached. Near the end a helper rides the car home and
 * out again to check the camera lock on the way.
 */
#include "levels/episode6/173/Level173.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough173 : Level173 {
    static void play(Player& player) {
        player.tap(zoomCross0, zoomOverlook, note1);
        player.backTo(camMain);

        player.quest(Quest::SolvePuzzleI1);
        player.tap(zoomCross0, zoomCross1, zoomI1);
        player.slide(I1Handle0, 1);
        player.slide(I1Handle2, 1);
        player.slide(I1Handle1, 1);

        player.quest(Quest::SolvePuzzleI2_GetKey);
        player.tap(zoomI2Cross, zoomI2);
        player.setButtons(I2ButtonList, buttonsCorrectL);
        player.back();
        player.tap(zoomI2R);
        player.setButtons(I2RButtonList, buttonsCorrectR);
        player.tap(key0Pickup);

        player.aside();
        player.back();
        player.tap(note2);
        player.backTo(camCross1);

        player.quest(Quest::PlaceKey);
        player.tap(zoomRail, zoomMonorail);
        player.use(Items::key0, key0Target);

        player.quest(Quest::SolvePuzzleI3_GetPortalKey);
        player.tap(monorailButton1, zoomI3Cross, zoomI3);
        // The handles are slid in the order 2, 3, 0, 1. A nonzero freedAt is dialled on the
        // rotator first; zero means the slide follows without a turn.
        for (int handle : {2, 3, 0, 1}) {
            if (I3Handles[handle].freedAt != 0) player.turn(I3Rotator, I3Handles[handle].freedAt);
            player.slide(I3HandleList[handle], 1);
        }
        player.tap(PortalKeyPickup);

        player.aside();
        player.circle(I3Rotator, -6.25f);
        player.tap(note3);
        player.backTo(camMonorail);
        rideHomeAndBack(player);

        player.quest(Quest::PlacePortalKey);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void rideHomeAndBack(Player& player) {
        player.expect(CameraControls::cameraStackLockIndex > 1, "the car cannot be left backwards at the far side");
        player.tap(monorailButton0);
        // The lock checked above holds at the far side, so stepping back has to wait until the car
        // has returned.
        player.waitUntil([] { return isAtStart(monorail); }, "the car is home");
        player.back();
        player.tap(zoomMonorail, monorailButton1, zoomI3Cross);
    }
};

} // namespace

template <>
void walkThrough<173>(Player& player) {
    Walkthrough173::play(player);
}

} // namespace tolvane
