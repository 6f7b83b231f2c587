#include "levels/episode2/26/Level26.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough26 : Level26 {
    /// Works a bank as someone who watches its gauges: every slider that has sunk below its window gets a press, until
    /// all of them stand in their windows together and the door moves.
    /// The presses race the gauges' fall, which goes on while a restarted game shows its view again: they are one
    /// gesture.
    static void pump(Player& player, const ElementList& buttons, const ElementList& sliders,
                     std::span<const float> mins, const Element* door) {
        player.asOneGesture("work the bank's pumps", [&] {
            for (int round = 0; round < 200 && !wasStamped(door); ++round) {
                for (std::size_t i = 0; i < buttons.size() && !wasStamped(door); ++i)
                    if (sliders[i]->current < mins[i]) player.tap(buttons[i]);
                player.wait(0.1f);
            }
        });
        player.waitUntil([door] { return wasStamped(door); }, "the bank's door moves");
        player.settle();
    }

    /// Holds a piece that stands on the board and carries it over the board to another stone.
    static void carry(Player& player, const Element* piece, const Element* to) {
        player.press(piece);
        player.moveTo(to->gameObject->position());
        player.release();
        player.settle();
    }

    /// A stone of a board by its row and column, for the answer of a clue.
    static std::string stone(const Element* at, const ElementList& board) {
        const int k = int(std::find(board.begin(), board.end(), at) - board.begin());
        return "row " + std::to_string(k / BoardSide + 1) + ", column " + std::to_string(k % BoardSide + 1);
    }
    static constexpr std::string_view PieceRule = " The cube raises the square of stones round it, a cylinder the "
                                                  "diamond of stones round it.";

    /// Each slider's window, from the left, as shares of its gauge, for the answer of a clue.
    static std::string windows(std::span<const float> mins, std::span<const float> maxes) {
        std::string words;
        for (std::size_t i = 0; i < mins.size(); ++i)
            words += (words.empty() ? "" : "\n") + std::to_string(int(std::lround(mins[i] * 100))) + "% to " +
                     std::to_string(int(std::lround(maxes[i] * 100))) + "% of its height";
        return words;
    }
    static constexpr std::string_view PumpQuestion =
        "Each button pumps its slider up a little, and the sliders sink again. The door opens while every slider stands "
        "within the marks on its gauge at once. Between which heights must each slider stand, from the left, as a share "
        "of its gauge from the bottom?";

    /// The floor's symbols in the order of pressing, by the names of their signs.
    static std::string floorOrder() {
        // The floor's symbol n wears sign n + 3, and so does the lamp that asks for it.
        constexpr std::string_view signs[] = {"",     "",        "",          "",     "plus", "crescent",
                                              "ring", "diamond", "hourglass", "drop", "bolt", "heart"};
        std::string words;
        for (int symbol : SymbolOrder) words += (words.empty() ? "" : ", ") + std::string(signs[symbol + 3]);
        return words;
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::LeftPumpPuzzle);
        player.tap(doorLeftZoom);
        player.clue({.question = PumpQuestion,
                     .puzzle = camDoorLeft,
                     .shownIn = {camDoorLeft},
                     .answer = windows(slidersACorrectMins, slidersACorrectMaxes)});
        pump(player, pumpButtonAList, pumpSliderAList, slidersACorrectMins, doorLeft);

        player.quest(Quest::GetCylinder);
        player.tap(doorLeftInsideZoom, doorLeftInsideItemZoom, item_buttonCyl);

        // The carving in the chamber shows the figure that the front door wants.
        player.aside();
        player.back();
        player.inspect(hintLeftZoom);
        player.tap(noteRock, note2);

        player.quest(Quest::RightPumpPuzzle);
        player.backTo(camMain);
        player.tap(doorRightZoom);
        player.clue({.question = PumpQuestion,
                     .puzzle = camDoorRight,
                     .shownIn = {camDoorRight},
                     .answer = windows(slidersBCorrectMins, slidersBCorrectMaxes)});
        pump(player, pumpButtonBList, pumpSliderBList, slidersBCorrectMins, doorRight);

        player.quest(Quest::GetCube);
        player.tap(doorRightInsideZoom, item_buttonCube);

        player.quest(Quest::OpenTempleDoor);
        player.backTo(camMain);
        player.tap(frontDoorZoom);
        player.clue({.question = std::string("On which stones of the front door's board, by row from the top and "
                                             "column from the left, must the cube and the cylinder stand so that the "
                                             "stones they raise make the figure carved in the left chamber?") +
                                 std::string(PieceRule),
                     .puzzle = camFrontDoor,
                     .shownIn = {camLeftHint},
                     .answer = "cube on " + stone(gList[16], gList) + ", cylinder on " + stone(gList[32], gList)});
        player.use(Items::Cube, gList[16]);
        player.use(Items::Cylinder, gList[32]);
        player.waitUntil([] { return isAtEnd(frontDoor); }, "the front door has sunk");
        player.settle();

        player.quest(Quest::OpenTempleDoor2);
        player.tap(templeEnterZoom, templeMiddleZoom);
        player.inspect(insideHintRight);
        player.tap(templeRightPuzzleA2Zoom);
        player.clue({.question = std::string("On which stones of the inner board, by row from the top and column "
                                             "from the left, must the cube and the cylinder stand so that the stones "
                                             "they raise make the left figure on the wall?") +
                                 std::string(PieceRule),
                     .puzzle = camTempleRightPuzzleA2,
                     .shownIn = {camInsideHintRight},
                     .answer = "cube on " + stone(bList[24], bList) + ", cylinder on " + stone(bList[31], bList)});
        player.use(Items::Cube, bList[24]);
        player.use(Items::Cylinder, bList[31]);
        player.waitUntil([] { return templeLaddersZoom->usable; }, "the round door rolls aside");
        player.settle();

        player.quest(Quest::GetCylinder2);
        player.back();
        player.tap(templeLaddersZoom, fakeMesh);

        // The casket's lid wears two figures of the two cylinders alone; the second is one cylinder away.
        player.aside();
        player.backTo(camTempleMiddle);
        player.inspect(insideHintLeft);
        player.clue({.question = "The casket's lid shows two figures. The cylinder stands on " +
                                 stone(bList[31], bList) +
                                 std::string(" of the inner board. Take the cube off the board: on which "
                                             "stone, by row from the top and column from the left, must a second "
                                             "cylinder stand so that the raised stones make the lid's second "
                                             "figure?") +
                                 std::string(PieceRule),
                     .puzzle = camTempleRightPuzzleA2,
                     .shownIn = {camInsideHintLeft},
                     .answer = "the second cylinder on " + stone(bList[17], bList)});
        player.tap(templeRightPuzzleA2Zoom, item_buttonCube);
        player.use(Items::Cylinder2, bList[17]);
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the casket is open");
        player.settle();
        player.back();
        player.tap(insideHintLeft, note3);

        player.quest(Quest::TurnOnLight);
        player.back();
        player.tap(templeRightPuzzleA2Zoom);
        player.clue({.question = std::string("On which stones of the inner board, by row from the top and column "
                                             "from the left, must the cube and the two cylinders stand so that the "
                                             "stones they raise make the right figure on the wall?") +
                                 std::string(PieceRule),
                     .puzzle = camTempleRightPuzzleA2,
                     .shownIn = {camInsideHintRight},
                     .answer = "cube on " + stone(bList[24], bList) + ", cylinders on " + stone(bList[8], bList) +
                               " and " + stone(bList[40], bList)});
        carry(player, item_buttonCyl2, bList[8]);
        carry(player, item_buttonCyl, bList[40]);
        player.use(Items::Cube, bList[24]);
        player.waitUntil([] { return rotateEnabled; }, "the ring wakes");
        player.settle();

        // Each lamp that the ring lights shows the symbol in the floor that turns it on to the next.
        // Each symbol is turned to and pressed after a moment, so that the hint shows it well inside the picture and
        // the finger coming to it, the first as much as the others, which the hall's view left at its edge.
        player.quest(Quest::GetPortalKey);
        player.back();
        // The sheet shows one moment: the ring turns on only once its lamp's symbol is pressed, so the question asks
        // for what the player reads off the ring each time, not for the order that the ring goes on to show.
        player.clue(
            {.question =
                 "The ring over the pedestal points its arm at one of the lamps round the hall, which "
                 "glows, and the ring turns to another lamp whenever the right symbol has been "
                 "pressed, until the lid over the key lifts. Eight symbols lie in the floor round the pedestal. "
                 "Which of them must be pressed each time?",
             .puzzle = camTempleMiddle,
             .shownIn = {camTempleMiddle},
             .answer = "The symbol on the lamp that glows where the arm points, each time the ring has moved "
                       "on to the next; here that makes " +
                       floorOrder()});
        for (std::size_t i = 0; i < buttonSequence.size(); ++i) {
            player.waitUntil([i] { return lightAnimList[i]->visible; }, "the ring lights the next lamp");
            player.lookAt(buttonSequence[i]->gameObject->position());
            player.wait(1);
            player.tap(buttonSequence[i]);
        }
        player.waitUntil([] { return item_portalKey->usable; }, "the key's lid lifts");
        player.settle();
        player.tap(item_portalKey);

        player.quest(Quest::OpenPortalDoor);
        player.tap(templeLaddersZoom);
        player.clue({.question = PumpQuestion,
                     .puzzle = camTempleLadders,
                     .shownIn = {camTempleLadders},
                     .answer = windows(slidersCCorrectMins, slidersCCorrectMaxes)});
        pump(player, pumpButtonCList, pumpSliderCList, slidersCCorrectMins, doorFinal);

        player.quest(Quest::UsePortalKey);
        player.tap(templeUpEnterZoom);
        player.use(Items::Key, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<26>(Player& player) {
    Walkthrough26::play(player);
}

} // namespace tolvane
