#include "levels/episode1/9/Level9.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough9 : Level9 {
    /// Taps a part that turns by `step` a tap until it stands at the value.
    static void turnTo(Player& player, const Element* part, float value, float step) {
        const auto steps = [&] {
            return int(std::lround(std::fmod(value - part->current + 1, 1.0f) / step)) % int(1 / step);
        };
        for (int n = steps(); n > 0; --n) {
            player.tap(part);
            player.waitUntil([&] { return restsOnStop(part, int(1 / step)); }, "the part rests");
        }
    }

    /// The band whose row of buttons the carriage holds beside the landing of slot `k`, at carriage stop `stop`.
    static int bandBeside(int k, int stop) {
        const int row = k + 1 - carriageBottomBand[stop];
        return row >= 0 && row < 7 ? carriageRows[row] : -1;
    }

    /// The carriage stop that brings the buttons of the band above slot `k` beside its landing.
    static int stopFor(int k) {
        for (int stop = 0; stop <= CarriageStops; ++stop)
            if (bandBeside(k, stop) == k + 1) return stop;
        return -1;
    }

    static int carriageStop() { return int(std::lround(monolithRight->current * CarriageStops)); }

    /// From the yard: through the lever door, pulls the levers until the carriage stands at the stop, and goes back
    /// to the landing last reached.
    static void moveCarriage(Player& player, int stop) {
        player.backTo(camMain);
        player.tap(boxPuzleHintsZoom, RightSideZoom);
        while (carriageStop() != stop) {
            Element* lever = carriageStop() < stop ? leverDown : leverUp;
            player.tap(lever);
            player.waitUntil([] { return !monolithButtonsNextHotspot; }, "the carriage has stopped");
            player.waitUntil([&] { return lever->current == 0 || lever->current == 1; }, "the lever rests");
        }
        player.backTo(camMain);
        player.tap(doorWithKeyZoom, innerZoom, leftMonolithZoom);
    }

    /// On the landing of slot k - 1: turns drum k with its button until its socket faces the landing.
    static void turnSlot(Player& player, int k) {
        Element* drum = monolithRotationsWithSlots[k];
        const int i = int(std::ranges::find(monolithRotations, drum) - monolithRotations.begin());
        while (drum->current != slotRotations[k]) {
            player.tap(monolithButtons[i]);
            player.waitUntil([&] { return !monolithRotationsNextHotsposts[i]; }, "the drum has turned");
            player.settle();
        }
    }

    static void climb(Player& player, int k) {
        // Turned towards its socket first, so that the stick is pushed in where it faces the landing.
        Element* drum = monolithRotationsWithSlots[k];
        player.lookAt(drum->gameObject->position() + Vec3{0, 5, 0});
        player.use(Items::Sticks, drum);
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == floorCameras[k],
                      "the stick holds, and the landing is reached");
    }

    /// Where a part points at a share of its turn, clockwise from straight up, as a clock's hand would.
    static std::string clockwise(float share) {
        const int halves = int(std::lround(share * 24)) % 24, hour = halves / 2 == 0 ? 12 : halves / 2;
        return halves % 2 ? "half past " + std::to_string(hour) : std::to_string(hour) + " o'clock";
    }

    /// The box's tiles, two rows of three, each by where its arrow points.
    static std::string tilesAnswer() {
        constexpr std::array<std::string_view, 4> ways{"up", "right", "down", "left"};
        std::string answer;
        for (std::size_t i = 0; i < boxPuzzleCorrectMask.size(); ++i)
            answer += std::string(ways[std::size_t(std::lround(boxPuzzleCorrectMask[i] * 4)) % 4]) +
                      (i % 3 == 2 ? "\n" : ", ");
        return answer;
    }

    /// The two stones' rings, each by where its mark stands.
    static std::string ringsAnswer(std::span<const float> settings) {
        std::string answer;
        for (int stone = 0; stone < 2; ++stone)
            answer += std::string(stone ? "the farther" : "the nearer") + " stone: small ring's mark at " +
                      clockwise(settings[std::size_t(stone * 2)]) + ", big ring's mark at " +
                      clockwise(settings[std::size_t(stone * 2 + 1)]) + "\n";
        return answer;
    }

    static void play(Player& player) {
        player.aside();
        player.expectOutOfReach(innerZoom);
        player.expectOutOfReach(boxPuzzleZoomInside);

        player.quest(Quest::OpenBoxDoor);
        player.inspect(boxPuzleHintsZoom);
        player.clue({.question =
                         "Each of the six tiles on the box's door carries an arrow and turns a quarter at a tap. "
                         "Which way must each arrow point to open the box? Give the two rows of three.",
                     .puzzle = camBoxPuzzle,
                     .shownIn = {camBoxPuzzleHints},
                     .answer = tilesAnswer()});
        player.tap(boxPuzzleZoom);
        player.expectOutOfReach(item_doorKey);
        for (std::size_t i = 0; i < boxPuzzle.size(); ++i) turnTo(player, boxPuzzle[i], boxPuzzleCorrectMask[i], 0.25f);
        player.waitUntil([] { return isAtEnd(boxPuzzleDoor); }, "the box is open");

        player.quest(Quest::GetScrew);
        player.tap(boxPuzzleZoomInside, item_doorKey);
        // The third note lies in the box from the start, but under its flap.
        player.expectOutOfReach(note3);

        player.quest(Quest::UseScrew);
        player.backTo(camMain);
        player.tap(doorWithKeyZoom);
        player.use(Items::DoorKey, keyPlacement1);
        player.waitUntil([] { return isAtEnd(doorWithKey); }, "the keyhole door has sunk");

        player.quest(Quest::OpenLeverDoor);
        player.tap(innerZoom);
        player.inspect(secondDoorRotationHintZoom);
        player.backTo(camMain);
        player.tap(boxPuzleHintsZoom);
        player.expectOutOfReach(RightSideZoom);
        player.clue({.question = "The door in the right wall has three locks, one above the other, each with an arrow "
                                 "that turns a sixth at a tap. Where must each arrow point to open the door? Say it as "
                                 "a clock's hand, for the top, middle and bottom lock.",
                     .puzzle = camBoxPuzzleHints,
                     .shownIn = {camSecondDoorRotHint},
                     .answer = "top: " + clockwise(secondDoorLockAnswers[1]) + ", middle: " +
                               clockwise(secondDoorLockAnswers[0]) + ", bottom: " + clockwise(secondDoorLockAnswers[2]),
                     .notes = {"t1level9Note1"}});
        turnTo(player, lockSecondDoorOne, secondDoorLockAnswers[1], 1 / 6.0f);
        turnTo(player, lockSecondDoorTwo, secondDoorLockAnswers[0], 1 / 6.0f);
        turnTo(player, lockSecondDoorThree, secondDoorLockAnswers[2], 1 / 6.0f);
        player.waitUntil([] { return isAtEnd(secondDoorLeftWing); }, "the lever door is open");
        player.settle();

        player.aside();
        player.tap(note1);

        player.quest(Quest::GetSticks);
        player.tap(RightSideZoom, item_Sticks);

        // Each landing reaches only the row of buttons that the carriage holds beside it, and only the drum above.
        for (int k = 1; k < Slots; ++k) {
            if (!slotQuests[k].empty()) {
                player.quest(slotQuests[k]);
                if (k == 1) {
                    player.backTo(camMain);
                    player.tap(doorWithKeyZoom, innerZoom, leftMonolithZoom);
                    // The carriage holds no row beside the first landing yet, and the drums above the next are
                    // out of reach until the sticks have climbed there.
                    player.expectOutOfReach(monolithButtons[5]);
                    player.expectOutOfReach(monolith7);
                    player.expectOutOfReach(note2);
                    player.clue(
                        {.question = "On the lowest landing by the stack of drums, with the sticks in hand: the "
                                     "drum above with a socket bears a star. What must be done so that a "
                                     "stick goes into it?",
                         .puzzle = camFloor2,
                         .shownIn = {camInner, camRightSideLevelrs},
                         .answer = "pull the lever under the down arrow, so that the carriage comes down until "
                                   "its row marked with the star stands beside that drum; press the one of that "
                                   "row's three buttons that stands as the drum stands among its band's three "
                                   "(the right one) until the drum's socket faces the landing; push a "
                                   "stick into the socket"});
                }
                if (carriageStop() != stopFor(k - 1)) moveCarriage(player, stopFor(k - 1));
                turnSlot(player, k);
            }
            player.quest(Quest::UseSticks);
            climb(player, k);
            if (k < Slots - 1) player.pauseQuest();
        }

        player.aside();
        player.tap(note2);

        player.quest(Quest::SolveRings);
        player.backTo(camInner);
        player.tap(stepsZoom);
        player.expectOutOfReach(chestZoom);
        player.expectOutOfReach(item_chestKeyPickup);
        player.back();
        player.clue({.question =
                         "Two stones each carry a small and a big ring, and each ring a large stud as its mark. "
                         "Where must the four marks stand to open the main door?",
                     .puzzle = cam1stRotationPuzzle,
                     .shownIn = {camSteps, cam2ndRotationPuzzle},
                     .answer = "each mark straight up, under the notch carved over its ring, as the door pictures "
                               "the two stones"});
        player.tap(firstRotationPuzzleZoom);
        for (int i : {0, 1}) turnTo(player, rotationPuzzle[i], 0, 0.125f);
        player.back();
        player.tap(secondRotationPuzzleZoom);
        for (int i : {2, 3}) turnTo(player, rotationPuzzle[i], 0, 0.125f);
        player.waitUntil([] { return wasStamped(mainDoorRightWing); }, "the main door opens");
        player.settle();

        player.aside();
        player.clue({.question = "Where must the marks of the two stones' rings stand to open the flap over the third "
                                 "page inside the box? Say it as a clock's hand for each ring of the nearer and the "
                                 "farther stone.",
                     .puzzle = cam2ndRotationPuzzle,
                     .shownIn = {camBoxPuzzleInside, camInner, cam1stRotationPuzzle},
                     .answer = ringsAnswer(flapRingPattern),
                     .notes = {"t1level9Note3"}});
        for (int i : {2, 3}) turnTo(player, rotationPuzzle[i], flapRingPattern[i], 0.125f);
        player.back();
        player.tap(firstRotationPuzzleZoom);
        for (int i : {0, 1}) turnTo(player, rotationPuzzle[i], flapRingPattern[i], 0.125f);
        player.waitUntil([] { return wasStamped(flap); }, "the flap opens");
        player.settle();
        player.backTo(camMain);
        player.tap(boxPuzzleZoom, boxPuzzleZoomInside, note3);

        player.quest(Quest::GetKey);
        player.backTo(camMain);
        player.tap(doorWithKeyZoom, innerZoom, stepsZoom, chestZoom, item_chestKeyPickup);

        player.quest(Quest::UseKey);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<9>(Player& player) {
    Walkthrough9::play(player);
}

} // namespace tolvane
