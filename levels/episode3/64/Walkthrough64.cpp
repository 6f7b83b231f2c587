#include "levels/episode3/64/Level64.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough64 : Level64 {
    static void play(Player& player) {
        player.aside();
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camInElevator, "the lift waits at the cliff's foot");

        // Up the cliff in the lift, to the door that bears the board.
        player.tap(startsZoom);
        player.waitUntil([] { return wasStamped(holderElevator) && !isAnimating(holderElevator); }, "the lift is up",
                         6);
        player.expectOutOfReach(continueZoom);
        player.tap(note2);

        // Up, right and down set both stones on the dots: the second one stays on its dot, held there by the wall.
        // The board keeps nothing when the program closes, and starts over: it is solved in one go.
        player.clue({.question = "The door's board holds two stones and two dots, with an arrow on each side. An arrow "
                                 "moves each stone one square that way, unless a wall block, the board's edge or the "
                                 "other stone is in the way. Which arrows, in order, set a stone on each dot?",
                     .puzzle = camInElevator,
                     .shownIn = {camInElevator},
                     .answer = "Up, right, down",
                     .notes = {"level64Note2"}});
        player.asOneGesture("solve the board", [&] {
            for (Element* arrow : {p2Button4, p2Button2, p2Button3}) {
                player.tap(arrow);
                player.wait(0.6f);
            }
            player.waitUntil([] { return doorEntrance->current >= 1; }, "the door has risen", 4);
        });

        // Through the door to the ring, and out along the ledge to look over the inlet.
        player.tap(continueZoom);
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camPortalInside, "in the hall behind the door");
        player.back();
        player.tap(flyZoom, flyZoom2);
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camMiddleVia, "at the far end of the ledge");
        player.back(2);
        player.settle();

        // There is no portal to enter: the way out is the menu's.
        // An open menu closes with the program: leaving by it is one gesture.
        player.asOneGesture("leave by the menu", [&] {
            player.pressControl("MenuButton");
            player.pressControl("ExitButton");
        });
    }
};

} // namespace

template <>
void walkThrough<64>(Player& player) {
    Walkthrough64::play(player);
}

} // namespace tolvane
