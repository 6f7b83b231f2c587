#include "levels/episode3/52/Level52.h"
#include "tools/player/Player.h"

#include <fmt/core.h>

#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough52 : Level52 {
    /// A tube's and a block's way on a pillar board, as far as the finger drags them: the tube sideways, the block
    /// up and down.
    struct Column {
        Element*& block;
        float turn, slide;
    };

    /// Drags slowly enough that the board counts each frame's whole move.
    static void setPillars(Player& player, std::initializer_list<Column> columns, const PillarsPuzzle& board) {
        for (const Column& column : columns) {
            if (column.turn != 0) {
                player.press(column.block);
                player.moveBy({column.turn / -PillarsPuzzle::TubeGain, 0}, 1.2f);
                player.release();
            }
            if (column.slide != 0) {
                player.press(column.block);
                player.moveBy({0, -column.slide}, 1.2f);
                player.release();
            }
            player.waitUntil([&] { return !board.animating; }, "the column has settled on its stops");
        }
        player.waitUntil([&] { return board.solved; }, "the columns show the plaque's signs and heights");
    }

    /// Each column of a pillar board as its plaque asks.
    static std::string pillarsAnswer(int board) {
        static constexpr std::string_view Columns[] = {"left", "middle", "right"},
                                          Heights[] = {"top", "middle", "bottom"};
        std::string text = "Each column turned to show the sign over it on the plaque, its block at the filled dot:";
        const PillarPlan& plan = pillarPlans[std::size_t(board - 1)];
        for (std::size_t i = 0; i < plan.solution.size(); ++i)
            text += fmt::format("{} the {} column's block at the {}", i == 0 ? "" : ",", Columns[i],
                                Heights[std::size_t(plan.solution[i][1])]);
        return text;
    }

    /// The ice blocks to break, in order, by row and column from the top left.
    static std::string iceAnswer(std::initializer_list<std::pair<int, int>> cells) {
        std::string text = "Every cube's mark meeting its own: break the ice at";
        bool first = true;
        for (auto [row, column] : cells) {
            text += fmt::format("{} row {} column {}", first ? "" : ",", row + 1, column + 1);
            first = false;
        }
        return text + ", in that order, rows and columns counted from the top left";
    }

    /// The height of each riser, in pips from one at the bottom to four at the top, as the board is seen from above.
    static std::string risersAnswer(int board) {
        const std::vector<int>& stops = riserSolutions[std::size_t(board - 1)];
        std::string text = "Each riser at the height of the pips in its place on the relief, one the bottom and four "
                           "the top:\n";
        for (std::size_t row = 0; row < 3; ++row)
            text += fmt::format("{} {} {}\n", stops[row * 3] + 1, stops[row * 3 + 1] + 1, stops[row * 3 + 2] + 1);
        return text;
    }

    /// Breaks the ice of these cells of a board's plan, each once what fell before has come to rest.
    static void breakIce(Player& player, int number, std::initializer_list<std::pair<int, int>> cells) {
        const DropPlan& plan = dropPlans[std::size_t(number - 1)];
        const DropParts parts = dropParts(number);
        for (auto [row, column] : cells) {
            const PlannedCell cell = plannedCell(plan, row, column);
            player.tap(parts.breakables[std::size_t(cell.index)]);
            player.waitUntil([&] { return !dropBoard(number).animating; }, "what stood on the ice has fallen");
        }
        player.waitUntil([&] { return dropBoard(number).solved; }, "every cube's mark meets its own");
    }

    /// Holds a column until it has turned round to the stop of the others.
    static void turnColumn(Player& player, Element* column, float stop) {
        const auto near = [=] {
            const float off = std::abs(column->current - stop);
            return std::min(off, 1 - off) < 0.04f;
        };
        if (near()) return;
        player.press(column);
        player.waitUntil(near, "the column has turned round to its stop");
        player.release();
        player.waitUntil([=] { return columnSolved || column->current == column->commited; }, "the column stands");
    }

    /// Sets the risers from the far side of the board to the near, so that a raised one hides none still to be set.
    static void setRisers(Player& player, const ElementList& risers, const std::vector<int>& stops, bool farFirst) {
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row) {
                const std::size_t i = std::size_t(row * 3 + (farFirst ? column : 2 - column));
                if (selectedHotspot(risers[i], hotspots4) != stops[i]) player.slide(risers[i], float(stops[i]) / 3);
            }
    }

    static void openSecretDoor(Player& player) {
        for (int opening = 1; opening <= SecretOpenings; ++opening) {
            // The slabs run open by themselves from half way, and the door lets go of the finger.
            player.press(doorSecret1);
            player.moveBy({0, -0.8f});
            player.release();
            player.waitUntil([=] { return solvedSecretCount >= opening; }, "the slabs have run open");
            if (opening < SecretOpenings)
                player.waitUntil([] { return doorSecret1->current == 0; }, "the slabs have fallen shut");
        }
    }

    /// Pulls a door down past the point from which it runs open by itself, as far as its gain asks and a little more.
    /// It lets go of the finger there, so the drag stops at that point.
    static void pullOpen(Player& player, Element* door, float gain, float upwards = -1) {
        player.press(door);
        player.moveBy({0, upwards * (OpensAt / gain + 0.15f)});
        player.release();
        player.waitUntil([=] { return isAtEnd(door); }, "it has run open");
    }

    static void play(Player& player) {
        player.aside();
        player.settle();
        player.tap(note1);

        // Over the three bridges to the front wall. Each side gate sinks when pulled down, on a board of three
        // columns; the plaque over them shows the sign that each tube must turn to the front and how high its block
        // must stand.
        player.quest(Quest::SolveFirstDoorLeftPuzzle);
        player.tap(startClick1Zoom, startClick2Zoom, startClick3Zoom, startUpZoom);
        player.tap(startLeftZoom);
        pullOpen(player, gateStartLeft, GateGain);
        player.tap(startLeftInsideZoom);
        player.clue({.question = "Behind the left gate stand three slate pillars, each with a copper block, under a "
                                 "plaque. How must each pillar stand?",
                     .puzzle = camPuzzleStartLeft,
                     .shownIn = {camPuzzleStartLeft},
                     .answer = pillarsAnswer(1),
                     .notes = {"t3level18Note1"}});
        setPillars(
            player,
            {{startLefttRotator1, 0.25f, 0}, {startLefttRotator2, 0.25f, -0.5f}, {startLefttRotator3, -0.25f, 1}},
            *pillarsPuzzle1);

        player.quest(Quest::SolveFirstDoorRightPuzzle);
        player.back(2);
        player.tap(startRightZoom);
        pullOpen(player, gateStartRight, GateGain);
        player.tap(startRightInsideZoom);
        player.clue({.question = "Behind the right gate stand three more slate pillars under their plaque. How must "
                                 "each pillar stand?",
                     .puzzle = camPuzzleStartRight,
                     .shownIn = {camPuzzleStartRight},
                     .answer = pillarsAnswer(2),
                     .notes = {"t3level18Note1"}});
        setPillars(
            player,
            {{startRightRotator1, -0.25f, 0}, {startRightRotator2, -0.25f, -0.5f}, {startRightRotator3, -0.25f, 1}},
            *pillarsPuzzle2);
        player.back(2);
        player.waitUntil([] { return isAtEnd(gateFront); }, "the front gate is up");

        // The four columns on the turning carrier: each fin must face the same way as the others.
        player.quest(Quest::SolveRotatingPillar);
        player.tap(startMidZoom);
        player.tap(columnCenterZoom);
        player.clue({.question =
                         "Four columns with fins ride a turning wheel in the court. How must they stand to open "
                         "the temple?",
                     .puzzle = camColumn,
                     .shownIn = {camColumn},
                     .answer = "Every column turned until its fin faces the same way as the others",
                     .notes = {"t3level18Note1"}});
        const float stop = column4->current;
        for (Element* column : {column1, column2, column3}) turnColumn(player, column, stop);
        player.waitUntil([] { return columnSolved; }, "the columns stand alike");
        player.waitUntil([] { return isAtEnd(doorTempleFront); }, "the temple's door is up");
        player.back();

        // The first temple: the left room's door slides down, on the first board.
        player.quest(Quest::SolveDropPuzzle1);
        player.tap(templeFrontZoom);
        player.tap(t1InsideGoZoom);
        player.tap(t1InsideLeftZoom);
        pullOpen(player, doorT1left, GateGain);
        player.tap(t1PuzzleLeftZoom);
        // The cube at the top right drops into the gap under it, and the four corners meet round their square.
        player.clue(
            {.question =
                 "The board in the first temple's left room is full of ice blocks, stones and marked copper cubes. "
                 "Which blocks of ice must be broken?",
             .puzzle = camt1InsideLeft,
             .shownIn = {camt1InsideLeft},
             .answer = iceAnswer({{1, 1}}),
             .notes = {"t3level18Note3"}});
        breakIce(player, 1, {{1, 1}});

        player.quest(Quest::SolveDropPuzzle2AndGetTriangle);
        player.back(2);
        player.tap(t1InsideRightZoom);
        player.waitUntil([] { return isAtEnd(doorT1Right); }, "the right room's door is up");
        // The left column's cubes come down one cell, the right column's two, onto the bottom row and the stone.
        player.clue(
            {.question =
                 "The board in the first temple's right room is full of ice blocks, stones and marked copper cubes. "
                 "Which blocks of ice must be broken?",
             .puzzle = camt1InsideRight,
             .shownIn = {camt1InsideRight},
             .answer = iceAnswer({{2, 0}, {2, 1}, {1, 1}}),
             .notes = {"t3level18Note3"}});
        breakIce(player, 2, {{2, 0}, {2, 1}, {1, 1}});
        player.back();
        player.tap(t1HandleZoom);
        player.waitUntil([] { return isAtEnd(handle2door1); }, "the small doors are open");
        player.tap(item_tri);

        // In the north-east corner the door's two handles are pulled, and up the ladders the four slabs are opened
        // four times, to the lever of the portal key.
        player.quest(Quest::GetPortalKey);
        player.backTo(camCentral);
        player.tap(courtRightZoom);
        player.slide(shaker1_1, empShaker1_1, 0.8f);
        player.slide(shaker1_2, empShaker1_2, 0.8f);
        player.waitUntil([] { return isAtEnd(frontDoorRight); }, "the corner door is up");
        player.tap(insideLaddersZoom);
        player.tap(topBridgeZoom);
        openSecretDoor(player);
        player.tap(secretZoom);
        // The lever is pushed up, and past its mark it raises the key by itself.
        pullOpen(player, portalKeyLever, -PortalLeverGain, 1);
        player.waitUntil([] { return isAtEnd(portalRiser); }, "the key has risen");
        player.tap(item_portalKey);

        // The side temple opens to the triangle; within, the third board: a chain of three and a pair.
        player.quest(Quest::SolveDropPuzzle3);
        player.backTo(camCentral);
        player.tap(templeSideZoom);
        player.use(Items::Triangle, triPlace);
        player.waitUntil([] { return isAtEnd(doorTempleSide1); }, "the side temple's door is up");
        player.tap(templeSideInZoom);
        player.pauseQuest();
        player.aside();
        player.tap(templeSideWindowsZoom);
        player.tap(note3);
        player.back();
        player.quest(Quest::SolveDropPuzzle3);
        player.tap(puzzle3Zoom);
        player.clue({.question = "The board in the side temple is full of ice blocks, stones and marked copper cubes. "
                                 "Which blocks of ice must be broken?",
                     .puzzle = camPuzzle3,
                     .shownIn = {camPuzzle3},
                     .answer = iceAnswer({{4, 0}, {4, 2}, {3, 2}, {2, 2}}),
                     .notes = {"t3level18Note3"}});
        breakIce(player, 3, {{4, 0}, {4, 2}, {3, 2}, {2, 2}});
        player.back();
        player.waitUntil([] { return isAtEnd(doorTempleSideInterior); }, "the way out to the walkway is open");

        // Along the walkway to the fourth board: five pairs.
        player.quest(Quest::SolveDropPuzzle4);
        player.tap(walkway1Zoom);
        player.tap(walkway0Zoom);
        player.tap(walkway2Zoom);
        player.clue({.question =
                         "The board in the end of the walkway is full of ice blocks, stones and marked copper cubes. "
                         "Which blocks of ice must be broken?",
                     .puzzle = camPuzzle4,
                     .shownIn = {camPuzzle4},
                     .answer = iceAnswer({{4, 0}, {3, 0}, {7, 1}, {6, 2}, {5, 3}, {4, 3}}),
                     .notes = {"t3level18Note3"}});
        breakIce(player, 4, {{4, 0}, {3, 0}, {7, 1}, {6, 2}, {5, 3}, {4, 3}});
        player.waitUntil([] { return isAtEnd(doorOutside); }, "the walkway's door is up");

        // The tower's three rings slid to the middle let the beam through to the great gate's lever.
        player.quest(Quest::OpenLaserDoor);
        player.tap(towerZoom);
        pullOpen(player, towerOutDoors, GateGain);
        player.tap(towerInZoom);
        player.tap(towerRotoZoom);
        player.clue({.question = "In the tower three copper rings hang across the beam's way on their rails. How must "
                                 "they stand for the beam to reach the great gate?",
                     .puzzle = camGrabbers,
                     .shownIn = {camGrabbers},
                     .answer = "Every ring slid to the middle of its rail, where it covers its own brass circle on the "
                               "slate disc behind, the three one in another round the ice lens"});
        player.slide(rG1, empR1, 0.5f);
        player.slide(rG2, empR2, 0.5f);
        player.slide(rG3, empR3, 0.5f);
        player.waitUntil([] { return laserDoorBig->visible; }, "the beam reaches the great gate");
        player.backTo(camCentral);
        player.tap(upStairsStartZoom);
        player.slide(leverLaserLeft, 1);
        player.waitUntil([] { return isAtEnd(largeGateMid); }, "the great gate is up");

        // A button by the great gate lets down the niche of the pot that holds the court's note.
        player.pauseQuest();
        player.aside();
        player.tap(note2Button);
        player.waitUntil([] { return isAtEnd(note2Hider); }, "the niche is open");
        player.tap(pot6);
        player.tap(note2);
        player.quest(Quest::SolveDropPuzzle5);
        player.tap(goTempleYardZoom);
        player.clue(
            {.question = "The board in the upper temple's door is full of ice blocks, stones and marked copper cubes. "
                         "Which blocks of ice must be broken?",
             .puzzle = camTempleInside,
             .shownIn = {camTempleInside},
             .answer = iceAnswer({{5, 0}, {2, 0}, {1, 0}, {7, 2}, {5, 2}, {8, 3}, {7, 3}, {6, 3}, {2, 3}, {1, 3}}),
             .notes = {"t3level18Note3"}});
        breakIce(player, 5, {{5, 0}, {2, 0}, {1, 0}, {7, 2}, {5, 2}, {8, 3}, {7, 3}, {6, 3}, {2, 3}, {1, 3}});
        player.waitUntil([] { return isAtEnd(doorOutTemple); }, "the upper temple's door is up");

        // The upper temple: the west door slides down, on the first riser board; the reliefs show their heights.
        player.quest(Quest::SolveBoxPuzzle1);
        player.tap(goInTopZoom);
        pullOpen(player, doorTempleLeft, TempleDoorGain);
        player.tap(goRotators1Zoom);
        player.tap(goRotatorsZoom);
        player.clue({.question = "The first board of nine risers in the upper temple: how high must each riser stand?",
                     .puzzle = camRisers1,
                     .shownIn = {canHintBack},
                     .answer = risersAnswer(1),
                     .notes = {"t3level18Note2"}});
        player.inspect(hint1TopGoZoom);
        setRisers(player, riserP1_List, riserSolutions[0], true);
        player.waitUntil([] { return boxPuzzle1->solved; }, "the risers stand as the relief shows");

        player.quest(Quest::SolveBoxPuzzle2AndGetBellKey);
        player.backTo(camTopIn);
        player.tap(goRotators2Zoom);
        player.clue({.question = "The second board of nine risers in the upper temple: how high must each riser stand?",
                     .puzzle = camRisers2,
                     .shownIn = {canHintBack2},
                     .answer = risersAnswer(2),
                     .notes = {"t3level18Note2"}});
        player.inspect(hint2TopGoZoom);
        setRisers(player, riserP2_List, riserSolutions[1], false);
        player.waitUntil([] { return boxPuzzle2->solved; }, "the risers stand as the relief shows");
        player.back();
        player.tap(keyMidTopZoom);
        player.waitUntil([] { return isAtEnd(handle3door1); }, "the niche is open");
        player.tap(item_keyBell);

        // The bell tower on the terrace: its key, and three rings of the bell.
        player.quest(Quest::OpenPortalDoor);
        player.backTo(camUp1);
        player.tap(upStairs2Zoom);
        player.tap(goBellZoom);
        player.use(Items::BellKey, placeKeyBell);
        player.waitUntil([] { return isAtEnd(doorBell); }, "the tower's door is up");
        player.tap(bellInZoom);
        player.clue({.question = "The bell tower's door is open. What opens the last door?",
                     .puzzle = camBell,
                     .shownIn = {camBell},
                     .answer = fmt::format("{} strokes of the bell, each let die away before the next", BellRings),
                     .notes = {"t3level18Note2"}});
        for (int ring = 1; ring <= BellRings; ++ring) {
            player.tap(bell);
            player.waitUntil([] { return !isAnimating(bell); }, "the bell has stopped swinging");
        }
        player.waitUntil([] { return isAtEnd(doorEnd); }, "the end door is open");

        player.quest(Quest::UseKey);
        player.tap(portal2Zoom);
        player.tap(portalZoom);
        player.use(Items::PortalKey, portalKeyHit);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<52>(Player& player) {
    Walkthrough52::play(player);
}

} // namespace tolvane
