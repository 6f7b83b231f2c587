#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "levels/episode3/60/Level60.h"
#include "tools/player/Player.h"
#include "tools/player/Step.h"

#include <algorithm>
#include <fmt/core.h>
#include <optional>
#include <string>
#include <utility>

namespace tolvane {
namespace {

struct Walkthrough60 : Level60 {
    /// Where an element is seen on the screen.
    static Vec2 seen(const Element* element) {
        return CameraControls::mainCamera->worldToScreenPoint(element->gameObject->position()).xy();
    }
    /// Pixels of the screen in a pointer unit of a drag.
    static float pixelsPerUnit() {
        constexpr float Pixels = 100;
        const Vec2 centre = Screen::size() / 2;
        return Pixels / distance(CameraControls::pointerPointAt(centre),
                                 CameraControls::pointerPointAt(centre + Vec2{Pixels, 0}));
    }
    /// Drags a block of a board straight along its row or column by so many cells, down or to the right for more.
    /// The board is read through the level's own field each time, as the level builds its boards anew when it starts
    /// again.
    static void push(Player& player, const std::optional<SlidePuzzle>& board, const Fields& anchors, Element* piece,
                     int down, int right) {
        const auto cellOf = [&board, piece]() -> std::optional<Cell> {
            const auto it = std::ranges::find(board->objects, piece, &DragObject::dragElement);
            if (it == board->objects.end()) return std::nullopt;
            return it->cell();
        };
        const std::optional<Cell> start = cellOf();
        player.expect(start.has_value(), "the block is on its board");
        const auto [x, y] = *start;
        const Vec3 from = (*anchors[std::size_t(x)][std::size_t(y)])->gameObject->localPosition();
        const Vec3 to = (*anchors[std::size_t(x + down)][std::size_t(y + right)])->gameObject->localPosition();
        // A little further than the cells, so that the block passes the middle of the last one.
        const float units = distance(from, to) / CellDrag::DragFactor * 1.15f;
        const Vec2 way = right != 0 ? Vec2{float(sign(float(right))), 0} : Vec2{0, -float(sign(float(down)))};
        player.press(piece);
        // Within its first cell the block runs free, and goes as far as the finger does.
        const Vec2 before = seen(piece), free = way * (units / float(std::abs(down) + std::abs(right)) * 0.4f);
        player.moveBy(free);
        const float gain = dot(seen(piece) - before, way) / (length(free) * pixelsPerUnit());
        player.expect(gain > 0.8f && gain < 1.25f,
                      fmt::format("{} moved {:.2f} times as far as the finger that pushed it", nameOf(piece), gain));
        player.moveBy(way * units - free);
        player.release();
        player.waitUntil(
            [&, x = x, y = y] {
                return cellOf() == Cell{x + down, y + right} && !isAnimating(piece);
            },
            "the block has come to its cell");
    }

    /// Presses the buttons of a dial board that bring each dial to the value that the brass key beside it shows. The
    /// dials of a row turn with its side buttons and those of a column with its top and bottom ones; some turn against
    /// them, which a press or two shows.
    static void setDials(Player& player, const Grid<Turn>& grid, const Fields& buttons, const Grid<float>& targets) {
        const int rows = int(grid.size()), columns = int(grid[0].size());
        // Quarter turns by the columns and by the rows, tried until every dial shows its value.
        std::vector<int> turns(std::size_t(rows + columns), 0), best;
        int fewest = 1 << 30;
        const auto presses = [](int quarters) { return quarters <= 2 ? quarters : 4 - quarters; };
        for (int code = 0; code < (1 << (2 * (rows + columns))); ++code) {
            for (std::size_t i = 0; i < turns.size(); ++i) turns[i] = (code >> (2 * i)) & 3;
            bool fits = true;
            for (int r = 0; r < rows && fits; ++r)
                for (int c = 0; c < columns && fits; ++c) {
                    const int way = grid[std::size_t(r)][std::size_t(c)] == Turn::Inverse ? -1 : 1;
                    const int stop = ((turns[std::size_t(r)] + turns[std::size_t(rows + c)]) * way % 4 + 4) % 4;
                    fits = stop == int(targets[std::size_t(r)][std::size_t(c)] * 4 + 0.5f) % 4;
                }
            int count = 0;
            for (int quarters : turns) count += presses(quarters);
            if (fits && count < fewest) fewest = count, best = turns;
        }
        player.expect(!best.empty(), "the dials can show their values");
        const auto pressTimes = [&](const Element* forward, const Element* backward, int quarters) {
            for (int i = 0; i < presses(quarters); ++i) {
                player.tap(quarters <= 2 ? forward : backward);
                player.waitUntil([=] { return !isAnimating(forward) && !isAnimating(backward); }, "the button is up");
            }
        };
        for (int r = 0; r < rows; ++r)
            pressTimes(*buttons[std::size_t(r + 1)][1], *buttons[std::size_t(r + 1)][0], best[std::size_t(r)]);
        for (int c = 0; c < columns; ++c)
            pressTimes(*buttons.front()[std::size_t(c)], *buttons.back()[std::size_t(c)], best[std::size_t(rows + c)]);
    }

    /// How far a handle's value goes for a pointer unit that the finger travels back towards where it pressed, across
    /// and up the screen.
    struct Gain {
        float x, y;
    };
    static constexpr Gain Down{0, 0.8f}, Up{0, -0.8f};

    /// Moves the finger that holds a handle until the handle stands at the value.
    static void leanTo(Player& player, const Element* handle, float value, Gain gain, float unitsPerSecond = 4) {
        const float way = value - handle->current;
        player.moveBy(gain.x != 0 ? Vec2{-way / gain.x, 0} : Vec2{0, -way / gain.y}, unitsPerSecond);
        player.expect(closeEnough(handle->current, value, 0.05f),
                      fmt::format("{} leans to {} with the finger, not {}", nameOf(handle), value, handle->current));
    }
    /// Presses a handle and leans it to the value, and keeps holding it there.
    static void lean(Player& player, const Element* handle, float value, Gain gain = Down) {
        player.press(handle);
        leanTo(player, handle, value, gain);
    }
    /// Leans a handle to the value and lets it go.
    static void pull(Player& player, const Element* handle, float value, Gain gain) {
        lean(player, handle, value, gain);
        player.release();
    }

    /// Holds a turning track's handle over to one side until the track has come round to the stop, and lets go.
    static void turnTrack(Player& player, const Element* handle, const Element* track, int stop) {
        const float wanted = float(stop) / 6;
        const auto left = [=] { return wrap(wanted - track->current + 0.5f, 1.0f) - 0.5f; };
        if (std::abs(left()) < 0.01f) return;
        // Leaning the handle down turns the track on, up turns it back.
        lean(player, handle, left() > 0 ? 0.2f : 0.8f);
        player.waitUntil([=] { return std::abs(left()) < 1.0f / 24; }, "the track has come round", 60);
        player.release();
        player.waitUntil(
            [=] { return stopOf(track) == stop && !isAnimating(track) && closeEnough(track->current, wanted, 0.002f); },
            "the track has settled");
    }

    /// Pushes the drive lever over and lets it go: it runs to its end and the cart drives on until something stops it.
    static void drive(Player& player, bool forward = true) { player.slide(cartControl, forward ? 0.85f : 0.15f); }
    /// Waits until the cart stands still with the drive lever back in the middle, heading for the waypoint.
    static void waitForStop(Player& player, int target) {
        Vec3 last = cart->gameObject->position();
        const auto standing = [&] {
            const Vec3 now = std::exchange(last, cart->gameObject->position());
            return now == last && currentCartWP == target && closeEnough(cartControl->current, 0.5f, 0.001f);
        };
        player.waitUntil(standing, fmt::format("the cart stands before waypoint {}", target), 60);
        player.settle();
    }

    static void waitForArrival(Player& player, const Element* waypoint) {
        player.waitUntil(
            [=] { return distance(cart->gameObject->position(), waypoint->gameObject->position()) < WaypointReach; },
            "the cart is at the end of the line", 60);
        player.settle();
    }

    /// Where each dial of a board must point, row by row from the top, each row from the left: its key turns each
    /// pointer clockwise from up by its value.
    static std::string pointing(const Grid<float>& targets) {
        static constexpr const char* Ways[4] = {"up", "right", "down", "left"};
        std::string rows;
        for (const auto& row : targets) {
            std::string line;
            for (float target : row) line += (line.empty() ? "" : ", ") + std::string(Ways[int(target * 4 + 0.5f) % 4]);
            rows += (rows.empty() ? "" : "\n") + line;
        }
        return "Row by row from the top, each from the left:\n" + rows;
    }

    static void clueOf(Player& player, const Grid<float>& targets, const Element* puzzle, std::string_view what) {
        player.clue({.question = fmt::format("The {} is a board of dials turned by buttons at the ends of its rows and "
                                             "columns. Where must each dial point?",
                                             what),
                     .puzzle = puzzle,
                     .shownIn = {puzzle},
                     .answer = pointing(targets)});
    }

    static void play(Player& player) {
        player.aside();
        player.settle();

        // The blocks across the slider's row go up and down out of its way.
        player.quest(Quest::SolveSlide1);
        player.tap(puzzle1Zoom);
        push(player, slide1, Slide1Anchors, puzzle1Mover3, -1, 0);
        push(player, slide1, Slide1Anchors, puzzle1Mover2, 1, 0);
        push(player, slide1, Slide1Anchors, puzzle1Mover1, -1, 0);
        push(player, slide1, Slide1Anchors, puzzle1GoalMover, 0, 4);
        player.back();

        // The slider waits in the hole while the blocks shuffle round it, each into the place that the one before left.
        player.quest(Quest::SolveSlide2);
        player.tap(puzzle2Zoom);
        push(player, slide2, Slide2Anchors, puzzle2GoalMover, -2, 0);
        push(player, slide2, Slide2Anchors, puzzle2Mover4, 0, 1);
        push(player, slide2, Slide2Anchors, puzzle2Mover4, 1, 0);
        push(player, slide2, Slide2Anchors, puzzle2Mover3, 1, 0);
        push(player, slide2, Slide2Anchors, puzzle2Mover2, 1, 0);
        push(player, slide2, Slide2Anchors, puzzle2Mover1, 0, -1);
        push(player, slide2, Slide2Anchors, puzzle2GoalMover, -2, 0);
        player.back();

        // The start track turns under the cart until its rails point out of the shed.
        player.quest(Quest::OpenCartDoorAndSetCart);
        player.tap(firstRoomZoom);
        player.tap(cartLeftZoom);
        turnTrack(player, leverStartRotator2, roPlatformStart, StartTrackStop);
        player.back();

        // The big door across the rails rises while its lever is held up, and stays once it is high enough.
        player.quest(Quest::SolveRotation1);
        player.tap(cartRightZoom);
        lean(player, leverStartRotator, 1);
        player.waitUntil([] { return wasStamped(doorBig1); }, "the big door is open");
        player.release();
        player.back();
        player.tap(cartEnterZoom);
        player.pauseQuest();
        player.tap(note1);
        player.quest(Quest::SolveRotation1);
        // The trestle gives way under the cart, which runs down into the lower gallery by itself and stops there.
        drive(player);
        waitForStop(player, 9);
        // The brass key over the door of dials shows where each dial must point.
        player.tap(bigDoor1Zoom);
        clueOf(player, rot1Targets, camPuzzleDoor1, "door across the lower gallery's rails");
        setDials(player, rot1Grid, Rot1Buttons, rot1Targets);
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camCart; }, "the view is back in the cart");

        // The copper eye on the gallery's wall, watched long enough from the cart, takes the floor down under it.
        player.aside();
        lean(player, cartControl, 0.8f, Up);
        player.waitUntil([] { return currentCartWP == 12; }, "the cart is through the door", 10);
        leanTo(player, cartControl, 0.5f, Up, 12);
        player.release();
        waitForStop(player, 12);
        player.lookAt(secretHint->gameObject->position());
        player.waitUntil([] { return wasStamped(platformDownSecret); }, "the floor goes down", 20);
        player.waitUntil([] { return !isAnimating(platformDownSecret); }, "the floor is down");
        player.tap(note3);
        pull(player, goBackUpLever, 0.9f, Up);
        player.waitUntil([] { return platformDownSecret->current == 0 && !isAnimating(platformDownSecret); },
                         "the floor is back up");

        // The cart stops at the first temple's dock; the dial board on the left of its back wall lifts the slab off
        // the one on the right.
        player.quest(Quest::SolveRotation2);
        drive(player);
        waitForStop(player, 15);
        player.tap(firstPlatformZoom);
        player.tap(templeZoom);
        pull(player, doorTemple, 0.7f, Gain{0, 0.3f});
        player.waitUntil([] { return isAtEnd(doorTemple); }, "the temple's door is open");
        player.tap(templeZoomInside);
        player.tap(temple1InsideLeftZoom);
        clueOf(player, rot2Targets, camTemplePuzzle1, "left of the temple's back wall");
        setDials(player, rot2Grid, Rot2Buttons, rot2Targets);
        player.back();

        player.quest(Quest::SolveRotation3AndGetPortalKey);
        player.tap(temple1InsideRightZoom);
        clueOf(player, rot3Targets, camRightTemple1, "right of the temple's back wall");
        setDials(player, rot3Grid, Rot3Buttons, rot3Targets);
        player.back();
        player.tap(temple1InsideMidZoom);
        player.waitUntil([] { return isAtEnd(handleDoor1) && isAtEnd(handleDoor2); }, "the key's case is open");
        player.tap(portalKeyPickup);
        player.backTo(camTopPlatformVia2);

        // The first turning track sends the cart off along the siding to the old loading bay, where a crock keeps a
        // page.
        player.aside();
        player.tap(leftRotatorsTopZoom);
        turnTrack(player, rotatorPlatform1, roPlatform1, BranchAStop);
        player.back();
        player.back();
        drive(player);
        waitForArrival(player, wpaList.back());
        player.tap(pot18);
        player.tap(note2);
        drive(player, false);
        waitForStop(player, 13);

        // Both turning tracks by the terrace set along the main line, and the first rising track cranked up.
        player.quest(Quest::RiseTrack1);
        player.tap(firstPlatformZoom);
        player.tap(leftRotatorsTopZoom);
        turnTrack(player, rotatorPlatform1, roPlatform1, MainLineStop1);
        turnTrack(player, rotatorPlatform2, roPlatform2, MainLineStop2);
        player.back();
        player.back();
        drive(player);
        waitForStop(player, 27);
        player.tap(firstRiserZoom);
        lean(player, riserTrackHandle1, 0.9f, Down);
        player.waitUntil([] { return wasStamped(risingPlatform1); }, "the track is up");
        player.release();
        player.back();

        // The second temple's gate has a lever on either side.
        player.quest(Quest::OpenTempleGate);
        drive(player);
        waitForStop(player, 39);
        player.tap(temple2OutZoom);
        pull(player, lever1Gate1, 0.8f, Gain{0.8f, 0});
        pull(player, lever2Gate1, 0.8f, Gain{-0.8f, 0});

        // The slider's row is barred until the bar across the board is turned, which the blocks below it stop.
        player.quest(Quest::SolveSlide3);
        player.tap(temple2InZoom);
        player.tap(temple2PuzzleZoom);
        push(player, slide3, Slide3Anchors, puzzle3Mover1, -1, 0);
        push(player, slide3, Slide3Anchors, puzzle3Mover1, 0, -1);
        push(player, slide3, Slide3Anchors, puzzle3Mover1, -2, 0);
        player.circle(puzzle3RotatingPlaster, 0.25f);
        player.waitUntil([] { return closeEnough(puzzle3RotatingPlaster->current, 0.25f, 0.002f); },
                         "the bar lies across the board");
        push(player, slide3, Slide3Anchors, puzzle3GoalMover, 0, 4);
        player.back();

        // From the lookout over the yard, the tracks send the cart along the spur to the gate house, where a case
        // that a handle opens keeps the yard's missing handle.
        player.quest(Quest::GetHandle);
        player.tap(temple2LaddersZoom);
        turnTrack(player, platforms2rotator1, ro2Platform1, 1);
        turnTrack(player, platforms2rotator2, ro2Platform2, BranchBStop);
        turnTrack(player, platforms2rotator3, ro2Platform3, 1);
        player.backTo(camCart);
        drive(player);
        waitForArrival(player, wpbList.back());
        player.tap(bigGateOutZoom);
        player.tap(bigGateInZoom);
        pull(player, portalOpenHandle, 0.8f, Gain{-0.5f, 0});
        player.waitUntil([] { return isAtEnd(portalOpenHandle); }, "the case is open");
        player.tap(item_handle);
        player.backTo(camCart);

        // Back at the second temple, the handle goes in its socket on the lookout, and the tracks are set along the
        // main line to the second rising track.
        player.quest(Quest::RiseTrack2);
        drive(player, false);
        waitForStop(player, 37);
        player.tap(temple2OutZoom, temple2InZoom, temple2LaddersZoom);
        player.use(Items::Handle, handlePlace);
        turnTrack(player, platforms2rotator2, ro2Platform2, 1);
        turnTrack(player, platforms2rotator4, ro2Platform4, 5);
        turnTrack(player, platforms2rotator5, ro2Platform5, 0);
        player.backTo(camCart);
        drive(player);
        waitForStop(player, 59);
        player.tap(secondRiserZoom);
        lean(player, riserTrackHandle2, 0.9f, Down);
        player.waitUntil([] { return wasStamped(risingPlatform2); }, "the track is up");
        player.release();
        player.back();

        // The elevator climbs the shaft while its lever is held over, to the portal on the cliff top.
        player.quest(Quest::UsePortalKey);
        drive(player);
        waitForArrival(player, wpList.back());
        player.tap(elevatorZoom);
        lean(player, leverElevator, 0.9f, Gain{-0.8f, 0});
        player.waitUntil([] { return isAtEnd(elevator); }, "the elevator is at the top", 10);
        player.release();
        player.tap(beforePortZoom);
        player.tap(goPortZoom);
        player.use(Items::Key, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<60>(Player& player) {
    Walkthrough60::play(player);
}

} // namespace tolvane
