#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Glyphs.h"
#include "scenery/world/Dressing.h"

#include <string>

// The Mid temple on its terrace over the Low one: the stairs up from the Low temple's back door, the court with its
// square panel on the left wall and the table of its pistons on the right, and ahead the four pillars: rising away
// they are the stairs up to the gallery at the back, falling away the first of them lifts the climber to the niche of
// the key over the court's left wall.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;
using L = Level119;

namespace {

constexpr float Y = Layout::MidY;
/// The stairs up from the Low temple run from its back door to the court's gate.
constexpr float StairsFootZ = -4, GateZ = -16;
constexpr float BackZ = -66, CourtHalf = 20, WallHeight = 12;
/// How much darker the Mid court's weathered granite is than the pale stone of the court by the water.
constexpr float Weathered = 0.6f;
/// The four pillars, front to back, and the gallery behind them, four steps up.
constexpr float PillarZ0 = -38, PillarPitch = 3.5f, PillarWidth = 8, StepRise = 2.2f;
constexpr float GalleryY = Y + 4 * StepRise, GalleryFrontZ = PillarZ0 - 4 * PillarPitch + PillarPitch / 2;
/// The niche of the key in the left wall, over the first pillar at its highest.
constexpr float NicheX = -PillarWidth / 2 - 0.2f, NicheY = Y + 4 * StepRise, PedestalX = -10;
constexpr float PanelX = -16, PanelZ = -25, TableX = 13, TableZ = -26;
/// The turntable of the columns on the gallery, built at this share of its full size so that its close-up stands
/// nearer than the view from the head of the stairs; the key's box and the collar are built to match it.
constexpr float TableZ0 = BackZ + 4, TableSize = 0.55f;

/// Behind the Mid temple a terrace runs out to the chasm's edge; the bridge's stairs lie drawn back under it.
constexpr float EdgeZ = Layout::ChasmZ + 7, BridgeRun = 14, LeverX = 5.5f, LeverArm = 4.2f;

/// The terrace behind the temple, the lever on its platform at the chasm's edge, the stair bridge that it sends out
/// to the bluff and the stairs on the bluff beyond. The way up the bridge leaves from the lever's view. Returns the
/// view from the bridge's head.
View& buildLever(Scene& scene, View& exit) {
    scene.decorate(block({30, GalleryY - Y, BackZ - EdgeZ}, theme().stone.shaded(0.9f)),
                   onWay(0, Y, (BackZ + EdgeZ) / 2));
    Prop& stairs = scene.place("StairsMid", {}, onWay(LeverX, GalleryY, EdgeZ + 2.5f).yawed(90));
    stairs.untouchable();
    Prop& platform = stairs.place("LeverPlatform", block({5, 0.8f, 5}, theme().stone.shaded(1.05f)), {});
    platform.untouchable();
    Prop& base = platform.place("LeverBase", box({2.4f, 1.6f, 1.6f}, Bronze, 0.1f), {0, 1.6f, 0});
    base.untouchable();
    View& close = base.closeUp("camLever", {10, 9}, Spot(0, LeverArm / 2, 0));
    // From the doorway the lever is a place to walk to, as a mark on the terrace before its platform says, and not
    // yet a handle to draw: a drag there turns the view. A touch on the lever goes to it as one on its mark does.
    Prop& toLever = exit.zoom("LeverZoom", ahead(LeverX, GalleryY + 0.8f, EdgeZ + 2.5f));
    toLever.touch({4, LeverArm + 3, 4}, toLever.local(base.world(Spot(0, LeverArm / 2, 0))).position);
    // Seen from across the terrace, the arm leans left at rest and swings over to the right as the grip is pulled
    // across; only the grip is held.
    const float swing = base.fingerSwing(L::LeverGain, LeverArm, Spot(0, 0.6f, -0.9f));
    Prop& handle =
        base.place("LeverHandle",
                   rod({0, 0, 0}, {0, LeverArm, 0}, 0.22f, theme().wood.shaded(0.8f)) + ball(0.45f, Bronze).at(0, 0, 0),
                   Spot(0, 0.6f, -0.9f).rolled(-swing / 2));
    handle.swings(swing, Vec3::back).untouchable();
    handle.place("LeverTarget", touchable(ball(0.7f, Accent), 0.25f), {0, LeverArm, 0}).from(close);
    scene.decorate(glyphs::arrow(Gold).rolled(90).scaled(1.4f), base.world(Spot(0, LeverArm + 1.6f, -0.9f)));

    // The bridge: a flight of stairs that lies sunk in the terrace and slides up out of it to the bluff's edge. Stairs
    // rise away from whoever comes from the north, so the bridge and the bluff's stairs are turned to climb south,
    // towards the High temple.
    const float rise = Layout::HighY - GalleryY, sunk = rise + 1;
    scene
        .place("StairBridge_1",
               (steps(6, rise, BridgeRun) +
                box({6.6f, 0.6f, BridgeRun}, theme().stone.shaded(0.8f)).at(0, -0.3f, -BridgeRun / 2))
                   .yawed(180),
               onWay(0, GalleryY - sunk, EdgeZ + BridgeRun))
        .slides({0, sunk, BridgeRun})
        .untouchable();
    scene.place("StairsHigh", steps(10, 4, 14).yawed(180), onWay(0, Layout::HighY, Layout::ChasmZ - 8)).untouchable();
    // The way up leaves from the bridge's foot beside the lever, where its view sees it, and so does the view from
    // the doorway, from which the bridge is seen to have come out.
    close.zoom("TempleHighZoom", ahead(1.2f, GalleryY, EdgeZ - 1.5f)).alsoFrom(exit);
    for (int i = 0; i < 2; ++i) {
        const float z = EdgeZ - 2 - 6 * float(i);
        const float y = GalleryY + rise * float(i + 1) / 3;
        scene.via("TempleHighZoom", i, ahead(0, y + View::EyeHeight, z), ahead(0, Layout::HighY + 10, z - 20));
    }
    return scene.view("camPathHigh3", ahead(0, Layout::HighY, Layout::ChasmZ - 6),
                      ahead(0, Layout::HighY + 10, Layout::HighZ));
}

} // namespace

View& buildMidTemple(Scene& scene, View& lowExit) {
    // The stairs climb the terrace's face from the Low temple's back door.
    scene.decorate(steps(10, Y, StairsFootZ - GateZ + 2).yawed(180), onWay(0, 0, StairsFootZ));
    lowExit.zoom("TempleMidZoom", ahead(0, Y, GateZ + 3));
    for (int i = 0; i < 5; ++i) {
        const float z = StairsFootZ - 1 - 2.4f * float(i);
        const float y = Y * float(i + 1) / 5;
        scene.via("TempleMidZoom", i, ahead(0, y + View::EyeHeight, z), ahead(0, Y + View::EyeHeight - 2, z - 20));
    }

    // The Mid temple's court, open to the sky, its gallery at the back under a broad roof. Up on its hill it is the
    // temple's gold court, unlike the crimson one below: its granite weathered dark, gold banners with a rust band down
    // its walls and the gallery's front, and gold creepers over the walls' tops.
    Prop& temple = scene.place("TempleMid", {}, onWay(0, Y, Layout::MidZ));
    temple.untouchable();
    scene.decorate((gateway(12, 15) + (wall(CourtHalf - 6, WallHeight, 3).at(CourtHalf / 2 + 3, 0)).withMirror())
                       .shaded(Weathered),
                   onWay(0, Y, GateZ));
    for (float side : {-1.0f, 1.0f}) {
        const float height = WallHeight + (side < 0 ? 8 : 0);
        scene.decorate(wall(GateZ - BackZ, height, 3).shaded(Weathered),
                       onWay(side * CourtHalf, Y, (GateZ + BackZ) / 2).yawed(90));
        // Clear of the panel and the ledge of the key on the left, and of the table of pistons on the right.
        for (const float z : {-36.0f, GalleryFrontZ + 4})
            if (side > 0 || z < -40)
                scene.decorate(courtBanner(Gold, Rust),
                               onWay(side * (CourtHalf - 1.6f), Y + WallHeight - 0.6f, z).yawed(90));
        for (const float x : {PillarWidth / 2 + 2.5f, CourtHalf - 5})
            scene.decorate(courtBanner(Gold, Rust), onWay(side * x, GalleryY - 0.2f, GalleryFrontZ + 0.2f));
        scene.decorate(dressing::creeper(7, 4, side < 0 ? 3 : 5, Gold),
                       onWay(side * (CourtHalf - 1.55f), Y + height, GalleryFrontZ + 9).yawed(side * 90));
    }
    scene.decorate((block({2 * CourtHalf, 4 * StepRise, GalleryFrontZ - BackZ}, theme().stone) +
                    roof(2 * CourtHalf + 4, GalleryFrontZ - BackZ + 6, 5).at(0, 4 * StepRise + 13, 0))
                       .shaded(Weathered),
                   onWay(0, Y, (GalleryFrontZ + BackZ) / 2));
    temple.place("GardenMid", mapleShrub(5), temple.local(onWay(14, Y, GateZ - 4))).untouchable();
    // A plaque on the gallery, over the stairs, shows them falling away from the first pillar, with the key over its
    // top.
    Shape hint = plate(rectangle(5, 4.6f), 0.2f, theme().panel, 0.04f);
    // Behind the bars a gold line at each quarter of a piston's travel, from down to all the way up, as the gauges by
    // the pistons are notched, the last the longest: each bar is read in quarters, the first all the way up.
    for (int k = 0; k <= 4; ++k)
        hint += box({k == 4 ? 4.6f : 4.3f, k == 4 ? 0.09f : 0.06f, 0.04f}, Gold, 0.01f)
                    .at(0, -1.45f + 0.72f * float(k), -0.22f);
    // Under each bar the pips of its pillar, as the pillars' tops and the pistons carry them.
    for (int i = 0; i < 4; ++i) {
        const float height = 0.72f * float(4 - i), x = -1.6f + 1.05f * float(i);
        hint += box({0.9f, height, 0.1f}, theme().stone.shaded(1.2f), 0.02f).at(x, -1.45f + height / 2, -0.25f);
        hint += glyphs::pips(i + 1, Gold).scaled(0.7f).at(x, -1.95f, -0.25f);
    }
    hint += glyphs::symbol(19, Gold).scaled(0.8f).at(-1.6f, 1.8f, -0.25f);
    scene
        .place("TempleMidStairHint", stele(6, 7) + hint.at(0, 4.6f, -0.8f),
               onWay(-7.5f, Y + 4 * StepRise, GalleryFrontZ - 1))
        .untouchable();

    View& enter = scene.view("camMidEnter", ahead(0, Y, GateZ - 2), ahead(0, Y + 6, PillarZ0 - 6));
    scene.view("camMidRoom1", ahead(0, Y, GateZ - 6), ahead(0, Y + 8, PillarZ0));

    buildSquarePanel(scene, enter, "MidSquaresZoom",
                     {"SquaresPanelMid",
                      "SquareMid_",
                      "PrismMid_",
                      "SquareRefMid",
                      "camMidSquares",
                      L::squarePuzzleValues2,
                      L::squarePuzzleCorrect2,
                      4,
                      {0, 0, -1}},
                     onWay(PanelX, Y, PanelZ).yawed(-90));
    buildPistonTable(scene, temple, enter,
                     {"TableMidBase",
                      "TableMidMiddle",
                      "TableMidSlab",
                      "PistonMid_",
                      "camMidStairCtrl",
                      "MidRoom1Zoom",
                      "camMidCinema",
                      {&L::PistonMid_0, &L::PistonMid_1, &L::PistonMid_2, &L::PistonMid_3}},
                     onWay(TableX, Y, TableZ).yawed(90), ahead(6, Y, -34.5f));

    // The pillars; a waymark on the first leads to the niche once it stands highest and the rest fall away from it.
    // It looks a little to the left, so that the plaque on the gallery stands whole in it.
    View& stairs = scene.view("camMidStairs", ahead(0, Y, PillarZ0 + 7), ahead(-2.5f, GalleryY, GalleryFrontZ - 4));
    enter.zoom("MidStairsZoom", ahead(-1, Y, PillarZ0 + 4.4f));
    for (int i = 0; i < 4; ++i)
        temple
            .place(numbered("PillarMid_", i), pillarModel(PillarWidth, PillarPitch, i + 1),
                   {0, -6, Layout::MidZ - PillarZ0 + float(i) * PillarPitch})
            .slides({0, 4 * StepRise, 0})
            .untouchable();
    // The mark stands on the first pillar, and rides up with it.
    stairs.zoom("MidHiddenZoom", ahead(0, Y, PillarZ0));
    stairs.zoom("MidRoom2Zoom", ahead(0, GalleryY, GalleryFrontZ - 3));

    // The ledge on the left wall keeps the key on its pedestal.
    View& niche = scene.view("camMidHidden", ahead(1, NicheY, PillarZ0 + 1), ahead(PedestalX, NicheY + 3, PillarZ0));
    scene.decorate(block({CourtHalf + NicheX, 1, 7}, theme().stone.shaded(0.9f)),
                   onWay((NicheX - CourtHalf) / 2, NicheY - 1, PillarZ0));
    Prop& pedestal = scene.place("KeyPedestalMid", post(2.5f, 1.6f) + box({2.2f, 0.4f, 2.2f}, Bronze).at(0, 2.7f),
                                 onWay(PedestalX, NicheY, PillarZ0));
    pedestal.untouchable();
    pedestal.place("MidKeyPickUp", props::key(polygon(4, 0.9f), leafMark(0.8f, Gold)), Spot(0, 3.4f, 0).tilted(70))
        .from(niche)
        .item(L::itemKinds[L::Items::Key]);

    // From the top of the stairs, the last pillar, the gallery is seen whole: the table, the stele and the door.
    View& room2 = scene.view("camMidRoom2", ahead(0, GalleryY, GalleryFrontZ + 2), ahead(0, GalleryY + 2, BackZ));

    // On the gallery the turntable of the four columns, each with a sign on its top, locked by a bronze collar until
    // the key turns in the box before it; the stele of the columns' patterns stands on the right.
    static constexpr int Signs[] = {1, 3, 13, 23};
    View& columns = buildColumns(scene, room2,
                                 {"ColumnsMidBase",
                                  "ColumnMid_",
                                  "Symbol_",
                                  "CMTarget_",
                                  "camMidColumns",
                                  "MidColumnsZoom",
                                  L::buttonsPuzzleCorrect1,
                                  Signs,
                                  [](int b) { return numbered("ButtonMidBase_", b, 2); },
                                  [](int b) { return numbered("ButtonMid_", b, 2); },
                                  &L::ColumnsMidBase,
                                  {&L::ColumnMid_0, &L::ColumnMid_1, &L::ColumnMid_2, &L::ColumnMid_3},
                                  true,
                                  TableSize},
                                 onWay(0, GalleryY, TableZ0), onWay(3.5f, GalleryY, BackZ + 2).yawed(-15));
    scene
        .place("MidBoxSegment", ring(4.4f, 4.75f, 0.5f, Bronze, 32).laidFlat().scaled(TableSize),
               onWay(0, GalleryY + 2.5f * TableSize, TableZ0))
        .slides({0, -2.7f * TableSize, 0})
        .untouchable();
    // The box on the table's left takes the key; turned there, it sinks with the collar into the gallery's floor.
    constexpr float BoxSize = 0.7f;
    Prop& keyBox = scene.place(
        "MidBox",
        (block({2.6f, 3, 2.6f}, theme().stone.shaded(0.8f)) + box({2.8f, 0.3f, 2.8f}, Bronze, 0.05f).at(0, 3, 0))
            .scaled(BoxSize),
        onWay(-3.1f, GalleryY, TableZ0 - 1.5f));
    keyBox.slides({0, -3.2f * BoxSize, 0}).untouchable();
    // The leaf that the key's bow bears is cut in the box's face too, where the gallery sees it; its socket on top is
    // seen edge on.
    keyBox.decorate(leafMark(1.3f, Gold), {0, 1.5f * BoxSize, -1.3f * BoxSize - 0.05f});
    // Its socket bears the leaf that the key's bow bears, so that the key is seen to belong there.
    Prop& socket = keyBox.place(
        "MidKeyBase",
        touchable((plate(rectangle(1.8f, 1.8f), 0.2f, Accent, 0.04f) + leafMark(1.2f, theme().panel).at(0, 0, -0.24f))
                      .scaled(BoxSize),
                  0.1f),
        Spot(0, 3.2f * BoxSize, 0).tilted(90));
    socket.from(columns).touchShape();
    // The key, once fitted, stands up out of its socket and is touched as the socket is.
    touchedAsDrawn(socket.place("MidKeyPlaced",
                                Model(props::key(polygon(4, 0.9f), leafMark(0.8f, Gold)).shape.scaled(BoxSize)),
                                Spot(0, 0, -0.6f * BoxSize).tilted(-90)))
        .forwardsTo("MidKeyBase");

    // The back wall's door opens once the four columns are done, onto the chasm and the lever of the bridge: it slides
    // aside into the wall on the left, away from the stele, and its doorway stands high enough to walk through upright.
    constexpr float Doorway = 14;
    scene.decorate((wall(CourtHalf - 4, Doorway + 4, 3).at(CourtHalf / 2 + 2, 0).withMirror() +
                    box({8, 4, 3}, theme().stone).at(0, Doorway + 2))
                       .shaded(Weathered),
                   onWay(0, GalleryY, BackZ));
    // On either side of the doorway, at the height of the risen columns' heads, a gold arrow down, the twin of those
    // on the turntable's drum: turned so that one of them points up between these, the table leaves the way to the
    // door open between two columns.
    for (const float side : {-1.0f, 1.0f})
        scene.decorate(glyphs::triangle(Gold).rolled(180).scaled(1.2f),
                       onWay(side * 4.9f, GalleryY + 10, BackZ).moved(0, 0, -1.56f));
    scene.place("MidDoorStop", box({9, 1, 3.4f}, theme().wood, 0.1f), onWay(0, GalleryY + Doorway + 0.5f, BackZ))
        .untouchable();
    scene
        .place("TempleMidDoor", box({7.6f, Doorway, 1.2f}, theme().wood.shaded(0.7f), 0.1f),
               onWay(0, GalleryY + Doorway / 2, BackZ))
        .slides({-8, 0, 0})
        .untouchable();
    // The door is a way from the gallery as the player stands at the top of its stairs, not from the table's close-up,
    // so that the way back from the terrace beyond leads to the gallery again.
    room2.zoomArea("MidExitZoom", onWay(0, GalleryY + Doorway / 2, BackZ), {7, Doorway - 1, 2});
    View& exit = scene.view("camMidExit", ahead(-2, GalleryY, BackZ - 2), ahead(4, GalleryY + 3, EdgeZ - 2));
    return buildLever(scene, exit);
}

} // namespace tolvane::temple119
