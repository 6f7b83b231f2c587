/*
 * Plays level 28 from first tap to last by driving a Player through one fixed script. The script
 * names a quest, walks the view to a puzzle with taps, works it with a gesture, and then waits on
 * the level's own state before going on, so no step relies on a guessed delay. Three helpers steer
 * the boat between stakes and side cuts, and two more state the puzzle clues. Stages must keep
 * their order: the door key, the gear and the three gems are picked up in earlier stages and spent
 * in later ones, and the boat starts each leg where the last one left it.
 */
#include "engine/math/Functions.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "levels/episode2/28/Level28.h"
#include "tools/player/Player.h"
#include <cmath>
#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

// Deriving from Level28 lets the script name the level's elements and state without qualification.
// Nothing here needs an instance: play is static, and the waiting lambdas read shipMoved or
// currentRoute without capturing an object.
struct Walkthrough28 : Level28 {
    static Vec3 at(const Element* element) { return element->gameObject->position(); }
    static bool nearShip(const Element* stake, float reach) { return distance(at(empShip), at(stake)) < reach; }

    /// Spins the cogs of the board in view: a positive spin one way, a negative one the other, a flick of an eighth
    /// of a turn each.
    static void spin(Player& player, std::initializer_list<std::pair<Element*, int>> cogs) {
        for (auto [cog, way] : cogs) {
            // Only the sign of way counts, so 2 flicks exactly like 1, and a cog given 0 is left
            // untouched.
            if (way == 0) continue;
            player.circle(cog, way > 0 ? 0.17f : -0.17f);
        }
    }

    /// Pushes the helm's lever away, or pulls it, and lets the boat run until it lies at the landing or waits at a
    /// shut door by the stake.
    static void sail(Player& player, float lever, const Element* stake, float reach = 30) {
        for (int push = 0; push < 12; ++push) {
            // The wait comes before the distance test, otherwise a boat merely passing the stake
            // would count as having arrived. It also means that a boat already lying within reach
            // gets no push at all.
            player.waitUntil([] { return !shipMoved; }, "the boat lies still", 60);
            if (nearShip(stake, reach)) return;
            // The parameter hides the element of the same name, hence the qualified first
            // argument: the first is the lever itself, the second the value it is slid to.
            player.slide(Level28::lever, lever);
        }
        player.expect(nearShip(stake, reach), "the boat is at its stake");
    }
    /// Pushes the lever away until the boat has come out of its cut onto the ring, and then, as it runs, pulls the
    /// lever back at once, so that the boat turns along the ring the short way to the stake.
    static void sailOutThenBack(Player& player, const Element* stake) {
        player.slide(Level28::lever, 1);
        // Pulling back before the route has changed would act while the boat is still in its cut,
        // so the second gesture waits for the ring.
        player.waitUntil([] { return currentRoute == Route::Standard; }, "the boat is out on the ring", 60);
        player.pressAtOnce(Level28::lever);
        player.moveBy({0, -0.9f}, 8);
        player.release();
        // No parameter hides the name here, so this reads the level's lever. Once it stands at 0,
        // sail waits for the boat to stop and pulls again only if the stake is still out of reach.
        player.waitUntil([] { return lever->current == 0; }, "the lever stands pulled back");
        sail(player, 0, stake);
    }
    /// Where the boat lies at a landing with its next stake ahead, takes the side cut as a helmsman does: a quick turn
    /// of the wheel, which runs back to the middle once let go, and at once a shove of the lever away. The finger goes
    /// round the wheel's hub where it is seen, and lets go of it without a pause. A boat that came in backwards lies
    /// the other way round, and the view is first turned to the helm.
    static void branch(Player& player, float wheel, Route route) {
        player.settle();
        // Looking at the midpoint keeps wheel and lever together in view, as the finger goes from
        // one to the other with no time to turn the camera.
        player.lookAt(lerp(at(wheelLid), at(Level28::lever), 0.5f));
        constexpr float Radius = 0.5f;
        // A wheel value of 0 gives +0.5, half a turn by way of the left; 1 gives -0.5, by way of
        // the right. Exactly 0.5 counts as the latter.
        const float turns = wheel < 0.5f ? 0.5f : -0.5f;
        player.pressAtOnce(wheelLid);
        player.moveTo(at(wheelLid), 6);
        // The finger starts straight above the hub, which is the angle Pi / 2 from which the loop
        // counts. Changing one without the other would make the first step jump.
        Vec2 was{0, Radius};
        player.moveBy(was, 6);
        for (int k = 1; k <= 12; ++k) {
            // Twelve steps of 15 degrees each. With turns at 0.5, k = 6 gives the angle Pi and the
            // point (-0.5, 0), and k = 12 gives 3 Pi / 2 and (0, -0.5). With -0.5 the halfway
            // point is (0.5, 0) and the end is the same.
            const float angle = Pi / 2 + float(k) / 12 * turns * 2 * Pi;
            const Vec2 next{Radius * maths::cos(angle), Radius * maths::sin(angle)};
            // Moves are relative, so each step sends the difference from the last point, and was
            // has to be updated after every one.
            player.moveBy(next - was, 6);
            was = next;
        }
        player.letGo();
        player.pressAtOnce(Level28::lever);
        player.moveBy({0, 0.7f}, 8);
        player.release();
        // This returns as soon as the route changes, with the boat possibly still under way.
        // Callers that need it at rest wait for shipMoved to clear, or call sail, which does so
        // itself.
        player.waitUntil([route] { return currentRoute == route; }, "the boat takes the side cut", 10);
    }

    /// A board's answer: which of its marks must glow, as its table has them, and what that asks of the cogs.
    static std::string marksAnswer(std::size_t board) {
        // The conditional picks which counter to raise: a table of five pairs with three required
        // ends with glow 3 and dark 2. With no dark pair, the grey grooves are left out of the
        // sentence.
        int glow = 0, dark = 0;
        for (const RotBoard::Pair& pair : rotBoards[board].pairs) ++(pair.required ? glow : dark);
        std::string words = fmt::format("the {} marks that the carving draws as thick jade bars glow", glow);
        if (dark > 0) words += fmt::format(" and the {} drawn as thin grey grooves stay dark", dark);
        return words + ": cogs joined by a glowing mark spin opposite ways, cogs joined by a dark one the same way "
                       "or one of them still";
    }
    // The puzzle is the view where the board is worked, while shownIn lists where its carving can
    // be read. They differ for boards 0 and 6, whose hints are in another view. The board number
    // is an unchecked index into rotBoards.
    static void boardClue(Player& player, std::size_t board, const Element* puzzle,
                          std::vector<const Element*> shownIn) {
        player.clue({.question = "A flick sets a cog of the board spinning either way, and the mark between two cogs "
                                 "glows while they turn against each other. Which of the board's marks must glow, and "
                                 "which must stay dark, to open it?",
                     .puzzle = puzzle,
                     .shownIn = std::move(shownIn),
                     .answer = marksAnswer(board),
                     .notes = {"t2level18Note3"}});
    }
    // The dial count only fills in the wording; callers take it from the list they then turn, so
    // text and puzzle agree.
    static void chainClue(Player& player, const Element* puzzle, int dials) {
        player.clue({.question = "Each dial of this chain turns in sixths inside a ring of studs. Where must each "
                                 "dial's pointer rest?",
                     .puzzle = puzzle,
                     .shownIn = {puzzle},
                     .answer = fmt::format("all {} pointers at the jade notch at the top of their rings", dials)});
    }

    static void play(Player& player) {
        player.quest(Quest::SolveRotationPuzzle2);
        player.tap(wheelShipLeftZoom);
        // Board indices do not follow the numbers in the element names: rotPuzz2 is board 1 here,
        // while rotPuzz5 further down is board 3.
        boardClue(player, 1, camRotPuzz2, {camRotPuzz2});
        // The signs carry the answer: cogs 21 and 22 turn against each other, so a mark between
        // them glows, while 22 and 23 turn alike and a mark between those stays dark.
        spin(player, {{rotPuzz21, 1}, {rotPuzz22, -1}, {rotPuzz23, -1}});
        player.waitUntil([] { return letsgo2->current > 0.9f; }, "the stones have sunk");
        player.slide(introButton, 1);
        player.waitUntil([] { return isAtEnd(drawbridge); }, "the gangway is down");
        player.settle();

        player.aside();
        player.tap(note3);
        player.back();
        // Aboard, the jetty beside the boat leads back onto it while the boat lies there.
        player.tap(startZoom, insideShipZoom);
        player.tap(insideShipZoom);
        player.expect(CameraControls::getCurrentCamera() == camShipEnter, "the helm steps back onto the jetty");
        player.tap(note2);

        player.quest(Quest::SolveRotationPuzzle1);
        // The step back left the view on the jetty, so the script has to board again before it can
        // reach the lever.
        player.tap(insideShipZoom);
        sail(player, 1, wp5);
        player.tap(islandBarrelsZoom, islandBarrelsTempleZoom);
        boardClue(player, 0, camBarrelPuzzle, {camIslandBarrels});
        spin(player,
             {{rotPuzz11, 1}, {rotPuzz12, -1}, {rotPuzz14, -1}, {rotPuzz15, 1}, {rotPuzz13, 1}, {rotPuzz16, -1}});
        player.waitUntil([] { return wasStamped(doorTempleSecond); }, "the temple's door has sunk");
        player.settle();

        player.quest(Quest::GetKey1);
        player.back();
        player.tap(insideBarrelsZoom, islandBarrelsBarrels2Zoom);
        player.clue({.question = "Five barrels stand along the back wall of the barrel temple. Which of them keeps a "
                                 "gem?",
                     .puzzle = camIslandBarrelBarrel,
                     .shownIn = {camIslandBarrelsTemple},
                     .answer = "the first from the left, the one that wears a jade hexagon on its front, the shape of "
                               "the gems"});
        player.slide(barrelCover1, 1);
        player.waitUntil([] { return wasStamped(barrelCover1); }, "the first barrel is open");
        // This gem is not needed until the lighthouse, where it is set together with the other
        // two.
        player.tap(gem1);

        player.aside();
        player.back();
        // The zooms are numbered one ahead of the covers: Barrels5 leads to barrelCover4, just as
        // Barrels2 led to barrelCover1.
        player.tap(islandBarrelsBarrels5Zoom);
        player.slide(barrelCover4, 1);
        player.waitUntil([] { return note1->usable; }, "the fourth barrel is open");
        player.tap(note1);

        player.quest(Quest::OpenOuterTemple3Door);
        player.backTo(camInsideShip);
        sail(player, 1, wp8);
        player.tap(islandTempleDoorKeyZoom, islandTempleDoorKeyDoorZoom);
        player.slide(keyDoorLever, 1);
        player.waitUntil([] { return isAtEnd(keyTempleGate); }, "the key temple's gate is up");
        player.settle();

        player.quest(Quest::SolveChainPuzzle1);
        player.back();
        player.tap(keyTempleInsideZoom, p3Zoom);
        chainClue(player, camRotPuzz3, int(chain1PuzzleList.size()));
        for (Element* dial : chain1PuzzleList) player.turn(dial, 1);
        player.waitUntil([] { return isAtEnd(riser); }, "the riser is up");
        player.settle();

        player.quest(Quest::GetDoorKey);
        player.back();
        player.tap(p1Zoom);
        chainClue(player, camRotPuzz, int(chain2PuzzleList.size()));
        for (Element* dial : chain2PuzzleList) player.turn(dial, 1);
        player.waitUntil([] { return isAtEnd(keyInsideBoxLid); }, "the key's box is open");
        player.settle();
        player.back();
        player.tap(keyPanelZoom, doorKey);

        player.quest(Quest::UseDoorKey);
        player.backTo(camInsideShip);
        // Pulling to 0 brings the boat back to wp5, the stake where the cut into Route::A is
        // taken.
        sail(player, 0, wp5);
        branch(player, 0, Route::A);
        player.waitUntil([] { return !shipMoved; }, "the boat waits at the keyed door", 60);
        player.tap(doorMainKeyholezoom);
        player.use(Items::DoorKey, doorMainKeyhole);
        player.waitUntil([] { return isAtEnd(doorMain); }, "the keyed door has sunk");
        player.settle();

        player.quest(Quest::SolveRotationPuzzle5);
        sail(player, 1, wpa1);
        branch(player, 1, Route::C);
        player.waitUntil([] { return !shipMoved; }, "the boat waits at the first board's door", 60);
        player.tap(door1PuzzleZoom);
        boardClue(player, 3, camRotPuzz5, {camRotPuzz5});
        spin(player,
             {{rotPuzz50, 1}, {rotPuzz51, 1}, {rotPuzz52, 1}, {rotPuzz53, -1}, {rotPuzz54, -1}, {rotPuzz55, -1}});
        player.waitUntil([] { return isAtEnd(door1); }, "the first board's door is open");
        player.settle();

        player.quest(Quest::SolveRotationPuzzle7);
        sail(player, 1, wpc7);
        branch(player, 0, Route::D);
        player.waitUntil([] { return !shipMoved; }, "the boat waits at the second board's door", 60);
        player.tap(door2PuzzleZoom);
        boardClue(player, 5, camRotPuzz7, {camRotPuzz7});
        spin(player, {{rotPuzz70, 1},
                      {rotPuzz71, 1},
                      {rotPuzz72, -1},
                      {rotPuzz73, -1},
                      {rotPuzz74, 1},
                      {rotPuzz75, 1},
                      {rotPuzz76, -1},
                      {rotPuzz77, -1}});
        player.waitUntil([] { return isAtEnd(door2); }, "the second board's door is open");
        player.settle();

        player.quest(Quest::GetGear);
        sail(player, 1, wpd3);
        player.tap(hiddenIslandZoom);
        player.slide(hiddenIslandLever, 1);
        player.waitUntil([] { return isAtEnd(hiddenIslandGate); }, "the hidden island's gate is up");
        player.settle();
        player.tap(hiddenIslandInsideZoom, rotItem);

        player.quest(Quest::GetGem3);
        player.backTo(camInsideShip);
        sailOutThenBack(player, wp10);
        player.tap(islandMiddleLeftTopZoom, islandMiddleLeftTopDoorZoom, houseInsideZoom);
        // The gear picked up on the hidden island goes in before the board's cogs are spun.
        player.use(Items::RotItem, rotItemPlacement);
        boardClue(player, 6, camRotPuzz8, {camPortalHint});
        spin(player, {{rotPuzz80, -1}, {rotPuzz82, -1}, {rotPuzz84, -1}, {rotPuzz85, 1}, {rotPuzz86, 1}});
        player.waitUntil([] { return isAtEnd(portalkeyLid); }, "the chest of the third gem is open");
        player.settle();
        player.tap(housePortalKeyZoom, gem3);

        player.quest(Quest::SolveRotationPuzzle6);
        player.backTo(camInsideShip);
        // Second trip through Route::A. The keyed door was opened on the first, so this time there
        // is no stop to use a key.
        sail(player, 0, wp5);
        branch(player, 0, Route::A);
        sail(player, 1, wpa1);
        // At wpa1 the earlier trip turned off into Route::C; now a second sail carries on to wpa3,
        // where Route::B begins.
        sail(player, 1, wpa3);
        branch(player, 0, Route::B);
        player.waitUntil([] { return !shipMoved; }, "the boat waits at the third board's door", 60);
        player.tap(door3PuzzleZoom);
        boardClue(player, 4, camRotPuzz6, {camRotPuzz6});
        spin(player,
             {{rotPuzz60, 1}, {rotPuzz61, -1}, {rotPuzz62, 1}, {rotPuzz63, -1}, {rotPuzz64, 1}, {rotPuzz65, 1}});
        player.waitUntil([] { return isAtEnd(door3); }, "the third board's door is open");
        player.settle();

        player.quest(Quest::GetKey2);
        sail(player, 1, wpb4);
        player.tap(islandInsideZoom);
        player.slide(lastIslandCoverHandle, 1);
        player.waitUntil([] { return isAtEnd(lastIslandCover); }, "the pit is open");
        player.settle();
        player.tap(islandPlatoInsideZoom, gem2);

        player.quest(Quest::OpenFinalDoor);
        player.back();
        player.tap(lighthouseEnterZoom);
        // All three gems must have been collected by now. The script gathers them in the order 1,
        // 3, 2, and each goes to its own placement before the door is awaited.
        player.use(Items::Gem1, gem1Placement);
        player.use(Items::Gem2, gem2Placement);
        player.use(Items::Gem3, gem3Placement);
        player.waitUntil([] { return isAtEnd(lighthouseDoor); }, "the lighthouse door is up");
        player.settle();
        player.tap(lighthouseInsideZoom, prednji);
    }
};

} // namespace

// Placed after the unnamed namespace closes, because a specialization must be declared in a
// namespace that encloses its template.
template <>
void walkThrough<28>(Player& player) {
    Walkthrough28::play(player);
}

} // namespace tolvane
