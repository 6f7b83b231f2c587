#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Glyphs.h"

#include <string>

// The landing and the Low temple by the water: the way along the canyon to its court, the square panel on the court's
// left wall and the table of its pistons on the right, and ahead the four pillars that the pistons raise: level with
// the floor they are the way through to the back door and on up to the Mid temple; raised a step each they are the
// stairs up to the gallery where the portal's key lies.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;
using L = Level119;

namespace {

constexpr float StartZ = Layout::StartZ, LowZ = Layout::LowZ;
/// The court's gate, its sides and its back wall, under which the way out passes and over which the gallery stands.
constexpr float GateZ = LowZ + 16, BackZ = LowZ - 22, CourtHalf = 20, WallHeight = 10;
/// The four pillars of the stairs, front to back, each a step of this much at the piston's top.
constexpr float PillarZ0 = LowZ - 6, PillarPitch = 3.5f, PillarWidth = 8, StepRise = 2.2f;
/// The gallery's floor is the last pillar's top at its highest. It stands on either side of the pillars and leaves
/// the way over them open to the back door: down, they are the floor of the way out, and raised they climb between
/// its two wings to their level.
constexpr float GalleryY = 4 * StepRise, GalleryDepth = 12;
/// The table of the pistons on the right, and the panel on the left.
constexpr float TableX = 13, TableZ = LowZ + 4, PanelX = -16, PanelZ = LowZ + 2;

} // namespace

View& buildLowTemple(Scene& scene) {
    View& start = scene.view("camMain", ahead(2, 0, StartZ), ahead(0, 8, GateZ));
    scene.decorate(pontoon(10, 24, 6), onWay(-3, 0.2f, StartZ + 28).yawed(180));
    scene.decorate(boat(12).yawed(60), onWay(-16, Layout::Water + 0.8f, StartZ + 20));
    scene.decorate(lantern(6), onWay(7, 0, StartZ - 6));
    props::pot(scene, "Pot10", onWay(-4, 0, StartZ - 16)).from(start);
    props::pot(scene, "Pot11", onWay(9, 0, StartZ - 2)).from(start);
    props::pot(scene, "Pot12", onWay(-9, 0, StartZ - 3)).from(start);

    // The canyon's way runs down between two rocks to the court's gate.
    scene.place("CanyonPath", block({10, 0.3f, 20}, theme().path, 0.05f), onWay(0, 0, StartZ - 14)).untouchable();
    scene.place("CanyonPath1", block({10, 0.3f, 8}, theme().path, 0.05f), onWay(0, 0, GateZ + 4)).untouchable();
    scene.place("BigCliff1", mossyRock(3, 3.2f), onWay(-17, 0, StartZ - 16)).untouchable();
    scene.place("BigCliff2", mossyRock(6, 3.6f), onWay(19, 0, StartZ - 20)).untouchable();
    scene.place("CanyonCaveLow", mossyRock(9, 2.2f), onWay(-24, 0, GateZ + 8)).untouchable();
    start.zoom("TempleLowZoom", ahead(0, 0, GateZ + 6));
    for (int i = 0; i < 5; ++i) {
        const float z = StartZ - 8 - float(i) * 6;
        scene.via("TempleLowZoom", i, ahead(float(i % 2) * 2 - 1, View::EyeHeight, z),
                  ahead(0, View::EyeHeight - 2, z - 20));
    }

    // The Low temple: a court of granite walls under a timber gallery at its back, open to the sky.
    Prop& temple = scene.place("TempleLow", {}, onWay(0, 0, LowZ));
    temple.untouchable();
    scene.decorate(gateway(12, 15) + (wall(CourtHalf - 6, WallHeight, 3).at(CourtHalf / 2 + 3, 0)).withMirror(),
                   onWay(0, 0, GateZ));
    for (float side : {-1.0f, 1.0f})
        scene.decorate(wall(GateZ - BackZ, WallHeight, 3), onWay(side * CourtHalf, 0, (GateZ + BackZ) / 2).yawed(90));
    // The back wall stands behind the gallery; the door out opens under it, at the foot of the stairs.
    scene.decorate(
        wall(CourtHalf - PillarWidth / 2, GalleryY + 8, 3).at(CourtHalf / 2 + PillarWidth / 4, 0).withMirror(),
        onWay(0, 0, BackZ));
    scene.decorate(box({PillarWidth + 2, 8, 3}, theme().stone.shaded(0.9f)), onWay(0, GalleryY + 8 + 4, BackZ));
    constexpr float Wing = CourtHalf - PillarWidth / 2, WingX = (CourtHalf + PillarWidth / 2) / 2;
    scene.decorate((block({Wing, GalleryY, GalleryDepth}, theme().stone) +
                    box({Wing, 0.6f, 1}, theme().wood).at(0, GalleryY + 2.4f, -GalleryDepth / 2))
                           .at(WingX, 0, 0)
                           .withMirror() +
                       roof(2 * CourtHalf + 4, GalleryDepth + 6, 5).at(0, GalleryY + 12, 0),
                   onWay(0, 0, BackZ + GalleryDepth / 2 + 0.5f));
    temple.place("GardenLow", mapleShrub(4), temple.local(onWay(-10, 0, GateZ - 8))).untouchable();
    // The court by the water is the temple's crimson court: pale granite, crimson banners with a gold band down its
    // walls and down the front of the gallery on either side of the pillars, and a stone lantern before each wing.
    constexpr float GalleryFront = BackZ + GalleryDepth + 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {GateZ - 4, side < 0 ? LowZ - 9 : LowZ - 6})
            scene.decorate(courtBanner(Crimson, Gold),
                           onWay(side * (CourtHalf - 1.6f), WallHeight - 0.6f, z).yawed(90));
        for (const float x : {PillarWidth / 2 + 2.5f, CourtHalf - 4})
            scene.decorate(courtBanner(Crimson, Gold), onWay(side * x, GalleryY - 0.2f, GalleryFront + 0.2f));
        scene.decorate(lantern(5), onWay(side * 8.5f, 0, GalleryFront + 1.8f));
    }
    scene.decorate(mapleShrub(2), onWay(CourtHalf - 4, 0, BackZ + GalleryDepth + 4));

    View& enter = scene.view("camLowEnter", ahead(0, 0, GateZ - 2), ahead(0, 6, PillarZ0 - 6));
    scene.view("camLowRoom1", ahead(0, 0, LowZ + 6), ahead(0, 8, LowZ));

    // The square panel on the left wall, and the table of the pistons on the right.
    buildSquarePanel(scene, enter, "LowSquaresZoom",
                     {"SquaresPanelLow",
                      "SquareLow_",
                      "PrismLow_",
                      "SquareRefLow",
                      "camLowSquares",
                      L::squarePuzzleValues1,
                      L::squarePuzzleCorrect1,
                      3,
                      {0, 0, 1}},
                     onWay(PanelX, 0, PanelZ).yawed(-90));

    buildPistonTable(scene, temple, enter,
                     {"TableLowBase",
                      "TableLowMiddle",
                      "TableLowSlab",
                      "PistonLow_",
                      "camLowStairCtrl",
                      "LowRoom1Zoom",
                      "camLowCinema",
                      {&L::PistonLow_0, &L::PistonLow_1, &L::PistonLow_2, &L::PistonLow_3}},
                     onWay(TableX, 0, TableZ).yawed(90), ahead(6.5f, 0, LowZ - 2));

    // The four pillars, each following its piston; their tops make the stairs up to the gallery, or the floor of the
    // way through to the back door.
    for (int i = 0; i < 4; ++i)
        temple
            .place(numbered("PillarLow_", i), pillarModel(PillarWidth, PillarPitch, i + 1),
                   {0, -6, LowZ - PillarZ0 + float(i) * PillarPitch})
            .slides({0, GalleryY, 0})
            .untouchable();
    scene.view("camLowStairs", ahead(0, 0, PillarZ0 + 6), ahead(0, GalleryY, BackZ));
    // The way over the pillars leads out through the back door while all four are down, and up to the gallery while
    // they stand as its stairs; at any other heights it leads nowhere, and shows no mark. The mark stands clear of the
    // first pillar, which rises behind it.
    View::offeredWhile(enter.zoom("LowStairsZoom", ahead(0, 0, PillarZ0 + 4.4f)), [] {
        return (L::LowExitZoom && L::LowExitZoom->usable) || (L::LowRoom2Zoom && L::LowRoom2Zoom->usable);
    });
    scene.unseen({"LowExitZoom", "LowRoom2Zoom"});

    // On the gallery the portal's key lies on its pedestal.
    View& room2 =
        scene.view("camLowRoom2", ahead(6, GalleryY, BackZ + GalleryDepth - 1), ahead(-6, GalleryY + 3, BackZ));
    Prop& pedestal = scene.place("KeyPedestalLow", post(4, 2) + box({2.6f, 0.4f, 2.6f}, Bronze).at(0, 4.2f),
                                 onWay(-6, GalleryY, BackZ + 3));
    pedestal.untouchable();
    pedestal.place("portalKeyPickUp", props::portalKey(), Spot(0, 5, 0).tilted(70))
        .from(room2)
        .item(L::itemKinds[L::Items::PortalKey]);

    // Out through the back door the way climbs to the Mid temple.
    View& exit = scene.view("camLowExit", ahead(0, 0, BackZ - 8), ahead(0, Layout::MidY + 6, Layout::MidZ));
    return exit;
}

} // namespace tolvane::temple119
