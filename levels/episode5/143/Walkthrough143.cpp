/*
 * Plays the level from the walk to the beach through to the portal using a player's own taps,
 * drags and item uses, and states each puzzle's question and answer on the way. One routine holds
 * the whole route in order, since later steps use what earlier ones yield: the rope, the key and
 * the portal key. Between steps it waits for moving parts to come to rest. The column codes feed
 * both the written answers and the moves, so the two cannot drift apart.
 */
#include "levels/episode5/143/Level143.h"
#include "tools/player/Player.h"

#include <string>

namespace tolvane {
namespace {

// Deriving from the level lets these static functions use its elements, answers and state by their
// plain names; no object of this type is made.
struct Walkthrough143 : Level143 {
    /// Swaps the panel's plates until each place holds a plate of the value that it wants, as a player does: a plate
    /// that stands wrong goes where one of its value is wanted, the marked plate of the two tapped first.
    static void swapIntoPattern(Player& player, const Panel& panel) {
        // Wanted values belong to places and a plate's own value travels with it, so the plate's
        // current place is looked up first.
        const auto standsRight = [&panel](std::size_t plate) {
            return panel.correct[std::size_t(panel.current[plate])] == panel.values[plate];
        };
        for (std::size_t wrong = 0; wrong < panel.plates.size(); ++wrong) {
            if (standsRight(wrong)) continue;
            const int wanted = panel.correct[std::size_t(panel.current[wrong])];
            std::size_t partner = 0;
            // Plates that already stand right are passed over, so that no exchange undoes a
            // settled place. The plate at hand cannot be its own partner, because its value
            // differs from the wanted one.
            while (partner < panel.plates.size() && (standsRight(partner) || panel.values[partner] != wanted))
                ++partner;
            player.expect(partner < panel.plates.size(), "a plate of the wanted value stands wrong as well");
            std::size_t first = wrong, second = partner;
            // Value 0 is a blank, which may not be tapped first. The two values always differ
            // here, so at most one is 0 and the other can lead.
            if (panel.values[first] == 0) std::swap(first, second);
            player.tap(panel.plates[first]);
            player.tap(panel.plates[second]);
            // The next round reads the plates' places again, so it must not begin while an
            // exchange is still under way.
            player.waitUntil([] { return !swap.isPicked(); }, "the plates have changed places");
        }
    }

    /// The stops of the columns from the left, as the answer names them.
    static std::string stops(std::span<const int> code) {
        std::string answer;
        for (const int stop : code) answer += (answer.empty() ? "" : ", ") + std::to_string(stop);
        return answer + " (from the left, counting the notches up from 0 at the foot)";
    }

    /// Where each kind of the shape panel's plates is wanted, by row and column from the top left.
    static std::string shapesAnswer() {
        // Places count along the rows of four from 0: place 6 gives 6 / 4 + 1 = 2 and 6 % 4 + 1 =
        // 3, so "row 2 column 3".
        std::string answer;
        for (const auto& [kind, name] : {std::pair{1, "suns"}, std::pair{2, "triangles"}, std::pair{0, "blanks"}}) {
            answer += std::string(answer.empty() ? "" : "; ") + name + ":";
            for (int place = 0; place < PlatesPerPanel; ++place)
                if (hiddenDoorPuzzleCorrect[place] == kind)
                    answer +=
                        " row " + std::to_string(place / 4 + 1) + " column " + std::to_string(place % 4 + 1) + ",";
            // Each place found leaves a comma behind it; the last one goes before the next kind's
            // semicolon or the end.
            answer.pop_back();
        }
        return answer;
    }

    // Notches 0 to 4 become slide positions from 0 to 1, so notch 3 is 3 / 4 = 0.75. The code
    // needs an entry for each column.
    static void setColumns(Player& player, std::span<const int> code) {
        const ElementList columns = Column_List;
        for (std::size_t column = 0; column < columns.size(); ++column)
            player.slide(columns[column], float(code[column]) / 4);
    }

    static void play(Player& player) {
        player.aside();
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camBeach1; }, "the walk down to the beach");
        player.tap(note1);

        player.quest(Quest::SolveChest_GetRope);
        player.tap(zoomBeach2, zoomChest);
        // Each lock is pushed past its catch, and runs open by itself from there.
        player.drag(ChestLock1, {-LockCatch / LockGain * 1.5f, 0});
        // The second lock is pushed the opposite way from the first, by the same distance.
        player.drag(ChestLock2, {LockCatch / LockGain * 1.5f, 0});
        player.waitUntil([] { return isAtEnd(ChestLock1) && isAtEnd(ChestLock2); }, "both locks are open");
        player.slide(ChestHandle, ChestTop, 1);
        player.waitUntil([] { return isAtEnd(ChestTop); }, "the lid is up");
        player.tap(RopePickUp);
        player.back();

        player.quest(Quest::SeeKeyPuzzleHint);
        player.tap(PalmStoneLeaf0, PalmStoneLeaf1, PalmStoneLeaf2);
        player.waitUntil([] { return isAtEnd(PalmStoneRope); }, "the leaves are turned aside");

        player.quest(Quest::SolveKeyPuzzle_GetKey);
        player.tap(zoomCross1, zoomColumns);
        player.clue({.question = "The table has four columns, each in a frame with five notches. At which notch must "
                                 "each column stand to free the key?",
                     .puzzle = camColumns,
                     .shownIn = {camBeach2},
                     .answer = stops(keyPuzzleCorrect),
                     .notes = {"t5level3Note1"}});
        setColumns(player, keyPuzzleCorrect);
        // The clamps move only after the columns are set, so the key is not tapped until they have
        // reached their end.
        player.waitUntil([] { return isAtEnd(keyPickupLock0); }, "the key's clamps are open");
        player.tap(keyPickup);

        player.aside();
        player.clue({.question = "And at which notches must the four columns stand to open the shutter over the "
                                 "picture with the sign of a page?",
                     .puzzle = camColumns,
                     .shownIn = {camColumns},
                     .answer = stops(Note3PuzzleCorrect)});
        // The same four columns now leave the key's code for this one; the key is already in hand
        // by then.
        setColumns(player, Note3PuzzleCorrect);
        player.waitUntil([] { return isAtEnd(keyPickupBase); }, "the shutter is down");
        player.tap(note3);
        player.back();

        player.aside();
        player.tap(zoomCross2, note2);

        player.quest(Quest::PlaceKey_SolveDoorPuzzle);
        // The keyhole takes the key from the foot of the steps, where it is first seen.
        player.tap(zoomTemple);
        player.use(Items::Key, keyBase);
        // The key opens only the left leaf; the right one waits for the plates below.
        player.waitUntil([] { return isAtEnd(Door2A); }, "the left leaf is open");
        player.tap(zoomTempleDoor);
        player.clue({.question =
                         "The right leaf of the temple's door has eight plates in two rows of four, some with a "
                         "shell and some blank; two are exchanged by touching a shell and then another plate. "
                         "Where must the shells stand to open it?",
                     .puzzle = camTempleDoor,
                     .shownIn = {camCross2},
                     .answer = gridAnswer(doorPuzzleCorrect, 4),
                     .notes = {"t5level3Note2"}});
        // With just two kinds of plate, each exchange settles both: a shell on a blank's place
        // trades with a blank on a shell's place.
        swapIntoPattern(player, doorPanel());
        player.waitUntil([] { return isAtEnd(Door2B); }, "the right leaf is open");

        player.quest(Quest::SolveHiddenDoorPuzzle);
        player.tap(zoomTempleIn, zoomShapes);
        player.clue({.question = "The panel in the temple's back wall has eight plates in two rows of four: suns, "
                                 "triangles and blanks. Where must the suns and the triangles stand to open it?",
                     .puzzle = camShapes,
                     .shownIn = {camTempleIn},
                     .answer = shapesAnswer(),
                     .notes = {"t5level3Note2"}});
        // With three kinds, an exchange is sure to settle only the partner: a sun sent off from a
        // triangle's place may land where a blank is wanted.
        swapIntoPattern(player, shapePanel());
        player.waitUntil([] { return isAtEnd(TempleHiddenDoor); }, "the hidden door has sunk");

        player.quest(Quest::PlaceRope_GetPortalKey);
        player.use(Items::Rope, RopeBaseTarget);
        player.tap(zoomSecretBeach, zoomPortalKey, PortalKeyPickUp);

        player.quest(Quest::PlacePortalKey);
        player.backTo(camCross2);
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The struct above is local to its file, so this specialization is the way in for callers that
// choose a walkthrough by level number.
template <>
void walkThrough<143>(Player& player) {
    Walkthrough143::play(player);
}

} // namespace tolvane
