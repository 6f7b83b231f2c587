#include "core/CameraControls.h"
#include "levels/episode3/58/Level58.h"
#include "tools/player/Player.h"

#include "engine/math/Functions.h"
#include "engine/render/Camera.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

struct Walkthrough58 : Level58 {
    /// A move on a board of mirrors: the mirror of one cell picked and set on another, or the two exchanged; or, with
    /// no cells, a wait while the beam thaws the ice.
    struct Move {
        Cell from, to;
        bool thaw = false;
    };
    static constexpr Move Thaw{{}, {}, true};

    static constexpr std::string_view MarkerQuestions[] = {
        "The second temple's door bears a board of grooves with a marker, lamps and stones. Where must the marker be "
        "dragged?",
        "The left board of grooves inside the second temple: where must its marker be dragged?",
        "The right board of grooves inside the second temple: where must its marker be dragged?",
    };

    static constexpr std::string_view MirrorQuestions[] = {
        "The door of mirrors in the west cliff: how must its copper wedges lie?",
        "The left board of mirrors in the first temple: how must its copper wedges lie?",
        "The right board of mirrors in the first temple, one wedge locked in ice: how must its wedges lie?",
        "The left board of mirrors between the columns: how must its copper wedges lie?",
        "The right board of mirrors between the columns, one wedge locked in ice: how must its wedges lie?",
        "The first board that the turning column brings round: how must its copper wedges lie?",
        "The second board of the turning column: how must its copper wedges lie?",
        "The third board of the turning column: how must its copper wedges lie?",
        "The fourth board of the turning column: how must its copper wedges lie?",
    };

    static Element* areaAt(int board, Cell cell) {
        return bound(
            areaName(board, laserBoards[std::size_t(board - 1)].areas[std::size_t(cell.x)][std::size_t(cell.y)]));
    }

    /// The moves of a board of mirrors in words, cells by row and column inside the frame from the top left.
    static std::string mirrorsAnswer(std::initializer_list<Move> moves) {
        std::string text = "The beam led from the pale stone into the brass ring from its open side, such as by "
                           "these moves, each the wedge of one cell set on another or the two exchanged, by row and "
                           "column inside the frame from the top left:";
        bool first = true;
        for (const Move& move : moves) {
            text += first ? " " : "; ";
            first = false;
            text += move.thaw ? std::string("wait for the beam to thaw the frozen wedge")
                              : fmt::format("row {} column {} to row {} column {}", move.from.x, move.from.y, move.to.x,
                                            move.to.y);
        }
        return text;
    }

    /// Names a board of mirrors, in the view that it is now seen from, just before it is solved.
    static void mirrorsClue(Player& player, std::string_view question, std::initializer_list<Move> moves) {
        player.settle();
        Element* view = CameraControls::getCurrentCamera();
        player.clue({.question = question,
                     .puzzle = view,
                     .shownIn = {view},
                     .answer = mirrorsAnswer(moves),
                     .notes = {"t3level17Note1"}});
    }

    /// The moves of one board, and then a wait for what its solving does.
    template <class Done>
    static void moveMirrors(Player& player, int board, std::initializer_list<Move> moves, Done done,
                            std::string_view what) {
        mirrorsClue(player, MirrorQuestions[std::size_t(board - 1)], moves);
        for (const Move& move : moves) {
            if (move.thaw) {
                player.waitUntil(
                    [board] {
                        return std::ranges::none_of(*iceOf(board), [](const Element* ice) { return ice->visible; });
                    },
                    "the beam has thawed the frozen mirror");
                player.wait(0.2f);
                continue;
            }
            player.tap(areaAt(board, move.from));
            player.tap(areaAt(board, move.to));
            player.wait(0.5f);
        }
        player.waitUntil(done, what);
    }

    /// The trips of a marker board in words, each cell by its row and column among the board's places as the view
    /// now shows them, from the top left.
    static std::string markerAnswer(int board, std::initializer_list<std::vector<Cell>> trips) {
        const DragBoardPlan plan = dragBoards()[std::size_t(board - 1)];
        const auto anchor = [&](Cell cell) { return bound(plan.anchors[std::size_t(cell.x)][std::size_t(cell.y)]); };
        std::vector<const Element*> places;
        for (std::size_t x = 0; x < plan.anchors.size(); ++x)
            for (std::size_t y = 0; y < plan.anchors[x].size(); ++y)
                if (plan.anchors[x][y]) places.push_back(anchor({int(x), int(y)}));
        std::string text = "The marker taken to every lamp, each stone sliding away once the marker has been to the "
                           "far end of its groove; such as these trips, by row and column of the board's places as "
                           "seen from the top left:";
        bool firstTrip = true;
        for (const std::vector<Cell>& trip : trips) {
            text += firstTrip ? " to" : "; then to";
            firstTrip = false;
            bool first = true;
            for (const Cell& cell : trip) {
                text += fmt::format("{} {}", first ? "" : ", then", placeAsSeen(anchor(cell), places));
                first = false;
            }
        }
        return text + ", the marker let go at the end of each trip";
    }

    /// Names a marker board, in the view that it is now seen from, just before it is solved.
    static void markerClue(Player& player, int board, std::string_view question,
                           std::initializer_list<std::vector<Cell>> trips) {
        player.settle();
        Element* view = CameraControls::getCurrentCamera();
        player.clue({.question = question,
                     .puzzle = view,
                     .shownIn = {view},
                     .answer = markerAnswer(board, trips),
                     .notes = {"t3level17Note2"}});
    }

    /// Drags the slider of a marker board through these cells, one after another, as far past each as it takes the
    /// slider to reach it, and lets it settle at the end of each trip.
    static void driveSlider(Player& player, int board, std::initializer_list<std::vector<Cell>> trips) {
        markerClue(player, board, MarkerQuestions[std::size_t(board - 1)], trips);
        DragMovePuzzle& puzzle = drag(board);
        const DragBoardPlan plan = dragBoards()[std::size_t(board - 1)];
        const auto anchorAt = [&](Cell cell) {
            return bound(plan.anchors[std::size_t(cell.x)][std::size_t(cell.y)])->gameObject->position();
        };
        for (const std::vector<Cell>& trip : trips) {
            player.press(puzzle.slider.dragElement);
            Vec3 from = puzzle.slider.dragElement->gameObject->position();
            for (const Cell& cell : trip) {
                const Vec3 to = anchorAt(cell);
                player.moveTo(to, 2);
                for (int push = 1; push <= 6 && puzzle.slider.cell() != cell; ++push)
                    player.moveTo(to + (to - from) * (0.08f * float(push)), 2);
                player.expect(puzzle.slider.cell() == cell, "the slider has reached its cell");
                player.moveTo(to, 2);
                from = to;
            }
            player.release();
            const Cell last = trip.back();
            player.waitUntil([&puzzle, last] { return puzzle.slider.cell() == last; },
                             "the slider has come to its cell");
            player.wait(0.4f);
        }
    }

    /// How far round the rotating column a thing lies from the side that the view faces, in degrees.
    static float awayFromView(const Element* holder) {
        const Vec3 axis = empCamColumnCrane->gameObject->position();
        const Vec3 eye = CameraControls::mainCamera->object().position() - axis;
        const Vec3 at = holder->gameObject->position() - axis;
        return std::abs(deltaAngle(degrees(maths::atan2(eye.x, eye.z)), degrees(maths::atan2(at.x, at.z))));
    }

    /// The view goes round the column while a finger is held off to one side: it is held so, from a cell of the board
    /// that faces the view, until the next board faces it.
    static void bringRound(Player& player, const ElementList& facing, const Element* holder) {
        player.settle();
        player.press(facing.front());
        const float before = awayFromView(holder);
        // The column turns as long as the finger is held off to the side, faster the farther it is.
        player.moveBy({2, 0});
        player.wait(0.3f);
        if (awayFromView(holder) > before) player.moveBy({-4, 0});
        player.waitUntil([&] { return awayFromView(holder) < 4; }, "the view has come round", 60);
        player.release();
    }

    static void play(Player& player) {
        player.aside();
        player.settle();

        // The door of mirrors in the west cliff: its one mirror that faces the wrong way is taken round to the corner.
        player.quest(Quest::SolveLaser1);
        player.tap(startLeftZoom);
        player.tap(startLeftUpZoom);
        moveMirrors(
            player, 1, {{{1, 3}, {3, 1}}}, [] { return firstPlatformZoom->usable; }, "the door is down");

        player.quest(Quest::SolveLaser2);
        player.tap(firstPlatformZoom);
        player.tap(firstPlatformLeftZoom);
        player.slide(doorTemple, 0.7f);
        player.waitUntil([] { return isAtEnd(doorTemple); }, "the temple's door has sunk");
        player.tap(templeInZoom);
        player.tap(templeInLeftZoom);
        moveMirrors(
            player, 2, {{{1, 2}, {1, 4}}, {{2, 3}, {3, 1}}, {{2, 3}, {4, 1}}, {{3, 1}, {4, 4}}},
            [] { return isAtEnd(laserHider); }, "the slab over the third board has risen");

        player.quest(Quest::SolveLaser3AndGetKey);
        player.back();
        player.tap(templeInRightZoom);
        moveMirrors(
            player, 3, {{{2, 1}, {1, 4}}, {{1, 4}, {4, 1}}, {{5, 5}, {2, 4}}, Thaw, {{1, 3}, {2, 4}}, {{1, 3}, {5, 1}}},
            [] { return isAtEnd(handleDoor1); }, "the shutters are open");
        player.back();
        player.tap(templeInItemZoom);
        player.tap(item_Key1);

        // The key goes into the right laser, whose lever turns it onto the frozen stairs.
        player.quest(Quest::UseKeyAndMeltIce);
        player.back(3);
        player.tap(firstPlatformRightZoom);
        player.use(Items::Key1, keyLaser1Placement);
        player.waitUntil([] { return laserBeamRight->visible; }, "the laser shines");
        player.clue({.question = "The right laser shines once its key is in. Its lever runs it along a rail past three "
                                 "marks. Where must it stand to melt the frozen stairs?",
                     .puzzle = camLaser1,
                     .shownIn = {camLaser1},
                     .answer = "On the first of the three marked notches under its rail, from the left, where the "
                               "beam falls on the stairs",
                     .notes = {"t3level17Note1"}});
        player.slide(leverLaser1, laser1Rotator, RightAtStairs);
        player.waitUntil([] { return wasStamped(iceStairs); }, "the stairs melt");
        player.pauseQuest();
        player.aside();
        player.tap(note1);

        // Turned onto the first column, the beam is carried from lens to lens to the laser door.
        player.quest(Quest::OpenLaserDoor);
        player.slide(leverLaser1, laser1Rotator, RightAtColumn);
        player.back(4);
        player.tap(startRightZoom);
        player.tap(startRightZoomUp);
        player.waitUntil([] { return !isAnimating(iceStairs); }, "the ice is gone");
        player.tap(stairsRightIceZoom);
        player.tap(column1Zoom);
        player.clue({.question =
                         "Each column on the east terrace has a lens on top that turns and settles on a quarter. "
                         "How must the lenses stand to carry the beam to the laser door?",
                     .puzzle = camLaser1Column,
                     .shownIn = {camLaser1Column, camLaser2Column},
                     .answer = "Each lens with its brass nose pointing at the next column, and the last one's at the "
                               "laser door",
                     .notes = {"t3level17Note2"}});
        player.slide(laserSetter1, setterAims[0]);
        player.waitUntil([] { return laserBeamColumn1->visible; }, "the first column's beam reaches the second");
        player.tap(column1MoveForwardZoom);
        player.tap(column2Zoom);
        player.slide(laserSetter2, setterAims[1]);
        player.waitUntil([] { return laserBeamColumn2->visible; }, "the second column's beam reaches the third");
        player.tap(column2MoveForwardZoom);
        player.slide(laserSetter3, setterAims[2]);
        player.waitUntil([] { return wasStamped(laserDoor); }, "the laser door opens");

        // While the way is open, the right laser is turned onto the tree of ice, where the left one will meet it.
        player.pauseQuest();
        player.aside();
        player.back(7);
        player.tap(startLeftZoom);
        player.tap(startLeftUpZoom);
        player.tap(firstPlatformZoom);
        player.tap(firstPlatformRightZoom);
        player.slide(leverLaser1, laser1Rotator, RightAtTree);
        player.back(4);
        player.tap(startRightZoom);
        player.tap(startRightZoomUp);
        player.tap(stairsRightIceZoom);
        player.tap(columnBetwenZoom);
        player.tap(column3Zoom);

        player.quest(Quest::SolveLaser3DLeft);
        player.waitUntil([] { return isAtEnd(laserDoor); }, "the laser door is down");
        player.tap(column3DZoom);
        player.tap(column3DCloseZoom);
        player.tap(column3DLeftZoom);
        moveMirrors(
            player, 4, {{{1, 2}, {1, 3}}, {{2, 3}, {4, 3}}, {{4, 4}, {3, 1}}},
            [] { return !isQuestOpen(Quest::SolveLaser3DLeft); }, "the beam enters its goal");

        player.quest(Quest::SolveLaser3DRight);
        player.back();
        player.tap(column3DRightZoom);
        moveMirrors(
            player, 5, {{{1, 4}, {3, 2}}, {{4, 2}, {1, 2}}, Thaw, {{1, 1}, {1, 2}}, {{1, 1}, {1, 4}}},
            [] { return isAtEnd(bridgeLaser2); }, "the bridge to the left laser is down");

        player.quest(Quest::OpenLaserBridge);
        player.back(2);
        player.tap(goOverBridgeZoom);
        player.slide(leverLaser2, laser2Rotator, LeftAtBridge);
        player.waitUntil([] { return wasStamped(bridgeLastPuzzle); }, "the receiver is charged");

        // Both lasers on the tree burst it, and the page in it can be reached from the lookout by the columns.
        player.aside();
        player.clue({.question =
                         "Both lasers' levers run past a mark for the tree of ice in the hollow. What bursts the "
                         "tree?",
                     .puzzle = CameraControls::getCurrentCamera(),
                     .shownIn = {camLaser1},
                     .answer = "Both lasers held on the tree at once: the right one's lever on the third of its "
                               "marked notches, and the left one's on its notch for the tree",
                     .notes = {"t3level17Note1"}});
        player.slide(leverLaser2, laser2Rotator, LeftAtTree);
        player.waitUntil([] { return secretOpen(); }, "the tree has burst");
        player.back(3);
        player.tap(column3Zoom);
        player.tap(secretNoteZoom);
        player.tap(note3);
        player.back(2);

        // The second temple, past the columns.
        player.quest(Quest::SolveMove1);
        player.tap(temple2Zoom);
        driveSlider(player, 1, {{{2, 1}, {0, 1}}, {{2, 1}, {2, 3}, {0, 3}}});
        player.waitUntil([] { return isAtEnd(doorTemple2); }, "the temple's door is down");

        player.quest(Quest::SolveMove2);
        player.tap(temple2InZoom);
        player.tap(temple2LeftZoom);
        driveSlider(player, 2, {{{3, 3}, {0, 3}}, {{3, 3}, {3, 5}, {0, 5}}, {{3, 5}, {3, 6}}, {{3, 1}, {0, 1}}});
        player.waitUntil([] { return isAtEnd(temple2Hider); }, "the slab over the third board has risen");

        player.quest(Quest::SolveMove3AndGetPortalKey);
        player.back();
        player.tap(temple2RightZoom);
        driveSlider(
            player, 3,
            {{{3, 7}, {0, 7}}, {{3, 7}, {3, 8}}, {{3, 1}, {0, 1}}, {{3, 1}, {3, 3}, {0, 3}}, {{3, 3}, {3, 5}, {0, 5}}});
        player.waitUntil([] { return isAtEnd(portalGate2); }, "the cage is open");
        player.back();
        player.tap(temple2PortalKeyZoom);
        player.tap(item_portalKey);

        // Over the last bridge to the rotating column, whose boards light one another in turn.
        player.quest(Quest::SolveLaser6);
        player.back(7);
        player.tap(startForwardZoom);
        player.tap(startMiddleZoom);
        player.tap(portalColumnZoom);
        player.pauseQuest();
        player.aside();
        player.tap(pot3);
        player.tap(note2);
        player.quest(Quest::SolveLaser6);
        bringRound(player, p9SwapList, p6Holder);
        moveMirrors(
            player, 6, {{{2, 2}, {4, 2}}, {{4, 1}, {1, 2}}}, [] { return questSolvedLaser6; },
            "the beam enters its goal");
        player.quest(Quest::SolveLaser7);
        bringRound(player, p6SwapList, p7Holder);
        moveMirrors(
            player, 7, {{{1, 1}, {2, 4}}, Thaw, {{3, 1}, {2, 3}}, {{4, 4}, {1, 3}}}, [] { return questSolvedLaser7; },
            "the beam enters its goal");
        player.quest(Quest::SolveLaser8);
        bringRound(player, p7SwapList, p8Holder);
        moveMirrors(
            player, 8, {{{1, 4}, {3, 1}}, {{2, 3}, {1, 2}}, {{1, 2}, {4, 2}}, {{4, 4}, {1, 1}}},
            [] { return questSolvedLaser8; }, "the beam enters its goal");
        player.quest(Quest::SolveLaser9);
        bringRound(player, p8SwapList, p9Holder);
        moveMirrors(
            player, 9, {{{1, 3}, {1, 2}}, {{3, 4}, {4, 2}}, Thaw, {{1, 2}, {1, 3}}, {{4, 1}, {3, 4}}},
            [] { return isAtEnd(bridgePortal) && isAtEnd(empLast3DPuzzle); }, "the bridge to the portal is down");

        player.quest(Quest::UsePortalKey);
        player.tap(portalZoom);
        player.use(Items::Key, portalKey);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<58>(Player& player) {
    Walkthrough58::play(player);
}

} // namespace tolvane
