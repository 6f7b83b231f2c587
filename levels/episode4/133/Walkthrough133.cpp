/*
 * Drives level 133 from the first zoom to its end, with a check or bounded wait between taps;
 * GoldZoom must be unreachable before the cascade and is tapped after it.
 */
#include "levels/episode4/133/Level133.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough133 : Level133 {
    static void play(Player& player) {
        player.tap(PottyZoom, InsideZoom);
        player.expectOutOfReach(GoldZoom);
        player.tap(Pot000);
        player.expect(isAnimating(PotShard000), "the first pot has burst under the finger");
        player.waitUntil([] { return !cascadeRunning(); }, "the coil has burst to its heart", 8);
        // Tests both sides of the boundary: a cascade ending before 406 fails, and so does one
        // reaching 407.
        player.expect(wasStamped(PotShard406) && !wasStamped(PotShard407), "the golden pot stands whole");
        player.tap(GoldZoom, Pot120);
        player.expect(!CameraControls::isBackButtonActive(), "there is no way back from the golden pot");
        player.waitUntil(CameraControls::hasLevelEnded, "the visit ends", 4.5f);
    }
};

} // namespace

template <>
void walkThrough<133>(Player& player) {
    Walkthrough133::play(player);
}

} // namespace tolvane
