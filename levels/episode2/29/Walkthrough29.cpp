/*
 * Plays one level from its first view to the last tap through a Player, giving a clue before each
 * puzzle whose answer is a pattern. The helpers turn masks into answer text, wait for moving parts
 * to reach a usable state, drive the collar and send the lift; play strings them together in the
 * order of the quests. Nothing is stored here: the steps read the level's own elements, and small
 * lambdas poll them until a stamp or the end of a motion lets the next step go on. For the button
 * puzzles the clue's answer and the buttons pressed come from the same mask, so the two cannot
 * drift apart.
 */
#include "levels/episode2/29/Level29.h"
#include "tools/player/Player.h"

#include <cmath>
#include <string>

namespace tolvane {
namespace {

// The functions here are static and run without a Level29 object, so the elements they name must
// have static storage. That is also why the lambdas below can use those elements with nothing
// captured.
struct Walkthrough29 : Level29 {
    /// The stones of a figure on the wheel, counted clockwise from the one under the jade mark, for a clue's answer.
    static std::string clockwise(const WheelMask& mask) {
        // The mask counts from 0 and the text from 1: entries 0, 4 and 23 give "stones 1, 5, 24 of
        // the 24". While words is still empty no comma is put in front, so the list has none at
        // its head.
        std::string words;
        for (std::size_t k = 0; k < mask.size(); ++k)
            if (mask[k]) words += (words.empty() ? "" : ", ") + std::to_string(k + 1);
        return "stones " + words + " of the 24, counted clockwise from stone 1 under the jade mark at the top";
    }
    /// A figure of the lift's panel as its rows of four and five stones, the top row first.
    static std::string panelRows(const PanelMask& mask) {
        // The rows add up to 22 stones, so the mask must hold at least that many entries. The
        // index k runs on from row to row and is not reset: the first row reads entries 0 to 3,
        // the second 4 to 8, the third 9 to 12.
        constexpr int Rows[] = {4, 5, 4, 5, 4};
        std::string rows;
        std::size_t k = 0;
        // A row of four starts with one more space than a row of five, so its stones stand in the
        // gaps of the rows above and below, as on a staggered panel. The line break goes in front
        // of each row but the first, so the text does not end in one.
        for (const int count : Rows) {
            if (!rows.empty()) rows += '\n';
            if (count == 4) rows += ' ';
            for (int i = 0; i < count; ++i) rows += std::string(i ? " " : "") + (mask[k++] ? 'X' : '.');
        }
        return rows;
    }
    // Both questions stay unchanged as shared views; a caller copies one into a std::string and
    // appends the sentence that tells this side or stop from the others.
    static constexpr std::string_view WheelQuestion =
        "Which stones of the wheel of 24 must be pressed in to start this side's waterfall? Count them clockwise from "
        "the stone under the jade mark at the top.";
    static constexpr std::string_view LiftQuestion =
        "The lift stands at the bottom of its tower. Which stones of the cab's panel (rows of four and five) must be "
        "pressed to send it to the stop named? Give the rows from the top, X for pressed and . for up.";

    /// The turning stones at the start show their figure twice in every turn, when a face looks straight out.
    static void untilFacing(Player& player, const Element* stone) {
        // Doubling the turn makes 0 and 0.5 both come out near a whole number. At 0.497 the
        // doubled value is 0.994, its remainder is -0.006 and the wait ends; at 0.25 the remainder
        // is half a turn and the wait goes on. The margin of 0.012 is thus 0.006 of a real turn on
        // either side.
        player.waitUntil([stone] { return std::abs(std::remainder(2 * stone->current, 1.0f)) < 0.012f; },
                         "the turning stone faces the road", 6);
    }

    // The mark is given in sixteenths of a turn, and the cast makes the division a floating-point
    // one. The margin lets a ring count while it is still turning past the mark, without having to
    // hit the value exactly.
    static bool onMark(const Element* ring) { return std::abs(ring->current - float(LeftRingMark) / 16) < 0.012f; }

    /// Slides the collar into a ring's window and leaves it there until that ring stands on the mark. The collar turns
    /// with its shaft, so it is taken as it turns; a drag of the finger to the left carries it up the shaft.
    static void drive(Player& player, float window, const Element* ring) {
        player.pressAtOnce(gearPuzzle);
        // The distance is taken from where the collar stands now, so the calls to drive can follow
        // one another from any window. For a collar at 0.2 and a window at 0.5 the finger moves by
        // -0.3 / DialGain.
        player.moveBy({-(window - gearPuzzle->current) / DialGain, 0});
        player.release();
        // The finger is already up here, and the ring turns on by itself until it reaches the
        // mark. The wait also ends once the riser is stamped, whatever the ring reads by then.
        player.waitUntil([ring] { return onMark(ring) || wasStamped(leftTempleRiser); }, "the ring is on its mark");
    }

    /// Sends the lift to a stop from its panel, and waits until it stands there.
    static void sendLift(Player& player, const PanelMask& mask, int stop, std::string_view question) {
        // The mask and the stop must belong together, since the mask is what is pressed and the
        // stop is only what is waited for. The question is a view: the string a caller builds for
        // it lives until this call returns.
        player.tap(liftPuzzleZoom);
        player.clue({.question = question,
                     .puzzle = camLiftPuzzle,
                     .shownIn = {camLiftHint},
                     .answer = panelRows(mask),
                     .notes = {"t2level10Note3"}});
        player.setButtons(blList, mask);
        // The comparison is exact, so the wait ends only when the lift holds the very value of the
        // stop, not while it passes near it.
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
        // Checks that the first log of the right channel cannot be reached yet, before the
        // waterfall has been started.
        player.expectOutOfReach(firstLogRZoom);

        player.quest(Quest::SolveRightPuzzle);
        player.tap(startUpZoom, tearPuzzleZoom);
        // The wait comes before the clue, so that the figure can be read from the stone when the
        // question is put.
        untilFacing(player, hintStartRight);
        player.clue({.question = std::string(WheelQuestion).append(" This is the right-hand waterfall."),
                     .puzzle = camTearPuzzle,
                     .shownIn = {camStartRigt},
                     .answer = clockwise(correctMask),
                     .notes = {"t2level10Note1"}});
        player.setButtons(bList, correctMask);
        // The stamp tells only that the water has started; the wait for isAtEnd further down is
        // the one for a full channel, and the logs are not touched before it.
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
        player.clue({.question = "How must each of the ten rings be turned to raise the riser in the floor?",
                     .puzzle = camRightTempleInside,
                     .shownIn = {camRightTempleInside},
                     .answer = "every ring with its jade bead at the top, under the jade mark over it",
                     .notes = {"t2level10Note2"}});
        for (const Element* ring : rightTemplePuzzleList) player.turn(ring, 0);
        // The stamp is checked along with the end position, so the handle is tapped only after the
        // riser has both been set off and finished its way.
        player.waitUntil([] { return wasStamped(rightTempleRiser) && isAtEnd(rightTempleRiser); }, "the handle is up");
        player.settle();
        player.tap(handleItem);

        player.quest(Quest::SolveLeftPuzzle);
        player.backTo(camMiddle);
        // The left side is solved on the same wheel and the same bList as the right one; only the
        // mask and the stone that shows it differ.
        player.tap(tearPuzzleZoom);
        untilFacing(player, hintStartLeft);
        player.clue({.question = std::string(WheelQuestion).append(" This is the left-hand waterfall."),
                     .puzzle = camTearPuzzle,
                     .shownIn = {camStartLeft},
                     .answer = clockwise(correctMaskLeft),
                     .notes = {"t2level10Note1"}});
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
        player.clue({.question = "Where must the collar on the shaft be slid, and how long left there, to raise the "
                                 "riser in the floor? Where must each ring end?",
                     .puzzle = camLeftTempleInside,
                     .shownIn = {camLeftTempleInside},
                     .answer = "each ring with its notch at the jade mark on its left, at 9 o'clock: the collar "
                               "over a mark turns the ring of as many dots the way its arrow shows, for as long as it "
                               "is left there; so the one-dot mark with the clockwise arrow until ring 1 is there, the "
                               "two-dot clockwise mark for ring 2, and the three-dot anticlockwise mark for ring 3",
                     .notes = {"t2level10Note2"}});
        // Each window of the collar drives one ring, as the marks under the shaft show.
        drive(player, drives[0].forward, leftTemplePuzzle1);
        // The rings are driven one after another, since the collar can stand in only one window at
        // a time. The third uses the backward window, in line with the anticlockwise mark named in
        // the clue.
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
        // The handle was used on the right slider only; the left one is turned without using the
        // item again.
        player.circle(leftZiplineSliderHandlePosition, 1.05f);
        player.settle();
        player.back();
        player.tap(ziplineMiddleZoom);
        player.use(Items::Zipline, ziplineHit);
        // The first step puts the zip line in place, the tap after it starts the ride, and the
        // change of camera to camliftMain tells that the ride is over.
        player.tap(ziplineHit);
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camliftMain; }, "the ride is over");
        player.settle();

        player.quest(Quest::GetPortalKey);
        // The second stop comes before the first because the portal key is picked up there; each
        // mask's number matches the stop passed with it.
        sendLift(player, correctMaskLift2, 2, std::string(LiftQuestion).append(" The stop is the second one up."));
        player.tap(floor3Zoom, item_portalKey);

        player.quest(Quest::OpenPortalDoor);
        player.back();
        sendLift(player, correctMaskLift1, 1, std::string(LiftQuestion).append(" The stop is the first one up."));
        player.tap(floor2Zoom);
        player.slide(handle, 1);
        player.waitUntil([] { return isAtEnd(doorPortal); }, "the door at the top is open");
        player.settle();

        // The panel's other figure, carved in the room of the key, opens the niche under it.
        player.aside();
        player.back();
        player.tap(liftPuzzleZoom);
        player.clue({.question =
                         "Which stones of the cab's panel (rows of four and five) open the niche under it? Give "
                         "the rows from the top, X for pressed and . for up.",
                     .puzzle = camLiftPuzzle,
                     .shownIn = {camKeyRoom},
                     .answer = panelRows(secretCorrect),
                     .notes = {"t2level10Note3"}});
        player.setButtons(blList, secretCorrect);
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the niche is open");
        player.settle();
        player.tap(note3);
        player.back();

        player.quest(Quest::UsePortalKey);
        sendLift(player, correctMaskLift3, 3, std::string(LiftQuestion).append(" The stop is the top one."));
        player.tap(floor4Zoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

// The level's number is the template argument, which ties this walkthrough to level 29 for whoever
// calls walkThrough.
template <>
void walkThrough<29>(Player& player) {
    Walkthrough29::play(player);
}

} // namespace tolvane
