#include "levels/episode2/29/Level29.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough29 : Level29 {
    static bool onMark(const Element* ring) { return std::abs(ring->current - float(LeftRingMark) / 16) < 0.012f; }

    /// Slides the collar into a ring's window and leaves it there until that ring stands on the mark. The collar turns
    /// with its shaft, so it is taken as it turns; a drag of the finger to the left carries it up the shaft.
    static void drive(Player& player, float window, const Element* ring) {
        player.pressAtOnce(gearPuzzle);
        player.moveBy({-(window - gearPuzzle->current) / DialGain, 0});
        player.release();
        player.waitUntil([ring] { return onMark(ring) || wasStamped(leftTempleRiser); }, "the ring is on its mark");
    }

    /// Sends the lift to a stop from its panel, and waits until it stands there.
    static void sendLift(Player& player, const PanelMask& mask, int stop) {
        player.tap(liftPuzzleZoom);
        player.setButtons(blList, mask);
        player.waitUntil([stop] { return lift->current == LiftStops[std::size_t(stop)]; }, "the lift is at its stop",
                         10);
        player.settle();
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        // The two turning stones each carry a figure of the wheel.
        player.inspect(startLeftZoom);
        player.tap(startRightZoom);
        player.tap(noteRock);
        player.waitUntil([] { return isAtEnd(noteRock); }, "the stone is aside");
        player.tap(note2);
        player.back();
        player.expectOutOfReach(firstLogRZoom);

        player.quest(Quest::SolveRightPuzzle);
        player.tap(startUpZoom, tearPuzzleZoom);
        player.setButtons(bList, correctMask);
        player.waitUntil([] { return wasStamped(waterRight); }, "the right fall has started");
        player.settle();

        player.quest(Quest::MoveTrunksRight);
        player.back();
        player.tap(rightTempleZoom);
        player.waitUntil([] { return isAtEnd(waterRight); }, "the right channel is full");
        player.tap(firstLogRZoom);
        player.slide(logRight2, LogSetInLine);
        player.tap(secondLogRZoom);
        player.slide(logRight3, LogSetInLine);

        player.quest(Quest::GetHandle);
        player.tap(thirdLogRZoom, rightTempleinsideZoom);
        for (const Element* ring : rightTemplePuzzleList) player.turn(ring, 0);
        player.waitUntil([] { return wasStamped(rightTempleRiser) && isAtEnd(rightTempleRiser); }, "the handle is up");
        player.settle();
        player.tap(handleItem);

        player.quest(Quest::SolveLeftPuzzle);
        player.backTo(camMiddle);
        player.tap(tearPuzzleZoom);
        player.setButtons(bList, correctMaskLeft);
        player.waitUntil([] { return wasStamped(waterLeft); }, "the left fall has started");
        player.settle();

        player.quest(Quest::MoveTrunksLeft);
        player.back();
        player.tap(leftTempleZoom);
        player.waitUntil([] { return isAtEnd(waterLeft); }, "the left channel is full");
        player.tap(firstLogZoom);
        player.slide(logLeft2, LogSetInLine);
        player.tap(secondLogZoom);
        player.slide(logLeft3, LogSetInLine);

        player.quest(Quest::GetZipLine);
        player.tap(thirdLogZoom, leftTempleInsideZoom);
        // Each window of the collar drives one ring, as the marks under the shaft show.
        drive(player, drives[0].forward, leftTemplePuzzle1);
        drive(player, drives[1].forward, leftTemplePuzzle2);
        drive(player, drives[2].backward, leftTemplePuzzle3);
        player.waitUntil([] { return isAtEnd(leftTempleRiser); }, "the trolley is up");
        player.settle();
        player.tap(ziplinePickUp);

        player.quest(Quest::UseHandle);
        player.backTo(camMiddle);
        player.tap(sliderZoom, ziplineRightZoom);
        player.use(Items::Handle, sliderRightHit);
        player.circle(rightZiplineSliderHandlePosition, 1.05f);
        player.settle();

        player.quest(Quest::UseZipLine);
        player.back();
        player.tap(ziplineLeftZoom);
        player.circle(leftZiplineSliderHandlePosition, 1.05f);
        player.settle();
        player.back();
        player.tap(ziplineMiddleZoom);
        player.use(Items::Zipline, ziplineHit);
        player.tap(ziplineHit);
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camliftMain; }, "the ride is over");
        player.settle();

        player.quest(Quest::GetPortalKey);
        sendLift(player, correctMaskLift2, 2);
        player.tap(floor3Zoom, item_portalKey);

        player.quest(Quest::OpenPortalDoor);
        player.back();
        sendLift(player, correctMaskLift1, 1);
        player.tap(floor2Zoom);
        player.slide(handle, 1);
        player.waitUntil([] { return isAtEnd(doorPortal); }, "the door at the top is open");
        player.settle();

        // The panel's other figure, carved in the room of the key, opens the niche under it.
        player.aside();
        player.back();
        player.tap(liftPuzzleZoom);
        player.setButtons(blList, secretCorrect);
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the niche is open");
        player.settle();
        player.tap(note3);
        player.back();

        player.quest(Quest::UsePortalKey);
        sendLift(player, correctMaskLift3, 3);
        player.tap(floor4Zoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<29>(Player& player) {
    Walkthrough29::play(player);
}

} // namespace tolvane
