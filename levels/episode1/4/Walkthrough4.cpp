/*
 * Plays the fourth level from start to end by driving a Player through its taps, drags, aims and
 * item uses, quest by quest. The order of the calls is the order in which the level has to yield,
 * and waitUntil holds the script wherever a mechanism must finish moving before the next step can
 * work. The expectOutOfReach calls check on the way that later goals cannot be had early. Detours
 * to the notes are set apart from the quests with aside.
 */
#include "levels/episode1/4/Level4.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough4 : Level4 {
    // The position is read once, at the call, so an aim goes to where the target stood at that
    // moment and does not follow it.
    static Vec3 where(const Element* element) { return element->gameObject->position(); }

    /// The levers' stops from the left, as the box's front draws them.
    static std::string leverWords() {
        std::string words;
        // Any stop other than 0 reads as down, so stops of 0, 1, 0 would give "up, down, up". The
        // test for an empty string keeps a comma from the front.
        for (const float stop : leverAnswer) words += std::string(words.empty() ? "" : ", ") + (stop ? "down" : "up");
        return words;
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.expectOutOfReach(note3);

        player.quest(Quest::TakeScrew2);
        player.tap(leftZoom);
        player.expectOutOfReach(item_puzzlePieceOne);
        player.expectOutOfReach(leversZoom);
        player.tap(item_puzzlePieceTwo);

        player.quest(Quest::OpenBridge);
        player.back();
        player.tap(smallBallSelectZoom);
        player.aim(where(smallTarget), smallBallLaser);
        player.waitUntil([] { return isAtEnd(bridgeLevers); }, "the stair to the levers stands");
        player.back();

        player.quest(Quest::TakeScrew1);
        player.tap(leftZoom, leversZoom, item_puzzlePieceOne);

        player.quest(Quest::SolveLevers);
        player.expectOutOfReach(leverOne);
        player.slide(leversCover, 0.6f);
        player.waitUntil([] { return isAtEnd(leversCover); }, "the cover is down");
        player.clue({.question = "How must the five levers stand to open the box? Say for each, from the left, up or "
                                 "down.",
                     .puzzle = camLevers,
                     .shownIn = {camLeft, camBox},
                     .answer = leverWords()});
        // Levers and answers are paired by index. A lever whose answer is 0 gets no drag, so the
        // loop counts on it still standing at that stop.
        for (std::size_t i = 0; i < levers.size(); ++i)
            if (leverAnswer[i] != 0) player.slide(levers[i], leverAnswer[i]);
        player.waitUntil([] { return isAtEnd(box); }, "the box is open");
        player.settle();
        player.back();
        player.tap(boxZoom, item_puzzlePieceThree);

        player.quest(Quest::OpenUpBridge);
        player.backTo(camMain);
        player.tap(bigBallSelectZoom);
        player.aim(where(bigTarget), bigBallLaser);
        player.waitUntil([] { return isAtEnd(bridge); }, "the bridge is out");
        player.back();

        player.quest(Quest::TakeScrew4);
        player.tap(leftZoom, stairsZoom, ladders);
        player.pauseQuest();

        player.aside();
        player.tap(note2);

        // The quest paused before the note is named again here, so that the remaining steps count
        // towards it and not towards the detour.
        player.quest(Quest::TakeScrew4);
        player.tap(overBridgeZoom, item_puzzlePieceFour);

        player.quest(Quest::TakeKey);
        player.tap(puzzleZoom);
        player.expectOutOfReach(item_chestKeyWall);
        for (std::size_t i = 0; i < puzzlePlacements.size(); ++i) player.use(pieceItems[i], puzzlePlacements[i]);
        player.waitUntil([] { return isAtEnd(movingWall); }, "the wall is open");
        player.settle();

        player.quest(Quest::GetKey);
        player.tap(item_chestKeyWall);

        player.quest(Quest::PlaceKey);
        player.back();
        player.tap(chestZoom);
        player.use(Items::Key, placeKey);

        // The beam leaves bigTarget in this call and is put back before it returns, because the
        // way to the portal below leads over the bridge once more.
        catchTheNote(player);
        player.tap(leftZoom, stairsZoom, ladders, overBridgeZoom, chestZoom, portal);
    }

    /// While the big beam lies on its target the receiver stands high; the beam then has a few seconds to find its
    /// eye before the mast has sunk out of reach, and goes back to hold the bridge out.
    static void catchTheNote(Player& player) {
        player.aside();
        player.expectOutOfReach(note3);
        player.backTo(camMain);
        player.tap(bigBallSelectZoom);
        player.waitUntil([] { return isAtEnd(empNoteReciver, 0.01f); }, "the receiver stands high");
        player.aim(where(noteMiddle), bigBallLaser);
        player.waitUntil([] { return isAtEnd(flap); }, "the flap is open");
        player.settle();
        player.aim(where(bigTarget), bigBallLaser);
        player.waitUntil([] { return isAtEnd(bridge); }, "the bridge is out again");
        player.back();
        player.tap(note3);
    }
};

} // namespace

template <>
void walkThrough<4>(Player& player) {
    Walkthrough4::play(player);
}

} // namespace tolvane
