#include "levels/episode2/26/Level26.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

struct Walkthrough26 : Level26 {
    /// Works a bank as someone who watches its gauges: every slider that has sunk below its window gets a press, until
    /// all of them stand in their windows together and the door moves.
    static void pump(Player& player, const ElementList& buttons, const ElementList& sliders,
                     std::span<const float> mins, const Element* door) {
        for (int round = 0; round < 200 && !wasStamped(door); ++round) {
            for (std::size_t i = 0; i < buttons.size() && !wasStamped(door); ++i)
                if (sliders[i]->current < mins[i]) player.tap(buttons[i]);
            player.wait(0.1f);
        }
        player.waitUntil([door] { return wasStamped(door); }, "the bank's door moves");
        player.settle();
    }

    /// Holds a piece that stands on the board and carries it over the board to another stone.
    static void carry(Player& player, const Element* piece, const Element* to) {
        player.press(piece);
        player.moveTo(to->gameObject->position());
        player.release();
        player.settle();
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::LeftPumpPuzzle);
        player.tap(doorLeftZoom);
        pump(player, pumpButtonAList, pumpSliderAList, slidersACorrectMins, doorLeft);

        player.quest(Quest::GetCylinder);
        player.tap(doorLeftInsideZoom, doorLeftInsideItemZoom, item_buttonCyl);

        // The carving in the chamber shows the figure that the front door wants.
        player.aside();
        player.back();
        player.inspect(hintLeftZoom);
        player.tap(noteRock, note2);

        player.quest(Quest::RightPumpPuzzle);
        player.backTo(camMain);
        player.tap(doorRightZoom);
        pump(player, pumpButtonBList, pumpSliderBList, slidersBCorrectMins, doorRight);

        player.quest(Quest::GetCube);
        player.tap(doorRightInsideZoom, item_buttonCube);

        player.quest(Quest::OpenTempleDoor);
        player.backTo(camMain);
        player.tap(frontDoorZoom);
        player.use(Items::Cube, gList[16]);
        player.use(Items::Cylinder, gList[32]);
        player.waitUntil([] { return isAtEnd(frontDoor); }, "the front door has sunk");
        player.settle();

        player.quest(Quest::OpenTempleDoor2);
        player.tap(templeEnterZoom, templeMiddleZoom);
        player.inspect(insideHintRight);
        player.tap(templeRightPuzzleA2Zoom);
        player.use(Items::Cube, bList[24]);
        player.use(Items::Cylinder, bList[31]);
        player.waitUntil([] { return templeLaddersZoom->usable; }, "the round door rolls aside");
        player.settle();

        player.quest(Quest::GetCylinder2);
        player.back();
        player.tap(templeLaddersZoom, fakeMesh);

        // The casket's lid wears two figures of the two cylinders alone; the second is one cylinder away.
        player.aside();
        player.backTo(camTempleMiddle);
        player.inspect(insideHintLeft);
        player.tap(templeRightPuzzleA2Zoom, item_buttonCube);
        player.use(Items::Cylinder2, bList[17]);
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the casket is open");
        player.settle();
        player.back();
        player.tap(insideHintLeft, note3);

        player.quest(Quest::TurnOnLight);
        player.back();
        player.tap(templeRightPuzzleA2Zoom);
        carry(player, item_buttonCyl2, bList[8]);
        carry(player, item_buttonCyl, bList[40]);
        player.use(Items::Cube, bList[24]);
        player.waitUntil([] { return rotateEnabled; }, "the ring wakes");
        player.settle();

        // Each lamp that the ring lights shows the symbol in the floor that turns it on to the next.
        player.quest(Quest::GetPortalKey);
        player.back();
        for (std::size_t i = 0; i < buttonSequence.size(); ++i) {
            player.waitUntil([i] { return lightAnimList[i]->visible; }, "the ring lights the next lamp");
            player.tap(buttonSequence[i]);
        }
        player.waitUntil([] { return item_portalKey->usable; }, "the key's lid lifts");
        player.settle();
        player.tap(item_portalKey);

        player.quest(Quest::OpenPortalDoor);
        player.tap(templeLaddersZoom);
        pump(player, pumpButtonCList, pumpSliderCList, slidersCCorrectMins, doorFinal);

        player.quest(Quest::UsePortalKey);
        player.tap(templeUpEnterZoom);
        player.use(Items::Key, portalKeyHit);
        player.tap(Portal);
    }
};

} // namespace

template <>
void walkThrough<26>(Player& player) {
    Walkthrough26::play(player);
}

} // namespace tolvane
