/*
 * Plays level 6 from start to portal through the `Player` interface, as a fixed sequence of taps,
 * slides, item uses and waits. The route is one long function: each quest names its goal, most
 * puzzles pose a clue with its answer, and a wait on the level's own state confirms the result
 * before the next step relies on it. Machine puzzles take both their answer text and their
 * settings from the same `Reading` constants. Order matters throughout, because the machines are
 * set again for each new target and the camera position left by one step decides what the next can
 * tap.
 */
#include "levels/episode1/6/Level6.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Deriving from `Level6` lets the functions use its names unqualified. They are all static and no
// object is created, so any member they read must be static too.
struct Walkthrough6 : Level6 {
    /// A machine reads a number once the switch of that number is on and its lever stands on the switch's row.
    static void setMachine(Player& player, const std::array<Element*, 5>& machine, int value) {
        // The value must occur in `switchValues`; otherwise `row` is the past-the-end index and
        // the lookups below go wrong. A machine's array holds the lever at 0, the switches from 1
        // and the dial at 4, so `row` may only be 0 to 2. Switches turned on by earlier calls are
        // not turned off here.
        const auto row = std::ranges::find(switchValues, value) - switchValues.begin();
        player.slide(machine[1 + row], 1);
        player.slide(machine[0], switchLeverStops[row]);
        // The comparison is exact: for value 3 the dial has to stand at 3 * 0.25 = 0.75, and one
        // that is merely close keeps the wait going.
        player.waitUntil([&] { return machine[4]->current == float(value) * 0.25f; }, "the dial reads the number");
    }

    // The spinners turn with the finger about the door's middle, clockwise as it goes round.
    static void setSpinners(Player& player) {
        const std::array<Vec2, 4> rising{Vec2{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        // Both operands are cast so that the division yields a fraction instead of being cut to a
        // whole number.
        const float open = float(SpinnerOpenStop) / float(SpinnerStops);
        // Each spinner needs its own drag direction, so `rising` is indexed in the order of
        // `doorSpinners` and covers at most four. A spinner already at the open stop is skipped.
        for (std::size_t k = 0; k < doorSpinners.size(); ++k)
            if (doorSpinners[k]->current != open) player.slide(doorSpinners[k], doorSpinners[k], open, rising[k]);
    }

    /// What the machines that count must read, each known by the pips on its face.
    static std::string readingAnswer(const Reading& wanted) {
        // Indexed by the wanted number, so every entry other than `Any` must be 0 to 3. Zero is a
        // real demand, "none", whereas `Any` leaves the machine out. A reading of {Any, Any, 2,
        // Any} gives the single line "machine 3: its dial on two pips".
        constexpr std::array<std::string_view, 4> counts{"none", "one pip", "two pips", "three pips"};
        std::string answer;
        for (int k = 0; k < MachineCount; ++k)
            if (wanted[std::size_t(k)] != Any)
                answer += "machine " + std::to_string(k + 1) + ": its dial on " +
                          std::string(counts[std::size_t(wanted[std::size_t(k)])]) + "\n";
        return answer;
    }

    // Ends in an open phrase with a trailing space; each caller appends the thing to be opened and
    // the question mark.
    static constexpr std::string_view readingQuestion =
        "Each machine has its number in pips on its face, and a dial that shows none, one, two or three pips. "
        "Which machines count, and what must each of their dials show, to open ";

    static void play(Player& player) {
        player.aside();
        player.expectOutOfReach(insideZoom);
        player.expectOutOfReach(machine2Zoom);
        player.tap(machine3Zoom, note1);

        player.quest(Quest::OpenFlap);
        const std::string flapQuestion = std::string(readingQuestion) + "the small flap in the block?";
        player.clue({.question = flapQuestion,
                     .puzzle = camMachine3,
                     .shownIn = {camLeftMachineHint},
                     .answer = readingAnswer(hintFlapOpensAt),
                     .notes = {"t1level8Note1"}});
        // Readings count machines from zero, so `mn3` takes entry 2. The answer text lists every
        // machine the reading names, but only machine 3 is set here; a reading that named another
        // would need its own `setMachine` call.
        setMachine(player, mn3, hintFlapOpensAt[2]);
        player.waitUntil([] { return isAtEnd(hintFlap); }, "the hint flap is open");
        player.settle();

        player.quest(Quest::OpenSecondMachine);
        player.back();
        player.tap(leftMachineHintZoom);
        player.slide(puller1, 1);
        // The camera moves to machine 2 by itself, which is why `mn2` is set below without a tap
        // on `machine2Zoom`.
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camMachine2; }, "the block has slid away");

        player.quest(Quest::OpenRotations);
        const std::string slotsQuestion =
            std::string(readingQuestion) + "the four slots of the door in the wall, by the two stones beside it?";
        player.clue({.question = slotsQuestion,
                     .puzzle = camMachine2,
                     .shownIn = {camFrontDoor},
                     .answer = readingAnswer(slotsOpenAt),
                     .notes = {"t1level8Note1"}});
        setMachine(player, mn2, slotsOpenAt[1]);
        player.back();
        player.tap(machine3Zoom);
        setMachine(player, mn3, slotsOpenAt[2]);
        player.waitUntil([] { return allAtEnd(slotList); }, "the slots are open");
        player.settle();

        player.quest(Quest::SolveRotations);
        player.back();
        player.tap(frontDoorZoom);
        // The answer picks one of eight directions by `SpinnerOpenStop`, in clockwise steps of 45
        // degrees from up: 2 gives "right", 3 "down and right". The stop must therefore lie
        // between 0 and 7.
        player.clue({.question = "The door carries four dials, each with an arrow. Which way must the arrow of each "
                                 "dial point to open the door?",
                     .puzzle = camFrontDoor,
                     .shownIn = {camFrontDoor},
                     .answer = std::string("all four point ") +
                               std::array{"up", "up and right", "right", "down and right", "down", "down and left",
                                          "left", "up and left"}[SpinnerOpenStop] +
                               ", as the arrow between them"});
        setSpinners(player);
        player.waitUntil([] { return isAtEnd(frontDoor); }, "the front door is open");

        // The raw glass waits behind the stamper's doors until the first two machines open them.
        player.aside();
        player.back();
        player.tap(insideZoom, insideLeftZoom);
        player.expectOutOfReach(item_lensMaterialPickup);
        player.expectOutOfReach(button);
        player.back();

        player.quest(Quest::GetMachinePart);
        const std::string coverQuestion =
            std::string(readingQuestion) + "the cover in the wall on the right of the court?";
        player.clue({.question = coverQuestion,
                     .puzzle = camMachine4,
                     .shownIn = {camInsideRight},
                     .answer = readingAnswer(coverOpensAt),
                     .notes = {"t1level8Note1"}});
        player.tap(machine4Zoom);
        setMachine(player, mn4, coverOpensAt[3]);
        // Machines 1 and 4 are reached from inside the court, so getting from them to machine 2 or
        // 3 takes two steps back.
        player.back(2);
        player.tap(machine3Zoom);
        setMachine(player, mn3, coverOpensAt[2]);
        player.waitUntil([] { return isAtEnd(coverRight); }, "the cover is open");
        player.settle();
        player.back();
        player.tap(insideZoom, insideRightZoom);
        // The pickup is tapped only once the drawer is fully out. It is the first item the route
        // collects, and it comes before machine 1 is given its block.
        player.waitUntil([] { return isAtEnd(em); }, "the drawer is out");
        player.tap(item_weightPickup);

        player.quest(Quest::OpenStamper);
        const std::string stamperQuestion = std::string(readingQuestion) + "the two doors of the press?";
        player.clue({.question = stamperQuestion,
                     .puzzle = camMachine1,
                     .shownIn = {camInsideLeft},
                     .answer = readingAnswer(stamperOpensAt),
                     .notes = {"t1level8Note1"}});
        player.back();
        player.tap(machine1Zoom);
        player.use(Items::Block2x, placeMachine1);
        setMachine(player, mn1, stamperOpensAt[0]);
        player.back(2);
        player.tap(machine2Zoom);
        setMachine(player, mn2, stamperOpensAt[1]);
        player.waitUntil([] { return isAtEnd(stampDoorLeft); }, "the stamper is open");
        player.settle();

        player.quest(Quest::GetLens);
        player.back();
        player.tap(insideZoom, insideLeftZoom, item_lensMaterialPickup);

        player.quest(Quest::StampLens);
        player.use(Items::LensMaterial, placeMaterial);
        player.tap(button);
        // Visibility alone is not enough: the tap also waits until `smashTimestamp` is negative
        // again.
        player.waitUntil([] { return item_lensPickup->visible && smashTimestamp < 0; }, "the lens is pressed");
        player.tap(item_lensPickup);

        player.quest(Quest::OpenRightDoor);
        player.back();
        player.tap(rightTowerDoorZoom);
        player.slide(clamp1, 1);
        player.slide(clamp2, 1);
        player.waitUntil([] { return isAtEnd(rightTowerDoor); }, "the right tower's door is open");

        player.aside();
        player.tap(bottomRightTower, note2);

        player.quest(Quest::EnableLaser);
        player.tap(climbRightTower, conduitZoom);
        player.clue({.question = "Each of the four shutters across the grey pipe has a hole. Where must each shutter "
                                 "stand to let the beam through the pipe?",
                     .puzzle = camRightTowerTopConduit,
                     .shownIn = {camRightTowerTopConduit},
                     .answer = "each shutter with its hole over the pipe's bore, in line with it"});
        // Shutters and targets are paired by index, so `conduitTargets` needs an entry for each
        // element of `elementList`, in the same order.
        for (std::size_t k = 0; k < elementList.size(); ++k) player.slide(elementList[k], conduitTargets[k]);
        // Despite its name, `blocked` at its end position means that the beam is free.
        player.waitUntil([] { return isAtEnd(blocked); }, "the beam is free");

        player.quest(Quest::SetLaserHeight);
        // The lever stays held during the wait and is let go only when the pyramid has passed the
        // midpoint between its low and high positions.
        player.press(lever);
        player.moveBy({1.2f, 0});
        player.waitUntil([] { return laserPyramid->current > (LaserHeightLow + LaserHeightHigh) / 2; },
                         "the pyramid has risen");
        player.release();

        player.quest(Quest::OpenLeftDoor);
        player.backTo(camInside);
        player.tap(leftTowerDoorZoom);
        // They follow the finger down to the latch, and a last little pull lets them drop.
        player.slide(leftTowerDoors, 0.58f);
        player.slide(leftTowerDoors, 0.63f);

        player.quest(Quest::SetLens);
        player.tap(bottomLeftTower);
        // The lens is selected before the climb and used at the top, so the climb is made with an
        // item already in hand.
        player.select(int(Items::Lens));
        player.tap(climbLeftTower);
        player.use(Items::Lens, leftTop);

        player.quest(Quest::OpenKeyContainer);
        player.slide(leftViewer, LeftViewerAim);
        player.slide(leftTop, leftTop, LeftTopAim, {-1, 0});
        // This waits only for the stamp on the compartment. Its full opening is awaited later, at
        // the chest, just before the key is taken.
        player.waitUntil([] { return wasStamped(compartment); }, "the compartment opens");

        player.quest(Quest::GetKey);
        player.backTo(camInside);
        player.tap(chestZoom);
        player.waitUntil([] { return isAtEnd(compartment); }, "the compartment is open");
        player.tap(item_chestKeyFloor);

        player.quest(Quest::PlaceKey);
        player.use(Items::Key, placeKey);

        // Every machine on three opens the flap over the third note.
        player.aside();
        player.expectOutOfReach(note3);
        const std::string noteQuestion =
            std::string(readingQuestion) + "the flap beside the cover, over the third page?";
        player.clue({.question = noteQuestion,
                     .puzzle = camMachine1,
                     .shownIn = {camInsideRight},
                     .answer = readingAnswer(noteFlapOpensAt),
                     .notes = {"t1level8Note1", "t1level8Note3"}});
        player.back();
        player.tap(machine1Zoom);
        // All four machines are set anew, replacing the readings left by the earlier quests, so
        // this comes after the last quest that sets a machine. The two inside the court go first,
        // which saves walking in and out twice.
        setMachine(player, mn1, noteFlapOpensAt[0]);
        player.back();
        player.tap(machine4Zoom);
        setMachine(player, mn4, noteFlapOpensAt[3]);
        player.back(2);
        player.tap(machine2Zoom);
        setMachine(player, mn2, noteFlapOpensAt[1]);
        player.back();
        player.tap(machine3Zoom);
        setMachine(player, mn3, noteFlapOpensAt[2]);
        player.waitUntil([] { return isAtEnd(flap); }, "the note's flap is open");
        player.settle();
        player.back();
        player.tap(insideZoom, insideRightZoom, note3);
        player.back();
        player.tap(chestZoom, portal);
    }
};

} // namespace

// The specialization stands outside the unnamed namespace because it must belong to the namespace
// of its template. It is the way in from other source files, which cannot name `Walkthrough6`.
template <>
void walkThrough<6>(Player& player) {
    Walkthrough6::play(player);
}

} // namespace tolvane
