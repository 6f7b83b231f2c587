#include "levels/episode3/50/Level50.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

struct Walkthrough50 : Level50 {
    // A board's arrows, by their place in its list.
    static constexpr int Left = 0, Right = 1, Down = 2, Up = 3;

    static bool holds(Items item) {
        return std::ranges::any_of(CameraControls::inventory, [item](const std::optional<Item>& slot) {
            return slot && slot->itemId == int(item);
        });
    }

    /// Presses the arrows in turn, each once the stones have come to rest from the last.
    static void solveBoard(Player& player, const MultiMovePuzzle& board, const ElementList& arrows,
                           std::initializer_list<int> presses) {
        for (int press : presses) {
            player.tap(arrows[std::size_t(press)]);
            player.waitUntil(
                [&] {
                    return !std::ranges::any_of(arrows, isAnimating) &&
                           std::ranges::none_of(board.shapes, &MultiMovePuzzle::Shape::isMoving);
                },
                "the stones have come to rest");
        }
    }

    /// Sets the keys in a door's slots, and waits until it stands open and has given them back.
    static void openWithKeys(Player& player, std::initializer_list<std::pair<Items, Element*>> keys, Element* door) {
        for (const auto& [key, slot] : keys) player.use(key, slot);
        player.waitUntil([door] { return isAtEnd(door); }, "the door stands open");
        player.waitUntil([keys] { return std::ranges::all_of(keys, [](const auto& key) { return holds(key.first); }); },
                         "its keys are back in hand");
    }

    static void play(Player& player) {
        player.quest(Quest::TakeKey1);
        player.tap(leftZoom);
        player.slide(doorLeft, 0.8f);
        player.waitUntil([] { return isAtEnd(doorLeft); }, "the first door stands open");
        player.tap(leftZoomInside);
        solveBoard(player, *multiMovePuzzle1, p1ButtonList, {Up, Up, Right, Right});
        player.waitUntil([] { return item_Key1->usable && !isAnimating(p1Door); }, "the first niche is open");
        player.tap(item_Key1);

        player.quest(Quest::TakeKey2);
        player.backTo(camCenter);
        player.tap(leftTopZoom);
        openWithKeys(player, {{Items::Key1, leftTopPlacement}}, doorTopLeft);
        player.tap(leftTopInsideZoom);
        solveBoard(player, *multiMovePuzzle2, p2ButtonList, {Up, Left, Up, Up, Right, Down});
        player.waitUntil([] { return item_Key2->usable && !isAnimating(p2Door); }, "the second niche is open");
        player.tap(item_Key2);

        // Up the left ladder: both keys power the left laser, aimed at its relay over the hall, and its receiver
        // at the middle stop lights the laser door.
        player.quest(Quest::OpenLaserDoor);
        player.backTo(camCenter);
        player.tap(leftBottomZoom);
        openWithKeys(player, {{Items::Key1, leftBottomPlacement1}, {Items::Key2, leftBottomPlacement2}},
                     doorLeftBottom);
        player.tap(leftBottomInsideZoom, leftBottomLaddersZoom, leftTopLaserZoom);
        player.use(Items::Key1, leftLaserPlacement1);
        player.use(Items::Key2, leftLaserPlacement2);
        player.waitUntil([] { return isAtEnd(doorLaserLeftHandle); }, "the lever's little door is open");
        player.clue({.question =
                         "The lamp on the gallery turns on its lever. Where must the lever stand for the beam to "
                         "strike the glass on the far wall?",
                     .puzzle = camLeftLaser,
                     .shownIn = {camLeftLaser},
                     .answer = "At its brass notch"});
        player.slide(leverLaserLeft, EmitterAim);
        player.waitUntil([] { return laserBeamRightTop->visible; }, "the relay is lit");
        player.back();
        player.tap(leftTopReciverZoom);
        player.clue({.question =
                         "The lever in the box turns the glass on the column, which sends the beam down. At which "
                         "of its marks must it stand to open the door before the third board?",
                     .puzzle = camLaserLeftControl,
                     .shownIn = {camLaserLeftControl, camDoorRight},
                     .answer = "At the bolt mark"});
        player.slide(leverReciverLeft, LaserDoorStop);
        player.waitUntil([] { return isAtEnd(doorRight) && !CameraControls::isActionCameraRunning(); },
                         "the laser door stands open");
        player.aside();
        player.back();
        player.tap(note2);

        player.quest(Quest::TakeKey3);
        player.backTo(camCenter);
        player.tap(rightZoom, rightZoomInside);
        solveBoard(player, *multiMovePuzzle3, p3ButtonList, {Up, Up, Left, Up, Up, Right, Down, Down, Right});
        player.waitUntil([] { return item_Key3->usable && !isAnimating(p3Door); }, "the third niche is open");
        player.tap(item_Key3);

        // The top right door takes all three keys: the two of the left laser come back from it.
        player.quest(Quest::TakePortalKey);
        player.backTo(camCenter);
        player.tap(leftBottomZoom, leftBottomInsideZoom, leftBottomLaddersZoom, leftTopLaserZoom);
        player.tap(leftLaserPlacement1, leftLaserPlacement2);
        player.backTo(camCenter);
        player.tap(topRightZoom);
        openWithKeys(
            player,
            {{Items::Key1, rightTopPlacement1}, {Items::Key2, rightTopPlacement2}, {Items::Key3, rightTopPlacement3}},
            doorTopRight);
        player.tap(rightTopBottomInsideZoom);
        solveBoard(player, *multiMovePuzzle4, p4ButtonList, {Down, Down, Down, Up, Right, Up});
        player.waitUntil([] { return item_portalKey->usable && !isAnimating(p4Door); }, "the fourth niche is open");
        player.tap(item_portalKey);

        // Both receivers at their top stops, each lit by its own laser, raise the portal's door.
        player.quest(Quest::OpenPortalDoor);
        player.backTo(camCenter);
        player.tap(rightBottomZoom);
        openWithKeys(player,
                     {{Items::Key1, rightBottomPlacement1},
                      {Items::Key2, rightBottomPlacement2},
                      {Items::Key3, rightBottomPlacement3}},
                     doorRightBottom);
        player.tap(rightBottomInsideZoom, rightBottomLaddersZoom, rightTopLaserZoom);
        player.use(Items::Key3, rightLaserPlacement1);
        player.waitUntil([] { return isAtEnd(doorLaserRightHandle); }, "the lever's little door is open");
        player.clue({.question = "The other gallery's lamp turns on its lever too. Where must the lever stand?",
                     .puzzle = camRightLaser,
                     .shownIn = {camRightLaser},
                     .answer = "At its brass notch"});
        player.slide(leverLaserRight, EmitterAim);
        player.waitUntil([] { return laserBeamLeftTop->visible; }, "the relay is lit");
        player.back();
        player.tap(rightTopReciverZoom);
        player.clue({.question = "At which of its marks must this box's lever stand to light the floor stone by the "
                                 "portal's door?",
                     .puzzle = camLaserRightControl,
                     .shownIn = {camLaserRightControl},
                     .answer = "At the ring mark",
                     .notes = {"t3level13Note2"}});
        player.slide(leverReciverRight, FloorStop);
        // One side lit sets the portal's door ajar, and the view from the control shows it.
        player.waitUntil([] { return doorPortal->current > 0 && !CameraControls::isActionCameraRunning(); },
                         "the portal's door stands ajar");
        player.backTo(camCenter);
        // Across the hall, past the portal's door, to the left ladder.
        player.lookAt(doorPortal->gameObject->position());
        player.tap(leftBottomZoom, leftBottomInsideZoom, leftBottomLaddersZoom, leftTopLaserZoom);
        player.use(Items::Key1, leftLaserPlacement1);
        player.use(Items::Key2, leftLaserPlacement2);
        player.waitUntil([] { return laserBeamRightTop->visible; }, "the relay is lit again");
        player.back();
        player.tap(leftTopReciverZoom);
        player.slide(leverReciverLeft, FloorStop);
        player.waitUntil([] { return isAtEnd(doorPortal) && !CameraControls::isActionCameraRunning(); },
                         "the portal's door stands open");

        // The portal's key, held over the drift in the middle of the hall, melts it from the third note.
        player.aside();
        player.backTo(camCenter);
        player.tap(note1);
        player.use(Items::PortalKey, snowMiddle1);
        player.waitUntil([] { return isAtEnd(snowMiddle1); }, "the drift has melted");
        player.tap(note3);

        player.quest(Quest::UseKey);
        player.tap(portalZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<50>(Player& player) {
    Walkthrough50::play(player);
}

} // namespace tolvane
