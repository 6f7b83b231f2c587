#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

// The High temple on the bluff beyond the chasm: its court, reached from the head of the stair bridge, with the High
// square panel on its left wall, whose reference square keeps the third note, and the door of the room of the stair
// control, which the panel opens.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;
using L = Level119;

namespace {

constexpr float Y = Layout::HighY;
/// The court's gate at the head of the bluff's stairs, its sides, and its back wall with the door of the stair
/// control's room.
constexpr float GateZ = Layout::ChasmZ - 26, BackZ = GateZ - 34, CourtHalf = 22, WallHeight = 13;
constexpr float PanelX = -18, PanelZ = GateZ - 10;

} // namespace

View& buildHighTemple(Scene& scene, View& bridgeHead) {
    // The bluff is a mossy crag; the temple stands on it.
    Prop& bluff = scene.place("TempleBluff", {}, onWay(0, Y, Layout::HighZ));
    bluff.untouchable();
    Prop& temple = bluff.place("TempleHigh", {}, {});
    temple.untouchable();
    scene.decorate(mossyRock(11, 4.2f), onWay(-34, Y - 6, Layout::HighZ + 10));
    scene.decorate(mossyRock(12, 3.6f), onWay(36, Y - 5, Layout::HighZ - 4));

    bridgeHead.zoom("HighEnterZoom", ahead(0, Y + 4, GateZ + 4));
    scene.via("HighEnterZoom", 0, ahead(0, Y + 4 + View::EyeHeight, GateZ + 6), ahead(0, Y + 10, GateZ - 10));
    scene.decorate(gateway(12, 15) + (wall(CourtHalf - 6, WallHeight, 3).at(CourtHalf / 2 + 3, 0)).withMirror(),
                   onWay(0, Y + 4, GateZ));
    scene.decorate(block({2 * CourtHalf + 4, 4, GateZ - BackZ + 8}, theme().stone.shaded(0.95f)),
                   onWay(0, Y, (GateZ + BackZ) / 2 + 2));
    for (float side : {-1.0f, 1.0f})
        scene.decorate(wall(GateZ - BackZ, WallHeight, 3),
                       onWay(side * CourtHalf, Y + 4, (GateZ + BackZ) / 2).yawed(90));
    scene.decorate(wall(CourtHalf - 5, WallHeight + 4, 3).at(CourtHalf / 2 + 2.5f, 0).withMirror() +
                       box({10, 5, 3}, theme().stone).at(0, WallHeight + 1.5f) +
                       roof(2 * CourtHalf + 6, 10, 6).at(0, WallHeight + 4, 4),
                   onWay(0, Y + 4, BackZ));

    View& enter = scene.view("camHighEnter", ahead(0, Y + 4, GateZ - 3), ahead(0, Y + 10, BackZ));
    buildSquarePanel(scene, enter, "HighSquaresZoom",
                     {"SquaresPanelHigh",
                      "SquareHigh_",
                      "PrismHigh_",
                      "SquareRefHigh",
                      "camHighSquares",
                      L::squarePuzzleValues3,
                      L::squarePuzzleCorrect3,
                      7,
                      {0, 0, -1},
                      "note3"},
                     onWay(PanelX, Y + 4, PanelZ).yawed(-90));
    // The door of the stair control's room slides up once the panel is solved.
    temple
        .place("TempleHighDoor", box({9.4f, 11, 1.2f}, theme().wood.shaded(0.7f), 0.1f),
               temple.local(onWay(0, Y + 4 + 5.5f, BackZ)))
        .slides({0, 10.6f, 0})
        .untouchable();
    scene.view("camHighSquaresCinema", ahead(-4, Y + 4, GateZ - 12), ahead(0, Y + 10, BackZ));
    return enter;
}

} // namespace tolvane::temple119
