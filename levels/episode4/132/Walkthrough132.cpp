/*
 * Plays level 132 through by taps: each note is tapped in its own view before the zoom that leaves
 * that view.
 */
#include "levels/episode4/132/Level132.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough132 : Level132 {
    static void play(Player& player) {
        player.tap(note1, zoomCam1, note2, zoomCam3, note3, zoomCam4, note4);
        player.tap(zoomRocks, note5, zoomPillars, note6);
        player.tap(zoomPortal, portal);
    }
};

} // namespace

template <>
void walkThrough<132>(Player& player) {
    Walkthrough132::play(player);
}

} // namespace tolvane
