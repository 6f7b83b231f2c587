#include "levels/episode2/32/Level32.h"
#include "tools/player/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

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

    static std::string_view way(RotDir direction) {
        switch (direction) {
        case RotDir::Up: return "up";
        case RotDir::Down: return "down";
        case RotDir::Left: return "to the left";
        case RotDir::Right: return "to the right";
        case RotDir::UpRight: return "up to the right";
        case RotDir::DownLeft: return "down to the left";
        }
        return "";
    }
    static std::string_view pace(int level) {
        return level == 0 ? "slowest (one mark)" : level == 2 ? "fastest (three marks)" : "between (two marks)";
    }
    /// Each gear of a train from the left: the way that it is spun and how fast beside the others.
    template <std::size_t N>
    static std::string trainAnswer(const std::array<RotDir, N>& directions, const std::array<int, N>& levels) {
        std::string words;
        for (std::size_t k = 0; k < N; ++k)
            words += fmt::format("{}gear {} spun {}, {}", k ? "; " : "", k + 1, way(directions[k]), pace(levels[k]));
        return words + ", the gears counted from the left";
    }
    /// A row of bricks as it must lie, from the end to which a tapped brick goes.
    template <std::size_t N>
    static std::string rowAnswer(const std::array<int, N>& kinds, std::string_view from) {
        std::string words;
        for (std::size_t k = 0; k < N; ++k) words += std::string(k ? ", " : "") + (kinds[k] ? "marked" : "plain");
        return fmt::format("from the {}: {}", from, words);
    }
    static constexpr std::string_view TrainQuestion =
        "A gear keeps the speed and way that a flick of the finger gives it. Which way must each gear of the door "
        "named be spun, and which of them fastest and slowest?";
    static constexpr std::string_view RowQuestion =
        "A tapped brick slides out to the end of its row and the bricks that it passes move up to close the gap. How "
        "must the marked (jade) and plain bricks of the row named lie to open it?";
    /// The speed at which a truckle raises the set of pillars, of its sets by speed, that holds most of `pillars`.
    static int orderFor(const PillarSets& sets, std::initializer_list<int> pillars) {
        int best = 0, most = -1;
        for (std::size_t order = 0; order < sets.size(); ++order) {
            const int count = int(std::ranges::count_if(
                pillars, [&](int pillar) { return std::ranges::find(sets[order], pillar) != sets[order].end(); }));
            if (count > most) best = int(order), most = count;
        }
        return best;
    }
    /// Names the truckles' setting that raises `pillars` and opens the door that the second truckle
    /// opens at `doorOrder` turning `doorWay`, then sets it.
    static void truckleClue(Player& player, std::string_view goal, const Element* door,
                            std::initializer_list<int> pillars, int doorOrder, RotDir doorWay) {
        const int first = orderFor(truckle0PillarsStart, pillars), third = orderFor(truckle2PillarsStart, pillars);
        player.clue({.question = std::string(TruckleQuestion)
                                     .append(" The goal: ")
                                     .append(goal)
                                     .append(" open, and a way of raised pillars to it from the first pillar by the "
                                             "bridge. The pillars stand in three rows of three, the first row nearest "
                                             "the bridge, and the first pillar is the row's first."),
                     .puzzle = camEnterRightDoorSteps,
                     .shownIn = {camEnterRightDoorSteps, door},
                     .answer = fmt::format("the first truckle up, {}; the second {}, {}; the third to the right, {}",
                                           pace(first), way(doorWay), pace(doorOrder), pace(third)),
                     .notes = {"t2level16Note3"}});
    }
    static constexpr std::string_view TruckleQuestion =
        "Each of the three bronze truckles on the balcony's rail keeps the speed and way that a flick gives it, and "
        "together they raise pillars in the pit and open one of its doors. Which way, and how fast beside the others, "
        "must each truckle turn for the goal named?";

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

    /// The pillars across the pit from the bridge: to the chest room beside the sixth, and to the gate beyond the
    /// eighth.
    static constexpr std::initializer_list<int> ChestWay{0, 3, 4, 5}, GateWay{0, 1, 4, 7};

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        // The stele by the door: all three down, the left slowest and the right fastest.
        player.quest(Quest::RotationPuzzle1);
        player.tap(frontDoorZoom);
        player.clue({.question = std::string(TrainQuestion).append(" This is the quarry's front door."),
                     .puzzle = camFrontDoor,
                     .shownIn = {camMain},
                     .answer = trainAnswer(frontRotCorrectDirections, frontRotCorrectSpeedLevels),
                     .notes = {"t2level16Note1"}});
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
        player.clue({.question = std::string(RowQuestion).append(" This is the row across the hall's left door."),
                     .puzzle = camTempleHallwayDoorLeft,
                     .shownIn = {camTempleHallwayHint},
                     .answer = rowAnswer(firstBrickPuzzleCorrect[0], "end where a tapped brick goes"),
                     .notes = {"t2level16Note2"}});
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
        player.clue({.question = std::string(RowQuestion).append(" This is the row behind the back planks."),
                     .puzzle = camLeftPuzzleFoward,
                     .shownIn = {camLeftPuzzleHint},
                     .answer = "marked and plain bricks turn about along the whole row, either one first",
                     .notes = {"t2level16Note2"}});
        push(player, empLeft_BList, empLeft_BList, hotspot7, secondBrickPuzzleCurrent, {0, 1, 2, 3, 4, 5});
        player.waitUntil([] { return isAtEnd(leverLid); }, "the lever's lid is open");
        player.tap(item_leverPickup);

        player.quest(Quest::BrickPuzzle3);
        player.back(2);
        player.tap(leftBridgePuzzleZoom);
        player.clue(
            {.question = std::string(RowQuestion).append(" This is the row of seven on the parapet by the pit."),
             .puzzle = camLeftBridgePuzzle,
             .shownIn = {camLeftPuzzleHint},
             .answer = rowAnswer(thirdBrickPuzzleCorrect[0], "end where a tapped brick goes"),
             .notes = {"t2level16Note2"}});
        push(player, left_CList, empLeft_CList, hotspot6, thirdBrickPuzzleCurrent, {1, 0, 4, 5});
        player.waitUntil([] { return wasStamped(leftBridgeDoor) && !isAnimating(leftBridgeDoor); },
                         "the bridge door sinks");

        // The alcove's other plan: the right gear across to the left and slowest, the middle up and fastest.
        player.quest(Quest::RotationPuzzle2);
        player.backTo(camTempleEnter);
        player.tap(templeHallwayDoorRightZoom);
        player.clue({.question = std::string(TrainQuestion).append(" This is the hall's right door."),
                     .puzzle = camTempleHallwayDoorRight,
                     .shownIn = {camTempleHallwayHint},
                     .answer = trainAnswer(firstRightRotCorrectDirections, firstRightRotCorrectSpeedLevels),
                     .notes = {"t2level16Note1"}});
        spin(player, right_A1, {-0.5f, 0});
        spin(player, right_A2, {0, 2});
        spin(player, right_A3, {1, 0});
        player.waitUntil([] { return wasStamped(hallRightDoor) && !isAnimating(hallRightDoor); },
                         "the right door opens");

        // The passage's plan: up fastest, down and up between, up slowest.
        player.quest(Quest::RotationPuzzle3);
        player.tap(enterRightZoom);
        player.clue({.question = std::string(TrainQuestion).append(" This is the door of the stairway."),
                     .puzzle = camEnterRightDoors,
                     .shownIn = {camEnterRightDoors},
                     .answer = trainAnswer(secondRightRotCorrectDirections, secondRightRotCorrectSpeedLevels) +
                               " (gears 2 and 3 both between the others)",
                     .notes = {"t2level16Note1"}});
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
        truckleClue(player, "the chest room's door, beside the sixth pillar,", camBridgeCrossDoorChest, ChestWay, 0,
                    RotDir::UpRight);
        spin(player, right_C1, {0, 0.75f});
        spin(player, right_C2, {0.25f, 0.25f});
        spin(player, right_C3, {1, 0});
        toTheBridge(player);
        // Only the first pillar is a step from the bridge.
        player.expectOutOfReach(stepZoom4);
        acrossThePit(player, ChestWay);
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
        truckleClue(player, "the gate beyond the eighth pillar", camStep8, GateWay, 2, RotDir::DownLeft);
        spin(player, right_C1, {0, 0.5f});
        spin(player, right_C2, {-1, -1});
        spin(player, right_C3, {0.75f, 0});
        toTheBridge(player);
        acrossThePit(player, GateWay);
        player.waitUntil([] { return bridgeCrossDoorGateZoom->usable && isAtEnd(portalDoor); }, "the gate is open");
        player.tap(bridgeCrossDoorGateZoom);
        player.use(Items::PortalKey, portalKeyHit);

        // The stele by the portal: the left gear to the left, the right one to the right and no faster. Spun as hard,
        // the right one would come out faster or slower by a hair, as the finger happens to land.
        player.aside();
        player.clue({.question = "The portal key has two gears of its own, which keep the speed and way that a flick "
                                 "gives them. How must they turn to open the lid by the stele?",
                     .puzzle = camBridgeCrossDoorGate,
                     .shownIn = {camBridgeCrossDoorGate},
                     .answer = trainAnswer(secretCorrectDirections, secretCorrectSpeedLevels) +
                               " (or both as fast as each other)",
                     .notes = {"t2level16Note3"}});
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
