/*
 * Plays level 7 from its first note to the portal through a Player, and states the level's puzzles
 * as clues with their answers. The run is one straight script: it names a quest, taps, slides or
 * uses items, then waits for the level's own state to show the result before going on. Two helpers
 * carry the repeated work, one for columns whose buttons must first be turned into view and one
 * for drums and rings that turn a stop at a tap. Later steps rely on what earlier ones opened or
 * collected, so their order matters.
 */
#include "engine/math/Functions.h"
#include "engine/render/Camera.h"
#include "levels/episode1/7/Level7.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Deriving from Level7 lets the static functions name the level's elements directly; no
// Walkthrough7 object is created.
struct Walkthrough7 : Level7 {
    /// How far round the column a button lies from the side that the view faces, in degrees.
    static float awayFromView(const Element* crane, const Element* button) {
        const Vec3 axis = crane->gameObject->position();
        // Both points are taken relative to the column, and only x and z are used, so height plays
        // no part. With the eye at x 0, z 5 and the button at x 5, z 0, the angles are 0 and 90,
        // and the button lies 90 degrees away.
        const Vec3 eye = CameraControls::mainCamera->object().position() - axis;
        const Vec3 at = button->gameObject->position() - axis;
        const float seen = degrees(maths::atan2(eye.x, eye.z)), lies = degrees(maths::atan2(at.x, at.z));
        // The sign is dropped, so the result tells how far to turn but not which way; bringRound
        // has to find the direction by trying.
        return std::abs(deltaAngle(seen, lies));
    }

    /// A column's view turns round it while a finger is held off to one side: hold it there until the button faces
    /// the view. The finger starts on the button that faces the view best.
    static void bringRound(Player& player, const Element* crane, const ElementList& buttons, const Element* button) {
        // Looser than the 10 degrees at which turning ends: a button 20 degrees off is tapped as
        // it is, while one 40 degrees off is brought to under 10.
        constexpr float Facing = 25;
        if (awayFromView(crane, button) < Facing) return;
        player.settle();
        // The result is dereferenced at once, so the list must not be empty. On a tie the earlier
        // button is taken.
        const Element* grip =
            *std::ranges::min_element(buttons, {}, [&](const Element* each) { return awayFromView(crane, each); });
        player.press(grip);
        const float before = awayFromView(crane, button);
        player.moveBy({2, 0});
        // The first move is a trial to one side. If the angle grew, say from 90 to 92, the finger
        // goes back by 4 and ends 2 to the other side of where it started.
        if (awayFromView(crane, button) > before) player.moveBy({-4, 0});
        player.waitUntil([&] { return awayFromView(crane, button) < 10; }, "the view has come round to the button");
        player.release();
    }

    // The list's order is the order of pressing, so the lists passed in must already hold the
    // solution. The view is checked again before each tap, because the last turn may have left the
    // next button out of sight.
    static void pressInTurn(Player& player, const Element* crane, const ElementList& buttons) {
        for (const Element* button : buttons) {
            bringRound(player, crane, buttons, button);
            player.tap(button);
        }
    }

    /// Taps the drum until it rests on the stop: one stop a tap, each turn ended before the next tap.
    static void turnTo(Player& player, const Element* drum, float stop) {
        const auto resting = [&] { return onAStop(drum->current); };
        for (int taps = 0; taps < PillarStops; ++taps) {
            player.waitUntil(resting, "the drum rests on a stop");
            // The comparison is exact, so the stop passed in must be the very value that the drum
            // comes to rest on.
            if (drum->current == stop) return;
            player.tap(drum);
        }
        // Reached only when the loop has used up its taps; the last tap's turn has not been
        // checked yet, so it is awaited here.
        player.waitUntil([&] { return resting() && drum->current == stop; }, "the drum rests on its stop");
    }

    /// The settings of the fourth island's drums, as the carved column's plans draw them: where each drum's glazed mark
    /// faces, seen from the drums' view, the drums from the left.
    static std::string drumsAnswer() {
        const auto facing = [](float stop) {
            // The stop is a fraction of a full turn and must be below 1. With four stops, 0.25
            // gives index 1, "to the left", and 0.5 gives index 2, "away from you".
            return std::array{"towards you", "to the left", "away from you", "to the right"}[int(stop * PillarStops)];
        };
        std::string answer = "Any one of these, the drums from the left:";
        for (const auto& setting : pillarAnswers) {
            answer += "\n-";
            for (std::size_t k = 0; k < setting.size(); ++k) answer += std::string(k ? ", " : " ") + facing(setting[k]);
        }
        return answer;
    }

    static void play(Player& player) {
        player.aside();
        player.tap(noteRock, note2);
        // Must come before the taps on pillarThree, since the same button is slid right after
        // them.
        player.expectOutOfReach(bridgeButton);

        player.quest(Quest::OpenFirstBridge);
        player.tap(pillarThree);
        player.tap(pillarThree);
        player.slide(bridgeButton, 0.8f);
        player.waitUntil([] { return isAtEnd(bridgeTwo); }, "the drawbridge is down");
        player.settle();
        player.tap(bridgeOneZoom, bridgeTwoZoom);

        // From one column the other takes the view's place, and going back returns to the island.
        player.aside();
        player.tap(note1);
        player.tap(pillarSix, pillarFive);
        player.back();
        player.expect(CameraControls::getCurrentCamera() == camIslandTwo, "back from a column leads to the island");

        player.quest(Quest::SolvePillar4);
        player.tap(pillarFourZoom);
        player.clue({.question = "The column stands on a base with a glazed stripe, and carries four rings that turn. "
                                 "How must the four rings stand to raise the third bridge?",
                     .puzzle = camPillarFour,
                     .shownIn = {camPillarFour},
                     .answer = "each ring with its glazed stripe towards you, running on up from the base's stripe"});
        for (const Element* piece : pillarFourPieces) turnTo(player, piece, 0);
        // Waits for the level's own flag, not just the rings' positions, so the run goes on only
        // once the level has accepted the solution.
        player.waitUntil([] { return pillar4Solved; }, "the rings line up");
        player.settle();
        player.back();

        player.quest(Quest::SolvePillar6);
        player.tap(pillarSix);
        player.clue({.question = "In which order must the ten buttons of this column be pressed?",
                     .puzzle = camPillarSix,
                     .shownIn = {camIslandTwo},
                     .answer = "in the order in which the chain of carved lines joins them, starting from the carved "
                               "sun at the column's foot",
                     .notes = {"t1level7Note3"},
                     // Its last buttons lie round the far side of the column.
                     .craneTurns = {120, 240}});
        pressInTurn(player, pillarSixCrane, pillarSixbuttons);
        player.waitUntil([] { return pillar6Solved; }, "pillar six is solved");
        player.settle();
        player.back();

        player.quest(Quest::SolvePillar5);
        player.tap(pillarFive);
        player.clue({.question = "In which order must the ten buttons of this column be pressed?",
                     .puzzle = camPillarFive,
                     .shownIn = {camIslandTwo},
                     .answer = "in the order in which the groove passes them as it winds up the column from the carved "
                               "sun at its foot, the lowest first",
                     .notes = {"t1level7Note3"},
                     .craneTurns = {120, 240}});
        pressInTurn(player, pillarFiveCrane, pillarFivebuttons);
        player.waitUntil([] { return pillar5Solved; }, "pillar five is solved");
        player.settle();
        player.back();

        player.quest(Quest::GetPickaxe);
        player.tap(item_pickaxeArea);

        player.quest(Quest::UsePickaxe);
        player.tap(bridgeThreeZoom);
        // Checked while both pillars are still whole; the same zoom is tapped later, after the
        // pickaxe has been used on them.
        player.expectOutOfReach(islandThreeOneZoom);
        player.use(Items::Pickaxe, islandThreePillarOneWhole);
        player.use(Items::Pickaxe, islandThreePillarTwoWhole);

        player.aside();
        player.use(Items::Pickaxe, noteRockPick);
        player.tap(note3);

        player.quest(Quest::OpenLadder);
        player.tap(islandThreeOneZoom);
        player.inspect(pillarNine);
        player.clue({.question = "Each of the four drums has a glazed mark on one side and turns a quarter at a tap. "
                                 "Which way must each drum's mark face to raise the stair? Say it for each drum from "
                                 "the left: towards you, to the left, away from you or to the right.",
                     .puzzle = camIslandFourPillars,
                     .shownIn = {camPillarNine},
                     .answer = drumsAnswer()});
        player.tap(islandFourOneZoom);
        // The clue accepts any listed setting, but the run plays the first. Drum i takes entry i,
        // so that setting needs a value for every drum, in the same order as the drums.
        for (std::size_t i = 0; i < islandFourPillars.size(); ++i)
            turnTo(player, islandFourPillars[i], pillarAnswers[0][i]);
        player.waitUntil([] { return isAtEnd(stairs); }, "the stair has risen");
        player.settle();
        player.back();
        player.tap(islandFourStairsZoom);

        player.quest(Quest::GetKey);
        player.tap(chestZoom);
        // The key is tried before the pickaxe strikes falling1 and falling2, and taken only after
        // both.
        player.expectOutOfReach(item_chestKeyWall);
        player.use(Items::Pickaxe, falling1);
        player.use(Items::Pickaxe, falling2);
        player.tap(item_chestKeyWall);
        player.back();

        player.quest(Quest::UseKey);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

// The helper struct is local to this source, so this specialization for level number 7 is the way
// in for other code.
template <>
void walkThrough<7>(Player& player) {
    Walkthrough7::play(player);
}

} // namespace tolvane
