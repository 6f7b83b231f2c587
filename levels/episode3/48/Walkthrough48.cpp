#include "core/CameraControls.h"
#include "engine/render/Camera.h"
#include "levels/episode3/48/Level48.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

#include <algorithm>
#include <array>

namespace tolvane {
namespace {

struct Walkthrough48 : Level48 {
    /// The board's pitch between nodes, in world units, as its scene lays it out.
    static constexpr float BrickPitch[] = {4.2f, 5.5f, 5.5f, 6, 6};
    /// A slid brick runs six world units for each pointer unit of the drag.
    static constexpr float SlidePerPointerUnit = 6;

    /// Presses the buttons of a board, by their numbers from the top left, row by row.
    static void press(Player& player, const ElementList& buttons, std::initializer_list<int> numbers) {
        for (int number : numbers) {
            player.tap(buttons[std::size_t(number - 1)]);
            player.waitUntil([=] { return !isAnimating(buttons[std::size_t(number - 1)]); }, "the button is down");
        }
    }

    /// Turns a brick by quarters about its pivot, clockwise for a positive number, and lets it settle.
    static void turnBrick(Player& player, const Element* brick, int quarters) {
        player.circle(brick, 0.25f * float(quarters));
        const Hotspots quarterStops = regularHotspots(4);
        player.waitUntil([=] { return selectedHotspot(brick, quarterStops) >= 0; }, "the brick has settled");
    }

    /// Slides a brick by its grip across one node: right, left, down or up.
    static void slideBrick(Player& player, int board, const Element* grip, Cell step) {
        const float node = BrickPitch[board] / SlidePerPointerUnit;
        player.drag(grip, {float(step.x) * node, -float(step.y) * node});
        player.wait(0.5f);
    }

    static constexpr Cell Right{1, 0}, Left{-1, 0}, Down{0, 1}, Up{0, -1};

    /// Holds the lift's lever over to one side until the lift has come to `stop` of its seven, and lets it go.
    static void ride(Player& player, float stop) {
        const float wanted = stop / 6;
        const bool down = wanted > elevator->current;
        player.press(leverLiftZoom);
        player.moveBy({down ? 0.6f : -0.6f, 0});
        player.waitUntil(
            [=] { return down ? elevator->current >= wanted - 0.02f : elevator->current <= wanted + 0.02f; },
            "the lift has come to its stop", 20);
        player.release();
        player.waitUntil([=] { return elevator->current == wanted; }, "the lift rests on its stop");
    }

    static void play(Player& player) {
        player.aside();
        player.settle();
        player.tap(note1);

        // Three heaps of snow lie over the plank by the keep.
        player.quest(Quest::PickUpPlank);
        player.tap(zoomMain, plankZoom);
        for (int heap = 0; heap < 3; ++heap) player.tap(snowMove);
        player.tap(item_Plank);
        player.back();

        // Until the tower has risen, its way ends at the brink of its pit.
        player.aside();
        player.tap(towerLeftZoom);
        player.settle();
        player.expect(CameraControls::getCurrentCamera() == camLeftVia3, "the walk ends at the pit's brink");
        player.back();

        // Each stud beside a row or column of a board asks for one of its buttons to be pressed.
        player.quest(Quest::SolvePuzzle1);
        player.tap(goUpLeftZoom, letHelpZoom);
        press(player, newP1_List, {4});
        player.waitUntil([] { return isAtEnd(doorLeft1); }, "the front door is down");

        player.quest(Quest::SolvePuzzle2);
        player.tap(leftTowerDoorZoom);
        press(player, newP2_List, {2, 5});
        player.waitUntil([] { return isAtEnd(doorTower1); }, "the inner door is down");

        player.quest(Quest::PlacePlank);
        player.tap(floor1Zoom);
        player.use(Items::Plank, plankPlace);

        player.quest(Quest::SolvePuzzle3);
        player.tap(afterPlankZoom);
        press(player, newP3_List, {5, 6, 11, 12});
        player.waitUntil([] { return isAtEnd(doorTower2); }, "the upper door is up");

        player.quest(Quest::SolvePuzzle4);
        player.tap(towerUpZoom);
        player.settle();
        // The cupboard's leaves meet a hair apart, which no eye sees through: the gear is looked for to either side.
        const SceneObject& view = CameraControls::mainCamera->object();
        const bool gearHidden = std::ranges::all_of(std::array{-1.0f, 1.0f}, [&](float side) {
            const Vec3 beside = touchCentre(item_GearPickup) + view.right() * side;
            return opaqueBetween(view.position(), beside, item_GearPickup->gameObject) != nullptr;
        });
        player.expect(gearHidden, "the gear lies out of sight in its cupboard until the fifth board opens it");
        player.tap(upLeftZoom);
        press(player, newP4_List, {7, 12, 14, 15, 17, 19});
        player.waitUntil([] { return isAtEnd(doorPuzzleTop); }, "the shutter of the fifth board is up");

        player.quest(Quest::SolvePuzzle5TakeGear);
        player.back();
        player.tap(upRightZoom);
        press(player, newP5_List, {7, 9, 12, 14, 15, 17, 24});
        player.waitUntil([] { return isAtEnd(handle2door1); }, "the cupboard is open");
        player.back();
        player.tap(upMiddleZoom, item_GearPickup);

        // The brass cells on the lift house's door are those that its bricks must fill.
        player.quest(Quest::SolveTetris1);
        player.backTo(camStart);
        player.tap(goUpRightZoom, rightHelpZoom);
        turnBrick(player, p1L, 1);
        turnBrick(player, p1L, 1);
        for (const Cell step : {Down, Left, Left, Up}) slideBrick(player, 0, sliderClick1, step);
        player.waitUntil([] { return isAtEnd(doorRight1); }, "the lift house is open");

        player.quest(Quest::PlaceGear);
        player.tap(goLiftZoom);
        player.use(Items::Gear, gearPlace);

        // The lever held over to the top of its travel for five seconds slides the lid off the third note.
        player.aside();
        player.press(leverLiftZoom);
        player.moveBy({-0.6f, 0});
        player.wait(5.5f);
        player.release();
        player.waitUntil([] { return isAtEnd(note3Hider); }, "the lid is off the note");
        player.tap(note3);

        player.quest(Quest::SolveTetris2);
        ride(player, 6);
        player.tap(basementZoom);
        player.pauseQuest();
        player.aside();
        player.tap(note2);
        player.quest(Quest::SolveTetris2);
        player.tap(basementLeftZoom);
        turnBrick(player, p2L1, -1);
        turnBrick(player, p2L2, 1);
        turnBrick(player, p2L2, 1);
        slideBrick(player, 1, sliderClick2, Right);
        slideBrick(player, 1, sliderClick3, Right);
        slideBrick(player, 1, sliderClick2, Right);
        for (const Cell step : {Up, Up, Up}) slideBrick(player, 1, sliderClick3, step);
        turnBrick(player, p2L2, -1);
        turnBrick(player, p2L1, 1);
        slideBrick(player, 1, sliderClick2, Up);
        for (const Cell step : {Left, Left, Down}) slideBrick(player, 1, sliderClick3, step);
        player.waitUntil([] { return tetrisPuzzle2->solved; }, "the second board is full");

        player.quest(Quest::SolveTetris3);
        player.back();
        player.tap(basementRightZoom);
        turnBrick(player, p3T, 1);
        turnBrick(player, p3Line, 1);
        turnBrick(player, p3T, -1);
        turnBrick(player, p3Line, 1);
        turnBrick(player, p3T, -1);
        for (const Cell step : {Left, Up, Up}) slideBrick(player, 2, sliderClick4, step);
        turnBrick(player, p3T, 1);
        turnBrick(player, p3Line, -1);
        slideBrick(player, 2, sliderClick5, Up);
        player.waitUntil([] { return wasStamped(bottomHider) && !isAnimating(bottomHider); },
                         "the cover is off the lever");

        // Pulled past its catch, the lever goes down by itself and the tower rises in the yard.
        player.quest(Quest::PullHandlePlaceKey);
        player.back();
        player.tap(badementMiddleZoom);
        player.slide(leverBottom, 0.701f);
        // The finger stops within a hair of where it aims; where that leaves the lever short of its catch, it pulls on.
        if (!wasStamped(leverBottom)) player.slide(leverBottom, 0.71f);
        player.waitUntil([] { return isAtEnd(towerLeft); }, "the tower has risen");
        player.back();
        player.tap(item_Key);
        player.back();
        ride(player, 3);
        player.use(Items::Key, leftTopPlacement);

        // The builders' tablet in the gallery counts the pips that each drum must show.
        player.quest(Quest::SolveCypherTakeKey);
        player.tap(basemenMiddletZoom);
        player.inspect(keyLockerZoom);
        player.tap(keyLockerRightZoom);
        for (std::size_t drum = 0; drum < rotatorKeyHintList.size(); ++drum)
            player.slide(rotatorKeyHintList[drum], rotatorKeyHintList[drum], float(cypherCode[drum]) / 8, {0, -1});
        player.tap(item_PortalKeyPickup);

        player.quest(Quest::SolveTetrisLeft);
        player.back(2);
        ride(player, 0);
        player.backTo(camStart);
        player.tap(towerLeftZoom);
        turnBrick(player, p4T1, -1);
        turnBrick(player, p4T2, 1);
        for (const Cell step : {Right, Right, Right}) slideBrick(player, 3, p4sqr1Click, step);
        turnBrick(player, p4T2, 1);
        slideBrick(player, 3, p4sqr1Click, Right);
        slideBrick(player, 3, p4sqr1Click, Down);
        turnBrick(player, p4T2, 1);
        for (const Cell step : {Left, Left, Left}) slideBrick(player, 3, p4sqr2Click, step);
        for (const Cell step : {Left, Left, Left}) slideBrick(player, 3, p4sqr3Click, step);
        player.waitUntil([] { return tetrisPuzzle4->solved; }, "the tower's left board is full");

        player.quest(Quest::SolveTetrisRight);
        player.back();
        player.tap(towerRightZoom);
        turnBrick(player, p5Line1, -1);
        for (const Cell step : {Right, Right, Right}) slideBrick(player, 4, p5sqr1Click, step);
        for (const Cell step : {Left, Up, Up, Right}) slideBrick(player, 4, p5sqr2Click, step);
        for (const Cell step : {Left, Left, Up}) slideBrick(player, 4, p5sqr3Click, step);
        player.waitUntil([] { return isAtEnd(doorLeft); }, "the gate is open");

        player.quest(Quest::UseKey);
        player.back();
        player.tap(portalZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        player.tap(portalGate);
    }
};

} // namespace

template <>
void walkThrough<48>(Player& player) {
    Walkthrough48::play(player);
}

} // namespace tolvane
