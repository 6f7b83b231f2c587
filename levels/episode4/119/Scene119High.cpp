#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/shapes/Glyphs.h"

#include <array>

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
/// The terrace on the right three steps up, the flight of pillars up to it, and the stair control's room behind it.
constexpr float Step = 2.4f, TerraceX = 8, TerraceFront = GateZ - 12, TerraceBack = BackZ + 2, StairsZ = GateZ - 20;
constexpr float PillarSize = 3.4f;
/// The terrace's turntable is built at this share of its full size, so that its close-up stands nearer than the view
/// from the head of the stairs.
constexpr float HighTableSize = 0.55f;

constexpr float PortalX = 6, PortalZ = BackZ - 22, RoomZ = BackZ - 3.5f, PistonPitch = 1.25f;

/// How many steps the pillars over a High piston must rise, which the console and the pillars show as its pips; none
/// for a piston that raises no stairs.
int pipsOfHighPiston(int piston) {
    return piston >= 2 && piston <= 4 ? L::stairsPuzzleCorrect3[std::size_t(piston - 2)] : 0;
}

/// A little gauge of `steps` cells stacked up, the lowest `filled` of them gold: how far its piston must be drawn.
Shape heightBar(int filled, int steps) {
    constexpr float Cell = 0.34f;
    Shape bar;
    for (int k = 0; k < steps; ++k) {
        const float y = Cell * (float(k) - float(steps - 1) / 2);
        bar += k < filled ? box({0.34f, Cell - 0.06f, 0.06f}, Gold, 0.01f).at(0, y, 0)
                          : rim(rectangle(0.34f, Cell - 0.06f), 0.06f, 0.06f, Gold).at(0, y, 0);
    }
    return bar;
}

/// The room behind the High door, seen through the doorway once the door is up: the console of seven pistons, of which
/// the second to the fifth draw up; the second carries the handle's socket. Each of the next three is marked with the
/// pips of the pillars of the court's stairs that it raises, as many as the steps they climb, the nearest one pip; a
/// gauge beside the pips shows in thirds how far to draw it. A drawn piston's shaft shows its travel in bands, a third
/// each.
void buildStairControl(Scene& scene, Prop& temple, View& enter, float floor) {
    enter.zoomArea("HighRoomZoom", onWay(0, floor + 5.5f, BackZ), {8, 10, 2});
    scene.via("HighRoomZoom", 0, ahead(0, floor + View::EyeHeight, BackZ + 2), ahead(0, floor + 4, RoomZ));
    Prop& console = temple.place("StairCtrlHigh", box({10, 4, 3}, theme().stone.shaded(0.85f), 0.1f),
                                 temple.local(onWay(0, floor + 2, RoomZ)));
    console.untouchable();
    Prop& crane = console.place("camHighStairCtrl_crane", {}, {});
    crane.untouchable();
    View& close = console.closeUp("camHighStairCtrl", {9.5f, 5.5f}, Spot(0, 3, 0));
    // Down, a piston's cap lies just over the console's top; the handle's socket stays on the cap's top.
    constexpr float CapTop = 0.95f, Rest = 2.1f - (CapTop - 0.3f);
    for (int i = 0; i < 7; ++i) {
        const float x = PistonPitch * (float(i) - 3);
        const bool moves = i >= 1 && i <= 4;
        Shape shaft;
        if (moves) {
            // Each third of the travel comes up out of the console as a band of its own, light and dark by turns.
            float from = CapTop - 0.3f;
            for (int k = 1; k <= 3; ++k) {
                const float to =
                    CapTop - 0.3f - console.fingerReach(L::HighPistonGain, float(k) / 3, Spot(x, Rest, -0.2f));
                shaft += box({1.14f, from - to, 1.14f}, k % 2 ? theme().stone.shaded(1.15f) : theme().panel, 0.02f)
                             .at(0, (from + to) / 2, 0);
                from = to;
            }
        }
        Prop& piston =
            console.place(numbered("PistonHigh_", i),
                          box({1.1f, 3.6f, 1.1f}, theme().stone.shaded(1.1f), 0.1f).at(0, CapTop - 2.1f, 0) + shaft +
                              box({1.2f, 0.3f, 1.2f}, moves ? Accent : theme().stone, 0.1f).at(0, CapTop - 0.15f, 0),
                          {x, Rest, -0.2f});
        if (!moves) {
            piston.untouchable();
            continue;
        }
        // The caps stand closer than a fingertip, so each is touched as it is drawn and no further.
        piston.from(close).touchShape();
        const Prop* held = &piston;
        piston.moves([held](float value) { return Vec3{0, held->fingerReach(L::HighPistonGain, value), 0}; });
        static constexpr std::array<Element* const*, 4> Moved{&L::PistonHigh_1, &L::PistonHigh_2, &L::PistonHigh_3,
                                                              &L::PistonHigh_4};
        signDrawnUp(piston, *Moved[std::size_t(i - 1)], CapTop, 1.2f, piston.fingerReach(L::HighPistonGain, 1), true);
        const int pips = pipsOfHighPiston(i);
        if (pips > 0) console.decorate(glyphs::pips(pips, Gold).scaled(0.6f), {x, 0.45f, -1.55f});
        // The handle's piston goes all the way up, as its arrow says.
        console.decorate(heightBar(pips > 0 ? pips : 3, 3), {x, -0.75f, -1.53f});
    }
    // The handle's piston: its socket on top, and the handle standing in it once fitted.
    Prop& handlePiston = scene["PistonHigh_1"];
    // The socket is a hole as wide as the handle's shaft, rimmed in bronze, and the console's face under the arrow
    // shows the handle standing in it: the piston waits for the handle before it can be drawn.
    handlePiston
        .place("PistonTarget",
               ring(0.22f, 0.4f, 0.06f, Bronze, 16).laidFlat() + disc(0.22f, 0.02f, theme().trim, 16).laidFlat(),
               {0, 0.97f, 0})
        .untouchable();
    console.decorate(rod({0, -0.4f, 0}, {0, 0.3f, 0}, 0.09f, Gold) + ball(0.16f, Gold).at(0, 0.4f, 0),
                     {PistonPitch * -2, 1.4f, -1.55f});
    // Once fitted, the handle is what the finger takes to draw its piston up.
    handlePiston.place("HandlePlaced", rod({0, 0.9f, 0}, {0, 2.6f, 0}, 0.2f, theme().wood.shaded(0.8f)), {})
        .touchShape()
        .forwardsTo("PistonHigh_1");
    console.decorate(glyphs::arrow(Gold).scaled(0.6f), {PistonPitch * -2, 0.45f, -1.55f});
}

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
    // Over the terrace on the right the back wall stands no higher than a parapet, so that the way over the handle's
    // pillars passes above it; the roof covers the rest.
    scene.decorate(wall(CourtHalf - 5, WallHeight + 4, 3).at(-CourtHalf / 2 - 2.5f, 0) +
                       wall(CourtHalf - 5, 3 * Step + 1, 3).at(CourtHalf / 2 + 2.5f, 0) +
                       box({10, 5, 3}, theme().stone).at(0, WallHeight + 1.5f) +
                       roof(CourtHalf + 9, 8, 6).at(-(CourtHalf - 3) / 2, WallHeight + 4, -3),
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

    // The terrace on the right, three steps up: the pillars over the second, third and fourth pistons are its stairs,
    // the highest at its foot. Pillars 0, 6 and 7 stand as they are, under the terrace's edge.
    const float floor = Y + 4, terrace = floor + 3 * Step;
    scene.decorate(block({CourtHalf - TerraceX, 3 * Step, TerraceFront - TerraceBack}, theme().stone.shaded(0.9f)),
                   onWay((CourtHalf + TerraceX) / 2, floor, (TerraceFront + TerraceBack) / 2));
    const auto pillarAt = [&](int pillar, float x, float z) -> Prop& {
        return temple
            .place(numbered("PillarHigh_", pillar),
                   pillarModel(PillarSize, PillarSize, pipsOfHighPiston(L::highPillarPiston[std::size_t(pillar)])),
                   temple.local(onWay(x, floor - 6, z)))
            .slides({0, 3 * Step, 0})
            .untouchable();
    };
    pillarAt(8, TerraceX - 3 * PillarSize + PillarSize / 2, StairsZ);
    pillarAt(5, TerraceX - 2 * PillarSize + PillarSize / 2, StairsZ);
    pillarAt(2, TerraceX - PillarSize + PillarSize / 2, StairsZ);
    for (int still : {0, 6, 7})
        temple
            .place(numbered("PillarHigh_", still), pillarModel(PillarSize, PillarSize),
                   temple.local(onWay(TerraceX + 2 + float(still % 3) * PillarSize, floor - 6, TerraceFront + 2)))
            .untouchable();
    // The pillars over the handle's piston rise together into a way from the terrace's back over the wall.
    for (int i = 0; i < 3; ++i)
        pillarAt(std::array{1, 3, 4}[std::size_t(i)], 17, TerraceBack - 1 - PillarSize * float(i));

    View& stairs =
        scene.view("camHighStairs", ahead(TerraceX - 8, floor, StairsZ + 10), ahead(TerraceX - 1, terrace, StairsZ));
    // The mark stands at the foot of the flight, beside its lowest pillar rather than behind it.
    enter.zoom("HighStairsZoom", ahead(TerraceX - 13, floor, StairsZ));
    stairs.zoom("HighLvl2Zoom", ahead(TerraceX + 3, terrace, StairsZ));
    scene.via("HighLvl2Zoom", 0, ahead(TerraceX - 6, floor + 1.5f * Step + View::EyeHeight, StairsZ),
              ahead(TerraceX + 6, terrace + 8, StairsZ - 6));
    scene.via("HighLvl2Zoom", 1, ahead(TerraceX - 2, terrace + View::EyeHeight, StairsZ),
              ahead(TerraceX + 6, terrace + 8, StairsZ - 6));
    View& lvl2 =
        scene.view("camHighLvl2", ahead(19, terrace, StairsZ + 3), ahead(TerraceX + 4, terrace + 4, TerraceBack));

    // On the terrace the second turntable of columns, without signs, and behind it against the parapet the stele of
    // its patterns, numbered by pips; on its right, by the court's wall, the stone chest of the handle, shut by its
    // door, which the view from the stairs' head sees.
    buildColumns(scene, lvl2,
                 {"ColumnsHighBase",
                  "ColumnHigh_",
                  "",
                  "CHTarget_",
                  "camHighColumns",
                  "HighColumnsZoom",
                  L::buttonsPuzzleCorrect2,
                  nullptr,
                  [](int b) { return numbered("ButtonBaseHigh_", b, 2); },
                  [](int b) { return numbered("ButtonHigh_", b, b < 8 ? 1 : 2); },
                  &L::ColumnsHighBase,
                  {&L::ColumnHigh_0, &L::ColumnHigh_1, &L::ColumnHigh_2, &L::ColumnHigh_3},
                  false,
                  HighTableSize},
                 onWay(TerraceX + 4, terrace, TerraceBack + 3.6f),
                 onWay(TerraceX + 4, terrace + 1.1f, TerraceBack + 1.2f),
                 ahead(TerraceX + 4, terrace + 1.4f, TerraceBack + 3.6f));
    scene.unseen({"camHighColumns_crane"});
    constexpr float ChestX = 19.2f, ChestZ = TerraceBack + 3.5f, Chest = 2.6f, Side = 0.3f;
    scene.decorate(
        box({Chest, Side, Chest}, theme().stone.shaded(0.9f), 0.05f).at(0, Chest - Side / 2, 0) +
            box({Chest, Chest, Side}, theme().stone.shaded(0.9f), 0.05f).at(0, Chest / 2, Chest / 2 - Side / 2) +
            (box({Side, Chest, Chest}, theme().stone.shaded(0.9f), 0.05f).at(Chest / 2 - Side / 2, Chest / 2, 0))
                .withMirror() +
            box({Chest + 0.2f, 0.3f, Chest + 0.2f}, Bronze, 0.05f).at(0, Chest + 0.15f, 0),
        onWay(ChestX, terrace, ChestZ));
    temple
        .place("HandleDoor", box({Chest - 0.2f, Chest - 0.4f, 0.25f}, theme().wood.shaded(0.7f), 0.05f),
               temple.local(onWay(ChestX, terrace + Chest / 2 - 0.1f, ChestZ + Chest / 2 + 0.15f)))
        .slides({0, Chest - 0.2f, 0})
        .untouchable();
    scene
        .place("HandlePickUp",
               touchable(rod({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.18f, theme().wood.shaded(0.8f)) +
                             ball(0.32f, Bronze).at(0.8f, 0, 0),
                         0.3f),
               onWay(ChestX, terrace + 0.9f, ChestZ + 0.2f))
        .from(lvl2)
        .item(L::itemKinds[L::Items::Handle]);
    scene.view("camHighDoorCinema", ahead(ChestX - 5, terrace, ChestZ + 10), ahead(ChestX, terrace + 1.2f, ChestZ));

    buildStairControl(scene, temple, enter, floor);

    // Over the three pillars of the handle's piston, raised, the way leads over the back wall to the portal's
    // terrace behind the temple.
    lvl2.zoom("HighExitZoom", ahead(19.5f, terrace, TerraceBack + 1.2f));
    View& exit = scene.view("camHighExit", ahead(17, terrace, TerraceBack - 1 - 2 * PillarSize),
                            ahead(PortalX, floor + 6, PortalZ));
    scene.decorate(block({30, 3 * Step, 28}, theme().stone.shaded(0.9f)), onWay(PortalX, floor, PortalZ - 1));
    View& portalView =
        scene.view("camPortal", ahead(PortalX - 2, terrace, PortalZ + 16), ahead(PortalX, terrace + 8, PortalZ));
    portal(portalView, Spot(ahead(PortalX, terrace, PortalZ)).seenFrom(ahead(PortalX - 2, terrace, PortalZ + 12)));
    exit.zoom("PortalZoom", ahead(10, terrace, PortalZ + 8));
    return enter;
}

} // namespace tolvane::temple119
