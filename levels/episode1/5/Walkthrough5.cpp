#include "levels/episode1/5/Level5.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

struct Walkthrough5 : Level5 {
    /// The stones pressed where the figure asks it, and released elsewhere; where it does not care, as `rest` has them.
    static std::array<int, 25> setting(const ButtonMask& mask, const std::array<int, 25>& rest = {}) {
        std::array<int, 25> pressed{};
        for (std::size_t i = 0; i < mask.size(); ++i) pressed[i] = mask[i] == 2 ? rest[i] : mask[i];
        return pressed;
    }

    static void pressWhenOut(Player& player, const Element* key) {
        player.waitUntil([key] { return key->current >= 0.5f; }, "the key has come out");
        player.settle();
        player.tap(key);
    }

    static void turnDrum(Player& player, int drum, int quarters) {
        for (int k = 0; k < quarters; ++k) {
            player.tap(pillarLevers[drum]);
            player.waitUntil(
                [drum] { return restingStop(pillarSegments[drum]) >= 0 && !isAnimating(pillarLevers[drum]); },
                "the drum rests");
        }
    }

    /// Puts the screws on the sockets, each screw by its item.
    static void placeScrews(Player& player, std::span<const int> sockets, std::span<const Items> screws) {
        for (std::size_t k = 0; k < sockets.size(); ++k) player.use(screws[k], bpPlacementList[sockets[k]]);
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        const std::array<int, 25> bridgeOnly = setting(correctMaskFrontBridge);
        player.quest(Quest::OpenBridge);
        player.inspect(bridgeZoom);
        player.tap(machine3Zoom);
        player.setButtons(gList, bridgeOnly);
        player.waitUntil([] { return isAtEnd(bridgeOutside); }, "the bridge is down");
        player.settle();

        player.quest(Quest::OpenDoor);
        player.setButtons(gList, setting(correctMaskFrontDoor, bridgeOnly));
        player.waitUntil([] { return isAtEnd(doorLeft) && isAtEnd(doorRightLock); }, "the door is open");
        player.settle();

        // Either checkerboard opens the box of the third note, in the potter's corner.
        player.aside();
        player.setButtons(gList, setting(correctMaskSecret2));
        player.waitUntil([] { return isAtEnd(flap); }, "the note's box is open");
        player.settle();
        player.back();

        player.quest(Quest::GetScrewHallway);
        player.tap(bridgeZoom, camEnterZoom);
        player.expectOutOfReach(item_chestKeyPickup);
        player.tap(camStairsZoom, camLeftTunnelZoom, item_bp3);

        player.quest(Quest::GetScrewWater);
        player.backTo(camEnter);
        player.tap(camPotteryZoom, item_bp4);
        player.aside();
        player.tap(note3);
        player.back();

        player.quest(Quest::GetScrewDevice);
        player.expectOutOfReach(b2);
        player.tap(camStairsZoom, camLeftTunnelZoom, camLeftOutZoom, camLeftOutMachineZoom, item_bp2);
        player.aside();
        player.back();
        player.tap(note2Lever);
        player.waitUntil([] { return isAtEnd(note2coverLid); }, "the lid has slid away");
        player.tap(note2);

        player.quest(Quest::GetScrewTop);
        player.backTo(camEnter);
        player.tap(camRightSideZoom, camUpZoom, camTopZoom, item_bp5);
        player.expectOutOfReach(camChestZoom);

        player.quest(Quest::PressKey1);
        player.backTo(camEnter);
        player.tap(camStairsZoom, camLeftTunnelZoom, camLeftOutZoom, camLeftOutMachineZoom, b1);
        player.settle();

        player.quest(Quest::PressKey2);
        player.back();
        pressWhenOut(player, b2);
        player.settle();

        player.quest(Quest::PressKey3);
        player.backTo(camStairs);
        pressWhenOut(player, b3);
        player.settle();

        // The old lever by the tunnel swings down once it is let go past the middle, and does nothing else.
        player.aside();
        player.slide(leverFive, 0.6f);
        player.waitUntil([] { return isAtEnd(leverFive); }, "the old lever is down");
        player.expectOutOfReach(leverFive);

        player.quest(Quest::PressKey4);
        player.backTo(camEnter);
        player.tap(camRightSideZoom);
        player.expectOutOfReach(camOutRightSideZoom);
        player.tap(camB4Zoom);
        pressWhenOut(player, b4);
        player.waitUntil([] { return isAtEnd(rotatingPillar); }, "the pillar has risen");
        player.settle();

        player.quest(Quest::SolveSlider);
        player.back();
        for (int drum = 0; drum < 3; ++drum) turnDrum(player, drum, pillarAnswer[drum]);
        player.waitUntil([] { return isAtEnd(downBridge); }, "the east gate is open");
        player.settle();

        player.quest(Quest::GetScrew5);
        player.tap(camOutRightSideZoom, item_bp1);

        const std::array bridgeScrews{Items::bp1, Items::bp2, Items::bp3, Items::bp4, Items::bp5};
        player.quest(Quest::ComboBridge);
        player.backTo(camEnter);
        player.tap(tableZoom);
        placeScrews(player, weightsCorrectMaskBridge, bridgeScrews);
        player.waitUntil([] { return isAtEnd(upBridge); }, "the upper bridge is down");
        player.settle();

        // The first socket is in both figures; the other four screws move.
        player.quest(Quest::ComboKey);
        for (std::size_t k = 1; k < bridgeScrews.size(); ++k) player.tap(item_bpList[int(bridgeScrews[k])]);
        placeScrews(player, std::span(weightsCorrectMaskKey).subspan(1), std::span(bridgeScrews).subspan(1));
        player.waitUntil([] { return isAtEnd(keyCoverLid); }, "the key's case is open");
        player.settle();

        player.quest(Quest::PlaceKey);
        player.back();
        player.tap(camPotteryZoom, item_chestKeyPickup);
        player.backTo(camEnter);
        player.tap(camRightSideZoom, camUpZoom, camTopZoom, camChestZoom);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<5>(Player& player) {
    Walkthrough5::play(player);
}

} // namespace tolvane
