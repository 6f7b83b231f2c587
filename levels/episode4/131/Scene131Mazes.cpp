#include "levels/episode4/131/Scene131.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"

#include <algorithm>
#include <array>

// The pipe mazes: boards of square plates, each carrying a bronze pipe, bent or straight, with the spring's water
// piped in under one column and the outlet above another. A plate's pipe is drawn so that the turn that the logic gives
// the plate shows it as the maze's walk reads it: a bent pipe joins the bottom and the right side with no turn, and
// each turn moves the joined sides a quarter clockwise.
namespace tolvane::falls131 {

using namespace solids;
using namespace episode4;
using L = Level131;

namespace {

/// The water in a pipe, seen along its channel, and the bronze round it.
constexpr Color WaterBlue = Color::hex(0x5f93b4);
constexpr float PipeWidth = 0.8f, ChannelWidth = 0.36f, PipeDepth = 0.1f;
/// An exchange lifts its two plates off the board as it carries them, the partner half as far as the picked one, and
/// least as they come down onto their new places. Carried the five places down maze G's board, a partner clears the
/// plate beside its new place a gap's width from home, lifted then by a little more than a twentieth: so a plate is a
/// slab thinner than that, its frame and its pipe laid in its face, and passes over its neighbours where it crosses
/// them. On the smaller boards the lift at that moment is larger.
constexpr float SlabDepth = 0.015f, FrameDepth = 0.02f, InlaidPipe = 0.01f, InlaidWater = 0.008f;
/// A plate's face lies this far before its board.
constexpr float Proud = -0.3f;

/// One arm of a pipe, from a plate's middle to the middle of one side, `down` along the plate's y when negative. It
/// ends at the plate's edge, across the gap from the arm of the plate beside it, so that the gap between the two is
/// seen from every view and no part of one plate is taken for its neighbour.
Shape arm(Vec2 toward) {
    const float reach = PlateSize / 2;
    const bool across = toward.x != 0;
    const auto along = [&](float length, float width, float depth) {
        return across ? Vec3{length, width, depth} : Vec3{width, length, depth};
    };
    const float pipe = reach + PipeWidth / 2, channel = reach + ChannelWidth / 2;
    const Vec2 pipeAt = toward * (reach - pipe / 2), channelAt = toward * (reach - channel / 2);
    return box(along(pipe, PipeWidth, InlaidPipe), Bronze, 0).at(pipeAt.x, pipeAt.y, -InlaidPipe / 2) +
           box(along(channel, ChannelWidth, InlaidWater), WaterBlue, 0)
               .at(channelAt.x, channelAt.y, -InlaidPipe - InlaidWater / 2);
}

/// Each maze's walk turns its plates about one of their board's axes: A, C and E about the board's y, G about its x.
/// The board's axis of turning points into its face, away from the viewer, so that the logic's quarter turns are seen
/// clockwise.
Quat boardAxes(L::MazeName maze) {
    const Vec3 localAxis = maze == L::MazeG ? Vec3::right : Vec3::up;
    const Vec3 secondAxis = maze == L::MazeG ? Vec3::up : Vec3::right;
    return Quat::lookRotation(Vec3::forward, secondAxis) * Quat::lookRotation(localAxis, secondAxis).inverse();
}

/// The name of plate `k` of a maze: the larger mazes count their plates in two digits.
std::string plateName(L::MazeName maze, int k) {
    switch (maze) {
    case L::MazeA: return numbered("Aplate", k);
    case L::MazeC: return numbered("Cplate", k);
    case L::MazeE: return numbered("Eplate", k, 2);
    case L::MazeG: return numbered("Gplate", k, 2);
    }
    return {};
}

std::span<const int> startTurns(L::MazeName maze) {
    switch (maze) {
    case L::MazeA: return L::AStartTurns;
    case L::MazeC: return L::CStartTurns;
    case L::MazeE: return L::EStartTurns;
    case L::MazeG: return L::GStartTurns;
    }
    return {};
}

/// A plate's turn in its board's frame, as the board sees it, for the logic's turn of it.
Quat seenTurn(L::MazeName maze, int kind, int turns) {
    const Quat axes = boardAxes(maze);
    return axes * Quat::euler(L::restTurn(maze, kind, turns)) * axes.inverse();
}

/// A little spout of bronze and its pipe at the edge of the board, over or under a column.
Shape spout(bool inlet) {
    const float length = PlatePitch - PlateSize / 2 + 0.6f;
    Shape pipe = box({PipeWidth, length, PipeDepth}, Bronze, 0.04f).at(0, length / 2, -PipeDepth / 2);
    if (inlet) pipe += box({ChannelWidth, length, 0.06f}, WaterBlue, 0).at(0, length / 2, -PipeDepth - 0.02f);
    pipe += disc(0.7f, 0.5f, Bronze).tilted(90).at(0, length, -0.25f);
    return inlet ? pipe.rolled(180) : pipe;
}

} // namespace

Shape plateFace(int kind) {
    Shape face = box({PlateSize, PlateSize, SlabDepth}, theme().stone.shaded(1.08f), 0.004f).at(0, 0, SlabDepth / 2) +
                 rim(rectangle(PlateSize, PlateSize), 0.09f, FrameDepth, Accent);
    // A bent pipe turns about a bronze elbow a little wider than itself, under the water that runs round it.
    if (kind == L::Bent) face += arm({0, -1}) + arm({1, 0}) + disc(PipeWidth / 2 + 0.05f, InlaidPipe, Bronze);
    if (kind == L::Straight) face += arm({0, -1}) + arm({0, 1});
    return face;
}

View& layMaze(L::MazeName maze, Prop& board, std::string_view camera, Vec2 closeSize, View* seenFrom) {
    const L::Maze& m = L::mazes[maze];
    const int rows = m.rows, columns = m.columns;
    const Vec2 pitch{PlatePitch, PlatePitch};
    board.orient(maze == L::MazeG ? Vec3::right : Vec3::up, Vec3::forward, maze == L::MazeG ? Vec3::up : Vec3::right,
                 maze == L::MazeG ? Vec3::up : Vec3::right);

    // The board: a dark slab in a frame of timber, the spring's inlet under the entry column and the outlet over the
    // exit column, and on the frame's face beside each place that turns what arrives on it, a curved arrow.
    const float width = float(columns) * PlatePitch + 0.8f, height = float(rows) * PlatePitch + 0.8f;
    board.decorate(plate(rectangle(width, height), 0.5f, theme().panel, 0.05f).at(0, 0, 0.25f) +
                   rim(rectangle(width + 1.6f, height + 1.6f), 0.8f, 0.9f, theme().trim).at(0, 0, 0.1f));
    const auto column = [&](int c) { return gridCell(c, columns, rows, pitch).x; };
    const float bottom = -float(rows) * PlatePitch / 2, top = float(rows) * PlatePitch / 2;
    Element* const& solved = m.solvedMark;
    int outlets = 0;
    for (auto [entry, exit] : {std::pair{m.entry, m.exit}, std::pair{m.entry2, m.exit2}}) {
        if (entry < 0) continue;
        const float outletX = column(exit), outletY = top - PlatePitch / 2 + PlateSize / 2;
        board.decorate(spout(true).at(column(entry), bottom + PlatePitch / 2 - PlateSize / 2, 0));
        board.decorate(spout(false).at(outletX, outletY, 0));
        // Once the maze lets its water through, the water runs bright out of the outlet and on up over the frame, so
        // that a solved board is told from one still waiting.
        const float length = PlatePitch - PlateSize / 2 + 2.2f;
        Prop& water = board.attach(
            std::string("Maze") + "ACEG"[maze] + "Outflow" + (outlets++ == 0 ? "" : "Second"),
            box({ChannelWidth, length, 0.06f}, shining(WaterBlue), 0).at(0, length / 2, -PipeDepth - 0.03f) +
                disc(0.5f, 0.08f, shining(WaterBlue)).tilted(90).at(0, length - 1.5f, -0.55f),
            Spot(outletX, outletY, 0));
        showWhile(water, [&solved] { return solved && L::wasStamped(solved); });
    }
    for (int place : m.turningPlaces) {
        const Vec2 cell = gridCell(place, columns, rows, pitch);
        const float side = place % columns == 0 ? -1.0f : 1.0f;
        board.decorate(
            glyphs::turnArrow(true, Gold).scaled(0.9f).at(cell.x + side * (PlatePitch / 2 + 0.8f), cell.y, -0.95f));
    }

    View& close = seenFrom ? *seenFrom : board.closeUp(camera, closeSize);
    const std::span<const int> turns = startTurns(maze);
    for (int k = 0; k < int(m.values.size()); ++k) {
        const int kind = m.values[std::size_t(k)];
        // Drawn at its rest turn, and turned to the rest turn of its first turns, so that the logic finds it there.
        const Quat rest = seenTurn(maze, kind, 0);
        const Shape face = plateFace(kind).turned(rest.inverse());
        const Vec2 cell = gridCell(k, columns, rows, pitch);
        Prop& plate = board.place(plateName(maze, k), touchable(face, 0.05f),
                                  Spot(cell.x, cell.y, Proud).turned(seenTurn(maze, kind, turns[std::size_t(k)])));
        // Touched exactly where it is drawn, as its neighbours lie close beside it.
        plate.from(close).touchShape();
    }
    return close;
}

} // namespace tolvane::falls131
