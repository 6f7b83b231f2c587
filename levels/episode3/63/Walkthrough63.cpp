#include "levels/episode3/63/Level63.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough63 : Level63 {
    static void play(Player& player) {
        player.aside();
        player.waitUntil(
            [] { return CameraControls::getCurrentCamera() == camStart && CameraControls::isViewAtRest(); },
            "the glide has come down to the snowfield", 60);
        player.tap(note1);
        player.tap(startZoom);

        // The left way, to the shelter's door, whose page must be taken before the door will sink.
        player.tap(surviveZoom, youAliveZoom);
        player.expect(!doorEntrance->usable, "the door waits for its page to be taken");
        player.tap(note4);
        player.slide(doorEntrance, 0.76f);
        player.waitUntil([] { return isAtEnd(doorEntrance); }, "the door has sunk into its sill");
        // The fifth page lies in the chamber halfway through the cleft; the way out beyond it would end the level.
        player.tap(youAlive1Zoom, youAlive2Zoom, youAlive3Zoom);
        player.expect(!note5->visible || CameraControls::activeNote == note5, "the chamber's page is taken");
        player.backTo(camFork);

        // The right way, past the lamp to the wedge in the ice.
        player.tap(dieZoom, up1Zoom);
        player.tap(note2);
        player.tap(up2Zoom);
        player.expect(!breakGuy->usable, "the wedge waits for the satchel's page");
        player.tap(noeGuy);
        for (int blow = 1; blow <= BlowsToBreak; ++blow) player.tap(breakGuy);
        player.waitUntil([] { return CameraControls::hasLevelEnded(); }, "the fjord has broken and the floe has risen",
                         40);
    }
};

} // namespace

template <>
void walkThrough<63>(Player& player) {
    Walkthrough63::play(player);
}

} // namespace tolvane
