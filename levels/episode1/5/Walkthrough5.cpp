/*
 * Plays the fifth level from first note to portal, one quest after another, through the Player it
 * is given. The moves and the answers written into the clues both come from the level's own masks
 * and answer tables, so the two cannot drift apart. After a move that sets something going, the
 * script waits for the element to reach its end and lets things settle before it goes on. The
 * order of steps is fixed, because later views, keys and screws depend on what earlier quests
 * opened.
 */
#include "levels/episode1/5/Level5.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Deriving from Level5 lets the script name the level's elements and masks without a prefix. The
// functions are static, so no level object is made here.
struct Walkthrough5 : Level5 {
    /// The stones pressed where the figure asks it, and released elsewhere; where it does not care, as `rest` has them.
    static std::array<int, 25> setting(const ButtonMask& mask, const std::array<int, 25>& rest = {}) {
        // In a mask 0 is released, 1 is pressed and 2 means the figure does not care. A 2 takes
        // the stone's value from `rest`, so with the default `rest` it ends up released.
        std::array<int, 25> pressed{};
        for (std::size_t i = 0; i < mask.size(); ++i) pressed[i] = mask[i] == 2 ? rest[i] : mask[i];
        return pressed;
    }

    // The next key may still be moving when this is called, so it must be at least half out, and
    // the scene at rest, before the tap.
    static void pressWhenOut(Player& player, const Element* key) {
        player.waitUntil([key] { return key->current >= 0.5f; }, "the key has come out");
        player.settle();
        player.tap(key);
    }

    // Taps the drum's lever once for each quarter. Passing a stop number as `quarters` lands on
    // that stop only if the drum begins at stop 0.
    static void turnDrum(Player& player, int drum, int quarters) {
        for (int k = 0; k < quarters; ++k) {
            player.tap(pillarLevers[drum]);
            // Both must be still before the next tap: a negative resting stop means the drum is
            // between stops, and the lever has a movement of its own.
            player.waitUntil(
                [drum] { return restingStop(pillarSegments[drum]) >= 0 && !isAnimating(pillarLevers[drum]); },
                "the drum rests");
        }
    }

    /// Puts the screws on the sockets, each screw by its item.
    static void placeScrews(Player& player, std::span<const int> sockets, std::span<const Items> screws) {
        // The two spans are paired by position and the loop runs over the sockets, so there must
        // be at least as many screws as sockets.
        for (std::size_t k = 0; k < sockets.size(); ++k) player.use(screws[k], bpPlacementList[sockets[k]]);
    }

    /// A figure of the stand as rows of X for pressed, . for released and ? where it does not matter.
    static std::string figureAnswer(const ButtonMask& mask) {
        std::string rows;
        for (std::size_t i = 0; i < mask.size(); ++i) {
            // The 2 has to be tested first, since as a plain condition it would count as true and
            // be drawn as X.
            rows += mask[i] == 2 ? '?' : mask[i] ? 'X' : '.';
            // No line break follows the last stone: with 25 stones in rows of five, breaks come
            // after stones 5, 10, 15 and 20 but not after 25.
            if ((i + 1) % StandColumns == 0 && i + 1 < mask.size()) rows += '\n';
        }
        return rows;
    }

    /// The table's sockets that hold a screw, as rows of X, the far row first.
    template <std::size_t N>
    static std::string tableAnswer(const std::array<int, N>& sockets) {
        // Turns a list of socket numbers into a grid with 1 at each listed place. Each number must
        // be below TableColumns * TableRows, as it is used as an index unchecked.
        std::array<int, TableColumns * TableRows> holds{};
        for (const int socket : sockets) holds[std::size_t(socket)] = 1;
        return gridAnswer(holds, TableColumns);
    }

    /// The signs of a drum's faces, by the stop that turns each to the levers.
    static std::string drumAnswer() {
        // The position in this list is the drum's stop, so a pillarAnswer of 2 reads as "a ring".
        // Reordering the signs would make the clue disagree with turnDrum.
        constexpr std::array<std::string_view, PillarStops> signs{"a cross of four bars", "a crescent", "a ring",
                                                                  "a diamond"};
        constexpr std::array<std::string_view, 3> drums{"top", "middle", "bottom"};
        std::string answer;
        for (std::size_t k = 0; k < drums.size(); ++k)
            answer += std::string(drums[k]) + " drum: " + std::string(signs[std::size_t(pillarAnswer[k])]) + "\n";
        return answer;
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        // Kept in a variable because the door's figure starts from this setting later on.
        const std::array<int, 25> bridgeOnly = setting(correctMaskFrontBridge);
        player.quest(Quest::OpenBridge);
        player.inspect(bridgeZoom);
        player.clue({.question =
                         "Which of the stand's twenty-five stones must be pressed to let the bridge down over the "
                         "moat? Draw the five rows, X for pressed, . for not pressed and ? where it does not "
                         "matter.",
                     .puzzle = camMachine3,
                     .shownIn = {camBridge},
                     .answer = figureAnswer(correctMaskFrontBridge),
                     .notes = {"t1level6Note1"}});
        player.tap(machine3Zoom);
        player.setButtons(gList, bridgeOnly);
        player.waitUntil([] { return isAtEnd(bridgeOutside); }, "the bridge is down");
        player.settle();

        player.quest(Quest::OpenDoor);
        player.clue({.question = "With the bridge down, which of the stand's stones must be pressed to open the door "
                                 "behind it? Draw the five rows, X for pressed, . for not pressed and ? where it does "
                                 "not matter.",
                     .puzzle = camMachine3,
                     .shownIn = {camBridge},
                     .answer = figureAnswer(correctMaskFrontDoor),
                     .notes = {"t1level6Note1"}});
        // Stones the door's figure does not ask about stay as the bridge left them, so only stones
        // it does ask about can change.
        player.setButtons(gList, setting(correctMaskFrontDoor, bridgeOnly));
        player.waitUntil([] { return isAtEnd(doorLeft) && isAtEnd(doorRightLock); }, "the door is open");
        player.settle();

        // Either checkerboard opens the box of the third note, in the potter's corner.
        player.aside();
        player.clue({.question = "Which of the stand's stones must be pressed to open the small box in the potter's "
                                 "corner? Draw the five rows, X for pressed and . for not.",
                     .puzzle = camMachine3,
                     .shownIn = {camPottery},
                     .answer = gridAnswer(correctMaskSecret2, StandColumns) + "\n(or the same figure with X and . "
                                                                              "swapped)",
                     .notes = {"t1level6Note3"}});
        // Set from this figure alone, without the earlier setting as `rest`; by now the bridge and
        // the door have both been seen at their ends.
        player.setButtons(gList, setting(correctMaskSecret2));
        player.waitUntil([] { return isAtEnd(flap); }, "the note's box is open");
        player.settle();
        player.back();

        player.quest(Quest::GetScrewHallway);
        player.tap(bridgeZoom, camEnterZoom);
        // The key can be seen early but must stay shut in its case until the second figure is laid
        // on the table.
        player.expectOutOfReach(item_chestKeyPickup);
        player.tap(camStairsZoom, camLeftTunnelZoom, item_bp3);

        player.quest(Quest::GetScrewWater);
        player.backTo(camEnter);
        player.tap(camPotteryZoom, item_bp4);
        player.aside();
        player.tap(note3);
        player.back();

        player.quest(Quest::GetScrewDevice);
        // The second key must not be pressable before the first one has been pressed.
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
        // The chest is visited again from this same view at the very end, once the key is in hand.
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
        // This way must stay shut until the drums have opened the east gate; the script goes
        // through it right after that.
        player.expectOutOfReach(camOutRightSideZoom);
        player.tap(camB4Zoom);
        pressWhenOut(player, b4);
        player.waitUntil([] { return isAtEnd(rotatingPillar); }, "the pillar has risen");
        player.settle();

        player.quest(Quest::SolveSlider);
        player.back();
        player.clue({.question = "Each lever turns one drum of the pillar in the cistern a quarter. Which sign must "
                                 "each drum, from the top, turn towards the levers to open the east gate?",
                     .puzzle = camRightSide,
                     .shownIn = {camRightSide},
                     .answer = drumAnswer()});
        // The answer's stop number serves as the count of quarter turns, so an answer of 3 means
        // three taps and 0 leaves the drum alone.
        for (int drum = 0; drum < 3; ++drum) turnDrum(player, drum, pillarAnswer[drum]);
        player.waitUntil([] { return isAtEnd(downBridge); }, "the east gate is open");
        player.settle();

        player.quest(Quest::GetScrew5);
        player.tap(camOutRightSideZoom, item_bp1);

        // The order matters: the screw at position k goes into the socket at position k of each
        // figure, and the second figure relies on the same pairing.
        const std::array bridgeScrews{Items::bp1, Items::bp2, Items::bp3, Items::bp4, Items::bp5};
        player.quest(Quest::ComboBridge);
        player.backTo(camEnter);
        player.tap(tableZoom);
        player.clue({.question = "In which of the table's twelve sockets must the five screws stand to let the upper "
                                 "bridge down? Draw the three rows of four, the far row first, X for a screw and . for "
                                 "none.",
                     .puzzle = camTable,
                     .shownIn = {camTop},
                     .answer = tableAnswer(weightsCorrectMaskBridge)});
        placeScrews(player, weightsCorrectMaskBridge, bridgeScrews);
        player.waitUntil([] { return isAtEnd(upBridge); }, "the upper bridge is down");
        player.settle();

        // The first socket is in both figures; the other four screws move.
        player.quest(Quest::ComboKey);
        player.clue({.question = "In which of the table's twelve sockets must the five screws stand to open the key's "
                                 "case in the potter's corner? Draw the three rows of four, the far row first, X for a "
                                 "screw and . for none.",
                     .puzzle = camTable,
                     .shownIn = {camPottery},
                     .answer = tableAnswer(weightsCorrectMaskKey)});
        // All four screws are taken up before any is set down, so a socket needed by the new
        // figure cannot still hold one of them. The item's number is used directly as its index in
        // the list.
        for (std::size_t k = 1; k < bridgeScrews.size(); ++k) player.tap(item_bpList[int(bridgeScrews[k])]);
        // Both spans skip their first entry together, which keeps the remaining screws and sockets
        // paired.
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

// The way in from outside, since the struct itself is hidden in the unnamed namespace.
template <>
void walkThrough<5>(Player& player) {
    Walkthrough5::play(player);
}

} // namespace tolvane
