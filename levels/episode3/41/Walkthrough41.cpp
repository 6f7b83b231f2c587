#include "levels/episode3/41/Level41.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough41 : Level41 {
    static void pullAside(Player& player, const Element* grip, float way) {
        player.press(grip);
        player.moveBy({way * 0.8f, 0});
        player.release();
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.expectOutOfReach(bridgeZoom);

        player.quest(Quest::LowerTheGate);
        player.slide(doorEntrance, 0.8f);
        player.waitUntil([] { return isAtEnd(doorEntrance); }, "the gate has sunk");

        player.quest(Quest::RaiseBridge);
        player.tap(bridgeZoom);
        player.expectOutOfReach(overBridgeZoom);
        // Past half its way a handle runs to its end by itself, so the finger pulls it over and lets go.
        pullAside(player, handleLeftZoom, -1);
        player.waitUntil([] { return isAtEnd(handleLeft); }, "the first handle is over");
        player.waitUntil([] { return isAtEnd(iceBlock1); }, "the first block is up");
        pullAside(player, handleRightZoom, 1);
        player.waitUntil([] { return isAtEnd(iceBlock2); }, "the second block is up");
        player.settle();

        player.aside();
        player.tap(note2);

        player.quest(Quest::SolveKeypad);
        player.tap(overBridgeZoom);
        player.inspect(templeLeftZoom);
        player.inspect(templeRightZoom);
        player.tap(templeZoom);
        player.setButtons(pList, correctMasks[0]);
        player.waitUntil([] { return isAtEnd(templeDoors); }, "the temple's doors are open");
        player.settle();

        // The figure on the right-hand stele turns the pillar; the one that the turn brings round on its foot turns
        // the column.
        player.aside();
        player.expectOutOfReach(note3);
        player.setButtons(pList, secretMask1[0]);
        player.waitUntil([] { return isAtEnd(pillarRotator); }, "the pillar has turned");
        player.setButtons(p1_List, secretMask2[0]);
        player.waitUntil([] { return isAtEnd(columnRight); }, "the column has turned");
        player.settle();
        player.tap(note3);

        player.quest(Quest::GetKey);
        player.tap(templeDoorZoom, chestZoom);
        player.expectOutOfReach(item_portalKey);
        player.circle(wheelLid, 0.8f);
        player.waitUntil([] { return isAtEnd(drawer); }, "the drawer is open");
        player.tap(item_portalKey);

        player.quest(Quest::UseKey);
        player.back();
        player.tap(portalZoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(portalGate);
    }
};

} // namespace

template <>
void walkThrough<41>(Player& player) {
    Walkthrough41::play(player);
}

} // namespace tolvane
