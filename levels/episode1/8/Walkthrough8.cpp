#include "levels/episode1/8/Level8.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

struct Walkthrough8 : Level8 {
    /// Taps the piece, a sixth of a turn at a time, until it rests where it is right.
    template <class Right>
    static void turnUntil(Player& player, Element* piece, Right right) {
        for (int taps = 0; !right(piece); ++taps) {
            if (taps > Stops) player.fail("a piece never comes to stand right");
            player.tap(piece);
            player.waitUntil([piece] { return piece->current == piece->target; }, "the piece rests");
        }
    }

    static bool atZero(const Element* piece) { return piece->current == 0; }

    static void aimAt(Player& player, Element* beam, const Element* receiver) {
        player.aim(receiver->gameObject->position(), beam);
        player.waitUntil([beam, receiver] { return beam->laserHit == receiver; }, "the beam is on the receiver");
    }

    static void alignRings(Player& player, const ElementList& rings) {
        for (Element* ring : rings)
            turnUntil(player, ring, [&rings](const Element* piece) {
                return closeEnough(piece->current, rings.front()->current, 0.01f);
            });
    }

    static void play(Player& player) {
        player.aside();
        player.expectOutOfReach(stepsSecondRingZoom);
        player.expectOutOfReach(item_chestKeyFloor);
        player.expectOutOfReach(item_shelfKey);
        player.tap(noteRock);
        player.tap(note2);

        player.quest(Quest::SolvePipes1);
        player.tap(firstRingPuzzleZoom);
        player.expectOutOfReach(note3);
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
        for (Element* piece : secondRot) turnUntil(player, piece, checkIfSecondRotElementInGoodPlace);
        player.waitUntil([] { return !r2l1->visible; }, "the second gate's beams are out");
        player.settle();
        player.back();

        player.quest(Quest::GetScrew);
        player.tap(finalRingZoom);
        player.tap(item_shelfKey);

        player.quest(Quest::LeftRotationLaser);
        player.tap(finalRingPuzzleLeftZoom);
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
        player.waitUntil([] { return smallBallLaserLeft->visible; }, "the left laser burns");
        aimAt(player, smallBallLaserLeft, signs[First - 1].left);
        player.back();
        player.tap(rightBallZoom);
        player.waitUntil([] { return smallBallLaserRight->visible; }, "the right laser burns");
        aimAt(player, smallBallLaserRight, signs[First - 1].right);
        player.waitUntil([] { return laserFirst->visible; }, "the first front laser burns");
        player.settle();

        player.quest(Quest::LaserRocket);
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
        player.tap(item_shelfKey);
        player.back();

        player.quest(Quest::PlaceKey);
        player.tap(stepsSecondRingZoom, finalRingZoom, diamondZoom);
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
