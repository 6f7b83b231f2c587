/*
 * Plays level 171 from the gate to the portal, naming a quest before the steps that fulfil it. The
 * steps after aside belong to no quest: putting the lever back, and the second pattern with its
 * notes. Deriving from Level171 brings the elements and patterns into scope.
 */
#include "levels/episode6/171/Level171.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough171 : Level171 {
    static void play(Player& player) {
        player.quest(Quest::OpenDoor);
        player.tap(zoomDoor);
        player.slide(DoorHandleCol, Door, 0.7f);

        player.quest(Quest::PullHandle);
        player.tap(zoomLever);
        player.slide(leverTarget0, leverRotator, 1);

        player.quest(Quest::RotateDisc);
        player.circle(HexRotator, 1.05f);

        player.aside();
        // The lever has to be back at 0 for notePattern to count further down.
        player.slide(leverTarget0, leverRotator, 0);
        player.tap(zoomCross, note2);

        player.quest(Quest::SolveButtonsPuzzle);
        player.inspect(zoomHint);
        player.tap(zoomPuzzle);
        player.setButtons(Button_List, buttonsCorrect);

        player.aside();
        player.tap(note1);
        player.expectOutOfReach(note3);
        player.setButtons(Button_List, notePattern);
        player.tap(note3);
        player.back();
        // zoomRoom hangs on the porch view, which is not reached from the cross without
        // zoomTemple.
        player.expectOutOfReach(zoomRoom);

        player.quest(Quest::GetPortalKey_PlacePortalKey);
        player.tap(zoomTemple, zoomRoom, PortalKeyPickup);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }
};

} // namespace

template <>
void walkThrough<171>(Player& player) {
    Walkthrough171::play(player);
}

} // namespace tolvane
