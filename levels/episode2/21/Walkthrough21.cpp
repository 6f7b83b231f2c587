#include "levels/episode2/21/Level21.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough21 : Level21 {
    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.expectOutOfReach(bridgeZoom);

        player.quest(Quest::OpenDoor);
        player.slide(door, 0.55f);
        player.waitUntil([] { return isAtEnd(door); }, "the gate has sunk");

        player.quest(Quest::UseLever);
        player.tap(bridgeZoom);
        player.expectOutOfReach(islandZoom);
        // The bridge climbs only while the lever is held over, so the finger stays on it until the bridge has caught.
        player.press(handle);
        player.moveBy({1.2f, 0});
        player.waitUntil([] { return islandZoom->usable; }, "the bridge has caught");
        player.release();
        player.settle();

        player.aside();
        player.tap(note2);

        player.quest(Quest::EnterCombination);
        player.tap(islandZoom);
        player.expectOutOfReach(doorZoom);
        player.inspect(symbolsZoom);
        player.clue({.question = "Which of the stand's twenty-five glyphs must be pressed to open the shrine's door? "
                                 "Draw the five rows, X for pressed and . for not.",
                     .puzzle = camWallLeft,
                     .shownIn = {camWallRight},
                     .answer = gridAnswer(correctMasks[0], 5) + "\n(or its exact negative)"});
        player.tap(deviceZoom);
        player.setButtons(gList, correctMasks[0]);
        player.waitUntil([] { return isAtEnd(finalDoor); }, "the shrine's door is open");
        player.settle();

        // The figure on the chest's lid, pressed into the same stand, opens it.
        player.aside();
        player.expectOutOfReach(note3);
        player.clue({.question = "Which glyphs of the stand open the hatch at its foot? Draw the five rows, X for "
                                 "pressed and . for not.",
                     .puzzle = camWallLeft,
                     .shownIn = {camWallLeft},
                     .answer = gridAnswer(correctSecretMasks[0], 5)});
        player.setButtons(gList, correctSecretMasks[0]);
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the chest is open");
        player.settle();
        player.tap(note3);

        player.quest(Quest::GetKey);
        player.back();
        player.tap(doorZoom, item_portalKey);

        player.quest(Quest::UseKey);
        player.use(Items::PortalKey, portalKeyHit);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }
};

} // namespace

template <>
void walkThrough<21>(Player& player) {
    Walkthrough21::play(player);
}

} // namespace tolvane
