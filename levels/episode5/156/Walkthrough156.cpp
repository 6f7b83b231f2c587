#include "levels/episode5/156/Level156.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough156 : Level156 {
    static void play(Player& player) {
        player.aside();
        player.tap(zoomEntrance);
        // Pulled past its middle, the door sinks on by itself.
        player.slide(Door, 0.55f);
        player.waitUntil([] { return zoomIn->usable; }, "the door has sunk into its footing");
        player.tap(zoomIn, zoomCenter);

        player.tap(Button);
        player.waitUntil([] { return isAtEnd(PedastalTallDoor) && isAtEnd(pedastalSlider) && isAtEnd(EarthPillar); },
                         "the pedestal is open and the first world stands on its pillar");
        // The handle trades the two worlds, and trades them back.
        player.slide(Handle, 1);
        player.waitUntil([] { return isAtEnd(TolvanePillar) && EarthPillar->current == 0; },
                         "Tolvane stands on its pillar and the first world has sunk");
        player.slide(Handle, 0);
        player.waitUntil([] { return isAtEnd(EarthPillar) && TolvanePillar->current == 0; },
                         "the first world stands again");

        // There is no portal here: the way home is the menu's.
        // An open menu closes with the program: leaving by it is one gesture.
        player.asOneGesture("leave by the menu", [&] {
            player.pressControl("MenuButton");
            player.pressControl("ExitButton");
        });
    }
};

} // namespace

template <>
void walkThrough<156>(Player& player) {
    Walkthrough156::play(player);
}

} // namespace tolvane
