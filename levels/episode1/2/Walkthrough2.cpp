#include "levels/episode1/2/Level2.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

#include <algorithm>

namespace tolvane {
namespace {

struct Walkthrough2 : Level2 {
    static Element* socket(int slot) { return cbList[std::size_t(slot)]; }

    static std::array<int, BridgeCount> bridgeSlots() {
        std::array<int, BridgeCount> slots;
        for (int i = 0; i < BridgeCount; ++i) slots[std::size_t(i)] = FirstBridgeSlot + i;
        return slots;
    }

    /// Picks up whatever weight stands on the socket: by the weight itself where it can be touched, else by the socket.
    static void lift(Player& player, int slot) {
        Element* standing = item_bpList[std::size_t(blockSlots[std::size_t(slot)])];
        player.tap(standing->usable ? standing : socket(slot));
        player.expect(!filled(slot), "the socket is empty");
    }

    /// Sets the weight down on the socket.
    static void setDown(Player& player, Items weight, int slot) {
        player.use(weight, socket(slot));
        player.expect(filled(slot), "the weight stands on the socket");
    }

    /// From this view exactly these sockets can be touched. Which socket each view reaches decides where the six
    /// weights can go: beyond the first bridge none at all, so no bridge can sink under the player, and every socket
    /// of one kind from one view.
    static void expectSocketsInReach(Player& player, std::span<const int> slots) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            const bool reached = std::ranges::find(slots, slot) != slots.end();
            // A weight that can itself be touched covers its socket, and is taken from there.
            const Element* standing = filled(slot) ? item_bpList[std::size_t(blockSlots[std::size_t(slot)])] : nullptr;
            if (!reached) {
                player.expectOutOfReach(socket(slot));
                if (standing) player.expectOutOfReach(standing);
            } else {
                player.expect(canBeHit(socket(slot)) || (standing && canBeHit(standing)),
                              std::string(socket(slot)->name) + " can be touched");
            }
        }
    }
    static void expectNoSocketInReach(Player& player) { expectSocketsInReach(player, {}); }

    /// The bridges of the model by where they run, `a1` to `a9`.
    static constexpr std::array<std::string_view, BridgeCount> bridgeNames{
        "out from the left island to the left",           "out from the right island to the right",
        "from the middle stone to the left island",       "from the terrace to the middle stone",
        "from the middle stone towards the right island", "on to the right island",
        "out from the foot of the rock to the left",      "from the middle stone to the foot of the rock",
        "out from the foot of the rock to the right"};

    /// The bridges whose sockets hold a weight for the hidden step, and the others empty.
    static std::string secretAnswer() {
        std::string answer = "A weight on each of the four bridges that lead nowhere:";
        for (const int slot : secretSlots)
            answer += "\n- " + std::string(bridgeNames[std::size_t(slot - FirstBridgeSlot)]);
        return answer + "\nand no weight on the other five.";
    }

    static void play(Player& player) {
        player.quest(Quest::CollectZeroBlock);
        player.expectOutOfReach(goInside);
        expectNoSocketInReach(player);
        player.tap(rightPanel);
        player.expectOutOfReach(itemKey);
        expectSocketsInReach(player, keyDoorSlots);
        lift(player, 0);

        player.quest(Quest::CollectFirstBlock);
        player.back();
        player.tap(leftWallZoom);
        player.expectOutOfReach(item_bp5);
        expectSocketsInReach(player, std::array{LeftCoverSlot});
        setDown(player, Items::Weight2, LeftCoverSlot);
        player.tap(item_bp5);

        player.quest(Quest::CollectSecondBlock);
        player.back();
        player.tap(rightWallZoom);
        player.expectOutOfReach(item_bp3);
        expectSocketsInReach(player, std::array{RightCoverSlot});
        setDown(player, Items::Weight5, RightCoverSlot);
        player.tap(item_bp3);

        player.quest(Quest::OpenDoors);
        lift(player, RightCoverSlot);
        player.back();
        player.tap(leftWallZoom);
        lift(player, LeftCoverSlot);
        player.back();
        player.tap(leftPanel);
        expectSocketsInReach(player, doorSlots);
        setDown(player, Items::Weight3, doorSlots[0]);
        player.expect(!goInside->usable, "one weight sets the door ajar only");
        setDown(player, Items::Weight2, doorSlots[1]);
        // The door rises beside the stone, and is walked through from there.
        player.tap(goInside);
        expectNoSocketInReach(player);
        player.lookAt({22, 14, 84});
        player.wait(1);
        player.lookAt({0, 10, 96});

        // By the way in lies the page that tells what the table is.
        player.aside();
        player.tap(note2);

        // The table's cover is dragged off; the bridges' sockets lie under it.
        player.quest(Quest::CrossToTheLeft);
        player.tap(middleStoneZoom);
        player.expect(CameraControls::getCurrentCamera() == camInside, "no way leads over the sunken bridge");
        player.tap(tableZoom);
        player.expectOutOfReach(item_bp1);
        player.expectOutOfReach(socket(middleStoneSlots[0]));
        player.slide(latch, tableCover, 0.6f);
        player.waitUntil([] { return isAtEnd(tableCover); }, "the cover is open");
        expectSocketsInReach(player, bridgeSlots());
        player.clue(
            {.question = "The table's model shows the basin: the house, the middle stone, two islands, the tall "
                         "rock and nine bridges, each with a socket for a weight. Which sockets must hold a "
                         "weight for a way over the water from the hall to the left island?",
             .puzzle = camTable,
             .shownIn = {camInside, camMiddleStone},
             .answer = "The socket " + std::string(bridgeNames[std::size_t(middleStoneSlots[0] - FirstBridgeSlot)]) +
                       " and the socket " +
                       std::string(bridgeNames[std::size_t(leftIslandSlots[0] - FirstBridgeSlot)]) +
                       "; not the one out from the left island to the left, which leads nowhere.",
             .notes = {"t1level3Note2"}});
        setDown(player, Items::Weight5, middleStoneSlots[0]);
        lift(player, topSlots[0]);
        setDown(player, Items::Weight1, leftIslandSlots[0]);
        player.back();
        player.tap(middleStoneZoom);
        // Beyond the first bridge no socket can be reached, so none of the bridges can sink under the player.
        expectNoSocketInReach(player);
        // The islands' weights are reached from their islands alone.
        player.expectOutOfReach(item_bp6);
        player.expectOutOfReach(item_bp4);
        player.tap(leftIslandZoom);
        expectNoSocketInReach(player);
        player.tap(item_bp6);

        player.quest(Quest::CrossToTheRight);
        player.back(2);
        player.tap(tableZoom);
        lift(player, leftIslandSlots[0]);
        setDown(player, Items::Weight1, rightIslandSlots[0]);
        setDown(player, Items::Weight6, rightIslandSlots[1]);
        player.back();
        player.tap(middleStoneZoom, rightIslandZoom);
        expectNoSocketInReach(player);
        player.tap(item_bp4);

        player.aside();
        player.tap(note2Rock, note1);

        // The four far bridges at once raise the hidden step by the middle stone.
        player.back(2);
        player.tap(tableZoom);
        lift(player, rightIslandSlots[0]);
        lift(player, rightIslandSlots[1]);
        player.expectOutOfReach(note3);
        player.clue({.question = "The table's model shows the basin: the middle stone, two islands, the tall rock and "
                                 "nine bridges, each with a socket for a weight. On which bridges must a weight stand, "
                                 "and on which none, to raise the hidden step by the middle stone?",
                     .puzzle = camTable,
                     .shownIn = {camInside},
                     .answer = secretAnswer(),
                     .notes = {"t1level3Note2", "t1level3Note3"}});
        setDown(player, Items::Weight4, secretSlots[0]);
        setDown(player, Items::Weight1, secretSlots[1]);
        setDown(player, Items::Weight6, secretSlots[2]);
        lift(player, middleStoneSlots[0]);
        setDown(player, Items::Weight5, secretSlots[3]);
        player.waitUntil([] { return note3->usable; }, "the hidden step has risen");
        player.settle();
        lift(player, secretSlots[3]);
        setDown(player, Items::Weight5, middleStoneSlots[0]);
        player.back();
        player.tap(middleStoneZoom, note3);

        // All six weights go to the key's box, which leaves every bridge and door to fall.
        player.quest(Quest::OpenBox);
        player.back();
        player.tap(tableZoom);
        for (int slot : {secretSlots[0], secretSlots[1], secretSlots[2], middleStoneSlots[0]}) lift(player, slot);
        player.backTo(camMain);
        player.tap(rightPanel);
        setDown(player, Items::Weight4, keyDoorSlots[0]);
        setDown(player, Items::Weight1, keyDoorSlots[1]);
        setDown(player, Items::Weight6, keyDoorSlots[2]);
        setDown(player, Items::Weight5, keyDoorSlots[3]);
        player.expectOutOfReach(itemKey);
        player.back();
        player.tap(leftPanel);
        lift(player, doorSlots[0]);
        lift(player, doorSlots[1]);
        player.back();
        player.tap(rightPanel);
        setDown(player, Items::Weight3, keyDoorSlots[4]);
        setDown(player, Items::Weight2, keyDoorSlots[5]);
        player.waitUntil([] { return isAtEnd(keyDoor); }, "the lid is up");
        player.tap(itemKey);

        // Four weights back out of the box build the way to the rock again.
        player.quest(Quest::CrossToTheGate);
        for (int k = 0; k < 4; ++k) lift(player, keyDoorSlots[std::size_t(k)]);
        player.back();
        player.tap(leftPanel);
        setDown(player, Items::Weight4, doorSlots[0]);
        setDown(player, Items::Weight1, doorSlots[1]);
        player.back();
        player.tap(goInside, tableZoom);
        setDown(player, Items::Weight6, middleStoneSlots[0]);
        setDown(player, Items::Weight5, topSlots[0]);
        player.back();
        player.tap(middleStoneZoom, topZoom);
        expectNoSocketInReach(player);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<2>(Player& player) {
    Walkthrough2::play(player);
}

} // namespace tolvane
