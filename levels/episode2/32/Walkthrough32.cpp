#include "levels/episode2/32/Level32.h"
#include "tools/player/Player.h"

#include <initializer_list>

namespace tolvane {
namespace {

struct Walkthrough32 : Level32 {
    /// A drag of a gear in pointer units: up the screen is positive, and half a unit of turn a second for each.
    static void spin(Player& player, const Element* gear, Vec2 drag) { player.drag(gear, drag); }

    /// Pushes bricks of a row in this order, each once the row has come to rest.
    static void push(Player& player, const ElementList& bricks, const ElementList& slides, const Hotspots& stops,
                     std::span<const int> current, std::initializer_list<int> order) {
        for (int i : order) {
            player.waitUntil([&] { return CountMovingBricks(slides, stops, current) == 0; }, "the row rests");
            player.tap(bricks[std::size_t(i)]);
        }
        player.waitUntil([&] { return CountMovingBricks(slides, stops, current) == 0; }, "the row rests");
    }

    /// From the hall, round the left wing to the bridge over the pit.
    static void toTheBridge(Player& player) {
        player.backTo(camTempleEnter);
        player.tap(templeHallwayDoorLeftZoom, enterLeftZoom, enterLeftCornerZoom, enterLeftStepFowardZoom,
                   leftBridgePuzzleZoom);
    }
    /// From the hall, through the right door and up the stairway to the truckles.
    static void toTheTruckles(Player& player) {
        player.backTo(camTempleEnter);
        player.tap(templeHallwayDoorRightZoom, enterRightZoom, enterRightDoorStepsZoom);
    }
    static void acrossThePit(Player& player, std::initializer_list<int> pillars) {
        for (int i : pillars) {
            player.waitUntil([&] { return isAtEnd(stepList[std::size_t(i)]); }, "the pillar stands raised");
            player.tap(stepZoomList[std::size_t(i)]);
        }
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        // The stele by the door: all three down, the left slowest and the right fastest.
        player.quest(Quest::RotationPuzzle1);
        player.tap(frontDoorZoom);
        spin(player, frontDoor_rot1, {0, -1});
        spin(player, frontDoor_rot2, {0, -2});
        spin(player, frontDoor_rot3, {0, -3});
        player.waitUntil([] { return wasStamped(frontDoor) && !isAnimating(frontDoor); }, "the front door opens");

        player.quest(Quest::GetAxe);
        player.tap(templeEnterZoom, templeHallwayHintZoom);
        player.expectOutOfReach(item_pickaxe);
        player.slide(pickaxeLid, 0.6f);
        player.waitUntil([] { return isAtEnd(pickaxeLid); }, "the chest is open");
        player.tap(item_pickaxe);

        // The alcove's plan: the four marked bricks at the front.
        player.quest(Quest::BrickPuzzle1);
        player.back();
        player.tap(templeHallwayDoorLeftZoom);
        push(player, left_AList, empLeft_AList, hotspot7, firstBrickPuzzleCurrent, {1, 2, 3, 5});
        player.waitUntil([] { return wasStamped(hallLeftDoor) && !isAnimating(hallLeftDoor); }, "the left door opens");

        player.quest(Quest::TurnOnLights);
        player.tap(enterLeftZoom, leftRocksLeverZoom);
        player.expectOutOfReach(windowLever);
        for (Element* zone : {rocksHitZone2, rocksHitZone1, rocksHitZone3}) player.use(Items::Pickaxe, zone);
        player.waitUntil([] { return windowLever->usable; }, "the planks are broken");
        player.slide(windowLever, 0.95f);
        player.waitUntil([] { return !isQuestOpen(Quest::TurnOnLights); }, "the windows open");
        player.settle();

        player.aside();
        player.back();
        player.tap(enterLeftCornerZoom, enterLeftStepFowardZoom, leftPuzzleHintZoom, note2);

        // The plans by the second row: its bricks alternate.
        player.quest(Quest::GetHandleForRotator);
        player.tap(leftPuzzleFowardZoom);
        for (Element* zone : {rocksHitZone4, rocksHitZone5, rocksHitZone6}) player.use(Items::Pickaxe, zone);
        player.waitUntil([] { return left_B1->usable; }, "the back planks are broken");
        push(player, empLeft_BList, empLeft_BList, hotspot7, secondBrickPuzzleCurrent, {0, 1, 2, 3, 4, 5});
        player.waitUntil([] { return isAtEnd(leverLid); }, "the lever's lid is open");
        player.tap(item_leverPickup);

        player.quest(Quest::BrickPuzzle3);
        player.back(2);
        player.tap(leftBridgePuzzleZoom);
        push(player, left_CList, empLeft_CList, hotspot6, thirdBrickPuzzleCurrent, {1, 0, 4, 5});
        player.waitUntil([] { return wasStamped(leftBridgeDoor) && !isAnimating(leftBridgeDoor); },
                         "the bridge door sinks");

        // The alcove's other plan: the right gear across to the left and slowest, the middle up and fastest.
        player.quest(Quest::RotationPuzzle2);
        player.backTo(camTempleEnter);
        player.tap(templeHallwayDoorRightZoom);
        spin(player, right_A1, {-0.5f, 0});
        spin(player, right_A2, {0, 2});
        spin(player, right_A3, {1, 0});
        player.waitUntil([] { return wasStamped(hallRightDoor) && !isAnimating(hallRightDoor); },
                         "the right door opens");

        // The passage's plan: up fastest, down and up between, up slowest.
        player.quest(Quest::RotationPuzzle3);
        player.tap(enterRightZoom);
        spin(player, right_B1, {0, 3});
        spin(player, right_B2, {0, -2});
        spin(player, right_B3, {0, 2});
        spin(player, right_B4, {0, 1});
        player.waitUntil([] { return wasStamped(rightStairwayDoor) && !isAnimating(rightStairwayDoor); },
                         "the stairway door opens");

        // The first truckle up at middle speed raises the first column, the third to the right and fastest the middle
        // row, and the second up and to the right and slowest opens the chest room.
        player.quest(Quest::GetPortalKey);
        player.tap(enterRightDoorStepsZoom);
        spin(player, right_C1, {0, 0.75f});
        spin(player, right_C2, {0.25f, 0.25f});
        spin(player, right_C3, {1, 0});
        toTheBridge(player);
        // Only the first pillar is a step from the bridge.
        player.expectOutOfReach(stepZoom4);
        acrossThePit(player, {0, 3, 4, 5});
        player.waitUntil([] { return bridgeCrossDoorChestEnterZoom->usable && isAtEnd(portalKeyDoor); },
                         "the chest room's door is open");
        player.tap(bridgeCrossDoorChestZoom, bridgeCrossDoorChestEnterZoom);
        player.use(Items::Lever, wheelLever);
        player.circle(wheelLever, 1);
        player.waitUntil([] { return isAtEnd(keyBox); }, "the key box is open");
        player.tap(item_gateKeyPickup);

        // Now the second truckle fastest and down to the left opens the gate, with the middle column and the first
        // row raised.
        player.quest(Quest::UsePortalKey);
        player.back(2);
        player.tap(stepZoomBack);
        toTheTruckles(player);
        spin(player, right_C1, {0, 0.5f});
        spin(player, right_C2, {-1, -1});
        spin(player, right_C3, {0.75f, 0});
        toTheBridge(player);
        acrossThePit(player, {0, 1, 4, 7});
        player.waitUntil([] { return bridgeCrossDoorGateZoom->usable && isAtEnd(portalDoor); }, "the gate is open");
        player.tap(bridgeCrossDoorGateZoom);
        player.use(Items::PortalKey, portalKeyHit);

        // The stele by the portal: the left gear to the left, the right one to the right and no faster. Spun as hard,
        // the right one would come out faster or slower by a hair, as the finger happens to land.
        player.aside();
        spin(player, keyRot1, {-1, 0});
        spin(player, keyRot2, {0.8f, 0});
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the note's lid is open");
        player.settle();
        player.tap(note3);

        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<32>(Player& player) {
    Walkthrough32::play(player);
}

} // namespace tolvane
