/*
 * Plays level 8 through from its first notes to its portal, by taps, aims, used items and waits on
 * the level's own state. The steps follow what the level demands: two ring puzzles open two gates,
 * two sets of rings light the left and right lasers, pairs of receivers light the tall beams, and
 * the shelf key clears the way to the portal. The small helpers act and then wait until an element
 * shows the result, so that the next step does not meet a piece or beam still in motion.
 */
#include "levels/episode1/8/Level8.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

struct Walkthrough8 : Level8 {
    /// Taps the piece, a sixth of a turn at a time, until it rests where it is right.
    template <class Right>
    static void turnUntil(Player& player, Element* piece, Right right) {
        // The test comes before the tap, so a piece that already stands right is left alone. With
        // no right position at all, Stops + 1 taps go by before the run fails.
        for (int taps = 0; !right(piece); ++taps) {
            if (taps > Stops) player.fail("a piece never comes to stand right");
            player.tap(piece);
            // Without this wait the next test would read current in mid-turn and judge an angle at
            // which the piece does not stay.
            player.waitUntil([piece] { return piece->current == piece->target; }, "the piece rests");
        }
    }

    static bool atZero(const Element* piece) { return piece->current == 0; }

    static void aimAt(Player& player, Element* beam, const Element* receiver) {
        player.aim(receiver->gameObject->position(), beam);
        player.waitUntil([beam, receiver] { return beam->laserHit == receiver; }, "the beam is on the receiver");
    }

    // The first ring sets the mark: compared with itself it passes at once and is never tapped,
    // and the rest are turned to its angle. If it reads 2 and the others 2, 5 and 0, only the last
    // two are tapped, each until it reads 2 within 0.01.
    static void alignRings(Player& player, const ElementList& rings) {
        for (Element* ring : rings)
            turnUntil(player, ring, [&rings](const Element* piece) {
                return closeEnough(piece->current, rings.front()->current, 0.01f);
            });
    }

    /// The signs that the receivers and the tall beams carry, by their value.
    static std::string_view signName(int value) {
        // The array is a temporary, but its elements point to string literals, which live as long
        // as the program, so the returned view stays valid. value must lie between 0 and 4, as the
        // index is not checked; 3 gives "a triangle".
        return std::array{"", "two wavy lines", "a sun with rays", "a triangle", "an anchor"}[value];
    }

    /// For each dark tall beam, the pair of receivers that lights it, in the order in which the walkthrough lights
    /// them.
    static std::string pairsAnswer() {
        std::string answer;
        for (const int value : {First, Third, Fourth})
            answer += "the left beam on the round receiver and the right beam on the square receiver with " +
                      std::string(signName(value)) + "\n";
        return answer + "(the tall beam with " + std::string(signName(Second)) + " burns already)";
    }

    static constexpr std::string_view bedQuestion =
        "Each stone of the bed turns a sixth at a tap and carries a channel. How must the stones stand to open the "
        "gate?";

    static void play(Player& player) {
        player.aside();
        // All three are tapped later, once their way is open: the second ring's steps after the
        // first gate, the shelf key from the final ring, the chest key after the shelf is opened.
        player.expectOutOfReach(stepsSecondRingZoom);
        player.expectOutOfReach(item_chestKeyFloor);
        player.expectOutOfReach(item_shelfKey);
        player.tap(noteRock);
        player.tap(note2);

        player.quest(Quest::SolvePipes1);
        player.tap(firstRingPuzzleZoom);
        // note3 can be had only after the flap has opened, so the run comes back to this place for
        // it near the end.
        player.expectOutOfReach(note3);
        player.clue({.question = bedQuestion,
                     .puzzle = camFirstRingPuzzle,
                     .shownIn = {camFirstRingPuzzle},
                     .answer = "so that water runs from the spring to the runnel through the channel of every stone, "
                               "with no channel left dry",
                     .notes = {"t1level5Note1"}});
        for (Element* piece : firstRot) turnUntil(player, piece, atZero);
        player.waitUntil([] { return !r1l1->visible; }, "the first gate's beams are out");
        player.settle();
        player.back();

        player.quest(Quest::SolvePipes2);
        player.tap(stepsSecondRingZoom);
        player.pauseQuest();
        player.aside();
        player.tap(note1);
        player.quest(Quest::SolvePipes2);
        player.tap(secondRingPuzzleZoom);
        player.clue({.question = bedQuestion,
                     .puzzle = camSecondRingPuzzle,
                     .shownIn = {camSecondRingPuzzle},
                     .answer =
                         "so that water runs from the spring to the runnel through the channel of every one of "
                         "the twenty stones, with no channel left dry; the straight ones may lie either way round",
                     .notes = {"t1level5Note1"}});
        // The level's own test is used in place of atZero, since a straight stone is right in two
        // positions and atZero would accept just one of them.
        for (Element* piece : secondRot) turnUntil(player, piece, checkIfSecondRotElementInGoodPlace);
        player.waitUntil([] { return !r2l1->visible; }, "the second gate's beams are out");
        player.settle();
        player.back();

        player.quest(Quest::GetScrew);
        player.tap(finalRingZoom);
        player.tap(item_shelfKey);

        player.quest(Quest::LeftRotationLaser);
        player.tap(finalRingPuzzleLeftZoom);
        player.clue({.question = "Each of the lectern's four rings carries a bead and turns a sixth at a tap. How must "
                                 "they stand to light the ball's beam?",
                     .puzzle = camFinalRingPuzzleLeft,
                     .shownIn = {camFinalRingPuzzleLeft},
                     .answer = "all four alike, their beads in one line, as the four beads in a row under them",
                     .notes = {"t1level5Note3"}});
        alignRings(player, p1);
        player.settle();
        player.back();

        player.quest(Quest::RightRotationLaser);
        player.tap(finalRingPuzzleRightZoom);
        alignRings(player, p2);
        player.settle();
        player.back();

        // A pair of receivers that carry one sign lights the front laser of that sign.
        player.quest(Quest::LaserSnake);
        player.expectOutOfReach(portalCoverKeyhole);
        player.tap(leftBallZoom);
        // Asked from the ball, so that the court is seen as one comes into it: the four tall beams over the wall,
        // each mast with its sign, and the one that burns already.
        player.clue({.question =
                         "The left ball's beam can be laid on the round receivers of the great ring, the right "
                         "ball's on the square ones. Which receivers must the two beams light together to light "
                         "each of the tall beams that are still dark?",
                     .puzzle = camLeftBall,
                     .shownIn = {camFinalRing, camRightBall},
                     .answer = pairsAnswer(),
                     .notes = {"t1level5Note3"}});
        player.waitUntil([] { return smallBallLaserLeft->visible; }, "the left laser burns");
        // A sign's value is one more than its index in signs, hence the - 1 here and below.
        aimAt(player, smallBallLaserLeft, signs[First - 1].left);
        player.back();
        player.tap(rightBallZoom);
        player.waitUntil([] { return smallBallLaserRight->visible; }, "the right laser burns");
        aimAt(player, smallBallLaserRight, signs[First - 1].right);
        player.waitUntil([] { return laserFirst->visible; }, "the first front laser burns");
        player.settle();

        player.quest(Quest::LaserRocket);
        // The player still stands at the right ball, so its beam moves first. Until the left one
        // follows, the beams lie on the receivers of two different signs: right on Third, left
        // still on First.
        aimAt(player, smallBallLaserRight, signs[Third - 1].right);
        player.back();
        player.tap(leftBallZoom);
        aimAt(player, smallBallLaserLeft, signs[Third - 1].left);
        player.waitUntil([] { return laserThird->visible; }, "the third front laser burns");
        player.settle();

        player.quest(Quest::LaserHang);
        aimAt(player, smallBallLaserLeft, signs[Fourth - 1].left);
        player.back();
        player.tap(rightBallZoom);
        aimAt(player, smallBallLaserRight, signs[Fourth - 1].right);
        player.waitUntil([] { return laserFourth->visible; }, "the fourth front laser burns");
        player.settle();

        // As the lid by the hex bed shows: both lasers on the square stone of the rocket.
        player.aside();
        // The sign is found by address: noteReceiver has to return a reference to the right member
        // of an entry in signs itself. A copy would match nothing, and the dereference of the
        // find_if result relies on a match.
        player.clue(
            {.question = "Where must the two balls' beams lie to open the flap over the third page, by the hex "
                         "bed at the first gate?",
             .puzzle = camRightBall,
             .shownIn = {camFirstRingPuzzle, camFinalRing},
             .answer = "both on the square receiver with " +
                       std::string(signName(
                           std::ranges::find_if(signs, [](const Sign& sign) { return &sign.right == &noteReceiver(); })
                               ->value)),
             .notes = {"t1level5Note3"}});
        aimAt(player, smallBallLaserRight, noteReceiver());
        player.back();
        player.tap(leftBallZoom);
        aimAt(player, smallBallLaserLeft, noteReceiver());
        player.waitUntil([] { return wasStamped(flap); }, "the flap opens");
        player.settle();
        player.back();
        player.backTo(camMain);
        player.tap(firstRingPuzzleZoom, note3);
        player.back();

        player.quest(Quest::GetKey);
        player.tap(shelfZoom);
        player.use(Items::Shelfkey, shelfKeyhole);
        player.waitUntil([] { return isAtEnd(shelfCover); }, "the shelf is open");
        player.tap(item_chestKeyFloor);
        // Tapped again because the shelf key is needed twice: it went into shelfKeyhole above and
        // goes into portalCoverKeyhole below.
        player.tap(item_shelfKey);
        player.back();

        player.quest(Quest::PlaceKey);
        player.tap(stepsSecondRingZoom, finalRingZoom, diamondZoom);
        // portalZoom stays out of reach until portalCover has sunk, and that takes the shelf key
        // in a keyhole which itself has to rise first.
        player.expectOutOfReach(portalZoom);
        player.waitUntil([] { return isAtEnd(portalKeyPlacementCover); }, "the keyhole has risen");
        player.use(Items::Shelfkey, portalCoverKeyhole);
        player.waitUntil([] { return isAtEnd(portalCover); }, "the portal's cover has sunk");
        player.tap(portalZoom);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<8>(Player& player) {
    Walkthrough8::play(player);
}

} // namespace tolvane
