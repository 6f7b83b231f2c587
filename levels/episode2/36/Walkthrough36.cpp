/*
 * Plays the level from its first view to the portal with a scripted player. The steps run in a
 * fixed order, and after a mechanism is worked the script waits until a lid, cover or wheel
 * reports its new state before it reaches for what that opens. The clue answers are built from the
 * same level constants that the moves then use, so a changed solution alters both together. The
 * template specialisation at the end is the entry that hands the player over.
 */
#include "levels/episode2/36/Level36.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from Level36 lets the script name the level's elements and solution tables without a
// prefix; it holds no state of its own.
struct Walkthrough36 : Level36 {
    static void setHandles(Player& player, const std::array<float, 3>& setting) {
        const Element* handles[] = {handleOne, handleTwo, handleThree};
        for (int k = 0; k < 3; ++k) {
            // The order of the handles must match the order of the shares in the setting, as only
            // the index ties them together.
            player.slide(handles[k], setting[std::size_t(k)]);
            player.settle();
        }
    }

    /// Each handle's stop as quarters of its travel down, from the left, for the answer of a clue.
    static std::string quarters(const std::array<float, 3>& setting) {
        std::string words;
        // Adding a half before the cut to int rounds to the nearest quarter: a share of 0.74 gives
        // 3.46 and so 3. This holds for shares from 0 up, since the cut goes towards zero.
        for (const float share : setting)
            words += (words.empty() ? "" : ", ") + std::to_string(int(share * 4 + 0.5f)) + " quarters";
        return words;
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        // The portal has to be closed off at the start; the same zoom is tapped in the last quest,
        // after the wheel has been turned.
        player.expectOutOfReach(portalZoom);

        player.quest(Quest::PullLever);
        player.tap(middleZoom, camRightCircleZoom);
        // Let go past its catch, the lever completes by itself.
        player.press(handle);
        player.moveBy({1, 0});
        player.release();
        player.waitUntil([] { return isAtEnd(empHint); }, "the block is out of the wall");

        player.aside();
        player.tap(note2);

        player.quest(Quest::GetScrew);
        player.tap(puzzlePieceOnePickup);

        player.quest(Quest::UnlockKey);
        player.back();
        player.tap(camLeftCircleZoom);
        player.expectOutOfReach(item_portalKey);
        player.clue(
            {.question = "How far down must each of the three handles stand to open the chest? Say for each, "
                         "from the left, how many quarters of its travel (0 for up, 4 for all the way down).",
             .puzzle = camLeftCircle,
             .shownIn = {camLeftCircle},
             .answer = quarters(correctHandlePositions) + "\n(or " + quarters(correctHandlePositionsAlt) + ")"});
        setHandles(player, {correctHandlePositions[0], correctHandlePositions[1], correctHandlePositions[2]});
        player.waitUntil([] { return isAtEnd(gateKeyLid); }, "the chest is open");

        player.quest(Quest::GetKey);
        player.tap(item_portalKey);

        // The sluices' other setting, carved on the niche's slab, opens it.
        player.aside();
        std::array<float, 3> secret{};
        // The secret setting is kept as hotspot indices, not as shares of travel, so each index is
        // looked up for the position that both the clue and the slides need. Only the first row is
        // played.
        for (std::size_t k = 0; k < secret.size(); ++k)
            secret[k] = handleHotspots[std::size_t(secretCorrect[0][k])].position;
        player.clue({.question = "How far down must each of the three handles stand to open the slab in the console's "
                                 "foot? Say for each, from the left, how many quarters of its travel (0 for up, 4 for "
                                 "all the way down).",
                     .puzzle = camLeftCircle,
                     .shownIn = {camLeftCircle},
                     .answer = quarters(secret) + "\n(or the same the other way round)"});
        setHandles(player, secret);
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the niche is open");
        player.settle();
        player.tap(note3);

        player.quest(Quest::OpenPuzzle);
        player.back();
        player.tap(camMiddleCircleZoom);
        player.expectOutOfReach(boardZoom);
        player.use(Items::PuzzlePieceOne, puzzlePieceOnePlacement);
        player.waitUntil([] { return isAtEnd(puzzleLid); }, "the mask's face has sunk");

        player.quest(Quest::SolvePuzzle);
        std::array<int, 25> pattern{};
        // The list names just the buttons that stay up, and the others keep the 0 that means
        // pressed. Each index must lie from 0 to 24, as the access is unchecked.
        for (int index : correctPuzzleIndexes) pattern[std::size_t(index)] = 1;
        player.clue({.question = "Which of the board's twenty-five buttons must stay up, with all the others pressed, "
                                 "to free the wheel? Draw the five rows, X for up and . for pressed.",
                     .puzzle = camBoard,
                     .shownIn = {camMiddleCircle},
                     .answer = gridAnswer(pattern, 5) + "\n(or its exact negative)"});
        player.tap(boardZoom);
        player.setButtons(gList, pattern);
        // The board's success shows in the wheel becoming usable, not in a part reaching its end,
        // so that flag is what to wait for.
        player.waitUntil([] { return leverWheel->usable; }, "the wheel is free");
        player.settle();

        player.quest(Quest::LowerWall);
        player.circle(leverWheel, 3.2f);
        player.waitUntil([] { return isAtEnd(empCircleCover); }, "the round stone has rolled aside");
        player.settle();

        player.quest(Quest::UseKey);
        player.back();
        player.tap(portalZoom);
        player.use(Items::Key, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<36>(Player& player) {
    Walkthrough36::play(player);
}

} // namespace tolvane
