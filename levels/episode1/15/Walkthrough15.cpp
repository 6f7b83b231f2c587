#include "engine/scene/Time.h"
#include "levels/episode1/15/Level15.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace tolvane {
namespace {

struct Walkthrough15 : Level15 {
    /// Holds the key for each press of the figure that its drum shows: a short tap, or a hold past the long mark.
    static void signal(Player& player, const Element* key, std::span<const Press> figure) {
        for (Press press : figure) {
            player.press(key);
            if (press == Press::Long) player.wait(0.7f);
            player.release();
            player.wait(0.2f);
        }
    }

    /// Lays the pie of this number on the place or pan.
    static void lay(Player& player, int pie, const Element* place) { player.use(Items(pie), place); }

    /// Pies of different weights for each pan of the board, so that both sides of the balance weigh the same.
    static std::array<int, 4> balanceFor(int board) {
        const int first = boardPans[std::size_t(board)][0], count = boardPans[std::size_t(board)][1];
        std::array<int, 4> pies{};
        const auto weighs = [&](const std::array<int, 2>& side) {
            int sum = 0;
            for (int pan : side)
                if (pan >= 0) sum += pies[std::size_t(pan - first)];
            return sum;
        };
        const std::function<bool(int)> fill = [&](int at) {
            if (at == count) return weighs(boards[std::size_t(board)].left) == weighs(boards[std::size_t(board)].right);
            for (int pie = 1; pie <= PieCount; ++pie) {
                if (std::find(pies.begin(), pies.begin() + at, pie) != pies.begin() + at) continue;
                pies[std::size_t(at)] = pie;
                if (fill(at + 1)) return true;
            }
            return false;
        };
        fill(0);
        return pies;
    }

    static void weighOut(Player& player, int board) {
        const auto [first, count] = boardPans[std::size_t(board)];
        const std::array<int, 4> pies = balanceFor(board);
        for (int k = 0; k < count; ++k) lay(player, pies[std::size_t(k)], ssList[std::size_t(first + k)]);
    }

    /// Takes every pie back from the board's pans.
    static void clearBoard(Player& player, int board) {
        const auto [first, count] = boardPans[std::size_t(board)];
        for (int k = 0; k < count; ++k) player.tap(ssList[std::size_t(first + k)]);
    }

    /// Swings the lamps of the pattern one after the other, each let go a whole number of half swings after the
    /// first, so that they swing out together; the last is held out until the key doors move.
    static void swingTogether(Player& player) {
        std::vector<std::size_t> lamps;
        for (std::size_t i = 0; i < lightPattern.size(); ++i)
            if (lightPattern[i] == 1) lamps.push_back(i);
        float first = -1;
        for (std::size_t n = 0; n < lamps.size(); ++n) {
            const Element* lamp = bList[lamps[n]];
            // A long drag aside, so that the hint's film shows each lamp pulled out and not tapped. The first is
            // pulled slowly, as its swing is counted from its release; the rest quickly enough that the first still
            // swings wide when the last is pulled.
            player.press(lamp);
            player.moveBy({-1.6f, 0}, n == 0 ? 1.2f : 4.0f);
            if (n + 1 == lamps.size()) {
                player.waitUntil([] { return wasStamped(keyDoorR); }, "the key doors move", 3);
                player.release();
                return;
            }
            if (first >= 0) {
                const float half = SwingPeriod / 2;
                const float due = first + half * std::ceil((Time::now() - first) / half + 0.05f);
                player.waitUntil([due] { return Time::now() >= due; }, "the lamp is in step with the first");
            }
            player.release();
            if (first < 0) first = Time::now();
        }
    }

    /// A lamp's song, oldest press first: a round for a short hold, a bar for a long one.
    static std::string songAnswer(std::span<const Press> figure) {
        std::string answer;
        for (const Press press : figure)
            answer += std::string(answer.empty() ? "" : ", ") + (press == Press::Long ? "bar (long)" : "round (short)");
        return answer;
    }

    static void songClue(Player& player, Element* view, std::span<const Press> figure, std::string_view where) {
        const std::string question =
            "The lamp's key listens for a song: a short hold for a round, a long one for a bar. What song must be "
            "played on the key of the lamp " +
            std::string(where) + "?";
        player.clue({.question = question,
                     .puzzle = view,
                     .shownIn = {view},
                     .answer = songAnswer(figure),
                     .notes = {"t1level15Note1"}});
    }

    /// The signs on the table's rim, a place each, in the order of `cList`, as the scene draws them.
    static constexpr std::array<std::string_view, PieCount> placeSigns{"star", "triangle", "ring", "diamond", "square"};

    /// Which pie lies on each place of the table, the places named by their signs and the pies by their dots.
    static std::string tableAnswer(std::span<const int> order) {
        std::string answer;
        for (std::size_t place = 0; place < order.size(); ++place)
            answer += std::string(place ? ", " : "") + "the " + std::string(placeSigns[place]) + " the pie of " +
                      std::to_string(order[place] + 1) + (order[place] ? " dots" : " dot");
        return answer;
    }

    static void play(Player& player) {
        player.aside();
        player.expectOutOfReach(item_pie5);
        player.expectOutOfReach(item_chestKeyPickup);
        for (const Element* guarded : {item_pie1, item_pie2, item_pie3, note3}) player.expectOutOfReach(guarded);
        player.tap(note1);

        player.quest(Quest::GetPie4);
        player.tap(item_pie4);

        player.quest(Quest::SolveSimon1);
        player.tap(left);
        songClue(player, camDeviceA, signals1Keys, "on the left");
        signal(player, button1, signals1Keys);
        player.waitUntil([] { return isAtEnd(blockerB); }, "the first slab has slid aside");
        player.settle();

        player.aside();
        player.tap(noteRock);
        player.waitUntil([] { return isAtEnd(noteRock); }, "the rock has rolled off");
        player.tap(note2);
        player.back();

        player.quest(Quest::GetPie3);
        player.tap(right, item_pie3);

        player.quest(Quest::SolveSimon2);
        songClue(player, camDeviceB, signals2Keys, "on the right");
        signal(player, button2, signals2Keys);
        player.waitUntil([] { return isAtEnd(blockerC); }, "the second bar has sunk");
        player.settle();
        player.back();

        player.quest(Quest::GetPie1);
        player.tap(backRight, item_pie1);

        player.quest(Quest::SolveSimon3);
        songClue(player, camDeviceC, signals3Keys, "at the back on the right");
        signal(player, button3, signals3Keys);
        player.waitUntil([] { return isAtEnd(blockerD); }, "the third bar has sunk");
        player.settle();
        player.back();

        player.quest(Quest::GetPie2);
        player.tap(backLeft, item_pie2);

        player.quest(Quest::SolveSimon4);
        songClue(player, camDeviceD, signals4Keys, "on the crane's tower");
        signal(player, button4, signals4Keys);
        player.waitUntil([] { return isAtEnd(blockerE); }, "the case's lid has lifted");
        player.settle();
        player.back();

        player.quest(Quest::GetPie5);
        player.tap(front, table, item_pie5);

        player.quest(Quest::OpenClosed);
        player.clue({.question = "Five pies of stone, each with its weight in dots, are laid on the five places of the "
                                 "round table, each place marked by a sign on its rim. Which pie goes on which place "
                                 "to open the gate? Name each place by its sign.",
                     .puzzle = camTablePuzzle,
                     .shownIn = {camFront},
                     .answer = "on each place the pie with as many dots as the frieze over the gate gives that place's "
                               "sign; " +
                               tableAnswer(correctPlaced),
                     .notes = {"t1level15Note2"}});
        for (std::size_t place = 0; place < cList.size(); ++place) lay(player, correctPlaced[place] + 1, cList[place]);
        player.waitUntil([] { return isAtEnd(closed2); }, "the gate is open");
        player.settle();

        // The pillar by the second lamp shows another order: laid so, the table opens the pillar's flap.
        player.aside();
        player.clue({.question = "Which pie goes on which place of the round table to open the flap over the third "
                                 "page? Name each place by the sign on the table's rim.",
                     .puzzle = camTablePuzzle,
                     .shownIn = {camDeviceB},
                     .answer = "as the lectern by the second lamp orders them: " + tableAnswer(correctPlacedSecret),
                     .notes = {"t1level15Note3"}});
        for (std::size_t place = 0; place < cList.size(); ++place) {
            const int wanted = correctPlacedSecret[place];
            if (placed[place] == wanted) continue;
            // A pie still on the table is taken back first; laying it on a taken place brings that place's pie back.
            if (const auto at = std::ranges::find(placed, wanted); at != placed.end())
                player.tap(cList[std::size_t(at - placed.begin())]);
            lay(player, wanted + 1, cList[place]);
        }
        player.waitUntil([] { return isAtEnd(flap); }, "the pillar's flap is open");
        player.settle();
        player.back(2);
        player.tap(right, note3);
        player.back();

        player.quest(Quest::SolveBoard1);
        player.tap(front, table);
        for (const Element* place : cList) player.tap(place);
        player.back();
        player.tap(down1, down2, board1);
        player.clue({.question =
                         "The balance marked 1 has pans on its left and its right. How must the pies be laid on its "
                         "pans to lift the hood further down the stair?",
                     .puzzle = camBoard1,
                     // The pies' weights, one to five dots, are those that the frieze over the gate gives.
                     .shownIn = {camFront},
                     .answer = "a pie on every pan, so that both sides weigh the same dots; the order does not matter",
                     .notes = {"t1level15Note2"}});
        weighOut(player, 0);
        player.waitUntil([] { return isAtEnd(lock1); }, "the second hood has lifted");
        player.settle();

        const Element* const landings[] = {down3, down4, down5, down6};
        const Element* const stands[] = {board2, board3, board4, board5};
        constexpr std::string_view solved[] = {Quest::SolveBoard2, Quest::SolveBoard3, Quest::SolveBoard4,
                                               Quest::SolveBoard5};
        const Element* const opens[] = {lock2, lock3, lock4, doorOne};
        for (int board = 1; board < 5; ++board) {
            player.quest(solved[board - 1]);
            clearBoard(player, board - 1);
            player.back();
            player.tap(landings[board - 1], stands[board - 1]);
            weighOut(player, board);
            const Element* opened = opens[board - 1];
            player.waitUntil([opened] { return isAtEnd(opened); }, "the next hood has lifted");
            player.settle();
        }

        player.quest(Quest::SolveLight);
        player.back();
        player.tap(down7, laserPuzzle);
        player.clue({.question = "Nine lamps hang on short arms. Which of them must swing together, and which rest, to "
                                 "open the key's doors? Give the nine from the left, X for swinging and . for resting.",
                     .puzzle = camLaserPuzzle,
                     .shownIn = {camChest},
                     .answer = gridAnswer(lightPattern, 9),
                     .notes = {"t1level15Note3"}});
        // The lamps swing on the program's clock, so they hang still after a restart: the swings are one gesture.
        player.asOneGesture("swing the lamps together", [&] { swingTogether(player); });
        player.waitUntil([] { return isAtEnd(keyDoorR); }, "the key doors are open");
        player.settle();

        player.quest(Quest::GetKey);
        player.back();
        player.tap(chestZoom, item_chestKeyPickup);

        player.quest(Quest::UseKey);
        player.back();
        player.tap(down8);
        player.use(Items::Key, placeKey);

        player.finish();
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<15>(Player& player) {
    Walkthrough15::play(player);
}

} // namespace tolvane
