#include "levels/episode3/59/Level59.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

struct Walkthrough59 : Level59 {
    static void play(Player& player) {
        player.aside();
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camMain, "the rocket is seen across the snow");

        // Up the snowfield to the gantry, up its stair, and to the console at the platform's edge.
        player.tap(go1Zoom, go2Zoom, go3Zoom, go4Zoom, goClickZoom);
        player.tap(goShipZoom);
        player.expect(CameraControls::getCurrentCamera() == camPanel, "the hatch is out of reach before the stairway");
        player.tap(buttonPath);
        player.waitUntil([] { return stairsPassable(); }, "the stairway reaches the hatch", 5);
        player.tap(goShipZoom);
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camShip, "aboard the ship");

        // The keys of the plate whose arrows meet shut the hatch.
        player.lookAt(btnList[2]->gameObject->position());
        player.clue({.question = "Beside the hatch is a keypad of ten keys, and under it two plates of ten dots, one "
                                 "whose arrows meet and one whose arrows part. Which keys shut the hatch?",
                     .puzzle = camShip,
                     .shownIn = {camShip},
                     .answer = gridAnswer(keysOf(closeDoorsButtons), 5)});
        player.setButtons(btnList, keysOf(closeDoorsButtons));
        player.waitUntil([] { return door1->current >= 1; }, "the hatch is shut", 5);

        // Each engine handle to its mark: the second notch on one, the fifth on the other.
        player.lookAt(between(engineHandle1, engineHandle2));
        player.clue({.question = "Each of the two engine handles slides down a groove of six notches. On which notch, "
                                 "counted from the top, must each handle stand?",
                     .puzzle = camEngine1,
                     .shownIn = {camShip, camEngine2},
                     .answer = fmt::format("The left handle on notch {}, the right one on notch {}",
                                           engineLeversHotspot[0] + 1, engineLeversHotspot[1] + 1)});
        player.tap(lever1Zoom);
        player.slide(engineHandle1, hotspots6[std::size_t(engineLeversHotspot[0])].position);
        player.back();
        player.tap(lever3Zoom);
        player.slide(engineHandle2, hotspots6[std::size_t(engineLeversHotspot[1])].position);
        player.back();
        player.waitUntil([] { return hasFinished(hiderBtn); }, "the start panel is uncovered", 8);

        // The launch's figure on the start keys, and the great key.
        player.lookAt(between(startBList[2], startBList[3]));
        player.clue({.question = "The start panel has six keys in a row and a great key under them. Which of the six "
                                 "must be down before the great key launches the ship?",
                     .puzzle = camShip,
                     .shownIn = {camShip},
                     .answer = gridAnswer(asKeys(takeOffPattern), 6)});
        pressPattern(player, takeOffPattern);
        player.tap(buttonFly);
        player.expect(wasStamped(empAnim1), "the ship lifts off");
        player.wait(28);

        // In the night, the course dials to the chart's hands, all six start keys, and the great key again.
        player.lookAt(between(roto1, roto2));
        player.clue({.question =
                         "Two course dials, each with eight marks round it, stand under a chart of the moon and "
                         "two hands. Where must each dial point?",
                     .puzzle = camRoto1,
                     .shownIn = {camShip, camRoto2},
                     .answer = fmt::format("Each dial's arrow as the hand above it points: the left one {} eighths "
                                           "of a turn clockwise from the top, the right one {} eighths",
                                           (8 - rotatorIndexes[0]) % 8, (8 - rotatorIndexes[1]) % 8)});
        player.tap(lever4Zoom);
        setDial(player, roto1, rotatorIndexes[0]);
        player.back();
        player.tap(lever2Zoom);
        setDial(player, roto2, rotatorIndexes[1]);
        player.back();
        pressPattern(player, {true, true, true, true, true, true});
        player.tap(buttonFly);
        player.expect(wasStamped(empAnim2), "the ship turns down towards the moon");
        player.waitUntil([] { return hasArrived(); }, "the ship has landed", 60);

        // The keys of the plate whose arrows part open the hatch onto the moon.
        player.lookAt(btnList[2]->gameObject->position());
        player.clue({.question = "On the moon, which keys of the keypad by the hatch open it?",
                     .puzzle = camShip,
                     .shownIn = {camShip},
                     .answer = gridAnswer(keysOf(openDoorsButtons), 5)});
        player.setButtons(btnList, keysOf(openDoorsButtons));
        player.tap(outZoom);
        player.tap(outZoom2);
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camMoon2, "out on the moon");

        // There is no portal here: the way home is the menu's.
        // An open menu closes with the program: leaving by it is one gesture.
        player.asOneGesture("leave by the menu", [&] {
            player.pressControl("MenuButton");
            player.pressControl("ExitButton");
        });
    }

    /// The keypad's keys, 1 for each that must be on.
    static std::vector<int> keysOf(std::span<const int> on) {
        std::vector<int> keys(btnList.size(), 0);
        for (const int k : on) keys[std::size_t(k)] = 1;
        return keys;
    }

    static Vec3 between(const Element* a, const Element* b) {
        return (a->gameObject->position() + b->gameObject->position()) * 0.5f;
    }

    static std::vector<int> asKeys(const std::array<bool, 6>& pattern) { return {pattern.begin(), pattern.end()}; }

    static bool hasFinished(const Element* element) { return wasStamped(element) && !isAnimating(element); }

    static void pressPattern(Player& player, const std::array<bool, 6>& pattern) {
        for (std::size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] != isOn(startBList[i])) player.tap(startBList[i]);
    }

    /// A clockwise circle lowers a course dial, so a mark k of eight is reached by (8 - k) eighths of a turn.
    static void setDial(Player& player, const Element* dial, int mark) {
        player.circle(dial, float(8 - mark) / 8);
        player.waitUntil(
            [dial, mark] { return pickHotspotIndex(dial, hotspots8) == mark && dial->current == dial->commited; },
            "the dial rests on its mark", 5);
    }
};

} // namespace

template <>
void walkThrough<59>(Player& player) {
    Walkthrough59::play(player);
}

} // namespace tolvane
