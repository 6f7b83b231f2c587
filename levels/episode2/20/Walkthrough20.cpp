#include "levels/episode2/20/Level20.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough20 : Level20 {
    static void play(Player& player) {
        player.aside();
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camMain, "the glade is seen from the water's edge");

        // Up to the lanterns, then to the grave, and back to the edge of the water each time.
        player.tap(lanternZoom);
        player.expect(CameraControls::getCurrentCamera() == camLanterns, "the lanterns are seen close");
        player.expectOutOfReach(graveZoom);
        player.wait(2);
        player.back();
        player.tap(graveZoom);
        player.expect(CameraControls::getCurrentCamera() == camGrave, "the grave is seen close");
        player.expectOutOfReach(lanternZoom);
        player.wait(2);
        player.back();
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camMain, "back at the water's edge");

        // There is no portal here: the way out is the menu's.
        // An open menu closes with the program: leaving by it is one gesture.
        player.asOneGesture("leave by the menu", [&] {
            player.pressControl("MenuButton");
            player.pressControl("ExitButton");
        });
    }
};

} // namespace

template <>
void walkThrough<20>(Player& player) {
    Walkthrough20::play(player);
}

} // namespace tolvane
