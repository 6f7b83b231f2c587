#include "core/LooksAlongItsWay.h"
#include "levels/episode4/131/Scene131.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <string>

// The falls' three plateaus, climbed tier by tier from the lake. On each tier a maze on the left, whose water, once it
// runs, parts the fall that pours over the door on the right; behind the door a little court at the foot of the next
// cliff, and in it a lift that rides up the cliff's face to the tier above. The third court holds the lever that sends
// the last lift up on its own, with the fourth maze on its back, and the top holds the portal.
namespace tolvane::falls131 {

using namespace solids;
using namespace episode4;
using L = Level131;

namespace {

constexpr float Water = Layout::Water, StartZ = Layout::StartZ, Rise = Layout::Rise;

/// Tier k stands at this height; the cliff up to the next tier rises this far ahead.
constexpr float tierHeight(int k) {
    return Rise * float(k);
}
constexpr float cliffZ(int k) {
    return 10 - Layout::Step * float(k);
}
/// Where a tier's maze, door and court stand from its cliff: the maze on the right, whose face looks back over the
/// way to the left, as the plates hop; the door on the left, its court behind it at the cliff's foot.
constexpr float MazeX = 14, MazeFromCliff = 30, DoorX = -14, DoorFromCliff = 28;
constexpr float DoorWidth = 12, DoorHeight = 16, WallHeight = 22;
/// The lifts stand in their courts against the cliff, and ride up its face.
constexpr float LiftFromCliff = 5, LiftSize = 10, CageHeight = 14.6f;
/// A lift's panel stands this far from its cage's middle along both of its floor's axes, towards the rear corner.
constexpr float PanelFromPost = 2.7f;
/// The last lift rises on past the top, to where its maze is seen from the balcony.
constexpr float LiftRide = Rise;

Vec3 onTier(int k, float x, float up, float fromCliff) {
    return ahead(x, tierHeight(k) + up, cliffZ(k) + fromCliff);
}

/// The water that a fall pours, a sheet this wide and high, seen from before it.
Shape fallSheet(float width, float height) {
    return landforms::waterfall(width, height, theme().water.shaded(1.5f));
}

/// What a tier's parts are named.
struct Tier {
    int k;
    std::string_view tierView, maze, mazeZoom, mazeView, action;
    std::string_view frame, door, doorZoom, doorView, sluice, curtainLeft, curtainRight, mazeSluice;
    std::string_view court, courtZoom;
    std::string_view lift, liftPanel, liftZoom, liftView;
    L::MazeName mazeName;
    L::BoardName board;
    L::LiftName liftName;
};

constexpr Tier tiers[3] = {
    {0,
     "camPlateau00",
     "A",
     "zoomA",
     "camA",
     "camAcinematic",
     "Bframe",
     "B",
     "zoomBdoor",
     "camBdoor",
     "WaterSeparator0",
     "WaterfallAnimatedDoor0",
     "WaterfallAnimatedDoor1",
     "WaterSeparator1",
     "camBroom",
     "zoomBroom",
     "elevator0",
     "BelevatorPuzzle",
     "zoomBlift",
     "camBlift",
     L::MazeA,
     L::BoardB,
     L::LiftB},
    {1,
     "camPlateau01",
     "C",
     "zoomC",
     "camC",
     "camCcinematic",
     "Dframe",
     "D",
     "zoomDdoor",
     "camDdoor",
     "WaterSeparator2",
     "WaterfallAnimatedDoor2",
     "WaterfallAnimatedDoor3",
     "",
     "camDroom",
     "zoomDroom",
     "elevator1",
     "DelevatorPuzzle",
     "zoomDlift",
     "camDlift",
     L::MazeC,
     L::BoardD,
     L::LiftD},
    {2,
     "camPlateau02",
     "E",
     "zoomE",
     "camE",
     "camEcinematic",
     "Fframe",
     "F",
     "zoomFdoor",
     "camFdoor",
     "WaterSeparator4",
     "WaterfallAnimatedDoor4",
     "WaterfallAnimatedDoor5",
     "WaterSeparator3",
     "camFlever",
     "zoomFlever",
     "elevator2",
     "FelevatorPuzzle",
     "zoomFlift",
     "camFlift",
     L::MazeE,
     L::BoardF,
     L::LiftF},
};

/// The views of the tiers, as the lifts arrive on them, and of their courts and lifts.
View* tierViews[3] = {};
View* courtViews[3] = {};
View* liftViews[3] = {};

/// A tier: its maze on the right, the door on the left under its fall, the court behind and the lift in it.
void buildTier(Scene& scene, const Tier& tier) {
    const int k = tier.k;
    View& here = *tierViews[k];

    // The maze on its stand, its face to the way's left and back.
    const Spot mazeAt = Spot(onTier(k, MazeX, 9, MazeFromCliff)).facing(BoardHeading);
    scene.decorate(post(16, 1.4f).at(6.5f, 0).withMirror() + roof(16, 5, 2).at(0, 16.2f),
                   Spot(onTier(k, MazeX, 0, MazeFromCliff)).facing(BoardHeading).moved(0, 0, 1));
    Prop& board = scene.place(tier.maze, {}, mazeAt);
    const L::Maze& m = L::mazes[tier.mazeName];
    // A board with a sluice over it is seen tall enough for the sluice to rise clear of the item slots.
    layMaze(tier.mazeName, board, tier.mazeView,
            {float(m.columns) * PlatePitch + 4, float(m.rows) * PlatePitch + (tier.mazeSluice.empty() ? 5 : 8.5f)});
    here.zoom(tier.mazeZoom);
    // The sluice's gate is a granite block, so that it is not taken for the bronze outlet beside it.
    if (!tier.mazeSluice.empty())
        board
            .place(tier.mazeSluice, box({1.4f, 1.4f, 0.5f}, theme().stone.shaded(0.75f), 0.05f),
                   Spot(0, float(m.rows) * PlatePitch / 2 + 2.2f, -0.4f))
            .glides({0, 1.2f, 0})
            .untouchable();

    // The door in its wall, the fall from the wall's lintel pouring over it until the maze's water is let through.
    const Spot wallAt = Spot(onTier(k, DoorX, 0, DoorFromCliff)).facing(180);
    Prop& frame = scene.place(tier.frame,
                              (wall(12, WallHeight, 3).at(DoorWidth / 2 + 6, 0)).withMirror() +
                                  gateway(DoorWidth + 0.6f, WallHeight - 2) +
                                  block({DoorWidth + 2, 0.6f, 3}, theme().stone).at(0, -0.3f),
                              wallAt);
    frame.untouchable();
    Prop& door = frame.place(tier.door, box({DoorWidth, DoorHeight, 1}, Lacquer.shaded(0.6f), 0.05f),
                             Spot(0, DoorHeight / 2, 0));
    door.slides({DoorWidth + 1, 0, 0});
    View& doorView = door.closeUp(tier.doorView, {DoorWidth + 2, DoorHeight + 2});
    layLineBoard(scene, tier.board, door, doorView, -0.5f);
    here.zoom(tier.doorZoom);
    // Beside the second and third doors a stele shows the paths that their boards hide, each in gold from ring to
    // ring, before the fall that its door parts; the first board shows only its paths' grooves.
    if (tier.board != L::BoardB) {
        const bool large = tier.board == L::BoardF;
        const float height = large ? 11.5f : 10, width = large ? 7.2f : 6;
        scene.decorate(
            stele(width, height) + boardPaths(tier.board).at(0, 1 + height * 0.52f, -0.75f),
            Spot(onTier(k, DoorX + DoorWidth / 2 + (large ? 2.5f : 4), 0, DoorFromCliff + 8)).seenFrom(here.eye()));
    }
    frame.place(tier.sluice, box({DoorWidth, 1, 1.6f}, Bronze, 0.05f), Spot(0, DoorHeight + 1.4f, -1.4f))
        .glides({0, 2, 0})
        .untouchable();
    for (int side : {-1, 1}) {
        Prop& curtain = frame.place(side < 0 ? tier.curtainLeft : tier.curtainRight,
                                    fallSheet(DoorWidth / 2 + 0.4f, DoorHeight + 1),
                                    Spot(float(side) * (DoorWidth / 4), DoorHeight + 1, -2.2f));
        curtain.slides({float(side) * (DoorWidth / 2 + 1), 0, 0}).untouchable();
    }
    scene.view(tier.action, onTier(k, DoorX + 8, 2, DoorFromCliff + 26),
               onTier(k, DoorX, DoorHeight / 2, DoorFromCliff));

    // The court behind the door, walled to both sides, and the lift against the cliff.
    for (int side : {-1, 1})
        scene.decorate(wall(DoorFromCliff, WallHeight, 2).yawed(90),
                       onTier(k, DoorX + float(side) * (DoorWidth / 2 + 12), 0, DoorFromCliff / 2));
    // The upper courts look a little to the right, where a stele or the lever stands beside the lift, so that both
    // are seen whole, the lever at either end of its swing.
    View& court = k > 0 ? scene.view(tier.court, onTier(k, DoorX + 5.5f, 0, DoorFromCliff - 4),
                                     onTier(k, DoorX + 5.5f, 6, LiftFromCliff))
                        : scene.view(tier.court, onTier(k, DoorX + 6, 0, DoorFromCliff - 4),
                                     onTier(k, DoorX - 1, 7, LiftFromCliff));
    doorView.zoomArea(tier.courtZoom, wallAt.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 2});

    // The lift: a cage of timber on a granite floor against the cliff, its panel on its right wall facing back across
    // the cage, and it rides up the cliff's face.
    const Spot liftAt = Spot(onTier(k, DoorX, 0, LiftFromCliff));
    const Shape cage = block({LiftSize, 0.8f, LiftSize}, theme().stone) +
                       post(CageHeight, 0.8f).at(LiftSize / 2 - 0.4f, 0.8f, LiftSize / 2 - 0.4f).withMirror() +
                       post(CageHeight, 0.8f).at(LiftSize / 2 - 0.4f, 0.8f, -LiftSize / 2 + 0.4f).withMirror() +
                       roof(LiftSize + 2, LiftSize + 2, 2).at(0, CageHeight + 0.8f);
    Prop& car = scene.place(tier.lift, cage, liftAt);
    car.slides({0, k == 2 ? LiftRide : Rise, 0}).untouchable();
    // The panel stands on the cage's right rear post, turned to face back over the cage to its left.
    // The second lift's stands higher, over the hatch under it.
    const bool hatched = tier.liftName == L::LiftD;
    // It stands across the corner, wholly inside the cage and clear of the cliff behind it.
    Prop& panel = car.place(tier.liftPanel, box({6.8f, 7.6f, 0.4f}, theme().wood, 0.05f).at(0, 0, 0.6f),
                            Spot(-PanelFromPost, hatched ? 8.2f : 7, -PanelFromPost).facing(BoardHeading));
    panel.untouchable();
    // The last lift's view stands back in its cage, so that it sees past the panel to the top as it arrives there, and
    // a little lower than a standing eye, to see between the rows of the panel's tiles.
    View& inside = k == 2    ? scene.view(tier.liftView, onTier(k, DoorX - 3, -0.9f, LiftFromCliff + 3),
                                          onTier(k, DoorX + PanelFromPost, 8, LiftFromCliff - PanelFromPost))
                   : hatched ? panel.closeUp(tier.liftView, {7.2f, 13.2f}, Spot(0, -0.9f))
                             : panel.closeUp(tier.liftView, {7.4f, 10}, Spot(0, 1.2f));
    courtViews[k] = &court;
    liftViews[k] = &inside;
    layLiftPanel(tier.liftName, panel, inside);
    // The way into an upper lift is marked at the front of its cage, towards the stand beside it.
    if (k > 0)
        court.zoom(tier.liftZoom, onTier(k, DoorX + 1, 0.8f, LiftFromCliff + 3));
    else
        court.zoom(tier.liftZoom);
    // Its plaque, by the panel: the places that the lift's code names, and the numbers they must show.
    panel.decorate(codeFigure(L::lifts[tier.liftName].code, 0.7f).at(0, 4.6f, -0.2f));
    // Beside it, on its right where it hides nothing of the way on from the top, a rising arrow over a falling one:
    // the lift rides up on its code set, and down again on it broken.
    panel.decorate(plate(1.4f, 2.4f, 0.1f, theme().panel, 0.03f).at(2.2f, 4.6f, -0.2f) +
                   glyphs::arrow(Gold).scaled(0.42f).at(2.2f, 5.15f, -0.4f) +
                   glyphs::arrow(Gold).scaled(0.42f).rolled(180).at(2.2f, 4.05f, -0.4f));
    if (tier.liftName != L::LiftD) return;
    // Under the second lift's panel a hatch, marked with a page, falls open once its tiles show another
    // arrangement, which a stele in the court gives beside the same page.
    // The hatch is a little larger than the page laid crosswise on its back, so that nothing of the page shows round
    // it while it is shut.
    constexpr float HatchHeight = 2.2f;
    Prop& hatch = panel.place("NoteHatch", plate(3, HatchHeight, 0.3f, theme().trim), Spot(0, -4.5f, -0.3f));
    hatch.decorate(props::noteSign().scaled(1.2f), {0, 0, -0.3f});
    // It falls open towards the viewer on its lower edge, and the page lies flat on its inner face, written side out,
    // so that it faces up once the hatch is down.
    hatch.swings(-100, Vec3::right, {0, -HatchHeight / 2, 0}).untouchable();
    hatch.place("note3", props::note(), Spot(0, 0, 0.06f).yawed(180).rolled(90)).from(inside).touch({1.8f, 2.2f, 0.6f});
    scene.decorate(stele(5, 8) + codeFigure(L::noteValuesCorrect, 1.1f).at(0, 5.2f, -0.75f) +
                       props::noteSign().scaled(1.1f).at(0, 8.3f, -0.8f),
                   Spot(onTier(k, DoorX + 8.5f, 0, LiftFromCliff + 3)).seenFrom(court.eye()));
}

} // namespace

// The last court: the lever on its stand that sends the last lift up on its own, and the fourth maze on the lift's
// back, seen from the outcrop beside the cliff's top once it has risen.
void buildLever(Scene& scene) {
    View& court = *courtViews[2];
    // The stand stands to the right of the lift, clear of its cage and of the panel inside it.
    const Spot standAt = Spot(onTier(2, DoorX + 8.5f, 0, LiftFromCliff + 3)).seenFrom(court.eye());
    Prop& stand = scene.place(
        "leverStand", block({5.4f, 9.4f, 2.4f}, theme().stone) + box({6, 0.5f, 3}, theme().trim, 0.05f).at(0, 9.6f),
        standAt);
    stand.untouchable();
    Prop& base = stand.place("leverBase", disc(0.9f, 0.8f, theme().trim, 10), Spot(0, 3.6f, -1.3f));
    base.from(court).untouchable();
    // Where the handle goes: its touches go on to the handle once it is there.
    base.place("handleFw", {}, Spot(0, 0, -0.4f))
        .from(court)
        .touch({4, 7, 2}, {0, 2.5f, 0})
        .forwardsTo("leverHandlePlaced");
    constexpr float Arm = 5;
    // It leans to the left at rest and swings over to the right, as far as keeps its grip under the finger.
    const float swing = base.fingerSwing(L::DragGain, Arm);
    Prop& lever = base.place("leverHandlePlaced", props::leverArm(Arm) + props::leverGrip().at(0, Arm),
                             Spot(0, 0, -0.5f).rolled(-swing / 2));
    lever.swings(swing, towardsViewer).heldAnywhere(Arm, towardsViewer).from(court).touchShape();
    stand.decorate(props::swingGroove(Arm - 0.6f, -swing / 2, swing / 2), {0, 3.6f, -1.25f});

    // The fourth maze rides on the lift's left, and is seen from the outcrop once the lever has sent the lift up.
    Prop& car = scene["elevator2"];
    // It hangs clear of the cage's side on two beams, so that no post or eave of the cage stands before its plates.
    const Spot frameAt = Spot(LiftSize / 2 + 4.5f, 10, 4).facing(BoardHeading);
    for (float y : {4.0f, 16.0f})
        car.decorate(box({5.5f, 0.8f, 0.8f}, theme().wood, 0.05f).at(LiftSize / 2 + 2.2f, y, 2));
    Prop& frame = car.place("Gframe", {}, frameAt);
    // Seen from the rope's head once the lift is up: the frame's middle then stands a ride higher.
    const Vec3 raised = onTier(2, DoorX, 0, LiftFromCliff) + frameAt.position + Vec3{0, LiftRide, 0};
    const Vec3 outward = normalized(Vec3{1, 0, 1});
    // It is seen straight before its face from the ladder's head, from as far as its six rows need on the narrowest
    // screen.
    constexpr float Width = 4 * PlatePitch + 2.4f, Height = 6 * PlatePitch + 7;
    const float distance = std::max(Width / 2 / 0.45f, Height / 2 / 0.62f);
    const Vec3 middle = raised + Vec3{0, -1.2f, 0};
    View& maze = scene.view("camG", Spot(middle + outward * distance).lookingAt(middle));
    layMaze(L::MazeG, frame, "camG", {}, &maze);
    // A rope ladder hangs from the lift's floor, down into the court once the lever has sent the lift up.
    Shape ladder;
    for (float x : {-1.2f, 1.2f}) ladder += box({0.25f, 26, 0.25f}, theme().wood.shaded(1.3f), 0).at(x, -13, 0);
    for (float y = -25; y < -1; y += 2) ladder += box({2.4f, 0.25f, 0.3f}, theme().wood, 0).at(0, y, 0);
    car.place("zoomG", touchable(ladder, 0.4f), Spot(-1, 0, LiftSize / 2 + 0.4f)).from(court);
    frame.place("portalKeyPickUp", props::portalKey(), Spot(0, -6 * PlatePitch / 2 - 3.4f, -0.6f))
        .from(maze)
        .item(L::itemKinds[L::Items::PortalKey]);
}

// The top: the portal on its dais, and the handle of the lever left on the bench beside it.
void buildTop(Scene& scene) {
    View& lift = *liftViews[2];
    constexpr float Top = Layout::Top, TopFront = cliffZ(2), PortalZ = TopFront - 44;
    View& portalView = scene.view("camPortal", ahead(-8, Top, PortalZ + 24), ahead(0, Top + 8, PortalZ));
    // A tall gate of timber onto the top, ahead and to the left of the lift as it arrives: the panel fills the lift's
    // view below the eye, so the gate stands high enough for its beams to be seen over the panel beside its plaque.
    const Vec3 gateAt = ahead(-5.5f, Top, TopFront - 10);
    scene.via("zoomPortal", 0, ahead(-16, Top + View::EyeHeight, TopFront - 2), ahead(0, Top + 8, PortalZ));
    scene.via("zoomPortal", 1, gateAt + Vec3{0, View::EyeHeight, 0}, ahead(0, Top + 8, PortalZ));
    scene.place("zoomPortal", touchable(gateway(5, 12)), Spot(gateAt).facing(180)).from(lift);
    portal(portalView, Spot(ahead(0, Top, PortalZ)).facing(180));
    // The bench stands on the near side of the dais, below the portal as one comes onto the top, so that the handle
    // lying on it is seen from the first look at the portal.
    const Spot bench = Spot(ahead(-6.5f, Top, PortalZ + 7)).seenFrom(portalView.eye());
    scene.decorate(episode4::bench(), bench);
    Prop& handle = scene.place("leverHandlePickup", props::leverArm(5) + props::leverGrip().at(0, 5),
                               bench.moved(0, 1.6f, 0).rolled(90));
    handle.untouchable().item(L::itemKinds[L::Items::Handle]);
    handle.place("handlePickupCol", {}, {}).from(portalView).touch({7, 2, 2}, {0, 2.5f, 0});
}

// What the place binds beyond its machines: the falls, rocks, trees, plants, the pots and the second note's rock.
void buildScenery(Scene& scene, View& start) {
    View& plateau0 = *tierViews[0];
    // The second note lies under a rock by the first maze, which a pull on its pole rolls over.
    const Spot rockAt = Spot(onTier(0, 4.5f, 0, 46)).seenFrom(plateau0.eye());
    // It is a lid of mossy granite over a hollow, its inner face under, where the page lies under a little rubble:
    // lifted on its near edge, it falls over on its far one, and shows its inner face.
    scene.decorate(block({6.4f, 0.6f, 5.4f}, theme().stone.shaded(0.6f)).at(0, -0.55f, 0), rockAt);
    Prop& rock = scene.place("note2rockHandle",
                             capped(box({6, 1.2f, 5}, theme().rock, 0.2f), Moss, -Infinity, 0.6f).at(0, 0.6f, 0) +
                                 box({1.2f, 0.6f, 0.6f}, theme().wood, 0.05f).at(0, 0.9f, -2.7f),
                             rockAt);
    rock.swings(110, Vec3::right, {0, 0, 2.5f}).from(plateau0).touchShape();
    Prop& under = rock.place("note2rock", {}, Spot(0, -0.02f, 0));
    under.untouchable();
    under.place("note2", props::note(), Spot(0, 0, 0).tilted(90)).from(plateau0);
    rock.place("note2rockDebris", touchable(mossyRock(9, 0.45f) + mossyRock(3, 0.35f).at(1.2f, 0, 0.6f), 0.3f),
               Spot(0.2f, -0.3f, 0).tilted(180))
        .glides({4, 0, 0})
        .from(plateau0);

    // The falls down the cliffs, and the pools at their feet.
    const char* sheets[] = {"waterfall1",         "waterfall2",         "waterfall1L",        "waterfall1R",
                            "waterfall2L",        "waterfall2R",        "waterfall3L",        "waterfall3R",
                            "WaterfallAnimated0", "WaterfallAnimated1", "WaterfallAnimated2", "WaterfallAnimated3"};
    for (int i = 0; i < 12; ++i) {
        const int k = i % 3;
        const float x = 30 + 8 * float(i / 3);
        scene.place(sheets[i], fallSheet(6, Rise), Spot(onTier(k + 1, x, 0, 60.5f)).facing(180)).untouchable();
    }
    scene.place("water1", landforms::water(30, 20), onTier(1, 40, 0.2f, 50)).untouchable();
    scene.place("water2", landforms::water(30, 20), onTier(2, 40, 0.2f, 50)).untouchable();
    scene.place("water1Center", landforms::water(10, 10), onTier(0, 40, 0.2f, 10)).untouchable();

    // Trees and rocks that the place binds, each where it stands, and the shovel of the islands' digger.
    const std::pair<const char*, Shape> things[] = {
        {"rock0", mossyRock(1, 2)},
        {"rockSmall", mossyRock(2, 0.8f)},
        {"BigCliff01", landforms::cliff(30, 24, 3)},
        {"treeWhite04", maple(1, 0.8f)},
        {"treeWhite10", maple(2, 0.7f)},
        {"treeWhiteL11", maple(3, 0.9f)},
        {"treeWhite04Decimate", maple(4, 0.6f)},
        {"treeWhite10Decimate", maple(5, 0.6f)},
        {"treeWhiteL11Decimate", maple(6, 0.6f)},
        {"landMass02", mossyRock(4, 3)},
        {"landMass05", mossyRock(5, 3)},
        {"heap0", leafLitter(3, 40, 5)},
        {"PaintGrassLP0", leafLitter(5, 40, 6)},
        {"PaintGrass0", leafLitter(5, 40, 7)},
        {"leaves1", leafLitter(6, 50, 8)},
        {"SpearPlant0", mapleShrub(2)},
        {"SpearPlantPot0", basin(1.6f, 1.4f)},
        {"ForestBall1", mapleShrub(3)},
    };
    for (int i = 0; i < int(std::size(things)); ++i) {
        const int k = i % 4;
        scene
            .place(things[i].first, things[i].second,
                   Spot(onTier(k, (i % 2 == 0 ? -1.0f : 1.0f) * (36 + 2 * float(i)), 0, 40 - float(i))))
            .untouchable();
    }
    scene.place("SpadeInventory", spade(), Spot(ahead(-12, 0, StartZ - 4)).rolled(-25)).untouchable();

    // The pots, a few on each tier, seen from the tier's view.
    const char* pots[] = {"Pot11", "Pot12", "Pot13", "Pot21", "Pot22", "Pot30", "Pot31", "Pot32", "Pot41", "Pot42"};
    for (int i = 0; i < 10; ++i) {
        const int k = i < 3 ? 0 : i < 6 ? 1 : i < 9 ? 2 : 0;
        View& from = k == 0 ? (i == 9 ? start : plateau0) : *tierViews[k];
        // The landing's own pot stands by the way on the landing, apart from the first tier's, and the first stands
        // back from the bench of the first note. On the upper tiers they stand out on the right, before the maze, past
        // the door's stele and the maze of the tier's first look.
        const Vec3 at = i == 9   ? ahead(-10, 0, StartZ - 18)
                        : i == 0 ? onTier(0, -6, 0, 44)
                        : k == 0 ? onTier(0, -6 - 4 * float(i % 3), 0, 50 + 2 * float(i % 3))
                                 : onTier(k, 10 + 2.4f * float(i % 3), 0, 42 - float(i % 3 == 1));
        props::pot(scene, pots[i], Spot(at)).from(from);
    }
    // The lift's hint: two plaques by the first court, each with the first lift's code. They stand well out before
    // the wall, where the fall, once parted to either side of the door, pours behind them and not over them.
    for (int i = 0; i < 2; ++i)
        scene
            .place(i == 0 ? "Belevatorhint0" : "Belevatorhint1",
                   stele(4, 7) + codeFigure(L::lifts[L::LiftB].code, 0.9f).at(0, 4.4f, -0.75f),
                   Spot(onTier(0, DoorX + (i == 0 ? -10.0f : 10.0f), 0, DoorFromCliff + 9)).facing(180))
            .untouchable();
}

void buildLand(Scene& scene) {
    Terrain land = ground({0, 40}, 150, 131);
    land.pad(ahead(0, 0, StartZ), 40, 30).pad(ahead(0, 0, 36), 70, 50);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, 40), ahead(DoorX, 0, cliffZ(0) + DoorFromCliff + 4)});
    scene.decorate(dress(land, 20));
    scene.place("water0", landforms::water(1400, 300), onWay(0, Water, StartZ + 170)).untouchable();
    // The three tiers above the ground, each a block of granite from its cliff to the back of the place.
    for (int j = 1; j <= 3; ++j) {
        const float front = cliffZ(j - 1), back = -220;
        scene.decorate(capped(block({200, tierHeight(j) + 10, front - back}, theme().rock), Moss, -Infinity, 0.85f),
                       Spot(ahead(0, -10, (front + back) / 2)));
    }
    for (const Vec3 tree : {ahead(-30, 0, StartZ - 10), ahead(28, 0, StartZ - 16), ahead(-40, 0, 30),
                            onTier(1, -40, 0, 40), onTier(2, 36, 0, 44), onTier(3, -30, 0, -20)})
        scene.decorate(maple(int(tree.x * 3 + tree.z) & 7, 0.9f), Spot(tree).yawed(tree.z * 11));
    sky(scene, south, Water - 1, 31);
    scene.emit(fallingLeaves(50), onWay(0, 30, 40));
    scene.emit(fallingLeaves(50, Gold), onWay(0, 60, -30));
    ambience::birds(scene, onWay(0, 120, -60), 24, theme().ink);
}

void buildPlace(Scene& scene) {
    buildLand(scene);
    View& start = scene.view("camMain", ahead(-2, 0, StartZ + 8), ahead(0, 10, 36));
    const Spot bench = onWay(-5, 0, StartZ - 9).yawed(30);
    scene.decorate(episode4::bench(), bench);
    scene.place("note1", props::note(), bench.moved(0.8f, 2.6f, 0).tilted(80).yawed(10)).from(start);
    tierViews[0] = &scene.view("camPlateau00", onTier(0, 0, 0, 66), onTier(0, 0, 8, 26));
    start.zoom("zoomPlateau00", ahead(0, 0, 50));
    // The upper tiers are first seen turned towards the door's stele and the maze beyond it, the two that the tier
    // asks for first, with the stele whole; the door under its fall lies to the left.
    tierViews[1] = &scene.view("camPlateau01", onTier(1, -14.5f, 0, 44), onTier(1, 7.5f, 8, 22));
    tierViews[2] = &scene.view("camPlateau02", onTier(2, -14.5f, 0, 44), onTier(2, 7.5f, 8, 22));
    for (const Tier& tier : tiers) buildTier(scene, tier);
    buildLever(scene);
    buildTop(scene);
    buildScenery(scene, start);
}

} // namespace tolvane::falls131
