/*
 * Plays level 33 to its end through a Player and, at the puzzles, hands over clues with their
 * questions and answers. walkThrough<33> calls play, one fixed sequence of taps, item uses and
 * waits. Its steps rely on what earlier ones left behind: the open view, the quarters in the
 * altar's sockets, the way the balls point. Helpers do the repeated moves and go back afterwards,
 * so they can be strung together. Two others build clue answers from the level's own tables,
 * laserPower and caskets, so that the words follow the data.
 */
#include "levels/episode2/33/Level33.h"
#include "tools/player/Player.h"

#include <string>
#include <string_view>

namespace tolvane {
namespace {

struct Walkthrough33 : Level33 {
    static Vec3 at(const Element* target) { return target->gameObject->position(); }

    /// From the shore, into a ball's view, turns it until its beam meets the target, and back.
    static void aimBall(Player& player, Element* zoom, Element* laser, const Element* target) {
        player.tap(zoom);
        player.aimLevel(at(target), laser);
        // The wait compares laserHit with the target itself, so a beam stopped short by something
        // else does not count, however well the ball points. The lambda copies the two pointers
        // and reads laserHit afresh at each test.
        player.waitUntil([=] { return laser->laserHit == target; }, "the beam meets its target");
        player.back();
    }

    /// Into the altar's view, and a quarter from the hand into a socket, or out of one.
    static void putQuarter(Player& player, Element* slot) {
        player.tap(ballMiddleFrontZoom);
        player.use(Items::Laser_Key, slot);
        player.back();
    }

    /// The sockets, counted from the left, that must hold quarters for a ball's beam, for the answer of a clue.
    static std::string sockets(const Element* laser) {
        // The first entry for this laser gives the answer, and a laser without an entry gets an
        // empty one. The table counts sockets from 0 and the player from 1, so slots {0, 3} become
        // "socket 1 and 4, counted from the left".
        for (const Power& power : laserPower)
            if (power.laser == laser) {
                std::string words;
                for (int slot : power.slots) words += (words.empty() ? "" : " and ") + std::to_string(slot + 1);
                return "socket " + words + ", counted from the left";
            }
        return {};
    }

    /// The caskets' rule for a clue's answer: how many posts wear the casket's sign, and whose beams count on them.
    static std::string casketRule(const Element* lid) {
        // The numbers in counts index this array, so they must lie from 0 to 3 and keep to its
        // order.
        constexpr const char* Signs[] = {"disc", "triangle", "square", "star"};
        for (const Casket& casket : caskets) {
            if (casket.lid != lid) continue;
            std::string balls;
            // The balls are read from the first target alone and the sentence then speaks for all
            // the posts, so it holds for a casket whose targets share the same counts. front also
            // needs at least one target in the list.
            const std::vector<int>& counts = casket.targets.front().counts;
            // The first sign has no separator, the last has " or " and those between have a comma:
            // counts {0, 1, 2} give "disc, triangle or square", {0, 1} give "disc or triangle",
            // and a single count stands by itself.
            for (std::size_t k = 0; k < counts.size(); ++k)
                balls += std::string(k == 0 ? "" : k + 1 == counts.size() ? " or " : ", ") + Signs[counts[k]];
            const std::string posts = casket.targets.size() == 1
                                          ? "the post"
                                          : "each of the " + std::to_string(casket.targets.size()) + " posts, at once,";
            return posts + " wearing the casket's sign, met by the beam of the ball of the " + balls;
        }
        return {};
    }

    // Shared by the clues of the three mosaic doors, which each append a sentence naming their own
    // door. A string_view cannot be appended to, so they copy it into a std::string first.
    static constexpr std::string_view BoardQuestion =
        "The door's mosaic is of triangles that each wear a sign; a tile lifted and then another change places, "
        "turning as they go, and the dark metal ones are set fast. Where must each tile stand to open the door named?";
    static constexpr std::string_view BoardAnswer =
        "each tile on the place where the drawing beside the door shows its sign, the metal ones where they are; two "
        "tiles of one sign may stand on either of its places";

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveTrianglesFront);
        player.tap(templeFrontZoom);
        player.clue({.question = std::string(BoardQuestion).append(" The door is the yard's, at the causeway's end."),
                     .puzzle = camTempleFront,
                     .shownIn = {camTempleFront},
                     .answer = std::string(BoardAnswer),
                     .notes = {"t2level7Note2"}});
        player.swapTiles(midPuzzleList, midPuzzleCurrent);
        player.waitUntil([] { return wasStamped(doorYard); }, "the yard door rises");
        player.settle();
        player.back();

        player.quest(Quest::GetQuarter4);
        player.clue({.question =
                         "Each ball's casket lies at its pier's foot, with the ball's sign on its lid. Each post "
                         "wears on its plaque the sign of a casket, and on its disc the signs of the balls "
                         "whose beams count there, the beam of any one of them enough. What must the beams meet "
                         "to open the casket of the ball whose sign is the disc?",
                     .puzzle = camBallA,
                     .shownIn = {camMain},
                     .answer = casketRule(ballALid),
                     .notes = {"t2level7Note1"}});
        aimBall(player, ballAZoom, ballALaser, ballAHit);
        player.waitUntil([] { return wasStamped(ballALid); }, "A's casket is open");
        player.tap(ballAFrontZoom, item_laserKey4);
        player.back();

        // The quarter wakes C; A and C light B's two targets.
        player.quest(Quest::GetLeftRoomKey);
        player.clue({.question = "Before its sockets the altar's slab holds a row for each ball's sign, with a quarter "
                                 "under each socket that must hold a key quarter for that ball's beam to shine, the "
                                 "quarters of one row joined. In which socket must the key quarter go to wake the "
                                 "ball whose sign is the square?",
                     .puzzle = camBallMiddleFront,
                     .shownIn = {camBallMiddleFront},
                     .answer = sockets(ballCLaser),
                     .notes = {"t2level7Note1"}});
        putQuarter(player, laserKeySlot3);
        // A leaves its own post for B's left one and stays there while C is turned to the right
        // one, so that both targets are lit at once.
        aimBall(player, ballAZoom, ballALaser, ballBHitLeft);
        aimBall(player, ballCZoom, ballCLaser, ballBHitRight);
        player.waitUntil([] { return wasStamped(ballBLid); }, "B's casket is open");
        player.tap(ballBFrontZoom, item_keyPickup);
        player.back();

        player.quest(Quest::SolveTrianglesLeft);
        player.tap(templeEnterZoom, templeDoorLeftZoom);
        player.clue({.question = std::string(BoardQuestion).append(" The door is the hall's left gate."),
                     .puzzle = camTempleDoorLeft,
                     .shownIn = {camTempleDoorLeft},
                     .answer = std::string(BoardAnswer),
                     .notes = {"t2level7Note2"}});
        player.swapTiles(LeftPuzzleList, leftPuzzleCurrent);
        player.waitUntil([] { return wasStamped(LeftGate); }, "the left gate rises");
        // No back follows, since the next tap goes on through the gate from this view. The hall,
        // the gate and the room behind it make three views, which the back(3) after the box leaves
        // together.
        player.settle();

        player.quest(Quest::GetQuarter2);
        player.tap(templeDoorLeftInsideZoom);
        player.use(Items::Item_Key, item_keyPlace);
        player.slide(item_keyPlaced, item_keyPlaced, 0.6f, {1, -1});
        player.waitUntil([] { return isAtEnd(leftInsideBoxLid); }, "the box is open");
        player.tap(item_laserKey2);
        player.back(3);

        // B and D need the first and fourth sockets: the third's quarter moves there with the new one.
        player.quest(Quest::GetRightRoomKey1);
        // Tapping the filled third socket takes its quarter back. With the one from the box that
        // makes two in the hand, just enough for the first and fourth sockets.
        player.tap(ballMiddleFrontZoom, laserKeySlot3);
        player.use(Items::Laser_Key, laserKeySlot1);
        player.use(Items::Laser_Key, laserKeySlot4);
        player.back();
        aimBall(player, ballAZoom, ballALaser, ballDHitLeft);
        aimBall(player, ballDZoom, ballDLaser, ballDHitRight);
        player.waitUntil([] { return wasStamped(ballDLid); }, "D's casket is open");
        player.tap(ballDFrontZoom, item_wheelSquarePickup);
        player.back();

        player.quest(Quest::GetRightRoomKey2);
        // B and D still shine from the quarters placed for D's casket, so nothing changes at the
        // altar; D merely turns from its own right post to C's.
        aimBall(player, ballBZoom, ballBLaser, ballCHitLeft);
        aimBall(player, ballDZoom, ballDLaser, ballCHitRight);
        player.waitUntil([] { return wasStamped(ballCLid); }, "C's casket is open");
        player.tap(ballCFrontZoom, item_wheelTriPickup);
        player.back();

        player.quest(Quest::SolveTrianglesRight);
        player.tap(templeEnterZoom, templeDoorRightZoom);
        player.clue({.question = std::string(BoardQuestion).append(" The door is the hall's right gate."),
                     .puzzle = camTempleDoorRight,
                     .shownIn = {camTempleDoorRight},
                     .answer = std::string(BoardAnswer),
                     .notes = {"t2level7Note2"}});
        player.swapTiles(RightPuzzleList, rightPuzzleCurrent);
        player.waitUntil([] { return wasStamped(RightGate); }, "the right gate rises");
        player.settle();

        player.quest(Quest::GetQuarter3);
        player.tap(templeDoorRightInsideZoom);
        player.use(Items::Item_PuzzleKey1, hitter1);
        player.use(Items::Item_PuzzleKey2, hitter2);
        player.waitUntil([] { return isAtEnd(rightInsideBoxLid); }, "the box is open");
        player.settle();
        player.tap(item_laserKey3);
        player.back(3);

        player.quest(Quest::GetPortalKey);
        // The first and fourth sockets are still filled, so the quarter in the third adds C's beam
        // to those of B and D. A already shone before this walk placed its first quarter, so now
        // the four balls can light the middle targets together.
        putQuarter(player, laserKeySlot3);
        aimBall(player, ballDZoom, ballDLaser, ballMiddleHit1);
        aimBall(player, ballBZoom, ballBLaser, ballMiddleHit2);
        aimBall(player, ballCZoom, ballCLaser, ballMiddleHit3);
        aimBall(player, ballAZoom, ballALaser, ballMiddleHit4);
        player.waitUntil([] { return wasStamped(ballMiddleLid); }, "the altar's casket is open");
        player.tap(ballMiddleFrontZoom, item_gateKeyPickup);
        player.back();

        // The drawing in the left room: the beams of A and B meet, and those of C and D.
        player.aside();
        // Each ball is aimed at the collider of its partner, A at B and B at A, so that the two
        // beams run towards each other.
        aimBall(player, ballAZoom, ballALaser, ballBcollider);
        aimBall(player, ballBZoom, ballBLaser, ballAcollider);
        aimBall(player, ballCZoom, ballCLaser, ballDcollider);
        aimBall(player, ballDZoom, ballDLaser, ballCcollider);
        player.waitUntil([] { return wasStamped(note3Lid); }, "the niche is open");
        player.settle();
        player.tap(templeEnterZoom, note2);
        player.tap(templeDoorLeftZoom, templeDoorLeftInsideZoom, note3);
        // Three views are open here: the hall, the left door and the room behind it. Two backs
        // stop in the hall, from which the centre door is tapped next.
        player.back(2);

        player.quest(Quest::OpenPortalDoor);
        player.tap(templeDoorMiddleZoom);
        player.slide(CenterGate, 0.5f);
        player.waitUntil([] { return wasStamped(CenterGate); }, "the centre gate sinks");
        player.settle();

        player.quest(Quest::UsePortalKey);
        player.tap(gateZoom);
        player.use(Items::Item_Portal_Key, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<33>(Player& player) {
    Walkthrough33::play(player);
}

} // namespace tolvane
