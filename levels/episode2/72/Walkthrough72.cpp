#include "levels/episode2/72/Level72.h"
#include "tools/player/Player.h"

#include <cmath>
#include <initializer_list>

namespace tolvane {
namespace {

struct Walkthrough72 : Level72 {
    /// One stroke of the finger over the lamps or tiles of a list, by their numbers, in this order.
    static void trace(Player& player, const ElementList& lamps, std::initializer_list<int> numbers) {
        auto number = numbers.begin();
        player.press(lamps[std::size_t(*number - 1)]);
        for (++number; number != numbers.end(); ++number)
            player.moveTo(lamps[std::size_t(*number - 1)]->gameObject->position(), 3);
        player.release();
    }
    static void opened(Player& player, const Element* door, std::string_view what) {
        player.waitUntil([door] { return wasStamped(door) && !isAnimating(door); }, what);
    }
    /// Holds a lever over until its flight has passed `past`, upwards or downwards, and lets go.
    static void raise(Player& player, const Element* grip, const Element* flight, float past, bool up) {
        player.press(grip);
        player.moveBy({up ? 0.3f : -0.3f, 0});
        player.waitUntil([=] { return up ? flight->current > past : flight->current < past; }, "the flight moves");
        player.release();
        player.waitUntil([flight] { return !flight->focused && std::abs(flight->current - 0.5f) < 1e-6f; },
                         "the flight settles", 10);
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        // The first panel: round its square of lamps in one stroke.
        player.quest(Quest::Puzzle1);
        player.tap(bottomInt1Zoom);
        trace(player, puzzle1Buttons, {1, 2, 3, 4});
        player.waitUntil([] { return i1Hider->current > 0.9f; }, "the niche opens");
        player.tap(item_1);

        player.quest(Quest::PlaceKey1);
        player.back();
        player.tap(rightHintBottomZoom);
        player.use(Items::Key1, placeKeyDoor);
        opened(player, doorBig1, "the great door opens");

        // The second panel: the middle lamp of the cross bar is entered three times.
        player.quest(Quest::Puzzle2);
        player.tap(goEntranceZoom);
        trace(player, puzzle2Buttons, {2, 1, 2, 3, 2, 4, 5});
        opened(player, doorBig2, "the yard's door opens");
        player.tap(yardEntranceZoom);

        player.aside();
        player.tap(note2);

        player.quest(Quest::Puzzle3);
        player.tap(yardLeftZoom);
        player.slide(dooryLeft, 0.55f);
        player.waitUntil([] { return isAtEnd(dooryLeft); }, "the left door has sunk");
        player.tap(goP1Zoom);
        // The first board: its two eyes are passed over twice, once to darken and once to light again.
        trace(player, puzzle1Tiles, {1, 2, 3, 4, 8, 12, 16, 15, 14, 13, 9, 10, 6, 5, 6, 7, 11, 12});
        player.waitUntil([] { return p1Hider->current > 0.9f; }, "the cupboard opens");
        player.tap(item_2);

        player.quest(Quest::PlaceKey2);
        player.backTo(camInt2_2);
        player.tap(yardRightZoom);
        player.use(Items::Key2, placeKeyDoor2);
        opened(player, doorYardRight, "the right door opens");

        player.quest(Quest::Puzzle4);
        player.tap(goDownZoom, p2Zoom);
        trace(player, puzzle2Tiles,
              {1, 2, 6, 5, 10, 11, 16, 17, 18, 19, 22, 23, 20, 15, 14, 13, 12, 13, 7, 3, 7, 8, 9, 4});
        player.waitUntil([] { return isAtEnd(stairsLeft) && !CameraControls::isActionCameraRunning(); },
                         "the left stairway has risen");
        player.settle();

        player.quest(Quest::PlaceKey3);
        player.back();
        player.tap(downLeftUpZoom, item_pickup3);
        player.back();
        player.tap(placeKey3Zoom);
        player.use(Items::Key3, placeKey3);
        player.waitUntil([] { return isAtEnd(stairsRight) && !CameraControls::isActionCameraRunning(); },
                         "the right stairway has risen");
        player.settle();

        player.quest(Quest::Puzzle5);
        player.back();
        player.tap(downRightUpZoom);
        player.expectOutOfReach(item_pKey);
        trace(player, puzzle3Tiles,
              {1, 2, 6, 7, 8, 3, 4, 9, 15, 14, 20, 24, 23, 19, 13, 12, 18, 17, 22, 21, 16, 10, 11, 5});
        player.waitUntil([] { return p3Hider->current > 0.9f; }, "the last cupboard opens");
        player.tap(item_pKey);

        // The third panel: a ring of six with a lamp on either side.
        player.quest(Quest::PortalRoomDoor);
        player.backTo(camInt2_2);
        player.tap(yardMidZoom);
        trace(player, puzzle3Buttons, {1, 2, 1, 7, 1, 6, 5, 4, 3, 4, 8, 4});
        opened(player, doorMid, "the lever room opens");

        // The third lever held up for six seconds opens the niche on the third flight, which then stands apart.
        player.aside();
        player.tap(goWheelZoom);
        player.press(lHold3_handleFw);
        player.moveBy({0.3f, 0});
        player.waitUntil([] { return wasStamped(sLeft); }, "the niche opens", 10);
        player.release();
        player.waitUntil([] { return isAtEnd(sLeft) && stairs3->current == 1; }, "the niche is open");
        player.tap(goUpStairsZoom, note3);
        player.back();

        player.quest(Quest::Stairs);
        raise(player, lHold1_handleFw, stairs1, 0.4f, true);
        raise(player, lHold2_handleFw, stairs2, 0.4f, true);
        raise(player, lHold3_handleFw, stairs3, 0.6f, false);

        player.quest(Quest::PlacePortalKey);
        player.tap(goUpStairsZoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(Portal);
    }
};

} // namespace

template <>
void walkThrough<72>(Player& player) {
    Walkthrough72::play(player);
}

} // namespace tolvane
