#include "levels/episode2/22/Level22.h"
#include "tools/player/Player.h"

#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough22 : Level22 {
    /// Turns a plate's handle the short way round until the plate stands at the value. A handle turns its plate as it
    /// turns itself, against the clock as it rises.
    static void turnPlate(Player& player, const Element* handle, const Element* plate, float value) {
        float change = value - plate->commited;
        change -= std::round(change);
        player.circle(handle, -change);
    }
    /// Where the notch of each plate of a wall must rest, from the left, as a clock's hand. A plate turns against the
    /// clock as its value rises, from its notch at the top.
    static std::string notches(std::span<const float> answer) {
        std::string words = "from the left:";
        for (std::size_t k = 0; k < answer.size(); ++k) {
            const int hour = (12 - int(std::lround(answer[k] * 12))) % 12;
            words += (k == 0 ? " " : ", ") + std::to_string(hour == 0 ? 12 : hour) + " o'clock";
        }
        return words;
    }
    static constexpr std::string_view PlateQuestion =
        "Each plate of this wall has a notch, and a handle under it. Where must each plate's notch rest, as a clock's "
        "hand?";
    /// Where the two sliders of each track of the column must meet, from the top track down, for the answer of a clue.
    /// A slider on the left stands at its value of the way along its track; the top pair may meet anywhere.
    static std::string meetings(std::span<const float> answer) {
        std::string words;
        for (std::size_t p = 0; p < answer.size() / 2; ++p) {
            const float at = answer[p];
            words += p == 0 ? "" : "\n";
            words += "track " + std::to_string(p + 1) + ": ";
            if (at < 0)
                words += "anywhere, so long as the two meet (halfway will do)";
            else if (at < 0.1f)
                words += "at the left end";
            else if (at > 0.9f)
                words += "at the right end";
            else
                words += "about " + std::to_string(int(std::lround(at * 10))) + " tenths of the way from the left";
        }
        return words;
    }
    static constexpr std::string_view ColumnQuestion =
        "The column has six tracks, each with a slider coming in from either end that pushes the other back. Where "
        "must the two sliders of each track meet, from the top track down";
    /// How far a turning part stands from the value, either way round.
    static float offBy(const Element* part, float value) {
        const float change = value - part->commited;
        return std::abs(change - std::round(change));
    }
    /// Sets a wall of plates from its first plate to its last: each handle also turns the plates after its own.
    static void setWall(Player& player, const ElementList& handles, const ElementList& plates,
                        std::span<const float> answer) {
        for (std::size_t k = 0; k < handles.size(); ++k) turnPlate(player, handles[k], plates[k], answer[k]);
    }
    /// Pushes a bolt home and waits for it to do its work.
    static void pushHome(Player& player, const Element* bolt) {
        player.slide(bolt, 1);
        player.waitUntil([bolt] { return bolt->commited == 1; }, "the bolt is home");
        player.settle();
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveLeftTemplePuzzle1);
        player.tap(startleftZoom, leftTempleBottomDoorOutsideZoom, leftTempleGoInsideZoom);
        player.tap(leftTempleInsidePuzzleOneZoom);
        player.clue({.question = "Where must the hand of each of the three dials point, as a clock's hand?",
                     .puzzle = camLeftTempleInsideFisrtPuzzle,
                     .shownIn = {camLeftTempleInsideFisrtPuzzle},
                     .answer = "all three at 12 o'clock, straight up",
                     .notes = {"t2level14Note1"}});
        // Every dial's picture shows its hand at the top.
        for (const Element* dial : leftTemplePuzzle1PieceList) player.turn(dial, dial->commited > 0.5f ? 1 : 0);
        player.waitUntil([] { return wasStamped(leftCover); }, "the wheel's bolt has risen");
        player.settle();
        player.back();
        player.tap(leftTempleInsideWaterWheelZoom);
        pushHome(player, leftButton);

        player.aside();
        player.back();
        player.tap(note2);

        player.quest(Quest::SolveLeftTemplePuzzle2);
        player.tap(leftTempleInsidePuzzleTwoZoom);
        player.clue({.question = PlateQuestion,
                     .puzzle = camLeftTempleInsideBackRoom,
                     .shownIn = {camLeftTempleInsideBackRoom},
                     .answer = notches(spinPuzzle1Correct),
                     .notes = {"t2level14Note2"}});
        setWall(player, leftTemplePuzzle2RotatorPartList, leftTemplePuzzle2PartList, spinPuzzle1Correct);
        player.waitUntil([] { return wasStamped(leftFrontCover); }, "the back room's bolt has risen");
        player.settle();
        pushHome(player, frontLeftButton);

        player.quest(Quest::SolveRightTemplePuzzle1);
        player.backTo(camMain);
        player.tap(startrightZoom, rightTempleBottomDoorOutsideZoom);
        player.waitUntil([] { return rightTempleBottomDoor->commited == 1; }, "the right temple's door is down");
        player.tap(rightTempleBottomDoorGoInsideZoom, rightTempleBottomPuzzleOneZoom);
        player.clue({.question = PlateQuestion,
                     .puzzle = camRightTempleDownstairsPuzzle1,
                     .shownIn = {camRightTempleDownstairsPuzzle1},
                     .answer = notches(spinPuzzle2Correct),
                     .notes = {"t2level14Note2"}});
        setWall(player, rightTemplePuzzle1RotatorPartList, rightTemplePuzzle1PartList, spinPuzzle2Correct);
        player.waitUntil([] { return wasStamped(rightCover); }, "the key's bolt has risen");
        player.settle();
        pushHome(player, rightButton);

        player.quest(Quest::GetKeyForUpstairsRightTemple);
        player.backTo(camMain);
        player.tap(startleftZoom, leftTempleBottomDoorOutsideZoom, leftTempleGoInsideZoom);
        player.tap(leftTempleInsideBoxKeyZoom, key1);

        player.quest(Quest::UseKeyForUpstairsRightTemple);
        player.backTo(camMain);
        player.tap(startrightZoom, rightTempleOutsideStairsZoom);
        player.use(Items::Key1, rightTempleTopDoorKeyPlacePosition);
        player.waitUntil([] { return rightTempleOutsideTopDoorZoom->usable; }, "the upper door is open");
        player.settle();

        player.quest(Quest::SolveUpstairsRightTemplePuzzle);
        player.tap(rightTempleOutsideTopDoorZoom, topTempleColumnZoom);
        player.clue({.question = PlateQuestion,
                     .puzzle = camRightTempleUpstairsMiddle,
                     .shownIn = {camRightTempleUpstairsMiddle},
                     .answer = notches(spinPuzzle3Correct),
                     .notes = {"t2level14Note2"}});
        setWall(player, rightTempleTopPuzzleRotatorList, rightTempleTopPuzzlePartList, spinPuzzle3Correct);
        player.waitUntil([] { return wasStamped(rightTempleUpstairsWaterfallDoor); }, "the lever's room is open");
        player.settle();

        player.quest(Quest::PullLever);
        player.tap(rightUpHelpZoom);
        player.slide(waterfallStartLever, 0.66f);
        player.waitUntil([] { return wasStamped(waterfallStartLever); }, "the water falls");
        player.settle();

        // The figure by the column: each pair meets where its stone is, the top pair anywhere.
        player.quest(Quest::SolveWatermillPuzzle);
        player.backTo(camRightOutsideCrossing);
        player.clue({.question = std::string(ColumnQuestion) + " to give up the portal's key?",
                     .puzzle = camWaterWheelPuzzle,
                     .shownIn = {camWaterWheelPuzzle},
                     .answer = meetings(waterWheelPuzzleCorrect),
                     .notes = {"t2level14Note3"}});
        player.tap(waterWheelPuzzleColumnZoom);
        player.slide(waterWheelPuzzle1, 0.5f);
        player.slide(waterWheelPuzzle9, 0.43f);
        player.slide(waterWheelPuzzle10, 1);
        player.slide(waterWheelPuzzle3, 1);
        player.slide(waterWheelPuzzle4, 0.46f);
        player.slide(waterWheelPuzzle12, 0.465f);
        player.slide(waterWheelPuzzle13, 1);
        player.slide(waterWheelPuzzle6, 0.46f);
        player.slide(waterWheelPuzzle14, 0.465f);
        player.waitUntil([] { return wasStamped(portalKeyLid); }, "the key's lids have parted");
        player.settle();
        player.tap(item_portalKey);

        // The figure on the letter's lid: a slant, each pair meeting a step further along.
        player.aside();
        player.clue({.question = std::string(ColumnQuestion) + " to open the little lid at its foot?",
                     .puzzle = camWaterWheelPuzzle,
                     .shownIn = {camWaterWheelPuzzle},
                     .answer = meetings(waterWheelSecretCorrect),
                     .notes = {"t2level14Note3"}});
        player.slide(waterWheelPuzzle2, 0.76f);
        player.slide(waterWheelPuzzle3, 0.56f);
        player.slide(waterWheelPuzzle11, 0.37f);
        player.slide(waterWheelPuzzle4, 0.37f);
        player.slide(waterWheelPuzzle12, 0.56f);
        player.slide(waterWheelPuzzle5, 0.17f);
        player.slide(waterWheelPuzzle14, 1);
        player.waitUntil([] { return wasStamped(note3Lid); }, "the letter's lid is open");
        player.settle();
        player.tap(note3);

        // The picture by the chamber: every piece's notch at the top.
        player.quest(Quest::SolveRightTemplePuzzleRotating);
        player.back();
        player.tap(rightTempleBottomDoorOutsideZoom, rightTempleBottomDoorGoInsideZoom);
        player.tap(rightTempleBottomPuzzleRoomZoom, rightTempleBottomPuzzleRoomPuzzleZoom);
        player.clue({.question = "The turning chamber holds a board of six round pieces, each with a notch. Where must "
                                 "each piece's notch point?",
                     .puzzle = camRightTempleDownstairsPuzzleRoomRotating,
                     .shownIn = {camRightTempleDownstairsInsideMainRoom, camRightTempleDownstairsPuzzleRoomBorder},
                     .answer = "every notch at the top, towards the jade dot over its piece"});
        // The pieces drift round the view as the chamber turns, so a turn may fall short and is made good.
        for (const Element* piece : rightTemplePuzzleRoomPuzzleList)
            for (int tries = 0; tries < 4 && offBy(piece, 0) > 0.04f && piece->usable; ++tries)
                turnPlate(player, piece, piece, 0);
        player.waitUntil([] { return wasStamped(rightFrontCover); }, "the portal's bolt has risen");
        player.settle();
        player.back(2);
        player.tap(rightTempleBottomPuzzleRoomHintZoom);
        pushHome(player, rightFrontButton);

        player.quest(Quest::UsePortalKey);
        player.backTo(camMain);
        player.tap(startleftZoom, leftTempleOutsideStairsZoom, portalZoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<22>(Player& player) {
    Walkthrough22::play(player);
}

} // namespace tolvane
