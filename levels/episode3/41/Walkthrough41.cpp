#include "levels/episode3/41/Level41.h"
#include "tools/player/Player.h"

#include <string>

namespace tolvane {
namespace {

struct Walkthrough41 : Level41 {
    static void pullAside(Player& player, const Element* grip, float way) {
        player.press(grip);
        player.moveBy({way * 0.8f, 0});
        player.release();
    }

    /// The keys that a figure presses in, counted from the brass mark, and those of its negative.
    static std::string keys(const Mask& mask) {
        std::string in, out;
        for (int j = 0; j < 8; ++j) {
            std::string& list = mask[j] ? in : out;
            list += (list.empty() ? "" : ", ") + std::to_string(j + 1);
        }
        return "Keys " + in + " in, the others out (or the exact negative: keys " + out + " in)";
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
        player.clue({.question =
                         "Which of the eight keys on the pillar, counted from the brass mark at the top, must be "
                         "pressed in to open the temple's doors?",
                     .puzzle = camFinalDoor,
                     .shownIn = {camTempleLeftZoom},
                     .answer = keys(correctMasks[0])});
        player.tap(templeZoom);
        player.setButtons(pList, correctMasks[0]);
        player.waitUntil([] { return isAtEnd(templeDoors); }, "the temple's doors are open");
        player.settle();

        // The figure on the right-hand stele turns the pillar; the one that the turn brings round on its foot turns
        // the column.
        player.aside();
        player.expectOutOfReach(note3);
        player.clue({.question =
                         "With the doors open, which keys of the same eight, counted from the brass mark at the "
                         "top, turn the pillar?",
                     .puzzle = camFinalDoor,
                     .shownIn = {camTempleRightZoom},
                     .answer = keys(secretMask1[0])});
        player.setButtons(pList, secretMask1[0]);
        player.waitUntil([] { return isAtEnd(pillarRotator); }, "the pillar has turned");
        player.clue({.question =
                         "The pillar has turned and shows a second row of eight keys. Which of them, counted from "
                         "the brass mark, turn the column?",
                     .puzzle = camFinalDoor,
                     .shownIn = {camFinalDoor},
                     .answer = keys(secretMask2[0])});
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
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<41>(Player& player) {
    Walkthrough41::play(player);
}

} // namespace tolvane
