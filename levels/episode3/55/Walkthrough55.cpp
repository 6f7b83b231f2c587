#include "engine/math/Functions.h"
#include "engine/render/Camera.h"
#include "levels/episode3/55/Level55.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tolvane {
namespace {

struct Walkthrough55 : Level55 {
    /// Runs a maze by its buttons, given in the order left, up, down and right; each move waits for the stone to stop.
    static void run(Player& player, const MazePuzzle& maze, std::array<const Element*, 4> buttons,
                    std::string_view way) {
        for (char move : way) {
            player.tap(buttons[std::string_view("ludr").find(move)]);
            player.waitUntil([&] { return !maze.shape.IsMoving(); }, "the stone has stopped");
        }
        player.expect(maze.isSolved(), "the stone is let out");
    }

    /// How far round the column a thing lies from the side that the view faces, in degrees.
    static float awayFromView(const Element* thing) {
        const Vec3 axis = empP5Base->gameObject->position();
        const Vec3 eye = CameraControls::mainCamera->object().position() - axis;
        const Vec3 at = thing->gameObject->position() - axis;
        return std::abs(deltaAngle(degrees(maths::atan2(eye.x, eye.z)), degrees(maths::atan2(at.x, at.z))));
    }

    /// The view goes round the column while a finger is held off to one side: it is held so, from the buttons that
    /// face the view, until the thing faces it.
    static void bringRound(Player& player, const Element* thing) {
        if (awayFromView(thing) < 25) return;
        player.settle();
        ElementList buttons;
        for (const ElementList* set : {&p5s1bList, &p5s2bList, &p5s3bList, &p5s4bList})
            buttons.insert(buttons.end(), set->begin(), set->end());
        player.press(*std::ranges::min_element(buttons, {}, awayFromView));
        const float before = awayFromView(thing);
        player.moveBy({2, 0});
        if (awayFromView(thing) > before) player.moveBy({-4, 0});
        player.waitUntil([&] { return awayFromView(thing) < 10; }, "the view has come round");
        player.release();
    }

    static std::array<const Element*, 4> buttonsOf(const ElementList& list) {
        return {list[0], list[1], list[2], list[3]};
    }

    /// Where a shape of a disc must stand, as its mark lies round the disc seen from the front.
    static std::string markOf(FinalPuzzleShapes shape) {
        static constexpr const char* Marks[8] = {"at the top",         "at the upper right", "at the right",
                                                 "at the lower right", "at the bottom",      "at the lower left",
                                                 "at the left",        "at the upper left"};
        return Marks[finalPuzzleSolution[std::size_t(shape)]];
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolvePuzzle1);
        player.tap(puzzle1Zoom);
        run(player, *mazePuzzle1, buttonsOf(p1bList), "ur");
        player.waitUntil([] { return isAtEnd(p1gate); }, "the first gate has sunk");

        // The pick lies in the alcove by the block of ice; two blows free the handle.
        player.quest(Quest::GetHandle);
        player.back();
        player.tap(fork1Zoom, fork1LZoom);
        player.tap(pick);
        player.expectOutOfReach(handleTake);
        player.use(Items::Pick, ice);
        player.use(Items::Pick, ice);
        player.waitUntil([] { return isAtEnd(item_handle); }, "the handle is free");
        player.tap(handleTake);
        player.aside();
        player.tap(note2);

        // The handle, set in its slot, draws the cover down from the second maze's buttons.
        player.quest(Quest::SolvePuzzle2);
        player.back();
        player.tap(puzzle2Zoom);
        player.use(Items::Handle, p2HandleSlot);
        player.drag(item_handlePlaced, {0, -1.8f});
        player.waitUntil([] { return isAtEnd(p2door); }, "the cover is down");
        run(player, *mazePuzzle2, buttonsOf(p2bList), "rululdr");
        player.waitUntil([] { return isAtEnd(p2gate); }, "the second gate has sunk");

        player.quest(Quest::GetKey1);
        player.back();
        player.tap(fork2Zoom, puzzle3Zoom);
        run(player, *mazePuzzle3, buttonsOf(p3bList), "lurdldruldrd");
        player.waitUntil([] { return isAtEnd(p3gate); }, "the third gate has sunk");
        player.tap(key1Pickup);

        // Three blows of the pick clear the column of ice, and the key is taken from it.
        player.quest(Quest::GetKey2);
        player.back();
        player.tap(key2Zoom);
        for (int blow = 0; blow < 3; ++blow) {
            player.use(Items::Pick, key2Pickup);
            player.wait(0.5f);
        }
        player.tap(key2Pickup);

        player.quest(Quest::UseKey1AndKey2);
        player.back();
        player.tap(keysGateZoom);
        player.use(Items::Key1, key1Base);
        player.use(Items::Key2, key2Base);
        player.waitUntil([] { return isAtEnd(keysGate); }, "the gate of the inner court has sunk");

        // The portal's gate shows where each shape stands: the square at the bottom and the circle to the upper right
        // of the top; the triangle to the lower right and the pentagon to the upper left.
        player.quest(Quest::SolveRotationLeft);
        player.tap(fork3Zoom, hintGateZoom);
        player.back();
        player.tap(fork3LZoom);
        player.clue({.question = "A disc carries a square and a circle, each turned round it to one of eight marks. "
                                 "Where must each stand?",
                     .puzzle = camFork3L,
                     .shownIn = {camHintGate},
                     .answer = "The square " + markOf(FinalPuzzleShapes::Square) + ", the circle " +
                               markOf(FinalPuzzleShapes::Circle)});
        player.circle(square, 0.5f);
        player.circle(circle, 0.25f);
        player.waitUntil([] { return squareCircleSolved; }, "the left disc is solved");
        player.settle();

        player.quest(Quest::SolveRotationRight);
        player.back();
        player.tap(fork3RZoom);
        player.clue({.question =
                         "The other disc carries a triangle and a pentagon, each turned round it to one of eight "
                         "marks. Where must each stand?",
                     .puzzle = camFork3R,
                     .shownIn = {camHintGate},
                     .answer = "The triangle " + markOf(FinalPuzzleShapes::Triangle) + ", the pentagon " +
                               markOf(FinalPuzzleShapes::Pentagon)});
        player.circle(triangle, 0.5f);
        player.circle(pentagon, 0.375f);
        player.waitUntil([] { return finalPuzzleSolved; }, "the right disc is solved");
        player.waitUntil([] { return isAtEnd(portalGate); }, "the portal's gate is up");
        player.settle();

        // The column's maze runs round its four faces; any face's buttons move the stone.
        player.quest(Quest::GetPortalKey);
        player.back();
        player.tap(hintGateZoom, puzzle5Zoom);
        run(player, *mazePuzzle5, buttonsOf(p5s1bList), "urdlurdrurdluldlu");
        player.waitUntil([] { return isAtEnd(p5Door); }, "the key's door is up");
        player.settle();
        // The door is on the column's back, where the stone was let out: the view goes round to it.
        bringRound(player, portalKeyPickup);
        player.tap(portalKeyPickup);

        player.quest(Quest::UsePortalKey);
        player.back();
        player.tap(portalZoom);
        player.use(Items::PortalKey, placeKey);

        // The key's lock carries a maze of its own, whose buttons are set in the portal's wheel.
        player.aside();
        player.tap(placeKey);
        run(player, *mazePuzzle6, {secretButton1, secretButton2, secretButton4, secretButton3}, "ululd");
        player.waitUntil([] { return isAtEnd(note3Hider); }, "the note's slab is aside");
        player.settle();
        player.back();
        player.tap(note3);
        player.tap(finishClick);
    }
};

} // namespace

template <>
void walkThrough<55>(Player& player) {
    Walkthrough55::play(player);
}

} // namespace tolvane
