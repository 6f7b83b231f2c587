#include "levels/episode3/60/Level60.h"
#include "tools/player/Player.h"
#include "tools/player/Step.h"

#include <algorithm>
#include <fmt/core.h>

namespace tolvane {
namespace {

struct Walkthrough60 : Level60 {
    /// A piece of a board of blocks travels this far in its board's space for each pointer unit of the finger.
    static constexpr float BlockGain = 0.09f;

    /// Drags a block of a board straight along its row or column by so many cells, down or to the right for more.
    static void push(Player& player, SlidePuzzle& board, const Fields& anchors, Element* piece, int down, int right) {
        const auto it = std::ranges::find(board.objects, piece, &DragObject::dragElement);
        player.expect(it != board.objects.end(), "the block is on its board");
        const auto [x, y] = it->cell();
        const Vec3 from = (*anchors[std::size_t(x)][std::size_t(y)])->gameObject->localPosition();
        const Vec3 to = (*anchors[std::size_t(x + down)][std::size_t(y + right)])->gameObject->localPosition();
        // A little further than the cells, so that the block passes the middle of the last one.
        const float units = distance(from, to) / BlockGain * 1.15f;
        player.drag(piece, right != 0 ? Vec2{float(sign(float(right))) * units, 0}
                                      : Vec2{0, -float(sign(float(down))) * units});
        player.waitUntil(
            [=] {
                return it->cell() == Cell{x + down, y + right} && !isAnimating(piece);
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

    /// Presses a handle and leans it towards the value, and keeps holding it there.
    static void lean(Player& player, const Element* handle, float value) {
        player.press(handle);
        const float before = handle->current;
        // The handles follow the finger down for a higher value.
        const Vec2 up{0, (before - value) / 0.8f};
        player.moveBy(up);
        player.expect(closeEnough(handle->current, value, 0.05f),
                      fmt::format("{} leans to {} with the finger, not {}", nameOf(handle), value, handle->current));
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
    static void waitForStop(Player& player, int target) {
        player.waitUntil([=] { return currentCartWP == target && closeEnough(cartControl->current, 0.5f, 0.001f); },
                         "the cart has stopped", 60);
        player.settle();
    }

    static void play(Player& player) {
        player.aside();
        player.settle();

        // The blocks across the slider's row go up and down out of its way.
        player.quest(Quest::SolveSlide1);
        player.tap(puzzle1Zoom);
        push(player, *slide1, Slide1Anchors, puzzle1Mover3, -1, 0);
        push(player, *slide1, Slide1Anchors, puzzle1Mover2, 1, 0);
        push(player, *slide1, Slide1Anchors, puzzle1Mover1, -1, 0);
        push(player, *slide1, Slide1Anchors, puzzle1GoalMover, 0, 4);
        player.back();

        // The slider waits in the hole while the blocks shuffle round it, each into the place that the one before left.
        player.quest(Quest::SolveSlide2);
        player.tap(puzzle2Zoom);
        push(player, *slide2, Slide2Anchors, puzzle2GoalMover, -2, 0);
        push(player, *slide2, Slide2Anchors, puzzle2Mover4, 0, 1);
        push(player, *slide2, Slide2Anchors, puzzle2Mover4, 1, 0);
        push(player, *slide2, Slide2Anchors, puzzle2Mover3, 1, 0);
        push(player, *slide2, Slide2Anchors, puzzle2Mover2, 1, 0);
        push(player, *slide2, Slide2Anchors, puzzle2Mover1, 0, -1);
        push(player, *slide2, Slide2Anchors, puzzle2GoalMover, -2, 0);
        player.back();

        // The start track turns under the cart until its rails point out of the shed.
        player.quest(Quest::OpenCartDoorAndSetCart);
        player.tap(firstRoomZoom);
        player.tap(cartLeftZoom);
        turnTrack(player, leverStartRotator2, roPlatformStart, StartTrackStop);
        player.back();
    }
};

} // namespace

template <>
void walkThrough<60>(Player& player) {
    Walkthrough60::play(player);
}

} // namespace tolvane
