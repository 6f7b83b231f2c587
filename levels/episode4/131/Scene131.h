#pragma once

#include "levels/episode4/131/Level131.h"
#include "scenery/Scene.h"
#include "scenery/Theme.h"
#include "scenery/shapes/Shape.h"

#include <span>
#include <string_view>

// The parts of the falls' three plateaus, each laid out by a file of its own.
namespace tolvane::falls131 {

/// A bright morning after rain: a washed blue sky over the falls, the sun still low in the east and the spray of the
/// water hanging as a pale haze over the plateaus.
Theme afterRain();

/// Where the plateaus stand along the way, which runs south from the lake up the terraces of the falls.
struct Layout {
    static constexpr float Water = -3;
    /// The ground plateau: the landing where the level starts, the first maze and the first door.
    static constexpr float StartZ = 70, Plateau00Z = 40;
    /// Each plateau stands this much above the one below it, and this far ahead of it.
    static constexpr float Rise = 30, Step = 60;
    /// The heights of the plateaus.
    static constexpr float Plateau1 = Rise, Plateau2 = 2 * Rise, Top = 3 * Rise;
};

/// The whole place, every object that the level binds in its place.
void buildPlace(Scene& scene);
void buildLand(Scene& scene);
/// The last court's lever, the fourth maze on the last lift, and the portal's key in it.
void buildLever(Scene& scene);
/// The top, with the portal and the lever's handle.
void buildTop(Scene& scene);
/// The falls, rocks, trees and pots that the place binds, and the second note under its rock.
void buildScenery(Scene& scene, View& start);

// The pipe mazes.

/// A maze's plates and board: the plates trade places two at a time and hop off the board toward the world's (1, 0,
/// 1), so every board faces that way, its face to a viewer who stands along that diagonal. A plate is small enough
/// beside its pitch for its corners to clear its neighbours as it turns a quarter on its place.
inline constexpr float PlateSize = 2, PlatePitch = 2.5f;
/// The heading of a board whose face looks along the world's (1, 0, 1).
inline constexpr float BoardHeading = -135;

/// Lays the plates of a maze on its board, `board` the prop that the logic names as their parent: each plate k at
/// place k, bearing its pipe drawn so that the turns that the logic gives it show it as the maze's walk reads it, with
/// the inlet under the entry column and the outlet over the exit column, and a turning mark beside each place that
/// turns a plate. Returns the board's close view, made here unless `seenFrom` is one already made for a board that is
/// seen where something carries it.
View& layMaze(Level131::MazeName maze, Prop& board, std::string_view camera, Vec2 closeSize, View* seenFrom = nullptr);

/// The face of a plate of this kind at its rest turn, as the viewer sees it: a bent pipe from the bottom to the right
/// side, a straight one from the bottom to the top, or none.
Shape plateFace(int kind);

// The doors' boards.

/// Lays a door's studs and grooves on `door`, the door that the logic names, pressed from `close`, before its face,
/// which lies at `face` along its z.
void layLineBoard(Scene& scene, Level131::BoardName board, Prop& door, View& close, float face);
/// A figure of the board's studs with each of its paths drawn over them in gold, a ring at each end, for a stele.
Shape boardPaths(Level131::BoardName board);

// The lifts' panels.

/// A number of pips in gold, or a ring for none, as the panels' tiles show them.
Shape number(int count, Paint paint);
/// The nine places of a panel, those that the table names showing its numbers and the others bare.
Shape codeFigure(std::span<const int> wanted, float pitch);
/// Lays a lift's nine tiles on `panel`, the panel that the logic names, each on the place where it starts and showing
/// its number, moved from `close`. The panel faces the world's (1, 0, 1), as the tiles hop that way.
void layLiftPanel(Level131::LiftName lift, Prop& panel, View& close);

} // namespace tolvane::falls131
